/*
 * Describes to the shared projection module where plant projections are stored, and builds the SQL
 * for the screen's grid and combo lists. The list functions run nothing: each returns statement
 * text with the values for its placeholders, so the order of the values must follow the order of
 * the question marks. Two readers do query the database, one completing a plant's key and one
 * fetching a product's unit. A plant travels between these functions as a two-value list, owner
 * first and number last.
 */
#include "plant/projecao/ProjecaoProducaoBeneficiada.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::usina {

using unidades::ExpressaoComUnidade;

namespace {

// A product without a row for the plant (the product's code in b.IdProdutoBeneficiado; the report, the owner and the
// plant bound in this order).
const QString kSemProjecao =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Beneficiada_Projecao p WHERE p.MineradorCPF_CNPJ = ? "
                   "AND p.AnoBaseZev = ? AND p.ProprietarioCPF_CNPJ = ? AND p.IdUsina = ? AND "
                   "p.IdProdutoBeneficiado = b.IdProdutoBeneficiado)");

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers. The unit columns stand in the order in which LeChaveUsina fills a plant's key, owner
// then number; changing one order means changing the other. The projection prefix is what the
// columns ProjecaoBeneficiadaAnoMais1 to 3 have in common.
const unidades::PerfilProjecao& PerfilProjecaoUsina()
{
    static const unidades::PerfilProjecao perfil{
        .tabela = QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao"),
        .tabelaSubprodutos = QStringLiteral("tb_Mov_Producao_Beneficiada_Subproduto"),
        .colunasUnidade = {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
        .colunaItem = QStringLiteral("IdProdutoBeneficiado"),
        .prefixoProjecao = QStringLiteral("ProjecaoBeneficiadaAnoMais"),
        .unidade = unidades::UnidadeRelatorio::Usina,
    };
    return perfil;
}

// The product is joined with LEFT JOIN, so a projection whose product is not in the catalogue
// still appears, with no name, and the rows agree with the count. Ordering by code after the name
// keeps pages stable when two products share a name.
ConsultaPorGrupos ConsultaProjecoesUsinas(const ChaveRelatorio& chave)
{
    // Counted over the report's own rows first, so the plants' names are read (by the plant's whole key) and sorted
    // once per plant.
    const QString grupos = QStringLiteral(
        "SELECT g.IdUsina, g.n FROM (SELECT ProprietarioCPF_CNPJ, IdUsina, COUNT(*) AS n FROM "
        "tb_Mov_Producao_Beneficiada_Projecao WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? GROUP BY "
        "ProprietarioCPF_CNPJ, IdUsina) g LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND "
        "u.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND u.IdUsina = g.IdUsina ORDER BY u.DescUsina COLLATE PTBR, "
        "g.IdUsina");
    // A group's rows reached through its plant's row, by the plant's whole key.
    const QString linhas = QStringLiteral(
        "SELECT p.ProprietarioCPF_CNPJ, p.IdUsina, u.DescUsina, p.IdProdutoBeneficiado, b.DescProdutoBeneficiado, "
        "FormataNumero(p.ProjecaoBeneficiadaAnoMais1, '##,##0') AS ProjecaoAno1, "
        "FormataNumero(p.ProjecaoBeneficiadaAnoMais2, '##,##0') AS ProjecaoAno2, "
        "FormataNumero(p.ProjecaoBeneficiadaAnoMais3, '##,##0') AS ProjecaoAno3 "
        "FROM tb_Usina u JOIN tb_Mov_Producao_Beneficiada_Projecao p ON p.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
        "AND p.AnoBaseZev = u.AnoBaseZev AND p.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND p.IdUsina = u.IdUsina "
        "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = p.IdProdutoBeneficiado "
        "WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND u.IdUsina = ? "
        "ORDER BY b.DescProdutoBeneficiado COLLATE PTBR, p.IdProdutoBeneficiado LIMIT ? OFFSET ?");
    // The first statement takes the report's key twice, for the count and for the join with the
    // plants. The second gets only its first two values here; the plant's number, LIMIT and OFFSET
    // remain for whoever runs it, in that order.
    return {{grupos, {chave.declarante, chave.anoBase, chave.declarante, chave.anoBase}},
            {linhas, {chave.declarante, chave.anoBase}}};
}

// Only the last value of the key, the number, is bound, so the list must not be empty: from an
// owner and 7, the query looks for plant 7 of the report.
ConsultaLista ConsultaUsinaProjecao(const ChaveRelatorio& chave, const QVariantList& usina)
{
    return {QStringLiteral("SELECT IdUsina, DescUsina AS DescUnidade FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ? AND IdUsina = ?"),
            {chave.declarante, chave.anoBase, usina.constLast()}};
}

ConsultaLista ConsultaProdutoProjecao(qint64 idProduto)
{
    return {QStringLiteral("SELECT IdProdutoBeneficiado AS IdItem, DescProdutoBeneficiado AS DescItem FROM "
                           "tb_Produto_Beneficiado WHERE IdProdutoBeneficiado = ?"),
            {idProduto}};
}

// The rows carry no owner, so a plant picked from this list needs LeChaveUsina to complete its
// key.
ConsultaLista ConsultaUsinasProjecao(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdUsina, DescUsina AS DescUnidade FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ? ORDER BY IdUsina"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProdutosSemProjecao(const ChaveRelatorio& chave, const QVariantList& usina)
{
    // The plant's movement products without a row; the catalogue's when none is left.
    const QString movimento = QStringLiteral(
        "b.IdProdutoBeneficiado IN (SELECT m.IdProdutoBeneficiado FROM tb_Mov_Producao_Beneficiada_Minerio m WHERE "
        "m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.ProprietarioCPF_CNPJ = ? AND m.IdUsina = ?)");
    const QString semProjecao = QStringLiteral("FROM tb_Produto_Beneficiado b WHERE ") + kSemProjecao;
    const QVariantList chaveUsina = QVariantList{chave.declarante, chave.anoBase} + usina;
    // The placeholders come in four groups of four (no projection, movement, then both again),
    // hence sixteen values from four copies of the key. Inside the second NOT EXISTS, b is a new
    // alias that hides the outer one: it asks whether any movement product is still without a row,
    // not about the current product. With movement products 3 and 5 and a row for 3, only 5 is
    // listed; once 5 has its row, the rest of the catalogue appears.
    return {QStringLiteral("SELECT b.IdProdutoBeneficiado AS IdItem, %1 AS DescItem ")
                    .arg(ExpressaoComUnidade(QStringLiteral("b.DescProdutoBeneficiado"), QStringLiteral("b.Unidade"))) +
                semProjecao + QStringLiteral(" AND (") + movimento + QStringLiteral(" OR NOT EXISTS (SELECT 1 ") +
                semProjecao + QStringLiteral(" AND ") + movimento +
                QStringLiteral(")) ORDER BY b.IdProdutoBeneficiado"),
            chaveUsina + chaveUsina + chaveUsina + chaveUsina};
}

// Returns true even when the plant is not found, so callers must check for an empty owner; false
// means that the query failed.
bool LeChaveUsina(const ChaveRelatorio& chave, qint64 idUsina, QVariantList& usina, QSqlError* erro)
{
    // Filled before the query so that the key has both positions on every path, including failure,
    // and first() below has an element to replace.
    usina = {QString(), idUsina};
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina WHERE MineradorCPF_CNPJ "
                                                    "= ? AND AnoBaseZev = ? AND IdUsina = ?"),
                                     {chave.declarante, chave.anoBase, idUsina});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty())
        usina.first() = linhas->first().at(0).toString();
    return true;
}

// A product without a unit and one that does not exist both give true and an empty text. Clearing
// first keeps the previous product's unit from surviving a failed query.
bool LeUnidadeProduto(qint64 idProduto, QString& unidade, QSqlError* erro)
{
    unidade.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT Unidade FROM tb_Produto_Beneficiado WHERE IdProdutoBeneficiado = ?"), {idProduto});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty())
        unidade = linhas->first().at(0).toString();
    return true;
}

} // namespace zev::usina
