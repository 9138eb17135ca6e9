#pragma once
// A second opinion on the files the program writes, from programs no one here wrote: cabextract opens the
// delivery file and the backup copies, the sqlite3 shell reads the database inside and compares it, table by
// table, with the working database on the disk.

#include <QString>
#include <QStringList>

namespace zev::estrada {

// Runs an outside program to its end; its standard output, or a Recusa with what it said.
QString Executa(const QString& programa, const QStringList& argumentos);

// The members of a cabinet as cabextract lists them, and the cabinet unpacked into a folder.
QStringList MembrosGabinete(const QString& gabinete);
void ExtraiGabinete(const QString& gabinete, const QString& pasta);

// The rows of a statement run by the sqlite3 shell on a database file opened read-only, one line a row, each
// value as an SQL literal.
QStringList Sqlite3(const QString& banco, const QString& sql);

// What a comparison of a delivered database with the working database found.
struct Comparacao {
    int tabelasDoRelatorio = 0; // tables keyed by the report, compared whole
    int tabelasComLinhas = 0;   // of them, those where the report has rows
    int linhasDoRelatorio = 0;  // the report's rows compared
    int outrasTabelas = 0;      // the shared tables, every row of which the working database must hold
    QStringList diferencas;     // what differs, table by table
};

// Every table of the delivered database: the report's rows of a table keyed by the report are the working
// database's, row for row, and it holds no other report's; every row of any other table is in the working
// database too.
Comparacao ComparaComBanco(const QString& entregue, const QString& trabalho, const QString& declarante,
                           const QString& anoBase);

// The text of an HTML page read as the agency's server reads it (Windows-1252): its tags taken out, its blanks
// and line breaks run together into one blank.
QString TextoPagina(const QString& arquivo);

} // namespace zev::estrada
