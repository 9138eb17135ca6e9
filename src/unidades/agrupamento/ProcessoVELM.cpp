/*
 * Converts a process number between its shown form and the stored pair, orders two shown numbers
 * without the system's collation, and grades a typed number as empty, incomplete, wrong in its
 * year or valid. The functions work on fixed positions and keep no state.
 */
#include "unidades/agrupamento/ProcessoVELM.h"

#include <algorithm>

namespace zev::direitos {

ProcessoVELM ProcessoVELM::DoTexto(const QString& texto)
{
    // "123.456/2001" gives "123" + "456" and "2001": index 3, the point, is skipped.
    return {texto.mid(0, 3) + texto.mid(4, 3), texto.right(4)};
}

QString ProcessoVELM::Texto() const
{
    return VELM.left(3) + QLatin1Char('.') + VELM.right(3) + QLatin1Char('/') + AnoVELM;
}

std::optional<bool> AntesPorTitulo(QStringView a, QStringView b)
{
    // The characters' places in the collation's order; -1 for any other character.
    const auto lugar = [](QChar c) {
        switch (c.unicode()) {
        case u'_':
            return 0;
        case u'.':
            return 1;
        case u'/':
            return 2;
        default:
            return c.isDigit() && c.unicode() < 0x80 ? 3 + (c.unicode() - u'0') : -1;
        }
    };
    std::optional<bool> antes;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        // An ended text ranks -2, below every character, so the shorter one comes first.
        const int la = i < a.size() ? lugar(a[i]) : -2;
        const int lb = i < b.size() ? lugar(b[i]) : -2;
        // Checked to the end even once the order is known, so a foreign character anywhere gives
        // nothing.
        if (la == -1 || lb == -1)
            return std::nullopt;
        if (!antes && la != lb)
            antes = la < lb;
    }
    return antes.value_or(false);
}

SituacaoNumeroProcesso VerificaNumeroProcesso(const QString& texto, const QString& anoBase)
{
    const auto digitos = std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
    if (digitos == 0)
        return SituacaoNumeroProcesso::SemDigitos;
    if (digitos < 10)
        return SituacaoNumeroProcesso::Incompleto;
    const int ano = texto.right(4).toInt();
    if (ano < 1900 || ano > anoBase.toInt())
        return SituacaoNumeroProcesso::AnoInvalido;
    return SituacaoNumeroProcesso::Valido;
}

} // namespace zev::direitos
