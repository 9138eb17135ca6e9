// The geology of the report's mines and the lists of the mineral-resources tabs: which mines each picker offers,
// the ore catalogue offered, the characteristics rule by legal regime, storing a new and a changed record, the
// deletion with and without its cascade, refusals and failed writes that leave nothing, and the three
// catalogue entries a user adds. Nothing done on R1 reaches R2.
#include "BaseGeologia.h"
#include "ProgramaTeste.h"
#include "mining/recursos/GeologiaMina.h"
#include "unidades/catalogos/CatalogosUsuario.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// Joins the columns of each row with '|' and sorts the lines as text, so a test compares which
// rows a picker offers and not the order its query gives them. Expected lists must therefore be
// written in text order; with mine numbers of one digit that is also number order.
QStringList Resultado(const ConsultaLista& consulta)
{
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(Conexao(), consulta.sql, consulta.valores))
        linhas << l.join(u'|');
    linhas.sort();
    return linhas;
}

// Each ore goes in with an empty text, so the saves tested with it work from the ore numbers
// alone. What a test does not set afterwards stays unset and is stored as NULL, as the mine with a
// single ore in inclusao() shows.
GeologiaMina Geologia(qint64 mina, const QList<qint64>& minerios)
{
    GeologiaMina g;
    g.idMina = mina;
    for (const qint64 m : minerios)
        g.minerios << MinerioListado{m, QString()};
    return g;
}

// Packs a report into one text to compare before and after an action: the number of its ore rows
// in every mine, the five characteristics of mine 1, and its reserves. The ore part is a count, so
// tests that need to know which ores are left ask MineriosDaMina() as well.
QString Estado(const ChaveRelatorio& r)
{
    return Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador_Minerio WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ?"),
                  {r.declarante, r.anoBase})
               .join(u',') +
           u'/' + Caracteristicas(r, 1) + u'/' + Reservas(r).join(u',');
}

} // namespace

// Tests here empty catalogues and create a trigger without putting anything back. That works
// because init() and cleanup() run around each test function and each data row, so no test may
// count on what another one stored.
class TstGeologiaMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void listasDeMinas_data();
    void listasDeMinas();
    void catalogoDeMinerios();
    void catalogosDasAbas_data();
    void catalogosDasAbas();
    void caracteristicasPorRegime_data();
    void caracteristicasPorRegime();
    void leituraEReservas();
    void inclusao();
    void alteracao();
    void exclusao_data();
    void exclusao();
    void dependenciasDoMinerio();
    void recusasEFalhas();
    void catalogosDoUsuario();
    void catalogosVazios();

private:
    // Lives for one test: made in init(), destroyed in cleanup(). catalogosDoUsuario() also
    // restarts it in mid-test.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstGeologiaMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
}

// Qt Test calls this after a failed check too, since QVERIFY and QCOMPARE return early from the
// test. Resetting here also means that the old program is gone before the next init() builds one;
// with the assignment alone, make_unique would build the new one first.
void TstGeologiaMina::cleanup()
{
    m_programa.reset();
}

// "pesquisa" chooses between the research and the geology query, "soSem" is passed on as the
// query's second argument, and "preparo" is one SQL statement run beforehand, or empty for the
// fixture as it stands.
void TstGeologiaMina::listasDeMinas_data()
{
    QTest::addColumn<bool>("pesquisa");
    QTest::addColumn<bool>("soSem");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QStringList>("minas");
    // clang-format off
    QTest::newRow("geology, all mines, titles or not") << false << false << QString()
        << QStringList{"1|Mina Um", "2|Mina d'Oeste", "3|Mina Três", "4|Mina Quatro", "5|Mina Cinco"};
    // Mine 1 drops out because it holds ores 583 and 584, and mine 4 because it has no title. Mine
    // 3 is the one with the complex link, which leaves 2 and 5.
    QTest::newRow("geology, without ores: no complex link, no untitled mine") << false << true << QString()
        << QStringList{"2|Mina d'Oeste", "5|Mina Cinco"};
    // Mine 2 has regime 5 only and mine 4 has no title, so neither is offered. Mine 5, with regime
    // 9 only, is offered here although caracteristicasPorRegime() expects no characteristics for
    // it.
    QTest::newRow("research, all: regimes 5, 7 and 8 left out") << true << false << QString()
        << QStringList{"1|Mina Um", "3|Mina Três", "5|Mina Cinco"};
    // An answer of 'N' counts as research informed: mine 1 leaves the list just as it would with
    // 'S'. What keeps a mine on the list is having no answer at all.
    QTest::newRow("research, without research") << true << true
        << QStringLiteral("UPDATE tb_Mina_Minerador SET PesquisaMineral = 'N' WHERE IdMina = 1")
        << QStringList{"3|Mina Três", "5|Mina Cinco"};
    // Mine 3 goes because of the map flag alone. Mine 1 is back, since without the UPDATE of the
    // row above it has no research in the fixture.
    QTest::newRow("research, a map flag counts") << true << true
        << QStringLiteral("UPDATE tb_Mina_Minerador SET MapaGeologicoPlanimetrica = 1 WHERE IdMina = 3")
        << QStringList{"1|Mina Um", "5|Mina Cinco"};
    // Mine 5 leaves the list although its own row in tb_Mina_Minerador is untouched: a row in the
    // table of geophysical methods is enough.
    QTest::newRow("research, a method row counts") << true << true
        << QStringLiteral("INSERT INTO tb_Mina_Minerador_Metodo_Geofisico VALUES ('11.111.111/0001-11', '2008', 5, 1)")
        << QStringList{"1|Mina Um", "3|Mina Três"};
    // clang-format on
}

void TstGeologiaMina::listasDeMinas()
{
    QFETCH(bool, pesquisa);
    QFETCH(bool, soSem);
    QFETCH(QString, preparo);
    QFETCH(QStringList, minas);
    // The preparation runs before the UPDATE on the 2007 report. Some preparations filter by
    // IdMina alone and so reach both reports; the later UPDATE makes sure R2 ends with 'S' in
    // every case.
    if (!preparo.isEmpty())
        Sql(preparo);
    // R2 has geology and research of its own: its mine 1 never shows.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET PesquisaMineral = 'S' WHERE AnoBaseZev = '2007'"));
    const ConsultaLista consulta = pesquisa ? ConsultaMinasPesquisa(R1, soSem) : ConsultaMinasGeologia(R1, soSem);
    QCOMPARE(Resultado(consulta), minas);
}

// Adds three ores at the edges of the rule. 9001 has a NULL unit and must not be offered; 9002 has
// a unit but is water linked to substance 4, and must not be offered either; 9003 has an empty
// unit, which is not the same as NULL: it is offered, with "-" in the place of the unit.
void TstGeologiaMina::catalogoDeMinerios()
{
    Sql(QStringLiteral("INSERT INTO tb_Minerio (IdMinerio, DescMinerio, Unidade) VALUES (9001, 'SEM UNIDADE', NULL), "
                       "(9002, 'ÁGUA DE FONTE', 'L'), (9003, 'VAZIA', '')"));
    Sql(QStringLiteral("INSERT INTO tb_Substancia_Minerio (IdMinerio, IdSubstancia) VALUES (9002, 4)"));
    const QStringList ores = Resultado(ConsultaMinerioGeologia());
    QVERIFY(ores.contains(QStringLiteral("583|Minério de Ferro Hematítico  (t)")));
    QVERIFY(ores.contains(QStringLiteral("9003|VAZIA  (-)")));
    // Checks every ore offered, the fixture's included, so an ore measured in m³ fails the test
    // wherever it comes from. QVERIFY2 prints the offending line.
    for (const QString& o : ores) {
        QVERIFY2(!o.endsWith(QStringLiteral("(m³)")), qPrintable(o));
        QVERIFY2(!o.startsWith(QStringLiteral("9001|")) && !o.startsWith(QStringLiteral("9002|")), qPrintable(o));
    }
}

// The enumerator travels as an int, which a test column takes without any metatype declaration,
// and is cast back in the test. "tabela" is the table whose row count the catalogue's query must
// match.
void TstGeologiaMina::catalogosDasAbas_data()
{
    QTest::addColumn<int>("catalogo");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("morphology") << int(CatalogoRecursos::Morfologia) << QStringLiteral("tb_Morfologia");
    QTest::newRow("genetic model") << int(CatalogoRecursos::ModeloGenetico) << QStringLiteral("tb_Modelo_Genetico");
    QTest::newRow("age") << int(CatalogoRecursos::Idade) << QStringLiteral("tb_Idade");
    QTest::newRow("map scale") << int(CatalogoRecursos::EscalaMapa) << QStringLiteral("tb_Escala_Mapa");
    QTest::newRow("geophysical method") << int(CatalogoRecursos::MetodoGeofisico)
                                        << QStringLiteral("tb_Metodo_Geofisico");
    QTest::newRow("sampling") << int(CatalogoRecursos::TipoAmostragem) << QStringLiteral("tb_Tipo_Amostragem");
}

// A definition names its own item and text columns, so the test reads them by those names. The
// item must not be NULL; for the text it is enough that the column exists, as indexOf() gives -1
// for a name the query does not return.
void TstGeologiaMina::catalogosDasAbas()
{
    QFETCH(int, catalogo);
    QFETCH(QString, tabela);
    // Every row of the catalogue, read to its end, each with its item and its text.
    const DefinicaoCatalogo d = Catalogo(static_cast<CatalogoRecursos>(catalogo));
    QSqlQuery consulta = executa(Conexao(), d.sql);
    int linhas = 0;
    while (consulta.next()) {
        ++linhas;
        QVERIFY(!consulta.value(d.campoItem).isNull());
        QVERIFY(consulta.record().indexOf(d.campoTexto) >= 0);
    }
    // Without this check an empty catalogue would pass, as 0 rows read equal 0 rows counted. The
    // comparison that follows catches a query that drops rows or repeats them through a join.
    QVERIFY(linhas > 0);
    QCOMPARE(linhas, escalar(Conexao(), QStringLiteral("SELECT count(*) FROM %1").arg(tabela)).toInt());
}

void TstGeologiaMina::caracteristicasPorRegime_data()
{
    QTest::addColumn<qint64>("mina");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("regime 2") << qint64(1) << true;
    QTest::newRow("regime 5 only") << qint64(2) << false;
    QTest::newRow("regime 9 only") << qint64(5) << false;
    QTest::newRow("no title") << qint64(4) << false;
}

void TstGeologiaMina::caracteristicasPorRegime()
{
    QFETCH(qint64, mina);
    QFETCH(bool, esperado);
    // Starts as the opposite of what is expected, so a call that returns true without writing its
    // answer fails the test.
    bool resultado = !esperado;
    QVERIFY(MinaTemCaracteristicas(R1, mina, resultado));
    QCOMPARE(resultado, esperado);
}

// A mine without geology is not an error: LeGeologia() still returns true and reports the absence
// through "existe". The same variables are used for mine 2 after mine 1, so the false found there
// must have been written by the second call.
void TstGeologiaMina::leituraEReservas()
{
    GeologiaMina g;
    bool existe = false;
    QVERIFY(LeGeologia(R1, 1, g, existe));
    QVERIFY(existe);
    QCOMPARE(g.minerios.size(), 2);
    QCOMPARE(g.minerios.at(1).texto, QStringLiteral("Minério de Ferro Itabirítico  (t)"));
    QCOMPARE(g.idMorfologia.toInt(), 1);
    QVERIFY(g.idModeloGenetico.isNull());
    QCOMPARE(g.litologia.toString(), QStringLiteral("Xisto"));
    QVERIFY(LeGeologia(R1, 2, g, existe));
    QVERIFY(!existe);

    bool reservas = false;
    // With std::nullopt the question covers the whole mine; with an ore it covers that ore alone.
    // The reserve of mine 1 is on ore 583, so the mine answers yes and ore 584 answers no.
    QVERIFY(TemReservas(R1, 1, std::nullopt, reservas));
    QVERIFY(reservas);
    QVERIFY(TemReservas(R1, 1, kItabiritico, reservas));
    QVERIFY(!reservas);
    QVERIFY(TemReservas(R1, 2, std::nullopt, reservas));
    QVERIFY(!reservas);
}

void TstGeologiaMina::inclusao()
{
    // Mine 1 stores 583 already and keeps 584 although it is not listed; 585 comes in.
    GeologiaMina g = Geologia(1, {kHematitico, kMagnetitico});
    // A lithology of blanks is stored as typed, neither trimmed nor turned into NULL.
    g.litologia = QStringLiteral("   ");
    g.idIdade = 3;
    QVERIFY(IncluiGeologia(R1, g));
    QCOMPARE(MineriosDaMina(R1, 1), (QStringList{"583", "584", "585"}));
    // Including over a stored record replaces all the characteristics, not just those filled in:
    // the fixture's morphology 1 becomes NULL, while lithology and age take the new values.
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("NULL|NULL|NULL|   |3"));

    // A mine with its name's apostrophe and nothing but one ore.
    QVERIFY(IncluiGeologia(R1, Geologia(2, {kAluviao})));
    QCOMPARE(MineriosDaMina(R1, 2), QStringList{"593"});
    QCOMPARE(Caracteristicas(R1, 2), QStringLiteral("NULL|NULL|NULL|NULL|NULL"));
    QCOMPARE(MineriosDaMina(R2, 1), (QStringList{"583", "584"}));
}

// Unlike an inclusion, a change makes the stored ores equal to the list: 583, stored but not
// listed, goes, 584 stays and 585 comes in. The two characteristics not set in the record end as
// NULL. R2 holds the same mine number and must keep its own ores and characteristics.
void TstGeologiaMina::alteracao()
{
    GeologiaMina g = Geologia(1, {kItabiritico, kMagnetitico});
    g.idMorfologia = 2;
    g.idModeloGenetico = 1;
    g.paragenese = QStringLiteral("Quartzo");
    QVERIFY(AlteraGeologia(R1, g));
    QCOMPARE(MineriosDaMina(R1, 1), (QStringList{"584", "585"}));
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("2|1|Quartzo|NULL|NULL"));
    QCOMPARE(MineriosDaMina(R2, 1), (QStringList{"583", "584"}));
    QCOMPARE(Caracteristicas(R2, 1), QStringLiteral("1|NULL|NULL|Xisto|2"));
}

void TstGeologiaMina::exclusao_data()
{
    QTest::addColumn<bool>("cascata");
    QTest::addColumn<QStringList>("reservas");
    QTest::newRow("confirmed: the reserves go") << true << QStringList();
    QTest::newRow("no cascade: the reserves stay") << false << QStringList{"1|583"};
}

// The characteristics go back to NULL but the mine itself stays. TemGeologia() looks at the whole
// report, and answers no here because no other mine of R1 had geology; "existe" starts as true so
// that the answer must have been written.
void TstGeologiaMina::exclusao()
{
    QFETCH(bool, cascata);
    QFETCH(QStringList, reservas);
    const QString outro = Estado(R2);
    QVERIFY(ExcluiGeologia(R1, 1, cascata));
    QCOMPARE(MineriosDaMina(R1, 1), QStringList());
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("NULL|NULL|NULL|NULL|NULL"));
    QCOMPARE(Reservas(R1), reservas);
    QCOMPARE(Estado(R2), outro);
    bool existe = true;
    QVERIFY(TemGeologia(R1, existe));
    QVERIFY(!existe);
}

// The reserves of the ore are deleted at once, before any save of the record, so a caller should
// have the user's confirmation by then.
void TstGeologiaMina::dependenciasDoMinerio()
{
    const QString outro = Estado(R2);
    QVERIFY(ExcluiDependenciasMinerio(R1, 1, kHematitico));
    QCOMPARE(Reservas(R1), QStringList());
    // The ore's own row goes only when the record is saved.
    QCOMPARE(MineriosDaMina(R1, 1), (QStringList{"583", "584"}));
    QCOMPARE(Estado(R2), outro);
}

void TstGeologiaMina::recusasEFalhas()
{
    // Taken before the refusals as well as before the failed change, so the comparison at the end
    // covers both: neither may leave a trace in R1.
    const QString antes = Estado(R1);
    QSqlError erro;
    // A mine that is not there: nothing is stored or deleted, and the caller hears why.
    QVERIFY(!IncluiGeologia(R1, Geologia(99, {kHematitico}), &erro));
    QVERIFY(erro.isValid());
    QVERIFY(!AlteraGeologia(R1, Geologia(99, {kHematitico}), &erro));
    QVERIFY(!ExcluiGeologia(R1, 99, true, &erro));
    QCOMPARE(MineriosDaMina(R1, 99), QStringList());

    // An insert that fails after the ores were deleted leaves the mine's stored ores as they were.
    Sql(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tb_Mina_Minerador_Minerio WHEN NEW.IdMinerio = 585 "
                       "BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    // Ore 584 passes the trigger and 585 trips it, so the change fails partway. The old ores, the
    // morphology and the reserves must all come back, and the trigger's own message must reach the
    // caller.
    GeologiaMina g = Geologia(1, {kItabiritico, kMagnetitico});
    g.idMorfologia = 2;
    QVERIFY(!AlteraGeologia(R1, g, &erro));
    QVERIFY(erro.text().contains(QStringLiteral("falha")));
    QCOMPARE(Estado(R1), antes);
}

void TstGeologiaMina::catalogosDoUsuario()
{
    qint64 id = 0;
    // Read before the insert, as the new entry must get the greatest number plus one.
    const qint64 maiorUso =
        escalar(Conexao(), QStringLiteral("SELECT max(IdUsoDestinacao) FROM tb_Uso_Destinacao")).toLongLong();
    QCOMPARE(IncluiUsoDestinacao(QStringLiteral("BRITA"), id), ResultadoCatalogo::Incluido);
    QCOMPARE(id, maiorUso + 1);
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsoDestinacao, DescGrupoUsoDestinacao, Inclusao FROM tb_Uso_Destinacao "
                                   "WHERE IdUsoDestinacao = ?"),
                    {id}),
             QStringList{"BRITA|NULL|1"});

    // The first raw product of an empty table gets 1, with the unit of the ore chosen (a table empty as the program
    // starts: no number lost while it runs).
    Sql(QStringLiteral("DELETE FROM tb_Produto_Bruto_Comercializado"));
    m_programa->reinicia();
    QCOMPARE(IncluiProdutoBruto(QStringLiteral("MINÉRIO GRANULADO"), kHematitico, id), ResultadoCatalogo::Incluido);
    QCOMPARE(id, 1);
    // An ore without a unit does not stop the product from being stored: its unit is saved as
    // empty text, not NULL. Below it reads "2|FINOS||1", where a NULL would print as "NULL".
    Sql(QStringLiteral("UPDATE tb_Minerio SET Unidade = NULL WHERE IdMinerio = 584"));
    QCOMPARE(IncluiProdutoBruto(QStringLiteral("FINOS"), kItabiritico, id), ResultadoCatalogo::Incluido);
    QCOMPARE(id, 2);
    QCOMPARE(Linhas(QStringLiteral("SELECT IdProdutoBruto, DescProdutoBruto, Unidade, Inclusao FROM "
                                   "tb_Produto_Bruto_Comercializado ORDER BY 1")),
             (QStringList{"1|MINÉRIO GRANULADO|t|1", "2|FINOS||1"}));

    // An ore is numbered by the database after every ore there is, whatever order a read gives.
    const qint64 maiorMinerio =
        escalar(Conexao(), QStringLiteral("SELECT max(IdMinerio) FROM tb_Minerio")).toLongLong();
    QCOMPARE(IncluiMinerio(QStringLiteral("CAULIM 2"), QStringLiteral("Kg"), id), ResultadoCatalogo::Incluido);
    QCOMPARE(id, maiorMinerio + 1);
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMinerio, Unidade, Inclusao FROM tb_Minerio WHERE IdMinerio = ?"), {id}),
             QStringList{"CAULIM 2|Kg|1"});
}

// Where the raw products of an empty table start at 1, uses and ores are refused with
// CatalogoVazio and nothing is written. The tables that hold ore numbers are emptied before
// tb_Minerio, so that no row still points at an ore when the ores go.
void TstGeologiaMina::catalogosVazios()
{
    Sql(QStringLiteral("DELETE FROM tb_Uso_Destinacao"));
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Minerio"));
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia"));
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio"));
    Sql(QStringLiteral("DELETE FROM tb_Substancia_Minerio"));
    Sql(QStringLiteral("DELETE FROM tb_Minerio"));
    qint64 id = 0;
    QCOMPARE(IncluiUsoDestinacao(QStringLiteral("BRITA"), id), ResultadoCatalogo::CatalogoVazio);
    QCOMPARE(IncluiMinerio(QStringLiteral("CAULIM"), QStringLiteral("t"), id), ResultadoCatalogo::CatalogoVazio);
    // Adds the two counts: the sum is 0 only when both tables are still empty.
    QCOMPARE(Linhas(QStringLiteral("SELECT (SELECT count(*) FROM tb_Uso_Destinacao) + (SELECT count(*) FROM "
                                   "tb_Minerio)")),
             QStringList{"0"});
}

QTEST_MAIN(TstGeologiaMina)
#include "tst_geologiamina.moc"
