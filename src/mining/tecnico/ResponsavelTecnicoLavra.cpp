#include "mining/tecnico/ResponsavelTecnicoLavra.h"

#include "mining/dadosbasicos/MinaDadosBasicos.h"

namespace zev::mineracao {

ConsultaPorGrupos ConsultaTecnicosLavra(const ChaveRelatorio& chave)
{
    // The report's periods at its mines (a period of a mine no longer listed is left out); the person is always
    // stored (the link's key refers to it): the periods are counted without it, on the link's index.
    const QString periodos = QStringLiteral(
        "FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
        "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina IN (SELECT IdMina FROM tb_Mina_Minerador "
        "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?)");
    // Grouped by the mines of one name; within a group, a CPF has one name: the name adds nothing to the order.
    const QString linhas = QStringLiteral("SELECT m.DescMina, l.IdMina, ") + ColunasListaTecnicos() +
                           QStringLiteral(" FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
                                          "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ "
                                          "AND m.AnoBaseZev = l.AnoBaseZev AND m.IdMina = l.IdMina "
                                          "LEFT JOIN tb_Responsavel_Tecnico_Lavra r "
                                          "ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
                                          "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? "
                                          "AND l.IdMina IN (SELECT value FROM json_each(?)) "
                                          "ORDER BY l.ResponsavelTecnicoLavraCPF, "
                                          "l.ResponsavelTecnicoLavraPeriodoInicial, "
                                          "l.ResponsavelTecnicoLavraPeriodoFinal, l.IdMina LIMIT ? OFFSET ?");
    return {ConsultaGruposPorMina(chave, {QStringLiteral("SELECT l.IdMina ") + periodos,
                                          {chave.declarante, chave.anoBase, chave.declarante, chave.anoBase}}),
            {linhas, {chave.declarante, chave.anoBase}}};
}

ConsultaLista ConsultaMinasRelatorio(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdMina, DescMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ? ORDER BY IdMina"),
            {chave.declarante, chave.anoBase}};
}

} // namespace zev::mineracao
