#include "core/Validacao.h"

#include <QDate>

#include <array>
#include <optional>

namespace zev {

namespace {

// The value of one position: its digit, or 0 for any other character.
int digito(const QString& texto, qsizetype i)
{
    const QChar c = texto.at(i);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// Modulo-11 check digit with the CNPJ rule (0 for a remainder below 2).
int digitoModulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool digitosCNPJConferem(const QString& texto)
{
    static constexpr std::array<int, 13> pesos{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int s1 = 0;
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
            if (++tamanhos[static_cast<size_t>(parte)] > 4)
                return std::nullopt;
            partes[static_cast<size_t>(parte)] = partes[static_cast<size_t>(parte)] * 10 + (c.unicode() - u'0');
        } else if (c == u'/' || c == u'-' || c == u'.') {
            if (tamanhos[static_cast<size_t>(parte)] == 0 || ++parte > 2)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (parte != 2 || tamanhos[2] == 0 || tamanhos[0] > 2 || tamanhos[1] > 2)
        return std::nullopt;
    int ano = partes[2];
    if (tamanhos[2] <= 2)
        ano += ano < 30 ? 2000 : 1900;
    const QDate data(ano, partes[1], partes[0]);
    if (!data.isValid())
        return std::nullopt;
    return data;
}

} // namespace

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
    if (texto.size() != 11)
        return false;
    int s1 = 0;
    for (qsizetype i = 0; i < 9; ++i)
        s1 += digito(texto, i) * static_cast<int>(10 - i);
    int d1 = 11 - s1 % 11;
    if (d1 >= 10)
        d1 = 0;
    if (digito(texto, 9) != d1)
        return false;
    int s2 = 0;
    for (qsizetype i = 0; i < 10; ++i)
        s2 += digito(texto, i) * static_cast<int>(11 - i);
    int d2 = 11 - s2 % 11;
    if (d2 >= 10)
        d2 = 0;
    if (digito(texto, 10) != d2)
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
    const int dia = static_cast<int>(NumeroInicial(QStringView(texto).mid(0, 2)));
    const int mes = static_cast<int>(NumeroInicial(QStringView(texto).mid(3, 2)));
    const double ano = NumeroInicial(QStringView(texto).mid(6, 4));
    return data->day() == dia && data->month() == mes && data->year() == ano && ano >= 1900 && ano <= 9999;
}

bool ValidaMesAno(const QString& texto)
{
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
    if (t.size() == 14 && t.at(3) == u'.' && t.at(7) == u'.' && t.at(11) == u'-')
        return t.mid(0, 3) + t.mid(4, 3) + t.mid(8, 3) + t.mid(12, 2);
    if (t.size() == 18 && t.at(2) == u'.' && t.at(6) == u'.' && t.at(10) == u'/' && t.at(15) == u'-')
        return t.mid(0, 2) + t.mid(3, 3) + t.mid(7, 3) + t.mid(11, 4) + t.mid(16, 2);
    return t;
}

namespace novo {

namespace {

// The value of a position counted from 1.
int digito(const QString& texto, int posicao)
{
    return zev::digito(texto, posicao - 1);
}

int digitoCNPJ(const QString& texto, const int* pesos, int quantos)
{
    int soma = 0;
    for (int i = 1; i <= quantos; ++i)
        soma += digito(texto, i) * pesos[i - 1];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

bool FU_ValidaCPF(const QString& texto)
{
    if (texto.size() != 11)
        return false;
    for (int verificador = 10; verificador <= 11; ++verificador) {
        int soma = 0;
        for (int i = 1; i < verificador; ++i)
            soma += digito(texto, i) * (verificador + 1 - i);
        int r = 11 - soma % 11;
        if (r >= 10)
            r = 0;
        if (r != digito(texto, verificador))
            return false;
    }
    return texto != QString(11, texto.at(0)) || !texto.at(0).isDigit();
}

bool FU_ValidaCGC(const QString& texto)
{
    if (NumeroInicial(texto) <= 0)
        return false;
    if (texto.size() == 8) {
        int soma = 0;
        for (int i = 1; i <= 7; ++i) {
            int v = digito(texto, i) * (i % 2 == 1 ? 2 : 1);
            soma += v > 9 ? v / 10 + v % 10 : v;
        }
        const int dv = soma % 10 == 0 ? 0 : 10 - soma % 10;
        return dv == digito(texto, 8);
    }
    if (texto.size() == 14) {
        static constexpr int kPesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        static constexpr int kPesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        return digitoCNPJ(texto, kPesos1, 12) == digito(texto, 13) &&
               digitoCNPJ(texto, kPesos2, 13) == digito(texto, 14);
    }
    return false;
}

} // namespace novo

namespace terceiros {

namespace {

int digito(const QString& texto, int posicao)
{
    return zev::digito(texto, posicao - 1);
}

} // namespace

bool FU_ValidaCPF(const QString& texto)
{
    if (texto.size() != 11)
        return false;
    for (int verificador = 10; verificador <= 11; ++verificador) {
        int soma = 0;
        for (int i = 1; i < verificador; ++i)
            soma += digito(texto, i) * (verificador + 1 - i);
        int d = 11 - soma % 11;
        if (d >= 10)
            d = 0;
        if (d != digito(texto, verificador))
            return false;
    }
    return true;
}

bool FU_ValidaCGC(const QString& texto)
{
    if (texto.size() != 14 ||
        !std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit() && c != u'0'; }))
        return false;
    static constexpr int kPesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int verificador = 13; verificador <= 14; ++verificador) {
        // The first digit's weights are the second's without their first.
        const int* pesos = verificador == 13 ? kPesos + 1 : kPesos;
        int soma = 0;
        for (int i = 1; i < verificador; ++i)
            soma += digito(texto, i) * pesos[i - 1];
        const int resto = soma % 11;
        if ((resto > 1 ? 11 - resto : 0) != digito(texto, verificador))
            return false;
    }
    return true;
}

} // namespace terceiros

} // namespace zev
