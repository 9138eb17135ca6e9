/*
 * Shows, edits and stores the mines of one report, with a grid of all of them and tabbed fields
 * for the current one. MontaTela reads the list into m_minas, MontaTelaMina picks the mine that
 * m_idMina names, and mostraMina empties the fields and fills them from the stored data. On a
 * save, leMina and leListas collect the fields again, IncluirRegistro or AlterarRegistro stores
 * them, and gravaOperador stores or removes the operator last. That step leaves the id in
 * m_idGravada, from which AposGravar shows the mine again. The operator travels in
 * m_matrizOperador, one row shared with the operator dialog. Fills made by the program run under
 * PreenchimentoPorCodigo, and OperacaoForm tells a new mine (1) from a stored one (0).
 */
#include "mining/dadosbasicos/frmMinDadBas.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/Icones.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/Numeros.h"
#include "maintenance/DescricoesAgrupamento.h"
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Serves as the screen's title and as the caption handed to both coordinate controls.
const QString kLegenda = QStringLiteral("Dados Básicos das Minas");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7660;
constexpr int kBarraTop = 5280;
// Width and height are the least the bar gets: posicionaBarra lets it grow past them, but the
// right edge stays at 7660 + 1785 = 9445 twips.
constexpr int kLarguraBarra = 1785;
constexpr int kAlturaBarra = 330;

// Each unit combo offers just its one unit. mostraMina may add another unit found in a stored
// mine, and LimpaCampos brings the list back to this one.
const QString kUnidadeProdutividade = QStringLiteral("t/homem/hora");
const QString kUnidadeCapacidade = QStringLiteral("t/ano");

// An empty box gives no value at all, so a figure left blank stays distinct from a typed 0 when
// leMina stores it.
std::optional<double> numero(const ValorMonetario* campo)
{
    const QString t = campo->Text().trimmed();
    return t.isEmpty() ? std::nullopt : LeNumero(t);
}

// An option button of a pair that may show no answer at all.
void desmarca(QRadioButton* opcao)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the change. It must come back afterwards, or both answers of the pair could be
    // checked together.
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

// Checking one button unchecks the other of its pair through the exclusivity that desmarca
// restores.
void marca(QRadioButton* opcao)
{
    opcao->setChecked(true);
}

// Finds the position of a catalogue code among the entries the combo holds at this moment, taking
// the first match. The result goes to setListIndex, where -1 means nothing chosen, so a code the
// combo does not offer shows as no choice.
int indiceDoCodigo(const UCComboBox* combo, qint64 codigo)
{
    for (int i = 0; i < combo->ListCount(); ++i)
        if (combo->ItemData(i) == codigo)
            return i;
    return -1;
}

// The plain button colour of the application's palette. mostraMina paints the operator button with
// it whenever a mine is shown.
QColor corBotao()
{
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// The report's key is taken once here, so the screen stays on that report for its whole life. The
// order of the calls in the body matters: the controls must exist before they are wired or filled,
// and the combos must have their entries before a mine is shown, because its codes are looked up
// in them.
frmMinDadBas::frmMinDadBas(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmMinDadBas"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this),
      m_matriz(std::make_shared<MatrizGrade>(0, kColunas))
{
    DefineDicasBarra(QStringLiteral("Adicionar Mina"), QStringLiteral("Salvar"), QStringLiteral("Excluir Mina"),
                     QStringLiteral("Cancelar"));
    // These are class names as Qt's meta-object system reports them, so the program's own classes
    // carry their namespace. The compiler does not check them: renaming a class means changing its
    // string here too.
    DefineTiposMonitorados({QStringLiteral("QComboBox"), QStringLiteral("QLineEdit"), QStringLiteral("QPlainTextEdit"),
                            QStringLiteral("zev::UCComboBox"), QStringLiteral("QPushButton"),
                            QStringLiteral("zev::UCCoordenadas"), QStringLiteral("QRadioButton"),
                            QStringLiteral("zev::ValorMonetario")});
    criaControles();
    ligaEventos();
    carregaListas();
    Carrega();
}

frmMinDadBas::~frmMinDadBas() = default;

// Built at the first request and then kept, with the screen as its Qt parent. The dialog works on
// a reference to m_matrizOperador, so the row mostraMina reads is the row it edits and the row
// gravaOperador stores. Code that should not build the dialog just to reach it tests
// m_dialogoOperador instead, as limpaOperador and gravaOperador do.
frmCadastroOperadorMina* frmMinDadBas::dialogoOperador()
{
    if (!m_dialogoOperador)
        m_dialogoOperador = new frmCadastroOperadorMina(m_chave, m_matrizOperador, this);
    return m_dialogoOperador;
}

// Both ways leave the shared operator row empty, since the dialog's own LimpaCampos empties its
// fields and the row together.
void frmMinDadBas::limpaOperador()
{
    // A dialog not built yet has no fields to clear: only the operator it would show.
    if (m_dialogoOperador)
        m_dialogoOperador->LimpaCampos();
    else
        m_matrizOperador.limpa();
}

// Builds the screen from one table: each entry gives name, kind, text, then left, top, width and
// height in twips, and further on the parent and a factory. The other methods find the controls by
// these names at run time, so a name changed here still compiles and must be changed in every
// lookup as well. Frames come before the controls that name them as parent.
void frmMinDadBas::criaControles()
{
    using T = TipoControle;
    // Entries of kind T::Outro are widgets the table has no kind of its own for; each of them
    // brings one of these functions to build it.
    const auto uc = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const auto linhas = [](QWidget* pai) {
        auto* t = new QPlainTextEdit(pai);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the next field. Without this the text box would take the key as a
        // character, and the focus order set further down would stop here.
        t->setTabChangesFocus(true);
        return t;
    };
    // One factory for each coordinate control, because each is built with its own name.
    // UCCoordenadas holds the points around the mine, read with Central = N, and UCCoordenadas1
    // the mean point, read with Central = S.
    const auto fabricaPoligono = [](QWidget* pai) { return new UCCoordenadas(pai, QStringLiteral("UCCoordenadas")); };
    const auto fabricaCentral = [](QWidget* pai) { return new UCCoordenadas(pai, QStringLiteral("UCCoordenadas1")); };
    const QString nome = QStringLiteral("fraLavraDados");
    // A tab page is named as a parent by the tab control's name, a colon and the page's index from
    // 0.
    const QString aba0 = QStringLiteral("SSTab1:0");
    const QString aba1 = QStringLiteral("SSTab1:1");
    const QString loc = QStringLiteral("fraLocalizacaoLavra");
    const QString lavra = QStringLiteral("fraLavra");
    const QString prof = QStringLiteral("fraProfundidadeMina");
    const QString f2 = QStringLiteral("Frame2");
    const QString expl = QStringLiteral("fraExplosivos");
    const QString f3 = QStringLiteral("Frame3");
    const QString f4 = QStringLiteral("Frame4");
    const QString dados = QStringLiteral("fraDadosLavra");
    const QString terc = QStringLiteral("fraOperadaTerceiros");
    const QString fase = QStringLiteral("fraFaseExaustao");
    // clang-format off
    m_layout.cria({
        {nome, T::Moldura, {}, 50, 0, 9400, 500},
        {QStringLiteral("lblMIDBSelMina"), T::Rotulo, QStringLiteral("Nome da Mina:"), 120, 195, 1185, 195, 0, nome},
        {QStringLiteral("txtMIDBCadMina"), T::Texto, {}, 1350, 135, 7665, 315, 80, nome},
        {QStringLiteral("SSTab1"), T::Abas, QStringLiteral("Dados Gerais / Operacionais (1)|Dados Gerais / Operacionais (2)"), 45, 510, 9405, 4695},

        {loc, T::Moldura, {}, 60, 330, 9250, 2055, 0, aba0},
        {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município Principal de Situação da Mina:"), 30, 225, 2985, 195, 0, loc},
        {QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"), T::Outro, {}, 3060, 180, 5655, 315, 0, loc, uc},
        {QStringLiteral("lblSubstancia"), T::Rotulo, QStringLiteral("Substância Principal da Mina:"), 30, 595, 2985, 195, 0, loc},
        {QStringLiteral("cmbSubstancia"), T::Outro, {}, 3060, 550, 5655, 315, 0, loc, uc},
        {QStringLiteral("lblLocalizacao"), T::Rotulo, QStringLiteral("Localização/Vias de Acesso:"), 90, 915, 4725, 195, 0, loc},
        {QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"), T::Outro, {}, 90, 1140, 4725, 785, 0, loc, linhas},
        {QStringLiteral("lblPosicionamento"), T::Rotulo, QStringLiteral("Posicionamento Politico-Geográfico:"), 4920, 915, 3765, 195, 0, loc},
        {QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), T::Outro, {}, 4920, 1140, 3765, 315, 0, loc, uc},
        {QStringLiteral("cmdgeopoliticoAdd"), T::Botao, {}, 8745, 1140, 375, 315, 0, loc},
        {QStringLiteral("lstPosicionamentoGeopolitico"), T::Lista, {}, 4920, 1470, 3765, 495, 0, loc},
        {QStringLiteral("cmdgeopoliticoRemove"), T::Botao, {}, 8745, 1470, 375, 315, 0, loc},
        {QStringLiteral("UCCoordenadas"), T::Outro, {}, 60, 2400, 9255, 900, 0, aba0, fabricaPoligono},
        {lavra, T::Moldura, {}, 60, 3300, 9250, 1335, 0, aba0},
        {QStringLiteral("lblModalidade"), T::Rotulo, QStringLiteral("Modalidade dos Métodos de Lavra:"), 30, 225, 2580, 195, 0, lavra},
        {QStringLiteral("cmbMIMDBModMetodoLavra"), T::Combo, {}, 2640, 180, 4515, 315, 0, lavra},
        {QStringLiteral("lblMetodos"), T::Rotulo, QStringLiteral("Métodos de Lavra:"), 30, 570, 2580, 195, 0, lavra},
        {QStringLiteral("cmbMIMDBMetodoLavra"), T::Outro, {}, 2640, 525, 4515, 315, 0, lavra, uc},
        {QStringLiteral("cmdDown"), T::Botao, {}, 7185, 525, 375, 315, 0, lavra},
        {QStringLiteral("lstMIMDBMetodoLavra"), T::Lista, {}, 2640, 870, 4515, 435, 0, lavra},
        {QStringLiteral("cmdUp"), T::Botao, {}, 7185, 870, 375, 315, 0, lavra},
        {QStringLiteral("lblRecuperacao"), T::Rotulo, QStringLiteral("Recuperação na Lavra por Método:"), 7620, 330, 1560, 600, 0, lavra},
        {QStringLiteral("txtMINDBRecuperacaoLavraMetodo"), T::Outro, {}, 7800, 960, 975, 315, 0, lavra, valor},
        {QStringLiteral("lblPorcento"), T::Rotulo, QStringLiteral("%"), 8820, 1005, 195, 195, 0, lavra},

        {prof, T::Moldura, QStringLiteral("Profundidade da Mina (exclusivo para Mina Subterrânea):"), 60, 330, 4755, 615, 0, aba1},
        {QStringLiteral("lblMinaAtual"), T::Rotulo, QStringLiteral("Atual :"), 90, 285, 480, 195, 0, prof},
        {QStringLiteral("txtMinaAtual"), T::Outro, {}, 600, 240, 1215, 315, 0, prof, valor},
        {QStringLiteral("lblMinaAtualUnid"), T::Rotulo, QStringLiteral("m"), 1845, 285, 150, 195, 0, prof},
        {QStringLiteral("lblMinaProjetada"), T::Rotulo, QStringLiteral("Projetada(final) :"), 2010, 285, 1215, 195, 0, prof},
        {QStringLiteral("txtMinaProjetada"), T::Outro, {}, 3240, 240, 1215, 315, 0, prof, valor},
        {QStringLiteral("lblMinaProjetadaUnid"), T::Rotulo, QStringLiteral("m"), 4485, 285, 195, 195, 0, prof},
        {f2, T::Moldura, QStringLiteral("Relação Estéril-Minério Realizada"), 4900, 330, 2650, 855, 0, aba1},
        {QStringLiteral("lblEsteril"), T::Rotulo, QStringLiteral("Estéril"), 360, 210, 975, 195, 0, f2},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério"), 1560, 210, 975, 195, 0, f2},
        {QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"), T::Outro, {}, 360, 420, 975, 315, 0, f2, valor},
        {QStringLiteral("lblBarra"), T::Rotulo, QStringLiteral("/"), 1395, 465, 120, 195, 0, f2},
        {QStringLiteral("txtMIMDBRelacaoEsterilMinerio1"), T::Outro, {}, 1560, 420, 975, 315, 0, f2, valor},
        {expl, T::Moldura, QStringLiteral("Uso de Explosivos?"), 7650, 330, 1665, 855, 0, aba1},
        {QStringLiteral("optSim"), T::Opcao, QStringLiteral("Sim"), 120, 390, 720, 255, 0, expl},
        {QStringLiteral("optNao"), T::Opcao, QStringLiteral("Não"), 870, 390, 720, 255, 0, expl},
        {f3, T::Moldura, QStringLiteral("Produtividade Média da Mão-de-Obra ROM:"), 60, 1230, 4755, 735, 0, aba1},
        {QStringLiteral("txtProdutividadeMediaMaoObra"), T::Outro, {}, 360, 270, 1455, 315, 0, f3, valor},
        {QStringLiteral("lblUnidProdutividade"), T::Rotulo, QStringLiteral("Unid:"), 1860, 315, 420, 195, 0, f3},
        {QStringLiteral("cmbUnidadeProdutividade"), T::Combo, {}, 2325, 270, 2205, 315, 0, f3},
        {f4, T::Moldura, QStringLiteral("Capacidade Total Instalada ROM:"), 4900, 1230, 4410, 735, 0, aba1},
        {QStringLiteral("txtCapacidadeTotalInstalada"), T::Outro, {}, 360, 270, 1335, 315, 0, f4, valor},
        {QStringLiteral("lblUnidCapacidade"), T::Rotulo, QStringLiteral("Unid:"), 1740, 315, 420, 195, 0, f4},
        {QStringLiteral("cmbUnidade"), T::Combo, {}, 2205, 270, 2055, 315, 0, f4},
        {QStringLiteral("UCCoordenadas1"), T::Outro, {}, 60, 1995, 9135, 945, 0, aba1, fabricaCentral},
        {dados, T::Moldura, {}, 60, 2970, 4775, 1650, 0, aba1},
        {QStringLiteral("lblInicioOperacao"), T::Rotulo, QStringLiteral("Início de Operação (mês/ano):"), 90, 270, 2310, 195, 0, dados},
        {QStringLiteral("mskMIDBDataInicioOper"), T::Mascara, QStringLiteral("##/####"), 2445, 225, 885, 315, 0, dados},
        {QStringLiteral("lblVida"), T::Rotulo, QStringLiteral("Vida Útil restante da jazida/mina:"), 30, 615, 2415, 195, 0, dados},
        {QStringLiteral("TxtVida"), T::Outro, {}, 2445, 570, 1410, 315, 0, dados, valor},
        {QStringLiteral("lblAnos"), T::Rotulo, QStringLiteral("anos"), 3900, 615, 420, 195, 0, dados},
        {QStringLiteral("lblFrentes"), T::Rotulo, QStringLiteral("Nº de Frentes de Lavra:"), 90, 960, 2310, 195, 0, dados},
        {QStringLiteral("txtFrentesdeLavra"), T::Outro, {}, 2445, 915, 1410, 315, 0, dados, valor},
        {QStringLiteral("lblMecanizacao"), T::Rotulo, QStringLiteral("Grau de Mecanização:"), 90, 1305, 2310, 195, 0, dados},
        {QStringLiteral("cmbGrauMecanizacao"), T::Combo, {}, 2445, 1260, 2205, 315, 0, dados},
        {terc, T::Moldura, QStringLiteral("A lavra é executada por terceiros?"), 4900, 2970, 4410, 555, 0, aba1},
        {QStringLiteral("optOperadaSim"), T::Opcao, QStringLiteral("Sim"), 1260, 250, 800, 255, 0, terc},
        {QStringLiteral("optOperadaNao"), T::Opcao, QStringLiteral("Não"), 2355, 250, 800, 255, 0, terc},
        {fase, T::Moldura, QStringLiteral("Previsão do uso da área após o fechamento da mina:"), 4900, 3555, 4410, 1065, 0, aba1},
        {QStringLiteral("cmbFaseExaustao"), T::Outro, {}, 120, 270, 3765, 315, 0, fase, uc},
        {QStringLiteral("cmdFaseExaustao_down"), T::Botao, {}, 3945, 270, 375, 315, 0, fase},
        {QStringLiteral("lstFaseExaustao"), T::Lista, {}, 120, 600, 3765, 405, 0, fase},
        {QStringLiteral("cmdFaseExaustao_up"), T::Botao, {}, 3945, 600, 375, 315, 0, fase},

        {QStringLiteral("cmdOperadorMina"), T::Botao, QStringLiteral("Cadastro do executor da lavra"), 3960, 5280, 3105, 330},
        {QStringLiteral("DataGridDabosMina"), T::GradeMatriz, {}, 50, 5745, 9400, 990},
    });
    // clang-format on

    const auto seta = [this](const char* nomeBotao, QStyle::StandardPixmap icone, const QString& dica) {
        // The arrow buttons have no text, so the tool tip is what tells the user whether the
        // button includes or excludes.
        auto* b = controle<QPushButton>(QLatin1String(nomeBotao));
        b->setIcon(IconePadrao(icone));
        b->setToolTip(dica);
    };
    seta("cmdgeopoliticoAdd", QStyle::SP_ArrowDown, QStringLiteral("Incluir"));
    seta("cmdgeopoliticoRemove", QStyle::SP_ArrowUp, QStringLiteral("Excluir"));
    seta("cmdDown", QStyle::SP_ArrowDown, QStringLiteral("Incluir Método de Lavra"));
    seta("cmdUp", QStyle::SP_ArrowUp, QStringLiteral("Excluir Método de Lavra"));
    seta("cmdFaseExaustao_down", QStyle::SP_ArrowDown, QStringLiteral("Incluir"));
    seta("cmdFaseExaustao_up", QStyle::SP_ArrowUp, QStringLiteral("Excluir"));
    for (const char* rotulo : {"lblMunicipio", "lblSubstancia", "lblModalidade", "lblMetodos"})
        controle<QLabel>(QLatin1String(rotulo))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label is narrow and tall, 1560 by 600 twips, so its text has to run over several lines
    // to fit.
    controle<QLabel>(QStringLiteral("lblRecuperacao"))->setWordWrap(true);

    // The position in this list is the modality's value: 0 open pit, 1 underground, 2 both.
    // mostraMina computes that number and sets it as the index, and it opens the depth fields for
    // 1 and 2, so the order must not change.
    controle<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))
        ->addItems(
            {QStringLiteral("Céu Aberto"), QStringLiteral("Subterrânea"), QStringLiteral("Céu Aberto e Subterrânea")});
    // The index is what gets stored as grauMecanizacao (Manual is 0, Mecanizada 2). Reordering the
    // entries would change the meaning of mines already stored.
    controle<QComboBox>(QStringLiteral("cmbGrauMecanizacao"))
        ->addItems({QStringLiteral("Manual"), QStringLiteral("Semi-Mecanizada"), QStringLiteral("Mecanizada")});
    controle<QComboBox>(QStringLiteral("cmbUnidadeProdutividade"))->addItem(kUnidadeProdutividade);
    controle<QComboBox>(QStringLiteral("cmbUnidade"))->addItem(kUnidadeCapacidade);

    // clang-format off
    const struct { const char* nome; int tamanho; int decimais; } numericos[] = {
        {"TxtVida", 4, 0},          {"txtFrentesdeLavra", 4, 0},
        {"txtMinaAtual", 9, 0},     {"txtMinaProjetada", 9, 0},
        {"txtMIMDBRelacaoEsterilMinerio0", 5, 2}, {"txtMIMDBRelacaoEsterilMinerio1", 5, 2},
        {"txtMINDBRecuperacaoLavraMetodo", 2, 0},
        {"txtProdutividadeMediaMaoObra", 12, 2}, {"txtCapacidadeTotalInstalada", 10, 0},
    };
    // clang-format on
    for (const auto& n : numericos) {
        auto* campo = controle<ValorMonetario>(QLatin1String(n.nome));
        campo->setTamanhoMax(n.tamanho);
        campo->setNumDecimais(n.decimais);
    }

    auto* coordenadas = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    coordenadas->setHabilitaBotoes(true);
    coordenadas->setHabilitaPontos(true);
    // The same width as the control's entry in the table above, as is the 9135 of the mean point
    // below. Change them in pairs.
    coordenadas->setScaleWidth(9255);
    coordenadas->setCaptionFrame(QStringLiteral("Coordenadas envolventes da Mina (Mínimo 4 pontos)"));
    auto* media = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas1"));
    // The mean point is for display: its buttons and its points are disabled, while those of the
    // surrounding points are enabled.
    media->setHabilitaBotoes(false);
    media->setHabilitaPontos(false);
    media->setScaleWidth(9135);
    media->setCaptionFrame(QStringLiteral("Coordenada Média da Mina"));
    for (UCCoordenadas* c : {coordenadas, media})
        c->setCaption(kLegenda);

    // Every input field of the table in the program's field colour (the coordinate controls paint their own).
    const QColor fundo = CorFundoCampo(this);
    for (const char* campo :
         {"txtMIDBCadMina", "txtMIDBLocalizacaoViasdeAcesso", "mskMIDBDataInicioOper", "TxtVida", "txtFrentesdeLavra",
          "txtMinaAtual", "txtMinaProjetada", "txtMIMDBRelacaoEsterilMinerio0", "txtMIMDBRelacaoEsterilMinerio1",
          "txtMINDBRecuperacaoLavraMetodo", "txtProdutividadeMediaMaoObra", "txtCapacidadeTotalInstalada",
          "cmbMIDBMunicipiodeSituacaodaJazidaMina", "cmbSubstancia", "cmbMIDBPosicionamentoGeopolitico",
          "cmbMIMDBMetodoLavra", "cmbFaseExaustao"})
        PintaFundo(controle(QLatin1String(campo)), fundo);
    for (const char* lista : {"lstPosicionamentoGeopolitico", "lstMIMDBMetodoLavra", "lstFaseExaustao"}) {
        auto* l = controle<QListWidget>(QLatin1String(lista));
        // One entry at a time, because the single recovery box belongs to one chosen method, the
        // one m_metodoSelecionado holds.
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        PintaFundo(l, CorFundoCampo(l));
    }

    // The screen's focus order: the first page's combos and buttons before its lists, the second
    // page, the grid, then the operator button and the recovery (the coordinate lists keep their own order).
    const char* const ordem[] = {"txtMIDBCadMina",
                                 "cmbMIDBMunicipiodeSituacaodaJazidaMina",
                                 "cmbSubstancia",
                                 "txtMIDBLocalizacaoViasdeAcesso",
                                 "cmbMIDBPosicionamentoGeopolitico",
                                 "cmdgeopoliticoAdd",
                                 "cmbMIMDBModMetodoLavra",
                                 "cmbMIMDBMetodoLavra",
                                 "cmdDown",
                                 "lstPosicionamentoGeopolitico",
                                 "cmdgeopoliticoRemove",
                                 "lstMIMDBMetodoLavra",
                                 "cmdUp",
                                 "txtMinaAtual",
                                 "txtMinaProjetada",
                                 "txtMIMDBRelacaoEsterilMinerio0",
                                 "txtMIMDBRelacaoEsterilMinerio1",
                                 "optSim",
                                 "optNao",
                                 "txtProdutividadeMediaMaoObra",
                                 "cmbUnidadeProdutividade",
                                 "txtCapacidadeTotalInstalada",
                                 "cmbUnidade",
                                 "mskMIDBDataInicioOper",
                                 "TxtVida",
                                 "txtFrentesdeLavra",
                                 "cmbGrauMecanizacao",
                                 "optOperadaSim",
                                 "optOperadaNao",
                                 "cmbFaseExaustao",
                                 "cmdFaseExaustao_down",
                                 "lstFaseExaustao",
                                 "cmdFaseExaustao_up",
                                 "DataGridDabosMina",
                                 "cmdOperadorMina",
                                 "txtMINDBRecuperacaoLavraMetodo"};
    // Through the widget each control's focus goes to: a list's inner combo, a numeric box's inner field.
    QStringList nomesOrdem;
    for (const char* nome : ordem)
        nomesOrdem << QLatin1String(nome);
    m_layout.ordemTabulacao(nomesOrdem);

    GradeMatriz* grade = DataGridDabosMina();
    // Thirteen columns, in the order of the cells of m_matriz. A column added, removed or moved
    // here needs the same change in kColunas, with which the matrix was created, and in the code
    // that fills its rows.
    grade->defineColunas({
        ColunaGrade(QStringLiteral("Mina"), 3990),
        ColunaGrade(QStringLiteral("Município"), 3315),
        ColunaGrade(QStringLiteral("Início de Operação"), 1755),
        ColunaGrade(QStringLiteral("Grau de Mecanização"), 1980),
        ColunaGrade(QStringLiteral("Produtividade Média Mão-de-Obra ROM"), 3420),
        ColunaGrade(QStringLiteral("Capacidade Instalada ROM"), 2430),
        ColunaGrade(QStringLiteral("Relação Estéril Minério"), 2025),
        ColunaGrade(QStringLiteral("Uso de Explosivos"), 1740),
        ColunaGrade(QStringLiteral("Profundidade Atual"), 1905),
        ColunaGrade(QStringLiteral("Profundidade Projetada"), 2085),
        ColunaGrade(QStringLiteral("Frentes de Lavra"), 1500),
        ColunaGrade(QStringLiteral("Vida útil da jazida/mina"), 2130),
        ColunaGrade(QStringLiteral("Operada por terceiros"), 1905),
    });
    grade->setSomenteLeitura(true);
    grade->setSeletoresRegistro(false);
    grade->setMatriz(m_matriz);
    // Describes the mines to the base class as a list of records: the query, the key column, the
    // key of a given grid row and the key of the mine shown. The functions capture the screen and
    // read m_minas and m_idMina when they are called, so they follow each reload without being set
    // again.
    ListaRegistros minas;
    minas.controle = grade;
    minas.consulta = [this] { return ConsultaLinhasMinas(m_chave); };
    minas.chave = {QStringLiteral("IdMina")};
    minas.daLinha = [this](int linha) -> std::optional<QVariantList> {
        // Grid row n is entry n of m_minas. With three mines, rows 0 to 2 have a key, while -1 (no
        // row) and 3 give none.
        if (linha < 0 || linha >= m_minas.size())
            return std::nullopt;
        return QVariantList{m_minas.at(linha).idMina};
    };
    minas.mostrado = [this]() -> std::optional<QVariantList> {
        // The mode is tested as well as the id, because New does not clear m_idMina: while a new
        // mine is typed, it still names the mine shown before.
        if (OperacaoForm == 1 || !m_idMina)
            return std::nullopt;
        return QVariantList{*m_idMina};
    };
    DefineListaRegistros(minas, QStringLiteral("Mina não cadastrada."));
    // Gives the bar its first place; resizeEvent places it again at each change of size.
    posicionaBarra();
}

AbasTela* frmMinDadBas::SSTab1() const
{
    return m_layout.controle<AbasTela>(QStringLiteral("SSTab1"));
}

GradeMatriz* frmMinDadBas::DataGridDabosMina() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("DataGridDabosMina"));
}

void frmMinDadBas::posicionaBarra()
{
    // Kept whole and aligned on its right edge when the style's buttons need more room than the twips give.
    const QSize dica = ToolbarZEV()->sizeHint();
    // The larger of the designed width and the width the style asks for, so that no button is cut
    // off.
    const int largura = std::max(px(kLarguraBarra), dica.width());
    // The left edge is worked back from the right one. If the style needs 30 pixels more than the
    // designed width, the bar starts 30 pixels further left and still ends at the same place.
    ToolbarZEV()->setGeometry(px(kBarraLeft + kLarguraBarra) - largura, px(kBarraTop), largura,
                              std::max(px(kAlturaBarra), dica.height()));
}

void frmMinDadBas::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the event first, so the place given to the bar afterwards is the one
    // that stands.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// ---- showing a mine -----------------------------------------------------------------

int frmMinDadBas::QuantidadeRegistros() const
{
    // Counts the list as last read by leMinas, without asking the database again.
    return static_cast<int>(m_minas.size());
}

// The list is read first because MontaTelaMina looks for the current mine in m_minas. Esc, the
// reload after a save and the reload after a deletion all come through here, so each of them sees
// the stored state.
void frmMinDadBas::MontaTela()
{
    leMinas();
    MontaTelaMina();
}

// Settles which mine is current and shows it. The mine in m_idMina is kept if it is still in the
// list; otherwise the first one takes its place, and an empty list leads to the screen for a new
// mine.
void frmMinDadBas::MontaTelaMina()
{
    const auto linha = std::find_if(m_minas.cbegin(), m_minas.cend(),
                                    [this](const LinhaMinaGrade& l) { return m_idMina && l.idMina == *m_idMina; });
    // With the ids 4, 7 and 9 in the list and m_idMina at 7, the index is 1. With m_idMina empty
    // or at an id that has gone it is 0, so mine 4 is shown. With no mines it is -1.
    const qsizetype indice = linha != m_minas.cend() ? linha - m_minas.cbegin() : (m_minas.isEmpty() ? -1 : 0);
    if (indice < 0) {
        // No mine: a new one, as New prepares it, with nothing to undo.
        m_idMina.reset();
        // Must come before LimpaCampos, which chooses the substance by itself when the combo holds
        // exactly one.
        CarregaComboSubstancia();
        LimpaCampos();
        // Set after the fields are emptied; from here the record list reports no mine as shown.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    m_idMina = m_minas.at(indice).idMina;
    {
        // Marks the change of row below as made by the program. The block ends right after it, so
        // the flag is back to its former value before the mine is read.
        const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
        DataGridDabosMina()->setLinhaAtual(static_cast<int>(indice));
    }
    std::optional<RegistroMina> mina;
    ListasMina listas;
    QSqlError erro;
    // A false result means the reading failed, and the fields stay as they were. A mine that is no
    // longer stored is no failure: the call succeeds and mina stays empty, which is handled
    // further down.
    if (!LeMina(m_chave, *m_idMina, mina, listas, &erro)) {
        MostraErro(erro);
        return;
    }
    if (mina) {
        mostraMina(*mina, listas);
        return;
    }
    // The row went meanwhile: nothing of the mine shown before stays under this one's number.
    LimpaCampos();
    MsgBox(QStringLiteral("Mina não cadastrada."), vbCritical, windowTitle());
}

// Fills the whole screen from one stored mine. m_idMina must have a value, as it is read here
// without a test; MontaTelaMina sets it just before. blnMontandoTela keeps LimpaCampos from moving
// the focus to the name while a mine is merely being shown.
void frmMinDadBas::mostraMina(const RegistroMina& mina, const ListasMina& listas)
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    // Nothing of the mine shown before may stay: every field is emptied first.
    LimpaCampos();
    const qint64 idMina = *m_idMina;

    // The values are bound in the order of the question marks: declarant, base year, mine,
    // Central. Sorting by the coordinate's id gives the points the same order at each reading,
    // which matters for an outline.
    const QString sqlPontos = QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM "
                                             "tb_Coordenada_Geografica_Mina WHERE MineradorCPF_CNPJ = ? AND "
                                             "AnoBaseZev = ? AND IdMina = ? AND Central = ? ORDER BY "
                                             "IdCoordenadaGeografica");
    for (const auto& [nome, central] : {std::pair{"UCCoordenadas", "N"}, std::pair{"UCCoordenadas1", "S"}}) {
        auto* c = controle<UCCoordenadas>(QLatin1String(nome));
        c->LimpaCoordenadas();
        if (!c->MontaCoordenadas(sqlPontos, {m_chave.declarante, m_chave.anoBase, idMina, QLatin1String(central)}))
            MostraErro(c->erro());
    }

    controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->setText(mina.descMina);
    // The name as stored, set after LimpaCampos has emptied it. AlterarRegistro passes it on as
    // the old name when the user has changed the field.
    strDescMinaAtual = mina.descMina;
    controle<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"))
        ->setPlainText(mina.endereco.value_or(QString()));
    auto* municipio = controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"));
    // A mine without a municipality, and one whose code is not in the combo, both show no choice.
    municipio->setListIndex(mina.idMunicipio ? indiceDoCodigo(municipio, *mina.idMunicipio) : -1);
    // Called before the lookup below, since indiceDoCodigo finds just what the combo holds at that
    // moment.
    CarregarSubstanciasAgrupadas();
    auto* substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    substancia->setListIndex(mina.idSubstancia ? indiceDoCodigo(substancia, *mina.idSubstancia) : -1);
    controle<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"))->setTexto(mina.inicioOperacao.value_or(QString()));
    controle<ValorMonetario>(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"))->setText(mina.relacaoEsteril);
    controle<ValorMonetario>(QStringLiteral("txtMIMDBRelacaoEsterilMinerio1"))->setText(mina.relacaoMinerio);
    controle<QComboBox>(QStringLiteral("cmbGrauMecanizacao"))->setCurrentIndex(mina.grauMecanizacao.value_or(-1));
    controle<ValorMonetario>(QStringLiteral("txtMinaAtual"))->setText(TextoInteiroCampo(mina.profundidadeAtual));
    controle<ValorMonetario>(QStringLiteral("txtMinaProjetada"))
        ->setText(TextoInteiroCampo(mina.profundidadeProjetada));
    // The count is a whole number while the shared formatter takes an optional double. The
    // explicit conversion keeps an absent count absent and does not turn it into 0.
    controle<ValorMonetario>(QStringLiteral("txtFrentesdeLavra"))
        ->setText(TextoInteiroCampo(mina.qtdFrenteLavra ? std::optional<double>(*mina.qtdFrenteLavra) : std::nullopt));
    controle<ValorMonetario>(QStringLiteral("TxtVida"))
        ->setText(TextoInteiroCampo(mina.vidaUtilMina ? std::optional<double>(*mina.vidaUtilMina) : std::nullopt));

    // A figure stored in a unit the list does not offer (a volume) is shown with that unit, never dropped.
    const auto unidade = [](QComboBox* combo, ValorMonetario* campo, const std::optional<QString>& u,
                            std::optional<double> v) {
        // The figure and its unit go together: without a stored unit the box stays empty as well.
        if (!u) {
            combo->setCurrentIndex(-1);
            campo->setText(QString());
            return;
        }
        // LimpaCampos has left one unit in the list at index 0. A stored unit that differs is
        // appended at index 1 and chosen, and leMina later reads it back by its text, so saving
        // the mine does not alter it.
        if (combo->findText(*u) < 0)
            combo->addItem(*u);
        combo->setCurrentIndex(combo->findText(*u));
        campo->setText(TextoNumeroCampo(v));
    };
    unidade(controle<QComboBox>(QStringLiteral("cmbUnidadeProdutividade")),
            controle<ValorMonetario>(QStringLiteral("txtProdutividadeMediaMaoObra")), mina.unidProdutividadeMedia,
            mina.produtividadeMaoDeObra);
    unidade(controle<QComboBox>(QStringLiteral("cmbUnidade")),
            controle<ValorMonetario>(QStringLiteral("txtCapacidadeTotalInstalada")), mina.unidCapacidadeTotalROM,
            mina.capacidadeInstaladaROM);

    // The use of explosives has three states. Without a stored answer neither button is marked,
    // which is how LimpaCampos left them.
    if (mina.usoExplosivo)
        marca(controle<QRadioButton>(*mina.usoExplosivo ? QStringLiteral("optSim") : QStringLiteral("optNao")));
    // This answer has two states, so one button of the pair is marked for each stored mine, and
    // the operator button appears just when the answer is yes.
    marca(controle<QRadioButton>(mina.operadaPorTerceiros ? QStringLiteral("optOperadaSim")
                                                          : QStringLiteral("optOperadaNao")));
    controle<QPushButton>(QStringLiteral("cmdOperadorMina"))->setVisible(mina.operadaPorTerceiros);

    // The methods: the modality follows the catalogue's modalities of the listed methods.
    QList<qint64> metodos;
    for (const MetodoLavraMina& m : listas.metodos)
        metodos << m.idMetodoLavra;
    // -1 leaves the modality unchosen when the mine has no methods or the first one is not in the
    // catalogue.
    int modalidade = -1;
    if (!metodos.isEmpty()) {
        const auto primeiro = std::find_if(m_catalogoMetodos.cbegin(), m_catalogoMetodos.cend(),
                                           [&](const MetodoCatalogo& c) { return c.id == metodos.first(); });
        if (primeiro != m_catalogoMetodos.cend())
            modalidade = primeiro->modalidade;
        // Method ids up to 14 count as open pit and those above as underground. Methods 5 and 20
        // together therefore give modality 2, whatever the catalogue says of the first. With 20
        // alone the catalogue's modality stands, unless ExisteCeuAbertoSubterraneo finds both
        // kinds.
        const bool ceuAberto = std::any_of(metodos.cbegin(), metodos.cend(), [](qint64 id) { return id <= 14; });
        const bool subterraneo = std::any_of(metodos.cbegin(), metodos.cend(), [](qint64 id) { return id > 14; });
        if (ExisteCeuAbertoSubterraneo(m_catalogoMetodos, metodos) || (ceuAberto && subterraneo))
            modalidade = 2;
    }
    controle<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))->setCurrentIndex(modalidade);
    auto* listaMetodos = controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"));
    colRecuperacaoLavra.clear();
    for (const MetodoLavraMina& m : listas.metodos) {
        const auto c = std::find_if(m_catalogoMetodos.cbegin(), m_catalogoMetodos.cend(),
                                    [&](const MetodoCatalogo& k) { return k.id == m.idMetodoLavra; });
        // A method missing from the catalogue still enters the list, with its id and an empty
        // text, so it is not left out of the list because its description is unknown.
        AcrescentaCodigo(listaMetodos, c != m_catalogoMetodos.cend() ? c->descricao : QString(), m.idMetodoLavra);
        // The recovery of each method is kept here as text under the method's id, as the screen
        // has a single box for all of them. leListas takes the figures from here and not from the
        // box.
        colRecuperacaoLavra.insert(m.idMetodoLavra, TextoNumeroCampo(m.recuperacaoLavra));
    }
    if (listaMetodos->count() > 0) {
        listaMetodos->setCurrentRow(0);
        // Choosing a row in code sends no click, so the click handler is called directly for the
        // first method.
        lstMIMDBMetodoLavra_Click();
    }
    // Depth applies to modalities 1 and 2. The stored depths were filled in further up, before the
    // modality was known, so for 0 or -1 they are removed again here.
    habilitaProfundidade(modalidade == 1 || modalidade == 2);
    if (modalidade != 1 && modalidade != 2) {
        controle<ValorMonetario>(QStringLiteral("txtMinaAtual"))->setText(QString());
        controle<ValorMonetario>(QStringLiteral("txtMinaProjetada"))->setText(QString());
    }

    // The mine brings just the ids. Their texts are looked up in the combo that offers the same
    // catalogue, and the stages of use after closing below work the same way.
    auto* posicoes = controle<UCComboBox>(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"));
    for (const qint64 id : listas.posicionamentos)
        AcrescentaCodigo(controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico")),
                         posicoes->list(indiceDoCodigo(posicoes, id)), id);
    auto* fases = controle<UCComboBox>(QStringLiteral("cmbFaseExaustao"));
    for (const qint64 id : listas.fasesExaustao)
        AcrescentaCodigo(controle<QListWidget>(QStringLiteral("lstFaseExaustao")),
                         fases->list(indiceDoCodigo(fases, id)), id);

    bool temOperador = false;
    QSqlError erro;
    // Fills the row shared with the dialog. LimpaCampos emptied it above, so nothing of the former
    // mine's operator is mixed in.
    if (!LeOperadorMina(m_chave, idMina, m_matrizOperador, temOperador, &erro))
        MostraErro(erro);
    // Column 0 as stored is kept apart from the row, because the dialog can change the row before
    // the save.
    if (temOperador)
        strOperadorMinaAnterior = m_matrizOperador[0];

    PintaFundo(controle(QStringLiteral("cmdOperadorMina")), corBotao());
    OperacaoForm = 0;
    SSTab1()->setTab(0);
    auto* recuperacao = controle<ValorMonetario>(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"));
    // Text set by code does not pass through the box's reaction to losing the focus, so that step
    // is run by hand. If it leaves a 0, the box is emptied: in the box a recovery of 0 looks the
    // same as none, while the text in colRecuperacaoLavra is untouched.
    recuperacao->Executa_txtValorMonetario_Lostfocus();
    if (recuperacao->Text() == QStringLiteral("0"))
        recuperacao->setText(QString());
    for (const char* campo :
         {"txtMIMDBRelacaoEsterilMinerio0", "txtMIMDBRelacaoEsterilMinerio1", "txtProdutividadeMediaMaoObra"})
        controle<ValorMonetario>(QLatin1String(campo))->Executa_txtValorMonetario_Lostfocus();
}

// Brings the screen to the state of a mine not yet typed, including the operator row and the edit
// flag. It leaves m_idMina and OperacaoForm alone; the callers set those to suit a new mine or a
// stored one.
void frmMinDadBas::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->clear();
    controle<UCComboBox>(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"))->setListIndex(-1);
    for (const char* c : {"UCCoordenadas", "UCCoordenadas1"})
        controle<UCCoordenadas>(QLatin1String(c))->LimpaCoordenadas();
    strDescMinaAtual.clear();
    controle<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"))->clear();
    for (const char* c : {"cmbMIDBMunicipiodeSituacaodaJazidaMina", "cmbSubstancia"}) {
        auto* combo = controle<UCComboBox>(QLatin1String(c));
        // A list with a single entry leaves nothing to choose, so that entry is taken. With no
        // entries or several the user has to choose. The combos must therefore be loaded before
        // this method runs.
        combo->setListIndex(combo->ListCount() == 1 ? 0 : -1);
    }
    habilitaProfundidade(false);
    for (const char* c : {"txtMinaAtual", "txtMinaProjetada", "txtFrentesdeLavra", "txtProdutividadeMediaMaoObra",
                          "txtMIMDBRelacaoEsterilMinerio0", "txtMIMDBRelacaoEsterilMinerio1",
                          "txtCapacidadeTotalInstalada", "txtMINDBRecuperacaoLavraMetodo", "TxtVida"})
        controle<ValorMonetario>(QLatin1String(c))->setText(QString());
    controle<ValorMonetario>(QStringLiteral("txtProdutividadeMediaMaoObra"))->setTamanhoMax(9);
    controle<ValorMonetario>(QStringLiteral("txtCapacidadeTotalInstalada"))->setTamanhoMax(9);
    auto* data = controle<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"));
    // A masked field has its own empty text, which is used here in place of an empty string.
    data->setTexto(data->textoVazio());
    // The unit lists offer their one unit again (a volume unit shown for the last mine goes).
    for (const auto& [c, u] :
         {std::pair{"cmbUnidadeProdutividade", &kUnidadeProdutividade}, std::pair{"cmbUnidade", &kUnidadeCapacidade}}) {
        auto* combo = controle<QComboBox>(QLatin1String(c));
        combo->clear();
        combo->addItem(*u);
        // Qt chooses the first entry by itself when it is added to an empty combo, so the choice
        // has to be removed after addItem and not before.
        combo->setCurrentIndex(-1);
    }
    for (const char* c : {"cmbGrauMecanizacao", "cmbMIMDBModMetodoLavra"})
        controle<QComboBox>(QLatin1String(c))->setCurrentIndex(-1);
    controle<UCComboBox>(QStringLiteral("cmbMIMDBMetodoLavra"))->setListIndex(-1);
    controle<UCComboBox>(QStringLiteral("cmbFaseExaustao"))->setListIndex(-1);
    for (const char* c : {"lstMIMDBMetodoLavra", "lstPosicionamentoGeopolitico", "lstFaseExaustao"})
        controle<QListWidget>(QLatin1String(c))->clear();
    for (const char* c : {"optSim", "optNao", "optOperadaSim", "optOperadaNao"})
        desmarca(controle<QRadioButton>(QLatin1String(c)));
    colRecuperacaoLavra.clear();
    m_metodoSelecionado.reset();
    limpaOperador();
    // The button belongs to the answer that others work the mine, and that answer has just been
    // taken back.
    controle(QStringLiteral("cmdOperadorMina"))->hide();
    // Set after the fields have been emptied, so that clearing them does not leave the screen
    // marked as edited.
    blnAlteraCampo = false;
    // The focus goes to the name for a new mine. While a stored mine is being shown it stays where
    // the user has it.
    if (!blnMontandoTela)
        controle(QStringLiteral("txtMIDBCadMina"))->setFocus(Qt::OtherFocusReason);
}

// Closing the depth fields also empties them, because leMina reads the boxes whether they are
// enabled or not and would store a depth the user can no longer reach. Opening them leaves their
// text as it is.
void frmMinDadBas::habilitaProfundidade(bool habilita)
{
    for (const char* c : {"fraProfundidadeMina", "txtMinaAtual", "txtMinaProjetada", "lblMinaAtual", "lblMinaAtualUnid",
                          "lblMinaProjetada", "lblMinaProjetadaUnid"})
        controle(QLatin1String(c))->setEnabled(habilita);
    if (!habilita)
        for (const char* c : {"txtMinaAtual", "txtMinaProjetada"})
            controle<ValorMonetario>(QLatin1String(c))->setText(QString());
}

// ---- the tool bar's steps ----------------------------------------------------------------------------

void frmMinDadBas::InicioComando(int)
{
    // Runs for whichever button was pressed, so the checks and the save see the name without outer
    // blanks. The field is written just when trimming changes it, and the change is marked as the
    // program's own.
    auto* nome = controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"));
    if (nome->text() != nome->text().trimmed()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        nome->setText(nome->text().trimmed());
    }
}

// The substances are loaded before the fields are emptied, so that a single one can be chosen by
// itself. m_idMina keeps the mine shown before, and a later MontaTela finds it again if the new
// mine is given up.
void frmMinDadBas::AposNovo()
{
    CarregaComboSubstancia();
    LimpaCampos();
    SSTab1()->setTab(0);
}

void frmMinDadBas::TeclaEsc()
{
    // The stored data of the current mine replace what was typed; the tool bar keeps its state.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
    // mostraMina already sets this mode, but MontaTelaMina can return without reaching it when the
    // reading fails or the mine has gone. With no mines left, the mode of a new mine set there
    // must stay.
    if (!m_minas.isEmpty())
        OperacaoForm = 0;
}

void frmMinDadBas::AposGravar(int)
{
    // gravaOperador sets this id as the last step of a successful save. It is taken and emptied in
    // one go, so a later save cannot pick it up again. For a new mine it makes the row just stored
    // the current one before MontaTela looks for it.
    if (m_idGravada)
        m_idMina = std::exchange(m_idGravada, std::nullopt);
    strDescMinaAtual = controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text().trimmed();
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
    SSTab1()->setTab(0);
}

// The reverse of mostraMina: collects the fields into a record without checking them. Empty
// figures, and choices not made in the combos, stay unset, while the address and the start of
// operation are set even when they are blank.
RegistroMina frmMinDadBas::leMina() const
{
    RegistroMina m;
    m.descMina = controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text().trimmed();
    m.endereco = controle<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"))->toPlainText();
    const QVariant municipio = controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"))->Codigo();
    // No choice gives a null value. Converting it without this test would give 0, which would pass
    // for a code.
    if (!municipio.isNull())
        m.idMunicipio = municipio.toLongLong();
    const QVariant substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"))->Codigo();
    if (!substancia.isNull())
        m.idSubstancia = substancia.toLongLong();
    m.inicioOperacao = controle<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"))->texto();
    const int grau = controle<QComboBox>(QStringLiteral("cmbGrauMecanizacao"))->currentIndex();
    if (grau >= 0)
        m.grauMecanizacao = grau;
    // With neither button marked this reads as no. The use of explosives below differs: there a
    // missing answer stays unset.
    m.operadaPorTerceiros = controle<QRadioButton>(QStringLiteral("optOperadaSim"))->isChecked();
    if (const auto v = numero(controle<ValorMonetario>(QStringLiteral("TxtVida"))))
        m.vidaUtilMina = qRound64(*v);
    m.produtividadeMaoDeObra = numero(controle<ValorMonetario>(QStringLiteral("txtProdutividadeMediaMaoObra")));
    m.capacidadeInstaladaROM = numero(controle<ValorMonetario>(QStringLiteral("txtCapacidadeTotalInstalada")));
    for (const auto& [c, destino] : {std::pair{"cmbUnidadeProdutividade", &m.unidProdutividadeMedia},
                                     std::pair{"cmbUnidade", &m.unidCapacidadeTotalROM}}) {
        // The unit is kept as its text and not as its index, so a unit that mostraMina added to
        // the list goes back as it came.
        const auto* combo = controle<QComboBox>(QLatin1String(c));
        if (combo->currentIndex() >= 0)
            *destino = combo->currentText();
    }
    m.relacaoEsteril = controle<ValorMonetario>(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"))->Text();
    m.relacaoMinerio = controle<ValorMonetario>(QStringLiteral("txtMIMDBRelacaoEsterilMinerio1"))->Text();
    if (controle<QRadioButton>(QStringLiteral("optSim"))->isChecked())
        m.usoExplosivo = true;
    else if (controle<QRadioButton>(QStringLiteral("optNao"))->isChecked())
        m.usoExplosivo = false;
    m.profundidadeAtual = numero(controle<ValorMonetario>(QStringLiteral("txtMinaAtual")));
    m.profundidadeProjetada = numero(controle<ValorMonetario>(QStringLiteral("txtMinaProjetada")));
    if (const auto v = numero(controle<ValorMonetario>(QStringLiteral("txtFrentesdeLavra"))))
        m.qtdFrenteLavra = qRound64(*v);
    return m;
}

ListasMina frmMinDadBas::leListas() const
{
    ListasMina l;
    for (const qint64 id : CodigosDaLista(controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra")))) {
        // An id without an entry gives an empty text, and an empty text is stored as no recovery
        // at all. A typed 85 goes through LeNumero and becomes the number.
        const QString recuperacao = colRecuperacaoLavra.value(id).trimmed();
        l.metodos << MetodoLavraMina{id, recuperacao.isEmpty() ? std::nullopt : LeNumero(recuperacao)};
    }
    l.fasesExaustao = CodigosDaLista(controle<QListWidget>(QStringLiteral("lstFaseExaustao")));
    l.posicionamentos = CodigosDaLista(controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico")));
    l.poligono = PontosDoControle(controle<UCCoordenadas>(QStringLiteral("UCCoordenadas")));
    l.central = PontosDoControle(controle<UCCoordenadas>(QStringLiteral("UCCoordenadas1")));
    return l;
}

// The last step of both kinds of save, run when the mine already has its id. If others work the
// mine, the shared row is stored; otherwise the operator stored before is removed.
bool frmMinDadBas::gravaOperador(qint64 idMina)
{
    QSqlError erro;
    const bool ok = controle<QRadioButton>(QStringLiteral("optOperadaSim"))->isChecked()
                        ? GravaOperadorMina(m_chave, idMina, m_matrizOperador, m_propagaOperador, &erro)
                        : ExcluiOperadorMina(m_chave, idMina, strOperadorMinaAnterior, &erro);
    if (!ok) {
        RegistraErro(erro);
        return false;
    }
    // Reached after a successful store, so a failed save keeps the dialog's mark that shared data
    // were edited, and the next attempt still finds it.
    if (m_dialogoOperador)
        m_dialogoOperador->blnAlteraCadastro = false;
    // Set last, so AposGravar gets an id for a save that went through to its end.
    m_idGravada = idMina;
    return true;
}

bool frmMinDadBas::IncluirRegistro()
{
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiMina(m_chave, leMina(), leListas(), id, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // The operator is stored under the new mine's id, which exists once IncluiMina has filled it
    // in.
    return gravaOperador(id);
}

bool frmMinDadBas::AlterarRegistro()
{
    // Without a current mine there is nothing to alter; the step fails without recording an error.
    if (!m_idMina)
        return false;
    const qint64 id = *m_idMina;
    const RegistroMina mina = leMina();
    QSqlError erro;
    // The mine comes first, since the updates that follow receive its id and old name but not the
    // new name.
    if (!AlteraMina(m_chave, id, mina, leListas(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // The groupings and matrices that name the mine take its new name (whole names only).
    const QString& anterior = strDescMinaAtual;
    // The four updates are chained, so the first failure skips the rest and erro belongs to the
    // one that failed. The old name is still in strDescMinaAtual at this point; AposGravar
    // replaces it after the save.
    const bool descricoes = AtualizaDescricaoMatriz(m_chave, id, QStringLiteral("M"), QStringLiteral("E"),
                                                    QStringLiteral("A"), anterior, &erro) &&
                            AtualizaDescricaoMatriz(m_chave, id, QStringLiteral("M"), QStringLiteral("H"),
                                                    QStringLiteral("A"), anterior, &erro) &&
                            AtualizaDescricaoAgrupamento(m_chave, id, QStringLiteral("M"), QStringLiteral("M"),
                                                         QStringLiteral("A"), anterior, &erro) &&
                            AtualizaDescricaoAgrupamento(m_chave, id, QStringLiteral("M"), QStringLiteral("I"),
                                                         QStringLiteral("A"), anterior, &erro);
    if (!descricoes) {
        RegistraErro(erro);
        return false;
    }
    return gravaOperador(id);
}

bool frmMinDadBas::ConfirmaExclusao()
{
    // Reads m_idMina without a test. That holds because the condition below stops at an empty
    // m_idMina and never hands this function on.
    const auto dependentes = [this](bool& existem, QSqlError* erro) {
        return TemDependentesMina(m_chave, *m_idMina, existem, erro);
    };
    return m_idMina &&
           ConfirmaExclusaoDependentes(m_chave, 3, controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(),
                                       windowTitle(), dependentes, this);
}

bool frmMinDadBas::ExcluirRegistro()
{
    QSqlError erro;
    // The id is tested before it is used, and the deletion is not tried without it. On success
    // m_idMina still names the deleted mine until RecarregaAposExcluir empties it.
    if (!m_idMina || !ExcluiMina(m_chave, *m_idMina, strOperadorMinaAnterior, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmMinDadBas::RecarregaAposExcluir()
{
    // The first remaining mine is shown, or the empty screen.
    m_idMina.reset();
    // Held until the method ends, so that loading the next mine and changing the page both count
    // as the program's own filling.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
    // mostraMina returns to the first page by itself, but the path for an empty list does not, so
    // it is done here for both.
    SSTab1()->setTab(0);
}

} // namespace zev
