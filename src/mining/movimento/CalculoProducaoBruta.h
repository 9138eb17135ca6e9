#pragma once
// The figures the raw-production movement screen derives from what is typed: the calculated final stock, the
// final stock after the adjustment, a substance's grade from its contained quantity and the line's production,
// and the grade limits the save refuses. Plain arithmetic, shared by the screen and its checks.

#include "mining/movimento/MovimentoProducaoBruta.h"
#include "unidades/movimento/CalculoMovimento.h"

#include <QString>

#include <optional>

namespace zev::mineracao {

// A year total as its footer shows it (two decimals).
double TotalRodape(const MesesMovimento& meses, FiguraMensal figura);

// Initial stock + production - the five destinations of the year, rounded to the two decimals the screen shows.
// A negative stock stays negative (the save refuses it).
double EstoqueFinalCalculado(double estoqueInicial, const MesesMovimento& meses);

// The grade of a substance from its contained quantity and the line's production total, by the pair of the
// substance's grade unit and plant unit (blanks around them ignored); empty when there is no production.
std::optional<double> TeorDoContido(double contido, double producao, const QString& unidadeTeor,
                                    const QString& unidadeUsina);

} // namespace zev::mineracao
