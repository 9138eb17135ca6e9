// The note a field shows where a key is refused, as the user meets it: under the field, at that field only, and gone at
// what sends a tool tip away (the next key, a click, the focus moving), while the figure goes on as typed.
#include "controls/NotaCampo.h"
#include "controls/ValorMonetario.h"

#include <QApplication>
#include <QLineEdit>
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
};

void TestNotaCampo::vaiEmbora_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("figura");
    QTest::newRow("the next key") << QStringLiteral("tecla") << QStringLiteral("75");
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

    // The box that places its own comma says nothing of it.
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

    if (acao == u"tecla")
        QTest::keyClick(caixa, Qt::Key_5);
    else if (acao == u"clique")
        QTest::mouseClick(caixa, Qt::LeftButton);
    else
        outra->setFocus(Qt::TabFocusReason);
    QCOMPARE(NotaMostrada(inteiros), QString());
    QCOMPARE(NotaVisivel(&janela), nullptr);
    inteiros->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(inteiros->Text(), figura);
}

QTEST_MAIN(TestNotaCampo)
#include "tst_notacampo.moc"
