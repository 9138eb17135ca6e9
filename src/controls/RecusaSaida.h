#pragma once
// A field refused as it is left: the message, then the focus back in the field. Giving the focus back makes the
// control the user went to lose it in turn, which is no leaving by the user. So while a field's leaving check runs,
// the focus it moves (back to the field, or on to another control) runs no leaving check of another field of the
// same window: two refused fields never hand the focus (and their messages) back and forth, and the user sees one
// message and stays in the first field refused. A dialog the check opens is another window, whose fields check
// their leaving as always.

#include <QString>

class QFocusEvent;
class QWidget;

namespace zev {

// The leaving of a field, as its focus-out event tells it. It is the user's leaving when the focus rule counts it as a
// leaving (FocoCampo.h: no popup, window activation or menu bar), no other screen of the main window's work area takes
// the focus, the field's window is not closing, and no leaving check of another field of the window is under way; the
// field's leaving check runs then, while the object lives:
//
//     if (const SaidaCampo saida(campo, evento); saida)
//         verificaCampo();
class SaidaCampo {
public:
    SaidaCampo(const QWidget* campo, const QFocusEvent* evento);
    // A leaving checked later than its focus-out, once the event that left the field has run its course.
    explicit SaidaCampo(const QWidget* campo);
    ~SaidaCampo();
    SaidaCampo(const SaidaCampo&) = delete;
    SaidaCampo& operator=(const SaidaCampo&) = delete;

    explicit operator bool() const { return m_janela != nullptr; }

private:
    void entra(const QWidget* campo);

    const QWidget* m_janela = nullptr;
};

// Shows the message (MsgBox's text, style and title) and puts the focus back in the field. Returns false, showing
// nothing, when another field's refusal is under way.
bool RecusaSaida(QWidget* campo, const QString& texto, int estilo, const QString& titulo);

// Puts the focus back in a refused field after its message (also later, once the event that left it has run its
// course): the control that loses the focus runs no leaving check, and the click that left the field, while it is
// under way, does nothing more (FocoCampo.h: no menu, drop-down, button or item of the control clicked).
void DevolveFoco(QWidget* campo);

// Held while a refusal puts the focus where it says in the window of a control (DevolveFoco; the save check's marks,
// which bring a tab to the front and focus the field they name), and while a command of the tool bar runs: the fields
// that lose the focus on the way run no leaving check.
class FocoDeRecusa {
public:
    explicit FocoDeRecusa(const QWidget* controle);
    ~FocoDeRecusa();
    FocoDeRecusa(const FocoDeRecusa&) = delete;
    FocoDeRecusa& operator=(const FocoDeRecusa&) = delete;

private:
    const QWidget* m_janela;
};

// The field of a control (a tab control's page, say) that has the focus is left as a click elsewhere leaves it: its
// leaving check runs, and it has the focus again. False when the check refused its text (the focus stays where the
// refusal put it): what the user asked for (another tab shown) is not to happen.
bool DeixaCampo(const QWidget* controle);

} // namespace zev
