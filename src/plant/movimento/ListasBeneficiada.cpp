/*
 * Builds the parameterised SQL behind the beneficiated movement lists and runs the few lookups
 * that need an answer at once. The functions that return a ConsultaLista or ConsultaPorGrupos run
 * nothing: they pair a statement with its values, which must stand in the order of the
 * placeholders in the text. The lookups that return bool open their own Execucao, fill an output
 * argument and report through the return value and the optional error whether the read worked.
 * Ores and beneficiated products share one input number, IdMinerio, so several statements look in
 * both catalogues or choose the table by the number's range. The SQL relies on SQLite features
 * such as json_each and rowid.
 */
#include "plant/movimento/ListasBeneficiada.h"

#include "core/BancoDados.h"

#include "unidades/dadosbasicos/ListasUnidade.h"
#include <QSet>

namespace zev::usina {

namespace {

// Returns an SQL expression, not a text: both arguments are pasted into the statement as they are,
// so pass column names, never values typed by a user. A description "Areia" with unit "t" reads
// "Areia  (t)", and with a NULL or empty unit "Areia  (-)". A NULL description makes the whole
// text NULL, as || does with any NULL operand.
QString ComUnidade(const QString& descricao, const QString& unidade)
{
    return QStringLiteral("%1 || '  (' || COALESCE(NULLIF(%2, ''), '-') || ')'").arg(descricao, unidade);
}

// A statement over the report's rows: its two key values first.
ConsultaLista DoRelatorio(const QString& sql, const ChaveRelatorio& chave, const QVariantList& outros = {})
{
    // The declarant and the base year are bound first, so a statement passed here must have those
    // two placeholders before its others, and `outros` must follow the order of the rest.
    return {sql, QVariantList{chave.declarante, chave.anoBase} + outros};
}

} // namespace

// The left join keeps a plant that has balance rows but no tb_Usina row; it is listed with a NULL
// name. DISTINCT folds the several balance rows of one plant into one entry.
ConsultaLista ConsultaUsinasComBalanco(const ChaveRelatorio& chave)
{
    return DoRelatorio(QStringLiteral("SELECT DISTINCT b.IdUsina, u.DescUsina FROM tb_Balanco_Massa b LEFT JOIN "
                                      "tb_Usina u ON u.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ AND u.AnoBaseZev = "
                                      "b.AnoBaseZev AND u.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ AND "
                                      "u.IdUsina = b.IdUsina WHERE b.MineradorCPF_CNPJ = ? AND b.AnoBaseZev = ? "
                                      "ORDER BY b.IdUsina"),
                       chave);
}

// The balance's IdMinerio may name an ore or a product, so both catalogues are left joined and the
// CASE takes the ore's text when an ore matches, else the product's. An item found in neither
// stays in the list with a NULL text.
ConsultaLista ConsultaItensAlimentados(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina)
{
    return {QStringLiteral("SELECT DISTINCT b.IdMinerio, CASE WHEN m.IdMinerio IS NOT NULL THEN ") +
                ComUnidade(QStringLiteral("m.DescMinerio"), QStringLiteral("m.Unidade")) + QStringLiteral(" ELSE ") +
                ComUnidade(QStringLiteral("p.DescProdutoBeneficiado"), QStringLiteral("p.Unidade")) +
                QStringLiteral(" END AS DescMinerio FROM tb_Balanco_Massa b "
                               "LEFT JOIN tb_Minerio m ON m.IdMinerio = b.IdMinerio "
                               "LEFT JOIN tb_Produto_Beneficiado p ON p.IdProdutoBeneficiado = b.IdMinerio "
                               "WHERE b.MineradorCPF_CNPJ = ? AND b.AnoBaseZev = ? AND b.ProprietarioCPF_CNPJ = ? "
                               "AND b.IdUsina = ? ORDER BY b.IdMinerio"),
            {chave.declarante, chave.anoBase, proprietario, idUsina}};
}

// The column names of the union come from its first SELECT, so products also arrive as IdMinerio
// and DescMinerio. ORDER BY 1 sorts the whole union by number, not just its second half.
ConsultaLista ConsultaTodosItens()
{
    return {QStringLiteral("SELECT IdMinerio, ") +
                ComUnidade(QStringLiteral("DescMinerio"), QStringLiteral("Unidade")) +
                QStringLiteral(" AS DescMinerio FROM tb_Minerio UNION ALL SELECT IdProdutoBeneficiado, ") +
                ComUnidade(QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Unidade")) +
                QStringLiteral(" FROM tb_Produto_Beneficiado ORDER BY 1"),
            {}};
}

ConsultaLista ConsultaUsinaDaLinha(const ChaveRelatorio& chave, const LinhaBeneficiada& linha)
{
    return DoRelatorio(QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? AND IdUsina = ?"),
                       chave, {linha.proprietario, linha.idUsina});
}

ConsultaLista ConsultaItemDaLinha(const LinhaBeneficiada& linha)
{
    // Wrapping the full list gives the stored line the same text as the open list. The outer
    // filter on IdMinerio finds products too, since the union gives their number that name.
    const ConsultaLista todos = ConsultaTodosItens();
    return {QStringLiteral("SELECT * FROM (") + todos.sql + QStringLiteral(") WHERE IdMinerio = ?"), {linha.idMinerio}};
}

ConsultaLista ConsultaProdutoDaLinha(const LinhaBeneficiada& linha)
{
    // The aliases spell the columns as ConsultaProdutosLivres does, so a list bound to those names
    // can take either statement.
    return {QStringLiteral("SELECT IdProdutoBeneficiado AS idProdutoBeneficiado, DescProdutoBeneficiado AS "
                           "descprodutobeneficiado FROM tb_Produto_Beneficiado WHERE IdProdutoBeneficiado = ?"),
            {linha.idProduto}};
}

ConsultaLista ConsultaNomesSubstancias(const QList<qint64>& ids)
{
    // One placeholder is made for each id, so three ids give "IN (?, ?, ?)" and the values stay
    // bound, not pasted. No ids give "IN ()", which SQLite accepts and which matches no row. The
    // result comes by number, not in the order of `ids`, and a repeated id still yields one row.
    QStringList marcas;
    QVariantList valores;
    for (const qint64 id : ids) {
        marcas << QStringLiteral("?");
        valores << id;
    }
    return {QStringLiteral("SELECT IdSubstancia, DescSubstancia FROM tb_Substancia WHERE IdSubstancia IN (") +
                marcas.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY IdSubstancia"),
            valores};
}

bool QuantidadeSubstancias(int& quantidade, QSqlError* erro)
{
    Execucao ex;
    const QVariant n = ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Substancia"));
    // The count is written before the error is handed over, so a caller must check the return
    // value before it uses the number; a zero alone does not tell an empty catalogue from a failed
    // read.
    quantidade = n.toInt();
    return ex.entregaErro(erro);
}

ConsultaLista ConsultaSubstanciasDeclaradas(const ChaveRelatorio& chave, qint64 idMinerio)
{
    // The number's range tells the kind of input: below kIdMinerioInicial it is a product, whose
    // substances come from the beneficiated lines; from that value on it is an ore, read from raw
    // production. DISTINCT is needed because several lines of the report may declare the same
    // substance.
    if (idMinerio < kIdMinerioInicial)
        return {QStringLiteral("SELECT DISTINCT s.IdSubstancia, c.DescSubstancia AS DescSubstancia_f "
                               "FROM tb_Mov_Producao_Beneficiada_Substancia s "
                               "JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia "
                               "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.IdProdutoBeneficiado = ? "
                               "ORDER BY s.IdSubstancia"),
                {chave.declarante, chave.anoBase, idMinerio}};
    return {QStringLiteral("SELECT DISTINCT s.IdSubstancia, c.DescSubstancia AS DescSubstancia_f "
                           "FROM tb_Mov_Producao_Bruta_Substancia s "
                           "JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia "
                           "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.IdMinerio = ? "
                           "ORDER BY s.IdSubstancia"),
            {chave.declarante, chave.anoBase, idMinerio}};
}

ConsultaLista ConsultaCatalogoSubstancias()
{
    return {QStringLiteral("SELECT IdSubstancia, DescSubstancia, DescSubstancia AS DescSubstancia_f FROM tb_Substancia "
                           "ORDER BY IdSubstancia"),
            {}};
}

// A product is offered when some KVT substance links it to a substance of the subquery, and
// dropped when this plant, owner and input already have a line for it. One product can be reached
// through several KVT substances, hence the DISTINCT.
ConsultaLista ConsultaProdutosLivres(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool catalogoInteiro)
{
    QString substancias;
    QVariantList valores;
    // Each branch sets the subquery and its values together. The catalogue branch has no
    // placeholders and so leaves `valores` empty; the other two bind three.
    if (catalogoInteiro) {
        substancias = QStringLiteral("SELECT IdSubstancia FROM tb_Substancia");
    } else if (!linha.entradaMinerio()) {
        substancias = QStringLiteral("SELECT IdSubstancia FROM tb_Mov_Producao_Beneficiada_Substancia WHERE "
                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdProdutoBeneficiado = ?");
        valores = {chave.declarante, chave.anoBase, linha.idMinerio};
    } else {
        substancias = QStringLiteral("SELECT IdSubstancia FROM tb_Mov_Producao_Bruta_Substancia WHERE "
                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ?");
        valores = {chave.declarante, chave.anoBase, linha.idMinerio};
    }
    // The subquery stands in the text before the NOT EXISTS, so its values go first and the five
    // of the line's key after them: five in all for the whole catalogue, eight otherwise. Moving
    // either part of the statement means moving its values too.
    return {QStringLiteral("SELECT DISTINCT p.IdProdutoBeneficiado AS idProdutoBeneficiado, ") +
                ComUnidade(QStringLiteral("p.DescProdutoBeneficiado"), QStringLiteral("p.Unidade")) +
                QStringLiteral(" AS descprodutobeneficiado FROM tb_Produto_Beneficiado p "
                               "JOIN tb_Relacao_Substancia_KVT_Produto_Beneficiado kp "
                               "ON kp.IdProdutoBeneficiado = p.IdProdutoBeneficiado "
                               "JOIN tb_Relacao_Substancia_ZEV_KVT zk ON zk.IdSubstanciaKVT = kp.IdSubstanciaKVT "
                               "WHERE zk.IdSubstancia IN (") +
                substancias +
                QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Beneficiada_Minerio h "
                               "WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND h.ProprietarioCPF_CNPJ = ? "
                               "AND h.IdUsina = ? AND h.IdMinerio = ? "
                               "AND h.IdProdutoBeneficiado = p.IdProdutoBeneficiado) "
                               "ORDER BY p.IdProdutoBeneficiado"),
            valores +
                QVariantList{chave.declarante, chave.anoBase, linha.proprietario, linha.idUsina, linha.idMinerio}};
}

// The bound values cover only the report's key; the placeholders for the group's JSON array, LIMIT
// and OFFSET are left to the reader of the groups. The row id after the product's text breaks
// ties, so lines with equal texts keep one order and paging neither repeats nor skips them. PTBR
// is not a collation built into SQLite, so the connection must have it registered.
ConsultaPorGrupos ConsultaLinhasBeneficiadas(const ChaveRelatorio& chave)
{
    // The groups are the report's plants by name, each counted when the list reaches it, so the list reads the
    // lines it shows whatever the report holds. The plants lead the join (CROSS JOIN keeps them first), so a group
    // reads its own lines by their key and not the report's.
    const QString linhas = QStringLiteral(
        "SELECT h.rowid AS rowid, u.DescUsina, "
        "CASE WHEN o.IdMinerio IS NOT NULL THEN o.DescMinerio || '(' || coalesce(nullif(o.Unidade, ''), '-') || ')' "
        "ELSE i.DescProdutoBeneficiado || '  (' || ifnull(i.Unidade, '') || ')' END AS DescMinerio_f, "
        "b.DescProdutoBeneficiado || '  (' || ifnull(b.Unidade, '') || ')' AS DescProdutoBeneficiado_f, "
        "h.AnoBaseZev, h.EstoqueFinal, h.EstoqueInicial, h.IdMinerio, h.IdProdutoBeneficiado, h.IdUsina, "
        "h.MineradorCPF_CNPJ, h.ProprietarioCPF_CNPJ, h.AjusteEstoque, h.SinalAjusteEstoque "
        "FROM tb_Usina u CROSS JOIN tb_Mov_Producao_Beneficiada_Minerio h ON h.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
        "AND h.AnoBaseZev = u.AnoBaseZev AND h.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND h.IdUsina = u.IdUsina "
        "LEFT JOIN tb_Minerio o ON o.IdMinerio = h.IdMinerio "
        "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = h.IdProdutoBeneficiado "
        "LEFT JOIN tb_Produto_Beneficiado i ON i.IdProdutoBeneficiado = h.IdMinerio "
        "WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND u.IdUsina IN (SELECT value FROM json_each(?)) "
        "ORDER BY DescProdutoBeneficiado_f COLLATE PTBR, h.rowid LIMIT ? OFFSET ?");
    // The count must see the same lines as the page statement, so both share the join of plants to
    // lines and the WHERE. The name joins are left out because they only supply texts; a filter
    // added to one statement belongs in the other as well.
    const QString contagem = QStringLiteral(
        "SELECT count(*) FROM tb_Usina u CROSS JOIN tb_Mov_Producao_Beneficiada_Minerio h ON h.MineradorCPF_CNPJ = "
        "u.MineradorCPF_CNPJ AND h.AnoBaseZev = u.AnoBaseZev AND h.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ "
        "AND h.IdUsina = u.IdUsina WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? "
        "AND u.IdUsina IN (SELECT value FROM json_each(?))");
    return {ConsultaUnidadesPorNome(chave, QStringLiteral("tb_Usina"), QStringLiteral("IdUsina"),
                                    QStringLiteral("DescUsina")),
            DoRelatorio(linhas, chave), DoRelatorio(contagem, chave)};
}

bool UnidadeReservaSubstancia(qint64 idSubstancia, QString& unidade, QSqlError* erro)
{
    Execucao ex;
    unidade =
        ex.valor(QStringLiteral("SELECT UnidadeReserva FROM tb_Substancia WHERE IdSubstancia = ?"), {idSubstancia})
            .toString();
    return ex.entregaErro(erro);
}

bool LeUnidadesSubstanciaUsina(qint64 idSubstancia, UnidadesSubstanciaUsina& unidades, QSqlError* erro)
{
    // Starting from the defaults means a substance that is not in the catalogue still returns
    // true, with the grade unit "%" and the other two texts empty.
    unidades = {};
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT UnidadeContido, UnidadeTeorUsina, Simbolo FROM tb_Substancia WHERE IdSubstancia = ?"),
        {idSubstancia});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty()) {
        const QVariantList& l = linhas->first();
        unidades.contido = l.at(0).toString().trimmed();
        // Only a NULL grade unit keeps the default "%". A stored empty text replaces it with an
        // empty unit, and " g/t " becomes "g/t".
        if (!l.at(1).isNull())
            unidades.teor = l.at(1).toString().trimmed();
        unidades.simbolo = l.at(2).toString();
    }
    return true;
}

// The return value tells only that the read worked; whether substances are invalid is told by
// `invalidas`. With 3 and 9 related to the product, the list 3 "A", 5 "B", 9 "C" gives "B". A
// product without any relation makes every given substance invalid.
bool SubstanciasInvalidas(qint64 idProduto, const QList<std::pair<qint64, QString>>& substancias, QString& invalidas,
                          QSqlError* erro)
{
    invalidas.clear();
    Execucao ex;
    const auto relacionadas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT z.IdSubstancia FROM tb_Relacao_Substancia_KVT_Produto_Beneficiado p "
                       "JOIN tb_Relacao_Substancia_ZEV_KVT z ON z.IdSubstanciaKVT = p.IdSubstanciaKVT "
                       "WHERE p.IdProdutoBeneficiado = ?"),
        {idProduto});
    if (!relacionadas)
        return ex.entregaErro(erro);
    QSet<qint64> ids;
    for (const QVariantList& l : *relacionadas)
        ids.insert(l.at(0).toLongLong());
    QStringList nomes;
    for (const auto& [id, nome] : substancias)
        if (!ids.contains(id))
            nomes << nome;
    invalidas = nomes.join(QStringLiteral(", "));
    return true;
}

// The NOT wraps number and owner as a pair. Testing each for inequality and joining the tests with
// AND would also drop the owner's other plants and another owner's plant of the same number.
// `usinas` is cleared first, so a failed read leaves it empty.
bool UsinasDestino(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, QList<UsinaDestino>& usinas,
                   QSqlError* erro)
{
    usinas.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdUsina, DescUsina, ProprietarioCPF_CNPJ FROM tb_Usina "
                                                    "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND NOT "
                                                    "(IdUsina = ? AND ProprietarioCPF_CNPJ = ?) ORDER BY IdUsina"),
                                     {chave.declarante, chave.anoBase, linha.idUsina, linha.proprietario});
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        usinas << UsinaDestino{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString()};
    return true;
}

} // namespace zev::usina
