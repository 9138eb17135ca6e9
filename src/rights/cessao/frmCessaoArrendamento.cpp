/*
 * Builds the ownership-condition screen from a table of controls and moves a title's condition
 * between the fields and storage. A row chosen in the list leads to MontaTela, which reads the
 * stored condition and fills both tabs through mostraAba; a save goes the other way, from
 * dadosCondicao through grava to the storage functions. The two tabs share one set of methods,
 * each told by a Lado which controls, matrix and current row to use. The flag blnRequery silences
 * the row-change handler while the list reloads, so whoever reloads the list must redraw the
 * fields if they are to change. Controls are found by name, and must therefore be created before
 * anything else runs.
 */
#include "rights/cessao/frmCessaoArrendamento.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace zev {

using namespace direitos;
using namespace platform;

namespace {

// Screen size in twips, 1440 to the inch; at 96 dpi 15 of them make a pixel, so the width is 639
// pixels.
constexpr int kAltura = 7160;
constexpr int kLargura = 9585;
// The tab strip as high as the strip's scroll buttons, which it hides.
constexpr int kAlturaAbas = 450;

// The title list shows its query's column VELM, in the query's order; each item's datum is its index.
QWidget* criaCombo(QWidget* pai)
{
    // The layout reaches this function through the last field of the UCcmbVELM row, as the type
    // Outro has no ready-made control.
    auto* combo = new UCComboBox(pai);
    combo->setCampoTexto(QStringLiteral("VELM"));
    combo->setSorted(false);
    return combo;
}

// Builds both area boxes. Their two decimals go with the two at which CriticaCondicao compares an
// area with the title's; change one and the other must follow.
QWidget* criaArea(QWidget* pai)
{
    auto* area = new ValorMonetario(pai);
    area->setNumDecimais(2);
    area->setTamanhoMax(8);
    return area;
}

// Positions in twips; inside the tabs they count from the tab control's top, tab strip included.
// clang-format off
const QVector<ItemLayout> kControles = {
    {"fraVELM", TipoControle::Moldura, {}, 60, 480, 4140, 615},
    {"lblVELM", TipoControle::Rotulo, "VELM:", 120, 270, 540, 195, 0, "fraVELM"},
    {"UCcmbVELM", TipoControle::Outro, {}, 690, 210, 1680, 315, 0, "fraVELM", criaCombo},
    {"lblSigla", TipoControle::Rotulo, "Sigla", 2490, 270, 1530, 195, 0, "fraVELM"},
    {"tdbgCessaoArrendamento", TipoControle::GradeLista, {}, 4290, 480, 5160, 1110},
    {"tabCessaoArrendamento", TipoControle::Abas, "Cessão|Arrendamento", 60, 1650, 9390, 5025},

    {"FraCessao", TipoControle::Moldura, "Situação em que o Declarante é o Cedente", 120, 420, 4515, 915, 0,
     "tabCessaoArrendamento:0"},
    {"optCedidaTotal", TipoControle::Opcao, "A área foi totalmente cedida para terceiros", 150, 270, 4230, 255, 0,
     "FraCessao"},
    {"optCedidaParcial", TipoControle::Opcao, "A área foi parcialmente cedida para terceiros", 150, 570, 4230, 255,
     0, "FraCessao"},
    {"lblCedente", TipoControle::Rotulo, "Como Cedente", 2880, 270, 1500, 195, 0, "FraCessao"},
    {"lblCessionario", TipoControle::Rotulo, "Como Cessionário", 2880, 570, 1500, 195, 0, "FraCessao"},
    {"fraCessao02", TipoControle::Moldura, "Situação em que o Declarante é o Cessionário", 4755, 420, 4515, 915, 0,
     "tabCessaoArrendamento:0"},
    {"optAdquiridaTotal", TipoControle::Opcao, "A área foi totalmente adquirida de terceiros", 150, 270, 4230, 255,
     0, "fraCessao02"},
    {"optAdquiridaParcial", TipoControle::Opcao, "A área foi parcialmente adquirida de terceiros", 150, 570, 4230,
     255, 0, "fraCessao02"},
    {"fraAverbacaoCessao", TipoControle::Moldura, {}, 120, 1380, 9150, 3570, 0, "tabCessaoArrendamento:0"},
    {"lblExtensaoAreaCessao", TipoControle::Rotulo, "Extensão da área cedida:", 120, 270, 2160, 195, 0,
     "fraAverbacaoCessao"},
    {"txtExtensaoAreaCessao", TipoControle::Outro, {}, 2310, 210, 1215, 315, 0, "fraAverbacaoCessao", criaArea},
    {"lblHaCessao", TipoControle::Rotulo, "ha", 3570, 270, 285, 195, 0, "fraAverbacaoCessao"},
    {"lblVELMCessao", TipoControle::Rotulo, "VELM de origem:", 120, 270, 2160, 195, 0, "fraAverbacaoCessao"},
    {"mskVELMCessao", TipoControle::Mascara, "###.###/####", 2310, 210, 1215, 315, 0, "fraAverbacaoCessao"},
    {"lblAverbacaoDOUCessao", TipoControle::Rotulo, "Averbação DOU de: ", 4200, 270, 1545, 195, 0,
     "fraAverbacaoCessao"},
    {"mskAverbacaoDOUCessao", TipoControle::Mascara, "##/##/####", 5790, 210, 1095, 315, 0, "fraAverbacaoCessao"},
    {"lblDadosCessao", TipoControle::Rotulo, "Dado(s) do(s) Cessionário(s)", 120, 660, 4500, 195, 0,
     "fraAverbacaoCessao"},
    {"lblCPF_CNPJCessao", TipoControle::Rotulo, "CPF/CNPJ:", 120, 930, 1500, 195, 0, "fraAverbacaoCessao"},
    {"lblNomeCessao", TipoControle::Rotulo, "Nome/Razão Social:", 2310, 930, 2000, 195, 0, "fraAverbacaoCessao"},
    {"txtCPF_CNPJCessao", TipoControle::Texto, {}, 120, 1140, 2070, 315, 18, "fraAverbacaoCessao"},
    {"txtNomeCessao", TipoControle::Texto, {}, 2310, 1140, 5415, 315, 80, "fraAverbacaoCessao"},
    {"tdbgCessao", TipoControle::GradeMatriz, {}, 120, 1560, 7605, 1890, 0, "fraAverbacaoCessao"},
    {"cmdIncluirCessao", TipoControle::Botao, "Incluir", 7845, 1560, 1155, 375, 0, "fraAverbacaoCessao"},
    {"cmdExcluirCessao", TipoControle::Botao, "Excluir", 7845, 2010, 1155, 375, 0, "fraAverbacaoCessao"},

    {"fraArrendamento", TipoControle::Moldura, "Situação em que o Declarante é o Arrendante", 120, 420, 4515, 915, 0,
     "tabCessaoArrendamento:1"},
    {"optArrendadaTotal_0", TipoControle::Opcao, "A área foi totalmente arrendada para terceiros", 150, 270, 4230,
     255, 0, "fraArrendamento"},
    {"optArrendadaParcial_0", TipoControle::Opcao, "A área foi parcialmente arrendada para terceiros", 150, 570,
     4230, 255, 0, "fraArrendamento"},
    {"lblArrendante", TipoControle::Rotulo, "Como Arrendante", 2880, 270, 1500, 195, 0, "fraArrendamento"},
    {"lblArrendatario", TipoControle::Rotulo, "Como Arrendatário", 2880, 570, 1500, 195, 0, "fraArrendamento"},
    {"Frame1", TipoControle::Moldura, "Situação em que o Declarante é o Arrendatário", 4755, 420, 4515, 915, 0,
     "tabCessaoArrendamento:1"},
    {"optArrendadaTotal_1", TipoControle::Opcao, "A área foi totalmente arrendada de terceiros", 150, 270, 4230, 255,
     0, "Frame1"},
    {"optArrendadaParcial_1", TipoControle::Opcao, "A área foi parcialmente arrendada de terceiros", 150, 570, 4230,
     255, 0, "Frame1"},
    {"fraAverbacaoArrendamento", TipoControle::Moldura, {}, 120, 1380, 9150, 3570, 0, "tabCessaoArrendamento:1"},
    {"lblExtensaoAreaArrendamento", TipoControle::Rotulo, "Extensão da área arrendada:", 120, 270, 2160, 195, 0,
     "fraAverbacaoArrendamento"},
    {"txtExtensaoAreaArrendamento", TipoControle::Outro, {}, 2310, 210, 1215, 315, 0, "fraAverbacaoArrendamento",
     criaArea},
    {"lblHaArrendamento", TipoControle::Rotulo, "ha", 3570, 270, 285, 195, 0, "fraAverbacaoArrendamento"},
    {"lblAverbacaoDOUArrendamento", TipoControle::Rotulo, "Averbação DOU de: ", 4200, 270, 1545, 195, 0,
     "fraAverbacaoArrendamento"},
    {"mskAverbacaoDOUArrendamento", TipoControle::Mascara, "##/##/####", 5790, 210, 1095, 315, 0,
     "fraAverbacaoArrendamento"},
    {"lblPrazoArrendamento", TipoControle::Rotulo, "Prazo de arrendamento até:", 120, 630, 2160, 195, 0,
     "fraAverbacaoArrendamento"},
    {"mskPrazoArrendamento", TipoControle::Mascara, "##/##/####", 2310, 570, 1095, 315, 0,
     "fraAverbacaoArrendamento"},
    {"fraDadosVELM", TipoControle::Moldura, {}, 120, 960, 8880, 375, 0, "fraAverbacaoArrendamento"},
    {"Label1", TipoControle::Rotulo, "Deseja informar dados sobre este VELM ao longo do preenchimento do ZEV?", 90,
     90, 6570, 195, 0, "fraDadosVELM"},
    {"OptSim", TipoControle::Opcao, "Sim", 6780, 60, 855, 255, 0, "fraDadosVELM"},
    {"OptNao", TipoControle::Opcao, "Não", 7755, 60, 855, 255, 0, "fraDadosVELM"},
    {"lblDadosArrendamento", TipoControle::Rotulo, "Dado(s) do(s Arrendatário(s)", 120, 1440, 4500, 195, 0,
     "fraAverbacaoArrendamento"},
    {"lblCPF_CNPJArrendamento", TipoControle::Rotulo, "CPF/CNPJ:", 120, 1695, 1500, 195, 0,
     "fraAverbacaoArrendamento"},
    {"lblNomeArrendamento", TipoControle::Rotulo, "Nome/Razão Social:", 2310, 1695, 2000, 195, 0,
     "fraAverbacaoArrendamento"},
    {"txtCPF_CNPJArrendamento", TipoControle::Texto, {}, 120, 1905, 2070, 315, 18, "fraAverbacaoArrendamento"},
    {"txtNomeArrendamento", TipoControle::Texto, {}, 2310, 1905, 5415, 315, 80, "fraAverbacaoArrendamento"},
    {"tdbgArrendamento", TipoControle::GradeMatriz, {}, 120, 2325, 7605, 1125, 0, "fraAverbacaoArrendamento"},
    {"cmdIncluirArrendamento", TipoControle::Botao, "Incluir", 7845, 2325, 1155, 375, 0, "fraAverbacaoArrendamento"},
    {"cmdExcluirArrendamento", TipoControle::Botao, "Excluir", 7845, 2775, 1155, 375, 0, "fraAverbacaoArrendamento"},
};
// clang-format on

} // namespace

// Each Lado shares its matrix and points to its current-row member, so a write through the Lado
// reaches the screen's own state. Members are initialized in the order the class declares them, so
// xaCessao and xaArrendamento must be declared before m_cessao and m_arrendamento, or these would
// copy pointers not yet built. The leading 0 or 1 is the tab's index.
frmCessaoArrendamento::frmCessaoArrendamento(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmCessaoArrendamento"), kTituloCessaoArrendamento, parent),
      m_chave(g.chaveRelatorio()), m_layout(this), xaCessao(std::make_shared<MatrizGrade>(1, 3)),
      xaArrendamento(std::make_shared<MatrizGrade>(1, 3)), m_cessao{0,
                                                                    "txtCPF_CNPJCessao",
                                                                    "txtNomeCessao",
                                                                    "txtExtensaoAreaCessao",
                                                                    "mskAverbacaoDOUCessao",
                                                                    "tdbgCessao",
                                                                    "cmdIncluirCessao",
                                                                    "cmdExcluirCessao",
                                                                    "lblDadosCessao",
                                                                    "fraAverbacaoCessao",
                                                                    xaCessao,
                                                                    &intLinhaCessao},
      m_arrendamento{1,
                     "txtCPF_CNPJArrendamento",
                     "txtNomeArrendamento",
                     "txtExtensaoAreaArrendamento",
                     "mskAverbacaoDOUArrendamento",
                     "tdbgArrendamento",
                     "cmdIncluirArrendamento",
                     "cmdExcluirArrendamento",
                     "lblDadosArrendamento",
                     "fraAverbacaoArrendamento",
                     xaArrendamento,
                     &intLinhaArrendamento}
{
    // The edit state follows option buttons, the title list, masked and text fields, numeric boxes and
    // buttons; the grids do not count.
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("zev::ValorMonetario"), QStringLiteral("QPushButton"),
                            QStringLiteral("QRadioButton")});
    DefineDicasBarra(QStringLiteral("Selecionar VELM"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // The order matters: the controls must exist before they are connected, and Form_Load fills
    // them.
    criaControles();
    ligaControles();
    Form_Load();
}

// Creates the controls of the table, then sets what the table does not carry: colours, hidden
// controls, alignment, columns and the matrices behind the holder grids.
void frmCessaoArrendamento::criaControles()
{
    // Has to come first, because every lookup by name below relies on the controls made here.
    m_layout.cria(kControles);
    ToolbarZEV()->setObjectName(QStringLiteral("tlbCessaoArrendamento"));
    const QColor fundo = CorFundoCampo(this);
    for (const char* nome :
         {"txtCPF_CNPJCessao", "txtNomeCessao", "txtCPF_CNPJArrendamento", "txtNomeArrendamento", "mskVELMCessao",
          "mskAverbacaoDOUCessao", "mskAverbacaoDOUArrendamento", "mskPrazoArrendamento"})
        PintaFundo(controle(QLatin1String(nome)), fundo);
    for (const char* nome : {"txtExtensaoAreaCessao", "txtExtensaoAreaArrendamento"})
        numero(nome)->setBackColor(fundo);
    // Nothing shows these labels; the checks paint them all the same.
    for (const char* nome : {"lblCedente", "lblCessionario", "lblArrendante", "lblArrendatario"})
        controle(QLatin1String(nome))->hide();
    // The title of origin takes the area's place for the one option that asks for it.
    controle(QStringLiteral("lblVELMCessao"))->hide();
    // This field and the area box both stand at 2310, 210 in the same frame, so only one of them
    // may show at a time.
    mascara("mskVELMCessao")->hide();
    for (const char* nome : {"lblHaCessao", "lblHaArrendamento"})
        static_cast<QLabel*>(controle(QLatin1String(nome)))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    static_cast<QLabel*>(controle(QStringLiteral("Label1")))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    tabCessaoArrendamento()->setAlturaAbas(kAlturaAbas);
    // The options and frames take the button colour back after a check; the pages under them wear it too,
    // so that nothing shows as a band.
    for (int aba = 0; aba < 2; ++aba)
        pintaControle(tabCessaoArrendamento()->pagina(aba), CorBotao());
    m_lista = m_layout.controle<GradeLista>(QStringLiteral("tdbgCessaoArrendamento"));
    // Two columns are shown, but MontaTela also reads VELMArrendado and VELMCedido from the
    // current row; the list's query has to go on supplying them.
    m_lista->defineColunas(
        {{QStringLiteral("VELM"), QStringLiteral("VELM"), 1350},
         {QStringLiteral("CondicaoTitularidade"), QStringLiteral("Condição de Titularidade"), 3300}});
    // The title number alone can be the key because the query gives each title once, however many
    // holders it has.
    m_lista->defineChave({QStringLiteral("VELM")});
    DefineListaRegistros(m_lista);
    // The holder grids: the two columns of the list, typed over in place; rows come and go through the
    // buttons.
    grade(m_cessao)->defineColunas({ColunaGrade(QStringLiteral("CPF/CNPJ "), 2175).maximo(18),
                                    ColunaGrade(QStringLiteral("Nome/Razão Social "), 5040).maximo(80)});
    grade(m_arrendamento)
        ->defineColunas({ColunaGrade(QStringLiteral("CPF/CNPJ"), 2175).maximo(18),
                         ColunaGrade(QStringLiteral("Nome/Razão Social"), 5040).maximo(80)});
    // Grid and Lado work on the same matrix, so holders are changed there and the grid is then
    // redrawn. The matrix has three columns and the grid shows two; the code here fills columns 0
    // and 1.
    for (const Lado* l : {&m_cessao, &m_arrendamento}) {
        GradeMatriz* g = grade(*l);
        g->setSeletoresRegistro(true);
        g->setMatriz(l->matriz);
    }
}

// The flag blnRequery stays up from before the list opens until Carrega is done, so that the first
// row becoming current does not set off RegistroMovido on a screen still being prepared. A list
// that fails to open shows its error and the loading goes on.
void frmCessaoArrendamento::Form_Load()
{
    blnRequery = true;
    blnAlteraCampo = false;
    blnGravando = false;
    blnCarregando = false;
    DefineTamanhoTwips(kAltura, kLargura);
    if (!m_lista->abreGrupos(ConsultaListaCondicoes(m_chave)))
        MostraErro(m_lista->ultimoErro());
    Carrega();
    blnRequery = false;
}

// Counts the rows of the list, which are titles and not holders: a title leased to three parties
// counts once.
int frmCessaoArrendamento::QuantidadeRegistros() const
{
    return m_lista->totalRegistros();
}

// There is no early return, so the flag comes down after a failure as well; left up, it would keep
// the list from showing any title chosen later. Since the row handler is silent meanwhile, a
// caller that needs the fields redrawn does it itself, as AposGravar does.
void frmCessaoArrendamento::requeryLista()
{
    blnRequery = true;
    if (!m_lista->reconsulta())
        MostraErro(m_lista->ultimoErro());
    blnRequery = false;
}

// Takes the title from the combo's text, not from the current row of the list. MontaTela must
// therefore put the title in the combo before it reads the condition.
ProcessoVELM frmCessaoArrendamento::titulo() const
{
    return ProcessoVELM::DoTexto(UCcmbVELM()->Text());
}

// Shows the abbreviation of the chosen title, then sets the tabs from its marks. A failed read
// ends the method before either is touched.
void frmCessaoArrendamento::UCcmbVELM_Click()
{
    // A negative index means that nothing is chosen, and there is no title to look up.
    if (UCcmbVELM()->ListIndex() < 0)
        return;
    std::optional<QString> sigla;
    QSqlError erro;
    if (!SiglaDoTitulo(m_chave, titulo(), sigla, &erro)) {
        MostraErro(erro);
        return;
    }
    // A title without a legal title leaves the abbreviation and the tabs as they were.
    if (!sigla)
        return;
    static_cast<QLabel*>(controle(QStringLiteral("lblSigla")))->setText(*sigla);
    // Takes back the error colour that a save attempted without a title puts on this box.
    PintaFundo(UCcmbVELM(), CorFundoCampo(this));
    Carrega_Tab();
}

// Enables the tabs by the title's marks: one that is only ceded gets tab 0 alone, and one that is
// only leased gets tab 1 alone.
void frmCessaoArrendamento::Carrega_Tab()
{
    std::optional<MarcasTitulo> marcas;
    QSqlError erro;
    if (!MarcasDoTitulo(m_chave, titulo(), marcas, &erro)) {
        MostraErro(erro);
        return;
    }
    // With no characterization, or with neither mark, the tabs keep the state they had.
    if (!marcas || (!marcas->cedido && !marcas->arrendado))
        return;
    AbasTela* abas = tabCessaoArrendamento();
    // These states do more than guide the user: dadosCondicao leaves out a disabled tab, so they
    // settle what a save writes.
    abas->setAbaHabilitada(0, marcas->cedido);
    abas->setAbaHabilitada(1, marcas->arrendado);
    // With both marks the cession tab wins. Its state is set first, so the tab brought forward is
    // one already enabled.
    abas->setTab(marcas->cedido ? 0 : 1);
}

// The operation and the toolbar state are set before MontaTela because it may change them: with no
// current row it goes to the empty state and sets OperacaoForm to 1. Set afterwards, they would
// undo that.
void frmCessaoArrendamento::adoCessaoArrendamento_RegistroMovido(int motivo)
{
    // Another title chosen in the list shows its condition; what was being typed is dropped.
    if (blnRequery || motivo != GradeLista::adRsnMove)
        return;
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
    // Held in a named variable so that it lives until MontaTela has returned; as a discarded
    // temporary it would end at once.
    const auto mostrando = MostraRegistro();
    MontaTela();
}

// Leaves neither answer chosen. Qt does not clear the checked button of an exclusive group with a
// plain setChecked(false), so the options go through desmarca.
void frmCessaoArrendamento::ZerandoFrameDadosVELM()
{
    desmarca(opcao("OptSim"));
    desmarca(opcao("OptNao"));
    controle(QStringLiteral("fraDadosVELM"))->hide();
}

// Empties one tab: its options, its fields and its holders. The current-row index is not touched,
// so LimpaCampos and MontaTela set it to -1 themselves before they call this.
void frmCessaoArrendamento::limpaAba(const Lado& l)
{
    controle(QLatin1String(l.detalhe))->hide();
    // The comparison is case-sensitive, so OptSim and OptNao, which are on the lease page too, are
    // passed over; ZerandoFrameDadosVELM clears those.
    for (QRadioButton* o : tabCessaoArrendamento()->pagina(l.aba)->findChildren<QRadioButton*>())
        if (o->objectName().startsWith(QLatin1String("opt")))
            desmarca(o);
    esvazia(mascara(l.dou));
    numero(l.area)->setText(QString());
    texto(l.cpf)->clear();
    texto(l.nome)->clear();
    // The one field the tabs do not share: the title of origin on the cession, the term on the
    // lease.
    esvazia(mascara(l.aba == 0 ? "mskVELMCessao" : "mskPrazoArrendamento"));
    l.matriz->limpa();
    // Back to the size the constructor gives it, so that the grid is left with a single blank row.
    l.matriz->redimensiona(1, 3);
    redesenhaGrade(l);
}

// Prepares the screen for a new condition: empties both tabs, refills the title list, drops the
// stored answer and then chooses the first title.
void frmCessaoArrendamento::LimpaCampos()
{
    intLinhaArrendamento = -1;
    intLinhaCessao = -1;
    blnAlteraCampo = false;
    limpaAba(m_cessao);
    limpaAba(m_arrendamento);

    UCComboBox* combo = UCcmbVELM();
    combo->Clear();
    // The argument true leaves out titles that have a condition already; an insert on one of those
    // would write nothing.
    const ConsultaLista consulta = ConsultaTitulosArrendadosCedidos(m_chave, true);
    combo->setQuery(consulta.sql, consulta.valores);
    combo->setConexao(Conexao());
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
    // MontaTela locks the list while a stored condition is shown, so it has to be released here.
    combo->setEnabled(true);

    static_cast<QLabel*>(controle(QStringLiteral("lblSigla")))->clear();
    strRespostaDadosVELM.clear();
    ZerandoFrameDadosVELM();
    // Done last, so that whatever the choice of a title fills in is not wiped by the clearing
    // above. With no title to offer, nothing is chosen.
    if (combo->ListCount() > 0)
        combo->setListIndex(0);
}

// Draws the list's current row: the title first, then the tab to open, the fields of both tabs and
// the answer. With no current row it turns to the entry of a new condition instead.
void frmCessaoArrendamento::MontaTela()
{
    intLinhaCessao = -1;
    intLinhaArrendamento = -1;
    strRespostaDadosVELM.clear();
    ZerandoFrameDadosVELM();
    // This way out comes before blnCarregando is raised, so the flag cannot be left up by it.
    if (!m_lista->temRegistroAtual()) {
        DefineEstado(EstadoBarra::Vazio);
        OperacaoForm = 1;
        LimpaCampos();
        return;
    }
    // Up while the fields are filled by code, and lowered before the two area boxes run their own
    // routine at the end.
    blnCarregando = true;
    // A stored condition keeps its title (the list is locked while it is shown): the list holds that title
    // alone, whatever number of titles the report has; New fills it with the titles still without one.
    UCComboBox* combo = UCcmbVELM();
    combo->Clear();
    combo->AddItem(m_lista->campo(QStringLiteral("VELM")).toString());
    // The datum equals the index, as it does in the list filled by the query.
    combo->setItemData(0, 0);
    // Must precede LeCondicaoTitularidade, because titulo() reads the text this puts in the box.
    combo->setListIndex(0);
    // A title both leased and ceded opens on "Cessão".
    if (m_lista->campo(QStringLiteral("VELMArrendado")).toLongLong() != 0)
        tabCessaoArrendamento()->setTab(1);
    if (m_lista->campo(QStringLiteral("VELMCedido")).toLongLong() != 0)
        tabCessaoArrendamento()->setTab(0);

    CondicaoTitulo condicao;
    QSqlError erro;
    if (!LeCondicaoTitularidade(m_chave, titulo(), condicao, &erro))
        MostraErro(erro);
    mostraAba(m_cessao, condicao.cessao);
    mostraAba(m_arrendamento, condicao.arrendamento);
    // Only a whole lease to third parties, code "4", has the question. The option is tested after
    // mostraAba because that call selects it; earlier it would still be clear.
    if (opcao("optArrendadaTotal_0")->isChecked()) {
        controle(QStringLiteral("fraDadosVELM"))->show();
        strRespostaDadosVELM = condicao.respostaDadosVELM;
        if (!strRespostaDadosVELM.isEmpty()) {
            // "S" marks OptSim and any other stored text marks OptNao. With no stored answer both
            // stay clear, and the next check of the fields asks for one.
            QRadioButton* resposta = opcao(strRespostaDadosVELM == QLatin1String("S") ? "OptSim" : "OptNao");
            // Keeps the button from signalling, so the stored answer is not taken for a click of
            // the user.
            const QSignalBlocker bloqueio(resposta);
            resposta->setChecked(true);
        }
    }
    // Removes the error paint that a check may have left while another title was shown.
    coresNormais();
    UCcmbVELM()->setEnabled(false);
    blnCarregando = false;
    // Called by hand, since a text set by code does not make the box lose the focus. Both boxes
    // have their final text by now.
    numero("txtExtensaoAreaArrendamento")->Executa_txtValorMonetario_Lostfocus();
    numero("txtExtensaoAreaCessao")->Executa_txtValorMonetario_Lostfocus();
}

// Fills one tab from what is stored: the option, then area and dates, then the holders in the
// boxes or in the grid, according to the code. A value that was stored as Null leaves its field
// blank.
void frmCessaoArrendamento::mostraAba(const Lado& l, const std::optional<CondicaoArmazenada>& condicao)
{
    // A tab the title has no rows for is shown empty, never with what the previous title left on it.
    limpaAba(l);
    if (!condicao)
        return;
    selecionaOpcao(condicao->codigo, l.aba);
    // Two decimals with thousands separated: a stored 1234.5 appears as "1.234,50".
    if (condicao->extensaoArea)
        numero(l.area)->setText(TextoExato(*condicao->extensaoArea, u"#,##0.00"));
    // Day, month and year at the widths of the mask "##/##/####"; a date written otherwise would
    // not fit its places.
    if (condicao->averbacaoDOU)
        mascara(l.dou)->setTexto(condicao->averbacaoDOU->toString(QStringLiteral("dd/MM/yyyy")));
    if (l.aba == 0 && !condicao->origem.isEmpty())
        mascara("mskVELMCessao")->setTexto(condicao->origem);
    if (l.aba == 1 && condicao->prazo)
        mascara("mskPrazoArrendamento")->setTexto(condicao->prazo->toString(QStringLiteral("dd/MM/yyyy")));
    const QString& c = condicao->codigo;
    // Even codes have one holder, shown in the boxes, and odd codes have a list, shown in the
    // grid. The codes are compared as text, so one outside these eight fills neither.
    const bool umTitular =
        c == QLatin1String("0") || c == QLatin1String("2") || c == QLatin1String("4") || c == QLatin1String("6");
    const bool varios =
        c == QLatin1String("1") || c == QLatin1String("3") || c == QLatin1String("5") || c == QLatin1String("7");
    if (umTitular && !condicao->titulares.isEmpty()) {
        texto(l.cpf)->setText(condicao->titulares.first().cpfCnpj);
        texto(l.nome)->setText(condicao->titulares.first().nome);
    }
    if (varios && !condicao->titulares.isEmpty()) {
        // limpaAba left the matrix with one row, so it must grow before the values go in: three
        // holders need rows 0 to 2. The first of them then becomes the current row.
        l.matriz->redimensiona(static_cast<int>(condicao->titulares.size()), 3);
        for (int i = 0; i < condicao->titulares.size(); ++i) {
            l.matriz->setValor(i, 0, condicao->titulares.at(i).cpfCnpj);
            l.matriz->setValor(i, 1, condicao->titulares.at(i).nome);
        }
        *l.linha = 0;
    }
    // The grid is drawn again only now, with the matrix complete.
    redesenhaGrade(l);
}

// Gathers what a save needs from the controls as they stand and checks nothing; CriticaCondicao is
// where the fields are judged.
DadosCondicao frmCessaoArrendamento::dadosCondicao()
{
    // Runs before the loop, which reads strCondicaoCessao and strCondicaoArrendamento for the
    // codes to store.
    Condicao_Titularidade();
    DadosCondicao dados;
    for (const Lado* l : {&m_cessao, &m_arrendamento}) {
        // A tab passed over here stays empty in DadosCondicao, which tells the writers to store
        // nothing for it.
        if (!tabCessaoArrendamento()->abaHabilitada(l->aba))
            continue;
        AbaCondicao aba;
        aba.codigo = l->aba == 0 ? strCondicaoCessao : strCondicaoArrendamento;
        aba.averbacaoDOU = mascara(l->dou)->texto();
        aba.extensaoArea = numero(l->area)->Text();
        if (l->aba == 0)
            aba.origem = mascara("mskVELMCessao")->texto();
        else
            aba.prazo = mascara("mskPrazoArrendamento")->texto();
        // Whether the grid is on screen decides where the holders come from, so this has to run
        // while the tab still shows the chosen option's layout. Grid rows go in their order, from
        // columns 0 and 1.
        if (gradeVisivel(*l)) {
            for (int r = 0; r < l->matriz->linhas(); ++r)
                aba.titulares << TitularCondicao{l->matriz->texto(r, 0), l->matriz->texto(r, 1)};
        } else {
            aba.titulares << TitularCondicao{texto(l->cpf)->text(), texto(l->nome)->text()};
        }
        (l->aba == 0 ? dados.cessao : dados.arrendamento) = aba;
    }
    // False stands for "Não" and for no answer alike, so the field check must have made sure of an
    // answer beforehand.
    dados.respostaSim = opcao("OptSim")->isChecked();
    return dados;
}

// Serves both the insert and the change. Success takes at least one written row: an insert for a
// title that already has a condition raises no database error but writes 0 rows, and so returns
// false.
bool frmCessaoArrendamento::grava(bool substitui)
{
    const DadosCondicao dados = dadosCondicao();
    int linhas = 0;
    QSqlError erro;
    const bool gravou = substitui ? AlteraCondicaoTitularidade(m_chave, titulo(), dados, linhas, &erro)
                                  : IncluiCondicaoTitularidade(m_chave, titulo(), dados, linhas, &erro);
    // Only a database failure is recorded; a save that wrote no rows leaves no error behind.
    if (!gravou)
        RegistraErro(erro);
    return gravou && linhas > 0;
}

bool frmCessaoArrendamento::IncluirRegistro()
{
    return grava(false);
}

// The replacement covers all of the title's rows, so a title that had both conditions and now has
// only the lease tab enabled loses its cession rows.
bool frmCessaoArrendamento::AlterarRegistro()
{
    return grava(true);
}

// The title comes from the current row of the list and not from the combo, so what is deleted is
// the record the user has selected.
bool frmCessaoArrendamento::ExcluirRegistro()
{
    const ProcessoVELM processo = ProcessoVELM::DoTexto(m_lista->campo(QStringLiteral("VELM")).toString());
    int linhas = 0;
    QSqlError erro;
    // The method gives false in two cases, and only this one records an error.
    if (!ExcluiCondicaoTitularidade(m_chave, processo, linhas, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Nothing deleted is no deletion to report.
    return linhas > 0;
}

// Brings the screen back to showing a stored condition after a save. The list is reloaded first
// because MontaTela draws from its current row, and the row handler is silent during the reload.
void frmCessaoArrendamento::AposGravar(int modo)
{
    if (modo == 1 || modo == 2) {
        if (JanelaPrincipal* janela = PrincipalDe(this))
            janela->AtualizaArvore();
    }
    // Set before MontaTela, which may change it to 1 when the list turns out empty.
    OperacaoForm = 0;
    requeryLista();
    {
        // The inner block ends this object's life right after MontaTela, before the focus moves.
        const auto preenchendo = PreenchimentoPorCodigo();
        MontaTela();
    }
    tabCessaoArrendamento()->setFocus(Qt::OtherFocusReason);
    // Lowered last, so that the reload, the redraw and the change of focus all happen with the
    // save still marked as running.
    blnGravando = false;
}

// The list is reloaded before the tree is updated; without a main window around the screen, the
// tree step is skipped.
void frmCessaoArrendamento::AposExcluir()
{
    requeryLista();
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->AtualizaArvore();
}

// Repaints in two groups, since options, frames and labels wear the button colour, and fields and
// grids the field background. A control in the wrong list would stand out from its neighbours
// after each redraw.
void frmCessaoArrendamento::coresNormais()
{
    const QColor botao = CorBotao();
    for (const char* nome :
         {"FraCessao", "optCedidaTotal", "lblCedente", "optCedidaParcial", "lblCessionario", "optAdquiridaTotal",
          "optAdquiridaParcial", "fraArrendamento", "optArrendadaTotal_0", "lblArrendante", "optArrendadaParcial_0",
          "lblArrendatario", "optArrendadaTotal_1", "optArrendadaParcial_1"})
        pintaControle(controle(QLatin1String(nome)), botao);
    const QColor fundo = CorFundoCampo(this);
    for (const char* nome :
         {"mskAverbacaoDOUCessao", "txtExtensaoAreaCessao", "mskVELMCessao", "txtCPF_CNPJCessao", "txtNomeCessao",
          "tdbgCessao", "mskAverbacaoDOUArrendamento", "mskPrazoArrendamento", "txtExtensaoAreaArrendamento",
          "txtCPF_CNPJArrendamento", "txtNomeArrendamento", "tdbgArrendamento"})
        pintaCampo(controle(QLatin1String(nome)), fundo);
}

// Like the lookups below, this finds the control by its name in kControles and gives it as the
// type asked for. Callers use the result without testing it, so a control renamed in the table
// must be renamed here too.
UCComboBox* frmCessaoArrendamento::UCcmbVELM() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbVELM"));
}

AbasTela* frmCessaoArrendamento::tabCessaoArrendamento() const
{
    return m_layout.controle<AbasTela>(QStringLiteral("tabCessaoArrendamento"));
}

QLineEdit* frmCessaoArrendamento::texto(const char* nome) const
{
    return m_layout.controle<QLineEdit>(QLatin1String(nome));
}

CampoMascara* frmCessaoArrendamento::mascara(const char* nome) const
{
    return m_layout.controle<CampoMascara>(QLatin1String(nome));
}

ValorMonetario* frmCessaoArrendamento::numero(const char* nome) const
{
    return m_layout.controle<ValorMonetario>(QLatin1String(nome));
}

QRadioButton* frmCessaoArrendamento::opcao(const char* nome) const
{
    return m_layout.controle<QRadioButton>(QLatin1String(nome));
}

// Takes the name from the Lado, so code shared by the two tabs gets the right grid without asking
// which tab it is on.
GradeMatriz* frmCessaoArrendamento::grade(const Lado& l) const
{
    return m_layout.controle<GradeMatriz>(QLatin1String(l.grade));
}

// Uses the window's title as caption, so that messages follow it if it changes.
void frmCessaoArrendamento::mensagem(const QString& texto, int estilo) const
{
    MsgBox(texto, estilo, windowTitle());
}

} // namespace zev
