/*
 * Stores, reads and lists the cost groups of a mine, each group being a set of ore lines taken
 * from the raw-production movement. Lines still in no group are read first, the chosen ones are
 * condensed into a name, unit and production, and the movement can be asked whether they have
 * beneficiation or sales. Saving then writes the group's header, its detail rows, its costs and
 * its price in one transaction. A line is known by VELM, its year, municipality and ore; the
 * detail rows keep the first three packed into one number, which the queries match with the views'
 * Id. Functions return whether the database work succeeded and hand findings back through
 * reference parameters.
 */
#include "mining/custo/CustoLavraMina.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "unidades/custo/GruposCusto.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QSet>

#include <algorithm>

namespace zev::mineracao {

namespace {

// The twelve months of a figure added as the movement adds them: a month without a value leaves the sum empty.
QString SomaMeses(const QString& alias, const QString& figura)
{
    // These suffixes complete the column names: alias t with QtdTratamento gives
    // "(t.QtdTratamentoJan + ... + t.QtdTratamentoDez)". The text goes into the SQL as it is, so
    // alias and figure must be fixed names, not input.
    static const QStringList meses = {QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                                      QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                                      QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                                      QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    QStringList termos;
    for (const QString& m : meses)
        termos << alias + QLatin1Char('.') + figura + m;
    return QLatin1Char('(') + termos.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

// The query that uses this must give its movement table the alias x. The four placeholders are in
// the order in which CondicaoLinhas appends the values.
const QString kChaveLinha = QStringLiteral("(x.VELM = ? AND x.AnoVELM = ? AND x.IdMunicipio = ? AND x.IdMinerio = ?)");

// One condition per line, joined by OR, with the line's values appended in order.
QString CondicaoLinhas(const QList<LinhaMinerioCusto>& linhas, QVariantList& valores)
{
    QStringList termos;
    // Holds pointers into linhas, which stays unchanged during the loop.
    QList<const LinhaMinerioCusto*> vistas;
    for (const LinhaMinerioCusto& l : linhas) {
        // A line comes once per substance, so repeats are skipped: a line of three substances adds
        // one condition and four values, not three and twelve.
        if (std::any_of(vistas.cbegin(), vistas.cend(), [&l](const LinhaMinerioCusto* v) { return v->mesmaLinha(l); }))
            continue;
        vistas << &l;
        termos << kChaveLinha;
        valores << l.velm << l.anoVelm << l.idMunicipio << l.idMinerio;
    }
    // An empty list gives an empty text, which would be invalid between parentheses; the callers
    // deal with that case before using it.
    return termos.join(QStringLiteral(" OR "));
}

// Describes the mine's cost tables to the routines in unidades. The last text is the refusal shown
// when a group to be changed is gone.
const unidades::TabelasCusto kTabelas{QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                                      QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                                      QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
                                      {QStringLiteral("IdMina")},
                                      QStringLiteral("IdGrupoMinerio"),
                                      QStringLiteral("O grupo de minérios não está mais gravado.")};
// Built from kTabelas, so it must stay below it. Its values are bound in the order declarant, base
// year, mine, group.
const QString kGrupo = unidades::CondicaoGrupo(kTabelas);

} // namespace

// Cuts the list at its first parenthesis: "Areia (m3)" becomes "Areia". A text without a
// parenthesis comes back unchanged.
QString DenominacaoGrupo(const QString& listaMinerios)
{
    const qsizetype parentese = listaMinerios.indexOf(QLatin1Char('('));
    return parentese < 0 ? listaMinerios : listaMinerios.left(parentese).trimmed();
}

// Packs three keys into one number: VELM 800123, year 2005 and municipality 3106 give
// 800123200503106. The parts stay apart while the municipality is below 100,000 and the year below
// 10,000. Text that is not a number counts as 0. The ore is not included, so the number has to be
// compared together with IdMinerio. A change here would break the match with detail rows already
// stored.
qint64 IdLinhaMinerio(const QString& velm, const QString& anoVelm, qint64 idMunicipio)
{
    return velm.toLongLong() * 1'000'000'000LL + anoVelm.toLongLong() * 100'000LL + idMunicipio;
}

// Decides whether a line may join those already chosen. With no reference, or for the same ore, it
// may; otherwise both substance sets must be equal, whatever their order or repeats. {1, 2} goes
// with {2, 1} but not with {1}.
bool LinhaCompativel(const QList<qint64>& substanciasReferencia, qint64 minerioReferencia,
                     const QList<qint64>& substancias, qint64 minerio)
{
    if (substanciasReferencia.isEmpty() || minerio == minerioReferencia)
        return true;
    const QSet<qint64> referencia(substanciasReferencia.cbegin(), substanciasReferencia.cend());
    const QSet<qint64> outra(substancias.cbegin(), substancias.cend());
    return referencia == outra;
}

// Reads the mine's ore lines that are in no group, one row per substance. A line counts as grouped
// when a detail row has its ore and its packed id.
bool LinhasMinerioLivres(const ChaveRelatorio& chave, qint64 idMina, QList<LinhaMinerioCusto>& linhas, QSqlError* erro)
{
    linhas.clear();
    Execucao ex;
    // The ifnull calls keep the substance text from becoming NULL when the name or the unit is
    // missing. The left join keeps a line whose ore has no row in tb_Minerio, with an empty unit.
    // The ordering puts the rows of one line next to each other.
    const auto rows = ex.seleciona(
        QStringLiteral(
            "SELECT s.VELM, s.AnoVELM, s.IdMunicipio, s.IdMinerio, s.DescMinerio, m.Unidade, v.ProducAnoBase, "
            "s.IdSubstancia, ifnull(s.DescSubstancia, '') || ' (' || ifnull(s.UnidadeReserva, '') || ')' "
            "FROM vw_Custo_Aux_Subst s "
            "JOIN vw_Custo_Aux_Minerio v ON v.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND v.AnoBaseZev = s.AnoBaseZev "
            "AND v.IdMina = s.IdMina AND v.VELM = s.VELM AND v.AnoVELM = s.AnoVELM AND v.IdMunicipio = s.IdMunicipio "
            "AND v.IdMinerio = s.IdMinerio "
            "LEFT JOIN tb_Minerio m ON m.IdMinerio = s.IdMinerio "
            "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.IdMina = ? "
            "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d "
            "WHERE d.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND d.AnoBaseZev = s.AnoBaseZev AND d.IdMina = s.IdMina "
            "AND d.IdMinerio = s.IdMinerio AND d.id = s.Id) "
            "ORDER BY s.VELM, s.AnoVELM, s.IdMunicipio, s.IdMinerio, s.IdSubstancia"),
        {chave.declarante, chave.anoBase, idMina});
    if (!rows)
        return ex.entregaErro(erro);
    // Columns are taken by position, so the SELECT list and the fields of LinhaMinerioCusto have
    // to change together.
    for (const QVariantList& r : *rows)
        linhas << LinhaMinerioCusto{r.at(0).toString(),   r.at(1).toString(),   r.at(2).toLongLong(),
                                    r.at(3).toLongLong(), r.at(4).toString(),   r.at(5).toString().trimmed(),
                                    r.at(6).toDouble(),   r.at(7).toLongLong(), r.at(8).toString()};
    return true;
}

// Condenses the chosen rows into one name, unit and production. With nothing chosen the production
// stays without a value rather than 0.
ComposicaoGrupo ComporGrupo(const QList<LinhaMinerioCusto>& escolhidas)
{
    ComposicaoGrupo c;
    QList<const LinhaMinerioCusto*> contadas;
    for (const LinhaMinerioCusto& l : escolhidas) {
        // A line of several substances is chosen on each of its rows; it counts once.
        if (std::any_of(contadas.cbegin(), contadas.cend(),
                        [&l](const LinhaMinerioCusto* v) { return v->mesmaLinha(l); }))
            continue;
        contadas << &l;
        // The last line that has a unit decides the group's unit; lines without one do not erase
        // it.
        if (!l.unidadeMinerio.isEmpty())
            c.unidade = l.unidadeMinerio;
        if (c.listaMinerios.isEmpty()) {
            c.listaMinerios = l.descMinerio;
            c.producao = l.producao;
            continue;
        }
        // Production adds up per line, also when the name is not listed again. Lines Ferro 10,
        // Ferro 5 and Ouro 2 give 17 and "Ferro + Ouro".
        c.producao = c.producao.value_or(0) + l.producao;
        // A name is compared with the whole list: an ore named again after another one is listed again.
        if (l.descMinerio != c.listaMinerios)
            c.listaMinerios += QStringLiteral(" + ") + l.descMinerio;
    }
    return c;
}

// Tells through ha whether one of the lines has quantities treated, or transferred for
// transformation or treatment. Without lines the answer is no and no query is run.
bool HaMovimentoBeneficiamento(const ChaveRelatorio& chave, qint64 idMina, const QList<LinhaMinerioCusto>& linhas,
                               bool& ha, QSqlError* erro)
{
    ha = false;
    if (linhas.isEmpty())
        return true;
    // The report and mine values go in first, because their placeholders come before the line
    // condition in the SQL.
    QVariantList valores{chave.declarante, chave.anoBase, idMina};
    const QString condicao = CondicaoLinhas(linhas, valores);
    // One join text serves the three movement tables; arg replaces each %1 with the table's alias.
    const QString junta = QStringLiteral(
        " ON %1.MineradorCPF_CNPJ = x.MineradorCPF_CNPJ AND %1.AnoBaseZev = x.AnoBaseZev AND %1.IdMina = x.IdMina "
        "AND %1.VELM = x.VELM AND %1.AnoVELM = x.AnoVELM AND %1.IdMunicipio = x.IdMunicipio "
        "AND %1.IdMinerio = x.IdMinerio ");
    Execucao ex;
    // Left joins are needed because a line may have one kind of movement and not the others; inner
    // joins would demand all three. A table without a row for the line gives NULL, which ifnull
    // turns into 0.
    ha = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Minerio x "
                       "LEFT JOIN tb_Mov_Producao_Bruta_Tratamento t") +
            junta.arg(QStringLiteral("t")) + QStringLiteral("LEFT JOIN tb_Mov_Producao_Bruta_Transf_Transformacao f") +
            junta.arg(QStringLiteral("f")) + QStringLiteral("LEFT JOIN tb_Mov_Producao_Bruta_Transf_Tratamento r") +
            junta.arg(QStringLiteral("r")) +
            QStringLiteral("WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.IdMina = ? AND (") + condicao +
            QStringLiteral(") AND (ifnull(") + SomaMeses(QStringLiteral("t"), QStringLiteral("QtdTratamento")) +
            QStringLiteral(", 0) > 0 OR ifnull(") +
            SomaMeses(QStringLiteral("f"), QStringLiteral("QtdTransfTransformacao")) +
            QStringLiteral(", 0) > 0 OR ifnull(") +
            SomaMeses(QStringLiteral("r"), QStringLiteral("QtdTransfTratamento")) + QStringLiteral(", 0) > 0)"),
        valores);
    // The return value reports whether the query ran; a "no" in ha is still a success.
    return ex.entregaErro(erro);
}

// Looks for sales of the given lines or, unlike HaMovimentoBeneficiamento, of the whole mine when
// the list is empty. With positivas the yearly sum must be above zero; otherwise a negative one
// counts too, so a sum of -50 is found just in the second case.
bool HaVendas(const ChaveRelatorio& chave, qint64 idMina, const QList<LinhaMinerioCusto>& linhas, bool positivas,
              bool& ha, QSqlError* erro)
{
    QVariantList valores{chave.declarante, chave.anoBase, idMina};
    QString sql = QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Venda x "
                                 "WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.IdMina = ? AND ") +
                  SomaMeses(QStringLiteral("x"), QStringLiteral("ValorVenda")) +
                  (positivas ? QStringLiteral(" > 0") : QStringLiteral(" <> 0"));
    // The parentheses hold the OR terms together; without them, lines after the first would match
    // outside this report and mine.
    if (!linhas.isEmpty())
        sql += QStringLiteral(" AND (") + CondicaoLinhas(linhas, valores) + QLatin1Char(')');
    Execucao ex;
    ha = ex.existe(sql, valores);
    return ex.entregaErro(erro);
}

namespace {

// Ends inside its WHERE clause, so that a further AND can be appended.
const QString kMinasComProducao =
    QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                   "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                   "tb_Mov_Producao_Bruta_Producao p WHERE p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                   "AND p.AnoBaseZev = m.AnoBaseZev AND p.IdMina = m.IdMina)");

} // namespace

ConsultaLista ConsultaMinasComProducao(const ChaveRelatorio& chave)
{
    return {kMinasComProducao, {chave.declarante, chave.anoBase}};
}

// The same test narrowed to one mine, whose id is bound last because its condition is appended at
// the end.
ConsultaLista ConsultaMinaComProducao(const ChaveRelatorio& chave, qint64 idMina)
{
    return {kMinasComProducao + QStringLiteral(" AND m.IdMina = ?"), {chave.declarante, chave.anoBase, idMina}};
}

// A mine stays in this list while at least one of its ore lines is in no group, even if others are
// already grouped. The test on ore and packed id is the one LinhasMinerioLivres uses, so a change
// to one belongs in both.
ConsultaLista ConsultaMinasSemGrupo(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                           "vw_Custo_Aux_Minerio v WHERE v.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                           "AND v.AnoBaseZev = m.AnoBaseZev AND v.IdMina = m.IdMina AND NOT EXISTS (SELECT 1 FROM "
                           "tb_Mina_Minerador_Grupo_Minerio_Detalhe d WHERE d.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ "
                           "AND d.AnoBaseZev = v.AnoBaseZev AND d.IdMina = v.IdMina AND d.IdMinerio = v.IdMinerio "
                           "AND d.id = v.Id))"),
            {chave.declarante, chave.anoBase}};
}

ConsultaPorGrupos ConsultaGruposCusto(const ChaveRelatorio& chave)
{
    // The group's total as Vw_Total_do_Custo sums it, over the group's own rows: joined, the grouped view would be
    // summed over every report's cost rows at each opening. A group is listed when it holds an ore line.
    static const unidades::ListaGruposCusto lista{
        QStringLiteral("g.MineradorCPF_CNPJ, g.AnoBaseZev, g.IdMina, g.IdGrupoMinerio, m.DescMina, g.DescGrupoMinerio"),
        QStringLiteral("#,##0.0000"),
        QStringLiteral("ProducAnoBase"),
        QStringLiteral("JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
                       "AND m.AnoBaseZev = g.AnoBaseZev AND m.IdMina = g.IdMina"),
        QStringLiteral("AND EXISTS (SELECT 1 FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d "
                       "WHERE d.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND d.AnoBaseZev = g.AnoBaseZev "
                       "AND d.IdMina = g.IdMina AND d.IdGrupoMinerio = g.IdGrupoMinerio)"),
        QStringLiteral(", g.CustoBeneficiamento")};
    // The list description is static because nothing in it depends on the report; the report key
    // is passed with each call.
    return unidades::ConsultaGruposCustoDe(kTabelas, lista, chave);
}

// Reads a stored group in several queries over one Execucao and looks at the outcome once, after
// the last of them. A group that does not exist is not an error: the function returns true with
// existe false.
bool LeGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, qint64 idGrupo, GrupoCustoLido& grupo, QSqlError* erro)
{
    grupo = {};
    const QVariantList valores{chave.declarante, chave.anoBase, idMina, idGrupo};
    Execucao ex;
    const auto cabeca = ex.seleciona(
        QStringLiteral("SELECT CustoBeneficiamento FROM tb_Mina_Minerador_Grupo_Minerio WHERE ") + kGrupo, valores);
    // DISTINCT names an ore once even when the group holds it on several lines or substances.
    const auto minerios = ex.seleciona(
        QStringLiteral("SELECT DISTINCT m.DescMinerio, m.Unidade FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d "
                       "JOIN tb_Minerio m ON m.IdMinerio = d.IdMinerio "
                       "WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.IdMina = ? AND d.IdGrupoMinerio = ? "
                       "ORDER BY m.DescMinerio COLLATE PTBR"),
        valores);
    // The detail has a row per substance; DISTINCT brings it back to one row per line. VELM, year
    // and municipality come from the view, as the detail keeps them packed in id.
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT v.VELM, v.AnoVELM, v.IdMunicipio, v.IdMinerio "
                       "FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d "
                       "JOIN vw_Custo_Aux_Minerio v ON v.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ "
                       "AND v.AnoBaseZev = d.AnoBaseZev AND v.IdMina = d.IdMina AND v.IdMinerio = d.IdMinerio "
                       "AND v.Id = d.id "
                       "WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.IdMina = ? AND d.IdGrupoMinerio = ? "
                       "ORDER BY v.VELM, v.AnoVELM, v.IdMunicipio, v.IdMinerio"),
        valores);
    // One unit stands for the whole group: that of the first substance in the order given, which
    // keeps the choice the same from one reading to the next.
    const QVariant unidade = ex.valor(
        QStringLiteral(
            "SELECT k.UnidadeReserva FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d "
            "JOIN tb_Mov_Producao_Bruta_Substancia s ON s.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ "
            "AND s.AnoBaseZev = d.AnoBaseZev AND s.IdMina = d.IdMina AND s.IdMinerio = d.IdMinerio "
            "JOIN tb_Mov_Producao_Bruta_Producao p ON p.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ "
            "AND p.AnoBaseZev = s.AnoBaseZev AND p.IdMina = s.IdMina AND p.VELM = s.VELM AND p.AnoVELM = s.AnoVELM "
            "AND p.IdMunicipio = s.IdMunicipio AND p.IdMinerio = s.IdMinerio "
            "JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia "
            "WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.IdMina = ? AND d.IdGrupoMinerio = ? "
            "ORDER BY p.VELM, p.AnoVELM, p.IdMunicipio, p.IdMinerio, s.IdSubstancia LIMIT 1"),
        valores);
    unidades::LeCustosGrupo(ex, kTabelas, valores, grupo.custos);
    // This check has to stay ahead of the code below, which dereferences the query results without
    // testing them one by one.
    if (!ex.ok())
        return ex.entregaErro(erro);
    grupo.existe = !cabeca->isEmpty();
    if (grupo.existe)
        grupo.custoBeneficiamento = cabeca->first().first();
    for (const QVariantList& r : *minerios)
        grupo.minerios << r.at(0).toString() + QStringLiteral(" (") + r.at(1).toString() + QLatin1Char(')');
    for (const QVariantList& r : *linhas) {
        // Just the four key fields are filled, which are the values CondicaoLinhas binds;
        // description, unit and production keep their defaults.
        LinhaMinerioCusto l;
        l.velm = r.at(0).toString();
        l.anoVelm = r.at(1).toString();
        l.idMunicipio = r.at(2).toLongLong();
        l.idMinerio = r.at(3).toLongLong();
        grupo.linhas << l;
    }
    // Without a matching substance the value is null and the unit becomes an empty text.
    grupo.unidadeProducao = unidade.toString();
    return true;
}

namespace {

// A missing answer is bound as a NULL of text type, which keeps it distinct from an answer that
// was given.
QVariant Resposta(const std::optional<QString>& resposta)
{
    return resposta ? QVariant(*resposta) : QVariant(QMetaType(QMetaType::QString));
}

} // namespace

// Creates a group and returns its number in idGrupo. The number is assigned before the inserts, so
// it is meaningful to the caller only when the function returns true.
bool IncluiGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, const NovoGrupo& grupo, qint64& idGrupo,
                      QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // Comes before the first write: when the mine does not pass, nothing has been inserted
        // yet.
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Mina, {QStringLiteral("IdMina")}, {idMina}))
            return false;
        // The number is taken inside the same transaction as the inserts that use it.
        idGrupo = unidades::ProximoGrupoCusto(ex, kTabelas, unidades::ChaveUnidadeCusto(chave, {idMina}));
        const QVariantList chaveGrupo{chave.declarante, chave.anoBase, idMina, idGrupo};
        ex.executa(QStringLiteral("INSERT INTO tb_Mina_Minerador_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "IdGrupoMinerio, DescGrupoMinerio, Producao, CustoBeneficiamento) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   chaveGrupo + QVariantList{grupo.denominacao, grupo.producao, Resposta(grupo.custoBeneficiamento)});
        // Repeated lines are kept here, unlike in ComporGrupo: each row carries its own grouping
        // substance, so a line of two substances gives two detail rows with the same id.
        for (const LinhaMinerioCusto& l : grupo.linhas)
            ex.executa(QStringLiteral("INSERT INTO tb_Mina_Minerador_Grupo_Minerio_Detalhe "
                                      "(MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdGrupoMinerio, IdMinerio, "
                                      "IdSubstanciaAgrupadora, id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       chaveGrupo +
                           QVariantList{l.idMinerio, l.idSubstancia, IdLinhaMinerio(l.velm, l.anoVelm, l.idMunicipio)});
        if (!unidades::GravaCustosGrupo(ex, kTabelas, chaveGrupo, grupo.custos, true))
            return false;
        // A price that rounds to zero is not written for a new group. AlteraGrupoCusto passes it
        // on even then, since a price may already be stored.
        if (Arredonda(grupo.precoVenda, kCasasPrecoVenda) != 0)
            unidades::GravaPrecoGrupo(ex, kTabelas, chaveGrupo, grupo.precoVenda);
        // The inserts above are not tested one by one; this result decides for all of them.
        return ex.ok();
    });
}

// Changes the beneficiation answer, the costs and the price. The ore lines, name and production of
// a stored group are not touched.
bool AlteraGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, qint64 idGrupo, const GravacaoGrupo& grupo,
                      QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList chaveGrupo{chave.declarante, chave.anoBase, idMina, idGrupo};
        // The answer is bound ahead of the key because the SET placeholder comes before those of
        // the WHERE.
        if (!ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador_Grupo_Minerio SET CustoBeneficiamento = ? WHERE ") +
                            kGrupo,
                        QVariantList{Resposta(grupo.custoBeneficiamento)} + chaveGrupo))
            return false;
        // No row affected means the group is gone, for instance deleted meanwhile. Refusing here
        // keeps costs and price from being written for a group without a header.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(kTabelas.ausente);
        // The price is written only after the costs have succeeded; a failure of either makes the
        // whole change fail.
        return unidades::GravaCustosGrupo(ex, kTabelas, chaveGrupo, grupo.custos, false) &&
               unidades::GravaPrecoGrupo(ex, kTabelas, chaveGrupo, grupo.precoVenda);
    });
}

// Hands the deletion to the shared routine, with the key values in the order kTabelas expects:
// declarant, base year, mine, group.
bool ExcluiGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, qint64 idGrupo, QSqlError* erro)
{
    return unidades::ExcluiGrupoCusto(kTabelas, {chave.declarante, chave.anoBase, idMina, idGrupo}, erro);
}

} // namespace zev::mineracao
