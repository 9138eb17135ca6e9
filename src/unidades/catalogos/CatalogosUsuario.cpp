/*
 * Adds rows to three catalogue tables. Each function does its reads and its insert inside one
 * EmTransacao lambda, so the number handed out and the row that uses it stand or fall together.
 * The lambda leaves behind whether it succeeded and, where that is checked, whether the table was
 * empty; resultado() turns the two into the answer. The id given back by reference means something
 * only with Incluido: a failed insert can leave in it a number that no row has.
 */
#include "unidades/catalogos/CatalogosUsuario.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"

namespace zev::mineracao {

namespace {

ResultadoCatalogo resultado(bool gravou, bool vazio)
{
    // Failure is tested before vazio: a read that failed says nothing about whether the table has
    // rows.
    if (!gravou)
        return ResultadoCatalogo::Falhou;
    return vazio ? ResultadoCatalogo::CatalogoVazio : ResultadoCatalogo::Incluido;
}

} // namespace

ResultadoCatalogo IncluiUsoDestinacao(const QString& descricao, qint64& id, QSqlError* erro)
{
    bool vazio = false;
    const bool gravou = EmTransacao(erro, [&](Execucao& ex) {
        vazio = !ex.existe(QStringLiteral("SELECT 1 FROM tb_Uso_Destinacao"));
        // An empty table ends the transaction without an error and with nothing written;
        // resultado() then answers CatalogoVazio and id keeps the caller's value.
        if (!ex.ok() || vazio)
            return ex.ok();
        id = numeracao::ProximoNumero(ex, QStringLiteral("tb_Uso_Destinacao"), QStringLiteral("IdUsoDestinacao"));
        if (!ex.ok())
            return false;
        return ex.executa(QStringLiteral("INSERT INTO tb_Uso_Destinacao (IdUsoDestinacao, DescUsoDestinacao, "
                                         "Inclusao) VALUES (?, ?, 1)"),
                          {id, descricao});
    });
    return resultado(gravou, vazio);
}

ResultadoCatalogo IncluiProdutoBruto(const QString& descricao, qint64 idMinerio, qint64& id, QSqlError* erro)
{
    const bool gravou = EmTransacao(erro, [&](Execucao& ex) {
        id = numeracao::ProximoNumero(ex, QStringLiteral("tb_Produto_Bruto_Comercializado"),
                                      QStringLiteral("IdProdutoBruto"));
        // The unit is copied from the ore at this moment, and a null one is stored as an empty
        // string.
        const QVariant unidade =
            ex.valor(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ?"), {idMinerio});
        if (!ex.ok())
            return false;
        return ex.executa(QStringLiteral("INSERT INTO tb_Produto_Bruto_Comercializado (IdProdutoBruto, "
                                         "DescProdutoBruto, Unidade, Inclusao) VALUES (?, ?, ?, 1)"),
                          {id, descricao, unidade.isNull() ? QVariant(QStringLiteral("")) : unidade});
    });
    return resultado(gravou, false);
}

ResultadoCatalogo IncluiMinerio(const QString& descricao, const QString& unidade, qint64& id, QSqlError* erro)
{
    bool vazio = false;
    const bool gravou = EmTransacao(erro, [&](Execucao& ex) {
        vazio = !ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerio"));
        if (!ex.ok() || vazio)
            return ex.ok();
        // The number the database gives the row, read back on the same connection inside the insert's
        // transaction: never "the last row" of an unordered read.
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Minerio (DescMinerio, Unidade, Inclusao) VALUES (?, ?, 1)"),
                        {descricao, unidade}))
            return false;
        id = ex.valor(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        return ex.ok();
    });
    return resultado(gravou, vazio);
}

} // namespace zev::mineracao
