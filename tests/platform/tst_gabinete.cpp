// Cabinets as the delivery file carries them: written in process with a header reserve, read by an
// independent reader (cabextract), tagged in the reserve without ceasing to be cabinets; cabinets from elsewhere,
// laid out by hand, unpacked whole; what an unpacking that fails tells; a database member weighed by its header; and
// the receipt's one-byte code page.
#include "GabineteMontado.h"
#include "ProcessoMedido.h"
#include "core/CabecalhoBanco.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "platform/VersaoZev.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Runs cabextract: its standard output when it succeeded.
std::optional<QString> cabextract(const QStringList& argumentos)
{
    QProcess p;
    p.start(QStringLiteral("cabextract"), argumentos);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "cabextract:" << p.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

quint16 palavra(const QByteArray& dados, int posicao)
{
    return static_cast<quint16>(static_cast<quint8>(dados[posicao]) | static_cast<quint8>(dados[posicao + 1]) << 8);
}

// Moves the member of a one-folder cabinet without a reserve to a second folder over the same data blocks, the
// first folder left without files: the folder entry is repeated, and every offset past it moves by its 8 bytes.
QByteArray naSegundaPasta(QByteArray bytes)
{
    const auto numero = [&bytes](int posicao) {
        return static_cast<quint32>(palavra(bytes, posicao) | palavra(bytes, posicao + 2) << 16);
    };
    const auto escreve = [&bytes](int posicao, quint32 valor, int tamanho) {
        for (int i = 0; i < tamanho; ++i)
            bytes[posicao + i] = static_cast<char>((valor >> (8 * i)) & 0xFF);
    };
    constexpr int kPasta = 36;
    bytes.insert(kPasta + 8, bytes.mid(kPasta, 8));
    escreve(26, 2, 2);
    for (const int posicao : {8, 16, kPasta, kPasta + 8})
        escreve(posicao, numero(posicao) + 8, 4);
    escreve(static_cast<int>(numero(16)) + 8, 1, 2);
    return bytes;
}

// A database-like file: text that compresses, and noise that does not, over several MSZIP blocks.
QByteArray conteudoExemplo()
{
    QByteArray bytes;
    for (int i = 0; i < 4000; ++i)
        bytes += "linha " + QByteArray::number(i) + " de um relatório\n";
    QRandomGenerator aleatorio(7);
    for (int i = 0; i < 100000; ++i)
        bytes.append(static_cast<char>(aleatorio.bounded(256)));
    return bytes;
}

// A folder in which this thread can make no file, for the life of the object: read-only for its owner, and, where the
// process may write anywhere (run by root), that power set aside in this thread meanwhile.
class PastaSomenteLeitura {
public:
    explicit PastaSomenteLeitura(QString pasta) : m_pasta(std::move(pasta))
    {
        QFile::setPermissions(m_pasta, QFile::ReadOwner | QFile::ExeOwner);
        if (syscall(SYS_capget, &m_cabeca, m_antes) != 0)
            return;
        __user_cap_data_struct sem[2] = {m_antes[0], m_antes[1]};
        sem[CAP_DAC_OVERRIDE / 32].effective &= ~(1U << (CAP_DAC_OVERRIDE % 32));
        m_mudou = syscall(SYS_capset, &m_cabeca, sem) == 0;
    }
    ~PastaSomenteLeitura()
    {
        if (m_mudou)
            syscall(SYS_capset, &m_cabeca, m_antes);
        QFile::setPermissions(m_pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    PastaSomenteLeitura(const PastaSomenteLeitura&) = delete;
    PastaSomenteLeitura& operator=(const PastaSomenteLeitura&) = delete;

private:
    QString m_pasta;
    __user_cap_header_struct m_cabeca{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_antes[2]{};
    bool m_mudou = false;
};

// A database with other bytes written at `posicao` of its header.
QByteArray comBytes(QByteArray banco, int posicao, const QByteArray& bytes)
{
    return banco.replace(posicao, bytes.size(), bytes);
}

// The member as a cabinet's blocks hold it: `primeiroBloco` bytes in the first (0: blocks of 32 KiB throughout), after
// `antes` bytes of no member.
QList<BlocoGabinete> blocosDoMembro(const QByteArray& membro, int primeiroBloco, qint64 antes)
{
    const QByteArray pasta = QByteArray(antes, '-') + membro;
    if (primeiroBloco == 0)
        return BlocosDe(pasta);
    return QList<BlocoGabinete>{{pasta.left(primeiroBloco), 1}} + BlocosDe(pasta.mid(primeiroBloco));
}

} // namespace

class TestGabinete : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gabineteComReserva();
    void versaoNaReserva();
    void versaoRecusada_data();
    void versaoRecusada();
    void destinoInacessivel();
    void extracaoDizPorqueFalhou_data();
    void extracaoDizPorqueFalhou();
    void membroQueNaoSeGrava();
    void reservaNosBlocos_data();
    void reservaNosBlocos();
    void inicioDoMembro_data();
    void inicioDoMembro();
    void membroGrandeRecusadoAntes_data();
    void membroGrandeRecusadoAntes();
    void tamanhoDoCabecalho_data();
    void tamanhoDoCabecalho();
    void bombaTardia_data();
    void bombaTardia();
    void windows1252();
};

void TestGabinete::gabineteComReserva()
{
    QTemporaryDir pasta;
    const QByteArray conteudo = conteudoExemplo();
    grava(pasta.filePath(QStringLiteral("origem.bin")), conteudo);
    const QString gabinete = pasta.filePath(QStringLiteral("saida.ZE_"));
    QString erro;
    QVERIFY2(
        EscreveGabinete(gabinete,
                        {{QStringLiteral("1122233300014405032009.mdb"), pasta.filePath(QStringLiteral("origem.bin"))}},
                        6144, &erro),
        qPrintable(erro));

    const QByteArray bytes = le(gabinete);
    QVERIFY(bytes.startsWith("MSCF"));
    QVERIFY(palavra(bytes, 30) & 0x0004);
    QCOMPARE(palavra(bytes, 36), quint16(6144));
    QVERIFY(bytes.size() < conteudo.size());

    ConteudoGabinete lido;
    QVERIFY2(LeGabinete(gabinete, lido, &erro), qPrintable(erro));
    QCOMPARE(lido.membros.size(), 1);
    QCOMPARE(lido.membros.first().nome, QStringLiteral("1122233300014405032009.mdb"));
    QCOMPARE(lido.membros.first().tamanho, conteudo.size());
    QCOMPARE(lido.reserva, QByteArray(6144, '\0'));

    const std::optional<QString> listagem = cabextract({QStringLiteral("-l"), gabinete});
    QVERIFY(listagem);
    QVERIFY2(listagem->contains(QStringLiteral("1122233300014405032009.mdb")), qPrintable(*listagem));
    const QString extraidos = pasta.filePath(QStringLiteral("extraidos"));
    QVERIFY(cabextract({QStringLiteral("-q"), QStringLiteral("-d"), extraidos, gabinete}).has_value());
    QCOMPARE(QDir(extraidos).entryList(QDir::Files), QStringList{QStringLiteral("1122233300014405032009.mdb")});
    QCOMPARE(le(QDir(extraidos).filePath(QStringLiteral("1122233300014405032009.mdb"))), conteudo);
}

void TestGabinete::versaoNaReserva()
{
    QTemporaryDir pasta;
    const QByteArray conteudo = conteudoExemplo();
    grava(pasta.filePath(QStringLiteral("a.mdb")), conteudo);
    const QString gabinete = pasta.filePath(QStringLiteral("a.ZE_"));
    const QString marcado = pasta.filePath(QStringLiteral("a.ZEV"));
    QVERIFY(EscreveGabinete(gabinete, {{QStringLiteral("a.mdb"), pasta.filePath(QStringLiteral("a.mdb"))}}, 6144));

    QVERIFY(add_version("zevv3.0100", QFile::encodeName(gabinete), QFile::encodeName(marcado)) != 0);
    const QByteArray antes = le(gabinete);
    const QByteArray depois = le(marcado);
    QCOMPARE(depois.size(), antes.size());
    QCOMPARE(depois.mid(40, 10), QByteArray("zevv3.0100"));
    QCOMPARE(depois.mid(50, 6144 - 10), QByteArray(6144 - 10, '\0'));
    QCOMPARE(depois.left(40), antes.left(40));
    QCOMPARE(depois.mid(40 + 6144), antes.mid(40 + 6144));

    ConteudoGabinete lido;
    QVERIFY(LeGabinete(marcado, lido));
    QCOMPARE(LeVersao(lido.reserva), QByteArray("zevv3.0100"));
    const QString extraidos = pasta.filePath(QStringLiteral("extraidos"));
    QVERIFY(cabextract({QStringLiteral("-q"), QStringLiteral("-d"), extraidos, marcado}).has_value());
    QCOMPARE(le(QDir(extraidos).filePath(QStringLiteral("a.mdb"))), conteudo);
}

void TestGabinete::versaoRecusada_data()
{
    QTest::addColumn<QString>("origem");
    QTest::addColumn<int>("reserva");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::newRow("no file") << QStringLiteral("inexistente.ZE_") << -1 << QByteArray();
    QTest::newRow("not a cabinet") << QStringLiteral("texto.ZE_") << -1 << QByteArray(100, 'x');
    QTest::newRow("cabinet without reserve") << QStringLiteral("sem.ZE_") << 0 << QByteArray();
    QTest::newRow("reserve shorter than the tag") << QStringLiteral("curta.ZE_") << 4 << QByteArray();
}

void TestGabinete::versaoRecusada()
{
    QFETCH(QString, origem);
    QFETCH(int, reserva);
    QFETCH(QByteArray, conteudo);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(origem);
    if (!conteudo.isEmpty())
        grava(caminho, conteudo);
    if (reserva >= 0) {
        grava(pasta.filePath(QStringLiteral("m.mdb")), "conteudo");
        QVERIFY(
            EscreveGabinete(caminho, {{QStringLiteral("m.mdb"), pasta.filePath(QStringLiteral("m.mdb"))}}, reserva));
    }
    const QString marcado = pasta.filePath(QStringLiteral("marcado.ZEV"));
    QCOMPARE(add_version("zevv3.0100", QFile::encodeName(caminho), QFile::encodeName(marcado)), std::int16_t(0));
    QVERIFY(!QFile::exists(marcado));
}

void TestGabinete::destinoInacessivel()
{
    QTemporaryDir pasta;
    grava(pasta.filePath(QStringLiteral("m.mdb")), "conteudo");
    QString erro;
    QVERIFY(!EscreveGabinete(pasta.filePath(QStringLiteral("falta/m.ZE_")),
                             {{QStringLiteral("m.mdb"), pasta.filePath(QStringLiteral("m.mdb"))}}, 6144, &erro));
    QVERIFY(!erro.isEmpty());
    QVERIFY(!EscreveGabinete(pasta.filePath(QStringLiteral("m.ZE_")),
                             {{QStringLiteral("m.mdb"), pasta.filePath(QStringLiteral("falta.mdb"))}}, 6144, &erro));
    QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("m.ZE_"))));
}

void TestGabinete::extracaoDizPorqueFalhou_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("danificado");
    QTest::addColumn<QString>("mensagem"); // empty: unpacked; <pasta> stands for the folder
    QTest::newRow("unpacked") << "inteiro" << false << QString();
    QTest::newRow("the member in the second folder") << "segunda" << false << QString();
    QTest::newRow("no room for the member")
        << "cheio" << false
        << QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <pasta>/saida/m.mdb.\nMensagem do "
                          "sistema: ") +
               qt_error_string(ENOSPC);
    QTest::newRow("cabinet not there") << "ausente" << false
                                       << QStringLiteral(
                                              "O arquivo <pasta>/m.Bak não foi encontrado.\nMensagem do sistema: ") +
                                              qt_error_string(ENOENT);
    QTest::newRow("not a cabinet") << "texto" << true << QStringLiteral("*");
    QTest::newRow("cabinet cut short") << "cortado" << true << QStringLiteral("*");
    QTest::newRow("the member declares less than its blocks hold") << "menor" << true << QStringLiteral("*");
    QTest::newRow("two members") << "dois" << true
                                 << QStringLiteral("<pasta>/m.Bak: o arquivo não contém um único banco de dados");
}

// A cabinet that cannot be unpacked tells whether it is damaged or why it could not be read or its member
// written; the cabinet is only read, and no part of the member is left.
void TestGabinete::extracaoDizPorqueFalhou()
{
    QFETCH(QString, caso);
    QFETCH(bool, danificado);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    const QByteArray conteudo = conteudoExemplo();
    grava(pasta.filePath(QStringLiteral("m.mdb")), conteudo);
    const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
    QList<MembroGabinete> membros{{QStringLiteral("m.mdb"), pasta.filePath(QStringLiteral("m.mdb"))}};
    if (caso == QLatin1String("dois"))
        membros << MembroGabinete{QStringLiteral("n.mdb"), pasta.filePath(QStringLiteral("m.mdb"))};
    QVERIFY(EscreveGabinete(gabinete, membros, 0));
    if (caso == QLatin1String("texto"))
        grava(gabinete, "MSCF não é um gabinete");
    if (caso == QLatin1String("segunda"))
        grava(gabinete, naSegundaPasta(le(gabinete)));
    if (caso == QLatin1String("cortado"))
        QVERIFY(QFile(gabinete).resize(QFileInfo(gabinete).size() / 2));
    if (caso == QLatin1String("ausente"))
        QVERIFY(QFile::remove(gabinete));
    if (caso == QLatin1String("menor")) {
        // The member's entry (its size first) declares 8 KiB; its data blocks hold the whole member.
        QByteArray bytes = le(gabinete);
        const int entrada = palavra(bytes, 16) | palavra(bytes, 18) << 16;
        for (int i = 0; i < 4; ++i)
            bytes[entrada + i] = static_cast<char>((8192 >> (8 * i)) & 0xFF);
        grava(gabinete, bytes);
    }
    const QByteArray antes = le(gabinete);
    const QString saida = pasta.filePath(QStringLiteral("saida"));
    QVERIFY(QDir().mkpath(saida));
    const QString destino = QDir(saida).filePath(QStringLiteral("m.mdb"));
    if (caso == QLatin1String("cheio"))
        DefineMeioGravacao([saida](const QString& caminho, qint64 tamanho) {
            return caminho.startsWith(saida) && tamanho > 0 ? ENOSPC : 0;
        });
    QString erro;
    bool ficouDanificado = !danificado;
    const bool extraiu = ExtraiGabinete(gabinete, destino, &erro, &ficouDanificado);
    DefineMeioGravacao({});
    QCOMPARE(extraiu, mensagem.isEmpty());
    QCOMPARE(ficouDanificado, danificado);
    if (mensagem != QLatin1String("*"))
        QCOMPARE(erro, mensagem.replace(QStringLiteral("<pasta>"), pasta.path()));
    QCOMPARE(le(gabinete), antes);
    QCOMPARE(QDir(saida).entryList(QDir::Files | QDir::Hidden),
             extraiu ? QStringList{QStringLiteral("m.mdb")} : QStringList());
    if (extraiu)
        QCOMPARE(le(destino), conteudo);
}

// A member that cannot be written while it is unpacked is told as the write failure it is, not as a damaged copy.
void TestGabinete::membroQueNaoSeGrava()
{
    QTemporaryDir pasta;
    grava(pasta.filePath(QStringLiteral("m.mdb")), conteudoExemplo());
    const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
    QVERIFY(EscreveGabinete(gabinete, {{QStringLiteral("m.mdb"), pasta.filePath(QStringLiteral("m.mdb"))}}, 0));
    const QString saida = pasta.filePath(QStringLiteral("saida"));
    QVERIFY(QDir().mkpath(saida));
    const QString destino = QDir(saida).filePath(QStringLiteral("m.mdb"));
    QString erro;
    bool danificado = true;
    bool extraiu = true;
    {
        const PastaSomenteLeitura somenteLeitura(saida);
        extraiu = ExtraiGabinete(gabinete, destino, &erro, &danificado);
    }
    QVERIFY(!extraiu);
    QVERIFY(!danificado);
    const QString causa =
        QStringLiteral("Acesso negado: não há permissão para gravar o arquivo %1.\nMensagem do sistema: ").arg(destino);
    QVERIFY2(erro.startsWith(causa) && erro.size() > causa.size(), qPrintable(erro));
    QCOMPARE(QDir(saida).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestGabinete::reservaNosBlocos_data()
{
    QTest::addColumn<int>("reservaCabecalho");
    QTest::addColumn<int>("reservaPasta");
    QTest::addColumn<int>("reservaBloco");
    QTest::newRow("a reserve in each data block") << 0 << 0 << 8;
    QTest::newRow("reserves in the header, the folder and each data block") << 20 << 4 << 255;
}

// A cabinet from elsewhere whose data blocks carry a reserve (this program writes none) is a valid one, and unpacks
// whole.
void TestGabinete::reservaNosBlocos()
{
    QFETCH(int, reservaCabecalho);
    QFETCH(int, reservaPasta);
    QFETCH(int, reservaBloco);
    QTemporaryDir pasta;
    const QByteArray conteudo = conteudoExemplo();
    const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
    FormaGabinete forma;
    forma.reservaCabecalho = reservaCabecalho;
    forma.reservaPasta = reservaPasta;
    forma.reservaBloco = reservaBloco;
    grava(gabinete, MontaGabinete(BlocosDe(conteudo), forma));
    const QString extraidos = pasta.filePath(QStringLiteral("extraidos"));
    QVERIFY(cabextract({QStringLiteral("-q"), QStringLiteral("-d"), extraidos, gabinete}).has_value());
    QCOMPARE(le(QDir(extraidos).filePath(QStringLiteral("m.mdb"))), conteudo);

    const QString destino = pasta.filePath(QStringLiteral("m.mdb"));
    QString erro;
    bool danificado = true;
    QVERIFY2(ExtraiGabinete(gabinete, destino, &erro, &danificado), qPrintable(erro));
    QVERIFY(!danificado);
    QCOMPARE(le(destino), conteudo);
}

void TestGabinete::inicioDoMembro_data()
{
    QTest::addColumn<bool>("comprimido");
    QTest::addColumn<bool>("comoPedido"); // the member begins with the bytes asked for
    QTest::newRow("MSZIP, beginning as asked") << true << true;
    QTest::newRow("MSZIP, of other contents") << true << false;
    QTest::newRow("stored, beginning as asked") << false << true;
    QTest::newRow("stored, of other contents") << false << false;
}

// Asked for the bytes its member must begin with, the unpacking refuses a member of other contents as damaged before
// it writes anything, and unpacks one that begins so.
void TestGabinete::inicioDoMembro()
{
    QFETCH(bool, comprimido);
    QFETCH(bool, comoPedido);
    const QByteArray inicio("SQLite format 3\0", 16);
    const QByteArray conteudo = (comoPedido ? inicio : QByteArray(16, '\0')) + conteudoExemplo();
    QTemporaryDir pasta;
    const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
    FormaGabinete forma;
    forma.comprimido = comprimido;
    // Blocks of a reserve, as a cabinet from elsewhere may have, the first one's data behind it.
    forma.reservaBloco = 4;
    grava(gabinete, MontaGabinete(BlocosDe(conteudo), forma));
    const QString saida = pasta.filePath(QStringLiteral("saida"));
    QVERIFY(QDir().mkpath(saida));
    // The disk is asked for room for the member only once it is known for what it is.
    int criados = 0;
    DefineMeioGravacao([saida, &criados](const QString& caminho, qint64) {
        criados += caminho.startsWith(saida) ? 1 : 0;
        return 0;
    });
    QString erro;
    bool danificado = comoPedido;
    const bool extraiu =
        ExtraiGabinete(gabinete, QDir(saida).filePath(QStringLiteral("m.mdb")), &erro, &danificado, {inicio});
    DefineMeioGravacao({});
    QCOMPARE(extraiu, comoPedido);
    QCOMPARE(danificado, !comoPedido);
    if (comoPedido) {
        QCOMPARE(le(QDir(saida).filePath(QStringLiteral("m.mdb"))), conteudo);
        return;
    }
    QCOMPARE(erro, gabinete + QStringLiteral(": o arquivo não contém um banco de dados"));
    QCOMPARE(criados, 0);
    QCOMPARE(QDir(saida).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestGabinete::membroGrandeRecusadoAntes_data()
{
    QTest::addColumn<bool>("declaraDemais");
    QTest::addColumn<QString>("mensagem"); // <pasta> stands for the folder, <tamanho> for the member's own size
    QTest::newRow("declares 1.5 GB it does not hold")
        << true
        << QStringLiteral("O arquivo <pasta>/m.Bak declara um banco de dados de 1.610.612.736 bytes, mais do que o seu "
                          "conteúdo pode conter (<tamanho> bytes): o arquivo está danificado.");
    QTest::newRow("no room for its size")
        << false
        << QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <pasta>/saida/m.mdb.\nMensagem do "
                          "sistema: ") +
               qt_error_string(ENOSPC);
}

// A member too big for what the cabinet holds, or for the disk it goes to, is refused from its declared size before
// it is unpacked: no file is made for it, and the message tells why.
void TestGabinete::membroGrandeRecusadoAntes()
{
    QFETCH(bool, declaraDemais);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    const QByteArray conteudo = conteudoExemplo();
    grava(pasta.filePath(QStringLiteral("m.mdb")), conteudo);
    const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
    QVERIFY(EscreveGabinete(gabinete, {{QStringLiteral("m.mdb"), pasta.filePath(QStringLiteral("m.mdb"))}}, 0));
    if (declaraDemais) {
        // The member's entry (its size first) is where the header's offset of the entries points.
        QByteArray bytes = le(gabinete);
        const int entrada = palavra(bytes, 16) | palavra(bytes, 18) << 16;
        const quint32 tamanho = 1610612736U;
        for (int i = 0; i < 4; ++i)
            bytes[entrada + i] = static_cast<char>((tamanho >> (8 * i)) & 0xFF);
        grava(gabinete, bytes);
    }
    const QString saida = pasta.filePath(QStringLiteral("saida"));
    QVERIFY(QDir().mkpath(saida));
    // The disk has room for anything but the member whole; the files it is asked to make are counted.
    // The disk is asked for room for the member only once it is known for what it is.
    int criados = 0;
    DefineMeioGravacao([saida, &criados, tamanho = conteudo.size()](const QString& caminho, qint64 pedido) {
        if (!caminho.startsWith(saida))
            return 0;
        if (pedido == 0)
            ++criados;
        return pedido >= tamanho ? ENOSPC : 0;
    });
    QString erro;
    bool danificado = true;
    const bool extraiu = ExtraiGabinete(gabinete, QDir(saida).filePath(QStringLiteral("m.mdb")), &erro, &danificado);
    DefineMeioGravacao({});
    QVERIFY(!extraiu);
    QVERIFY(!danificado);
    QCOMPARE(erro, mensagem.replace(QStringLiteral("<pasta>"), pasta.path())
                       .replace(QStringLiteral("<tamanho>"),
                                QLocale(QLocale::Portuguese, QLocale::Brazil).toString(conteudo.size())));
    QCOMPARE(criados, 0);
    QCOMPARE(QDir(saida).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestGabinete::tamanhoDoCabecalho_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<int>("primeiroBloco"); // the bytes of the folder's first block (0: 32 KiB)
    QTest::addColumn<bool>("comprimido");
    QTest::addColumn<qint64>("antes");   // the folder's bytes before the member
    QTest::addColumn<bool>("adiantado"); // told from the blocks up to the header, before any file is made
    QTest::newRow("pages of 4 KiB") << 4096 << 0 << true << qint64(0) << true;
    QTest::newRow("pages of 64 KiB, written as 1") << 65536 << 0 << true << qint64(0) << true;
    QTest::newRow("the header over the first blocks, packed each over the one before")
        << 4096 << 60 << true << qint64(0) << true;
    QTest::newRow("stored blocks, the header over the first ones") << 512 << 40 << false << qint64(0) << true;
    QTest::newRow("a member that starts 2 MiB into its folder") << 4096 << 0 << true << qint64(1 << 21) << true;
    QTest::newRow("stored blocks, a member that starts 2 MiB into its folder")
        << 512 << 0 << false << qint64(1 << 21) << true;
}

// A database member is as long as its header says: one a page longer or shorter is refused as damaged, from the blocks
// that hold its header (wherever in its folder it starts) before anything of it is written, and so is a header of a
// page size the engine does not take, or of a page count it would not trust (which the program's engine always keeps).
void TestGabinete::tamanhoDoCabecalho()
{
    QFETCH(int, pagina);
    QFETCH(int, primeiroBloco);
    QFETCH(bool, comprimido);
    QFETCH(qint64, antes);
    QFETCH(bool, adiantado);
    const QByteArray banco = BancoSqlite(pagina);
    QCOMPARE(TamanhoBancoSqlite(banco.left(kCabecalhoBancoSqlite)), qint64(banco.size()));
    const QByteArray pagina0(pagina, '\0');
    struct Caso {
        const char* nome;
        QByteArray membro;
        QString recusa; // empty: taken
    };
    const QString maior =
        QStringLiteral(
            ": o arquivo contém um banco de dados de %1 bytes, mais do que o seu cabeçalho declara (%2 bytes)")
            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(banco.size() + pagina),
                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(banco.size()));
    const QString menor =
        QStringLiteral(
            ": o arquivo contém um banco de dados de %1 bytes, menos do que o seu cabeçalho declara (%2 bytes)")
            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(banco.size() - pagina),
                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(banco.size()));
    const QString outro = QStringLiteral(": o arquivo não contém um banco de dados");
    const QList<Caso> casos{
        {"the header's size", banco, {}},
        {"a page longer", banco + pagina0, maior},
        {"a page shorter", banco.chopped(pagina), menor},
        {"a page longer, its count valid for another change", comBytes(banco, 95, {1, char(banco[27] ^ 1)}) + pagina0,
         outro},
        {"a page longer, no count", comBytes(banco, 28, QByteArray(4, '\0')) + pagina0, outro},
        {"a page size the engine does not take", comBytes(banco, 16, QByteArray("\x03\xE8", 2)), outro},
    };
    for (const Caso& caso : casos) {
        QTemporaryDir pasta;
        const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
        FormaGabinete forma;
        forma.comprimido = comprimido;
        forma.encadeado = true;
        forma.inicio = antes;
        grava(gabinete, MontaGabinete(blocosDoMembro(caso.membro, primeiroBloco, antes), forma));
        const QString saida = pasta.filePath(QStringLiteral("saida"));
        QVERIFY(QDir().mkpath(saida));
        int criados = 0;
        DefineMeioGravacao([saida, &criados](const QString& caminho, qint64) {
            criados += caminho.startsWith(saida) ? 1 : 0;
            return 0;
        });
        QString erro;
        bool danificado = false;
        const QString destino = QDir(saida).filePath(QStringLiteral("m.mdb"));
        const bool extraiu = ExtraiGabinete(gabinete, destino, &erro, &danificado, kMembroBancoSqlite);
        DefineMeioGravacao({});
        QVERIFY2(extraiu == caso.recusa.isEmpty(), caso.nome);
        if (extraiu) {
            QVERIFY2(le(destino) == caso.membro, caso.nome);
            continue;
        }
        QVERIFY2(danificado, caso.nome);
        QCOMPARE(erro, gabinete + caso.recusa);
        if (adiantado)
            QCOMPARE(criados, 0);
        QCOMPARE(QDir(saida).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

void TestGabinete::bombaTardia_data()
{
    QTest::addColumn<int>("primeiroBloco"); // the bytes of the folder's first block (0: 32 KiB)
    QTest::addColumn<QString>("contagem");  // the header's page count: as written, far beyond the zeros, not trusted
    QTest::addColumn<qint64>("antes");      // the folder's bytes before the member
    QTest::newRow("the header in the first block") << 0 << QString() << qint64(0);
    QTest::newRow("the header over the first blocks") << 60 << QString() << qint64(0);
    QTest::newRow("a page count beyond the zeros") << 0 << QStringLiteral("enorme") << qint64(0);
    QTest::newRow("a page count valid for another change") << 0 << QStringLiteral("sem validade") << qint64(0);
    QTest::newRow("the member 1.1 MB into its folder") << 0 << QString() << qint64(1100000);
}

// A database followed by 1.5 GB of zeros, in a cabinet of a few megabytes, is refused without its zeros being
// unpacked, whatever page count its header gives and wherever in its folder it starts: in a process of the test's own,
// which writes no more than the database and a block, and takes a small part of the processor time that unpacking it
// whole takes (some seconds).
void TestGabinete::bombaTardia()
{
    QFETCH(int, primeiroBloco);
    QFETCH(QString, contagem);
    QFETCH(qint64, antes);
    QByteArray banco = BancoSqlite();
    if (contagem == QLatin1String("enorme"))
        banco = comBytes(banco, 28, QByteArray("\x7F\xFF\xFF\xFF", 4));
    else if (!contagem.isEmpty())
        banco = comBytes(banco, 95, QByteArray(1, char(banco[95] ^ 1)));
    constexpr int kBlocos = 49152;
    QList<BlocoGabinete> blocos = blocosDoMembro(banco, primeiroBloco, antes);
    blocos.append({QByteArray(32768, '\0'), kBlocos});
    QTemporaryDir pasta;
    const QString gabinete = pasta.filePath(QStringLiteral("m.Bak"));
    FormaGabinete forma;
    forma.encadeado = true;
    forma.inicio = antes;
    grava(gabinete, MontaGabinete(blocos, forma));
    const QString destino = pasta.filePath(QStringLiteral("m.mdb"));
    const Medida medida = EmProcessoProprio([&] {
        QString erro;
        bool danificado = false;
        const bool extraiu = ExtraiGabinete(gabinete, destino, &erro, &danificado, kMembroBancoSqlite);
        return QByteArray(extraiu ? "extraiu" : danificado ? "danificado " : "falhou ") + erro.toUtf8();
    });
    qInfo("%lld bytes written, %.2f s of processor time", medida.escritos, medida.segundosCpu);
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    const qint64 tamanho = banco.size() + qint64(kBlocos) * 32768;
    const QString recusa =
        contagem.isEmpty()
            ? QStringLiteral("o arquivo contém um banco de dados de %1 bytes, mais do que o seu cabeçalho declara (%2 "
                             "bytes)")
                  .arg(local.toString(tamanho), local.toString(banco.size()))
        : contagem == QLatin1String("enorme")
            ? QStringLiteral("o arquivo contém um banco de dados de %1 bytes, menos do que o seu cabeçalho declara (%2 "
                             "bytes)")
                  .arg(local.toString(tamanho), local.toString(qint64(0x7FFFFFFF) * 4096))
            : QStringLiteral("o arquivo não contém um banco de dados");
    QCOMPARE(QString::fromUtf8(medida.saida), QStringLiteral("danificado %1: ").arg(gabinete) + recusa);
    QVERIFY(medida.escritos >= 0);
    QVERIFY2(medida.escritos <= banco.size() + 32768, qPrintable(QString::number(medida.escritos)));
    QVERIFY2(medida.segundosCpu < 1.0, qPrintable(QString::number(medida.segundosCpu)));
    QVERIFY(!QFile::exists(destino));
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("m.Bak")});
}

void TestGabinete::windows1252()
{
    QCOMPARE(ParaWindows1252(QStringLiteral("Exercício: Água <Módulo> 2009\r\n")), QByteArray("Exerc\xED"
                                                                                              "cio: \xC1gua <M\xF3"
                                                                                              "dulo> 2009\r\n"));
    QCOMPARE(ParaWindows1252(QStringLiteral("€ “aspas” — ŁĘ 漢")), QByteArray("\x80 \x93"
                                                                              "aspas\x94 \x97 ?? ?"));
}

QTEST_GUILESS_MAIN(TestGabinete)
#include "tst_gabinete.moc"
