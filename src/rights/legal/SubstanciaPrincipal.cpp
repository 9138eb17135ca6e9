/*
 * Sets or clears IdSubstancia on mines and plants according to the substances stored for the
 * report's titles. Each of the three transactions first reads the title's linked mines, then
 * treats the unlinked mines and plants as one group, and after that decides for each linked mine
 * by itself. The writes go through atribui and limpa, apart from the clearing that follows a new
 * title. The counts include or leave out the title at hand depending on what is stored at that
 * moment, so the calls must keep their place before the title's rows are written or deleted.
 */
#include "rights/legal/SubstanciaPrincipal.h"

#include "core/BancoDados.h"
#include "rights/legal/CriticaCaracLegal.h"

#include <QStringList>

namespace zev::direitos {

namespace {

// Has no WHERE and no alias, so it also fits inside a sub-select, where the bare names mean the
// inner table. Each use needs one more chaveDe among the bound values.
const QString kDoRelatorio = QStringLiteral(" MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
// On tb_Mina_Minerador AS m: the mine has no link to any title or complex.
const QString kSemLigacao = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ"
    " AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina)");
// Links of tb_Mina_VELM_Minerador AS l with the substance rows of the same title.
const QString kSubstanciasDaLigacao =
    QStringLiteral(" JOIN tb_Substancia_VELM_Minerador s ON s.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND "
                   "s.AnoBaseZev = l.AnoBaseZev AND s.VELM = l.VELM AND s.AnoVELM = l.AnoVELM");
// The SQL counterpart of SubstanciaAgua; the two must name the same substances. It needs the alias
// s, and also drops rows whose IdSubstancia is Null.
const QString kNaoAgua = QStringLiteral(" AND s.IdSubstancia NOT IN (4, 5)");

QVariantList chaveDe(const ChaveRelatorio& chave)
{
    return {chave.declarante, chave.anoBase};
}

// Which mines a write reaches: one mine, or every unlinked mine of the report.
struct Minas {
    // Unset stands for the unlinked mines. Calls pass {} together with the plants, and {mina}
    // without them, so the decision for one linked mine does not spill over to the plants.
    std::optional<qint64> mina;
};

// AtribSubPrinc and AtribSubPrincExclusao (a null substance clears): the chosen mines and, when asked,
// every plant of the report take the substance.
bool atribui(Execucao& ex, const ChaveRelatorio& chave, const QVariant& substancia, bool usinas, Minas minas)
{
    // The substance is bound first because SET comes before WHERE; a null QVariant stores Null.
    const QString sqlMina = QStringLiteral("UPDATE tb_Mina_Minerador AS m SET IdSubstancia = ? WHERE "
                                           "m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ?");
    const bool ok = minas.mina ? ex.executa(sqlMina + QStringLiteral(" AND m.IdMina = ?"),
                                            QVariantList{substancia} + chaveDe(chave) + QVariantList{*minas.mina})
                               : ex.executa(sqlMina + kSemLigacao, QVariantList{substancia} + chaveDe(chave));
    return ok && (!usinas || ex.executa(QStringLiteral("UPDATE tb_Usina SET IdSubstancia = ? WHERE") + kDoRelatorio,
                                        QVariantList{substancia} + chaveDe(chave)));
}

// ExcluirRefSubPrinc: the same units lose the substance where they hold it.
bool limpa(Execucao& ex, const ChaveRelatorio& chave, qint64 substancia, bool usinas, Minas minas)
{
    // The condition on IdSubstancia spares units that hold a different substance. Here the
    // substance is bound after the report key, unlike in atribui.
    const QString sqlMina = QStringLiteral("UPDATE tb_Mina_Minerador AS m SET IdSubstancia = NULL WHERE "
                                           "m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.IdSubstancia = ?");
    const QVariantList valores = chaveDe(chave) + QVariantList{substancia};
    const bool ok = minas.mina
                        ? ex.executa(sqlMina + QStringLiteral(" AND m.IdMina = ?"), valores + QVariantList{*minas.mina})
                        : ex.executa(sqlMina + kSemLigacao, valores);
    return ok && (!usinas || ex.executa(QStringLiteral("UPDATE tb_Usina SET IdSubstancia = NULL WHERE") + kDoRelatorio +
                                            QStringLiteral(" AND IdSubstancia = ?"),
                                        valores));
}

// The title's linked mines.
std::optional<QList<qint64>> minasLigadas(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& titulo)
{
    // DISTINCT because a mine may have several link rows for the title. No linked mine gives an
    // empty list, while a failed read gives nullopt, which the callers turn into a rollback.
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT DISTINCT IdMina FROM tb_Mina_VELM_Minerador WHERE") + kDoRelatorio +
                         QStringLiteral(" AND VELM = ? AND AnoVELM = ? AND IdMina IS NOT NULL AND "
                                        "IdAguaMineral IS NULL ORDER BY IdMina"),
                     chaveDe(chave) + QVariantList{titulo.VELM, titulo.AnoVELM});
    if (!linhas)
        return std::nullopt;
    QList<qint64> minas;
    for (const QVariantList& l : *linhas)
        minas << l.at(0).toLongLong();
    return minas;
}

// A failed read comes out as an empty list. The caller then finds no single substance, writes
// nothing for it, and reports the failure through its closing ex.ok().
QList<qint64> ids(const std::optional<QList<QVariantList>>& linhas)
{
    QList<qint64> lista;
    if (linhas)
        for (const QVariantList& l : *linhas)
            lista << l.at(0).toLongLong();
    return lista;
}

// Once the report has titles, a new title leaves every unit alone whose main substance is still one of the
// titles' substances, its own list included; the others are cleared.
bool limpaSubstanciasAusentes(Execucao& ex, const ChaveRelatorio& chave, const QList<qint64>& substancias)
{
    // The new title is not stored yet, so its substances are bound one by one beside the
    // sub-select over the stored titles. With 7 on a stored title and 9 in the new list, units
    // holding 7 or 9 stay and one holding 12 is cleared.
    QVariantList lista;
    for (const qint64 id : substancias)
        lista << id;
    const QString foraDosTitulos =
        QStringLiteral(" AND IdSubstancia IS NOT NULL AND IdSubstancia NOT IN (SELECT IdSubstancia FROM "
                       "tb_Substancia_VELM_Minerador WHERE") +
        kDoRelatorio + QStringLiteral(") AND IdSubstancia NOT IN (") +
        QStringList(lista.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    // The report key appears twice, once for the updated table and once for the sub-select; the
    // list comes last, with one placeholder for each id.
    const QVariantList valores = chaveDe(chave) + chaveDe(chave) + lista;
    return ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador AS m SET IdSubstancia = NULL WHERE") + kDoRelatorio +
                          kSemLigacao + foraDosTitulos,
                      valores) &&
           ex.executa(QStringLiteral("UPDATE tb_Usina SET IdSubstancia = NULL WHERE") + kDoRelatorio + foraDosTitulos,
                      valores);
}

} // namespace

// Examples: {4, 9} gives unica 9; {9, 12} gives no unica and maisDeUma true; {4, 5} or an empty
// list gives neither. A repeated id counts twice, so the list should hold each substance once.
QuantidadeSubstancias QtdSubstancias(const QList<qint64>& substancias)
{
    QuantidadeSubstancias q;
    int outras = 0;
    for (const qint64 id : substancias) {
        if (SubstanciaAgua(id))
            continue;
        if (++outras == 1)
            q.unica = id;
    }
    if (outras > 1) {
        q.unica.reset();
        q.maisDeUma = true;
    }
    return q;
}

// One non-water substance is handed out, several clear the units if the list changed, and a title
// with none writes nothing.
bool AtribuirSubstanciaPrincipal(const ChaveRelatorio& chave, const ProcessoVELM& titulo,
                                 const QList<qint64>& substancias, bool novo, bool substanciaAlterada, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const auto ligadas = minasLigadas(ex, chave, titulo);
        if (!ligadas)
            return false;
        const QuantidadeSubstancias q = QtdSubstancias(substancias);
        // Any stored title is another one here, because a new title has no row yet. For a title
        // already stored this stays false, and comOutras decides instead.
        const bool haOutrosTitulos =
            novo && ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador WHERE") + kDoRelatorio, chaveDe(chave));
        if (q.unica) {
            // Counts titles, not substances: one with three non-water substances adds 1. A title
            // already stored counts with the substances it had before this save.
            const qint64 comOutras =
                ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND "
                                        "v.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador s "
                                        "WHERE s.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND s.AnoBaseZev = "
                                        "v.AnoBaseZev AND s.VELM = v.VELM AND s.AnoVELM = v.AnoVELM") +
                             kNaoAgua + QLatin1Char(')'),
                         chaveDe(chave))
                    .toLongLong();
            if (((novo && substancias.size() == 1) || comOutras == 1) && !haOutrosTitulos &&
                !atribui(ex, chave, *q.unica, true, {}))
                return false;
            for (const qint64 mina : *ligadas) {
                // Counts the other titles linked to the mine that have at least one substance row,
                // water included. DISTINCT folds the join's several rows per title into one, and a
                // linked title without substances drops out of the join.
                const QVariant outros = ex.valor(
                    QStringLiteral(
                        "SELECT COUNT(*) FROM (SELECT DISTINCT l.VELM, l.AnoVELM FROM tb_Mina_VELM_Minerador "
                        "l") +
                        kSubstanciasDaLigacao +
                        QStringLiteral(" WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina = ? AND NOT "
                                       "(l.VELM = ? AND l.AnoVELM = ?))"),
                    chaveDe(chave) + QVariantList{mina, titulo.VELM, titulo.AnoVELM});
                // Must come before the count is used: a failed read would look like 0, meaning no
                // other title, and the mine would be overwritten.
                if (!ex.ok())
                    return false;
                if (outros.toLongLong() == 0 && !atribui(ex, chave, *q.unica, false, {mina}))
                    return false;
            }
        } else if (q.maisDeUma && substanciaAlterada) {
            // No single substance can be chosen, so the units are left without one. When the list
            // did not change, the stored main substances survive the save.
            if (!atribui(ex, chave, QVariant(), true, {}))
                return false;
            for (const qint64 mina : *ligadas)
                if (!atribui(ex, chave, QVariant(), false, {mina}))
                    return false;
        }
        // Touches unlinked mines and plants only, so the linked mines set just above keep their
        // value.
        if (haOutrosTitulos && (q.unica || q.maisDeUma) && !limpaSubstanciasAusentes(ex, chave, substancias))
            return false;
        return ex.ok();
    });
}

bool VerifExcluirSP(const ChaveRelatorio& chave, const ProcessoVELM& titulo, qint64 idSubstancia, QSqlError* erro)
{
    // Returns before any transaction is opened, as water substances take no part in this clearing.
    if (SubstanciaAgua(idSubstancia))
        return true;
    return EmTransacao(erro, [&](Execucao& ex) {
        const auto ligadas = minasLigadas(ex, chave, titulo);
        if (!ligadas)
            return false;
        // The title's own row is still in this count, so 1 means no other title has the substance.
        // After the row's deletion, 1 would mean another title still supplies it.
        const qint64 titulos = ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Substancia_VELM_Minerador WHERE") +
                                            kDoRelatorio + QStringLiteral(" AND IdSubstancia = ?"),
                                        chaveDe(chave) + QVariantList{idSubstancia})
                                   .toLongLong();
        if (titulos == 1 && !limpa(ex, chave, idSubstancia, true, {}))
            return false;
        for (const qint64 mina : *ligadas) {
            // The same test for one mine: if titles A and B both reach it with substance 9 the
            // count is 2 and it keeps 9; with A alone the count is 1 and it is cleared.
            const QVariant daMina =
                ex.valor(QStringLiteral(
                             "SELECT COUNT(*) FROM (SELECT DISTINCT l.VELM, l.AnoVELM FROM tb_Mina_VELM_Minerador l") +
                             kSubstanciasDaLigacao +
                             QStringLiteral(" WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina = ? AND "
                                            "l.IdAguaMineral IS NULL AND s.IdSubstancia = ?)"),
                         chaveDe(chave) + QVariantList{mina, idSubstancia});
            if (!ex.ok())
                return false;
            if (daMina.toLongLong() == 1 && !limpa(ex, chave, idSubstancia, false, {mina}))
                return false;
        }
        return ex.ok();
    });
}

bool AtribuirSubstanciaPrincipalExclusao(const ChaveRelatorio& chave, const ProcessoVELM& titulo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const auto ligadas = minasLigadas(ex, chave, titulo);
        if (!ligadas)
            return false;
        // Distinct substances are collected, not titles: two remaining titles that both have only
        // 9 give one entry, and 9 is assigned. With 9 and 12 left, or nothing left, the units keep
        // what they hold.
        const QList<qint64> restantes =
            ids(ex.seleciona(QStringLiteral("SELECT DISTINCT s.IdSubstancia FROM tb_Substancia_VELM_Minerador s "
                                            "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND NOT (s.VELM = ? "
                                            "AND s.AnoVELM = ?)") +
                                 kNaoAgua,
                             chaveDe(chave) + QVariantList{titulo.VELM, titulo.AnoVELM}));
        if (restantes.size() == 1 && !atribui(ex, chave, restantes.first(), true, {}))
            return false;
        for (const qint64 mina : *ligadas) {
            // Only the other titles linked to this mine count, so a linked mine can get a
            // different substance from the one given to the unlinked mines and plants.
            const QList<qint64> daMina = ids(ex.seleciona(
                QStringLiteral("SELECT DISTINCT s.IdSubstancia FROM tb_Mina_VELM_Minerador l") + kSubstanciasDaLigacao +
                    QStringLiteral(" WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina = ? AND "
                                   "l.IdAguaMineral IS NULL AND NOT (l.VELM = ? AND l.AnoVELM = ?)") +
                    kNaoAgua,
                chaveDe(chave) + QVariantList{mina, titulo.VELM, titulo.AnoVELM}));
            if (daMina.size() == 1 && !atribui(ex, chave, daMina.first(), false, {mina}))
                return false;
        }
        return ex.ok();
    });
}

} // namespace zev::direitos
