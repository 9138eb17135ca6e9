/*
 * Fills the profile of captions, tips, column titles and codes that turns the shared
 * TelaAgrupamento into the screen of the water complexes. The screen adds no behaviour here: its
 * constructor only passes the profile on.
 */
#include "water/agrupamento/frmAguaAgrupamento.h"

namespace zev {

namespace {

PerfilAgrupamento PerfilComplexos()
{
    PerfilAgrupamento p;
    // Only the address is kept, so AguaAgrupada() has to refer to an object that outlives every
    // use of the profile.
    p.unidade = &unidades::AguaAgrupada();
    p.nome = QStringLiteral("frmAguaAgrupamento");
    p.legenda = QStringLiteral("Agrupamento dos VELM's por Complexo de Envasamento e/ou Balneário");
    p.dicaNovo = QStringLiteral("Selecionar Complexo para Agrupamento");
    p.dicaExcluir = QStringLiteral("Excluir Agrupamento");
    p.rotuloUnidade = QStringLiteral("Complexo de Envasamento e/ou Balneário:");
    p.larguraRotulo = 3210;
    p.esquerdaCombo = 3525;
    p.molduraUnidade = QStringLiteral("VELM's do Complexo de Envasamento e/ou Balneário");
    p.rotuloContadorUnidade = QStringLiteral("Total de VELM's deste Complexo de Envasamento e/ou Balneário:");
    p.rotuloRegistradas = QStringLiteral("Total de Complexos de Envasamento e/ou Balneários Registrados:");
    p.rotuloVelmsRegistrados = QStringLiteral("Total de VELM's dos Complexos de Envasamento e/ou Balneários:");
    p.colunaUnidade = QStringLiteral("Complexo");
    p.colunaMunicipio = QStringLiteral("Município Principal");
    p.tipoExclusaoTitulo = 25;
    p.itemRemovido = TipoExclusaoItem::TituloAgrupamentoAgua;
    p.tipoExclusaoAgrupamento = 13;
    p.mensagemMunicipio = 170;
    p.dica = Dica::AgrupamentoAgua;
    p.nomeDetalhes = QStringLiteral("frmDetalhesAgrupAgua");
    p.cliqueRestauraLista = true;
    p.contadoresComoCampos = true;
    return p;
}

} // namespace

// The profile is built before the base class is, so PerfilComplexos is a free function and can use
// nothing of the screen.
frmAguaAgrupamento::frmAguaAgrupamento(QWidget* parent) : TelaAgrupamento(PerfilComplexos(), parent) {}

} // namespace zev
