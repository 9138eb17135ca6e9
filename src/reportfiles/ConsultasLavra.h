#pragma once
// Pieces of the mining chapter's queries, on those every chapter shares.

#include "reportfiles/CriticasComuns.h"

namespace zev::lavra {

using namespace criticas;

inline QString MesmaMina(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("IdMina")});
}

inline QString MesmaMinaMinerio(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("IdMina"), QStringLiteral("IdMinerio")});
}

// The order of the lines that name a mine: its name as the program sorts names, then the mine.
inline const QString kOrdemMina = QStringLiteral("m.DescMina COLLATE PTBR, m.IdMina");

// The report's mines (m) meeting a condition, one row each, in the mine order.
inline QString Minas(const QString& condicao)
{
    return QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m WHERE ") +
           DoRelatorio(QStringLiteral("m")) + QStringLiteral(" AND (") + condicao + QStringLiteral(") ORDER BY ") +
           kOrdemMina;
}

// The report's mines whose mining has started (the database's view of them).
inline QString MinasIniciadas()
{
    return QStringLiteral("(SELECT i.IdMina FROM CriticaPendencia_Lavra_Iniciada1 i WHERE ") +
           DoRelatorio(QStringLiteral("i")) + QLatin1Char(')');
}

// The mine m holds a title (v, its row of the titles table) meeting a condition.
inline QString DetemTitulo(const QString& condicao)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l JOIN tb_VELM_Minerador v ON ") +
           MesmoTitulo(QStringLiteral("v"), QStringLiteral("l")) + QStringLiteral(" WHERE ") +
           MesmaMina(QStringLiteral("l"), QStringLiteral("m")) + QStringLiteral(" AND (") + condicao +
           QStringLiteral("))");
}

// The mine m holds a title with a row of the titles table (v) and an operational characterization (c) meeting
// a condition.
inline QString DetemTituloCaracterizado(const QString& condicao)
{
    return DetemTitulo(QStringLiteral("EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional c WHERE ") +
                       MesmoTitulo(QStringLiteral("c"), QStringLiteral("l")) + QStringLiteral(" AND (") + condicao +
                       QStringLiteral("))"));
}

} // namespace zev::lavra
