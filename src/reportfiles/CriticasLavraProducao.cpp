// The mining chapter's checks of raw production and its KVT correlation, its CFEM, the principal buyers, the
// distribution and sector consumption of raw products, investments, labour, environment and mining costs.
#include "reportfiles/ConsultasLavra.h"
#include "reportfiles/CriticasLavra.h"

namespace zev {

using namespace lavra;

namespace {

using enum TipoPendencia;

// The screen headings open each Critica in the list below. Like the other strings here they are
// namespace-scope constants, filled before main() runs but in no fixed order relative to those of
// other source files. CriticasLavraProducao() copies them into its static list on its first call,
// so that call must not come from another file's static initialiser, where they could still be
// empty.
const QString kTelaMovimento = QStringLiteral("NA TELA MOVIMENTAÇÃO DA PRODUÇÃO BRUTA");
// The checks under this heading are not contiguous: the one for buyers covering less than 80% of
// sales runs before the distribution checks, the ones for missing buyers, municipalities and
// countries after them. The list order is the run order, so moving an entry changes the report.
const QString kTelaCompradores = QStringLiteral("NA TELA PRINCIPAIS COMPRADORES - PRODUTOS BRUTOS");
// Shared by two subjects, distribution and sector consumption. Each has a check for nothing given,
// followed by one for a sum below 80%.
const QString kTelaDistribuicao =
    QStringLiteral("NA TELA DISTRIBUIÇÃO DA PRODUÇÃO E CONSUMO SETORIAL - PRODUTOS BRUTOS");
const QString kTelaMaoObra = QStringLiteral("NA TELA MÃ0-DE-OBRA");
// The two checks of this screen exclude each other. The first lists started mines whose
// ProgRecupAreasDegradadas is NULL; the second asks for the operating licence only where that
// field is filled, so no mine gets both findings.
const QString kTelaMeioAmbiente = QStringLiteral("NA TELA MEIO AMBIENTE");
// The cost checks split the ore groups by CustoBeneficiamento: empty, NULL or '0' falls under the
// check of the mine's own cost, '-1' under the check of costs declared jointly with the
// beneficiation. A group is therefore never reported by both.
const QString kTelaCustos = QStringLiteral("NA TELA CUSTOS");

// The raw movement tables.
constexpr Movimento kVenda{"tb_Mov_Producao_Bruta_Venda", "QtdVenda"};
// The prefix takes the month's three letters to form a column name, so "QtdConsumo" gives
// QtdConsumoJan to QtdConsumoDez. Own consumption calls for CFEM and sector consumption, but not
// for distribution or buyers, so this table is passed only to those two checks.
constexpr Movimento kConsumo{"tb_Mov_Producao_Bruta_Consumo", "QtdConsumo"};
// Transfer for transformation counts for CFEM, distribution and sector consumption, but not for
// buyers, which look at sales alone. Transfer for treatment is a different table and matters here
// only in minasComMovimento().
constexpr Movimento kTransformacao{"tb_Mov_Producao_Bruta_Transf_Transformacao", "QtdTransfTransformacao"};

// The yearly total of one line as an SQL expression, for kVenda "(x.QtdVendaJan + ... +
// x.QtdVendaDez)". It is not an aggregate: a caller either wraps it in sum(), as tituloComCfem()
// does, or groups by the twelve months first, as precoMedio() does.
QString total(const Movimento& movimento)
{
    // The alias is fixed, so the query must call its movement table x. One NULL month makes the
    // whole line's total NULL, and sum() skips that line. A group with only such lines sums to
    // NULL, for which "<> 0" is not true, so it is not listed.
    return TotalLinha(QStringLiteral("x"), QLatin1String(movimento.prefixo));
}

// Joins one SELECT per movement table. The ordering is applied outside the union, where table
// aliases are no longer visible, so ordem may name only output columns: DescMina, not m.DescMina.
QString unidas(const QStringList& partes, const QString& ordem)
{
    // All parts need the same number of columns in the same order, since UNION matches them by
    // position and drops a row only when every column is equal. The list must not be empty, as
    // "SELECT * FROM ()" is not valid SQL.
    return Unidas(partes, ordem);
}

// The groups of the report's lines of movement tables (x, with its mine m and what the joins bring) meeting a
// condition, listed when their yearly total is other than 0.
QString gruposComMovimento(const QList<Movimento>& movimentos, const QString& colunas, const QString& juncoes,
                           const QString& condicao, const QString& agrupamento, const QString& ordem)
{
    // The mine is joined ahead of the caller's joins, so columns, condition and later joins may
    // all refer to m. It is an inner join: a line whose mine has no row in tb_Mina_Minerador drops
    // out. Each table is totalled on its own and carries its own pair of key placeholders, so
    // three tables need the key bound three times. A mine and ore with 0 sold and 50 transferred
    // is still listed, through the transfer part.
    return GruposComMovimento(movimentos, colunas,
                              QStringLiteral("JOIN tb_Mina_Minerador m ON ") +
                                  MesmaMina(QStringLiteral("m"), QStringLiteral("x")) + QLatin1Char(' ') + juncoes,
                              condicao, agrupamento, ordem);
}

// The grouping key. The ids keep apart two mines or ores that share a description; the
// descriptions are there because the SELECT also returns them, so each selected column is a
// grouped one.
const QString kMinaMinerio = QStringLiteral("x.IdMina, m.DescMina, x.IdMinerio, o.DescMinerio");
// The same columns under output names. The names are needed twice: the ordering outside a UNION
// sees nothing else, and the listing reads DescMina and DescMinerio from the row by name. The ids
// are not printed, but they stop UNION from merging different mines of equal name.
const QString kColunasMinaMinerio = QStringLiteral(
    "x.IdMina AS IdMina, m.DescMina AS DescMina, x.IdMinerio AS IdMinerio, o.DescMinerio AS DescMinerio");
// A LEFT join, so a line whose ore is missing from the catalogue is still checked. Its DescMinerio
// is then NULL and the listed text ends after the separator, as in "Mina A - ".
const QString kComMinerio = QStringLiteral("LEFT JOIN tb_Minerio o ON o.IdMinerio = x.IdMinerio");
// Refers to the aliases of kColunasMinaMinerio, so a query using it must select those names.
// Unqualified IdMina would otherwise be ambiguous among the joined tables. The ids come last to
// give equal descriptions a fixed order. PTBR is not a built-in collation, so the connection has
// to provide it.
const QString kOrdemMinaMinerio = QStringLiteral("DescMina COLLATE PTBR, DescMinerio COLLATE PTBR, IdMina, IdMinerio");

// Per mine and ore, the sum of a share over the rows of the database's views of it, listed below 80 %.
QString partesAbaixoDe80(const QStringList& visoes, const QString& coluna, const QString& soma)
{
    // Each view must offer these four columns besides the share. The views are summed separately,
    // never added together: an ore at 100 in one view and 60 in another is listed for the second.
    // A sum of 79.996 rounds to 80 and passes, while 79.99 is listed. A group whose shares are all
    // NULL has a NULL sum and is not listed here.
    return SomasAbaixoDe80(visoes,
                           {QStringLiteral("IdMina"), QStringLiteral("DescMina"), QStringLiteral("IdMinerio"),
                            QStringLiteral("DescMinerio")},
                           coluna, soma, kOrdemMinaMinerio);
}

// The mines with raw movement of any kind, production, sales, treatment at the mine, own consumption,
// transfer for treatment or for transformation.
QString minasComMovimento()
{
    // A row is enough, whatever its quantities: a line with twelve zeros still puts its mine in
    // the list. This differs from the checks built on gruposComMovimento(), which want a total
    // other than 0. The six tables bring six pairs of key placeholders into the query that embeds
    // the list.
    return ComLinhas("IdMina",
                     {"tb_Mov_Producao_Bruta_Producao", "tb_Mov_Producao_Bruta_Venda",
                      "tb_Mov_Producao_Bruta_Tratamento", "tb_Mov_Producao_Bruta_Consumo",
                      "tb_Mov_Producao_Bruta_Transf_Tratamento", "tb_Mov_Producao_Bruta_Transf_Transformacao"});
}

// The report's mines whose workforce, employees, outsourced and cooperative members added per row and summed
// over the rows, is empty (a row missing a count adds nothing; no row gives an empty sum), among the mines with
// raw movement or those without.
QString semMaoObra(bool comMovimento)
{
    // The workforce is summed in a subquery and LEFT joined, so a mine without rows keeps a NULL
    // total. Rows of 10 + 2 + 0 and 5 + NULL + 0 sum to 12, and the mine is not listed; with the
    // second row alone the sum is NULL and it is. Zeros count as an answer. Joining on IdMina
    // alone is enough because both sides are already narrowed to the report. NOT IN relies on the
    // movement list holding no NULL IdMina, since one would make it match nothing.
    return QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m LEFT JOIN (SELECT w.IdMina, "
                          "sum(w.QtdEmpregados + w.QtdTerceirizados + w.QtdCooperativados) AS Total FROM "
                          "tb_Mina_Minerador_Mao_Obra w WHERE ") +
           DoRelatorio(QStringLiteral("w")) +
           QStringLiteral(" AND w.IdMina > 0 GROUP BY w.IdMina) t ON t.IdMina = m.IdMina WHERE ") +
           DoRelatorio(QStringLiteral("m")) + QStringLiteral(" AND t.Total IS NULL AND m.IdMina ") +
           (comMovimento ? QStringLiteral("IN ") : QStringLiteral("NOT IN ")) + minasComMovimento() +
           QStringLiteral(" ORDER BY ") + kOrdemMina;
}

// The report's lines of a movement table (x) with their ore's cost groups (g, through the group details d) and
// the groups' cost rows (c), joined as the condition's kind needs.
QString custos(const Movimento& movimento, const QString& colunas, const QString& juncao, const QString& condicao,
               const QString& final)
{
    // The word in juncao goes before each of the three cost joins. "LEFT" keeps a line with no
    // group or cost row, so that the condition can look for the NULLs; an empty string gives inner
    // joins, which drop such a line. The joins repeat a movement line once per cost row, so a line
    // with three cost rows comes out three times, and the caller must collapse them with DISTINCT
    // in colunas or GROUP BY in final. The parentheses around the condition keep an OR in it from
    // escaping the report key.
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + QLatin1String(movimento.tabela) +
           QStringLiteral(" x JOIN tb_Mina_Minerador m ON ") + MesmaMina(QStringLiteral("m"), QStringLiteral("x")) +
           QLatin1Char(' ') + kComMinerio + QLatin1Char(' ') + juncao +
           QStringLiteral(" JOIN tb_Mina_Minerador_Grupo_Minerio_Detalhe d ON ") +
           MesmaMinaMinerio(QStringLiteral("d"), QStringLiteral("x")) + QLatin1Char(' ') + juncao +
           QStringLiteral(" JOIN tb_Mina_Minerador_Grupo_Minerio g ON ") +
           Mesmas(QStringLiteral("g"), QStringLiteral("d"),
                  {QStringLiteral("IdMina"), QStringLiteral("IdGrupoMinerio")}) +
           QLatin1Char(' ') + juncao + QStringLiteral(" JOIN tb_Mina_Minerador_Grupo_Minerio_Custo c ON ") +
           Mesmas(QStringLiteral("c"), QStringLiteral("g"),
                  {QStringLiteral("IdMina"), QStringLiteral("IdGrupoMinerio")}) +
           QStringLiteral(" WHERE ") + DoRelatorio(QStringLiteral("x")) + QStringLiteral(" AND (") + condicao +
           QStringLiteral(") ") + final;
}

// Sales lines, one per mine, ore and set of monthly quantities, whose ore's average price (cost item 8) sums
// as the condition says while their yearly total is as the other condition says.
QString precoMedio(const QString& precoTotal)
{
    // Grouping by the twelve months lets HAVING use the line's total without an aggregate, so the
    // repetition made by the cost joins cannot inflate it. Lines of one ore with different months
    // form separate groups, each tested and listed by itself: 5 sold in January on one line and 5
    // in February on another make two rows.
    const QString meses = MesesLinha(QStringLiteral("x"), QLatin1String(kVenda.prefixo));
    // The empty juncao makes the cost joins inner, so only ores with a row of cost item 8 reach
    // the HAVING. A price sum of 0 with 120 sold meets the missing-price condition; a price sum of
    // 35 with a yearly total of 0 meets the opposite one. A NULL price sum or a NULL total meets
    // neither.
    return custos(kVenda, kColunasMinaMinerio + QStringLiteral(", sum(c.Custo) AS SomaDeCusto"), QString(),
                  QStringLiteral("c.IdCusto = 8"),
                  QStringLiteral("GROUP BY ") + kMinaMinerio + QStringLiteral(", ") + meses +
                      QStringLiteral(" HAVING ") + precoTotal + QStringLiteral(" ORDER BY ") + kOrdemMinaMinerio);
}

// One branch of the CFEM check: it selects the lines that have no CFEM detail row. It sets no
// order of its own, because its result is a part for unidas(). If the same mine, title,
// municipality and ore has both sales and own consumption, two branches return the same five
// values and UNION leaves one line.
QString tituloComCfem(const Movimento& movimento)
{
    // Ore, municipality and title are inner joins here, unlike kComMinerio, so a line lacking any
    // of them is not listed. A NULL IdDiplomaLegal also fails the "<> 7" test. Rows are grouped by
    // description, not id, so ores of the same name under one title and municipality have their
    // totals added before the test against 0.
    return QStringLiteral("SELECT m.DescMina AS DescMina, x.VELM AS VELM, x.AnoVELM AS AnoVELM, u.DescMunicipio AS "
                          "DescMunicipio, o.DescMinerio AS DescMinerio FROM ") +
           QLatin1String(movimento.tabela) + QStringLiteral(" x JOIN tb_Mina_Minerador m ON ") +
           MesmaMina(QStringLiteral("m"), QStringLiteral("x")) +
           QStringLiteral(" JOIN tb_Minerio o ON o.IdMinerio = x.IdMinerio JOIN tb_Municipio u ON "
                          "u.IdMunicipio = x.IdMunicipio JOIN tb_VELM_Minerador v ON ") +
           MesmoTitulo(QStringLiteral("v"), QStringLiteral("x")) + QStringLiteral(" WHERE ") +
           DoRelatorio(QStringLiteral("x")) +
           QStringLiteral(" AND v.IdDiplomaLegal <> 7 AND NOT EXISTS (SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe d "
                          "WHERE ") +
           Mesmas(QStringLiteral("d"), QStringLiteral("x"),
                  {QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                   QStringLiteral("IdMunicipio"), QStringLiteral("IdMinerio")}) +
           QStringLiteral(") GROUP BY m.DescMina, x.VELM, x.AnoVELM, u.DescMunicipio, o.DescMinerio HAVING sum(") +
           total(movimento) + QStringLiteral(") <> 0");
}

} // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid and the queries hold placeholders, never a report's key. Each entry's
// number picks a case of LinhaMina(), and its query must return the column names that case reads:
// kind 1 needs DescMina and DescMinerio, kind 11 also DescMunicipio and idUF, hence the alias on
// u.IdUF. A misspelt name raises no error; it only leaves the text empty.
const QList<Critica>& CriticasLavraProducao()
{
    // These conditions tie their subquery to the movement line x by its key columns, so they add
    // no placeholders to bind. Here one distribution row is enough, even with a small or empty
    // share; whether the shares reach 80% is left to the check that follows.
    const QString semDistribuicao =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_Distribuicao_Mercado_Consumidor d WHERE ") +
        MesmaMinaMinerio(QStringLiteral("d"), QStringLiteral("x")) + QLatin1Char(')');
    // This tests the sum, not the presence of rows: no rows, or rows whose percentages are all
    // NULL, count as nothing given. A percentage of 0 is an answer and makes the condition false.
    const QString semConsumoSetorial =
        QStringLiteral("(SELECT sum(s.PercentualConsumo) FROM tb_Mina_Consumo_Setorial s WHERE ") +
        MesmaMinaMinerio(QStringLiteral("s"), QStringLiteral("x")) + QStringLiteral(") IS NULL");
    // One buyer row for the mine and ore satisfies this, whatever its quantity. How much of the
    // sales the buyers cover is compared separately, through AbaixoDe80PorCento(): with 1000 sold,
    // 800 bought passes and 799 is listed.
    const QString semComprador = QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_Mercado_Consumidor b WHERE ") +
                                 MesmaMinaMinerio(QStringLiteral("b"), QStringLiteral("x")) + QLatin1Char(')');
    const QString descricoes = QStringLiteral("m.DescMina, o.DescMinerio");
    // clang-format off
    static const QList<Critica> criticas{
        {kTelaMovimento, QStringLiteral("Não há informação de Produção Bruta da(s) seguinte(s) Mina(s)/ VELM('s): "),
         Erro, 9,
         QStringLiteral("SELECT m.DescMina, r.VELM, r.AnoVELM FROM tb_Recurso_Mineral_Minerio r JOIN tb_Mina_Minerador m "
                        "ON ") + MesmaMina(QStringLiteral("m"), QStringLiteral("r")) + QStringLiteral(" WHERE ") +
             DoRelatorio(QStringLiteral("r")) +
             QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l JOIN "
                            "tb_VELM_Minerador_Caracterizacao_Operacional c ON ") +
             MesmoTitulo(QStringLiteral("c"), QStringLiteral("l")) + QStringLiteral(" WHERE ") +
             MesmoTitulo(QStringLiteral("l"), QStringLiteral("r")) +
             QStringLiteral(" AND c.IdCaracterizacaoOperacional = 0) GROUP BY m.DescMina, r.VELM, r.AnoVELM "
                            "HAVING sum(EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Producao p WHERE ") +
             Mesmas(QStringLiteral("p"), QStringLiteral("r"),
                    {QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                     QStringLiteral("IdMinerio")}) +
             QStringLiteral(")) = 0 ORDER BY m.DescMina COLLATE PTBR, r.VELM, r.AnoVELM")},
        {kTelaMovimento,
         QStringLiteral("Não há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT na "
                        "Movimentação de Produção Bruta da(s) seguinte(s) Mina(s)/VELM/Município/Minério/"
                        "Substância(s): "), Erro, 14,
         QStringLiteral("SELECT m.DescMina, s.VELM, s.AnoVELM, u.DescMunicipio, o.DescMinerio, k.DescSubstancia FROM "
                        "tb_Mov_Producao_Bruta_Substancia s JOIN tb_Mina_Minerador m ON ") +
             MesmaMina(QStringLiteral("m"), QStringLiteral("s")) +
             QStringLiteral(" LEFT JOIN tb_Municipio u ON u.IdMunicipio = s.IdMunicipio LEFT JOIN tb_Minerio o ON "
                            "o.IdMinerio = s.IdMinerio LEFT JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia "
                            "WHERE ") + DoRelatorio(QStringLiteral("s")) +
             QStringLiteral(" AND (s.VELM, s.AnoVELM, s.IdMina, s.IdMunicipio, s.IdMinerio, s.IdSubstancia) IN (SELECT "
                            "q.VELM, q.AnoVELM, q.IdMina, q.IdMunicipio, q.IdMinerio, q.IdSubstancia FROM "
                            "CriticaPendencia_CorrelacaoKVT_ProdBruta q WHERE ") + DoRelatorio(QStringLiteral("q")) +
             QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Substancia_KVT t WHERE ") +
             Mesmas(QStringLiteral("t"), QStringLiteral("s"),
                    {QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                     QStringLiteral("IdMinerio"), QStringLiteral("IdMunicipio"), QStringLiteral("IdSubstancia")}) +
             QStringLiteral(") ORDER BY m.DescMina COLLATE PTBR, s.VELM, s.AnoVELM, u.DescMunicipio COLLATE PTBR, "
                            "o.DescMinerio COLLATE PTBR, k.DescSubstancia COLLATE PTBR")},
        {kTelaMovimento,
         QStringLiteral("Há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT na Movimentação de "
                        "Produção Bruta da(s) seguinte(s) Mina(s)/VELM/Município/Minério/Substância(s)/Subst. KVT, sem "
                        "que haja correspondente em Reserva Mineral: "), Erro, 15,
         QStringLiteral("SELECT m.DescMina, t.VELM, t.AnoVELM, u.DescMunicipio, o.DescMinerio, k.DescSubstancia, "
                        "q.DescSubstanciaKVT FROM tb_Mov_Producao_Bruta_Substancia_KVT t JOIN tb_Mina_Minerador m ON ") +
             MesmaMina(QStringLiteral("m"), QStringLiteral("t")) +
             QStringLiteral(" LEFT JOIN tb_Municipio u ON u.IdMunicipio = t.IdMunicipio LEFT JOIN tb_Minerio o ON "
                            "o.IdMinerio = t.IdMinerio LEFT JOIN tb_Substancia k ON k.IdSubstancia = t.IdSubstancia "
                            "LEFT JOIN tb_Substancia_KVT q ON q.IdSubstanciaKVT = t.IdSubstanciaKVT WHERE ") +
             DoRelatorio(QStringLiteral("t")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Substancia_KVT r WHERE ") +
             Mesmas(QStringLiteral("r"), QStringLiteral("t"),
                    {QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                     QStringLiteral("IdMinerio"), QStringLiteral("IdSubstancia"), QStringLiteral("IdSubstanciaKVT")}) +
             QStringLiteral(") ORDER BY m.DescMina COLLATE PTBR, t.VELM, t.AnoVELM, u.DescMunicipio COLLATE PTBR, "
                            "o.DescMinerio COLLATE PTBR, k.DescSubstancia COLLATE PTBR, q.DescSubstanciaKVT COLLATE PTBR")},
        // Lines of titles under the royalty (not panning permits) sold, consumed or transferred without their ore
        // in a CFEM group of the same title, mine and municipality.
        {QStringLiteral("NA TELA CFEM DA PRODUÇÃO BRUTA"),
         QStringLiteral("Não há informação sobre CFEM da(s) seguinte(s) Mina(s)/VELM/Município/Minério que tiveram "
                        "Movimentação de Produção Bruta - Venda e/ou Consumo e/ou Transferência para Transformação: "),
         Aviso, 3,
         unidas({tituloComCfem(kVenda), tituloComCfem(kConsumo), tituloComCfem(kTransformacao)},
                QStringLiteral("DescMina COLLATE PTBR, VELM, AnoVELM, DescMunicipio COLLATE PTBR, DescMinerio COLLATE "
                               "PTBR"))},
        {kTelaMovimento,
         QStringLiteral("Há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) "
                        "Mina(s)/Minério indicadas abaixo. No entanto, o Total de Venda desta(s), em Movimentação de "
                        "Produção Bruta, é Nulo: "), Aviso, 1,
         QStringLiteral("SELECT ") + kColunasMinaMinerio + QStringLiteral(" FROM tb_Mina_Mercado_Consumidor x "
                        "JOIN tb_Mina_Minerador m ON ") + MesmaMina(QStringLiteral("m"), QStringLiteral("x")) +
             QLatin1Char(' ') + kComMinerio + QStringLiteral(" WHERE ") + DoRelatorio(QStringLiteral("x")) +
             QStringLiteral(" AND (SELECT sum(") + TotalLinha(QStringLiteral("v"), QLatin1String(kVenda.prefixo)) +
             QStringLiteral(") FROM tb_Mov_Producao_Bruta_Venda v WHERE ") +
             MesmaMinaMinerio(QStringLiteral("v"), QStringLiteral("x")) +
             QStringLiteral(") IS NULL GROUP BY ") + kMinaMinerio + QStringLiteral(" ORDER BY ") + kOrdemMinaMinerio},
        {kTelaCompradores,
         QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos Principais Compradores "
                        "da(s) seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda (pelo "
                        "menos 80% da Quantidade Vendida deverá ser informada):"), Aviso, 1,
         QStringLiteral("SELECT q.descmina AS DescMina, q.descminerio AS DescMinerio, q.Venda_Vlr, q.Quantidade, "
                        "q.Percentual FROM vw_Principais_Compradores_Bruta_Qtd_Total q WHERE ") +
             DoRelatorio(QStringLiteral("q")) + QStringLiteral(" AND ") +
             AbaixoDe80PorCento(QStringLiteral("q.Quantidade"), QStringLiteral("q.Venda_Vlr")) +
             QStringLiteral(" ORDER BY q.descmina COLLATE PTBR, q.descminerio COLLATE PTBR, q.IdMina, q.IdMinerio")},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) Mina(s)/Minério "
                        "que tiveram Movimentação de Produção Bruta - Venda e/ou Transferência para Transformação: "),
         Erro, 1,
         gruposComMovimento({kVenda, kTransformacao}, kColunasMinaMinerio, kComMinerio, semDistribuicao, kMinaMinerio,
                            kOrdemMinaMinerio)},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                        "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda e/ou Transferência para "
                        "Transformação (pelo menos 80% da distribuição deverá ser informada): "), Erro, 1,
         partesAbaixoDe80({QStringLiteral("\"Critica-PercentualDistribuicaoLavra1\""),
                           QStringLiteral("\"Critica-PercentualDistribuicaoLavra2\"")},
                          QStringLiteral("ParticipPercentualAproximada"),
                          QStringLiteral("SomaDeParticipPercentualAproximada"))},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                        "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda/Consumo/Transferência para "
                        "Transformação: "), Erro, 1,
         gruposComMovimento({kVenda, kConsumo, kTransformacao}, kColunasMinaMinerio, kComMinerio, semConsumoSetorial,
                            kMinaMinerio, kOrdemMinaMinerio)},
        {kTelaDistribuicao,
         QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                        "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda/Consumo/Transferência para "
                        "Transformação (pelo menos 80% do consumo setorial deverá ser informado): "), Erro, 1,
         partesAbaixoDe80({QStringLiteral("\"Critica-PercentualConsumoLavra1\""),
                           QStringLiteral("\"Critica-PercentualConsumoLavra2\""),
                           QStringLiteral("\"Critica-PercentualConsumoLavra3\"")},
                          QStringLiteral("PercentualConsumo"), QStringLiteral("SomaDePercentualConsumo"))},
        {kTelaCompradores,
         QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) "
                        "seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda: "), Erro, 1,
         gruposComMovimento({kVenda}, kColunasMinaMinerio, kComMinerio, semComprador, kMinaMinerio, kOrdemMinaMinerio)},
        {kTelaCompradores,
         QStringLiteral("O(s) Município(s) informado(s) em Mercado Consumidor - Relação dos Principais Compradores "
                        "da(s) seguinte(s) Mina(s)/Minério não estão relacionados em Mercado Consumidor - "
                        "Distribuição: "), Aviso, 11,
         QStringLiteral("SELECT ") + kColunasMinaMinerio + QStringLiteral(", u.DescMunicipio, u.IdUF AS idUF "
                        "FROM tb_Mina_Mercado_Consumidor_Municipio x JOIN tb_Mina_Minerador m ON ") +
             MesmaMina(QStringLiteral("m"), QStringLiteral("x")) + QLatin1Char(' ') + kComMinerio +
             QStringLiteral(" LEFT JOIN tb_Municipio u ON u.IdMunicipio = x.IdMunicipio WHERE ") +
             DoRelatorio(QStringLiteral("x")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio d WHERE ") +
             MesmaMinaMinerio(QStringLiteral("d"), QStringLiteral("x")) +
             QStringLiteral(" AND d.IdMunicipio = x.IdMunicipio) GROUP BY x.IdMina, x.IdMinerio, x.IdMunicipio "
                            "ORDER BY ") + kOrdemMinaMinerio + QStringLiteral(", u.DescMunicipio COLLATE PTBR")},
        {kTelaCompradores,
         QStringLiteral("O(s) País(es) informado(s) em Mercado Consumidor - Relação dos Principais Compradores da(s) "
                        "seguinte(s) Mina(s)/Minério não estão relacionados em Mercado Consumidor - Distribuição: "),
         Aviso, 12,
         QStringLiteral("SELECT ") + kColunasMinaMinerio + QStringLiteral(", p.DescPais FROM "
                        "tb_Mina_Mercado_Consumidor_Pais x JOIN tb_Mina_Minerador m ON ") +
             MesmaMina(QStringLiteral("m"), QStringLiteral("x")) + QLatin1Char(' ') + kComMinerio +
             QStringLiteral(" LEFT JOIN tb_Pais p ON p.IdPais = x.IdPais WHERE ") + DoRelatorio(QStringLiteral("x")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_Distribuicao_Mercado_Consumidor d WHERE ") +
             MesmaMinaMinerio(QStringLiteral("d"), QStringLiteral("x")) +
             QStringLiteral(" AND d.IdPais = x.IdPais) GROUP BY x.IdMina, x.IdMinerio, x.IdPais ORDER BY ") +
             kOrdemMinaMinerio + QStringLiteral(", p.DescPais COLLATE PTBR")},
        {QStringLiteral("NA TELA INVESTIMENTOS"),
         QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(QStringLiteral("m.InvestimentoAnoBase IS NULL"))},
        // Missing workforce is a warning for a mine without raw movement, an error for one with it.
        {kTelaMaoObra, QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Mina(s): "), Aviso, 0,
         semMaoObra(false)},
        {kTelaMaoObra, QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Mina(s): "), Erro, 0,
         semMaoObra(true)},
        {kTelaMeioAmbiente, QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(QStringLiteral("m.IdMina IN ") + MinasIniciadas() + QStringLiteral(" AND m.ProgRecupAreasDegradadas IS NULL"))},
        {kTelaMeioAmbiente, QStringLiteral("Não há informação sobre Licença de Operação da(s) seguinte(s) Mina(s): "),
         Aviso, 0, Minas(QStringLiteral("m.ProgRecupAreasDegradadas IS NOT NULL AND m.NumeroLicencaOperacao IS NULL"))},
        // Produced ore of a mining cost (not declared with the beneficiation) whose group or cost is missing.
        {kTelaCustos,
         QStringLiteral("Não há informação sobre Custo da(s) seguinte(s) Mina(s)/Minério que tiveram Movimentação de "
                        "Produção Bruta - Produção: "), Erro, 1,
         custos({"tb_Mov_Producao_Bruta_Producao", "QtdProducao"},
                QStringLiteral("DISTINCT ") + kColunasMinaMinerio + QStringLiteral(", ") +
                    MesesLinha(QStringLiteral("x"), QStringLiteral("QtdProducao")),
                QStringLiteral("LEFT"),
                QStringLiteral("ifnull(g.CustoBeneficiamento, '') IN ('', '0') AND ") +
                    TotalLinha(QStringLiteral("x"), QStringLiteral("QtdProducao")) +
                    QStringLiteral(" <> 0 AND (g.IdGrupoMinerio IS NULL OR c.IdCusto IS NULL OR c.Custo IS NULL)"),
                QStringLiteral("ORDER BY ") + kOrdemMinaMinerio)},
        {kTelaCustos,
         QStringLiteral("Não há informação sobre Preço Médio da(s) seguinte(s) Mina(s)/Minério que tiveram "
                        "Movimentação de Produção Bruta - Venda: "), Erro, 1,
         precoMedio(QStringLiteral("sum(c.Custo) = 0 AND ") + total(kVenda) + QStringLiteral(" <> 0"))},
        {kTelaCustos,
         QStringLiteral("Há informação sobre Preço Médio da(s) seguinte(s) Mina(s)/Minério que não tiveram "
                        "Movimentação de Produção Bruta - Venda: "), Erro, 1,
         precoMedio(QStringLiteral("sum(c.Custo) <> 0 AND ") + total(kVenda) + QStringLiteral(" = 0"))},
        // Costs declared together with the beneficiation, when no plant declares its treatment cost.
        {kTelaCustos,
         QStringLiteral("Não há informação sobre Custo da(s) seguinte(s) Mina(s)/Minério(s) que optaram por informá-lo "
                        "de forma conjunta 'Lavra/Beneficiamento' quando do preenchimento do Módulo de Beneficiamento: "),
         Erro, 16,
         QStringLiteral("SELECT m.IdMina, m.DescMina, g.DescGrupoMinerio FROM tb_Mina_Minerador_Grupo_Minerio g JOIN "
                        "tb_Mina_Minerador m ON ") + MesmaMina(QStringLiteral("m"), QStringLiteral("g")) +
             QStringLiteral(" WHERE ") + DoRelatorio(QStringLiteral("g")) +
             QStringLiteral(" AND g.CustoBeneficiamento = '-1' AND NOT EXISTS (SELECT 1 FROM "
                            "tb_Usina_Grupo_Produto_Beneficiado u WHERE ") +
             MesmoRelatorio(QStringLiteral("u"), QStringLiteral("g")) + QStringLiteral(") ORDER BY ") + kOrdemMina +
             QStringLiteral(", g.DescGrupoMinerio COLLATE PTBR")},
    };
    // clang-format on
    return criticas;
}

} // namespace zev
