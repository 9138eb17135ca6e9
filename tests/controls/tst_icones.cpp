// The icons of the record tool bar are made once per process: the bar of every screen shows the same icons, so the
// pixmaps decoded and scaled for the first screen serve the others.
#include "controls/Icones.h"
#include "controls/MaquinaModos.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

using namespace zev;

class TestIcones : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barrasCompartilhamIcones();
};

void TestIcones::barrasCompartilhamIcones()
{
    QWidget primeira, segunda;
    const QList<QAction*> a = CriaBarraRegistro(&primeira, QStringLiteral("tlbA"))->actions();
    const QList<QAction*> b = CriaBarraRegistro(&segunda, QStringLiteral("tlbB"))->actions();
    QCOMPARE(a.size(), b.size());
    int comIcone = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i]->isSeparator())
            continue;
        QVERIFY(!a[i]->icon().isNull());
        QCOMPARE(a[i]->icon().cacheKey(), b[i]->icon().cacheKey());
        // A pixmap drawn for one bar is the other's: the same image, not drawn again.
        QCOMPARE(a[i]->icon().pixmap(16, 16).cacheKey(), b[i]->icon().pixmap(16, 16).cacheKey());
        ++comIcone;
    }
    QVERIFY(comIcone >= 4);
    QCOMPARE(IconePadrao(QStyle::SP_ArrowBack).cacheKey(), IconePadrao(QStyle::SP_ArrowBack).cacheKey());
}

QTEST_MAIN(TestIcones)
#include "tst_icones.moc"
