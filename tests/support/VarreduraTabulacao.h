#pragma once
// Walks a window's tab order from the keyboard, as a user who works without the mouse does: from its first stop,
// Tab until the focus comes back to it, then Shift+Tab the same way back. The stops are the enabled, visible
// controls that take the focus; a control made of inner widgets (a data-bound list, a number field, a grid with its
// cell editor) is one stop, named by the control. A grid whose Tab moves from cell to cell keeps the focus for as
// many keys as it has cells; a stop that keeps it longer traps the user.
//
// What is wrong comes back as one line per fault: a stop never reached, one reached twice, Tab that never comes
// back to the first stop or leaves the window, Shift+Tab that does not retrace Tab, or an order other than the one
// the screen's table gives.

#include "MensagensRoteirizadas.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace zev::teste {

struct PercursoTabulacao {
    // The stops in the order Tab reached them, from the first one, and in the order Shift+Tab reached them.
    QStringList adiante;
    QStringList atras;
    QStringList falhas;
    // The fields that refused to be left, with what they told: the walk that way ends there, as the user's would
    // until the text is mended (a refused field is no trap: Shift+Tab, Esc or a click still leave it as its rules let).
    QStringList recusas;
};

// The stops of a window (a chapter screen or a dialog) as Tab and Shift+Tab visit them. ordem: the stops in the
// order the screen's table gives, from its first; empty: from the first stop of the focus chain, in whatever order.
// mensagens: where the program's messages are recorded, to tell a field that refuses its text.
PercursoTabulacao PercorreTabulacao(QWidget* tela, const RoteiroMensagens& mensagens, const QStringList& ordem = {});

} // namespace zev::teste
