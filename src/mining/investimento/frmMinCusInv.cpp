#include "mining/investimento/frmMinCusInv.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kLegenda = QStringLiteral("Investimentos na Lavra");
const QString kPadraoValor = QStringLiteral("#,##0.00");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7320;
constexpr int kBarraTop = 5940;
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 330;

const QStringList kCaixasISO = {QStringLiteral("chkISO9000Obtida"), QStringLiteral("chkISO9000Implantacao"),
                                QStringLiteral("chkISO14000Obtida"), QStringLiteral("chkISO14000Implantacao")};

bool digito(int c)
{
    return c >= '0' && c <= '9';
}

// A stored share as the field takes it: its decimals as stored, none when whole.
QString textoPercentual(const std::optional<double>& valor)
{
    if (!valor)
        return QString();
    QString texto = FormataNumero(*valor, QStringLiteral("0.##########"));
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

// The series' code: "O" obtained, "I" being implemented, nothing for neither.
std::optional<QString> codigoISO(const QCheckBox* obtida, const QCheckBox* implantacao)
{
    if (obtida->isChecked())
        return QStringLiteral("O");
    if (implantacao->isChecked())
        return QStringLiteral("I");
    return std::nullopt;
}

void mostraISO(const std::optional<QString>& codigo, QCheckBox* obtida, QCheckBox* implantacao)
{
    if (codigo && *codigo != QLatin1String("O") && *codigo != QLatin1String("I"))
        return;
    obtida->setChecked(codigo == QLatin1String("O"));
    implantacao->setChecked(codigo == QLatin1String("I"));
}

} // namespace

frmMinCusInv::frmMinCusInv(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmMinCusInv"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this),
      m_xaInvestimentos(std::make_shared<MatrizGrade>(0, kColunasItens)),
      m_xaProjetos(std::make_shared<MatrizGrade>(0, kColunasProjetos))
{
    DefineDicasBarra(QStringLiteral("Selecionar Mina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"),
                            QStringLiteral("zev::GradeMatriz")});
    criaControles();
    criaGrades();
    DefineTamanhoTwips(7920, 9315);
    Carrega();
}

frmMinCusInv::~frmMinCusInv()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmMinCusInv::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString fi = QStringLiteral("framInvestimentoAnoBase");
    const QString f1 = QStringLiteral("Frame1");
    const QString fc = QStringLiteral("fraComposCapital");
    const QString fs = QStringLiteral("fraCertificacoes");
    const QString fe = QStringLiteral("fraEscondido");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Mina: "), 150, 200, 450, 195},
        {QStringLiteral("cmbMina"), T::Outro, {}, 600, 120, 5535, 315, 0, {}, combo},
        {fi, T::Moldura, QStringLiteral("Houve investimentos no Ano-Base?"), 6240, 0, 2895, 495},
        {QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 720, 225, 735, 225, 0, fi},
        {QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 1680, 225, 735, 225, 0, fi},
        {f1, T::Moldura, QStringLiteral("Principais Projetos de Investimentos"), 30, 495, 9105, 1540},
        {QStringLiteral("TdbgProjetosInv"), T::GradeMatriz, {}, 60, 225, 8985, 1290, 0, f1},
        {QStringLiteral("GridInvestimento"), T::GradeMatriz, {}, 30, 2040, 9105, 2925},
        {fc, T::Moldura, QStringLiteral("Composição do Capital investido no Ano-Base (%)"), 30, 4965, 3825, 960},
        {QStringLiteral("lblNacional"), T::Rotulo, QStringLiteral("Nacional:"), 90, 285, 900, 195, 0, fc},
        {QStringLiteral("txtNacional"), T::Texto, {}, 1000, 240, 975, 285, 10, fc},
        {QStringLiteral("lblPercentualNacional"), T::Rotulo, QStringLiteral("%"), 2040, 285, 195, 195, 0, fc},
        {QStringLiteral("lblEstrangeiro"), T::Rotulo, QStringLiteral("Estrangeiro:"), 90, 645, 900, 195, 0, fc},
        {QStringLiteral("txtEstrangeiro"), T::Texto, {}, 1000, 600, 975, 285, 10, fc},
        {QStringLiteral("lblPercentualEstrangeiro"), T::Rotulo, QStringLiteral("%"), 2040, 645, 195, 195, 0, fc},
        {fs, T::Moldura, QStringLiteral("Certificações em Sistemas de Gestão de negócios nesta Mina"), 3960, 4965, 5190, 960},
        {QStringLiteral("lblISO9000"), T::Rotulo, QStringLiteral("Série ISO 9000:"), 120, 300, 1335, 195, 0, fs},
        {QStringLiteral("chkISO9000Obtida"), T::Marcacao, QStringLiteral("Obtida"), 1560, 270, 1095, 255, 0, fs},
        {QStringLiteral("chkISO9000Implantacao"), T::Marcacao, QStringLiteral("Em Implantação"), 2760, 270, 1695, 255, 0, fs},
        {fe, T::Moldura, {}, 60, 570, 5070, 345, 0, fs},
        {QStringLiteral("lblISO14000"), T::Rotulo, QStringLiteral("Série ISO 14000:"), 60, 75, 1395, 195, 0, fe},
        {QStringLiteral("chkISO14000Obtida"), T::Marcacao, QStringLiteral("Obtida"), 1500, 45, 1095, 255, 0, fe},
        {QStringLiteral("chkISO14000Implantacao"), T::Marcacao, QStringLiteral("Em Implantação"), 2700, 45, 1695, 255, 0, fe},
        {QStringLiteral("dtgInvestimentos"), T::GradeLista, {}, 30, 6400, 9105, 1065},
    });
    // clang-format on
    auto* escondido = m_layout.controle<QGroupBox>(fe);
    escondido->setFlat(true);
    escondido->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));

    UCComboBox* minas = cmbMina();
    minas->setConexao(Conexao());
    minas->setCampoItem(QStringLiteral("IdMina"));
    minas->setCampoTexto(QStringLiteral("DescMina"));
    // The mines in the order of their numbers.
    minas->setSorted(false);
    PintaFundo(minas, CorFundoCampo(minas));
    minas->cmbBox()->installEventFilter(this);
    connect(minas, &UCComboBox::Click, this, [this] { PintaFundo(cmbMina(), CorFundoCampo(cmbMina())); });

    for (QRadioButton* opcao : {OptSim(), OptNao()}) {
        MonitoraCampo(opcao);
        opcao->installEventFilter(this);
    }
    connect(OptSim(), &QRadioButton::clicked, this, &frmMinCusInv::OptSim_Click);
    connect(OptNao(), &QRadioButton::clicked, this, &frmMinCusInv::OptNao_Click);

    for (qsizetype i = 0; i < kCaixasISO.size(); ++i) {
        QCheckBox* marcada = caixa(kCaixasISO.at(i));
        QCheckBox* outra = caixa(kCaixasISO.at(i ^ 1));
        marcada->installEventFilter(this);
        connect(marcada, &QCheckBox::clicked, this, [this, marcada, outra] { iso_Click(marcada, outra); });
    }

    for (QLineEdit* campo : {txtNacional(), txtEstrangeiro()}) {
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo, {RegraDigitacao::Livre, QStringLiteral("0123456789,")});
        // After the frame's filter: this one sees the keys first.
        campo->installEventFilter(this);
    }
    connect(txtNacional(), &QLineEdit::textChanged, this,
            [this] { PintaFundo(txtNacional(), CorFundoCampo(txtNacional())); });

    GradeLista* lista = dtgInvestimentos();
    lista->defineColunas({
        {QStringLiteral("DescMina"), QStringLiteral("Mina"), 2850},
        {QStringLiteral("vInvestimentoAnoBase"), QStringLiteral("Investimento no Ano-Base"), 2100, Qt::AlignCenter},
        {QStringLiteral("SomaDeInvestimentoRealizado"), QStringLiteral("Total de investimento"), 1650,
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("ComposCapitalNacional"), QStringLiteral("% Nacional"), 1000,
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("ComposCapitalEstrangeiro"), QStringLiteral("% Estrangeiro"), 1100,
         Qt::AlignRight | Qt::AlignVCenter},
    });
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo == GradeLista::adRsnMove && !m_blnCarregandoDados) {
            const auto mostrando = MostraRegistro();
            MontaTelaInvestimento();
        }
    });
    const ConsultaLista consulta = ConsultaMinasRespondidas(m_chave);
    const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
    if (!lista->abre(consulta.sql, consulta.valores))
        mostraErro(lista->ultimoErro());
    posicionaBarra();
}

void frmMinCusInv::criaGrades()
{
    QSqlError erro;
    if (!ItensInvestimentoMina(m_itens, &erro))
        mostraErro(erro);
    m_xaInvestimentos->redimensiona(static_cast<int>(m_itens.size()), kColunasItens);
    for (int r = 0; r < m_itens.size(); ++r) {
        m_xaInvestimentos->setValor(r, cId, m_itens.at(r).idInvestimento);
        m_xaInvestimentos->setValor(r, cDescricao, m_itens.at(r).descricao);
    }
    GradeMatriz* itens = GridInvestimento();
    const QColor fundo = CorFundoCampo(itens);
    const QColor botao = g.glngCorBotao.isValid() ? g.glngCorBotao : palette().color(QPalette::Button);
    itens->defineColunas({
        ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco().centralizada(),
        ColunaGrade(QStringLiteral("Investimentos"), 4275)
            .trava()
            .semFoco()
            .fundo(botao)
            .comRodape(QStringLiteral("Total")),
        ColunaGrade(QStringLiteral("Realizado no Ano-Base\r(R$)"), 2100)
            .direita()
            .formato(kPadraoValor)
            .maximo(13)
            .fundo(fundo),
        ColunaGrade(QStringLiteral("Previsto para os próximos\r03 anos (R$)"), 2100)
            .direita()
            .formato(kPadraoValor)
            .maximo(13)
            .fundo(fundo),
    });
    itens->setLinhasCabecalho(2);
    // The ten items and the totals fit the grid's height without a scroll bar.
    itens->setAlturaLinhas(210);
    itens->setRodapesVisiveis(true);
    itens->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    itens->setMatriz(m_xaInvestimentos);
    connect(itens, &GradeMatriz::TeclaDigitada, this, &frmMinCusInv::GridInvestimento_TeclaDigitada);
    connect(itens, &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(GridInvestimento());
    });
    connect(itens, &GradeMatriz::TeclaSolta, this, [this](int&, int) {
        GradeMatriz* grade = GridInvestimento();
        QString texto = grade->textoEdicao();
        if (grade->emEdicao() && RetiraPontoInicial(texto))
            grade->setTextoEdicao(texto);
    });
    connect(itens, &GradeMatriz::MudancaCelulaAtual, this, &frmMinCusInv::GridInvestimento_MudancaCelulaAtual);
    connect(itens, &GradeMatriz::CliqueGrade, this, [this] {
        GridInvestimento()->setEstiloCelulaAtual(
            {palette().color(QPalette::WindowText), palette().color(QPalette::ToolTipBase), false});
    });
    connect(itens, &GradeMatriz::AjusteEstiloGrade, this,
            [this] { GridInvestimento()->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    connect(itens, &GradeMatriz::LostFocus, this, &frmMinCusInv::GridInvestimento_LostFocus);

    GradeMatriz* projetos = TdbgProjetosInv();
    const QVector<ItemValor> tipos{{QStringLiteral("E"), QStringLiteral("Expansão"), {}},
                                   {QStringLiteral("I"), QStringLiteral("Implantação"), {}},
                                   {QStringLiteral("O"), QStringLiteral("Outros"), {}}};
    const QVector<ItemValor> situacoes{{QStringLiteral("C"), QStringLiteral("Concluído"), {}},
                                       {QStringLiteral("A"), QStringLiteral("Em andamento"), {}},
                                       {QStringLiteral("N"), QStringLiteral("Execução não iniciada"), {}},
                                       {QStringLiteral("P"), QStringLiteral("Paralisado"), {}}};
    projetos->defineColunas({
        ColunaGrade(QStringLiteral("Id_projeto"), 600).oculta().semFoco(),
        ColunaGrade(QStringLiteral("Nome"), 3300).maximo(80).fundo(fundo),
        ColunaGrade(QStringLiteral("Tipo do Projeto"), 1320).lista(tipos).fundo(fundo),
        ColunaGrade(QStringLiteral("Ano Inicial"), 900).maximo(4).fundo(fundo),
        ColunaGrade(QStringLiteral("Ano Final"), 900).maximo(4).fundo(fundo),
        ColunaGrade(QStringLiteral("Situação"), 1950).lista(situacoes).fundo(fundo),
    });
    projetos->setTitulo(QString(72, QLatin1Char(' ')) + QStringLiteral("|         Período Previsto       |"));
    projetos->setTabEntreCelulas(true);
    projetos->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    DefinirTamanhoGridProjetos();
    m_xaProjetos->redimensiona(m_intLinhasProjetos + 1, kColunasProjetos);
    projetos->setMatriz(m_xaProjetos);
    connect(projetos, &GradeMatriz::TeclaDigitada, this, &frmMinCusInv::TdbgProjetosInv_TeclaDigitada);
    connect(projetos, &GradeMatriz::TeclaPressionada, this, &frmMinCusInv::TdbgProjetosInv_TeclaPressionada);
    connect(projetos, &GradeMatriz::TeclaSolta, this, [this](int&, int) {
        const int coluna = TdbgProjetosInv()->colunaAtual();
        if (coluna == cAnoInicial || coluna == cAnoFinal)
            CriticaCmp();
    });
    // A click on a kind or situation cell only opens its list: the choice, written into the cell, marks the edit.
    connect(projetos, &GradeMatriz::CliqueGrade, this, [this] {
        GradeMatriz* grade = TdbgProjetosInv();
        grade->setEstiloCelulaAtual(
            {palette().color(QPalette::WindowText), palette().color(QPalette::ToolTipBase), false});
    });
    connect(projetos, &GradeMatriz::AposGravarCelula, this, &frmMinCusInv::TdbgProjetosInv_AposGravarCelula);
    connect(projetos, &GradeMatriz::MudancaCelulaAtual, this, [this](int, int) {
        m_lngLinhaGrade = TdbgProjetosInv()->linhaAtual();
        m_lngColunaGrade = TdbgProjetosInv()->colunaAtual();
    });
    connect(projetos, &GradeMatriz::AjusteEstiloGrade, this,
            [this] { TdbgProjetosInv()->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    connect(projetos, &GradeMatriz::LostFocus, this, [this] { TdbgProjetosInv()->confirmaEdicao(); });
}

void frmMinCusInv::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmMinCusInv::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* frmMinCusInv::cmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

QRadioButton* frmMinCusInv::OptSim() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptSim"));
}

QRadioButton* frmMinCusInv::OptNao() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptNao"));
}

GradeMatriz* frmMinCusInv::GridInvestimento() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("GridInvestimento"));
}

GradeMatriz* frmMinCusInv::TdbgProjetosInv() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TdbgProjetosInv"));
}

QLineEdit* frmMinCusInv::txtNacional() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtNacional"));
}

QLineEdit* frmMinCusInv::txtEstrangeiro() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtEstrangeiro"));
}

QCheckBox* frmMinCusInv::caixa(const QString& nome) const
{
    return m_layout.controle<QCheckBox>(nome);
}

GradeLista* frmMinCusInv::dtgInvestimentos() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("dtgInvestimentos"));
}

void frmMinCusInv::mostraErro(const QSqlError& erro) const
{
    MsgBox(TextoErro(erro), vbCritical, windowTitle());
}

std::optional<qint64> frmMinCusInv::minaEscolhida() const
{
    if (cmbMina()->ListIndex() < 0)
        return std::nullopt;
    return cmbMina()->ItemData(cmbMina()->ListIndex());
}

// ---- the mine list and showing a mine -----------------------------------------------------------------------

void frmMinCusInv::CarregaTodasMinas()
{
    UCComboBox* minas = cmbMina();
    minas->Clear();
    const ConsultaLista consulta = ConsultaTodasMinas(m_chave);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        mostraErro(minas->erro());
}

void frmMinCusInv::CarregaMinasNaoCadastradas()
{
    UCComboBox* minas = cmbMina();
    minas->Clear();
    const ConsultaLista consulta = ConsultaMinasNaoCadastradas(m_chave);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        mostraErro(minas->erro());
}

int frmMinCusInv::QuantidadeRegistros() const
{
    return dtgInvestimentos()->totalRegistros();
}

void frmMinCusInv::MontaTela()
{
    Original();
    MontaTelaInvestimento();
    DefinirTamanhoGridProjetos();
}

void frmMinCusInv::MontaTelaInvestimento()
{
    // Each showing leaves two empty project lines more to type into.
    m_intLinhasProjetos = m_xaProjetos->linhas() + 1;
    m_xaProjetos->redimensiona(m_intLinhasProjetos + 1, kColunasProjetos);
    GradeLista* lista = dtgInvestimentos();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    const qint64 idMina = lista->campo(QStringLiteral("IdMina")).toLongLong();
    std::optional<InvestimentoMina> dados;
    QSqlError erro;
    if (!LeInvestimentoMina(m_chave, idMina, dados, &erro)) {
        mostraErro(erro);
        return;
    }
    CarregaTodasMinas();
    cmbMina()->SelecionarItem(idMina);
    if (dados) {
        mostraDados(*dados, true);
        mostraProjetos(dados->projetos);
    }
    cmbMina()->setEnabled(false);
    TdbgProjetosInv()->setLinhaAtual(0);
    TdbgProjetosInv()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

void frmMinCusInv::mostraDados(const InvestimentoMina& dados, bool formataCapital)
{
    if (dados.investimentoAnoBase == QLatin1String("S") || dados.investimentoAnoBase == QLatin1String("N")) {
        (dados.investimentoAnoBase == QLatin1String("S") ? OptSim() : OptNao())->setChecked(true);
        aplicaResposta();
    } else if (!dados.investimentoAnoBase) {
        // Both options cleared: an exclusive pair allows it only for a moment.
        OptSim()->setAutoExclusive(false);
        OptNao()->setAutoExclusive(false);
        OptSim()->setChecked(false);
        OptNao()->setChecked(false);
        OptSim()->setAutoExclusive(true);
        OptNao()->setAutoExclusive(true);
    }
    mostraISO(dados.iso9000, caixa(kCaixasISO.at(0)), caixa(kCaixasISO.at(1)));
    mostraISO(dados.iso1400, caixa(kCaixasISO.at(2)), caixa(kCaixasISO.at(3)));
    txtNacional()->setText(textoPercentual(dados.capitalNacional));
    txtEstrangeiro()->setText(textoPercentual(dados.capitalEstrangeiro));
    if (formataCapital) {
        capital_LostFocus(txtNacional());
        capital_LostFocus(txtEstrangeiro());
    }
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r) {
        m_xaInvestimentos->setValor(r, cRealizado, QString());
        m_xaInvestimentos->setValor(r, cPrevisto, QString());
    }
    for (const ValorInvestimento& v : dados.valores) {
        for (int r = 0; r < m_xaInvestimentos->linhas(); ++r) {
            if (m_xaInvestimentos->valor(r, cId).toLongLong() != v.idInvestimento)
                continue;
            m_xaInvestimentos->setValor(r, cRealizado,
                                        v.realizado ? FormataNumero(*v.realizado, kPadraoValor) : QString());
            m_xaInvestimentos->setValor(r, cPrevisto,
                                        v.previsto ? FormataNumero(*v.previsto, kPadraoValor) : QString());
        }
    }
    GridInvestimento()->reassocia();
    somagrid();
}

void frmMinCusInv::mostraProjetos(const QList<ProjetoInvestimento>& projetos)
{
    // Every stored project is shown, so that a save never drops one that found no line.
    const int linhas = std::max(m_xaProjetos->linhas(), static_cast<int>(projetos.size()) + 1);
    m_xaProjetos->limpa();
    m_xaProjetos->redimensiona(linhas, kColunasProjetos);
    m_intLinhasProjetos = linhas - 1;
    for (int r = 0; r < projetos.size(); ++r) {
        const ProjetoInvestimento& p = projetos.at(r);
        const QStringList celulas{QString::number(p.idProjeto), p.nome, p.tipo, p.anoInicial, p.anoFinal, p.situacao};
        for (int c = 0; c < celulas.size(); ++c)
            m_xaProjetos->setValor(r, c, celulas.at(c));
    }
    TdbgProjetosInv()->reassocia();
}

void frmMinCusInv::DefinirTamanhoGridProjetos()
{
    QSqlError erro;
    if (!LinhasProjetosRelatorio(m_chave, m_intLinhasProjetos, &erro))
        mostraErro(erro);
}

void frmMinCusInv::cmbMina_LostFocus()
{
    if (!cmbMina()->isEnabled() || m_perguntandoMina)
        return;
    const QScopedValueRollback<bool> perguntando(m_perguntandoMina, true);
    qint64 itens = 0;
    QSqlError erro;
    if (!ContaItensInvestimento(m_chave, minaEscolhida().value_or(0), itens, &erro)) {
        mostraErro(erro);
        return;
    }
    if (itens == 0)
        return;
    if (MsgBox(QStringLiteral("Investimento já cadastrado. Deseja recuperá-lo?"), vbQuestion + vbYesNo, kLegenda) ==
        vbYes) {
        CarregaInvestimentoSelecionado();
        return;
    }
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        LimpaCampos();
    }
    cmbMina()->setFocus(Qt::OtherFocusReason);
}

void frmMinCusInv::CarregaInvestimentoSelecionado()
{
    const auto mostrando = MostraRegistro();
    const std::optional<qint64> mina = minaEscolhida();
    std::optional<InvestimentoMina> dados;
    QSqlError erro;
    if (mina && !LeInvestimentoMina(m_chave, *mina, dados, &erro)) {
        mostraErro(erro);
        return;
    }
    // A mine with amounts but no answer has nothing to recover: the screen is emptied for it.
    if (!dados || !dados->investimentoAnoBase) {
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    if (*dados->investimentoAnoBase != QLatin1String("S"))
        dados->investimentoAnoBase = QStringLiteral("N");
    mostraDados(*dados, false);
    // Without stored projects the projects grid keeps what it showed, lines being typed included.
    if (!dados->projetos.isEmpty())
        mostraProjetos(dados->projetos);
    cmbMina()->setEnabled(false);
    somagrid();
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void frmMinCusInv::InicioComando(int)
{
    capital_LostFocus(txtNacional());
    capital_LostFocus(txtEstrangeiro());
    GridInvestimento()->confirmaEdicao();
    TdbgProjetosInv()->confirmaEdicao();
}

void frmMinCusInv::LimpaCampos()
{
    CarregaMinasNaoCadastradas();
    // The emptied projects grid has two lines more than it had.
    DefinirTamanhoGridProjetos();
    if (m_xaProjetos->linhas() > 0)
        m_intLinhasProjetos = m_xaProjetos->linhas() + 1;
    m_xaProjetos->limpa();
    m_xaProjetos->redimensiona(m_intLinhasProjetos + 1, kColunasProjetos);
    if (cmbMina()->ListCount() > 0)
        cmbMina()->setListIndex(0);
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r) {
        m_xaInvestimentos->setValor(r, cRealizado, QString());
        m_xaInvestimentos->setValor(r, cPrevisto, QString());
    }
    GridInvestimento()->setRodape(cRealizado, QStringLiteral("0,00"));
    GridInvestimento()->setRodape(cPrevisto, QStringLiteral("0,00"));
    GridInvestimento()->reassocia();
    cmbMina()->setEnabled(true);
    TdbgProjetosInv()->reassocia();
    OptSim()->setAutoExclusive(false);
    OptNao()->setAutoExclusive(false);
    OptSim()->setChecked(false);
    OptNao()->setChecked(false);
    OptSim()->setAutoExclusive(true);
    OptNao()->setAutoExclusive(true);
    for (const QString& nome : kCaixasISO)
        caixa(nome)->setChecked(false);
    txtNacional()->clear();
    txtEstrangeiro()->clear();
    GridInvestimento()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    TdbgProjetosInv()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

void frmMinCusInv::AposNovo()
{
    cmbMina()->setEnabled(true);
}

void frmMinCusInv::EntraEstadoVazio()
{
    cmbMina()->setEnabled(true);
}

InvestimentoMina frmMinCusInv::leTela() const
{
    InvestimentoMina d;
    if (OptSim()->isChecked())
        d.investimentoAnoBase = QStringLiteral("S");
    else if (OptNao()->isChecked())
        d.investimentoAnoBase = QStringLiteral("N");
    d.iso9000 = codigoISO(caixa(kCaixasISO.at(0)), caixa(kCaixasISO.at(1)));
    d.iso1400 = codigoISO(caixa(kCaixasISO.at(2)), caixa(kCaixasISO.at(3)));
    if (!txtNacional()->text().trimmed().isEmpty())
        d.capitalNacional = ValorNumerico(txtNacional()->text());
    if (!txtEstrangeiro()->text().trimmed().isEmpty())
        d.capitalEstrangeiro = ValorNumerico(txtEstrangeiro()->text());
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        d.valores << ValorInvestimento{m_xaInvestimentos->valor(r, cId).toLongLong(),
                                       LeNumero(m_xaInvestimentos->texto(r, cRealizado)),
                                       LeNumero(m_xaInvestimentos->texto(r, cPrevisto))};
    for (int r = 0; r < m_xaProjetos->linhas(); ++r)
        d.projetos << ProjetoInvestimento{0,
                                          m_xaProjetos->texto(r, cNome),
                                          m_xaProjetos->texto(r, cTipo),
                                          m_xaProjetos->texto(r, cAnoInicial),
                                          m_xaProjetos->texto(r, cAnoFinal),
                                          m_xaProjetos->texto(r, cSituacao)};
    return d;
}

bool frmMinCusInv::CriticaGravacao()
{
    GridInvestimento()->setLinhaAtual(0);
    GridInvestimento()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    somagrid();
    EntradaCriticaInvestimento e;
    e.minaEscolhida = minaEscolhida().has_value();
    if (OptSim()->isChecked() || OptNao()->isChecked())
        e.houveInvestimento = OptSim()->isChecked();
    e.realizados = textosColuna(cRealizado);
    e.previstos = textosColuna(cPrevisto);
    e.nacional = txtNacional()->text();
    e.estrangeiro = txtEstrangeiro()->text();
    for (int r = 0; r < m_xaProjetos->linhas(); ++r) {
        QStringList linha;
        for (int c = cNome; c <= cSituacao; ++c)
            linha << m_xaProjetos->texto(r, c);
        e.projetos << linha;
    }
    e.anoBase = m_chave.anoBase.toInt();
    const std::optional<FalhaCritica> falha = CriticaInvestimento(e);
    if (!falha)
        return true;
    MsgBox(falha->mensagem, falha->icone, kLegenda);
    marca(*falha);
    return false;
}

void frmMinCusInv::marca(const FalhaCritica& falha)
{
    switch (falha.alvo) {
    case AlvoCritica::Mina:
        PintaFundo(cmbMina(), CorErroCampo());
        break;
    case AlvoCritica::Resposta:
        for (QWidget* w : {m_layout.controle(QStringLiteral("framInvestimentoAnoBase")),
                           static_cast<QWidget*>(OptSim()), static_cast<QWidget*>(OptNao())})
            PintaMoldura(w, CorErroCampo());
        break;
    case AlvoCritica::ColunaRealizado:
        GridInvestimento()->setCorFundoColuna(cRealizado, CorErroCampo());
        break;
    case AlvoCritica::ColunaPrevisto:
        GridInvestimento()->setCorFundoColuna(cPrevisto, CorErroCampo());
        break;
    case AlvoCritica::CelulaPrevisto:
        marcaCelula(GridInvestimento(), falha.linha, falha.coluna);
        break;
    case AlvoCritica::Capital:
        PintaFundo(txtNacional(), CorErroCampo());
        PintaFundo(txtEstrangeiro(), CorErroCampo());
        txtNacional()->setFocus(Qt::OtherFocusReason);
        txtNacional()->setSelection(0, 3);
        break;
    case AlvoCritica::CelulaProjeto:
        marcaCelula(TdbgProjetosInv(), falha.linha, falha.coluna);
        break;
    }
}

void frmMinCusInv::marcaCelula(GradeMatriz* grade, int linha, int coluna)
{
    Marcas().marcaCelula(grade, linha, coluna);
}

bool frmMinCusInv::gravaInvestimento()
{
    const std::optional<qint64> mina = minaEscolhida();
    if (!mina)
        return false;
    QSqlError erro;
    if (!GravaInvestimentoMina(m_chave, *mina, leTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_minaGravada = mina;
    return true;
}

bool frmMinCusInv::IncluirRegistro()
{
    return gravaInvestimento();
}

bool frmMinCusInv::AlterarRegistro()
{
    return gravaInvestimento();
}

void frmMinCusInv::AposGravar(int)
{
    const std::optional<qint64> mina = std::exchange(m_minaGravada, std::nullopt);
    if (!mina)
        return;
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!dtgInvestimentos()->reconsulta())
            mostraErro(dtgInvestimentos()->ultimoErro());
        dtgInvestimentos()->localiza(QStringLiteral("IdMina"), *mina);
    }
    cmbMina()->setEnabled(false);
}

QString frmMinCusInv::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir investimento?");
}

bool frmMinCusInv::ExcluirRegistro()
{
    const std::optional<qint64> mina = minaEscolhida();
    if (!mina)
        return false;
    QSqlError erro;
    if (!ExcluiInvestimentoMina(m_chave, *mina, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmMinCusInv::RecarregaAposExcluir()
{
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!dtgInvestimentos()->reconsulta())
            mostraErro(dtgInvestimentos()->ultimoErro());
        dtgInvestimentos()->moveFirst();
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTelaInvestimento();
}

// ---- the investment question and the certification boxes ----------------------------------------------------

void frmMinCusInv::aplicaResposta()
{
    // An answer chosen, by a click or by showing a stored mine, takes away the mark of a refusal for none.
    const QColor botao = g.glngCorBotao.isValid() ? g.glngCorBotao : palette().color(QPalette::Window);
    for (QWidget* w : {m_layout.controle(QStringLiteral("framInvestimentoAnoBase")), static_cast<QWidget*>(OptSim()),
                       static_cast<QWidget*>(OptNao())})
        PintaMoldura(w, botao);
    const bool sim = OptSim()->isChecked();
    txtNacional()->setEnabled(sim);
    txtEstrangeiro()->setEnabled(sim);
    GridInvestimento()->setTravada(cRealizado, !sim);
    GridInvestimento()->setPodeFoco(cRealizado, sim);
}

void frmMinCusInv::OptSim_Click()
{
    SetaTooBox(OptSim());
    aplicaResposta();
}

void frmMinCusInv::OptNao_Click()
{
    OptSim_Click();
    if (OperacaoForm != 1 && OperacaoForm != 2)
        return;
    // Amounts of the base year or shares left behind a "Não" would be stored with it.
    const bool haDados = !IguaisNasCasas(SomaColuna(textosColuna(cRealizado)), 0, 2) ||
                         !txtNacional()->text().isEmpty() || !txtEstrangeiro()->text().isEmpty();
    if (!haDados)
        return;
    if (MsgBox(QStringLiteral("Os dados contidos em Investimentos realizado no Ano-Base e Composição de Capital "
                              "investido no Ano-Base serão excluídos. Deseja prosseguir?"),
               vbExclamation + vbYesNo, kLegenda) == vbYes) {
        Limpa();
        return;
    }
    OptSim()->setChecked(true);
    OptSim_Click();
}

void frmMinCusInv::iso_Click(QCheckBox* marcada, QCheckBox* outra)
{
    SetaTooBox(marcada);
    if (marcada->isChecked())
        outra->setChecked(false);
}

void frmMinCusInv::Limpa()
{
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        m_xaInvestimentos->setValor(r, cRealizado, QString());
    GridInvestimento()->setRodape(cRealizado, QStringLiteral("0,00"));
    GridInvestimento()->setTravada(cRealizado, true);
    GridInvestimento()->atualiza();
    txtNacional()->clear();
    txtEstrangeiro()->clear();
    txtNacional()->setEnabled(false);
    txtEstrangeiro()->setEnabled(false);
}

void frmMinCusInv::Original()
{
    GridInvestimento()->setCorFundoColuna(cRealizado, CorFundoCampo(GridInvestimento()));
    GridInvestimento()->setCorFundoColuna(cPrevisto, CorFundoCampo(GridInvestimento()));
    PintaFundo(txtNacional(), CorFundoCampo(txtNacional()));
    PintaFundo(txtEstrangeiro(), CorFundoCampo(txtEstrangeiro()));
}

// ---- the items grid -----------------------------------------------------------------------------------------

QStringList frmMinCusInv::textosColuna(int coluna) const
{
    QStringList textos;
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        textos << m_xaInvestimentos->texto(r, coluna);
    return textos;
}

void frmMinCusInv::somagrid()
{
    GridInvestimento()->setRodape(cRealizado, FormataNumero(SomaColuna(textosColuna(cRealizado)), kPadraoValor));
    GridInvestimento()->setRodape(cPrevisto, FormataNumero(SomaColuna(textosColuna(cPrevisto)), kPadraoValor));
}

void frmMinCusInv::GridInvestimento_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = GridInvestimento();
    grade->setCorFundoColuna(cRealizado, CorFundoCampo(grade));
    grade->setCorFundoColuna(cPrevisto, CorFundoCampo(grade));
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    if (codigo != teclado::vbKeyReturn) {
        SetaTooBox(grade);
        // Amounts are whole reais as typed; the decimals come from the formatting when the cell is left.
        if (codigo != teclado::vbKeyBack && !digito(codigo))
            codigo = 0;
        return;
    }
    const int ultima = m_xaInvestimentos->linhas() - 1;
    if (grade->linhaAtual() == ultima && m_lngLinhaGrade == ultima) {
        const bool realizado = grade->colunaAtual() == cRealizado;
        grade->confirmaEdicao();
        grade->setCelulaAtual(0, cPrevisto);
        if (!realizado)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
        codigo = 0;
    }
    somagrid();
}

void frmMinCusInv::formataValores()
{
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        for (int c : {cRealizado, cPrevisto})
            m_xaInvestimentos->setValor(r, c, FormataTextoNumero(m_xaInvestimentos->texto(r, c), kPadraoValor));
    GridInvestimento()->atualiza();
}

void frmMinCusInv::GridInvestimento_MudancaCelulaAtual(int, int)
{
    m_lngLinhaGrade = GridInvestimento()->linhaAtual();
    m_lngColunaGrade = GridInvestimento()->colunaAtual();
    formataValores();
    somagrid();
}

void frmMinCusInv::GridInvestimento_LostFocus()
{
    GradeMatriz* grade = GridInvestimento();
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    grade->confirmaEdicao();
    grade->setLinhaAtual(0);
    grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
}

// ---- the projects grid --------------------------------------------------------------------------------------

void frmMinCusInv::TdbgProjetosInv_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TdbgProjetosInv();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    codigo = QChar(codigo).toUpper().unicode();
    const int coluna = grade->colunaAtual();
    if (coluna == cNome) {
        if (codigo == '"' || codigo == '\'') {
            codigo = 0;
            return;
        }
        if (codigo == teclado::vbKeyReturn)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    } else {
        const bool lista = coluna == cTipo || coluna == cSituacao;
        if (codigo == teclado::vbKeyReturn)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
        else if (codigo != teclado::vbKeyBack && (lista || !digito(codigo)))
            codigo = 0;
        // The situation closes a project line: the next key starts the next line at its name.
        if (coluna == cSituacao && m_lngColunaGrade == cSituacao) {
            grade->confirmaEdicao();
            grade->setCelulaAtual(std::min(grade->linhaAtual() + 1, m_xaProjetos->linhas() - 1), cNome);
            codigo = 0;
        }
    }
    for (int c = cNome; c <= cSituacao; ++c)
        grade->setCorFundoColuna(c, CorFundoCampo(grade));
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

void frmMinCusInv::TdbgProjetosInv_TeclaPressionada(int& codigo, int)
{
    GradeMatriz* grade = TdbgProjetosInv();
    if (codigo != teclado::vbKeyDelete && codigo != teclado::vbKeyBack)
        return;
    const int coluna = grade->colunaAtual();
    if (coluna >= cNome && coluna <= cSituacao)
        esvaziaCelulaAtual(grade, m_xaProjetos);
    codigo = 0;
    SetaTooBox(grade);
}

void frmMinCusInv::TdbgProjetosInv_AposGravarCelula(int coluna)
{
    GradeMatriz* grade = TdbgProjetosInv();
    SetaTooBox(grade);
    if (coluna == cSituacao)
        CriticaCmp();
    // A name typed on the last line opens another one below it.
    const int linha = grade->linhaAtual();
    if (linha == m_xaProjetos->linhas() - 1 && !m_xaProjetos->texto(linha, cNome).isEmpty()) {
        m_xaProjetos->redimensiona(m_xaProjetos->linhas() + 1, kColunasProjetos);
        m_intLinhasProjetos = m_xaProjetos->linhas() - 1;
        grade->atualiza();
    }
}

QString frmMinCusInv::textoCelulaAtual(const GradeMatriz* grade) const
{
    return grade->emEdicao() ? grade->textoEdicao() : grade->valor(grade->colunaAtual()).toString();
}

void frmMinCusInv::esvaziaCelulaAtual(GradeMatriz* grade, const PonteiroMatriz& matriz)
{
    if (grade->emEdicao())
        grade->setTextoEdicao(QString());
    matriz->setValor(grade->linhaAtual(), grade->colunaAtual(), QString());
    grade->atualiza();
}

void frmMinCusInv::CriticaCmp()
{
    GradeMatriz* grade = TdbgProjetosInv();
    const int linha = grade->linhaAtual();
    const int coluna = grade->colunaAtual();
    const QString texto = textoCelulaAtual(grade);
    const QString inicial = coluna == cAnoInicial ? texto : m_xaProjetos->texto(linha, cAnoInicial);
    const QString final = coluna == cAnoFinal ? texto : m_xaProjetos->texto(linha, cAnoFinal);
    const std::optional<QString> mensagem =
        CriticaCelulaProjeto(coluna, texto, inicial, final, m_chave.anoBase.toInt());
    if (mensagem) {
        MsgBox(*mensagem, vbInformation, kLegenda);
        esvaziaCelulaAtual(grade, m_xaProjetos);
    }
    grade->setFocus(Qt::OtherFocusReason);
}

// ---- the capital fields -------------------------------------------------------------------------------------

bool frmMinCusInv::capital_TeclaDigitada(QLineEdit* campo, int caractere)
{
    PintaFundo(txtEstrangeiro(), CorFundoCampo(txtEstrangeiro()));
    PintaFundo(txtNacional(), CorFundoCampo(txtNacional()));
    if (caractere != teclado::vbKeyReturn)
        SetaTooBox(campo);
    if (campo->selectedText().size() == 2)
        campo->clear();
    if (caractere == teclado::vbKeyReturn)
        return false;
    if (caractere != teclado::vbKeyBack && caractere != ',' && !digito(caractere))
        return true;
    const QString candidato = caractere == teclado::vbKeyBack ? campo->text() : campo->text() + QChar(caractere);
    if (ValorNumerico(candidato) <= 100)
        return false;
    campo->setText(candidato);
    MsgBox(QStringLiteral("O valor da Composição de Capital não deve exceder 100%."), vbCritical, kLegenda);
    campo->clear();
    campo->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmMinCusInv::capital_TeclaSolta(QLineEdit* campo)
{
    const QString texto = campo->text();
    if (texto.isEmpty())
        return;
    if (texto == QLatin1String(",")) {
        campo->setText(QStringLiteral("0,"));
        campo->setCursorPosition(2);
        return;
    }
    // A second decimal comma is not kept.
    if (texto.endsWith(QLatin1Char(',')) && texto.left(texto.size() - 1).contains(QLatin1Char(','))) {
        campo->setText(texto.left(texto.size() - 1));
        campo->setCursorPosition(static_cast<int>(texto.size() - 1));
    }
}

void frmMinCusInv::capital_LostFocus(QLineEdit* campo)
{
    QString texto = campo->text();
    const QString formatado = FormataDecimais(texto, 2, 4);
    if (formatado != campo->text())
        campo->setText(formatado);
}

bool frmMinCusInv::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (objeto == cmbMina()->cmbBox() && tipo == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
            cmbMina_LostFocus();
    }
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo != nullptr && (campo == txtNacional() || campo == txtEstrangeiro())) {
        if (tipo == QEvent::KeyPress) {
            const int caractere = teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento));
            if (caractere != 0 && capital_TeclaDigitada(campo, caractere))
                return true;
        } else if (tipo == QEvent::KeyRelease) {
            capital_TeclaSolta(campo);
        } else if (tipo == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason) {
            capital_LostFocus(campo);
        }
    }
    // Enter on an option or a box moves on as Tab does.
    if (tipo == QEvent::KeyPress && objeto->inherits("QAbstractButton") &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        teclado::EnviaTab(static_cast<QWidget*>(objeto));
        return true;
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
