#pragma once
// Fixtures of the mineral-water buyers' tests: the complexes and movement of BaseComplexosAgua under a declarant
// whose CNPJ passes its check (RC, base year 2008, and the same declarant's 2007 report RC2 beside it), with the
// distribution rows the distribution screen stores written directly.
//
// Sold (use 0): complex 1 "FONTE D'OESTE" 600 litres in plastic bottles (February left empty) and 1.400 in glass
// bottles; complex 2 "BALNEÁRIO SUL" 1.000 in plastic bottles; complex 3 "ÁGUA PARADA" nothing. Complex 1's rows
// of container type 5 (800 litres) are water used, not sold. Distributed: complex 1's plastic bottles to Belo
// Horizonte (MG), São Paulo (SP) and Argentina; its glass bottles to Contagem (MG); complex 2's plastic bottles to
// Argentina and Chile alone; complex 3's carboys to Belo Horizonte. RC2's complex 1 has carboys distributed to
// Campinas and buyers of its own.

#include "BaseComplexosAgua.h"
#include "unidades/mercado/CompradoresMercado.h"
#include "water/mercado/CompradoresAgua.h"

namespace zev::teste {

inline const ChaveRelatorio RC{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2008")};
inline const ChaveRelatorio RC2{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2007")};

constexpr qint64 kPlastico = 1;
constexpr qint64 kVidro = 2;
constexpr qint64 kGarrafao = 3;
constexpr qint64 kBeloHorizonte = 1411;
constexpr qint64 kContagem = 1551;
constexpr qint64 kCampinas = 4889;
constexpr qint64 kSaoPaulo = 5345;
constexpr qint64 kArgentina = 12;
constexpr qint64 kChile = 45;

// A destination line of a complex's container type with its municipality row: in Brazil with its state and
// municipality, abroad as the distribution stores it ("NC", municipality 9999).
inline void DestinoAgua(const ChaveRelatorio& r, qint64 complexo, qint64 envase, qint64 numero, qint64 pais,
                        qint64 municipio, double parte)
{
    const bool brasil = pais == 14;
    const QString uf =
        brasil ? Linhas(QStringLiteral("SELECT IdUF FROM tb_Municipio WHERE IdMunicipio = ?"), {municipio}).value(0)
               : QStringLiteral("NC");
    const QVariantList linha{r.declarante, r.anoBase, complexo, envase, pais, uf, numero};
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, "
                       "IdAguaMineral, IdTipoEnvase, IdPais, IdUF, IdNumRegistro, ParticipPercentualAproximada) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList(linha) << parte);
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio (MineradorCPF_CNPJ, "
                       "AnoBaseZev, IdAguaMineral, IdTipoEnvase, IdPais, IdUF, IdNumRegistro, IdMunicipio, "
                       "ParticipPercentualAproximada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList(linha) << (brasil ? municipio : 9999) << parte);
}

// The reports with their distributions, as the header says.
inline void BaseCompradoresAgua()
{
    BaseComplexosAgua(RC);
    BaseComplexosAgua(RC2);
    DestinoAgua(RC, 1, kPlastico, 1, 14, kBeloHorizonte, 50);
    DestinoAgua(RC, 1, kPlastico, 2, 14, kSaoPaulo, 30);
    DestinoAgua(RC, 1, kPlastico, 3, kArgentina, 0, 20);
    DestinoAgua(RC, 1, kVidro, 4, 14, kContagem, 100);
    DestinoAgua(RC, 2, kPlastico, 5, kArgentina, 0, 60);
    DestinoAgua(RC, 2, kPlastico, 6, kChile, 0, 40);
    DestinoAgua(RC, 3, kGarrafao, 7, 14, kBeloHorizonte, 100);
    DestinoAgua(RC2, 1, kGarrafao, 8, 14, kCampinas, 100);
}

// A buyer of a complex's container type stored through the table functions, with its municipalities (internal)
// or countries (external); an external buyer's number comes back.
inline QString CompradorAgua(const ChaveRelatorio& r, qint64 complexo, qint64 envase, const QString& cpfCnpj,
                             const QString& nome, double quantidade, const QList<qint64>& destinos)
{
    CompradorMercado c;
    c.cpfCnpj = cpfCnpj;
    c.mercado = cpfCnpj.isEmpty() ? kMercadoExterno : kMercadoInterno;
    c.nome = nome;
    c.quantidade = quantidade;
    c.valor = 10;
    (cpfCnpj.isEmpty() ? c.paises : c.municipios) = destinos;
    QSqlError erro;
    if (!IncluiCompradorPar(agua::PerfilCompradoresAgua(), r, {complexo, envase}, c, envase, &erro))
        qFatal("storing a buyer: %s", qPrintable(erro.text()));
    return c.cpfCnpj;
}

} // namespace zev::teste
