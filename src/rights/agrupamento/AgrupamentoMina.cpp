/*
 * Reads and changes the links between mining titles and mines within one report, kept in
 * tb_Mina_VELM_Minerador; a title is the pair VELM and AnoVELM, a report the pair declarant and
 * base year. The reading functions run their queries, return false with the error if one failed,
 * and fill the caller's result only once everything has been read. The three writing functions
 * work inside EmTransacao and share the helpers that insert links, remove them and set the mine's
 * main substance. The checks on condition, reserves, municipality and substance only give answers:
 * the writing functions do not call them, so the caller has to ask first.
 */
#include "rights/agrupamento/AgrupamentoMina.h"

#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "maintenance/CascataUnidades.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>

namespace zev::direitos {

namespace {

// Separates the entries of one cell in the grouping list.
const QString kQuebra = QStringLiteral("\r\n");

// The title text of a row of alias t, "123.456/2001".
QString textoTitulo(const char* t)
{
    // The number is cut at fixed places, so it has to be stored as six characters: "123456" with
    // "2001" gives "123.456/2001", but "12345" would give "123.45/2001".
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, 4, 3) || '/' || %1.AnoVELM")
        .arg(QLatin1String(t));
}

// Rows of alias t of the same title as the row of alias v.
QString mesmoTitulo(const char* t, const char* v)
{
    // All four columns are needed: the same title can appear in another year or under another
    // declarant, and a shorter condition would mix their rows.
    return QStringLiteral("%1.MineradorCPF_CNPJ = %2.MineradorCPF_CNPJ AND %1.AnoBaseZev = %2.AnoBaseZev AND "
                          "%1.VELM = %2.VELM AND %1.AnoVELM = %2.AnoVELM")
        .arg(QLatin1String(t), QLatin1String(v));
}

// The two values in the order the statements here expect them, declarant first. Each call gives a
// new list, so callers can append further values to it freely.
QVariantList doRelatorio(const ChaveRelatorio& chave)
{
    return {chave.declarante, chave.anoBase};
}

// On tb_VELM_Minerador v: a substance other than the two waters.
QString candidato()
{
    // Starts with AND, ready to follow a WHERE condition. EXISTS keeps a title with several
    // substances to one row. A title with a water and another substance passes; one with waters
    // alone, or with no substance, does not.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador s JOIN tb_Substancia c ON "
                          "c.IdSubstancia = s.IdSubstancia WHERE ") +
           mesmoTitulo("s", "v") + QStringLiteral(" AND s.IdSubstancia NOT IN (4, 5))");
}

// On tb_VELM_Minerador v: the operational characterization leaves the title out of the lists.
QString marcadoN()
{
    // Accepts "n" as well as "N". A title without an operational characterization is not marked.
    // Unlike candidato() it has no leading AND, so that a caller can put NOT before it.
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional o WHERE ") +
           mesmoTitulo("o", "v") + QStringLiteral(" AND o.VELMInformacao = 'N' COLLATE NOCASE)");
}

// "t.VELM || '/' || t.AnoVELM IN (?, ?, …)" for the titles of a list, with their values.
QString entreTitulos(const char* t, const QList<ProcessoVELM>& titulos, QVariantList& valores)
{
    // Values are appended as the placeholders are made, so the list must already hold those of
    // every earlier "?", and this text must come after them in the statement. Two titles give "IN
    // (?,?)" and add two values such as "123456/2001". An empty list gives "IN ()", which SQLite
    // takes as false.
    QStringList marcas;
    for (const ProcessoVELM& p : titulos) {
        marcas << QStringLiteral("?");
        valores << p.VELM + QLatin1Char('/') + p.AnoVELM;
    }
    return QStringLiteral("%1.VELM || '/' || %1.AnoVELM IN (%2)").arg(QLatin1String(t), marcas.join(u','));
}

// Takes the first column of each row. A query that failed also gives an empty list, so callers
// check for the error before trusting the result.
QStringList textos(const std::optional<QList<QVariantList>>& linhas)
{
    QStringList lista;
    if (linhas)
        for (const QVariantList& l : *linhas)
            lista << l.at(0).toString();
    return lista;
}

// A link for each title that has none with the mine.
bool insereLigacoes(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos)
{
    // Each title supplies its five values twice, first for the row to insert and then for the NOT
    // EXISTS test. A link already there is left alone, so including a title again does not double
    // it.
    QList<QVariantList> linhas;
    for (const ProcessoVELM& p : titulos)
        linhas << QVariantList{chave.declarante, chave.anoBase, p.VELM, p.AnoVELM, idMina,
                               chave.declarante, chave.anoBase, p.VELM, p.AnoVELM, idMina};
    return ex.executaLote(
        QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina) "
                       "SELECT ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador WHERE "
                       "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ? AND IdMina = ?)"),
        linhas);
}

// The mine leaves its links: a link of the mine alone goes, one that also names a complex stays with it.
bool retiraMina(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    // Bound to both statements below, which differ in whether the link names a complex as well.
    // Deleting without that distinction would take the complex's link away too.
    const QVariantList valores = doRelatorio(chave) << idMina;
    if (!ex.executa(QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = "
                                   "? AND IdMina = ? AND IdAguaMineral IS NULL"),
                    valores))
        return false;
    // Kept now, because the update that follows has a count of its own.
    const int apagadas = ex.linhasAfetadas();
    if (!ex.executa(QStringLiteral("UPDATE tb_Mina_VELM_Minerador SET IdMina = NULL WHERE MineradorCPF_CNPJ = ? AND "
                                   "AnoBaseZev = ? AND IdMina = ? AND IdAguaMineral IS NOT NULL"),
                    valores))
        return false;
    // True when at least one link changed: 2 deleted and 1 cleared make 3. False means either that
    // a statement failed or that the mine had no links, and the caller tells them apart with
    // ex.ok().
    return apagadas + ex.linhasAfetadas() > 0;
}

// AtribuirSP: a mine grouped from one title that has a single substance row takes that substance as its main
// one; a second row, a water among them, leaves the main substance as it is.
bool atribuirSP(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos)
{
    // Not an error: with no title or several, the main substance stays untouched and the result
    // just passes on the state so far.
    if (titulos.size() != 1)
        return ex.ok();
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdSubstancia FROM tb_Substancia_VELM_Minerador WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                                    "AnoVELM = ?"),
                                     doRelatorio(chave) << titulos.first().VELM << titulos.first().AnoVELM);
    if (!linhas)
        return false;
    // Anything but a single row also counts as success, without an update. In the value list "+"
    // binds before "<<", so the order is substance, declarant, year, mine, as the statement needs.
    return linhas->size() != 1 ||
           ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET IdSubstancia = ? WHERE MineradorCPF_CNPJ = ? AND "
                                     "AnoBaseZev = ? AND IdMina = ?"),
                      QVariantList{linhas->first().at(0)} + doRelatorio(chave) << idMina);
}

} // namespace

// The tallest of the three cells sets the height of the row: 2 titles, 3 substances and 1
// municipality give 3.
int LinhaAgrupamento::linhas() const
{
    return std::max({linhasTitulos, linhasSubstancias, linhasMunicipios});
}

bool LinhasAgrupamento(const ChaveRelatorio& chave, QList<LinhaAgrupamento>& linhas, QSqlError* erro)
{
    QSqlError local;
    // The error goes to a local first, because the caller may pass none and the failure still has
    // to be noticed.
    QSqlQuery minas = ConsultaComando(chave, QStringLiteral("AgrupamentoMina"), {}, &local, QStringLiteral("IdMina"));
    if (local.isValid()) {
        if (erro)
            *erro = local;
        return false;
    }
    QList<LinhaAgrupamento> lidas;
    // Maps each mine to its index in lidas. An index stays valid while the list grows, where a
    // pointer to an element might not.
    QHash<qint64, qsizetype> posicao;
    while (minas.next()) {
        LinhaAgrupamento l;
        l.idMina = minas.value(QStringLiteral("IdMina")).toLongLong();
        l.descMina = minas.value(QStringLiteral("DescMina")).toString();
        l.descMunicipio = minas.value(QStringLiteral("DescMunicipio")).toString();
        posicao.insert(l.idMina, lidas.size());
        lidas << l;
    }

    // The lists of every grouped mine of the report, one statement each: (IdMina, line[, water]).
    const QString daLigacao = QStringLiteral(" WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina IS NOT "
                                             "NULL ");
    Execucao ex;
    // DISTINCT, because a mine may have several titles in the same municipality, which should give
    // one line and not one per title.
    const auto municipios = ex.seleciona(
        QStringLiteral("SELECT DISTINCT l.IdMina, u.IdUF || ' - ' || u.DescMunicipio FROM "
                       "tb_Mina_VELM_Minerador l JOIN tb_Municipio_VELM_Minerador x ON ") +
            mesmoTitulo("x", "l") + QStringLiteral(" JOIN tb_Municipio u ON u.IdMunicipio = x.IdMunicipio") +
            daLigacao + QStringLiteral("ORDER BY l.IdMina, u.IdUF, u.DescMunicipio COLLATE PTBR"),
        doRelatorio(chave));
    // The third column tells whether the substance is one of the two waters; junta uses it to
    // leave the name out of the text.
    const auto substancias = ex.seleciona(
        QStringLiteral("SELECT DISTINCT l.IdMina, c.DescSubstancia, c.IdSubstancia IN (4, 5) FROM "
                       "tb_Mina_VELM_Minerador l JOIN tb_Substancia_VELM_Minerador s ON ") +
            mesmoTitulo("s", "l") + QStringLiteral(" JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia") +
            daLigacao + QStringLiteral("ORDER BY l.IdMina, c.DescSubstancia COLLATE PTBR"),
        doRelatorio(chave));
    // By rowid, so the titles follow the order of their link rows rather than their numbers.
    const auto titulos =
        ex.seleciona(QStringLiteral("SELECT l.IdMina, l.VELM || '/' || l.AnoVELM FROM tb_Mina_VELM_Minerador l") +
                         daLigacao + QStringLiteral("ORDER BY l.IdMina, l.rowid"),
                     doRelatorio(chave));
    // One check for the three queries above; the results are dereferenced below, which is valid
    // only when none of them failed.
    if (!ex.entregaErro(erro))
        return false;

    // Spreads the rows of one query over the mines. The member pointers choose which text and
    // which counter to fill, so the same code serves all three columns.
    const auto junta = [&](const QList<QVariantList>& lista, QString LinhaAgrupamento::*texto,
                           int LinhaAgrupamento::*contagem) {
        for (const QVariantList& r : lista) {
            const auto p = posicao.constFind(r.at(0).toLongLong());
            // The row's mine is not among those the first query gave, so it has no place in the
            // list.
            if (p == posicao.cend())
                continue;
            LinhaAgrupamento& l = lidas[*p];
            // Counted before the water test, so a water adds to the height though its name is not
            // written: "Areia" plus one water gives the text "Areia" and a count of 2.
            ++(l.*contagem);
            if (r.size() > 2 && r.at(2).toBool() && texto == &LinhaAgrupamento::substancias)
                continue;
            QString& t = l.*texto;
            if (!t.isEmpty())
                t += kQuebra;
            t += r.at(1).toString();
        }
    };
    junta(*municipios, &LinhaAgrupamento::municipios, &LinhaAgrupamento::linhasMunicipios);
    junta(*substancias, &LinhaAgrupamento::substancias, &LinhaAgrupamento::linhasSubstancias);
    junta(*titulos, &LinhaAgrupamento::titulos, &LinhaAgrupamento::linhasTitulos);
    // Handed over only here, so after a failure the caller's list is as it was.
    linhas = lidas;
    return true;
}

// Returns the statement and its values without running it. A mine without a description gets an
// empty text instead of NULL.
ConsultaLista ConsultaMinas(const ChaveRelatorio& chave, bool soSemTitulos)
{
    ConsultaLista c{QStringLiteral("SELECT IdMina, ifnull(DescMina, '') AS DescMina FROM tb_Mina_Minerador m WHERE "
                                   "m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ?"),
                    doRelatorio(chave)};
    // Compares with the columns of m instead of new placeholders, so the two values already in the
    // list still suffice.
    if (soSemTitulos)
        c.sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE l.MineradorCPF_CNPJ = "
                                "m.MineradorCPF_CNPJ AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina)");
    return c;
}

bool TitulosCandidatos(const ChaveRelatorio& chave, std::optional<qint64> excetoMina, QStringList& titulos,
                       QSqlError* erro)
{
    QString sql = QStringLiteral("SELECT ") + textoTitulo("v") +
                  QStringLiteral(" AS t FROM tb_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?") +
                  candidato() + QStringLiteral(" AND NOT ") + marcadoN();
    QVariantList valores = doRelatorio(chave);
    // Leaves out the titles this mine already has. Titles linked to other mines stay in the list,
    // since a title may belong to more than one. The new placeholder is the last in the text, as
    // its value is in the list.
    if (excetoMina) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE ") +
               mesmoTitulo("l", "v") + QStringLiteral(" AND l.IdMina = ?)");
        valores << *excetoMina;
    }
    Execucao ex;
    // The order is added last because the condition above may still have extended the WHERE.
    // Sorting goes by the formatted text.
    const auto linhas = ex.seleciona(sql + QStringLiteral(" ORDER BY t"), valores);
    if (!ex.entregaErro(erro))
        return false;
    titulos = textos(linhas);
    return true;
}

bool TitulosDaMina(const ChaveRelatorio& chave, qint64 idMina, QStringList& titulos, QSqlError* erro)
{
    Execucao ex;
    // Goes by the links alone, without the substance and 'N' conditions of TitulosCandidatos, so a
    // linked title that is no longer a candidate is still listed with its mine.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ") + textoTitulo("l") +
                                         QStringLiteral(" AS t FROM tb_Mina_VELM_Minerador l WHERE "
                                                        "l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina = ? "
                                                        "ORDER BY t"),
                                     doRelatorio(chave) << idMina);
    if (!ex.entregaErro(erro))
        return false;
    titulos = textos(linhas);
    return true;
}

bool ContaVELMs(const ChaveRelatorio& chave, std::optional<qint64> idMina, ContadoresVELM& contadores, QSqlError* erro)
{
    const QString doRelatorioL = QStringLiteral("l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ?");
    // Six counts as subqueries of one SELECT, which therefore gives one row even for an empty
    // report. The second and the last both count linked titles once each, but the second also asks
    // for a substance.
    const QString sql =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND "
                       "v.AnoBaseZev = ?") +
        candidato() +
        QStringLiteral("), (SELECT COUNT(*) FROM (SELECT DISTINCT l.VELM, l.AnoVELM FROM tb_Mina_VELM_Minerador l "
                       "WHERE ") +
        doRelatorioL +
        QStringLiteral(" AND l.IdMina IS NOT NULL AND EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador s JOIN "
                       "tb_Substancia c ON c.IdSubstancia = s.IdSubstancia WHERE ") +
        mesmoTitulo("s", "l") +
        QStringLiteral("))), (SELECT COUNT(*) FROM tb_VELM_Minerador_Caracterizacao_Operacional o WHERE "
                       "o.MineradorCPF_CNPJ = ? AND o.AnoBaseZev = ? AND o.VELMInformacao = 'N' COLLATE NOCASE), "
                       "(SELECT COUNT(*) FROM tb_Mina_VELM_Minerador l WHERE ") +
        doRelatorioL +
        QStringLiteral(" AND l.IdMina = ?), (SELECT COUNT(DISTINCT l.IdMina) FROM tb_Mina_VELM_Minerador l WHERE ") +
        doRelatorioL +
        QStringLiteral("), (SELECT COUNT(*) FROM (SELECT DISTINCT l.VELM, l.AnoVELM FROM tb_Mina_VELM_Minerador l "
                       "WHERE ") +
        doRelatorioL + QStringLiteral(" AND l.IdMina IS NOT NULL))");
    const QVariantList rk = doRelatorio(chave);
    Execucao ex;
    // The values follow the placeholders: four pairs of report values, the mine that completes the
    // fourth count, then two more pairs. Without a mine a NULL is bound, which equals nothing and
    // makes that count 0.
    const auto linhas =
        ex.seleciona(sql, rk + rk + rk + rk + QVariantList{idMina ? QVariant(*idMina) : QVariant()} + rk + rk);
    if (!ex.entregaErro(erro))
        return false;
    const QVariantList& l = linhas->first();
    contadores.zev = l.at(0).toLongLong();
    // Candidates less the linked titles and less the characterizations marked 'N': 10 candidates,
    // 6 linked and 1 marked leave 3.
    contadores.naoRelacionados = contadores.zev - l.at(1).toLongLong() - l.at(2).toLongLong();
    contadores.mina = idMina ? l.at(3).toLongLong() : 0;
    contadores.minasRegistradas = l.at(4).toLongLong();
    contadores.velmsMinasRegistradas = l.at(5).toLongLong();
    return true;
}

bool CondicaoParaAgrupar(const ChaveRelatorio& chave, const ProcessoVELM& titulo, CondicaoAgrupar& condicao,
                         QSqlError* erro)
{
    const QVariantList valores = doRelatorio(chave) << titulo.VELM << titulo.AnoVELM;
    // The same condition and the same four values serve both queries, as both tables carry the
    // title under these column names.
    const QString doTitulo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                            "AnoVELM = ?");
    Execucao ex;
    const auto situacao = ex.seleciona(
        QStringLiteral("SELECT VELMArrendado FROM tb_VELM_Minerador_Caracterizacao_Operacional") + doTitulo, valores);
    const bool cessao =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento") + doTitulo, valores);
    if (!ex.entregaErro(erro))
        return false;
    // The order matters: the second test reads the first row, which exists only once the empty
    // case is ruled out. A nonzero VELMArrendado needs a row in the cession table; a value of 0 or
    // NULL is allowed without one.
    if (situacao->isEmpty())
        condicao = CondicaoAgrupar::SemSituacaoOperacional;
    else if (situacao->first().at(0).toInt() != 0 && !cessao)
        condicao = CondicaoAgrupar::SemCondicaoTitularidade;
    else
        condicao = CondicaoAgrupar::Permitido;
    return true;
}

bool TemReservas(const ChaveRelatorio& chave, qint64 idMina, const std::optional<ProcessoVELM>& titulo, bool& tem,
                 QSqlError* erro)
{
    QString sql = QStringLiteral("SELECT 1 FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev "
                                 "= ? AND IdMina = ?");
    QVariantList valores = doRelatorio(chave) << idMina;
    // With a title the question narrows from the whole mine to the mine's reserves under that
    // title.
    if (titulo) {
        sql += QStringLiteral(" AND VELM = ? AND AnoVELM = ?");
        valores << titulo->VELM << titulo->AnoVELM;
    }
    Execucao ex;
    const bool existe = ex.existe(sql, valores);
    if (!ex.entregaErro(erro))
        return false;
    tem = existe;
    return true;
}

bool CriticaMunicipioAgrupamento(const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos,
                                 CriticaAgrupamento& critica, QSqlError* erro)
{
    // In the order of the placeholders: the mine's three values, then the report again for the
    // inner query. entreTitulos adds the titles after them, so both lists are complete only once
    // their statements have been built.
    QVariantList valores = doRelatorio(chave) << idMina << chave.declarante << chave.anoBase;
    const QString municipio =
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                       "m.AnoBaseZev = ? AND m.IdMina = ? AND m.IdMunicipio IN (SELECT x.IdMunicipio FROM "
                       "tb_Municipio_VELM_Minerador x JOIN tb_Municipio u ON u.IdMunicipio = x.IdMunicipio WHERE "
                       "x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND ") +
        entreTitulos("x", titulos, valores) + QStringLiteral("))");
    QVariantList valoresSubstancia = doRelatorio(chave) << idMina << chave.declarante << chave.anoBase;
    // A mine without a main substance passes here, whereas one without a municipality fails the
    // test above, since NULL matches nothing in the IN list. In both tests one matching title is
    // enough, and a mine that is not in the table fails both.
    const QString substancia =
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                       "m.AnoBaseZev = ? AND m.IdMina = ? AND (m.IdSubstancia IS NULL OR m.IdSubstancia IN (SELECT "
                       "s.IdSubstancia FROM tb_Substancia_VELM_Minerador s WHERE s.MineradorCPF_CNPJ = ? AND "
                       "s.AnoBaseZev = ? AND ") +
        entreTitulos("s", titulos, valoresSubstancia) + QStringLiteral(")))");
    Execucao ex;
    // Both questions are asked whatever the first answer is, so the caller can report the two
    // results together.
    const bool municipioOk = ex.valor(municipio, valores).toBool();
    const bool substanciaOk = ex.valor(substancia, valoresSubstancia).toBool();
    if (!ex.entregaErro(erro))
        return false;
    critica = {municipioOk, substanciaOk};
    return true;
}

// Adds to the links the mine already has. atribuirSP goes by the list given here and not by those
// earlier links, so a call with one title may set the main substance even if the mine has others.
bool IncluiAgrupamento(const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        return insereLigacoes(ex, chave, idMina, titulos) && atribuirSP(ex, chave, idMina, titulos);
    });
}

// Replaces the whole set: the mine leaves its present links, then the given titles are linked.
// Where a link also named a complex, that row stays with the complex and the title gets a new row
// for the mine.
bool AlteraAgrupamento(const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // A mine that had lost its links meanwhile is simply grouped again.
        retiraMina(ex, chave, idMina);
        // The main substance is cleared before atribuirSP may set it; the other way round the new
        // value would be lost. A mine that goes from one title to two therefore ends with none.
        return insereLigacoes(ex, chave, idMina, titulos) &&
               ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET IdSubstancia = NULL WHERE MineradorCPF_CNPJ = "
                                         "? AND AnoBaseZev = ? AND IdMina = ?"),
                          doRelatorio(chave) << idMina) &&
               atribuirSP(ex, chave, idMina, titulos);
    });
}

bool ExcluiAgrupamento(const ChaveRelatorio& chave, qint64 idMina, bool cascata, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The titles come from the mine's links, so the dependants have to be deleted before
        // retiraMina removes those links; afterwards the query would find nothing.
        if (cascata) {
            const auto titulos = ex.seleciona(QStringLiteral("SELECT DISTINCT VELM, AnoVELM FROM "
                                                             "tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                                             "AnoBaseZev = ? AND IdMina = ? ORDER BY VELM, AnoVELM"),
                                              doRelatorio(chave) << idMina);
            if (!titulos)
                return false;
            for (const QVariantList& t : *titulos) {
                QSqlError falha;
                // Called once for each title of the mine. The first failure is passed on to ex and
                // ends the work, leaving the remaining titles and the links unprocessed.
                if (!ExcluiDependenciasMina(chave, t.at(0).toString(), t.at(1).toString(), QString::number(idMina),
                                            QString(), QString(), 4, &falha))
                    return ex.falha(falha);
            }
        }
        // Both tests are needed: retiraMina also returns false when a statement fails, and that
        // error must not be replaced by the message that there was nothing to delete.
        if (!retiraMina(ex, chave, idMina) && ex.ok())
            ex.recusa(QStringLiteral("Não há registros a serem excluídos."));
        return ex.ok();
    });
}

// A title that is not found is no failure: the result is true with detalhes empty. False is kept
// for a query that failed, and detalhes is then left unchanged.
bool LeDetalhesVELM(const ChaveRelatorio& chave, const QString& titulo, std::optional<DetalhesVELM>& detalhes,
                    QSqlError* erro)
{
    const ResultadoComando velm = AbreComando(chave, QStringLiteral("VELMS"), {{QStringLiteral("Processor"), titulo}});
    if (!velm.ok()) {
        if (erro)
            *erro = velm.erro;
        return false;
    }
    if (velm.linhas.isEmpty()) {
        detalhes.reset();
        return true;
    }
    const QSqlRecord& r = velm.linhas.first();
    // Number and year come from the row found, not from the text given, so the lists below are
    // matched on the stored values.
    const QVariantList doTitulo = doRelatorio(chave)
                                  << r.value(QStringLiteral("VELM")) << r.value(QStringLiteral("AnoVELM"));
    // Shared ending of both queries, which is why each gives its link table the alias x. The rows
    // come in the order of their rowid.
    const QString ligacao = QStringLiteral(" WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.VELM = ? AND "
                                           "x.AnoVELM = ? ORDER BY x.rowid");
    Execucao ex;
    const auto substancias = ex.seleciona(QStringLiteral("SELECT x.IdSubstancia, c.DescSubstancia FROM "
                                                         "tb_Substancia_VELM_Minerador x JOIN tb_Substancia c ON "
                                                         "c.IdSubstancia = x.IdSubstancia") +
                                              ligacao,
                                          doTitulo);
    const auto municipios = ex.seleciona(QStringLiteral("SELECT x.IdMunicipio, u.IdUF || '-' || u.DescMunicipio FROM "
                                                        "tb_Municipio_VELM_Minerador x JOIN tb_Municipio u ON "
                                                        "u.IdMunicipio = x.IdMunicipio") +
                                             ligacao,
                                         doTitulo);
    if (!ex.entregaErro(erro))
        return false;
    // Filled apart and assigned at the end; the two lists keep each id beside the text shown for
    // it.
    DetalhesVELM d;
    d.processo = r.value(QStringLiteral("Processor")).toString();
    d.diploma = r.value(QStringLiteral("DescDiplomaLegal")).toString();
    for (const QVariantList& s : *substancias)
        d.substancias << ItemLista{s.at(0).toLongLong(), s.at(1).toString()};
    for (const QVariantList& m : *municipios)
        d.municipios << ItemLista{m.at(0).toLongLong(), m.at(1).toString()};
    detalhes = d;
    return true;
}

} // namespace zev::direitos
