#pragma once
// A control that shows an animated GIF picture (GIF87a or GIF89a): loaded from a file, from a remote path
// read in the background, from a byte array or, at design time, from the picture stored with the host's
// properties; it plays the frames with their delays and loop count and offers stretching, mirroring,
// offsets, a solid background and access to the colour tables.
//
// Loading (ucAniGIFDecodificacao.cpp) walks the GIF blocks itself, since the colour tables, the frame
// rectangles, delays, disposal and the loop count are what the control works with, and lets Qt's GIF
// reader decode the compressed pixels: each frame is rebuilt as a one-frame GIF whose palette maps index
// i to the colour (0, 0, i), so the blue channel of the decoded frame is the frame's palette index. All
// frames' indices lie side by side in one 8-bit strip; colours are applied when a frame is drawn
// (ucAniGIFAnimacao.cpp), so a changed colour table shows at the next drawing.
//
// Sizes and positions that go to the host (ActualWidth, the mouse events, the remote picture's size) are
// in twips; everything inside is in pixels. Events are signals under the names the host knows; the
// arguments a handler may change are passed by reference, so connect them directly.

#include "controls/LeituraRemota.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QVariantHash>
#include <QVector>
#include <QWidget>

#include <optional>

class QPainter;

namespace zev {

class ucAniGIF : public QWidget {
    Q_OBJECT
public:
    explicit ucAniGIF(QWidget* parent = nullptr);
    ~ucAniGIF() override;

    // The host's designer (true) or the running host program (false, the initial state).
    bool ModoProjeto() const { return m_modoProjeto; }
    void setModoProjeto(bool projeto) { m_modoProjeto = projeto; }

    // A one-frame GIF of the frame on show, with its own size and colours; empty without a picture.
    QByteArray AnimatedGIF() const;
    // Design time only: the picture's GIF bytes, kept with the stored properties; empty clears it.
    void setAnimatedGIF(const QByteArray& gif);

    int CurrentFrame() const { return m_currentFrame; }
    // The control's own Enabled, whatever its host's; every assignment tells the host.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool enabled);
    int FrameCount() const { return m_currentFrame == 0 ? 0 : int(m_frames.size()); }
    void setFrameCount(int) {}
    int ActualWidth() const;
    int ActualHeight() const;

    int Stretch() const { return m_stretch; }
    void setStretch(int valor);
    int MinFrameDelay() const { return m_minFrameDelay; }
    void setMinFrameDelay(int valor);
    int Loops() const { return m_loops; }
    void setLoops(int valor);
    int LoopsRemaining() const;
    int Mirrored() const { return m_mirrored & 3; }
    void setMirrored(int valor);
    // 0 stop, 1 play, 2 pause, 3 step, 4 restart; reading gives 0 stopped, 1 playing, 2 paused.
    int Action() const { return m_animState; }
    void setAction(int valor);
    int DelayAnimation() const { return m_delayAnimation; }
    void setDelayAnimation(int valor);

    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& icone);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int valor);

    int OffsetX() const { return m_offsetX; }
    void setOffsetX(int valor);
    int OffsetY() const { return m_offsetY; }
    void setOffsetY(int valor);
    // A stored colour number: 0x00BBGGRR, or 0x800000nn for a system colour.
    quint32 SolidBkgColor() const { return m_solidBkgColor; }
    void setSolidBkgColor(quint32 cor);
    bool SolidBkgColorUsed() const { return m_solidBkgColorUsed; }
    void setSolidBkgColorUsed(bool usado);
    int SteppedDelay() const { return m_steppedDelay; }
    void setSteppedDelay(int valor) { m_steppedDelay = valor < 0 ? 0 : valor; }

    bool LoadAnimatedGIF_File(const QString& FileName);
    void LoadAnimatedGIF_Remote(const QString& RemotePath);
    bool LoadAnimatedGIF_Array(const QByteArray& Bytes);
    // Entries are 0x00RRGGBB. Frame 0 is the global table, 1.. a frame's own table.
    bool GetPalette(int FrameIndex, QVector<qint32>& paletteEntries);
    bool SetPalette(int FrameIndex, const QVector<qint32>& paletteEntries);
    void Refresh() { repaint(); }
    bool CacheColorTables();
    bool RestoreColorTables(bool bReleaseCache);

    void LePropriedades(const QVariantHash& propriedades);
    QVariantHash GravaPropriedades() const;

    // The time the armed frame timer waits, in milliseconds; -1 when none is armed.
    int IntervaloQuadro() const { return m_timer.isActive() ? m_timer.interval() : -1; }
    // How long a remote read may take before it counts as failed.
    void setLimiteLeituraRemota(int ms) { m_leitura.setLimite(ms); }

Q_SIGNALS:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void LoopsEnded();
    void FrameChanged(int frame, bool& viaTimer);
    void RemoteLoadComplete(float gifWidth, float gifHeight, bool& Cancel);
    void RemoteLoadFailure();
    // A stored property changed (the host marks its design data as changed).
    void PropertyChanged(const QString& nome);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    struct Quadro {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        int Delay = 0;
        int TableIndex = 0;
        int StripX = 0;
        quint8 TransIndex = 0;
        quint8 Transparent = 0;
        quint8 Disposal = 0;
    };
    struct Faixa {
        qsizetype Start = 0;
        qsizetype Length = 0;
    };
    // What a frame with disposal 3 covered on the canvas before it was drawn.
    using AreaGuardada = QImage;

    enum class Tique { Nenhum, Animacao, Decodificacao };

    void aoRedimensionar();
    void ficaDoTamanhoDoQuadro();
    void carregaConcluido();
    void emiteFrameChanged(int quadro, bool viaTimer);
    void leituraRemotaConcluida(const QByteArray& dados);
    void leituraRemotaFalhou();
    // The colour table that GetPalette and SetPalette work on; -1 when there is none.
    int tabelaDoQuadro(int FrameIndex) const;

    // Decoding.
    int ProcessGIF();
    void ClearGIF();
    int ParseGIF();
    quint8 ReadByte();
    int ReadWord();
    QByteArray ReadBytes(int n);
    void SkipSubBlocks();
    void ReadColorTable(int t, int e);
    bool DecodeFrames(bool primeiraPassada, bool iniciaAnimacao = true);
    bool decodificaQuadro(int i);
    void terminaCarga(bool iniciaAnimacao);
    QByteArray FrameToPicture(int i) const;

    // Animation and painting.
    bool SetAnimationTimer(int tipo);
    void AnimationTick();
    void DeferredDecodeTick();
    void FreeTimerCallback();
    int atrasoDoQuadro() const;
    void DrawFrame(int i, QPainter& dc);
    void BlitFrame(int i, QPainter& dc, bool estica, const QRect& rect);
    void ComposeFrame(int i, bool depois, AreaGuardada& guardada);
    QImage imagemDoQuadro(int i) const;
    void MirrorFrames(int de, int alvo, bool soPrimeiro, bool tambemCanvas);
    void ComputeScale(int& w, int& h);

    bool m_modoProjeto = false;
    QByteArray m_gifBytes;
    qsizetype m_readPos = 0;
    QVector<Quadro> m_frames;
    QVector<Faixa> m_frameRanges;
    QVector<QVector<quint32>> m_colorTables;
    std::optional<QVector<QVector<quint32>>> m_tabelasGuardadas;
    int m_currentTable = 0;
    bool m_temTabelaGlobal = false;
    QImage m_strip;
    QImage m_canvas;
    // Without a mask the canvas is opaque: what no frame has covered yet stays black.
    bool m_comMascara = false;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    float m_renderScaleX = 0;
    float m_renderScaleY = 0;

    int m_currentFrame = 0;
    int m_animState = 0;
    int m_loopsRemaining = 0;
    int m_loops = 0;
    // The loop count the picture itself gave, against which the stored Loops is compared.
    int m_loopsDoQuadro = 0;
    int m_minFrameDelay = 50;
    int m_stretch = 1;
    int m_mirrored = 0;
    int m_delayAnimation = 1;
    int m_steppedDelay = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    quint32 m_solidBkgColor = 0;
    bool m_solidBkgColorUsed = false;
    QPixmap m_mouseIcon;
    int m_mousePointer = 0;

    QTimer m_timer;
    Tique m_tique = Tique::Nenhum;
    // Frames 2.. still wait for the second decoding pass.
    bool m_decodificacaoPendente = false;
    // Frame 1 was mirrored before the second pass decoded the others.
    bool m_primeiroEspelhado = false;
    bool m_redimensionando = false;
    bool m_botaoPressionado = false;
    LeituraRemota m_leitura;
};

} // namespace zev
