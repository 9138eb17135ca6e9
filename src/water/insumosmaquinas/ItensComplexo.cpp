/*
 * Builds the table sets and screen profiles that fit the shared items screen to the inputs and the
 * machines of the mineral-water complexes. Each table set is built once and handed by reference to
 * its profile function, which passes it with the complex list to the shared builder and then
 * adjusts the result. Profiles are returned by value, so an adjustment made in one function does
 * not reach the other screen.
 */
#include "water/insumosmaquinas/ItensComplexo.h"

#include "unidades/insumosmaquinas/PerfisItensUnidade.h"

namespace zev::agua {

using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;

namespace {

const QString kComplexo = QStringLiteral("IdAguaMineral");
const QString kMarca = QStringLiteral("AguaMineral");

// The report's complexes, which the list orders by code.
ListaUnidadesItens complexos()
{
    return {QStringLiteral("Complexo de Envasamento e/ou Balneário:"), kComplexo, QStringLiteral("DescAguaMineral"),
            [](const ChaveRelatorio& chave) {
                // The values bind to the question marks by position, declarant first and base year
                // second, so the order here must follow the WHERE clause.
                return ConsultaLista{QStringLiteral("SELECT IdAguaMineral, DescAguaMineral FROM "
                                                    "tb_Agua_Mineral_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                                    "AnoBaseZev = ?"),
                                     {chave.declarante, chave.anoBase}};
            }};
}

} // namespace

// A complex's rows; the catalogue items offered to complexes in the order of their names.
const TabelasItensUnidade& TabelasInsumosComplexo()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const TabelasItensUnidade t =
        unidades::TabelasItens(TipoAgrupamento::Insumos, unidades::UnidadeRelatorio::Complexo,
                               QStringLiteral("tb_Mina_Minerador_Insumo"), {kComplexo}, kMarca, true);
    return t;
}

const TabelasItensUnidade& TabelasMaquinasComplexo()
{
    static const TabelasItensUnidade t =
        unidades::TabelasItens(TipoAgrupamento::Maquinas, unidades::UnidadeRelatorio::Complexo,
                               QStringLiteral("tb_Agua_Mineral_Maquina_Equipamento"), {kComplexo}, kMarca, true);
    return t;
}

PerfilItensUnidade PerfilInsumosComplexo()
{
    PerfilItensUnidade p =
        PerfilInsumosUnidade(TabelasInsumosComplexo(), QStringLiteral("frmAguaMineralInsumos"),
                             QStringLiteral("Insumos - Água Mineral ou Potável de Mesa"),
                             QStringLiteral("Selecionar Complexo"), complexos(), QStringLiteral("C1.4.1.10"));
    p.unidadesPorCodigo = true;
    return p;
}

PerfilItensUnidade PerfilMaquinasComplexo()
{
    PerfilItensUnidade p =
        PerfilMaquinasUnidade(TabelasMaquinasComplexo(), QStringLiteral("frmAguaMineralMaqEquip"),
                              QStringLiteral("Máquinas e Equipamentos - Água Mineral ou Potável de Mesa"),
                              QStringLiteral("cmbAgua"), complexos());
    // Replaces only the entry at index 1; the other entries stay as PerfilMaquinasUnidade set
    // them.
    p.dicas[1] = QStringLiteral("Incluir Equipamento");
    p.semQuantidade = QStringLiteral("É necessário informar os dados de Máquinas e Equipamentos.");
    return p;
}

} // namespace zev::agua
