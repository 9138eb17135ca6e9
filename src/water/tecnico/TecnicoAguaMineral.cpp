/*
 * Builds two queries, each as its text with the declarant and base year bound to its two
 * placeholders: the technicians' periods at the report's complexes, and the complexes themselves.
 */
#include "water/tecnico/TecnicoAguaMineral.h"

#include "unidades/tecnico/TecnicoLavra.h"

namespace zev::agua {

ConsultaLista ConsultaTecnicosAgua(const ChaveRelatorio& chave)
{
    // The person is joined with LEFT JOIN, so a period whose CPF has no person row is still
    // listed, with an empty name. The text is pasted together: the shared columns need the comma
    // before them and the space before FROM. The complex's id is selected as well as its name,
    // because two complexes may share a name.
    return {QStringLiteral("SELECT a.DescAguaMineral, l.IdAguaMineral, ") + tecnico::ColunasListaTecnicos() +
                QStringLiteral(" FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
                               "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ "
                               "AND a.AnoBaseZev = l.AnoBaseZev AND a.IdAguaMineral = l.IdAguaMineral "
                               "LEFT JOIN tb_Responsavel_Tecnico_Lavra r "
                               "ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
                               "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? "
                               "ORDER BY a.DescAguaMineral, l.ResponsavelTecnicoLavraCPF, r.Nome, "
                               "l.ResponsavelTecnicoLavraPeriodoInicial, l.ResponsavelTecnicoLavraPeriodoFinal"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaComplexosRelatorio(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdAguaMineral, DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador "
                           "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdAguaMineral"),
            {chave.declarante, chave.anoBase}};
}

} // namespace zev::agua
