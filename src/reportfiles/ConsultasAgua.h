#pragma once
// Pieces of the mineral-water chapter's queries, on those every chapter shares.

#include "reportfiles/CriticasComuns.h"

namespace zev::agua {

using namespace criticas;

inline QString MesmoComplexo(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("IdAguaMineral")});
}

// A complex's bottle type (a pair of its market and movement rows).
inline QString MesmoEnvase(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("IdAguaMineral"), QStringLiteral("IdTipoEnvase")});
}

// Mineral water, whatever its popular name calls the substance.
inline const QString kAgua = QStringLiteral("IN (4, 5)");

inline const QString kOrdemComplexo = QStringLiteral("a.DescAguaMineral COLLATE PTBR, a.IdAguaMineral");

// The report's complexes (a) meeting a condition, one row each, in the order of their names.
inline QString Complexos(const QString& condicao)
{
    return QStringLiteral("SELECT a.IdAguaMineral, a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a WHERE ") +
           DoRelatorio(QStringLiteral("a")) + QStringLiteral(" AND (") + condicao + QStringLiteral(") ORDER BY ") +
           kOrdemComplexo;
}

// The complex a holds a title (l, its grouping row, and c, the title's operational characterization) meeting a
// condition.
inline QString DetemTituloCaracterizado(const QString& condicao)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l JOIN "
                          "tb_VELM_Minerador_Caracterizacao_Operacional c ON ") +
           MesmoTitulo(QStringLiteral("c"), QStringLiteral("l")) + QStringLiteral(" WHERE ") +
           MesmoComplexo(QStringLiteral("l"), QStringLiteral("a")) + QStringLiteral(" AND (") + condicao +
           QStringLiteral("))");
}

// The twelve months of a movement line of mineral water added up.
inline QString TotalAgua(const QString& x)
{
    return TotalLinha(x, QStringLiteral("Qtd"));
}

} // namespace zev::agua
