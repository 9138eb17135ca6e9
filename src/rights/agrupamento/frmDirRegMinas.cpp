/*
 * Gives the shared grouping screen everything that is particular to mines: PerfilMinas fills a
 * PerfilAgrupamento with the unit, texts, positions and message numbers, and the constructor hands
 * it to TelaAgrupamento, adding no behaviour of its own.
 */
#include "rights/agrupamento/frmDirRegMinas.h"

namespace zev {

namespace {

// A free function, because the profile is needed as an argument of the base constructor, before
// any part of frmDirRegMinas itself exists.
PerfilAgrupamento PerfilMinas()
{
    PerfilAgrupamento p;
    // The profile holds only the address, so the object behind MinaAgrupada must live as long as
    // the profile is in use.
    p.unidade = &unidades::MinaAgrupada();
    p.nome = QStringLiteral("frmDirRegMinas");
    p.legenda = QStringLiteral("Agrupamento dos VELM's por Mina (exceto Água Mineral ou Potável de Mesa)");
    p.dicaNovo = QStringLiteral("Selecionar Mina para Agrupamento");
    p.dicaExcluir = QStringLiteral("Excluir Agrupamento");
    p.rotuloUnidade = QStringLiteral("Mina:");
    p.larguraRotulo = 405;
    p.esquerdaCombo = 720;
    p.molduraUnidade = QStringLiteral("VELM's desta  Mina");
    p.rotuloContadorUnidade = QStringLiteral("Total de VELM's desta Mina:");
    p.rotuloRegistradas = QStringLiteral("Total de Minas Registradas:");
    p.rotuloVelmsRegistrados = QStringLiteral("Total de VELM's das Minas Registradas:");
    p.colunaUnidade = QStringLiteral("Mina");
    p.colunaMunicipio = QStringLiteral("Municipio Principal");
    // A new grouping with no mine to choose: the report has none, or every one is grouped already.
    p.semUnidades = QStringLiteral("Não há Mina cadastrada para agrupar. Será necessário cadastrá-la em Dados "
                                   "Básicos das Minas antes de agrupar os seus VELM's.");
    p.tipoExclusaoTitulo = 22;
    p.itemRemovido = TipoExclusaoItem::TituloMina;
    p.tipoExclusaoAgrupamento = 4;
    p.mensagemMunicipio = 155;
    p.dica = Dica::AgrupamentoLavra;
    p.nomeDetalhes = QStringLiteral("frmDetalhesAgrupMina");
    p.marcaAoClicar = true;
    return p;
}

} // namespace

frmDirRegMinas::frmDirRegMinas(QWidget* parent) : TelaAgrupamento(PerfilMinas(), parent) {}

} // namespace zev
