// Number reading and writing in Brazilian Portuguese, independent of the machine's locale: the pattern
// table the number fields rely on, the reading of typed and displayed figures, the decimal-range
// formatting of cost screens, decimal rounding and comparison, and the small field procedures.
#include "core/Numeros.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <ctime>

using namespace zev;

// Checks each function of core/Numeros with fixed texts and numbers and the exact results they
// must give. Most tests come in pairs: Qt Test runs the slot ending in _data first to fill a
// table, then runs its partner once per row, and the partner fetches the columns by name, so names
// and types must agree on both sides. The remaining slots check directly what a table can't hold:
// a running sum, focus and selection in real widgets, and elapsed time. The class has no fields,
// so no test depends on another having run before it.
class TestNumeros : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void patterns_data();
    void patterns();
    void formatValues_data();
    void formatValues();
    void exactText_data();
    void exactText();
    void reading_data();
    void reading();
    void pastedFigure_data();
    void pastedFigure();
    void typedFigure_data();
    void typedFigure();
    void decimalRange_data();
    void decimalRange();
    void rounding_data();
    void rounding();
    void comparison();
    void containsNumber_data();
    void containsNumber();
    void leadingPoint_data();
    void leadingPoint();
    void leadingPointOnField();
    void selectText();
    void waitKeepsTimersAndDoesNotSpin();
};

// clang-format off
void TestNumeros::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected"); // for 5, 5,2, 5,25, 5,05, 5,257, 1234,5, 0

    // The pattern also serves as the row's name, so a failure shows which pattern broke.
    auto row = [](const char* pattern, QStringList expected) {
        QTest::newRow(pattern) << QString::fromLatin1(pattern) << expected;
    };
    // With no decimals in the pattern, 1234,5 is a tie and goes up to 1.235; grouping is applied
    // to the rounded figure.
    row("#,##0", {"5", "5", "5", "5", "5", "1.235", "0"});
    // A # decimal is shown only when it is needed, but the comma stays even when no decimal
    // follows: 5 gives "5," and 0 gives "0,".
    row("#,##0.##", {"5,", "5,2", "5,25", "5,05", "5,26", "1.234,5", "0,"});
    row("#,##0.0#", {"5,0", "5,2", "5,25", "5,05", "5,26", "1.234,5", "0,0"});
    // A 0 to the right of a # makes the # place compulsory too, so this row expects the same texts
    // as #,##0.00.
    row("#,##0.#0", {"5,00", "5,20", "5,25", "5,05", "5,26", "1.234,50", "0,00"});
    row("#,##0.00", {"5,00", "5,20", "5,25", "5,05", "5,26", "1.234,50", "0,00"});
    row("#,##0.###", {"5,", "5,2", "5,25", "5,05", "5,257", "1.234,5", "0,"});
    row("#,##0.0##", {"5,0", "5,2", "5,25", "5,05", "5,257", "1.234,5", "0,0"});
    row("#,##0.00#", {"5,00", "5,20", "5,25", "5,05", "5,257", "1.234,50", "0,00"});
    row("#,##0.#00", {"5,000", "5,200", "5,250", "5,050", "5,257", "1.234,500", "0,000"});
    row("#,##0.000", {"5,000", "5,200", "5,250", "5,050", "5,257", "1.234,500", "0,000"});
    // Without a comma in the pattern there are no group points: 1234,50 and not 1.234,50.
    row("##0.#0", {"5,00", "5,20", "5,25", "5,05", "5,26", "1234,50", "0,00"});
    // Two zeros before the point demand at least two whole digits, so 5 becomes 05,00, while
    // longer figures are not cut.
    row("#00.00", {"05,00", "05,20", "05,25", "05,05", "05,26", "1234,50", "00,00"});
}
// clang-format on

void TestNumeros::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    // The order is that of the expected lists, which are read by index: every pattern row must
    // hold exactly these seven results, and a new input needs a new result in each row.
    const QStringList inputs{"5", "5,2", "5,25", "5,05", "5,257", "1234,5", "0"};
    for (int i = 0; i < inputs.size(); ++i)
        QCOMPARE(FormataTextoNumero(inputs[i], pattern), expected[i]);
}

// clang-format off
void TestNumeros::formatValues_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty stays empty") << "" << "#,##0.00" << "";
    QTest::newRow("not a number unchanged") << "abc" << "#,##0.00" << "abc";
    QTest::newRow("points anywhere ignored") << "1.34,56" << "#,##0.##" << "134,56";
    // As a double 2.675 lies slightly below the tie and would round to 2,67; the expected 2,68
    // requires rounding on the decimal digits.
    QTest::newRow("half away from zero") << "2,675" << "#,##0.00" << "2,68";
    QTest::newRow("negative half") << "-2,5" << "#,##0" << "-3";
    // The sign must go once every remaining digit is zero, or the field would show -0,00.
    QTest::newRow("negative rounded to zero") << "-0,001" << "#,##0.00" << "0,00";
    // Rounding lengthens the whole part from six digits to seven, so the group points have to be
    // placed after the carry.
    QTest::newRow("carry into a new group") << "999999,996" << "#,##0.00" << "1.000.000,00";
    // Nineteen significant digits are more than a double can hold, so this passes only if the text
    // is never turned into one on the way.
    QTest::newRow("beyond double precision") << "12345678901234567,89" << "#,##0.0" << "12.345.678.901.234.567,9";
    QTest::newRow("many groups") << "1234567890" << "#,###,###,##0" << "1.234.567.890";
}
// clang-format on

void TestNumeros::formatValues()
{
    QFETCH(QString, input);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FormataTextoNumero(input, pattern), expected);
}

// clang-format off
void TestNumeros::exactText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Here the pattern sets the fewest decimals and not the most: 12.345 keeps its third decimal
    // under a two-decimal pattern, while 12.0 in the next row is filled up to 12,00.
    QTest::newRow("more decimals than shown") << 12.345 << "##,##0.#0" << "12,345";
    QTest::newRow("the pattern's decimals") << 12.0 << "##,##0.#0" << "12,00";
    QTest::newRow("whole pattern, a fraction") << 10.5 << "#,##0" << "10,5";
    QTest::newRow("grouped") << 1234.5 << "#,##0" << "1.234,5";
    QTest::newRow("large, no exponent") << 2088000.0 << "#,##0" << "2.088.000";
    QTest::newRow("negative below one") << -0.4 << "#,##0" << "-0,4";
    // The double nearest to this sum is not the one nearest to 0.3, so all seventeen decimals are
    // needed to read the same value back.
    QTest::newRow("a sum's binary tail") << 0.1 + 0.2 << "0" << "0,30000000000000004";
    QTest::newRow("tiny") << 0.0049 << "#,##0.00" << "0,0049";
}
// clang-format on

// A stored figure written for a field or a cell that shows it rounded reads back as the very same double.
void TestNumeros::exactText()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(TextoExato(value, pattern), expected);
    // Wrapped in an optional, the values are compared with ==, without the tolerance QCOMPARE
    // gives plain doubles, so even a difference in the last bit fails.
    QCOMPARE(LeNumero(expected), std::optional<double>(value));
}

// clang-format off
void TestNumeros::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("isNumber");
    QTest::newRow("grouped decimal") << "1.234,56" << 1234.56 << true;
    QTest::newRow("negative") << "-5" << -5.0 << true;
    QTest::newRow("blanks around") << "  12  " << 12.0 << true;
    QTest::newRow("trailing comma") << "5," << 5.0 << true;
    QTest::newRow("leading comma") << ",5" << 0.5 << true;
    QTest::newRow("plus sign") << "+7,25" << 7.25 << true;
    QTest::newRow("footer 0,50 is not zero") << "0,50" << 0.5 << true;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blanks") << "   " << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("trailing letter") << "12a" << 0.0 << false;
    // Points are dropped as group marks wherever they stand before the comma, so 1.5 reads as 15.
    // The pasted and typed figures below treat the same text differently.
    QTest::newRow("point is not the decimal separator") << "1.5" << 15.0 << true;
    QTest::newRow("point after comma") << "1,2.3" << 0.0 << false;
    QTest::newRow("two commas") << "1,2,3" << 0.0 << false;
    QTest::newRow("sign alone") << "-" << 0.0 << false;
    QTest::newRow("comma alone") << "," << 0.0 << false;
    // Four hundred nines exceed the range of a double; the text has to be refused instead of being
    // read as infinity.
    QTest::newRow("beyond the largest figure") << QString(400, u'9') << 0.0 << false;
    QTest::newRow("largest figure") << "1" + QString(308, u'0') << 1e308 << true;
}
// clang-format on

void TestNumeros::reading()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, isNumber);
    QCOMPARE(EhNumero(text), isNumber);
    // Text that is no number gives 0, the same as a real zero, so a caller that must tell them
    // apart needs EhNumero as well.
    QCOMPARE(ValorNumerico(text), value);
}

// A pasted text as the figure it shows: the program's notation first, the plain one with a point where it cannot be
// the program's; "" where it is no figure.
// clang-format off
void TestNumeros::pastedFigure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::newRow("grouped decimal")      << "1.500,50" << "1500,5";
    QTest::newRow("comma decimal")        << "1500,50"  << "1500,5";
    // One digit after the point can't be a group of three, so the point is taken as the decimal
    // mark.
    QTest::newRow("point decimal")        << "1500.5"   << "1500,5";
    // This text fits both notations, as 1500 or as 1,5; the program's own is tried first and wins.
    QTest::newRow("one group")            << "1.500"    << "1500";
    QTest::newRow("short group is plain") << "1.50"     << "1,5";
    // Three digits follow the point, but a whole part of zero can't head a group, so this is 0,125
    // and not 125.
    QTest::newRow("zero before a group is plain") << "0.125" << "0,125";
    QTest::newRow("zero before zeros")    << "0.500"    << "0,5";
    QTest::newRow("negative zero before") << "-0.250"   << "-0,25";
    QTest::newRow("zeros before a group") << "00.125"   << "0,125";
    // The comma leaves the point only the role of group mark, which a leading zero rules out; no
    // notation fits and nothing is read.
    QTest::newRow("zero group and comma") << "0.125,5"  << "";
    QTest::newRow("groups of millions")   << "12.345.678,9" << "12345678,9";
    QTest::newRow("negative")             << "-3"       << "-3";
    QTest::newRow("blanks and a line")    << " 7 \n"    << "7";
    QTest::newRow("zeros around")         << "007,500"  << "7,5";
    QTest::newRow("zero without sign")    << "-0,00"    << "0";
    QTest::newRow("trailing comma")       << "5,"       << "5";
    QTest::newRow("trailing point")       << "5."       << "5";
    QTest::newRow("exponent")             << "1e5"      << "";
    QTest::newRow("letter")               << "12a"      << "";
    QTest::newRow("thousands commas")     << "1,500.50" << "";
    QTest::newRow("misplaced point")      << "12.34.5"  << "";
    QTest::newRow("two commas")           << "1,2,3"    << "";
    // Stricter than the plain reading above, which accepts +7,25.
    QTest::newRow("plus sign")            << "+3"       << "";
    QTest::newRow("leading comma")        << ",5"       << "0,5";
    QTest::newRow("comma alone")          << ","        << "";
    QTest::newRow("sign alone")           << "-"        << "";
    QTest::newRow("leading point")        << ".5"       << "";
    // These are Arabic-Indic digits, which Unicode also classes as decimal digits; only 0 to 9
    // count here.
    QTest::newRow("other digits")         << "\u0661\u0662" << "";
    QTest::newRow("empty")                << "  "       << "";
}
// clang-format on

void TestNumeros::pastedFigure()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    const std::optional<FiguraColada> figura = LeFiguraColada(text);
    // No figure is compared as an empty text, which is why the refused rows expect "".
    QCOMPARE(figura ? figura->digitada() : QString(), typed);
}

// A figure typed, written so that the program's every reading of it gives what a paste of it gives: as it stands where
// it already does, else in the program's notation.
// clang-format off
void TestNumeros::typedFigure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("value");
    QTest::newRow("thousands")           << "1.000"     << "1.000"     << 1000.0;
    QTest::newRow("grouped decimals")    << "48.000,50" << "48.000,50" << 48000.5;
    // Left as typed, 80.5 would read as 805 wherever points are dropped, so it is rewritten with a
    // comma.
    QTest::newRow("a decimal point")     << "80.5"      << "80,5"      << 80.5;
    QTest::newRow("a short group")       << "1.0"       << "1"         << 1.0;
    // Dropping the point already gives 1, so the text is left as it was typed.
    QTest::newRow("a point at the end")  << "1."        << "1."        << 1.0;
    QTest::newRow("the program's")       << "12,5"      << "12,5"      << 12.5;
    QTest::newRow("no whole part")       << ",5"        << ",5"        << 0.5;
    // A paste of this would be refused, so there is no figure to rewrite to: the text stays, and
    // its reading falls back to dropping the points, giving 100.
    QTest::newRow("no figure")           << "1.0.0"     << "1.0.0"     << 100.0;
}
// clang-format on

void TestNumeros::typedFigure()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(double, value);
    QCOMPARE(FiguraEscrita(text), written);
    QCOMPARE(LeFiguraDigitada(text), std::optional<double>(value));
}

// clang-format off
void TestNumeros::decimalRange_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one decimal filled") << "1234,5" << 2 << 6 << "1.234,50";
    // The seventh decimal is 7, so the sixth goes up: 0,123456 becomes 0,123457.
    QTest::newRow("rounded to max") << "0,123456789" << 2 << 6 << "0,123457";
    QTest::newRow("integer") << "7" << 2 << 6 << "7,00";
    QTest::newRow("negative integer") << "-5" << 2 << 6 << "-5,00";
    QTest::newRow("negative fraction keeps min") << "-9,5" << 2 << 6 << "-9,50";
    QTest::newRow("negative below one") << "-0,5" << 2 << 6 << "-0,50";
    QTest::newRow("millions") << "1000000" << 2 << 6 << "1.000.000,00";
    QTest::newRow("empty") << "" << 2 << 6 << "";
    QTest::newRow("not a number") << "x" << 2 << 6 << "x";
    QTest::newRow("two decimals") << "2,25" << 2 << 4 << "2,25";
    QTest::newRow("one decimal") << "2,1" << 2 << 4 << "2,10";
    QTest::newRow("three decimals") << "2,123" << 2 << 4 << "2,123";
    // Only zeros at the end and beyond the minimum are dropped: 2,1050 loses its last zero, but
    // the one between 1 and 5 holds a place.
    QTest::newRow("zero inside decimals kept") << "2,1050" << 2 << 4 << "2,105";
}
// clang-format on

void TestNumeros::decimalRange()
{
    QFETCH(QString, input);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, expected);
    // FormataDecimais writes its result into the argument as well as returning it, so it gets a
    // copy, and both results are checked.
    QString variable = input;
    QCOMPARE(FormataDecimais(variable, min, max), expected);
    QCOMPARE(variable, expected);
}

// clang-format off
void TestNumeros::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("toEven");
    QTest::addColumn<double>("expected");
    QTest::newRow("binary 2.675 rounds up") << 2.675 << 2 << false << 2.68;
    QTest::newRow("money half up") << 1.00005 << 4 << false << 1.0001;
    QTest::newRow("money negative half") << -1.00005 << 4 << false << -1.0001;
    QTest::newRow("money below half") << 1.000049999 << 4 << false << 1.0;
    // The tie lies between 0.123456 and 0.123457; the even last digit wins, so it goes down. In
    // the next row the same rule goes up, from 7 to 8.
    QTest::newRow("to even, down") << 0.1234565 << 6 << true << 0.123456;
    QTest::newRow("to even, up") << 0.1234575 << 6 << true << 0.123458;
    // Just past the tie, the nearest value decides and evenness plays no part.
    QTest::newRow("to even, not a tie") << 0.12345651 << 6 << true << 0.123457;
    QTest::newRow("carry") << 9.99995 << 4 << false << 10.0;
    QTest::newRow("zero places") << 2.5 << 0 << true << 2.0;
}
// clang-format on

void TestNumeros::rounding()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(bool, toEven);
    QFETCH(double, expected);
    QCOMPARE(Arredonda(value, places, toEven ? Arredondamento::MeioParaPar : Arredondamento::MeioLongeDoZero),
             expected);
    // Rows with the places of money and ties away from zero also go through ArredondaMoeda, which
    // must agree with the general function.
    if (places == kCasasMoeda && !toEven)
        QCOMPARE(ArredondaMoeda(value), expected);
}

void TestNumeros::comparison()
{
    // Ten shares of 10 % add up to 100 % on screen, whatever the binary sum is.
    double sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += 0.1;
    // Guards the test itself: if the binary sum came out as exactly 1, the next check would prove
    // nothing.
    QVERIFY(sum != 1.0);
    QVERIFY(IguaisNasCasas(sum * 100, 100.0, 2));
    QVERIFY(!IguaisNasCasas(99.99, 100.0, 2));
    QCOMPARE(ComparaNasCasas(0.1 + 0.2, 0.3, 4), 0);
    QCOMPARE(ComparaNasCasas(1.004, 1.0, 2), 0);
    // The double for 1.005 lies slightly below the tie, yet it must count as 1,01 and so as
    // greater than 1,00.
    QCOMPARE(ComparaNasCasas(1.005, 1.0, 2), 1);
    QCOMPARE(ComparaNasCasas(-2.0, 1.0, 2), -1);
}

// clang-format off
void TestNumeros::containsNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no digit") << "Rua A" << false;
    QTest::newRow("digit") << "Rua 7" << true;
    QTest::newRow("empty") << "" << false;
}
// clang-format on

void TestNumeros::containsNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(ContemNumero(text), expected);
}

// clang-format off
void TestNumeros::leadingPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("changed");
    // The blanks at both ends go only together with a leading point; the last row shows that
    // without one they stay.
    QTest::newRow("blank, point, digit, blank") << " .5 " << "5" << true;
    QTest::newRow("only one point goes") << "..5" << ".5" << true;
    QTest::newRow("point inside") << "5.0" << "5.0" << false;
    QTest::newRow("blanks without point stay") << " 5 " << " 5 " << false;
}
// clang-format on

void TestNumeros::leadingPoint()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, changed);
    // The text is changed in place, so this call has to come before the check of the text.
    QCOMPARE(RetiraPontoInicial(text), changed);
    QCOMPARE(text, expected);
}

void TestNumeros::leadingPointOnField()
{
    QLineEdit field;
    field.setText(QStringLiteral(" .5 "));
    // Position 4 is the end of the text; after a point is removed the cursor is expected at the
    // start.
    field.setCursorPosition(4);
    RetiraPontoInicial(&field);
    QCOMPARE(field.text(), QStringLiteral("5"));
    QCOMPARE(field.cursorPosition(), 0);

    field.setText(QStringLiteral("5.0"));
    // With nothing to remove the field must be left alone; a rewrite of its text would move the
    // cursor away from 2.
    field.setCursorPosition(2);
    RetiraPontoInicial(&field);
    QCOMPARE(field.text(), QStringLiteral("5.0"));
    QCOMPARE(field.cursorPosition(), 2);
}

void TestNumeros::selectText()
{
    QWidget window;
    auto* field = new QLineEdit(QStringLiteral("1.234,56"), &window);
    auto* other = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The focus starts elsewhere, so that its arrival in the first field can only come from
    // SelecionaTexto.
    other->setFocus();

    SelecionaTexto(field);
    QCOMPARE(field->selectedText(), QStringLiteral("1.234,56"));
    QCOMPARE(field->selectionStart(), 0);
    // The focus may arrive only after events are processed, so this check is retried, while the
    // selection is expected at once.
    QTRY_VERIFY(field->hasFocus());

    // A hidden field cannot take the focus; the selection is still made and nothing fails.
    field->hide();
    // Clears the earlier selection, which would otherwise satisfy the check below by itself.
    field->deselect();
    SelecionaTexto(field);
    QCOMPARE(field->selectedText(), QStringLiteral("1.234,56"));
    // A null field has to be accepted and do nothing.
    SelecionaTexto(nullptr);

    // A multi-line field is selected whole too.
    auto* notes = new QPlainTextEdit(QStringLiteral("Rua A\nCasa 2"), &window);
    // A child added after its window was shown stays hidden until it is shown itself, and a hidden
    // field can't take the focus.
    notes->show();
    SelecionaTexto(notes);
    QCOMPARE(notes->textCursor().selectionStart(), 0);
    QCOMPARE(notes->textCursor().selectionEnd(), int(notes->toPlainText().size()));
    QTRY_VERIFY(notes->hasFocus());
}

void TestNumeros::waitKeepsTimersAndDoesNotSpin()
{
    int ticks = 0;
    QTimer timer;
    // The ticks can only be counted if Aguarda lets events through while it waits.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(100);

    QElapsedTimer clock;
    clock.start();
    // Processor time, unlike the elapsed time above: a wait that loops without sleeping would use
    // about a whole second of it and fail the 0.5 limit.
    const std::clock_t cpuStart = std::clock();
    Aguarda(1);
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    // The lower bound allows for a timer that ends a few milliseconds early, the upper one for a
    // busy machine.
    QVERIFY2(clock.elapsed() >= 990 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // About ten ticks fit in one second at 100 ms; half of them is enough to show that timers kept
    // running.
    QVERIFY(ticks >= 5);
    QVERIFY2(cpuSeconds < 0.5, qPrintable(QString::number(cpuSeconds)));
}

QTEST_MAIN(TestNumeros)
#include "tst_numeros.moc"
