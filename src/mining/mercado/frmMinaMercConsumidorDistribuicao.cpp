/*
 * Opens the shared distribution screen for the mine, combining its unit kind with the tables of
 * PerfilMercadoMina.
 */
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"

#include "mining/mercado/DistribuicaoMercadoMina.h"

namespace zev {

frmMinaMercConsumidorDistribuicao::frmMinaMercConsumidorDistribuicao(QWidget* parent)
    : TelaDistribuicao(PerfilTelaDistribuicao::De(UnidadeDistribuicao::Mina, mineracao::PerfilMercadoMina()), parent)
{
}

} // namespace zev
