/*
 * Builds a small notice dialog from a table of named controls and opens the ZEVnet page from
 * either the OK button or the underlined address. The button goes through its clicked signal; the
 * address is a plain label, so its clicks arrive through eventFilter. Both paths end in close(),
 * which also destroys the dialog.
 */
#include "shell/frmInfoZevnet.h"

#include "controls/Icones.h"
#include "controls/LayoutTela.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

namespace zev {

namespace {
const QString kLegenda = QStringLiteral("Quelvarin - ZEV");
}

frmInfoZevnet::frmInfoZevnet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmInfoZevnet"));
    setWindowTitle(kLegenda);
    // close() schedules the deletion of the dialog, so it must be created with new and its pointer
    // must not be kept after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(platform::px(6900), platform::px(3000));

    // Label1, Label2 and Label4 read as one sentence with the address in the middle. The names are
    // the keys used by layout.controle below, so a renamed row needs the same change there.
    LayoutTela layout(this);
    // clang-format off
    layout.cria({
        {QStringLiteral("Image1"), TipoControle::Rotulo, {}, 240, 240, 480, 480},
        {QStringLiteral("Label3"), TipoControle::Rotulo, QStringLiteral("Atenção"), 900, 240, 5700, 360},
        {QStringLiteral("Label1"), TipoControle::Rotulo,
         QStringLiteral("O aplicativo ZEVnet ainda não foi instalado em seu computador. "
                        "Recomendados acessar a página do ZEVnet   "),
         900, 720, 5700, 600},
        {QStringLiteral("Label2"), TipoControle::Rotulo, QStringLiteral("( %1 )").arg(EnderecoPaginaZevnet()),
         900, 1380, 5700, 300},
        {QStringLiteral("Label4"), TipoControle::Rotulo,
         QStringLiteral("para fazer a instalação. Clique em OK para prosseguir."), 900, 1740, 5700, 300},
        {QStringLiteral("cmdOK"), TipoControle::Botao, QStringLiteral("OK"), 2700, 2340, 1500, 420},
    });
    // clang-format on
    layout.controle<QLabel>(QStringLiteral("Image1"))
        ->setPixmap(IconePadrao(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    const QString destaque = QStringLiteral("color: palette(highlight);");
    auto* atencao = layout.controle<QLabel>(QStringLiteral("Label3"));
    QFont titulo = atencao->font();
    titulo.setPointSize(12);
    titulo.setBold(true);
    atencao->setFont(titulo);
    atencao->setStyleSheet(destaque);

    layout.controle<QLabel>(QStringLiteral("Label1"))->setWordWrap(true);

    m_link = layout.controle<QLabel>(QStringLiteral("Label2"));
    QFont sublinhado = m_link->font();
    sublinhado.setUnderline(true);
    m_link->setFont(sublinhado);
    m_link->setStyleSheet(destaque);
    m_link->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; without this filter a click on the address does nothing.
    m_link->installEventFilter(this);

    auto* ok = layout.controle<QPushButton>(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmInfoZevnet::cmdOk_Click);
}

void frmInfoZevnet::cmdOk_Click()
{
    setCursor(Qt::WaitCursor);
    // The guard restores the cursor on return, after close() has run. The object still exists
    // then, because Qt defers the deletion to the event loop.
    const auto cursor = qScopeGuard([this] { unsetCursor(); });
    if (!AbreEndereco(EnderecoPaginaZevnet()))
        platform::MsgBox(QStringLiteral("Verifique se há conexão com a Internet"),
                         platform::vbInformation + platform::vbCritical, kLegenda);
    close();
}

void frmInfoZevnet::Label2_Click()
{
    AbreEndereco(EnderecoPaginaZevnet());
    close();
}

bool frmInfoZevnet::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event type is tested before the cast, since only mouse events may be read as
    // QMouseEvent. Other buttons and events go on to QDialog.
    if (objeto == m_link && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Label2_Click();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zev
