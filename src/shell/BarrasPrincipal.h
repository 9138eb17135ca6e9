#pragma once
// The main window's bars as data: the menu bar in display order, the tool bar's 21 buttons by index and the status
// bar's seven panels, each with what builds it. The window finds the items by their names and the buttons and
// panels by their 1-based index.

#include <QIcon>
#include <QList>

#include <functional>

class QAction;
class QLabel;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace zev {

// The menus, their items and submenus, each item and menu named for the window to find it.
void MontaMenus(QMenuBar& barra);

// The buttons, separators and the leading blank, in index order; a button's click calls aoClicar with its index.
// The buttons that show only while a report is open get their pictures when they first show (IconeBotao).
QList<QAction*> MontaBotoes(QToolBar& barra, const std::function<void(int indice)>& aoClicar);

// The indexes of the buttons that exist only while a report is open.
const QList<int>& BotoesDoRelatorio();

// A button's picture, the style's standard icon made once per process (the screens' tool bars share it); null for
// the blank, the separators and a button without one.
QIcon IconeBotao(int indice);

// The seven panels in index order.
QList<QLabel*> MontaPaineis(QStatusBar& barra);

} // namespace zev
