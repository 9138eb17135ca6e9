#include "shell/frmInfoZevnet.h"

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

using platform::posiciona;

namespace {
const QString kLegenda = QStringLiteral("Quelvarin - ZEV");
}

frmInfoZevnet::frmInfoZevnet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmInfoZevnet"));
    setWindowTitle(kLegenda);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(platform::px(6900), platform::px(3000));

    const QString destaque = QStringLiteral("color: palette(highlight);");
    auto* icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("Image1"));
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    posiciona(icone, 240, 240, 480, 480);

    auto* atencao = new QLabel(QStringLiteral("Atenção"), this);
    atencao->setObjectName(QStringLiteral("Label3"));
    QFont titulo = atencao->font();
    titulo.setPointSize(12);
    titulo.setBold(true);
    atencao->setFont(titulo);
    atencao->setStyleSheet(destaque);
    posiciona(atencao, 900, 240, 5700, 360);

    auto* texto = new QLabel(QStringLiteral("O aplicativo ZEVnet ainda não foi instalado em seu computador. "
                                            "Recomendados acessar a página do ZEVnet   "),
                             this);
    texto->setObjectName(QStringLiteral("Label1"));
    texto->setWordWrap(true);
    posiciona(texto, 900, 720, 5700, 600);

    m_link = new QLabel(QStringLiteral("( %1 )").arg(EnderecoPaginaZevnet()), this);
    m_link->setObjectName(QStringLiteral("Label2"));
    QFont sublinhado = m_link->font();
    sublinhado.setUnderline(true);
    m_link->setFont(sublinhado);
    m_link->setStyleSheet(destaque);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->installEventFilter(this);
    posiciona(m_link, 900, 1380, 5700, 300);

    auto* fim = new QLabel(QStringLiteral("para fazer a instalação. Clique em OK para prosseguir."), this);
    fim->setObjectName(QStringLiteral("Label4"));
    posiciona(fim, 900, 1740, 5700, 300);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    posiciona(ok, 2700, 2340, 1500, 420);
    connect(ok, &QPushButton::clicked, this, &frmInfoZevnet::cmdOk_Click);
}

void frmInfoZevnet::cmdOk_Click()
{
    setCursor(Qt::WaitCursor);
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
    if (objeto == m_link && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Label2_Click();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zev
