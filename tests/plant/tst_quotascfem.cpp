// The municipal shares as the screen edits them, without the screen: what the share field keeps of a user's
// edit, how it shows a share when left, the checks of an entry and of the list's total (compared to the two
// decimals shown), and the entries the stored shares become.
#include "plant/cfem/QuotasCFEM.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;

// Runs the share functions on plain values, with no screen, report or window. Where a test has a
// _data table, each row carries an input and the expected outcome, and the body fetches the row,
// calls one function and compares. The outcome travels as an optional, and an empty one means
// "edit refused" for a typed text but "no fault" for a check. The metatype declarations below let
// such types stand as columns, since test data is kept in QVariant.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)
Q_DECLARE_METATYPE(QList<zev::usina::EntradaQuota>)

class TstQuotasCFEM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digitada_data();
    void digitada();
    void formatada_data();
    void formatada();
    void criticaCampos_data();
    void criticaCampos();
    void criticaTotal_data();
    void criticaTotal();
    void gravadas();
};

void TstQuotasCFEM::digitada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<QString>>("aceito");
    QTest::newRow("digits") << "37" << std::optional<QString>("37");
    // A comma typed first is given its zero, so the field never holds a number that begins with
    // the comma.
    QTest::newRow("a lone comma") << "," << std::optional<QString>("0,");
    QTest::newRow("a second comma") << "10,5," << std::optional<QString>("10,5");
    QTest::newRow("letters dropped, the point kept") << "1a.2" << std::optional<QString>("1.2");
    // The point is dropped from no text, yet it counts as a thousands mark here: "1.000" is judged
    // as 1000 and refused.
    QTest::newRow("a point of thousands above 100") << "1.000" << std::optional<QString>();
    QTest::newRow("100") << "100" << std::optional<QString>("100");
    // Still 100 while nothing follows the comma, so the edit is kept; the next row adds a 5, which
    // makes 100,5 and is refused.
    QTest::newRow("100 and a comma") << "100," << std::optional<QString>("100,");
    QTest::newRow("100,5") << "100,5" << std::optional<QString>();
    QTest::newRow("1000") << "1000" << std::optional<QString>();
    // An emptied field is an accepted edit whose text is empty, which differs from the empty
    // optional of a refusal.
    QTest::newRow("emptied") << "" << std::optional<QString>("");
}

void TstQuotasCFEM::digitada()
{
    QFETCH(QString, texto);
    QFETCH(std::optional<QString>, aceito);
    QCOMPARE(QuotaDigitada(texto), aceito);
}

void TstQuotasCFEM::formatada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("one decimal") << "37,5"
                                 << "37,50";
    QTest::newRow("a whole share") << "100"
                                   << "100,00";
    QTest::newRow("a comma left") << "0,"
                                  << "0,00";
    // 33,335 must go up to 33,34; cutting the third decimal off would give 33,33.
    QTest::newRow("three decimals round") << "33,335"
                                          << "33,34";
    QTest::newRow("empty stays") << ""
                                 << "";
}

void TstQuotasCFEM::formatada()
{
    QFETCH(QString, texto);
    QFETCH(QString, mostrado);
    QCOMPARE(QuotaFormatada(texto), mostrado);
}

void TstQuotasCFEM::criticaCampos_data()
{
    QTest::addColumn<bool>("municipio");
    QTest::addColumn<QString>("quota");
    QTest::addColumn<std::optional<Falha>>("falha");
    // A missing share both marks and focuses txtQuota, while the missing municipality below
    // expects its combo marked and no focus.
    const Falha campo = Falha::Numero(109).pinta({"txtQuota"}).focaliza("txtQuota");
    QTest::newRow("no municipality") << false << "10" << std::optional(Falha::Numero(109).pinta({"cmbMunicipio"}));
    QTest::newRow("no share") << true << "" << std::optional(campo);
    QTest::newRow("above 100") << true << "100,50"
                               << std::optional(
                                      Falha::Texto("A Participação Total do Município não deve ser superior a 100%")
                                          .pinta({"txtQuota"})
                                          .focaliza("txtQuota"));
    QTest::newRow("100") << true << "100,00" << std::optional<Falha>();
    // A share left at "0," counts as informed, with the value zero; the empty text two rows above
    // does not.
    QTest::newRow("0,") << true << "0," << std::optional<Falha>();
}

void TstQuotasCFEM::criticaCampos()
{
    QFETCH(bool, municipio);
    QFETCH(QString, quota);
    QFETCH(std::optional<Falha>, falha);
    QCOMPARE(CriticaCamposQuotas(municipio, quota), falha);
}

void TstQuotasCFEM::criticaTotal_data()
{
    QTest::addColumn<QStringList>("quotas");
    QTest::addColumn<bool>("recusa");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("60 and 40") << QStringList{"60,00", "40,00"} << false;
    QTest::newRow("60 and 40,01") << QStringList{"60,00", "40,01"} << true;
    QTest::newRow("three thirds") << QStringList{"33,33", "33,33", "33,34"} << false;
    // 70,1 and 29,9 have no exact binary form, so a comparison of the raw sum with 100 could
    // refuse a list that totals 100.
    QTest::newRow("tenths that add up in binary above 100") << QStringList{"70,1", "29,9"} << false;
}

void TstQuotasCFEM::criticaTotal()
{
    QFETCH(QStringList, quotas);
    QFETCH(bool, recusa);
    QList<EntradaQuota> entradas;
    // The size is read before the entry is appended, so the ids run 1, 2, 3 and no two entries
    // share a municipality.
    for (const QString& q : quotas)
        entradas << EntradaQuota{QStringLiteral("MG - X"), q, entradas.size() + 1, QStringLiteral("MG")};
    const std::optional<Falha> falha = CriticaTotalQuotas(entradas);
    QCOMPARE(falha.has_value(), recusa);
    if (falha)
        QCOMPARE(*falha,
                 Falha::Texto("O Somatório da Participação deve ser menor ou igual a 100%").focaliza("txtQuota"));
}

void TstQuotasCFEM::gravadas()
{
    // The stored share goes to an entry and back: 37.5 becomes "37,50" and must return as 37.5
    // with the same municipality id.
    const QList<QuotaGravada> gravadas{{1706, QStringLiteral("MG"), QStringLiteral("Itabira"), 37.5}};
    const QList<EntradaQuota> entradas = EntradasDe(gravadas);
    QCOMPARE(entradas, (QList<EntradaQuota>{
                           {QStringLiteral("MG - Itabira"), QStringLiteral("37,50"), 1706, QStringLiteral("MG")}}));
    QCOMPARE(QuotasDe(entradas).first().quota, 37.5);
    QCOMPARE(QuotasDe(entradas).first().idMunicipio, qint64(1706));
    // The result is a position in the list, and 0 is a valid one; absence is the empty optional,
    // so callers must test for a value and not for zero.
    QCOMPARE(EntradaDoMunicipio(entradas, 1706), std::optional<int>(0));
    QCOMPARE(EntradaDoMunicipio(entradas, 1), std::nullopt);
}

// The test class is declared in this source, so its moc output has to be included after it.
QTEST_MAIN(TstQuotasCFEM)
#include "tst_quotascfem.moc"
