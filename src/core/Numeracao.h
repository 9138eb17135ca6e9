#pragma once
// The numbers the program gives new records. A new record takes the greatest number of its kind in its scope plus
// one, and the greatest counts, besides the stored rows, every number a record of the kind lost during this run of
// the program (deleted, by whatever command or cascade, or given another key): a screen or dialog that still holds a
// deleted record finds it gone when it saves, instead of storing what the user typed under a new record that took
// its number. After a restart nothing holds the old record, and the numbers follow the stored rows alone: nothing of
// this is stored, and a gap may follow a delete.
//
// The shared connection keeps the lost numbers itself (temporary triggers, made as it opens, on every table below),
// so no command has to tell them. The numbers a command loses count from its commit, but for those its own rows took
// again: a save that replaces its own rows numbers them as before, however often it runs.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct sqlite3_context;
struct sqlite3_value;

namespace zev {

class Execucao;

namespace numeracao {

// A kind of record the program numbers: its table, the numbered column, the columns within which numbers are unique
// (none: the whole table), and how the column reads as a number where it is not one ("%1" standing for it).
struct Numerado {
    QString tabela;
    QString coluna;
    QStringList escopo;
    QString leitura = QStringLiteral("%1");
};

// Every kind of record the program numbers.
const QList<Numerado>& Numerados();

// The greatest number of the kind (its table and numbered column) among the rows whose scope columns (the kind's,
// in any order) have these values, counting the numbers lost in this run; 0 when there is none. A kind the list
// does not hold, or other scope columns than its own, stop the command (a number given unguarded could be a deleted
// record's); a failed read too (check ex.ok()).
qint64 MaiorNumero(Execucao& ex, const QString& tabela, const QString& coluna, const QStringList& colunas = {},
                   const QVariantList& valores = {});

// MaiorNumero plus one: the number of the next record.
qint64 ProximoNumero(Execucao& ex, const QString& tabela, const QString& coluna, const QStringList& colunas = {},
                     const QVariantList& valores = {});

// What the shared connection runs as it opens, on the file at that path, to keep the numbers its rows lose: the
// engine functions its triggers call as a row gives up its number and as a row takes one (registered under
// kFuncaoNumeroPerdido and kFuncaoNumeroDado), its commit and rollback hooks, then the statements that make the
// triggers of a kind whose table the database has. A number counts as lost once the command that lost it commits
// without having stored it again. A database of another file starts with none lost; the same file opened again keeps
// what was lost before.
inline constexpr const char* kFuncaoNumeroPerdido = "zev_numero_perdido";
inline constexpr const char* kFuncaoNumeroDado = "zev_numero_dado";
void NumeroPerdido(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos);
void NumeroDado(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos);
int AoConfirmar(void*);
void AoDesfazer(void*);
void ComecaNumeracao(const QString& caminho);
QStringList GatilhosNumeracao(const Numerado& numerado);

} // namespace numeracao
} // namespace zev
