#pragma once
// The legal representatives screen: the people who represent the report's declarant before the agency,
// one at a time in the fields above (CPF and name, address for correspondence, three numbers of each phone
// kind) and all of them in the list below, whose current row is the representative shown. A stored
// representative keeps its CPF; another CPF is another representative.
//
// A representative is a person that other tables may hold too. Leaving the CPF field looks the CPF up
// among the report's representatives (offering to show the one stored) and in the other person tables
// (offering to take the data stored there); a save that touched the data of a person known elsewhere
// offers to carry it into the person's other rows, and every save gives the name to every row of the CPF.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages
// and the save question on leaving; the writes go through RepresentantesLegais.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"

#include <QSqlRecord>

class QLineEdit;

namespace zev {

class CampoMascara;
class GradeLista;
class UCComboBox;

class frmInfCadReprVELM : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmInfCadReprVELM(QWidget* parent = nullptr);

    // Shows the list's current representative (its CPF fixed) and looks the person up in the other person
    // tables; with no current row, the screen is cleared into the empty state.
    void MontaTelaRepresentante();
    void LimpaCampos() override;
    // Leaving the CPF field (the Save of a new representative without a name runs it too): refuses an
    // invalid CPF, offers the report's representative of that CPF or the data stored for the person
    // elsewhere, and proposes the person's name.
    void mskReprCPF_LostFocus();

protected:
    // A new representative's CPF is looked up first when the look-up decides the save; the question whether
    // to carry the data to the person's other rows is asked once the check passed, before anything is
    // written.
    bool CriticaGravacao() override;
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    QString PerguntaExclusao() const override;
    // Every tool-bar command allows the save again and normalises the name, whatever the button.
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    // Esc shows the current row again, leaving the tool bar as it is.
    void TeclaEsc() override;
    void ControleAlterado(QWidget* controle) override;

    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void ligaCampos();
    void abreGrade();
    void posicionaBarra();
    void mudancaCelulaAtual();
    void ufClick();
    void trocaTelefone(int tipo);
    void telefonesNoPrimeiro();
    void nomeLostFocus();
    // A stored representative's CPF, or a person's taken over, stays as it is.
    void fixaCpf();
    // The focus given to the screen goes to its first field that takes it.
    void atualizaCampoInicial();
    // New as the tool bar runs it, also while another command (the Save that ran the look-up) is running.
    void comandoNovo();
    // The look-up's answers.
    void recuperaDoRelatorio(const QString& cpf);
    void preenchePessoa(QSqlRecord registro, const QString& cpf);
    // The writes of a save after the row itself: the person's data, then the name to every row of the CPF.
    bool completaGravacao(const ChaveRelatorio& chave, const QString& cpf);

    QLineEdit* texto(const QString& nome) const;
    CampoMascara* mascara(const QString& nome) const;
    UCComboBox* combo(const QString& nome) const;
    QString cpfMostrado() const;

    LayoutTela m_layout;
    GradeLista* m_grade = nullptr;

    // False once the user refused the data found for the CPF: no new representative is stored until a CPF is
    // looked up again.
    bool blnCPFAceito = false;
    // The CPF shown is held in another person table (or by another report's representative).
    bool blnPessoaCadastrada = false;
    // A field was edited since the representative was shown or looked up.
    bool blnAlteraDados = false;
    // The look-up run by Save found the CPF among the report's representatives: nothing is inserted.
    bool blnPermiteGravar = false;
    // The answer to the propagation question of the save under way.
    bool m_propaga = false;
    // The CPF field loses the focus without being left: a look-up is running, or the field is being fixed.
    bool m_semPesquisa = false;
    // The CPF the last save stored, to show its row once the save is committed.
    QString m_cpfGravado;
};

} // namespace zev
