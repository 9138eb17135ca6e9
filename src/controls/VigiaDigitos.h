#pragma once
// While a control of figures refuses the digits typed after a key it refused (DigitacaoFigura), it watches the keys the
// application sends it: the first one other than a digit, the decimal comma or the point (the keypad's decimal key is
// the comma; a modifier alone is no key) ends the refusal, whichever handler of the
// screen takes that key before the control sees it (a letter a screen's key filter drops, a character its handler
// discards). The watch lasts as long as the refusal. Each key typed into the control is judged through it (tecla).

#include "controls/DigitacaoFigura.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace zev {

class VigiaDigitos : public QObject {
public:
    VigiaDigitos(QWidget* controle, DigitacaoFigura& digitacao);
    // A character typed into the control, judged by its DigitacaoFigura and kept for the next key, the watch following
    // it; a refusal is told in a note at the control (at `area` of it: a grid's cell). A character of a figure being
    // pasted is judged alone and in silence: the paste tells of the figure as a whole.
    JuizoTecla tecla(const TextoDigitado& texto, QChar caractere, bool colando, const QRect& area = {});

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // After a key the control judged: the watch begins where the digits are refused now, and ends where they are not.
    void acompanha();
    void termina();

    QPointer<QWidget> m_controle;
    DigitacaoFigura& m_digitacao;
    bool m_vigiando = false;
};

} // namespace zev
