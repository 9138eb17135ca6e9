/*
 * Pure checks over the fields of a title as typed, with no database access and no message shown
 * from here. The small predicates on legal-title and substance numbers feed CriticaCaracLegal,
 * which returns one FalhaTitulo, and DescreveFalha turns that value into text, icon and control
 * names. Dates and years stay as text throughout, so year rules compare the last four characters,
 * which orders correctly because the years have equal length.
 */
#include "rights/legal/CriticaCaracLegal.h"

#include "controls/TelaCapitulo.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <algorithm>

namespace zev::direitos {

using namespace platform;

bool DiplomaComValidade(int idDiplomaLegal)
{
    // 9 is outside the range, so a guide may be stored without a validity date.
    return idDiplomaLegal >= 5 && idDiplomaLegal <= 8;
}

bool DiplomaAlteravel(int idDiplomaLegal)
{
    // 6 is also in the validity range: a title switched from 2 to 6 must have a validity date to
    // pass CriticaCaracLegal.
    return (idDiplomaLegal >= 0 && idDiplomaLegal <= 4) || idDiplomaLegal == 6;
}

bool PermiteTrocaDiploma(int armazenado, int novo)
{
    // Equality comes first so that kinds outside the switchable set can still be saved unchanged:
    // 7 to 7 passes, 7 to 6 does not, 2 to 6 does.
    return armazenado == novo || (DiplomaAlteravel(armazenado) && DiplomaAlteravel(novo));
}

bool SubstanciaAgua(qint64 idSubstancia)
{
    return idSubstancia == 4 || idSubstancia == 5;
}

SituacaoData VerificaDataDOU(const QString& texto, const QString& anoBase)
{
    // A year still holding prompts compares greater than any base year, as a compare of the texts does.
    if (texto != kDataVazia && texto.right(4) > anoBase)
        return SituacaoData::AnoPosteriorAoBase;
    // Reached only when the year is acceptable, so with base year 2020 the text 31/02/2030 is
    // reported for its year, not as an impossible date.
    return VerificaDataValidade(texto);
}

SituacaoData VerificaDataValidade(const QString& texto)
{
    // Text without a number counts as valid, which lets the user leave an untouched field;
    // ValidaData runs only once something has been typed.
    return ContemNumero(texto) && !ValidaData(texto) ? SituacaoData::Invalida : SituacaoData::Valida;
}

FalhaTitulo CriticaCaracLegal(const DadosTitulo& d, const QString& anoBase, int agrupadosNaLista)
{
    const QString anoProcesso = d.processo.right(4);
    // The -1 stands in for no choice and matches no kind; the DiplomaVazio check returns before it
    // could matter.
    const int diploma = d.idDiplomaLegal.value_or(-1);
    if (d.processo == kProcessoVazio)
        return FalhaTitulo::ProcessoVazio;
    if (!d.idDiplomaLegal)
        return FalhaTitulo::DiplomaVazio;
    if (diploma == kDiplomaGrupamentoMineiro && agrupadosNaLista < 2)
        return FalhaTitulo::AgrupadosInsuficientes;
    if (d.area.isEmpty())
        return FalhaTitulo::AreaVazia;
    // Follows the empty test so that a blank area gets the mandatory-field message and a typed
    // zero its own.
    if (ValorNumerico(d.area) == 0)
        return FalhaTitulo::AreaZero;
    if (d.numero.isEmpty())
        return FalhaTitulo::NumeroVazio;
    // The publication date is optional. Its year is tested against the base year first, then the
    // whole date, and only then against the process year: for process 123.456/2001 a date in 1999
    // is refused and one in 2001 passes.
    if (d.dou != kDataVazia) {
        if (d.dou.right(4) > anoBase)
            return FalhaTitulo::DouPosteriorAoBase;
        if (!ValidaData(d.dou))
            return FalhaTitulo::DouInvalida;
        if (d.dou.right(4) < anoProcesso)
            return FalhaTitulo::DouAnteriorAoProcesso;
    }
    // Applies to every kind when a date is present, even where none is required.
    if (d.dataValidade != kDataVazia && d.dataValidade.right(4) < anoProcesso)
        return FalhaTitulo::ValidadeAnteriorAoProcesso;
    if (DiplomaComValidade(diploma)) {
        if (d.dataValidade == kDataVazia)
            return FalhaTitulo::ValidadeVazia;
        // The validity date is stored as a date: a half-typed one is refused here, not turned into nothing.
        if (!ValidaData(d.dataValidade))
            return FalhaTitulo::ValidadeInvalida;
    }
    if (d.substancias.isEmpty())
        return FalhaTitulo::SubstanciaVazia;
    if (d.municipios.isEmpty())
        return FalhaTitulo::MunicipioVazio;
    const bool temAgua = std::any_of(d.substancias.begin(), d.substancias.end(), SubstanciaAgua);
    // Kind 9 is left out because it has its own rule below: water is accepted there only beside
    // another substance.
    if (diploma > 4 && diploma != kDiplomaGuiaUtilizacao && temAgua)
        return FalhaTitulo::AguaNaoAdmitida;
    if (diploma == kDiplomaGuiaUtilizacao) {
        if (d.substancias.size() == 1 && temAgua)
            return FalhaTitulo::GuiaSomenteAguaUma;
        // With exactly two items, finding both 4 and 5 proves that nothing else is listed; 4 with
        // a non-water substance passes.
        if (d.substancias.size() == 2 && d.substancias.contains(4) && d.substancias.contains(5))
            return FalhaTitulo::GuiaSomenteAguas;
    }
    return FalhaTitulo::Nenhuma;
}

DescricaoFalha DescreveFalha(FalhaTitulo falha)
{
    const QString obrigatorio = TextoMensagem(109);
    const QString processo = QStringLiteral("mskCaracLegalVELM");
    const QString dou = QStringLiteral("mskCaracLegalDOU");
    const QString validade = QStringLiteral("mskCaracLegalData");
    const QString area = QStringLiteral("txtCaracLegalArea");
    const QString numero = QStringLiteral("txtCaracLegalNumero");
    const QString grupamento = QStringLiteral("cmdGrupamento");
    const QString lista = QStringLiteral("lstSubstancia");
    // Each braced result is positional: message, icon, painted controls, focus, field to empty,
    // select area. Keep that order when adding a case, since several neighbours share a type and a
    // swap would still compile.
    switch (falha) {
    case FalhaTitulo::Nenhuma:
        return {};
    case FalhaTitulo::ProcessoVazio:
        return {obrigatorio, vbInformation, {processo}, processo, {}, false};
    case FalhaTitulo::DiplomaVazio:
        return {obrigatorio, vbInformation, {QStringLiteral("UCcmbDiplomaLegal")}, {}, {}, false};
    case FalhaTitulo::AgrupadosInsuficientes:
        return {kMinimoAgrupados, vbInformation, {grupamento}, grupamento, {}, false};
    case FalhaTitulo::AreaVazia:
        return {obrigatorio, vbInformation, {area}, area, {}, false};
    case FalhaTitulo::AreaZero:
        // No control is painted here; the area takes the focus with its text selected, ready to be
        // overtyped.
        return {kAreaZero, vbInformation, {}, area, {}, true};
    case FalhaTitulo::NumeroVazio:
        return {obrigatorio, vbInformation, {numero}, numero, {}, false};
    case FalhaTitulo::DouPosteriorAoBase:
        return {kDataInvalidaExclamacao, vbCritical, {dou}, {}, {}, false};
    case FalhaTitulo::DouInvalida:
        return {TextoMensagem(153), vbCritical, {dou}, dou, {}, false};
    case FalhaTitulo::DouAnteriorAoProcesso:
        // The field is painted and emptied, and the focus stays where it is.
        return {kAnoAnteriorAoProcesso, vbInformation, {dou}, {}, dou, false};
    case FalhaTitulo::ValidadeAnteriorAoProcesso:
        return {kAnoAnteriorAoProcesso, vbInformation, {validade}, {}, validade, false};
    case FalhaTitulo::ValidadeVazia:
        return {obrigatorio, vbInformation, {validade}, validade, {}, false};
    case FalhaTitulo::ValidadeInvalida:
        return {TextoMensagem(153), vbCritical, {validade}, validade, {}, false};
    case FalhaTitulo::SubstanciaVazia:
        return {obrigatorio, vbInformation, {QStringLiteral("UCcmbSubstancia")}, {}, {}, false};
    case FalhaTitulo::MunicipioVazio:
        return {obrigatorio, vbInformation, {QStringLiteral("UCcmbUF"), QStringLiteral("UCcmbMunicipio")}, {},
                {},          false};
    case FalhaTitulo::AguaNaoAdmitida:
        return {kAguaNaoAdmitida, vbCritical, {lista}, {}, {}, false};
    case FalhaTitulo::GuiaSomenteAguaUma:
        return {kGuiaSomenteAguaUma, vbCritical, {lista}, {}, {}, false};
    case FalhaTitulo::GuiaSomenteAguas:
        return {kGuiaSomenteAguas, vbCritical, {lista}, {}, {}, false};
    }
    // Reached only by a value without a case, which then yields an empty description just like
    // Nenhuma; a new FalhaTitulo needs its case above.
    return {};
}

} // namespace zev::direitos
