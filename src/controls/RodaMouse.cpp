#include "controls/RodaMouse.h"

#include "platform/Mensagens.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

namespace zev {

namespace {

// A control whose value the wheel would step.
bool ControleDeValor(const QObject* objeto)
{
    return qobject_cast<const QComboBox*>(objeto) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(objeto) != nullptr;
}

// How long after a notch the next one still belongs to the same turn of the wheel.
constexpr int kPausaDoGiroMs = 400;

// The focus a notch of the wheel gives a widget, over the focus its Tab and its click give it.
constexpr int kFocoPelaRoda = Qt::WheelFocus & ~Qt::StrongFocus;

// The widget that takes a widget's focus: the last of its focus proxies.
const QWidget* QuemTomaFoco(const QWidget* w)
{
    while (w->focusProxy() != nullptr)
        w = w->focusProxy();
    return w;
}

bool TemFoco(const QWidget* controle)
{
    const QWidget* foco = QApplication::focusWidget();
    return foco != nullptr && (foco == controle || controle->isAncestorOf(foco));
}

class RegraRoda : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish && objeto->isWidgetType()) {
            semFocoPelaRoda(static_cast<QWidget*>(objeto));
            return false;
        }
        // A key or a button pressed ends the turn the wheel was given.
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseButtonPress)
            m_calado = nullptr;
        if (evento->type() != QEvent::Wheel || !ControleDeValor(objeto))
            return false;
        auto* controle = static_cast<QWidget*>(objeto);
        auto* roda = static_cast<QWheelEvent*>(evento);
        // A focus policy given after the control was polished may take the focus from the wheel again.
        semFocoPelaRoda(controle);
        if (!TemFoco(controle)) {
            // Ignored, the notch goes on to the control's parent, and so on up to what scrolls.
            roda->ignore();
            return true;
        }
        // A sideways turn (a tilted wheel, a touch pad swept across) is no step up or down: it goes on as well.
        if (roda->angleDelta().y() == 0) {
            roda->ignore();
            return true;
        }
        roda->accept();
        // A turn whose step asked or told the user something (a move to another record with changes typed) goes no
        // further: its notches after it are dropped, those of the same event and those that follow it closely.
        if (m_calado == controle && !m_calando.hasExpired()) {
            m_calando.setRemainingTime(kPausaDoGiroMs);
            return true;
        }
        passos(controle, roda);
        return true;
    }

private:
    // A control of value, or a widget that hands its focus to one (a data-bound list's frame), takes the focus from
    // the Tab and a click only.
    static void semFocoPelaRoda(QWidget* w)
    {
        if ((w->focusPolicy() & kFocoPelaRoda) == 0)
            return;
        if (ControleDeValor(w) || ControleDeValor(QuemTomaFoco(w)))
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~kFocoPelaRoda));
    }

    // The notch as the arrow keys of its direction: one for every full notch turned (a wheel of fine steps sends
    // parts of a notch, which add up), as long as the focus stays in the control (a pick may hand it on to the next
    // field, whose value the rest of the turn is not meant for).
    void passos(QWidget* controle, const QWheelEvent* roda)
    {
        const QPointer<QWidget> alvo(controle);
        const int giro = roda->angleDelta().y();
        if (m_controle != controle)
            m_resto = 0;
        m_controle = controle;
        m_resto += giro;
        while (m_resto >= QWheelEvent::DefaultDeltasPerStep || m_resto <= -QWheelEvent::DefaultDeltasPerStep) {
            const bool sobe = m_resto > 0;
            m_resto += sobe ? -QWheelEvent::DefaultDeltasPerStep : QWheelEvent::DefaultDeltasPerStep;
            const quint64 mensagens = platform::MensagensMostradas();
            if (!seta(sobe ? Qt::Key_Up : Qt::Key_Down) || !alvo || !TemFoco(alvo)) {
                m_resto = 0;
                break;
            }
            if (platform::MensagensMostradas() != mensagens) {
                m_resto = 0;
                m_calado = controle;
                m_calando.setRemainingTime(kPausaDoGiroMs);
                break;
            }
        }
    }

    // The arrow key pressed where the keyboard's focus is and released where the focus is then; false when no control
    // has the focus any more.
    static bool seta(Qt::Key tecla)
    {
        QPointer<QWidget> foco = QApplication::focusWidget();
        if (!foco)
            return false;
        QKeyEvent desce(QEvent::KeyPress, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(foco, &desce);
        if (QApplication::focusWidget() != nullptr)
            foco = QApplication::focusWidget();
        if (!foco)
            return false;
        QKeyEvent sobe(QEvent::KeyRelease, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(foco, &sobe);
        return true;
    }

    QPointer<QWidget> m_controle;
    int m_resto = 0;
    // The control whose turn asked the user something, and until when a notch over it still belongs to that turn.
    QPointer<QWidget> m_calado;
    QDeadlineTimer m_calando;
};

} // namespace

QObject* NovaRegraRoda(QObject* aplicacao)
{
    return new RegraRoda(aplicacao);
}

} // namespace zev
