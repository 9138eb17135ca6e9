/*
 * Stores, reads and removes the person responsible for a report. The person's data sits in
 * tb_Responsavel_ZEV under the CPF, while the report's row in tb_Minerador names that CPF and
 * holds the ART data, so several reports can share one person. A save writes the person and then
 * points the report at it, and a removal clears the pointer before it decides whether the person
 * goes too. Both run as one transaction, whose Execucao is handed through the steps, and a step
 * that returns false ends the work. The reads use an Execucao of their own.
 */
#include "registration/responsavel/CadastroResponsavelZEV.h"

#include "core/BancoDados.h"

#include <QDateTime>
#include <QStringList>

namespace zev {

namespace {

// Starts with a space because it is appended straight to a statement. Its two placeholders come
// last, so the declarant and the base year must be the last values bound, in that order.
const QString kFiltroRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");

// The person's columns that every save writes as the screen gives them.
const QStringList& colunasPessoa()
{
    static const QStringList colunas = {
        QStringLiteral("Nome"),
        QStringLiteral("IdProfissao"),
        QStringLiteral("NumeroCREA"),
        QStringLiteral("IdJurisdicaoCREA"),
        QStringLiteral("Endereco"),
        QStringLiteral("Bairro"),
        QStringLiteral("CEP"),
        QStringLiteral("IdMunicipio"),
        QStringLiteral("CaixaPostal"),
        QStringLiteral("HomePage"),
        QStringLiteral("Email"),
        QStringLiteral("TelefoneFixo1"),
        QStringLiteral("TelefoneFixo2"),
        QStringLiteral("TelefoneFixo3"),
        QStringLiteral("TelefoneFax1"),
        QStringLiteral("TelefoneFax2"),
        QStringLiteral("TelefoneFax3"),
        QStringLiteral("TelefoneCelular1"),
        QStringLiteral("TelefoneCelular2"),
        QStringLiteral("TelefoneCelular3"),
    };
    return colunas;
}

// Column → value of one save, in the order the statement names them.
struct Colunas {
    // The two lists run in parallel: the value at a position belongs to the name at the same
    // position, and the placeholders are bound by that position.
    QStringList nomes;
    QVariantList valores;

    void adiciona(const QString& nome, const QVariant& valor)
    {
        nomes << nome;
        valores << valor;
    }
};

// Builds the column list that INSERT and UPDATE share. A column left out is not named in the
// statement, so an UPDATE keeps what is stored there, whereas an empty QVariant overwrites it with
// NULL.
Colunas colunasGravadas(const DadosResponsavelZEV& d)
{
    Colunas c;
    for (const QString& nome : colunasPessoa())
        c.adiciona(nome, d.pessoa.value(nome));
    // Three states are kept: unanswered is stored as NULL, apart from yes (1) and no (0).
    c.adiciona(QStringLiteral("DivulgacaoDados"),
               d.divulgacaoDados.isNull() ? QVariant() : QVariant(d.divulgacaoDados.toBool() ? 1 : 0));
    c.adiciona(QStringLiteral("UltimaAtualizacao"),
               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

    // No profession counts as the profession 0, which needs neither text.
    const QVariant profissao = d.pessoa.value(QStringLiteral("IdProfissao"));
    const qint64 id = profissao.isNull() ? 0 : profissao.toLongLong();
    const QString descricao = QStringLiteral("DescProfissaoOutros");
    const QString ato = QStringLiteral("CONFEA_CREA");
    if (id == 0) {
        c.adiciona(descricao, QVariant());
        c.adiciona(ato, QVariant());
        return c;
    }
    // Professions 1 and 2 clear the description but may still carry the act. With profession 1 and
    // an empty confeaCrea, the description becomes NULL and CONFEA_CREA is not named, which makes
    // 23 columns; with profession 0 both are named as NULL, which makes 24.
    if (id == 1 || id == 2)
        c.adiciona(descricao, QVariant());
    else if (!d.descProfissaoOutros.isEmpty())
        c.adiciona(descricao, d.descProfissaoOutros);
    if (!d.confeaCrea.isEmpty())
        c.adiciona(ato, d.confeaCrea);
    return c;
}

bool gravaPessoa(Execucao& ex, const DadosResponsavelZEV& d, bool insere)
{
    Colunas c = colunasGravadas(d);
    if (insere) {
        // The CPF goes to the front of both lists, which keeps names and values paired. For
        // profession 0 this gives 25 columns and 25 placeholders.
        c.nomes.prepend(QStringLiteral("ResponsavelZevCPF"));
        c.valores.prepend(d.cpf);
        const QString marcadores = QStringList(c.nomes.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        return ex.executa(QStringLiteral("INSERT INTO tb_Responsavel_ZEV (%1) VALUES (%2)")
                              .arg(c.nomes.join(QStringLiteral(", ")), marcadores),
                          c.valores);
    }
    // The CPF is never among the assignments; it is bound last, for the WHERE, so an update cannot
    // move a person to another CPF.
    QStringList atribuicoes;
    for (const QString& nome : std::as_const(c.nomes))
        atribuicoes << nome + QStringLiteral(" = ?");
    if (!ex.executa(QStringLiteral("UPDATE tb_Responsavel_ZEV SET ") + atribuicoes.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE ResponsavelZevCPF = ?"),
                    c.valores + QVariantList{d.cpf}))
        return false;
    // An UPDATE that matches no row still succeeds as SQL, so the row count is what turns a
    // missing person into a refusal.
    return ex.linhasAfetadas() > 0 || ex.recusa(QStringLiteral("Responsável não encontrado na base de dados."));
}

// The ART number, date and jurisdiction go to the report's row, so two reports with the same
// person each keep their own.
bool apontaRelatorio(Execucao& ex, const ChaveRelatorio& chave, const DadosResponsavelZEV& d)
{
    if (!ex.executa(QStringLiteral("UPDATE tb_Minerador SET ResponsavelZevCPF = ?, ResponsavelZevNumeroART = ?, "
                                   "ResponsavelZevDataArt = ?, ResponsavelZevIdJurisdicaoART = ?") +
                        kFiltroRelatorio,
                    {d.cpf, d.numeroArt, d.dataArt, d.idJurisdicaoArt, chave.declarante, chave.anoBase}))
        return false;
    return ex.linhasAfetadas() > 0 || ex.recusa(QStringLiteral("O ZEV aberto não foi encontrado na base de dados."));
}

// The first row of a selection; nothing when there is none or the selection failed.
std::optional<QSqlRecord> primeiroRegistro(const QString& sql, const QVariantList& valores, QSqlError* erro)
{
    Execucao ex;
    QSqlQuery* q = ex.consulta(sql, valores);
    if (q == nullptr) {
        ex.entregaErro(erro);
        return std::nullopt;
    }
    // No row and a failed selection both return nullopt; only the failure hands over an error, so
    // a caller that must tell them apart has to look at erro.
    if (!q->next())
        return std::nullopt;
    return q->record();
}

} // namespace

// The answer comes out through existe. The return value comes from handing over the error and must
// not be read as "the person is stored".
bool ResponsavelArmazenado(const QString& cpf, bool& existe, QSqlError* erro)
{
    Execucao ex;
    existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?"), {cpf});
    return ex.entregaErro(erro);
}

// The inner join yields nothing for a report that names no person. The left join keeps a person
// without a municipality, with IdUF null.
std::optional<QSqlRecord> ResponsavelDoRelatorio(const ChaveRelatorio& chave, QSqlError* erro)
{
    return primeiroRegistro(QStringLiteral("SELECT r.*, m.ResponsavelZevNumeroART, m.ResponsavelZevDataArt, "
                                           "m.ResponsavelZevIdJurisdicaoART, mu.IdUF FROM tb_Minerador m "
                                           "JOIN tb_Responsavel_ZEV r ON r.ResponsavelZevCPF = m.ResponsavelZevCPF "
                                           "LEFT JOIN tb_Municipio mu ON mu.IdMunicipio = r.IdMunicipio "
                                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ?"),
                            {chave.declarante, chave.anoBase}, erro);
}

std::optional<QSqlRecord> ResponsavelZEV(const QString& cpf, QSqlError* erro)
{
    return primeiroRegistro(QStringLiteral("SELECT r.*, mu.IdUF FROM tb_Responsavel_ZEV r "
                                           "LEFT JOIN tb_Municipio mu ON mu.IdMunicipio = r.IdMunicipio "
                                           "WHERE r.ResponsavelZevCPF = ?"),
                            {cpf}, erro);
}

// If the person's write fails, the && skips the report's row.
bool GravaResponsavelZEV(const ChaveRelatorio& chave, const DadosResponsavelZEV& dados, bool insere, QSqlError* erro)
{
    // The person first: the report row may name only a stored person.
    return EmTransacao(
        erro, [&](Execucao& ex) { return gravaPessoa(ex, dados, insere) && apontaRelatorio(ex, chave, dados); });
}

ResultadoExclusaoResponsavel ExcluiResponsavelZEV(const ChaveRelatorio& chave, QSqlError* erro)
{
    // Starts as a failure, so every early return that sets nothing else reports one.
    ResultadoExclusaoResponsavel resultado = ResultadoExclusaoResponsavel::Falhou;
    const bool excluiu = EmTransacao(erro, [&](Execucao& ex) {
        const QVariant cpf = ex.valor(QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Minerador") + kFiltroRelatorio,
                                      {chave.declarante, chave.anoBase});
        // Checked before the null test, so that a failed read is not taken for a report without a
        // person.
        if (!ex.ok())
            return false;
        if (cpf.isNull()) {
            resultado = ResultadoExclusaoResponsavel::SemResponsavel;
            return false;
        }
        // The unlinking must precede the search below, or this report itself would count as one
        // that still names the person. With two reports on one CPF, the first removal gives
        // Desvinculado and keeps the person; the second gives Excluido.
        if (!ex.executa(QStringLiteral("UPDATE tb_Minerador SET ResponsavelZevCPF = NULL") + kFiltroRelatorio,
                        {chave.declarante, chave.anoBase}))
            return false;
        const bool nomeado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerador WHERE ResponsavelZevCPF = ?"), {cpf});
        // Without this check, a failed search could pass for "no other report" and lead on to the
        // DELETE.
        if (!ex.ok())
            return false;
        if (nomeado) {
            resultado = ResultadoExclusaoResponsavel::Desvinculado;
            return true;
        }
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?"), {cpf}))
            return false;
        resultado = ResultadoExclusaoResponsavel::Excluido;
        return true;
    });
    // A commit that failed after the delete counts as a failure.
    if (!excluiu && resultado != ResultadoExclusaoResponsavel::SemResponsavel)
        return ResultadoExclusaoResponsavel::Falhou;
    return resultado;
}

} // namespace zev
