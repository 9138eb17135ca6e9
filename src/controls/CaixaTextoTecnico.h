#pragma once
// What the technician detail dialogs (profession and act, assistance frequency) share: their multi-line text boxes, in
// the field colour, and the check that a required box is not empty.

#include "controls/LayoutTela.h"

class QPlainTextEdit;

namespace zev {

// A row of a dialog's layout: a multi-line box in the field colour, where Tab moves on as in any field.
ItemLayout ItemCaixaTexto(const char* nome, int left, int top, int width, int height, const char* moldura);

// The box's text without the blanks and line breaks around it.
QString TextoDaCaixa(const QPlainTextEdit* caixa);

// A box left empty (or with blanks only): message 109 under the dialog's caption, the box in the error
// colour and the focus in it. Returns true when the box was empty.
bool RecusaVazio(QPlainTextEdit* caixa, const QString& titulo);

} // namespace zev
