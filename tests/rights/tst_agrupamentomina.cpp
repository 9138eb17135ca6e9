// The database side of the grouping of titles into mines: which titles are offered, the counters, the grid's
// rows, the conditions for adding a title, the save check's two tests, storing, changing and deleting a grouping
// (with the main substance of a one-title grouping and the grouping cascade), a failed write that leaves nothing,
// and the details of a title. Reports R2 and R3 carry the same numbers and must never count.
#include "BaseAgrupamento.h"
#include "ProgramaTeste.h"
#include "unidades/agrupamento/AgrupamentoUnidade.h"

#include <QTest>

using namespace zev;
using namespace zev::direitos;
using namespace zev::unidades;
using namespace zev::teste;

namespace {

// The order of the numbers is kept, so a caller decides which title comes first in a write;
// falhaNaoDeixaNada() relies on this when it names T1 before the refused T7.
QList<ProcessoVELM> Processos(const QList<int>& numeros)
{
    QList<ProcessoVELM> lista;
    for (const int n : numeros)
        lista << ProcessoVELM::DoTexto(Texto(n));
    return lista;
}

// Works on the numbers alone and touches no database, so the data functions can call it: Qt Test
// builds a test's rows before init() has run for them.
QStringList Textos(const QList<int>& numeros)
{
    QStringList lista;
    for (const int n : numeros)
        lista << Texto(n);
    return lista;
}

// Every row of the report tables of the three reports, to show that a failed write changed nothing.
QStringList Retrato()
{
    // Takes whole rows of the links, the mines and the reserves without filtering by report, so a
    // changed main substance or a lost reserve shows up as much as a lost link.
    QStringList r;
    for (const char* tabela : {"tb_Mina_VELM_Minerador", "tb_Mina_Minerador", "tb_Recurso_Mineral_Minerio"})
        for (const QString& l : Linhas(QStringLiteral("SELECT * FROM ") + QLatin1String(tabela)))
            r << QString::fromLatin1(tabela) + QLatin1Char(':') + l;
    // The queries set no order, and a rewritten row may come back at another place. Sorting makes
    // two snapshots equal whenever they hold the same rows, and the table prefix keeps
    // equal-looking rows of different tables apart.
    r.sort();
    return r;
}

} // namespace

// Qt Test finds the tests through these private slots: it pairs a test with the slot of the same
// name ending in _data, and runs init() and cleanup() around each data row. A new test must be
// declared here to run, and no test can count on rows written by another.
class TstAgrupamentoMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void candidatos_data();
    void candidatos();
    void contadores_data();
    void contadores();
    void linhasDaGrade();
    void condicaoParaAgrupar_data();
    void condicaoParaAgrupar();
    void reservas();
    void critica_data();
    void critica();
    void inclusao_data();
    void inclusao();
    void alteracao_data();
    void alteracao();
    void exclusao_data();
    void exclusao();
    void falhaNaoDeixaNada();
    void detalhes();

private:
    // Held through a pointer so that init() can build a new environment for each data row and
    // cleanup() can end it.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstAgrupamentoMina::init()
{
    // The environment has to exist before BaseAgrupamento() lays down the rows that the expected
    // values below are worked out from. The order of the two calls matters.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseAgrupamento();
}

void TstAgrupamentoMina::cleanup()
{
    // Runs after a failed check too, since QVERIFY and QCOMPARE just return from the test
    // function. The next init() therefore starts without the previous environment.
    m_programa.reset();
}

void TstAgrupamentoMina::candidatos_data()
{
    // Qt Test compares the type of each value with its column when the row is built, so the rows
    // spell out std::optional<qint64>; a bare 1 would be an int and stop the run. An empty
    // optional means that no mine's titles are left out.
    QTest::addColumn<std::optional<qint64>>("excetoMina");
    QTest::addColumn<QStringList>("titulos");
    // T3 (water alone), T4 ("N") and T5 (no substance) are never offered; a title of another mine stays on offer.
    // clang-format off
    QTest::newRow("all") << std::optional<qint64>() << Textos({1, 2, 6, 7});
    QTest::newRow("not yet in mine 1") << std::optional<qint64>(1) << Textos({6, 7});
    // Mine 2 holds T2 and T4. T4 is not on offer in the first place, so only T2 drops out of 1, 2,
    // 6, 7.
    QTest::newRow("not yet in mine 2") << std::optional<qint64>(2) << Textos({1, 6, 7});
    QTest::newRow("mine 3 has none") << std::optional<qint64>(3) << Textos({1, 2, 6, 7});
    // clang-format on
}

void TstAgrupamentoMina::candidatos()
{
    QFETCH(std::optional<qint64>, excetoMina);
    QFETCH(QStringList, titulos);
    QStringList lidos;
    // The return value says that the reading worked; the titles themselves come back through the
    // last argument.
    QVERIFY(TitulosCandidatos(R1, MinaAgrupada(), excetoMina, lidos));
    QCOMPARE(lidos, titulos);

    // Read by blocks of any size, each after the last title of the one before, the same titles in the same order.
    for (const int bloco : {1, 2, 3}) {
        QStringList porBlocos;
        std::optional<ProcessoVELM> depois;
        // The bound ends the loop even if no short block ever comes, and the repeated titles then
        // fail the comparison. Ten is enough here: four titles read one at a time take five reads,
        // the fifth one empty.
        for (int vezes = 0; vezes < 10; ++vezes) {
            QList<ProcessoVELM> lidosBloco;
            QVERIFY(BlocoTitulosCandidatos(R1, MinaAgrupada(), excetoMina, depois, bloco, lidosBloco));
            QVERIFY(lidosBloco.size() <= bloco);
            for (const ProcessoVELM& p : std::as_const(lidosBloco))
                porBlocos << p.Texto();
            // A block that is not full marks the end. When the count divides evenly, one more read
            // is needed: four titles in blocks of 2 give 2, 2 and then 0.
            if (lidosBloco.size() < bloco)
                break;
            // Reached only with a full block, so there is a last title to take. The next read
            // starts after that title, not at a row count, so it must follow the same order as the
            // list.
            depois = lidosBloco.constLast();
        }
        QCOMPARE(porBlocos, titulos);
    }
}

void TstAgrupamentoMina::contadores_data()
{
    QTest::addColumn<std::optional<qint64>>("mina");
    QTest::addColumn<QString>("preparo");
    // The values stand in the order the test packs them: zev, naoRelacionados, unidade,
    // unidadesRegistradas, velmsRegistrados. For mine 1 that is 5 titles; 5 less 3 linked less 1
    // marked "N" leaves 1; 2 titles in the mine; 2 mines with links; and 3 titles in those mines,
    // T2 being counted once although both hold it.
    QTest::addColumn<QList<qint64>>("valores");
    // zev: T1, T2, T4, T6, T7; linked with substances: T1, T2, T4; "N": T4, subtracted twice since it is linked.
    // The mine's count is of this report alone (R2's mine 1 has links too).
    // clang-format off
    QTest::newRow("mine 1") << std::optional<qint64>(1) << QString() << QList<qint64>{5, 1, 2, 2, 3};
    QTest::newRow("mine 2") << std::optional<qint64>(2) << QString() << QList<qint64>{5, 1, 2, 2, 3};
    QTest::newRow("no mine chosen") << std::optional<qint64>() << QString() << QList<qint64>{5, 1, 0, 2, 3};
    // T3 joins T4 among the marked titles, so the second value is 5 - 3 - 2 = 0, while the first
    // stays 5 because T3 was not in it. The small "n" has to weigh as much as the capital.
    QTest::newRow("a water title marked N is subtracted, never counted")
        << std::optional<qint64>(3) << QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET "
                                                      "VELMInformacao = 'n' WHERE VELM = '000003'")
        << QList<qint64>{5, 0, 0, 2, 3};
    // What remains is T2's row with complex 1 and no mine. It does not make T2 a linked title, so
    // the second value is 5 - 0 - 1 = 4, the 1 being T4.
    QTest::newRow("a complex's link counts for no mine")
        << std::optional<qint64>(1) << QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador WHERE IdMina IS NOT NULL AND "
                                                      "MineradorCPF_CNPJ = '11.111.111/0001-11' AND AnoBaseZev = '2008'")
        << QList<qint64>{5, 4, 0, 0, 0};
    // clang-format on
}

void TstAgrupamentoMina::contadores()
{
    QFETCH(std::optional<qint64>, mina);
    QFETCH(QString, preparo);
    QFETCH(QList<qint64>, valores);
    if (!preparo.isEmpty())
        Sql(preparo);
    ContadoresVELM c;
    QVERIFY(ContaVELMs(R1, MinaAgrupada(), mina, c));
    // The outer parentheses keep the commas inside the braces from being read as separate
    // arguments of the macro.
    QCOMPARE((QList<qint64>{c.zev, c.naoRelacionados, c.unidade, c.unidadesRegistradas, c.velmsRegistrados}), valores);

    // The report's totals are read again after a write: T7 grouped into mine 3.
    Liga(R1, 7, 3);
    QList<qint64> depois = valores;
    // T7 was neither linked nor marked, so linking it takes exactly one off. Nothing holds the
    // value at zero: the row with the marked water title goes from 0 to -1.
    depois[1] -= 1;
    // An empty optional is unequal to 3, so the row without a chosen mine expects no change here.
    depois[2] += mina == 3 ? 1 : 0;
    // Mine 3 had no links before, so its first one adds a mine to the count as well as a title.
    depois[3] += 1;
    depois[4] += 1;
    QVERIFY(ContaVELMs(R1, MinaAgrupada(), mina, c));
    QCOMPARE((QList<qint64>{c.zev, c.naoRelacionados, c.unidade, c.unidadesRegistradas, c.velmsRegistrados}), depois);
}

void TstAgrupamentoMina::linhasDaGrade()
{
    QList<LinhaAgrupamento> linhas;
    QVERIFY(LinhasAgrupamento(R1, MinaAgrupada(), linhas));
    // Mine 3 exists in the report but has no links, so it gets no row.
    QCOMPARE(linhas.size(), 2);
    const LinhaAgrupamento& um = linhas.at(0);
    QCOMPARE(um.id, qint64(1));
    QCOMPARE(um.descricao, QStringLiteral("Mina Um"));
    QCOMPARE(um.descMunicipio, QStringLiteral("Itabira"));
    QCOMPARE(um.titulos, QStringLiteral("000001/2001\r\n000002/2001"));
    // The water is left out of the text and counted in the lines.
    QCOMPARE(um.substancias, QStringLiteral("FERRO\r\nOURO"));
    QCOMPARE(um.linhasSubstancias, 3);
    QCOMPARE(um.municipios, QStringLiteral("MG - Itabira\r\nMG - Mariana\r\nMG - Ouro Preto"));
    // A row is as tall as its longest list: 2 titles, 3 substances and 3 municipalities give 3
    // lines. The text of the substances shows just 2 of its 3.
    QCOMPARE(um.linhas(), 3);
    const LinhaAgrupamento& dois = linhas.at(1);
    QCOMPARE(dois.descricao, QStringLiteral("Mina d'Oeste"));
    QCOMPARE(dois.titulos, QStringLiteral("000002/2001\r\n000004/2001"));
    QCOMPARE(dois.substancias, QStringLiteral("COBRE\r\nOURO"));
    QCOMPARE(dois.municipios, QStringLiteral("MG - Itabira\r\nMG - Mariana\r\nMG - Ouro Preto"));
    // T2 brings OURO and the water, T4 brings COBRE: 3 lines counted, 2 written. OURO and the
    // municipalities of T2 appear in both rows because the title belongs to both mines.
    QCOMPARE((QList<int>{dois.linhasTitulos, dois.linhasSubstancias, dois.linhasMunicipios}), (QList<int>{2, 3, 3}));

    // The grid's rows alone, then the lists of the second row only: the first row's stay empty.
    QList<LinhaAgrupamento> porPartes;
    // This first step fills what names the mine and leaves the lists empty; ListasAgrupamento()
    // then completes the rows it is asked for in the same list. The rows have to be read before
    // their lists.
    QVERIFY(UnidadesAgrupamento(R1, MinaAgrupada(), porPartes));
    QCOMPARE(porPartes.size(), 2);
    QCOMPARE(porPartes.at(1).descricao, dois.descricao);
    QVERIFY(porPartes.at(1).titulos.isEmpty());
    QVERIFY(ListasAgrupamento(R1, MinaAgrupada(), porPartes, 1, 2));
    QVERIFY(porPartes.at(0).titulos.isEmpty());
    QCOMPARE(porPartes.at(0).linhas(), 0);
    QCOMPARE(porPartes.at(1).titulos, dois.titulos);
    QCOMPARE(porPartes.at(1).substancias, dois.substancias);
    QCOMPARE(porPartes.at(1).municipios, dois.municipios);
    QCOMPARE(porPartes.at(1).linhas(), 3);

    // A report without groupings has no rows.
    Sql(QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador WHERE AnoBaseZev = '2008'"));
    // The list still holds the two rows of the first reading, so an empty result also shows that
    // the call replaces the content instead of adding to it.
    QVERIFY(LinhasAgrupamento(R1, MinaAgrupada(), linhas));
    QVERIFY(linhas.isEmpty());
}

void TstAgrupamentoMina::condicaoParaAgrupar_data()
{
    QTest::addColumn<int>("titulo");
    // The enum travels as an int, which Qt Test can store and print without the enum being
    // registered as a metatype; the test casts its own result the same way.
    QTest::addColumn<int>("condicao");
    // clang-format off
    QTest::newRow("ceded, not leased: no ownership test") << 1 << int(CondicaoAgrupar::Permitido);
    QTest::newRow("leased with an ownership condition") << 2 << int(CondicaoAgrupar::Permitido);
    QTest::newRow("leased without one") << 6 << int(CondicaoAgrupar::SemCondicaoTitularidade);
    QTest::newRow("no operational situation") << 7 << int(CondicaoAgrupar::SemSituacaoOperacional);
    // clang-format on
}

void TstAgrupamentoMina::condicaoParaAgrupar()
{
    QFETCH(int, titulo);
    QFETCH(int, condicao);
    CondicaoAgrupar lida = CondicaoAgrupar::Permitido;
    QVERIFY(CondicaoParaAgrupar(R1, ProcessoVELM::DoTexto(Texto(titulo)), lida));
    QCOMPARE(int(lida), condicao);

    // The rest needs a leased title without an ownership condition, which among the rows is T6
    // alone.
    if (titulo != 6)
        return;
    // An ownership condition of any kind lets a leased title in; another report's rows never do.
    Titulo(R2, 6, {kManganes}, {kMariana});
    Cessao(R2, 6);
    // R2 now has T6 with a condition under the same number, and the answer for R1 must not move.
    QVERIFY(CondicaoParaAgrupar(R1, ProcessoVELM::DoTexto(Texto(6)), lida));
    QCOMPARE(lida, CondicaoAgrupar::SemCondicaoTitularidade);
    Cessao(R1, 6, QStringLiteral("C"));
    QVERIFY(CondicaoParaAgrupar(R1, ProcessoVELM::DoTexto(Texto(6)), lida));
    QCOMPARE(lida, CondicaoAgrupar::Permitido);
}

void TstAgrupamentoMina::reservas()
{
    bool tem = false;
    // Without a title the question is about the whole mine; with one, it narrows to the reserves
    // under that title. In R1, mine 1 has its reserve under T2, so both this call and the next say
    // yes.
    QVERIFY(TemDependentesTitulo(R1, MinaAgrupada(), 1, std::nullopt, tem));
    QVERIFY(tem);
    QVERIFY(TemDependentesTitulo(R1, MinaAgrupada(), 1, ProcessoVELM::DoTexto(Texto(2)), tem));
    QVERIFY(tem);
    // R2 has a reserve of mine 1 under T1; R1 has none.
    QVERIFY(TemDependentesTitulo(R1, MinaAgrupada(), 1, ProcessoVELM::DoTexto(Texto(1)), tem));
    // The variable was still true from the call before, so the function has to write false when it
    // finds nothing, not leave the argument alone.
    QVERIFY(!tem);
    QVERIFY(TemDependentesTitulo(R1, MinaAgrupada(), 3, std::nullopt, tem));
    QVERIFY(!tem);
}

void TstAgrupamentoMina::critica_data()
{
    QTest::addColumn<qint64>("mina");
    QTest::addColumn<QVariant>("municipio");
    // QVariant columns let a row carry a NULL, which the test then binds straight into the mine's
    // record.
    QTest::addColumn<QVariant>("substancia");
    QTest::addColumn<QList<int>>("titulos");
    QTest::addColumn<bool>("municipioOk");
    QTest::addColumn<bool>("substanciaOk");
    const QVariant nulo;
    // clang-format off
    QTest::newRow("one title's municipality is enough") << qint64(1) << QVariant(kOuroPreto) << QVariant(kOuro) << QList<int>{1, 2} << true << true;
    QTest::newRow("no municipality always fails") << qint64(1) << nulo << QVariant(kFerro) << QList<int>{1} << false << true;
    QTest::newRow("no substance always passes") << qint64(1) << QVariant(kItabira) << nulo << QList<int>{1} << true << true;
    QTest::newRow("the water of a title counts") << qint64(1) << QVariant(kMariana) << QVariant(kAguaMineral) << QList<int>{2} << true << true;
    QTest::newRow("both differ") << qint64(1) << QVariant(kParauapebas) << QVariant(kBauxita) << QList<int>{1, 2} << false << false;
    QTest::newRow("another report's title of that number never counts") << qint64(3) << QVariant(kParauapebas) << QVariant(kBauxita) << QList<int>{1} << false << false;
    QTest::newRow("a title added and not yet saved counts") << qint64(3) << QVariant(kParauapebas) << QVariant(kBauxita) << QList<int>{1, 7} << true << true;
    QTest::newRow("a municipality missing from the catalogue does not count") << qint64(3) << QVariant(kForaDoCatalogo) << QVariant(kManganes) << QList<int>{6} << false << true;
    // The UPDATE in the test meets no record here. A missing substance passes on a mine that
    // exists, but a mine that does not exist fails both tests.
    QTest::newRow("a mine of another number") << qint64(9) << QVariant(kItabira) << nulo << QList<int>{1} << false << false;
    // clang-format on
}

void TstAgrupamentoMina::critica()
{
    QFETCH(qint64, mina);
    QFETCH(QVariant, municipio);
    QFETCH(QVariant, substancia);
    QFETCH(QList<int>, titulos);
    QFETCH(bool, municipioOk);
    QFETCH(bool, substanciaOk);
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET IdMunicipio = ?, IdSubstancia = ? WHERE AnoBaseZev = '2008' AND "
                       "MineradorCPF_CNPJ = ? AND IdMina = ?"),
        {municipio, substancia, R1.declarante, mina});
    CriticaAgrupamento c;
    // The titles come from the list handed in, not from the stored links, which is how T7 can
    // count for mine 3 before any save. A failed test is still a successful reading: the verdicts
    // are in c, the return value is true.
    QVERIFY(CriticaMunicipioAgrupamento(R1, MinaAgrupada(), mina, Processos(titulos), c));
    QCOMPARE(c.municipio, municipioOk);
    QCOMPARE(c.substancia, substanciaOk);
}

void TstAgrupamentoMina::inclusao_data()
{
    QTest::addColumn<QList<int>>("titulos");
    QTest::addColumn<QStringList>("ligacoes");
    QTest::addColumn<QVariant>("substancia");
    // Each entry reads title, mine and complex, with NULL for the one that is absent. These are
    // the links R1 starts with, and they must survive every inclusion.
    const QStringList antes = {QStringLiteral("000001|1|NULL"), QStringLiteral("000002|NULL|1"),
                               QStringLiteral("000002|1|NULL"), QStringLiteral("000002|2|NULL"),
                               QStringLiteral("000004|2|NULL")};
    const auto com = [&antes](const QStringList& mais) {
        QStringList l = antes + mais;
        // The comparison goes entry by entry, so the expected list must be in text order:
        // "000002|1|NULL" comes before "000002|NULL|1", which the starting list has the other way
        // round.
        l.sort();
        return l;
    };
    // Mine 3 starts with BAUXITA as its main substance.
    // clang-format off
    QTest::newRow("two titles: the substance stays") << QList<int>{1, 7} << com({QStringLiteral("000001|3|NULL"), QStringLiteral("000007|3|NULL")}) << QVariant(kBauxita);
    QTest::newRow("one title, one substance: it becomes the main one") << QList<int>{1} << com({QStringLiteral("000001|3|NULL")}) << QVariant(kFerro);
    QTest::newRow("one title with a water beside its ore: two substances, the main one stays") << QList<int>{2} << com({QStringLiteral("000002|3|NULL")}) << QVariant(kBauxita);
    // clang-format on
}

void TstAgrupamentoMina::inclusao()
{
    QFETCH(QList<int>, titulos);
    QFETCH(QStringList, ligacoes);
    QFETCH(QVariant, substancia);
    // Gives mine 3 a main substance first; with an empty one, the rows where the substance stays
    // could not be told from rows where it is emptied.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET IdSubstancia = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                       "AND IdMina = 3"),
        {kBauxita, R1.declarante, R1.anoBase});
    // Taken before the write, so the last checks compare the other reports with their own earlier
    // state.
    const QStringList outros = Ligacoes(R2) + Ligacoes(R3);
    QVERIFY(IncluiAgrupamento(R1, MinaAgrupada(), 3, Processos(titulos)));
    QCOMPARE(Ligacoes(R1), ligacoes);
    // Both sides are turned into integers because the database may return the id in another type
    // than the row declares.
    QCOMPARE(SubstanciaDaMina(R1, 3).toLongLong(), substancia.toLongLong());
    // Saving again adds no second link.
    QVERIFY(IncluiAgrupamento(R1, MinaAgrupada(), 3, Processos(titulos)));
    QCOMPARE(Ligacoes(R1), ligacoes);
    QCOMPARE(Ligacoes(R2) + Ligacoes(R3), outros);
    QVERIFY(SubstanciaDaMina(R2, 3).isNull());
}

void TstAgrupamentoMina::alteracao_data()
{
    QTest::addColumn<QList<int>>("titulos");
    QTest::addColumn<QStringList>("ligacoes");
    QTest::addColumn<QVariant>("substancia");
    // The links of mine 2, which no change to mine 1 may touch.
    const QStringList outras = {QStringLiteral("000002|2|NULL"), QStringLiteral("000004|2|NULL")};
    const auto com = [&outras](const QStringList& mais) {
        QStringList l = outras + mais;
        l.sort();
        return l;
    };
    // Mine 1 holds T1 and T2, FERRO its main substance; T2 also has a row of complex 1 alone.
    // clang-format off
    QTest::newRow("unchanged: rows rewritten, the substance emptied") << QList<int>{1, 2} << com({QStringLiteral("000001|1|NULL"), QStringLiteral("000002|1|NULL"), QStringLiteral("000002|NULL|1")}) << QVariant();
    QTest::newRow("T2 taken off: one title, its substance") << QList<int>{1} << com({QStringLiteral("000001|1|NULL"), QStringLiteral("000002|NULL|1")}) << QVariant(kFerro);
    QTest::newRow("T1 taken off: T2 has a water beside its ore, the substance stays empty") << QList<int>{2} << com({QStringLiteral("000002|1|NULL"), QStringLiteral("000002|NULL|1")}) << QVariant();
    QTest::newRow("T7 added") << QList<int>{1, 2, 7} << com({QStringLiteral("000001|1|NULL"), QStringLiteral("000002|1|NULL"), QStringLiteral("000002|NULL|1"), QStringLiteral("000007|1|NULL")}) << QVariant();
    // clang-format on
}

void TstAgrupamentoMina::alteracao()
{
    QFETCH(QList<int>, titulos);
    QFETCH(QStringList, ligacoes);
    QFETCH(QVariant, substancia);
    // The mine's link of T1 also names complex 2: it stays with the complex.
    Sql(QStringLiteral("UPDATE tb_Mina_VELM_Minerador SET IdAguaMineral = 2 WHERE AnoBaseZev = '2008' AND "
                       "MineradorCPF_CNPJ = ? AND VELM = '000001'"),
        {R1.declarante});
    // The link starts as "000001|1|2". Taking the mine off it leaves "000001|NULL|2", and the
    // mine's link, if T1 stays, is written as a row of its own, "000001|1|NULL". Deleting the row
    // outright would lose the complex's title.
    ligacoes << QStringLiteral("000001|NULL|2");
    ligacoes.sort();
    const QStringList outros = Ligacoes(R2) + Ligacoes(R3);
    QVERIFY(AlteraAgrupamento(R1, MinaAgrupada(), 1, Processos(titulos)));
    QCOMPARE(Ligacoes(R1), ligacoes);
    QCOMPARE(SubstanciaDaMina(R1, 1).toLongLong(), substancia.toLongLong());
    // Needed beside the line above, because a NULL turns into 0 there and would pass for a stored
    // zero.
    QCOMPARE(SubstanciaDaMina(R1, 1).isNull(), substancia.isNull());
    QCOMPARE(Ligacoes(R2) + Ligacoes(R3), outros);
    QCOMPARE(SubstanciaDaMina(R2, 1).toLongLong(), kBauxita);
}

void TstAgrupamentoMina::exclusao_data()
{
    QTest::addColumn<qint64>("mina");
    QTest::addColumn<bool>("cascata");
    QTest::addColumn<QStringList>("ligacoes");
    // Each entry is a title and its mine. The test reads them ordered by title, and nothing sorts
    // these lists, so they and the links have to be written in order.
    QTest::addColumn<QStringList>("reservas");
    // clang-format off
    QTest::newRow("mine 1 without the cascade: links only") << qint64(1) << false
        << QStringList{QStringLiteral("000002|2|NULL"), QStringLiteral("000002|NULL|1"), QStringLiteral("000004|2|NULL")}
        << QStringList{QStringLiteral("000002|1"), QStringLiteral("000004|2")};
    // R1 starts with two reserves, T2 in mine 1 and T4 in mine 2. The cascade goes by the mine:
    // T2's reserve goes here but stays when mine 2 is deleted, although T2 is in both.
    QTest::newRow("mine 1 with the cascade: its reserves go") << qint64(1) << true
        << QStringList{QStringLiteral("000002|2|NULL"), QStringLiteral("000002|NULL|1"), QStringLiteral("000004|2|NULL")}
        << QStringList{QStringLiteral("000004|2")};
    QTest::newRow("mine 2 with the cascade: T2 stays in mine 1") << qint64(2) << true
        << QStringList{QStringLiteral("000001|1|NULL"), QStringLiteral("000002|1|NULL"), QStringLiteral("000002|NULL|1")}
        << QStringList{QStringLiteral("000002|1")};
    // clang-format on
}

void TstAgrupamentoMina::exclusao()
{
    QFETCH(qint64, mina);
    QFETCH(bool, cascata);
    QFETCH(QStringList, ligacoes);
    QFETCH(QStringList, reservas);
    const QStringList outros = Ligacoes(R2) + Ligacoes(R3);
    // Read before the deletion, which removes links and perhaps reserves but must leave the mine
    // and its main substance.
    const QVariant substancia = SubstanciaDaMina(R1, mina);
    QVERIFY(ExcluiAgrupamento(R1, MinaAgrupada(), mina, cascata));
    QCOMPARE(Ligacoes(R1), ligacoes);
    QCOMPARE(Linhas(QStringLiteral("SELECT VELM, IdMina FROM tb_Recurso_Mineral_Minerio WHERE AnoBaseZev = '2008' AND "
                                   "MineradorCPF_CNPJ = ? ORDER BY VELM"),
                    {R1.declarante}),
             reservas);
    // The mine's own record stays as it was.
    QCOMPARE(SubstanciaDaMina(R1, mina).toLongLong(), substancia.toLongLong());
    QCOMPARE(Ligacoes(R2) + Ligacoes(R3), outros);
    // One count covers what lies outside R1, whether another year or another declarant sets it
    // apart; the cascade must leave both reserves there.
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT COUNT(*) FROM tb_Recurso_Mineral_Minerio WHERE AnoBaseZev = "
                                  "'2007' OR MineradorCPF_CNPJ <> ?"),
                   {R1.declarante}),
             2);

    // A mine without links has nothing to delete.
    QSqlError erro;
    // The first deletion took the mine's links, so the second finds none. That counts as a
    // failure, with a message for the user in place of a database error.
    QVERIFY(!ExcluiAgrupamento(R1, MinaAgrupada(), mina, false, &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("Não há registros a serem excluídos."));
}

void TstAgrupamentoMina::falhaNaoDeixaNada()
{
    // A temporary trigger belongs to the connection that created it, so it reaches the grouping's
    // writes only because they use the same one. ABORT undoes just the refused statement; what
    // earlier statements wrote stays unless the function rolls back, and that is what the
    // snapshots check.
    Sql(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tb_Mina_VELM_Minerador WHEN NEW.VELM = '000007' "
                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    const QStringList antes = Retrato();
    QSqlError erro;
    // T2 is dropped and T7 added, so the call has old links to remove and a refused one to write.
    // The trigger's text must reach the caller unchanged.
    QVERIFY(!AlteraAgrupamento(R1, MinaAgrupada(), 1, Processos({1, 7}), &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("recusado"));
    QCOMPARE(Retrato(), antes);
    QVERIFY(!IncluiAgrupamento(R1, MinaAgrupada(), 3, Processos({1, 7}), &erro));
    QCOMPARE(Retrato(), antes);

    Sql(QStringLiteral("CREATE TEMP TRIGGER recusaExclusao BEFORE DELETE ON tb_Mina_VELM_Minerador WHEN OLD.VELM = "
                       "'000002' BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    // With the cascade on, reserves are at stake as well as links. The refusal of T2's link must
    // leave T1's link and both reserves in place.
    QVERIFY(!ExcluiAgrupamento(R1, MinaAgrupada(), 1, true, &erro));
    QCOMPARE(Retrato(), antes);
}

void TstAgrupamentoMina::detalhes()
{
    std::optional<DetalhesVELM> d;
    QVERIFY(LeDetalhesVELM(R1, Texto(2), d));
    QVERIFY(d);
    QCOMPARE(d->processo, Texto(2));
    QCOMPARE(d->diploma, QStringLiteral("Portaria de Lavra - PL"));
    // The water is listed here, while the grid's text leaves it out. The municipalities also
    // differ in form: "MG-Mariana" here, "MG - Mariana" in the grid.
    QCOMPARE(d->substancias,
             (QList<ItemLista>{{kOuro, QStringLiteral("OURO")}, {kAguaMineral, QStringLiteral("ÁGUA MINERAL")}}));
    QCOMPARE(d->municipios, (QList<ItemLista>{{kMariana, QStringLiteral("MG-Mariana")},
                                              {kOuroPreto, QStringLiteral("MG-Ouro Preto")}}));

    // A title without municipalities shows an empty list; one whose legal title is not in the catalogue, and a
    // number the report does not have, show nothing.
    Sql(QStringLiteral("DELETE FROM tb_Municipio_VELM_Minerador WHERE VELM = '000007'"));
    QVERIFY(LeDetalhesVELM(R1, Texto(7), d));
    QVERIFY(d);
    QVERIFY(d->municipios.isEmpty());
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 77 WHERE VELM = '000007'"));
    QVERIFY(LeDetalhesVELM(R1, Texto(7), d));
    // The variable held T7's details from the reading before, so the function must empty it when
    // there is nothing to show. The call itself still returns true: finding nothing is not an
    // error.
    QVERIFY(!d);
    QVERIFY(LeDetalhesVELM(R1, Texto(9), d));
    QVERIFY(!d);
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TstAgrupamentoMina)
#include "tst_agrupamentomina.moc"
