#include "water/insumosmaquinas/ItensComplexo.h"

namespace zev::agua {

using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;

namespace {

const QString kComplexo = QStringLiteral("IdAguaMineral");

ConsultaLista complexos(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdAguaMineral, DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador "
                           "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

PerfilItensUnidade perfilComplexo()
{
    PerfilItensUnidade p;
    p.rotuloUnidade = QStringLiteral("Complexo de Envasamento e/ou Balneário:");
    p.campoUnidade = kComplexo;
    p.campoTextoUnidade = QStringLiteral("DescAguaMineral");
    p.unidades = complexos;
    return p;
}

} // namespace

const TabelasItensUnidade& TabelasInsumosComplexo()
{
    static const TabelasItensUnidade t = [] {
        TabelasItensUnidade i;
        i.tipo = TipoAgrupamento::Insumos;
        i.tabela = QStringLiteral("tb_Mina_Minerador_Insumo");
        i.colunasUnidade = {kComplexo};
        i.catalogo = QStringLiteral("tb_Insumo");
        i.idItem = QStringLiteral("IdInsumo");
        i.descricaoItem = QStringLiteral("DescInsumo");
        i.marcaCatalogo = QStringLiteral("AguaMineral");
        i.ordemCatalogo = QStringLiteral("DescInsumo COLLATE PTBR, IdInsumo");
        i.quantidade = QStringLiteral("QtdConsumida");
        return i;
    }();
    return t;
}

const TabelasItensUnidade& TabelasMaquinasComplexo()
{
    static const TabelasItensUnidade t = [] {
        TabelasItensUnidade m;
        m.tipo = TipoAgrupamento::Maquinas;
        m.tabela = QStringLiteral("tb_Agua_Mineral_Maquina_Equipamento");
        m.colunasUnidade = {kComplexo};
        m.catalogo = QStringLiteral("tb_Tipo_Maquina_Equipamento");
        m.idItem = QStringLiteral("IdTipoMaquinaEquipamento");
        m.descricaoItem = QStringLiteral("DescTipoMaquinaEquipamento");
        m.marcaCatalogo = QStringLiteral("AguaMineral");
        m.ordemCatalogo = QStringLiteral("DescTipoMaquinaEquipamento COLLATE PTBR, IdTipoMaquinaEquipamento");
        m.quantidade = QStringLiteral("Quantidade");
        return m;
    }();
    return t;
}

PerfilItensUnidade PerfilInsumosComplexo()
{
    PerfilItensUnidade p = perfilComplexo();
    p.tabelas = &TabelasInsumosComplexo();
    p.nome = QStringLiteral("frmAguaMineralInsumos");
    p.legenda = QStringLiteral("Insumos - Água Mineral ou Potável de Mesa");
    p.dicas = {QStringLiteral("Selecionar Complexo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
               QStringLiteral("Cancelar")};
    p.comboUnidade = QStringLiteral("UccmbMina");
    p.unidadesPorCodigo = true;
    p.grade = QStringLiteral("TDBGProjecao");
    p.molduraGrade = QStringLiteral("FraaGrid");
    p.legendaItem = QStringLiteral("Relação dos principais insumos utilizados no Ano-Base");
    p.noArvore = QStringLiteral("C1.4.1.10");
    p.verificaAoSair = true;
    return p;
}

PerfilItensUnidade PerfilMaquinasComplexo()
{
    PerfilItensUnidade p = perfilComplexo();
    p.tabelas = &TabelasMaquinasComplexo();
    p.nome = QStringLiteral("frmAguaMineralMaqEquip");
    p.legenda = QStringLiteral("Máquinas e Equipamentos - Água Mineral ou Potável de Mesa");
    p.altura = 7155;
    p.largura = 9585;
    p.dicas = {QStringLiteral("Novo Equipamento"), QStringLiteral("Incluir Equipamento"),
               QStringLiteral("Excluir Equipamento"), QStringLiteral("Cancelar")};
    p.comboUnidade = QStringLiteral("cmbAgua");
    p.grade = QStringLiteral("Grid1");
    p.molduraGrade = QStringLiteral("Frame2");
    p.legendaMoldura = QStringLiteral("Relação das Principais Máquinas e Equipamentos");
    p.legendaItem = QStringLiteral("Tipo");
    p.perguntaExclusao = QStringLiteral("Deseja excluir registro?");
    p.semQuantidade = QStringLiteral("É necessário informar os dados de Máquinas e Equipamentos.");
    p.avisoPelaUnidade = true;
    return p;
}

} // namespace zev::agua
