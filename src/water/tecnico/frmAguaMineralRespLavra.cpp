#include "water/tecnico/frmAguaMineralRespLavra.h"

#include "controls/GradeLista.h"
#include "water/tecnico/TecnicoAguaMineral.h"

namespace zev {

namespace {

// The report's periods are few: one statement sorts them by the complex's name.
bool abrePeriodos(GradeLista* lista, const ChaveRelatorio& chave)
{
    const ConsultaLista consulta = agua::ConsultaTecnicosAgua(chave);
    return lista->abre(consulta.sql, consulta.valores);
}

} // namespace

frmAguaMineralRespLavra::frmAguaMineralRespLavra(QWidget* parent)
    : TelaTecnicoLavra(tecnico::Unidade::Complexo, {&agua::ConsultaComplexosRelatorio, &abrePeriodos}, parent)
{
}

} // namespace zev
