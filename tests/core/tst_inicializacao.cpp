// The start-up's refusals, in the order the machine meets them, and what it leaves behind; the lock that
// tells a running instance; Qt's own texts in Brazilian Portuguese.
#include "OutroPrograma.h"
#include "ProcessoMedido.h"
#include "ProgramaTeste.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "platform/Arquivos.h"
#include "platform/Configuracoes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <optional>

using namespace zev;
using namespace zev::platform;

namespace {

// Runs the program's start-up function, Main, on a prepared program folder and checks what it
// returns, what it tells the user and what it leaves on the disk and in the settings. A test
// damages or locks something in the folder that ProgramaTeste provides, packs the folder, lock
// path, regional values and clock into an AmbienteInicializacao, calls Main and then compares. The
// preparation has to be complete before Main is called, and a lock that stands for another program
// has to stay held until Main returns. Most expected texts are compared whole, so a change of
// wording in the program shows up here.
enum class Preparo { Nada, SemBanco, SemConfiguracao, ConfiguracaoVazia, Anos, OutraInstancia };

// Lines of the start-up messages are parted by a lone carriage return. The comparisons are exact,
// so a line feed in its place would fail the rows; the generic message for a file that cannot be
// opened is the one that does use a line feed.
const QString kCR(QChar(13));
const QString kRegional = QStringLiteral("A Configuração Regional do Computador está inválida.") + kCR +
                          QStringLiteral("Favor alterá-la conforme:") + kCR +
                          QStringLiteral("=> Símbolo decimal: ',' e Símbolo de agrupamento de dígitos: '.'") + kCR +
                          QStringLiteral("Ex: 123.456.789,00");
const QString kData =
    QStringLiteral("O formato da Data do Computador está inválida. Deve ser alterado para (dd/MM/aaaa)");
const QString kAno = QStringLiteral("A Data do Computador está inválida. O ano deverá ser maior que 2000.");
// Shared by three different causes: the configuration table is missing, it is empty, or its years
// are not the expected ones. A row that expects this text therefore proves the refusal, not which
// of the checks made it.
const QString kIncompativel =
    QStringLiteral("O Banco de Dados utilizado não é compatível com a versão deste aplicativo.");

// Runs one or more statements on the database file through a connection of its own, before Main
// opens the file. The text is cut at each semicolon with no regard for quotes, so no statement may
// hold a semicolon inside a literal. A failed QVERIFY2 marks the test as failed but returns from
// this helper, not from its caller.
void alteraBanco(const QString& caminho, const QString& sql)
{
    {
        QSqlError erro;
        QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("preparo"), caminho, &erro);
        QVERIFY2(db.isOpen(), qPrintable(erro.text()));
        QSqlQuery q(db);
        for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
    }
    // Comes after the inner block so that the query and the database handle are already destroyed.
    // Qt requires that no such object be alive when a named connection is removed.
    FechaConexaoAvulsa(QStringLiteral("preparo"));
}

} // namespace

// Qt Test finds its tests among the private slots. A slot whose name ends in _data is not a test
// itself: it fills a table, and the slot of the same name without the ending then runs once per
// row. A new test has to be declared here to be run at all.
class TestInicializacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recusas_data();
    void recusas();
    void bancoInutilizavel_data();
    void bancoInutilizavel();
    void trava_data();
    void trava();
    void travaNaPastaDoPrograma();
    void trabalhoDeExecucaoAnterior_data();
    void trabalhoDeExecucaoAnterior();
    void configuracoesSoQuandoMudam_data();
    void configuracoesSoQuandoMudam();
    void botoesEmPortugues_data();
    void botoesEmPortugues();
};

// clang-format off
void TestInicializacao::recusas_data()
{
    // The enum travels as an int, which Qt Test can store without a metatype declaration;
    // recusas() casts it back.
    QTest::addColumn<int>("preparo");
    // Holds no SQL: it is the pair of years for Preparo::Anos, written as declaration year, bar,
    // base year. The other rows leave it empty.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QString>("mensagem"); // empty: the start goes on
    // Help context expected in the message. Zero also stands for a message without a help button.
    QTest::addColumn<int>("ajuda");

    const QDate diaComum(2026, 12, 17);
    QTest::newRow("machine suits") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << QString() << 0;
    QTest::newRow("comma decimal, any grouping") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << QDate(2009, 3, 4) << QString() << 0;
    // The word banco is a marker, not the expected text. The real message names the database's
    // path, which is known only once the test has its folder, so recusas() builds it there.
    QTest::newRow("database missing") << int(Preparo::SemBanco) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << QStringLiteral("banco") << 23;
    QTest::newRow("decimal point") << int(Preparo::Nada) << QString() << QStringLiteral(".") << QStringLiteral("dd/MM/yyyy") << diaComum << kRegional << 22;
    // On 17 December 2026 this format gives 17/12/2026, the same text as dd/MM/yyyy, and is still
    // refused. Comparing the formatted day alone would let this row through.
    QTest::newRow("d/M/yyyy") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("d/M/yyyy") << diaComum << kData << 22;
    QTest::newRow("dd-MM-yyyy") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("dd-MM-yyyy") << diaComum << kData << 22;
    QTest::newRow("yyyy/MM/dd") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("yyyy/MM/dd") << diaComum << kData << 22;
    QTest::newRow("MM/dd/yyyy, day and month differ") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("MM/dd/yyyy") << diaComum << kData << 22;
    // On 5 May both orders give 05/05/2026 and the start goes on, while the row above, on 17
    // December, gives 12/17/2026 and is refused. The check therefore cannot be a plain comparison
    // of the format's letters either; keep both rows when changing it.
    QTest::newRow("MM/dd/yyyy, day equals month") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("MM/dd/yyyy") << QDate(2026, 5, 5) << QString() << 0;
    // The limit is exclusive: a clock in the year 2000 itself is already refused.
    QTest::newRow("clock in 2000") << int(Preparo::Nada) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << QDate(2000, 6, 15) << kAno << 22;
    QTest::newRow("configuration table missing") << int(Preparo::SemConfiguracao) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << kIncompativel << 23;
    QTest::newRow("configuration table empty") << int(Preparo::ConfiguracaoVazia) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << kIncompativel << 23;
    // The accepted pair is 2009 and 2008, as the row "years match" shows. These rows change first
    // one year, then the other, then both, so that a check that looks at a single year cannot pass
    // them all.
    QTest::newRow("declaration year differs") << int(Preparo::Anos) << QStringLiteral("2010|2008") << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << kIncompativel << 23;
    QTest::newRow("base year differs") << int(Preparo::Anos) << QStringLiteral("2009|2007") << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << kIncompativel << 23;
    QTest::newRow("both years differ") << int(Preparo::Anos) << QStringLiteral("2008|2007") << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << kIncompativel << 23;
    QTest::newRow("years match") << int(Preparo::Anos) << QStringLiteral("2009|2008") << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum << QString() << 0;
    // The one refusal in this table without help, hence the zero. It is also the one after which
    // the settings must still be empty.
    QTest::newRow("second instance") << int(Preparo::OutraInstancia) << QString() << QStringLiteral(",") << QStringLiteral("dd/MM/yyyy") << diaComum
                            << QStringLiteral("Este progama já está sendo executado.") << 0;
}
// clang-format on

void TestInicializacao::recusas()
{
    QFETCH(int, preparo);
    QFETCH(QString, sql);
    QFETCH(QString, decimal);
    QFETCH(QString, formato);
    QFETCH(QDate, hoje);
    QFETCH(QString, mensagem);
    QFETCH(int, ajuda);

    teste::ProgramaTeste programa(false);
    const QString banco = programa.arquivo(QStringLiteral("ZEV2009.mdb"));
    const QString trava = programa.arquivo(QStringLiteral("zev.lock"));
    // Declared outside the switch so that the lock taken in one of its cases is still held while
    // Main runs; QLockFile releases it when the object is destroyed.
    QLockFile outraInstancia(trava);
    switch (static_cast<Preparo>(preparo)) {
    case Preparo::SemBanco:
        QVERIFY(QFile::remove(banco));
        break;
    case Preparo::SemConfiguracao:
        alteraBanco(banco, QStringLiteral("DROP TABLE tb_Configuracao"));
        break;
    case Preparo::ConfiguracaoVazia:
        alteraBanco(banco, QStringLiteral("DELETE FROM tb_Configuracao"));
        break;
    case Preparo::Anos: {
        // For "2010|2008" this gives 2010 for AnoDeclaracao and 2008 for the base year.
        const QStringList anos = sql.split(QLatin1Char('|'));
        // The base year's column needs its quotes: without them the hyphen would be read as a
        // minus between two names.
        alteraBanco(banco, QStringLiteral("UPDATE tb_Configuracao SET AnoDeclaracao = '%1', \"Ano-Base\" = '%2'")
                               .arg(anos[0], anos[1]));
        break;
    }
    case Preparo::OutraInstancia:
        // A timeout of zero tries once and does not wait. The lock must be free at this point, and
        // failing to get it is an error of the preparation, not of Main.
        QVERIFY(outraInstancia.tryLock(0));
        break;
    case Preparo::Nada:
        break;
    }

    // Reads the whole file anew at each call. A file that cannot be opened gives an empty array
    // instead of a failure, so the row without a database gets past this step and reaches Main.
    const auto bytes = [&banco] {
        QFile arquivo(banco);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    };
    // Taken after the preparation has changed the database and just before Main, so that a later
    // difference can come only from the start itself.
    const QByteArray antes = bytes();
    const AmbienteInicializacao ambiente{programa.pasta(), trava, decimal, formato, [hoje] { return hoje; }};
    bool apresentou = false;
    // The callback stands for showing the splash. It must be called when the start goes on and
    // must not be called when the start is refused, so both results are held against the same
    // condition.
    const bool seguiu = Main(ambiente, [&] { apresentou = true; });

    QCOMPARE(seguiu, mensagem.isEmpty());
    QCOMPARE(apresentou, mensagem.isEmpty());
    const QString chaveBanco =
        GetSetting(QStringLiteral("ZEV2009"), QStringLiteral("Banco de dados"), QStringLiteral("path"));
    if (mensagem.isEmpty()) {
        QCOMPARE(programa.mensagens().quantidade(), 0);
        QVERIFY(Conexao().isOpen());
        QCOMPARE(g.gstrUsuarioBanco, QString());
        QCOMPARE(g.gstrSenhaBanco, QString());
        // The start's trial write left nothing behind.
        QVERIFY(bytes() == antes);
        // SQLite keeps its rollback journal beside the database under this name. One left behind
        // would mean a transaction that was not finished.
        QVERIFY(!QFile::exists(banco + QStringLiteral("-journal")));
    } else {
        QCOMPARE(programa.mensagens().quantidade(), 1);
        const auto& msg = programa.mensagens().ultima();
        if (mensagem == QStringLiteral("banco")) {
            QCOMPARE(msg.text,
                     QStringList({QStringLiteral("O Banco de Dados do aplicativo não pode ser localizado em"), banco,
                                  QStringLiteral("Verifique se o arquivo existe em sua máquina."),
                                  QStringLiteral("Em caso afirmativo, copie-o para o diretório especificado."),
                                  QStringLiteral("Em caso negativo, reinstale a aplicação.")})
                         .join(kCR));
        } else {
            QCOMPARE(msg.text, mensagem);
        }
        QCOMPARE(msg.title, QStringLiteral("ZEV"));
        QCOMPARE(msg.icon(), int(vbCritical));
        QCOMPARE(msg.helpContext, ajuda);
        // Ties the two facts together: context 22 or 23 needs the button, and context 0 must come
        // without it.
        QCOMPARE(msg.hasHelpButton(), ajuda != 0);
        // Refusals over the configuration table happen after the file was opened to read it, so
        // this also checks that Main closes the connection again on its way out.
        QVERIFY(!Conexao().isOpen());
    }
    // The settings are written at every start that gets past the instance check, refused or not.
    if (static_cast<Preparo>(preparo) == Preparo::OutraInstancia) {
        // Holds only if the settings were empty before Main ran; a value left by an earlier row
        // would fail it.
        QVERIFY(chaveBanco.isEmpty());
    } else {
        QCOMPARE(chaveBanco, banco);
        QCOMPARE(GetSetting(QStringLiteral("ZEV2009"), QStringLiteral("Banco de dados"), QStringLiteral("BdMdw")),
                 programa.arquivo(QStringLiteral("Zev.mdw")));
    }
}

void TestInicializacao::bancoInutilizavel_data()
{
    QTest::addColumn<QString>("defeito");
    QTest::addColumn<QStringList>("linhas"); // the message's lines, "@" for the database's path; one: generic

    const QString danificado =
        QStringLiteral("O Banco de Dados do aplicativo está danificado e não pode ser utilizado:");
    const QString reinstale =
        QStringLiteral("Reinstale a aplicação e recupere os relatórios a partir das cópias de segurança.");
    // The third line carries SQLite's own result code and English text. These rows depend on the
    // library's wording as well as on the program's.
    QTest::newRow("not a database") << QStringLiteral("lixo")
                                    << QStringList{danificado, QStringLiteral("@"),
                                                   QStringLiteral("26 - file is not a database"), reinstale};
    QTest::newRow("first page damaged") << QStringLiteral("pagina")
                                        << QStringList{danificado, QStringLiteral("@"),
                                                       QStringLiteral("11 - database disk image is malformed"),
                                                       reinstale};
    QTest::newRow("read-only") << QStringLiteral("leitura")
                               << QStringList{QStringLiteral("O Banco de Dados do aplicativo não permite gravação:"),
                                              QStringLiteral("@"),
                                              QStringLiteral("8 - attempt to write a readonly database"),
                                              QStringLiteral("Verifique se o arquivo não está marcado como somente "
                                                             "leitura e se a pasta do programa e a unidade permitem "
                                                             "gravação.")};
    const QStringList bloqueado{
        QStringLiteral("O Banco de Dados do aplicativo está bloqueado por outro programa:"), QStringLiteral("@"),
        QStringLiteral("5 - database is locked"),
        QStringLiteral("Feche o programa que está utilizando este arquivo e inicie o ZEV novamente.")};
    // Another program holds the file whole, so that not even its tables can be read; or it is writing, so that the
    // program would read but could save nothing.
    QTest::newRow("held by another program") << QStringLiteral("exclusiva") << bloqueado;
    QTest::newRow("another program writing") << QStringLiteral("escrita") << bloqueado;
    // Any other failure to open keeps the generic message, without icon: the failure in the program's words over
    // the engine's number and text.
    QTest::newRow("folder in its place")
        << QStringLiteral("pasta")
        << QStringList{QStringLiteral("Não foi possível abrir o arquivo de dados. Verifique se o arquivo e a sua pasta "
                                      "existem e permitem leitura e gravação.\n14 - unable to open database file")};
}

void TestInicializacao::bancoInutilizavel()
{
    // The defect is a keyword that selects the preparation below. Files are spoiled directly, the
    // read-only case replaces the opening function, and the two lock cases start a second program.
    QFETCH(QString, defeito);
    QFETCH(QStringList, linhas);
    teste::ProgramaTeste programa(false);
    const QString banco = programa.arquivo(QStringLiteral("ZEV2009.mdb"));
    AmbienteInicializacao ambiente{programa.pasta(), programa.arquivo(QStringLiteral("zev.lock")), QStringLiteral(","),
                                   QStringLiteral("dd/MM/yyyy"), [] { return QDate(2026, 12, 17); }};
    if (defeito == QStringLiteral("lixo") || defeito == QStringLiteral("pagina")) {
        // Garbage in place of the whole file, or over the first page's table of contents.
        QFile arquivo(banco);
        // Truncating leaves nothing of the database for "lixo". The "pagina" case opens for
        // reading and writing instead, which keeps the contents, so that only the bytes written
        // below are damaged.
        QVERIFY(arquivo.open(defeito == QStringLiteral("lixo") ? QIODevice::WriteOnly | QIODevice::Truncate
                                                               : QIODevice::ReadWrite));
        // The header of an SQLite file takes the first 100 bytes. Starting after it keeps the file
        // recognisable as a database, and the 200 bytes written, 100 to 299, spoil the first page:
        // error 11. Writing from 0 destroys the header too: error 26.
        QVERIFY(arquivo.seek(defeito == QStringLiteral("lixo") ? 0 : 100));
        arquivo.write(QByteArray(defeito == QStringLiteral("lixo") ? 4096 : 200, '\xff'));
    } else if (defeito == QStringLiteral("leitura")) {
        // The engine refuses every write, as it does for a file it could only open for reading.
        ambiente.abreBanco = [](const QString& caminho, QSqlError* erro) {
            return AbreConexao(caminho, erro) && Executa(QStringLiteral("PRAGMA query_only = ON"), {}, erro);
        };
    } else if (defeito == QStringLiteral("pasta")) {
        // A folder under the database's name is there to be found, yet cannot be opened as a file.
        // This separates error 14 from the refusal for a missing database.
        QVERIFY(QFile::remove(banco));
        QVERIFY(QDir().mkdir(banco));
    }
    // Lives to the end of the test, so the other program still holds its lock while Main runs. It
    // stays empty for the defects that need no second program.
    std::optional<teste::OutroPrograma> outro;
    if (defeito == QStringLiteral("exclusiva") || defeito == QStringLiteral("escrita"))
        outro.emplace(banco, defeito == QStringLiteral("escrita") ? teste::OutroPrograma::Trava::Escrita
                                                                  : teste::OutroPrograma::Trava::Exclusiva);

    // QFAIL inside the callback returns from the callback alone, but the failure is recorded and
    // the test cannot pass.
    QVERIFY(!Main(ambiente, [] { QFAIL("the splash must not show"); }));
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const auto& msg = programa.mensagens().ultima();
    QVERIFY(!Conexao().isOpen());
    // A single expected line marks the generic message, which has no icon; the title and help
    // checks below do not apply to it.
    if (linhas.size() == 1) {
        QCOMPARE(msg.text, linhas.first());
        QCOMPARE(msg.icon(), 0);
        return;
    }
    // Index 1 is where the rows put "@". The path replaces it here because the test's folder is
    // not known when the table is filled.
    linhas.replace(1, banco);
    QCOMPARE(msg.text, linhas.join(kCR));
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    QCOMPARE(msg.icon(), int(vbCritical));
    QCOMPARE(msg.helpContext, 23);
    QVERIFY(msg.hasHelpButton());
}

// clang-format off
void TestInicializacao::trava_data()
{
    QTest::addColumn<QByteArray>("conteudo"); // what a lock file left behind holds; "-": there is none
    QTest::addColumn<bool>("donoVivo");       // a running process holds the lock
    QTest::addColumn<bool>("pastaAusente");
    QTest::addColumn<QString>("mensagem");    // empty: the start goes on

    const QString emExecucao = QStringLiteral("Este progama já está sendo executado.");
    QTest::newRow("no lock") << QByteArray("-") << false << false << QString();
    QTest::newRow("empty lock left behind") << QByteArray() << false << false << QString();
    QTest::newRow("garbage lock left behind") << QByteArray("\xff\x00zz\n\n\n") << false << false << QString();
    // Process id, program name and host name, one to a line, is the layout QLockFile writes. An
    // owner on another host cannot be looked up from here, and the start is still expected to go
    // on.
    QTest::newRow("lock of another host") << QByteArray("4242\nzev2009\noutra-maquina\n") << false << false << QString();
    QTest::newRow("lock of an ended process") << QByteArray("pid") << false << false << QString();
    QTest::newRow("owner running") << QByteArray("-") << true << false << emExecucao;
    // The counterpart of the rows above: unreadable contents do not block the start when no
    // process holds the lock, and do not unblock it when one does. What counts is the held lock,
    // not the text in the file.
    QTest::newRow("owner running, lock of garbage") << QByteArray("lixo") << true << false << emExecucao;
    // Another marker: trava() replaces it with the message that names the lock's path and the
    // system's error.
    QTest::newRow("folder missing") << QByteArray("-") << false << true << QStringLiteral("falha");
}
// clang-format on

void TestInicializacao::trava()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, donoVivo);
    QFETCH(bool, pastaAusente);
    QFETCH(QString, mensagem);

    teste::ProgramaTeste programa(false);
    const QString trava = pastaAusente ? programa.arquivo(QStringLiteral("ausente/ZEV2009.lock"))
                                       : programa.arquivo(QStringLiteral("ZEV2009.lock"));
    // The id has to be read between the start and the end of the process, because QProcess gives 0
    // once it has finished. Waiting for the end then makes sure that the id belongs to a process
    // that is gone. This machine's own host name is written, so the host cannot be what lets the
    // start go on.
    if (conteudo == "pid") {
        // The id of a process that has ended, as a crashed instance leaves it.
        QProcess terminado;
        terminado.start(QStringLiteral("true"));
        QVERIFY(terminado.waitForStarted());
        const qint64 pid = terminado.processId();
        QVERIFY(terminado.waitForFinished());
        conteudo = QByteArray::number(pid) + "\nzev2009\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    }
    // Comes after the step above, which has turned "pid" into real contents by now. An empty array
    // is not "-": it creates an empty lock file.
    if (conteudo != "-") {
        QFile arquivo(trava);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
    }
    // Another instance is another process: the system's flock(1) holds the lock while it sleeps.
    QProcess dono;
    if (donoVivo) {
        // With -n, flock gives up at once if it cannot have the lock, and the command runs only
        // once it has it. Reading "pronto" therefore proves that the lock is held before Main is
        // called; with no output the wait fails after ten seconds at most.
        dono.start(QStringLiteral("flock"),
                   {QStringLiteral("-n"), trava, QStringLiteral("-c"), QStringLiteral("echo pronto; exec sleep 60")});
        QVERIFY(dono.waitForReadyRead(10000));
    }

    const AmbienteInicializacao ambiente{programa.pasta(), trava, QStringLiteral(","), QStringLiteral("dd/MM/yyyy"),
                                         [] { return QDate(2026, 12, 17); }};
    const bool seguiu = Main(ambiente, [] {});
    // The owner is stopped before the checks, because a failing check leaves the function at once.
    if (donoVivo) {
        dono.kill();
        dono.waitForFinished();
    }

    QCOMPARE(seguiu, mensagem.isEmpty());
    if (mensagem.isEmpty()) {
        QCOMPARE(programa.mensagens().quantidade(), 0);
        return;
    }
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const auto& msg = programa.mensagens().ultima();
    // Built at run time, since both the path and the text for ENOENT depend on the machine. The
    // lock's folder "ausente" was never created, which is what gives that error.
    if (mensagem == QStringLiteral("falha"))
        mensagem = QStringList{QStringLiteral("Não foi possível criar a trava do programa no arquivo"),
                               QDir::toNativeSeparators(trava), qt_error_string(ENOENT),
                               QStringLiteral("Verifique se a pasta do programa existe e permite gravação.")}
                       .join(kCR);
    QCOMPARE(msg.text, mensagem);
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    QCOMPARE(msg.icon(), int(vbCritical));
    QCOMPARE(msg.buttons(), int(vbOKOnly));
    // A start refused over the lock must leave the settings untouched, whether the lock was held
    // or could not be created.
    QVERIFY(GetSetting(QStringLiteral("ZEV2009"), QStringLiteral("Banco de dados"), QStringLiteral("path")).isEmpty());
}

void TestInicializacao::configuracoesSoQuandoMudam_data()
{
    QTest::addColumn<bool>("mudou");
    QTest::newRow("same folder as the last start") << false;
    QTest::newRow("the program folder moved") << true;
}

// The per-user settings are written again only when the program folder changed: a start on the folder of the last
// one leaves the settings' file as it was, not rewritten nor flushed to the disk.
void TestInicializacao::configuracoesSoQuandoMudam()
{
    QFETCH(bool, mudou);
    teste::ProgramaTeste programa(false);
    const QString secao = QStringLiteral("Banco de dados");
    // The folder "outra" is not created here; it only gives a path that differs from the program's
    // folder. In the other row the saved values are the very ones the start would write.
    const QDir anterior(mudou ? programa.arquivo(QStringLiteral("outra")) : programa.pasta());
    SaveSetting(QStringLiteral("ZEV2009"), secao, QStringLiteral("path"),
                anterior.filePath(QStringLiteral("ZEV2009.mdb")));
    SaveSetting(QStringLiteral("ZEV2009"), secao, QStringLiteral("BdMdw"),
                anterior.filePath(QStringLiteral("Zev.mdw")));
    // Asks QSettings where the settings' file is instead of assuming a path. The temporary object
    // reads a name and stores nothing.
    const QString arquivo =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZEV2009"), QStringLiteral("ZEV2009"))
            .fileName();
    // Far enough back that any rewriting of the file changes its time. UTC keeps the comparison
    // free of the local time zone.
    const QDateTime antiga(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // QFile can change the time only while the file is open, hence the block around it, which
        // closes the file before Main runs.
        QVERIFY(f.setFileTime(antiga, QFileDevice::FileModificationTime));
    }

    const AmbienteInicializacao ambiente{programa.pasta(), programa.arquivo(QStringLiteral("zev.lock")),
                                         QStringLiteral(","), QStringLiteral("dd/MM/yyyy"),
                                         [] { return QDate(2026, 12, 17); }};
    QVERIFY(Main(ambiente, [] {}));
    // The time of change is the evidence: still 2001 when the folder is the same, something else
    // when it moved. The values checked after it must be right in both rows.
    QCOMPARE(QFileInfo(arquivo).lastModified() != antiga, mudou);
    QCOMPARE(GetSetting(QStringLiteral("ZEV2009"), secao, QStringLiteral("path")),
             programa.arquivo(QStringLiteral("ZEV2009.mdb")));
    QCOMPARE(GetSetting(QStringLiteral("ZEV2009"), secao, QStringLiteral("BdMdw")),
             programa.arquivo(QStringLiteral("Zev.mdw")));
}

void TestInicializacao::travaNaPastaDoPrograma()
{
    // One lock for each database, whoever starts the program: two users of one program folder share it.
    const QString pasta = QDir::tempPath() + QStringLiteral("/zev-instalacao");
    const QString trava = AmbienteInicializacao::doSistema(pasta).arquivoTrava;
    QCOMPARE(QFileInfo(trava).absolutePath(), pasta);
    // A null array means that USER was not set, which differs from set but empty. The restoring
    // below relies on this to put back the exact state.
    const QByteArray usuario = qgetenv("USER");
    qputenv("USER", "outro-usuario");
    const QString doOutro = AmbienteInicializacao::doSistema(pasta).arquivoTrava;
    // Restored before the comparison, so that a failure there cannot leave the changed user name
    // to the tests that follow.
    if (usuario.isNull())
        qunsetenv("USER");
    else
        qputenv("USER", usuario);
    QCOMPARE(doOutro, trava);
}

void TestInicializacao::trabalhoDeExecucaoAnterior_data()
{
    QTest::addColumn<bool>("outraExecucao");
    QTest::newRow("a run that crashed") << false;
    QTest::newRow("another run still working") << true;
}

// The work folders a run left in the program's temporary place (a backup's work database, an unpacked copy), and
// the printout it was writing in the program folder under a temporary name when it was killed (noted in its record
// of temporaries), are cleared when the program starts next; a start refused because another run holds the program
// folder leaves that run's work alone. A file of the user's whose name only looks like such a one stays, and so does
// one he put under the name such a file had, which the start tells.
void TestInicializacao::trabalhoDeExecucaoAnterior()
{
    QFETCH(bool, outraExecucao);
    teste::ProgramaTeste programa(false);
    const QDir trabalho(programa.arquivo(QStringLiteral(".Temporarios")));
    QVERIFY(QDir().mkpath(trabalho.filePath(QStringLiteral("CopiaSeguranca-Ab12Cd"))));
    QVERIFY(QDir().mkpath(trabalho.filePath(QStringLiteral("Recuperacao-Xy34Zw"))));
    QFile banco(trabalho.filePath(QStringLiteral("CopiaSeguranca-Ab12Cd/BancoTemp1.mdb")));
    QVERIFY(banco.open(QIODevice::WriteOnly));
    banco.write(QByteArray(4096, 'x'));
    banco.close();
    // The run killed while it wrote a printout and the copy of the database a restore keeps, in processes of its own:
    // the files it left under temporary names. The user then saved a file of his under the copy's.
    platform::DefineRegistroProvisorios(programa.arquivo(QStringLiteral("ZEV2009.provisorios")));
    // Leaves a temporary file behind as a killed run would. The object is created with new in a
    // separate process and never deleted, so no destructor clears the file away; its path comes
    // back through the process's output. If the writing fails the path is empty, and the check on
    // the printout below catches it.
    const auto morto = [](const QString& destino) {
        return QString::fromUtf8(teste::EmProcessoProprio([&] {
                                     auto* arquivo = new platform::ArquivoProvisorio(destino);
                                     return arquivo->grava(QByteArray(4096, 'p')) ? arquivo->caminho().toUtf8()
                                                                                  : QByteArray();
                                 }).saida);
    };
    QFile impressao(morto(programa.arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005).pdf"))));
    const QString trocada = morto(programa.arquivo(QStringLiteral("ZEV2009.old")));
    platform::DefineRegistroProvisorios(QString());
    QVERIFY2(impressao.exists(), qPrintable(impressao.fileName()));
    QFile salva(programa.arquivo(QStringLiteral("salvando")));
    QVERIFY(salva.open(QIODevice::WriteOnly) && salva.write("do usuário") > 0);
    salva.close();
    // The plain rename replaces the existing file, which QFile::rename refuses to do. The noted
    // name now belongs to a different file, so a start that deleted by name alone would destroy
    // the user's data.
    QCOMPARE(::rename(QFile::encodeName(salva.fileName()).constData(), QFile::encodeName(trocada).constData()), 0);
    QFile doUsuario(programa.arquivo(QStringLiteral("ZEV2009.mdb.Copia1")));
    QFile copiaDoUsuario(
        programa.arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(15122009_101010).pdf.antigo")));
    QFile comoImpressao(
        programa.arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005).pdf.~Ab12Cd")));
    // None of these three was noted in the record of temporaries. The last one has the look of a
    // temporary name and must survive for just that reason: the look of a name is not enough to
    // delete a file.
    for (QFile* arquivo : {&doUsuario, &copiaDoUsuario, &comoImpressao}) {
        QVERIFY(arquivo->open(QIODevice::WriteOnly));
        arquivo->write(QByteArray(4096, 'p'));
        arquivo->close();
    }
    const QString trava = programa.arquivo(QStringLiteral("ZEV2009.lock"));
    QProcess dono;
    if (outraExecucao) {
        dono.start(QStringLiteral("flock"),
                   {QStringLiteral("-n"), trava, QStringLiteral("-c"), QStringLiteral("echo pronto; exec sleep 60")});
        QVERIFY(dono.waitForReadyRead(10000));
    }
    const AmbienteInicializacao ambiente{programa.pasta(), trava, QStringLiteral(","), QStringLiteral("dd/MM/yyyy"),
                                         [] { return QDate(2026, 12, 17); }};
    const bool seguiu = Main(ambiente, [] {});
    if (outraExecucao) {
        dono.kill();
        dono.waitForFinished();
    }
    QCOMPARE(seguiu, !outraExecucao);
    // The expected value is the same as the flag: the leftovers remain exactly when the start was
    // refused because of the other run.
    QCOMPARE(banco.exists(), outraExecucao);
    QCOMPARE(impressao.exists(), outraExecucao);
    QVERIFY(doUsuario.exists());
    QVERIFY(copiaDoUsuario.exists());
    QVERIFY(comoImpressao.exists());
    // The user's text takes 11 bytes, as the accented letter takes two in UTF-8. The program's own
    // temporary had 4096, so the size shows that the user's file is the one still there.
    QCOMPARE(QFileInfo(trocada).size(), 11);
    // The start tells of the user's file it found under the copy's name.
    if (!outraExecucao) {
        // This message is a notice, not a refusal: the start went on all the same. It names the
        // replaced file alone, as the printout was cleared without a word.
        QCOMPARE(programa.mensagens().quantidade(), 1);
        QCOMPARE(programa.mensagens().ultima().text,
                 QStringLiteral("Estes arquivos têm os nomes de arquivos que o programa gravava quando foi "
                                "interrompido, mas não são os que ele gravou, e ficaram como estão:\r") +
                     trocada);
    }
    // Two entries are the two work folders created above. Hidden entries are counted too, so
    // nothing can stay behind unseen.
    QCOMPARE(trabalho.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), outraExecucao ? 2 : 0);
    // The user's own folders of the program folder are not the program's temporary place.
    QVERIFY(QDir(programa.arquivo(QStringLiteral("Copia de Seguranca"))).exists());
    QVERIFY(QDir(programa.arquivo(QStringLiteral("ImportacaoZev"))).exists());
}

// clang-format off
void TestInicializacao::botoesEmPortugues_data()
{
    QTest::addColumn<int>("estilo");
    // Sorted because the order of the buttons in a box depends on the platform's style; the test
    // sorts what it saw in the same way.
    QTest::addColumn<QStringList>("botoes"); // in alphabetical order

    QTest::newRow("save question") << int(vbQuestion + vbYesNoCancel) << QStringList{"Cancelar", "Não", "Sim"};
    QTest::newRow("question") << int(vbQuestion + vbYesNo) << QStringList{"Não", "Sim"};
    QTest::newRow("notice") << int(vbInformation) << QStringList{"OK"};
    QTest::newRow("start-up error with help") << int(vbCritical + vbMsgBoxHelpButton) << QStringList{"Ajuda", "OK"};
    QTest::newRow("ok or cancel") << int(vbOKCancel) << QStringList{"Cancelar", "OK"};
}
// clang-format on

void TestInicializacao::botoesEmPortugues()
{
    QFETCH(int, estilo);
    QFETCH(QStringList, botoes);
    teste::ProgramaTeste programa(false);

    // The real message box, as the program shows it, read while it waits for the user.
    QStringList vistos;
    // Has to be set before show(), which does not return until the box is closed. The timer fires
    // inside the box's own event loop, reads the labels without their shortcut marks and closes
    // the box, so no user is needed.
    QTimer::singleShot(0, this, [&vistos] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa == nullptr)
            return;
        for (const QAbstractButton* botao : caixa->buttons())
            vistos << botao->text().remove(QLatin1Char('&'));
        caixa->done(0);
    });
    // Calls the widget handler directly, since the messages in the other tests are recorded by the
    // test program and no box could be read from them.
    WidgetMessageHandler().show(MessageRequest{QStringLiteral("Salvar alterações?"), estilo, QStringLiteral("ZEV")});
    vistos.sort();
    QCOMPARE(vistos, botoes);

    // Qt's standard dialogs are built on the same button boxes.
    QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QStringList padrao;
    for (const QAbstractButton* botao : caixa.buttons())
        padrao << botao->text().remove(QLatin1Char('&'));
    padrao.sort();
    // The extra parentheses are needed: without them the macro would take the commas inside the
    // braces as separators of its own arguments.
    QCOMPARE(padrao, (QStringList{"Cancelar", "Fechar", "OK"}));
}

// Supplies the main function, which creates the application object that the message boxes need and
// then runs the slots. The moc file is included after it because a class with Q_OBJECT defined in
// a source file needs its generated code in that same file.
QTEST_MAIN(TestInicializacao)
#include "tst_inicializacao.moc"
