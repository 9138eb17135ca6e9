/*
 * Stores, reads, checks and deletes the mineral-water complexes of a report. A complex is one row
 * of tb_Agua_Mineral_Mina_Minerador plus two lists, positions and coordinates, in tables of their
 * own; each writer changes them all in one transaction. Insert, update and read share the column
 * list kColunas, and values are matched to it by position, so a new column also needs its place in
 * valores and in LeComplexo. Several statements may run on one Execucao before its state is
 * checked, once, with ok or entregaErro.
 */
#include "water/dadosbasicos/ComplexoAguaMineral.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "core/Validacao.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/DescricoesAgrupamento.h"

#include <QDate>
#include <QVariant>

#include <algorithm>

namespace zev::agua {

namespace {

using unidades::TipoUnidade;

// Begins with a space because it is appended to a statement. Its three placeholders take the
// values of doComplexo in the same order.
const QString kDoComplexo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ?");
const QString kNaoCadastrado = QStringLiteral("Complexo não cadastrado.");

// The columns the screen writes, in the order of the insert.
const QStringList kColunas = {
    QStringLiteral("DescAguaMineral"),       QStringLiteral("Endereco"),
    QStringLiteral("IdMunicipio"),           QStringLiteral("InicioOperacao"),
    QStringLiteral("TotalFonteCaptacao"),    QStringLiteral("NomeComercialAgua"),
    QStringLiteral("NumeroLicencaOperacao"), QStringLiteral("DataValidade"),
    QStringLiteral("OrgaoAmbientalEmissor"),
};

QVariantList doComplexo(const ChaveRelatorio& chave, qint64 id)
{
    return {chave.declarante, chave.anoBase, id};
}

// An empty text is stored as null, so empty and missing fields read back alike. A text of spaces
// is not empty and is kept.
QVariant texto(const std::optional<QString>& v)
{
    return v && !v->isEmpty() ? QVariant(*v) : QVariant();
}

// A text without a single digit counts as empty, so the bare separators of an unfilled date do
// too.
bool vazio(const QString& texto)
{
    return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

QVariant data(const std::optional<QString>& v)
{
    if (!v || vazio(*v))
        return {};
    // Converts dd/MM/yyyy to ISO: 05/03/2024 is stored as 2024-03-05. A text that is no real date,
    // such as 31/02/2024, is stored as typed, and LeComplexo gives it back unchanged.
    const QDate d = QDate::fromString(*v, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(*v);
}

QVariantList valores(const RegistroComplexo& c)
{
    // Nine values in the order of kColunas; a swapped pair would raise no complaint here and land
    // in the wrong columns. The start of operation is stored as typed, with no conversion, or as
    // null when it has no digit.
    return {c.descAguaMineral.trimmed(),
            texto(c.endereco),
            ValorOuNulo(c.idMunicipio),
            c.inicioOperacao && !vazio(*c.inicioOperacao) ? QVariant(*c.inicioOperacao) : QVariant(),
            ValorOuNulo(c.totalFonteCaptacao),
            texto(c.nomeComercialAgua),
            texto(c.numeroLicencaOperacao),
            data(c.dataValidade),
            texto(c.orgaoAmbientalEmissor)};
}

qint64 proximo(Execucao& ex, const ChaveRelatorio& chave)
{
    // Above every mine and complex of the report.
    const QStringList relatorio{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    const QVariantList valores{chave.declarante, chave.anoBase};
    // Mines and complexes draw from one sequence per report: with the highest mine at 7 and the
    // highest complex at 4, the next number is 8. Counting the complexes alone would give 5, which
    // a mine may already have.
    const qint64 minas =
        numeracao::MaiorNumero(ex, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"), relatorio, valores);
    return std::max(minas, numeracao::MaiorNumero(ex, QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                                                  QStringLiteral("IdAguaMineral"), relatorio, valores)) +
           1;
}

// The lists are never updated in place: the complex's rows go and the lists come in again in their order.
bool gravaListas(Execucao& ex, const ChaveRelatorio& chave, qint64 id, const ListasComplexo& listas)
{
    // No result is checked statement by statement; ex.ok() at the end answers for the deletes and
    // the inserts together. Empty lists leave the complex without rows in both tables.
    for (const char* tabela : {"tb_Mina_Posicionamento_Geopolitico", "tb_Coordenada_Geografica_Mina"})
        ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDoComplexo, doComplexo(chave, id));
    unidades::InserePosicionamentos(ex, chave, TipoUnidade::AguaMineral, id, listas.posicionamentos);
    unidades::InserePontos(ex, chave, TipoUnidade::AguaMineral, id, listas.pontos);
    return ex.ok();
}

} // namespace

bool ProximoIdAguaMineral(const ChaveRelatorio& chave, qint64& id, QSqlError* erro)
{
    Execucao ex;
    // A preview that reserves nothing: IncluiComplexo works the number out again, so the complex
    // may be stored under another one. The caller's id is left alone on failure.
    const qint64 numero = proximo(ex, chave);
    if (!ex.entregaErro(erro))
        return false;
    id = numero;
    return true;
}

bool IncluiComplexo(const ChaveRelatorio& chave, const RegistroComplexo& complexo, const ListasComplexo& listas,
                    qint64& id, QSqlError* erro)
{
    qint64 numero = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // Taken inside the same transaction that inserts the row, and not from the caller.
        numero = proximo(ex, chave);
        // One placeholder per column of kColunas plus three for the key, twelve in all; the key's
        // values are bound first, as in the column list.
        const QStringList marcas(kColunas.size() + 3, QStringLiteral("?"));
        ex.executa(QStringLiteral("INSERT INTO tb_Agua_Mineral_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "IdAguaMineral, ") +
                       kColunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   doComplexo(chave, numero) + valores(complexo));
        return gravaListas(ex, chave, numero, listas);
    });
    // Handed over only once the transaction has succeeded, so a failure never leaves the caller
    // with the number of a row that was not stored.
    if (ok)
        id = numero;
    return ok;
}

bool AlteraComplexo(const ChaveRelatorio& chave, qint64 id, const RegistroComplexo& complexo,
                    const ListasComplexo& listas, const QString& nomeAnterior, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QStringList atribuicoes;
        for (const QString& coluna : kColunas)
            atribuicoes << coluna + QStringLiteral(" = ?");
        // Here the key is bound last, because the SET placeholders come before those of the WHERE.
        if (!ex.executa(QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET ") +
                            atribuicoes.join(QStringLiteral(", ")) + kDoComplexo,
                        valores(complexo) + doComplexo(chave, id)))
            return false;
        // An UPDATE that matches no row is no error in SQL. Without this check the lists below
        // would be inserted for a complex that does not exist.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(kNaoCadastrado);
        if (!gravaListas(ex, chave, id, listas))
            return false;
        // The matrices and the inputs and machinery groupings that name the complex take its new name (whole names
        // only).
        QSqlError erroMatriz;
        // These calls come after the UPDATE, when the row already holds the new name, and are
        // given only the old one to look for. Their errors arrive in a local variable, and
        // ex.falha makes the whole change fail with them.
        for (const char* matriz : {"E", "H"})
            if (!AtualizaDescricaoMatriz(chave, id, QStringLiteral("A"), QLatin1String(matriz), QStringLiteral("A"),
                                         nomeAnterior, &erroMatriz))
                return ex.falha(erroMatriz);
        for (const char* tipo : {"M", "I"})
            if (!AtualizaDescricaoAgrupamento(chave, id, QStringLiteral("A"), QLatin1String(tipo), QStringLiteral("A"),
                                              nomeAnterior, &erroMatriz))
                return ex.falha(erroMatriz);
        return true;
    });
}

bool LeComplexo(const ChaveRelatorio& chave, qint64 id, std::optional<RegistroComplexo>& complexo,
                ListasComplexo& listas, QSqlError* erro)
{
    Execucao ex;
    const auto linha = ex.seleciona(QStringLiteral("SELECT ") + kColunas.join(QStringLiteral(", ")) +
                                        QStringLiteral(" FROM tb_Agua_Mineral_Mina_Minerador") + kDoComplexo,
                                    doComplexo(chave, id));
    const auto posicoes = unidades::LePosicionamentos(ex, chave, TipoUnidade::AguaMineral, id);
    const auto pontos = unidades::LePontos(ex, chave, TipoUnidade::AguaMineral, id);
    // One check for all three reads: the results are dereferenced only after it. On failure the
    // caller's complex and lists keep what they had.
    if (!ex.entregaErro(erro))
        return false;
    listas = ListasComplexo();
    // A missing complex is not a failure: the method returns true with no complex and with both
    // lists empty.
    if (linha->isEmpty()) {
        complexo.reset();
        return true;
    }
    // The indexes follow kColunas: 0 is the name, 7 the expiry date, 8 the issuing body. A column
    // added in the middle of that list shifts every index after it.
    const QVariantList& l = linha->first();
    RegistroComplexo c;
    c.descAguaMineral = l.at(0).toString();
    c.endereco = Opcional<QString>(l.at(1));
    c.idMunicipio = Opcional<qint64>(l.at(2));
    c.inicioOperacao = Opcional<QString>(l.at(3));
    c.totalFonteCaptacao = Opcional<qint64>(l.at(4));
    c.nomeComercialAgua = Opcional<QString>(l.at(5));
    c.numeroLicencaOperacao = Opcional<QString>(l.at(6));
    if (!l.at(7).isNull()) {
        // The reverse of data(): 2024-03-05 comes back as 05/03/2024, and a text that is not an
        // ISO date is returned as stored.
        const QDate d = QDate::fromString(l.at(7).toString(), Qt::ISODate);
        c.dataValidade = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : l.at(7).toString();
    }
    c.orgaoAmbientalEmissor = Opcional<QString>(l.at(8));
    complexo = c;
    listas.posicionamentos = *posicoes;
    listas.pontos = *pontos;
    return true;
}

bool ExisteComplexoDescricao(const ChaveRelatorio& chave, const QString& nome, std::optional<qint64> exceto,
                             bool& existe, QSqlError* erro)
{
    Execucao ex;
    // Without an id to leave out, -1 is compared. A null would not do: in SQL a comparison with
    // null is never true, so no row would match and every name would seem free.
    const bool achou = ex.existe(QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_Mina_Minerador WHERE "
                                                "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND DescAguaMineral = ? AND "
                                                "IdAguaMineral <> ?"),
                                 {chave.declarante, chave.anoBase, nome, QVariant::fromValue(exceto.value_or(-1))});
    if (!ex.entregaErro(erro))
        return false;
    existe = achou;
    return true;
}

bool TemDependentesComplexo(const ChaveRelatorio& chave, qint64 id, bool& tem, QSqlError* erro)
{
    // One EXISTS per dependent table, joined by OR, so a single row in one of them is enough for a
    // yes.
    QStringList partes;
    for (const char* tabela : {"tb_Mina_Minerador_Investimento", "tb_Mina_Minerador_Mao_Obra", "tb_Mina_VELM_Minerador",
                               "tb_Mina_Minerador_Responsavel_Tecnico_Lavra", "tb_Agua_Mineral_Projecao_Producao",
                               "tb_Mina_Minerador_Insumo", "tb_Agua_Mineral_Maquina_Equipamento"})
        partes << QStringLiteral("EXISTS (SELECT 1 FROM ") + QLatin1String(tabela) + kDoComplexo + QLatin1Char(')');
    // The id column has another name here, so kDoComplexo does not fit. The placeholders still
    // stand for declarant, base year and id, which lets the loop below bind this part like the
    // others.
    partes << QStringLiteral("EXISTS (SELECT 1 FROM tb_Matriz_Energetica_Hidrica_Detalhe WHERE MineradorCPF_CNPJ = ? "
                             "AND AnoBaseZev = ? AND IdMina_Usina_Agua = ? AND Matriz IN ('E', 'H') AND "
                             "AguaMineral <> 0)");
    QVariantList valores;
    // Each part repeats the same three placeholders, so the eight parts need 24 values.
    for (qsizetype i = 0; i < partes.size(); ++i)
        valores << doComplexo(chave, id);
    Execucao ex;
    const bool achou = ex.existe(QStringLiteral("SELECT 1 WHERE ") + partes.join(QStringLiteral(" OR ")), valores);
    if (!ex.entregaErro(erro))
        return false;
    tem = achou;
    return true;
}

bool ExcluiComplexo(const ChaveRelatorio& chave, qint64 id, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // A false answer can mean no such row or a failed query. ex.ok() tells them apart: after a
        // failure the database's own error stands, and only a real absence is refused as not
        // registered.
        if (!ex.existe(QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_Mina_Minerador") + kDoComplexo,
                       doComplexo(chave, id)))
            return ex.ok() && ex.recusa(kNaoCadastrado);
        // The cascade reads the complex's name from its row, so the row goes last.
        QSqlError erroCascata;
        // A failure in the cascade ends the transaction's work here, before the lists and the
        // complex's own row are deleted.
        if (!ExcluiDependenciasAguaMineral(chave, QString(), QString(), QString::number(id), QString(), QString(), 12,
                                           &erroCascata))
            return ex.falha(erroCascata);
        for (const char* tabela :
             {"tb_Mina_Posicionamento_Geopolitico", "tb_Coordenada_Geografica_Mina", "tb_Agua_Mineral_Mina_Minerador"})
            ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDoComplexo, doComplexo(chave, id));
        return ex.ok();
    });
}

ConsultaLista ConsultaMunicipiosComplexo(const ChaveRelatorio& chave)
{
    // Both conditions are tested for each VELM of a municipality, so the municipality is offered
    // while one of them passes. That VELM needs a substance 4 or 5 and no characterization row
    // marked 'N'; having no such row at all also passes. DISTINCT keeps a municipality with
    // several from being repeated.
    return {QStringLiteral(
                "SELECT DISTINCT u.IdMunicipio, u.IdUF || ' - ' || u.DescMunicipio AS Localizacao "
                "FROM tb_Municipio_VELM_Minerador mv JOIN tb_Municipio u ON u.IdMunicipio = mv.IdMunicipio "
                "WHERE mv.MineradorCPF_CNPJ = ? AND mv.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                "tb_Substancia_VELM_Minerador sv WHERE sv.MineradorCPF_CNPJ = mv.MineradorCPF_CNPJ AND sv.AnoBaseZev "
                "= mv.AnoBaseZev AND sv.VELM = mv.VELM AND sv.AnoVELM = mv.AnoVELM AND sv.IdSubstancia IN (4, 5)) "
                "AND NOT EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional c WHERE "
                "c.MineradorCPF_CNPJ = mv.MineradorCPF_CNPJ AND c.AnoBaseZev = mv.AnoBaseZev AND c.VELM = mv.VELM "
                "AND c.AnoVELM = mv.AnoVELM AND c.VELMInformacao = 'N')"),
            {chave.declarante, chave.anoBase}};
}

bool InicioOperacaoValido(const QString& texto, const QString& anoBase)
{
    // No digit means the field was left blank, which is allowed. One to five digits are a start
    // left unfinished and are refused.
    const qsizetype digitos = std::count_if(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
    if (digitos == 0)
        return true;
    if (digitos < 6)
        return false;
    // Reads the month from the first two characters and the year from the last four. With a base
    // year of 2023, 03/1998 passes while 13/2020 and 01/2024 fail. The month is not limited within
    // the base year, so 12/2023 passes.
    const int ano = texto.right(4).toInt();
    const int mes = texto.left(2).toInt();
    return ano >= 1900 && ano <= anoBase.toInt() && mes >= 1 && mes <= 12;
}

bool DataValidadeValida(const QString& texto)
{
    if (vazio(texto))
        return true;
    // The year is read at its place in dd/MM/yyyy, so 15/08/1899 is refused before ValidaData is
    // asked. Unlike the start of operation, this date is not compared with the base year.
    return texto.mid(6, 4).toInt() >= 1900 && ValidaData(texto);
}

} // namespace zev::agua
