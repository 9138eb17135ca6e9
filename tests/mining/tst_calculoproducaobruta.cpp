// The figures the raw-production movement derives: grades by the pairs of grade and plant units, the grade
// limits, the calculated final stock rounded as shown, and the final stock after a signed adjustment.
#include "mining/movimento/CalculoProducaoBruta.h"

#include <QTest>

using namespace zev::mineracao;

// Each slot is paired with one of the same name plus _data, whose rows it runs through one at a
// time. The names and types in QFETCH must match the addColumn calls, or the test fails at run
// time.
class TstCalculoProducaoBruta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teor_data();
    void teor();
    void limite_data();
    void limite();
    void estoqueFinal_data();
    void estoqueFinal();
    void estoqueReal_data();
    void estoqueReal();
};

void TstCalculoProducaoBruta::teor_data()
{
    QTest::addColumn<QString>("unidadeTeor");
    QTest::addColumn<QString>("unidadeUsina");
    QTest::addColumn<double>("contido");
    QTest::addColumn<double>("producao");
    QTest::addColumn<double>("teor"); // -1: no grade
    // clang-format off
    QTest::newRow("% e t")             << "%"    << "t"   << 50.0  << 1000.0 << 5.0;
    // The contained mass is converted before the percentage is taken: 500 kg is 0.5 t, and 0.5 /
    // 1000 × 100 = 0.05.
    QTest::newRow("% e kg")            << "%"    << "kg"  << 500.0 << 1000.0 << 0.05;
    // Here kilograms become grams: 3 × 1000 / 1500 = 2.
    QTest::newRow("g/m³ e kg")         << "g/m³" << "kg"  << 3.0   << 1500.0 << 2.0;
    QTest::newRow("g/t e kg")          << "g/t"  << "kg"  << 2.0   << 1000.0 << 2.0;
    // A pair with no conversion of its own gives the plain quotient, 4 / 2 = 2.
    QTest::newRow("g/t e t: sem par")  << "g/t"  << "t"   << 4.0   << 2.0    << 2.0;
    // Blanks around a unit are ignored: 0.1 / 0.5 × 100 = 20, where the plain quotient would be
    // 0.2.
    QTest::newRow("unidades com brancos") << " % " << "t " << 0.1  << 0.5    << 20.0;
    QTest::newRow("sem unidades")      << ""     << ""    << 3.0   << 6.0    << 0.5;
    QTest::newRow("produção zero")     << "%"    << "t"   << 3.0   << 0.0    << -1.0;
    // clang-format on
}

void TstCalculoProducaoBruta::teor()
{
    QFETCH(QString, unidadeTeor);
    QFETCH(QString, unidadeUsina);
    QFETCH(double, contido);
    QFETCH(double, producao);
    QFETCH(double, teor);
    const auto g = TeorDoContido(contido, producao, unidadeTeor, unidadeUsina);
    // The -1 of the data table means an empty result, so zero production must give no value at
    // all, not zero or infinity.
    QCOMPARE(g.has_value(), teor >= 0);
    if (g)
        QVERIFY2(qAbs(*g - teor) < 1e-12, qPrintable(QString::number(*g)));
}

void TstCalculoProducaoBruta::limite_data()
{
    QTest::addColumn<QString>("unidade");
    QTest::addColumn<double>("teor");
    QTest::addColumn<LimiteTeor>("limite");
    // clang-format off
    QTest::newRow("100 %")            << "% Fe"  << 100.0      << LimiteTeor::Nenhum;
    // The limit itself still passes and only a grade above it is reported. The unit carries the
    // substance after the symbol, so it cannot be matched as a whole against a bare %.
    QTest::newRow("100,001 %")        << "% Fe"  << 100.001    << LimiteTeor::Acima100;
    QTest::newRow("1000000 g/t")      << "g/t Au" << 1000000.0 << LimiteTeor::Nenhum;
    QTest::newRow("1000000,5 g/t")    << "g/t Au" << 1000000.5 << LimiteTeor::AcimaMilhao;
    QTest::newRow("g/m³ sem limite")  << "g/m³"  << 5e9        << LimiteTeor::Nenhum;
    // 500 would exceed the percentage limit, but without a unit no limit applies.
    QTest::newRow("sem unidade")      << ""      << 500.0      << LimiteTeor::Nenhum;
    // clang-format on
}

void TstCalculoProducaoBruta::limite()
{
    QFETCH(QString, unidade);
    QFETCH(double, teor);
    QFETCH(LimiteTeor, limite);
    QCOMPARE(LimiteExcedido(teor, unidade), limite);
}

void TstCalculoProducaoBruta::estoqueFinal_data()
{
    QTest::addColumn<double>("inicial");
    QTest::addColumn<QList<double>>("totais"); // the year totals of the six quantity columns, spread over months
    QTest::addColumn<double>("esperado");
    QTest::newRow("sem movimento") << 0.0 << QList<double>{0, 0, 0, 0, 0, 0} << 0.0;
    // Production is added and the other five columns are taken off: 100 + 1200 - (120 + 12 + 24 +
    // 36 + 48) = 1060.
    QTest::newRow("todas as saídas") << 100.0 << QList<double>{1200, 120, 12, 24, 36, 48} << 1060.0;
    // 0,1 + 0,2 - 0,3 is 0 in the figures shown, never a binary remainder.
    QTest::newRow("decimais") << 0.1 << QList<double>{0.2, 0.3, 0, 0, 0, 0} << 0.0;
    // A negative stock is kept, not cut to zero.
    QTest::newRow("negativo") << 0.0 << QList<double>{10, 12.5, 0, 0, 0, 0} << -2.5;
    QTest::newRow("arredonda ao mostrado") << 0.005 << QList<double>{0, 0, 0, 0, 0, 0} << 0.01;
}

void TstCalculoProducaoBruta::estoqueFinal()
{
    QFETCH(double, inicial);
    QFETCH(QList<double>, totais);
    QFETCH(double, esperado);
    MesesMovimento meses;
    for (int f = 0; f < kQuantidadesMensais; ++f) {
        // Spread over two months, so the year totals are what counts.
        meses.figuras[static_cast<size_t>(f)][0] = totais.at(f) / 2;
        meses.figuras[static_cast<size_t>(f)][11] = totais.at(f) / 2;
    }
    // The values do not take part.
    meses[FiguraMensal::ValorVenda][3] = 999;
    // QCOMPARE on doubles allows a relative difference, which shrinks to nothing when one side is
    // 0, so the row "decimais" fails even on a remainder of about 5.6e-17.
    QCOMPARE(EstoqueFinalCalculado(inicial, meses), esperado);
}

void TstCalculoProducaoBruta::estoqueReal_data()
{
    QTest::addColumn<double>("calculado");
    QTest::addColumn<QVariant>("ajuste");
    QTest::addColumn<QString>("sinal");
    QTest::addColumn<double>("real");
    // clang-format off
    QTest::newRow("sem ajuste")   << 10.0 << QVariant()       << "+" << 10.0;
    QTest::newRow("ajuste zero")  << 10.0 << QVariant(0.0)    << "-" << 10.0;
    QTest::newRow("mais")         << 10.0 << QVariant(2.5)    << "+" << 12.5;
    QTest::newRow("menos")        << 10.0 << QVariant(2.5)    << "-" << 7.5;
    // Without + or - the adjustment is left out altogether.
    QTest::newRow("sem sinal")    << 10.0 << QVariant(2.5)    << " " << 10.0;
    // clang-format on
}

void TstCalculoProducaoBruta::estoqueReal()
{
    QFETCH(double, calculado);
    QFETCH(QVariant, ajuste);
    QFETCH(QString, sinal);
    QFETCH(double, real);
    const std::optional<double> a = ajuste.isNull() ? std::nullopt : std::optional<double>(ajuste.toDouble());
    QCOMPARE(EstoqueFinalReal(calculado, a, sinal), real);
}

QTEST_MAIN(TstCalculoProducaoBruta)
#include "tst_calculoproducaobruta.moc"
