// The polygon check over a host's coordinates list: the published outcome table (with the point
// numbers a screen reports), a polygon across the equator (the hemisphere counts), and a thousand
// points, valid and with one spike through the bottom edge.
#include "controls/Poligono.h"
#include "controls/UCCoordenadas.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"

#include "ProgramaTeste.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;

namespace {

// The three fields are filled by position in n, s and serra, and all are QString, so a swapped
// order would still compile. The latitude text carries no sign: north or south is told by
// hemisferio alone.
struct Ponto {
    QString hemisferio;
    QString latitude;
    QString longitude;
};
using Pontos = QList<Ponto>;

// The degree sign takes two bytes in UTF-8, hence fromUtf8 on the literals rather than a Latin-1
// conversion.
Ponto n(const char* latitude, const char* longitude)
{
    return {QStringLiteral("N"), QString::fromUtf8(latitude), QString::fromUtf8(longitude)};
}

Ponto s(const char* latitude, const char* longitude)
{
    return {QStringLiteral("S"), QString::fromUtf8(latitude), QString::fromUtf8(longitude)};
}

// A coordinate text from tenths of a second.
QString texto(int decimos)
{
    // Whole seconds go to the degree, minute and second fields, and the tenth left over becomes
    // the last digit: 360360 gives 36036 seconds, so 10°00'36''0.
    const int segundos = decimos / 10;
    return QStringLiteral("%1°%2'%3''%4")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'))
        .arg(decimos % 10);
}

// Tenths of a second in one degree (60 * 60 * 10), the unit texto takes. Integer steps keep the
// points of serra free of rounding.
constexpr int kGrau = 36000;

// 998 teeth along latitude 10° south (0.01° deep, 0.01° apart), closed by a bottom edge at 12° south.
// With a spike, point 500 goes down to 13° south and its edges cross the bottom edge.
Pontos serra(bool comPonta)
{
    Pontos pontos;
    for (int i = 1; i <= 998; ++i) {
        // Odd points stay at 10°; even ones lie 360 tenths deeper, so point 2 reads 10°00'36''0.
        // Point 500 is an even one and with the spike reads 13°00'00''0, beyond the bottom edge at
        // 12°.
        const int latitude = comPonta && i == 500 ? 13 * kGrau : (i % 2 ? 10 * kGrau : 10 * kGrau + 360);
        pontos << Ponto{QStringLiteral("S"), texto(latitude), texto(40 * kGrau + (i - 1) * 360)};
    }
    // The bottom edge runs back from the longitude of point 998 (997 steps of 360 from 40°, so
    // 49°58'12''0) to that of point 1. This order matters: with points 999 and 1000 swapped, the
    // two closing sides would cross.
    pontos << Ponto{QStringLiteral("S"), texto(12 * kGrau), texto(40 * kGrau + 997 * 360)};
    pontos << Ponto{QStringLiteral("S"), texto(12 * kGrau), texto(40 * kGrau)};
    return pontos;
}

} // namespace

// QTest carries column values through Qt's meta-type system, so both types are declared before
// addColumn and QFETCH use them. The macro specialises a Qt template and has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Pontos)
Q_DECLARE_METATYPE(zev::seg_reta)

class TstPoligono : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs the private slots: initTestCase once before the tests, cleanupTestCase once
    // after, and each _data slot to supply the rows of the test it is named for. carrega is kept
    // out of the slots so that it isn't run as a test.
    void initTestCase();
    void cleanupTestCase();
    void poligono_data();
    void poligono();
    void casosDeContato_data();
    void casosDeContato();

private:
    // Loads the points into the list the way a host does: from the rows of its own table.
    void carrega(const Pontos& pontos);

    std::unique_ptr<teste::ProgramaTeste> m_programa;
    std::unique_ptr<QWidget> m_tela;
    // Built on m_tela and not deleted by this class. One list serves all the rows of poligono, so
    // carrega has to empty it between them.
    UCCoordenadas* m_lista = nullptr;
};

void TstPoligono::initTestCase()
{
    m_programa = std::make_unique<teste::ProgramaTeste>();
    // A temporary table is seen only by the connection that created it, so the insert in carrega
    // and the query the list runs must use this same connection.
    teste::ProgramaTeste::executa(QStringLiteral(
        "CREATE TEMP TABLE pontos (n INTEGER PRIMARY KEY, Posicionamento TEXT, Latitude TEXT, Longitude TEXT)"));
    m_tela = std::make_unique<QWidget>();
    m_tela->setObjectName(QStringLiteral("frmMinDadBas"));
    m_lista = new UCCoordenadas(m_tela.get());
}

void TstPoligono::cleanupTestCase()
{
    // The screen and its list go first, while the program they were built under still exists.
    m_tela.reset();
    m_programa.reset();
}

void TstPoligono::carrega(const Pontos& pontos)
{
    teste::ProgramaTeste::executa(QStringLiteral("DELETE FROM pontos"));
    QVariantList numeros, hemisferios, latitudes, longitudes;
    for (int i = 0; i < pontos.size(); ++i) {
        // Numbered from 1, as the reported points are; the ORDER BY n below gives the list its
        // points in polygon order.
        numeros << i + 1;
        hemisferios << pontos[i].hemisferio;
        latitudes << pontos[i].latitude;
        longitudes << pontos[i].longitude;
    }
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("INSERT INTO pontos VALUES (?, ?, ?, ?)"));
    // execBatch takes each bound list as one column and inserts a row per index, so the four lists
    // must have equal length and be bound in the table's column order.
    q.addBindValue(numeros);
    q.addBindValue(hemisferios);
    q.addBindValue(latitudes);
    q.addBindValue(longitudes);
    QVERIFY(q.execBatch());
    m_lista->LimpaCoordenadas();
    QVERIFY(
        m_lista->MontaCoordenadas(QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM pontos ORDER BY n")));
}

// clang-format off
void TstPoligono::poligono_data()
{
    QTest::addColumn<Pontos>("pontos");
    QTest::addColumn<bool>("valido");
    // In the rows below, 1 goes with a valid polygon, 2 with contact between edges that are not
    // neighbours, and 3 with neighbouring edges that overlap.
    QTest::addColumn<int>("resultado");  // -1: left as it was
    // An edge goes by the number of the point it starts from, the last one closing back to point
    // 1. The higher edge number is expected in ponto1 and the lower in ponto2.
    QTest::addColumn<QString>("ponto1"); // empty: left as it was
    QTest::addColumn<QString>("ponto2");

    QTest::newRow("square") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°30'00''0"),
                                      n("10°30'00''0", "45°30'00''0"), n("10°30'00''0", "45°00'00''0")}
                            << true << 1 << ""
                            << "";
    QTest::newRow("triangle") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°30'00''0"),
                                        n("10°30'00''0", "45°30'00''0")}
                              << true << 1 << ""
                              << "";
    // Edge 1 (point 1 to 2) and edge 3 (point 3 to 4) are the two diagonals, so the pair expected
    // is 3 and 1.
    QTest::newRow("bow-tie") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°30'00''0", "45°30'00''0"),
                                       n("10°00'00''0", "45°30'00''0"), n("10°30'00''0", "45°00'00''0")}
                             << false << 2 << "3"
                             << "1";
    QTest::newRow("edges 2 and 5 cross") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°30'00''0", "45°00'00''0"),
                                                   n("10°00'00''0", "45°30'00''0"), n("10°30'00''0", "45°30'00''0"),
                                                   n("10°15'00''0", "45°45'00''0")}
                                         << false << 2 << "5"
                                         << "2";
    // Edge 2 has no length and lies on the end of edge 1. Edge 3 starts at that same spot, yet the
    // pair expected is the neighbours 2 and 1.
    QTest::newRow("point 3 repeats point 2")
        << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°30'00''0"), n("10°00'00''0", "45°30'00''0"),
                  n("10°30'00''0", "45°30'00''0"), n("10°30'00''0", "45°00'00''0")}
        << false << 3 << "2"
        << "1";
    // Point 2 lies straight between points 1 and 3. The edges only meet end to end, but going on
    // in the same line is refused with the same code as doubling back.
    QTest::newRow("collinear neighbours")
        << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°15'00''0"), n("10°00'00''0", "45°30'00''0"),
                  n("10°30'00''0", "45°30'00''0"), n("10°30'00''0", "45°00'00''0")}
        << false << 3 << "2"
        << "1";
    QTest::newRow("edge doubling back") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°30'00''0"),
                                                  n("10°00'00''0", "45°15'00''0"), n("10°30'00''0", "45°15'00''0"),
                                                  n("10°30'00''0", "45°00'00''0")}
                                        << false << 3 << "2"
                                        << "1";
    // Point 4 lies in the middle of edge 1, so edge 3 ends on it without passing through. A touch
    // counts as a crossing here.
    QTest::newRow("vertex touching an edge")
        << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "46°00'00''0"), n("11°00'00''0", "46°00'00''0"),
                  n("10°00'00''0", "45°30'00''0"), n("11°00'00''0", "45°00'00''0")}
        << false << 2 << "3"
        << "1";
    QTest::newRow("points 3 and 6 coincide")
        << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "46°00'00''0"), n("10°30'00''0", "45°30'00''0"),
                  n("11°00'00''0", "45°45'00''0"), n("11°00'00''0", "45°15'00''0"), n("10°30'00''0", "45°30'00''0")}
        << false << 2 << "5"
        << "2";
    // All four edges have no length. The pair expected is 3 and 1, which are not neighbours, and
    // so the code is 2 and not 3.
    QTest::newRow("four identical points") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°00'00''0"),
                                                     n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°00'00''0")}
                                           << false << 2 << "3"
                                           << "1";
    // Edge 1 goes from point 1 to 2 and edge 2 comes back over it, which makes them overlapping
    // neighbours.
    QTest::newRow("two points") << Pontos{n("10°00'00''0", "45°00'00''0"), n("10°00'00''0", "45°30'00''0")} << false
                                << 3 << "2"
                                << "1";
    QTest::newRow("one point") << Pontos{n("10°00'00''0", "45°00'00''0")} << false << -1 << ""
                               << "";
    QTest::newRow("corners of arbitrary seconds")
        << Pontos{s("07°24'32''3", "45°11'07''1"), s("07°24'32''3", "46°03'59''9"), s("08°13'45''7", "46°21'13''3"),
                  s("09°01'01''1", "45°47'17''7"), s("08°31'29''5", "44°59'58''1")}
        << true << -1 << ""
        << "";
    // North and south of the equator are told apart: edge 1 has a length and the quadrilateral is simple.
    QTest::newRow("across the equator") << Pontos{n("00°30'00''0", "50°00'00''0"), s("00°30'00''0", "50°00'00''0"),
                                                  s("00°30'00''0", "50°30'00''0"), n("00°15'00''0", "50°30'00''0")}
                                        << true << 1 << ""
                                        << "";
    QTest::newRow("1000 points") << serra(false) << true << -1 << ""
                                 << "";
    // Edges 499 and 500 both run through the bottom edge, which is edge 999; the crossing expected
    // is the one with the lower number, 499.
    QTest::newRow("1000 points, one spike") << serra(true) << false << 2 << "999"
                                            << "499";
}
// clang-format on

void TstPoligono::poligono()
{
    QFETCH(Pontos, pontos);
    QFETCH(bool, valido);
    QFETCH(int, resultado);
    QFETCH(QString, ponto1);
    QFETCH(QString, ponto2);
    carrega(pontos);
    QCOMPARE(m_lista->Count(), int(pontos.size()));
    // These values live outside the test object and would carry over from the row before. The
    // markers set here let the comparisons below tell a value left alone from one written.
    g.gintResultadoPoligono = -1;
    g.gstrPontoPoligono1 = QStringLiteral("antes");
    g.gstrPontoPoligono2 = QStringLiteral("antes");

    QCOMPARE(ValidaPoligono(m_tela.get()), valido);

    // With two or more points, a -1 in the row means the code is not compared; with a single point
    // it must still be the -1 set above.
    if (resultado >= 0)
        QCOMPARE(g.gintResultadoPoligono, resultado);
    else if (pontos.size() < 2)
        QCOMPARE(g.gintResultadoPoligono, -1);
    QCOMPARE(g.gstrPontoPoligono1, ponto1.isEmpty() ? QStringLiteral("antes") : ponto1);
    QCOMPARE(g.gstrPontoPoligono2, ponto2.isEmpty() ? QStringLiteral("antes") : ponto2);
}

// clang-format off
void TstPoligono::casosDeContato_data()
{
    QTest::addColumn<seg_reta>("s1");
    QTest::addColumn<seg_reta>("s2");
    // 0 is no contact, 1 an end touching, 2 a crossing inside both segments, 3 an overlap along
    // one line. These are not the codes of poligono: an end resting on another segment is 1 here,
    // while a vertex on a distant edge is 2 there.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("apart") << seg_reta{{0, 0}, {1, 0}} << seg_reta{{0, 2}, {1, 2}} << 0 << 0.0 << 0.0;
    QTest::newRow("crossing") << seg_reta{{0, 0}, {2, 2}} << seg_reta{{0, 2}, {2, 0}} << 2 << 1.0 << 1.0;
    QTest::newRow("shared end") << seg_reta{{0, 0}, {1, 0}} << seg_reta{{1, 0}, {1, 1}} << 1 << 1.0 << 0.0;
    QTest::newRow("end on the other") << seg_reta{{0, 0}, {2, 0}} << seg_reta{{1, 1}, {1, 0}} << 1 << 1.0 << 0.0;
    // The shared stretch runs from 2 to 3, and the point expected is its middle, 2.5.
    QTest::newRow("collinear overlap") << seg_reta{{0, 0}, {3, 0}} << seg_reta{{2, 0}, {5, 0}} << 3 << 2.5 << 0.0;
    QTest::newRow("collinear apart") << seg_reta{{0, 0}, {1, 0}} << seg_reta{{2, 0}, {3, 0}} << 0 << 0.0 << 0.0;
    // A segment of no length lying on the other counts as an overlap, 3, and not as a touching
    // end, 1.
    QTest::newRow("zero length on the other")
        << seg_reta{{1, 0}, {1, 0}} << seg_reta{{0, 0}, {2, 0}} << 3 << 1.0 << 0.0;
}
// clang-format on

void TstPoligono::casosDeContato()
{
    QFETCH(seg_reta, s1);
    QFETCH(seg_reta, s2);
    QFETCH(int, codigo);
    QFETCH(double, x);
    QFETCH(double, y);
    ponto encontro;
    QCOMPARE(IntersecaoSegmentos(s1, s2, encontro, 1E-300), codigo);
    // Without contact the meeting point is not compared, so the 0.0 in those rows are fillers.
    if (codigo != 0) {
        // QCOMPARE allows doubles a relative difference only, so an expected 0.0 is matched by
        // nothing but zero.
        QCOMPARE(encontro.X, x);
        QCOMPARE(encontro.Y, y);
    }
    // The table is symmetric: the segments in the other order meet the same way.
    QCOMPARE(IntersecaoSegmentos(s2, s1, encontro, 1E-300), codigo);
}

// The widgets need the application object that this main creates before the slots run.
QTEST_MAIN(TstPoligono)
#include "tst_poligono.moc"
