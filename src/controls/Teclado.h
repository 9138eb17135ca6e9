#pragma once
// Key codes as the screens' key handlers see them: a key code for a key going down or up (Delete is
// 46, Enter 13, Esc 27, the arrows 37 to 40) and a character code for a character typed (Backspace 8,
// Enter 13, the digits 48 to 57, the comma 44). A handler that sets either to 0 discards the key.

#include <Qt>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QWidget;

namespace zev::teclado {

enum Codigo : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF4 = 115,
};

// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int Deslocamento(Qt::KeyboardModifiers modificadores);

// The key code of a key event (0 when the key has none).
int CodigoTecla(const QKeyEvent* evento);

// The character code of a key event: the character typed, 8 for Backspace, 13 for Enter, 27 for Esc;
// 0 when the key types nothing (arrows, Delete, function keys, Ctrl combinations).
int CodigoCaractere(const QKeyEvent* evento);

// True for a Tab or Shift+Tab key press (which reaches a widget's event() before keyPressEvent).
bool EhTab(const QEvent* evento);

// Moves the focus from a control to the next one of its window, as a Tab keystroke would (to the previous one,
// as Shift+Tab would, when not forward); a control made of inner widgets (a data-bound combo box) moves from the
// one that takes its focus.
void EnviaTab(QWidget* origem, bool adiante = true);

// An arrow key in an option of a set (its button group, or the exclusive options beside it) chooses the next one
// that way, as the platform's options do: it takes the focus and is clicked, as by the mouse. From the last option
// the arrows go round to the first.
void EscolhePorSetas(QAbstractButton* opcao);

} // namespace zev::teclado
