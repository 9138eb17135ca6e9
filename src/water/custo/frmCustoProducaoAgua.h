#pragma once
// The production cost of the mineral-water complexes (node C1.4.1.8): for one complex of the report and one use of
// its water at a time, the annual cost per cost item with the direct and indirect sub-totals, the total, the cost
// per litre marketed in the base year and the mean sale price at the source. A cost is declared once per complex
// and use: the use list offers the uses produced and sold in the base year that have no cost yet, and after New
// the complex list the complexes with such a use; a stored cost is reached through the list at the bottom and
// changed or deleted there.
//
// The shared cost sheet (TelaFolhaCusto) runs the complex list, the grids, their totals and the stored costs'
// list; this class adds the use list, the recall of a stored cost, the check and the writes (CustoAguaMineral).

#include "unidades/custo/TelaFolhaCusto.h"

#include <optional>

namespace zev {

class frmCustoProducaoAgua : public TelaFolhaCusto {
    Q_OBJECT
public:
    explicit frmCustoProducaoAgua(QWidget* parent = nullptr);

    UCComboBox* UCDenominaMinerio() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCDenominaMinerio")); }

    void MontaTelaCusto() override;
    // The litres the chosen use marketed, in the production row.
    void QuantidadeComercializadaUso();
    // On leaving the use list: a cost stored for the complex and use chosen is offered again.
    void CarregaInfo();

protected:
    bool abreLista(GradeLista* lista) override;
    void UccmbMina_Click() override;
    bool comUnitarios() const override;

    void LimpaCampos() override;
    void InicioComando(int indice) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    std::optional<qint64> usoEscolhido() const;
    void UCDenominaMinerio_Click();
    // The complexes that have movement, or (after New) those with a use still without a cost.
    void CarregaCombo();
    void ComboNovoValor();
    // The stored cost of the complex and use shown on the sheet.
    bool mostraCusto(qint64 complexo, qint64 uso);
    bool grava();

    // Set by New: the clearing offers only the complexes with a use still without a cost.
    bool m_blnRecarregaComplexos = false;
    // A stored cost is being shown: the complex's choice leaves the use list to it.
    bool m_montando = false;
};

} // namespace zev
