#include "mining/insumosmaquinas/ItensMina.h"

namespace zev::mineracao {

using unidades::TabelasItens;
using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;

namespace {

const QString kMina = QStringLiteral("IdMina");
const QString kMarca = QStringLiteral("Mina");

// The report's mines, which the list orders by name.
ConsultaLista minas(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdMina, DescMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

} // namespace

// The inputs offered to mines by their codes, the machine types by their names.
const TabelasItensUnidade& TabelasInsumosMina()
{
    static const TabelasItensUnidade t =
        TabelasItens(TipoAgrupamento::Insumos, QStringLiteral("tb_Mina_Minerador_Insumo"), {kMina}, kMarca, false);
    return t;
}

const TabelasItensUnidade& TabelasMaquinasMina()
{
    static const TabelasItensUnidade t = TabelasItens(
        TipoAgrupamento::Maquinas, QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"), {kMina}, kMarca, true);
    return t;
}

PerfilItensUnidade PerfilInsumosMina()
{
    return {.tabelas = &TabelasInsumosMina(),
            .nome = QStringLiteral("frmLavraInsumos"),
            .legenda = QStringLiteral("Insumos - Lavra"),
            .dicas = {QStringLiteral("Selecionar Mina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                      QStringLiteral("Cancelar")},
            .comboUnidade = QStringLiteral("UccmbMina"),
            .rotuloUnidade = QStringLiteral("Mina:"),
            .campoUnidade = kMina,
            .campoTextoUnidade = QStringLiteral("DescMina"),
            .unidades = minas,
            .grade = QStringLiteral("TDBGProjecao"),
            .molduraGrade = QStringLiteral("FraaGrid"),
            .legendaItem = QStringLiteral("Relação dos principais insumos utilizados no Ano-Base"),
            .noArvore = QStringLiteral("C1.2.1.9"),
            .verificaAoSair = true};
}

PerfilItensUnidade PerfilMaquinasMina()
{
    return {.tabelas = &TabelasMaquinasMina(),
            .nome = QStringLiteral("frmLavraMaqEquip"),
            .legenda = QStringLiteral("Máquinas e Equipamentos da Lavra"),
            .altura = 7155,
            .largura = 9585,
            .dicas = {QStringLiteral("Novo Equipamento"), QStringLiteral("Salvar"),
                      QStringLiteral("Excluir Equipamento"), QStringLiteral("Cancelar")},
            .comboUnidade = QStringLiteral("cmbMina"),
            .rotuloUnidade = QStringLiteral("Mina:"),
            .campoUnidade = kMina,
            .campoTextoUnidade = QStringLiteral("DescMina"),
            .unidades = minas,
            .grade = QStringLiteral("Grid1"),
            .molduraGrade = QStringLiteral("Frame2"),
            .legendaMoldura = QStringLiteral("Relação das Principais Máquinas e Equipamentos"),
            .legendaItem = QStringLiteral("Tipo"),
            .legendasQuantidade = LegendasMaquinasAdquiridas(),
            .padraoQuantidade = QStringLiteral("###"),
            .perguntaExclusao = QStringLiteral("Deseja excluir registro?"),
            .avisoPelaUnidade = true,
            .listaAberta = true,
            .gravaVazio = true};
}

} // namespace zev::mineracao
