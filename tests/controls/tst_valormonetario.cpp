// The numeric text box typed key by key: the two typing phases (decimals first, then the comma moving
// right), the comma the user types, deletions and their caret, the length limit, Enter, a screen's handler changing a
// key, paste, a locked field, the leaving format, and the design-time settings.
#include "TeclasFigura.h"
#include "controls/NotaCampo.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;

class TestValorMonetario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void maximumLength_data();
    void maximumLength();
    void maximumLengthOverSelection_data();
    void maximumLengthOverSelection();
    void editing_data();
    void editing();
    void typingOverSelection_data();
    void typingOverSelection();
    void typedFigure_data();
    void typedFigure();
    void groupLeftShort_data();
    void groupLeftShort();
    void commaOfTheFigureShown_data();
    void commaOfTheFigureShown();
    void keyTheScreenTakesFirst_data();
    void keyTheScreenTakesFirst();
    void enterMovesToNextField();
    void tabIntoFieldKeepsCaretAtEnd();
    void keyPressHandlerDiscardsEnter();
    void keyPressHandlerChangesKey();
    void keyDownHandlerDiscardsDelete();
    void changeSeesTypedThenFormatted();
    void pasteFormattedFigure();
    void pastedTextIsTyped_data();
    void pastedTextIsTyped();
    void pasteOfAnEmptyClipboard_data();
    void pasteOfAnEmptyClipboard();
    void showsWhatItHolds_data();
    void showsWhatItHolds();
    void assignedText();
    void assignedFigureKeptWhole_data();
    void assignedFigureKeptWhole();
    void deletionFlagSuppressesFormatting();
    void lockedIgnoresTyping();
    void otherDecimalCountsDoNotFormat();
    void storedProperties();

private:
    QStringList type(const QString& keys);

    std::unique_ptr<QWidget> window;
    ValorMonetario* box = nullptr;
    QLineEdit* next = nullptr;
};

void TestValorMonetario::init()
{
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    box = new ValorMonetario(window.get(), QStringLiteral("txtValor"));
    next = new QLineEdit(window.get());
    next->setObjectName(QStringLiteral("next"));
    layout->addWidget(box);
    layout->addWidget(next);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    box->setFocus();
    QTRY_VERIFY(box->txtValorMonetario()->hasFocus());
}

void TestValorMonetario::cleanup()
{
    window.reset();
}

// Types each character (or "\b" Backspace, "\x7f" Delete) and returns the text after each key.
QStringList TestValorMonetario::type(const QString& keys)
{
    QStringList texts;
    QLineEdit* field = box->txtValorMonetario();
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClick(field, c.toLatin1());
        texts << box->Text();
    }
    return texts;
}

// clang-format off
void TestValorMonetario::typing_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("afterEach");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("2: comma shifts") << 2 << "123456" << QStringList{"1,", "1,2", "1,23", "12,34", "123,45", "1.234,56"} << "1.234,56";
    QTest::newRow("2: one digit") << 2 << "5" << QStringList{"5,"} << "5,00";
    QTest::newRow("2: one decimal") << 2 << "12" << QStringList{"1,", "1,2"} << "1,20";
    QTest::newRow("2: zeros") << 2 << "5000" << QStringList{"5,", "5,0", "5,00", "50,00"} << "50,00";
    QTest::newRow("2: zeros between") << 2 << "1010" << QStringList{"1,", "1,0", "1,01", "10,10"} << "10,10";
    QTest::newRow("2: leading zeros") << 2 << "0057" << QStringList{"0,", "0,0", "0,05", "0,57"} << "0,57";
    QTest::newRow("2: leading zero shifted out") << 2 << "0578" << QStringList{"0,", "0,5", "0,57", "5,78"} << "5,78";
    QTest::newRow("3: comma shifts") << 3 << "12345" << QStringList{"1,", "1,2", "1,23", "1,234", "12,345"} << "12,345";
    QTest::newRow("3: zeros") << 3 << "12000" << QStringList{"1,", "1,2", "1,20", "1,200", "12,000"} << "12,000";
    QTest::newRow("3: one digit") << 3 << "1" << QStringList{"1,"} << "1,000";
    QTest::newRow("0: thousands") << 0 << "1000000" << QStringList{"1", "10", "100", "1.000", "10.000", "100.000", "1.000.000"} << "1.000.000";
    QTest::newRow("0: zeros") << 0 << "000" << QStringList{"0", "0", "0"} << "0";
    QTest::newRow("2: other keys discarded") << 2 << "a1,2-" << QStringList{"", "1,", "1,", "1,2", "1,2"} << "1,20";
    QTest::newRow("2: point and space discarded") << 2 << ". 7" << QStringList{"", "", "7,"} << "7,00";
    QTest::newRow("2: zero alone") << 2 << "0" << QStringList{"0,"} << "0,00";
    QTest::newRow("3: zero alone") << 3 << "0" << QStringList{"0,"} << "0,000";
}
// clang-format on

void TestValorMonetario::typing()
{
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QStringList, afterEach);
    QFETCH(QString, afterLeaving);
    box->setNumDecimais(decimals);
    QCOMPARE(type(keys), afterEach);
    QCOMPARE(box->SelStart(), int(box->Text().size()));
    next->setFocus();
    QTRY_VERIFY(next->hasFocus());
    QCOMPARE(box->Text(), afterLeaving);
}

// clang-format off
void TestValorMonetario::maximumLength_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2 decimals, 5") << 2 << QVariant(5) << "1234567" << "123,45";
    QTest::newRow("0 decimals, text 3") << 0 << QVariant(QStringLiteral("3")) << "12345" << "1.234";
    QTest::newRow("limit 0 takes one digit") << 0 << QVariant(0) << "12" << "1";
    QTest::newRow("backspace still works") << 2 << QVariant(5) << "123456\b" << "123,4";
    // A comma the limit leaves no room for the decimals after, and its decimals, are refused: no figure of a whole
    // part longer than the box lets one have, nor one whose decimals the limit drops unseen.
    QTest::newRow("a comma past the limit") << 2 << QVariant(QStringLiteral("9")) << "1234567,5" << "12.345,67";
    QTest::newRow("a comma within it") << 2 << QVariant(QStringLiteral("9")) << "123456,55" << "123.456,55";
    // Fifteen digits at most, whatever the length limit lets in: a sixteenth would be stored as another figure.
    QTest::newRow("default 22") << 0 << QVariant(22) << "123456789012345678901" << "123.456.789.012.345";
    QTest::newRow("fifteen digits, 2 decimals") << 2 << QVariant(22) << "12345678901234567" << "1.234.567.890.123,45";
}
// clang-format on

void TestValorMonetario::maximumLength()
{
    QFETCH(int, decimals);
    QFETCH(QVariant, maximum);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    box->setNumDecimais(decimals);
    box->setTamanhoMax(maximum);
    type(keys);
    QCOMPARE(box->Text(), expected);
}

// The limit is on what the box holds once a key takes the selection's place: over a figure that fills the box, selected
// whole, the keys type as into the empty box; with the caret after it, none goes in.
// clang-format off
void TestValorMonetario::maximumLengthOverSelection_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("from"); // -1: Ctrl+A
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0: full, Ctrl+A") << 0 << QVariant(QStringLiteral("8")) << "1.234.567" << -1 << 0 << "12" << "12";
    QTest::newRow("0: full, the caret at the end") << 0 << QVariant(QStringLiteral("8")) << "1.234.567" << 9 << 0 << "8" << "1.234.567";
    QTest::newRow("0: full, its last group") << 0 << QVariant(QStringLiteral("8")) << "1.234.567" << 6 << 3 << "8" << "12.348";
    QTest::newRow("2: full, Ctrl+A") << 2 << QVariant(5) << "123,45" << -1 << 0 << "78" << "7,8";
}
// clang-format on

void TestValorMonetario::maximumLengthOverSelection()
{
    QFETCH(int, decimals);
    QFETCH(QVariant, maximum);
    QFETCH(QString, start);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    box->setNumDecimais(decimals);
    box->setTamanhoMax(maximum);
    box->setText(start);
    QLineEdit* field = box->txtValorMonetario();
    if (from < 0)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    else
        field->setSelection(from, length);
    type(keys);
    QCOMPARE(box->Text(), expected);
}

// clang-format off
void TestValorMonetario::editing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("backspaces at the end") << "1.234,56" << 8 << "\b\b" << "1.234," << 6 << "1.234,00";
    QTest::newRow("digit after backspaces does not shift") << "123,45" << 6 << "\b\b\b7" << "1.237" << 5 << "1.237,00";
    QTest::newRow("backspace over the comma") << "123,45" << 4 << "\b" << "12345" << 3 << "12.345,00";
    QTest::newRow("delete first digit") << "1.234,56" << 0 << "\x7f" << "234,56" << 0 << "234,56";
    QTest::newRow("backspace over the point") << "1.234,56" << 2 << "\b" << "1.234,56" << 1 << "1.234,56";
    QTest::newRow("backspace inside the groups") << "1.234,56" << 3 << "\b" << "134,56" << 2 << "134,56";
    QTest::newRow("a decimal too many among them") << "12,34" << 3 << "9" << "12,34" << 3 << "12,34";
    QTest::newRow("digit in the whole part") << "12,34" << 1 << "9" << "192,34" << 2 << "192,34";
    QTest::newRow("digit at the start") << "12,34" << 0 << "9" << "912,34" << 1 << "912,34";
}
// clang-format on

void TestValorMonetario::editing()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);
    QFETCH(QString, afterLeaving);
    box->setNumDecimais(2);
    box->setText(start);
    QCOMPARE(box->Text(), start);
    box->setSelStart(caret);
    type(keys);
    QCOMPARE(box->Text(), expected);
    QCOMPARE(box->SelStart(), expectedCaret);
    box->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(box->Text(), afterLeaving);
}

// Digits typed over a selection replace it. A selection that runs to the end of the text leaves the digits that
// follow to fill the figure from the right, as in an empty box, whatever the figure selected ends with, and whether
// Ctrl+A or the mouse selected it; one inside the text keeps the caret after the digit. The figure stands as a screen
// shows a stored one, in its leaving format.
// clang-format off
void TestValorMonetario::typingOverSelection_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("from"); // -1: Ctrl+A; -2: the mouse dragged over the whole text
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("afterEach");

    QTest::newRow("2: all, Ctrl+A") << 2 << "4,85" << -1 << 0 << "4085" << QStringList{"4,", "4,0", "4,08", "40,85"};
    QTest::newRow("3: all, Ctrl+A") << 3 << "4,851" << -1 << 0 << "40857" << QStringList{"4,", "4,0", "4,08", "4,085", "40,857"};
    QTest::newRow("0: all, Ctrl+A") << 0 << "485" << -1 << 0 << "4085" << QStringList{"4", "40", "408", "4.085"};
    QTest::newRow("2: all, Ctrl+A, a figure ending in 0") << 2 << "50.400,00" << -1 << 0 << "540000" << QStringList{"5,", "5,4", "5,40", "54,00", "540,00", "5.400,00"};
    QTest::newRow("2: all, Ctrl+A, a comma typed") << 2 << "50.400,00" << -1 << 0 << "540000,00" << QStringList{"5,", "5,4", "5,40", "54,00", "540,00", "5.400,00", "540.000,", "540.000,0", "540.000,00"};
    QTest::newRow("3: all, Ctrl+A, a figure ending in 0") << 3 << "1,200" << -1 << 0 << "1234" << QStringList{"1,", "1,2", "1,23", "1,234"};
    QTest::newRow("2: all, the mouse") << 2 << "12.345,60" << -2 << 0 << "540000" << QStringList{"5,", "5,4", "5,40", "54,00", "540,00", "5.400,00"};
    QTest::newRow("0: all, the mouse") << 0 << "1.000" << -2 << 0 << "52" << QStringList{"5", "52"};
    QTest::newRow("2: to the end, Shift+End") << 2 << "12,34" << 1 << 4 << "56" << QStringList{"15", "156"};
    QTest::newRow("2: to the end, over a 0") << 2 << "12,30" << 1 << 4 << "56" << QStringList{"15", "156"};
    QTest::newRow("2: inside the text") << 2 << "1.234,56" << 2 << 3 << "9" << QStringList{"19,56"};
}
// clang-format on

void TestValorMonetario::typingOverSelection()
{
    QFETCH(int, decimals);
    QFETCH(QString, start);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, keys);
    QFETCH(QStringList, afterEach);
    box->setNumDecimais(decimals);
    box->setText(start);
    box->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(box->Text(), start);
    QLineEdit* field = box->txtValorMonetario();
    field->setFocus();
    if (from == -1) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    } else if (from == -2) {
        // From the right edge to the left one, the button held, on the text as it is drawn (the field places a text
        // aligned to the right as it paints it).
        field->repaint();
        const int meio = field->height() / 2;
        const auto mouse = [field, meio](QEvent::Type tipo, int x, Qt::MouseButton botao, Qt::MouseButtons botoes) {
            QMouseEvent evento(tipo, QPointF(x, meio), field->mapToGlobal(QPointF(x, meio)), botao, botoes,
                               Qt::NoModifier);
            QApplication::sendEvent(field, &evento);
        };
        mouse(QEvent::MouseButtonPress, field->width() - 2, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, field->width() / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, 1, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 1, Qt::LeftButton, Qt::NoButton);
    } else {
        field->setSelection(from, length);
    }
    QCOMPARE(box->SelText(), start.mid(std::max(from, 0), from < 0 ? start.size() : length));
    QCOMPARE(type(keys), afterEach);
}

// The figures of the table every control of figures is typed with: the comma where it is typed, the keypad's decimal
// key as the comma, the point read as a paste reads it, a decimal too many, a second comma and a point out of place
// refused and told with the digits after them, a figure held edited where the caret is, the zero shown replaced.
void TestValorMonetario::typedFigure_data()
{
    teste::LinhasFiguraComoDados();
}

void TestValorMonetario::typedFigure()
{
    QFETCH(int, linha);
    const teste::LinhaFigura& l = teste::LinhasFigura().at(linha);
    box->setNumDecimais(l.casas);
    box->setText(l.antes);
    // Entered, holding the figure given.
    next->setFocus();
    QTRY_VERIFY(next->hasFocus());
    box->setFocus();
    QTRY_VERIFY(box->txtValorMonetario()->hasFocus());
    QSignalSpy changes(box, &ValorMonetario::Change);
    QSignalSpy edits(box, &ValorMonetario::Editado);
    QLineEdit* field = box->txtValorMonetario();
    QStringList shown;
    const QString falha =
        teste::DigitaLinhaFigura(l,
                                 {box, [field] { return field->text(); }, [this] { return box->SelStart(); },
                                  [&] { return static_cast<int>(changes.count() + edits.count()); }},
                                 &shown);
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
    QCOMPARE(shown, l.naCaixa);
    next->setFocus();
    QTRY_VERIFY(next->hasFocus());
    QCOMPARE(box->Text(), l.caixaDeixada);
}

// A group of thousands begun and left short is no figure a paste of it gives: leaving the box, its digits go with its
// point, as a comma's decimals go where none go, and the box tells why.
// clang-format off
void TestValorMonetario::groupLeftShort_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<QString>("note");
    QTest::newRow("0: 72.5")   << 0 << "72.5"    << "72"       << "Este campo não aceita casas decimais.";
    QTest::newRow("0: 1.50")   << 0 << "1.50"    << "1"        << "Este campo não aceita casas decimais.";
    QTest::newRow("2: 1.000.5") << 2 << "1.000.5" << "1.000,00" << "Este campo aceita o ponto só entre grupos de três algarismos.";
    QTest::newRow("0: 1.500")  << 0 << "1.500"   << "1.500"    << "";
}
// clang-format on

void TestValorMonetario::groupLeftShort()
{
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QString, afterLeaving);
    QFETCH(QString, note);
    box->setNumDecimais(decimals);
    type(keys);
    QCOMPARE(box->txtValorMonetario()->text(), keys);
    next->setFocus();
    QTRY_VERIFY(next->hasFocus());
    QCOMPARE(box->Text(), afterLeaving);
    QTRY_COMPARE(NotaMostrada(box), note);
}

// Over a figure the box was given or completed as it was left, a comma typed is a second one, refused and told, and
// digits typed go the box's way; the digits after the caret where the comma is typed are its decimals, and those typed
// before a comma the user typed go in where they are typed, the caret after them.
// clang-format off
void TestValorMonetario::commaOfTheFigureShown_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("keys"); // '|' leaves the box and comes back with Shift+Tab, '<' is Left, 'H' Home
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");
    QTest::newRow("given, a comma") << "1234,56" << "," << "1.234,56" << NotaSegundaVirgula(2);
    QTest::newRow("left, a comma") << "" << "80,5|," << "80,50" << NotaSegundaVirgula(2);
    QTest::newRow("left, a digit") << "" << "80,5|1" << "80,50" << NotaCasasDecimais(2);
    QTest::newRow("left, a digit before the comma") << "" << "80,5|H1" << "180,50" << QString();
    QTest::newRow("a comma after the run, among its digits") << "" << "8050<<,1" << "80,50" << NotaSegundaVirgula(2);
    QTest::newRow("the run's comma moved by the comma typed") << "" << "805," << "805," << QString();
    QTest::newRow("the run's comma moved by a point typed") << "" << "805.5" << "805.5" << QString();
    QTest::newRow("the comma typed, digits typed before it") << "" << "80,5H12" << "1.280,5" << QString();
    QTest::newRow("the comma typed, digits before it past a thousand") << "" << "800,5H1234" << "1.234.800,5" << QString();
}
// clang-format on

void TestValorMonetario::commaOfTheFigureShown()
{
    QFETCH(QString, given);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    box->setNumDecimais(2);
    box->setText(given);
    QLineEdit* field = box->txtValorMonetario();
    field->setCursorPosition(static_cast<int>(field->text().size()));
    QSignalSpy changes(box, &ValorMonetario::Change);
    QString before;
    for (const QChar c : keys) {
        before = field->text();
        changes.clear();
        if (c == u'|') {
            QTest::keyClick(field, Qt::Key_Tab);
            QTRY_VERIFY(next->hasFocus());
            QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY(field->hasFocus());
        } else if (c == u'<') {
            QTest::keyClick(field, Qt::Key_Left);
        } else if (c == u'H') {
            QTest::keyClick(field, Qt::Key_Home);
        } else {
            QTest::keyClick(field, c.toLatin1());
        }
    }
    QCOMPARE(field->text(), shown);
    QCOMPARE(NotaMostrada(box), note);
    // The last key, refused, changed nothing.
    if (!note.isEmpty()) {
        QCOMPARE(before, shown);
        QCOMPARE(changes.count(), 0);
    }
}

// After a comma refused in a box of whole figures, a letter ends the refusal of the digits even where the screen takes
// it before the box: its key filter on the field drops it, or its key handler discards it.
void TestValorMonetario::keyTheScreenTakesFirst_data()
{
    QTest::addColumn<bool>("filter");
    QTest::newRow("the screen's key filter drops it") << true;
    QTest::newRow("the screen's handler discards it") << false;
}

void TestValorMonetario::keyTheScreenTakesFirst()
{
    QFETCH(bool, filter);
    struct SemLetras : QObject {
        bool eventFilter(QObject*, QEvent* evento) override
        {
            return evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->text() == u"a";
        }
    } semLetras;
    QLineEdit* field = box->txtValorMonetario();
    if (filter)
        field->installEventFilter(&semLetras);
    else
        connect(box, &ValorMonetario::TeclaDigitada, this, [](int& c) { c = c == 'a' ? 0 : c; });
    QCOMPARE(type(QStringLiteral("72,5a5")), (QStringList{"7", "72", "72", "72", "72", "725"}));
    QCOMPARE(NotaMostrada(box), QString());
    field->removeEventFilter(&semLetras);
}

void TestValorMonetario::enterMovesToNextField()
{
    box->setNumDecimais(2);
    type(QStringLiteral("5"));
    QTest::keyClick(box->txtValorMonetario(), Qt::Key_Return);
    QTRY_VERIFY(next->hasFocus());
    QCOMPARE(box->Text(), QStringLiteral("5,00"));
}

void TestValorMonetario::tabIntoFieldKeepsCaretAtEnd()
{
    // A shown value is not selected on entering with Tab: a key goes on at the end.
    box->setNumDecimais(2);
    box->setText(QStringLiteral("12,5"));
    next->setFocus();
    QTRY_VERIFY(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(box->txtValorMonetario()->hasFocus());
    QCOMPARE(box->SelLength(), 0);
    QCOMPARE(type(QStringLiteral("\b")), QStringList{"12,5"});
}

void TestValorMonetario::keyPressHandlerDiscardsEnter()
{
    int enters = 0;
    connect(box, &ValorMonetario::TeclaDigitada, this, [&](int& keyAscii) {
        if (keyAscii == 13) {
            ++enters;
            keyAscii = 0;
        }
    });
    QTest::keyClick(box->txtValorMonetario(), Qt::Key_Return);
    QCOMPARE(enters, 1);
    QVERIFY(box->txtValorMonetario()->hasFocus());
}

void TestValorMonetario::keyPressHandlerChangesKey()
{
    // A screen may turn one key into another: the control processes what the handler leaves.
    box->setNumDecimais(2);
    connect(box, &ValorMonetario::TeclaDigitada, this, [](int& keyAscii) {
        if (keyAscii == 'x')
            keyAscii = '7';
    });
    type(QStringLiteral("x"));
    QCOMPARE(box->Text(), QStringLiteral("7,"));
}

void TestValorMonetario::keyDownHandlerDiscardsDelete()
{
    box->setText(QStringLiteral("1.234"));
    box->setSelStart(0);
    QList<int> codes;
    connect(box, &ValorMonetario::TeclaPressionada, this, [&](int& keyCode, int) {
        codes << keyCode;
        if (keyCode == 46)
            keyCode = 0;
    });
    type(QStringLiteral("\x7f"));
    QCOMPARE(codes, QList<int>{46});
    QCOMPARE(box->Text(), QStringLiteral("1.234"));
}

void TestValorMonetario::changeSeesTypedThenFormatted()
{
    box->setNumDecimais(2);
    type(QStringLiteral("12"));
    QStringList seen;
    connect(box, &ValorMonetario::Change, this, [&] { seen << box->Text(); });
    type(QStringLiteral("3"));
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first(), QStringLiteral("1,23"));
    QCOMPARE(seen.last(), QStringLiteral("1,23"));

    seen.clear();
    type(QStringLiteral("4"));
    // The comma moves first (as an assignment), then the digit arrives.
    QCOMPARE(seen, (QStringList{"12,3", "12,34"}));

    seen.clear();
    box->setText(QStringLiteral("1234,5"));
    QCOMPARE(seen, (QStringList{"1234,5", "1.234,5"}));
}

void TestValorMonetario::pasteFormattedFigure()
{
    box->setNumDecimais(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.234.567,89"));
    box->txtValorMonetario()->paste();
    QCOMPARE(box->Text(), QStringLiteral("1.234.567,89"));
}

// clang-format off
void TestValorMonetario::pastedTextIsTyped_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("before"); // the whole text is selected before the paste, unless "|" marks the caret
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // Over the whole text, the figure the text shows, typed as the user types it (the box places the comma).
    QTest::newRow("formatted figure")          << 2 << 22 << ""      << "1.234.568,89" << "1.234.568,89";
    QTest::newRow("fewer decimals")            << 2 << 22 << ""      << "12,5"        << "12,50";
    QTest::newRow("thousands, no decimals")    << 2 << 22 << "9,99"  << "1.500"       << "1.500,00";
    QTest::newRow("point before the decimals") << 2 << 22 << "9,99"  << "1500.5"      << "1.500,50";
    QTest::newRow("three decimals")            << 3 << 22 << ""      << "0,5"         << "0,500";
    QTest::newRow("whole, zero fraction")      << 0 << 22 << "12"    << "1.500,00"    << "1.500";
    QTest::newRow("blanks around")             << 2 << 22 << ""      << " 8 "         << "8,00";
    QTest::newRow("up to the length limit")    << 2 << 5  << ""      << "123,45"      << "123,45";
    // What the box would not take as typed is refused whole: it keeps the figure it had. The screen's key handler
    // refuses the digit 7 here.
    QTest::newRow("a fraction in whole units") << 0 << 22 << "12"    << "1.500,50"    << "12";
    QTest::newRow("more decimals than shown")  << 2 << 22 << "1,25"  << "1,234"       << "1,25";
    QTest::newRow("a sign")                    << 0 << 4  << ""      << "-5"          << "";
    QTest::newRow("a negative figure")         << 2 << 5  << "1,25"  << "-2,5"        << "1,25";
    QTest::newRow("eleven digits in four")     << 0 << 4  << "12"    << "99999999999" << "12";
    QTest::newRow("sixteen digits")            << 0 << 22 << "12"    << "9999999999999999" << "12";
    QTest::newRow("beyond the length limit")   << 2 << 5  << "1,25"  << "1234,56"     << "1,25";
    QTest::newRow("an exponent")               << 2 << 9  << ""      << "1e20"        << "";
    QTest::newRow("a line break inside")       << 0 << 22 << "5"     << "12\n3"       << "5";
    QTest::newRow("no digit at all")           << 2 << 22 << "12,34" << "abc"         << "12,34";
    QTest::newRow("the screen's handler")      << 0 << 22 << "5"     << "1778"        << "5";
    QTest::newRow("the handler, an empty box") << 0 << 22 << ""      << "1778"        << "";
    // Pasted at the caret into a figure, digits are added as typed ones are; nothing else goes in there.
    QTest::newRow("digits at the end")         << 0 << 22 << "12|"   << "34"          << "1.234";
    QTest::newRow("a figure at the end")       << 0 << 22 << "12|"   << "3.4"         << "12";
}
// clang-format on

void TestValorMonetario::pastedTextIsTyped()
{
    QFETCH(int, decimals);
    QFETCH(int, maximum);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    connect(box, &ValorMonetario::TeclaDigitada, this, [](int& c) {
        if (c == '7')
            c = 0;
    });
    QLineEdit* field = box->txtValorMonetario();
    // With Ctrl+V and with the context menu's Paste, which reaches the field without a key.
    for (const bool keyboard : {true, false}) {
        box->setNumDecimais(decimals);
        box->setTamanhoMax(maximum);
        box->setText(QString(before).remove(u'|'));
        if (before.endsWith(u'|'))
            field->end(false);
        else
            field->selectAll();
        QSignalSpy edits(box, &ValorMonetario::Editado);
        QStringList seen;
        const QMetaObject::Connection change =
            connect(box, &ValorMonetario::Change, this, [&] { seen << box->Text(); });
        QGuiApplication::clipboard()->setText(pasted);
        if (keyboard)
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        else
            field->paste();
        disconnect(change);
        QVERIFY2(box->Text() == shown, qPrintable(QString::number(keyboard) + u' ' + box->Text()));
        QCOMPARE(edits.isEmpty(), shown == QString(before).remove(u'|'));
        // The screen last hears of the figure the box shows, also after a paste it refused.
        if (!seen.isEmpty())
            QCOMPARE(seen.last(), box->Text());
    }
}

// Ctrl+V or Shift+Insert while the clipboard holds nothing pastes nothing: the figure selected stays, unchanged.
void TestValorMonetario::pasteOfAnEmptyClipboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifier");
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
}

void TestValorMonetario::pasteOfAnEmptyClipboard()
{
    QFETCH(int, key);
    QFETCH(int, modifier);
    QLineEdit* field = box->txtValorMonetario();
    box->setNumDecimais(2);
    box->setText(QStringLiteral("12,34"));
    field->selectAll();
    QSignalSpy edits(box, &ValorMonetario::Editado);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifier));
    QCOMPARE(box->Text(), QStringLiteral("12,34"));
    QVERIFY(edits.isEmpty());
}

// clang-format off
void TestValorMonetario::showsWhatItHolds_data()
{
    QTest::addColumn<bool>("pasted"); // else assigned
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // A text that is no figure never stays: a paste is refused (the figure there was stays), an assignment empties the
    // box.
    const QString tooLarge = QString(400, u'9');
    for (const QString& text : {QStringLiteral("1e308"), QStringLiteral("NaN"), QStringLiteral("inf"),
                                QStringLiteral("12a"), QStringLiteral("0x10"), QStringLiteral("1,2,3"),
                                QStringLiteral("abc"), tooLarge}) {
        const QByteArray tag = text.left(10).toUtf8();
        QTest::newRow(("pasted " + tag).constData()) << true << text << "12,34";
        QTest::newRow(("assigned " + tag).constData()) << false << text << "";
    }
    // Signs and separators without a digit: a paste is refused, an assignment (as a deletion leaves them) empties.
    QTest::newRow("pasted sign alone") << true << "-" << "12,34";
    QTest::newRow("assigned sign and comma") << false << "-," << "";
    QTest::newRow("pasted figure") << true << "1.234.567,89" << "1.234.567,89";
    QTest::newRow("pasted negative") << true << "-5" << "12,34";
    QTest::newRow("assigned figure") << false << "1234,5" << "1.234,5";
    QTest::newRow("assigned empty") << false << "" << "";
}
// clang-format on

void TestValorMonetario::showsWhatItHolds()
{
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    box->setNumDecimais(2);
    box->setText(QStringLiteral("12,34"));
    QStringList seen;
    connect(box, &ValorMonetario::Change, this, [&] { seen << box->Text(); });
    if (pasted) {
        box->txtValorMonetario()->selectAll();
        QGuiApplication::clipboard()->setText(text);
        box->txtValorMonetario()->paste();
    } else {
        box->setText(text);
    }
    QCOMPARE(box->Text(), shown);
    // The screen is never told of a text that reads as another value than it shows.
    for (const QString& t : std::as_const(seen))
        QVERIFY2(t.isEmpty() || EhNumero(t), qPrintable(t));
    box->Executa_txtValorMonetario_Lostfocus();
    QVERIFY(box->Text().isEmpty() || EhNumero(box->Text()));
}

void TestValorMonetario::assignedText()
{
    box->setNumDecimais(2);
    box->setText(QStringLiteral("1234,5"));
    QCOMPARE(box->Text(), QStringLiteral("1.234,5"));
    box->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(box->Text(), QStringLiteral("1.234,50"));
    box->setText(QStringLiteral(",5"));
    QCOMPARE(box->Text(), QStringLiteral("5,"));
    box->setText(QString());
    box->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(box->Text(), QString());
}

// clang-format off
void TestValorMonetario::assignedFigureKeptWhole_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    QTest::newRow("two decimals") << 2 << "12,345" << "12,35" << "12,345";
    QTest::newRow("whole units") << 0 << "10,5" << "11" << "10,5";
    QTest::newRow("grouped") << 0 << "1234,5" << "1.235" << "1.234,5";
    QTest::newRow("a negative stock below one") << 0 << "-0,4" << "0" << "-0,4";
    QTest::newRow("fits") << 2 << "12,5" << "12,5" << "12,5";
    QTest::newRow("read otherwise") << 0 << ",5" << "5" << "5";
}
// clang-format on

// A figure assigned with more decimals than the box shows stays behind its rounded text, through the leaving format,
// until the user types in the box: what the screen checks and saves is what was stored.
void TestValorMonetario::assignedFigureKeptWhole()
{
    QFETCH(int, decimals);
    QFETCH(QString, assigned);
    QFETCH(QString, shown);
    QFETCH(QString, read);
    box->setNumDecimais(decimals);
    box->setText(assigned);
    QCOMPARE(box->txtValorMonetario()->text(), shown);
    QCOMPARE(box->Text(), read);
    box->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(LeNumero(box->Text()), LeNumero(read));
    QLineEdit* field = box->txtValorMonetario();
    field->setCursorPosition(static_cast<int>(field->text().size()));
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(box->Text(), field->text());
}

void TestValorMonetario::deletionFlagSuppressesFormatting()
{
    // A Backspace at the end keeps formatting off, for assignments too, until the next digit.
    box->setNumDecimais(2);
    box->setText(QStringLiteral("1.234,56"));
    box->setSelStart(8);
    type(QStringLiteral("\b"));
    box->setText(QStringLiteral("98765"));
    QCOMPARE(box->Text(), QStringLiteral("98765"));
    box->setSelStart(5);
    type(QStringLiteral("1"));
    QCOMPARE(box->Text(), QStringLiteral("987.651"));
}

void TestValorMonetario::lockedIgnoresTyping()
{
    box->setNumDecimais(2);
    box->setText(QStringLiteral("12,34"));
    box->setLocked(true);
    box->setSelStart(5);
    int presses = 0;
    connect(box, &ValorMonetario::TeclaDigitada, this, [&](int&) { ++presses; });
    type(QStringLiteral("5\b"));
    QTest::keyClick(box->txtValorMonetario(), Qt::Key_Delete);
    QCOMPARE(box->Text(), QStringLiteral("12,34"));
    QCOMPARE(presses, 2);
    // Enter still moves on.
    QTest::keyClick(box->txtValorMonetario(), Qt::Key_Return);
    QTRY_VERIFY(next->hasFocus());
}

void TestValorMonetario::otherDecimalCountsDoNotFormat()
{
    box->setNumDecimais(1);
    QCOMPARE(type(QStringLiteral("12345")), (QStringList{"1", "12", "123", "1234", "12345"}));
    box->Executa_txtValorMonetario_Lostfocus();
    QCOMPARE(box->Text(), QStringLiteral("12345"));
}

void TestValorMonetario::storedProperties()
{
    ValorMonetario fresh;
    QCOMPARE(fresh.NumDecimais(), 0);
    QCOMPARE(fresh.TamanhoMax(), QVariant(22));
    QVERIFY(fresh.GravaPropriedades().isEmpty());

    // Keys in any case; the text goes through the change processing; colours as stored numbers.
    fresh.LePropriedades({{QStringLiteral("numdecimais"), 2},
                          {QStringLiteral("TAMANHOMAX"), QStringLiteral("9")},
                          {QStringLiteral("Text"), QStringLiteral("1234,5")},
                          {QStringLiteral("BackColor"), 0x000000FF},
                          {QStringLiteral("Locked"), true}});
    QCOMPARE(fresh.NumDecimais(), 2);
    QCOMPARE(fresh.TamanhoMax().toString(), QStringLiteral("9"));
    QCOMPARE(fresh.Text(), QStringLiteral("1.234,5"));
    QCOMPARE(fresh.BackColor(), QColor(Qt::red));
    QVERIFY(fresh.Locked());

    const QVariantHash stored = fresh.GravaPropriedades();
    QCOMPARE(stored.value(QStringLiteral("NumDecimais")).toInt(), 2);
    QCOMPARE(stored.value(QStringLiteral("Text")).toString(), QStringLiteral("1.234,5"));
    QVERIFY(stored.contains(QStringLiteral("BackColor")));
    QVERIFY(!stored.contains(QStringLiteral("ForeColor")));

    // The control's height follows its font, whatever height the screen gives it.
    fresh.show();
    fresh.setGeometry(0, 0, 100, 200);
    QCOMPARE(fresh.height(), fresh.txtValorMonetario()->sizeHint().height());
    QCOMPARE(fresh.txtValorMonetario()->width(), 100);
}

QTEST_MAIN(TestValorMonetario)
#include "tst_valormonetario.moc"
