/*
 * Builds the SQL for a unit kind's cost groups from the names in a TabelasCusto, and runs the
 * reads and writes of their cost rows. The statements share one positional order: declarant, base
 * year, the unit's columns, the group number and, for a single cost row, its code. The key lists
 * passed in must follow that order, since nothing here matches values to columns by name. Deletion
 * opens its own transaction; the other functions that touch the database work on the Execucao they
 * are given.
 */
#include "unidades/custo/GruposCusto.h"

#include "core/Numeracao.h"
#include "core/Numeros.h"

namespace zev::unidades {

// One unit column gives four placeholders, two give five, so the key list bound to this text has
// to grow with colunasUnidade.
QString CondicaoGrupo(const TabelasCusto& t)
{
    QStringList termos{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("AnoBaseZev = ?")};
    for (const QString& c : t.colunasUnidade)
        termos << c + QStringLiteral(" = ?");
    termos << t.colunaGrupo + QStringLiteral(" = ?");
    return termos.join(QStringLiteral(" AND "));
}

QVariantList ChaveUnidadeCusto(const ChaveRelatorio& chave, const QVariantList& unidade)
{
    return QVariantList{chave.declarante, chave.anoBase} + unidade;
}

// A correlated subquery: it works only inside a query that names the group table g. The inner join
// drops cost rows whose code is not in tb_Custo, and a group left with no rows sums to NULL, not
// 0.
QString TotalDoGrupo(const TabelasCusto& t)
{
    QStringList termos;
    for (const QString& c : QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} +
                                t.colunasUnidade + QStringList{t.colunaGrupo})
        termos << QStringLiteral("c.%1 = g.%1").arg(c);
    return QStringLiteral("(SELECT SUM(c.Custo) FROM %1 c JOIN tb_Custo k ON k.IdCusto = c.IdCusto WHERE %2 "
                          "AND c.IdCusto <> %3 AND k.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto'))")
        .arg(t.custo, termos.join(QStringLiteral(" AND ")))
        .arg(kCustoPrecoVenda);
}

ConsultaPorGrupos ConsultaGruposCustoDe(const TabelasCusto& t, const ListaGruposCusto& l, const ChaveRelatorio& chave)
{
    const QString total = TotalDoGrupo(t);
    const QString unidade = QStringLiteral("g.") + t.colunasUnidade.first();
    const QString relatorio = QStringLiteral("WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ? ");
    // The condition is appended straight after the WHERE terms. With unidadeGarantida the count
    // leaves out l.juncao, so the condition may then name only columns of g.
    const QString filtro = relatorio + l.condicao;
    const QString juncoes = QStringLiteral("FROM %1 g %2 ").arg(t.grupo, l.juncao) + filtro;
    // Where the group's key refers to its unit's row, the count reads the group rows alone.
    const QString contagem = QStringLiteral("SELECT count(*) ") +
                             (l.unidadeGarantida ? QStringLiteral("FROM %1 g ").arg(t.grupo) + filtro : juncoes) +
                             QStringLiteral(" AND %1 = ?").arg(unidade);
    // The paging by LIMIT and OFFSET needs a fixed order, or a row could show up in two blocks or
    // in none.
    QStringList ordem;
    for (const QString& c : t.colunasUnidade + QStringList{t.colunaGrupo})
        ordem << QStringLiteral("g.") + c;
    const QVariantList valores{chave.declarante, chave.anoBase};
    // These values cover only the first two placeholders; the unit, and for the rows also the
    // limit and the offset, have to follow in that order. The CASE keeps a missing or zero
    // production out of the division: a total of 500 over 200 gives 2.5, over 0 it gives '0'.
    return {{QStringLiteral("SELECT DISTINCT %1 FROM %2 g ").arg(unidade, t.grupo) + relatorio +
                 QStringLiteral("ORDER BY %1").arg(unidade),
             valores},
            {QStringLiteral("SELECT %1, FormataNumero(g.Producao, '%2') AS %3, FormataNumero(%4, '%2') AS TotalCusto, "
                            "CASE WHEN ifnull(g.Producao, 0) = 0 THEN '0' "
                            "ELSE FormataNumero(%4 / g.Producao, '#,##0.0000') END AS CustoMedio%5 ")
                     .arg(l.colunas, l.formato, l.campoProducao, total, l.extras) +
                 juncoes + QStringLiteral(" AND %1 = ? ORDER BY ").arg(unidade) + ordem.join(QStringLiteral(", ")) +
                 QStringLiteral(" LIMIT ? OFFSET ?"),
             valores},
            {contagem, valores},
            true};
}

qint64 ProximoGrupoCusto(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveUnidade)
{
    return numeracao::ProximoNumero(ex, t.grupo, t.colunaGrupo,
                                    QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} +
                                        t.colunasUnidade,
                                    chaveUnidade);
}

namespace {

// The code and the value come last, so callers bind the group's key, then the code, then the
// value.
QString InsereCusto(const TabelasCusto& t)
{
    const QStringList colunas = QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} +
                                t.colunasUnidade +
                                QStringList{t.colunaGrupo, QStringLiteral("IdCusto"), QStringLiteral("Custo")};
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(t.custo, colunas.join(QStringLiteral(", ")),
             QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QString DoItem(const TabelasCusto& t)
{
    return CondicaoGrupo(t) + QStringLiteral(" AND IdCusto = ?");
}

} // namespace

bool GravaCustosGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo,
                      const QList<QPair<qint64, double>>& custos, bool novo)
{
    for (const auto& [idCusto, valor] : custos) {
        const QVariantList item = chaveGrupo + QVariantList{idCusto};
        // A new group has no earlier row to remove, so the DELETE is spared.
        if (valor == 0) {
            if (!novo)
                ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.custo) + DoItem(t), item);
            continue;
        }
        ex.executa(QStringLiteral("UPDATE %1 SET Custo = ? WHERE ").arg(t.custo) + DoItem(t),
                   QVariantList{ArredondaMoeda(valor)} + item);
        // An UPDATE that touched no row means the item has none yet. The count belongs to the
        // latest statement, so it is read before anything else runs, and ok() keeps a failed
        // UPDATE from passing for a missing row.
        if (ex.ok() && ex.linhasAfetadas() == 0)
            ex.executa(InsereCusto(t), item + QVariantList{ArredondaMoeda(valor)});
    }
    return ex.ok();
}

// Unlike a cost, a price of zero is still inserted, so the row exists after each successful save.
// 12.3456789 is stored as 12.345679.
bool GravaPrecoGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo, double preco)
{
    const QVariantList item = chaveGrupo + QVariantList{kCustoPrecoVenda};
    ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.custo) + DoItem(t), item);
    return ex.executa(InsereCusto(t), item + QVariantList{Arredonda(preco, kCasasPrecoVenda)});
}

bool LeCustosGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo, CustosGuardados& custos)
{
    // Cleared before the read, so a failed read leaves an empty map and not another group's
    // values.
    custos.clear();
    const auto rows = ex.seleciona(
        QStringLiteral("SELECT IdCusto, Custo FROM %1 WHERE ").arg(t.custo) + CondicaoGrupo(t), chaveGrupo);
    if (!rows)
        return false;
    for (const QVariantList& r : *rows)
        custos.insert(r.at(0).toLongLong(),
                      r.at(1).isNull() ? std::nullopt : std::optional<double>(r.at(1).toDouble()));
    return true;
}

bool ExcluiGrupoCusto(const TabelasCusto& t, const QVariantList& chaveGrupo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.custo) + CondicaoGrupo(t), chaveGrupo);
        ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.detalhe) + CondicaoGrupo(t), chaveGrupo);
        // The group row goes last because its count decides: no cost or detail rows is normal for
        // a stored group, while no group row means it is gone and the deletion is refused.
        if (!ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.grupo) + CondicaoGrupo(t), chaveGrupo))
            return false;
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(t.ausente);
        return true;
    });
}

} // namespace zev::unidades
