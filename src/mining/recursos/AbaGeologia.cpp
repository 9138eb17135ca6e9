/*
 * Keeps one mine's geology record in step between the stored rows, the grid and the input fields.
 * Reading goes from releGrade, which requeries and positions the grid, through MontaTelaGeo to
 * mostraLinha, which fills the fields. Saving goes back through geologiaDaTela into IncluiGeologia
 * or AlteraGeologia, and AposGravar then starts the reading again. m_minaAtual carries the mine
 * across that round trip, and m_gradePorCodigo keeps grid moves made by code from being taken for
 * clicks. The catalogues have to be loaded before a record is shown, and ConfirmaExclusao sets the
 * cascade flag that ExcluirRegistro uses.
 */
#include "mining/recursos/AbaGeologia.h"

#include "controls/FocoCampo.h"
#include "controls/GradeLista.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/ExclusaoDependentes.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kTitulo = QStringLiteral("Minério/Geologia");

// The special rule of the save check: the mine has no ore listed.
constexpr int kSemMinerio = 1;

// The frames' heights and the ore list's, with and without the characteristics (twips).
constexpr int kAlturaFraGeologia = 1665;
// With the characteristics shown, the upper frame ends at 480 + 1665 = 2145, short of the lower
// frame's top at 2220. Alone it reaches 480 + 2065 = 2545, over the place of the hidden frame.
constexpr int kAlturaFraGeologiaSozinha = 2065;
constexpr int kAlturaLista = 645;
// The list starts 480 down inside its frame: 480 + 645 = 1125 fits the frame of 1665, but 480 +
// 1200 = 1680 needs the one of 2065. Frame and list heights therefore have to change together.
constexpr int kAlturaListaSozinha = 1200;

// The chosen entry's id, or a null QVariant when nothing is chosen, so that an optional
// characteristic left open is told apart from an id.
QVariant escolha(const UCComboBox* combo)
{
    return combo->ListIndex() < 0 ? QVariant() : QVariant(combo->ItemData(combo->ListIndex()));
}

// The reverse of escolha: a null code takes the choice away instead of being looked up as id 0,
// which is what toLongLong would make of it.
void escolhe(UCComboBox* combo, const QVariant& codigo)
{
    if (codigo.isNull())
        combo->setListIndex(-1);
    else
        combo->SelecionarItem(codigo.toLongLong());
}

} // namespace

AbaGeologia::AbaGeologia(const ChaveRelatorio& chave, QWidget* parent)
    : TelaCapitulo(QStringLiteral("AbaGeologia"), kTitulo, parent), m_chave(chave), m_layout(this)
{
    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarGeologia"));
    DefineDicasBarra(QStringLiteral("Selecionar Mina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // The controls are created here, so the calls that look them up by name have to come after
    // this one.
    criaControles();
    // The first rule fails with no mine chosen. The second is decided by RegraEspecialFalha, which
    // recognizes it by kSemMinerio.
    DefineRegrasCritica({
        {RegraCritica::SemEscolha, QStringLiteral("UCCmbMinaGeologia")},
        {RegraCritica::Especial, QStringLiteral("ListMinerioExistente"), {}, true, false, false, kSemMinerio},
    });
}

void AbaGeologia::criaControles()
{
    // UCComboBox is not one of the layout's own kinds, so its rows are of kind Outro and carry
    // this function to create the control.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString fg = QStringLiteral("FraGeologia");
    const QString fc = QStringLiteral("FraCaracteristicas");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {fg, T::Moldura, {}, 0, 480, 9240, kAlturaFraGeologia},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Mina:"), 120, 300, 540, 195, 0, fg},
        {QStringLiteral("UCCmbMinaGeologia"), T::Outro, {}, 720, 240, 3840, 315, 0, fg, combo},
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Minério:"), 120, 700, 600, 195, 0, fg},
        {QStringLiteral("UCCmbMinerioExistente"), T::Outro, {}, 720, 640, 3360, 315, 0, fg, combo},
        {QStringLiteral("cmdCadastrarMinerio"), T::Botao, QStringLiteral("..."), 4140, 640, 420, 315, 0, fg},
        {QStringLiteral("cmdIncluirMinerio"), T::Botao, QStringLiteral("Incluir Minério"), 720, 1080, 1740, 375, 0, fg},
        {QStringLiteral("CmdExcluirMinerio"), T::Botao, QStringLiteral("Excluir Minério"), 2820, 1080, 1740, 375, 0, fg},
        {QStringLiteral("Label3"), T::Rotulo, QStringLiteral("Minério(s) existente(s) nesta Mina:"), 4800, 240, 4320, 195, 0, fg},
        {QStringLiteral("ListMinerioExistente"), T::Lista, {}, 4800, 480, 4320, kAlturaLista, 0, fg},
        {fc, T::Moldura, QStringLiteral("Características Físicas e Químicas da Principal Mineralização"), 0, 2220, 9240, 1500},
        {QStringLiteral("Label4"), T::Rotulo, QStringLiteral("Morfologia:"), 120, 360, 1320, 195, 0, fc},
        {QStringLiteral("UCCmbMorfologia"), T::Outro, {}, 1500, 300, 3060, 315, 0, fc, combo},
        {QStringLiteral("Label5"), T::Rotulo, QStringLiteral("Idade:"), 4800, 360, 660, 195, 0, fc},
        {QStringLiteral("UCCmbIdade"), T::Outro, {}, 5520, 300, 3600, 315, 0, fc, combo},
        {QStringLiteral("Label6"), T::Rotulo, QStringLiteral("Modelo Genético:"), 120, 760, 1320, 195, 0, fc},
        {QStringLiteral("UCCmbModeloGenetico"), T::Outro, {}, 1500, 700, 7620, 315, 0, fc, combo},
        {QStringLiteral("Label7"), T::Rotulo, QStringLiteral("Litologia:"), 120, 1160, 1320, 195, 0, fc},
        {QStringLiteral("UCCmbLitologia"), T::Texto, {}, 1500, 1100, 3060, 315, 255, fc},
        {QStringLiteral("Label8"), T::Rotulo, QStringLiteral("Paragênese:"), 4800, 1160, 960, 195, 0, fc},
        {QStringLiteral("UCCmbParagenese"), T::Texto, {}, 5820, 1100, 3300, 315, 255, fc},
        {QStringLiteral("GridGeologia"), T::GradeLista, {}, 0, 3840, 9240, 1980},
    });
    // clang-format on
    for (UCComboBox* c :
         {UCCmbMinaGeologia(), UCCmbMinerioExistente(), UCCmbMorfologia(), UCCmbModeloGenetico(), UCCmbIdade()}) {
        // The connection is set before any query is run on the combos; preenche relies on it.
        c->setConexao(Conexao());
        PintaFundo(c, CorFundoCampo(c));
    }
    // The mine and ore combos keep the order of their queries, and their column names are fixed
    // here. The three catalogue combos get theirs from preencheCatalogo.
    UCCmbMinaGeologia()->setCampoItem(QStringLiteral("IdMina"));
    UCCmbMinaGeologia()->setCampoTexto(QStringLiteral("DescMina"));
    UCCmbMinaGeologia()->setSorted(false);
    UCCmbMinerioExistente()->setCampoItem(QStringLiteral("IdMinerio"));
    UCCmbMinerioExistente()->setCampoTexto(QStringLiteral("DescMinerio"));
    UCCmbMinerioExistente()->setSorted(false);
    const ConsultaLista minerios = ConsultaMinerioGeologia();
    UCCmbMinerioExistente()->setQuery(minerios.sql, minerios.valores);
    cmdCadastrarMinerio()->setToolTip(QStringLiteral("Cadastrar minério"));
    ListMinerioExistente()->setSelectionMode(QAbstractItemView::SingleSelection);
    PintaFundo(ListMinerioExistente(), CorFundoCampo(ListMinerioExistente()));
    for (QLineEdit* caixa : {UCCmbLitologia(), UCCmbParagenese()})
        PintaFundo(caixa, CorFundoCampo(caixa));

    GradeLista* grade = GridGeologia();
    grade->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 4500},
                          {QStringLiteral("Minerio"), QStringLiteral("Minério"), 4300}});
    // A mine has one row per ore, so neither id alone identifies a row: the key needs both.
    grade->defineChave({QStringLiteral("IdMina"), QStringLiteral("IdMinerio")});
    DefineListaRegistros(grade);

    // Typed, chosen or clicked: every change of these marks the record changed; the list, the grid and the
    // buttons mark it through their own handlers.
    for (QWidget* campo : {static_cast<QWidget*>(UCCmbMinaGeologia()), static_cast<QWidget*>(UCCmbMinerioExistente()),
                           static_cast<QWidget*>(UCCmbMorfologia()), static_cast<QWidget*>(UCCmbModeloGenetico()),
                           static_cast<QWidget*>(UCCmbIdade()), static_cast<QWidget*>(UCCmbLitologia()),
                           static_cast<QWidget*>(UCCmbParagenese()), static_cast<QWidget*>(ListMinerioExistente())})
        MonitoraCampo(campo);
    // The buttons are filtered for the Return key, which eventFilter turns into a Tab.
    for (QWidget* botao : {cmdIncluirMinerio(), CmdExcluirMinerio()})
        botao->installEventFilter(this);
    // The keyboard focus rests on the last widget of the focus proxy chain, and the FocusOut
    // arrives there and not at the combo itself. The filter is therefore set on the combo and on
    // each proxy under it.
    for (QWidget* parte = UCCmbMinaGeologia(); parte != nullptr; parte = parte->focusProxy())
        parte->installEventFilter(this);
    // The key presses of these combos arrive at the inner combo box, where eventFilter catches
    // Delete to take the choice away.
    for (UCComboBox* c : {UCCmbMorfologia(), UCCmbModeloGenetico(), UCCmbIdade()})
        c->cmbBox()->installEventFilter(this);

    connect(UCCmbMinaGeologia(), &UCComboBox::Click, this, &AbaGeologia::UCCmbMinaGeologia_Click);
    connect(UCCmbMinerioExistente(), &UCComboBox::Click, this, &AbaGeologia::UCCmbMinerioExistente_Click);
    connect(cmdIncluirMinerio(), &QPushButton::clicked, this, &AbaGeologia::cmdIncluirMinerio_Click);
    connect(CmdExcluirMinerio(), &QPushButton::clicked, this, &AbaGeologia::CmdExcluirMinerio_Click);
    connect(cmdCadastrarMinerio(), &QPushButton::clicked, this, &AbaGeologia::cmdCadastrarMinerio_Click);
    connect(grade, &GradeLista::RegistroMovido, this, &AbaGeologia::AdoGeologia_RegistroMovido);
    // These two texts are filtered for their FocusOut, which puts the caret back at the start.
    for (QWidget* campo : {static_cast<QWidget*>(UCCmbLitologia()), static_cast<QWidget*>(UCCmbParagenese())})
        campo->installEventFilter(this);
}

// Like the other accessors, it looks the control up by its name in the layout. The names and types
// have to match the table in criaControles, so renaming a control means changing both places.
GradeLista* AbaGeologia::GridGeologia() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("GridGeologia"));
}

QGroupBox* AbaGeologia::FraGeologia() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("FraGeologia"));
}

QGroupBox* AbaGeologia::FraCaracteristicas() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("FraCaracteristicas"));
}

UCComboBox* AbaGeologia::UCCmbMinaGeologia() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbMinaGeologia"));
}

UCComboBox* AbaGeologia::UCCmbMinerioExistente() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbMinerioExistente"));
}

QPushButton* AbaGeologia::cmdCadastrarMinerio() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCadastrarMinerio"));
}

QPushButton* AbaGeologia::cmdIncluirMinerio() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdIncluirMinerio"));
}

QPushButton* AbaGeologia::CmdExcluirMinerio() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("CmdExcluirMinerio"));
}

QListWidget* AbaGeologia::ListMinerioExistente() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("ListMinerioExistente"));
}

UCComboBox* AbaGeologia::UCCmbMorfologia() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbMorfologia"));
}

UCComboBox* AbaGeologia::UCCmbModeloGenetico() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbModeloGenetico"));
}

// A plain text field of at most 255 characters, as is UCCmbParagenese, despite the prefix they
// share with the combos: they have a text to read and no list index.
QLineEdit* AbaGeologia::UCCmbLitologia() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("UCCmbLitologia"));
}

QLineEdit* AbaGeologia::UCCmbParagenese() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("UCCmbParagenese"));
}

UCComboBox* AbaGeologia::UCCmbIdade() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbIdade"));
}

// Empty when no mine is chosen. ItemData is asked only with a valid index, and callers have to
// test the result before using it.
std::optional<qint64> AbaGeologia::minaEscolhida() const
{
    if (UCCmbMinaGeologia()->ListIndex() < 0)
        return std::nullopt;
    return UCCmbMinaGeologia()->ItemData(UCCmbMinaGeologia()->ListIndex());
}

// ---- lists ------------------------------------------------------------------------------------------

void AbaGeologia::preenche(UCComboBox* combo, const ConsultaLista& consulta)
{
    // The method returns nothing: a failed query is shown to the user and the caller goes on with
    // whatever the combo then holds.
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

void AbaGeologia::preencheCatalogo(UCComboBox* combo, CatalogoRecursos catalogo)
{
    // The catalogue's definition gives the id and text columns and says whether the combo sorts by
    // text. These are set before the fill, which reads the query's rows by them. Catalogue queries
    // take no bound values.
    const DefinicaoCatalogo definicao = Catalogo(catalogo);
    combo->setCampoItem(definicao.campoItem);
    combo->setCampoTexto(definicao.campoTexto);
    combo->setSorted(definicao.ordenadoPorTexto);
    preenche(combo, {definicao.sql, {}});
}

// The list for showing a stored record: mostraLinha must find the record's own mine in it.
void AbaGeologia::CarregaTodasMinasGeo()
{
    preenche(UCCmbMinaGeologia(), ConsultaMinasGeologia(m_chave, false));
}

// The list for entering a new record, asked for with the second argument true, where
// CarregaTodasMinasGeo passes false.
void AbaGeologia::CarregaMinasNaoCadastradasGeo()
{
    preenche(UCCmbMinaGeologia(), ConsultaMinasGeologia(m_chave, true));
}

void AbaGeologia::showEvent(QShowEvent* evento)
{
    // std::exchange sets the flag and returns its old value, so the catalogues are read on the
    // first showing only. They come before the base's event because mostraLinha chooses their
    // entries by id, and an empty combo would have nothing to match.
    if (!std::exchange(m_aberta, true))
        CarregaCatalogos();
    TelaCapitulo::showEvent(evento);
}

void AbaGeologia::CarregaCatalogos()
{
    // The guard has to stay in a named variable: it covers the three fills below and ends with the
    // method.
    const auto preenchendo = PreenchimentoPorCodigo();
    preencheCatalogo(UCCmbMorfologia(), CatalogoRecursos::Morfologia);
    preencheCatalogo(UCCmbModeloGenetico(), CatalogoRecursos::ModeloGenetico);
    preencheCatalogo(UCCmbIdade(), CatalogoRecursos::Idade);
}

// ---- showing and clearing ---------------------------------------------------------------------------

int AbaGeologia::QuantidadeRegistros() const
{
    // Counts grid rows, not mines: one mine with three ores counts as 3.
    return GridGeologia()->totalRegistros();
}

void AbaGeologia::releGrade(std::optional<qint64> mina)
{
    // Set for the whole requery and put back on every way out. AdoGeologia_RegistroMovido returns
    // at once while it is true; otherwise the moves made here would redraw the tab in the middle
    // of the requery.
    const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
    GradeLista* grade = GridGeologia();
    if (!grade->abreComando(m_chave, QStringLiteral("Geologia"), {}, QStringLiteral("IdMina, IdMinerio")))
        MostraErro(grade->ultimoErro());
    // A mine that no longer has rows falls back to the first row. Without a mine, the grid stays
    // where opening it left it. The rows are ordered by mine and then ore, so a mine's rows lie
    // together.
    if (mina && !grade->localiza(QStringLiteral("IdMina"), *mina))
        grade->moveFirst();
}

void AbaGeologia::MontaTela()
{
    // m_minaAtual is passed by value, so the later change of the member in MontaTelaGeo does not
    // disturb the search.
    releGrade(m_minaAtual);
    MontaTelaGeo();
}

// Shows whatever row the grid stands on without requerying it, so callers position the grid first.
// The signal goes out last and in both cases, with false when no rows are left.
void AbaGeologia::MontaTelaGeo()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    if (!GridGeologia()->temRegistroAtual()) {
        // With no row to show, a mine remembered from before must not steer the next requery. The
        // tab goes straight to the entry of a new record.
        m_minaAtual.reset();
        LimpaCampos();
        DefineEstado(EstadoBarra::Editado);
    } else {
        mostraLinha();
    }
    Q_EMIT Recarregada(QuantidadeRegistros() > 0);
}

// Needs a current row, which MontaTelaGeo has checked, and runs under that method's fill guard.
void AbaGeologia::mostraLinha()
{
    GradeLista* grade = GridGeologia();
    const qint64 idMina = grade->campo(QStringLiteral("IdMina")).toLongLong();
    m_minaAtual = idMina;
    CarregaTodasMinasGeo();
    // The mine's choice refills the ore combo before the row's ore is chosen in it.
    UCCmbMinaGeologia()->SelecionarItem(idMina);
    // Null columns leave their combo without a choice, so an earlier record's entry does not
    // linger.
    escolhe(UCCmbMinerioExistente(), grade->campo(QStringLiteral("IdMinerio")));
    escolhe(UCCmbMorfologia(), grade->campo(QStringLiteral("IdMorfologia")));
    escolhe(UCCmbModeloGenetico(), grade->campo(QStringLiteral("IdModeloGenetico")));
    UCCmbLitologia()->setText(grade->campo(QStringLiteral("Litologia")).toString());
    UCCmbParagenese()->setText(grade->campo(QStringLiteral("Paragenese")).toString());
    escolhe(UCCmbIdade(), grade->campo(QStringLiteral("IdIdade")));
    // The grid row names just one ore, so the full list is read by mine. For a mine with two ores,
    // a click on either of its rows shows both in the list.
    GeologiaMina geologia;
    bool existe = false;
    QSqlError erro;
    if (!LeGeologia(m_chave, idMina, geologia, existe, &erro))
        MostraErro(erro);
    ListMinerioExistente()->clear();
    for (const MinerioListado& m : std::as_const(geologia.minerios)) {
        auto* item = new QListWidgetItem(m.texto, ListMinerioExistente());
        // The ore's id travels with the item; geologiaDaTela and CmdExcluirMinerio_Click read it
        // back from this role.
        item->setData(Qt::UserRole, m.idMinerio);
    }
    // The mine of a stored record cannot be changed. The disabled combo also stops
    // UCCmbMinaGeologia_LostFocus from asking about a record that is already on the screen.
    UCCmbMinaGeologia()->setEnabled(false);
    DefineEstado(EstadoBarra::Navegacao);
}

void AbaGeologia::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    // The mine comes first: choosing it refills the ore combo and adjusts the characteristics
    // frame, and the other fields are emptied after that. With no mine in the list, nothing is
    // chosen and minaEscolhida stays empty.
    CarregaMinasNaoCadastradasGeo();
    if (UCCmbMinaGeologia()->ListCount() > 0)
        UCCmbMinaGeologia()->setListIndex(0);
    // Undoes the lock that mostraLinha put on the mine.
    UCCmbMinaGeologia()->setEnabled(true);
    for (UCComboBox* c : {UCCmbMinerioExistente(), UCCmbMorfologia(), UCCmbModeloGenetico(), UCCmbIdade()})
        c->setListIndex(-1);
    ListMinerioExistente()->clear();
    UCCmbLitologia()->clear();
    UCCmbParagenese()->clear();
}

// Starting at the mine also means that moving on from it runs the check for a record already
// stored for it.
void AbaGeologia::AposNovo()
{
    // The grid stays on the record shown before: Undo shows that one again.
    UCCmbMinaGeologia()->setFocus(Qt::OtherFocusReason);
}

void AbaGeologia::AdoGeologia_RegistroMovido(int motivo)
{
    // Only a real move by the user onto an existing row counts. Requeries by releGrade, other
    // reasons reported by the grid and an empty grid are ignored.
    if (m_gradePorCodigo || motivo != GradeLista::adRsnMove || !GridGeologia()->temRegistroAtual())
        return;
    MontaTelaGeo();
    // Mode and changed flag are reset after the display, so nothing touched while filling the
    // fields is left standing as an edit.
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the mine and the ores --------------------------------------------------------------------------

void AbaGeologia::UCCmbMinaGeologia_Click()
{
    // Takes off the error colour that a failed save check may have left on the mine.
    PintaFundo(UCCmbMinaGeologia(), CorFundoCampo(UCCmbMinaGeologia()));
    SetaTooBox(UCCmbMinaGeologia());
    ajustaCaracteristicas();
    // The ore combo is refilled at every choice of a mine, which drops an ore chosen there but not
    // yet included. Ores already in the list are not touched.
    preenche(UCCmbMinerioExistente(), ConsultaMinerioGeologia());
}

void AbaGeologia::ajustaCaracteristicas()
{
    // Starts as false, so with no mine chosen the frame is hidden without asking the database.
    bool caracteristicas = false;
    QSqlError erro;
    if (const std::optional<qint64> mina = minaEscolhida();
        mina && !MinaTemCaracteristicas(m_chave, *mina, caracteristicas, &erro))
        MostraErro(erro);
    // Hidden, the frame keeps what it holds: its fields are stored all the same.
    FraCaracteristicas()->setVisible(caracteristicas);
    // Frame and list follow the same answer: 1665 and 645 with the characteristics shown, 2065 and
    // 1200 without them. The widths stay as they are.
    QGroupBox* moldura = FraGeologia();
    moldura->resize(moldura->width(), px(caracteristicas ? kAlturaFraGeologia : kAlturaFraGeologiaSozinha));
    QListWidget* lista = ListMinerioExistente();
    lista->resize(lista->width(), px(caracteristicas ? kAlturaLista : kAlturaListaSozinha));
}

// Leaving the mine is the moment to find out whether it already has a record, and to offer that
// one instead of a second entry.
void AbaGeologia::UCCmbMinaGeologia_LostFocus()
{
    const std::optional<qint64> mina = minaEscolhida();
    // Nothing to check when the combo is locked on a stored record, when no mine is chosen, or
    // when the focus left because the tab itself is no longer visible.
    if (!UCCmbMinaGeologia()->isEnabled() || !mina || !isVisible())
        return;
    GeologiaMina geologia;
    bool existe = false;
    QSqlError erro;
    if (!LeGeologia(m_chave, *mina, geologia, existe, &erro)) {
        MostraErro(erro);
        return;
    }
    // No stored record is the normal case of a new entry: the user simply goes on.
    if (!existe)
        return;
    // An answer other than yes drops the input, reloads the mines and returns to the combo, so
    // another mine can be chosen.
    if (MsgBox(TextoMensagem(173), vbYesNo + vbQuestion, kTitulo) != vbYes) {
        LimpaCampos();
        UCCmbMinaGeologia()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The stored record of the mine, as a click on its first row shows it.
    m_minaAtual = mina;
    // mina was copied before the question, so the requery looks for the mine the user was asked
    // about.
    releGrade(mina);
    MontaTelaGeo();
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

// Choosing an ore does not add it to the mine: that takes cmdIncluirMinerio_Click.
void AbaGeologia::UCCmbMinerioExistente_Click()
{
    SetaTooBox(UCCmbMinerioExistente());
    PintaFundo(UCCmbMinerioExistente(), CorFundoCampo(UCCmbMinerioExistente()));
}

void AbaGeologia::cmdIncluirMinerio_Click()
{
    SetaTooBox(cmdIncluirMinerio());
    QListWidget* lista = ListMinerioExistente();
    // Takes off the error colour the save check may have put on an empty list.
    PintaFundo(lista, CorFundoCampo(lista));
    UCComboBox* minerios = UCCmbMinerioExistente();
    const int escolhido = minerios->ListIndex();
    if (escolhido < 0)
        return;
    const QString texto = minerios->list(escolhido);
    // Listed once, by its text.
    if (!lista->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return;
    auto* item = new QListWidgetItem(texto, lista);
    // Text and id are taken from the same combo index, before the choice is taken away below.
    item->setData(Qt::UserRole, minerios->ItemData(escolhido));
    // Emptying the combo after the ore went into the list is done by code, hence the guard.
    const auto preenchendo = PreenchimentoPorCodigo();
    minerios->setListIndex(-1);
}

void AbaGeologia::CmdExcluirMinerio_Click()
{
    SetaTooBox(CmdExcluirMinerio());
    QListWidget* lista = ListMinerioExistente();
    // The list allows a single selection, so there is at most one item here and first() is the
    // whole of it.
    const QList<QListWidgetItem*> selecionados = lista->selectedItems();
    if (selecionados.isEmpty())
        return;
    QListWidgetItem* item = selecionados.first();
    const qint64 idMinerio = item->data(Qt::UserRole).toLongLong();
    // Reserves belong to a mine and an ore together, so without a chosen mine there is nothing to
    // look up and the ore just leaves the list.
    if (const std::optional<qint64> mina = minaEscolhida()) {
        bool reservas = false;
        QSqlError erro;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The inner block ends the wait cursor before the confirmation dialog opens; the guard
            // also restores it when the query fails and the method returns.
            const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            if (!TemReservas(m_chave, *mina, idMinerio, reservas, &erro)) {
                MostraErro(erro);
                return;
            }
        }
        if (reservas) {
            // The dialog's text joins mine and ore with an asterisk, as in "Mina A*Ouro". Refusing
            // leaves both the list and the stored data untouched.
            if (!frmMsgExclusao::Confirma(m_chave, 23, UCCmbMinaGeologia()->Text() + QLatin1Char('*') + item->text(),
                                          this))
                return;
            // What depends on the ore goes now, in a transaction of its own; on failure the ore stays listed.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool excluiu = ExcluiDependenciasMinerio(m_chave, *mina, idMinerio, &erro);
            QApplication::restoreOverrideCursor();
            if (!excluiu) {
                MostraErro(erro);
                return;
            }
        }
    }
    // takeItem takes the item out of the list without destroying it, so it has to be deleted here.
    // From then on item and selecionados point to nothing usable.
    delete lista->takeItem(lista->row(item));
    // The first row becomes the selected one, so pressing the button again takes off the next ore
    // without a new click.
    if (lista->count() > 0)
        lista->setCurrentRow(0);
    else
        lista->clearSelection();
}

void AbaGeologia::cmdCadastrarMinerio_Click()
{
    // The dialog reports a stored ore through this callback, which passes it on as the tab's own
    // signal, so the dialog needs to know nothing of the listeners.
    frmCadastroMinerio::Mostra(this, [this](const QString& minerio) { Q_EMIT MinerioCadastrado(minerio); });
    SetaTooBox(cmdCadastrarMinerio());
}

// ---- the save check, storing and deleting -----------------------------------------------------------

bool AbaGeologia::RegraEspecialFalha(const RegraCritica& regra) const
{
    // True means the rule is broken. Special rules with another number do not fail here.
    return regra.especial == kSemMinerio && ListMinerioExistente()->count() == 0;
}

GeologiaMina AbaGeologia::geologiaDaTela() const
{
    GeologiaMina geologia;
    // Without a choice the id is 0; the save check's first rule asks for a mine before it comes to
    // storing.
    geologia.idMina = minaEscolhida().value_or(0);
    geologia.idMorfologia = escolha(UCCmbMorfologia());
    geologia.idModeloGenetico = escolha(UCCmbModeloGenetico());
    geologia.idIdade = escolha(UCCmbIdade());
    geologia.litologia = TextoOuNulo(UCCmbLitologia()->text());
    geologia.paragenese = TextoOuNulo(UCCmbParagenese()->text());
    const QListWidget* lista = ListMinerioExistente();
    // The ores are taken in list order, with the ids kept in the items.
    for (int i = 0; i < lista->count(); ++i)
        geologia.minerios << MinerioListado{lista->item(i)->data(Qt::UserRole).toLongLong(), lista->item(i)->text()};
    return geologia;
}

bool AbaGeologia::IncluirRegistro()
{
    QSqlError erro;
    // The error is handed to the frame with RegistraErro and false is returned, unlike the
    // handlers above, which show theirs at once.
    if (!IncluiGeologia(m_chave, geologiaDaTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // MontaTela, run after the save, looks for this mine, so the grid ends on the record just
    // stored.
    m_minaAtual = minaEscolhida();
    return true;
}

bool AbaGeologia::AlterarRegistro()
{
    QSqlError erro;
    if (!AlteraGeologia(m_chave, geologiaDaTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // A changed record is followed by the first stored row, a new one by its own mine.
    m_minaAtual.reset();
    return true;
}

void AbaGeologia::AposGravar(int modo)
{
    // Either of these modes rereads the grid and the record, so the screen shows what was stored
    // and the signal Recarregada goes out.
    if (modo == 1 || modo == 2)
        MontaTela();
}

bool AbaGeologia::ConfirmaExclusao()
{
    // Cleared first, so that a cascade agreed to for an earlier deletion cannot carry over to this
    // one.
    m_cascataExclusao = false;
    const std::optional<qint64> mina = minaEscolhida();
    // The lambda uses *mina unchecked. That holds because the return below tests mina first and
    // does not go on to the dialog without one. No ore is named, so the question covers the
    // reserves of the whole mine.
    const auto reservas = [&](bool& existem, QSqlError* erro) {
        return TemReservas(m_chave, *mina, std::nullopt, existem, erro);
    };
    return mina && ConfirmaExclusaoDependentes(m_chave, 5, UCCmbMinaGeologia()->Text(), kTitulo, reservas, this,
                                               &m_cascataExclusao);
}

bool AbaGeologia::ExcluirRegistro()
{
    const std::optional<qint64> mina = minaEscolhida();
    QSqlError erro;
    // Uses the flag left by ConfirmaExclusao, which therefore has to run first for the same mine.
    if (!mina || !ExcluiGeologia(m_chave, *mina, m_cascataExclusao, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // The deleted mine must not be searched for when the grid is read again.
    m_minaAtual.reset();
    return true;
}

// ---- keys -------------------------------------------------------------------------------------------

bool AbaGeologia::eventFilter(QObject* objeto, QEvent* evento)
{
    // Either the combo or its proxy may report the loss of focus, so both are accepted.
    if (evento->type() == QEvent::FocusOut && objeto->isWidgetType() &&
        (objeto == UCCmbMinaGeologia() || objeto == UCCmbMinaGeologia()->focusProxy())) {
        // The open list of the combo takes the focus for a moment: that is no leaving.
        if (const SaidaCampo saida(static_cast<QWidget*>(objeto), static_cast<QFocusEvent*>(evento)); saida)
            UCCmbMinaGeologia_LostFocus();
    } else if (evento->type() == QEvent::FocusOut && (objeto == UCCmbLitologia() || objeto == UCCmbParagenese())) {
        // A list left shows the start of its text; one the user stays in keeps the caret where it is.
        if (EntraOuSai(static_cast<QFocusEvent*>(evento)))
            static_cast<QLineEdit*>(objeto)->setCursorPosition(0);
    } else if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = teclado::CodigoTecla(tecla);
        // Esc belongs to the reserves tab; it neither changes nor marks the geology record.
        if (teclado::CodigoCaractere(tecla) == teclado::vbKeyEscape) {
            // The key is consumed here and does not go on to the field or to the frame's own
            // filter.
            TeclaEsc();
            return true;
        }
        // Return on one of the two ore buttons moves to the next control and does not press the
        // button.
        if ((objeto == cmdIncluirMinerio() || objeto == CmdExcluirMinerio()) &&
            teclado::CodigoCaractere(tecla) == teclado::vbKeyReturn) {
            teclado::EnviaTab(static_cast<QWidget*>(objeto));
            return true;
        }
        // Delete is the way to empty a catalogue combo. setListIndex(-1) makes the characteristic
        // null for geologiaDaTela, and SetaTooBox marks the change because the key is consumed
        // here.
        for (UCComboBox* c : {UCCmbMorfologia(), UCCmbModeloGenetico(), UCCmbIdade()}) {
            if (objeto == c->cmbBox() && codigo == teclado::vbKeyDelete) {
                c->setListIndex(-1);
                SetaTooBox(c);
                return true;
            }
        }
        // Delete counts as a change only on the reserves tab: here a text it really deletes is a change of
        // its own.
        if (codigo == teclado::vbKeyDelete)
            return QWidget::eventFilter(objeto, evento);
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
