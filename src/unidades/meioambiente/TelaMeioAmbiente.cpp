/*
 * Runs the environment chapter of one unit kind: a unit combo, tick lists, check boxes, an
 * accident list and a grid of the units stored. Data reaches the controls by one path: first
 * entry, a move in the grid, a new record and the reload after a save all choose a unit in the
 * combo, and cmbUnidade_Click reads and shows it. That handler also tells a first registration
 * from a change by whether the unit came back empty. MostraRegistro marks the stretches where the
 * program fills the controls, and m_atualizandoGrade those where it moves the grid, so that
 * neither passes for the user's doing.
 */
#include "unidades/meioambiente/TelaMeioAmbiente.h"

#include "controls/Icones.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "unidades/meioambiente/ListasAmbientaisTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

// The tool bar's size, in twips.
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 330;

} // namespace

// Names of the layout's check boxes; the list drives both the change connections and the test for
// an empty unit, so a box added here gets both.
const QStringList TelaMeioAmbiente::kCaixas = {QStringLiteral("ChkEIA"), QStringLiteral("ChkRIMA"),
                                               QStringLiteral("ChkPRADE"), QStringLiteral("ChkPCA")};

TelaMeioAmbiente::TelaMeioAmbiente(const PerfilTelaMeioAmbiente& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(m_perfil.dicaNovo, QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
}

// The child controls are destroyed by the QObject base after this class's members are gone. A
// signal sent while they go down would run a handler on those dead members, so the connections to
// this screen are cut first.
TelaMeioAmbiente::~TelaMeioAmbiente()
{
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// Connects the controls before anything is loaded, then opens the grid and only then fills the
// catalogues. No unit can be shown properly until the last of these is done, as its ticks need the
// items.
void TelaMeioAmbiente::ligaControles()
{
    UCComboBox* unidades = cmbUnidade();
    unidades->setConexao(Conexao());
    unidades->setCampoItem(m_perfil.colunaUnidade);
    unidades->setCampoTexto(m_perfil.textoUnidade);
    PintaFundo(unidades, CorFundoCampo(unidades));
    connect(unidades, &UCComboBox::Click, this, &TelaMeioAmbiente::cmbUnidade_Click);
    // Enter in the unit's list moves on.
    connect(unidades, &UCComboBox::TeclaDigitada, this, [unidades](int& codigo) {
        if (codigo == teclado::vbKeyReturn) {
            codigo = 0;
            teclado::EnviaTab(unidades);
        }
    });
    UCComboBox* acidentes = cmbAcidente();
    acidentes->setConexao(Conexao());
    acidentes->setCampoItem(QStringLiteral("IdAcidenteAmbiental"));
    acidentes->setCampoTexto(QStringLiteral("DescAcidenteAmbiental"));
    // In the order of their codes.
    acidentes->setSorted(false);
    PintaFundo(acidentes, CorFundoCampo(acidentes));

    for (const QString& nome :
         {QStringLiteral("lstImpacto"), QStringLiteral("lstMedidas"), QStringLiteral("lstAcidente")})
        PintaFundo(lista(nome), CorFundoCampo(lista(nome)));
    // Lets cmdExcluirAcidenteAmb remove several accidents in one click.
    lista(QStringLiteral("lstAcidente"))->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(lista(QStringLiteral("lstImpacto")), &QListWidget::itemChanged, this, [this] { alterado(); });
    connect(lista(QStringLiteral("lstMedidas")), &QListWidget::itemChanged, this, [this] {
        // itemChanged also comes from ticks set by the program. Without this test, showing a unit
        // would take the failure mark off the list; the impact list has no mark to restore and
        // relies on the same test in alterado.
        if (preenchendo())
            return;
        Marcas().restaura(lista(QStringLiteral("lstMedidas")));
        alterado();
    });
    // clicked, unlike toggled, is not emitted by setChecked, so showing a unit's boxes does not
    // count as a change.
    for (const QString& nome : kCaixas)
        connect(marcacao(nome), &QCheckBox::clicked, this, [this] { alterado(); });

    const auto botao = [this](const char* nome, QStyle::StandardPixmap icone, const QString& dica) {
        auto* b = m_layout.controle<QPushButton>(QLatin1String(nome));
        b->setIcon(IconePadrao(icone));
        b->setToolTip(dica);
        return b;
    };
    connect(botao("cmdIncluirAcidenteAmb", QStyle::SP_ArrowDown, m_perfil.dicaIncluirAcidente), &QPushButton::clicked,
            this, &TelaMeioAmbiente::cmdIncluirAcidenteAmb_Click);
    connect(botao("cmdExcluirAcidenteAmb", QStyle::SP_ArrowUp, m_perfil.dicaExcluirAcidente), &QPushButton::clicked,
            this, &TelaMeioAmbiente::cmdExcluirAcidenteAmb_Click);

    // While a new record is typed the unit list chooses it: the record typed goes with its unit.
    ListaRegistros escolha;
    escolha.controle = unidades;
    escolha.consulta = [this] { return ConsultaLista{cmbUnidade()->Query(), cmbUnidade()->ValoresQuery()}; };
    escolha.chave = {m_perfil.colunaUnidade};
    // Its items name records while it is open to picks; a stored record shown is the list grid's.
    escolha.daLinha = [this](int linha) -> std::optional<QVariantList> {
        // A disabled combo shows a stored unit, and an index of -1 or past the end has no item: in
        // these cases no record is named.
        if (!cmbUnidade()->isEnabled() || linha < 0 || linha >= cmbUnidade()->ListCount())
            return std::nullopt;
        return QVariantList{cmbUnidade()->ItemData(linha)};
    };
    // The function is copied into the capture because escolha is a local and is gone when this
    // method returns.
    escolha.mostrado = [this, daLinha = escolha.daLinha] { return daLinha(cmbUnidade()->ListIndex()); };
    DefineListaRegistros(escolha);

    GradeLista* grade = grdMeioAmbiente();
    grade->defineColunas(m_perfil.colunas);
    grade->defineChave({m_perfil.colunaUnidade});
    DefineListaRegistros(grade);
    connect(grade, &GradeLista::RegistroMovido, this, [this](int motivo) {
        // Only a real move to another record shows a unit; the moves caused by this class's own
        // requeries are followed by their own MontaTela or LimpaCampos.
        if (motivo != GradeLista::adRsnMove || m_atualizandoGrade)
            return;
        const auto mostrando = MostraRegistro();
        MontaTela();
        // Choosing a unit with nothing filled in sets the flag in cmbUnidade_Click, but moving in
        // the grid is no change to save.
        blnAlteraCampo = false;
    });
    {
        // Opening the list may move the grid, and the catalogues are filled only below: a unit
        // shown now would find no items to tick.
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!m_perfil.abreLista(grade, m_chave))
            MostraErro(grade->ultimoErro());
    }
    QSqlError erro;
    if (!PreencheListasAmbientais(m_perfil.listas, lista(QStringLiteral("lstImpacto")),
                                  lista(QStringLiteral("lstMedidas")), cmbAcidente(), &erro))
        MostraErro(erro);
    PosicionaBarra(m_perfil.barraLeft, m_perfil.barraTop, kLarguraBarra, kAlturaBarra);
}

void TelaMeioAmbiente::Inicia()
{
    // m_carregando is cleared only after the load, so that a MontaTela within it that finds the
    // grid empty offers the report's units and not just those still to register.
    Carrega();
    m_carregando = false;
}

void TelaMeioAmbiente::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    PosicionaBarra(m_perfil.barraLeft, m_perfil.barraTop, kLarguraBarra, kAlturaBarra);
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* TelaMeioAmbiente::cmbUnidade() const
{
    return m_layout.controle<UCComboBox>(m_perfil.comboUnidade);
}

UCComboBox* TelaMeioAmbiente::cmbAcidente() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbAcidente"));
}

ValorMonetario* TelaMeioAmbiente::numero(const QString& nome) const
{
    return m_layout.controle<ValorMonetario>(nome);
}

QListWidget* TelaMeioAmbiente::lista(const QString& nome) const
{
    return m_layout.controle<QListWidget>(nome);
}

QCheckBox* TelaMeioAmbiente::marcacao(const QString& nome) const
{
    return m_layout.controle<QCheckBox>(nome);
}

QRadioButton* TelaMeioAmbiente::opcao(const QString& nome) const
{
    return m_layout.controle<QRadioButton>(nome);
}

GradeLista* TelaMeioAmbiente::grdMeioAmbiente() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("grdMeioAmbiente"));
}

// No choice is nullopt and not an id of 0, so saving and deleting can refuse it instead of working
// on a unit that does not exist.
std::optional<qint64> TelaMeioAmbiente::unidadeEscolhida() const
{
    if (cmbUnidade()->ListIndex() < 0)
        return std::nullopt;
    return cmbUnidade()->ItemData(cmbUnidade()->ListIndex());
}

// ---- showing a unit -----------------------------------------------------------------------------------------

void TelaMeioAmbiente::carregaUnidades(const ConsultaLista& consulta)
{
    // Clearing drops the unit chosen, so callers choose one again after this or show the empty
    // screen.
    UCComboBox* unidades = cmbUnidade();
    unidades->Clear();
    unidades->setQuery(consulta.sql, consulta.valores);
    if (!unidades->preencheCombo())
        MostraErro(unidades->erro());
}

ListasAmbientais TelaMeioAmbiente::leListas() const
{
    ListasAmbientais l;
    l.impactos = ItensMarcados(lista(QStringLiteral("lstImpacto")));
    l.medidas = ItensMarcados(lista(QStringLiteral("lstMedidas")));
    l.acidentes = ItensDaLista(lista(QStringLiteral("lstAcidente")));
    return l;
}

bool TelaMeioAmbiente::medidaMarcada() const
{
    return !ItensMarcados(lista(QStringLiteral("lstMedidas"))).isEmpty();
}

// Covers the check boxes and the three lists only; numbers and options of the unit kind are not
// looked at.
bool TelaMeioAmbiente::listasECaixasVazias() const
{
    for (const QString& nome : kCaixas)
        if (marcacao(nome)->isChecked())
            return false;
    return ItensMarcados(lista(QStringLiteral("lstImpacto"))).isEmpty() && !medidaMarcada() &&
           lista(QStringLiteral("lstAcidente"))->count() == 0;
}

// Ticking emits itemChanged, so this is meant to run under MostraRegistro, as it does when reached
// through cmbUnidade_Click. Ticks of the unit shown before are removed by the same calls.
void TelaMeioAmbiente::mostraListas(const ListasAmbientais& listas)
{
    MarcaItens(lista(QStringLiteral("lstImpacto")), listas.impactos);
    MarcaItens(lista(QStringLiteral("lstMedidas")), listas.medidas);
    cmbAcidente()->setListIndex(-1);
    EncheListaAmbiental(lista(QStringLiteral("lstAcidente")), listas.acidentes, false);
}

void TelaMeioAmbiente::alterado()
{
    if (preenchendo())
        return;
    // While a new record is typed, a click raises the change flag only if the profile asks for it,
    // and the bar is not switched to changing. In the other modes habilitaAlteracao does that.
    if (OperacaoForm == 1) {
        if (m_perfil.cliqueMarcaInclusao)
            blnAlteraCampo = true;
        return;
    }
    habilitaAlteracao();
}

void TelaMeioAmbiente::cmbUnidade_Click()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return;
    QSqlError erro;
    bool lida = false;
    {
        // The guard ends with the block, so only the filling itself is shielded from alterado and
        // not the steps after it.
        const auto mostrando = MostraRegistro();
        lida = MostraUnidade(*unidade, &erro);
    }
    if (!lida) {
        MostraErro(erro);
        // Nothing of the unit shown before stays under this one's name: no unit chosen, nothing shown.
        {
            const auto mostrando = MostraRegistro();
            MostraVazia();
        }
        // Clearing the choice cannot start another read: without a unit this handler ends at its
        // first test.
        cmbUnidade()->setListIndex(-1);
        return;
    }
    // An empty unit is taken as not yet registered. The operation chosen here decides which notice
    // AposGravar gives, and the profile decides the mode.
    if (TodosCamposVazios()) {
        // A unit still to be registered: choosing it is a change to save.
        m_strOperacao = QStringLiteral("inc");
        OperacaoForm = m_perfil.modoUnidadeVazia;
        blnAlteraCampo = true;
        DefineEstado(EstadoBarra::Vazio);
    } else {
        m_strOperacao = QStringLiteral("alt");
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    }
    // The unit has been chosen, so a failure mark left on the combo no longer applies.
    Marcas().restaura(cmbUnidade());
}

// Counts the units stored, not those the combo offers.
int TelaMeioAmbiente::QuantidadeRegistros() const
{
    return grdMeioAmbiente()->totalRegistros();
}

void TelaMeioAmbiente::MontaTela()
{
    if (!grdMeioAmbiente()->temRegistroAtual()) {
        if (m_carregando) {
            // The first entry: every unit of the report, the first shown.
            carregaUnidades(m_perfil.unidades(m_chave));
            cmbUnidade()->setEnabled(true);
            if (cmbUnidade()->ListCount() > 0)
                cmbUnidade()->setListIndex(0);
        } else {
            LimpaCampos();
        }
        // Set after the choice on purpose: choosing a unit runs cmbUnidade_Click, which sets a
        // mode and a bar state of its own, and these have to prevail.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // The list's unit: after New, Undo and Esc leave the unit chosen to register for the stored one.
    carregaUnidades(m_perfil.unidades(m_chave));
    // A stored unit is changed through the grid; disabled, the combo also stops naming records in
    // the list defined in ligaControles.
    cmbUnidade()->setEnabled(false);
    cmbUnidade()->SelecionarItem(grdMeioAmbiente()->campo(m_perfil.colunaUnidade).toLongLong());
    DefineEstado(TodosCamposVazios() ? EstadoBarra::Vazio : EstadoBarra::Navegacao);
    blnAlteraCampo = false;
}

// Offers only the units still to register. With none left there is no choice to trigger a read, so
// the controls are emptied directly.
void TelaMeioAmbiente::LimpaCampos()
{
    carregaUnidades(m_perfil.aRegistrar(m_chave));
    cmbUnidade()->setEnabled(true);
    // The first unit to register is shown (empty).
    if (cmbUnidade()->ListCount() > 0) {
        cmbUnidade()->setListIndex(0);
        return;
    }
    const auto mostrando = MostraRegistro();
    MostraVazia();
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void TelaMeioAmbiente::AposNovo()
{
    cmbUnidade()->setFocus(Qt::OtherFocusReason);
    // Showing the first unit to register has raised the flag; a new record in which nothing was
    // typed yet is not a change.
    blnAlteraCampo = false;
}

void TelaMeioAmbiente::EntraEstadoVazio()
{
    cmbUnidade()->setEnabled(true);
}

// Serves both inclusion and change. An error is registered here and not shown, and
// m_unidadeGravada is set only after a successful write, since AposGravar takes it as proof of
// one.
bool TelaMeioAmbiente::grava()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return false;
    QSqlError erro;
    if (!GravaUnidade(*unidade, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_unidadeGravada = unidade;
    return true;
}

bool TelaMeioAmbiente::IncluirRegistro()
{
    return grava();
}

bool TelaMeioAmbiente::AlterarRegistro()
{
    return grava();
}

bool TelaMeioAmbiente::AvisaGravacao(int) const
{
    // The notice follows the unit shown: "incluído" for its first save, "alterado" after.
    return false;
}

void TelaMeioAmbiente::AposGravar(int)
{
    // Taken and emptied in one step, so a call that no successful write preceded does nothing.
    const std::optional<qint64> unidade = std::exchange(m_unidadeGravada, std::nullopt);
    if (!unidade)
        return;
    // The operation must be read before MontaTela below, whose choice of unit makes
    // cmbUnidade_Click write it anew.
    MsgBox(TextoMensagem(m_strOperacao == QLatin1String("inc") ? 101 : 102), vbInformation, Legenda());
    m_strOperacao = QStringLiteral("alt");
    {
        // The requery and the search both move the grid. The guard holds back those moves, and the
        // saved unit is shown once, below, when the grid stands on it.
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!grdMeioAmbiente()->reconsulta())
            MostraErro(grdMeioAmbiente()->ultimoErro());
        grdMeioAmbiente()->localiza(m_perfil.colunaUnidade, *unidade);
    }
    const auto mostrando = MostraRegistro();
    MontaTela();
    // A unit saved with everything empty leaves modoUnidadeVazia behind from cmbUnidade_Click;
    // after a save the mode is 0 in either case.
    OperacaoForm = 0;
}

bool TelaMeioAmbiente::ExcluirRegistro()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return false;
    QSqlError erro;
    if (!m_perfil.exclui(m_chave, *unidade, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaMeioAmbiente::RecarregaAposExcluir()
{
    {
        // The guard keeps the requery and the move to the first record from showing units in
        // between.
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!grdMeioAmbiente()->reconsulta())
            MostraErro(grdMeioAmbiente()->ultimoErro());
        grdMeioAmbiente()->moveFirst();
    }
    // What is left is shown: the list's first unit, or the first unit to register.
    const auto mostrando = MostraRegistro();
    if (grdMeioAmbiente()->temRegistroAtual()) {
        MontaTela();
        return;
    }
    // Called directly and not through MontaTela, so the mode and bar state that cmbUnidade_Click
    // sets for the first unit to register are kept.
    LimpaCampos();
}

// ---- accidents ----------------------------------------------------------------------------------------------

void TelaMeioAmbiente::cmdIncluirAcidenteAmb_Click()
{
    // The accident list has no itemChanged connection, so the change is reported by hand, and only
    // when a row was added: a kind already listed, or no choice, changes nothing.
    if (IncluiAcidente(cmbAcidente(), lista(QStringLiteral("lstAcidente"))))
        alterado();
}

void TelaMeioAmbiente::cmdExcluirAcidenteAmb_Click()
{
    // With nothing selected the count is 0 and the record stays unchanged.
    if (RemoveSelecionados(lista(QStringLiteral("lstAcidente"))) > 0)
        alterado();
}

} // namespace zev
