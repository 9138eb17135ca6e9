// The figures the beneficiated movement derives: the calculated final stock from the year totals, and a
// substance's grade from its contained quantity over the units of the product and of the substance.
#include "plant/movimento/CalculoBeneficiada.h"

#include <QTest>

using namespace zev::usina;

class TstCalculoBeneficiada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void estoqueFinal_data();
    void estoqueFinal();
    void teor_data();
    void teor();
};

void TstCalculoBeneficiada::estoqueFinal_data()
{
    QTest::addColumn<QVariant>("inicial");
    QTest::addColumn<QList<double>>("totais"); // production, sale, consumption, treatment, transformation
    QTest::addColumn<double>("esperado");
    // clang-format off
    QTest::newRow("linha nova vazia")     << QVariant()      << QList<double>{0, 0, 0, 0, 0}            << 0.0;
    QTest::newRow("todas as saídas")      << QVariant(200.0) << QList<double>{1500, 300, 100, 50, 25}   << 1225.0;
    QTest::newRow("sem tratamento")       << QVariant(200.0) << QList<double>{1500, 300, 100, 0, 25}    << 1275.0;
    QTest::newRow("negativo")             << QVariant(0.0)   << QList<double>{10, 12.5, 0, 0, 0}        << -2.5;
    // 0,1 + 0,2 - 0,3 is 0 in the figures shown, never a binary remainder.
    QTest::newRow("decimais")             << QVariant(0.1)   << QList<double>{0.2, 0.3, 0, 0, 0}        << 0.0;
    // clang-format on
}

void TstCalculoBeneficiada::estoqueFinal()
{
    QFETCH(QVariant, inicial);
    QFETCH(QList<double>, totais);
    QFETCH(double, esperado);
    MesesBeneficiados meses;
    for (int f = 0; f < kQuantidadesBeneficiadas; ++f) {
        // Spread over two months, so the year totals are what counts.
        meses.figuras[static_cast<size_t>(f)][0] = totais.at(f) / 2;
        meses.figuras[static_cast<size_t>(f)][5] = totais.at(f) / 2;
    }
    // The values take no part.
    meses[FiguraBeneficiada::ValorVenda][2] = 999;
    meses[FiguraBeneficiada::ValorTransfTransformacao][2] = 999;
    const std::optional<double> i = inicial.isNull() ? std::nullopt : std::optional<double>(inicial.toDouble());
    QCOMPARE(EstoqueFinalCalculado(i, meses), esperado);
}

void TstCalculoBeneficiada::teor_data()
{
    QTest::addColumn<QString>("produto");
    QTest::addColumn<QString>("contido");
    QTest::addColumn<double>("quantidade");
    QTest::addColumn<double>("producao");
    QTest::addColumn<double>("teor"); // -1: no grade
    QTest::addColumn<QString>("unidadeTeor");
    // clang-format off
    QTest::newRow("t e kg")                << "t"    << "kg"   << 500.0 << 2000.0    << 0.025 << "%";
    QTest::newRow("brancos e maiúsculas")  << " T "  << " KG " << 500.0 << 2000.0    << 0.025 << "%";
    QTest::newRow("t e g")                 << "t"    << "g"    << 500.0 << 2.0       << 0.025 << "%";
    QTest::newRow("t e ct")                << "t"    << "ct"   << 500.0 << 1.0       << 0.01 << "%";
    QTest::newRow("kg e t")                << "kg"   << "t"    << 0.5   << 1000.0    << 50.0 << "%";
    QTest::newRow("kg e g")                << "kg"   << "g"    << 20.0  << 1.0       << 2.0 << "%";
    QTest::newRow("kg e ct")               << "kg"   << "ct"   << 50.0  << 1.0       << 1.0 << "%";
    QTest::newRow("g e t")                 << "g"    << "t"    << 0.5   << 4000000.0 << 12.5 << "%";
    // A kilogram in a thousand grams is the whole of it: a percentage takes the same arithmetic whatever the units.
    QTest::newRow("g e kg")                << "g"    << "kg"   << 1.0   << 1000.0    << 100.0 << "%";
    QTest::newRow("g e ct")                << "g"    << "ct"   << 5.0   << 1.0       << 100.0 << "%";
    QTest::newRow("ct e t")                << "ct"   << "t"    << 1.0   << 5000000.0 << 100.0 << "%";
    QTest::newRow("ct e kg")               << "ct"   << "kg"   << 1.0   << 5000.0    << 100.0 << "%";
    QTest::newRow("ct e g")                << "ct"   << "g"    << 1.0   << 10.0      << 50.0 << "%";
    QTest::newRow("unidades iguais")       << "kg"   << "kg"   << 3.0   << 6.0       << 50.0 << "%";
    QTest::newRow("sem unidades")          << ""     << ""     << 3.0   << 6.0       << 50.0 << "%";
    QTest::newRow("unidade desconhecida")  << "m³"   << "kg"   << 3.0   << 6.0       << 50.0 << "%";
    // A production below one unit is still a production.
    QTest::newRow("produção de meia")      << "t"    << "t"    << 0.25  << 0.5       << 50.0 << "%";
    QTest::newRow("produção zero")         << "t"    << "kg"   << 3.0   << 0.0       << -1.0 << "%";
    // A grade in grams per tonne: 150,5 kg of gold in 1.806 t of product are 83,33 g/t (not the 0,008 % of it).
    QTest::newRow("g/t, t e kg")           << "t"    << "kg"   << 150.5 << 1806.0    << 150.5 * 1000 / 1806 << "g/t";
    QTest::newRow("g/t, g e kg")           << "g"    << "kg"   << 1.0   << 1000000.0 << 1000.0              << "g/t";
    QTest::newRow("g/t, t e ct")           << "t"    << "ct"   << 50.0  << 2.0       << 5.0                 << "g/t";
    // clang-format on
}

void TstCalculoBeneficiada::teor()
{
    QFETCH(QString, produto);
    QFETCH(QString, contido);
    QFETCH(double, quantidade);
    QFETCH(double, producao);
    QFETCH(double, teor);
    QFETCH(QString, unidadeTeor);
    const auto g = TeorDoContido(quantidade, producao, produto, contido, unidadeTeor);
    QCOMPARE(g.has_value(), teor >= 0);
    if (g)
        QVERIFY2(qAbs(*g - teor) < 1e-9 * qMax(1.0, teor), qPrintable(QString::number(*g, 'g', 17)));
}

QTEST_MAIN(TstCalculoBeneficiada)
#include "tst_calculobeneficiada.moc"
