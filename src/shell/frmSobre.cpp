/*
 * Lays out the About box from a table of named controls, then looks each one up again by name to
 * set its picture, font or behaviour. The two years come from the global state g, read once in the
 * constructor, so a box already open does not follow later changes. OK accepts the dialog, while a
 * left click on the web address reaches lblEmail_Click through the event filter.
 */
#include "shell/frmSobre.h"

#include "controls/Icones.h"
#include "controls/LayoutTela.h"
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

frmSobre::frmSobre(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Sobre ZEV - Quelvarin"));
    setFixedSize(platform::px(6420), platform::px(4440));

    // Each year falls back on its own when the global state holds none: with both empty the text
    // says declaration 2009 and base 2008, with only the base missing it pairs the real
    // declaration year with 2008.
    const QString declaracao = g.gstrAnoDeclaracao.isEmpty() ? QStringLiteral("2009") : g.gstrAnoDeclaracao;
    const QString base = g.gstrAnoBaseConfiguracao.isEmpty() ? QStringLiteral("2008") : g.gstrAnoBaseConfiguracao;
    // The address box has no ready control type here, so its row is of type Outro and brings a
    // function that creates the QPlainTextEdit under the given parent. The later lookup must ask
    // for that same class.
    LayoutTela layout(this);
    // clang-format off
    layout.cria({
        {QStringLiteral("Label2"), TipoControle::Rotulo, QStringLiteral("Quelvarin"), 240, 180, 5900, 420},
        {QStringLiteral("Label3"), TipoControle::Rotulo,
         QStringLiteral("Aplicativo para o preenchimento do Quelvarin - ZEV, ano de declaração %1, ano-base %2.")
             .arg(declaracao, base),
         240, 720, 5900, 600},
        {QStringLiteral("txtLocalizacao"), TipoControle::Outro, {}, 240, 1440, 5900, 1320, 0, {},
         [](QWidget* pai) { return new QPlainTextEdit(EnderecoPostalVELM(), pai); }},
        {QStringLiteral("lblEmail"), TipoControle::Rotulo, EnderecoSiteVELM(), 240, 2880, 5900, 300},
        {QStringLiteral("cmdOK"), TipoControle::Botao, QStringLiteral("&OK"), 4680, 3480, 1500, 420},
        {QStringLiteral("CmdInfoSystem"), TipoControle::Botao, QStringLiteral("Inform. &Sistema"),
         3000, 3480, 1500, 420},
        // The box's four pictures: the application, the agency, its address and its web site.
        {QStringLiteral("Image1"), TipoControle::Rotulo, {}, 240, 3420, 480, 480},
        {QStringLiteral("Image2"), TipoControle::Rotulo, {}, 840, 3420, 480, 480},
        {QStringLiteral("Image3"), TipoControle::Rotulo, {}, 1440, 3420, 480, 480},
        {QStringLiteral("Image5"), TipoControle::Rotulo, {}, 2040, 3420, 480, 480},
    });
    // Each name must match a label row above. A label side of 480 twips is 32 pixels at 96 dpi,
    // the size asked of the icons.
    const struct {
        const char* nome;
        QStyle::StandardPixmap icone;
    } figuras[] = {
        {"Image1", QStyle::SP_ComputerIcon},
        {"Image2", QStyle::SP_DirHomeIcon},
        {"Image3", QStyle::SP_FileDialogInfoView},
        {"Image5", QStyle::SP_DriveNetIcon},
    };
    // clang-format on
    for (const auto& f : figuras)
        layout.controle<QLabel>(QString::fromLatin1(f.nome))->setPixmap(IconePadrao(f.icone).pixmap(32, 32));

    auto* nome = layout.controle<QLabel>(QStringLiteral("Label2"));
    QFont grande = nome->font();
    grande.setPointSize(14);
    grande.setBold(true);
    nome->setFont(grande);
    nome->setStyleSheet(QStringLiteral("color: #2982D1;"));

    auto* descricao = layout.controle<QLabel>(QStringLiteral("Label3"));
    descricao->setWordWrap(true);
    // This bold copy of the description's font is used again for the address box, so the two texts
    // look alike.
    QFont negrito = descricao->font();
    negrito.setBold(true);
    descricao->setFont(negrito);

    auto* localizacao = layout.controle<QPlainTextEdit>(QStringLiteral("txtLocalizacao"));
    // Read-only still lets the user select and copy the address.
    localizacao->setReadOnly(true);
    localizacao->setFont(negrito);

    m_email = layout.controle<QLabel>(QStringLiteral("lblEmail"));
    m_email->setStyleSheet(QStringLiteral("color: #0000FF;"));
    m_email->setCursor(Qt::PointingHandCursor);
    m_email->installEventFilter(this);

    auto* ok = layout.controle<QPushButton>(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSobre::lblEmail_Click()
{
    // The label's text is itself the address that is opened, so changing what it shows changes
    // where it leads.
    AbreLink(this, m_email->text());
}

bool frmSobre::eventFilter(QObject* objeto, QEvent* evento)
{
    // Acts on the release of the left button over the address only; returning true keeps the label
    // from handling that release too.
    if (objeto == m_email && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        lblEmail_Click();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zev
