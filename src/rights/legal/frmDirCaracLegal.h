#pragma once
// The legal-characterization screen: the report's mining-rights titles (process number and year, legal
// title, title number, dates, area, substances and municipalities) in fields above the grid of every
// title of the report, and, for a title of the mining-group kind, the processes it leads, kept in the
// mining-group dialog.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages
// and the save question on leaving; this class supplies the frame's hooks and the fields' behaviour and
// stores through the functions of CaracterizacaoLegal, which keep the main substance of the report's
// mines and plants in step. After each committed write that changes which chapters the titles call for,
// the main window rebuilds its tree. Its sources: frmDirCaracLegal.cpp (load, display, grid, the record
// operations) and frmDirCaracLegalEntrada.cpp (the fields, the process-number and date checks, the
// substance and municipality lists).

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "rights/legal/CaracterizacaoLegal.h"
#include "rights/legal/CriticaCaracLegal.h"

#include <QPointer>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zev {

class CampoMascara;
class GradeMatriz;
class MatrizGrade;
class UCComboBox;
class ValorMonetario;

namespace direitos {

class frmGrupamentoMineiro;

class frmDirCaracLegal : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmDirCaracLegal(QWidget* parent = nullptr);
    ~frmDirCaracLegal() override;

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }
    // The report the screen works on, read once when it opened.
    const ChaveRelatorio& chave() const { return m_chave; }

    // True when a window of the program with that name is open (the substance tip, while it is shown).
    static bool Form_Carregado(const QString& nome);

    // Leaving the legal-title list: the pending members become those stored for the group the shown
    // number leads, when it leads one (the mining-group dialog calls it when it loads).
    void UCcmbDiplomaLegal_LostFocus();
    // The shown process number, "123.456/2001" (the leader the mining-group dialog works for).
    QString ProcessoNaTela() const;
    // After the whole group was taken out in the dialog: no legal title chosen, the focus on the number.
    void GrupamentoExcluido();
    // The mining-group dialog, created (hidden) when it is not loaded.
    frmGrupamentoMineiro* Grupamento();

    // The members added to or kept for the group the title on the screen leads, "123.456/2001", until
    // the title is saved; the mining-group dialog edits them.
    QStringList gcolProcessosAgrupados;

protected:
    // CriticaCaracLegal, the process checks and the confirmation question, all before the frame opens
    // the transaction.
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    QString PerguntaExclusao() const override;
    // The shared deletion dialog (kind 1) when the title has an operational characterization.
    bool ConfirmaExclusao() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void RecarregaAposExcluir() override;
    // Esc shows the current title again and leaves the edit state as it is.
    void TeclaEsc() override;
    void Form_Activate() override;

    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // frmDirCaracLegal.cpp
    void criaControles();
    void Form_Load();
    void preencheCombos();
    // The grid on the titles listed now: their count, and the rows in view read.
    void preenchegrid();
    // Reads the stretches of the rows in view not read yet (before the grid shows, the first rows).
    void leLinhasVisiveis();
    // Reads the stretches from the row `de` to the row `ate` not read yet.
    void leLinhas(int de, int ate);
    // The grid's row, read first when it was not; null when it could not be read.
    const LinhaGradeTitulo* linhaLida(int linha);
    // The grid's row of the title; none when the grid does not list it.
    std::optional<int> linhaDoProcesso(const QString& processo);
    void TotalProcessos();
    void posicionaBarra();
    // A title as MontaTela shows it, or as the recovery offer brings it (its validity date whatever the
    // legal title, the legal-title list disabled, the pickers and the substance flag left alone).
    void mostraTitulo(const TituloArmazenado& titulo, bool recuperacao);
    void selecionaLinhaGrade();
    // The grid read again after a substance or municipality was written at once.
    void atualizaGrade();
    // A row of the grid chosen: its title is shown as stored.
    void TDBGrid1_MudancaCelulaAtual(int linhaAnterior);
    void atualizaArvore();
    DadosTitulo dadosTitulo() const;
    // The stored title the lists write to at once: the title shown unless a new one is typed.
    ProcessoVELM processoArmazenado() const;
    bool tituloArmazenado(bool& armazenado);
    QString confirmacao(const QString& abertura) const;

    // frmDirCaracLegalEntrada.cpp
    void ligaCampos();
    // The leave check of the process number; false when the number cannot be stored (its message shown).
    bool mskCaracLegalVELM_LostFocus();
    void mskCaracLegalDOU_LostFocus();
    void mskCaracLegalData_LostFocus();
    void mskCaracLegalVELM_Change();
    void RecuperarTela();
    bool ChecarVELM();
    bool CriticaCaracLegal();
    void HabilitaValData();
    void UCcmbDiplomaLegal_Click();
    void UCcmbUF_Click();
    void txtCaracLegalArea_TeclaDigitada(int& caractere);
    void cmdGrupamento_Click();
    void cmdDown_Click();
    void cmdUp_Click();
    void cmdDownMuni_Click();
    void cmdUpMuni_Click();
    // Taking the last substance or municipality off a stored title deletes the title after the question.
    void excluiPeloUltimoItem(const QString& pergunta);
    void pinta(QWidget* campo, bool erro);
    int diplomaEscolhido() const;
    void selecionaDiploma(int id);

    CampoMascara* mascara(const QString& nome) const;
    UCComboBox* combo(const QString& nome) const;
    QListWidget* lista(const QString& nome) const;
    QLineEdit* txtCaracLegalNumero() const;
    ValorMonetario* txtCaracLegalArea() const;

    // The screen fills its fields by code: the legal-title list's click neither asks nor refuses.
    bool blnMontandoTela = false;
    // A Save of a new title runs: the process checks skip the mining-group warnings.
    bool blnGravando = false;
    // Cleared by the recovery offer while a new title is typed: the Save that ran the process check stops.
    bool blnProsseguirGravacao = true;
    // A substance was added to the stored title or taken off the title's list since it was shown.
    bool blnSubstanciaAlterada = false;

    LayoutTela m_layout;
    GradeMatriz* m_grade = nullptr;
    std::shared_ptr<MatrizGrade> xaTitulos;
    QPointer<frmGrupamentoMineiro> m_grupamento;
    ChaveRelatorio m_chave;

    // Every row of the grid, the title of a row read with its stretch when the row first comes into view or is asked
    // for (its process empty until then).
    QList<LinhaGradeTitulo> m_linhas;
    QList<bool> m_trechosLidos;
    // The row height, in lines, as the tallest row read so far asks.
    int m_alturaLinhas = 1;
    // The title the fields show and the grid stands on ("123.456/2001"), the old key when it is renumbered.
    QString strVELMAnterior;
    // The title to show next (the grid's row, the title just saved); empty: the first.
    QString m_atual;
    // The legal title stored for the title shown, which a change may switch from.
    int m_diplomaArmazenado = 0;
    // The question Delete asks: the tool bar's, or that of taking a title's last substance or municipality.
    QString m_perguntaUltimoItem;
    bool m_saindo = false;
    bool m_movendoGrade = false;
};

} // namespace direitos
} // namespace zev
