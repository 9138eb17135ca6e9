#pragma once
// The mine environment chapter (node C1.2.1.11): for each mine of the report, the operating licence, the waste
// generated and the area reforested in the base year, the environmental impacts, the control and monitoring
// measures, the management structure (EIA, RIMA, PRAD, PCA), the recovery programme of degraded areas and the kinds
// of environmental accident registered. The list at the bottom holds the mines with environment data; picking one
// shows it. New ("Selecionar Mina") offers the mines still to be registered.
//
// The shared environment screen runs the mine's choice, the lists and the tool bar's steps; this class lays the
// mine's controls out and gives its answers, checks and typing rules; the reads and writes go through
// MeioAmbienteMina.

#include "mining/meioambiente/MeioAmbienteMina.h"
#include "unidades/meioambiente/TelaMeioAmbiente.h"

class QLineEdit;

namespace zev {

class CampoMascara;

class frmMinMeioAmb : public TelaMeioAmbiente {
    Q_OBJECT
public:
    explicit frmMinMeioAmb(QWidget* parent = nullptr);

    UCComboBox* cmbMina() const { return cmbUnidade(); }
    QLineEdit* caixa(const QString& nome) const; // txtNumero, txtOrgao
    CampoMascara* mskData() const;

    // True when nothing of a mine's environment data is on the screen ("Inexistente" is not looked at).
    bool TodosCamposVazios() const override;

protected:
    bool CriticaGravacao() override;
    bool MostraUnidade(qint64 id, QSqlError* erro) override;
    void MostraVazia() override;
    bool GravaUnidade(qint64 id, QSqlError* erro) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void mostra(const mineracao::MeioAmbienteMina& dados);
    void limpaOpcoes();
    void aplicaPrade();
    bool teclaQuantidade(ValorMonetario* campo, QEvent* evento);
    void mskData_LostFocus();

    bool m_validandoData = false;
};

} // namespace zev
