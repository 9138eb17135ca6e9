#pragma once
// The technicians of the report's mineral-water complexes: the lists the complex technician screen opens. The
// periods and the person are read and written by the technician module that the complexes share with the mines.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

namespace zev::agua {

// The report's periods at its complexes (a period of a complex no longer listed, or of a mine, is left out), in
// the order of complex name, CPF, name and dates: the complex, the CPF, the name and the dates as "dd/mm/yyyy",
// with the period's text and the frequency's name for the grid.
ConsultaLista ConsultaTecnicosAgua(const ChaveRelatorio& chave);

// The report's complexes (IdAguaMineral, DescAguaMineral) in the order of their numbers.
ConsultaLista ConsultaComplexosRelatorio(const ChaveRelatorio& chave);

} // namespace zev::agua
