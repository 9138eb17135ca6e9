#pragma once
// A window opened beside the others, without blocking them, comes to the front and takes the keys as it shows: on a
// window system with no window manager nothing else gives the activation to a window shown, and the keys typed next
// (Esc, a shortcut) would go on to the window behind it. Shown again while open, it comes back to the front.

#include <QWidget>

namespace zev {

inline void MostraAFrente(QWidget* janela)
{
    janela->show();
    janela->raise();
    janela->activateWindow();
}

} // namespace zev
