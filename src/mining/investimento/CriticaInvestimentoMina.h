#pragma once
// The checks of the mine investment screen: the shared investment checks with the mine's rules.

#include "unidades/investimento/CriticaInvestimento.h"

namespace zev::mineracao {

using unidades::AlvoCritica;
using unidades::CriticaCelulaProjeto;
using unidades::CriticaInvestimento;
using unidades::EntradaCriticaInvestimento;
using unidades::FalhaCritica;
using unidades::SomaColuna;

} // namespace zev::mineracao
