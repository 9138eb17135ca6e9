#pragma once
// The entries a user adds to three catalogues of the working database from the screen that lacks them: a use
// or destination, a raw product as it is sold, an ore with its unit. The rows carry no report key (every
// report of the database sees them) and are marked Inclusao, which the report copy carries into every
// delivery file and backup. Each insert is one transaction that joins the caller's; nothing here shows a
// message.

#include <QSqlError>
#include <QString>

namespace zev::mineracao {

enum class ResultadoCatalogo {
    Incluido,
    CatalogoVazio, // the catalogue has no row at all: it was not installed, nothing is added
    Falhou,
};

// A use or destination: the next number after the greatest of the table, no group.
ResultadoCatalogo IncluiUsoDestinacao(const QString& descricao, qint64& id, QSqlError* erro = nullptr);

// A raw product: the next number after the greatest, or 1 in an empty table, with the unit of the ore the
// opener has chosen (none when the ore has none).
ResultadoCatalogo IncluiProdutoBruto(const QString& descricao, qint64 idMinerio, qint64& id, QSqlError* erro = nullptr);

// An ore with its unit, numbered by the database after every ore there is.
ResultadoCatalogo IncluiMinerio(const QString& descricao, const QString& unidade, qint64& id,
                                QSqlError* erro = nullptr);

} // namespace zev::mineracao
