/*
 * Walks the source's fields in a fixed order and stops at the first one that fails.
 * CriticaProfundidade and CriticaNivel each judge one typed text alone; CriticaFonte calls them in
 * turn for a tube well and compares the two values only after both have passed their own range.
 */
#include "water/fonte/CriticaFonte.h"

#include "core/Numeros.h"

namespace zev::agua {

namespace {

Falha obrigatorio(const QString& controle)
{
    return Falha::Numero(109).pinta({controle});
}

} // namespace

std::optional<Falha> CriticaProfundidade(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const double v = ValorNumerico(texto);
    // A typed 0 fails here although CriticaNivel accepts it; 2000 itself passes in both.
    if (v > 0 && v <= 2000)
        return std::nullopt;
    return Falha::Texto(QStringLiteral("A Profundidade do Poço deverá ser maior que zero e no máximo igual a 2.000 m."))
        .focaliza(QStringLiteral("txtProfundidadePoco"), true);
}

std::optional<Falha> CriticaNivel(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const double v = ValorNumerico(texto);
    if (v >= 0 && v <= 2000)
        return std::nullopt;
    return Falha::Texto(
               QStringLiteral("O Nível Estático do Poço deverá ser maior ou igual a zero e no máximo igual a 2.000 m."))
        .focaliza(QStringLiteral("txtNivelAquifero"), true);
}

std::optional<Falha> CriticaFonte(const EntradaCriticaFonte& e)
{
    if (!e.complexoEscolhido)
        return obrigatorio(QStringLiteral("UCcmbMina"));
    // This runs before the empty-name test, so nomeExiste has to be false for a blank name, or the
    // duplicate message would hide the missing-name one.
    if (e.nomeExiste)
        return Falha::Texto(QStringLiteral("Existe Fonte/Captação Cadastrada com o mesmo nome, favor renomear."))
            .pinta({QStringLiteral("txtFonte")})
            .focaliza(QStringLiteral("txtFonte"));
    if (!e.processoEscolhido)
        return obrigatorio(QStringLiteral("UCcmbVELM"));
    if (!e.municipioEscolhido)
        return obrigatorio(QStringLiteral("cmbMIDBMunicipio"));
    if (e.nome.trimmed().isEmpty())
        return obrigatorio(QStringLiteral("txtFonte")).focaliza(QStringLiteral("txtFonte"));
    if (!e.tipoEscolhido)
        return obrigatorio(QStringLiteral("UcmbTipoCaptacao"));
    if (!e.situacaoEscolhida)
        return obrigatorio(QStringLiteral("UCcmbSituacaoOperacional"));
    if (!e.terrenoEscolhido)
        return Falha::Numero(109).pinta(
            {QStringLiteral("fraTerrenoTerceiros"), QStringLiteral("optSim"), QStringLiteral("optNao")});
    // With no uses on offer there is nothing to mark and the rule passes; with 3 offered and 0
    // marked it fails.
    if (e.usosOferecidos > 0 && e.usosMarcados == 0)
        return obrigatorio(QStringLiteral("lstUso")).focaliza(QStringLiteral("lstUso"));
    if (!e.poco)
        return std::nullopt;
    if (auto f = CriticaProfundidade(e.profundidade))
        return f;
    if (auto f = CriticaNivel(e.nivel))
        return f;
    // Both texts must be filled, since an empty one has no value to compare. Level 120 against
    // depth 100 is refused, 100 against 100 passes.
    if (!e.profundidade.trimmed().isEmpty() && !e.nivel.trimmed().isEmpty() &&
        ValorNumerico(e.nivel) > ValorNumerico(e.profundidade))
        return Falha::Texto(QStringLiteral("O Nível Estático do Poço não pode ser superior à Profundidade do Poço."))
            .focaliza(QStringLiteral("txtNivelAquifero"), true);
    return std::nullopt;
}

} // namespace zev::agua
