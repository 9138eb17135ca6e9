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
#include <QSet>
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

// The statements of one cascade command, written with named values over the gateway's Execucao: the
// report key is bound to :cpf and :ano, which every statement must use, and each other name to its value
// (a name without a value refuses the statement). It also remembers the plant sweeps already done, so
// that each runs once however many transfers lead to it.
class Execucao {
public:
    Execucao(zev::Execucao& ex, const ChaveRelatorio& chave);

    bool ok() const { return m_ex.ok(); }
    bool falha(const QString& texto) { return m_ex.recusa(texto); }

    // A selection is read whole before it returns (no rows after a failure).
    QList<QVariantList> seleciona(const QString& sql, const QVariantMap& valores = {});
    bool executa(const QString& sql, const QVariantMap& valores = {});

    // True the first time a key is seen in this command.
    bool primeiraVez(const QString& chave);

private:
    // The statement with "?" for each named value and the values in their order; false when it cannot run.
    bool posicional(const QString& sql, const QVariantMap& valores, QString& texto, QVariantList& ordem);

    zev::Execucao& m_ex;
    QVariantMap m_chave;
    QSet<QString> m_feitos;
};

// Runs one cascade command for the report: refused without a report key; one transaction joining the
// caller's; nothing of it stays when corpo fails.
bool ExecutaCascata(const ChaveRelatorio& chave, QSqlError* erro, const std::function<bool(Execucao&)>& corpo);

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
