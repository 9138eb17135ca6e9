/*
 * Defines the one shared state and resets it by assigning a fresh instance.
 */
#include "core/EstadoGlobal.h"

namespace zev {

EstadoGlobal g;

void ReiniciaEstadoGlobal()
{
    g = EstadoGlobal{};
}

} // namespace zev
