/*
 * Builds and runs the screen on which the captations of a report are listed, entered, changed and
 * deleted. Picking a row in the grid ends in mostraFonte, which fills the fields from that row and
 * locks the complex, title and municipality; a new entry unlocks them, and each choice in that
 * chain loads the next list. On saving, CriticaGravacao checks the fields, leFonte and leListas
 * turn them into records, and AposGravar reopens the grid on the stored number. m_idFonte and
 * m_lugar carry the identity of the shown source between these steps, so they must agree with the
 * row on display. The flag blnCarregandoTela is held while code fills controls, because most slots
 * here also run on changes made by code.
 */
#include "water/fonte/frmAguaMineralFonte.h"

#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "water/fonte/CriticaFonte.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace agua;

namespace {

const QString kLegenda = QStringLiteral("Descrição das Captações");
// These two texts are both the items of the type combo and what the code compares its text with:
// leFonte turns them into "P" and "S", and mostraFonte finds the item by them. The layout item
// repeats them as literals, so a changed wording has to be changed there too.
const QString kPoco = QStringLiteral("Poço Tubular");
const QString kSurgencia = QStringLiteral("Surgência Natural");
// The fields, labels and units that make sense for a tube well alone; mostraPoco shows or hides
// them together.
const QStringList kCamposPoco = {QStringLiteral("txtProfundidadePoco"),     QStringLiteral("txtNivelAquifero"),
                                 QStringLiteral("lblProfundidadePoco"),     QStringLiteral("lblNivelAquifero"),
                                 QStringLiteral("lblUnidProfundidadePoco"), QStringLiteral("lblUnidNivelAquifero")};

// An empty or blank field gives no value rather than 0, so "not filled in" reaches the row as Null
// and stays distinct from a typed 0.
std::optional<double> numero(const QString& texto)
{
    return texto.trimmed().isEmpty() ? std::nullopt : LeNumero(texto);
}

// The way back from numero: a Null is shown as an empty field, while a stored 0 is shown as "0".
QString textoNumero(const std::optional<double>& v)
{
    return v ? TextoExato(*v, u"#,##0") : QString();
}

} // namespace

// The order matters. The controls must exist before their signals are connected, and the fixed
// lists must be filled before Carrega shows a source, since showing one looks up its situation,
// aquifer type and uses among the items already loaded.
frmAguaMineralFonte::frmAguaMineralFonte(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmAguaMineralFonte"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Selecionar Complexo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // Types declared in a namespace are given with it ("zev::UCComboBox"), the Qt ones by their
    // bare name.
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("QComboBox"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QRadioButton"), QStringLiteral("QListWidget"),
                            QStringLiteral("zev::ValorMonetario"), QStringLiteral("zev::UCCoordenadas")});
    criaControles();
    ligaEventos();
    carregaListas();
    Carrega();
}

// Creates the controls under the names by which the other methods look them up; renaming one here
// means renaming it in each of those lookups, which are by text and are not checked when
// compiling.
void frmAguaMineralFonte::criaControles()
{
    using T = TipoControle;
    // Items of type T::Outro carry a function that makes their widget. It receives the parent,
    // which then owns the widget.
    const auto uc = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto coordenadas = [](QWidget* pai) { return new UCCoordenadas(pai, QStringLiteral("UCCoordenadas")); };
    // The name of the frame that holds the two options. Their positions count from the frame's
    // corner, not the screen's: optSim stands at 240, 270 inside a frame placed at 60, 1845.
    const QString terreno = QStringLiteral("fraTerrenoTerceiros");
    // clang-format off
    m_layout.cria({
        ItemRotulo("lblMina", "Complexo de Envasamento e/ou Balneário", 60, 495, 3300, ""),
        {QStringLiteral("UCcmbMina"), T::Outro, {}, 3420, 450, 6000, 315, 0, {}, uc},
        ItemRotulo("lblVELM", "VELM:", 60, 840, 600, ""),
        {QStringLiteral("UCcmbVELM"), T::Outro, {}, 720, 795, 1800, 315, 0, {}, uc},
        ItemRotulo("lblMunicipio", "Município:", 2640, 840, 900, ""),
        {QStringLiteral("cmbMIDBMunicipio"), T::Outro, {}, 3600, 795, 5820, 315, 0, {}, uc},
        ItemRotulo("lblFonte", "Denominação da Captação (Fonte):", 60, 1185, 2700, ""),
        ItemCaixa("txtFonte", 2820, 1140, 6600, 80, ""),
        ItemRotulo("lblTipoCaptacao", "Tipo de captação:", 60, 1530, 1380, ""),
        ItemSeletor("UcmbTipoCaptacao", "Poço Tubular|Surgência Natural", 1500, 1485, 2040, ""),
        ItemRotulo("lblSituacao", "Situação Operacional da Captação:", 3660, 1530, 2760, ""),
        {QStringLiteral("UCcmbSituacaoOperacional"), T::Outro, {}, 6480, 1485, 2940, 315, 0, {}, uc},
        ItemMoldura("fraTerrenoTerceiros", "Localizada em terreno de terceiros", 60, 1845, 3000, 600),
        {QStringLiteral("optSim"), T::Opcao, QStringLiteral("Sim"), 240, 270, 900, 255, 0, terreno},
        {QStringLiteral("optNao"), T::Opcao, QStringLiteral("Não"), 1380, 270, 900, 255, 0, terreno},
        ItemRotulo("lblUso", "Uso(s)/Destinação da água:", 3180, 1845, 2940, ""),
        {QStringLiteral("lstUso"), T::Lista, {}, 3180, 2070, 2940, 1020},
        ItemRotulo("lblVazaoMedia", "Vazão média:", 6240, 1890, 1140, ""),
        ItemNumero("txtVazaoMedia", 7440, 1845, 1260, 0, 14, ""),
        ItemRotulo("lblUnidVazaoMedia", "litros/h", 8760, 1890, 660, ""),
        ItemRotulo("lblProducao", "Total Captado no Ano-Base:", 6240, 2280, 3180, ""),
        ItemNumero("txtProducao", 6240, 2490, 2460, 0, 18, ""),
        ItemRotulo("lblUnidProducao", "litros", 8760, 2535, 660, ""),
        ItemRotulo("lblProfundidadePoco", "Profundidade do poço:", 60, 2595, 1860, ""),
        ItemNumero("txtProfundidadePoco", 1980, 2550, 780, 0, 4, ""),
        ItemRotulo("lblUnidProfundidadePoco", "m", 2820, 2595, 240, ""),
        ItemRotulo("lblNivelAquifero", "Nível estático do poço:", 60, 2940, 1860, ""),
        ItemNumero("txtNivelAquifero", 1980, 2895, 780, 0, 4, ""),
        ItemRotulo("lblUnidNivelAquifero", "m", 2820, 2940, 240, ""),
        {QStringLiteral("UCCoordenadas"), T::Outro, {}, 60, 3255, 9360, 900, 0, {}, coordenadas},
        ItemRotulo("lblGeologia", "Geologia Local:", 60, 4275, 1260, ""),
        ItemCaixa("txtGeologia", 1380, 4230, 4200, 0, ""),
        ItemRotulo("lblTipo", "Tipo de Aquífero:", 5700, 4275, 1380, ""),
        {QStringLiteral("cmbTipo"), T::Outro, {}, 7140, 4230, 2280, 315, 0, {}, uc},
        ItemGrade("Reservagrid", 60, 4650, 9360, 2070),
    });
    // clang-format on
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    pontos->setCaptionFrame(QStringLiteral("Coordenada da Captação"));
    pontos->setCaption(kLegenda);
    pontos->setHabilitaBotoes(false);
    pontos->setHabilitaPontos(false);
    // The same width as the control's item in the layout above (9360); change both together.
    pontos->setScaleWidth(9360);
    for (const char* c : {"UCcmbMina", "UCcmbVELM", "cmbMIDBMunicipio", "txtFonte", "UcmbTipoCaptacao",
                          "UCcmbSituacaoOperacional", "lstUso", "txtVazaoMedia", "txtProducao", "txtProfundidadePoco",
                          "txtNivelAquifero", "txtGeologia", "cmbTipo"})
        PintaFundo(controle(QLatin1String(c)), CorFundoCampo(controle(QLatin1String(c))));
    auto* tipo = controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"));
    tipo->addItems({kPoco, kSurgencia});
    // Qt selects the first item when items are added to an empty combo. Without this the type
    // would look chosen as "Poço Tubular" before anyone picked it, and CriticaGravacao, which
    // tests the index, would take it as answered.
    tipo->setCurrentIndex(-1);
    Reservagrid()->defineColunas({
        {QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento/Balneário"), 2900},
        {QStringLiteral("VELMs"), QStringLiteral("VELM"), 1320},
        {QStringLiteral("Municipio"), QStringLiteral("Município"), 1800},
        {QStringLiteral("DescFonteCaptacao"), QStringLiteral("Denominação da Captação"), 2400},
        {QStringLiteral("vTipoCaptacao"), QStringLiteral("Tipo de Captação"), 1500},
        {QStringLiteral("DescSituacaoOperacionalFonte"), QStringLiteral("Situação Operacional da Fonte"), 2450},
        {QStringLiteral("DescTipoAquifero"), QStringLiteral("Tipo Aquífero"), 1800},
    });
    // The pair identifies a grid row. MontaTela searches by IdFonteCaptacao alone, which is enough
    // because that number is unique over the whole table.
    Reservagrid()->defineChave({QStringLiteral("IdAguaMineral"), QStringLiteral("IdFonteCaptacao")});
    DefineListaRegistros(Reservagrid());
    PosicionaBarra(60, 30, 2100, 330);
}

GradeLista* frmAguaMineralFonte::Reservagrid() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("Reservagrid"));
}

void frmAguaMineralFonte::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // Placed again after the base class has handled the resize, with the same figures as in
    // criaControles; a change to one needs the other.
    PosicionaBarra(60, 30, 2100, 330);
}

// Connects the controls once, from the constructor. Some of the signals used here fire on user
// action alone and others on changes by code as well; the slots of the second kind have to test
// the loading flag themselves.
void frmAguaMineralFonte::ligaEventos()
{
    // A double quote never goes into the name; letters go upper case as typed.
    MonitoraCampo(controle(QStringLiteral("txtFonte")), {RegraDigitacao::Maiusculas, {}, false, QStringLiteral("\"")});
    MonitoraCampo(controle(QStringLiteral("txtGeologia")),
                  {RegraDigitacao::Maiusculas, {}, false, QStringLiteral("\"")});
    for (const char* c :
         {"UCcmbMina", "UCcmbVELM", "cmbMIDBMunicipio", "UcmbTipoCaptacao", "UCcmbSituacaoOperacional", "cmbTipo",
          "optSim", "optNao", "txtVazaoMedia", "txtProducao", "txtProfundidadePoco", "txtNivelAquifero"})
        MonitoraCampo(controle(QLatin1String(c)));
    auto* nome = controle<QLineEdit>(QStringLiteral("txtFonte"));
    connect(nome, &QLineEdit::textChanged, this, [nome] { PintaFundo(nome, CorFundoCampo(nome)); });
    // On leaving the field the name is upper-cased and trimmed; InicioComando does the same for a
    // command that starts while the field still has the focus.
    AoSairDoCampo(nome, [this] { normalizaNome(); });
    auto* mina = controle<UCComboBox>(QStringLiteral("UCcmbMina"));
    connect(mina, &UCComboBox::Click, this, &frmAguaMineralFonte::UCcmbMina_Click);
    auto* velm = controle<UCComboBox>(QStringLiteral("UCcmbVELM"));
    connect(velm, &UCComboBox::Click, this, &frmAguaMineralFonte::UCcmbVELM_Click);
    for (const char* c : {"cmbMIDBMunicipio", "UCcmbSituacaoOperacional"}) {
        auto* combo = controle<UCComboBox>(QLatin1String(c));
        connect(combo, &UCComboBox::Click, this, [combo] { PintaFundo(combo, CorFundoCampo(combo)); });
    }
    // The Delete key clears the aquifer type.
    auto* tipo = controle<UCComboBox>(QStringLiteral("cmbTipo"));
    // The aquifer type may be left out, and this is how a chosen one is taken back. The key does
    // nothing when no item is chosen, so it does not count as an edit then.
    connect(tipo, &UCComboBox::TeclaPressionada, this, [this, tipo](int& tecla, int) {
        if (tecla == teclado::vbKeyDelete && tipo->ListIndex() >= 0) {
            tipo->setListIndex(-1);
            SetaTooBox(tipo);
        }
    });
    // activated is emitted when the user picks an item, not when code calls setCurrentIndex. That
    // is why mostraFonte and LimpaCampos call mostraPoco themselves after setting the type.
    connect(controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao")), &QComboBox::activated, this,
            &frmAguaMineralFonte::UcmbTipoCaptacao_Click);
    for (const char* c : {"optSim", "optNao"})
        connect(controle<QRadioButton>(QLatin1String(c)), &QRadioButton::clicked, this, [this] {
            // The frame and both options are painted back together, since a refusal concerns the
            // question as a whole and not one button. clicked is not emitted by setChecked, so
            // showing a source does not come through here.
            for (const char* o : {"fraTerrenoTerceiros", "optSim", "optNao"})
                PintaMoldura(controle(QLatin1String(o)), CorBotao(controle(QLatin1String(o))));
        });
    auto* usos = controle<QListWidget>(QStringLiteral("lstUso"));
    // Enter moves on from the list too.
    MonitoraCampo(usos);
    // itemChanged also fires when code ticks an item. Code that ticks must therefore hold
    // blnCarregandoTela, or lstUso_ItemCheck would treat the tick as the user's.
    connect(usos, &QListWidget::itemChanged, this, &frmAguaMineralFonte::lstUso_ItemCheck);
    connect(usos, &QListWidget::itemClicked, this, [usos] { PintaFundo(usos, CorFundoCampo(usos)); });
    // A change gives a refused number its normal colour again; depth and level go together.
    const auto liga = [this](const char* campo, QStringList normais) {
        // The list of names is captured by value because the connection outlives both this call
        // and the caller's temporary list.
        connect(controle<ValorMonetario>(QLatin1String(campo)), &ValorMonetario::Change, this, [this, normais] {
            for (const QString& n : normais)
                PintaFundo(controle(n), CorFundoCampo(controle(n)));
        });
    };
    liga("txtVazaoMedia", {QStringLiteral("txtVazaoMedia")});
    liga("txtProducao", {QStringLiteral("txtProducao")});
    liga("txtProfundidadePoco", {QStringLiteral("txtProfundidadePoco"), QStringLiteral("txtNivelAquifero")});
    liga("txtNivelAquifero", {QStringLiteral("txtNivelAquifero"), QStringLiteral("txtProfundidadePoco")});
    for (const char* c : {"txtProfundidadePoco", "txtNivelAquifero"}) {
        const QString n = QLatin1String(c);
        // Depth and level are checked as soon as the focus leaves them; the result is not used
        // here, so a refusal does not stop the signal's other receivers. Saving checks both again
        // with the rest.
        connect(controle<ValorMonetario>(n), &ValorMonetario::LostFocus, this, [this, n] { saidaNumero(n); });
    }
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    // Edits to the point reach the tool bar through this signal, as the control is not among those
    // given to MonitoraCampo above.
    connect(pontos, &UCCoordenadas::Change, this, [this, pontos] { SetaTooBox(pontos); });
    connect(Reservagrid(), &GradeLista::RegistroMovido, this, &frmAguaMineralFonte::linhaEscolhida);
}

// Fills a combo from a query and shows the error if that fails, without telling the caller.
// Callers that go on to choose an item therefore test ListCount first.
void frmAguaMineralFonte::preencheCombo(const QString& nome, const ConsultaLista& consulta, const QString& item,
                                        const QString& texto)
{
    auto* combo = controle<UCComboBox>(nome);
    if (!PreencheListaConsulta(combo, consulta, item, texto))
        MostraErro(combo->erro());
}

// Loads the lists that do not depend on the source: situation, aquifer type and uses. It runs
// once, from the constructor; the complex, title and municipality lists are left to the selection
// chain.
void frmAguaMineralFonte::carregaListas()
{
    const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
    const auto preenchendo = PreenchimentoPorCodigo();
    preencheCombo(QStringLiteral("UCcmbSituacaoOperacional"),
                  {QStringLiteral("SELECT IdSituacaoOperacionalFonte, DescSituacaoOperacionalFonte FROM "
                                  "tb_Agua_Mineral_Situacao_Operacional_Fonte"),
                   {}},
                  QStringLiteral("IdSituacaoOperacionalFonte"), QStringLiteral("DescSituacaoOperacionalFonte"));
    preencheCombo(QStringLiteral("cmbTipo"), {QStringLiteral("tb_Tipo_Aquifero"), {}}, QStringLiteral("IdTipoAquifero"),
                  QStringLiteral("DescTipoAquifero"));
    // Nothing is chosen to begin with, so a situation not yet answered is not mistaken for the
    // first of the list.
    for (const char* c : {"UCcmbSituacaoOperacional", "cmbTipo"})
        controle<UCComboBox>(QLatin1String(c))->setListIndex(-1);
    auto* usos = controle<QListWidget>(QStringLiteral("lstUso"));
    Execucao ex;
    // The fixed order matters beyond display: the ticked uses are read back in the list's order.
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT IdUsoDestinacao, DescUsoDestinacao FROM tb_Agua_Mineral_Uso_Destinacao "
                                    "ORDER BY IdUsoDestinacao"));
    // Tested before the rows are dereferenced below. On failure the list of uses stays empty, and
    // CriticaGravacao passes that on as a count of 0 uses offered.
    if (!ex.ok()) {
        MostraErro(ex.erro());
        return;
    }
    PreencheMarcaveis(usos, *linhas);
}

// ---- showing a source ---------------------------------------------------------------------------------------

int frmAguaMineralFonte::QuantidadeRegistros() const
{
    return Reservagrid()->registrosContados();
}

// Reopens the grid and shows one source: the one in m_idFonte if the grid has it, else the first
// row. With no row left it prepares a new entry instead. Callers choose what is shown by setting
// or clearing m_idFonte beforehand.
void frmAguaMineralFonte::MontaTela()
{
    GradeLista* grade = Reservagrid();
    {
        // Opening and positioning the grid move its current row. Held for that time, the flag
        // makes linhaEscolhida ignore those moves, and the source is shown once, below, instead of
        // at each step.
        const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
        if (!grade->abreGrupos(ConsultaFontesPorComplexo(m_chave, QStringLiteral("AguaMineralFonteGrid"))))
            MostraErro(grade->ultimoErro());
        // Example: after saving source 12, the grid is reopened and placed on 12. If 12 is not
        // found, the screen falls back to the first row rather than keeping a number that no row
        // has.
        if (m_idFonte && !grade->localiza(QStringLiteral("IdFonteCaptacao"), *m_idFonte))
            grade->moveFirst();
    }
    if (!grade->temRegistroAtual()) {
        // No source: a new one, as New prepares it, with nothing to undo.
        m_idFonte.reset();
        LimpaCampos();
        habilitaSelecao(true);
        OperacaoForm = 1;
        // Set after LimpaCampos, which has already cleared the change mark, so the prepared entry
        // does not count as something typed.
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    mostraAtual();
}

// Shows the grid's current row; the caller must have made sure there is one.
void frmAguaMineralFonte::mostraAtual()
{
    // The list's row holds the source's columns; its uses and point are read for it alone.
    const QSqlRecord linha = Reservagrid()->registroAtual();
    const LugarFonte lugar = LugarDaLista(linha);
    // Must be set before mostraFonte, which uses it to read the source's point.
    m_idFonte = linha.value(QStringLiteral("IdFonteCaptacao")).toLongLong();
    // Only usos is filled here. The points stay empty in this record because the coordinate
    // control reads them itself in mostraFonte.
    ListasFonte listas;
    QSqlError erro;
    if (!LeUsosFonte(m_chave, lugar.idAguaMineral, *m_idFonte, listas.usos, &erro)) {
        MostraErro(erro);
        return;
    }
    mostraFonte(FonteDaLista(linha), lugar, listas);
}

// Puts a stored source on the screen. Besides its arguments it reads the complex and municipality
// names from the grid's current row and the number from m_idFonte, so all of them must be about
// the same source.
void frmAguaMineralFonte::mostraFonte(const RegistroFonte& f, const LugarFonte& lugar, const ListasFonte& listas)
{
    // Two guards are at work: this one lasts for the whole method, and blnCarregandoTela, in the
    // block below, keeps the combo and list slots from loading other lists or asking about
    // movement.
    const auto preenchendo = PreenchimentoPorCodigo();
    m_lugar = lugar;
    {
        const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
        // The locked complex, title and municipality hold the stored ones alone; showing the title checks it as
        // choosing it does.
        const GradeLista* grade = Reservagrid();
        auto* mina = controle<UCComboBox>(QStringLiteral("UCcmbMina"));
        mina->Clear();
        mina->AddItem(grade->campo(QStringLiteral("DescAguaMineral")).toString());
        mina->setItemData(mina->NewIndex(), lugar.idAguaMineral);
        mina->setListIndex(0);
        auto* velm = controle<UCComboBox>(QStringLiteral("UCcmbVELM"));
        velm->Clear();
        velm->AddItem(TextoProcesso(lugar.velm, lugar.anoVelm));
        // Runs UCcmbVELM_Click, which checks the title before it looks at the loading flag. If the
        // title has no characterization the combo is left without a choice, so later steps take
        // the title from m_lugar and not from here.
        velm->setListIndex(0);
        auto* municipio = controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"));
        municipio->Clear();
        // Built in the same form as the Localidade text of the municipality list, "MG - Mariana",
        // so a stored source and a new one read alike.
        municipio->AddItem(grade->campo(QStringLiteral("IdUF")).toString() + QStringLiteral(" - ") +
                           grade->campo(QStringLiteral("DescMunicipio")).toString());
        municipio->setItemData(municipio->NewIndex(), lugar.idMunicipio);
        municipio->setListIndex(0);
        controle<QLineEdit>(QStringLiteral("txtFonte"))->setText(f.descFonteCaptacao);
        auto* tipo = controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"));
        // "P" is a tube well and any other value is shown as a natural spring.
        const bool poco = f.tipoCaptacao == QLatin1String("P");
        tipo->setCurrentIndex(tipo->findText(poco ? kPoco : kSurgencia));
        // Comes before the depth and level are set: for a spring it empties both fields, so
        // calling it later could wipe what was just shown.
        mostraPoco(poco);
        auto* situacao = controle<UCComboBox>(QStringLiteral("UCcmbSituacaoOperacional"));
        // Cleared first, so that a source stored with a Null situation does not keep the one of
        // the source shown before. The aquifer type is handled the same way below.
        situacao->setListIndex(-1);
        if (f.idSituacaoOperacionalFonte)
            situacao->SelecionarItem(*f.idSituacaoOperacionalFonte);
        controle<QRadioButton>(f.terrenoTerceirizado ? QStringLiteral("optSim") : QStringLiteral("optNao"))
            ->setChecked(true);
        controle<ValorMonetario>(QStringLiteral("txtVazaoMedia"))->setText(textoNumero(f.vazaoMedia));
        controle<ValorMonetario>(QStringLiteral("txtProducao"))->setText(textoNumero(f.producao));
        controle<ValorMonetario>(QStringLiteral("txtProfundidadePoco"))->setText(textoNumero(f.profundidadePoco));
        controle<ValorMonetario>(QStringLiteral("txtNivelAquifero"))->setText(textoNumero(f.nivelEstaticoAquifero));
        controle<QLineEdit>(QStringLiteral("txtGeologia"))->setText(f.geologiaLocal.value_or(QString()));
        auto* aquifero = controle<UCComboBox>(QStringLiteral("cmbTipo"));
        aquifero->setListIndex(-1);
        if (f.idTipoAquifero)
            aquifero->SelecionarItem(*f.idTipoAquifero);
        auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
        // Emptied before the read, so if the query fails the previous source's point is not left
        // standing under this one.
        pontos->LimpaCoordenadas();
        if (!pontos->MontaCoordenadas(QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM "
                                                     "tb_Agua_Mineral_Fonte_Coordenada_Geografica WHERE "
                                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ? "
                                                     "AND IdFonteCaptacao = ? ORDER BY ponto"),
                                      {m_chave.declarante, m_chave.anoBase, lugar.idAguaMineral, *m_idFonte}))
            MostraErro(pontos->erro());
        auto* usos = controle<QListWidget>(QStringLiteral("lstUso"));
        // Ticks and unticks by code, which is why it stays inside the block that holds the loading
        // flag.
        MarcaCodigos(usos, listas.usos);
        if (usos->count() > 0)
            usos->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    // A stored source keeps its complex, title and municipality for good: AlteraFonte takes no new
    // place, so the combos must not suggest that one can be chosen.
    habilitaSelecao(false);
}

// Empties the screen for a new entry. The place is not left blank: the first complex, its first
// title and that title's first municipality are proposed whenever the lists have any.
void frmAguaMineralFonte::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    m_lugar = LugarFonte();
    // The report's complexes, the first chosen, which fills its titles and the first title's municipalities.
    controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->Clear();
    controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"))->Clear();
    auto* mina = controle<UCComboBox>(QStringLiteral("UCcmbMina"));
    {
        // While the complexes are loaded the flag keeps UCcmbMina_Click quiet. It is released
        // before index 0 is chosen, because that choice has to run the slot and fill the next two
        // lists.
        const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
        preencheCombo(QStringLiteral("UCcmbMina"), ConsultaComplexosFonte(m_chave), QStringLiteral("IdAguaMineral"),
                      QStringLiteral("DescAguaMineral"));
        mina->setListIndex(-1);
    }
    if (mina->ListCount() > 0)
        mina->setListIndex(0);
    controle<QLineEdit>(QStringLiteral("txtFonte"))->clear();
    controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"))->setCurrentIndex(-1);
    for (const char* c : {"UCcmbSituacaoOperacional", "cmbTipo"})
        controle<UCComboBox>(QLatin1String(c))->setListIndex(-1);
    for (const char* c : {"optSim", "optNao"}) {
        auto* opcao = controle<QRadioButton>(QLatin1String(c));
        // In an exclusive group Qt does not let the checked button be unchecked. Exclusivity is
        // lifted for the moment so that both options can end up unchecked, which is how "not
        // answered" is told from "Não".
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
    for (const char* c : {"txtVazaoMedia", "txtProducao", "txtProfundidadePoco", "txtNivelAquifero"})
        controle<ValorMonetario>(QLatin1String(c))->setText(QString());
    controle<QLineEdit>(QStringLiteral("txtGeologia"))->clear();
    // With no type chosen yet the well's fields are visible; they are hidden once the user picks a
    // natural spring.
    mostraPoco(true);
    {
        const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
        MarcaCodigos(controle<QListWidget>(QStringLiteral("lstUso")), {});
    }
    controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->LimpaCoordenadas();
    // Last, since filling the fields above may have marked a change. A proposed complex or title
    // is not something the user typed.
    blnAlteraCampo = false;
}

// Locks or frees the three place combos together. They are free for a new source and locked while
// a stored one is shown.
void frmAguaMineralFonte::habilitaSelecao(bool habilitar)
{
    for (const char* c : {"UCcmbMina", "UCcmbVELM", "cmbMIDBMunicipio"})
        controle(QLatin1String(c))->setEnabled(habilitar);
}

// Shows the row the user moved to. Moves made while the screen is loading, moves for another
// reason than adRsnMove and an empty grid are passed over.
void frmAguaMineralFonte::linhaEscolhida(int motivo)
{
    GradeLista* grade = Reservagrid();
    if (blnCarregandoTela || motivo != GradeLista::adRsnMove || !grade->temRegistroAtual())
        return;
    // The picked source is shown in browsing; what was typed was dealt with as the frame asked.
    const auto mostrando = MostraRegistro();
    // Set before the source is shown, so that a new or changed entry left behind no longer decides
    // how the fields behave. In this class 0 is browsing, 1 a new source and 2 a change.
    OperacaoForm = 0;
    mostraAtual();
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the selection chain ----------------------------------------------------------------------------------

void frmAguaMineralFonte::UCcmbMina_Click()
{
    if (blnCarregandoTela)
        return;
    auto* mina = controle<UCComboBox>(QStringLiteral("UCcmbMina"));
    PintaFundo(mina, CorFundoCampo(mina));
    auto* velm = controle<UCComboBox>(QStringLiteral("UCcmbVELM"));
    if (mina->ListIndex() < 0) {
        velm->Clear();
        return;
    }
    // The titles are loaded by text alone. The text is the key and is taken apart again when
    // needed: "001.234/2001" gives "001234" and "2001".
    preencheCombo(QStringLiteral("UCcmbVELM"), ConsultaProcessosFonte(m_chave, mina->ItemData(mina->ListIndex())),
                  QString(), QStringLiteral("VELMS"));
    if (velm->ListCount() > 0)
        velm->setListIndex(0);
}

// Second link: a title is accepted if it has an operational characterization in the report, and
// then its municipalities are loaded and the first is chosen.
void frmAguaMineralFonte::UCcmbVELM_Click()
{
    auto* velm = controle<UCComboBox>(QStringLiteral("UCcmbVELM"));
    if (velm->ListIndex() < 0)
        return;
    const QString texto = velm->Text();
    bool tem = false;
    QSqlError erro;
    // Done ahead of the loading test on purpose: showing a stored source checks its title too,
    // even though its municipality list is not loaded.
    if (!TemCaracterizacao(m_chave, VelmDoTexto(texto), AnoVelmDoTexto(texto), tem, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!tem) {
        MsgBox(TextoMensagem(120), vbCritical, kLegenda);
        // This runs the slot again, which returns at its first test because the index is below 0.
        // The municipality list is not reloaded for a refused title.
        velm->setListIndex(-1);
        return;
    }
    PintaFundo(velm, CorFundoCampo(velm));
    // While a stored source is being shown, mostraFonte puts its single municipality in the combo
    // itself; loading the list here would replace it.
    if (blnCarregandoTela)
        return;
    auto* municipio = controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"));
    preencheCombo(QStringLiteral("cmbMIDBMunicipio"),
                  ConsultaMunicipiosFonte(m_chave, VelmDoTexto(texto), AnoVelmDoTexto(texto)),
                  QStringLiteral("IdMunicipio"), QStringLiteral("Localidade"));
    if (municipio->ListCount() > 0)
        municipio->setListIndex(0);
}

// ---- field rules --------------------------------------------------------------------------------------------

void frmAguaMineralFonte::UcmbTipoCaptacao_Click()
{
    auto* tipo = controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"));
    PintaFundo(tipo, CorFundoCampo(tipo));
    mostraPoco(tipo->currentText() == kPoco);
}

// Shows the well's fields or hides and empties them. Emptying matters as much as hiding: leFonte
// reads the fields whether visible or not, so a depth typed before switching to a spring would
// otherwise still be read. Switching back to a well does not bring the numbers back.
void frmAguaMineralFonte::mostraPoco(bool poco)
{
    for (const QString& c : kCamposPoco)
        controle(c)->setVisible(poco);
    if (!poco) {
        const auto preenchendo = PreenchimentoPorCodigo();
        for (const char* c : {"txtProfundidadePoco", "txtNivelAquifero"})
            controle<ValorMonetario>(QLatin1String(c))->setText(QString());
    }
}

// Checks depth or level by its own rule and returns whether the value was accepted. A hidden field
// passes, since the rule concerns wells alone.
bool frmAguaMineralFonte::saidaNumero(const QString& nome)
{
    auto* campo = controle<ValorMonetario>(nome);
    if (!campo->isVisible())
        return true;
    const QString texto = campo->Text();
    const std::optional<Falha> falha =
        nome == QLatin1String("txtProfundidadePoco") ? CriticaProfundidade(texto) : CriticaNivel(texto);
    return Aceita(falha);
}

// Brings the name to the form in which it is stored and compared: " fonte nova " becomes "FONTE
// NOVA". The text is set only when it differs, because setting it would also move the cursor.
void frmAguaMineralFonte::normalizaNome()
{
    auto* nome = controle<QLineEdit>(QStringLiteral("txtFonte"));
    const QString normal = nome->text().toUpper().trimmed();
    if (nome->text() != normal) {
        const auto preenchendo = PreenchimentoPorCodigo();
        nome->setText(normal);
    }
}

// Follows a use being ticked or unticked. Unticking a use of a stored source that has production
// movement asks for confirmation and deletes that movement; if it is not deleted, the tick is put
// back.
void frmAguaMineralFonte::lstUso_ItemCheck(QListWidgetItem* item)
{
    if (blnCarregandoTela || preenchendo())
        return;
    auto* usos = controle<QListWidget>(QStringLiteral("lstUso"));
    PintaFundo(usos, CorFundoCampo(usos));
    SetaTooBox(usos);
    // A new source has no movement; ticking never asks.
    if (OperacaoForm == 1 || !m_idFonte || item->checkState() != Qt::Unchecked)
        return;
    const qint64 uso = item->data(Qt::UserRole).toLongLong();
    bool tem = false;
    QSqlError erro;
    // Uses m_lugar, the place as stored, and not the combos: the movement belongs to the stored
    // complex, title and municipality.
    if (!TemMovimentoUso(m_chave, m_lugar, uso, tem, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!tem)
        return;
    const QString descricao = controle<UCComboBox>(QStringLiteral("UCcmbMina"))->Text() + QLatin1Char('*') +
                              controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text() + QLatin1Char('*') +
                              controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"))->Text() + QLatin1Char('*') +
                              item->text();
    bool excluiu = false;
    // The deletion takes effect here, before the source is saved, while the unticked use itself is
    // stored with the next save.
    if (frmMsgExclusao::Confirma(m_chave, 26, descricao, this)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        excluiu = ExcluiMovimentoUso(m_chave, m_lugar, uso, &erro);
        QApplication::restoreOverrideCursor();
        if (!excluiu)
            MostraErro(erro);
    }
    if (!excluiu) {
        // Nothing was deleted: the use stays ticked.
        const QScopedValueRollback<bool> carregando(blnCarregandoTela, true);
        // The flag is needed because setting the state fires itemChanged again, and this method
        // would otherwise handle its own correction as a new tick by the user.
        item->setCheckState(Qt::Checked);
    }
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void frmAguaMineralFonte::InicioComando(int)
{
    normalizaNome();
}

void frmAguaMineralFonte::TeclaEsc()
{
    // Esc has no function here: Undo on the tool bar is the way back.
}

void frmAguaMineralFonte::AposNovo()
{
    // Without a number the entry is a new one: unticking a use asks nothing, and AlterarRegistro
    // and ExcluirRegistro refuse to run.
    m_idFonte.reset();
    habilitaSelecao(true);
    controle(QStringLiteral("UCcmbMina"))->setFocus(Qt::OtherFocusReason);
}

// One chosen combo of the three is enough. LimpaCampos proposes the first complex, so on a new
// entry this holds as soon as the report has a complex.
bool frmAguaMineralFonte::PodePerguntarGravacao() const
{
    for (const char* c : {"UCcmbMina", "UCcmbVELM", "cmbMIDBMunicipio"})
        if (controle<UCComboBox>(QLatin1String(c))->ListIndex() >= 0)
            return true;
    return false;
}

// Reads the place of a new source from the combos. It does not test for a missing choice, so all
// three must be chosen beforehand. The values are given by position and have to follow the order
// of the members of LugarFonte.
LugarFonte frmAguaMineralFonte::lugarEscolhido() const
{
    const auto* mina = controle<UCComboBox>(QStringLiteral("UCcmbMina"));
    const QString velm = controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text();
    const auto* municipio = controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"));
    return {mina->ItemData(mina->ListIndex()), VelmDoTexto(velm), AnoVelmDoTexto(velm),
            municipio->ItemData(municipio->ListIndex())};
}

// Turns the fields into the record to store, without judging them; the rules are applied in
// CriticaGravacao.
RegistroFonte frmAguaMineralFonte::leFonte() const
{
    RegistroFonte f;
    f.descFonteCaptacao = controle<QLineEdit>(QStringLiteral("txtFonte"))->text().trimmed();
    const QString tipo = controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"))->currentText();
    // With no type chosen the column's value is empty, which is neither "P" nor "S".
    f.tipoCaptacao = tipo == kPoco ? QStringLiteral("P") : tipo == kSurgencia ? QStringLiteral("S") : QString();
    f.profundidadePoco = numero(controle<ValorMonetario>(QStringLiteral("txtProfundidadePoco"))->Text());
    f.nivelEstaticoAquifero = numero(controle<ValorMonetario>(QStringLiteral("txtNivelAquifero"))->Text());
    f.idSituacaoOperacionalFonte =
        Opcional<qint64>(controle<UCComboBox>(QStringLiteral("UCcmbSituacaoOperacional"))->Codigo());
    // Gives false both for "Não" and for no answer, so the record alone cannot tell them apart;
    // CriticaGravacao looks at the two buttons for that.
    f.terrenoTerceirizado = controle<QRadioButton>(QStringLiteral("optSim"))->isChecked();
    f.vazaoMedia = numero(controle<ValorMonetario>(QStringLiteral("txtVazaoMedia"))->Text());
    f.producao = numero(controle<ValorMonetario>(QStringLiteral("txtProducao"))->Text());
    const QString geologia = controle<QLineEdit>(QStringLiteral("txtGeologia"))->text();
    // An empty text is left out of the record and stored as Null. The text is otherwise taken as
    // typed, blanks included.
    if (!geologia.isEmpty())
        f.geologiaLocal = geologia;
    f.idTipoAquifero = Opcional<qint64>(controle<UCComboBox>(QStringLiteral("cmbTipo"))->Codigo());
    return f;
}

ListasFonte frmAguaMineralFonte::leListas() const
{
    ListasFonte l;
    l.usos = CodigosMarcados(controle<QListWidget>(QStringLiteral("lstUso")));
    l.pontos = PontosDoControle(controle<UCCoordenadas>(QStringLiteral("UCCoordenadas")));
    return l;
}

// Decides whether the entry may be saved. The coordinates are checked first, then the fields
// through CriticaFonte, then whether the point is missing; the first refusal ends it, so one
// problem is dealt with at a time.
bool frmAguaMineralFonte::CriticaGravacao()
{
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    if (!pontos->CheckaCoordenadas())
        return false;
    EntradaCriticaFonte e;
    e.complexoEscolhido = controle<UCComboBox>(QStringLiteral("UCcmbMina"))->ListIndex() >= 0;
    e.processoEscolhido = controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListIndex() >= 0;
    e.municipioEscolhido = controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"))->ListIndex() >= 0;
    e.nome = controle<QLineEdit>(QStringLiteral("txtFonte"))->text();
    // The database is asked about the name once there is a complex and a name to ask about.
    // Otherwise nomeExiste keeps its initial value and the choice flags and the name speak for
    // themselves.
    if (e.complexoEscolhido && !e.nome.trimmed().isEmpty()) {
        QSqlError erro;
        // When changing, the source's own row is left out, or saving it under an unchanged name
        // would be refused as a duplicate. Example: source 12 is compared with all others but 12;
        // a new source is compared with all.
        const std::optional<qint64> exceto = OperacaoForm == 2 ? m_idFonte : std::nullopt;
        if (!ExisteFonteDescricao(m_chave, e.nome.trimmed(), exceto, e.nomeExiste, &erro)) {
            MostraErro(erro);
            return false;
        }
    }
    e.tipoEscolhido = controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"))->currentIndex() >= 0;
    e.situacaoEscolhida = controle<UCComboBox>(QStringLiteral("UCcmbSituacaoOperacional"))->ListIndex() >= 0;
    e.terrenoEscolhido = controle<QRadioButton>(QStringLiteral("optSim"))->isChecked() ||
                         controle<QRadioButton>(QStringLiteral("optNao"))->isChecked();
    const ListasFonte listas = leListas();
    // Passed along with the number ticked, so that the rule can tell "none ticked" from "none to
    // tick".
    e.usosOferecidos = controle<QListWidget>(QStringLiteral("lstUso"))->count();
    e.usosMarcados = int(listas.usos.size());
    e.poco = controle<QComboBox>(QStringLiteral("UcmbTipoCaptacao"))->currentText() == kPoco;
    e.profundidade = controle<ValorMonetario>(QStringLiteral("txtProfundidadePoco"))->Text();
    e.nivel = controle<ValorMonetario>(QStringLiteral("txtNivelAquifero"))->Text();
    if (!Aceita(CriticaFonte(e)))
        return false;
    if (!pontos->VerificaNulidadeCoordenada()) {
        // The refusal is shown on the control itself, painted and given the focus, since it does
        // not pass through Aceita as the field rules do.
        Marcas().pinta(pontos);
        pontos->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Stores a new source. Its number is given by IncluiFonte inside the transaction and is not known
// before; it is kept in m_idGravado until AposGravar, so a failed save leaves the identity of the
// shown source as it was.
bool frmAguaMineralFonte::IncluirRegistro()
{
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiFonte(m_chave, lugarEscolhido(), leFonte(), leListas(), id, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_idGravado = id;
    return true;
}

// Rewrites the shown source, found by its stored complex and number; the place combos take no
// part. It needs m_idFonte, so nothing is written when no stored source is shown.
bool frmAguaMineralFonte::AlterarRegistro()
{
    QSqlError erro;
    if (!m_idFonte || !AlteraFonte(m_chave, m_lugar.idAguaMineral, *m_idFonte, leFonte(), leListas(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_idGravado = m_idFonte;
    return true;
}

// Runs for the two saves, new (1) and change (2), and shows the source as it was stored.
void frmAguaMineralFonte::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    // The saved number becomes the current one, which is what MontaTela looks for in the reopened
    // grid. exchange empties m_idGravado, so an old number cannot be taken up by a later call.
    if (m_idGravado)
        m_idFonte = std::exchange(m_idGravado, std::nullopt);
    const auto mostrando = MostraRegistro();
    MontaTela();
}

// Asks before deleting and finds out whether other data would go along. The answer is left in
// m_cascata for ExcluirRegistro, so this has to run first.
bool frmAguaMineralFonte::ConfirmaExclusao()
{
    if (!m_idFonte)
        return false;
    // Names the source for the question, as complex, title, municipality and name joined by
    // asterisks. The title comes from m_lugar because its combo may have been left without a
    // choice.
    const QString item = controle<UCComboBox>(QStringLiteral("UCcmbMina"))->Text() + QLatin1Char('*') +
                         TextoProcesso(m_lugar.velm, m_lugar.anoVelm) + QLatin1Char('*') +
                         controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"))->Text() + QLatin1Char('*') +
                         controle<QLineEdit>(QStringLiteral("txtFonte"))->text();
    // Called while the confirmation runs; the test of m_idFonte above is what makes its
    // dereference valid.
    const auto dependentes = [this](bool& existem, QSqlError* erro) {
        return TemDependentesFonte(m_chave, m_lugar.idAguaMineral, *m_idFonte, existem, erro);
    };
    return ConfirmaExclusaoDependentes(m_chave, 14, item, kLegenda, dependentes, this, &m_cascata);
}

// Deletes the shown source, taking along the data resting on it if m_cascata says so. On failure
// the error is recorded and the identity is kept, as the source is still stored.
bool frmAguaMineralFonte::ExcluirRegistro()
{
    QSqlError erro;
    if (!m_idFonte || !ExcluiFonte(m_chave, m_lugar.idAguaMineral, *m_idFonte, m_cascata, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmAguaMineralFonte::RecarregaAposExcluir()
{
    // The first remaining source is shown, or the empty screen.
    m_idFonte.reset();
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

} // namespace zev
