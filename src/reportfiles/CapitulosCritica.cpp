#include "reportfiles/CriticasAgua.h"
#include "reportfiles/CriticasCadastro.h"
#include "reportfiles/CriticasLavra.h"
#include "reportfiles/CriticasMatrizes.h"
#include "reportfiles/CriticasUsina.h"
#include "reportfiles/Pendencias.h"

namespace zev {

// Chapter numbers are the stored warnings' Modulo; each runs for the modules values it names: 2
// "Lavra", 3 "Beneficiamento", 5 "Máquinas e Equipamentos", 6 "Insumos" and 7 "Balanço Hídrico" for
// 1 and 2, 4 "Água Mineral" for 2 and 3, 8 "Matriz Energética" for 1, 2 and 3.
QList<CapituloCritica> CapitulosCritica()
{
    return {CapituloCadastro(),       CapituloDireitosMinerarios(), CapituloLavra(),
            CapituloBeneficiamento(), CapituloAguaMineral(),        CapituloMaquinasEquipamentos(),
            CapituloInsumos(),        CapituloBalancoHidrico(),     CapituloMatrizEnergetica()};
}

} // namespace zev
