// The program's rules are in force for the first controls a bare application makes (a QApplication alone: no start-up
// of the program, no main window, Qt's own lists and spin boxes), linked as the program is, from the static libraries:
// a notch over a list or a spin box without the focus steps nothing, the keypad's decimal key types the comma in a
// marked field, Ctrl+Tab shows the next tab, a paste of an empty clipboard into a multi-line box goes no further
// than the rule, and a click with the left button still reaches the button or box clicked.
#include "controls/AbasTela.h"
#include "controls/Teclado.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace zev;

class TestRegrasPrograma : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rodaSemFocoNaoDaPasso_data();
    void rodaSemFocoNaoDaPasso();
    void teclaDecimalNoCampoMarcado();
    void ctrlTabTrocaAba();
    void colagemVaziaParaNaRegra();
    void cliqueAge_data();
    void cliqueAge();

private:
    // The window, shown and active, with the field that has the focus.
    void mostra();

    std::unique_ptr<QWidget> m_janela;
    QVBoxLayout* m_itens = nullptr;
    QLineEdit* m_campo = nullptr;
};

void TestRegrasPrograma::init()
{
    m_janela = std::make_unique<QWidget>();
    m_itens = new QVBoxLayout(m_janela.get());
    m_campo = new QLineEdit(m_janela.get());
    m_itens->addWidget(m_campo);
}

void TestRegrasPrograma::cleanup()
{
    m_janela.reset();
}

void TestRegrasPrograma::mostra()
{
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
    m_campo->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_campo);
}

void TestRegrasPrograma::rodaSemFocoNaoDaPasso_data()
{
    QTest::addColumn<bool>("lista");
    QTest::newRow("list") << true;
    QTest::newRow("spin box") << false;
}

void TestRegrasPrograma::rodaSemFocoNaoDaPasso()
{
    QFETCH(bool, lista);
    QWidget* controle = nullptr;
    const auto valor = [&] {
        return lista ? qobject_cast<QComboBox*>(controle)->currentText() : qobject_cast<QSpinBox*>(controle)->text();
    };
    if (lista) {
        auto* combo = new QComboBox(m_janela.get());
        combo->addItems({QStringLiteral("Manual"), QStringLiteral("Semimecanizada"), QStringLiteral("Mecanizada")});
        combo->setCurrentIndex(1);
        controle = combo;
    } else {
        auto* giro = new QSpinBox(m_janela.get());
        giro->setValue(5);
        controle = giro;
    }
    m_itens->addWidget(controle);
    mostra();
    const QString antes = valor();
    const QPoint meio = controle->rect().center();
    QWidget* sob = controle->childAt(meio) != nullptr ? controle->childAt(meio) : controle;
    QWheelEvent roda(sob->mapFrom(controle, QPointF(meio)), controle->mapToGlobal(QPointF(meio)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roda);
    qApp->notify(sob, &roda);
    QCOMPARE(valor(), antes);
    QCOMPARE(QApplication::focusWidget(), m_campo);
}

void TestRegrasPrograma::teclaDecimalNoCampoMarcado()
{
    teclado::VirgulaNoTeclado(m_campo);
    mostra();
    QTest::keyClick(m_campo, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(m_campo->text(), QStringLiteral(","));
}

void TestRegrasPrograma::ctrlTabTrocaAba()
{
    auto* abas = new AbasTela(m_janela.get());
    abas->setAbas({QStringLiteral("Minério"), QStringLiteral("Reservas")});
    m_campo->setParent(abas->pagina(0));
    m_itens->addWidget(abas);
    abas->setMinimumSize(300, 200);
    mostra();
    QTest::keyClick(m_campo, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(abas->tab(), 1);
}

// Offscreen the empty clipboard crashes nothing: the key is seen to stop at the rule, before the box's own filters.
class TeclasDaCaixa : public QObject {
public:
    using QObject::QObject;
    int colagens = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste))
            ++colagens;
        return false;
    }
};

void TestRegrasPrograma::colagemVaziaParaNaRegra()
{
    auto* caixa = new QPlainTextEdit(QStringLiteral("AREIA"), m_janela.get());
    m_itens->addWidget(caixa);
    TeclasDaCaixa teclas;
    caixa->installEventFilter(&teclas);
    mostra();
    caixa->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(teclas.colagens, 0);
    QCOMPARE(caixa->toPlainText(), QStringLiteral("AREIA"));
}

// The rules watch the mouse buttons (the middle button's paste, the focus before a click): a left click, its press
// and its release passing through them, still acts where it was meant to.
void TestRegrasPrograma::cliqueAge_data()
{
    QTest::addColumn<bool>("opcao");
    QTest::newRow("push button") << false;
    QTest::newRow("check box") << true;
}

void TestRegrasPrograma::cliqueAge()
{
    QFETCH(bool, opcao);
    QAbstractButton* botao = nullptr;
    if (opcao)
        botao = new QCheckBox(QStringLiteral("Lavra subterrânea"), m_janela.get());
    else
        botao = new QPushButton(QStringLiteral("Incluir"), m_janela.get());
    m_itens->addWidget(botao);
    int cliques = 0;
    connect(botao, &QAbstractButton::clicked, this, [&cliques] { ++cliques; });
    mostra();
    QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
    QCOMPARE(cliques, 1);
    if (opcao)
        QVERIFY(botao->isChecked());
}

QTEST_MAIN(TestRegrasPrograma)
#include "tst_regrasprograma.moc"
