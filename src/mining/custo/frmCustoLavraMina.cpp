#include "mining/custo/frmCustoLavraMina.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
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

const QString kPadraoValor = QStringLiteral("##,##0.00");

void semCabecalho(GradeMatriz* grade)
{
    if (auto* visao = qobject_cast<QTableView*>(grade->visao()))
        visao->horizontalHeader()->hide();
}

} // namespace

// The menu colour of a cell closed for input.
QColor frmCustoLavraMina::CorFechada()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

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
        preenchegrid();
        // With a stored group the first showing fills the mine list with the group's mine; without one the screen
        // starts on the first mine.
        if (!TDBGridCusto()->temRegistroAtual()) {
            CarregaCombo();
            if (UccmbMina()->ListCount() > 0)
                UccmbMina()->setListIndex(0);
        }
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
        const auto mostrando = MostraRegistro();
        OperacaoForm = 0;
        MontaTelaCusto();
        blnAlteraCampo = false;
        DefineEstado(TDBGridCusto()->vazia() ? EstadoBarra::Vazio : EstadoBarra::Navegacao);
    });
    connect(lista, &GradeLista::CliqueGrade, this, [this] {
        escondeMinerios();
        HabilitaPrecoVenda();
    });
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    if (!lista->abreGrupos(ConsultaGruposCusto(m_chave)))
        MostraErroBanco(lista->ultimoErro(), kLegenda);
    posicionaBarra();
}

void frmCustoLavraMina::posicionaBarra()
{
    const QSize dica = ToolbarZEV()->sizeHint();
    // Its place in twips; taller or wider than they give, it grows to the right and downwards.
    ToolbarZEV()->setGeometry(px(60), px(30), std::max(px(1815), dica.width()), std::max(px(330), dica.height()));
}

void frmCustoLavraMina::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

mineracao::FolhaCusto frmCustoLavraMina::folha() const
{
    return {*m_xaItensCusto, *m_xaProducao, *m_xaCustoTotal, *m_xaPrecoVenda};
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
        MostraErroBanco(erro, kLegenda);
    PreencheFolha(folha(), m_itens);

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
        MostraErroBanco(minas->erro(), kLegenda);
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
        MostraErroBanco(minas->erro(), kLegenda);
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

// ---- the beneficiation-costs question -----------------------------------------------------------------------------

void frmCustoLavraMina::pintaPergunta(const QColor& cor)
{
    for (QWidget* w : {static_cast<QWidget*>(fraCustosBeneficiamento()),
                       m_layout.controle(QStringLiteral("lblCustosBeneficiamento")), static_cast<QWidget*>(OptSim()),
                       static_cast<QWidget*>(OptNao())})
        PintaMoldura(w, cor);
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
    const QColor botao = CorBotao(this);
    pintaPergunta(botao);
    habilitaPergunta(true);
    habilitaGradesCusto(true);
}

void frmCustoLavraMina::OptSim_Click()
{
    const QColor botao = CorBotao(this);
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

// ---- clearing and showing a group ---------------------------------------------------------------------------------

void frmCustoLavraMina::LimpaCampos()
{
    if (std::exchange(m_soMinaDoGrupo, false))
        CarregaCombo();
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
    {
        // A stored group keeps its mine: the list holds that mine alone, whatever number of mines the report has.
        UCComboBox* minas = UccmbMina();
        minas->Clear();
        const ConsultaLista consulta = ConsultaMinaComProducao(m_chave, idMina);
        minas->setQuery(consulta.sql, consulta.valores);
        if (!minas->preencheCombo())
            MostraErroBanco(minas->erro(), kLegenda);
        m_soMinaDoGrupo = true;
    }
    UccmbMina()->SelecionarItem(idMina);
    m_xaProducao->setValor(0, cValor, lista->campo(QStringLiteral("ProducAnoBase")).toString());
    TDBGrid3()->atualiza();
    GrupoCustoLido grupo;
    QSqlError erro;
    if (!LeGrupoCusto(m_chave, idMina, idGrupo, grupo, &erro)) {
        MostraErroBanco(erro, kLegenda);
        return;
    }
    if (!grupo.minerios.isEmpty())
        TxtMinerio()->setText(grupo.minerios.join(QStringLiteral(" + ")));
    if (UccmbMina()->ListIndex() < 0)
        return;
    m_xaProducao->setValor(0, cUnitario, grupo.unidadeProducao);
    // Every figure comes from the group shown: one without stored costs shows zeros, never the previous group's.
    MostraCustos(folha(), m_itens, grupo);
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
        MostraErroBanco(erro, kLegenda);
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

bool frmCustoLavraMina::IncluirRegistro()
{
    const std::optional<qint64> mina = minaEscolhida();
    if (!mina)
        return false;
    NovoGrupo novo;
    static_cast<GravacaoGrupo&>(novo) = LeGravacao(folha(), m_itens, OptSim()->isChecked(), OptNao()->isChecked());
    novo.denominacao = DenominacaoGrupo(TxtMinerio()->text());
    novo.producao = LeNumero(m_xaProducao->texto(0, cValor)).value_or(0);
    // One ore row per line, under the substance of its first row.
    novo.linhas = LinhasDoGrupo(linhasEscolhidas());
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
    if (!AlteraGrupoCusto(m_chave, *mina, *grupo,
                          LeGravacao(folha(), m_itens, OptSim()->isChecked(), OptNao()->isChecked()), &erro)) {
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
            MostraErroBanco(lista->ultimoErro(), kLegenda);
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
        MostraErroBanco(TDBGridCusto()->ultimoErro(), kLegenda);
}

bool frmCustoLavraMina::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress &&
        (objeto == TxtMinerio() || objeto == m_layout.controle(QStringLiteral("fra"))))
        escondeMinerios();
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
