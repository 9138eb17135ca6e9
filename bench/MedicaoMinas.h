#pragma once
// The mine basic-data screen on a report of 200 mines: the screen opened warm, and moving from one mine of the
// grid to another, each against the floor of the statements it ran, run again by SQLite alone.

#include "Bancada.h"

#include <QDir>

namespace zev::bench {

// Adds the report to a copy of the generated database in `pasta`. Needs a QApplication.
QList<Linha> MedeMinas(const QString& base, const QDir& pasta, int runs);

} // namespace zev::bench
