// The grids' column widths: the room free at a grid's right goes to the figures first and to the names after; a
// figure still short takes the room other columns hold beyond their texts, and widens its column past the grid
// when there is none; the grid's edge cuts no column of figures; a column the user resizes keeps its width; the array
// grid widens a column as a wider figure is typed into it, and for its footer.
#include "VerificaLayout.h"
#include "controls/GradeMatriz.h"
#include "controls/LargurasColunas.h"
#include "controls/PreenchimentoGrade.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

using namespace zev;
using namespace zev::teste;

namespace {

const QString kFigura = QStringLiteral("999.999.999.999,49");
const QString kNome = QStringLiteral("Companhia de Mineração e Beneficiamento de Areias Industriais do Vale");

// The room a cell of the view asks for its text.
int precisa(const QTableView& visao, int linha, int coluna)
{
    QStyleOptionViewItem opcao;
    opcao.initFrom(&visao);
    opcao.font = visao.font();
    opcao.fontMetrics = visao.fontMetrics();
    const QModelIndex indice = visao.model()->index(linha, coluna);
    return visao.itemDelegate()->sizeHint(opcao, indice).width() + (visao.showGrid() ? 1 : 0);
}

} // namespace

class TstLargurasColunas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reparte_data();
    void reparte();
    void larguraDoUsuario();
    void larguraDoUsuarioAntesDeUmaFigura();
    void digitadaERodape();
    void colunaOcultaCedeEspaco();
    void textosMedidosPorInteiro();
    void larguraDoMaisLargo_data();
    void larguraDoMaisLargo();
    void preenchidaAosPoucos_data();
    void preenchidaAosPoucos();
};

void TstLargurasColunas::reparte_data()
{
    // A grid of three columns in a view of 300 px: the widths given, the texts of the one row, and what each
    // column becomes: "=" its width given, "<" narrower (never below its text), "F" its text whole, "c" its text
    // still cut; and whether the columns run past the view.
    QTest::addColumn<QList<int>>("larguras");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<bool>("rola");
    // clang-format off
    QTest::newRow("all fit")                  << QList<int>{60, 60, 80} << QStringList{"a", "b", "1.234,56"} << "===" << false;
    QTest::newRow("a figure in the free room") << QList<int>{60, 60, 60} << QStringList{"a", "b", kFigura} << "==F" << false;
    QTest::newRow("figures before names")      << QList<int>{60, 60, 60} << QStringList{kNome, "b", kFigura} << "c=F" << false;
    QTest::newRow("a name takes the free room only") << QList<int>{60, 60, 60} << QStringList{kNome, "b", "1"} << "c==" << false;
    QTest::newRow("a figure takes the room a column holds beyond its text")
        << QList<int>{150, 90, 40} << QStringList{"a", "b", kFigura} << "<=F" << false;
    QTest::newRow("the columns before a figure the grid's edge would cut give it room")
        << QList<int>{150, 100, 80} << QStringList{"a", "b", "1.234,56"} << "<==" << false;
    QTest::newRow("a figure widens past the grid, from the grid's edge")
        << QList<int>{140, 140, 40} << QStringList{kNome, kNome, kFigura} << "=cF" << true;
    // clang-format on
}

void TstLargurasColunas::reparte()
{
    QFETCH(QList<int>, larguras);
    QFETCH(QStringList, textos);
    QFETCH(QString, esperado);
    QFETCH(bool, rola);
    QWidget janela;
    QTableView visao(&janela);
    visao.setGeometry(0, 0, 300, 200);
    visao.verticalHeader()->hide();
    QStandardItemModel modelo(1, 3);
    modelo.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    visao.setModel(&modelo);
    auto* ajuste = new LargurasColunas(&visao);
    for (int c = 0; c < 3; ++c)
        ajuste->defineLargura(c, larguras.at(c));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    for (int c = 0; c < 3; ++c)
        modelo.setItem(0, c, new QStandardItem(textos.at(c)));

    const QHeaderView* cabecalho = visao.horizontalHeader();
    for (int c = 0; c < 3; ++c) {
        const int largura = cabecalho->sectionSize(c);
        const QByteArray onde = QStringLiteral("column %1: %2 px, its text needs %3")
                                    .arg(c)
                                    .arg(largura)
                                    .arg(precisa(visao, 0, c))
                                    .toUtf8();
        switch (esperado.at(c).toLatin1()) {
        case '=':
            QVERIFY2(largura == larguras.at(c), onde.constData());
            break;
        case '<':
            QVERIFY2(largura < larguras.at(c) && largura >= precisa(visao, 0, c), onde.constData());
            break;
        case 'F':
            QVERIFY2(largura >= precisa(visao, 0, c), onde.constData());
            break;
        default:
            QVERIFY2(largura > larguras.at(c) && largura < precisa(visao, 0, c), onde.constData());
        }
    }
    QCOMPARE(cabecalho->length() > visao.viewport()->width(), rola);
    if (!rola)
        QVERIFY(cabecalho->length() <= visao.viewport()->width());
    // The grid's edge cuts no figure: a figure's column stands whole in view or starts at the edge.
    for (int c = 0; c < 3; ++c)
        if (LargurasColunas::ehFigura(textos.at(c))) {
            const int inicio = cabecalho->sectionViewportPosition(c);
            QVERIFY2(inicio + cabecalho->sectionSize(c) <= visao.viewport()->width() ||
                         inicio == visao.viewport()->width(),
                     qPrintable(QStringLiteral("column %1 at %2 px, %3 px wide, in a view of %4 px")
                                    .arg(c)
                                    .arg(inicio)
                                    .arg(cabecalho->sectionSize(c))
                                    .arg(visao.viewport()->width())));
        }
}

void TstLargurasColunas::larguraDoUsuario()
{
    // A column the user widens stays so when the texts change, and one narrowed stays narrowed.
    QWidget janela;
    QTableView visao(&janela);
    visao.setGeometry(0, 0, 300, 200);
    QStandardItemModel modelo(2, 2);
    visao.setModel(&modelo);
    auto* ajuste = new LargurasColunas(&visao);
    ajuste->defineLargura(0, 60);
    ajuste->defineLargura(1, 60);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    visao.horizontalHeader()->resizeSection(0, 150);
    visao.horizontalHeader()->resizeSection(1, 40);
    modelo.setItem(1, 0, new QStandardItem(QStringLiteral("a")));
    modelo.setItem(1, 1, new QStandardItem(QStringLiteral("b")));
    QCOMPARE(visao.horizontalHeader()->sectionSize(0), 150);
    QCOMPARE(visao.horizontalHeader()->sectionSize(1), 40);
}

void TstLargurasColunas::larguraDoUsuarioAntesDeUmaFigura()
{
    // The user widens a column until the grid's edge crosses the figures after it: a wider figure typed in, or the
    // grid scrolled down, lays the columns out again without taking back the room the user gave.
    QWidget janela;
    QTableView visao(&janela);
    visao.setGeometry(0, 0, 300, 200);
    visao.verticalHeader()->hide();
    QStandardItemModel modelo(40, 3);
    visao.setModel(&modelo);
    auto* ajuste = new LargurasColunas(&visao);
    for (const auto& [coluna, largura] : {std::pair{0, 100}, {1, 100}, {2, 80}})
        ajuste->defineLargura(coluna, largura);
    for (int l = 0; l < 40; ++l)
        for (int c = 0; c < 3; ++c)
            modelo.setItem(l, c, new QStandardItem(c == 2 ? QStringLiteral("1.234,56") : QStringLiteral("a")));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QHeaderView* cabecalho = visao.horizontalHeader();
    cabecalho->resizeSection(0, 180);
    modelo.setItem(0, 2, new QStandardItem(QStringLiteral("12.345.678,56")));
    QCOMPARE(cabecalho->sectionSize(0), 180);
    visao.verticalScrollBar()->setValue(visao.verticalScrollBar()->maximum());
    QCOMPARE(cabecalho->sectionSize(0), 180);
}

void TstLargurasColunas::digitadaERodape()
{
    // The array grid's figure column widens as a wider figure is typed into it, and for a wider footer; the
    // layout check then finds every figure whole.
    QWidget janela;
    janela.setObjectName(QStringLiteral("janela"));
    janela.resize(400, 300);
    auto* grade = new GradeMatriz(&janela);
    grade->setObjectName(QStringLiteral("grade"));
    grade->setGeometry(0, 0, 400, 300);
    auto matriz = std::make_shared<MatrizGrade>(3, 2);
    grade->defineColunas({ColunaGrade(QStringLiteral("Mês"), 600).trava(),
                          ColunaGrade(QStringLiteral("Valor"), 900).direita().formato(QStringLiteral("##,##0.#0"))});
    grade->setRodapesVisiveis(true);
    grade->setMatriz(matriz);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const auto* visao = static_cast<QTableView*>(grade->visao());
    const int antes = visao->columnWidth(1);
    QCOMPARE(antes, 60);

    grade->setCelulaAtual(1, 1);
    grade->visao()->setFocus();
    QTest::keyClicks(grade->visao(), QStringLiteral("99999999999999"));
    grade->confirmaEdicao();
    QCOMPARE(grade->textoCelula(1, 1), QStringLiteral("99.999.999.999.999,00"));
    QVERIFY(visao->columnWidth(1) > antes);
    VERIFICA_LAYOUT(&janela);

    const int comCelula = visao->columnWidth(1);
    grade->setRodape(1, QStringLiteral("1.199.999.999.999.999,00"));
    QVERIFY(visao->columnWidth(1) > comCelula);
    QVERIFY(visao->columnWidth(1) >=
            QFontMetrics(grade->font()).horizontalAdvance(QStringLiteral("1.199.999.999.999.999,00")) + 6);
}

void TstLargurasColunas::colunaOcultaCedeEspaco()
{
    // A name cut short by a full grid gets the room of a column the screen hides, at once.
    QWidget janela;
    janela.resize(300, 200);
    auto* grade = new GradeMatriz(&janela);
    grade->setGeometry(0, 0, 300, 200);
    auto matriz = std::make_shared<MatrizGrade>(2, 3);
    matriz->setValor(0, 1, kNome);
    grade->defineColunas({ColunaGrade(QStringLiteral("A"), 1500), ColunaGrade(QStringLiteral("Nome"), 1500),
                          ColunaGrade(QStringLiteral("C"), 1500)});
    grade->setMatriz(matriz);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const auto* visao = static_cast<QTableView*>(grade->visao());
    const int cortada = visao->columnWidth(1);
    grade->setVisivel(2, false);
    QVERIFY2(visao->columnWidth(1) > cortada, qPrintable(QString::number(visao->columnWidth(1))));
}

void TstLargurasColunas::textosMedidosPorInteiro()
{
    // A column that already asks a wide text's room lays out only the texts that may ask more: each text of a long
    // grid, in whatever order it comes, still fits whole, the pairs that shaping sets apart, accents and tabs too.
    const QStringList textos = {QStringLiteral("1.234.567,89"),     QStringLiteral("AVAVAVAVAVAVAVAV"),
                                QStringLiteral("WAWAWAWAWAWAWA"),   QStringLiteral("T.T.T.T.T.T.T.T."),
                                QStringLiteral("ffffiiiiffffiiii"), QStringLiteral("AÇÃO ÉÍÓÚ ÂÊÔ àèìòù"),
                                QStringLiteral("a\tb\tc"),          QStringLiteral("Lj Ly Ty Yo Vo Wa"),
                                QStringLiteral("r,r,r,r,r,r,r,r,"), QStringLiteral("1.234.567,8")};
    // Then texts each a letter wider than the one before.
    QStringList crescentes;
    for (int i = 0; i < 12; ++i)
        crescentes << QStringLiteral("Mina Nova ") + QString(i, u'i');
    for (int inicio = 0; inicio < textos.size() + 1; ++inicio) {
        const QStringList& lista = inicio < textos.size() ? textos : crescentes;
        QStandardItemModel modelo(lista.size(), 1);
        for (int i = 0; i < lista.size(); ++i)
            modelo.setItem(i, new QStandardItem(lista[(inicio + i) % lista.size()]));
        QTableView visao;
        visao.resize(600, 400);
        visao.setModel(&modelo);
        LargurasColunas larguras(&visao);
        larguras.defineLargura(0, 10);
        visao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&visao));
        larguras.remede();
        for (int i = 0; i < lista.size(); ++i)
            QVERIFY2(visao.columnWidth(0) >= precisa(visao, i, 0), qPrintable(QStringLiteral("%1: %2 < %3")
                                                                                  .arg(modelo.item(i)->text())
                                                                                  .arg(visao.columnWidth(0))
                                                                                  .arg(precisa(visao, i, 0))));
    }
}

void TstLargurasColunas::larguraDoMaisLargo_data()
{
    // Texts of nearly one width, which the column measures without laying most of them out: it takes the room of the
    // widest exactly, whatever order they come in, the widest a text that kerning sets closer or one that does not.
    // Pairs that shaping sets closer ("11", "AV", "To"), a last glyph that reaches past its advance ("a", "f"), blanks
    // inside and at the end, accents and the no-break space.
    QTest::addColumn<QString>("familia");
    QTest::addColumn<bool>("negrito");
    QTest::addColumn<QStringList>("textos");
    const QStringList figuras = {QStringLiteral("1.111.111,11"),   QStringLiteral("1.011.101,10"),
                                 QStringLiteral("0.000.000,00"),   QStringLiteral("7.111.171,17"),
                                 QStringLiteral("1.111.111,1a"),   QStringLiteral("4.444.444,44 t"),
                                 QStringLiteral("11.111.111,11 t")};
    const QStringList nomes = {QStringLiteral("  VELM 111.111/2001  -  Canga"),
                               QStringLiteral("  VELM 100.000/2001  -  Canga"),
                               QStringLiteral("  VELM 100.000/2001  -  Cang0"),
                               QStringLiteral("  VELM 111.000/2001  -  Cangf   "),
                               QStringLiteral("AVATAR To Yo Wa Lj ÁVÓ"),
                               QStringLiteral("AVATAR\u00A0To Yo Wa Lj ÁVÓ"),
                               QStringLiteral("Ação de Mineração"),
                               QStringLiteral("Acao de Mineracao")};
    for (const bool negrito : {false, true}) {
        const QString peso = negrito ? QStringLiteral(", bold") : QString();
        QTest::newRow(qPrintable(QStringLiteral("figures, Liberation Sans") + peso))
            << QStringLiteral("Liberation Sans") << negrito << figuras;
        QTest::newRow(qPrintable(QStringLiteral("names, Liberation Sans") + peso))
            << QStringLiteral("Liberation Sans") << negrito << nomes;
        QTest::newRow(qPrintable(QStringLiteral("names, the system's font") + peso)) << QString() << negrito << nomes;
    }
}

void TstLargurasColunas::larguraDoMaisLargo()
{
    QFETCH(QString, familia);
    QFETCH(bool, negrito);
    QFETCH(QStringList, textos);
    for (qsizetype inicio = 0; inicio < textos.size(); ++inicio) {
        // Each order in a size of its own, so that what the grids measured in another order is not found again.
        QFont fonte = QApplication::font();
        if (!familia.isEmpty())
            fonte.setFamilies({familia});
        fonte.setPointSizeF(8.25 + 0.01 * static_cast<double>(inicio));
        QFont forte = fonte;
        forte.setBold(true);
        // The width of a column of 10 px that holds the texts, every other one in bold when asked for.
        const auto largura = [&](const QStringList& lista) {
            QStandardItemModel modelo(static_cast<int>(lista.size()), 1);
            for (qsizetype i = 0; i < lista.size(); ++i) {
                auto* item = new QStandardItem(lista[i]);
                if (negrito && i % 2 == 1)
                    item->setFont(forte);
                modelo.setItem(static_cast<int>(i), item);
            }
            QTableView visao;
            visao.setFont(fonte);
            visao.resize(600, 400);
            visao.setModel(&modelo);
            LargurasColunas larguras(&visao);
            larguras.defineLargura(0, 10);
            visao.show();
            if (!QTest::qWaitForWindowExposed(&visao))
                return -1;
            larguras.remede();
            return visao.columnWidth(0);
        };
        // A text laid out on one line as the item view lays it out, the blanks at its end left out.
        const auto disposta = [](QString texto, const QFont& letra) {
            while (!texto.isEmpty() && texto.back().isSpace())
                texto.chop(1);
            QTextLayout disposicao(texto, letra);
            disposicao.beginLayout();
            QTextLine linha = disposicao.createLine();
            linha.setLineWidth(1e6);
            disposicao.endLayout();
            return qCeil(linha.naturalTextWidth());
        };
        // What the column adds to a text's width: its margins and the grid line.
        const int margens = largura({QStringLiteral("0000")}) - disposta(QStringLiteral("0000"), fonte);
        QStringList lista;
        int maior = 0;
        for (qsizetype i = 0; i < textos.size(); ++i) {
            lista << textos[(inicio + i) % textos.size()];
            maior = std::max(maior, disposta(lista.back(), negrito && i % 2 == 1 ? forte : fonte) + margens);
        }
        const int todos = largura(lista);
        QVERIFY2(
            todos == maior,
            qPrintable(
                QStringLiteral("from \"%1\" on: %2 px, the widest text %3").arg(textos[inicio]).arg(todos).arg(maior)));
    }
}

void TstLargurasColunas::preenchidaAosPoucos_data()
{
    QTest::addColumn<int>("intervalo");
    QTest::newRow("each row shown as written") << 0;
    QTest::newRow("shown once at the end") << 3600000;
}

void TstLargurasColunas::preenchidaAosPoucos()
{
    // A grid over an array of fixed size that a long fill writes row by row, shown as it grows, ends with the
    // columns a grid given the whole array at once has: a row written before the last showing, or rewritten after
    // it, asks its room as the others do.
    QFETCH(int, intervalo);
    const auto monta = [](QWidget& janela, std::shared_ptr<MatrizGrade> matriz) {
        janela.resize(500, 300);
        auto* grade = new GradeMatriz(&janela);
        grade->setGeometry(0, 0, 500, 300);
        grade->defineColunas({ColunaGrade(QStringLiteral("Descrição"), 1500).trava(),
                              ColunaGrade(QStringLiteral("Resultado"), 700).direita().trava()});
        grade->setMatriz(std::move(matriz));
        janela.show();
        return grade;
    };
    const auto escreve = [](MatrizGrade& matriz, int linha) {
        matriz.setValor(linha, 0, linha == 150 ? kNome : QStringLiteral("Item %1").arg(linha));
        matriz.setValor(linha, 1, linha == 20 ? kFigura : QString::number(linha));
    };

    QWidget inteira;
    auto todas = std::make_shared<MatrizGrade>(400, 2);
    for (int linha = 0; linha < 200; ++linha)
        escreve(*todas, linha);
    GradeMatriz* referencia = monta(inteira, todas);
    QVERIFY(QTest::qWaitForWindowExposed(&inteira));

    QWidget aosPoucos;
    auto matriz = std::make_shared<MatrizGrade>(400, 2);
    GradeMatriz* grade = monta(aosPoucos, matriz);
    QVERIFY(QTest::qWaitForWindowExposed(&aosPoucos));
    PreenchimentoGrade preenchimento(grade, intervalo);
    for (int linha = 0; linha < 200; ++linha) {
        // The figure's row is written first empty and given its figure when the fill comes back to it.
        if (linha == 20)
            matriz->setValor(linha, 1, QString());
        else
            escreve(*matriz, linha);
        preenchimento.escreveu(linha);
    }
    escreve(*matriz, 20);
    preenchimento.escreveu(20);
    preenchimento.mostra();

    const auto* visao = static_cast<QTableView*>(grade->visao());
    const auto* visaoReferencia = static_cast<QTableView*>(referencia->visao());
    for (int c = 0; c < 2; ++c)
        QCOMPARE(visao->columnWidth(c), visaoReferencia->columnWidth(c));
    QVERIFY(visao->columnWidth(1) >= QFontMetrics(grade->font()).horizontalAdvance(kFigura));
}

QTEST_MAIN(TstLargurasColunas)
#include "tst_largurascolunas.moc"
