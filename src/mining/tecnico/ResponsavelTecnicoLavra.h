#pragma once
// The technicians of the report's mines: the lists the mine technician screen opens. The periods and the person
// are read and written by the technician module that the mines share with the mineral-water complexes.

#include "unidades/tecnico/TecnicoLavra.h"

namespace zev::mineracao {

using namespace zev::tecnico;

// The list of the report's periods at its mines, in the order of mine name, CPF and dates, read by groups of the
// mines of one name: the mine, the CPF, the name and the dates as "dd/mm/yyyy", with the period's text and the
// frequency's name for the grid.
ConsultaPorGrupos ConsultaTecnicosLavra(const ChaveRelatorio& chave);

// The report's mines (IdMina, DescMina) in the order of their numbers.
ConsultaLista ConsultaMinasRelatorio(const ChaveRelatorio& chave);

} // namespace zev::mineracao
