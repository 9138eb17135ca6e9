/*
 * Judges a save of the complex screen on the texts and counts copied into EntradaCriticaComplexo,
 * without touching a control or the database. Each of the two functions returns the first refusal
 * it meets, with its message, the fields to paint and usually the one to focus, or nullopt when
 * all passes. The caller runs CriticaComplexoInicio first, then its own tests of the points, then
 * CriticaComplexoFim.
 */
#include "water/dadosbasicos/CriticaComplexo.h"

#include "core/Numeros.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"

#include <algorithm>

namespace zev::agua {

using platform::vbCritical;
using platform::vbInformation;

namespace {

// True for an untouched mask such as "__/__/____"; a single digit typed makes the date count as
// given.
bool semDigito(const QString& texto)
{
    return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

Falha marca(Falha f, const QString& campo)
{
    return std::move(f.pinta({campo}).focaliza(campo));
}

} // namespace

std::optional<Falha> CriticaComplexoInicio(const EntradaCriticaComplexo& e)
{
    if (!InicioOperacaoValido(e.inicioOperacao, e.anoBase))
        return marca(Falha::Numero(153, vbInformation), QStringLiteral("mskInicioOperacao"));
    if (!DataValidadeValida(e.dataValidade))
        return marca(Falha::Numero(153), QStringLiteral("txtDataValidade"));
    if (e.nome.isEmpty())
        return marca(Falha::Numero(109), QStringLiteral("txtNome"));
    if (e.nomeExiste)
        return marca(Falha::Texto(QStringLiteral("Existe Mina Cadastrada com o mesmo nome, favor renomear.")),
                     QStringLiteral("txtNome"));
    if (!e.municipioEscolhido)
        return Falha::Numero(109).pinta({QStringLiteral("cmbMunicipio")});
    // No points at all pass here, as do 4 or more; a polygon begun with 1 to 3 is refused.
    if (e.pontos >= 1 && e.pontos <= 3)
        return marca(Falha::Texto(QStringLiteral("Número de Pontos não suficiente")), QStringLiteral("UCCoordenadas"));
    return std::nullopt;
}

std::optional<Falha> CriticaComplexoFim(const EntradaCriticaComplexo& e)
{
    if (e.localizacao.trimmed().isEmpty())
        return marca(Falha::Numero(109), QStringLiteral("txtLocalizacao"));
    if (e.posicionamentos == 0)
        return Falha::Numero(109).pinta({QStringLiteral("cmbPosicionamentoGeopolitico")});
    // Compared as a number, so "000" is refused just as "0" is.
    if (ValorNumerico(e.captacoes) == 0)
        return marca(Falha::Numero(109), QStringLiteral("txtNumeroCapacitacoes"));
    // The licence goes all or nothing: number, validity and issuer all empty pass, and so do all
    // three given. With only the number typed (n true, v and a false), validity and issuer are
    // painted and the validity gets the focus.
    const bool n = !e.numeroLicenca.isEmpty();
    const bool v = !semDigito(e.dataValidade);
    const bool a = !e.orgaoEmissor.isEmpty();
    const QString numero = QStringLiteral("txtNumero");
    const QString validade = QStringLiteral("txtDataValidade");
    const QString orgao = QStringLiteral("txtOrgaoAmbEmissor");
    const QString faltam = QStringLiteral("Campos obrigatórios não informados.");
    if (n && !v && !a)
        return Falha::Texto(faltam).pinta({validade, orgao}).focaliza(validade);
    if (!n && v && !a)
        return Falha::Texto(faltam).pinta({numero, orgao}).focaliza(numero);
    if (!n && !v && a)
        return Falha::Numero(109).pinta({validade, numero}).focaliza(numero);
    if (n && v && !a)
        return marca(Falha::Numero(109), orgao);
    if (n && !v && a)
        return marca(Falha::Numero(109), validade);
    if (!n && v && a)
        return marca(Falha::Numero(109), numero);
    return std::nullopt;
}

} // namespace zev::agua
