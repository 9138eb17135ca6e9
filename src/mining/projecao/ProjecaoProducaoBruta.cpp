/*
 * Builds the SQL text and bound values behind the projection of a mine's raw production, without
 * running any of it here. One function names the tables and key columns for the shared projection
 * module; the others return the queries for the grid and the two combos. Stored rows are looked up
 * by id, while new ones are offered from vw_Producao_Bruta_MP less the mine and ore pairs already
 * projected.
 */
#include "mining/projecao/ProjecaoProducaoBruta.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::mineracao {

using unidades::ExpressaoComUnidade;

namespace {

// The ores of the mines that may carry raw production, without a stored row.
const QString kSemProjecao = QStringLiteral(
    "FROM vw_Producao_Bruta_MP v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND NOT EXISTS (SELECT 1 FROM "
    "tb_Mov_Producao_Bruta_Projecao p WHERE p.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND p.AnoBaseZev = "
    "v.AnoBaseZev AND p.IdMina = v.IdMina AND p.IdMinerio = v.IdMinerio)");

} // namespace

const unidades::PerfilProjecao& PerfilProjecaoMina()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const unidades::PerfilProjecao perfil{QStringLiteral("tb_Mov_Producao_Bruta_Projecao"),
                                                 QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
                                                 {QStringLiteral("IdMina")},
                                                 QStringLiteral("IdMinerio"),
                                                 QStringLiteral("ProjecaoBrutaAnoMais")};
    return perfil;
}

ConsultaPorGrupos ConsultaProjecoesMinas(const ChaveRelatorio& chave)
{
    // Counted over the report's own rows first, so the ores' names are read and sorted once per ore.
    const QString grupos = QStringLiteral(
        "SELECT g.IdMinerio, g.n FROM (SELECT IdMinerio, COUNT(*) AS n FROM tb_Mov_Producao_Bruta_Projecao WHERE "
        "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? GROUP BY IdMinerio) g LEFT JOIN tb_Minerio o ON o.IdMinerio = "
        "g.IdMinerio ORDER BY o.DescMinerio COLLATE PTBR, g.IdMinerio");
    // Ordering by IdMina after the name keeps mines with equal names in a fixed order, so pages
    // neither repeat nor skip a row: LIMIT 50 OFFSET 100 gives rows 101 to 150 of one ore.
    const QString linhas = QStringLiteral("SELECT p.IdMina, m.DescMina, p.IdMinerio, o.DescMinerio, %1 AS DescItem "
                                          "FROM tb_Mov_Producao_Bruta_Projecao p "
                                          "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ "
                                          "AND m.AnoBaseZev = p.AnoBaseZev "
                                          "AND m.IdMina = p.IdMina LEFT JOIN tb_Minerio o ON o.IdMinerio = p.IdMinerio "
                                          "WHERE p.MineradorCPF_CNPJ = ? AND p.AnoBaseZev = ? AND p.IdMinerio = ? "
                                          "ORDER BY m.DescMina COLLATE PTBR, p.IdMina LIMIT ? OFFSET ?")
                               .arg(ExpressaoComUnidade(QStringLiteral("o.DescMinerio"), QStringLiteral("o.Unidade")));
    // The second list stops at the base year, although its statement has three more placeholders:
    // the ore, the limit and the offset must be supplied in that order when a group is read.
    return {{grupos, {chave.declarante, chave.anoBase}}, {linhas, {chave.declarante, chave.anoBase}}};
}

ConsultaLista ConsultaMinaProjecao(const ChaveRelatorio& chave, qint64 idMina)
{
    return {QStringLiteral("SELECT IdMina, DescMina AS DescUnidade FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? "
                           "AND AnoBaseZev = ? AND IdMina = ?"),
            {chave.declarante, chave.anoBase, idMina}};
}

ConsultaLista ConsultaMinerioProjecao(qint64 idMinerio)
{
    // tb_Minerio is read by the ore's id alone, so no report key is bound.
    return {QStringLiteral("SELECT IdMinerio AS IdItem, %1 AS DescItem FROM tb_Minerio WHERE IdMinerio = ?")
                .arg(ExpressaoComUnidade(QStringLiteral("DescMinerio"), QStringLiteral("Unidade"))),
            {idMinerio}};
}

ConsultaLista ConsultaMinasSemProjecao(const ChaveRelatorio& chave)
{
    // A mine stays listed while one of its ores has no row: with three ores and two projected it
    // still appears, once, thanks to DISTINCT.
    return {QStringLiteral("SELECT DISTINCT v.IdMina, v.DescMina AS DescUnidade ") + kSemProjecao,
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMineriosSemProjecao(const ChaveRelatorio& chave, qint64 idMina)
{
    // The arg call fills only the first literal, before the pieces are joined. The mine's
    // condition extends the WHERE that kSemProjecao leaves open, so its value is bound last.
    return {QStringLiteral("SELECT DISTINCT v.IdMinerio AS IdItem, %1 AS DescItem ")
                    .arg(ExpressaoComUnidade(QStringLiteral("v.DescMinerio"), QStringLiteral("v.Unidade"))) +
                kSemProjecao + QStringLiteral(" AND v.IdMina = ?"),
            {chave.declarante, chave.anoBase, idMina}};
}

} // namespace zev::mineracao
