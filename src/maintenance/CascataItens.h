#pragma once
// The cascade that runs when one item is taken off a list that other chapters depend on: a substance
// or a municipality off a mining-rights title, a title off a mine, an ore or a substance of an ore off
// a mine's mineral resources, a use off a mineral-water source, a title off a mineral-water grouping.
// It deletes, in the report, what was recorded for the item in the raw-production and
// mineral-water chapters and what hangs on that: the plant rows fed by the ore transfers that go,
// cost, consumer-market and projection rows, raw-production movement lines with their CFEM ore groups,
// mineral-resource rows, mineral-water movement and CFEM rows, water-source data and the title's links
// to water complexes.
//
// The screen calls it after the user confirmed the deletion and before it deletes the item's own row
// (the title-substance, title-municipality, mine-title, mine-ore, resource-substance, source-use or
// complex-title row): the selections reach the dependent rows through that row. The item's own row is
// never deleted here.
//
// Every statement is limited to the report whose key the caller passes and takes its values as bound
// parameters. One transaction, joining the caller's when there is one: on failure nothing is deleted and
// false comes back with the error.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

#include <optional>

namespace zev {

enum class TipoExclusaoItem : int {
    SubstanciaTitulo = 1,      // deletion dialog kind 20
    MunicipioTitulo = 2,       // 21
    TituloMina = 3,            // 22
    MinerioMina = 4,           // 23
    SubstanciaMinerio = 5,     // 24
    UsoFonte = 6,              // 26
    TituloAgrupamentoAgua = 7, // 25
};

// The item taken off its list. Which fields each kind needs:
//   SubstanciaTitulo       VELM, AnoVELM, IdSubstancia, SubstanciaAgua
//   MunicipioTitulo        VELM, AnoVELM, IdMunicipio
//   TituloMina             VELM, AnoVELM, IdMina
//   MinerioMina            IdMina, IdMinerio
//   SubstanciaMinerio      VELM, AnoVELM, IdMina, IdMinerio, IdSubstancia
//   UsoFonte               VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdUsoDestinacao
//   TituloAgrupamentoAgua  VELM, AnoVELM, IdAguaMineral
// A field the kind needs and does not carry refuses the call; the others are ignored.
struct ItemRelacionado {
    TipoExclusaoItem Tipo = TipoExclusaoItem::SubstanciaTitulo;
    QString VELM;    // process number, six digits without the separator
    QString AnoVELM; // process year, four digits
    std::optional<qint64> IdMina;
    std::optional<qint64> IdAguaMineral;
    std::optional<qint64> IdMunicipio;
    std::optional<qint64> IdMinerio;
    std::optional<qint64> IdSubstancia;
    std::optional<qint64> IdUsoDestinacao;
    // A substance off a title: whether it is a mineral water (its rows are in the water chapters).
    bool SubstanciaAgua = false;
};

// The whole cascade, in this order: the plant rows fed by the item's ore transfers, the cost, market
// and projection rows, then the raw-production and mineral-water rows themselves. A substance taken
// off a title runs the mine part or the water part, as its SubstanciaAgua says; a municipality
// runs both; a title, ore or ore substance of a mine the mine part; a source use or a grouping title
// the water part.
bool ExcluiItemRelacionado(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro = nullptr);

// First step: at the plants that receive the ore transfers the item reaches, the beneficiated rows made
// of the transferred ores, and, where the plant's own-mine quantity equals the quantity transferred or
// the transfer does not say whether the plant lies at the mine, its mass-balance row and suppliers of
// the ore. A title or an ore taken off a mine reaches every transfer of the mine under it; a substance or
// a municipality of a title, or a substance of an ore, the transfers of the raw-production lines the item
// removes (the lines with the substance, or in the municipality). Transfers between plants are not
// followed, and the ore transfers themselves stay (the mine part deletes them). Nothing for the water
// kinds.
bool ExcluiItemTransferencia(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro = nullptr);

// Second step: the rows keyed by mine and ore, by mine ore group, or by complex and use or container
// type that hang on the movement the item reaches: raw projection and by-products, the mine's ore
// cost groups, the mine's consumer market and distribution, the complex's cost by use and its
// consumer market and distribution by container type.
bool ExcluiItemProjecao(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro = nullptr);

} // namespace zev
