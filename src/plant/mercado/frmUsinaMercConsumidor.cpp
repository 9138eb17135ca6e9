#include "plant/mercado/frmUsinaMercConsumidor.h"

#include "plant/mercado/CompradoresUsina.h"

namespace zev {

namespace {

PerfilTelaCompradores perfilUsina()
{
    PerfilTelaCompradores p;
    p.nome = QStringLiteral("frmUsinaMercConsumidor");
    p.legenda = QStringLiteral("Principais Compradores - Produtos Beneficiados");
    p.dados = &usina::PerfilCompradoresUsina();
    p.critica = usina::PerfilCriticaCompradorUsina();
    p.unidade = {QStringLiteral("lblUsina"), QStringLiteral("Usina:"), QStringLiteral("cmbUsina"), 90, 480, 600, 3900};
    p.produto = {QStringLiteral("lblProdBeneficiado"),
                 QStringLiteral("Produto Beneficiado:"),
                 QStringLiteral("cmbProdBeneficiado"),
                 4620,
                 1560,
                 6240,
                 3015};
    p.legendaExterno = QStringLiteral("Relação dos Principais Compradores");
    // The figures open their row; the uses stand left of the destinations.
    p.leftFiguras = 120;
    p.leftUsos = 120;
    p.leftDestinos = 4740;
    p.novoProdutoSoSemCompradores = true;
    // The uses' "..." stays hidden: the uses offered are the distribution's, but a use dialog left open over the
    // mine buyers screen serves this one.
    p.mercado = TipoMercado::Usina;
    // Typing marks the buyer changed, and adding or removing a use or a destination; no choice in a list does.
    p.tiposAlteracao = {QStringLiteral("QLineEdit"), QStringLiteral("QPushButton"),
                        QStringLiteral("zev::ValorMonetario")};
    // The six columns fit the list beside its row numbers and its scroll bar. The plant, the product and the market
    // repeated from the row above read as one cell.
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    const auto esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    p.colunas = {
        {QStringLiteral("DescUsina"), QStringLiteral("Usina"), 1400, esquerda, true},
        {QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Produto Beneficiado"), 1750, esquerda, true},
        {QStringLiteral("vMercadoConsumidor"), QStringLiteral("Mercado  Consumidor"), 1710, esquerda, true},
        {QStringLiteral("Nome"), QStringLiteral("Comprador"), 1700},
        {QStringLiteral("vQuantidade"), QStringLiteral("Quantidade"), 1050, direita},
        {QStringLiteral("vValor"), QStringLiteral("Valor"), 1150, direita}};
    return p;
}

} // namespace

frmUsinaMercConsumidor::frmUsinaMercConsumidor(QWidget* parent) : TelaCompradores(perfilUsina(), parent) {}

} // namespace zev
