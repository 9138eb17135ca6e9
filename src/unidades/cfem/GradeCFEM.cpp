/*
 * Computes over two monthly grids whose cells hold either text or a double; figures are read
 * through ValorCelula, so both forms add and compare alike. Data flows one way: the values grid
 * feeds the operations column, which feeds the net revenue together with ICMS and deductions.
 * Footers come from a separate call and have to be taken again after a recalculation.
 */
#include "unidades/cfem/GradeCFEM.h"

#include "core/Numeros.h"

namespace zev::mineracao::cfem {

namespace {

// Just a blank cell or a lone separator is replaced by zero. Other text that reads as no number
// stays in the cell and adds 0 to the total.
bool vaziaOuSinal(const QVariant& celula)
{
    const QString t = celula.toString().trimmed();
    return t.isEmpty() || t == QStringLiteral(",") || t == QStringLiteral(".");
}

// N is the grid's column count, so a footer sits at its own column's index and the columns not
// asked for keep a null string. The grid itself is changed along the way.
template <size_t N> std::array<QString, N> totais(MatrizGrade& m, std::initializer_list<int> colunas)
{
    std::array<QString, N> rodapes{};
    for (const int c : colunas) {
        double soma = 0;
        for (int r = 0; r < kMeses; ++r) {
            if (vaziaOuSinal(m.valor(r, c)))
                m.setValor(r, c, kZero);
            // Rounding after each addition keeps binary residue from building up: 0.1 + 0.2 is
            // held as 0.3, not 0.30000000000000004.
            soma = ArredondaMoeda(soma + ValorCelula(m.valor(r, c)));
        }
        rodapes[static_cast<size_t>(c)] = FormataNumero(soma, kFormato);
    }
    return rodapes;
}

// The sum is rounded because VerificaMeses compares it with exactly zero: 0.1 + 0.2 - 0.3 would
// otherwise leave a tiny residue and count as movement.
double movimento(const MatrizGrade& valores, int mes)
{
    return ArredondaMoeda(ValorCelula(valores.valor(mes, vVendas)) + ValorCelula(valores.valor(mes, vConsumo)) +
                          ValorCelula(valores.valor(mes, vTransferencias)));
}

} // namespace

const std::array<QString, kMeses>& NomesMeses()
{
    static const std::array<QString, kMeses> nomes{QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                                                   QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                                                   QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                                                   QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    return nomes;
}

double ValorCelula(const QVariant& celula)
{
    // A number is taken directly, not through its text: 1234.5 would be written with a point,
    // which the Brazilian notation uses to separate thousands.
    if (celula.typeId() == QMetaType::Double)
        return ArredondaMoeda(celula.toDouble());
    return ArredondaMoeda(LeNumero(celula.toString()).value_or(0));
}

void LimpaValores(MatrizGrade& valores)
{
    valores.redimensiona(kMeses, kColunasValores);
    for (int r = 0; r < kMeses; ++r) {
        valores.setValor(r, vMes, NomesMeses()[static_cast<size_t>(r)]);
        for (int c = vVendas; c <= vTransferencias; ++c)
            valores.setValor(r, c, kZero);
    }
}

void LimpaApuracao(MatrizGrade& apuracao)
{
    apuracao.redimensiona(kMeses, kColunasApuracao);
    for (int r = 0; r < kMeses; ++r) {
        apuracao.setValor(r, aMes, NomesMeses()[static_cast<size_t>(r)]);
        for (int c = aOperacoes; c <= aRecolhida; ++c)
            apuracao.setValor(r, c, kZero);
        apuracao.setValor(r, aCompetencia, QString());
    }
}

std::array<QString, kColunasValores> TotaisValores(MatrizGrade& valores)
{
    return totais<kColunasValores>(valores, {vVendas, vConsumo, vTransferencias});
}

std::array<QString, kColunasApuracao> TotaisApuracao(MatrizGrade& apuracao)
{
    return totais<kColunasApuracao>(apuracao, {aOperacoes, aICMS, aDeducoes, aFaturamento, aRecolhida});
}

void CalculaValorOperacao(const MatrizGrade& valores, MatrizGrade& apuracao)
{
    // Every month's operations are overwritten, figures typed there included; ICMS and deductions
    // stay as they are.
    for (int r = 0; r < kMeses; ++r)
        apuracao.setValor(r, aOperacoes, FormataNumero(movimento(valores, r), kFormato));
    // This has to come last, since the net revenue is derived from the column just written.
    CalculaFaturamentos(apuracao);
}

void CalculaFaturamento(MatrizGrade& apuracao, int mes)
{
    // The result is stored as a double and not as text, so ValorCelula reads it back by its number
    // branch: 1000,00 - 180,00 - 20,50 is kept as 799.5.
    apuracao.setValor(mes, aFaturamento,
                      ArredondaMoeda(ValorCelula(apuracao.valor(mes, aOperacoes)) -
                                     ValorCelula(apuracao.valor(mes, aICMS)) -
                                     ValorCelula(apuracao.valor(mes, aDeducoes))));
}

void CalculaFaturamentos(MatrizGrade& apuracao)
{
    for (int r = 0; r < kMeses; ++r)
        CalculaFaturamento(apuracao, r);
}

std::optional<FalhaMes> VerificaMeses(const MatrizGrade& valores, const MatrizGrade& apuracao)
{
    for (int r = 0; r < kMeses; ++r)
        if (movimento(valores, r) != 0 && ValorCelula(apuracao.valor(r, aOperacoes)) == 0)
            return FalhaMes{FalhaMes::SemOperacao, r};
    // This second pass starts after the first has cleared all twelve months, so the kind of
    // failure outranks the calendar: with operations but no movement in March, and movement but no
    // operations in August, August is the one reported.
    for (int r = 0; r < kMeses; ++r)
        if (ValorCelula(apuracao.valor(r, aOperacoes)) != 0 && movimento(valores, r) == 0)
            return FalhaMes{FalhaMes::SemMovimento, r};
    return std::nullopt;
}

std::optional<int> FaturamentoNegativo(const MatrizGrade& apuracao)
{
    for (int r = 0; r < kMeses; ++r)
        if (ValorCelula(apuracao.valor(r, aFaturamento)) < 0)
            return r;
    return std::nullopt;
}

std::optional<std::array<double, kMeses>> MesesColuna(const MatrizGrade& apuracao, int coluna)
{
    std::array<double, kMeses> meses{};
    double soma = 0;
    for (int r = 0; r < kMeses; ++r) {
        meses[static_cast<size_t>(r)] = ValorCelula(apuracao.valor(r, coluna));
        soma = ArredondaMoeda(soma + meses[static_cast<size_t>(r)]);
    }
    // The year's total decides, not the single months: 10 in January and -10 in February also give
    // an empty result.
    if (FormataNumero(soma, kFormato) == kZero)
        return std::nullopt;
    return meses;
}

} // namespace zev::mineracao::cfem
