#pragma once
// The plant investments chapter (node C1.3.1.9): the shared investment screen with the plants' profile, one
// plant of the report (its owner and number) at a time.

#include "unidades/investimento/TelaInvestimento.h"

namespace zev {

using frmUsinaCustoInvestimento = TelaInvestimentoDe<unidades::UnidadeInvestimento::Usina>;

} // namespace zev
