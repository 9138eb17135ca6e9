#pragma once
// Fixtures of the mineral-water cost, inputs, machines and projection tests: report R1 (base year 2008) with three
// complexes and the production movement of the first two, and the same declarant's report of 2007 (R2), whose
// rows must never show on R1's screens.
//
// Complex 1 "FONTE D'OESTE" bottles and sells water (use 0) in two container types, 2.000 litres in all (some
// months left empty), uses water as a spa (use 1, 500 litres sold), as an industrial ingredient without sales
// (use 2) and for other uses with sales and no quantity (use 3). Complex 2 "BALNEÁRIO SUL" bottles 1.000 litres
// for sale; complex 3 "ÁGUA PARADA" has no movement. Only complex 1 has a source that declares bottling.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>
#include <QVariant>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

inline const QString kComplexo1 = QStringLiteral("FONTE D'OESTE");
inline const QString kComplexo2 = QStringLiteral("BALNEÁRIO SUL");
inline const QString kComplexo3 = QStringLiteral("ÁGUA PARADA");

inline void ComplexoAgua(const ChaveRelatorio& r, qint64 id, const QString& nome)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                            {{QStringLiteral("IdAguaMineral"), id}, {QStringLiteral("DescAguaMineral"), nome}});
}

// A movement row of a complex under title 000001, municipality 1: the quantities and values of January and
// February (an empty month stays Null).
inline void MovimentoAgua(const ChaveRelatorio& r, qint64 complexo, qint64 uso, qint64 envase, const QVariant& qtdJan,
                          const QVariant& qtdFev, const QVariant& valorJan)
{
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Movimentacao_Producao (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                       "AnoVELM, IdAguaMineral, IdMunicipio, IdUsoDestinacao, IdTipoEnvase, QtdJan, QtdFev, ValorJan) "
                       "VALUES (?, ?, '000001', '1999', ?, 1, ?, ?, ?, ?, ?)"),
        {r.declarante, r.anoBase, complexo, uso, envase, qtdJan, qtdFev, valorJan});
}

// A use declared for a source of the complex.
inline void UsoFonte(const ChaveRelatorio& r, qint64 complexo, qint64 uso)
{
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Fonte_Uso (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdAguaMineral, IdMunicipio, IdFonteCaptacao, IdUsoDestinacao) "
                       "VALUES (?, ?, '000001', '1999', ?, 1, 1, ?)"),
        {r.declarante, r.anoBase, complexo, uso});
}

// A cost value of a complex and use.
inline void CustoAgua(const ChaveRelatorio& r, qint64 complexo, qint64 uso, qint64 item, double custo)
{
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Mina_Custo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdUsoDestinacao, IdCusto, Custo) VALUES (?, ?, ?, ?, ?, ?)"),
        {r.declarante, r.anoBase, complexo, uso, item, custo});
}

// The report with its complexes and movement, as the header says.
inline void BaseComplexosAgua(const ChaveRelatorio& r = R1)
{
    const RelatorioTeste relatorio(r);
    relatorio.declarante().titulo(QStringLiteral("000001"), QStringLiteral("1999"), 1);
    ComplexoAgua(r, 1, kComplexo1);
    ComplexoAgua(r, 2, kComplexo2);
    ComplexoAgua(r, 3, kComplexo3);
    MovimentoAgua(r, 1, 0, 1, 600.0, QVariant(), 300.0);
    MovimentoAgua(r, 1, 0, 2, 1000.0, 400.0, 100.0);
    MovimentoAgua(r, 1, 1, 5, 500.0, QVariant(), 50.0);
    MovimentoAgua(r, 1, 2, 5, 300.0, QVariant(), 0.0);
    MovimentoAgua(r, 1, 3, 5, 0.0, QVariant(), 80.0);
    MovimentoAgua(r, 2, 0, 1, 1000.0, QVariant(), 10.0);
    UsoFonte(r, 1, 0);
    UsoFonte(r, 2, 1);
}

// R1 with R2 beside it, whose first complex has stored rows of every kind.
inline void BaseDoisRelatorios()
{
    BaseComplexosAgua(R1);
    BaseComplexosAgua(R2);
    CustoAgua(R2, 1, 0, 1, 999);
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdInsumo, "
                       "QtdConsumida) VALUES (?, ?, 1, 1, 77)"),
        {R2.declarante, R2.anoBase});
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, "
                       "IdAguaMineral, IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, Quantidade, "
                       "CapacidadeNominal) VALUES (?, ?, 1, 3, 'P', 1, 7, 'Não Consta')"),
        {R2.declarante, R2.anoBase});
}

// The rows of a statement over report R1, whose key it takes first.
inline QStringList LinhasR1(const QString& sql, const QVariantList& valores = {})
{
    return Linhas(sql, QVariantList{R1.declarante, R1.anoBase} + valores);
}

} // namespace zev::teste
