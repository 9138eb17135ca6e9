#pragma once
// The plant environment chapter (node C1.3.1.8): for each beneficiation plant of the report, the liquid effluents
// and solid tailings generated and the area reforested in the base year, the environmental impacts, the control
// and monitoring measures, the management structure (EIA, RIMA, PRAD, PCA), the tailings-dam answer and the kinds of
// environmental accident registered. The shared environment screen does the work; this one lays the plant's
// controls out and gives its answers, checks and typing rules; the reads and writes go through MeioAmbienteUsina.

#include "plant/meioambiente/MeioAmbienteUsina.h"
#include "unidades/meioambiente/TelaMeioAmbiente.h"

namespace zev {

class frmUsinaMeioAmbiente : public TelaMeioAmbiente {
    Q_OBJECT
public:
    explicit frmUsinaMeioAmbiente(QWidget* parent = nullptr);

    UCComboBox* cmbUsina() const { return cmbUnidade(); }
    // Nothing declared: no quantity (a "0" is one), box, dam answer or list item.
    bool TodosCamposVazios() const override;

protected:
    // The plant's answers: shown, or none, and written from the screen with the dam answer and the lists.
    void MostraVazia() override;
    bool MostraUnidade(qint64 id, QSqlError* erro) override;
    bool GravaUnidade(qint64 id, QSqlError* erro) override;
    bool CriticaGravacao() override;
    // Whole numbers only in the three quantities; Delete in the accident list clears its choice.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void mostra(const usina::MeioAmbienteUsina& dados);
    bool teclaQuantidade(ValorMonetario* campo, QEvent* evento);
};

} // namespace zev
