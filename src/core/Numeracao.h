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
// again: a save that replaces its own rows numbers them as before, however often it runs. A report deleted (its
// declarant row, or that row given another key) takes its scope's lost numbers with it: nothing can hold a record of a
// report that is gone, and a report made again under its key numbers from 1.
//
// What this relies on, each held by a check:
// - No savepoint is rolled back past a delete: the engine tells the end of the whole transaction, not of a savepoint,
//   so a row deleted and stored again under a savepoint rolled back would leave its number taken though the row is
//   gone. The source uses no savepoint (tools/confere-numeracao.sh fails on one not marked exempt by its line).
// - Only the shared connection writes to the working database: its triggers see its own rows only. Any other
//   connection the program opens to that file only reads (core/BancoDados.h opens it read-only).
// - The triggers exist before any write to a numbered table: a connection opened with them deferred refuses those
//   writes until they are made.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlDatabase;
class QSqlError;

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

// The shared connection's side, which the gateway calls as the connection opens (core/BancoDados.h). IniciaNumeracao
// takes the file the connection opened: another file starts with no number lost, the same file opened again keeps what
// was lost before. With the triggers, it makes them now; without, the engine refuses every write to a numbered table
// until MontaGatilhosNumeracao makes them. False, with the error filled, when they cannot be made.
bool IniciaNumeracao(const QSqlDatabase& db, bool comGatilhos, QSqlError* erro);
bool MontaGatilhosNumeracao(const QSqlDatabase& db, QSqlError* erro);

} // namespace numeracao
} // namespace zev
