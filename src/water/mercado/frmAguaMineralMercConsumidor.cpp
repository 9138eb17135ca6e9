#include "water/mercado/frmAguaMineralMercConsumidor.h"

#include "water/mercado/CompradoresAgua.h"

namespace zev {

namespace {

// Every row names its complex, product and market; the long headings take two lines, so that the buyer's name keeps
// its room. The product column holds the catalogue's longest container type whole.
QVector<ColunaLista> colunasAgua()
{
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento/\nBalneário"), 2250},
            {QStringLiteral("DescTipoEnvase"), QStringLiteral("Produto\nComercializado"), 1750},
            {QStringLiteral("vMercadoConsumidor"), QStringLiteral("Mercado\nConsumidor"), 1150},
            {QStringLiteral("Nome"), QStringLiteral("Comprador"), 1510},
            {QStringLiteral("vQuantidade"), QStringLiteral("Quantidade"), 1050, direita},
            {QStringLiteral("vValor"), QStringLiteral("Valor"), 1050, direita}};
}

PerfilTelaCompradores perfilAgua()
{
    return {
        .nome = QStringLiteral("frmAguaMineralMercConsumidor"),
        .legenda = QStringLiteral("Principais Compradores - Água Mineral ou Potável de Mesa"),
        .dados = &agua::PerfilCompradoresAgua(),
        .critica = agua::PerfilCriticaCompradorAgua(),
        .unidade = {QStringLiteral("lblMinaAguaMineral"), QStringLiteral("Complexo de Envasamento e/ou Balneário:"),
                    QStringLiteral("cmbMinaAguaMineral"), 90, 3240, 3360, 2370},
        .produto = {QStringLiteral("lblProdComercializado"), QStringLiteral("Produto Comercializado:"),
                    QStringLiteral("cmbProdComercializado"), 5820, 1860, 7710, 1650},
        .legendaExterno = QStringLiteral("Relação dos Principais Compradores"),
        // The figures open their row and the destinations stand below them: the buyer names no uses.
        .leftFiguras = 120,
        .leftDestinos = 120,
        .leftUsos = 0,
        .produtoComercial = std::nullopt,
        .novoProdutoSoSemCompradores = true,
        // Typing marks the buyer changed, and choosing a state, a municipality or a country, and adding or removing
        // a destination; choosing the complex, the product or the market does not.
        .tiposAlteracao = {QStringLiteral("zev::UCComboBox"), QStringLiteral("QLineEdit"),
                           QStringLiteral("QPushButton"), QStringLiteral("zev::ValorMonetario")},
        .escolhaParAltera = false,
        .mercado = TipoMercado::AguaMineral,
        .cadastroUso = false,
        .colunas = colunasAgua(),
    };
}

} // namespace

frmAguaMineralMercConsumidor::frmAguaMineralMercConsumidor(QWidget* parent) : TelaCompradores(perfilAgua(), parent) {}

} // namespace zev
