/*
 * Turns the share cells of the distribution screen into totals and decides whether a key, a new
 * line or a whole save is acceptable. Cells become numbers in ValorParticipacao, are added in
 * SomaParticipacoes and measured by ExcedeCem, so the footer, the new line's checks and the save's
 * checks work from the same rounded total. CriticaTeclaPercentual stands apart, as it judges text
 * still being typed. The other checks return the first failure they meet, or nothing when all
 * pass, so their order decides which message the user sees. No state is kept between calls.
 */
#include "unidades/mercado/CalculoDistribuicao.h"

#include "controls/TelaCapitulo.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

namespace zev::mineracao {

namespace {

// Shared by the rounding and the comparisons. The footer's format has its two decimals written out
// separately, so a change here must be made there too.
constexpr int kCasas = 2;

// The leading number of a text with the point as decimal mark, up to the first other character.
double numeroInicial(const QString& texto)
{
    // The comma also ends the number: "100,5" gives 100 and "1.2.3" gives 1.2. A text that starts
    // with no digit or point gives 0.
    QString numero;
    bool ponto = false;
    for (const QChar c : texto) {
        if (c.isDigit())
            numero += c;
        else if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
            numero += c;
        } else
            break;
    }
    return numero.toDouble();
}

RecusaLinha recusa(const char* mensagem, FocoRecusa foco)
{
    return {QString::fromUtf8(mensagem), foco};
}

} // namespace

double ValorParticipacao(const QVariant& celula)
{
    // A loaded double is taken as it is: turned into text it would carry a point as decimal mark,
    // which is not how the Brazilian notation writes it.
    if (celula.typeId() == QMetaType::Double)
        return celula.toDouble();
    return ValorNumerico(celula.toString());
}

double SomaParticipacoes(const QList<QVariant>& celulas)
{
    // The cells are added unrounded and the total rounded once. Three shares of 33,333 make 99,999
    // and so 100,00; rounding each first would give 99,99.
    double soma = 0;
    for (const QVariant& c : celulas)
        soma += ValorParticipacao(c);
    return Arredonda(soma, kCasas);
}

QString RodapeParticipacoes(const QList<QVariant>& celulas)
{
    // No lines give a blank footer, while lines that add up to zero still show their total.
    if (celulas.isEmpty())
        return QString();
    return FormataNumero(SomaParticipacoes(celulas), u"##0.#0");
}

bool ExcedeCem(double valor)
{
    // Comparing at two decimals keeps binary noise in a sum from counting as an excess: 100,004
    // passes as 100, and 100,01 does not.
    return ComparaNasCasas(valor, 100, kCasas) > 0;
}

EstatisticaMercado CalculaEstatistica(const QList<ParticipacaoPais>& linhas)
{
    EstatisticaMercado e;
    // The conditional picks the field itself, which the share is then added to. A country text
    // other than exactly "Brasil", an empty one included, counts as external.
    for (const ParticipacaoPais& l : linhas)
        (l.pais == kTextoBrasil ? e.interno : e.externo) += ValorParticipacao(l.participacao);
    return e;
}

QString TextoEstatistica(double valor)
{
    // The sum unrounded, every decimal the shares hold; fifteen significant digits are all a double holds for
    // certain, so the binary noise of adding decimals (0,1 + 0,2) stays out.
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

TeclaPercentual CriticaTeclaPercentual(const QString& texto, int inicio, int selecionados, int caractere)
{
    TeclaPercentual r;
    // Two characters selected, the whole text, start it again.
    const bool vazio = selecionados == 2 && texto.size() == 2;
    // A refusal puts back this text, not the candidate. With "10" in the field and the caret at
    // its end, a 5 gives the candidate "105", which is refused, and "10" stays.
    r.texto = vazio ? QString() : texto;
    const bool digito = caractere >= '0' && caractere <= '9';
    // The decimal comma and the point go on to the box, which judges them where they are typed.
    r.aceita = digito || caractere == 8 || caractere == ',' || caractere == '.';
    // A refused key adds nothing that could be read as a figure; a digit takes the place of the selection.
    r.candidato = !digito ? r.texto
                  : vazio ? QString(QChar(caractere))
                          : QString(texto).replace(inicio, selecionados, QChar(caractere));
    // Three whole digits at most are looked at: a fourth is the field's length limit's.
    const qsizetype inteiros = r.candidato.indexOf(u',') < 0 ? r.candidato.size() : r.candidato.indexOf(u',');
    // Only a digit can end in this refusal. For another key the length test lets through texts of
    // two characters at most, which cannot read above 100. Decimals after a comma are not weighed
    // here: "100,5" passes as 100 and is caught by ExcedeCem when the line is added.
    if ((digito ? inteiros : r.candidato.size() + 1) < 4 && numeroInicial(r.candidato) > 100) {
        r.excedeu = true;
        r.aceita = false;
    }
    return r;
}

std::optional<RecusaLinha> CriticaInclusaoDestino(const QList<LinhaDestinoTela>& linhas, const NovoDestino& novo)
{
    const bool brasil = novo.pais == kTextoBrasil;
    if (brasil && novo.uf.isEmpty())
        return recusa("Preencha o campo UF.", FocoRecusa::UF);
    if (brasil && novo.municipio.isEmpty())
        return recusa("Preencha o campo Município.", FocoRecusa::Municipio);
    if (novo.participacao.trimmed().isEmpty())
        return recusa("Preencha o campo Participação Aproximada.", FocoRecusa::Participacao);
    const double participacao = ValorNumerico(novo.participacao);
    // A text that holds no number reads as 0 and is refused here, as is a share such as 0,004,
    // which is zero at two decimals.
    if (IguaisNasCasas(participacao, 0, kCasas))
        return recusa("A Participação Aproximada deve ser maior que ZERO.", FocoRecusa::Participacao);
    QList<QVariant> celulas;
    for (const LinhaDestinoTela& l : linhas)
        celulas << l.participacao;
    // The lines' total is already rounded, but adding the new share can bring binary noise back,
    // so ExcedeCem compares at two decimals again. With 90 declared, 10 passes and 10,01 is
    // refused.
    if (ExcedeCem(SomaParticipacoes(celulas) + participacao))
        return recusa("O percentual total não poderá exceder 100%.", FocoRecusa::Participacao);
    // Must be built exactly as the list writes it, blanks around the hyphen included, or a
    // repeated municipality would not be found. Brazil may appear once for each municipality,
    // another country only once.
    const QString ufMunicipio = novo.uf + QStringLiteral(" - ") + novo.municipio;
    for (const LinhaDestinoTela& l : linhas) {
        if (!brasil && l.pais == novo.pais)
            return recusa("Este país já foi declarado.", FocoRecusa::Nenhum);
        if (brasil && l.ufMunicipio == ufMunicipio)
            return recusa("Esta UF e Município já estão declarados.", FocoRecusa::Nenhum);
    }
    return std::nullopt;
}

std::optional<RecusaLinha> CriticaInclusaoUso(const QList<LinhaSetorTela>& linhas, std::optional<qint64> uso,
                                              const QString& participacao)
{
    if (!uso)
        return recusa("Preencha o campo Uso(s)/Destinação.", FocoRecusa::Uso);
    if (participacao.trimmed().isEmpty())
        return recusa("Preencha o campo Percentual.", FocoRecusa::Participacao);
    const double valor = ValorNumerico(participacao);
    if (IguaisNasCasas(valor, 0, kCasas))
        return recusa("A Participação deve ser maior que ZERO.", FocoRecusa::Participacao);
    QList<QVariant> celulas;
    for (const LinhaSetorTela& l : linhas)
        celulas << l.participacao;
    // The total is checked before the repetition, so a repeated use that also passes 100 gets the
    // message about the total.
    if (ExcedeCem(SomaParticipacoes(celulas) + valor))
        return recusa("A participação aproximada não poderá exceder 100% ", FocoRecusa::Participacao);
    for (const LinhaSetorTela& l : linhas)
        if (l.idUso == *uso)
            return recusa("Este Uso/Destinação já foi declarado.", FocoRecusa::Nenhum);
    return std::nullopt;
}

std::optional<FalhaDistribuicao> CriticaDistribuicao(const EntradaCriticaDistribuicao& e)
{
    using platform::vbCritical;
    using platform::vbInformation;
    // Both missing choices give the same message; the target tells the caller which of the two is
    // meant.
    if (!e.minaEscolhida)
        return FalhaDistribuicao{TextoMensagem(109), vbCritical, AlvoDistribuicao::Mina};
    if (!e.minerioEscolhido)
        return FalhaDistribuicao{TextoMensagem(109), vbCritical, AlvoDistribuicao::Minerio};
    const double destinos = SomaParticipacoes(e.destinos);
    const double setores = SomaParticipacoes(e.setores);
    // An empty list adds up to 0 and is caught here along with one whose shares are all zero. A
    // disabled destination list skips this check but not the limit of 100 below.
    if (e.destinosHabilitados && IguaisNasCasas(destinos, 0, kCasas))
        return FalhaDistribuicao{
            QStringLiteral("Não há informação em Distribuição da Produção Comercializada/Utilizada."), vbCritical,
            AlvoDistribuicao::Destinos};
    if (e.setoresPedidos && IguaisNasCasas(setores, 0, kCasas))
        return FalhaDistribuicao{QStringLiteral("Não há informação em Consumo Setorial."), vbCritical,
                                 AlvoDistribuicao::Setores};
    // Only the upper limit is enforced: shares that add up to 40 pass.
    if (ExcedeCem(destinos))
        return FalhaDistribuicao{QStringLiteral("O percentual total da Distribuição da Produção "
                                                "Comercializada/Utilizada não poderá exceder 100%."),
                                 vbInformation, AlvoDistribuicao::Destinos};
    if (ExcedeCem(setores))
        return FalhaDistribuicao{QStringLiteral("O percentual total do Consumo Setorial não poderá exceder 100%."),
                                 vbInformation, AlvoDistribuicao::Setores};
    return std::nullopt;
}

} // namespace zev::mineracao
