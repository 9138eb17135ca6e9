#pragma once
// Fixtures of the mineral-water distribution over the complexes of BaseComplexosAgua.h (R1, and R2 beside it with
// the same rows): complex 1 "FONTE D'OESTE" sells bottled water in plastic bottles (600 litres, February left
// empty) and glass bottles and uses water for other uses (container type 5); complex 2 "BALNEÁRIO SUL" sells plastic
// bottles; complex 4 "ÁGUA ZERO" has a bottled row of 0 litres. Beside them: destination lines written directly, the
// principal buyers of a pair (an internal one with a municipality and an external one with a country) and their
// count.

#include "BaseComplexosAgua.h"
#include "core/BancoDados.h"
#include "water/mercado/DistribuicaoMercadoAgua.h"

#include <QTest>

#include <tuple>

namespace zev::teste {

constexpr qint64 kPlastico = 1;
constexpr qint64 kVidro = 2;
constexpr qint64 kGarrafao = 3;
constexpr qint64 kBeloHorizonte = 1411;
constexpr qint64 kContagem = 1551;
constexpr qint64 kArgentina = 12;
constexpr qint64 kChile = 45;
inline const QString kComplexo4 = QStringLiteral("ÁGUA ZERO");
inline const QString kTextoPlastico = QStringLiteral("Garrafa plástica");
inline const QString kTextoVidro = QStringLiteral("Garrafa de vidro");

inline void BaseDistribuicaoAgua()
{
    BaseDoisRelatorios();
    for (const ChaveRelatorio& r : {R1, R2}) {
        ComplexoAgua(r, 4, kComplexo4);
        MovimentoAgua(r, 4, 0, kGarrafao, 0.0, QVariant(), 0.0);
    }
}

inline DestinoDistribuicao destino(qint64 pais, const QString& uf, std::optional<qint64> municipio, double participacao)
{
    DestinoDistribuicao d;
    d.idPais = pais;
    d.idUF = uf;
    d.idMunicipio = municipio;
    d.participacao = participacao;
    return d;
}

// Belo Horizonte 60 and Argentina 40 for a complex and container type.
inline void Distribuida(const ChaveRelatorio& r, qint64 complexo, qint64 envase)
{
    QSqlError erro;
    QVERIFY2(GravaDistribuicaoPar(
                 agua::PerfilMercadoAgua(), r, {complexo, envase},
                 {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 60), destino(kArgentina, {}, {}, 40)},
                 true, {}, &erro),
             qPrintable(erro.text()));
}

// An internal buyer in Belo Horizonte and an external one in Argentina of a complex and container type.
inline void Compradores(const ChaveRelatorio& r, qint64 complexo, qint64 envase)
{
    const Valores par{{QStringLiteral("IdAguaMineral"), complexo}, {QStringLiteral("IdTipoEnvase"), envase}};
    for (const auto& [id, mercado, tabela, coluna, valor] :
         {std::tuple{QStringLiteral("111.444.777-35"), "I", "tb_Agua_Mineral_Mercado_Consumidor_Municipio",
                     "IdMunicipio", kBeloHorizonte},
          std::tuple{QStringLiteral("1"), "E", "tb_Agua_Mineral_Mercado_Consumidor_Pais", "IdPais", kArgentina}}) {
        const Valores comprador = par + Valores{{QStringLiteral("CPF_CNPJ"), id}};
        RelatorioTeste(r)
            .linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                   comprador + Valores{{QStringLiteral("MercadoConsumidor"), QLatin1String(mercado)}})
            .linha(QLatin1String(tabela), comprador + Valores{{QLatin1String(coluna), valor}});
    }
}

inline int compradores(const ChaveRelatorio& r, qint64 complexo, qint64 envase)
{
    int n = 0;
    for (const char* t : {"tb_Agua_Mineral_Mercado_Consumidor", "tb_Agua_Mineral_Mercado_Consumidor_Municipio",
                          "tb_Agua_Mineral_Mercado_Consumidor_Pais"})
        n += contaLinhas(Conexao(), QLatin1String(t),
                         QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ? AND "
                                        "IdTipoEnvase = ?"),
                         {r.declarante, r.anoBase, complexo, envase});
    return n;
}

// The stored lines of a complex and container type in line order: country, state, line number, the share of the
// main row, municipality and share of the municipality row.
inline QStringList LinhasGravadas(const ChaveRelatorio& r, qint64 complexo, qint64 envase)
{
    return Linhas(QStringLiteral("SELECT d.IdPais, d.IdUF, d.IdNumRegistro, IFNULL(d.ParticipPercentualAproximada, "
                                 "'vazia'), IFNULL(m.IdMunicipio, '-'), IFNULL(m.ParticipPercentualAproximada, '-') "
                                 "FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor d LEFT JOIN "
                                 "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio m USING "
                                 "(MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, IdPais, IdUF, "
                                 "IdNumRegistro) WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND "
                                 "d.IdAguaMineral = ? AND d.IdTipoEnvase = ? ORDER BY d.IdNumRegistro"),
                  {r.declarante, r.anoBase, complexo, envase});
}

} // namespace zev::teste
