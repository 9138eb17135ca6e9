#include "core/frmApresentacao1.h"

#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "platform/Volumes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QTimer>

namespace zev {

using platform::posiciona;
using platform::px;

namespace {

QLabel* rotulo(QWidget* parent, const char* nome, const QString& texto, const QString& cor, bool negrito)
{
    auto* label = new QLabel(texto, parent);
    label->setObjectName(QString::fromLatin1(nome));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(8.25);
    fonte.setBold(negrito);
    label->setFont(fonte);
    label->setStyleSheet(QStringLiteral("color: %1").arg(cor));
    return label;
}

} // namespace

frmApresentacao1::frmApresentacao1(const QString& pastaPrograma, std::function<QWidget*()> abrePrincipal,
                                   std::function<void(QWidget*)> mostraDica, QWidget* parent)
    : QDialog(parent), m_pastaPrograma(pastaPrograma), m_abrePrincipal(std::move(abrePrincipal)),
      m_mostraDica(std::move(mostraDica))
{
    setObjectName(QStringLiteral("frmApresentacao1"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrApresentacao"));
    connect(m_timer, &QTimer::timeout, this, &frmApresentacao1::tmrApresentacao_Timer);
    // With the developer's switch the splash is never shown: nothing of it is built, and the first tick hands over
    // at once.
    if (semEspera()) {
        m_timer->setInterval(0);
        m_timer->start();
        return;
    }
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(fundo);
    setFixedSize(px(9075), px(7260));

    m_animation = new QLabel(this);
    m_animation->setObjectName(QStringLiteral("Animation"));
    m_animation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posiciona(m_animation, 0, 0, 9135, 6495);

    auto* msg =
        rotulo(this, "lblMsg", QStringLiteral("Aguarde. Carregando o sistema..."), QStringLiteral("#0000FF"), false);
    posiciona(msg, 120, 6555, 5000, 240);
    auto* video = rotulo(this, "lblVideo", QStringLiteral("Melhor visualizado em 1024 X 768 pixels."),
                         QStringLiteral("#FF0000"), false);
    posiciona(video, 120, 6840, 5000, 240);
    auto* copy = rotulo(this, "lblCopy", QStringLiteral("© VELM - Todos os direitos reservados"),
                        QStringLiteral("#800080"), true);
    copy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    posiciona(copy, 4200, 6960, 4755, 240);

    carregaFigura();

    m_timer->setInterval(1000);
    m_timer->start();

    // Centred on the screen; on a screen smaller than the picture its top left corner stays in sight.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        const QPoint centro = area.center() - rect().center();
        move(qMax(centro.x(), area.left()), qMax(centro.y(), area.top()));
    }
}

frmApresentacao1::~frmApresentacao1() = default;

bool frmApresentacao1::VerificaResolucao(int larguraTelaTwips)
{
    return larguraTelaTwips != 7200;
}

bool frmApresentacao1::Mostra(const QString& pastaPrograma, std::function<QWidget*()> abrePrincipal,
                              int larguraTelaTwips, std::function<void(QWidget*)> mostraDica)
{
    if (!VerificaResolucao(larguraTelaTwips)) {
        platform::MsgBox(QStringLiteral("Resolução de vídeo inapropriada. Mude sua configuração de vídeo."),
                         platform::vbExclamation + platform::vbOKOnly, QStringLiteral(""));
        return false;
    }
    // With the developer's switch nothing of the splash is built: the main window opens at once, before the event loop
    // first turns, so what the loop has queued since the application started (the window system's news, the desktop
    // bus the platform asks for) waits until the window is on screen.
    if (semEspera()) {
        QWidget* principal = abrePrincipal ? abrePrincipal() : nullptr;
        if (principal && mostraDica)
            mostraDica(principal);
        return principal != nullptr;
    }
    auto* splash = new frmApresentacao1(pastaPrograma, std::move(abrePrincipal), std::move(mostraDica));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return true;
}

QString frmApresentacao1::arquivoSemEspera()
{
    return QStringLiteral("zev-sem-apresentacao");
}

bool frmApresentacao1::semEspera()
{
    // The program may be started from a folder of a share whose server went away: asked of its volume within the time
    // limit, and not there for a volume that does not answer.
    const platform::EstadoCaminho chave = platform::PerguntaCaminho(QDir::current().filePath(arquivoSemEspera()));
    return chave.respondeu && chave.erro == 0;
}

void frmApresentacao1::carregaFigura()
{
    m_caminhoFigura = QDir(m_pastaPrograma).filePath(QStringLiteral("introducao.gif"));
    // The picture only decorates the wait: without it the splash still hands over to the main window.
    m_movie = new QMovie(m_caminhoFigura, QByteArray(), this);
    if (!m_movie->isValid()) {
        qWarning() << "splash picture not available:" << m_caminhoFigura;
        return;
    }
    m_animation->setMovie(m_movie);
    m_movie->start();
}

void frmApresentacao1::tmrApresentacao_Timer()
{
    const int limite = semEspera() ? 0 : 8;
    if (m_contador >= limite)
        passaAoPrincipal();
    else
        ++m_contador;
}

void frmApresentacao1::reject() {}

void frmApresentacao1::closeEvent(QCloseEvent* evento)
{
    evento->ignore();
}

void frmApresentacao1::passaAoPrincipal()
{
    m_timer->stop();
    if (m_movie)
        m_movie->stop();
    hide();
    QApplication::processEvents();
    QWidget* principal = m_abrePrincipal ? m_abrePrincipal() : nullptr;
    m_contador = 0;
    if (principal && m_mostraDica)
        m_mostraDica(principal);
    deleteLater();
}

} // namespace zev
