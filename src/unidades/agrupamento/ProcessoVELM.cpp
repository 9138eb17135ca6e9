#include "unidades/agrupamento/ProcessoVELM.h"

#include <algorithm>

namespace zev::direitos {

ProcessoVELM ProcessoVELM::DoTexto(const QString& texto)
{
    return {texto.mid(0, 3) + texto.mid(4, 3), texto.right(4)};
}

QString ProcessoVELM::Texto() const
{
    return VELM.left(3) + QLatin1Char('.') + VELM.right(3) + QLatin1Char('/') + AnoVELM;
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
