#include "mining/movimento/CalculoProducaoBruta.h"

#include "core/Numeros.h"

namespace zev::mineracao {

QString TextoFigura(double valor)
{
    QString texto = FormataNumero(valor, QStringLiteral("0.##########"));
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

QString TextoFiguraOpcional(const std::optional<double>& valor)
{
    return valor ? TextoFigura(*valor) : QString();
}

double TotalRodape(const MesesMovimento& meses, FiguraMensal figura)
{
    return Arredonda(meses.total(figura), 2);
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
    return texto.isEmpty() || texto == u"," || texto == u".";
}

double EstoqueFinalCalculado(double estoqueInicial, const MesesMovimento& meses)
{
    // Money arithmetic: exact to four decimals at every step, then rounded as the stock is shown.
    double estoque = ArredondaMoeda(estoqueInicial + meses.total(FiguraMensal::QtdProducao));
    for (const FiguraMensal saida : {FiguraMensal::QtdVenda, FiguraMensal::QtdTratamento, FiguraMensal::QtdConsumo,
                                     FiguraMensal::QtdTransfTratamento, FiguraMensal::QtdTransfTransformacao})
        estoque = ArredondaMoeda(estoque - ArredondaMoeda(meses.total(saida)));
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

std::optional<double> TeorDoContido(double contido, double producao, const QString& unidadeTeor,
                                    const QString& unidadeUsina)
{
    if (producao == 0)
        return std::nullopt;
    const QString teor = unidadeTeor.trimmed();
    const QString usina = unidadeUsina.trimmed();
    if (teor == QLatin1String("%") && usina == QLatin1String("t"))
        return contido / producao * 100;
    if (teor == QLatin1String("%") && usina == QLatin1String("kg"))
        return contido / (producao * 10);
    if ((teor == QStringLiteral("g/m³") || teor == QLatin1String("g/t")) && usina == QLatin1String("kg"))
        return contido * 1000 / producao;
    return contido / producao;
}

LimiteTeor LimiteExcedido(double teor, const QString& unidadeTeorMostrada)
{
    const QString unidade = unidadeTeorMostrada.trimmed();
    if (unidade.startsWith(QLatin1String("%")) && teor > 100)
        return LimiteTeor::Acima100;
    if (unidade.startsWith(QLatin1String("g/t")) && teor > 1000000)
        return LimiteTeor::AcimaMilhao;
    return LimiteTeor::Nenhum;
}

} // namespace zev::mineracao
