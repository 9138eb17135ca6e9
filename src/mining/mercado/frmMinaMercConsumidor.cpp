/*
 * Describes the mine's buyers screen as data and hands it to TelaCompradores, which runs it. The
 * profile joins the stored side, meaning the tables and the limit's wording from CompradoresMina,
 * with the captions, positions, list columns and product catalogue the screen shows.
 */
#include "mining/mercado/frmMinaMercConsumidor.h"

#include "mining/mercado/CompradoresMina.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

namespace zev {

namespace {

// The dados pointer refers to a static profile, so it outlives the screen. The marketed product
// entry brings its own query, the two column names read from it and the calls that open and follow
// the catalogue form; those names must match the SELECT in ConsultaProdutosBrutos. The classes in
// tiposAlteracao are written as Qt reports them, with the zev:: namespace for the program's own
// controls.
PerfilTelaCompradores perfilMina()
{
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    return {
        .nome = QStringLiteral("frmMinaMercConsumidor"),
        .legenda = QStringLiteral("Principais Compradores - Produtos Brutos"),
        .dados = &mineracao::PerfilCompradoresMina(),
        .critica = mineracao::PerfilCriticaCompradorMina(),
        .unidade = {QStringLiteral("lblMina"), QStringLiteral("Mina:"), QStringLiteral("cmbMina"), 90, 435, 550, 4575},
        .produto = {QStringLiteral("lblMinerio"), QStringLiteral("Minério:"), QStringLiteral("cmbMinerio"), 5280, 660,
                    6000, 3255},
        .legendaExterno = QStringLiteral("Relação dos Principais Compradores "),
        // The marketed product leads the figures' row; the destinations stand left of the uses.
        .leftFiguras = 4260,
        .leftDestinos = 120,
        .leftUsos = 4740,
        .produtoComercial =
            ProdutoComercialCompradores{QStringLiteral("Nome Comercial do Produto:"), mineracao::ConsultaProdutosBrutos,
                                        QStringLiteral("IdProdutoBruto"), QStringLiteral("DescProdutoBruto"),
                                        [](QWidget* tela) { frmCadastroProdBruto::Mostra(tela); },
                                        &frmCadastroProdBruto::AcompanhaTela},
        .novoProdutoSoSemCompradores = false,
        .tiposAlteracao = {QStringLiteral("zev::UCComboBox"), QStringLiteral("QLineEdit"),
                           QStringLiteral("QPushButton"), QStringLiteral("QRadioButton"), QStringLiteral("QListWidget"),
                           QStringLiteral("zev::ValorMonetario")},
        .mercado = TipoMercado::Mina,
        .cadastroUso = true,
        .colunas = {{QStringLiteral("DescMina"), QStringLiteral("Mina"), 1800},
                    {QStringLiteral("DescMinerio"), QStringLiteral("Minério"), 1600},
                    {QStringLiteral("vMercadoConsumidor"), QStringLiteral("Mercado Consumidor"), 1660},
                    {QStringLiteral("Nome"), QStringLiteral("Comprador"), 2200},
                    {QStringLiteral("vQuantidade"), QStringLiteral("Quantidade"), 1100, direita},
                    {QStringLiteral("vValor"), QStringLiteral("Valor"), 1100, direita}},
    };
}

} // namespace

// The profile is built anew for each screen and passed straight to the base.
frmMinaMercConsumidor::frmMinaMercConsumidor(QWidget* parent) : TelaCompradores(perfilMina(), parent) {}

} // namespace zev
