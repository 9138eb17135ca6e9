/*
 * Stores, changes, removes and reads the mining titles of one report, a title being identified by
 * declarant, base year, process number and process year. The reading functions run their queries
 * on one Execucao and ask for its error once they are done. The writing functions wrap their steps
 * in EmTransacao: they validate or look up the title first, then keep the main substances, groups
 * and dependent rows in step with the title row and its substance and municipality links. Order
 * matters there, since the upkeep helpers read rows that later steps move or delete. Remaining
 * functions build query texts with their bound values for lists shown elsewhere.
 */
#include "rights/legal/CaracterizacaoLegal.h"

#include "controls/TelaCapitulo.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "maintenance/CascataItens.h"
#include "maintenance/CascataUnidades.h"
#include "rights/legal/GrupamentoMineiro.h"
#include "rights/legal/SubstanciaPrincipal.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"

#include <algorithm>

namespace zev::direitos {

namespace {

// The tables that hold rows keyed by a title of the report, besides the title's own row. A parent comes
// before the tables keyed by it (the CFEM groups, the reserve substances, the water CFEM), so that every
// row moved finds its parent under the new number.
constexpr const char* kTabelasDoTitulo[] = {
    "tb_Substancia_VELM_Minerador",
    "tb_Municipio_VELM_Minerador",
    "tb_VELM_Minerador_Caracterizacao_Operacional",
    "tb_VELM_Minerador_Cessao_Arrendamento",
    "tb_Mina_VELM_Minerador",
    "tb_Recurso_Mineral_Minerio",
    "tb_Recurso_Mineral_Substancia",
    "tb_Recurso_Mineral_Substancia_KVT",
    "tb_Mov_Producao_Bruta_Minerio",
    "tb_Mov_Producao_Bruta_Producao",
    "tb_Mov_Producao_Bruta_Venda",
    "tb_Mov_Producao_Bruta_Consumo",
    "tb_Mov_Producao_Bruta_Tratamento",
    "tb_Mov_Producao_Bruta_Transf_Tratamento",
    "tb_Mov_Producao_Bruta_Transf_Transformacao",
    "tb_Mov_Producao_Bruta_Substancia",
    "tb_Mov_Producao_Bruta_Substancia_KVT",
    "tb_Minerio_Transferencia_Usina",
    "tb_CFEM_Grupo_Minerio",
    "tb_CFEM_Grupo_Minerio_Detalhe",
    "tb_CFEM_Producao_Bruta_Apurada",
    "tb_CFEM_Producao_Bruta_Deducao",
    "tb_CFEM_Producao_Bruta_ICMS_Recolhido",
    "tb_CFEM_Producao_Bruta_Recolhida",
    "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia",
    "tb_Agua_Mineral_VELM_Fonte_Captacao",
    "tb_Agua_Mineral_Fonte_Coordenada_Geografica",
    "tb_Agua_Mineral_Fonte_Uso",
    "tb_Fonte_Classificacao_Gases",
    "tb_Fonte_Classificacao_Quimica",
    "tb_Agua_Mineral_Gaseificacao",
    "tb_Agua_Mineral_Movimentacao_Producao",
    "tb_Agua_Mineral_CFEM",
    "tb_Agua_Mineral_CFEM_Apurada",
    "tb_Agua_Mineral_CFEM_Deducao",
    "tb_Agua_Mineral_CFEM_ICMS_Recolhido",
    "tb_Agua_Mineral_CFEM_Recolhida",
    "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",
};

// Four placeholders, filled by chaveDe in this same order. The column names carry no alias, so the
// clause fits statements on a single table; further conditions are appended with AND and their
// values go after the four of the key.
const QString kDoTitulo =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?");

// The order is a contract: kDoTitulo binds these values by position, and the INSERT statements for
// the title and its links list their first four columns in the same order.
QVariantList chaveDe(const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    return {chave.declarante, chave.anoBase, processo.VELM, processo.AnoVELM};
}

// Reads a date column stored as ISO text. Null, empty or impossible dates all come out as no date:
// "2010-03-05" gives 5 March 2010, "2010-02-30" gives nullopt.
std::optional<QDate> data(const QVariant& valor)
{
    const QDate d = QDate::fromString(valor.toString(), Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// A shown date ("dd/mm/yyyy") as stored: Null when the field is empty, refused when it is no date.
bool dataGravada(Execucao& ex, const QString& texto, QVariant& valor)
{
    if (!ContemNumero(texto)) {
        valor = QVariant();
        return true;
    }
    if (!ValidaData(texto))
        return ex.recusa(TextoMensagem(153));
    // The stored form is the one data() reads back: "05/03/2010" becomes "2010-03-05".
    valor = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
    return true;
}

// The columns of the title row from the screen's fields, refused where a field cannot be stored.
struct ColunasTitulo {
    // The number and year as typed on the screen, which for an edited title may differ from those
    // it is stored under.
    ProcessoVELM processo;
    int diploma = 0;
    QVariant dou;
    // Stays Null for a kind of legal title that has no validity date.
    QVariant validade;
    double area = 0;
};

// Checks the fields in a fixed order (process number, kind and area, DOU date, validity date) and
// records the message of the first one refused. On false, c may be partly filled, so callers give
// it up and write nothing from it.
bool colunasTitulo(Execucao& ex, const ChaveRelatorio& chave, const DadosTitulo& d, ColunasTitulo& c)
{
    // The number is judged before DoTexto splits it, so that the key columns come from a text
    // already found valid for the base year.
    switch (VerificaNumeroProcesso(d.processo, chave.anoBase)) {
    case SituacaoNumeroProcesso::SemDigitos:
    case SituacaoNumeroProcesso::Incompleto:
        return ex.recusa(TextoMensagem(157));
    case SituacaoNumeroProcesso::AnoInvalido:
        return ex.recusa(TextoMensagem(165));
    case SituacaoNumeroProcesso::Valido:
        break;
    }
    const std::optional<double> area = LeNumero(d.area);
    if (!d.idDiplomaLegal || !area)
        return ex.recusa(TextoMensagem(109));
    c.processo = ProcessoVELM::DoTexto(d.processo);
    c.diploma = *d.idDiplomaLegal;
    c.area = *area;
    if (!dataGravada(ex, d.dou, c.dou))
        return false;
    // For a kind without validity the field is not even looked at: whatever was typed there is
    // dropped rather than refused, and the column is written as Null.
    c.validade = QVariant();
    if (DiplomaComValidade(c.diploma)) {
        // dataGravada would accept an empty field as Null; for these kinds the date is mandatory,
        // so the empty case is refused here first.
        if (!ContemNumero(d.dataValidade))
            return ex.recusa(TextoMensagem(109));
        return dataGravada(ex, d.dataValidade, c.validade);
    }
    return true;
}

// The group's year is the year of the leader's DOU field; a field without a whole year gives none.
QString anoGrupamento(const QString& dou)
{
    // "05/03/2010" gives "2010", while "05/03/10" gives "3/10", which fails the digit test. The
    // length must be tested as well, because right(4) returns a shorter text whole and all_of is
    // true for an empty one.
    const QString ano = dou.right(4);
    const bool completo = ano.size() == 4 && std::all_of(ano.begin(), ano.end(), [](QChar c) { return c.isDigit(); });
    return completo ? ano : QString();
}

// Gives the kind the title is stored with and doubles as the check that the title exists. No value
// means either that the query failed or that the title has no row, the latter recorded as a
// refusal; callers stop with false in both cases.
std::optional<int> diplomaArmazenado(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdDiplomaLegal FROM tb_VELM_Minerador") + kDoTitulo,
                                     chaveDe(chave, processo));
    if (!linhas)
        return std::nullopt;
    if (linhas->isEmpty()) {
        ex.recusa(kTituloNaoCadastrado);
        return std::nullopt;
    }
    return linhas->first().at(0).toInt();
}

// A failed query must not be taken for a missing title: callers consult ex.ok() or entregaErro
// before they rely on a negative answer.
bool titulo(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    return ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador") + kDoTitulo, chaveDe(chave, processo));
}

// Tells whether taking the substance off the title would leave data behind that depends on it.
// Reserve rows for the substance are enough; for a water substance, so is being the last water of
// a title linked to a mineral-water complex.
bool afetaSubstancia(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia)
{
    if (ex.existe(QStringLiteral("SELECT 1 FROM tb_Recurso_Mineral_Substancia") + kDoTitulo +
                      QStringLiteral(" AND IdSubstancia = ?"),
                  chaveDe(chave, processo) + QVariantList{idSubstancia}))
        return true;
    if (!SubstanciaAgua(idSubstancia))
        return false;
    // The title's only water substance, while the title belongs to a mineral-water complex.
    const qint64 aguas = ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Substancia_VELM_Minerador") + kDoTitulo +
                                      QStringLiteral(" AND IdSubstancia IN (4, 5)"),
                                  chaveDe(chave, processo))
                             .toLongLong();
    // With both 4 and 5 linked to the title the count is 2 and the answer is no, since one water
    // remains after the removal. With one of them linked it is 1, and the title's mine links
    // decide.
    return aguas == 1 && ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_VELM_Minerador") + kDoTitulo +
                                       QStringLiteral(" AND IdAguaMineral IS NOT NULL"),
                                   chaveDe(chave, processo));
}

// A municipality matters to the title's data when gross ore production or a water source is
// recorded in it. The second query runs just when the first finds nothing.
bool afetaMunicipio(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio)
{
    const QVariantList valores = chaveDe(chave, processo) + QVariantList{idMunicipio};
    return ex.existe(QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Minerio") + kDoTitulo +
                         QStringLiteral(" AND IdMunicipio = ?"),
                     valores) ||
           ex.existe(QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_VELM_Fonte_Captacao") + kDoTitulo +
                         QStringLiteral(" AND IdMunicipio = ?"),
                     valores);
}

// Writes one link row per id, in list order; the readers sort the links by rowid, so this order is
// the one shown later. The table and column names go into the statement text itself and so must be
// fixed names from the code, while the ids are bound. Repeated ids are not filtered here.
bool gravaItens(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo, const QString& tabela,
                const QString& coluna, const QList<qint64>& ids)
{
    QList<QVariantList> linhas;
    for (const qint64 id : ids)
        linhas << chaveDe(chave, processo) + QVariantList{id};
    return ex.executaLote(QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, %2) "
                                         "VALUES (?, ?, ?, ?, ?)")
                              .arg(tabela, coluna),
                          linhas);
}

// A title row whose number changes: the row under the new number first, then every row keyed by the
// title, then the old row, which has nothing left under it. The database's own cascades would carry most
// of this; stating it keeps the change whole however the relations are declared.
bool renumera(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& antigo, const ColunasTitulo& c,
              const QString& numero)
{
    // Copies the title under its new number, taking the edited values from the screen and
    // GrupamentoMineiro from the old row, as the screen's data does not carry it. Seven values are
    // bound in the select list before the four of the old key, so the two lists must be joined in
    // this order.
    if (!ex.executa(QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                                   "IdDiplomaLegal, Numero, DOU, DataValidade, Area, GrupamentoMineiro) SELECT "
                                   "MineradorCPF_CNPJ, AnoBaseZev, ?, ?, ?, ?, ?, ?, ?, GrupamentoMineiro FROM "
                                   "tb_VELM_Minerador") +
                        kDoTitulo,
                    QVariantList{c.processo.VELM, c.processo.AnoVELM, c.diploma, numero, c.dou, c.validade, c.area} +
                        chaveDe(chave, antigo)))
        return false;
    // Child rows can move now that both the old and the new title row exist. A table keyed by the
    // title but absent from the list would be left to whatever cascade the database declares when
    // the old row goes.
    for (const char* tabela : kTabelasDoTitulo)
        if (!ex.executa(QStringLiteral("UPDATE %1 SET VELM = ?, AnoVELM = ?").arg(QLatin1String(tabela)) + kDoTitulo,
                        QVariantList{c.processo.VELM, c.processo.AnoVELM} + chaveDe(chave, antigo)))
            return false;
    // The group table is not in the list above, as it refers to processes by number and year
    // without the declarant; its references are changed in a separate step, once the old title row
    // is gone.
    return ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador") + kDoTitulo, chaveDe(chave, antigo)) &&
           RenumeraGrupamentos(ex, chave, antigo, c.processo);
}

} // namespace

// ---- Reading ------------------------------------------------------------------------------------

bool SituacaoDoProcesso(const ChaveRelatorio& chave, const ProcessoVELM& processo, SituacaoProcesso& situacao,
                        QSqlError* erro)
{
    // Three independent questions about one process number: is it a title of this report, which
    // process leads the group it is in, and does it lead a group itself. The answers gather in a
    // local value, so the caller's situacao is unchanged if any query fails.
    Execucao ex;
    SituacaoProcesso lida;
    lida.cadastrado = titulo(ex, chave, processo);
    // Groups are searched by process number alone, not by declarant or base year, and rows marked
    // as excluded are passed over. If several leaders claim the process, the row stored first
    // wins.
    const auto lider = ex.seleciona(QStringLiteral("SELECT VELMGrupador, AnoVELMGrupador FROM tb_Grupamento_Mineiro "
                                                   "WHERE VELM = ? AND AnoVELM = ? AND Exclusao = 0 ORDER BY rowid "
                                                   "LIMIT 1"),
                                    {processo.VELM, processo.AnoVELM});
    if (lider && !lider->isEmpty())
        lida.lider = ProcessoVELM{lider->first().at(0).toString(), lider->first().at(1).toString()};
    lida.lideraGrupamento = ex.existe(QStringLiteral("SELECT 1 FROM tb_Grupamento_Mineiro WHERE VELMGrupador = ? AND "
                                                     "AnoVELMGrupador = ? AND Exclusao = 0"),
                                      {processo.VELM, processo.AnoVELM});
    if (!ex.entregaErro(erro))
        return false;
    situacao = lida;
    return true;
}

// A title that does not exist is not an error: the function returns true and leaves the optional
// empty. False means that a query failed, and then the caller's value is not touched.
bool LeTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<TituloArmazenado>& titulo,
              QSqlError* erro)
{
    Execucao ex;
    const QString daLigacao = QStringLiteral(" WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.VELM = ? "
                                             "AND x.AnoVELM = ? ORDER BY x.rowid");
    // The LEFT JOIN keeps a title readable when its kind is not in the catalogue; description and
    // abbreviation are then empty. The links below use inner joins instead, so a link without a
    // catalogue entry is left out.
    const auto linha = ex.seleciona(QStringLiteral("SELECT v.IdDiplomaLegal, d.DescDiplomaLegal, d.Sigla, v.Numero, "
                                                   "v.DOU, v.DataValidade, v.Area FROM tb_VELM_Minerador v LEFT JOIN "
                                                   "tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal WHERE "
                                                   "v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.VELM = ? AND "
                                                   "v.AnoVELM = ?"),
                                    chaveDe(chave, processo));
    const auto substancias = ex.seleciona(
        QStringLiteral("SELECT x.IdSubstancia, s.DescSubstancia || ' (' || ifnull(s.UnidadeReserva, '') || ')' FROM "
                       "tb_Substancia_VELM_Minerador x JOIN tb_Substancia s ON s.IdSubstancia = x.IdSubstancia") +
            daLigacao,
        chaveDe(chave, processo));
    const auto municipios = ex.seleciona(QStringLiteral("SELECT x.IdMunicipio, m.IdUF || '-' || m.DescMunicipio FROM "
                                                        "tb_Municipio_VELM_Minerador x JOIN tb_Municipio m ON "
                                                        "m.IdMunicipio = x.IdMunicipio") +
                                             daLigacao,
                                         chaveDe(chave, processo));
    // The three results are dereferenced below without further tests, so this check has to come
    // before any use of them.
    if (!ex.entregaErro(erro))
        return false;
    if (linha->isEmpty()) {
        titulo.reset();
        return true;
    }
    const QVariantList& l = linha->first();
    TituloArmazenado t;
    t.processo = processo;
    t.idDiplomaLegal = l.at(0).toInt();
    t.descDiplomaLegal = l.at(1).toString();
    t.sigla = l.at(2).toString();
    t.numero = l.at(3).toString();
    t.dou = data(l.at(4));
    t.dataValidade = data(l.at(5));
    // A Null area stays unset, which keeps it distinct from an area of 0.
    if (!l.at(6).isNull())
        t.area = l.at(6).toDouble();
    for (const QVariantList& s : *substancias)
        t.substancias << ItemLista{s.at(0).toLongLong(), s.at(1).toString()};
    for (const QVariantList& m : *municipios)
        t.municipios << ItemLista{m.at(0).toLongLong(), m.at(1).toString()};
    // The group members are read by another helper that reports straight into erro; the output is
    // assigned after it, when nothing can fail any more.
    if (!MembrosGrupamento(processo, t.processosAgrupados, erro))
        return false;
    titulo = t;
    return true;
}

namespace {

// The titles the grid lists: those whose legal title the catalogue holds (the grid shows its abbreviation).
const QString kListadoNaGrade = QStringLiteral(" IN (SELECT IdDiplomaLegal FROM tb_Diploma_Legal)");

} // namespace

// The filter on the kind mirrors the inner join in LinhasGradeTitulos, so this count is the number
// of rows the grid can page through. titulos is written before the error is checked and means
// something just when the function returns true.
bool ContaTitulosGrade(const ChaveRelatorio& chave, int& titulos, QSqlError* erro)
{
    Execucao ex;
    const QVariant n = ex.valor(QStringLiteral("SELECT count(*) FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? "
                                               "AND AnoBaseZev = ? AND IdDiplomaLegal") +
                                    kListadoNaGrade,
                                {chave.declarante, chave.anoBase});
    titulos = n.toInt();
    return ex.entregaErro(erro);
}

// Reads the stretch of at most quantos titles that starts after the first inicio ones. The sort by
// year and then number must stay the same as the comparison in LinhaDoTitulo, or positions and
// pages would no longer agree. On failure linhas keeps its previous content.
bool LinhasGradeTitulos(const ChaveRelatorio& chave, int inicio, int quantos, QList<LinhaGradeTitulo>& linhas,
                        QSqlError* erro)
{
    // The substances and municipalities of each title come from correlated subqueries of the same
    // statement, one line each in the order stored, after a first line that counts the title's links (a link to
    // no catalogue entry counts and shows no line); the rows skipped before the stretch are walked in the index
    // alone.
    const QString doTitulo = QStringLiteral(" WHERE x.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND x.AnoBaseZev = "
                                            "v.AnoBaseZev AND x.VELM = v.VELM AND x.AnoVELM = v.AnoVELM");
    Execucao ex;
    // The number is stored without punctuation and cut into its first and last three characters:
    // "123456" of year "2001" is shown as "123.456/2001". The cut supposes six digits. The key
    // values bind before LIMIT and OFFSET, hence quantos ahead of inicio.
    const auto lidas = ex.seleciona(
        QStringLiteral("SELECT substr(v.VELM, 1, 3) || '.' || substr(v.VELM, -3) || '/' || v.AnoVELM, d.Sigla, "
                       "v.Numero, v.DOU, "
                       "(SELECT count(*) || char(10) || ifnull(group_concat(t, char(10)), '') FROM (SELECT "
                       "s.DescSubstancia AS t FROM tb_Substancia_VELM_Minerador x LEFT JOIN tb_Substancia s ON "
                       "s.IdSubstancia = x.IdSubstancia") +
            doTitulo +
            QStringLiteral(" ORDER BY x.rowid)), (SELECT count(*) || char(10) || ifnull(group_concat(t, char(10)), "
                           "'') FROM (SELECT m.IdUF || ' - ' || m.DescMunicipio AS t FROM "
                           "tb_Municipio_VELM_Minerador x LEFT JOIN tb_Municipio m ON m.IdMunicipio = x.IdMunicipio") +
            doTitulo +
            QStringLiteral(" ORDER BY x.rowid)) FROM tb_VELM_Minerador v JOIN tb_Diploma_Legal d ON "
                           "d.IdDiplomaLegal = v.IdDiplomaLegal WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? "
                           "ORDER BY v.AnoVELM, v.VELM LIMIT ? OFFSET ?"),
        {chave.declarante, chave.anoBase, quantos, inicio});
    if (!ex.entregaErro(erro))
        return false;
    // The count and the lines of a title's substances or municipalities.
    const auto separa = [](const QVariant& valor, int& quantos) {
        // Three links, one of them without a catalogue entry, arrive as "3", "A" and "B" on
        // separate lines: count(*) includes the missing name, group_concat skips it. The result is
        // 3 and the text "A" and "B". A title without links arrives as "0" and a line break,
        // giving 0 and an empty text.
        const QString texto = valor.toString();
        const qsizetype fim = texto.indexOf(u'\n');
        quantos = texto.left(fim).toInt();
        return texto.mid(fim + 1);
    };
    linhas.clear();
    linhas.reserve(lidas->size());
    for (const QVariantList& l : *lidas) {
        const std::optional<QDate> dou = data(l.at(3));
        int substancias = 0;
        int municipios = 0;
        QString textoSubstancias = separa(l.at(4), substancias);
        QString textoMunicipios = separa(l.at(5), municipios);
        // The last field is the height of the row in text lines: two substances and five
        // municipalities need 5. It is 0 for a title without links, which TamanhoGrid raises to 1.
        linhas << LinhaGradeTitulo{l.at(0).toString(),
                                   l.at(1).toString(),
                                   l.at(2).toString(),
                                   dou ? dou->toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                   std::move(textoSubstancias),
                                   std::move(textoMunicipios),
                                   std::max(substancias, municipios)};
    }
    return true;
}

// Gives the zero-based position of a title in the grid, usable as inicio for LinhasGradeTitulos.
// No value means the title does not exist or its kind is not in the catalogue, so the grid does
// not list it.
bool LinhaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<int>& linha,
                   QSqlError* erro)
{
    // The titles listed before it, counted in the index of the grid's order.
    Execucao ex;
    // The pair comparison looks at the year first and the number second. Among 100.200/1998,
    // 300.100/1998 and 050.000/2001, the last one has two titles before it and gets 2, although
    // its number is the smallest.
    const auto lidas = ex.seleciona(
        QStringLiteral("SELECT (SELECT count(*) FROM tb_VELM_Minerador a WHERE a.MineradorCPF_CNPJ = "
                       "v.MineradorCPF_CNPJ AND a.AnoBaseZev = v.AnoBaseZev AND (a.AnoVELM, a.VELM) < (v.AnoVELM, "
                       "v.VELM) AND a.IdDiplomaLegal") +
            kListadoNaGrade +
            QStringLiteral(
                ") FROM tb_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.VELM = ? "
                "AND v.AnoVELM = ? AND v.IdDiplomaLegal") +
            kListadoNaGrade,
        chaveDe(chave, processo));
    if (!ex.entregaErro(erro))
        return false;
    linha = lidas->isEmpty() ? std::nullopt : std::optional<int>(lidas->first().first().toInt());
    return true;
}

// The height shared by the rows is that of the tallest one: heights 0, 2 and 5 give 5, and an
// empty list gives 1.
int TamanhoGrid(const QList<LinhaGradeTitulo>& linhas)
{
    // A title without substances or municipalities still shows one line.
    int maior = 1;
    for (const LinhaGradeTitulo& l : linhas)
        maior = std::max(maior, l.linhas);
    return maior;
}

// Counts the titles whatever their kind, so the total can exceed that of ContaTitulosGrade, which
// leaves out kinds absent from the catalogue.
bool TotalProcessos(const ChaveRelatorio& chave, qint64& total, QSqlError* erro)
{
    Execucao ex;
    const QVariant n = ex.valor(
        QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {chave.declarante, chave.anoBase});
    if (!ex.entregaErro(erro))
        return false;
    total = n.toLongLong();
    return true;
}

// Returns the statement and its values without running it. With no kind chosen the whole catalogue
// is offered. The label has two spaces before the unit where LeTitulo puts one, so entries of the
// two lists are to be matched by id, not by text.
ConsultaLista ConsultaSubstancias(std::optional<int> idDiplomaLegal)
{
    const QString selecao =
        QStringLiteral("SELECT IdSubstancia, DescSubstancia || '  (' || ifnull(UnidadeReserva, '') || ')' AS "
                       "DescSubstancia FROM tb_Substancia");
    if (!idDiplomaLegal)
        return {selecao, {}};
    // Reserves in cubic metres are never a title's substance; the kinds with a validity date admit no water.
    const QString semAgua =
        DiplomaComValidade(*idDiplomaLegal) ? QStringLiteral(" AND IdSubstancia NOT IN (4, 5)") : QString();
    // In SQL a Null unit compared with <> is not true, so substances without a reserve unit also
    // drop out once a kind is chosen.
    return {selecao + QStringLiteral(" WHERE UnidadeReserva <> ?") + semAgua, {QStringLiteral("m³")}};
}

ConsultaLista ConsultaMunicipios(const QString& uf)
{
    return {QStringLiteral("SELECT IdMunicipio, DescMunicipio, IdUF FROM tb_Municipio WHERE IdUF = ?"), {uf}};
}

// Offers the same titles as the grid through the same join, but states no order. The formatted
// number takes the column name VELM, so a reader of that column gets "123.456/2001" and not the
// stored key.
ConsultaLista ConsultaTitulosGrade(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT substr(v.VELM, 1, 3) || '.' || substr(v.VELM, -3) || '/' || v.AnoVELM AS VELM FROM "
                           "tb_VELM_Minerador v JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal "
                           "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

bool TemCaracterizacaoOperacional(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& tem, QSqlError* erro)
{
    Execucao ex;
    tem = ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional") + kDoTitulo,
                    chaveDe(chave, processo));
    return ex.entregaErro(erro);
}

// Answers beforehand the question RetiraSubstancia puts again inside its own transaction, so the
// removal does not depend on an earlier answer that may have gone stale. RetiradaMunicipioAfeta
// stands in the same relation to RetiraMunicipio.
bool RetiradaSubstanciaAfeta(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia,
                             bool& afeta, QSqlError* erro)
{
    Execucao ex;
    afeta = afetaSubstancia(ex, chave, processo, idSubstancia);
    return ex.entregaErro(erro);
}

bool RetiradaMunicipioAfeta(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio, bool& afeta,
                            QSqlError* erro)
{
    Execucao ex;
    afeta = afetaMunicipio(ex, chave, processo, idMunicipio);
    return ex.entregaErro(erro);
}

// ---- Writing ------------------------------------------------------------------------------------

bool AdicionarRegistroTabelas(const ChaveRelatorio& chave, const DadosTitulo& dados,
                              const QStringList& processosAgrupados, bool substanciaAlterada, QSqlError* erro)
{
    // Adding a title is one transaction: validation, the duplicate check, main substances, group,
    // title row and links, stopping at the first step that fails.
    return EmTransacao(erro, [&](Execucao& ex) {
        ColunasTitulo c;
        if (!colunasTitulo(ex, chave, dados, c))
            return false;
        if (titulo(ex, chave, c.processo))
            return ex.recusa(TextoMensagem(112));
        QSqlError falha;
        // ok() separates "no such title" from a lookup that failed. The main-substance helper does
        // not work on ex but reports into its own error, which ex.falha then takes over. It
        // receives the substances as a list, because their links are not stored yet.
        if (!ex.ok() ||
            !AtribuirSubstanciaPrincipal(chave, c.processo, dados.substancias, true, substanciaAlterada, &falha))
            return ex.falha(falha);
        if (c.diploma == kDiplomaGrupamentoMineiro &&
            !GravaProcessosAgrupados(ex, c.processo, processosAgrupados, dados.numero, anoGrupamento(dados.dou)))
            return false;
        // The title row goes in before the municipality and substance rows that carry its key.
        // GrupamentoMineiro is not named, so it takes the column's default.
        return ex.executa(QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                                         "IdDiplomaLegal, Numero, DOU, DataValidade, Area) VALUES (?, ?, ?, ?, ?, ?, "
                                         "?, ?, ?)"),
                          chaveDe(chave, c.processo) +
                              QVariantList{c.diploma, dados.numero, c.dou, c.validade, c.area}) &&
               gravaItens(ex, chave, c.processo, QStringLiteral("tb_Municipio_VELM_Minerador"),
                          QStringLiteral("IdMunicipio"), dados.municipios) &&
               gravaItens(ex, chave, c.processo, QStringLiteral("tb_Substancia_VELM_Minerador"),
                          QStringLiteral("IdSubstancia"), dados.substancias);
    });
}

bool AlterarRegistro(const ChaveRelatorio& chave, const QString& processoAnterior, const DadosTitulo& dados,
                     const QStringList& processosAgrupados, bool substanciaAlterada, QSqlError* erro)
{
    // Works with two numbers, the one the title is stored under and the one now on the screen. The
    // municipality and substance links are not rewritten from dados here; they change through the
    // Adiciona and Retira functions, and a new number moves them as they are.
    return EmTransacao(erro, [&](Execucao& ex) {
        const ProcessoVELM antigo = ProcessoVELM::DoTexto(processoAnterior);
        ColunasTitulo c;
        if (!colunasTitulo(ex, chave, dados, c))
            return false;
        const std::optional<int> diploma = diplomaArmazenado(ex, chave, antigo);
        if (!diploma)
            return false;
        const bool renumerado = c.processo != antigo;
        // Checked just for a changed number, as otherwise the title would find its own row and be
        // refused as a duplicate.
        if (renumerado && titulo(ex, chave, c.processo))
            return ex.recusa(TextoMensagem(112));
        if (!PermiteTrocaDiploma(*diploma, c.diploma))
            return ex.recusa(kDiplomaIncompativel);
        QSqlError falha;
        // Uses the old number because the title's rows are still stored under it; after renumera
        // this call would look for a title that is gone.
        if (!ex.ok() ||
            !AtribuirSubstanciaPrincipal(chave, antigo, dados.substancias, false, substanciaAlterada, &falha))
            return ex.falha(falha);
        const bool gravado =
            renumerado
                ? renumera(ex, chave, antigo, c, dados.numero)
                : ex.executa(QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = ?, Numero = ?, DOU = "
                                            "?, DataValidade = ?, Area = ?") +
                                 kDoTitulo,
                             QVariantList{c.diploma, dados.numero, c.dou, c.validade, c.area} + chaveDe(chave, antigo));
        if (!gravado)
            return false;
        // By now the title is stored under c.processo, and a changed number has been carried into
        // the groups, so both helpers get the new number. Which one runs depends on the kind being
        // saved, not on the one stored before.
        return c.diploma == kDiplomaGrupamentoMineiro
                   ? GravaProcessosAgrupados(ex, c.processo, processosAgrupados, dados.numero, anoGrupamento(dados.dou))
                   : MarcaProcessosAgrupados(ex, chave, c.processo, processosAgrupados);
    });
}

bool ExcluirRegistro(const ChaveRelatorio& chave, const ProcessoVELM& processo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const std::optional<int> diploma = diplomaArmazenado(ex, chave, processo);
        if (!diploma)
            return false;
        // Read before anything is deleted, since the list is walked again after the cascade.
        const auto substancias = ex.seleciona(QStringLiteral("SELECT IdSubstancia FROM tb_Substancia_VELM_Minerador") +
                                                  kDoTitulo + QStringLiteral(" ORDER BY rowid"),
                                              chaveDe(chave, processo));
        const bool caracterizado =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional") + kDoTitulo,
                      chaveDe(chave, processo));
        // Guards the dereference of substancias below and keeps a failed lookup from passing for a
        // title without operational data, which would skip the cascade.
        if (!ex.ok())
            return false;
        // The upkeep reads the title's links to mines, which the cascade deletes: it runs before the cascade,
        // and once more after it, when the mines this title alone reached have become unlinked ones that take
        // the substance the other titles leave.
        QSqlError falha;
        // One upkeep pass: the title's substances one by one in the order stored, then the
        // assignment for the removal of the title as a whole. It stops at the first failure and
        // leaves the reason in falha.
        const auto mantemPrincipais = [&] {
            for (const QVariantList& s : *substancias)
                if (!VerifExcluirSP(chave, processo, s.at(0).toLongLong(), &falha))
                    return false;
            return AtribuirSubstanciaPrincipalExclusao(chave, processo, &falha);
        };
        if (!mantemPrincipais())
            return ex.falha(falha);
        // A title without operational characterisation has no cascade to run, and the single pass
        // above is enough for it.
        if (caracterizado &&
            (!ExcluiProcesso(chave, processo.VELM, processo.AnoVELM, 1, &falha) || !mantemPrincipais()))
            return ex.falha(falha);
        if (*diploma == kDiplomaGrupamentoMineiro && !ExcluiAgrupadosIncluidos(ex, chave, processo))
            return false;
        // The link rows go first and the title row last, so no link is left pointing at a deleted
        // title.
        return ex.executa(QStringLiteral("DELETE FROM tb_Substancia_VELM_Minerador") + kDoTitulo,
                          chaveDe(chave, processo)) &&
               ex.executa(QStringLiteral("DELETE FROM tb_Municipio_VELM_Minerador") + kDoTitulo,
                          chaveDe(chave, processo)) &&
               ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador") + kDoTitulo, chaveDe(chave, processo));
    });
}

bool AdicionaSubstancia(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia, QSqlError* erro)
{
    // The stored kind itself is not used: the call refuses a title that does not exist, and an
    // optional holding 0 still counts as found. The main substances are not reassigned at this
    // point; AlterarRegistro hands the substance list to that step.
    return EmTransacao(erro, [&](Execucao& ex) {
        return diplomaArmazenado(ex, chave, processo) &&
               gravaItens(ex, chave, processo, QStringLiteral("tb_Substancia_VELM_Minerador"),
                          QStringLiteral("IdSubstancia"), {idSubstancia});
    });
}

bool AdicionaMunicipio(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        return diplomaArmazenado(ex, chave, processo) &&
               gravaItens(ex, chave, processo, QStringLiteral("tb_Municipio_VELM_Minerador"),
                          QStringLiteral("IdMunicipio"), {idMunicipio});
    });
}

bool RetiraSubstancia(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!diplomaArmazenado(ex, chave, processo))
            return false;
        // Asked before anything is deleted, as the answer comes from the very rows the cascade may
        // remove. The ok() check that follows keeps a failed query from being read as "nothing
        // depends on it".
        const bool afeta = afetaSubstancia(ex, chave, processo, idSubstancia);
        if (!ex.ok())
            return false;
        QSqlError falha;
        if (afeta) {
            ItemRelacionado item;
            item.Tipo = TipoExclusaoItem::SubstanciaTitulo;
            item.VELM = processo.VELM;
            item.AnoVELM = processo.AnoVELM;
            item.IdSubstancia = idSubstancia;
            item.SubstanciaAgua = SubstanciaAgua(idSubstancia);
            if (!ExcluiItemRelacionado(chave, item, &falha))
                return ex.falha(falha);
        }
        // Runs whether or not dependent data was found, and while the link row still exists.
        if (!VerifExcluirSP(chave, processo, idSubstancia, &falha))
            return ex.falha(falha);
        // The extra condition confines the deletion to one link; kDoTitulo alone would take away
        // every substance of the title.
        return ex.executa(QStringLiteral("DELETE FROM tb_Substancia_VELM_Minerador") + kDoTitulo +
                              QStringLiteral(" AND IdSubstancia = ?"),
                          chaveDe(chave, processo) + QVariantList{idSubstancia});
    });
}

bool RetiraMunicipio(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio, QSqlError* erro)
{
    // Follows the order of RetiraSubstancia, dependent data first and the link last, but without a
    // main-substance step, since a municipality has no part in that choice.
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!diplomaArmazenado(ex, chave, processo))
            return false;
        const bool afeta = afetaMunicipio(ex, chave, processo, idMunicipio);
        if (!ex.ok())
            return false;
        if (afeta) {
            ItemRelacionado item;
            item.Tipo = TipoExclusaoItem::MunicipioTitulo;
            item.VELM = processo.VELM;
            item.AnoVELM = processo.AnoVELM;
            item.IdMunicipio = idMunicipio;
            QSqlError falha;
            if (!ExcluiItemRelacionado(chave, item, &falha))
                return ex.falha(falha);
        }
        return ex.executa(QStringLiteral("DELETE FROM tb_Municipio_VELM_Minerador") + kDoTitulo +
                              QStringLiteral(" AND IdMunicipio = ?"),
                          chaveDe(chave, processo) + QVariantList{idMunicipio});
    });
}

} // namespace zev::direitos
