// The new-report dialog driven as a user drives it: a typed id starts a new report (the tree keeps the
// registration chapter only and nothing is stored), a wrong id or year is refused, and an id that is
// already stored is opened only when the user agrees.
#include "ConsultasTeste.h"
#include "JanelaFalsa.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "controls/DialogoDica.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Validacao.h"
#include "reportfiles/frmNovo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;

namespace {

const QString kVersao = QStringLiteral("Versão 1.00");

void preparaInstalacao()
{
    g.gstrAnoDeclaracao = QStringLiteral("2009");
    g.gstrAnoBaseConfiguracao = QStringLiteral("2008");
    g.gstrVersao = kVersao;
    // The rectifying-report tip is switched off.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_tela_dicas (Retificacao) VALUES (1)"));
}

QPointer<frmNovo> mostra(JanelaFalsa& janela)
{
    QPointer<frmNovo> dialogo = new frmNovo(janela);
    dialogo->show();
    if (!QTest::qWaitForWindowActive(dialogo))
        qFatal("the dialog did not become active");
    return dialogo;
}

// The dialog closed itself (it deletes itself once closed).
bool fechado(const QPointer<frmNovo>& dialogo)
{
    return !dialogo || !dialogo->isVisible();
}

QString titulo(int espacos)
{
    return QStringLiteral("ZEV 2009 - VELM") + QString(20, QLatin1Char(' ')) + QStringLiteral("Ano Base: 2008") +
           QString(espacos, QLatin1Char(' ')) + kVersao;
}

// A chapter screen showing the report of the key it was opened with, with a stored record.
class TelaDoRelatorio : public TelaCapitulo {
public:
    const QString relatorio = g.gstrMineradorCPF_CNPJ;
    explicit TelaDoRelatorio(const QString& nome) : TelaCapitulo(nome, nome) {}

protected:
    int QuantidadeRegistros() const override { return 1; }
};

// The main window with its work area: a node opens the registration screen of the key's kind there, the
// one already open again when it is there, as the dispatcher does.
class JanelaComTelas : public JanelaFalsa {
public:
    QMdiArea* area = new QMdiArea(this);
    JanelaComTelas() { resize(800, 600); }

    void AbreNo(const QString& chave) override
    {
        JanelaFalsa::AbreNo(chave);
        const QString nome = g.gstrMineradorCPF_CNPJ.trimmed().size() == 18 ? QStringLiteral("frmInfCadCadPessJur")
                                                                            : QStringLiteral("frmInfCadCadPessFis");
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget()->objectName() == nome) {
                area->setActiveSubWindow(sub);
                return;
            }
        area->addSubWindow(new TelaDoRelatorio(nome))->show();
    }
    QList<TelaDoRelatorio*> telas() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<TelaDoRelatorio*> abertas;
        for (QMdiSubWindow* sub : area->subWindowList())
            abertas << static_cast<TelaDoRelatorio*>(sub->widget());
        return abertas;
    }
};

} // namespace

class TstFrmNovo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QTest::qWait(0); }
    void validadores_data();
    void validadores();
    void novoRelatorio_data();
    void novoRelatorio();
    void idRecusado_data();
    void idRecusado();
    void anoRecusado();
    void relatorioExistente();
    void modulosDoRelatorioAberto();
    void telaDeOutroRelatorioFechaAntes();
    void telaComAbaPerguntaUmaVez();
    void umDialogoDeCadaVez();
    void cliqueNaCaixaSaiDoId();
    void enterNoBotaoComFoco();
};

// clang-format off
void TstFrmNovo::validadores_data()
{
    QTest::addColumn<QString>("texto");
    for (const char* texto : {"11144477735", "11144477736", "11111111111", "00000000000", "52998224725", "1114447773a",
                              "11222333000181", "11222333000180", "00000000000000", "11111111111111", "11222333",
                              "11222334", "00000000", "1122233300018", ""})
        QTest::newRow(*texto ? texto : "vazio") << QString::fromLatin1(texto);
}
// clang-format on

// The dialog keeps its own routines; they give the results of the shared ones.
void TstFrmNovo::validadores()
{
    QFETCH(QString, texto);
    QCOMPARE(novo::FU_ValidaCPF(texto), ValidaCPF(texto));
    QCOMPARE(novo::FU_ValidaCGC(texto), ValidaCNPJRaiz(texto));
}

// clang-format off
void TstFrmNovo::novoRelatorio_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("retificador");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("rotulo");
    QTest::newRow("CPF, Enter") << QStringLiteral("11144477735") << int(Qt::Key_Return) << false
                                << QStringLiteral("111.444.777-35") << QStringLiteral("CPF:");
    QTest::newRow("CNPJ, Tab, retificador") << QStringLiteral("11222333000181") << int(Qt::Key_Tab) << true
                                            << QStringLiteral("11.222.333/0001-81") << QStringLiteral("CNPJ:");
}
// clang-format on

void TstFrmNovo::novoRelatorio()
{
    QFETCH(QString, digitado);
    QFETCH(int, tecla);
    QFETCH(bool, retificador);
    QFETCH(QString, id);
    QFETCH(QString, rotulo);
    ProgramaTeste programa;
    preparaInstalacao();
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);
    QCOMPARE(dialogo->txtAno()->text(), QStringLiteral("2008"));
    QVERIFY(!dialogo->txtAno()->isEnabled());
    QCOMPARE(dialogo->stbNovo()->currentMessage(), QStringLiteral("Entre com o CPF/CNPJ. Ao final tecle <ENTER>."));
    dialogo->ChkZEVRetificador()->setChecked(retificador);

    QTest::keyClicks(dialogo->txtCGC(), digitado + QStringLiteral("x."));
    QCOMPARE(dialogo->txtCGC()->text(), digitado);
    QVERIFY(dialogo->CmdOk()->isEnabled());
    QTest::keyClick(dialogo->txtCGC(), Qt::Key(tecla));

    QCOMPARE(programa.mensagens().quantidade(), 0);
    QVERIFY(fechado(dialogo));
    QCOMPARE(g.gstrMineradorCPF_CNPJ, id);
    QCOMPARE(g.gstrAnoBaseZEV, QStringLiteral("2008"));
    QCOMPARE(g.gblnRetificador, retificador);
    QCOMPARE(janela.nos, (QStringList{QStringLiteral("C1.0"), QStringLiteral("C1.0.1"), QStringLiteral("C1.0.1.1")}));
    QCOMPARE(janela.selecionado, QStringLiteral("C1.0.1.1"));
    QCOMPARE(janela.noAberto, QStringLiteral("C1.0.1.1"));
    QCOMPARE(janela.status[1], rotulo);
    QCOMPARE(janela.status[2], id);
    QCOMPARE(janela.status[3], QString());
    QCOMPARE(janela.windowTitle(), titulo(88));
    QVERIFY(janela.comandosHabilitados);
    QCOMPARE(janela.telasAbertas, 1);
    // A new report is stored only when the registration screen saves the declarant.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT count(*) FROM tb_Minerador")), 0);
}

// clang-format off
void TstFrmNovo::idRecusado_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::newRow("onze uns") << QStringLiteral("11111111111");
    QTest::newRow("CPF com dígito errado") << QStringLiteral("11144477736");
    QTest::newRow("catorze zeros") << QStringLiteral("00000000000000");
    QTest::newRow("treze dígitos") << QStringLiteral("1122233300018");
    QTest::newRow("CNPJ com dígito errado") << QStringLiteral("11222333000180");
}
// clang-format on

void TstFrmNovo::idRecusado()
{
    QFETCH(QString, digitado);
    ProgramaTeste programa;
    preparaInstalacao();
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);

    QTest::keyClicks(dialogo->txtCGC(), digitado);
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);

    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("CNPJ / CPF Inválido!"));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Novo ZEV"));
    QCOMPARE(programa.mensagens().ultima().icon(), int(platform::vbExclamation));
    QVERIFY(!fechado(dialogo));
    QCOMPARE(dialogo->txtCGC()->text(), digitado);
    QCOMPARE(dialogo->txtCGC()->selectedText(), digitado);
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QVERIFY(janela.nos.isEmpty());
    delete dialogo;
}

void TstFrmNovo::anoRecusado()
{
    ProgramaTeste programa;
    preparaInstalacao();
    g.gstrAnoDeclaracao = QStringLiteral("2008");
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);

    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("11144477735"));
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QTest::mouseClick(dialogo->CmdOk(), Qt::LeftButton);

    QCOMPARE(programa.mensagens().quantidade(), 2);
    for (const platform::MessageRequest& m : programa.mensagens().mostradas())
        QCOMPARE(m.text, QStringLiteral("Ano Inválido!"));
    QVERIFY(!fechado(dialogo));
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    delete dialogo;
}

void TstFrmNovo::relatorioExistente()
{
    ProgramaTeste programa;
    preparaInstalacao();
    ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador) "
                       "VALUES ('111.444.777-35', '2008', 'Mineração Exemplo', 1)"));
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);
    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("11144477735"));

    programa.mensagens().responde({platform::vbNo});
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("ZEV existente, deseja abri-lo?"));
    QCOMPARE(programa.mensagens().ultima().buttons(), int(platform::vbYesNo));
    QVERIFY(!fechado(dialogo));
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QVERIFY(janela.nos.isEmpty());
    QCOMPARE(janela.telasAbertas, 0);

    programa.mensagens().responde({platform::vbYes});
    dialogo->txtCGC()->setFocus();
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QVERIFY(fechado(dialogo));
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("111.444.777-35"));
    // The flag comes from the dialog's box, not from the stored report.
    QVERIFY(!g.gblnRetificador);
    QCOMPARE(janela.status[3], QStringLiteral("Mineração Exemplo"));
    QCOMPARE(janela.windowTitle(), titulo(86));
    // Opened as the open-report dialog opens it: a report without titles, mines or complexes.
    QCOMPARE(janela.nos, (QStringList{QStringLiteral("C1.0"), QStringLiteral("C1.0.1"), QStringLiteral("C1.0.1.1"),
                                      QStringLiteral("C1.0.1.3"), QStringLiteral("C1.0.1.3.1"),
                                      QStringLiteral("C1.1.1"), QStringLiteral("C1.1.1.1"), QStringLiteral("C1.9.1")}));
    QCOMPARE(janela.telasAbertas, 1);
}

void TstFrmNovo::modulosDoRelatorioAberto()
{
    // A stored report reopened here tells, as the open-report dialog does, whether it has complexes and
    // mines; a new report has neither.
    ProgramaTeste programa;
    preparaInstalacao();
    RelatorioTeste({QStringLiteral("111.444.777-35"), QStringLiteral("2008")})
        .completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);
    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("11144477735"));
    programa.mensagens().responde({platform::vbYes});
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QVERIFY(fechado(dialogo));
    QTest::qWait(0);
    QVERIFY(g.blnModuloAgua);
    QVERIFY(g.blnModuloLavra);

    dialogo = mostra(janela);
    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("52998224725"));
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QVERIFY(fechado(dialogo));
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("529.982.247-25"));
    QVERIFY(!g.blnModuloAgua);
    QVERIFY(!g.blnModuloLavra);
}

void TstFrmNovo::telaDeOutroRelatorioFechaAntes()
{
    ProgramaTeste programa;
    preparaInstalacao();
    JanelaComTelas janela;
    janela.show();
    QPointer<frmNovo> dialogo = mostra(janela);
    // While the dialog waits, the user opens a report from the main window and types on its screen.
    const QString aberto = QStringLiteral("111.444.777-35");
    g.gstrMineradorCPF_CNPJ = aberto;
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    janela.status[2] = aberto;
    janela.AbreNo(QStringLiteral("C1.0.1.1"));
    janela.telas().first()->habilitaAlteracao();

    // A new CPF in the dialog: the screen asks first; Cancel there leaves the open report as it was.
    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("52998224725"));
    programa.mensagens().responde({platform::vbCancel});
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Salvar alterações?"));
    QVERIFY(!fechado(dialogo));
    QCOMPARE(g.gstrMineradorCPF_CNPJ, aberto);
    QCOMPARE(janela.status[2], aberto);
    QCOMPARE(janela.telas().size(), 1);
    QCOMPARE(janela.telas().first()->relatorio, aberto);

    // No there: that screen closes and the new report's registration screen opens.
    programa.mensagens().responde({platform::vbNo});
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QVERIFY(fechado(dialogo));
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("529.982.247-25"));
    QCOMPARE(janela.telas().size(), 1);
    QCOMPARE(janela.telas().first()->relatorio, QStringLiteral("529.982.247-25"));
}

// A screen whose tab is a screen of its own (the mineral resources' tabs) is asked once, for both: Cancelar keeps it
// whole, tab and all, and Não closes it with its tab.
void TstFrmNovo::telaComAbaPerguntaUmaVez()
{
    ProgramaTeste programa;
    preparaInstalacao();
    JanelaComTelas janela;
    janela.show();
    QPointer<frmNovo> dialogo = mostra(janela);
    g.gstrMineradorCPF_CNPJ = QStringLiteral("111.444.777-35");
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    janela.status[2] = g.gstrMineradorCPF_CNPJ;
    janela.AbreNo(QStringLiteral("C1.0.1.1"));
    TelaDoRelatorio* tela = janela.telas().first();
    auto* aba = new TelaDoRelatorio(QStringLiteral("aba"));
    aba->setParent(tela);
    aba->show();
    tela->habilitaAlteracao();
    aba->habilitaAlteracao();

    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("52998224725"));
    programa.mensagens().responde({platform::vbCancel});
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QVERIFY(!fechado(dialogo));
    QVERIFY(aba->isVisible());

    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbNo});
    QTest::keyClick(dialogo->txtCGC(), Qt::Key_Return);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QVERIFY(fechado(dialogo));
}

void TstFrmNovo::umDialogoDeCadaVez()
{
    // The command brings the open dialog forward, as the user left it.
    ProgramaTeste programa;
    preparaInstalacao();
    JanelaFalsa janela;
    janela.show();
    QPointer<frmNovo> primeiro = frmNovo::Mostra(janela);
    QVERIFY(QTest::qWaitForWindowActive(primeiro));
    QTest::keyClicks(primeiro->txtCGC(), QStringLiteral("123"));
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    QCOMPARE(frmNovo::Mostra(janela), primeiro.data());
    QVERIFY(QTest::qWaitForWindowActive(primeiro));
    QCOMPARE(primeiro->txtCGC()->text(), QStringLiteral("123"));
    int abertos = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        abertos += qobject_cast<frmNovo*>(w) != nullptr && w->isVisible() ? 1 : 0;
    QCOMPARE(abertos, 1);

    // Once it is closed, the command opens a fresh one.
    QTest::mouseClick(primeiro->CmdCancelar(), Qt::LeftButton);
    QVERIFY(fechado(primeiro));
    QPointer<frmNovo> outro = frmNovo::Mostra(janela);
    QVERIFY(outro->isVisible());
    QCOMPARE(outro->txtCGC()->text(), QString());
    delete outro;
}

// Clicking the box with a valid id typed leaves the id field: the report opens at once with the box as
// it was, and the click that follows on the closed dialog offers no tip.
void TstFrmNovo::cliqueNaCaixaSaiDoId()
{
    ProgramaTeste programa;
    g.gstrAnoDeclaracao = QStringLiteral("2009");
    g.gstrAnoBaseConfiguracao = QStringLiteral("2008");
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);
    QTest::keyClicks(dialogo->txtCGC(), QStringLiteral("11144477735"));
    int dicas = 0;
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DialogoDica*>(w); d && d->isVisible()) {
                ++dicas;
                d->reject();
            }
    });
    vigia.start(10);

    QTest::mouseClick(dialogo->ChkZEVRetificador(), Qt::LeftButton);
    // What the click left pending runs now: a tip it would offer shows before the checks below.
    QCoreApplication::processEvents();

    QVERIFY(fechado(dialogo));
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("111.444.777-35"));
    QVERIFY(!g.gblnRetificador);
    QCOMPARE(janela.telasAbertas, 1);
    QCOMPARE(dicas, 0);
}

// Enter presses the button that has the focus, as Space and a click do: Cancelar closes the dialog.
void TstFrmNovo::enterNoBotaoComFoco()
{
    ProgramaTeste programa;
    preparaInstalacao();
    JanelaFalsa janela;
    QPointer<frmNovo> dialogo = mostra(janela);
    dialogo->CmdCancelar()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), dialogo->CmdCancelar());
    QTest::keyClick(dialogo->CmdCancelar(), Qt::Key_Return);
    QCOMPARE(programa.mensagens().quantidade(), 0);
    QVERIFY(fechado(dialogo));
    QVERIFY(janela.nos.isEmpty());
    delete dialogo;
}

QTEST_MAIN(TstFrmNovo)
#include "tst_frmnovo.moc"
