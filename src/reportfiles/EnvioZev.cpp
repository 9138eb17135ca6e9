/*
 * Joins the global report's key and declarant name with the caller's program folder.
 */
#include "reportfiles/EnvioZev.h"

#include "core/EstadoGlobal.h"

namespace zev {

RelatorioExaminado RelatorioAberto(const QString& pastaPrograma)
{
    return {g.chaveRelatorio(), g.gstrNomeDeclarante, pastaPrograma};
}

} // namespace zev
