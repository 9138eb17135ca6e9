#pragma once
// The royalty (CFEM) chapter of beneficiated production (node C1.3.1.2.4): one product group of a plant at a
// time. A new group takes a plant with products in no group yet, its products ticked in the product grid, which
// admits only products of the same grouping substances and names the group; the upper grid then sums the
// products' monthly sales, consumption and transfer values from the stored movement, the lower grid takes the
// value of the operations from them and the figures typed by the user, and the municipalities the plant's feed
// came from take their shares of the royalty collected. A stored group shows its stored figures and shares with
// the movement as it stands now; its plant and products no longer change.
//
// The product grid, the monthly grids and the tool bar's steps are the royalty screens' shared ones (TelaCFEM);
// this screen adds the plant, the shares with their own small tool bar (frmProducaoBeneficiadaCFEMQuotas.cpp) and
// its reads and writes (CFEMProducaoBeneficiada). Every save and delete is one transaction of the frame; the
// shares live in memory until the group is saved.

#include "controls/UCComboBox.h"
#include "plant/cfem/CFEMProducaoBeneficiada.h"
#include "plant/cfem/QuotasCFEM.h"
#include "unidades/cfem/TelaCFEM.h"

#include <QPushButton>

#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class QToolBar;

namespace zev {

class GradeFlex;

class frmProducaoBeneficiadaCFEM : public TelaCFEM {
    Q_OBJECT
public:
    explicit frmProducaoBeneficiadaCFEM(QWidget* parent = nullptr);
    ~frmProducaoBeneficiadaCFEM() override;

    UCComboBox* cmbUsina() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsina")); }
    QLineEdit* TxtProdutoBeneficiado() const { return descricao(); }
    GradeMatriz* TDBGridCFEMBeneficiada() const { return gradeValores(); }
    GradeMatriz* TDBGridCFEMBeneficiada2() const { return gradeApuracao(); }
    QPushButton* cmdCadastrarProdBeneficiado() const
    {
        return m_layout.controle<QPushButton>(QStringLiteral("cmdCadastrarProdBeneficiado"));
    }
    UCComboBox* cmbUF() const;
    UCComboBox* cmbMunicipio() const;
    QLineEdit* txtQuota() const;
    GradeFlex* msfgQuotas() const;
    QToolBar* TlbQuotas() const { return m_tlbQuotas; }

    // The owner of the plant chosen.
    const QString& strProprietarioCPF_CNPJ() const { return m_proprietario; }
    // The shares being edited, and the one shown (-1: none).
    const QList<usina::EntradaQuota>& strMatrizQuotas() const { return m_quotas; }
    int intLinhaQuota() const { return m_linhaQuota; }
    // The shares' edit mode: 0 an entry shown, 1 a new entry typed, 2 the entry shown changed.
    int OperacaoQuota() const;
    // 1 once the product text changed since the list last moved: F11 opens the product catalogue.
    int blnProdutoDigitado = 0;

protected:
    // The plant and its group: the choice of a new group's plant and what its products give.
    void aposPosicionar() override;
    bool localEscolhido() const override { return usinaEscolhida().has_value(); }
    bool grupoGravadoMostrado() const override { return m_grupoMostrado.has_value(); }
    void aposMudarDescricao() override;
    bool leLinhasLivres(QList<LinhaSelecaoCFEM>& linhas, QSqlError* erro) override;
    void LimpaCampos() override;
    bool somaMovimento(const QList<qint64>& membros, mineracao::cfem::MovimentoCFEM& movimento,
                       QSqlError* erro) override;
    void MontaTela() override;
    bool leMembrosGravados(QList<qint64>& membros, QSqlError* erro) override;
    // The save: the shares' total after the months, the group with its shares.
    void criticaPropria(QList<Falha>& falhas) override;
    bool gravaGrupo(const mineracao::cfem::GravacaoCFEM& dados, bool novo, QSqlError* erro) override;
    bool linhaDoGrupoGravado(int linha) const override;
    bool excluiGrupo(QSqlError* erro) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class MaquinaQuotas;

    void criaControles();
    usina::GrupoCFEMUsina grupoDaLinha(int linha) const;
    // The plant of the group shown, or the one chosen for a new group.
    std::optional<usina::GrupoCFEMUsina> usinaEscolhida() const;
    void CarregaDados();
    void cmbUsina_Click();
    // The figures that follow the products emptied for another choice.
    void LimpaCampos_ComboProdBenef();
    // The upper grid enabled while the group has products.
    void habilitaGradeValores();
    void cmdCadastrarProdBeneficiado_Click();
    // Message 109 and the focus on the plant or the products when either is missing.
    bool ChavePreenchida();

    // ---- the shares (frmProducaoBeneficiadaCFEMQuotas.cpp) ----
    void criaQuotas();
    void Carrega_Quotas();
    void LimpaQuotas();
    void FormataGridQuotas();
    void habilitaCamposQuotas(bool habilitados);
    // The three fields emptied; for a new entry the sole municipality offered chosen.
    void LimpaCamposQuotas(bool novaEntrada);
    // The current entry into the fields, its municipality locked.
    void mostraQuotaAtual();
    void PosicionaItemCorrente();
    void PosicionaUF();
    void selecionaUnicoMunicipio();
    bool CriticaCamposQuotas();
    void NovoRegistroQuotas();
    void SalvarRegistroQuotas();
    void ExcluirRegistroQuotas();
    usina::EntradaQuota entradaDosCampos() const;
    void cmbUF_Click();
    void cmbMunicipio_Click();
    void cmbMunicipio_LostFocus();
    // A key typed into the share field that would take it above 100: told and discarded.
    bool txtQuota_TeclaRecusada(const QKeyEvent* tecla);
    void txtQuota_Editado(const QString& texto);
    void txtQuota_LostFocus();
    void msfgQuotas_Click();
    // An entry stored in the list or removed from it: the group has changed.
    void quotasAlteradas();

    // The stored group on screen; empty while a new one is entered.
    std::optional<usina::GrupoCFEMUsina> m_grupoMostrado;
    // The group the last save wrote.
    usina::GrupoCFEMUsina m_grupoGravado;
    QString m_proprietario;

    QList<usina::EntradaQuota> m_quotas;
    int m_linhaQuota = -1;
    QToolBar* m_tlbQuotas = nullptr;
    std::unique_ptr<MaquinaQuotas> m_maquinaQuotas;
    bool m_chaveAvisada = false;
};

} // namespace zev
