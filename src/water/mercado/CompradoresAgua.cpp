#include "water/mercado/CompradoresAgua.h"

#include "water/mercado/DistribuicaoMercadoAgua.h"

namespace zev::agua {

const PerfilCompradores& PerfilCompradoresAgua()
{
    static const PerfilCompradores perfil = [] {
        PerfilCompradores p = CompradoresDoMercado(PerfilMercadoAgua());
        // Numbered within the complex, whatever the container type; sold in litres, none of them under the
        // container type of the water used.
        p.colunasNumeracao = {QStringLiteral("IdAguaMineral")};
        p.duplicado = QStringLiteral("Consumidor já cadastrado para o Produto Comercializado informado.");
        p.unidadeMedida = QStringLiteral("Litros");
        p.produtoSemVendas = kEnvaseUso;
        p.listasSemVendas = true;
        return p;
    }();
    return perfil;
}

const PerfilCriticaComprador& PerfilCriticaCompradorAgua()
{
    static const PerfilCriticaComprador perfil{
        .antesDaUnidade =
            QStringLiteral("A quantidade total informada para o Complexo de Envasamento e/ou Balneário: "),
        .antesDoProduto = QStringLiteral(" e o Produto Comercializado: "),
        .antesDoTotal = QStringLiteral("\r\n"),
        .medida = QStringLiteral("litros"),
        .exigeUsos = false,
    };
    return perfil;
}

} // namespace zev::agua
