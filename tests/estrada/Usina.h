#pragma once
// The plant chapter walked through its screens for the declarant's own plant, which beneficiates the ore its mine
// transfers to it: the plant, its feed and mass balance, the beneficiated movement with its projection and CFEM,
// the consumer market and the buyers, the cost, labour, environment and investments. The figures are the road's
// own, their totals computed by hand below.

#include "Lavra.h"

namespace zev::estrada {

class Usuario;

// The plant of its own owner, the declarant, with its substance, methods and capacity.
void CadastraUsina(Usuario& u, const Mineradora& m);

} // namespace zev::estrada
