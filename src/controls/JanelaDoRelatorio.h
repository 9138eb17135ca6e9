#pragma once
// A window beside the main window that serves the open report's screens (a catalogue dialog a screen left open): it
// closes with the report, and what was typed in it goes.

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace zev {

inline void MarcaJanelaDoRelatorio(QWidget* janela)
{
    janela->setProperty("zevJanelaDoRelatorio", true);
}

inline bool EJanelaDoRelatorio(const QWidget* janela)
{
    return janela->property("zevJanelaDoRelatorio").toBool();
}

// Closes every window that serves the report, as the report is left.
inline void FechaJanelasDoRelatorio()
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (EJanelaDoRelatorio(janela) && janela->isVisible())
            janela->close();
}

} // namespace zev
