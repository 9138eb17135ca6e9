#include "water/insumosmaquinas/ItensComplexo.h"

namespace zev::agua {

using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;

namespace {

const QString kComplexo = QStringLiteral("IdAguaMineral");
const QString kNomeComplexo = QStringLiteral("DescAguaMineral");
const QString kRotuloComplexo = QStringLiteral("Complexo de Envasamento e/ou Balneário:");
const QString kMarca = QStringLiteral("AguaMineral");

ConsultaLista complexos(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdAguaMineral, DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador "
                           "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

} // namespace

// A complex's rows; the catalogue items offered to complexes in the order of their names.
const TabelasItensUnidade& TabelasInsumosComplexo()
{
    static const TabelasItensUnidade t = unidades::TabelasItens(
        TipoAgrupamento::Insumos, QStringLiteral("tb_Mina_Minerador_Insumo"), {kComplexo}, kMarca, true);
    return t;
}

const TabelasItensUnidade& TabelasMaquinasComplexo()
{
    static const TabelasItensUnidade t = unidades::TabelasItens(
        TipoAgrupamento::Maquinas, QStringLiteral("tb_Agua_Mineral_Maquina_Equipamento"), {kComplexo}, kMarca, true);
    return t;
}

PerfilItensUnidade PerfilInsumosComplexo()
{
    return {.tabelas = &TabelasInsumosComplexo(),
            .nome = QStringLiteral("frmAguaMineralInsumos"),
            .legenda = QStringLiteral("Insumos - Água Mineral ou Potável de Mesa"),
            .dicas = {QStringLiteral("Selecionar Complexo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                      QStringLiteral("Cancelar")},
            .comboUnidade = QStringLiteral("UccmbMina"),
            .rotuloUnidade = kRotuloComplexo,
            .campoUnidade = kComplexo,
            .campoTextoUnidade = kNomeComplexo,
            .unidadesPorCodigo = true,
            .unidades = complexos,
            .grade = QStringLiteral("TDBGProjecao"),
            .molduraGrade = QStringLiteral("FraaGrid"),
            .legendaItem = QStringLiteral("Relação dos principais insumos utilizados no Ano-Base"),
            .noArvore = QStringLiteral("C1.4.1.10"),
            .verificaAoSair = true};
}

PerfilItensUnidade PerfilMaquinasComplexo()
{
    return {.tabelas = &TabelasMaquinasComplexo(),
            .nome = QStringLiteral("frmAguaMineralMaqEquip"),
            .legenda = QStringLiteral("Máquinas e Equipamentos - Água Mineral ou Potável de Mesa"),
            .altura = 7155,
            .largura = 9585,
            .dicas = {QStringLiteral("Novo Equipamento"), QStringLiteral("Incluir Equipamento"),
                      QStringLiteral("Excluir Equipamento"), QStringLiteral("Cancelar")},
            .comboUnidade = QStringLiteral("cmbAgua"),
            .rotuloUnidade = kRotuloComplexo,
            .campoUnidade = kComplexo,
            .campoTextoUnidade = kNomeComplexo,
            .unidades = complexos,
            .grade = QStringLiteral("Grid1"),
            .molduraGrade = QStringLiteral("Frame2"),
            .legendaMoldura = QStringLiteral("Relação das Principais Máquinas e Equipamentos"),
            .legendaItem = QStringLiteral("Tipo"),
            .perguntaExclusao = QStringLiteral("Deseja excluir registro?"),
            .semQuantidade = QStringLiteral("É necessário informar os dados de Máquinas e Equipamentos."),
            .avisoPelaUnidade = true};
}

} // namespace zev::agua
