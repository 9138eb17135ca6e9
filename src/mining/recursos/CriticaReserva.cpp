/*
 * Finds the first reason why a reserve cannot be stored. CriticaReserva settles whether the legal
 * regime requires the figures, runs criticaTela over the choices and the fields on display, and
 * goes on to criticaSubstancias over the whole list when that passes. Both return at their first
 * failure, so the order of the tests is the order in which the user meets the messages, and moving
 * a test changes what is reported. No state is kept between calls.
 */
#include "mining/recursos/CriticaReserva.h"

#include "core/Numeros.h"

namespace zev::mineracao {

namespace {

constexpr int kCampoObrigatorio = 109;
// Indexes into the arrays of kCategoriasReserva entries; FalhaReserva::categoria carries the same
// numbers.
constexpr int kMed = 0;
constexpr int kInd = 1;
constexpr int kInf = 2;
constexpr int kMin = 3;

bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// A blank text counts as 0, which lets the sums run over fields left empty.
double numero(const QString& texto)
{
    return vazio(texto) ? 0 : ValorNumerico(texto);
}

FalhaReserva obrigatorio(AlvoReserva alvo, int categoria = -1, int substancia = -1)
{
    // The values follow the member order of FalhaReserva; the empty text leaves the message to its
    // number.
    return {kCampoObrigatorio, QString(), alvo, categoria, substancia};
}

// The grade unit without the symbol that the unit fields join to it ("%-Cu" gives "%").
QString unidadeTeor(const QString& texto)
{
    // A text without a hyphen comes back whole.
    return texto.section(u'-', 0, 0);
}

std::optional<FalhaReserva> criticaTela(const EntradaCriticaReserva& e, bool obrigatoria)
{
    const auto& m = e.massaVolume;
    const auto& c = e.contido;
    if (!e.minaEscolhida)
        return obrigatorio(AlvoReserva::Mina);
    if (!e.processoEscolhido)
        return obrigatorio(AlvoReserva::Processo);
    if (e.reavaliacaoVisivel && !e.reavaliacaoRespondida)
        return obrigatorio(AlvoReserva::Reavaliacao);
    if (e.alteracaoPAEVisivel && !e.alteracaoPAERespondida)
        return obrigatorio(AlvoReserva::AlteracaoPAE);
    if (!e.minerioEscolhido)
        return obrigatorio(AlvoReserva::Minerio);
    if (e.substancias.isEmpty())
        return obrigatorio(AlvoReserva::Substancia);
    // A typed "0" is not blank, so it satisfies this test and the other tests for required
    // figures.
    if (vazio(m[kMed]) && vazio(m[kInd]) && vazio(m[kInf]) && obrigatoria)
        return FalhaReserva{0, QStringLiteral("É necessário informar Reserva Medida, Indicada ou Inferida."),
                            AlvoReserva::MassasDeclaradas};
    // A contained quantity needs its mass or volume whatever the regime.
    if (vazio(m[kMed]) && !vazio(c[kMed]))
        return obrigatorio(AlvoReserva::MassaVolume, kMed);
    // With figures required, Medida must be given even beside another category: an Indicada of
    // "500" alone passes the test of all three and stops here.
    if (vazio(m[kMed]) && vazio(c[kMed]) && obrigatoria)
        return obrigatorio(AlvoReserva::MassaVolume, kMed);
    for (const int categoria : {kInd, kInf, kMin})
        if (vazio(m[categoria]) && !vazio(c[categoria]))
            return obrigatorio(AlvoReserva::MassaVolume, categoria);
    if (vazio(m[kMin]) && obrigatoria)
        return obrigatorio(AlvoReserva::MassaVolume, kMin);
    // Inferida is left out of the sum. With 100 and 50, a Lavrável of 150 passes and one of 160 is
    // refused.
    if (numero(m[kMed]) + numero(m[kInd]) < numero(m[kMin]))
        return FalhaReserva{0,
                            QStringLiteral("A Reserva Lavrável não pode ser superior à soma de Reserva Medida e "
                                           "Indicada."),
                            AlvoReserva::MassaVolume, kMin};
    // One contained quantity left blank skips this comparison, unlike the masses above, where a
    // blank counts as 0.
    if (!vazio(c[kMed]) && !vazio(c[kInd]) && !vazio(c[kMin]) &&
        ComparaNasCasas(numero(c[kMin]), numero(c[kMed]) + numero(c[kInd]), 2) > 0)
        return FalhaReserva{0,
                            QStringLiteral("O contido da Reserva Lavrável não pode ser superior à soma dos Contidos de "
                                           "Reserva Medida e Indicada."),
                            AlvoReserva::Contido, kMin};
    // The substance on display needs its contained quantity wherever a mass or volume is given.
    for (int categoria = 0; categoria < kCategoriasReserva; ++categoria) {
        const QString& massa = m[categoria];
        const QString& contido = c[categoria];
        // Mass "250" with contained "0,00" and unit "t-Cu" is refused. The finding names the
        // contained field when it takes input, otherwise the mass or volume, as the contained
        // field cannot be filled then.
        if (!massa.isEmpty() && massa != QLatin1String("0") &&
            (contido.isEmpty() || contido == QLatin1String("0,00")) && e.unidadeContido != QLatin1String("-"))
            return obrigatorio(e.contidoHabilitado[categoria] ? AlvoReserva::Contido : AlvoReserva::MassaVolume,
                               categoria);
    }
    return std::nullopt;
}

// Every listed substance: its contained quantities where a mass or volume is given, and its grades' limits.
std::optional<FalhaReserva> criticaSubstancias(const EntradaCriticaReserva& e)
{
    // One substance is finished, grades included, before the next starts, so a grade beyond its
    // limit in entry 0 is reported ahead of a missing quantity in entry 1.
    for (int indice = 0; indice < e.substancias.size(); ++indice) {
        const SubstanciaCritica& s = e.substancias[indice];
        // Unlike the test of the substance on display, a mass of "0" also asks for a contained
        // text here if the field takes input, and "0,00" is accepted as one.
        for (int categoria = 0; categoria < kCategoriasReserva; ++categoria)
            if (!e.massaVolume[categoria].isEmpty() && vazio(s.contido[categoria]) && s.contidoHabilitado[categoria] &&
                s.unidadeContido.trimmed() != QLatin1String("-"))
                return obrigatorio(AlvoReserva::Contido, categoria, indice);
        for (int categoria = 0; categoria < kCategoriasReserva; ++categoria) {
            if (e.massaVolume[categoria].isEmpty() || !s.contidoHabilitado[categoria])
                continue;
            // A blank grade is tested as 0. The result is a message number, with 0 for a grade
            // that raises none.
            const int mensagem = MensagemLimiteTeor(unidadeTeor(s.unidadeTeor), numero(s.teor[categoria]));
            if (mensagem != 0)
                return FalhaReserva{mensagem, QString(), AlvoReserva::Contido, categoria, indice};
        }
    }
    return std::nullopt;
}

} // namespace

bool ReservaObrigatoria(int diplomaLegal)
{
    return diplomaLegal <= 4;
}

std::optional<FalhaReserva> CriticaReserva(const EntradaCriticaReserva& entrada)
{
    // A chosen process whose title is gone is named, not refused in silence.
    if (entrada.processoEscolhido && !entrada.diplomaLegal)
        return FalhaReserva{0, QStringLiteral("O Processo escolhido não está mais cadastrado neste ZEV."),
                            AlvoReserva::Processo};
    // A missing regime counts as requiring the figures. It gets this far only without a chosen
    // process, and criticaTela then refuses before it reads the flag.
    const bool obrigatoria = !entrada.diplomaLegal || ReservaObrigatoria(*entrada.diplomaLegal);
    if (auto falha = criticaTela(entrada, obrigatoria))
        return falha;
    return criticaSubstancias(entrada);
}

} // namespace zev::mineracao
