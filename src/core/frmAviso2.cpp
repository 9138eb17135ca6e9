/*
 * Builds a small fixed-size notice with a heading, a message and one button, and runs it modally.
 * Mostra creates the dialog, writes the message and blocks in exec until the button or Esc ends
 * it, while a timer started in the constructor swaps the heading's colour. No separate flag
 * records the blink: the colour held in the heading's palette is the state that a tick reads and
 * flips.
 */
#include "core/frmAviso2.h"

#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace zev {

using platform::posiciona;
using platform::px;

namespace {

QFont arial(double pontos, bool negrito)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

void pintaTexto(QLabel* rotulo, const QColor& cor)
{
    QPalette p = rotulo->palette();
    p.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(p);
}

QColor corTextoBotao()
{
    return QPalette().color(QPalette::ButtonText);
}

} // namespace

QPixmap IconeAtencao()
{
    QPixmap icone(32, 32);
    // A new QPixmap holds undefined pixels, so it is cleared before drawing; what stays
    // transparent lets the dialog's background through.
    icone.fill(Qt::transparent);
    QPainter p(&icone);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x00, 0x00));
    // Bar and dot both span x 12 to 20, centred in the 32 pixels; the bar ends at y 22 and the dot
    // starts at y 24, which leaves a gap of 2.
    p.drawRoundedRect(QRectF(12, 2, 8, 20), 3, 3);
    p.drawEllipse(QRectF(12, 24, 8, 7));
    return icone;
}

frmAviso2::frmAviso2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAviso2"));
    setWindowTitle(QString());
    setWindowIcon(QIcon());
    setFixedSize(px(4350), px(1920));

    m_lblAtencao = new QLabel(QStringLiteral("A T E N Ç Ã O"), this);
    m_lblAtencao->setObjectName(QStringLiteral("lblAtencao"));
    m_lblAtencao->setFont(arial(11.25, true));
    pintaTexto(m_lblAtencao, corTextoBotao());
    posiciona(m_lblAtencao, 1440, 120, 1440, 270);

    auto* picAtencao = new QLabel(this);
    picAtencao->setObjectName(QStringLiteral("picAtencao"));
    picAtencao->setPixmap(IconeAtencao());
    posiciona(picAtencao, 2940, 0, 480, 480);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    posiciona(frame1, 120, 480, 4125, 900);

    m_lblMensagem = new QLabel(QStringLiteral("label"), frame1);
    m_lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    m_lblMensagem->setFont(arial(8.25, false));
    m_lblMensagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblMensagem->setWordWrap(true);
    posiciona(m_lblMensagem, 120, 240, 3900, 570);

    m_cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setFont(arial(8.25, false));
    posiciona(m_cmdOk, 1740, 1470, 1005, 315);
    m_cmdOk->setDefault(true);
    m_cmdOk->setFocus();
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    m_tmrTempo = new QTimer(this);
    m_tmrTempo->setObjectName(QStringLiteral("tmrTempo"));
    m_tmrTempo->setInterval(700);
    connect(m_tmrTempo, &QTimer::timeout, this, &frmAviso2::tmrTempo_Timer);
    m_tmrTempo->start();
}

void frmAviso2::Mostra(const QString& mensagem, QWidget* parent)
{
    // On the stack: the dialog, its child widgets and its timer are destroyed when the function
    // returns, so no blinking outlives the notice.
    frmAviso2 aviso(parent);
    aviso.lblMensagem()->setText(mensagem);
    aviso.exec();
}

QColor frmAviso2::corAtencao() const
{
    return m_lblAtencao->palette().color(QPalette::WindowText);
}

void frmAviso2::tmrTempo_Timer()
{
    // The heading starts in the button-text colour: the first tick, after about 700 ms, turns it
    // red and the second, after about 1400 ms, turns it back.
    pintaTexto(m_lblAtencao, corAtencao() == corTextoBotao() ? QColor(255, 0, 0) : corTextoBotao());
}

} // namespace zev
