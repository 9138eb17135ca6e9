// The layout check of the test support, on windows of two controls: what it reports (overlaps, controls
// past their frame or the window, captions that do not fit) and what it lets pass (controls stacked at one
// place, hidden ones, Qt's own unnamed parts).
#include "VerificaLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev::teste;

namespace {

QWidget* cria(const QString& tipo, const QString& texto, QWidget* pai)
{
    if (tipo == QLatin1String("rotulo"))
        return new QLabel(texto, pai);
    if (tipo == QLatin1String("botao"))
        return new QPushButton(texto, pai);
    if (tipo == QLatin1String("marcacao"))
        return new QCheckBox(texto, pai);
    if (tipo == QLatin1String("opcao"))
        return new QRadioButton(texto, pai);
    if (tipo == QLatin1String("moldura"))
        return new QGroupBox(texto, pai);
    return new QLineEdit(pai);
}

} // namespace

class TstVerificaLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problemas_data();
    void problemas();
};

// clang-format off
void TstVerificaLayout::problemas_data()
{
    // Control a, then control b (a sibling of a, unless its state puts it inside a or leaves it unnamed),
    // in a window of 200 x 100 px; the problems expected, each by its beginning.
    QTest::addColumn<QString>("tipoA");
    QTest::addColumn<QRect>("geometriaA");
    QTest::addColumn<QString>("textoA");
    QTest::addColumn<QRect>("geometriaB");
    QTest::addColumn<QString>("estadoB");
    QTest::addColumn<QStringList>("esperados");

    QTest::newRow("lado a lado") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(50, 0, 50, 20) << "" << QStringList{};
    QTest::newRow("sobrepostos") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(40, 10, 50, 20) << ""
                                 << QStringList{"a and b overlap by 10 x 10 px"};
    QTest::newRow("empilhados no mesmo lugar") << "texto" << QRect(10, 10, 50, 20) << "" << QRect(10, 10, 60, 20)
                                               << "" << QStringList{};
    QTest::newRow("um oculto") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(40, 10, 50, 20) << "oculto"
                               << QStringList{};
    QTest::newRow("parte sem nome") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(40, 10, 50, 20) << "semNome"
                                    << QStringList{};
    QTest::newRow("além da janela") << "texto" << QRect(180, 90, 50, 20) << "" << QRect(0, 0, 10, 10) << ""
                                    << QStringList{"a runs 30 px right, 10 px bottom past janela"};
    QTest::newRow("além da moldura") << "moldura" << QRect(0, 0, 100, 50) << "" << QRect(90, -5, 20, 20) << "dentro"
                                     << QStringList{"b runs 5 px top, 10 px right past a"};
    QTest::newRow("moldura além da janela") << "moldura" << QRect(150, 0, 100, 50) << "" << QRect(40, 10, 20, 20)
                                            << "dentro"
                                            << QStringList{"a runs 50 px right past janela",
                                                           "b runs 10 px right past the window"};
    QTest::newRow("rótulo estreito") << "rotulo" << QRect(0, 0, 30, 17) << "Razão Social:" << QRect(0, 20, 10, 10)
                                     << "" << QStringList{"a \"Razão Social:\": the caption needs"};
    QTest::newRow("rótulo que cabe") << "rotulo" << QRect(0, 0, 100, 17) << "Razão Social:" << QRect(0, 20, 10, 10)
                                     << "" << QStringList{};
    QTest::newRow("rótulo baixo") << "rotulo" << QRect(0, 0, 100, 6) << "Razão Social:" << QRect(0, 20, 10, 10)
                                  << "" << QStringList{"a \"Razão Social:\": the caption needs"};
    QTest::newRow("botão") << "botao" << QRect(0, 0, 30, 25) << "&Cancelar" << QRect(0, 30, 10, 10) << ""
                           << QStringList{"a \"&Cancelar\": the caption needs"};
    QTest::newRow("botão que cabe") << "botao" << QRect(0, 0, 81, 25) << "&Cancelar" << QRect(0, 30, 10, 10) << ""
                                    << QStringList{};
    QTest::newRow("marcação") << "marcacao" << QRect(0, 0, 60, 17) << "ZEV Retificador" << QRect(0, 20, 10, 10)
                              << "" << QStringList{"a \"ZEV Retificador\": the caption needs"};
    QTest::newRow("opção") << "opcao" << QRect(0, 0, 60, 17) << "Pessoa Jurídica" << QRect(0, 20, 10, 10) << ""
                           << QStringList{"a \"Pessoa Jurídica\": the caption needs"};
    QTest::newRow("título da moldura") << "moldura" << QRect(0, 0, 40, 40) << "Identificação"
                                       << QRect(0, 45, 10, 10) << "" << QStringList{"a \"Identificação\": the title runs"};
}
// clang-format on

void TstVerificaLayout::problemas()
{
    QFETCH(QString, tipoA);
    QFETCH(QRect, geometriaA);
    QFETCH(QString, textoA);
    QFETCH(QRect, geometriaB);
    QFETCH(QString, estadoB);
    QFETCH(QStringList, esperados);

    QWidget janela;
    janela.setObjectName(QStringLiteral("janela"));
    janela.resize(200, 100);
    QWidget* a = cria(tipoA, textoA, &janela);
    a->setObjectName(QStringLiteral("a"));
    a->setGeometry(geometriaA);
    QWidget* b = new QLineEdit(estadoB == QLatin1String("dentro") ? a : &janela);
    if (estadoB != QLatin1String("semNome"))
        b->setObjectName(QStringLiteral("b"));
    b->setGeometry(geometriaB);
    b->setHidden(estadoB == QLatin1String("oculto"));
    janela.show();

    const QStringList problemas = ProblemasLayout(&janela);
    QCOMPARE(problemas.size(), esperados.size());
    for (qsizetype i = 0; i < esperados.size(); ++i)
        QVERIFY2(problemas.at(i).startsWith(esperados.at(i)), qPrintable(problemas.at(i)));
    QByteArray relato;
    QCOMPARE(LayoutSemProblemas(&janela, relato), esperados.isEmpty());
}

QTEST_MAIN(TstVerificaLayout)
#include "tst_verificalayout.moc"
