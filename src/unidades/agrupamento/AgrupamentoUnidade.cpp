/*
 * Reads and writes the grouping of a report's titles under its units, which are mines or mineral
 * water complexes; each link is a row of tb_Mina_VELM_Minerador with one column per kind of unit.
 * A UnidadeAgrupada describes the kind and supplies the table and column names, so the same
 * statements serve both. The readers run their queries through Execucao and fill the caller's
 * output only once the error check has passed. The writers do their steps inside EmTransacao,
 * passing one Execucao along. ContaVELMs also keeps report totals between calls, valid for as long
 * as the connection's data mark stays the same.
 */
#include "unidades/agrupamento/AgrupamentoUnidade.h"

#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "maintenance/CascataUnidades.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>

namespace zev::unidades {

using direitos::ItemLista;
using direitos::ProcessoVELM;

namespace {

// Separates the entries inside one text of a grouping row, which holds a whole list.
const QString kQuebra = QStringLiteral("\r\n");

// The title text of a row of alias t, "123.456/2001".
QString textoTitulo(const char* t)
{
    // SQLite's substr counts from 1, so '123456' gives '123' and '456'. The text has a fixed width
    // up to the slash, which makes sorting by it the same as sorting by title for six-digit
    // values.
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, 4, 3) || '/' || %1.AnoVELM")
        .arg(QLatin1String(t));
}

// Rows of alias t of the same title as the row of alias v.
QString mesmoTitulo(const char* t, const char* v)
{
    // A title is identified by four columns, declarant and base year included; leaving one out
    // would match titles of other reports. The aliases go into the SQL as text and must be
    // constants from the code, not data.
    return QStringLiteral("%1.MineradorCPF_CNPJ = %2.MineradorCPF_CNPJ AND %1.AnoBaseZev = %2.AnoBaseZev AND "
                          "%1.VELM = %2.VELM AND %1.AnoVELM = %2.AnoVELM")
        .arg(QLatin1String(t), QLatin1String(v));
}

QVariantList doRelatorio(const ChaveRelatorio& chave)
{
    // The order is fixed: declarant, then base year. Every statement that starts its values with
    // this list must have its placeholders for the two columns in that order, before those of the
    // values appended to it.
    return {chave.declarante, chave.anoBase};
}

// On tb_VELM_Minerador v: a substance of the kind, a water (4, 5) for complexes, another for mines.
QString candidato(const UnidadeAgrupada& u)
{
    // A title holding both a water and another substance passes for both kinds, so it can be
    // offered to a mine and to a complex. A title without substance rows passes for neither.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador s JOIN tb_Substancia c ON "
                          "c.IdSubstancia = s.IdSubstancia WHERE ") +
           mesmoTitulo("s", "v") +
           (u.agua ? QStringLiteral(" AND s.IdSubstancia IN (4, 5))")
                   : QStringLiteral(" AND s.IdSubstancia NOT IN "
                                    "(4, 5))"));
}

// The other kind's column on a link row.
QString outraColuna(const UnidadeAgrupada& u)
{
    // Tells whether a link row would still serve a unit of the other kind after this one is taken
    // out of it.
    return ColunaUnidade(u.tipo == TipoUnidade::Mina ? TipoUnidade::AguaMineral : TipoUnidade::Mina);
}

// On tb_VELM_Minerador v: the operational characterization leaves the title out of the lists.
QString marcadoN()
{
    // The comparison ignores case, so 'n' counts as well. A title without a characterization row
    // is not marked and stays in the lists.
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional o WHERE ") +
           mesmoTitulo("o", "v") + QStringLiteral(" AND o.VELMInformacao = 'N' COLLATE NOCASE)");
}

// "t.VELM || '/' || t.AnoVELM IN (?, ?, …)" for the titles of a list, with their values.
QString entreTitulos(const char* t, const QList<ProcessoVELM>& titulos, QVariantList& valores)
{
    // The values are appended to the caller's list as the text is built, so the caller must
    // already have added those of every earlier placeholder. Two titles give "IN (?,?)" with
    // values such as "123456/2001"; an empty list gives "IN ()", which SQLite takes as false.
    QStringList marcas;
    for (const ProcessoVELM& p : titulos) {
        marcas << QStringLiteral("?");
        valores << p.VELM + QLatin1Char('/') + p.AnoVELM;
    }
    return QStringLiteral("%1.VELM || '/' || %1.AnoVELM IN (%2)").arg(QLatin1String(t), marcas.join(u','));
}

QStringList textos(const std::optional<QList<QVariantList>>& linhas)
{
    // A failed query gives an empty list here, so callers check the error before using the result.
    QStringList lista;
    if (linhas)
        for (const QVariantList& l : *linhas)
            lista << l.at(0).toString();
    return lista;
}

// A link for each title that has none with the unit.
bool insereLigacoes(Execucao& ex, const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id,
                    const QList<ProcessoVELM>& titulos)
{
    // The five values go in twice, first for the inserted row and then for the NOT EXISTS test.
    QList<QVariantList> linhas;
    for (const ProcessoVELM& p : titulos)
        linhas << QVariantList{chave.declarante, chave.anoBase, p.VELM, p.AnoVELM, id,
                               chave.declarante, chave.anoBase, p.VELM, p.AnoVELM, id};
    const QString coluna = ColunaUnidade(u.tipo);
    // The test includes the unit's column, so a title already linked to this unit adds nothing,
    // while one linked to another unit, or only to a unit of the other kind, gets a row of its
    // own.
    return ex.executaLote(
        QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, %1) "
                       "SELECT ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador WHERE "
                       "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ? AND %1 = ?)")
            .arg(coluna),
        linhas);
}

// The unit leaves its links: a link of the unit alone goes, one that also names a unit of the other kind stays
// with it.
bool retiraUnidade(Execucao& ex, const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id)
{
    // Both statements take the same three values. For mine 7 with one link (mine 7, no complex)
    // and one (mine 7, complex 3), the first is deleted and the second becomes (no mine, complex
    // 3), so the complex keeps its title.
    const QVariantList valores = doRelatorio(chave) << id;
    const QString coluna = ColunaUnidade(u.tipo);
    if (!ex.executa(QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = "
                                   "? AND %1 = ? AND %2 IS NULL")
                        .arg(coluna, outraColuna(u)),
                    valores))
        return false;
    // The count has to be taken before the next statement runs, as it speaks of the last one
    // executed.
    const int apagadas = ex.linhasAfetadas();
    if (!ex.executa(QStringLiteral("UPDATE tb_Mina_VELM_Minerador SET %1 = NULL WHERE MineradorCPF_CNPJ = ? AND "
                                   "AnoBaseZev = ? AND %1 = ? AND %2 IS NOT NULL")
                        .arg(coluna, outraColuna(u)),
                    valores))
        return false;
    // False also means that there was no link to remove; callers that need to tell this from a
    // failure ask ex.ok().
    return apagadas + ex.linhasAfetadas() > 0;
}

// AtribuirSP: a mine grouped from one title that has a single substance row takes that substance as its main
// one; a second row, a water among them, leaves the main substance as it is.
bool atribuirSP(Execucao& ex, const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina,
                const QList<ProcessoVELM>& titulos)
{
    // With nothing to assign the answer is the state of the execution, so an error from an earlier
    // step is still passed on.
    if (u.tipo != TipoUnidade::Mina || titulos.size() != 1)
        return ex.ok();
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdSubstancia FROM tb_Substancia_VELM_Minerador WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                                    "AnoVELM = ?"),
                                     doRelatorio(chave) << titulos.first().VELM << titulos.first().AnoVELM);
    if (!linhas)
        return false;
    // Any count other than one, zero included, is a success that leaves the mine untouched. The +
    // binds tighter than <<, so the values come out as substance, declarant, base year, mine, in
    // the order of the placeholders.
    return linhas->size() != 1 ||
           ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET IdSubstancia = ? WHERE MineradorCPF_CNPJ = ? AND "
                                     "AnoBaseZev = ? AND IdMina = ?"),
                      QVariantList{linhas->first().at(0)} + doRelatorio(chave) << idMina);
}

} // namespace

const UnidadeAgrupada& MinaAgrupada()
{
    // The two flags say that a mine is listed even without a municipality and that its substances
    // are not the waters. The closing number is handed unchanged to the cascade deletion in
    // ExcluiAgrupamento.
    static const UnidadeAgrupada u{TipoUnidade::Mina,
                                   QStringLiteral("tb_Mina_Minerador"),
                                   QStringLiteral("DescMina"),
                                   true,
                                   false,
                                   QStringLiteral("tb_Recurso_Mineral_Minerio"),
                                   4};
    return u;
}

const UnidadeAgrupada& AguaAgrupada()
{
    // The flags are the reverse of the mine's: a complex without a municipality is left out of the
    // grouping list, and its substances are the waters.
    static const UnidadeAgrupada u{TipoUnidade::AguaMineral,
                                   QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                                   QStringLiteral("DescAguaMineral"),
                                   false,
                                   true,
                                   QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
                                   13};
    return u;
}

int LinhaAgrupamento::linhas() const
{
    // The three lists stand side by side, so the longest sets the number of text lines: 3 titles,
    // 2 substances and 1 municipality need 3.
    return std::max({linhasTitulos, linhasSubstancias, linhasMunicipios});
}

bool LinhasAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, QList<LinhaAgrupamento>& linhas,
                       QSqlError* erro)
{
    // Works on a list of its own, so the caller's rows stay as they were when either reading
    // fails, even if the units had already been read.
    QList<LinhaAgrupamento> lidas;
    if (!UnidadesAgrupamento(chave, u, lidas, erro) || !ListasAgrupamento(chave, u, lidas, 0, lidas.size(), erro))
        return false;
    linhas = lidas;
    return true;
}

ConsultaLista ConsultaUnidadesAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u)
{
    // Only units with at least one link are listed. The join is LEFT for mines, which keeps one
    // without a municipality and gives it an empty name. The order by unit number is required:
    // ListasAgrupamento takes the first and last rows of a block as the limits of its range.
    return {QStringLiteral("SELECT m.%1, m.%2, k.DescMunicipio FROM %3 m %4 JOIN tb_Municipio k ON k.IdMunicipio = "
                           "m.IdMunicipio WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                           "tb_Mina_VELM_Minerador l WHERE l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND l.AnoBaseZev "
                           "= m.AnoBaseZev AND l.%1 = m.%1) ORDER BY m.%1")
                .arg(ColunaUnidade(u.tipo), u.descricao, u.tabela,
                     u.listaSemMunicipio ? QStringLiteral("LEFT") : QString()),
            doRelatorio(chave)};
}

bool UnidadesAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, QList<LinhaAgrupamento>& linhas,
                         QSqlError* erro)
{
    Execucao ex;
    const ConsultaLista consulta = ConsultaUnidadesAgrupamento(chave, u);
    const auto unidades = ex.seleciona(consulta.sql, consulta.valores);
    if (!ex.entregaErro(erro))
        return false;
    QList<LinhaAgrupamento> lidas;
    for (const QVariantList& r : *unidades) {
        // Only the unit's own data is filled here; the three lists and their counts come from
        // ListasAgrupamento, which can then be called block by block.
        LinhaAgrupamento l;
        l.id = r.at(0).toLongLong();
        l.descricao = r.at(1).toString();
        l.descMunicipio = r.at(2).toString();
        lidas << l;
    }
    linhas = lidas;
    return true;
}

bool ListasAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, QList<LinhaAgrupamento>& linhas,
                       qsizetype de, qsizetype ate, QSqlError* erro)
{
    // The block runs from de up to, but not including, ate. With 10 rows, 8 to 20 becomes 8 to 10
    // and fills rows 8 and 9; a block that ends up empty is a success without any query.
    ate = std::min(ate, linhas.size());
    if (de < 0 || de >= ate)
        return true;
    const QString coluna = ColunaUnidade(u.tipo);
    // Maps a unit's number to its row, as the results below come back by unit and not by position.
    QHash<qint64, qsizetype> posicao;
    for (qsizetype i = de; i < ate; ++i)
        posicao.insert(linhas.at(i).id, i);

    // The lists of the rows' units, one statement each: (unit, line[, water]).
    const QString daLigacao =
        QStringLiteral(" WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.%1 BETWEEN ? AND ? ").arg(coluna);
    // The range depends on the rows being in ascending order of unit. For units 3, 7 and 9 it asks
    // for 3 to 9, which costs two values however long the block is.
    const QVariantList valores = doRelatorio(chave) << linhas.at(de).id << linhas.at(ate - 1).id;
    Execucao ex;
    // Two titles of a unit can lie in the same municipality; DISTINCT lists it once.
    const auto municipios = ex.seleciona(
        QStringLiteral("SELECT DISTINCT l.%1, u.IdUF || ' - ' || u.DescMunicipio FROM ").arg(coluna) +
            QStringLiteral("tb_Mina_VELM_Minerador l JOIN tb_Municipio_VELM_Minerador x ON ") + mesmoTitulo("x", "l") +
            QStringLiteral(" JOIN tb_Municipio u ON u.IdMunicipio = x.IdMunicipio") + daLigacao +
            QStringLiteral("ORDER BY 1, u.IdUF, u.DescMunicipio COLLATE PTBR"),
        valores);
    // The third column says whether the substance is a water, which the joining step uses to
    // choose what to show.
    const auto substancias = ex.seleciona(
        QStringLiteral("SELECT DISTINCT l.%1, c.DescSubstancia, c.IdSubstancia IN (4, 5) FROM ").arg(coluna) +
            QStringLiteral("tb_Mina_VELM_Minerador l JOIN tb_Substancia_VELM_Minerador s ON ") + mesmoTitulo("s", "l") +
            QStringLiteral(" JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia") + daLigacao +
            QStringLiteral("ORDER BY 1, c.DescSubstancia COLLATE PTBR"),
        valores);
    // Titles keep the order in which their links were inserted and appear without the dot, as in
    // "123456/2001", unlike the lists built with textoTitulo.
    const auto titulos = ex.seleciona(
        QStringLiteral("SELECT l.%1, l.VELM || '/' || l.AnoVELM FROM tb_Mina_VELM_Minerador l").arg(coluna) +
            daLigacao + QStringLiteral("ORDER BY 1, l.rowid"),
        valores);
    // The three results are used without a further test below, so this check has to come before
    // them.
    if (!ex.entregaErro(erro))
        return false;

    QList<LinhaAgrupamento>& lidas = linhas;
    // Emptying the block first lets the same rows be filled again without the new entries being
    // added to the old text.
    for (qsizetype i = de; i < ate; ++i) {
        LinhaAgrupamento& l = lidas[i];
        l.titulos.clear();
        l.substancias.clear();
        l.municipios.clear();
        l.linhasTitulos = l.linhasSubstancias = l.linhasMunicipios = 0;
    }
    // One routine serves the three lists; the member pointers say which text and which count of
    // the row it fills.
    const auto junta = [&](const QList<QVariantList>& lista, QString LinhaAgrupamento::*texto,
                           int LinhaAgrupamento::*contagem) {
        for (const QVariantList& r : lista) {
            const auto p = posicao.constFind(r.at(0).toLongLong());
            // The range can bring units that are not in the block, such as a number 5 between rows
            // 3 and 7; they are passed over.
            if (p == posicao.cend())
                continue;
            LinhaAgrupamento& l = lidas[*p];
            // The count rises before the filter below, so a substance of the other kind takes part
            // in the number of lines although its name is not shown.
            ++(l.*contagem);
            // Only the substances of the kind are shown: the waters for complexes, the others for mines.
            if (r.size() > 2 && r.at(2).toBool() != u.agua && texto == &LinhaAgrupamento::substancias)
                continue;
            QString& t = l.*texto;
            // The break goes in front of each entry but the first, which leaves none at the end of
            // the text.
            if (!t.isEmpty())
                t += kQuebra;
            t += r.at(1).toString();
        }
    };
    junta(*municipios, &LinhaAgrupamento::municipios, &LinhaAgrupamento::linhasMunicipios);
    junta(*substancias, &LinhaAgrupamento::substancias, &LinhaAgrupamento::linhasSubstancias);
    junta(*titulos, &LinhaAgrupamento::titulos, &LinhaAgrupamento::linhasTitulos);
    return true;
}

ConsultaLista ConsultaUnidades(const ChaveRelatorio& chave, const UnidadeAgrupada& u, bool soSemTitulos)
{
    const QString coluna = ColunaUnidade(u.tipo);
    // The statement ends inside its WHERE clause, without an ORDER BY, so that more conditions can
    // be appended. A missing description comes back as an empty text under the column's own name.
    ConsultaLista c{QStringLiteral("SELECT %1, ifnull(%2, '') AS %2 FROM %3 m WHERE m.MineradorCPF_CNPJ = ? AND "
                                   "m.AnoBaseZev = ?")
                        .arg(coluna, u.descricao, u.tabela),
                    doRelatorio(chave)};
    // Leaves only the units that are still free to be grouped. The subquery compares with the
    // outer row, so no value is added to the list.
    if (soSemTitulos)
        c.sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE l.MineradorCPF_CNPJ = "
                                "m.MineradorCPF_CNPJ AND l.AnoBaseZev = m.AnoBaseZev AND l.%1 = m.%1)")
                     .arg(coluna);
    return c;
}

ConsultaLista ConsultaUnidade(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id)
{
    // Starts from the unfiltered statement, so the unit is found whether or not it has titles. Its
    // number is the last placeholder and therefore the last value.
    ConsultaLista c = ConsultaUnidades(chave, u, false);
    c.sql += QStringLiteral(" AND m.%1 = ?").arg(ColunaUnidade(u.tipo));
    c.valores << id;
    return c;
}

namespace {

// The titles TitulosCandidatos lists: the statement's conditions on tb_VELM_Minerador v and their values.
QString condicoesCandidatos(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> exceto,
                            QVariantList& valores)
{
    QString sql = QStringLiteral(" FROM tb_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?") +
                  candidato(u) + QStringLiteral(" AND NOT ") + marcadoN();
    // Replaces whatever the list held, so callers add values of their own only after this call.
    valores = doRelatorio(chave);
    // With a unit given, titles already linked to it drop out. Those linked to other units remain,
    // since a title may belong to more than one.
    if (exceto) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE ") +
               mesmoTitulo("l", "v") + QStringLiteral(" AND l.%1 = ?)").arg(ColunaUnidade(u.tipo));
        valores << *exceto;
    }
    return sql;
}

} // namespace

bool TitulosCandidatos(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> excetoMina,
                       QStringList& titulos, QSqlError* erro)
{
    QVariantList valores;
    // Building the text also fills valores, so the statement has to be complete before the query
    // runs.
    const QString sql = QStringLiteral("SELECT ") + textoTitulo("v") + QStringLiteral(" AS t") +
                        condicoesCandidatos(chave, u, excetoMina, valores);
    Execucao ex;
    const auto linhas = ex.seleciona(sql + QStringLiteral(" ORDER BY t"), valores);
    if (!ex.entregaErro(erro))
        return false;
    titulos = textos(linhas);
    return true;
}

bool BlocoTitulosCandidatos(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> exceto,
                            const std::optional<ProcessoVELM>& depois, int quantos, QList<ProcessoVELM>& titulos,
                            QSqlError* erro)
{
    QVariantList valores;
    QString sql = QStringLiteral("SELECT v.VELM, v.AnoVELM") + condicoesCandidatos(chave, u, exceto, valores);
    // Continues after the last title of the previous block instead of skipping a number of rows,
    // so titles that left the list meanwhile do not shift the next block. The pair is compared
    // column by column: after 123456/2001 come 123456/2002 and 123457/1990. It must match the
    // ORDER BY below.
    if (depois) {
        sql += QStringLiteral(" AND (v.VELM, v.AnoVELM) > (?, ?)");
        valores << depois->VELM << depois->AnoVELM;
    }
    Execucao ex;
    // The limit is the last placeholder, so its value is appended only now. Fewer rows than
    // quantos means the list has ended.
    const auto linhas = ex.seleciona(sql + QStringLiteral(" ORDER BY v.VELM, v.AnoVELM LIMIT ?"), valores << quantos);
    if (!ex.entregaErro(erro))
        return false;
    QList<ProcessoVELM> lidos;
    for (const QVariantList& l : *linhas)
        lidos << ProcessoVELM{l.at(0).toString(), l.at(1).toString()};
    titulos = lidos;
    return true;
}

bool TitulosDaUnidade(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina, QStringList& titulos,
                      QSqlError* erro)
{
    Execucao ex;
    // Uses the same title text as TitulosCandidatos, so entries of the two lists can be compared
    // or moved from one to the other as they are.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ") + textoTitulo("l") +
                                         QStringLiteral(" AS t FROM tb_Mina_VELM_Minerador l WHERE "
                                                        "l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.%1 = ? "
                                                        "ORDER BY t")
                                             .arg(ColunaUnidade(u.tipo)),
                                     doRelatorio(chave) << idMina);
    if (!ex.entregaErro(erro))
        return false;
    titulos = textos(linhas);
    return true;
}

namespace {

// The report's totals of the counters as last read, with the mark of the data they were read from, by report and
// kind.
struct TotaisGuardados {
    // The totals count only while this equals the connection's current mark.
    MarcaDados marca;
    QVariantList totais;
};

QHash<QString, TotaisGuardados>& totaisGuardados()
{
    // Created on first use and kept until the program ends, shared by all calls of ContaVELMs.
    static QHash<QString, TotaisGuardados> guardados;
    return guardados;
}

// On reaching this number of entries the whole table is emptied before the next one goes in, which
// costs no more than reading some totals again.
constexpr qsizetype kLimiteTotais = 64;

} // namespace

bool ContaVELMs(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> idMina,
                ContadoresVELM& contadores, QSqlError* erro)
{
    const QString coluna = ColunaUnidade(u.tipo);
    // The report's totals change only with what is written: they are kept with the connection's mark and read again
    // once anything was written or the connection reopened. The unit's links are counted each time.
    const std::optional<MarcaDados> marca = MarcaDadosConexao(Conexao());
    // The unit's column stands for the kind, so the mines and the complexes of one report have
    // separate entries.
    const QString chaveTotais = chave.declarante + QLatin1Char('|') + chave.anoBase + QLatin1Char('|') + coluna;
    auto& guardados = totaisGuardados();
    QVariantList totais;
    // Without a mark there is no way to tell whether stored totals are still current, so they are
    // neither used nor stored.
    if (marca) {
        const auto guardado = guardados.constFind(chaveTotais);
        if (guardado != guardados.cend() && guardado->marca == *marca)
            totais = guardado->totais;
    }
    Execucao ex;
    if (totais.isEmpty()) {
        // Each total walks one index of the report's rows: the titles of the kind through their substance rows (a
        // substance row has its title), the linked titles through the links' index with a look-up of their
        // substance rows, those marked "N" and the units through indexes of their own.
        const QString doRelatorioL = QStringLiteral("l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ?");
        // Gives a single row of five numbers, read by position at the end: titles with a substance
        // of the kind, linked titles that have a substance row, titles marked "N", units with
        // links, and linked titles. Changing the order of the columns means changing those
        // positions.
        const QString sql =
            QStringLiteral("SELECT (SELECT COUNT(*) FROM (SELECT 1 FROM tb_Substancia_VELM_Minerador s JOIN "
                           "tb_Substancia c ON c.IdSubstancia = s.IdSubstancia WHERE s.MineradorCPF_CNPJ = ? AND "
                           "s.AnoBaseZev = ? AND s.IdSubstancia ") +
            (u.agua ? QStringLiteral("IN (4, 5)") : QStringLiteral("NOT IN (4, 5)")) +
            QStringLiteral(" GROUP BY s.VELM, s.AnoVELM)), t.comSubstancia, (SELECT COUNT(*) FROM "
                           "tb_VELM_Minerador_Caracterizacao_Operacional o WHERE o.MineradorCPF_CNPJ = ? AND "
                           "o.AnoBaseZev = ? AND o.VELMInformacao = 'N' COLLATE NOCASE), (SELECT COUNT(DISTINCT l.%1) "
                           "FROM tb_Mina_VELM_Minerador l WHERE ")
                .arg(coluna) +
            doRelatorioL +
            QStringLiteral("), t.ligados FROM (SELECT COUNT(*) AS ligados, ifnull(SUM(EXISTS (SELECT 1 FROM "
                           "tb_Substancia_VELM_Minerador s JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia "
                           "WHERE ") +
            mesmoTitulo("s", "g") +
            QStringLiteral(")), 0) AS comSubstancia FROM (SELECT l.MineradorCPF_CNPJ, l.AnoBaseZev, l.VELM, l.AnoVELM "
                           "FROM tb_Mina_VELM_Minerador l WHERE ") +
            doRelatorioL + QStringLiteral(" AND l.%1 IS NOT NULL GROUP BY l.VELM, l.AnoVELM) g) t").arg(coluna);
        // The report's two values are repeated four times, once for each pair of placeholders:
        // substances, titles marked "N", linked units and linked titles.
        const QVariantList rk = doRelatorio(chave);
        const auto linhas = ex.seleciona(sql, rk + rk + rk + rk);
        if (linhas && !linhas->isEmpty()) {
            totais = linhas->first();
            if (marca) {
                if (guardados.size() >= kLimiteTotais)
                    guardados.clear();
                guardados.insert(chaveTotais, {*marca, totais});
            }
        }
    }
    // With no unit chosen the count is zero and no query is run.
    const qint64 daUnidade =
        idMina ? ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                         "AnoBaseZev = ? AND %1 = ?")
                              .arg(coluna),
                          doRelatorio(chave) << *idMina)
                     .toLongLong()
               : 0;
    // Must stay ahead of the lines below: after a failed reading totais is empty and has no
    // positions to read.
    if (!ex.entregaErro(erro))
        return false;
    contadores.zev = totais.at(0).toLongLong();
    // What is left of the kind's titles after taking away the linked and the marked ones: 10
    // titles, 4 linked and 1 marked leave 5 still to be grouped.
    contadores.naoRelacionados = contadores.zev - totais.at(1).toLongLong() - totais.at(2).toLongLong();
    contadores.unidade = daUnidade;
    contadores.unidadesRegistradas = totais.at(3).toLongLong();
    contadores.velmsRegistrados = totais.at(4).toLongLong();
    return true;
}

bool CondicaoParaAgrupar(const ChaveRelatorio& chave, const ProcessoVELM& titulo, CondicaoAgrupar& condicao,
                         QSqlError* erro)
{
    const QVariantList valores = doRelatorio(chave) << titulo.VELM << titulo.AnoVELM;
    const QString doTitulo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                            "AnoVELM = ?");
    Execucao ex;
    // Whether a row exists at all matters as much as its value: no row means that the operational
    // situation was never filled in, which is reported before the lease is looked at.
    const auto situacao = ex.seleciona(
        QStringLiteral("SELECT VELMArrendado FROM tb_VELM_Minerador_Caracterizacao_Operacional") + doTitulo, valores);
    const bool cessao =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento") + doTitulo, valores);
    if (!ex.entregaErro(erro))
        return false;
    if (situacao->isEmpty())
        condicao = CondicaoAgrupar::SemSituacaoOperacional;
    else if (situacao->first().at(0).toInt() != 0 && !cessao)
        condicao = CondicaoAgrupar::SemCondicaoTitularidade;
    else
        condicao = CondicaoAgrupar::Permitido;
    return true;
}

bool TemDependentesTitulo(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina,
                          const std::optional<ProcessoVELM>& titulo, bool& tem, QSqlError* erro)
{
    // Asks only whether a first row exists, in the table the kind names for its dependents.
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %2 = ?")
                      .arg(u.tabelaDependentes, ColunaUnidade(u.tipo));
    QVariantList valores = doRelatorio(chave) << idMina;
    // Without a title the question covers the whole unit; with one, only what the unit holds under
    // that title.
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

bool CriticaMunicipioAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina,
                                 const QList<ProcessoVELM>& titulos, CriticaAgrupamento& critica, QSqlError* erro)
{
    // The report's values appear twice, for the unit and then for the titles' rows. The titles'
    // own values are added by entreTitulos while the text is being put together, which keeps them
    // last.
    QVariantList valores = doRelatorio(chave) << idMina << chave.declarante << chave.anoBase;
    const QString municipio =
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 m WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.%2 "
                       "= ? AND m.IdMunicipio IN (SELECT x.IdMunicipio FROM ")
            .arg(u.tabela, ColunaUnidade(u.tipo)) +
        QStringLiteral("tb_Municipio_VELM_Minerador x JOIN tb_Municipio u ON u.IdMunicipio = x.IdMunicipio WHERE "
                       "x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND ") +
        entreTitulos("x", titulos, valores) + QStringLiteral("))");
    // A mine without a main substance passes this test. In the municipality test an empty value
    // matches nothing, so a unit without a municipality fails it.
    QVariantList valoresSubstancia = doRelatorio(chave) << idMina << chave.declarante << chave.anoBase;
    const QString substancia =
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                       "m.AnoBaseZev = ? AND m.IdMina = ? AND (m.IdSubstancia IS NULL OR m.IdSubstancia IN (SELECT "
                       "s.IdSubstancia FROM tb_Substancia_VELM_Minerador s WHERE s.MineradorCPF_CNPJ = ? AND "
                       "s.AnoBaseZev = ? AND ") +
        entreTitulos("s", titulos, valoresSubstancia) + QStringLiteral(")))");
    Execucao ex;
    const bool municipioOk = ex.valor(municipio, valores).toBool();
    // A complex has no main substance.
    const bool substanciaOk = u.tipo != TipoUnidade::Mina || ex.valor(substancia, valoresSubstancia).toBool();
    if (!ex.entregaErro(erro))
        return false;
    critica = {municipioOk, substanciaOk};
    return true;
}

bool IncluiAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina,
                       const QList<ProcessoVELM>& titulos, QSqlError* erro)
{
    // The steps are chained so that each runs only if the one before succeeded. The unit is
    // required first, before any link is written, and the main substance comes last.
    return EmTransacao(erro, [&](Execucao& ex) {
        return ExigeUnidade(ex, chave,
                            u.tipo == TipoUnidade::Mina ? UnidadeRelatorio::Mina : UnidadeRelatorio::Complexo,
                            {ColunaUnidade(u.tipo)}, {idMina}) &&
               insereLigacoes(ex, chave, u, idMina, titulos) && atribuirSP(ex, chave, u, idMina, titulos);
    });
}

bool AlteraAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina,
                       const QList<ProcessoVELM>& titulos, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // A unit that had lost its links meanwhile is simply grouped again.
        retiraUnidade(ex, chave, u, idMina);
        // The links are removed and written anew instead of being compared, so the titles take the
        // order of the new list. A row shared with a unit of the other kind stays with that unit,
        // and this one gets a separate row.
        if (!insereLigacoes(ex, chave, u, idMina, titulos))
            return false;
        // The main substance is cleared first because it may come from a title that has left the
        // group. It is then set again only for a single title with a single substance: going from
        // one title to two leaves it empty.
        return u.tipo != TipoUnidade::Mina ||
               (ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET IdSubstancia = NULL WHERE MineradorCPF_CNPJ = "
                                          "? AND AnoBaseZev = ? AND IdMina = ?"),
                           doRelatorio(chave) << idMina) &&
                atribuirSP(ex, chave, u, idMina, titulos));
    });
}

bool ExcluiAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 idMina, bool cascata,
                       QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (cascata) {
            // The titles are known only through the links, so the dependents have to be deleted
            // before the unit leaves them. The list is read in full before the first deletion.
            const auto titulos = ex.seleciona(QStringLiteral("SELECT DISTINCT VELM, AnoVELM FROM "
                                                             "tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                                             "AnoBaseZev = ? AND %1 = ? ORDER BY VELM, AnoVELM")
                                                  .arg(ColunaUnidade(u.tipo)),
                                              doRelatorio(chave) << idMina);
            if (!titulos)
                return false;
            for (const QVariantList& t : *titulos) {
                // The cascade functions report through an error of their own, which is handed to
                // this execution so that it reaches the caller.
                QSqlError falha;
                const QString velm = t.at(0).toString();
                const QString ano = t.at(1).toString();
                const QString id = QString::number(idMina);
                const bool ok =
                    u.tipo == TipoUnidade::Mina
                        ? ExcluiDependenciasMina(chave, velm, ano, id, QString(), QString(), u.tipoCascata, &falha)
                        : ExcluiDependenciasAguaMineral(chave, velm, ano, id, QString(), QString(), u.tipoCascata,
                                                        &falha);
                if (!ok)
                    return ex.falha(falha);
            }
        }
        // A false result with no error means that the unit had no links, which is answered with
        // the refusal. When a statement failed, its error is kept and not replaced by this text.
        if (!retiraUnidade(ex, chave, u, idMina) && ex.ok())
            ex.recusa(QStringLiteral("Não há registros a serem excluídos."));
        return ex.ok();
    });
}

bool LeDetalhesVELM(const ChaveRelatorio& chave, const QString& titulo, std::optional<DetalhesVELM>& detalhes,
                    QSqlError* erro)
{
    const ResultadoComando velm = AbreComando(chave, QStringLiteral("VELMS"), {{QStringLiteral("Processor"), titulo}});
    if (!velm.ok()) {
        if (erro)
            *erro = velm.erro;
        return false;
    }
    // A title that is not found is a success with empty detalhes; false is kept for a failed
    // reading, so callers must test both.
    if (velm.linhas.isEmpty()) {
        detalhes.reset();
        return true;
    }
    const QSqlRecord& r = velm.linhas.first();
    // The key is taken from the row found, so the formatted title text need not be split into
    // number and year.
    const QVariantList doTitulo = doRelatorio(chave)
                                  << r.value(QStringLiteral("VELM")) << r.value(QStringLiteral("AnoVELM"));
    // Both queries below name their main table x, which lets them share this ending and its four
    // values. The entries come in the order they were recorded, not by name.
    const QString ligacao = QStringLiteral(" WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.VELM = ? AND "
                                           "x.AnoVELM = ? ORDER BY x.rowid");
    Execucao ex;
    const auto substancias = ex.seleciona(QStringLiteral("SELECT x.IdSubstancia, c.DescSubstancia FROM "
                                                         "tb_Substancia_VELM_Minerador x JOIN tb_Substancia c ON "
                                                         "c.IdSubstancia = x.IdSubstancia") +
                                              ligacao,
                                          doTitulo);
    // State and municipality are joined by a bare hyphen here, while the grouping list puts spaces
    // around it.
    const auto municipios = ex.seleciona(QStringLiteral("SELECT x.IdMunicipio, u.IdUF || '-' || u.DescMunicipio FROM "
                                                        "tb_Municipio_VELM_Minerador x JOIN tb_Municipio u ON "
                                                        "u.IdMunicipio = x.IdMunicipio") +
                                             ligacao,
                                         doTitulo);
    if (!ex.entregaErro(erro))
        return false;
    DetalhesVELM d;
    d.processo = r.value(QStringLiteral("Processor")).toString();
    d.diploma = r.value(QStringLiteral("DescDiplomaLegal")).toString();
    for (const QVariantList& s : *substancias)
        d.substancias << ItemLista{s.at(0).toLongLong(), s.at(1).toString()};
    for (const QVariantList& m : *municipios)
        d.municipios << ItemLista{m.at(0).toLongLong(), m.at(1).toString()};
    // Assigned only when complete, so after a failure the caller still has the details it had
    // before.
    detalhes = d;
    return true;
}

} // namespace zev::unidades
