/*
 * Builds and runs the SQL for a title's operational characterization, where the order of the bound
 * values has to follow the order of the placeholders. The condition kDoTitulo pairs with the key
 * list from chaveDe, and colunas supplies the rest of the row. The Consulta functions run nothing
 * and return the statement with its values. The other readers use a local Execucao, put the answer
 * in an out parameter and return whether the read worked. Writers do their steps inside
 * EmTransacao, where a failed statement and a refusal both end the work with false.
 */
#include "rights/operacional/CaracterizacaoOperacional.h"

#include "controls/TelaCapitulo.h"
#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "maintenance/CascataUnidades.h"

namespace zev::direitos {

namespace {

// Starts with a space because it is appended straight after a table name or a SET list. Its four
// placeholders take the values of chaveDe, in that order.
const QString kDoTitulo =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?");

// The ownership conditions of a lease and of a cession.
const QVariantList kCondicoesArrendamento{QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                          QStringLiteral("7")};
// Both lists hold four values because AlteraCaracterizacao binds either one to the same IN (?, ?,
// ?, ?); a condition added to one list needs a change in that statement too.
const QVariantList kCondicoesCessao{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

QVariantList chaveDe(const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    return {chave.declarante, chave.anoBase, processo.VELM, processo.AnoVELM};
}

// A false result can also come from a failed read, so callers look at the state of ex before
// relying on it.
bool temCondicao(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    return ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento") + kDoTitulo,
                     chaveDe(chave, processo));
}

// The mine links are looked up just when no ownership-condition row was found, since one hit is
// enough to require the cascade.
bool afetaOutros(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    return temCondicao(ex, chave, processo) ||
           ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_VELM_Minerador") + kDoTitulo, chaveDe(chave, processo));
}

// The columns of the row after its key, as insert and update write them.
QVariantList colunas(const ValoresCaracterizacao& v)
{
    // The order is that of the INSERT's columns after the key and of the UPDATE's SET list; a
    // column added here must take the same place in both. The two flags are stored as 1 or 0.
    return {v.idCaracterizacaoOperacional,
            v.arrendado ? 1 : 0,
            v.cedido ? 1 : 0,
            v.data,
            v.dataInicioLavra,
            v.tipoOutros,
            v.motivoOutros};
}

} // namespace

ConsultaLista ConsultaTitulosOperacionais(const ChaveRelatorio& chave, bool somenteSemCaracterizacao)
{
    // Number and year are joined into the text the list shows: VELM "123456" with AnoVELM 2001
    // gives "123.456/2001". The split takes the first three and the last three characters, so it
    // counts on a number stored with six.
    QString sql = QStringLiteral("SELECT substr(v.VELM, 1, 3) || '.' || substr(v.VELM, -3) || '/' || v.AnoVELM AS "
                                 "VELM FROM tb_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?");
    // The subquery is tied to the outer row by all four key columns and adds no placeholder, so
    // the same two values serve both forms of the statement.
    if (somenteSemCaracterizacao)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional o WHERE "
                              "o.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND o.AnoBaseZev = v.AnoBaseZev AND "
                              "o.VELM = v.VELM AND o.AnoVELM = v.AnoVELM)");
    return {sql, {chave.declarante, chave.anoBase}};
}

ConsultaPorGrupos ConsultaListaCaracterizacoes(const ChaveRelatorio& chave)
{
    // The command's SELECT is wrapped as a subquery so that the report's filter applies to its
    // result columns. The command is looked up by this exact spelling and used without a test for
    // absence, so the name must match its registration.
    const QString linhas = QStringLiteral("SELECT * FROM (%1) WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                               .arg(ComandoDados(QStringLiteral("CaracaterizacaoOperacioanlGeral"))->selecao);
    // These two values fill the first placeholders of both statements; in the block statement the
    // group key, the limit and the offset follow them.
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // The one group's key (0) is bound and compared, as a block's statement takes it.
    return {{QStringLiteral("SELECT 0, count(*) FROM (%1)").arg(linhas), relatorio},
            {linhas + QStringLiteral(" AND ? = 0 ORDER BY AnoVELM_Ordem, VELM_Ordem LIMIT ? OFFSET ?"), relatorio}};
}

bool SiglaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, QString& sigla, QSqlError* erro)
{
    Execucao ex;
    const QVariant lida = ex.valor(QStringLiteral("SELECT d.Sigla FROM tb_VELM_Minerador v JOIN tb_Diploma_Legal d "
                                                  "ON d.IdDiplomaLegal = v.IdDiplomaLegal WHERE v.MineradorCPF_CNPJ "
                                                  "= ? AND v.AnoBaseZev = ? AND v.VELM = ? AND v.AnoVELM = ?"),
                                   chaveDe(chave, processo));
    // Assigned before the error is examined, so an empty text means "no such title" just when the
    // function returns true. The inner join also gives no row for a title whose IdDiplomaLegal has
    // no match.
    sigla = lida.toString();
    return ex.entregaErro(erro);
}

bool CaracterizacaoCadastrada(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& cadastrada,
                              QSqlError* erro)
{
    Execucao ex;
    cadastrada = ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional") + kDoTitulo,
                           chaveDe(chave, processo));
    return ex.entregaErro(erro);
}

bool TemCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& tem, QSqlError* erro)
{
    Execucao ex;
    tem = temCondicao(ex, chave, processo);
    return ex.entregaErro(erro);
}

bool ExclusaoAfetaOutrosCapitulos(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& afeta,
                                  QSqlError* erro)
{
    Execucao ex;
    afeta = afetaOutros(ex, chave, processo);
    return ex.entregaErro(erro);
}

bool LeDetalhesTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo,
                      std::optional<DetalhesTitulo>& detalhes, QSqlError* erro)
{
    Execucao ex;
    // Shared by the two link queries, which must therefore both call their link table x. Ordering
    // by rowid keeps the lists in the order stored.
    const QString daLigacao = QStringLiteral(" WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.VELM = ? "
                                             "AND x.AnoVELM = ? ORDER BY x.rowid");
    const auto titulo = ex.seleciona(QStringLiteral("SELECT d.DescDiplomaLegal FROM tb_VELM_Minerador v JOIN "
                                                    "tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal WHERE "
                                                    "v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.VELM = ? AND "
                                                    "v.AnoVELM = ?"),
                                     chaveDe(chave, processo));
    const auto substancias =
        ex.seleciona(QStringLiteral("SELECT x.IdSubstancia, s.DescSubstancia FROM tb_Substancia_VELM_Minerador x "
                                    "JOIN tb_Substancia s ON s.IdSubstancia = x.IdSubstancia") +
                         daLigacao,
                     chaveDe(chave, processo));
    const auto municipios =
        ex.seleciona(QStringLiteral("SELECT x.IdMunicipio, m.IdUF || '-' || m.DescMunicipio FROM "
                                    "tb_Municipio_VELM_Minerador x JOIN tb_Municipio m ON m.IdMunicipio = "
                                    "x.IdMunicipio") +
                         daLigacao,
                     chaveDe(chave, processo));
    // One check covers the three reads, and it has to come before their results are dereferenced.
    // On failure the caller's detalhes is left as it was.
    if (!ex.entregaErro(erro))
        return false;
    // A missing title is an answer, not an error: the function returns true with detalhes emptied,
    // so callers test both.
    if (titulo->isEmpty()) {
        detalhes.reset();
        return true;
    }
    DetalhesTitulo d;
    d.processo = processo;
    d.descDiplomaLegal = titulo->first().at(0).toString();
    for (const QVariantList& s : *substancias)
        d.substancias << ItemLista{s.at(0).toLongLong(), s.at(1).toString()};
    for (const QVariantList& m : *municipios)
        d.municipios << ItemLista{m.at(0).toLongLong(), m.at(1).toString()};
    detalhes = d;
    return true;
}

bool IncluiCaracterizacao(const ChaveRelatorio& chave, const ProcessoVELM& processo,
                          const ValoresCaracterizacao& valores, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The lookup runs in the same transaction as the insert and turns a duplicate into message
        // 112 instead of a database error.
        if (ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional") + kDoTitulo,
                      chaveDe(chave, processo)))
            return ex.recusa(TextoMensagem(112));
        // A failed lookup must not pass for "no row yet", which would go on to the insert.
        if (!ex.ok())
            return false;
        return ex.executa(QStringLiteral("INSERT INTO tb_VELM_Minerador_Caracterizacao_Operacional "
                                         "(MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdCaracterizacaoOperacional, "
                                         "VELMArrendado, VELMCedido, Data, DataInicioLavra, TipoOutros, MotivoOutros) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          chaveDe(chave, processo) + colunas(valores));
    });
}

bool AlteraCaracterizacao(const ChaveRelatorio& chave, const ProcessoVELM& processo,
                          const ValoresCaracterizacao& valores, bool excluiArrendamento, bool excluiCessao,
                          QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The new values are bound before the key, the reverse of the insert, because SET comes
        // before WHERE.
        if (!ex.executa(QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET "
                                       "IdCaracterizacaoOperacional = ?, VELMArrendado = ?, VELMCedido = ?, Data = ?, "
                                       "DataInicioLavra = ?, TipoOutros = ?, MotivoOutros = ?") +
                            kDoTitulo,
                        colunas(valores) + chaveDe(chave, processo)))
            return false;
        // Read before another statement runs, as the count belongs to the UPDATE. Zero rows means
        // the title has no characterization, and the refusal comes before ownership conditions are
        // touched.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(kSituacaoNaoCadastrada);
        const QString condicoes = QStringLiteral("DELETE FROM tb_VELM_Minerador_Cessao_Arrendamento") + kDoTitulo +
                                  QStringLiteral(" AND CondicaoTitularidade IN (?, ?, ?, ?)");
        // The user's consent alone is not enough: with excluiArrendamento true but
        // valores.arrendado also true, the lease rows stay.
        if (excluiArrendamento && !valores.arrendado &&
            !ex.executa(condicoes, chaveDe(chave, processo) + kCondicoesArrendamento))
            return false;
        // With no cession rows to remove the result is true; otherwise it is that of the delete,
        // so a failure here also undoes the UPDATE.
        return !(excluiCessao && !valores.cedido) || ex.executa(condicoes, chaveDe(chave, processo) + kCondicoesCessao);
    });
}

bool ExcluiCaracterizacao(const ChaveRelatorio& chave, const ProcessoVELM& processo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // Asked again inside the transaction, so the cascade depends on the rows present now and
        // not on what the screen read earlier.
        const bool afeta = afetaOutros(ex, chave, processo);
        if (!ex.ok())
            return false;
        // The cascade of mode 2 leaves the characterization itself to this delete.
        QSqlError falha;
        // The cascade reports through its own error, which ex.falha hands to this transaction so
        // that the caller receives it.
        if (afeta && !ExcluiProcesso(chave, processo.VELM, processo.AnoVELM, 2, &falha))
            return ex.falha(falha);
        if (!ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador_Caracterizacao_Operacional") + kDoTitulo,
                        chaveDe(chave, processo)))
            return false;
        // A title with no row is refused even after the cascade ran, and the refusal takes the
        // cascade's deletions back with it.
        return ex.linhasAfetadas() > 0 || ex.recusa(kSituacaoNaoCadastrada);
    });
}

} // namespace zev::direitos
