// Playing and painting of the animated-picture control: the one-shot frame timer with the delay and loop
// rules, the frames drawn with their colour tables, composed on the canvas with the GIF disposal
// methods, stretched, shifted, over the solid background, and mirrored.
#include "controls/PropriedadesControle.h"
#include "controls/ucAniGIF.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev {

// Type 0 stops, type 1 plays and type 2 schedules the deferred decoding. The result is true only
// when this call started the timer.
bool ucAniGIF::SetAnimationTimer(int tipo)
{
    if (tipo == 0) {
        m_timer.stop();
        m_tique = Tique::Nenhum;
        // Stopped or paused while frames 2.. still wait: they are decoded now, so that a later play or
        // step never shows a frame that was not decoded.
        if (m_decodificacaoPendente) {
            m_decodificacaoPendente = false;
            DecodeFrames(false, false);
        }
        m_animState = 0;
        return false;
    }
    if (m_animState == 1)
        return false;
    m_animState = 0;
    if (m_currentFrame == 0 || m_modoProjeto || (tipo == 1 && m_frames.size() == 1))
        return false;
    // Play resumed after the loops ran out plays the loops again, instead of counting below zero for ever.
    if (tipo == 1 && m_loops != 0 && m_loopsRemaining <= 0)
        m_loopsRemaining = m_loops;
    m_tique = tipo == 1 ? Tique::Animacao : Tique::Decodificacao;
    m_timer.start(tipo == 2 ? 20 : atrasoDoQuadro());
    m_animState = 1;
    return true;
}

// Milliseconds to wait on the current frame, which must be at least 1 because it indexes m_frames.
// A frame delay of 50 with m_minFrameDelay 100 waits 100; a nonzero m_steppedDelay overrides both.
int ucAniGIF::atrasoDoQuadro() const
{
    if (m_steppedDelay != 0)
        return m_steppedDelay;
    return std::max(m_frames[m_currentFrame - 1].Delay, m_minFrameDelay);
}

void ucAniGIF::AnimationTick()
{
    m_timer.stop();
    const int anterior = m_currentFrame;
    bool volta = false;
    if (++m_currentFrame > m_frames.size()) {
        m_currentFrame = 1;
        volta = true;
    }
    // A pass ends at the wrap to frame 1. With m_loopsRemaining at 2, the first wrap leaves 1 and
    // goes on, the second leaves 0 and stops on frame 1. With m_loops 0 nothing is counted down.
    bool continua = true;
    if (m_frames.size() == 1) {
        m_loopsRemaining = 0;
        m_animState = 0;
        continua = false;
    } else if (volta && m_loops != 0 && --m_loopsRemaining <= 0) {
        m_animState = 0;
        continua = false;
    }
    repaint();
    emiteFrameChanged(anterior, true);
    if (!continua) {
        // Reset before the signal, so that a slot which starts playing again is not undone here.
        m_tique = Tique::Nenhum;
        Q_EMIT LoopsEnded();
    } else if (m_animState == 1 && m_tique == Tique::Animacao) {
        // The state is tested again because code run by the repaint or the notification may have
        // stopped the animation. The delay is that of the frame just shown.
        m_timer.start(atrasoDoQuadro());
    }
}

void ucAniGIF::DeferredDecodeTick()
{
    // Cleared first, or the stop below would decode the waiting frames itself and DecodeFrames
    // would then run over them a second time, when StripX is no longer a byte position.
    m_decodificacaoPendente = false;
    SetAnimationTimer(0);
    DecodeFrames(false);
}

// Unlike SetAnimationTimer(0), this decodes no waiting frames and leaves m_animState alone.
void ucAniGIF::FreeTimerCallback()
{
    m_timer.stop();
    m_tique = Tique::Nenhum;
}

void ucAniGIF::DrawFrame(int i, QPainter& dc)
{
    if (i == 0)
        return;
    const bool estica = m_renderScaleX != 1 || m_renderScaleY != 1;
    const Quadro& q = m_frames[i - 1];
    // Without a canvas the frame goes straight to dc. Position and size are rounded separately:
    // scale 0.5, offset 10 and Left 5 give 7.5, drawn at 8.
    if (m_canvas.isNull()) {
        const QRect rect(int(std::lround(m_renderScaleX * float(m_offsetX + q.Left))),
                         int(std::lround(m_renderScaleY * float(m_offsetY + q.Top))),
                         int(std::lround(m_renderScaleX * float(q.Width))),
                         int(std::lround(m_renderScaleY * float(q.Height))));
        BlitFrame(i, dc, estica, rect);
        return;
    }
    // The order matters: the area under the frame is saved before the frame covers it, and the
    // disposal runs only after the canvas was shown, leaving it ready for the next frame.
    AreaGuardada guardada;
    ComposeFrame(i, false, guardada);
    {
        // The block ends this painter before ComposeFrame may open another on the same image,
        // since an image takes one active painter at a time.
        QPainter canvas(&m_canvas);
        BlitFrame(i, canvas, false, QRect(q.Left, q.Top, q.Width, q.Height));
    }
    BlitFrame(-i, dc, estica, QRect(m_offsetX, m_offsetY, width(), height()));
    if (q.Disposal == 2 || q.Disposal == 3)
        ComposeFrame(i, true, guardada);
}

void ucAniGIF::BlitFrame(int i, QPainter& dc, bool estica, const QRect& rect)
{
    if (rect.width() < 1 || rect.height() < 1)
        return;
    dc.save();
    if (estica)
        dc.setRenderHint(QPainter::SmoothPixmapTransform);
    // Filled only when painting on the control itself; on m_canvas it would wipe what earlier
    // frames left there.
    if (m_solidBkgColorUsed && dc.device() == this)
        dc.fillRect(QRect(0, 0, int(std::lround(m_renderScaleX * float(m_canvasWidth))),
                          int(std::lround(m_renderScaleY * float(m_canvasHeight)))),
                    CorGuardada(m_solidBkgColor, palette()));
    // A negative index asks for the whole composed canvas; its magnitude is not used.
    if (i < 0) {
        if (estica)
            dc.drawImage(rect, m_canvas);
        else
            dc.drawImage(rect.topLeft(), m_canvas, QRect(QPoint(0, 0), rect.size()));
    } else {
        dc.drawImage(rect, imagemDoQuadro(i));
    }
    dc.restore();
}

// The frame's indices with its colour table; a transparent frame's transparent index lets through
// whatever lies beneath.
QImage ucAniGIF::imagemDoQuadro(int i) const
{
    const Quadro& q = m_frames[i - 1];
    QImage imagem = m_strip.copy(q.StripX, 0, q.Width, q.Height);
    // Indices beyond a short table, or with no table at all, come out opaque black: a table of 4
    // colours leaves 4 to 255 black.
    QVector<QRgb> cores(256, qRgb(0, 0, 0));
    if (q.TableIndex < m_colorTables.size()) {
        const QVector<quint32>& tabela = m_colorTables[q.TableIndex];
        for (qsizetype k = 0; k < std::min<qsizetype>(tabela.size(), 256); ++k)
            cores[k] = 0xFF000000u | tabela[k];
    }
    if (q.Transparent)
        cores[q.TransIndex] = qRgba(0, 0, 0, 0);
    imagem.setColorTable(cores);
    return imagem;
}

void ucAniGIF::ComposeFrame(int i, bool depois, AreaGuardada& guardada)
{
    const Quadro& q = m_frames[i - 1];
    const QRect area(q.Left, q.Top, q.Width, q.Height);
    if (!depois) {
        // Frame 1 starts a fresh canvas, so nothing of the previous loop stays behind.
        if (i == 1)
            m_canvas.fill(m_comMascara ? Qt::transparent : Qt::black);
        if (q.Disposal == 3)
            guardada = m_canvas.copy(area);
        return;
    }
    QPainter canvas(&m_canvas);
    // Source mode replaces pixels, alpha included. With the default mode, painting transparent
    // would change nothing.
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    if (q.Disposal == 2)
        canvas.fillRect(area, Qt::transparent);
    else if (q.Disposal == 3)
        canvas.drawImage(area.topLeft(), guardada);
}

void ucAniGIF::MirrorFrames(int de, int alvo, bool soPrimeiro, bool tambemCanvas)
{
    // Frame 1 is skipped once if the deferred load already mirrored it, or it would be flipped
    // back.
    const int inicio = std::exchange(m_primeiroEspelhado, false) ? 1 : 0;
    // Only the differing bits are flipped, 1 for horizontal and 2 for vertical: going from 1 to 3
    // gives 2, a vertical flip alone.
    const int diferenca = (de ^ alvo) & 3;
    if (diferenca == 0)
        return;
    const bool horizontal = diferenca & 1;
    const bool vertical = diferenca & 2;
    const int fim = soPrimeiro ? std::min<int>(1, int(m_frames.size())) : int(m_frames.size());
    for (int k = inicio; k < fim; ++k) {
        Quadro& q = m_frames[k];
        const QImage virada = m_strip.copy(q.StripX, 0, q.Width, q.Height).mirrored(horizontal, vertical);
        for (int y = 0; y < virada.height(); ++y)
            std::copy_n(virada.constScanLine(y), virada.width(), m_strip.scanLine(y) + q.StripX);
        // On a canvas 100 wide, a frame 20 wide at 10 moves to 70; a second flip brings it back to
        // 10.
        if (horizontal)
            q.Left = m_canvasWidth - (q.Left + q.Width);
        if (vertical)
            q.Top = m_canvasHeight - (q.Top + q.Height);
    }
    if (tambemCanvas && !m_canvas.isNull())
        m_canvas = m_canvas.mirrored(horizontal, vertical);
}

// On entry w and h are the space available, on return the size to draw. For 200 by 100 and a 50 by
// 50 canvas, mode 1 scales by 2 to 100 by 100, mode 3 stays at 50 by 50 because it never enlarges,
// and mode 2 scales by 4 and 2 to fill the space.
void ucAniGIF::ComputeScale(int& w, int& h)
{
    if (m_currentFrame == 0)
        return;
    const int cw = std::max(m_canvasWidth, 1);
    const int ch = std::max(m_canvasHeight, 1);
    const float rx = float(w) / float(cw);
    const float ry = float(h) / float(ch);
    float escala = std::min(rx, ry);
    switch (m_stretch) {
    case 0:
        m_renderScaleX = m_renderScaleY = 1;
        w = std::min(w, cw);
        h = std::min(h, ch);
        break;
    case 2:
        m_renderScaleX = rx;
        m_renderScaleY = ry;
        break;
    case 3:
    case 1:
        if (m_stretch == 3 && rx > 1 && ry > 1)
            escala = 1;
        m_renderScaleX = m_renderScaleY = escala;
        w = int(std::lround(escala * float(cw)));
        h = int(std::lround(escala * float(ch)));
        break;
    default:
        m_renderScaleX = m_renderScaleY = 1;
        w = cw;
        h = ch;
        break;
    }
}

} // namespace zev
