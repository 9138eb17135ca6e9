#pragma once
// The cascades that run when raw ore sent to a plant, or a product passed from one plant to another,
// goes away: at the receiving plant they delete what was made of it (the products, their markets,
// projections, groups and monthly movement) and, where the receiving plant got its whole own-mine
// quantity from that transfer, the plant's mass-balance row of the input and its ore suppliers. The
// transfer rows themselves stay: their callers delete them.
//
// Every statement is limited to the open report (g.gstrMineradorCPF_CNPJ, g.gstrAnoBaseZEV) and takes
// its values as bound parameters. Each cascade is one transaction; called inside a caller's
// transaction it joins it, so a failure anywhere undoes the caller's whole command.

#include "core/BancoDados.h"

#include <QList>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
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
bool ExcluiTransferenciaMinerio(const TransferenciaMinerio& transferencia, QSqlError* erro = nullptr);

// Deletes at the destination plant every row derived from the product received, and its mass-balance
// row and suppliers of that input when its own-mine quantity equals the quantity transferred. The
// transfer rows must still be stored (they are read).
bool ExcluiTransferenciaUsinas(const TransferenciaUsinas& transferencia, QSqlError* erro = nullptr);

namespace cascata {

// One running cascade command: the open report's key, the transaction it runs in, the first error,
// and the plant sweeps already done, so that each runs once however many transfers lead to it.
class Execucao {
public:
    Execucao();
    Execucao(const Execucao&) = delete;
    Execucao& operator=(const Execucao&) = delete;

    bool ok() const { return !m_erro.isValid(); }
    QSqlError erro() const { return m_erro; }
    bool falha(const QString& texto);

    // The statement must restrict its rows with the placeholders :cpf and :ano (the open report);
    // both are bound here, the other values by name. A selection is read whole before it returns.
    QList<QSqlRecord> seleciona(const QString& sql, const QVariantMap& valores = {});
    bool executa(const QString& sql, const QVariantMap& valores = {});

    // Commits (or marks the joined level done) when everything succeeded; fills erro otherwise.
    bool conclui(QSqlError* erro);

    // True the first time a key is seen in this command.
    bool primeiraVez(const QString& chave);

private:
    bool roda(QSqlQuery& q, const QString& sql, const QVariantMap& valores);

    QString m_cpf;
    QString m_ano;
    Transacao m_transacao;
    QSet<QString> m_feitos;
    QSqlError m_erro;
};

// The rows of one plant that belong to one product made from one input: its cost and CFEM groups
// holding the product (with their members, costs and monthly figures), its markets, by-products,
// projection and sector consumption, and the movement of the product from that input. antesMovimento
// runs right before the movement is deleted (the ore-transfer cascade follows the product's transfers
// to other plants there).
bool VarreProduto(Execucao& ex, const QString& proprietario, qint64 usina, qint64 minerio, qint64 produto,
                  const std::function<bool()>& antesMovimento = {});

// The ore suppliers and the mass-balance row of one input at one plant.
bool VarreAlimentacao(Execucao& ex, const QString& proprietario, qint64 usina, qint64 minerio);

bool ExcluiTransferenciaMinerio(Execucao& ex, const TransferenciaMinerio& transferencia);
bool ExcluiTransferenciaUsinas(Execucao& ex, const TransferenciaUsinas& transferencia);

} // namespace cascata

} // namespace zev
