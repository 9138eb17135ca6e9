#pragma once
// The consumer market of the mineral-water complexes as stored: for a complex and a container type sold (the pair
// IdAguaMineral, IdTipoEnvase after the report key), the destination lines of its distribution with their
// municipality rows, and its principal buyers with their municipalities and countries. The water names no sector
// consumption and its buyers no uses. What is sold comes from the production movement, whose rows of container
// type 5 record water used rather than sold.

#include "unidades/mercado/DistribuicaoMercado.h"

namespace zev::agua {

// The container type of the movement rows of water used for a use, not sold.
constexpr qint64 kEnvaseUso = 5;

const PerfilMercado& PerfilMercadoAgua();

} // namespace zev::agua
