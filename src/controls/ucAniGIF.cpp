/*
 * Holds the control's setters, loaders, stored properties and event handlers, and leaves decoding
 * to ProcessGIF and drawing to DrawFrame. The loaders fill m_gifBytes, call ProcessGIF and may
 * then refit the widget through aoRedimensionar. m_currentFrame is 0 without a picture and counts
 * from 1 otherwise, so many methods test it first. Work on the size, the mirroring or the colour
 * tables reads m_animState, pauses with setAction(2) and afterwards resumes a playing picture. One
 * timer serves both the animation and the deferred decoding, told apart by m_tique.
 */
#include "controls/ucAniGIF.h"

#include "controls/PropriedadesControle.h"
#include "platform/Twips.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace zev {

namespace {

int botaoVB(Qt::MouseButtons botoes)
{
    // The bits add up: left and right held together give 1 + 2 = 3.
    return (botoes & Qt::LeftButton ? 1 : 0) | (botoes & Qt::RightButton ? 2 : 0) | (botoes & Qt::MiddleButton ? 4 : 0);
}

int shiftVB(Qt::KeyboardModifiers teclas)
{
    // Ctrl with Alt gives 2 + 4 = 6.
    return (teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) |
           (teclas & Qt::AltModifier ? 4 : 0);
}

float emTwips(int pixels)
{
    return float(platform::twips(pixels));
}

// The host's pointer numbers that a cursor of this platform stands for; 99 is the custom mouse icon.
std::optional<Qt::CursorShape> cursorDoPonteiro(int ponteiro)
{
    // 0 and 99 are dealt with by setMousePointer before it asks here; a number with no case, such
    // as 4, gives nullopt and is refused there.
    switch (ponteiro) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return std::nullopt;
    }
}

// Writes a stored property only when it differs from its default.
template <typename T> void escreve(QVariantHash& bolsa, const QString& chave, const T& valor, const T& padrao)
{
    if (valor != padrao)
        bolsa.insert(chave, QVariant::fromValue(valor));
}

QVariant le(const QVariantHash& bolsa, const QString& chave, const QVariant& padrao)
{
    return PropriedadeGuardada(bolsa, chave).value_or(padrao);
}

} // namespace

ucAniGIF::ucAniGIF(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would stay
    // silent as the pointer passes over.
    setMouseTracking(true);
    // The timer fires once per start, so whichever tick runs must have it armed again for the next
    // wait. With m_tique at Nenhum a timeout does nothing.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_tique == Tique::Animacao)
            AnimationTick();
        else if (m_tique == Tique::Decodificacao)
            DeferredDecodeTick();
    });
    connect(&m_leitura, &LeituraRemota::concluida, this, &ucAniGIF::leituraRemotaConcluida);
    connect(&m_leitura, &LeituraRemota::falhou, this, &ucAniGIF::leituraRemotaFalhou);
}

ucAniGIF::~ucAniGIF()
{
    ClearGIF();
    FreeTimerCallback();
}

QByteArray ucAniGIF::AnimatedGIF() const
{
    return m_currentFrame == 0 ? QByteArray() : FrameToPicture(m_currentFrame);
}

void ucAniGIF::setAnimatedGIF(const QByteArray& gif)
{
    // In the running program the assignment is ignored without a signal; the Load methods serve
    // there.
    if (!m_modoProjeto)
        return;
    m_gifBytes = gif;
    if (ProcessGIF() > 0) {
        ficaDoTamanhoDoQuadro();
        m_renderScaleX = m_renderScaleY = 1;
    }
    repaint();
    Q_EMIT PropertyChanged(QStringLiteral("AnimatedGIF"));
}

void ucAniGIF::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

int ucAniGIF::ActualWidth() const
{
    return platform::twips(m_canvasWidth);
}

int ucAniGIF::ActualHeight() const
{
    return platform::twips(m_canvasHeight);
}

void ucAniGIF::setStretch(int valor)
{
    if (valor < 0 || valor > 4 || valor == m_stretch)
        return;
    m_stretch = valor;
    // The state is read before the pause overwrites it. In the designer both setAction calls
    // return at once, and only the resize and the repaint take effect.
    const int estado = m_animState;
    setAction(2);
    aoRedimensionar();
    setAction(estado);
    if (estado != 1)
        repaint();
    Q_EMIT PropertyChanged(QStringLiteral("Stretch"));
}

void ucAniGIF::setMinFrameDelay(int valor)
{
    // 5 becomes 10 and 40000 becomes 32700; the comparison comes after the clamp, so a second 5
    // raises no signal. The name announced is Delay, the key the value is stored under.
    valor = std::clamp(valor, 10, 32700);
    if (valor == m_minFrameDelay)
        return;
    m_minFrameDelay = valor;
    Q_EMIT PropertyChanged(QStringLiteral("Delay"));
}

void ucAniGIF::setLoops(int valor)
{
    // -3 is taken as 3. INT_MIN has no positive counterpart in an int and std::abs of it is
    // undefined, hence the separate case.
    const int absoluto = valor == INT_MIN ? INT_MAX : std::abs(valor);
    if (absoluto == m_loops)
        return;
    m_loops = absoluto;
    Q_EMIT PropertyChanged(QStringLiteral("Loops"));
}

int ucAniGIF::LoopsRemaining() const
{
    if (m_currentFrame == 0)
        return 0;
    // A Loops of 0 means endless, reported as the largest int instead of the counter.
    return m_loops == 0 ? INT_MAX : m_loopsRemaining;
}

void ucAniGIF::setMirrored(int valor)
{
    if (valor < 0 || valor > 3)
        return;
    if (m_currentFrame == 0) {
        m_mirrored = valor;
        Q_EMIT PropertyChanged(QStringLiteral("Mirrored"));
        return;
    }
    if (valor == Mirrored())
        return;
    const int estado = m_animState;
    setAction(2);
    // MirrorFrames goes from the present mirroring to the new one, so m_mirrored may change only
    // after it. The designer mirrors the first frame alone and leaves the canvas; the running
    // program does all frames and the canvas.
    MirrorFrames(Mirrored(), valor, m_modoProjeto, !m_modoProjeto);
    m_mirrored = valor;
    if (estado == 1)
        setAction(1);
    else
        repaint();
    Q_EMIT PropertyChanged(QStringLiteral("Mirrored"));
}

void ucAniGIF::setAction(int valor)
{
    // In the designer, or without a picture, no action has any effect.
    if (m_modoProjeto || m_currentFrame == 0)
        return;
    switch (valor) {
    case 0:
        SetAnimationTimer(0);
        m_loopsRemaining = m_loops;
        m_currentFrame = 1;
        repaint();
        emiteFrameChanged(1, false);
        break;
    case 1:
        SetAnimationTimer(1);
        break;
    case 2:
        // A stopped picture is not turned into a paused one. hideEvent pauses through here and
        // showEvent starts whatever is paused, so without this test a stopped picture would start
        // playing when shown again.
        if (m_animState != 0) {
            SetAnimationTimer(0);
            m_animState = 2;
        }
        break;
    case 3:
        SetAnimationTimer(0);
        // Frames count from 1 and wrap round: with 5 frames, frame 4 gives 4 % 5 + 1 = 5 and frame
        // 5 gives 5 % 5 + 1 = 1. The picture is left paused on the new frame.
        m_currentFrame = m_currentFrame % int(m_frames.size()) + 1;
        m_animState = 2;
        repaint();
        emiteFrameChanged(m_currentFrame, false);
        break;
    case 4:
        // Going through the stop first refills the loop counter and tells the host of frame 1
        // before play begins.
        setAction(0);
        SetAnimationTimer(1);
        break;
    default:
        break;
    }
}

void ucAniGIF::setDelayAnimation(int valor)
{
    if (valor < 0 || valor > 3 || valor == m_delayAnimation)
        return;
    m_delayAnimation = valor;
    Q_EMIT PropertyChanged(QStringLiteral("DelayAnimation"));
}

void ucAniGIF::setMouseIcon(const QPixmap& icone)
{
    m_mouseIcon = icone;
    // A null icon takes the pointer back to 0. A new icon shows at once only under pointer 99;
    // otherwise it is kept until 99 is chosen.
    if (icone.isNull())
        setMousePointer(0);
    else if (m_mousePointer == 99)
        setCursor(QCursor(icone));
    Q_EMIT PropertyChanged(QStringLiteral("MouseIcon"));
}

void ucAniGIF::setMousePointer(int valor)
{
    if (valor == 0) {
        unsetCursor();
    } else if (valor == 99) {
        // 99 is accepted even without an icon: the cursor stays as it is until setMouseIcon brings
        // one.
        if (!m_mouseIcon.isNull())
            setCursor(QCursor(m_mouseIcon));
    } else if (const auto forma = cursorDoPonteiro(valor)) {
        setCursor(*forma);
    } else {
        // An unknown number leaves both the cursor and the stored pointer as they were.
        return;
    }
    m_mousePointer = valor;
}

void ucAniGIF::setOffsetX(int valor)
{
    m_offsetX = valor;
    // A playing picture needs no repaint here: the offset is taken up at its next drawing.
    if (m_modoProjeto || m_animState != 1)
        repaint();
}

void ucAniGIF::setOffsetY(int valor)
{
    m_offsetY = valor;
    if (m_modoProjeto || m_animState != 1)
        repaint();
}

void ucAniGIF::setSolidBkgColor(quint32 cor)
{
    m_solidBkgColor = cor;
    if (m_modoProjeto && m_solidBkgColorUsed)
        repaint();
}

void ucAniGIF::setSolidBkgColorUsed(bool usado)
{
    m_solidBkgColorUsed = usado;
    if (m_modoProjeto)
        repaint();
}

bool ucAniGIF::LoadAnimatedGIF_File(const QString& FileName)
{
    // The old bytes go first, so a file that is absent or empty reaches ProcessGIF as no data and
    // gives false, not the earlier picture.
    m_gifBytes.clear();
    QFile arquivo(FileName);
    if (arquivo.open(QIODevice::ReadOnly | QIODevice::ExistingOnly)) {
        const qint64 tamanho = arquivo.size();
        if (tamanho > 0) {
            m_gifBytes = arquivo.readAll();
            // A short read is dropped whole: 600 bytes out of 1000 are not decoded as a partial
            // picture.
            if (m_gifBytes.size() < tamanho)
                m_gifBytes.clear();
        }
    }
    if (ProcessGIF() == 0)
        return false;
    // Stretch 1, 3 and 4 have the widget fitted to the new picture; 0 and 2 skip this step.
    if (m_stretch == 1 || m_stretch >= 3)
        aoRedimensionar();
    return true;
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& Bytes)
{
    m_gifBytes = Bytes;
    if (ProcessGIF() == 0)
        return false;
    if (m_stretch == 1 || m_stretch >= 3)
        aoRedimensionar();
    return true;
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& RemotePath)
{
    if (RemotePath.isEmpty())
        return;
    // A read that cannot start is reported at once; later failures come through
    // leituraRemotaFalhou. An empty path does nothing and raises no signal.
    if (!m_leitura.inicia(RemotePath))
        Q_EMIT RemoteLoadFailure();
}

// The picture on show, and the bytes kept with the stored properties, stay until the data read has passed
// the checks and the host has not cancelled: a refused read never leaves a shown picture that saving loses.
void ucAniGIF::leituraRemotaConcluida(const QByteArray& dados)
{
    // The length is tested before anything is indexed, as the size is read from bytes 6 to 9.
    if (dados.size() < 15) {
        Q_EMIT RemoteLoadFailure();
        return;
    }
    const QByteArray assinatura = dados.left(6).toLower();
    if (assinatura != "gif89a" && assinatura != "gif87a") {
        Q_EMIT RemoteLoadFailure();
        return;
    }
    // Words are stored low byte first: 0x40 0x01 gives 64 + 256 = 320. The cast to quint8 keeps a
    // byte such as 0x90 at 144 where a signed char would give -112.
    const auto palavra = [&dados](int i) { return int(quint8(dados[i])) | int(quint8(dados[i + 1])) << 8; };
    bool cancela = false;
    Q_EMIT RemoteLoadComplete(emTwips(palavra(6)), emTwips(palavra(8)), cancela);
    if (cancela)
        return;
    m_gifBytes = dados;
    if (ProcessGIF() > 0 && (m_stretch == 1 || m_stretch >= 3))
        aoRedimensionar();
}

void ucAniGIF::leituraRemotaFalhou()
{
    Q_EMIT RemoteLoadFailure();
}

int ucAniGIF::tabelaDoQuadro(int FrameIndex) const
{
    int tabela = 0;
    if (FrameIndex > 0) {
        // Table 0 is the global one, so a frame whose TableIndex is 0 has no table of its own and
        // gives -1. A frame with TableIndex 2 gives 2, provided that table exists and is not
        // empty.
        if (FrameIndex > m_frames.size() || m_frames[FrameIndex - 1].TableIndex == 0)
            return -1;
        tabela = m_frames[FrameIndex - 1].TableIndex;
    }
    return tabela < m_colorTables.size() && !m_colorTables[tabela].isEmpty() ? tabela : -1;
}

bool ucAniGIF::GetPalette(int FrameIndex, QVector<qint32>& paletteEntries)
{
    if (m_currentFrame == 0 || FrameIndex < 0)
        return false;
    const bool tocando = m_animState == 1;
    if (tocando)
        setAction(2);
    const int tabela = tabelaDoQuadro(FrameIndex);
    // Without a table the caller's vector is left untouched and the result is false.
    if (tabela >= 0) {
        const QVector<quint32>& cores = m_colorTables[tabela];
        paletteEntries.resize(cores.size());
        std::transform(cores.cbegin(), cores.cend(), paletteEntries.begin(), [](quint32 c) { return qint32(c); });
    }
    if (tocando)
        setAction(1);
    return tabela >= 0;
}

bool ucAniGIF::SetPalette(int FrameIndex, const QVector<qint32>& paletteEntries)
{
    if (m_currentFrame == 0 || paletteEntries.isEmpty() || FrameIndex < 0)
        return false;
    const bool tocando = m_animState == 1;
    if (tocando)
        setAction(2);
    bool copiou = false;
    // The list must cover the whole table; surplus entries are ignored. For a table of 16 colours,
    // 256 entries change it with the first 16, while 8 entries change nothing and give false.
    if (const int tabela = tabelaDoQuadro(FrameIndex);
        tabela >= 0 && paletteEntries.size() >= m_colorTables[tabela].size()) {
        QVector<quint32>& destino = m_colorTables[tabela];
        for (qsizetype k = 0; k < destino.size(); ++k)
            destino[k] = quint32(paletteEntries[k]);
        copiou = true;
    }
    if (tocando)
        setAction(1);
    else
        repaint();
    return copiou;
}

bool ucAniGIF::CacheColorTables()
{
    // The first copy is kept until it is released: a second call gives false and does not
    // overwrite it with colours changed since.
    if (m_tabelasGuardadas)
        return false;
    m_tabelasGuardadas = m_colorTables;
    return true;
}

bool ucAniGIF::RestoreColorTables(bool bReleaseCache)
{
    if (!m_tabelasGuardadas)
        return false;
    // Nothing is repainted here; the restored colours show at the next drawing.
    m_colorTables = *m_tabelasGuardadas;
    if (bReleaseCache)
        m_tabelasGuardadas.reset();
    return true;
}

void ucAniGIF::LePropriedades(const QVariantHash& propriedades)
{
    // The fields are set directly, not through the public setters, so reading does not report
    // Stretch, Delay and the like to the host as changes.
    m_gifBytes = le(propriedades, QStringLiteral("GIF"), m_gifBytes).toByteArray();
    m_minFrameDelay = le(propriedades, QStringLiteral("Delay"), m_minFrameDelay).toInt();
    m_stretch = le(propriedades, QStringLiteral("Stretch"), 1).toInt();
    m_delayAnimation = le(propriedades, QStringLiteral("DelayLoad"), 1).toInt();
    if (m_delayAnimation == -1)
        m_delayAnimation = 1;
    m_mirrored = le(propriedades, QStringLiteral("Mirror"), 0).toInt();
    QWidget::setEnabled(le(propriedades, QStringLiteral("Enabled"), true).toBool());
    // The icon is read before the pointer, because setMousePointer(99) needs it to build the
    // cursor.
    m_mouseIcon = le(propriedades, QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>();
    setMousePointer(le(propriedades, QStringLiteral("MousePointer"), 0).toInt());
    m_solidBkgColor = le(propriedades, QStringLiteral("BkgFill"), 0).toUInt();
    m_solidBkgColorUsed = le(propriedades, QStringLiteral("BkgUsed"), false).toBool();
    m_steppedDelay = le(propriedades, QStringLiteral("StepDelay"), 0).toInt();
    m_offsetX = le(propriedades, QStringLiteral("OffsetX"), 0).toInt();
    m_offsetY = le(propriedades, QStringLiteral("OffsetY"), 0).toInt();
    // Loops is read only after ProcessGIF, when m_loops holds the picture's own count to fall back
    // on. Without a picture the stored Loops is not read.
    if (ProcessGIF() > 0) {
        m_loops = le(propriedades, QStringLiteral("Loops"), m_loops).toInt();
        m_loopsRemaining = m_loops;
    }
}

// Loops is written whenever it differs from the picture's own loop count, which is what reading it back
// falls to when the key is missing: an endless setting on a picture that loops by itself survives.
QVariantHash ucAniGIF::GravaPropriedades() const
{
    QVariantHash p;
    p.insert(QStringLiteral("GIF"), m_gifBytes);
    // The defaults here must agree with what LePropriedades assumes for a missing key: a Stretch
    // of 1 is left out and reads back as 1.
    escreve(p, QStringLiteral("Delay"), m_minFrameDelay, 50);
    escreve(p, QStringLiteral("Stretch"), m_stretch, 1);
    escreve(p, QStringLiteral("Loops"), m_loops, m_loopsDoQuadro);
    escreve(p, QStringLiteral("DelayLoad"), m_delayAnimation, 1);
    escreve(p, QStringLiteral("Mirror"), Mirrored(), 0);
    if (!m_mouseIcon.isNull())
        p.insert(QStringLiteral("MouseIcon"), m_mouseIcon);
    escreve(p, QStringLiteral("MousePointer"), m_mousePointer, 0);
    escreve(p, QStringLiteral("Enabled"), Enabled(), true);
    escreve(p, QStringLiteral("OffsetX"), m_offsetX, 0);
    escreve(p, QStringLiteral("OffsetY"), m_offsetY, 0);
    // escreve takes its type from both value and default, so the 0 must be a quint32 as the colour
    // is; a plain 0 would not compile.
    escreve(p, QStringLiteral("BkgFill"), m_solidBkgColor, quint32(0));
    escreve(p, QStringLiteral("BkgUsed"), m_solidBkgColorUsed, false);
    escreve(p, QStringLiteral("StepDelay"), m_steppedDelay, 0);
    return p;
}

void ucAniGIF::emiteFrameChanged(int quadro, bool viaTimer)
{
    // The signal wants a bool it can refer to, and the parameter serves as one; what a handler
    // writes into it is lost on return.
    Q_EMIT FrameChanged(quadro, viaTimer);
}

void ucAniGIF::aoRedimensionar()
{
    if (m_currentFrame == 0 || m_redimensionando)
        return;
    int w = width();
    int h = height();
    ComputeScale(w, h);
    // resize() can call resizeEvent before it returns, and that comes back here; the flag stops
    // the second pass from scaling the size just computed.
    m_redimensionando = true;
    resize(w, h);
    m_redimensionando = false;
}

void ucAniGIF::ficaDoTamanhoDoQuadro()
{
    const int stretch = m_stretch;
    // Stretch 4 is lent to the field for one call, without setStretch, so the host gets no
    // PropertyChanged and its own setting is back afterwards.
    m_stretch = 4;
    aoRedimensionar();
    m_stretch = stretch;
}

void ucAniGIF::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    DrawFrame(m_currentFrame, dc);
    if (m_modoProjeto) {
        dc.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel pen draws one pixel past the rectangle's width and height, so both are cut
        // by 1: at a width of 100 the right line falls on column 99, the last one visible.
        dc.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ucAniGIF::resizeEvent(QResizeEvent*)
{
    aoRedimensionar();
}

void ucAniGIF::showEvent(QShowEvent*)
{
    // Takes up again what hideEvent paused; a stopped picture stays still.
    if (m_animState == 2)
        SetAnimationTimer(1);
}

void ucAniGIF::hideEvent(QHideEvent*)
{
    setAction(2);
}

void ucAniGIF::mousePressEvent(QMouseEvent* evento)
{
    m_botaoPressionado = true;
    const QPoint p = evento->position().toPoint();
    Q_EMIT MouseDown(botaoVB(evento->button()), shiftVB(evento->modifiers()), emTwips(p.x()), emTwips(p.y()));
}

void ucAniGIF::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPoint p = evento->position().toPoint();
    Q_EMIT MouseUp(botaoVB(evento->button()), shiftVB(evento->modifiers()), emTwips(p.x()), emTwips(p.y()));
    // A click needs a press that began here and a release inside the control: dragging out and
    // letting go gives MouseUp alone. The flag is cleared before Click is raised, so a handler
    // finds the press already finished.
    if (std::exchange(m_botaoPressionado, false) && rect().contains(p))
        Q_EMIT Click();
}

void ucAniGIF::mouseMoveEvent(QMouseEvent* evento)
{
    const QPoint p = evento->position().toPoint();
    // A move reports all the buttons held, where a press or a release reports just the one that
    // changed.
    Q_EMIT MouseMove(botaoVB(evento->buttons()), shiftVB(evento->modifiers()), emTwips(p.x()), emTwips(p.y()));
}

} // namespace zev

// Compiled here rather than with the library's other meta-objects, so that a program that shows no animated
// picture links neither this control nor the network module it reads through.
#include "moc_ucAniGIF.cpp"
