/*
 * Drives the screen on which one movement of the report is chosen, typed, checked, saved or
 * deleted. For a new movement the three lists narrow each other in a chain of Click handlers over
 * the free lines in m_livres; for a stored one, MontaTela locks them to the current row of
 * TDBGrid3. A save goes through CriticaGravacao, which may ask about dependent rows and keep the
 * answer in m_afetados, then grava, then AposGravar. Two flags hold the handlers back:
 * blnCarregandoTela while the list moves by code, blnMontandoTela while a stored line is being put
 * on the screen.
 */
#include "water/movimento/frmAguaMineralMovProducao.h"

#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "platform/Mensagens.h"
#include "unidades/movimento/CalculoMovimento.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace zev {

using namespace platform;
using namespace agua;

namespace {

// The screen's caption, and also the title of its questions and warnings.
const QString kLegenda = QStringLiteral("Movimentação da Produção - Água Mineral ou Potável de Mesa");
// The rows of a movement are numbered by the catalogues' ids: a catalogue numbered otherwise would store them
// under other container types and uses.
const QString kCatalogosAlterados =
    QStringLiteral("Os catálogos de tipos de envase e de usos da água deste aplicativo não estão numerados como a "
                   "movimentação da produção os grava: a movimentação não pode ser salva.");

// The tool bar's place: the row between the tabs and the list, on its right, in twips.
constexpr int kBarraLeft = 7365;
// Below the tabs, which end at 1440 + 9045 = 10485, and above the list, which starts at 11040: the
// bar takes 10560 to 10935. Its right edge, 7365 + 1815 = 9180, is also that of the tabs and the
// list (60 + 9120). A change to either in criaControles has to be carried over here.
constexpr int kBarraTop = 10560;
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 375;

} // namespace

// The report key is taken once, here, and every query of the screen uses that copy. The steps
// depend on their order: the grids and the signal connections need the controls criaControles
// makes, and Carrega comes last, when the handlers it may set off have everything they touch.
frmAguaMineralMovProducao::frmAguaMineralMovProducao(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmAguaMineralMovProducao"), kLegenda, parent),
      xaVendaQtd(std::make_shared<MatrizGrade>()), xaVendaValor(std::make_shared<MatrizGrade>()),
      xaConsumoQtd(std::make_shared<MatrizGrade>()), xaConsumoValor(std::make_shared<MatrizGrade>()),
      m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("QRadioButton"),
                            QStringLiteral("QCheckBox"), QStringLiteral("zev::UCComboBox")});
    criaControles();
    MontaGrades();
    ligaCampos();
    DefineTamanhoTwips(12800, 9340);
    Carrega();
}

// The connections are cut in the destructor's body because the members are still alive there. The
// child widgets are deleted later, by the QWidget base, when a handler would find the matrices and
// flags already gone. Handlers written as lambdas are cut too, since they were connected with the
// screen as their context.
frmAguaMineralMovProducao::~frmAguaMineralMovProducao()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmAguaMineralMovProducao::criaControles()
{
    using T = TipoControle;
    const QString fm = QStringLiteral("fraMina");
    // The number after the colon picks the tab page a control is placed on: 0 is "Vendas" and 1 is
    // "Consumo / Utilização".
    const QString vendas = QStringLiteral("SStabProducao:0");
    const QString consumo = QStringLiteral("SStabProducao:1");
    const QString fg = QStringLiteral("fraProdGaseificacao");
    const QString ft = QStringLiteral("fraTipoGaseificacao");
    // Frames and labels first; then the controls that take the focus, in the screen's tab order.
    // clang-format off
    m_layout.cria({
        {fm, T::Moldura, {}, 60, 0, 9120, 1380},
        ItemRotulo("lblLocal", "Complexo de Envasamento e/ou Balneário:", 120, 210, 4200, "fraMina"),
        ItemRotulo("lblVELM", "VELM:", 120, 750, 1200, "fraMina"),
        ItemRotulo("lblMunicipio", "Município:", 3600, 750, 1200, "fraMina"),
        {QStringLiteral("SStabProducao"), T::Abas, QStringLiteral("Vendas|Consumo / Utilização"), 60, 1440, 9120, 9045},
        {fg, T::Moldura, QStringLiteral("Existência de produtos gaseificados"), 240, 8310, 4215, 660, 0, vendas},
        {ft, T::Moldura, QStringLiteral("Tipo de gaseificação"), 4680, 8310, 4215, 660, 0, vendas},
        ItemLista("cmbMina", "", "DescAguaMineral", "IdAguaMineral", 120, 420, 8865, "fraMina"),
        ItemLista("cmbVELM", "", "Processor", "", 120, 960, 3315, "fraMina"),
        ItemLista("cmbMunicipio", "", "DescMunicipio", "IdMunicipio", 3600, 960, 5385, "fraMina"),
        {QStringLiteral("TDBGVendaQtd"), T::GradeMatriz, {}, 240, 360, 8655, 3840, 0, vendas},
        {QStringLiteral("TDBGVendaValor"), T::GradeMatriz, {}, 240, 4320, 8655, 3960, 0, vendas},
        // The gasification answers are what clearing the screen empties.
        ComColuna({QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 360, 300, 900, 255, 0, fg}, QStringLiteral("Sim")),
        ComColuna({QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 1500, 300, 900, 255, 0, fg}, QStringLiteral("Nao")),
        ComColuna({QStringLiteral("chkNatural"), T::Marcacao, QStringLiteral("Natural"), 360, 300, 1320, 255, 0, ft}, QStringLiteral("GaseificacaoNatural")),
        ComColuna({QStringLiteral("chkArtificial"), T::Marcacao, QStringLiteral("Artificial"), 1800, 300, 1320, 255, 0, ft}, QStringLiteral("GaseificacaoArtificial")),
        {QStringLiteral("TDBGConsumoQtd"), T::GradeMatriz, {}, 240, 360, 8655, 3840, 0, consumo},
        {QStringLiteral("TDBGConsumoValor"), T::GradeMatriz, {}, 240, 4680, 8655, 3840, 0, consumo},
        {QStringLiteral("TDBGrid3"), T::GradeLista, {}, 60, 11040, 9120, 1335},
    });
    // clang-format on
    for (UCComboBox* lista : {cmbMina(), cmbVELM(), cmbMunicipio()}) {
        // The lists keep the order in which lines are added, which is the order by names of
        // LinhasSelecao. Item 0 is therefore the first free line's, the one LimpaCampos and the
        // Click handlers select.
        lista->setSorted(false);
        PintaFundo(lista, CorFundoCampo(lista));
    }
    // No answer is given yet, so the kinds start closed; OptSim_Click opens them.
    habilitaTipoGaseificacao(false);

    GradeLista* lista = TDBGrid3();
    lista->defineColunas(
        {{QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento/Balneário"), 4380},
         {QStringLiteral("Processor"), QStringLiteral("VELM"), 1440},
         {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2940}});
    // These fields have no column of their own, but linhaDaLista and posicionaLista read them from
    // the rows to tell which movement a row stands for.
    lista->defineChave({QStringLiteral("IdAguaMineral"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                        QStringLiteral("IdMunicipio")});
    DefineListaRegistros(lista);
    connect(lista, &GradeLista::RegistroMovido, this, &frmAguaMineralMovProducao::AdodcMovProdAgua_RegistroMovido);
    {
        // The handler is already connected, yet the grids are only set up by MontaGrades after
        // this method. The flag makes AdodcMovProdAgua_RegistroMovido ignore any move reported
        // while the list opens.
        const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
        if (!lista->abreGrupos(ConsultaMovimentosGravados(m_chave)))
            MostraErro(lista->ultimoErro());
    }
    posicionaBarra();
}

void frmAguaMineralMovProducao::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

// The base class handles the new size first and the bar is placed after it, so this screen's
// position is the one that stays.
void frmAguaMineralMovProducao::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// Connected after the controls are filled with their first state. The option and tick handlers
// hang on toggled, which also fires when code changes a control, so mostraMovimento opens or
// closes the gasification kinds through the same handlers as a click.
void frmAguaMineralMovProducao::ligaCampos()
{
    connect(cmbMina(), &UCComboBox::Click, this, &frmAguaMineralMovProducao::cmbMina_Click);
    connect(cmbVELM(), &UCComboBox::Click, this, &frmAguaMineralMovProducao::cmbVELM_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this, &frmAguaMineralMovProducao::cmbMunicipio_Click);
    // The filter goes on the inner combo box because that is the widget eventFilter compares with
    // when the focus is lost.
    cmbMunicipio()->cmbBox()->installEventFilter(this);
    connect(OptSim(), &QRadioButton::toggled, this, [this](bool marcada) {
        // toggled fires for the option being left as well as for the one chosen; only the chosen
        // one acts. An option that is merely cleared runs neither handler.
        if (marcada)
            OptSim_Click();
    });
    connect(OptNao(), &QRadioButton::toggled, this, [this](bool marcada) {
        if (marcada)
            OptNao_Click();
    });
    OptSim()->installEventFilter(this);
    for (QCheckBox* caixa : {chkNatural(), chkArtificial()})
        connect(caixa, &QCheckBox::toggled, this, [this, caixa] { tipoGaseificacao_Click(caixa); });
    ligaGrades();
}

bool frmAguaMineralMovProducao::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter in "Sim" moves on.
    if (objeto == OptSim() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The key is consumed here, so it does not also reach the option button or the base
            // class. The focus event below is only observed and still goes on to the base class.
            teclado::EnviaTab(OptSim());
            return true;
        }
    }
    // Leaving the municipality for another control, not for its own list.
    if (objeto == cmbMunicipio()->cmbBox() && evento->type() == QEvent::FocusOut)
        if (const SaidaCampo saida(cmbMunicipio()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            cmbMunicipio_LostFocus();
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- the line on the screen -------------------------------------------------------------------------------

ChaveMovimentoAgua frmAguaMineralMovProducao::linhaEscolhida() const
{
    // The process as the list shows it: three digits, a point, three digits, a slash and the year.
    const QString processo = cmbVELM()->Text();
    // A process shown as "123.456/2001" gives velm "123456" (characters 0 to 2 and 4 to 6, the
    // point skipped) and anoVelm "2001". The text is cut by position, so a change in the way
    // TextoProcesso shows a process must be matched here.
    return {cmbMina()->ItemData(cmbMina()->ListIndex()), processo.left(3) + processo.mid(4, 3), processo.right(4),
            cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex())};
}

// Reads the list's current row, so the caller first makes sure there is one, as MontaTela does
// with temRegistroAtual.
LinhaMovimentoAgua frmAguaMineralMovProducao::linhaDaLista() const
{
    const GradeLista* lista = TDBGrid3();
    return {{lista->campo(QStringLiteral("IdAguaMineral")).toLongLong(),
             lista->campo(QStringLiteral("VELM")).toString(), lista->campo(QStringLiteral("AnoVELM")).toString(),
             lista->campo(QStringLiteral("IdMunicipio")).toLongLong()},
            lista->campo(QStringLiteral("DescAguaMineral")).toString(),
            lista->campo(QStringLiteral("Processor")).toString(),
            lista->campo(QStringLiteral("DescMunicipio")).toString()};
}

void frmAguaMineralMovProducao::reconsultaLista()
{
    // Requerying may move the current row. The flag keeps that from showing a movement by itself;
    // callers that want the screen rebuilt do it afterwards.
    const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
    if (!TDBGrid3()->reconsulta())
        MostraErro(TDBGrid3()->ultimoErro());
}

// Looks for the row whose four key fields all match and makes it current without showing it, since
// the flag silences the move: the caller runs MontaTela. When no row matches, the result is false
// and this method leaves the current row where it was.
bool frmAguaMineralMovProducao::posicionaLista(const ChaveMovimentoAgua& linha)
{
    GradeLista* lista = TDBGrid3();
    const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
    for (int r = 0; r < lista->totalRegistros(); ++r)
        if (lista->campo(r, QStringLiteral("IdAguaMineral")).toLongLong() == linha.idAguaMineral &&
            lista->campo(r, QStringLiteral("VELM")).toString() == linha.velm &&
            lista->campo(r, QStringLiteral("AnoVELM")).toString() == linha.anoVelm &&
            lista->campo(r, QStringLiteral("IdMunicipio")).toLongLong() == linha.idMunicipio) {
            lista->moveTo(r);
            return true;
        }
    return false;
}

// ---- the frame's hooks --------------------------------------------------------------------------------------

int frmAguaMineralMovProducao::QuantidadeRegistros() const
{
    // Whether any movement is stored: the list counts its groups only as it reaches them.
    return TDBGrid3()->registrosContados();
}

// Needed before a save because ExcluirDependencias compares the totals it reads from the grids'
// footers, not the figures in the matrices.
void frmAguaMineralMovProducao::InicioComando(int indice)
{
    // A save works on the figures as typed, every month filled and totalled.
    if (indice == BotaoSalvar)
        SomaVendaQtd();
}

bool frmAguaMineralMovProducao::CriticaGravacao()
{
    // A Yes given in an earlier attempt must not count for this one: that save may have been
    // refused or failed, and grava deletes whatever m_afetados holds.
    m_afetados.reset();
    if (!m_catalogosOk)
        return Aceita(Falha::Texto(kCatalogosAlterados));
    EntradaCriticaAgua e;
    e.complexoEscolhido = cmbMina()->ListIndex() >= 0;
    e.processoEscolhido = cmbVELM()->ListIndex() >= 0;
    e.municipioEscolhido = cmbMunicipio()->ListIndex() >= 0;
    e.movimento = movimento();
    // Both options are handed over because neither may be chosen: "Não" and no answer at all are
    // different cases for the check.
    e.optSim = OptSim()->isChecked();
    e.optNao = OptNao()->isChecked();
    if (const std::optional<FalhaCriticaAgua> falha = CriticaMovimentoAgua(e)) {
        // For a failure in a cell, the quantity grid of the tab concerned takes the focus before
        // the failure is shown; tab 0 is sales, the other consumption.
        if (falha->alvo == AlvoCriticaAgua::Celula)
            (falha->aba == 0 ? TDBGVendaQtd() : TDBGConsumoQtd())->setFocus(Qt::OtherFocusReason);
        MostraFalha(FalhaNaTela(*falha, static_cast<int>(m_envases.size())));
        return false;
    }
    // Only a change (OperacaoForm 2) can alter totals that other chapters already build on, so a
    // new movement skips the question.
    return OperacaoForm != 2 || ExcluirDependencias();
}

// Deletes nothing, despite its name: it finds what the changed totals reach, asks, and leaves the
// answer in m_afetados for grava. True lets the save go on, false stops it, either because a query
// failed or because the user did not say Yes.
bool frmAguaMineralMovProducao::ExcluirDependencias()
{
    const qint64 complexo = linhaEscolhida().idAguaMineral;
    Execucao ex;
    bool custo = false;
    bool alguma = false;
    if (!DependenciasComplexo(ex, m_chave, complexo, custo, alguma)) {
        MostraErro(ex.erro());
        return false;
    }
    // A complex without dependent rows has nothing to lose, so the totals are not even compared.
    if (!alguma)
        return true;
    // Turns the footer texts into numbers, so the totals are compared as values and not as
    // formatted text.
    const auto totais = [](const QStringList& rodapes) {
        QList<double> t;
        for (const QString& r : rodapes)
            t << LeCelula(r);
        return t;
    };
    QStringList vendaAtual;
    // Column 0 is left out because the figures start at column 1, and the loop stops short of the
    // grand total. With the total in column 6, for instance, columns 1 to 5 are read, one for each
    // entry of m_envases in the same order.
    for (int c = 1; c < intColunaTotalVenda; ++c)
        vendaAtual << TDBGVendaQtd()->rodape(c);
    QStringList consumoAtual;
    for (int c = 1; c <= intQtdUsosConsumo; ++c)
        consumoAtual << TDBGConsumoQtd()->rodape(c);
    QList<int> vendidos;
    bool existem = false;
    // The dependent rows are looked up by complex, not by line, so the container types sold under
    // the complex's other lines also enter the comparison.
    if (!EnvasesVendidosOutrasLinhas(ex, m_chave, linhaEscolhida(), vendidos)) {
        MostraErro(ex.erro());
        return false;
    }
    // The totals go in pairs, the loaded ones before those now in the footers, first for sales and
    // then for consumption. All four lists hold numbers of the same type, so swapping two of them
    // would still compile.
    const AfetadosAlteracao afetados =
        Afetados(totais(strTotalVendaQtd), totais(vendaAtual), totais(strTotalConsumoQtd), totais(consumoAtual),
                 m_envases, custo, vendidos);
    if (!ExistemAfetados(ex, m_chave, complexo, afetados, existem)) {
        MostraErro(ex.erro());
        return false;
    }
    // The totals changed in a way that touches no stored row: the save goes on without a question
    // and m_afetados stays empty.
    if (!existem)
        return true;
    // A Yes is performed by the save, in its transaction.
    if (MsgBox(PerguntaDependencias(afetados), vbCritical + vbYesNo, kLegenda) != vbYes)
        return false;
    // Set only after a Yes; this is what makes grava delete the affected rows.
    m_afetados = afetados;
    return true;
}

bool frmAguaMineralMovProducao::grava()
{
    const ChaveMovimentoAgua linha = linhaEscolhida();
    const MovimentoAgua m = movimento();
    QSqlError erro;
    // The confirmed deletion and the movement's rows share one transaction, and a deletion that
    // fails keeps the rows from being written. The namespace before IncluirRegistro is required:
    // without it the name would find this class's own method, which calls grava.
    if (EmTransacao(&erro, [&](Execucao& ex) {
            return (!m_afetados || ExcluiAfetados(ex, m_chave, linha.idAguaMineral, *m_afetados)) &&
                   agua::IncluirRegistro(ex, m_chave, linha, m_envases, m);
        }))
        return true;
    RegistraErro(erro);
    return false;
}

bool frmAguaMineralMovProducao::IncluirRegistro()
{
    return grava();
}

// Same path as a new movement, because agua::IncluirRegistro updates the rows that exist and adds
// the others.
bool frmAguaMineralMovProducao::AlterarRegistro()
{
    return grava();
}

void frmAguaMineralMovProducao::AposGravar(int modo)
{
    // Mode 1 is a new movement and mode 2 a change; both show the movement again, but only a
    // change goes on to the CFEM warning.
    if (modo != 1 && modo != 2)
        return;
    // The value total as the movement was shown before the change, for the CFEM warning.
    const double antes = dblValorTotalCarregado;
    // Taken before the list is requeried and before MontaTela empties and refills the three lists
    // this key is read from.
    const ChaveMovimentoAgua linha = linhaEscolhida();
    // The saved movement is shown again as stored, found in the list requeried; its line stays fixed until New.
    reconsultaLista();
    posicionaLista(linha);
    {
        // The guard lives only for this block: it covers the rebuilding of the screen and is gone
        // before the warning below can open.
        const auto mostrando = MostraRegistro();
        MontaTela();
    }
    if (modo != 2)
        return;
    QString aviso;
    Execucao ex;
    if (!AvisoVerificarCFEM(ex, m_chave, linha, antes, dblValorTotalCarregado, aviso))
        MostraErro(ex.erro());
    else if (!aviso.isEmpty())
        MsgBox(aviso, vbExclamation, kLegenda);
}

// Asks before a delete and leaves in m_cascata whether the dependants go too. ExcluirRegistro
// relies on that value, so it must run after this method and for the same line.
bool frmAguaMineralMovProducao::ConfirmaExclusao()
{
    const ChaveMovimentoAgua linha = linhaEscolhida();
    // The search for dependants is handed over as a function, with its own Execucao, whose error
    // is passed on through `erro` instead of being shown here.
    const auto dependentes = [this, linha](bool& tem, QSqlError* erro) {
        Execucao ex;
        const bool ok = TemDependentes(ex, m_chave, linha, tem);
        ex.entregaErro(erro);
        return ok;
    };
    // Names the movement in the question, its three parts joined by asterisks:
    // complex*process*municipality.
    const QString item =
        cmbMina()->Text() + QLatin1Char('*') + cmbVELM()->Text() + QLatin1Char('*') + cmbMunicipio()->Text();
    return ConfirmaExclusaoDependentes(m_chave, 15, item, kLegenda, dependentes, this, &m_cascata);
}

bool frmAguaMineralMovProducao::ExcluirRegistro()
{
    QSqlError erro;
    if (ExcluiMovimentoAgua(m_chave, linhaEscolhida(), m_cascata, &erro))
        return true;
    RegistraErro(erro);
    return false;
}

// The requery comes before the base class's step so that the deleted movement is no longer in the
// list when that step runs.
void frmAguaMineralMovProducao::RecarregaAposExcluir()
{
    // The list back on the report's first stored movement.
    reconsultaLista();
    TelaCapitulo::RecarregaAposExcluir();
}

// ---- showing a stored movement and starting a new one ------------------------------------------------------

void frmAguaMineralMovProducao::MontaTela()
{
    // With no stored movement the screen turns to entering a new one. This happens before
    // blnMontandoTela is set on purpose: LimpaCampos needs the Click handlers to fill the process
    // and municipality lists, and the flag would stop them.
    if (!TDBGrid3()->temRegistroAtual()) {
        LimpaCampos();
        OperacaoForm = 1;
        return;
    }
    // From here on, selecting items in the lists must not start the chain that looks up free
    // lines, which would clear the locked lists again.
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    const LinhaMovimentoAgua linha = linhaDaLista();
    CarregaTodos(linha);
    QList<int> usos;
    MovimentoAgua m;
    Execucao ex;
    const bool lido =
        UsosDeclarados(ex, m_chave, linha.chave, usos) && LeMovimentoAgua(ex, m_chave, linha.chave, m_envases, m);
    // The line of a stored movement cannot be changed. The disabled complex list is also how
    // cmbMunicipio_LostFocus tells a stored movement from a new one.
    for (UCComboBox* lista : {cmbMina(), cmbVELM(), cmbMunicipio()})
        lista->setEnabled(false);
    zeraGrades();
    if (!lido) {
        MostraErro(ex.erro());
        // The figures and answers on the screen were another movement's: none stays under this line, and with
        // both tabs closed nothing can be typed and saved over the movement that could not be read.
        SomaVendaQtd();
        limpaGaseificacao();
        HabilitaTab({});
        return;
    }
    mostraMovimento(m);
    SomaVendaQtd();
    guardaTotaisCarregados();
    CarregarVariaveis();
    HabilitaTab(usos);
}

// Relies on the caller having set blnMontandoTela, as selecting an item may run the Click
// handlers. The process gets code 0 because linhaEscolhida takes its key from the text, while the
// other two are read from their item data.
void frmAguaMineralMovProducao::CarregaTodos(const LinhaMovimentoAgua& linha)
{
    // A stored movement's line is locked: each list holds what the line names.
    const struct {
        UCComboBox* lista;
        QString texto;
        qint64 codigo;
    } listas[] = {{cmbMina(), linha.complexo, linha.chave.idAguaMineral},
                  {cmbVELM(), linha.processo, 0},
                  {cmbMunicipio(), linha.municipio, linha.chave.idMunicipio}};
    for (const auto& l : listas) {
        l.lista->Clear();
        l.lista->AddItem(l.texto);
        l.lista->setItemData(0, l.codigo);
        l.lista->setListIndex(0);
    }
}

void frmAguaMineralMovProducao::mostraMovimento(const MovimentoAgua& m)
{
    const auto coloca = [](MatrizGrade& qtd, MatrizGrade& valor, int coluna, const ColunaMensal& meses) {
        for (int mes = 0; mes < mineracao::kMeses; ++mes) {
            qtd.setValor(mes, coluna, mineracao::TextoFigura(meses.qtd[static_cast<size_t>(mes)]));
            valor.setValor(mes, coluna, mineracao::TextoFigura(meses.valor[static_cast<size_t>(mes)]));
        }
    };
    // Entry c goes to column c + 1, as column 0 holds no figures: the container type at index 2 of
    // m_envases fills column 3. The double limit keeps the loop inside both the movement's columns
    // and the grid's.
    for (qsizetype c = 0; c < m.venda.size() && c < m_envases.size(); ++c)
        coloca(*xaVendaQtd, *xaVendaValor, static_cast<int>(c) + 1, m.venda.at(c));
    for (qsizetype c = 0; c < m.consumo.size() && c < intQtdUsosConsumo; ++c)
        coloca(*xaConsumoQtd, *xaConsumoValor, static_cast<int>(c) + 1, m.consumo.at(c));
    // The grids, reset as they were emptied, show these figures as their totals are worked out (SomaVendaQtd).
    limpaGaseificacao();
    // Without a gasification row both options stay empty, so the question still counts as
    // unanswered. The options are set before the kinds because choosing "Não" unticks both kinds.
    if (m.gaseificacaoGravada) {
        OptSim()->setChecked(m.gaseificados);
        OptNao()->setChecked(!m.gaseificados);
        chkNatural()->setChecked(m.natural);
        chkArtificial()->setChecked(m.artificial);
    }
}

// Prepares a new movement: unlocks the lists, reads the lines still free into m_livres and selects
// the first. m_livres must be filled before the selection, since the Click handlers build the
// other two lists from it.
void frmAguaMineralMovProducao::LimpaCampos()
{
    for (UCComboBox* lista : {cmbMunicipio(), cmbVELM(), cmbMina()}) {
        lista->Clear();
        lista->setEnabled(true);
    }
    Execucao ex;
    if (!LinhasSelecao(ex, m_chave, true, m_livres))
        MostraErro(ex.erro());
    // A complex appears once for each of its free lines, so it is added only the first time: lines
    // A/p1/m1, A/p1/m2 and B/p2/m3 give the items A and B, in that order.
    QList<qint64> complexos;
    for (const LinhaMovimentoAgua& l : m_livres)
        if (!complexos.contains(l.chave.idAguaMineral)) {
            complexos << l.chave.idAguaMineral;
            cmbMina()->AddItem(l.complexo);
            cmbMina()->setItemData(cmbMina()->NewIndex(), l.chave.idAguaMineral);
        }
    // The first free complex, its first free process and that process's first free municipality.
    if (cmbMina()->ListCount() > 0)
        cmbMina()->setListIndex(0);
    else
        HabilitaTab({});
    blnAlteraCampo = false;
    // With no free line nothing is selected and no Click handler empties the screen, so it is done
    // here in either case.
    zeraGrades();
    SomaVendaQtd();
    limpaGaseificacao();
}

// Acts only on moves with the reason adRsnMove that happen outside loading. Moves made by
// reconsultaLista and posicionaLista are ignored, otherwise the movement would be shown in the
// middle of their work.
void frmAguaMineralMovProducao::AdodcMovProdAgua_RegistroMovido(int motivo)
{
    // A row chosen in the list shows its movement, whatever the screen held.
    if (motivo != GradeLista::adRsnMove || blnCarregandoTela)
        return;
    {
        const auto mostrando = MostraRegistro();
        MontaTela();
    }
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the selection of a new movement -------------------------------------------------------------------------

void frmAguaMineralMovProducao::cmbMina_Click()
{
    if (blnMontandoTela)
        return;
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
    // Only the complex is used from this key: the process and municipality lists still hold the
    // previous choice and are cleared next.
    const qint64 complexo = linhaEscolhida().idAguaMineral;
    cmbVELM()->Clear();
    cmbMunicipio()->Clear();
    QStringList processos;
    for (const LinhaMovimentoAgua& l : m_livres)
        if (l.chave.idAguaMineral == complexo && !processos.contains(l.processo)) {
            processos << l.processo;
            cmbVELM()->AddItem(l.processo);
        }
    // Selecting the first process carries the chain on: cmbVELM_Click fills the municipalities and
    // cmbMunicipio_Click opens the tabs.
    if (cmbVELM()->ListCount() > 0)
        cmbVELM()->setListIndex(0);
}

void frmAguaMineralMovProducao::cmbVELM_Click()
{
    if (blnMontandoTela)
        return;
    PintaFundo(cmbVELM(), CorFundoCampo(cmbVELM()));
    const qint64 complexo = linhaEscolhida().idAguaMineral;
    const QString processo = cmbVELM()->Text();
    cmbMunicipio()->Clear();
    // The process is matched by its displayed text, the same text cmbMina_Click put in the list,
    // so both sides must come from LinhaMovimentoAgua::processo.
    for (const LinhaMovimentoAgua& l : m_livres)
        if (l.chave.idAguaMineral == complexo && l.processo == processo) {
            cmbMunicipio()->AddItem(l.municipio);
            cmbMunicipio()->setItemData(cmbMunicipio()->NewIndex(), l.chave.idMunicipio);
        }
    if (cmbMunicipio()->ListCount() > 0)
        cmbMunicipio()->setListIndex(0);
}

// End of the selection chain: once the line is complete, the uses its sources declare decide which
// tabs open. The error colour is restored before the flag is tested, so it also goes away when a
// stored movement is shown.
void frmAguaMineralMovProducao::cmbMunicipio_Click()
{
    PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio()));
    // A stored movement being shown opens its tabs once it is on the screen.
    if (blnMontandoTela)
        return;
    QList<int> usos;
    Execucao ex;
    if (!UsosDeclarados(ex, m_chave, linhaEscolhida(), usos))
        MostraErro(ex.erro());
    HabilitaTab(usos);
    // The figures and answers typed were the other line's.
    zeraGrades();
    SomaVendaQtd();
    limpaGaseificacao();
}

void frmAguaMineralMovProducao::cmbMunicipio_LostFocus()
{
    // Only while a new movement is chosen; the question itself takes the focus away once more.
    if (blnMontandoTela || m_recuperando || !cmbMina()->isEnabled() || cmbMunicipio()->ListIndex() < 0)
        return;
    // The question takes the focus and could bring the event back here; the flag makes that second
    // call return at once.
    const QScopedValueRollback<bool> recuperando(m_recuperando, true);
    const ChaveMovimentoAgua linha = linhaEscolhida();
    bool existe = false;
    {
        // m_livres held only lines without a movement when it was read, so one found here was
        // stored since then. The block ends the query object before the question waits for the
        // user.
        Execucao ex;
        if (!MovimentoExiste(ex, m_chave, linha, existe)) {
            MostraErro(ex.erro());
            return;
        }
    }
    if (!existe)
        return;
    const bool recupera = MsgBox(QStringLiteral("Movimentação já cadastrada. Deseja recuperá-la?"),
                                 vbQuestion + vbYesNo, kLegenda) == vbYes;
    const auto mostrando = MostraRegistro();
    // Refusing starts over with a fresh reading of the free lines, from which the line now taken
    // drops out.
    if (!recupera) {
        LimpaCampos();
        return;
    }
    reconsultaLista();
    if (!posicionaLista(linha))
        return;
    MontaTela();
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the gasification options -------------------------------------------------------------------------------

void frmAguaMineralMovProducao::habilitaTipoGaseificacao(bool habilitar)
{
    // In Qt, enabling a parent does not bring back a child that was disabled by itself, so the
    // frame and each box are switched separately.
    for (const char* nome : {"fraTipoGaseificacao", "chkNatural", "chkArtificial"})
        controle(QLatin1String(nome))->setEnabled(habilitar);
}

void frmAguaMineralMovProducao::restauraMarcas(std::initializer_list<const char*> nomes)
{
    // An answer given takes the error colour of a refused save away.
    for (const char* nome : nomes)
        Marcas().restaura(controle(QLatin1String(nome)));
}

void frmAguaMineralMovProducao::limpaGaseificacao()
{
    // Neither option chosen, neither kind ticked, and the kinds closed until "Sim" is chosen: a kind is never
    // stored without gasified products.
    m_layout.limpa();
    // Clearing the options runs neither OptSim_Click nor OptNao_Click, which react only to an
    // option being chosen, so the kinds have to be closed here.
    habilitaTipoGaseificacao(false);
}

void frmAguaMineralMovProducao::OptSim_Click()
{
    SetaTooBox(OptSim());
    habilitaTipoGaseificacao(true);
    restauraMarcas({"fraProdGaseificacao", "OptSim", "OptNao"});
}

void frmAguaMineralMovProducao::OptNao_Click()
{
    SetaTooBox(OptNao());
    // Unticking a ticked box runs tipoGaseificacao_Click, which also takes the error colour off
    // the kinds; a box already empty sends no signal.
    chkNatural()->setChecked(false);
    chkArtificial()->setChecked(false);
    habilitaTipoGaseificacao(false);
    restauraMarcas({"fraProdGaseificacao", "OptSim", "OptNao"});
}

// Runs for ticking and for unticking. Both boxes and their frame are restored together, as the two
// answer one question.
void frmAguaMineralMovProducao::tipoGaseificacao_Click(QCheckBox* caixa)
{
    SetaTooBox(caixa);
    restauraMarcas({"fraTipoGaseificacao", "chkArtificial", "chkNatural"});
}

} // namespace zev
