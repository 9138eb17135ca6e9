/*
 * Builds the shared investment screen with the mine unit fixed.
 */
#include "mining/investimento/frmMinCusInv.h"

namespace zev {

frmMinCusInv::frmMinCusInv(QWidget* parent) : TelaInvestimento(unidades::UnidadeInvestimento::Mina, parent) {}

} // namespace zev
