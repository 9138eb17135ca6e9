/*
 * Reads and writes the geology of a mine and supplies the queries behind the geology and research
 * lists. Geology lives in two places: five columns on the mine's own row in tb_Mina_Minerador and
 * one row per ore in tb_Mina_Minerador_Minerio. The ores decide whether geology exists; the
 * columns only add to it. The writing functions chain small helpers inside EmTransacao, beginning
 * with the check that the mine is there, and a helper that returns false stops the chain. Reading
 * functions give their answer through reference parameters and the outcome of the query through
 * the return value.
 */
#include "mining/recursos/GeologiaMina.h"

#include "core/BancoDados.h"
#include "maintenance/CascataItens.h"
#include "maintenance/CascataUnidades.h"

namespace zev::mineracao {

namespace {

// The ore as the geology lists show it: the description, two blanks and the unit in parentheses.
const QString kTextoMinerio =
    QStringLiteral("coalesce(o.DescMinerio, '') || '  (' || coalesce(nullif(o.Unidade, ''), '-') || ')'");

// The mine row a geology record updates: it belongs to the mine screen and must be there.
const QString kMinaExiste =
    QStringLiteral("SELECT 1 FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");

// The values stand in the order of the placeholders: declarant, base year, mine. A query that
// takes this list must name its conditions in the same order, and further values go after these
// three.
QVariantList chaveMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

// True means the mine is there and the chain may go on. A query that fails is kept apart from a
// mine that is absent: the first returns through ex.ok() with its own error, and the second gets
// the message. Without this check the UPDATE that follows would match no row and still succeed,
// and ores would be stored for a mine that does not exist.
bool recusaSemMina(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    if (ex.existe(kMinaExiste, chaveMina(chave, idMina)) || !ex.ok())
        return ex.ok();
    return ex.recusa(QStringLiteral("A Mina não está mais cadastrada neste ZEV."));
}

// Overwrites all five columns, so a field without a value clears what was stored; ExcluiGeologia
// relies on this. The values follow the SET list, with Paragenese ahead of Litologia, and the
// three key values come last.
bool gravaCaracteristicas(Execucao& ex, const ChaveRelatorio& chave, const GeologiaMina& geologia)
{
    return ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET IdMorfologia = ?, IdModeloGenetico = ?, "
                                     "Paragenese = ?, Litologia = ?, IdIdade = ? "
                                     "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
                      {geologia.idMorfologia, geologia.idModeloGenetico, geologia.paragenese, geologia.litologia,
                       geologia.idIdade, chave.declarante, chave.anoBase, geologia.idMina});
}

bool gravaMinerios(Execucao& ex, const ChaveRelatorio& chave, const GeologiaMina& geologia)
{
    // An empty list leaves the table as it is and counts as success, so the chain is not stopped
    // by it.
    if (geologia.minerios.isEmpty())
        return ex.ok();
    QList<QVariantList> linhas;
    for (const MinerioListado& m : geologia.minerios)
        linhas << QVariantList{chave.declarante, chave.anoBase, geologia.idMina, m.idMinerio};
    // An ore stored already stays as it is.
    return ex.executaLote(QStringLiteral("INSERT OR IGNORE INTO tb_Mina_Minerador_Minerio "
                                         "(MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) VALUES (?, ?, ?, ?)"),
                          linhas);
}

// Takes out the ore links of one mine in one report; the mine's row and the ore catalogue are not
// touched.
bool excluiMinerios(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    return ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Minerio "
                                     "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
                      chaveMina(chave, idMina));
}

} // namespace

ConsultaLista ConsultaMinasGeologia(const ChaveRelatorio& chave, bool soSemGeologia)
{
    // The full list comes from the mine table alone, so a mine without a linked title is in it as
    // well.
    if (!soSemGeologia)
        return {QStringLiteral("SELECT DISTINCT IdMina, DescMina FROM tb_Mina_Minerador "
                               "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                {chave.declarante, chave.anoBase}};
    // Offers mines that still lack geology: linked to a title, with no mineral water id on that
    // link, and without a single ore row. A mine linked to three titles would come out three times
    // without DISTINCT.
    return {QStringLiteral("SELECT DISTINCT v.IdMina, m.DescMina FROM tb_Mina_VELM_Minerador v "
                           "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ "
                           "AND m.AnoBaseZev = v.AnoBaseZev AND m.IdMina = v.IdMina "
                           "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.IdAguaMineral IS NULL "
                           "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Minerio o "
                           "WHERE o.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND o.AnoBaseZev = v.AnoBaseZev "
                           "AND o.IdMina = v.IdMina)"),
            {chave.declarante, chave.anoBase}};
}

// Walks from the mine through its title links to each title's legal regime. One title outside
// regimes 5, 7 and 8 is enough to list the mine, and DISTINCT folds several such titles into one
// entry. With soSemPesquisa set, conditions are added to the same WHERE, so the two placeholders
// and their values stay the same.
ConsultaLista ConsultaMinasPesquisa(const ChaveRelatorio& chave, bool soSemPesquisa)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
        "JOIN tb_Mina_VELM_Minerador mv ON mv.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND mv.AnoBaseZev = m.AnoBaseZev AND mv.IdMina = m.IdMina "
        "JOIN tb_VELM_Minerador v ON v.MineradorCPF_CNPJ = mv.MineradorCPF_CNPJ AND v.AnoBaseZev = mv.AnoBaseZev "
        "AND v.VELM = mv.VELM AND v.AnoVELM = mv.AnoVELM "
        "JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal "
        "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND d.IdDiplomaLegal NOT IN (5, 7, 8)");
    // Keeps mines with nothing of their research stored, neither in the columns nor in the three
    // linked tables. The coalesce around PesquisaMineral matters: in SQL a Null compared through
    // NOT IN gives Null, and the unanswered mines sought here would drop out. A new research
    // column or table needs its own condition here, or a mine holding only that would still be
    // offered as empty.
    if (soSemPesquisa) {
        // A map flag left Null counts as not ticked, so a cleared mine is offered again.
        sql += QStringLiteral(
            " AND m.DescMina IS NOT NULL AND coalesce(m.PesquisaMineral, '') NOT IN ('S', 'N') "
            "AND m.LevantamentoGeologicoArea IS NULL AND m.IdEscalaMapa IS NULL "
            "AND m.LevantamentoGeofisicoArea IS NULL AND m.PocoQtd IS NULL AND m.PocoMetragem IS NULL "
            "AND m.TrincheiraQtd IS NULL AND m.TrincheiraMetragem IS NULL AND m.TunelGaleriaQtd IS NULL "
            "AND m.TunelGaleriaMetragem IS NULL AND coalesce(m.MapaGeologicoPlanimetrica, 0) = 0 "
            "AND coalesce(m.MapaGeologicoPlanialtimetrica, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Metodo_Geofisico x WHERE x.MineradorCPF_CNPJ = "
            "m.MineradorCPF_CNPJ AND x.AnoBaseZev = m.AnoBaseZev AND x.IdMina = m.IdMina) "
            "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Tipo_Sondagem x WHERE x.MineradorCPF_CNPJ = "
            "m.MineradorCPF_CNPJ AND x.AnoBaseZev = m.AnoBaseZev AND x.IdMina = m.IdMina) "
            "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Tipo_Amostragem x WHERE x.MineradorCPF_CNPJ = "
            "m.MineradorCPF_CNPJ AND x.AnoBaseZev = m.AnoBaseZev AND x.IdMina = m.IdMina)");
    }
    return {sql, {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinerioGeologia()
{
    // Mineral water is known by its substances, never by the ore's name.
    return {QStringLiteral("SELECT o.IdMinerio, %1 AS DescMinerio FROM tb_Minerio o WHERE o.Unidade <> 'm³' "
                           "AND NOT EXISTS (SELECT 1 FROM tb_Substancia_Minerio s WHERE s.IdMinerio = o.IdMinerio "
                           "AND s.IdSubstancia IN (4, 5))")
                .arg(kTextoMinerio),
            {}};
}

// Each entry pairs a query with the names of its key and text columns, and those names must match
// what the SELECT returns. Idade, MetodoGeofisico and TipoAmostragem are ordered by id in the SQL;
// the other queries set no order.
DefinicaoCatalogo Catalogo(CatalogoRecursos catalogo)
{
    switch (catalogo) {
    case CatalogoRecursos::Morfologia:
        return {QStringLiteral("SELECT DISTINCT IdMorfologia, DescMorfologia FROM tb_Morfologia"),
                QStringLiteral("IdMorfologia"), QStringLiteral("DescMorfologia"), false};
    case CatalogoRecursos::ModeloGenetico:
        return {QStringLiteral("SELECT DISTINCT IdModeloGenetico, DescModeloGenetico FROM tb_Modelo_Genetico"),
                QStringLiteral("IdModeloGenetico"), QStringLiteral("DescModeloGenetico"), true};
    case CatalogoRecursos::Idade:
        return {QStringLiteral("SELECT DISTINCT IdIdade, DescIdade FROM tb_Idade ORDER BY IdIdade"),
                QStringLiteral("IdIdade"), QStringLiteral("DescIdade"), false};
    case CatalogoRecursos::EscalaMapa:
        return {QStringLiteral("SELECT IdEscalaMapa, DescEscalaMapa FROM tb_Escala_Mapa"),
                QStringLiteral("IdEscalaMapa"), QStringLiteral("DescEscalaMapa"), false};
    case CatalogoRecursos::MetodoGeofisico:
        // A missing description is read as an empty text. The alias gives the computed column the
        // name that the definition refers to, and without it the text column could not be relied
        // on by name.
        return {QStringLiteral("SELECT IdMetodoGeofisico, coalesce(DescMetodoGeofisico, '') AS DescMetodoGeofisico "
                               "FROM tb_Metodo_Geofisico ORDER BY IdMetodoGeofisico"),
                QStringLiteral("IdMetodoGeofisico"), QStringLiteral("DescMetodoGeofisico"), false};
    case CatalogoRecursos::TipoAmostragem:
        return {QStringLiteral("SELECT IdTipoAmostragem, coalesce(DescTipoAmostragem, '') AS DescTipoAmostragem "
                               "FROM tb_Tipo_Amostragem ORDER BY IdTipoAmostragem"),
                QStringLiteral("IdTipoAmostragem"), QStringLiteral("DescTipoAmostragem"), false};
    }
    // Reached only with a value outside the cases above. As the switch has no default label, a
    // compiler with switch warnings on can point out a new enumerator that was given no case.
    return {};
}

bool LeGeologia(const ChaveRelatorio& chave, qint64 idMina, GeologiaMina& geologia, bool& existe, QSqlError* erro)
{
    Execucao ex;
    // The outputs are reset before the first query, so nothing from an earlier mine survives in an
    // object that is used again.
    geologia = GeologiaMina{};
    geologia.idMina = idMina;
    existe = false;
    // The ores come first because they decide whether there is any geology to read. Ordering by
    // IdMinerio gives the list the same order at each reading.
    const auto minerios = ex.seleciona(QStringLiteral("SELECT g.IdMinerio, %1 FROM tb_Mina_Minerador_Minerio g "
                                                      "JOIN tb_Minerio o ON o.IdMinerio = g.IdMinerio "
                                                      "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ? "
                                                      "AND g.IdMina = ? ORDER BY g.IdMinerio")
                                           .arg(kTextoMinerio),
                                       chaveMina(chave, idMina));
    if (!minerios)
        return ex.entregaErro(erro);
    for (const QVariantList& m : *minerios)
        geologia.minerios << MinerioListado{m.at(0).toLongLong(), m.at(1).toString()};
    existe = !geologia.minerios.isEmpty();
    // No ore means no geology: this is a successful read with existe false, and characteristics
    // that may stand on the mine's row are not loaded.
    if (!existe)
        return true;
    // Litologia stands ahead of Paragenese here, the reverse of the UPDATE in
    // gravaCaracteristicas. The positions read below depend on this order.
    const auto mina = ex.seleciona(QStringLiteral("SELECT IdMorfologia, IdModeloGenetico, IdIdade, Litologia, "
                                                  "Paragenese FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? "
                                                  "AND AnoBaseZev = ? AND IdMina = ?"),
                                   chaveMina(chave, idMina));
    // existe is already true at this point, so a caller must look at the return value before it
    // trusts existe.
    if (!mina)
        return ex.entregaErro(erro);
    // Without a mine row the ores are still returned and the characteristics stay empty.
    if (!mina->isEmpty()) {
        const QVariantList& l = mina->first();
        geologia.idMorfologia = l.at(0);
        geologia.idModeloGenetico = l.at(1);
        geologia.idIdade = l.at(2);
        geologia.litologia = l.at(3);
        geologia.paragenese = l.at(4);
    }
    return true;
}

// Sets resultado when at least one title of the mine has a regime other than 5, 7, 8 and 9.
// ConsultaMinasPesquisa does not exclude 9, so a mine whose titles are all under regime 9 can be
// in that list and still get false here. resultado has a meaning only when the call returns true.
bool MinaTemCaracteristicas(const ChaveRelatorio& chave, qint64 idMina, bool& resultado, QSqlError* erro)
{
    Execucao ex;
    // The mine's own links lead (CROSS JOIN keeps that order): left to itself the engine walks every title of the
    // report and looks each one up among the mine's links.
    resultado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_VELM_Minerador mv "
                                         "CROSS JOIN tb_VELM_Minerador v ON v.MineradorCPF_CNPJ = mv.MineradorCPF_CNPJ "
                                         "AND v.AnoBaseZev = mv.AnoBaseZev AND v.VELM = mv.VELM "
                                         "AND v.AnoVELM = mv.AnoVELM "
                                         "JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal "
                                         "WHERE mv.MineradorCPF_CNPJ = ? AND mv.AnoBaseZev = ? AND mv.IdMina = ? "
                                         "AND d.IdDiplomaLegal NOT IN (5, 7, 8, 9)"),
                          chaveMina(chave, idMina));
    return ex.entregaErro(erro);
}

// Tells whether reserves are stored for the mine, or for one of its ores when idMinerio has a
// value. Testing the optional, not the number, keeps an id of 0 a real filter.
bool TemReservas(const ChaveRelatorio& chave, qint64 idMina, std::optional<qint64> idMinerio, bool& existe,
                 QSqlError* erro)
{
    Execucao ex;
    QString sql = QStringLiteral("SELECT 1 FROM tb_Recurso_Mineral_Minerio "
                                 "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
    QVariantList valores = chaveMina(chave, idMina);
    if (idMinerio) {
        // The condition goes at the end of the text and its value at the end of the list, which
        // keeps placeholders and values in step.
        sql += QStringLiteral(" AND IdMinerio = ?");
        valores << *idMinerio;
    }
    existe = ex.existe(sql, valores);
    return ex.entregaErro(erro);
}

bool IncluiGeologia(const ChaveRelatorio& chave, const GeologiaMina& geologia, QSqlError* erro)
{
    // Ores already stored for the mine are not removed here, so the given list is added to them;
    // AlteraGeologia is the one that replaces the list.
    return EmTransacao(erro, [&](Execucao& ex) {
        return recusaSemMina(ex, chave, geologia.idMina) && gravaCaracteristicas(ex, chave, geologia) &&
               gravaMinerios(ex, chave, geologia);
    });
}

bool AlteraGeologia(const ChaveRelatorio& chave, const GeologiaMina& geologia, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The deletion has to come before the insertion, or it would take the new rows with it.
        // With ores 3 and 7 stored and 7 and 9 given, 3 goes and 7 and 9 remain. An empty list
        // leaves no ore, and LeGeologia then reports no geology.
        return recusaSemMina(ex, chave, geologia.idMina) && gravaCaracteristicas(ex, chave, geologia) &&
               excluiMinerios(ex, chave, geologia.idMina) && gravaMinerios(ex, chave, geologia);
    });
}

// Removes the geology but keeps the mine: the five columns are cleared and the ore rows deleted.
// With cascata the dependent records go first, and if that fails neither of the two steps is run.
// Without cascata those records are left alone, so a caller that needs to know about reserves can
// ask TemReservas beforehand.
bool ExcluiGeologia(const ChaveRelatorio& chave, qint64 idMina, bool cascata, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!recusaSemMina(ex, chave, idMina))
            return false;
        // The cascade reports into an error of its own, which ex.falha then takes over as the
        // reason for ending this operation.
        QSqlError falha;
        // The mine's name still stands while the cascade rewrites the descriptions that hold it.
        if (cascata && !ExcluiDependenciasMina(chave, QString(), QString(), QString::number(idMina), QString(),
                                               QString(), 5, &falha))
            return ex.falha(falha);
        // Only the id is set, as it selects the row to update; the other fields stay empty and so
        // clear their columns.
        GeologiaMina vazia;
        vazia.idMina = idMina;
        return gravaCaracteristicas(ex, chave, vazia) && excluiMinerios(ex, chave, idMina);
    });
}

bool ExcluiDependenciasMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro)
{
    // Both ids are filled in, so the request is bound to one ore within one mine. The work and its
    // error report are left to ExcluiItemRelacionado.
    ItemRelacionado item;
    item.Tipo = TipoExclusaoItem::MinerioMina;
    item.IdMina = idMina;
    item.IdMinerio = idMinerio;
    return ExcluiItemRelacionado(chave, item, erro);
}

// Asks for the whole report, not for one mine. The joins make an ore row count only if its mine
// and its catalogue ore both exist, so a leftover link alone does not set existe.
bool TemGeologia(const ChaveRelatorio& chave, bool& existe, QSqlError* erro)
{
    Execucao ex;
    existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Minerio g "
                                      "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
                                      "AND m.AnoBaseZev = g.AnoBaseZev AND m.IdMina = g.IdMina "
                                      "JOIN tb_Minerio o ON o.IdMinerio = g.IdMinerio "
                                      "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ?"),
                       {chave.declarante, chave.anoBase});
    return ex.entregaErro(erro);
}

} // namespace zev::mineracao
