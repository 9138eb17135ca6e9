// The layout check of the test support, on windows of two controls: what it reports (overlaps, controls
// past their frame or the window, captions that do not fit) and what it lets pass (controls stacked at one
// place, hidden ones, Qt's own unnamed parts); tab captions and grid headings, cut or scrolled off; figures cut
// in grid cells or by the grid's edge.
#include "VerificaLayout.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace zev::teste;

namespace {

// An unknown kind falls through to a plain line edit, which drops texto. The rows whose tipoA is
// "texto" rely on that: their controls carry no caption, so only their places are judged. The
// parent passed in owns the control and deletes it.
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

// Qt Test runs a slot that has a _data partner once per row, and QFETCH finds the columns by name
// and type. A column renamed or retyped in a _data method must change in its partner too.
class TstVerificaLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problemas_data();
    void problemas();
    void abasETitulos_data();
    void abasETitulos();
    void figuras_data();
    void figuras();
};

// clang-format off
void TstVerificaLayout::problemas_data()
{
    // Control a, then control b (a sibling of a, unless its state puts it inside a or leaves it unnamed),
    // in a window of 200 x 100 px; the problems expected, each by its beginning.
    QTest::addColumn<QString>("tipoA");
    QTest::addColumn<QRect>("geometriaA");
    QTest::addColumn<QString>("textoA");
    // Measured from the corner of b's parent, so from a's corner when estadoB is "dentro" and from
    // the window's otherwise.
    QTest::addColumn<QRect>("geometriaB");
    // problemas() knows "oculto", "semNome" and "dentro". Any other word, a misspelt one included,
    // leaves b an ordinary visible sibling.
    QTest::addColumn<QString>("estadoB");
    // The order counts here: problemas() compares the reports with these by index.
    QTest::addColumn<QStringList>("esperados");

    // a ends at x = 50, just where b starts: edges that touch share no pixel.
    QTest::newRow("lado a lado") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(50, 0, 50, 20) << "" << QStringList{};
    // a reaches x = 50 and y = 20 while b starts at 40, 10, so they share 50 - 40 = 10 by 20 - 10
    // = 10 px.
    QTest::newRow("sobrepostos") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(40, 10, 50, 20) << ""
                                 << QStringList{"a and b overlap by 10 x 10 px"};
    // The sizes differ (50 and 60 px wide) but the top left corner is the same, and that is enough
    // to count as stacked.
    QTest::newRow("empilhados no mesmo lugar") << "texto" << QRect(10, 10, 50, 20) << "" << QRect(10, 10, 60, 20)
                                               << "" << QStringList{};
    // The same places as in the overlapping row, here and in the next one, so that only b's state
    // can explain the empty list.
    QTest::newRow("um oculto") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(40, 10, 50, 20) << "oculto"
                               << QStringList{};
    QTest::newRow("parte sem nome") << "texto" << QRect(0, 0, 50, 20) << "" << QRect(40, 10, 50, 20) << "semNome"
                                    << QStringList{};
    // 180 + 50 = 230 is 30 px past the width of 200, and 90 + 20 = 110 is 10 px past the height of
    // 100.
    QTest::newRow("além da janela") << "texto" << QRect(180, 90, 50, 20) << "" << QRect(0, 0, 10, 10) << ""
                                    << QStringList{"a runs 30 px right, 10 px bottom past janela"};
    // In a's own coordinates b spans x 90 to 110 in a frame 100 px wide, and starts 5 px above its
    // top.
    QTest::newRow("além da moldura") << "moldura" << QRect(0, 0, 100, 50) << "" << QRect(90, -5, 20, 20) << "dentro"
                                     << QStringList{"b runs 5 px top, 10 px right past a"};
    // b lies well within a (40 + 20 of 100 px), yet in the window it spans x 190 to 210. It is
    // thus reported against the window, not against its frame.
    QTest::newRow("moldura além da janela") << "moldura" << QRect(150, 0, 100, 50) << "" << QRect(40, 10, 20, 20)
                                            << "dentro"
                                            << QStringList{"a runs 50 px right past janela",
                                                           "b runs 10 px right past the window"};
    // The expected text stops before the sizes, which depend on the font.
    QTest::newRow("rótulo estreito") << "rotulo" << QRect(0, 0, 30, 17) << "Razão Social:" << QRect(0, 20, 10, 10)
                                     << "" << QStringList{"a \"Razão Social:\": the caption needs"};
    QTest::newRow("rótulo que cabe") << "rotulo" << QRect(0, 0, 100, 17) << "Razão Social:" << QRect(0, 20, 10, 10)
                                     << "" << QStringList{};
    // The width is that of the row that fits; only the height of 6 px can raise the problem.
    QTest::newRow("rótulo baixo") << "rotulo" << QRect(0, 0, 100, 6) << "Razão Social:" << QRect(0, 20, 10, 10)
                                  << "" << QStringList{"a \"Razão Social:\": the caption needs"};
    // The report quotes the caption as it was set, with the mnemonic's ampersand.
    QTest::newRow("botão") << "botao" << QRect(0, 0, 30, 25) << "&Cancelar" << QRect(0, 30, 10, 10) << ""
                           << QStringList{"a \"&Cancelar\": the caption needs"};
    QTest::newRow("botão que cabe") << "botao" << QRect(0, 0, 81, 25) << "&Cancelar" << QRect(0, 30, 10, 10) << ""
                                    << QStringList{};
    QTest::newRow("marcação") << "marcacao" << QRect(0, 0, 60, 17) << "ZEV Retificador" << QRect(0, 20, 10, 10)
                              << "" << QStringList{"a \"ZEV Retificador\": the caption needs"};
    QTest::newRow("opção") << "opcao" << QRect(0, 0, 60, 17) << "Pessoa Jurídica" << QRect(0, 20, 10, 10) << ""
                           << QStringList{"a \"Pessoa Jurídica\": the caption needs"};
    // A frame's title has a wording of its own in the report. b sits at y = 45, below the frame's
    // 40 px, so that it adds no overlap.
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
    // The reports name the window by this, as in "past janela".
    janela.setObjectName(QStringLiteral("janela"));
    janela.resize(200, 100);
    QWidget* a = cria(tipoA, textoA, &janela);
    a->setObjectName(QStringLiteral("a"));
    a->setGeometry(geometriaA);
    QWidget* b = new QLineEdit(estadoB == QLatin1String("dentro") ? a : &janela);
    if (estadoB != QLatin1String("semNome"))
        b->setObjectName(QStringLiteral("b"));
    b->setGeometry(geometriaB);
    // Hiding it explicitly before the window is shown matters: show() then leaves it hidden, while
    // it brings up the other children.
    b->setHidden(estadoB == QLatin1String("oculto"));
    janela.show();

    const QStringList problemas = ProblemasLayout(&janela);
    // The count comes first: a mismatch ends the test here, so the loop's at(i) stays in range.
    QCOMPARE(problemas.size(), esperados.size());
    for (qsizetype i = 0; i < esperados.size(); ++i)
        QVERIFY2(problemas.at(i).startsWith(esperados.at(i)), qPrintable(problemas.at(i)));
    // The yes-or-no form must agree with the list for the same window; the text it may leave in
    // relato is not compared.
    QByteArray relato;
    QCOMPARE(LayoutSemProblemas(&janela, relato), esperados.isEmpty());
}

void TstVerificaLayout::abasETitulos_data()
{
    // A tab widget and a grid of two columns side by side in a window of 400 x 200 px: the tabs' captions,
    // the grid's headings and the first column's width; the problems expected, each by its beginning.
    QTest::addColumn<QStringList>("abas");
    QTest::addColumn<QStringList>("titulos");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QStringList>("esperados");

    const QStringList duasAbas{QStringLiteral("Geologia"), QStringLiteral("Pesquisa")};
    // Far wider than the 190 px tab widget at ordinary font sizes.
    const QString longa = QStringLiteral("Minério/Geologia da Jazida e Reservas Lavráveis do Depósito");
    QTest::newRow("tudo cabe") << duasAbas << QStringList{QStringLiteral("Mês"), QStringLiteral("Total")} << 100
                               << QStringList{};
    // One beginning is expected though three tabs are too long: which of them are cut and which
    // are scrolled off depends on the style, and abasETitulos() accepts further reports.
    QTest::newRow("aba cortada ou fora da faixa")
        << QStringList{longa, longa, longa} << QStringList{QStringLiteral("Mês"), QStringLiteral("Total")} << 100
        << QStringList{QStringLiteral("abas tab")};
    QTest::newRow("título cortado") << duasAbas
                                    << QStringList{QStringLiteral("Utilização nesta Mina (t)"), QStringLiteral("Total")}
                                    << 40 << QStringList{QStringLiteral("grade heading \"Utilização nesta Mina (t)\"")};
    // Broken by hand into three lines, the heading needs only the width of its longest line, so 90
    // px are expected to do.
    QTest::newRow("título em linhas que cabem")
        << duasAbas << QStringList{QStringLiteral("Utilização\nnesta\nMina (t)"), QStringLiteral("Total")} << 90
        << QStringList{};
}

void TstVerificaLayout::abasETitulos()
{
    QFETCH(QStringList, abas);
    QFETCH(QStringList, titulos);
    QFETCH(int, largura);
    QFETCH(QStringList, esperados);

    QWidget janela;
    janela.setObjectName(QStringLiteral("janela"));
    janela.resize(400, 200);
    auto* pasta = new QTabWidget(&janela);
    pasta->setObjectName(QStringLiteral("abas"));
    pasta->setGeometry(0, 0, 190, 150);
    for (const QString& aba : abas)
        pasta->addTab(new QWidget, aba);
    // The two rows have no items, so no cell text can add a problem to those of the tabs and
    // headings.
    QStandardItemModel modelo(2, 2);
    modelo.setHorizontalHeaderLabels(titulos);
    auto* grade = new QTableView(&janela);
    grade->setObjectName(QStringLiteral("grade"));
    grade->setGeometry(200, 0, 190, 150);
    grade->setModel(&modelo);
    // Room for four lines of text, so that the heading of three lines is not cut in height and the
    // column's width decides.
    grade->horizontalHeader()->setMinimumHeight(4 * grade->fontMetrics().lineSpacing());
    grade->setColumnWidth(0, largura);
    grade->setColumnWidth(1, 60);
    janela.show();

    const QStringList problemas = ProblemasLayout(&janela);
    // A lower bound only: a row that expects a problem may meet more of the same kind. On failure
    // the whole list is printed.
    QVERIFY2(problemas.size() >= esperados.size(), qPrintable(problemas.join(QLatin1Char('\n'))));
    for (const QString& esperado : esperados)
        QVERIFY2(std::any_of(problemas.cbegin(), problemas.cend(),
                             [&esperado](const QString& p) { return p.startsWith(esperado); }),
                 qPrintable(problemas.join(QLatin1Char('\n'))));
    // The bound above lets everything pass when nothing is expected, so the rows that fit need
    // this strict check.
    if (esperados.isEmpty())
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
}

void TstVerificaLayout::figuras_data()
{
    // A grid cell of the width and row height given, after a first column of the width given, holding the text:
    // what the check finds (empty: nothing), after the cell's name and text. Only figures count (a text whose first
    // word has a digit and no letter, a short unit after it at most).
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("primeira");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");
    // Starts with a space because figuras() appends it straight after the closing quote of the
    // cell's text.
    QTest::addColumn<QString>("problema");
    const QString valor = QStringLiteral("56.000.000,00");
    const QString curta = QStringLiteral(" needs");
    QTest::newRow("a figure that fits") << valor << 100 << 120 << 18 << QString();
    QTest::newRow("a figure cut short") << valor << 100 << 60 << 18 << curta;
    QTest::newRow("a figure with its unit, cut") << QStringLiteral("1.235.000 t") << 100 << 40 << 18 << curta;
    QTest::newRow("a cost per unit, cut") << QStringLiteral("1,0000 R$/t") << 100 << 40 << 18 << curta;
    QTest::newRow("a title's number, cut") << QStringLiteral("100.001/2001") << 100 << 40 << 18 << curta;
    // As narrow as the cut figures above, at 40 px, but its first word has no digit: a shortened
    // name is let pass.
    QTest::newRow("a name cut short") << QStringLiteral("Cassiterita Aluvionar") << 100 << 40 << 18 << QString();
    // The first word is a figure, but what follows is more than a short unit, so the cell counts
    // as a name.
    QTest::newRow("a name after a figure")
        << QStringLiteral("1.500 t   Minério de Ferro Hematítico") << 100 << 40 << 18 << QString();
    // Wide enough at 120 px; the row of 11 px instead of 18 shows that a slight lack of height is
    // let pass.
    QTest::newRow("a figure in a row a little low") << valor << 100 << 120 << 11 << QString();
    // The column is wide enough for the text, but 300 + 120 = 420 goes past the grid's 390 px.
    QTest::newRow("a figure cut at the grid's edge") << valor << 300 << 120 << 18 << QStringLiteral(" runs");
    // The column starts at 400, already past the grid's 390 px: nothing of it shows, so nothing is
    // cut.
    QTest::newRow("a figure past the grid's edge, out of view") << valor << 400 << 120 << 18 << QString();
}

void TstVerificaLayout::figuras()
{
    QFETCH(QString, texto);
    QFETCH(int, primeira);
    QFETCH(int, largura);
    QFETCH(int, altura);
    QFETCH(QString, problema);
    QWidget janela;
    janela.setObjectName(QStringLiteral("janela"));
    janela.resize(400, 200);
    QStandardItemModel modelo(1, 2);
    modelo.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    modelo.setItem(0, 1, new QStandardItem(texto));
    auto* grade = new QTableView(&janela);
    grade->setObjectName(QStringLiteral("grade"));
    grade->setGeometry(0, 0, 390, 190);
    grade->setModel(&modelo);
    grade->setColumnWidth(0, primeira);
    grade->setColumnWidth(1, largura);
    grade->setRowHeight(0, altura);
    janela.show();
    // A window not exposed in time fails the test here, before the check can judge a grid that is
    // not yet on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    const QStringList problemas = ProblemasLayout(&janela);
    // An exact count, unlike in abasETitulos(): a second report about the same cell would fail. It
    // also makes first() valid below.
    QCOMPARE(problemas.size(), problema.isEmpty() ? 0 : 1);
    if (!problema.isEmpty())
        QVERIFY2(problemas.first().startsWith(QStringLiteral("grade row 0 column \"B\": \"%1\"").arg(texto) + problema),
                 qPrintable(problemas.first()));
}

// Makes the application object that widgets need before any test runs. The moc file is included
// after it because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TstVerificaLayout)
#include "tst_verificalayout.moc"
