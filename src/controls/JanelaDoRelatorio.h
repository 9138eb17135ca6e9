#pragma once
// A window beside the main window that serves the open report's screens (a catalogue dialog a screen left open): it
// closes with the report, and what was typed in it goes.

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

} // namespace zev
