#include "mining/custo/frmCustoLavraMina.h"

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

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kLegenda = QStringLiteral("Custo da Lavra");
const QString kPadraoValor = QStringLiteral("##,##0.00");
const QString kZero = QStringLiteral("0,00");
const QString kZeroUnitario = QStringLiteral("0,0000");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 60;
constexpr int kBarraTop = 30;
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 330;

// The menu colour of a cell closed for input, and the info background of one open for it.
QColor CorFechada()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

bool digito(int c)
{
    return c >= '0' && c <= '9';
}

void pintaMoldura(QWidget* controle, const QColor& cor)
{
    QPalette p = controle->palette();
    p.setColor(QPalette::Window, cor);
    controle->setPalette(p);
    controle->setAutoFillBackground(true);
}

void semCabecalho(GradeMatriz* grade)
{
    if (auto* visao = qobject_cast<QTableView*>(grade->visao()))
        visao->horizontalHeader()->hide();
}

} // namespace

frmCustoLavraMina::frmCustoLavraMina(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmCustoLavraMina"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this),
      m_xaItensCusto(std::make_shared<MatrizGrade>(0, kColunasCusto)),
      m_xaProducao(std::make_shared<MatrizGrade>(1, kColunasCusto)),
      m_xaCustoTotal(std::make_shared<MatrizGrade>(2, kColunasCusto)),
      m_xaPrecoVenda(std::make_shared<MatrizGrade>(1, kColunasCusto)),
      m_xaMinerios(std::make_shared<MatrizGrade>(0, kColunasMinerio))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("QRadioButton"),
                            QStringLiteral("QPushButton"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QLineEdit")});
    criaControles();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        CarregaCombo();
        preenchegrid();
        if (UccmbMina()->ListCount() > 0)
            UccmbMina()->setListIndex(0);
    }
    Carrega();
}

frmCustoLavraMina::~frmCustoLavraMina()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// ---- controls -------------------------------------------------------------------------------------------------

void frmCustoLavraMina::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString fra = QStringLiteral("fra");
    const QString fb = QStringLiteral("fraCustosBeneficiamento");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {fra, T::Moldura, {}, 60, 510, 9405, 915},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 120, 165, 450, 195, 0, fra},
        {QStringLiteral("UccmbMina"), T::Outro, {}, 1980, 105, 4500, 315, 0, fra, combo},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Minério(s) Produzido(s):"), 120, 570, 1800, 195, 0, fra},
        {QStringLiteral("TxtMinerio"), T::Texto, {}, 1980, 510, 6960, 315, 0, fra},
        {QStringLiteral("btGrid"), T::Botao, QStringLiteral("..."), 8955, 510, 330, 315, 0, fra},
        {QStringLiteral("TDBGrid3"), T::GradeMatriz, {}, 60, 1440, 9405, 300},
        {QStringLiteral("TDBGrid1"), T::GradeMatriz, {}, 60, 1800, 9405, 2220},
        {QStringLiteral("msfgCustoMedioTotal"), T::GradeMatriz, {}, 60, 4065, 9405, 525},
        {QStringLiteral("TDBGrid2"), T::GradeMatriz, {}, 60, 4680, 9405, 300},
        {fb, T::Moldura, {}, 60, 5010, 9405, 600},
        {QStringLiteral("lblCustosBeneficiamento"), T::Rotulo,
         QStringLiteral("Deseja informar os custos de forma conjunta \"Lavra/Beneficiamento\" quando do "
                        "preenchimento do Módulo de Beneficiamento?"), 120, 120, 7635, 420, 0, fb},
        {QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 7920, 195, 615, 255, 0, fb},
        {QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 8640, 195, 675, 255, 0, fb},
        {QStringLiteral("TDBGridCusto"), T::GradeLista, {}, 60, 5640, 9405, 1035},
        {QStringLiteral("TDBGMineriosII"), T::GradeMatriz, {}, 2040, 1335, 7425, 2700},
    });
    // clang-format on
    m_layout.controle<QLabel>(QStringLiteral("lblCustosBeneficiamento"))->setWordWrap(true);

    UCComboBox* minas = UccmbMina();
    minas->setConexao(Conexao());
    minas->setCampoItem(QStringLiteral("IdMina"));
    minas->setCampoTexto(QStringLiteral("DescMina"));
    // The mines in the order of their numbers.
    minas->setSorted(false);
    PintaFundo(minas, CorFundoCampo(minas));
    connect(minas, &UCComboBox::Click, this, &frmCustoLavraMina::UccmbMina_Click);
    connect(minas, &UCComboBox::TeclaDigitada, this, [minas](int& codigo) {
        if (codigo != teclado::vbKeyReturn)
            return;
        codigo = 0;
        teclado::EnviaTab(minas->cmbBox());
    });

    TxtMinerio()->setReadOnly(true);
    TxtMinerio()->installEventFilter(this);
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
    connect(btGrid(), &QPushButton::clicked, this, &frmCustoLavraMina::btGrid_Click);
    m_layout.controle(QStringLiteral("fra"))->installEventFilter(this);

    connect(OptSim(), &QRadioButton::clicked, this, [this] {
        SetaTooBox(OptSim());
        OptSim_Click();
    });
    connect(OptNao(), &QRadioButton::clicked, this, [this] {
        SetaTooBox(OptNao());
        OptNao_Click();
    });

    GradeMatriz* minerios = TDBGMineriosII();
    minerios->defineColunas({ColunaGrade(QStringLiteral("Minério"), 2200).trava(),
                             ColunaGrade(QStringLiteral("Produção"), 1000).trava().direita(),
                             ColunaGrade(QStringLiteral("Substância"), 2200).trava(),
                             ColunaGrade(QString(), 200).marcacao().centralizada()});
    minerios->setTitulo(
        QStringLiteral("Após selecionar o(s) Minério(s), pressione novamente o botão da caixa de seleção."));
    minerios->setMatriz(m_xaMinerios);
    minerios->hide();
    connect(minerios, &GradeMatriz::AntesGravarCelula, this, &frmCustoLavraMina::TDBGMineriosII_AntesGravarCelula);
    connect(minerios, &GradeMatriz::EdicaoCelula, this, &frmCustoLavraMina::TDBGMineriosII_EdicaoCelula);
    connect(minerios, &GradeMatriz::CliqueGrade, this, &frmCustoLavraMina::TDBGMineriosII_CliqueGrade);
    connect(minerios, &GradeMatriz::LostFocus, this, &frmCustoLavraMina::TDBGMineriosII_LostFocus);

    GradeLista* lista = TDBGridCusto();
    lista->defineColunas({
        {QStringLiteral("DescMina"), QStringLiteral("Mina"), 1800},
        {QStringLiteral("DescGrupoMinerio"), QStringLiteral("Minério(s) Produzido(s)"), 2500},
        {QStringLiteral("ProducAnoBase"), QStringLiteral("Produção no Ano-Base"), 1900,
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("TotalCusto"), QStringLiteral("Custo Total"), 1500, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("CustoMedio"), QStringLiteral("Custo Unitário"), 1400, Qt::AlignRight | Qt::AlignVCenter},
    });
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_blnCarregando)
            return;
        const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
        const auto preenchendo = PreenchimentoPorCodigo();
        OperacaoForm = 0;
        MontaTelaCusto();
        blnAlteraCampo = false;
        DefineEstado(TDBGridCusto()->vazia() ? EstadoBarra::Vazio : EstadoBarra::Navegacao);
    });
    connect(lista, &GradeLista::CliqueGrade, this, [this] {
        escondeMinerios();
        HabilitaPrecoVenda();
    });
    const ConsultaLista consulta = ConsultaGruposCusto(m_chave);
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    if (!lista->abre(consulta.sql, consulta.valores))
        mostraErro(lista->ultimoErro());
    posicionaBarra();
}

void frmCustoLavraMina::posicionaBarra()
{
    const QSize dica = ToolbarZEV()->sizeHint();
    ToolbarZEV()->setGeometry(px(kBarraLeft), px(kBarraTop), std::max(px(kLarguraBarra), dica.width()),
                              std::max(px(kAlturaBarra), dica.height()));
}

void frmCustoLavraMina::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

UCComboBox* frmCustoLavraMina::UccmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UccmbMina"));
}

QLineEdit* frmCustoLavraMina::TxtMinerio() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("TxtMinerio"));
}

QPushButton* frmCustoLavraMina::btGrid() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("btGrid"));
}

GradeMatriz* frmCustoLavraMina::TDBGMineriosII() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGMineriosII"));
}

GradeMatriz* frmCustoLavraMina::TDBGrid1() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
}

GradeMatriz* frmCustoLavraMina::TDBGrid2() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid2"));
}

GradeMatriz* frmCustoLavraMina::TDBGrid3() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid3"));
}

GradeMatriz* frmCustoLavraMina::msfgCustoMedioTotal() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("msfgCustoMedioTotal"));
}

GradeLista* frmCustoLavraMina::TDBGridCusto() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGridCusto"));
}

QGroupBox* frmCustoLavraMina::fraCustosBeneficiamento() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraCustosBeneficiamento"));
}

QRadioButton* frmCustoLavraMina::OptSim() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptSim"));
}

QRadioButton* frmCustoLavraMina::OptNao() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptNao"));
}

void frmCustoLavraMina::mostraErro(const QSqlError& erro) const
{
    MsgBox(TextoErro(erro), vbCritical, kLegenda);
}

std::optional<qint64> frmCustoLavraMina::minaEscolhida() const
{
    if (UccmbMina()->ListIndex() < 0)
        return std::nullopt;
    return UccmbMina()->ItemData(UccmbMina()->ListIndex());
}

std::optional<qint64> frmCustoLavraMina::minaDoGrupo() const
{
    if (!TDBGridCusto()->temRegistroAtual())
        return std::nullopt;
    return TDBGridCusto()->campo(QStringLiteral("IdMina")).toLongLong();
}

std::optional<qint64> frmCustoLavraMina::grupoAtual() const
{
    if (!TDBGridCusto()->temRegistroAtual())
        return std::nullopt;
    return TDBGridCusto()->campo(QStringLiteral("IdGrupoMinerio")).toLongLong();
}

// ---- the sheet's fixed content ----------------------------------------------------------------------------------

void frmCustoLavraMina::preenchegrid()
{
    QSqlError erro;
    if (!ItensCusto(m_itens, &erro))
        mostraErro(erro);
    // Every item of the catalogue, however many it holds.
    m_xaItensCusto->redimensiona(static_cast<int>(m_itens.size()), kColunasCusto);
    for (int r = 0; r < m_itens.size(); ++r) {
        m_xaItensCusto->setValor(r, cCodigo, m_itens.at(r).idCusto);
        m_xaItensCusto->setValor(r, cDescricao, m_itens.at(r).descricao);
        m_xaItensCusto->setValor(r, cValor, kZero);
    }
    m_xaProducao->setValor(0, cDescricao, QStringLiteral("Produção Total no Ano-Base"));
    m_xaCustoTotal->setValor(0, cCodigo, QStringLiteral("8"));
    m_xaCustoTotal->setValor(0, cDescricao, QStringLiteral("Custo Total (R$)"));
    m_xaCustoTotal->setValor(0, cValor, kZero);
    m_xaCustoTotal->setValor(1, cCodigo, QStringLiteral("9"));
    m_xaCustoTotal->setValor(1, cDescricao, QStringLiteral("Custo Unitário"));
    m_xaCustoTotal->setValor(1, cUnitario, kZeroUnitario);
    m_xaPrecoVenda->setValor(0, cCodigo, QStringLiteral("10"));
    m_xaPrecoVenda->setValor(0, cDescricao, QStringLiteral("Preço Médio de Venda (FOB - MINA)"));
    m_xaPrecoVenda->setValor(0, cUnitario, kZero);

    const QColor cinza = palette().color(QPalette::Button);
    const auto fixa = [&cinza](const QString& legenda, int largura) {
        ColunaGrade c(legenda, largura);
        c.trava();
        c.corFundo = cinza;
        return c;
    };
    TDBGrid1()->defineColunas(
        {fixa(QString(), 600).centralizada(), fixa(QStringLiteral("Itens do Custo de Lavra no Ano-Base:"), 4635),
         ColunaGrade(QStringLiteral("Custo Total Anual (R$)"), 2100).direita().formato(kPadraoValor).maximo(15),
         fixa(QStringLiteral("R$/ Unidade de Medida"), 1995).direita().formato(kPadraoValor)});
    TDBGrid3()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), 4635),
                               fixa(QString(), 2100).direita().formato(kPadraoValor), fixa(QString(), 1995)});
    msfgCustoMedioTotal()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), 4635),
                                          fixa(QString(), 2100).direita().formato(QStringLiteral("##,##0.#0")),
                                          fixa(QString(), 1995).direita().formato(QStringLiteral("##,##0.0000"))});
    TDBGrid2()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), 4635), fixa(QString(), 2100),
                               ColunaGrade(QString(), 1995).direita().maximo(20)});
    msfgCustoMedioTotal()->setSomenteLeitura(true);
    TDBGrid3()->setMatriz(m_xaProducao);
    TDBGrid2()->setMatriz(m_xaPrecoVenda);
    TDBGrid1()->setMatriz(m_xaItensCusto);
    msfgCustoMedioTotal()->setMatriz(m_xaCustoTotal);
    for (GradeMatriz* grade : {TDBGrid1(), TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()}) {
        // The sheet shows every row at once: no scroll bars.
        if (auto* visao = qobject_cast<QTableView*>(grade->visao())) {
            visao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            visao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        grade->setAlturaLinhas(225);
        grade->setSeletoresRegistro(false);
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    }
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        semCabecalho(grade);
    TDBGrid1()->setEstiloLinhaAtivo(true);
    connect(TDBGrid1(), &GradeMatriz::EstiloLinha, this, [this, cinza](int linha, EstiloGrade& estilo) {
        if (linhaSubtotal(linha))
            estilo.corFundo = cinza;
    });
    connect(TDBGrid1(), &GradeMatriz::TeclaPressionada, this, &frmCustoLavraMina::TDBGrid1_TeclaPressionada);
    connect(TDBGrid1(), &GradeMatriz::TeclaDigitada, this, &frmCustoLavraMina::TDBGrid1_TeclaDigitada);
    connect(TDBGrid1(), &GradeMatriz::AposGravarCelula, this, [this] {
        ATUALIZAGRID();
        somagrid();
    });
    connect(TDBGrid1(), &GradeMatriz::MudancaCelulaAtual, this, &frmCustoLavraMina::TDBGrid1_MudancaCelulaAtual);
    connect(TDBGrid1(), &GradeMatriz::LostFocus, this, &frmCustoLavraMina::TDBGrid1_LostFocus);
    connect(TDBGrid1(), &GradeMatriz::CliqueGrade, this, &frmCustoLavraMina::escondeMinerios);
    connect(TDBGrid3(), &GradeMatriz::CliqueGrade, this, &frmCustoLavraMina::escondeMinerios);
    connect(msfgCustoMedioTotal(), &GradeMatriz::CliqueGrade, this, &frmCustoLavraMina::escondeMinerios);
    connect(TDBGrid2(), &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(TDBGrid2());
    });
    connect(TDBGrid2(), &GradeMatriz::TeclaDigitada, this, &frmCustoLavraMina::TDBGrid2_TeclaDigitada);
    connect(TDBGrid2(), &GradeMatriz::AposGravarCelula, this, &frmCustoLavraMina::ATUALIZAGRID);
    connect(TDBGrid2(), &GradeMatriz::MudancaCelulaAtual, this, [this] {
        ATUALIZAGRID();
        TDBGrid2()->setColunaAtual(cUnitario);
    });
    connect(TDBGrid2(), &GradeMatriz::LostFocus, this, &frmCustoLavraMina::TDBGrid2_LostFocus);
    connect(TDBGrid2(), &GradeMatriz::CliqueGrade, this, [this] {
        HabilitaPrecoVenda();
        escondeMinerios();
    });
}

// ---- loading and the mine lists ---------------------------------------------------------------------------------

int frmCustoLavraMina::QuantidadeRegistros() const
{
    return TDBGridCusto()->totalRegistros();
}

void frmCustoLavraMina::MontaTela()
{
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    MontaTelaCusto();
}

void frmCustoLavraMina::CarregaCombo()
{
    UCComboBox* minas = UccmbMina();
    minas->Clear();
    const ConsultaLista consulta = ConsultaMinasComProducao(m_chave);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        mostraErro(minas->erro());
}

void frmCustoLavraMina::SubtrairMinaDaCombo()
{
    if (!m_blnAtualizaListaMinas)
        return;
    UCComboBox* minas = UccmbMina();
    minas->Clear();
    const ConsultaLista consulta = ConsultaMinasSemGrupo(m_chave);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        mostraErro(minas->erro());
    m_blnAtualizaListaMinas = false;
    if (minas->ListCount() > 0)
        minas->setListIndex(0);
}

void frmCustoLavraMina::UccmbMina_Click()
{
    TDBGMineriosII()->hide();
    TxtMinerio()->clear();
    // What was composed for the mine before goes with it: its production, unit, costs and price.
    m_substanciasReferencia.clear();
    m_minerioReferencia = 0;
    m_xaProducao->setValor(0, cValor, QString());
    m_xaProducao->setValor(0, cUnitario, QString());
    TDBGrid3()->atualiza();
    LimpaCamposCusto();
    CriarTrueDBGridHierarquico();
    limpaOpcoes();
    Verifica_Minerio();
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
}

// ---- the ore selection list ---------------------------------------------------------------------------------------

void frmCustoLavraMina::CriarTrueDBGridHierarquico()
{
    m_linhas.clear();
    const std::optional<qint64> mina = minaEscolhida();
    QSqlError erro;
    if (mina && !LinhasMinerioLivres(m_chave, *mina, m_linhas, &erro))
        mostraErro(erro);
    m_xaMinerios->limpa();
    m_xaMinerios->redimensiona(static_cast<int>(m_linhas.size()), kColunasMinerio);
    for (int r = 0; r < m_linhas.size(); ++r) {
        const LinhaMinerioCusto& l = m_linhas.at(r);
        // A line's ore and production head its first substance row, as an opened-out band shows them.
        if (r == 0 || !l.mesmaLinha(m_linhas.at(r - 1))) {
            m_xaMinerios->setValor(r, cMinerio, l.descMinerio);
            m_xaMinerios->setValor(r, cProducao, FormataNumero(l.producao, QStringLiteral("#,##0.00")));
        }
        m_xaMinerios->setValor(r, cSubstancia, l.descSubstancia);
        m_xaMinerios->setValor(r, cMarca, QStringLiteral("0"));
    }
    TDBGMineriosII()->reassocia();
}

void frmCustoLavraMina::btGrid_Click()
{
    GradeMatriz* minerios = TDBGMineriosII();
    if (minerios->isHidden()) {
        minerios->show();
        minerios->raise();
        minerios->setFocus(Qt::OtherFocusReason);
    } else {
        escondeMinerios();
    }
    HabilitaPrecoVenda();
}

void frmCustoLavraMina::escondeMinerios()
{
    GradeMatriz* minerios = TDBGMineriosII();
    if (minerios->isHidden())
        return;
    minerios->confirmaEdicao();
    minerios->hide();
    TDBGMineriosII_LostFocus();
}

QList<qint64> frmCustoLavraMina::substanciasDaLinha(int linha) const
{
    QList<qint64> substancias;
    for (const LinhaMinerioCusto& l : m_linhas)
        if (l.mesmaLinha(m_linhas.at(linha)))
            substancias << l.idSubstancia;
    return substancias;
}

QList<LinhaMinerioCusto> frmCustoLavraMina::linhasEscolhidas() const
{
    QList<LinhaMinerioCusto> escolhidas;
    for (int r = 0; r < m_linhas.size(); ++r)
        if (GradeMatriz::marcado(m_xaMinerios->valor(r, cMarca)))
            escolhidas << m_linhas.at(r);
    return escolhidas;
}

void frmCustoLavraMina::TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant&, bool& cancelar)
{
    GradeMatriz* minerios = TDBGMineriosII();
    const int linha = minerios->linhaAtual();
    if (coluna != cMarca || linha < 0 || linha >= m_linhas.size() || !GradeMatriz::marcado(minerios->valor(cMarca)))
        return;
    const LinhaMinerioCusto& atual = m_linhas.at(linha);
    if (linhasEscolhidas().isEmpty()) {
        m_substanciasReferencia = substanciasDaLinha(linha);
        m_minerioReferencia = atual.idMinerio;
        return;
    }
    if (LinhaCompativel(m_substanciasReferencia, m_minerioReferencia, substanciasDaLinha(linha), atual.idMinerio))
        return;
    MsgBox(QStringLiteral("Não é possível selecionar mais de um minério cuja substância associada seja diferente da "
                          "anterior."),
           vbInformation, kLegenda);
    cancelar = true;
}

void frmCustoLavraMina::TDBGMineriosII_EdicaoCelula(int coluna)
{
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
    GradeMatriz* minerios = TDBGMineriosII();
    const int linha = minerios->linhaAtual();
    if (coluna != cMarca || linha < 0 || linha >= m_linhas.size())
        return;
    // Ticking one substance of a line ticks the whole line.
    const QVariant marca = minerios->valor(cMarca);
    for (int r = 0; r < m_linhas.size(); ++r)
        if (r != linha && m_linhas.at(r).mesmaLinha(m_linhas.at(linha)))
            m_xaMinerios->setValor(r, cMarca, marca);
    minerios->atualiza();
}

void frmCustoLavraMina::TDBGMineriosII_CliqueGrade()
{
    // With nothing ticked, the next line ticked becomes the reference.
    if (linhasEscolhidas().isEmpty()) {
        m_substanciasReferencia.clear();
        m_minerioReferencia = 0;
    }
}

void frmCustoLavraMina::TDBGMineriosII_LostFocus()
{
    if (m_linhas.isEmpty())
        return;
    const ComposicaoGrupo c = ComporGrupo(linhasEscolhidas());
    TxtMinerio()->setText(c.listaMinerios);
    m_xaProducao->setValor(0, cValor, c.producao ? FormataNumero(*c.producao, QStringLiteral("##,##0.#0")) : QString());
    if (c.producao)
        defineCabecalhoUnidade(c.unidade);
    TDBGrid3()->atualiza();
    Verifica_Minerio();
    if (!TxtMinerio()->text().trimmed().isEmpty())
        PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

void frmCustoLavraMina::Verifica_Minerio()
{
    m_blnMovimentoBeneficiamento = false;
    const QList<LinhaMinerioCusto> escolhidas = linhasEscolhidas();
    const std::optional<qint64> mina = minaEscolhida();
    if (escolhidas.isEmpty() || !mina) {
        aplicaEstadoCustos(EstadoCustos::Fechado);
        return;
    }
    QSqlError erro;
    if (!HaMovimentoBeneficiamento(m_chave, *mina, escolhidas, m_blnMovimentoBeneficiamento, &erro)) {
        mostraErro(erro);
        aplicaEstadoCustos(EstadoCustos::Fechado);
        return;
    }
    aplicaEstadoCustos(m_blnMovimentoBeneficiamento ? EstadoCustos::Pergunta : EstadoCustos::Aberto);
}

void frmCustoLavraMina::aplicaEstadoCustos(EstadoCustos estado)
{
    habilitaPergunta(estado == EstadoCustos::Pergunta);
    if (estado == EstadoCustos::Aberto)
        limpaOpcoes();
    habilitaGradesCusto(estado == EstadoCustos::Aberto);
}

// ---- the beneficiation-costs question -----------------------------------------------------------------------------

void frmCustoLavraMina::pintaPergunta(const QColor& cor)
{
    for (QWidget* w : {static_cast<QWidget*>(fraCustosBeneficiamento()),
                       m_layout.controle(QStringLiteral("lblCustosBeneficiamento")), static_cast<QWidget*>(OptSim()),
                       static_cast<QWidget*>(OptNao())})
        pintaMoldura(w, cor);
}

void frmCustoLavraMina::limpaOpcoes()
{
    for (QRadioButton* opcao : {OptSim(), OptNao()}) {
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
}

void frmCustoLavraMina::habilitaPergunta(bool habilitar)
{
    fraCustosBeneficiamento()->setEnabled(habilitar);
}

void frmCustoLavraMina::habilitaGradesCusto(bool habilitar)
{
    const QColor cor = habilitar ? CorFundoCampo(TDBGrid1()) : CorFechada();
    for (GradeMatriz* grade : {TDBGrid3(), TDBGrid1(), msfgCustoMedioTotal(), TDBGrid2()})
        grade->setEnabled(habilitar);
    TDBGrid1()->setCorFundoColuna(cValor, cor);
    TDBGrid2()->setCorFundoColuna(cUnitario, cor);
}

void frmCustoLavraMina::OptNao_Click()
{
    const QColor botao = g.glngCorBotao.isValid() ? g.glngCorBotao : palette().color(QPalette::Window);
    pintaPergunta(botao);
    habilitaPergunta(true);
    habilitaGradesCusto(true);
}

void frmCustoLavraMina::OptSim_Click()
{
    const QColor botao = g.glngCorBotao.isValid() ? g.glngCorBotao : palette().color(QPalette::Window);
    pintaPergunta(botao);
    if (ValorNumerico(m_xaCustoTotal->texto(0, cValor)) > 0 &&
        MsgBox(QStringLiteral("Os dados contidos Custos serão excluídos. Deseja continuar?"), vbQuestion + vbYesNo,
               kLegenda) != vbYes) {
        OptNao()->setChecked(true);
        OptNao_Click();
        return;
    }
    LimpaCamposCusto();
    habilitaGradesCusto(false);
}

// ---- the sheet ------------------------------------------------------------------------------------------------------

bool frmCustoLavraMina::linhaSubtotal(int linha) const
{
    return linha >= 0 && linha < m_itens.size() && m_itens.at(linha).tipo != TipoItemCusto::Item;
}

void frmCustoLavraMina::defineCabecalhoUnidade(const QString& unidade)
{
    TDBGrid1()->setLegenda(cUnitario, QStringLiteral("R$/") + unidade);
}

void frmCustoLavraMina::somagrid()
{
    QVector<TipoItemCusto> tipos;
    QStringList custos;
    for (int r = 0; r < m_itens.size(); ++r) {
        tipos << m_itens.at(r).tipo;
        custos << m_xaItensCusto->texto(r, cValor);
    }
    const QString producao = m_xaProducao->texto(0, cValor);
    const TotaisCusto t = SomaCustos(tipos, custos, producao);
    for (int r = 0; r < m_itens.size(); ++r)
        if (linhaSubtotal(r))
            m_xaItensCusto->setValor(r, cValor, FormataNumero(t.valores.at(r), kPadraoValor));
    // Up to six decimals, none written for a whole total.
    QString total = FormataNumero(t.total, QStringLiteral("##,##0.######"));
    if (total.endsWith(QLatin1Char(',')))
        total.chop(1);
    m_xaCustoTotal->setValor(0, cValor, total);
    m_xaCustoTotal->setValor(1, cUnitario, FormataNumero(t.custoUnitario, QStringLiteral("##,##0.0000")));
    msfgCustoMedioTotal()->atualiza();
    if (!TxtMinerio()->text().isEmpty()) {
        for (int r = 0; r < m_itens.size(); ++r) {
            const std::optional<double>& u = t.unitarios.at(r);
            m_xaItensCusto->setValor(r, cUnitario, u ? FormataNumero(*u, kPadraoValor) : QStringLiteral("0"));
        }
    }
    TDBGrid1()->atualiza();
}

void frmCustoLavraMina::refazVazios()
{
    for (int r = 0; r < m_itens.size(); ++r)
        if (m_xaItensCusto->texto(r, cValor).isEmpty())
            m_xaItensCusto->setValor(r, cValor, kZero);
}

void frmCustoLavraMina::ATUALIZAGRID()
{
    refazVazios();
    if (m_xaPrecoVenda->texto(0, cUnitario).isEmpty())
        m_xaPrecoVenda->setValor(0, cUnitario, kZero);
    TDBGrid1()->atualiza();
    TDBGrid2()->atualiza();
}

void frmCustoLavraMina::TDBGrid1_TeclaPressionada(int& codigo, int)
{
    if (codigo != teclado::vbKeyDelete)
        return;
    SetaTooBox(TDBGrid1());
    if (linhaSubtotal(TDBGrid1()->linhaAtual()))
        codigo = 0;
}

void frmCustoLavraMina::TDBGrid1_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid1();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cValor, CorFundoCampo(grade));
    if (linhaSubtotal(grade->linhaAtual())) {
        codigo = 0;
    } else if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        somagrid();
    } else if (codigo != teclado::vbKeyBack && !digito(codigo)) {
        // Costs are whole reais.
        codigo = 0;
    }
}

void frmCustoLavraMina::TDBGrid1_MudancaCelulaAtual(int, int colunaAnterior)
{
    GradeMatriz* grade = TDBGrid1();
    if (grade->colunaAtual() != colunaAnterior && grade->colunaAtual() != cValor)
        grade->setColunaAtual(cValor);
    refazVazios();
    somagrid();
}

void frmCustoLavraMina::TDBGrid1_LostFocus()
{
    TDBGrid1()->confirmaEdicao();
    refazVazios();
    somagrid();
}

void frmCustoLavraMina::TDBGrid2_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid2();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cUnitario, CorFundoCampo(grade));
    if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        teclado::EnviaTab(grade->visao());
        return;
    }
    const QString texto = grade->emEdicao() ? grade->textoEdicao() : grade->valor(cUnitario).toString();
    if (codigo == ',' && !texto.contains(QLatin1Char(',')))
        return;
    if (codigo != teclado::vbKeyBack && !digito(codigo))
        codigo = 0;
}

void frmCustoLavraMina::TDBGrid2_LostFocus()
{
    TDBGrid2()->confirmaEdicao();
    QString preco = m_xaPrecoVenda->texto(0, cUnitario);
    m_xaPrecoVenda->setValor(0, cUnitario, FormataDecimais(preco, 2, 6));
    ATUALIZAGRID();
}

void frmCustoLavraMina::HabilitaPrecoVenda()
{
    const std::optional<qint64> mina = minaEscolhida();
    bool vendas = false;
    QSqlError erro;
    if (mina && !HaVendas(m_chave, *mina, {}, false, vendas, &erro))
        mostraErro(erro);
    // A price stored earlier can still be corrected or cleared.
    const bool habilitar = vendas || ValorNumerico(m_xaPrecoVenda->texto(0, cUnitario)) != 0;
    TDBGrid2()->setEnabled(habilitar && TDBGrid1()->isEnabled());
    TDBGrid2()->setCorFundoColuna(cUnitario, TDBGrid2()->isEnabled() ? CorFundoCampo(TDBGrid2()) : CorFechada());
}

void frmCustoLavraMina::LimpaCamposCusto()
{
    for (int r = 0; r < m_itens.size(); ++r) {
        m_xaItensCusto->setValor(r, cUnitario, QString());
        m_xaItensCusto->setValor(r, cValor, kZero);
    }
    TDBGrid1()->reassocia();
    m_xaPrecoVenda->setValor(0, cUnitario, kZero);
    m_xaCustoTotal->setValor(0, cValor, kZero);
    m_xaCustoTotal->setValor(1, cUnitario, kZeroUnitario);
    defineCabecalhoUnidade(QString());
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        grade->atualiza();
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
}

// ---- clearing and showing a group ---------------------------------------------------------------------------------

void frmCustoLavraMina::LimpaCampos()
{
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
    m_substanciasReferencia.clear();
    m_minerioReferencia = 0;
    LimpaCamposCusto();
    UccmbMina()->setEnabled(true);
    btGrid()->setEnabled(true);
    TxtMinerio()->setEnabled(true);
    TxtMinerio()->clear();
    TDBGMineriosII()->hide();
    SubtrairMinaDaCombo();
    m_xaProducao->setValor(0, cValor, QString());
    m_xaProducao->setValor(0, cUnitario, QString());
    TDBGrid3()->atualiza();
    blnAlteraCampo = false;
    if (QuantidadeRegistros() > 0)
        UccmbMina()->setFocus(Qt::OtherFocusReason);
    CriarTrueDBGridHierarquico();
    OperacaoForm = 1;
    m_blnMovimentoBeneficiamento = false;
    limpaOpcoes();
    habilitaPergunta(false);
    habilitaGradesCusto(false);
}

void frmCustoLavraMina::MontaTelaCusto()
{
    GradeLista* lista = TDBGridCusto();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    const qint64 idMina = lista->campo(QStringLiteral("IdMina")).toLongLong();
    const qint64 idGrupo = lista->campo(QStringLiteral("IdGrupoMinerio")).toLongLong();
    CarregaCombo();
    UccmbMina()->SelecionarItem(idMina);
    m_xaProducao->setValor(0, cValor, lista->campo(QStringLiteral("ProducAnoBase")).toString());
    TDBGrid3()->atualiza();
    GrupoCustoLido grupo;
    QSqlError erro;
    if (!LeGrupoCusto(m_chave, idMina, idGrupo, grupo, &erro)) {
        mostraErro(erro);
        return;
    }
    if (!grupo.minerios.isEmpty())
        TxtMinerio()->setText(grupo.minerios.join(QStringLiteral(" + ")));
    if (UccmbMina()->ListIndex() < 0)
        return;
    m_xaProducao->setValor(0, cUnitario, grupo.unidadeProducao);
    // Every figure comes from the group shown: one without stored costs shows zeros, never the previous group's.
    for (int r = 0; r < m_itens.size(); ++r) {
        const std::optional<double> valor = grupo.custos.value(m_itens.at(r).idCusto);
        m_xaItensCusto->setValor(r, cValor, valor ? FormataNumero(*valor, QStringLiteral("##,##0.#0")) : kZero);
    }
    const std::optional<double> preco = grupo.custos.value(kCustoPrecoVenda);
    QString textoPreco = preco ? FormataNumero(*preco, QStringLiteral("0.##########")) : kZero;
    m_xaPrecoVenda->setValor(0, cUnitario, preco ? FormataDecimais(textoPreco, 2, 6) : kZero);
    TDBGrid2()->atualiza();
    somagrid();
    defineCabecalhoUnidade(grupo.unidadeProducao);
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    // A stored group keeps its mine and ores: a change of them would be written under another group.
    UccmbMina()->setEnabled(false);
    btGrid()->setEnabled(false);
    TxtMinerio()->setEnabled(false);
    TDBGrid3()->atualiza();
    const QString resposta = grupo.custoBeneficiamento.toString();
    if (grupo.existe) {
        if (resposta == QLatin1String("-1")) {
            OptSim()->setChecked(true);
            LimpaCamposCusto();
        } else if (resposta == QLatin1String("0")) {
            OptNao()->setChecked(true);
        } else {
            limpaOpcoes();
        }
    }
    // A stored group answered the question when it applied: a save of its changes asks for the answer again.
    m_blnMovimentoBeneficiamento = OptSim()->isChecked() || OptNao()->isChecked();
    habilitaPergunta(m_blnMovimentoBeneficiamento);
    habilitaGradesCusto(!OptSim()->isChecked());
    HabilitaPrecoVenda();
}

// ---- the tool bar --------------------------------------------------------------------------------------------------

void frmCustoLavraMina::InicioComando(int indice)
{
    escondeMinerios();
    TDBGrid1()->confirmaEdicao();
    TDBGrid2_LostFocus();
    somagrid();
    if (indice == BotaoNovo)
        m_blnAtualizaListaMinas = true;
}

void frmCustoLavraMina::AposNovo()
{
    if (QuantidadeRegistros() == 0)
        DefineEstado(EstadoBarra::Vazio);
}

void frmCustoLavraMina::TeclaEsc()
{
    // Esc has no command on this screen.
}

bool frmCustoLavraMina::CriticaGravacao()
{
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    const auto recusa = [this] {
        MsgBox(TextoMensagem(109), vbInformation, kLegenda);
        TDBGrid1()->atualiza();
        return false;
    };
    const std::optional<qint64> mina = minaEscolhida();
    if (!mina) {
        PintaFundo(UccmbMina(), CorErroCampo());
        return recusa();
    }
    if (TxtMinerio()->text().isEmpty()) {
        PintaFundo(TxtMinerio(), CorErroCampo());
        TxtMinerio()->setFocus(Qt::OtherFocusReason);
        return recusa();
    }
    if (m_blnMovimentoBeneficiamento) {
        if (!OptSim()->isChecked() && !OptNao()->isChecked()) {
            pintaPergunta(CorErroCampo());
            return recusa();
        }
        if (OptSim()->isChecked()) {
            TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
            return true;
        }
    }
    if (LeNumero(m_xaCustoTotal->texto(0, cValor)).value_or(0) == 0) {
        TDBGrid1()->setFocus(Qt::OtherFocusReason);
        TDBGrid1()->setLinhaAtual(0);
        TDBGrid1()->setCorFundoColuna(cValor, CorErroCampo());
        return recusa();
    }
    // Without an ore line listed the price is not examined.
    if (m_linhas.isEmpty()) {
        TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        return true;
    }
    bool vendas = false;
    QSqlError erro;
    if (!HaVendas(m_chave, *mina, linhasEscolhidas(), true, vendas, &erro)) {
        // Without knowing the sales the price cannot be judged: nothing is stored.
        mostraErro(erro);
        return false;
    }
    // The price is judged as it will be stored.
    if (vendas && PrecoVendaGravado(m_xaPrecoVenda->texto(0, cUnitario)) == 0) {
        TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        TDBGrid2()->setFocus(Qt::OtherFocusReason);
        TDBGrid2()->setCelulaAtual(0, cUnitario);
        TDBGrid2()->setCorFundoColuna(cUnitario, CorErroCampo());
        return recusa();
    }
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    return true;
}

GravacaoGrupo frmCustoLavraMina::leGravacao() const
{
    GravacaoGrupo gravacao;
    if (OptSim()->isChecked())
        gravacao.custoBeneficiamento = QStringLiteral("-1");
    else if (OptNao()->isChecked())
        gravacao.custoBeneficiamento = QStringLiteral("0");
    for (int r = 0; r < m_itens.size(); ++r)
        gravacao.custos << qMakePair(m_itens.at(r).idCusto, LeNumero(m_xaItensCusto->texto(r, cValor)).value_or(0));
    gravacao.precoVenda = PrecoVendaGravado(m_xaPrecoVenda->texto(0, cUnitario));
    return gravacao;
}

bool frmCustoLavraMina::IncluirRegistro()
{
    const std::optional<qint64> mina = minaEscolhida();
    if (!mina)
        return false;
    NovoGrupo novo;
    static_cast<GravacaoGrupo&>(novo) = leGravacao();
    novo.denominacao = DenominacaoGrupo(TxtMinerio()->text());
    novo.producao = LeNumero(m_xaProducao->texto(0, cValor)).value_or(0);
    // One ore row per line, under the substance of its first row.
    for (const LinhaMinerioCusto& l : linhasEscolhidas())
        if (std::none_of(novo.linhas.cbegin(), novo.linhas.cend(),
                         [&l](const LinhaMinerioCusto& v) { return v.mesmaLinha(l); }))
            novo.linhas << l;
    qint64 grupo = 0;
    QSqlError erro;
    if (!IncluiGrupoCusto(m_chave, *mina, novo, grupo, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_grupoGravado = qMakePair(*mina, grupo);
    return true;
}

bool frmCustoLavraMina::AlterarRegistro()
{
    const std::optional<qint64> mina = minaDoGrupo();
    const std::optional<qint64> grupo = grupoAtual();
    if (!mina || !grupo)
        return false;
    QSqlError erro;
    if (!AlteraGrupoCusto(m_chave, *mina, *grupo, leGravacao(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_grupoGravado = qMakePair(*mina, *grupo);
    return true;
}

void frmCustoLavraMina::AposGravar(int modo)
{
    const auto gravado = std::exchange(m_grupoGravado, std::nullopt);
    if (!gravado)
        return;
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
        GradeLista* lista = TDBGridCusto();
        if (!lista->reconsulta())
            mostraErro(lista->ultimoErro());
        // A new group shows the mine's first group; a changed one stays on the list.
        for (int r = 0; r < lista->totalRegistros(); ++r) {
            if (lista->campo(r, QStringLiteral("IdMina")).toLongLong() == gravado->first &&
                (modo == 1 || lista->campo(r, QStringLiteral("IdGrupoMinerio")).toLongLong() == gravado->second)) {
                lista->moveTo(r);
                break;
            }
        }
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    MontaTelaCusto();
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

void frmCustoLavraMina::mousePressEvent(QMouseEvent* evento)
{
    escondeMinerios();
    TelaCapitulo::mousePressEvent(evento);
}

bool frmCustoLavraMina::ExcluirRegistro()
{
    const std::optional<qint64> mina = minaDoGrupo();
    const std::optional<qint64> grupo = grupoAtual();
    if (!mina || !grupo)
        return false;
    QSqlError erro;
    if (!ExcluiGrupoCusto(m_chave, *mina, *grupo, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmCustoLavraMina::AposExcluir()
{
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    if (!TDBGridCusto()->reconsulta())
        mostraErro(TDBGridCusto()->ultimoErro());
}

bool frmCustoLavraMina::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress &&
        (objeto == TxtMinerio() || objeto == m_layout.controle(QStringLiteral("fra"))))
        escondeMinerios();
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
