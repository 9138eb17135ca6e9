/*
 * Supplies the two plant profiles for the shared buyer code: one derived from the plant's market
 * profile and completed with plant settings, the other holding only message wording. Both are
 * built on the first call and returned by reference, so callers share one constant object.
 */
#include "plant/mercado/CompradoresUsina.h"

#include "plant/mercado/DistribuicaoMercadoUsina.h"

namespace zev::usina {

const PerfilCompradores& PerfilCompradoresUsina()
{
    // The distribution's buyer tables, children (municipalities, countries, uses) before the buyer row.
    static const PerfilCompradores perfil = [] {
        const PerfilMercado& mercado = PerfilMercadoUsina();
        PerfilCompradores p = CompradoresDoMercado(mercado);
        p.colunasNumeracao = {QStringLiteral("IdUsina")};
        p.tabelaProdutoUso = QStringLiteral("tb_Produto_Beneficiado_Uso");
        // Taken from the market profile, so the product column is not spelled a second time here.
        p.colunaProdutoUso = mercado.colunaProduto();
        p.duplicado = QStringLiteral("Consumidor já cadastrado para o Produto Beneficiado informado.");
        return p;
    }();
    return perfil;
}

const PerfilCriticaComprador& PerfilCriticaCompradorUsina()
{
    static const PerfilCriticaComprador perfil{
        .antesDaUnidade = QStringLiteral("A quantidade total informada para a Usina: "),
        .antesDoProduto = QStringLiteral(" e o Produto Beneficiado: "),
        .antesDaMedida = {QStringLiteral("  "), QStringLiteral(" ")},
    };
    return perfil;
}

} // namespace zev::usina
