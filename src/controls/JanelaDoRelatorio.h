#pragma once
// A window beside the main window that serves the open report's screens (a catalogue dialog a screen left open): it
// closes with the report, and what was typed in it goes. The report left is told by the one object the windows
// beside the main window follow the reports by (core/AvisoRelatorios.h).

#include "core/AvisoRelatorios.h"

#include <QWidget>

namespace zev {

inline void MarcaJanelaDoRelatorio(QWidget* janela)
{
    QObject::connect(&AvisoRelatorios::instancia(), &AvisoRelatorios::RelatorioDeixado, janela, [janela] {
        if (janela->isVisible())
            janela->close();
    });
}

// Closes every window that serves the report, as the report is left.
inline void FechaJanelasDoRelatorio()
{
    AvisoRelatorios::instancia().deixaRelatorio();
}

} // namespace zev
