// The classification of the water sources: a classification written and read back with its items, saved twice
// with a changed set of items (the second set alone stays), refused for a source the report does not hold, taken
// off while the source row stays, the chain's lists offering only sources without classification, and the
// selection rules of the chemical and gas lists as a table.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "water/classificacao/ClassificacaoFonte.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"
#include "water/fonte/FonteCaptacao.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

namespace {

// The two reports differ in the year alone, so a statement that forgot the year in its key would
// reach the other report's rows.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
constexpr qint64 kMariana = 1805;

// Stores a source and returns its full key, with the number that IncluiFonte hands back through
// id. The complex must already be in the report. A failure ends the run through qFatal, because
// QVERIFY returns without a value and cannot be used in a function that returns one.
ChaveFonte Fonte(const ChaveRelatorio& r, qint64 complexo, const QString& nome)
{
    RegistroFonte f;
    f.descFonteCaptacao = nome;
    f.tipoCaptacao = QStringLiteral("S");
    f.vazaoMedia = 700;
    qint64 id = 0;
    // Title, year and municipality must be those init gives to the report's title.
    const LugarFonte l{complexo, Velm(1), QStringLiteral("2001"), kMariana};
    if (!IncluiFonte(r, l, f, {}, id))
        qFatal("storing the fixture's source");
    return {complexo, l.velm, l.anoVelm, l.idMunicipio, id};
}

// The spaces around the classification and the bulletin are deliberate: the save is expected to
// trim them. The sodium quantity is left unset beside a no, so its column must come out Null, and
// the date is given as day/month/year.
RegistroClassificacao Classificacao(const QList<qint64>& quimicos, const QList<qint64>& gases)
{
    RegistroClassificacao c;
    c.classificacao = QStringLiteral("  OLIGOMINERAL ");
    c.idTemperatura = 1;
    c.contemFluoreto = true;
    c.qtdFluoreto = 1.5;
    c.contemSodio = false;
    c.laboratorioProprio = true;
    c.analiseData = QStringLiteral("15/03/2008");
    c.boletim = QStringLiteral(" 12/2008 ");
    c.laboratorio = QStringLiteral("LAB");
    c.quimicos = quimicos;
    c.gases = gases;
    return c;
}

} // namespace

class TstClassificacaoFonte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }
    void gravadaELida();
    void exclusaoGuardaAFonte();
    void listasSoSemClassificacao();
    void regras_data();
    void regras();

private:
    // Built anew by init before each test and dropped by cleanup. Several checks count whole
    // tables without a filter, so they rely on no rows being left from the test before.
    std::unique_ptr<ProgramaTeste> m_programa;
    // The number of the complex ALFA, written by init for both reports in turn, so the value kept
    // is R2's. The tests use it with R1 too, which holds as long as both reports number their
    // first complex alike.
    qint64 m_alfa = 0;
};

void TstClassificacaoFonte::init()
{
    // The program comes first because the fixture rows below are stored through it. Within a
    // report the order is declarant, title, complex; the sources are added by the tests
    // themselves.
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).declarante();
        RelatorioTeste(r).titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana});
        RegistroComplexo c;
        c.descAguaMineral = QStringLiteral("ALFA");
        c.idMunicipio = kMariana;
        if (!IncluiComplexo(r, c, {}, m_alfa))
            qFatal("storing the fixture's complex");
    }
}

// The first save leaves two chemical items and one gas, the second a single chemical item and no
// gas. A save that only added items would leave 1, 7 and 12.
void TstClassificacaoFonte::gravadaELida()
{
    const ChaveFonte f = Fonte(R1, m_alfa, QStringLiteral("A"));
    QVERIFY(GravaClassificacao(R1, f, Classificacao({1, 12}, {5})));
    // Saved again with another set: the second set alone stays.
    QVERIFY(GravaClassificacao(R1, f, Classificacao({7}, {})));
    // No filter is needed, as the test stores a single source. The row shows the trimmed texts,
    // the date turned into 2008-03-15 and Null for the sodium quantity; the flow of 700 belongs to
    // the source and must survive the save.
    QCOMPARE(Linhas(QStringLiteral("SELECT ClassificacaoAguaVELM, IdClassificacaoTemperaturaFonte, ContemFluoreto, "
                                   "QtdFluoreto, ContemSodio, QtdSodio, LaboratorioProprio, LaboratorioTerceirizado, "
                                   "AnaliseAguaData, AnaliseAguaBoletim, AnaliseAguaLaboratorio, VazaoMedia FROM "
                                   "tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("OLIGOMINERAL|1|1|1.5|0|NULL|1|0|2008-03-15|12/2008|LAB|700")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdClassificacaoQuimicaFonte FROM tb_Fonte_Classificacao_Quimica")),
             QStringList{QStringLiteral("7")});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Fonte_Classificacao_Gases")),
             QStringList{QStringLiteral("0")});
    std::optional<RegistroClassificacao> lida;
    QVERIFY(LeClassificacao(R1, f, lida));
    QVERIFY(lida);
    // What is read back equals what was given except for the trimmed texts. The date is expected
    // as 15/03/2008 again, although the column holds it in year-month-day order.
    RegistroClassificacao esperada = Classificacao({7}, {});
    esperada.classificacao = QStringLiteral("OLIGOMINERAL");
    esperada.boletim = QStringLiteral("12/2008");
    QCOMPARE(*lida, esperada);
    // Another report's source of the same numbers is not written, and the save says so.
    QSqlError erro;
    QVERIFY(!GravaClassificacao(R2, f, Classificacao({1}, {}), &erro));
    QCOMPARE(erro.text(), QStringLiteral("Fonte/Captação não cadastrada."));
    // The refused save must leave no item behind: the one row counted is still item 7 of R1.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Fonte_Classificacao_Quimica")),
             QStringList{QStringLiteral("1")});
}

// Taking off a classification empties its columns and deletes its items, but the source row keeps
// its name and flow.
void TstClassificacaoFonte::exclusaoGuardaAFonte()
{
    const ChaveFonte f = Fonte(R1, m_alfa, QStringLiteral("A"));
    QVERIFY(GravaClassificacao(R1, f, Classificacao({1}, {2})));
    QVERIFY(ExcluiClassificacao(R1, f));
    // coalesce gives the first value that is not Null, so the final NULL proves that all eleven
    // classification columns are Null. A flag left at 0 instead would show up here as 0.
    QCOMPARE(
        Linhas(QStringLiteral("SELECT DescFonteCaptacao, VazaoMedia, coalesce(ClassificacaoAguaVELM, "
                              "IdClassificacaoTemperaturaFonte, ContemFluoreto, QtdFluoreto, ContemSodio, QtdSodio, "
                              "LaboratorioProprio, LaboratorioTerceirizado, AnaliseAguaData, AnaliseAguaBoletim, "
                              "AnaliseAguaLaboratorio) FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
        QStringList{QStringLiteral("A|700|NULL")});
    // Both counts are added into one figure, so a row left in either item table makes it differ
    // from 0.
    QCOMPARE(Linhas(QStringLiteral("SELECT (SELECT count(*) FROM tb_Fonte_Classificacao_Quimica) + (SELECT count(*) "
                                   "FROM tb_Fonte_Classificacao_Gases)")),
             QStringList{QStringLiteral("0")});
    // Nothing classified left: a second delete is refused, not reported as done.
    QSqlError erro;
    QVERIFY(!ExcluiClassificacao(R1, f, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Fonte/Captação não cadastrada."));
}

// The lists narrow step by step, from complex to process, municipality and source. ALFA must stay
// on offer while B is unclassified, even though A under the same title is already done.
void TstClassificacaoFonte::listasSoSemClassificacao()
{
    const ChaveFonte a = Fonte(R1, m_alfa, QStringLiteral("A"));
    const ChaveFonte b = Fonte(R1, m_alfa, QStringLiteral("B"));
    // Only the row matters here, not its key: an unclassified source of the other year that must
    // not show up in R1's lists.
    Fonte(R2, m_alfa, QStringLiteral("DE 2007"));
    QVERIFY(GravaClassificacao(R1, a, Classificacao({1}, {})));
    const auto linhas = [](const ConsultaLista& c) { return Linhas(c.sql, c.valores); };
    QCOMPARE(linhas(ConsultaComplexosSemClassificacao(R1)), QStringList{QStringLiteral("1|ALFA")});
    QCOMPARE(linhas(ConsultaProcessosSemClassificacao(R1, m_alfa)), QStringList{QStringLiteral("000.001/2001")});
    QCOMPARE(linhas(ConsultaMunicipiosSemClassificacao(R1, m_alfa, Velm(1), QStringLiteral("2001"))),
             QStringList{QStringLiteral("1805|MG-Mariana")});
    QCOMPARE(linhas(ConsultaFontesSemClassificacao(R1, m_alfa, Velm(1), QStringLiteral("2001"), kMariana)),
             QStringList{QString::number(b.idFonte) + QStringLiteral("|B")});
    // Once every source is classified no complex is offered.
    QVERIFY(GravaClassificacao(R1, b, Classificacao({1}, {})));
    // The source of R2 still has no classification, so an empty list also shows that the query
    // keeps to its own report.
    QVERIFY(linhas(ConsultaComplexosSemClassificacao(R1)).isEmpty());
}

// The state before already includes the click: in "xx..x" with item 4 clicked, item 4 has just
// been ticked.
void TstClassificacaoFonte::regras_data()
{
    QTest::addColumn<bool>("quimica");
    QTest::addColumn<QString>("antes"); // one character an item: 'x' ticked, '.' not
    QTest::addColumn<int>("clicado");
    QTest::addColumn<QString>("depois");
    // Items: 0 OLIGOMINERAL (1), 1 FRACAMENTE RADIOATIVA (12), 2 RADIOATIVA (13), 3 FORTEMENTE RADIOATIVA (14),
    // 4 SEM CORRELAÇÃO QUANTO À COMPOSIÇÃO (23).
    QTest::newRow("um radioativo fica") << true << "xx..." << 1 << "xx...";
    // The clicked item gives way, not the one ticked earlier: with 1 ticked and 3 just added, 3 is
    // cleared again.
    QTest::newRow("segundo radioativo sai") << true << ".x.x." << 3 << ".x...";
    QTest::newRow("segundo radioativo sai nos gases") << false << ".xx.." << 2 << ".x...";
    QTest::newRow("sem correlação marcada tira os outros") << true << "xx..x" << 4 << "....x";
    // Item 4 clears the others on either click: unticking it leaves nothing ticked at all, not the
    // earlier choice.
    QTest::newRow("sem correlação desmarcada tira os outros") << true << "xx..." << 4 << ".....";
    // While item 4 is ticked, a tick on another item does not hold; item 4 has to be unticked
    // first.
    QTest::newRow("outro item com sem correlação marcada") << true << "x...x" << 0 << "....x";
    QTest::newRow("gases não têm sem correlação") << false << "x...x" << 0 << "x...x";
}

void TstClassificacaoFonte::regras()
{
    QFETCH(bool, quimica);
    QFETCH(QString, antes);
    QFETCH(int, clicado);
    QFETCH(QString, depois);
    // The ticks are read by position, so each text of the table needs one character per entry
    // here. Item 2 is padded and in lower case, yet must count as radioactive. The last entry
    // keeps its text in both lists and changes only its number, so the gas row shows that the text
    // alone does not trigger the rule.
    const QList<std::pair<qint64, QString>> catalogo = {
        {1, QStringLiteral("OLIGOMINERAL")},
        {12, QStringLiteral("FRACAMENTE RADIOATIVA")},
        {13, QStringLiteral(" radioativa ")},
        {14, QStringLiteral("FORTEMENTE RADIOATIVA")},
        {quimica ? 23 : 5, QStringLiteral("SEM CORRELAÇÃO QUANTO À COMPOSIÇÃO")}};
    QList<ItemClassificacao> itens;
    for (qsizetype i = 0; i < catalogo.size(); ++i)
        itens << ItemClassificacao{catalogo.at(i).first, catalogo.at(i).second, antes.at(i) == u'x'};
    // The result is one flag per item in list order, turned back into the notation of the table so
    // that both texts can be compared.
    QString obtido;
    for (const bool m : AplicaRegrasClassificacao(itens, clicado, quimica))
        obtido += m ? u'x' : u'.';
    QCOMPARE(obtido, depois);
}

// The database calls need an application object but no window, so the test also runs without a
// display.
QTEST_GUILESS_MAIN(TstClassificacaoFonte)
#include "tst_classificacaofonte.moc"
