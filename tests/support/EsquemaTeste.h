#pragma once
// The fixture of the schema tests: the database the build made, opened read-only for the checks of
// columns and catalogue rows, and a copy of the working database, foreign keys enforced, for the checks
// that write (one per test, or one for the whole run that each test rolls back).

#include "ProgramaTeste.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

namespace zev::teste {

class EsquemaTeste {
public:
    // conexao names the read-only connection to the built database.
    explicit EsquemaTeste(QString conexao) : m_conexao(std::move(conexao)) {}

    // initTestCase and cleanupTestCase.
    void abreConstruido() const;
    void fechaConstruido() const;
    QSqlDatabase construido() const;

    // The table's columns in stored order, joined by commas; empty when the table is missing.
    QString colunas(const QString& tabela) const;
    // The first value of a query on the built database, as text.
    QString fato(const QString& sql) const;

    // A fresh copy of the working database on the shared connection, until fechaCopia.
    void abreCopia();
    void fechaCopia();
    // init: a copy for the test about to run, unless it only reads the built database ("columns" and
    // "catalogueFacts").
    void preparaTeste();

    // Inserts one row of the copy: the values given by column name, and 1 in every other column that
    // needs a value. The database's refusal, empty when it took the row.
    static QString insereLinha(const QString& tabela, const QHash<QString, QVariant>& valores);

private:
    QString m_conexao;
    std::unique_ptr<ProgramaTeste> m_copia;
};

} // namespace zev::teste
