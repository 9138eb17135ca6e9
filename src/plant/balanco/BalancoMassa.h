#pragma once
// The mass balance of the items fed to the report's plants (tb_Balanco_Massa, one row per owner, plant and ore
// or product) with the item's suppliers, and what the balance screen reads around it: the items a plant
// received, the quantity received, the transfers that feed it and the movement lines resting on it. Writes
// join the caller's transaction; errors come back to the caller.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/terceiros/FornecedoresMinerio.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::usina {

struct RegistroBalanco {
    QString proprietario;
    qint64 idUsina = 0;
    qint64 idMinerio = 0;
    std::optional<double> QtdMinerioMinasProprias;
    std::optional<double> QtdMinerioMinasTerceiros;
    std::optional<double> QtdMinerioTotalTratado;
    std::optional<double> EstoqueInicialMinerio;
    std::optional<double> EstoqueFinalMinerio; // the calculated one, before the adjustment
    std::optional<double> AjusteEstoque;       // its size; the direction is the sign
    QString SinalAjusteEstoque;                // "+", "-" or empty (stored as Null)

    mineracao::ItemUsina item() const { return {proprietario, idUsina, idMinerio}; }
};

// The report's balances for the screen's list, by plant (the list reads only the rows it shows), as the command
// BalancoUsina gives them: by plant name, then by the item's text.
ConsultaPorGrupos ConsultaBalancosUsinas(const ChaveRelatorio& chave);

// The report's plants (IdUsina, DescUsina), all owners'; the owner of one.
ConsultaLista ConsultaUsinasBalanco(const ChaveRelatorio& chave);
bool ProprietarioUsina(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro = nullptr);
// The unit of an item (empty when it has none, or for an ore measured in m³, not offered by the catalogue).
bool UnidadeItem(qint64 idItem, QString& unidade, QSqlError* erro = nullptr);

// The stored balance of the item; nullopt in `registro` when there is none.
bool LeBalanco(const ChaveRelatorio& chave, const mineracao::ItemUsina& item, std::optional<RegistroBalanco>& registro,
               QSqlError* erro = nullptr);

// QuantMinasProprias: for an ore the transfers of the declarant's mines to the plant it belongs to (ore sent to
// a plant of a third party reaches it as a supplier instead); for a product the transfers from other plants.
bool QuantMinasProprias(const ChaveRelatorio& chave, const mineracao::ItemUsina& item, double& quantidade,
                        QSqlError* erro = nullptr);

// The transfers that feed the plant with the item (of any mine of the report for an ore, of any plant for a
// product), counted.
bool ContaTransferenciasItem(const ChaveRelatorio& chave, const mineracao::ItemUsina& item, qint64& quantidade,
                             QSqlError* erro = nullptr);

// TemInfo: movement lines of the plant are made from the item.
bool TemInfo(const ChaveRelatorio& chave, const mineracao::ItemUsina& item, bool& tem, QSqlError* erro = nullptr);

// CarregaMinerio: the items a plant may be given a balance for, by code. When the plant received ores from the
// declarant's mines or products from other plants that have no balance yet, those (temTransferencia);
// otherwise the catalogues (ores measured in m³ left out) without the items balanced at the plant.
struct ItemLista {
    qint64 codigo = 0;
    QString texto;
    friend bool operator==(const ItemLista&, const ItemLista&) = default;
};
struct ItensAlimentacao {
    QList<ItemLista> itens;
    bool temTransferencia = false;
    // The statement that gave the list (columns IdItem and DescItem), for a list refilled after an ore is added to
    // the catalogue.
    ConsultaLista consulta;
};
bool CarregaMinerio(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, ItensAlimentacao& itens,
                    QSqlError* erro = nullptr);

// Stores the balance (a new one, or the stored one changed: a row that is no longer there is stored again) and,
// when given, replaces its registered suppliers with those (an empty array removes them). Returns false with
// nothing written on an error.
bool GravaBalanco(const ChaveRelatorio& chave, const RegistroBalanco& registro,
                  const mineracao::FornecedoresItem* fornecedores, QSqlError* erro = nullptr);

// Deletes the balance with its registered suppliers; with `cascata` the plant-side records resting on the
// feed go first (kind 10). `excluidas` gives the balance rows deleted (0 when it was no longer there).
bool ExcluiBalanco(const ChaveRelatorio& chave, const mineracao::ItemUsina& item, bool cascata, int& excluidas,
                   QSqlError* erro = nullptr);

} // namespace zev::usina
