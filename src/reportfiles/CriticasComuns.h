#pragma once
// Pieces every chapter of the completeness check builds its queries and lines from. Every table or view a query
// reads is narrowed to the report by its own "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?" (the runner binds the key
// to each pair), or is reached from a row of the report through its key columns; so the database reads only the
// report's rows, through its indexes. A view is read once per check, by such a condition of its own (never matched
// row by row from outside, which would read it whole for each row).

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace zev::criticas {

// The report's rows of the table or view x.
inline QString DoRelatorio(const QString& x)
{
    return x + QStringLiteral(".MineradorCPF_CNPJ = ? AND ") + x + QStringLiteral(".AnoBaseZev = ?");
}

// Rows of a and b of one report, and of the same values in the columns named.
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

inline QString MesmoTitulo(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("VELM"), QStringLiteral("AnoVELM")});
}

// The title of the row s is one the declarant reports on: not one wholly leased to others on which he said he reports
// nothing ("N" on the ownership-condition screen), which the screens that group titles into mines and complexes
// leave out, so that nothing of it can be given in the units' chapters.
inline QString TituloInformado(const QString& s)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional n WHERE ") +
           MesmoTitulo(QStringLiteral("n"), s) + QStringLiteral(" AND upper(n.VELMInformacao) = 'N')");
}

// The technician periods of the report's units of a kind (t; u, the unit's table, matched on its column), with the
// person (p), meeting a condition; one line per person and unit, in the order of the units' names.
inline QString Tecnicos(const QString& tabela, const QString& coluna, const QString& descricao, const QString& condicao)
{
    return QStringLiteral("SELECT DISTINCT t.ResponsavelTecnicoLavraCPF, p.Nome, u.") + descricao +
           QStringLiteral(" FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra t JOIN ") + tabela +
           QStringLiteral(" u ON ") + Mesmas(QStringLiteral("u"), QStringLiteral("t"), {coluna}) +
           QStringLiteral(" JOIN tb_Responsavel_Tecnico_Lavra p ON p.ResponsavelTecnicoLavraCPF = "
                          "t.ResponsavelTecnicoLavraCPF WHERE ") +
           DoRelatorio(QStringLiteral("t")) + QStringLiteral(" AND (") + condicao + QStringLiteral(") ORDER BY u.") +
           descricao + QStringLiteral(" COLLATE PTBR, t.ResponsavelTecnicoLavraCPF");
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

// Selections joined without repeated rows, in an order of their columns.
inline QString Unidas(const QStringList& partes, const QString& ordem)
{
    return QStringLiteral("SELECT * FROM (") + partes.join(QStringLiteral(" UNION ")) + QStringLiteral(") ORDER BY ") +
           ordem;
}

// A movement table of a mine's or a plant's production and the prefix of its twelve monthly quantities.
struct Movimento {
    const char* tabela;
    const char* prefixo;
};

// The groups of the report's lines of movement tables (x, with the unit and catalogues the joins bring) meeting a
// condition, listed when their yearly total in that table is other than 0; the groups of several tables joined
// without repeated rows, in the order given.
inline QString GruposComMovimento(const QList<Movimento>& movimentos, const QString& colunas, const QString& juncoes,
                                  const QString& condicao, const QString& agrupamento, const QString& ordem)
{
    QStringList partes;
    for (const Movimento& movimento : movimentos)
        partes << QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + QLatin1String(movimento.tabela) +
                      QStringLiteral(" x ") + juncoes + QStringLiteral(" WHERE ") + DoRelatorio(QStringLiteral("x")) +
                      QStringLiteral(" AND (") + condicao + QStringLiteral(") GROUP BY ") + agrupamento +
                      QStringLiteral(" HAVING sum(") +
                      TotalLinha(QStringLiteral("x"), QLatin1String(movimento.prefixo)) + QStringLiteral(") <> 0");
    return Unidas(partes, ordem);
}

// The units (their column coluna) with rows of the report in any of the tables, as a list to test membership in.
inline QString ComLinhas(const char* coluna, std::initializer_list<const char*> tabelas)
{
    QStringList partes;
    for (const char* tabela : tabelas)
        partes << QStringLiteral("SELECT x.") + QLatin1String(coluna) + QStringLiteral(" FROM ") +
                      QLatin1String(tabela) + QStringLiteral(" x WHERE ") + DoRelatorio(QStringLiteral("x"));
    return QLatin1Char('(') + partes.join(QStringLiteral(" UNION ")) + QLatin1Char(')');
}

// Per group of the rows of the database's views of a share (q), the sum of the share; listed below 80 % (the sum
// taken to the hundredths it is typed in, so that shares adding up to 80 are not refused by a rounding of the sum).
// colunas: the group's columns of q, each named as the listing reads it.
inline QString SomasAbaixoDe80(const QStringList& visoes, const QStringList& colunas, const QString& coluna,
                               const QString& soma, const QString& ordem)
{
    QStringList selecionadas, agrupadas;
    for (const QString& c : colunas) {
        selecionadas << QStringLiteral("q.") + c + QStringLiteral(" AS ") + c;
        agrupadas << QStringLiteral("q.") + c;
    }
    QStringList partes;
    for (const QString& visao : visoes)
        partes << QStringLiteral("SELECT ") + selecionadas.join(QStringLiteral(", ")) + QStringLiteral(", sum(q.") +
                      coluna + QStringLiteral(") AS ") + soma + QStringLiteral(" FROM ") + visao +
                      QStringLiteral(" q WHERE ") + DoRelatorio(QStringLiteral("q")) + QStringLiteral(" GROUP BY ") +
                      agrupadas.join(QStringLiteral(", ")) + QStringLiteral(" HAVING round(sum(q.") + coluna +
                      QStringLiteral("), 2) < 80");
    return Unidas(partes, ordem);
}

// A quantity below 80 % of a total, both taken to the ten-thousandths quantities are stored in first: a total added
// up from twelve months carries a binary remainder that would otherwise refuse a quantity of exactly 80 %.
inline QString AbaixoDe80PorCento(const QString& quantidade, const QString& total)
{
    return QStringLiteral("round(") + quantidade + QStringLiteral(" * 100, 4) < round(") + total +
           QStringLiteral(" * 80, 4)");
}

// A field of a listed row as text (an empty field adds nothing).
inline QString Campo(const QSqlRecord& linha, const char* nome)
{
    return linha.value(QLatin1String(nome)).toString();
}

// Fields of a listed row joined by " - ".
inline QString Juntos(const QSqlRecord& linha, std::initializer_list<const char*> nomes)
{
    QStringList partes;
    for (const char* nome : nomes)
        partes << Campo(linha, nome);
    return partes.join(QStringLiteral(" - "));
}

// A title of a listed row: its number and year, "/" between them.
inline QString Titulo(const QSqlRecord& linha)
{
    return Campo(linha, "VELM") + QLatin1Char('/') + Campo(linha, "AnoVELM");
}

} // namespace zev::criticas
