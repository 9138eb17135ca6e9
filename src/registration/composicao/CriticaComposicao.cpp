/*
 * Judges the composition as typed and stops at the first refusal, the board before the
 * shareholders, so one problem is shown at a time. Each share becomes a whole number of millionths
 * that is added up as an integer, and the total is judged only when every row has passed. Nothing
 * is changed here: a refusal carries the grid, row and column for the screen to mark.
 */
#include "registration/composicao/CriticaComposicao.h"

#include "core/Numeros.h"

#include <cmath>

namespace zev {

using namespace platform;

namespace {

constexpr qint64 kCem = 100'000'000; // 100 % in millionths

Falha celula(const QString& mensagem, const QString& grade, int linha, int coluna)
{
    return Falha::Texto(mensagem).marcaCelula(grade, linha, coluna).focaliza(grade);
}

} // namespace

// 25,5 gives 25 500 000, and 100 gives kCem exactly.
std::optional<qint64> PercentualMilionesimos(const QString& texto)
{
    const std::optional<double> valor = LeNumero(texto);
    if (!valor)
        return std::nullopt;
    // The figure is read from its decimal text, so rounding it here to six decimals is exact.
    return static_cast<qint64>(std::nearbyint(Arredonda(*valor, 6, Arredondamento::MeioParaPar) * 1e6));
}

std::optional<Falha> CriticaComposicao(const EntradaCriticaComposicao& e)
{
    // A row with neither name nor position passes, because the grid also carries empty spare rows.
    for (int r = 0; r < e.diretoria.size(); ++r) {
        const bool semNome = e.diretoria.at(r).nome.trimmed().isEmpty();
        const bool semCargo = e.diretoria.at(r).cargo.trimmed().isEmpty();
        if (semNome && !semCargo)
            return celula(kMensagemLinhaIncompleta, kGradeDiretoria, r, cdNome);
        if (!semNome && semCargo)
            return celula(kMensagemLinhaIncompleta, kGradeDiretoria, r, cdCargo);
    }
    qint64 total = 0;
    for (int r = 0; r < e.socios.size(); ++r) {
        const LinhaComposicao& s = e.socios.at(r);
        const bool nome = !s.nome.trimmed().isEmpty();
        const bool percentual = !s.percentual.trimmed().isEmpty();
        const bool pais = !s.pais.trimmed().isEmpty();
        std::optional<qint64> valor;
        if (percentual)
            valor = PercentualMilionesimos(s.percentual);
        // A share that reads as no number (two commas pasted, a comma alone) is no share: never stored as none.
        if (nome && (!percentual || !valor))
            return celula(kMensagemLinhaIncompleta, kGradeComposicao, r, cpPercentual);
        if (!nome && percentual)
            return celula(kMensagemLinhaIncompleta, kGradeComposicao, r, cpNome);
        // In a row with nothing else filled in, a national mark alone counts as a row begun and
        // left incomplete.
        if (!nome && !percentual && !pais && s.nacional && !s.estrangeiro)
            return celula(kMensagemLinhaIncompleta, kGradeComposicao, r, cpNacional);
        if (nome && percentual && s.estrangeiro && !pais)
            return celula(kMensagemLinhaIncompleta, kGradeComposicao, r, cpPais);
        if (nome && !s.nacional && !s.estrangeiro)
            return Falha::Numero(109).marcaCelula(kGradeComposicao, r, cpNacional).focaliza(kGradeComposicao);
        if (pais && !s.estrangeiro)
            return celula(kMensagemPaisSemEstrangeira, kGradeComposicao, r, cpEstrangeiro);
        if (valor && *valor > kCem)
            return celula(kMensagemAcimaDe100, kGradeComposicao, r, cpPercentual);
        // Three shares of 33,333333 add up to 99 999 999, one millionth short of kCem, and are
        // refused; with one of them at 33,333334 the total is exact.
        if (valor)
            total += *valor;
    }
    if (total > kCem)
        return Falha::Texto(kMensagemAcimaDe100).pintaColuna(kGradeComposicao, cpPercentual).focaliza(kGradeComposicao);
    // Without shareholders the total is 0, so an empty composition is refused here too; no cell is
    // at fault, so none is marked.
    if (total != kCem)
        return Falha::Texto(kMensagemTotal);
    return std::nullopt;
}

} // namespace zev
