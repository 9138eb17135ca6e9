#pragma once
// Fixtures of the plant consumer-market distribution over the beneficiated movement reports of
// BaseMovimentoBeneficiado.h: movement rows of a plant and product, a destination line, the principal buyers of a
// product (an internal one with a municipality and an external one with a country and a use) and their count.
#include "BaseMovimentoBeneficiado.h"
#include "core/BancoDados.h"
#include "plant/mercado/DistribuicaoMercadoUsina.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <tuple>

namespace zev::teste {

constexpr qint64 kUso1 = 1;
constexpr qint64 kUso2 = 2;
constexpr qint64 kBeloHorizonte = 1411;
constexpr qint64 kArgentina = 12;

inline DestinoDistribuicao destino(qint64 pais, const QString& uf, std::optional<qint64> municipio, double participacao)
{
    DestinoDistribuicao d;
    d.idPais = pais;
    d.idUF = uf;
    d.idMunicipio = municipio;
    d.participacao = participacao;
    return d;
}

// An internal buyer with a municipality and a use, and an external one with a country and a use.
inline void Compradores(const ChaveRelatorio& r, const usina::ProdutoUsina& p)
{
    const Valores par{{QStringLiteral("ProprietarioCPF_CNPJ"), p.proprietario},
                      {QStringLiteral("IdUsina"), p.idUsina},
                      {QStringLiteral("IdProdutoBeneficiado"), p.idProduto}};
    for (const auto& [id, mercado, tabela, coluna, valor] :
         {std::tuple{kCpfTerceiro, "I", "tb_Usina_Mercado_Consumidor_Municipio", "IdMunicipio", kBeloHorizonte},
          std::tuple{QStringLiteral("1"), "E", "tb_Usina_Mercado_Consumidor_Pais", "IdPais", kArgentina}}) {
        const Valores comprador = par + Valores{{QStringLiteral("CPF_CNPJ"), id}};
        RelatorioTeste(r)
            .linha(QStringLiteral("tb_Usina_Mercado_Consumidor"),
                   comprador + Valores{{QStringLiteral("MercadoConsumidor"), QLatin1String(mercado)}})
            .linha(QLatin1String(tabela), comprador + Valores{{QLatin1String(coluna), valor}});
    }
    RelatorioTeste(r).linha(
        QStringLiteral("tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"),
        par + Valores{{QStringLiteral("CPF_CNPJ"), QStringLiteral("1")}, {QStringLiteral("IdUsoDestinacao"), kUso1}});
}

inline int compradores(const ChaveRelatorio& r, const usina::ProdutoUsina& p)
{
    int n = 0;
    for (const char* t : {"tb_Usina_Mercado_Consumidor", "tb_Usina_Mercado_Consumidor_Municipio",
                          "tb_Usina_Mercado_Consumidor_Pais", "tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"})
        n += contaLinhas(Conexao(), QLatin1String(t),
                         QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ? AND "
                                        "IdProdutoBeneficiado = ?"),
                         {r.declarante, r.anoBase, p.idUsina, p.idProduto});
    return n;
}

// A movement row of plant u and product p with `janeiro` in January and 0 in the other months; with mesVazio one
// month left empty.
inline void Movimento(const QString& tabela, const QString& prefixo, qint64 u, qint64 p, double janeiro,
                      bool mesVazio = false)
{
    Valores v{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
              {QStringLiteral("IdUsina"), u},
              {QStringLiteral("IdMinerio"), kHematitico},
              {QStringLiteral("IdProdutoBeneficiado"), p}};
    for (const QString& mes : mineracao::SufixosMeses())
        if (!(mesVazio && mes == QStringLiteral("Dez")))
            v << qMakePair(prefixo + mes, QVariant(mes == QStringLiteral("Jan") ? janeiro : 0.0));
    RelatorioTeste(R1).linha(tabela, v);
}
inline void Venda(qint64 u, qint64 p, double janeiro, bool mesVazio = false)
{
    Movimento(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), QStringLiteral("QtdVenda"), u, p, janeiro, mesVazio);
}
inline void Consumo(qint64 u, qint64 p, double janeiro)
{
    Movimento(QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"), QStringLiteral("QtdConsumo"), u, p, janeiro);
}
inline void Transferencia(qint64 u, qint64 p, double janeiro)
{
    Movimento(QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia"), QStringLiteral("QtdTransfTransformacao"), u,
              p, janeiro);
}

} // namespace zev::teste
