// The import screen as the user works it: the notice, the lists of last year's files, the question, the
// import and its success dialog; a file refused, or one whose work copy cannot be prepared, told with
// nothing changed; the user's files and their folder left as they were.
#include "AjudaTela.h"
#include "ArquivosTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "controls/ListaPastas.h"
#include "core/EstadoGlobal.h"
#include "platform/Gabinete.h"
#include "reportfiles/frmImportarZEV.h"
#include "reportfiles/frmMsgImportacao.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTest>

#include <cerrno>
#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

// Its digits appear in the backup names used below, such as J11222333000181(...)20071.Bak, which
// belong to this declarant's 2007 report.
const QString kId = QStringLiteral("11.222.333/0001-81");
// A second declarant or plant owner, for data that must not be mistaken for that of kId.
const QString kOutro = QStringLiteral("111.444.777-35");

// Folds a query result into one string for a single QCOMPARE, with rows separated by line breaks.
// No rows at all gives "(none)", which keeps that case apart from a row holding an empty value.
QString Um(const QString& sql, const QVariantList& valores = {})
{
    const QStringList linhas = LinhasComNulo(sql, valores);
    return linhas.isEmpty() ? QStringLiteral("(none)") : linhas.join(u'\n');
}

// The import screen of an installation of base year 2008, on view, its notice answered.
struct TelaAberta {
    // The years have to be set before the screen is built. The comma operator does this inside the
    // initialiser: it evaluates from left to right and passes on its last operand,
    // programa.pasta(). The extra parentheses make the whole a single argument.
    explicit TelaAberta(ProgramaTeste& programa)
        : tela((g.gstrAnoBaseConfiguracao = QStringLiteral("2008"), g.gstrAnoDeclaracao = QStringLiteral("2009"),
                programa.pasta()))
    {
        tela.show();
        // QVERIFY would merely return from this constructor and let the test go on with a screen
        // that is not on view, so the program is stopped instead.
        if (!QTest::qWaitForWindowExposed(&tela))
            qFatal("import screen not shown");
        // Runs the events still queued once the window is exposed, so that tests start from a
        // settled screen.
        QCoreApplication::processEvents();
    }
    frmImportarZEV tela;
};

// With 2008 as the configured base year, the data to import are those of base year 2007, which
// were declared in 2008. The same title heads the screen's messages.
const QString kTituloTela = QStringLiteral("Importação de dados do ZEV 2008 ano-base 2007");

} // namespace

// Tests that check the outcome take a snapshot or count after preparing the files and compare it
// after the import, so fixtures must be complete before the screen is opened.
class TstFrmImportarZev : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void telaImporta();
    void telaDizAsUnidadesDeNovoNumero_data();
    void telaDizAsUnidadesDeNovoNumero();
    void telaRecusaArquivoAlheio();
    void telaNaoMexeNosArquivosDoUsuario_data();
    void telaNaoMexeNosArquivosDoUsuario();
    void telaDizPorqueNaoImportou_data();
    void telaDizPorqueNaoImportou();
    void telaSoComArquivoMarcado();
    void pastaInicial();
};

// The user opens the screen, reads the notice, picks the folder and last year's file, says No, then Yes: the
// report arrives, the success dialog shows, the work folder goes and the notice comes again.
void TstFrmImportarZev::telaImporta()
{
    ProgramaTeste programa;
    const QString origem = QDir(programa.pasta()).filePath(QStringLiteral("origem"));
    QDir().mkpath(origem);
    // Builds last year's database from the rows the lambda stores. The path is relative to the
    // program folder, so the file ends up in the folder created just above.
    ArquivoAnterior(
        programa,
        [] {
            RelatorioTeste({kId, QStringLiteral("2007")}).declarante().mina(1, QStringLiteral("Mina"));
        },
        QStringLiteral("origem/Zev2008.mdb"));
    // Packs the database written above into a backup, so it must come after ArquivoAnterior.
    // Inside the backup the file is named J.mdb.
    QVERIFY(platform::EscreveGabinete(
        QDir(origem).filePath(QStringLiteral("J11222333000181(01-03-2008_10.15)20071.Bak")),
        {{QStringLiteral("J.mdb"), QDir(origem).filePath(QStringLiteral("Zev2008.mdb"))}}, 0));
    // An empty file of the wrong year. It must stay out of the list, which is expected to show
    // Zev2008.mdb alone.
    QFile(QDir(origem).filePath(QStringLiteral("Zev2007.mdb"))).open(QIODevice::WriteOnly);
    TelaAberta aberta(programa);
    frmImportarZEV& tela = aberta.tela;
    QCOMPARE(tela.windowTitle(), kTituloTela);
    QCOMPARE(TitulosETextos(programa.mensagens()),
             QStringList{kTituloTela +
                         QStringLiteral(":         -> Esta funcionalidade permite a importação de alguns dados do ZEV "
                                        "2008 ano-base 2007 para acelerar o preenchimento do novo ZEV (ano-base "
                                        "2008).\r\r        -> Para saber quais dados serão importados pressione a "
                                        "tecla F1, após clicar em OK.\r\r        -> A importação será efetuada por "
                                        "meio do arquivo de cópia de segurança ou do próprio arquivo de dados "
                                        "utilizado para o preenchimento do ZEV.")});
    QCOMPARE(tela.lblArq02()->text(), QStringLiteral("Se o arquivo de dados do ZEV 2008 ano-base 2007 encontra-se em "
                                                     "Backup, selecionar o arquivo .Bak: "));
    // No file is marked yet, so there is nothing to import.
    QVERIFY(!tela.CmdImportar()->isEnabled());
    VERIFICA_LAYOUT(&tela);

    QVERIFY(tela.DirZev()->setPath(origem));
    QCOMPARE(Itens(tela.FileZev()), QStringList{QStringLiteral("Zev2008.mdb")});
    QCOMPARE(Itens(tela.FileZevbkp()), QStringList{QStringLiteral("J11222333000181(01-03-2008_10.15)20071.Bak")});
    // Listing a folder's files must not choose one of them, even when a list has a single entry.
    QVERIFY(!tela.CmdImportar()->isEnabled());
    const auto clica = [](QListWidget* lista) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    };
    // Both lists are clicked in turn to show that the latest click decides: the backup list sets
    // the type to 2, then the database list sets it to 1.
    clica(tela.FileZevbkp());
    QCOMPARE(tela.intTipoArquivo, 2);
    clica(tela.FileZev());
    QCOMPARE(tela.intTipoArquivo, 1);
    QVERIFY(tela.CmdImportar()->isEnabled());

    // Drops the opening notice from the record, so that the comparison after the click sees the
    // question alone.
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbNo});
    QTest::mouseClick(tela.CmdImportar(), Qt::LeftButton);
    QCOMPARE(Textos(programa.mensagens()),
             QStringList{QStringLiteral("Se os dados a serem importados já constarem na base não serão "
                                        "importados.\rConfirmar a importação?")});
    // Answering No must write nothing. The count is 0 because the 2007 report lives in the
    // separate file, not in the open database.
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Minerador")), QStringLiteral("0"));

    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    QString sucesso;
    // Must be arranged before the click: the success dialog is modal, so the click does not return
    // until the handler has pressed its OK button. The text is copied out here because the dialog
    // may be gone afterwards.
    AoMostrarModal(
        &tela,
        [&sucesso](QWidget* dialogo) {
            auto* msg = qobject_cast<frmMsgImportacao*>(dialogo);
            QVERIFY(msg != nullptr);
            sucesso = msg->lblImportacao()->text();
            msg->cmdOK()->click();
        },
        true);
    QTest::mouseClick(tela.CmdImportar(), Qt::LeftButton);
    QCOMPARE(sucesso, QStringLiteral("Importação a partir do ZEV 2008 ano-base 2007 efetuada com sucesso!"));
    // The mine was stored under 2007 and must arrive under the base year of this installation,
    // hence "2008" in front of its name.
    QCOMPARE(Um(QStringLiteral("SELECT AnoBaseZev || DescMina FROM tb_Mina_Minerador")), QStringLiteral("2008Mina"));
    QCOMPARE(Temporarios(programa), QStringList());
    // Once the import ends the screen is ready for another one: the button is back but waits for a
    // new choice, and Label1 is hidden again.
    QVERIFY(tela.CmdImportar()->isVisible());
    QVERIFY(!tela.CmdImportar()->isEnabled());
    QVERIFY(tela.cmdCancelar()->isEnabled());
    QVERIFY(!tela.Label1()->isVisible());
    // The two messages are the question and the notice shown again. The success text comes in a
    // dialog of its own and is not counted here.
    QCOMPARE(programa.mensagens().quantidade(), 2);
    QCOMPARE(programa.mensagens().ultima().text, frmImportarZEV::TextoAviso(2008));
}

void TstFrmImportarZev::telaDizAsUnidadesDeNovoNumero_data()
{
    QTest::addColumn<bool>("usina");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<QStringList>("unidades");
    // Mine 1 of this year keeps its number and last year's takes the next free one, 2. The names
    // differ, so no request to rename follows.
    QTest::newRow("mina de outro nome") << false
                                        << QStringLiteral(
                                               "As unidades abaixo já tinham o seu número ocupado por outra "
                                               "unidade neste ZEV e foram importadas com novo número:\r\nMina "
                                               "1 (mina nº 1) → nº 2")
                                        << QStringList{QStringLiteral("1MINA NOVA"), QStringLiteral("2Mina 1")};
    // Plant 5 is taken by another owner, so the imported one becomes 6. As both are called "Usina
    // Beta", the message gains a second part naming the number and owner of each.
    QTest::newRow("usina de outro proprietário e mesmo nome")
        << true
        << QStringLiteral("As unidades abaixo já tinham o seu número ocupado por outra unidade neste ZEV e foram "
                          "importadas com novo número:\r\nUsina Beta (usina nº 5) → nº 6\r\n\r\nAs unidades abaixo "
                          "ficaram com o mesmo nome neste ZEV e não poderão ser gravadas assim. Favor renomear uma "
                          "delas:\r\nUsina Beta: usina nº 5 do proprietário 11.222.333/0001-81 e usina nº 6 do "
                          "proprietário 111.444.777-35")
        << QStringList{QStringLiteral("5") + kId + QStringLiteral("Usina Beta"),
                       QStringLiteral("6") + kOutro + QStringLiteral("Usina Beta")};
}

// This year's report holds mine 1 under another name (plant 5 under another owner and the same name): the import
// tells, before its success dialog, that last year's mine 1 arrived as mine 2 (its plant 5 as plant 6, and that one of
// the two plants of one name must be renamed).
void TstFrmImportarZev::telaDizAsUnidadesDeNovoNumero()
{
    QFETCH(bool, usina);
    QFETCH(QString, aviso);
    QFETCH(QStringList, unidades);
    ProgramaTeste programa;
    const QString origem = QDir(programa.pasta()).filePath(QStringLiteral("origem"));
    QDir().mkpath(origem);
    // Stores the clashing unit in either year's report. For a mine the number is 1 and the name
    // comes from mina, with dono unused; for a plant the number 5 and the name are fixed and the
    // owner varies, with mina unused. The owner's row goes in before the plant that refers to it.
    const auto unidade = [usina](const RelatorioTeste& r, const QString& dono, const QString& mina) {
        if (!usina) {
            r.declarante().mina(1, mina);
            return;
        }
        r.declarante()
            .linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono}})
            .linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
                                                {QStringLiteral("IdUsina"), 5},
                                                {QStringLiteral("DescUsina"), QStringLiteral("Usina Beta")}});
    };
    ArquivoAnterior(
        programa,
        [&] {
            unidade(RelatorioTeste({kId, QStringLiteral("2007")}), kOutro, QStringLiteral("Mina 1"));
        },
        QStringLiteral("origem/Zev2008.mdb"));
    // The current report gets the other owner and the other mine name, so that the number is the
    // same in both years while the unit is not.
    unidade(RelatorioTeste({kId, QStringLiteral("2008")}), kId, QStringLiteral("MINA NOVA"));
    TelaAberta aberta(programa);
    frmImportarZEV& tela = aberta.tela;
    QVERIFY(tela.DirZev()->setPath(origem));
    QTest::mouseClick(tela.FileZev()->viewport(), Qt::LeftButton, {},
                      tela.FileZev()->visualItemRect(tela.FileZev()->item(0)).center());
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    // Records that the success dialog really appeared. Without it a handler that never ran would
    // go unnoticed, since the checks inside it would not run either.
    bool sucesso = false;
    AoMostrarModal(
        &tela,
        [&sucesso](QWidget* dialogo) {
            auto* msg = qobject_cast<frmMsgImportacao*>(dialogo);
            QVERIFY(msg != nullptr);
            sucesso = true;
            msg->cmdOK()->click();
        },
        true);
    QTest::mouseClick(tela.CmdImportar(), Qt::LeftButton);
    QVERIFY(sucesso);
    // The question, the units renumbered, then (after the success dialog) the screen's notice again.
    QCOMPARE(Textos(programa.mensagens()).mid(0, 2),
             (QStringList{QStringLiteral("Se os dados a serem importados já constarem na base não serão "
                                         "importados.\rConfirmar a importação?"),
                          aviso}));
    // Index 1 is the message about renumbered units. It informs and does not report an error, as
    // the import did succeed.
    QCOMPARE(programa.mensagens().mostradas().value(1).icon(), int(platform::vbInformation));
    // The number comes first in the joined text, so ORDER BY 1 sorts by it. That works as text
    // because the numbers here have one digit.
    QCOMPARE(Linhas(usina
                        ? QStringLiteral("SELECT IdUsina || ProprietarioCPF_CNPJ || DescUsina FROM tb_Usina ORDER BY 1")
                        : QStringLiteral("SELECT IdMina || DescMina FROM tb_Mina_Minerador ORDER BY 1")),
             unidades);
}

// A file named as last year's that is no database of this program: the format message, then the failure;
// the database is as it was.
void TstFrmImportarZev::telaRecusaArquivoAlheio()
{
    ProgramaTeste programa;
    const QString origem = QDir(programa.pasta()).filePath(QStringLiteral("origem"));
    QDir().mkpath(origem);
    // The name is the one expected of last year's file, so it gets into the list and the refusal
    // has to come from the content.
    QFile alheio(QDir(origem).filePath(QStringLiteral("Zev2008.mdb")));
    QVERIFY(alheio.open(QIODevice::WriteOnly));
    alheio.write("PK\x03\x04 planilha");
    // Closing flushes the bytes to disk before the screen reads the file.
    alheio.close();
    // Puts a report in the database first, so that the comparison at the end has rows that could
    // have been changed.
    RelatorioTeste({kOutro, QStringLiteral("2008")}).declarante();
    const QStringList antes = TodasAsLinhas();
    TelaAberta aberta(programa);
    frmImportarZEV& tela = aberta.tela;
    QVERIFY(tela.DirZev()->setPath(origem));
    tela.FileZev()->setCurrentRow(0);
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    tela.CmdImportar_Click();
    // The number before each text is the message's icon: 32 for a question, 16 for a critical
    // error. The order matters too, with the specific reason before the general failure.
    QCOMPARE(IconesETextos(programa.mensagens(), kTituloTela),
             (QStringList{QStringLiteral("32 Se os dados a serem importados já constarem na base não serão "
                                         "importados.\rConfirmar a importação?"),
                          QStringLiteral("16 Formato da Base de Dados não reconhecido. Favor repetir a operação."),
                          QStringLiteral("16 Importação não efetuada. Repita o procedimento.")}));
    QVERIFY(!tela.blnImportacaoOK);
    QCOMPARE(TodasAsLinhas(), antes);
}

void TstFrmImportarZev::telaNaoMexeNosArquivosDoUsuario_data()
{
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<bool>("importa");
    QTest::newRow("banco de dados importado") << "Zev2008.mdb" << true;
    QTest::newRow("cópia de segurança importada") << "J11222333000181(01-03-2008_10.15)20071.Bak" << true;
    // Refused for its content, not its name: this backup is filled with two entries called
    // nota.txt and outra.txt instead of a single .mdb.
    QTest::newRow("arquivo recusado") << "J22233344405(01-03-2008_10.15)20071.Bak" << false;
}

// The user keeps last year's files in the program's "ImportacaoZev" folder, beside others of theirs, and
// imports one of them: the import reads it and leaves it, and everything beside it, as it was; its own work
// copy is gone when it ends.
void TstFrmImportarZev::telaNaoMexeNosArquivosDoUsuario()
{
    QFETCH(QString, escolhido);
    QFETCH(bool, importa);
    ProgramaTeste programa;
    const QString pasta = programa.arquivo(QStringLiteral("ImportacaoZev"));
    ArquivoAnterior(
        programa,
        [] {
            RelatorioTeste({kId, QStringLiteral("2007")}).declarante().mina(1, QStringLiteral("Mina"));
        },
        QStringLiteral("ImportacaoZev/Zev2008.mdb"));
    const QDir usuario(pasta);
    QVERIFY(platform::EscreveGabinete(usuario.filePath(QStringLiteral("J11222333000181(01-03-2008_10.15)20071.Bak")),
                                      {{QStringLiteral("J.mdb"), usuario.filePath(QStringLiteral("Zev2008.mdb"))}}, 0));
    // Written with two entries, neither of them under a database name. This is the backup that the
    // last data row chooses.
    QVERIFY(platform::EscreveGabinete(usuario.filePath(QStringLiteral("J22233344405(01-03-2008_10.15)20071.Bak")),
                                      {{QStringLiteral("nota.txt"), usuario.filePath(QStringLiteral("Zev2008.mdb"))},
                                       {QStringLiteral("outra.txt"), usuario.filePath(QStringLiteral("Zev2008.mdb"))}},
                                      0));
    // The subfolder must exist before the loop, because opening a QFile for writing does not
    // create missing folders.
    QVERIFY(usuario.mkdir(QStringLiteral("guardados")));
    for (const QString& nome : {QStringLiteral("leia-me.txt"), QStringLiteral("guardados/nota.txt")}) {
        QFile f(usuario.filePath(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("do usuário");
    }
    // Taken after the last file is written and before the screen opens, so any difference found at
    // the end comes from the program.
    const QStringList antes = ConteudoDaPasta(pasta);
    TelaAberta aberta(programa);
    frmImportarZEV& tela = aberta.tela;
    QVERIFY(tela.DirZev()->setPath(pasta));
    QListWidget* lista = escolhido.endsWith(QLatin1String(".mdb")) ? tela.FileZev() : tela.FileZevbkp();
    // A name missing from the list gives -1, which clears the current row. The button then stays
    // disabled and the next check reports it.
    lista->setCurrentRow(static_cast<int>(Itens(lista).indexOf(escolhido)));
    QVERIFY(tela.CmdImportar()->isEnabled());
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    AoMostrarModal(&tela, [](QWidget* dialogo) { qobject_cast<frmMsgImportacao*>(dialogo)->cmdOK()->click(); });
    tela.CmdImportar_Click();
    QCOMPARE(tela.blnImportacaoOK, importa);
    // One mine arrives when the import goes through, none when the file is refused.
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador")),
             importa ? QStringLiteral("1") : QStringLiteral("0"));
    // Compared in all three cases, so a refusal must leave the user's folder as untouched as a
    // success does.
    QCOMPARE(ConteudoDaPasta(pasta), antes);
    QCOMPARE(Temporarios(programa), QStringList());
}

void TstFrmImportarZev::telaDizPorqueNaoImportou_data()
{
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("falha");
    QTest::addColumn<QString>("mensagem"); // <origem> and <trabalho> stand for the folders
    // The system's own text follows the program's. It is taken from qt_error_string at run time,
    // since its wording depends on the platform.
    const QString sistema = QStringLiteral("\nMensagem do sistema: ");
    QTest::newRow("sem espaço para a cópia de trabalho")
        << "Zev2008.mdb"
        << "cheio"
        << QStringLiteral("Não foi possível preparar o arquivo <origem>/Zev2008.mdb para a importação.\nNão há espaço "
                          "disponível em disco para gravar o arquivo <trabalho>/tavorelimport.mdb.") +
               sistema + qt_error_string(ENOSPC);
    QTest::newRow("sem espaço para descompactar")
        << "J11222333000181(01-03-2008_10.15)20071.Bak"
        << "cheio"
        << QStringLiteral("Não foi possível preparar o arquivo <origem>/J11222333000181(01-03-2008_10.15)20071.Bak "
                          "para a importação.\nNão há espaço disponível em disco para gravar o arquivo "
                          "<trabalho>/tavorelimport.mdb.") +
               sistema + qt_error_string(ENOSPC);
    // Here the failure concerns the source and not the work copy, so the message names the chosen
    // file twice, and the system's text is that of ENOENT.
    QTest::newRow("arquivo que não está mais lá")
        << "J11222333000181(01-03-2008_10.15)20071.Bak"
        << "removido"
        << QStringLiteral("Não foi possível preparar o arquivo <origem>/J11222333000181(01-03-2008_10.15)20071.Bak "
                          "para a importação.\nO arquivo <origem>/J11222333000181(01-03-2008_10.15)20071.Bak não foi "
                          "encontrado.") +
               sistema + qt_error_string(ENOENT);
}

// The import that cannot prepare its work copy says why, in the program's words and then the system's, and
// nothing is written.
void TstFrmImportarZev::telaDizPorqueNaoImportou()
{
    QFETCH(QString, escolhido);
    QFETCH(QString, falha);
    QFETCH(QString, mensagem);
    ProgramaTeste programa;
    const QString origem = programa.arquivo(QStringLiteral("origem"));
    QDir().mkpath(origem);
    ArquivoAnterior(
        programa,
        [] {
            RelatorioTeste({kId, QStringLiteral("2007")}).declarante().mina(1, QStringLiteral("Mina"));
        },
        QStringLiteral("origem/Zev2008.mdb"));
    QVERIFY(platform::EscreveGabinete(
        QDir(origem).filePath(QStringLiteral("J11222333000181(01-03-2008_10.15)20071.Bak")),
        {{QStringLiteral("J.mdb"), QDir(origem).filePath(QStringLiteral("Zev2008.mdb"))}}, 0));
    // Snapshot of the database rows before the attempt, to be found unchanged after the failure.
    const QStringList antes = TodasAsLinhas();
    TelaAberta aberta(programa);
    frmImportarZEV& tela = aberta.tela;
    QVERIFY(tela.DirZev()->setPath(origem));
    QListWidget* lista = escolhido.endsWith(QLatin1String(".mdb")) ? tela.FileZev() : tela.FileZevbkp();
    lista->setCurrentRow(static_cast<int>(Itens(lista).indexOf(escolhido)));
    // The file is removed after it was listed and marked, so the screen still holds a name that no
    // longer exists on disk.
    if (falha == QLatin1String("removido"))
        QVERIFY(QFile::remove(QDir(origem).filePath(escolhido)));
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    // Declared outside the block because the messages are gathered while the medium is refusing
    // writes and checked once it is back to normal.
    QStringList mostradas;
    {
        // The program folder's medium is full; the source is only read.
        const auto cheio = falha == QLatin1String("cheio")
                               ? std::make_unique<MeioRecusando>(programa.pasta(), ENOSPC, false)
                               : nullptr;
        tela.CmdImportar_Click();
        mostradas = IconesETextos(programa.mensagens(), kTituloTela);
    }
    // The work folder's name ends in six characters that change from run to run, so the expected
    // path carries XXXXXX in their place.
    const QString trabalho =
        QDir(programa.arquivo(QStringLiteral(".Temporarios"))).filePath(QStringLiteral("Importacao-XXXXXX"));
    // Checked first because the lines below index the list. QCOMPARE leaves the test if the
    // question, the reason and the general failure are not all there.
    QCOMPARE(mostradas.size(), 3);
    // Brings the real path to the same form as the expected one: "Importacao-a1B2c3", for
    // instance, becomes "Importacao-XXXXXX".
    mostradas[1].replace(QRegularExpression(QStringLiteral("Importacao-[A-Za-z0-9]{6}")),
                         QStringLiteral("Importacao-XXXXXX"));
    QCOMPARE(mostradas[1],
             QStringLiteral("16 ") +
                 mensagem.replace(QStringLiteral("<origem>"), origem).replace(QStringLiteral("<trabalho>"), trabalho));
    QCOMPARE(mostradas[2], QStringLiteral("16 Importação não efetuada. Repita o procedimento."));
    QVERIFY(!tela.blnImportacaoOK);
    QCOMPARE(TodasAsLinhas(), antes);
    QCOMPARE(Temporarios(programa), QStringList());
}

// Tabbing through the file lists picks nothing: the import button waits for a file marked in a list, and the
// list last marked decides the kind.
void TstFrmImportarZev::telaSoComArquivoMarcado()
{
    ProgramaTeste programa;
    const QString origem = QDir(programa.pasta()).filePath(QStringLiteral("origem"));
    QDir().mkpath(origem);
    // Empty files will do, since nothing is imported and the lists go by name. The lower-case
    // extension of J20071.bak must be accepted as well.
    for (const QString& nome : {QStringLiteral("Zev2008.mdb"), QStringLiteral("J20071.bak")})
        QFile(QDir(origem).filePath(nome)).open(QIODevice::WriteOnly);
    TelaAberta aberta(programa);
    frmImportarZEV& tela = aberta.tela;
    QVERIFY(tela.DirZev()->setPath(origem));
    // Focus changes reach the widgets of an active window, so the screen is activated before the
    // lists are given focus.
    tela.activateWindow();
    for (QListWidget* lista : {tela.FileZevbkp(), tela.FileZev()}) {
        lista->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    QVERIFY(!tela.CmdImportar()->isEnabled());
    QCOMPARE(tela.intTipoArquivo, 0);
    // The space key marks the current file of the backup list, as a click would. It is sent
    // straight to that list although the other one was focused last, and the type must become 2.
    QTest::keyClick(tela.FileZevbkp(), Qt::Key_Space);
    QVERIFY(tela.CmdImportar()->isEnabled());
    QCOMPARE(tela.intTipoArquivo, 2);
}

void TstFrmImportarZev::pastaInicial()
{
    QTemporaryDir raiz(modeloPastaTemporaria());
    const QString programa = QDir(raiz.path()).filePath(QStringLiteral("ZEV2009"));
    // The folder has to exist, because QStorageInfo finds the volume of an existing path.
    QDir().mkpath(programa);
    // With no ZEV2008 folder beside the program's own, the search starts at the root of the volume
    // that holds the program.
    QCOMPARE(frmImportarZEV::PastaInicial(programa, 2008), QStorageInfo(programa).rootPath());
    QDir().mkpath(QDir(raiz.path()).filePath(QStringLiteral("zev2008")));
    // The name must match in case too: "zev2008" is not taken for last year's folder and the
    // result is still the root.
    QCOMPARE(frmImportarZEV::PastaInicial(programa, 2008), QStorageInfo(programa).rootPath());
    QDir().rename(QDir(raiz.path()).filePath(QStringLiteral("zev2008")),
                  QDir(raiz.path()).filePath(QStringLiteral("ZEV2008")));
    // Now that the sibling has the exact name, built from the year passed in (2008), it is chosen
    // over the root.
    QCOMPARE(frmImportarZEV::PastaInicial(programa, 2008), QDir(raiz.path()).filePath(QStringLiteral("ZEV2008")));
}

// Generates main for this program. The .moc include has to stay below the class, whose meta-object
// it implements.
QTEST_MAIN(TstFrmImportarZev)
#include "tst_frmimportarzev.moc"
