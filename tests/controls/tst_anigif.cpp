// The animated-picture control over small GIF pictures written here byte by byte: what a load accepts
// and refuses, the frame delays and loops, the frames painted over a coloured host (disposal,
// transparency, solid background), stretching and mirroring, the colour tables, the frame handed back
// as a picture, the stored properties and the remote read.
#include "controls/ucAniGIF.h"
#include "platform/Twips.h"

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

using namespace zev;

namespace {

// The alpha byte is full in these colours, because pixels read back are given full alpha before
// they are compared.
constexpr QRgb kVermelho = 0xFFFF0000;
constexpr QRgb kVerde = 0xFF00FF00;
constexpr QRgb kAzul = 0xFF0000FF;
constexpr QRgb kBranco = 0xFFFFFFFF;
// The host's own colour is kept out of the colour tables, so a pixel that shows it was left
// unpainted by the control.
constexpr QRgb kHospedeiro = 0xFFFF00FF;
// The same colour as the 0x00008080 given to setSolidBkgColor, whose lowest byte is red: red 0x80,
// green 0x80, blue 0 make 0x808000 here.
constexpr QRgb kFundo = 0xFF808000;
constexpr QRgb kPreto = 0xFF000000;
// Pixel values index this list: 0 is red, 1 green, 2 blue and 3 white. quadro() counts on its four
// entries when a frame has no table of its own.
const QVector<QRgb> kGlobal{kVermelho, kVerde, kAzul, kBranco};

// One frame to be written by quadro(). The tests fill it by position, so the order of the fields
// matters: {0, 0, 4, 4, pixels, 0, 1} sets a delay of 0 and a disposal of 1.
struct QuadroTeste {
    int left = 0;
    int top = 0;
    int largura = 4;
    int altura = 4;
    // Must hold largura * altura bytes; quadro() encodes what is here without checking it against
    // the size.
    QByteArray pixels;     // palette indices, line by line
    int atraso = 0;        // hundredths of a second
    int descarte = 0;      // 0..3
    int transparente = -1; // transparent index, -1 none
    // Left empty, the frame is written without a table and takes its colours from the global one.
    QVector<QRgb> tabelaLocal;
};

QByteArray cheio(int largura, int altura, char indice)
{
    return QByteArray(largura * altura, indice);
}

// Low byte first, as GIF stores its numbers: 40000, which is 0x9C40, becomes 0x40 0x9C. Bits above
// the sixteenth are dropped.
void palavra(QByteArray& b, int valor)
{
    b.append(char(valor & 0xFF));
    b.append(char(valor >> 8 & 0xFF));
}

// The smallest exponent, from 1 up, whose power of two holds the colours: 2 gives 1, 3 and 4 give
// 2, 5 gives 3. GIF states a table's size as this number less one.
int expoente(qsizetype cores)
{
    int e = 1;
    while ((1 << e) < cores)
        ++e;
    return e;
}

// A GIF table can only have a power of two of entries, so a shorter list is filled up with black;
// three colours are written as four entries, 12 bytes.
QByteArray tabela(const QVector<QRgb>& cores)
{
    QByteArray b;
    for (int k = 0; k < (1 << expoente(cores.size())); ++k) {
        const QRgb c = k < cores.size() ? cores[k] : 0;
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    return b;
}

// LZW that never grows its dictionary past the first code width: a clear code after every two pixels.
QByteArray lzw(const QByteArray& pixels, int tamanhoMinimo)
{
    // The two codes after the pixel values are reserved, this one to clear and the next to end.
    // With a minimum size of 2 they are 4 and 5, and codes are 3 bits wide.
    const int limpa = 1 << tamanhoMinimo;
    const int largura = tamanhoMinimo + 1;
    QList<int> codigos{limpa};
    for (qsizetype k = 0; k < pixels.size(); ++k) {
        // After a clear, the first pixel adds no dictionary entry and the second adds one, entry 6
        // for a minimum size of 2. A third would add entry 7, fill the 3-bit range and make the
        // decoder read 4-bit codes, which this writer never emits.
        if (k > 0 && k % 2 == 0)
            codigos << limpa;
        codigos << quint8(pixels[k]);
    }
    codigos << limpa + 1;
    QByteArray dados;
    quint32 acumulado = 0;
    int bits = 0;
    for (int c : codigos) {
        // Codes are packed from the lowest bit up and may straddle bytes. The 3-bit codes 4, 0, 0
        // give the byte 0x04, and the top bit of the third code waits in the accumulator for the
        // next byte.
        acumulado |= quint32(c) << bits;
        bits += largura;
        for (; bits >= 8; bits -= 8, acumulado >>= 8)
            dados.append(char(acumulado & 0xFF));
    }
    // The end code seldom finishes on a byte boundary; without this its last bits would be lost.
    // The unused high bits stay zero.
    if (bits > 0)
        dados.append(char(acumulado & 0xFF));
    QByteArray b(1, char(tamanhoMinimo));
    // GIF carries the data in sub-blocks of at most 255 bytes, each after its length, since the
    // length is a single byte. The zero length written after the loop ends the chain.
    for (qsizetype k = 0; k < dados.size(); k += 255) {
        const QByteArray bloco = dados.mid(k, 255);
        b.append(char(bloco.size()));
        b.append(bloco);
    }
    b.append('\0');
    return b;
}

// Writes the optional graphic control extension (8 bytes), the image descriptor (10 bytes), the
// local table if there is one, and the compressed pixels. comControle is false for a GIF87a
// picture, a format without that extension.
QByteArray quadro(const QuadroTeste& q, bool comControle = true)
{
    QByteArray b;
    if (comControle) {
        // The length is given because these are raw bytes; the same form is needed wherever a
        // literal here contains a zero, which would otherwise end it early.
        b.append("\x21\xF9\x04", 3);
        // The disposal sits in bits 2 to 4 and bit 0 says that a transparent index follows.
        // Disposal 3 with transparency gives 0x0D.
        b.append(char(q.descarte << 2 | (q.transparente >= 0 ? 1 : 0)));
        palavra(b, q.atraso);
        b.append(char(q.transparente >= 0 ? q.transparente : 0));
        b.append('\0');
    }
    b.append(char(0x2C));
    palavra(b, q.left);
    palavra(b, q.top);
    palavra(b, q.largura);
    palavra(b, q.altura);
    const int cores = q.tabelaLocal.isEmpty() ? 4 : int(q.tabelaLocal.size());
    if (q.tabelaLocal.isEmpty()) {
        b.append('\0');
    } else {
        // The high bit announces a local table and the low three bits give its size exponent less
        // one, so a two-colour table is written as 0x80.
        b.append(char(0x80 | (expoente(cores) - 1)));
        b.append(tabela(q.tabelaLocal));
    }
    // GIF allows no minimum code size below 2, so a two-colour table, whose exponent is 1, is
    // still encoded with 2.
    b.append(lzw(q.pixels, std::max(2, expoente(cores))));
    return b;
}

// The looping extension, 19 bytes in all: 16 fixed ones, the count as a word and the terminator. A
// count of 0 stands for endless.
QByteArray netscape(int loops)
{
    QByteArray b("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    palavra(b, loops);
    b.append('\0');
    return b;
}

// A picture with the global table kGlobal (none when empty) and the given blocks between header and trailer.
QByteArray gif(const QByteArray& blocos, int larguraTela = 4, int alturaTela = 4, const char* assinatura = "GIF89a",
               const QVector<QRgb>& global = kGlobal)
{
    QByteArray b(assinatura);
    palavra(b, larguraTela);
    palavra(b, alturaTela);
    // Four colours give 0x81: the table flag and the exponent 2 less one. Without a global table
    // the byte is 0 and no colour bytes follow.
    b.append(char(global.isEmpty() ? 0 : 0x80 | (expoente(global.size()) - 1)));
    b.append(2, '\0');
    if (!global.isEmpty())
        b.append(tabela(global));
    b.append(blocos);
    b.append(char(0x3B));
    return b;
}

// The default of -1 writes no loop block at all, which differs from 0, where the block is present
// with a zero count.
QByteArray gif(const QList<QuadroTeste>& quadros, int loops = -1)
{
    QByteArray blocos = loops >= 0 ? netscape(loops) : QByteArray();
    for (const QuadroTeste& q : quadros)
        blocos.append(quadro(q));
    return gif(blocos);
}

// Left half red, right half green, with a blue pixel in the top left corner.
QByteArray metades()
{
    QByteArray p;
    // Only the first line starts with index 2, so the picture reads BRGG/RRGG/RRGG/RRGG and has no
    // symmetry: a flip or a shift in either direction changes it.
    for (int y = 0; y < 4; ++y)
        p.append(y == 0 ? QByteArray("\x02\x00\x01\x01", 4) : QByteArray("\x00\x00\x01\x01", 4));
    return p;
}

// Three frames that loop twice: red, green, blue, each over the whole picture.
QByteArray tresQuadros(int loops = 2)
{
    return gif({{0, 0, 4, 4, cheio(4, 4, 0)}, {0, 0, 4, 4, cheio(4, 4, 1)}, {0, 0, 4, 4, cheio(4, 4, 2)}}, loops);
}

// Frame 1 red over the whole picture; frame 2 blue at the top left, restored to what was before it;
// frame 3 green at the bottom right, cleared after it; frame 4 white at the top right with its corners
// transparent.
QByteArray descartes()
{
    // Indices 2, 3, 3, 2 with 2 transparent put white at the top right and bottom left of this 2
    // by 2 frame; the other two pixels let the canvas show through.
    QuadroTeste q4{2, 0, 2, 2, QByteArray("\x02\x03\x03\x02", 4)};
    q4.transparente = 2;
    // The disposals are 1 (keep), 3 (restore) and 2 (clear), each taking effect when the following
    // frame is drawn. The last frame keeps the default 0.
    return gif({{0, 0, 4, 4, cheio(4, 4, 0), 0, 1},
                {0, 0, 2, 2, cheio(2, 2, 2), 0, 3},
                {2, 2, 2, 2, cheio(2, 2, 1), 0, 2},
                q4});
}

// The inverse of what letras() prints. 'M', the host's colour, has no case of its own and comes
// from the default.
QRgb corDe(char letra)
{
    switch (letra) {
    case 'R':
        return kVermelho;
    case 'G':
        return kVerde;
    case 'B':
        return kAzul;
    case 'W':
        return kBranco;
    case 'S':
        return kFundo;
    case 'K':
        return kPreto;
    default:
        return kHospedeiro;
    }
}

// A host of a colour of its own with the control at its top left corner, at the picture's size.
struct Hospedeiro {
    QWidget janela;
    // Owned by janela as its child, so it goes when the host is destroyed and must not be deleted
    // here.
    ucAniGIF* controle = nullptr;

    explicit Hospedeiro(int stretch = 4)
    {
        janela.resize(40, 40);
        QPalette paleta = janela.palette();
        // The background has to be filled with this colour for the window grab to tell pixels left
        // transparent from painted ones.
        paleta.setColor(QPalette::Window, QColor::fromRgb(kHospedeiro));
        janela.setPalette(paleta);
        janela.setAutoFillBackground(true);
        controle = new ucAniGIF(&janela);
        controle->setStretch(stretch);
        // With 0 the later frames are ready as soon as the load returns, so a test can step
        // through them without waiting for the event loop.
        controle->setDelayAnimation(0);
        // The window must be visible for esconderPausa, where hiding and showing the control
        // changes its action.
        janela.show();
    }

    // Loaded and stopped on frame 1.
    void carrega(const QByteArray& bytes)
    {
        QVERIFY(controle->LoadAnimatedGIF_Array(bytes));
        // A load with several frames starts playing; stopping it here keeps a timer from moving
        // the frame between a step and the reading of the pixels.
        controle->setAction(0);
    }

    // Grabs the host and not the control, so that the background behind transparent, shifted or
    // cleared parts is included. The area starts at the host's corner, where the control sits.
    QImage imagem(int largura = 4, int altura = 4)
    {
        return janela.grab(QRect(0, 0, largura, altura)).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The picture's pixels as letters, lines separated by '/'.
    QString letras(int largura = 4, int altura = 4)
    {
        const QImage img = imagem(largura, altura);
        QString texto;
        for (int y = 0; y < altura; ++y) {
            if (y > 0)
                texto += QLatin1Char('/');
            for (int x = 0; x < largura; ++x) {
                // The alpha is forced to full so that the value can be compared with the constants
                // whatever the image format left in the top byte.
                const QRgb c = img.pixel(x, y) | 0xFF000000;
                const char* nomes = "RGBWSKM";
                // Stays '?' for a colour outside the known set, so an unexpected blend shows up in
                // the failure message.
                QChar letra('?');
                for (const char* n = nomes; *n; ++n)
                    if (corDe(*n) == c)
                        letra = QLatin1Char(*n);
                texto += letra;
            }
        }
        return texto;
    }
};

} // namespace

// Each slot builds its own control and pictures, and the class holds no state, so the tests can
// run alone or in any order. A slot with a twin ending in _data runs once per row of it.
class TesteAniGif : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void carga_data();
    void carga();
    void cargaDeArquivo();
    void semQuadro();
    void atrasos_data();
    void atrasos();
    void voltas();
    void voltasAcabadasTocamDeNovo();
    void voltasAlemDe16Bits();
    void acoes();
    void esconderPausa();
    void quadrosPintados_data();
    void quadrosPintados();
    void pausaAntesDaSegundaPassada();
    void deslocamentos_data();
    void deslocamentos();
    void mouse();
    void esticar_data();
    void esticar();
    void espelhar_data();
    void espelhar();
    void paletas();
    void quadroComoFiguraGif();
    void propriedadesGuardadas();
    void leituraRemota_data();
    void leituraRemota();
    void leituraRemotaSemResposta();
};

void TesteAniGif::carga_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("quadros");
    // The value Loops() must have after the load; a picture without a loop block and a refused one
    // both read 0.
    QTest::addColumn<int>("loops");
    QTest::addColumn<int>("largura");

    const QuadroTeste vermelho{0, 0, 4, 4, cheio(4, 4, 0)};
    QTest::newRow("three frames looping twice") << tresQuadros() << 3 << 2 << 4;
    // Written without the control extension, so the frame has to load on its descriptor alone.
    QTest::newRow("GIF87a, one frame") << gif(quadro(vermelho, false), 4, 4, "GIF87a") << 1 << 0 << 4;
    QTest::newRow("signature in mixed case") << gif(quadro(vermelho), 4, 4, "gIf89A") << 1 << 0 << 4;
    QTest::newRow("signature GIF90a") << gif(quadro(vermelho), 4, 4, "GIF90a") << 0 << 0 << 0;
    // The third frame begins where the trailer of the same picture with two frames stands; its graphic
    // control extension takes 8 bytes, the image descriptor 10.
    const qsizetype terceiro = gif(quadro(vermelho) + quadro(vermelho)).size() - 1;
    // The cut leaves the 19-byte loop block, two whole frames, the third's 8-byte extension and 5
    // of its 10 descriptor bytes. The two complete frames are kept and the load succeeds.
    QTest::newRow("cut inside the third descriptor")
        << tresQuadros().left(terceiro + netscape(2).size() + 8 + 5) << 2 << 2 << 4;
    // Two colours, so its table takes 6 bytes; the next row keeps the first 2 of them.
    QuadroTeste local{0, 0, 4, 4, cheio(4, 4, 1), 0, 0, -1, {kAzul, kVerde}};
    QTest::newRow("cut inside a local colour table")
        << gif(quadro(vermelho) + quadro(vermelho) + quadro(local)).left(terceiro + 8 + 10 + 2) << 2 << 0 << 4;
    // Unlike a truncated file, this one is refused whole: the first frame has its own table, but
    // the second has neither a local nor a global one.
    QTest::newRow("no colour table for a later frame")
        << gif(quadro(local) + quadro(vermelho), 4, 4, "GIF89a", {}) << 0 << 0 << 0;
    // The loop sub-block is 5 bytes long instead of 3, so the 3 in it is not taken as a loop
    // count. Of the two zeros added, the first ends that block and the second is a stray byte
    // between blocks. The comment's literal is split because "\x03abc" would be read as one long
    // hex escape.
    QTest::newRow("loop block of another length, zeros and a comment")
        << gif(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x05\x01\x03\x00\x00\x00\x00", 20) + QByteArray(2, '\0') +
               QByteArray("\x21\xFE\x03"
                          "abc\x00",
                          7) +
               quadro(vermelho) + quadro(vermelho))
        << 2 << 0 << 4;
    // The width comes from the frames, not from the logical screen: left 1 plus width 2 gives 3,
    // although the screen says 10.
    QTest::newRow("frames smaller than the logical screen")
        << gif(quadro({1, 0, 2, 3, cheio(2, 3, 0)}), 10, 10) << 1 << 0 << 3;
    QTest::newRow("not a picture") << QByteArray("this is not a GIF picture at all") << 0 << 0 << 0;
    QTest::newRow("only the signature") << QByteArray("GIF89a") << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 0 << 0 << 0;
}

void TesteAniGif::carga()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, quadros);
    QFETCH(int, loops);
    QFETCH(int, largura);

    ucAniGIF controle;
    controle.setDelayAnimation(2);
    // A value that no row expects, so the check below shows that a load replaces it, a refused
    // load included.
    controle.setLoops(7);
    QCOMPARE(controle.LoadAnimatedGIF_Array(bytes), quadros > 0);
    QCOMPARE(controle.FrameCount(), quadros);
    // Frame 1 is current as soon as the load returns, even with the delayed setting, which leaves
    // the later frames for afterwards.
    QCOMPARE(controle.CurrentFrame(), quadros > 0 ? 1 : 0);
    QCOMPARE(controle.Loops(), loops);
    QCOMPARE(controle.ActualWidth(), platform::twips(largura));
    QCOMPARE(controle.AnimatedGIF().isEmpty(), quadros == 0);
}

void TesteAniGif::cargaDeArquivo()
{
    QTemporaryDir pasta;
    // The name has accented letters, so the load must carry a path outside ASCII through to the
    // file system.
    const QString bom = pasta.filePath(QStringLiteral("anima\u00e7\u00e3o.gif"));
    const QString vazio = pasta.filePath(QStringLiteral("vazio.gif"));
    // Each QFile is destroyed at the end of its round, which flushes and closes it before the
    // control opens the path.
    for (const auto& [caminho, bytes] : {std::pair{bom, tresQuadros()}, std::pair{vazio, QByteArray()}}) {
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }
    ucAniGIF controle;
    QVERIFY(controle.LoadAnimatedGIF_File(bom));
    QCOMPARE(controle.FrameCount(), 3);
    // A failed load empties the control and does not keep the earlier picture. The good file is
    // loaded again below so that the missing file is tested from a loaded state too.
    QVERIFY(!controle.LoadAnimatedGIF_File(vazio));
    QCOMPARE(controle.FrameCount(), 0);
    QVERIFY(controle.LoadAnimatedGIF_File(bom));
    QVERIFY(!controle.LoadAnimatedGIF_File(pasta.filePath(QStringLiteral("nao-existe.gif"))));
    QCOMPARE(controle.CurrentFrame(), 0);
}

void TesteAniGif::semQuadro()
{
    ucAniGIF controle;
    QCOMPARE(controle.CurrentFrame(), 0);
    QCOMPARE(controle.FrameCount(), 0);
    QCOMPARE(controle.LoopsRemaining(), 0);
    QVERIFY(controle.AnimatedGIF().isEmpty());
    // Playing needs frames; without them the request is ignored and the action stays 0.
    controle.setAction(1);
    QCOMPARE(controle.Action(), 0);

    // The sign is dropped, so -3 is kept as 3.
    controle.setLoops(-3);
    QCOMPARE(controle.Loops(), 3);
    // Values outside 0 to 4 leave the stretch as it was, so after both calls it still has its
    // initial 1.
    controle.setStretch(5);
    controle.setStretch(-1);
    QCOMPARE(controle.Stretch(), 1);
    controle.setMirrored(4);
    QCOMPARE(controle.Mirrored(), 0);
    controle.setSteppedDelay(-1);
    QCOMPARE(controle.SteppedDelay(), 0);
    // The minimum is held between 10 and 32700 milliseconds: 5 is raised to the lower end and
    // 40000 lowered to the upper.
    controle.setMinFrameDelay(5);
    QCOMPARE(controle.MinFrameDelay(), 10);
    controle.setMinFrameDelay(40000);
    QCOMPARE(controle.MinFrameDelay(), 32700);

    QVERIFY(controle.LoadAnimatedGIF_Array(tresQuadros(0)));
    QCOMPARE(controle.Loops(), 0);
    // An endless picture reports the largest int as the rounds left, while Loops() itself stays 0.
    QCOMPARE(controle.LoopsRemaining(), INT_MAX);
}

void TesteAniGif::atrasos_data()
{
    // In hundredths of a second, as the file stores it; the other three columns are in
    // milliseconds.
    QTest::addColumn<int>("atraso");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("esperado");

    QTest::newRow("no delay, minimum 50") << 0 << 50 << 0 << 50;
    QTest::newRow("20 ms, minimum 50") << 2 << 50 << 0 << 50;
    // The file's delay is multiplied by 10 and the larger of it and the minimum is used: 10 gives
    // 100, above 50, while the 2 of the row before gives 20 and yields to 50.
    QTest::newRow("100 ms, minimum 50") << 10 << 50 << 0 << 100;
    QTest::newRow("minimum 5 becomes 10") << 0 << 5 << 0 << 10;
    // A positive stepped delay replaces both other values instead of being compared with them:
    // neither the 500 ms of the file nor, in the next row, the minimum of 300 counts.
    QTest::newRow("stepped 200 over a longer delay") << 50 << 50 << 200 << 200;
    QTest::newRow("stepped 200 over a larger minimum") << 0 << 300 << 200 << 200;
    QTest::newRow("stepped -1 is off") << 10 << 50 << -1 << 100;
}

void TesteAniGif::atrasos()
{
    QFETCH(int, atraso);
    QFETCH(int, minimo);
    QFETCH(int, passo);
    QFETCH(int, esperado);

    ucAniGIF controle;
    controle.setDelayAnimation(0);
    controle.setMinFrameDelay(minimo);
    controle.setSteppedDelay(passo);
    // The second frame is needed because a single one never plays and would report an interval of
    // -1.
    QVERIFY(controle.LoadAnimatedGIF_Array(gif({{0, 0, 4, 4, cheio(4, 4, 0), atraso}, {0, 0, 4, 4, cheio(4, 4, 1)}})));
    QCOMPARE(controle.Action(), 1);
    QCOMPARE(controle.IntervaloQuadro(), esperado);
}

namespace {

// What the control reports, in order: "F<frame>t" or "F<frame>m" for FrameChanged by timer or by hand,
// "E" for LoopsEnded.
void registra(ucAniGIF& controle, QStringList& eventos)
{
    // The list is captured by reference, so it has to outlive the control; the tests declare it
    // first, which destroys it last.
    QObject::connect(&controle, &ucAniGIF::FrameChanged, &controle, [&eventos](int q, bool& viaTimer) {
        eventos << QStringLiteral("F%1%2").arg(q).arg(viaTimer ? 't' : 'm');
    });
    QObject::connect(&controle, &ucAniGIF::LoopsEnded, &controle, [&eventos] { eventos << QStringLiteral("E"); });
}

} // namespace

void TesteAniGif::voltas()
{
    QStringList eventos;
    ucAniGIF controle;
    controle.setDelayAnimation(0);
    controle.setMinFrameDelay(10);
    registra(controle, eventos);
    QVERIFY(controle.LoadAnimatedGIF_Array(tresQuadros(2)));
    QCOMPARE(controle.LoopsRemaining(), 2);
    // Two rounds of three frames and the end make seven events. The return to frame 1 after the
    // last round is told by "E" alone, without another "F1t".
    QTRY_COMPARE_WITH_TIMEOUT(eventos.size(), 7, 3000);
    QCOMPARE(eventos, QStringList({"F1t", "F2t", "F3t", "F1t", "F2t", "F3t", "E"}));
    QCOMPARE(controle.CurrentFrame(), 1);
    QCOMPARE(controle.Action(), 0);
    QCOMPARE(controle.IntervaloQuadro(), -1);

    // Endless: still playing after more than two rounds.
    QVERIFY(controle.LoadAnimatedGIF_Array(tresQuadros(0)));
    eventos.clear();
    // A picture played for two rounds would have given at most seven events, so eight shows that
    // the count of 0 is taken as endless.
    QTRY_VERIFY_WITH_TIMEOUT(eventos.size() >= 8, 3000);
    QVERIFY(!eventos.contains(QStringLiteral("E")));
    QCOMPARE(controle.Action(), 1);
}

void TesteAniGif::voltasAcabadasTocamDeNovo()
{
    QStringList eventos;
    ucAniGIF controle;
    controle.setDelayAnimation(0);
    controle.setMinFrameDelay(10);
    registra(controle, eventos);
    QVERIFY(controle.LoadAnimatedGIF_Array(tresQuadros(1)));
    QTRY_COMPARE_WITH_TIMEOUT(eventos.size(), 4, 3000);

    eventos.clear();
    // Play after the rounds have run out fills the count again from Loops(); otherwise it would
    // have none left to play.
    controle.setAction(1);
    QCOMPARE(controle.LoopsRemaining(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(eventos.size(), 4, 3000);
    QCOMPARE(eventos, QStringList({"F1t", "F2t", "F3t", "E"}));
    // Six times the 10 ms delay, long enough for a timer still running after the end to add an
    // event or restart the action.
    QTest::qWait(60);
    QCOMPARE(controle.Action(), 0);
    QCOMPARE(eventos.size(), 4);
}

void TesteAniGif::voltasAlemDe16Bits()
{
    ucAniGIF controle;
    controle.setDelayAnimation(2);
    // Above 32767, so the word in the file must be read as unsigned; read as signed, 40000 would
    // come out as -25536.
    QVERIFY(controle.LoadAnimatedGIF_Array(tresQuadros(40000)));
    QCOMPARE(controle.Loops(), 40000);
    // Too large for the file's 16-bit word, so it can only come from the property. Stopping then
    // refills the rounds left from the new value.
    controle.setLoops(70000);
    controle.setAction(0);
    QCOMPARE(controle.LoopsRemaining(), 70000);
}

void TesteAniGif::acoes()
{
    QStringList eventos;
    ucAniGIF controle;
    controle.setDelayAnimation(2);
    registra(controle, eventos);
    // The frames after the first are decoded a moment later; the picture then rests on frame 1.
    QVERIFY(controle.LoadAnimatedGIF_Array(tresQuadros()));
    // The action already reads as playing while the other frames wait to be decoded. With the
    // setting 2, the end of that decoding returns it to 0 and reports frame 1 as moved by hand.
    QCOMPARE(controle.Action(), 1);
    QTRY_COMPARE(eventos, QStringList({"F1m"}));
    QCOMPARE(controle.Action(), 0);

    eventos.clear();
    // Action 3 steps one frame and leaves the control paused, action 2. From frame 3 it wraps
    // round to 1.
    controle.setAction(3);
    controle.setAction(3);
    QCOMPARE(controle.Action(), 2);
    controle.setAction(3);
    QCOMPARE(controle.CurrentFrame(), 1);
    QCOMPARE(eventos, QStringList({"F2m", "F3m", "F1m"}));

    // Paused, a new stretch keeps the pause without an event; stopped, it rewinds with one.
    eventos.clear();
    controle.setAction(3);
    controle.setStretch(2);
    QCOMPARE(controle.Action(), 2);
    QCOMPARE(controle.CurrentFrame(), 2);
    // Stop, step and stop again leave the control stopped on frame 1; the events are cleared just
    // before the new stretch, so what is compared comes from that call.
    controle.setAction(0);
    controle.setAction(3);
    controle.setAction(0);
    eventos.clear();
    controle.setStretch(0);
    QCOMPARE(eventos, QStringList({"F1m"}));
    QCOMPARE(controle.Action(), 0);

    // Action 4 is a command, not a state: it reads back as 1, playing from frame 1.
    controle.setAction(4);
    QCOMPARE(controle.Action(), 1);
    QCOMPARE(controle.CurrentFrame(), 1);

    // One frame never plays.
    QVERIFY(controle.LoadAnimatedGIF_Array(gif({{0, 0, 4, 4, cheio(4, 4, 0)}})));
    controle.setAction(1);
    QCOMPARE(controle.Action(), 0);
    QCOMPARE(controle.IntervaloQuadro(), -1);

    // At design time nothing plays.
    ucAniGIF projeto;
    // Set before the picture, so that the load itself does not start the animation.
    projeto.setModoProjeto(true);
    projeto.setAnimatedGIF(tresQuadros());
    QCOMPARE(projeto.CurrentFrame(), 1);
    for (int acao : {1, 3, 4}) {
        projeto.setAction(acao);
        QCOMPARE(projeto.Action(), 0);
        QCOMPARE(projeto.CurrentFrame(), 1);
    }
}

void TesteAniGif::esconderPausa()
{
    Hospedeiro h;
    // A full second per frame keeps the two rounds from ending while the test runs, so the actions
    // seen come from hiding and showing.
    h.controle->setMinFrameDelay(1000);
    QVERIFY(h.controle->LoadAnimatedGIF_Array(tresQuadros()));
    QCOMPARE(h.controle->Action(), 1);
    h.controle->hide();
    QCOMPARE(h.controle->Action(), 2);
    h.controle->show();
    QCOMPARE(h.controle->Action(), 1);

    // A pause set by hand does not survive being hidden either: showing the control again starts
    // it playing.
    h.controle->setAction(2);
    h.controle->hide();
    h.controle->show();
    QCOMPARE(h.controle->Action(), 1);
}

void TesteAniGif::quadrosPintados_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fundo");
    QTest::addColumn<QStringList>("esperado");

    // After frame 2 the top left goes back to red, as it was before that frame. After frame 3 the
    // bottom right is cleared, and the host shows there as M while frame 4 adds its two white
    // pixels.
    QTest::newRow("over the host") << descartes() << false
                                   << QStringList{"RRRR/RRRR/RRRR/RRRR", "BBRR/BBRR/RRRR/RRRR", "RRRR/RRRR/RRGG/RRGG",
                                                  "RRRW/RRWR/RRMM/RRMM"};
    // The same frames, but the area cleared after frame 3 takes the solid colour, S, in place of
    // the host's.
    QTest::newRow("over a solid background")
        << descartes() << true
        << QStringList{"RRRR/RRRR/RRRR/RRRR", "BBRR/BBRR/RRRR/RRRR", "RRRR/RRRR/RRGG/RRGG", "RRRW/RRWR/RRSS/RRSS"};
    // Opaque frames that are never cleared: the canvas has no mask, so what no frame has covered yet is black.
    QTest::newRow("first frame not covering the picture")
        << gif({{0, 0, 2, 2, cheio(2, 2, 0), 0, 1}, {2, 2, 2, 2, cheio(2, 2, 1), 0, 1}}) << false
        << QStringList{"RRKK/RRKK/KKKK/KKKK", "RRKK/RRKK/KKGG/KKGG"};
}

void TesteAniGif::quadrosPintados()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fundo);
    QFETCH(QStringList, esperado);

    Hospedeiro h;
    h.controle->setSolidBkgColor(0x00008080);
    h.controle->setSolidBkgColorUsed(fundo);
    h.carrega(bytes);
    QCOMPARE(h.controle->size(), QSize(4, 4));
    // The second round starts with a step from the last frame back to the first, so it fails if
    // anything of the earlier frames stays on the canvas.
    for (int i = 0; i < 2; ++i) {
        for (const QString& quadro : esperado) {
            QCOMPARE(h.letras(), quadro);
            h.controle->setAction(3);
        }
    }
}

// A pause that comes before the frames after the first are decoded must not leave them undecoded.
void TesteAniGif::pausaAntesDaSegundaPassada()
{
    Hospedeiro h;
    h.controle->setDelayAnimation(1);
    QVERIFY(h.controle->LoadAnimatedGIF_Array(tresQuadros()));
    QCOMPARE(h.controle->Action(), 1);
    // Comes before the event loop has run, so the decoding of frames 2 and 3 is still pending when
    // the playing stops.
    h.controle->setAction(2);
    // The step must show frame 2 in its own colour, green, at once; a frame not yet decoded could
    // not give those pixels.
    h.controle->setAction(3);
    QCOMPARE(h.controle->CurrentFrame(), 2);
    QCOMPARE(h.letras(), QStringLiteral("GGGG/GGGG/GGGG/GGGG"));
    h.controle->setAction(3);
    QCOMPARE(h.letras(), QStringLiteral("BBBB/BBBB/BBBB/BBBB"));
}

void TesteAniGif::deslocamentos_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("tocando");

    const QByteArray um = gif({{0, 0, 4, 4, metades()}});
    // Both frames have the same pixels, so the expected letters hold whichever of them is on show.
    // There is no loop block, so the playing goes on without end.
    const QByteArray dois = gif({{0, 0, 4, 4, metades(), 0, 1}, {0, 0, 4, 4, metades(), 0, 1}});
    QTest::newRow("one frame") << um << false;
    QTest::newRow("composed frames") << dois << false;
    QTest::newRow("composed frames, playing") << dois << true;
}

// The frame moves right and down; while playing, the shift shows from the next frame on.
void TesteAniGif::deslocamentos()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, tocando);

    Hospedeiro h;
    h.carrega(bytes);
    if (tocando) {
        h.controle->setMinFrameDelay(20);
        h.controle->setAction(1);
    }
    h.controle->setOffsetX(1);
    h.controle->setOffsetY(2);
    // Waits for the next frame, because the shift is not expected before it; without the wait, the
    // old position could be read.
    if (tocando)
        QTRY_COMPARE(h.controle->CurrentFrame(), 2);
    // The first two lines and the first column show the host. BRGG, moved one to the right,
    // becomes MBRG, its last column falling outside the 4 by 4 area read.
    QCOMPARE(h.letras(), QStringLiteral("MMMM/MMMM/MBRG/MRRG"));
}

void TesteAniGif::mouse()
{
    Hospedeiro h;
    h.carrega(tresQuadros());
    QSignalSpy descidas(h.controle, &ucAniGIF::MouseDown);
    QSignalSpy subidas(h.controle, &ucAniGIF::MouseUp);
    QSignalSpy cliques(h.controle, &ucAniGIF::Click);
    QTest::mouseClick(h.controle, Qt::RightButton, Qt::ShiftModifier, QPoint(2, 3));
    QCOMPARE(descidas.size(), 1);
    // Button 2 is the right one and 1 the Shift key. The position is in twips, 15 to a pixel: 2
    // becomes 30 and 3 becomes 45.
    QCOMPARE(descidas.at(0), QVariantList({2, 1, 30.0f, 45.0f}));
    QCOMPARE(subidas.size(), 1);
    // The right button raises Click as well as the down and up events.
    QCOMPARE(cliques.size(), 1);
}

void TesteAniGif::esticar_data()
{
    QTest::addColumn<int>("stretch");
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QSize>("esperado");

    // Each side is limited on its own, with no regard for the aspect: min(16, 4) by min(2, 4)
    // gives 4 by 2.
    QTest::newRow("0 never larger than the picture") << 0 << QSize(16, 2) << QSize(4, 2);
    // The smaller ratio rules: 16/4 is 4 and 8/4 is 2, so the picture is doubled to 8 by 8.
    QTest::newRow("1 fits keeping the aspect") << 1 << QSize(16, 8) << QSize(8, 8);
    QTest::newRow("2 fills the control") << 2 << QSize(16, 8) << QSize(16, 8);
    QTest::newRow("3 never enlarges") << 3 << QSize(16, 8) << QSize(4, 4);
    // The ratios are 2/4 and 8/4; the smaller, one half, gives 2 by 2.
    QTest::newRow("3 shrinks") << 3 << QSize(2, 8) << QSize(2, 2);
    QTest::newRow("4 the picture's size") << 4 << QSize(16, 8) << QSize(4, 4);
}

void TesteAniGif::esticar()
{
    QFETCH(int, stretch);
    QFETCH(QSize, tamanho);
    QFETCH(QSize, esperado);

    Hospedeiro h(stretch);
    h.controle->resize(30, 30);
    h.carrega(gif({{0, 0, 4, 4, metades()}}));
    // The control answers a resize by taking the size its stretch mode allows, so the size read
    // next can differ from the one asked for.
    h.controle->resize(tamanho);
    QCOMPARE(h.controle->size(), esperado);
    // Only the enlarged rows, modes 1 and 2, have areas wide enough to sample away from the edges
    // between colours.
    if (esperado.width() >= 8) {
        const QImage img = h.imagem(esperado.width(), esperado.height());
        // Near the bottom left, below the enlarged blue pixel, which at 16 by 8 covers the first 4
        // columns and 2 lines.
        QCOMPARE(img.pixel(1, esperado.height() - 2) | 0xFF000000, kVermelho);
        QCOMPARE(img.pixel(esperado.width() - 2, esperado.height() / 2) | 0xFF000000, kVerde);
        // Two pixels more are grabbed on each side; the one just past the right edge must still be
        // the host's, which shows that nothing is painted beyond the control.
        QCOMPARE(h.imagem(esperado.width() + 2, esperado.height() + 2).pixel(esperado.width() + 1, 0) | 0xFF000000,
                 kHospedeiro);
    }
}

void TesteAniGif::espelhar_data()
{
    QTest::addColumn<int>("mirrored");
    QTest::addColumn<bool>("antesDeCarregar");
    QTest::addColumn<QStringList>("esperado");

    const QString normal = QStringLiteral("BRGG/RRGG/RRGG/RRGG");
    // The second string is frame 2, drawn over the first: its white pixel replaces the red one
    // beside the blue.
    QTest::newRow("none") << 0 << false << QStringList{normal, "BWGG/RRGG/RRGG/RRGG"};
    QTest::newRow("horizontal") << 1 << false << QStringList{"GGRB/GGRR/GGRR/GGRR", "GGWB/GGRR/GGRR/GGRR"};
    QTest::newRow("vertical") << 2 << false << QStringList{"RRGG/RRGG/RRGG/BRGG", "RRGG/RRGG/RRGG/BWGG"};
    QTest::newRow("both") << 3 << false << QStringList{"GGRR/GGRR/GGRR/GGRB", "GGRR/GGRR/GGRR/GGWB"};
    QTest::newRow("horizontal, set before the load")
        << 1 << true << QStringList{"GGRB/GGRR/GGRR/GGRR", "GGWB/GGRR/GGRR/GGRR"};
}

void TesteAniGif::espelhar()
{
    QFETCH(int, mirrored);
    QFETCH(bool, antesDeCarregar);
    QFETCH(QStringList, esperado);

    Hospedeiro h;
    if (antesDeCarregar)
        h.controle->setMirrored(mirrored);
    // Frame 2: one white pixel at Left 1 of the 4-pixel-wide picture, which mirrored sits at Left 2.
    h.carrega(gif({{0, 0, 4, 4, metades(), 0, 1}, {1, 0, 1, 1, cheio(1, 1, 3), 0, 1}}));
    // In the row set before the load this repeats the same value, which must not flip the frames a
    // second time; in the others it flips frames already decoded.
    h.controle->setMirrored(mirrored);
    QCOMPARE(h.controle->Mirrored(), mirrored);
    QCOMPARE(h.letras(), esperado[0]);
    h.controle->setAction(3);
    QCOMPARE(h.letras(), esperado[1]);
}

void TesteAniGif::paletas()
{
    Hospedeiro h;
    const QVector<QRgb> local{kAzul, kBranco};
    h.carrega(gif({{0, 0, 4, 4, cheio(4, 4, 0)}, {0, 0, 4, 4, cheio(4, 4, 1), 0, 0, -1, local}}));

    QVector<qint32> cores;
    // Table 0 is the global one, and any number from 1 up asks for the local table of that frame.
    QVERIFY(h.controle->GetPalette(0, cores));
    // Red is in the high byte here, 0xFF0000, the opposite of the solid background colour, where
    // it is in the low one.
    QCOMPARE(cores, QVector<qint32>({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
    QVERIFY(h.controle->GetPalette(2, cores));
    QCOMPARE(cores, QVector<qint32>({0x0000FF, 0xFFFFFF}));
    // Frame 1 has no local table, 3 lies past the last frame and -1 is out of range. These
    // refusals leave the caller's list as the previous call filled it.
    QVERIFY(!h.controle->GetPalette(1, cores));
    QVERIFY(!h.controle->GetPalette(3, cores));
    QVERIFY(!h.controle->GetPalette(-1, cores));
    QCOMPARE(cores, QVector<qint32>({0x0000FF, 0xFFFFFF}));

    // The tables can be changed only after CacheColorTables has kept the originals; until then
    // there is nothing to restore either.
    QVERIFY(!h.controle->SetPalette(0, {0x00FFFF, 0, 0}));
    QVERIFY(!h.controle->RestoreColorTables(false));
    QVERIFY(h.controle->CacheColorTables());
    // A second call is refused while a copy is held, so the originals cannot be replaced by
    // altered tables.
    QVERIFY(!h.controle->CacheColorTables());
    // Five colours for a table of four: the fifth is dropped. The high byte 0x7F is read back from
    // the table as given but is not painted, so the red picture turns plain yellow.
    QVERIFY(h.controle->SetPalette(0, {qint32(0x7FFFFF00), 0, 0, 0, 0x123456}));
    QCOMPARE(h.imagem().pixel(0, 0) | 0xFF000000, 0xFFFFFF00);
    QVERIFY(h.controle->GetPalette(0, cores));
    QCOMPARE(cores, QVector<qint32>({0x7FFFFF00, 0, 0, 0}));

    // With false the kept copy survives and can be restored from again. With true, further down,
    // it is given up, and the next restore is refused.
    QVERIFY(h.controle->RestoreColorTables(false));
    QVERIFY(h.controle->RestoreColorTables(false));
    QCOMPARE(h.letras(), QStringLiteral("RRRR/RRRR/RRRR/RRRR"));
    QVERIFY(h.controle->RestoreColorTables(true));
    QVERIFY(!h.controle->RestoreColorTables(true));

    // A picture without a global table has no table 0.
    h.carrega(gif(quadro({0, 0, 4, 4, cheio(4, 4, 1), 0, 0, -1, local}), 4, 4, "GIF89a", {}));
    QVERIFY(!h.controle->GetPalette(0, cores));
    QVERIFY(h.controle->GetPalette(1, cores));
    QCOMPARE(h.letras(), QStringLiteral("WWWW/WWWW/WWWW/WWWW"));
}

void TesteAniGif::quadroComoFiguraGif()
{
    // A frame large and varied enough to grow the code width and fill the dictionary.
    QByteArray pixels;
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits, give the same pixels in each
    // run. Bits 16 and 17 are taken because the lowest bits of such a generator repeat after a few
    // steps.
    quint32 semente = 12345;
    for (int k = 0; k < 200 * 150; ++k) {
        semente = semente * 1103515245u + 12345u;
        pixels.append(char((semente >> 16) % 4));
    }
    // lzw() writes this frame in 3-bit codes throughout, so wider codes can only occur in the
    // picture the control hands back.
    QuadroTeste grande{0, 0, 200, 150, pixels};
    QuadroTeste transparente{3, 2, 2, 2, QByteArray("\x00\x01\x02\x03", 4)};
    transparente.transparente = 2;
    ucAniGIF controle;
    controle.setDelayAnimation(0);
    QVERIFY(controle.LoadAnimatedGIF_Array(gif({grande, transparente})));
    controle.setAction(0);

    for (int i = 1; i <= 2; ++i) {
        const QuadroTeste& q = i == 1 ? grande : transparente;
        const QByteArray figura = controle.AnimatedGIF();
        QBuffer buffer;
        buffer.setData(figura);
        // Qt's own reader decodes the result, so the control's output is not judged by its own
        // decoder.
        QImageReader leitor(&buffer, "gif");
        const QImage img = leitor.read().convertToFormat(QImage::Format_ARGB32);
        // The picture handed back has the size of the current frame alone: 2 by 2 for the second
        // one, not the 200 by 150 of the whole.
        QCOMPARE(img.size(), QSize(q.largura, q.altura));
        for (int k = 0; k < q.pixels.size(); ++k) {
            const int indice = q.pixels[k];
            const QRgb esperado = indice == q.transparente ? 0 : kGlobal[indice];
            // For a transparent pixel the mask keeps the alpha only, since the colour under it may
            // be anything; for the others the whole value must match.
            if ((img.pixel(k % q.largura, k / q.largura) & (esperado ? 0xFFFFFFFF : 0xFF000000)) != esperado)
                QFAIL(qPrintable(QStringLiteral("frame %1, pixel %2").arg(i).arg(k)));
        }
        // A control extension with the transparency flag, no delay and the transparent index 2. It
        // must be present for the second frame and absent for the first.
        QCOMPARE(figura.contains(QByteArray("\x21\xF9\x04\x01\x00\x00\x02\x00", 8)), q.transparente >= 0);
        controle.setAction(3);
    }
}

void TesteAniGif::propriedadesGuardadas()
{
    const QByteArray bytes = tresQuadros(3);
    ucAniGIF padrao;
    padrao.setModoProjeto(true);
    padrao.setAnimatedGIF(bytes);
    QCOMPARE(padrao.size(), QSize(4, 4));
    // Values still at their defaults are not stored, and neither is the loop count of 3, which
    // came with the picture itself.
    QCOMPARE(padrao.GravaPropriedades().keys(), QStringList{"GIF"});

    ucAniGIF origem;
    origem.setModoProjeto(true);
    QSignalSpy avisos(&origem, &ucAniGIF::PropertyChanged);
    origem.setAnimatedGIF(bytes);
    origem.setMinFrameDelay(80);
    origem.setStretch(2);
    // Differs from the picture's own count of 3, so it has to be stored, though 0 could be
    // mistaken for unset; the stored hash is checked for it below.
    origem.setLoops(0);
    origem.setDelayAnimation(0);
    origem.setMirrored(1);
    origem.setOffsetX(2);
    origem.setOffsetY(-1);
    origem.setSolidBkgColor(0x800000FFu);
    origem.setSolidBkgColorUsed(true);
    origem.setSteppedDelay(100);
    origem.setMousePointer(11);
    // Called twice with the same value on purpose: the expected names hold "Enabled" twice, so the
    // notice does not depend on a change.
    origem.setEnabled(false);
    origem.setEnabled(false);
    QStringList nomes;
    for (const auto& aviso : std::as_const(avisos))
        nomes << aviso.at(0).toString();
    // The notice for the minimum delay is named "Delay". The offsets, the solid background, the
    // stepped delay and the mouse pointer are set without any notice.
    QCOMPARE(nomes, QStringList({"AnimatedGIF", "Delay", "Stretch", "Loops", "DelayAnimation", "Mirrored", "Enabled",
                                 "Enabled"}));

    const QVariantHash guardadas = origem.GravaPropriedades();
    QCOMPARE(guardadas.value(QStringLiteral("GIF")).toByteArray(), bytes);
    QCOMPARE(guardadas.value(QStringLiteral("Loops")), QVariant(0));

    QVariantHash lidas;
    // The keys are handed over in lower case, so the reading must find them without regard to
    // case.
    for (auto it = guardadas.cbegin(); it != guardadas.cend(); ++it)
        lidas.insert(it.key().toLower(), it.value());
    ucAniGIF copia;
    copia.setModoProjeto(true);
    QSignalSpy avisosDaLeitura(&copia, &ucAniGIF::PropertyChanged);
    copia.LePropriedades(lidas);
    // Reading stored values goes through without notices, which would otherwise mark a control
    // just read as changed.
    QCOMPARE(avisosDaLeitura.size(), 0);
    QCOMPARE(copia.FrameCount(), 3);
    QCOMPARE(copia.MinFrameDelay(), 80);
    QCOMPARE(copia.Stretch(), 2);
    QCOMPARE(copia.Loops(), 0);
    QCOMPARE(copia.DelayAnimation(), 0);
    QCOMPARE(copia.Mirrored(), 1);
    QCOMPARE(copia.OffsetX(), 2);
    QCOMPARE(copia.OffsetY(), -1);
    // The top bit comes back too, so the colour must be kept as the whole 32-bit value and not cut
    // to its three colour bytes.
    QCOMPARE(copia.SolidBkgColor(), 0x800000FFu);
    QVERIFY(copia.SolidBkgColorUsed());
    QCOMPARE(copia.SteppedDelay(), 100);
    QCOMPARE(copia.MousePointer(), 11);
    QVERIFY(!copia.isEnabled());
    // Storing the copy must give the same keys and values as the original, so a property kept on
    // one side and not the other shows here.
    QCOMPARE(copia.GravaPropriedades(), guardadas);

    // The picture's own loop count applies when none was stored; a stored -1 for the delayed load reads 1.
    ucAniGIF lida;
    lida.LePropriedades({{QStringLiteral("GIF"), bytes}, {QStringLiteral("DelayLoad"), -1}});
    QCOMPARE(lida.Loops(), 3);
    QCOMPARE(lida.LoopsRemaining(), 3);
    QCOMPARE(lida.DelayAnimation(), 1);

    // A disabled host disables the control without changing its own Enabled.
    QWidget janela;
    auto* filho = new ucAniGIF(&janela);
    QSignalSpy avisosDoFilho(filho, &ucAniGIF::PropertyChanged);
    janela.setEnabled(false);
    QCOMPARE(avisosDoFilho.size(), 0);
    // Qt disables a child along with its parent, so isEnabled() alone would store a state that
    // belongs to the host.
    QVERIFY(!filho->GravaPropriedades().contains(QStringLiteral("Enabled")));
}

void TesteAniGif::leituraRemota_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cancela");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<int>("quadros");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QByteArray>("guardado");

    // The screen of 10 by 6 and the frame's extent, left 1 plus 2, differ on purpose: the size
    // announced comes from the first, the control's width of 3 from the second.
    const QByteArray tela = gif(quadro({1, 1, 2, 2, cheio(2, 2, 1)}), 10, 6);
    const QByteArray maiusculas = gif(quadro({0, 0, 2, 2, cheio(2, 2, 1)}), 10, 6, "GIF89A");
    QTest::newRow("a picture") << tela << false << true << 1 << 3 << tela;
    QTest::newRow("signature in capitals") << maiusculas << false << true << 1 << 2 << maiusculas;
    // The picture is valid, so its size is still announced, but the three frames and the stored
    // bytes of the earlier one stay.
    QTest::newRow("cancelled by the host") << tela << true << true << 3 << 4 << tresQuadros();
    // The 13 bytes before the table and one byte of the table: the signature is good, but the read
    // fails and no size is announced.
    QTest::newRow("14 bytes") << tela.left(14) << false << false << 3 << 4 << tresQuadros();
    QTest::newRow("signature GIF88a") << gif(quadro({0, 0, 2, 2, cheio(2, 2, 1)}), 10, 6, "GIF88a") << false << false
                                      << 3 << 4 << tresQuadros();
}

void TesteAniGif::leituraRemota()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cancela);
    QFETCH(bool, valida);
    QFETCH(int, quadros);
    QFETCH(int, largura);
    QFETCH(QByteArray, guardado);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("remota.gif"));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
    // Closed by hand because the object lives to the end of the test; the bytes must be on disk
    // before the control reads them.
    arquivo.close();

    // At design time: the frames on show and the bytes kept with the stored properties both stay when the
    // read is refused or cancelled.
    ucAniGIF controle;
    controle.setModoProjeto(true);
    controle.setAnimatedGIF(tresQuadros());
    QSignalSpy falhas(&controle, &ucAniGIF::RemoteLoadFailure);
    QList<QSizeF> tamanhos;
    connect(&controle, &ucAniGIF::RemoteLoadComplete, &controle, [&](float w, float h, bool& cancelar) {
        tamanhos << QSizeF(w, h);
        // The flag is a reference that the control reads after the signal returns, so the answer
        // has to be given inside the handler.
        cancelar = cancela;
    });
    controle.LoadAnimatedGIF_Remote(caminho);
    // The result comes later, through the event loop, as one signal or the other; waiting for
    // either lets one test serve both kinds of row.
    QTRY_VERIFY_WITH_TIMEOUT(!tamanhos.isEmpty() || !falhas.isEmpty(), 3000);
    QCOMPARE(falhas.size(), valida ? 0 : 1);
    // The logical screen in twips at 15 to a pixel: 10 becomes 150 and 6 becomes 90.
    QCOMPARE(tamanhos, valida ? QList<QSizeF>{QSizeF(150, 90)} : QList<QSizeF>{});
    QCOMPARE(controle.FrameCount(), quadros);
    QCOMPARE(controle.GravaPropriedades().value(QStringLiteral("GIF")).toByteArray(), guardado);
    QCOMPARE(controle.ActualWidth(), platform::twips(largura));

    controle.LoadAnimatedGIF_Remote(pasta.filePath(QStringLiteral("nao-existe.gif")));
    // The spy still holds the first read's failure, so a refused row reaches 2 here and a valid
    // one 1.
    QTRY_COMPARE_WITH_TIMEOUT(falhas.size(), valida ? 1 : 2, 3000);
}

// A server that accepts the connection and never answers: the read ends as a failure once its time is up.
void TesteAniGif::leituraRemotaSemResposta()
{
    QTcpServer servidor;
    // No port is given, so the system picks a free one and the address below asks the server for
    // it.
    QVERIFY(servidor.listen(QHostAddress::LocalHost));
    ucAniGIF controle;
    // Set before the read starts; 300 ms keeps the test short and well inside the 5 seconds it
    // waits for the failure.
    controle.setLimiteLeituraRemota(300);
    QSignalSpy falhas(&controle, &ucAniGIF::RemoteLoadFailure);
    controle.LoadAnimatedGIF_Remote(QStringLiteral("http://127.0.0.1:%1/figura.gif").arg(servidor.serverPort()));
    QVERIFY(falhas.wait(5000));
    QCOMPARE(controle.FrameCount(), 0);
}

// The test class is declared in a .cpp, so its generated moc code has to be included after it for
// the slots to be found.
QTEST_MAIN(TesteAniGif)
#include "tst_anigif.moc"
