#pragma once
// The investments chapter of a mine (node C1.2.1.12), a plant (C1.3.1.9) or a mineral-water complex: for one
// unit of the report at a time, whether it had investments in the base year, the amounts realised and forecast
// per investment item with their totals, the shares of national and foreign capital, its ISO 9000 and ISO 14000
// certification and its main investment projects. The list at the bottom holds the units whose chapter is
// answered; picking one shows it. New offers the units without investment data in the unit list. The kinds
// differ in their profile (PerfilInvestimento): tables, captions, the place of the controls and a few rules.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question; this class supplies the hooks, the two grids' key handling and the checks, and the reads and
// writes go through InvestimentoUnidade.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/investimento/CriticaInvestimento.h"
#include "unidades/investimento/InvestimentoUnidade.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zev {

class GradeLista;
class GradeMatriz;
class UCComboBox;

// What the investment screens of the unit kinds show and do differently.
struct PerfilInvestimento {
    // The profile of a kind.
    static PerfilInvestimento De(unidades::UnidadeInvestimento tipo);

    unidades::UnidadeInvestimento tipo = unidades::UnidadeInvestimento::Mina;
    QString nome;    // the form's name
    QString legenda; // its caption
    QString dicaNovo;
    int altura = 0; // the window, in twips
    int largura = 0;
    // The unit list's label (its name and caption), the investment question's frame (name and caption) and the
    // certification frame's caption.
    QString nomeRotulo;
    QString rotuloUnidade;
    QString nomeMolduraResposta;
    QString perguntaAnoBase;
    QString certificacoes;
    // The caption of the list's first column.
    QString colunaUnidade;
    unidades::RegrasCriticaInvestimento regras;
    // Another unit chosen in the list for a new record, with no stored items, empties what was typed for the
    // one chosen before (plants); otherwise the typed values stay for the unit now chosen.
    bool limpaAoTrocarUnidade = false;
};

class TelaInvestimento : public TelaCapitulo {
    Q_OBJECT
public:
    TelaInvestimento(unidades::UnidadeInvestimento tipo, QWidget* parent = nullptr);
    TelaInvestimento(const PerfilInvestimento& perfil, QWidget* parent);
    ~TelaInvestimento() override;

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

    // Shows the unit at the list's current row, or empties the screen for a new record when there is none.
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
    static inline const QString kPadraoValor = QStringLiteral("#,##0.00");
    static bool digito(int c) { return c >= '0' && c <= '9'; }

    // The value of this screen's kind among those given for each kind, in the order of unidades::UnidadeInvestimento.
    template <class T> T doTipo(std::initializer_list<T> valores) const
    {
        return unidades::DoTipo(m_perfil.tipo, valores);
    }
    void criaControles();
    void criaGrades();
    void posicionaBarra();
    std::optional<qint64> unidadeEscolhida() const;
    unidades::ChaveUnidade chaveUnidade(qint64 id) const;
    QList<ItemLayout> linhasLayout() const;
    void cmbMina_Click();

    // The unit list with the units the statement gives (all of them, or those without a record).
    void carregaUnidades(const ConsultaLista& consulta);
    void cmbMina_LostFocus();
    void CarregaInvestimentoSelecionado();
    void mostraDados(const unidades::DadosInvestimento& dados, bool formataCapital);
    void mostraProjetos(const QList<unidades::ProjetoInvestimento>& projetos);
    void DefinirTamanhoGridProjetos();
    // Empties what was typed, the unit list as it stands.
    void limpaValores();
    bool gravaInvestimento();
    unidades::DadosInvestimento leTela() const;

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
    // The share a capital field holds: the stored one while the field shows it as it was shown (the field rounds to
    // four decimals), else the figure typed; nothing when the field is empty.
    std::optional<double> capitalLido(const QLineEdit* campo, const std::optional<double>& armazenado) const;

    // What a failed check marks.
    void marca(const unidades::FalhaCritica& falha);
    void marcaCelula(GradeMatriz* grade, int linha, int coluna);

    const PerfilInvestimento m_perfil;
    const unidades::TabelasInvestimento& m_tabelas;
    ChaveRelatorio m_chave;
    // The owner of the unit chosen in the list, where the kind has owners.
    QString m_proprietario;
    // The unit the typed values belong to, for a kind whose values go with another unit's choice.
    std::optional<qint64> m_unidadeDigitada;
    LayoutTela m_layout;
    PonteiroMatriz m_xaInvestimentos;
    PonteiroMatriz m_xaProjetos;
    QList<unidades::ItemInvestimento> m_itens;
    int m_intLinhasProjetos = 5;
    // The current cell of either grid at its last move.
    int m_lngLinhaGrade = 0;
    int m_lngColunaGrade = 0;
    // The unit the last save stored, on which the list is positioned after it.
    std::optional<qint64> m_unidadeGravada;
    // The capital shares of the record shown, national and foreign.
    std::optional<double> m_capitalNacional;
    std::optional<double> m_capitalEstrangeiro;
    // The list is requeried or moved by code: its move shows nothing.
    bool m_blnCarregandoDados = false;
    // A question of the unit list's leaving is on screen.
    bool m_perguntandoUnidade = false;
};

// The screen of one unit kind, as the chapter factory creates it.
template <unidades::UnidadeInvestimento Tipo> class TelaInvestimentoDe : public TelaInvestimento {
public:
    explicit TelaInvestimentoDe(QWidget* parent = nullptr) : TelaInvestimento(Tipo, parent) {}
};

} // namespace zev
