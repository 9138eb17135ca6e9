#pragma once
// The grouping of the report's titles into its mines (chapter node C1.2.1.2). A mine is chosen, titles move
// between the list of the report's titles that can still go into it and the list of the mine's titles, and
// Save stores the mine's list as its grouping. The grid below lists every stored grouping with its titles,
// substances and municipalities; a click on a row shows that grouping for change or deletion.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and
// the save question; this class supplies the hooks and the list behaviour, and the reads and writes go
// through AgrupamentoMina. Taking a title with reserves off the mine deletes what depends on it at once, in a
// transaction of its own, after the shared deletion dialog; the link itself goes only when the grouping is
// saved, so Undo, which shows the stored grouping again, shows the title back in the mine.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "rights/agrupamento/AgrupamentoMina.h"
#include "rights/agrupamento/ProcessoVELM.h"

#include <QList>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zev {

class GradeMatriz;
class UCComboBox;

class frmDirRegMinas : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmDirRegMinas(QWidget* parent = nullptr);

    UCComboBox* cmbMina() const;
    QListWidget* lstVELMsZEV() const;
    QListWidget* lstVELMsMina() const;
    QPushButton* cmdDetalhes() const;
    QPushButton* cmdAdicionar() const;
    QPushButton* cmdRemover() const;
    GradeMatriz* TDBGrid1() const;
    QLineEdit* contador(const QString& nome) const;

    // The lists and counters.
    void CarregarTodasMinas();
    void CarregarMinasNaoCadastradas();
    void CarregaListVELM();
    void CarregaListVELMgeral();
    // Shows the grouping of the grid's current row, or starts a new grouping when none is stored.
    void MontaTelaAgrupamento();
    void AtualizaContadoresVELM();
    void preenchegrid();
    void TamanhoGrid();

    // The buttons and the grid's events.
    void cmdAdicionar_Click();
    void cmdRemover_Click();
    void cmdDetalhes_Click();
    void CliqueGrade();
    void MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);

protected:
    bool CriticaGravacao() override;
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    bool PodePerguntarGravacao() const override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void EntraEstadoVazio() override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void posicionaBarra();
    // Reads the stored groupings and fills the grid from them.
    void leAgrupamentos();
    // The step after the save check's table: the mine's municipality and substance against the titles.
    bool criticaMunicipioSubstancia();
    // True (after its message) when the free title is leased and has no ownership condition.
    bool InformarCondicaoTitularidade(direitos::CondicaoAgrupar condicao);
    // The mine of the combo (nothing when none is chosen) and the titles of the mine's list.
    std::optional<qint64> minaEscolhida() const;
    QList<direitos::ProcessoVELM> titulosDaMina() const;
    bool gravaAgrupamento(bool novo);
    void preencheLista(QListWidget* lista, const QStringList& titulos);
    void mostraErro(const QSqlError& erro) const;
    void destaca(QWidget* campo, int mensagem);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_matriz;
    QList<direitos::LinhaAgrupamento> m_agrupamentos;
    // The mine of the grouping shown (the groupings' current row); a row that is gone gives the first one.
    std::optional<qint64> m_minaAtual;
    // The mine whose grouping the last save stored, shown after it.
    std::optional<qint64> m_minaGravada;
    // The delete was confirmed in the deletion dialog: the grouping cascade runs.
    bool m_cascataExclusao = false;
    // The grid is being filled or moved by code: its events are not the user's.
    bool m_gradePorCodigo = false;
};

} // namespace zev
