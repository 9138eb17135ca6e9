#pragma once
// The projection and characteristics screen of a unit's production: for one item (a mine's ore, a plant's
// product) of one unit of the report, the production projected for the three years after the base year, its
// physical and chemical characteristics and the by-product substances it carries. A list at the bottom holds the
// report's stored rows; picking one shows it. New offers only the units and items without a row.
//
// The mine and plant chapters differ in their unit and item lists, the captions and the tables: a chapter's screen
// derives from this one and gives its profile, with the statements of its lists. The frame runs the tool bar, the
// transaction around every write, the success messages and the save question; this class gives the hooks, the
// by-product list and the typing rules of the characteristics.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/projecao/ProjecaoUnidade.h"

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zev {

class UCComboBox;
class ValorMonetario;

// What tells one unit kind's screen from another's.
struct PerfilTelaProjecao {
    QString nome;    // the form's name
    QString legenda; // its caption
    unidades::PerfilProjecao dados;
    // The unit's and the item's combos: names and labels.
    QString comboUnidade;
    QString rotuloUnidade;
    QString comboItem;
    QString rotuloItem;
    // The width of the two labels, in twips; the combos take the rest of the line.
    int larguraRotulos = 1140;
    // The captions of the projection frame and of the two characteristics.
    QString molduraProjecao;
    QString rotuloFisica;
    QString rotuloQuimica;
    // The list's two visible columns: the unit's and the item's description; and the list's columns with the texts
    // the unit's and the item's combos show for its row.
    ColunaLista colunaUnidade;
    ColunaLista colunaItem;
    QString textoUnidade;
    QString textoItem;
    // The list shows the three projections too, after the two descriptions: the statement of the list then gives
    // them formatted as "ProjecaoAno1" to "ProjecaoAno3".
    bool projecoesNaLista = false;
    // The unit's and the item's combos list their entries in the order of their codes, not of their texts.
    bool combosPorCodigo = false;
    // A new row starts in the unit's combo (New, the last row deleted) and the screen's activation chooses
    // nothing; otherwise the first unit and item are chosen and the item's combo takes the focus.
    bool novoNaUnidade = false;
    // Enter in the third year is discarded and leaves the focus there; otherwise it moves on.
    bool enterFicaNoUltimoAno = false;

    // The chapter's statements. The report's stored rows for the list, by groups (the list reads only the rows it
    // shows): each row with the unit's key columns, the item's column and the visible columns.
    std::function<ConsultaPorGrupos(const ChaveRelatorio&)> consultaGrade;
    // The unit and the item of a stored row (the combos then only show them, disabled), the units offered for a new
    // row, and a unit's items without a row. A unit is given by its key values; the lists give IdItem, DescItem and
    // the unit's last key column with DescUnidade.
    std::function<ConsultaLista(const ChaveRelatorio&, const QVariantList&)> unidadeArmazenada;
    std::function<ConsultaLista(qint64)> itemArmazenado;
    std::function<ConsultaLista(const ChaveRelatorio&)> unidadesNovas;
    std::function<ConsultaLista(const ChaveRelatorio&, const QVariantList&)> itensNovos;
    // The unit of measure of an item (empty when it has none or is not there).
    std::function<bool(qint64, QString&, QSqlError*)> unidadeDoItem;
    // The unit's key values for the code chosen in the unit combo; none given: the code alone.
    std::function<bool(const ChaveRelatorio&, qint64, QVariantList&, QSqlError*)> chaveUnidade;
};

class TelaProjecao : public TelaCapitulo {
    Q_OBJECT
public:
    TelaProjecao(const PerfilTelaProjecao& perfil, QWidget* parent = nullptr);
    ~TelaProjecao() override;

    UCComboBox* cmbUnidade() const;
    UCComboBox* cmbItem() const;
    UCComboBox* cmbSubprodutos() const;
    QListWidget* lstSubprodutos() const;
    ValorMonetario* txtAno(int i) const; // 1, 2, 3
    QLabel* lblAno(int i) const;
    QLabel* lblUnidade(int i) const;
    QPlainTextEdit* txtCaractFisica() const;
    QPlainTextEdit* txtCaractQuimica() const;
    GradeLista* TdbGridProdDados() const;

    // The most characters a characteristics box takes.
    static constexpr int kTamanhoCaracteristica = 500;

    // Shows the list's current row, or empties the screen for a new row when there is none.
    void MontaTelaProjecao();
    // The by-product buttons.
    void cmdIncluirSubproduto_Click();
    void cmdExcluirSubproduto_Click();

protected:
    // The unit's key values of the chosen unit (none without a choice), and those of the list's current row.
    std::optional<QVariantList> UnidadeEscolhida();
    QVariantList UnidadeDaLista() const;

    const ChaveRelatorio& chave() const { return m_chave; }
    const PerfilTelaProjecao& perfil() const { return m_perfil; }

    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    QString PerguntaExclusao() const override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;
    void Form_Activate() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    // Opens the list and shows the first stored row, or starts a new one.
    void Inicia();
    void carrega(UCComboBox* combo, const ConsultaLista& consulta);
    std::optional<unidades::LinhaProjecao> linhaEscolhida();
    // Shows a stored row; the combos' texts, when given, spare reading them.
    void mostraLinha(const unidades::LinhaProjecao& linha, const std::optional<QStringList>& textos = std::nullopt);
    void PosicionaPrimeiroCombo();
    // Where a new row starts, as the profile says.
    void IniciaNovaLinha();
    void cmbUnidade_Click();
    void cmbItem_Click();
    void cmbItem_LostFocus();
    bool grava();
    bool teclaCaracteristica(QPlainTextEdit* caixa, QEvent* evento);
    void limitaCaracteristica(QPlainTextEdit* caixa);
    void marcaSubprodutos();

    PerfilTelaProjecao m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The row the last save stored, on which the list is placed after it.
    std::optional<unidades::LinhaProjecao> m_gravada;
    // A stored row is being shown: the unit's choice leaves the item list alone.
    bool m_blnMontandoTela = false;
    // The list is read again or moved by code: its move shows nothing.
    bool m_blnAtualizandoGrade = false;
    // The question of an existing row is on screen.
    bool m_perguntando = false;
};

} // namespace zev
