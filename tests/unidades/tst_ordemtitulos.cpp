// The title numbers of the grouping screens' lists are ordered as the system's collation orders a list's items,
// without opening the collation: every pair of the characters a number shows, numbers of other lengths, prompts and
// an empty text; a text of other characters is left to the collation.
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QListWidgetItem>
#include <QLocale>
#include <QTest>

using namespace zev::direitos;

class TstOrdemTitulos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordemDaColacao();
    void outrosCaracteres_data();
    void outrosCaracteres();
};

void TstOrdemTitulos::ordemDaColacao()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QStringList textos{QString()};
    for (const QChar c : QStringLiteral("_./0123456789"))
        textos << QString(c);
    textos << QStringLiteral("100.000/2001") << QStringLiteral("100.000/2002") << QStringLiteral("099.999/2008")
           << QStringLiteral("100.001/1999") << QStringLiteral("100.000/200") << QStringLiteral("100.000/20011")
           << QStringLiteral("___.___/____") << QStringLiteral("100.___/____") << QStringLiteral("10.000/2001")
           << QStringLiteral("1000/2001") << QStringLiteral("100/000.2001");
    for (const QString& a : std::as_const(textos))
        for (const QString& b : std::as_const(textos)) {
            const std::optional<bool> antes = AntesPorTitulo(a, b);
            QVERIFY2(antes.has_value(), qPrintable(a + QStringLiteral(" | ") + b));
            QVERIFY2(*antes == (QListWidgetItem(a) < QListWidgetItem(b)), qPrintable(a + QStringLiteral(" | ") + b));
        }
}

void TstOrdemTitulos::outrosCaracteres_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("letra") << QStringLiteral("100.000/200A");
    QTest::newRow("traço") << QStringLiteral("100-000/2001");
    QTest::newRow("espaço") << QStringLiteral("100.000 2001");
}

void TstOrdemTitulos::outrosCaracteres()
{
    QFETCH(QString, texto);
    QCOMPARE(AntesPorTitulo(texto, QStringLiteral("100.000/2001")), std::nullopt);
    QCOMPARE(AntesPorTitulo(QStringLiteral("100.000/2001"), texto), std::nullopt);
}

QTEST_MAIN(TstOrdemTitulos)
#include "tst_ordemtitulos.moc"
