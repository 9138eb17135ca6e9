/*
 * Decides whether the fields of the operational screen can be stored and turns them into the
 * values of the row. VerificaDataSituacao and InicioLavraAceito judge one field's text by itself,
 * while CriticaCaracOperacional judges the fields together and returns the failures, an empty list
 * meaning acceptance. ValoresGravados does not check again, so it expects fields that have passed.
 * Both of these branch on the same situation and kind positions, so a new kind has to be handled
 * in each.
 */
#include "rights/operacional/CriticaCaracOperacional.h"

#include "controls/TelaCapitulo.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"

namespace zev::direitos {

using namespace platform;

namespace {

// A null that still carries the string type, which is distinct from an empty text when bound to a
// column.
QVariant textoNulo()
{
    return QVariant(QMetaType::fromType<QString>());
}

// The year of a date field as the checks compare it: its last four characters, as text, so that a year
// still showing placeholders compares greater than any base year.
QString anoDoCampo(const QString& texto)
{
    // "05/2001" gives "2001". Comparing as text agrees with comparing as numbers as long as both
    // years have four digits.
    return texto.right(4).trimmed();
}

} // namespace

// The label also steers VerificaDataSituacao, which applies its base-year limit to kDataDesde
// alone. A position with no kind chosen falls to the empty label.
QString RotuloDataParalisacao(int posicao)
{
    switch (posicao) {
    case kTipoDesde:
    case kTipoComMotivo:
        return kDataDesde;
    case kTipoSolicitada:
        return kDataSolicitada;
    case kTipoPeriodoAutorizado:
        return kDataPeriodoAutorizado;
    default:
        return QString();
    }
}

// Used by both the checks and the stored values, so the kinds whose dates are demanded are the
// ones whose dates are kept.
bool TipoNaoIniciadaDatado(int posicao)
{
    return posicao == kTiposDatadoA || posicao == kTiposDatadoB;
}

SituacaoDataSituacao VerificaDataSituacao(const QString& texto, const QString& rotulo, const QString& anoBase)
{
    // The untouched mask is accepted before ValidaData sees it, because a date may be left out
    // here.
    if (texto == kDataSituacaoVazia)
        return SituacaoDataSituacao::Aceita;
    if (!ValidaData(texto))
        return SituacaoDataSituacao::Invalida;
    // The base year itself is allowed: with base "2001", a date in 2001 passes and one in 2002 is
    // PosteriorAoBase. The text has passed ValidaData by now, so its year can be compared as a
    // number.
    if (rotulo == kDataDesde && texto.right(4).toInt() > anoBase.toInt())
        return SituacaoDataSituacao::PosteriorAoBase;
    return SituacaoDataSituacao::Aceita;
}

bool InicioLavraAceito(const QString& texto)
{
    return texto == kInicioLavraVazio || ValidaMesAno(texto);
}

ValoresCaracterizacao ValoresGravados(const CamposCaracterizacao& c)
{
    ValoresCaracterizacao v;
    // An unanswered question would be stored as "no"; CriticaCaracOperacional refuses it
    // beforehand.
    v.arrendado = c.arrendado.value_or(false);
    v.cedido = c.cedido.value_or(false);
    // The texts and dates start as nulls, so whatever the situation below does not set is cleared
    // in the row when it is rewritten.
    v.tipoOutros = textoNulo();
    v.motivoOutros = textoNulo();
    v.data = textoNulo();
    v.dataInicioLavra = textoNulo();
    switch (c.situacao) {
    case Paralisada: {
        // The kind that names a reason is stored as the reason's code.
        const bool comMotivo = c.tipo.posicao == kTipoComMotivo;
        v.idCaracterizacaoOperacional = comMotivo ? c.motivo.codigo : c.tipo.codigo;
        v.tipoOutros = c.tipo.texto;
        if (comMotivo)
            v.motivoOutros = c.motivo.posicao == kPosicaoMotivoOutros ? c.outros : c.motivo.texto;
        if (c.data != kDataSituacaoVazia)
            v.data = c.data;
        break;
    }
    case NaoIniciada:
        v.idCaracterizacaoOperacional = c.tipos.codigo;
        v.tipoOutros = c.tipos.posicao == kTiposOutros ? c.outros : c.tipos.texto;
        // Neither date is tested for an empty mask here, since the checks refuse a dated kind that
        // lacks one of them. For other kinds the dates stay null even if the fields still hold
        // text.
        if (TipoNaoIniciadaDatado(c.tipos.posicao)) {
            v.data = c.data;
            v.dataInicioLavra = c.inicioLavra;
        }
        break;
    default:
        v.idCaracterizacaoOperacional = EmAtividade;
        break;
    }
    return v;
}

QList<FalhaCaracterizacao> CriticaCaracOperacional(const CamposCaracterizacao& c, const QString& anoBase)
{
    const QString obrigatorio = TextoMensagem(109);
    const QString invalida = TextoMensagem(153);
    const auto falta = [&obrigatorio](const QStringList& pintados, const QString& foco = QString()) {
        return FalhaCaracterizacao{obrigatorio, vbCritical, pintados, foco};
    };
    if (c.situacao < 0)
        return {falta({QStringLiteral("CmbDCOSituaOp")})};

    // The title and the two answers, asked in every situation.
    std::optional<FalhaCaracterizacao> comum;
    // Only the first missing answer is kept. The tests on arrendado and cedido ask whether there
    // is an answer, so an explicit "no" passes.
    if (c.processo.isEmpty())
        comum = falta({QStringLiteral("UCcmbVELM")});
    else if (!c.arrendado)
        comum = falta({QStringLiteral("fraArrendamento"), QStringLiteral("Label1"), QStringLiteral("OptNao"),
                       QStringLiteral("OptSim")});
    else if (!c.cedido)
        comum = falta({QStringLiteral("FraCessao"), QStringLiteral("lblCessao"), QStringLiteral("optCessaoNao"),
                       QStringLiteral("optCessaoSim")});

    const QString data = QStringLiteral("mskDCOData");
    const QString inicio = QStringLiteral("mskDCODataLavra");
    const QString outros = QStringLiteral("txtDCOOutros");
    switch (c.situacao) {
    case Paralisada: {
        if (comum)
            return {*comum};
        if (c.tipo.posicao < 0)
            return {falta({QStringLiteral("CmbDCOTipo")})};
        // The year is compared before the date is validated, so a field failing both tests gets
        // just the base-year notice.
        const bool comData = c.data != kDataSituacaoVazia;
        // The date itself is optional; an authorised period may end after the base year.
        if (comData && anoDoCampo(c.data) > anoBase && c.tipo.posicao != kTipoPeriodoAutorizado)
            return {{AvisoDataPosteriorAoBase(anoBase), vbInformation, {data}, data}};
        if (comData && !ValidaData(c.data))
            return {{invalida, vbCritical, {data}, data}};
        // The reason and its free text matter for this one kind; the others are accepted at this
        // point.
        if (c.tipo.posicao != kTipoComMotivo)
            return {};
        if (c.motivo.posicao < 0)
            return {falta({QStringLiteral("CmbDCOMotivo")})};
        if (c.motivo.posicao == kPosicaoMotivoOutros && c.outros.trimmed().isEmpty())
            return {falta({outros}, outros)};
        return {};
    }
    case NaoIniciada: {
        // The chain adds at most one failure and the start-year test after it may add a second.
        // With base "2001", a dated kind starting "05/2001" is reported and "05/2002" passes, so
        // an unanswered lease question plus "05/2001" gives two.
        QList<FalhaCaracterizacao> falhas;
        const bool datado = TipoNaoIniciadaDatado(c.tipos.posicao);
        if (comum)
            falhas << *comum;
        else if (c.tipos.posicao < 0)
            falhas << falta({QStringLiteral("CmbDCOtipos")});
        else if (datado && c.data == kDataSituacaoVazia)
            falhas << falta({data}, data);
        else if (datado && !ValidaData(c.data))
            falhas << FalhaCaracterizacao{invalida, vbCritical, {data}, data};
        else if (datado && c.inicioLavra == kInicioLavraVazio)
            falhas << falta({inicio}, inicio);
        else if (datado && !ValidaMesAno(c.inicioLavra))
            falhas << FalhaCaracterizacao{invalida, vbCritical, {inicio}, inicio};
        else if (c.tipos.posicao == kTiposOutros && c.outros.trimmed().isEmpty())
            falhas << falta({outros}, outros);
        // Compared even after a failure above; an empty field passes (its placeholders sort after digits).
        if (datado && !(anoDoCampo(c.inicioLavra) > anoBase))
            falhas << FalhaCaracterizacao{kInicioLavraAnoBase, vbInformation, {inicio}, inicio};
        return falhas;
    }
    default:
        // The remaining situation has no kind, reason or date to check, just the title and the two
        // answers.
        return comum ? QList<FalhaCaracterizacao>{*comum} : QList<FalhaCaracterizacao>{};
    }
}

} // namespace zev::direitos
