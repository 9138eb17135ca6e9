/*
 * Lists, reads, stores and deletes the mass balance of a plant, which has one row for each item
 * fed to it. A row is keyed by declarant, base year, owner, plant and item, and the item may be an
 * ore or a processed product, told apart by its id alone. That choice decides which catalogue
 * gives the unit and which transfer table gives the quantities. Reads fill an output argument and
 * hand database errors over through erro. Saving and deleting each run in one transaction that
 * also covers the item's suppliers.
 */
#include "plant/balanco/BalancoMassa.h"
#include "core/BancoDados.h"
#include "maintenance/CascataUnidades.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

namespace zev::usina {

using mineracao::ItemUsina;

namespace {

// Appended straight to a table name, hence the leading space. The five placeholders must stay in
// the order of ValoresItem.
const QString kChaveBalanco = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                             "ProprietarioCPF_CNPJ = ? AND IdUsina = ? AND IdMinerio = ?");

// This order is shared by kChaveBalanco, both forms of TransferenciasItem and the first five
// columns of the INSERT in GravaBalanco; a change here must be made in all of them.
QVariantList ValoresItem(const ChaveRelatorio& chave, const ItemUsina& item)
{
    return {chave.declarante, chave.anoBase, item.proprietario, item.idUsina, item.idMinerio};
}

// Ores and products share the IdMinerio column of the balance, so the id range is what separates
// them: kPrimeiroMinerio and above is an ore, anything below is a product.
bool EhMinerio(qint64 id)
{
    return id >= mineracao::kPrimeiroMinerio;
}

// The transfers that feed the plant with the item, as FROM ... WHERE over the item's values.
QString TransferenciasItem(const ItemUsina& item)
{
    // Ore comes from the mine-to-plant transfers, a product from the transfers between plants. For
    // a product the plant is matched as the destination, so what it sends out is not counted. Both
    // texts take the same five values and end inside the WHERE, which lets a caller append another
    // AND.
    return EhMinerio(item.idMinerio)
               ? QStringLiteral(" FROM tb_Minerio_Transferencia_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                "AND ProprietarioCPF_CNPJ = ? AND IdUsina = ? AND IdMinerio = ?")
               : QStringLiteral(" FROM tb_Transferencia_entre_Usinas WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                "AND ProprietarioCPF_CNPJDestino = ? AND IdUsinaDestino = ? AND "
                                "IdProdutoBeneficiado = ?");
}

} // namespace

// Gives a pair of queries: the first returns the plants with their row counts in name order, the
// second one page of the rows of a single plant.
ConsultaPorGrupos ConsultaBalancosUsinas(const ChaveRelatorio& chave)
{
    // Counted over the report's own rows first, so the plants' names are read and sorted once per plant.
    const QString grupos = QStringLiteral(
        "SELECT g.IdUsina, g.n FROM (SELECT ProprietarioCPF_CNPJ, IdUsina, COUNT(*) AS n FROM tb_Balanco_Massa WHERE "
        "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? GROUP BY ProprietarioCPF_CNPJ, IdUsina) g LEFT JOIN tb_Usina u ON "
        "u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND u.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND "
        "u.IdUsina = g.IdUsina ORDER BY u.DescUsina COLLATE PTBR, g.IdUsina");
    // The item id is looked up in both catalogues, and the one without a match adds an empty text.
    // An ore named "Ferro" in "t" reads "Ferro  (t)", and with no unit "Ferro  ()". The id closes
    // the ordering so that items with equal names keep a fixed order from one page to the next.
    const QString linhas = QStringLiteral(
        "SELECT u.DescUsina, CASE WHEN o.IdMinerio IS NULL THEN '' ELSE o.DescMinerio || '  (' || ifnull(o.Unidade, "
        "'') || ')' END || CASE WHEN b.IdProdutoBeneficiado IS NULL THEN '' ELSE b.DescProdutoBeneficiado || '  (' || "
        "ifnull(b.Unidade, '') || ')' END AS DescMinerio, s.ProprietarioCPF_CNPJ, s.IdUsina, s.IdMinerio, "
        "s.QtdMinerioMinasProprias, s.QtdMinerioMinasTerceiros, s.QtdMinerioTotalTratado, s.EstoqueInicialMinerio, "
        "s.EstoqueFinalMinerio, s.AjusteEstoque, s.SinalAjusteEstoque FROM tb_Usina u JOIN tb_Balanco_Massa s ON "
        "s.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND s.AnoBaseZev = u.AnoBaseZev AND s.ProprietarioCPF_CNPJ = "
        "u.ProprietarioCPF_CNPJ AND s.IdUsina = u.IdUsina LEFT JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio LEFT "
        "JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = s.IdMinerio WHERE u.MineradorCPF_CNPJ = ? AND "
        "u.AnoBaseZev = ? AND u.IdUsina = ? ORDER BY DescMinerio COLLATE PTBR, s.IdMinerio LIMIT ? OFFSET ?");
    // The second query has five placeholders but gets two values here; the plant, the limit and
    // the offset must be added, in that order, when a page is read.
    return {{grupos, {chave.declarante, chave.anoBase, chave.declarante, chave.anoBase}},
            {linhas, {chave.declarante, chave.anoBase}}};
}

ConsultaLista ConsultaUsinasBalanco(const ChaveRelatorio& chave)
{
    // No order is asked of the database, so the reader of this list must not count on one.
    return {QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

// The owner is part of the balance key, while the plant list above yields only id and name, so a
// chosen plant needs this lookup before its balance can be addressed.
bool ProprietarioUsina(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro)
{
    Execucao ex;
    proprietario = ex.valor(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                           "AnoBaseZev = ? AND IdUsina = ?"),
                            {chave.declarante, chave.anoBase, idUsina})
                       .toString();
    return ex.entregaErro(erro);
}

bool UnidadeItem(qint64 idItem, QString& unidade, QSqlError* erro)
{
    Execucao ex;
    // An ore with no unit, or measured in m³, matches no row here, the same condition that keeps
    // it out of the catalogue list in CarregaMinerio. A product's unit is read without that
    // filter.
    unidade = ex.valor(EhMinerio(idItem) ? QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ? AND "
                                                          "Unidade IS NOT NULL AND Unidade <> 'm³'")
                                         : QStringLiteral("SELECT Unidade FROM tb_Produto_Beneficiado WHERE "
                                                          "IdProdutoBeneficiado = ?"),
                       {idItem})
                  .toString();
    return ex.entregaErro(erro);
}

bool LeBalanco(const ChaveRelatorio& chave, const ItemUsina& item, std::optional<RegistroBalanco>& registro,
               QSqlError* erro)
{
    // Cleared first, so that a failed read cannot leave the previous item's record in place.
    registro.reset();
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT QtdMinerioMinasProprias, QtdMinerioMinasTerceiros, "
                                    "QtdMinerioTotalTratado, EstoqueInicialMinerio, EstoqueFinalMinerio, "
                                    "AjusteEstoque, SinalAjusteEstoque FROM tb_Balanco_Massa") +
                         kChaveBalanco,
                     ValoresItem(chave, item));
    if (!linhas)
        return ex.entregaErro(erro);
    // No stored balance is a normal outcome: the call succeeds and registro stays empty, which is
    // how a caller tells it from an error.
    if (linhas->isEmpty())
        return true;
    const QVariantList& l = linhas->first();
    RegistroBalanco r;
    r.proprietario = item.proprietario;
    r.idUsina = item.idUsina;
    r.idMinerio = item.idMinerio;
    // The positions follow the column order of the SELECT above; inserting a column there shifts
    // every index from that point on.
    r.QtdMinerioMinasProprias = Opcional<double>(l.at(0));
    r.QtdMinerioMinasTerceiros = Opcional<double>(l.at(1));
    r.QtdMinerioTotalTratado = Opcional<double>(l.at(2));
    r.EstoqueInicialMinerio = Opcional<double>(l.at(3));
    r.EstoqueFinalMinerio = Opcional<double>(l.at(4));
    r.AjusteEstoque = Opcional<double>(l.at(5));
    r.SinalAjusteEstoque = l.at(6).toString();
    registro = r;
    return true;
}

// For an ore, only transfers with UsinaPropriaMina filled are summed; for a product, all that
// arrive are. Transfers of 100 with the column filled and 40 without it give 100 for an ore,
// whereas products of 100 and 40 give 140.
bool QuantMinasProprias(const ChaveRelatorio& chave, const ItemUsina& item, double& quantidade, QSqlError* erro)
{
    Execucao ex;
    const QVariant soma =
        ex.valor(QStringLiteral("SELECT SUM(Quantidade)") + TransferenciasItem(item) +
                     (EhMinerio(item.idMinerio) ? QStringLiteral(" AND UsinaPropriaMina IS NOT NULL") : QString()),
                 ValoresItem(chave, item));
    // SUM over no rows is NULL in SQL, which is turned into zero here.
    quantidade = soma.isNull() ? 0.0 : soma.toDouble();
    return ex.entregaErro(erro);
}

// Counts every transfer of the item, including the ore transfers that QuantMinasProprias leaves
// out.
bool ContaTransferenciasItem(const ChaveRelatorio& chave, const ItemUsina& item, qint64& quantidade, QSqlError* erro)
{
    Execucao ex;
    quantidade =
        ex.valor(QStringLiteral("SELECT COUNT(*)") + TransferenciasItem(item), ValoresItem(chave, item)).toLongLong();
    return ex.entregaErro(erro);
}

bool TemInfo(const ChaveRelatorio& chave, const ItemUsina& item, bool& tem, QSqlError* erro)
{
    Execucao ex;
    // The production table carries the same five key columns, so the balance's WHERE clause and
    // values serve it unchanged.
    tem = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Beneficiada_Minerio") + kChaveBalanco,
                    ValoresItem(chave, item));
    return ex.entregaErro(erro);
}

// Offers the items that can still receive a balance at the plant. Those received by transfer come
// first; if none remains, the list falls back to both catalogues, again without the items that
// already have a balance. The fallback therefore also applies when every received item has its
// balance. The query that produced the list is kept in itens.consulta with its values.
bool CarregaMinerio(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, ItensAlimentacao& itens,
                    QSqlError* erro)
{
    itens = ItensAlimentacao();
    const QVariantList planta{chave.declarante, chave.anoBase, proprietario, idUsina};
    // Takes the plant's four values each time it is used. The %1 slot narrows the exclusion to one
    // TipoProduto for the received items and is left empty for the catalogues.
    const QString semBalanco = QStringLiteral(
        " NOT IN (SELECT IdMinerio FROM tb_Balanco_Massa WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
        "ProprietarioCPF_CNPJ = ? AND IdUsina = ?%1)");
    // A missing unit shows as a dash, as in "Ferro  (-)".
    const QString texto = QStringLiteral("%1 || '  (' || ifnull(%2, '-') || ')'");
    const QString recebidos =
        QStringLiteral("SELECT DISTINCT t.IdMinerio AS IdItem, ") +
        texto.arg(QStringLiteral("o.DescMinerio"), QStringLiteral("o.Unidade")) + QStringLiteral(" AS DescItem") +
        QStringLiteral(" FROM tb_Minerio_Transferencia_Usina t LEFT JOIN tb_Minerio o ON o.IdMinerio = t.IdMinerio "
                       "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.ProprietarioCPF_CNPJ = ? AND "
                       "t.IdUsina = ? AND t.IdMinerio") +
        semBalanco.arg(QStringLiteral(" AND TipoProduto = 'M'")) +
        QStringLiteral(" UNION SELECT DISTINCT t.IdProdutoBeneficiado, ") +
        texto.arg(QStringLiteral("b.DescProdutoBeneficiado"), QStringLiteral("b.Unidade")) +
        QStringLiteral(" FROM tb_Transferencia_entre_Usinas t JOIN tb_Produto_Beneficiado b ON "
                       "b.IdProdutoBeneficiado = t.IdProdutoBeneficiado WHERE t.MineradorCPF_CNPJ = ? AND "
                       "t.AnoBaseZev = ? AND t.ProprietarioCPF_CNPJDestino = ? AND t.IdUsinaDestino = ? AND "
                       "t.IdProdutoBeneficiado") +
        semBalanco.arg(QStringLiteral(" AND TipoProduto = 'P'")) + QStringLiteral(" ORDER BY 1");
    // Ores without a unit or in m³ are dropped only from this fallback; a received ore is listed
    // whatever its unit.
    const QString catalogos =
        QStringLiteral("SELECT IdMinerio AS IdItem, ") +
        texto.arg(QStringLiteral("DescMinerio"), QStringLiteral("Unidade")) + QStringLiteral(" AS DescItem") +
        QStringLiteral(" FROM tb_Minerio WHERE Unidade IS NOT NULL AND Unidade <> 'm³' AND IdMinerio") +
        semBalanco.arg(QString()) + QStringLiteral(" UNION SELECT IdProdutoBeneficiado, ") +
        texto.arg(QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Unidade")) +
        QStringLiteral(" FROM tb_Produto_Beneficiado WHERE IdProdutoBeneficiado") + semBalanco.arg(QString()) +
        QStringLiteral(" ORDER BY 1");
    Execucao ex;
    // Sixteen placeholders: the plant's four values for the received ores, their exclusion, the
    // received products and theirs. The catalogue query filters by plant only in its two
    // exclusions, so it takes eight.
    itens.consulta = {recebidos, planta + planta + planta + planta};
    auto linhas = ex.seleciona(itens.consulta.sql, itens.consulta.valores);
    itens.temTransferencia = linhas && !linhas->isEmpty();
    // Runs only after a successful but empty first read. If that read failed, linhas holds
    // nothing, the fallback is skipped and the error is handed over below.
    if (linhas && linhas->isEmpty()) {
        itens.consulta = {catalogos, planta + planta};
        linhas = ex.seleciona(itens.consulta.sql, itens.consulta.valores);
    }
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        itens.itens << ItemLista{l.at(0).toLongLong(), l.at(1).toString()};
    return true;
}

// Inserts the balance or, if the item already has one at this plant, replaces its values, so
// saving twice leaves a single row. Empty quantities are passed through ValorOuNulo rather than
// written as zero.
bool GravaBalanco(const ChaveRelatorio& chave, const RegistroBalanco& r,
                  const mineracao::FornecedoresItem* fornecedores, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The plant is checked first, within the same transaction, and the short-circuit keeps the
        // INSERT from running when that check fails. TipoProduto is derived from the item id on
        // each save, because CarregaMinerio filters on it.
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Usina,
                                    {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                    {r.proprietario, r.idUsina}) ||
            !ex.executa(
                QStringLiteral(
                    "INSERT INTO tb_Balanco_Massa (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
                    "IdMinerio, TipoProduto, QtdMinerioMinasProprias, QtdMinerioMinasTerceiros, "
                    "QtdMinerioTotalTratado, "
                    "EstoqueInicialMinerio, EstoqueFinalMinerio, AjusteEstoque, SinalAjusteEstoque) VALUES (?, ?, ?, "
                    "?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                    "IdUsina, IdMinerio) DO UPDATE SET TipoProduto = excluded.TipoProduto, QtdMinerioMinasProprias = "
                    "excluded.QtdMinerioMinasProprias, QtdMinerioMinasTerceiros = excluded.QtdMinerioMinasTerceiros, "
                    "QtdMinerioTotalTratado = excluded.QtdMinerioTotalTratado, EstoqueInicialMinerio = "
                    "excluded.EstoqueInicialMinerio, EstoqueFinalMinerio = excluded.EstoqueFinalMinerio, "
                    "AjusteEstoque = excluded.AjusteEstoque, SinalAjusteEstoque = excluded.SinalAjusteEstoque"),
                ValoresItem(chave, r.item()) +
                    QVariantList{mineracao::TipoProdutoItem(r.idMinerio), ValorOuNulo(r.QtdMinerioMinasProprias),
                                 ValorOuNulo(r.QtdMinerioMinasTerceiros), ValorOuNulo(r.QtdMinerioTotalTratado),
                                 ValorOuNulo(r.EstoqueInicialMinerio), ValorOuNulo(r.EstoqueFinalMinerio),
                                 ValorOuNulo(r.AjusteEstoque), TextoOuNulo(r.SinalAjusteEstoque)}))
            return false;
        // A null pointer means the suppliers are not part of this save and stay as stored.
        // Otherwise their result decides the transaction, so balance and suppliers are kept or
        // dropped together.
        return !fornecedores ||
               mineracao::IncluirFornecedores(ex, chave, r.item(), fornecedores->matriz, fornecedores->lstFornMun);
    });
}

// Deletes in a fixed order: the dependent rows if cascata is set, then the balance, then its
// suppliers. A failure at any step ends the work with false. When no balance row matches,
// excluidas stays zero and the suppliers are still removed.
bool ExcluiBalanco(const ChaveRelatorio& chave, const ItemUsina& item, bool cascata, int& excluidas, QSqlError* erro)
{
    excluidas = 0;
    return EmTransacao(erro, [&](Execucao& ex) {
        // The cascade does not receive ex and reports through its own error object, so that error
        // has to be passed to ex.falha for the caller to get it.
        QSqlError erroCascata;
        if (cascata && !ExcluiDependenciasUsina(chave, item.proprietario, QString::number(item.idUsina),
                                                QString::number(item.idMinerio), QString(), 10, &erroCascata))
            return ex.falha(erroCascata);
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Balanco_Massa") + kChaveBalanco, ValoresItem(chave, item)))
            return false;
        // Read before the suppliers are deleted, since further statements on the same ex could
        // replace the count.
        excluidas = ex.linhasAfetadas();
        return mineracao::ExcluirFornecedores(ex, chave, item);
    });
}

} // namespace zev::usina
