#pragma once
// The cost screen of a unit's cost groups (mines: node C1.2.1.7, plants: C1.3.1.4): a unit of the report, the
// products or ore lines of a new group chosen from a drop-down list, the annual cost per cost item with the
// sub-totals, the total, the unit cost and each item's cost per unit of production, and the mean sale price. The
// list at the bottom holds the stored groups; picking one shows it, its unit and products locked.
//
// This class holds what the mines and plants share over the cost sheet (TelaFolhaCusto): the drop-down list's
// opening and closing, the stored groups' list, the tool bar's steps and the checks of the costs and the price. A
// kind's screen derives from it with its profile and builds its own layout, its selection list, the showing of a
// stored group and its writes.

#include "unidades/custo/TelaFolhaCusto.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace zev {

// The statements of a kind's lists: the stored groups; every unit with production; those with a product outside
// every group; the one unit given, when it has production.
struct ConsultasCusto {
    std::function<ConsultaPorGrupos(const ChaveRelatorio&)> grupos;
    std::function<ConsultaLista(const ChaveRelatorio&)> unidades;
    std::function<ConsultaLista(const ChaveRelatorio&)> unidadesSemGrupo;
    std::function<ConsultaLista(const ChaveRelatorio&, qint64)> unidade;
};

// What a stored group shows: its products (each as "name (unit)"), its unit and its cost values.
struct GrupoMostrado {
    QStringList produtos;
    QString unidade;
    unidades::CustosGuardados custos;
};

class TelaCustoGrupo : public TelaFolhaCusto {
    Q_OBJECT
public:
    QLineEdit* TxtMinerio() const { return m_layout.controle<QLineEdit>(QStringLiteral("TxtMinerio")); }
    QPushButton* btGrid() const { return m_layout.controle<QPushButton>(QStringLiteral("btGrid")); }
    GradeMatriz* TDBGMineriosII() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGMineriosII")); }
    const PonteiroMatriz& xaMinerios() const { return m_xaMinerios; }

    // Shows the group at the list's current row, or empties the screen when there is none.
    void MontaTelaCusto() override;
    // Opens or closes the selection list.
    void btGrid_Click();

protected:
    TelaCustoGrupo(unidades::UnidadeCusto tipo, ConsultasCusto consultas, int colunasSelecao, QWidget* parent);

    // The screen's controls, the kind's own ones (given) after the sheet.
    void criaLayout(const QList<ItemLayout>& proprias = {});
    // After the kind's layout is built: the unit list, the selection box, the sheet's grids, the stored groups'
    // list, the tool bar.
    void ligaControles();
    // The first showing: the first unit chosen when no group is stored, then the frame's loading.
    void inicia();

    // The selection list lost the focus (or was closed): the group is composed from its ticks.
    virtual void TDBGMineriosII_LostFocus() = 0;
    // Whether the unit has sales that call for a price (every product of it).
    virtual bool haVendasUnidade(qint64 unidade, bool& ha, QSqlError* erro) = 0;
    // Fills the selection list with the chosen unit's free products.
    virtual void CriarTrueDBGridHierarquico() = 0;
    // Reads the stored group of the unit.
    virtual bool leGrupo(qint64 unidade, qint64 grupo, GrupoMostrado& mostrado, QSqlError* erro) = 0;
    // After a stored group is shown, before the price grid is opened or closed.
    virtual void aposMostrarGrupo() {}
    // After the screen is cleared for a new group.
    virtual void aposLimpar() {}
    // The kind's own checks after the unit and the products, and its writes.
    virtual bool criticaPropria(qint64 unidade) = 0;
    virtual bool incluiGrupo(qint64 unidade, qint64& grupo, QSqlError* erro) = 0;
    virtual bool alteraGrupo(qint64 unidade, qint64 grupo, QSqlError* erro) = 0;
    virtual bool excluiGrupo(qint64 unidade, qint64 grupo, QSqlError* erro) = 0;

    bool abreLista(GradeLista* lista) override;
    bool comUnitarios() const override;
    void cliqueFolha() override;
    // The price grid opens while the unit's sales call for a price, or a price stands in it.
    void HabilitaPrecoVenda() override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void InicioComando(int indice) override;
    void AposGravar(int modo) override;
    bool novoNaPrimeiraDaUnidade() const override { return true; }
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

    std::optional<qint64> unidadeDoGrupo() const;
    std::optional<qint64> grupoAtual() const;

    // The unit lists.
    void CarregaCombo();
    void SubtrairMinaDaCombo();
    // The unit list holds the stored group's unit alone, chosen.
    void mostraUnidadeDoGrupo(qint64 id);
    // The unit list back to every unit, when it held a group's unit alone.
    void refazUnidades();

    void escondeMinerios();
    // The production and unit of the group composed, and the items' costs per unit, emptied.
    void limpaComposicao();

    // Whether the save at hand changes the stored group shown (not a new one).
    bool alteraGrupoGravado() const { return OperacaoForm == 2; }
    // The save check of the costs and the price, after the kind's own checks: a zero total is refused; then a zero
    // price while the sales of the group's products call for one (a stored group's own products; for a new group
    // those ticked, or every product of the unit when none is). A new group is not priced when the selection list
    // is empty. A failed read of the sales refuses and reports.
    bool criticaCustos(bool listaVazia, const std::function<bool(bool& ha, QSqlError* erro)>& vendas);

    const ConsultasCusto m_consultas;
    PonteiroMatriz m_xaMinerios;
    // Set by New: the clearing narrows the unit list to the units with a product outside every group.
    bool m_blnAtualizaListaMinas = false;

private:
    // Runs a write on the stored group shown; a failure goes to the frame.
    bool noGrupoMostrado(const std::function<bool(qint64, qint64, QSqlError*)>& escrita, bool gravacao);

    // The unit list holds the shown group's unit alone (it is locked then); clearing the screen fills it again.
    bool m_soUnidadeDoGrupo = false;
};

} // namespace zev
