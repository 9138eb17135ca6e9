#pragma once
// The plant environment chapter (node C1.3.1.8): for each beneficiation plant of the report, the liquid effluents
// and solid tailings generated and the area reforested in the base year, the environmental impacts, the control
// and monitoring measures, the management structure (EIA, RIMA, PRAD, PCA), the tailings-dam answer and the kinds of
// environmental accident registered. The list at the bottom holds the plants with environment data; picking one
// shows it. New ("Selecionar Usina") offers the plants still to be registered.
//
// The frame runs the tool bar, the transaction around every write, the delete notice and the save question; this
// class gives the hooks and the typing rules; the lists are the shared environment lists, the reads and writes go
// through MeioAmbienteUsina.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "plant/meioambiente/MeioAmbienteUsina.h"

#include <optional>

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace zev {

class GradeLista;
class UCComboBox;
class ValorMonetario;

class frmUsinaMeioAmbiente : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmUsinaMeioAmbiente(QWidget* parent = nullptr);
    ~frmUsinaMeioAmbiente() override;

    UCComboBox* cmbUsina() const;
    UCComboBox* cmbAcidente() const;
    ValorMonetario* numero(const QString& nome) const; // Txtefluentes, txtRejeitos, TxtReflorestada_Usina
    QListWidget* lista(const QString& nome) const;     // lstImpacto, lstMedidas, lstAcidente
    QCheckBox* marcacao(const QString& nome) const;
    QRadioButton* opcao(const QString& nome) const; // OptSim, OptNao
    GradeLista* grdMeioAmbiente() const;
    const QString& strOperacao() const { return m_strOperacao; }

    // True when nothing of a plant's environment data is on the screen (a "0" counts as data).
    bool TodosCamposVazios() const;
    void cmdIncluirAcidenteAmb_Click();
    void cmdExcluirAcidenteAmb_Click();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    bool AvisaGravacao(int modo) const override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void carregaUsinas(const ConsultaLista& consulta);
    std::optional<qint64> usinaEscolhida() const;
    // Shows the chosen plant (the plant list's Click).
    void cmbUsina_Click();
    void mostra(const std::optional<usina::MeioAmbienteUsina>& dados);
    void alterado();
    usina::MeioAmbienteUsina leTela() const;
    bool grava();
    bool teclaQuantidade(ValorMonetario* campo, QEvent* evento);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    QString m_strOperacao;
    // The plant the last save stored, on which the list is placed after it.
    std::optional<qint64> m_usinaGravada;
    bool m_carregando = true;
    // The list is read again or moved by code: its move shows nothing.
    bool m_atualizandoGrade = false;
};

} // namespace zev
