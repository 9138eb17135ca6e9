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

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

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

// The rows a step deletes by: a selection of key columns, written with named values like every
// statement of a cascade. The step that takes it names its columns by position.
struct Selecao {
    QString sql;
    QVariantMap valores;
};

// The statements of one cascade command, written with named values over the gateway's Execucao: the
// report key is bound to :cpf and :ano, which every statement must use, and each other name to its value
// (a name without a value refuses the statement).
//
// A cascade deletes by sets: each step is one statement per table, "DELETE ... WHERE (key columns) IN
// (the step's selection)". SQLite reads a statement's selection whole before the statement deletes a
// row, but every statement reads it anew; so a step deletes the tables its selection reads last, and
// every statement of the step sees the rows that were there when the step began.
class Execucao {
public:
    Execucao(zev::Execucao& ex, const ChaveRelatorio& chave);

    bool ok() const { return m_ex.ok(); }
    bool falha(const QString& texto) { return m_ex.recusa(texto); }
    // A failure of a procedure the command called, which reports its own error.
    bool falha(const QSqlError& erro) { return m_ex.falha(erro); }
    const ChaveRelatorio& chave() const { return m_relatorio; }

    // A selection is read whole before it returns (no rows after a failure).
    QList<QVariantList> seleciona(const QString& sql, const QVariantMap& valores = {});
    bool executa(const QString& sql, const QVariantMap& valores = {});

    // One delete of the report's rows of a table that the selection reaches. The selection is the common
    // table "selecao" with the columns named in colunas; condicao says which rows it reaches, for instance
    // "(IdMina, IdMinerio) IN (SELECT IdMina, IdMinerio FROM selecao)".
    bool excluiEm(const QString& tabela, const Selecao& selecao, const QString& colunas, const QString& condicao);

private:
    // The statement with "?" for each named value and the values in their order; false when it cannot run.
    bool posicional(const QString& sql, const QVariantMap& valores, QString& texto, QVariantList& ordem);

    zev::Execucao& m_ex;
    ChaveRelatorio m_relatorio;
    QVariantMap m_chave;
};

// Runs one cascade command for the report: refused without a report key; one transaction joining the
// caller's; nothing of it stays when corpo fails.
bool ExecutaCascata(const ChaveRelatorio& chave, QSqlError* erro, const std::function<bool(Execucao&)>& corpo);

// The rows of the plants that belong to the products of a selection of (owner, plant, input, product),
// in that column order: their cost and CFEM groups holding a product (with their members, costs and
// monthly figures), their markets, by-products, projection and sector consumption, and the movement of
// each product from its input. antesMovimento runs right before the movement is deleted (the ore-transfer
// cascade follows the products' transfers to other plants there). The selection may read the movement's
// head rows, which go last, and no other table the sweep deletes.
bool VarreProdutos(Execucao& ex, const Selecao& produtos, const std::function<bool()>& antesMovimento = {});

// The ore suppliers and the mass-balance rows of a selection of (owner, plant, input). The selection may
// read the mass balance, which goes last.
bool VarreAlimentacoes(Execucao& ex, const Selecao& alimentacoes);

bool ExcluiTransferenciaMinerio(Execucao& ex, const TransferenciaMinerio& transferencia);
bool ExcluiTransferenciaUsinas(Execucao& ex, const TransferenciaUsinas& transferencia);

} // namespace cascata

} // namespace zev
