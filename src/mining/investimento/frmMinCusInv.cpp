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

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7320;
constexpr int kBarraTop = 5940;
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 330;

const QStringList kCaixasISO = {QStringLiteral("chkISO9000Obtida"), QStringLiteral("chkISO9000Implantacao"),
                                QStringLiteral("chkISO14000Obtida"), QStringLiteral("chkISO14000Implantacao")};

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
        MostraErro(lista->ultimoErro());
    posicionaBarra();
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

std::optional<qint64> frmMinCusInv::minaEscolhida() const
{
    if (cmbMina()->ListIndex() < 0)
        return std::nullopt;
    return cmbMina()->ItemData(cmbMina()->ListIndex());
}

// ---- the mine list and showing a mine -----------------------------------------------------------------------

void frmMinCusInv::carregaMinas(const ConsultaLista& consulta)
{
    UCComboBox* minas = cmbMina();
    minas->Clear();
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        MostraErro(minas->erro());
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
        MostraErro(erro);
        return;
    }
    carregaMinas(ConsultaTodasMinas(m_chave));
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
        MostraErro(erro);
}

void frmMinCusInv::CarregaInvestimentoSelecionado()
{
    const auto mostrando = MostraRegistro();
    const std::optional<qint64> mina = minaEscolhida();
    std::optional<InvestimentoMina> dados;
    QSqlError erro;
    if (mina && !LeInvestimentoMina(m_chave, *mina, dados, &erro)) {
        MostraErro(erro);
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
    carregaMinas(ConsultaMinasNaoCadastradas(m_chave));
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
            MostraErro(dtgInvestimentos()->ultimoErro());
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
            MostraErro(dtgInvestimentos()->ultimoErro());
        dtgInvestimentos()->moveFirst();
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTelaInvestimento();
}

} // namespace zev
