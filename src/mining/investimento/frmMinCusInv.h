#pragma once
// The mine investments chapter (node C1.2.1.12): for one mine of the report at a time, whether it had
// investments in the base year, the amounts realised and forecast per investment item with their totals, the
// shares of national and foreign capital, its ISO 9000 and ISO 14000 certification and its main investment
// projects. The list at the bottom holds the mines whose chapter is answered; picking one shows it. New offers
// the mines without investment data in the mine list.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question; this class supplies the hooks, the two grids' key handling and the checks, and the reads and
// writes go through InvestimentoMina.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "mining/investimento/CriticaInvestimentoMina.h"
#include "mining/investimento/InvestimentoMina.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zev {

class GradeLista;
class GradeMatriz;
class UCComboBox;

class frmMinCusInv : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmMinCusInv(QWidget* parent = nullptr);
    ~frmMinCusInv() override;

    // The columns of the two grids' arrays.
    enum ColunaItem { cId, cDescricao, cRealizado, cPrevisto, kColunasItens };
    enum ColunaProjeto { cIdProjeto, cNome, cTipo, cAnoInicial, cAnoFinal, cSituacao, kColunasProjetos = 7 };

    UCComboBox* cmbMina() const;
    QRadioButton* OptSim() const;
    QRadioButton* OptNao() const;
    GradeMatriz* GridInvestimento() const;
    GradeMatriz* TdbgProjetosInv() const;
    QLineEdit* txtNacional() const;
    QLineEdit* txtEstrangeiro() const;
    QCheckBox* caixa(const QString& nome) const;
    GradeLista* dtgInvestimentos() const;
    const PonteiroMatriz& xaInvestimentos() const { return m_xaInvestimentos; }
    const PonteiroMatriz& xaProjetos() const { return m_xaProjetos; }
    int intLinhasProjetos() const { return m_intLinhasProjetos; }

    // Shows the mine at the list's current row, or empties the screen for a new record when there is none.
    void MontaTelaInvestimento();
    // Recomputes the items grid's footers.
    void somagrid();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    QString PerguntaExclusao() const override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    static inline const QString kLegenda = QStringLiteral("Investimentos na Lavra");
    static inline const QString kPadraoValor = QStringLiteral("#,##0.00");
    static bool digito(int c) { return c >= '0' && c <= '9'; }

    void criaControles();
    void criaGrades();
    void posicionaBarra();
    std::optional<qint64> minaEscolhida() const;

    // The mine list and the data.
    // The mine list with the mines the statement gives (all of them, or those without a record).
    void carregaMinas(const ConsultaLista& consulta);
    void cmbMina_LostFocus();
    void CarregaInvestimentoSelecionado();
    void mostraDados(const mineracao::InvestimentoMina& dados, bool formataCapital);
    void mostraProjetos(const QList<mineracao::ProjetoInvestimento>& projetos);
    void DefinirTamanhoGridProjetos();
    bool gravaInvestimento();
    mineracao::InvestimentoMina leTela() const;

    // The investment question, the certification boxes and the clearing of the base-year part.
    void OptSim_Click();
    void OptNao_Click();
    void aplicaResposta();
    void iso_Click(QCheckBox* marcada, QCheckBox* outra);
    void Limpa();
    void Original();

    // The items grid.
    void GridInvestimento_TeclaDigitada(int& codigo);
    void GridInvestimento_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    void GridInvestimento_LostFocus();
    void formataValores();
    QStringList textosColuna(int coluna) const;

    // The projects grid.
    void TdbgProjetosInv_TeclaDigitada(int& codigo);
    void TdbgProjetosInv_TeclaPressionada(int& codigo, int shift);
    void TdbgProjetosInv_AposGravarCelula(int coluna);
    void CriticaCmp();
    QString textoCelulaAtual(const GradeMatriz* grade) const;
    void esvaziaCelulaAtual(GradeMatriz* grade, const PonteiroMatriz& matriz);

    // The capital fields.
    bool capital_TeclaDigitada(QLineEdit* campo, int caractere);
    void capital_TeclaSolta(QLineEdit* campo);
    void capital_LostFocus(QLineEdit* campo);

    // What a failed check marks.
    void marca(const mineracao::FalhaCritica& falha);
    void marcaCelula(GradeMatriz* grade, int linha, int coluna);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_xaInvestimentos;
    PonteiroMatriz m_xaProjetos;
    QList<mineracao::ItemInvestimento> m_itens;
    int m_intLinhasProjetos = 5;
    // The current cell of either grid at its last move.
    int m_lngLinhaGrade = 0;
    int m_lngColunaGrade = 0;
    // The mine the last save stored, on which the list is positioned after it.
    std::optional<qint64> m_minaGravada;
    // The list is requeried or moved by code: its move shows nothing.
    bool m_blnCarregandoDados = false;
    // A question of the mine list's leaving is on screen.
    bool m_perguntandoMina = false;
};

} // namespace zev
