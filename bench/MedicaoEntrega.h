#pragma once
// The road to the delivery on the large report: the completeness check of a delivery run and the
// summary's table and the summary screen that shows it, each against the statements it ran replayed by SQLite alone;
// and the delivery file, against its floor: the report copy's statements in the sqlite3 shell on the same template
// copy, plus a plain deflate of the database that copy made.

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

#include <QDir>

#include <functional>

namespace zev::bench {

// pisoCopia: the floor of the report copy into the template copy at the given path, in ms.
QList<Linha> MedeEntrega(const QString& base, const QString& modelo, const ChaveRelatorio& chave, const QDir& pasta,
                         int runs, const std::function<double(const QString& destino)>& pisoCopia);

// The check of a delivery run and the two summaries on a larger copy of the report (escalado, `linhasEscalado` rows)
// against the same on the usual database (base, `linhasBase` rows), the two taking turns run by run: each summary
// screen against its own table on both databases, and each operation's growth (variante, "8x / 1x"). The check's
// statements whose time grows the most are printed beside the growth of the report's rows.
QList<Linha> ComparaEntrega(const QString& escalado, qint64 linhasEscalado, const QString& base, qint64 linhasBase,
                            const ChaveRelatorio& chave, const QDir& pasta, int runs, const QString& variante);

} // namespace zev::bench
