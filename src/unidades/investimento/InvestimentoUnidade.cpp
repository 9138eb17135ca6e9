/*
 * Reads and writes one unit's investment chapter with SQL assembled from a TabelasInvestimento, so
 * the same functions serve the three unit kinds. Table and column names are spliced into the text,
 * while keys and entered values travel as positional ? parameters; the shared order of
 * colunasChave and valoresChave is what keeps selects, deletes, updates and inserts correct. The
 * two writers run in EmTransacao and stop when a step reports failure, the unit's own row coming
 * before its items and projects. The readers check the error of their Execucao before they use or
 * hand back a result. The list queries are only built here, as text plus parameters, for a list to
 * open.
 */
#include "unidades/investimento/InvestimentoUnidade.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"

#include <QVariant>

namespace zev::unidades {

namespace {

// The unit's key columns, in the order its values come.
QStringList colunasChave(const TabelasInvestimento& t)
{
    // A mine gets three columns ending in IdMina, a plant four, with ProprietarioCPF_CNPJ before
    // IdUsina. valoresChave adds its values under the same condition and in the same order; a
    // column added here needs its value there, or the parameters shift.
    QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    if (!t.proprietario.isEmpty())
        colunas << t.proprietario;
    return colunas << t.id;
}

QString daUnidade(const TabelasInvestimento& t)
{
    // The join puts the comparison between the columns and the last piece closes the final one:
    // for a mine, WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?. The leading space
    // lets the clause follow a table name directly.
    return QStringLiteral(" WHERE ") + colunasChave(t).join(QStringLiteral(" = ? AND ")) + QStringLiteral(" = ?");
}

QVariantList valoresChave(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& u)
{
    // Whether the owner is added depends on the kind's tables, not on u.proprietario being filled:
    // a plant with an empty owner still yields four values, as many as daUnidade has placeholders.
    QVariantList valores{chave.declarante, chave.anoBase};
    if (!t.proprietario.isEmpty())
        valores << u.proprietario;
    return valores << u.id;
}

// The statement that adds a row of the unit to tabela, its key first and then the columns given.
QString insercao(const TabelasInvestimento& t, const QString& tabela, const QStringList& colunas)
{
    QStringList todas = colunasChave(t);
    QStringList marcas(todas.size(), QStringLiteral("?"));
    // The other kind's column gets a literal NULL and no placeholder, so callers pass only the key
    // values and then those of colunas. A mine's item row has seven columns but six parameters:
    // three key values, the item number and two amounts.
    if (!t.outraUnidade.isEmpty()) {
        todas << t.outraUnidade;
        marcas << QStringLiteral("NULL");
    }
    todas << colunas;
    marcas << QStringList(colunas.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, todas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

// A row of alias a joined to the unit row u.
QString ligaUnidade(const TabelasInvestimento& t, const QString& a)
{
    // The whole key is compared, so that a subquery is tied to its own report and, for plants, its
    // owner, not just to a unit number. With alias i a mine gives three conditions, the last being
    // i.IdMina = u.IdMina.
    QStringList condicoes;
    for (const QString& coluna : colunasChave(t))
        condicoes << QStringLiteral("%1.%2 = u.%2").arg(a, coluna);
    return condicoes.join(QStringLiteral(" AND "));
}

bool apagaLinhas(Execucao& ex, const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& u)
{
    // The number of deleted rows is not looked at, so a unit that had no items or projects passes
    // too; whether the unit exists is settled by gravaColunasUnidade.
    ex.executa(QStringLiteral("DELETE FROM ") + t.itens + daUnidade(t), valoresChave(t, chave, u));
    return ex.executa(QStringLiteral("DELETE FROM ") + t.projetos + daUnidade(t), valoresChave(t, chave, u));
}

bool gravaColunasUnidade(Execucao& ex, const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& u,
                         const DadosInvestimento& dados)
{
    // The five new values come before the key values because SET stands before WHERE in the
    // statement. An empty optional overwrites the column with Null instead of leaving the stored
    // value.
    if (!ex.executa(QStringLiteral("UPDATE ") + t.unidade +
                        QStringLiteral(" SET InvestimentoAnoBase = ?, ISO9000 = ?, ISO1400 = ?, "
                                       "ComposCapitalNacional = ?, ComposCapitalEstrangeiro = ?") +
                        daUnidade(t),
                    QVariantList{ValorOuNulo(dados.investimentoAnoBase), ValorOuNulo(dados.iso9000),
                                 ValorOuNulo(dados.iso1400), ValorOuNulo(dados.capitalNacional),
                                 ValorOuNulo(dados.capitalEstrangeiro)} +
                        valoresChave(t, chave, u)))
        return false;
    // An UPDATE that matches no row is no SQL error, so the affected count is what reveals that
    // the report has no such unit. In that case the kind's own message becomes the reason of the
    // refusal.
    return ex.linhasAfetadas() > 0 || ex.recusa(t.naoCadastrada);
}

} // namespace

const TabelasInvestimento& TabelasInvestimentoDe(UnidadeInvestimento tipo)
{
    // Each list holds its values in the order mine, plant, complex, and the members of
    // TabelasInvestimento are filled by position. A member added to the struct needs its list at
    // the same place here.
    static const auto tabelas = [](UnidadeInvestimento k) {
        const auto de = [k](std::initializer_list<const char*> valores) {
            return QString::fromUtf8(DoTipo(k, valores));
        };
        return TabelasInvestimento{
            de({"tb_Mina_Minerador", "tb_Usina", "tb_Agua_Mineral_Mina_Minerador"}),
            de({"tb_Mina_Minerador_Investimento", "tb_Usina_Investimento", "tb_Mina_Minerador_Investimento"}),
            de({"tb_Mina_Minerador_Projeto", "tb_Usina_Minerador_Projeto", "tb_Mina_Minerador_Projeto"}),
            de({"IdMina", "IdUsina", "IdAguaMineral"}),
            de({"DescMina", "DescUsina", "DescAguaMineral"}),
            de({"", "ProprietarioCPF_CNPJ", ""}),
            de({"IdAguaMineral", "", "IdMina"}),
            de({"Mina", "Usina", "AguaMineral"}),
            DoTipo(k, {9, 5, 9}),
            de({"Mina não cadastrada.", "Usina não cadastrada.", "Complexo não cadastrado."}),
            DoTipo(k, {false, true, false}),
        };
    };
    // All three are built on the first call, whatever kind was asked for, and live until the
    // program ends, so a caller may keep the returned reference.
    static const TabelasInvestimento mina = tabelas(UnidadeInvestimento::Mina);
    static const TabelasInvestimento usina = tabelas(UnidadeInvestimento::Usina);
    static const TabelasInvestimento agua = tabelas(UnidadeInvestimento::AguaMineral);
    // The list holds pointers because an initializer_list copies its elements: with values, the
    // function would return a reference to a temporary. The [0] just dereferences the chosen
    // pointer.
    return DoTipo<const TabelasInvestimento*>(tipo, {&mina, &usina, &agua})[0];
}

bool ItensInvestimento(const TabelasInvestimento& t, QList<ItemInvestimento>& itens, QSqlError* erro)
{
    itens.clear();
    Execucao ex;
    // The kind's marker column is a name and cannot be bound, so arg puts it in the text. Item 30
    // is excluded here because it is appended below, whether or not the catalogue marks it for
    // this kind.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdInvestimento, DescInvestimento FROM tb_Investimento "
                                                    "WHERE %1 <> 0 AND IdInvestimento <> ? ORDER BY IdInvestimento")
                                         .arg(t.catalogo),
                                     {kItemOutros});
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas) {
        // With itensCatalogo 9 the grid gets at most nine items plus "Outros", ten rows; a plant's
        // 5 gives at most six. A shorter catalogue just gives fewer rows.
        if (itens.size() == t.itensCatalogo)
            break;
        itens << ItemInvestimento{l.at(0).toLongLong(), l.at(1).toString()};
    }
    itens << ItemInvestimento{kItemOutros, QStringLiteral("Outros")};
    return true;
}

bool LeInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                    std::optional<DadosInvestimento>& dados, QSqlError* erro)
{
    // Emptied at the start, so that neither an error nor a missing unit leaves the caller with the
    // data of a unit read earlier.
    dados.reset();
    const QVariantList k = valoresChave(t, chave, unidade);
    Execucao ex;
    const auto linha = ex.seleciona(QStringLiteral("SELECT InvestimentoAnoBase, ISO9000, ISO1400, "
                                                   "ComposCapitalNacional, ComposCapitalEstrangeiro FROM ") +
                                        t.unidade + daUnidade(t),
                                    k);
    const auto valores =
        ex.seleciona(QStringLiteral("SELECT IdInvestimento, InvestimentoRealizado, InvestimentoPrevisto FROM ") +
                         t.itens + daUnidade(t) + QStringLiteral(" ORDER BY IdInvestimento"),
                     k);
    const auto projetos = ex.seleciona(QStringLiteral("SELECT IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, "
                                                      "AnoFinalPrevisto, SituacaoAnoBase FROM ") +
                                           t.projetos + daUnidade(t) + QStringLiteral(" ORDER BY IdProjeto"),
                                       k);
    // One test covers the three selects above; their results are dereferenced only after it.
    if (!ex.ok())
        return ex.entregaErro(erro);
    // A missing unit is a success with dados empty, which differs both from an error (false) and
    // from a unit whose question is unanswered (dados filled, investimentoAnoBase empty).
    if (linha->isEmpty())
        return true;
    const QVariantList& m = linha->first();
    DadosInvestimento d;
    // The indexes follow the order of the SELECT list. Null stays apart from an empty text or a
    // zero here, whereas the project columns below go through toString, which turns Null into an
    // empty text.
    d.investimentoAnoBase = Opcional<QString>(m.at(0));
    d.iso9000 = Opcional<QString>(m.at(1));
    d.iso1400 = Opcional<QString>(m.at(2));
    d.capitalNacional = Opcional<double>(m.at(3));
    d.capitalEstrangeiro = Opcional<double>(m.at(4));
    for (const QVariantList& v : *valores)
        d.valores << ValorInvestimento{v.at(0).toLongLong(), Opcional<double>(v.at(1)), Opcional<double>(v.at(2))};
    for (const QVariantList& p : *projetos)
        d.projetos << ProjetoInvestimento{p.at(0).toLongLong(), p.at(1).toString(), p.at(2).toString(),
                                          p.at(3).toString(),   p.at(4).toString(), p.at(5).toString()};
    dados = d;
    return true;
}

bool GravaInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                       const DadosInvestimento& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The unit's row goes first: a unit that the report lacks is refused before any item or
        // project row is deleted or inserted for it.
        if (!gravaColunasUnidade(ex, t, chave, unidade, dados) || !apagaLinhas(ex, t, chave, unidade))
            return false;
        QList<QVariantList> itens;
        // Items with both amounts empty are written as well. ContaItensInvestimento therefore
        // counts rows and not amounts, and a unit saved with all its amounts blank still has items
        // and leaves ConsultaNaoCadastradas.
        for (const ValorInvestimento& v : dados.valores)
            itens << (valoresChave(t, chave, unidade)
                      << v.idInvestimento << ValorOuNulo(v.realizado) << ValorOuNulo(v.previsto));
        if (!ex.executaLote(insercao(t, t.itens,
                                     {QStringLiteral("IdInvestimento"), QStringLiteral("InvestimentoRealizado"),
                                      QStringLiteral("InvestimentoPrevisto")}),
                            itens))
            return false;
        // Ids are unique over the whole table: every report and unit.
        qint64 proximo = numeracao::ProximoNumero(ex, t.projetos, QStringLiteral("IdProjeto"));
        // The number comes back by value, so a failed read is noticed on ex, before an id is given
        // out.
        if (!ex.ok())
            return false;
        QList<QVariantList> projetos;
        for (const ProjetoInvestimento& p : dados.projetos) {
            // A line without a name is dropped whatever its other cells hold, and uses up no
            // number: with proximo at 41 and the names A, empty, B, the stored ids are 41 and 42.
            if (p.nome.isEmpty())
                continue;
            projetos << (valoresChave(t, chave, unidade)
                         << proximo++ << p.nome << TextoOuNulo(p.tipo) << TextoOuNulo(p.anoInicial)
                         << TextoOuNulo(p.anoFinal) << TextoOuNulo(p.situacao));
        }
        return ex.executaLote(insercao(t, t.projetos,
                                       {QStringLiteral("IdProjeto"), QStringLiteral("Nome"),
                                        QStringLiteral("TipoProjeto"), QStringLiteral("AnoInicialPrevisto"),
                                        QStringLiteral("AnoFinalPrevisto"), QStringLiteral("SituacaoAnoBase")}),
                              projetos);
    });
}

bool ExcluiInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                        QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The empty DadosInvestimento carries five empty optionals, which gravaColunasUnidade
        // writes as Null. The && keeps the rows in place when that step refuses the unit.
        return gravaColunasUnidade(ex, t, chave, unidade, {}) && apagaLinhas(ex, t, chave, unidade);
    });
}

bool ContaItensInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                            qint64& quantidade, QSqlError* erro)
{
    Execucao ex;
    // COUNT(*) gives one row even when nothing matches, so 0 means no items; a failure shows in
    // the return value, not in quantidade.
    quantidade =
        ex.valor(QStringLiteral("SELECT COUNT(*) FROM ") + t.itens + daUnidade(t), valoresChave(t, chave, unidade))
            .toLongLong();
    return ex.entregaErro(erro);
}

int UltimaLinhaProjetos(qint64 projetos)
{
    // This is a last index, not a count: 0 to 4 projects give 5, which is six lines, and 5
    // projects give 7, which is eight lines.
    return projetos < 5 ? 5 : static_cast<int>(projetos + 2);
}

bool LinhasProjetos(const TabelasInvestimento& t, const ChaveRelatorio& chave, const QString& proprietario,
                    int& ultimaLinha, QSqlError* erro)
{
    // The count spans the report and not one unit, so the unit's number is left out of the
    // condition. Mines and complexes, which share the project table, get the same figure.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + t.projetos +
                  QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    QVariantList valores{chave.declarante, chave.anoBase};
    if (t.projetosDoProprietario) {
        sql += QStringLiteral(" AND ") + t.proprietario + QStringLiteral(" = ?");
        valores << proprietario;
    }
    Execucao ex;
    ultimaLinha = UltimaLinhaProjetos(ex.valor(sql, valores).toLongLong());
    return ex.entregaErro(erro);
}

bool LeProprietario(const TabelasInvestimento& t, const ChaveRelatorio& chave, qint64 id, QString& proprietario,
                    QSqlError* erro)
{
    // Cleared before the kind is tested, so that a mine or a complex returns no owner instead of
    // keeping whatever the caller's variable held.
    proprietario.clear();
    if (t.proprietario.isEmpty())
        return true;
    Execucao ex;
    // The search goes by the number without the owner, since the owner is what is being looked
    // for; daUnidade would need it beforehand.
    proprietario = ex.valor(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                           "%3 = ?")
                                .arg(t.proprietario, t.unidade, t.id),
                            {chave.declarante, chave.anoBase, id})
                       .toString();
    return ex.entregaErro(erro);
}

// The IN condition leaves out Null and other codes, so ELSE 'Não' is reached by 'N' alone.
// FormataNumero and the PTBR collation are no built-ins of SQL: the connection that opens this
// query must provide them. The column aliases are the names the screen's list asks for, so a
// change here needs the same change there.
ConsultaLista ConsultaRespondidas(const TabelasInvestimento& t, const ChaveRelatorio& chave)
{
    // The unit's total summed over its own rows: a view grouped over every report's investments would be summed
    // at each opening.
    return {QStringLiteral(
                "SELECT u.%1, u.%2, CASE u.InvestimentoAnoBase WHEN 'S' THEN 'Sim' ELSE 'Não' END AS "
                "vInvestimentoAnoBase, FormataNumero((SELECT SUM(i.InvestimentoRealizado) FROM %3 i WHERE %4), "
                "'#,##0.00') AS SomaDeInvestimentoRealizado, FormataNumero(u.ComposCapitalNacional, '0.00') || '%' "
                "AS ComposCapitalNacional, FormataNumero(u.ComposCapitalEstrangeiro, '0.00') || '%' AS "
                "ComposCapitalEstrangeiro FROM %5 u WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND "
                "u.InvestimentoAnoBase IN ('S', 'N') ORDER BY u.%2 COLLATE PTBR, u.%1")
                .arg(t.id, t.descricao, t.itens, ligaUnidade(t, QStringLiteral("i")), t.unidade),
            {chave.declarante, chave.anoBase}};
}

// Returns just the two columns that the unit combo reads as item and text. There is no ORDER BY;
// the screen asks the combo itself to sort for plants and complexes.
ConsultaLista ConsultaTodas(const TabelasInvestimento& t, const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT %1, %2 FROM %3 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                .arg(t.id, t.descricao, t.unidade),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaNaoCadastradas(const TabelasInvestimento& t, const ChaveRelatorio& chave)
{
    // Both conditions must hold, so a unit that has lost its items but still has a project is not
    // offered. The stored answer is not consulted: a unit answered without rows in either table
    // appears here too.
    return {QStringLiteral("SELECT u.%1, u.%2 FROM %3 u WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? "
                           "AND NOT EXISTS (SELECT 1 FROM %4 i WHERE %5) AND NOT EXISTS (SELECT 1 FROM %6 p WHERE %7)")
                .arg(t.id, t.descricao, t.unidade, t.itens, ligaUnidade(t, QStringLiteral("i")), t.projetos,
                     ligaUnidade(t, QStringLiteral("p"))),
            {chave.declarante, chave.anoBase}};
}

} // namespace zev::unidades
