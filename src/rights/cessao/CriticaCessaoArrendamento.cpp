/*
 * Checks the ownership-condition fields and describes what the screen has to do about the first
 * problem. CriticaCondicao walks a snapshot of the fields and returns one failure code;
 * DescreveFalhaCondicao turns that code into a message, an icon, the controls to paint, the tab
 * and the focus, which the caller applies. The id functions stand beside them: VerificaIdTitular
 * takes bare digits and formats them, while IdTitularValido takes an id already formatted. Nothing
 * is remembered from one call to the next, so the result depends on the arguments alone. The order
 * of the tests is part of the behaviour, since it decides which message comes first.
 */
#include "rights/cessao/CriticaCessaoArrendamento.h"

#include "controls/TelaCapitulo.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace zev::direitos {

using namespace platform;

namespace {

// What a date mask shows when nothing is typed; dataRecusada compares against it literally, so it
// must match the mask's separators and prompts.
const QString kDataVaziaCampo = QStringLiteral("__/__/____");

// The test for empty text is needed because all_of is true over an empty range.
bool soDigitos(const QString& texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// A blank mask is accepted, which makes the dates optional. Anything else, a half-typed
// "12/__/____" included, has to pass ValidaData.
bool dataRecusada(const QString& texto)
{
    return texto != kDataVaziaCampo && !ValidaData(texto);
}

} // namespace

// Looks at the shape only, not at the check digits: "123.456.789-09" gives "12345678909", and the
// same digits without punctuation give none.
std::optional<QString> DigitosIdFormatado(const QString& texto)
{
    // Static, so the pattern is built on the first call and reused. The anchors refuse an id with
    // other text around it.
    static const QRegularExpression kForma(
        QStringLiteral(R"(^(?:\d{3}\.\d{3}\.\d{3}-\d{2}|\d{2}\.\d{3}\.\d{3}/\d{4}-\d{2})$)"));
    if (!kForma.match(texto).hasMatch())
        return std::nullopt;
    QString digitos = texto;
    // Once the shape has matched, only these three signs can stand between the digits, so exactly
    // 11 or 14 digits remain.
    digitos.remove(QRegularExpression(QStringLiteral("[./-]")));
    return digitos;
}

// `formatado` is written only when the result is Formatado; any other outcome leaves the caller's
// string untouched.
SituacaoIdTitular VerificaIdTitular(const QString& texto, QString& formatado)
{
    if (!soDigitos(texto))
        return SituacaoIdTitular::NaoDigitos;
    if (texto.size() == 11 && terceiros::FU_ValidaCPF(texto)) {
        formatado = FormataCPF(texto);
        return SituacaoIdTitular::Formatado;
    }
    if (texto.size() == 14 && terceiros::FU_ValidaCGC(texto)) {
        formatado = FormataCNPJ(texto);
        return SituacaoIdTitular::Formatado;
    }
    // A text of 11 or 14 digits gets here only after failing its check digits; 12 digits, for
    // example, give TamanhoInvalido.
    return texto.size() == 11 || texto.size() == 14 ? SituacaoIdTitular::DigitoInvalido
                                                    : SituacaoIdTitular::TamanhoInvalido;
}

// DigitosIdFormatado yields 11 or 14 digits and nothing else, so whatever is not a CPF here is a
// CNPJ.
bool IdTitularValido(const QString& texto)
{
    const std::optional<QString> digitos = DigitosIdFormatado(texto);
    return digitos && (digitos->size() == 11 ? terceiros::FU_ValidaCPF(*digitos) : terceiros::FU_ValidaCGC(*digitos));
}

// The tabs are gone through twice: dates and origin of both first, then options and holders of
// both, and the areas at the end. A bad lease date is therefore reported before a missing cession
// option. A tab that is not enabled is skipped in every pass, whatever its fields hold.
FalhaCondicao CriticaCondicao(const TelaCondicao& t)
{
    if (!t.tituloEscolhido)
        return FalhaCondicao::TituloVazio;
    // Each box against the declarant's id exactly as the report key holds it, the lease box first.
    if (t.cpfArrendamento == t.declarante)
        return FalhaCondicao::DeclaranteArrendamento;
    if (t.cpfCessao == t.declarante)
        return FalhaCondicao::DeclaranteCessao;
    if (!t.abaCessao && !t.abaArrendamento)
        return FalhaCondicao::SemAbaHabilitada;
    if (t.abaCessao) {
        if (dataRecusada(t.douCessao))
            return FalhaCondicao::DouCessao;
        // The title of origin is stored as typed: one refused when its field was left is refused here too.
        if (t.opcaoCessao == QLatin1String("3")) {
            // Only code "3" has a title of origin to check. A field with no digits passes, so the
            // origin may be left blank, but one begun must be complete and have an accepted year.
            switch (VerificaNumeroProcesso(t.origemCessao, t.anoBase)) {
            case SituacaoNumeroProcesso::Incompleto:
                return FalhaCondicao::OrigemIncompleta;
            case SituacaoNumeroProcesso::AnoInvalido:
                return FalhaCondicao::OrigemAnoInvalido;
            case SituacaoNumeroProcesso::SemDigitos:
            case SituacaoNumeroProcesso::Valido:
                break;
            }
        }
    }
    if (t.abaArrendamento) {
        if (dataRecusada(t.douArrendamento))
            return FalhaCondicao::DouArrendamento;
        if (dataRecusada(t.prazo))
            return FalhaCondicao::PrazoArrendamento;
    }
    if (t.abaCessao) {
        const QString& c = t.opcaoCessao;
        if (c.isEmpty())
            return FalhaCondicao::SemOpcaoCessao;
        // Codes "0" and "2" have one holder, typed in the boxes; "1" and "3" take theirs from the
        // grid.
        if (c == QLatin1String("0") || c == QLatin1String("2")) {
            if (t.cpfCessao.isEmpty())
                return FalhaCondicao::SemCpfCessao;
            if (t.nomeCessao.isEmpty())
                return FalhaCondicao::SemNomeCessao;
        } else if (!t.titularesCessao) {
            return FalhaCondicao::SemTitularesCessao;
        }
    }
    if (t.abaArrendamento) {
        const QString& c = t.opcaoArrendamento;
        if (c.isEmpty())
            return FalhaCondicao::SemOpcaoArrendamento;
        // On the lease tab "5" and "7" use the grid, and "4" and "6" the boxes.
        if (c == QLatin1String("5") || c == QLatin1String("7")) {
            if (!t.titularesArrendamento)
                return FalhaCondicao::SemTitularesArrendamento;
        } else {
            if (t.cpfArrendamento.isEmpty())
                return FalhaCondicao::SemCpfArrendamento;
            if (t.nomeArrendamento.isEmpty())
                return FalhaCondicao::SemNomeArrendamento;
            // The answer is asked for after the CPF/CNPJ and the name, and only while the question
            // is on screen.
            if (c == QLatin1String("4") && t.perguntaVisivel && !t.perguntaRespondida)
                return FalhaCondicao::SemResposta;
        }
    }
    // A part of the area must be smaller than the whole registered for the title; without a registered area
    // no part can be.
    const auto naoMenor = [&t](const QString& texto) {
        // Equality fails too: for a title of 50.00 ha, "50,00" is refused and "49,99" passes. Two
        // decimals are what the area boxes take.
        return !t.areaTitulo || ComparaNasCasas(ValorNumerico(texto), *t.areaTitulo, 2) >= 0;
    };
    if (t.abaCessao && t.opcaoCessao == QLatin1String("1") && naoMenor(t.areaCessao))
        return FalhaCondicao::AreaCedidaMaior;
    // A leased part may go without an area, so a blank box skips the comparison; the ceded part
    // above has no such exemption.
    if (t.abaArrendamento && (t.opcaoArrendamento == QLatin1String("5") || t.opcaoArrendamento == QLatin1String("7")) &&
        !t.areaArrendamento.trimmed().isEmpty() && naoMenor(t.areaArrendamento))
        return FalhaCondicao::AreaArrendadaMaior;
    return FalhaCondicao::Nenhuma;
}

// The results are filled by position: message, icon, painted controls, tab (0 cession, 1 lease),
// focus, box to empty, select text. Fields left out at the end keep their defaults, so a short
// list means no tab change and no focus.
DescricaoFalhaCondicao DescreveFalhaCondicao(FalhaCondicao falha)
{
    // One text serves all the outcomes for something left unfilled.
    const QString obrigatorio = TextoMensagem(109);
    const QString cpfCessao = QStringLiteral("txtCPF_CNPJCessao");
    const QString nomeCessao = QStringLiteral("txtNomeCessao");
    const QString cpfArrendamento = QStringLiteral("txtCPF_CNPJArrendamento");
    const QString nomeArrendamento = QStringLiteral("txtNomeArrendamento");
    const QString douCessao = QStringLiteral("mskAverbacaoDOUCessao");
    const QString origem = QStringLiteral("mskVELMCessao");
    const QString douArrendamento = QStringLiteral("mskAverbacaoDOUArrendamento");
    const QString prazo = QStringLiteral("mskPrazoArrendamento");
    const QString areaCessao = QStringLiteral("txtExtensaoAreaCessao");
    const QString areaArrendamento = QStringLiteral("txtExtensaoAreaArrendamento");
    switch (falha) {
    case FalhaCondicao::Nenhuma:
        return {};
    case FalhaCondicao::TituloVazio:
        return {obrigatorio, vbCritical, {QStringLiteral("UCcmbVELM")}};
    case FalhaCondicao::DeclaranteArrendamento:
        // The same box is named twice: it receives the focus and is emptied.
        return {kCpfCnpjDeclarante, vbInformation, {}, -1, cpfArrendamento, cpfArrendamento};
    case FalhaCondicao::DeclaranteCessao:
        return {kCpfCnpjDeclarante, vbInformation, {}, -1, cpfCessao, cpfCessao};
    case FalhaCondicao::SemAbaHabilitada:
        return {kTituloSemCessaoNemArrendamento, vbInformation};
    case FalhaCondicao::DouCessao:
        return {TextoMensagem(153), vbCritical, {douCessao}, 0, douCessao};
    case FalhaCondicao::OrigemIncompleta:
        return {TextoMensagem(157), vbInformation, {}, 0, origem};
    case FalhaCondicao::OrigemAnoInvalido:
        return {TextoMensagem(165), vbInformation, {}, 0, origem};
    case FalhaCondicao::DouArrendamento:
        return {TextoMensagem(153), vbCritical, {douArrendamento}, 1, douArrendamento};
    case FalhaCondicao::PrazoArrendamento:
        return {TextoMensagem(153), vbCritical, {prazo}, 1, prazo};
    case FalhaCondicao::SemOpcaoCessao:
        return {obrigatorio,
                vbCritical,
                {QStringLiteral("optCedidaTotal"), QStringLiteral("optCedidaParcial"),
                 QStringLiteral("optAdquiridaTotal"), QStringLiteral("optAdquiridaParcial"),
                 QStringLiteral("lblCedente"), QStringLiteral("lblCessionario"), QStringLiteral("FraCessao"),
                 QStringLiteral("fraCessao02")},
                0};
    case FalhaCondicao::SemCpfCessao:
        return {obrigatorio, vbCritical, {cpfCessao}, 0, cpfCessao};
    case FalhaCondicao::SemNomeCessao:
        return {obrigatorio, vbCritical, {nomeCessao}, 0, nomeCessao};
    case FalhaCondicao::SemTitularesCessao:
        return {obrigatorio, vbCritical, {QStringLiteral("tdbgCessao")}, 0};
    case FalhaCondicao::SemOpcaoArrendamento:
        return {obrigatorio,
                vbCritical,
                {QStringLiteral("optArrendadaTotal_0"), QStringLiteral("optArrendadaTotal_1"),
                 QStringLiteral("optArrendadaParcial_0"), QStringLiteral("optArrendadaParcial_1"),
                 QStringLiteral("lblArrendante"), QStringLiteral("lblArrendatario"), QStringLiteral("Frame1"),
                 QStringLiteral("fraArrendamento")},
                1};
    case FalhaCondicao::SemTitularesArrendamento:
        return {obrigatorio, vbCritical, {QStringLiteral("tdbgArrendamento")}, 1};
    case FalhaCondicao::SemCpfArrendamento:
        return {obrigatorio, vbCritical, {cpfArrendamento}, 1, cpfArrendamento};
    case FalhaCondicao::SemNomeArrendamento:
        return {obrigatorio, vbCritical, {nomeArrendamento}, 1, nomeArrendamento};
    case FalhaCondicao::SemResposta:
        return {obrigatorio,
                vbCritical,
                {QStringLiteral("fraDadosVELM"), QStringLiteral("OptSim"), QStringLiteral("OptNao"),
                 QStringLiteral("Label1")}};
    case FalhaCondicao::AreaCedidaMaior:
        // The empty braces keep the typed area in place, and the final true selects it, ready to
        // be typed over.
        return {kAreaCedidaMaior, vbCritical, {}, 0, areaCessao, {}, true};
    case FalhaCondicao::AreaArrendadaMaior:
        return {kAreaArrendadaMaior, vbCritical, {}, 1, areaArrendamento, {}, true};
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new failure is not handled.
    return {};
}

} // namespace zev::direitos
