/*
 * Hands the shared technician screen the complex as its unit.
 */
#include "water/tecnico/frmAguaMineralRespLavra.h"

namespace zev {

frmAguaMineralRespLavra::frmAguaMineralRespLavra(QWidget* parent) : TelaTecnicoLavra(tecnico::Unidade::Complexo, parent)
{
}

} // namespace zev
