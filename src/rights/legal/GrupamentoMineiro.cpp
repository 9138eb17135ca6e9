/*
 * Builds and runs the SQL behind reading, adding, taking out and renumbering the member rows of a
 * mining group. Statements are put together from shared fragments over the alias g, so bound
 * values must follow the fragments' order: the row's or leader's columns first, the report key
 * last. Functions with an erro parameter open their own Execucao or transaction and hand the error
 * back; those given an Execucao return false and leave undoing to the caller's transaction.
 */
#include "rights/legal/GrupamentoMineiro.h"

namespace zev::direitos {

namespace {

// Over tb_Grupamento_Mineiro AS g: the row is one that another stored report's titles use (its leader or its
// member is a title of another declarant or base year). Binds the report key.
const QString kUsadaPorOutroRelatorio = QStringLiteral(
    "EXISTS (SELECT 1 FROM tb_VELM_Minerador v WHERE (v.MineradorCPF_CNPJ <> ? OR v.AnoBaseZev <> ?)"
    " AND ((v.VELM = g.VELMGrupador AND v.AnoVELM = g.AnoVELMGrupador) OR (v.VELM = g.VELM AND v.AnoVELM = "
    "g.AnoVELM)))");
// Appended to a statement over tb_Grupamento_Mineiro AS g: leaves out those rows.
const QString kSoDesteRelatorio = QStringLiteral(" AND NOT ") + kUsadaPorOutroRelatorio;

// Fills the two placeholders of kUsadaPorOutroRelatorio, declarant before base year. The fragment
// holds the last placeholders of its statements, so this list is appended last.
QVariantList chaveDe(const ChaveRelatorio& chave)
{
    return {chave.declarante, chave.anoBase};
}

// The order serves both kDaLinha's placeholders and the first four columns of the INSERT in
// GravaProcessosAgrupados; change one and the others must follow.
QVariantList linha(const ProcessoVELM& lider, const ProcessoVELM& membro)
{
    return {lider.VELM, lider.AnoVELM, membro.VELM, membro.AnoVELM};
}

// Brings its own WHERE, so further conditions are appended with AND, and the statement must name
// the table g.
const QString kDaLinha =
    QStringLiteral(" WHERE g.VELMGrupador = ? AND g.AnoVELMGrupador = ? AND g.VELM = ? AND g.AnoVELM = ?");

// A member as the dialog lists it, over tb_Grupamento_Mineiro AS g.
const QString kTextoMembro = QStringLiteral(
    "ifnull(substr(g.VELM, 1, 3), '') || '.' || ifnull(substr(g.VELM, -3), '') || '/' || ifnull(g.AnoVELM, '')");

} // namespace

bool MembrosGrupamento(const ProcessoVELM& lider, QStringList& membros, QSqlError* erro)
{
    Execucao ex;
    // kTextoMembro turns VELM 123456 of 2001 into "123.456/2001"; its ifnull calls keep one Null
    // column from making the whole text Null.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ") + kTextoMembro +
                                         QStringLiteral(" FROM tb_Grupamento_Mineiro g WHERE g.VELMGrupador = ? AND "
                                                        "g.AnoVELMGrupador = ? AND g.Exclusao = 0 ORDER BY g.rowid"),
                                     {lider.VELM, lider.AnoVELM});
    if (!ex.entregaErro(erro))
        return false;
    // Emptied only after a successful read, so on failure the caller keeps the list it had.
    membros.clear();
    for (const QVariantList& l : *linhas)
        membros << l.at(0).toString();
    return true;
}

// Exclusao is not tested, so a row marked as taken out counts too. armazenado is written even when
// the query fails: look at the return value first.
bool MembroArmazenado(const ProcessoVELM& lider, const ProcessoVELM& membro, bool& armazenado, QSqlError* erro)
{
    Execucao ex;
    armazenado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Grupamento_Mineiro g") + kDaLinha, linha(lider, membro));
    return ex.entregaErro(erro);
}

bool ChecarInclusao(const ChaveRelatorio& chave, const ProcessoVELM& lider, const ProcessoVELM& membro, bool* mantido,
                    QSqlError* erro)
{
    int mudadas = 0;
    // The two statements split on Inclusao, so a row is either deleted or marked, not both, and
    // one list of values serves both.
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList valores = linha(lider, membro) + chaveDe(chave);
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Grupamento_Mineiro AS g") + kDaLinha +
                            QStringLiteral(" AND g.Inclusao <> 0") + kSoDesteRelatorio,
                        valores))
            return false;
        mudadas = ex.linhasAfetadas();
        if (!ex.executa(QStringLiteral("UPDATE tb_Grupamento_Mineiro AS g SET Exclusao = 1") + kDaLinha +
                            QStringLiteral(" AND g.Inclusao = 0") + kSoDesteRelatorio,
                        valores))
            return false;
        mudadas += ex.linhasAfetadas();
        return true;
    });
    // No row changed means the check for other reports held it back. A pair without a row also
    // gives 0, which MembroArmazenado tells apart beforehand. On failure *mantido is left
    // untouched.
    if (ok && mantido)
        *mantido = mudadas == 0;
    return ok;
}

// Example: of five rows one is already taken out, one in force is used by another report and three
// are in force for this one alone. The result is mantidos with one text, retirados 3 and marcadas
// 4, because the UPDATE also matches the row already marked.
bool ExcluiGrupamento(const ChaveRelatorio& chave, const ProcessoVELM& lider, ExclusaoGrupamento* resultado,
                      QSqlError* erro)
{
    const QString emVigor = QStringLiteral(" FROM tb_Grupamento_Mineiro AS g WHERE g.VELMGrupador = ? AND "
                                           "g.AnoVELMGrupador = ? AND g.Exclusao = 0");
    const QVariantList valores = QVariantList{lider.VELM, lider.AnoVELM} + chaveDe(chave);
    ExclusaoGrupamento r;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // The members in force, before the update leaves those another report uses as they are.
        const auto fora = ex.seleciona(QStringLiteral("SELECT ") + kTextoMembro + emVigor + QStringLiteral(" AND ") +
                                           kUsadaPorOutroRelatorio + QStringLiteral(" ORDER BY g.rowid"),
                                       valores);
        // Must be counted before the UPDATE, after which none of these rows has Exclusao 0.
        r.retirados = ex.valor(QStringLiteral("SELECT count(*)") + emVigor + kSoDesteRelatorio, valores).toInt();
        // A failed count would read as 0 through toInt, so ex.ok() is asked before anything is
        // written.
        if (!fora || !ex.ok() ||
            !ex.executa(QStringLiteral("UPDATE tb_Grupamento_Mineiro AS g SET Exclusao = 1 WHERE g.VELMGrupador = ? "
                                       "AND g.AnoVELMGrupador = ?") +
                            kSoDesteRelatorio,
                        valores))
            return false;
        r.marcadas = ex.linhasAfetadas();
        for (const QVariantList& l : *fora)
            r.mantidos << l.at(0).toString();
        return true;
    });
    if (ok && resultado)
        *resultado = r;
    return ok;
}

// Takes no report key: a taken-out row comes back even when another report uses it. An existing
// row passes the INSERT unchanged, keeping its Inclusao, number and year, so one with Inclusao 0
// is still marked rather than deleted when it is taken out later.
bool GravaProcessosAgrupados(Execucao& ex, const ProcessoVELM& lider, const QStringList& membros,
                             const QString& numeroGrupamento, const QString& anoGrupamento)
{
    const QVariant ano = anoGrupamento.isEmpty() ? QVariant() : QVariant(anoGrupamento);
    for (const QString& texto : membros) {
        const QVariantList chaveLinha = linha(lider, ProcessoVELM::DoTexto(texto));
        if (!ex.executa(QStringLiteral("INSERT OR IGNORE INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, "
                                       "VELM, AnoVELM, NumeroGrupamento, AnoGrupamento, Inclusao, Exclusao) "
                                       "VALUES (?, ?, ?, ?, ?, ?, 1, 0)"),
                        chaveLinha + QVariantList{numeroGrupamento, ano}) ||
            !ex.executa(QStringLiteral("UPDATE tb_Grupamento_Mineiro AS g SET Exclusao = 0") + kDaLinha +
                            QStringLiteral(" AND g.Exclusao <> 0"),
                        chaveLinha))
            return false;
    }
    return true;
}

// A pending member without a row matches nothing, which is not a failure; the loop stops only at a
// statement that fails.
bool MarcaProcessosAgrupados(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& lider,
                             const QStringList& membros)
{
    for (const QString& texto : membros)
        if (!ex.executa(QStringLiteral("UPDATE tb_Grupamento_Mineiro AS g SET Exclusao = 1") + kDaLinha +
                            kSoDesteRelatorio,
                        linha(lider, ProcessoVELM::DoTexto(texto)) + chaveDe(chave)))
            return false;
    return true;
}

// Rows with Inclusao 0 stay. The check looks only at titles under other report keys, so this
// report's own title does not hold its rows back.
bool ExcluiAgrupadosIncluidos(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& lider)
{
    return ex.executa(QStringLiteral("DELETE FROM tb_Grupamento_Mineiro AS g WHERE g.VELMGrupador = ? AND "
                                     "g.AnoVELMGrupador = ? AND g.Inclusao <> 0") +
                          kSoDesteRelatorio,
                      QVariantList{lider.VELM, lider.AnoVELM} + chaveDe(chave));
}

// Each side is copied under the new number and then deleted, since a plain update could collide
// with a row already there. The leader side goes first: a row (A, A) renumbered to B becomes (B,
// A), then (B, B). The two processes must differ, or the deletes would take the rows just kept.
bool RenumeraGrupamentos(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& antigo,
                         const ProcessoVELM& novo)
{
    // The new pair fills the SELECT's output columns and the old pair its WHERE, in both copies;
    // doAntigo serves the deletes, which have no output columns.
    const QVariantList valores = QVariantList{novo.VELM, novo.AnoVELM, antigo.VELM, antigo.AnoVELM} + chaveDe(chave);
    const QVariantList doAntigo = QVariantList{antigo.VELM, antigo.AnoVELM} + chaveDe(chave);
    const QString colunas =
        QStringLiteral("INSERT OR IGNORE INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, "
                       "VELM, AnoVELM, NumeroGrupamento, AnoGrupamento, Inclusao, Exclusao) ");
    return ex.executa(colunas +
                          QStringLiteral("SELECT ?, ?, g.VELM, g.AnoVELM, g.NumeroGrupamento, g.AnoGrupamento, "
                                         "g.Inclusao, g.Exclusao FROM tb_Grupamento_Mineiro g WHERE "
                                         "g.VELMGrupador = ? AND g.AnoVELMGrupador = ?") +
                          kSoDesteRelatorio,
                      valores) &&
           ex.executa(QStringLiteral("DELETE FROM tb_Grupamento_Mineiro AS g WHERE g.VELMGrupador = ? AND "
                                     "g.AnoVELMGrupador = ?") +
                          kSoDesteRelatorio,
                      doAntigo) &&
           ex.executa(colunas +
                          QStringLiteral("SELECT g.VELMGrupador, g.AnoVELMGrupador, ?, ?, g.NumeroGrupamento, "
                                         "g.AnoGrupamento, g.Inclusao, g.Exclusao FROM tb_Grupamento_Mineiro g "
                                         "WHERE g.VELM = ? AND g.AnoVELM = ?") +
                          kSoDesteRelatorio,
                      valores) &&
           ex.executa(QStringLiteral("DELETE FROM tb_Grupamento_Mineiro AS g WHERE g.VELM = ? AND g.AnoVELM = ?") +
                          kSoDesteRelatorio,
                      doAntigo);
}

} // namespace zev::direitos
