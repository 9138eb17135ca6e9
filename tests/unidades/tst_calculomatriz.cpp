// The matrix grids' arithmetic: the energy footers, the shares of the own sources, and the typed grids read into the
// rows the save stores.
#include "unidades/matriz/CalculoMatriz.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;

// Checks the figures of the energy and water grids from typed text to stored rows: column totals,
// each source's share of a base, and the reading of cells into optional numbers. Cells use
// Brazilian notation, a point for thousands and a comma for decimals. Two tests take their rows
// from the matching _data function, while the reading test runs once with its cases written in
// place. The declaration lets a list of typed sources travel as a column of a test table.
Q_DECLARE_METATYPE(zev::unidades::FonteDigitada)

namespace {

const PerfilMatriz& energia()
{
    return PerfilMatrizDe(TipoMatriz::Energetica);
}
const PerfilMatriz& agua()
{
    return PerfilMatrizDe(TipoMatriz::Hidrica);
}

// The share starts as "0", so an expected "00,00" can only come from the computation having
// written it.
FonteDigitada fonte(qint64 tipo, const char* capacidade, const char* quantidade)
{
    return {tipo, {}, QLatin1String(capacidade), QLatin1String(quantidade), QStringLiteral("0")};
}

QStringList partes(const QList<FonteDigitada>& fontes)
{
    QStringList p;
    for (const FonteDigitada& f : fontes)
        p << f.percentual;
    return p;
}

} // namespace

class TstCalculoMatriz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rodapes_data();
    void rodapes();
    void percentuais_data();
    void percentuais();
    void leitura();
};

// The footers of the energy balance: a column of empty cells has none, an empty cell beside 0 gives 0.
void TstCalculoMatriz::rodapes_data()
{
    QTest::addColumn<QString>("geracao");
    QTest::addColumn<QString>("aquisicao");
    QTest::addColumn<QString>("rodape");
    QTest::newRow("900 + 350") << "900"
                               << "350"
                               << "1.250";
    QTest::newRow("vazias") << ""
                            << ""
                            << "";
    // Only one of the two cells holds a figure, and that is enough for a footer: "0", not empty.
    QTest::newRow("vazia e 0") << ""
                               << "0"
                               << "0";
    QTest::newRow("milhares digitados") << "1.500"
                                        << "2"
                                        << "1.502";
}

void TstCalculoMatriz::rodapes()
{
    QFETCH(QString, geracao);
    QFETCH(QString, aquisicao);
    QFETCH(QString, rodape);
    // Two rows of four cells: the first column adds both inputs, the second is empty throughout,
    // and the third holds only the generation figure. Its footer must therefore be empty exactly
    // when that input is.
    const auto totais = TotaisBalanco({{geracao, {}, geracao, {}}, {aquisicao, {}, {}, {}}});
    QCOMPARE(RodapeTotal(totais[0]), rodape);
    QCOMPARE(RodapeTotal(totais[1]), QString());
    QCOMPARE(RodapeTotal(totais[2]).isEmpty(), geracao.isEmpty());
}

void TstCalculoMatriz::percentuais_data()
{
    QTest::addColumn<bool>("eEnergia");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QList<FonteDigitada>>("fontes");
    QTest::addColumn<QStringList>("esperados");
    QTest::addColumn<QStringList>("quantidades"); // after the computation

    // 250 / 2000 = 12,50%. The last source has the same quantity but no capacity, and in the
    // energy matrix that leaves its share at 00,00 while its quantity stays.
    QTest::newRow("energia, base 2.000") << true << "2.000"
                                         << QList<FonteDigitada>{fonte(3, "500", "250"), fonte(1, "500", "0"),
                                                                 fonte(2, "", "250")}
                                         << QStringList{"12,50", "00,00", "00,00"} << QStringList{"250", "0", "250"};
    // Water sources need no capacity: 1000 / 3000 = 33,33% and 2000 / 3000 = 66,67%. The empty
    // quantity of the slot without a kind becomes "0".
    QTest::newRow("água, base 3000") << false << "3000"
                                     << QList<FonteDigitada>{fonte(9, "", "1000"), fonte(10, "", "2000"),
                                                             fonte(0, "", "")}
                                     << QStringList{"33,33", "66,67", "00,00"} << QStringList{"1000", "2000", "0"};
    // 150 on a base of 100 gives 150,00: the share is not capped.
    QTest::newRow("acima da base") << false << "100" << QList<FonteDigitada>{fonte(9, "", "150")}
                                   << QStringList{"150,00"} << QStringList{"150"};
    // Clearing the base to type it again keeps the sources typed: only their shares go.
    QTest::newRow("sem base") << true << "" << QList<FonteDigitada>{fonte(3, "500", "250")} << QStringList{"00,00"}
                              << QStringList{"250"};
    // A base of 0 must be caught before the division; it is treated like an empty one.
    QTest::newRow("base zero") << false << "0" << QList<FonteDigitada>{fonte(9, "", "250")} << QStringList{"00,00"}
                               << QStringList{"250"};
}

void TstCalculoMatriz::percentuais()
{
    QFETCH(bool, eEnergia);
    QFETCH(QString, base);
    QFETCH(QList<FonteDigitada>, fontes);
    QFETCH(QStringList, esperados);
    QFETCH(QStringList, quantidades);
    // The list is changed in place, so the shares and quantities compared below are read from the
    // same variable that went in.
    CalculaPercentuais(eEnergia ? energia() : agua(), base, fontes);
    QCOMPARE(partes(fontes), esperados);
    QStringList q;
    for (const FonteDigitada& f : fontes)
        q << f.quantidade;
    QCOMPARE(q, quantidades);
    QCOMPARE(fontes.first().tipo == 0, false);
}

// Empty cells are no figure, 0 is 0, thousands and decimals as typed; a slot without a kind is not stored.
void TstCalculoMatriz::leitura()
{
    // The numbers 7 and 8 are paired with the rows by position. A row of empty cells is still
    // kept, with no figures, unlike a source without a kind.
    QCOMPARE(LeBalanco({7, 8}, {{"1.500", "", "0", "12,5"}, {"", "", "", ""}}),
             (QList<LinhaBalanco>{{7, {1500, std::nullopt, 0, 12.5}}, {8, {}}}));
    QCOMPARE(LeFontes(energia(), {{3, "Solar", "1.500", "2.000", "40,00"}, fonte(0, "5", "5")}),
             (QList<FonteMatriz>{{3, 1500, 2000, 40}}));
    // The typed capacity of 99 is dropped for water and comes back as no value.
    QCOMPARE(LeFontes(agua(), {{9, {}, "99", "600", "60,00"}}), (QList<FonteMatriz>{{9, std::nullopt, 600, 60}}));
    QCOMPARE(TextoFigura(1500), QStringLiteral("1.500"));
    QCOMPARE(TextoFigura(12.5), QStringLiteral("12,5"));
    QCOMPARE(TextoFigura(std::nullopt), QString());
}

QTEST_MAIN(TstCalculoMatriz)
#include "tst_calculomatriz.moc"
