#pragma once
// A short note shown at a field, in the colours and the frame of the desktop's tool tips, telling the user why a key
// did nothing there. It goes as a tool tip goes: at the next key pressed or click, when the focus moves or the window
// is left, or after a few seconds.

#include <QRect>
#include <QString>
#include <QStringView>

class QWidget;

namespace zev {

// Shows the note under an area of the field (in its coordinates; the whole field when none is given: a grid gives its
// current cell's), in place of any note the field's window showed.
void MostraNota(QWidget* campo, const QString& texto, const QRect& area = {});

// The note at a field the user is leaving, shown once the focus has reached where it goes (the focus coming in there
// would send a note shown now away).
void MostraNotaAoSair(QWidget* campo, const QString& texto, const QRect& area = {});

// The note on view at the field (given whole or by a widget inside it, as the one with the focus), empty when none is.
QString NotaMostrada(const QWidget* campo);

// The decimal separator typed where a figure takes no decimals (a numeric box of whole figures, a one-line field of
// figures that takes no comma, a grid column of whole figures), the keypad's decimal key included: the key stays
// refused, and the user is told so at the field, rather than seeing the digits that follow join the figure.
void AvisaSemDecimais(QWidget* campo, const QRect& area = {});

// A text pasted where a figure takes no decimals, which the field refused: where it reads as a figure with decimals
// ("12,34", "12.34"), the user is told so at the field as for the comma typed. True when told.
bool AvisaDecimaisColados(QWidget* campo, QStringView colado, const QRect& area = {});

} // namespace zev
