#pragma once
// The labour, health and safety chapter of the report's units (mines, plants, mineral-water complexes): one
// unit at a time, chosen in the unit list, on three tabs, each stored on its own. Tab 0 holds the average
// workforce per category and semester with the man-hours and the safety and health structures, and is run by the
// frame's tool bar; tab 1 (work accidents with their damages and days lost) and tab 2 (occupational diseases
// likewise) each have a tool bar of their own on a mode machine of their own (the shared MaquinaModos, with its
// mode and changed flag), and open only once the unit's workforce is stored. A tab's Save checks and stores that
// tab alone; Yes to the closing question checks every tab with changes before it writes any, and writes them all
// in one transaction. The unit kinds differ only in their profile (PerfilMaoObra).
//
// The reads and writes go through MaoObraUnidade; every save and delete is one transaction. Showing a unit reads
// everything once and fills the three tabs; a tab with unsaved changes is never filled again behind the
// user's back (only a unit choice, Undo, Delete or a save of that tab reload it).

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "unidades/maoobra/MaoObraUnidade.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QToolBar;

namespace zev {

class AbasTela;
class GradeMatriz;
class UCComboBox;
class ValorMonetario;

// What the labour screens of the unit kinds show and do differently.
struct PerfilMaoObra {
    const unidades::UnidadeMaoObra* unidade;
    QString nome;    // the form's name
    QString legenda; // its caption
    QString rotuloUnidade;
    int larguraRotulo = 480; // in twips; the unit list takes the rest of the line
    QString dicaNovo;
    // The structures' captions, PCMSO, PGR, PPRA, SESMT, CIPA/CIPAMIN.
    std::array<QString, 5> estruturas;
    // The chapter tree's nodes of the three tabs.
    std::array<QString, 3> nos;
    // Asked before a workforce is deleted with its accidents and diseases.
    QString perguntaExclusao;
    // The most characters a workforce cell takes.
    int maximoMaoObra = 7;
    // Diseases and their damages that differ always mark the diseases (CriticaOcorrencias).
    bool diferencaDoencasNasContagens = false;
    // A stored accidents record, once shown, opens its damages whatever its total (until the next total is taken).
    bool danosAoMostrarAcidentes = false;
    // The consolidated workforce of the report: its button on the workforce tab, and shown after each save there.
    bool consolidado = true;
};

// A unit kind's profile from what names it: its tables, the form's name and caption, the unit list's label and
// width in twips, the New button's tool tip, the unit as the delete question names it, and the chapter node whose
// sub-nodes 1 to 3 are the tabs. The rest takes the plants' and complexes' wording and rules, which a kind changes
// where it differs.
PerfilMaoObra PerfilDe(const unidades::UnidadeMaoObra& unidade, const QString& nome, const QString& legenda,
                       const QString& rotulo, int larguraRotulo, const QString& dicaNovo, const QString& nomeNaPergunta,
                       const QString& no);

class TelaMaoObra : public TelaCapitulo {
    Q_OBJECT
public:
    TelaMaoObra(const PerfilMaoObra& perfil, QWidget* parent = nullptr);
    ~TelaMaoObra() override;

    UCComboBox* cmbMina() const;
    AbasTela* SSTabMaoObra() const;
    GradeMatriz* grade(const QString& nome) const;
    ValorMonetario* campo(const QString& nome) const;
    QCheckBox* estrutura(int indice) const;
    QToolBar* tlbDanos() const { return m_tlbDanos; }
    QToolBar* tlbDoencaProf() const { return m_tlbDoencaProf; }
    // Button 1, 3, 5 or 7 of a tab's tool bar.
    QAction* botaoAba(const QToolBar* barra, int indice) const;

    // The mode machines of the accidents tab and of the diseases tab: their OperacaoForm (0 stored data shown,
    // 1 new, 2 stored data changed) and blnAlteraCampo.
    MaquinaModos& acidentes() const;
    MaquinaModos& doencas() const;

    // The tab tool bars; false when a Save or Delete stopped.
    bool tlbDanos_ButtonClick(int indice);
    bool tlbDoencaProf_ButtonClick(int indice);

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void TeclaEsc() override;
    // The unit the screen holds is left (closing, another unit chosen): one question for the changes of every tab.
    Alteracoes DeixaRegistro() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    class MaquinaAba;

    // The unit list: its statement, handed to the frame as the list of the records; filled from it.
    void ligaUnidades();
    void preencheUnidades();

    static inline const QString kFormato = QStringLiteral("##,##0");
    static inline const QString kAbas = QStringLiteral("SSTabMaoObra");
    static constexpr int kLinhaGrade = 225;
    static constexpr int kMaximoContagem = 7;
    // Columns of the count grids of tabs 1 and 2, and of the workforce grid.
    enum ColunaContagem { cId, cDescricao, cQuantidade };
    static constexpr int kPrimeiraQuantidade = 2;
    static constexpr int kUltimaQuantidade = 7;
    static constexpr int kTotal1 = 8;
    static constexpr int kTotal2 = 9;
    static constexpr int kColunasMaoObra = 10;

    // What one of the two occurrence tabs is made of. Its grids are made when the tab first shows (or is asked
    // for by name): until then they are null, and the arrays, the totals and the damages' state stand for them.
    struct AbaOcorrencias {
        unidades::Ocorrencia tipo;
        int aba;
        GradeMatriz* contagens = nullptr;
        GradeMatriz* danos = nullptr;
        // Whether the damages grid takes typing (it shows so once made).
        bool danosHabilitados = false;
        ValorMonetario* dias1 = nullptr;
        ValorMonetario* dias2 = nullptr;
        QToolBar* barra = nullptr;
        PonteiroMatriz xaContagens;
        PonteiroMatriz xaDanos;
        // The tab's tool bar runs on it.
        std::unique_ptr<MaquinaAba> maquina;
        // How many rows of its kind the unit has stored, as last shown or written.
        int linhas = 0;
    };

    // The tab's tool bar machine, where its class is not known.
    static MaquinaModos& maquina(const AbaOcorrencias& aba);

    void criaControles();
    QToolBar* criaBarraAba(const QString& nome, AbaOcorrencias& aba);
    void ligaGrade(GradeMatriz* alvo, const std::function<void()>& alteracao, const std::function<void()>& soma,
                   const std::function<void()>& ultimaLinha);
    void ligaCampoDias(ValorMonetario* campo, AbaOcorrencias& aba);
    // The handlers of the workforce grid, and of the tab strip, the unit list, the button and the fields.
    void ligaGrades();
    void ligaEntrada();
    void posicionaBarra();

    // Workforce tab.
    void preenchegrid();
    void SomaGridObra();
    void HabilitaTab();
    void TDBGrid1_TeclaDigitada(int& caractere);
    void cmbMina_Click();
    void cmbMina_LostFocus();
    void SSTabMaoObra_Click(int abaAnterior);
    void Command1_Click();
    std::optional<qint64> unidadeEscolhida() const;
    void selecionaUnidade(qint64 idUnidade);
    // Shows everything the unit has stored; false (after the error) when it could not be read. A tab holding
    // changes keeps them unless recarregaAbas (another unit was chosen).
    bool mostraUnidade(qint64 idUnidade, bool recarregaAbas);
    void mostraMaoObra(const unidades::MaoObraUnidade& dados);
    unidades::GravacaoMaoObra leMaoObra() const;
    bool gravaMaoObra();

    // Accidents and diseases tabs.
    // The array of a catalogue's kinds with their counts at 0, and the grid that shows it.
    static PonteiroMatriz matrizCatalogo(const QList<unidades::ItemCatalogo>& itens);
    void preencheGradeCatalogo(GradeMatriz* alvo, const PonteiroMatriz& matriz, const QString& legenda,
                               const QString& quantidade);
    // Makes the tab's two grids on its page, over its arrays, with their handlers, totals and state.
    void criaGradesAba(AbaOcorrencias& aba);
    void ligaGradesAba(AbaOcorrencias& aba);
    // Sets the damages grid's state, on the grid once made.
    static void habilitaDanos(AbaOcorrencias& aba, bool habilita);
    static void zeraContagens(const PonteiroMatriz& matriz);
    static qint64 somaContagens(const PonteiroMatriz& matriz);
    // The counts of a grid by catalogue id.
    static QHash<qint64, qint64> contagensDe(const PonteiroMatriz& matriz);
    void SomaGrid(GradeMatriz* alvo, const PonteiroMatriz& matriz);
    void SomaGridAba(AbaOcorrencias& aba);
    void LimpaCamposAba(AbaOcorrencias& aba);
    // Fills the tab from what the unit has stored, unless it holds changes and `forca` is false.
    void MontaTelaAba(AbaOcorrencias& aba, const unidades::MaoObraUnidade& dados, bool forca);
    // Reads the unit's stored data and fills the tab (the machine's reload).
    void recarregaAba(AbaOcorrencias& aba);
    void carregaAbas(bool forca);
    void SetaTooBoxAba(AbaOcorrencias& aba);
    // What the tab's fields still hold being typed goes into its grids and totals, and the marks of an
    // earlier refusal go.
    void preparaAba(AbaOcorrencias& aba);
    // The checks of one tab before it is stored, with the other tab's lost days: the first failing rule is shown,
    // on the tab it concerns.
    bool CriticaCamposTAB(AbaOcorrencias& aba);
    unidades::GravacaoOcorrencias leOcorrencias(const AbaOcorrencias& aba) const;
    // After the tab was stored in that mode: the notice, and the tab back to browsing.
    void concluiAba(AbaOcorrencias& aba, int modo);
    // The tab's writes, in its machine's transaction: false when nothing was stored or deleted, with the error
    // when there was one.
    bool gravaAba(AbaOcorrencias& aba, QSqlError& erro);
    // Yes to the closing question: every tab with changes is checked first, then all of them are written in one
    // transaction. False (nothing written) when a check refused or the write failed.
    bool gravaAoSair(bool maoObra, const QList<AbaOcorrencias*>& abas);
    bool excluiAba(AbaOcorrencias& aba, QSqlError& erro);
    void normalizaCoresAba(AbaOcorrencias& aba);
    // One rule of the tab checks refused: the message, on the tab it concerns.
    void recusaAba(AbaOcorrencias& aba, const QString& mensagem);
    void marcaColuna(GradeMatriz* alvo, bool focaliza, bool marca);
    void marcaDias(AbaOcorrencias& aba);

    const unidades::UnidadeMaoObra& unidade() const { return *m_perfil.unidade; }

    PerfilMaoObra m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    unidades::CatalogosMaoObra m_catalogos;
    PonteiroMatriz xaMaoObra;
    AbaOcorrencias m_acidentes{.tipo = unidades::Ocorrencia::Acidente, .aba = 1};
    AbaOcorrencias m_doencas{.tipo = unidades::Ocorrencia::Doenca, .aba = 2};
    QToolBar* m_tlbDanos = nullptr;
    QToolBar* m_tlbDoencaProf = nullptr;
    // The unit whose stored workforce the screen showed last: Undo comes back to it; a reload after Delete shows
    // the first unit still stored.
    std::optional<qint64> m_unidadeMostrada;
    // The unit whose data the tabs hold, stored or new.
    std::optional<qint64> m_unidadeNaTela;
    int m_linhasMaoObra = 0;
    // While True, clearing the screen clears the unit choice and New hands the focus to the unit list.
    bool blnFocoUnidade = true;
    // The delete of the workforce takes the unit's accidents and diseases too (the user agreed).
    bool m_excluiOcorrencias = false;
    // The screen fills its controls by code: their events are not the user's.
    bool m_mostrando = false;
    // The tabs the running save of the workforce checks and writes along with it (the closing question's Yes).
    QList<AbaOcorrencias*> m_abasNaGravacao;
};

} // namespace zev
