// The Portuguese order, in C++ and as the PTBR collation of SQL, against the order of the texts folded
// whole (decomposed, accents dropped, case folded, then the exact text breaking ties): every
// municipality name sorts to the same place, and so do the pairs that stress the quick paths (plain
// ASCII, accents, combining marks, folds of several units, characters past the quick table).
#include "ProgramaTeste.h"
#include "core/BancoDados.h"

#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using namespace zev;

namespace {

// Compares three answers for one pair of texts: referencia, a slow and plain model built here,
// ComparaPortugues in C++, and the PTBR collation asked through SQL by naColacao. The model is the
// judge, and the three use the same scale of -1, 0 and 1, so results can be compared directly. One
// test sorts a whole catalogue column by each route; the other takes single pairs in both
// directions.
int sinal(int valor)
{
    return valor < 0 ? -1 : valor > 0 ? 1 : 0;
}

// Decomposition must come first: it splits "Á" into "A" and a combining mark, which can then be
// dropped, so "Água" becomes "agua". Case folding may lengthen the text: "Straße" becomes
// "strasse".
QString dobrado(const QString& texto)
{
    QString semAcentos;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            semAcentos += c;
    return semAcentos.toCaseFolded();
}

// Folded texts decide first. "Água" and "agua" fold alike, so the exact texts break the tie:
// U+00C1 is above U+0061 and the result is 1. Only identical texts give 0.
int referencia(const QString& a, const QString& b)
{
    const int d = QString::compare(dobrado(a), dobrado(b));
    return d != 0 ? sinal(d) : sinal(QString::compare(a, b));
}

int naColacao(const QString& a, const QString& b)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("SELECT CASE WHEN ? = ? COLLATE PTBR THEN 0 WHEN ? < ? COLLATE PTBR THEN -1 ELSE 1 END"));
    // The placeholders are filled by position and the statement compares the pair twice, hence a,
    // b, a, b.
    for (const QString& valor : {a, b, a, b})
        q.addBindValue(valor);
    if (!q.exec() || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

} // namespace

class TestColacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { program = std::make_unique<teste::ProgramaTeste>(); }
    void cleanup() { program.reset(); }

    void municipalityNamesKeepTheirOrder();
    void pairs_data();
    void pairs();

private:
    std::unique_ptr<teste::ProgramaTeste> program;
};

void TestColacao::municipalityNamesKeepTheirOrder()
{
    QStringList nomes;
    QSqlQuery q(Conexao());
    QVERIFY(q.exec(QStringLiteral("SELECT DescMunicipio FROM tb_Municipio ORDER BY IdMunicipio DESC")));
    while (q.next())
        nomes << q.value(0).toString();
    // The count guards the comparisons below, which would also hold for empty lists.
    QCOMPARE(nomes.size(), 5564);

    QStringList esperado = nomes;
    std::stable_sort(esperado.begin(), esperado.end(),
                     [](const QString& a, const QString& b) { return referencia(a, b) < 0; });
    QStringList emCpp = nomes;
    std::stable_sort(emCpp.begin(), emCpp.end(),
                     [](const QString& a, const QString& b) { return ComparaPortugues(a, b) < 0; });
    QCOMPARE(emCpp, esperado);

    QStringList emSql;
    QVERIFY(q.exec(QStringLiteral("SELECT DescMunicipio FROM tb_Municipio ORDER BY DescMunicipio COLLATE PTBR")));
    while (q.next())
        emSql << q.value(0).toString();
    QCOMPARE(emSql, esperado);
}

// clang-format off
void TestColacao::pairs_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("ASCII, case only") << "Abc" << "aBd";
    QTest::newRow("ASCII, same letters") << "abc" << "ABC";
    QTest::newRow("ASCII, prefix") << "Santa" << "Santa Luzia";
    QTest::newRow("ASCII punctuation against a letter") << "d'Oeste" << "do Oeste";
    QTest::newRow("accent ties, then exact") << "Água" << "agua";
    QTest::newRow("accent within the word") << "Évora" << "Ezequiel";
    QTest::newRow("accent after an ASCII prefix") << "São Tomé" << "Sao Tome das Letras";
    QTest::newRow("cedilla") << "Araçá" << "Aracaju";
    QTest::newRow("combining mark against precomposed") << QString::fromUtf8("a\u0301gua") << "água";
    QTest::newRow("combining mark alone at the end") << QString::fromUtf8("abc\u0301") << "abc";
    QTest::newRow("fold of two units") << "Straße" << "strasse";
    QTest::newRow("Greek and Cyrillic") << "Ωmega" << "ωmega Б";
    QTest::newRow("past the table: ligature") << QString::fromUtf8("\uFB01m") << "fim";
    QTest::newRow("past the table after a difference") << QString::fromUtf8("a\uFB01") << QString::fromUtf8("b\uFB01");
    QTest::newRow("past the table: combining mark of three bytes") << QString::fromUtf8("abc\u20D0") << "abc";
    // UTF-16 order is expected: the first unit of the emoji, 0xD83D, is below 0xFFFD, although its
    // code point is higher. Comparing UTF-8 bytes would give the opposite.
    QTest::newRow("past the table: outside the basic plane") << QString::fromUtf8("a\U0001F600") << QString::fromUtf8("a\uFFFD");
    QTest::newRow("empty") << "" << "a";
}
// clang-format on

void TestColacao::pairs()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Both directions and a text against itself, so the order must reverse with its arguments and
    // give 0 for equal texts.
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}, std::pair{a, a}}) {
        const int esperado = referencia(x, y);
        QCOMPARE(ComparaPortugues(x, y), esperado);
        QCOMPARE(naColacao(x, y), esperado);
    }
}

QTEST_MAIN(TestColacao)
#include "tst_colacao.moc"
