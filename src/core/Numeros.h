#pragma once
// Numbers as the program shows and takes them: Brazilian Portuguese, "." between groups of three digits
// and "," before the decimals, whatever the machine's locale. Figures are read and rounded as decimal
// digits, so a value shown as 2,675 rounds to 2,68 and never to 2,67 through binary representation.
//
// Format patterns are written with "," for grouping and "." before the decimals ("#,##0", "#,##0.00",
// "##,##0.#0"); the integer part writes at least as many digits as it has "0"s; each decimal placeholder
// is "0" (always written) or "#" (written when needed): the decimals written are the rounded ones up to
// the last "0" placeholder or up to the last one that is not zero, whichever comes later, and the comma
// is written whenever the pattern has a decimal point, even with no decimal after it.

#include <QString>
#include <QStringView>

#include <optional>

class QLineEdit;
class QWidget;

namespace zev {

// A typed or displayed figure: surrounding blanks, an optional sign, digits with "." anywhere in the
// whole part (ignored) and an optional "," followed by decimals. Anything else is not a number, nor is a
// figure beyond the range of a double.
std::optional<double> LeNumero(QStringView texto);
bool EhNumero(QStringView texto);

// A figure the user puts in whole, by other ways than typing it (pasted, dropped), as the digits it shows.
struct FiguraColada {
    bool negativa = false;
    QString inteiros; // without leading zeros: "0" at least
    QString decimais; // without trailing zeros: empty for a whole figure

    // The figure as the user types it into a cell: "-1500,5", "7".
    QString digitada() const;
};

// Reads a pasted text as a figure: in the program's notation ("1.500,50", "1500,5", "1.500": points only between
// groups of three digits after a first group that does not start with 0, one comma before the decimals) or, when it
// cannot be that, in the plain notation with a point before the decimals ("1500.5", "0.125"), with blanks around it and
// a minus sign before it. Anything else (an exponent, a letter, a second comma, thousands commas) is no figure.
std::optional<FiguraColada> LeFiguraColada(QStringView texto);

// A figure as the user typed it into a control of figures, written so that every reading of figures gives the figure a
// paste of the same text gives (LeFiguraColada): the text as it stands where LeNumero reads that figure from it
// ("1.000", "48.000,50"), else that figure in the program's notation ("80.5" is "80,5", "1.0" is "1"). A text the paste
// reads as no figure stands as it is.
QString FiguraEscrita(QStringView texto);
// The value of a figure so typed: what a check of a figure being typed looks at (a share up to 100).
std::optional<double> LeFiguraDigitada(QStringView texto);

// The value of a typed figure, 0 when the text is not a number.
double ValorNumerico(const QString& texto);

// Formats a value with a pattern, rounding halves away from zero. A rounded zero has no sign.
QString FormataNumero(double valor, QStringView padrao);

// A stored figure as a field or a cell that shows it rounded keeps it: written in the pattern it is shown in, with
// every further decimal the figure holds ("12,345" in "##,##0.#0", "10,5" in "#,##0", "12,00" for 12), so that it
// reads back as the same double whatever the pattern rounds it to on screen.
QString TextoExato(double valor, QStringView padrao = u"#,##0");

// Formats a text that holds a figure; an empty text stays empty and a text that is not a number comes
// back unchanged.
QString FormataTextoNumero(const QString& texto, QStringView padrao);

// Writes a figure with at least `min` and at most `max` decimals: rounded to `max`, then trailing zeros
// dropped down to `min`. Empty text and text that is not a number come back unchanged. The caller's
// variable receives the result too.
QString FormataDecimais(QString& valor, int min, int max);

enum class Arredondamento { MeioLongeDoZero, MeioParaPar };

// Rounds to `casas` decimals on the value's shortest decimal representation.
double Arredonda(double valor, int casas, Arredondamento modo = Arredondamento::MeioLongeDoZero);

// A double holds fifteen decimal digits exactly: a figure typed or pasted with a sixteenth would be stored as another
// one.
constexpr int kDigitosFigura = 15;

// Money is exact to four decimals.
constexpr int kCasasMoeda = 4;
double ArredondaMoeda(double valor, Arredondamento modo = Arredondamento::MeioLongeDoZero);

// Compare two computed figures as they are shown with `casas` decimals; never compare sums exactly.
int ComparaNasCasas(double a, double b, int casas);
bool IguaisNasCasas(double a, double b, int casas);

// True as soon as one character is a digit.
bool ContemNumero(const QString& texto);

// Selects the whole text of a field (a line edit, a masked field, a control whose focus proxy is one,
// or a multi-line text field) and gives it the focus. Each step is tried on its own; a control that
// cannot take the focus just keeps its selection.
void SelecionaTexto(QWidget* controle);

// Drops one leading point typed into a number field: when the trimmed text begins with ".", the text
// becomes the trimmed text without it. Returns true when it changed the text.
bool RetiraPontoInicial(QString& texto);
// The same on a field; the caret goes to the start when the text changed.
void RetiraPontoInicial(QLineEdit* campo);

// Waits the given seconds on a timer while the window keeps painting and timers keep running. Input
// typed or clicked meanwhile is held and delivered after the wait, so no command starts inside it.
void Aguarda(int segundos);

} // namespace zev
