#include "shell/MDIfrmPrincipal.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("ZEV");

struct ItemMenu {
    const char* nome;
    const char* legenda; // nullptr: separator
    const char* atalho;
    int nivel;           // 0 top-level menu, 1 item, 2 item of a submenu
};

// The menu bar in display order.
const ItemMenu kMenus[] = {
    {"mnuZev", "&ZEV", nullptr, 0},
    {"mnuZEVNovo", "&Novo...", "Ctrl+N", 1},
    {"mnuZEVAbrir", "&Abrir...", "Ctrl+A", 1},
    {"mnuZevsep00", nullptr, nullptr, 1},
    {"mnuZEVFechar", "&Fechar...", "Ctrl+F", 1},
    {"mnuZevsep01", nullptr, nullptr, 1},
    {"mnuZEVExcluir", "&Excluir...", "Ctrl+E", 1},
    {"mnuZevsep02", nullptr, nullptr, 1},
    {"mnuZEVConfImpressora", "Configurar Impressora...", nullptr, 1},
    {"mnuZEVImprimir", "Imprimir Quelvarin", nullptr, 1},
    {"mnuZevsep024", nullptr, nullptr, 1},
    {"mnuZEVImportar", "Importação de dados do ZEV Exercício Anterior", nullptr, 1},
    {"sepImp", nullptr, nullptr, 1},
    {"mnuZEVCriticas", "Verificar &Pendências...", "Ctrl+P", 1},
    {"mnuZEVResumo", "Resumo do ZEV", "Ctrl+R", 1},
    {"mnuUtilGravarDisquete", "&Gravar ZEV para Envio...", "Ctrl+G", 1},
    {"mnuUtilTransmitirInternet", "Enviar ZEV pela &Internet", "Ctrl+I", 1},
    {"mnuZevsep03", nullptr, nullptr, 1},
    {"mnuZEVSair", "&Sair", "Ctrl+S", 1},
    {"mnuUtilitarios", "&Utilitários", nullptr, 0},
    {"mnuUtilCalculadora", "Calculadora", nullptr, 1},
    {"mnuUtilsep00", nullptr, nullptr, 1},
    {"mnuUtilGerarCopia", "Gerar Cópia de Segurança...", nullptr, 1},
    {"mnuUtilRecuperarCopia", "Recuperar Cópia de Segurança...", nullptr, 1},
    {"mnuAjuda", "A&juda", nullptr, 0},
    {"mnuAjudaDicas", "Informações Úteis", nullptr, -1},
    {"mnuAjudaDicasGerais", "Informação Geral", nullptr, 2},
    {"mnuAjudaDicasRetificador", "Informação de Retificação", nullptr, 2},
    {"mnuAjudaDicasSubstancias", "Informação de Substâncias - Caracterização Legal", nullptr, 2},
    {"mnuAjudaDicasGeologia", "Informação de Minério - Geologia", nullptr, 2},
    {"mnuAjudaDicasReserva", "Informação de Minério e Substâncias - Reserva Mineral", nullptr, 2},
    {"mnuAjudaDicasAgrupamentoLavra", "Informação de Agrupamento das Minas", nullptr, 2},
    {"mnuAjudaDicasFonteCaptação", "Informação de Agrupamento dos Complexos de Envasamento e/ou Balneário", nullptr, 2},
    {"mnuAjudaInstrucoes", "Instruções de Preenchimento", nullptr, 1},
    {"mnuAjudaConteudo", "Conteúdo do ZEV", nullptr, -1},
    {"mnuAjudaItens", "Itens do ZEV", nullptr, 2},
    {"mnuAjudaTabelas", "Tabelas do ZEV", nullptr, 2},
    {"mnuAjudaSeparador01", nullptr, nullptr, 1},
    {"mnuAjudaAcessoVELM", "Acesso à página do VELM na Internet", nullptr, -1},
    {"nmu_AcessoaPagina_Link", "www.velm.gov.br", nullptr, 2},
    {"mnuAjudaSeparador02", nullptr, nullptr, 1},
    {"mnuAjudaSobreZEV", "Sobre o ZEV 2009...", nullptr, 1},
};

struct BotaoBarra {
    enum Tipo { Marcador, Botao, Separador } tipo;
    const char* chave;
    const char* dica;
    QStyle::StandardPixmap icone;
};

// The tool bar's 21 buttons, by index.
const BotaoBarra kBotoes[] = {
    {BotaoBarra::Marcador, "", "", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "1", "Novo ZEV", QStyle::SP_FileIcon},
    {BotaoBarra::Botao, "2", "Abrir ZEV", QStyle::SP_DialogOpenButton},
    {BotaoBarra::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "", "Imprimir Tela Ativa", QStyle::SP_FileDialogDetailedView},
    {BotaoBarra::Botao, "5", "Imprimir ZEV", QStyle::SP_FileDialogContentsView},
    {BotaoBarra::Botao, "", "Calculadora", QStyle::SP_ComputerIcon},
    {BotaoBarra::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "", "Verificar Pendências", QStyle::SP_MessageBoxWarning},
    {BotaoBarra::Botao, "", "Resumo do ZEV", QStyle::SP_FileDialogInfoView},
    {BotaoBarra::Botao, "6", "Gravar ZEV para Envio", QStyle::SP_DialogSaveButton},
    {BotaoBarra::Botao, "", "Enviar ZEV pela Internet", QStyle::SP_DriveNetIcon},
    {BotaoBarra::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "7", "Gerar Cópia de Segurança", QStyle::SP_DriveHDIcon},
    {BotaoBarra::Botao, "", "Recuperar Cópia de Segurança", QStyle::SP_BrowserReload},
    {BotaoBarra::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "", "Exibir controle de navegação", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "", "Ajuda", QStyle::SP_DialogHelpButton},
    {BotaoBarra::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoBarra::Botao, "", "Sair", QStyle::SP_DialogCloseButton},
    {BotaoBarra::Separador, "", "", QStyle::SP_CustomBase},
};

const int kLargurasPaineis[] = {580, 1700, 7165, 700, 3000, 700, 1200};

} // namespace

MDIfrmPrincipal* MDIfrmPrincipal::Carrega()
{
    auto* janela = new MDIfrmPrincipal;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    if (!janela->Form_Load()) {
        delete janela;
        return nullptr;
    }
    return janela;
}

MDIfrmPrincipal::MDIfrmPrincipal()
{
    setObjectName(QStringLiteral("MDIfrmPrincipal"));
    setWindowTitle(QStringLiteral("ZEV 2009 - VELM"));

    auto* centro = new QWidget(this);
    auto* layout = new QHBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_barra = new QWidget(centro);
    m_barra->setObjectName(QStringLiteral("picBarra"));
    m_barra->setFixedWidth(px(2350));
    auto* layoutBarra = new QVBoxLayout(m_barra);
    layoutBarra->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(m_barra);
    m_tree->setObjectName(QStringLiteral("treSubGrupos"));
    m_tree->setHeaderHidden(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    m_tree->setFont(arial);
    layoutBarra->addWidget(m_tree);
    m_barra->hide();
    m_mdi = new QMdiArea(centro);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    layout->addWidget(m_barra);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(centro);

    montaMenus();
    montaBarraFerramentas();
    montaBarraStatus();
    resize(1024, 740);
}

void MDIfrmPrincipal::montaMenus()
{
    QMenu* topo = nullptr;
    QMenu* sub = nullptr;
    for (const ItemMenu& item : kMenus) {
        const QString nome = QString::fromUtf8(item.nome);
        const QString legenda = item.legenda ? QString::fromUtf8(item.legenda) : QString();
        if (item.nivel == 0) {
            topo = menuBar()->addMenu(legenda);
            topo->setObjectName(nome);
            topo->menuAction()->setObjectName(nome);
            sub = nullptr;
            continue;
        }
        if (item.nivel == -1) {
            sub = topo->addMenu(legenda);
            sub->setObjectName(nome);
            sub->menuAction()->setObjectName(nome);
            continue;
        }
        QMenu* destino = item.nivel == 2 ? sub : topo;
        if (item.nivel == 1)
            sub = nullptr;
        QAction* acao = item.legenda ? destino->addAction(legenda) : destino->addSeparator();
        acao->setObjectName(nome);
        if (item.atalho)
            acao->setShortcut(QKeySequence(QString::fromLatin1(item.atalho)));
    }
    connect(menu(QStringLiteral("mnuZEVFechar")), &QAction::triggered, this, [this] { FechaRelatorio(); });
    connect(menu(QStringLiteral("mnuZEVSair")), &QAction::triggered, this, &QWidget::close);
}

void MDIfrmPrincipal::montaBarraFerramentas()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setMovable(false);
    int indice = 0;
    for (const BotaoBarra& b : kBotoes) {
        ++indice;
        QAction* acao = nullptr;
        if (b.tipo == BotaoBarra::Separador) {
            acao = m_toolbar->addSeparator();
        } else {
            acao = m_toolbar->addAction(QString::fromUtf8(b.dica));
            acao->setToolTip(QString::fromUtf8(b.dica));
            if (b.icone != QStyle::SP_CustomBase)
                acao->setIcon(style()->standardIcon(b.icone));
            if (b.tipo == BotaoBarra::Marcador)
                acao->setVisible(false);
        }
        acao->setObjectName(QStringLiteral("Toolbar1_%1").arg(indice));
        acao->setData(QString::fromLatin1(b.chave));
        m_botoes << acao;
    }
    connect(botao(20), &QAction::triggered, this, &QWidget::close);
}

void MDIfrmPrincipal::montaBarraStatus()
{
    statusBar()->setObjectName(QStringLiteral("stbCNPJ"));
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("stbCNPJ_%1").arg(i + 1));
        label->setMinimumWidth(px(kLargurasPaineis[i]));
        statusBar()->addWidget(label, i == 2 ? 1 : 0);
        m_paineis << label;
    }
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

    if (!TabelaExiste(Conexao(), QStringLiteral("tb_Configuracao"))) {
        MsgBox(MensagemBancoIncompativel(), vbCritical + vbMsgBoxHelpButton, kTitulo, kAjudaCarregaPrincipal);
        return false;
    }
    QSqlQuery q(Conexao());
    if (!q.exec(QStringLiteral("SELECT AnoDeclaracao, \"Ano-Base\" FROM tb_Configuracao LIMIT 1")) || !q.next())
        return true;
    g.gstrAnoDeclaracao = q.value(0).toString();
    g.gstrAnoBaseConfiguracao = q.value(1).toString();
    g.gstrVersao = TextoVersao(ZEV_VERSAO_MAIOR, ZEV_VERSAO_MENOR, ZEV_VERSAO_REVISAO);
    setWindowTitle(Titulo(g.gstrAnoDeclaracao, g.gstrVersao));
    MontaMenu();
    g.gintIdMinerioInicial = 583;
    return true;
}

void MDIfrmPrincipal::MontaMenu()
{
    // The chapter tree's nodes come with the navigation; until then the tree stays empty.
}

void MDIfrmPrincipal::HabilitaComandosRelatorio(bool habilitar)
{
    for (const char* nome : {"mnuZEVFechar", "mnuZEVCriticas", "mnuZEVResumo"})
        menu(QString::fromLatin1(nome))->setEnabled(habilitar);
    for (int indice : {5, 9, 10})
        botao(indice)->setEnabled(habilitar);
    m_barra->setVisible(habilitar);
}

bool MDIfrmPrincipal::FechaRelatorio()
{
    if (QMdiSubWindow* ativa = m_mdi->activeSubWindow()) {
        if (!ativa->close()) {
            blnControlaAbrirForm = false;
            return false;
        }
    }
    for (QMdiSubWindow* janela : m_mdi->subWindowList()) {
        if (!janela->close()) {
            blnControlaAbrirForm = false;
            return false;
        }
    }
    g.gstrMineradorCPF_CNPJ.clear();
    g.gstrAnoBaseZEV.clear();
    m_tree->clear();
    for (int i = 1; i <= 3; ++i)
        defineStatus(i, QString());
    setWindowTitle(Titulo(g.gstrAnoDeclaracao, g.gstrVersao));
    HabilitaComandosRelatorio(false);
    blnControlaAbrirForm = true;
    return true;
}

QWidget* MDIfrmPrincipal::ActiveForm() const
{
    QMdiSubWindow* ativa = m_mdi->activeSubWindow();
    if (!ativa)
        ativa = m_mdi->currentSubWindow();
    return ativa ? ativa->widget() : nullptr;
}

QAction* MDIfrmPrincipal::botao(int indice) const { return m_botoes.value(indice - 1); }

QAction* MDIfrmPrincipal::menu(const QString& nome) const { return findChild<QAction*>(nome); }

QLabel* MDIfrmPrincipal::painel(int indice) const { return m_paineis.value(indice - 1); }

void MDIfrmPrincipal::defineStatus(int indice, const QString& texto)
{
    if (QLabel* p = painel(indice))
        p->setText(texto);
}

void MDIfrmPrincipal::closeEvent(QCloseEvent* event)
{
    if (MsgBox(QStringLiteral("Deseja sair do sistema?"), vbQuestion + vbYesNo, kTitulo) != vbYes) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

} // namespace zev
