/*
 * Turns the shares between their stored number and the text the screen edits, and judges that text
 * share by share and as a total. A share stays text in memory; the total and the save both read it
 * through the same rounding, so the sum checked is the sum of what is handed to the save. Refusals
 * come back as an empty optional or a Falha, and nothing is shown from here.
 */
#include "plant/cfem/QuotasCFEM.h"

#include "core/Numeros.h"

namespace zev::usina {

namespace {

double valorQuota(const QString& texto)
{
    return Arredonda(ValorNumerico(texto), kCasasQuota);
}

} // namespace

const QString& TextoQuotaDigitadaExcede()
{
    static const QString t = QStringLiteral("O valor da Participação não deve exceder 100%.");
    return t;
}

const QString& TextoQuotaExcede()
{
    static const QString t = QStringLiteral("Quota não pode ser superior a 100%");
    return t;
}

const QString& TextoParticipacaoExcede()
{
    static const QString t = QStringLiteral("A Participação Total do Município não deve ser superior a 100%");
    return t;
}

const QString& TextoSomatorioExcede()
{
    static const QString t = QStringLiteral("O Somatório da Participação deve ser menor ou igual a 100%");
    return t;
}

const QString& TextoMunicipioCadastrado()
{
    static const QString t = QStringLiteral("Município cadastrado.");
    return t;
}

const QString& TextoRecuperarMunicipio()
{
    static const QString t = QStringLiteral("Município cadastrado. Deseja Recuperar os dados?");
    return t;
}

QList<EntradaQuota> EntradasDe(const QList<QuotaGravada>& gravadas)
{
    QList<EntradaQuota> entradas;
    for (const QuotaGravada& q : gravadas)
        entradas << EntradaQuota{q.uf + QStringLiteral(" - ") + q.municipio,
                                 FormataNumero(q.quota, QStringLiteral("##,##0.00")), q.idMunicipio, q.uf};
    return entradas;
}

// The name goes out empty: idMunicipio identifies the municipality, and the entry holds its name
// only inside the label.
QList<QuotaGravada> QuotasDe(const QList<EntradaQuota>& entradas)
{
    QList<QuotaGravada> quotas;
    for (const EntradaQuota& e : entradas)
        quotas << QuotaGravada{e.idMunicipio, e.uf, QString(), valorQuota(e.quota)};
    return quotas;
}

// "12,3,4" becomes "12,34": the first comma stays, later ones drop. An emptied field returns an
// empty string, which is accepted and differs from nullopt.
std::optional<QString> QuotaDigitada(const QString& texto)
{
    // The point a figure is written with stays where it is typed, read as the field reads the figure typed.
    QString limpo;
    for (const QChar c : texto)
        if (c.isDigit() || c == u'.' || (c == u',' && !limpo.contains(u',')))
            limpo += c;
    if (limpo == QStringLiteral(","))
        limpo = QStringLiteral("0,");
    if (QuotaAcimaDe100(limpo))
        return std::nullopt;
    return limpo;
}

QString QuotaFormatada(const QString& texto)
{
    QString t = FiguraEscrita(texto);
    return FormataDecimais(t, kCasasQuota, kCasasQuota);
}

bool QuotaAcimaDe100(const QString& texto)
{
    // Two more decimals than a share keeps, so 100,001 counts as above 100 instead of rounding
    // down to it. Blank or unreadable text is not above 100.
    return !texto.trimmed().isEmpty() && ComparaNasCasas(LeFiguraDigitada(texto).value_or(0), 100, kCasasQuota + 2) > 0;
}

std::optional<int> EntradaDoMunicipio(const QList<EntradaQuota>& entradas, qint64 idMunicipio)
{
    for (int i = 0; i < entradas.size(); ++i)
        if (entradas.at(i).idMunicipio == idMunicipio)
            return i;
    return std::nullopt;
}

std::optional<Falha> CriticaCamposQuotas(bool municipioEscolhido, const QString& quota)
{
    if (!municipioEscolhido)
        return Falha::Numero(109).pinta({QStringLiteral("cmbMunicipio")});
    // Blank and non-numeric text must be refused here, because QuotaAcimaDe100 lets both pass. A
    // share of zero is accepted.
    if (quota.trimmed().isEmpty() || !EhNumero(quota))
        return Falha::Numero(109).pinta({QStringLiteral("txtQuota")}).focaliza(QStringLiteral("txtQuota"));
    if (QuotaAcimaDe100(quota))
        return Falha::Texto(TextoParticipacaoExcede())
            .pinta({QStringLiteral("txtQuota")})
            .focaliza(QStringLiteral("txtQuota"));
    return std::nullopt;
}

std::optional<Falha> CriticaTotalQuotas(const QList<EntradaQuota>& entradas)
{
    double total = 0;
    for (const EntradaQuota& e : entradas)
        total += valorQuota(e.quota);
    // Comparing at two decimals keeps the binary residue of the additions from refusing shares
    // such as 33,33 + 33,33 + 33,34.
    if (ComparaNasCasas(total, 100, kCasasQuota) > 0)
        return Falha::Texto(TextoSomatorioExcede()).focaliza(QStringLiteral("txtQuota"));
    return std::nullopt;
}

} // namespace zev::usina
