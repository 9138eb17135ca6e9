/*
 * Keeps the blink's state in the label's own palette: each timer tick reads the text colour back
 * through cor() and writes the other one.
 */
#include "controls/AvisoPiscante.h"

#include <QLabel>
#include <QTimer>

namespace zev {

namespace {

const QColor kVermelho(0xFF, 0, 0);

} // namespace

// The notice belongs to the label and the timer to its window, so if the label goes first, the
// connection ends with the notice.
AvisoPiscante::AvisoPiscante(QLabel* rotulo, const QString& nomeTimer)
    : QObject(rotulo), m_rotulo(rotulo), m_timer(new QTimer(rotulo->window()))
{
    m_timer->setObjectName(nomeTimer);
    m_timer->setInterval(700);
    QPalette paleta = m_rotulo->palette();
    paleta.setColor(QPalette::WindowText, kVermelho);
    m_rotulo->setPalette(paleta);
    connect(m_timer, &QTimer::timeout, this, &AvisoPiscante::alterna);
    m_timer->start();
}

QColor AvisoPiscante::cor() const
{
    return m_rotulo->palette().color(QPalette::WindowText);
}

void AvisoPiscante::alterna()
{
    QPalette paleta = m_rotulo->palette();
    // Read afresh each tick: if the window's face colour changes while the text is hidden, the
    // next tick takes the new colour and red returns one tick later.
    const QColor faceBotao = m_rotulo->window()->palette().color(QPalette::Button);
    paleta.setColor(QPalette::WindowText, cor() == faceBotao ? kVermelho : faceBotao);
    m_rotulo->setPalette(paleta);
}

} // namespace zev
