#pragma once
// Pieces of the mining chapter's queries. Every table or view a query reads is narrowed to the report by its own
// "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?" (the runner binds the key to each pair), or is reached from a row
// of the report through its key columns; so the database reads only the report's rows, through its indexes.

#include <QString>
#include <QStringList>

namespace zev::lavra {

// The report's rows of the table or view x.
inline QString DoRelatorio(const QString& x)
{
    return x + QStringLiteral(".MineradorCPF_CNPJ = ? AND ") + x + QStringLiteral(".AnoBaseZev = ?");
}

// Rows of a and b of one report, of one mine, of one title, of one mine and ore.
inline QString MesmoRelatorio(const QString& a, const QString& b)
{
    return a + QStringLiteral(".MineradorCPF_CNPJ = ") + b + QStringLiteral(".MineradorCPF_CNPJ AND ") + a +
           QStringLiteral(".AnoBaseZev = ") + b + QStringLiteral(".AnoBaseZev");
}

inline QString Mesmas(const QString& a, const QString& b, const QStringList& colunas)
{
    QString texto = MesmoRelatorio(a, b);
    for (const QString& coluna : colunas)
        texto += QStringLiteral(" AND ") + a + QLatin1Char('.') + coluna + QStringLiteral(" = ") + b +
                 QLatin1Char('.') + coluna;
    return texto;
}

inline QString MesmaMina(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("IdMina")});
}

inline QString MesmoTitulo(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("VELM"), QStringLiteral("AnoVELM")});
}

inline QString MesmaMinaMinerio(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("IdMina"), QStringLiteral("IdMinerio")});
}

// The yearly total of a movement line: its twelve months added up (empty when a month is empty).
inline QString TotalLinha(const QString& x, const QString& prefixo)
{
    static const char* const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    QStringList termos;
    for (const char* mes : meses)
        termos << x + QLatin1Char('.') + prefixo + QLatin1String(mes);
    return QLatin1Char('(') + termos.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

// The monthly columns of a line, for a query that tells lines apart by their quantities.
inline QString MesesLinha(const QString& x, const QString& prefixo)
{
    return TotalLinha(x, prefixo).mid(1).chopped(1).replace(QStringLiteral(" + "), QStringLiteral(", "));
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
