#include "water/mercado/DistribuicaoMercadoAgua.h"

namespace zev::agua {

const PerfilMercado& PerfilMercadoAgua()
{
    static const PerfilMercado perfil{
        .tabelaDistribuicao = QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"),
        .tabelaMunicipio = QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
        .tabelaSetorial = {},
        .colunasPar = {QStringLiteral("IdAguaMineral"), QStringLiteral("IdTipoEnvase")},
        // Children before the buyer row; a buyer names no uses.
        .tabelasComprador = {QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
                             QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"),
                             QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor")},
        // The bottled water sold: the rows of use 0.
        .movimentos = {{QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), QStringLiteral("Qtd"), kMovimentoVenda,
                        QStringLiteral("v.IdUsoDestinacao = 0")}},
        .tabelaUnidade = QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
        .colunaUnidade = QStringLiteral("IdAguaMineral"),
        .descUnidade = QStringLiteral("DescAguaMineral"),
        .tabelaProduto = QStringLiteral("tb_Tipo_Envase"),
        .descProduto = QStringLiteral("DescTipoEnvase"),
        // The movement screen leaves an empty month Null: it adds 0 to the row's quantity, never hides the row.
        .mesesVaziosZero = true,
        .quantidadeNaAbertura = false,
        .quantidadeNoNovo = true,
        // A handful of container types, and a pair's many destination lines declare it.
        .produtosPorCatalogo = true,
    };
    return perfil;
}

} // namespace zev::agua
