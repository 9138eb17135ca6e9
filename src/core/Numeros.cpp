/*
 * Moves figures between three forms: text in the program's notation, a struct of decimal digits,
 * and a double. Text enters through leDecimal and a double through deDouble; arredonda works on
 * the digits alone, and they leave through formata as text or through paraDouble as a value. A
 * pasted or typed figure first passes the patterns of LeFiguraColada, which settle whether a point
 * groups thousands or marks the decimals. The last functions act on widgets and on the event loop,
 * and share only the digit test and the text helpers with the rest.
 */
#include "core/Numeros.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include <charconv>
#include <cmath>
#include <string>

namespace zev {

namespace {

// A figure as decimal digits: the whole part without leading zeros (empty for zero) and the decimals.
struct Decimal {
    bool negativo = false;
    std::string inteiro;
    std::string fracao;

    bool zero() const { return inteiro.empty() && fracao.find_first_not_of('0') == std::string::npos; }
};

// Takes ASCII digits only. QChar::isDigit also accepts the digits of other scripts, which the
// narrowing to char in leDecimal would turn into wrong bytes.
bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void tiraZerosEsquerda(std::string& s)
{
    const auto p = s.find_first_not_of('0');
    s.erase(0, p == std::string::npos ? s.size() : p);
}

// Points in the whole part are skipped wherever they stand, so "1.5" reads as 15; the plain
// notation is told apart by LeFiguraColada, not here. Digits on one side of the comma are enough:
// ",5" and "5," are both figures.
std::optional<Decimal> leDecimal(QStringView texto)
{
    texto = texto.trimmed();
    Decimal d;
    qsizetype i = 0;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        d.negativo = texto[i++] == u'-';
    bool algumDigito = false;
    for (; i < texto.size() && (ehDigito(texto[i]) || texto[i] == u'.'); ++i) {
        if (texto[i] != u'.') {
            d.inteiro += char(texto[i].unicode());
            algumDigito = true;
        }
    }
    if (i < texto.size() && texto[i] == u',') {
        for (++i; i < texto.size() && ehDigito(texto[i]); ++i) {
            d.fracao += char(texto[i].unicode());
            algumDigito = true;
        }
    }
    // Whatever stopped the scan before the end (a letter, an inner blank, a second comma, a point
    // after the comma) makes the whole text no figure; so does a text with no digit, such as "-"
    // or ",".
    if (i != texto.size() || !algumDigito)
        return std::nullopt;
    tiraZerosEsquerda(d.inteiro);
    return d;
}

Decimal deDouble(double valor)
{
    Decimal d;
    // An infinity or a NaN has no digits to give and becomes zero, so it formats and rounds as 0.
    if (!std::isfinite(valor))
        return d;
    // Fixed notation never needs this much room: the largest double has 309 whole digits, and the
    // smallest ones some 325 characters after the sign. The result of to_chars is therefore used
    // without testing for an error.
    char buffer[400];
    // Without a precision, to_chars gives the shortest digits that read back as the same double:
    // 2.675 comes out as "2.675", although the stored binary value lies slightly below it. Decimal
    // rounding depends on this.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
    std::string s(buffer, r.ptr);
    if (!s.empty() && s[0] == '-') {
        d.negativo = true;
        s.erase(0, 1);
    }
    const auto ponto = s.find('.');
    d.inteiro = s.substr(0, ponto);
    if (ponto != std::string::npos)
        d.fracao = s.substr(ponto + 1);
    tiraZerosEsquerda(d.inteiro);
    return d;
}

// Nothing for a figure beyond a double's range (a reading must not turn it into 0); the rounding helpers
// take that as 0, which is what a figure too small for a double rounds to.
std::optional<double> paraDouble(const Decimal& d)
{
    std::string s = d.negativo ? "-" : "";
    // An empty whole part stands for zero and needs a written digit, or a plain zero would leave
    // from_chars nothing to read. from_chars takes a point whatever the locale.
    s += d.inteiro.empty() ? "0" : d.inteiro;
    if (!d.fracao.empty())
        s += "." + d.fracao;
    double valor = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), valor).ec != std::errc())
        return std::nullopt;
    return valor;
}

// Rounds to `casas` decimals (at most `casas` digits remain in fracao).
void arredonda(Decimal& d, int casas, Arredondamento modo)
{
    const auto n = static_cast<size_t>(std::max(casas, 0));
    if (d.fracao.size() <= n)
        return;
    const char seguinte = d.fracao[n];
    bool sobe = seguinte > '5';
    if (seguinte == '5') {
        // It is a tie only when nothing but zeros follows the 5: at two decimals 2,6651 goes up in
        // either mode, while 2,665 depends on the mode.
        const bool empate = d.fracao.find_first_not_of('0', n + 1) == std::string::npos;
        if (!empate || modo == Arredondamento::MeioLongeDoZero) {
            sobe = true;
        } else {
            // Half to even looks at the last digit kept: 2,665 stays at 2,66 because 6 is even,
            // and 2,675 becomes 2,68 because 7 is odd. With no decimals kept, that digit is the
            // last whole one, or 0 when the whole part is empty.
            const char ultimo = n > 0 ? d.fracao[n - 1] : (d.inteiro.empty() ? '0' : d.inteiro.back());
            sobe = (ultimo - '0') % 2 == 1;
        }
    }
    d.fracao.resize(n);
    if (!sobe)
        return;
    // Whole part and decimals are joined so that a carry crosses the comma. For 9,996 at two
    // decimals, "999" turns into "000", the 1 put in front makes "1000", and the split n digits
    // from the end gives 10,00. With no digits left at all (0,7 at no decimals) the 1 alone is the
    // result.
    std::string digitos = d.inteiro + d.fracao;
    int i = static_cast<int>(digitos.size()) - 1;
    for (; i >= 0 && digitos[static_cast<size_t>(i)] == '9'; --i)
        digitos[static_cast<size_t>(i)] = '0';
    if (i < 0)
        digitos.insert(digitos.begin(), '1');
    else
        ++digitos[static_cast<size_t>(i)];
    d.inteiro = digitos.substr(0, digitos.size() - n);
    d.fracao = digitos.substr(digitos.size() - n);
    tiraZerosEsquerda(d.inteiro);
}

// What a format pattern asks for, counted once. temDecimais is kept apart from casas because a
// pattern ending in its point has no decimal place and still writes the comma.
struct Padrao {
    int zerosInteiros = 0;
    bool agrupa = false;
    bool temDecimais = false;
    int casas = 0;
    int ultimoZero = 0; // decimals always written
};

// A comma anywhere in the whole part turns on grouping by three; its position is not used.
// "##,##0.#0" gives one whole zero, grouping, two places and ultimoZero 2; "0.0#" gives two places
// and ultimoZero 1.
Padrao lePadrao(QStringView padrao)
{
    Padrao p;
    const qsizetype ponto = padrao.indexOf(u'.');
    const QStringView inteiro = ponto < 0 ? padrao : padrao.left(ponto);
    p.zerosInteiros = static_cast<int>(inteiro.count(u'0'));
    p.agrupa = inteiro.contains(u',');
    if (ponto >= 0) {
        p.temDecimais = true;
        const QStringView decimais = padrao.mid(ponto + 1);
        for (qsizetype i = 0; i < decimais.size(); ++i) {
            if (decimais[i] == u'0' || decimais[i] == u'#')
                ++p.casas;
            if (decimais[i] == u'0')
                p.ultimoZero = p.casas;
        }
    }
    return p;
}

QString formata(Decimal d, const Padrao& p)
{
    arredonda(d, p.casas, Arredondamento::MeioLongeDoZero);
    std::string fracao = d.fracao;
    const auto ultimoNaoZero = fracao.find_last_not_of('0');
    // Under "0.0#", 12,5 and 12,50 both write one decimal, 12,25 writes two and 12 writes "12,0".
    // Rounding has already cut the digits to p.casas, so this count cannot exceed it.
    const size_t escritas =
        std::max<size_t>(static_cast<size_t>(p.ultimoZero), ultimoNaoZero == std::string::npos ? 0 : ultimoNaoZero + 1);
    fracao.resize(escritas, '0');

    std::string inteiro = d.inteiro;
    // The whole part of zero is empty, so a pattern without a "0" before the point writes no whole
    // digit for it: 0,5 under "#.#" is ",5".
    if (inteiro.size() < static_cast<size_t>(p.zerosInteiros))
        inteiro.insert(0, static_cast<size_t>(p.zerosInteiros) - inteiro.size(), '0');
    std::string agrupado;
    for (size_t i = 0; i < inteiro.size(); ++i) {
        // A point goes in wherever a multiple of three digits remains: 1234567 gets one before the
        // 2 and one before the 5.
        if (p.agrupa && i > 0 && (inteiro.size() - i) % 3 == 0)
            agrupado += '.';
        agrupado += inteiro[i];
    }
    // Tested on the rounded digits, so -0,004 under "0.00" is written "0,00".
    const bool zero = d.inteiro.empty() && fracao.find_first_not_of('0') == std::string::npos;
    std::string s = d.negativo && !zero ? "-" : "";
    s += agrupado;
    if (p.temDecimais)
        s += "," + fracao;
    return QString::fromLatin1(s);
}

} // namespace

std::optional<double> LeNumero(QStringView texto)
{
    const std::optional<Decimal> d = leDecimal(texto);
    if (!d)
        return std::nullopt;
    return paraDouble(*d);
}

bool EhNumero(QStringView texto)
{
    return LeNumero(texto).has_value();
}

QString FiguraColada::digitada() const
{
    QString texto = negativa ? QStringLiteral("-") : QString();
    texto += inteiros;
    if (!decimais.isEmpty())
        texto += u',' + decimais;
    return texto;
}

std::optional<FiguraColada> LeFiguraColada(QStringView texto)
{
    // A group of thousands never starts with a zero: "0.125" can only be the plain notation. Before the comma the whole
    // part may be missing (",5" is a half, as people type it), and the point of the plain notation may end it ("5.").
    static const QRegularExpression programa(
        QStringLiteral("^(-?)([1-9][0-9]{0,2}(?:\\.[0-9]{3})+|[0-9]*)(?:,([0-9]*))?$"));
    static const QRegularExpression simples(QStringLiteral("^(-?)([0-9]+)(?:\\.([0-9]*))?$"));
    const QString limpo = texto.trimmed().toString();
    // The program's notation is tried first, which makes "1.500" fifteen hundred; "80.5" and
    // "0.125" do not fit it and fall to the plain one. A text beginning with a point, or with a
    // plus sign, fits neither.
    QRegularExpressionMatch achado = programa.match(limpo);
    // Neither a sign alone nor a comma alone is a figure.
    if (achado.hasMatch() && achado.captured(2).isEmpty() && achado.captured(3).isEmpty())
        achado = {};
    if (!achado.hasMatch())
        achado = simples.match(limpo);
    if (!achado.hasMatch())
        return std::nullopt;
    FiguraColada figura;
    figura.inteiros = achado.captured(2).remove(u'.');
    if (figura.inteiros.isEmpty())
        figura.inteiros = QStringLiteral("0");
    figura.decimais = achado.captured(3);
    while (figura.inteiros.size() > 1 && figura.inteiros.startsWith(u'0'))
        figura.inteiros.remove(0, 1);
    while (figura.decimais.endsWith(u'0'))
        figura.decimais.chop(1);
    // A zero has no sign.
    figura.negativa = !achado.captured(1).isEmpty() && (figura.inteiros != u"0" || !figura.decimais.isEmpty());
    return figura;
}

QString FiguraEscrita(QStringView texto)
{
    const std::optional<FiguraColada> figura = LeFiguraColada(texto);
    if (!figura)
        return texto.toString();
    const QString escrita = figura->digitada();
    // "80.5" reads as 805 by LeNumero but was meant as 80,5, so it is rewritten; "1.500" reads as
    // 1500 both ways and keeps its point. A figure beyond a double's range gives nothing on both
    // sides, which compares equal, and the text stays.
    return LeNumero(texto) == LeNumero(escrita) ? texto.toString() : escrita;
}

std::optional<double> LeFiguraDigitada(QStringView texto)
{
    return LeNumero(FiguraEscrita(texto));
}

double ValorNumerico(const QString& texto)
{
    return LeNumero(texto).value_or(0.0);
}

QString FormataNumero(double valor, QStringView padrao)
{
    return formata(deDouble(valor), lePadrao(padrao));
}

QString TextoExato(double valor, QStringView padrao)
{
    const Decimal d = deDouble(valor);
    Padrao p = lePadrao(padrao);
    const auto decimais = d.fracao.find_last_not_of('0');
    const int casas = decimais == std::string::npos ? 0 : static_cast<int>(decimais) + 1;
    // Places are only ever added, so the rounding inside formata drops nothing. For 12,345 under
    // "##,##0.#0" the places go from 2 to 3, while ultimoZero still has 12 written as "12,00".
    if (casas > p.casas) {
        p.temDecimais = true;
        p.casas = casas;
    }
    return formata(d, p);
}

// Goes from digits to digits with no double between, so a long figure loses none of its whole
// digits.
QString FormataTextoNumero(const QString& texto, QStringView padrao)
{
    const std::optional<Decimal> d = leDecimal(texto);
    return d ? formata(*d, lePadrao(padrao)) : texto;
}

QString FormataDecimais(QString& valor, int min, int max)
{
    const std::optional<Decimal> d = leDecimal(valor);
    if (valor.trimmed().isEmpty() || !d)
        return valor;
    // max is settled before min because std::clamp needs its lower bound not above the upper one,
    // and the pattern below repeats "#" max - 1 times. A min greater than max is brought down to
    // it.
    max = std::max(max, 1);
    min = std::clamp(min, 0, max);
    // The closing "0" makes every one of the max decimals appear, and the loop below then trims
    // them: with min 2 and max 4, "12,5" becomes "12,5000" and then "12,50".
    valor = formata(*d, lePadrao(QStringLiteral("##,##0.") + QString(max - 1, u'#') + u'0'));
    // The whole part as written, sign included, keeps `min` decimals after the comma.
    const qsizetype menor = valor.indexOf(u',') + 1 + min;
    while (valor.size() > menor && valor.endsWith(u'0'))
        valor.chop(1);
    return valor;
}

double Arredonda(double valor, int casas, Arredondamento modo)
{
    Decimal d = deDouble(valor);
    arredonda(d, casas, modo);
    return paraDouble(d).value_or(0.0);
}

double ArredondaMoeda(double valor, Arredondamento modo)
{
    return Arredonda(valor, kCasasMoeda, modo);
}

int ComparaNasCasas(double a, double b, int casas)
{
    Decimal x = deDouble(a);
    Decimal y = deDouble(b);
    arredonda(x, casas, Arredondamento::MeioLongeDoZero);
    arredonda(y, casas, Arredondamento::MeioLongeDoZero);
    const double va = paraDouble(x).value_or(0.0);
    const double vb = paraDouble(y).value_or(0.0);
    return va < vb ? -1 : va > vb ? 1 : 0;
}

bool IguaisNasCasas(double a, double b, int casas)
{
    return ComparaNasCasas(a, b, casas) == 0;
}

// Looks for a digit anywhere, so "abc1" passes here though EhNumero refuses it.
bool ContemNumero(const QString& texto)
{
    return std::any_of(texto.begin(), texto.end(), ehDigito);
}

void SelecionaTexto(QWidget* controle)
{
    if (!controle)
        return;
    QLineEdit* campo = qobject_cast<QLineEdit*>(controle);
    if (!campo)
        campo = qobject_cast<QLineEdit*>(controle->focusProxy());
    // Only an editable combo box has a line edit; for another one campo stays null and nothing is
    // selected, but the focus is still given below.
    if (!campo)
        if (auto* combo = qobject_cast<QComboBox*>(controle))
            campo = combo->lineEdit();
    if (campo) {
        campo->setCursorPosition(0);
        campo->setSelection(0, static_cast<int>(campo->text().size()));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(controle)) {
        // A spin box keeps its line edit protected, so the selection goes through the box itself.
        spin->selectAll();
    } else if (auto* linhas = qobject_cast<QPlainTextEdit*>(controle)) {
        linhas->selectAll();
    } else if (auto* rico = qobject_cast<QTextEdit*>(controle)) {
        rico->selectAll();
    }
    if (controle->isVisible() && controle->isEnabled())
        controle->setFocus(Qt::OtherFocusReason);
}

// Only one point goes: "..5" becomes ".5". When it returns false the text is untouched, blanks
// around it included.
bool RetiraPontoInicial(QString& texto)
{
    const QString aparado = texto.trimmed();
    if (!aparado.startsWith(u'.'))
        return false;
    texto = aparado.mid(1);
    return true;
}

void RetiraPontoInicial(QLineEdit* campo)
{
    if (!campo)
        return;
    QString texto = campo->text();
    // The field is written only when a point was dropped; otherwise its caret, selection and undo
    // history stay, and no textChanged is emitted.
    if (RetiraPontoInicial(texto)) {
        campo->setText(texto);
        campo->setCursorPosition(0);
    }
}

void Aguarda(int segundos)
{
    if (segundos <= 0)
        return;
    QEventLoop espera;
    QTimer::singleShot(std::chrono::seconds(segundos), &espera, &QEventLoop::quit);
    // Timers and other events that are not user input are handled inside this call, so their
    // handlers may change state the caller holds before it returns.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zev
