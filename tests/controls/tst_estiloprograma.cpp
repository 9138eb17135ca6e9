// The program's style draws a group box's frame from the picture it read once, as the flat style draws it from its
// resources: with a title, without one, and with a tick box.
#include "core/EstiloPrograma.h"

#include <QApplication>
#include <QGroupBox>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;

// Each data row draws the same window twice, its group box once under a Fusion style of its own
// and once under the application's, and the two grabs must be equal.
class TstEstiloPrograma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void molduraDoGrupo_data();
    void molduraDoGrupo();
};

void TstEstiloPrograma::initTestCase()
{
    InstalaEstiloPrograma();
    // The pixmap cache is shared by the whole application: with no room in it, the second drawing
    // can't pass by reusing a pixmap the first one left.
    QPixmapCache::setCacheLimit(0);
    const auto* programa = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(programa != nullptr);
    // A skip here, before the first row, skips the rows too: the reference below is Fusion, so
    // another base style would differ from it.
    if (programa->baseStyle()->name() != QLatin1String("fusion"))
        QSKIP("the platform's style is not the flat one");
}

void TstEstiloPrograma::molduraDoGrupo_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("marcavel");
    QTest::newRow("com título") << QStringLiteral("Identificação") << false;
    QTest::newRow("sem título") << QString() << false;
    QTest::newRow("com marca") << QStringLiteral("Endereço") << true;
}

void TstEstiloPrograma::molduraDoGrupo()
{
    QFETCH(QString, titulo);
    QFETCH(bool, marcavel);
    // Null leaves the box under the application's style. A window not exposed in time gives a null
    // image, which fails the checks below.
    const auto desenha = [&](QStyle* estilo) {
        QWidget janela;
        janela.resize(240, 140);
        auto* caixa = new QGroupBox(titulo, &janela);
        caixa->setCheckable(marcavel);
        caixa->setGeometry(10, 10, 220, 120);
        // setStyle takes no ownership, so the caller's style must outlive the window.
        if (estilo != nullptr)
            caixa->setStyle(estilo);
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela))
            return QImage();
        return janela.grab().toImage();
    };
    const std::unique_ptr<QStyle> plana(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage esperada = desenha(plana.get());
    const QImage obtida = desenha(nullptr);
    QVERIFY(!esperada.isNull());
    QCOMPARE(obtida, esperada);
}

QTEST_MAIN(TstEstiloPrograma)
#include "tst_estiloprograma.moc"
