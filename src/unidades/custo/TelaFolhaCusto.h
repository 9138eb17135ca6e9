#pragma once
// The cost screens of the unit kinds (mines: node C1.2.1.7, plants: C1.3.1.4, mineral-water complexes: C1.4.1.8):
// a unit of the report and what it produced, the annual cost per cost item with the sub-totals, the total, the
// unit cost and each item's cost per unit of production, and the mean sale price. The list at the bottom holds the
// stored costs; picking one shows it.
//
// This class holds what every kind shares: the unit list, the four grids of the sheet with their typing and
// totals, the stored costs' list and its moves, and the place of the tool bar. A kind's screen derives from it
// with its profile, builds its layout and says what it costs (a group of products, a use of the water), how a
// stored cost is shown and how it is written. The grid handlers are in TelaFolhaCustoGrade.cpp.

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/custo/FolhaCusto.h"

#include <optional>

namespace zev {

// What the cost screens of the unit kinds show differently.
struct PerfilCustoGrupo {
    // The profile of a kind.
    static PerfilCustoGrupo De(unidades::UnidadeCusto tipo);

    unidades::UnidadeCusto tipo = unidades::UnidadeCusto::Mina;
    QString nome;            // the form's name
    QString legenda;         // its caption
    QString legendaItens;    // the heading of the items' descriptions
    QString legendaUnitario; // the heading of the items' costs per unit while no unit of production is known
    // The width of the sheet's descriptions, in twips; the costs per unit take what it leaves.
    int larguraDescricao = 4635;
    unidades::PerfilFolhaCusto folha;
    // The window and the tool bar's place, in twips.
    int altura = 0;
    int largura = 0;
    int barraEsquerda = 0;
    int barraTopo = 0;
    int barraLargura = 0;
    // The unit's number and name in the unit list.
    QString campoUnidade;
    QString campoTextoUnidade;
    // What is costed within the unit (a group's number, a use of the water) and the production in the stored
    // costs' list.
    QString campoGrupo;
    QString campoProducao;
    // The stored costs' list: its columns.
    QVector<ColunaLista> colunasLista;
};

class TelaFolhaCusto : public TelaCapitulo {
    Q_OBJECT
public:
    ~TelaFolhaCusto() override;

    // The columns of the sheet's arrays.
    using enum unidades::ColunaCusto;

    UCComboBox* UccmbMina() const { return m_layout.controle<UCComboBox>(QStringLiteral("UccmbMina")); }
    GradeMatriz* TDBGrid1() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1")); }
    GradeMatriz* TDBGrid2() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid2")); }
    GradeMatriz* TDBGrid3() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid3")); }
    GradeMatriz* msfgCustoMedioTotal() const
    {
        return m_layout.controle<GradeMatriz>(QStringLiteral("msfgCustoMedioTotal"));
    }
    GradeLista* TDBGridCusto() const { return m_layout.controle<GradeLista>(QStringLiteral("TDBGridCusto")); }
    const PonteiroMatriz& xaItensCusto() const { return m_xaItensCusto; }
    const PonteiroMatriz& xaProducao() const { return m_xaProducao; }
    const PonteiroMatriz& xaCustoTotal() const { return m_xaCustoTotal; }
    const PonteiroMatriz& xaPrecoVenda() const { return m_xaPrecoVenda; }

    // Shows the cost at the list's current row, or empties the screen when there is none.
    virtual void MontaTelaCusto() = 0;
    // Recomputes the sub-totals, the total, the unit cost and the items' unit costs.
    void somagrid();

protected:
    TelaFolhaCusto(PerfilCustoGrupo perfil, QWidget* parent);

    // The screen's controls: the unit's frame (given), the sheet, the kind's own controls (given), the stored costs'
    // list and what stands over the rest (given).
    void criaLayout(const QList<ItemLayout>& moldura, const QList<ItemLayout>& proprias = {},
                    const QList<ItemLayout>& sobrepostas = {});
    // After the kind's layout is built: the unit list, the stored costs' list, the sheet's grids, the tool bar.
    void ligaFolha();

    // Opens the stored costs' list for the report.
    virtual bool abreLista(GradeLista* lista) = 0;
    // Another unit was chosen (by the user or by code).
    virtual void UccmbMina_Click() = 0;
    // Whether the items' costs per unit are computed: once it is known what is costed.
    virtual bool comUnitarios() const = 0;
    // A click somewhere on the sheet or on the list (the group screens close their selection list).
    virtual void cliqueFolha() {}
    // Opens or closes the price as the kind's rule says (the price is always open unless a kind says otherwise).
    virtual void HabilitaPrecoVenda() {}

    int QuantidadeRegistros() const override;
    void MontaTela() override;
    void InicioComando(int indice) override;
    // After a save the list is read again and shows the cost stored; after a delete it is read again.
    void AposGravar(int modo) override;
    void AposExcluir() override;
    // A new cost is shown at its unit's first row of the list.
    virtual bool novoNaPrimeiraDaUnidade() const { return false; }
    void AposNovo() override;
    void TeclaEsc() override;
    void resizeEvent(QResizeEvent* evento) override;

    static QColor CorFechada();
    unidades::FolhaCusto folha() const;
    std::optional<qint64> unidadeEscolhida() const;
    void carregaUnidades(const ConsultaLista& consulta);
    // Empties a list and fills it from the statement.
    void carregaLista(UCComboBox* lista, const ConsultaLista& consulta);
    // Places the stored costs' list, without showing it, on the row of the unit and what is costed in it (the
    // unit's first row when that is not given); false when there is none.
    bool localiza(qint64 unidade, std::optional<qint64> grupo);

    // The sheet.
    void LimpaCamposCusto(bool cabecalho = true);
    void ATUALIZAGRID();
    void TDBGrid2_LostFocus();
    void defineCabecalhoUnidade(const QString& unidade);
    bool linhaSubtotal(int linha) const;
    // Message 109; the items grid redrawn; false.
    bool recusa();

    const PerfilCustoGrupo m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    QVector<unidades::ItemCusto> m_itens;
    PonteiroMatriz m_xaItensCusto;
    PonteiroMatriz m_xaProducao;
    PonteiroMatriz m_xaCustoTotal;
    PonteiroMatriz m_xaPrecoVenda;
    bool m_blnCarregando = false;
    // The unit and what is costed in it that the last save stored.
    std::optional<QPair<qint64, qint64>> m_gravado;

private:
    void preenchegrid();
    void posicionaBarra();

    void TDBGrid1_TeclaPressionada(int& codigo, int shift);
    void TDBGrid1_TeclaDigitada(int& codigo);
    void TDBGrid1_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    void TDBGrid1_LostFocus();
    void TDBGrid2_TeclaDigitada(int& codigo);
};

} // namespace zev
