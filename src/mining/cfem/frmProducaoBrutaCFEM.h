#pragma once
// The royalty (CFEM) chapter of raw production (node C1.2.1.5.3): one ore group at a time. A new group is
// chosen downwards (mine, process, municipality of movement lines whose ores are in no group yet), its ores
// ticked in the ore grid, which admits only ores of one grouping substance and names the group; the upper grid
// then sums the ores' monthly sales, consumption and transfer values from the stored movement and the lower
// grid takes the value of the operations from them, the ICMS, other deductions, royalty paid and months of
// competence typed by the user, and derives the net revenue. A stored group shows its stored figures with the
// movement as it stands now; its mine, process, municipality and ores no longer change.
//
// The reads and writes go through CFEMProducaoBruta, the grid arithmetic through GradeCFEM; every save and
// delete is one transaction of the frame.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "mining/cfem/CFEMProducaoBruta.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace zev {

class GradeLista;
class GradeMatriz;
class UCComboBox;
class ValorMonetario;

class frmProducaoBrutaCFEM : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmProducaoBrutaCFEM(QWidget* parent = nullptr);
    ~frmProducaoBrutaCFEM() override;

    UCComboBox* cmbMina() const;
    UCComboBox* cmbVELM() const;
    UCComboBox* cmbMunicipio() const;
    QLineEdit* TxtMinerio() const;
    QPushButton* btGrid() const;
    ValorMonetario* CreditosCFEM() const;
    GradeMatriz* TDBGMineriosII() const;
    GradeMatriz* tdbgridCFEM() const;
    GradeMatriz* tdbgridCFEM2() const;
    GradeLista* TdbGridProdDados() const;

    // 1 once the user changed a month's other deductions; the next save's reminder clears it.
    int Flag = 0;

    // The totals of both grids into their footers, empty amount cells made "0,00".
    void SOMATOTAL_CFEM();

protected:
    bool CriticaGravacao() override;
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    QString TituloPerguntaExclusao() const override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void EntraEstadoVazio() override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // The caption of the screen's messages.
    static QString legenda();
    void criaControles();
    void criaGrades();
    void posicionaBarra();

    // Selection.
    // The stored group the list is on.
    mineracao::GrupoCFEM grupoDaLista() const;
    // The three locked combos of a stored group hold what it names only; New fills them for a choice.
    void CarregaTodos(const mineracao::GrupoCFEM& grupo);
    void CarregaDados(const mineracao::GrupoCFEM& grupo);
    void PosicionaPrimeiroCombo();
    void cmbMina_Click();
    // The chosen mine into the main window's status bar.
    void mostraMinaEscolhida() const;
    void cmbVELM_Click();
    void cmbMunicipio_Click();
    void preencheCombo(UCComboBox* combo, const ConsultaLista& consulta);
    // The process, mine and municipality chosen; empty when one of them is not.
    std::optional<mineracao::GrupoCFEM> localEscolhido() const;

    // Ore grid.
    void CriarTrueDBGridHierarquico();
    void btGrid_Click();
    void TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant& anterior, bool& cancelar);
    void TDBGMineriosII_AposGravarCelula(int coluna);
    void MontaDescricao();
    bool marcada(int linha) const;
    QList<mineracao::MembroCFEM> membrosMarcados() const;

    // Monthly grids.
    void TxtMinerio_Change();
    void LimpaCampos_ComboMinerio();
    void preenchegridCFEM(const mineracao::DadosGrupoCFEM& dados);
    void preenchegridCFEM1();
    void HabilitarColunasGrid();
    void tdbgridCFEM2_TeclaDigitada(int& caractere);
    void tdbgridCFEM2_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    void coresColunas();
    void marcaColunas(int primeira, int ultima);
    bool gravaGrupo(mineracao::GrupoCFEM grupo);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz xaMinerios;
    PonteiroMatriz gxaValoresCFEM;
    PonteiroMatriz gxaApuracaoCFEM;
    QList<mineracao::LinhaMinerioCFEM> m_linhasMinerio;
    // The grouping substances of the first ore ticked while none was: every other tick must match them.
    QList<qint64> m_referencia;
    // The stored group on screen; empty while a new one is entered.
    std::optional<mineracao::GrupoCFEM> m_grupoMostrado;
    // The group the last save wrote.
    mineracao::GrupoCFEM m_grupoGravado;
    bool blnCarregandoLista = false;
    bool blnMontandoTela = false;
    bool blnPosicionandoCombos = false;
};

} // namespace zev
