/*
 * Builds and runs the SQL that lists, reads, stores and deletes the technicians' periods, together
 * with the person row each period names. A period is picked by six values: filtroPeriodo writes
 * the conditions and valoresPeriodo the values, so the two must keep one order. The single-row
 * reads share one helper, while the list queries are returned unexecuted. A save, in one
 * transaction, checks the unit and the period, then writes the person and last the period. A
 * deletion, also in one transaction, removes the period first and then decides whether the person
 * goes too.
 */
#include "unidades/tecnico/TecnicoLavra.h"

#include "core/BancoDados.h"
#include "core/Pessoa.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

namespace zev::tecnico {

namespace {

// The person's columns the screen writes: the shared ones, then those of a technician.
const QStringList& colunasPessoa()
{
    // Built once, on the first call. The order of this list is also the order in which gravaPessoa
    // binds the values, and each name is both a column of the person's table and a key of
    // DadosTecnicoLavra::pessoa.
    static const QStringList colunas =
        ColunasPessoa() +
        QStringList{QStringLiteral("IdProfissao"), QStringLiteral("NumeroCREA"), QStringLiteral("IdJurisdicaoCREA")};
    return colunas;
}

// The period's columns shown as the screen's fields take them.
const QString kColunasPeriodo = QStringLiteral(
    "l.IdMina, l.IdAguaMineral, l.ResponsavelTecnicoLavraCPF, "
    "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraPeriodoInicial) AS ResponsavelTecnicoLavraPeriodoInicial, "
    "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraPeriodoFinal) AS ResponsavelTecnicoLavraPeriodoFinal, "
    "l.ResponsavelTecnicoLavraFrequenciaAssistencia, l.ResponsavelTecnicoLavraNumeroART, "
    "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraDataArt) AS ResponsavelTecnicoLavraDataArt, "
    "l.ResponsavelTecnicoLavraIdJurisdicaoART, l.DescFreqAssistenciaOutros");

// Needs the aliases r for the person and u for the municipality in the query that uses it. IdUF
// comes from u, not from the person, so it is Null when the person has no known municipality.
const QString kColunasPessoaLista = QStringLiteral(
    "r.Nome, r.IdProfissao, r.NumeroCREA, r.IdJurisdicaoCREA, r.Endereco, r.Bairro, u.IdUF, r.IdMunicipio, r.CEP, "
    "r.CaixaPostal, r.HomePage, r.Email, r.TelefoneFixo1, r.TelefoneFixo2, r.TelefoneFixo3, r.TelefoneFax1, "
    "r.TelefoneFax2, r.TelefoneFax3, r.TelefoneCelular1, r.TelefoneCelular2, r.TelefoneCelular3, "
    "r.DescProfissaoOutros, r.CONFEA_CREA");

// The condition that picks a period's rows; its columns prefixed with the link table's alias when given. The screen
// stores no period without its two dates, but a recovered copy may hold one: it is picked by its missing dates too.
QString filtroPeriodo(Unidade unidade, const QString& alias = QString())
{
    // The conditions use IS rather than =, because in SQLite NULL = NULL is not true while NULL IS
    // NULL is. An invalid date, bound as Null, therefore picks the rows whose date is missing.
    QStringList condicoes;
    for (const QString& coluna :
         {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), ColunaUnidade(unidade),
          QStringLiteral("ResponsavelTecnicoLavraCPF"), QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial"),
          QStringLiteral("ResponsavelTecnicoLavraPeriodoFinal")})
        condicoes << alias + coluna + QStringLiteral(" IS ?");
    return QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

// The values for the six markers of filtroPeriodo, in the same order: declarant, base year, unit,
// CPF, initial and final date. GravaTecnicoLavra also uses them as the first six values of its
// INSERT, so a change of order here must be made in all three places.
QVariantList valoresPeriodo(const ChaveRelatorio& chave, const PeriodoTecnico& p)
{
    return {chave.declarante, chave.anoBase, p.idUnidade, p.cpf, DataBanco(p.inicial), DataBanco(p.final)};
}

// The report's units of the kind.
QString tabelaUnidades(Unidade unidade)
{
    return unidade == Unidade::Mina ? QStringLiteral("tb_Mina_Minerador")
                                    : QStringLiteral("tb_Agua_Mineral_Mina_Minerador");
}

// The refusal of a new period stored already, in the words of its unit's screen.
QString periodoJaGravado(Unidade unidade)
{
    return unidade == Unidade::Mina
               ? QStringLiteral("O Responsável Técnico pela Execução da Lavra já encontra-se cadastrado para a Mina "
                                "selecionada no período informado.")
               : QStringLiteral("O Responsável Técnico pela Execução da Lavra já encontra-se cadastrado para o "
                                "Complexo de Envasamento e/ou Balneário selecionado no período informado.");
}

// Gives the first row of the query. Both a failure and an empty result give nothing, so a caller
// that must tell them apart has to pass erro and look at it.
std::optional<QSqlRecord> primeiro(const QString& sql, const QVariantList& valores, QSqlError* erro)
{
    Execucao ex;
    const auto linhas = ex.registros(sql, valores);
    ex.entregaErro(erro);
    if (!linhas || linhas->isEmpty())
        return std::nullopt;
    return linhas->first();
}

// The profession's texts: the columns to write, each with its value.
void textosProfissao(const DadosTecnicoLavra& d, QStringList& colunas, QVariantList& valores)
{
    // Adds names and values in pairs, so that the two lists stay aligned for gravaPessoa. A column
    // left out is not touched by an UPDATE, which is how a text not given keeps the stored one.
    // For instance, profession 3 with " Geofísico " and no act adds just DescProfissaoOutros =
    // "Geofísico".
    const QVariant id = d.pessoa.value(QStringLiteral("IdProfissao"));
    const QString descricao = d.descProfissaoOutros.trimmed();
    const QString ato = d.confeaCrea.trimmed();
    // The Null test is needed because a Null QVariant also converts to 0: without it, a person
    // with no profession chosen would have both stored texts erased.
    if (!id.isNull() && id.toLongLong() == 0) {
        colunas << QStringLiteral("DescProfissaoOutros") << QStringLiteral("CONFEA_CREA");
        valores << QVariant() << QVariant();
        return;
    }
    const bool listada = !id.isNull() && (id.toLongLong() == 1 || id.toLongLong() == 2);
    if (listada) {
        // For professions 1 and 2 the written profession is set to Null even when the screen still
        // holds a text, so that none remains from an earlier choice.
        colunas << QStringLiteral("DescProfissaoOutros");
        valores << QVariant();
    } else if (!descricao.isEmpty()) {
        colunas << QStringLiteral("DescProfissaoOutros");
        valores << descricao;
    }
    if (!ato.isEmpty()) {
        colunas << QStringLiteral("CONFEA_CREA");
        valores << ato;
    }
}

// Whether the person is updated or inserted depends on the CPF being stored, not on insere: a new
// period may well name a person already known from another report or unit. Here insere only
// affects the trimming of the address.
bool gravaPessoa(Execucao& ex, const DadosTecnicoLavra& d, bool insere)
{
    QStringList colunas = colunasPessoa();
    QVariantList valores;
    // A key absent from the hash gives an invalid QVariant, stored as Null. On an update this
    // replaces the stored value, so the caller must pass the whole person and not just the changed
    // fields.
    for (const QString& coluna : colunasPessoa())
        valores << d.pessoa.value(coluna);
    if (d.periodo.unidade == Unidade::Mina) {
        colunas << QStringLiteral("UltimaAtualizacao");
        valores << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    textosProfissao(d, colunas, valores);
    const bool existe =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_Responsavel_Tecnico_Lavra WHERE ResponsavelTecnicoLavraCPF = ?"),
                  {d.periodo.cpf});
    // A failed query must not be taken for a CPF that is not stored, which would lead to an
    // INSERT.
    if (!ex.ok())
        return false;
    // The complexes' screen stores the address trimmed, but in the row of a person already known when a new
    // period is added, where it goes as typed.
    const qsizetype endereco = colunas.indexOf(QStringLiteral("Endereco"));
    // The position found in colunas also serves for valores, as both lists grow together. A Null
    // address is skipped because toString would turn it into an empty text, and the column would
    // no longer be Null.
    if (d.periodo.unidade == Unidade::Complexo && (!existe || !insere) && endereco >= 0 && !valores[endereco].isNull())
        valores[endereco] = valores[endereco].toString().trimmed();
    // The CPF appears in the WHERE clause alone, so its value is bound after those of the SET
    // list.
    if (existe) {
        QStringList atribuicoes;
        for (const QString& coluna : std::as_const(colunas))
            atribuicoes << coluna + QStringLiteral(" = ?");
        return ex.executa(QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET ") +
                              atribuicoes.join(QStringLiteral(", ")) +
                              QStringLiteral(" WHERE ResponsavelTecnicoLavraCPF = ?"),
                          valores + QVariantList{d.periodo.cpf});
    }
    // One marker more than there are columns, for the CPF that comes first: with 3 columns the
    // text is "?, ?, ?, ?".
    const QString marcas = QStringLiteral("?, ").repeated(colunas.size()) + QStringLiteral("?");
    return ex.executa(QStringLiteral("INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, ") +
                          colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marcas +
                          QStringLiteral(")"),
                      QVariantList{d.periodo.cpf} + valores);
}

} // namespace

// Only the first 10 characters are read, so a time after the date is ignored: "2023-05-17
// 00:00:00" gives "17/05/2023". A text that is no ISO date gives an empty string, as Null does.
QString DataTela(const QVariant& iso)
{
    if (iso.isNull())
        return QString();
    return QDate::fromString(iso.toString().left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
}

// An invalid date becomes Null. Both the stored columns and the period's filter go through here,
// so a period without a date is looked up in the form in which it is stored.
QVariant DataBanco(const QDate& data)
{
    return data.isValid() ? QVariant(data.toString(Qt::ISODate)) : QVariant();
}

// The result is put directly into the SQL text, as a column name cannot be bound; it can only be
// one of these two literals.
QString ColunaUnidade(Unidade unidade)
{
    return unidade == Unidade::Mina ? QStringLiteral("IdMina") : QStringLiteral("IdAguaMineral");
}

QString ColunaDescricaoUnidade(Unidade unidade)
{
    return unidade == Unidade::Mina ? QStringLiteral("DescMina") : QStringLiteral("DescAguaMineral");
}

// The numbered markers %1 to %3 are filled by one arg call, which leaves the %d, %m and %Y of
// strftime alone because no digit follows their percent sign. A missing date makes Periodo Null,
// since joining text with Null gives Null in SQL.
ConsultaPorGrupos ConsultaTecnicos(const ChaveRelatorio& chave, Unidade unidade)
{
    const QString id = ColunaUnidade(unidade);
    const QString tabela = tabelaUnidades(unidade);
    // Grouped by the units of one name; within a group, a CPF has one name: the name adds nothing to the order.
    const QString linhas =
        QStringLiteral(
            "SELECT u.%3, l.%1, l.ResponsavelTecnicoLavraCPF, r.Nome, "
            "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraPeriodoInicial) AS ResponsavelTecnicoLavraPeriodoInicial, "
            "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraPeriodoFinal) AS ResponsavelTecnicoLavraPeriodoFinal, "
            "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraPeriodoInicial) || ' a ' || "
            "strftime('%d/%m/%Y', l.ResponsavelTecnicoLavraPeriodoFinal) AS Periodo, "
            "CASE l.ResponsavelTecnicoLavraFrequenciaAssistencia WHEN '0' THEN ' DIÁRIA ' "
            "WHEN '1' THEN ' SEMANAL ' WHEN '2' THEN ' QUINZENAL ' WHEN '3' THEN ' MENSAL ' "
            "ELSE ' OUTRA ' END AS FrequenciaAssistencia "
            "FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
            "JOIN %2 u ON u.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND u.AnoBaseZev = l.AnoBaseZev AND u.%1 = l.%1 "
            "LEFT JOIN tb_Responsavel_Tecnico_Lavra r ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
            "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.%1 IN (SELECT value FROM json_each(?)) "
            "ORDER BY l.ResponsavelTecnicoLavraCPF, l.ResponsavelTecnicoLavraPeriodoInicial, "
            "l.ResponsavelTecnicoLavraPeriodoFinal, l.%1 LIMIT ? OFFSET ?")
            .arg(id, tabela, ColunaDescricaoUnidade(unidade));
    // The groups are the report's units by name (a period of a unit no longer listed is left out), each counted
    // when the list reaches it; the person is always stored (the link's key refers to it): a group's periods are
    // counted without it, on the link's index.
    const QString contagem = QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
                                            "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? "
                                            "AND l.%1 IN (SELECT value FROM json_each(?))")
                                 .arg(id);
    // These fill the first two markers of both queries. The ids of the group's units, as a JSON
    // array, come next, and the row query then takes its limit and offset.
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // The count and the rows must select the same periods: a condition added to one is needed in
    // the other, or the list's length would not agree with its rows.
    return {ConsultaUnidadesPorNome(chave, tabela, id, ColunaDescricaoUnidade(unidade)),
            {linhas, relatorio},
            {contagem, relatorio}};
}

ConsultaLista ConsultaUnidadesRelatorio(const ChaveRelatorio& chave, Unidade unidade)
{
    return {QStringLiteral("SELECT %1, %2 FROM %3 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY %1")
                .arg(ColunaUnidade(unidade), ColunaDescricaoUnidade(unidade), tabelaUnidades(unidade)),
            {chave.declarante, chave.anoBase}};
}

// The alias is passed to the filter because the CPF column exists in both joined tables and would
// be ambiguous without it. The municipality is a LEFT JOIN, so a person without one is still
// found, with IdUF Null.
std::optional<QSqlRecord> RegistroDoPeriodo(const ChaveRelatorio& chave, const PeriodoTecnico& periodo, QSqlError* erro)
{
    return primeiro(QStringLiteral("SELECT ") + kColunasPeriodo + QStringLiteral(", ") + kColunasPessoaLista +
                        QStringLiteral(" FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
                                       "JOIN tb_Responsavel_Tecnico_Lavra r "
                                       "ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
                                       "LEFT JOIN tb_Municipio u ON u.IdMunicipio = r.IdMunicipio") +
                        filtroPeriodo(periodo.unidade, QStringLiteral("l.")),
                    valoresPeriodo(chave, periodo), erro);
}

// Reads the link table alone, so the filter needs no alias and the result carries none of the
// person's columns.
std::optional<QSqlRecord> PeriodoArmazenado(const ChaveRelatorio& chave, const PeriodoTecnico& periodo, QSqlError* erro)
{
    return primeiro(QStringLiteral("SELECT ") + kColunasPeriodo +
                        QStringLiteral(" FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l") +
                        filtroPeriodo(periodo.unidade),
                    valoresPeriodo(chave, periodo), erro);
}

// The filter has no unit, so the period may belong to either kind; IdMina and IdAguaMineral both
// come in the record and tell which.
std::optional<QSqlRecord> VinculoNoRelatorio(const ChaveRelatorio& chave, const QString& cpf, QSqlError* erro)
{
    return primeiro(QStringLiteral("SELECT ") + kColunasPeriodo + QStringLiteral(", ") + kColunasPessoaLista +
                        QStringLiteral(" FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
                                       "JOIN tb_Responsavel_Tecnico_Lavra r "
                                       "ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
                                       "LEFT JOIN tb_Municipio u ON u.IdMunicipio = r.IdMunicipio "
                                       "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? "
                                       "AND l.ResponsavelTecnicoLavraCPF = ? LIMIT 1"),
                    {chave.declarante, chave.anoBase, cpf}, erro);
}

std::optional<QSqlRecord> TecnicoLavra(const QString& cpf, QSqlError* erro)
{
    return primeiro(QStringLiteral("SELECT r.ResponsavelTecnicoLavraCPF, ") + kColunasPessoaLista +
                        QStringLiteral(" FROM tb_Responsavel_Tecnico_Lavra r "
                                       "LEFT JOIN tb_Municipio u ON u.IdMunicipio = r.IdMunicipio "
                                       "WHERE r.ResponsavelTecnicoLavraCPF = ?"),
                    {cpf}, erro);
}

// All checks come before the first write. A refusal or failure returns false from the lambda,
// which makes the transaction fail as a whole, so a person is not left changed without the period.
bool GravaTecnicoLavra(const ChaveRelatorio& chave, const DadosTecnicoLavra& d, bool insere, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const Unidade unidade = d.periodo.unidade;
        if (!unidades::ExigeUnidade(ex, chave,
                                    unidade == Unidade::Mina ? unidades::UnidadeRelatorio::Mina
                                                             : unidades::UnidadeRelatorio::Complexo,
                                    {ColunaUnidade(unidade)}, {d.periodo.idUnidade}))
            return false;
        // Serves three times: to look the period up, as the first six values of the INSERT and as
        // the last six of the UPDATE.
        const QVariantList filtro = valoresPeriodo(chave, d.periodo);
        const bool existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra") +
                                          filtroPeriodo(unidade),
                                      filtro);
        if (!ex.ok())
            return false;
        if (insere && existe)
            return ex.recusa(periodoJaGravado(unidade));
        // The dates, the unit and the CPF are the key, so changing a period's dates is not an
        // edit: the new dates would be looked up, not found and refused here.
        if (!insere && !existe)
            return ex.recusa(QStringLiteral("O período do Responsável Técnico não foi encontrado na base de dados."));
        // The person goes first because the period's row refers to it by CPF.
        if (!gravaPessoa(ex, d, insere))
            return false;
        // Stored as text, since the list's CASE compares it with '0' to '3': 2 is written as "2"
        // and shown as " QUINZENAL ". The value -1 becomes Null.
        const QVariant frequencia = d.frequencia >= 0 ? QVariant(QString::number(d.frequencia)) : QVariant();
        // Unlike the profession's texts, this one is always written: choosing another frequency
        // replaces a stored text with Null.
        const QVariant descFrequencia =
            d.frequencia == kFrequenciaOutra ? TextoOuNulo(d.descFreqOutros.trimmed()) : QVariant();
        // The order must match both the last five columns of the INSERT and the SET list of the
        // UPDATE. With the six of filtro they make the 11 values of the INSERT.
        const QVariantList proprias{d.numeroArt, DataBanco(d.dataArt), d.idJurisdicaoArt, frequencia, descFrequencia};
        if (insere)
            return ex.executa(
                QStringLiteral("INSERT INTO tb_Mina_Minerador_Responsavel_Tecnico_Lavra (MineradorCPF_CNPJ, "
                               "AnoBaseZev, ") +
                    ColunaUnidade(unidade) +
                    QStringLiteral(", ResponsavelTecnicoLavraCPF, "
                                   "ResponsavelTecnicoLavraPeriodoInicial, ResponsavelTecnicoLavraPeriodoFinal, "
                                   "ResponsavelTecnicoLavraNumeroART, ResponsavelTecnicoLavraDataArt, "
                                   "ResponsavelTecnicoLavraIdJurisdicaoART, "
                                   "ResponsavelTecnicoLavraFrequenciaAssistencia, "
                                   "DescFreqAssistenciaOutros) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                filtro + proprias);
        // No key column is set, and the unit column of the other kind is not mentioned, so it
        // keeps its value. The markers of SET precede those of WHERE, hence proprias before
        // filtro.
        return ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                                         "ResponsavelTecnicoLavraNumeroART = ?, ResponsavelTecnicoLavraDataArt = ?, "
                                         "ResponsavelTecnicoLavraIdJurisdicaoART = ?, "
                                         "ResponsavelTecnicoLavraFrequenciaAssistencia = ?, "
                                         "DescFreqAssistenciaOutros = ?") +
                              filtroPeriodo(unidade),
                          proprias + filtro);
    });
}

ResultadoExclusaoTecnico ExcluiPeriodoTecnico(const ChaveRelatorio& chave, const PeriodoTecnico& periodo,
                                              QSqlError* erro)
{
    // The lambda changes this as it goes, so it tells how far the deletion got and counts as the
    // outcome only once the transaction has succeeded.
    ResultadoExclusaoTecnico resultado = ResultadoExclusaoTecnico::Periodo;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra") +
                            filtroPeriodo(periodo.unidade),
                        valoresPeriodo(chave, periodo)))
            return false;
        if (ex.linhasAfetadas() == 0) {
            resultado = ResultadoExclusaoTecnico::NadaExcluido;
            return ex.recusa(QStringLiteral("O período do Responsável Técnico não foi encontrado na base de dados."));
        }
        // Asked after the deletion, so the period just removed no longer counts. The search has no
        // report key because the person is shared by all reports: a period in another year is
        // enough to keep the row.
        const bool usado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra "
                                                    "WHERE ResponsavelTecnicoLavraCPF = ?"),
                                     {periodo.cpf});
        // Without this stop, a failed query could pass for a person no longer in use, and the row
        // would be deleted.
        if (!ex.ok())
            return false;
        if (usado)
            return true;
        resultado = ResultadoExclusaoTecnico::PeriodoEPessoa;
        return ex.executa(
            QStringLiteral("DELETE FROM tb_Responsavel_Tecnico_Lavra WHERE ResponsavelTecnicoLavraCPF = ?"),
            {periodo.cpf});
    });
    if (ok)
        return resultado;
    // NadaExcluido is kept so that the caller can tell a missing period from an error. Any other
    // value is dropped: if deleting the person fails, resultado already says PeriodoEPessoa, yet
    // nothing was stored and the answer is Falhou.
    return resultado == ResultadoExclusaoTecnico::NadaExcluido ? resultado : ResultadoExclusaoTecnico::Falhou;
}

} // namespace zev::tecnico
