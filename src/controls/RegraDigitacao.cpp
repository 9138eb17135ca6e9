#include "controls/RegraDigitacao.h"

namespace zev {

QString RegraDigitacao::aplica(const QString& texto) const
{
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto)
        if (c.category() != QChar::Other_Control && aceita(c))
            resultado += c;
    switch (caixa) {
    case Maiusculas:
        return resultado.toUpper();
    case Minusculas:
        return resultado.toLower();
    case Livre:
        break;
    }
    return resultado;
}

} // namespace zev
