// The main window's load, caption, closing question and close-report command; the commands whose screens
// are not built yet; the icon of the chapter windows.
#include "AjudaTela.h"
#include "ConsultasTeste.h"
#include "LancadorTeste.h"
#include "OutroPrograma.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"

#include "controls/Icones.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Configuracoes.h"
#include "platform/Impressoras.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"
#include "platform/Twips.h"
#include "shell/MDIfrmPrincipal.h"
#include "shell/frmInfoZevnet.h"
#include "shell/frmSobre.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

using namespace zev;
using namespace zev::platform;

namespace {

// A chapter screen that refuses to close while it holds unsaved input.
class TelaTeimosa : public QWidget {
public:
    // Starts true, so the first attempt to close is turned down. fechaRelatorio sets it to false
    // between its two calls, and the same screen then lets go without having to be built again.
    bool recusa = true;

protected:
    // An ignored close event makes QWidget::close() return false and leaves the widget where it
    // is. The QMdiSubWindow around the screen asks its inner widget first and gives up its own
    // closing when that refuses, so the refusal travels up to whoever is closing the chapter
    // windows.
    void closeEvent(QCloseEvent* e) override { recusa ? e->ignore() : e->accept(); }
};

// A chapter screen with a stored record, which the tests mark as changed.
class TelaComRegistro : public TelaCapitulo {
public:
    // One text serves for both arguments of the base class. telaAbreNoAltoDaArea later recognises
    // the opened screen by this same text in objectName(), so the factories that create it must
    // pass the form's name exactly as it is registered.
    explicit TelaComRegistro(const QString& nome) : TelaCapitulo(nome, nome) {}

protected:
    // A fixed count, so that the screen passes for one with a stored record without any row having
    // to be put in the database first.
    int QuantidadeRegistros() const override { return 1; }
};

using teste::Lancador;

// The programs found by name are those of one folder, for the life of the object.
class CaminhoDeProgramas {
public:
    // The old PATH is read in the member initialiser, which runs before the constructor's body.
    // Read any later, it would already be the test's folder and the destructor could not put the
    // real one back.
    explicit CaminhoDeProgramas(const QString& pasta) : m_anterior(qgetenv("PATH"))
    {
        // The folder replaces PATH rather than being put in front of it. A search by name
        // therefore cannot reach programs installed on the machine that runs the tests, and the
        // result doesn't depend on its desktop.
        qputenv("PATH", pasta.toLocal8Bit());
    }
    // PATH belongs to the whole process, so it is put back at the end of the scope, including when
    // a failed QVERIFY leaves the test function early.
    ~CaminhoDeProgramas() { qputenv("PATH", m_anterior); }
    // A copy would carry the same saved value and write PATH a second time when it died, possibly
    // in the middle of another object's life. The object is therefore tied to one scope.
    CaminhoDeProgramas(const CaminhoDeProgramas&) = delete;
    CaminhoDeProgramas& operator=(const CaminhoDeProgramas&) = delete;

private:
    QByteArray m_anterior;
};

// The declarant of the open report. The tests compare it with the global and with panel 2: while
// both still show it the report is open, and once it is closed both are empty.
const QString kCNPJ = QStringLiteral("12.345.678/0001-95");

// The main window as the report dialogs leave it with a report open, with every command recorded (or,
// with registraComandos false, with none of the report-file commands supplied, as they are today).
struct JanelaComRelatorio {
    // Owned here, so the window goes when the struct does. The registered commands capture the
    // struct's address, so an object must stay where it was built: moved elsewhere, it would leave
    // them writing to the old place.
    std::unique_ptr<MDIfrmPrincipal> janela;
    // One entry for each command run, in order, as name, colon and the pending-items mode found at
    // that moment. "abrir:0" means that the open command ran with the mode at 0; an empty list
    // means that no recorded command was reached.
    QStringList executados;

    // Puts the window straight into the state of an open report by setting the globals and calling
    // the window's own methods, without passing through any dialog. The program's database must be
    // loadable, because Carrega gives a null pointer on failure and the result is used at once.
    // The commands and the screen factory are registered before the window is shown, so they are
    // in place for the first trigger.
    JanelaComRelatorio(const teste::ProgramaTeste& programa, bool comRelatorio, bool registraComandos = true)
        : janela(MDIfrmPrincipal::Carrega(programa.pasta()))
    {
        // The unique_ptr is the owner. With the attribute on, a successful close() would have Qt
        // delete the window as well, and the tests that go on to ask whether it is visible would
        // read a destroyed object.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        using C = MDIfrmPrincipal::Comando;
        // Short labels for the log, paired with the commands they stand for. They are the words
        // the data rows expect in their last column, so a change here has to be made there too.
        QList<std::pair<C, const char*>> comandos = {{C::Novo, "novo"},         {C::Abrir, "abrir"},
                                                     {C::Excluir, "excluir"},   {C::Imprimir, "imprimir"},
                                                     {C::Importar, "importar"}, {C::Criticas, "criticas"},
                                                     {C::Resumo, "resumo"},     {C::GravarEnvio, "gravar"},
                                                     {C::GerarCopia, "copia"},  {C::RecuperarCopia, "recupera"}};
        // With the list emptied, the loop below registers nothing and the window has to answer for
        // commands it was never given, which is the case comandosIndisponiveis looks at.
        if (!registraComandos)
            comandos.clear();
        // The label is copied into the lambda as a QString because the loop's variables are gone
        // when the command finally runs. The struct itself is captured by address, to reach
        // executados.
        for (const auto& [comando, nome] : comandos)
            janela->registraComando(comando, [this, nome = QString::fromLatin1(nome)] {
                // The mode is read when the command runs, not when it is registered. That is how
                // the tests see that it was set beforehand: 0 for opening or printing, 1 for
                // saving or the backup copy.
                executados << nome + QLatin1Char(':') + QString::number(g.gbytModoPendencias);
            });
        // The factory behind node C1.2.1.1. A node such as C1.9.1, for which nothing is registered
        // here, opens a placeholder screen instead.
        janela->telas().registra(QStringLiteral("frmMinDadBas"),
                                 [] { return new TelaComRegistro(QStringLiteral("frmMinDadBas")); });
        if (comRelatorio) {
            g.gstrMineradorCPF_CNPJ = kCNPJ;
            g.gstrAnoBaseZEV = QStringLiteral("2008");
            janela->LimpaArvore();
            janela->MontaMenu();
            janela->HabilitaComandosRelatorio(true);
            janela->defineStatus(1, QStringLiteral("CNPJ:"));
            janela->defineStatus(2, kCNPJ);
        }
        janela->show();
    }

    // Opens the mine screen and marks it changed.
    void abreTelaEditada()
    {
        // AbreNo takes the node's key, and the screen it opens becomes the active form, which the
        // next line relies on. The cast works because the factory registered in the constructor
        // returns a class derived from TelaCapitulo. Marked as changed, the screen asks "Salvar
        // alterações?" before it closes.
        janela->AbreNo(QStringLiteral("C1.2.1.1"));
        qobject_cast<TelaCapitulo*>(janela->ActiveForm())->habilitaAlteracao();
    }
    // Number of chapter windows open in the work area. The list's size is a wider type, and
    // QCOMPARE wants the same type on both sides, hence the cast to int for comparison with plain
    // literals.
    int telas() const { return static_cast<int>(janela->mdiArea()->subWindowList().size()); }
};

// The chapter tree's node table in the order of the full build: key, parent, caption.
struct NoEsperado {
    // Plain ASCII, so it is converted with fromLatin1. The captions hold accented letters in UTF-8
    // and need fromUtf8; the wrong conversion would make the comparison fail on the first accent.
    const char* chave;
    const char* pai;
    const char* legenda;
};
// clang-format off
const NoEsperado kNosArvore[] = {
    {"C1.0", "", "ZEV"},
    {"C1.0.1", "C1.0", "Módulo Cadastro"},
    {"C1.0.1.1", "C1.0.1", "Dados Básicos"},
    {"C1.0.1.2", "C1.0.1", "Composição"},
    {"C1.0.1.3", "C1.0.1", "Responsáveis"},
    {"C1.0.1.3.1", "C1.0.1.3", "Representantes Legais Perante o VELM"},
    {"C1.0.1.3.2", "C1.0.1.3", "Responsável pela Elaboração do ZEV"},
    {"C1.1.1", "C1.0", "Módulo Direitos Minerários"},
    {"C1.1.1.1", "C1.1.1", "Caracterização Legal"},
    {"C1.1.1.2", "C1.1.1", "Caracterização Operacional"},
    {"C1.1.1.3", "C1.1.1", "Condição de Titularidade"},
    {"C1.2.1", "C1.0", "Módulo Lavra"},
    {"C1.2.1.1", "C1.2.1", "Dados Básicos das Minas"},
    {"C1.2.1.2", "C1.2.1", "Agrupamento de VELM's por Mina"},
    {"C1.2.1.3", "C1.2.1", "Recursos Minerais"},
    {"C1.2.1.3.1", "C1.2.1.3", "Minério/Geologia"},
    {"C1.2.1.3.2", "C1.2.1.3", "Correlação Minério - Subtância(s) / Reservas Minerais"},
    {"C1.2.1.3.3", "C1.2.1.3", "Pesquisa Mineral"},
    {"C1.2.1.4", "C1.2.1", "Responsável(is) Técnico(s) pela Execução da Lavra"},
    {"C1.2.1.5", "C1.2.1", "Produção Bruta"},
    {"C1.2.1.5.1", "C1.2.1.5", "Movimentação da Produção Bruta"},
    {"C1.2.1.5.2", "C1.2.1.5", "Projeção e Características da Produção Bruta"},
    {"C1.2.1.5.3", "C1.2.1.5", "CFEM da Produção Bruta"},
    {"C1.2.1.6", "C1.2.1", "Mercado Consumidor"},
    {"C1.2.1.6.1", "C1.2.1.6", "Distribuição da Produção e Consumo Setorial - Produtos Brutos"},
    {"C1.2.1.6.2", "C1.2.1.6", "Principais Compradores"},
    {"C1.2.1.7", "C1.2.1", "Custos"},
    {"C1.2.1.8", "C1.2.1", "Máquinas e Equipamentos"},
    {"C1.2.1.9", "C1.2.1", "Insumos"},
    {"C1.2.1.10", "C1.2.1", "Mão-de-Obra, Saúde e Segurança do Trabalho"},
    {"C1.2.1.10.1", "C1.2.1.10", "Mão-de-Obra"},
    {"C1.2.1.10.2", "C1.2.1.10", "Acidentes de Trabalho"},
    {"C1.2.1.10.3", "C1.2.1.10", "Doenças Profissionais"},
    {"C1.2.1.11", "C1.2.1", "Meio Ambiente"},
    {"C1.2.1.12", "C1.2.1", "Investimentos"},
    {"C1.3.1", "C1.0", "Módulo Beneficiamento"},
    {"C1.3.1.1", "C1.3.1", "Dados Básicos das Usinas"},
    {"C1.3.1.1.1", "C1.3.1.1", "Dados do Proprietário da Usina"},
    {"C1.3.1.1.2", "C1.3.1.1", "Dados da Usina"},
    {"C1.3.1.2", "C1.3.1", "Produção Beneficiada"},
    {"C1.3.1.2.1", "C1.3.1.2", "Alimentação/Balanço de Massa da Usina"},
    {"C1.3.1.2.2", "C1.3.1.2", "Movimentação da Produção Beneficiada"},
    {"C1.3.1.2.3", "C1.3.1.2", "Projeção e Características da Produção Beneficiada"},
    {"C1.3.1.2.4", "C1.3.1.2", "CFEM da Produção Beneficiada"},
    {"C1.3.1.3", "C1.3.1", "Mercado Consumidor"},
    {"C1.3.1.3.1", "C1.3.1.3", "Distribuição da Produção e Consumo Setorial - Produtos Beneficiados"},
    {"C1.3.1.3.2", "C1.3.1.3", "Principais Compradores"},
    {"C1.3.1.4", "C1.3.1", "Custos"},
    {"C1.3.1.5", "C1.3.1", "Máquinas e Equipamentos"},
    {"C1.3.1.6", "C1.3.1", "Insumos"},
    {"C1.3.1.7", "C1.3.1", "Mão-de-Obra, Saúde e Segurança do Trabalho"},
    {"C1.3.1.7.1", "C1.3.1.7", "Mão-de-Obra"},
    {"C1.3.1.7.2", "C1.3.1.7", "Acidentes de Trabalho"},
    {"C1.3.1.7.3", "C1.3.1.7", "Doenças Profissionais"},
    {"C1.3.1.8", "C1.3.1", "Meio Ambiente"},
    {"C1.3.1.9", "C1.3.1", "Investimentos"},
    {"C1.4.1", "C1.0", "Módulo Água Mineral e/ou Potável de Mesa"},
    {"C1.4.1.1", "C1.4.1", "Dados Básicos"},
    {"C1.4.1.2", "C1.4.1", "Agrupamento dos VELM's por Balneário e/ou Complexo de Envasamento"},
    {"C1.4.1.3", "C1.4.1", "Descrição das Captações"},
    {"C1.4.1.4", "C1.4.1", "Classificação e Controle das Captações"},
    {"C1.4.1.5", "C1.4.1", "Responsável(is) Técnico(s) pela Execução da Lavra"},
    {"C1.4.1.6", "C1.4.1", "Produção"},
    {"C1.4.1.6.1", "C1.4.1.6", "Movimentação da Produção da Água Mineral ou Potável de Mesa"},
    {"C1.4.1.6.2", "C1.4.1.6", "Projeção da Produção da Água Mineral ou Potável de Mesa"},
    {"C1.4.1.6.3", "C1.4.1.6", "CFEM da Produção da Água Mineral ou Potável de Mesa"},
    {"C1.4.1.7", "C1.4.1", "Mercado Consumidor"},
    {"C1.4.1.7.1", "C1.4.1.7", "Distribuição da Produção"},
    {"C1.4.1.7.2", "C1.4.1.7", "Principais Compradores"},
    {"C1.4.1.8", "C1.4.1", "Custos"},
    {"C1.4.1.9", "C1.4.1", "Máquinas e Equipamentos"},
    {"C1.4.1.10", "C1.4.1", "Insumos"},
    {"C1.4.1.11", "C1.4.1", "Mão-de-Obra, Saúde e Segurança do Trabalho"},
    {"C1.4.1.11.1", "C1.4.1.11", "Mão-de-Obra"},
    {"C1.4.1.11.2", "C1.4.1.11", "Acidentes de Trabalho"},
    {"C1.4.1.11.3", "C1.4.1.11", "Doenças Profissionais"},
    {"C1.4.1.12", "C1.4.1", "Investimentos"},
    {"C1.5.1", "C1.0", "Módulo Máquinas e Equipamentos"},
    {"C1.6.1", "C1.0", "Módulo Insumos"},
    {"C1.7.1", "C1.0", "Módulo Balanço Hídrico"},
    {"C1.8.1", "C1.0", "Módulo Matriz Energética"},
    {"C1.9.1", "C1.0", "Informações Complementares / Sugestões"},
};
// clang-format on
// Created in their places and removed again by the build.
const QStringList kReservados{"C1.2.1.8", "C1.2.1.9", "C1.3.1.5", "C1.3.1.6"};

// Finds a dialog that a menu command opened without handing it back. Hidden windows are passed
// over, since one with the same name may still exist after being closed. Returns null when there
// is none, which the caller must check.
QWidget* janelaDeNivelSuperior(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Every test function builds its own ProgramaTeste and window, with the window declared later so
// that it is destroyed first. What is shared is the process: the global g, the settings and PATH.
// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row with a fresh set-up. Answers to message boxes are queued before the action that asks,
// because the question is answered while the action is still running.
class TestPrincipal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void carrega();
    void semTabelaConfiguracao();
    void perguntaAoSair();
    void fechaRelatorio();
    void erroAoLerConfiguracao();
    void bancoDeOutroPrograma();
    void substituiRelatorio_data();
    void substituiRelatorio();
    void substituiRelatorioComTelaQueRecusa();
    void usaBancoSozinho_data();
    void usaBancoSozinho();
    void criticasEResumo();
    void ampulhetaSoNaJanela();
    void sairComTelaEditada_data();
    void sairComTelaEditada();
    void enviaPelaInternet();
    void remetenteAusente();
    void imprimeTelaAtivaSemImpressora();
    void sobre();
    void dicaEPaginaPeloMenu();
    void dialogosDaAjuda_data();
    void dialogosDaAjuda();
    void ajudaECalculadora_data();
    void ajudaECalculadora();
    void configuraImpressora();
    void comandosIndisponiveis_data();
    void comandosIndisponiveis();
    void iconeDasTelas();
    void cabeNaTelaELegendasDaArvore();
    void telaAbreNoAltoDaArea();
    void telaInteiraComArvoreAlargada();
    void menuFechadoNaoGuardaJanela();
    void menuGuardaJanelaAteOItemEscolhidoTerminar();
};

// Checks a fresh load in two stages: first the globals, caption, menus, buttons and panels with no
// report open, then the tree built twice against kNosArvore, without and with a declarant. The
// second stage changes g and rebuilds the tree, so the checks of the untouched state have to come
// before it.
void TestPrincipal::carrega()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    QVERIFY(janela);
    QCOMPARE(g.gstrAnoDeclaracao, QStringLiteral("2009"));
    QCOMPARE(g.gstrAnoBaseConfiguracao, QStringLiteral("2008"));
    QCOMPARE(g.gstrVersao, QStringLiteral("Versão 1.06"));
    // The caption joins program and version with 130 spaces between them. The next check shows how
    // the version is put together: major 1, minor 0 and revision 6 give "1.06", the last two
    // written without a dot between them.
    QCOMPARE(janela->windowTitle(),
             QStringLiteral("ZEV 2009 - VELM") + QString(130, QLatin1Char(' ')) + QStringLiteral("Versão 1.06"));
    QCOMPARE(MDIfrmPrincipal::TextoVersao(1, 0, 6), QStringLiteral("Versão 1.06"));
    QCOMPARE(g.glngCorErro, QColor(0xFF, 0xFF, 0x80));
    QCOMPARE(g.gintIdMinerioInicial, 583);
    QVERIFY(!g.gblnResumoEnvio);
    for (const char* nome : {"mnuZEVFechar", "mnuZEVCriticas", "mnuZEVResumo"})
        QVERIFY2(!janela->menu(QString::fromLatin1(nome))->isEnabled(), nome);
    QVERIFY(janela->menu(QStringLiteral("mnuZEVNovo"))->isEnabled());
    // These buttons are QActions, whose isVisible() is their own property and doesn't wait for the
    // window to be on the screen. Disabled and hidden are tested apart, because one doesn't follow
    // from the other.
    for (int i : {5, 9, 10}) {
        QVERIFY(!janela->botao(i)->isEnabled());
        QVERIFY(!janela->botao(i)->isVisible());
        // Shown only with a report open, they get their pictures then, not while the window opens.
        QVERIFY(janela->botao(i)->icon().isNull());
    }
    QCOMPARE(janela->treSubGrupos()->quantidade(), 77);
    QVERIFY(!janela->treSubGrupos()->Contem(QStringLiteral("C1.0.1.2")));
    QCOMPARE(janela->menu(QStringLiteral("mnuZEVImportar"))->text(),
             QStringLiteral("Importação de dados do ZEV 2008 ano-base 2007"));
    QVERIFY(janela->botao(2)->isEnabled());
    QCOMPARE(janela->botao(2)->toolTip(), QStringLiteral("Novo ZEV"));
    QCOMPARE(janela->botao(20)->toolTip(), QStringLiteral("Sair"));
    // The buttons' pictures are the ones the screens' tool bars share.
    for (const QSize lado : {QSize(24, 24), QSize(16, 16)})
        QCOMPARE(janela->botao(11)->icon().pixmap(lado).toImage(),
                 IconePadrao(QStyle::SP_DialogSaveButton).pixmap(lado).toImage());
    QVERIFY(!janela->botao(20)->icon().pixmap(24, 24).isNull());
    // The placeholder at the bar's start is always there, without picture or command.
    QVERIFY(janela->botao(1)->isVisible());
    QVERIFY(janela->botao(1)->icon().isNull());
    QCOMPARE(janela->botao(1)->toolTip(), QString());
    // Triggering the placeholder must stay silent. A message here would mean that the window took
    // it for a command that is not available yet.
    janela->botao(1)->trigger();
    QCOMPARE(programa.mensagens().quantidade(), 0);
    // isHidden() is true for a widget that was itself hidden. isVisible() would not do, as it is
    // also false for a child whose window has not been shown.
    QVERIFY(janela->picBarra()->isHidden());
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(janela->painel(i)->text(), QString());

    // The full tree: every node of the table in its place and order, with its caption, but the reserved
    // ones and, without a company declarant, the composition.
    for (const QString& declarante : {QString(), QStringLiteral("12.345.678/0001-95")}) {
        // The declarant is set first, then the tree is emptied and built, as the build looks at
        // the global. The first pass expects 77 keys and the second 78, the difference being
        // C1.0.1.2.
        g.gstrMineradorCPF_CNPJ = declarante;
        janela->LimpaArvore();
        janela->MontaMenu();
        const ArvoreCapitulos& arvore = *janela->treSubGrupos();
        QStringList chaves;
        for (const NoEsperado& no : kNosArvore) {
            const QString chave = QString::fromLatin1(no.chave);
            // Skipped nodes are not added to the expected list, so the comparison after the loop
            // fails if the build leaves one of them in the tree.
            if (kReservados.contains(chave) || (declarante.isEmpty() && chave == QLatin1String("C1.0.1.2")))
                continue;
            chaves << chave;
            const QTreeWidgetItem* item = arvore.No(chave);
            QVERIFY2(item, no.chave);
            QCOMPARE(item->text(0), QString::fromUtf8(no.legenda));
            // The root's parent is a null item, and its key is expected to come back as the empty
            // text the table holds for it.
            QCOMPARE(ArvoreCapitulos::Chave(item->parent()), QString::fromLatin1(no.pai));
        }
        // The lookups in the loop find a node wherever it stands and would miss one too many.
        // Comparing the whole list also catches extra nodes and a wrong order.
        QCOMPARE(arvore.Chaves(), chaves);
    }
}

// With the whole table gone, the database counts as one of another version: one fixed message with
// a help button, and no window. erroAoLerConfiguracao is its counterpart, where the table exists
// but cannot be read as expected.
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
    // The answer must be waiting before close() is called, since the question is asked and
    // answered inside that call. With No the close event is refused, so close() returns false and
    // the window stays on the screen.
    programa.mensagens().responde({vbNo});
    QVERIFY(!janela->close());
    QVERIFY(janela->isVisible());
    const auto& msg = programa.mensagens().ultima();
    QCOMPARE(msg.text, QStringLiteral("Deseja sair do sistema?"));
    QCOMPARE(msg.buttons(), int(vbYesNo));
    QCOMPARE(msg.icon(), int(vbQuestion));
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    // The same window is closed again, now with Yes. This also shows that the first refusal left
    // nothing behind that would block a later exit.
    programa.mensagens().responde({vbYes});
    QVERIFY(janela->close());
}

// Closes the report twice over the same state: once with a screen that refuses, where nothing may
// change, and once with a screen that agrees, where globals, tree, panels, menus and caption must
// return to those of a window without a report. The order matters, because the refused attempt
// must leave everything in place for the second one.
void TestPrincipal::fechaRelatorio()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    janela->show();
    // The globals are set by hand and the tree is not built again, so it keeps the 77 nodes of the
    // load although there is now a declarant. That is why the check after the refusal expects 77
    // and not 78.
    g.gstrMineradorCPF_CNPJ = QStringLiteral("12.345.678/0001-95");
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    janela->HabilitaComandosRelatorio(true);
    // The other half of the check in carrega: the pictures missing at start-up are there as soon
    // as the report's commands are enabled.
    for (int i : {5, 9, 10})
        QVERIFY(!janela->botao(i)->icon().isNull());
    janela->defineStatus(1, QStringLiteral("CNPJ:"));
    janela->defineStatus(2, g.gstrMineradorCPF_CNPJ);
    janela->defineStatus(3, QStringLiteral("Mineração Teste"));
    // The mine the raw royalty screen chose.
    janela->defineStatus(5, QStringLiteral("Mina Teste"));
    // A remembered node stands for the screen to be opened again. Setting it here gives the
    // successful closing something to clear, so the later check for an empty text proves
    // something.
    janela->NoAtivo = QStringLiteral("C1.2.1.1");
    auto* tela = new TelaTeimosa;
    // addSubWindow wraps the screen in a window that takes ownership of it and deletes itself when
    // closed. The pointer may therefore be used to change recusa before the second closing, but
    // not after it.
    janela->mdiArea()->addSubWindow(tela)->show();

    // The chapter screen refuses: nothing changes.
    QVERIFY(!janela->FechaRelatorio());
    // The flag tells the caller how the closing ended: false when a screen stayed open, true when
    // the way is free. The commands that replace the report stop on the first of these.
    QVERIFY(!janela->blnControlaAbrirForm);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("12.345.678/0001-95"));
    QCOMPARE(janela->treSubGrupos()->quantidade(), 77);

    tela->recusa = false;
    QVERIFY(janela->FechaRelatorio());
    QVERIFY(janela->blnControlaAbrirForm);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QString());
    QCOMPARE(g.gstrAnoBaseZEV, QString());
    QCOMPARE(janela->treSubGrupos()->topLevelItemCount(), 0);
    // No screen of the closed report opens again when the user declines to leave.
    QCOMPARE(janela->NoAtivo, QString());
    // Goes through all seven panels, beyond the four filled above, so that text in a panel the
    // test never touched would show up as well.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(janela->painel(i)->text(), QString());
    QVERIFY(!janela->menu(QStringLiteral("mnuZEVFechar"))->isEnabled());
    QVERIFY(!janela->picBarra()->isVisible());
    QCOMPARE(janela->windowTitle(), MDIfrmPrincipal::Titulo(QStringLiteral("2009"), g.gstrVersao));
    programa.mensagens().responde({vbYes});
}

// The table is still there with one column renamed, so reading it fails with the database's own
// error. That text names the column, and it is what the user gets, instead of the fixed sentence
// about an incompatible version that semTabelaConfiguracao expects.
void TestPrincipal::erroAoLerConfiguracao()
{
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("ALTER TABLE tb_Configuracao RENAME COLUMN AnoDeclaracao TO Ano"));
    QVERIFY(MDIfrmPrincipal::Carrega(programa.pasta()) == nullptr);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QVERIFY(programa.mensagens().ultima().text.contains(QStringLiteral("AnoDeclaracao")));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
}

// A database another program holds whole while the window loads is told as such, not as a database of another
// version.
void TestPrincipal::bancoDeOutroPrograma()
{
    teste::ProgramaTeste programa;
    // Locks the very file the program is connected to. It is declared after programa, so the lock
    // is released before the database it holds is taken down.
    teste::OutroPrograma outro(Conexao().databaseName(), teste::OutroPrograma::Trava::Exclusiva);
    // Without this check a lock that failed would let the window load, and the test would then
    // blame the loading for it.
    QVERIFY(outro.travado());
    QVERIFY(MDIfrmPrincipal::Carrega(programa.pasta()) == nullptr);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const auto& msg = programa.mensagens().ultima();
    // The program's own sentence comes first, followed on a new line by SQLite's number and text
    // for a busy database.
    QCOMPARE(msg.text, QStringLiteral("O Banco de Dados está bloqueado por outro programa e a operação não foi "
                                      "efetuada. Feche o programa que o está utilizando e repita a operação.\n"
                                      "5 - database is locked"));
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    QCOMPARE(msg.icon(), int(vbCritical));
}

// clang-format off
void TestPrincipal::substituiRelatorio_data()
{
    // "comando" is the object name of a menu item or tool button. "resposta" is the answer queued
    // for the question, 0 where none is expected. An empty "pergunta" means that nothing may be
    // asked, and an empty "executado" that the command must not run.
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("comRelatorio");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QString>("executado");

    QTest::newRow("novo sem relatório") << "mnuZEVNovo" << false << 0 << QString() << "novo";
    QTest::newRow("abrir sem relatório") << "Toolbar1_3" << false << 0 << QString() << "abrir";
    QTest::newRow("novo, Sim") << "mnuZEVNovo" << true << int(vbYes) << "Deseja fechar este ZEV e abrir um novo?"
                               << "novo";
    // The tool button asks the same question as the menu item in the row above. Refused, it must
    // neither run the command nor close the report.
    QTest::newRow("botão novo, Não") << "Toolbar1_2" << true << int(vbNo) << "Deseja fechar este ZEV e abrir um novo?"
                                     << QString();
    QTest::newRow("abrir, Sim") << "mnuZEVAbrir" << true << int(vbYes) << "Deseja fechar este ZEV e abrir um outro?"
                                << "abrir";
    QTest::newRow("excluir, Sim") << "mnuZEVExcluir" << true << int(vbYes)
                                  << "Para excluir um ZEV é necessário fechar o atual. Fechá-lo?" << "excluir";
    QTest::newRow("botão imprimir, Sim") << "Toolbar1_6" << true << int(vbYes)
                                         << "Para imprimir um ZEV é necessário fechar o atual. Fechá-lo?"
                                         << "imprimir";
    QTest::newRow("importar, Não") << "mnuZEVImportar" << true << int(vbNo)
                                   << "Para iniciar a importação é necessário fechar o ZEV atual. Fechá-lo?"
                                   << QString();
}
// clang-format on

void TestPrincipal::substituiRelatorio()
{
    QFETCH(QString, comando);
    QFETCH(bool, comRelatorio);
    QFETCH(int, resposta);
    QFETCH(QString, pergunta);
    QFETCH(QString, executado);

    // One body serves the rows with and without a report. It compares the question, then the log
    // of executed commands, and last whether the report is still open, which has to agree with the
    // other two.
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, comRelatorio);
    programa.mensagens().responde({resposta});
    // Menu items and tool buttons are both QActions, so one lookup by name reaches either. The
    // names in the data rows must match exactly, since findChild returns null for an unknown one.
    j.janela->findChild<QAction*>(comando)->trigger();
    if (pergunta.isEmpty()) {
        QCOMPARE(programa.mensagens().quantidade(), 0);
    } else {
        QCOMPARE(programa.mensagens().quantidade(), 1);
        const MessageRequest& msg = programa.mensagens().ultima();
        QCOMPARE(msg.text, pergunta);
        QCOMPARE(msg.title, QStringLiteral("ZEV"));
        // The whole style is compared, icon and buttons added together, so an additional flag
        // would fail here even with the right icon and the right buttons.
        QCOMPARE(msg.style, int(vbQuestion + vbYesNo));
    }
    // The expected entry gets the mode as its ending: "abrir" in the row becomes "abrir:0". These
    // commands must find the pending-items mode at 0.
    QCOMPARE(j.executados, executado.isEmpty() ? QStringList{} : QStringList{executado + QStringLiteral(":0")});
    // The report is closed exactly when the command went on with a report open.
    QCOMPARE(g.gstrMineradorCPF_CNPJ.isEmpty(), !comRelatorio || !executado.isEmpty());
    QCOMPARE(j.janela->painel(2)->text().isEmpty(), g.gstrMineradorCPF_CNPJ.isEmpty());
}

// The user agrees to close the report but then cancels the save question of the edited screen. The
// command has to stop there, with the report and its tree as they were.
void TestPrincipal::substituiRelatorioComTelaQueRecusa()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    j.abreTelaEditada();
    // The answers are used up in order: Yes goes to the question about closing the report, Cancel
    // to the save question that the closing brings up.
    programa.mensagens().responde({vbYes, vbCancel});
    j.janela->menu(QStringLiteral("mnuZEVAbrir"))->trigger();
    QCOMPARE(programa.mensagens().quantidade(), 2);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Salvar alterações?"));
    QVERIFY(!j.janela->blnControlaAbrirForm);
    QCOMPARE(j.telas(), 1);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCNPJ);
    // 78, not 77, because JanelaComRelatorio built the tree with a declarant. A tree emptied or
    // built without one would show a different number.
    QCOMPARE(j.janela->treSubGrupos()->quantidade(), 78);
    QVERIFY(j.executados.isEmpty());
}

// clang-format off
void TestPrincipal::usaBancoSozinho_data()
{
    // "ausente" names a file of the program's folder that is taken away before the command; empty
    // means that nothing is missing. "mensagens" holds the texts of all the boxes in order, so an
    // empty list also checks that nothing was said.
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("comTela");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("ausente");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("executado");

    // Shared by the Yes and the No row, which differ only in the answer. The tool button has a
    // wording of its own and spells it out in its row.
    const QString gravar =
        QStringLiteral("Será necessário fechar o formulário corrente para proceder a gravação do ZEV. "
                       "Confirma esta operação?");
    QTest::newRow("gravar sem tela: sem pergunta")
        << "mnuUtilGravarDisquete" << false << 0 << QString() << QStringList{} << "gravar";
    QTest::newRow("gravar com tela, Sim") << "mnuUtilGravarDisquete" << true << int(vbYes) << QString()
                                          << QStringList{gravar} << "gravar";
    QTest::newRow("gravar com tela, Não") << "mnuUtilGravarDisquete" << true << int(vbNo) << QString()
                                          << QStringList{gravar} << QString();
    QTest::newRow("botão gravar, pergunta própria")
        << "Toolbar1_11" << true << int(vbYes) << QString()
        << QStringList{"O programa fechará o(s) formulário(s) ativo(s) para proceder a gravação do ZEV. Confirma esta "
                       "operação?"}
        << "gravar";
    // Nothing is asked here, since no screen is open, but the command doesn't run either: the
    // missing file is told and the work ends. The report has been closed by then all the same.
    QTest::newRow("gravar sem o modelo")
        << "mnuUtilGravarDisquete" << false << 0 << "ZEV2009.001"
        << QStringList{"Arquivo para transferência de dados não encontrado. Reinstale o "
                       "programa."}
        << QString();
    QTest::newRow("cópia com tela, Sim") << "mnuUtilGerarCopia" << true << int(vbYes) << QString()
                                         << QStringList{"Será necessário fechar o formulário corrente para proceder a "
                                                        "rotina de Cópia de Segurança. Confirma esta operação?"}
                                         << "copia";
    QTest::newRow("recuperar sem o banco") << "Toolbar1_15" << false << 0 << "ZEV2009.mdb"
                                           << QStringList{"Arquivo de Dados não encontrado. Reinstale o programa."}
                                           << QString();
}
// clang-format on

void TestPrincipal::usaBancoSozinho()
{
    QFETCH(QString, comando);
    QFETCH(bool, comTela);
    QFETCH(int, resposta);
    QFETCH(QString, ausente);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, executado);

    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    if (comTela)
        j.janela->AbreNo(QStringLiteral("C1.2.1.1"));
    // Renamed after the window has loaded, so just the command meets the missing file and not the
    // start-up.
    if (!ausente.isEmpty())
        QFile::rename(programa.arquivo(ausente), programa.arquivo(ausente + QStringLiteral(".fora")));
    programa.mensagens().responde({resposta});
    j.janela->findChild<QAction*>(comando)->trigger();

    // The texts are collected first and compared as one list, which checks their number, order and
    // wording together.
    QStringList mostradas;
    for (const MessageRequest& m : programa.mensagens().mostradas())
        mostradas << m.text;
    QCOMPARE(mostradas, mensagens);
    // These commands must find the mode at 1: "gravar" in the row becomes "gravar:1". The same log
    // shows ":0" for the commands tested in substituiRelatorio.
    QCOMPARE(j.executados, executado.isEmpty() ? QStringList{} : QStringList{executado + QStringLiteral(":1")});
    // The mode is 1 after every row, even where the user said No or a file was missing, so it is
    // set before the question and is not taken back. The cast gives both sides of the comparison
    // the global's type.
    QCOMPARE(g.gbytModoPendencias, std::uint8_t(1));
    // Unless the user said No, the report and its screen are closed before anything else.
    const bool recusou = resposta == vbNo;
    // An answer of 0 is not a refusal. In the rows with a missing file the report is therefore
    // expected to be closed although "executado" is empty, which is why this looks at the answer
    // and not at the log.
    QCOMPARE(g.gstrMineradorCPF_CNPJ.isEmpty(), !recusou);
    QCOMPARE(j.telas(), recusou ? 1 : 0);
}

void TestPrincipal::criticasEResumo()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    // Set to 1 first, so that the ":0" in the log proves that both commands reset the mode. Left
    // at its starting value, a command that never touched it might pass as well.
    g.gbytModoPendencias = 1;
    j.janela->botao(9)->trigger();
    j.janela->menu(QStringLiteral("mnuZEVResumo"))->trigger();
    QCOMPARE(j.executados, (QStringList{"criticas:0", "resumo:0"}));
    // Unlike opening or saving, these two work on the open report, so it has to survive them and
    // no question may come up.
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCNPJ);
    QCOMPARE(programa.mensagens().quantidade(), 0);
}

void TestPrincipal::ampulhetaSoNaJanela()
{
    // While a command runs the main window shows the hourglass; the dialog it opens keeps the normal
    // pointer, and the window's own pointer comes back afterwards.
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, false);
    for (const char* nome : {"mnuZEVAbrir", "Toolbar1_3"}) {
        // Both variables start with the opposite of what is expected. If the command never ran,
        // the checks after the trigger would fail instead of passing by chance.
        bool global = true;
        Qt::CursorShape naJanela = Qt::ArrowCursor;
        // Takes the place of the "abrir" recorder from the constructor. The lambda refers to
        // variables of this pass, so the command must not be triggered after the loop ends; the
        // next pass registers a new one first.
        j.janela->registraComando(MDIfrmPrincipal::Comando::Abrir, [&] {
            // An override cursor applies to the whole application and would cover the dialog too.
            // The hourglass therefore has to be found on the window itself, with no override in
            // force.
            global = QApplication::overrideCursor() != nullptr;
            naJanela = j.janela->cursor().shape();
        });
        j.janela->findChild<QAction*>(QString::fromLatin1(nome))->trigger();
        QVERIFY2(!global, nome);
        QCOMPARE(naJanela, Qt::WaitCursor);
        QCOMPARE(j.janela->cursor().shape(), Qt::ArrowCursor);
    }
}

void TestPrincipal::sairComTelaEditada_data()
{
    // The word picks the way out in the test body: "menu" and "bar" have their own branches, and
    // anything else closes the window directly.
    QTest::addColumn<QString>("forma");
    QTest::newRow("ZEV > Sair") << QStringLiteral("menu");
    QTest::newRow("tool bar's Sair") << QStringLiteral("bar");
    QTest::newRow("the window's close") << QStringLiteral("window");
}

// Every way out asks "Deseja sair do sistema?" first and only then closes the screen with its save question: No there
// leaves the screen as it is, Cancel in the screen's question keeps it and the program, No in it ends the program.
void TestPrincipal::sairComTelaEditada()
{
    QFETCH(QString, forma);
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    j.abreTelaEditada();
    // Kept to see whether the same screen is still there after each refused exit. A QPointer turns
    // null when the screen is destroyed, so no stale address is compared.
    const QPointer<QWidget> tela = j.janela->ActiveForm();
    const auto sai = [&j, &forma] {
        if (forma == u"menu")
            j.janela->menu(QStringLiteral("mnuZEVSair"))->trigger();
        else if (forma == u"bar")
            j.janela->botao(20)->trigger();
        else
            j.janela->close();
    };
    // Returns the texts shown so far and clears them, so each of the three attempts is judged by
    // its own messages. Called twice in one step, it would give an empty list the second time.
    const auto textos = [&programa] {
        QStringList t;
        for (const MessageRequest& m : programa.mensagens().mostradas())
            t << m.text;
        programa.mensagens().limpa();
        return t;
    };

    // Three attempts on the same window, in this order because the last one ends it. A No to the
    // first question must stop everything: the save question may not appear and the screen keeps
    // its mark of unsaved changes.
    programa.mensagens().responde({vbNo});
    sai();
    QCOMPARE(textos(), QStringList{QStringLiteral("Deseja sair do sistema?")});
    QCOMPARE(j.janela->ActiveForm(), tela.data());
    QVERIFY(qobject_cast<TelaCapitulo*>(tela.data())->blnAlteraCampo);

    // Yes to leaving, Cancel to saving. The exit is called off, and the report must still be open,
    // since closing it before the screen has agreed would leave an edited screen without its
    // report.
    programa.mensagens().responde({vbYes, vbCancel});
    sai();
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja sair do sistema?"), QStringLiteral("Salvar alterações?")}));
    QVERIFY(j.janela->isVisible());
    QCOMPARE(j.janela->ActiveForm(), tela.data());
    QVERIFY(qobject_cast<TelaCapitulo*>(tela.data())->blnAlteraCampo);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCNPJ);

    // Yes to leaving, No to saving: the changes are dropped and the window closes. isVisible() can
    // still be asked afterwards because the struct turned off deletion on close.
    programa.mensagens().responde({vbYes, vbNo});
    sai();
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja sair do sistema?"), QStringLiteral("Salvar alterações?")}));
    QVERIFY(!j.janela->isVisible());
    QCOMPARE(j.telas(), 0);
}

void TestPrincipal::enviaPelaInternet()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, false);
    const QString remetente = programa.arquivo(QStringLiteral("Zevnet.exe"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. That
    // the file exists is enough, since Lancador records the launch.
    QFile(remetente).open(QIODevice::WriteOnly);
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Remetente"), remetente);
    {
        // Lives just for this block, so that the failing launcher below takes over with nothing
        // left from the first. A recorded call is the program, a bar and its argument; with no
        // argument the entry ends in the bar.
        Lancador lancador;
        j.janela->botao(12)->trigger();
        QCOMPARE(lancador.chamadas, QStringList{remetente + QLatin1Char('|')});
        QCOMPARE(programa.mensagens().quantidade(), 0);
    }
    // Built with false, it makes the launch fail. The menu item is used this time and the tool
    // button above, so both ways to the command are covered.
    Lancador falha(false);
    j.janela->menu(QStringLiteral("mnuUtilTransmitirInternet"))->trigger();
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const MessageRequest& msg = programa.mensagens().ultima();
    QCOMPARE(msg.text, QStringLiteral("Verifique se há conexão com a Internet"));
    QCOMPARE(msg.style, 80);
    QCOMPARE(msg.title, j.janela->windowTitle());
}

void TestPrincipal::remetenteAusente()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, false);
    // The setting names a program whose file is never created, unlike in enviaPelaInternet. The
    // command then has to show its notice instead of launching anything.
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Remetente"),
                programa.arquivo(QStringLiteral("ZEVNET/Zevnet.exe")));
    Lancador lancador;
    j.janela->menu(QStringLiteral("mnuUtilTransmitirInternet"))->trigger();
    QVERIFY(lancador.chamadas.isEmpty());
    // The menu item gives nothing back, so the notice is looked up among the visible top-level
    // windows. It can be found after trigger() has returned because it is not modal and doesn't
    // hold the command up.
    auto* aviso = qobject_cast<frmInfoZevnet*>(janelaDeNivelSuperior(QStringLiteral("frmInfoZevnet")));
    QVERIFY(aviso);
    QVERIFY(!aviso->isModal());
    QCOMPARE(aviso->windowTitle(), QStringLiteral("Quelvarin - ZEV"));
    // Without the close button in the frame, OK is the offered way out, and that is the path
    // tested next.
    QVERIFY(!(aviso->windowFlags() & Qt::WindowCloseButtonHint));
    VERIFICA_LAYOUT(aviso);

    // OK opens the delivery page and closes the dialog; a page that cannot be opened is reported.
    aviso->cmdOk_Click();
    // An address opened is recorded with "url:" in front, which sets it apart from a program,
    // whose entry has a bar. The dialog is still asked for its visibility afterwards, so OK must
    // hide it and not delete it on the spot.
    QCOMPARE(lancador.chamadas, QStringList{QStringLiteral("url:") + EnderecoPaginaZevnet()});
    QVERIFY(!aviso->isVisible());
    QCOMPARE(programa.mensagens().quantidade(), 0);

    // From here on opening fails. A second dialog is needed because the first has been closed, and
    // it too must disappear although the page could not be opened.
    Lancador falha(false);
    frmInfoZevnet outro;
    outro.show();
    outro.cmdOk_Click();
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Verifique se há conexão com a Internet"));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Quelvarin - ZEV"));
    QVERIFY(!outro.isVisible());
}

void TestPrincipal::imprimeTelaAtivaSemImpressora()
{
    // The message appears just when there is no default printer. On a machine that has one, the
    // command would go on to print, so the test is skipped there and nothing is sent to a real
    // printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    j.janela->AbreNo(QStringLiteral("C1.9.1"));
    j.janela->botao(5)->trigger();
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().text,
             QStringLiteral("Não é possível imprimir a tela ativa. Não há impressora instalada."));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    // A print that fails must leave the active screen open.
    QCOMPARE(j.telas(), 1);
}

void TestPrincipal::sobre()
{
    teste::ProgramaTeste programa;
    // Written before the dialog is built, so that the address is in place when the label gets its
    // text.
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Enderecos"), QStringLiteral("SiteVELM"),
                QStringLiteral("http://agencia.example"));
    frmSobre caixa;
    caixa.show();
    QCOMPARE(caixa.windowTitle(), QStringLiteral("Sobre ZEV - Quelvarin"));
    VERIFICA_LAYOUT(&caixa);
    QCOMPARE(caixa.findChild<QLabel*>(QStringLiteral("lblEmail"))->text(), QStringLiteral("http://agencia.example"));
    Lancador lancador;
    // The click is simulated by calling its handler. It has to open the address of the label, and
    // the dialog stays open, unlike the delivery notice in remetenteAusente.
    caixa.lblEmail_Click();
    QCOMPARE(lancador.chamadas, QStringList{QStringLiteral("url:http://agencia.example")});
    QVERIFY(caixa.isVisible());
}

void TestPrincipal::dicaEPaginaPeloMenu()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, false);
    Lancador lancador;
    j.janela->menu(QStringLiteral("nmu_AcessoaPagina_Link"))->trigger();
    // The address opened has a slash at the end, while the menu item's caption, checked next,
    // shows it without one.
    QCOMPARE(lancador.chamadas, QStringList{QStringLiteral("url:") + EnderecoSiteVELM() + QLatin1Char('/')});
    QCOMPARE(j.janela->menu(QStringLiteral("nmu_AcessoaPagina_Link"))->text(), EnderecoSiteVELM());
}

void TestPrincipal::dialogosDaAjuda_data()
{
    // The help menu's item, the dialog it opens, and the tip's column (empty: no tip).
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("coluna");
    QTest::newRow("Informação Geral") << "mnuAjudaDicasGerais"
                                      << "frmInfoGerais"
                                      << "Dicas";
    QTest::newRow("Retificação") << "mnuAjudaDicasRetificador"
                                 << "frmInfoRetificacao"
                                 << "Retificacao";
    QTest::newRow("Substâncias") << "mnuAjudaDicasSubstancias"
                                 << "frmInfoSubstancias"
                                 << "Substancia";
    QTest::newRow("Geologia") << "mnuAjudaDicasGeologia"
                              << "frmInfoGeologia"
                              << "Geologia";
    QTest::newRow("Reserva Mineral") << "mnuAjudaDicasReserva"
                                     << "frmInfoReserva"
                                     << "ReservaMineral";
    QTest::newRow("Agrupamento das Minas") << "mnuAjudaDicasAgrupamentoLavra"
                                           << "frmInfoAgrupamentoLavra"
                                           << "AgrupamentoLavra";
    // The item's name contains accented letters. Qt Test turns the literal into a QString as
    // UTF-8, so the source must stay in that encoding for findChild or menu() to match it.
    QTest::newRow("Agrupamento dos Complexos") << "mnuAjudaDicasFonteCaptação"
                                               << "frmInfoAgrupamentoAgua"
                                               << "AgrupamentoAgua";
    // No tip column, so no row is put in the tip table and the dialog is expected to have no
    // ticked box.
    QTest::newRow("Sobre") << "mnuAjudaSobreZEV"
                           << "frmSobre" << QString();
}

void TestPrincipal::dialogosDaAjuda()
{
    // Each item opens its dialog modally, twice in a row as well, whether the report is open or not; a tip the
    // user switched off opens all the same, its box ticked, and closing it with the close box changes nothing.
    QFETCH(QString, item);
    QFETCH(QString, dialogo);
    QFETCH(QString, coluna);
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    // A 1 in the tip's column records that the user switched it off. The help menu must open the
    // dialog in spite of it.
    if (!coluna.isEmpty())
        teste::ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_tela_dicas (%1) VALUES (1)").arg(coluna));
    // The second round checks that the first left the dialog ready to be opened again.
    for (int vez = 0; vez < 2; ++vez) {
        QString aberto;
        bool marcada = false;
        // Arranged before the trigger, because a modal dialog keeps trigger() from returning until
        // it is closed. This callback is what reads the dialog's state and ends it.
        teste::AoMostrarModal(
            this,
            [&](QWidget* modal) {
                aberto = modal->objectName();
                // The box is looked for and may be missing, as in the dialog without a tip.
                // "marcada" then stays false, which is what that row expects.
                if (auto* caixa = modal->findChild<QCheckBox*>(QStringLiteral("ChKTela")))
                    marcada = caixa->isChecked();
                // Needed for the test to go on at all: while the dialog is open, the trigger below
                // is still waiting.
                modal->close();
            },
            true);
        j.janela->menu(item)->trigger();
        QCOMPARE(aberto, dialogo);
        QCOMPARE(marcada, !coluna.isEmpty());
    }
    // Still the one row inserted above. Closing the dialog through its window must neither add a
    // row nor remove it.
    if (!coluna.isEmpty())
        QCOMPARE(teste::escalar(Conexao(), QStringLiteral("SELECT count(*) FROM tb_tela_dicas")).toInt(), 1);
    QCOMPARE(programa.mensagens().quantidade(), 0);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCNPJ);
}

void TestPrincipal::ajudaECalculadora_data()
{
    // The command (a menu item or a tool button), the program the settings name for it (empty: a program
    // of the test's folder), whether the help file is there, and whether the launch fails.
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("programa");
    QTest::addColumn<bool>("comArquivo");
    QTest::addColumn<bool>("recusa");
    QTest::addColumn<QString>("mensagem"); // empty: started, nothing said
    for (const char* ajuda : {"mnuAjudaInstrucoes", "mnuAjudaItens", "mnuAjudaTabelas", "Toolbar1_18"})
        QTest::newRow(ajuda) << QString::fromLatin1(ajuda) << QString() << true << false << QString();
    // The real path is known once the test has its own folder, so the row holds a mark that the
    // test body replaces. %programa% and %configuracoes% work in the same way.
    QTest::newRow("help file missing") << "mnuAjudaInstrucoes" << QString() << false << false
                                       << "53 - Arquivo não encontrado: %ajuda%";
    QTest::newRow("help viewer missing") << "Toolbar1_18"
                                         << "/sem/visualizador" << true << false
                                         << "53 - Arquivo não encontrado: /sem/visualizador";
    QTest::newRow("calculator") << "mnuUtilCalculadora" << QString() << false << false << QString();
    QTest::newRow("calculator button") << "Toolbar1_7" << QString() << false << false << QString();
    QTest::newRow("calculator missing") << "Toolbar1_7"
                                        << "/sem/calculadora" << false << false
                                        << "53 - Arquivo não encontrado: /sem/calculadora";
    // Here the program exists and is called, but the launch fails. The error therefore differs
    // from the one for a missing file: number 75 instead of 53.
    QTest::newRow("calculator that will not start")
        << "mnuUtilCalculadora" << QString() << false << true << "75 - Erro de acesso a caminho/arquivo: %programa%";
    QTest::newRow("no calculator named or installed")
        << "mnuUtilCalculadora"
        << "-" << false << false
        << "Nenhuma calculadora foi encontrada neste computador.\nInstale uma calculadora ou indique o programa a usar "
           "na configuração Programas/Calculadora: na seção [Programas] do arquivo %configuracoes%, a linha "
           "Calculadora= seguida do nome ou do caminho do programa.";
}

void TestPrincipal::ajudaECalculadora()
{
    // Each opens its outside program without a question, whether a chapter screen is open or not, and
    // leaves the report as it was; a program that is not there, or will not start, is told.
    QFETCH(QString, comando);
    QFETCH(QString, programa);
    QFETCH(bool, comArquivo);
    QFETCH(bool, recusa);
    QFETCH(QString, mensagem);
    // The trailing underscore keeps the fixture apart from "programa", the row's column with the
    // program named in the settings.
    teste::ProgramaTeste programa_;
    JanelaComRelatorio j(programa_, true);
    j.abreTelaEditada();
    const QString ajuda = programa_.arquivo(QStringLiteral("ZEV2009.chm"));
    // The path is set even when the file is not created, for that is the case in which the message
    // must name it.
    setHelpFile(ajuda);
    if (comArquivo)
        QFile(ajuda).open(QIODevice::WriteOnly);
    // Decides between two sets of expectations: the calculator is launched with no argument, the
    // help viewer with the help file's path.
    const bool calculadora = comando.contains(QLatin1String("Calculadora")) || comando == QLatin1String("Toolbar1_7");
    const QString instalado = programa_.arquivo(calculadora ? QStringLiteral("calc") : QStringLiteral("abre"));
    QFile executavel(instalado);
    QVERIFY(executavel.open(QIODevice::WriteOnly));
    // A file without the execute permission would not count as a program that can be started. It
    // is then closed, so that it isn't held open for writing while in use.
    executavel.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    executavel.close();
    // "-": none named, and none of the desktops' on the PATH.
    const QString escolhido = programa.isEmpty() ? instalado : programa == QLatin1String("-") ? QString() : programa;
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"),
                calculadora ? QStringLiteral("Calculadora") : QStringLiteral("Documentos"), escolhido);

    // From here to the end of the test, names are searched in this folder alone. It does hold the
    // test's own "calc", and the row with "-" still expects no calculator to be found, so that
    // name must not become one the program looks for.
    const CaminhoDeProgramas semProgramas(programa_.pasta());
    Lancador lancador(!recusa);
    j.janela->findChild<QAction*>(comando)->trigger();
    // Marks that don't occur in the text are simply left alone, so one chain serves all the rows.
    mensagem.replace(QStringLiteral("%ajuda%"), ajuda)
        .replace(QStringLiteral("%programa%"), instalado)
        .replace(QStringLiteral("%configuracoes%"), ArquivoConfiguracoes(QStringLiteral("ZEV2009")));
    if (mensagem.isEmpty()) {
        QCOMPARE(programa_.mensagens().quantidade(), 0);
        // For the calculator the entry ends in the bar; for the help it goes on with the help
        // file, as in "<folder>/abre|<folder>/ZEV2009.chm".
        QCOMPARE(lancador.chamadas,
                 QStringList{calculadora ? instalado + QLatin1Char('|') : instalado + QLatin1Char('|') + ajuda});
    } else {
        QCOMPARE(programa_.mensagens().quantidade(), 1);
        QCOMPARE(programa_.mensagens().ultima().text, mensagem);
        QCOMPARE(programa_.mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(programa_.mensagens().ultima().title, QStringLiteral("ZEV"));
        // A launch that fails has been tried once. With a missing program, help file or calculator
        // the message must come before any attempt, so nothing is recorded.
        QCOMPARE(lancador.chamadas.size(), recusa ? 1 : 0);
    }
    QCOMPARE(j.telas(), 1);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCNPJ);
    QVERIFY(j.executados.isEmpty());
}

// A machine with the printers the test names, whose print dialog the test answers.
class ImpressorasDeTeste : public Impressoras {
public:
    QStringList nomes;
    QString escolhida; // the printer the user leaves chosen; empty: cancels
    // Counts how often the print dialog was asked for, answered or cancelled alike, which tells a
    // dialog never shown from one that was cancelled.
    int mostrado = 0;
    QStringList disponiveis() override { return nomes; }
    // The first name is the default. value(0) gives an empty text for an empty list, where at(0)
    // would go out of range, so "no printer" needs no case of its own.
    QString padrao() override { return nomes.value(0); }
    // Shows nothing on the screen: it leaves the chosen name in the QPrinter and returns true, or
    // returns false for a cancelled dialog without touching the printer.
    bool escolhe(QWidget*, QPrinter& impressora) override
    {
        ++mostrado;
        if (escolhida.isEmpty())
            return false;
        impressora.setPrinterName(escolhida);
        return true;
    }
};

// Runs through the states of one machine, from no printer at all to several, on the same window.
// Each step relies on the one before: the setting written for the missing set-up program is
// overwritten by the next, and the count of dialogs goes on from 0 to 2.
void TestPrincipal::configuraImpressora()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, false);
    // The raw pointer is kept to change the list and read the count, while ownership goes to the
    // program with the next line. It must not be used after the guard has put the former printers
    // back.
    auto* impressoras = new ImpressorasDeTeste;
    auto anteriores = DefineImpressoras(std::unique_ptr<Impressoras>(impressoras));
    // Put back on every way out, including a failed check in the middle. The guard is declared
    // after "anteriores" and so runs before that variable is destroyed.
    const auto repoe = qScopeGuard([&anteriores] { DefineImpressoras(std::move(anteriores)); });

    // Without a printer, and no printer set-up of the desktop's: the user is told that there is no printer.
    {
        // Limited to this block. With the real PATH, a printer set-up installed on the machine
        // could be found and opened instead of the message being shown.
        const CaminhoDeProgramas semProgramas(programa.pasta());
        j.janela->menu(QStringLiteral("mnuZEVConfImpressora"))->trigger();
        QCOMPARE(impressoras->mostrado, 0);
        QCOMPARE(programa.mensagens().quantidade(), 1);
        QCOMPARE(programa.mensagens().ultima().text,
                 QStringLiteral("Não há impressora instalada neste computador. Enquanto não houver uma, as impressões "
                                "do ZEV são gravadas em arquivos PDF."));
        QCOMPARE(programa.mensagens().ultima().icon(), int(vbInformation));
        QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV"));
    }
    // The printer set-up the settings name is not there: the user is still told that there is no printer, and why
    // no set-up opened.
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Impressoras"),
                QStringLiteral("/sem/impressoras"));
    {
        Lancador lancador;
        programa.mensagens().limpa();
        j.janela->menu(QStringLiteral("mnuZEVConfImpressora"))->trigger();
        QCOMPARE(lancador.chamadas, QStringList());
        // One box, not two: the reason why the set-up did not open is added to the same text on a
        // new line. The icon changes from information to exclamation.
        QCOMPARE(programa.mensagens().quantidade(), 1);
        QCOMPARE(programa.mensagens().ultima().text,
                 QStringLiteral("Não há impressora instalada neste computador. Enquanto não houver uma, as impressões "
                                "do ZEV são gravadas em arquivos PDF.\nNão foi possível abrir a configuração de "
                                "impressoras: 53 - Arquivo não encontrado: /sem/impressoras"));
        QCOMPARE(programa.mensagens().ultima().icon(), int(vbExclamation));
        QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV"));
    }
    // With the desktop's printer set-up (the one the settings name), it opens instead, and nothing is said.
    const QString configuracao = programa.arquivo(QStringLiteral("impressoras"));
    // An empty file with the execute permission is enough to be accepted as the set-up program, as
    // the recording launcher keeps it from being started.
    QFile executavel(configuracao);
    QVERIFY(executavel.open(QIODevice::WriteOnly));
    executavel.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    executavel.close();
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Impressoras"), configuracao);
    {
        Lancador lancador;
        programa.mensagens().limpa();
        j.janela->menu(QStringLiteral("mnuZEVConfImpressora"))->trigger();
        QCOMPARE(lancador.chamadas, QStringList{configuracao + QLatin1Char('|')});
        QCOMPARE(impressoras->mostrado, 0);
        QCOMPARE(programa.mensagens().quantidade(), 0);
    }

    // Cancelled: the default printer stays the program's.
    impressoras->nomes = {QStringLiteral("Sala"), QStringLiteral("Escritorio")};
    // There are printers now, so the print dialog is used even though the settings still name a
    // set-up program: the count rises from 0 to 1. "escolhida" is still empty, which makes the
    // dialog come back as cancelled.
    j.janela->menu(QStringLiteral("mnuZEVConfImpressora"))->trigger();
    QCOMPARE(impressoras->mostrado, 1);
    QCOMPARE(ImpressoraDoPrograma(), QStringLiteral("Sala"));
    QCOMPARE(programa.mensagens().quantidade(), 0);

    // Confirmed into a file (Qt names no printer the machine lacks): the program's printer stays.
    impressoras->escolhida = QStringLiteral("Escritorio");
    j.janela->menu(QStringLiteral("mnuZEVConfImpressora"))->trigger();
    QCOMPARE(impressoras->mostrado, 2);
    QCOMPARE(ImpressoraDoPrograma(), QStringLiteral("Sala"));
    QCOMPARE(programa.mensagens().quantidade(), 0);

    // A printer recorded is the one the program prints on while the machine has it.
    DefineImpressoraDoPrograma(QStringLiteral("Escritorio"));
    // The recorded name wins over the default "Sala" while it is in the list. When the list is cut
    // down to "Sala" below, the same call falls back to the default without a message.
    QCOMPARE(ImpressoraDoPrograma(), QStringLiteral("Escritorio"));
    impressoras->nomes = {QStringLiteral("Sala")};
    QCOMPARE(ImpressoraDoPrograma(), QStringLiteral("Sala"));
    QCOMPARE(programa.mensagens().quantidade(), 0);
}

// clang-format off
void TestPrincipal::comandosIndisponiveis_data()
{
    QTest::addColumn<QString>("comando"); // a menu item or a tool button
    // Both the menu item and the tool button are listed where a command has the two, because each
    // could be wired up differently.
    for (const char* nome : {"mnuZEVImprimir", "mnuZEVImportar", "mnuZEVCriticas", "mnuZEVResumo",
                             "mnuUtilGravarDisquete", "mnuUtilGerarCopia", "mnuUtilRecuperarCopia", "Toolbar1_6",
                             "Toolbar1_9", "Toolbar1_10", "Toolbar1_11", "Toolbar1_14", "Toolbar1_15"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}
// clang-format on

void TestPrincipal::comandosIndisponiveis()
{
    // Each says what the placeholder chapter screens say, and asks nothing and closes nothing first: the
    // report and its edited screen stay as they were.
    QFETCH(QString, comando);
    teste::ProgramaTeste programa;
    // The last argument leaves the commands unregistered. The edited screen that follows is the
    // sensitive case: a command that closed the report first would bring up the save question as a
    // second message.
    JanelaComRelatorio j(programa, true, false);
    j.abreTelaEditada();
    j.janela->findChild<QAction*>(comando)->trigger();
    // Exactly one message, so neither the question about closing the report nor the one about
    // saving may come before it.
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const auto& aviso = programa.mensagens().ultima();
    QCOMPARE(aviso.text, QStringLiteral("Esta tela ainda não está disponível nesta versão."));
    QCOMPARE(aviso.icon(), int(vbInformation));
    QCOMPARE(aviso.buttons(), int(vbOKOnly));
    QCOMPARE(aviso.title, QStringLiteral("ZEV"));
    QCOMPARE(j.telas(), 1);
    QCOMPARE(j.janela->painel(2)->text(), kCNPJ);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCNPJ);
    QVERIFY(j.executados.isEmpty());

    // The placeholder screens carry the same words.
    j.janela->AbreNo(QStringLiteral("C1.9.1"));
    // The comparison uses the text of the message itself, so the words on the placeholder and in
    // the box cannot drift apart unnoticed.
    QVERIFY(j.janela->ActiveForm()->findChild<QLabel*>(QStringLiteral("lblCapitulo"))->text().endsWith(aviso.text));
}

void TestPrincipal::iconeDasTelas()
{
    // The chapter windows carry the program's icon, a built screen and a placeholder alike.
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    const QImage icone(QStringLiteral(":/icones/zev2009-16.png"));
    // A missing resource would give an empty image, and the failure would otherwise look like a
    // wrong icon on the chapter windows.
    QVERIFY(!icone.isNull());
    for (const char* no : {"C1.2.1.1", "C1.9.1"}) {
        j.janela->AbreNo(QString::fromLatin1(no));
        const QMdiSubWindow* janela = j.janela->mdiArea()->activeSubWindow();
        QVERIFY(janela);
        QVERIFY2(!janela->windowIcon().isNull(), no);
        // QImage's comparison takes the pixel format into account. Both images are brought to the
        // same one, so that a difference in storage doesn't count as a difference in the picture.
        QCOMPARE(janela->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 icone.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // The program's icon has every size once the event loop has run (the large one comes after the first window).
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)}));
}

// The window never runs off the screen it opens on, and the chapter tree is wide enough for its captions (up to
// half the window; the splitter gives the rest).
void TestPrincipal::cabeNaTelaELegendasDaArvore()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    // The frame's geometry is known only once the window system has put the window up; before that
    // the check against the screen would say nothing.
    QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));
    const QRect area = j.janela->screen()->availableGeometry();
    QVERIFY2(area.contains(j.janela->frameGeometry()), "the main window runs off the screen");

    j.janela->resize(area.width(), area.height());
    // Called again after the resize, because the widths below are judged against the new window,
    // with "limite" taken from its present width.
    j.janela->HabilitaComandosRelatorio(true);
    const ArvoreCapitulos& arvore = *j.janela->treSubGrupos();
    const QFontMetrics medida(arvore.font());
    const int limite = j.janela->width() / 2;
    for (const NoEsperado& no : kNosArvore) {
        const QTreeWidgetItem* item = arvore.No(QString::fromLatin1(no.chave));
        // The reserved nodes are in the table but not in the tree, so a null item is expected for
        // them and is no failure.
        if (item == nullptr)
            continue;
        int nivel = 0;
        for (const QTreeWidgetItem* pai = item->parent(); pai != nullptr; pai = pai->parent())
            ++nivel;
        const int precisa =
            (nivel + 1) * arvore.indentation() + arvore.iconSize().width() + medida.horizontalAdvance(item->text(0));
        // A caption that needs half the window or more is not held against the tree, since the
        // width given to it stops there.
        if (precisa < limite)
            QVERIFY2(j.janela->picBarra()->width() >= precisa, no.legenda);
    }
    // The user may give the tree more room.
    const int antes = j.janela->picBarra()->width();
    const QList<int> tamanhos = j.janela->divisorArvore()->sizes();
    // What one side gains the other loses, so the total stays the same. QSplitter shares out any
    // difference between the sizes asked for and the room it has, and the tree would then not grow
    // by exactly 60.
    j.janela->divisorArvore()->setSizes({tamanhos.at(0) + 60, tamanhos.at(1) - 60});
    QCOMPARE(j.janela->picBarra()->width(), antes + 60);
}

// A chapter screen opens at the top left of what the work area shows, even after a taller screen was scrolled.
void TestPrincipal::telaAbreNoAltoDaArea()
{
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    j.janela->telas().registra(QStringLiteral("frmMinRecursosMinerais"), [] {
        auto* tela = new TelaComRegistro(QStringLiteral("frmMinRecursosMinerais"));
        // Height first, then width, in twips. At 1440 to the inch, 30000 is more than 20 inches,
        // enough for the work area to need a vertical scroll bar, without which the test would
        // prove nothing.
        tela->DefineTamanhoTwips(30000, 9580);
        return tela;
    });
    j.janela->AbreNo(QStringLiteral("C1.2.1.3"));
    QScrollBar* vertical = j.janela->mdiArea()->verticalScrollBar();
    // The scroll range is worked out while events are handled, so the test waits for it. A range
    // still at 0 would make the scrolling below do nothing.
    QTRY_VERIFY(vertical->maximum() > 0);
    // Scrolled to the very bottom, the worst starting point for the next screen: placed without
    // regard to the scroll, it would open out of sight.
    vertical->setValue(vertical->maximum());
    j.janela->AbreNo(QStringLiteral("C1.2.1.1"));
    const QMdiSubWindow* janela = j.janela->mdiArea()->activeSubWindow();
    QVERIFY(janela);
    // Makes sure that the window measured is the newly opened one and not the tall screen from
    // before.
    QCOMPARE(janela->widget()->objectName(), QStringLiteral("frmMinDadBas"));
    QCOMPARE(vertical->value(), 0);
    QCOMPARE(janela->pos(), QPoint(0, 0));
}

// The user widens the chapter tree until the work area is narrower than a screen: the screen opened then, or open
// then, starts at the area's left edge (the rest reached by scrolling right), and narrowing the tree shows it whole.
void TestPrincipal::telaInteiraComArvoreAlargada()
{
    // Takes one screen through a narrow, a wide, again a narrow and again a wide work area. The
    // window is first given a fixed size, so the same splitter positions mean the same thing on
    // different machines.
    teste::ProgramaTeste programa;
    JanelaComRelatorio j(programa, true);
    QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));
    j.janela->resize(1280, 800);
    QSplitter* divisor = j.janela->divisorArvore();
    QMdiArea* area = j.janela->mdiArea();
    QScrollBar* horizontal = area->horizontalScrollBar();
    // Gives the work area the width asked for and leaves the rest to the tree: with a total of
    // 1200 and a width of 500, the sizes become 700 and 500. The events are handled before it
    // returns, so positions and scroll ranges are up to date for the checks.
    const auto areaCom = [&](int largura) {
        const QList<int> tamanhos = divisor->sizes();
        const int total = tamanhos.at(0) + tamanhos.at(1);
        divisor->setSizes({total - largura, largura});
        QCoreApplication::processEvents();
    };
    const int tela = px(9580);
    // The widest work area used below is the screen plus 100 pixels, and the tree must still have
    // room beside it. Without that room the splitter would refuse the sizes and the later checks
    // would fail for the wrong reason.
    QVERIFY(divisor->sizes().at(0) + divisor->sizes().at(1) >= tela + 100 + px(2350));

    areaCom(tela - 200);
    j.janela->AbreNo(QStringLiteral("C1.2.1.1"));
    QMdiSubWindow* janela = area->activeSubWindow();
    QVERIFY(janela);
    QCoreApplication::processEvents();
    QCOMPARE(janela->pos(), QPoint(0, 0));
    // A minimum below 0 would mean that part of the screen lies to the left of the area. With
    // minimum and value at 0 and a maximum above it, the hidden part is on the right.
    QCOMPARE(horizontal->minimum(), 0);
    QCOMPARE(horizontal->value(), 0);
    QVERIFY(horizontal->maximum() > 0);

    areaCom(tela + 100);
    // A maximum of 0 means that there is nothing left to scroll: the whole screen fits.
    QCOMPARE(horizontal->maximum(), 0);
    QCOMPARE(janela->pos(), QPoint(0, 0));

    // Widened with the screen open and scrolled to its right edge, then narrowed again.
    areaCom(tela - 200);
    QCOMPARE(janela->pos(), QPoint(0, 0));
    horizontal->setValue(horizontal->maximum());
    // Scrolling moves the window itself, so its x goes below 0. This confirms that the screen
    // really is displaced before the tree is narrowed, and that the return to 0 below is not just
    // the old position.
    QVERIFY(janela->x() < 0);
    areaCom(tela + 100);
    QCOMPARE(horizontal->maximum(), 0);
    QCOMPARE(janela->pos(), QPoint(0, 0));
}

// Every menu of the menu bar and its submenus, opened and closed, keeps no window of its own (nor the picture of it the
// window system shares); opened again, it shows its items and follows the pointer.
void TestPrincipal::menuFechadoNaoGuardaJanela()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    QVERIFY(janela);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QList<QMenu*> menus;
    // Collects the menus of the bar and the submenus directly below them, so each can be opened on
    // its own without clicking through its parent.
    for (const QAction* titulo : janela->menuBar()->actions())
        if (QMenu* menu = titulo->menu()) {
            menus << menu;
            for (const QAction* item : menu->actions())
                if (item->menu())
                    menus << item->menu();
        }
    const QPoint onde = janela->mapToGlobal(QPoint(40, 40));
    for (QMenu* menu : std::as_const(menus)) {
        const QString nome = menu->objectName();
        // popup() returns at once, where exec() would wait for the menu to be closed. The native
        // window is created when the menu is shown.
        menu->popup(onde);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(nome));
        QVERIFY2(menu->windowHandle() != nullptr, qPrintable(nome));
        menu->hide();
        // Waited for, because the window is given back through the event loop some time after
        // hide() and not inside it.
        QTRY_VERIFY2(menu->windowHandle() == nullptr, qPrintable(nome));

        menu->popup(onde);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(nome));
        QAction* item = nullptr;
        // The first entry that is neither a separator nor disabled, since the test needs an item
        // that answers to the pointer. A menu without one fails at the next check.
        for (QAction* a : menu->actions())
            if (item == nullptr && !a->isSeparator() && a->isEnabled())
                item = a;
        QVERIFY2(item != nullptr, qPrintable(nome));
        // Set up before the pointer moves, or the signal could be missed. The last signal is the
        // one compared, in case the pointer crossed other items on the way.
        QSignalSpy apontados(menu, &QMenu::hovered);
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        QTRY_VERIFY2(!apontados.isEmpty() && apontados.last().at(0).value<QAction*>() == item, qPrintable(nome));
        menu->hide();
    }
}

// An item chosen by a click opens a dialog while the click is still being delivered to the menu's window: the window
// stays until that is over (taken away then, the click would go on in a window that is gone), and is given back at
// the menu's next closing.
void TestPrincipal::menuGuardaJanelaAteOItemEscolhidoTerminar()
{
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega());
    QVERIFY(janela);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QMenu* menu = janela->menuBar()->actions().first()->menu();
    QVERIFY(menu != nullptr);
    // Added to a real menu of the window, so the click takes the same path as for the program's
    // own items. The menu owns the item, which goes away with it.
    QAction* item = menu->addAction(QStringLiteral("Item do teste"));
    // Turns null by itself when the menu's window is destroyed, so it can be asked after the
    // dialog whether that window outlived it.
    QPointer<QWindow> janelaMenu;
    // Three states: -1 while the item has not been triggered, 0 if the menu's window was gone
    // after the dialog, 1 if it was still there. A plain bool could not tell "not run" from
    // "gone".
    int viva = -1;
    // The handler runs inside the delivery of the mouse click and refers to local variables, so
    // the item may be triggered only while this function is running.
    connect(item, &QAction::triggered, this, [&] {
        QDialog dialogo(janela.get());
        // Both timers run in the dialog's own event loop. The first lets the events already
        // waiting be handled, among them what the closing menu left behind; the second then ends
        // the dialog. Accepting it directly could finish before the menu had tried to give up its
        // window.
        QTimer::singleShot(0, &dialogo, [&dialogo] {
            // The menu's own closing has had its turn in the dialog's loop.
            QTimer::singleShot(0, &dialogo, &QDialog::accept);
        });
        dialogo.exec();
        viva = !janelaMenu.isNull();
    });
    menu->popup(janela->mapToGlobal(QPoint(40, 40)));
    QTRY_VERIFY(menu->isVisible());
    // Taken after the menu is visible, as there is no native window before that.
    janelaMenu = menu->windowHandle();
    QVERIFY(janelaMenu != nullptr);
    const QPoint centro = menu->actionGeometry(item).center();
    // The item has to be the active one before the click. Pointer and click are sent to the native
    // window and not to the widget, so that the window is in use while the click is delivered.
    QTest::mouseMove(janelaMenu, centro);
    QTRY_COMPARE(menu->activeAction(), item);
    QTest::mouseClick(janelaMenu, Qt::LeftButton, {}, centro);
    // The click may be handled later, so the test waits until the handler has left a result and
    // then looks at which one it was.
    QTRY_VERIFY(viva >= 0);
    QCOMPARE(viva, 1);

    // Opened and closed once more without a choice: no click is under way, so the window kept the
    // last time must now be given back.
    menu->popup(janela->mapToGlobal(QPoint(40, 40)));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    QTRY_VERIFY(menu->windowHandle() == nullptr);
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class.
// The include after it brings in the code moc generates for a Q_OBJECT class declared in a source
// file.
QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
