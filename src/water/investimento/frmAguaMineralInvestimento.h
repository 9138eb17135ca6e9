#pragma once
// The mineral-water investments chapter (node C1.4.1.12): the shared investment screen with the complexes'
// profile; a complex's item and project rows share the mines' tables, with IdAguaMineral set.

#include "unidades/investimento/TelaInvestimento.h"

namespace zev {

using frmAguaMineralInvestimento = TelaInvestimentoDe<unidades::UnidadeInvestimento::AguaMineral>;

} // namespace zev
