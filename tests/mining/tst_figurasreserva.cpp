// How a reserve category's fields follow each other: the grade after the contained field is left, the contained
// quantity and its field's state after the mass or volume is changed or left, by category and contained unit.
#include "mining/recursos/FigurasReserva.h"

#include <QTest>

using namespace zev::mineracao;

// Each row packs a whole form state into one text, so a step's full effect, including what must
// stay untouched, is checked in a single comparison.
class TstFigurasReserva : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passos_data();
    void passos();
};

void TstFigurasReserva::passos_data()
{
    // The step picks the function called in passos; categoria and the contained unit matter only
    // to saiMassa, the other two steps never receive them.
    QTest::addColumn<QString>("passo"); // saiContido, mudaMassa, saiMassa
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("unidades"); // contained unit text | grade unit | plant unit
    QTest::addColumn<QString>("antes");    // mass | contained | grade | contained field enabled (1/0)
    QTest::addColumn<QString>("depois");

    // clang-format off
    QTest::newRow("contido: teor em % de t")     << "saiContido" << 0 << "t-Cu|%|t"    << "1.000|50,00|1|1"    << "1.000|50,00|5,000|1";
    // The units are scaled: 1,50 kg is 1500 g, spread over 3000 t gives 0,500 g/t.
    QTest::newRow("contido: g/t de kg")          << "saiContido" << 1 << "kg-Au|g/t|kg" << "3.000|1,50||1"     << "3.000|1,50|0,500|1";
    QTest::newRow("contido vazio apaga o teor")  << "saiContido" << 0 << "t-Cu|%|t"    << "1.000||5,000|1"     << "1.000|||1";
    QTest::newRow("contido sem massa mantém")    << "saiContido" << 0 << "t-Cu|%|t"    << "|50,00|7,000|1"     << "|50,00|7,000|1";
    QTest::newRow("contido com massa zero")      << "saiContido" << 0 << "t-Cu|%|t"    << "0|50,00|7,000|1"    << "0|50,00|7,000|1";
    // With a nonzero mass a contained zero counts as a leftover and is emptied with its grade,
    // while the field stays disabled; the next row shows that a nonzero quantity is kept.
    QTest::newRow("massa muda: contido zero sai") << "mudaMassa" << 0 << "t-Cu|%|t"    << "10|0,00|0,000|0"    << "10|||0";
    QTest::newRow("massa muda: contido mantém")  << "mudaMassa"  << 0 << "t-Cu|%|t"    << "10|5,00|0,500|1"    << "10|5,00|0,500|1";
    QTest::newRow("massa muda para zero")        << "mudaMassa"  << 0 << "t-Cu|%|t"    << "0|0,00|0,000|0"     << "0|0,00|0,000|0";
    // 50 t in 2000 t is 2,500 %, and leaving the mass also enables the contained field.
    QTest::newRow("sai massa: recalcula")        << "saiMassa"   << 0 << "t-Cu|%|t"    << "2.000|50,00||0"     << "2.000|50,00|2,500|1";
    QTest::newRow("sai massa zero")              << "saiMassa"   << 1 << "t-Cu|%|t"    << "0|12,00|1,000|1"    << "0|0,00|0,000|0";
    QTest::newRow("sai massa vazia")             << "saiMassa"   << 1 << "t-Cu|%|t"    << "|12,00|1,000|0"     << "|||0";
    QTest::newRow("sai massa vazia, habilitado") << "saiMassa"   << 1 << "t-Cu|%|t"    << "|12,00|1,000|1"     << "|||1";
    QTest::newRow("sai massa zero sem unidade")  << "saiMassa"   << 0 << "-|%|t"       << "0|12,00|1,000|1"    << "0|||1";
    // The unit "-" with a nonzero mass only disables the field here and keeps the figures; with
    // mass zero, the row before, the figures are emptied and the field ends enabled.
    QTest::newRow("sem unidade: desabilita")     << "saiMassa"   << 0 << "-|%|t"       << "10|12,00|1,000|1"   << "10|12,00|1,000|0";
    // An empty unit text is not the same case as "-", and the category decides: with the same mass
    // and grade, category 2 keeps the grade and disables the field, category 0 empties the grade
    // and enables it.
    QTest::newRow("inferida sem texto de unidade") << "saiMassa" << 2 << "|%|t"        << "10||1,000|1"        << "10||1,000|0";
    QTest::newRow("medida sem texto de unidade") << "saiMassa"   << 0 << "|%|t"        << "10||1,000|0"        << "10|||1";
    QTest::newRow("lavrável sem unidade: teor sai") << "saiMassa" << 3 << "-|%|t"      << "10||1,000|1"        << "10|||0";
    QTest::newRow("indicada sem unidade: teor fica") << "saiMassa" << 1 << "-|%|t"     << "10||1,000|1"        << "10||1,000|0";
    // clang-format on
}

void TstFigurasReserva::passos()
{
    QFETCH(QString, passo);
    QFETCH(int, categoria);
    QFETCH(QString, unidades);
    QFETCH(QString, antes);
    QFETCH(QString, depois);

    // split keeps empty parts, so an empty field still holds its place and the indexes below stay
    // valid.
    const QStringList u = unidades.split(u'|');
    const QStringList a = antes.split(u'|');
    CamposCategoria campos{a[0], a[1], a[2], a[3] == QLatin1String("1")};
    if (passo == QLatin1String("saiContido"))
        SaiContido(campos, u[1], u[2]);
    else if (passo == QLatin1String("mudaMassa"))
        MudaMassaVolume(campos);
    else
        SaiMassaVolume(campos, categoria, u[0], u[1], u[2]);
    QCOMPARE(QStringList({campos.massaVolume, campos.contido, campos.teor,
                          campos.contidoHabilitado ? QStringLiteral("1") : QStringLiteral("0")})
                 .join(u'|'),
             depois);
}

QTEST_MAIN(TstFigurasReserva)
#include "tst_figurasreserva.moc"
