#pragma once
// The plant treatment cost chapter (node C1.3.1.4): the beneficiated products a plant produced in the base year,
// gathered into cost groups of one unit of measure, and for each group the annual cost per cost item and the mean
// sale price of its products. The sheet derives the sub-totals, the total (in whole reais), the unit cost and
// each item's cost per unit of production. The list at the bottom holds the stored groups; picking one shows it.
//
// The shared cost screen (TelaCustoGrupo) runs the plant list, the sheet and the stored groups' list; this class
// adds the product selection list with its unit rule, the plant's owner and the plants' reads and writes
// (CustoTratamentoUsina).

#include "plant/custo/CustoTratamentoUsina.h"
#include "unidades/custo/TelaCustoGrupo.h"

namespace zev {

class frmCustoTratamentoUsina : public TelaCustoGrupo {
    Q_OBJECT
public:
    explicit frmCustoTratamentoUsina(QWidget* parent = nullptr);

    // The columns of the product selection list.
    enum ColunaProduto { cIdProduto, cProduto, cUnidadeProduto, cProducaoProduto, cMarcaProduto, kColunasProduto };

    const QString& strProprietarioCPF_CNPJ() const { return m_proprietario; }
    const QString& strDescGrupoProdutoBeneficiado() const { return m_descricao; }

protected:
    // The plant list (and its owner) and the product selection list; the screen cleared.
    void UccmbMina_Click() override;
    void CriarTrueDBGridHierarquico() override;
    void TDBGMineriosII_LostFocus() override;
    void aposLimpar() override;
    // The stored groups, read and written under the plant's owner.
    bool leGrupo(qint64 unidade, qint64 grupo, GrupoMostrado& mostrado, QSqlError* erro) override;
    bool incluiGrupo(qint64 unidade, qint64& grupo, QSqlError* erro) override;
    bool alteraGrupo(qint64 unidade, qint64 grupo, QSqlError* erro) override;
    bool excluiGrupo(qint64 unidade, qint64 grupo, QSqlError* erro) override;
    // The price, called for by the sales of the products.
    bool haVendasUnidade(qint64 unidade, bool& ha, QSqlError* erro) override;
    bool criticaPropria(qint64 unidade) override;

private:
    void criaControles();

    // The product selection list and the group it composes.
    QList<usina::ProdutoCusto> produtosEscolhidos() const;
    void TDBGMineriosII_EdicaoCelula(int coluna);
    // The owner of the stored group at the list's current row.
    QString proprietarioDoGrupo() const;

    // The owner of the plant chosen.
    QString m_proprietario;
    // The description a new group is stored under: its products' names joined by " + ".
    QString m_descricao;
    // The rows of the product selection list.
    QList<usina::ProdutoCusto> m_produtos;
    // The products of the stored group shown.
    QList<qint64> m_produtosGrupo;
};

} // namespace zev
