/*
 * Gives the plant's consumer-market operations their own names and types, while the shared
 * functions do the work. Each call passes PerfilMercadoUsina, which names the tables and columns,
 * and those about one product add its key through par(). Results and errors come back unchanged,
 * so a different table or column is a change to the profile, not to these functions.
 */
#include "plant/mercado/DistribuicaoMercadoUsina.h"

namespace zev::usina {

const PerfilMercado& PerfilMercadoUsina()
{
    // The values are positional and many are plain strings, so two swapped names would still
    // compile. The key columns must keep the order of par(): owner, plant, product. For plant 7
    // and product 3, IdUsina is matched with 7 and IdProdutoBeneficiado with 3.
    static const PerfilMercado perfil{
        QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
        QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
        QStringLiteral("tb_Usina_Consumo_Setorial"),
        {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("IdProdutoBeneficiado")},
        {QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"), QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"),
         QStringLiteral("tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"),
         QStringLiteral("tb_Usina_Mercado_Consumidor")},
        {{QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), QStringLiteral("QtdVenda"), kMovimentoVenda},
         {QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"), QStringLiteral("QtdConsumo"), kMovimentoConsumo},
         {QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia"), QStringLiteral("QtdTransfTransformacao"),
          kMovimentoTransf}},
        QStringLiteral("tb_Usina"),
        QStringLiteral("IdUsina"),
        QStringLiteral("DescUsina"),
        QStringLiteral("tb_Produto_Beneficiado"),
        QStringLiteral("DescProdutoBeneficiado")};
    return perfil;
}

bool LeDistribuicao(const ChaveRelatorio& chave, const ProdutoUsina& produto, DistribuicaoProduto& dados,
                    QSqlError* erro)
{
    return LeDistribuicaoPar(PerfilMercadoUsina(), chave, produto.par(), dados, erro);
}

bool GravaDistribuicao(const ChaveRelatorio& chave, const ProdutoUsina& produto,
                       const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                       const QList<SetorDistribuicao>& setores, QSqlError* erro)
{
    return GravaDistribuicaoPar(PerfilMercadoUsina(), chave, produto.par(), destinos, destinosHabilitados, setores,
                                erro);
}

bool ExcluiDistribuicao(const ChaveRelatorio& chave, const ProdutoUsina& produto, QSqlError* erro)
{
    return ExcluiDistribuicaoPar(PerfilMercadoUsina(), chave, produto.par(), erro);
}

bool ExcluiCompradoresProduto(const ChaveRelatorio& chave, const ProdutoUsina& produto, QSqlError* erro)
{
    return ExcluiCompradoresPar(PerfilMercadoUsina(), chave, produto.par(), erro);
}

bool ExistemCompradores(const ChaveRelatorio& chave, const ProdutoUsina& produto, DependenciaComprador tipo, qint64 id,
                        bool& existem, QSqlError* erro)
{
    // What id refers to depends on tipo: the same number may be a municipality, a country or a
    // use, so the two must be passed as a pair.
    return ExistemCompradoresPar(PerfilMercadoUsina(), chave, produto.par(), tipo, id, existem, erro);
}

bool ProdutosMovimento(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, bool soNaoDeclarados,
                       QList<ProdutoMovimento>& produtos, QSqlError* erro)
{
    // No product is known yet, so the key stops after its first two columns, still in the
    // profile's order.
    return ProdutosMovimentoPar(PerfilMercadoUsina(), chave, {proprietario, idUsina}, soNaoDeclarados, produtos, erro);
}

bool TiposMovimento(const ChaveRelatorio& chave, const ProdutoUsina& produto, QStringList& tipos, QSqlError* erro)
{
    return TiposMovimentoPar(PerfilMercadoUsina(), chave, produto.par(), tipos, erro);
}

// This list function and the two after it take the report alone, and none has an error argument,
// so they cannot report a failure themselves.
ConsultaLista ConsultaUsinasComMovimento(const ChaveRelatorio& chave)
{
    return ConsultaUnidadesComMovimento(PerfilMercadoUsina(), chave);
}

ConsultaLista ConsultaUsinasNaoDeclaradas(const ChaveRelatorio& chave)
{
    return ConsultaUnidadesNaoDeclaradas(PerfilMercadoUsina(), chave);
}

ConsultaPorGrupos ConsultaDistribuicoesDeclaradas(const ChaveRelatorio& chave)
{
    return ConsultaDistribuicoesDeclaradasPar(PerfilMercadoUsina(), chave);
}

} // namespace zev::usina
