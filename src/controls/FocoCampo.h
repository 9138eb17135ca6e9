#pragma once
// What counts as the user entering or leaving a field. The focus also comes and goes while the user stays in the
// field: a popup opens over it and closes again (a menu, a list's drop-down, a context menu; any focus change into a
// popup that is open), the window gives the activation to another window (a message box among them) and takes it
// back, the menu bar takes the focus while its menus are worked from the keyboard and gives it back as they close.
// Those are neither an entry nor a leaving: no entry or leaving handler runs, and the field keeps its text, its caret
// and its selection as the user left them. Every other focus change is: Tab and Shift+Tab, a click, a shortcut, and
// the program putting the focus somewhere (a refused field given it back, a screen opening on its first field).
//
// Every control and screen that tells an entry or a leaving from a focus event asks here. A leaving check asks
// SaidaCampo (RecusaSaida.h), which adds the leavings that are no user's either: the window closing, the screen going
// to the back of the work area, another field's refusal moving the focus.

class QFocusEvent;
class QWidget;

namespace zev {

enum class MovimentoFoco {
    Passagem, // a popup, the window's activation or the menu bar coming and going: neither an entry nor a leaving
    Usuario,  // Tab, Shift+Tab, a click or a shortcut
    Programa, // the program moving the focus
};

MovimentoFoco Movimento(const QFocusEvent* evento);

// Whether a focus-in is an entry into the field, a focus-out a leaving of it.
inline bool EntraOuSai(const QFocusEvent* evento)
{
    return Movimento(evento) != MovimentoFoco::Passagem;
}

// The same told by the other end of a focus change, for a control that follows the application's focus changes rather
// than its fields' events (a grid and its cell editors, a dialog's field): the widget the focus comes from as the
// control is entered, or goes to as it is left. Nothing there (the window's activation), another window (a popup, a
// message box) or the menu bar makes neither an entry nor a leaving.
bool EntraOuSaiDe(const QWidget* controle, const QWidget* outro);

} // namespace zev
