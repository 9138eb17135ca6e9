#pragma once
// The grouping of the report's titles into its mines (chapter node C1.2.1.2) or into its mineral-water
// complexes (C1.4.1.2). A unit is chosen, titles move between the list of the report's titles that can still go
// into it and the list of the unit's titles, and Save stores the unit's list as its grouping. The grid below
// lists every stored grouping with its titles, substances and municipalities; a click on a row shows that
// grouping for change or deletion. The two screens differ only in their profile (PerfilAgrupamento).
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and
// the save question; this class supplies the hooks and the list behaviour, and the reads and writes go
// through AgrupamentoUnidade. Taking a title with dependants (a mine's reserves, a complex's sources) off the
// unit deletes what depends on it at once, in a transaction of its own, after the shared deletion dialog; the
// link itself goes only when the grouping is saved, so Undo, which shows the stored grouping again, shows the
// title back in the unit.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/Dicas.h"
#include "maintenance/CascataItens.h"
#include "unidades/agrupamento/AgrupamentoUnidade.h"

#include <QList>
#include <QStringList>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zev {

class GradeMatriz;
class UCComboBox;

// What the mine and the complex grouping screens show and do differently.
struct PerfilAgrupamento {
    const unidades::UnidadeAgrupada* unidade;
    QString nome;    // the form's name
    QString legenda; // its caption
    QString dicaNovo;
    QString dicaExcluir;
    // The unit picker's label and where the picker starts, in twips.
    QString rotuloUnidade;
    int larguraRotulo = 0;
    int esquerdaCombo = 0;
    QString molduraUnidade;
    // The labels of the unit's counter and of the two counters of the registered units.
    QString rotuloContadorUnidade;
    QString rotuloRegistradas;
    QString rotuloVelmsRegistrados;
    // The captions of the grid's first two columns.
    QString colunaUnidade;
    QString colunaMunicipio;
    // Told when there is no unit to choose for a new grouping; empty: the choice is refused as missing (109).
    QString semUnidades;
    // A title with dependants taken off the unit: the deletion dialog's kind and the item cascade's kind.
    int tipoExclusaoTitulo = 0;
    TipoExclusaoItem itemRemovido = TipoExclusaoItem::TituloMina;
    // The deletion dialog's kind for a grouping with dependants.
    int tipoExclusaoAgrupamento = 0;
    // The message when the unit's main municipality is not one of its titles'.
    int mensagemMunicipio = 0;
    Dica dica = Dica::Geral;
    QString nomeDetalhes; // the details dialog's name
    // A click of Adicionar or Remover on a chosen title marks the grouping changed before its checks run (the
    // mine screen); otherwise only a title that moved does.
    bool marcaAoClicar = false;
    // A click on a title of the unit's list gives the list, marked by a refused save, its normal colour back (the
    // complex screen); otherwise only a title moved into it does.
    bool cliqueRestauraLista = false;
    // The counters right-aligned on the field colour (the complex screen).
    bool contadoresComoCampos = false;
};

class TelaAgrupamento : public TelaCapitulo {
    Q_OBJECT
public:
    TelaAgrupamento(const PerfilAgrupamento& perfil, QWidget* parent = nullptr);
    ~TelaAgrupamento() override;

    UCComboBox* cmbMina() const;
    QListWidget* lstVELMsZEV() const;
    QListWidget* lstVELMsMina() const;
    QPushButton* cmdDetalhes() const;
    QPushButton* cmdAdicionar() const;
    QPushButton* cmdRemover() const;
    GradeMatriz* TDBGrid1() const;
    QLineEdit* contador(const QString& nome) const;

    // The lists and counters.
    void CarregarTodasUnidades();
    void CarregarUnidadesNaoCadastradas();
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
    // Reads the stored groupings and fills the grid from them: every grouped unit, the lists of the rows shown.
    void leAgrupamentos();
    // Reads the lists of the grid's rows up to the row given (and a block further), shows them and sizes the rows.
    void leListasAte(int linha);
    // The grid scrolled: the lists of the rows come into view are read.
    void gradeRolou();
    // Refills the list of the report's titles with its first block; the list reads on as it is scrolled to its end.
    void preencheCandidatos(std::optional<qint64> exceto);
    // Fills the unit picker with one unit, or with the units a statement lists.
    void carregaUnidade(qint64 id);
    void preencheUnidades(const ConsultaLista& consulta);
    void leBlocoCandidatos();
    void candidatosRolaram();
    // The step after the save check's table: the unit's municipality (and a mine's substance) against the titles.
    bool criticaMunicipioSubstancia();
    // True (after its message) when the free title is leased and has no ownership condition.
    bool InformarCondicaoTitularidade(unidades::CondicaoAgrupar condicao);
    // The unit of the combo (nothing when none is chosen) and the titles of the unit's list.
    std::optional<qint64> unidadeEscolhida() const;
    QList<direitos::ProcessoVELM> titulosDaUnidade() const;
    bool gravaAgrupamento(bool novo);
    void preencheLista(QListWidget* lista, const QStringList& titulos);
    void destaca(QWidget* campo, int mensagem);

    PerfilAgrupamento m_perfil;
    const unidades::UnidadeAgrupada& m_unidade;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_matriz;
    QList<unidades::LinhaAgrupamento> m_agrupamentos;
    // The grid's first rows whose lists have been read.
    int m_listasLidas = 0;
    // The list of the report's titles: the unit whose titles it leaves out, the last title read, and whether the
    // statement has no more.
    std::optional<qint64> m_excetoCandidatos;
    std::optional<direitos::ProcessoVELM> m_ultimoCandidato;
    bool m_candidatosLidos = true;
    // The unit of the grouping shown (the groupings' current row); a row that is gone gives the first one.
    std::optional<qint64> m_unidadeAtual;
    // The unit whose grouping the last save stored, shown after it.
    std::optional<qint64> m_unidadeGravada;
    // The delete was confirmed in the deletion dialog: the grouping cascade runs.
    bool m_cascataExclusao = false;
    // The grid is being filled or moved by code: its events are not the user's.
    bool m_gradePorCodigo = false;
};

} // namespace zev
