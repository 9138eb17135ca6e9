// The note a field shows where a key is refused, as the user meets it: under the field (under the cell, in a grid), at
// that field only, and gone at what sends a tool tip away (the next key, a click, the focus moving), while the figure
// goes on as typed.
#include "controls/GradeMatriz.h"
#include "controls/MatrizGrade.h"
#include "controls/NotaCampo.h"
#include "controls/RegraDigitacao.h"
#include "controls/ValorMonetario.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;

namespace {

const QString kSemDecimais = QStringLiteral("Este campo não aceita casas decimais.");

// The note on view in the window: the label standing over its controls.
QWidget* NotaVisivel(QWidget* janela)
{
    for (QWidget* w : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->property("text").toString() == kSemDecimais)
            return w;
    return nullptr;
}

} // namespace

class TestNotaCampo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vaiEmbora_data();
    void vaiEmbora();
    void fica_data();
    void fica();
    void colaDecimais_data();
    void colaDecimais();
    void sobACelula_data();
    void sobACelula();
};

void TestNotaCampo::vaiEmbora_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("figura");
    QTest::newRow("the next key") << QStringLiteral("tecla") << QStringLiteral("7");
    QTest::newRow("a click in the field") << QStringLiteral("clique") << QStringLiteral("7");
    QTest::newRow("the focus moving on") << QStringLiteral("foco") << QStringLiteral("7");
}

void TestNotaCampo::vaiEmbora()
{
    QFETCH(QString, acao);
    QFETCH(QString, figura);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* inteiros = new ValorMonetario(&janela);
    auto* decimais = new ValorMonetario(&janela);
    decimais->setNumDecimais(2);
    auto* outra = new QLineEdit(&janela);
    for (QWidget* w : {static_cast<QWidget*>(inteiros), static_cast<QWidget*>(decimais), static_cast<QWidget*>(outra)})
        layout->addWidget(w);
    janela.resize(300, 200);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    // The box that takes decimals takes the comma, saying nothing.
    decimais->txtValorMonetario()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(decimais->txtValorMonetario(), QStringLiteral("7,"));
    QCOMPARE(NotaMostrada(decimais), QString());

    QLineEdit* caixa = inteiros->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(caixa, QStringLiteral("7,"));
    QCOMPARE(NotaMostrada(inteiros), kSemDecimais);
    QCOMPARE(NotaMostrada(caixa), kSemDecimais);
    QCOMPARE(NotaMostrada(decimais), QString());
    const QWidget* nota = NotaVisivel(&janela);
    QVERIFY(nota != nullptr);
    QCOMPARE(nota->pos(), inteiros->mapTo(&janela, inteiros->rect().bottomLeft()) + QPoint(0, 2));

    // A key other than a digit: a digit after the comma refused is a decimal, refused and told again.
    if (acao == u"tecla")
        QTest::keyClick(caixa, Qt::Key_Left);
    else if (acao == u"clique")
        QTest::mouseClick(caixa, Qt::LeftButton);
    else
        outra->setFocus(Qt::TabFocusReason);
    QCOMPARE(NotaMostrada(inteiros), QString());
    QCOMPARE(NotaVisivel(&janela), nullptr);
    inteiros->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(inteiros->Text(), figura);
}

// The focus given back to the field by what is no move of the user's (a context menu or a drop-down closing, the menu
// bar worked from the keyboard, the window made active again, as after the context menu's paste) leaves the note on
// view.
void TestNotaCampo::fica_data()
{
    QTest::addColumn<int>("motivo");
    QTest::addColumn<bool>("naJanela");
    QTest::newRow("a popup closing") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("the menu bar closing") << int(Qt::MenuBarFocusReason) << false;
    QTest::newRow("the window made active again") << int(Qt::ActiveWindowFocusReason) << true;
}

void TestNotaCampo::fica()
{
    QFETCH(int, motivo);
    QFETCH(bool, naJanela);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* inteiros = new ValorMonetario(&janela);
    layout->addWidget(inteiros);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QLineEdit* caixa = inteiros->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(caixa, QStringLiteral("7,"));
    QCOMPARE(NotaMostrada(inteiros), kSemDecimais);

    QFocusEvent foco(QEvent::FocusIn, static_cast<Qt::FocusReason>(motivo));
    if (naJanela)
        QCoreApplication::sendEvent(janela.windowHandle(), &foco);
    else
        QCoreApplication::sendEvent(caixa, &foco);
    QCOMPARE(NotaMostrada(inteiros), kSemDecimais);
}

// A figure with decimals pasted into a field of whole figures is refused as its comma typed is, and told so at the
// field; a whole figure, however written, is taken without a word, as is a figure with decimals where the field takes
// them.
void TestNotaCampo::colaDecimais_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<bool>("avisa");
    for (const QString& campo : {QStringLiteral("numero"), QStringLiteral("linha"), QStringLiteral("grade")}) {
        const auto linha = [&](const char* nome) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(campo), nome);
        };
        linha("12,34") << campo << QStringLiteral("12,34") << QStringLiteral("5") << true;
        linha("12.34") << campo << QStringLiteral("12.34") << QStringLiteral("5") << true;
        linha("1.234") << campo << QStringLiteral("1.234")
                       << (campo == u"numero" ? QStringLiteral("1.234") : QStringLiteral("1234")) << false;
        linha("12,0") << campo << QStringLiteral("12,0") << QStringLiteral("12") << false;
    }
    QTest::newRow("numeric box of two decimals: 12,34")
        << QStringLiteral("decimais") << QStringLiteral("12,34") << QStringLiteral("12,34") << false;
}

void TestNotaCampo::colaDecimais()
{
    QFETCH(QString, campo);
    QFETCH(QString, colado);
    QFETCH(QString, fica);
    QFETCH(bool, avisa);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* numero = new ValorMonetario(&janela);
    if (campo == u"decimais")
        numero->setNumDecimais(2);
    auto* caixa = new QLineEdit(&janela);
    AplicaRegra(caixa, RegraDigitacao::Figura(QStringLiteral("0123456789")));
    auto* grade = new GradeMatriz(&janela);
    grade->defineColunas(
        {ColunaGrade(QStringLiteral("Mês"), 1200), ColunaGrade(QStringLiteral("Quantidade"), 1200).deInteiros()});
    grade->setMatriz(std::make_shared<MatrizGrade>(3, 2));
    for (QWidget* w : {static_cast<QWidget*>(numero), static_cast<QWidget*>(caixa), static_cast<QWidget*>(grade)})
        layout->addWidget(w);
    janela.resize(400, 300);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QApplication::clipboard()->setText(colado);

    QWidget* alvo = nullptr;
    std::function<QString()> le;
    if (campo == u"linha") {
        caixa->setText(QStringLiteral("5"));
        caixa->setFocus();
        caixa->selectAll();
        alvo = caixa;
        le = [caixa] { return caixa->text(); };
    } else if (campo == u"grade") {
        grade->matriz()->setValor(0, 1, 5);
        grade->atualiza();
        grade->setFocus();
        grade->setCelulaAtual(0, 1);
        alvo = grade;
        le = [grade] {
            grade->confirmaEdicao();
            return grade->matriz()->valor(0, 1).toString();
        };
    } else {
        numero->setText(QStringLiteral("5"));
        numero->txtValorMonetario()->setFocus();
        numero->txtValorMonetario()->selectAll();
        alvo = numero;
        le = [numero] {
            numero->Executa_txtValorMonetario_Lostfocus();
            return numero->Text();
        };
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(NotaMostrada(alvo), avisa ? kSemDecimais : QString());
    QCOMPARE(le(), fica);
}

// In a grid the note stands under the cell it speaks of, the comma typed on it or in its edit or a figure with decimals
// pasted over it: a cell of the third row and second column, so that a row taken for a column shows.
void TestNotaCampo::sobACelula_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::newRow("comma on the cell") << QStringLiteral(",");
    QTest::newRow("comma in the cell's edit") << QStringLiteral("7,");
    QTest::newRow("figure with decimals pasted") << QStringLiteral("^V");
}

void TestNotaCampo::sobACelula()
{
    QFETCH(QString, teclas);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* grade = new GradeMatriz(&janela);
    grade->defineColunas({ColunaGrade(QStringLiteral("Mês"), 1200),
                          ColunaGrade(QStringLiteral("Quantidade"), 1200).deInteiros(),
                          ColunaGrade(QStringLiteral("Valor"), 1200).deInteiros()});
    grade->setMatriz(std::make_shared<MatrizGrade>(4, 3));
    layout->addWidget(grade);
    janela.resize(500, 300);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QApplication::clipboard()->setText(QStringLiteral("12,34"));
    grade->setFocus();
    grade->setCelulaAtual(2, 1);

    if (teclas == u"^V")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    else
        QTest::keyClicks(QApplication::focusWidget(), teclas);
    QCOMPARE(NotaMostrada(grade), kSemDecimais);
    const QWidget* nota = NotaVisivel(&janela);
    QVERIFY(nota != nullptr);
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    const QRect celula = visao->visualRect(visao->model()->index(2, 1));
    QCOMPARE(nota->pos(), visao->viewport()->mapTo(&janela, celula.bottomLeft()) + QPoint(0, 2));
}

QTEST_MAIN(TestNotaCampo)
#include "tst_notacampo.moc"
