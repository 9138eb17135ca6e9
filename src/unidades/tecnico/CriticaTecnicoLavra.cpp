/*
 * Judges the data typed for one record against an ordered list of checks and reports the first
 * that fails, with the controls to paint and, for some, the one to focus. CriticaTecnicoLavra
 * picks the list for the kind of unit and hands its steps one by one to passo, which builds the
 * failure from the entry alone; nothing is kept between calls. The order matters, because some
 * steps read a date that an earlier step has validated. CriticaDataInicial, CriticaDataFinal and
 * DataArtRecusada judge one date on its own and return a text or a yes or no instead.
 */
#include "unidades/tecnico/CriticaTecnicoLavra.h"

#include "core/Numeros.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"

#include <QStringList>

#include <array>

namespace zev::tecnico {

using namespace platform;

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");
const QString kPlural = QStringLiteral("Campos obrigatórios não informados.");

// Text that does not fit the format gives an invalid QDate, which sorts before every real date, so
// a comparison with it raises no error. Validate the text first where that matters.
QDate data(const QString& texto)
{
    return QDate::fromString(texto, kFormato);
}

// With foco false the field is only painted and the failure names no control to focus.
Falha obrigatorio(const QString& campo, bool foco)
{
    Falha f = Falha::Numero(109).pinta({campo});
    if (foco)
        f.focaliza(campo);
    return f;
}

// A group of three given all or none: the missing ones named, with the plural text when two are missing (plural).
std::optional<Falha> grupo(const std::array<std::pair<QString, bool>, 3>& membros, bool plural)
{
    QStringList faltam;
    for (const auto& [nome, dado] : membros)
        if (!dado)
            faltam << nome;
    // Only one or two missing members make a failure. With the CREA number alone given, the
    // profession and the jurisdiction are both painted: the plural text appears when plural is
    // true, message 109 otherwise.
    if (faltam.isEmpty() || faltam.size() == 3)
        return std::nullopt;
    Falha f = faltam.size() == 1 || !plural ? Falha::Numero(109) : Falha::Texto(kPlural);
    return f.pinta(faltam);
}

// Reads the last four characters as the year, and a year that is not a number counts as too low:
// "31/12/1899" gives true, "01/01/1900" false.
bool anoAbaixoDe1900(const QString& texto)
{
    bool ok = false;
    const int ano = texto.right(4).trimmed().toInt(&ok);
    return !ok || ano < 1900;
}

// The checks, each named once; the unit kind's order runs them.
enum class Passo {
    // The position in this enumeration has no effect. A check runs only if kOrdemMina or
    // kOrdemComplexo lists it, and a new one also needs its case in passo.
    OrdemPeriodo,
    DataArtInvalida,
    Unidade,
    Cpf,
    Nome,
    InicialVazia,
    InicialInvalida,
    InicialNoAno,
    FinalVazia,
    FinalInvalida,
    FinalNoAno,
    Frequencia,
    GrupoCrea,
    GrupoArt,
    Endereco,
    Uf,
    Municipio,
    Cep,
    CreaSemDigito,
    ArtSemDigito,
    DataArtFutura,
};

using P = Passo;
// Both dates are tested for being empty before either is tested for being real. The two checks
// against the base year are not part of this order.
const Passo kOrdemMina[] = {P::OrdemPeriodo,  P::DataArtInvalida,
                            P::Unidade,       P::Cpf,
                            P::Nome,          P::InicialVazia,
                            P::FinalVazia,    P::InicialInvalida,
                            P::FinalInvalida, P::Frequencia,
                            P::GrupoCrea,     P::GrupoArt,
                            P::Endereco,      P::Uf,
                            P::Municipio,     P::Cep,
                            P::CreaSemDigito, P::ArtSemDigito,
                            P::DataArtFutura};
// Each date is settled before the next one. InicialNoAno and FinalNoAno must stay after the
// validity checks, since they take the last four characters as a year without testing the
// conversion.
const Passo kOrdemComplexo[] = {P::Unidade,
                                P::Cpf,
                                P::Nome,
                                P::InicialVazia,
                                P::InicialInvalida,
                                P::InicialNoAno,
                                P::FinalVazia,
                                P::FinalInvalida,
                                P::FinalNoAno,
                                P::OrdemPeriodo,
                                P::Frequencia,
                                P::GrupoCrea,
                                P::GrupoArt,
                                P::Endereco,
                                P::Uf,
                                P::Municipio,
                                P::Cep,
                                P::DataArtInvalida,
                                P::CreaSemDigito,
                                P::ArtSemDigito,
                                P::DataArtFutura};

// Runs one check and returns nothing when it passes. Besides choosing the text of the groups,
// plural tells the mines (true) from the complexes in the two number checks.
std::optional<Falha> passo(Passo p, const EntradaCriticaTecnico& e, bool plural)
{
    const QString inicial = QStringLiteral("mskPeriodoInicial");
    const QString final = QStringLiteral("mskPeriodoFinal");
    const QString artData = QStringLiteral("mskRespDataElabLavra");
    const auto falha = [](bool falhou, const Falha& f) { return falhou ? std::optional<Falha>(f) : std::nullopt; };
    switch (p) {
    case P::OrdemPeriodo: {
        Falha f;
        // A negative number marks a failure without a message, which FalhaSemMensagem recognises;
        // the final date is still painted and focused.
        f.numero = -1;
        // Compares only two complete, valid dates, so it can run first in the mines' order without
        // reporting empty fields. Equal dates pass.
        return falha(e.inicialDigitos.size() == 8 && e.finalDigitos.size() == 8 && ValidaData(e.inicial) &&
                         ValidaData(e.final) && data(e.inicial) > data(e.final),
                     f.pinta({final}).focaliza(final));
    }
    case P::DataArtInvalida:
        // An empty date passes here and is left to GrupoArt. A date before 1900 is refused even
        // when it exists in the calendar.
        return falha(!e.artDataDigitos.isEmpty() && (anoAbaixoDe1900(e.artData) || !ValidaData(e.artData)),
                     Falha::Numero(153).pinta({artData}).focaliza(artData));
    case P::Unidade:
        return falha(!e.mina, obrigatorio(QStringLiteral("cmbMina"), false));
    case P::Cpf:
        return falha(e.cpfDigitos.trimmed().isEmpty(), obrigatorio(QStringLiteral("mskCPFRespLavra"), true));
    case P::Nome:
        return falha(e.nome.isEmpty(), obrigatorio(QStringLiteral("txtNomeRespLavra"), true));
    case P::InicialVazia:
        return falha(e.inicialDigitos.isEmpty(), obrigatorio(inicial, true));
    // A period is stored only with two real dates.
    case P::InicialInvalida:
        return falha(!ValidaData(e.inicial), Falha::Numero(153).pinta({inicial}).focaliza(inicial));
    case P::InicialNoAno: {
        // With base year 2010, a date in 2009 gets the first text, one in 2011 the second, and any
        // day of 2010 passes.
        const int ano = e.inicial.right(4).toInt();
        if (ano == e.anoBase.toInt())
            return std::nullopt;
        const QString texto = ano < e.anoBase.toInt()
                                  ? QStringLiteral("A Data Inicial deve ser maior ou igual à 01/01/")
                                  : QStringLiteral("A Data Inicial deve ser menor ou igual à 31/12/");
        return Falha::Texto(texto + e.anoBase).pinta({inicial}).focaliza(inicial);
    }
    case P::FinalVazia:
        return falha(e.finalDigitos.isEmpty(), obrigatorio(final, true));
    case P::FinalInvalida:
        return falha(!ValidaData(e.final), Falha::Numero(153).pinta({final}).focaliza(final));
    case P::FinalNoAno:
        // Only the upper limit is tested. With base year 2010, a final date in 2009 passes here
        // and is stopped by OrdemPeriodo, because the initial date has already been held to 2010.
        return falha(e.final.right(4).toInt() > e.anoBase.toInt(),
                     Falha::Texto(QStringLiteral("A Data Final deve ser menor ou igual à 31/12/") + e.anoBase)
                         .pinta({final})
                         .focaliza(final));
    case P::Frequencia:
        return falha(!e.frequencia, obrigatorio(QStringLiteral("cmbFrequencia"), false));
    case P::GrupoCrea:
        return grupo({{{QStringLiteral("cmbRespProfissao"), e.profissao},
                       {QStringLiteral("txtRespCREANumero"), !e.creaNumero.isEmpty()},
                       {QStringLiteral("cmbRespCREAJurisdicao"), e.creaJurisdicao}}},
                     plural);
    case P::GrupoArt:
        return grupo({{{QStringLiteral("txtRespARTNumero"), !e.artNumero.isEmpty()},
                       {artData, !e.artDataDigitos.isEmpty()},
                       {QStringLiteral("cmbRespARTJurisdicao"), e.artJurisdicao}}},
                     plural);
    case P::Endereco:
        // Either of the two values is enough; when both are empty, only the first one's control is
        // painted and focused.
        return falha(e.endereco.isEmpty() && e.caixaPostal.isEmpty(),
                     obrigatorio(QStringLiteral("txtRespEndereco"), true));
    case P::Uf:
        return falha(!e.uf, obrigatorio(QStringLiteral("cmbRespUFResp"), false));
    case P::Municipio:
        return falha(!e.municipio, obrigatorio(QStringLiteral("cmbRespMunicipio"), false));
    case P::Cep:
        return falha(e.cepDigitos.trimmed().isEmpty(), obrigatorio(QStringLiteral("mskRespCEP"), false));
    // The complexes' check skips a number of blanks only, as the field's leaving does; the mines' refuses it.
    case P::CreaSemDigito: {
        const QString numero = plural ? e.creaNumero : e.creaNumero.trimmed();
        return falha(!numero.isEmpty() && !ContemNumero(numero),
                     Falha::Texto(QStringLiteral("CREA inválido!")).focaliza(QStringLiteral("txtRespCREANumero")));
    }
    case P::ArtSemDigito: {
        const QString numero = plural ? e.artNumero : e.artNumero.trimmed();
        return falha(!numero.isEmpty() && !ContemNumero(numero),
                     Falha::Texto(QStringLiteral("Número ART inválido!")).focaliza(QStringLiteral("txtRespARTNumero")));
    }
    case P::DataArtFutura:
        // Today itself passes. DataArtInvalida comes earlier in both orders, so the text compared
        // here has already been validated.
        return falha(!e.artDataDigitos.isEmpty() && data(e.artData) > e.hoje,
                     Falha::Texto(QStringLiteral("O campo data tem que ser menor ou igual a ") +
                                      e.hoje.toString(kFormato) + QStringLiteral("."),
                                  vbInformation)
                         .pinta({artData})
                         .focaliza(artData));
    }
    // Reached only by a value outside the enumeration, since every case returns.
    return std::nullopt;
}

} // namespace

bool FalhaSemMensagem(const Falha& falha)
{
    return falha.numero < 0;
}

std::optional<Falha> CriticaTecnicoLavra(const EntradaCriticaTecnico& e, OrdemCritica ordem)
{
    const bool mina = ordem == OrdemCritica::Mina;
    // Generic because the two orders are arrays of different lengths. It stops at the first
    // failure, so later checks are not evaluated.
    const auto rodar = [&](const auto& passos) -> std::optional<Falha> {
        for (const Passo p : passos)
            if (std::optional<Falha> f = passo(p, e, mina))
                return f;
        return std::nullopt;
    };
    return mina ? rodar(kOrdemMina) : rodar(kOrdemComplexo);
}

// Applies the same year limits as InicialNoAno but returns the text itself; a blank field is
// accepted.
std::optional<QString> CriticaDataInicial(const QString& texto, const QString& digitos, const QString& anoBase)
{
    if (digitos.trimmed().isEmpty())
        return std::nullopt;
    if (!ValidaData(texto))
        return TextoMensagem(153);
    const int ano = texto.right(4).toInt();
    if (ano < anoBase.toInt())
        return QStringLiteral("A Data Inicial deve ser maior ou igual à 01/01/") + anoBase;
    if (ano > anoBase.toInt())
        return QStringLiteral("A Data Inicial deve ser menor ou igual à 31/12/") + anoBase;
    return std::nullopt;
}

std::optional<QString> CriticaDataFinal(const QString& inicial, const QString& final, const QString& anoBase,
                                        const QString& antesDaInicial)
{
    // A blank final date has no exemption here, unlike the initial one: it goes straight to the
    // validity test.
    if (!ValidaData(final))
        return TextoMensagem(153);
    if (final.right(4).toInt() > anoBase.toInt())
        return QStringLiteral("A Data Final deve ser menor ou igual à 31/12/") + anoBase;
    // An invalid initial date skips the comparison. With 10/05/2010 as the initial date,
    // 09/05/2010 returns the caller's text and 10/05/2010 passes.
    if (ValidaData(inicial) && data(inicial) > data(final))
        return antesDaInicial;
    return std::nullopt;
}

// Blank is not refused. The 1900 limit of DataArtInvalida is not applied here, only at the full
// check.
bool DataArtRecusada(const QString& texto, const QString& digitos)
{
    return !digitos.trimmed().isEmpty() && !ValidaData(texto);
}

} // namespace zev::tecnico
