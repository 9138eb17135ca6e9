#pragma once
// The plant treatment-cost fixtures, over the labour chapter's plants: in report R1, "USINA BETA" (a third owner)
// produced iron ore lump (product 1, 1.000 t), sinter feed (product 2, 200 t) and crushed stone (product 100,
// 50 m³); "USINA D'OESTE" (the same owner) produced gold bars (product 22, 300 g); "USINA ALFA" (the declarant's)
// produced nothing. The plant of report R2 produced iron ore lump as well. Sales and groups are added by each test.
#include "BaseMaoObraUsina.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"

#include <QTest>

namespace zev::teste {

constexpr qint64 kGranulado = 1;
constexpr qint64 kSinter = 2;
constexpr qint64 kBrita = 100;
constexpr qint64 kOuroBarra = 22;

// A figure's twelve months: the whole value in January, nothing in the others.
inline Valores MesesUsina(const QString& figura, double janeiro)
{
    Valores v{{figura + QStringLiteral("Jan"), janeiro}};
    return v;
}

inline Valores LinhaUsina(const QString& dono, qint64 usina, qint64 produto)
{
    return {{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
            {QStringLiteral("IdUsina"), usina},
            {QStringLiteral("IdMinerio"), 600},
            {QStringLiteral("IdProdutoBeneficiado"), produto}};
}

inline void ProducaoUsina(const ChaveRelatorio& r, const QString& dono, qint64 usina, qint64 produto, double qtd)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"),
                            LinhaUsina(dono, usina, produto) + MesesUsina(QStringLiteral("QtdProducao"), qtd));
}

inline void VendaUsina(const ChaveRelatorio& r, const QString& dono, qint64 usina, qint64 produto, double valor)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
                            LinhaUsina(dono, usina, produto) + MesesUsina(QStringLiteral("ValorVenda"), valor));
}

inline UsinasDoCapitulo BaseCustoUsina()
{
    const UsinasDoCapitulo u = MontaUsinasDoCapitulo();
    Transacao transacao;
    ProducaoUsina(R1, kCnpjTerceiro, u.beta, kGranulado, 1000);
    ProducaoUsina(R1, kCnpjTerceiro, u.beta, kSinter, 200);
    ProducaoUsina(R1, kCnpjTerceiro, u.beta, kBrita, 50);
    ProducaoUsina(R1, kCnpjTerceiro, u.oeste, kOuroBarra, 300);
    ProducaoUsina(R2, kCnpjTerceiro, u.outroRelatorio, kGranulado, 700);
    if (!transacao.confirma())
        qFatal("storing the cost fixture");
    return u;
}

// The report's rows of a group table, as text.
inline QStringList LinhasGrupos(const QString& colunas, const QString& tabela, const QString& ordem,
                                const ChaveRelatorio& r = R1)
{
    return Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY %3")
                      .arg(colunas, tabela, ordem),
                  {r.declarante, r.anoBase});
}

inline QStringList GruposUsina(const ChaveRelatorio& r = R1)
{
    return LinhasGrupos(QStringLiteral("IdUsina, IdGrupoProdutoBeneficiado, DescGrupoProdutoBeneficiado, Producao"),
                        QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
                        QStringLiteral("IdUsina, IdGrupoProdutoBeneficiado"), r);
}

inline QStringList ProdutosDosGrupos(const ChaveRelatorio& r = R1)
{
    return LinhasGrupos(QStringLiteral("IdGrupoProdutoBeneficiado, IdProdutoBeneficiado, id"),
                        QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
                        QStringLiteral("IdUsina, IdGrupoProdutoBeneficiado, IdProdutoBeneficiado"), r);
}

inline QStringList CustosDosGrupos(const ChaveRelatorio& r = R1)
{
    return LinhasGrupos(QStringLiteral("IdGrupoProdutoBeneficiado, IdCusto, Custo"),
                        QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
                        QStringLiteral("IdUsina, IdGrupoProdutoBeneficiado, IdCusto"), r);
}

} // namespace zev::teste
