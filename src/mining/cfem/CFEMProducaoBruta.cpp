/*
 * Ties the royalty routines shared in cfem:: to the tables and keys of raw production, and builds
 * the SQL behind the screen's lists. A GrupoCFEM is turned into column names and values by localDe
 * (the place alone) or chaveDe (the place and the group number), and the shared routines receive
 * that key together with tabelas(). The lists come in two families: those built on kLinhas and
 * kLivres offer what a new group may take, while the others serve to show a stored group and are
 * narrowed to it by appending conditions. Saving and deleting run inside EmTransacao, so their
 * steps stand or fall together.
 */
#include "mining/cfem/CFEMProducaoBruta.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace zev::mineracao {

namespace {

// The process as the lists show it, from a table alias.
QString processo(const QString& t)
{
    // Takes the first three and the last three characters of VELM: "123456" with year "2008" reads
    // "123.456/2008". The alias becomes part of the SQL text, so it must be a fixed name and not
    // data.
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM").arg(t);
}

// The movement lines of the report with an ore of no group, under a title whose regime is not 7: the tables
// (more may be joined after them), then the conditions, whose first two values are the report key.
const QString kLinhas = QStringLiteral(
    " FROM tb_Mov_Producao_Bruta_Minerio h "
    "JOIN tb_VELM_Minerador t ON t.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND t.AnoBaseZev = h.AnoBaseZev "
    "AND t.VELM = h.VELM AND t.AnoVELM = h.AnoVELM AND COALESCE(t.IdDiplomaLegal, 0) <> 7 ");
// An ore counts as taken once any member row of the same place names it, whatever the group or
// substance. Joins must come before this text, as it opens the WHERE; further conditions follow it
// with AND, and their values come after the two of the report key.
const QString kLivres = QStringLiteral(
    " WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND NOT EXISTS (SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe d "
    "WHERE d.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND d.AnoBaseZev = h.AnoBaseZev AND d.IdMina = h.IdMina "
    "AND d.VELM = h.VELM AND d.AnoVELM = h.AnoVELM AND d.IdMunicipio = h.IdMunicipio AND d.IdMinerio = h.IdMinerio)");

// The order of these values is that of kColunasLocal and of the markers in LeMineriosCFEMLivres; a
// change here has to be made in all three.
QVariantList doLocal(const ChaveRelatorio& chave, const GrupoCFEM& g)
{
    return {chave.declarante, chave.anoBase, g.idMina, g.velm, g.anoVelm, g.idMunicipio};
}

// The group number goes last, where chaveDe puts its column.
QVariantList doGrupo(const ChaveRelatorio& chave, const GrupoCFEM& g)
{
    return doLocal(chave, g) << g.idGrupo;
}

// The raw production's royalty tables.
const cfem::TabelasCFEM& tabelas()
{
    // Built on the first call and shared afterwards. The fields are filled by position, so
    // swapping two lines would send one table's name to the place of another.
    static const cfem::TabelasCFEM t{
        QStringLiteral("tb_CFEM_Grupo_Minerio"),
        QStringLiteral("DescGrupoMinerio"),
        {QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"), QStringLiteral("tb_CFEM_Producao_Bruta_ICMS_Recolhido"),
         QStringLiteral("tb_CFEM_Producao_Bruta_Deducao"), QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida")},
        QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia"),
        QStringLiteral("O grupo de minérios não está mais gravado."),
        QStringLiteral("IdGrupoMinerio"),
        QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
        QStringLiteral("IdMinerio")};
    return t;
}

// Paired by position with the values of doLocal.
const QStringList kColunasLocal{
    QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), QStringLiteral("IdMina"), QStringLiteral("VELM"),
    QStringLiteral("AnoVELM"),           QStringLiteral("IdMunicipio")};

// The key of the place, without the group number: for work that spans the place's groups, such as
// numbering a new one, or that concerns no group, such as summing the movement.
ChaveLinhaMensal localDe(const ChaveRelatorio& chave, const GrupoCFEM& g)
{
    return {kColunasLocal, doLocal(chave, g)};
}

// The key of one group, for reading or deleting its own rows.
cfem::ChaveCFEM chaveDe(const ChaveRelatorio& chave, const GrupoCFEM& g)
{
    return {kColunasLocal + QStringList{QStringLiteral("IdGrupoMinerio")}, doGrupo(chave, g)};
}

} // namespace

// Only the two process columns are taken from the parsed line; the mine, municipality and group
// are passed through as given.
GrupoCFEM GrupoCFEM::doProcesso(qint64 idMina, const QString& processo, qint64 idMunicipio, qint64 idGrupo)
{
    const LinhaMovimento l = LinhaMovimento::doProcesso(idMina, processo, idMunicipio, 0);
    return {idMina, l.velm, l.anoVelm, idMunicipio, idGrupo};
}

ConsultaPorGrupos ConsultaListaGruposCFEM(const ChaveRelatorio& chave)
{
    // Five markers, of which only the two of the report key get values here; the JSON array of
    // mine ids, such as [3,8], the limit and the offset are left to whoever reads the list by
    // groups. The LEFT JOINs keep a group whose mine or municipality has no row. The unary plus
    // leaves a value as it is but keeps SQLite from using an index for that term. The closing
    // rowid makes the order total, so consecutive pages neither repeat nor skip a row.
    const QString linhas =
        QStringLiteral("SELECT g.rowid AS rowid, m.DescMina, %1 AS VELM_f, k.DescMunicipio, g.MineradorCPF_CNPJ, "
                       "g.AnoBaseZev, g.IdMina, g.VELM, g.AnoVELM, g.IdMunicipio, g.IdGrupoMinerio, g.DescGrupoMinerio "
                       "FROM tb_CFEM_Grupo_Minerio g "
                       "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
                       "AND m.AnoBaseZev = g.AnoBaseZev AND m.IdMina = g.IdMina "
                       "LEFT JOIN tb_Municipio k ON k.IdMunicipio = g.IdMunicipio "
                       "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ? "
                       "AND g.IdMina IN (SELECT value FROM json_each(?)) "
                       "ORDER BY VELM_f, k.DescMunicipio COLLATE PTBR, +g.VELM, +g.AnoVELM, g.rowid LIMIT ? OFFSET ?")
            .arg(processo(QStringLiteral("g")));
    // The first query yields the mine ids of the stored groups, repeated when a mine has several;
    // the second reads the rows for the ids it is given.
    return {ConsultaGruposPorMina(chave, {QStringLiteral("SELECT IdMina FROM tb_CFEM_Grupo_Minerio "
                                                         "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                          {chave.declarante, chave.anoBase}}),
            {linhas, {chave.declarante, chave.anoBase}}};
}

// A title without a recorded regime is offered too, as kLinhas reads a null as 0. DISTINCT is
// needed because a mine has a movement line for each of its ores and places.
ConsultaLista ConsultaMinasCFEMLivres(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT h.IdMina, m.DescMina") + kLinhas +
                QStringLiteral("JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ "
                               "AND m.AnoBaseZev = h.AnoBaseZev AND m.IdMina = h.IdMina") +
                kLivres,
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProcessosCFEMLivres(const ChaveRelatorio& chave, qint64 idMina)
{
    return {QStringLiteral("SELECT DISTINCT h.VELM, h.AnoVELM, %1 AS VELM_f").arg(processo(QStringLiteral("h"))) +
                kLinhas + kLivres + QStringLiteral(" AND h.IdMina = ?"),
            {chave.declarante, chave.anoBase, idMina}};
}

// The velm and anoVelm values are compared as stored, not in the "123.456/2008" form.
ConsultaLista ConsultaMunicipiosCFEMLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                           const QString& anoVelm)
{
    return {QStringLiteral("SELECT DISTINCT h.IdMunicipio, k.IdUF, k.IdUF || ' - ' || k.DescMunicipio AS "
                           "DescMunicipio_f") +
                kLinhas + QStringLiteral("JOIN tb_Municipio k ON k.IdMunicipio = h.IdMunicipio") + kLivres +
                QStringLiteral(" AND h.IdMina = ? AND h.VELM = ? AND h.AnoVELM = ?"),
            {chave.declarante, chave.anoBase, idMina, velm, anoVelm}};
}

// A mine appears only if it has an ore in tb_Recurso_Mineral_Minerio. The statement must go on
// ending in its WHERE conditions and keep the alias m, because ConsultaMinaCFEMDoGrupo appends to
// it; the next two lists are bound in the same way by the aliases r and v.
ConsultaLista ConsultaMinasCFEM(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                           "JOIN tb_Recurso_Mineral_Minerio r ON r.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                           "AND r.AnoBaseZev = m.AnoBaseZev AND r.IdMina = m.IdMina "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProcessosCFEM(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT r.VELM, r.AnoVELM, %1 AS VELM_f FROM tb_Recurso_Mineral_Minerio r "
                           "WHERE r.MineradorCPF_CNPJ = ? AND r.AnoBaseZev = ?")
                .arg(processo(QStringLiteral("r"))),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMunicipiosCFEM(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT k.IdMunicipio, k.DescMunicipio, k.IdUF || ' - ' || k.DescMunicipio AS "
                           "DescMunicipio_f FROM tb_Municipio_VELM_Minerador v "
                           "JOIN tb_Municipio k ON k.IdMunicipio = v.IdMunicipio "
                           "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinaCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo)
{
    ConsultaLista c = ConsultaMinasCFEM(chave);
    c.sql += QStringLiteral(" AND m.IdMina = ?");
    c.valores << grupo.idMina;
    return c;
}

// The values are added in the order of the appended markers, after the two that the base list
// already holds.
ConsultaLista ConsultaProcessoCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo)
{
    ConsultaLista c = ConsultaProcessosCFEM(chave);
    c.sql += QStringLiteral(" AND r.VELM = ? AND r.AnoVELM = ?");
    c.valores << grupo.velm << grupo.anoVelm;
    return c;
}

ConsultaLista ConsultaMunicipioCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo)
{
    ConsultaLista c = ConsultaMunicipiosCFEM(chave);
    c.sql += QStringLiteral(" AND v.IdMunicipio = ?");
    c.valores << grupo.idMunicipio;
    return c;
}

// Works in two passes over the same rows. The first collects every substance of each ore, grouped
// or not; the second emits only the lines that no group holds. If ore 4 has substances 10
// (grouped) and 12 (not), the result is one line for 12 whose set is 10 and 12.
bool LeMineriosCFEMLivres(const ChaveRelatorio& chave, const GrupoCFEM& local, QList<LinhaMinerioCFEM>& linhas,
                          QSqlError* erro)
{
    // Emptied before the read, so a failure does not leave the lines of an earlier place behind.
    linhas.clear();
    Execucao ex;
    // Every grouping substance of the place's ores, marked when the ore already belongs to a group; the
    // members compare by the line's id as the stored member rows carry it.
    const auto rows = ex.seleciona(
        QStringLiteral(
            "SELECT s.IdMinerio, COALESCE(s.DescMinerio, ''), s.IdSubstancia, COALESCE(s.DescSubstancia, ''), "
            "EXISTS (SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe d WHERE d.MineradorCPF_CNPJ = "
            "s.MineradorCPF_CNPJ AND d.AnoBaseZev = s.AnoBaseZev AND d.IdMina = s.IdMina AND d.VELM = s.VELM "
            "AND d.AnoVELM = s.AnoVELM AND d.IdMunicipio = s.IdMunicipio AND d.IdMinerio = s.IdMinerio "
            "AND d.id = s.Id) "
            "FROM vw_Custo_Aux_Subst_CFEM s WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? "
            "AND s.IdMina = ? AND s.VELM = ? AND s.AnoVELM = ? AND s.IdMunicipio = ? "
            "AND s.IdSubstancia IS NOT NULL ORDER BY s.DescMinerio COLLATE PTBR, s.IdMinerio, "
            "s.DescSubstancia COLLATE PTBR, s.IdSubstancia"),
        doLocal(chave, local));
    if (!rows)
        return ex.entregaErro(erro);
    QHash<qint64, QList<qint64>> substancias;
    for (const QVariantList& r : *rows) {
        QList<qint64>& lista = substancias[r.at(0).toLongLong()];
        // The same ore and substance may come in more than one row; the set keeps each id once.
        if (!lista.contains(r.at(2).toLongLong()))
            lista << r.at(2).toLongLong();
    }
    // The rows arrive by substance name. Sorting by id gives two ores with the same substances
    // equal lists, whatever the order they were read in.
    for (QList<qint64>& lista : substancias)
        std::sort(lista.begin(), lista.end());
    // Goes back to the rows rather than the hash, which has no order of its own, so the lines keep
    // the order of the SQL.
    for (const QVariantList& r : *rows)
        if (!r.at(4).toBool())
            linhas << LinhaMinerioCFEM{r.at(0).toLongLong(), r.at(1).toString(), r.at(2).toLongLong(),
                                       r.at(3).toString(), substancias.value(r.at(0).toLongLong())};
    return true;
}

bool SomaMovimentoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& local, const QList<qint64>& minerios,
                       MovimentoCFEM& movimento, QSqlError* erro)
{
    // Tables and value columns are matched by position: sales, consumption, transfer for
    // transformation.
    static const cfem::TabelasMovimentoCFEM t{
        {QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("tb_Mov_Producao_Bruta_Consumo"),
         QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao")},
        {NomeFigura(FiguraMensal::ValorVenda), NomeFigura(FiguraMensal::ValorConsumo),
         NomeFigura(FiguraMensal::ValorTransfTransformacao)},
        QStringLiteral("IdMinerio")};
    return cfem::SomaMovimentoCFEM(t, localDe(chave, local), minerios, movimento, erro);
}

bool LeMineriosGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, QList<qint64>& minerios, QSqlError* erro)
{
    return cfem::LeMembrosCFEM(tabelas(), chaveDe(chave, grupo), minerios, erro);
}

bool LeGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, std::optional<DadosGrupoCFEM>& dados,
                 QSqlError* erro)
{
    return cfem::LeRegistroCFEM(tabelas(), chaveDe(chave, grupo), dados, erro);
}

// The number is looked up by place, so each mine, process and municipality has its own count. The
// error is handed over only when the lookup fails.
bool ProximoGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& local, qint64& numero, QSqlError* erro)
{
    Execucao ex;
    return cfem::ProximoGrupoCFEM(ex, tabelas(), localDe(chave, local), numero) || ex.entregaErro(erro);
}

// The member id is a plain sum: process 123456, year 2008 and municipality 500 give 125964. It
// must stay equal to the Id of the view, which LeMineriosCFEMLivres compares to tell grouped lines
// from free ones.
bool GravaGrupoCFEM(const ChaveRelatorio& chave, GrupoCFEM& grupo, const GravacaoCFEM& dados, QSqlError* erro)
{
    // The number is worked out on a copy, while the caller's grupo stays untouched during the
    // transaction and goes on telling, by its 0, that the group is new.
    GrupoCFEM numerado = grupo;
    // A member row's id as the grouping view computes the line's: process, process year and municipality added.
    const qint64 id = grupo.velm.toLongLong() + grupo.anoVelm.toLongLong() + grupo.idMunicipio;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // The mine is required first; if that fails, && stops before any royalty row is written.
        return unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Mina, {QStringLiteral("IdMina")},
                                      {grupo.idMina}) &&
               cfem::GravaRegistroCFEM(ex, tabelas(), localDe(chave, grupo), numerado.idGrupo, dados,
                                       grupo.idGrupo == 0, id);
    });
    // The number reaches the caller only after success. After a failure idGrupo is still 0, and
    // another attempt is again treated as a new group.
    if (ok)
        grupo = numerado;
    return ok;
}

bool ExcluiGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, QSqlError* erro)
{
    return EmTransacao(erro,
                       [&](Execucao& ex) { return cfem::ExcluiRegistroCFEM(ex, tabelas(), chaveDe(chave, grupo)); });
}

} // namespace zev::mineracao
