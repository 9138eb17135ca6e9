#pragma once
// The operational-characterization screen: for every title of the report its situation in the base year
// (in activity, paralysed of some kind since some date and for some reason, or mining not started of some
// kind with its dates), and whether the title is leased and whether it was ceded. The grid lists the stored
// characterizations; the fields show the grid's current row, whose title and situation stay fixed, or a
// new row for a title that has none yet. "Detalhes do VELM ..." shows what the legal characterization holds
// about the chosen title.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and
// the save question on leaving; this class supplies the frame's hooks, the field behaviour and the writes,
// which go through CaracterizacaoOperacional. Saving or deleting rebuilds the chapter tree, whose
// ownership-condition node exists while some title is leased or ceded. Its sources:
// frmDirCaractOperacional.cpp (load, display, record operations) and frmDirCaractOperacionalEntrada.cpp
// (the fields' behaviour, the questions and the save check).

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "rights/operacional/CriticaCaracOperacional.h"
#include "unidades/agrupamento/ProcessoVELM.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSqlRecord;

namespace zev {

class CampoMascara;
class GradeLista;
class UCComboBox;

// The data command of the report's stored characterizations, behind the grid.
inline const QString kComandoCaracterizacoes = QStringLiteral("CaracaterizacaoOperacioanlGeral");

class frmDirCaractOperacional : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmDirCaractOperacional(QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    // Lays the detail frame out for the chosen situation.
    void ComboSituaOperacional();
    // Shows the chosen title's legal data in the details dialog.
    void cmdDetalhes_Click();

    // The user accepted that the title's cession (lease) rows of the ownership-condition chapter go when
    // the change is saved. Both belong to the row shown: showing a row or clearing the screen resets them.
    bool blnExcluirCessao = false;
    bool blnExcluirArrendamento = false;

protected:
    void MontaTela() override;
    void LimpaCampos() override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    // The shared deletion dialog (kind 2) when the title has ownership-condition rows or links to units.
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    int QuantidadeRegistros() const override;
    // Only while a title (or, for a stored row, the situation) is chosen.
    bool PodePerguntarGravacao() const override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    // The grid's first row is shown, or, when none is left, the screen is ready for a new row.
    void RecarregaAposExcluir() override;
    // Esc shows the current row again; the mode and the tool bar stay.
    void TeclaEsc() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // frmDirCaractOperacional.cpp
    void criaControles();
    void Form_Load();
    void preencheTitulos(bool somenteSemCaracterizacao);
    void mostraCaracterizacao(const QSqlRecord& registro);
    void AdodCaractOperacional_RegistroMovido(int motivo);
    void atualizaArvore();
    direitos::ProcessoVELM processo() const;
    direitos::CamposCaracterizacao campos() const;

    // frmDirCaractOperacionalEntrada.cpp
    void ligaCampos();
    void CmbDCOSituaOp_Click();
    void CmbDCOTipo_Click();
    void CmbDCOtipos_Click();
    void CmbDCOMotivo_Click();
    void UCcmbVELM_Click();
    void UCcmbVELM_LostFocus();
    void mskDCOData_LostFocus();
    void mskDCODataLavra_LostFocus();
    void opcao_Click(QRadioButton* opcao);
    // A title stops being leased ("A") or ceded ("C"): when it has ownership-condition rows, asks whether they
    // go; No chooses "Sim" again.
    void VerificarExistenciaCessaoArrendamento(QRadioButton* sim, QChar tipo, bool& excluir);
    // The background of a control; for a frame, label or option an invalid colour gives its container's.
    void pinta(const QString& nome, const QColor& cor);
    void mostraMotivo(bool mostra);
    void mostraOutros(bool mostra);
    void mostraData(bool mostra);
    void mostraInicioLavra(bool mostra);

    CampoMascara* mascara(const QString& nome) const;
    UCComboBox* lista(const QString& nome) const;
    QComboBox* combo(const QString& nome) const;
    QLabel* rotulo(const QString& nome) const;
    QRadioButton* opcao(const QString& nome) const;
    QLineEdit* texto(const QString& nome) const;

    const ChaveRelatorio m_chave;
    LayoutTela m_layout;
    GradeLista* m_grade = nullptr;
    // True while a stored row is put on the screen: the answers it shows ask nothing.
    bool blnMontandoTela = false;
    // True while the save check moves the focus: the fields' leaving checks wait for the user.
    bool m_criticando = false;
};

} // namespace zev
