/*
 * Reads and writes the cost groups of a plant's beneficiated products, and builds the list queries
 * that offer plants and stored groups. Products come from the production movement as long as no
 * group of the plant holds them; the choice is checked for a common unit, composed into a name and
 * a total, and stored as one group row with its product and cost rows. The SQL is put together
 * from shared fragments whose placeholders are bound by position, so the values must follow the
 * order report key, owner, plant, group. Inserting and changing a group each run in one
 * transaction, while the cost rows, the price and the deletion go through the routines in
 * unidades, steered by one table description.
 */
#include "plant/custo/CustoTratamentoUsina.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "unidades/custo/GruposCusto.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

namespace zev::usina {

namespace {

// Describes the plant's tables to the shared cost routines. The owner and plant columns stand in
// the same order as the values ChaveGrupo and ChaveUnidadeCusto are given; changing one side alone
// would bind values to the wrong columns.
const unidades::TabelasCusto kTabelas{QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
                                      QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
                                      QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
                                      {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                      QStringLiteral("IdGrupoProdutoBeneficiado"),
                                      QStringLiteral("O grupo de produtos beneficiados não está mais gravado.")};

// The twelve months of a figure added, an empty month counting 0.
QString SomaMeses(const QString& alias, const QString& figura)
{
    // Each month needs its own ifnull, since in SQL one NULL term makes the whole sum NULL. For
    // alias p and figure QtdProducao the first term is ifnull(p.QtdProducaoJan, 0).
    QStringList termos;
    for (const char* m : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        termos << QStringLiteral("ifnull(%1.%2%3, 0)").arg(alias, figura, QString::fromLatin1(m));
    // The brackets keep the sum a single operand wherever a query places it.
    return QLatin1Char('(') + termos.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

// The plant's rows of a table with the report key, the owner and the plant number.
const QString kDaUsina = QStringLiteral("%1.MineradorCPF_CNPJ = ? AND %1.AnoBaseZev = ? AND "
                                        "%1.ProprietarioCPF_CNPJ = ? AND %1.IdUsina = ?");
// A table's rows of the plant row u.
const QString kComUsina =
    QStringLiteral("%1.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND %1.AnoBaseZev = u.AnoBaseZev "
                   "AND %1.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND %1.IdUsina = u.IdUsina");
// No group of the plant holds the production row p's product.
const QString kSemGrupo =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe d WHERE "
                   "d.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND d.AnoBaseZev = p.AnoBaseZev "
                   "AND d.ProprietarioCPF_CNPJ = p.ProprietarioCPF_CNPJ AND d.IdUsina = p.IdUsina "
                   "AND d.IdProdutoBeneficiado = p.IdProdutoBeneficiado AND d.id = 1)");

// Cuts at the first bracket, not the last: "Areia (t)" gives "Areia", and "Brita (fina) (t)" gives
// "Brita". A text without a bracket is only trimmed.
QString Cortado(const QString& texto)
{
    const qsizetype parentese = texto.indexOf(QLatin1Char('('));
    return (parentese < 0 ? texto : texto.left(parentese)).trimmed();
}

// The five values in the order the group conditions and inserts of this source bind them.
QVariantList ChaveGrupo(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo)
{
    return {chave.declarante, chave.anoBase, proprietario, idUsina, idGrupo};
}

} // namespace

QString ProdutoCusto::texto() const
{
    return nome + QStringLiteral(" (") + unidade + QLatin1Char(')');
}

// Gives one line per product, its months summed over all its production rows of the plant. The
// joins leave out production whose plant or product is not registered, and a product already held
// by a group of the plant does not come back.
bool ProdutosLivres(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                    QList<ProdutoCusto>& produtos, QSqlError* erro)
{
    produtos.clear();
    Execucao ex;
    // The three fragments are filled by a single arg call, which replaces each mark in one pass.
    // kDaUsina takes its alias first, and since that mark occurs several times in it, one arg
    // fills them all.
    const auto rows = ex.seleciona(
        QStringLiteral("SELECT p.IdProdutoBeneficiado, ifnull(b.DescProdutoBeneficiado, ''), ifnull(b.Unidade, ''), "
                       "SUM(%1) FROM tb_Mov_Producao_Beneficiada_Producao p "
                       "JOIN tb_Usina u ON u.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND u.AnoBaseZev = p.AnoBaseZev "
                       "AND u.ProprietarioCPF_CNPJ = p.ProprietarioCPF_CNPJ AND u.IdUsina = p.IdUsina "
                       "JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = p.IdProdutoBeneficiado "
                       "WHERE %2 AND %3 GROUP BY p.IdProdutoBeneficiado ORDER BY p.IdProdutoBeneficiado")
            .arg(SomaMeses(QStringLiteral("p"), QStringLiteral("QtdProducao")), kDaUsina.arg(QLatin1Char('p')),
                 kSemGrupo),
        {chave.declarante, chave.anoBase, proprietario, idUsina});
    if (!rows)
        return ex.entregaErro(erro);
    for (const QVariantList& r : *rows) {
        // The unit is kept twice: as stored for the text shown, and trimmed for comparing, so that
        // "t " and "t" count as the same unit.
        const QString unidade = r.at(2).toString();
        produtos << ProdutoCusto{r.at(0).toLongLong(), r.at(1).toString(), unidade, unidade.trimmed(),
                                 r.at(3).toDouble()};
    }
    return true;
}

// Returns the row of the first ticked product whose unit differs from the reference, which is the
// first unit among the ticked ones that is not blank. Blank units before the reference are passed
// over, while one after it counts as different. Ticked units "", "t", "kg" give row 2; nothing
// ticked gives no row. The loop ends with the shorter list.
std::optional<int> UnidadeDiferente(const QList<ProdutoCusto>& produtos, const QList<bool>& marcas)
{
    std::optional<QString> referencia;
    for (int r = 0; r < produtos.size() && r < marcas.size(); ++r) {
        if (!marcas.at(r))
            continue;
        const QString& unidade = produtos.at(r).unidadeCatalogo;
        if (!referencia) {
            if (!unidade.isEmpty())
                referencia = unidade;
            continue;
        }
        if (unidade != *referencia)
            return r;
    }
    return std::nullopt;
}

// Areia (t) with 10 and Brita (t) with 5 give the name "Areia (t) + Brita (t)", the description
// "Areia + Brita" and a production of 15. The production stays without a value when nothing is
// chosen, which differs from a total of 0.
ComposicaoProdutos ComporProdutos(const QList<ProdutoCusto>& escolhidos)
{
    ComposicaoProdutos c;
    for (const ProdutoCusto& p : escolhidos) {
        if (!p.unidadeCatalogo.isEmpty())
            c.unidade = p.unidadeCatalogo;
        const QString texto = p.texto();
        // An empty name marks the first product; texto() always holds at least the brackets, so
        // this branch is taken once.
        if (c.denominacao.isEmpty()) {
            c.denominacao = texto;
            c.descricao = Cortado(texto);
            c.producao = p.producao;
            continue;
        }
        // A text is compared with the whole box: a product named again after another one is listed again.
        if (texto != c.denominacao)
            c.denominacao += QStringLiteral(" + ") + texto;
        c.producao = c.producao.value_or(0) + p.producao;
        c.descricao += QStringLiteral(" + ") + Cortado(texto);
    }
    return c;
}

// Asks whether any sales row of the plant has a year's value above 0. The test is made row by row,
// not on a total over the products. An empty product list means every product of the plant.
bool HaVendasUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                   const QList<qint64>& produtos, bool& ha, QSqlError* erro)
{
    QVariantList valores{chave.declarante, chave.anoBase, proprietario, idUsina};
    QString sql = QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Beneficiada_Venda v WHERE ") +
                  kDaUsina.arg(QLatin1Char('v')) + QStringLiteral(" AND ") +
                  SomaMeses(QStringLiteral("v"), QStringLiteral("ValorVenda")) + QStringLiteral(" > 0");
    if (!produtos.isEmpty()) {
        // One placeholder per product, matched by the values appended below in the same order; an
        // empty IN list is avoided by the test above.
        sql += QStringLiteral(" AND v.IdProdutoBeneficiado IN (") +
               QStringList(produtos.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        for (const qint64 p : produtos)
            valores << p;
    }
    Execucao ex;
    ha = ex.existe(sql, valores);
    return ex.entregaErro(erro);
}

// Looks the plant up by its number alone within the report. When there is no such plant the call
// still succeeds and leaves the owner argument as it came, so the caller must set it beforehand.
bool LeProprietarioUsina(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro)
{
    Execucao ex;
    const QVariant dono = ex.valor(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina WHERE "
                                                  "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ?"),
                                   {chave.declarante, chave.anoBase, idUsina});
    if (!ex.ok())
        return ex.entregaErro(erro);
    if (!dono.isNull())
        proprietario = dono.toString();
    return true;
}

namespace {

// The first mark takes a further condition on the plant, the second ties production to the plant,
// the third takes a further condition on production. EXISTS lists a plant once however many
// production rows it has.
const QString kUsinasComProducao =
    QStringLiteral("SELECT u.IdUsina, u.DescUsina FROM tb_Usina u WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? %1"
                   "AND EXISTS (SELECT 1 FROM tb_Mov_Producao_Beneficiada_Producao p WHERE %2 %3) ORDER BY u.IdUsina");

} // namespace

ConsultaLista ConsultaUsinasComProducao(const ChaveRelatorio& chave)
{
    return {kUsinasComProducao.arg(QString(), kComUsina.arg(QLatin1Char('p')), QString()),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaUsinaComProducao(const ChaveRelatorio& chave, qint64 idUsina)
{
    // The added condition ends in a space because the template puts AND directly after the mark.
    // Its placeholder follows the two of the report key, so the plant number is bound third.
    return {kUsinasComProducao.arg(QStringLiteral("AND u.IdUsina = ? "), kComUsina.arg(QLatin1Char('p')), QString()),
            {chave.declarante, chave.anoBase, idUsina}};
}

ConsultaLista ConsultaUsinasSemGrupo(const ChaveRelatorio& chave)
{
    // The group condition sits inside the EXISTS, on the same production row: a plant stays on
    // offer while at least one of its produced products is in no group, even if others are
    // grouped.
    return {kUsinasComProducao.arg(QString(), kComUsina.arg(QLatin1Char('p')), QStringLiteral("AND ") + kSemGrupo),
            {chave.declarante, chave.anoBase}};
}

// The description is static and built once, so nothing that depends on the report may go into it;
// the key is passed apart.
ConsultaPorGrupos ConsultaGruposCustoUsina(const ChaveRelatorio& chave)
{
    // Every group of the report's plants, by owner, plant and number; its total as vw_Total_Custo_Beneficiamento
    // sums it, over the group's own rows.
    static const unidades::ListaGruposCusto lista{
        QStringLiteral("g.MineradorCPF_CNPJ, g.ProprietarioCPF_CNPJ, g.AnoBaseZev, g.IdUsina, u.DescUsina, "
                       "g.IdGrupoProdutoBeneficiado, g.DescGrupoProdutoBeneficiado"),
        QStringLiteral("#,##0.00"),
        QStringLiteral("ProducaoAnoBase"),
        QStringLiteral("JOIN tb_Usina u ON ") + kComUsina.arg(QLatin1Char('g')),
        QString(),
        QString(),
        true};
    return unidades::ConsultaGruposCustoDe(kTabelas, lista, chave);
}

// Both reads share one Execucao and are checked together afterwards; the product rows may be
// dereferenced only after that check. The texts and the ids are filled in step, so the same index
// means the same product in both lists.
bool LeGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo,
                  GrupoUsinaLido& grupo, QSqlError* erro)
{
    grupo = {};
    const QVariantList chaveGrupo = ChaveGrupo(chave, proprietario, idUsina, idGrupo);
    Execucao ex;
    const auto produtos = ex.seleciona(
        QStringLiteral("SELECT ifnull(b.DescProdutoBeneficiado, ''), ifnull(b.Unidade, ''), d.IdProdutoBeneficiado "
                       "FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe d "
                       "JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = d.IdProdutoBeneficiado WHERE ") +
            kDaUsina.arg(QLatin1Char('d')) +
            QStringLiteral(" AND d.IdGrupoProdutoBeneficiado = ? ORDER BY d.IdProdutoBeneficiado"),
        chaveGrupo);
    unidades::LeCustosGrupo(ex, kTabelas, chaveGrupo, grupo.custos);
    if (!ex.ok())
        return ex.entregaErro(erro);
    for (const QVariantList& r : *produtos) {
        grupo.produtos << r.at(0).toString() + QStringLiteral(" (") + r.at(1).toString() + QLatin1Char(')');
        grupo.idsProdutos << r.at(2).toLongLong();
        // The first unit that is not blank, in product order, stands for the group.
        if (grupo.unidade.isEmpty())
            grupo.unidade = r.at(1).toString().trimmed();
    }
    return true;
}

// Checks the plant, takes the next number and writes the rows inside one transaction, so a failure
// at any step leaves no part of the group. idGrupo is set before the commit, so its value names a
// stored group only when the call returns true.
bool IncluiGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                      const NovoGrupoUsina& grupo, qint64& idGrupo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Usina,
                                    {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                    {proprietario, idUsina}))
            return false;
        idGrupo =
            unidades::ProximoGrupoCusto(ex, kTabelas, unidades::ChaveUnidadeCusto(chave, {proprietario, idUsina}));
        const QVariantList chaveGrupo = ChaveGrupo(chave, proprietario, idUsina, idGrupo);
        ex.executa(QStringLiteral("INSERT INTO tb_Usina_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, "
                                  "DescGrupoProdutoBeneficiado, Producao) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   chaveGrupo + QVariantList{grupo.descricao, grupo.producao});
        // The id of 1 written here is the one kSemGrupo looks for; with another value the product
        // would still be offered as free.
        for (const qint64 produto : grupo.produtos)
            ex.executa(QStringLiteral("INSERT INTO tb_Usina_Grupo_Produto_Beneficiado_Detalhe (MineradorCPF_CNPJ, "
                                      "AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, "
                                      "IdProdutoBeneficiado, id) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                       chaveGrupo + QVariantList{produto});
        if (!unidades::GravaCustosGrupo(ex, kTabelas, chaveGrupo, grupo.custos, true))
            return false;
        // A price that rounds to 0 is not written for a new group. The inserts above are not
        // tested one by one; the final ok() reports a failure among them.
        if (Arredonda(grupo.precoVenda, unidades::kCasasPrecoVenda) != 0)
            unidades::GravaPrecoGrupo(ex, kTabelas, chaveGrupo, grupo.precoVenda);
        return ex.ok();
    });
}

// Changes the costs and the selling price only; the products, the description and the production
// stay as stored.
bool AlteraGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo,
                      const unidades::CustosGrupo& custos, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList chaveGrupo = ChaveGrupo(chave, proprietario, idUsina, idGrupo);
        const bool existe =
            ex.existe(QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(kTabelas.grupo) + unidades::CondicaoGrupo(kTabelas),
                      chaveGrupo);
        // The error is tested first, so that a failed read is not reported as a group that no
        // longer exists.
        if (!ex.ok())
            return false;
        if (!existe)
            return ex.recusa(kTabelas.ausente);
        // Unlike on insertion, the price is written even when it is 0, so that a price taken out
        // by the user replaces the stored one. It is not tried when the costs fail.
        return unidades::GravaCustosGrupo(ex, kTabelas, chaveGrupo, custos.custos, false) &&
               unidades::GravaPrecoGrupo(ex, kTabelas, chaveGrupo, custos.precoVenda);
    });
}

bool ExcluiGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo,
                      QSqlError* erro)
{
    // Opens no transaction of its own here; the shared routine receives the table description, the
    // full key and the error target.
    return unidades::ExcluiGrupoCusto(kTabelas, ChaveGrupo(chave, proprietario, idUsina, idGrupo), erro);
}

} // namespace zev::usina
