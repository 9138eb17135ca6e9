/*
 * Describes the mines' inputs and machines to the shared unit-items screen. Two table
 * descriptions, keyed by the mine's id, feed two profiles, and both profiles offer the same list
 * of the report's mines. The screens' constructors ask for the profiles.
 */
#include "mining/insumosmaquinas/ItensMina.h"

#include "unidades/insumosmaquinas/PerfisItensUnidade.h"

namespace zev::mineracao {

using unidades::TabelasItens;
using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;
using unidades::UnidadeRelatorio;

namespace {

const QString kMina = QStringLiteral("IdMina");

// The report's mines, which the list orders by name.
ListaUnidadesItens minas()
{
    // The query is built when the screen calls the lambda with a report key; the bound values
    // follow the order of the two question marks.
    return {QStringLiteral("Mina:"), kMina, QStringLiteral("DescMina"), [](const ChaveRelatorio& chave) {
                return ConsultaLista{QStringLiteral("SELECT IdMina, DescMina FROM tb_Mina_Minerador WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                     {chave.declarante, chave.anoBase}};
            }};
}

} // namespace

// The inputs offered to mines by their codes, the machine types by their names.
const TabelasItensUnidade& TabelasInsumosMina()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const TabelasItensUnidade t =
        TabelasItens(TipoAgrupamento::Insumos, UnidadeRelatorio::Mina, QStringLiteral("tb_Mina_Minerador_Insumo"),
                     {kMina}, QStringLiteral("Mina"), false);
    return t;
}

const TabelasItensUnidade& TabelasMaquinasMina()
{
    // The last argument differs from the inputs' description: true here lists the machine types by
    // name.
    static const TabelasItensUnidade t =
        TabelasItens(TipoAgrupamento::Maquinas, UnidadeRelatorio::Mina,
                     QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"), {kMina}, QStringLiteral("Mina"), true);
    return t;
}

PerfilItensUnidade PerfilInsumosMina()
{
    return PerfilInsumosUnidade(TabelasInsumosMina(), QStringLiteral("frmLavraInsumos"),
                                QStringLiteral("Insumos - Lavra"), QStringLiteral("Selecionar Mina"), minas(),
                                QStringLiteral("C1.2.1.9"));
}

PerfilItensUnidade PerfilMaquinasMina()
{
    return PerfilMaquinasMinaUsina(TabelasMaquinasMina(), QStringLiteral("frmLavraMaqEquip"),
                                   QStringLiteral("Máquinas e Equipamentos da Lavra"), QStringLiteral("cmbMina"),
                                   minas());
}

} // namespace zev::mineracao
