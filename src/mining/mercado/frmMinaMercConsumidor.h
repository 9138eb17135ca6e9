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
// CompradoresMina, the save check through its CriticaQuantidadeComprada. The handlers of the lists, options,
// buttons and the id field are in frmMinaMercConsumidorEntrada.cpp.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/ChaveRelatorio.h"
#include "mining/mercado/CompradoresMina.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace zev {

class frmMinaMercConsumidor : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmMinaMercConsumidor(QWidget* parent = nullptr);
    ~frmMinaMercConsumidor() override;

    UCComboBox* cmbMina() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina")); }
    UCComboBox* cmbMinerio() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMinerio")); }
    UCComboBox* cmbUF() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbUF")); }
    UCComboBox* cmbMunicipio() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio")); }
    UCComboBox* cmbMunicipioOuPais() const
    {
        return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipioOuPais"));
    }
    QRadioButton* optMercInterno() const { return m_layout.controle<QRadioButton>(QStringLiteral("optMercInterno")); }
    QRadioButton* optMercExterno() const { return m_layout.controle<QRadioButton>(QStringLiteral("optMercExterno")); }
    QGroupBox* fraConsumidor(int k) const { return m_layout.controle<QGroupBox>(elemento("fraConsumidor", k)); }
    QLineEdit* txtCPFCNPJ(int k) const { return m_layout.controle<QLineEdit>(elemento("txtCPFCNPJ", k)); }
    QLineEdit* txtNomeConsumidor(int k) const { return m_layout.controle<QLineEdit>(elemento("txtNomeConsumidor", k)); }
    UCComboBox* cmbProdBruto(int k) const { return m_layout.controle<UCComboBox>(elemento("cmbProdBruto", k)); }
    UCComboBox* cmbUso(int k) const { return m_layout.controle<UCComboBox>(elemento("cmbUso", k)); }
    ValorMonetario* txtQtdProdBruto(int k) const
    {
        return m_layout.controle<ValorMonetario>(elemento("txtQtdProdBruto", k));
    }
    ValorMonetario* txtValorProdBruto(int k) const
    {
        return m_layout.controle<ValorMonetario>(elemento("txtValorProdBruto", k));
    }
    QLabel* lblSimbQtdProdBruto(int k) const { return m_layout.controle<QLabel>(elemento("lblSimbQtdProdBruto", k)); }
    QListWidget* lstMunicipioUFOuPais(int k) const
    {
        return m_layout.controle<QListWidget>(elemento("lstMunicipioUFOuPais", k));
    }
    QListWidget* lstUso(int k) const { return m_layout.controle<QListWidget>(elemento("lstUso", k)); }
    QPushButton* botaoTela(const QString& nome) const { return m_layout.controle<QPushButton>(nome); }
    GradeLista* MSHFlexGrid1() const { return m_layout.controle<GradeLista>(QStringLiteral("MSHFlexGrid1")); }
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
    static inline const QString kLegenda = QStringLiteral("Principais Compradores - Produtos Brutos");

    static QString elemento(const char* nome, int k);
    void criaControles();
    void preparaFrame(int k);
    void posicionaBarra();
    // The chosen market's element: 0 internal (also with neither option set), 1 external.
    int mercado() const;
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

    // Destinations, uses and another ore for the same buyer.
    void IncluiDestino(int k);
    void ExcluiItem(QListWidget* lista);
    void IncluiUso(int k);
    void cmdNovoProdutoPorConsumidor_Click();
    // Empties the ore's figures, product, destinations and uses of both markets; the buyer's id and name stay.
    void limpaProduto();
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
