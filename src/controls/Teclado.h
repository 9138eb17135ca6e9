#pragma once
// Key codes as the screens' key handlers see them: a key code for a key going down or up (Delete is
// 46, Enter 13, Esc 27, the arrows 37 to 40) and a character code for a character typed (Backspace 8,
// Enter 13, the digits 48 to 57, the comma 44). A handler that sets either to 0 discards the key.

#include <Qt>

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QToolBar;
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

// The text a character typed into a one-line field leaves there, as the field takes it: in the place of the selection,
// or at the caret; Backspace takes the selection, or the character before the caret, away; 0 (no character) leaves
// what stays once a key takes the selection's place. What a key check looks at.
QString TextoComCaractere(const QLineEdit* caixa, int caractere);

// The keypad's decimal key (the one beside its zero), whichever of the point or the comma the keymap makes it type.
bool TeclaDecimal(const QKeyEvent* evento);

// In this control (a numeric box's field, a field whose rule takes the decimal comma or a figure, a grid while `quando`
// says its current column takes figures) the keypad's decimal key types the decimal comma, as a Brazilian keypad does
// whatever the keymap gives that key (`decimal`: the point, for a field of figures that writes its decimals after a
// point): every handler of the control, the screen's and the control's own, hears that character. Elsewhere it types
// what the keymap gives. The control is marked; the key is turned by one rule of the application, installed with the
// program's other rules as the application is built (RegrasPrograma.cpp).
void VirgulaNoTeclado(QWidget* controle, std::function<bool()> quando = {}, QChar decimal = u',');
// A control that takes figures typed (a numeric box's field, a one-line field whose rule holds a figure, a grid while
// `quando` says its current column takes figures), marked as VirgulaNoTeclado marks it, its keypad's decimal key the
// comma: the text an input method commits into it (an on-screen keyboard, a compose key, an input engine, none of which
// sends a key) is typed into it as the keys of its characters, one by one, by the same rule of the application, so that
// every handler of the control judges it as it judges those keys typed.
void DigitaFigura(QWidget* controle, std::function<bool()> quando = {});
// That rule, owned by the application it is made for.
QObject* NovaRegraTeclaDecimal(QObject* aplicacao);

// A control that takes no text of its own (a grid with no cell being typed, a drop-down list, open or closed) hears a
// character the input method makes of several keys (a dead key's accent and the letter after it: "á", "ã") as the key
// that types it, going down and coming up, so that its key rules start an edit or choose an item with it. Such
// controls are left out of the input method as the toolkit makes them: the accent would go nowhere, and the letter
// come bare after a dead key that began a new typed text.
void ComposicaoComoTecla(QWidget* controle);

// True for a modifier pressed alone (Shift, Ctrl, Alt, AltGr, the logo keys, Caps Lock, Num Lock): no key of its own
// to a rule that looks at what the user types.
bool SoModificador(int tecla);

// True for a Tab or Shift+Tab key press (which reaches a widget's event() before keyPressEvent).
bool EhTab(const QEvent* evento);

// Enter in a dialog whose buttons have no default: presses the enabled button that has the dialog's focus, and none
// from any other control. True, with the key taken, for Enter; false for any other key.
bool EnterNoBotaoComFoco(QWidget* dialogo, QKeyEvent* evento);

// Moves the focus from a control to the next one of its window, as a Tab keystroke would (to the previous one,
// as Shift+Tab would, when not forward); a control made of inner widgets (a data-bound combo box) moves from the
// one that takes its focus.
void EnviaTab(QWidget* origem, bool adiante = true);

// An arrow key in an option of a set (its button group, or the exclusive options beside it) chooses the next one
// that way, as the platform's options do: it takes the focus and is clicked, as by the mouse. From the last option
// the arrows go round to the first.
void EscolhePorSetas(QAbstractButton* opcao);

// A tool bar's buttons as stops of the tab order: each takes the focus from Tab, never from a click (a click on the bar
// leaves the focus in the field that has it), Space or Enter presses the one that has it, and each is named
// "<bar>_<index>", counted as the bar's actions are (separators too). Returns them in the bar's order.
QList<QWidget*> BotoesNaTabulacao(QToolBar* barra);

// A bar the window's order does not place (LayoutTela::ordemTabulacao) stands in it after the last control of its
// holder (the screen, the dialog, the tab page it belongs to), once it first shows: Tab goes round the controls and
// then the bar's enabled buttons, and comes back to the first control.
void BarraNoFimDaTabulacao(QToolBar* barra, QWidget* dono);

// Held around a command of a screen (a tool bar's button, Esc): the control of the screen that has the focus may be
// turned off or hidden on the way (the bar while the command runs, a list that browsing locks); when the command put
// the focus nowhere else, it comes back to that control, or goes on to the next one as Tab would when the control is
// off now, so the keyboard user is never left with nothing focused.
class FocoMantido {
public:
    explicit FocoMantido(const QWidget* tela);
    ~FocoMantido();
    FocoMantido(const FocoMantido&) = delete;
    FocoMantido& operator=(const FocoMantido&) = delete;

private:
    QPointer<QWidget> m_foco;
};

} // namespace zev::teclado
