#pragma once
// The cascades that run when raw ore sent to a plant, or a product passed from one plant to another,
// goes away: at the receiving plant they delete what was made of it (the products, their markets,
// projections, groups and monthly movement) and, where the receiving plant got its whole own-mine
// quantity from that transfer, the plant's mass-balance row of the input and its ore suppliers. The
// transfer rows themselves stay: their callers delete them.
//
// Every statement is limited to the report whose key the caller passes and takes its values as bound
// parameters. Each cascade is one transaction; called inside a caller's transaction it joins it, so a
// failure anywhere undoes the caller's whole command.

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "maintenance/ListasTabelas.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <optional>

namespace zev {

// Raw ore of a mine's production line sent to a plant (a row of tb_Minerio_Transferencia_Usina).
struct TransferenciaMinerio {
    QString VELM;    // process number, six digits as stored
    QString AnoVELM; // process year, four digits
    qint64 IdMina = 0;
    qint64 IdMunicipio = 0;
    qint64 IdMinerio = 0;
    QString ProprietarioCPF_CNPJ; // owner of the receiving plant, formatted
    qint64 IdUsina = 0;
};

// A product passed from one plant to another (the rows of tb_Transferencia_entre_Usinas of one source
// plant, destination plant and product, whatever ore the source made it from).
struct TransferenciaUsinas {
    QString ProprietarioCPF_CNPJ; // source plant
    qint64 IdUsina = 0;
    QString ProprietarioCPF_CNPJDestino; // destination plant
    qint64 IdUsinaDestino = 0;
    qint64 IdProdutoBeneficiado = 0; // the product sent: an input ore at the destination
};

// Deletes at the receiving plant every row derived from the ore of one ore transfer, and the rows that
// the plants it passed those products to made of them: one plant further and no more, so a chain or a
// cycle of transfers between plants ends there. The plant's mass-balance row of the ore and its ore
// suppliers go when its own-mine quantity equals the quantity transferred or the transfer does not
// say whether the plant lies at the mine. The transfer row must still be stored (it is read).
bool ExcluiTransferenciaMinerio(const ChaveRelatorio& chave, const TransferenciaMinerio& transferencia,
                                QSqlError* erro = nullptr);

// Deletes at the destination plant every row derived from the product received, and its mass-balance
// row and suppliers of that input when its own-mine quantity equals the quantity transferred. The
// transfer rows must still be stored (they are read).
bool ExcluiTransferenciaUsinas(const ChaveRelatorio& chave, const TransferenciaUsinas& transferencia,
                               QSqlError* erro = nullptr);

namespace cascata {

// A selection of key columns, written with named values like every statement of a cascade. The step
// that takes it names its columns by position.
struct Selecao {
    QString sql;
    QVariantMap valores;
};

// The rows of a selection, read whole before the deletes that use them, as the row-by-row procedures
// read them: every delete of a step reaches the rows the step began with, whatever the deletes before it
// removed. A statement takes them as one bound value (a JSON array of rows), repeated rows once.
class Linhas {
public:
    Linhas() = default;
    explicit Linhas(const QList<QVariantList>& linhas);

    bool vazias() const { return m_quantas == 0; }
    qsizetype colunas() const { return m_tipos.size(); }
    // The rows as a selection of their values in column order, each column typed as read, from the value
    // bound to :nome.
    QString sql(const QString& nome) const;
    // The columns of that selection, over the rows of json_each.
    QString valores() const;
    const QString& json() const { return m_json; }

private:
    QString m_json;
    QStringList m_tipos;
    int m_quantas = 0;
};

// The statements of one cascade command, written with named values over the gateway's Execucao: the
// report key is bound to :cpf and :ano, which every statement must use, and each other name to its value
// (a name without a value refuses the statement).
//
// A cascade deletes by sets: each step reads its selection once and runs one statement per table,
// "DELETE ... WHERE (key columns) IN (SELECT ... FROM selecao)", over the rows read. The rows of a step
// are copied once into a temporary table of the connection and every statement of the step reads them
// there, instead of taking them apart from the bound text again in each statement.
class Comando {
public:
    Comando(zev::Execucao& ex, const ChaveRelatorio& chave);

    bool ok() const { return m_ex.ok(); }
    bool falha(const QString& texto) { return m_ex.recusa(texto); }
    // A failure of a procedure the command called, which reports its own error.
    bool falha(const QSqlError& erro) { return m_ex.falha(erro); }
    const ChaveRelatorio& chave() const { return m_relatorio; }

    // A selection is read whole before it returns (no rows after a failure).
    QList<QVariantList> seleciona(const QString& sql, const QVariantMap& valores = {});
    Linhas le(const Selecao& selecao);
    bool executa(const QString& sql, const QVariantMap& valores = {});

    // A statement over rows read before: they are the common table "selecao" with the columns named in
    // colunas. No rows, no statement.
    bool executaEm(const Linhas& linhas, const QString& colunas, const QString& comando, QVariantMap valores = {});
    // Removes the command's rows from the temporary table, once its statements have run.
    bool encerra();
    // One delete of the report's rows of a table that the rows reach; condicao says how, for instance
    // "(IdMina, IdMinerio) IN (SELECT IdMina, IdMinerio FROM selecao)".
    bool excluiEm(const QString& tabela, const Linhas& linhas, const QString& colunas, const QString& condicao,
                  const QVariantMap& valores = {});

private:
    // The statement with "?" for each named value and the values in their order; false when it cannot run.
    bool posicional(const QString& sql, const QVariantMap& valores, QString& texto, QVariantList& ordem);
    // The number under which the rows stand in the temporary table, copied there on their first use.
    std::optional<qint64> conjunto(const Linhas& linhas);

    zev::Execucao& m_ex;
    ChaveRelatorio m_relatorio;
    QVariantMap m_chave;
    QHash<QString, qint64> m_conjuntos;
};

// The rows whose columns are among the selection's columns of the same names: "(a, b) IN (SELECT a, b FROM
// selecao)".
QString EmSelecao(const QString& colunas);

// Reads the selection, then one delete per table of a list, in the order of the slots given.
bool ExcluiEm(Comando& ex, const ListaTabelas& lista, std::initializer_list<int> slots, const Selecao& selecao,
              const QString& colunas, const QString& condicao, const QVariantMap& valores = {});

// Runs one cascade command for the report: refused without a report key; one transaction joining the
// caller's; nothing of it stays when corpo fails.
bool ExecutaCascata(const ChaveRelatorio& chave, QSqlError* erro, const std::function<bool(Comando&)>& corpo);

// The rows of the plants that belong to the products of a selection of (owner, plant, input, product),
// in that column order: their cost and CFEM groups holding a product (with their members, costs and
// monthly figures), their markets, by-products, projection and sector consumption, and the movement of
// each product from its input. antesMovimento runs with the products read right before the movement is
// deleted (the ore-transfer cascade follows the products' transfers to other plants there).
bool VarreProdutos(Comando& ex, const Selecao& produtos, const std::function<bool(const Linhas&)>& antesMovimento = {});

// The ore suppliers and the mass-balance rows of a selection of (owner, plant, input).
bool VarreAlimentacoes(Comando& ex, const Selecao& alimentacoes);

bool ExcluiTransferenciaMinerio(Comando& ex, const TransferenciaMinerio& transferencia);
bool ExcluiTransferenciaUsinas(Comando& ex, const TransferenciaUsinas& transferencia);

} // namespace cascata

} // namespace zev
