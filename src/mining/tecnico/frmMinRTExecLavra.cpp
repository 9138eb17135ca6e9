/*
 * Ties the shared technician screen to mines; the behaviour is inherited.
 */
#include "mining/tecnico/frmMinRTExecLavra.h"

namespace zev {

frmMinRTExecLavra::frmMinRTExecLavra(QWidget* parent) : TelaTecnicoLavra(tecnico::Unidade::Mina, parent) {}

} // namespace zev
