#pragma once
// The production projection of the mineral-water complexes (node C1.4.1.6.2): for one complex of the report, the
// litres of marketable production (sale and/or consumption) projected for each of the three years after the base
// year, one grid row per use of the water with the row and column totals, and, for a complex that bottles water,
// its number of bottling lines and its current installed bottling capacity. The list at the bottom holds the
// complexes with a stored projection; picking one shows it. New offers only the complexes without one.
//
// The frame runs the tool bar, the transaction around every write, the notices and the save question; this class
// gives the hooks, the grid's typing and totals, and the reads and writes go through ProjecaoAgua.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "water/projecao/ProjecaoAgua.h"

#include <optional>

class QGroupBox;
class QLineEdit;

namespace zev {

class GradeLista;
class GradeMatriz;
class UCComboBox;
class ValorMonetario;

class frmAguaMineralProjecaoMovProd : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmAguaMineralProjecaoMovProd(QWidget* parent = nullptr);
    ~frmAguaMineralProjecaoMovProd() override;

    // The columns of the grid: the use, its name, the three years and the row's total.
    enum Coluna { cId, cUso, cAno1, cAno2, cAno3, cTotal, kColunas };

    UCComboBox* UccmbMina() const;
    GradeMatriz* TDBGProjecao() const;
    QGroupBox* Frame2() const;
    QLineEdit* txtNumeroLinhas() const;
    ValorMonetario* txtCapacidade() const;
    GradeLista* TdbGridProdDados() const;
    const PonteiroMatriz& xaProjecao() const { return m_xaProjecao; }

    // Shows the list's current complex, or empties the screen for a new projection when there is none.
    void MontaTelaProjecao();
    // The row totals and the column totals.
    void somagrid();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void posicionaBarra();
    void PreecheGrid();
    void carregaComplexos(const ConsultaLista& consulta);
    std::optional<qint64> complexoEscolhido() const;
    void UccmbMina_Click();
    void TDBGProjecao_TeclaDigitada(int& codigo);
    void pintaAnos(const QColor& cor, int ate);
    agua::ProjecaoComplexo projecaoTela() const;
    bool grava();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_xaProjecao;
    // The complex the last save stored.
    std::optional<qint64> m_gravado;
    // The list is read again or moved by code: its move shows nothing.
    bool m_blnCarregando = false;
};

} // namespace zev
