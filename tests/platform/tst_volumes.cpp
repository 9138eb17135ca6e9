// What the volumes tell on a machine where all of them answer, asked by a child within the time limit, against what
// the system's own file and volume queries tell: a folder's files and sub-folders as its listing gives them, a path's
// kind and its volume's space, a path's volume by its links followed. And a child stuck in the system holds none of
// the program's files.
#include "platform/Arquivos.h"
#include "platform/InstanciaUnica.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zev::platform;

class TstVolumes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listagem_data();
    void listagem();
    void estado_data();
    void estado();
    void ligacoes_data();
    void ligacoes();
    void raiz();
};

void TstVolumes::listagem_data()
{
    QTest::addColumn<bool>("pastas");
    QTest::addColumn<QStringList>("padroes");
    QTest::addColumn<bool>("ignoraCaixa");
    QTest::newRow("sub-folders, case aside") << true << QStringList() << true;
    QTest::newRow("files, case aside") << false << QStringList() << true;
    QTest::newRow("backup copies, by their names as they are")
        << false << QStringList{QStringLiteral("*.bak")} << false;
    QTest::newRow("delivery and data files, case aside")
        << false << QStringList{QStringLiteral("*.zev"), QStringLiteral("*.mdb")} << true;
}

// A folder of every kind of entry: folders and files of names in either case, hidden ones, links to a folder and to a
// file, a link that leads nowhere, a link to a device, a pipe.
void TstVolumes::listagem()
{
    QFETCH(bool, pastas);
    QFETCH(QStringList, padroes);
    QFETCH(bool, ignoraCaixa);
    QTemporaryDir base;
    const QDir raiz(base.path());
    for (const QString& p : {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral(".oculta"),
                             QStringLiteral("pasta.BAK"), QStringLiteral("Zeta")})
        QVERIFY(raiz.mkpath(p));
    for (const QString& a : {QStringLiteral("x.Bak"), QStringLiteral("a.bak"), QStringLiteral("B.ZEV"),
                             QStringLiteral(".z.zev"), QStringLiteral("d.mdb"), QStringLiteral("notas.txt")}) {
        QFile arquivo(raiz.filePath(a));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(raiz.filePath(QStringLiteral("A")), raiz.filePath(QStringLiteral("ligada"))));
    QVERIFY(QFile::link(raiz.filePath(QStringLiteral("d.mdb")), raiz.filePath(QStringLiteral("c.MDB"))));
    QVERIFY(QFile::link(raiz.filePath(QStringLiteral("sumida")), raiz.filePath(QStringLiteral("quebrada.bak"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), raiz.filePath(QStringLiteral("nulo"))));
    QCOMPARE(::mkfifo(QFile::encodeName(raiz.filePath(QStringLiteral("canal.zev"))).constData(), 0600), 0);

    const ConteudoPasta conteudo = PerguntaConteudo(raiz.path());
    QVERIFY(conteudo.estado.respondeu);
    const QDir::SortFlags ordem = ignoraCaixa ? QDir::Name | QDir::IgnoreCase : QDir::Name;
    QStringList esperados;
    if (pastas) {
        for (const QFileInfo& sub : raiz.entryInfoList(padroes, QDir::Dirs | QDir::NoDotAndDotDot, ordem))
            if (sub.isDir())
                esperados << sub.fileName();
    } else {
        esperados = raiz.entryList(padroes, QDir::Files, ordem);
    }
    QCOMPARE(NomesDe(conteudo, pastas ? TipoEntrada::Pasta : TipoEntrada::Arquivo, padroes, ignoraCaixa), esperados);
}

void TstVolumes::estado_data()
{
    QTest::addColumn<QString>("caminho"); // under a temporary folder
    QTest::addColumn<int>("erro");
    QTest::addColumn<bool>("pasta");
    QTest::addColumn<bool>("gravavel");
    QTest::newRow("a folder") << "pasta" << 0 << true << true;
    QTest::newRow("a file") << "arquivo" << 0 << false << true;
    QTest::newRow("a read-only folder") << "fechada" << 0 << true << false;
    QTest::newRow("nothing there") << "sumida" << ENOENT << false << false;
    QTest::newRow("a path through a file") << "arquivo/dentro" << ENOTDIR << false << false;
}

void TstVolumes::estado()
{
    QFETCH(QString, caminho);
    QFETCH(int, erro);
    QFETCH(bool, pasta);
    QFETCH(bool, gravavel);
    QTemporaryDir base;
    const QDir raiz(base.path());
    QVERIFY(raiz.mkpath(QStringLiteral("pasta")) && raiz.mkpath(QStringLiteral("fechada")));
    QFile arquivo(raiz.filePath(QStringLiteral("arquivo")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    QVERIFY(QFile::setPermissions(raiz.filePath(QStringLiteral("fechada")), QFile::ReadOwner | QFile::ExeOwner));
    // Root may write where the permissions say no: the system tells what this process may do.
    const bool superusuario = ::geteuid() == 0;

    const EstadoCaminho e = PerguntaCaminho(raiz.filePath(caminho));
    QVERIFY(e.respondeu);
    QCOMPARE(e.erro, erro);
    QCOMPARE(e.pasta, pasta);
    QCOMPARE(e.gravavel, gravavel || (superusuario && erro == 0));
    if (erro != 0)
        return;
    QVERIFY(e.legivel);
    const QStorageInfo volume(raiz.filePath(caminho));
    QCOMPARE(e.canonico, QFileInfo(raiz.filePath(caminho)).canonicalFilePath());
    QVERIFY(e.volumePronto);
    QCOMPARE(e.bytesTotal, volume.bytesTotal());
    QCOMPARE(e.somenteLeitura, volume.isReadOnly());
}

void TstVolumes::ligacoes_data()
{
    QTest::addColumn<QString>("caminho"); // under a temporary folder
    QTest::addColumn<QString>("lugar");   // where it leads, or would lie, under the same folder
    QTest::newRow("a file through a link to a folder") << "ligada/arquivo"
                                                       << "pasta/arquivo";
    QTest::newRow("through a link of a relative path that goes up") << "a/acima/arquivo"
                                                                    << "pasta/arquivo";
    QTest::newRow("a link to a link") << "cadeia"
                                      << "pasta";
    QTest::newRow("a link itself, to a folder") << "a/acima"
                                                << "pasta";
    QTest::newRow("a link that leads nowhere") << "quebrada"
                                               << "sumida";
    QTest::newRow("nothing there, through a link") << "ligada/sumida/mais"
                                                   << "pasta/sumida/mais";
    QTest::newRow("links in a ring") << "anel1" << QString();
    QTest::newRow("a link to a device") << "nulo" << QString();
}

// A path is asked of its volume with its links followed one by one, as the system follows them: what it is, the name
// itself, and where it leads or would lie.
void TstVolumes::ligacoes()
{
    QFETCH(QString, caminho);
    QFETCH(QString, lugar);
    QTemporaryDir base;
    const QDir raiz(base.path());
    QVERIFY(raiz.mkpath(QStringLiteral("pasta")) && raiz.mkpath(QStringLiteral("a")));
    QFile arquivo(raiz.filePath(QStringLiteral("pasta/arquivo")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    for (const auto& [alvo, nome] : {std::pair{raiz.filePath(QStringLiteral("pasta")), QStringLiteral("ligada")},
                                     {QStringLiteral("../pasta"), QStringLiteral("a/acima")},
                                     {QStringLiteral("ligada"), QStringLiteral("cadeia")},
                                     {QStringLiteral("sumida"), QStringLiteral("quebrada")},
                                     {QStringLiteral("anel2"), QStringLiteral("anel1")},
                                     {QStringLiteral("anel1"), QStringLiteral("anel2")},
                                     {QStringLiteral("/dev/null"), QStringLiteral("nulo")}})
        QVERIFY(QFile::link(alvo, raiz.filePath(nome)));
    const QString real = QFileInfo(base.path()).canonicalFilePath();
    const QByteArray nome = QFile::encodeName(raiz.filePath(caminho));

    const EstadoCaminho e = PerguntaCaminho(raiz.filePath(caminho));
    QVERIFY(e.respondeu);
    struct stat doSistema {};
    QCOMPARE(e.erro, ::stat(nome.constData(), &doSistema) == 0 ? 0 : errno);
    QCOMPARE(e.pasta, e.erro == 0 && S_ISDIR(doSistema.st_mode));
    struct stat doNome {};
    QCOMPARE(e.erroNome, ::lstat(nome.constData(), &doNome) == 0 ? 0 : errno);
    QCOMPARE(e.ligacao, e.erroNome == 0 && S_ISLNK(doNome.st_mode));
    QCOMPARE(e.identidade.has_value(), IdentidadeDe(raiz.filePath(caminho)).has_value());
    if (e.erro == 0)
        QCOMPARE(e.canonico, QFileInfo(raiz.filePath(caminho)).canonicalFilePath());
    if (!lugar.isEmpty())
        QCOMPARE(e.canonico, real + u'/' + lugar);
}

// A path's volume is the one its links lead to, as the system's own query finds it; one that is not there has none.
void TstVolumes::raiz()
{
    QTemporaryDir base;
    QTemporaryDir outro(QStringLiteral("/dev/shm/zev-volumes-XXXXXX"));
    QVERIFY(QFile::link(outro.path(), base.filePath(QStringLiteral("ligada"))));
    for (const QString& caminho : {base.path(), base.filePath(QStringLiteral("ligada")), outro.path(),
                                   QStringLiteral("/"), QStringLiteral("/proc/self")})
        QCOMPARE(RaizDe(caminho), QStorageInfo(caminho).rootPath());
    QCOMPARE(RaizDe(base.filePath(QStringLiteral("sumida"))), QString());
    QCOMPARE(TextoVolumeNaoResponde(QStringLiteral("/proc/self/ns")), QStringLiteral("A unidade /proc não responde."));
}

QTEST_MAIN(TstVolumes)
#include "tst_volumes.moc"
