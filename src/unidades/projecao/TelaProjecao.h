#pragma once
// The projection and characteristics screen of a unit's production: for one item (a mine's ore, a plant's
// product) of one unit of the report, the production projected for the three years after the base year, its
// physical and chemical characteristics and the by-product substances it carries. A list at the bottom holds the
// report's stored rows; picking one shows it. New offers only the units and items without a row.
//
// The mine and plant chapters differ in their unit and item lists, the captions and the tables: a chapter's screen
// derives from this one, gives its profile and the statements of its lists. The frame runs the tool bar, the
// transaction around every write, the success messages and the save question; this class gives the hooks, the
// by-product list and the typing rules of the characteristics.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/projecao/ProjecaoUnidade.h"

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
    // Opens the list and shows the first stored row, or starts a new one: the chapter's screen runs it once it is
    // built.
    void Inicia();
    // The report's stored rows for the list, by groups (the list reads only the rows it shows): each row with the
    // unit's key columns, the item's column and the two visible columns.
    virtual ConsultaPorGrupos ConsultaGrade() const = 0;
    // The chapter's lists: the unit and the item of a stored row (the combos then only show them, disabled), the
    // units with an item without a row, and a unit's items without a row.
    virtual ConsultaLista ConsultaUnidadeArmazenada(const QVariantList& unidade) const = 0;
    virtual ConsultaLista ConsultaItemArmazenado(qint64 item) const = 0;
    virtual ConsultaLista ConsultaUnidadesNovas() const = 0;
    virtual ConsultaLista ConsultaItensNovos(const QVariantList& unidade) const = 0;
    // The unit of measure of an item (empty when it has none or is not there).
    virtual bool UnidadeDoItem(qint64 item, QString& unidade, QSqlError* erro) const = 0;
    // The unit's key values of the chosen unit (none without a choice), and those of the list's current row.
    virtual std::optional<QVariantList> UnidadeEscolhida() const;
    virtual QVariantList UnidadeDaLista() const;
    // Selects a stored row's unit in the unit combo.
    virtual void SelecionaUnidade(const QVariantList& unidade);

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
    void carrega(UCComboBox* combo, const ConsultaLista& consulta);
    std::optional<unidades::LinhaProjecao> linhaEscolhida() const;
    // Shows a stored row; the combos' texts, when given, spare reading them.
    void mostraLinha(const unidades::LinhaProjecao& linha, const std::optional<QStringList>& textos = std::nullopt);
    void PosicionaPrimeiroCombo();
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
