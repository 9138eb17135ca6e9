#pragma once
// The deletes that keep a report consistent when a screen is about to delete a title, a mine, a plant,
// a mineral-water complex or one of their records (deletion kinds 1 to 15). Each procedure removes the
// rows of other chapters that hang on the record and leaves the record itself to the calling screen,
// which deletes it afterwards: the cascades find what to delete through rows that still exist.
//
// Keys travel as the screens hold them, as texts, empty when absent; a key is present when its trimmed
// text is not empty, a title when VELM and AnoVELM joined and trimmed are not empty. Ids are compared as
// numbers, titles, owners and the report key as text. Every statement is restricted to the report whose
// key the caller passes; a call without a report key, with a kind the procedure does not serve, with a
// combination of keys its callers never pass or with an id that is not a number is refused before
// anything is deleted.
//
// Each call is one transaction: called inside a save it joins the save's transaction, called on its own
// it opens one. It returns false, with the error in *erro, when anything failed; nothing it did stays.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

namespace zev {

// A title and what is recorded under it. modo 1: the title itself is being deleted (legal
// characterization); modo 2: its operational characterization is, which stays for that screen.
bool ExcluiProcesso(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, int modo,
                    QSqlError* erro = nullptr);

// Rows downstream of raw and mineral-water production: projection and by-products of ores with a
// reserve, ore cost groups, buyers, distribution and sector consumption of mine ores, cost of water uses,
// buyers and distribution of water package types. Kinds 1 to 7 reach the raw side, 1, 2 and 12 to 15 the
// water side; other kinds delete nothing.
bool ExcluiDependenciasBruta(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                             const QString& idMina, const QString& idMinerio, const QString& idMunicipio,
                             const QString& idAguaMineral, int tipoExclusao, QSqlError* erro = nullptr);

// Plant-side rows fed by an ore transfer (a title or a mine given) or hanging on a beneficiated movement
// line (an owner or a plant given): the product's groups, markets, movement and sector consumption, and
// the plant's suppliers and mass balance of the ore where its feed goes.
bool ExcluiDependenciasBeneficiada(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                                   const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                                   const QString& proprietario, const QString& idUsina, const QString& idProduto,
                                   int tipoExclusao, QSqlError* erro = nullptr);

// Kinds 3 mine, 4 grouping of titles into the mine (one call per title), 5 geology record, 6 mineral
// reserve, 7 raw-production movement. The mine's row must still exist (its name leaves the descriptions
// of its matrices and groupings).
bool ExcluiDependenciasMina(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                            const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                            int tipoExclusao, QSqlError* erro = nullptr);

// Kinds 8 plant owner (all the owner's plants), 9 plant, 10 feed and mass balance of an ore, 11
// beneficiated-production movement. For kinds 8 and 9 the plant rows must still exist. An owner whose
// plants receive products from another owner's plant is refused, naming the sending plants: the schema
// would delete those transfers with the receiving plants while the sending lines keep the quantities
// they transferred, so the user removes them at the sending plants first.
bool ExcluiDependenciasUsina(const ChaveRelatorio& chave, const QString& proprietario, const QString& idUsina,
                             const QString& idMinerio, const QString& idProduto, int tipoExclusao,
                             QSqlError* erro = nullptr);

// Kinds 12 mineral-water complex, 13 grouping of titles into the complex (one call per title), 14 source,
// 15 mineral-water production movement. For kind 12 the complex's row must still exist.
bool ExcluiDependenciasAguaMineral(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                                   const QString& idAguaMineral, const QString& idMunicipio, const QString& idFonte,
                                   int tipoExclusao, QSqlError* erro = nullptr);

} // namespace zev
