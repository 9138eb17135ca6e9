// The record of the deliveries under way as a disk or another program may leave it: cut short, written by another
// version of the program, naming a file outside its delivery's folder. The program acts on none of it: the start keeps
// the record under another name and says so, once; the next delivery leaves that file as it is; no file of the user's
// folders is touched. A large file of the user's under a pair's name is told from the delivery's by its size, unread;
// and no file of the user's is taken for one the program wrote for its name alone: not beside the record, not where a
// record names it.
#include "ArquivosTeste.h"
#include "ProcessoMedido.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/ParEntrega.h"
#include "platform/Arquivos.h"
#include "platform/Relogio.h"
#include "reportfiles/EntregaZev.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const QDateTime kMomento(QDate(2009, 3, 5), QTime(14, 7, 41));
const QString kStem = QStringLiteral("11222333000181050320091407");

QByteArray le(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// The report to deliver, at the moment's minute.
void relatorioDoMomento()
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    DefineRelogio([] { return kMomento; });
}

// A delivery into the folder, over an earlier pair of its names, that fails twice (its delivery file takes no name,
// nor the earlier receipt its own again): its record keeps the folder for the next start, both earlier files aside.
bool entregaQueFalhaDuasVezes(const ProgramaTeste& programa, const QString& destino)
{
    EscreveArquivo(QDir(destino).filePath(kStem + QStringLiteral(".ZEV")), "entrega anterior");
    EscreveArquivo(QDir(destino).filePath(kStem + QStringLiteral(".PRO")), "recibo anterior");
    const QStringList recusas{QDir(destino).filePath(kStem + QStringLiteral(".ZEV 1")),
                              QDir(destino).filePath(kStem + QStringLiteral(".PRO 2"))};
    auto vezes = std::make_shared<QHash<QString, int>>();
    DefineMeioGravacao([=](const QString& caminho, qint64 tamanho) {
        return tamanho == 0 && recusas.contains(caminho + u' ' + QString::number(++(*vezes)[caminho])) ? EIO : 0;
    });
    const bool gerou =
        GeracaoEntrega({kChave.declarante, QStringLiteral("N"), 2008}, programa.pasta(), destino).GeraArquivoEnvio();
    DefineMeioGravacao({});
    return !gerou && QFileInfo::exists(programa.arquivo(QStringLiteral("ZEV2009.entrega")));
}

} // namespace

class TestRegistroEntregas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void registroDanificado_data();
    void registroDanificado();
    void arquivoGrandeNoNomeDoPar();
    void nomesDoRegistroDoUsuario_data();
    void nomesDoRegistroDoUsuario();
    void registroNomeiaArquivoDoUsuario_data();
    void registroNomeiaArquivoDoUsuario();
};

void TestRegistroEntregas::cleanup()
{
    DefineMeioGravacao({});
    DefineRelogio({});
}

void TestRegistroEntregas::registroDanificado_data()
{
    QTest::addColumn<QString>("dano");
    QTest::newRow("cut short") << QStringLiteral("cortado");
    QTest::newRow("of another version") << QStringLiteral("versao");
    QTest::newRow("naming a file outside its delivery's folder") << QStringLiteral("fora");
    QTest::newRow("a pipe under its name") << QStringLiteral("cano");
}

// A delivery fails twice (its delivery file takes no name, nor the earlier receipt its own again), and its record
// keeps the folder for the next start; the record is then damaged.
void TestRegistroEntregas::registroDanificado()
{
    QFETCH(QString, dano);
    ProgramaTeste programa;
    relatorioDoMomento();
    QTemporaryDir fora(modeloPastaTemporaria());
    const QDir raiz(fora.path());
    const QString destino = raiz.filePath(QStringLiteral("escolhida"));
    QVERIFY(QDir().mkpath(destino));
    EscreveArquivo(raiz.filePath(QStringLiteral("do usuario.txt")), "do usuário");
    QVERIFY(entregaQueFalhaDuasVezes(programa, destino));
    const QString registro = programa.arquivo(QStringLiteral("ZEV2009.entrega"));
    QByteArray bytes = le(registro);
    QVERIFY(!bytes.isEmpty());
    const bool cano = dano == QLatin1String("cano");
    if (cano) {
        QVERIFY(QFile::remove(registro));
        QCOMPARE(::mkfifo(QFile::encodeName(registro).constData(), 0600), 0);
    } else if (dano == QLatin1String("cortado")) {
        bytes.truncate(bytes.size() / 2);
    } else {
        QJsonObject objeto = QJsonDocument::fromJson(bytes).object();
        QJsonArray entregas = objeto.value(QStringLiteral("entregas")).toArray();
        QVERIFY(!entregas.isEmpty());
        if (dano == QLatin1String("versao")) {
            objeto = {{QStringLiteral("versao"), 2}, {QStringLiteral("gravacoes"), entregas}};
        } else {
            QJsonObject entrega = entregas.first().toObject();
            QJsonObject nova = entrega.value(QStringLiteral("novaEntrega")).toObject();
            nova.insert(QStringLiteral("nome"), QStringLiteral("../do usuario.txt"));
            entrega.insert(QStringLiteral("novaEntrega"), nova);
            entregas.replace(0, entrega);
            objeto.insert(QStringLiteral("entregas"), entregas);
        }
        bytes = QJsonDocument(objeto).toJson();
    }
    if (!cano)
        EscreveArquivo(registro, bytes);
    const ArquivosDaPasta antes = ArquivosDe(destino);

    const Retomada retomada = RetomaEntregas(programa.pasta());
    const QString guardado = registro + QStringLiteral(".ilegivel");
    QCOMPARE(retomada.mensagem,
             QStringLiteral("O registro das gravações do ZEV interrompidas (%1) não pôde ser lido e foi guardado como "
                            "%2. Uma gravação interrompida pode ter deixado, na pasta onde o ZEV foi gravado, os "
                            "arquivos que essa pasta tinha antes com outro nome, terminado em \".~anterior\": confira "
                            "as pastas onde o ZEV foi gravado.")
                 .arg(registro, guardado));
    QVERIFY(retomada.pendente);
    QVERIFY(!QFileInfo::exists(registro));
    // What was under the record's name, as it was (a pipe is not opened: nothing would ever be written into it).
    const auto guardadoComoEstava = [&] {
        return cano ? QFileInfo(guardado).exists() && !QFileInfo(guardado).isFile() : le(guardado) == bytes;
    };
    QVERIFY(guardadoComoEstava());
    QCOMPARE(ArquivosDe(destino), antes);
    QCOMPARE(le(raiz.filePath(QStringLiteral("do usuario.txt"))), QByteArray("do usuário"));

    // Told once: the next delivery, elsewhere, finds no record and leaves the one kept as it is.
    DefineRelogio([] { return kMomento.addSecs(60); });
    const QString outra = raiz.filePath(QStringLiteral("outra"));
    QVERIFY(QDir().mkpath(outra));
    GeracaoEntrega seguinte({kChave.declarante, QStringLiteral("N"), 2008}, programa.pasta(), outra);
    QVERIFY(seguinte.GeraArquivoEnvio());
    QVERIFY(seguinte.retomada().vazia());
    QVERIFY(guardadoComoEstava());
    QCOMPARE(ArquivosDe(destino), antes);
}

// A delivery stopped with both earlier files aside; the user then puts a file of 2 GiB of his under the delivery
// file's name. The start tells it from the files the record names by its size, without reading it (in a process of
// the test's own, in a small part of the processor time that reading it takes), and leaves it as it is.
void TestRegistroEntregas::arquivoGrandeNoNomeDoPar()
{
    ProgramaTeste programa;
    relatorioDoMomento();
    QTemporaryDir fora(modeloPastaTemporaria());
    const QString destino = fora.path();
    QVERIFY(entregaQueFalhaDuasVezes(programa, destino));
    const QString grande = QDir(destino).filePath(kStem + QStringLiteral(".ZEV"));
    QVERIFY(!QFileInfo::exists(grande));
    {
        QFile arquivo(grande);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QVERIFY(arquivo.resize(qint64(2) << 30));
    }
    const Medida medida = EmProcessoProprio([&] { return RetomaEntregas(programa.pasta()).mensagem.toUtf8(); });
    qInfo("%.2f s of processor time", medida.segundosCpu);
    const QString zevAfastado = kStem + QStringLiteral(".ZEV.~anterior");
    const QString proAfastado = kStem + QStringLiteral(".PRO.~anterior");
    QVERIFY2(medida.segundosCpu < 2.0, qPrintable(QString::number(medida.segundosCpu)));
    QCOMPARE(QString::fromUtf8(medida.saida),
             QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida, e nenhum arquivo dela ficou na pasta. Os "
                            "arquivos anteriores da pasta %1 ficaram com os nomes %2 e %3. O arquivo %3 ficou com "
                            "esse nome, porque a pasta já tem outro arquivo chamado %4. O arquivo %2 ficou com esse "
                            "nome, porque a pasta já tem outro arquivo chamado %4. Grave o ZEV para envio novamente.")
                 .arg(destino, zevAfastado, proAfastado, kStem + QStringLiteral(".ZEV")));
    QCOMPARE(QFileInfo(grande).size(), qint64(2) << 30);
    QCOMPARE(le(QDir(destino).filePath(zevAfastado)), QByteArray("entrega anterior"));
    QCOMPARE(le(QDir(destino).filePath(proAfastado)), QByteArray("recibo anterior"));
    QVERIFY(!QFileInfo::exists(programa.arquivo(QStringLiteral("ZEV2009.entrega"))));
}

void TestRegistroEntregas::nomesDoRegistroDoUsuario_data()
{
    QTest::addColumn<bool>("dados"); // the program folder takes no file: the record lies in the user's data folder
    QTest::newRow("in the program folder") << false;
    QTest::newRow("in the user's data folder") << true;
}

// Files of the user's beside the record, under names of the shape its temporaries have: a delivery writes its record
// there and removes it, and leaves them byte for byte.
void TestRegistroEntregas::nomesDoRegistroDoUsuario()
{
    QFETCH(bool, dados);
    ProgramaTeste programa;
    relatorioDoMomento();
    QTemporaryDir fora(modeloPastaTemporaria());
    const DadosDoUsuarioEm doUsuario(QDir(fora.path()).filePath(QStringLiteral("dados")));
    const QString base = dados ? doUsuario.pasta() : programa.pasta();
    QVERIFY(base.startsWith(dados ? fora.path() : programa.pasta()));
    const QStringList nomes{QStringLiteral("ZEV2009.entrega.~copia1"), QStringLiteral("ZEV2010.entrega.~abcdef"),
                            QStringLiteral("zev2009.ENTREGA.~Backup")};
    QVERIFY(QDir().mkpath(base));
    for (const QString& nome : nomes)
        EscreveArquivo(QDir(base).filePath(nome), "do usuário: " + nome.toUtf8());
    if (dados) {
        const QString pasta = programa.pasta();
        DefineMeioGravacao(
            [pasta](const QString& caminho, qint64) { return caminho.startsWith(pasta + u'/') ? EROFS : 0; });
    }
    const QString destino = QDir(fora.path()).filePath(QStringLiteral("escolhida"));
    QVERIFY(QDir().mkpath(destino));
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, programa.pasta(), destino);
    QVERIFY2(geracao.GeraArquivoEnvio(), qPrintable(geracao.falha() ? geracao.falha()->mensagem : QString()));
    for (const QString& nome : nomes)
        QCOMPARE(le(QDir(base).filePath(nome)), "do usuário: " + nome.toUtf8());
    QVERIFY(!QFileInfo::exists(QDir(base).filePath(QStringLiteral("ZEV2009.entrega"))));
}

void TestRegistroEntregas::registroNomeiaArquivoDoUsuario_data()
{
    QTest::addColumn<bool>("identidade"); // the record gives the new file's identity: another file's
    QTest::newRow("a record of an earlier version, with no identity") << false;
    QTest::newRow("a record giving another file's identity") << true;
}

// A record names a file of the user's (X.ZEV.~anterior) as the new delivery file under its temporary name, with what
// that file does not hold. The start leaves the file as it is, and says so.
void TestRegistroEntregas::registroNomeiaArquivoDoUsuario()
{
    QFETCH(bool, identidade);
    ProgramaTeste programa;
    QTemporaryDir fora(modeloPastaTemporaria());
    const QString destino = fora.path();
    const QString zev = kStem + QStringLiteral(".ZEV");
    const QString doUsuario = zev + QStringLiteral(".~anterior");
    EscreveArquivo(QDir(destino).filePath(doUsuario), "do usuário");
    EscreveArquivo(QDir(destino).filePath(QStringLiteral("notas.txt")), "outro do usuário");
    QJsonObject nova{
        {QStringLiteral("nome"), doUsuario},
        {QStringLiteral("tamanho"), 16},
        {QStringLiteral("resumo"),
         QString::fromLatin1(QCryptographicHash::hash("a entrega gravada", QCryptographicHash::Sha256).toHex())}};
    if (identidade) {
        struct stat outro {};
        QCOMPARE(::stat(QFile::encodeName(QDir(destino).filePath(QStringLiteral("notas.txt"))).constData(), &outro), 0);
        nova.insert(QStringLiteral("dispositivo"),
                    QStringLiteral("%1:%2").arg(major(outro.st_dev)).arg(minor(outro.st_dev)));
        nova.insert(QStringLiteral("inode"), QString::number(outro.st_ino));
        nova.insert(QStringLiteral("nascimento"), QStringLiteral("0"));
    }
    const QJsonObject entrega{{QStringLiteral("pasta"), destino},
                              {QStringLiteral("entrega"), zev},
                              {QStringLiteral("recibo"), kStem + QStringLiteral(".PRO")},
                              {QStringLiteral("novaEntrega"), nova}};
    EscreveArquivo(
        programa.arquivo(QStringLiteral("ZEV2009.entrega")),
        QJsonDocument(QJsonObject{{QStringLiteral("versao"), 1}, {QStringLiteral("entregas"), QJsonArray{entrega}}})
            .toJson());
    const Retomada retomada = RetomaEntregas(programa.pasta());
    QCOMPARE(retomada.mensagem,
             QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida, e nenhum arquivo dela ficou na pasta. O "
                            "arquivo %2 não é o que o programa gravou com esse nome e ficou como está. Grave o ZEV "
                            "para envio novamente.")
                 .arg(destino, doUsuario));
    QCOMPARE(ArquivosDe(destino),
             (ArquivosDaPasta{{doUsuario, "do usuário"}, {QStringLiteral("notas.txt"), "outro do usuário"}}));
    QVERIFY(!QFileInfo::exists(programa.arquivo(QStringLiteral("ZEV2009.entrega"))));
}

QTEST_MAIN(TestRegistroEntregas)
#include "tst_registroentregas.moc"
