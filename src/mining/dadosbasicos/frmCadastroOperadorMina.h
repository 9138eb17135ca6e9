#pragma once
// The operator dialog of the mine screen: the person or company that executes the mining of a mine worked
// by others. The mine screen owns one instance for its whole life and the exchange row it shares with it;
// the dialog shows the row each time it is shown and writes its fields back into it when the user saves.
// It writes no table: the mine screen stores the operator with the mine. New, Save, Delete and Undo run on the
// program's mode machine, without a transaction; the row is its one record.
//
// Column 5 of the row carries the legal nature's catalogue id (IdNaturezaJuridica), as the activity and the
// municipality travel as theirs.

#include "controls/DialogoRegistro.h"
#include "controls/RegraCritica.h"
#include "core/ChaveRelatorio.h"
#include "mining/dadosbasicos/MatrizOperador.h"

#include <QString>
#include <QVector>

class QComboBox;
class QSqlRecord;
class QToolBar;

namespace zev {

class CampoMascara;

class frmCadastroOperadorMina : public DialogoRegistro {
    Q_OBJECT
public:
    frmCadastroOperadorMina(ChaveRelatorio relatorio, mineracao::MatrizOperador& matriz, QWidget* parent = nullptr);

    // The dialog's caption and the controls its sources both reach by name.
    static inline const QString kLegenda = QStringLiteral("Cadastro do executor da lavra");
    static inline const QString kNome = QStringLiteral("txtNome");
    static inline const QString kUF = QStringLiteral("cmbUF");
    static inline const QString kMunicipio = QStringLiteral("cmbMunicipio");

    // Empties the fields and the whole exchange row.
    void LimpaCampos() override;

    // Set to "Normal" by the mine screen each time it shows a mine.
    QString blnFrmOperacao;
    // The id shown is known in another person table of the report.
    bool blnExisteCadastro = false;
    // A field that other person tables share was edited; the mine screen sets it back after storing.
    bool blnAlteraCadastro = false;

    // The record tool bar of the mode machine (New stays disabled: the dialog holds one operator).
    QToolBar* tlbOperadorMina() const { return m_barra; }
    // Runs a tool-bar button as a click does.
    void tlbOperadorMina_ButtonClick(int indice);
    void cmdRetornar_Click();

    // Row 0 holds an operator.
    bool ExisteOperador() const;

protected:
    // The mode machine's hooks: the row is the record; Save writes the fields into it, Delete empties it.
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    QString PerguntaExclusao() const override;
    void RecarregaAposExcluir() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override { return ExisteOperador() ? 1 : 0; }
    void InicioComando(int indice) override;
    void AposGravar(int modo) override;
    void AjustaBotoes(EstadoBarra estado) override;

    void AoMostrar() override { Form_Activate(); }
    // "Retornar" and the window's close: the id checked first, the question while the edit state lasts.
    void AntesDeRetornar() override;
    bool EntradaPendente() const override;
    void AoRetornar() override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Tipo { Pessoa, Empresa };

    void criaControles();
    void ligaCampos();
    void Form_Activate();
    void MontaTelaOperador();
    void CarregarMatriz();
    bool CriticaOperador();
    bool regraEspecialFalha(int especial) const;
    void SetaTooBox(QWidget* controle);
    void aplicaTipo(Tipo tipo);
    void aplicaTipoPeloId();
    void trocaTelefone(int tipo);
    void telefonesNoPrimeiro();
    void cmbUF_Click();
    void defineUF(const QString& uf);
    void recarregaMunicipios();
    void limpa();
    void preencheDe(const QSqlRecord& registro, bool operadorCadastrado);
    void mskCPFCNPJ_GotFocus();
    void mskCPFCNPJ_LostFocus();
    void mskCPFCNPJ_ConteudoAlterado();

    CampoMascara* mskCPFCNPJ() const;
    CampoMascara* mskCEP() const;

    ChaveRelatorio m_relatorio;
    mineracao::MatrizOperador& m_matriz;
    QToolBar* m_barra = nullptr;
    QVector<RegraCritica> m_regras;
    bool blnCPFCNPJValidado = true;
    bool blnCadastroRecuperado = false;
    // Fields filled by the program raise no edit and no clearing.
    bool m_preenchendo = false;
    // The identification check runs to its end before the field can be left again.
    bool m_verificando = false;
};

} // namespace zev
