/*
 * Computes year totals, the final stock and a substance's grade from the monthly figures passed
 * in, keeping no state. Totals and stock come from MesesMovimento, while the grade takes bare
 * numbers and two unit texts.
 */
#include "mining/movimento/CalculoProducaoBruta.h"

#include "core/Numeros.h"

namespace zev::mineracao {

double TotalRodape(const MesesMovimento& meses, FiguraMensal figura)
{
    return Arredonda(meses.total(figura), 2);
}

double EstoqueFinalCalculado(double estoqueInicial, const MesesMovimento& meses)
{
    return EstoqueCalculado(estoqueInicial, meses.total(FiguraMensal::QtdProducao),
                            {meses.total(FiguraMensal::QtdVenda), meses.total(FiguraMensal::QtdTratamento),
                             meses.total(FiguraMensal::QtdConsumo), meses.total(FiguraMensal::QtdTransfTratamento),
                             meses.total(FiguraMensal::QtdTransfTransformacao)});
}

std::optional<double> TeorDoContido(double contido, double producao, const QString& unidadeTeor,
                                    const QString& unidadeUsina)
{
    if (producao == 0)
        return std::nullopt;
    const QString teor = unidadeTeor.trimmed();
    const QString usina = unidadeUsina.trimmed();
    if (teor == QLatin1String("%") && usina == QLatin1String("t"))
        return contido / producao * 100;
    // The divisor takes production in tonnes: 50 kg in 10 t gives 50 / (10 * 10) = 0.5 %.
    if (teor == QLatin1String("%") && usina == QLatin1String("kg"))
        return contido / (producao * 10);
    // Kilograms become grams first: 20 kg in 10 t gives 20 * 1000 / 10 = 2000.
    if ((teor == QStringLiteral("g/m³") || teor == QLatin1String("g/t")) && usina == QLatin1String("kg"))
        return contido * 1000 / producao;
    // Other unit pairs get the plain ratio, without conversion.
    return contido / producao;
}

} // namespace zev::mineracao
