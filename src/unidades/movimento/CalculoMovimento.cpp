/*
 * Turns movement figures into text and does the checks and stock sums on them, with no state kept
 * between calls. EstoqueCalculado gives the stock that EstoqueFinalReal then adjusts, and
 * PrimeiroParIncompleto judges its months through ZeroNasCasas.
 */
#include "unidades/movimento/CalculoMovimento.h"

#include "core/Numeros.h"

namespace zev::mineracao {

QString TextoFigura(double valor)
{
    QString texto = FormataNumero(valor, QStringLiteral("0.##########"));
    // A whole number can leave the pattern's comma with nothing after it, as in "12,", so it is
    // cut to "12".
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

QString TextoFiguraOpcional(const std::optional<double>& valor)
{
    return valor ? TextoFigura(*valor) : QString();
}

QString TextoCelulaGravada(double valor)
{
    return TextoExato(valor, kFormatoFigura);
}

QString TextoLinhaAusente()
{
    return QStringLiteral("Registro não encontrado.");
}

bool ZeroNasCasas(double valor)
{
    return IguaisNasCasas(valor, 0, 2);
}

bool SemAjuste(const QString& texto)
{
    return texto.trimmed().isEmpty() || ValorNumerico(texto) == 0;
}

bool CelulaVazia(const QString& texto)
{
    // Nothing is trimmed and "0,00" does not count as empty, so aplicaZeros tests for zero
    // separately.
    return texto.isEmpty() || texto == u"," || texto == u".";
}

double EstoqueCalculado(double estoqueInicial, double producao, std::initializer_list<double> saidas)
{
    double estoque = ArredondaMoeda(estoqueInicial + producao);
    // With 10 + 5 and outputs of 3.5 and 1.25, the stock runs 15, 11.5, 10.25.
    for (const double saida : saidas)
        estoque = ArredondaMoeda(estoque - ArredondaMoeda(saida));
    return Arredonda(estoque, 2);
}

double EstoqueFinalReal(double estoqueCalculado, std::optional<double> ajuste, const QString& sinal)
{
    if (!ajuste || *ajuste == 0)
        return estoqueCalculado;
    if (sinal == QLatin1String("+"))
        return estoqueCalculado + *ajuste;
    if (sinal == QLatin1String("-"))
        return estoqueCalculado - *ajuste;
    return estoqueCalculado;
}

std::optional<ParIncompleto>
PrimeiroParIncompleto(const QList<std::pair<const MesesFigura*, const MesesFigura*>>& pares)
{
    // Months are the outer loop: a second pair broken in January is returned before a first pair
    // broken in February.
    for (int m = 0; m < kMeses; ++m)
        for (int p = 0; p < pares.size(); ++p) {
            const bool zeroA = ZeroNasCasas((*pares[p].first)[static_cast<size_t>(m)]);
            const bool zeroB = ZeroNasCasas((*pares[p].second)[static_cast<size_t>(m)]);
            if (zeroA != zeroB)
                return ParIncompleto{p, m, zeroA};
        }
    return std::nullopt;
}

LimiteTeor LimiteExcedido(double teor, const QString& unidadeTeorMostrada)
{
    const QString unidade = unidadeTeorMostrada.trimmed();
    // The symbol follows the unit, so only the start is compared; exactly 100 passes.
    if (unidade.startsWith(QLatin1String("%")) && teor > 100)
        return LimiteTeor::Acima100;
    // A tonne holds 1000000 g, so that grade itself still passes.
    if (unidade.startsWith(QLatin1String("g/t")) && teor > 1000000)
        return LimiteTeor::AcimaMilhao;
    return LimiteTeor::Nenhum;
}

} // namespace zev::mineracao
