/*
 * Supplies the mine's market profile and runs the shared distribution functions with it. Each
 * wrapper adds the profile to its arguments and passes the mine with the ore, the mine alone, or
 * just the report key, depending on how wide the question is. The profile also lists the buyer
 * tables, which is how the buyers' code and the distribution's deletion reach the same rows.
 */
#include "mining/mercado/DistribuicaoMercadoMina.h"

#include "core/BancoDados.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/mercado/CompradoresMina.h"
#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QVariant>

namespace zev::mineracao {

// Built on the first call and shared by reference afterwards; PerfilCompradoresMina keeps its
// address.
const PerfilMercado& PerfilMercadoMina()
{
    // The values are given by position, not by field name, and many neighbours are plain strings,
    // so two swapped entries would compile. Each movement entry ties a table to its quantity
    // column and its kind: tb_Mov_Producao_Bruta_Venda goes with QtdVenda and kMovimentoVenda.
    static const PerfilMercado perfil{
        QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
        QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
        QStringLiteral("tb_Mina_Consumo_Setorial"),
        {QStringLiteral("IdMina"), QStringLiteral("IdMinerio")},
        TabelasCompradorMina(),
        {{QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("QtdVenda"), kMovimentoVenda},
         {QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), QStringLiteral("QtdConsumo"), kMovimentoConsumo},
         {QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"), QStringLiteral("QtdTransfTransformacao"),
          kMovimentoTransf}},
        QStringLiteral("tb_Mina_Minerador"),
        QStringLiteral("IdMina"),
        QStringLiteral("DescMina"),
        QStringLiteral("tb_Minerio"),
        QStringLiteral("DescMinerio")};
    return perfil;
}

bool LeDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DistribuicaoMinerio& dados,
                    QSqlError* erro)
{
    return LeDistribuicaoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, dados, erro);
}

// Replaces what is stored, so pass the full set of destinations and sectors, not just the changed
// ones.
bool GravaDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                       const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                       const QList<SetorDistribuicao>& setores, QSqlError* erro)
{
    return GravaDistribuicaoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, destinos, destinosHabilitados, setores,
                                erro);
}

bool ExcluiDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro)
{
    return ExcluiDistribuicaoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, erro);
}

// Only the mine is passed as key; soNaoDeclarados also changes how often an ore may appear, once
// per kind instead of once.
bool MineriosMovimento(const ChaveRelatorio& chave, qint64 idMina, bool soNaoDeclarados,
                       QList<MinerioMovimento>& minerios, QSqlError* erro)
{
    return ProdutosMovimentoPar(PerfilMercadoMina(), chave, {idMina}, soNaoDeclarados, minerios, erro);
}

bool TiposMovimento(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QStringList& tipos, QSqlError* erro)
{
    return TiposMovimentoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, tipos, erro);
}

ConsultaLista ConsultaMinasComMovimento(const ChaveRelatorio& chave)
{
    return ConsultaUnidadesComMovimento(PerfilMercadoMina(), chave);
}

ConsultaLista ConsultaMinasNaoDeclaradas(const ChaveRelatorio& chave)
{
    return ConsultaUnidadesNaoDeclaradas(PerfilMercadoMina(), chave);
}

ConsultaPorGrupos ConsultaDistribuicoesDeclaradas(const ChaveRelatorio& chave)
{
    return ConsultaDistribuicoesDeclaradasPar(PerfilMercadoMina(), chave);
}

} // namespace zev::mineracao
