/*
 * Reads, saves and deletes a royalty record spread over a head table, amount tables and a
 * months-of-competence table, and sums the movement tables into monthly texts. Table names come
 * from the TabelasCFEM given and row filters from the key, so the same code serves records with
 * and without a group number. The writers run on the caller's Execucao and leave their failure
 * there, while the readers open their own and hand the error out through erro.
 */
#include "unidades/cfem/TabelasCFEM.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "core/Numeros.h"

#include <QVariant>

namespace zev::mineracao::cfem {

namespace {

// The month column prefixes of the amount tables and of the months-of-competence table.
constexpr std::array<const char*, kValoresCFEM> kPrefixosValor{"ValorApurado", "ICMSRecolhido", "ValorDeducao",
                                                               "ValorRecolhida"};
constexpr const char* kPrefixoCompetencia = "MesCompetenciaRecolhida";

// The columns keep the order of SufixosMeses. The readers rely on it to take column m as month m,
// and gravaMeses to bind its values in month order.
QString colunasMeses(const QString& prefixo)
{
    QStringList colunas;
    for (const QString& mes : SufixosMeses())
        colunas << prefixo + mes;
    return colunas.join(QStringLiteral(", "));
}

// For example, 3 gives "?, ?, ?".
QString marcadores(qsizetype quantos)
{
    return QStringList(quantos, QStringLiteral("?")).join(QStringLiteral(", "));
}

// Writes a monthly row of the record: inserted, or its twelve months replaced.
bool gravaMeses(Execucao& ex, const QString& tabela, const QString& prefixo, const ChaveCFEM& chave,
                const QVariantList& meses)
{
    // In the update, excluded stands for the row the insert tried to add, so the new months are
    // bound once and serve both cases.
    QStringList atribuicoes;
    for (const QString& mes : SufixosMeses())
        atribuicoes << QStringLiteral("%1%2 = excluded.%1%2").arg(prefixo, mes);
    // The conflict clause needs a unique index or primary key over exactly the key columns. Values
    // are bound key first, then months: a key of three columns and twelve months take fifteen
    // markers.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4) ON CONFLICT (%2) DO UPDATE SET %5")
                            .arg(tabela, chave.colunas.join(QStringLiteral(", ")), colunasMeses(prefixo),
                                 marcadores(chave.colunas.size() + kMesesCFEM), atribuicoes.join(u", "));
    return ex.executa(sql, chave.valores + meses);
}

// No value is stored as NULL, which keeps an absent credit apart from a credit of zero.
QVariant opcionalDinheiro(const std::optional<double>& v)
{
    return v ? QVariant(ArredondaMoeda(*v)) : QVariant();
}

// There are three outcomes: false when a query fails, true with dados empty when the record does
// not exist, and true with dados filled.
bool leFiguras(Execucao& ex, const TabelasCFEM& t, const ChaveCFEM& chave, std::optional<DadosGrupoCFEM>& dados)
{
    dados.reset();
    const QString filtro = chave.condicao();
    // Where the head table has no description column, a constant takes its place, so the credit is
    // at index 1 either way.
    const QString descricao = t.descricao.isEmpty() ? QStringLiteral("''") : t.descricao;
    const auto cabeca =
        ex.seleciona(QStringLiteral("SELECT %1, CreditoCFEM FROM %2").arg(descricao, t.cabeca) + filtro, chave.valores);
    if (!cabeca)
        return false;
    if (cabeca->isEmpty())
        return true;
    DadosGrupoCFEM d;
    d.descricao = cabeca->first().at(0).toString();
    if (!cabeca->first().at(1).isNull())
        d.credito = cabeca->first().at(1).toDouble();
    for (size_t v = 0; v < t.valores.size(); ++v) {
        const auto rows =
            ex.seleciona(QStringLiteral("SELECT %1 FROM %2")
                                 .arg(colunasMeses(QLatin1String(kPrefixosValor.at(v))), t.valores.at(v)) +
                             filtro,
                         chave.valores);
        if (!rows)
            return false;
        // A missing row is a normal state, since gravaMesesRegistro deletes the row of an amount
        // that was not given. The figures then stay as DadosGrupoCFEM starts them, as they do for
        // a null month.
        if (rows->isEmpty())
            continue;
        for (int m = 0; m < kMesesCFEM; ++m)
            if (!rows->first().at(m).isNull())
                d.valores[v][static_cast<size_t>(m)] = rows->first().at(m).toDouble();
    }
    const auto textos = ex.seleciona(
        QStringLiteral("SELECT %1 FROM %2").arg(colunasMeses(QLatin1String(kPrefixoCompetencia)), t.competencia) +
            filtro,
        chave.valores);
    if (!textos)
        return false;
    if (!textos->isEmpty())
        for (int m = 0; m < kMesesCFEM; ++m)
            if (!textos->first().at(m).isNull())
                d.competencias[static_cast<size_t>(m)] = textos->first().at(m).toString();
    // dados is handed over only after every query has succeeded, so a failure halfway leaves it
    // empty and not half filled.
    dados = d;
    return true;
}

bool gravaCabeca(Execucao& ex, const TabelasCFEM& t, const ChaveCFEM& chave, const GravacaoCFEM& dados, bool novo)
{
    const QVariant credito = opcionalDinheiro(dados.credito);
    // On an existing record just the credit is updated; the description is written once, at the
    // insert.
    if (!novo) {
        ex.executa(QStringLiteral("UPDATE %1 SET CreditoCFEM = ?").arg(t.cabeca) + chave.condicao(),
                   QVariantList{credito} + chave.valores);
        // No row touched means the head is gone, and the save ends in a refusal before any month
        // is written for it. ok() is tested first because the row count says nothing after a
        // failed statement.
        if (ex.ok() && ex.linhasAfetadas() == 0)
            return ex.recusa(t.ausente);
        return ex.ok();
    }
    QStringList colunas = chave.colunas;
    QVariantList valores = chave.valores;
    // Column and value are added as a pair, because the markers are counted from the columns.
    if (!t.descricao.isEmpty()) {
        colunas << t.descricao;
        valores << dados.descricao;
    }
    colunas << QStringLiteral("CreditoCFEM");
    valores << credito;
    return ex.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(t.cabeca, colunas.join(QStringLiteral(", ")), marcadores(colunas.size())),
                      valores);
}

// The steps are not tested one by one: the closing ex.ok() answers for them all, which relies on
// Execucao keeping an earlier failure.
bool gravaMesesRegistro(Execucao& ex, const TabelasCFEM& t, const ChaveCFEM& chave, const GravacaoCFEM& dados)
{
    for (size_t v = 0; v < t.valores.size(); ++v) {
        // An amount that was not given loses its row instead of being stored as twelve zeros, so
        // saving again also clears what was there before.
        if (!dados.valores.at(v)) {
            ex.executa(QStringLiteral("DELETE FROM %1").arg(t.valores.at(v)) + chave.condicao(), chave.valores);
            continue;
        }
        QVariantList meses;
        for (const double valor : *dados.valores.at(v))
            meses << ArredondaMoeda(valor);
        gravaMeses(ex, t.valores.at(v), QLatin1String(kPrefixosValor.at(v)), chave, meses);
    }
    QVariantList textos;
    // Blank texts become NULL, which leFiguras skips. This row is written even when all its months
    // are blank.
    for (const QString& texto : dados.competencias)
        textos << (texto.trimmed().isEmpty() ? QVariant() : QVariant(texto.trimmed()));
    gravaMeses(ex, t.competencia, QLatin1String(kPrefixoCompetencia), chave, textos);
    return ex.ok();
}

} // namespace

bool LeRegistroCFEM(const TabelasCFEM& t, const ChaveCFEM& chave, std::optional<DadosGrupoCFEM>& dados, QSqlError* erro)
{
    Execucao ex;
    // The error is handed out only when the read fails; a record that does not exist still returns
    // true, with dados empty.
    return leFiguras(ex, t, chave, dados) || ex.entregaErro(erro);
}

bool LeMembrosCFEM(const TabelasCFEM& t, const ChaveCFEM& chave, QList<qint64>& membros, QSqlError* erro)
{
    // Emptied before the query, so a failure does not leave an earlier list in the caller's hands.
    membros.clear();
    Execucao ex;
    const auto rows = ex.seleciona(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(t.colunaMembro, t.membros) +
                                       chave.condicao() + QStringLiteral(" ORDER BY %1").arg(t.colunaMembro),
                                   chave.valores);
    if (!rows)
        return ex.entregaErro(erro);
    for (const QVariantList& r : *rows)
        membros << r.at(0).toLongLong();
    return true;
}

bool ProximoGrupoCFEM(Execucao& ex, const TabelasCFEM& t, const ChaveLinhaMensal& unidade, qint64& numero)
{
    // The next number is sought within the unit's key. numero is assigned even when the query
    // fails, so only the result tells whether it can be used.
    numero = numeracao::ProximoNumero(ex, t.cabeca, t.colunaGrupo, unidade.colunas, unidade.valores);
    return ex.ok();
}

bool GravaRegistroCFEM(Execucao& ex, const TabelasCFEM& t, const ChaveLinhaMensal& unidade, qint64& idGrupo,
                       const GravacaoCFEM& dados, bool novo, const QVariant& idMembro)
{
    // The work is done on a copy, and idGrupo receives the number only once all is written; after
    // a failure the caller still holds the value it passed.
    qint64 numero = idGrupo;
    // Without a group column the unit's key alone identifies the record, and neither a number nor
    // member rows are written.
    const bool grupo = !t.colunaGrupo.isEmpty();
    if (grupo && numero == 0 && !ProximoGrupoCFEM(ex, t, unidade, numero))
        return false;
    ChaveCFEM chave = unidade;
    if (grupo) {
        chave.colunas << t.colunaGrupo;
        chave.valores << numero;
    }
    if (!gravaCabeca(ex, t, chave, dados, novo))
        return false;
    // The members are fixed when the group is created: saving an existing group does not touch
    // them.
    if (grupo && novo) {
        QList<QVariantList> membros;
        // The order must match the column list below: key, member, substance, id. A unit key of
        // two columns plus the group number makes six values a row.
        for (const MembroCFEM& m : dados.membros)
            membros << (chave.valores + QVariantList{m.id, m.idSubstancia, idMembro});
        const QStringList colunas =
            chave.colunas + QStringList{t.colunaMembro, QStringLiteral("IdSubstanciaAgrupadora"), QStringLiteral("id")};
        ex.executaLote(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(t.membros, colunas.join(QStringLiteral(", ")), marcadores(colunas.size())),
                       membros);
    }
    // The result of the batch above is not tested where it runs; it shows here, through the
    // ex.ok() that ends gravaMesesRegistro.
    if (!gravaMesesRegistro(ex, t, chave, dados))
        return false;
    idGrupo = numero;
    return true;
}

bool ExcluiRegistroCFEM(Execucao& ex, const TabelasCFEM& t, const ChaveCFEM& chave, const QStringList& filhas)
{
    const QString filtro = chave.condicao();
    QStringList tabelas = QStringList(t.valores.cbegin(), t.valores.cend()) << t.competencia << filhas;
    if (!t.membros.isEmpty())
        tabelas << t.membros;
    // The dependent rows go before the head, so that a foreign key to it is not broken on the way.
    for (const QString& tabela : tabelas)
        ex.executa(QStringLiteral("DELETE FROM %1").arg(tabela) + filtro, chave.valores);
    // The head is deleted last also for the count: linhasAfetadas then speaks of the head row, and
    // zero means that the record was no longer there.
    ex.executa(QStringLiteral("DELETE FROM %1").arg(t.cabeca) + filtro, chave.valores);
    if (ex.ok() && ex.linhasAfetadas() == 0)
        return ex.recusa(t.ausente);
    return ex.ok();
}

bool SomaMovimentoCFEM(const TabelasMovimentoCFEM& t, const ChaveLinhaMensal& local, const QList<qint64>& membros,
                       MovimentoCFEM& movimento, QSqlError* erro)
{
    const std::array<TextosMeses*, 3> destinos{&movimento.vendas, &movimento.consumo, &movimento.transferencias};
    // The zeros come first because the early return, the skipped tables and the empty results
    // below all rely on them.
    for (TextosMeses* d : destinos)
        d->fill(QStringLiteral("0,00"));
    const bool porMembro = !t.colunaMembro.isEmpty();
    // A group without members has no movement, so the zeros stand and no query with an empty IN
    // list is sent.
    if (porMembro && membros.isEmpty())
        return true;
    QVariantList valores = local.valores;
    for (const qint64 m : membros)
        valores << m;
    const QString deMembros =
        porMembro ? QStringLiteral(" AND %1 IN (%2)").arg(t.colunaMembro, marcadores(membros.size())) : QString();
    Execucao ex;
    // The index ties table, prefix, condition and destination together: 0 is sales, 1 consumption
    // and 2 transfers.
    for (size_t i = 0; i < t.tabelas.size(); ++i) {
        if (t.tabelas.at(i).isEmpty())
            continue;
        // The table's own condition enters the SQL as it stands. Nothing is bound for it, so it
        // must not contain a marker.
        const QString propria = t.condicoes.at(i).isEmpty() ? QString() : QStringLiteral(" AND ") + t.condicoes.at(i);
        // Grouping by the key makes a table with no matching row return no row at all; an
        // aggregate without it would return one row of nulls.
        const QString filtro = local.condicao() + deMembros + propria +
                               QStringLiteral(" GROUP BY %1").arg(local.colunas.join(QStringLiteral(", ")));
        // Summed in ten-thousandths, so that the sum is exact, and shown as the screen shows a figure.
        QStringList somas;
        // Amounts of 0.1 and 0.2 are added as 1000 + 2000 = 3000 and divided back to 0.3. The
        // divisor is written 10000.0 because an integer division would drop the decimals.
        // FormataNumero is called inside the SQL, so the connection must have a function of that
        // name.
        for (const QString& mes : SufixosMeses())
            somas << QStringLiteral("FormataNumero(SUM(CAST(ROUND(COALESCE(%1%2, 0) * 10000) AS INTEGER)) / 10000.0, "
                                    "'##,##0.#0')")
                         .arg(t.prefixos.at(i), mes);
        const auto rows =
            ex.seleciona(QStringLiteral("SELECT %1 FROM %2").arg(somas.join(u", "), t.tabelas.at(i)) + filtro, valores);
        if (!rows)
            return ex.entregaErro(erro);
        if (rows->isEmpty())
            continue;
        for (int m = 0; m < kMesesCFEM; ++m) {
            const QVariant v = rows->first().at(m);
            (*destinos.at(i))[static_cast<size_t>(m)] = v.isNull() ? QStringLiteral("0,00") : v.toString();
        }
    }
    return true;
}

} // namespace zev::mineracao::cfem
