// The grids' cell painting draws what the style draws: texts of one line that fit (left, right and centred, in
// the grid's font and in bold, on a background of their own, selected, current, disabled), texts the cell cuts short,
// texts of several lines and lines the cell wraps, in rows of their height, shorter rows and a row of hundreds of lines
// scrolled to its middle; painted again, and in wider columns; and a list's items, whose text the style does not give
// the whole row.
#include "controls/DelegadoGrade.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

using namespace zev;

class TstDelegadoGrade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void desenhaComoOEstilo_data();
    void desenhaComoOEstilo();
    void desenhaListaComoOEstilo();
    void desenhaNaDirecaoDaVista_data();
    void desenhaNaDirecaoDaVista();
};

namespace {

QImage imagem(QAbstractItemView& visao, QAbstractItemDelegate* delegado)
{
    visao.setItemDelegate(delegado);
    return visao.viewport()->grab().toImage();
}

int diferentes(const QImage& esperada, const QImage& obtida)
{
    if (obtida.size() != esperada.size())
        return -1;
    int quantos = 0;
    for (int y = 0; y < esperada.height(); ++y)
        for (int x = 0; x < esperada.width(); ++x)
            quantos += esperada.pixel(x, y) != obtida.pixel(x, y);
    return quantos;
}

} // namespace

void TstDelegadoGrade::desenhaComoOEstilo_data()
{
    QTest::addColumn<bool>("habilitada");
    QTest::addColumn<int>("selecionada");
    QTest::addColumn<int>("rolagem");
    QTest::addColumn<QPoint>("atual"); // column, row
    QTest::newRow("habilitada") << true << -1 << 0 << QPoint(1, 3);
    QTest::newRow("atual numa linha que cabe") << true << -1 << 0 << QPoint(0, 0);
    QTest::newRow("linha selecionada") << true << 1 << 0 << QPoint(1, 3);
    QTest::newRow("desabilitada") << false << -1 << 0 << QPoint(1, 3);
    QTest::newRow("rolada até o meio da linha alta") << true << 5 << 900 << QPoint(2, 5);
}

void TstDelegadoGrade::desenhaComoOEstilo()
{
    QFETCH(bool, habilitada);
    QFETCH(int, selecionada);
    QFETCH(int, rolagem);
    QFETCH(QPoint, atual);
    QStandardItemModel modelo(6, 4);
    QString lista = QStringLiteral("Não há informação sobre a Situação Operacional do(s) seguinte(s) VELM(s): ");
    for (int i = 1; i <= 200; ++i)
        lista += QStringLiteral("\n=> %1/1999, ").arg(i, 6, 10, QLatin1Char('0'));
    const QStringList textos = {QStringLiteral("1.234,56"),
                                QStringLiteral("MINA DO CÓRREGO FUNDO"),
                                QStringLiteral("Ouro (g)"),
                                QStringLiteral("UM TEXTO LONGO QUE A CÉLULA CORTA"),
                                QStringLiteral("duas\nlinhas"),
                                QStringLiteral("x"),
                                QStringLiteral("uma linha longa que a célula quebra em várias"),
                                lista};
    const Qt::Alignment alinhamentos[] = {Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                          Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop};
    for (int l = 0; l < 6; ++l)
        for (int c = 0; c < 4; ++c) {
            auto* item = new QStandardItem(textos.at((l + c) % textos.size()));
            item->setTextAlignment(alinhamentos[c]);
            if (l == 2) {
                QFont negrito;
                negrito.setBold(true);
                item->setFont(negrito);
            }
            if (l == 3)
                item->setBackground(QColor(0xFF, 0xF0, 0xC0));
            modelo.setItem(l, c, item);
        }
    QTableView visao;
    visao.setModel(&modelo);
    visao.setWordWrap(true);
    visao.setEnabled(habilitada);
    visao.verticalHeader()->hide();
    for (int c = 0; c < 4; ++c)
        visao.setColumnWidth(c, 90 + 20 * c);
    // Rows 1 and 5 as tall as their texts (row 5 holds the list of 200 titles), row 4 taller than one line.
    visao.resizeRowToContents(1);
    visao.resizeRowToContents(5);
    visao.setRowHeight(4, 40);
    visao.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    visao.resize(500, 260);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    QVERIFY(visao.rowHeight(5) > 200 * visao.fontMetrics().lineSpacing());
    visao.verticalScrollBar()->setValue(rolagem);
    visao.setCurrentIndex(modelo.index(atual.y(), atual.x()));
    if (selecionada >= 0)
        visao.selectRow(selecionada);
    else
        visao.clearSelection();

    QStyledItemDelegate doEstilo;
    // Painted again from the layouts and measures the delegate kept, and once the columns are wider.
    DelegadoGrade nosso;
    const QImage esperada = imagem(visao, &doEstilo);
    QCOMPARE(diferentes(esperada, imagem(visao, &nosso)), 0);
    QCOMPARE(diferentes(esperada, imagem(visao, &nosso)), 0);
    for (int c = 0; c < 4; ++c)
        visao.setColumnWidth(c, visao.columnWidth(c) + 15);
    const QImage alargada = imagem(visao, &doEstilo);
    QCOMPARE(diferentes(alargada, imagem(visao, &nosso)), 0);
    visao.setItemDelegate(nullptr);
}

// A list of the grouping screens' kind, whose style does not give the text the whole row: sorted title numbers, one of
// them selected and current in the focused list, a long one cut short.
void TstDelegadoGrade::desenhaListaComoOEstilo()
{
    QListWidget lista;
    lista.setUniformItemSizes(true);
    lista.setSortingEnabled(true);
    lista.addItems({QStringLiteral("100.002/2001"), QStringLiteral("100.000/2001"), QStringLiteral("099.999/2008"),
                    QStringLiteral("UM TEXTO LONGO QUE A LISTA CORTA AO MEIO")});
    lista.item(1)->setBackground(QColor(0xFF, 0xF0, 0xC0));
    lista.resize(120, 90);
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    lista.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&lista));
    lista.setFocus();
    lista.setCurrentRow(2);
    QStyledItemDelegate doEstilo;
    DelegadoGrade nosso;
    const QImage esperada = imagem(lista, &doEstilo);
    QCOMPARE(diferentes(esperada, imagem(lista, &nosso)), 0);
    lista.setItemDelegate(nullptr);
}

void TstDelegadoGrade::desenhaNaDirecaoDaVista_data()
{
    // A text of one line whose own direction may not be the view's, which the style sets in the view's: a name that
    // begins in a script written from the right in a grid written from the left, and a title number and such a name
    // in a grid written from the right.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Qt::LayoutDirection>("direcao");
    QTest::newRow("Hebrew, then figures and letters") << QStringLiteral("שלום 123 abc") << Qt::LeftToRight;
    QTest::newRow("Arabic") << QStringLiteral("مرحبا بالعالم") << Qt::LeftToRight;
    QTest::newRow("a title number, from the right") << QStringLiteral("100.002/2001") << Qt::RightToLeft;
    QTest::newRow("Hebrew, from the right") << QStringLiteral("שלום 123 abc") << Qt::RightToLeft;
}

void TstDelegadoGrade::desenhaNaDirecaoDaVista()
{
    QFETCH(QString, texto);
    QFETCH(Qt::LayoutDirection, direcao);
    QStandardItemModel modelo(2, 3);
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                          Qt::AlignHCenter | Qt::AlignVCenter};
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QStandardItem(texto);
            item->setTextAlignment(alinhamentos[c]);
            modelo.setItem(l, c, item);
        }
    QTableView visao;
    visao.setLayoutDirection(direcao);
    visao.setModel(&modelo);
    for (int c = 0; c < 3; ++c)
        visao.setColumnWidth(c, 160);
    visao.resize(520, 120);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    visao.setCurrentIndex(modelo.index(1, 1));
    QStyledItemDelegate doEstilo;
    DelegadoGrade nosso;
    const QImage esperada = imagem(visao, &doEstilo);
    QCOMPARE(diferentes(esperada, imagem(visao, &nosso)), 0);
    visao.setItemDelegate(nullptr);
}

QTEST_MAIN(TstDelegadoGrade)
#include "tst_delegadograde.moc"
