#pragma once
// The mine investments chapter (node C1.2.1.12): the shared investment screen with the mines' profile.

#include "unidades/investimento/TelaInvestimento.h"

namespace zev {

using frmMinCusInv = TelaInvestimentoDe<unidades::UnidadeInvestimento::Mina>;

} // namespace zev
