/*
 * Converts the typed texts of the matrix grids into numbers, totals and shares, without touching
 * widgets or the database. CalculaPercentuais writes the shares back as text and LeFontes later
 * reads that text, so the shares must be up to date before the sources are read for saving.
 */
#include "unidades/matriz/CalculoMatriz.h"

#include "core/Numeros.h"

namespace zev::unidades {

namespace {

const QString kPadraoPercentual = QStringLiteral("#00.00");

// Keeps an empty text apart from a zero: blanks give nothing, while a text that is no number gives
// 0.
std::optional<double> figura(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return LeNumero(texto).value_or(0);
}

} // namespace

std::array<std::optional<double>, 4> TotaisBalanco(const QList<TextosBalanco>& linhas)
{
    // A column's total stays empty until its first figure: cells "", "10", "5" give 15, and a
    // column of blanks gives nothing.
    std::array<std::optional<double>, 4> totais;
    for (const TextosBalanco& linha : linhas)
        for (size_t c = 0; c < totais.size(); ++c)
            if (const std::optional<double> v = figura(linha.at(c)))
                totais[c] = totais[c].value_or(0) + *v;
    return totais;
}

QString RodapeTotal(const std::optional<double>& total)
{
    return total ? FormataNumero(*total, QStringLiteral("##,##0")) : QString();
}

QList<LinhaBalanco> LeBalanco(const QList<qint64>& itens, const QList<TextosBalanco>& linhas)
{
    QList<LinhaBalanco> balanco;
    // Items and rows are paired by position; what the longer list has beyond the shorter is
    // dropped.
    for (int r = 0; r < itens.size() && r < linhas.size(); ++r) {
        LinhaBalanco b{itens.at(r), {}};
        for (size_t c = 0; c < b.valores.size(); ++c)
            b.valores[c] = figura(linhas.at(r).at(c));
        balanco << b;
    }
    return balanco;
}

QString TextoFigura(const std::optional<double>& valor)
{
    if (!valor)
        return {};
    return TextoExato(*valor);
}

void CalculaPercentuais(const PerfilMatriz& perfil, const QString& base, QList<FonteDigitada>& fontes)
{
    const double b = figura(base).value_or(0);
    for (FonteDigitada& f : fontes) {
        if (!perfil.capacidade && f.quantidade.trimmed().isEmpty())
            f.quantidade = QStringLiteral("0");
        const double quantidade = figura(f.quantidade).value_or(0);
        // Testing b first avoids a division by zero. A base of 300 and a quantity of 100 give
        // 33.33, and it is this rounded share that LeFontes reads.
        const bool conta = b != 0 && quantidade != 0 && (!perfil.capacidade || !f.capacidade.trimmed().isEmpty());
        f.percentual = FormataNumero(conta ? quantidade / b * 100 : 0, kPadraoPercentual);
    }
}

QList<FonteMatriz> LeFontes(const PerfilMatriz& perfil, const QList<FonteDigitada>& fontes)
{
    QList<FonteMatriz> lidas;
    for (const FonteDigitada& f : fontes) {
        if (f.tipo == 0)
            continue;
        lidas << FonteMatriz{f.tipo,
                             perfil.capacidade ? std::optional<double>(figura(f.capacidade).value_or(0)) : std::nullopt,
                             figura(f.quantidade).value_or(0), figura(f.percentual).value_or(0)};
    }
    return lidas;
}

} // namespace zev::unidades
