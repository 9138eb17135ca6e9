/*
 * Runs the data-entry screen for gross production movement: one line is one mine, process,
 * municipality and ore, with monthly quantities and values, stocks, substances and destinations. A
 * stored line picked in the bottom list goes through MontaTela and CarregaDados into the combos,
 * fields, grids and m_transf. On saving, InicioComando settles pending edits, CriticaGravacao
 * checks and asks, GravaMovimento writes what gravacao() gathers, and AposGravar gives notices and
 * shows the line again. Deleting runs ConfirmaExclusao, then ExcluirRegistro, then
 * RecarregaAposExcluir. The steps share m_opcoes, m_resultado and m_cascata, so their order
 * matters. OperacaoForm tells the state: 0 for a line being viewed, 1 for a new one, 2 for a
 * changed one.
 */
#include "mining/movimento/frmProducaoBrutaMP.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/Numeros.h"
#include "mining/movimento/CalculoProducaoBruta.h"
#include "mining/movimento/DependenciasProducaoBruta.h"
#include "mining/movimento/DestinoMinerioMP.h"
#include "mining/movimento/frmMinaDetalhes.h"
#include "mining/movimento/frmTransferencia.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/kvt/frmSubstanciaKVT.h"
#include "unidades/movimento/EdicaoGradesMovimento.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kLegenda = QStringLiteral("Movimentação da Produção Bruta");

// The tool bar's place: the row under the movement frame, on its right, in twips.
constexpr int kBarraLeft = 7410;
constexpr int kBarraTop = 10800;
// The bar ends at 7410 + 1815 = 9225, the right edge of the movement frame (30 + 9195). The last
// button of the same row, cmdDetalhesLavra, ends at 5190 + 2040 = 7230, which leaves 180 twips
// between them; moving either one has to respect that.
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 375;

} // namespace

// The controls must exist before criaGrades and ligaCampos work on them, so criaControles runs
// first. blnIniciando stays up through this building and drops just before Carrega, so the first
// load runs with the flag down, unlike the setup before it.
frmProducaoBrutaMP::frmProducaoBrutaMP(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmProducaoBrutaMP"), kLegenda, parent), xaProd(std::make_shared<MatrizGrade>()),
      xaProdVlr(std::make_shared<MatrizGrade>()), m_chave(g.chaveRelatorio()), m_layout(this)
{
    blnIniciando = true;
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::ValorMonetario"),
                            QStringLiteral("QPushButton"), QStringLiteral("QRadioButton")});
    criaControles();
    criaGrades();
    ligaCampos();
    DefineTamanhoTwips(13100, 9340);
    blnIniciando = false;
    Carrega();
}

// Shows a computed or stored figure as if it had been typed: the text is set and then the field's
// own lost-focus routine runs on it. Where a field is merely emptied, the code calls setText
// directly instead.
void frmProducaoBrutaMP::mostra(ValorMonetario* campo, const QString& texto)
{
    campo->setText(texto);
    campo->Executa_txtValorMonetario_Lostfocus();
}

frmProducaoBrutaMP::~frmProducaoBrutaMP()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    qDeleteAll(findChildren<EdicaoGradesMovimento*>());
    // The child widgets are destroyed by the QWidget base, after this class's own members are
    // already gone, so a signal sent at that moment would run a handler on a half-destroyed
    // screen. The search is recursive and reaches controls inside the frames. It comes after the
    // deletion above, so the list holds no pointer to a deleted grid editor.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmProducaoBrutaMP::criaControles()
{
    using R = MovimentoProducaoBruta;
    // Names of the frames, used below as the last value of an item to place it inside that frame.
    // Positions are then relative to the frame: fraSubstancia at top 6600 with height 2700 ends at
    // 9300, exactly the height of fraMovProd, and Frame2 (8400 + 900) ends there too. Making one
    // taller means resizing the panel and moving the button row under it.
    const QString fp = QStringLiteral("fraProdBruta");
    const QString fm = QStringLiteral("fraMovProd");
    const QString ft = QStringLiteral("FraMinerioTerceiro");
    const QString f1 = QStringLiteral("Frame1");
    const QString fs = QStringLiteral("fraSubstancia");
    const QString f2 = QStringLiteral("Frame2");
    using T = TipoControle;
    // Frames and labels first; then the controls that take the focus, in the screen's tab order.
    // clang-format off
    m_layout.cria({
        {fp, T::Moldura, {}, 30, 0, 9195, 1380},
        {fm, T::Painel, {}, 30, 1440, 9195, 9300},
        {ft, T::Moldura, {}, 0, 0, 5520, 435, 0, fm},
        {f1, T::Moldura, {}, 5490, 4440, 2760, 2100, 0, fm},
        {fs, T::Moldura, QStringLiteral("Substância(s) a que se refere o Minério:"), 5490, 6600, 3705, 2700, 0, fm},
        {f2, T::Moldura, {}, 0, 8400, 5400, 900, 0, fm},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 120, 285, 840, 195, 0, fp},
        {QStringLiteral("lblVELM"), T::Rotulo, QStringLiteral("VELM:"), 120, 645, 840, 195, 0, fp},
        {QStringLiteral("lblMinerio_1"), T::Rotulo, QStringLiteral("Município:"), 3000, 645, 840, 195, 0, fp},
        {QStringLiteral("lblMinerio_2"), T::Rotulo, QStringLiteral("Minério:"), 120, 1005, 840, 195, 0, fp},
        {QStringLiteral("lblUnidMinerio"), T::Rotulo, QStringLiteral("Unidade:"), 6840, 1005, 720, 195, 0, fp},
        {QStringLiteral("txtUnidMinerio"), T::Texto, {}, 7620, 945, 1440, 315, 0, fp},
        {QStringLiteral("lblProdterrenoTerc"), T::Rotulo, QStringLiteral("Minério produzido em terreno de terceiros?"), 120, 150, 3480, 195, 0, ft},
        {QStringLiteral("lblEstInicial"), T::Rotulo, QStringLiteral("Estoque Inicial:"), 5640, 150, 1200, 195, 0, fm},
        {QStringLiteral("lblUndEstoqueInicial"), T::Rotulo, {}, 8580, 150, 600, 195, 0, fm},
        {QStringLiteral("lblEstFinal"), T::Rotulo, QStringLiteral("Estoque Final Calculado:"), 60, 120, 2160, 195, 0, f1},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Ajuste de Estoque:"), 60, 765, 2160, 195, 0, f1},
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Estoque Final Real:"), 60, 1440, 2160, 195, 0, f1},
        {QStringLiteral("lblUndEstoqueFinal"), T::Rotulo, {}, 8310, 4845, 600, 195, 0, fm},
        {QStringLiteral("lblContido"), T::Rotulo, QStringLiteral("Contido:"), 60, 1800, 780, 195, 0, fs},
        {QStringLiteral("lblUnidContido"), T::Rotulo, {}, 2700, 1800, 945, 195, 0, fs},
        {QStringLiteral("lblTeor"), T::Rotulo, QStringLiteral("Teor:"), 60, 2220, 780, 195, 0, fs},
        {QStringLiteral("lblUnidTeor"), T::Rotulo, {}, 2700, 2220, 945, 195, 0, fs},
        {QStringLiteral("Label3"), T::Rotulo, QStringLiteral("No caso de haver usina de terceiros localizada dentro do perímetro dos títulos de lavra que compoem esta mina, houve venda deste minério para essa usina?"), 60, 60, 4440, 780, 0, f2},
        ItemLista("cmbMina", "", "DescMina", "IdMina", 1080, 225, 7980, "fraProdBruta"),
        ItemLista("cmbVELM", "", "VELM_f", "", 1080, 585, 1800, "fraProdBruta"),
        ItemLista("cmbMunicipio", "", "DescMunicipio_f", "IdMunicipio", 3900, 585, 5160, "fraProdBruta"),
        ItemLista("cmbMinerio", "", "Minerio_f", "IdMinerio", 1080, 945, 5640, "fraProdBruta"),
        {QStringLiteral("TdbGridProd"), T::GradeMatriz, {}, 0, 480, 9195, 3900, 0, fm},
        {QStringLiteral("TdbGridProdVlr"), T::GradeMatriz, {}, 0, 4440, 5400, 3900, 0, fm},
        ItemLista("cmbSubstancia", "", "DescSubstancia_f", "IdSubstancia", 60, 240, 2760, "fraSubstancia"),
        {QStringLiteral("cmdIncluirSubstancia"), T::Botao, {}, 2880, 240, 375, 315, 0, fs},
        {QStringLiteral("cmdTransferencia"), T::Botao, QStringLiteral("Alimentação das Usinas..."), 30, 10800, 2400, 375},
        {QStringLiteral("lstSubstancia"), T::Lista, {}, 60, 600, 3585, 1080, 0, fs},
        {QStringLiteral("cmdExcluirSubstancia"), T::Botao, {}, 3270, 240, 375, 315, 0, fs},
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 30, 11280, 9195, 1380},
        // The stocks, the adjustment's sign and the land question show and give back the line's record.
        ComCampo(ItemNumero("txtEstInicial", 6840, 90, 1680, 2, 17, "fraMovProd"), &R::estoqueInicial),
        ItemNumero("txtResMedCont", 840, 1740, 1800, 2, 22, "fraSubstancia"),
        ItemNumero("txtResMedTeor", 840, 2160, 1800, 3, 22, "fraSubstancia"),
        ComCampo({QStringLiteral("Option2"), T::Opcao, QStringLiteral("-"), 2160, 1020, 480, 255, 0, f1}, &R::sinalAjusteEstoque, QVariant(QStringLiteral("-"))),
        ComCampo({QStringLiteral("Option1"), T::Opcao, QStringLiteral("+"), 1680, 1020, 480, 255, 0, f1}, &R::sinalAjusteEstoque, QVariant(QStringLiteral("+"))),
        ItemNumero("EstFinalReal", 60, 1665, 2520, 2, 19, "Frame1"),
        ComCampo(ItemNumero("txtAjustEstoq", 60, 990, 1560, 2, 17, "Frame1"), &R::ajusteEstoque),
        ComCampo(ItemNumero("txtEstFinal", 60, 345, 2520, 2, 19, "Frame1"), &R::estoqueFinal),
        ComCampo({QStringLiteral("optProdTerrenoSim"), T::Opcao, QStringLiteral("Sim"), 3720, 120, 720, 255, 0, ft}, &R::produzidoTerrenoTerceiro, QVariant(true)),
        ComCampo({QStringLiteral("optProdTerrenoNao"), T::Opcao, QStringLiteral("Não"), 4560, 120, 720, 255, 0, ft}, &R::produzidoTerrenoTerceiro, QVariant(false)),
        {QStringLiteral("optSimDestino"), T::Opcao, QStringLiteral("Sim"), 4560, 180, 720, 255, 0, f2},
        {QStringLiteral("optNaoDestino"), T::Opcao, QStringLiteral("Não"), 4560, 480, 720, 255, 0, f2},
        {QStringLiteral("cmdSubstanciaKVT"), T::Botao, QStringLiteral("Correlação Substância(s) KVT"), 2490, 10800, 2640, 375},
        {QStringLiteral("cmdDetalhesLavra"), T::Botao, QStringLiteral("Detalhes de Lavra"), 5190, 10800, 2040, 375},
    });
    // clang-format on
    rotulo(QStringLiteral("Label3"))->setWordWrap(true);
    // The family changes but the point size is taken from the option itself, so the plus and minus
    // signs stand out without outgrowing their 255-twip height setting.
    for (const QString& nome : {QStringLiteral("Option1"), QStringLiteral("Option2")}) {
        QFont fonte(QStringLiteral("Arial Black"));
        fonte.setPointSize(opcao(nome)->font().pointSize());
        opcao(nome)->setFont(fonte);
    }
    // These start hidden. Frame2 and cmdTransferencia appear later according to the line's
    // destinations, and the checks read Frame2's hidden state to know whether the sale question
    // counts, so hiding it here also means that the question is not being asked yet.
    controle(QStringLiteral("lblUnidMinerio"))->hide();
    controle(QStringLiteral("txtUnidMinerio"))->hide();
    controle(QStringLiteral("txtUnidMinerio"))->setEnabled(false);
    controle(f2)->hide();
    botaoTela(QStringLiteral("cmdTransferencia"))->hide();
    botaoTela(QStringLiteral("cmdTransferencia"))
        ->setToolTip(QStringLiteral("Cadastrar Dados de Transferência e/ou Tratamento"));
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->hide();
    PreparaBotoesSubstancia(botaoTela(QStringLiteral("cmdIncluirSubstancia")),
                            botaoTela(QStringLiteral("cmdExcluirSubstancia")));
    lstSubstancia()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The tool bar stands in the order between the plants' feed and the substances' list.
    ToolbarZEV()->setObjectName(QStringLiteral("TlbMovProdBruta"));
    m_layout.ordemTabulacao(
        {QStringLiteral("cmdTransferencia"), QStringLiteral("TlbMovProdBruta"), QStringLiteral("lstSubstancia")});

    // The lists in the order of their codes (the processes in the statement's).
    PreparaCamposMovimento(
        {txtEstInicial(), txtEstFinal(), txtAjustEstoq(), EstFinalReal(), txtResMedCont(), txtResMedTeor()},
        {txtEstFinal(), EstFinalReal()}, {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio(), cmbSubstancia()});
    txtResMedTeor()->setEnabled(false);

    GradeLista* lista = TdbGridProdDados();
    // The ore column takes what the three fixed columns leave, less 300 twips: 9195 - 3345 - 1531
    // - 1871 - 300 = 2148. Changing a fixed width here without changing it in the column list
    // below breaks the sum.
    const int minerio = 9195 - 3345 - 1531 - 1871 - 300;
    lista->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 3345},
                          {QStringLiteral("VELM_f"), QStringLiteral("VELM"), 1531},
                          {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 1871},
                          {QStringLiteral("DescMinerio_f"), QStringLiteral("Minério"), minerio}});
    // The key uses the stored process number and year, not the formatted VELM_f that the list
    // displays. These are the same five fields that linhaDaLista reads back to identify the
    // record.
    lista->defineChave({QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                        QStringLiteral("IdMunicipio"), QStringLiteral("IdMinerio")});
    DefineListaRegistros(lista);
    connect(lista, &GradeLista::RegistroMovido, this, &frmProducaoBrutaMP::AdoMovProd_RegistroMovido);
    {
        // The record-moved signal is already connected, so opening the query can raise it.
        // blnRequery is up for just this block, which lets a handler tell a move caused by the
        // query from one made by the user. The same guard surrounds the later requeries.
        const QScopedValueRollback<bool> consultando(blnRequery, true);
        if (!lista->abreGrupos(ConsultaLinhasMovimento(m_chave)))
            MostraErro(lista->ultimoErro());
    }
    posicionaBarra();
}

// Called once at the end of criaControles and again on each resize, after the base class has
// handled the event, so the bar is put back from its twip constants whatever the base did with the
// layout.
void frmProducaoBrutaMP::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmProducaoBrutaMP::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

void frmProducaoBrutaMP::limpaOpcoes(QRadioButton* a, QRadioButton* b)
{
    // Both options cleared: an exclusive pair allows it only for a moment.
    for (QRadioButton* o : {a, b})
        o->setAutoExclusive(false);
    // Qt ignores setChecked(false) on the checked button of an exclusive pair. That is why
    // exclusivity is taken from both buttons before either is unchecked, and returned to both
    // afterwards; without it the old answer would stay marked.
    a->setChecked(false);
    b->setChecked(false);
    for (QRadioButton* o : {a, b})
        o->setAutoExclusive(true);
}

// A failed fill is shown to the user here and not reported to the caller, which goes on. Code that
// depends on a choice must therefore test the combo's ListIndex, as linhaCompleta does, and not
// assume that the list has items.
void frmProducaoBrutaMP::preenche(UCComboBox* combo, const ConsultaLista& consulta)
{
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

// Mine, municipality and ore are identified by the item data of the selected row, while the
// process comes from the combo's text, since cmbVELM is created without an id column. The result
// names a full line only while linhaCompleta() holds.
LinhaMovimento frmProducaoBrutaMP::linhaEscolhida() const
{
    return LinhaMovimento::doProcesso(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(),
                                      cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex()),
                                      cmbMinerio()->ItemData(cmbMinerio()->ListIndex()));
}

// The process is tested by its text and not by ListIndex, matching how linhaEscolhida reads it; a
// text of blanks counts as no process.
bool frmProducaoBrutaMP::linhaCompleta() const
{
    return cmbMina()->ListIndex() >= 0 && !cmbVELM()->Text().trimmed().isEmpty() && cmbMunicipio()->ListIndex() >= 0 &&
           cmbMinerio()->ListIndex() >= 0;
}

// ---- the save modules' hooks ------------------------------------------------------------------------------

EntradaCriticaMovimento frmProducaoBrutaMP::entradaCritica(const std::optional<int>& situacao) const
{
    // Copies the state of the screen into a plain structure, so the rules in
    // mineracao::CriticaMovimentacao work on values and not on widgets. A new rule that needs
    // another control has to have its value added here.
    EntradaCriticaMovimento e;
    // isHidden() reports that the frame itself was hidden. isVisible() would also be false while a
    // parent is not on screen, and the question would then look unasked.
    e.vendaVisivel = !controle(QStringLiteral("Frame2"))->isHidden();
    e.vendaSim = opcao(QStringLiteral("optSimDestino"))->isChecked();
    e.vendaNao = opcao(QStringLiteral("optNaoDestino"))->isChecked();
    e.minaEscolhida = cmbMina()->ListIndex() >= 0;
    e.processoEscolhido = !cmbVELM()->Text().trimmed().isEmpty();
    e.municipioEscolhido = cmbMunicipio()->ListIndex() >= 0;
    e.minerioEscolhido = cmbMinerio()->ListIndex() >= 0;
    e.terrenoSim = opcao(QStringLiteral("optProdTerrenoSim"))->isChecked();
    e.terrenoNao = opcao(QStringLiteral("optProdTerrenoNao"))->isChecked();
    e.estoqueInicial = txtEstInicial()->Text();
    e.ajuste = txtAjustEstoq()->Text();
    e.sinalMais = opcao(QStringLiteral("Option1"))->isChecked();
    e.sinalMenos = opcao(QStringLiteral("Option2"))->isChecked();
    e.estoqueFinal = txtEstFinal()->Text();
    e.situacaoOperacional = situacao;
    e.meses = curMensais;
    e.substanciasListadas = lstSubstancia()->count();
    // The flag decides whether the index beside it means something. When the flag is down the
    // optional stays empty, so an index left from an earlier calculation is not taken for a
    // substance at fault.
    if (blnFaltaContido)
        e.faltaContido = intIndiceFaltaContido;
    if (blnTeorAcima100)
        e.teorAcima100 = intIndiceTeorAcima100;
    if (blnTeorAcimaMilhao)
        e.teorAcimaMilhao = intIndiceTeorAcimaMilhao;
    e.transferencias = transferenciasGravadas();
    return e;
}

void frmProducaoBrutaMP::mostraFalha(const FalhaMovimento& falha)
{
    // What the failure value cannot say comes first: the grids show their arrays again (the missing figure's grid
    // takes the focus), the substance found is shown, the plant-feed button is shown.
    if (falha.alvo == AlvoMovimento::Celula || falha.alvo == AlvoMovimento::Refresca) {
        TdbGridProd()->atualiza();
        TdbGridProdVlr()->atualiza();
        // The figures are numbered through both grids: those below kQuantidadesMensais belong to
        // the quantity grid and the rest to the value grid. Inserting a figure in the enumeration
        // shifts this border.
        if (falha.alvo == AlvoMovimento::Celula)
            (static_cast<int>(falha.figura) < kQuantidadesMensais ? TdbGridProd() : TdbGridProdVlr())
                ->setFocus(Qt::OtherFocusReason);
    } else if (falha.alvo == AlvoMovimento::Contido) {
        // The row is selected by code, so the click handler is called by hand to bring that
        // substance's figures into the fields before the failure is shown.
        lstSubstancia()->setCurrentRow(falha.substancia);
        lstSubstancia_Click();
    } else if (falha.alvo == AlvoMovimento::Transferencia) {
        botaoTela(QStringLiteral("cmdTransferencia"))->show();
    }
    MostraFalha(FalhaNaTela(falha));
    // Comes after MostraFalha so that the cell chosen here is the last thing set: the production
    // figure in the first row of the quantity grid, where typing has to begin for these two
    // failures.
    if (falha.alvo == AlvoMovimento::Grades || falha.alvo == AlvoMovimento::Producao)
        TdbGridProd()->setCelulaAtual(0, QtdProducao);
}

bool frmProducaoBrutaMP::CriticaMovimentacao()
{
    std::optional<int> situacao;
    QSqlError erro;
    // The operational situation is looked up only for a complete line. With a choice still missing
    // the query is skipped and situacao stays empty, while the checks below still run and receive
    // the missing choice through entradaCritica. A failed query refuses the save, because the
    // rules could not be applied without its answer.
    if (linhaCompleta() && !VerificaSituacaoOperacional(m_chave, linhaEscolhida(), situacao, &erro)) {
        MostraErro(erro);
        return false;
    }
    // The namespace is needed: inside the class the plain name would find this method itself and
    // not the free function.
    const std::optional<FalhaMovimento> falha = mineracao::CriticaMovimentacao(entradaCritica(situacao));
    if (!falha)
        return true;
    mostraFalha(*falha);
    return false;
}

// Gathers the record to be written. The layout reads the controls bound to record fields, and the
// rest is then laid over it: the calculated stock, the sale answer, the months, the substances and
// the transfers. The order matters, since le() supplies the whole base record that the later lines
// change.
GravacaoMovimento frmProducaoBrutaMP::gravacao() const
{
    GravacaoMovimento gr;
    MovimentoProducaoBruta& d = gr.dados;
    d = m_layout.le(MovimentoProducaoBruta{});
    // The final stock is stored from the calculated number and not from the text in txtEstFinal,
    // which has gone through the field's display formatting.
    d.estoqueFinal = curEstoqueFinal;
    const bool vendaVisivel = !controle(QStringLiteral("Frame2"))->isHidden();
    const bool vendaNao = opcao(QStringLiteral("optNaoDestino"))->isChecked();
    // Yes is stored as "-1" and No as "0". A hidden or unanswered question writes neither, so no
    // answer is invented for the line.
    if (vendaVisivel && (vendaNao || opcao(QStringLiteral("optSimDestino"))->isChecked()))
        d.vendaBrutaMinerio = vendaNao ? QStringLiteral("0") : QStringLiteral("-1");
    d.meses = curMensais;
    // strMatrizSubstancia may still hold figures of a substance that is not in the list on screen.
    // The list decides what is saved, so such an entry is left out.
    for (const SubstanciaMovimento& s : strMatrizSubstancia)
        if (Existe_lstSubstancia(s.idSubstancia))
            d.substancias << s;
    for (int i = 0; i < cmbSubstancia()->ListCount(); ++i)
        gr.substanciasOferecidas << cmbSubstancia()->ItemData(i);
    gr.transferencias = transferenciasGravadas();
    gr.vendaRespondidaNao = vendaVisivel && vendaNao;
    return gr;
}

// The transfers as the save will leave them: the matrix held by m_transf without the destinations
// the user agreed to withdraw. The checks and the save both read them through here, so they judge
// and write the same set, while m_transf itself stays whole if the save is refused.
MatrizTransferencia frmProducaoBrutaMP::transferenciasGravadas() const
{
    return SemDestinosRetirados(m_transf.matriz(), m_opcoes.destinosRetirados);
}

// Serves both inclusion and alteration; m_opcoes.alteracao tells them apart, so CriticaGravacao
// must have run first. A failure is registered for the caller to handle, not shown here. On
// success m_resultado holds what AposGravar needs, such as the number of average-price groups
// affected and the KVT ids.
bool frmProducaoBrutaMP::GravaMovimento()
{
    QSqlError erro;
    if (GravaMovimentoProducaoBruta(m_chave, linhaEscolhida(), gravacao(), m_opcoes, m_resultado, &erro))
        return true;
    RegistraErro(erro);
    return false;
}

// Uses m_cascata as ConfirmaExclusao filled it, so the confirmation has to come first and concern
// the same line.
bool frmProducaoBrutaMP::ExcluiMovimento()
{
    QSqlError erro;
    if (ExcluiMovimentoProducaoBruta(m_chave, linhaEscolhida(), m_cascata, &erro))
        return true;
    RegistraErro(erro);
    return false;
}

// Finds destinations that the current figures no longer support and asks about each in turn. A Yes
// is only noted in opcoes; nothing is written yet. A No to the sale marks the sale question Yes
// again, and a No to either of the other two changes nothing and goes on. It returns false just
// for a failed query, not for a No.
bool frmProducaoBrutaMP::PerguntasDestinoMinerio(OpcoesGravacao& opcoes)
{
    const LinhaMovimento linha = linhaEscolhida();
    const bool visivel = !controle(QStringLiteral("Frame2"))->isHidden();
    QRadioButton* sim = opcao(QStringLiteral("optSimDestino"));
    QRadioButton* nao = opcao(QStringLiteral("optNaoDestino"));
    QSqlError erro;
    for (const DestinoRetirado destino :
         {DestinoRetirado::VendaUsina, DestinoRetirado::TratamentoMina, DestinoRetirado::TransferenciaTratamento}) {
        bool retirado = false;
        // Recomputed on each pass with the answers given so far. If the user agrees to withdraw
        // VendaUsina, the check for TratamentoMina already sees the transfers without it, as they
        // will be after the save.
        const MatrizTransferencia vistas = SemDestinosRetirados(m_transf.matriz(), opcoes.destinosRetirados);
        if (!DestinoFoiRetirado(m_chave, linha, destino, visivel, nao->isChecked(), vistas, curMensais, retirado,
                                &erro)) {
            MostraErro(erro);
            return false;
        }
        if (!retirado)
            continue;
        // A Yes is performed by the save, after the checks and the dependants question.
        if (MsgBox(PerguntaRetirada(destino), vbQuestion + vbYesNo, kLegenda) == vbYes) {
            opcoes.destinosRetirados << destino;
        } else if (destino == DestinoRetirado::VendaUsina) {
            // setChecked does not emit clicked, so the click handler is called explicitly to carry
            // out what choosing Yes normally does.
            sim->setChecked(true);
            optSimDestino_Click();
        }
    }
    // Decided after the loop, because both the accepted withdrawals and a sale answer changed by a
    // No enter into it.
    opcoes.zeraPrecoMedio =
        ZeraPrecoMedio(visivel, nao->isChecked(), SemDestinosRetirados(m_transf.matriz(), opcoes.destinosRetirados),
                       totaisOriginais(), curMensais);
    return true;
}

// Returns false while the sale question is required and has no answer. The database is consulted
// only when neither option is marked; an existing answer is accepted as it stands. CriticaGravacao
// calls this twice, and the second call finds the options as the destination questions left them.
bool frmProducaoBrutaMP::CriticaVendaUsina()
{
    QWidget* frame = controle(QStringLiteral("Frame2"));
    QRadioButton* sim = opcao(QStringLiteral("optSimDestino"));
    QRadioButton* nao = opcao(QStringLiteral("optNaoDestino"));
    if (!sim->isChecked() && !nao->isChecked()) {
        PerguntaVenda decisao = PerguntaVenda::Mantem;
        QSqlError erro;
        if (!VerificaDestinoMinerio(m_chave, linhaEscolhida(), !frame->isHidden(), soVenda(), decisao, &erro)) {
            MostraErro(erro);
            return false;
        }
        switch (decisao) {
        case PerguntaVenda::Mostra:
            frame->show();
            limpaOpcoes(sim, nao);
            blnPerguntaVendaUsina = true;
            break;
        case PerguntaVenda::Esconde:
            frame->hide();
            limpaOpcoes(sim, nao);
            pintaDestino(CorBotao(this));
            blnPerguntaVendaUsina = false;
            break;
        // Leaves the frame and blnPerguntaVendaUsina as they were, so a question required by an
        // earlier call stays required.
        case PerguntaVenda::Mantem:
            break;
        }
    }
    // Both parts are needed: blnPerguntaVendaUsina says that an answer is due, and the options say
    // that it has been given. On refusal the question is painted with the error colour and takes
    // the focus; the mark is removed when a line with a stored answer is shown or the question is
    // hidden.
    if (!blnPerguntaVendaUsina || sim->isChecked() || nao->isChecked())
        return true;
    pintaDestino(CorErroCampo());
    sim->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmProducaoBrutaMP::CriticaGravacao()
{
    // Starts from empty options, so withdrawals and dependants accepted in an earlier save that
    // was then refused do not pass into this one.
    m_opcoes = OpcoesGravacao{};
    m_opcoes.alteracao = OperacaoForm == 2;
    // A command from a tool bar can arrive without the focus leaving the field being edited. The
    // lost-focus work is therefore run by hand, or the checks below would judge figures from
    // before the last typing.
    txtResMedCont()->Executa_txtValorMonetario_Lostfocus();
    txtResMedTeor()->Executa_txtValorMonetario_Lostfocus();
    grade_LostFocus(TdbGridProd());
    if (!CriticaVendaUsina())
        return false;
    if (m_opcoes.alteracao && !PerguntasDestinoMinerio(m_opcoes))
        return false;
    // Repeated after the destination questions because they can change the sale answer and the set
    // of transfers. CriticaMovimentacao must follow them too, since entradaCritica reads the
    // transfers with the withdrawals applied.
    if (!CriticaVendaUsina() || !CriticaMovimentacao())
        return false;
    // The dependants question concerns what was recorded from the line's earlier figures, so a new
    // line ends its checks here.
    if (!m_opcoes.alteracao)
        return true;
    DependenciasLinha dependencias;
    QSqlError erro;
    if (!ExisteDependencia(m_chave, linhaEscolhida(), totaisOriginais(), curMensais, dependencias, &erro)) {
        MostraErro(erro);
        return false;
    }
    if (dependencias.existe()) {
        // Anything but Yes cancels the save with the screen untouched by this step. On Yes the
        // dependants found travel in m_opcoes, so the save acts on exactly what the user was told
        // about.
        if (MsgBox(MontarMensagem(dependencias), vbYesNo + vbInformation, kLegenda) != vbYes)
            return false;
        m_opcoes.dependencias = dependencias;
    }
    return true;
}

bool frmProducaoBrutaMP::IncluirRegistro()
{
    return GravaMovimento();
}

bool frmProducaoBrutaMP::AlterarRegistro()
{
    return GravaMovimento();
}

// The mode selects the follow-up: 2 gives the average-price and CFEM notices of a change, 1 or 2
// can give the adjustment reminder, and 0 brings the KVT records into agreement. The requery and
// the return to the saved line happen in all three.
void frmProducaoBrutaMP::AposGravar(int modo)
{
    // Up for the whole method when the mode is 2. The last branch reads it, so in that mode the
    // KVT window is not opened and the button is merely brought up to date.
    const QScopedValueRollback<bool> gravando(blnGravando, modo == 2);
    const LinhaMovimento linha = linhaEscolhida();
    if (modo == 2 && m_resultado.gruposPrecoMedio > 0)
        MsgBox(AvisoPrecoMedioZerado(), vbInformation, kLegenda);
    if (modo == 2) {
        QString aviso;
        QSqlError erro;
        if (!EmitirAvisoVerificarCFEM(m_chave, linha, dblTotalValorOriginal, curMensais, aviso, &erro))
            MostraErro(erro);
        else if (!aviso.isEmpty())
            MsgBox(aviso, vbExclamation, kLegenda);
    }
    // The stock adjustment must be explained; a change is reminded only when it touched the adjustment. A zero
    // adjustment is none.
    const QString ajuste = txtAjustEstoq()->Text();
    // The comparison is between texts, and strAjusteOriginal was taken after the field had
    // formatted it. If the line was loaded with "50,00" and still shows "50,00", mode 2 stays
    // silent, while mode 1 gives the reminder for the same text.
    if (modo != 0 && !SemAjuste(ajuste) && (modo == 1 || ajuste != strAjusteOriginal))
        MsgBox(QString(46, QLatin1Char(' ')) + QStringLiteral("ATENÇÃO!!!\r\rEsclareça na pasta Informações "
                                                              "Complementares as razões do ajuste efetuado no "
                                                              "Estoque Final."),
               vbInformation, kLegenda);
    if (modo == 0) {
        QSqlError erro;
        const ChaveKVT kvt = ChaveKVT::bruta(linha.idMina, linha.processo(), linha.idMinerio, linha.idMunicipio);
        // With semDestinacao() true, the listed substances are checked against the KVT records and
        // the ids found go to m_resultado.idsKVT for the end of this method. Otherwise the line's
        // KVT records are deleted. An error is shown but does not stop the screen from being
        // refreshed, since the line itself is already saved.
        const bool ok = semDestinacao() ? Verifica_Substancia_KVT(OrigemKVT::Bruta, m_chave, kvt, substanciasListadas(),
                                                                  m_resultado.idsKVT, &erro)
                                        : Excluir_Todo_Registro_Substancia_KVT(OrigemKVT::Bruta, m_chave, kvt, &erro);
        if (!ok)
            MostraErro(erro);
    }

    // The saved line is shown again as stored, found in the list requeried.
    for (UCComboBox* combo : {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio()})
        combo->setEnabled(false);
    GradeLista* lista = TdbGridProdDados();
    {
        const QScopedValueRollback<bool> consultando(blnRequery, true);
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
    }
    const QString processo = linha.processo();
    for (int r = 0; r < lista->totalRegistros(); ++r) {
        // The saved line is searched for by its identity because a requery can change the row
        // numbers. The formatted VELM_f is compared, since processo() gives the form shown in the
        // combo. If no row matches, the list stays where the requery left it.
        if (lista->campo(r, QStringLiteral("IdMina")).toLongLong() == linha.idMina &&
            lista->campo(r, QStringLiteral("VELM_f")).toString() == processo &&
            lista->campo(r, QStringLiteral("IdMinerio")).toLongLong() == linha.idMinerio &&
            lista->campo(r, QStringLiteral("IdMunicipio")).toLongLong() == linha.idMunicipio) {
            // Runs outside the blnRequery block, so this move is not marked as part of the
            // requery.
            lista->moveTo(r);
            break;
        }
    }
    m_transf.gravada();

    // Three outcomes: a line with a destination has no KVT button; one without a destination and
    // with ids to correlate opens the KVT window at once, handing the ids over in
    // IdsSubstanciasBenef first; the rest just have the button's state set.
    if (!semDestinacao()) {
        botaoTela(QStringLiteral("cmdSubstanciaKVT"))->hide();
    } else if (!m_resultado.idsKVT.isEmpty() && !blnGravando) {
        IdsSubstanciasBenef = m_resultado.idsKVT;
        cmdSubstanciaKVT_Click();
    } else {
        Habilita_Botao_KVT();
    }
}

bool frmProducaoBrutaMP::ConfirmaExclusao()
{
    const LinhaMovimento linha = linhaEscolhida();
    // Captures the line by reference, so the function is valid only during the call below and must
    // not be kept for later.
    const auto dependentes = [&](bool& tem, QSqlError* erro) { return TemInfo(m_chave, linha, tem, erro); };
    const QString item = cmbMina()->Text() + QLatin1Char('*') + cmbVELM()->Text() + QLatin1Char('*') +
                         cmbMunicipio()->Text() + QLatin1Char('*') + cmbMinerio()->Text();
    // The item is named by the four combo texts joined with asterisks, in the form
    // mine*process*municipality*ore. The call also fills m_cascata, which the deletion needs
    // afterwards.
    return ConfirmaExclusaoDependentes(m_chave, 7, item, kLegenda, dependentes, this, &m_cascata);
}

bool frmProducaoBrutaMP::ExcluirRegistro()
{
    return ExcluiMovimento();
}

// The list is requeried before the base class continues, so that the base no longer counts the
// deleted line through QuantidadeRegistros. An error in the requery is shown and the reload still
// goes on.
void frmProducaoBrutaMP::RecarregaAposExcluir()
{
    GradeLista* lista = TdbGridProdDados();
    {
        const QScopedValueRollback<bool> consultando(blnRequery, true);
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
    }
    const QScopedValueRollback<bool> iniciando(blnIniciando, true);
    TelaCapitulo::RecarregaAposExcluir();
}

int frmProducaoBrutaMP::QuantidadeRegistros() const
{
    return TdbGridProdDados()->totalRegistros();
}

// Edits still open in the grids are confirmed before the totals are summed; in the other order a
// figure typed in the current cell would be missing from them. blnIniciando is up meanwhile and
// returns to its former value on leaving.
void frmProducaoBrutaMP::InicioComando(int)
{
    const QScopedValueRollback<bool> iniciando(blnIniciando, true);
    // Every command, and the save of the question on closing, works on the figures as typed and totalled.
    TdbGridProd()->confirmaEdicao();
    TdbGridProdVlr()->confirmaEdicao();
    txtEstInicial_LostFocus();
    SOMATOTAL();
    carregaValCell();
    // Plants changed in the plant-feed dialog make the line shown a changed one.
    if (OperacaoForm == 0 && m_transf.alterada())
        OperacaoForm = 2;
    // Comes after the state may have passed from 0 to 2, so it sees the operation that will really
    // be performed. A new line, state 1, is not turned into a change by altered transfers.
    AtribuirOriginal();
}

// Completes the blank screen for a new line. The sale options are cleared as a pair, so the
// previous line's answer is not inherited, and the KVT button is hidden because there is no stored
// line to correlate yet.
void frmProducaoBrutaMP::AposNovo()
{
    const QScopedValueRollback<bool> iniciando(blnIniciando, true);
    PosicionaPrimeiroCombo();
    Preenche_Substancia();
    limpaOpcoes(opcao(QStringLiteral("optSimDestino")), opcao(QStringLiteral("optNaoDestino")));
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->hide();
}

void frmProducaoBrutaMP::EntraEstadoVazio()
{
    const QScopedValueRollback<bool> iniciando(blnIniciando, true);
    PosicionaPrimeiroCombo();
}

// ---- the list of stored lines and showing a line -------------------------------------------------------

void frmProducaoBrutaMP::MontaTela()
{
    // With no current record the screen becomes an empty new line, state 1, and not a viewed one.
    // This covers an empty list as well as one left without a position.
    if (!TdbGridProdDados()->temRegistroAtual()) {
        LimpaCampos();
        OperacaoForm = 1;
        TitulosGrid();
        return;
    }
    {
        // blnMontandoTela covers the filling of the combos and fields and ends before the
        // lost-focus calls below. CarregaTodos must precede CarregaDados, which selects items that
        // the combos have to contain already.
        const QScopedValueRollback<bool> montando(blnMontandoTela, true);
        const LinhaMovimento linha = linhaDaLista();
        CarregaTodos(linha);
        CarregaDados(linha);
        for (UCComboBox* combo : {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio()})
            combo->setEnabled(false);
        TitulosGrid();
    }
    txtResMedCont()->Executa_txtValorMonetario_Lostfocus();
    txtResMedTeor()->Executa_txtValorMonetario_Lostfocus();
    Habilita_Botao_KVT();
}

// Reads the stored process number and year, unlike linhaEscolhida, which starts from the formatted
// text. The values are given by position, so their order must follow the fields of LinhaMovimento.
LinhaMovimento frmProducaoBrutaMP::linhaDaLista() const
{
    const GradeLista* lista = TdbGridProdDados();
    return {lista->campo(QStringLiteral("IdMina")).toLongLong(), lista->campo(QStringLiteral("VELM")).toString(),
            lista->campo(QStringLiteral("AnoVELM")).toString(),
            lista->campo(QStringLiteral("IdMunicipio")).toLongLong(),
            lista->campo(QStringLiteral("IdMinerio")).toLongLong()};
}

// Puts in the four combos the choices belonging to the given line. A stored line cannot have its
// identity changed, as MontaTela disables these combos afterwards, so the wider lists of a new
// line are not needed.
void frmProducaoBrutaMP::CarregaTodos(const LinhaMovimento& linha)
{
    const struct {
        UCComboBox* combo;
        ConsultaLista consulta;
    } listas[] = {{cmbMina(), ConsultaMinaDaLinha(m_chave, linha)},
                  {cmbVELM(), ConsultaProcessoDaLinha(m_chave, linha)},
                  {cmbMunicipio(), ConsultaMunicipioDaLinha(m_chave, linha)},
                  {cmbMinerio(), ConsultaMinerioDaLinha(m_chave, linha)}};
    for (const auto& l : listas) {
        l.combo->Clear();
        preenche(l.combo, l.consulta);
    }
}

// Shows one stored line: identity, record, months, substances, then destinations. Any lock left by
// a failed read is released first; otherwise the movement panel would stay closed for a line that
// was read correctly.
void frmProducaoBrutaMP::CarregaDados(const LinhaMovimento& linha)
{
    m_travaLeitura.libera();
    LimpaCampos_ComboMinerio();
    TdbGridProd()->setEnabled(true);
    TdbGridProdVlr()->setEnabled(true);

    cmbMina()->SelecionarItem(linha.idMina);
    cmbVELM()->setText(linha.processo());
    cmbMunicipio()->SelecionarItem(linha.idMunicipio);
    cmbMinerio()->SelecionarItem(linha.idMinerio);

    std::optional<MovimentoProducaoBruta> dados;
    QSqlError erro;
    // A line of the list the database no longer holds is told, not shown as a line without figures.
    const bool lido = LeMovimentoProducaoBruta(m_chave, linha, dados, &erro);
    // Two cases meet here. When lido is false the query failed and its own error is shown; when
    // lido is true but dados is empty the query worked and found no line, so an error is built
    // with the text for an absent line.
    if (!lido || !dados) {
        MostraErro(lido ? QSqlError(QString(), TextoLinhaAusente(), QSqlError::StatementError) : erro);
        // None of the line shown before stays under this one, and nothing can be typed and saved over it.
        m_layout.limpa();
        EstFinalReal()->setText(QString());
        SOMATOTAL();
        // The lock lasts until the next CarregaDados or LimpaCampos releases it. The state goes to
        // navigation with OperacaoForm 0, so the emptied screen does not stand as a new or changed
        // line.
        m_travaLeitura.trava({controle(QStringLiteral("fraMovProd")), botaoTela(QStringLiteral("cmdTransferencia")),
                              botaoTela(QStringLiteral("cmdSubstanciaKVT"))});
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        return;
    }
    const MovimentoProducaoBruta movimento = *dados;
    m_layout.mostra(movimento);
    for (ValorMonetario* campo : {txtEstInicial(), txtEstFinal(), txtAjustEstoq()})
        campo->Executa_txtValorMonetario_Lostfocus();
    // Taken after the lost-focus call above, so AposGravar later compares two texts formatted the
    // same way and not a raw value with a formatted one.
    strAjusteOriginal = txtAjustEstoq()->Text();
    // The real final stock: the calculated one with the adjustment its sign says.
    const std::optional<QString>& sinal = movimento.sinalAjusteEstoque;
    // With a calculated stock of 1000 and an adjustment of 50, sign "-" shows 950 and sign "+"
    // shows 1050. A missing adjustment or stock counts as 0 in this sum. With no sign stored, the
    // calculated stock is shown alone and keeps its optional form, so the absence of a figure is
    // not turned into 0 here.
    const double ajuste = sinal == u"-" ? -movimento.ajusteEstoque.value_or(0) : movimento.ajusteEstoque.value_or(0);
    if (!sinal)
        mostra(EstFinalReal(), TextoFiguraOpcional(movimento.estoqueFinal));
    else if (sinal == u"+" || sinal == u"-")
        mostra(EstFinalReal(), TextoFigura(movimento.estoqueFinal.value_or(0) + ajuste));

    DefineEstado(EstadoBarra::Navegacao);
    for (UCComboBox* combo : {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio()})
        combo->setEnabled(false);
    OperacaoForm = 0;

    // The months go into the grids before the totals are summed, and the final stock is worked out
    // after that.
    preencherGrid(movimento.meses);
    SOMATOTAL();
    EstoqueFinal();
    CarregarVariaveis();
    if (!m_transf.carrega(m_chave, linha, &erro))
        MostraErro(erro);
    // Numeroreg follows m_transf whenever its matrix is loaded or emptied, so the next plant line
    // is numbered for the matrix now held and not for that of the line shown before.
    Numeroreg = m_transf.proximaLinha();

    cmbSubstancia()->Clear();
    lstSubstancia()->clear();
    // Substances depend on the ore, so without a selected ore both lists stay empty. When there
    // are some, the first is selected and its click handler called, so the contained and grade
    // fields do not stand blank beside a filled list.
    if (cmbMinerio()->ListIndex() >= 0) {
        Montar_Substancia(movimento.substancias);
        if (lstSubstancia()->count() > 0) {
            lstSubstancia()->setCurrentRow(0);
            lstSubstancia_Click();
        }
    }

    habilitaSinal();
    Monta_Destino_Minerio(movimento.vendaBrutaMinerio, movimento.meses);
}

void frmProducaoBrutaMP::Monta_Destino_Minerio(const std::optional<QString>& vendaBruta, const MesesMovimento& meses)
{
    // Lowered while the options and the button are being set and raised as the last step, so other
    // code can tell a half-built destination state from a finished one. The requirement to answer
    // is dropped too; CriticaVendaUsina raises it again if the database asks for it.
    blnDestinoMontado = false;
    blnPerguntaVendaUsina = false;
    const DestinoMontado d = MontaDestinoMinerio(vendaBruta, meses);
    controle(QStringLiteral("Frame2"))->setVisible(d.perguntaVisivel);
    QRadioButton* sim = opcao(QStringLiteral("optSimDestino"));
    QRadioButton* nao = opcao(QStringLiteral("optNaoDestino"));
    // The pair is emptied before the stored answer is set. If the line before had Yes and this one
    // has no answer, setChecked(false) alone would be ignored by the exclusive pair and the old
    // Yes would remain.
    limpaOpcoes(sim, nao);
    sim->setChecked(d.sim);
    nao->setChecked(d.nao);
    // A stored answer is an answer: the question loses the mark of an earlier refused save, as when it is chosen.
    if (d.sim || d.nao)
        pintaDestino(CorBotao(this));
    QPushButton* transferencia = botaoTela(QStringLiteral("cmdTransferencia"));
    // Hidden when the line has no destination, never disabled: the totals show it again as they are typed.
    transferencia->setVisible(d.botaoTransferencia);
    transferencia->setEnabled(true);
    blnDestinoMontado = true;
}

// ---- emptying the screen -----------------------------------------------------------------------------------

void frmProducaoBrutaMP::esvaziaLinha(bool unidades)
{
    // Empties what belongs to the line's figures but leaves the four identity combos alone, so it
    // can serve a changed choice as well as a blank screen. The transfers are emptied before
    // Numeroreg is read from them.
    zeraGrades();
    botaoTela(QStringLiteral("cmdTransferencia"))->hide();
    m_transf.limpa();
    Numeroreg = m_transf.proximaLinha();
    cmbSubstancia()->Clear();
    lstSubstancia()->clear();
    strMatrizSubstancia.clear();
    // The caller chooses whether the unit texts go too. LimpaCampos passes true, as no ore is
    // chosen after it and a unit would have nothing to refer to.
    if (unidades) {
        m_layout.controle<QLineEdit>(QStringLiteral("txtUnidMinerio"))->clear();
        rotulo(QStringLiteral("lblUndEstoqueInicial"))->clear();
        rotulo(QStringLiteral("lblUndEstoqueFinal"))->clear();
    }
    // The adjustment and its sign stay with the line's choice; the stocks and the land question go.
    m_layout.limpa({QStringLiteral("txtAjustEstoq"), QStringLiteral("Option1"), QStringLiteral("Option2")});
    // These two fields are not bound to the record in the layout, so they are emptied by hand.
    for (ValorMonetario* campo : {txtResMedTeor(), txtResMedCont()})
        campo->setText(QString());
}

void frmProducaoBrutaMP::LimpaCampos()
{
    m_travaLeitura.libera();
    // Cleared from the last choice to the first, so when a combo is emptied those that depend on
    // it are already empty. Only the mine list is filled again, with the mines still free for a
    // new line; the other three stay empty until a mine is chosen.
    for (UCComboBox* combo : {cmbMinerio(), cmbMunicipio(), cmbVELM(), cmbMina()})
        combo->Clear();
    preenche(cmbMina(), ConsultaMinasLivres(m_chave));
    blnAlteraCampo = false;
    esvaziaLinha(true);
    rotulo(QStringLiteral("lblUnidContido"))->clear();
    rotulo(QStringLiteral("lblUnidTeor"))->clear();
    EstFinalReal()->setText(QString());
    // No adjustment, no sign.
    m_layout.limpa();
    opcao(QStringLiteral("Option1"))->setEnabled(false);
    opcao(QStringLiteral("Option2"))->setEnabled(false);
    for (UCComboBox* combo : {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio()})
        combo->setEnabled(true);
    // The grids stay closed on a blank screen, since no line is identified to receive figures.
    // CarregaDados opens them for a stored line.
    TdbGridProd()->setEnabled(false);
    TdbGridProdVlr()->setEnabled(false);
    controle(QStringLiteral("Frame2"))->hide();
    blnPerguntaVendaUsina = false;
}

} // namespace zev
