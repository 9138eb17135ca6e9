// The one reading of a typed figure that the numeric box, the one-line field of figures and the grid's cell share: a
// key judged on the text it leaves (a figure a paste of it gives, or the start of one, with the control's decimals),
// the keys after a key refused, a paste judged as its characters typed, and the zero the program shows for a figure not
// given.
#include "controls/DigitacaoFigura.h"

#include <QTest>

#include <algorithm>

using namespace zev;

class TestDigitacaoFigura : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tecla_data();
    void tecla();
    void teclasAposRecusa_data();
    void teclasAposRecusa();
    void colagem_data();
    void colagem();
    void virgulaNoLimite_data();
    void virgulaNoLimite();
    void zeroDado();
    void figuraDeixada_data();
    void figuraDeixada();
};

namespace {

// The words of the notes on the point, the sign and a pasted text that is no figure, as the controls show them.
const QString kPonto = QStringLiteral("Este campo aceita o ponto só entre grupos de três algarismos.");
const QString kNegativo = QStringLiteral("Este campo não aceita números negativos.");
const QString kNaoNumero = QStringLiteral("O texto colado não é um número.");

// A text written with the caret as '|' and the selection a key takes the place of in brackets.
TextoDigitado texto(QString escrito, int casas)
{
    TextoDigitado digitado;
    digitado.inicio = static_cast<int>(std::max(escrito.indexOf(u'|'), escrito.indexOf(u'[')));
    digitado.selecionados =
        escrito.contains(u'[') ? static_cast<int>(escrito.indexOf(u']') - escrito.indexOf(u'[') - 1) : 0;
    digitado.texto = escrito.remove(u'|').remove(u'[').remove(u']');
    digitado.casas = casas;
    return digitado;
}

} // namespace

// clang-format off
void TestDigitacaoFigura::tecla_data()
{
    QTest::addColumn<QString>("antes"); // '|' the caret, [ ] the selection the key takes the place of
    QTest::addColumn<int>("casas");
    QTest::addColumn<bool>("corrida");  // the numeric box's run of digits, its separators its own
    QTest::addColumn<bool>("pontos");   // the points are the control's own
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<QString>("nota");  // empty: taken
    QTest::addColumn<QString>("depois"); // the text the key leaves, the caret '|'; empty where the control's own
    const QString duas = NotaCasasDecimais(2);
    const QString segunda = NotaSegundaVirgula(2);
    const QString ponto = kPonto;
    // The box's run: a separator takes the place of its own, between the digits before the caret and those after it.
    QTest::newRow("the run's comma moves")       << "4.800,0|"   << 2 << true  << false << QChar(u',') << "" << "48000,|";
    QTest::newRow("digits after the caret")      << "8|0,5"      << 2 << true  << false << QChar(u',') << "" << "8,|05";
    QTest::newRow("at the start")                << "|8,0"       << 2 << true  << false << QChar(u',') << "" << ",|80";
    QTest::newRow("a zero past the decimals")    << "8|0,50"     << 2 << true  << false << QChar(u',') << "" << "8,|050";
    QTest::newRow("too many digits after it")    << "8|0,57"     << 2 << true  << false << QChar(u',') << duas << "";
    QTest::newRow("the run's point")             << "8,0|"       << 2 << true  << false << QChar(u'.') << "" << "80.|";
    QTest::newRow("a digit of the run")          << "80,50|"     << 2 << true  << false << QChar(u'5') << "" << "";
    // Text: a second comma, a decimal too many, the zero past the decimals.
    QTest::newRow("a second comma")              << "80,5|"      << 2 << false << false << QChar(u',') << segunda << "";
    QTest::newRow("a second, before it")         << "|80,50"     << 2 << false << false << QChar(u',') << segunda << "";
    QTest::newRow("a second, free decimals")     << "80,5|"      << kCasasLivres << false << false << QChar(u',') << NotaSegundaVirgula(kCasasLivres) << "";
    QTest::newRow("the last decimal")            << "80,5|"      << 2 << false << false << QChar(u'5') << "" << "80,55|";
    QTest::newRow("one decimal too many")        << "80,50|"     << 2 << false << false << QChar(u'5') << duas << "";
    QTest::newRow("a zero past them")            << "0,50|"      << 2 << false << false << QChar(u'0') << "" << "0,500|";
    QTest::newRow("a third of three")            << "80,55|"     << 3 << false << false << QChar(u'5') << "" << "80,555|";
    QTest::newRow("five of a field of four")     << "33,3333|"   << 4 << false << false << QChar(u'3') << NotaCasasDecimais(4) << "";
    QTest::newRow("free decimals")               << "1,2345|"    << kCasasLivres << false << false << QChar(u'6') << "" << "1,23456|";
    QTest::newRow("a digit before the comma")    << "8|0,55"     << 2 << false << false << QChar(u'5') << "" << "85|0,55";
    QTest::newRow("over the selected comma")     << "80[,5]"     << 2 << false << false << QChar(u'5') << "" << "805|";
    QTest::newRow("over it all")                 << "[80,50]"    << 2 << false << false << QChar(u'8') << "" << "8|";
    QTest::newRow("the comma into nothing")      << "|"          << 2 << false << false << QChar(u',') << "" << ",|";
    QTest::newRow("no decimals")                 << "72.000|"    << 0 << false << false << QChar(u',') << NotaSemDecimais() << "";
    // The point: between groups of three, or before the decimals where no comma is.
    QTest::newRow("a thousands point")           << "1|"         << 2 << false << false << QChar(u'.') << "" << "1.|";
    QTest::newRow("its first digit")             << "1.|"        << 2 << false << false << QChar(u'0') << "" << "1.0|";
    QTest::newRow("a second point too soon")     << "1.0|"       << 2 << false << false << QChar(u'.') << ponto << "";
    QTest::newRow("a group of three")            << "1.000|"     << 2 << false << false << QChar(u'.') << "" << "1.000.|";
    QTest::newRow("the comma after a group")     << "1.000|"     << 2 << false << false << QChar(u',') << "" << "1.000,|";
    QTest::newRow("the comma after a short one") << "1.00|"      << 2 << false << false << QChar(u',') << ponto << "";
    QTest::newRow("a decimal point")             << "80.|"       << 2 << false << false << QChar(u'5') << "" << "80.5|";
    QTest::newRow("a group, not decimals")       << "80.50|"     << 2 << false << false << QChar(u'7') << "" << "80.507|";
    QTest::newRow("neither")                     << "80.507|"    << 2 << false << false << QChar(u'8') << duas << "";
    QTest::newRow("a point first")               << "|"          << 2 << false << false << QChar(u'.') << ponto << "";
    QTest::newRow("a point after the comma")     << "1,5|"       << 2 << false << false << QChar(u'.') << ponto << "";
    QTest::newRow("a zero's point")              << "0|"         << 2 << false << false << QChar(u'.') << "" << "0.|";
    QTest::newRow("whole: a group begun")        << "72.5|"      << 0 << false << false << QChar(u'0') << "" << "72.50|";
    QTest::newRow("whole: a short group")        << "72.5|"      << 0 << false << false << QChar(u'.') << ponto << "";
    QTest::newRow("whole: a zero's point")       << "0|"         << 0 << false << false << QChar(u'.') << ponto << "";
    // The points the control wrote move as a digit comes; the user's stand where he typed them.
    QTest::newRow("into the control's groups")   << "1.23|4,56"  << 2 << false << true  << QChar(u'9') << "" << "1.239|4,56";
    QTest::newRow("into the user's groups")      << "1.23|4,56"  << 2 << false << false << QChar(u'9') << ponto << "";
    QTest::newRow("a decimal of the control's")  << "1.234,5|"   << 2 << false << true  << QChar(u'6') << "" << "1.234,56|";
    // The sign: no control takes a figure below zero typed.
    QTest::newRow("the minus")                   << "|"          << 2 << false << false << QChar(u'-') << kNegativo << "";
    QTest::newRow("a figure given below zero")   << "-80,5|"     << 3 << false << false << QChar(u'5') << "" << "-80,55|";
    // Any other key is the control's.
    QTest::newRow("Backspace")                   << "80,555|"    << 2 << false << false << QChar(8) << "" << "";
    QTest::newRow("a letter")                    << "80,55|"     << 2 << false << false << QChar(u'a') << "" << "";
}
// clang-format on

void TestDigitacaoFigura::tecla()
{
    QFETCH(QString, antes);
    QFETCH(int, casas);
    QFETCH(bool, corrida);
    QFETCH(bool, pontos);
    QFETCH(QChar, tecla);
    QFETCH(QString, nota);
    QFETCH(QString, depois);
    TextoDigitado digitado = texto(antes, casas);
    digitado.corrida = corrida;
    digitado.pontosDoControle = pontos;
    const JuizoTecla juizo = JulgaTecla(digitado, tecla);
    QCOMPARE(juizo.nota, nota);
    QCOMPARE(juizo.recusada, !nota.isEmpty());
    QCOMPARE(juizo.texto.isEmpty() ? QString() : QString(juizo.texto).insert(juizo.cursor, u'|'), depois);
}

// After a key refused the digits and separators are refused too, with its words, until another key (a modifier alone
// is none); the control left, they are taken again. Only the control's own keys count: a key judged for a paste leaves
// nothing for the next one.
// clang-format off
void TestDigitacaoFigura::teclasAposRecusa_data()
{
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("teclas"); // digits and separators typed; 'b' Backspace and 'l' Left, 's' Shift alone, 'x' the control left, 'j' a digit judged for a paste
    QTest::addColumn<QString>("recusadas");
    QTest::addColumn<QString>("nota");
    const QString inteiros = NotaSemDecimais();
    QTest::newRow("72000,5")                   << 0 << "72000,5"  << "-----xx"  << inteiros;
    QTest::newRow("two digits after it")       << 0 << "92,55"    << "--xxx"    << inteiros;
    QTest::newRow("a comma again")             << 0 << "9,5,5"    << "-xxxx"    << inteiros;
    QTest::newRow("then Backspace")            << 0 << "1000,5b5" << "----xx--" << inteiros;
    QTest::newRow("then Left")                 << 0 << "7,l5"     << "-x--"     << inteiros;
    QTest::newRow("Shift alone is no key")     << 0 << "7,s5"     << "-x-x"     << inteiros;
    QTest::newRow("the control left")          << 0 << "7,x5"     << "-x--"     << inteiros;
    QTest::newRow("a paste's key")             << 0 << "7,j5"     << "-xxx"     << inteiros;
    QTest::newRow("decimals taken")            << 2 << "7,5"      << "---"      << "";
    QTest::newRow("a second comma")            << 2 << "80,5,5"   << "----xx"   << NotaSegundaVirgula(2);
    QTest::newRow("a point out of place")      << 2 << "1.0.0"    << "---xx"    << kPonto;
    QTest::newRow("a zero after a decimal too many") << 2 << "80,5570" << "-----xx" << NotaCasasDecimais(2);
    QTest::newRow("a zero past the decimals")  << 2 << "0,500"    << "-----"    << "";
    QTest::newRow("the minus")                 << 2 << "-5"       << "xx"       << kNegativo;
}
// clang-format on

void TestDigitacaoFigura::teclasAposRecusa()
{
    QFETCH(int, casas);
    QFETCH(QString, teclas);
    QFETCH(QString, recusadas);
    QFETCH(QString, nota);
    DigitacaoFigura digitacao;
    TextoDigitado digitado;
    digitado.casas = casas;
    QString obtido;
    for (const QChar c : teclas) {
        switch (c.unicode()) {
        case u'l':
            digitacao.semCaractere(Qt::Key_Left);
            obtido += u'-';
            continue;
        case u's':
            digitacao.semCaractere(Qt::Key_Shift);
            obtido += u'-';
            continue;
        case u'x':
            digitacao.recomeca();
            obtido += u'-';
            continue;
        case u'j':
            obtido += digitacao.julga(digitado, u'5').recusada ? u'x' : u'-';
            continue;
        default:
            break;
        }
        const QChar tecla = c == u'b' ? QChar(8) : c;
        const JuizoTecla juizo = digitacao.tecla(digitado, tecla);
        obtido += juizo.recusada ? u'x' : u'-';
        if (juizo.recusada)
            QCOMPARE(juizo.nota, nota);
        // What the control keeps: the keys taken.
        if (!juizo.texto.isEmpty()) {
            digitado.texto = juizo.texto;
            digitado.inicio = juizo.cursor;
        } else if (tecla == QChar(8) && digitado.inicio > 0) {
            digitado.texto.remove(--digitado.inicio, 1);
        }
    }
    QCOMPARE(obtido, recusadas);
}

// A paste judged as its characters typed where it goes, and read once in as a figure the control takes: the words of
// the first character refused, or of the figure it is not.
// clang-format off
void TestDigitacaoFigura::colagem_data()
{
    QTest::addColumn<QString>("antes"); // '|' the caret, [ ] the selection the paste takes the place of
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("nota");   // empty: taken
    QTest::addColumn<QString>("depois"); // the caret '|'
    const QString duas = NotaCasasDecimais(2);
    QTest::newRow("thousands")                 << "|"        << 2 << "1.000"     << "" << "1.000|";
    QTest::newRow("grouped with decimals")     << "|"        << 2 << "48.000,50" << "" << "48.000,50|";
    QTest::newRow("a decimal point")           << "|"        << 2 << "80.5"      << "" << "80.5|";
    QTest::newRow("plain, wide")               << "|"        << 2 << "1500.5"    << "" << "1500.5|";
    QTest::newRow("blanks around")             << "|"        << 2 << " 8 "       << "" << "8|";
    QTest::newRow("no whole part")             << "|"        << 2 << ",5"        << "" << ",5|";
    QTest::newRow("a zero past the decimals")  << "|"        << 2 << "0,500"     << "" << "0,500|";
    QTest::newRow("a point out of place")      << "|"        << 2 << "1.0.0"     << kPonto << "";
    QTest::newRow("a decimal too many")        << "|"        << 2 << "0,507"     << duas << "";
    QTest::newRow("three decimals")            << "|"        << 3 << "0,507"     << "" << "0,507|";
    QTest::newRow("a sign")                    << "|"        << 2 << "-5"        << kNegativo << "";
    QTest::newRow("letters")                   << "|"        << 2 << "abc"       << kNaoNumero << "";
    QTest::newRow("a comma alone")             << "|"        << 2 << ","         << kNaoNumero << "";
    QTest::newRow("whole: decimals")           << "|"        << 0 << "72.5"      << NotaSemDecimais() << "";
    QTest::newRow("whole: thousands")          << "|"        << 0 << "1.500"     << "" << "1.500|";
    QTest::newRow("whole: zeros after a comma")<< "|"        << 0 << "12,00"     << "" << "12,00|";
    QTest::newRow("whole: a figure at the end")<< "12|"      << 0 << "3.4"       << NotaSemDecimais() << "";
    QTest::newRow("at the end of a figure")    << "80,50|"   << 2 << ",5"        << NotaSegundaVirgula(2) << "";
    QTest::newRow("a figure at its end")       << "80,50|"   << 2 << "80,5"      << duas << "";
    QTest::newRow("a figure at its start")     << "|80,50"   << 2 << "80,5"      << NotaSegundaVirgula(2) << "";
    QTest::newRow("over it all")               << "[80,50]"  << 2 << "80,5"      << "" << "80,5|";
    QTest::newRow("into the control's groups") << "1.23|4,56" << 2 << "9"        << "" << "1.239|4,56";
}
// clang-format on

void TestDigitacaoFigura::colagem()
{
    QFETCH(QString, antes);
    QFETCH(int, casas);
    QFETCH(QString, colado);
    QFETCH(QString, nota);
    QFETCH(QString, depois);
    DigitacaoFigura digitacao;
    // A key refused before it refuses nothing of the paste.
    digitacao.tecla(texto(QStringLiteral("|"), 0), u',');
    const JuizoTecla juizo = digitacao.colagem(texto(antes, casas), colado);
    QCOMPARE(juizo.nota, nota);
    QCOMPARE(juizo.recusada, !nota.isEmpty());
    if (!juizo.recusada)
        QCOMPARE(QString(juizo.texto).insert(juizo.cursor, u'|'), depois);
}

// The numeric box's length limit holds for the figure the comma starts, with its decimals: a whole part longer than the
// box lets a figure have is refused, told, and so are the digits typed next, its decimals; one that fits takes them.
// clang-format off
void TestDigitacaoFigura::virgulaNoLimite_data()
{
    QTest::addColumn<int>("tamanho"); // the longest text the box takes (its limit and one)
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("texto"); // the box's run, the caret at the end
    QTest::addColumn<QString>("nota");  // of the comma; empty: taken
    QTest::newRow("six digits in ten")      << 10 << 2 << "12.345,6"  << "";
    QTest::newRow("seven digits in ten")    << 10 << 2 << "12.345,67" << "Este campo aceita até seis algarismos antes da vírgula.";
    QTest::newRow("eight digits in eleven") << 11 << 2 << "123.456,78" << "Este campo aceita até seis algarismos antes da vírgula.";
    QTest::newRow("three decimals")         << 10 << 3 << "1.234,567" << "Este campo aceita até cinco algarismos antes da vírgula.";
    QTest::newRow("leading zeros")          << 5  << 2 << "0,01"      << "";
    QTest::newRow("one digit")              << 4  << 2 << "12,3"      << "Este campo aceita até um algarismo antes da vírgula.";
    QTest::newRow("no limit")               << 0  << 2 << "1.234.567,89" << "";
}
// clang-format on

void TestDigitacaoFigura::virgulaNoLimite()
{
    QFETCH(int, tamanho);
    QFETCH(int, casas);
    QFETCH(QString, texto);
    QFETCH(QString, nota);
    DigitacaoFigura digitacao;
    TextoDigitado digitado{texto, static_cast<int>(texto.size()), 0, casas, tamanho, true};
    const JuizoTecla virgula = digitacao.tecla(digitado, u',');
    QCOMPARE(virgula.nota, nota);
    // The digit after it: a decimal of the figure taken, or of the one refused.
    if (!virgula.recusada) {
        digitado.texto = virgula.texto;
        digitado.inicio = virgula.cursor;
        digitado.corrida = false;
    }
    const JuizoTecla decimal = digitacao.tecla(digitado, u'5');
    QCOMPARE(decimal.nota, nota);
    // Another key ends it.
    digitacao.semCaractere(Qt::Key_Left);
    QVERIFY(!digitacao.tecla(digitado, u'5').recusada);
}

// The zero the program shows for a figure not given is no text of the user's until he types a key in the control he
// entered; a figure other than zero, or a control given its text but not entered, is typed into as it stands.
void TestDigitacaoFigura::zeroDado()
{
    DigitacaoFigura digitacao;
    QVERIFY(!digitacao.zeroDado(QStringLiteral("0")));
    digitacao.entra();
    QVERIFY(digitacao.zeroDado(QStringLiteral("0")));
    QVERIFY(digitacao.zeroDado(QStringLiteral("0,00")));
    QVERIFY(!digitacao.zeroDado(QStringLiteral("0,50")));
    QVERIFY(!digitacao.zeroDado(QString()));
    // Moving the caret types nothing.
    digitacao.semCaractere(Qt::Key_End);
    QVERIFY(digitacao.zeroDado(QStringLiteral("0,00")));
    digitacao.tecla({QStringLiteral("0,00"), 4, 0, 2}, u'5');
    QVERIFY(!digitacao.zeroDado(QStringLiteral("0,00")));
    digitacao.recomeca();
    QVERIFY(!digitacao.zeroDado(QStringLiteral("0,00")));
}

// The text typed with a point, as the control is left with it: read as a paste reads it, a group of thousands begun and
// left short going with its point, told.
// clang-format off
void TestDigitacaoFigura::figuraDeixada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("deixado");
    QTest::addColumn<QString>("nota");
    QTest::newRow("a decimal point")         << "80.5"    << 2 << "80,5"  << "";
    QTest::newRow("thousands")               << "1.000"   << 2 << "1.000" << "";
    QTest::newRow("a point at the end")      << "80."     << 2 << "80."   << "";
    QTest::newRow("a zero's group begun")    << "1.0"     << 0 << "1"     << "";
    QTest::newRow("a second group short")    << "1.000.5" << 2 << "1.000" << kPonto;
    QTest::newRow("whole: a group short")    << "72.5"    << 0 << "72"    << NotaSemDecimais();
    QTest::newRow("whole: two digits of it") << "1.50"    << 0 << "1"     << NotaSemDecimais();
    QTest::newRow("whole: thousands")        << "1.500"   << 0 << "1.500" << "";
}
// clang-format on

void TestDigitacaoFigura::figuraDeixada()
{
    QFETCH(QString, texto);
    QFETCH(int, casas);
    QFETCH(QString, deixado);
    QFETCH(QString, nota);
    QString dita = QStringLiteral("(none)");
    QCOMPARE(FiguraDeixada(texto, casas, dita), deixado);
    QCOMPARE(dita, nota);
}

QTEST_MAIN(TestDigitacaoFigura)
#include "tst_digitacaofigura.moc"
