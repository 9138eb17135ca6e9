#include "mining/cfem/frmProducaoBrutaCFEM.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace mineracao;
using namespace mineracao::cfem;

namespace {

const QString kSemMovimento = QStringLiteral(
    "Foi declarado Valor da Operação sem Venda, Transformação ou Consumo/Utilização no correspondente mês.");
const QString kFaturamentoNegativo = QStringLiteral("O Faturamento Líquido não poderá ser negativo");
const QString kLembreteDeducoes =
    QString(46, u' ') + QStringLiteral("ATENÇÃO!!!\r\rIndique na pasta Informações Complementares quais foram as "
                                       "deduções incidentes sobre a CFEM no Ano-Base.");

// The status-bar panel that names the chosen mine.
constexpr int kPainelMina = 5;

// The rule of the group description in the save check.
constexpr int kDescricaoVazia = 1;

// The tool bar's place, in twips: under the credit frame, at the right of the upper grid.
constexpr int kBarraLeft = 6360;
constexpr int kBarraTop = 2235;
constexpr int kLarguraBarra = 2835;
constexpr int kAlturaBarra = 420;

} // namespace

QString frmProducaoBrutaCFEM::legenda()
{
    return QStringLiteral("CFEM da Produção Bruta");
}

frmProducaoBrutaCFEM::frmProducaoBrutaCFEM(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmProducaoBrutaCFEM"), legenda(), parent), m_chave(g.chaveRelatorio()),
      m_layout(this), xaMinerios(std::make_shared<MatrizGrade>(0, 3)),
      gxaValoresCFEM(std::make_shared<MatrizGrade>(kMeses, kColunasValores)),
      gxaApuracaoCFEM(std::make_shared<MatrizGrade>(kMeses, kColunasApuracao))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::ValorMonetario"),
                            QStringLiteral("zev::UCComboBox"), QStringLiteral("QLineEdit")});
    DefineRegrasCritica({
        {RegraCritica::SemEscolha, QStringLiteral("cmbMina")},
        {RegraCritica::SemEscolha, QStringLiteral("cmbVELM")},
        {RegraCritica::SemEscolha, QStringLiteral("cmbMunicipio")},
        {RegraCritica::Especial, QStringLiteral("TxtMinerio"), {}, true, false, false, kDescricaoVazia},
    });
    criaControles();
    criaGrades();
    DefineTamanhoTwips(8160, 9315);

    GradeLista* lista = TdbGridProdDados();
    lista->defineColunas({
        {QStringLiteral("DescMina"), QStringLiteral("Mina"), 2700},
        {QStringLiteral("VELM_f"), QStringLiteral("VELM"), 1200},
        {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2100},
        {QStringLiteral("DescGrupoMinerio"), QStringLiteral("Grupo Minério"), 2700},
    });
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || blnCarregandoLista)
            return;
        OperacaoForm = 0;
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            MontaTela();
        }
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    });
    {
        const QScopedValueRollback<bool> carregando(blnCarregandoLista, true);
        if (!lista->abreGrupos(ConsultaListaGruposCFEM(m_chave)))
            MostraErro(lista->ultimoErro());
    }
    Flag = 0;
    posicionaBarra();
    Carrega();
}

frmProducaoBrutaCFEM::~frmProducaoBrutaCFEM()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmProducaoBrutaCFEM::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
    const QString fs = QStringLiteral("fraProdBruta");
    const QString fc = QStringLiteral("Frame1");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {fs, T::Moldura, {}, 60, 0, 9135, 1035},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 120, 300, 900, 195, 0, fs},
        {QStringLiteral("cmbMina"), T::Outro, {}, 1080, 255, 4455, 315, 0, fs, combo},
        {QStringLiteral("lblVELM"), T::Rotulo, QStringLiteral("VELM:"), 5700, 300, 600, 195, 0, fs},
        {QStringLiteral("cmbVELM"), T::Outro, {}, 6360, 255, 2655, 315, 0, fs, combo},
        {QStringLiteral("lblMinunicipio"), T::Rotulo, QStringLiteral("Município:"), 120, 660, 900, 195, 0, fs},
        {QStringLiteral("cmbMunicipio"), T::Outro, {}, 1080, 615, 3375, 315, 0, fs, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério(s):"), 4560, 660, 1035, 195, 0, fs},
        {QStringLiteral("TxtMinerio"), T::Texto, {}, 5640, 615, 3060, 315, 0, fs},
        {QStringLiteral("btGrid"), T::Botao, QStringLiteral("..."), 8700, 615, 315, 315, 0, fs},
        {QStringLiteral("tdbgridCFEM"), T::GradeMatriz, {}, 60, 1095, 6150, 1905},
        {QStringLiteral("fraDivisor"), T::Moldura, {}, 6250, 1095, 45, 1905},
        {fc, T::Moldura, {}, 6360, 1095, 2835, 1080},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Créditos de CFEM no Ano-Base (R$)"), 60, 240, 2715, 390, 0, fc},
        {QStringLiteral("CreditosCFEM"), T::Outro, {}, 120, 660, 2595, 315, 0, fc, numero},
        {QStringLiteral("Command3"), T::Botao, QStringLiteral("CFEM Recolhida"), 6360, 2700, 2835, 315},
        {QStringLiteral("tdbgridCFEM2"), T::GradeMatriz, {}, 60, 3060, 9135, 3750},
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 60, 6870, 9135, 870},
        {QStringLiteral("TDBGMineriosII"), T::GradeMatriz, {}, 1080, 990, 7935, 2400},
    });
    // clang-format on
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMunicipio()}) {
        // The lists keep the combo's own order, that of their texts: it decides which mine, process and
        // municipality a new group starts on.
        c->setConexao(Conexao());
        c->setCampoTexto(c == cmbMina()   ? QStringLiteral("DescMina")
                         : c == cmbVELM() ? QStringLiteral("VELM_f")
                                          : QStringLiteral("DescMunicipio_f"));
        MonitoraCampo(c);
        PintaFundo(c, CorFundoCampo(c));
    }
    cmbMina()->setCampoItem(QStringLiteral("IdMina"));
    cmbMunicipio()->setCampoItem(QStringLiteral("IdMunicipio"));
    connect(cmbMina(), &UCComboBox::Click, this, &frmProducaoBrutaCFEM::cmbMina_Click);
    connect(cmbVELM(), &UCComboBox::Click, this, &frmProducaoBrutaCFEM::cmbVELM_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this, &frmProducaoBrutaCFEM::cmbMunicipio_Click);

    // The description comes from the ticks of the ore grid.
    TxtMinerio()->setReadOnly(true);
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
    connect(TxtMinerio(), &QLineEdit::textChanged, this, &frmProducaoBrutaCFEM::TxtMinerio_Change);
    connect(btGrid(), &QPushButton::clicked, this, &frmProducaoBrutaCFEM::btGrid_Click);
    // A caption over the two paid-royalty columns, shaped as a button; it takes neither focus nor clicks.
    auto* titulo = m_layout.controle<QPushButton>(QStringLiteral("Command3"));
    titulo->setFocusPolicy(Qt::NoFocus);
    titulo->setAttribute(Qt::WA_TransparentForMouseEvents);

    ValorMonetario* credito = CreditosCFEM();
    credito->setObjectName(QStringLiteral("CreditosCFEM"));
    credito->setNumDecimais(2);
    credito->setTamanhoMax(QStringLiteral("14"));
    credito->txtValorMonetario()->setGeometry(credito->rect());
    credito->setBackColor(CorFundoCampo(credito));
    MonitoraCampo(credito);
}

void frmProducaoBrutaCFEM::criaGrades()
{
    GradeMatriz* minerios = TDBGMineriosII();
    minerios->defineColunas({ColunaGrade(QStringLiteral("Minério"), 4200).trava(),
                             ColunaGrade(QStringLiteral("Substância"), 3000).trava(),
                             ColunaGrade(QString(), 300).marcacao()});
    minerios->setTitulo(QStringLiteral("Após selecionar o(s) Minério(s), pressione novamente o botão da caixa de "
                                       "seleção."));
    minerios->setSeletoresRegistro(false);
    minerios->setMatriz(xaMinerios);
    minerios->hide();
    MonitoraCampo(minerios);
    connect(minerios, &GradeMatriz::AntesGravarCelula, this, &frmProducaoBrutaCFEM::TDBGMineriosII_AntesGravarCelula);
    connect(minerios, &GradeMatriz::AposGravarCelula, this, &frmProducaoBrutaCFEM::TDBGMineriosII_AposGravarCelula);
    connect(minerios, &GradeMatriz::LostFocus, this, &frmProducaoBrutaCFEM::MontaDescricao);

    const QColor botao = CorBotao();
    GradeMatriz* valores = tdbgridCFEM();
    // clang-format off
    valores->defineColunas({
        ColunaGrade(QStringLiteral("Mês"), 450).trava().fundo(botao).comRodape(QStringLiteral("Tot")),
        ColunaGrade(QStringLiteral("Vendas\r(R$)"), 1700).direita().formato(kFormato).trava(),
        ColunaGrade(QStringLiteral("Transformação/\rConsumo/Utilização\r(R$)  Nesta Mina"), 1800).direita().formato(kFormato).trava(),
        ColunaGrade(QStringLiteral("Transferências para\rTransformação/\rConsumo/Utilização (R$)"), 1800).direita().formato(kFormato).trava(),
    });
    // clang-format on
    valores->setLinhasCabecalho(3);
    valores->setRodapesVisiveis(true);
    valores->setSeletoresRegistro(false);
    valores->setMatriz(gxaValoresCFEM);
    // Shown, never entered: read-only and out of the focus chain, its figures as legible as the others.
    valores->setSomenteLeitura(true);
    valores->setFocusPolicy(Qt::NoFocus);
    valores->visao()->setFocusPolicy(Qt::NoFocus);

    GradeMatriz* apuracao = tdbgridCFEM2();
    // clang-format off
    apuracao->defineColunas({
        ColunaGrade(QStringLiteral("Mês"), 450).trava().semFoco().fundo(botao).comRodape(QStringLiteral("Tot")),
        ColunaGrade(QStringLiteral("Valor das Operações (R$)"), 1500).direita().formato(kFormato).maximo(11),
        ColunaGrade(QStringLiteral("ICMS Apurado\r(R$)"), 1150).direita().formato(kFormato).maximo(11),
        ColunaGrade(QStringLiteral("Outras Deduções\r(R$)"), 1319).direita().formato(kFormato).maximo(13),
        ColunaGrade(QStringLiteral("Faturamento Líquido (R$)"), 1560).direita().formato(kFormato).trava().semFoco().fundo(botao),
        ColunaGrade(QStringLiteral("  CFEM Recolhida\r  (R$)"), 1454).direita().formato(kFormato).maximo(11),
        ColunaGrade(QStringLiteral("CFEM Recolhida\r(Meses Apuração)"), 1289).maximo(80),
    });
    // clang-format on
    apuracao->setLinhasCabecalho(2);
    apuracao->setRodapesVisiveis(true);
    apuracao->setSeletoresRegistro(false);
    apuracao->setTabEntreCelulas(true);
    apuracao->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    apuracao->setMatriz(gxaApuracaoCFEM);
    apuracao->setEnabled(false);
    MonitoraCampo(apuracao);
    connect(apuracao, &GradeMatriz::TeclaDigitada, this, &frmProducaoBrutaCFEM::tdbgridCFEM2_TeclaDigitada);
    connect(apuracao, &GradeMatriz::TeclaSolta, this, [apuracao](int&, int) {
        if (!apuracao->emEdicao())
            return;
        QString texto = apuracao->textoEdicao();
        if (RetiraPontoInicial(texto))
            apuracao->setTextoEdicao(texto);
    });
    connect(apuracao, &GradeMatriz::AntesGravarCelula, this,
            [this, apuracao](int coluna, const QVariant& anterior, bool&) {
                if (coluna == aDeducoes && anterior.toString() != apuracao->valor(coluna).toString())
                    Flag = 1;
            });
    connect(apuracao, &GradeMatriz::MudancaCelulaAtual, this, &frmProducaoBrutaCFEM::tdbgridCFEM2_MudancaCelulaAtual);
    connect(apuracao, &GradeMatriz::CliqueGrade, this, [apuracao] {
        apuracao->setEstiloCelulaAtual({});
        apuracao->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    });
    connect(apuracao, &GradeMatriz::AjusteEstiloGrade, this,
            [apuracao] { apuracao->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    connect(apuracao, &GradeMatriz::LostFocus, this, [apuracao] { apuracao->confirmaEdicao(); });

    LimpaValores(*gxaValoresCFEM);
    LimpaApuracao(*gxaApuracaoCFEM);
    SOMATOTAL_CFEM();
}

void frmProducaoBrutaCFEM::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmProducaoBrutaCFEM::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

UCComboBox* frmProducaoBrutaCFEM::cmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

UCComboBox* frmProducaoBrutaCFEM::cmbVELM() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbVELM"));
}

UCComboBox* frmProducaoBrutaCFEM::cmbMunicipio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
}

QLineEdit* frmProducaoBrutaCFEM::TxtMinerio() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("TxtMinerio"));
}

QPushButton* frmProducaoBrutaCFEM::btGrid() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("btGrid"));
}

ValorMonetario* frmProducaoBrutaCFEM::CreditosCFEM() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("CreditosCFEM"));
}

GradeMatriz* frmProducaoBrutaCFEM::TDBGMineriosII() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGMineriosII"));
}

GradeMatriz* frmProducaoBrutaCFEM::tdbgridCFEM() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgridCFEM"));
}

GradeMatriz* frmProducaoBrutaCFEM::tdbgridCFEM2() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgridCFEM2"));
}

GradeLista* frmProducaoBrutaCFEM::TdbGridProdDados() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbGridProdDados"));
}

int frmProducaoBrutaCFEM::QuantidadeRegistros() const
{
    return TdbGridProdDados()->totalRegistros();
}

// ---- selection ----------------------------------------------------------------------------------------------

void frmProducaoBrutaCFEM::preencheCombo(UCComboBox* combo, const ConsultaLista& consulta)
{
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

std::optional<GrupoCFEM> frmProducaoBrutaCFEM::localEscolhido() const
{
    if (cmbMina()->ListIndex() < 0 || cmbVELM()->ListIndex() < 0 || cmbMunicipio()->ListIndex() < 0)
        return std::nullopt;
    return GrupoCFEM::doProcesso(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(),
                                 cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex()));
}

GrupoCFEM frmProducaoBrutaCFEM::grupoDaLista() const
{
    const GradeLista* lista = TdbGridProdDados();
    return {lista->campo(QStringLiteral("IdMina")).toLongLong(), lista->campo(QStringLiteral("VELM")).toString(),
            lista->campo(QStringLiteral("AnoVELM")).toString(),
            lista->campo(QStringLiteral("IdMunicipio")).toLongLong(),
            lista->campo(QStringLiteral("IdGrupoMinerio")).toLongLong()};
}

void frmProducaoBrutaCFEM::CarregaTodos(const GrupoCFEM& grupo)
{
    preencheCombo(cmbMina(), ConsultaMinaCFEMDoGrupo(m_chave, grupo));
    preencheCombo(cmbVELM(), ConsultaProcessoCFEMDoGrupo(m_chave, grupo));
    preencheCombo(cmbMunicipio(), ConsultaMunicipioCFEMDoGrupo(m_chave, grupo));
}

void frmProducaoBrutaCFEM::PosicionaPrimeiroCombo()
{
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        const QScopedValueRollback<bool> posicionando(blnPosicionandoCombos, true);
        if (cmbMina()->ListCount() > 0)
            cmbMina()->setListIndex(0);
    }
    blnAlteraCampo = false;
    cmbMina()->setFocus(Qt::OtherFocusReason);
}

void frmProducaoBrutaCFEM::mostraMinaEscolhida() const
{
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->DefinePainel(kPainelMina, cmbMina()->Text());
}

void frmProducaoBrutaCFEM::cmbMina_Click()
{
    mostraMinaEscolhida();
    TDBGMineriosII()->hide();
    if (blnMontandoTela)
        return;
    cmbMunicipio()->Clear();
    cmbVELM()->Clear();
    if (cmbMina()->ListIndex() >= 0)
        preencheCombo(cmbVELM(), ConsultaProcessosCFEMLivres(m_chave, cmbMina()->ItemData(cmbMina()->ListIndex())));
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboMinerio();
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
    if (cmbVELM()->ListCount() > 0)
        cmbVELM()->setListIndex(0);
}

void frmProducaoBrutaCFEM::cmbVELM_Click()
{
    if (blnMontandoTela)
        return;
    cmbMunicipio()->Clear();
    if (cmbMina()->ListIndex() >= 0 && cmbVELM()->ListIndex() >= 0) {
        const GrupoCFEM local =
            GrupoCFEM::doProcesso(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(), 0);
        preencheCombo(cmbMunicipio(), ConsultaMunicipiosCFEMLivres(m_chave, local.idMina, local.velm, local.anoVelm));
    }
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboMinerio();
    PintaFundo(cmbVELM(), CorFundoCampo(cmbVELM()));
    if (cmbMunicipio()->ListCount() > 0)
        cmbMunicipio()->setListIndex(0);
    else
        CriarTrueDBGridHierarquico();
}

void frmProducaoBrutaCFEM::cmbMunicipio_Click()
{
    TDBGMineriosII()->hide();
    if (blnMontandoTela)
        return;
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboMinerio();
    PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio()));
    CriarTrueDBGridHierarquico();
}

// ---- the frame's procedures ---------------------------------------------------------------------------------

void frmProducaoBrutaCFEM::InicioComando(int)
{
    // What was typed last counts: the edit ends, the net revenue and the totals follow it.
    tdbgridCFEM2()->confirmaEdicao();
    // So do the ticks of the ore grid, also while it is still open (the tool bar takes no focus from it): the
    // description, and with it the movement the values of operations come from, follow the members ticked.
    TDBGMineriosII()->confirmaEdicao();
    MontaDescricao();
    CalculaFaturamentos(*gxaApuracaoCFEM);
    SOMATOTAL_CFEM();
}

void frmProducaoBrutaCFEM::LimpaCampos()
{
    blnAlteraCampo = false;
    m_grupoMostrado.reset();
    m_referencia.clear();
    m_linhasMinerio.clear();
    xaMinerios->redimensiona(0, 3);
    TDBGMineriosII()->reassocia();
    TDBGMineriosII()->hide();
    {
        const QScopedValueRollback<bool> montando(blnMontandoTela, true);
        TxtMinerio()->clear();
        cmbMunicipio()->Clear();
        cmbVELM()->Clear();
        preencheCombo(cmbMina(), ConsultaMinasCFEMLivres(m_chave));
    }
    LimpaValores(*gxaValoresCFEM);
    LimpaApuracao(*gxaApuracaoCFEM);
    tdbgridCFEM()->reassocia();
    tdbgridCFEM2()->reassocia();
    SOMATOTAL_CFEM();
    coresColunas();
    CreditosCFEM()->setText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMina(), cmbVELM(), cmbMunicipio(), TxtMinerio(), btGrid()})
        w->setEnabled(true);
    tdbgridCFEM2()->setEnabled(false);
}

void frmProducaoBrutaCFEM::MontaTela()
{
    GradeLista* lista = TdbGridProdDados();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    const GrupoCFEM grupo = grupoDaLista();
    CarregaTodos(grupo);
    CarregaDados(grupo);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMina(), cmbVELM(), cmbMunicipio(), TxtMinerio(), btGrid()})
        w->setEnabled(false);
    CreditosCFEM()->Executa_txtValorMonetario_Lostfocus();
}

void frmProducaoBrutaCFEM::CarregaDados(const GrupoCFEM& grupo)
{
    GradeLista* lista = TdbGridProdDados();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_grupoMostrado = grupo;
    cmbMina()->SelecionarItem(grupo.idMina);
    cmbVELM()->setText(lista->campo(QStringLiteral("VELM_f")).toString());
    cmbMunicipio()->SelecionarItem(grupo.idMunicipio);
    CriarTrueDBGridHierarquico();
    std::optional<DadosGrupoCFEM> dados;
    QSqlError erro;
    if (!LeGrupoCFEM(m_chave, grupo, dados, &erro))
        MostraErro(erro);
    TxtMinerio()->setText(dados ? dados->descricao : lista->campo(QStringLiteral("DescGrupoMinerio")).toString());
    OperacaoForm = 0;
    preenchegridCFEM(dados.value_or(DadosGrupoCFEM{}));
    preenchegridCFEM1();
    SOMATOTAL_CFEM();
    coresColunas();
    HabilitarColunasGrid();
    tdbgridCFEM2()->setEnabled(true);
    CreditosCFEM()->setText(dados && dados->credito ? FormataNumero(*dados->credito, kFormato) : QString());
}

bool frmProducaoBrutaCFEM::RegraEspecialFalha(const RegraCritica& regra) const
{
    return regra.especial == kDescricaoVazia && TxtMinerio()->text().trimmed().isEmpty();
}

bool frmProducaoBrutaCFEM::CriticaGravacao()
{
    if (!TelaCapitulo::CriticaGravacao())
        return false;
    GradeMatriz* apuracao = tdbgridCFEM2();
    if (const auto falha = VerificaMeses(*gxaValoresCFEM, *gxaApuracaoCFEM)) {
        apuracao->setCelulaAtual(falha->mes, aOperacoes);
        MsgBox(falha->tipo == FalhaMes::SemOperacao ? TextoMensagem(109) : kSemMovimento, vbCritical, legenda());
        apuracao->setEstiloMarcador(GradeMatriz::kMarcadorRealcado);
        apuracao->setEstiloCelulaAtual({QColor(Qt::black), QColor(Qt::yellow), true});
        return false;
    }
    constexpr std::array<int, 4> kDeclaradas{aOperacoes, aICMS, aDeducoes, aRecolhida};
    const bool semValores = std::all_of(kDeclaradas.cbegin(), kDeclaradas.cend(),
                                        [apuracao](int c) { return apuracao->valorRodape(c) == 0; });
    if (semValores) {
        MsgBox(TextoMensagem(109), vbCritical, legenda());
        marcaColunas(aOperacoes, aCompetencia);
        apuracao->setCelulaAtual(0, aOperacoes);
        return false;
    }
    if (FaturamentoNegativo(*gxaApuracaoCFEM)) {
        MsgBox(kFaturamentoNegativo, vbCritical, legenda());
        marcaColunas(aOperacoes, aDeducoes);
        return false;
    }
    return true;
}

bool frmProducaoBrutaCFEM::gravaGrupo(GrupoCFEM grupo)
{
    GravacaoCFEM dados;
    dados.descricao = TxtMinerio()->text();
    const QString credito = CreditosCFEM()->Text().trimmed();
    if (!credito.isEmpty())
        dados.credito = ValorNumerico(credito);
    if (grupo.idGrupo == 0)
        dados.membros = membrosMarcados();
    const std::array<std::pair<ValorCFEM, int>, kValoresCFEM> colunas{{{ValorCFEM::Apurado, aOperacoes},
                                                                       {ValorCFEM::ICMS, aICMS},
                                                                       {ValorCFEM::Deducao, aDeducoes},
                                                                       {ValorCFEM::Recolhido, aRecolhida}}};
    for (const auto& [valor, coluna] : colunas)
        dados.valores[static_cast<size_t>(valor)] = MesesColuna(*gxaApuracaoCFEM, coluna);
    for (int r = 0; r < kMeses; ++r)
        dados.competencias[static_cast<size_t>(r)] = gxaApuracaoCFEM->texto(r, aCompetencia).trimmed();
    QSqlError erro;
    if (!GravaGrupoCFEM(m_chave, grupo, dados, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_grupoGravado = grupo;
    return true;
}

bool frmProducaoBrutaCFEM::IncluirRegistro()
{
    const auto local = localEscolhido();
    return local && gravaGrupo(*local);
}

bool frmProducaoBrutaCFEM::AlterarRegistro()
{
    return m_grupoMostrado && gravaGrupo(*m_grupoMostrado);
}

void frmProducaoBrutaCFEM::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    if (Flag == 1) {
        MsgBox(kLembreteDeducoes, vbInformation, legenda());
        Flag = 0;
    }
    GradeLista* lista = TdbGridProdDados();
    {
        const QScopedValueRollback<bool> carregando(blnCarregandoLista, true);
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
        for (int r = 0; r < lista->totalRegistros(); ++r) {
            const GrupoCFEM linha{lista->campo(r, QStringLiteral("IdMina")).toLongLong(),
                                  lista->campo(r, QStringLiteral("VELM")).toString(),
                                  lista->campo(r, QStringLiteral("AnoVELM")).toString(),
                                  lista->campo(r, QStringLiteral("IdMunicipio")).toLongLong(),
                                  lista->campo(r, QStringLiteral("IdGrupoMinerio")).toLongLong()};
            if (linha == m_grupoGravado) {
                lista->moveTo(r);
                break;
            }
        }
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

QString frmProducaoBrutaCFEM::TituloPerguntaExclusao() const
{
    return QStringLiteral("Exclusão de CFEM da Produção Bruta");
}

bool frmProducaoBrutaCFEM::ExcluirRegistro()
{
    if (!m_grupoMostrado)
        return false;
    QSqlError erro;
    if (!ExcluiGrupoCFEM(m_chave, *m_grupoMostrado, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmProducaoBrutaCFEM::AposExcluir()
{
    const QScopedValueRollback<bool> carregando(blnCarregandoLista, true);
    if (!TdbGridProdDados()->reconsulta())
        MostraErro(TdbGridProdDados()->ultimoErro());
}

void frmProducaoBrutaCFEM::AposNovo()
{
    PosicionaPrimeiroCombo();
}

void frmProducaoBrutaCFEM::Form_Activate()
{
    // The first choice is made before the screen stands in the main window.
    mostraMinaEscolhida();
}

void frmProducaoBrutaCFEM::EntraEstadoVazio()
{
    PosicionaPrimeiroCombo();
}

} // namespace zev
