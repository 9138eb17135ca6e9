#pragma once
// Fixtures of the beneficiated production's royalty groups, on top of the plants of BaseUsinas.h: in R1 and R2,
// owner kDonoCFEM has plants "USINA A" and "USINA B". Plant A makes five products from ore 583 (and granulado
// also from ore 584): 1 "Minério de ferro granulado", 2 "Sinter feed" and 9001 "Produto sem unidade" (no unit)
// of FERRO (grouping substance 6), 3 "Pellet feed" of COBRE (3), and 4 "Pelotas de minério de ferro" of both.
// Its movement values: granulado sold R$ 1 000,00 from ore 583 and R$ 234,50 from ore 584 in March, consumed
// R$ 100,00 in June and transferred R$ 80,00 in July; sinter consumed R$ 250,50 in March. Plant B makes
// granulado too (R$ 5 000,00 sold in March) and R2's plant A sold R$ 7 777,00 of it in March: neither counts for
// R1's plant A. Plant A's feed came from a mine in Mariana (ore) and from plant B in Itabira (products).

#include "BaseUsinas.h"
#include "ConsultasTeste.h"
#include "plant/cfem/CFEMProducaoBeneficiada.h"

namespace zev::teste {

inline const QString kDonoCFEM = QStringLiteral("44.444.444/0001-44");
constexpr qint64 kGranulado = 1;
constexpr qint64 kSinter = 2;
constexpr qint64 kPellet = 3;
constexpr qint64 kPelotas = 4;
constexpr qint64 kSemUnidade = 9001;
constexpr qint64 kCobre = 3;
constexpr qint64 kMinerio583 = 583;
constexpr qint64 kMinerio584 = 584;

struct UsinasCFEM {
    qint64 a = 0;
    qint64 b = 0;
};

inline Valores LinhaProduto(qint64 usina, qint64 produto, qint64 minerio = kMinerio583)
{
    return {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoCFEM},
            {QStringLiteral("IdUsina"), usina},
            {QStringLiteral("IdMinerio"), minerio},
            {QStringLiteral("IdProdutoBeneficiado"), produto}};
}

// A movement line of a product with its substances.
inline void LinhaMovimento(const ChaveRelatorio& r, qint64 usina, qint64 produto, const QList<qint64>& substancias,
                           qint64 minerio = kMinerio583)
{
    const RelatorioTeste rel(r);
    rel.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), LinhaProduto(usina, produto, minerio));
    for (const qint64 s : substancias)
        rel.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
                  LinhaProduto(usina, produto, minerio) + Valores{{QStringLiteral("IdSubstancia"), s}});
}

// One month's value of a movement table for a line.
inline void ValorMensalUsina(const ChaveRelatorio& r, const QString& tabela, const QString& coluna, qint64 usina,
                             qint64 produto, double valor, qint64 minerio = kMinerio583)
{
    RelatorioTeste(r).linha(tabela, LinhaProduto(usina, produto, minerio) + Valores{{coluna, valor}});
}

inline const QString kVenda = QStringLiteral("tb_Mov_Producao_Beneficiada_Venda");
inline const QString kConsumo = QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo");
inline const QString kTransferencia = QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia");

inline UsinasCFEM UsinasDoRelatorio(const ChaveRelatorio& r)
{
    Proprietario(r, kDonoCFEM, QStringLiteral("BENEFICIADORA BETA"));
    UsinasCFEM u;
    u.a = Usina(r, kDonoCFEM, QStringLiteral("USINA A"), QStringLiteral("R"));
    u.b = Usina(r, kDonoCFEM, QStringLiteral("USINA B"), QStringLiteral("R"));
    return u;
}

inline UsinasCFEM BaseCFEMBeneficiada()
{
    BaseUsinas();
    Transacao transacao;
    executa(Conexao(),
            QStringLiteral("INSERT INTO tb_Produto_Beneficiado (IdProdutoBeneficiado, DescProdutoBeneficiado, "
                           "Unidade, Inclusao) VALUES (?, 'Produto sem unidade', NULL, 1)"),
            {kSemUnidade});
    const UsinasCFEM u = UsinasDoRelatorio(R1);
    const UsinasCFEM outro = UsinasDoRelatorio(R2);
    LinhaMovimento(R1, u.a, kGranulado, {kFerro});
    LinhaMovimento(R1, u.a, kGranulado, {kFerro}, kMinerio584);
    LinhaMovimento(R1, u.a, kSinter, {kFerro});
    LinhaMovimento(R1, u.a, kPellet, {kCobre});
    LinhaMovimento(R1, u.a, kPelotas, {kFerro, kCobre});
    LinhaMovimento(R1, u.a, kSemUnidade, {kFerro});
    LinhaMovimento(R1, u.b, kGranulado, {kFerro});
    LinhaMovimento(R2, outro.a, kGranulado, {kFerro});
    ValorMensalUsina(R1, kVenda, QStringLiteral("ValorVendaMar"), u.a, kGranulado, 1000);
    ValorMensalUsina(R1, kVenda, QStringLiteral("ValorVendaMar"), u.a, kGranulado, 234.5, kMinerio584);
    ValorMensalUsina(R1, kConsumo, QStringLiteral("ValorConsumoJun"), u.a, kGranulado, 100);
    ValorMensalUsina(R1, kTransferencia, QStringLiteral("ValorTransfTransformacaoJul"), u.a, kGranulado, 80);
    ValorMensalUsina(R1, kConsumo, QStringLiteral("ValorConsumoMar"), u.a, kSinter, 250.5);
    ValorMensalUsina(R1, kVenda, QStringLiteral("ValorVendaMar"), u.b, kGranulado, 5000);
    ValorMensalUsina(R2, kVenda, QStringLiteral("ValorVendaMar"), outro.a, kGranulado, 7777);
    // Plant A's feed: ore from a mine in Mariana, products from plant B (in Itabira).
    RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                             {{QStringLiteral("VELM"), Velm(1)},
                              {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                              {QStringLiteral("IdMina"), 1},
                              {QStringLiteral("IdMunicipio"), kMariana},
                              {QStringLiteral("IdMinerio"), kMinerio583},
                              {QStringLiteral("ProprietarioCPF_CNPJ"), kDonoCFEM},
                              {QStringLiteral("IdUsina"), u.a}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Transferencia_entre_Usinas"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoCFEM},
                              {QStringLiteral("IdUsina"), u.b},
                              {QStringLiteral("IdMinerio"), kMinerio583},
                              {QStringLiteral("IdProdutoBeneficiado"), kGranulado},
                              {QStringLiteral("ProprietarioCPF_CNPJDestino"), kDonoCFEM},
                              {QStringLiteral("IdUsinaDestino"), u.a}});
    if (!transacao.confirma())
        qFatal("the royalty fixture was not stored");
    return u;
}

// A stored group of plant A with the given products (members of their grouping substance).
inline usina::GrupoCFEMUsina GrupoUsinaGravado(const ChaveRelatorio& r, qint64 usina,
                                               const QList<mineracao::cfem::MembroCFEM>& membros,
                                               const QString& descricao = QStringLiteral("Grupo"),
                                               const QList<usina::QuotaGravada>& quotas = {})
{
    usina::GrupoCFEMUsina grupo{kDonoCFEM, usina, 0};
    mineracao::cfem::GravacaoCFEM dados;
    dados.descricao = descricao;
    dados.membros = membros;
    QSqlError erro;
    if (!usina::GravaGrupoCFEMUsina(r, grupo, dados, quotas, &erro))
        qFatal("group not stored: %s", qPrintable(erro.text()));
    return grupo;
}

} // namespace zev::teste
