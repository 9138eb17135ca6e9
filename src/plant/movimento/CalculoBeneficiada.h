#pragma once
// The figures the beneficiated-production movement screen derives from what is typed: the calculated final stock
// from the initial stock and the year's totals, and a substance's grade from its contained quantity and the
// year's production over the units of the product and of the substance. Plain arithmetic, shared by the screen
// and its checks.

#include "plant/movimento/MovimentoBeneficiado.h"

#include <QString>

#include <optional>

namespace zev::usina {

// Initial stock (blank is zero) + production - sale - consumption in the plant - transfer for treatment - transfer
// for transformation, as year totals, rounded to the two decimals shown. The values take no part.
double EstoqueFinalCalculado(const std::optional<double>& estoqueInicial, const MesesBeneficiados& meses);

// The grade of a substance from its contained quantity and the product's production, in the substance's grade
// unit: grams per tonne for "g/t", a percentage for any other: the two quantities are brought to one unit ("t",
// "kg", "g", "ct"; blanks and case ignored; a unit not known, or none, takes the two as given). Empty when there is
// no production.
std::optional<double> TeorDoContido(double contido, double producao, const QString& unidadeProduto,
                                    const QString& unidadeContido, const QString& unidadeTeor = QStringLiteral("%"));

} // namespace zev::usina
