#include "plant/insumosmaquinas/ItensUsina.h"

namespace zev::usina {

using unidades::TabelasItens;
using unidades::TabelasItensUnidade;
using unidades::TipoAgrupamento;

namespace {

const QString kUsina = QStringLiteral("IdUsina");

// The report's plants, which the list orders by name.
ConsultaLista usinas(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

// A plant's rows: its number names it within the report; each row carries its owner.
TabelasItensUnidade tabelas(TipoAgrupamento tipo, const QString& tabela, bool itensPorNome)
{
    TabelasItensUnidade t = TabelasItens(tipo, tabela, {kUsina}, QStringLiteral("Usina"), itensPorNome);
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

PerfilItensUnidade PerfilInsumosUsina()
{
    return {.tabelas = &TabelasInsumosUsina(),
            .nome = QStringLiteral("frmBeneficiamentoInsumos"),
            .legenda = QStringLiteral("Insumos - Beneficiamento"),
            .dicas = {QStringLiteral("Selecionar Usina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                      QStringLiteral("Cancelar")},
            .comboUnidade = QStringLiteral("UccmbMina"),
            .rotuloUnidade = QStringLiteral("Usina:"),
            .campoUnidade = kUsina,
            .campoTextoUnidade = QStringLiteral("DescUsina"),
            .unidades = usinas,
            .grade = QStringLiteral("TDBGProjecao"),
            .molduraGrade = QStringLiteral("FraaGrid"),
            .legendaItem = QStringLiteral("Relação dos principais insumos utilizados no Ano-Base"),
            .largurasGrade = {6405, 2175},
            .geometria = {.faixa = {60, 60, 9255, 735},
                          .rotulo = {120, 300, 660, 195},
                          .lista = {840, 240, 8295, 315},
                          .moldura = {60, 855, 9255, 5370},
                          .grade = {180, 180, 8895, 5085},
                          .barra = {7530, 6270, 1785, 360}},
            .noArvore = QStringLiteral("C1.3.1.6"),
            .verificaAoSair = true};
}

PerfilItensUnidade PerfilMaquinasUsina()
{
    return {.tabelas = &TabelasMaquinasUsina(),
            .nome = QStringLiteral("frmUsinaMaqEquip"),
            .legenda = QStringLiteral("Máquinas e Equipamentos do Beneficiamento"),
            .altura = 7155,
            .largura = 9585,
            .dicas = {QStringLiteral("Novo Equipamento"), QStringLiteral("Salvar"),
                      QStringLiteral("Excluir Equipamento"), QStringLiteral("Cancelar")},
            .comboUnidade = QStringLiteral("cmbUsina"),
            .rotuloUnidade = QStringLiteral("Usina:"),
            .campoUnidade = kUsina,
            .campoTextoUnidade = QStringLiteral("DescUsina"),
            .unidades = usinas,
            .grade = QStringLiteral("Grid1"),
            .molduraGrade = QStringLiteral("Frame2"),
            .legendaMoldura = QStringLiteral("Relação das Principais Máquinas e Equipamentos"),
            .legendaItem = QStringLiteral("Tipo"),
            .legendasQuantidade = LegendasMaquinasAdquiridas(),
            // Up to three digits a count.
            .padraoQuantidade = QStringLiteral("###"),
            .digitosQuantidade = 3,
            .largurasGrade = {3165, 1305, 1350, 1230, 1350},
            .geometria = {.faixa = {60, 60, 9255, 615},
                          .rotulo = {120, 240, 660, 195},
                          .lista = {780, 180, 8415, 315},
                          .moldura = {60, 735, 9255, 5295},
                          .grade = {120, 840, 9015, 4335},
                          .barra = {7530, 6090, 1785, 360}},
            .perguntaExclusao = QStringLiteral("Deseja excluir registro?"),
            .avisoPelaUnidade = true,
            .listaAberta = true,
            .gravaVazio = true};
}

} // namespace zev::usina
