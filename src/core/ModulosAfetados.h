#pragma once
// The chapters of a report whose data may go together with a deleted record, as the deletion
// confirmation lists them, and the two checks that decide the list when a whole process, or a
// municipality of a process, is deleted. Only reads, in the report whose key the caller passes.

#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev {

// The 42 chapter entries, in list order: 0-15 mine, 16-27 plant, 28-40 mineral water, 41 water balance.
const QStringList& CapitulosExclusao();

// Mineral water is substance 4 or 5; every other substance is one of mining.
constexpr bool EhSubstanciaAguaMineral(qint64 idSubstancia)
{
    return idSubstancia == 4 || idSubstancia == 5;
}

// Which substance groups a process (as the process mask shows it: "844.485/1999") has in the report:
// 2 for mineral water plus 1 for any other substance (0 none, 1 other only, 2 water only, 3 both).
// nullopt on a database error.
std::optional<int> VerificarModulos(const ChaveRelatorio& chave, const QString& processo, QSqlError* erro = nullptr);

// Whether the process has water sources (2) and raw-production movements (1) in the municipality, given
// as the legal characterization lists it: the state, "-", the name. The entry is resolved to its
// municipality id through the catalogue, state included, so same-named municipalities of two states
// are never taken for one.
std::optional<int> VerificarModulosMunicipio(const ChaveRelatorio& chave, const QString& processo,
                                             const QString& municipio, QSqlError* erro = nullptr);

// Whether a substance, as a title's substance list shows it ("ÁGUA MINERAL (L)": description and reserve
// unit), is one of the mineral-water substances. The text must match exactly.
std::optional<bool> SubstanciaListadaEhAgua(const QString& substancia, QSqlError* erro = nullptr);

// The chapter indices kept for a deletion kind. `verificacao` is the result of the check the kind needs
// (VerificarModulos for 1 and 2, VerificarModulosMunicipio for 21, 2 for water and 1 for mining for 20)
// and is ignored by the other kinds. Unknown kinds keep all 42.
QList<int> CapitulosMantidos(int tipo, int verificacao);

} // namespace zev
