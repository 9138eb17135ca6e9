#include "shell/frmSobre.h"

#include "core/EstadoGlobal.h"
#include "platform/ProgramasExternos.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace zev {

using platform::posiciona;

frmSobre::frmSobre(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Sobre ZEV - Quelvarin"));
    setFixedSize(platform::px(6420), platform::px(4440));

    auto* nome = new QLabel(QStringLiteral("Quelvarin"), this);
    nome->setObjectName(QStringLiteral("Label2"));
    QFont grande = nome->font();
    grande.setPointSize(14);
    grande.setBold(true);
    nome->setFont(grande);
    nome->setStyleSheet(QStringLiteral("color: #2982D1;"));
    posiciona(nome, 240, 180, 5900, 420);

    const QString declaracao = g.gstrAnoDeclaracao.isEmpty() ? QStringLiteral("2009") : g.gstrAnoDeclaracao;
    const QString base = g.gstrAnoBaseConfiguracao.isEmpty() ? QStringLiteral("2008") : g.gstrAnoBaseConfiguracao;
    auto* descricao = new QLabel(QStringLiteral("Aplicativo para o preenchimento do Quelvarin - ZEV, ano de "
                                                "declaração %1, ano-base %2.")
                                     .arg(declaracao, base),
                                 this);
    descricao->setObjectName(QStringLiteral("Label3"));
    descricao->setWordWrap(true);
    QFont negrito = descricao->font();
    negrito.setBold(true);
    descricao->setFont(negrito);
    posiciona(descricao, 240, 720, 5900, 600);

    auto* localizacao = new QPlainTextEdit(EnderecoPostalVELM(), this);
    localizacao->setObjectName(QStringLiteral("txtLocalizacao"));
    localizacao->setReadOnly(true);
    localizacao->setFont(negrito);
    posiciona(localizacao, 240, 1440, 5900, 1320);

    m_email = new QLabel(EnderecoSiteVELM(), this);
    m_email->setObjectName(QStringLiteral("lblEmail"));
    m_email->setStyleSheet(QStringLiteral("color: #0000FF;"));
    m_email->setCursor(Qt::PointingHandCursor);
    m_email->installEventFilter(this);
    posiciona(m_email, 240, 2880, 5900, 300);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    posiciona(ok, 4680, 3480, 1500, 420);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* sistema = new QPushButton(QStringLiteral("Inform. &Sistema"), this);
    sistema->setObjectName(QStringLiteral("CmdInfoSystem"));
    posiciona(sistema, 3000, 3480, 1500, 420);

    // The box's four pictures: the application, the agency, its address and its web site.
    const struct {
        const char* nome;
        QStyle::StandardPixmap icone;
        int esquerda, topo;
    } figuras[] = {
        {"Image1", QStyle::SP_ComputerIcon, 240, 3420},
        {"Image2", QStyle::SP_DirHomeIcon, 840, 3420},
        {"Image3", QStyle::SP_FileDialogInfoView, 1440, 3420},
        {"Image5", QStyle::SP_DriveNetIcon, 2040, 3420},
    };
    for (const auto& f : figuras) {
        auto* figura = new QLabel(this);
        figura->setObjectName(QString::fromLatin1(f.nome));
        figura->setPixmap(style()->standardIcon(f.icone).pixmap(32, 32));
        posiciona(figura, f.esquerda, f.topo, 480, 480);
    }
}

void frmSobre::lblEmail_Click()
{
    AbreLink(this, m_email->text());
}

bool frmSobre::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_email && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        lblEmail_Click();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zev
