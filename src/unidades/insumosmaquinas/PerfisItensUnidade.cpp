/*
 * Builds the starting profiles that the inputs and machines screens of each unit kind then adjust.
 * Designated initializers set what a kind of screen shares, comLista adds the four fields of the
 * unit list, and the mine and plant variant overrides parts of the finished machines profile. A
 * profile keeps only the address of the tables given, so they must outlive it and every copy made
 * of it.
 */
#include "unidades/insumosmaquinas/PerfisItensUnidade.h"

namespace zev {

namespace {

// Takes the profile by value, so the callers can pass a temporary; whatever it held in these four
// fields is replaced.
PerfilItensUnidade comLista(PerfilItensUnidade p, const ListaUnidadesItens& lista)
{
    p.rotuloUnidade = lista.rotulo;
    p.campoUnidade = lista.campo;
    p.campoTextoUnidade = lista.campoTexto;
    p.unidades = lista.consulta;
    return p;
}

} // namespace

PerfilItensUnidade PerfilInsumosUnidade(const unidades::TabelasItensUnidade& tabelas, const QString& nome,
                                        const QString& legenda, const QString& dicaNovo,
                                        const ListaUnidadesItens& lista, const QString& noArvore)
{
    return comLista(
        {.tabelas = &tabelas,
         .nome = nome,
         .legenda = legenda,
         .dicas = {dicaNovo, QStringLiteral("Salvar"), QStringLiteral("Excluir"), QStringLiteral("Cancelar")},
         .comboUnidade = QStringLiteral("UccmbMina"),
         .grade = QStringLiteral("TDBGProjecao"),
         .molduraGrade = QStringLiteral("FraaGrid"),
         .legendaItem = QStringLiteral("Relação dos principais insumos utilizados no Ano-Base"),
         .noArvore = noArvore,
         .verificaAoSair = true},
        lista);
}

PerfilItensUnidade PerfilMaquinasUnidade(const unidades::TabelasItensUnidade& tabelas, const QString& nome,
                                         const QString& legenda, const QString& combo, const ListaUnidadesItens& lista)
{
    // Members not named here keep the defaults of PerfilItensUnidade. A member added to the list
    // must stand in the order the struct declares it, or the initializer does not compile.
    return comLista({.tabelas = &tabelas,
                     .nome = nome,
                     .legenda = legenda,
                     .altura = 7155,
                     .largura = 9585,
                     .dicas = {QStringLiteral("Novo Equipamento"), QStringLiteral("Salvar"),
                               QStringLiteral("Excluir Equipamento"), QStringLiteral("Cancelar")},
                     .comboUnidade = combo,
                     .grade = QStringLiteral("Grid1"),
                     .molduraGrade = QStringLiteral("Frame2"),
                     .legendaMoldura = QStringLiteral("Relação das Principais Máquinas e Equipamentos"),
                     .legendaItem = QStringLiteral("Tipo"),
                     .perguntaExclusao = QStringLiteral("Deseja excluir registro?"),
                     .avisoPelaUnidade = true},
                    lista);
}

PerfilItensUnidade PerfilMaquinasMinaUsina(const unidades::TabelasItensUnidade& tabelas, const QString& nome,
                                           const QString& legenda, const QString& combo,
                                           const ListaUnidadesItens& lista)
{
    // Starts from the general machines profile, so a change made there reaches the mines and
    // plants too, unless a line below overrides it.
    PerfilItensUnidade p = PerfilMaquinasUnidade(tabelas, nome, legenda, combo, lista);
    const QString adquirido = QStringLiteral("Adquirido no\rano-base");
    const QString naoAdquirido = QStringLiteral("Não adquirido\rno ano-base");
    // One heading per quantity column, the same pair twice: columns 1 and 2, then 3 and 4.
    p.legendasQuantidade = {adquirido, naoAdquirido, adquirido, naoAdquirido};
    p.padraoQuantidade = QStringLiteral("###");
    p.listaAberta = true;
    p.gravaVazio = true;
    p.molduraUnidade = QStringLiteral("fraMina");
    p.nomeRotuloUnidade = QStringLiteral("lblMina");
    p.rotuloTerceiros = QStringLiteral("Label1");
    p.enterADireita = true;
    p.excluirPeloFocoDaGrade = true;
    return p;
}

} // namespace zev
