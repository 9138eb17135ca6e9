#pragma once
// The mine environment chapter (node C1.2.1.11): for each mine of the report, the operating licence, the waste
// generated and the area reforested in the base year, the environmental impacts, the control and monitoring
// measures, the management structure (EIA, RIMA, PRAD, PCA), the recovery programme of degraded areas and the kinds
// of environmental accident registered. The list at the bottom holds the mines with environment data; picking one
// shows it. New ("Selecionar Mina") offers the mines still to be registered.
//
// The frame runs the tool bar, the transaction around every write, the delete notice and the save question; this
// class gives the hooks, the lists and the typing rules; the reads and writes go through MeioAmbienteMina.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "mining/meioambiente/MeioAmbienteMina.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zev {

class CampoMascara;
class GradeLista;
class UCComboBox;
class ValorMonetario;

class frmMinMeioAmb : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmMinMeioAmb(QWidget* parent = nullptr);
    ~frmMinMeioAmb() override;

    UCComboBox* cmbMina() const;
    UCComboBox* cmbAcidente() const;
    ValorMonetario* numero(const QString& nome) const; // txtEsteril, txtReflorestada
    QLineEdit* caixa(const QString& nome) const;       // txtNumero, txtOrgao
    CampoMascara* mskData() const;
    QListWidget* lista(const QString& nome) const; // lstImpacto, lstMedidas, lstAcidente
    QCheckBox* marcacao(const QString& nome) const;
    QRadioButton* opcao(const QString& nome) const;
    GradeLista* grdMeioAmbiente() const;
    const QString& strOperacao() const { return m_strOperacao; }

    // True when nothing of a mine's environment data is on the screen ("Inexistente" is not looked at).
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
    void preencheListas();
    void carregaMinas(const ConsultaLista& consulta);
    std::optional<qint64> minaEscolhida() const;
    // Shows the chosen mine (the mine list's Click).
    void cmbMina_Click();
    void mostra(const std::optional<mineracao::MeioAmbienteMina>& dados);
    void limpaOpcoes();
    void aplicaPrade();
    void alterado();
    mineracao::MeioAmbienteMina leTela() const;
    bool grava();
    bool teclaQuantidade(ValorMonetario* campo, QEvent* evento);
    void mskData_LostFocus();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    QString m_strOperacao;
    // The mine the last save stored, on which the list is placed after it.
    std::optional<qint64> m_minaGravada;
    bool m_carregando = true;
    // The list is read again or moved by code: its move shows nothing.
    bool m_atualizandoGrade = false;
    bool m_validandoData = false;
};

} // namespace zev
