/*
 * Stores, reads and lists the buyers of a unit's product, building its SQL from the table and
 * column names of a PerfilCompradores. Names are pasted into the text while data travels as bound
 * values, so the markers and the value list must keep one order: report key, pair columns, then
 * the buyer's id. The readers run on an Execucao of their own and pass its error on through
 * entregaErro. The writers do all their steps on the one Execucao that EmTransacao hands them, and
 * a step that returns false ends the work. The functions named Consulta run nothing here: they
 * return SQL with its values for the caller to execute.
 */
#include "unidades/mercado/CompradoresMercado.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "core/Validacao.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <QVariant>

#include <algorithm>

namespace zev {

namespace {

// A use as the lists show it, "group - use" over tb_Uso_Destinacao AS u. A use the user added has no group: it reads
// " - USE", as the distributions show it.
const QString kTextoUso =
    QStringLiteral("ifnull(u.DescGrupoUsoDestinacao, '') || ' - ' || ifnull(u.DescUsoDestinacao, '')");

// The columns named after an alias, joined by commas.
QString comAlias(const QStringList& colunas, const QString& alias)
{
    QStringList r;
    for (const QString& c : colunas)
        r << alias + u'.' + c;
    return r.join(QStringLiteral(", "));
}

// The report key and the columns given, equal in the rows of the two aliases.
QString mesmasColunas(const QString& a, const QString& b, const QStringList& colunas)
{
    QString sql;
    // With a = "v", b = "d" and one column X this gives "v.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ
    // AND v.AnoBaseZev = d.AnoBaseZev AND v.X = d.X". It holds no markers, so it can be placed in
    // a join or a subquery without shifting the bound values.
    for (const QString& c : QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} + colunas)
        sql +=
            (sql.isEmpty() ? QString() : QStringLiteral(" AND ")) + a + u'.' + c + QStringLiteral(" = ") + b + u'.' + c;
    return sql;
}

// The condition that picks one buyer's rows, in the buyer table and in its child tables alike,
// since they share these key columns. It is appended straight after a table name or a join, so
// CondicaoPar has to bring the WHERE, and its markers are filled by valoresComprador.
QString doComprador(const PerfilCompradores& perfil, const QString& alias = {})
{
    return CondicaoPar(*perfil.mercado, alias) + QStringLiteral(" AND ") + (alias.isEmpty() ? alias : alias + u'.') +
           QStringLiteral("CPF_CNPJ = ?");
}

// The id goes last because doComprador puts its marker last. gravaFilhos also counts on this order
// when it takes the product from the place before the id.
QVariantList valoresComprador(const ChaveRelatorio& chave, const ParMercado& par, const QString& cpfCnpj)
{
    return ValoresPar(chave, par) << cpfCnpj;
}

// The buyer's children: destinations and, where a buyer names them, uses.
QStringList tabelasFilhas(const PerfilCompradores& perfil)
{
    QStringList r{perfil.tabelaMunicipios, perfil.tabelaPaises};
    if (!perfil.tabelaUsos.isEmpty())
        r << perfil.tabelaUsos;
    return r;
}

// The deletes are issued one after the other and their outcome is read once, from ex.ok() at the
// end.
bool apagaFilhos(Execucao& ex, const PerfilCompradores& perfil, const QVariantList& chave)
{
    for (const QString& tabela : tabelasFilhas(perfil))
        ex.executa(QStringLiteral("DELETE FROM ") + tabela + doComprador(perfil), chave);
    return ex.ok();
}

// Adds the destinations and uses of d under a buyer key that must have no such rows yet: the
// inserts are plain ones, so AlteraCompradorPar empties the child tables first. The shared
// catalogue is extended afterwards, and nothing here takes a relation out of it.
bool gravaFilhos(Execucao& ex, const PerfilCompradores& perfil, const QVariantList& chave, const CompradorMercado& d,
                 qint64 idProdutoUso)
{
    // These columns must stand in the order of the values in chave, because each child row is that
    // key followed by one id.
    const QString colunas = QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev, ") +
                            perfil.mercado->colunasPar.join(QStringLiteral(", ")) + QStringLiteral(", CPF_CNPJ, ");
    // One marker for each key value; the child's own id takes the "?" added after them. A pair of
    // two columns makes a key of five values, hence six markers.
    const QString marcas = QStringLiteral("?, ").repeated(chave.size());
    const auto lote = [&](const QString& tabela, const QString& coluna, const QList<qint64>& ids) {
        QList<QVariantList> linhas;
        // The key is copied for each row, so that the id is added to the copy and chave stays as
        // it was for the next row and the next table.
        for (const qint64 id : ids)
            linhas << (QVariantList(chave) << id);
        return ex.executaLote(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas + coluna +
                                  QStringLiteral(") VALUES (") + marcas + QStringLiteral("?)"),
                              linhas);
    };
    if (!lote(perfil.tabelaMunicipios, QStringLiteral("IdMunicipio"), d.municipios) ||
        !lote(perfil.tabelaPaises, QStringLiteral("IdPais"), d.paises) ||
        (!perfil.tabelaUsos.isEmpty() && !lote(perfil.tabelaUsos, QStringLiteral("IdUsoDestinacao"), d.usos)))
        return false;
    // The catalogue's own rows are kept as installed; only missing relations are added, marked as the user's. A
    // stored buyer changed with no product named relates nothing.
    if (idProdutoUso <= 0)
        return true;
    // The key ends with the pair's product and then the buyer's id, so size() - 2 is the product:
    // in a key of five values, index 3. OR IGNORE lets a relation that is already there stand with
    // its Inclusao untouched.
    if (!perfil.tabelaProdutoComercial.isEmpty())
        ex.executa(QStringLiteral("INSERT OR IGNORE INTO ") + perfil.tabelaProdutoComercial + QStringLiteral(" (") +
                       perfil.mercado->colunaProduto() + QStringLiteral(", ") + perfil.colunaProdutoUso +
                       QStringLiteral(", Inclusao) VALUES (?, ?, 1)"),
                   {chave.at(chave.size() - 2), idProdutoUso});
    if (perfil.tabelaProdutoUso.isEmpty())
        return true;
    QList<QVariantList> usos;
    // Each use of the buyer is paired with the same product: product 5 with uses 3 and 8 gives the
    // rows (5, 3) and (5, 8).
    for (const qint64 uso : d.usos)
        usos << QVariantList{idProdutoUso, uso};
    return ex.executaLote(QStringLiteral("INSERT OR IGNORE INTO ") + perfil.tabelaProdutoUso + QStringLiteral(" (") +
                              perfil.colunaProdutoUso + QStringLiteral(", IdUsoDestinacao, Inclusao) VALUES (?, ?, 1)"),
                          usos);
}

// The refusal text doubles as the switch: a profile that leaves it empty accepts a buyer without a
// product. Zero and negative ids count as no product named.
bool exigeProduto(Execucao& ex, const PerfilCompradores& perfil, qint64 idProdutoUso)
{
    return perfil.semProdutoComercial.isEmpty() || idProdutoUso > 0 || ex.recusa(perfil.semProdutoComercial);
}

// Internal buyers' ids are punctuated, so only the country rows of external buyers hold plain numbers.
qint64 proximoNumero(Execucao& ex, const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par)
{
    // The scope starts with the report key, so numbering begins again in each report, and each
    // column of colunasNumeracao narrows it further.
    QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    QVariantList valores{chave.declarante, chave.anoBase};
    for (const QString& coluna : perfil.colunasNumeracao) {
        colunas << coluna;
        // The column's position in colunasPar is also the position of its value in par, so both
        // must keep the same order and the column must be one of the pair's. With pair columns {A,
        // B} and numbering by {A}, the values are the report key and par[0], and buyers of every B
        // share one sequence.
        valores << par.value(perfil.mercado->colunasPar.indexOf(coluna));
    }
    return numeracao::ProximoNumero(ex, perfil.tabelaPaises, QStringLiteral("CPF_CNPJ"), colunas, valores);
}

// A name left blank is stored as none; any other as it was typed.
QVariant nome(const std::optional<QString>& nome)
{
    // An absent name and "   " both become a null value, while " Loja " keeps its spaces, since
    // trimming is used for the test alone.
    return nome && !nome->trimmed().isEmpty() ? QVariant(*nome) : QVariant();
}

// Takes the first column of each row as an id. The optional is dereferenced without a test, so
// callers must have seen ex.ok() before coming here.
QList<qint64> ids(const std::optional<QList<QVariantList>>& linhas)
{
    QList<qint64> r;
    for (const QVariantList& l : *linhas)
        r << l.at(0).toLongLong();
    return r;
}

// The profile must hold a movement of type kMovimentoVenda, because the iterator found is
// dereferenced at once. The reference points into the profile and lives no longer than it does.
const MovimentoMercado& vendas(const PerfilMercado& perfil)
{
    return *std::find_if(perfil.movimentos.cbegin(), perfil.movimentos.cend(),
                         [](const MovimentoMercado& m) { return m.tipo == kMovimentoVenda; });
}

// The distribution row d has a sales row of its pair, where the lists ask for one.
QString comVenda(const PerfilCompradores& perfil)
{
    // An empty text leaves the caller's WHERE as it is, so a profile with listasSemVendas offers
    // what is distributed, sold or not.
    if (perfil.listasSemVendas)
        return {};
    // The subquery is tied to the outer row through the alias d, which the query using it must
    // give to its distribution table. All the pair's columns are compared, so a sale of another
    // product of the same unit does not count.
    const PerfilMercado& m = *perfil.mercado;
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + vendas(m).tabela + QStringLiteral(" v WHERE ") +
           mesmasColunas(QStringLiteral("v"), QStringLiteral("d"), m.colunasPar) + u')';
}

} // namespace

// The result keeps a pointer to mercado, not a copy, so the distribution's profile must outlive
// the buyers' profile.
PerfilCompradores CompradoresDoMercado(const PerfilMercado& mercado)
{
    const QStringList& tabelas = mercado.tabelasComprador;
    PerfilCompradores p;
    p.mercado = &mercado;
    p.tabelaMunicipios = tabelas.at(0);
    p.tabelaPaises = tabelas.at(1);
    // The tables are read by position. Three names are municipalities, countries and buyer, which
    // leaves tabelaUsos empty; with four, the third is the uses. The buyer table is the last in
    // both cases.
    if (tabelas.size() > 3)
        p.tabelaUsos = tabelas.at(2);
    p.tabelaComprador = tabelas.last();
    return p;
}

// The outcome has three forms: an error returns false, a unit that does not exist returns true
// with an empty unidade, and a unit found returns true with its columns in the order of
// colunasUnidade(), ready to be the head of a pair.
bool UnidadeDoCodigo(const PerfilCompradores& perfil, const ChaveRelatorio& chave, qint64 codigo, ParMercado& unidade,
                     QSqlError* erro)
{
    const PerfilMercado& m = *perfil.mercado;
    const QString colunas = m.colunasUnidade().join(QStringLiteral(", "));
    Execucao ex;
    // The ordering matters only if several rows carry the code: LIMIT 1 then picks the same one on
    // every call.
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + m.tabelaUnidade +
                         QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ") + m.colunaUnidade +
                         QStringLiteral(" = ? ORDER BY ") + colunas + QStringLiteral(" LIMIT 1"),
                     {chave.declarante, chave.anoBase, codigo});
    unidade = linhas && !linhas->isEmpty() ? linhas->first() : ParMercado{};
    return ex.entregaErro(erro);
}

bool UnidadeMedida(const PerfilCompradores& perfil, qint64 idProduto, QString& unidade, QSqlError* erro)
{
    // A unit of measure named by the profile answers for every product without touching the
    // database, so idProduto is not looked at in this case.
    if (!perfil.unidadeMedida.isEmpty()) {
        unidade = perfil.unidadeMedida;
        return true;
    }
    Execucao ex;
    unidade = ex.valor(QStringLiteral("SELECT Unidade FROM ") + perfil.mercado->tabelaProduto +
                           QStringLiteral(" WHERE ") + perfil.mercado->colunaProduto() + QStringLiteral(" = ?"),
                       {idProduto})
                  .toString()
                  .trimmed();
    return ex.entregaErro(erro);
}

// The number is only a forecast: nothing is reserved, and IncluiCompradorPar works it out again
// inside its transaction. The number stored can therefore differ from the one shown if another
// external buyer was saved in between.
bool ProximoNumeroExternoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                             qint64& numero, QSqlError* erro)
{
    Execucao ex;
    numero = proximoNumero(ex, perfil, chave, par);
    return ex.entregaErro(erro);
}

bool CompradorCadastradoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                            const QString& cpfCnpj, bool& cadastrado, QSqlError* erro)
{
    Execucao ex;
    cadastrado = ex.existe(QStringLiteral("SELECT 1 FROM ") + perfil.tabelaComprador + doComprador(perfil),
                           valoresComprador(chave, par, cpfCnpj));
    return ex.entregaErro(erro);
}

bool TotalCompradoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                      double& total, QSqlError* erro)
{
    Execucao ex;
    // SQLite's TOTAL gives 0.0 where no row matches, while SUM would give NULL, so a pair without
    // buyers reads as zero.
    total = ex.valor(QStringLiteral("SELECT TOTAL(Quantidade) FROM ") + perfil.tabelaComprador +
                         CondicaoPar(*perfil.mercado),
                     ValoresPar(chave, par))
                .toDouble();
    return ex.entregaErro(erro);
}

bool TotalVendidoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par, double& total,
                     QSqlError* erro)
{
    const MovimentoMercado& venda = vendas(*perfil.mercado);
    QStringList meses;
    // Each month is guarded on its own because a NULL term would make the whole row's sum NULL,
    // and TOTAL would then skip the row. Months of 10, NULL and 5 add up to 15.
    for (const QString& mes : mineracao::SufixosMeses())
        meses << QStringLiteral("COALESCE(") + venda.prefixo + mes + QStringLiteral(", 0)");
    QString sql = QStringLiteral("SELECT TOTAL(") + meses.join(QStringLiteral(" + ")) + QStringLiteral(") FROM ") +
                  venda.tabela + CondicaoPar(*perfil.mercado);
    QVariantList valores = ValoresPar(chave, par);
    // When the pair's product is the one without sales, the two conditions on the product
    // contradict each other, no row matches and the total is 0. The value is appended last, as its
    // marker is.
    if (perfil.produtoSemVendas) {
        sql += QStringLiteral(" AND ") + perfil.mercado->colunaProduto() + QStringLiteral(" <> ?");
        valores << *perfil.produtoSemVendas;
    }
    Execucao ex;
    total = ex.valor(sql, valores).toDouble();
    return ex.entregaErro(erro);
}

bool MercadosDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                             bool& interno, bool& externo, QSqlError* erro)
{
    Execucao ex;
    // Both questions share this text and differ only in the country test. A row whose IdPais is
    // NULL satisfies neither, since SQL comparisons with NULL are not true.
    const QString sql =
        QStringLiteral("SELECT 1 FROM ") + perfil.mercado->tabelaMunicipio + CondicaoPar(*perfil.mercado);
    interno = ex.existe(sql + QStringLiteral(" AND IdPais = ?"), ValoresPar(chave, par) << kIdPaisBrasil);
    externo = ex.existe(sql + QStringLiteral(" AND IdPais <> ?"), ValoresPar(chave, par) << kIdPaisBrasil);
    return ex.entregaErro(erro);
}

// The data is cleared first, so it is empty both on failure and when the buyer is not stored; the
// return value tells the two apart, false for an error and true for a buyer not found.
bool LeCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                    const QString& cpfCnpj, std::optional<CompradorMercado>& dados, QSqlError* erro)
{
    dados.reset();
    Execucao ex;
    const QVariantList k = valoresComprador(chave, par, cpfCnpj);
    const QString condicao = doComprador(perfil);
    const auto linha = ex.seleciona(QStringLiteral("SELECT MercadoConsumidor, Nome, Quantidade, Valor FROM ") +
                                        perfil.tabelaComprador + condicao,
                                    k);
    const auto filhos = [&](const QString& coluna, const QString& tabela) {
        return ex.seleciona(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela + condicao +
                                QStringLiteral(" ORDER BY ") + coluna,
                            k);
    };
    const auto municipios = filhos(QStringLiteral("IdMunicipio"), perfil.tabelaMunicipios);
    const auto paises = filhos(QStringLiteral("IdPais"), perfil.tabelaPaises);
    // A profile without uses gets an empty list instead of an empty optional, so that ids() can
    // read it like the other two.
    const auto usos = perfil.tabelaUsos.isEmpty() ? std::make_optional(QList<QVariantList>())
                                                  : filhos(QStringLiteral("IdUsoDestinacao"), perfil.tabelaUsos);
    // One test covers all the reads above, and it must come before any of their optionals is
    // dereferenced.
    if (!ex.ok())
        return ex.entregaErro(erro);
    if (linha->isEmpty())
        return true;
    const QVariantList& l = linha->first();
    CompradorMercado d;
    d.cpfCnpj = cpfCnpj;
    d.mercado = l.at(0).toString();
    // A NULL name stays as no name, matching what nome() stores, so a buyer read and saved again
    // does not gain an empty text.
    if (!l.at(1).isNull())
        d.nome = l.at(1).toString();
    d.quantidade = l.at(2).toDouble();
    d.valor = l.at(3).toDouble();
    d.municipios = ids(municipios);
    d.paises = ids(paises);
    d.usos = ids(usos);
    dados = d;
    return true;
}

// The steps depend on their order: the unit and the product are checked, the external number is
// drawn, the key is built with it, and only then are the duplicate test and the inserts possible.
bool IncluiCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                        CompradorMercado& dados, qint64 idProdutoUso, QSqlError* erro)
{
    // The work is done on a copy, so a save that fails leaves the caller's cpfCnpj as it was,
    // without a number that was never stored.
    CompradorMercado d = dados;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // The unit is checked only where UnidadeDaTabela recognises the profile's unit table. The
        // product is the last value of the pair, so par.mid(0, size - 1) leaves just the unit's
        // columns, in step with colunasUnidade().
        const std::optional<unidades::UnidadeRelatorio> unidade =
            unidades::UnidadeDaTabela(perfil.mercado->tabelaUnidade);
        if (unidade &&
            !unidades::ExigeUnidade(ex, chave, *unidade, perfil.mercado->colunasUnidade(), par.mid(0, par.size() - 1)))
            return false;
        if (!exigeProduto(ex, perfil, idProdutoUso))
            return false;
        // For an external buyer any id that came in is replaced. Drawing the number inside the
        // transaction keeps it together with the insert that uses it.
        if (d.mercado == kMercadoExterno)
            d.cpfCnpj = QString::number(proximoNumero(ex, perfil, chave, par));
        const QVariantList k = valoresComprador(chave, par, d.cpfCnpj);
        // Asking first gives the user the profile's own message for a key already taken.
        if (ex.existe(QStringLiteral("SELECT 1 FROM ") + perfil.tabelaComprador + doComprador(perfil), k))
            return ex.recusa(perfil.duplicado);
        // The key's markers come from k.size() and four more follow for the buyer's own columns: a
        // key of five values makes nine markers, filled by a copy of k with the four values added.
        if (!ex.executa(QStringLiteral("INSERT INTO ") + perfil.tabelaComprador +
                            QStringLiteral(" (MineradorCPF_CNPJ, AnoBaseZev, ") +
                            perfil.mercado->colunasPar.join(QStringLiteral(", ")) +
                            QStringLiteral(", CPF_CNPJ, MercadoConsumidor, Nome, Quantidade, Valor) VALUES (") +
                            QStringLiteral("?, ").repeated(k.size()) + QStringLiteral("?, ?, ?, ?)"),
                        QVariantList(k) << d.mercado << nome(d.nome) << d.quantidade << d.valor))
            return false;
        return gravaFilhos(ex, perfil, k, d, idProdutoUso);
    });
    if (ok)
        dados = d;
    return ok;
}

// The buyer's row is updated in place and its children are replaced as a whole, so the lists in
// dados must be complete: an id left out of them is deleted. Taking a use off the buyer leaves the
// catalogue's relation of product and use standing.
bool AlteraCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                        const CompradorMercado& dados, qint64 idProdutoUso, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList k = valoresComprador(chave, par, dados.cpfCnpj);
        // The new values come before the key here, because the markers of SET precede those of
        // WHERE.
        if (!ex.executa(QStringLiteral("UPDATE ") + perfil.tabelaComprador +
                            QStringLiteral(" SET MercadoConsumidor = ?, Nome = ?, Quantidade = ?, Valor = ?") +
                            doComprador(perfil),
                        QVariantList{dados.mercado, nome(dados.nome), dados.quantidade, dados.valor} + k))
            return false;
        // The count has to be read before the next statement runs. SQLite counts each row the
        // UPDATE matches even when its values stay the same, so saving a buyer without changes is
        // not refused; zero means the key is not stored.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(QStringLiteral("Comprador não cadastrado."));
        return apagaFilhos(ex, perfil, k) && gravaFilhos(ex, perfil, k, dados, idProdutoUso);
    });
}

// The children go before the buyer's row, with the same key. The number of rows deleted is not
// looked at, so an id that is not stored ends in success, unlike in AlteraCompradorPar. The
// catalogue relations the buyer brought in remain.
bool ExcluiCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                        const QString& cpfCnpj, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList k = valoresComprador(chave, par, cpfCnpj);
        return apagaFilhos(ex, perfil, k) &&
               ex.executa(QStringLiteral("DELETE FROM ") + perfil.tabelaComprador + doComprador(perfil), k);
    });
}

// Returns three parts: the units by name that form the groups, the rows of a group and their
// count. The last two share the same joins, so the count speaks of the rows listed. Only the
// report key is bound here; whoever runs them must supply the JSON array of unit codes and, for
// the rows, the limit and the offset after it.
ConsultaPorGrupos ConsultaCompradoresPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave)
{
    // A buyer is listed with its unit and its product; the groups are the report's units by name, each counted when
    // the list reaches it, so the list reads the buyers it shows whatever the report holds. A product missing from
    // the catalogue still shows its buyers, which can then be mended or deleted.
    const PerfilMercado& m = *perfil.mercado;
    const QString produto = m.colunaProduto();
    // The group's units are looked up first, then their buyers by the whole of the buyer key's head: a plant's
    // buyers are keyed by its owner before the plant.
    const QString juncoes = QStringLiteral("FROM ") + m.tabelaUnidade + QStringLiteral(" m CROSS JOIN ") +
                            perfil.tabelaComprador + QStringLiteral(" c ON ") +
                            mesmasColunas(QStringLiteral("c"), QStringLiteral("m"), m.colunasUnidade()) +
                            QStringLiteral(" LEFT JOIN ") + m.tabelaProduto + QStringLiteral(" o ON o.") + produto +
                            QStringLiteral(" = c.") + produto +
                            QStringLiteral(" WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.") +
                            m.colunaUnidade + QStringLiteral(" IN (SELECT value FROM json_each(?))");
    // Used twice, as selected columns and, with the buyer's id, as the end of the ordering.
    // Without that tie-break, rows equal in product, market and name could change places between
    // pages read by LIMIT and OFFSET.
    const QString par = comAlias(m.colunasPar, QStringLiteral("c"));
    // Unidade is selected as NULL when the profile names a unit for all products, so the columns
    // keep their number and positions. FormataNumero and the PTBR collation are not part of SQLite
    // and must be registered on the connection that runs this text.
    const QString linhas =
        QStringLiteral("SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, ") + par + QStringLiteral(", m.") + m.descUnidade +
        QStringLiteral(", o.") + m.descProduto +
        (perfil.unidadeMedida.isEmpty() ? QStringLiteral(", o.Unidade") : QStringLiteral(", NULL AS Unidade")) +
        QStringLiteral(", c.CPF_CNPJ, c.MercadoConsumidor, CASE c.MercadoConsumidor WHEN 'I' THEN "
                       "'Interno' ELSE 'Externo' END AS vMercadoConsumidor, c.Nome, c.Quantidade, c.Valor, "
                       "FormataNumero(c.Quantidade, '#,##0') AS vQuantidade, FormataNumero(c.Valor, '#,##0.00') AS "
                       "vValor ") +
        juncoes + QStringLiteral(" ORDER BY o.") + m.descProduto +
        QStringLiteral(" COLLATE PTBR, vMercadoConsumidor, c.Nome COLLATE PTBR, ") + par +
        QStringLiteral(", c.CPF_CNPJ LIMIT ? OFFSET ?");
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    return {ConsultaUnidadesPorNome(chave, m.tabelaUnidade, m.colunaUnidade, m.descUnidade),
            {linhas, relatorio},
            {QStringLiteral("SELECT count(*) ") + juncoes, relatorio}};
}

// Each unit of the report is looked up once, its distribution lines read up to the first with a sale, rather than
// every distribution line of the report joined to its unit and the units made distinct again.
ConsultaLista ConsultaUnidadesCompradores(const PerfilCompradores& perfil, const ChaveRelatorio& chave)
{
    const PerfilMercado& m = *perfil.mercado;
    // With listasSemVendas the unit is looked for among the destination rows and comVenda adds
    // nothing; otherwise a distribution line and a sale of the same pair are both needed.
    return {QStringLiteral("SELECT m.") + m.colunaUnidade + QStringLiteral(", m.") + m.descUnidade +
                QStringLiteral(" FROM ") + m.tabelaUnidade +
                QStringLiteral(" m WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM ") +
                (perfil.listasSemVendas ? m.tabelaMunicipio : m.tabelaDistribuicao) + QStringLiteral(" d WHERE ") +
                mesmasColunas(QStringLiteral("d"), QStringLiteral("m"), m.colunasUnidade()) + comVenda(perfil) +
                QStringLiteral(") ORDER BY m.") + m.colunaUnidade,
            {chave.declarante, chave.anoBase}};
}

// The pair is passed without its product, so the values are the report key and the unit's columns
// alone. The plain JOIN leaves out a product missing from the catalogue, which
// ConsultaCompradoresPar would still list by its buyers.
ConsultaLista ConsultaProdutosCompradores(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                          const ParMercado& unidade)
{
    const PerfilMercado& m = *perfil.mercado;
    const QString produto = m.colunaProduto();
    return {QStringLiteral("SELECT DISTINCT o.") + produto + QStringLiteral(", o.") + m.descProduto +
                QStringLiteral(" FROM ") + m.tabelaDistribuicao + QStringLiteral(" d JOIN ") + m.tabelaProduto +
                QStringLiteral(" o ON o.") + produto + QStringLiteral(" = d.") + produto +
                CondicaoUnidade(m, QStringLiteral("d")) + comVenda(perfil) + QStringLiteral(" ORDER BY o.") + produto,
            ValoresPar(chave, unidade)};
}

namespace {

// The join has to go between the table and the WHERE, hence the parameter. The text ends inside
// the WHERE, so callers continue with AND and append their own values after those of ValoresPar.
QString destinos(const PerfilCompradores& perfil, const QString& juncao = {})
{
    return QStringLiteral(" FROM ") + perfil.mercado->tabelaMunicipio + QStringLiteral(" d") + juncao +
           CondicaoPar(*perfil.mercado, QStringLiteral("d"));
}

} // namespace

ConsultaLista ConsultaUFsDistribuidasPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                         const ParMercado& par)
{
    // The same state appears in one row per destination, so DISTINCT reduces it to one. Requiring
    // the municipality in tb_Municipio keeps out states for which the municipality list, which
    // joins that table, would find nothing by those rows.
    return {QStringLiteral("SELECT DISTINCT d.IdUF") + destinos(perfil) +
                QStringLiteral(" AND d.IdPais = ? AND d.IdUF <> ? AND EXISTS (SELECT 1 FROM tb_Municipio u WHERE "
                               "u.IdMunicipio = d.IdMunicipio) ORDER BY d.IdUF"),
            ValoresPar(chave, par) << kIdPaisBrasil << kUFExterior};
}

ConsultaLista ConsultaMunicipiosDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                                const ParMercado& par, const QString& idUF)
{
    // The state is compared with the catalogue's row of the municipality, not with the IdUF kept
    // in the distribution.
    return {QStringLiteral("SELECT DISTINCT u.IdMunicipio, u.DescMunicipio") +
                destinos(perfil, QStringLiteral(" JOIN tb_Municipio u ON u.IdMunicipio = d.IdMunicipio")) +
                QStringLiteral(" AND u.IdUF = ? ORDER BY u.IdMunicipio"),
            ValoresPar(chave, par) << idUF};
}

ConsultaLista ConsultaPaisesDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                            const ParMercado& par)
{
    return {QStringLiteral("SELECT DISTINCT p.IdPais, p.DescPais") +
                destinos(perfil, QStringLiteral(" JOIN tb_Pais p ON p.IdPais = d.IdPais")) +
                QStringLiteral(" AND d.IdPais <> ? ORDER BY p.IdPais"),
            ValoresPar(chave, par) << kIdPaisBrasil};
}

ConsultaLista ConsultaUsosDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                          const ParMercado& par)
{
    // The catalogue table must be called u here, because kTextoUso is written with that alias.
    return {QStringLiteral("SELECT DISTINCT u.IdUsoDestinacao, ") + kTextoUso + QStringLiteral(" AS DescUso FROM ") +
                perfil.mercado->tabelaSetorial +
                QStringLiteral(" s JOIN tb_Uso_Destinacao u ON u.IdUsoDestinacao = s.IdUsoDestinacao") +
                CondicaoPar(*perfil.mercado, QStringLiteral("s")) + QStringLiteral(" ORDER BY u.IdUsoDestinacao"),
            ValoresPar(chave, par)};
}

// On failure produtos keeps what the caller had in it, because it is assigned only after the read
// has succeeded.
bool ProdutosComCompradores(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& unidade,
                            const QString& cpfCnpj, QList<qint64>& produtos, QSqlError* erro)
{
    const QString produto = perfil.mercado->colunaProduto();
    QString sql = QStringLiteral("SELECT DISTINCT ") + produto + QStringLiteral(" FROM ") + perfil.tabelaComprador +
                  CondicaoUnidade(*perfil.mercado);
    QVariantList valores = ValoresPar(chave, unidade);
    // Without an id the condition and its value are both left out, which widens the search to all
    // buyers of the unit and keeps markers and values equal in number.
    if (!cpfCnpj.isEmpty()) {
        sql += QStringLiteral(" AND CPF_CNPJ = ?");
        valores << cpfCnpj;
    }
    Execucao ex;
    const auto linhas = ex.seleciona(sql + QStringLiteral(" ORDER BY ") + produto, valores);
    if (!ex.ok())
        return ex.entregaErro(erro);
    produtos = ids(linhas);
    return true;
}

// Both lists are emptied before reading, so a failure does not leave another buyer's items in
// them. The inner joins drop an id that the catalogue lacks, although LeCompradorPar would still
// return it.
bool LeItensCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                         const QString& cpfCnpj, const QString& mercado, QList<ItemComprador>& destinos,
                         QList<ItemComprador>& usos, QSqlError* erro)
{
    destinos.clear();
    usos.clear();
    Execucao ex;
    const QVariantList k = valoresComprador(chave, par, cpfCnpj);
    const QString doFilho = doComprador(perfil, QStringLiteral("f"));
    // Only one kind of destination is read: municipalities for "I" and, for any other market text,
    // countries.
    const auto lidos =
        mercado == kMercadoInterno
            ? ex.seleciona(QStringLiteral("SELECT f.IdMunicipio, u.IdUF || '-' || u.DescMunicipio FROM ") +
                               perfil.tabelaMunicipios +
                               QStringLiteral(" f JOIN tb_Municipio u ON u.IdMunicipio = f.IdMunicipio") + doFilho +
                               QStringLiteral(" ORDER BY f.IdMunicipio"),
                           k)
            : ex.seleciona(QStringLiteral("SELECT f.IdPais, p.DescPais FROM ") + perfil.tabelaPaises +
                               QStringLiteral(" f JOIN tb_Pais p ON p.IdPais = f.IdPais") + doFilho +
                               QStringLiteral(" ORDER BY f.IdPais"),
                           k);
    const auto usosLidos =
        perfil.tabelaUsos.isEmpty()
            ? std::make_optional(QList<QVariantList>())
            : ex.seleciona(QStringLiteral("SELECT f.IdUsoDestinacao, ") + kTextoUso + QStringLiteral(" FROM ") +
                               perfil.tabelaUsos +
                               QStringLiteral(" f JOIN tb_Uso_Destinacao u ON u.IdUsoDestinacao = f.IdUsoDestinacao") +
                               doFilho + QStringLiteral(" ORDER BY f.IdUsoDestinacao"),
                           k);
    if (!ex.ok())
        return ex.entregaErro(erro);
    // Either list can be empty without being an error; a buyer that is not stored gives two empty
    // lists and true.
    for (const QVariantList& l : *lidos)
        destinos << ItemComprador{l.at(0).toLongLong(), l.at(1).toString()};
    for (const QVariantList& l : *usosLidos)
        usos << ItemComprador{l.at(0).toLongLong(), l.at(1).toString()};
    return true;
}

IdCompradorLido LeIdComprador(const QString& texto)
{
    // The digits of an id typed bare or with its separators; none when anything else is in it.
    QString digitos;
    // Separators are skipped wherever they stand, so "1-2.3" gives the digits 123. Any other
    // character, a space included, discards what was gathered: "12a" ends with no digits and is
    // refused by its length below.
    for (const QChar c : texto) {
        if (c.isDigit()) {
            digitos += c;
        } else if (c != u'.' && c != u'-' && c != u'/') {
            digitos.clear();
            break;
        }
    }
    // Length decides which check applies, and a number that fails its check falls through to the
    // refusal. The accepted id is returned formatted, the form in which it serves as the buyer's
    // key.
    if (digitos.size() == 11 && ValidaCPF(digitos))
        return {FormataCPF(digitos), {}};
    if (digitos.size() == 14 && ValidaCNPJRaiz(digitos))
        return {FormataCNPJ(digitos), {}};
    // The message depends on the length alone: eleven digits that fail the check end in a full
    // stop, while thirteen digits, none, or fourteen that fail end in an exclamation mark. Exactly
    // one of the two fields is filled, so a caller can test recusa.
    return {{}, digitos.size() == 11 ? QStringLiteral("CPF/CNPJ Inválido.") : QStringLiteral("CPF/CNPJ Inválido!")};
}

} // namespace zev
