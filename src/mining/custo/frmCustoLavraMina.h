#pragma once
// The mining cost chapter (node C1.2.1.7): the ore lines a mine produced in the base year, gathered into cost
// groups whose ores share their substances, and for each group the annual cost per cost item, the mean sale
// price at the mine and whether mining and beneficiation costs are declared jointly. The sheet derives the
// sub-totals, the total, the unit cost and each item's cost per unit of production. The list at the bottom holds
// the stored groups; picking one shows it.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question; the reads and writes go through CustoLavraMina, what the sheet and the ore list hold through
// FolhaCustoLavra. The handlers of the two grids are in frmCustoLavraMinaGrade.cpp.

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/ChaveRelatorio.h"
#include "mining/custo/CustoLavraMina.h"
#include "mining/custo/FolhaCustoLavra.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace zev {

class frmCustoLavraMina : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmCustoLavraMina(QWidget* parent = nullptr);
    ~frmCustoLavraMina() override;

    // The columns of the sheet's arrays, and of the ore selection list.
    using enum mineracao::ColunaCusto;
    using enum mineracao::ColunaMinerio;

    UCComboBox* UccmbMina() const { return m_layout.controle<UCComboBox>(QStringLiteral("UccmbMina")); }
    QLineEdit* TxtMinerio() const { return m_layout.controle<QLineEdit>(QStringLiteral("TxtMinerio")); }
    QPushButton* btGrid() const { return m_layout.controle<QPushButton>(QStringLiteral("btGrid")); }
    GradeMatriz* TDBGMineriosII() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGMineriosII")); }
    GradeMatriz* TDBGrid1() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1")); }
    GradeMatriz* TDBGrid2() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid2")); }
    GradeMatriz* TDBGrid3() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid3")); }
    GradeMatriz* msfgCustoMedioTotal() const
    {
        return m_layout.controle<GradeMatriz>(QStringLiteral("msfgCustoMedioTotal"));
    }
    GradeLista* TDBGridCusto() const { return m_layout.controle<GradeLista>(QStringLiteral("TDBGridCusto")); }
    QGroupBox* fraCustosBeneficiamento() const
    {
        return m_layout.controle<QGroupBox>(QStringLiteral("fraCustosBeneficiamento"));
    }
    QRadioButton* OptSim() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptSim")); }
    QRadioButton* OptNao() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptNao")); }
    const PonteiroMatriz& xaItensCusto() const { return m_xaItensCusto; }
    const PonteiroMatriz& xaProducao() const { return m_xaProducao; }
    const PonteiroMatriz& xaCustoTotal() const { return m_xaCustoTotal; }
    const PonteiroMatriz& xaPrecoVenda() const { return m_xaPrecoVenda; }
    const PonteiroMatriz& xaMinerios() const { return m_xaMinerios; }
    bool blnMovimentoBeneficiamento() const { return m_blnMovimentoBeneficiamento; }

    // Shows the group at the list's current row, or empties the screen when there is none.
    void MontaTelaCusto();
    // Recomputes the sub-totals, the total, the unit cost and the items' unit costs.
    void somagrid();
    // Opens or closes the ore selection list.
    void btGrid_Click();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void AposExcluir() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void TeclaEsc() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    static inline const QString kLegenda = QStringLiteral("Custo da Lavra");

    static QColor CorFechada();
    void criaControles();
    mineracao::FolhaCusto folha() const;
    void preenchegrid();
    void posicionaBarra();
    std::optional<qint64> minaEscolhida() const;

    // The mine lists.
    void CarregaCombo();
    void SubtrairMinaDaCombo();
    void UccmbMina_Click();

    // The ore selection list and the group it composes.
    void CriarTrueDBGridHierarquico();
    void escondeMinerios();
    QList<mineracao::LinhaMinerioCusto> linhasEscolhidas() const;
    void TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant& anterior, bool& cancelar);
    void TDBGMineriosII_EdicaoCelula(int coluna);
    void TDBGMineriosII_CliqueGrade();
    void TDBGMineriosII_LostFocus();
    void Verifica_Minerio();
    enum class EstadoCustos { Fechado, Pergunta, Aberto };
    void aplicaEstadoCustos(EstadoCustos estado);

    // The beneficiation-costs question.
    void OptSim_Click();
    void OptNao_Click();
    void pintaPergunta(const QColor& cor);
    void limpaOpcoes();
    void habilitaPergunta(bool habilitar);

    // The sheet.
    void LimpaCamposCusto();
    void habilitaGradesCusto(bool habilitar);
    void HabilitaPrecoVenda();
    void ATUALIZAGRID();
    void TDBGrid1_TeclaPressionada(int& codigo, int shift);
    void TDBGrid1_TeclaDigitada(int& codigo);
    void TDBGrid1_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    void TDBGrid1_LostFocus();
    void TDBGrid2_TeclaDigitada(int& codigo);
    void TDBGrid2_LostFocus();
    bool linhaSubtotal(int linha) const;
    void defineCabecalhoUnidade(const QString& unidade);

    std::optional<qint64> grupoAtual() const;
    std::optional<qint64> minaDoGrupo() const;

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    QVector<mineracao::ItemCusto> m_itens;
    PonteiroMatriz m_xaItensCusto;
    PonteiroMatriz m_xaProducao;
    PonteiroMatriz m_xaCustoTotal;
    PonteiroMatriz m_xaPrecoVenda;
    PonteiroMatriz m_xaMinerios;
    // The substance rows of the ore selection list, row by row.
    QList<mineracao::LinhaMinerioCusto> m_linhas;
    // The first line chosen for the group being composed: its substances and ore.
    QList<qint64> m_substanciasReferencia;
    qint64 m_minerioReferencia = 0;
    bool m_blnCarregando = false;
    bool m_blnAtualizaListaMinas = false;
    // The mine list holds the shown group's mine alone (it is locked then); clearing the screen fills it again.
    bool m_soMinaDoGrupo = false;
    bool m_blnMovimentoBeneficiamento = false;
    // The mine and group the last save stored.
    std::optional<QPair<qint64, qint64>> m_grupoGravado;
};

} // namespace zev
