/*
 * Reads, replaces and deletes the inputs or machines declared for a single unit, in whichever
 * table and key columns its descriptor names. The descriptor is built first and then drives every
 * statement, so the same functions serve units keyed by one column or by several. Quantities use
 * the same per-item arrays as the groupings, with ColunasMaquinas translating between array
 * positions and stored codes. A save confirms that the unit still exists, deletes its rows and
 * inserts the new ones in one transaction.
 */
#include "unidades/insumosmaquinas/ItensUnidade.h"

#include "core/BancoDados.h"

#include <QVariant>

#include <algorithm>

namespace zev::unidades {

namespace {

// "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND <unit's columns> = ?".
QString daUnidade(const TabelasItensUnidade& t)
{
    // The terms stand in the order in which chaveUnidade lists the values: report key first, then
    // the unit's columns. The unit values passed by callers must follow colunasUnidade.
    QStringList termos{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("AnoBaseZev = ?")};
    for (const QString& c : t.colunasUnidade)
        termos << c + QStringLiteral(" = ?");
    return termos.join(QStringLiteral(" AND "));
}

QVariantList chaveUnidade(const ChaveRelatorio& chave, const QVariantList& unidade)
{
    return QVariantList{chave.declarante, chave.anoBase} + unidade;
}

bool maquinas(const TabelasItensUnidade& t)
{
    return t.tipo == TipoAgrupamento::Maquinas;
}

} // namespace

// Derives the catalogue's names from the item's: inputs give tb_Insumo, IdInsumo and DescInsumo.
// The machine catalogue has underscores in its table name but not in its columns, hence the
// separate literal. The owner column, the units' table, the nominal capacity and the message for
// absent rows are not filled here; the functions below read them from the descriptor.
TabelasItensUnidade TabelasItens(TipoAgrupamento tipo, UnidadeRelatorio unidade, const QString& tabela,
                                 const QStringList& colunasUnidade, const QString& marcaCatalogo, bool itensPorNome)
{
    const bool deMaquinas = tipo == TipoAgrupamento::Maquinas;
    const QString item = deMaquinas ? QStringLiteral("TipoMaquinaEquipamento") : QStringLiteral("Insumo");
    TabelasItensUnidade t;
    t.tipo = tipo;
    t.unidade = unidade;
    t.tabela = tabela;
    t.colunasUnidade = colunasUnidade;
    t.catalogo = QStringLiteral("tb_") + (deMaquinas ? QStringLiteral("Tipo_Maquina_Equipamento") : item);
    t.idItem = QStringLiteral("Id") + item;
    t.descricaoItem = QStringLiteral("Desc") + item;
    t.marcaCatalogo = marcaCatalogo;
    // This is a ready ORDER BY list. By name it becomes "DescInsumo COLLATE PTBR, IdInsumo", where
    // the id settles equal names.
    t.ordemCatalogo = itensPorNome ? QStringLiteral("%1 COLLATE PTBR, %2").arg(t.descricaoItem, t.idItem) : t.idItem;
    t.quantidade = deMaquinas ? QStringLiteral("Quantidade") : QStringLiteral("QtdConsumida");
    return t;
}

bool LeCatalogoItens(const TabelasItensUnidade& t, QList<ItemDeclarado>& itens, QSqlError* erro)
{
    itens.clear();
    Execucao ex;
    // marcaCatalogo is a column name, not a value: it picks the catalogue's flag that an item must
    // have set to be listed.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 <> 0 ORDER BY %5")
                                         .arg(t.idItem, t.descricaoItem, t.catalogo, t.marcaCatalogo, t.ordemCatalogo));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        itens << ItemDeclarado{l.value(0).toLongLong(), l.value(1).toString()};
    return true;
}

// linhas counts the stored rows, including machine rows that fit no quantity column, so it can be
// above zero while quantidades is empty. That lets a caller tell "nothing stored" from "nothing to
// show".
bool LeItensUnidade(const ChaveRelatorio& chave, const TabelasItensUnidade& t, const QVariantList& unidade,
                    QuantidadesAgrupamento& quantidades, int& linhas, QSqlError* erro)
{
    quantidades.clear();
    linhas = 0;
    Execucao ex;
    const auto lidas = ex.seleciona(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE ")
                                            .arg(t.idItem, t.quantidade,
                                                 maquinas(t) ? QStringLiteral("CondicaoPropriedade, AdquiridoNoAnoBase")
                                                             : QStringLiteral("NULL, NULL"),
                                                 t.tabela) +
                                        daUnidade(t) + QStringLiteral(" ORDER BY rowid"),
                                    chaveUnidade(chave, unidade));
    if (!lidas)
        return ex.entregaErro(erro);
    linhas = static_cast<int>(lidas->size());
    for (const QVariantList& l : *lidas) {
        const qint64 item = l.value(0).toLongLong();
        const double valor = l.value(1).toDouble();
        if (!maquinas(t)) {
            // The entry is created even for a quantity of 0, so a stored zero stays distinct from
            // an input that was not declared.
            quantidades[item][0] = valor;
            continue;
        }
        // Both ownerships count as own machines: shown and saved once.
        const QString condicao = l.value(2).toString().trimmed().toUpper().left(1);
        const int adquirido = l.value(3).toInt();
        const auto& colunas = ColunasMaquinas();
        // The NULL test is needed because toInt() turns NULL into 0, which would pass for "not
        // acquired". A row without a match is left out and creates no entry.
        const auto coluna = std::find_if(colunas.cbegin(), colunas.cend(), [&](const PropriedadeColuna& c) {
            return c.condicao == condicao && c.adquirido == adquirido && !l.value(3).isNull();
        });
        if (coluna != colunas.cend())
            quantidades[item][std::distance(colunas.cbegin(), coluna)] = valor;
    }
    return true;
}

// Finds the lowest unit key that has rows in the table, comparing the columns in the order of
// colunasUnidade. Rows with a NULL in any of them are passed over, as they name no unit. With no
// rows the result is true and unidade stays empty; the descriptor must have at least one unit
// column.
bool PrimeiraUnidadeComItens(const ChaveRelatorio& chave, const TabelasItensUnidade& t,
                             std::optional<QVariantList>& unidade, QSqlError* erro)
{
    unidade.reset();
    QStringList presentes;
    for (const QString& c : t.colunasUnidade)
        presentes << c + QStringLiteral(" IS NOT NULL");
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                       "AND %3 ORDER BY %1 LIMIT 1")
            .arg(t.colunasUnidade.join(QStringLiteral(", ")), t.tabela, presentes.join(QStringLiteral(" AND "))),
        {chave.declarante, chave.anoBase});
    if (!linhas)
        return ex.entregaErro(erro);
    // The row holds its values in the order of colunasUnidade, so it can be passed on as the
    // unidade argument of the other functions.
    if (!linhas->isEmpty())
        unidade = linhas->constFirst();
    return true;
}

bool GravaItensUnidade(const ChaveRelatorio& chave, const TabelasItensUnidade& t, const QVariantList& unidade,
                       const QuantidadesAgrupamento& quantidades, bool& havia, QSqlError* erro)
{
    const QVariantList doUnidade = chaveUnidade(chave, unidade);
    return EmTransacao(erro, [&](Execucao& ex) {
        // Comes before any write: a unit deleted in the meantime must not receive rows.
        if (!ExigeUnidade(ex, chave, t.unidade, t.colunasUnidade, unidade))
            return false;
        QStringList colunas =
            QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} + t.colunasUnidade;
        // colunas and fixos grow in step, since each value is matched to its column by position
        // only. Whatever is added to one must be added to the other at the same place.
        QVariantList fixos = doUnidade;
        if (!t.colunaDono.isEmpty()) {
            const QVariant dono =
                ex.valor(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(t.colunaDono, t.tabelaUnidades) + daUnidade(t),
                         doUnidade);
            // The owner's value may itself be NULL, so ok() and not the value tells whether the
            // read failed.
            if (!ex.ok())
                return false;
            colunas << t.colunaDono;
            fixos << dono;
        }
        if (!ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.tabela) + daUnidade(t), doUnidade))
            return false;
        // Read straight after the DELETE, while the count still belongs to it. havia tells the
        // caller whether the save replaced stored rows, even if nothing new is inserted.
        havia = ex.linhasAfetadas() > 0;
        QList<qint64> itens = quantidades.keys();
        std::sort(itens.begin(), itens.end());
        QList<QVariantList> linhas;
        for (const qint64 item : itens) {
            const Quantidades& q = quantidades.value(item);
            // An input is written whatever its quantity, 0 included: its presence among the keys
            // is the declaration. Machines, below, get a row only for quantities other than 0.
            if (!maquinas(t)) {
                linhas << (fixos + QVariantList{item, q.at(0)});
                continue;
            }
            for (int c = 0; c < kColunasMaquinas; ++c)
                if (q.at(c) != 0)
                    linhas << (fixos + QVariantList{item, ColunasMaquinas().at(c).condicao,
                                                    ColunasMaquinas().at(c).adquirido, t.capacidadeNominal, q.at(c)});
        }
        // With nothing declared, the save amounts to emptying the unit, and that is a success.
        if (linhas.isEmpty())
            return true;
        // The columns are added in the order of the values in linhas: item, then ownership,
        // acquisition and capacity for machines, then quantity. A machine row keyed by IdMina
        // without an owner column has 2 + 1 + 1 + 3 + 1 = 8 columns, and the list of placeholders
        // takes its length from them.
        colunas << t.idItem;
        if (maquinas(t))
            colunas << QStringLiteral("CondicaoPropriedade") << QStringLiteral("AdquiridoNoAnoBase")
                    << QStringLiteral("CapacidadeNominal");
        colunas << t.quantidade;
        return ex.executaLote(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(t.tabela, colunas.join(QStringLiteral(", ")),
                                       QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                              linhas);
    });
}

// Does not ask whether the unit itself exists; only its rows matter here.
bool ExcluiItensUnidade(const ChaveRelatorio& chave, const TabelasItensUnidade& t, const QVariantList& unidade,
                        QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.tabela) + daUnidade(t),
                        chaveUnidade(chave, unidade)))
            return false;
        // A deletion that reached no row is refused with the descriptor's own message, so the
        // caller is not told that something was removed.
        return ex.linhasAfetadas() > 0 || ex.recusa(t.ausente);
    });
}

} // namespace zev::unidades
