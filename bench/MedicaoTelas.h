#pragma once
// Screen opening: every chapter screen listed in MedicaoTelas.cpp and a chapter screen of twenty catalogue combos,
// each opened in a work area as the dispatcher opens a chapter and painted, and the tree's nodes that open a screen
// on another tab, opened through the dispatcher, against the floor of its database work: the statements the screen
// ran on the shared connection, run again by SQLite alone.
// Each screen is also opened warm on the large report against its warm opening on a report with no rows (a report
// key no row names), the two taking turns run by run: what the report's rows add over what the widgets cost.

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

#include <functional>

class QWidget;

namespace zev::bench {

// chave: a stored report whose declarant is a company. Needs a QApplication.
QList<Linha> MedeTelas(const QString& base, const ChaveRelatorio& chave, int runs);

// One chapter screen opened warm (after one opening not measured) for a report of the database open on the
// shared connection, against the same floor. Needs a QApplication.
Linha MedeTelaAquecida(const QString& operacao, const ChaveRelatorio& chave, const std::function<QWidget*()>& cria,
                       int runs);

// Every screen of MedeTelas opened warm on the same report of two databases (an unmeasured opening first on each
// database), the two taking turns run by run: `nosso` is measured against `referencia`. variante names the pair in
// the operation ("8x / 1x"), descricao the reference. Needs a QApplication.
QList<Linha> ComparaTelas(const QString& nosso, const QString& referencia, const ChaveRelatorio& chave, int runs,
                          const QString& variante, const QString& descricao);

} // namespace zev::bench
