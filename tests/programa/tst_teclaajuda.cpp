// F1 with the main window opened as the start-up opens it: on every chapter screen, on the dialogs shown while they
// open, on the main window's and the report files' dialogs and on the chapters' own dialogs, it opens the program's
// help file as the Help button does, and says so when there is none.
#include "AjudaTela.h"
#include "LancadorTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/DialogoDica.h"
#include "controls/DialogoFrequenciaAssistencia.h"
#include "core/EstadoGlobal.h"
#include "core/frmAviso2.h"
#include "core/frmMsgExclusao.h"
#include "mining/movimento/frmMinaDetalhes.h"
#include "platform/Configuracoes.h"
#include "platform/Mensagens.h"
#include "programa/JanelaPrograma.h"
#include "registration/composicao/frmCadastroGrupoEmpresarial.h"
#include "registration/informacoes/frmInfAdicionais.h"
#include "reportfiles/frmAbrir.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmExcluir.h"
#include "reportfiles/frmImportarZEV.h"
#include "reportfiles/frmInfoGravacaoEnvio.h"
#include "reportfiles/frmNovo.h"
#include "reportfiles/frmRecupera.h"
#include "reportfiles/frmResumoZEV.h"
#include "reportfiles/frmResumoZEV2.h"
#include "reportfiles/frmSelecionarRelatorio.h"
#include "shell/MDIfrmPrincipal.h"
#include "shell/frmInfoZevnet.h"
#include "shell/frmSobre.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"
#include "unidades/catalogos/frmCadastroProdBeneficiado.h"
#include "unidades/maoobra/frmConsolidado.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Sends F1 key events to the program's windows and compares the calls the launcher recorded with
// the one expected, which is the opener and the help path joined by a bar. Each test or data row
// first builds its own Programa, because screens and dialogs need a main window with a current
// report. telas() walks the registered chapter screens under one Programa and counts calls around
// each key, while a timer deals with modal dialogs. dialogos() gets a factory per row and runs it
// once the main window exists. semArquivoDeAjuda() leaves the help file out and reads the recorded
// messages instead.
const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

using FabricaJanela = std::function<QWidget*(MDIfrmPrincipal&)>;

// The program folder with a report of a few units, the help file (or none) and a document opener the launcher
// records, and the main window with the chapter screens and that report open.
struct Programa {
    // Must stay the first member: members are built in declaration order, and the initialisers of
    // ajuda and abridor call programa.arquivo().
    ProgramaTeste programa;
    Lancador lancador;
    QString ajuda;
    QString abridor;
    // Declared last so that it is destroyed first, while the launcher and the program folder still
    // exist.
    std::unique_ptr<MDIfrmPrincipal> janela;

    // With comAjuda false the help path is still registered, but no file is created there, so the
    // missing-file message can be checked against the same path.
    explicit Programa(bool comAjuda)
        : ajuda(programa.arquivo(QStringLiteral("ZEV2009.chm"))), abridor(programa.arquivo(QStringLiteral("abre")))
    {
        RelatorioTeste(kRelatorio).unidades({2, 2, 1, 1});
        setHelpFile(ajuda);
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. Its presence matters here, not its content.
        if (comAjuda)
            QFile(ajuda).open(QIODevice::WriteOnly);
        QFile executavel(abridor);
        executavel.open(QIODevice::WriteOnly);
        // The opener is an empty file too; the execute bit lets it pass for a program. It is not
        // meant to run, since the launcher records the call.
        executavel.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        executavel.close();
        SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Documentos"), abridor);
        janela.reset(AbreJanelaPrincipal(programa.pasta()));
        // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed
        // twice.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        g.gstrMineradorCPF_CNPJ = kRelatorio.declarante;
        g.gstrAnoBaseZEV = kRelatorio.anoBase;
        janela->LimpaArvore();
        janela->MontaMenu();
        janela->HabilitaComandosRelatorio(true);
    }

    // With the paths /p/abre and /p/ZEV2009.chm this gives "/p/abre|/p/ZEV2009.chm", the form in
    // which the launcher's record is compared.
    QString pedido() const { return abridor + QLatin1Char('|') + ajuda; }
};

// F1 as the user presses it: on the control that has the focus in the window, else on the window.
void pressionaF1(QWidget* janela)
{
    // focusWidget() is the child that last took the focus within this window, and null if none
    // did. A control that ignores the key passes it up to its parents, so a control that keeps F1
    // for itself makes the test fail.
    QWidget* foco = janela->focusWidget();
    QTest::keyClick(foco != nullptr && janela->isAncestorOf(foco) ? foco : janela, Qt::Key_F1);
}

} // namespace

// Lets the data table store a factory and QFETCH read it back. It stands at global scope, as the
// macro requires, and before the first use of the type in a column.
Q_DECLARE_METATYPE(FabricaJanela)

class tst_programa_teclaajuda : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void telas();
    // QtTest calls this before dialogos() because of the _data suffix, and does not run it as a
    // test of its own.
    void dialogos_data();
    void dialogos();
    void ligacaoDasInformacoes();
    void semArquivoDeAjuda();
};

void tst_programa_teclaajuda::telas()
{
    // Each screen, and each dialog that shows while it opens (a tip, a notice), asks for the help file once.
    Programa p(true);
    // Names are gathered rather than checked at once, so one run reports all the windows that
    // failed.
    QStringList semAjuda;
    QStringList modais;
    // Declared before the timer it is parent of. The timer is thus destroyed first and leaves its
    // parent; in the other order the parent would try to delete an object on the stack.
    QObject contexto;
    QTimer modal(&contexto);
    // A dialog's exec() blocks the walk below but runs its own event loop, where this timer keeps
    // firing and finds the dialog.
    modal.setInterval(20);
    QObject::connect(&modal, &QTimer::timeout, &contexto, [&] {
        QWidget* aberto = QApplication::activeModalWidget();
        if (aberto == nullptr)
            return;
        const qsizetype antes = p.lancador.chamadas.size();
        pressionaF1(aberto);
        const QString nome = QString::fromLatin1(aberto->metaObject()->className());
        modais << nome;
        // Exactly one new call is accepted: none and two both count as failures.
        if (p.lancador.chamadas.size() != antes + 1)
            semAjuda << nome;
        // Ends the dialog so that the blocked opening of the screen can go on; otherwise the walk
        // would hang here.
        if (auto* dialogo = qobject_cast<QDialog*>(aberto))
            dialogo->reject();
        else
            aberto->close();
    });
    modal.start();
    for (const TelaDoCapitulo& registrada : TelasCapitulos()) {
        const QString nome = QString::fromLatin1(registrada.nome);
        TelaCapitulo* tela = p.janela->telas().cria(nome, QString());
        QMdiSubWindow* sub = p.janela->mdiArea()->addSubWindow(tela);
        sub->show();
        p.janela->mdiArea()->setActiveSubWindow(sub);
        QCoreApplication::processEvents();
        // Counted after the events are processed, so calls the timer caused on dialogs during the
        // opening are not charged to the screen.
        const qsizetype antes = p.lancador.chamadas.size();
        pressionaF1(tela);
        if (p.lancador.chamadas.size() != antes + 1)
            semAjuda << nome;
        p.janela->mdiArea()->closeAllSubWindows();
        // A screen that refuses to close stops the test here, under its own name, before it can
        // disturb the next one.
        QVERIFY2(p.janela->mdiArea()->subWindowList().isEmpty(), qPrintable(nome));
    }
    QVERIFY2(semAjuda.isEmpty(), qPrintable(semAjuda.join(QStringLiteral(", "))));
    // Without this the test would also pass if no dialog had appeared and the timer's part had
    // checked nothing.
    QVERIFY(!modais.isEmpty());
    // With 40 screens and 3 dialogs there must be 43 calls. This also catches a call made outside
    // the two counted stretches, such as one during an opening.
    QVERIFY(p.lancador.chamadas.size() == TelasCapitulos().size() + modais.size());
    QCOMPARE(p.lancador.chamadas.first(), p.pedido());
    QCOMPARE(p.lancador.chamadas.last(), p.pedido());
}

void tst_programa_teclaajuda::dialogos_data()
{
    // The column name must match the variable in QFETCH. Each lambda is wrapped in FabricaJanela
    // because the value streamed into a row must have exactly the column's type.
    QTest::addColumn<FabricaJanela>("fabrica");
    // The main window's own.
    QTest::newRow("frmSobre") << FabricaJanela([](MDIfrmPrincipal& j) { return new frmSobre(&j); });
    QTest::newRow("frmInfoZevnet") << FabricaJanela([](MDIfrmPrincipal& j) { return new frmInfoZevnet(&j); });
    QTest::newRow("frmInfoGerais") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new DialogoDica(Dica::Geral, &j); });
    QTest::newRow("frmInfoRetificacao") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new DialogoDica(Dica::Retificacao, &j); });
    // The report files'.
    QTest::newRow("frmNovo") << FabricaJanela([](MDIfrmPrincipal& j) { return new frmNovo(j, &j); });
    QTest::newRow("frmAbrir") << FabricaJanela([](MDIfrmPrincipal& j) { return new frmAbrir(j, &j); });
    QTest::newRow("frmExcluir") << FabricaJanela([](MDIfrmPrincipal& j) { return new frmExcluir(&j); });
    QTest::newRow("frmSelecionarRelatorio")
        << FabricaJanela([](MDIfrmPrincipal& j) { return new frmSelecionarRelatorio(j.pastaPrograma(), &j); });
    QTest::newRow("frmImportarZEV") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new frmImportarZEV(j.pastaPrograma(), &j); });
    // Evaluated only when a factory runs, since the folder comes from the main window of that row.
    // The factories capture it by value because they outlive this function.
    const auto relatorio = [](const MDIfrmPrincipal& j) {
        return RelatorioExaminado{kRelatorio, QStringLiteral("Mineração Teste"), j.pastaPrograma()};
    };
    QTest::newRow("frmCriticasPendencias") << FabricaJanela(
        [relatorio](MDIfrmPrincipal& j) { return new frmCriticasPendencias(relatorio(j), nullptr, &j); });
    QTest::newRow("frmResumoZEV") << FabricaJanela(
        [relatorio](MDIfrmPrincipal& j) { return new frmResumoZEV(relatorio(j), nullptr, 0, &j); });
    QTest::newRow("frmResumoZEV2") << FabricaJanela(
        [relatorio](MDIfrmPrincipal& j) { return new frmResumoZEV2(relatorio(j), nullptr, 0, &j); });
    QTest::newRow("frmClienteEnvioZev") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new frmClienteEnvioZev(j.pastaPrograma(), &j); });
    QTest::newRow("frmInfoGravacaoEnvio")
        << FabricaJanela([](MDIfrmPrincipal& j) { return new frmInfoGravacaoEnvio(&j); });
    QTest::newRow("frmAbrir2") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new frmAbrir2(j.pastaPrograma(), &j); });
    QTest::newRow("frmRecupera") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new frmRecupera(j.pastaPrograma(), &j); });
    // The chapters'.
    QTest::newRow("frmCadastroGrupoEmpresarial")
        << FabricaJanela([](MDIfrmPrincipal& j) { return new frmCadastroGrupoEmpresarial([](qint64) {}, &j); });
    QTest::newRow("frmMinaDetalhes") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new frmMinaDetalhes(kRelatorio, &j); });
    QTest::newRow("frmConsolidado") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new zev::unidades::frmConsolidado(kRelatorio, &j); });
    QTest::newRow("frmMsgExclusao") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return new frmMsgExclusao(kRelatorio, &j); });
    QTest::newRow("frmAviso2") << FabricaJanela([](MDIfrmPrincipal& j) { return new frmAviso2(&j); });
    // Mostra returns the dialog instead of a constructor making it; dialogos() puts that pointer
    // in a unique_ptr like the others.
    QTest::newRow("frmCadastroMinerio") << FabricaJanela(
        [](MDIfrmPrincipal& j) { return frmCadastroMinerio::Mostra(&j); });
    QTest::newRow("frmCadastroProdBeneficiado")
        << FabricaJanela([](MDIfrmPrincipal& j) { return frmCadastroProdBeneficiado::Mostra(&j); });
    QTest::newRow("frmEspecificaFreqAssistencia")
        << FabricaJanela([](MDIfrmPrincipal& j) { return new frmEspecificaFreqAssistencia(QString(), &j); });
}

void tst_programa_teclaajuda::dialogos()
{
    QFETCH(FabricaJanela, fabrica);
    Programa p(true);
    // Declared after p, so the dialog is deleted before the main window that is its parent and
    // would otherwise delete it too.
    std::unique_ptr<QWidget> janela(fabrica(*p.janela));
    janela->show();
    janela->activateWindow();
    // The focus settles with the activation, and pressionaF1() chooses its target by the focus.
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    pressionaF1(janela.get());
    // Comparing the whole list also proves that opening the dialog launched nothing by itself.
    QCOMPARE(p.lancador.chamadas, QStringList{p.pedido()});
    // The dialog stays as it was.
    QVERIFY(janela->isVisible());
}

void tst_programa_teclaajuda::ligacaoDasInformacoes()
{
    // The complementary information screen's "aqui" leads to the help as F1 does.
    Programa p(true);
    auto* tela = qobject_cast<frmInfAdicionais*>(p.janela->telas().cria(QStringLiteral("frmInfAdicionais"), {}));
    QVERIFY(tela != nullptr);
    p.janela->mdiArea()->addSubWindow(tela)->show();
    // Emits the label's signal directly, without a mouse click, so this checks the connection and
    // not how the link is drawn.
    Q_EMIT tela->lblAviso()->linkActivated(QStringLiteral("ajuda"));
    QCOMPARE(p.lancador.chamadas, QStringList{p.pedido()});
}

void tst_programa_teclaajuda::semArquivoDeAjuda()
{
    // Without the help file, F1 says so plainly, naming it, on a screen as on a dialog; nothing is started.
    Programa p(false);
    TelaCapitulo* tela = p.janela->telas().cria(QStringLiteral("frmMinDadBas"), QString());
    p.janela->mdiArea()->addSubWindow(tela)->show();
    pressionaF1(tela);
    frmSobre sobre(p.janela.get());
    sobre.show();
    pressionaF1(&sobre);
    // One message from the screen and one from the dialog.
    QCOMPARE(p.programa.mensagens().quantidade(), 2);
    for (const MessageRequest& mensagem : p.programa.mensagens().mostradas()) {
        QCOMPARE(mensagem.text, QStringLiteral("53 - Arquivo não encontrado: ") + p.ajuda);
        QCOMPARE(mensagem.icon(), int(vbCritical));
        QCOMPARE(mensagem.title, QStringLiteral("ZEV"));
    }
    QVERIFY(p.lancador.chamadas.isEmpty());
    // Shift+F1 is not the help.
    QTest::keyClick(&sobre, Qt::Key_F1, Qt::ShiftModifier);
    // The help file is still absent, so a Shift+F1 taken as help would have added a third message.
    QCOMPARE(p.programa.mensagens().quantidade(), 2);
}

QTEST_MAIN(tst_programa_teclaajuda)
#include "tst_teclaajuda.moc"
