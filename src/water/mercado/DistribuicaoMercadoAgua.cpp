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
        .movimentos = {{QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), QStringLiteral("Qtd"),
                        kMovimentoVenda}},
        .tabelaUnidade = QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
        .colunaUnidade = QStringLiteral("IdAguaMineral"),
        .descUnidade = QStringLiteral("DescAguaMineral"),
        .tabelaProduto = QStringLiteral("tb_Tipo_Envase"),
        .descProduto = QStringLiteral("DescTipoEnvase"),
    };
    return perfil;
}

} // namespace zev::agua
