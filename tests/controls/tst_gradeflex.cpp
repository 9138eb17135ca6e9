// The flex grid: headings and alignment from the format string, rows hidden by height, tick marks set
// from a click handler, and the generic ascending sort that carries heights and marks with the rows.
#include "controls/GradeFlex.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace zev;

class TestGradeFlex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void formatStringDaCabecalhosEAlinhamento();
    void alturaZeroOcultaLinha();
    void cliqueMarcaLinha();
    void ordenaNumerosComoNumeros();
    void preenchidaLinhaALinhaComoDeUmaVez();
    void linhasTiradasDeixamLargura();
    void linhaMostradaPedeSeuEspaco();

private:
    QTableView* visao() const { return qobject_cast<QTableView*>(m_grade->visao()); }
    std::unique_ptr<GradeFlex> m_grade;
};

void TestGradeFlex::init()
{
    m_grade = std::make_unique<GradeFlex>();
    m_grade->setFormatString(QStringLiteral("Seq|T|^Seleção |<CPF/CNPJ        |>Ano-Base"));
    m_grade->setLarguraColuna(0, 0);
    m_grade->setLinhas(4);
    const QStringList cpfs{"333.333.333-33", "111.111.111-11", "222.222.222-22"};
    const QStringList anos{"2008", "10", "9"};
    for (int l = 1; l <= 3; ++l) {
        m_grade->setTexto(l, 0, QStringLiteral("1"));
        m_grade->setTexto(l, 1, l == 2 ? QStringLiteral("J") : QStringLiteral("F"));
        m_grade->setTexto(l, 3, cpfs[l - 1]);
        m_grade->setTexto(l, 4, anos[l - 1]);
    }
    m_grade->setColunaMarca(2);
    m_grade->resize(600, 300);
    m_grade->show();
    QApplication::setActiveWindow(m_grade.get());
    QVERIFY(QTest::qWaitForWindowActive(m_grade.get()));
}

void TestGradeFlex::cleanup()
{
    m_grade.reset();
}

void TestGradeFlex::formatStringDaCabecalhosEAlinhamento()
{
    QCOMPARE(m_grade->colunas(), 5);
    QCOMPARE(m_grade->texto(0, 2), QStringLiteral("Seleção "));
    QCOMPARE(visao()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("CPF/CNPJ        "));
    QVERIFY(visao()->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignHCenter);
    QVERIFY(visao()->model()->index(0, 4).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    QVERIFY(m_grade->larguraColuna(3) > m_grade->larguraColuna(1)); // sized to the heading text
    QVERIFY(visao()->isColumnHidden(0));
    QCOMPARE(m_grade->tabela().colunas.size(), 4);
}

void TestGradeFlex::alturaZeroOcultaLinha()
{
    m_grade->setAlturaLinha(2, 0);
    QVERIFY(!m_grade->linhaVisivel(2));
    QVERIFY(visao()->isRowHidden(1));
    QCOMPARE(m_grade->tabela().linhas.size(), 2);
    m_grade->setAlturaLinha(2, 240);
    QVERIFY(m_grade->linhaVisivel(2));
    QVERIFY(!visao()->isRowHidden(1));
    QCOMPARE(visao()->rowHeight(1), 16);

    // The heading row hidden by height 0 takes the heading away.
    m_grade->setAlturaLinha(0, 0);
    QVERIFY(visao()->horizontalHeader()->isHidden());
}

void TestGradeFlex::cliqueMarcaLinha()
{
    int totSel = 0;
    connect(m_grade.get(), &GradeFlex::Click, this, [&] {
        if (m_grade->colunaMouse() != 2)
            return;
        const int linha = m_grade->linhaAtual();
        m_grade->setMarcada(linha, !m_grade->marcada(linha));
        totSel += m_grade->marcada(linha) ? 1 : -1;
    });
    QVERIFY(!m_grade->marcada(2));
    QTest::mouseClick(visao()->viewport(), Qt::LeftButton, {},
                      visao()->visualRect(visao()->model()->index(1, 2)).center());
    QCOMPARE(m_grade->linhaAtual(), 2);
    QVERIFY(m_grade->marcada(2));
    QCOMPARE(totSel, 1);
    QCOMPARE(m_grade->tabela().linhas[1][1], QStringLiteral("\u2611"));
    QCOMPARE(m_grade->tabela().linhas[0][1], QStringLiteral("\u2610"));

    // A click in another column marks nothing.
    QTest::mouseClick(visao()->viewport(), Qt::LeftButton, {},
                      visao()->visualRect(visao()->model()->index(0, 3)).center());
    QVERIFY(!m_grade->marcada(1));
    QCOMPARE(totSel, 1);
}

void TestGradeFlex::ordenaNumerosComoNumeros()
{
    m_grade->setMarcada(3, true);
    m_grade->setAlturaLinha(1, 0);
    m_grade->ordena(4); // "2008", "10", "9"
    QCOMPARE(m_grade->texto(1, 4), QStringLiteral("9"));
    QCOMPARE(m_grade->texto(2, 4), QStringLiteral("10"));
    QCOMPARE(m_grade->texto(3, 4), QStringLiteral("2008"));
    QVERIFY(m_grade->marcada(1));                               // the mark of "9" travelled with it
    QVERIFY(!m_grade->linhaVisivel(3));                         // and the hidden row of "2008"
    QCOMPARE(m_grade->texto(0, 4), QStringLiteral("Ano-Base")); // the heading stays

    m_grade->ordena(3);
    QCOMPARE(m_grade->texto(1, 3), QStringLiteral("111.111.111-11"));
    QCOMPARE(m_grade->texto(3, 3), QStringLiteral("333.333.333-33"));
}

// A grid filled a row and a cell at a time ends with the rows, heights and column widths of one laid out whole;
// a heading given after the rows still widens its column, and rows taken away and added back come back empty.
void TestGradeFlex::preenchidaLinhaALinhaComoDeUmaVez()
{
    const auto preenche = [](GradeFlex& grade, bool linhaALinha) {
        grade.setColunas(4);
        grade.setLinhasFixas(1);
        grade.setLinhas(linhaALinha ? 1 : 9);
        for (int c = 0; c < 4; ++c) {
            grade.setTexto(0, c, QStringLiteral("C%1").arg(c));
            grade.setLarguraColuna(c, c == 3 ? 0 : 600);
        }
        for (int l = 1; l <= 8; ++l) {
            if (linhaALinha)
                grade.setLinhas(l + 1);
            grade.setTexto(l, 0, QString::number(l * 111111));
            grade.setTexto(l, 1, QStringLiteral("NOME ").repeated(l));
            grade.setTexto(l, 2, QStringLiteral("x"));
            if (l == 4)
                grade.setAlturaLinha(l, 0);
        }
    };
    GradeFlex aos(nullptr);
    GradeFlex inteira(nullptr);
    for (GradeFlex* grade : {&aos, &inteira}) {
        grade->resize(500, 250);
        grade->show();
    }
    preenche(aos, true);
    preenche(inteira, false);
    inteira.setLinhasFixas(1); // laid out and measured whole again
    auto* va = qobject_cast<QTableView*>(aos.visao());
    auto* vi = qobject_cast<QTableView*>(inteira.visao());
    QCOMPARE(va->model()->rowCount(), 8);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(va->columnWidth(c), vi->columnWidth(c));
    for (int l = 0; l < 8; ++l) {
        QCOMPARE(va->isRowHidden(l), l == 3);
        QCOMPARE(va->rowHeight(l), vi->rowHeight(l));
    }
    QVERIFY(va->columnWidth(1) > 600 / 15); // widened to the longest name

    const int antes = va->columnWidth(2);
    aos.setTexto(0, 2, QStringLiteral("UM TÍTULO DE COLUNA BEM MAIS LONGO"));
    QVERIFY(va->columnWidth(2) > antes);

    aos.setLinhas(3);
    QCOMPARE(va->model()->rowCount(), 2);
    aos.setLinhas(5);
    QCOMPARE(va->model()->rowCount(), 4);
    QCOMPARE(aos.texto(4, 1), QString());
    QCOMPARE(aos.texto(2, 1), QStringLiteral("NOME NOME "));
    QCOMPARE(va->model()->index(3, 1).data().toString(), QString());
}

// Rows taken away take their texts' room with them: the columns are those of a grid that never held them.
void TestGradeFlex::linhasTiradasDeixamLargura()
{
    const auto preenche = [](GradeFlex& grade, int linhas) {
        grade.setColunas(3);
        grade.setLinhasFixas(1);
        grade.setLinhas(1 + linhas);
        for (int c = 0; c < 3; ++c) {
            grade.setTexto(0, c, QStringLiteral("C%1").arg(c));
            grade.setLarguraColuna(c, 600);
        }
        for (int l = 1; l <= linhas; ++l) {
            grade.setTexto(l, 0, QString::number(l));
            grade.setTexto(l, 1, l == 3 ? QStringLiteral("UM NOME BEM MAIS LONGO QUE OS OUTROS") : QStringLiteral("A"));
            grade.setTexto(l, 2, l == 3 ? QStringLiteral("123.456.789,00") : QStringLiteral("1"));
        }
    };
    GradeFlex encolhida(nullptr);
    GradeFlex curta(nullptr);
    for (GradeFlex* grade : {&encolhida, &curta}) {
        grade->resize(300, 250);
        grade->show();
    }
    preenche(encolhida, 3);
    preenche(curta, 2);
    auto* ve = qobject_cast<QTableView*>(encolhida.visao());
    auto* vc = qobject_cast<QTableView*>(curta.visao());
    QVERIFY(ve->columnWidth(1) > vc->columnWidth(1));
    for (const int linhas : {3, 1}) {
        encolhida.setLinhas(linhas);
        curta.setLinhas(linhas);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(ve->columnWidth(c), vc->columnWidth(c));
    }
}

// A row given its texts while hidden and shown later (a filter lifted) widens its columns to show them whole.
void TestGradeFlex::linhaMostradaPedeSeuEspaco()
{
    GradeFlex grade(nullptr);
    grade.resize(600, 250);
    grade.show();
    grade.setColunas(2);
    grade.setLinhasFixas(1);
    grade.setLinhas(1);
    for (int c = 0; c < 2; ++c)
        grade.setLarguraColuna(c, 600);
    for (int l = 1; l <= 3; ++l) {
        grade.setLinhas(l + 1);
        if (l == 2)
            grade.setAlturaLinha(l, 0);
        grade.setTexto(l, 1, l == 2 ? QStringLiteral("UM NOME BEM MAIS LONGO QUE OS OUTROS") : QStringLiteral("A"));
    }
    grade.setAlturaLinha(2, 240);
    auto* visao = qobject_cast<QTableView*>(grade.visao());
    QVERIFY(visao->columnWidth(1) >
            visao->fontMetrics().horizontalAdvance(QStringLiteral("UM NOME BEM MAIS LONGO QUE OS OUTROS")));
}

QTEST_MAIN(TestGradeFlex)
#include "tst_gradeflex.moc"
