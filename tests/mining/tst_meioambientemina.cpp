// A mine's environment chapter in the database and its save check: a chapter written and read back (Nulls, the
// date's text, the four boxes, the lists), the delete emptying the columns and the lists but keeping the mine,
// refusals for a mine that is not there, the mine lists of the screen, and the check's rules in their order.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "mining/meioambiente/CriticaMeioAmbienteMina.h"
#include "mining/meioambiente/MeioAmbienteMina.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::platform;
using namespace zev::teste;

// The columns of critica_data() hold these two types, which Qt Test can carry only once they are
// declared as metatypes.
Q_DECLARE_METATYPE(zev::mineracao::EntradaCriticaMeioAmbiente)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)

namespace {

// The two reports share the declarant and differ only in the base year, so a statement that forgot
// the year would touch both.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

// A chapter chosen for its edge cases: an apostrophe in a text, a reforested area of 0 that must
// not turn into Null, two boxes ticked out of four, and entries in each list.
MeioAmbienteMina Dados()
{
    MeioAmbienteMina d;
    d.numeroLicenca = QStringLiteral("123/2008");
    d.dataValidade = QStringLiteral("31/12/2010");
    d.orgaoEmissor = QStringLiteral("FEAM D'OESTE");
    d.programa = QStringLiteral("N");
    d.esteril = 1234567890;
    d.areaReflorestada = 0;
    d.prade = true;
    d.pca = true;
    d.listas = {{1, 13}, {10}, {{3, QStringLiteral("Vazamento de efluentes ou rejeitos")}}};
    return d;
}

// Reads the mine's columns straight from the table, so that a mistake shared by the save and the
// read cannot hide. Null prints as <null> and so differs from an empty text; a mine that is not
// there gives an empty list.
QStringList Mina(const ChaveRelatorio& r, qint64 id)
{
    return LinhasComNulo(
        QStringLiteral("SELECT DescMina, NumeroLicencaOperacao, DataValidade, OrgaoAmbientalEmissor, "
                       "ProgRecupAreasDegradadas, EsterilTotalGerado, AreaReflorestada, "
                       "EstrutOrganizEIA, EstrutOrganizRIMA, EstrutOrganizPRADE, EstrutOrganizPCA FROM "
                       "tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
        {r.declarante, r.anoBase, id});
}

} // namespace

class TstMeioAmbienteMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravaERele();
    void exclusao();
    void minaInexistenteRecusada();
    void listasDeMinas();
    void critica_data();
    void critica();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstMeioAmbienteMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).declarante().mina(1, QStringLiteral("Mina Um")).mina(2, QStringLiteral("Mina Dois"));
        // Only mine 2 gets a chapter, in both reports; mine 1 stays empty for the tests that need
        // one without. If this check fails, Qt Test does not run the test function.
        QVERIFY(GravaMeioAmbienteMina(r, 2, Dados()));
    }
}

void TstMeioAmbienteMina::cleanup()
{
    m_programa.reset();
}

void TstMeioAmbienteMina::gravaERele()
{
    QVERIFY(GravaMeioAmbienteMina(R1, 1, Dados()));
    std::optional<MeioAmbienteMina> lido;
    QVERIFY(LeMeioAmbienteMina(R1, 1, lido));
    QCOMPARE(lido, std::optional(Dados()));
    // The last four fields are the boxes EIA, RIMA, PRADE and PCA, hence 0|0|1|1. The 0 before
    // them is the reforested area.
    QCOMPARE(Mina(R1, 1), QStringList{"Mina Um|123/2008|31/12/2010|FEAM D'OESTE|N|1234567890|0|0|0|1|1"});

    // Empty texts and numbers are Null; the boxes 0.
    MeioAmbienteMina vazio;
    vazio.programa = QStringLiteral("I");
    QVERIFY(GravaMeioAmbienteMina(R1, 1, vazio));
    QCOMPARE(Mina(R1, 1), QStringList{"Mina Um|<null>|<null>|<null>|I|<null>|<null>|0|0|0|0"});
    QVERIFY(LeMeioAmbienteMina(R1, 1, lido));
    // Null columns must come back as the same empty members they were saved from.
    QCOMPARE(lido, std::optional(vazio));
}

void TstMeioAmbienteMina::exclusao()
{
    // Taken before the delete, to compare with the mine of the same number in the other report.
    const QStringList outroRelatorio = Mina(R2, 2);
    QVERIFY(ExcluiMeioAmbienteMina(R1, 2));
    // The description stays because the mine itself is kept. The boxes go back to 0, the other
    // columns to Null.
    QCOMPARE(Mina(R1, 2), QStringList{"Mina Dois|<null>|<null>|<null>|<null>|<null>|<null>|0|0|0|0"});
    std::optional<MeioAmbienteMina> lido;
    QVERIFY(LeMeioAmbienteMina(R1, 2, lido));
    QCOMPARE(lido->listas, zev::unidades::ListasAmbientais{});
    QCOMPARE(Mina(R2, 2), outroRelatorio);
    QVERIFY(LeMeioAmbienteMina(R2, 2, lido));
    QCOMPARE(lido, std::optional(Dados()));
}

void TstMeioAmbienteMina::minaInexistenteRecusada()
{
    // Nothing is reported as saved or deleted that was not; no list row is left without its mine.
    QSqlError erro;
    // The chapter passed has entries in its lists, so a save that went on without the mine would
    // leave orphan rows for the last check to find.
    QVERIFY(!GravaMeioAmbienteMina(R1, 9, Dados(), &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("Mina não cadastrada."));
    QVERIFY(!ExcluiMeioAmbienteMina(R1, 9, &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("Mina não cadastrada."));
    QCOMPARE(Linhas(QStringLiteral("SELECT 1 FROM tb_Mina_Impacto_Ambiental WHERE IdMina = 9")), QStringList{});
}

void TstMeioAmbienteMina::listasDeMinas()
{
    // Mine 3 has only a reforested area: neither listed nor offered.
    RelatorioTeste(R1).mina(3, QStringLiteral("Mina Três"), {{QStringLiteral("AreaReflorestada"), 5}});
    // Runs a screen query as a subquery with its own bound values, which requires its SQL to be a
    // plain select that exposes IdMina.
    const auto ids = [](const ConsultaLista& c) {
        return Linhas(QStringLiteral("SELECT IdMina FROM (%1)").arg(c.sql), c.valores);
    };
    QCOMPARE(ids(ConsultaMinasComMeioAmbiente(R1)), QStringList{"2"});
    QCOMPARE(ids(ConsultaMinasSemMeioAmbiente(R1)), QStringList{"1"});
    // Mine 3 is missing from both lists above but does appear here, with the other two.
    QCOMPARE(ids(ConsultaMinasMeioAmbiente(R1)).size(), 3);
    const ConsultaLista grade = ConsultaMinasComMeioAmbiente(R1);
    // The list delivers the sterile total already formatted, with dots between the thousands, and
    // shows an area of 0 as 0.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina, EsterilTotalGerado, AreaReflorestada FROM (%1)").arg(grade.sql),
                    grade.valores),
             QStringList{"Mina Dois|1.234.567.890|0"});
}

void TstMeioAmbienteMina::critica_data()
{
    QTest::addColumn<EntradaCriticaMeioAmbiente>("entrada");
    QTest::addColumn<std::optional<Falha>>("esperada");
    // The entry that passes, from which the other cases are derived. The date is the empty mask,
    // which counts as not informed, and without number and issuing body either the licence is
    // simply absent. An area of "0" counts as filled in.
    EntradaCriticaMeioAmbiente ok;
    ok.data = QStringLiteral("__/__/____");
    ok.minaEscolhida = true;
    ok.esteril = QStringLiteral("10");
    ok.area = QStringLiteral("0");
    ok.medidaMarcada = true;
    // Copies the valid entry before changing it, so each row shows just its own deviation and
    // cannot affect the next.
    const auto com = [&ok](auto mudanca) {
        EntradaCriticaMeioAmbiente e = ok;
        mudanca(e);
        return e;
    };
    const QString varios = QStringLiteral("Campos obrigatórios não informados.");
    QTest::newRow("tudo certo, sem licença") << ok << std::optional<Falha>();
    // Two things are wrong here, the year and the missing mine. Only the date is reported, which
    // fixes its place before the mine check.
    QTest::newRow("ano antes de 1900, antes de tudo")
        << com([](auto& e) {
               e.data = QStringLiteral("15/06/1899");
               e.minaEscolhida = false;
           })
        << std::optional(
               Falha::Texto(QStringLiteral("Ano inválido."), vbInformation).pinta({"mskData"}).focaliza("mskData"));
    QTest::newRow("só dia e mês")
        << com([](auto& e) { e.data = QStringLiteral("15/06/____"); })
        << std::optional(
               Falha::Texto(QStringLiteral("Ano inválido."), vbInformation).pinta({"mskData"}).focaliza("mskData"));
    QTest::newRow("ano pela metade")
        << com([](auto& e) { e.data = QStringLiteral("15/06/20__"); })
        << std::optional(
               Falha::Texto(QStringLiteral("Ano inválido."), vbInformation).pinta({"mskData"}).focaliza("mskData"));
    // The mask is complete and the year valid, but the day does not exist, so the answer is
    // message 153 instead of the text about the year.
    QTest::newRow("31 de fevereiro") << com([](auto& e) { e.data = QStringLiteral("31/02/2009"); })
                                     << std::optional(Falha::Numero(153).pinta({"mskData"}).focaliza("mskData"));
    QTest::newRow("sem mina") << com([](auto& e) { e.minaEscolhida = false; })
                              << std::optional(Falha::Numero(109).pinta({"cmbMina"}));
    // Number, date and issuing body go together: all empty or all filled. With one filled, both
    // missing fields are painted under the general text; with two filled, message 109 points to
    // the one left.
    QTest::newRow("só o número") << com([](auto& e) {
        e.numero = QStringLiteral("1");
    }) << std::optional(Falha::Texto(varios).pinta({"mskData", "txtOrgao"}).focaliza("mskData"));
    QTest::newRow("só a data") << com([](auto& e) {
        e.data = QStringLiteral("01/01/2009");
    }) << std::optional(Falha::Texto(varios).pinta({"txtNumero", "txtOrgao"}).focaliza("txtNumero"));
    // The focus goes to the number although the date is painted too: of the missing fields, the
    // number comes before the date.
    QTest::newRow("só o órgão") << com([](auto& e) {
        e.orgao = QStringLiteral("X");
    }) << std::optional(Falha::Texto(varios).pinta({"mskData", "txtNumero"}).focaliza("txtNumero"));
    QTest::newRow("sem o órgão") << com([](auto& e) {
        e.numero = QStringLiteral("1");
        e.data = QStringLiteral("01/01/2009");
    }) << std::optional(Falha::Numero(109).pinta({"txtOrgao"}).focaliza("txtOrgao"));
    QTest::newRow("sem a data") << com([](auto& e) {
        e.numero = QStringLiteral("1");
        e.orgao = QStringLiteral("X");
    }) << std::optional(Falha::Numero(109).pinta({"mskData"}).focaliza("mskData"));
    QTest::newRow("sem o número") << com([](auto& e) {
        e.data = QStringLiteral("01/01/2009");
        e.orgao = QStringLiteral("X");
    }) << std::optional(Falha::Numero(109).pinta({"txtNumero"}).focaliza("txtNumero"));
    // Ticking this box makes the choice of a programme mandatory. The frame and both options are
    // painted, and no field gets the focus.
    QTest::newRow("PRAD sem programa") << com([](auto& e) {
        e.prade = true;
    }) << std::optional(Falha::Numero(109).pinta({"fraProgramaRecuperacao", "optNaoExecutado", "optEmExecucao"}));
    QTest::newRow("PRAD em execução") << com([](auto& e) { e.prade = e.emExecucao = true; }) << std::optional<Falha>();
    QTest::newRow("sem estéril") << com([](auto& e) { e.esteril.clear(); })
                                 << std::optional(Falha::Numero(109).pinta({"txtEsteril"}).focaliza("txtEsteril"));
    // A single space counts as empty, so the text is trimmed before the check.
    QTest::newRow("sem área") << com([](auto& e) {
        e.area = QStringLiteral(" ");
    }) << std::optional(Falha::Numero(109).pinta({"txtReflorestada"}).focaliza("txtReflorestada"));
    QTest::newRow("sem medida") << com([](auto& e) { e.medidaMarcada = false; })
                                << std::optional(Falha::Numero(109).pinta({"lstMedidas"}));
}

void TstMeioAmbienteMina::critica()
{
    QFETCH(EntradaCriticaMeioAmbiente, entrada);
    QFETCH(std::optional<Falha>, esperada);
    // Compares the whole failure: message, painted fields and focus. An empty optional means that
    // the entry is accepted.
    QCOMPARE(CriticaMeioAmbiente(entrada), esperada);
}

QTEST_MAIN(TstMeioAmbienteMina)
#include "tst_meioambientemina.moc"
