/*
 * Stores and reads back groupings whose inputs or machines are kept as one database row per
 * non-zero quantity, while callers see one array of quantities per item. A descriptor of tables
 * and columns lets the same code serve both types; only the ownership and acquisition columns of
 * machines need branches. Saving writes the grouping row first, then its members, then its lines,
 * all in one transaction, and the lines are replaced whole rather than compared. The order of
 * ColunasMaquinas ties array positions to stored codes in both directions.
 */
#include "unidades/insumosmaquinas/AgrupamentoInsumosMaquinas.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"

#include <QVariant>

namespace zev::unidades {

namespace {

// The values follow the placeholders of kDoAgrupamento and the first four columns of the INSERTs
// in gravaLinhas; a change of order in one must be made in all of them.
QVariantList chaveAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id)
{
    return {chave.declarante, chave.anoBase, t.letra, id};
}

// The type is needed beside the number because inputs and machines are numbered separately:
// grouping 1 may exist in both.
const QString kDoAgrupamento =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND TipoAgrupamento = ? AND IdAgrupamento = ?");

// Replaces the grouping's lines: deletes the stored ones, then inserts one row per non-zero
// quantity. For machines, item 7 with {2, 0, 1, 0} becomes two rows, (7, "P", 1, 2) and (7, "T",
// 1, 1).
bool gravaLinhas(Execucao& ex, const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id,
                 const QuantidadesAgrupamento& quantidades)
{
    if (!ex.executa(QStringLiteral("DELETE FROM ") + t.linhas + kDoAgrupamento, chaveAgrupamento(chave, t, id)))
        return false;
    // A QHash has no fixed order; sorting the ids makes the same quantities go in by the same
    // sequence at every save.
    QList<qint64> itens = quantidades.keys();
    std::sort(itens.begin(), itens.end());
    QList<QVariantList> linhas;
    for (const qint64 item : itens) {
        const Quantidades& q = quantidades.value(item);
        for (int c = 0; c < t.colunas; ++c) {
            if (q.at(c) == 0)
                continue;
            QVariantList linha = chaveAgrupamento(chave, t, id) << item;
            if (t.tipo == TipoAgrupamento::Maquinas)
                linha << ColunasMaquinas().at(c).condicao << ColunasMaquinas().at(c).adquirido;
            linhas << (linha << q.at(c));
        }
    }
    // Nothing to insert is a success: the deletion above stands and the grouping is left without
    // lines.
    if (linhas.isEmpty())
        return true;
    const QString sql = t.tipo == TipoAgrupamento::Maquinas
                            ? QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, "
                                             "IdAgrupamento, %2, CondicaoPropriedade, AdquiridoNoAnoBase, Quantidade) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                            : QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, "
                                             "IdAgrupamento, %2, Quantidade) VALUES (?, ?, ?, ?, ?, ?)");
    return ex.executaLote(sql.arg(t.linhas, t.idItem), linhas);
}

// The lines are written only if the members were; either failure returns false, which makes the
// surrounding transaction fail as a whole.
bool gravaConteudo(Execucao& ex, const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id,
                   const DadosAgrupamento& dados)
{
    return GravaMembros(ex, chave, MembrosAgrupamento(), t.letra, id, dados.membros) &&
           gravaLinhas(ex, chave, t, id, dados.quantidades);
}

} // namespace

// The descriptors are static, so the returned reference stays valid and callers may keep it. Any
// type other than Insumos gets the machinery one.
const TabelasAgrupamento& TabelasAgrupamentoDe(TipoAgrupamento tipo)
{
    static const TabelasAgrupamento insumos{TipoAgrupamento::Insumos,
                                            QStringLiteral("I"),
                                            QStringLiteral("tb_Agrupamento_Insumos"),
                                            QStringLiteral("tb_Insumo"),
                                            QStringLiteral("IdInsumo"),
                                            QStringLiteral("DescInsumo"),
                                            1};
    static const TabelasAgrupamento maquinas{TipoAgrupamento::Maquinas,
                                             QStringLiteral("M"),
                                             QStringLiteral("tb_Agrupamento_Maquinas_Equipamentos"),
                                             QStringLiteral("tb_Tipo_Maquina_Equipamento"),
                                             QStringLiteral("IdTipoMaquinaEquipamento"),
                                             QStringLiteral("DescTipoMaquinaEquipamento"),
                                             kColunasMaquinas};
    return tipo == TipoAgrupamento::Insumos ? insumos : maquinas;
}

const std::array<PropriedadeColuna, kColunasMaquinas>& ColunasMaquinas()
{
    // The position here is the index into Quantidades and the column offset in the machinery grid.
    // Reordering the pairs would attach stored quantities to other columns.
    static const std::array<PropriedadeColuna, kColunasMaquinas> c{
        {{QStringLiteral("P"), 1}, {QStringLiteral("P"), 0}, {QStringLiteral("T"), 1}, {QStringLiteral("T"), 0}}};
    return c;
}

bool LeCatalogoAgrupamento(const TabelasAgrupamento& t, QList<ItemDeclarado>& itens, QSqlError* erro)
{
    // Emptied before the read, so a failure leaves no items from an earlier call.
    itens.clear();
    Execucao ex;
    // The id breaks ties between equal names, which keeps the order of the items stable.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT %1, %2 FROM %3 WHERE Mina <> 0 OR Usina <> 0 "
                                                    "ORDER BY %2 COLLATE PTBR, %1")
                                         .arg(t.idItem, t.descricaoItem, t.catalogo));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        itens << ItemDeclarado{l.value(0).toLongLong(), l.value(1).toString()};
    return true;
}

// Rows that declare nothing get no entry at all, and when two rows carry the same item id the
// later one replaces the earlier. colunas must not exceed kColunasMaquinas, the size of the array
// being filled.
QuantidadesAgrupamento QuantidadesDaMatriz(const MatrizGrade& matriz, int colunaId, int primeira, int colunas,
                                           bool zeroDeclara)
{
    QuantidadesAgrupamento q;
    for (int r = 0; r < matriz.linhas(); ++r) {
        Quantidades linha{};
        bool tem = false;
        for (int c = 0; c < colunas; ++c) {
            const QString texto = matriz.texto(r, primeira + c).trimmed();
            linha[c] = ValorNumerico(texto);
            // A typed "0" and an empty cell both give the figure 0, so the text decides between
            // them: with zeroDeclara the first makes the row count, the second does not.
            tem = tem || linha[c] != 0 || (zeroDeclara && !texto.isEmpty());
        }
        if (tem)
            q.insert(matriz.valor(r, colunaId).toLongLong(), linha);
    }
    return q;
}

bool LeQuantidades(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 agrupamento,
                   QuantidadesAgrupamento& quantidades, QSqlError* erro)
{
    quantidades.clear();
    Execucao ex;
    const bool maquinas = t.tipo == TipoAgrupamento::Maquinas;
    // The inputs' table is read with two NULLs in place of the machine columns, so the quantity
    // stays at index 1 and the ownership data at 2 and 3 for both types.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT %1, Quantidade, %2 FROM %3")
                                             .arg(t.idItem,
                                                  maquinas ? QStringLiteral("CondicaoPropriedade, "
                                                                            "AdquiridoNoAnoBase")
                                                           : QStringLiteral("NULL, NULL"),
                                                  t.linhas) +
                                         kDoAgrupamento + QStringLiteral(" ORDER BY rowid"),
                                     chaveAgrupamento(chave, t, agrupamento));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas) {
        // operator[] creates the item with zeros on its first line, and later lines of the same
        // machine fill in their own columns. A line that matches no column still leaves the item
        // present with zeros.
        Quantidades& q = quantidades[l.value(0).toLongLong()];
        const double valor = l.value(1).toDouble();
        if (!maquinas) {
            q[0] = valor;
            continue;
        }
        const QString condicao = l.value(2).toString().trimmed().toUpper();
        const int adquirido = l.value(3).toInt();
        // The search goes on after a match, since one line may belong to two columns: "PT" with
        // flag 1 fills columns 0 and 2. A NULL flag was read as 0 and so counts as not acquired.
        for (int c = 0; c < kColunasMaquinas; ++c)
            if (condicao.contains(ColunasMaquinas().at(c).condicao) && adquirido == ColunasMaquinas().at(c).adquirido)
                q[c] = valor;
    }
    return true;
}

// Taking the number and inserting under it share one transaction. id is set before the inserts, so
// it names a stored grouping only when the function returns true.
bool IncluiAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, const DadosAgrupamento& dados,
                       qint64& id, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const std::optional<qint64> numero = NumeroNovoConjunto(ex, chave, MembrosAgrupamento(), t.letra);
        if (!numero)
            return false;
        id = *numero;
        return InsereConjunto(ex, chave, MembrosAgrupamento(), t.letra, id, dados.descricao) &&
               gravaConteudo(ex, chave, t, id, dados);
    });
}

// The grouping row is updated first: if that is refused, the members and lines are never touched.
bool AlteraAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id,
                       const DadosAgrupamento& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        return AtualizaConjunto(ex, chave, MembrosAgrupamento(), t.letra, id, dados.descricao) &&
               gravaConteudo(ex, chave, t, id, dados);
    });
}

// The lines' table is handed to the shared deletion, which knows the members' tables but not where
// this type keeps its lines.
bool ExcluiAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id, QSqlError* erro)
{
    return EmTransacao(
        erro, [&](Execucao& ex) { return ExcluiConjunto(ex, chave, MembrosAgrupamento(), t.letra, id, {t.linhas}); });
}

} // namespace zev::unidades
