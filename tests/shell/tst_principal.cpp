// The main window's load, caption, closing question and close-report command.
#include "ProgramaTeste.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QTest>
#include <QTreeWidget>

using namespace zev;
using namespace zev::platform;

namespace {

// A chapter screen that refuses to close while it holds unsaved input.
class TelaTeimosa : public QWidget {
public:
    bool recusa = true;

protected:
    void closeEvent(QCloseEvent* e) override { recusa ? e->ignore() : e->accept(); }
};

} // namespace

class TestPrincipal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void carrega();
    void semTabelaConfiguracao();
    void perguntaAoSair();
    void fechaRelatorio();
};

void TestPrincipal::carrega()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    QVERIFY(janela);
    QCOMPARE(g.gstrAnoDeclaracao, QStringLiteral("2009"));
    QCOMPARE(g.gstrAnoBaseConfiguracao, QStringLiteral("2008"));
    QVERIFY(g.gstrVersao.startsWith(QStringLiteral("Versão ")));
    QCOMPARE(janela->windowTitle(), QStringLiteral("ZEV 2009 - VELM") + QString(130, QLatin1Char(' ')) + g.gstrVersao);
    QCOMPARE(MDIfrmPrincipal::TextoVersao(1, 0, 6), QStringLiteral("Versão 1.06"));
    QCOMPARE(g.glngCorErro, QColor(0xFF, 0xFF, 0x80));
    QCOMPARE(g.gintIdMinerioInicial, 583);
    QVERIFY(!g.gblnResumoEnvio);
    for (const char* nome : {"mnuZEVFechar", "mnuZEVCriticas", "mnuZEVResumo"})
        QVERIFY2(!janela->menu(QString::fromLatin1(nome))->isEnabled(), nome);
    QVERIFY(janela->menu(QStringLiteral("mnuZEVNovo"))->isEnabled());
    for (int i : {5, 9, 10})
        QVERIFY(!janela->botao(i)->isEnabled());
    QVERIFY(janela->botao(2)->isEnabled());
    QCOMPARE(janela->botao(2)->toolTip(), QStringLiteral("Novo ZEV"));
    QCOMPARE(janela->botao(20)->toolTip(), QStringLiteral("Sair"));
    QVERIFY(janela->treSubGrupos());
    QVERIFY(janela->painel(3));
}

void TestPrincipal::semTabelaConfiguracao()
{
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("DROP TABLE tb_Configuracao"));
    QVERIFY(MDIfrmPrincipal::Carrega() == nullptr);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const auto& msg = programa.mensagens().ultima();
    QCOMPARE(msg.text, QStringLiteral("O Banco de Dados utilizado não é compatível com a versão deste aplicativo."));
    QCOMPARE(msg.helpContext, 31);
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    QVERIFY(msg.hasHelpButton());
    QCOMPARE(msg.icon(), int(vbCritical));
}

void TestPrincipal::perguntaAoSair()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->show();
    programa.mensagens().responde({vbNo});
    QVERIFY(!janela->close());
    QVERIFY(janela->isVisible());
    const auto& msg = programa.mensagens().ultima();
    QCOMPARE(msg.text, QStringLiteral("Deseja sair do sistema?"));
    QCOMPARE(msg.buttons(), int(vbYesNo));
    QCOMPARE(msg.icon(), int(vbQuestion));
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    programa.mensagens().responde({vbYes});
    QVERIFY(janela->close());
}

void TestPrincipal::fechaRelatorio()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    janela->show();
    g.gstrMineradorCPF_CNPJ = QStringLiteral("12.345.678/0001-95");
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    janela->HabilitaComandosRelatorio(true);
    janela->defineStatus(1, QStringLiteral("CNPJ:"));
    janela->defineStatus(2, g.gstrMineradorCPF_CNPJ);
    janela->defineStatus(3, QStringLiteral("Mineração Teste"));
    new QTreeWidgetItem(janela->treSubGrupos(), {QStringLiteral("Cadastro")});
    auto* tela = new TelaTeimosa;
    janela->mdiArea()->addSubWindow(tela)->show();

    // The chapter screen refuses: nothing changes.
    QVERIFY(!janela->FechaRelatorio());
    QVERIFY(!janela->blnControlaAbrirForm);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("12.345.678/0001-95"));
    QCOMPARE(janela->treSubGrupos()->topLevelItemCount(), 1);

    tela->recusa = false;
    QVERIFY(janela->FechaRelatorio());
    QVERIFY(janela->blnControlaAbrirForm);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QString());
    QCOMPARE(g.gstrAnoBaseZEV, QString());
    QCOMPARE(janela->treSubGrupos()->topLevelItemCount(), 0);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(janela->painel(i)->text(), QString());
    QVERIFY(!janela->menu(QStringLiteral("mnuZEVFechar"))->isEnabled());
    QVERIFY(!janela->picBarra()->isVisible());
    QCOMPARE(janela->windowTitle(), MDIfrmPrincipal::Titulo(QStringLiteral("2009"), g.gstrVersao));
    programa.mensagens().responde({vbYes});
}

QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
