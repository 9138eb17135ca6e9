#include "plant/movimento/CalculoBeneficiada.h"

#include "unidades/movimento/CalculoMovimento.h"

namespace zev::usina {

double EstoqueFinalCalculado(const std::optional<double>& estoqueInicial, const MesesBeneficiados& meses)
{
    using F = FiguraBeneficiada;
    return mineracao::EstoqueCalculado(estoqueInicial.value_or(0), meses.total(F::QtdProducao),
                                       {meses.total(F::QtdVenda), meses.total(F::QtdConsumo),
                                        meses.total(F::QtdTratamento), meses.total(F::QtdTransfTransformacao)});
}

namespace {

// Grams in one unit of mass; 0 for a unit not known.
double Gramas(const QString& unidade)
{
    const QString u = unidade.trimmed().toLower();
    if (u == QLatin1String("t"))
        return 1000000;
    if (u == QLatin1String("kg"))
        return 1000;
    if (u == QLatin1String("g"))
        return 1;
    if (u == QLatin1String("ct"))
        return 0.2;
    return 0;
}

} // namespace

std::optional<double> TeorDoContido(double contido, double producao, const QString& unidadeProduto,
                                    const QString& unidadeContido, const QString& unidadeTeor)
{
    if (producao == 0)
        return std::nullopt;
    // A gram in a tonne is one part in a million; a percentage one in a hundred.
    const double partes = unidadeTeor.trimmed().startsWith(QLatin1String("g/t")) ? 1000000 : 100;
    const double gProduto = Gramas(unidadeProduto);
    const double gContido = Gramas(unidadeContido);
    if (gProduto == 0 || gContido == 0)
        return contido * partes / producao;
    return contido * gContido * partes / (producao * gProduto);
}

} // namespace zev::usina
