/*
 * Builds the checks of chapter 3, on plants and their beneficiated products, as SQL texts paired
 * with a screen, a message, a severity and a line number. Small helpers write the key comparisons,
 * larger ones (usinas, produtosComMovimento, doProduto, precoMedio) write whole queries, and
 * CriticasBeneficiamento combines them into one list. The pieces fit together only through shared
 * aliases: u is the plant, x the row being checked and p its product. CapituloBeneficiamento
 * passes the list on with LinhaUsina, which turns a found row into text by the check's number, so
 * a query must select the columns its number reads.
 */
#include "reportfiles/CriticasUsina.h"

#include "reportfiles/CriticasComuns.h"

namespace zev {

using namespace criticas;

namespace {

using enum TipoPendencia;

// These screen titles are shared by several checks; a title needed by one check alone is written
// directly in the list.
const QString kTelaDados = QStringLiteral("NA TELA DADOS BÁSICOS DAS USINAS");
const QString kTelaMovimento = QStringLiteral("NA TELA MOVIMENTAÇÃO DA PRODUÇÃO BENEFICIADA");
const QString kTelaDistribuicao =
    QStringLiteral("NA TELA DISTRIBUIÇÃO DA PRODUÇÃO E CONSUMO SETORIAL - PRODUTOS BENEFICIADOS");
const QString kTelaCompradores = QStringLiteral("NA TELA PRINCIPAIS COMPRADORES - PRODUTOS BENEFICIADOS");
const QString kTelaMaoObra = QStringLiteral("NA TELA MÃO-DE-OBRA");
const QString kTelaCustos = QStringLiteral("NA TELA CUSTOS");

// The plants the declarant answers for: its own and those of third parties or an associated company under its
// responsibility; and those whose movement and market are checked, any declared ownership.
const QString kResponsavel = QStringLiteral("u.PropriedadeUsina IN ('P', 'R', 'C')");
// Adds 'T' to the codes of kResponsavel. A 'T' plant is therefore examined by
// produtosComMovimento, but stays out of the checks that ask for kResponsavel, such as those on
// coordinates, investment or workforce. A NULL ownership meets neither condition.
const QString kDeclarada = QStringLiteral("u.PropriedadeUsina IN ('P', 'T', 'R', 'C')");

// A plant is identified by its owner together with IdUsina, so two owners may use the same id.
// Both arguments are aliases that must be visible where the text is placed.
QString mesmaUsina(const QString& a, const QString& b)
{
    return Mesmas(a, b, {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")});
}

// Extends the plant's key by the product. Leaving out one of the three columns would let the
// figures of another plant or product satisfy a check.
QString mesmoProduto(const QString& a, const QString& b)
{
    return Mesmas(
        a, b,
        {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("IdProdutoBeneficiado")});
}

// Written with the alias u, so it suits queries that have the plant table under that name. The key
// after the name keeps plants of equal name in a fixed order.
const QString kOrdemUsina = QStringLiteral("u.DescUsina COLLATE PTBR, u.ProprietarioCPF_CNPJ, u.IdUsina");
// For checks listed by owner and id, without regard to the plant's name.
const QString kOrdemIdUsina = QStringLiteral("u.ProprietarioCPF_CNPJ, u.IdUsina");

// The report's plants (u) meeting a condition, one row each, in the order given.
QString usinas(const QString& condicao, const QString& ordem = kOrdemUsina)
{
    // The condition stands in parentheses because some contain OR: with 'u.IdSubstancia IS NULL OR
    // u.IdSubstancia = 0' left bare, the second half would escape the report filter and bring in
    // plants of other reports. Conditions test other tables through subqueries, not joins, which
    // keeps one row per plant. The text starts with SELECT and ends with the order, so a WITH
    // clause can be put in front, as the municipality check does.
    return QStringLiteral("SELECT u.ProprietarioCPF_CNPJ, u.IdUsina, u.DescUsina FROM tb_Usina u WHERE ") +
           DoRelatorio(QStringLiteral("u")) + QStringLiteral(" AND (") + condicao + QStringLiteral(") ORDER BY ") +
           ordem;
}

// The subquery's x is matched to the u of the enclosing query, so the result is usable only as a
// condition for usinas or another query with that alias. It tests for the presence of a row, not
// for what the row holds.
QString semLinhas(const QString& tabela)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(" x WHERE ") +
           mesmaUsina(QStringLiteral("x"), QStringLiteral("u")) + QLatin1Char(')');
}

// The beneficiated movement tables.
constexpr Movimento kVenda{"tb_Mov_Producao_Beneficiada_Venda", "QtdVenda"};
// The second member is a column prefix, not a full column name: TotalLinha receives it to form the
// total of a row, as totalVendas does with the sales prefix.
constexpr Movimento kConsumo{"tb_Mov_Producao_Beneficiada_Consumo", "QtdConsumo"};
// Of the transfer table, only the quantity for transformation counts as movement in the product
// checks. The workforce checks use the same table by name alone, without this restriction.
constexpr Movimento kTransformacao{"tb_Mov_Producao_Beneficiada_Transferencia", "QtdTransfTransformacao"};

// Each column has an explicit output name because the queries for several movement tables are
// combined, and the order of a combined query has to refer to output names, not to u, x or p.
const QString kColunasProduto =
    QStringLiteral("u.DescUsina AS DescUsina, x.ProprietarioCPF_CNPJ AS ProprietarioCPF_CNPJ, x.IdUsina AS IdUsina, "
                   "p.DescProdutoBeneficiado AS DescProdutoBeneficiado, x.IdProdutoBeneficiado AS "
                   "IdProdutoBeneficiado");
// A LEFT JOIN, so a row whose product is not in the catalogue is still reported, only with a NULL
// description. An inner join would silently hide that finding.
const QString kComProduto =
    QStringLiteral("LEFT JOIN tb_Produto_Beneficiado p ON p.IdProdutoBeneficiado = x.IdProdutoBeneficiado");
// Uses the output names of kColunasProduto without aliases; kOrdemUsina could not take its place
// in a combined query.
const QString kOrdemProduto = QStringLiteral(
    "DescUsina COLLATE PTBR, DescProdutoBeneficiado COLLATE PTBR, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado");
// The order for the checks built by SomasAbaixoDe80, whose columns come from views and carry no
// alias here.
const QString kOrdemIdProduto = QStringLiteral("ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado");

// The products of the plants of a declared ownership (u) with a yearly total other than 0 in one of the movement
// tables (x) and meeting a condition; the products of several tables joined without repeated lines.
QString produtosComMovimento(const QList<Movimento>& movimentos, const QString& condicao,
                             const QString& ordem = kOrdemProduto)
{
    // The join to tb_Usina is what makes u available to kDeclarada and to the plant's name; a
    // movement row without its plant drops out. The condition is parenthesised after the ownership
    // test, so an OR inside it cannot bypass that test. For {kVenda, kTransformacao}, a product
    // with 120 sold and nothing transformed qualifies through its sales, and one with both
    // quantities is still listed once. The condition refers to the movement row as x.
    return GruposComMovimento(movimentos, kColunasProduto,
                              QStringLiteral("JOIN tb_Usina u ON ") +
                                  mesmaUsina(QStringLiteral("u"), QStringLiteral("x")) + QLatin1Char(' ') + kComProduto,
                              kDeclarada + QStringLiteral(" AND (") + condicao + QLatin1Char(')'),
                              QStringLiteral("x.ProprietarioCPF_CNPJ, x.IdUsina, x.IdProdutoBeneficiado"), ordem);
}

// The yearly sales total of the product of x.
QString totalVendas(const QString& x)
{
    // Without any sales row the sum is NULL, not 0, and the buyers check relies on this by testing
    // IS NULL. A product with sales rows adding up to 0 therefore counts as having a total and is
    // not reported there. x is the alias of a row in the enclosing query, which makes this a
    // subquery evaluated for that row.
    return QStringLiteral("(SELECT sum(") + TotalLinha(QStringLiteral("v"), QLatin1String(kVenda.prefixo)) +
           QStringLiteral(") FROM tb_Mov_Producao_Beneficiada_Venda v WHERE ") + mesmoProduto(QStringLiteral("v"), x) +
           QLatin1Char(')');
}

// The yearly sales total of each product of the report's plants, added up once for a check that compares many.
QString vendasDosProdutos()
{
    // Joined as a table instead of being repeated per row like totalVendas. MineradorCPF_CNPJ and
    // AnoBaseZev are selected without being grouped, which holds only while DoRelatorio leaves a
    // single value of each. In the buyers check, sales of 1000 put the 80% mark at 800, so a
    // buyers' quantity of 700 is reported. A product without sales rows has no row here and drops
    // out of the join; the check on totalVendas being NULL covers it.
    return QStringLiteral("(SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.ProprietarioCPF_CNPJ, v.IdUsina, "
                          "v.IdProdutoBeneficiado, sum(") +
           TotalLinha(QStringLiteral("v"), QLatin1String(kVenda.prefixo)) +
           QStringLiteral(") AS TotalVenda FROM tb_Mov_Producao_Beneficiada_Venda v WHERE ") +
           DoRelatorio(QStringLiteral("v")) +
           QStringLiteral(" GROUP BY v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdProdutoBeneficiado)");
}

// The rows of a table of the report (x) about a plant's product, with the plant (u) and the product (p).
QString doProduto(const QString& tabela, const QString& colunas, const QString& juncoes, const QString& condicao)
{
    // Ends after the condition, so callers add their own GROUP BY and ORDER BY, in that order.
    // tabela may also be a subquery in parentheses, as in the cost check, provided it supplies the
    // columns that the report filter and the joins use. juncoes goes before WHERE and may be
    // empty. Unlike produtosComMovimento, it puts no condition on the plant's ownership.
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela +
           QStringLiteral(" x JOIN tb_Usina u ON ") + mesmaUsina(QStringLiteral("u"), QStringLiteral("x")) +
           QLatin1Char(' ') + kComProduto + QLatin1Char(' ') + juncoes + QStringLiteral(" WHERE ") +
           DoRelatorio(QStringLiteral("x")) + QStringLiteral(" AND (") + condicao + QLatin1Char(')');
}

// The plants with beneficiated movement of any kind.
QString usinasComMovimento()
{
    // Wider than the product checks: production and treatment count here as well as sales,
    // consumption and transfer. The result is placed directly after IN or NOT IN by semMaoObra.
    return ComLinhas("IdUsina", {"tb_Mov_Producao_Beneficiada_Producao", "tb_Mov_Producao_Beneficiada_Venda",
                                 "tb_Mov_Producao_Beneficiada_Consumo", "tb_Mov_Producao_Beneficiada_Tratamento",
                                 "tb_Mov_Producao_Beneficiada_Transferencia"});
}

// The plants the declarant answers for whose workforce, employees, outsourced and cooperative members added per row
// and summed over the rows, is empty, among those with beneficiated movement or those without.
QString semMaoObra(bool comMovimento)
{
    // A row with a NULL in one of the three columns adds up to NULL, and sum skips it. Rows (10,
    // NULL, 0) and (5, 2, 1) give 8, so the plant passes; the first row alone gives NULL and the
    // plant is reported, as is one with no rows. Zeros in all three give 0, which counts as
    // declared. Since the flag switches between IN and NOT IN on the same list, the warning and
    // the error never name the same plant.
    return usinas(kResponsavel +
                  QStringLiteral(" AND (SELECT sum(w.QtdEmpregados + w.QtdTerceirizados + w.QtdCooperativados) FROM "
                                 "tb_Usina_Mao_Obra w WHERE ") +
                  mesmaUsina(QStringLiteral("w"), QStringLiteral("u")) + QStringLiteral(") IS NULL AND u.IdUsina ") +
                  (comMovimento ? QStringLiteral("IN ") : QStringLiteral("NOT IN ")) + usinasComMovimento());
}

// The treatment-cost groups of the plants (g) whose average price (cost item 8, c) is as the condition says for a
// product of the group (d) with the yearly sales s; one line per group and sales quantity.
QString precoMedio(const QString& condicao)
{
    // Goes from the group g to its cost row c, its products d and their yearly sales s. These are
    // inner joins, so a group without a row of item 8, or a product without a row in the sales
    // view, is not reported. DISTINCT includes the quantity: two products of a group with 100 each
    // give one line, while 100 and 40 give two. The group's description is named
    // DescProdutoBeneficiado because LinhaUsina reads that name for number 1. A NULL cost meets
    // neither '= 0' nor '<> 0', so both price checks pass over it.
    return QStringLiteral(
               "SELECT DISTINCT u.DescUsina, g.ProprietarioCPF_CNPJ, g.IdUsina, g.IdGrupoProdutoBeneficiado, "
               "g.DescGrupoProdutoBeneficiado AS DescProdutoBeneficiado, s.QtdTotalVendaBenef "
               "FROM tb_Usina_Grupo_Produto_Beneficiado g JOIN tb_Usina u ON ") +
           mesmaUsina(QStringLiteral("u"), QStringLiteral("g")) +
           QStringLiteral(" JOIN tb_Usina_Grupo_Produto_Beneficiado_Custo c ON ") +
           Mesmas(QStringLiteral("c"), QStringLiteral("g"),
                  {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                   QStringLiteral("IdGrupoProdutoBeneficiado")}) +
           QStringLiteral(" AND c.IdCusto = 8 JOIN tb_Usina_Grupo_Produto_Beneficiado_Detalhe d ON ") +
           Mesmas(QStringLiteral("d"), QStringLiteral("g"),
                  {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                   QStringLiteral("IdGrupoProdutoBeneficiado")}) +
           QStringLiteral(" JOIN (SELECT * FROM vw_Somat_BeneficiamentoMP_Vendas_Total s WHERE ") +
           DoRelatorio(QStringLiteral("s")) + QStringLiteral(") s ON ") +
           mesmoProduto(QStringLiteral("s"), QStringLiteral("d")) + QStringLiteral(" WHERE ") +
           DoRelatorio(QStringLiteral("g")) + QStringLiteral(" AND (") + condicao +
           QStringLiteral(") ORDER BY g.ProprietarioCPF_CNPJ, g.IdUsina, g.IdGrupoProdutoBeneficiado, "
                          "s.QtdTotalVendaBenef");
}

} // namespace

// The numbers belong to the checks of CriticasBeneficiamento and have other meanings than in the
// chapters on machines or matrices. Each case lists columns by output name, so renaming a column
// in a query, or changing a check's number, has to be matched here.
std::optional<QString> LinhaUsina(int pesquisa, const QSqlRecord& l)
{
    switch (pesquisa) {
    // IdUsina is selected by these queries but not printed, so two plants of one owner with the
    // same name give identical lines.
    case 0:
        return Juntos(l, {"DescUsina", "ProprietarioCPF_CNPJ"});
    // In the average-price checks the third column holds the description of a product group, not
    // of a single product.
    case 1:
        return Juntos(l, {"DescUsina", "ProprietarioCPF_CNPJ", "DescProdutoBeneficiado"});
    case 2:
        return Juntos(l, {"DescUsina", "ProprietarioCPF_CNPJ", "DescMinerio", "DescProdutoBeneficiado"});
    // DescMinerio may hold a beneficiated product's description, since itensSemMovimento gives
    // that name to the item fed to the plant from either catalogue.
    case 3:
        return Juntos(l, {"DescUsina", "ProprietarioCPF_CNPJ", "DescMinerio"});
    // The state is printed with the municipality because different states have municipalities of
    // the same name. Both come through a LEFT JOIN and are NULL when the id is not in the
    // catalogue.
    case 4:
        return Juntos(l, {"DescUsina", "ProprietarioCPF_CNPJ", "DescProdutoBeneficiado", "DescMunicipio", "IdUF"});
    // The counterpart of number 4 for buyers abroad, with the country in place of municipality and
    // state.
    case 5:
        return Juntos(l, {"DescUsina", "ProprietarioCPF_CNPJ", "DescProdutoBeneficiado", "DescPais"});
    // For owners without a plant: the row has no DescUsina to print, so the owner's name
    // identifies it.
    case 6:
        return Juntos(l, {"ProprietarioCPF_CNPJ", "Nome"});
    // A check with a number not handled above gets no line for its rows.
    default:
        return std::nullopt;
    }
}

// The list is built once, at the first call, and the returned reference stays valid until the
// program ends. List order is the order in which the checks run. In the municipality check, only
// plants present in q are judged; a plant there with a NULL IdMunicipio equals none of the mine's
// municipalities and is reported. With mine municipalities 10 and 11, a plant in 11 passes and one
// in 12 is listed.
const QList<Critica>& CriticasBeneficiamento()
{
    // Differs from kColunasProduto in having no output names: it serves the single queries of
    // doProduto, whose grouping and order can use u, x and p directly. Callers append further
    // columns after it, each starting with a comma.
    const QString colunasProduto = QStringLiteral(
        "u.DescUsina, x.ProprietarioCPF_CNPJ, x.IdUsina, p.DescProdutoBeneficiado, x.IdProdutoBeneficiado");
    // Reduces several buyers' rows of a product to one line. The municipality and country checks
    // append their own id to it, so a product sold to two buyers in the same unlisted municipality
    // appears once, and in two such municipalities twice. That addition has to come before
    // ordemProduto.
    const QString agrupaProduto = QStringLiteral(" GROUP BY x.ProprietarioCPF_CNPJ, x.IdUsina, x.IdProdutoBeneficiado");
    // Left open at the end so that a check can add a last criterion, such as the municipality's or
    // country's name. It starts with a space because it is attached straight to other SQL.
    const QString ordemProduto = QStringLiteral(
        " ORDER BY u.DescUsina COLLATE PTBR, p.DescProdutoBeneficiado COLLATE PTBR, x.ProprietarioCPF_CNPJ, x.IdUsina, "
        "x.IdProdutoBeneficiado");
    // The item fed to a plant, an ore or a beneficiated product (each with a description of its catalogue), whose
    // movement is missing.
    const auto itensSemMovimento = [](const char* catalogo, const char* descricao, const char* id) {
        // b.IdMinerio can hold an id of either catalogue, so the text is built once for ores and
        // once for beneficiated products, and Unidas combines the two. The inner join to the
        // catalogue o keeps only the items found in it; an id present in neither is not reported.
        // Both versions name the description DescMinerio, which the common order and number 3 of
        // LinhaUsina need. The movement is looked up by plant and IdMinerio whichever catalogue
        // matched.
        return QStringLiteral("SELECT u.DescUsina AS DescUsina, b.ProprietarioCPF_CNPJ AS ProprietarioCPF_CNPJ, "
                              "b.IdUsina AS IdUsina, o.") +
               QLatin1String(descricao) +
               QStringLiteral(" AS DescMinerio FROM tb_Balanco_Massa b JOIN tb_Usina u ON ") +
               mesmaUsina(QStringLiteral("u"), QStringLiteral("b")) + QStringLiteral(" JOIN ") +
               QLatin1String(catalogo) + QStringLiteral(" o ON o.") + QLatin1String(id) +
               QStringLiteral(" = b.IdMinerio WHERE ") + DoRelatorio(QStringLiteral("b")) +
               QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Beneficiada_Minerio x WHERE ") +
               Mesmas(
                   QStringLiteral("x"), QStringLiteral("b"),
                   {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("IdMinerio")}) +
               QLatin1Char(')');
    };
    // Looks for a row of the product in a detail table, matched to the x of the enclosing query,
    // so it works with both produtosComMovimento and doProduto. Only presence counts: a row with
    // empty or zero figures is enough to pass, and whether the shares are sufficient is left to
    // the 80% checks.
    const auto semLinhaDoProduto = [](const char* tabela) {
        return QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + QLatin1String(tabela) + QStringLiteral(" d WHERE ") +
               mesmoProduto(QStringLiteral("d"), QStringLiteral("x")) + QLatin1Char(')');
    };
    // The cost rows of the group of a product's group detail d.
    const auto custoDoGrupo = [](const QString& condicao) {
        // Returns the subquery without EXISTS, so the cost check can use it both ways: NOT EXISTS
        // finds a group without cost rows, EXISTS with ' AND c.Custo IS NULL' finds one with an
        // unfilled cost. Costs of 10 and NULL are reported, 10 and 0 are not. condicao must be
        // empty or begin with ' AND', since it follows the key comparison directly, and the
        // enclosing query must supply d.
        return QStringLiteral("(SELECT 1 FROM tb_Usina_Grupo_Produto_Beneficiado_Custo c WHERE ") +
               Mesmas(QStringLiteral("c"), QStringLiteral("d"),
                      {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                       QStringLiteral("IdGrupoProdutoBeneficiado")}) +
               condicao + QLatin1Char(')');
    };
    // clang-format off
    static const QList<Critica> criticas{
        {kTelaDados, QStringLiteral("Não há cadastro de Usina para o(s) Proprietário(s) abaixo listado(s): "), Erro, 6,
         QStringLiteral("SELECT p.ProprietarioCPF_CNPJ, p.Nome FROM tb_Proprietario_Usina p WHERE ") +
             DoRelatorio(QStringLiteral("p")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Usina u WHERE ") +
             Mesmas(QStringLiteral("u"), QStringLiteral("p"), {QStringLiteral("ProprietarioCPF_CNPJ")}) +
             QStringLiteral(") ORDER BY p.Nome COLLATE PTBR, p.ProprietarioCPF_CNPJ")},
        // A plant at a mine lies in one of the municipalities of that mine.
        {kTelaDados, QStringLiteral("A UF/Município de localização da(s) Usina(s)/Proprietário abaixo listada(s) não "
                                    "corresponde a nenhuma das UF(s)/Município(s) da Mina onde se localiza esta "
                                    "Usina: "), Erro, 0,
         QStringLiteral("WITH q AS (SELECT q.ProprietarioCPF_CNPJ, q.IdUsina, q.IdMunicipio FROM "
                        "CriticasPendencias_MinaMunicipios q WHERE ") + DoRelatorio(QStringLiteral("q")) +
             QStringLiteral(") ") +
             usinas(QStringLiteral("(u.ProprietarioCPF_CNPJ, u.IdUsina) IN (SELECT ProprietarioCPF_CNPJ, IdUsina FROM q) "
                                   "AND NOT EXISTS (SELECT 1 FROM q WHERE q.ProprietarioCPF_CNPJ = "
                                   "u.ProprietarioCPF_CNPJ AND q.IdUsina = u.IdUsina AND q.IdMunicipio = "
                                   "u.IdMunicipio)"))},
        {kTelaDados, QStringLiteral("Não há informação sobre a Substância Principal da(s) seguinte(s) Usina(s). "), Erro,
         0, usinas(QStringLiteral("u.IdSubstancia IS NULL OR u.IdSubstancia = 0"))},
        {kTelaDados, QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Usinas/Proprietário: "),
         Aviso, 0,
         usinas(kResponsavel + QStringLiteral(" AND ") + semLinhas(QStringLiteral("tb_Coordenada_Geografica_Usina")),
                kOrdemIdUsina)},
        {kTelaDados, QStringLiteral("Não há informação sobre Operações Unitárias de Beneficiamento da(s) seguinte(s) "
                                    "Usina(s)/Proprietário: "), Erro, 0,
         usinas(kResponsavel + QStringLiteral(" AND ") + semLinhas(QStringLiteral("tb_Usina_Metodo_Beneficiamento")),
                kOrdemIdUsina)},
        {kTelaDados, QStringLiteral("Não há informação sobre Sistema de Amostragem da(s) seguinte(s) "
                                    "Usina(s)/Proprietário: "), Aviso, 0,
         usinas(kResponsavel + QStringLiteral(" AND ifnull(u.SistemaAmostragem, '') = ''"), kOrdemIdUsina)},
        {kTelaDados, QStringLiteral("Não há informação sobre Recuperação Média da(s) seguinte(s) "
                                    "Usina(s)/Proprietário: "), Aviso, 0,
         usinas(kResponsavel + QStringLiteral(" AND u.RecuperacaoMediaUsina IS NULL"), kOrdemIdUsina)},
        {kTelaDados, QStringLiteral("Não há informação sobre Capacidade Total Instalada da(s) seguinte(s) "
                                    "Usina(s)/Proprietário: "), Aviso, 0,
         usinas(kResponsavel + QStringLiteral(" AND u.CapacidadeInstaladaROM IS NULL"), kOrdemIdUsina)},
        {kTelaDados, QStringLiteral("Não há informação sobre Nível de Ociosidade da(s) seguinte(s) "
                                    "Usina(s)/Proprietário: "), Aviso, 0,
         usinas(kResponsavel + QStringLiteral(" AND u.NivelOciosidade IS NULL"), kOrdemIdUsina)},
        {QStringLiteral("NA TELA ALIMENTAÇÃO/BALANCO DE MASSA DA USINA"),
         QStringLiteral("Não há informação sobre Alimentação/Balanço de Massa da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Minério que tiveram Transferência/Tratamento em Produção Bruta: "), Erro, 3,
         QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, u.DescUsina, o.DescMinerio FROM "
                        "tb_Minerio_Transferencia_Usina t JOIN tb_Usina u ON ") +
             mesmaUsina(QStringLiteral("u"), QStringLiteral("t")) +
             QStringLiteral(" JOIN tb_Minerio o ON o.IdMinerio = t.IdMinerio JOIN tb_Municipio k ON k.IdMunicipio = "
                            "t.IdMunicipio WHERE ") + DoRelatorio(QStringLiteral("t")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Balanco_Massa b WHERE ") +
             Mesmas(QStringLiteral("b"), QStringLiteral("t"),
                    {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("IdMinerio")}) +
             QStringLiteral(") ORDER BY t.ProprietarioCPF_CNPJ, u.DescUsina COLLATE PTBR, o.DescMinerio COLLATE PTBR")},
        {kTelaMovimento,
         QStringLiteral("Não há informação sobre Movimentação de Produção Beneficiada da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Minério/Produto que tiveram Alimentação/Balanço de Massa: "), Erro, 3,
         Unidas({itensSemMovimento("tb_Minerio", "DescMinerio", "IdMinerio"),
                 itensSemMovimento("tb_Produto_Beneficiado", "DescProdutoBeneficiado", "IdProdutoBeneficiado")},
                QStringLiteral("DescUsina COLLATE PTBR, ProprietarioCPF_CNPJ, IdUsina, DescMinerio COLLATE PTBR"))},
        {QStringLiteral("NA TELA CFEM DA PRODUÇÃO BENEFICIADA"),
         QStringLiteral("Não há informação sobre CFEM da(s) seguinte(s) Usina(s)/Proprietário/Produto Beneficiado que "
                        "tiveram Movimentação de Produção Beneficiada - Venda e/ou Consumo e/ou Transferência para "
                        "Transformação: "), Aviso, 1,
         produtosComMovimento({kVenda, kConsumo, kTransformacao},
                              semLinhaDoProduto("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"))},
        {kTelaMovimento,
         QStringLiteral("Há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) "
                        "Usina(s)/Proprietário/Produto Beneficiado indicadas abaixo. No entanto, o Total de Venda "
                        "desta(s), em Movimentação de Produção Beneficiada, é Nulo: "), Aviso, 1,
         doProduto(QStringLiteral("tb_Usina_Mercado_Consumidor"), colunasProduto, {},
                   totalVendas(QStringLiteral("x")) + QStringLiteral(" IS NULL")) + agrupaProduto + ordemProduto},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                        "Venda/Transferência para Transformação: "), Erro, 1,
         produtosComMovimento({kVenda, kTransformacao},
                              semLinhaDoProduto("tb_Usina_Distribuicao_Mercado_Consumidor"))},
        // The buyers' quantity against the yearly sales; a product whose sales add up to 0 has no share to compare.
        {kTelaCompradores,
         QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos Principais Compradores "
                        "da(s) seguinte(s) Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de "
                        "Produção Beneficiada - Venda (pelo menos 80% da Quantidade Vendida deverá ser informada):"),
         Aviso, 1,
         doProduto(QStringLiteral("vw_Usina_Mercado_Consumidor"), colunasProduto + QStringLiteral(", x.Quantidade"),
                   QStringLiteral("JOIN ") + vendasDosProdutos() + QStringLiteral(" s ON ") +
                       mesmoProduto(QStringLiteral("s"), QStringLiteral("x")),
                   QStringLiteral("s.TotalVenda <> 0 AND ") +
                       AbaixoDe80PorCento(QStringLiteral("x.Quantidade"), QStringLiteral("s.TotalVenda"))) +
             ordemProduto +
             QStringLiteral(", x.Quantidade")},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                        "Venda/Transferência para Transformação (pelo menos 80% da distribuição deverá ser "
                        "informada): "), Erro, 1,
         SomasAbaixoDe80({QStringLiteral("\"Critica-PercentualDistribuicaoBenefic1\""),
                          QStringLiteral("\"Critica-PercentualDistribuicaoBenefic2\"")},
                         {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina"),
                          QStringLiteral("IdProdutoBeneficiado"), QStringLiteral("DescProdutoBeneficiado")},
                         QStringLiteral("ParticipPercentualAproximada"),
                         QStringLiteral("SomaDeParticipPercentualAproximada"), kOrdemIdProduto)},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                        "Venda/Consumo/Transferência para Transformação: "), Erro, 1,
         produtosComMovimento({kVenda, kConsumo, kTransformacao},
                              QStringLiteral("(SELECT sum(s.PercentualConsumo) FROM tb_Usina_Consumo_Setorial s WHERE ") +
                                  mesmoProduto(QStringLiteral("s"), QStringLiteral("x")) + QStringLiteral(") IS NULL"))},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                        "Venda/Consumo/Transferência para Transformação (pelo menos 80% do consumo setorial deverá ser "
                        "informado): "), Erro, 1,
         SomasAbaixoDe80({QStringLiteral("\"Critica-PercentualConsumoBenef1\""),
                          QStringLiteral("\"Critica-PercentualConsumoBenef2\""),
                          QStringLiteral("\"Critica-PercentualConsumoBenef3\"")},
                         {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina"),
                          QStringLiteral("IdProdutoBeneficiado"), QStringLiteral("DescProdutoBeneficiado")},
                         QStringLiteral("PercentualConsumo"), QStringLiteral("SomaDePercentualConsumo"), kOrdemIdProduto)},
        {kTelaCompradores,
         QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) "
                        "seguinte(s) Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção "
                        "Beneficiada - Venda: "), Erro, 1,
         produtosComMovimento({kVenda}, semLinhaDoProduto("tb_Usina_Mercado_Consumidor"),
                              QStringLiteral("DescUsina COLLATE PTBR, ProprietarioCPF_CNPJ, IdUsina, "
                                             "DescProdutoBeneficiado COLLATE PTBR"))},
        {kTelaCompradores,
         QStringLiteral("O(s) Município(s) informado(s) em Mercado Consumidor - Relação dos Principais Compradores "
                        "da(s) seguinte(s) Usina(s)/Produto Beneficiado não estão relacionados em Mercado Consumidor - "
                        "Distribuição: "), Aviso, 4,
         doProduto(QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"),
                   colunasProduto + QStringLiteral(", k.DescMunicipio, k.IdUF"),
                   QStringLiteral("LEFT JOIN tb_Municipio k ON k.IdMunicipio = x.IdMunicipio"),
                   QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio d "
                                  "WHERE ") + mesmoProduto(QStringLiteral("d"), QStringLiteral("x")) +
                       QStringLiteral(" AND d.IdMunicipio = x.IdMunicipio)")) +
             agrupaProduto + QStringLiteral(", x.IdMunicipio") + ordemProduto +
             QStringLiteral(", k.DescMunicipio COLLATE PTBR")},
        {kTelaCompradores,
         QStringLiteral("O(s) País(es) informado(s) em Mercado Consumidor - Relação dos Principais Compradores da(s) "
                        "seguinte(s) Usina(s)/Produto Beneficiado não estão relacionados em Mercado Consumidor - "
                        "Distribuição: "), Aviso, 5,
         doProduto(QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"), colunasProduto + QStringLiteral(", k.DescPais"),
                   QStringLiteral("LEFT JOIN tb_Pais k ON k.IdPais = x.IdPais"),
                   QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Usina_Distribuicao_Mercado_Consumidor d WHERE ") +
                       mesmoProduto(QStringLiteral("d"), QStringLiteral("x")) +
                       QStringLiteral(" AND d.IdPais = x.IdPais)")) +
             agrupaProduto + QStringLiteral(", x.IdPais") + ordemProduto + QStringLiteral(", k.DescPais COLLATE PTBR")},
        {QStringLiteral("NA TELA INVESTIMENTOS"),
         QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Usina(s)/Proprietário: "), Erro, 0,
         usinas(kResponsavel + QStringLiteral(" AND ifnull(u.InvestimentoAnoBase, '') = ''"))},
        // Missing workforce is a warning for a plant without beneficiated movement, an error for one with it.
        {kTelaMaoObra, QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Usina(s): "), Aviso, 0,
         semMaoObra(false)},
        {kTelaMaoObra, QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Usina(s): "), Erro, 0,
         semMaoObra(true)},
        {QStringLiteral("NA TELA MEIO AMBIENTE"),
         QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Usina(s)/Proprietário: "), Erro, 0,
         QStringLiteral("SELECT u.ProprietarioCPF_CNPJ, u.IdUsina, u.DescUsina FROM \"Critica-UsinaMeioAmbiente1\" u "
                        "WHERE ") + DoRelatorio(QStringLiteral("u")) + QStringLiteral(" ORDER BY ") + kOrdemUsina},
        {kTelaCustos,
         QStringLiteral("Não há informação sobre Preço Médio da(s) seguinte(s) Usina(s) que tiveram Movimentação de "
                        "Produção Beneficiada - Venda: "), Erro, 1,
         precoMedio(QStringLiteral("c.Custo = 0 AND s.QtdTotalVendaBenef <> 0"))},
        {kTelaCustos,
         QStringLiteral("Há informação sobre Preço Médio da(s) seguinte(s) Usina(s) que não tiveram Movimentação de "
                        "Produção Beneficiada - Venda: "), Erro, 1,
         precoMedio(QStringLiteral("c.Custo <> 0 AND s.QtdTotalVendaBenef = 0"))},
        // A produced product with no cost group of its plant, or a group without its cost.
        {kTelaCustos,
         QStringLiteral("Não há informação sobre Custo de Beneficiamento da(s) seguinte(s) "
                        "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                        "Produção: "), Erro, 1,
         doProduto(QStringLiteral("(SELECT DISTINCT y.MineradorCPF_CNPJ, y.AnoBaseZev, y.ProprietarioCPF_CNPJ, y.IdUsina, "
                                  "y.IdProdutoBeneficiado FROM tb_Mov_Producao_Beneficiada_Producao y WHERE ") +
                       DoRelatorio(QStringLiteral("y")) + QLatin1Char(')'),
                   colunasProduto, {},
                   semLinhaDoProduto("tb_Usina_Grupo_Produto_Beneficiado_Detalhe") +
                       QStringLiteral(" OR EXISTS (SELECT 1 FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe d WHERE ") +
                       mesmoProduto(QStringLiteral("d"), QStringLiteral("x")) + QStringLiteral(" AND (NOT EXISTS ") +
                       custoDoGrupo(QString()) + QStringLiteral(" OR EXISTS ") +
                       custoDoGrupo(QStringLiteral(" AND c.Custo IS NULL")) + QStringLiteral("))")) +
             QStringLiteral(" ORDER BY x.ProprietarioCPF_CNPJ, x.IdUsina, p.DescProdutoBeneficiado COLLATE PTBR")},
    };
    // clang-format on
    return criticas;
}

CapituloCritica CapituloBeneficiamento()
{
    // Pairs the list with LinhaUsina, the only line function here that knows the numbers 0 to 6 as
    // these checks use them. SoAgua is not among the kinds given.
    return CapituloCatalogo(3, QStringLiteral("Beneficiamento"), {SoLavra, LavraEAgua}, CriticasBeneficiamento(),
                            LinhaUsina);
}

} // namespace zev
