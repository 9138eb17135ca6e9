// The delivery screen driven as a user drives it: pick a stored report and a folder, press Gravar, answer
// the check screen, the summary and the questions. A complete report ends as a delivery file and a
// receipt in the folder, with its mines too; every way of stopping says why and writes nothing, an error of
// a mine among them; the sender is offered only when it is there, and started with the file as its one
// argument.
#include "ConsultasTeste.h"
#include "MinaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "RoteiroDialogos.h"
#include "TecladoTeste.h"
#include "UnidadesTeste.h"
#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Arquivos.h"
#include "platform/Configuracoes.h"
#include "platform/ProgramasExternos.h"
#include "platform/Relogio.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/FormMensagem.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmInfoGravacaoEnvio.h"
#include "reportfiles/frmResumoZEV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cerrno>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// What the screen shows while idle: the instructions and the delivery site's address, as configured.
QString instrucao()
{
    // Put together at every call, so the tests compare with the address that is configured while
    // they run and not with a copy of it.
    return QStringLiteral("Após gerar o ZEV para envio, serão gravados 02 arquivos no diretório selecionado para "
                          "gravação do ZEV: *.ZEV e *.PRO. Para enviar o ZEV gerado ao VELM serão necessários estes "
                          "02 arquivos. O envio de ZEV's deverá ser efetuado pelo site: ") +
           EnderecoPaginaZevnet();
}

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
// The number of kChave without its punctuation, then the day, month, year, hour and minute of the
// clock that init() sets: 11222333000181 + 05032009 + 1407. The base year 2008 takes no part in
// it. A change to kChave's number or to the fixed time must be made here too.
const QString kStem = QStringLiteral("11222333000181050320091407");
const QString kTitulo = QStringLiteral("Gravar ZEV para Envio");
const QString kPendencias = QStringLiteral("O ZEV não poderá ser gravado por existirem pendências. Verifique-as "
                                           "primeiro e depois repita este procedimento.");
// Expected both when the summary is left with Fechar and when the check screen is closed before
// it; the two exits tell the user the same thing.
const QString kInterrompida = QStringLiteral("A gravação do ZEV foi interrompida.");
const QString kConfirma = QStringLiteral("O ZEV poderá ser gravado agora. Confirma a geração do ZEV para ser enviado "
                                         "pela Internet?");

// A report that passes every check but one warning (its preparer has no CREA number).
void relatorioEntregavel()
{
    // The person comes first: the UPDATE below needs a row to change, and tb_Minerador names this
    // same CPF further down.
    CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"),
               QStringLiteral("222.333.444-05"));
    // With no WHERE clause this reaches every row of the table. Emptying NumeroCREA is what yields
    // the one warning that entregaCompleta later counts in tb_Avisos.
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Responsavel_ZEV SET IdProfissao = 0, NumeroCREA = NULL, "
                                          "DescProfissaoOutros = NULL, CONFEA_CREA = NULL, DivulgacaoDados = NULL"));
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")},
                                             {QStringLiteral("ResponsavelZevCPF"), QStringLiteral("222.333.444-05")},
                                             {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("A-1")}});
    // The row that entregaInterrompida deletes to turn this deliverable report into one with an
    // error.
    r.linha(QStringLiteral("tb_Representante_VELM"),
            {{QStringLiteral("RepresentanteVELMCPF"), QStringLiteral("333.444.555-66")}});
    // The pair that identifies the process, shared by the two rows below so that they speak of the
    // same one. The receipt is expected to show it as 000001/1999.
    const Valores processo{{QStringLiteral("VELM"), QStringLiteral("000001")},
                           {QStringLiteral("AnoVELM"), QStringLiteral("1999")}};
    r.linha(QStringLiteral("tb_VELM_Minerador"), processo + Valores{{QStringLiteral("IdDiplomaLegal"), 2}});
    r.linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
            processo + Valores{{QStringLiteral("IdCaracterizacaoOperacional"), 0}});
}

// Stands in for the launcher, so that no program is really started. The list belongs to the test
// and is only pointed to, because the launcher itself is moved away into DefineLancador while the
// test must still read the calls. chamadas has to be set before the first inicia(), which uses it
// without looking for null.
struct LancadorGravador : LancadorProgramas {
    QStringList* chamadas = nullptr;
    bool inicia(const QString& programa, const QStringList& argumentos) override
    {
        *chamadas << programa + QLatin1Char('|') + argumentos.join(QLatin1Char('|'));
        // Reports a successful start, which the screen is expected to pass on as ZevEnviado.
        return true;
    }
};

// The row of the list that holds a report.
int linhaDe(const GradeFlex& lista, const QString& id)
{
    // Starts at 1 because the reports begin there; row 0 is not one of them.
    for (int l = 1; l < lista.linhas(); ++l)
        if (lista.texto(l, 1) == id)
            return l;
    // No row holds the report. grava() hands this on as the current row without testing it, and
    // relies on its comparison of txtCPFCNPJ to show a wrong choice.
    return -1;
}

// How the user leaves the check screen and the summary, and answers the last question.
enum class Saida { Confirma, RecusaPergunta, FechaResumo, FechaCriticas };

} // namespace

// Lets a Saida travel through QTest::addColumn and QFETCH. The macro belongs outside any
// namespace, after the enum is complete and before the first use of the type as a column.
Q_DECLARE_METATYPE(Saida)

class TestEnvio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function and every row of a data table,
    // so one run's reports, files and messages do not reach the next.
    void init();
    void cleanup();

    void listaDeRelatorios();
    void entregaCompleta();
    void entregaInterrompida_data();
    void entregaInterrompida();
    void entregaComUnidades_data();
    void entregaComUnidades();
    void pastaDeTrabalhoImpossivel();
    void entregaAnteriorAcertada();
    void remetente_data();
    void remetente();

private:
    // Opens the screen, picks the report and the folder, and presses Gravar, leaving as `saida` says. A step
    // that fails here fails the caller too, which must then stop before it reads what the run left.
    void grava(Saida saida, QStringList* pendentes);

    // Owned by the test. The screen is built on the folder of m_programa and writes into
    // m_destino, so both must outlive it.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QTemporaryDir> m_destino;
    // A QPointer becomes null by itself if the screen is destroyed on closing, so cleanup() can
    // delete it in either case: deleting null does nothing. It is set by grava() only;
    // listaDeRelatorios uses screens of its own on the stack.
    QPointer<frmClienteEnvioZev> m_tela;
};

void TestEnvio::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_destino = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_destino->isValid(), qPrintable(m_destino->errorString()));
    // 5 March 2009, 14:07. The names of the delivered files carry this time to the minute, which
    // is how kStem can be a constant and how entregaAnteriorAcertada gets two deliveries of the
    // same name.
    DefineRelogio([] { return QDateTime(QDate(2009, 3, 5), QTime(14, 7)); });
}

void TestEnvio::cleanup()
{
    // The screen goes before the folders and the program it was built on; the reverse order would
    // leave it alive over things already gone.
    delete m_tela;
    DefineRelogio({});
    m_destino.reset();
    m_programa.reset();
}

void TestEnvio::grava(Saida saida, QStringList* pendentes)
{
    // Called once per test run: a second call would replace the pointer and leave the first screen
    // undeleted.
    m_tela = new frmClienteEnvioZev(m_programa->pasta());
    m_tela->show();
    GradeFlex* lista = m_tela->DgSelecao();
    QTest::mouseClick(m_tela->btGrid(), Qt::LeftButton);
    QVERIFY(lista->isVisible());
    // The row is set directly and the click handler called by hand, in that order, since the
    // handler takes the report from the current row.
    lista->setLinhaAtual(linhaDe(*lista, kChave.declarante));
    m_tela->DgSelecao_Click();
    QVERIFY(!lista->isVisible());
    QCOMPARE(m_tela->txtCPFCNPJ()->text(), kChave.declarante);
    QVERIFY(m_tela->ComdGravar()->isEnabled());
    // The target folder chosen as the user chooses it: a click on it in the folder list.
    QVERIFY(m_tela->DirZev()->setPath(QFileInfo(m_destino->path()).path()));
    // The list was first set to the parent folder, so that the destination stands in it as an
    // entry that can be clicked.
    ClicaPasta(m_tela->DirZev(), m_destino->path());
    QCOMPARE(m_tela->DirZev()->path(), QDir::cleanPath(m_destino->path()));

    // The answers must be in place before Gravar is pressed: the dialogs open and close within
    // that click, and nothing after it could reach them.
    RoteiroDialogos roteiro;
    roteiro.quando<frmCriticasPendencias>([](frmCriticasPendencias* c) { return !c->executando(); },
                                          [saida](frmCriticasPendencias* c) {
                                              // While the check screen is up the globals say that
                                              // it runs on behalf of a delivery; the end of this
                                              // method looks for the same two at rest.
                                              QCOMPARE(g.gbytModoPendencias, std::uint8_t(1));
                                              QVERIFY(g.gblnResumoEnvio);
                                              // Closing the window skips the summary, while Ok
                                              // leads on to it.
                                              if (saida == Saida::FechaCriticas)
                                                  c->close();
                                              else
                                                  QTest::mouseClick(c->cmdOk(), Qt::LeftButton);
                                          },
                                          QStringLiteral("check screen"));
    // Expected only where the check screen leads to it. Registered for FechaCriticas too, it would
    // stay among the pending steps and fail the callers, which want that list empty. The rows of
    // entregaInterrompida that spoil the report leave by Confirma, so there the summary is still
    // expected.
    if (saida != Saida::FechaCriticas)
        roteiro.quando<frmResumoZEV>(
            [saida](frmResumoZEV* r) {
                QTest::mouseClick(saida == Saida::FechaResumo ? r->cmdFechar() : r->cmdOk(), Qt::LeftButton);
            },
            QStringLiteral("summary"));
    // The answer is laid down before the question comes. Only RecusaPergunta says no; the runs
    // that stop earlier do not reach the question.
    m_programa->mensagens().responde({saida == Saida::RecusaPergunta ? vbNo : vbYes});
    // Returns when the whole run is over, so the lines below can read its outcome at once.
    QTest::mouseClick(m_tela->ComdGravar(), Qt::LeftButton);
    *pendentes = roteiro.pendentes();
    // The run's flags are back at rest, whichever way it ended.
    QCOMPARE(g.gbytModoPendencias, std::uint8_t(0));
    QVERIFY(!g.gblnResumoEnvio);
}

void TestEnvio::listaDeRelatorios()
{
    // A stored row whose number is made of x's in place of digits. The list must leave it out,
    // which the empty cell (1, 1) below proves.
    RelatorioTeste({QStringLiteral("xx.xxx.xxx/xxxx-xx"), QStringLiteral("2008")})
        .linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Modelo")}});
    {
        // The block ends this first screen before more reports are stored; the second one is made
        // afterwards and reads them as it opens.
        frmClienteEnvioZev tela(m_programa->pasta());
        // With no report to show, the list still has its row 0 and five blank rows.
        QCOMPARE(tela.DgSelecao()->linhas(), 6);
        QVERIFY(tela.DgSelecao()->texto(1, 1).isEmpty());
        QVERIFY(!tela.ComdGravar()->isEnabled());
        QCOMPARE(tela.DirZev()->path(), QDir(m_programa->pasta()).absolutePath());
        // Only the words are compared: the line breaks of the text box are taken out first.
        QCOMPARE(tela.LbProgresso()->toPlainText().remove(QLatin1Char('\n')), instrucao());
    }
    // Makes 11.111.111/0000-11 to 11.111.111/0005-11. The report with i == 2, the only one marked
    // as a correction, is third and so lands in row 3.
    for (int i = 0; i < 6; ++i)
        RelatorioTeste({QStringLiteral("11.111.111/000%1-11").arg(i), QStringLiteral("2008")})
            .linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Declarante %1").arg(i)},
                                                    {QStringLiteral("ZevRetificador"), i == 2 ? 1 : 0}});
    frmClienteEnvioZev tela(m_programa->pasta());
    GradeFlex* lista = tela.DgSelecao();
    // Row 0, six reports in rows 1 to 6, and one blank row 7, which is clicked at the end.
    QCOMPARE(lista->linhas(), 8);
    QCOMPARE(lista->texto(3, 1), QStringLiteral("11.111.111/0002-11"));
    QCOMPARE(lista->texto(3, 2), QStringLiteral("Declarante 2"));
    QCOMPARE(lista->texto(3, 3), QStringLiteral("2008"));
    QCOMPARE(lista->texto(3, 4), QStringLiteral("Sim"));
    QCOMPARE(lista->texto(4, 4), QStringLiteral("Não"));
    lista->setLinhaAtual(3);
    tela.DgSelecao_Click();
    // The click copies the row into the public fields of the screen: the year as a number, the
    // correction mark as the word shown in the list.
    QCOMPARE(tela.vlCPFCNPJMineradorGravarZev, QStringLiteral("11.111.111/0002-11"));
    QCOMPARE(tela.vlAnoBaseGravarZev, 2008);
    QCOMPARE(tela.vlNomeMinerador, QStringLiteral("Declarante 2"));
    QCOMPARE(tela.vZevRetificador, QStringLiteral("Sim"));
    QVERIFY(tela.ComdGravar()->isEnabled());
    // Choosing the blank row undoes the earlier choice and locks Gravar again, so a report picked
    // before cannot be delivered by mistake.
    lista->setLinhaAtual(7);
    tela.DgSelecao_Click();
    QVERIFY(tela.txtCPFCNPJ()->text().isEmpty());
    QVERIFY(!tela.ComdGravar()->isEnabled());
}

void TestEnvio::entregaCompleta()
{
    relatorioEntregavel();
    QStringList pendentes;
    grava(Saida::Confirma, &pendentes);
    if (QTest::currentTestFailed())
        return;
    // Anything left here is a dialog that was expected and did not come up; the message names it.
    QVERIFY2(pendentes.isEmpty(), qPrintable(pendentes.join(u',')));

    // One question, and then the files in the folder, the status saying where.
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().text, kConfirma);
    QCOMPARE(m_programa->mensagens().ultima().style, vbQuestion + vbYesNo);
    QCOMPARE(m_programa->mensagens().ultima().title, kTitulo);
    const QString zev = QDir(m_destino->path()).filePath(kStem + QStringLiteral(".ZEV"));
    QCOMPARE(m_tela->strCaminhoFinal, zev);
    QCOMPARE(m_tela->LbProgresso()->toPlainText(),
             QStringLiteral("Arquivo gerado com sucesso. O arquivo foi gravado em: ") + zev);
    QVERIFY(QFile::exists(zev));
    QFile recibo(QDir(m_destino->path()).filePath(kStem + QStringLiteral(".PRO")));
    QVERIFY(recibo.open(QIODevice::ReadOnly));
    const QByteArray pagina = recibo.readAll();
    // The receipt is compared as single-byte text, where E7 and F5 are the letters ç and õ. The
    // literal is cut after \xF5 because the next letter, e, is also a hexadecimal digit and would
    // be read as part of the escape.
    QVERIFY(pagina.contains("Informa\xE7\xF5"
                            "es cadastrais</font></td>    <td width='50%'><p align='center'><font "
                            "face='Times New Roman' size='2'>001</font></td>"));
    QVERIFY(pagina.contains("000001/1999"));
    // Success clears the choice and locks Gravar, so a second press cannot repeat the delivery
    // without picking the report again.
    QVERIFY(m_tela->txtCPFCNPJ()->text().isEmpty() && m_tela->lbNome()->text().isEmpty());
    QVERIFY(!m_tela->ComdGravar()->isEnabled());
    QVERIFY(m_tela->envio.GravarZEV && m_tela->envio.blnOK);
    // The report delivered is chosen no more: the reports read again (another made or deleted under the screen)
    // leave its name, number and year all empty.
    m_tela->RelatoriosAlterados();
    QVERIFY(m_tela->txtCPFCNPJ()->text().isEmpty() && m_tela->lbNome()->text().isEmpty() &&
            m_tela->lbAnoBase()->text().isEmpty());
    QVERIFY(m_tela->vlCPFCNPJMineradorGravarZev.isEmpty());
    // The warning travels stored with the report.
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT count(*) FROM tb_Avisos WHERE MineradorCPF_CNPJ = ? AND Modulo = 0"),
                   {kChave.declarante}),
             1);

    // Closing after a build recommends a backup copy.
    RoteiroDialogos roteiro;
    // Set inside the dialog's handler, which runs during the click on Command1, so it is already
    // decided when that click returns.
    bool informou = false;
    roteiro.quando<frmInfoGravacaoEnvio>(
        [&informou](frmInfoGravacaoEnvio* d) {
            informou = true;
            QTest::mouseClick(d->cmdOK(), Qt::LeftButton);
        },
        QStringLiteral("backup notice"));
    QTest::mouseClick(m_tela->Command1(), Qt::LeftButton);
    QVERIFY(informou);
}

void TestEnvio::entregaInterrompida_data()
{
    // defeito is the SQL that spoils the report, or empty for none; mensagens holds the texts in
    // the order shown, without the database's own error; status is what the screen says at the
    // end.
    QTest::addColumn<QString>("defeito");
    QTest::addColumn<Saida>("saida");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("status");
    // The :: is needed: inside its own initializer the plain name already means this new variable
    // and not the function.
    const QString instrucao = ::instrucao();
    // Without the representative the checks find an error, so the run ends with kPendencias and
    // the last question is not asked.
    QTest::newRow("checks find an error") << QStringLiteral("DELETE FROM tb_Representante_VELM") << Saida::Confirma
                                          << QStringList{kPendencias} << instrucao;
    QTest::newRow("summary left with Fechar") << QString() << Saida::FechaResumo << QStringList{kInterrompida}
                                              << QStringLiteral("Gravação de ZEV cancelada.");
    QTest::newRow("check screen closed without the summary")
        << QString() << Saida::FechaCriticas << QStringList{kInterrompida}
        << QStringLiteral("Gravação de ZEV cancelada.");
    // Refusing is an ordinary answer: no further message follows and the instructions come back,
    // unlike the two cancelled cases above.
    QTest::newRow("last question refused") << QString() << Saida::RecusaPergunta << QStringList{kConfirma} << instrucao;
    // With the table gone the query itself fails, where the deleted row of the first case was
    // merely missed. An unfinished check must block the delivery as well, under a message of its
    // own.
    QTest::newRow("check run stopped by an error")
        << QStringLiteral("DROP TABLE tb_Representante_VELM") << Saida::Confirma
        << QStringList{QStringLiteral("A verificação de pendências não foi concluída. O ZEV não poderá ser gravado; "
                                      "repita este procedimento.")}
        << instrucao;
}

void TestEnvio::entregaInterrompida()
{
    QFETCH(QString, defeito);
    QFETCH(Saida, saida);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, status);
    relatorioEntregavel();
    // Runs after the report is complete, since the statements remove what relatorioEntregavel()
    // has just stored.
    if (!defeito.isEmpty())
        ProgramaTeste::executa(defeito);
    QStringList pendentes;
    grava(saida, &pendentes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(pendentes.isEmpty(), qPrintable(pendentes.join(u',')));
    QStringList mostradas;
    for (const MessageRequest& m : m_programa->mensagens().mostradas())
        mostradas << m.text;
    // The interrupted run first shows the database's error, titled as the program.
    if (defeito.startsWith(QStringLiteral("DROP"))) {
        // Checked first because takeFirst() needs a list that is not empty.
        QVERIFY(!mostradas.isEmpty());
        // Taking the database's error out leaves exactly the messages named in the data row. The
        // log of m_programa is not touched by this, so its first entry is still that error on the
        // next line.
        QVERIFY(mostradas.takeFirst().contains(QStringLiteral("tb_Representante_VELM")));
        QCOMPARE(m_programa->mensagens().mostradas().first().title, QStringLiteral("ZEV"));
    }
    QCOMPARE(mostradas, mensagens);
    QCOMPARE(m_tela->LbProgresso()->toPlainText(), status);
    // Neither the chosen folder nor the working folder below may keep a file, not even a half-made
    // one.
    QCOMPARE(QDir(m_destino->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(m_programa->arquivo(QStringLiteral("Copia de Seguranca"))).entryList(QDir::Files), QStringList());
    // Nothing was built: closing tells nothing more.
    QTest::mouseClick(m_tela->Command1(), Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestEnvio::entregaComUnidades_data()
{
    // In spite of its name, the column lavra holds the expected status of all seven unit chapters,
    // joined into one line.
    QTest::addColumn<QString>("defeito");
    QTest::addColumn<QString>("lavra");
    // The chapters of the units, mines to energy matrix, each by its status.
    const auto situacoes = [](const char* lavra, const char* balanco) {
        // Only two chapters vary: situacoes("Erro", "Ok") gives "Lavra:Erro", then "Balanço
        // Hídrico:Ok", with the other five Ok. The order must be the one in which the checks
        // return their rows.
        return QStringLiteral(
                   "Lavra:%1 Beneficiamento:Ok Água Mineral:Ok Máquinas e Equipamentos:Ok Insumos:Ok Balanço "
                   "Hídrico:%2 Matriz Energética:Ok")
            .arg(QLatin1String(lavra), QLatin1String(balanco));
    };
    QTest::newRow("complete units") << QString() << situacoes("Ok", "Ok");
    // Mine 1 stays complete: a single faulty mine is enough to turn the whole chapter to Erro.
    QTest::newRow("a mine without its mining method")
        << QStringLiteral("DELETE FROM tb_Mina_Minerador_Metodo_Lavra WHERE IdMina = 2") << situacoes("Erro", "Ok");
    // Takes the 'H' rows of plants only. Those with Usina = 0 stay, so that the fault lies with
    // the plant alone.
    QTest::newRow("a plant without its water balance")
        << QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Detalhe WHERE Matriz = 'H' AND Usina <> 0")
        << situacoes("Ok", "Erro");
}

void TestEnvio::entregaComUnidades()
{
    QFETCH(QString, defeito);
    QFETCH(QString, lavra);
    relatorioEntregavel();
    const RelatorioTeste r(kChave);
    // The mines are stored before the plant and the matrices, which refer to them by the same
    // numbers: the plant repeats the values of mine 1, and the matrices and groups name mines 1
    // and 2, the plant of dono and complex 1.
    CriaMinaCompleta(r, {1, QStringLiteral("Mina Boa"), QStringLiteral("000002"), 1});
    CriaMinaCompleta(r, {2, QStringLiteral("Mina Dois"), QStringLiteral("000003"), 2});
    const QString dono = QStringLiteral("33.333.333/0001-33");
    CriaUsinaCompleta(r, {1, QStringLiteral("Usina Boa"), dono},
                      {1, QStringLiteral("Mina Boa"), QStringLiteral("000002"), 1});
    CriaComplexoCompleto(r, {1, QStringLiteral("Complexo Bom"), QStringLiteral("000011")});
    CriaMatrizesEAgrupamentos(r, 1, {{1, 2}, {{dono, 1}}, {1}});
    // Only now are there unit rows for the statement to delete.
    if (!defeito.isEmpty())
        ProgramaTeste::executa(defeito);
    // The checks examine the units: each chapter's row says how it found them.
    VerificacaoPendencias verificacao(kChave, false, CapitulosCritica());
    // The checks are run once directly, to read the status of each chapter; the screen then
    // repeats them for the same report in grava().
    QVERIFY2(verificacao.executa(), qPrintable(verificacao.erro().text()));
    QStringList situacoes;
    // Leaves out the two chapters that do not concern units. The remaining seven become
    // "chapter:status" entries, joined by spaces below to match the form of the data table.
    for (const LinhaPendencia& l : verificacao.linhas())
        if (l.modulo != QLatin1String("Cadastro") && l.modulo != QStringLiteral("Direitos Minerários"))
            situacoes << l.modulo + QLatin1Char(':') + l.situacao;
    const QString situacao = situacoes.join(u' ');
    QCOMPARE(situacao, lavra);
    QStringList pendentes;
    grava(Saida::Confirma, &pendentes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(pendentes.isEmpty(), qPrintable(pendentes.join(u',')));
    const QString zev = QDir(m_destino->path()).filePath(kStem + QStringLiteral(".ZEV"));
    // One chapter in error anywhere stops the delivery, and the test ends here, as there is no
    // file to open.
    if (situacao.contains(QLatin1String("Erro"))) {
        QCOMPARE(m_programa->mensagens().ultima().text, kPendencias);
        QVERIFY(!QFile::exists(zev));
        return;
    }
    QCOMPARE(m_programa->mensagens().ultima().text, kConfirma);
    // The file carries the report's rows, its mines' among them.
    const QString extraidos = QDir(m_destino->path()).filePath(QStringLiteral("x"));
    // The delivery file is opened as a cabinet by the external tool cabextract, which must be
    // installed where the test runs: QProcess::execute returns a negative number if it cannot be
    // started, and that fails the comparison with 0.
    QCOMPARE(
        QProcess::execute(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), extraidos, zev}),
        0);
    // Row counts per table for this report, taken from the program's database. The tables of
    // TabelasSomenteCascatas() are removed here and from the delivered side alike, since the two
    // maps must have the same keys to be equal.
    QMap<QString, int> nossas = LinhasPorTabela(Conexao(), kChave.declarante, kChave.anoBase);
    for (const QString& tabela : TabelasSomenteCascatas())
        nossas.remove(tabela);
    {
        // The block makes this handle go out of scope before the connection is closed below; Qt
        // does not want a QSqlDatabase still in use when its connection is removed.
        const QSqlDatabase copia =
            AbreConexaoAvulsa(QStringLiteral("entregue"), QDir(extraidos).filePath(kStem + QStringLiteral(".mdb")));
        QVERIFY(copia.isOpen());
        QMap<QString, int> entregues = LinhasPorTabela(copia, kChave.declarante, kChave.anoBase);
        for (const QString& tabela : TabelasSomenteCascatas())
            entregues.remove(tabela);
        QCOMPARE(entregues, nossas);
    }
    FechaConexaoAvulsa(QStringLiteral("entregue"));
    // Fixed counts beside the comparison above, because two maps that were equally empty would
    // also have matched. Two mines and one plant were stored.
    QCOMPARE(nossas.value(QStringLiteral("tb_Mina_Minerador")), 2);
    QCOMPARE(nossas.value(QStringLiteral("tb_Mina_Mercado_Consumidor")), 2);
    QCOMPARE(nossas.value(QStringLiteral("tb_Usina")), 1);
    QCOMPARE(nossas.value(QStringLiteral("tb_Agua_Mineral_Mina_Minerador")), 1);
    QCOMPARE(nossas.value(QStringLiteral("tb_Matriz_Energetica_Hidrica")), 2);
    QCOMPARE(nossas.value(QStringLiteral("tb_Agrupamento_Detalhe")), 8);
}

void TestEnvio::pastaDeTrabalhoImpossivel()
{
    relatorioEntregavel();
    const QString trabalho = m_programa->arquivo(QStringLiteral("Copia de Seguranca"));
    // The working folder is removed and an empty file of the same name put in its place, so that
    // the folder can be neither used nor created.
    QVERIFY(QDir(trabalho).removeRecursively());
    QFile ocupante(trabalho);
    QVERIFY(ocupante.open(QIODevice::WriteOnly));
    ocupante.close();
    QStringList pendentes;
    grava(Saida::Confirma, &pendentes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pendentes.isEmpty());
    // The question and then the failure: the obstacle comes to light only after the user has
    // confirmed. The system's part of the text is asked of the system by its error number, so it
    // matches whatever language it speaks.
    QCOMPARE(m_programa->mensagens().quantidade(), 2);
    // The file that stands in the folder's place is named as such.
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\nO caminho ") + trabalho +
                 QStringLiteral(" é um arquivo, e não uma pasta: não é possível criar a pasta ") + trabalho +
                 QStringLiteral(".\nMensagem do sistema: ") + qt_error_string(ENOTDIR));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_tela->LbProgresso()->toPlainText(),
             QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV."));
    QCOMPARE(QDir(m_destino->path()).entryList(QDir::Files), QStringList());
}

// A delivery of the same minute into another folder failed twice (its delivery file took no name, nor the earlier
// one its own again) and left the earlier pair there aside. The next delivery through the screen puts it back and
// says so, naming that folder, before it tells its own.
void TestEnvio::entregaAnteriorAcertada()
{
    relatorioEntregavel();
    // The folder of the earlier delivery, apart from m_destino, where the later one goes.
    QTemporaryDir outra;
    const QString zev = QDir(outra.path()).filePath(kStem + QStringLiteral(".ZEV"));
    const QString pro = QDir(outra.path()).filePath(kStem + QStringLiteral(".PRO"));
    // Both files of the earlier pair must exist, or there would be nothing to set aside and later
    // put back. Each is written out and closed as it leaves the loop body.
    for (const QString& arquivo : {zev, pro}) {
        QFile anterior(arquivo);
        QVERIFY(anterior.open(QIODevice::WriteOnly) && anterior.write("da entrega anterior") > 0);
    }
    // The hook answers with an error number, or 0 to let the step pass. It refuses only steps of
    // size 0 on the path of the .ZEV, which covers both the new file taking that name and the old
    // one taking it back.
    DefineMeioGravacao(
        [zev](const QString& caminho, qint64 tamanho) { return caminho == zev && tamanho == 0 ? EIO : 0; });
    // Run without the screen, but with the number, program folder and clock of the run below,
    // hence the same kStem.
    QVERIFY(!GeracaoEntrega({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), outra.path())
                 .GeraArquivoEnvio());
    // Lifted before the next delivery, which must be able to give the earlier file its name back.
    // The line after it confirms that the file is still missing at this point.
    DefineMeioGravacao({});
    QVERIFY(!QFileInfo::exists(zev));
    QStringList pendentes;
    grava(Saida::Confirma, &pendentes);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pendentes.isEmpty());
    // The usual question, then the notice about the other folder.
    QCOMPARE(m_programa->mensagens().quantidade(), 2);
    const MessageRequest& dita = m_programa->mensagens().ultima();
    QCOMPARE(dita.text, QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida: os arquivos que a pasta tinha "
                                       "antes (%2.ZEV e %2.PRO) foram mantidos. Grave o ZEV para envio novamente.")
                            .arg(QDir::cleanPath(outra.path()), kStem));
    QCOMPARE(dita.icon(), int(vbInformation));
    QCOMPARE(dita.title, kTitulo);
    // The listing is sorted by name, so .PRO comes before .ZEV. Being exact, it also fails if a
    // visible file set aside is left behind.
    QCOMPARE(QDir(outra.path()).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
    // Settling the earlier delivery does not take the place of this one, which ends in its own
    // folder.
    QCOMPARE(m_tela->strCaminhoFinal, QDir(m_destino->path()).filePath(kStem + QStringLiteral(".ZEV")));
}

void TestEnvio::remetente_data()
{
    // resposta is the object name of the button to press in the offer; empty means that the window
    // is closed instead, or that no offer is expected.
    QTest::addColumn<bool>("instalado");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("iniciado");
    // The setting still names a program here, but no file exists at that path, so the offer must
    // not appear.
    QTest::newRow("sender missing") << false << QString() << false;
    QTest::newRow("send now") << true << QStringLiteral("CmdEnviar") << true;
    QTest::newRow("send later") << true << QStringLiteral("cmdFechar") << false;
    QTest::newRow("dialog closed") << true << QString() << false;
}

void TestEnvio::remetente()
{
    QFETCH(bool, instalado);
    QFETCH(QString, resposta);
    QFETCH(bool, iniciado);
    relatorioEntregavel();
    // The spaces in the name show that the path reaches the launcher whole and is not split into
    // arguments.
    const QString programa = m_programa->arquivo(QStringLiteral("Remetente com espaço"));
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Remetente"), programa);
    if (instalado) {
        // An empty file will do: it only has to exist, as the recording launcher does not run it.
        QFile arquivo(programa);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    QStringList chamadas;
    auto gravador = std::make_unique<LancadorGravador>();
    gravador->chamadas = &chamadas;
    // The launcher in force before is handed back and kept, to be reinstated once the run is over.
    auto anterior = DefineLancador(std::move(gravador));

    // A script of its own beside the one inside grava(). It is set up before that call, since the
    // offer appears during the click on Gravar, and outlives it.
    RoteiroDialogos oferta;
    bool ofereceu = false;
    if (instalado)
        oferta.quando<FormMensagem>(
            [&](FormMensagem* f) {
                ofereceu = true;
                QCOMPARE(f->windowTitle(), QStringLiteral("ZEVnet"));
                QCOMPARE(f->LbMsg()->text(),
                         QStringLiteral("O ZEV está pronto para ser enviado pela internet.\nCertifique-se de que seu "
                                        "computador está conectado a internet para iniciar o envio.\nSe não desejar "
                                        "enviar agora, o ZEV poderá ser enviado posteriormente."));
                if (resposta.isEmpty())
                    f->close();
                else
                    QTest::mouseClick(f->findChild<QPushButton*>(resposta), Qt::LeftButton);
            },
            QStringLiteral("send offer"));
    QStringList pendentes;
    grava(Saida::Confirma, &pendentes);
    if (QTest::currentTestFailed())
        return;
    DefineLancador(std::move(anterior));
    QVERIFY(pendentes.isEmpty());
    QVERIFY(oferta.pendentes().isEmpty());
    // The offer depends on the program being there and on nothing else; its flag is set by the
    // handler above.
    QCOMPARE(ofereceu, instalado);
    // The report counts as sent only if the program was started. Being offered, or answering
    // later, is not enough.
    QCOMPARE(m_tela->ZevEnviado, iniciado);
    // One entry of the form program|file. A further argument would add another "|" and a second
    // start another entry, so either would fail here.
    QCOMPARE(chamadas, iniciado ? QStringList{programa + QLatin1Char('|') + m_tela->strCaminhoFinal} : QStringList());
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestEnvio)
#include "tst_envio.moc"
