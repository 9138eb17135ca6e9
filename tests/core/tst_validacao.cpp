// Document-number and date validators: the published examples, the quirks callers rely on (letters
// count as 0, fourteen zeros pass as a CNPJ but not as a root, eleven equal digits fail as a CPF), and
// thousands of generated numbers checked against check digits computed here from the published rules.
#include "core/Validacao.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zev;

namespace {

// Independent check digits, written from the published rules with integer digits.
int cpfDigit(const QList<int>& d, int count)
{
    // Weights fall from count + 1 to 2: 10 to 2 over nine digits, 11 to 2 over ten. The second
    // check digit therefore covers the first, which must already be in the list.
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += d[i] * (count + 1 - i);
    // Multiplying by 10 before taking the remainder gives the check digit directly, except that 10
    // has to become 0. For 123456789 the sum is 210, 2100 % 11 is 10 and the digit is 0. With that
    // 0 appended the sum is 255, 2550 % 11 is 9, and the number ends in 09.
    const int r = (sum * 10) % 11;
    return r == 10 ? 0 : r;
}

// Takes the first twelve digits, then thirteen with the first check digit appended. For
// 123456740001 the sum is 198, remainder 0, digit 0. Over thirteen digits it is 191, remainder 4,
// digit 7, so the number ends in 07.
int cnpjDigit(const QList<int>& d, int count)
{
    int sum = 0;
    int weight = count - 7; // 5 for twelve digits, 6 for thirteen
    for (int i = 0; i < count; ++i) {
        sum += d[i] * weight;
        // Weights run down to 2 and start again at 9. Twelve digits use 5,4,3,2,9,8,7,6,5,4,3,2,
        // so both starting weights end on 2 at the last digit.
        weight = weight == 2 ? 9 : weight - 1;
    }
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return r < 2 ? 0 : 11 - r;
}

// Check digit of an eight-digit root over its first seven digits, doubling those at even indexes.
// For 1234567 the terms are 2, 2, 6, 4, 1, 6 and 5, sum 26, so the digit is 4 and the root is
// 12345674.
int luhnDigit(const QList<int>& d)
{
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        int x = i % 2 == 0 ? d[i] * 2 : d[i];
        // Adds the two decimal digits of a doubled value, so 14 counts as 5. A digit that was not
        // doubled has no tens and passes through unchanged.
        sum += x / 10 + x % 10;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of 10.
    return (10 - sum % 10) % 10;
}

QString text(const QList<int>& d)
{
    QString s;
    for (int v : d)
        s += QChar(u'0' + v);
    return s;
}

// Advances the caller's generator, so the order and length of the calls decide which numbers
// follow.
QList<int> randomDigits(QRandomGenerator& rng, int count)
{
    QList<int> d;
    for (int i = 0; i < count; ++i)
        d << int(rng.bounded(10));
    return d;
}

bool allEqual(const QList<int>& d)
{
    return std::all_of(d.begin(), d.end(), [&](int v) { return v == d[0]; });
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot the rows built by its _data
// partner. A column's name and type must match the QFETCH that reads it.
class TestValidacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cpf_data();
    void cpf();
    void cnpj_data();
    void cnpj();
    void cnpjRoot_data();
    void cnpjRoot();
    void date_data();
    void date();
    void monthYear_data();
    void monthYear();
    void generatedNumbers();
    void screenVariants_data();
    void screenVariants();
    void idForms();
};

// clang-format off
void TestValidacao::cpf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first digit 10 becomes 0") << "12345678909" << true;
    QTest::newRow("wrong second digit") << "12345678900" << false;
    QTest::newRow("wrong first digit") << "12345678919" << false;
    // Eleven equal digits satisfy the check-digit arithmetic: nine ones sum to 54, 540 % 11 is 1,
    // and the next step gives 1 again. Only a separate rule can refuse them.
    QTest::newRow("equal digits") << "11111111111" << false;
    QTest::newRow("zeros") << "00000000000" << false;
    QTest::newRow("nines") << "99999999999" << false;
    QTest::newRow("formatted") << "123.456.789-09" << false;
    QTest::newRow("leading zero") << "01234567890" << true;
    // Same digits as the row above with A in place of the leading 0, so it passes only while a
    // letter is worth 0.
    QTest::newRow("letter counts as 0") << "A1234567890" << true;
    QTest::newRow("ten digits") << "1234567890" << false;
    QTest::newRow("empty") << "" << false;
}
// clang-format on

void TestValidacao::cpf()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ValidaCPF(text), valid);
}

// clang-format off
void TestValidacao::cnpj_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "12345674000107" << true;
    QTest::newRow("wrong second digit") << "12345674000100" << false;
    QTest::newRow("wrong first digit") << "12345674000117" << false;
    QTest::newRow("fourteen zeros") << "00000000000000" << true;
    // Needs no rule of its own: twelve ones sum to 58, remainder 3, so the first check digit would
    // have to be 8.
    QTest::newRow("fourteen ones") << "11111111111111" << false;
    QTest::newRow("formatted") << "12.345.674/0001-07" << false;
    QTest::newRow("thirteen") << "1234567400010" << false;
}
// clang-format on

void TestValidacao::cnpj()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ValidaCNPJ(text), valid);
}

// clang-format off
void TestValidacao::cnpjRoot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("root") << "12345674" << true;
    QTest::newRow("wrong root digit") << "12345670" << false;
    // Seven digits 1234567 call for root digit 4, not 0, but 29 are the right check digits for the
    // whole number. Fourteen characters are thus judged by those two digits alone.
    QTest::newRow("whole CNPJ, root digit not tested") << "12345670000129" << true;
    QTest::newRow("whole CNPJ, wrong check digit") << "12345670000128" << false;
    // Seven eights sum to 52, which gives check digit 8. Equal digits are no ground for refusal
    // here, unlike in a CPF.
    QTest::newRow("repeated digits") << "88888888" << true;
    QTest::newRow("zero root") << "00000000" << false;
    QTest::newRow("zero CNPJ") << "00000000000000" << false;
    QTest::newRow("not a number at start") << "A2345674" << false;
    QTest::newRow("negative") << "-2345674" << false;
    QTest::newRow("nine digits") << "123456740" << false;
}
// clang-format on

void TestValidacao::cnpjRoot()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ValidaCNPJRaiz(text), valid);
}

// clang-format off
void TestValidacao::date_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("leap day") << "29/02/2008" << true;
    QTest::newRow("not a leap year") << "29/02/2009" << false;
    QTest::newRow("31 April") << "31/04/2008" << false;
    QTest::newRow("first year") << "01/01/1900" << true;
    QTest::newRow("before 1900") << "31/12/1899" << false;
    QTest::newRow("one-digit day and month") << "1/1/2008" << false;
    QTest::newRow("two-digit year") << "01/01/08" << false;
    QTest::newRow("month 13") << "12/13/2008" << false;
    QTest::newRow("last year") << "31/12/9999" << true;
    QTest::newRow("empty mask") << "__/__/____" << false;
    QTest::newRow("letters") << "ab/cd/efgh" << false;
}
// clang-format on

void TestValidacao::date()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ValidaData(text), valid);
}

// clang-format off
void TestValidacao::monthYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "02/2008" << true;
    QTest::newRow("month 13") << "13/2008" << false;
    QTest::newRow("month 0") << "00/2008" << false;
    // The full date 31/12/1899 is refused, while the month and year form takes the same year.
    QTest::newRow("no year range") << "12/1899" << true;
    QTest::newRow("empty mask") << "__/____" << false;
}
// clang-format on

void TestValidacao::monthYear()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ValidaMesAno(text), valid);
}

void TestValidacao::generatedNumbers()
{
    // The fixed seed repeats the same numbers on every run, so a failure can be reproduced.
    QRandomGenerator rng(2009);
    for (int n = 0; n < 3000; ++n) {
        QList<int> cpf = randomDigits(rng, 9);
        cpf << cpfDigit(cpf, 9);
        cpf << cpfDigit(cpf, 10);
        QList<int> cnpj = randomDigits(rng, 12);
        cnpj << cnpjDigit(cnpj, 12);
        cnpj << cnpjDigit(cnpj, 13);
        QList<int> root = randomDigits(rng, 7);
        root << luhnDigit(root);

        // Nine equal digits would produce eleven equal ones, which ValidaCPF refuses despite
        // matching check digits, hence the expectation is not simply true.
        QCOMPARE(ValidaCPF(text(cpf)), !allEqual(cpf));
        QVERIFY(ValidaCNPJ(text(cnpj)));
        // Seven zeros give check digit 0, yet a zero root is refused, so the expected answer
        // depends on the value.
        QCOMPARE(ValidaCNPJRaiz(text(root)), text(root).toLongLong() > 0);

        // One changed check digit must be refused.
        const int pos = int(rng.bounded(2));
        // From 1 to 9, never 0 or 10, so adding it modulo 10 is certain to change the digit: 9
        // plus 1 becomes 0.
        const int delta = 1 + int(rng.bounded(9));
        cpf[9 + pos] = (cpf[9 + pos] + delta) % 10;
        cnpj[12 + pos] = (cnpj[12 + pos] + delta) % 10;
        root[7] = (root[7] + delta) % 10;
        QVERIFY2(!ValidaCPF(text(cpf)), qPrintable(text(cpf)));
        QVERIFY2(!ValidaCNPJ(text(cnpj)), qPrintable(text(cnpj)));
        QVERIFY2(!ValidaCNPJRaiz(text(root)), qPrintable(text(root)));
    }
}

// Where the screens' own routines part from the shared ones and from each other.
// clang-format off
void TestValidacao::screenVariants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shared");    // ValidaCPF for 11 characters, ValidaCNPJ for 14, ValidaCNPJRaiz for 8
    QTest::addColumn<bool>("newReport"); // novo::
    QTest::addColumn<bool>("thirdParty"); // terceiros::
    QTest::newRow("valid CPF") << "12345678909" << true << true << true;
    QTest::newRow("CPF of equal digits") << "11111111111" << false << false << true;
    QTest::newRow("CPF of zeros") << "00000000000" << false << false << true;
    QTest::newRow("wrong CPF digit") << "12345678900" << false << false << false;
    QTest::newRow("valid CNPJ") << "12345674000107" << true << true << true;
    // The shared routine accepts the zeros and both screen routines refuse them.
    QTest::newRow("fourteen zeros") << "00000000000000" << true << false << false;
    QTest::newRow("wrong CNPJ digit") << "12345674000100" << false << false << false;
    // FU_ValidaCGC of novo also takes an eight-digit root; the one in terceiros does not.
    QTest::newRow("CNPJ root") << "12345674" << true << true << false;
    QTest::newRow("formatted CPF") << "123.456.789-09" << false << false << false;
}
// clang-format on

void TestValidacao::screenVariants()
{
    QFETCH(QString, text);
    QFETCH(bool, shared);
    QFETCH(bool, newReport);
    QFETCH(bool, thirdParty);
    // A formatted CPF is as long as a bare CNPJ, 14 characters, so the dot decides which validator
    // gets it.
    const bool cpf = text.size() == 11 || (text.size() == 14 && text.contains(u'.'));
    const bool sharedAnswer = text.size() == 8 ? ValidaCNPJRaiz(text) : cpf ? ValidaCPF(text) : ValidaCNPJ(text);
    QCOMPARE(sharedAnswer, shared);
    QCOMPARE(cpf ? novo::FU_ValidaCPF(text) : novo::FU_ValidaCGC(text), newReport);
    QCOMPARE(cpf ? terceiros::FU_ValidaCPF(text) : terceiros::FU_ValidaCGC(text), thirdParty);
}

void TestValidacao::idForms()
{
    QCOMPARE(FormataCPF(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
    QCOMPARE(FormataCNPJ(QStringLiteral("12345674000107")), QStringLiteral("12.345.674/0001-07"));
    QCOMPARE(RetiraFormatacaoId(QStringLiteral("123.456.789-09")), QStringLiteral("12345678909"));
    QCOMPARE(RetiraFormatacaoId(QStringLiteral("12.345.674/0001-07")), QStringLiteral("12345674000107"));
    // A slash where the CPF layout has a dash fits neither layout, so the text comes back
    // unchanged.
    QCOMPARE(RetiraFormatacaoId(QStringLiteral("123.456.789/09")), QStringLiteral("123.456.789/09"));
}

QTEST_GUILESS_MAIN(TestValidacao)
#include "tst_validacao.moc"
