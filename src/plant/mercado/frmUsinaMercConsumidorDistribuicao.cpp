/*
 * Passes TelaDistribuicao the profile made from the plant unit kind and PerfilMercadoUsina, adding
 * no behaviour of its own.
 */
#include "plant/mercado/frmUsinaMercConsumidorDistribuicao.h"

#include "plant/mercado/DistribuicaoMercadoUsina.h"

namespace zev {

frmUsinaMercConsumidorDistribuicao::frmUsinaMercConsumidorDistribuicao(QWidget* parent)
    : TelaDistribuicao(PerfilTelaDistribuicao::De(UnidadeDistribuicao::Usina, usina::PerfilMercadoUsina()), parent)
{
}

} // namespace zev
