// Loading of the animated-picture control: the walk over the GIF blocks, the decoding of every frame
// into palette indices through Qt's GIF reader, and a frame written back as a one-frame GIF.
#include "controls/ucAniGIF.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <unordered_map>

namespace zev {

namespace {

// The stream ended where a block still needed bytes.
struct FimDosDados {};

// Six bytes of signature and version plus seven of logical screen descriptor; a global colour
// table, if present, follows directly.
constexpr int kTamanhoCabecalho = 13;

// A colour table of n entries mapping index i to the colour (0, 0, i).
QByteArray tabelaIdentidade(int n)
{
    QByteArray tabela(3 * n, '\0');
    for (int i = 0; i < n; ++i)
        tabela[3 * i + 2] = char(i);
    return tabela;
}

// Overwrites two existing bytes, low byte first: 300 is stored as 2C 01. Both positions must
// already lie inside the array.
void escrevePalavra(QByteArray& bytes, qsizetype pos, int valor)
{
    bytes[pos] = char(valor & 0xFF);
    bytes[pos + 1] = char((valor >> 8) & 0xFF);
}

void acrescentaPalavra(QByteArray& bytes, int valor)
{
    bytes.append(char(valor & 0xFF));
    bytes.append(char((valor >> 8) & 0xFF));
}

// LZW of the GIF format over 8-bit pixels: clear 256, end 257, codes of 9 to 12 bits, packed from the
// least significant bit, in sub-blocks of 254 bytes.
class CodificadorLzw {
public:
    // Keeps a reference to the output, which must outlive the encoder. The dictionary and code
    // width are not reset between calls, so one object encodes one image.
    explicit CodificadorLzw(QByteArray& saida) : m_saida(saida) {}

    void codifica(const QByteArray& pixels)
    {
        escreve(kLimpa);
        if (pixels.isEmpty()) {
            escreve(kFim);
            descarrega();
            return;
        }
        int prefixo = quint8(pixels[0]);
        for (qsizetype k = 1; k < pixels.size(); ++k) {
            const int pixel = quint8(pixels[k]);
            // The prefix is a code below 4096 and fills the low 12 bits, with the pixel above it,
            // so two different pairs never share a key.
            const int chave = pixel << 12 | prefixo;
            if (const auto it = m_dicionario.find(chave); it != m_dicionario.end()) {
                prefixo = it->second;
                continue;
            }
            escreve(prefixo);
            prefixo = pixel;
            // Codes cannot pass 12 bits, so once 4096 is reached the dictionary starts over. The
            // pending prefix is a plain pixel value at that point and stays valid after the clear
            // code.
            if (m_livre < 4096) {
                m_dicionario.emplace(chave, m_livre++);
            } else {
                m_dicionario.clear();
                m_livre = kPrimeiroLivre;
                // Set before the clear code is written: that code still goes out at the old width,
                // and only the codes after it use 9 bits.
                m_recomeca = true;
                escreve(kLimpa);
            }
        }
        escreve(prefixo);
        escreve(kFim);
        descarrega();
    }

private:
    static constexpr int kLimpa = 256;
    static constexpr int kFim = 257;
    static constexpr int kPrimeiroLivre = 258;

    void escreve(int codigo)
    {
        // At most 7 bits are left over from the previous code, so with 12 new ones 19 are in use
        // and 32 suffice. The first code, 256 in 9 bits, sends out a 00 byte and leaves a single 1
        // bit waiting.
        m_acumulado |= quint32(codigo) << m_bitsPendentes;
        m_bitsPendentes += m_largura;
        while (m_bitsPendentes >= 8) {
            byte(char(m_acumulado & 0xFF));
            m_acumulado >>= 8;
            m_bitsPendentes -= 8;
        }
        // The width changes after a code is written because a decoder builds its table one entry
        // behind. When entry 511 has been added, m_livre is 512: the next code still takes 9 bits
        // and the one after it 10.
        if (m_recomeca) {
            m_largura = 9;
            m_recomeca = false;
        } else if (m_livre > (1 << m_largura) - 1 && m_largura < 12) {
            ++m_largura;
        }
    }

    void byte(char b)
    {
        m_bloco.append(b);
        if (m_bloco.size() == 254)
            escreveBloco();
    }

    void escreveBloco()
    {
        // The length byte goes before the data, so a block can be written only once its size is
        // known.
        m_saida.append(char(m_bloco.size()));
        m_saida.append(m_bloco);
        m_bloco.clear();
    }

    // The last partial byte is padded with zero bits. An empty block is not written, as its zero
    // length would read as the end of the image data, which the caller appends itself.
    void descarrega()
    {
        if (m_bitsPendentes > 0)
            byte(char(m_acumulado & 0xFF));
        if (!m_bloco.isEmpty())
            escreveBloco();
    }

    QByteArray& m_saida;
    QByteArray m_bloco;
    std::unordered_map<int, int> m_dicionario;
    int m_livre = kPrimeiroLivre;
    int m_largura = 9;
    bool m_recomeca = false;
    quint32 m_acumulado = 0;
    int m_bitsPendentes = 0;
};

} // namespace

// Loads m_gifBytes and returns the number of frames. On 0, whether from a bad stream or an image
// that could not be allocated, the bytes, frames and canvas size are all left empty.
int ucAniGIF::ProcessGIF()
{
    ClearGIF();
    m_canvasWidth = m_canvasHeight = 0;
    m_loops = m_loopsDoQuadro = 0;
    m_renderScaleX = m_renderScaleY = 0;
    int n = 0;
    if (!m_gifBytes.isEmpty()) {
        n = ParseGIF();
        m_loopsDoQuadro = m_loops;
        if (n > 0) {
            m_readPos = 0;
            if (!DecodeFrames(true)) {
                n = 0;
            } else if (!m_modoProjeto && n == 1) {
                // A single frame never gets the animation timer, so no tick will repaint it or
                // report it.
                repaint();
                emiteFrameChanged(1, false);
            }
        }
    }
    if (n == 0) {
        m_gifBytes.clear();
        ClearGIF();
        m_canvasWidth = m_canvasHeight = 0;
    }
    return n;
}

void ucAniGIF::ClearGIF()
{
    // Must come before the stop, which would otherwise decode frames that are about to be thrown
    // away.
    m_decodificacaoPendente = false;
    SetAnimationTimer(0);
    m_strip = QImage();
    m_canvas = QImage();
    m_comMascara = false;
    m_frames.clear();
    m_frameRanges.clear();
    m_colorTables.clear();
    m_temTabelaGlobal = false;
    m_primeiroEspelhado = false;
    m_animState = 0;
    m_currentFrame = 0;
    m_currentTable = 0;
    m_tabelasGuardadas.reset();
    FreeTimerCallback();
}

quint8 ucAniGIF::ReadByte()
{
    if (m_readPos >= m_gifBytes.size())
        throw FimDosDados();
    return quint8(m_gifBytes[m_readPos++]);
}

// Low byte first, so 2C 01 reads as 300. The position does not move when the data runs out.
int ucAniGIF::ReadWord()
{
    if (m_readPos + 2 > m_gifBytes.size())
        throw FimDosDados();
    const int valor = quint8(m_gifBytes[m_readPos]) | quint8(m_gifBytes[m_readPos + 1]) << 8;
    m_readPos += 2;
    return valor;
}

// Unlike ReadByte, a short stream gives n zero bytes and leaves the position where it was, so the
// comparisons made on the result simply fail.
QByteArray ucAniGIF::ReadBytes(int n)
{
    if (m_readPos + n > m_gifBytes.size())
        return QByteArray(n, '\0');
    const QByteArray bytes = m_gifBytes.mid(m_readPos, n);
    m_readPos += n;
    return bytes;
}

// Each step passes a length byte and its data: 02 AA BB 00 takes 3 bytes, then 1 for the
// terminator. On a cut stream the position can end up beyond the data, and the next ReadByte then
// throws.
void ucAniGIF::SkipSubBlocks()
{
    while (m_readPos < m_gifBytes.size() && m_gifBytes[m_readPos] != 0)
        m_readPos += quint8(m_gifBytes[m_readPos]) + 1;
    ++m_readPos;
}

// Fills table t with 2 to the power e colours, packed as red, green, blue from the high byte down.
// The size is checked first, so a truncated table is not stored in part.
void ucAniGIF::ReadColorTable(int t, int e)
{
    const int n = 1 << e;
    if (m_readPos + 3 * n > m_gifBytes.size())
        throw FimDosDados();
    if (m_colorTables.size() <= t)
        m_colorTables.resize(t + 1);
    QVector<quint32>& tabela = m_colorTables[t];
    tabela.resize(n);
    for (int k = 0; k < n; ++k, m_readPos += 3)
        tabela[k] = quint32(quint8(m_gifBytes[m_readPos])) << 16 | quint32(quint8(m_gifBytes[m_readPos + 1])) << 8 |
                    quint8(m_gifBytes[m_readPos + 2]);
}

int ucAniGIF::ParseGIF()
{
    m_frames.clear();
    m_frameRanges.clear();
    // Slot 0 is reserved for the global table even when the stream has none, so local tables are
    // numbered from 1.
    m_colorTables = {QVector<quint32>()};
    // StripX holds, while parsing, where the frame's blocks begin: its graphic control extension, or its
    // image descriptor when it has none (the signature's position 0 is never either).
    Quadro pendente;
    try {
        m_readPos = 0;
        const QByteArray assinatura = ReadBytes(6).toLower();
        if (assinatura != "gif89a" && assinatura != "gif87a")
            return 0;
        // The screen size at bytes 6 to 9 is passed over; the canvas size is worked out from the
        // frames.
        m_readPos = 10;
        const quint8 descritor = ReadByte();
        m_readPos = kTamanhoCabecalho;
        if (descritor & 0x80) {
            m_currentTable = 0;
            ReadColorTable(0, (descritor & 7) + 1);
            m_temTabelaGlobal = true;
        }
        for (;;) {
            const quint8 b = ReadByte();
            if (b == 0x00)
                continue;
            if (b == 0x21) {
                const quint8 rotulo = ReadByte();
                if (rotulo == 0xFF) {
                    const int s = ReadByte();
                    if (ReadBytes(s).toUpper() == "NETSCAPE2.0") {
                        // The loop sub-block has length 3: an identifier byte, then the count,
                        // where 0 means endless. With another length the read byte is given back,
                        // because SkipSubBlocks has to start on a length byte.
                        if (ReadByte() == 3) {
                            ReadByte();
                            m_loops = ReadWord();
                        } else {
                            --m_readPos;
                        }
                    }
                    SkipSubBlocks();
                } else if (rotulo == 0xF9) {
                    // A control extension applies to the next image only; an earlier one that met
                    // no image is dropped.
                    pendente = Quadro();
                    pendente.StripX = int(m_readPos - 2);
                    ReadByte();
                    const quint8 campos = ReadByte();
                    // Bits 2 to 4 hold the disposal: 0x09 gives 2, with the low bit marking
                    // transparency. Undefined methods count as 0, and so does "restore previous"
                    // on the first frame, which has nothing before it to restore.
                    int descarte = (campos >> 2) & 7;
                    if (descarte > 3 || (descarte == 3 && m_frames.isEmpty()))
                        descarte = 0;
                    pendente.Disposal = quint8(descarte);
                    // The stream counts hundredths of a second; the timer needs milliseconds.
                    pendente.Delay = ReadWord() * 10;
                    pendente.Transparent = campos & 1;
                    // Both branches end on the extension's terminator, 7 bytes after its start,
                    // where SkipSubBlocks expects to begin.
                    if (pendente.Transparent)
                        pendente.TransIndex = ReadByte();
                    else
                        m_readPos = pendente.StripX + 7;
                    SkipSubBlocks();
                } else {
                    SkipSubBlocks();
                }
            } else if (b == 0x2C) {
                Faixa faixa;
                faixa.Start = m_readPos - 1;
                if (pendente.StripX == 0)
                    pendente.StripX = int(faixa.Start);
                pendente.Left = ReadWord();
                pendente.Top = ReadWord();
                pendente.Width = ReadWord();
                pendente.Height = ReadWord();
                const quint8 campos = ReadByte();
                if (campos & 0x80) {
                    pendente.TableIndex = m_currentTable + 1;
                    ReadColorTable(pendente.TableIndex, (campos & 7) + 1);
                    m_currentTable = pendente.TableIndex;
                } else if (!m_temTabelaGlobal) {
                    // With neither a global nor a local table the frame has no colours, and the
                    // whole picture is refused, earlier frames included.
                    m_frames.clear();
                    m_frameRanges.clear();
                    return 0;
                }
                // The LZW minimum code size, which stands before the data sub-blocks and is not
                // one of them.
                ReadByte();
                SkipSubBlocks();
                // A last image whose data is cut short still gets here, since SkipSubBlocks does
                // not throw; its length may then reach past the data.
                faixa.Length = m_readPos - faixa.Start;
                m_frames.append(pendente);
                m_frameRanges.append(faixa);
                // The canvas is the smallest area from the origin that holds every frame: one 100
                // wide at 0 and one 30 wide at 90 make it 120.
                m_canvasWidth = std::max(m_canvasWidth, pendente.Left + pendente.Width);
                m_canvasHeight = std::max(m_canvasHeight, pendente.Top + pendente.Height);
                pendente = Quadro();
            } else {
                // The trailer ends the walk, and so does any unknown byte; the frames found so far
                // are kept.
                break;
            }
        }
    } catch (const FimDosDados&) {
        // A stream that ends early keeps the frames read so far.
    }
    return int(m_frames.size());
}

// The first pass allocates the strip and canvas and decodes frame 1; the second decodes the rest
// and ends the load. The first pass must come before the second, which writes into the strip.
bool ucAniGIF::DecodeFrames(bool primeiraPassada, bool iniciaAnimacao)
{
    const int n = int(m_frames.size());
    if (!primeiraPassada) {
        for (int i = 1; i < n; ++i)
            decodificaQuadro(i);
        terminaCarga(iniciaAnimacao);
        return true;
    }

    int largura = 0;
    int altura = 0;
    bool todosDescarte2 = true;
    bool algumTransparente = false;
    bool algumRestaura = false;
    for (const Quadro& q : std::as_const(m_frames)) {
        // Frames lie side by side in one strip: widths 100 and 40 make it 140 wide and as high as
        // the tallest frame.
        largura += q.Width;
        altura = std::max(altura, q.Height);
        // When every frame clears its own area nothing carries over from one to the next, so no
        // canvas is made.
        todosDescarte2 = todosDescarte2 && q.Disposal == 2;
        algumTransparente = algumTransparente || q.Transparent;
        algumRestaura = algumRestaura || q.Disposal == 2 || q.Disposal == 3;
    }
    if (m_modoProjeto || n == 1) {
        largura = m_frames[0].Width;
        altura = m_frames[0].Height;
    } else if (!todosDescarte2) {
        // The canvas keeps what the frames leave behind. A mask (its alpha channel) is needed where the
        // host must show through: frames that are cleared or restored, a transparent first frame, or
        // transparent frames over a first frame that leaves part of the picture uncovered.
        const Quadro& primeiro = m_frames[0];
        m_comMascara = algumRestaura || primeiro.Transparent ||
                       (algumTransparente && (primeiro.Width != m_canvasWidth || primeiro.Height != m_canvasHeight));
        m_canvas = QImage(std::max(m_canvasWidth, 1), std::max(m_canvasHeight, 1), QImage::Format_ARGB32_Premultiplied);
        if (m_canvas.isNull())
            return false;
        m_canvas.fill(m_comMascara ? Qt::transparent : Qt::black);
    }
    m_strip = QImage(std::max(largura, 1), std::max(altura, 1), QImage::Format_Indexed8);
    if (m_strip.isNull())
        return false;
    m_strip.fill(0);

    decodificaQuadro(0);
    // Set before ComputeScale, which does nothing while there is no current frame.
    m_currentFrame = 1;
    int w = width();
    int h = height();
    ComputeScale(w, h);
    if (m_modoProjeto) {
        terminaCarga(false);
        return true;
    }
    if (m_delayAnimation == 0)
        return DecodeFrames(false);
    if (n == 1) {
        terminaCarga(true);
        return true;
    }
    // Frame 1 shows at once; the others are decoded once the host has had the chance to paint it.
    MirrorFrames(0, Mirrored(), true, false);
    // Tells the MirrorFrames call at the end of the load to leave frame 1 alone.
    m_primeiroEspelhado = true;
    m_decodificacaoPendente = true;
    SetAnimationTimer(2);
    return true;
}

// The frame is rebuilt as a one-frame GIF whose colour tables map index i to blue i, with transparency
// switched off so that every pixel is drawn; Qt's GIF reader decodes it (interlaced images too) and the
// blue channel gives the index. A frame the reader refuses keeps index 0.
bool ucAniGIF::decodificaQuadro(int i)
{
    Quadro& q = m_frames[i];
    const Faixa faixa = m_frameRanges[i];
    // Until this call StripX is still a byte position in m_gifBytes, so each frame can be decoded
    // only once, and before terminaCarga drops the ranges.
    QByteArray gif = m_gifBytes.left(kTamanhoCabecalho);
    // Announces a global table of 256 entries, whatever the original header said; the identity
    // table appended next fills it.
    gif[10] = char(quint8(gif[10]) | 0x87);
    gif.append(tabelaIdentidade(256));
    if (q.StripX != faixa.Start) {
        QByteArray controle = m_gifBytes.mid(q.StripX, 8);
        if (controle.size() == 8) {
            controle[3] = char(quint8(controle[3]) & ~1);
            gif.append(controle);
        }
    }
    const qsizetype inicio = gif.size();
    gif.append(m_gifBytes.mid(faixa.Start, faixa.Length));
    // StripX now becomes the column in the strip. It is set before any early return, because the
    // next frame's column is derived from it; frames must therefore be decoded in ascending order.
    q.StripX = i == 0 ? 0 : m_frames[i - 1].StripX + m_frames[i - 1].Width;
    if (gif.size() < inicio + 10)
        return false;
    // With the frame moved to 0, 0 and the screen set to the frame's own size, the image read back
    // holds exactly this frame.
    escrevePalavra(gif, inicio + 1, 0);
    escrevePalavra(gif, inicio + 3, 0);
    gif[6] = gif[inicio + 5];
    gif[7] = gif[inicio + 6];
    gif[8] = gif[inicio + 7];
    gif[9] = gif[inicio + 8];
    // The replacement has the same size as the local table, so the pixel data behind it does not
    // move: flags 0x81 mean 4 entries, 12 bytes. A table cut short is replaced only as far as it
    // goes.
    if (const quint8 campos = quint8(gif[inicio + 9]); campos & 0x80) {
        const QByteArray identidade = tabelaIdentidade(1 << ((campos & 7) + 1));
        const qsizetype cabe = std::min<qsizetype>(identidade.size(), gif.size() - (inicio + 10));
        gif.replace(inicio + 10, cabe, identidade.left(cabe));
    }
    gif.append(char(0x3B));

    QBuffer buffer(&gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, "gif");
    const QImage imagem = leitor.read().convertToFormat(QImage::Format_RGB32);
    if (imagem.isNull())
        return false;
    // Limited to the frame's own part of the strip, so a decoded image of another size cannot
    // spill into its neighbour.
    const int w = std::min({imagem.width(), q.Width, m_strip.width() - q.StripX});
    const int h = std::min({imagem.height(), q.Height, m_strip.height()});
    for (int y = 0; y < h; ++y) {
        const auto* origem = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        uchar* destino = m_strip.scanLine(y) + q.StripX;
        for (int x = 0; x < w; ++x)
            destino[x] = uchar(qBlue(origem[x]));
    }
    return true;
}

void ucAniGIF::terminaCarga(bool iniciaAnimacao)
{
    m_frameRanges.clear();
    m_decodificacaoPendente = false;
    MirrorFrames(0, Mirrored(), m_modoProjeto, false);
    if (m_modoProjeto)
        return;
    // In m_modoProjeto the method has already returned, so the bytes are kept there; otherwise the
    // strip replaces them.
    m_gifBytes.clear();
    if (!iniciaAnimacao)
        return;
    // Bit 2 holds the animation back: frame 1 is only reported, and playing waits for a later
    // SetAnimationTimer(1).
    if (m_delayAnimation & 2) {
        emiteFrameChanged(1, false);
    } else {
        m_loopsRemaining = m_loops;
        SetAnimationTimer(1);
    }
}

// Takes a frame number from 1 and reads the strip, so a mirrored frame is written mirrored.
// Position, delay and disposal are not carried over.
QByteArray ucAniGIF::FrameToPicture(int i) const
{
    const Quadro& q = m_frames[i - 1];
    QByteArray gif("GIF89a");
    acrescentaPalavra(gif, q.Width);
    acrescentaPalavra(gif, q.Height);
    gif.append(char(0x87));
    gif.append(2, '\0');
    QByteArray tabela(768, '\0');
    if (q.TableIndex < m_colorTables.size()) {
        const QVector<quint32>& cores = m_colorTables[q.TableIndex];
        for (qsizetype k = 0; k < std::min<qsizetype>(cores.size(), 256); ++k) {
            tabela[3 * k] = char((cores[k] >> 16) & 0xFF);
            tabela[3 * k + 1] = char((cores[k] >> 8) & 0xFF);
            tabela[3 * k + 2] = char(cores[k] & 0xFF);
        }
    }
    gif.append(tabela);
    if (q.Transparent) {
        // The length is given because the literal contains zero bytes. The flags only switch
        // transparency on, with no delay.
        gif.append("\x21\xF9\x04\x01\x00\x00", 6);
        gif.append(char(q.TransIndex));
        gif.append('\0');
    }
    gif.append(char(0x2C));
    acrescentaPalavra(gif, 0);
    acrescentaPalavra(gif, 0);
    acrescentaPalavra(gif, q.Width);
    acrescentaPalavra(gif, q.Height);
    gif.append('\0');
    // A minimum code size of 8 makes the clear code 256, as CodificadorLzw assumes.
    gif.append(char(8));

    QByteArray pixels;
    pixels.reserve(qsizetype(q.Width) * q.Height);
    for (int y = 0; y < q.Height && y < m_strip.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(m_strip.constScanLine(y)) + q.StripX, q.Width);
    CodificadorLzw(gif).codifica(pixels);
    // Ends the data sub-blocks; the encoder leaves this byte to its caller.
    gif.append('\0');
    gif.append(char(0x3B));
    return gif;
}

} // namespace zev
