#pragma once
// The arithmetic the production movement screens share: how a figure is shown and written back into a field,
// what counts as no adjustment and as an empty cell, the final stock after the adjustment and the grade limits
// the saves refuse.

#include "unidades/movimento/MovimentoMensal.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace zev::mineracao {

// The pattern the monthly figures and their totals are shown in, and a month with nothing.
inline const QString kFormatoFigura = QStringLiteral("##,##0.#0");
inline const QString kFiguraZero = QStringLiteral("0,00");

// A computed figure written back into a field: decimal comma, no thousands point, no needless decimals.
QString TextoFigura(double valor);
// The same for a figure that may be missing (empty text).
QString TextoFiguraOpcional(const std::optional<double>& valor);

// A stored figure as its grid cell holds it: the pattern's two decimals and every further one the figure has, so
// that a line shown and saved again keeps what was stored (the cell still shows the two).
QString TextoCelulaGravada(double valor);

// What a movement screen tells when the line its list names is no longer stored.
QString TextoLinhaAusente();

// A figure that is zero at the two decimals the screens show.
bool ZeroNasCasas(double valor);

// A stock adjustment that is blank or zero is no adjustment.
bool SemAjuste(const QString& texto);

// A cell the totals and the cell moves count as nothing.
bool CelulaVazia(const QString& texto);

// The calculated final stock: the initial stock plus the production, less each output, in money arithmetic (exact
// to four decimals at every step, each output rounded first), then rounded to the two decimals the screens show.
// A negative stock stays negative (the save refuses it).
double EstoqueCalculado(double estoqueInicial, double producao, std::initializer_list<double> saidas);

// The calculated final stock with the adjustment applied by its sign ("+" or "-"); any other sign, or no
// adjustment, leaves the calculated stock.
double EstoqueFinalReal(double estoqueCalculado, std::optional<double> ajuste, const QString& sinal);

// A quantity and its value must be both zero or both not (at the two decimals shown): the first month (January
// first) and, within it, the first of the pairs given in which exactly one is zero, and whether that is the first
// of the pair.
struct ParIncompleto {
    int par = 0;
    int mes = 0;
    bool primeiroZero = false;
};
std::optional<ParIncompleto>
PrimeiroParIncompleto(const QList<std::pair<const MesesFigura*, const MesesFigura*>>& pares);

// The limit a grade breaks, by the grade unit as the screen shows it (the unit, a blank and the symbol).
enum class LimiteTeor { Nenhum, Acima100, AcimaMilhao };
LimiteTeor LimiteExcedido(double teor, const QString& unidadeTeorMostrada);

} // namespace zev::mineracao
