#pragma once
// Query plumbing for tests that read or write the database directly: the built database opened
// read-only, statements that must run (values bound, the test stops with the statement and the error
// when one fails), statements that may be refused, single values, column lists, row counts and rows
// as text. Table names and conditions go into the statement text as they are: pass only names and
// conditions from the test's own fixed lists, and every value as a bound value.

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace zev::teste {

// Values bound by name (":cpf"); a name that a statement does not use is skipped, so that one set
// serves several statements.
using ValoresNomeados = QMap<QString, QVariant>;

// The working database that the build laid out, opened read-only under a connection of its own.
// Stops the test when it cannot be opened; fechaBanco closes it.
QSqlDatabase abreBancoConstruido(const QString& conexao);
void fechaBanco(const QString& conexao);

// Prepares the statement, binds the values and runs it; the query is left before its first row.
QSqlQuery executa(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});
QSqlQuery executa(const QSqlDatabase& db, const QString& sql, const ValoresNomeados& valores);

// Runs a statement that the database may refuse: its error text, empty when it ran. A statement that
// cannot even be prepared stops the test, so that a typing error never passes for a refusal.
QString erroAoExecutar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});
QString erroAoExecutar(const QSqlDatabase& db, const QString& sql, const ValoresNomeados& valores);

// The first value of the first row; invalid when there is no row.
QVariant escalar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});

// The first value of a query that must give a row, as a number; stops the test when there is none.
int Conta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});

// A column as its table declares it.
struct ColunaTabela {
    QString nome;
    QString tipo;     // the declared type, as written in the schema
    bool obrigatoria; // NOT NULL without a default: an insert must give it a value
};

// The columns of a table or view in stored order; empty when there is no such table.
QList<ColunaTabela> colunasDeclaradas(const QSqlDatabase& db, const QString& tabela);
QStringList colunasDaTabela(const QSqlDatabase& db, const QString& tabela);
// Those of every table, by table, read in one statement: one statement per table reads the schema anew each time, and
// over every table takes longer than their rows.
QMap<QString, QList<ColunaTabela>> colunasDeclaradasPorTabela(const QSqlDatabase& db);

// Every table of the database that has the given column, by name.
QStringList tabelasComColuna(const QSqlDatabase& db, const QString& coluna);

// Takes a column out of a table of a database file, as a file made otherwise would lack it; the views go
// first, since they read it. Stops the test on a refusal.
void RemoveColuna(const QString& arquivo, const QString& tabela, const QString& coluna);

// The rows of a table that meet a condition.
int contaLinhas(const QSqlDatabase& db, const QString& tabela, const QString& condicao,
                const QVariantList& valores = {});
int contaLinhas(const QSqlDatabase& db, const QString& tabela, const QString& condicao, const ValoresNomeados& valores);

// The remaining rows of a query, each value as text ("NULL" for a missing value).
QList<QStringList> linhasEmTexto(QSqlQuery& consulta);
QList<QStringList> linhasEmTexto(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});
// The same rows, each as its columns joined by "|".
QStringList linhasUnidas(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});

// The statement texts that ran on the shared connection during a call, as written (numbered placeholders read as
// "?"). The call is not to reopen the connection.
QStringList ComandosDurante(const std::function<void()>& chamada);

// A row the shared connection wrote: its table and rowid, and whether it was deleted.
struct LinhaEscrita {
    QString tabela;
    qint64 rowid = 0;
    bool excluida = false;
};
// The rows the shared connection inserted, changed or deleted during a call (a rolled-back write among them), in the
// order written. The call is not to reopen the connection.
QList<LinhaEscrita> EscritasDurante(const std::function<void()>& chamada);

// A fixture's statements on the shared connection run as one transaction, begun here when none is open and committed
// as the object goes: a report's hundreds of rows take one commit in place of one each (a journal made, synced and
// removed per row). Stops the test when the commit is refused.
class TransacaoFixture {
public:
    TransacaoFixture();
    ~TransacaoFixture();
    TransacaoFixture(const TransacaoFixture&) = delete;
    TransacaoFixture& operator=(const TransacaoFixture&) = delete;

private:
    bool m_iniciada = false;
};

} // namespace zev::teste
