#include "shell/MDIfrmPrincipal.h"

#include "controls/DialogoDica.h"
#include "controls/JanelaDoRelatorio.h"
#include "controls/MarcasFalha.h"
#include "controls/MostraJanela.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "platform/Impressoras.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"
#include "platform/Twips.h"
#include "shell/AtualizaArvore.h"
#include "shell/BarrasPrincipal.h"
#include "shell/frmInfoZevnet.h"
#include "shell/frmSobre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <malloc.h>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("ZEV");

// A command whose screen or program is not built yet says so, as the placeholder chapter screens do.
void avisaIndisponivel()
{
    MsgBox(AvisoIndisponivel(), vbInformation, kTitulo);
}

// The hourglass while a command runs. On a window it shows over that window (and its chapter screens)
// only, so the dialogs and questions the command opens keep the normal pointer; without a window it
// shows everywhere.
class Ampulheta {
public:
    explicit Ampulheta(QWidget* janela = nullptr) : m_janela(janela), m_global(janela == nullptr)
    {
        if (janela == nullptr) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            m_tinhaCursor = janela->testAttribute(Qt::WA_SetCursor);
            m_cursorAnterior = janela->cursor();
            janela->setCursor(Qt::WaitCursor);
        }
    }
    ~Ampulheta()
    {
        if (m_global)
            QApplication::restoreOverrideCursor();
        else if (m_janela && m_tinhaCursor)
            m_janela->setCursor(m_cursorAnterior);
        else if (m_janela)
            m_janela->unsetCursor();
    }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;

private:
    QPointer<QWidget> m_janela;
    bool m_global;
    bool m_tinhaCursor = false;
    QCursor m_cursorAnterior;
};

} // namespace

MDIfrmPrincipal* MDIfrmPrincipal::Carrega(const QString& pastaPrograma)
{
    auto janela = std::unique_ptr<MDIfrmPrincipal>(new MDIfrmPrincipal);
    janela->m_pastaPrograma = pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    if (!janela->Form_Load())
        return nullptr;
    return janela.release();
}

MDIfrmPrincipal::MDIfrmPrincipal()
{
    setObjectName(QStringLiteral("MDIfrmPrincipal"));
    setWindowTitle(QStringLiteral("ZEV 2009 - VELM"));

    // The chapter tree beside the work area; the user may widen it to read long captions.
    m_divisor = new QSplitter(Qt::Horizontal, this);
    m_divisor->setObjectName(QStringLiteral("divisorArvore"));
    m_divisor->setChildrenCollapsible(false);
    m_barra = new QWidget(m_divisor);
    m_barra->setObjectName(QStringLiteral("picBarra"));
    m_barra->setMinimumWidth(px(2350));
    (new QVBoxLayout(m_barra))->setContentsMargins(0, 0, 0, 0);
    m_barra->hide();
    m_mdi = new QMdiArea(m_divisor);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    // A screen taller or wider than the work area must still reach its last rows and tool bar.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_divisor->addWidget(m_barra);
    m_divisor->addWidget(m_mdi);
    m_divisor->setStretchFactor(0, 0);
    m_divisor->setStretchFactor(1, 1);
    setCentralWidget(m_divisor);

    MontaMenus(*menuBar());
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_botoes = MontaBotoes(*m_toolbar, [this](int indice) { Toolbar1_ButtonClick(indice); });
    m_paineis = MontaPaineis(*statusBar());
    ligaComandos();
    resize(1024, 740);
    // The screens and dialogs have no help of their own: the program's one help file answers F1 everywhere.
    qApp->installEventFilter(this);
    // A modal dialog keeps the keyboard. The window system may hand the activation to a window the dialog blocks
    // after the dialog showed (on a slow machine, an activation asked for before it opened, arriving late): no key
    // would reach either window, and the focus the dialog's controls take meanwhile is only the dialog's own, which
    // its controls do not hear of (an option takes the Tab key of its set only when it hears of it). The dialog
    // takes the activation back.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* ativada) {
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* janelaModal = modal != nullptr && modal->isVisible() ? modal->windowHandle() : nullptr;
        if (ativada == nullptr || janelaModal == nullptr || ativada == janelaModal ||
            janelaModal->isAncestorOf(ativada, QWindow::IncludeTransients))
            return;
        // A dialog modal to its own window blocks only the windows it stands over.
        if (modal->windowModality() == Qt::WindowModal &&
            !ativada->isAncestorOf(janelaModal, QWindow::IncludeTransients))
            return;
        modal->activateWindow();
    });
}

void MDIfrmPrincipal::ligaComandos()
{
    const QList<std::pair<const char*, void (MDIfrmPrincipal::*)()>> comandos = {
        {"mnuZEVNovo", &MDIfrmPrincipal::mnuZEVNovo_Click},
        {"mnuZEVAbrir", &MDIfrmPrincipal::mnuZEVAbrir_Click},
        {"mnuZEVFechar", nullptr},
        {"mnuZEVExcluir", &MDIfrmPrincipal::mnuZEVExcluir_Click},
        {"mnuZEVImprimir", &MDIfrmPrincipal::mnuZEVImprimir_Click},
        {"mnuZEVImportar", &MDIfrmPrincipal::mnuZEVImportar_Click},
        {"mnuZEVCriticas", &MDIfrmPrincipal::mnuZEVCriticas_Click},
        {"mnuZEVResumo", &MDIfrmPrincipal::mnuZEVResumo_Click},
        {"mnuUtilGravarDisquete", &MDIfrmPrincipal::mnuUtilGravarDisquete_Click},
        {"mnuUtilTransmitirInternet", &MDIfrmPrincipal::mnuUtilTransmitirInternet_Click},
        {"mnuUtilGerarCopia", &MDIfrmPrincipal::mnuUtilGerarCopia_Click},
        {"mnuUtilRecuperarCopia", &MDIfrmPrincipal::mnuUtilRecuperarCopia_Click},
        {"mnuAjudaSobreZEV", &MDIfrmPrincipal::mnuAjudaSobreZEV_Click},
        {"mnuAjudaInstrucoes", &MDIfrmPrincipal::mnuAjudaInstrucoes_Click},
        // The two contents items open the help file at its start page too.
        {"mnuAjudaItens", &MDIfrmPrincipal::mnuAjudaInstrucoes_Click},
        {"mnuAjudaTabelas", &MDIfrmPrincipal::mnuAjudaInstrucoes_Click},
        {"mnuUtilCalculadora", &MDIfrmPrincipal::mnuUtilCalculadora_Click},
        {"mnuZEVConfImpressora", &MDIfrmPrincipal::mnuZEVConfImpressora_Click},
    };
    for (const auto& [nome, metodo] : comandos)
        if (metodo)
            connect(menu(QString::fromLatin1(nome)), &QAction::triggered, this, metodo);
    const QList<std::pair<const char*, Dica>> dicas = {
        {"mnuAjudaDicasGerais", Dica::Geral},
        {"mnuAjudaDicasRetificador", Dica::Retificacao},
        {"mnuAjudaDicasSubstancias", Dica::Substancia},
        {"mnuAjudaDicasGeologia", Dica::Geologia},
        {"mnuAjudaDicasReserva", Dica::Reserva},
        {"mnuAjudaDicasAgrupamentoLavra", Dica::AgrupamentoLavra},
        {"mnuAjudaDicasFonteCaptação", Dica::AgrupamentoAgua},
    };
    // The tips open from the menu whether the user switched them off or not.
    for (const auto& [nome, dica] : dicas)
        connect(menu(QString::fromUtf8(nome)), &QAction::triggered, this, [this, dica = dica] {
            DialogoDica dialogo(dica, this);
            dialogo.exec();
        });
    connect(menu(QStringLiteral("nmu_AcessoaPagina_Link")), &QAction::triggered, this,
            [] { AbreEndereco(EnderecoSiteVELM() + QLatin1Char('/')); });
    connect(menu(QStringLiteral("mnuZEVFechar")), &QAction::triggered, this, [this] { FechaRelatorio(); });
    connect(menu(QStringLiteral("mnuZEVSair")), &QAction::triggered, this, &MDIfrmPrincipal::mnuZEVSair_Click);
}

QString MDIfrmPrincipal::Titulo(const QString& anoDeclaracao, const QString& versao)
{
    return QStringLiteral("ZEV ") + anoDeclaracao + QStringLiteral(" - VELM") + QString(130, QLatin1Char(' ')) + versao;
}

QString MDIfrmPrincipal::TextoVersao(int maior, int menor, int revisao)
{
    return QStringLiteral("Versão %1.%2%3").arg(maior).arg(menor).arg(revisao);
}

bool MDIfrmPrincipal::Form_Load()
{
    // The colours first: nothing before them can fail.
    g.glngCorFundo = palette().color(QPalette::ToolTipBase);
    g.glngCorBotao = palette().color(QPalette::Button);
    g.glngCorErro = QColor(0xFF, 0xFF, 0x80);

    HabilitaComandosRelatorio(false);
    g.gblnResumoEnvio = false;

    // A database another program holds is no database of another version.
    QSqlError erroTabela;
    if (!TabelaExiste(Conexao(), QStringLiteral("tb_Configuracao"), &erroTabela)) {
        if (erroTabela.isValid())
            MostraErroBanco(erroTabela, kTitulo);
        else
            MsgBox(MensagemBancoIncompativel(), vbCritical + vbMsgBoxHelpButton, kTitulo, kAjudaCarregaPrincipal);
        return false;
    }
    // Without the installation's years the program cannot go on: the failure is shown and the program ends.
    Execucao ex;
    const auto anos = ex.seleciona(QStringLiteral("SELECT AnoDeclaracao, \"Ano-Base\" FROM tb_Configuracao LIMIT 1"));
    if (!anos) {
        MostraErroBanco(ex.erro(), kTitulo);
        return false;
    }
    if (anos->isEmpty()) {
        MsgBox(MensagemBancoIncompativel(), vbCritical + vbMsgBoxHelpButton, kTitulo, kAjudaCarregaPrincipal);
        return false;
    }
    g.gstrAnoDeclaracao = anos->first().value(0).toString();
    g.gstrAnoBaseConfiguracao = anos->first().value(1).toString();
    g.gstrVersao = TextoVersao(ZEV_VERSAO_MAIOR, ZEV_VERSAO_MENOR, ZEV_VERSAO_REVISAO);
    setWindowTitle(Titulo(g.gstrAnoDeclaracao, g.gstrVersao));
    menu(QStringLiteral("mnuZEVImportar"))
        ->setText(QStringLiteral("Importação de dados do ZEV %1 ano-base %2")
                      .arg(g.gstrAnoBaseConfiguracao)
                      .arg(g.gstrAnoBaseConfiguracao.toInt() - 1));
    menu(QStringLiteral("nmu_AcessoaPagina_Link"))->setText(EnderecoSiteVELM());
    m_declaranteCarga = g.gstrMineradorCPF_CNPJ;
    g.gintIdMinerioInicial = 583;
    return true;
}

void MDIfrmPrincipal::MontaMenu()
{
    MontaArvoreCompleta(*treSubGrupos(), g.gstrMineradorCPF_CNPJ);
}

ArvoreCapitulos* MDIfrmPrincipal::treSubGrupos()
{
    if (m_tree == nullptr)
        criaArvore();
    return m_tree;
}

void MDIfrmPrincipal::criaArvore()
{
    m_tree = new ArvoreCapitulos(m_barra);
    m_tree->setObjectName(QStringLiteral("treSubGrupos"));
    m_tree->setIconSize(QSize(16, 16));
    m_barra->layout()->addWidget(m_tree);
    connect(m_tree, &ArvoreCapitulos::NoClicado, this, &MDIfrmPrincipal::treSubGrupos_NodeClick);
    connect(m_tree, &ArvoreCapitulos::NoRecolhido, this, &MDIfrmPrincipal::treSubGrupos_Collapse);
    // The chapters as the window had them when it loaded, whenever the tree is made.
    MontaArvoreCompleta(*m_tree, m_declaranteCarga);
}

void MDIfrmPrincipal::HabilitaComandosRelatorio(bool habilitar)
{
    for (const char* nome : {"mnuZEVFechar", "mnuZEVCriticas", "mnuZEVResumo"})
        menu(QString::fromLatin1(nome))->setEnabled(habilitar);
    for (int indice : BotoesDoRelatorio()) {
        // Their pictures are made when they first show: the window opens without a report.
        if (habilitar && botao(indice)->icon().isNull())
            botao(indice)->setIcon(IconeBotao(indice));
        botao(indice)->setEnabled(habilitar);
        botao(indice)->setVisible(habilitar);
    }
    m_barra->setVisible(habilitar);
    if (habilitar)
        ajustaLarguraArvore();
}

void MDIfrmPrincipal::ajustaLarguraArvore()
{
    // Wide enough for the longest caption of the chapters, but never more than half the window: the
    // splitter lets the user take more.
    const int margens = 2 * treSubGrupos()->frameWidth() + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    const int alvo = std::clamp(treSubGrupos()->LarguraLegendas() + margens, px(2350), std::max(px(2350), width() / 2));
    const QList<int> tamanhos = m_divisor->sizes();
    if (tamanhos.value(0) >= alvo)
        return;
    const int total = tamanhos.value(0) + tamanhos.value(1);
    m_divisor->setSizes({alvo, std::max(0, total - alvo)});
}

void MDIfrmPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    if (m_ajustadaATela)
        return;
    m_ajustadaATela = true;
    // The chapter tree, hidden until a report opens, is made once the window is on screen: a list view's first reset
    // asks whether assistive technologies listen, which connects to the desktop's bus and waits for its answer.
    QTimer::singleShot(0, this, [this] { treSubGrupos(); });
    // The window fits the screen it opens on, borders, menus and status bar included.
    const QScreen* tela = screen();
    if (tela == nullptr)
        return;
    const QRect area = tela->availableGeometry();
    const QSize bordas = frameGeometry().size() - geometry().size();
    const QSize cabe(std::min(width(), area.width() - bordas.width()),
                     std::min(height(), area.height() - bordas.height()));
    if (cabe != size())
        resize(cabe);
    QRect moldura = frameGeometry();
    moldura.moveLeft(
        std::clamp(moldura.left(), area.left(), std::max(area.left(), area.right() - moldura.width() + 1)));
    moldura.moveTop(std::clamp(moldura.top(), area.top(), std::max(area.top(), area.bottom() - moldura.height() + 1)));
    move(moldura.topLeft());
}

bool MDIfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool pressionada = evento->type() == QEvent::KeyPress;
    if ((!pressionada && evento->type() != QEvent::KeyRelease) || !objeto->isWidgetType())
        return QMainWindow::eventFilter(objeto, evento);
    // Shift+F1 stays Qt's "what's this".
    const auto* tecla = static_cast<const QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier)
        return QMainWindow::eventFilter(objeto, evento);
    // The key is the help's alone: no control sees it go down or up, so none takes it for typing. A held key, or
    // F1 on the message that the help file is missing, asks nothing more.
    if (pressionada && !tecla->isAutoRepeat() && !m_pedindoAjuda) {
        m_pedindoAjuda = true;
        mnuAjudaInstrucoes_Click();
        m_pedindoAjuda = false;
    }
    return true;
}

bool MDIfrmPrincipal::relatorioAberto() const
{
    return !painel(2)->text().isEmpty();
}

bool MDIfrmPrincipal::fechaTelaAtiva()
{
    for (QMdiSubWindow* janela : m_mdi->subWindowList())
        if (!janela->close())
            return false;
    return true;
}

bool MDIfrmPrincipal::FechaRelatorio()
{
    blnControlaAbrirForm = true;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->objectName() == QLatin1String("frmAbrir") && janela->isVisible())
            janela->close();
    if (!fechaTelaAtiva()) {
        blnControlaAbrirForm = false;
        return false;
    }
    // The windows that serve the report's screens (the catalogue dialogs) go with it, and what was typed in them.
    FechaJanelasDoRelatorio();
    m_barra->hide();
    treSubGrupos()->Limpa();
    // Every panel goes blank: besides the declarant's, the one the royalty screens write the chosen mine into.
    for (QLabel* painel : std::as_const(m_paineis))
        painel->clear();
    setWindowTitle(Titulo(g.gstrAnoDeclaracao, g.gstrVersao));
    HabilitaComandosRelatorio(false);
    g.gstrMineradorCPF_CNPJ.clear();
    g.gstrAnoBaseZEV.clear();
    // No screen of the closed report is to be reopened later.
    NoAtivo.clear();
    return true;
}

void MDIfrmPrincipal::AbreFormularioNo()
{
    Ampulheta ampulheta(this);
    strUltimoClique = NoAtivo;
    AbreTelaDoNo(*m_mdi, m_telas, NoAtivo, g.gstrMineradorCPF_CNPJ);
    if (QMdiSubWindow* janela = m_mdi->activeSubWindow())
        connect(janela, &QObject::destroyed, this, &MDIfrmPrincipal::devolveMemoria,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void MDIfrmPrincipal::devolveMemoria()
{
    // A closed screen's grids and lists leave their memory scattered over the allocator's heaps, which keeps it: given
    // back to the system, the program's size stays that of the screen on view however many screens were visited.
    malloc_trim(0);
}

void MDIfrmPrincipal::treSubGrupos_NodeClick()
{
    strCliqueAnterior = strUltimoClique;
    const QString clicada = treSubGrupos()->ChaveSelecionada();
    if (!m_mdi->subWindowList().isEmpty() && !fechaTelaAtiva()) {
        // The open screen refused to close: the user stays on it and on its node.
        treSubGrupos()->SelecionaChave(strUltimoClique);
        return;
    }
    // The closed screen's save may have taken the clicked node out of the tree (and put it back): the
    // clicked node opens, not the one the selection moved to; a node gone for good opens nothing.
    if (!clicada.isNull() && treSubGrupos()->SelecionaChave(clicada) != ArvoreCapitulos::Ok)
        return;
    const QString chave = treSubGrupos()->ChaveSelecionada();
    if (!chave.isNull()) {
        strNoSuperior = chave.left(6);
        strNoPai = chave.left(chave.size() - 2);
        NoAtivo = chave;
    }
    AbreFormularioNo();
    Ampulheta ampulheta;
    if (const QString primeiro = PrimeiroNoDoRamo(NoAtivo); !primeiro.isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        treSubGrupos()->SelecionaChave(primeiro);
    }
}

void MDIfrmPrincipal::treSubGrupos_Collapse()
{
    const QString chave = treSubGrupos()->ChaveSelecionada();
    if (!chave.isNull() && chave != strNoSuperior && chave != strNoPai)
        return;
    strNoSuperior.clear();
    strNoPai.clear();
    fechaTelaAtiva();
}

void MDIfrmPrincipal::AtualizaArvore()
{
    QSqlError erro;
    const std::optional<SituacaoRelatorio> situacao =
        AtualizaArvoreCapitulos(*treSubGrupos(), g.chaveRelatorio(), erro);
    if (!situacao) {
        MostraErroArvore(erro);
        return;
    }
    g.gblnTituloArrendadoCedido = situacao->arrendadoCedido;
}

void MDIfrmPrincipal::LimpaArvore()
{
    treSubGrupos()->Limpa();
}

bool MDIfrmPrincipal::AdicionaNo(const QString& pai, const QString& chave, const QString& legenda)
{
    return treSubGrupos()->Adiciona(pai, chave, legenda) == ArvoreCapitulos::Ok;
}

bool MDIfrmPrincipal::RemoveNo(const QString& chave)
{
    return treSubGrupos()->Remove(chave) == ArvoreCapitulos::Ok;
}

bool MDIfrmPrincipal::SelecionaNo(const QString& chave)
{
    return treSubGrupos()->SelecionaChave(chave) == ArvoreCapitulos::Ok;
}

void MDIfrmPrincipal::AbreNo(const QString& chave)
{
    NoAtivo = chave;
    AbreFormularioNo();
}

QString MDIfrmPrincipal::TextoPainel(int indice) const
{
    const QLabel* p = painel(indice);
    return p ? p->text() : QString();
}

// Without its handler a command only says that it is not available, before its questions: no report is
// closed for a screen that will not open.
bool MDIfrmPrincipal::disponivel(Comando comando) const
{
    const auto acao = m_comandos.constFind(comando);
    if (acao != m_comandos.cend() && *acao)
        return true;
    avisaIndisponivel();
    return false;
}

void MDIfrmPrincipal::executa(Comando comando)
{
    if (!disponivel(comando))
        return;
    m_comandos.value(comando)();
}

void MDIfrmPrincipal::substituiRelatorio(Comando comando, const QString& pergunta)
{
    if (!disponivel(comando))
        return;
    if (relatorioAberto()) {
        if (MsgBox(pergunta, vbQuestion + vbYesNo, kTitulo) != vbYes)
            return;
        if (!FechaRelatorio())
            return;
    }
    executa(comando);
}

void MDIfrmPrincipal::usaBancoSozinho(Comando comando, const QString& pergunta)
{
    if (!disponivel(comando))
        return;
    g.gbytModoPendencias = 1;
    if (!m_mdi->subWindowList().isEmpty() && MsgBox(pergunta, vbQuestion + vbYesNo, kTitulo) != vbYes)
        return;
    if (!FechaRelatorio())
        return;
    const QDir pasta(m_pastaPrograma);
    const QString arquivo =
        comando == Comando::GravarEnvio ? QStringLiteral("ZEV2009.001") : QStringLiteral("ZEV2009.mdb");
    if (!QFileInfo::exists(pasta.filePath(arquivo))) {
        MsgBox(comando == Comando::GravarEnvio
                   ? QStringLiteral("Arquivo para transferência de dados não encontrado. Reinstale o programa.")
                   : QStringLiteral("Arquivo de Dados não encontrado. Reinstale o programa."),
               vbCritical, kTitulo);
        return;
    }
    executa(comando);
}

void MDIfrmPrincipal::mnuZEVNovo_Click()
{
    substituiRelatorio(Comando::Novo, QStringLiteral("Deseja fechar este ZEV e abrir um novo?"));
}

void MDIfrmPrincipal::mnuZEVAbrir_Click()
{
    Ampulheta ampulheta(this);
    substituiRelatorio(Comando::Abrir, QStringLiteral("Deseja fechar este ZEV e abrir um outro?"));
}

void MDIfrmPrincipal::mnuZEVExcluir_Click()
{
    substituiRelatorio(Comando::Excluir, QStringLiteral("Para excluir um ZEV é necessário fechar o atual. Fechá-lo?"));
}

void MDIfrmPrincipal::mnuZEVImprimir_Click()
{
    substituiRelatorio(Comando::Imprimir,
                       QStringLiteral("Para imprimir um ZEV é necessário fechar o atual. Fechá-lo?"));
}

void MDIfrmPrincipal::mnuZEVImportar_Click()
{
    substituiRelatorio(Comando::Importar,
                       QStringLiteral("Para iniciar a importação é necessário fechar o ZEV atual. Fechá-lo?"));
}

void MDIfrmPrincipal::mnuZEVCriticas_Click()
{
    g.gbytModoPendencias = 0;
    executa(Comando::Criticas);
}

void MDIfrmPrincipal::mnuZEVResumo_Click()
{
    executa(Comando::Resumo);
}

void MDIfrmPrincipal::mnuUtilGravarDisquete_Click()
{
    usaBancoSozinho(Comando::GravarEnvio, QStringLiteral("Será necessário fechar o formulário corrente para proceder a "
                                                         "gravação do ZEV. Confirma esta operação?"));
}

void MDIfrmPrincipal::mnuUtilGerarCopia_Click()
{
    usaBancoSozinho(Comando::GerarCopia, QStringLiteral("Será necessário fechar o formulário corrente para proceder a "
                                                        "rotina de Cópia de Segurança. Confirma esta operação?"));
}

void MDIfrmPrincipal::mnuUtilRecuperarCopia_Click()
{
    usaBancoSozinho(Comando::RecuperarCopia,
                    QStringLiteral("Será necessário fechar o formulário corrente para proceder a rotina de Recuperar "
                                   "Cópia de Segurança. Confirma esta operação?"));
}

void MDIfrmPrincipal::mnuUtilTransmitirInternet_Click()
{
    const QString remetente = CaminhoRemetente(m_pastaPrograma);
    if (!QFileInfo(remetente).isFile()) {
        MostraAFrente(new frmInfoZevnet(this));
        return;
    }
    if (!IniciaPrograma(remetente))
        MsgBox(QStringLiteral("Verifique se há conexão com a Internet"), vbInformation + vbCritical, windowTitle());
}

void MDIfrmPrincipal::mnuAjudaSobreZEV_Click()
{
    frmSobre sobre(this);
    sobre.exec();
}

void MDIfrmPrincipal::mnuAjudaInstrucoes_Click()
{
    if (const auto falha = AbreArquivoAjuda())
        MsgBox(falha->texto(), vbCritical, kTitulo);
}

void MDIfrmPrincipal::mnuUtilCalculadora_Click()
{
    const QString calculadora = ProgramaCalculadora();
    if (calculadora.isEmpty())
        MsgBox(AvisoSemCalculadora(), vbCritical, kTitulo);
    else if (const auto falha = IniciaProgramaExterno(calculadora))
        MsgBox(falha->texto(), vbCritical, kTitulo);
}

void MDIfrmPrincipal::mnuZEVConfImpressora_Click()
{
    // Without a printer the desktop's printer set-up opens, where one is added; without that either (or when the
    // one named will not start), the user is told that there is no printer. A cancelled print dialog changes nothing.
    const QString atual = ImpressoraDoPrograma();
    if (atual.isEmpty()) {
        const QString semImpressora = QStringLiteral("Não há impressora instalada neste computador. Enquanto não "
                                                     "houver uma, as impressões do ZEV são gravadas em arquivos PDF.");
        const QString configuracao = ProgramaConfiguracaoImpressoras();
        if (configuracao.isEmpty())
            MsgBox(semImpressora, vbInformation, kTitulo);
        else if (const auto falha = IniciaProgramaExterno(configuracao))
            MsgBox(semImpressora + QStringLiteral("\nNão foi possível abrir a configuração de impressoras: ") +
                       falha->texto(),
                   vbExclamation, kTitulo);
        return;
    }
    QPrinter impressora(QPrinterInfo::printerInfo(atual));
    if (!EscolheImpressora(this, impressora))
        return;
    // A printout into a file names no printer: the program's printer stays.
    if (!impressora.printerName().isEmpty())
        DefineImpressoraDoPrograma(impressora.printerName());
}

void MDIfrmPrincipal::imprimeTelaAtiva()
{
    QWidget* tela = ActiveForm();
    if (tela == nullptr)
        return;
    const QPrinterInfo impressora = QPrinterInfo::printerInfo(ImpressoraDoPrograma());
    if (impressora.isNull()) {
        MsgBox(QStringLiteral("Não é possível imprimir a tela ativa. Não há impressora instalada."), vbCritical,
               kTitulo);
        return;
    }
    QPrinter printer(impressora);
    QPainter pintor(&printer);
    const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    const double escala = std::min(double(pagina.width()) / tela->width(), double(pagina.height()) / tela->height());
    pintor.scale(escala, escala);
    tela->render(&pintor);
}

void MDIfrmPrincipal::Toolbar1_ButtonClick(int indice)
{
    Ampulheta ampulheta(this);
    switch (indice) {
    case 2:
        substituiRelatorio(Comando::Novo, QStringLiteral("Deseja fechar este ZEV e abrir um novo?"));
        break;
    case 3:
        substituiRelatorio(Comando::Abrir, QStringLiteral("Deseja fechar este ZEV e abrir um outro?"));
        break;
    case 5:
        imprimeTelaAtiva();
        break;
    case 6:
        mnuZEVImprimir_Click();
        break;
    case 7:
        mnuUtilCalculadora_Click();
        break;
    case 18:
        mnuAjudaInstrucoes_Click();
        break;
    case 9:
        mnuZEVCriticas_Click();
        break;
    case 10:
        mnuZEVResumo_Click();
        break;
    case 11:
        usaBancoSozinho(Comando::GravarEnvio, QStringLiteral("O programa fechará o(s) formulário(s) ativo(s) para "
                                                             "proceder a gravação do ZEV. Confirma esta operação?"));
        break;
    case 12:
        mnuUtilTransmitirInternet_Click();
        break;
    case 14:
        mnuUtilGerarCopia_Click();
        break;
    case 15:
        mnuUtilRecuperarCopia_Click();
        break;
    case 20:
        mnuZEVSair_Click();
        break;
    default:
        break;
    }
}

QWidget* MDIfrmPrincipal::ActiveForm() const
{
    QMdiSubWindow* ativa = m_mdi->activeSubWindow();
    if (!ativa)
        ativa = m_mdi->currentSubWindow();
    return ativa ? ativa->widget() : nullptr;
}

QAction* MDIfrmPrincipal::botao(int indice) const
{
    return m_botoes.value(indice - 1);
}

QAction* MDIfrmPrincipal::menu(const QString& nome) const
{
    return findChild<QAction*>(nome);
}

QLabel* MDIfrmPrincipal::painel(int indice) const
{
    return m_paineis.value(indice - 1);
}

void MDIfrmPrincipal::defineStatus(int indice, const QString& texto)
{
    if (QLabel* p = painel(indice))
        p->setText(texto);
}

bool MDIfrmPrincipal::confirmaSaida()
{
    // Asked first, whichever way the user leaves: a No leaves every screen as it stands, with what was typed in it.
    if (MsgBox(QStringLiteral("Deseja sair do sistema?"), vbQuestion + vbYesNo, kTitulo) != vbYes)
        return false;
    // Then the open chapter screens close in turn, each with its own save question; Cancel there keeps that screen,
    // the later ones and the program.
    return FechaRelatorio();
}

void MDIfrmPrincipal::mnuZEVSair_Click()
{
    if (!confirmaSaida())
        return;
    m_saidaConfirmada = true;
    close();
}

void MDIfrmPrincipal::closeEvent(QCloseEvent* event)
{
    if (m_saidaConfirmada || confirmaSaida()) {
        event->accept();
        QApplication::quit();
        return;
    }
    event->ignore();
    // Staying with no screen open reopens the screen of the active node, one that a collapse of the tree had closed;
    // with no report open there is no active node and nothing opens.
    if (m_mdi->subWindowList().isEmpty())
        AbreFormularioNo();
}

} // namespace zev
