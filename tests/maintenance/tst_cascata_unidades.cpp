// The cascades that follow the deletion of a title, a mine, a plant, a mineral-water complex or one of
// their records, and the upkeep of matrix and grouping descriptions. Every case runs on three reports
// built alike (same titles, mines, plants, complexes, ores and products): the open one, the same
// declarant in another base year and another declarant in the same year. After a cascade every report
// table is compared row by row with what should be left: the rows named by the case are gone from the
// open report, the descriptions named are rewritten, and nothing else in any report has changed.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"

#include "core/BancoDados.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/DescricoesAgrupamento.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace zev;
using namespace zev::teste::unidades;
using zev::teste::Valores;

namespace {

// This declarant owns two of the three reports, base years 2008 and 2007, and kCpfC owns the
// third, for 2008. A cascade that filtered by declarant alone would reach the 2007 report, and one
// that filtered by year alone would reach the report of kCpfC. Either slip shows up as a
// difference in the comparison.
const QString kCpfA = QStringLiteral("11.111.111/0001-11");
const QString kCpfC = QStringLiteral("22.222.222/0001-22");
// The report the cascades run on.
const ChaveRelatorio kAberto{kCpfA, QStringLiteral("2008")};

// The connection is asked for on each call and not kept, because init() and initTestCase() close
// it and init() opens it again on another copy of the file. A stored connection would outlive the
// database it belonged to.
QSqlQuery executa(const QString& sql, const QVariantList& valores = {})
{
    return teste::executa(Conexao(), sql, valores);
}

// Tables filtered by plant and product, with no ore in the condition. That is why a product made
// from two ores shares these rows between its movement lines, the situation that
// primeiroProdutoDeOutroMinerio() sets up.
const QStringList kProdutoUsina{QStringLiteral("tb_Usina_Mercado_Consumidor"),
                                QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"),
                                QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"),
                                QStringLiteral("tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"),
                                QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
                                QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
                                QStringLiteral("tb_Usina_Consumo_Setorial"),
                                QStringLiteral("tb_Mov_Producao_Beneficiada_Subproduto"),
                                QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao")};
// Tables filtered by plant and product group, not by product. When one product goes, produto()
// expects its group to vanish from all of them, details, costs and CFEM rows included. A table
// added here must carry both IdUsina and IdGrupoProdutoBeneficiado, or the query for its rows
// fails.
const QStringList kGruposUsina{QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
                               QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
                               QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
                               QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"),
                               QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
                               QStringLiteral("tb_CFEM_Producao_Beneficiada_Quota_Municipio"),
                               QStringLiteral("tb_CFEM_Producao_Beneficiada_Apurada")};
// Market tables of a mine. jusanteBruta() selects their rows by IdMina alone, so a mine with
// another line of the same ore has to leave this list out of its expectation.
const QStringList kMercadoMina{QStringLiteral("tb_Mina_Mercado_Consumidor"),
                               QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
                               QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
                               QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"),
                               QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
                               QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
                               QStringLiteral("tb_Mina_Consumo_Setorial")};
// Market tables of a complex, selected by complex and package type together. Case 12 does not use
// this list: there the tables come from the schema and go for all packages.
const QStringList kMercadoAgua{QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                               QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
                               QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"),
                               QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"),
                               QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio")};
// Only the detail rows of the research. The figures kept in columns of the mine's own row are not
// deleted but blanked, which pesquisaLimpa() describes, so a case that loses research normally
// needs both.
const QStringList kPesquisa{QStringLiteral("tb_Mina_Minerador_Tipo_Sondagem"),
                            QStringLiteral("tb_Mina_Minerador_Tipo_Amostragem"),
                            QStringLiteral("tb_Mina_Minerador_Metodo_Geofisico")};
// The head table and its dependents, all filtered by Matriz and IdMatriz. matrizInteira() applies
// one condition to the four of them, while membroMatriz() touches just the detail table and leaves
// the head in place.
const QStringList kMatrizes{QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                            QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                            QStringLiteral("tb_Matriz_Energetica_Hidrica_Balanco"),
                            QStringLiteral("tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria")};
// Same arrangement as the matrices, with TipoAgrupamento and IdAgrupamento as the key. The head
// table is part of the list because a grouping that loses its last member disappears whole.
const QStringList kAgrupamentos{QStringLiteral("tb_Agrupamento"), QStringLiteral("tb_Agrupamento_Detalhe"),
                                QStringLiteral("tb_Agrupamento_Insumos"),
                                QStringLiteral("tb_Agrupamento_Maquinas_Equipamentos")};

// ---- Comparison -------------------------------------------------------------------------------

// Every row of every report table, by table and rowid.
using Retrato = QMap<QString, QMap<qint64, QStringList>>;

// The report tables (those carrying the report key) and their columns, read once.
const QMap<QString, QStringList>& colunasDoRelatorio()
{
    // The list is filled on the first call and needs an open connection then. Later calls answer
    // from memory, also after the connection has been closed and reopened on another copy, since
    // the copies share one schema. An empty result is not kept as final: the next call reads
    // again.
    static QMap<QString, QStringList> colunas;
    if (colunas.isEmpty()) {
        // Columns come in cid order, the order in which SELECT * returns them. esperado() depends
        // on it: the position of a name in this list is also the position of its value in a row of
        // the snapshot. Sorting by column name would write expected values into the wrong columns.
        QSqlQuery q =
            executa(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                   "WHERE m.type = 'table' AND EXISTS (SELECT 1 FROM pragma_table_info(m.name) k "
                                   "WHERE k.name = 'MineradorCPF_CNPJ') ORDER BY m.name, p.cid"));
        while (q.next())
            colunas[q.value(0).toString()] << q.value(1).toString();
    }
    return colunas;
}

QStringList tabelasDoRelatorio()
{
    return colunasDoRelatorio().keys();
}

// Returns the report tables that have all the named columns, less the exceptions. Because the
// choice is made from the schema, a new table with, say, IdMina and VELM enters the expectations
// by itself and must be emptied by the cascade or be listed in exceto. Names are compared with
// exact case.
QStringList tabelasCom(const QStringList& colunas, const QStringList& exceto = {})
{
    QStringList resultado;
    for (auto t = colunasDoRelatorio().begin(); t != colunasDoRelatorio().end(); ++t)
        if (!exceto.contains(t.key()) &&
            std::all_of(colunas.begin(), colunas.end(), [&](const QString& c) { return t->contains(c); }))
            resultado << t.key();
    return resultado;
}

// Null and empty text must stay apart in the comparison: a research figure has to become null,
// while a description that lost its last name has to become an empty string. Everything else is
// compared as text, so the number 0 and the text "0" count as equal.
QString texto(const QVariant& valor)
{
    return valor.isNull() ? QStringLiteral("<null>") : valor.toString();
}

Retrato retrato()
{
    // Each table is read whole and its rows are keyed by rowid, so two snapshots can be matched
    // row by row without knowing the tables' own keys. A row deleted and inserted again under
    // another rowid counts as one missing and one unexpected.
    Retrato r;
    for (const QString& tabela : tabelasDoRelatorio()) {
        QSqlQuery q = executa(QStringLiteral("SELECT rowid, * FROM ") + tabela);
        // Taking the reference creates the entry even when the table has no rows. Both snapshots
        // of a comparison therefore hold the same set of tables, and a table emptied by a cascade
        // is still compared.
        auto& linhas = r[tabela];
        // The count includes the rowid selected in front of the other columns. The loop starts at
        // 1 to drop it, so value 0 of the stored list is the first column of the table, in step
        // with colunasDoRelatorio().
        const int colunas = q.record().count();
        while (q.next()) {
            QStringList valores;
            for (int c = 1; c < colunas; ++c)
                valores << texto(q.value(c));
            linhas.insert(q.value(0).toLongLong(), valores);
        }
    }
    return r;
}

// Rows of the open report that must be gone: the tables and a condition over their columns.
struct Somem {
    // One condition serves all the tables of the list, so each of them must have every column the
    // condition names.
    QStringList tabelas;
    // SQL text without the report key, which rowidsDoRelatorioA() adds. It is placed inside
    // parentheses there, so an OR in the condition cannot widen the search to the other reports.
    QString condicao;
};

// Rows of the open report whose columns take new values.
struct Mudam {
    QString tabela;
    // Must not select a row that a Somem of the same case removes: esperado() applies the changes
    // after the removals and expects to find the row still in the snapshot.
    QString condicao;
    // Pairs of column and new value. Columns not named here have to keep what they had, since the
    // whole row is compared and not just these columns.
    Valores valores;
};

// Ties every expectation to the open report. The three reports hold the same unit numbers, so a
// condition such as IdMina = 1 matches rows in each of them; the declarant and the year narrow it
// to kAberto. An expectation for another report cannot be expressed through this function.
QList<qint64> rowidsDoRelatorioA(const QString& tabela, const QString& condicao)
{
    // Table and condition are replaced in a single arg() call, so a percent sequence inside the
    // condition would not be taken for another placeholder. The declarant is bound as a value.
    QSqlQuery q =
        executa(QStringLiteral("SELECT rowid FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = '2008' AND (%2)")
                    .arg(tabela, condicao),
                {kCpfA});
    QList<qint64> rowids;
    while (q.next())
        rowids << q.value(0).toLongLong();
    return rowids;
}

// Builds the expectation from the present state of the database, so it must run before the
// cascade: afterwards the rows to be removed could no longer be found by their conditions.
// Everything not named stays in the result untouched, which is how an excess deletion comes to
// light. Overlapping conditions do no harm, because removing a rowid a second time has no effect.
Retrato esperado(const QList<Somem>& somem, const QList<Mudam>& mudam)
{
    Retrato r = retrato();
    for (const Somem& s : somem)
        for (const QString& tabela : s.tabelas)
            for (const qint64 rowid : rowidsDoRelatorioA(tabela, s.condicao))
                r[tabela].remove(rowid);
    for (const Mudam& m : mudam) {
        // The column's position in this list is used as an index into the stored row. The names in
        // a Mudam must be spelled exactly as in the schema, because an unknown one has no valid
        // position.
        const QStringList colunas = colunasDoRelatorio().value(m.tabela);
        for (const qint64 rowid : rowidsDoRelatorioA(m.tabela, m.condicao))
            for (const auto& [coluna, valor] : m.valores)
                r[m.tabela][rowid][colunas.indexOf(coluna)] = texto(valor);
    }
    return r;
}

// Table by table: the rows that should be there and are not, and those that should not be there.
QString diferencas(const Retrato& esperado, const Retrato& obtido)
{
    // Two passes are needed. The first walks the expected rows and catches those missing or
    // altered; the second walks the obtained rows and catches those whose rowid was not expected.
    // An empty result means the snapshots agree, and the tests use it as their pass condition.
    QStringList saida;
    for (auto t = esperado.begin(); t != esperado.end(); ++t) {
        const auto& obtidas = obtido.value(t.key());
        for (auto l = t->begin(); l != t->end(); ++l)
            if (obtidas.value(l.key()) != *l)
                saida << QStringLiteral("%1: expected %2, got %3")
                             .arg(t.key(), l->join(u'|'),
                                  obtidas.contains(l.key()) ? obtidas.value(l.key()).join(u'|')
                                                            : QStringLiteral("nothing"));
        for (auto l = obtidas.begin(); l != obtidas.end(); ++l)
            if (!t->contains(l.key()))
                saida << QStringLiteral("%1: unexpected %2").arg(t.key(), l->join(u'|'));
    }
    // The message stops at 40 lines, since a cascade that fails altogether would otherwise list
    // hundreds of rows. The cut affects only the text: one difference is enough to make it
    // non-empty.
    return saida.mid(0, 40).join(u'\n');
}

// ---- What each kind of deletion reaches ---------------------------------------------------------

QString em(const QString& coluna, int valor)
{
    // Builds conditions such as "IdMina = 2". The value is an int, so no quoting is needed.
    return QStringLiteral("%1 = %2").arg(coluna).arg(valor);
}

// Everything of one product of a plant: markets, distribution, sector consumption, by-products,
// projection, its movement line of the ore, and its cost and CFEM groups whole.
QList<Somem> produto(int usina, const Produto& p)
{
    // Three conditions because the three sets of tables have different keys: plant and product for
    // the markets, plant, ore and product for the movement line, plant and group for the groups.
    // The owner is not part of any of them; within the open report the plant number alone selects
    // the rows.
    const QString daUsina = em(QStringLiteral("IdUsina"), usina);
    return {
        {kProdutoUsina, daUsina + QStringLiteral(" AND ") + em(QStringLiteral("IdProdutoBeneficiado"), p.produto)},
        {kMovimentoBeneficiado,
         daUsina + QStringLiteral(" AND IdMinerio = %1 AND IdProdutoBeneficiado = %2").arg(p.minerio).arg(p.produto)},
        {kGruposUsina, daUsina + QStringLiteral(" AND ") + em(QStringLiteral("IdGrupoProdutoBeneficiado"), p.grupo)}};
}

QList<Somem> alimentacao(int usina, int minerio)
{
    // The feed is kept apart from the products because some cascades end one without the other.
    // Case 10 deletes the products of ore 601 and leaves these rows, while the cascades that end a
    // mine's transfer delete both.
    return {{{QStringLiteral("tb_Fornecedor_Minerio"), QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
              QStringLiteral("tb_Balanco_Massa")},
             QStringLiteral("IdUsina = %1 AND IdMinerio = %2").arg(usina).arg(minerio)}};
}

// What the plant fed by mine m makes of ore 601, and its feed of it.
QList<Somem> usinaAlimentadaPelaMina(int m)
{
    // The mine's number is passed on as the plant's number: in the reports built here mine 1 feeds
    // plant 1 and mine 2 feeds plant 2. The first two entries of kProdutos are the products made
    // of ore 601.
    return produto(m, kProdutos[0]) + produto(m, kProdutos[1]) + alimentacao(m, 601);
}

// Projection, by-products, cost group, buyers, distribution and sector consumption of ore 601 of mine m.
QList<Somem> jusanteBruta(int m)
{
    // The conditions name the mine but not the ore, so all rows of the mine in these tables are
    // expected to go. Cases where another line still carries the ore cannot use this list, because
    // only its first entry, projection and by-products, goes then.
    return {
        {{QStringLiteral("tb_Mov_Producao_Bruta_Projecao"), QStringLiteral("tb_Mov_Producao_Bruta_Subproduto")},
         em(QStringLiteral("IdMina"), m)},
        {{QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"), QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
          QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe")},
         em(QStringLiteral("IdMina"), m)},
        {kMercadoMina, em(QStringLiteral("IdMina"), m)}};
}

// Cost of the complex's uses and buyers and distribution of its package 1.
QList<Somem> jusanteAgua(int c)
{
    // The two parts have different reach: the cost goes for all uses of the complex, the markets
    // just for package 1. Rows of other packages are left in the expectation and must survive the
    // cascades that use this function.
    return {{{QStringLiteral("tb_Agua_Mineral_Mina_Custo")}, em(QStringLiteral("IdAguaMineral"), c)},
            {kMercadoAgua, em(QStringLiteral("IdAguaMineral"), c) + QStringLiteral(" AND IdTipoEnvase = 1")}};
}

// Goes together with pesquisaLimpa(). Case 3 needs neither, since there the rows are found through
// the schema and the mine's own row keeps its figures.
QList<Somem> pesquisa(int m)
{
    return {{kPesquisa, em(QStringLiteral("IdMina"), m)}};
}

Mudam pesquisaLimpa(int m)
{
    // Ten columns become null and the two map flags become 0, a difference texto() keeps visible.
    // The mine's row itself stays, as do its remaining columns, the name among them.
    Valores valores;
    for (const char* coluna :
         {"PesquisaMineral", "LevantamentoGeologicoArea", "IdEscalaMapa", "LevantamentoGeofisicoArea", "PocoQtd",
          "PocoMetragem", "TunelGaleriaQtd", "TunelGaleriaMetragem", "TrincheiraQtd", "TrincheiraMetragem"})
        valores << std::pair{QString::fromLatin1(coluna), QVariant()};
    // The flags are expected as 0 and not as null, so they are added apart from the loop above.
    valores << std::pair{QStringLiteral("MapaGeologicoPlanimetrica"), QVariant(0)}
            << std::pair{QStringLiteral("MapaGeologicoPlanialtimetrica"), QVariant(0)};
    return {QStringLiteral("tb_Mina_Minerador"), em(QStringLiteral("IdMina"), m), valores};
}

// A matrix is identified by its letter and its number together: E 1 and H 1 are two different
// matrices. An empty descricao stands for empty text and not for null.
Mudam descricaoMatriz(const char* tipo, int id, const char* descricao)
{
    return {QStringLiteral("tb_Matriz_Energetica_Hidrica"),
            QStringLiteral("Matriz = '%1' AND IdMatriz = %2").arg(QLatin1String(tipo)).arg(id),
            {{QStringLiteral("DescMatriz"), QLatin1String(descricao)}}};
}

// Grouping counterpart of descricaoMatriz(). The number counts within the type here too, so I 1
// and M 1 are separate groupings, and case 3 treats them differently: M 1 goes whole, I 1 only
// loses a member.
Mudam descricaoAgrupamento(const char* tipo, int id, const char* descricao)
{
    return {QStringLiteral("tb_Agrupamento"),
            QStringLiteral("TipoAgrupamento = '%1' AND IdAgrupamento = %2").arg(QLatin1String(tipo)).arg(id),
            {{QStringLiteral("DescAgrupamento"), QLatin1String(descricao)}}};
}

// For a matrix whose only member is deleted. The head row goes with the rest, so a case must not
// pair this with a descricaoMatriz() for the same matrix.
Somem matrizInteira(const char* tipo, int id)
{
    return {kMatrizes, QStringLiteral("Matriz = '%1' AND IdMatriz = %2").arg(QLatin1String(tipo)).arg(id)};
}

// Used when the deleted unit was the last member, as with M 1 in case 3. For a grouping that keeps
// other members, membroAgrupamento() together with descricaoAgrupamento() applies.
Somem agrupamentoInteiro(const char* tipo, int id)
{
    return {kAgrupamentos,
            QStringLiteral("TipoAgrupamento = '%1' AND IdAgrupamento = %2").arg(QLatin1String(tipo)).arg(id)};
}

// The member condition needs the kind flag as well as the number, because mines, plants and
// complexes share the column IdMina_Usina_Agua. Without "Mina = 1" the number 1 could equally mean
// plant 1 or complex 1.
Somem membroMatriz(const char* tipo, int id, const QString& membro)
{
    return {{QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe")},
            QStringLiteral("Matriz = '%1' AND IdMatriz = %2 AND %3").arg(QLatin1String(tipo)).arg(id).arg(membro)};
}

// The kind flag matters here in a concrete way: grouping I 1 holds mine 1, mine 2 and plant 1. In
// case 3 the condition "IdMina_Usina = 1 AND Mina = 1" takes mine 1 and leaves plant 1, and the
// description left over is "Mina 2/Usina 1".
Somem membroAgrupamento(const char* tipo, int id, const QString& membro)
{
    return {{QStringLiteral("tb_Agrupamento_Detalhe")},
            QStringLiteral("TipoAgrupamento = '%1' AND IdAgrupamento = %2 AND %3")
                .arg(QLatin1String(tipo))
                .arg(id)
                .arg(membro)};
}

struct Caso {
    // Starts with the number of the deletion kind and ends its short title with a colon.
    // falhaNoMeio() finds a case by the part before the colon, so renaming one of the cases it
    // uses also means changing the rows of falhaNoMeio_data().
    QString nome;
    // Runs the deletion under test and returns whether it succeeded; on failure the reason arrives
    // through the pointer.
    std::function<bool(QSqlError*)> cascata;
    QList<Somem> somem;
    // Left empty when the cascade only deletes. Any row rewritten without being named here is
    // reported as a difference.
    QList<Mudam> mudam;
};

// Builds the full list on each call, always in the same order, which the index handed from
// cascata_data() to cascata() relies on. The table lists come from the schema, so the column list
// must already have been read or a connection must be open.
QList<Caso> casos()
{
    const QString v1 = velm(1);
    const QString v2 = velm(2);
    // Every report table with a VELM column except these four, which keep the title's rows. The
    // title's own record and its municipalities and substances are master data, and the
    // gasification rows are expected to stay as well.
    const QStringList doTitulo =
        tabelasCom({QStringLiteral("VELM")},
                   {QStringLiteral("tb_VELM_Minerador"), QStringLiteral("tb_Municipio_VELM_Minerador"),
                    QStringLiteral("tb_Substancia_VELM_Minerador"), QStringLiteral("tb_Agua_Mineral_Gaseificacao")});
    // Kind 2 differs from kind 1 in one table only: the characterization record is not deleted by
    // the cascade. Removing it from a copy of the list keeps the two expectations identical in
    // everything else.
    QStringList semCaracterizacao = doTitulo;
    semCaracterizacao.removeAll(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"));
    // Plant 2 keeps its feed: mine 2's transfer is not the whole of it.
    const QList<Somem> titulo2 =
        produto(2, kProdutos[0]) + produto(2, kProdutos[1]) + jusanteBruta(2) + jusanteAgua(2) + pesquisa(2);
    // Slots 1 to 17 of the mine list: raw CFEM and ore groups, transfers, movement, reserves.
    const QStringList producaoDaMina =
        tabelasCom({QStringLiteral("IdMina"), QStringLiteral("VELM")}, {QStringLiteral("tb_Mina_VELM_Minerador")});
    // The raw CFEM group with its details and the tables of kCfemBruta. Kinds 6 and 7 expect these
    // rows to go by mine and municipality, not by ore.
    const QStringList grupoCfemMina =
        QStringList{QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe")} +
        kCfemBruta;
    // Restricts the CFEM groups to one municipality. A group of the same mine in another
    // municipality must survive, although the cascade names the same mine and ore.
    const QString gruposDoMunicipio1 = QStringLiteral("IdMina = 1 AND IdMunicipio = 1");
    // CFEM tables alone, without the movement. Kind 15 uses just these, because the movement row
    // stays in its expectation; kinds 13 and 14 add the movement and the gasification through
    // movimentoAgua.
    const QStringList cfemAgua = kCfemAgua + QStringList{QStringLiteral("tb_Agua_Mineral_CFEM")};
    const QStringList movimentoAgua = cfemAgua + QStringList{QStringLiteral("tb_Agua_Mineral_Gaseificacao"),
                                                             QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao")};
    // The order counts: case 14 takes the first two entries, the chemical and gas classifications,
    // with mid(0, 2). Its remaining tables must stay when a single source goes, so a new table
    // belongs after these two unless it is a classification.
    const QStringList fontes{
        QStringLiteral("tb_Fonte_Classificacao_Quimica"), QStringLiteral("tb_Fonte_Classificacao_Gases"),
        QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"), QStringLiteral("tb_Agua_Mineral_Fonte_Uso"),
        QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao")};
    // Selects all plants of one owner, here plants 1 and 3. In the member conditions it is joined
    // with "Usina = 1", so rows of mines in the same detail table are not taken.
    const QString plantasO1 = QStringLiteral("ProprietarioCPF_CNPJ = '%1'").arg(kDono1);

    // The lambdas that use titles capture by value, since they run after this function has
    // returned and a reference to v1 or v2 would no longer be valid. Those without a capture use
    // only constants of the file.
    return {
        {QStringLiteral("1 title: its rows everywhere, research of the mine left without title"),
         [=](QSqlError* e) { return ExcluiProcesso(kAberto, v2, kAnoVelm, 1, e); },
         titulo2 + QList<Somem>{{doTitulo, QStringLiteral("VELM = '%1'").arg(v2)}},
         {pesquisaLimpa(2)}},
        {QStringLiteral("2 operational characterization: the same, the characterization stays"),
         [=](QSqlError* e) { return ExcluiProcesso(kAberto, v2, kAnoVelm, 2, e); },
         titulo2 + QList<Somem>{{semCaracterizacao, QStringLiteral("VELM = '%1'").arg(v2)}},
         {pesquisaLimpa(2)}},
        {QStringLiteral("3 mine: all but its master data, out of its matrices and groupings"),
         [](QSqlError* e) { return ExcluiDependenciasMina(kAberto, {}, {}, QStringLiteral("1"), {}, {}, 3, e); },
         usinaAlimentadaPelaMina(1) +
             QList<Somem>{{tabelasCom({QStringLiteral("IdMina")}, {QStringLiteral("tb_Mina_Minerador"),
                                                                   QStringLiteral("tb_Coordenada_Geografica_Mina"),
                                                                   QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
                                                                   QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"),
                                                                   QStringLiteral("tb_Mina_Minerador_Fase_Exaustao"),
                                                                   QStringLiteral("tb_Mina_Operada_Terceiros")}),
                           QStringLiteral("IdMina = 1")},
                          matrizInteira("E", 1),
                          membroMatriz("H", 1, QStringLiteral("IdMina_Usina_Agua = 1 AND Mina = 1")),
                          agrupamentoInteiro("M", 1),
                          membroAgrupamento("I", 1, QStringLiteral("IdMina_Usina = 1 AND Mina = 1"))},
         {descricaoMatriz("H", 1, "Mina 2"), descricaoAgrupamento("I", 1, "Mina 2/Usina 1")}},
        {QStringLiteral("4 grouping of titles into the mine: the title's rows of that mine"),
         [=](QSqlError* e) { return ExcluiDependenciasMina(kAberto, v1, kAnoVelm, QStringLiteral("1"), {}, {}, 4, e); },
         usinaAlimentadaPelaMina(1) + jusanteBruta(1) + pesquisa(1) +
             QList<Somem>{{producaoDaMina, QStringLiteral("IdMina = 1 AND VELM = '%1'").arg(v1)}},
         {pesquisaLimpa(1)}},
        {QStringLiteral("4 grouping, title shared with another mine: that mine keeps its research"),
         [=](QSqlError* e) { return ExcluiDependenciasMina(kAberto, v2, kAnoVelm, QStringLiteral("1"), {}, {}, 4, e); },
         pesquisa(1),
         {pesquisaLimpa(1)}},
        {QStringLiteral("5 geology record: production, transfers and reserves of the mine"),
         [](QSqlError* e) { return ExcluiDependenciasMina(kAberto, {}, {}, QStringLiteral("1"), {}, {}, 5, e); },
         usinaAlimentadaPelaMina(1) + jusanteBruta(1) + QList<Somem>{{producaoDaMina, QStringLiteral("IdMina = 1")}},
         {}},
        {QStringLiteral("6 reserve: the ore's movement and transfers, its CFEM group of its municipality"),
         [=](QSqlError* e) {
             // Title, mine and ore are given and the municipality is left empty, yet the CFEM
             // group expected to go is that of municipality 1 only. The cascade therefore has to
             // find the municipality by itself.
             return ExcluiDependenciasMina(kAberto, v1, kAnoVelm, QStringLiteral("1"), {}, QStringLiteral("601"), 6, e);
         },
         usinaAlimentadaPelaMina(1) + jusanteBruta(1) +
             QList<Somem>{{grupoCfemMina, gruposDoMunicipio1},
                          {kMovimentoBruto + QStringList{QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                                                         QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
                                                         QStringLiteral("tb_Minerio_Transferencia_Usina")},
                           QStringLiteral("IdMina = 1 AND IdMinerio = 601 AND VELM = '%1'").arg(v1)}},
         {}},
        {QStringLiteral("7 raw movement: the CFEM group holding the ore"),
         [=](QSqlError* e) {
             // Unlike kind 6, the municipality is passed, and the movement rows and the transfers
             // of the mine do not appear among the rows to go. They must still be there after the
             // call, even though everything derived from them is deleted.
             return ExcluiDependenciasMina(kAberto, v1, kAnoVelm, QStringLiteral("1"), QStringLiteral("1"),
                                           QStringLiteral("601"), 7, e);
         },
         usinaAlimentadaPelaMina(1) + jusanteBruta(1) + QList<Somem>{{grupoCfemMina, gruposDoMunicipio1}},
         {}},
        {QStringLiteral("8 owner: every plant; a matrix of several of its plants stays, a single member's goes"),
         [](QSqlError* e) { return ExcluiDependenciasUsina(kAberto, kDono1, {}, {}, {}, 8, e); },
         {{tabelasCom({QStringLiteral("IdUsina")}), plantasO1},
          membroMatriz("E", 2, QStringLiteral("Usina = 1 AND ") + plantasO1),
          membroMatriz("H", 2, QStringLiteral("Usina = 1 AND ") + plantasO1),
          membroAgrupamento("M", 2, QStringLiteral("Usina = 1 AND ") + plantasO1),
          agrupamentoInteiro("I", 2),
          membroAgrupamento("I", 1, QStringLiteral("Usina = 1 AND ") + plantasO1)},
         {descricaoMatriz("E", 2, ""), descricaoMatriz("H", 2, "Usina 2"), descricaoAgrupamento("M", 2, ""),
          descricaoAgrupamento("I", 1, "Mina 1/Mina 2")}},
        {QStringLiteral("9 plant: all but its master row, methods, coordinates and transfers in and out"),
         [](QSqlError* e) { return ExcluiDependenciasUsina(kAberto, kDono1, QStringLiteral("1"), {}, {}, 9, e); },
         {{tabelasCom({QStringLiteral("IdUsina")},
                      {QStringLiteral("tb_Usina"), QStringLiteral("tb_Usina_Metodo_Beneficiamento"),
                       QStringLiteral("tb_Coordenada_Geografica_Usina"),
                       QStringLiteral("tb_Minerio_Transferencia_Usina"),
                       QStringLiteral("tb_Transferencia_entre_Usinas")}),
           QStringLiteral("IdUsina = 1")},
          membroMatriz("E", 2, QStringLiteral("Usina = 1 AND IdMina_Usina_Agua = 1")),
          membroMatriz("H", 2, QStringLiteral("Usina = 1 AND IdMina_Usina_Agua = 1")),
          membroAgrupamento("I", 1, QStringLiteral("Usina = 1 AND IdMina_Usina = 1")),
          membroAgrupamento("M", 2, QStringLiteral("Usina = 1 AND IdMina_Usina = 1"))},
         {descricaoMatriz("E", 2, "Usina 3"), descricaoMatriz("H", 2, "Usina 2"),
          descricaoAgrupamento("I", 1, "Mina 1/Mina 2"), descricaoAgrupamento("M", 2, "Usina 3")}},
        {QStringLiteral("10 mass balance: the products of the ore, the feed stays"),
         [](QSqlError* e) {
             // With the product left empty, the ore decides: both products that plant 1 makes of
             // ore 601 go, with markets, movement lines and groups. alimentacao(1, 601) is absent
             // from the expectation, so suppliers and mass balance must remain.
             return ExcluiDependenciasUsina(kAberto, kDono1, QStringLiteral("1"), QStringLiteral("601"), {}, 10, e);
         },
         produto(1, kProdutos[0]) + produto(1, kProdutos[1]),
         {}},
        {QStringLiteral("11 beneficiated movement: the product, its groups whole"),
         [](QSqlError* e) {
             // Here the product is named, so the second product of the same ore must keep all its
             // rows. Comparing with kind 10 shows the difference a single argument makes.
             return ExcluiDependenciasUsina(kAberto, kDono1, QStringLiteral("1"), QStringLiteral("601"),
                                            QString::number(kProdutos[0].produto), 11, e);
         },
         produto(1, kProdutos[0]),
         {}},
        {QStringLiteral("12 complex: all but its polygon, positions and master row"),
         [](QSqlError* e) {
             // No title, municipality or source is given: the complex number alone selects the
             // rows. Water matrix 3 had this complex as its only member and goes whole, while
             // energy matrix 3 keeps complex 2 and gets a new description.
             return ExcluiDependenciasAguaMineral(kAberto, {}, {}, QStringLiteral("1"), {}, {}, 12, e);
         },
         // Its markets go whole: also the buyers and distribution of packages 2, 3 and 5, which the steps along its
         // lines keep.
         QList<Somem>{
             {tabelasCom({QStringLiteral("IdAguaMineral")}, {QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                                                             QStringLiteral("tb_Coordenada_Geografica_Mina"),
                                                             QStringLiteral("tb_Mina_Posicionamento_Geopolitico")}),
              QStringLiteral("IdAguaMineral = 1")},
             matrizInteira("H", 3),
             membroMatriz("E", 3, QStringLiteral("IdMina_Usina_Agua = 1 AND AguaMineral = 1"))},
         {descricaoMatriz("E", 3, "Complexo 2")}},
        {QStringLiteral("13 grouping of titles into the complex: the title's rows, technicians stay"),
         [=](QSqlError* e) {
             // The title limits the deletion of movement and source rows. Cost and markets have no
             // title in their conditions, so they go here only because no other title of the
             // complex carries them; the shared case of kind 13 covers the opposite.
             return ExcluiDependenciasAguaMineral(kAberto, v1, kAnoVelm, QStringLiteral("1"), {}, {}, 13, e);
         },
         jusanteAgua(1) +
             QList<Somem>{{movimentoAgua + fontes, QStringLiteral("IdAguaMineral = 1 AND VELM = '%1'").arg(v1)}},
         {}},
        {QStringLiteral("14 source: CFEM and movement of the municipality, the source's classification"),
         [=](QSqlError* e) {
             // Municipality and source are both 1 but have separate effects. The municipality
             // leads to the CFEM and movement rows, the source number to the two classification
             // tables.
             return ExcluiDependenciasAguaMineral(kAberto, v1, kAnoVelm, QStringLiteral("1"), QStringLiteral("1"),
                                                  QStringLiteral("1"), 14, e);
         },
         jusanteAgua(1) + QList<Somem>{{movimentoAgua, QStringLiteral("IdAguaMineral = 1")},
                                       {fontes.mid(0, 2), QStringLiteral("IdAguaMineral = 1 AND IdFonteCaptacao = 1")}},
         {}},
        {QStringLiteral("15 water movement: CFEM, cost and buyers of the line"),
         [=](QSqlError* e) {
             // Same arguments as kind 14 without the source. The rows of movement, gasification
             // and sources are not in the expectation and must be left alone.
             return ExcluiDependenciasAguaMineral(kAberto, v1, kAnoVelm, QStringLiteral("1"), QStringLiteral("1"), {},
                                                  15, e);
         },
         jusanteAgua(1) + QList<Somem>{{cfemAgua, QStringLiteral("IdAguaMineral = 1")}},
         {}},
    };
}

// A row that the cascade's unit keeps for all its lines (the complex's cost of a use and market of a package,
// the mine's ore cost group and ore markets, the plant's product groups and markets) stays while another
// line of the unit still carries it; rows added by prepara give the unit that other line.
struct CasoCompartilhado {
    QString nome;
    // Runs before the expectation is computed, so the rows it adds belong to the starting state.
    // They must survive unless a Somem of the case selects them.
    std::function<void()> prepara;
    std::function<bool(QSqlError*)> cascata;
    QList<Somem> somem;
    // Most shared cases leave this out of their initializer, which makes it an empty list: no row
    // may then change its values.
    QList<Mudam> mudam;
};

// A water movement row of complex 1 with its figures: the month quantities all equal to `quantidade`.
void linhaAgua(const QString& velmLinha, int municipio, int uso, int envase, int quantidade)
{
    // Title, municipality, use and package together tell this line apart from the one the report
    // already has. The callers change one or more of them, for example municipality 2 in place of
    // 1, to obtain a second line of the same complex.
    Valores valores{{QStringLiteral("VELM"), velmLinha},      {QStringLiteral("AnoVELM"), kAnoVelm},
                    {QStringLiteral("IdAguaMineral"), 1},     {QStringLiteral("IdMunicipio"), municipio},
                    {QStringLiteral("IdUsoDestinacao"), uso}, {QStringLiteral("IdTipoEnvase"), envase}};
    // Fills quantity and value for all twelve months. With 100 the line carries its use and
    // package; with 0 the row exists but does not, and the cascade has to look at the figures and
    // not just at the presence of a row.
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}) {
        valores << std::pair{QStringLiteral("Qtd") + QLatin1String(mes), QVariant(quantidade)};
        valores << std::pair{QStringLiteral("Valor") + QLatin1String(mes), QVariant(quantidade)};
    }
    teste::RelatorioTeste(kAberto).linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), valores);
}

// A raw movement line of mine 1 and ore 601 (its head row).
void linhaBruta(const QString& velmLinha, int municipio)
{
    // No figures are set, only the key. The existence of this row with another municipality or
    // title is what must keep the mine's cost group and markets of ore 601.
    teste::RelatorioTeste(kAberto).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
                                         {{QStringLiteral("VELM"), velmLinha},
                                          {QStringLiteral("AnoVELM"), kAnoVelm},
                                          {QStringLiteral("IdMina"), 1},
                                          {QStringLiteral("IdMunicipio"), municipio},
                                          {QStringLiteral("IdMinerio"), 601}});
}

// Plant 1 also makes its first product from the third party's ore.
void primeiroProdutoDeOutroMinerio()
{
    // The ore is the only thing that sets this line apart from the one the report already has for
    // the product. Markets and groups are kept per product, so they now serve two lines and must
    // outlive the deletion of the line of ore 601.
    teste::RelatorioTeste(kAberto).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
                                         {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                          {QStringLiteral("IdUsina"), 1},
                                          {QStringLiteral("IdMinerio"), kMinerioTerceiros},
                                          {QStringLiteral("IdProdutoBeneficiado"), kProdutos[0].produto},
                                          {QStringLiteral("TipoProduto"), QStringLiteral("M")}});
}

// Expectations are written out here and not taken from jusanteAgua(), jusanteBruta() or produto()
// wherever part of those lists must stay. Comparing a case with the one of the same kind in
// casos() shows exactly which rows the extra line protects.
QList<CasoCompartilhado> casosCompartilhados()
{
    const QString v1 = velm(1);
    const QString v2 = velm(2);
    const QStringList cfemAgua = kCfemAgua + QStringList{QStringLiteral("tb_Agua_Mineral_CFEM")};
    // Kept as a list of its own so that the cost can be expected per use: use 0, the sales, and
    // use 1 can be deleted or kept independently of each other.
    const QStringList custoAgua{QStringLiteral("tb_Agua_Mineral_Mina_Custo")};
    const QStringList fontes{
        QStringLiteral("tb_Fonte_Classificacao_Quimica"), QStringLiteral("tb_Fonte_Classificacao_Gases"),
        QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"), QStringLiteral("tb_Agua_Mineral_Fonte_Uso"),
        QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao")};
    const QStringList movimentoAgua = cfemAgua + QStringList{QStringLiteral("tb_Agua_Mineral_Gaseificacao"),
                                                             QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao")};
    const QStringList grupoCfemMina =
        QStringList{QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe")} +
        kCfemBruta;
    const QStringList producaoDaMina =
        tabelasCom({QStringLiteral("IdMina"), QStringLiteral("VELM")}, {QStringLiteral("tb_Mina_VELM_Minerador")});
    // Projection and by-products of the mine go even when another line still carries the ore. The
    // cost group and the markets, the other parts of jusanteBruta(1), are the ones that stay.
    const Somem projecaoMina1{
        {QStringLiteral("tb_Mov_Producao_Bruta_Projecao"), QStringLiteral("tb_Mov_Producao_Bruta_Subproduto")},
        QStringLiteral("IdMina = 1")};
    // Just the movement line of ore 601. The line of the other ore for the same product has a
    // different IdMinerio and so falls outside the condition.
    const Somem linhaPrimeiro{
        kMovimentoBeneficiado,
        QStringLiteral("IdUsina = 1 AND IdMinerio = 601 AND IdProdutoBeneficiado = %1").arg(kProdutos[0].produto)};
    // Shared by the three cases of this kind, so that they differ only in the rows added
    // beforehand. The title is captured by value because the lambda is copied into the case and
    // called after this function has ended.
    const auto kind15 = [=](QSqlError* e) {
        return ExcluiDependenciasAguaMineral(kAberto, v1, kAnoVelm, QStringLiteral("1"), QStringLiteral("1"), {}, 15,
                                             e);
    };
    const auto kind7 = [=](QSqlError* e) {
        return ExcluiDependenciasMina(kAberto, v1, kAnoVelm, QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("601"), 7, e);
    };

    // In the first case a line of municipality 2 sells 100 in package 1. Kind 15 for municipality
    // 1 then deletes the CFEM rows of municipality 1 and the cost of use 1, but not the cost of
    // use 0 nor the buyers of package 1. In the second, the extra line consumes under use 1 in
    // package 2, so the cost of use 1 stays while the cost of use 0 and the buyers of package 1
    // go.
    return {
        {QStringLiteral("15: another line of the complex sells in package 1: the sales use's cost and the package's "
                        "buyers stay"),
         [=] { linhaAgua(v1, 2, 0, 1, 100); },
         kind15,
         {{cfemAgua, QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 1")},
          {custoAgua, QStringLiteral("IdAguaMineral = 1 AND IdUsoDestinacao = 1")}}},
        {QStringLiteral("15: another line consumes water of use 1: that use's cost stays"),
         [=] { linhaAgua(v2, 1, 1, 2, 100); },
         kind15,
         {{cfemAgua, QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 1")},
          {custoAgua, QStringLiteral("IdAguaMineral = 1 AND IdUsoDestinacao = 0")},
          {kMercadoAgua, QStringLiteral("IdAguaMineral = 1 AND IdTipoEnvase = 1")}}},
        {QStringLiteral("15: another line's rows of the same use and package hold zeros: they carry nothing"),
         [=] {
             // These two rows repeat use 0 with package 1 and use 1 with package 2, the
             // combinations that protect rows in the previous two cases. Holding zeros, they
             // protect nothing: cost and buyers go as if the rows were not there.
             linhaAgua(v1, 2, 0, 1, 0);
             linhaAgua(v1, 2, 1, 2, 0);
         },
         kind15,
         {{cfemAgua, QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 1")},
          {custoAgua, QStringLiteral("IdAguaMineral = 1")},
          {kMercadoAgua, QStringLiteral("IdAguaMineral = 1 AND IdTipoEnvase = 1")}}},
        {QStringLiteral("13: another title of the complex consumes water of use 1: that use's cost stays"),
         [=] { linhaAgua(v2, 1, 1, 2, 100); },
         [=](QSqlError* e) {
             // The protecting line belongs to title 2, so the condition on title 1 leaves it in
             // place. Package 1 has no line left after title 1 goes, which is why its buyers are
             // deleted although the cost of use 1 stays.
             return ExcluiDependenciasAguaMineral(kAberto, v1, kAnoVelm, QStringLiteral("1"), {}, {}, 13, e);
         },
         {{movimentoAgua + fontes, QStringLiteral("IdAguaMineral = 1 AND VELM = '%1'").arg(v1)},
          {custoAgua, QStringLiteral("IdAguaMineral = 1 AND IdUsoDestinacao = 0")},
          {kMercadoAgua, QStringLiteral("IdAguaMineral = 1 AND IdTipoEnvase = 1")}}},
        {QStringLiteral("7: another municipality's line of the mine's ore keeps its cost group and markets"),
         [=] { linhaBruta(v1, 2); }, kind7,
         usinaAlimentadaPelaMina(1) +
             QList<Somem>{projecaoMina1, {grupoCfemMina, QStringLiteral("IdMina = 1 AND IdMunicipio = 1")}}},
        {QStringLiteral("4: another title's line of the mine's ore keeps its cost group and markets"),
         [=] { linhaBruta(v2, 1); },
         [=](QSqlError* e) { return ExcluiDependenciasMina(kAberto, v1, kAnoVelm, QStringLiteral("1"), {}, {}, 4, e); },
         usinaAlimentadaPelaMina(1) + pesquisa(1) +
             QList<Somem>{projecaoMina1, {producaoDaMina, QStringLiteral("IdMina = 1 AND VELM = '%1'").arg(v1)}},
         {pesquisaLimpa(1)}},
        {QStringLiteral("11: the product made from another ore too keeps its groups and markets"),
         primeiroProdutoDeOutroMinerio,
         [](QSqlError* e) {
             // Compared with case 11, the expectation shrinks from markets, groups and movement to
             // one movement line, because the line of the other ore still needs the rest.
             return ExcluiDependenciasUsina(kAberto, kDono1, QStringLiteral("1"), QStringLiteral("601"),
                                            QString::number(kProdutos[0].produto), 11, e);
         },
         {linhaPrimeiro}},
        {QStringLiteral("10: of the balance's products, the one made from another ore too keeps its rows"),
         primeiroProdutoDeOutroMinerio,
         [](QSqlError* e) {
             // Without a product the cascade must decide for each product of the ore. The first
             // keeps its markets and groups and loses only its line of ore 601; the second, made
             // of that ore alone, goes whole.
             return ExcluiDependenciasUsina(kAberto, kDono1, QStringLiteral("1"), QStringLiteral("601"), {}, 10, e);
         },
         QList<Somem>{linhaPrimeiro} + produto(1, kProdutos[1])},
        {QStringLiteral("7: at the fed plant, the product made from another ore too keeps its rows"),
         primeiroProdutoDeOutroMinerio, kind7,
         QList<Somem>{linhaPrimeiro} + produto(1, kProdutos[1]) + alimentacao(1, 601) + jusanteBruta(1) +
             QList<Somem>{{grupoCfemMina, QStringLiteral("IdMina = 1 AND IdMunicipio = 1")}}},
    };
}

} // namespace

// initTestCase() builds one model file; init() gives every test its own copy and an open
// connection, and cleanup() discards them. No test therefore sees what another one deleted, and
// they can run in any order or alone. Most tests follow one pattern: compute the expected
// snapshot, call the cascade, compare.
class TstCascataUnidades : public QObject {
    Q_OBJECT

private:
    // Exists only between init() and cleanup(); it supplies the folder in which the working copy
    // of the database is placed.
    std::unique_ptr<teste::ProgramaTeste> m_programa;
    // Holds the model for the whole run, so it belongs to the class and not to a single test. The
    // folder is removed when the object is destroyed.
    QTemporaryDir m_modelo{teste::modeloPastaTemporaria()};

    QString modelo() const { return m_modelo.filePath(QStringLiteral("reports.mdb")); }

private Q_SLOTS:
    // The three reports are built once into a database file that every test starts from. The cases
    // name tables by their columns, which are read at the same time.
    void initTestCase()
    {
        // A local environment, needed just while the model is built. It must live until the copy
        // at the end has been made, because the database being copied is inside it.
        const teste::ProgramaTeste programa;
        // Reads the column list while a connection is open and stops the run if no table carries
        // the report key. With an empty list the snapshots would hold no tables and the
        // comparisons would find no difference.
        QVERIFY(!colunasDoRelatorio().isEmpty());
        {
            // All three reports are written in one transaction. The block ends it before the
            // connection is closed below; without confirma() the rows would not be kept.
            Transacao montagem;
            for (const ChaveRelatorio& chave : {kAberto, ChaveRelatorio{kCpfA, QStringLiteral("2007")},
                                                ChaveRelatorio{kCpfC, QStringLiteral("2008")}})
                teste::RelatorioTeste(chave).unidades({3, 3, 3, 3});
            QVERIFY(montagem.confirma());
        }
        // Closing comes before copying, so that the model is taken from a database file no longer
        // in use by this connection.
        FechaConexao();
        QVERIFY(QFile::copy(programa.arquivo(QStringLiteral("ZEV2009.mdb")), modelo()));
    }

    void init()
    {
        // cleanup() has already reset the previous environment. That matters because this
        // assignment constructs the new object before it would destroy an old one, and two would
        // otherwise exist for a moment.
        m_programa = std::make_unique<teste::ProgramaTeste>();
        const QString banco = m_programa->arquivo(QStringLiteral("ZEV2009.mdb"));
        FechaConexao();
        // QFile::copy() does not overwrite an existing file, so the database created with the
        // environment has to be removed first. The connection is closed one step earlier for the
        // same reason: the file is about to be replaced.
        QVERIFY(QFile::remove(banco) && QFile::copy(modelo(), banco));
        QVERIFY(AbreConexao(banco));
        // Each case commits a few transactions; waiting for the disk adds nothing to what is tested.
        executa(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    // Ends the environment right after each test, also after a failed one, since Qt Test calls
    // cleanup() in both cases.
    void cleanup() { m_programa.reset(); }

    // clang-format off
    void cascata_data()
    {
        // Only the position travels through the data table, and cascata() looks the case up in a
        // list built anew. Each case becomes a row with its own name, so a failure tells which
        // deletion went wrong and the others still run.
        QTest::addColumn<int>("indice");
        const QList<Caso> todos = casos();
        for (int i = 0; i < todos.size(); ++i)
            QTest::newRow(qPrintable(todos[i].nome)) << i;
    }
    // clang-format on

    void cascata()
    {
        QFETCH(int, indice);
        const Caso caso = casos().at(indice);
        // Computed before the cascade runs, as esperado() requires.
        const Retrato previsto = esperado(caso.somem, caso.mudam);
        // A second snapshot, used for one purpose: to notice a cascade that returns true without
        // doing anything. If the conditions of a case matched no rows, the expectation would equal
        // the starting state and the comparison alone would pass.
        const Retrato antes = retrato();
        QSqlError erro;
        QVERIFY2(caso.cascata(&erro), qPrintable(erro.text()));
        const Retrato depois = retrato();
        QVERIFY2(depois != antes, "the cascade deleted nothing");
        const QString falta = diferencas(previsto, depois);
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    // clang-format off
    void compartilhadoComOutraLinha_data()
    {
        QTest::addColumn<int>("indice");
        const QList<CasoCompartilhado> todos = casosCompartilhados();
        for (int i = 0; i < todos.size(); ++i)
            QTest::newRow(qPrintable(todos[i].nome)) << i;
    }
    // clang-format on

    void compartilhadoComOutraLinha()
    {
        QFETCH(int, indice);
        const CasoCompartilhado caso = casosCompartilhados().at(indice);
        // Must come before esperado(). In the opposite order the added rows would be missing from
        // the expectation and be reported as unexpected.
        caso.prepara();
        const Retrato previsto = esperado(caso.somem, caso.mudam);
        QSqlError erro;
        QVERIFY2(caso.cascata(&erro), qPrintable(erro.text()));
        const QString falta = diferencas(previsto, retrato());
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    // A failure anywhere in a cascade, in a nested step or in the description upkeep, leaves the
    // database as it was and is reported.
    // clang-format off
    void falhaNoMeio_data()
    {
        // The first column is the event of the trigger that makes the cascade fail, the second the
        // start of the case's name up to the colon. The trigger fires only if the cascade really
        // reaches a row of that table, so each row also proves that the step is carried out.
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("caso");
        QTest::newRow("mine: late in the walk")
            << QStringLiteral("BEFORE DELETE ON tb_Mina_Minerador_Insumo") << "3 mine";
        QTest::newRow("mine: description of a shared matrix")
            << QStringLiteral("BEFORE UPDATE ON tb_Matriz_Energetica_Hidrica") << "3 mine";
        QTest::newRow("mine: plant side first") << QStringLiteral("BEFORE DELETE ON tb_Balanco_Massa") << "3 mine";
        QTest::newRow("title: last slot")
            << QStringLiteral("BEFORE DELETE ON tb_VELM_Minerador_Caracterizacao_Operacional") << "1 title";
        QTest::newRow("title: research") << QStringLiteral("BEFORE UPDATE ON tb_Mina_Minerador") << "1 title";
        QTest::newRow("owner: plant rows") << QStringLiteral("BEFORE DELETE ON tb_Usina") << "8 owner";
        QTest::newRow("complex: member of a shared matrix")
            << QStringLiteral("BEFORE DELETE ON tb_Matriz_Energetica_Hidrica_Detalhe") << "12 complex";
    }
    // clang-format on

    void falhaNoMeio()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, caso);
        const QList<Caso> todos = casos();
        // The colon is part of the search, so the whole short title has to match and not merely
        // its beginning. The check after it keeps a misspelled name from dereferencing the end of
        // the list.
        const auto escolhido =
            std::find_if(todos.begin(), todos.end(), [&](const Caso& c) { return c.nome.startsWith(caso + u':'); });
        QVERIFY(escolhido != todos.end());
        // A temporary trigger belongs to the connection and is not stored in the database file.
        // ABORT undoes the statement that failed but leaves the transaction and the earlier
        // statements as they are. Returning to the starting state is therefore the work of the
        // cascade itself, and that is what the comparison below checks.
        executa(QStringLiteral("CREATE TEMP TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'falha injetada'); END")
                    .arg(gatilho));
        const Retrato antes = retrato();
        QSqlError erro;
        QVERIFY(!escolhido->cascata(&erro));
        // The text of the trigger must reach the caller. Any other message would mean that the
        // cascade stopped for a different reason or lost the original error while rolling back.
        QVERIFY2(erro.text().contains(QStringLiteral("falha injetada")), qPrintable(erro.text()));
        QCOMPARE(diferencas(antes, retrato()), QString());
        executa(QStringLiteral("DROP TRIGGER falha"));
    }

    // An owner's plants that receive a product from another owner's plant: the schema would take the
    // transfer with the receiving plant while the sending line keeps the quantity it transferred, so the
    // delete is refused, naming the sending plant, and nothing changes. The same transfer in another
    // report does not stop it; transfers between the owner's own plants do not either (case 8).
    void donoQueRecebeDeOutroDono()
    {
        // Plant 2 of the second owner sends 3 units of a product to plant 1 of the first owner.
        // The receiving side is the owner being deleted, the sending side is not.
        const Valores transferencia{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono2},
                                    {QStringLiteral("IdUsina"), 2},
                                    {QStringLiteral("IdMinerio"), kProdutos[2].minerio},
                                    {QStringLiteral("IdProdutoBeneficiado"), kProdutos[2].produto},
                                    {QStringLiteral("ProprietarioCPF_CNPJDestino"), kDono1},
                                    {QStringLiteral("IdUsinaDestino"), 1},
                                    {QStringLiteral("Quantidade"), 3}};
        teste::RelatorioTeste(kAberto).linha(QStringLiteral("tb_Transferencia_entre_Usinas"), transferencia);
        const Retrato antes = retrato();
        QSqlError erro;
        QVERIFY(!ExcluiDependenciasUsina(kAberto, kDono1, {}, {}, {}, 8, &erro));
        // The refusal must name the sending plant. Plant 2 does not belong to the owner being
        // deleted, so the number can only come from the transfer.
        QVERIFY2(erro.text().contains(QLatin1String("(Usina 2)")), qPrintable(erro.text()));
        QCOMPARE(diferencas(antes, retrato()), QString());

        // Clears the obstacle from the open report and then places the same transfer in the 2007
        // report of the same declarant. If the check looked at the declarant without the year, the
        // second call would be refused too.
        executa(QStringLiteral("DELETE FROM tb_Transferencia_entre_Usinas WHERE ProprietarioCPF_CNPJ = ? AND "
                               "MineradorCPF_CNPJ = ? AND AnoBaseZev = '2008'"),
                {kDono2, kCpfA});
        teste::RelatorioTeste({kCpfA, QStringLiteral("2007")})
            .linha(QStringLiteral("tb_Transferencia_entre_Usinas"), transferencia);
        QVERIFY2(ExcluiDependenciasUsina(kAberto, kDono1, {}, {}, {}, 8, &erro), qPrintable(erro.text()));
    }

    // Called inside a save, a cascade joins the save's transaction: when the save is not committed,
    // nothing of the cascade stays.
    void uneSeATransacaoDoChamador()
    {
        const Retrato antes = retrato();
        {
            // Plays the part of the save and is never confirmed. Leaving the block destroys it,
            // which undoes whatever was done inside.
            Transacao salvamento;
            QSqlError erro;
            QVERIFY2(ExcluiDependenciasMina(kAberto, {}, {}, QStringLiteral("1"), {}, {}, 3, &erro),
                     qPrintable(erro.text()));
            // Read on the same connection, so the uncommitted deletions are visible. Without this
            // check the test would also pass for a cascade that deleted nothing.
            QVERIFY(retrato() != antes);
        }
        // If the cascade had committed a transaction of its own, its deletions would still be
        // there at this point.
        QCOMPARE(diferencas(antes, retrato()), QString());
    }

    // Calls the screens never make are refused before anything is deleted; kinds a cascade does not
    // serve on one side delete nothing.
    // clang-format off
    void chamadasForaDoPrevisto_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("aceita");
        // Numbers the names in the order written, and the number is the position in the list of
        // calls in chamadasForaDoPrevisto(). The two lists must keep the same order and length: a
        // call inserted in the middle needs its name at the same place. Only the raw cascade with
        // kind 9 is expected to succeed.
        int i = 0;
        for (const char* nome :
             {"no open report", "title: mode 0", "mine: kind of a plant", "mine: title with kind 3",
              "mine: id not a number", "raw: mine and ore without title", "raw: kind 9 deletes nothing",
              "beneficiated: plant without owner", "beneficiated: no key", "plant: kind 9 without plant",
              "water: source without municipality", "water: kind of a mine"})
            QTest::newRow(nome) << i++ << (QByteArray(nome) == "raw: kind 9 deletes nothing");
    }
    // clang-format on

    void chamadasForaDoPrevisto()
    {
        QFETCH(int, indice);
        QFETCH(bool, aceita);
        const QString v1 = velm(1);
        // Capturing by reference is enough here, unlike in casos(): the list is used up before
        // this function returns, while v1 still exists.
        const QList<std::function<bool(QSqlError*)>> chamadas{
            [](QSqlError* e) {
                return ExcluiDependenciasMina({QString(), kAberto.anoBase}, {}, {}, QStringLiteral("1"), {}, {}, 3, e);
            },
            [&](QSqlError* e) { return ExcluiProcesso(kAberto, v1, kAnoVelm, 0, e); },
            [](QSqlError* e) { return ExcluiDependenciasMina(kAberto, {}, {}, QStringLiteral("1"), {}, {}, 8, e); },
            [&](QSqlError* e) {
                // Kind 3 takes the whole mine and is called elsewhere without a title. A title
                // alongside it is a contradiction, which must be refused and not settled by
                // ignoring one of the two.
                return ExcluiDependenciasMina(kAberto, v1, kAnoVelm, QStringLiteral("1"), {}, {}, 3, e);
            },
            [](QSqlError* e) {
                // Keys are passed as text, so something that is not a number can get this far. Had
                // it been pasted into a condition, it would select every mine; the call has to
                // fail before any deletion.
                return ExcluiDependenciasMina(kAberto, {}, {}, QStringLiteral("1 OR 1=1"), {}, {}, 3, e);
            },
            [](QSqlError* e) {
                return ExcluiDependenciasBruta(kAberto, {}, {}, QStringLiteral("1"), QStringLiteral("601"), {}, {}, 6,
                                               e);
            },
            [&](QSqlError* e) { return ExcluiDependenciasBruta(kAberto, v1, kAnoVelm, {}, {}, {}, {}, 9, e); },
            [](QSqlError* e) {
                // The plant number comes without its owner. Owner and number form the key of a
                // plant, so the number alone does not identify one.
                return ExcluiDependenciasBeneficiada(kAberto, {}, {}, {}, {}, {}, {}, QStringLiteral("1"), {}, 9, e);
            },
            [](QSqlError* e) { return ExcluiDependenciasBeneficiada(kAberto, {}, {}, {}, {}, {}, {}, {}, {}, 9, e); },
            [](QSqlError* e) { return ExcluiDependenciasUsina(kAberto, kDono1, {}, {}, {}, 9, e); },
            [&](QSqlError* e) {
                // Same call as case 14 but with the municipality missing. The source alone is not
                // enough for this kind.
                return ExcluiDependenciasAguaMineral(kAberto, v1, kAnoVelm, QStringLiteral("1"), {},
                                                     QStringLiteral("1"), 14, e);
            },
            [](QSqlError* e) {
                return ExcluiDependenciasAguaMineral(kAberto, {}, {}, QStringLiteral("1"), {}, {}, 3, e);
            },
        };
        const Retrato antes = retrato();
        QSqlError erro;
        QCOMPARE(chamadas.at(indice)(&erro), aceita);
        // Return value and message must agree: a refused call explains itself, an accepted one
        // leaves the error empty. The comparison that follows applies to both, since the accepted
        // call must not delete anything either.
        QCOMPARE(erro.text().isEmpty(), aceita);
        QCOMPARE(diferencas(antes, retrato()), QString());
    }

    // clang-format off
    void descricoes_data()
    {
        // Each row sets the unit's present name (nome) and the description before the call
        // (descricao), and states the text afterwards (resultado). Mode E takes the unit's name
        // out of the description; mode A replaces the previous name (anterior) by the present one.
        QTest::addColumn<bool>("matriz");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("resultado");
        // Mine 1 is in water matrix 1 and inputs grouping 1, plant 1 in water matrix 2 and inputs grouping 1,
        // complex 1 in energy matrix 3.
        QTest::newRow("E: last") << true << "M"
                                 << "H"
                                 << "E"
                                 << "Mina C"
                                 << ""
                                 << "Mina A/Mina B/Mina C"
                                 << "Mina A/Mina B";
        QTest::newRow("E: first") << true << "M"
                                  << "H"
                                  << "E"
                                  << "Mina A"
                                  << ""
                                  << "Mina A/Mina B/Mina C"
                                  << "Mina B/Mina C";
        QTest::newRow("E: middle") << true << "M"
                                   << "H"
                                   << "E"
                                   << "Mina B"
                                   << ""
                                   << "Mina A/Mina B/Mina C"
                                   << "Mina A/Mina C";
        // A name that appears twice is removed in both places: "Mina A/Mina B/Mina A" becomes
        // "Mina B", with no separator left at either end.
        QTest::newRow("E: every occurrence") << true << "M"
                                             << "H"
                                             << "E"
                                             << "Mina A"
                                             << ""
                                             << "Mina A/Mina B/Mina A"
                                             << "Mina B";
        // Removing the single name gives empty text. The head row stays and only its description
        // is emptied.
        QTest::newRow("E: the only name") << true << "M"
                                          << "H"
                                          << "E"
                                          << "Mina A"
                                          << ""
                                          << "Mina A"
                                          << "";
        // Names are compared with exact case: "mina a" is not "Mina A", so the description comes
        // out as it went in.
        QTest::newRow("E: case counts") << true << "M"
                                        << "H"
                                        << "E"
                                        << "Mina A"
                                        << ""
                                        << "mina a/Mina B"
                                        << "mina a/Mina B";
        // An apostrophe in a name must neither break the statement that writes the description nor
        // stop the name from being recognized.
        QTest::newRow("E: apostrophe") << true << "M"
                                       << "H"
                                       << "E"
                                       << "Mina D'Água"
                                       << ""
                                       << "Mina D'Água/Mina 2"
                                       << "Mina 2";
        QTest::newRow("E: plant") << true << "U"
                                  << "H"
                                  << "E"
                                  << "Usina 1"
                                  << ""
                                  << "Usina 1/Usina 2"
                                  << "Usina 2";
        QTest::newRow("E: complex") << true << "A"
                                    << "E"
                                    << "E"
                                    << "Complexo 1"
                                    << ""
                                    << "Complexo 1/Complexo 2"
                                    << "Complexo 2";
        QTest::newRow("E: grouping") << false << "M"
                                     << "I"
                                     << "E"
                                     << "Mina 1"
                                     << ""
                                     << "Mina 1/Mina 2/Usina 1"
                                     << "Mina 2/Usina 1";
        // A unit without a name entered the description under its kind and number, and is found there again.
        QTest::newRow("E: mine without a name") << true << "M"
                                                << "H"
                                                << "E"
                                                << ""
                                                << ""
                                                << "Mina nº 1/M2"
                                                << "M2";
        QTest::newRow("E: plant without a name in a grouping") << false << "U"
                                                               << "I"
                                                               << "E"
                                                               << ""
                                                               << ""
                                                               << "Mina 1/Usina nº 1/Mina 2"
                                                               << "Mina 1/Mina 2";
        // The previous name is empty, so the text to look for is the substitute "Mina nº 1". It is
        // replaced in its own position: NORTE comes first because the substitute did.
        QTest::newRow("A: mine without a name named") << true << "M"
                                                      << "H"
                                                      << "A"
                                                      << "NORTE"
                                                      << ""
                                                      << "Mina nº 1/M2"
                                                      << "NORTE/M2";
        QTest::newRow("A: complex without a name named") << true << "A"
                                                         << "E"
                                                         << "A"
                                                         << "FONTE"
                                                         << ""
                                                         << "Complexo nº 1/Complexo 2"
                                                         << "FONTE/Complexo 2";
        // The reverse direction: the unit has lost its name, and the substitute made of kind and
        // number takes the place of NORTE.
        QTest::newRow("A: name taken away") << true << "M"
                                            << "H"
                                            << "A"
                                            << ""
                                            << "NORTE"
                                            << "NORTE/M2"
                                            << "Mina nº 1/M2";
        // The description is compared name by name between the slashes and not as running text. A
        // plain text replacement of "Mina 1" by "Mina 9" would also turn "Mina 10" into "Mina 90".
        QTest::newRow("A: whole names only") << true << "M"
                                             << "H"
                                             << "A"
                                             << "Mina 9"
                                             << "Mina 1"
                                             << "Mina 1/Mina 10"
                                             << "Mina 9/Mina 10";
        // When the previous name is not found, no name is added or replaced. The blanks around the
        // whole description are still trimmed, so the stored text changes in this row.
        QTest::newRow("A: previous name absent") << true << "M"
                                                 << "H"
                                                 << "A"
                                                 << "Mina 9"
                                                 << "Mina 1"
                                                 << "  Mina 2/Mina 3  "
                                                 << "Mina 2/Mina 3";
        // An empty previous name means the search is for "Mina nº 1", which is not the same as
        // "Mina 1". Nothing matches and the description stays.
        QTest::newRow("A: no previous name") << true << "M"
                                             << "H"
                                             << "A"
                                             << "Mina 9"
                                             << ""
                                             << "Mina 1/Mina 2"
                                             << "Mina 1/Mina 2";
        QTest::newRow("A: plant in a grouping") << false << "U"
                                                << "I"
                                                << "A"
                                                << "Usina X"
                                                << "Usina 1"
                                                << "Mina 1/Mina 2/Usina 1"
                                                << "Mina 1/Mina 2/Usina X";
    }
    // clang-format on

    void descricoes()
    {
        QFETCH(bool, matriz);
        QFETCH(QString, letra);
        QFETCH(QString, tipo);
        QFETCH(QString, modo);
        QFETCH(QString, nome);
        QFETCH(QString, anterior);
        QFETCH(QString, descricao);
        QFETCH(QString, resultado);
        // The letter selects the unit's table: M a mine, U a plant, anything else a complex. The
        // unit is number 1 in all three, the same number later passed to the functions under test.
        const QString unidade =
            letra == QLatin1String("M")   ? QStringLiteral("tb_Mina_Minerador SET DescMina = ? WHERE IdMina = 1")
            : letra == QLatin1String("U") ? QStringLiteral("tb_Usina SET DescUsina = ? WHERE IdUsina = 1")
                                          : QStringLiteral("tb_Agua_Mineral_Mina_Minerador SET DescAguaMineral = ? "
                                                           "WHERE IdAguaMineral = 1");
        const QString cabeca =
            matriz ? QStringLiteral("tb_Matriz_Energetica_Hidrica SET DescMatriz = ? WHERE Matriz = ? AND IdMatriz = ?")
                   : QStringLiteral("tb_Agrupamento SET DescAgrupamento = ? WHERE TipoAgrupamento = ? "
                                    "AND IdAgrupamento = ?");
        // Follows the memberships built into the reports: mine 1 is in water matrix 1, plant 1 in
        // water matrix 2 and complex 1 in energy matrix 3. For groupings the number is 1 whatever
        // the letter, since mine 1 and plant 1 are both in inputs grouping 1.
        const int id = letra == QLatin1String("M") || !matriz ? 1 : letra == QLatin1String("U") ? 2 : 3;
        // Ends both updates, so its placeholder is the last one in each and the declarant is the
        // last bound value. The same units and matrices in the other two reports keep their
        // original names.
        const QString doRelatorioA = QStringLiteral(" AND MineradorCPF_CNPJ = ? AND AnoBaseZev = '2008'");
        // The unit's name is written first because the functions under test receive only the
        // previous name. The present one is in the unit's row, as it would be after a save.
        executa(QStringLiteral("UPDATE ") + unidade + doRelatorioA, {nome, kCpfA});
        executa(QStringLiteral("UPDATE ") + cabeca + doRelatorioA, {descricao, tipo, id, kCpfA});
        // Built directly and not with descricaoMatriz(), which reads its text as Latin-1. The
        // values here are already QString and may contain characters such as "º" that the source
        // file stores in UTF-8.
        const Mudam mudanca =
            matriz ? Mudam{QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                           QStringLiteral("Matriz = '%1' AND IdMatriz = %2").arg(tipo).arg(id),
                           {{QStringLiteral("DescMatriz"), resultado}}}
                   : Mudam{QStringLiteral("tb_Agrupamento"),
                           QStringLiteral("TipoAgrupamento = '%1' AND IdAgrupamento = %2").arg(tipo).arg(id),
                           {{QStringLiteral("DescAgrupamento"), resultado}}};
        // Taken after the two updates, so the name and the starting description count as given.
        // Where the result equals the starting description, the expectation is simply that nothing
        // changes.
        const Retrato previsto = esperado({}, {mudanca});

        QSqlError erro;
        const bool ok = matriz ? AtualizaDescricaoMatriz(kAberto, 1, letra, tipo, modo, anterior, &erro)
                               : AtualizaDescricaoAgrupamento(kAberto, 1, letra, tipo, modo, anterior, &erro);
        QVERIFY2(ok, qPrintable(erro.text()));
        QCOMPARE(diferencas(previsto, retrato()), QString());
    }

    // A unit in no matrix of the kind, or no grouping of the type, writes nothing.
    void unidadeForaDoConjunto()
    {
        // The triggers turn any update of the two head tables into an error. That is stricter than
        // comparing snapshots, because rewriting a description with the same text would leave no
        // difference but is caught here.
        executa(QStringLiteral("CREATE TEMP TRIGGER escrita BEFORE UPDATE ON tb_Matriz_Energetica_Hidrica "
                               "BEGIN SELECT RAISE(ABORT, 'escreveu'); END"));
        executa(QStringLiteral("CREATE TEMP TRIGGER escrita2 BEFORE UPDATE ON tb_Agrupamento "
                               "BEGIN SELECT RAISE(ABORT, 'escreveu'); END"));
        QSqlError erro;
        // Mine 3 belongs to no energy matrix. Having nothing to update is a success and not an
        // error, so that units outside every matrix can be saved and deleted normally.
        QVERIFY2(AtualizaDescricaoMatriz(kAberto, 3, QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("E"), {},
                                         &erro),
                 qPrintable(erro.text()));
        QVERIFY2(AtualizaDescricaoAgrupamento(kAberto, 2, QStringLiteral("U"), QStringLiteral("M"), QStringLiteral("A"),
                                              {}, &erro),
                 qPrintable(erro.text()));
        // An unknown unit letter is refused, in contrast to the two calls above: a unit without a
        // matrix is an ordinary situation, a letter that stands for no kind of unit is a wrong
        // call.
        QVERIFY(!AtualizaDescricaoMatriz(kAberto, 1, QStringLiteral("X"), QStringLiteral("E"), QStringLiteral("E"), {},
                                         &erro));
        // E is a matrix type but not a grouping type, so the same letter accepted by the other
        // function must be refused by this one.
        QVERIFY(!AtualizaDescricaoAgrupamento(kAberto, 1, QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("E"),
                                              {}, &erro));
    }
};

// Supplies a main() with a QCoreApplication, which is enough because the tests open no window. The
// moc file is included afterwards since the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TstCascataUnidades)
#include "tst_cascata_unidades.moc"
