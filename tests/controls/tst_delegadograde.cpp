// The grids' cell painting draws what the style draws: texts of one line that fit (left, right and centred, in
// the grid's font and in bold, selected, current, disabled), texts the cell cuts short and texts of several lines.
#include "controls/DelegadoGrade.h"

#include <QHeaderView>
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
};

void TstDelegadoGrade::desenhaComoOEstilo_data()
{
    QTest::addColumn<bool>("habilitada");
    QTest::addColumn<int>("selecionada");
    QTest::newRow("habilitada") << true << -1;
    QTest::newRow("linha selecionada") << true << 1;
    QTest::newRow("desabilitada") << false << -1;
}

void TstDelegadoGrade::desenhaComoOEstilo()
{
    QFETCH(bool, habilitada);
    QFETCH(int, selecionada);
    QStandardItemModel modelo(6, 4);
    const QStringList textos = {QStringLiteral("1.234,56"),     QStringLiteral("MINA DO CÓRREGO FUNDO"),
                                QStringLiteral("Ouro (g)"),     QStringLiteral("UM TEXTO LONGO QUE A CÉLULA CORTA"),
                                QStringLiteral("duas\nlinhas"), QStringLiteral("x")};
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
            modelo.setItem(l, c, item);
        }
    QTableView visao;
    visao.setModel(&modelo);
    visao.setWordWrap(true);
    visao.setEnabled(habilitada);
    visao.verticalHeader()->hide();
    for (int c = 0; c < 4; ++c)
        visao.setColumnWidth(c, 90 + 20 * c);
    visao.setRowHeight(4, 40);
    visao.resize(500, 260);
    visao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visao));
    visao.setCurrentIndex(modelo.index(3, 1));
    if (selecionada >= 0)
        visao.selectRow(selecionada);
    else
        visao.clearSelection();

    const auto imagem = [&visao](QAbstractItemDelegate* delegado) {
        visao.setItemDelegate(delegado);
        return visao.viewport()->grab().toImage();
    };
    QStyledItemDelegate doEstilo;
    DelegadoGrade nosso;
    const QImage esperada = imagem(&doEstilo);
    const QImage obtida = imagem(&nosso);
    visao.setItemDelegate(nullptr);
    QCOMPARE(obtida.size(), esperada.size());
    int diferentes = 0;
    for (int y = 0; y < esperada.height(); ++y)
        for (int x = 0; x < esperada.width(); ++x)
            diferentes += esperada.pixel(x, y) != obtida.pixel(x, y);
    QCOMPARE(diferentes, 0);
}

QTEST_MAIN(TstDelegadoGrade)
#include "tst_delegadograde.moc"
