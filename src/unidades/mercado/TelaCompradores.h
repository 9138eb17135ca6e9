#pragma once
// The principal-buyers screen of a unit kind's products (the mine's ores, the plant's beneficiated products): for
// one product of one unit, among those with declared sales and a stored distribution, the buyers of the internal
// market (by CPF or CNPJ, with destination municipalities) and of the external market (by name, numbered when
// stored, with destination countries), each with quantity, value and uses. Only the destinations and uses of the
// pair's distribution are offered, and the buyers of a pair may not together buy more than its declared sales.
//
// Every buyer control exists twice, element 0 in the internal market's frame and element 1 in the external
// market's; the chosen market shows its frame. The grid below lists every buyer of the report. The frame runs the
// tool bar, the transaction around every write and the save question; the reads and writes go through
// CompradoresMercado, the save check through CriticaQuantidadeComprada. A unit kind's screen gives its profile:
// names and captions, where its blocks stand, the rules that differ. The handlers of the lists, options, buttons
// and the id field are in TelaCompradoresEntrada.cpp.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"
#include "unidades/mercado/CompradoresMercado.h"
#include "unidades/mercado/CriticaComprador.h"

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zev {

class UCComboBox;
class ValorMonetario;

// A choice of the upper frame: its label and its combo, with their left and width in twips.
struct EscolhaCompradores {
    QString rotulo;
    QString legenda;
    QString combo;
    int leftRotulo = 0;
    int larguraRotulo = 0;
    int leftCombo = 0;
    int larguraCombo = 0;
};

// A marketed product the buyer names from a catalogue of its own, beside its figures; the catalogue relations are
// extended with it (the mine's raw products).
struct ProdutoComercialCompradores {
    QString legenda;
    std::function<ConsultaLista()> consulta; // code, name
    QString colunaCodigo;
    QString colunaTexto;
    // Opens the catalogue's dialog over the screen; a dialog already open serves the screen loaded last.
    std::function<void(QWidget*)> cadastra;
    std::function<void(QWidget*)> acompanha;
};

struct PerfilTelaCompradores {
    QString nome;
    QString legenda;
    const PerfilCompradores* dados = nullptr;
    PerfilCriticaComprador critica;
    EscolhaCompradores unidade;
    EscolhaCompradores produto;
    QString legendaExterno; // the external market frame's caption
    // Left, in twips, of the figures and of the destinations' and the uses' blocks; the block further left comes
    // first in the focus order.
    int leftFiguras = 0;
    int leftDestinos = 0;
    int leftUsos = 0;
    std::optional<ProdutoComercialCompradores> produtoComercial;
    // In the mode of another product for the buyer shown, what a unit where the buyer has products already offers:
    // the products the buyer has not (false), or only those no buyer has (true).
    bool novoProdutoSoSemCompradores = false;
    // The kinds of control whose changes by the user mark the buyer changed (as QObject::inherits names them).
    QStringList tiposAlteracao;
    // Whether choosing the unit or the product marks the buyer changed, where combos are among those kinds.
    bool escolhaParAltera = true;
    // The buyers screen this is, as the use catalogue's dialog serves the one loaded last.
    TipoMercado mercado = TipoMercado::Mina;
    // Whether the uses' "..." shows the use catalogue's dialog; false: the button stays hidden.
    bool cadastroUso = false;
    QVector<ColunaLista> colunas;
};

class TelaCompradores : public TelaCapitulo {
    Q_OBJECT
public:
    ~TelaCompradores() override;

    UCComboBox* cmbUnidade() const;
    UCComboBox* cmbProduto() const;
    UCComboBox* cmbUF() const;
    UCComboBox* cmbMunicipio() const;
    UCComboBox* cmbMunicipioOuPais() const;
    QRadioButton* optMercInterno() const;
    QRadioButton* optMercExterno() const;
    QGroupBox* fraConsumidor(int k) const;
    QLineEdit* txtCPFCNPJ(int k) const;
    QLineEdit* txtNomeConsumidor(int k) const;
    UCComboBox* cmbUso(int k) const;
    ValorMonetario* txtQtdProdBruto(int k) const;
    ValorMonetario* txtValorProdBruto(int k) const;
    QLabel* lblSimbQtdProdBruto(int k) const;
    QListWidget* lstMunicipioUFOuPais(int k) const;
    QListWidget* lstUso(int k) const;
    QPushButton* botaoTela(const QString& nome) const;
    GradeLista* MSHFlexGrid1() const;
    bool blnNovoProduto() const { return m_blnNovoProduto; }

protected:
    TelaCompradores(const PerfilTelaCompradores& perfil, QWidget* parent);

    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void TeclaEsc() override;
    void ControleAlterado(QWidget* controle) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    static QString elemento(const char* nome, int k);
    // Whether the buyer names its uses: the uses' block exists.
    bool temUsos() const;
    void criaControles();
    QList<ItemLayout> linhasFrame(int k) const;
    void preparaFrame(int k);
    void preparaGrade();
    void posicionaBarra();
    // The chosen market's element: 0 internal (also with neither option set), 1 external.
    int mercado() const;
    // The pair chosen above: the unit's columns and the product; empty when either is missing.
    ParMercado par() const;
    // The marketed product's combo and button of a frame; none where the unit kind names no marketed product.
    UCComboBox* cmbProdutoComercial(int k) const;
    QList<QWidget*> controlesProdutoComercial() const;
    void acrescenta(QListWidget* lista, qint64 id, const QString& texto) const;
    QList<qint64> codigos(const QListWidget* lista) const;
    CompradorMercado compradorDigitado() const;
    void mostraFalha(const FalhaComprador& falha, int k);
    void atualizaNovoProduto();

    // Units, products, markets and the lists that depend on them.
    void cmbUnidade_Click();
    void cmbProduto_Click();
    void cmbUF_Click();
    void HabilitaMercado();
    void MostraFrameMercado();
    void preencheCombo();

    // Destinations, uses and another product for the same buyer.
    void IncluiDestino(int k);
    void ExcluiItem(QListWidget* lista, const QString& botao);
    void IncluiUso(int k);
    void cmdNovoProdutoPorConsumidor_Click();
    // Empties the product's figures, destinations and uses of both markets; the buyer's id and name stay.
    void limpaProduto();
    // The same of one market's frame, its unit label kept.
    void limpaFiguras(int k);
    void Verifica_Produto_Declarado();

    // The buyer's id.
    void txtCPFCNPJ_GotFocus();
    void txtCPFCNPJ_LostFocus();

    PerfilTelaCompradores m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The unit's columns of the pair for the unit chosen (a plant with its owner).
    ParMercado m_unidade;
    bool m_blnNovoProduto = false;
    bool m_blnCarregandoComprador = false;
    // The grid is requeried or moved by code: its move shows nothing.
    bool m_blnAtualizandoTela = false;
    // The products the mode of another product for the buyer leaves out at the unit chosen.
    QList<qint64> m_produtosExcluidos;
    // The stored quantity of the buyer on display: a change replaces it in the pair's total.
    double m_quantidadeAnterior = 0;
    // The buyer a save stored, on which the list is positioned after it: its pair and id.
    std::optional<QPair<ParMercado, QString>> m_gravado;
};

} // namespace zev
