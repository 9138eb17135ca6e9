#pragma once
// The description of an energy or water matrix and of an inputs or machinery grouping is the list of
// its member units' names separated by "/". These two procedures keep it in step with a unit of the
// report whose key the caller passes:
//   mode "A", after the unit was saved: each part equal to the unit's previous name (descricaoAnterior,
//             which the saving screen held before the save) becomes the name now stored; only whole names
//             are replaced;
//   mode "E", while the unit is being deleted: every part equal to the unit's name goes.
// The unit's row and its member row must exist, since the name and the matrix or grouping are found
// through them. A unit that is in no matrix of the kind (no grouping of the type) changes nothing.
//
// A unit without a name stands in a description under its kind and number (NomeNaDescricao), as the member lists
// name it when the set is composed; both modes look for it under that name.
//
// Unit letters: "M" mine, "U" plant, "A" mineral-water complex. Matrix kinds "E" energy, "H" water;
// grouping types "I" inputs, "M" machinery. Each call is one transaction (joined when one is open) and
// returns false, with the error, when it failed or was given a letter it does not know.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

namespace zev {

// The name a unit takes in a matrix or grouping description: its own, trimmed, or for a unit without one its kind
// and number ("Mina nº 3", "Usina nº 2", "Complexo nº 1"), so that it can be told from the other members.
QString NomeNaDescricao(const QString& tipoUnidade, qint64 idUnidade, const QString& nome);

bool AtualizaDescricaoMatriz(const ChaveRelatorio& chave, qint64 idUnidade, const QString& tipoUnidade,
                             const QString& matriz, const QString& modoDescricao, const QString& descricaoAnterior,
                             QSqlError* erro = nullptr);

bool AtualizaDescricaoAgrupamento(const ChaveRelatorio& chave, qint64 idUnidade, const QString& tipoUnidade,
                                  const QString& tipoAgrupamento, const QString& modoDescricao,
                                  const QString& descricaoAnterior, QSqlError* erro = nullptr);

} // namespace zev
