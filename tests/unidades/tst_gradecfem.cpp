// The arithmetic of the royalty grids of raw production, figures checked by hand: the value of the
// operations from the movement, the net revenue (negative kept), the year totals of cells as shown and as
// typed, the month check over all twelve months, and which amount columns a save stores.
#include "unidades/cfem/GradeCFEM.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao::cfem;

namespace {

// One cell to be typed into a grid. mes is the zero-based row, so 2 is March and 11 is December;
// coluna is a v constant for the movement grid or an a constant for the royalty grid; texto uses
// the decimal comma.
struct Celula {
    int mes;
    int coluna;
    QString texto;
};
using Celulas = QList<Celula>;

// Starts from LimpaValores, so a month the test does not list holds the blank grid's text rather
// than an unset cell.
MatrizGrade Valores(const Celulas& celulas)
{
    MatrizGrade m;
    LimpaValores(m);
    for (const Celula& c : celulas)
        m.setValor(c.mes, c.coluna, c.texto);
    return m;
}

// The counterpart of Valores for the royalty grid. The two stay apart because the a columns index
// another layout than the v columns.
MatrizGrade Apuracao(const Celulas& celulas)
{
    MatrizGrade m;
    LimpaApuracao(m);
    for (const Celula& c : celulas)
        m.setValor(c.mes, c.coluna, c.texto);
    return m;
}

} // namespace

// QFETCH and addColumn need these types in Qt's metatype system. Declaring Celula is enough for
// the Celulas lists, since Qt registers a QList of a declared type by itself.
Q_DECLARE_METATYPE(Celula)
Q_DECLARE_METATYPE(std::optional<zev::mineracao::cfem::FalhaMes>)

class TstGradeCFEM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void limpas();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together.
    void valorOperacaoEFaturamento_data();
    void valorOperacaoEFaturamento();
    void totais_data();
    void totais();
    void verificaMeses_data();
    void verificaMeses();
    void mesesColuna_data();
    void mesesColuna();
};

// A blank grid shows zero amounts as 0,00, but aCompetencia stays empty in the cells and in the
// totals alike.
void TstGradeCFEM::limpas()
{
    MatrizGrade valores;
    MatrizGrade apuracao;
    LimpaValores(valores);
    LimpaApuracao(apuracao);
    QCOMPARE(valores.linhas(), 12);
    QCOMPARE(apuracao.colunas(), 7);
    QCOMPARE(valores.texto(0, vMes), QStringLiteral("Jan"));
    QCOMPARE(apuracao.texto(11, aMes), QStringLiteral("Dez"));
    QCOMPARE(apuracao.texto(5, aRecolhida), QStringLiteral("0,00"));
    QCOMPARE(apuracao.texto(5, aCompetencia), QString());
    const auto rodapes = TotaisApuracao(apuracao);
    QCOMPARE(rodapes[aFaturamento], QStringLiteral("0,00"));
    QCOMPARE(rodapes[aCompetencia], QString());
}

void TstGradeCFEM::valorOperacaoEFaturamento_data()
{
    QTest::addColumn<Celulas>("movimento");
    QTest::addColumn<Celulas>("digitado");
    QTest::addColumn<QString>("operacoes");
    QTest::addColumn<double>("faturamento");
    // clang-format off
    QTest::newRow("March: sales and consumption less ICMS and deductions")
        << Celulas{{2, vVendas, "1.000,00"}, {2, vConsumo, "250,50"}}
        << Celulas{{2, aICMS, "100"}, {2, aDeducoes, "50,50"}} << QStringLiteral("1.250,50") << 1100.0;
    // 10,00 less 12,5 gives -2,50, which must reach the grid unclamped for FaturamentoNegativo to
    // find it.
    QTest::newRow("ICMS above the operations stays negative")
        << Celulas{{2, vTransferencias, "10,00"}} << Celulas{{2, aICMS, "12,5"}} << QStringLiteral("10,00") << -2.5;
    QTest::newRow("no movement")
        << Celulas{} << Celulas{} << QStringLiteral("0,00") << 0.0;
    // In binary doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17, and QCOMPARE against 0.0 accepts
    // only an exact zero, so this row needs decimal arithmetic.
    QTest::newRow("tenths summed exactly")
        << Celulas{{2, vVendas, "0,10"}, {2, vConsumo, "0,20"}} << Celulas{{2, aDeducoes, "0,3"}}
        << QStringLiteral("0,30") << 0.0;
    // clang-format on
}

void TstGradeCFEM::valorOperacaoEFaturamento()
{
    QFETCH(Celulas, movimento);
    QFETCH(Celulas, digitado);
    QFETCH(QString, operacoes);
    QFETCH(double, faturamento);
    const MatrizGrade valores = Valores(movimento);
    MatrizGrade apuracao = Apuracao(digitado);
    // Reads the movement and writes both the operations and the net revenue into apuracao. For the
    // first row that is 1.000,00 + 250,50 = 1.250,50, then less 100 and 50,50 = 1.100,00.
    CalculaValorOperacao(valores, apuracao);
    QCOMPARE(apuracao.texto(2, aOperacoes), operacoes);
    QCOMPARE(apuracao.valor(2, aFaturamento).toDouble(), faturamento);
    // April has no movement, so March's figures must not spill into the next row.
    QCOMPARE(apuracao.texto(3, aOperacoes), QStringLiteral("0,00"));
    // The answer is the zero-based month, here 2, or nothing; a net revenue of exactly zero does
    // not count as negative.
    QCOMPARE(FaturamentoNegativo(apuracao), faturamento < 0 ? std::optional<int>(2) : std::nullopt);
}

void TstGradeCFEM::totais_data()
{
    QTest::addColumn<QStringList>("celulas");
    QTest::addColumn<QString>("total");
    QTest::newRow("empty, comma and point cells count as zero")
        << QStringList{"", ",", ".", "1,5"} << QStringLiteral("1,50");
    // The thousands point is optional on input: 1.234,56 and 1234,5 add up to 2.469,06.
    QTest::newRow("shown and typed forms") << QStringList{"1.234,56", "1234,5"} << QStringLiteral("2.469,06");
    QTest::newRow("no binary drift") << QStringList{"0,1", "0,2", "0,3"} << QStringLiteral("0,60");
}

void TstGradeCFEM::totais()
{
    QFETCH(QStringList, celulas);
    QFETCH(QString, total);
    MatrizGrade apuracao;
    LimpaApuracao(apuracao);
    for (int r = 0; r < celulas.size(); ++r)
        apuracao.setValor(r, aICMS, celulas.at(r));
    QCOMPARE(TotaisApuracao(apuracao)[aICMS], total);
    // Rows 0 and 1 went in as an empty text and a lone comma; by now both must read back as
    // something else.
    for (int r = 0; r < 12; ++r)
        QVERIFY(!apuracao.texto(r, aICMS).isEmpty() && apuracao.texto(r, aICMS) != QStringLiteral(","));
}

void TstGradeCFEM::verificaMeses_data()
{
    QTest::addColumn<Celulas>("movimento");
    QTest::addColumn<Celulas>("operacoes");
    QTest::addColumn<std::optional<FalhaMes>>("falha");
    // clang-format off
    QTest::newRow("every month matches")
        << Celulas{{4, vVendas, "10,00"}} << Celulas{{4, aOperacoes, "10,00"}} << std::optional<FalhaMes>();
    // May has movement without operations and February has operations without movement. The
    // expected failure is May's, so the kind of failure goes before the order of the months.
    QTest::newRow("movement without operations first, though a later month lacks movement")
        << Celulas{{4, vConsumo, "10,00"}} << Celulas{{1, aOperacoes, "5,00"}}
        << std::optional<FalhaMes>(FalhaMes{FalhaMes::SemOperacao, 4});
    QTest::newRow("operations without movement in October")
        << Celulas{} << Celulas{{9, aOperacoes, "5,00"}} << std::optional<FalhaMes>(FalhaMes{FalhaMes::SemMovimento, 9});
    QTest::newRow("November is checked too")
        << Celulas{} << Celulas{{10, aOperacoes, "5,00"}} << std::optional<FalhaMes>(FalhaMes{FalhaMes::SemMovimento, 10});
    // One cent is enough to count as movement, and row 11 is the last the check must reach.
    QTest::newRow("December movement without operations")
        << Celulas{{11, vTransferencias, "0,01"}} << Celulas{} << std::optional<FalhaMes>(FalhaMes{FalhaMes::SemOperacao, 11});
    // clang-format on
}

// The grids are filled independently, without CalculaValorOperacao, so that their operations can
// disagree with the movement.
void TstGradeCFEM::verificaMeses()
{
    QFETCH(Celulas, movimento);
    QFETCH(Celulas, operacoes);
    QFETCH(std::optional<FalhaMes>, falha);
    QCOMPARE(VerificaMeses(Valores(movimento), Apuracao(operacoes)), falha);
}

void TstGradeCFEM::mesesColuna_data()
{
    QTest::addColumn<QStringList>("celulas");
    QTest::addColumn<QList<double>>("meses"); // empty: nothing stored
    QTest::newRow("zero total stores nothing") << QStringList{"0,00", "0"} << QList<double>{};
    // The third value is rounded to four decimals, from 0,12345 to 0.1235, while the shown and
    // typed forms are read alike.
    QTest::newRow("shown, typed and four decimals")
        << QStringList{"1.234,56", "1234,5", "0,12345"} << QList<double>{1234.56, 1234.5, 0.1235};
}

void TstGradeCFEM::mesesColuna()
{
    QFETCH(QStringList, celulas);
    QFETCH(QList<double>, meses);
    MatrizGrade apuracao;
    LimpaApuracao(apuracao);
    for (int r = 0; r < celulas.size(); ++r)
        apuracao.setValor(r, aRecolhida, celulas.at(r));
    const auto lidos = MesesColuna(apuracao, aRecolhida);
    QCOMPARE(lidos.has_value(), !meses.isEmpty());
    // lidos in the loop condition keeps an empty result from being dereferenced; months past the
    // listed ones must come back as 0.0.
    for (int r = 0; lidos && r < 12; ++r)
        QCOMPARE((*lidos)[static_cast<size_t>(r)], r < meses.size() ? meses.at(r) : 0.0);
}

QTEST_GUILESS_MAIN(TstGradeCFEM)
#include "tst_gradecfem.moc"
