/*
 * Turns the first failing check of a record's monthly grids into a Falha that names the cells or
 * columns to mark. The month and revenue checks read the grid cells, but the check for an empty
 * record reads the footer texts, so the caller has to refresh the footers before calling. Both
 * grid pointers are dereferenced untested and must be set.
 */
#include "unidades/cfem/CriticaCFEM.h"

#include "core/Numeros.h"

namespace zev::mineracao::cfem {

const QString& TextoSemMovimento()
{
    static const QString texto = QStringLiteral(
        "Foi declarado Valor da Operação sem Venda, Transformação ou Consumo/Utilização no correspondente mês.");
    return texto;
}

const QString& TextoFaturamentoNegativo()
{
    static const QString texto = QStringLiteral("O Faturamento Líquido não poderá ser negativo");
    return texto;
}

std::optional<Falha> CriticaMesesCFEM(const EntradaCriticaCFEM& e)
{
    if (const auto mes = VerificaMeses(*e.valores, *e.apuracao)) {
        if (mes->tipo == FalhaMes::SemOperacao)
            return Falha::Numero(109).marcaCelula(e.gradeApuracao, mes->mes, e.colunaMesSemOperacoes);
        return Falha::Texto(TextoSemMovimento()).marcaCelula(e.gradeApuracao, mes->mes, aOperacoes);
    }
    // One nonzero footer is enough to pass: operations of 100,00 with ICMS of 100,00 leave a net
    // revenue of zero, yet the record is not empty. A footer that reads as no number counts as
    // zero.
    bool semValores = true;
    for (int c = aOperacoes; c <= aRecolhida; ++c)
        semValores = semValores && LeNumero(e.rodapes.at(static_cast<size_t>(c))).value_or(0) == 0;
    if (semValores) {
        Falha f = Falha::Numero(109);
        for (int c = aOperacoes; c <= e.ultimaColunaSemValores; ++c)
            f.pintaColuna(e.gradeApuracao, c);
        return e.semValoresNaGradeValores ? f.posicionaCelula(e.gradeValores, 0, vVendas)
                                          : f.posicionaCelula(e.gradeApuracao, 0, aOperacoes);
    }
    // The months are tested and not the year's total: 50 in January and -20 in February add up to
    // 30, but February still fails.
    if (FaturamentoNegativo(*e.apuracao)) {
        Falha f = Falha::Texto(TextoFaturamentoNegativo());
        for (int c = aOperacoes; c <= aDeducoes; ++c)
            f.pintaColuna(e.gradeApuracao, c);
        return f;
    }
    return std::nullopt;
}

} // namespace zev::mineracao::cfem
