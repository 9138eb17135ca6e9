/*
 * Shows a modal dialog whose answer travels through a bool reference the caller supplies, not
 * through the dialog's result. The constructor lays out the controls by name and wires the two
 * buttons; each click handler writes the flag, then closes the dialog. The accessors look the
 * controls up by those same names, so a name changed in the layout must change there too.
 */
#include "reportfiles/FormMensagem.h"

#include "controls/Icones.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zev {

using namespace platform;

// Keeps the reference itself, so the caller's bool must outlive the dialog.
FormMensagem::FormMensagem(bool& ZevEnviado, QWidget* parent)
    : QDialog(parent), m_zevEnviado(ZevEnviado), m_layout(this)
{
    setObjectName(QStringLiteral("FormMensagem"));
    setWindowTitle(QStringLiteral("ZEVnet"));
    setModal(true);
    setFixedSize(px(7200), px(2400));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Image1"), TipoControle::Rotulo, {}, 240, 240, 720, 720},
        {QStringLiteral("LbMsg"), TipoControle::Rotulo, {}, 1200, 240, 5760, 1200},
        {QStringLiteral("CmdEnviar"), TipoControle::Botao, QStringLiteral("&Enviar agora >>"), 3480, 1740, 1935, 435},
        {QStringLiteral("cmdFechar"), TipoControle::Botao, QStringLiteral("&Fechar"), 5520, 1740, 1455, 435},
    });
    // clang-format on
    m_layout.controle<QLabel>(QStringLiteral("Image1"))
        ->setPixmap(IconePadrao(QStyle::SP_MessageBoxInformation).pixmap(px(720)));
    LbMsg()->setWordWrap(true);
    // Each \r becomes \n, so the three sentences start on separate lines.
    LbMsg()->setText(QStringLiteral("O ZEV está pronto para ser enviado pela internet.\rCertifique-se de que seu "
                                    "computador está conectado a internet para iniciar o envio.\rSe não desejar enviar "
                                    "agora, o ZEV poderá ser enviado posteriormente.")
                         .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    connect(CmdEnviar(), &QPushButton::clicked, this, &FormMensagem::CmdEnviar_Click);
    connect(cmdFechar(), &QPushButton::clicked, this, &FormMensagem::cmdFechar_Click);
}

QLabel* FormMensagem::LbMsg() const
{
    return m_layout.controle<QLabel>(QStringLiteral("LbMsg"));
}

QPushButton* FormMensagem::CmdEnviar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("CmdEnviar"));
}

QPushButton* FormMensagem::cmdFechar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdFechar"));
}

void FormMensagem::CmdEnviar_Click()
{
    m_zevEnviado = true;
    accept();
}

void FormMensagem::cmdFechar_Click()
{
    m_zevEnviado = false;
    // Declining also ends in accept(), so exec() returns Accepted for both buttons and the flag
    // alone tells them apart.
    accept();
}

} // namespace zev
