// The splash screen's refusal and handover.
#include "ProgramaTeste.h"

#include "core/frmApresentacao1.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace zev;

// Checks how the splash screen lets the program start: it refuses one screen width with a message,
// hands over to the main window on the ninth tick of its timer, and cannot be closed before that.
// Each test makes its own ProgramaTeste, whose folder holds the splash's files, and passes
// callbacks that count the openings of the main window and note where the tip is offered. The
// ticks are given by calling the timer's slot directly, so no test waits the nine seconds. The
// last test covers the key file that skips the splash altogether.
class TestApresentacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resolucao_data();
    void resolucao();
    void passaAoPrincipalNaNonaBatida();
    void semFiguraAindaPassa();
    void escNaoFechaAApresentacao_data();
    void escNaoFechaAApresentacao();
    void chaveSemApresentacaoPassaDeImediato();
};

// clang-format off
void TestApresentacao::resolucao_data()
{
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("aceita");
    // Widths are in twips, 15 to a pixel, so 7200 is 480 pixels. The next two rows, one pixel
    // narrower and one wider, are accepted: the refusal is for this exact width, not for
    // everything below a minimum.
    QTest::newRow("7200 twips") << 7200 << false;
    QTest::newRow("7185 twips") << 7185 << true;
    QTest::newRow("7215 twips") << 7215 << true;
    QTest::newRow("1024 pixels") << 1024 * 15 << true;
}
// clang-format on

void TestApresentacao::resolucao()
{
    QFETCH(int, largura);
    QFETCH(bool, aceita);
    teste::ProgramaTeste programa;
    QCOMPARE(frmApresentacao1::Mostra(
                 programa.pasta(), [] { return nullptr; }, largura),
             aceita);
    QCOMPARE(programa.mensagens().quantidade(), aceita ? 0 : 1);
    if (!aceita) {
        QCOMPARE(programa.mensagens().ultima().text,
                 QStringLiteral("Resolução de vídeo inapropriada. Mude sua configuração de vídeo."));
        QCOMPARE(programa.mensagens().ultima().icon(), int(platform::vbExclamation));
        QCOMPARE(programa.mensagens().ultima().title, QString());
    }
    // An accepted run leaves a splash that nothing here holds a pointer to. It is found by its
    // object name and deleted, so that it does not live on, timer and all, into the next tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmApresentacao1"))
            delete w;
}

void TestApresentacao::passaAoPrincipalNaNonaBatida()
{
    teste::ProgramaTeste programa;
    QWidget principal;
    int aberturas = 0;
    QWidget* dicaSobre = nullptr;
    auto* splash = new frmApresentacao1(
        programa.pasta(),
        [&]() -> QWidget* {
            ++aberturas;
            principal.show();
            return &principal;
        },
        [&](QWidget* janela) {
            // A failure here returns from the callback only; dicaSobre then stays null and the
            // comparison further down fails the test.
            QVERIFY(janela->isVisible());
            dicaSobre = janela;
        });
    QCOMPARE(splash->tmrApresentacao()->interval(), 1000);
    QVERIFY(splash->tmrApresentacao()->isActive());
    QCOMPARE(splash->caminhoFigura(), QDir(programa.pasta()).filePath(QStringLiteral("introducao.gif")));
    QVERIFY(splash->findChild<QLabel*>(QStringLiteral("Animation"))->movie() != nullptr);
    // No event loop turns in this test, so the real timer cannot add a tick to the eight given
    // here.
    for (int batida = 1; batida <= 8; ++batida) {
        splash->tmrApresentacao_Timer();
        QCOMPARE(aberturas, 0);
    }
    splash->tmrApresentacao_Timer();
    QCOMPARE(aberturas, 1);
    // The general tip is offered over the main window once it shows.
    QCOMPARE(dicaSobre, &principal);
    QVERIFY(!splash->tmrApresentacao()->isActive());
    // The count is back at zero after the handover, with the timer stopped.
    QCOMPARE(splash->contador(), 0);
    delete splash;
}

void TestApresentacao::semFiguraAindaPassa()
{
    teste::ProgramaTeste programa;
    // Without the picture there is nothing to animate, but the count of ticks must still reach the
    // main window.
    QFile::remove(programa.arquivo(QStringLiteral("introducao.gif")));
    int aberturas = 0;
    QWidget principal;
    frmApresentacao1 splash(programa.pasta(), [&]() -> QWidget* {
        ++aberturas;
        return &principal;
    });
    for (int batida = 1; batida <= 9; ++batida)
        splash.tmrApresentacao_Timer();
    QCOMPARE(aberturas, 1);
}

void TestApresentacao::escNaoFechaAApresentacao_data()
{
    QTest::addColumn<bool>("pedeFechar");
    QTest::newRow("Esc") << false;
    QTest::newRow("closing asked") << true;
}

// Closed before its time, the splash would never hand over: the program would run on with no window.
void TestApresentacao::escNaoFechaAApresentacao()
{
    QFETCH(bool, pedeFechar);
    teste::ProgramaTeste programa;
    int aberturas = 0;
    QWidget principal;
    // A QPointer turns null when its object is deleted, so the checks below can tell a destroyed
    // splash without touching it.
    QPointer<frmApresentacao1> splash = new frmApresentacao1(programa.pasta(), [&]() -> QWidget* {
        ++aberturas;
        return &principal;
    });
    // Makes any closing that is accepted also delete the window, so that it cannot pass for one
    // merely hidden.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    if (pedeFechar)
        splash->close();
    else
        QTest::keyClick(splash, Qt::Key_Escape);
    // A deletion on closing is only posted; this carries it out now, before the splash is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(splash->tmrApresentacao()->isActive());
    // The refused closing must leave the handover working, with the main window opened once and
    // not twice.
    for (int batida = 1; batida <= 9; ++batida)
        splash->tmrApresentacao_Timer();
    QCOMPARE(aberturas, 1);
    delete splash;
}

void TestApresentacao::chaveSemApresentacaoPassaDeImediato()
{
    teste::ProgramaTeste programa;
    const QString anterior = QDir::currentPath();
    QVERIFY(QDir::setCurrent(programa.pasta()));
    // Puts the current folder back on every way out, a failed check included. Declared after
    // programa, it runs before the program folder's object is destroyed.
    const auto volta = qScopeGuard([&anterior] { QDir::setCurrent(anterior); });
    // The name is opened from the program's folder, made current above. The file is left empty:
    // its presence is what counts.
    QFile chave(frmApresentacao1::arquivoSemEspera());
    QVERIFY(chave.open(QIODevice::WriteOnly));
    chave.close();

    int aberturas = 0;
    QWidget principal;
    QWidget* dicaSobre = nullptr;
    QVERIFY(frmApresentacao1::Mostra(
        programa.pasta(),
        [&]() -> QWidget* {
            ++aberturas;
            return &principal;
        },
        1024 * 15, [&](QWidget* janela) { dicaSobre = janela; }));
    // The main window and its tip come before the event loop first turns, and nothing of the splash is built.
    QCOMPARE(aberturas, 1);
    QCOMPARE(dicaSobre, &principal);
    // Any splash, shown or hidden, would be among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(qobject_cast<frmApresentacao1*>(w) == nullptr);
    // A main window that does not load ends the program.
    QVERIFY(!frmApresentacao1::Mostra(
        programa.pasta(), [] { return static_cast<QWidget*>(nullptr); }, 1024 * 15,
        [&](QWidget*) { QFAIL("no tip without a main window"); }));
}

// Makes the QApplication that widgets need; the moc file is included below because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(TestApresentacao)
#include "tst_apresentacao.moc"
