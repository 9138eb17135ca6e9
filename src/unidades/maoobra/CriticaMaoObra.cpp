/*
 * Converts counts and semester figures between text and number and judges the accident and disease
 * entries before they are stored. The functions keep no state and show nothing: a refusal is
 * returned with its message and the place it concerns, and an empty optional means accepted.
 * CriticaOcorrencias first compares the counts with the damages through CriticaContagens, then
 * checks the lost days, and stops at the first rule that fails.
 */
#include "unidades/maoobra/CriticaMaoObra.h"

#include "core/Falha.h"
#include "core/Numeros.h"

namespace zev::unidades {

QString TextoContagem(qint64 valor)
{
    return FormataNumero(static_cast<double>(valor), QStringLiteral("##,##0"));
}

// Halves round away from zero, as qRound64 does: 2.5 becomes 3.
qint64 ValorContagem(const QString& texto)
{
    return qRound64(ValorNumerico(texto));
}

// No value gives an empty text, while a stored zero is still written as a figure; ValorSemestre
// keeps the same distinction on the way back.
QString TextoSemestre(const std::optional<double>& valor)
{
    return valor ? TextoExato(*valor, u"##,##0") : QString();
}

std::optional<double> ValorSemestre(const QString& texto)
{
    // Trimmed first, so that a field holding just spaces counts as empty and not as zero.
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? std::nullopt : std::optional<double>(ValorNumerico(limpo));
}

// Even positions belong to the first semester and odd ones to the second: 10, 12, 3, 4, 1, 0 gives
// 14 and 16.
std::array<qint64, 2> TotaisCategoria(const QuantidadesCategoria& q)
{
    return {q[0] + q[2] + q[4], q[1] + q[3] + q[5]};
}

// Amounts decide, not the presence of a key: 5 with 3 and another category with 0 is still true.
// An empty table gives false.
bool SomenteAssistenciaMedica(const QHash<qint64, qint64>& danos)
{
    qint64 assistencia = 0;
    qint64 outros = 0;
    for (auto it = danos.cbegin(); it != danos.cend(); ++it) {
        if (it.key() == 5)
            assistencia = it.value();
        else if (it.key() != 0)
            outros += it.value();
    }
    return assistencia != 0 && outros == 0;
}

namespace {

// The counts against the damages.
std::optional<FalhaOcorrencias> CriticaContagens(const EntradaOcorrencias& e)
{
    using Alvo = FalhaOcorrencias::Alvo;
    // This test and the next settle the cases where one side is zero, so the comparison that
    // follows meets two non-zero totals or two equal to zero.
    if (e.total != 0 && e.totalDanos == 0)
        return FalhaOcorrencias{TextoMensagem(109), Alvo::Danos};
    if (e.totalDanos != 0 && e.total == 0)
        return FalhaOcorrencias{TextoMensagem(109), Alvo::Contagens};
    if (e.total != e.totalDanos) {
        const QString mensagem =
            e.tipo == Ocorrencia::Acidente
                ? QStringLiteral("O Total de Acidentes declarado difere do Total de Danos.")
                : QStringLiteral("O Total de Doenças Profissionais declarado difere do Total de Danos.");
        // With 5 counted and 3 in damages the counts are marked; with 3 and 5 the refusal goes to
        // the damages without a mark, unless diferencaNasContagens sends it to the counts.
        if (e.total > e.totalDanos || e.diferencaNasContagens)
            return FalhaOcorrencias{mensagem, Alvo::Contagens};
        return FalhaOcorrencias{mensagem, Alvo::Danos, false};
    }
    return std::nullopt;
}

} // namespace

std::optional<FalhaOcorrencias> CriticaOcorrencias(const EntradaOcorrencias& e)
{
    using Alvo = FalhaOcorrencias::Alvo;
    const bool acidente = e.tipo == Ocorrencia::Acidente;
    if (!e.somenteDias)
        if (std::optional<FalhaOcorrencias> falha = CriticaContagens(e))
            return falha;
    // Looks at the text and not at its value, so a typed 0 already counts as informed when there
    // are no occurrences. The rule on medical assistance below asks for a value above zero, and
    // there a typed 0 passes.
    const bool informados = !e.dias1.trimmed().isEmpty() || !e.dias2.trimmed().isEmpty();
    if (e.total == 0 && informados)
        return FalhaOcorrencias{acidente ? QStringLiteral("Não é possível informar total de dias perdidos se não há "
                                                          "acidentes registrados durante o ano-base.")
                                         : QStringLiteral("Não é possível informar total de dias perdidos se não há "
                                                          "doenças profissionais registradas durante o ano-base."),
                                Alvo::Dias};
    const bool positivos = ValorNumerico(e.dias1) > 0 || ValorNumerico(e.dias2) > 0;
    if (SomenteAssistenciaMedica(e.danos) && positivos)
        return FalhaOcorrencias{QStringLiteral("Não é possível informar total de dias perdidos se não há danos "
                                               "diferentes de simples assistência médica."),
                                Alvo::Dias};
    return std::nullopt;
}

} // namespace zev::unidades
