/*
 * Builds the SQL for the production costs of a complex's water and runs the reads and writes of
 * one cost record. The Consulta functions only return a statement with its bound values and leave
 * the running to the caller; the other functions run theirs through an Execucao. The report, as
 * declarant and base year, leads every key, and a cost record adds the complex and then the use.
 * Both writers work inside EmTransacao and build their conditions from the description in
 * TabelasCustoAgua, so the shared cost functions and the statements written here agree on the key.
 */
#include "water/custo/CustoAguaMineral.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

namespace zev::agua {

namespace {

// Expands to one SUM over the twelve month columns: the prefix Qtd gives SUM(ifnull(p.QtdJan, 0) +
// ... + ifnull(p.QtdDez, 0)). A null operand makes a whole SQL addition null, so without ifnull
// one empty month would drop the other eleven of its row. The alias p is fixed, so a statement
// that uses this must name the movement table p.
QString soma(const QString& prefixo)
{
    QStringList meses;
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        meses << QStringLiteral("ifnull(p.%1%2, 0)").arg(prefixo, QLatin1String(mes));
    return QStringLiteral("SUM(%1)").arg(meses.join(QStringLiteral(" + ")));
}

// The uses of a complex's movement rows produced and sold in the base year; bound: the report key and the complex.
QString usosOferecidos(bool semCusto)
{
    // Callers bind declarant, base year and complex in this order.
    QString sql =
        QStringLiteral("SELECT u.IdUsoDestinacao, u.DescUsoDestinacao FROM tb_Agua_Mineral_Movimentacao_Producao p "
                       "JOIN tb_Agua_Mineral_Uso_Destinacao u ON u.IdUsoDestinacao = p.IdUsoDestinacao "
                       "WHERE p.MineradorCPF_CNPJ = ? AND p.AnoBaseZev = ? AND p.IdAguaMineral = ? ");
    // A single row of the cost table marks the use as costed, whichever cost item it holds, so a
    // record with nothing but a sale price takes the use off the list too.
    if (semCusto)
        sql += QStringLiteral("AND NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Mina_Custo c WHERE c.MineradorCPF_CNPJ = "
                              "p.MineradorCPF_CNPJ "
                              "AND c.AnoBaseZev = p.AnoBaseZev AND c.IdAguaMineral = p.IdAguaMineral "
                              "AND c.IdUsoDestinacao = p.IdUsoDestinacao) ");
    // The totals are tested after grouping, so a use with its quantity in one movement row and its
    // value in another still passes. A use with 500 litres and no sale value does not.
    return sql + QStringLiteral("GROUP BY u.IdUsoDestinacao, u.DescUsoDestinacao HAVING %1 <> 0 AND %2 <> 0")
                     .arg(soma(QStringLiteral("Valor")), soma(QStringLiteral("Qtd")));
}

// The order is that of the key in the cost statements. QuantidadeComercializada binds the same
// list to the movement table, so its conditions must keep this order as well.
QVariantList chaveCusto(const ChaveRelatorio& chave, qint64 complexo, qint64 uso)
{
    return {chave.declarante, chave.anoBase, complexo, uso};
}

} // namespace

const unidades::TabelasCusto& TabelasCustoAgua()
{
    // Built on the first call and kept, so the reference stays valid while the program runs. The
    // last text is the refusal ExcluiCustoAgua gives through t.ausente.
    static const unidades::TabelasCusto t{{},
                                          {},
                                          QStringLiteral("tb_Agua_Mineral_Mina_Custo"),
                                          {QStringLiteral("IdAguaMineral")},
                                          QStringLiteral("IdUsoDestinacao"),
                                          QStringLiteral("Registro não encontrado.")};
    return t;
}

ConsultaPorGrupos ConsultaCustosAgua(const ChaveRelatorio& chave)
{
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // Ties a subquery to the outer row c. The subquery's alias goes into %1: k for the costs, p
    // for the movement.
    const QString doUso =
        QStringLiteral("%1.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND %1.AnoBaseZev = c.AnoBaseZev "
                       "AND %1.IdAguaMineral = c.IdAguaMineral AND %1.IdUsoDestinacao = c.IdUsoDestinacao");
    // The items' costs alone: neither the sub-totals nor the price.
    const QString custo = QStringLiteral("(SELECT SUM(k.Custo) FROM tb_Agua_Mineral_Mina_Custo k JOIN tb_Custo d "
                                         "ON d.IdCusto = k.IdCusto WHERE %1 AND k.IdCusto <> %2 "
                                         "AND d.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto'))")
                              .arg(doUso.arg(QLatin1Char('k')))
                              .arg(unidades::kCustoPrecoVenda);
    // A use without movement rows gives null here and one with empty months gives 0; the mean cost
    // below treats both as no quantity.
    const QString producao = QStringLiteral("(SELECT %1 FROM tb_Agua_Mineral_Movimentacao_Producao p WHERE %2)")
                                 .arg(soma(QStringLiteral("Qtd")), doUso.arg(QLatin1Char('p')));
    // A cost record spans several rows, one per item, so without DISTINCT a use with ten items
    // would be listed ten times. The trailing %1 stays empty for the count and takes the complex's
    // condition for the rows.
    const QString custeados = QStringLiteral("(SELECT DISTINCT MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                                             "IdUsoDestinacao FROM tb_Agua_Mineral_Mina_Custo "
                                             "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?%1) c");
    // The first statement counts the costed uses per complex, the second reads one complex's rows
    // a page at a time. Only the report's two values are bound here; the complex, the limit and
    // the offset are left, in this order, to whoever runs the second. The outer query repeats the
    // ORDER BY because SQL does not promise to keep a subquery's order. A cost of 1500 over 600
    // litres gives a mean of 2.5, a null cost stays null, and no production gives 0 instead of a
    // division by zero. The cast keeps 5 / 2 from becoming 2.
    return {
        {QStringLiteral("SELECT a.IdAguaMineral, count(*) FROM tb_Agua_Mineral_Mina_Minerador a JOIN %1 "
                        "ON c.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND c.AnoBaseZev = a.AnoBaseZev "
                        "AND c.IdAguaMineral = a.IdAguaMineral "
                        "GROUP BY a.IdAguaMineral, a.DescAguaMineral ORDER BY a.DescAguaMineral COLLATE PTBR, "
                        "a.IdAguaMineral")
             .arg(custeados.arg(QString())),
         relatorio},
        {QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao, Usina, \"Uso/Destinação da água\", "
                        "FormataNumero(producao, '##,##0.#0') AS \"Produção ano base\", "
                        "FormataNumero(custo, '##,##0.#0') AS \"Custo total\", "
                        "FormataNumero(CASE WHEN custo IS NULL THEN NULL WHEN ifnull(producao, 0) = 0 THEN 0 "
                        "ELSE CAST(custo AS REAL) / producao END, '##,##0.#0') AS \"Custo médio\" "
                        "FROM (SELECT c.IdAguaMineral, c.IdUsoDestinacao, a.DescAguaMineral AS Usina, "
                        "u.DescUsoDestinacao AS \"Uso/Destinação da água\", %1 AS producao, %2 AS custo "
                        "FROM %3 JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
                        "AND a.AnoBaseZev = c.AnoBaseZev AND a.IdAguaMineral = c.IdAguaMineral "
                        "LEFT JOIN tb_Agua_Mineral_Uso_Destinacao u ON u.IdUsoDestinacao = c.IdUsoDestinacao "
                        "ORDER BY c.IdUsoDestinacao LIMIT ? OFFSET ?) ORDER BY IdUsoDestinacao")
             .arg(producao, custo, custeados.arg(QStringLiteral(" AND IdAguaMineral = ?"))),
         relatorio}};
}

// One movement row is enough, even with its months all empty, so this list can hold complexes that
// ConsultaComplexosSemCusto leaves out.
ConsultaLista ConsultaComplexosComMovimento(const ChaveRelatorio& chave)
{
    return {
        QStringLiteral("SELECT a.IdAguaMineral, a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a "
                       "WHERE a.MineradorCPF_CNPJ = ? AND a.AnoBaseZev = ? AND EXISTS (SELECT 1 "
                       "FROM tb_Agua_Mineral_Movimentacao_Producao p WHERE p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ "
                       "AND p.AnoBaseZev = a.AnoBaseZev AND p.IdAguaMineral = a.IdAguaMineral)"),
        {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaComplexosSemCusto(const ChaveRelatorio& chave)
{
    // A complex is offered while a use of it can still take a cost: the use list would not come out empty.
    QString usos = usosOferecidos(true);
    // Turns the bound filter into a link to the outer complex a, which leaves just the report's
    // two values to bind. The search text must equal the filter in usosOferecidos character by
    // character: if they differ, nothing is replaced and three placeholders stay without a value.
    usos.replace(QStringLiteral("p.MineradorCPF_CNPJ = ? AND p.AnoBaseZev = ? AND p.IdAguaMineral = ?"),
                 QStringLiteral("p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND p.AnoBaseZev = a.AnoBaseZev "
                                "AND p.IdAguaMineral = a.IdAguaMineral"));
    return {QStringLiteral("SELECT a.IdAguaMineral, a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a "
                           "WHERE a.MineradorCPF_CNPJ = ? AND a.AnoBaseZev = ? AND EXISTS (") +
                usos + u')',
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaUsosSemCusto(const ChaveRelatorio& chave, qint64 complexo)
{
    return {usosOferecidos(true), {chave.declarante, chave.anoBase, complexo}};
}

ConsultaLista ConsultaUsosComMovimento(const ChaveRelatorio& chave, qint64 complexo)
{
    return {usosOferecidos(false), {chave.declarante, chave.anoBase, complexo}};
}

bool QuantidadeComercializada(const ChaveRelatorio& chave, qint64 complexo, qint64 uso,
                              std::optional<double>& quantidade, QSqlError* erro)
{
    // Cleared first, so a failed read leaves no earlier quantity with the caller. False means the
    // read failed, true without a value that the use has no movement row, and true with 0 that its
    // rows add up to nothing.
    quantidade.reset();
    Execucao ex;
    // An aggregate without GROUP BY returns one row even when nothing matches, so the count has to
    // tell whether there was movement. Rows of 100 and 250 litres give 2 and 350; no row gives 0
    // and a null sum.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT count(*), %1 FROM tb_Agua_Mineral_Movimentacao_Producao p "
                                                    "WHERE p.MineradorCPF_CNPJ = ? AND p.AnoBaseZev = ? "
                                                    "AND p.IdAguaMineral = ? AND p.IdUsoDestinacao = ?")
                                         .arg(soma(QStringLiteral("Qtd"))),
                                     chaveCusto(chave, complexo, uso));
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty() && linhas->constFirst().value(0).toLongLong() > 0)
        quantidade = linhas->constFirst().value(1).toDouble();
    return true;
}

bool LeCustoAgua(const ChaveRelatorio& chave, qint64 complexo, qint64 uso, unidades::CustosGuardados& custos,
                 QSqlError* erro)
{
    Execucao ex;
    if (!unidades::LeCustosGrupo(ex, TabelasCustoAgua(), chaveCusto(chave, complexo, uso), custos))
        return ex.entregaErro(erro);
    return true;
}

bool GravaCustoAgua(const ChaveRelatorio& chave, qint64 complexo, qint64 uso, const unidades::CustosGrupo& custos,
                    QSqlError* erro)
{
    const unidades::TabelasCusto& t = TabelasCustoAgua();
    const QVariantList registro = chaveCusto(chave, complexo, uso);
    // The unit check, the items and the price share one transaction, and each step runs only when
    // the one before it succeeded.
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Complexo, {QStringLiteral("IdAguaMineral")},
                                    {complexo}) ||
            !unidades::GravaCustosGrupo(ex, t, registro, custos.custos, false))
            return false;
        // Rounded before the test, so a price that would be stored as zero counts as zero: with
        // two decimals, 0.004 leaves no row.
        if (Arredonda(custos.precoVenda, unidades::kCasasPrecoVenda) != 0)
            return unidades::GravaPrecoGrupo(ex, t, registro, custos.precoVenda);
        // The affected rows are not checked here, since a record that never had a price is a
        // normal case.
        return ex.executa(QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Custo WHERE ") + unidades::CondicaoGrupo(t) +
                              QStringLiteral(" AND IdCusto = ?"),
                          registro + QVariantList{unidades::kCustoPrecoVenda});
    });
}

bool ExcluiCustoAgua(const ChaveRelatorio& chave, qint64 complexo, qint64 uso, QSqlError* erro)
{
    const unidades::TabelasCusto& t = TabelasCustoAgua();
    return EmTransacao(erro, [&](Execucao& ex) {
        // The condition names no cost item, so items, sub-totals and price go together.
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Custo WHERE ") + unidades::CondicaoGrupo(t),
                        chaveCusto(chave, complexo, uso)))
            return false;
        // A DELETE that matches nothing is no error in SQL; the row count is what turns it into a
        // refusal.
        return ex.linhasAfetadas() > 0 || ex.recusa(t.ausente);
    });
}

} // namespace zev::agua
