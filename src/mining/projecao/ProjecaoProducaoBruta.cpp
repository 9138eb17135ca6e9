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
    const QString linhas = QStringLiteral(
        "SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdMina, m.DescMina, p.IdMinerio, o.DescMinerio, "
        "p.CaracteristicaFisica, p.CaracteristicaQuimica, FormataNumero(p.ProjecaoBrutaAnoMais1, '#,##0') AS "
        "ProjecaoBrutaAnoMais1, FormataNumero(p.ProjecaoBrutaAnoMais2, '#,##0') AS ProjecaoBrutaAnoMais2, "
        "FormataNumero(p.ProjecaoBrutaAnoMais3, '#,##0') AS ProjecaoBrutaAnoMais3 "
        "FROM tb_Mov_Producao_Bruta_Projecao p "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND m.AnoBaseZev = p.AnoBaseZev "
        "AND m.IdMina = p.IdMina LEFT JOIN tb_Minerio o ON o.IdMinerio = p.IdMinerio "
        "WHERE p.MineradorCPF_CNPJ = ? AND p.AnoBaseZev = ? AND p.IdMinerio = ? "
        "ORDER BY m.DescMina COLLATE PTBR, p.IdMina LIMIT ? OFFSET ?");
    return {{grupos, {chave.declarante, chave.anoBase}}, {linhas, {chave.declarante, chave.anoBase}}};
}

ConsultaLista ConsultaMinasProjecao(const ChaveRelatorio& chave)
{
    return {QStringLiteral(
                "SELECT m.IdMina, m.DescMina AS DescUnidade FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                "m.AnoBaseZev = ? AND (EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Minerio r WHERE r.MineradorCPF_CNPJ = "
                "m.MineradorCPF_CNPJ AND r.AnoBaseZev = m.AnoBaseZev AND r.IdMina = m.IdMina) OR EXISTS (SELECT 1 FROM "
                "tb_Mov_Producao_Bruta_Projecao p WHERE p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND p.AnoBaseZev = "
                "m.AnoBaseZev AND p.IdMina = m.IdMina))"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMineriosProjecao()
{
    return {QStringLiteral("SELECT IdMinerio AS IdItem, %1 AS DescItem FROM tb_Minerio")
                .arg(ExpressaoComUnidade(QStringLiteral("DescMinerio"), QStringLiteral("Unidade"))),
            {}};
}

ConsultaLista ConsultaMinasSemProjecao(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT v.IdMina, v.DescMina AS DescUnidade ") + kSemProjecao,
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMineriosSemProjecao(const ChaveRelatorio& chave, qint64 idMina)
{
    return {QStringLiteral("SELECT DISTINCT v.IdMinerio AS IdItem, %1 AS DescItem ")
                    .arg(ExpressaoComUnidade(QStringLiteral("v.DescMinerio"), QStringLiteral("v.Unidade"))) +
                kSemProjecao + QStringLiteral(" AND v.IdMina = ?"),
            {chave.declarante, chave.anoBase, idMina}};
}

} // namespace zev::mineracao
