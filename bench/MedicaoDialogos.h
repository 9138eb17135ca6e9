#pragma once
// The report dialogs of the main window's menus (open, new, delete, import, restore, backup, delivery, checks) and
// the detail dialogs of the chapter screens (the mine's raw-production details, a plant's feed, a title's details
// from the operational characterization and from a grouping screen), each opened on its own as a top-level window
// and painted, and, for the checks, run to their end: the first opening in the process and the warm one against the
// statements it ran, run again by SQLite alone; on the large report against the installation's working database
// with no report; and in the --scale and --others variants. The transfer dialogs are among the screens
// (MedicaoTelas.cpp).

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

#include <QDir>

namespace zev::bench {

// base: the database of the large report (chave); vazio: the installation's working database; modelo: its empty
// template, which the program folder of the file dialogs holds. Needs a QApplication.
QList<Linha> MedeDialogos(const QString& base, const QString& vazio, const QString& modelo, const ChaveRelatorio& chave,
                          const QDir& pasta, int runs);

// Every dialog opened warm on the same report of two databases (an unmeasured opening first on each), the two
// taking turns run by run: `nosso` is measured against `referencia`; variante names the pair in the operation,
// descricao the reference.
QList<Linha> ComparaDialogos(const QString& nosso, const QString& referencia, const QString& modelo,
                             const ChaveRelatorio& chave, const QDir& pasta, int runs, const QString& variante,
                             const QString& descricao);

} // namespace zev::bench
