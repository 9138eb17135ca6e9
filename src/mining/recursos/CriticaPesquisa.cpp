/*
 * Turns the state of the research tab into a list of findings and an accepted flag.
 * CriticaCamposPesq looks at the mine and the sim/nao answer first, then at whether a sim comes
 * with data, and hands the rest to primeiraRecusa, which stops at its first failure. Findings
 * carry control names as texts, so these must match the names the screen uses. A result holds two
 * findings at most, since an input without data gives primeiraRecusa nothing to refuse.
 */
#include "mining/recursos/CriticaPesquisa.h"

#include <optional>

namespace zev::mineracao {

namespace {

const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");
const QString kObrigatorios = QStringLiteral("Campos obrigatórios não informados");

const QString kMina = QStringLiteral("UCCmbMinaPesquisaMineral");
const QString kArea = QStringLiteral("TxtAreaPerquisaMineral1");
const QString kBase1 = QStringLiteral("Checkbase1");
const QString kBase2 = QStringLiteral("Checkbase2");
const QString kEscala = QStringLiteral("UCCmbEscala");

// The pairs that go together: the first filled without the second fails on the second, and the other way
// round.
struct Par {
    // Member pointers let one loop read different pairs of flags from the same input.
    bool EntradaCriticaPesquisa::*primeiro;
    bool EntradaCriticaPesquisa::*segundo;
    const char* controlePrimeiro;
    const char* controleSegundo;
};

// clang-format off
const Par kPares[] = {
    {&EntradaCriticaPesquisa::areaGeofisica, &EntradaCriticaPesquisa::metodo,             "TxtAreaPerquisaMineral2", "LstMetodos"},
    {&EntradaCriticaPesquisa::pocoQtd,       &EntradaCriticaPesquisa::pocoMetragem,       "txtQunatidade1",          "txtMetragemTotal1"},
    {&EntradaCriticaPesquisa::tunelQtd,      &EntradaCriticaPesquisa::tunelMetragem,      "txtQunatidade2",          "txtMetragemTotal2"},
    {&EntradaCriticaPesquisa::trincheiraQtd, &EntradaCriticaPesquisa::trincheiraMetragem, "txtQunatidade3",          "txtMetragemTotal3"},
};
// clang-format on

FalhaPesquisa falha(const QString& mensagem, const QStringList& pintados, const QStringList& foco)
{
    // The title flag and the drilling cell keep their defaults (false, -1 and -1); callers that
    // need them set them on the returned value.
    FalhaPesquisa f;
    f.mensagem = mensagem;
    f.pintados = pintados;
    f.foco = foco;
    return f;
}

bool algumDado(const EntradaCriticaPesquisa& e)
{
    const bool campos = e.areaGeologica || e.areaGeofisica || e.pocoQtd || e.pocoMetragem || e.tunelQtd ||
                        e.tunelMetragem || e.trincheiraQtd || e.trincheiraMetragem;
    bool sondagem = false;
    // Blanks do not count as data, and one filled cell in one row is enough.
    for (const auto& [quantidade, metragem] : e.sondagens)
        sondagem = sondagem || !quantidade.trimmed().isEmpty() || !metragem.trimmed().isEmpty();
    // Sampling counts as data although primeiraRecusa asks nothing of it.
    return campos || e.escala || e.planimetrica || e.planialtimetrica || sondagem || e.metodo || e.amostragem;
}

// The checks that end the procedure, from the geological survey on; nothing when all pass.
std::optional<FalhaPesquisa> primeiraRecusa(const EntradaCriticaPesquisa& e)
{
    const bool base = e.planimetrica || e.planialtimetrica;
    // The geological area, a map base and the scale go together.
    if (e.areaGeologica) {
        if (!base)
            return falha(kObrigatorios, {kBase1, kBase2, kEscala}, {kBase1, kBase2});
        if (!e.escala)
            return falha(kObrigatorio, {kEscala}, {kEscala});
    }
    // A base alone lacks two things, so both are painted. A base with the scale but no area falls
    // through to the next block, which names the area alone.
    if (base && !e.areaGeologica && !e.escala)
        return falha(kObrigatorios, {kArea, kEscala}, {kArea});
    if (e.escala) {
        // An area without a base was refused above, so here the area is empty too and is painted
        // with the bases.
        if (!base)
            return falha(kObrigatorios, {kBase1, kBase2, kArea}, {kArea, kBase1, kBase2});
        if (!e.areaGeologica)
            return falha(kObrigatorio, {kArea}, {kArea});
    }
    // Table order decides which pair is reported when several are incomplete.
    for (const Par& par : kPares) {
        const bool primeiro = e.*par.primeiro;
        const bool segundo = e.*par.segundo;
        if (primeiro && !segundo)
            return falha(kObrigatorio, {QLatin1String(par.controleSegundo)}, {QLatin1String(par.controleSegundo)});
        if (!primeiro && segundo)
            return falha(kObrigatorio, {QLatin1String(par.controlePrimeiro)}, {QLatin1String(par.controlePrimeiro)});
    }
    for (int linha = 0; linha < e.sondagens.size(); ++linha) {
        const auto& [quantidade, metragem] = e.sondagens.at(linha);
        // A row whose cells are both empty or blank is unused and asks for nothing.
        if (quantidade.trimmed().isEmpty() && metragem.trimmed().isEmpty())
            continue;
        // A cell of blanks is filled for the row but empty for its column.
        int coluna = 0;
        // Quantity "" with metres "120" gives column 2; quantity "3" with metres "" gives column
        // 3.
        if (quantidade.isEmpty())
            coluna = 2;
        else if (metragem.isEmpty())
            coluna = 3;
        if (coluna == 0)
            continue;
        FalhaPesquisa f = falha(kObrigatorio, {}, {});
        f.linhaSondagem = linha;
        f.colunaSondagem = coluna;
        return f;
    }
    return std::nullopt;
}

} // namespace

ResultadoCriticaPesquisa CriticaCamposPesq(const EntradaCriticaPesquisa& e)
{
    ResultadoCriticaPesquisa resultado;
    // Without a mine the answer is not asked for, as both tests share one if chain, but the later
    // checks still run.
    if (!e.mina) {
        FalhaPesquisa f = falha(kObrigatorio, {kMina}, {});
        f.tituloPesquisa = true;
        resultado.falhas << f;
        resultado.aceita = false;
    } else if (!e.sim && !e.nao) {
        resultado.falhas << falha(
            kObrigatorio, {QStringLiteral("fraPesquisaMineral"), QStringLiteral("OptSim"), QStringLiteral("OptNao")},
            {});
        resultado.aceita = false;
        // Without an answer it cannot be told whether data are due, so the check ends.
        return resultado;
    }
    if (e.sim && !algumDado(e)) {
        FalhaPesquisa f = falha(QStringLiteral("Havendo Pesquisa Mineral no Ano-Base, é necessário informar estes "
                                               "dados."),
                                {}, {});
        f.tituloPesquisa = true;
        resultado.falhas << f;
        resultado.aceita = false;
    }
    // Runs for a nao as well, so half-filled pairs are refused whatever the answer.
    if (const std::optional<FalhaPesquisa> recusa = primeiraRecusa(e)) {
        resultado.falhas << *recusa;
        resultado.aceita = false;
    }
    return resultado;
}

} // namespace zev::mineracao
