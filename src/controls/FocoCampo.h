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

#include <QPoint>

class QAbstractButton;
class QFocusEvent;
class QObject;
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

// A click puts the focus back where the user left it before it acts: a press of the mouse in a window that has not the
// activation (another window had it, a message box that closed gave it to none) activates the window first, and a
// press outside the menu bar while the bar holds the focus from the keyboard (Alt pressed alone) has the bar give the
// focus back first. The press then acts as in a window whose field kept the focus: a click on that field is neither a
// leaving nor an entry, a click on another field is a leaving of the one and an entry into the other, with its checks
// (without it the window's activation or the bar would hand the clicked field the focus, and the field left would
// never hear it was left). One filter of the application, installed with the program's rules (RegrasPrograma.cpp).
//
// A click that a field's leaving check refuses does nothing more in the window: the focus the press gave the control
// clicked is back in the field the press left once it is given (the check's message told, the focus given back, by
// RecusaSaida.h or by the check itself), or the refusal said so (RecusaClique). What is left of its press never reaches
// the control clicked, and its release, the moves of its drag, the context menu it raises and the second press of its
// double click go nowhere: no menu or drop-down opens, no button is pressed, no item of a list or a tree is chosen and
// no caret moves in the control clicked. The user has the message and the field refused, as after Tab. (A press as the
// window system gives it: the rule follows each press from the window it comes to.)
QObject* NovaRegraFocoAntesDoClique(QObject* aplicacao);

// Whether a press of the mouse on `alvo`, at `ponto` of it, is a click on nothing: on what takes no focus and does
// nothing with a click, a screen's or a window's own background, the title bar and the frame of a screen of the work
// area, a frame, a group's box, a label (but for its selectable text or a link), the status bar, a tool bar between its
// buttons, a tab strip where no tab lies or on the tab shown, the work area around the screens, a control disabled.
// Such a click is neither an entry nor a leaving: the focus stays where it is, and a field or a grid's cell being
// edited keeps its edit as the user left it (its text, its caret), the next key going on in it. A control that follows
// the presses of its window to end an edit asks here of the widget the press is given to (the spontaneous press, before
// it goes up to the widgets that hold it).
bool CliqueEmNada(const QWidget* alvo, QPoint ponto);

// The leaving of a field refused, the focus given back to it (DevolveFoco): the click under way, if it is one that left
// the field, does nothing more (above).
void RecusaClique();

// A button that throws away what its window holds (a dialog's Cancel): a click on it is no leaving of the field the
// user is in, whose check would judge what is thrown away, nor does it write a grid cell's open edit. It takes the
// focus from Tab alone.
void BotaoDescarta(QAbstractButton* botao);
// Whether a press on the widget is on such a button.
bool DescartaAoClicar(const QWidget* alvo);

} // namespace zev
