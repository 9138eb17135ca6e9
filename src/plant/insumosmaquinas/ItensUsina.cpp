#include "plant/insumosmaquinas/ItensUsina.h"

#include "unidades/insumosmaquinas/PerfisItensUnidade.h"

namespace zev::usina {

using unidades::TabelasItens;
using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;

namespace {

// The report's plants, which the list orders by name.
ListaUnidadesItens usinas()
{
    return {QStringLiteral("Usina:"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina"),
            [](const ChaveRelatorio& chave) {
                return ConsultaLista{QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                     {chave.declarante, chave.anoBase}};
            }};
}

// A plant's rows: its number names it within the report; each row carries its owner.
TabelasItensUnidade tabelas(TipoAgrupamento tipo, const QString& tabela, bool itensPorNome)
{
    TabelasItensUnidade t = TabelasItens(tipo, unidades::UnidadeRelatorio::Usina, tabela, {QStringLiteral("IdUsina")},
                                         QStringLiteral("Usina"), itensPorNome);
    t.colunaDono = QStringLiteral("ProprietarioCPF_CNPJ");
    t.tabelaUnidades = QStringLiteral("tb_Usina");
    return t;
}

} // namespace

// The inputs offered to plants by their codes, the machine types by their names.
const TabelasItensUnidade& TabelasInsumosUsina()
{
    static const TabelasItensUnidade t = tabelas(TipoAgrupamento::Insumos, QStringLiteral("tb_Usina_Insumo"), false);
    return t;
}

const TabelasItensUnidade& TabelasMaquinasUsina()
{
    static const TabelasItensUnidade t =
        tabelas(TipoAgrupamento::Maquinas, QStringLiteral("tb_Usina_Minerador_Maquina_Equipamento"), true);
    return t;
}

// The plants' screens stand where their windows have them: the plant list beside its label across the window, the
// grid's frame under it, the tool bar at the bottom right.
PerfilItensUnidade PerfilInsumosUsina()
{
    PerfilItensUnidade p = PerfilInsumosUnidade(
        TabelasInsumosUsina(), QStringLiteral("frmBeneficiamentoInsumos"), QStringLiteral("Insumos - Beneficiamento"),
        QStringLiteral("Selecionar Usina"), usinas(), QStringLiteral("C1.3.1.6"));
    p.largurasGrade = {6405, 2175};
    p.geometria = {.faixa = {60, 60, 9255, 735},
                   .rotulo = {120, 300, 660, 195},
                   .lista = {840, 240, 8295, 315},
                   .moldura = {60, 855, 9255, 5370},
                   .grade = {180, 180, 8895, 5085},
                   .barra = {7530, 6270, 1785, 360}};
    return p;
}

PerfilItensUnidade PerfilMaquinasUsina()
{
    PerfilItensUnidade p = PerfilMaquinasMinaUsina(TabelasMaquinasUsina(), QStringLiteral("frmUsinaMaqEquip"),
                                                   QStringLiteral("Máquinas e Equipamentos do Beneficiamento"),
                                                   QStringLiteral("cmbUsina"), usinas());
    // Up to three digits a count; the rows with their selectors.
    p.digitosQuantidade = 3;
    p.seletoresRegistro = true;
    p.largurasGrade = {3165, 1305, 1350, 1230, 1350};
    p.geometria = {.faixa = {60, 60, 9255, 615},
                   .rotulo = {120, 240, 660, 195},
                   .lista = {780, 180, 8415, 315},
                   .moldura = {60, 735, 9255, 5295},
                   .grade = {120, 840, 9015, 4335},
                   .barra = {7530, 6090, 1785, 360}};
    return p;
}

} // namespace zev::usina
