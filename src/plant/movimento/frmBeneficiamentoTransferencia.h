#pragma once
// The dialog of the transfers of a beneficiated line to other plants: to which plants of the report the product
// was sent for treatment, and how much went to each. It edits the movement screen's list of the line's transfers
// with its own tool bar (New, Save, Delete, Undo) on the shared mode machine; every transfer saved or removed is
// in the screen's list at once, and the screen stores the list with its line. A plant of a third party not yet
// registered is registered through the plant registration the program gives (DefineCadastroUsina).

#include "controls/DialogoRegistro.h"
#include "plant/movimento/ListasBeneficiada.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"

#include <QList>
#include <QString>

#include <functional>

class QToolBar;

namespace zev {

// What the plant registration reads when this dialog opens it: the report, the line as the dialog shows it, and the
// plants the line names (its own plant and those of its list; owner and plant), which the screen stores with the line
// only later.
struct CadastroUsinaBeneficiada {
    ChaveRelatorio chave;
    QString usina;
    QString minerio;
    QString produto;
    QList<std::pair<QString, qint64>> usinas;
};
// Opens the plant registration over the dialog ("ProdBeneficiada" its origin) and returns the id of the plant it
// stored, 0 when none was.
using AbreCadastroUsinaBenef = std::function<qint64(QWidget* dialogo, const CadastroUsinaBeneficiada& contexto)>;

class frmBeneficiamentoTransferencia : public DialogoRegistro {
    Q_OBJECT
public:
    frmBeneficiamentoTransferencia(AbridorTransfBeneficiada& abridor, QWidget* parent = nullptr);

    // The registration the "Cadastrar Usina" button opens; without one the button is not shown.
    static void DefineCadastroUsina(AbreCadastroUsinaBenef abre);

    // A transfer was saved or removed while the dialog was open.
    bool alterou() const { return m_alterou; }

    QToolBar* tlbTransferencia() const { return m_barra; }
    UCComboBox* cmbUsina() const { return lista(QStringLiteral("cmbUsina")); }
    ValorMonetario* txtQuantidade() const { return numero(QStringLiteral("txtQuantidade")); }
    GradeFlex* msfgTransferencia() const { return grade(QStringLiteral("msfgTransferencia")); }
    void msfgTransferencia_Click();
    void cmdUsina_Click();

    // Rows of the list are counted from 1: the first free one and the one shown.
    int intLinhaLivre = 1;
    int intLinhaAtual = 1;

protected:
    void InicioComando(int indice) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool AvisaGravacao(int modo) const override { return modo == 1; }
    bool ExcluirRegistro() override;
    bool AvisaExclusao() const override { return false; }
    QString TituloPerguntaExclusao() const override { return windowTitle(); }
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override { return int(m_abridor.transferencias.size()); }
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void RecarregaAposExcluir() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregaUsinas();
    // The list's plants under the names the report gives them now (the registration may have renamed one).
    void renomeiaTransferencias();
    void PreencheGridTransferencia();
    // The duplicate check: a plant chosen that is listed already is recovered (Yes) or given up (No).
    void cmbUsina_LostFocus();
    void marcaAlterada();
    usina::UsinaDestino usinaEscolhida() const;
    qsizetype posicaoUsina(qint64 idUsina) const;

    AbridorTransfBeneficiada& m_abridor;
    QList<usina::UsinaDestino> m_usinas;
    QToolBar* m_barra = nullptr;
    bool m_alterou = false;
    bool m_verificando = false;
};

} // namespace zev
