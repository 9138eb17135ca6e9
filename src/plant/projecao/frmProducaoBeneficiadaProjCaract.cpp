/*
 * Turns the shared projection screen into the one for plants by handing its base class a filled
 * profile. The profile joins captions and widths with the query functions of the usina namespace,
 * and the class adds no behaviour of its own.
 */
#include "plant/projecao/frmProducaoBeneficiadaProjCaract.h"

#include "plant/projecao/ProjecaoProducaoBeneficiada.h"

namespace zev {

namespace {

// The queries are given as functions, not results, so nothing is read from the database while the
// profile is built. The column names in colunaUnidade, colunaItem and the two texto fields must
// match those selected by ConsultaProjecoesUsinas; renaming one there requires the same change
// here.
PerfilTelaProjecao perfilUsina()
{
    using namespace usina;
    return {
        .nome = QStringLiteral("frmProducaoBeneficiadaProjCaract"),
        .legenda = QStringLiteral("Projeção e Características da Produção Beneficiada"),
        .dados = PerfilProjecaoUsina(),
        .comboUnidade = QStringLiteral("cmbUsina"),
        .rotuloUnidade = QStringLiteral("Usina:"),
        .comboItem = QStringLiteral("cmbProdutoBeneficiado"),
        .rotuloItem = QStringLiteral("Produto Beneficiado:"),
        .larguraRotulos = 1680,
        .molduraProjecao = QStringLiteral("Projeção da Produção Beneficiada:"),
        .rotuloFisica = QStringLiteral("Características Físicas do Produto Beneficiado:"),
        .rotuloQuimica = QStringLiteral("Características Químicas do Produto Beneficiado:"),
        .colunaUnidade = {QStringLiteral("DescUsina"), QStringLiteral("Usina"), 3836},
        .colunaItem = {QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Produto Beneficiado"), 3995},
        // A stored row's product is shown by its bare name.
        .textoUnidade = QStringLiteral("DescUsina"),
        .textoItem = QStringLiteral("DescProdutoBeneficiado"),
        .projecoesNaLista = true,
        .combosPorCodigo = true,
        .novoNaUnidade = true,
        .enterFicaNoUltimoAno = true,
        .consultaGrade = ConsultaProjecoesUsinas,
        .unidadeArmazenada = ConsultaUsinaProjecao,
        .itemArmazenado = ConsultaProdutoProjecao,
        .unidadesNovas = ConsultaUsinasProjecao,
        .itensNovos = ConsultaProdutosSemProjecao,
        .unidadeDoItem = LeUnidadeProduto,
        .chaveUnidade = LeChaveUsina,
    };
}

} // namespace

// The profile comes from a free function because it is evaluated before the base class exists,
// when no member could be relied on.
frmProducaoBeneficiadaProjCaract::frmProducaoBeneficiadaProjCaract(QWidget* parent)
    : TelaProjecao(perfilUsina(), parent)
{
}

} // namespace zev
