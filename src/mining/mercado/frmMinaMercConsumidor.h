#pragma once
// The principal buyers of the mine's raw products (node C1.2.1.6.2): for one ore of one mine, among those with
// declared sales and a stored distribution, the buyers of the internal market (by CPF or CNPJ, with destination
// municipalities) and of the external market (by name, with destination countries), each with quantity, value,
// marketed product and uses. Only the destinations and uses of the ore's distribution are offered, and the
// buyers of an ore may not together buy more than the ore's declared sales.
//
// Every buyer control exists twice, element 0 in the internal market's frame and element 1 in the external
// market's; the chosen market shows its frame. The grid below lists every buyer of the report. The frame runs
// the tool bar, the transaction around every write and the save question; the reads and writes go through
// CompradoresMina, the save check through its CriticaQuantidadeComprada.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "mining/mercado/CompradoresMina.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zev {

class GradeLista;
class UCComboBox;
class ValorMonetario;

class frmMinaMercConsumidor : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmMinaMercConsumidor(QWidget* parent = nullptr);
    ~frmMinaMercConsumidor() override;

    UCComboBox* cmbMina() const;
    UCComboBox* cmbMinerio() const;
    UCComboBox* cmbUF() const;
    UCComboBox* cmbMunicipio() const;
    UCComboBox* cmbMunicipioOuPais() const;
    QRadioButton* optMercInterno() const;
    QRadioButton* optMercExterno() const;
    QGroupBox* fraConsumidor(int k) const;
    QLineEdit* txtCPFCNPJ(int k) const;
    QLineEdit* txtNomeConsumidor(int k) const;
    UCComboBox* cmbProdBruto(int k) const;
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
    void criaControles();
    void preparaFrame(int k);
    void posicionaBarra();
    void mostraErro(const QSqlError& erro) const;
    std::optional<qint64> codigoEscolhido(const UCComboBox* lista) const;
    // The chosen market's element: 0 internal (also with neither option set), 1 external.
    int mercado() const;
    void enche(UCComboBox* lista, const ConsultaLista& consulta) const;
    void acrescenta(QListWidget* lista, qint64 id, const QString& texto) const;
    QList<qint64> codigos(const QListWidget* lista) const;
    mineracao::CompradorMina compradorDigitado() const;
    void atualizaNovoProduto();

    // Mines, ores, markets and the lists that depend on them.
    void cmbMina_Click();
    void cmbMinerio_Click();
    void cmbUF_Click();
    void HabilitaMercado();
    void MostraFrameMercado();
    void preencheCombo();
    void selecionaOuAcrescenta(UCComboBox* lista, qint64 codigo, const QString& texto);

    // Destinations, uses and another ore for the same buyer.
    void IncluiDestino(int k);
    void ExcluiItem(QListWidget* lista);
    void IncluiUso(int k);
    void cmdNovoProdutoPorConsumidor_Click();
    void Verifica_Produto_Declarado();

    // The buyer's id.
    void txtCPFCNPJ_GotFocus();
    void txtCPFCNPJ_LostFocus();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    bool m_blnNovoProduto = false;
    bool m_blnCarregandoComprador = false;
    // The grid is requeried or moved by code: its move shows nothing.
    bool m_blnAtualizandoTela = false;
    QList<qint64> m_mineriosDeclarados;
    // The stored quantity of the buyer on display: a change replaces it in the ore's total.
    double m_quantidadeAnterior = 0;
    // The buyer a save stored, on which the list is positioned after it.
    std::optional<mineracao::ChaveComprador> m_gravado;
};

} // namespace zev
