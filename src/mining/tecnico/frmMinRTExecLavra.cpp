#include "mining/tecnico/frmMinRTExecLavra.h"

#include "controls/GradeLista.h"
#include "mining/tecnico/ResponsavelTecnicoLavra.h"

namespace zev {

frmMinRTExecLavra::frmMinRTExecLavra(QWidget* parent)
    : TelaTecnicoLavra(tecnico::Unidade::Mina,
                       {&mineracao::ConsultaMinasRelatorio,
                        [](GradeLista* lista, const ChaveRelatorio& chave) {
                            return lista->abreGrupos(mineracao::ConsultaTecnicosLavra(chave));
                        }},
                       parent)
{
}

} // namespace zev
