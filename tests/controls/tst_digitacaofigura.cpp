// The one reading of a typed figure that the numeric box, the one-line field of figures and the grid's cell share: a
// key judged on the text it comes to (the comma where it is typed, a second comma, a decimal too many, no decimals at
// all), and the keys after a comma refused where no decimals go.
#include "controls/DigitacaoFigura.h"

#include <QTest>

#include <algorithm>

using namespace zev;

Q_DECLARE_METATYPE(zev::VirgulaDoTexto)

class TestDigitacaoFigura : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tecla_data();
    void tecla();
    void digitosAposVirgulaRecusada_data();
    void digitosAposVirgulaRecusada();
    void virgulaNoLimite_data();
    void virgulaNoLimite();
};

// clang-format off
void TestDigitacaoFigura::tecla_data()
{
    QTest::addColumn<QString>("texto"); // '|' the caret, [ ] the selection the key takes the place of
    QTest::addColumn<int>("casas");
    QTest::addColumn<VirgulaDoTexto>("virgula");
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<QString>("nota"); // empty: taken
    QTest::addColumn<QString>("inteiros");
    QTest::addColumn<QString>("decimais");
    using V = VirgulaDoTexto;
    const QString duas = NotaCasasDecimais(2);
    const QString segunda = NotaSegundaVirgula(2);
    // The comma: the digits before the caret the whole part, those after it the decimals, the box's own comma and the
    // thousands points left out.
    QTest::newRow("the box's comma moves")         << "4.800,0|" << 2 << V::DaCaixa  << QChar(u',') << "" << "48000" << "";
    QTest::newRow("digits after the caret")        << "8|0,5"    << 2 << V::DaCaixa  << QChar(u',') << "" << "8" << "05";
    QTest::newRow("at the start")                  << "|8,0"     << 2 << V::DaCaixa  << QChar(u',') << "" << "" << "80";
    QTest::newRow("into nothing")                  << "|"        << 2 << V::DaCaixa  << QChar(u',') << "" << "" << "";
    QTest::newRow("too many digits after it")      << "8|0,50"   << 2 << V::DaCaixa  << QChar(u',') << duas << "" << "";
    QTest::newRow("a field of free decimals")      << "1|2345"   << kCasasLivres << V::Digitada << QChar(u',') << "" << "1" << "2345";
    QTest::newRow("a second, typed")               << "80,5|"    << 2 << V::Digitada << QChar(u',') << segunda << "" << "";
    QTest::newRow("a second, of a figure")         << "|80,50"   << 2 << V::DaFigura << QChar(u',') << segunda << "" << "";
    QTest::newRow("a second, free decimals")       << "80,5|"    << kCasasLivres << V::Digitada << QChar(u',') << NotaSegundaVirgula(kCasasLivres) << "" << "";
    QTest::newRow("over the selected comma")       << "80[,5]"   << 2 << V::DaFigura << QChar(u',') << "" << "80" << "";
    QTest::newRow("over it all")                   << "[80,50]"  << 2 << V::DaFigura << QChar(u',') << "" << "" << "";
    QTest::newRow("no decimals")                   << "72.000|"  << 0 << V::DaCaixa  << QChar(u',') << NotaSemDecimais() << "" << "";
    // A digit: after a comma typed, as many decimals as the control takes.
    QTest::newRow("the last decimal")              << "80,5|"    << 2 << V::Digitada << QChar(u'5') << "" << "" << "";
    QTest::newRow("one decimal too many")          << "80,55|"   << 2 << V::Digitada << QChar(u'5') << duas << "" << "";
    QTest::newRow("three decimals")                << "80,55|"   << 3 << V::Digitada << QChar(u'5') << "" << "" << "";
    QTest::newRow("a fourth")                      << "80,555|"  << 3 << V::Digitada << QChar(u'5') << NotaCasasDecimais(3) << "" << "";
    QTest::newRow("before the comma")              << "8|0,55"   << 2 << V::Digitada << QChar(u'5') << "" << "" << "";
    QTest::newRow("over a decimal")                << "80,5[5]"  << 2 << V::Digitada << QChar(u'7') << "" << "" << "";
    QTest::newRow("the box's own way")             << "80,55|"   << 2 << V::DaCaixa  << QChar(u'5') << "" << "" << "";
    QTest::newRow("a figure's, the box's way")     << "80,50|"   << 2 << V::DaFigura << QChar(u'5') << "" << "" << "";
    QTest::newRow("free decimals")                 << "1,2345|"  << kCasasLivres << V::Digitada << QChar(u'6') << "" << "" << "";
    QTest::newRow("four of a field of four")       << "33,333|"  << 4 << V::Digitada << QChar(u'3') << "" << "" << "";
    QTest::newRow("five of a field of four")       << "33,3333|" << 4 << V::Digitada << QChar(u'3') << NotaCasasDecimais(4) << "" << "";
    QTest::newRow("a stored text with one more")   << "1|,555"   << 2 << V::Digitada << QChar(u'5') << duas << "" << "";
    // Any other key is the control's.
    QTest::newRow("Backspace")                     << "80,555|"  << 2 << V::Digitada << QChar(8) << "" << "" << "";
    QTest::newRow("a letter")                      << "80,55|"   << 2 << V::Digitada << QChar(u'a') << "" << "" << "";
}
// clang-format on

void TestDigitacaoFigura::tecla()
{
    QFETCH(QString, texto);
    QFETCH(int, casas);
    QFETCH(VirgulaDoTexto, virgula);
    QFETCH(QChar, tecla);
    QFETCH(QString, nota);
    TextoDigitado digitado;
    digitado.inicio = static_cast<int>(std::max(texto.indexOf(u'|'), texto.indexOf(u'[')));
    digitado.selecionados = texto.contains(u'[') ? static_cast<int>(texto.indexOf(u']') - texto.indexOf(u'[') - 1) : 0;
    digitado.texto = texto.remove(u'|').remove(u'[').remove(u']');
    digitado.casas = casas;
    digitado.virgula = virgula;
    const JuizoTecla juizo = JulgaTecla(digitado, tecla);
    QCOMPARE(juizo.recusada, !nota.isEmpty());
    QCOMPARE(juizo.nota, nota);
    QTEST(juizo.inteiros, "inteiros");
    QTEST(juizo.decimais, "decimais");
    // The control's own reading, with nothing before, is the same.
    QCOMPARE(DigitacaoFigura().julga(digitado, tecla).nota, nota);
}

// After a comma refused where no decimals go, the digits are refused too, until a key other than a digit (a modifier
// alone is none); the control left, they are taken again. Only the control's own keys count: a key judged for a paste
// leaves nothing for the next one.
// clang-format off
void TestDigitacaoFigura::digitosAposVirgulaRecusada_data()
{
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("teclas"); // digits and the comma typed; 'b' Backspace and 'l' Left, 's' Shift alone, 'x' the control left, 'j' a digit judged for a paste
    QTest::addColumn<QString>("recusadas");
    QTest::newRow("72000,5")                  << 0 << "72000,5"  << "-----xx";
    QTest::newRow("two digits after it")      << 0 << "92,55"    << "--xxx";
    QTest::newRow("a comma again")            << 0 << "9,5,5"    << "-xxxx";
    QTest::newRow("then Backspace")           << 0 << "1000,5b5" << "----xx--";
    QTest::newRow("then Left")                << 0 << "7,l5"     << "-x--";
    QTest::newRow("Shift alone is no key")    << 0 << "7,s5"     << "-x-x";
    QTest::newRow("the control left")         << 0 << "7,x5"     << "-x--";
    QTest::newRow("a paste's key")            << 0 << "7,j5"     << "-xxx";
    QTest::newRow("decimals taken")           << 2 << "7,5"      << "---";
}
// clang-format on

void TestDigitacaoFigura::digitosAposVirgulaRecusada()
{
    QFETCH(int, casas);
    QFETCH(QString, teclas);
    QFETCH(QString, recusadas);
    DigitacaoFigura digitacao;
    TextoDigitado texto;
    texto.casas = casas;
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
            obtido += digitacao.julga(texto, u'5').recusada ? u'x' : u'-';
            continue;
        default:
            break;
        }
        const QChar tecla = c == u'b' ? QChar(8) : c;
        const JuizoTecla juizo = digitacao.tecla(texto, tecla);
        obtido += juizo.recusada ? u'x' : u'-';
        if (juizo.recusada)
            QCOMPARE(juizo.nota, NotaSemDecimais());
        // What a control of whole figures keeps: the keys taken.
        if (!juizo.recusada && tecla != QChar(8))
            texto.texto.insert(texto.inicio++, tecla);
        else if (tecla == QChar(8) && texto.inicio > 0)
            texto.texto.remove(--texto.inicio, 1);
    }
    QCOMPARE(obtido, recusadas);
}

// The numeric box's length limit holds for the figure the comma starts, with its decimals: a whole part longer than the
// box lets a figure have is refused, told, and so are the digits typed next, its decimals; one that fits takes them.
// clang-format off
void TestDigitacaoFigura::virgulaNoLimite_data()
{
    QTest::addColumn<int>("tamanho"); // the longest text the box takes (its limit and one)
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("texto"); // the caret at the end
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
    TextoDigitado digitado{texto, static_cast<int>(texto.size()), 0, casas, VirgulaDoTexto::DaCaixa, tamanho};
    const JuizoTecla virgula = digitacao.tecla(digitado, u',');
    QCOMPARE(virgula.nota, nota);
    // The digit after it: a decimal of the figure taken, or of the one refused.
    digitado.texto = nota.isEmpty() ? virgula.inteiros + u',' : texto;
    digitado.inicio = static_cast<int>(digitado.texto.size());
    digitado.virgula = nota.isEmpty() ? VirgulaDoTexto::Digitada : VirgulaDoTexto::DaCaixa;
    const JuizoTecla decimal = digitacao.tecla(digitado, u'5');
    QCOMPARE(decimal.nota, nota);
    // Another key ends it.
    digitacao.semCaractere(Qt::Key_Left);
    QVERIFY(!digitacao.tecla(digitado, u'5').recusada);
}

QTEST_MAIN(TestDigitacaoFigura)
#include "tst_digitacaofigura.moc"
