/*
 * Presents one plant's environment chapter as a form: perfilUsina tells the shared screen what
 * differs for plants, and criaControles lays out the controls, binding most fields to members of
 * MeioAmbienteUsina. A read goes through MostraUnidade to mostra, which fills the bound fields,
 * the dam buttons and the lists; GravaUnidade gathers the same three parts back and hands them to
 * the writer. The dam answer gets its own code both ways, because two radio buttons stand for one
 * optional value. Key presses in the quantities and the accident combo reach eventFilter before
 * the controls do.
 */
#include "plant/meioambiente/frmUsinaMeioAmbiente.h"

#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zev {

using namespace platform;
using namespace usina;
using namespace unidades;

namespace {

// These names drive the wiring, the emptiness test and the key filter, so a quantity added here
// gets all three. They must be spelled as in the layout, whose capitals are not uniform.
const QStringList kQuantidades = {QStringLiteral("TxtReflorestada_Usina"), QStringLiteral("Txtefluentes"),
                                  QStringLiteral("txtRejeitos")};
// The frame goes with its two options so that one answer restores the colour of all three.
const QStringList kBarragem = {QStringLiteral("fraBarragem"), QStringLiteral("OptSim"), QStringLiteral("OptNao")};

// Designated initialisers have to follow the order in which the structure declares its members, so
// a new entry cannot simply be added at the end.
PerfilTelaMeioAmbiente perfilUsina()
{
    // The bar's place depends on the layout below: the dam frame ends at 4245 + 855 = 5100 and the
    // grid starts at 5640, so a top of 5130 puts it in the gap between them.
    return {
        .nome = QStringLiteral("frmUsinaMeioAmbiente"),
        .legenda = QStringLiteral("Meio Ambiente no Beneficiamento"),
        .dicaNovo = QStringLiteral("Selecionar Usina"),
        .listas = PerfilMeioAmbienteUsina(),
        .comboUnidade = QStringLiteral("cmbUsina"),
        .colunaUnidade = QStringLiteral("IdUsina"),
        .textoUnidade = QStringLiteral("DescUsina"),
        .unidades = ConsultaUsinasMeioAmbiente,
        .aRegistrar = ConsultaUsinasSemMeioAmbiente,
        // The plants with data (of a known ownership), by name.
        .exclui = ExcluiMeioAmbienteUsina,
        .abreLista =
            [](GradeLista* grade, const ChaveRelatorio& chave) {
                // IdUsina breaks ties, so plants of the same name keep a fixed order. PTBR is no
                // standard collation: the database connection has to know it.
                return grade->abreComando(chave, QStringLiteral("Rs_Usina"), {},
                                          QStringLiteral("DescUsina COLLATE PTBR, IdUsina"));
            },
        .colunas = {{QStringLiteral("DescUsina"), QStringLiteral("Usina"), 3825},
                    {QStringLiteral("AreaReflorestada"), QStringLiteral("Área Reflorestada"), 1530,
                     Qt::AlignRight | Qt::AlignVCenter},
                    {QStringLiteral("EfluentesLiqGerados"), QStringLiteral("Efluentes Gerados"), 1590,
                     Qt::AlignRight | Qt::AlignVCenter},
                    {QStringLiteral("RejeitosSolidosGerados"), QStringLiteral("Rejeitos Sólidos Gerados"), 2160,
                     Qt::AlignRight | Qt::AlignVCenter}},
        .dicaIncluirAcidente = QStringLiteral("Incluir"),
        .dicaExcluirAcidente = QStringLiteral("Excluir"),
        .barraLeft = 7620,
        .barraTop = 5130,
        .modoUnidadeVazia = 1,
        .cliqueMarcaInclusao = true,
    };
}

} // namespace

// The order matters: Inicia comes last, when the controls exist. Called from this body, it can
// also reach this class's overrides, such as MostraVazia, which the base constructor could not.
frmUsinaMeioAmbiente::frmUsinaMeioAmbiente(QWidget* parent) : TelaMeioAmbiente(perfilUsina(), parent)
{
    // The type is given as text, so the compiler will not notice if the class or its namespace is
    // renamed.
    DefineTiposMonitorados({QStringLiteral("zev::ValorMonetario")});
    criaControles();
    // Height comes first, then width. The grid ends at 5640 + 1095 = 6735 down and 30 + 9435 =
    // 9465 across, which fits in 7160 by 9585.
    DefineTamanhoTwips(7160, 9585);
    Inicia();
}

void frmUsinaMeioAmbiente::criaControles()
{
    // Both combos are of a kind the layout has no type for, so their items carry this factory,
    // which receives the parent widget.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    using T = TipoControle;
    using M = MeioAmbienteUsina;
    // Items name their frame as parent and are placed from its corner: ChkEIA, at 300 inside a
    // frame at 2430, appears at 2730 on the screen. Moving a frame therefore moves its contents.
    const QString gestao = QStringLiteral("FraGestaoAmbiental_Usina");
    const QString barragem = QStringLiteral("fraBarragem");
    // clang-format off
    layout().cria({
        ItemMoldura("fraUsina", "", 30, 0, 9435, 735),
        ItemRotulo("lblUsina", "Usina:", 120, 300, 525, "fraUsina"),
        {QStringLiteral("cmbUsina"), T::Outro, {}, 690, 240, 8655, 315, 0, QStringLiteral("fraUsina"), combo},
        ItemMoldura("fraImpactoAmb", "Impactos Ambientais do Empreendimento (Reais e Potenciais)", 30, 765, 5295, 1650),
        {QStringLiteral("lstImpacto"), T::Lista, {}, 60, 240, 5175, 1350, 0, QStringLiteral("fraImpactoAmb")},
        ItemMoldura("fraMedControleMonitoramento", "Medidas de Controle e Monitoramento adotadas: ", 5370, 765, 4080,
                    1650),
        {QStringLiteral("lstMedidas"), T::Lista, {}, 60, 240, 3960, 1350, 0,
         QStringLiteral("fraMedControleMonitoramento")},
        ItemMoldura("FraGestaoAmbiental_Usina", "Estrutura Organizacional Existente para Gestão Ambiental", 30, 2430,
                    5295, 1785),
        ComCampo({QStringLiteral("ChkEIA"), T::Marcacao, QStringLiteral("EIA - Estudo de Impacto Ambiental"), 120, 300,
                  5000, 255, 0, gestao}, &M::eia),
        ComCampo({QStringLiteral("ChkRIMA"), T::Marcacao, QStringLiteral("RIMA - Relatório de Impacto Ambiental"), 120,
                  660, 5000, 255, 0, gestao}, &M::rima),
        ComCampo({QStringLiteral("ChkPRADE"), T::Marcacao,
                  QStringLiteral("PRAD - Plano de Recuperação de Áreas Degradadas"), 120, 1020, 5000, 255, 0, gestao},
                 &M::prade),
        ComCampo({QStringLiteral("ChkPCA"), T::Marcacao, QStringLiteral("PCA - Plano de Controle Ambiental"), 120,
                  1380, 5000, 255, 0, gestao}, &M::pca),
        ItemMoldura("FraReflorestada_Usina", "", 5370, 2430, 4080, 615),
        ItemRotulo("lblReflorestada", "Área reflorestada no ano base :", 120, 270, 2340, "FraReflorestada_Usina"),
        ComCampo(ItemNumero("TxtReflorestada_Usina", 2490, 210, 1140, 0, 12, "FraReflorestada_Usina"),
                 &M::areaReflorestada, QStringLiteral("#,##0")),
        ItemRotulo("lblHectare_Usina", "ha", 3690, 270, 300, "FraReflorestada_Usina"),
        ItemMoldura("fraGeracao", "Quantidade gerada na Usina", 5370, 3060, 4080, 1155),
        ItemRotulo("lblEfluenteLiq", "Efluentes líquidos:", 120, 360, 1500, "fraGeracao"),
        ComCampo(ItemNumero("Txtefluentes", 1680, 300, 1500, 0, 12, "fraGeracao"), &M::efluentes,
                 QStringLiteral("#,##0")),
        ItemRotulo("lblUnidLiq", "m³/ano", 3240, 360, 700, "fraGeracao"),
        ItemRotulo("lblRejeitoSol", "Rejeitos sólidos:", 120, 765, 1500, "fraGeracao"),
        ComCampo(ItemNumero("txtRejeitos", 1680, 705, 1500, 0, 12, "fraGeracao"), &M::rejeitos,
                 QStringLiteral("#,##0")),
        ItemRotulo("lblUnidRejeitoSol", "m³/ano", 3240, 765, 700, "fraGeracao"),
        ItemMoldura("fraAcidenteAmb", "Registro de Acidentes Ambientais", 30, 4245, 5295, 1335),
        {QStringLiteral("cmbAcidente"), T::Outro, {}, 120, 270, 4620, 315, 0, QStringLiteral("fraAcidenteAmb"), combo},
        {QStringLiteral("cmdIncluirAcidenteAmb"), T::Botao, {}, 4800, 240, 375, 375, 0,
         QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("lstAcidente"), T::Lista, {}, 120, 660, 4620, 615, 0, QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("cmdExcluirAcidenteAmb"), T::Botao, {}, 4800, 660, 375, 375, 0,
         QStringLiteral("fraAcidenteAmb")},
        ItemMoldura("fraBarragem", "Existe(m) Barragem(ns) de Rejeito para esta Usina?", 5370, 4245, 4080, 855),
        ComCampo({QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 360, 420, 1000, 255, 0, barragem},
                 &M::barragem, QVariant(QStringLiteral("S"))),
        ComCampo({QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 1680, 420, 1000, 255, 0, barragem},
                 &M::barragem, QVariant(QStringLiteral("N"))),
        {QStringLiteral("grdMeioAmbiente"), T::GradeLista, {}, 30, 5640, 9435, 1095},
    });
    // clang-format on
    ToolbarZEV()->setObjectName(QStringLiteral("TlbMeioAmbiente"));
    // This order is not the visual one: ChkPRADE comes before ChkRIMA, which stands above it, and
    // the dam options follow the grid. The toolbar is listed by the object name set just above.
    layout().ordemTabulacao(
        {QStringLiteral("cmbUsina"), QStringLiteral("lstImpacto"), QStringLiteral("lstMedidas"),
         QStringLiteral("ChkEIA"), QStringLiteral("ChkPRADE"), QStringLiteral("ChkRIMA"), QStringLiteral("ChkPCA"),
         QStringLiteral("TxtReflorestada_Usina"), QStringLiteral("Txtefluentes"), QStringLiteral("txtRejeitos"),
         QStringLiteral("cmbAcidente"), QStringLiteral("cmdIncluirAcidenteAmb"), QStringLiteral("lstAcidente"),
         QStringLiteral("cmdExcluirAcidenteAmb"), QStringLiteral("TlbMeioAmbiente"), QStringLiteral("grdMeioAmbiente"),
         QStringLiteral("OptSim"), QStringLiteral("OptNao")});

    ligaControles();
    // Enter in the accident list moves on.
    UCComboBox* acidentes = cmbAcidente();
    acidentes->cmbBox()->installEventFilter(this);
    // The key code arrives by reference, so setting it to 0 replaces Return for the combo before
    // the Tab is sent in its place.
    connect(acidentes, &UCComboBox::TeclaDigitada, this, [acidentes](int& codigo) {
        if (codigo == teclado::vbKeyReturn) {
            codigo = 0;
            teclado::EnviaTab(acidentes);
        }
    });
    for (const QString& nome : kQuantidades) {
        ValorMonetario* campo = numero(nome);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
        // Keys go to the inner edit box, not to the ValorMonetario around it, so the filter has to
        // sit on the inner one. eventFilter compares against the same inner widget.
        campo->txtValorMonetario()->installEventFilter(this);
    }
    // Qt emits clicked for the user's action but not for setChecked, so showing a stored answer in
    // mostra does not count as an edit.
    for (const QString& nome : {QStringLiteral("OptSim"), QStringLiteral("OptNao")})
        connect(opcao(nome), &QRadioButton::clicked, this, [this] {
            alterado();
            for (const QString& c : kBarragem)
                Marcas().restaura(layout().controle(c));
        });
}

// ---- the plant's answers -------------------------------------------------------------------------------------

void frmUsinaMeioAmbiente::mostra(const MeioAmbienteUsina& d)
{
    layout().mostra(d);
    // Qt will not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while each is set. Otherwise, going from a plant with "S" to one without an answer
    // would leave OptSim on.
    for (const QString& nome : {QStringLiteral("OptSim"), QStringLiteral("OptNao")}) {
        QRadioButton* o = opcao(nome);
        o->setAutoExclusive(false);
        // An empty answer equals neither "S" nor "N", so both buttons go off.
        o->setChecked(d.barragem == (nome == QLatin1String("OptSim") ? QStringLiteral("S") : QStringLiteral("N")));
        o->setAutoExclusive(true);
    }
    mostraListas(d.listas);
}

bool frmUsinaMeioAmbiente::MostraUnidade(qint64 id, QSqlError* erro)
{
    std::optional<MeioAmbienteUsina> dados;
    // False means only that the read failed, and the screen is then left as it was. A plant not
    // found is a successful read without data and shows as a blank chapter.
    if (!LeMeioAmbienteUsina(chave(), id, dados, erro))
        return false;
    mostra(dados.value_or(MeioAmbienteUsina{}));
    return true;
}

void frmUsinaMeioAmbiente::MostraVazia()
{
    mostra({});
}

bool frmUsinaMeioAmbiente::GravaUnidade(qint64 id, QSqlError* erro)
{
    // Starting from a default value means that whatever the layout does not bind, such as the
    // lists, begins empty and must be filled below.
    MeioAmbienteUsina d = layout().le(MeioAmbienteUsina{});
    // The answer is rebuilt from the buttons alone: with neither checked it stays without a value,
    // which is different from "N".
    d.barragem.reset();
    if (opcao(QStringLiteral("OptSim"))->isChecked())
        d.barragem = QStringLiteral("S");
    else if (opcao(QStringLiteral("OptNao"))->isChecked())
        d.barragem = QStringLiteral("N");
    d.listas = leListas();
    return GravaMeioAmbienteUsina(chave(), id, d, erro);
}

bool frmUsinaMeioAmbiente::TodosCamposVazios() const
{
    // The text is tested rather than a number, so a typed zero is not taken for a blank field.
    for (const QString& nome : kQuantidades)
        if (!numero(nome)->Text().isEmpty())
            return false;
    return !opcao(QStringLiteral("OptSim"))->isChecked() && !opcao(QStringLiteral("OptNao"))->isChecked() &&
           listasECaixasVazias();
}

bool frmUsinaMeioAmbiente::CriticaGravacao()
{
    // The quantities go as typed text, so a blank one can be told from zero. The reforested area
    // is not passed, so leaving it blank does not stop a save.
    EntradaCriticaMeioAmbienteUsina e;
    e.medidaMarcada = medidaMarcada();
    e.efluentes = numero(QStringLiteral("Txtefluentes"))->Text();
    e.rejeitos = numero(QStringLiteral("txtRejeitos"))->Text();
    e.barragemRespondida = opcao(QStringLiteral("OptSim"))->isChecked() || opcao(QStringLiteral("OptNao"))->isChecked();
    e.usinaEscolhida = unidadeEscolhida().has_value();
    return Aceita(CriticaMeioAmbienteUsina(e));
}

// ---- typing -------------------------------------------------------------------------------------------------

bool frmUsinaMeioAmbiente::teclaQuantidade(ValorMonetario* campo, QEvent* evento)
{
    // This test must come first: the cast below is valid only for a key event.
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Typing into the effluents or the tailings gives them their colour back.
    if (campo != numero(QStringLiteral("TxtReflorestada_Usina")))
        Marcas().restaura(campo);
    // Backspace carries a control character as its text, so without this exception it would leave
    // at the next test and its change would not be marked as an edit.
    const bool apaga = tecla->key() == Qt::Key_Backspace;
    const QString texto = tecla->text();
    // Arrows, Tab and control shortcuts carry no printable text and go on to the field without
    // marking an edit.
    if (!apaga && (texto.isEmpty() || !texto.at(0).isPrint()))
        return false;
    // Every typed key is an edit, also one the field then refuses: whole numbers only. The comma goes on to the box of
    // whole figures, which refuses it telling the user why.
    SetaTooBox(campo);
    // True swallows the key. "7" gives false and reaches the field, "a" gives true and is dropped,
    // and "," gives false although it is no digit.
    return !apaga && !(texto.size() == 1 && texto.at(0).isDigit()) && texto != u",";
}

bool frmUsinaMeioAmbiente::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a refused key ends the filter here; an accepted digit goes on to the base filter below.
    for (const QString& nome : kQuantidades)
        if (objeto == numero(nome)->txtValorMonetario() && teclaQuantidade(numero(nome), evento))
            return true;
    if (objeto == cmbAcidente()->cmbBox() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        // Index -1 means no choice. The edit is marked explicitly, and returning true keeps the
        // combo from handling Delete as well.
        cmbAcidente()->setListIndex(-1);
        SetaTooBox(cmbAcidente());
        return true;
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
