/*
 * Loads, replaces and derives the ore suppliers of a plant item, kept in one table for the
 * suppliers and one for their municipalities. Rows with PermiteAlteracao 0 are locked:
 * Incluir_Fornecedor_Minerio writes them from the report's transfers, and the user's save leaves
 * them in place. CarregaFornecedores reads both kinds into a matrix and a list of text pairs,
 * which IncluirFornecedores takes back, clearing the registered rows through ExcluirFornecedores
 * before inserting. The writing functions run on the caller's Execucao and stop at the first
 * failure without undoing earlier statements, so that is left to the caller.
 */
#include "unidades/terceiros/FornecedoresMinerio.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"

#include <QSet>

namespace zev::mineracao {

namespace {

// The five placeholders are bound by position from ValoresItem, so a change of order or number
// here must be made there too. The INSERTs of IncluirFornecedores begin their column lists in the
// same order.
const QString kDoItem = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? "
                                       "AND IdUsina = ? AND IdMinerio = ?");

QVariantList ValoresItem(const ChaveRelatorio& chave, const ItemUsina& item)
{
    return {chave.declarante, chave.anoBase, item.proprietario, item.idUsina, item.idMinerio};
}

} // namespace

// The result is emptied first and filled only after both queries and the size check pass, so a
// false return leaves no rows of a previous item in it.
bool CarregaFornecedores(const ChaveRelatorio& chave, const ItemUsina& item, FornecedoresItem& fornecedores,
                         QSqlError* erro)
{
    // The locked rows first: the raw production movement writes its row again at each of its saves, after the
    // suppliers the user registered.
    fornecedores = FornecedoresItem();
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT FornecedorCPF_CNPJ, NomeFornecedor, Quantidade, PermiteAlteracao FROM "
                                    "tb_Fornecedor_Minerio") +
                         kDoItem + QStringLiteral(" ORDER BY PermiteAlteracao <> 0, rowid"),
                     ValoresItem(chave, item));
    // Runs only if the first query succeeded; otherwise the empty optional takes the same error
    // exit below.
    const auto municipios = linhas ? ex.seleciona(QStringLiteral("SELECT FornecedorCPF_CNPJ, IdMunicipio FROM "
                                                                 "tb_Fornecedor_Minerio_Municipio") +
                                                      kDoItem + QStringLiteral(" ORDER BY rowid"),
                                                  ValoresItem(chave, item))
                                   : std::nullopt;
    if (!linhas || !municipios)
        return ex.entregaErro(erro);
    // Checked before any row is copied, since the matrix holds no more than Linhas rows.
    if (linhas->size() > MatrizFornecedor::Linhas) {
        ex.recusa(QStringLiteral("O item tem mais de %1 fornecedores.").arg(MatrizFornecedor::Linhas));
        return ex.entregaErro(erro);
    }
    for (const QVariantList& l : *linhas) {
        // Fills the row at the counter and then advances it, so after the loop Numeroreg is one
        // past the last row filled.
        LinhaFornecedor& linha = fornecedores.matriz(fornecedores.Numeroreg++);
        linha.CPF_CNPJ = l.at(0).toString();
        linha.Nome = l.at(1).toString();
        // A null quantity shows as empty text, not as zero; a stored 1234.5 becomes "1234,5", with
        // up to 15 significant digits.
        linha.Quantidade =
            l.at(2).isNull() ? QString()
                             : QString::number(l.at(2).toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        linha.PermiteAlteracao = l.at(3).toInt() != 0 ? QStringLiteral("-1") : QStringLiteral("0");
    }
    // The query puts locked rows first, so looking at row 1 is enough to know whether the item has
    // one.
    fornecedores.existeFornecedor = !linhas->isEmpty() && fornecedores.matriz(1).travada();
    // Each pair is joined as "supplier;municipality", for example "111;22", the form
    // IncluirFornecedores splits again.
    for (const QVariantList& m : *municipios)
        fornecedores.lstFornMun << m.at(0).toString().trimmed() + QLatin1Char(';') + m.at(1).toString().trimmed();
    return true;
}

// The item's condition appears twice in the first statement, outside and inside the subquery,
// hence its values are bound twice. Municipality rows whose supplier has no row at all are deleted
// as well.
bool ExcluirFornecedores(Execucao& ex, const ChaveRelatorio& chave, const ItemUsina& item)
{
    // The municipalities of the registered suppliers go as a whole, so that writing them again never doubles
    // a row; those of the locked rows are the raw production movement's.
    return ex.executa(QStringLiteral("DELETE FROM tb_Fornecedor_Minerio_Municipio") + kDoItem +
                          QStringLiteral(" AND FornecedorCPF_CNPJ NOT IN (SELECT FornecedorCPF_CNPJ FROM "
                                         "tb_Fornecedor_Minerio") +
                          kDoItem + QStringLiteral(" AND PermiteAlteracao = 0)"),
                      ValoresItem(chave, item) + ValoresItem(chave, item)) &&
           ex.executa(QStringLiteral("DELETE FROM tb_Fornecedor_Minerio") + kDoItem +
                          QStringLiteral(" AND PermiteAlteracao <> 0"),
                      ValoresItem(chave, item));
}

bool IncluirFornecedores(Execucao& ex, const ChaveRelatorio& chave, const ItemUsina& item,
                         const MatrizFornecedor& matriz, const QStringList& lstFornMun)
{
    if (!ExcluirFornecedores(ex, chave, item))
        return false;
    QSet<QString> registrados;
    for (int i = 1; i <= matriz.quantidade(); ++i) {
        const LinhaFornecedor& linha = matriz(i);
        // Locked rows survived the deletion above, so inserting them again would double them.
        if (linha.travada())
            continue;
        QString id = linha.CPF_CNPJ.trimmed();
        QSqlError erro;
        if (!AtualizaNomePessoa(id, linha.Nome, &erro))
            return ex.falha(erro);
        // Text that yields no number does not stop the save; the empty optional goes on to
        // ValorOuNulo.
        const std::optional<double> quantidade = LeNumero(linha.Quantidade);
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Fornecedor_Minerio (MineradorCPF_CNPJ, AnoBaseZev, "
                                       "ProprietarioCPF_CNPJ, IdUsina, IdMinerio, FornecedorCPF_CNPJ, TipoProduto, "
                                       "NomeFornecedor, Quantidade, PermiteAlteracao) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, 1)"),
                        ValoresItem(chave, item) +
                            QVariantList{id, TipoProdutoItem(item.idMinerio), linha.Nome, ValorOuNulo(quantidade)}))
            return false;
        // Collects the suppliers written in this call, the only ones whose municipalities are
        // written below.
        registrados.insert(id);
    }
    QSet<QString> escritos;
    for (const QString& municipio : lstFornMun) {
        const QString id = municipio.section(QLatin1Char(';'), 0, 0).trimmed();
        const QString idMunicipio = municipio.section(QLatin1Char(';'), 1).trimmed();
        // The loaded list also carries the municipalities of locked suppliers, whose rows were
        // never deleted; they are passed over here. A pair repeated in the list is written once.
        if (!registrados.contains(id) || escritos.contains(municipio.trimmed()))
            continue;
        escritos.insert(municipio.trimmed());
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Fornecedor_Minerio_Municipio (MineradorCPF_CNPJ, AnoBaseZev, "
                                       "ProprietarioCPF_CNPJ, IdUsina, IdMinerio, FornecedorCPF_CNPJ, IdMunicipio) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        ValoresItem(chave, item) + QVariantList{id, idMunicipio.toLongLong()}))
            return false;
    }
    return true;
}

// Rebuilds the rows in which the declarant is itself the supplier of this ore, at all plants of
// the report. They are deleted whatever their PermiteAlteracao, so a repeated call does not add
// up, and with no matching transfer left they simply disappear.
bool Incluir_Fornecedor_Minerio(Execucao& ex, const ChaveRelatorio& chave, qint64 idMinerio)
{
    // The declarant is bound twice, as the report's miner and as the supplier.
    const QVariantList doDeclarante{chave.declarante, chave.anoBase, idMinerio, chave.declarante};
    for (const char* tabela : {"tb_Fornecedor_Minerio_Municipio", "tb_Fornecedor_Minerio"})
        if (!ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) +
                            QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ? "
                                           "AND FornecedorCPF_CNPJ = ?"),
                        doDeclarante))
            return false;
    // The report's sales of the ore to third parties' plants inside the perimeter (plants the report holds).
    const QString vendas = QStringLiteral(
        " FROM tb_Minerio_Transferencia_Usina t JOIN tb_Usina u ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
        "AND u.AnoBaseZev = t.AnoBaseZev AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND u.IdUsina = "
        "t.IdUsina WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.IdMinerio = ? AND t.UsinaPropriaMina IS "
        "NULL");
    // The first three values belong to the select list (supplier, then the two of the name
    // subquery), the last three to the WHERE of the sales.
    const QVariantList daVenda{chave.declarante, chave.declarante, chave.anoBase,
                               chave.declarante, chave.anoBase,    idMinerio};
    // Miner, year and ore are fixed by the WHERE, so grouping by owner and plant gives one row per
    // plant. Transfers of 100 and 50 to one plant from two municipalities give one supplier row of
    // 150 and two municipality rows.
    return ex.executa(
               QStringLiteral("INSERT INTO tb_Fornecedor_Minerio (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                              "IdUsina, IdMinerio, FornecedorCPF_CNPJ, TipoProduto, NomeFornecedor, Quantidade, "
                              "PermiteAlteracao) SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, "
                              "t.IdUsina, t.IdMinerio, ?, 'M', (SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ "
                              "= ? AND AnoBaseZev = ?), SUM(t.Quantidade), 0") +
                   vendas + QStringLiteral(" GROUP BY t.ProprietarioCPF_CNPJ, t.IdUsina"),
               daVenda) &&
           ex.executa(QStringLiteral("INSERT INTO tb_Fornecedor_Minerio_Municipio (MineradorCPF_CNPJ, AnoBaseZev, "
                                     "ProprietarioCPF_CNPJ, IdUsina, IdMinerio, FornecedorCPF_CNPJ, IdMunicipio) "
                                     "SELECT DISTINCT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, "
                                     "t.IdUsina, t.IdMinerio, ?, t.IdMunicipio") +
                          vendas,
                      {chave.declarante, chave.declarante, chave.anoBase, idMinerio});
}

} // namespace zev::mineracao
