#pragma once
// The consumer market of the mineral-water complexes as stored: for a complex and a container type sold (the pair
// IdAguaMineral, IdTipoEnvase after the report key), the destination lines of its distribution with their
// municipality rows, and its principal buyers with their municipalities and countries. The water names no sector
// consumption and its buyers no uses. What is sold comes from the production movement, whose rows of container
// type 5 record water used rather than sold.
//
// A pair is declared by its destination lines. The sold water is the movement's rows of bottled water (use 0); a
// month left empty on the movement counts as 0 in its row's quantity. The complexes listed while nothing is declared
// are those with such a row; New offers the complexes, and the container types of a complex, with a row whose
// quantity is above 0 and no distribution yet.

#include "unidades/mercado/DistribuicaoMercado.h"

namespace zev::agua {

// The container type of the movement rows of water used for a use, not sold.
constexpr qint64 kEnvaseUso = 5;

const PerfilMercado& PerfilMercadoAgua();

} // namespace zev::agua
