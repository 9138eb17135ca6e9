#pragma once
// While a control of figures refuses the digits typed after a comma refused where it takes no decimals
// (DigitacaoFigura), it watches the keys the application sends it: the first one other than a digit or the decimal
// comma (the keypad's decimal key is the comma; a modifier alone is no key) ends the refusal, whichever handler of the
// screen takes that key before the control sees it (a letter a screen's key filter drops, a character its handler
// discards). The watch lasts as long as the refusal.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zev {

class DigitacaoFigura;

class VigiaDigitos : public QObject {
public:
    VigiaDigitos(QWidget* controle, DigitacaoFigura& digitacao);
    // Called after a key the control judged: the watch begins where the digits are refused now.
    void acompanha();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void termina();

    QPointer<QWidget> m_controle;
    DigitacaoFigura& m_digitacao;
    bool m_vigiando = false;
};

} // namespace zev
