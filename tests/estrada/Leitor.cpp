/*
 * Runs cabextract and the sqlite3 shell as outside processes and turns what they print into lists
 * and differences; it also reduces an HTML page to its text. Each process goes through Executa,
 * which refuses a failed run, so the callers parse only the output of one that ended well. The
 * comparison first asks for the table names, then builds one script from them and reads back one
 * line of six values a table.
 */
#include "Leitor.h"

#include "Usuario.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace zev::estrada {

// The arguments go to the program as a list, with no shell between, so paths with blanks and whole
// SQL scripts need no quoting.
QString Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    Exige(p.waitForStarted(), programa + QStringLiteral(" did not start"));
    // The limit is in milliseconds, two minutes a run; QProcess buffers the output meanwhile, so
    // it can be read after the end.
    Exige(p.waitForFinished(120000), programa + QStringLiteral(" did not end"));
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    Exige(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
          QStringLiteral("%1 %2 failed: %3")
              .arg(programa, argumentos.join(u' '), QString::fromUtf8(p.readAllStandardError())));
    return saida;
}

QStringList MembrosGabinete(const QString& gabinete)
{
    // cabextract -l: a heading, a rule line, then "size | date time | name" for each member.
    QStringList membros;
    for (const QString& linha : Executa(QStringLiteral("cabextract"), {QStringLiteral("-l"), gabinete}).split(u'\n')) {
        const QStringList partes = linha.split(QStringLiteral(" | "));
        // The column heading also splits into three parts and is dropped by its text; the rule
        // line has no " | " and fails the size test.
        if (partes.size() == 3 && !partes.at(0).contains(QStringLiteral("File size")))
            membros << partes.at(2).trimmed();
    }
    return membros;
}

void ExtraiGabinete(const QString& gabinete, const QString& pasta)
{
    Executa(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), pasta, gabinete});
}

QStringList Sqlite3(const QString& banco, const QString& sql)
{
    // The -cmd option runs before the SQL, so quote mode is already on: text comes as 'abc',
    // numbers bare, columns parted by commas. No rows give an empty list.
    const QString saida =
        Executa(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), QStringLiteral("-batch"),
                                            QStringLiteral("-cmd"), QStringLiteral(".mode quote"), banco, sql});
    return saida.split(u'\n', Qt::SkipEmptyParts);
}

namespace {

// Doubling the inner quote keeps the value a single literal: d'água becomes 'd''água'.
QString literal(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(u'\'', QStringLiteral("''")) + QLatin1Char('\'');
}

// A number, which sqlite3 prints without quotes, comes through unchanged.
QString semAspas(const QString& valor)
{
    return valor.size() >= 2 && valor.startsWith(u'\'') ? valor.mid(1, valor.size() - 2) : valor;
}

} // namespace

Comparacao ComparaComBanco(const QString& entregue, const QString& trabalho, const QString& declarante,
                           const QString& anoBase)
{
    Comparacao c;
    const QStringList tabelas = Sqlite3(entregue, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                                 "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    // These names keep their quotes, as those in tabelas do, because the loop below looks one up
    // in the other as printed.
    const QStringList comChave = Sqlite3(
        entregue, QStringLiteral("SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS (SELECT 1 FROM "
                                 "pragma_table_info(m.name) p WHERE p.name = 'MineradorCPF_CNPJ') AND EXISTS (SELECT 1 "
                                 "FROM pragma_table_info(m.name) p WHERE p.name = 'AnoBaseZev') ORDER BY m.name"));
    // One script: for each table, its name, its rows in the delivered file, its rows there that the working
    // database lacks, the working database's rows of the report, and those the delivered file lacks.
    const QString chave =
        QStringLiteral("MineradorCPF_CNPJ = %1 AND AnoBaseZev = %2").arg(literal(declarante), literal(anoBase));
    // The delivered file is main and the working database is w. A table that w lacks makes sqlite3
    // fail, and Executa then refuses the whole comparison.
    QStringList comandos{QStringLiteral("ATTACH %1 AS w;").arg(literal(trabalho))};
    for (const QString& linha : tabelas) {
        const QString t = semAspas(linha);
        const QString nome = QLatin1Char('"') + t + QLatin1Char('"');
        if (comChave.contains(linha)) {
            comandos << QStringLiteral("SELECT %1, (SELECT count(*) FROM main.%2), (SELECT count(*) FROM main.%2 WHERE "
                                       "NOT (%3)), (SELECT count(*) FROM (SELECT * FROM main.%2 EXCEPT SELECT * FROM "
                                       "w.%2 WHERE %3)), (SELECT count(*) FROM w.%2 WHERE %3), (SELECT count(*) FROM "
                                       "(SELECT * FROM w.%2 WHERE %3 EXCEPT SELECT * FROM main.%2));")
                            .arg(literal(t), nome, chave);
        } else {
            // The -1 in third place marks a shared table for the reading loop, since a real count
            // is never negative.
            comandos << QStringLiteral("SELECT %1, (SELECT count(*) FROM main.%2), -1, (SELECT count(*) FROM (SELECT * "
                                       "FROM main.%2 EXCEPT SELECT * FROM w.%2)), -1, -1;")
                            .arg(literal(t), nome);
        }
    }
    for (const QString& linha : Sqlite3(entregue, comandos.join(u'\n'))) {
        const QStringList v = linha.split(u',');
        if (v.size() != 6) {
            c.diferencas << QStringLiteral("unreadable line %1").arg(linha);
            continue;
        }
        const QString t = semAspas(v.at(0));
        const int linhas = v.at(1).toInt();
        const int alheias = v.at(2).toInt();
        const int soNaEntrega = v.at(3).toInt();
        const int noTrabalho = v.at(4).toInt();
        const int soNoTrabalho = v.at(5).toInt();
        if (alheias < 0) {
            ++c.outrasTabelas;
            if (soNaEntrega != 0)
                c.diferencas
                    << QStringLiteral("%1: %2 rows the working database does not hold").arg(t).arg(soNaEntrega);
            continue;
        }
        ++c.tabelasDoRelatorio;
        if (noTrabalho > 0)
            ++c.tabelasComLinhas;
        c.linhasDoRelatorio += noTrabalho;
        // Such rows also count as unmatched below: with 12 delivered, 2 of them foreign and
        // distinct, and 10 in the working database, both messages appear.
        if (alheias != 0)
            c.diferencas << QStringLiteral("%1: %2 rows of another report").arg(t).arg(alheias);
        // EXCEPT compares sets, so a row delivered twice and held once leaves both unmatched
        // counts at 0; only the row counts, 2 against 1, show it.
        if (soNaEntrega != 0 || soNoTrabalho != 0 || linhas - alheias != noTrabalho)
            c.diferencas << QStringLiteral("%1: %2 rows delivered, %3 in the working database, %4 and %5 unmatched")
                                .arg(t)
                                .arg(linhas - alheias)
                                .arg(noTrabalho)
                                .arg(soNaEntrega)
                                .arg(soNoTrabalho);
    }
    // A table whose line was missing or unreadable was never counted, so it shows up here as a
    // shortfall.
    if (c.tabelasDoRelatorio + c.outrasTabelas != tabelas.size())
        c.diferencas
            << QStringLiteral("%1 tables, %2 compared").arg(tabelas.size()).arg(c.tabelasDoRelatorio + c.outrasTabelas);
    return c;
}

QString TextoPagina(const QString& arquivo)
{
    QFile f(arquivo);
    Exige(f.open(QIODevice::ReadOnly), QStringLiteral("cannot read ") + arquivo);
    // Windows-1252 and Latin-1 agree on the letters of Portuguese.
    QString texto = QString::fromLatin1(f.readAll());
    // A tag becomes a blank, not nothing, so that neighbouring cells stay apart:
    // "<td>A</td><td>B</td>" ends as "A B".
    texto.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    texto.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return texto.simplified();
}

} // namespace zev::estrada
