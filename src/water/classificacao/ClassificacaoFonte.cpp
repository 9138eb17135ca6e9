/*
 * Stores, reads and removes the classification of one water source, and supplies the list queries
 * and tick rules for choosing and editing it. The classification is spread over columns of the
 * source's row and two item tables, which are reached through one seven-part key, built by daFonte
 * to match kDaFonte. Both writers update the source row first and touch the item tables only when
 * that update found a row. The four list queries share one text over the unclassified sources and
 * narrow it from complex to title, municipality and source.
 */
#include "water/classificacao/ClassificacaoFonte.h"

#include "core/BancoDados.h"

#include <QDate>
#include <QVariant>

#include <algorithm>

namespace zev::agua {

namespace {

// Seven placeholders in the order of daFonte's list. A condition added behind this text must carry
// no placeholder, or have its value appended after those seven.
const QString kDaFonte = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ? AND "
                                        "VELM = ? AND AnoVELM = ? AND IdMunicipio = ? AND IdFonteCaptacao = ?");
const QString kNaoCadastrada = QStringLiteral("Fonte/Captação não cadastrada.");
constexpr qint64 kSemCorrelacao = 23;

// Three places depend on this order: valores gives its values in it, the updates are built from
// it, and LeClassificacao reads the columns by position, from 0 for the classification to 10 for
// the laboratory. A column inserted in the middle shifts them all.
const QStringList kColunas = {
    QStringLiteral("ClassificacaoAguaVELM"),
    QStringLiteral("IdClassificacaoTemperaturaFonte"),
    QStringLiteral("ContemFluoreto"),
    QStringLiteral("QtdFluoreto"),
    QStringLiteral("ContemSodio"),
    QStringLiteral("QtdSodio"),
    QStringLiteral("LaboratorioProprio"),
    QStringLiteral("LaboratorioTerceirizado"),
    QStringLiteral("AnaliseAguaData"),
    QStringLiteral("AnaliseAguaBoletim"),
    QStringLiteral("AnaliseAguaLaboratorio"),
};

QVariantList daFonte(const ChaveRelatorio& chave, const ChaveFonte& f)
{
    return {chave.declarante, chave.anoBase, f.idAguaMineral, f.velm, f.anoVelm, f.idMunicipio, f.idFonte};
}

QVariant aparado(const QString& texto)
{
    return TextoOuNulo(texto.trimmed());
}

// A valid date is stored in ISO form: "05/03/2020" becomes "2020-03-05". The empty mask
// "__/__/____" has no digit and becomes Null. Text with digits that is no date, such as
// "31/02/2020", is kept as typed.
QVariant data(const QString& texto)
{
    if (std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); }))
        return {};
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(texto);
}

QVariantList valores(const RegistroClassificacao& c)
{
    return {aparado(c.classificacao),     ValorOuNulo(c.idTemperatura),
            c.contemFluoreto ? 1 : 0,     ValorOuNulo(c.qtdFluoreto),
            c.contemSodio ? 1 : 0,        ValorOuNulo(c.qtdSodio),
            c.laboratorioProprio ? 1 : 0, c.laboratorioTerceirizado ? 1 : 0,
            data(c.analiseData),          aparado(c.boletim),
            aparado(c.laboratorio)};
}

std::optional<double> real(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// Case and outer blanks do not matter, but the whole text must match; an entry that merely
// contains the word is not counted.
bool radioativo(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    return t == QLatin1String("FRACAMENTE RADIOATIVA") || t == QLatin1String("RADIOATIVA") ||
           t == QLatin1String("FORTEMENTE RADIOATIVA");
}

bool semCorrelacao(const QString& texto)
{
    return texto.trimmed().toUpper() == QStringLiteral("SEM CORRELAÇÃO QUANTO À COMPOSIÇÃO");
}

// The unclassified sources of the report with their complex and municipality, for the chain's lists.
const QString kSemClassificacao = QStringLiteral(
    " FROM tb_Agua_Mineral_VELM_Fonte_Captacao f LEFT JOIN tb_Municipio k ON k.IdMunicipio = f.IdMunicipio "
    "LEFT JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ AND a.AnoBaseZev = "
    "f.AnoBaseZev AND a.IdAguaMineral = f.IdAguaMineral WHERE f.MineradorCPF_CNPJ = ? AND f.AnoBaseZev = ? AND "
    "f.ClassificacaoAguaVELM IS NULL");

} // namespace

bool GravaClassificacao(const ChaveRelatorio& chave, const ChaveFonte& fonte, const RegistroClassificacao& c,
                        QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList onde = daFonte(chave, fonte);
        QStringList atribuicoes;
        for (const QString& coluna : kColunas)
            atribuicoes << coluna + QStringLiteral(" = ?");
        // Eleven values for the SET list come before the seven of the key, as the placeholders
        // stand.
        if (!ex.executa(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ") +
                            atribuicoes.join(QStringLiteral(", ")) + kDaFonte,
                        valores(c) + onde))
            return false;
        // An update that matches no row is no SQL error, so only the row count shows that the
        // source is missing. Refusing here keeps item rows from being written for it.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(kNaoCadastrada);
        for (const auto& [tabela, coluna, itens] :
             {std::tuple{"tb_Fonte_Classificacao_Quimica", "IdClassificacaoQuimicaFonte", &c.quimicos},
              std::tuple{"tb_Fonte_Classificacao_Gases", "IdClassificacaoGasesFonte", &c.gases}}) {
            // Deleting the old items before inserting the chosen ones makes unticked entries
            // disappear; with nothing chosen the delete runs alone. These results are not tested
            // one by one: ex.ok() at the end decides.
            ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaFonte, onde);
            QList<QVariantList> linhas;
            for (const qint64 id : *itens)
                linhas << onde + QVariantList{id};
            if (!linhas.isEmpty())
                ex.executaLote(QStringLiteral("INSERT INTO ") + QLatin1String(tabela) +
                                   QStringLiteral(" (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, VELM, AnoVELM, "
                                                  "IdMunicipio, IdFonteCaptacao, ") +
                                   QLatin1String(coluna) + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                               linhas);
        }
        return ex.ok();
    });
}

bool LeClassificacao(const ChaveRelatorio& chave, const ChaveFonte& fonte, std::optional<RegistroClassificacao>& c,
                     QSqlError* erro)
{
    Execucao ex;
    const QVariantList onde = daFonte(chave, fonte);
    const auto linha = ex.seleciona(QStringLiteral("SELECT ") + kColunas.join(QStringLiteral(", ")) +
                                        QStringLiteral(" FROM tb_Agua_Mineral_VELM_Fonte_Captacao") + kDaFonte +
                                        QStringLiteral(" AND ClassificacaoAguaVELM IS NOT NULL"),
                                    onde);
    const auto quimicos =
        ex.seleciona(QStringLiteral("SELECT IdClassificacaoQuimicaFonte FROM tb_Fonte_Classificacao_Quimica") +
                         kDaFonte + QStringLiteral(" ORDER BY 1"),
                     onde);
    const auto gases =
        ex.seleciona(QStringLiteral("SELECT IdClassificacaoGasesFonte FROM tb_Fonte_Classificacao_Gases") + kDaFonte +
                         QStringLiteral(" ORDER BY 1"),
                     onde);
    // The three results are used only after this test. On an error c keeps what it held, so the
    // caller must look at the return value first.
    if (!ex.entregaErro(erro))
        return false;
    // An unclassified source and a missing one look alike here: the call succeeds and c is
    // emptied.
    if (linha->isEmpty()) {
        c.reset();
        return true;
    }
    const QVariantList& l = linha->first();
    RegistroClassificacao r;
    r.classificacao = l.at(0).toString();
    r.idTemperatura = Opcional<qint64>(l.at(1));
    r.contemFluoreto = l.at(2).toInt() != 0;
    r.qtdFluoreto = real(l.at(3));
    r.contemSodio = l.at(4).toInt() != 0;
    r.qtdSodio = real(l.at(5));
    r.laboratorioProprio = l.at(6).toInt() != 0;
    r.laboratorioTerceirizado = l.at(7).toInt() != 0;
    // Reverse of data(): "2020-03-05" comes back as "05/03/2020", and text that was stored as
    // typed comes back unchanged.
    if (!l.at(8).isNull()) {
        const QDate d = QDate::fromString(l.at(8).toString(), Qt::ISODate);
        r.analiseData = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : l.at(8).toString();
    }
    r.boletim = l.at(9).toString();
    r.laboratorio = l.at(10).toString();
    for (const QVariantList& q : *quimicos)
        r.quimicos << q.at(0).toLongLong();
    for (const QVariantList& q : *gases)
        r.gases << q.at(0).toLongLong();
    c = r;
    return true;
}

bool ExcluiClassificacao(const ChaveRelatorio& chave, const ChaveFonte& fonte, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList onde = daFonte(chave, fonte);
        QStringList nulos;
        for (const QString& coluna : kColunas)
            nulos << coluna + QStringLiteral(" = NULL");
        // The IS NOT NULL condition makes a source that exists without a classification count as
        // not found, so deleting the same classification twice is refused the second time.
        if (!ex.executa(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ") +
                            nulos.join(QStringLiteral(", ")) + kDaFonte +
                            QStringLiteral(" AND ClassificacaoAguaVELM IS NOT NULL"),
                        onde))
            return false;
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(kNaoCadastrada);
        for (const char* tabela : {"tb_Fonte_Classificacao_Quimica", "tb_Fonte_Classificacao_Gases"})
            ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaFonte, onde);
        return ex.ok();
    });
}

ConsultaLista ConsultaComplexosSemClassificacao(const ChaveRelatorio& chave)
{
    // A complex with three unclassified sources would appear three times without DISTINCT. The
    // last condition drops sources whose complex has no description or no row at all, which the
    // LEFT JOIN lets through.
    return {QStringLiteral("SELECT DISTINCT f.IdAguaMineral, a.DescAguaMineral") + kSemClassificacao +
                QStringLiteral(" AND a.DescAguaMineral IS NOT NULL"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProcessosSemClassificacao(const ChaveRelatorio& chave, qint64 idAguaMineral)
{
    // Builds the text shown for a title: number "830123" of year "1998" becomes "830.123/1998".
    // The screen takes number and year back out of this text for the next queries and for the key,
    // so a change of format has to reach that splitting too.
    return {QStringLiteral("SELECT DISTINCT substr(f.VELM, 1, 3) || '.' || substr(f.VELM, -3) || '/' || f.AnoVELM AS "
                           "VELMs") +
                kSemClassificacao + QStringLiteral(" AND f.IdAguaMineral = ? ORDER BY VELMs"),
            {chave.declarante, chave.anoBase, idAguaMineral}};
}

ConsultaLista ConsultaMunicipiosSemClassificacao(const ChaveRelatorio& chave, qint64 idAguaMineral, const QString& velm,
                                                 const QString& anoVelm)
{
    return {QStringLiteral("SELECT DISTINCT f.IdMunicipio, k.IdUF || '-' || k.DescMunicipio AS Municipio_f") +
                kSemClassificacao +
                QStringLiteral(" AND f.IdAguaMineral = ? AND f.VELM = ? AND f.AnoVELM = ? AND k.IdUF IS NOT NULL"),
            {chave.declarante, chave.anoBase, idAguaMineral, velm, anoVelm}};
}

ConsultaLista ConsultaFontesSemClassificacao(const ChaveRelatorio& chave, qint64 idAguaMineral, const QString& velm,
                                             const QString& anoVelm, qint64 idMunicipio)
{
    return {QStringLiteral("SELECT DISTINCT f.IdFonteCaptacao, f.DescFonteCaptacao") + kSemClassificacao +
                QStringLiteral(" AND f.IdAguaMineral = ? AND f.VELM = ? AND f.AnoVELM = ? AND f.IdMunicipio = ? AND "
                               "f.DescFonteCaptacao IS NOT NULL"),
            {chave.declarante, chave.anoBase, idAguaMineral, velm, anoVelm, idMunicipio}};
}

// `itens` already holds the state after the click, and the result has one tick per entry in the
// same order. With "RADIOATIVA" ticked, ticking "FRACAMENTE RADIOATIVA" counts two, and the new
// tick is the one taken off. A position outside the list, such as -1, returns the ticks unchanged.
QList<bool> AplicaRegrasClassificacao(const QList<ItemClassificacao>& itens, int clicado, bool quimica)
{
    QList<bool> marcados;
    for (const ItemClassificacao& i : itens)
        marcados << i.marcado;
    if (clicado < 0 || clicado >= itens.size())
        return marcados;
    const auto conta = [&](auto&& teste) {
        int n = 0;
        for (qsizetype k = 0; k < itens.size(); ++k)
            n += marcados.at(k) && teste(itens.at(k)) ? 1 : 0;
        return n;
    };
    if (conta([](const ItemClassificacao& i) { return radioativo(i.texto); }) > 1)
        marcados[clicado] = false;
    if (!quimica)
        return marcados;
    const qint64 id = itens.at(clicado).id;
    if (id != kSemCorrelacao && conta([](const ItemClassificacao& i) { return semCorrelacao(i.texto); }) > 0)
        marcados[clicado] = false;
    // Here the clicked entry wins instead: the ticks of the other entries are removed.
    if (id == kSemCorrelacao)
        for (qsizetype k = 0; k < itens.size(); ++k)
            if (itens.at(k).id != kSemCorrelacao)
                marcados[k] = false;
    return marcados;
}

} // namespace zev::agua
