#pragma once
// The feed and mass balance of the report's plants (nodes C1.3.1.2 and C1.3.1.2.1): for each plant and each ore or
// pre-beneficiated product fed to it, the quantity received from the declarant's mines (for a product from other
// plants), the quantity bought from suppliers, the quantity treated and the stocks with a signed adjustment. The
// suppliers are edited in the shared supplier dialog and stored with the balance; a button shows everything that fed
// the chosen plant.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "plant/balanco/BalancoMassa.h"

#include <initializer_list>

class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zev {

class GradeLista;
class UCComboBox;
class ValorMonetario;

class frmProducaoBeneficiadaBalanco : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmProducaoBeneficiadaBalanco(QWidget* parent = nullptr);
    ~frmProducaoBeneficiadaBalanco() override;

    UCComboBox* cmbUsina() const;
    UCComboBox* cmbMinerio() const;
    ValorMonetario* campo(const char* nome) const;
    QRadioButton* opcao(const char* nome) const;
    QLabel* rotulo(const char* nome) const;
    QPushButton* cmdCadastrarFornecedor() const;
    QPushButton* cmdDetalhesTransf() const;
    QPushButton* cmdCadastrarMinerio() const;
    GradeLista* TdbGridProdDados() const;
    const mineracao::FornecedoresItem& fornecedores() const { return m_fornecedores; }

    void cmdCadastrarFornecedor_Click();
    void cmdDetalhesTransf_Click();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    bool ConfirmaExclusao() override;
    QString PerguntaExclusao() const override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void MontaTelaBalanco();
    void CarregaDados(const usina::RegistroBalanco& registro, const QString& textoUsina, const QString& textoItem);
    void PosicionaPrimeiroCombo();
    void cmbUsina_Click();
    void cmbMinerio_Click();
    void cmbMinerio_LostFocus();
    void habilitaListas(bool sim);
    void posicionaGrade(const mineracao::ItemUsina& item);
    void OptNao_Click();
    void fornecedoresMudaram();
    void AtualizaTxtMinasTerceiros();
    void AtualizaEstoqueFinalMinerio();
    void ajusteMudou();
    void mostraItem(qint64 idItem, bool comUnidade);
    void restauraPergunta();
    // Options of a group unchecked (unchecking the checked one alone leaves it checked).
    void desmarca(std::initializer_list<const char*> nomes);
    double somaFornecedores() const;
    std::optional<mineracao::ItemUsina> itemEscolhido() const;
    usina::RegistroBalanco registroDaTela() const;
    void escreve(const char* nome, double valor);
    void mostra(const char* nome, const std::optional<double>& valor);
    std::optional<double> figura(const char* nome) const;
    // The field's figure as the checks and the arithmetic read it: every decimal of the one written into it.
    QString texto(const char* nome) const;

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    QString m_proprietario; // gstrProprietarioCPF_CNPJ
    mineracao::FornecedoresItem m_fornecedores;
    // The suppliers were changed (the dialog, or "Não" confirmed): the save writes them.
    bool m_fornecedoresAlterados = false;
    bool m_carregando = false;
    bool m_atualizandoGrade = false;
    bool m_cascata = false;
    bool m_perguntando = false;
    QString m_ajusteAnterior;
    std::optional<mineracao::ItemUsina> m_gravado;
};

} // namespace zev
