#pragma once
// Carrying a changed declarant id or process number into the tables that do not follow the change by
// themselves.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

namespace zev {

// Run by the declarant registration screens after they stored the declarant row of the report (its
// former key given) under the new id. Not every table is updated here: the procedure rewrites the
// report key of thirteen unit and raw-production tables only, and relies on the schema's ON UPDATE
// CASCADE from the declarant row for every other table of the report (with foreign keys off they would
// keep the old id). It rewrites itself the columns that name the declarant in another role: owner of
// its own plants (the plant keys then carry it into every plant row, again through the schema), member
// of groupings and matrices, ore supplier, its own legal representative, and, for all reports, the
// shared preparer and technician rows of the same person. One transaction (joining the caller's): on
// failure nothing changes and false comes back.
bool AlteraCPFCNPJMinerador(const ChaveRelatorio& antiga, const QString& novo, QSqlError* erro = nullptr);

// Run by the legal-characterization screen after it renumbered a title of the report: the process
// numbers come as the screen shows them ("123.456/2001"). The mineral-water movement, gasification and
// CFEM rows of the old number, the CFEM's monthly tables included, take the new one. One transaction
// (joining the caller's): on failure nothing changes and false comes back.
bool AlteraProcessoAguaMineral(const ChaveRelatorio& chave, const QString& antigo, const QString& novo,
                               QSqlError* erro = nullptr);

} // namespace zev
