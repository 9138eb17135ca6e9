// The chapter tree (keys, full build, refusals), node clicks and collapses, and the chapter dispatcher.
#include "ProgramaTeste.h"

#include "controls/AbasTela.h"
#include "core/EstadoGlobal.h"
#include "platform/Twips.h"
#include "shell/MDIfrmPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace zev;
using namespace zev::platform;

namespace {

const QString kCNPJ = QStringLiteral("12.345.678/0001-95");
const QString kCPF = QStringLiteral("123.456.789-09");

// A loaded main window with a report open on a company and the full tree.
struct Janela {
    // Sole owner of the window. The tests declare their ProgramaTeste before the Janela, so the
    // window is destroyed first, while the folder it was loaded from still has its owner.
    std::unique_ptr<MDIfrmPrincipal> principal;

    explicit Janela(const teste::ProgramaTeste& programa, const QString& declarante = kCNPJ)
        : principal(MDIfrmPrincipal::Carrega(programa.pasta()))
    {
        // With delete-on-close left on, an accepted close() would free the window and the
        // unique_ptr would free it a second time.
        principal->setAttribute(Qt::WA_DeleteOnClose, false);
        g.gstrMineradorCPF_CNPJ = declarante;
        g.gstrAnoBaseZEV = QStringLiteral("2008");
        // Clearing comes before building because a build over a tree that still holds the root is
        // refused with ChaveDuplicada and adds nothing.
        principal->LimpaArvore();
        principal->MontaMenu();
        principal->HabilitaComandosRelatorio(true);
        principal->defineStatus(2, declarante);
        principal->show();
        principal->activateWindow();
        // QApplication::focusWidget() and hasFocus() depend on an active window, so the focus
        // checks further down need this wait to succeed. A timeout only warns, which leaves a hint
        // in the log when those checks fail later.
        if (!QTest::qWaitForWindowActive(principal.get()))
            qWarning("main window not active");
    }

    ArvoreCapitulos& arvore() const { return *principal->treSubGrupos(); }
    // Gives the object names of the open screens in the order they were created. Comparing the
    // whole list also proves that no other screen stayed open.
    QStringList telasAbertas() const
    {
        QStringList nomes;
        for (QMdiSubWindow* sub : principal->mdiArea()->subWindowList())
            nomes << sub->widget()->objectName();
        return nomes;
    }
    // A click of the user on a node.
    void clica(const QString& chave)
    {
        QTreeWidgetItem* item = arvore().No(chave);
        // A failed check here returns from clica only; the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY2(item, qPrintable(chave));
        // The rectangle is read last on purpose: an item under a collapsed branch has an empty
        // one, and an item outside the visible part would put the click outside the viewport. The
        // node is therefore selected and scrolled to first.
        arvore().SelecionaChave(chave);
        arvore().scrollToItem(item);
        const QRect area = arvore().visualItemRect(item);
        // The event goes to the viewport because item views receive their mouse events there. The
        // item's rectangle starts after the indentation, so 10 pixels in from its left edge hits
        // the node itself and not the arrow that expands or collapses it.
        QTest::mouseClick(arvore().viewport(), Qt::LeftButton, {}, QPoint(area.left() + 10, area.center().y()));
    }
};

// A screen with a tab control and a named field, for the dispatcher's focus and tab steps.
class TelaComAbas : public TelaCapitulo {
public:
    // Both controls are children of the screen and die with it, so these pointers are valid only
    // while the screen is open.
    AbasTela* abas = nullptr;
    QLineEdit* campo = nullptr;
    // The dispatcher finds its controls by object name, so the names are parameters. A test passes
    // a meaningless name such as "x" or "y" for the control it doesn't want found.
    TelaComAbas(const QString& nome, const QString& controleAbas, const QString& nomeCampo) : TelaCapitulo(nome, nome)
    {
        abas = new AbasTela(this);
        abas->setObjectName(controleAbas);
        abas->setAbas({QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Três")});
        abas->setGeometry(10, 40, 400, 300);
        campo = new QLineEdit(this);
        campo->setObjectName(nomeCampo);
        campo->setGeometry(10, 350, 100, 24);
    }
};

// A screen with the three tab controls the dispatcher selects and the four fields it focuses, each tab
// control on its last tab; tabs 1 and 2 enabled or not.
class TelaDespacho : public TelaCapitulo {
public:
    // Starting on the last tab makes a move to tab 0 or 1 visible, and a control the dispatcher
    // leaves alone still reads 2.
    static constexpr int kAbaInicial = 2;
    TelaDespacho(const QString& nome, bool abasHabilitadas) : TelaCapitulo(nome, nome)
    {
        // One running offset places everything without overlap: the tab controls land at 40, 110
        // and 180, then the fields at 250, 280, 310, 340 and 370.
        int topo = 40;
        for (const char* controle : {"SSTab1", "SSTabMaoObra", "SSTabCadUsinas"}) {
            auto* abas = new AbasTela(this);
            abas->setObjectName(QString::fromLatin1(controle));
            abas->setAbas({QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Três")});
            abas->setGeometry(10, topo, 300, 60);
            // The tab is selected before tabs 1 and 2 may be disabled. In the disabled pass
            // despachoDaTabela still expects 2 on the controls that weren't addressed, so
            // disabling the current tab must not move the selection.
            abas->setTab(kAbaInicial);
            abas->setAbaHabilitada(1, abasHabilitadas);
            abas->setAbaHabilitada(2, abasHabilitadas);
            topo += 70;
        }
        for (const char* nomeCampo : {"txtMIDBCadMina", "UccmbMina", "UCcmbMina", "cmbMina", "cmbMinaAguaMineral"}) {
            auto* campo = new QLineEdit(this);
            campo->setObjectName(QString::fromLatin1(nomeCampo));
            campo->setGeometry(320, topo, 100, 24);
            topo += 30;
        }
    }
};

// A screen with a stored record; once changed, closing it asks the save question.
class TelaComRegistro : public TelaCapitulo {
public:
    explicit TelaComRegistro(const QString& nome) : TelaCapitulo(nome, nome) {}

protected:
    // A record count of 1 together with a call of habilitaAlteracao is the state in which
    // cliqueRecusadoPelaTela expects the question on closing.
    int QuantidadeRegistros() const override { return 1; }
};

} // namespace

// Qt Test runs the private slots in order of declaration and calls each one once per row of its
// _data partner. montaMenu and recusasDaArvore work on a bare tree; the others build their own
// ProgramaTeste and Janela, whose constructor rewrites the global declarant, so no test inherits
// it from the one before.
class TestArvore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void montaMenu_data();
    void montaMenu();
    void recusasDaArvore();
    void cliqueAbreTela_data();
    void cliqueAbreTela();
    void selecaoPeloProgramaNaoAbre();
    void cliqueRecusadoPelaTela();
    void recolher_data();
    void recolher();
    void ficarReabreTelaRecolhida();
    void despachoDaTabela_data();
    void despachoDaTabela();
    void despacho_data();
    void despacho();
    void focoEAba();
};

// clang-format off
void TestArvore::montaMenu_data()
{
    QTest::addColumn<QString>("declarante");
    QTest::addColumn<int>("nos");
    QTest::addColumn<QStringList>("cadastro");
    // The counts include the root. An empty declarant gets the same 77 nodes as a CPF; the 78th
    // node of a company is C1.0.1.2.
    QTest::newRow("sem relatório") << QString() << 77 << QStringList{"C1.0.1.1", "C1.0.1.3"};
    QTest::newRow("pessoa física") << kCPF << 77 << QStringList{"C1.0.1.1", "C1.0.1.3"};
    QTest::newRow("empresa") << kCNPJ << 78 << QStringList{"C1.0.1.1", "C1.0.1.2", "C1.0.1.3"};
    // Blanks around the number must not turn a company into a person: the tree has to be the same
    // as in the row above.
    QTest::newRow("empresa com brancos") << QStringLiteral(" ") + kCNPJ + QStringLiteral("  ") << 78
                                         << QStringList{"C1.0.1.1", "C1.0.1.2", "C1.0.1.3"};
}
// clang-format on

void TestArvore::montaMenu()
{
    QFETCH(QString, declarante);
    QFETCH(int, nos);
    QFETCH(QStringList, cadastro);
    ArvoreCapitulos arvore;
    QCOMPARE(MontaArvoreCompleta(arvore, declarante), ArvoreCapitulos::Ok);
    QCOMPARE(arvore.quantidade(), nos);
    QCOMPARE(arvore.Chaves().size(), nos);
    // An empty key asks for the top level, which must hold the root alone.
    QCOMPARE(arvore.Filhos(QString()), QStringList{"C1.0"});
    QCOMPARE(arvore.No(QStringLiteral("C1.0"))->text(0), QStringLiteral("ZEV"));
    // Lists of children are compared in order as well as in content. The modules hang directly
    // under C1.0: there is no node C1.1 or C1.2 between them.
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.0")), (QStringList{"C1.0.1", "C1.1.1", "C1.2.1", "C1.3.1", "C1.4.1",
                                                                 "C1.5.1", "C1.6.1", "C1.7.1", "C1.8.1", "C1.9.1"}));
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.0.1")), cadastro);
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.2.1")),
             (QStringList{"C1.2.1.1", "C1.2.1.2", "C1.2.1.3", "C1.2.1.4", "C1.2.1.5", "C1.2.1.6", "C1.2.1.7",
                          "C1.2.1.10", "C1.2.1.11", "C1.2.1.12"}));
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.3.1")),
             (QStringList{"C1.3.1.1", "C1.3.1.2", "C1.3.1.3", "C1.3.1.4", "C1.3.1.7", "C1.3.1.8", "C1.3.1.9"}));
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.4.1")).size(), 12);
    // Reserved keys must stay out of the tree even for a company, which has the fullest one.
    for (const QString& reservada : ChavesReservadas())
        QVERIFY(!arvore.Contem(reservada));
    QCOMPARE(arvore.No(QStringLiteral("C1.2.1.3.2"))->text(0),
             QStringLiteral("Correlação Minério - Subtância(s) / Reservas Minerais"));
}

void TestArvore::recusasDaArvore()
{
    ArvoreCapitulos arvore;
    MontaArvoreCompleta(arvore, kCPF);
    // This is 77 for a CPF; the differences below count from it.
    const int antes = arvore.quantidade();

    // A refused duplicate must leave the existing node as it was, with its old text and its three
    // children.
    QCOMPARE(arvore.Adiciona(QStringLiteral("C1.2.1"), QStringLiteral("C1.2.1.5"), QStringLiteral("Outro")),
             ArvoreCapitulos::ChaveDuplicada);
    QCOMPARE(arvore.No(QStringLiteral("C1.2.1.5"))->text(0), QStringLiteral("Produção Bruta"));
    QCOMPARE(arvore.No(QStringLiteral("C1.2.1.5"))->childCount(), 3);
    QCOMPARE(arvore.Adiciona(QStringLiteral("C1.2.1.8"), QStringLiteral("C1.2.1.8.1"), QStringLiteral("x")),
             ArvoreCapitulos::ElementoNaoEncontrado);
    QCOMPARE(arvore.Remove(QStringLiteral("C1.3.1.5")), ArvoreCapitulos::ElementoNaoEncontrado);
    QCOMPARE(arvore.SelecionaChave(QStringLiteral("c1.0.1.1")), ArvoreCapitulos::ElementoNaoEncontrado);
    QCOMPARE(arvore.quantidade(), antes);

    // A branch goes with all its nodes, and its keys are free again.
    QCOMPARE(arvore.Remove(QStringLiteral("C1.2.1")), ArvoreCapitulos::Ok);
    QCOMPARE(arvore.quantidade(), antes - 22);
    QVERIFY(!arvore.Contem(QStringLiteral("C1.2.1.10.3")));
    QCOMPARE(arvore.Adiciona(QStringLiteral("C1.0"), QStringLiteral("C1.2.1"), QStringLiteral("Módulo Lavra")),
             ArvoreCapitulos::Ok);
    // A node added again goes to the end of its siblings, here after C1.9.1; its key doesn't put
    // it back in its former place.
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.0")).last(), QStringLiteral("C1.2.1"));

    // Building again over a tree that holds the root adds nothing.
    QCOMPARE(MontaArvoreCompleta(arvore, kCPF), ArvoreCapitulos::ChaveDuplicada);
    // Adding the single node C1.2.1 back brought 55 up to 56, which is 77 - 21. The children of
    // C1.2.1 are still missing, so a build that carried on after the refused root would raise this
    // count.
    QCOMPARE(arvore.quantidade(), antes - 21);
}

// clang-format off
void TestArvore::cliqueAbreTela_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("pai");
    QTest::addColumn<QString>("selecionado");
    // The expected superior is the first three parts of the key and the expected pai is the key
    // without its last part: C1.2.1.10.1 gives C1.2.1 and C1.2.1.10.
    QTest::newRow("nó de tela") << "C1.2.1.10.1" << "frmMinMaoObra" << "C1.2.1" << "C1.2.1.10" << "C1.2.1.10.1";
    // For a module the selection moves down to its first child. The pai is cut from the key's text
    // and need not be a node: C1.4 isn't in the tree.
    QTest::newRow("módulo") << "C1.4.1" << "frmAguaMineralMina" << "C1.4.1" << "C1.4" << "C1.4.1.1";
    QTest::newRow("módulo de usinas desce dois níveis") << "C1.3.1" << "frmUsinaDadosBasicos" << "C1.3.1" << "C1.3"
                                                         << "C1.3.1.1.1";
    // The root has fewer than three parts, so its superior is the whole key. The click is still
    // recorded although no screen opens.
    QTest::newRow("raiz não abre nada") << "C1.0" << QString() << "C1.0" << "C1" << "C1.0";
    QTest::newRow("cadastro de empresa") << "C1.0.1.1" << "frmInfCadCadPessJur" << "C1.0.1" << "C1.0.1" << "C1.0.1.1";
}
// clang-format on

void TestArvore::cliqueAbreTela()
{
    QFETCH(QString, no);
    QFETCH(QString, tela);
    QFETCH(QString, superior);
    QFETCH(QString, pai);
    QFETCH(QString, selecionado);
    teste::ProgramaTeste programa;
    Janela janela(programa);
    janela.clica(no);
    QCOMPARE(janela.telasAbertas(), tela.isEmpty() ? QStringList{} : QStringList{tela});
    QCOMPARE(janela.principal->NoAtivo, no);
    QCOMPARE(janela.principal->strUltimoClique, no);
    QCOMPARE(janela.principal->strNoSuperior, superior);
    QCOMPARE(janela.principal->strNoPai, pai);
    QCOMPARE(janela.arvore().ChaveSelecionada(), selecionado);
    if (!tela.isEmpty()) {
        // Until its screen is built, a chapter opens a placeholder that names it.
        auto* aviso = janela.principal->ActiveForm()->findChild<QLabel*>(QStringLiteral("lblCapitulo"));
        QVERIFY(aviso);
        QVERIFY(aviso->text().contains(no));
    }

    // A second click closes the screen and opens it again.
    janela.clica(QStringLiteral("C1.1.1.2"));
    QCOMPARE(janela.telasAbertas(), QStringList{"frmDirCaractOperacional"});
    // The key of the earlier click is kept when a new one replaces it in strUltimoClique.
    QCOMPARE(janela.principal->strCliqueAnterior, no);
}

void TestArvore::selecaoPeloProgramaNaoAbre()
{
    teste::ProgramaTeste programa;
    Janela janela(programa);
    QVERIFY(janela.principal->SelecionaNo(QStringLiteral("C1.2.1.5.2")));
    QCOMPARE(janela.arvore().ChaveSelecionada(), QStringLiteral("C1.2.1.5.2"));
    // Selecting a node by key has to expand the branch above it, otherwise the selection would be
    // out of sight.
    QVERIFY(janela.arvore().No(QStringLiteral("C1.2.1.5"))->isExpanded());
    QVERIFY(janela.telasAbertas().isEmpty());
    QCOMPARE(janela.principal->strUltimoClique, QString());

    // Moving with the keyboard is the user's choice and opens the screen.
    janela.arvore().setFocus();
    // Down moves from C1.2.1.5.2 to the next visible row, C1.2.1.5.3, whose screen is
    // frmProducaoBrutaCFEM.
    QTest::keyClick(&janela.arvore(), Qt::Key_Down);
    QCOMPARE(janela.telasAbertas(), QStringList{"frmProducaoBrutaCFEM"});
}

void TestArvore::cliqueRecusadoPelaTela()
{
    teste::ProgramaTeste programa;
    Janela janela(programa);
    // Registering a factory under a screen's name makes the dispatcher create this class in place
    // of the placeholder. It has to happen before the click that opens the screen.
    janela.principal->telas().registra(QStringLiteral("frmMinDadBas"),
                                       [] { return new TelaComRegistro(QStringLiteral("frmMinDadBas")); });
    janela.clica(QStringLiteral("C1.2.1.1"));
    QCOMPARE(janela.telasAbertas(), QStringList{"frmMinDadBas"});
    qobject_cast<TelaCapitulo*>(janela.principal->ActiveForm())->habilitaAlteracao();

    // The answer is set before the click because the question comes up while the click is being
    // handled.
    programa.mensagens().responde({vbCancel});
    janela.clica(QStringLiteral("C1.4.1.3"));
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(janela.telasAbertas(), QStringList{"frmMinDadBas"});
    // By now clica had already selected C1.4.1.3. When the open screen refuses to close, the
    // selection, the active node and its pai must all go back to the node of that screen, or the
    // tree would point to a chapter that isn't shown.
    QCOMPARE(janela.arvore().ChaveSelecionada(), QStringLiteral("C1.2.1.1"));
    QCOMPARE(janela.principal->NoAtivo, QStringLiteral("C1.2.1.1"));
    QCOMPARE(janela.principal->strNoPai, QStringLiteral("C1.2.1"));

    // No to saving lets the changed screen close, so the same click now goes through.
    programa.mensagens().responde({vbNo});
    janela.clica(QStringLiteral("C1.4.1.3"));
    QCOMPARE(janela.telasAbertas(), QStringList{"frmAguaMineralFonte"});
}

// clang-format off
void TestArvore::recolher_data()
{
    QTest::addColumn<QString>("clicado");
    QTest::addColumn<QString>("recolhido");
    QTest::addColumn<bool>("fecha");
    QTest::newRow("ramo do nó") << "C1.2.1.5.1" << "C1.2.1.5" << true;
    QTest::newRow("módulo do nó") << "C1.2.1.5.1" << "C1.2.1" << true;
    QTest::newRow("raiz") << "C1.2.1.5.1" << "C1.0" << false;
    QTest::newRow("outro ramo") << "C1.2.1.5.1" << "C1.4.1" << false;
    QTest::newRow("ramo clicado, abaixo do módulo") << "C1.2.1.5" << "C1.2.1.5" << false;
    QTest::newRow("módulo acima do ramo clicado") << "C1.2.1.5" << "C1.2.1" << true;
}
// clang-format on

void TestArvore::recolher()
{
    QFETCH(QString, clicado);
    QFETCH(QString, recolhido);
    QFETCH(bool, fecha);
    teste::ProgramaTeste programa;
    Janela janela(programa);
    // Collapsing an item that is already collapsed emits no signal. C1.4.1 is expanded first so
    // that the row with another branch really tests a collapse.
    janela.arvore().No(QStringLiteral("C1.4.1"))->setExpanded(true);
    janela.clica(clicado);
    QCOMPARE(janela.telasAbertas().size(), 1);
    janela.arvore().No(recolhido)->setExpanded(false);
    QCOMPARE(janela.telasAbertas().isEmpty(), fecha);
    if (fecha) {
        // Along with the screen, the collapse clears the keys derived from the click.
        QCOMPARE(janela.principal->strNoSuperior, QString());
        QCOMPARE(janela.principal->strNoPai, QString());
    }
}

void TestArvore::ficarReabreTelaRecolhida()
{
    // Answering No to the closing question opens the active node's screen again, also when a collapse had
    // closed it before.
    teste::ProgramaTeste programa;
    Janela janela(programa);
    janela.clica(QStringLiteral("C1.2.1.5.1"));
    // The collapse closes the screen but must not forget the active node, because that is what the
    // refused exit opens again below.
    janela.arvore().No(QStringLiteral("C1.2.1.5"))->setExpanded(false);
    QVERIFY(janela.telasAbertas().isEmpty());
    programa.mensagens().responde({vbNo});
    // close() returns false when the window rejects the close event, so this checks that the
    // program stays open.
    QVERIFY(!janela.principal->close());
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Deseja sair do sistema?"));
    QCOMPARE(janela.telasAbertas(), QStringList{"frmProducaoBrutaMP"});
}

// clang-format off
void TestArvore::despachoDaTabela_data()
{
    // Every node but the root, for a company declarant: the screen, the control that takes the focus (none:
    // the screen itself), the tab control and the tab selected, and whether that tab is taken only when it
    // is enabled (tab 0 otherwise).
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("controleAba");
    QTest::addColumn<int>("aba");
    QTest::addColumn<bool>("seHabilitada");
    // The row name is the key under test: despachoDaTabela reads it with currentDataTag(), so a
    // row can't be renamed freely. A module such as C1.0.1 expects the same screen as its first
    // child.
    QTest::newRow("C1.0.1") << "frmInfCadCadPessJur" << "" << "" << 0 << false;
    QTest::newRow("C1.0.1.1") << "frmInfCadCadPessJur" << "" << "" << 0 << false;
    QTest::newRow("C1.0.1.2") << "frmComposicaoSocietaria" << "" << "" << 0 << false;
    QTest::newRow("C1.0.1.3") << "frmInfCadReprVELM" << "" << "" << 0 << false;
    QTest::newRow("C1.0.1.3.1") << "frmInfCadReprVELM" << "" << "" << 0 << false;
    QTest::newRow("C1.0.1.3.2") << "frmInfCadRespTecZEV" << "" << "" << 0 << false;
    QTest::newRow("C1.1.1") << "frmDirCaracLegal" << "" << "" << 0 << false;
    QTest::newRow("C1.1.1.1") << "frmDirCaracLegal" << "" << "" << 0 << false;
    QTest::newRow("C1.1.1.2") << "frmDirCaractOperacional" << "" << "" << 0 << false;
    QTest::newRow("C1.1.1.3") << "frmCessaoArrendamento" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1") << "frmMinDadBas" << "txtMIDBCadMina" << "" << 0 << false;
    QTest::newRow("C1.2.1.1") << "frmMinDadBas" << "txtMIDBCadMina" << "" << 0 << false;
    QTest::newRow("C1.2.1.2") << "frmDirRegMinas" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.3") << "frmMinRecursosMinerais" << "" << "SSTab1" << 0 << false;
    QTest::newRow("C1.2.1.3.1") << "frmMinRecursosMinerais" << "" << "SSTab1" << 0 << false;
    // The tabs of this control follow different rules. With tabs 1 and 2 disabled, C1.2.1.3.2
    // falls back to tab 0, while C1.2.1.3.3 on the next row still goes to tab 2.
    QTest::newRow("C1.2.1.3.2") << "frmMinRecursosMinerais" << "" << "SSTab1" << 1 << true;
    QTest::newRow("C1.2.1.3.3") << "frmMinRecursosMinerais" << "" << "SSTab1" << 2 << false;
    QTest::newRow("C1.2.1.4") << "frmMinRTExecLavra" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.5") << "frmProducaoBrutaMP" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.5.1") << "frmProducaoBrutaMP" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.5.2") << "frmProducaoBrutaProjCaract" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.5.3") << "frmProducaoBrutaCFEM" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.6") << "frmMinaMercConsumidorDistribuicao" << "UccmbMina" << "" << 0 << false;
    QTest::newRow("C1.2.1.6.1") << "frmMinaMercConsumidorDistribuicao" << "UccmbMina" << "" << 0 << false;
    QTest::newRow("C1.2.1.6.2") << "frmMinaMercConsumidor" << "cmbMina" << "" << 0 << false;
    QTest::newRow("C1.2.1.7") << "frmCustoLavraMina" << "" << "" << 0 << false;
    // Three screens have a tab control named SSTabMaoObra: this one, frmUsinaMaoDeObra and
    // frmAguaMineralMaoObra_Acidente. Their rows follow the same pattern: tab 0 outright, tabs 1
    // and 2 only when enabled.
    QTest::newRow("C1.2.1.10") << "frmMinMaoObra" << "" << "SSTabMaoObra" << 0 << false;
    QTest::newRow("C1.2.1.10.1") << "frmMinMaoObra" << "" << "SSTabMaoObra" << 0 << false;
    QTest::newRow("C1.2.1.10.2") << "frmMinMaoObra" << "" << "SSTabMaoObra" << 1 << true;
    QTest::newRow("C1.2.1.10.3") << "frmMinMaoObra" << "" << "SSTabMaoObra" << 2 << true;
    QTest::newRow("C1.2.1.11") << "frmMinMeioAmb" << "" << "" << 0 << false;
    QTest::newRow("C1.2.1.12") << "frmMinCusInv" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1") << "frmUsinaDadosBasicos" << "" << "SSTabCadUsinas" << 0 << false;
    QTest::newRow("C1.3.1.1") << "frmUsinaDadosBasicos" << "" << "SSTabCadUsinas" << 0 << false;
    QTest::newRow("C1.3.1.1.1") << "frmUsinaDadosBasicos" << "" << "SSTabCadUsinas" << 0 << false;
    QTest::newRow("C1.3.1.1.2") << "frmUsinaDadosBasicos" << "" << "SSTabCadUsinas" << 1 << true;
    QTest::newRow("C1.3.1.2") << "frmProducaoBeneficiadaBalanco" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.2.1") << "frmProducaoBeneficiadaBalanco" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.2.2") << "frmProducaoBeneficiadaMP" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.2.3") << "frmProducaoBeneficiadaProjCaract" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.2.4") << "frmProducaoBeneficiadaCFEM" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.3") << "frmUsinaMercConsumidorDistribuicao" << "UCcmbMina" << "" << 0 << false;
    QTest::newRow("C1.3.1.3.1") << "frmUsinaMercConsumidorDistribuicao" << "UCcmbMina" << "" << 0 << false;
    // Unlike its counterparts C1.2.1.6.2 and C1.4.1.7.2, this screen keeps the focus itself.
    QTest::newRow("C1.3.1.3.2") << "frmUsinaMercConsumidor" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.4") << "frmCustoTratamentoUsina" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.7") << "frmUsinaMaoDeObra" << "" << "SSTabMaoObra" << 0 << false;
    QTest::newRow("C1.3.1.7.1") << "frmUsinaMaoDeObra" << "" << "SSTabMaoObra" << 0 << false;
    QTest::newRow("C1.3.1.7.2") << "frmUsinaMaoDeObra" << "" << "SSTabMaoObra" << 1 << true;
    QTest::newRow("C1.3.1.7.3") << "frmUsinaMaoDeObra" << "" << "SSTabMaoObra" << 2 << true;
    QTest::newRow("C1.3.1.8") << "frmUsinaMeioAmbiente" << "" << "" << 0 << false;
    QTest::newRow("C1.3.1.9") << "frmUsinaCustoInvestimento" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1") << "frmAguaMineralMina" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.1") << "frmAguaMineralMina" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.2") << "frmAguaAgrupamento" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.3") << "frmAguaMineralFonte" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.4") << "frmClassificacaoFonte" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.5") << "frmAguaMineralRespLavra" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.6") << "frmAguaMineralMovProducao" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.6.1") << "frmAguaMineralMovProducao" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.6.2") << "frmAguaMineralProjecaoMovProd" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.6.3") << "frmAguaMovCFEM" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.7") << "frmAguaMineralMercConsumidorDistribuicao" << "UccmbMina" << "" << 0 << false;
    QTest::newRow("C1.4.1.7.1") << "frmAguaMineralMercConsumidorDistribuicao" << "UccmbMina" << "" << 0 << false;
    QTest::newRow("C1.4.1.7.2") << "frmAguaMineralMercConsumidor" << "cmbMinaAguaMineral" << "" << 0 << false;
    QTest::newRow("C1.4.1.8") << "frmCustoProducaoAgua" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.9") << "frmAguaMineralMaqEquip" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.10") << "frmAguaMineralInsumos" << "" << "" << 0 << false;
    QTest::newRow("C1.4.1.11") << "frmAguaMineralMaoObra_Acidente" << "" << "SSTabMaoObra" << 0 << false;
    QTest::newRow("C1.4.1.11.1") << "frmAguaMineralMaoObra_Acidente" << "" << "SSTabMaoObra" << 0 << false;
    QTest::newRow("C1.4.1.11.2") << "frmAguaMineralMaoObra_Acidente" << "" << "SSTabMaoObra" << 1 << true;
    QTest::newRow("C1.4.1.11.3") << "frmAguaMineralMaoObra_Acidente" << "" << "SSTabMaoObra" << 2 << true;
    QTest::newRow("C1.4.1.12") << "frmAguaMineralInvestimento" << "" << "" << 0 << false;
    QTest::newRow("C1.5.1") << "frmAgrupamentoMaqEquipamentos" << "" << "" << 0 << false;
    QTest::newRow("C1.6.1") << "frmAgrupamentoInsumos" << "" << "" << 0 << false;
    QTest::newRow("C1.7.1") << "frmBalancoHidrico" << "" << "" << 0 << false;
    QTest::newRow("C1.8.1") << "frmBalancoEnergetico" << "" << "" << 0 << false;
    QTest::newRow("C1.9.1") << "frmInfAdicionais" << "" << "" << 0 << false;
}
// clang-format on

void TestArvore::despachoDaTabela()
{
    QFETCH(QString, tela);
    QFETCH(QString, foco);
    QFETCH(QString, controleAba);
    QFETCH(int, aba);
    QFETCH(bool, seHabilitada);
    const QString chave = QString::fromLatin1(QTest::currentDataTag());
    teste::ProgramaTeste programa;
    Janela janela(programa);
    bool abasHabilitadas = false;
    TelaDespacho* aberta = nullptr;
    // The factory runs later, inside AbreNo, and captures by reference: it reads the value
    // abasHabilitadas has at that moment and hands the new screen back through aberta. Both
    // variables must therefore outlive its use.
    janela.principal->telas().registra(tela, [&] { return aberta = new TelaDespacho(tela, abasHabilitadas); });

    // Once with tabs 1 and 2 disabled, once with them enabled.
    for (bool habilitadas : {false, true}) {
        abasHabilitadas = habilitadas;
        // Clearing the pointer makes the check after AbreNo prove that a new screen was built in
        // this pass.
        aberta = nullptr;
        janela.principal->AbreNo(chave);
        QVERIFY(aberta);
        QCOMPARE(janela.telasAbertas(), QStringList{tela});
        QWidget* focado = foco.isEmpty() ? static_cast<QWidget*>(aberta) : aberta->findChild<QLineEdit*>(foco);
        QCOMPARE(QApplication::focusWidget(), focado);
        for (const AbasTela* abas : aberta->findChildren<AbasTela*>()) {
            // Only the control named in the row may move; the other two must still be on tab 2.
            // For C1.2.1.10.2 the named control is expected on tab 0 in the first pass and on tab
            // 1 in the second.
            int esperada = TelaDespacho::kAbaInicial;
            if (abas->objectName() == controleAba)
                esperada = seHabilitada && !habilitadas ? 0 : aba;
            QVERIFY2(abas->tab() == esperada,
                     qPrintable(QStringLiteral("%1 on tab %2").arg(abas->objectName()).arg(abas->tab())));
        }
        // AbreNo reuses a screen that is already open, as focoEAba relies on. Without closing it
        // here the factory wouldn't run in the second pass and aberta would stay null.
        janela.principal->mdiArea()->closeAllSubWindows();
    }
}

// clang-format off
void TestArvore::despacho_data()
{
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("declarante");
    QTest::addColumn<QString>("tela");
    QTest::newRow("cadastro, CPF") << "C1.0.1.1" << kCPF << "frmInfCadCadPessFis";
    QTest::newRow("cadastro, CNPJ com brancos") << "C1.0.1" << "  " + kCNPJ + " " << "frmInfCadCadPessJur";
    // Without a declarant the registration chapter opens the same screen as for a CPF.
    QTest::newRow("cadastro, sem relatório") << "C1.0.1.1" << QString() << "frmInfCadCadPessFis";
    QTest::newRow("composição, qualquer declarante") << "C1.0.1.2" << kCPF << "frmComposicaoSocietaria";
    // Unknown keys, whether in the wrong case, empty or reserved, give an empty screen name and
    // open nothing.
    QTest::newRow("chave em minúsculas") << "c1.0.1.1" << kCPF << QString();
    QTest::newRow("raiz") << "C1.0" << kCPF << QString();
    QTest::newRow("vazia") << QString() << kCPF << QString();
    QTest::newRow("reservada") << "C1.2.1.8" << kCPF << QString();
    QTest::newRow("compradores de água") << "C1.4.1.7.2" << kCPF << "frmAguaMineralMercConsumidor";
}
// clang-format on

void TestArvore::despacho()
{
    QFETCH(QString, chave);
    QFETCH(QString, declarante);
    QFETCH(QString, tela);
    // The mapping is checked on its own first, then through the window, so a failure shows which
    // of the two is wrong.
    QCOMPARE(TelaDoNo(chave, declarante), tela);
    teste::ProgramaTeste programa;
    Janela janela(programa, declarante);
    janela.principal->AbreNo(chave);
    // The key is recorded even when it leads to no screen.
    QCOMPARE(janela.principal->strUltimoClique, chave);
    QCOMPARE(janela.telasAbertas(), tela.isEmpty() ? QStringList{} : QStringList{tela});
    // No override cursor may be left behind, also on the paths that open nothing; otherwise the
    // whole application would go on showing it.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestArvore::focoEAba()
{
    teste::ProgramaTeste programa;
    Janela janela(programa);
    TelaComAbas* trabalho = nullptr;
    // The factory stores the screen it creates, since the test has to change its tabs between two
    // calls of AbreNo.
    janela.principal->telas().registra(QStringLiteral("frmMinMaoObra"), [&trabalho] {
        trabalho =
            new TelaComAbas(QStringLiteral("frmMinMaoObra"), QStringLiteral("SSTabMaoObra"), QStringLiteral("x"));
        return trabalho;
    });
    TelaComAbas* minas = nullptr;
    janela.principal->telas().registra(QStringLiteral("frmMinDadBas"), [&minas] {
        minas = new TelaComAbas(QStringLiteral("frmMinDadBas"), QStringLiteral("y"), QStringLiteral("txtMIDBCadMina"));
        return minas;
    });

    // A tab that is disabled gives way to tab 0; once enabled it is selected.
    janela.principal->AbreNo(QStringLiteral("C1.2.1.10.2"));
    QVERIFY(trabalho);
    // The screen must exist before its tab can be disabled, hence the first AbreNo. The next call
    // has to reuse this same screen: a new one would have tab 1 enabled and end up on tab 1
    // instead of 0.
    trabalho->abas->setAbaHabilitada(1, false);
    janela.principal->AbreNo(QStringLiteral("C1.2.1.10.2"));
    QCOMPARE(trabalho->abas->tab(), 0);
    trabalho->abas->setAbaHabilitada(1, true);
    janela.principal->AbreNo(QStringLiteral("C1.2.1.10.2"));
    QCOMPARE(trabalho->abas->tab(), 1);
    // C1.2.1.10.3 belongs to the same screen, so only the tab changes and the list of open screens
    // still has one entry.
    janela.principal->AbreNo(QStringLiteral("C1.2.1.10.3"));
    QCOMPARE(trabalho->abas->tab(), 2);
    QCOMPARE(janela.telasAbertas(), QStringList{"frmMinMaoObra"});
    janela.principal->mdiArea()->closeAllSubWindows();

    janela.principal->AbreNo(QStringLiteral("C1.2.1.1"));
    QVERIFY(minas);
    QVERIFY(minas->campo->hasFocus());
    // A screen reaches the main window's services from inside the work area.
    QCOMPARE(PrincipalDe(minas), static_cast<JanelaPrincipal*>(janela.principal.get()));

    // The legal characterization is placed at the top left with its own size.
    janela.principal->AbreNo(QStringLiteral("C1.1.1"));
    QMdiSubWindow* legal = janela.principal->mdiArea()->activeSubWindow();
    QCOMPARE(legal->widget()->objectName(), QStringLiteral("frmDirCaracLegal"));
    // The size is given in twips, 1440 to the inch, so at 96 dpi it comes to 639 by 491 pixels. It
    // is the geometry of the subwindow, frame included, and not that of the screen inside it.
    QCOMPARE(legal->geometry(), QRect(0, 0, px(9585), px(7365)));
}

// The tests use widgets, so the generated main has to create a QApplication. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestArvore)
#include "tst_arvore.moc"
