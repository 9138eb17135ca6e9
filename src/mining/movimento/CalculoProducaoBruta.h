#pragma once
// The figures the raw-production movement screen derives from what is typed: the calculated final stock, the
// final stock after the adjustment, a substance's grade from its contained quantity and the line's production,
// and the grade limits the save refuses. Plain arithmetic, shared by the screen and its checks.

#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QString>

#include <optional>

namespace zev::mineracao {

// The pattern the monthly figures are shown in, and a month with nothing.
inline const QString kFormatoFigura = QStringLiteral("##,##0.#0");
inline const QString kFiguraZero = QStringLiteral("0,00");

// A computed figure written back into a field: decimal comma, no thousands point, no needless decimals.
QString TextoFigura(double valor);
// The same for a figure that may be missing (empty text).
QString TextoFiguraOpcional(const std::optional<double>& valor);

// A year total as its footer shows it (two decimals), and a figure that is zero at two decimals.
double TotalRodape(const MesesMovimento& meses, FiguraMensal figura);
bool ZeroNasCasas(double valor);

// A stock adjustment that is blank or zero is no adjustment.
bool SemAjuste(const QString& texto);

// A cell the totals and the cell moves count as nothing.
bool CelulaVazia(const QString& texto);

// Initial stock + production - the five destinations of the year, rounded to the two decimals the screen shows.
// A negative stock stays negative (the save refuses it).
double EstoqueFinalCalculado(double estoqueInicial, const MesesMovimento& meses);

// The calculated final stock with the adjustment applied by its sign ("+" or "-"); any other sign, or no
// adjustment, leaves the calculated stock.
double EstoqueFinalReal(double estoqueCalculado, std::optional<double> ajuste, const QString& sinal);

// The grade of a substance from its contained quantity and the line's production total, by the pair of the
// substance's grade unit and plant unit (blanks around them ignored); empty when there is no production.
std::optional<double> TeorDoContido(double contido, double producao, const QString& unidadeTeor,
                                    const QString& unidadeUsina);

// The limit a grade breaks, by the grade unit as the screen shows it (the unit, a blank and the symbol).
enum class LimiteTeor { Nenhum, Acima100, AcimaMilhao };
LimiteTeor LimiteExcedido(double teor, const QString& unidadeTeorMostrada);

} // namespace zev::mineracao
