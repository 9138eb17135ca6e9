#include "water/mercado/DistribuicaoMercadoAgua.h"

namespace zev::agua {

const PerfilMercado& PerfilMercadoAgua()
{
    // Every table of the complexes' market bears the complexes' prefix but the catalogue of container types.
    const auto tabela = [](const char* nome) { return QStringLiteral("tb_Agua_Mineral_") + QLatin1String(nome); };
    static const PerfilMercado perfil{
        .tabelaDistribuicao = tabela("Distribuicao_Mercado_Consumidor"),
        .tabelaMunicipio = tabela("Distribuicao_Mercado_Consumidor_Municipio"),
        .tabelaSetorial = {},
        .colunasPar = {kColunaComplexo, QStringLiteral("IdTipoEnvase")},
        // Children before the buyer row; a buyer names no uses.
        .tabelasComprador = {tabela("Mercado_Consumidor_Municipio"), tabela("Mercado_Consumidor_Pais"),
                             tabela("Mercado_Consumidor")},
        .movimentos = {{tabela("Movimentacao_Producao"), QStringLiteral("Qtd"), kMovimentoVenda}},
        .tabelaUnidade = tabela("Mina_Minerador"),
        .colunaUnidade = kColunaComplexo,
        .descUnidade = QStringLiteral("DescAguaMineral"),
        .tabelaProduto = QStringLiteral("tb_Tipo_Envase"),
        // A container type has no unit of its own: the water is sold in litres.
        .descProduto = QStringLiteral("DescTipoEnvase"),
    };
    return perfil;
}

} // namespace zev::agua
