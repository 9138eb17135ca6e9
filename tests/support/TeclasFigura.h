#pragma once
// Figures typed key by key the way people write them, the same keys into every control that takes figures (the numeric
// box, a one-line field of figures, a grid's cell of figures): one table of rows for the three, and the hand that types
// a row's keys where the focus is and looks at each one, refused or taken.

#include "controls/DigitacaoFigura.h"
#include "controls/NotaCampo.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace zev::teste {

// The keys of a row, one character each: a digit, the comma, the point or the minus on the main keys; 'p' and 'k' the
// keypad's decimal key as the keymaps give it, typing the point or the comma; 'b' Backspace; '<' Left; 'a' Ctrl+A;
// 'e' End, 'h' Home; 'f' F2 (which opens a grid's cell on what it holds); 'd' a double click on the control; 'm' the
// comma as an input method commits it (an on-screen keyboard, a compose key), no key sent.
inline void TeclaDaFigura(QWidget* alvo, QChar tecla)
{
    switch (tecla.unicode()) {
    case u'm': {
        QInputMethodEvent composto;
        composto.setCommitString(QStringLiteral(","));
        QApplication::sendEvent(alvo, &composto);
        return;
    }
    case u'e':
        QTest::keyClick(alvo, Qt::Key_End);
        return;
    case u'h':
        QTest::keyClick(alvo, Qt::Key_Home);
        return;
    case u'f':
        QTest::keyClick(alvo, Qt::Key_F2);
        return;
    case u'd':
        QTest::mouseDClick(alvo, Qt::LeftButton);
        return;
    case u'p':
    case u'k': {
        const bool ponto = tecla == u'p';
        for (const QTest::KeyAction acao : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(acao, alvo, ponto ? Qt::Key_Period : Qt::Key_Comma,
                                ponto ? QStringLiteral(".") : QStringLiteral(","), Qt::KeypadModifier);
        return;
    }
    case u'b':
        QTest::keyClick(alvo, Qt::Key_Backspace);
        return;
    case u'<':
        QTest::keyClick(alvo, Qt::Key_Left);
        return;
    case u'a':
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        return;
    default:
        QTest::keyClick(alvo, tecla.toLatin1());
    }
}

// A row: the keys typed into a control of `casas` decimals, over the figure `antes` given by the program (the numeric
// box completing it as a box left does; all of it
// selected with Ctrl+A first where the keys say so), which of them the control refuses ('x') and takes ('-'), the note
// the refused ones show, and what the controls show: the numeric box after each key and once left, the one-line field
// and the grid's cell (which keep the text typed) after the last key, and once left where a point typed is read as a
// paste of the text reads it (none: as after the last key).
struct LinhaFigura {
    const char* nome;
    int casas;
    QString antes;
    QString teclas;
    QString recusadas;
    QString nota;
    QStringList naCaixa;
    QString caixaDeixada;
    QString noCampo;
    QString campoDeixado = {};

    QString deixadoNoCampo() const { return campoDeixado.isEmpty() ? noCampo : campoDeixado; }
};

inline const QList<LinhaFigura>& LinhasFigura()
{
    const QString casas2 = NotaCasasDecimais(2);
    const QString casas3 = NotaCasasDecimais(3);
    const QString virgula2 = NotaSegundaVirgula(2);
    const QString inteiros = NotaSemDecimais();
    const QString ponto = QStringLiteral("Este campo aceita o ponto só entre grupos de três algarismos.");
    const QStringList mostrada(6, QStringLiteral("80,50"));
    // clang-format off
    static const QList<LinhaFigura> linhas{
        {"80,5", 2, {}, "80,5", "----", {}, {"8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"100,", 2, {}, "100,", "----", {}, {"1,", "1,0", "1,00", "100,"}, "100,00", "100,"},
        {",5", 2, {}, ",5", "--", {}, {"0,", "0,5"}, "0,50", ",5"},
        {"48000,5", 2, {}, "48000,5", "-------", {}, {"4,", "4,8", "4,80", "48,00", "480,00", "48.000,", "48.000,5"}, "48.000,50", "48000,5"},
        {"80, the keypad's point, 5", 2, {}, "80p5", "----", {}, {"8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"80, the keypad's comma, 5", 2, {}, "80k5", "----", {}, {"8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"80, the comma an input method commits, 5", 2, {}, "80m5", "----", {}, {"8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"80,50: the zero stays", 2, {}, "80,50", "-----", {}, {"8,", "8,0", "80,", "80,5", "80,50"}, "80,50", "80,50"},
        {"80,555: a third decimal", 2, {}, "80,555", "-----x", casas2, {"8,", "8,0", "80,", "80,5", "80,55", "80,55"}, "80,55", "80,55"},
        {"80,5,5: a second comma", 2, {}, "80,5,5", "----xx", virgula2, {"8,", "8,0", "80,", "80,5", "80,5", "80,5"}, "80,50", "80,5"},
        {"80,5 over a figure", 2, "1234,56", "a80,5", "-----", {}, {"1.234,56", "8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"3: 80,555", 3, {}, "80,555", "------", {}, {"8,", "8,0", "80,", "80,5", "80,55", "80,555"}, "80,555", "80,555"},
        {"3: 80,5555: a fourth", 3, {}, "80,5555", "------x", casas3, {"8,", "8,0", "80,", "80,5", "80,55", "80,555", "80,555"}, "80,555", "80,555"},
        {"3: 10, the keypad's point, 5", 3, {}, "10p5", "----", {}, {"1,", "1,0", "10,", "10,5"}, "10,500", "10,5"},
        {"0: 72000,5", 0, {}, "72000,5", "-----xx", inteiros, {"7", "72", "720", "7.200", "72.000", "72.000", "72.000"}, "72.000", "72000"},
        {"0: 92,5", 0, {}, "92,5", "--xx", inteiros, {"9", "92", "92", "92"}, "92", "92"},
        {"0: 72, the comma an input method commits, 5", 0, {}, "72m5", "--xx", inteiros, {"7", "72", "72", "72"}, "72", "72"},
        {"0: 1000, the keypad's comma, 5", 0, {}, "1000k5", "----xx", inteiros, {"1", "10", "100", "1.000", "1.000", "1.000"}, "1.000", "1000"},
        {"0: 1000, the keypad's point, 5", 0, {}, "1000p5", "----xx", inteiros, {"1", "10", "100", "1.000", "1.000", "1.000"}, "1.000", "1000"},
        {"0: 1000,5, Backspace, 5", 0, {}, "1000,5b5", "----xx--", inteiros, {"1", "10", "100", "1.000", "1.000", "1.000", "100", "1.005"}, "1.005", "1005"},
        {"0: 72000,5, Left, 5", 0, {}, "72000,5<5", "-----xx--", inteiros, {"7", "72", "720", "7.200", "72.000", "72.000", "72.000", "72.000", "720.050"}, "720.050", "720050"},
        // The point stays where it is typed, read as a paste of the text reads it: between groups of three, or before
        // the decimals.
        {"1.000", 2, {}, "1.000", "-----", {}, {"1,", "1.", "1.0", "1.00", "1.000"}, "1.000,00", "1.000"},
        {"1.000,5", 2, {}, "1.000,5", "-------", {}, {"1,", "1.", "1.0", "1.00", "1.000", "1.000,", "1.000,5"}, "1.000,50", "1.000,5"},
        {"48.000,50", 2, {}, "48.000,50", "---------", {}, {"4,", "4,8", "48.", "48.0", "48.00", "48.000", "48.000,", "48.000,5", "48.000,50"}, "48.000,50", "48.000,50"},
        {"80.5", 2, {}, "80.5", "----", {}, {"8,", "8,0", "80.", "80.5"}, "80,50", "80.5", "80,5"},
        {"12.5", 2, {}, "12.5", "----", {}, {"1,", "1,2", "12.", "12.5"}, "12,50", "12.5", "12,5"},
        {"1.0.0: a second point", 2, {}, "1.0.0", "---xx", ponto, {"1,", "1.", "1.0", "1.0", "1.0"}, "1,00", "1.0", "1"},
        {"3: 1.500", 3, {}, "1.500", "-----", {}, {"1,", "1.", "1.5", "1.50", "1.500"}, "1.500,000", "1.500"},
        // A group of thousands begun and left short is no figure a paste takes: its digits go with its point, told.
        {"0: 72.5: a group left short where no decimals go", 0, {}, "72.5", "----", {}, {"7", "72", "72.", "72.5"}, "72", "72.5", "72"},
        {"0: 1.000", 0, {}, "1.000", "-----", {}, {"1", "1.", "1.0", "1.00", "1.000"}, "1.000", "1.000"},
        {"1.000.5: a group left short", 2, {}, "1.000.5", "-------", {}, {"1,", "1.", "1.0", "1.00", "1.000", "1.000.", "1.000.5"}, "1.000,00", "1.000.5", "1.000"},
        // As many decimals as the control takes; a zero past them changes no figure.
        {"0,507: a third decimal", 2, {}, "0,507", "----x", casas2, {"0,", "0,", "0,5", "0,50", "0,50"}, "0,50", "0,50"},
        {"0,500: a zero past them", 2, {}, "0,500", "-----", {}, {"0,", "0,", "0,5", "0,50", "0,500"}, "0,50", "0,500"},
        {"3: 0,507", 3, {}, "0,507", "-----", {}, {"0,", "0,", "0,5", "0,50", "0,507"}, "0,507", "0,507"},
        {"-5: no figure below zero", 2, {}, "-5", "xx", QStringLiteral("Este campo não aceita números negativos."), {"", ""}, "", ""},
        // A figure held: its text edited where the caret is, as in any field, the keys after one refused refused.
        {"80,50: End, ,5", 2, "80,50", "fe,5", "--xx", virgula2, mostrada.mid(0, 4), "80,50", "80,50"},
        {"80,50: End, 80,5", 2, "80,50", "fe80,5", "--xxxx", casas2, mostrada, "80,50", "80,50"},
        {"80,50: Home, 80,5", 2, "80,50", "fh80,5", "----xx", virgula2, {"80,50", "80,50", "880,50", "8.080,50", "8.080,50", "8.080,50"}, "8.080,50", "8080,50"},
        {"80,50: a double click, 80,5", 2, "80,50", "fd80,5", "------", {}, {"80,50", "80,50", "8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"3: 80,500: End, 80,5", 3, "80,500", "fe80,5", "--xxxx", casas3, QStringList(6, QStringLiteral("80,500")), "80,500", "80,500"},
        // The zero shown for a figure not given takes the first key's place.
        {"0: End, 80,5", 2, "0", "fe80,5", "------", {}, {"0,00", "0,00", "8,", "8,0", "80,", "80,5"}, "80,50", "80,5"},
        {"0: End, ,5", 2, "0", "fe,5", "----", {}, {"0,00", "0,00", "0,", "0,5"}, "0,50", ",5"},
    };
    // clang-format on
    return linhas;
}

// The table as a test's data: one row per line, its index in the column "linha".
inline void LinhasFiguraComoDados()
{
    QTest::addColumn<int>("linha");
    for (int i = 0; i < LinhasFigura().size(); ++i)
        QTest::newRow(LinhasFigura().at(i).nome) << i;
}

// What a control shows of the keys typed into it, and the changes it told of (its Change, an edit, a changed mark).
struct FiguraNoControle {
    const QWidget* controle;         // where its note shows
    std::function<QString()> texto;  // the text it shows
    std::function<int()> cursor;     // the caret
    std::function<int()> alteracoes; // the changes told so far
};

// The row's keys typed where the focus is, into the control: what went otherwise than the row says, empty when all went
// so. A refused key shows the row's note and changes nothing (text, caret, a change told); a key taken shows none.
// `mostrados` gets the text shown after each key.
inline QString DigitaLinhaFigura(const LinhaFigura& linha, const FiguraNoControle& controle,
                                 QStringList* mostrados = nullptr)
{
    if (linha.teclas.size() != linha.recusadas.size())
        return QStringLiteral("the row marks %1 keys of %2").arg(linha.recusadas.size()).arg(linha.teclas.size());
    QStringList falhas;
    for (qsizetype i = 0; i < linha.teclas.size(); ++i) {
        const QString antes = controle.texto();
        const int cursor = controle.cursor();
        const int alteracoes = controle.alteracoes();
        TeclaDaFigura(QApplication::focusWidget(), linha.teclas.at(i));
        if (mostrados != nullptr)
            *mostrados << controle.texto();
        const bool recusada = linha.recusadas.at(i) == u'x';
        const QString nota = NotaMostrada(controle.controle);
        const QString tecla = QStringLiteral("key %1 ('%2')").arg(i).arg(linha.teclas.at(i));
        if (nota != (recusada ? linha.nota : QString()))
            falhas << QStringLiteral("%1: the note '%2'").arg(tecla, nota);
        if (recusada &&
            (controle.texto() != antes || controle.cursor() != cursor || controle.alteracoes() != alteracoes))
            falhas << QStringLiteral("%1, refused, made '%2' (caret %3) '%4' (caret %5), %6 changes told")
                          .arg(tecla, antes)
                          .arg(cursor)
                          .arg(controle.texto())
                          .arg(controle.cursor())
                          .arg(controle.alteracoes() - alteracoes);
    }
    return falhas.join(QStringLiteral("; "));
}

} // namespace zev::teste
