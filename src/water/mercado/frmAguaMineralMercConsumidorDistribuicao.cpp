/*
 * Sets up the shared distribution screen for mineral water, feeding it the same market profile the
 * buyers' profile starts from.
 */
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"

#include "water/mercado/DistribuicaoMercadoAgua.h"

namespace zev {

frmAguaMineralMercConsumidorDistribuicao::frmAguaMineralMercConsumidorDistribuicao(QWidget* parent)
    : TelaDistribuicao(PerfilTelaDistribuicao::De(UnidadeDistribuicao::AguaMineral, agua::PerfilMercadoAgua()), parent)
{
}

} // namespace zev
