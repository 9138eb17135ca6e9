#pragma once
// A field refused as it is left: the message, then the focus back in the field. Giving the focus back makes the
// control the user went to lose it in turn, which is no leaving by the user: a refusal of that control while the
// first one runs is dropped, so two refused fields never hand the focus (and their messages) back and forth.

#include <QString>

class QWidget;

namespace zev {

// Shows the message (MsgBox's text, style and title) and puts the focus back in the field. Returns false, showing
// nothing, when another field's refusal is under way.
bool RecusaSaida(QWidget* campo, const QString& texto, int estilo, const QString& titulo);

// Whether the field loses the focus because the window that holds it (its own window, or the screen in the main
// window's sub-window) is closing or hidden: the user did not leave the field, so nothing of its leaving runs.
bool SaiComAJanela(const QWidget* campo);

} // namespace zev
