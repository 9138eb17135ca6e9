/*
 * Checks the mine technician record before it is saved, and its date fields as each is left,
 * without touching the screen or the database. CriticaTecnicoLavra walks the values in a fixed
 * order and returns at the first failure, so later tests may rely on what earlier ones have
 * proved. The failure carries the names of the fields to mark and to focus, so these strings must
 * match the screen's control names. The field rules return the refusing text or a flag instead,
 * and hold the base-year limits that the save check does not repeat.
 */
#include "mining/tecnico/CriticaResponsavelTecnicoLavra.h"

#include "core/Numeros.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"

#include <QStringList>

#include <array>

namespace zev::mineracao {

using namespace platform;

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");
const QString kPlural = QStringLiteral("Campos obrigatórios não informados.");

// Text that does not fit the format gives an invalid QDate, which sorts before every real date, so
// callers run ValidaData first and compare afterwards.
QDate data(const QString& texto)
{
    return QDate::fromString(texto, kFormato);
}

// The field is named for marking in all cases; foco adds the cursor move, which the combo boxes
// and the postal code go without.
Falha obrigatorio(const QString& campo, bool foco)
{
    Falha f = Falha::Numero(109).pinta({campo});
    if (foco)
        f.focaliza(campo);
    return f;
}

// A group of three given all or none: the missing ones named, with the plural text when two are missing.
std::optional<Falha> grupo(const std::array<std::pair<QString, bool>, 3>& membros)
{
    QStringList faltam;
    for (const auto& [nome, dado] : membros)
        if (!dado)
            faltam << nome;
    // All given and all blank both pass. A profession with no CREA number or jurisdiction leaves
    // two missing, so both are marked under the plural text.
    if (faltam.isEmpty() || faltam.size() == 3)
        return std::nullopt;
    Falha f = faltam.size() == 1 ? Falha::Numero(109) : Falha::Texto(kPlural);
    return f.pinta(faltam);
}

// Reads the last four characters as the year: "05/03/1899" gives true, "05/03/1900" false. A year
// still holding mask prompts is not a number and counts as too early.
bool anoAbaixoDe1900(const QString& texto)
{
    bool ok = false;
    const int ano = texto.right(4).trimmed().toInt(&ok);
    return !ok || ano < 1900;
}

} // namespace

bool FalhaSemMensagem(const Falha& falha)
{
    // Relies on the -1 that CriticaTecnicoLavra sets for an inverted period.
    return falha.numero < 0;
}

std::optional<Falha> CriticaTecnicoLavra(const EntradaCriticaTecnico& e)
{
    const QString inicial = QStringLiteral("mskPeriodoInicial");
    const QString final = QStringLiteral("mskPeriodoFinal");
    const QString artData = QStringLiteral("mskRespDataElabLavra");
    // Runs before the mandatory fields, and only on two complete, valid dates; anything less falls
    // through to the checks below. From 10/05 to 01/05 of one year marks the final date, while
    // equal dates pass.
    if (e.inicialDigitos.size() == 8 && e.finalDigitos.size() == 8 && ValidaData(e.inicial) && ValidaData(e.final) &&
        data(e.inicial) > data(e.final)) {
        Falha f;
        f.numero = -1;
        return f.pinta({final}).focaliza(final);
    }
    // A blank ART date is accepted here, since the ART group further down decides whether it may
    // be missing.
    if (!e.artDataDigitos.isEmpty() && (anoAbaixoDe1900(e.artData) || !ValidaData(e.artData)))
        return Falha::Numero(153).pinta({artData}).focaliza(artData);
    if (!e.mina)
        return obrigatorio(QStringLiteral("cmbMina"), false);
    if (e.cpfDigitos.trimmed().isEmpty())
        return obrigatorio(QStringLiteral("mskCPFRespLavra"), true);
    if (e.nome.isEmpty())
        return obrigatorio(QStringLiteral("txtNomeRespLavra"), true);
    // Only an empty date counts as missing; a partly typed one goes on to the validity checks that
    // follow.
    if (e.inicialDigitos.isEmpty())
        return obrigatorio(inicial, true);
    if (e.finalDigitos.isEmpty())
        return obrigatorio(final, true);
    // A period is stored only with two real dates.
    if (!ValidaData(e.inicial))
        return Falha::Numero(153).pinta({inicial}).focaliza(inicial);
    if (!ValidaData(e.final))
        return Falha::Numero(153).pinta({final}).focaliza(final);
    if (!e.frequencia)
        return obrigatorio(QStringLiteral("cmbFrequencia"), false);
    if (auto f = grupo({{{QStringLiteral("cmbRespProfissao"), e.profissao},
                         {QStringLiteral("txtRespCREANumero"), !e.creaNumero.isEmpty()},
                         {QStringLiteral("cmbRespCREAJurisdicao"), e.creaJurisdicao}}}))
        return f;
    if (auto f = grupo({{{QStringLiteral("txtRespARTNumero"), !e.artNumero.isEmpty()},
                         {artData, !e.artDataDigitos.isEmpty()},
                         {QStringLiteral("cmbRespARTJurisdicao"), e.artJurisdicao}}}))
        return f;
    // Either the address or the post-office box is enough; when both are blank, the address is the
    // field marked.
    if (e.endereco.isEmpty() && e.caixaPostal.isEmpty())
        return obrigatorio(QStringLiteral("txtRespEndereco"), true);
    if (!e.uf)
        return obrigatorio(QStringLiteral("cmbRespUFResp"), false);
    if (!e.municipio)
        return obrigatorio(QStringLiteral("cmbRespMunicipio"), false);
    if (e.cepDigitos.trimmed().isEmpty())
        return obrigatorio(QStringLiteral("mskRespCEP"), false);
    if (!e.creaNumero.isEmpty() && !ContemNumero(e.creaNumero))
        return Falha::Texto(QStringLiteral("CREA inválido!")).focaliza(QStringLiteral("txtRespCREANumero"));
    if (!e.artNumero.isEmpty() && !ContemNumero(e.artNumero))
        return Falha::Texto(QStringLiteral("Número ART inválido!")).focaliza(QStringLiteral("txtRespARTNumero"));
    // The parse can be relied on because an invalid ART date has already returned above. Today
    // itself is accepted, and today comes from the caller.
    if (!e.artDataDigitos.isEmpty() && data(e.artData) > e.hoje)
        return Falha::Texto(QStringLiteral("O campo data tem que ser menor ou igual a ") + e.hoje.toString(kFormato) +
                                QStringLiteral("."),
                            vbInformation)
            .pinta({artData})
            .focaliza(artData);
    return std::nullopt;
}

std::optional<QString> CriticaDataInicial(const QString& texto, const QString& digitos, const QString& anoBase)
{
    if (digitos.trimmed().isEmpty())
        return std::nullopt;
    if (!ValidaData(texto))
        return TextoMensagem(153);
    // Comparing years is enough to keep the date inside the base year: for 2020, 31/12/2019 gets
    // the first message and 01/01/2021 the second.
    const int ano = texto.right(4).toInt();
    if (ano < anoBase.toInt())
        return QStringLiteral("A Data Inicial deve ser maior ou igual à 01/01/") + anoBase;
    if (ano > anoBase.toInt())
        return QStringLiteral("A Data Inicial deve ser menor ou igual à 31/12/") + anoBase;
    return std::nullopt;
}

std::optional<QString> CriticaDataFinal(const QString& inicial, const QString& final, const QString& anoBase)
{
    if (!ValidaData(final))
        return TextoMensagem(153);
    // Only the upper year is tested directly. For base 2020, 15/06/2019 passes this line and is
    // refused below against an initial date of 01/01/2020; without a valid initial date that
    // comparison is skipped.
    if (final.right(4).toInt() > anoBase.toInt())
        return QStringLiteral("A Data Final deve ser menor ou igual à 31/12/") + anoBase;
    if (ValidaData(inicial) && data(inicial) > data(final))
        return QStringLiteral("A Data Final não pode ser menor que a inicial.");
    return std::nullopt;
}

// A blank field is not refused, so the user can leave the date empty.
bool DataArtRecusada(const QString& texto, const QString& digitos)
{
    return !digitos.trimmed().isEmpty() && !ValidaData(texto);
}

} // namespace zev::mineracao
