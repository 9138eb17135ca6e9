/*
 * Lists, reads, replaces and clears the projection of a complex, which is spread over two tables.
 * The bottling lines and capacity are columns of the complex's own row, while the yearly figures
 * take one row per use in the projection table. A complex counts as having a projection when
 * either column is set or a use row exists, and the list, the choice of free complexes and the
 * deletion all rest on that rule. Saving and deleting touch both tables inside one transaction.
 */
#include "water/projecao/ProjecaoAgua.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::agua {

namespace {

const QString kAusente = QStringLiteral("Registro não encontrado.");
// Appended to the end of a statement, hence the leading space. Its three placeholders are bound
// from chaveComplexo in this same order, after the values of a SET clause.
const QString kDoComplexo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ?");

QVariantList chaveComplexo(const ChaveRelatorio& chave, qint64 complexo)
{
    return {chave.declarante, chave.anoBase, complexo};
}

// An empty figure becomes a null of type double, so it is stored as NULL and stays distinct from a
// projection of 0. lido turns it back.
QVariant valor(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> lido(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// A complex without projection rows and without bottling data.
const QString kSemProjecao =
    QStringLiteral("a.QtdLinhaEnvase IS NULL AND a.CapacidadeInstaladaEnvase IS NULL AND NOT EXISTS (SELECT 1 "
                   "FROM tb_Agua_Mineral_Projecao_Producao p WHERE p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ "
                   "AND p.AnoBaseZev = a.AnoBaseZev AND p.IdAguaMineral = a.IdAguaMineral)");

} // namespace

// The list is emptied first, so a failed query leaves no uses from an earlier call.
bool LeUsosProjecao(QList<UsoProjecao>& usos, QSqlError* erro)
{
    usos.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdUsoDestinacao, DescUsoDestinacao "
                                                    "FROM tb_Agua_Mineral_Uso_Destinacao WHERE IdUsoDestinacao < 4 "
                                                    "ORDER BY IdUsoDestinacao"));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        usos << UsoProjecao{l.value(0).toLongLong(), l.value(1).toString()};
    return true;
}

// The left join keeps complexes that have only bottling data, and HAVING then drops those with
// nothing at all. count(p.IdUsoDestinacao) skips NULL, so a complex without use rows counts 0
// although the join still yields one row for it. The sums skip empty years: 100, NULL and 50 give
// 150, and a year empty in every use stays NULL.
ConsultaLista ConsultaProjecoes(const ChaveRelatorio& chave)
{
    return {QStringLiteral(
                "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.IdAguaMineral, a.DescAguaMineral, a.QtdLinhaEnvase, "
                "FormataNumero(a.CapacidadeInstaladaEnvase, '##,##0') AS Capacidade, "
                "sum(p.ProjecaoAnoBase01) AS SomaDeProjecaoAnoBase01, sum(p.ProjecaoAnoBase02) AS "
                "SomaDeProjecaoAnoBase02, sum(p.ProjecaoAnoBase03) AS SomaDeProjecaoAnoBase03 "
                "FROM tb_Agua_Mineral_Mina_Minerador a LEFT JOIN tb_Agua_Mineral_Projecao_Producao p "
                "ON p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND p.AnoBaseZev = a.AnoBaseZev "
                "AND p.IdAguaMineral = a.IdAguaMineral "
                "WHERE a.MineradorCPF_CNPJ = ? AND a.AnoBaseZev = ? "
                "GROUP BY a.MineradorCPF_CNPJ, a.AnoBaseZev, a.IdAguaMineral, a.DescAguaMineral, a.QtdLinhaEnvase, "
                "a.CapacidadeInstaladaEnvase "
                "HAVING a.QtdLinhaEnvase IS NOT NULL OR a.CapacidadeInstaladaEnvase IS NOT NULL OR "
                "count(p.IdUsoDestinacao) > 0 "
                "ORDER BY a.DescAguaMineral COLLATE PTBR, a.IdAguaMineral"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaComplexos(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdAguaMineral, DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador "
                           "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

// The condition mirrors the HAVING of ConsultaProjecoes, so a complex is offered here or listed
// there, not both. Change the two together. The table must keep the alias a, which kSemProjecao
// refers to.
ConsultaLista ConsultaComplexosSemProjecao(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT a.IdAguaMineral, a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a "
                           "WHERE a.MineradorCPF_CNPJ = ? AND a.AnoBaseZev = ? AND ") +
                kSemProjecao,
            {chave.declarante, chave.anoBase}};
}

// The answer goes into existe, while the return value reports whether the query worked. Test the
// return value first, since a failed query also leaves no usable answer.
bool ExisteEngarrafamento(const ChaveRelatorio& chave, qint64 complexo, bool& existe, QSqlError* erro)
{
    Execucao ex;
    existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_Fonte_Uso") + kDoComplexo +
                           QStringLiteral(" AND IdUsoDestinacao = 0"),
                       chaveComplexo(chave, complexo));
    return ex.entregaErro(erro);
}

// A complex that is not found is no error: the result is true with both bottling figures and the
// uses empty. Uses without a stored row are missing from the map, so callers must not expect an
// entry for each use.
bool LeProjecaoComplexo(const ChaveRelatorio& chave, qint64 complexo, ProjecaoComplexo& projecao, QSqlError* erro)
{
    projecao = {};
    Execucao ex;
    const auto envase = ex.seleciona(
        QStringLiteral("SELECT QtdLinhaEnvase, CapacidadeInstaladaEnvase FROM tb_Agua_Mineral_Mina_Minerador") +
            kDoComplexo,
        chaveComplexo(chave, complexo));
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdUsoDestinacao, ProjecaoAnoBase01, ProjecaoAnoBase02, "
                                                    "ProjecaoAnoBase03 FROM tb_Agua_Mineral_Projecao_Producao") +
                                         kDoComplexo,
                                     chaveComplexo(chave, complexo));
    if (!envase || !linhas)
        return ex.entregaErro(erro);
    if (!envase->isEmpty()) {
        projecao.linhasEnvase = lido(envase->constFirst().value(0));
        projecao.capacidadeEnvase = lido(envase->constFirst().value(1));
    }
    for (const QVariantList& l : *linhas)
        projecao.usos.insert(l.value(0).toLongLong(), {lido(l.value(1)), lido(l.value(2)), lido(l.value(3))});
    return true;
}

// Replaces the whole projection: a use absent from projecao.usos loses its stored row, and an
// empty bottling figure overwrites the stored one with NULL.
bool GravaProjecaoComplexo(const ChaveRelatorio& chave, qint64 complexo, const ProjecaoComplexo& projecao,
                           QSqlError* erro)
{
    const QVariantList doComplexo = chaveComplexo(chave, complexo);
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET QtdLinhaEnvase = ?, "
                                       "CapacidadeInstaladaEnvase = ?") +
                            kDoComplexo,
                        QVariantList{valor(projecao.linhasEnvase), valor(projecao.capacidadeEnvase)} + doComplexo))
            return false;
        // The update doubles as the check that the complex exists. Without this stop, use rows
        // would be inserted for a complex that has no row of its own.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(kAusente);
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Agua_Mineral_Projecao_Producao") + kDoComplexo, doComplexo))
            return false;
        QList<QVariantList> linhas;
        // Three key values, the use and three years make seven values, in the column order of the
        // insert below.
        for (auto u = projecao.usos.cbegin(); u != projecao.usos.cend(); ++u)
            linhas << (doComplexo + QVariantList{u.key(), valor(u->at(0)), valor(u->at(1)), valor(u->at(2))});
        // With no uses there is nothing to insert and the save still succeeds, keeping the
        // bottling data alone.
        return linhas.isEmpty() ||
               ex.executaLote(QStringLiteral("INSERT INTO tb_Agua_Mineral_Projecao_Producao (MineradorCPF_CNPJ, "
                                             "AnoBaseZev, IdAguaMineral, IdUsoDestinacao, ProjecaoAnoBase01, "
                                             "ProjecaoAnoBase02, ProjecaoAnoBase03) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              linhas);
    });
}

bool ExcluiProjecaoComplexo(const ChaveRelatorio& chave, qint64 complexo, QSqlError* erro)
{
    const QVariantList doComplexo = chaveComplexo(chave, complexo);
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Agua_Mineral_Projecao_Producao") + kDoComplexo, doComplexo))
            return false;
        // Taken before the next statement runs, because linhasAfetadas then speaks of the update.
        const int apagadas = ex.linhasAfetadas();
        // The extra condition leaves out a row whose two columns are already NULL. Otherwise the
        // update would count a row for every existing complex, and the check below could not tell
        // that there was nothing to delete.
        if (!ex.executa(
                QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET QtdLinhaEnvase = NULL, "
                               "CapacidadeInstaladaEnvase = NULL") +
                    kDoComplexo +
                    QStringLiteral(" AND (QtdLinhaEnvase IS NOT NULL OR CapacidadeInstaladaEnvase IS NOT NULL)"),
                doComplexo))
            return false;
        // Either part is enough: three use rows without bottling data give 3 + 0, bottling data
        // alone gives 0 + 1. Only 0 + 0 is refused as not found.
        return apagadas + ex.linhasAfetadas() > 0 || ex.recusa(kAusente);
    });
}

} // namespace zev::agua
