#pragma once
// The supplier dialog of the plant's mass balance: the suppliers from whom a plant bought the ore or
// product chosen on the screen, each with its CPF/CNPJ, name, municipalities of origin and quantity. It
// edits in place the screen's supplier rows and its list of municipality items, and writes no table: the
// screen stores both with its own record. It lives while it is shown. Its tool bar runs on the shared mode
// machine (MaquinaModos), with its list in memory: no transaction, no notice after a delete.

#include "controls/DialogoRegistro.h"
#include "core/ChaveRelatorio.h"
#include "unidades/terceiros/MatrizFornecedor.h"

#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;
class QToolBar;

namespace zev {

// What the opening screen hands the dialog.
struct AbridorFornecedor {
    ChaveRelatorio relatorio;
    qint64 idMinerio = 0; // the code of the ore or product chosen (an ore from gintIdMinerioInicial on)
    QString textoMinerio; // its text
    int Numeroreg = 0;    // the screen's next free row after its load of the suppliers; 0 before any load
    QString unidade;      // the unit of the ore or product
    mineracao::MatrizFornecedor& matriz;
    // "CPF/CNPJ;IdMunicipio" per supplier and municipality of origin.
    QStringList& lstFornMun;
    // A supplier was stored or removed: the screen stores its suppliers with its record, marks itself
    // changed and puts its tool bar into its edit state.
    std::function<void()> FornecedoresAlterados;
};

class frmCadastroFornecedor : public DialogoRegistro {
    Q_OBJECT
public:
    explicit frmCadastroFornecedor(AbridorFornecedor abridor, QWidget* parent = nullptr);

    // Its buttons run MaquinaModos::ExecutaComando.
    QToolBar* Toolbarforneceminerio() const { return m_barra; }
    void cmdRetornar_Click();

    // The row shown in the fields (0: none yet) and the next free row.
    int intRegistroAtual = 0;
    int intNumeroreg = 0;

protected:
    void AoMostrar() override { PreencheGridFornecedor(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // ---- the mode machine's procedures ----
    void InicioComando(int indice) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    bool AvisaGravacao(int modo) const override;
    QString TituloAvisoGravacao() const override;
    bool AvisaExclusao() const override { return false; }
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void RecarregaAposExcluir() override;
    void AjustaBotoes(EstadoBarra estado) override;

private:
    static inline const QString kIdInvalido = QStringLiteral("CPF/CNPJ Inválido.");

    enum class Inclusao { Incluido, Duplicado, ListaCheia };

    void criaControles();
    void ligaCampos();
    void PreencheGridFornecedor();
    void MSFornecMinerio_Click();
    void mostraLinha(int linha);
    Inclusao NovoRegistro();
    void SalvarRegistro();
    bool CriticaFornecedor();
    void LimpaCamposFornecedor();
    void SetaTooBox();
    void AtualizaList();
    void CarregaMunicipios();
    void PosicionaItemCorrente();
    void Verifica_Fornecedor_MovBruta();
    void txtCPFCNPJ_GotFocus();
    void txtCPFCNPJ_LostFocus();
    void cmbDBUFPJ_Click();
    void cmdIncluirMunicipio_Click();
    void cmdExcluirMunicipio_Click();
    void habilitaIdSeVazio();
    void habilitaCampos(bool habilitar);
    // The row of the supplier the fields show (0: none is shown, or it is no longer listed).
    int linhaMostrada() const;

    QLineEdit* txtCPFCNPJ() const { return caixa(QStringLiteral("txtCPFCNPJ")); }
    QLineEdit* txtNomeFornecedor() const { return caixa(QStringLiteral("txtNomeFornecedor")); }
    ValorMonetario* txtQtdProdBruto() const { return numero(QStringLiteral("txtQtdProdBruto")); }
    UCComboBox* cmbDBUFPJ() const { return lista(QStringLiteral("cmbDBUFPJ")); }
    UCComboBox* cmbDBMunicipioPJ() const { return lista(QStringLiteral("cmbDBMunicipioPJ")); }
    QListWidget* lstMunicipios() const;
    GradeFlex* MSFornecMinerio() const { return grade(QStringLiteral("MSFornecMinerio")); }

    AbridorFornecedor m_abridor;
    mineracao::MatrizFornecedor& m_matriz;
    QToolBar* m_barra = nullptr;
    // The id of the supplier the fields show: stores and removals go to its row whatever the grid's
    // current row is.
    QString m_idMostrado;
    // An id typed but not yet left, refused as Save checked it; what the last new supplier came to.
    bool m_idRecusado = false;
    Inclusao m_inclusao = Inclusao::Incluido;
    bool m_verificando = false;
};

} // namespace zev
