/*
 * Shows, saves and deletes the CFEM groups of the mines, supplying TelaCFEM with what is
 * particular to this kind of unit. Three combos form a chain: the mine fills the processes, the
 * process fills the municipalities, and a complete choice leads to the grid of free ores. The
 * screen is in one of two states. For a new group m_grupoMostrado is empty and the combos are open
 * over the free lists; for a stored one it holds the group, and the combos are locked on that
 * group's entries. While a stored group is being put on screen, montando() keeps the chain from
 * running.
 */
#include "mining/cfem/frmProducaoBrutaCFEM.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace zev {

using namespace mineracao;
using namespace mineracao::cfem;

namespace {

// The status-bar panel that names the chosen mine.
constexpr int kPainelMina = 5;

} // namespace

// The controls must exist before inicia, because the methods of this class find them by name in
// m_layout.
frmProducaoBrutaCFEM::frmProducaoBrutaCFEM(QWidget* parent) : TelaCFEM(UnidadeCFEM::Mina, parent)
{
    criaControles();
    inicia(ConsultaListaGruposCFEM(m_chave));
}

void frmProducaoBrutaCFEM::criaControles()
{
    // Rows of type Outro bring their own factory; the three combos share this one.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString fs = QStringLiteral("fraProdBruta");
    using T = TipoControle;
    // clang-format off
    m_layout.cria(QList<ItemLayout>{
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
    } + itensFiguras() + QList<ItemLayout>{
        // A caption over the two paid-royalty columns.
        {QStringLiteral("Command3"), T::Botao, QStringLiteral("CFEM Recolhida"), 6360, 2700, 2835, 315},
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 60, 7170, 9135, 870},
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
    // Only the mine and the municipality have an id column. A process is known by its text, which
    // GrupoCFEM::doProcesso splits, so cmbVELM gets none.
    cmbMina()->setCampoItem(QStringLiteral("IdMina"));
    cmbMunicipio()->setCampoItem(QStringLiteral("IdMunicipio"));
    connect(cmbMina(), &UCComboBox::Click, this, &frmProducaoBrutaCFEM::cmbMina_Click);
    connect(cmbVELM(), &UCComboBox::Click, this, &frmProducaoBrutaCFEM::cmbVELM_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this, &frmProducaoBrutaCFEM::cmbMunicipio_Click);

    // A caption over the two paid-royalty columns, shaped as a button; it takes neither focus nor clicks.
    auto* titulo = m_layout.controle<QPushButton>(QStringLiteral("Command3"));
    titulo->setFocusPolicy(Qt::NoFocus);
    titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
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

// ---- selection ----------------------------------------------------------------------------------------------

std::optional<GrupoCFEM> frmProducaoBrutaCFEM::escolhido() const
{
    // All three choices are needed, and without them there is no group. The result carries group
    // number 0, which is what makes GravaGrupoCFEM treat it as new.
    if (cmbMina()->ListIndex() < 0 || cmbVELM()->ListIndex() < 0 || cmbMunicipio()->ListIndex() < 0)
        return std::nullopt;
    return GrupoCFEM::doProcesso(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(),
                                 cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex()));
}

// Reads the columns by the names given in ConsultaListaGruposCFEM, so renaming one there has to be
// followed here. The process comes from the stored VELM and AnoVELM, not from the formatted
// VELM_f.
GrupoCFEM frmProducaoBrutaCFEM::grupoDaLinha(int linha) const
{
    const GradeLista* lista = TdbGridProdDados();
    return {lista->campo(linha, QStringLiteral("IdMina")).toLongLong(),
            lista->campo(linha, QStringLiteral("VELM")).toString(),
            lista->campo(linha, QStringLiteral("AnoVELM")).toString(),
            lista->campo(linha, QStringLiteral("IdMunicipio")).toLongLong(),
            lista->campo(linha, QStringLiteral("IdGrupoMinerio")).toLongLong()};
}

// Needs a current row in the list; MontaTela tests for one before calling.
GrupoCFEM frmProducaoBrutaCFEM::grupoDaLista() const
{
    return grupoDaLinha(TdbGridProdDados()->linhaAtual());
}

// All five fields must match, the group number included, since several groups may share a mine,
// process and municipality.
bool frmProducaoBrutaCFEM::linhaDoGrupoGravado(int linha) const
{
    return grupoDaLinha(linha) == m_grupoGravado;
}

// The free lists would not do here: once all ores of a place are grouped, they no longer offer it.
// These lists are limited to what the group itself names.
void frmProducaoBrutaCFEM::CarregaTodos(const GrupoCFEM& grupo)
{
    preencheCombo(cmbMina(), ConsultaMinaCFEMDoGrupo(m_chave, grupo));
    preencheCombo(cmbVELM(), ConsultaProcessoCFEMDoGrupo(m_chave, grupo));
    preencheCombo(cmbMunicipio(), ConsultaMunicipioCFEMDoGrupo(m_chave, grupo));
}

void frmProducaoBrutaCFEM::mostraMinaEscolhida() const
{
    // The screen may not stand in a main window yet, in which case there is no panel to write to.
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->DefinePainel(kPainelMina, cmbMina()->Text());
}

void frmProducaoBrutaCFEM::cmbMina_Click()
{
    // These two steps come before the montando() test, so the panel and the ore grid also follow
    // when a stored group is being shown.
    mostraMinaEscolhida();
    TDBGMineriosII()->hide();
    if (montando())
        return;
    // Both dependent combos are emptied before the new list is read, so with no mine chosen
    // nothing of the previous one remains.
    cmbMunicipio()->Clear();
    cmbVELM()->Clear();
    if (cmbMina()->ListIndex() >= 0)
        preencheCombo(cmbVELM(), ConsultaProcessosCFEMLivres(m_chave, cmbMina()->ItemData(cmbMina()->ListIndex())));
    if (!posicionando())
        limpaFiguras();
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
    // Left for last: choosing the first process carries the chain on to cmbVELM_Click, which needs
    // the filled list.
    if (cmbVELM()->ListCount() > 0)
        cmbVELM()->setListIndex(0);
}

void frmProducaoBrutaCFEM::cmbVELM_Click()
{
    if (montando())
        return;
    cmbMunicipio()->Clear();
    if (cmbMina()->ListIndex() >= 0 && cmbVELM()->ListIndex() >= 0) {
        // Municipality 0 is only a filler; the call serves to split the combo's text into velm and
        // anoVelm.
        const GrupoCFEM local =
            GrupoCFEM::doProcesso(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(), 0);
        preencheCombo(cmbMunicipio(), ConsultaMunicipiosCFEMLivres(m_chave, local.idMina, local.velm, local.anoVelm));
    }
    if (!posicionando())
        limpaFiguras();
    PintaFundo(cmbVELM(), CorFundoCampo(cmbVELM()));
    // With a municipality to choose, cmbMunicipio_Click rebuilds the ore grid. With none, that
    // handler has nothing to react to, so the grid is rebuilt here for the incomplete choice.
    if (cmbMunicipio()->ListCount() > 0)
        cmbMunicipio()->setListIndex(0);
    else
        CriarTrueDBGridHierarquico();
}

void frmProducaoBrutaCFEM::cmbMunicipio_Click()
{
    TDBGMineriosII()->hide();
    if (montando())
        return;
    if (!posicionando())
        limpaFiguras();
    PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio()));
    CriarTrueDBGridHierarquico();
}

// Needs a complete choice, as escolhido() is dereferenced untested. Lines are appended to what the
// list already holds, and nothing is added when the read fails.
bool frmProducaoBrutaCFEM::leLinhasLivres(QList<LinhaSelecaoCFEM>& linhas, QSqlError* erro)
{
    QList<LinhaMinerioCFEM> minerios;
    if (!LeMineriosCFEMLivres(m_chave, *escolhido(), minerios, erro))
        return false;
    for (const LinhaMinerioCFEM& l : minerios) {
        // A line without its ore's name names nothing and makes no member.
        const bool comNome = !l.descMinerio.isEmpty();
        linhas << LinhaSelecaoCFEM{.id = l.idMinerio,
                                   .idSubstancia = l.idSubstancia,
                                   .substancias = l.substancias,
                                   .descricao = l.descMinerio,
                                   .descSubstancia = l.descSubstancia,
                                   .nomeada = comNome,
                                   .membro = comNome};
    }
    return true;
}

// Valid only while a stored group is shown; for a new one m_grupoMostrado is empty.
bool frmProducaoBrutaCFEM::leMembrosGravados(QList<qint64>& membros, QSqlError* erro)
{
    return LeMineriosGrupoCFEM(m_chave, *m_grupoMostrado, membros, erro);
}

// Sums for the place now in the combos, so all three must be chosen.
bool frmProducaoBrutaCFEM::somaMovimento(const QList<qint64>& membros, MovimentoCFEM& movimento, QSqlError* erro)
{
    return SomaMovimentoCFEM(m_chave, *escolhido(), membros, movimento, erro);
}

// ---- the frame's procedures ---------------------------------------------------------------------------------

void frmProducaoBrutaCFEM::LimpaCampos()
{
    // From here on the screen stands for a new group; the stored one is forgotten before anything
    // is refilled.
    m_grupoMostrado.reset();
    limpaGrupo([this] {
        // The dependent combos are emptied before the mines are listed anew, so no process or
        // municipality of the earlier group outlives the change.
        cmbMunicipio()->Clear();
        cmbVELM()->Clear();
        preencheCombo(cmbMina(), ConsultaMinasCFEMLivres(m_chave));
    });
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMunicipio()})
        c->setEnabled(true);
}

void frmProducaoBrutaCFEM::MontaTela()
{
    GradeLista* lista = TdbGridProdDados();
    // With no row to show, as in an empty list, the screen turns to a new group.
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    // Held until the method ends. Without it, filling and positioning the combos would run their
    // Click handlers, which would replace the group's own entries with the free lists and clear
    // the figures.
    const auto montandoGrupo = montandoTela();
    const GrupoCFEM grupo = grupoDaLista();
    CarregaTodos(grupo);
    CarregaDados(grupo);
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMunicipio()})
        c->setEnabled(false);
}

void frmProducaoBrutaCFEM::CarregaDados(const GrupoCFEM& grupo)
{
    GradeLista* lista = TdbGridProdDados();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors are stacked in Qt, so each one set needs one restore; the guard gives it
    // back however the method ends.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Set before the ore grid is built, because leMembrosGravados reads the group from here.
    m_grupoMostrado = grupo;
    cmbMina()->SelecionarItem(grupo.idMina);
    // Positioned by text, as this combo has no id column; VELM_f has the same form in the list and
    // in the combo.
    cmbVELM()->setText(lista->campo(QStringLiteral("VELM_f")).toString());
    cmbMunicipio()->SelecionarItem(grupo.idMunicipio);
    CriarTrueDBGridHierarquico();
    std::optional<DadosGrupoCFEM> dados;
    QSqlError erro;
    const bool lido = LeGrupoCFEM(m_chave, grupo, dados, &erro);
    // The outcome of the read goes along with the data, and the description is taken from the
    // list's row.
    mostraLidos(lido, erro, dados, lista->campo(QStringLiteral("DescGrupoMinerio")).toString());
}

bool frmProducaoBrutaCFEM::gravaGrupo(const GravacaoCFEM& dados, bool novo, QSqlError* erro)
{
    // A new group comes from the combos with number 0 and a stored one from m_grupoMostrado with
    // its own number; GravaGrupoCFEM tells them apart by that alone.
    GrupoCFEM grupo = novo ? *escolhido() : *m_grupoMostrado;
    if (!GravaGrupoCFEM(m_chave, grupo, dados, erro))
        return false;
    // By now the group has its final number, so linhaDoGrupoGravado can recognise its row in the
    // list. A failed save leaves the earlier value.
    m_grupoGravado = grupo;
    return true;
}

// Deletes the group on screen, so m_grupoMostrado must be set.
bool frmProducaoBrutaCFEM::excluiGrupo(QSqlError* erro)
{
    return ExcluiGrupoCFEM(m_chave, *m_grupoMostrado, erro);
}

void frmProducaoBrutaCFEM::Form_Activate()
{
    // The first choice is made before the screen stands in the main window.
    mostraMinaEscolhida();
}

} // namespace zev
