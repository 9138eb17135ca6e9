#pragma once
// The inputs, or the machines and equipment, of one unit of the report at a time (mineral-water complexes: nodes
// C1.4.1.10 and C1.4.1.9; the mine and plant screens of the same kind have no node): the unit chosen in a list, a
// grid with one row per catalogue item offered to the unit kind, and one quantity (an input's yearly
// consumption) or four (machines: own acquired or not, third parties' contracted or not in the base year) typed
// against the items the unit has. One save writes the whole unit.
//
// A unit with stored rows is shown with its list locked: New is the way to choose another. The inputs screens
// recall a unit's stored rows as soon as it is chosen and keep what was typed for one without; the machines
// screens show the chosen unit's rows, or an empty grid. The mines' and plants' machines screens leave the list
// open instead: the unit chosen is the unit shown, browsed when it has rows and new when it has none, and its save
// with nothing declared empties it. The unit kinds differ in their profile (tables, list, captions, tool bar tips,
// placement); the frame runs the tool bar, the transaction around every write, the notices and the save question.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/insumosmaquinas/ItensUnidade.h"

#include <functional>
#include <optional>

namespace zev {

class GradeMatriz;
class UCComboBox;

struct RetanguloTwips {
    int left = 0;
    int top = 0;
    int largura = 0;
    int altura = 0;
};

// Where the controls stand, in twips: the unit's band (its frame, label and list), the grid's frame under it with
// the grid, and the tool bar. A grid of no width stands where the unit kind's grid usually does.
struct GeometriaItensUnidade {
    RetanguloTwips faixa{60, 60, 7380, 795};
    RetanguloTwips rotulo{120, 150, 5400, 195};
    RetanguloTwips lista{120, 360, 5400, 315};
    RetanguloTwips moldura{60, 960, 9405, 5600};
    RetanguloTwips grade;
    RetanguloTwips barra{7545, 420, 1890, 330};
};

struct PerfilItensUnidade {
    const unidades::TabelasItensUnidade* tabelas = nullptr;
    QString nome;    // the form's name
    QString legenda; // its caption
    // The window, in twips.
    int altura = 7160;
    int largura = 9580;
    // The tool bar's tips: New, Save, Delete, Undo.
    QStringList dicas;
    // The unit list: its name, label, its items' code and text columns, its order (by code, or by text) and its
    // statement over the report.
    QString comboUnidade;
    QString rotuloUnidade;
    QString campoUnidade;
    QString campoTextoUnidade;
    bool unidadesPorCodigo = false;
    std::function<ConsultaLista(const ChaveRelatorio&)> unidades;
    // The names of the unit's band and of its label, and of the third parties' heading over the machines.
    QString molduraUnidade = QStringLiteral("Frame1");
    QString nomeRotuloUnidade = QStringLiteral("Label1");
    QString rotuloTerceiros = QStringLiteral("Label4");
    // The grid, its frame (name and caption) and the heading of the items' names.
    QString grade;
    QString molduraGrade;
    QString legendaMoldura;
    QString legendaItem;
    // The quantity columns' headings (empty: the unit kind's usual ones), the pattern they show and the digits a
    // cell takes.
    QStringList legendasQuantidade;
    QString padraoQuantidade = QStringLiteral("##,##0");
    int digitosQuantidade = 10;
    // The grid's rows carry record selectors.
    bool seletoresRegistro = false;
    // Enter moves a machines grid to the next quantity on the right (the row's last leads to the next row's first);
    // else only the row's last quantity moves on.
    bool enterADireita = false;
    // Delete follows the grid's focus: off when the focus leaves the grid, on when it comes back to a unit shown
    // with stored rows and nothing typed.
    bool excluirPeloFocoDaGrade = false;
    // The grid's column widths in twips: the items' names, then each quantity (empty: the usual widths).
    QList<int> largurasGrade;
    GeometriaItensUnidade geometria;
    // The question of Delete (empty: "Deseja excluir?").
    QString perguntaExclusao;
    // The refusal of a save with nothing declared (empty: message 109 on the quantity column).
    QString semQuantidade;
    // The notice after a save says whether the unit's rows were included or changed ("Registro Incluído",
    // "Registro Alterado"), instead of the frame's notice by the mode.
    bool avisoPelaUnidade = false;
    // The chapter-tree node marked as chosen when a unit's stored rows are looked for (empty: none).
    QString noArvore;
    // After New, leaving the unit list the first time checks the chosen unit's stored rows.
    bool verificaAoSair = false;
    // The unit list is never locked: choosing a unit shows its stored rows or an empty grid, what was typed going
    // with the unit left, and the screen browses the unit shown (a new entry when it has nothing stored).
    bool listaAberta = false;
    // A save with nothing declared replaces the unit's stored rows by none; refused only when it has none.
    bool gravaVazio = false;
};

class TelaItensUnidade : public TelaCapitulo {
    Q_OBJECT
public:
    TelaItensUnidade(PerfilItensUnidade perfil, QWidget* parent = nullptr);
    ~TelaItensUnidade() override;

    // The columns of the grid's array: the item, its name, its quantities (the inputs use the first).
    enum Coluna { cId, cDescricao, cQuantidade };

    UCComboBox* cmbUnidade() const;
    GradeMatriz* grade() const;
    const PonteiroMatriz& matriz() const { return m_matriz; }

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    QString PerguntaExclusao() const override;
    bool AvisaGravacao(int modo) const override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AjustaBotoes(EstadoBarra estado) override;
    void TeclaEsc() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void posicionaBarra();
    void criaGrade();
    std::optional<qint64> unidadeEscolhida() const;
    // Whether the report has stored rows of the unit kind, and its first unit with some.
    bool leRegistros();
    // Reads the unit's stored rows into the grid; false when it has none.
    bool mostraUnidade(qint64 unidade);
    // An open list's unit: the one chosen, shown from the database (an empty grid when nothing is stored).
    void mostraEscolhida();
    QList<int> larguras() const;
    void limpaQuantidades();
    unidades::QuantidadesAgrupamento quantidades() const;
    // The unit list's choice: a unit with stored rows is recalled.
    void cmbUnidade_Click();
    bool CarregarItens();
    void saiDaUnidade();
    void grade_TeclaDigitada(int& codigo);
    void grade_TeclaPressionada(int& codigo, int shift);
    void grade_TeclaSolta(int& codigo, int shift);
    bool grava();

    const PerfilItensUnidade m_perfil;
    const unidades::TabelasItensUnidade& m_tabelas;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    int m_colunas = 1;
    PonteiroMatriz m_matriz;
    // The report's first unit with stored rows; none when it has none.
    std::optional<qint64> m_primeira;
    // A unit's rows are being shown by code: the list's choice recalls nothing.
    bool m_mostrando = false;
    // The unit chosen before the list's last choice.
    std::optional<qint64> m_anterior;
    // The unit list was left since New.
    bool m_verificada = false;
    // Whether the unit saved last had rows before.
    bool m_havia = false;
    // The stored rows of the unit shown last.
    int m_linhasUnidade = 0;
    // The unit shown when New was pressed, which Undo shows again with an open list.
    std::optional<qint64> m_antesDoNovo;
};

} // namespace zev
