#pragma once
// The principal buyers of a complex's water as stored (tb_Agua_Mineral_Mercado_Consumidor and its municipality and
// country rows, keyed by the report, the complex and the container type sold): the complexes' profile of the
// buyers shared by every unit kind (unidades/mercado/CompradoresMercado). External buyers are numbered within the
// report and the complex, over all its container types. A buyer names no uses and extends no catalogue; the lists
// offer what the stored distribution names, sold or not, and the sales a buyer's quantity is held to are the litres
// the movement declares sold of the complex and container type.

#include "unidades/mercado/CompradoresMercado.h"
#include "unidades/mercado/CriticaComprador.h"

namespace zev::agua {

const PerfilCompradores& PerfilCompradoresAgua();
// The wording of the sales limit: the complex and the product sold, the declared total on a line of its own, in
// litres.
const PerfilCriticaComprador& PerfilCriticaCompradorAgua();

} // namespace zev::agua
