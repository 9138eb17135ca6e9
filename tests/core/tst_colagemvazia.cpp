// A paste into a multi-line box while the clipboard holds nothing (no program owns it, as after the desktop starts)
// pastes nothing and the program goes on: with Ctrl+V, Shift+Insert and the middle button, which pastes the X
// selection. On an X server (the twin labelled xcb) Qt's box would read a format the empty clipboard does not have and
// end the program. A clipboard that holds a text is pasted as always.
#include "ProgramaTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace zev;

class TestColagemVazia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colagem_data();
    void colagem();
};

void TestColagemVazia::colagem_data()
{
    QTest::addColumn<bool>("rico");
    QTest::addColumn<QString>("forma");
    for (const bool rico : {false, true})
        for (const char* forma : {"Ctrl+V", "Shift+Insert", "middle button"})
            QTest::addRow("%s, %s", rico ? "rich text" : "plain text", forma) << rico << QString::fromLatin1(forma);
}

void TestColagemVazia::colagem()
{
    QFETCH(bool, rico);
    QFETCH(QString, forma);
    teste::ProgramaTeste programa;
    std::unique_ptr<QWidget> caixa;
    QWidget* viewport = nullptr;
    const auto texto = [&] {
        return rico ? static_cast<QTextEdit*>(caixa.get())->toPlainText()
                    : static_cast<QPlainTextEdit*>(caixa.get())->toPlainText();
    };
    if (rico) {
        auto* edicao = new QTextEdit(QStringLiteral("AREIA"));
        edicao->setAcceptRichText(false);
        caixa.reset(edicao);
        viewport = edicao->viewport();
    } else {
        auto* edicao = new QPlainTextEdit(QStringLiteral("AREIA"));
        caixa.reset(edicao);
        viewport = edicao->viewport();
    }
    caixa->resize(300, 120);
    caixa->show();
    caixa->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(caixa.get()));
    caixa->setFocus();
    const QClipboard::Mode modo = forma == u"middle button" ? QClipboard::Selection : QClipboard::Clipboard;
    if (modo == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no X selection");
    const auto cola = [&] {
        if (forma == u"Ctrl+V")
            QTest::keyClick(caixa.get(), Qt::Key_V, Qt::ControlModifier);
        else if (forma == u"Shift+Insert")
            QTest::keyClick(caixa.get(), Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::mouseClick(viewport, Qt::MiddleButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    };
    QGuiApplication::clipboard()->clear(modo);
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData(modo) == nullptr ||
                QGuiApplication::clipboard()->mimeData(modo)->formats().isEmpty());
    cola();
    QCOMPARE(texto(), QStringLiteral("AREIA"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" FINA"), modo);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(modo), QStringLiteral(" FINA"));
    cola();
    QCOMPARE(texto().count(QStringLiteral("FINA")), 1);
}

QTEST_MAIN(TestColagemVazia)
#include "tst_colagemvazia.moc"
