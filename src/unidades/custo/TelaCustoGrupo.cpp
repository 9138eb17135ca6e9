/*
 * Runs the cost screen of a unit's groups, for mines and plants alike, on top of the common cost
 * sheet. The list's current record drives it: MontaTelaCusto shows that group with its unit and
 * products locked, or LimpaCampos prepares an empty one when there is none. A save is judged by
 * CriticaGravacao; IncluirRegistro takes the unit from the combo, while AlterarRegistro and
 * ExcluirRegistro take unit and number from the list record. Two flags steer the unit combo: one
 * says it holds only the shown group's unit, the other that the next clearing must reload it for a
 * new group.
 */
#include "unidades/custo/TelaCustoGrupo.h"

#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <utility>

namespace zev {

using namespace platform;
using namespace unidades;

void TelaCustoGrupo::criaLayout(const QList<ItemLayout>& proprias)
{
    // Any kind other than Mina gets the plant's places and captions.
    const bool mina = m_perfil.tipo == UnidadeCusto::Mina;
    // A control's place on the mine screen or on the plant screen.
    const auto em = [mina](std::array<int, 4> naMina, std::array<int, 4> naUsina) { return mina ? naMina : naUsina; };
    const auto linha = [](const QString& nome, TipoControle tipo, const QString& legenda, std::array<int, 4> r,
                          const QString& conteiner = QString(), std::function<QWidget*(QWidget*)> fabrica = nullptr) {
        return ItemLayout{nome, tipo, legenda, r[0], r[1], r[2], r[3], 0, conteiner, std::move(fabrica)};
    };
    // ligaControles and eventFilter look the frame up by this same name, so the three must change
    // together.
    const QString fra = QStringLiteral("fra");
    using T = TipoControle;
    const QList<ItemLayout> moldura{
        linha(fra, T::Moldura, {}, em({60, 510, 9405, 915}, {30, 0, 9440, 795})),
        linha(QStringLiteral("lblMina"), T::Rotulo, mina ? QStringLiteral("Mina:") : QStringLiteral("Usina:"),
              em({120, 165, 450, 195}, {120, 150, 600, 195}), fra),
        linha(QStringLiteral("UccmbMina"), T::Outro, {}, em({1980, 105, 4500, 315}, {120, 360, 4815, 315}), fra,
              [](QWidget* pai) { return new UCComboBox(pai); }),
        linha(QStringLiteral("Label1"), T::Rotulo,
              mina ? QStringLiteral("Minério(s) Produzido(s):")
                   : QStringLiteral("Denominação do(s) Produto(s) Beneficiado(s):"),
              em({120, 570, 1800, 195}, {5040, 150, 4005, 195}), fra),
        linha(QStringLiteral("TxtMinerio"), T::Texto, {}, em({1980, 510, 6960, 315}, {5040, 360, 4005, 315}), fra),
        linha(QStringLiteral("btGrid"), T::Botao, QStringLiteral("..."),
              em({8955, 510, 330, 315}, {9045, 370, 300, 290}), fra),
    };
    TelaFolhaCusto::criaLayout(moldura, proprias,
                               {linha(QStringLiteral("TDBGMineriosII"), T::GradeMatriz, {},
                                      em({2040, 1335, 7425, 2700}, {2910, 720, 6495, 3300}))});
}

// The selection matrix starts without rows; ligaControles hands this same object to the selection
// grid.
TelaCustoGrupo::TelaCustoGrupo(UnidadeCusto tipo, ConsultasCusto consultas, int colunasSelecao, QWidget* parent)
    : TelaFolhaCusto(PerfilCustoGrupo::De(tipo), parent), m_consultas(std::move(consultas)),
      m_xaMinerios(std::make_shared<MatrizGrade>(0, colunasSelecao))
{
}

void TelaCustoGrupo::ligaControles()
{
    // The box is filled by code alone, which lets comUnitarios and CriticaGravacao take any text
    // in it as proof that the group has products.
    TxtMinerio()->setReadOnly(true);
    TxtMinerio()->installEventFilter(this);
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
    connect(btGrid(), &QPushButton::clicked, this, &TelaCustoGrupo::btGrid_Click);
    m_layout.controle(QStringLiteral("fra"))->installEventFilter(this);

    GradeMatriz* selecao = TDBGMineriosII();
    selecao->setMatriz(m_xaMinerios);
    selecao->hide();
    // escondeMinerios calls this handler too, so closing the list and losing the focus end in the
    // same processing.
    connect(selecao, &GradeMatriz::LostFocus, this, [this] { TDBGMineriosII_LostFocus(); });
    DefineSuspensa(selecao, [this] { escondeMinerios(); });

    ligaFolha();
}

bool TelaCustoGrupo::abreLista(GradeLista* lista)
{
    return lista->abreGrupos(m_consultas.grupos(m_chave));
}

bool TelaCustoGrupo::comUnitarios() const
{
    return !TxtMinerio()->text().isEmpty();
}

void TelaCustoGrupo::cliqueFolha()
{
    escondeMinerios();
}

void TelaCustoGrupo::inicia()
{
    {
        // The inner block ends this guard before Carrega runs, so it covers only the filling of
        // the combo.
        const auto preenchendo = PreenchimentoPorCodigo();
        // With a stored group the first showing fills the unit list with the group's unit; without one the screen
        // starts on the first unit.
        if (!TDBGridCusto()->temRegistroAtual()) {
            CarregaCombo();
            if (UccmbMina()->ListCount() > 0)
                UccmbMina()->setListIndex(0);
        }
    }
    Carrega();
}

// Taken from the list record and not from the combo, so the result is the stored unit whatever the
// combo shows; none when the list has no current record.
std::optional<qint64> TelaCustoGrupo::unidadeDoGrupo() const
{
    if (!TDBGridCusto()->temRegistroAtual())
        return std::nullopt;
    return TDBGridCusto()->campo(m_perfil.campoUnidade).toLongLong();
}

std::optional<qint64> TelaCustoGrupo::grupoAtual() const
{
    if (!TDBGridCusto()->temRegistroAtual())
        return std::nullopt;
    return TDBGridCusto()->campo(m_perfil.campoGrupo).toLongLong();
}

// ---- the unit lists ------------------------------------------------------------------------------------------------

void TelaCustoGrupo::CarregaCombo()
{
    carregaUnidades(m_consultas.unidades(m_chave));
}

// Works once per request: InicioComando sets the flag for a new group, and the reload here clears
// it. Without the flag the combo stays as it is.
void TelaCustoGrupo::SubtrairMinaDaCombo()
{
    if (!m_blnAtualizaListaMinas)
        return;
    carregaUnidades(m_consultas.unidadesSemGrupo(m_chave));
    m_blnAtualizaListaMinas = false;
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
}

void TelaCustoGrupo::mostraUnidadeDoGrupo(qint64 id)
{
    // A stored group keeps its unit: the list holds that unit alone, whatever number of units the report has.
    carregaUnidades(m_consultas.unidade(m_chave, id));
    m_soUnidadeDoGrupo = true;
    UccmbMina()->SelecionarItem(id);
}

void TelaCustoGrupo::refazUnidades()
{
    // The exchange reads and clears the flag in one step, so the full list is loaded again only
    // after a stored group had narrowed it to one unit.
    if (std::exchange(m_soUnidadeDoGrupo, false))
        CarregaCombo();
}

// ---- clearing and showing a group ----------------------------------------------------------------------------------

void TelaCustoGrupo::LimpaCampos()
{
    // The full unit list has to be back before its first entry is chosen. SubtrairMinaDaCombo
    // further down may then replace that list and choose again.
    refazUnidades();
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
    LimpaCamposCusto();
    UccmbMina()->setEnabled(true);
    btGrid()->setEnabled(true);
    TxtMinerio()->setEnabled(true);
    TxtMinerio()->clear();
    TDBGMineriosII()->hide();
    SubtrairMinaDaCombo();
    m_xaProducao->setValor(0, cValor, QString());
    m_xaProducao->setValor(0, cUnitario, QString());
    TDBGrid3()->atualiza();
    // Reset after the writes above, so that a change mark left by them does not outlive the
    // clearing.
    blnAlteraCampo = false;
    if (QuantidadeRegistros() > 0)
        UccmbMina()->setFocus(Qt::OtherFocusReason);
    CriarTrueDBGridHierarquico();
    OperacaoForm = 1;
    aposLimpar();
}

void TelaCustoGrupo::MontaTelaCusto()
{
    GradeLista* lista = TDBGridCusto();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    const qint64 unidade = lista->campo(m_perfil.campoUnidade).toLongLong();
    const qint64 grupo = lista->campo(m_perfil.campoGrupo).toLongLong();
    mostraUnidadeDoGrupo(unidade);
    m_xaProducao->setValor(0, cValor, lista->campo(m_perfil.campoProducao).toString());
    TDBGrid3()->atualiza();
    GrupoMostrado mostrado;
    QSqlError erro;
    if (!leGrupo(unidade, grupo, mostrado, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!mostrado.produtos.isEmpty()) {
        // Two products named Areia and Brita show as "Areia + Brita". The text is set before
        // somagrid, since comUnitarios reads it to decide on the items' costs per unit.
        TxtMinerio()->setText(mostrado.produtos.join(QStringLiteral(" + ")));
        // A denomination longer than its box shows its beginning.
        TxtMinerio()->setCursorPosition(0);
    }
    m_xaProducao->setValor(0, cUnitario, mostrado.unidade);
    // Every figure comes from the group shown: one without stored costs shows zeros, and one whose unit the unit list
    // no longer offers its own figures (its save is refused for the missing unit), never the previous group's.
    MostraCustos(folha(), m_itens, mostrado.custos);
    TDBGrid2()->atualiza();
    // The sums rest on the costs and the production, so both are in the sheet by now.
    somagrid();
    defineCabecalhoUnidade(mostrado.unidade);
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    // A stored group keeps its unit and products: a change of them would be written under another group.
    UccmbMina()->setEnabled(false);
    btGrid()->setEnabled(false);
    TxtMinerio()->setEnabled(false);
    TDBGrid3()->atualiza();
    aposMostrarGrupo();
    // Comes last because it reads the unit chosen in the combo and the price that MostraCustos has
    // just written.
    HabilitaPrecoVenda();
}

// ---- the frame's hooks ---------------------------------------------------------------------------------------------

void TelaCustoGrupo::InicioComando(int indice)
{
    TelaFolhaCusto::InicioComando(indice);
    // The flag waits for the next LimpaCampos, which reloads the units through
    // SubtrairMinaDaCombo.
    if (indice == BotaoNovo)
        m_blnAtualizaListaMinas = true;
}

// Stops at the first failing field and paints it: the unit first, then the products, and only then
// the checks of the unit kind, which can therefore count on both being present.
bool TelaCustoGrupo::CriticaGravacao()
{
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade) {
        PintaFundo(UccmbMina(), CorErroCampo());
        return recusa();
    }
    if (TxtMinerio()->text().isEmpty()) {
        PintaFundo(TxtMinerio(), CorErroCampo());
        TxtMinerio()->setFocus(Qt::OtherFocusReason);
        return recusa();
    }
    return criticaPropria(*unidade);
}

bool TelaCustoGrupo::IncluirRegistro()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return false;
    qint64 grupo = 0;
    QSqlError erro;
    // incluiGrupo hands back the new group's number in grupo. The pair is kept in m_gravado only
    // after success, so a failed insert leaves the earlier value there.
    if (!incluiGrupo(*unidade, grupo, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_gravado = qMakePair(*unidade, grupo);
    return true;
}

// Shared by change and deletion. Without a current record it returns false and writes nothing.
// Only a save records the pair in m_gravado, as a deleted group is no longer there to return to.
bool TelaCustoGrupo::noGrupoMostrado(const std::function<bool(qint64, qint64, QSqlError*)>& escrita, bool gravacao)
{
    // The group written is the one shown, by its number.
    const std::optional<qint64> unidade = unidadeDoGrupo();
    const std::optional<qint64> grupo = grupoAtual();
    if (!unidade || !grupo)
        return false;
    QSqlError erro;
    if (!escrita(*unidade, *grupo, &erro)) {
        RegistraErro(erro);
        return false;
    }
    if (gravacao)
        m_gravado = qMakePair(*unidade, *grupo);
    return true;
}

bool TelaCustoGrupo::AlterarRegistro()
{
    return noGrupoMostrado([this](qint64 u, qint64 g, QSqlError* erro) { return alteraGrupo(u, g, erro); }, true);
}

bool TelaCustoGrupo::ExcluirRegistro()
{
    return noGrupoMostrado([this](qint64 u, qint64 g, QSqlError* erro) { return excluiGrupo(u, g, erro); }, false);
}

bool TelaCustoGrupo::criticaCustos(bool listaVazia, const std::function<bool(bool& ha, QSqlError* erro)>& vendas)
{
    // Judges the total as the sheet shows it, so the sums must be up to date. "0,00" and a text
    // that is no number both count as zero and are refused, with the focus on the first cost row.
    if (LeNumero(m_xaCustoTotal->texto(0, cValor)).value_or(0) == 0) {
        TDBGrid1()->setFocus(Qt::OtherFocusReason);
        TDBGrid1()->setLinhaAtual(0);
        TDBGrid1()->setCorFundoColuna(cValor, CorErroCampo());
        return recusa();
    }
    // A new group composed without a row in the selection list is not priced; a stored group always is, by its own
    // products' sales, whether the unit has free products left or not.
    if (listaVazia && !alteraGrupoGravado()) {
        TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        return true;
    }
    bool ha = false;
    QSqlError erro;
    if (!vendas(ha, &erro)) {
        // Without knowing the sales the price cannot be judged: nothing is stored.
        MostraErro(erro);
        return false;
    }
    // The price is judged as it will be stored.
    if (ha && PrecoVendaGravado(m_xaPrecoVenda->texto(0, cUnitario)) == 0) {
        TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        TDBGrid2()->setFocus(Qt::OtherFocusReason);
        TDBGrid2()->setCelulaAtual(0, cUnitario);
        TDBGrid2()->setCorFundoColuna(cUnitario, CorErroCampo());
        return recusa();
    }
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    return true;
}

void TelaCustoGrupo::AposGravar(int modo)
{
    TelaFolhaCusto::AposGravar(modo);
    // Takes away the error colour that a refused save may have left on the products box.
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

void TelaCustoGrupo::mousePressEvent(QMouseEvent* evento)
{
    escondeMinerios();
    TelaCapitulo::mousePressEvent(evento);
}

bool TelaCustoGrupo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Presses on these two controls are caught here, while mousePressEvent serves those that reach
    // the screen itself. The event still goes on to the base class, so the click keeps its usual
    // effect.
    if (evento->type() == QEvent::MouseButtonPress &&
        (objeto == TxtMinerio() || objeto == m_layout.controle(QStringLiteral("fra"))))
        escondeMinerios();
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- the selection list -------------------------------------------------------------------------------------------

void TelaCustoGrupo::btGrid_Click()
{
    GradeMatriz* selecao = TDBGMineriosII();
    // isHidden tells whether the list itself was hidden, even while a parent is not on screen. It
    // is raised because it overlaps other controls, and focused so that leaving it later raises
    // LostFocus.
    if (selecao->isHidden()) {
        selecao->show();
        selecao->raise();
        selecao->setFocus(Qt::OtherFocusReason);
    } else {
        escondeMinerios();
    }
    HabilitaPrecoVenda();
}

void TelaCustoGrupo::escondeMinerios()
{
    GradeMatriz* selecao = TDBGMineriosII();
    // Several paths end here, such as clicks, the button and the drop-down handler, so a list
    // already closed must not be processed again.
    if (selecao->isHidden())
        return;
    // The cell being edited is confirmed before the list is hidden and its handler runs, so that
    // the last entry is not missed.
    selecao->confirmaEdicao();
    selecao->hide();
    TDBGMineriosII_LostFocus();
}

// ---- the price and the composition ------------------------------------------------------------------------------

void TelaCustoGrupo::HabilitaPrecoVenda()
{
    // With no unit chosen the sales are not asked for and count as none, which leaves the stored
    // price alone to decide: 0 closes the cell, 12,5 keeps it open.
    const std::optional<qint64> unidade = unidadeEscolhida();
    bool vendas = false;
    QSqlError erro;
    if (unidade && !haVendasUnidade(*unidade, vendas, &erro))
        MostraErro(erro);
    // A price stored earlier can still be corrected or cleared.
    const bool habilitar = vendas || ValorNumerico(m_xaPrecoVenda->texto(0, cUnitario)) != 0;
    // The price also stays closed while the cost grid is disabled. The colour is chosen after this
    // call, from the state that really resulted.
    TDBGrid2()->setEnabled(habilitar && TDBGrid1()->isEnabled());
    TDBGrid2()->setCorFundoColuna(cUnitario, TDBGrid2()->isEnabled() ? CorFundoCampo(TDBGrid2()) : CorFechada());
}

// Empties what depends on the products, namely the production, its unit and the costs per unit;
// the typed annual costs stay.
void TelaCustoGrupo::limpaComposicao()
{
    m_xaProducao->setValor(0, cValor, QString());
    m_xaProducao->setValor(0, cUnitario, QString());
    // Emptied by hand because a profile with mantemUnitariosSemProducao keeps the old costs per
    // unit when there is no production, and they would still show the former composition.
    for (int r = 0; r < m_xaItensCusto->linhas(); ++r)
        m_xaItensCusto->setValor(r, cUnitario, QString());
    defineCabecalhoUnidade(QString());
    TDBGrid3()->atualiza();
    somagrid();
}

} // namespace zev
