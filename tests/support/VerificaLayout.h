#pragma once
// The layout check every screen and dialog test can run on the window it shows: no two sibling controls
// overlap (controls stacked at one place on purpose, and hidden ones, excepted), no control is clipped by
// its parent or by the window, every caption fits its control at the control's font (labels, buttons,
// check boxes, option buttons and frame titles), every tab caption (where the style draws it) and grid heading shows
// whole, with no tab scrolled off its strip, no grid shows a scroll bar where its columns and rows have room, and
// every figure in a grid cell in view shows whole, neither cut by its cell nor by the grid's edge (a figure is a text
// whose first word has a digit and no letter, with at most a short unit after it: amounts, quantities, percentages,
// dates, ids). A control is a widget with a name of the program's own; the inner parts of Qt's widgets are looked at
// only for the captions and figures they show.

#include <QByteArray>
#include <QStringList>
#include <QTest>

class QWidget;

namespace zev::teste {

// The problems of the window's layout, one line each, naming the controls and the pixels; empty when
// there is none.
QStringList ProblemasLayout(const QWidget* janela);

// Of those, the figures of the window's grids in view that do not show whole.
QStringList FigurasQueNaoCabem(const QWidget* janela);

// For QVERIFY2: true when the layout has no problem; otherwise false, with the problems in `relato`.
bool LayoutSemProblemas(const QWidget* janela, QByteArray& relato);

} // namespace zev::teste

#define VERIFICA_LAYOUT(janela)                                                                                        \
    do {                                                                                                               \
        QByteArray relatoLayout;                                                                                       \
        QVERIFY2(zev::teste::LayoutSemProblemas(janela, relatoLayout), relatoLayout.constData());                      \
    } while (false)
