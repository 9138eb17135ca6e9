#pragma once
// The arithmetic of the matrix screens' grids: the energy balance's column totals (its footers), the shares of the
// own sources in the new water or own-generation figure of the first balance item, and the typed balance read into
// the rows the save stores. Figures are texts in the regional format; an empty text is a figure not given, never 0.

#include "unidades/matriz/CriticaMatriz.h"
#include "unidades/matriz/MatrizUnidades.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::unidades {

// A balance grid row as typed: the base year, then the three years after it.
using TextosBalanco = std::array<QString, 4>;

// The total of each value column: nothing when no row of the column holds a figure, otherwise the sum (an empty cell
// counting 0).
std::array<std::optional<double>, 4> TotaisBalanco(const QList<TextosBalanco>& linhas);
// A total as its footer shows it ("##,##0"); an empty footer for no figure.
QString RodapeTotal(const std::optional<double>& total);

// The typed balance as stored: each cell read as a number, an empty cell as no figure.
QList<LinhaBalanco> LeBalanco(const QList<qint64>& itens, const QList<TextosBalanco>& linhas);
// A stored figure as its cell holds it: whole numbers grouped ("1.500"), every decimal kept (the column's pattern
// rounds it on screen); nothing shows empty.
QString TextoFigura(const std::optional<double>& valor);

// The own sources' shares in the base (the first balance item's base-year figure), written "#00.00" into each slot's
// share. Energy: a slot with a capacity and a consumption takes consumption / base × 100; water: an empty quantity
// becomes "0" and a slot takes quantity / base × 100; every other slot takes 00,00. Without a base (empty or zero)
// every share becomes 00,00 and the kinds and figures typed stay.
void CalculaPercentuais(const PerfilMatriz& perfil, const QString& base, QList<FonteDigitada>& fontes);

// The slots as stored: those with a kind, their figures read as numbers.
QList<FonteMatriz> LeFontes(const PerfilMatriz& perfil, const QList<FonteDigitada>& fontes);

} // namespace zev::unidades
