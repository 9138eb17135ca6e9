/*
 * Composes cost groups from a plant's ungrouped products and hands their reads, writes and checks
 * to the functions of CustoTratamentoUsina. Choosing a plant sets the owner first and then reloads
 * the product rows, which m_produtos and the grid's matrix hold under the same row numbers: the
 * products' data come from the former, the ticks from the latter. Leaving the product list turns
 * the ticked rows into the denomination, description, production and unit that incluiGrupo later
 * stores. Stored groups take their owner from the current row of the groups' list, new ones from
 * the plant chosen.
 */
#include "plant/custo/frmCustoTratamentoUsina.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QLineEdit>
#include <QPushButton>

namespace zev {

using namespace platform;
using namespace usina;

frmCustoTratamentoUsina::frmCustoTratamentoUsina(QWidget* parent)
    : TelaCustoGrupo(
          unidades::UnidadeCusto::Usina,
          {ConsultaGruposCustoUsina, ConsultaUsinasComProducao, ConsultaUsinasSemGrupo, ConsultaUsinaComProducao},
          kColunasProduto, parent)
{
    criaControles();
    inicia();
}

void frmCustoTratamentoUsina::criaControles()
{
    criaLayout();
    GradeMatriz* produtos = TDBGMineriosII();
    // The columns stand in the order of ColunaProduto, since the matrix is filled and read by
    // those indexes. The hidden ones are the product number and the catalogue unit; only the last,
    // the tick, is left unlocked.
    produtos->defineColunas(
        {ColunaGrade(QString(), 0).oculta().trava(), ColunaGrade(QStringLiteral("Produto Beneficiado"), 4300).trava(),
         ColunaGrade(QString(), 0).oculta().trava(), ColunaGrade(QStringLiteral("Produção"), 1300).trava().direita(),
         ColunaGrade(QString(), 300).marcacao().centralizada()});
    produtos->setTitulo(
        QStringLiteral("Após selecionar o(s) Produto(s), pressione novamente o botão da caixa de seleção."));
    connect(produtos, &GradeMatriz::EdicaoCelula, this, &frmCustoTratamentoUsina::TDBGMineriosII_EdicaoCelula);

    ligaControles();
}

// The answer follows the list's current row, so a read, change or deletion of a stored group
// relies on that row still being the group's.
QString frmCustoTratamentoUsina::proprietarioDoGrupo() const
{
    return TDBGridCusto()->campo(QStringLiteral("ProprietarioCPF_CNPJ")).toString();
}

// ---- the plant list and the product selection list --------------------------------------------------------------

void frmCustoTratamentoUsina::UccmbMina_Click()
{
    TDBGMineriosII()->hide();
    if (const std::optional<qint64> usina = unidadeEscolhida()) {
        QSqlError erro;
        if (!LeProprietarioUsina(m_chave, *usina, m_proprietario, &erro))
            MostraErro(erro);
    }
    // What was composed for the plant before goes with it: its products, production and unit, the costs and the
    // price typed for them (a stored group being shown brings its own).
    TxtMinerio()->clear();
    m_descricao.clear();
    if (!m_blnCarregando) {
        limpaComposicao();
        LimpaCamposCusto();
    }
    // Comes after the owner is read, because the query for the free products is bound to
    // m_proprietario.
    CriarTrueDBGridHierarquico();
    // The price opens or closes on the sales of the plant now chosen.
    if (!m_blnCarregando)
        HabilitaPrecoVenda();
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
}

void frmCustoTratamentoUsina::CriarTrueDBGridHierarquico()
{
    // Emptied first, so that with no plant chosen the grid ends up with no rows.
    m_produtos.clear();
    const std::optional<qint64> usina = unidadeEscolhida();
    QSqlError erro;
    if (usina && !ProdutosLivres(m_chave, m_proprietario, *usina, m_produtos, &erro))
        MostraErro(erro);
    MatrizGrade& matriz = *m_xaMinerios;
    matriz.limpa();
    matriz.redimensiona(static_cast<int>(m_produtos.size()), kColunasProduto);
    for (int r = 0; r < m_produtos.size(); ++r) {
        const ProdutoCusto& p = m_produtos.at(r);
        matriz.setValor(r, cIdProduto, p.idProduto);
        matriz.setValor(r, cProduto, p.texto());
        matriz.setValor(r, cUnidadeProduto, p.unidadeCatalogo);
        // This text is for display only; the sum of the ticked products is made from the number
        // kept in m_produtos.
        matriz.setValor(r, cProducaoProduto, FormataNumero(p.producao, QStringLiteral("#,##0.00")));
        matriz.setValor(r, cMarcaProduto, QStringLiteral("0"));
    }
    TDBGMineriosII()->reassocia();
}

QList<ProdutoCusto> frmCustoTratamentoUsina::produtosEscolhidos() const
{
    QList<ProdutoCusto> escolhidos;
    // A ticked product with an empty name is passed over, so it enters neither the composition,
    // nor the sales check, nor the stored group.
    for (int r = 0; r < m_produtos.size(); ++r)
        if (GradeMatriz::marcado(m_xaMinerios->valor(r, cMarcaProduto)) && !m_produtos.at(r).nome.isEmpty())
            escolhidos << m_produtos.at(r);
    return escolhidos;
}

void frmCustoTratamentoUsina::TDBGMineriosII_EdicaoCelula(int coluna)
{
    if (coluna == cMarcaProduto) {
        QList<bool> marcas;
        for (int r = 0; r < m_produtos.size(); ++r)
            marcas << GradeMatriz::marcado(m_xaMinerios->valor(r, cMarcaProduto));
        // The row given back is the first to differ from the reference unit, not necessarily the
        // one just clicked. With row 3 ticked in "m3", ticking row 1 in "t" makes row 1 the
        // reference, and row 3 is the one unticked.
        if (const std::optional<int> diferente = UnidadeDiferente(m_produtos, marcas)) {
            MsgBox(QStringLiteral("A unidade dos Produtos Beneficiados deve ser igual."), vbInformation,
                   m_perfil.legenda);
            m_xaMinerios->setValor(*diferente, cMarcaProduto, QStringLiteral("0"));
            TDBGMineriosII()->setLinhaAtual(*diferente);
            TDBGMineriosII()->atualiza();
        }
    }
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

void frmCustoTratamentoUsina::TDBGMineriosII_LostFocus()
{
    // With no free products there is nothing to compose, and the denomination and production
    // already on the screen stay as they are.
    if (m_produtos.isEmpty())
        return;
    const ComposicaoProdutos c = ComporProdutos(produtosEscolhidos());
    TxtMinerio()->setText(c.denominacao);
    TxtMinerio()->setCursorPosition(0);
    if (c.producao) {
        m_descricao = c.descricao;
        defineCabecalhoUnidade(c.unidade);
    }
    // incluiGrupo reads the production back from this cell, so the group is stored with the figure
    // as formatted here, not with the full sum. With nothing ticked the cell and its unit are
    // blanked.
    m_xaProducao->setValor(0, cValor, c.producao ? FormataNumero(*c.producao, QStringLiteral("##,##0.#0")) : QString());
    m_xaProducao->setValor(0, cUnitario, c.producao ? c.unidade : QString());
    TDBGrid3()->atualiza();
    // Runs once the new production is in its cell, as the figures per unit of production depend on
    // it.
    somagrid();
    TDBGMineriosII()->setLinhaAtual(0);
    if (!TxtMinerio()->text().trimmed().isEmpty())
        PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

bool frmCustoTratamentoUsina::haVendasUnidade(qint64 unidade, bool& ha, QSqlError* erro)
{
    // The empty product list asks about the whole plant: a sale of any of its products counts
    // here, while criticaPropria narrows the question to the group's own.
    return HaVendasUsina(m_chave, m_proprietario, unidade, {}, ha, erro);
}

// ---- clearing and showing a group ---------------------------------------------------------------------------------

void frmCustoTratamentoUsina::aposLimpar()
{
    m_descricao.clear();
    HabilitaPrecoVenda();
}

bool frmCustoTratamentoUsina::leGrupo(qint64 idUsina, qint64 idGrupo, GrupoMostrado& mostrado, QSqlError* erro)
{
    GrupoUsinaLido grupo;
    // Cleared before the read, so a failed one does not leave the products of the group shown
    // earlier for criticaPropria to use.
    m_produtosGrupo.clear();
    if (!LeGrupoUsina(m_chave, proprietarioDoGrupo(), idUsina, idGrupo, grupo, erro))
        return false;
    m_produtosGrupo = grupo.idsProdutos;
    mostrado = {grupo.produtos, grupo.unidade, grupo.custos};
    return true;
}

// ---- the tool bar --------------------------------------------------------------------------------------------------

bool frmCustoTratamentoUsina::criticaPropria(qint64 idUsina)
{
    // A stored group is checked against the sales of the products read with it, a new one against
    // those of the ticked rows. If neither gives a product, the list is empty and the question
    // widens to the whole plant's sales.
    QList<qint64> produtos = alteraGrupoGravado() ? m_produtosGrupo : QList<qint64>{};
    if (!alteraGrupoGravado())
        for (const ProdutoCusto& p : produtosEscolhidos())
            produtos << p.idProduto;
    return criticaCustos(m_produtos.isEmpty(), [this, idUsina, produtos](bool& ha, QSqlError* erro) {
        return HaVendasUsina(m_chave, m_proprietario, idUsina, produtos, ha, erro);
    });
}

bool frmCustoTratamentoUsina::incluiGrupo(qint64 idUsina, qint64& grupo, QSqlError* erro)
{
    NovoGrupoUsina novo;
    // Assigns only the costs and price that the new group inherits from CustosGrupo; its own
    // description, production and products are filled in below.
    static_cast<unidades::CustosGrupo&>(novo) = unidades::LeCustos(folha(), m_itens);
    novo.descricao = m_descricao;
    // A cell that holds no readable number is stored as zero.
    novo.producao = LeNumero(m_xaProducao->texto(0, cValor)).value_or(0);
    for (const ProdutoCusto& p : produtosEscolhidos())
        novo.produtos << p.idProduto;
    return IncluiGrupoUsina(m_chave, m_proprietario, idUsina, novo, grupo, erro);
}

bool frmCustoTratamentoUsina::alteraGrupo(qint64 idUsina, qint64 grupo, QSqlError* erro)
{
    // Only the costs and the price are sent; the group's products, description and production are
    // not part of a change.
    return AlteraGrupoUsina(m_chave, proprietarioDoGrupo(), idUsina, grupo, unidades::LeCustos(folha(), m_itens), erro);
}

bool frmCustoTratamentoUsina::excluiGrupo(qint64 idUsina, qint64 grupo, QSqlError* erro)
{
    return ExcluiGrupoUsina(m_chave, proprietarioDoGrupo(), idUsina, grupo, erro);
}

} // namespace zev
