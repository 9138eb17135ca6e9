/*
 * Checks the mine environment screen's values before a save and answers the first failure found,
 * or nothing when all pass. The date comes first, then the mine, the three licence fields, the
 * recovery programme, the two quantities and the marked measures. Each step returns at once, so
 * moving one changes which message the user sees.
 */
#include "mining/meioambiente/CriticaMeioAmbienteMina.h"

#include "core/Validacao.h"

namespace zev::mineracao {

using namespace platform;

namespace {

// Something was typed in the date: a character other than the mask's literals and prompts.
bool dataDigitada(const QString& data)
{
    for (const QChar c : data)
        if (c != QLatin1Char('_') && c != QLatin1Char('/') && c != QLatin1Char(' '))
            return true;
    return false;
}

// The number of the leading digits of the year's characters (7 to 10); 0 without one.
int anoDigitado(const QString& data)
{
    // Reading stops at the first character that is no digit, so "12/05/19__" gives 19 and
    // "12/05/____" gives 0, both below the 1900 the caller demands.
    QString digitos;
    for (const QChar c : data.mid(6, 4)) {
        if (!c.isDigit())
            break;
        digitos += c;
    }
    return digitos.toInt();
}

} // namespace

std::optional<Falha> CriticaMeioAmbiente(const EntradaCriticaMeioAmbiente& e)
{
    const QString mskData = QStringLiteral("mskData");
    const QString txtNumero = QStringLiteral("txtNumero");
    const QString txtOrgao = QStringLiteral("txtOrgao");
    // An untouched mask skips both tests, so an absent date is no failure by itself. The year goes
    // first, which gives a half-typed one its own message.
    if (dataDigitada(e.data)) {
        if (anoDigitado(e.data) < 1900)
            return Falha::Texto(QStringLiteral("Ano inválido."), vbInformation).pinta({mskData}).focaliza(mskData);
        if (!ValidaData(e.data))
            return Falha::Numero(153).pinta({mskData}).focaliza(mskData);
    }
    if (!e.minaEscolhida)
        return Falha::Numero(109).pinta({QStringLiteral("cmbMina")});
    // The licence is given whole or not at all: with none or all three filled, no case below
    // applies. With only the number, date and body are painted; with number and date, only the
    // body is.
    const bool n = !e.numero.isEmpty();
    const bool d = dataDigitada(e.data);
    const bool o = !e.orgao.isEmpty();
    const QString varios = QStringLiteral("Campos obrigatórios não informados.");
    if (n && !d && !o)
        return Falha::Texto(varios).pinta({mskData, txtOrgao}).focaliza(mskData);
    if (d && !n && !o)
        return Falha::Texto(varios).pinta({txtNumero, txtOrgao}).focaliza(txtNumero);
    if (o && !n && !d)
        return Falha::Texto(varios).pinta({mskData, txtNumero}).focaliza(txtNumero);
    if (n && d && !o)
        return Falha::Numero(109).pinta({txtOrgao}).focaliza(txtOrgao);
    if (n && o && !d)
        return Falha::Numero(109).pinta({mskData}).focaliza(mskData);
    if (d && o && !n)
        return Falha::Numero(109).pinta({txtNumero}).focaliza(txtNumero);
    if (e.prade && !e.emExecucao && !e.naoExecutado)
        return Falha::Numero(109).pinta({QStringLiteral("fraProgramaRecuperacao"), QStringLiteral("optNaoExecutado"),
                                         QStringLiteral("optEmExecucao")});
    // A typed "0" is an answer and passes; only blank text is refused.
    if (e.esteril.trimmed().isEmpty())
        return Falha::Numero(109).pinta({QStringLiteral("txtEsteril")}).focaliza(QStringLiteral("txtEsteril"));
    if (e.area.trimmed().isEmpty())
        return Falha::Numero(109)
            .pinta({QStringLiteral("txtReflorestada")})
            .focaliza(QStringLiteral("txtReflorestada"));
    if (!e.medidaMarcada)
        return Falha::Numero(109).pinta({QStringLiteral("lstMedidas")});
    return std::nullopt;
}

} // namespace zev::mineracao
