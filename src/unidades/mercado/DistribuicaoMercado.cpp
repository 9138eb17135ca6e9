/*
 * Builds SQL from a profile's table and column names and uses it to list, read, replace and delete
 * the market distribution of a unit and product pair within a report. The condition builders and
 * ValoresPar form a contract: the placeholders stand in the order declarant, base year, unit
 * columns, product, and the values are bound in that same order. Saving and deleting run inside
 * EmTransacao, while the Consulta functions run nothing and return the statement with its first
 * values. A pair counts as declared once the profile's declaration table holds a row for it, which
 * is what moves it from the lists of New to the declared list.
 */
#include "unidades/mercado/DistribuicaoMercado.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <algorithm>
#include <functional>

namespace zev {

namespace {

// An empty alias gives no qualifier, so the same condition text serves a DELETE on a bare table
// and a SELECT with an alias: "v" becomes "v.".
QString prefixo(const QString& alias)
{
    return alias.isEmpty() ? QString() : alias + QLatin1Char('.');
}

// Clears the pair from the distribution tables without touching its buyers. Municipality rows go
// before the distribution lines whose country, UF and line number they repeat. A kind without one
// of the tables leaves its name empty, and it is skipped. Success is asked of ex once, after the
// loop.
bool apaga(Execucao& ex, const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par)
{
    for (const QString& tabela : {perfil.tabelaMunicipio, perfil.tabelaDistribuicao, perfil.tabelaSetorial})
        if (!tabela.isEmpty())
            ex.executa(QStringLiteral("DELETE FROM ") + tabela + CondicaoPar(perfil), ValoresPar(chave, par));
    return ex.ok();
}

// "INSERT INTO <tabela> (<report key>, <pair>, <columns>) VALUES (?, ...)".
QString insercao(const PerfilMercado& perfil, const QString& tabela, const QStringList& colunas)
{
    // This order must match the rows given to executaLote: ValoresPar first, then the values of
    // the extra columns. With a pair of two columns and three extra ones, the statement has 2 + 2
    // + 3 = 7 columns and as many marks.
    const QStringList todas =
        QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} + perfil.colunasPar + colunas;
    QStringList marcas;
    for (qsizetype i = 0; i < todas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + todas.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The movement row v matched to the pair's or the unit's row a on the report key and the columns given.
QString mesmaLinha(const QString& a, const QString& v, const QStringList& colunas)
{
    // Compares columns with columns and binds nothing, so callers add no values for it. With a =
    // "s", v = "v" and one column C, it ends in "AND s.C = v.C".
    QString sql = a + QStringLiteral(".MineradorCPF_CNPJ = ") + v + QStringLiteral(".MineradorCPF_CNPJ AND ") + a +
                  QStringLiteral(".AnoBaseZev = ") + v + QStringLiteral(".AnoBaseZev");
    for (const QString& c : colunas)
        sql += QStringLiteral(" AND ") + a + QLatin1Char('.') + c + QStringLiteral(" = ") + v + QLatin1Char('.') + c;
    return sql;
}

// True for a movement row whose pair has no row in the declaration table, which may hold
// distribution lines rather than sectors. The enclosing query must give its movement table the
// alias v; s is taken inside the subquery.
QString semSetor(const PerfilMercado& perfil)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + perfil.tabelaDeclaracao() + QStringLiteral(" s WHERE ") +
           mesmaLinha(QStringLiteral("s"), QStringLiteral("v"), perfil.colunasPar) + QLatin1Char(')');
}

// The twelve months of a movement row added up; Null when a month is empty, unless the kind counts it as 0.
QString somaMeses(const PerfilMercado& perfil, const QString& prefixo)
{
    // The sum is returned without parentheses. Comparing it with 0 or wrapping it in sum() is fine
    // because + binds tighter than a comparison, but a multiplication around it would need them.
    // The parameter hides the function prefixo here.
    QStringList meses;
    for (const QString& mes : mineracao::SufixosMeses())
        meses << (perfil.mesesVaziosZero ? QStringLiteral("COALESCE(v.") + prefixo + mes + QStringLiteral(", 0)")
                                         : QStringLiteral("v.") + prefixo + mes);
    return meses.join(QStringLiteral(" + "));
}

// The row's own condition of a movement, joined to what comes before it.
QString eCondicao(const MovimentoMercado& t)
{
    // The condition is appended as it stands, so one with an OR at its top level must bring its
    // own parentheses. It may name v, the alias the movement table has in each query built here.
    return t.condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + t.condicao;
}

// The products New offers: not yet declared, with a quantity where the kind asks it.
QString naoDeclarado(const PerfilMercado& perfil, const MovimentoMercado& t)
{
    // Where empty months are not counted as 0, one empty month makes the sum Null, and Null > 0 is
    // not true: the product is then not offered.
    return semSetor(perfil) + (perfil.quantidadeNoNovo
                                   ? QStringLiteral(" AND ") + somaMeses(perfil, t.prefixo) + QStringLiteral(" > 0")
                                   : QString());
}

// Lists the report's units for which at least one movement table has a row meeting the condition.
// EXISTS joined by OR returns a unit once however many rows or movements match, with no DISTINCT.
// The subqueries are tied to m, so two bound values are enough. The profile must have at least one
// movement, or the parentheses would be empty. condicao is called while the text is built and is
// not kept.
ConsultaLista unidadesCom(const PerfilMercado& perfil, const ChaveRelatorio& chave,
                          const std::function<QString(const MovimentoMercado&)>& condicao)
{
    QStringList existe;
    for (const MovimentoMercado& t : perfil.movimentos)
        existe << QStringLiteral("EXISTS (SELECT 1 FROM ") + t.tabela + QStringLiteral(" v WHERE ") +
                      mesmaLinha(QStringLiteral("m"), QStringLiteral("v"), perfil.colunasUnidade()) +
                      QStringLiteral(" AND ") + condicao(t) + eCondicao(t) + QLatin1Char(')');
    return {QStringLiteral("SELECT m.") + perfil.colunaUnidade + QStringLiteral(", m.") + perfil.descUnidade +
                QStringLiteral(" FROM ") + perfil.tabelaUnidade +
                QStringLiteral(" m WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND (") +
                existe.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY m.") + perfil.colunaUnidade,
            {chave.declarante, chave.anoBase}};
}

} // namespace

// Here unidade holds the unit columns alone, without the product, as CondicaoUnidade expects. With
// soNaoDeclarados the products are those New offers; otherwise declared ones come too.
bool ProdutosMovimentoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& unidade,
                          bool soNaoDeclarados, QList<ProdutoMovimento>& produtos, QSqlError* erro)
{
    produtos.clear();
    const QString produto = perfil.colunaProduto();
    QStringList partes;
    QVariantList valores;
    for (const MovimentoMercado& t : perfil.movimentos) {
        partes << QStringLiteral("SELECT v.") + produto + QStringLiteral(" AS Id, o.") + perfil.descProduto +
                      QStringLiteral(" AS Descricao, ? AS Tipo FROM ") + t.tabela + QStringLiteral(" v JOIN ") +
                      perfil.tabelaProduto + QStringLiteral(" o ON o.") + produto + QStringLiteral(" = v.") + produto +
                      CondicaoUnidade(perfil, QStringLiteral("v")) + eCondicao(t) +
                      (soNaoDeclarados ? QStringLiteral(" AND ") + naoDeclarado(perfil, t) : QString());
        // The type comes first because its mark stands in the SELECT list, ahead of those in the
        // WHERE clause. The values of the movements follow one another as the parts of the UNION
        // do.
        valores << t.tipo << ValoresPar(chave, unidade);
    }
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT Id, Descricao, Tipo FROM (") + partes.join(QStringLiteral(" UNION ")) +
                         QStringLiteral(") ORDER BY Descricao COLLATE PTBR, Id"),
                     valores);
    if (!linhas)
        return ex.entregaErro(erro);
    // UNION drops equal rows, but a product moved under two types still comes as two, since Tipo
    // differs. The row read first is kept, so a product appears once in the list, in the order of
    // the query.
    for (const QVariantList& l : *linhas) {
        const qint64 id = l.at(0).toLongLong();
        if (std::none_of(produtos.cbegin(), produtos.cend(),
                         [id](const ProdutoMovimento& p) { return p.idProduto == id; }))
            produtos << ProdutoMovimento{id, l.at(1).toString(), l.at(2).toString()};
    }
    return true;
}

// Turns a unit code into the unit's full key. A true result with unidade left empty means that the
// report has no such unit, so callers must test both.
bool UnidadePar(const PerfilMercado& perfil, const ChaveRelatorio& chave, qint64 codigo,
                std::optional<ParMercado>& unidade, QSqlError* erro)
{
    unidade.reset();
    const QStringList colunas = perfil.colunasUnidade();
    // Where the code alone is the unit's key, it is returned without a query, so a filled result
    // does not prove here that the unit exists.
    if (colunas == QStringList{perfil.colunaUnidade}) {
        unidade = ParMercado{codigo};
        return true;
    }
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                         perfil.tabelaUnidade + QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ") +
                         perfil.colunaUnidade + QStringLiteral(" = ? LIMIT 1"),
                     {chave.declarante, chave.anoBase, codigo});
    if (!linhas)
        return ex.entregaErro(erro);
    // The columns were selected in the order of colunasUnidade, so the row serves as the key that
    // ValoresPar binds.
    if (!linhas->isEmpty())
        unidade = linhas->constFirst();
    return true;
}

// Gives the movement types of a pair that is still undeclared. Each movement table adds its own
// type as a constant when it has a row of the pair, and UNION reduces repeated types to one. Once
// the pair is declared, semSetor rejects the rows and the list comes back empty, which is not an
// error.
bool TiposMovimentoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                       QStringList& tipos, QSqlError* erro)
{
    tipos.clear();
    QStringList partes;
    QVariantList valores;
    for (const MovimentoMercado& t : perfil.movimentos) {
        partes << QStringLiteral("SELECT ? AS Tipo FROM ") + t.tabela + QStringLiteral(" v") +
                      CondicaoPar(perfil, QStringLiteral("v")) + eCondicao(t) + QStringLiteral(" AND ") +
                      semSetor(perfil);
        valores << t.tipo << ValoresPar(chave, par);
    }
    Execucao ex;
    const auto linhas = ex.seleciona(partes.join(QStringLiteral(" UNION ")), valores);
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        tipos << l.at(0).toString();
    return true;
}

// Destinations are asked for when some movement other than consumption has a total that is not 0.
// Each movement is tested apart, so totals of 5 and -5 in two of them do not cancel out.
bool DestinosPedidosPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par, bool& pedidos,
                        QSqlError* erro)
{
    pedidos = false;
    QStringList somas;
    QVariantList valores;
    for (const MovimentoMercado& t : perfil.movimentos) {
        if (t.tipo == kMovimentoConsumo)
            continue;
        // sum() over no rows is Null, and Null <> 0 is not true, so a movement without rows for
        // the pair asks for nothing. A row whose month total is Null is left out of the sum in the
        // same way.
        somas << QStringLiteral("(SELECT sum(") + somaMeses(perfil, t.prefixo) + QStringLiteral(") FROM ") + t.tabela +
                     QStringLiteral(" v") + CondicaoPar(perfil, QStringLiteral("v")) + eCondicao(t) +
                     QStringLiteral(") <> 0");
        valores << ValoresPar(chave, par);
    }
    // With consumption alone there is nothing to test: the answer stays false, and no WHERE
    // without a condition is sent.
    if (somas.isEmpty())
        return true;
    Execucao ex;
    pedidos = ex.existe(QStringLiteral("SELECT 1 WHERE ") + somas.join(QStringLiteral(" OR ")), valores);
    return ex.entregaErro(erro);
}

// Where the kind asks no quantity on opening, "1 = 1" fills the place of the condition between two
// ANDs, and a movement row is enough for its unit to be listed, declared or not.
ConsultaLista ConsultaUnidadesComMovimento(const PerfilMercado& perfil, const ChaveRelatorio& chave)
{
    return unidadesCom(perfil, chave, [&perfil](const MovimentoMercado& t) {
        return perfil.quantidadeNaAbertura ? somaMeses(perfil, t.prefixo) + QStringLiteral(" > 0")
                                           : QStringLiteral("1 = 1");
    });
}

// The test is made per movement row, so a unit with three products, two of them declared, stays in
// the list until the third is declared too.
ConsultaLista ConsultaUnidadesNaoDeclaradas(const PerfilMercado& perfil, const ChaveRelatorio& chave)
{
    return unidadesCom(perfil, chave, [&perfil](const MovimentoMercado& t) { return naoDeclarado(perfil, t); });
}

// Begins with " WHERE ", so it must follow the whole FROM and its joins, and further conditions
// are added with AND. Its marks are matched by ValoresPar given the unit's key without the
// product.
QString CondicaoUnidade(const PerfilMercado& perfil, const QString& alias)
{
    const QString p = prefixo(alias);
    QString sql = QStringLiteral(" WHERE ") + p + QStringLiteral("MineradorCPF_CNPJ = ? AND ") + p +
                  QStringLiteral("AnoBaseZev = ?");
    for (const QString& coluna : perfil.colunasUnidade())
        sql += QStringLiteral(" AND ") + p + coluna + QStringLiteral(" = ?");
    return sql;
}

// The product is the last mark, so a pair's values must end with it; GravaDistribuicaoPar relies
// on this when it drops the last value to get the unit. A unit of one column gives four marks:
// declarant, year, unit, product.
QString CondicaoPar(const PerfilMercado& perfil, const QString& alias)
{
    return CondicaoUnidade(perfil, alias) + QStringLiteral(" AND ") + prefixo(alias) + perfil.colunaProduto() +
           QStringLiteral(" = ?");
}

// The length of par is not checked. It must hold the unit columns alone for CondicaoUnidade, and
// those plus the product for CondicaoPar and insercao.
QVariantList ValoresPar(const ChaveRelatorio& chave, const ParMercado& par)
{
    return QVariantList{chave.declarante, chave.anoBase} + par;
}

// Destinations are read from the municipality table, so a distribution saved with destinations
// disabled, which writes none there, comes back with an empty list of destinations. Line number
// order gives back the order in which they were saved.
bool LeDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                       DistribuicaoProduto& dados, QSqlError* erro)
{
    dados = {};
    Execucao ex;
    // The LEFT JOIN keeps a destination whose municipality has no row in tb_Municipio, with an
    // empty name. The country is an inner join, so its row must exist.
    const auto destinos = ex.seleciona(
        QStringLiteral("SELECT d.IdPais, d.IdUF, d.IdMunicipio, d.ParticipPercentualAproximada, p.DescPais, "
                       "m.DescMunicipio FROM ") +
            perfil.tabelaMunicipio +
            QStringLiteral(" d JOIN tb_Pais p ON p.IdPais = d.IdPais LEFT JOIN tb_Municipio m ON m.IdMunicipio = "
                           "d.IdMunicipio") +
            CondicaoPar(perfil, QStringLiteral("d")) + QStringLiteral(" ORDER BY d.IdNumRegistro"),
        ValoresPar(chave, par));
    // A kind without sectors has none to read.
    const auto setores =
        perfil.tabelaSetorial.isEmpty()
            ? std::optional<QList<QVariantList>>(QList<QVariantList>())
            : ex.seleciona(QStringLiteral("SELECT s.IdUsoDestinacao, s.PercentualConsumo, u.DescUsoDestinacao, "
                                          "u.DescGrupoUsoDestinacao FROM ") +
                               perfil.tabelaSetorial +
                               QStringLiteral(" s JOIN tb_Uso_Destinacao u ON u.IdUsoDestinacao = s.IdUsoDestinacao") +
                               CondicaoPar(perfil, QStringLiteral("s")) + QStringLiteral(" ORDER BY s.rowid"),
                           ValoresPar(chave, par));
    // One check covers both reads and must come before either result is dereferenced.
    if (!ex.ok())
        return ex.entregaErro(erro);
    for (const QVariantList& l : *destinos) {
        DestinoDistribuicao d;
        d.idPais = l.at(0).toLongLong();
        d.idUF = l.at(1).toString();
        d.idMunicipio = l.at(2).toLongLong();
        // A Null share leaves participacao unset, so it stays distinct from a stored 0.
        if (!l.at(3).isNull())
            d.participacao = l.at(3).toDouble();
        d.descPais = l.at(4).toString();
        d.descMunicipio = l.at(5).toString();
        dados.destinos << d;
    }
    for (const QVariantList& l : *setores)
        dados.setores << SetorDistribuicao{l.at(0).toLongLong(), l.at(1).toDouble(), l.at(2).toString(),
                                           l.at(3).toString()};
    return true;
}

// Replaces all the pair's distribution rows with the lists given; nothing is merged with what was
// stored. Buyers are not touched. If no share and no sector is above 0, the pair ends without rows
// and counts as undeclared again.
bool GravaDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                          const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                          const QList<SetorDistribuicao>& setores, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // A unit deleted meanwhile (by another screen) takes no rows: the mineral water's tables have no foreign key
        // that would refuse them.
        if (!ex.existe(QStringLiteral("SELECT 1 FROM ") + perfil.tabelaUnidade + CondicaoUnidade(perfil, {}),
                       ValoresPar(chave, par.mid(0, par.size() - 1))))
            return ex.ok() && ex.recusa(QStringLiteral("Registro não encontrado."));
        if (!apaga(ex, perfil, chave, par))
            return false;
        // Line numbers are unique over the whole table: every report and pair.
        qint64 proximo = numeracao::ProximoNumero(ex, perfil.tabelaDistribuicao, QStringLiteral("IdNumRegistro"));
        QList<QVariantList> linhas;
        QList<QVariantList> municipios;
        for (const DestinoDistribuicao& d : destinos) {
            if (!d.participacao || *d.participacao <= 0)
                continue;
            // With destinations disabled the line is stored under Brazil with the UF kept for
            // abroad, whatever the entry holds. With them enabled, that UF replaces just an empty
            // one.
            const qint64 pais = destinosHabilitados ? d.idPais : kIdPaisBrasil;
            const QString uf = destinosHabilitados && !d.idUF.isEmpty() ? d.idUF : kUFExterior;
            const QVariantList linha = ValoresPar(chave, par) << pais << uf << proximo++;
            linhas << linha;
            // The municipality row repeats the whole distribution line, number included, and adds
            // the municipality and the share. The share is stored nowhere else, so with
            // destinations disabled it only decides whether a line is written.
            if (destinosHabilitados)
                municipios << (QVariantList(linha) << d.idMunicipio.value_or(kMunicipioExterior) << *d.participacao);
        }
        QList<QVariantList> usos;
        for (const SetorDistribuicao& s : setores)
            if (s.percentual > 0)
                usos << (ValoresPar(chave, par) << s.idUso << s.percentual);
        // The same order as the values appended to linha above; the two must change together.
        const QStringList destino{QStringLiteral("IdPais"), QStringLiteral("IdUF"), QStringLiteral("IdNumRegistro")};
        // Distribution lines go in before the municipality rows that repeat their key, and a
        // failure stops the chain. The test for no uses also keeps a kind without sectors from an
        // INSERT on a table with no name.
        return ex.executaLote(insercao(perfil, perfil.tabelaDistribuicao, destino), linhas) &&
               ex.executaLote(insercao(perfil, perfil.tabelaMunicipio,
                                       destino + QStringList{QStringLiteral("IdMunicipio"),
                                                             QStringLiteral("ParticipPercentualAproximada")}),
                              municipios) &&
               (usos.isEmpty() ||
                ex.executaLote(insercao(perfil, perfil.tabelaSetorial,
                                        {QStringLiteral("IdUsoDestinacao"), QStringLiteral("PercentualConsumo")}),
                               usos));
    });
}

// Works on the caller's Execucao, so the deletion belongs to the caller's transaction and is
// undone with it. Tables are emptied in the profile's order, which puts the buyers last, after the
// rows that detail them.
bool ExcluiCompradoresPar(Execucao& ex, const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par)
{
    for (const QString& tabela : perfil.tabelasComprador)
        ex.executa(QStringLiteral("DELETE FROM ") + tabela + CondicaoPar(perfil), ValoresPar(chave, par));
    return ex.ok();
}

// For deleting the buyers on their own. Code already inside a transaction takes the overload with
// Execucao instead.
bool ExcluiCompradoresPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                          QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return ExcluiCompradoresPar(ex, perfil, chave, par); });
}

// Tells whether buyers of the pair use a given municipality, country or use, or, for the remaining
// kind, whether the pair has any buyer; id is then ignored. existem is meaningful when the
// function returns true.
bool ExistemCompradoresPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                           DependenciaComprador tipo, qint64 id, bool& existem, QSqlError* erro)
{
    // The buyer tables in the profile's order: municipalities, countries, uses (where buyers name them), then the
    // buyers.
    static const QStringList colunas{QStringLiteral("IdMunicipio"), QStringLiteral("IdPais"),
                                     QStringLiteral("IdUsoDestinacao")};
    // The index picks both the table and its column, so colunas and tabelasComprador must keep the
    // same order. Uso may be asked only of a profile with a uses table.
    const int indice = tipo == DependenciaComprador::Municipio ? 0
                       : tipo == DependenciaComprador::Pais    ? 1
                       : tipo == DependenciaComprador::Uso     ? 2
                                                               : 3;
    // The buyers are taken with last() because their position varies: index 2 in a profile without
    // a uses table, 3 in one with it.
    QString sql = QStringLiteral("SELECT 1 FROM ") +
                  (indice < 3 ? perfil.tabelasComprador.at(indice) : perfil.tabelasComprador.last()) +
                  CondicaoPar(perfil);
    QVariantList valores = ValoresPar(chave, par);
    if (indice < 3) {
        sql += QStringLiteral(" AND ") + colunas.at(indice) + QStringLiteral(" = ?");
        valores << id;
    }
    Execucao ex;
    existem = ex.existe(sql, valores);
    return ex.entregaErro(erro);
}

// Buyers and distribution go in one transaction, buyers first, so a failure in the second step
// does not leave a distribution stripped of its buyers.
bool ExcluiDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                           QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        return ExcluiCompradoresPar(ex, perfil, chave, par) && apaga(ex, perfil, chave, par);
    });
}

ConsultaPorGrupos ConsultaDistribuicoesDeclaradasPar(const PerfilMercado& perfil, const ChaveRelatorio& chave)
{
    // The groups are the report's units by name, each counted when the list reaches it: the list reads the
    // products it shows whatever the report holds. The units of a group are found first (by their code) and their
    // declaring rows (sectors, or the distribution lines of a kind without sectors) then by the whole unit key: the
    // plant's rows are keyed by its owner before the plant. Where the products' catalogue is short, each of its
    // products is looked up among a unit's rows instead: a pair may have many lines, which grouping would read.
    const QString produto = perfil.colunaProduto();
    // In the catalogue form s exists only inside the EXISTS, so the outer columns must come from m
    // and o. In the other form they come from the declaring row s.
    const QString u = perfil.produtosPorCatalogo ? QStringLiteral("m.") : QStringLiteral("s.");
    const QString p = perfil.produtosPorCatalogo ? QStringLiteral("o.") : QStringLiteral("s.");
    QStringList unidade;
    for (const QString& c : perfil.colunasUnidade())
        unidade << u + c;
    const QString colunas = u + QStringLiteral("MineradorCPF_CNPJ, ") + u + QStringLiteral("AnoBaseZev, ") +
                            unidade.join(QStringLiteral(", ")) + QStringLiteral(", m.") + perfil.descUnidade +
                            QStringLiteral(", ") + p + produto + QStringLiteral(", o.") + perfil.descProduto;
    // The unit codes arrive as one JSON array, so the statement keeps the same text and a single
    // mark however many units the groups bring.
    const QString doGrupo = QStringLiteral(" WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.") +
                            perfil.colunaUnidade + QStringLiteral(" IN (SELECT value FROM json_each(?))");
    // SQLite does not reorder a CROSS JOIN, so the units are read first and lead to their products
    // or declaring rows. In the second form GROUP BY turns a pair's lines into one row: five
    // destinations still give one entry. The first needs no grouping, as EXISTS does not multiply
    // rows.
    const QString declaradas =
        perfil.produtosPorCatalogo
            ? QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + perfil.tabelaUnidade +
                  QStringLiteral(" m CROSS JOIN ") + perfil.tabelaProduto + QStringLiteral(" o") + doGrupo +
                  QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + perfil.tabelaDeclaracao() +
                  QStringLiteral(" s WHERE ") +
                  mesmaLinha(QStringLiteral("s"), QStringLiteral("m"), perfil.colunasUnidade()) +
                  QStringLiteral(" AND s.") + produto + QStringLiteral(" = o.") + produto + QLatin1Char(')')
            : QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + perfil.tabelaUnidade +
                  QStringLiteral(" m CROSS JOIN ") + perfil.tabelaDeclaracao() + QStringLiteral(" s ON ") +
                  mesmaLinha(QStringLiteral("m"), QStringLiteral("s"), perfil.colunasUnidade()) +
                  QStringLiteral(" JOIN ") + perfil.tabelaProduto + QStringLiteral(" o ON o.") + produto +
                  QStringLiteral(" = s.") + produto + doGrupo + QStringLiteral(" GROUP BY ") +
                  unidade.join(QStringLiteral(", ")) + QStringLiteral(", s.") + produto;
    // Binds the first two marks alone. The JSON array of units, and for the page of rows the limit
    // and offset after it, are left for whoever runs the queries, in that order.
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // The count wraps the same SELECT as the rows, so both agree on what is a declared product; a
    // change to declaradas reaches the two.
    return {ConsultaUnidadesPorNome(chave, perfil.tabelaUnidade, perfil.colunaUnidade, perfil.descUnidade),
            {declaradas + QStringLiteral(" ORDER BY ") + u + perfil.colunaUnidade + QStringLiteral(", o.") +
                 perfil.descProduto + QStringLiteral(" COLLATE PTBR, ") + p + produto +
                 QStringLiteral(" LIMIT ? OFFSET ?"),
             relatorio},
            {QStringLiteral("SELECT count(*) FROM (") + declaradas + QLatin1Char(')'), relatorio}};
}

// The country kIdPaisOutros is not offered for choice, but LeDistribuicaoPar does not filter it,
// so a stored destination that has it is still read.
ConsultaLista ConsultaPaises()
{
    return {QStringLiteral("SELECT IdPais, DescPais FROM tb_Pais WHERE IdPais <> ? ORDER BY DescPais COLLATE PTBR"),
            {kIdPaisOutros}};
}

ConsultaLista ConsultaUFs()
{
    return {QStringLiteral("SELECT IdUF FROM tb_UF ORDER BY IdUF"), {}};
}

// There is no ORDER BY, so the caller must not count on any order of the names.
ConsultaLista ConsultaMunicipiosUF(const QString& idUF)
{
    return {QStringLiteral("SELECT IdMunicipio, DescMunicipio FROM tb_Municipio WHERE IdUF = ?"), {idUF}};
}

// Neither sorted nor grouped; UsosPorGrupo gives the catalogue in order, with the groups.
ConsultaLista ConsultaUsos()
{
    return {QStringLiteral("SELECT IdUsoDestinacao, DescUsoDestinacao FROM tb_Uso_Destinacao"), {}};
}

// Sorting by group first keeps the uses of a group together, so a reader can start a new group
// when the name changes. The id comes last to settle the order of equal descriptions. On failure
// the list is left empty.
bool UsosPorGrupo(QList<UsoCatalogo>& usos, QSqlError* erro)
{
    usos.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT IdUsoDestinacao, DescUsoDestinacao, DescGrupoUsoDestinacao FROM "
                       "tb_Uso_Destinacao ORDER BY DescGrupoUsoDestinacao COLLATE PTBR, DescUsoDestinacao COLLATE "
                       "PTBR, IdUsoDestinacao"));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        usos << UsoCatalogo{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString()};
    return true;
}

} // namespace zev
