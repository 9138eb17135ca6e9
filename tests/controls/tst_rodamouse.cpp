// The mouse wheel over the controls that hold a value, each kind in a scrolled form: a data-bound list, a plain list, a
// spin box and a date field. Without the focus a notch leaves the value and the focus as they were and scrolls the
// form; with the focus a notch ends as the arrow key of its direction, with the events that key raises, one step for
// each full notch however the wheel cuts it up, and no step once the focus has left the control or for a sideways turn.
// A grid and the form's scroll bar keep scrolling with the wheel.
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

using namespace zev;

class TestRodaMouse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void semFoco_data();
    void semFoco();
    void comFocoComoSeta_data();
    void comFocoComoSeta();
    void passoPorDenteInteiro();
    void giroDeLadoNaoEPasso_data();
    void giroDeLadoNaoEPasso();
    void passoSoAteOFocoSair();
    void gradeEBarraRolam();

private:
    void controles();
    QWidget* controle(const QString& nome) const;
    // The value the control shows.
    QString valor(const QString& nome) const;
    // A notch (or part of one) as the window system gives it to the widget under the control's middle.
    static void roda(QWidget* alvo, int giro);
    static void roda(QWidget* alvo, QPoint angulo);

    std::unique_ptr<QWidget> m_janela;
    QScrollArea* m_area = nullptr;
    QLineEdit* m_campo = nullptr;
    UCComboBox* m_lista = nullptr;
    GradeMatriz* m_grade = nullptr;
    QStringList m_eventos;
};

void TestRodaMouse::init()
{
    m_janela = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_janela.get());
    m_area = new QScrollArea(m_janela.get());
    auto* formulario = new QWidget;
    auto* itens = new QVBoxLayout(formulario);
    m_campo = new QLineEdit(formulario);
    itens->addWidget(m_campo);
    m_lista = new UCComboBox(formulario, QStringLiteral("lista"));
    for (const char* texto : {"ACRE", "BAHIA", "CEARA"})
        m_lista->AddItem(QString::fromLatin1(texto));
    m_lista->setListIndex(1);
    itens->addWidget(m_lista);
    auto* simples = new QComboBox(formulario);
    simples->setObjectName(QStringLiteral("simples"));
    simples->addItems({QStringLiteral("Manual"), QStringLiteral("Semimecanizada"), QStringLiteral("Mecanizada")});
    simples->setCurrentIndex(1);
    itens->addWidget(simples);
    auto* giro = new QSpinBox(formulario);
    giro->setObjectName(QStringLiteral("giro"));
    giro->setValue(5);
    itens->addWidget(giro);
    auto* data = new QDateEdit(QDate(2008, 6, 15), formulario);
    data->setObjectName(QStringLiteral("data"));
    itens->addWidget(data);
    itens->addSpacing(1500);
    m_area->setWidget(formulario);
    m_area->setWidgetResizable(true);
    layout->addWidget(m_area);

    m_grade = new GradeMatriz(m_janela.get());
    auto matriz = std::make_shared<MatrizGrade>(60, 1);
    for (int l = 0; l < 60; ++l)
        matriz->setValor(l, 0, l % 2);
    m_grade->defineColunas({ColunaGrade(QStringLiteral("Tipo"), 1500)
                                .lista({{0, QStringLiteral("Não"), {}}, {1, QStringLiteral("Sim"), {}}})});
    m_grade->setMatriz(matriz);
    layout->addWidget(m_grade);
    m_janela->resize(400, 500);
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));

    connect(m_lista, &UCComboBox::Click, this, [this] { m_eventos << QStringLiteral("Click"); });
    connect(m_lista, &UCComboBox::Escolha, this, [this] { m_eventos << QStringLiteral("Escolha"); });
    connect(m_lista, &UCComboBox::TeclaPressionada, this,
            [this](int& codigo, int) { m_eventos << QStringLiteral("KeyDown %1").arg(codigo); });
    connect(m_lista, &UCComboBox::TeclaSolta, this,
            [this](int& codigo, int) { m_eventos << QStringLiteral("KeyUp %1").arg(codigo); });
}

void TestRodaMouse::cleanup()
{
    m_janela.reset();
    m_eventos.clear();
}

void TestRodaMouse::controles()
{
    QTest::addColumn<QString>("nome");
    for (const char* nome : {"lista", "simples", "giro", "data"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}

QWidget* TestRodaMouse::controle(const QString& nome) const
{
    // The data-bound list's frame hands its focus and its wheel to its inner list.
    if (nome == u"lista")
        return m_lista->cmbBox();
    return m_janela->findChild<QWidget*>(nome);
}

QString TestRodaMouse::valor(const QString& nome) const
{
    const QWidget* w = controle(nome);
    if (const auto* lista = qobject_cast<const QComboBox*>(w))
        return lista->currentText();
    return qobject_cast<const QAbstractSpinBox*>(w)->text();
}

void TestRodaMouse::roda(QWidget* alvo, int giro)
{
    roda(alvo, QPoint(0, giro));
}

void TestRodaMouse::roda(QWidget* alvo, QPoint angulo)
{
    const QPoint meio = alvo->rect().center();
    QWidget* sob = alvo->childAt(meio) != nullptr ? alvo->childAt(meio) : alvo;
    QWheelEvent evento(sob->mapFrom(alvo, QPointF(meio)), alvo->mapToGlobal(QPointF(meio)), QPoint(), angulo,
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&evento);
    qApp->notify(sob, &evento);
}

void TestRodaMouse::semFoco_data()
{
    controles();
}

void TestRodaMouse::semFoco()
{
    QFETCH(QString, nome);
    QWidget* w = controle(nome);
    m_campo->setFocus(Qt::MouseFocusReason);
    QVERIFY(m_campo->hasFocus());
    const QString antes = valor(nome);
    QScrollBar* barra = m_area->verticalScrollBar();
    roda(w, -120);
    QCOMPARE(valor(nome), antes);
    QVERIFY2(m_campo->hasFocus(), "the wheel took the focus");
    // The notch went on to the form, which scrolled.
    QVERIFY(barra->value() > 0);
    roda(w, 120);
    QCOMPARE(valor(nome), antes);
    QVERIFY(m_campo->hasFocus());
    QVERIFY(m_eventos.isEmpty());
}

void TestRodaMouse::comFocoComoSeta_data()
{
    controles();
}

void TestRodaMouse::comFocoComoSeta()
{
    QFETCH(QString, nome);
    QWidget* w = controle(nome);
    const QString inicio = valor(nome);
    for (const bool sobe : {false, true}) {
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w, sobe ? Qt::Key_Up : Qt::Key_Down);
        const QString pelaTecla = valor(nome);
        const QStringList eventosTecla = std::exchange(m_eventos, {});
        QVERIFY(pelaTecla != inicio);
        // Back to where it was, by code.
        if (auto* lista = qobject_cast<QComboBox*>(w))
            lista->setCurrentIndex(lista->findText(inicio));
        else
            qobject_cast<QAbstractSpinBox*>(w)->stepBy(sobe ? -1 : 1);
        QCOMPARE(valor(nome), inicio);
        m_eventos.clear();
        roda(w, sobe ? 120 : -120);
        QCOMPARE(valor(nome), pelaTecla);
        QCOMPARE(std::exchange(m_eventos, {}), eventosTecla);
        QVERIFY(w->hasFocus());
        if (auto* lista = qobject_cast<QComboBox*>(w))
            lista->setCurrentIndex(lista->findText(inicio));
        else
            qobject_cast<QAbstractSpinBox*>(w)->stepBy(sobe ? -1 : 1);
        m_eventos.clear();
    }
}

void TestRodaMouse::passoPorDenteInteiro()
{
    auto* simples = m_janela->findChild<QComboBox*>(QStringLiteral("simples"));
    simples->setCurrentIndex(0);
    simples->setFocus(Qt::MouseFocusReason);
    // A wheel of fine steps: half a notch is no step yet, the other half makes one.
    roda(simples, -60);
    QCOMPARE(simples->currentIndex(), 0);
    roda(simples, -60);
    QCOMPARE(simples->currentIndex(), 1);
    // Two notches at once are two steps.
    roda(simples, 240);
    QCOMPARE(simples->currentIndex(), 0);
}

void TestRodaMouse::giroDeLadoNaoEPasso_data()
{
    controles();
}

void TestRodaMouse::giroDeLadoNaoEPasso()
{
    // A tilted wheel or a touch pad swept sideways (a turn with Alt held, on X) moves nothing up or down.
    QFETCH(QString, nome);
    QWidget* w = controle(nome);
    w->setFocus(Qt::MouseFocusReason);
    const QString antes = valor(nome);
    for (const int giro : {-120, 120, -120}) {
        roda(w, QPoint(giro, 0));
        QCOMPARE(valor(nome), antes);
    }
    QVERIFY(m_eventos.isEmpty());
    QVERIFY(w->hasFocus());
}

void TestRodaMouse::passoSoAteOFocoSair()
{
    // A pick that hands the focus on (a list whose choice fills the next one): the rest of the notches turned over
    // the list are no steps of the control that took the focus.
    auto* simples = m_janela->findChild<QComboBox*>(QStringLiteral("simples"));
    auto* giro = m_janela->findChild<QSpinBox*>(QStringLiteral("giro"));
    connect(simples, &QComboBox::currentIndexChanged, giro, [giro] { giro->setFocus(Qt::OtherFocusReason); });
    simples->setCurrentIndex(0);
    simples->setFocus(Qt::MouseFocusReason);
    roda(simples, -360);
    QCOMPARE(simples->currentIndex(), 1);
    QVERIFY(giro->hasFocus());
    QCOMPARE(giro->value(), 5);
}

void TestRodaMouse::gradeEBarraRolam()
{
    for (QWidget* foco : {static_cast<QWidget*>(m_campo), m_grade->visao()}) {
        foco->setFocus(Qt::MouseFocusReason);
        QScrollBar* linhas = m_grade->findChild<QAbstractScrollArea*>()->verticalScrollBar();
        linhas->setValue(0);
        roda(m_grade->visao(), -120);
        QVERIFY2(linhas->value() > 0, "the grid did not scroll");
        QVERIFY(!m_grade->emEdicao());
    }
    QScrollBar* barra = m_area->verticalScrollBar();
    barra->setValue(0);
    roda(barra, -120);
    QVERIFY2(barra->value() > 0, "the form's scroll bar did not move");
}

QTEST_MAIN(TestRodaMouse)
#include "tst_rodamouse.moc"
