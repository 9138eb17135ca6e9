#pragma once
// Carrying a changed declarant id into the tables that do not follow the declarant row by themselves.

#include <QSqlError>
#include <QString>

namespace zev {

// Run by the declarant registration screens after they stored the declarant row of the open base year
// under the new id; the database has then carried the id into every table of the report. This carries
// it further into the columns that name the declarant in another role: owner of its own plants (and,
// through the plant keys, every plant row), member of groupings and matrices, ore supplier, its own
// legal representative, and, for all reports, the shared preparer and technician rows of the same
// person. One transaction (joining the caller's): on failure nothing changes and false comes back.
bool AlteraCPFCNPJMinerador(const QString& antigo, const QString& novo, QSqlError* erro = nullptr);

} // namespace zev
