/*
 * Checks and formats CPF and CNPJ ids and checks typed dates, working on the text alone with no
 * state kept. The id validators test the length first and then hand the text to the check-digit
 * routines, which read fixed positions and count any non-digit as 0. The date validators let
 * leData read the text loosely and then compare its parts with fixed slices, which enforces the
 * layout. The namespaces novo and terceiros offer the same two names with different rules.
 */
#include "core/Validacao.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <optional>

namespace zev {

namespace {

// The value of one position: its digit, or 0 for any other character.
int digito(const QString& texto, qsizetype i)
{
    // The position must exist; callers check the length before they come here.
    const QChar c = texto.at(i);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// Modulo-11 check digit with the CNPJ rule (0 for a remainder below 2).
int digitoModulo11(int soma)
{
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are no single digit. A remainder of 3 gives
    // 8.
    return resto < 2 ? 0 : 11 - resto;
}

bool digitosCPFConferem(const QString& texto)
{
    for (qsizetype verificador = 9; verificador <= 10; ++verificador) {
        int soma = 0;
        // Weights fall from 10 to 2 for the first digit and from 11 to 2 for the second, which
        // also covers the first. For 123456789 the sum is 210, remainder 1, so 10 becomes 0; then
        // 255, remainder 2, gives 9.
        for (qsizetype i = 0; i < verificador; ++i)
            soma += digito(texto, i) * static_cast<int>(verificador + 1 - i);
        int esperado = 11 - soma % 11;
        if (esperado >= 10)
            esperado = 0;
        if (digito(texto, verificador) != esperado)
            return false;
    }
    return true;
}

bool digitosCNPJConferem(const QString& texto)
{
    static constexpr std::array<int, 13> pesos{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int s1 = 0;
    // The first digit skips the leading 6 of the weights, the second uses all 13. For
    // 112223330001, s1 is 102, remainder 3, digit 8; with that 8, s2 is 120, remainder 10, digit
    // 1.
    for (qsizetype i = 0; i < 12; ++i)
        s1 += digito(texto, i) * pesos[static_cast<size_t>(i + 1)];
    int s2 = 0;
    for (qsizetype i = 0; i < 13; ++i)
        s2 += digito(texto, i) * pesos[static_cast<size_t>(i)];
    return digito(texto, 12) == digitoModulo11(s1) && digito(texto, 13) == digitoModulo11(s2);
}

// A date written day, month, year with "/", "-" or "." between the parts, as the regional date reading
// accepts it: one- or two-digit day and month, a year of one to four digits (one or two digits are
// taken as 1930 to 2029).
std::optional<QDate> leData(QStringView texto)
{
    texto = texto.trimmed();
    std::array<int, 3> partes{};
    std::array<int, 3> tamanhos{};
    int parte = 0;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            // Four digits a part at most, which also keeps the sum far from overflow.
            if (++tamanhos[static_cast<size_t>(parte)] > 4)
                return std::nullopt;
            partes[static_cast<size_t>(parte)] = partes[static_cast<size_t>(parte)] * 10 + (c.unicode() - u'0');
        } else if (c == u'/' || c == u'-' || c == u'.') {
            // Refuses a separator with no digits before it, as in "1//2003", and a third
            // separator.
            if (tamanhos[static_cast<size_t>(parte)] == 0 || ++parte > 2)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (parte != 2 || tamanhos[2] == 0 || tamanhos[0] > 2 || tamanhos[1] > 2)
        return std::nullopt;
    int ano = partes[2];
    // "29" becomes 2029 and "30" becomes 1930; a year of three or four digits is taken as written.
    if (tamanhos[2] <= 2)
        ano += ano < 30 ? 2000 : 1900;
    const QDate data(ano, partes[1], partes[0]);
    if (!data.isValid())
        return std::nullopt;
    return data;
}

} // namespace

// Reads the number at the start of the text and ignores the rest: "12abc" gives 12, "1.2.3" gives
// 1.2, and a text with no number gives 0.
double NumeroInicial(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t'))
        ++i;
    QString numero;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        numero += texto[i++];
    bool ponto = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9')
            numero += c;
        else if (c == u'.' && !ponto) {
            ponto = true;
            numero += c;
        } else
            break;
    }
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return ok ? valor : 0.0;
}

bool ValidaCPF(const QString& texto)
{
    if (texto.size() != 11 || !digitosCPFConferem(texto))
        return false;
    // Eleven equal digits pass both check digits.
    for (char c = '0'; c <= '9'; ++c)
        if (texto == QString(11, QChar::fromLatin1(c)))
            return false;
    return true;
}

bool ValidaCNPJ(const QString& texto)
{
    return texto.size() == 14 && digitosCNPJConferem(texto);
}

bool ValidaCNPJRaiz(const QString& texto)
{
    if (!(NumeroInicial(texto) > 0))
        return false;
    if (texto.size() == 8) {
        int soma = 0;
        for (qsizetype i = 0; i < 7; ++i) {
            int x = digito(texto, i);
            // Every second digit from the first is doubled, less 9 when above 9. For 1234567 the
            // sum is 26, so the eighth digit must be 4.
            if (i % 2 == 0) {
                x *= 2;
                if (x > 9)
                    x -= 9;
            }
            soma += x;
        }
        const int d = soma % 10 == 0 ? 0 : 10 - soma % 10;
        return digito(texto, 7) == d;
    }
    if (texto.size() == 14)
        return digitosCNPJConferem(texto);
    return false;
}

bool ValidaData(const QString& texto)
{
    const std::optional<QDate> data = leData(texto);
    if (!data)
        return false;
    // The slices demand two-digit day and month and a full year: "1/2/2003" fails because the
    // month slice is "/2", which reads as 0, and "01/02/03" because 3 is not 2003.
    const int dia = static_cast<int>(NumeroInicial(QStringView(texto).mid(0, 2)));
    const int mes = static_cast<int>(NumeroInicial(QStringView(texto).mid(3, 2)));
    const double ano = NumeroInicial(QStringView(texto).mid(6, 4));
    return data->day() == dia && data->month() == mes && data->year() == ano && ano >= 1900 && ano <= 9999;
}

bool ValidaMesAno(const QString& texto)
{
    // A day is put in front so that leData can judge the month and year. "2/2003" passes; "02/03"
    // fails, as its last four characters "2/03" read as 2.
    const std::optional<QDate> data = leData(QStringLiteral("01/") + texto.left(7));
    if (!data)
        return false;
    const double mes = NumeroInicial(QStringView(texto).left(2));
    const double ano = NumeroInicial(QStringView(texto).right(4));
    return data->month() == mes && data->year() == ano;
}

QString FormataCPF(const QString& d)
{
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString FormataCNPJ(const QString& d)
{
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString RetiraFormatacaoId(const QString& t)
{
    // The separators must be tested as well as the length, because a bare CNPJ has 14 characters
    // too. Text in neither form comes back unchanged.
    if (t.size() == 14 && t.at(3) == u'.' && t.at(7) == u'.' && t.at(11) == u'-')
        return t.mid(0, 3) + t.mid(4, 3) + t.mid(8, 3) + t.mid(12, 2);
    if (t.size() == 18 && t.at(2) == u'.' && t.at(6) == u'.' && t.at(10) == u'/' && t.at(15) == u'-')
        return t.mid(0, 2) + t.mid(3, 3) + t.mid(7, 3) + t.mid(11, 4) + t.mid(16, 2);
    return t;
}

namespace novo {

// The dialog's own routines give the shared validators' answers.
bool FU_ValidaCPF(const QString& texto)
{
    return ValidaCPF(texto);
}

bool FU_ValidaCGC(const QString& texto)
{
    return ValidaCNPJRaiz(texto);
}

} // namespace novo

namespace terceiros {

bool FU_ValidaCPF(const QString& texto)
{
    // Length and check digits decide alone; ValidaCPF's refusal of eleven equal digits does not
    // apply here.
    return texto.size() == 11 && digitosCPFConferem(texto);
}

bool FU_ValidaCGC(const QString& texto)
{
    return texto.size() == 14 &&
           std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit() && c != u'0'; }) &&
           digitosCNPJConferem(texto);
}

} // namespace terceiros

} // namespace zev
