#pragma once
// The principal buyers of a beneficiated product of a plant as stored (tb_Usina_Mercado_Consumidor and its
// municipality, country and use rows, keyed by the report, the plant's owner, the plant and the product): the
// plant's profile of the buyers shared by every unit kind (unidades/mercado/CompradoresMercado). External buyers
// are numbered within the report and the plant, over all its products and whatever the owner; a buyer's uses
// extend the catalogue relation of beneficiated products and uses (tb_Produto_Beneficiado_Uso).

#include "unidades/mercado/CompradoresMercado.h"
#include "unidades/mercado/CriticaComprador.h"

namespace zev::usina {

const PerfilCompradores& PerfilCompradoresUsina();
// The wording of the sales limit: two blanks before the unit for an internal buyer, one for an external one.
const PerfilCriticaComprador& PerfilCriticaCompradorUsina();

} // namespace zev::usina
