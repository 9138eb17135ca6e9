/*
 * Stores, reads and lists mineral reserves: one row for an ore of a mine under a process, and
 * under it one row per substance with a grade and a content for each reserve category. Statements
 * on a reserve find it by one six-value key, built by chaveReserva (the condition) and
 * valoresChave (the values). Figures arrive as the user's text and become numbers only inside the
 * writers' transaction, so a bad one undoes the whole save. The writers are && chains that insert
 * the ore row before its substance rows and delete in the opposite order, with the KVT steps
 * placed around the substance rows. The Consulta functions run nothing: they return SQL and its
 * values for the pickers and the list.
 */
#include "mining/recursos/ReservaMineral.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "maintenance/CascataItens.h"
#include "maintenance/CascataUnidades.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "unidades/kvt/ManutencaoKVT.h"

namespace zev::mineracao {

namespace {

// clang-format off
const QList<RegraTeor> kRegrasTeor = {
    {QStringLiteral("%"),                 QStringLiteral("t"),  100,  1},
    {QStringLiteral("%"),                 QStringLiteral("kg"), 1,    10},
    {QStringLiteral("g/m\u00b3"),         QStringLiteral("kg"), 1000, 1},
    {QStringLiteral("g/t"),               QStringLiteral("kg"), 1000, 1},
};

// The highest grade accepted per unit and the number of the message for a higher one. Both limits
// mean the whole mass: 100 %, or 1,000,000 g in a tonne. A unit not listed has no limit.
const QList<LimiteTeorUnidade> kLimitesTeor = {
    {QStringLiteral("%"),   100,     183},
    {QStringLiteral("g/t"), 1000000, 184},
};

// The process as the pickers show it.
QString textoProcesso(const QString& t)
{
    // Yields an SQL expression, not a text; t is the alias of the table holding the process. VELM
    // 123456 with AnoVELM 2001 comes out as 123.456/2001.
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, 4, 3) || '/' || %1.AnoVELM").arg(t);
}

// Mineral water is declared in its own chapter, never as a reserve.
const QString kAguaMineral = QStringLiteral("(4, 5)");

// Column name endings by category index, 0 to 3. The order must stay the one of the category
// arrays in ReservaMineral and ReservaLida, and of the fixed column lists in the INSERT and UPDATE
// statements below.
const std::array<QString, kCategoriasReserva> kSufixos = {
    QStringLiteral("Medida"), QStringLiteral("Indicada"), QStringLiteral("Inferida"), QStringLiteral("Mineravel"),
};
// clang-format on

// The reserve key's condition, its columns taken from the table of the alias given.
QString chaveReserva(const QString& alias = QString())
{
    // With alias r the first condition reads r.MineradorCPF_CNPJ = ?; without one the bare column
    // names are used, as the DELETE and UPDATE statements need.
    const QString p = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral("%1MineradorCPF_CNPJ = ? AND %1AnoBaseZev = ? AND %1VELM = ? AND %1AnoVELM = ? AND "
                          "%1IdMina = ? AND %1IdMinerio = ?")
        .arg(p);
}

// In the order of the placeholders in chaveReserva; the two must change together. A caller with
// one more condition appends its value after these six.
QVariantList valoresChave(const ChaveRelatorio& relatorio, const ChaveKVT& chave)
{
    return {relatorio.declarante, relatorio.anoBase, chave.velm, chave.anoVelm, chave.idMina, chave.idMinerio};
}

// A figure as it is stored: Null for an empty text; a text that is not a number stops the save.
bool leFigura(Execucao& ex, const QString& texto, bool quatroCasas, QVariant& valor)
{
    // A text of blanks only counts as empty, so it stores Null and not 0.
    if (texto.trimmed().isEmpty()) {
        valor = QVariant();
        return true;
    }
    const std::optional<double> numero = LeNumero(texto);
    if (!numero)
        return ex.recusa(QStringLiteral("O valor \"%1\" não é um número.").arg(texto.trimmed()));
    // Grades and contents are rounded by ArredondaMoeda; the ore's mass or volume is kept as it
    // was read.
    valor = quatroCasas ? ArredondaMoeda(*numero) : *numero;
    return true;
}

QVariant valorResposta(RespostaReserva resposta)
{
    // Both unanswered states give Null. A new row stores it for either; on a change
    // alteraLinhaMinerio leaves NaoGravada out beforehand, so only Nula writes Null there.
    switch (resposta) {
    case RespostaReserva::Sim:
        return 1;
    case RespostaReserva::Nao:
        return 0;
    case RespostaReserva::NaoGravada:
    case RespostaReserva::Nula:
        break;
    }
    return QVariant();
}

bool gravaUnidadeMinerio(Execucao& ex, const ReservaMineral& reserva)
{
    // Without a unit in the record the catalogue stays as it is. The update below is keyed by the
    // ore alone, not by the report, so a new unit holds for the ore wherever it is used.
    if (!reserva.unidadeMinerio)
        return ex.ok();
    return ex.executa(QStringLiteral("UPDATE tb_Minerio SET Unidade = ? WHERE IdMinerio = ?"),
                      {*reserva.unidadeMinerio, reserva.chave.idMinerio});
}

// Every ore-substance pair of a saved reserve is in the catalogue; a pair added here is the user's.
bool gravaRelacoes(Execucao& ex, const ReservaMineral& reserva)
{
    // A pair the catalogue already holds is passed over by OR IGNORE and keeps its own Inclusao; a
    // pair that is new gets 1.
    QList<QVariantList> linhas;
    for (const SubstanciaReserva& s : reserva.substancias)
        linhas << QVariantList{reserva.chave.idMinerio, s.idSubstancia};
    if (linhas.isEmpty())
        return ex.ok();
    return ex.executaLote(QStringLiteral("INSERT OR IGNORE INTO tb_Substancia_Minerio (IdMinerio, IdSubstancia, "
                                         "Inclusao) VALUES (?, ?, 1)"),
                          linhas);
}

// Appends the figures in category order to whatever the list already holds: incluiLinhaMinerio
// passes the key values, alteraLinhaMinerio an empty list. After false the list may be half filled
// and must not be used.
bool figurasMinerio(Execucao& ex, const ReservaMineral& reserva, QVariantList& valores)
{
    for (const QString& texto : reserva.massaVolume) {
        QVariant valor;
        if (!leFigura(ex, texto, false, valor))
            return false;
        valores << valor;
    }
    return true;
}

bool incluiLinhaMinerio(Execucao& ex, const ChaveRelatorio& relatorio, const ReservaMineral& reserva)
{
    // Twelve values in the order of the INSERT columns: six of the key, four figures, two answers.
    QVariantList valores = valoresChave(relatorio, reserva.chave);
    if (!figurasMinerio(ex, reserva, valores))
        return false;
    valores << valorResposta(reserva.reavaliacao) << valorResposta(reserva.alteracaoPAE);
    return ex.executa(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Minerio (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                                     "AnoVELM, IdMina, IdMinerio, Massa_VolumeReservaMedida, "
                                     "Massa_VolumeReservaIndicada, Massa_VolumeReservaInferida, "
                                     "Massa_VolumeReservaMineravel, ReavaliacaoReserva, AlteracaoPAE) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      valores);
}

// The row is found by its key, which never changes; an answer not given keeps its stored value.
bool alteraLinhaMinerio(Execucao& ex, const ChaveRelatorio& relatorio, const ReservaMineral& reserva)
{
    // The values are gathered in the order the statement is built: figures, the answers that were
    // given, then the key for the WHERE.
    QVariantList valores;
    if (!figurasMinerio(ex, reserva, valores))
        return false;
    QString sql = QStringLiteral("UPDATE tb_Recurso_Mineral_Minerio SET Massa_VolumeReservaMedida = ?, "
                                 "Massa_VolumeReservaIndicada = ?, Massa_VolumeReservaInferida = ?, "
                                 "Massa_VolumeReservaMineravel = ?");
    // Column and value are added in the same pass, which keeps the text and the values in step.
    // With reavaliacao Sim and alteracaoPAE NaoGravada, only ReavaliacaoReserva = ? is added, and
    // the values are the four figures, 1 and the six of the key.
    for (const auto& [coluna, resposta] : {std::pair{QStringLiteral("ReavaliacaoReserva"), reserva.reavaliacao},
                                           std::pair{QStringLiteral("AlteracaoPAE"), reserva.alteracaoPAE}}) {
        if (resposta == RespostaReserva::NaoGravada)
            continue;
        sql += QStringLiteral(", %1 = ?").arg(coluna);
        valores << valorResposta(resposta);
    }
    sql += QStringLiteral(" WHERE ") + chaveReserva();
    valores << valoresChave(relatorio, reserva.chave);
    if (!ex.executa(sql, valores))
        return false;
    // An UPDATE that finds no row is no database error, so the count is what tells that the
    // reserve is gone. The refusal also stops AlteraReserva before it touches the substance rows.
    if (ex.linhasAfetadas() == 0)
        return ex.recusa(QStringLiteral("A Reserva não está mais cadastrada neste ZEV."));
    return true;
}

bool incluiSubstancias(Execucao& ex, const ChaveRelatorio& relatorio, const ReservaMineral& reserva)
{
    // All rows are converted before the batch runs, so a text that is not a number stops the save
    // before any substance row is inserted.
    QList<QVariantList> linhas;
    for (const SubstanciaReserva& s : reserva.substancias) {
        QVariantList valores = valoresChave(relatorio, reserva.chave);
        valores << s.idSubstancia;
        // Grade and content alternate, category by category, as the INSERT below lists them: with
        // the key and the substance that makes fifteen values a row. LeReserva selects them
        // differently, all grades first and then all contents.
        for (int c = 0; c < kCategoriasReserva; ++c) {
            QVariant teor;
            QVariant contido;
            if (!leFigura(ex, s.teor[c], true, teor) || !leFigura(ex, s.contido[c], true, contido))
                return false;
            valores << teor << contido;
        }
        linhas << valores;
    }
    if (linhas.isEmpty())
        return ex.ok();
    return ex.executaLote(
        QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, "
                       "VELM, AnoVELM, IdMina, IdMinerio, IdSubstancia, TeorReservaMedida, "
                       "ContidoReservaMedida, TeorReservaIndicada, ContidoReservaIndicada, "
                       "TeorReservaInferida, ContidoReservaInferida, TeorReservaMineravel, "
                       "ContidoReservaMineravel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        linhas);
}

// The substance rows hold the reserve's KVT correlation rows: deleting them takes those along.
bool excluiSubstancias(Execucao& ex, const ChaveRelatorio& relatorio, const ChaveKVT& chave)
{
    return ex.executa(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia WHERE ") + chaveReserva(),
                      valoresChave(relatorio, chave));
}

QString texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// Needs tb_Substancia under the alias s. substanciaDaLinha reads these seven columns by position
// and LeReserva puts its own from index 7 on, so a column added here must be followed up in both.
const QString kColunasSubstancia = QStringLiteral("s.IdSubstancia, s.DescSubstancia, s.UnidadeReserva, s.UnidadeTeor, "
                                                  "s.UnidadeContido, s.UnidadeUsina, s.Simbolo");

// The columns of kColunasSubstancia, from the first one given.
SubstanciaLida substanciaDaLinha(const QVariantList& s)
{
    SubstanciaLida lida;
    lida.idSubstancia = s[0].toLongLong();
    // Description, two blanks and the reserve unit in parentheses, as ConsultaSubstanciasProcesso
    // builds it in SQL; a Null unit leaves the parentheses empty.
    lida.texto = texto(s[1]) + QStringLiteral("  (") + texto(s[2]) + u')';
    lida.unidadeReserva = texto(s[2]);
    lida.unidadeTeor = texto(s[3]);
    lida.unidadeContido = texto(s[4]);
    lida.unidadeUsina = texto(s[5]);
    lida.simbolo = texto(s[6]);
    return lida;
}

// A process of the report with a substance other than mineral water.
QString processoComSubstancia(const QString& t)
{
    // A condition for the WHERE of another query, where t is that query's alias for a table with
    // the process columns. A process with substances 4 and 12 passes because of 12; one that has
    // only 4 does not.
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador sv WHERE sv.MineradorCPF_CNPJ = "
                          "%1.MineradorCPF_CNPJ AND sv.AnoBaseZev = %1.AnoBaseZev AND sv.VELM = %1.VELM AND "
                          "sv.AnoVELM = %1.AnoVELM AND sv.IdSubstancia NOT IN ")
               .arg(t) +
           kAguaMineral + u')';
}

} // namespace

const QList<RegraTeor>& RegrasTeor()
{
    return kRegrasTeor;
}

std::optional<double> CalculaTeor(const QString& unidadeTeor, const QString& unidadeUsina, double contido, double massa)
{
    // Without mass there is no ratio: the empty result means no grade, which is not the same as a
    // grade of 0.
    if (massa == 0)
        return std::nullopt;
    // The factors bring content and mass to the grade's unit. For % with the content in t, 5 in a
    // mass of 200 gives 5 * 100 / (200 * 1) = 2.5; with the content in kg, 5000 gives 5000 * 1 /
    // (200 * 10) = 2.5 as well. For g/t with kg, 3 in 1500 gives 3 * 1000 / 1500 = 2.
    for (const RegraTeor& regra : kRegrasTeor)
        if (regra.unidadeTeor == unidadeTeor && regra.unidadeUsina == unidadeUsina)
            return contido * regra.fatorContido / (massa * regra.fatorMassa);
    // A pair of units without a rule gets the plain ratio: 6 in a mass of 3 gives 2.
    return contido / massa;
}

QString TextoTeor(double teor)
{
    return FormataNumero(teor, u"##,##0.#00");
}

const QList<LimiteTeorUnidade>& LimitesTeor()
{
    return kLimitesTeor;
}

// Returns the number of the message to show, or 0 when there is nothing to say, which is also the
// answer for a unit without a limit.
int MensagemLimiteTeor(const QString& unidadeTeor, double teor)
{
    for (const LimiteTeorUnidade& limite : kLimitesTeor)
        if (limite.unidadeTeor == unidadeTeor)
            return teor > limite.maximo ? limite.mensagem : 0;
    return 0;
}

bool IncluiReserva(const ChaveRelatorio& relatorio, const ReservaMineral& reserva, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The mine is required first, before anything is written. The ore row goes in before the
        // substance rows that share its key. A figure that is not a number is only found in the
        // last two steps, and the transaction then also takes back the unit and the catalogue
        // pairs written before them.
        return unidades::ExigeUnidade(ex, relatorio, unidades::UnidadeRelatorio::Mina, {QStringLiteral("IdMina")},
                                      {reserva.chave.idMina}) &&
               gravaUnidadeMinerio(ex, reserva) && gravaRelacoes(ex, reserva) &&
               incluiLinhaMinerio(ex, relatorio, reserva) && incluiSubstancias(ex, relatorio, reserva);
    });
}

bool AlteraReserva(const ChaveRelatorio& relatorio, const ReservaMineral& reserva, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // Carries the KVT correlation across the replacement of the substance rows. These are
        // deleted and inserted anew, and the delete takes their correlation rows along, so
        // Controla_Exclusao_KVT must get this matrix before the delete and Controla_Inclusao_KVT
        // after the insert.
        MatrizSubstanciaExc correlacao;
        return gravaRelacoes(ex, reserva) && alteraLinhaMinerio(ex, relatorio, reserva) &&
               Controla_Exclusao_KVT(ex, OrigemKVT::Reserva, relatorio, reserva.chave, correlacao) &&
               excluiSubstancias(ex, relatorio, reserva.chave) && incluiSubstancias(ex, relatorio, reserva) &&
               Controla_Inclusao_KVT(ex, correlacao);
    });
}

bool TemProducaoBruta(const ChaveRelatorio& relatorio, const ChaveKVT& chave, bool& existe, QSqlError* erro)
{
    Execucao ex;
    // Two places are asked, the second only when the first finds nothing. The projection table is
    // searched without the process, so a projection of this mine and ore counts for its reserve
    // under any process.
    existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Minerio WHERE ") + chaveReserva(),
                       valoresChave(relatorio, chave)) ||
             ex.existe(QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Projecao WHERE MineradorCPF_CNPJ = ? "
                                      "AND AnoBaseZev = ? AND IdMina = ? AND IdMinerio = ?"),
                       {relatorio.declarante, relatorio.anoBase, chave.idMina, chave.idMinerio});
    // existe is also false when a query failed; the caller must look at the return value before
    // relying on it.
    return ex.entregaErro(erro);
}

bool ExcluiReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, bool cascata, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The helpers called below report through a QSqlError of their own. Passing it to ex.falha
        // makes it this transaction's failure, so the deletion stops and the caller receives the
        // cause.
        QSqlError falha;
        if (cascata && !ExcluiDependenciasMina(relatorio, chave.velm, chave.anoVelm, QString::number(chave.idMina),
                                               QString(), QString::number(chave.idMinerio), 6, &falha))
            return ex.falha(falha);
        // Runs while the substance rows are still there; deleting them is left to the next step.
        if (!Excluir_Todo_Registro_Substancia_KVT(OrigemKVT::Reserva, relatorio, chave, &falha))
            return ex.falha(falha);
        // Substance rows first, then the ore row they belong to. The affected rows are not
        // counted, so deleting a reserve that is already gone counts as done.
        return excluiSubstancias(ex, relatorio, chave) &&
               ex.executa(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio WHERE ") + chaveReserva(),
                          valoresChave(relatorio, chave));
    });
}

bool LeReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, ReservaLida& reserva, bool& existe,
               QSqlError* erro)
{
    reserva = ReservaLida();
    Execucao ex;
    // The ore is joined with LEFT JOIN, so a reserve whose ore is not in the catalogue is still
    // read, with an empty unit.
    const auto linha = ex.seleciona(
        QStringLiteral("SELECT r.Massa_VolumeReservaMedida, r.Massa_VolumeReservaIndicada, "
                       "r.Massa_VolumeReservaInferida, r.Massa_VolumeReservaMineravel, r.ReavaliacaoReserva, "
                       "r.AlteracaoPAE, o.Unidade FROM tb_Recurso_Mineral_Minerio r "
                       "LEFT JOIN tb_Minerio o ON o.IdMinerio = r.IdMinerio WHERE ") +
            chaveReserva(QStringLiteral("r")),
        valoresChave(relatorio, chave));
    // False covers both a reserve that is not stored and a failed query; the return value tells
    // them apart.
    existe = linha && !linha->isEmpty();
    if (!existe)
        return ex.entregaErro(erro);
    const QVariantList& r = linha->first();
    for (int c = 0; c < kCategoriasReserva; ++c)
        reserva.massaVolume[c] = r[c];
    reserva.reavaliacao = r[4];
    reserva.alteracaoPAE = r[5];
    reserva.unidadeMinerio = texto(r[6]);

    // Appended after the seven columns of kColunasSubstancia: the four grades, then the four
    // contents, each in the order of kSufixos.
    QString colunas;
    for (const QString& sufixo : kSufixos)
        colunas += QStringLiteral(", q.TeorReserva") + sufixo;
    for (const QString& sufixo : kSufixos)
        colunas += QStringLiteral(", q.ContidoReserva") + sufixo;
    const auto substancias =
        ex.seleciona(QStringLiteral("SELECT ") + kColunasSubstancia + colunas +
                         QStringLiteral(" FROM tb_Recurso_Mineral_Substancia q "
                                        "JOIN tb_Substancia s ON s.IdSubstancia = q.IdSubstancia WHERE ") +
                         chaveReserva(QStringLiteral("q")) +
                         QStringLiteral(" ORDER BY s.DescSubstancia COLLATE PTBR, q.IdSubstancia"),
                     valoresChave(relatorio, chave));
    // existe is already true and the ore's figures are filled in here, so a failure shows only in
    // the return value.
    if (!substancias)
        return ex.entregaErro(erro);
    for (const QVariantList& s : *substancias) {
        SubstanciaLida lida = substanciaDaLinha(s);
        for (int c = 0; c < kCategoriasReserva; ++c) {
            // Grades start at index 7 and contents four further on. For Inferida, c is 2: the
            // grade is at 9 and the content at 13.
            lida.teor[c] = s[7 + c];
            lida.contido[c] = s[7 + kCategoriasReserva + c];
        }
        reserva.substancias << lida;
    }
    return ex.entregaErro(erro);
}

// Mines that still have a reserve to declare. TesteReserva01 supplies combinations of process,
// mine and ore; the LEFT JOIN with r.IdMina IS NULL keeps those without a stored reserve. A mine
// with two combinations stays on offer after the first reserve and drops out after the second. The
// report key is bound twice because the subquery filters by it too.
ConsultaLista ConsultaMinasReserva(const ChaveRelatorio& relatorio)
{
    return {QStringLiteral("SELECT DISTINCT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                           "JOIN tb_Mina_VELM_Minerador l ON l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                           "AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.IdMina IN ("
                           "SELECT t.IdMina FROM TesteReserva01 t LEFT JOIN tb_Recurso_Mineral_Minerio r "
                           "ON r.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND r.AnoBaseZev = t.AnoBaseZev "
                           "AND r.VELM = t.VELM AND r.AnoVELM = t.AnoVELM AND r.IdMina = t.IdMina "
                           "AND r.IdMinerio = t.IdMinerio "
                           "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND r.IdMina IS NULL)"),
            {relatorio.declarante, relatorio.anoBase, relatorio.declarante, relatorio.anoBase}};
}

// Ores declared in the mine's geology that can still get a reserve under this process. One
// mineral-water substance in the catalogue is enough to leave an ore out, whatever else it is
// paired with. A missing or empty unit shows as (-).
ConsultaLista ConsultaMineriosSemReserva(const ChaveRelatorio& relatorio, qint64 idMina, const QString& velm,
                                         const QString& anoVelm)
{
    return {
        QStringLiteral("SELECT DISTINCT g.IdMinerio, coalesce(o.DescMinerio, '') || ' (' || "
                       "coalesce(nullif(o.Unidade, ''), '-') || ')' AS DescMinerio FROM tb_Mina_Minerador_Minerio g "
                       "JOIN tb_Minerio o ON o.IdMinerio = g.IdMinerio "
                       "JOIN TesteReserva01 t ON t.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
                       "AND t.AnoBaseZev = g.AnoBaseZev AND t.IdMina = g.IdMina AND t.IdMinerio = g.IdMinerio "
                       "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ? AND g.IdMina = ? AND t.VELM = ? "
                       "AND t.AnoVELM = ? AND NOT EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Minerio r WHERE "
                       "r.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND r.AnoBaseZev = g.AnoBaseZev "
                       "AND r.VELM = t.VELM AND r.AnoVELM = t.AnoVELM AND r.IdMina = g.IdMina "
                       "AND r.IdMinerio = g.IdMinerio) AND NOT EXISTS (SELECT 1 FROM tb_Substancia_Minerio s "
                       "WHERE s.IdMinerio = g.IdMinerio AND s.IdSubstancia IN ") +
            kAguaMineral + u')',
        {relatorio.declarante, relatorio.anoBase, idMina, velm, anoVelm}};
}

// The texts are built like SubstanciaLida::texto, so a substance reads the same in the picker and
// in a loaded reserve.
ConsultaLista ConsultaSubstanciasProcesso(const ChaveRelatorio& relatorio, const QString& velm, const QString& anoVelm)
{
    return {
        QStringLiteral("SELECT DISTINCT s.IdSubstancia, coalesce(s.DescSubstancia, '') || '  (' || "
                       "coalesce(s.UnidadeReserva, '') || ')' AS DescSubstancia FROM tb_Substancia_VELM_Minerador v "
                       "JOIN tb_Substancia s ON s.IdSubstancia = v.IdSubstancia "
                       "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.VELM = ? AND v.AnoVELM = ? AND "
                       "s.IdSubstancia NOT IN ") +
            kAguaMineral,
        {relatorio.declarante, relatorio.anoBase, velm, anoVelm}};
}

bool AlgumaSemContido(const QList<qint64>& substancias, bool& existe, QSqlError* erro)
{
    existe = false;
    // No substances means none lacks the unit, so no query is needed. The placeholder list below
    // also relies on at least one id.
    if (substancias.isEmpty())
        return true;
    QVariantList valores;
    for (const qint64 id : substancias)
        valores << id;
    // One placeholder per id: three ids give "?, ?, ?".
    QString marcadores = QStringLiteral("?");
    marcadores += QStringLiteral(", ?").repeated(valores.size() - 1);
    Execucao ex;
    // Looks for Null only; a unit stored as an empty text does not count as missing.
    existe =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_Substancia WHERE UnidadeContido IS NULL AND IdSubstancia IN (") +
                      marcadores + u')',
                  valores);
    return ex.entregaErro(erro);
}

bool IncluiSubstanciaReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, qint64 idSubstancia,
                             QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // Only the key and the substance are written; the grade and content columns are left out
        // and get their figures when the reserve is saved. Unlike IncluiReserva, this adds no ore
        // row and no catalogue pair.
        return ex.executa(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, "
                                         "VELM, AnoVELM, IdMina, IdMinerio, IdSubstancia) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          valoresChave(relatorio, chave) << idSubstancia);
    });
}

bool TemProducaoBrutaSubstancia(const ChaveRelatorio& relatorio, const ChaveKVT& chave, qint64 idSubstancia,
                                bool& existe, QSqlError* erro)
{
    Execucao ex;
    // The whole key is compared, process included, and the substance's value goes last, as its
    // condition does.
    existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Substancia WHERE ") + chaveReserva() +
                           QStringLiteral(" AND IdSubstancia = ?"),
                       valoresChave(relatorio, chave) << idSubstancia);
    return ex.entregaErro(erro);
}

bool ExcluiSubstanciaReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, qint64 idSubstancia, bool cascata,
                             QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError falha;
        // What depends on the substance goes first and only when the caller asked for it; a
        // failure there leaves the substance row in place.
        if (cascata) {
            ItemRelacionado item;
            item.Tipo = TipoExclusaoItem::SubstanciaMinerio;
            item.VELM = chave.velm;
            item.AnoVELM = chave.anoVelm;
            item.IdMina = chave.idMina;
            item.IdMinerio = chave.idMinerio;
            item.IdSubstancia = idSubstancia;
            if (!ExcluiItemRelacionado(relatorio, item, &falha))
                return ex.falha(falha);
        }
        // The KVT step gets just this one substance and comes before its row is deleted, in the
        // same order as in ExcluiReserva. The ore row stays, even when this was its last
        // substance.
        if (!Excluir_Registro_Substancia_KVT(OrigemKVT::Reserva, relatorio, chave, {idSubstancia}, &falha))
            return ex.falha(falha);
        return ex.executa(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia WHERE ") + chaveReserva() +
                              QStringLiteral(" AND IdSubstancia = ?"),
                          valoresChave(relatorio, chave) << idSubstancia);
    });
}

// Processes of the mine with at least one ore still lacking a reserve. The single column is the
// formatted text, so DISTINCT folds a process with several such ores into one line, and ORDER BY 1
// sorts by that text.
ConsultaLista ConsultaProcessosSemReserva(const ChaveRelatorio& relatorio, qint64 idMina)
{
    return {QStringLiteral("SELECT DISTINCT %1 AS VELM FROM tb_Mina_VELM_Minerador l "
                           "JOIN TesteReserva01 t ON t.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ "
                           "AND t.AnoBaseZev = l.AnoBaseZev AND t.IdMina = l.IdMina AND t.VELM = l.VELM "
                           "AND t.AnoVELM = l.AnoVELM "
                           "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND l.IdMina = ? AND %2 "
                           "AND NOT EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Minerio r WHERE "
                           "r.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND r.AnoBaseZev = t.AnoBaseZev "
                           "AND r.VELM = t.VELM AND r.AnoVELM = t.AnoVELM AND r.IdMina = t.IdMina "
                           "AND r.IdMinerio = t.IdMinerio) ORDER BY 1")
                .arg(textoProcesso(QStringLiteral("l")), processoComSubstancia(QStringLiteral("l"))),
            {relatorio.declarante, relatorio.anoBase, idMina}};
}

// Every mine linked to a process, whether or not a reserve is left to declare. The text must go on
// ending in its WHERE conditions, because ConsultaMinaReservaDaLinha appends another one.
ConsultaLista ConsultaMinasReservaTodas(const ChaveRelatorio& relatorio)
{
    return {QStringLiteral("SELECT DISTINCT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                           "JOIN tb_Mina_VELM_Minerador l ON l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                           "AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ?"),
            {relatorio.declarante, relatorio.anoBase}};
}

// The closing " ORDER BY 1" is searched for by ConsultaProcessoReservaDaLinha and must stay
// exactly as written.
ConsultaLista ConsultaProcessosReservaTodos(const ChaveRelatorio& relatorio)
{
    return {QStringLiteral("SELECT DISTINCT %1 AS VELM FROM tb_Mina_VELM_Minerador l "
                           "WHERE l.MineradorCPF_CNPJ = ? AND l.AnoBaseZev = ? AND %2 ORDER BY 1")
                .arg(textoProcesso(QStringLiteral("l")), processoComSubstancia(QStringLiteral("l"))),
            {relatorio.declarante, relatorio.anoBase}};
}

// Ores declared for any mine of the report, without looking at processes or stored reserves.
// ConsultaMinerioReservaDaLinha appends a condition to the end, so nothing may follow the WHERE
// conditions.
ConsultaLista ConsultaMineriosReservaTodos(const ChaveRelatorio& relatorio)
{
    return {
        QStringLiteral("SELECT DISTINCT g.IdMinerio, coalesce(o.DescMinerio, '') || ' (' || "
                       "coalesce(nullif(o.Unidade, ''), '-') || ')' AS DescMinerio FROM tb_Mina_Minerador_Minerio g "
                       "JOIN tb_Minerio o ON o.IdMinerio = g.IdMinerio "
                       "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ?"),
        {relatorio.declarante, relatorio.anoBase}};
}

ConsultaLista ConsultaMinaReservaDaLinha(const ChaveRelatorio& relatorio, const ChaveKVT& reserva)
{
    ConsultaLista c = ConsultaMinasReservaTodas(relatorio);
    // Narrows the full picker query to the row's own mine. The new placeholder is the last in the
    // text, so its value goes to the end of the list.
    c.sql += QStringLiteral(" AND m.IdMina = ? LIMIT 1");
    c.valores << reserva.idMina;
    return c;
}

ConsultaLista ConsultaProcessoReservaDaLinha(const ChaveRelatorio& relatorio, const ChaveKVT& reserva)
{
    ConsultaLista c = ConsultaProcessosReservaTodos(relatorio);
    // The base query ends in its sorting and a condition cannot follow that, so the sorting is
    // swapped for the condition; a single row needs none. If the base text changed, nothing would
    // be replaced and the two values added below would have no placeholders.
    c.sql.replace(QStringLiteral(" ORDER BY 1"), QStringLiteral(" AND l.VELM = ? AND l.AnoVELM = ? LIMIT 1"));
    c.valores << reserva.velm << reserva.anoVelm;
    return c;
}

ConsultaLista ConsultaMinerioReservaDaLinha(const ChaveRelatorio& relatorio, const ChaveKVT& reserva)
{
    ConsultaLista c = ConsultaMineriosReservaTodos(relatorio);
    // The query ends in its WHERE conditions, so the ore's condition can simply be appended, as
    // for the mine.
    c.sql += QStringLiteral(" AND g.IdMinerio = ? LIMIT 1");
    c.valores << reserva.idMinerio;
    return c;
}

ConsultaPorGrupos ConsultaListaReservas(const ChaveRelatorio& relatorio)
{
    // A substance row is listed when its reserve, process link, mine, ore and substance are all there. A group's rows
    // are found through the mines' index: by the key alone the engine would step through every row of the report.
    // Every table is joined on the substance row's own columns: chained one on another, each statement cost several
    // times more to run, and the list's opening runs one count and one read for each mine it reaches.
    const QString juncoes = QStringLiteral(
        "FROM tb_Recurso_Mineral_Substancia q INDEXED BY ix_Recurso_Mineral_Substancia_Mina "
        "JOIN tb_Recurso_Mineral_Minerio r ON r.MineradorCPF_CNPJ = q.MineradorCPF_CNPJ AND r.AnoBaseZev = "
        "q.AnoBaseZev "
        "AND r.VELM = q.VELM AND r.AnoVELM = q.AnoVELM AND r.IdMina = q.IdMina AND r.IdMinerio = q.IdMinerio "
        "JOIN tb_Mina_VELM_Minerador v ON v.MineradorCPF_CNPJ = q.MineradorCPF_CNPJ AND v.AnoBaseZev = q.AnoBaseZev "
        "AND v.VELM = q.VELM AND v.AnoVELM = q.AnoVELM AND v.IdMina = q.IdMina "
        "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = q.MineradorCPF_CNPJ AND m.AnoBaseZev = q.AnoBaseZev "
        "AND m.IdMina = q.IdMina "
        "JOIN tb_Minerio o ON o.IdMinerio = q.IdMinerio JOIN tb_Substancia s ON s.IdSubstancia = q.IdSubstancia "
        "WHERE q.MineradorCPF_CNPJ = ? AND q.AnoBaseZev = ?");
    // The joins end in their WHERE, so the mine filter goes on with AND. The mines come as one
    // JSON array in a single parameter, for example [3,7], which lets the same statement serve a
    // group of any size. That array, the limit and the offset are not among the values given
    // below, so whoever runs the statement binds them after the report key. Column 3 is the
    // process text; the ids at the end of the sorting settle equal names, so that a row does not
    // change place between two pages.
    const QString linhas =
        QStringLiteral(
            "SELECT q.rowid AS rowid, m.DescMina, %1 AS VELM, o.DescMinerio AS \"Minério\", "
            "s.DescSubstancia AS \"Substância\", v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdMina, "
            "r.Massa_VolumeReservaMedida, r.Massa_VolumeReservaIndicada, r.Massa_VolumeReservaInferida, "
            "r.Massa_VolumeReservaMineravel, r.ReavaliacaoReserva, r.AlteracaoPAE, r.IdMinerio, o.DescMinerio, "
            "q.IdSubstancia, q.TeorReservaMedida, q.ContidoReservaMedida, q.TeorReservaIndicada, "
            "q.ContidoReservaIndicada, q.TeorReservaInferida, q.ContidoReservaInferida, q.TeorReservaMineravel, "
            "q.ContidoReservaMineravel, s.DescSubstancia, o.Unidade, s.UnidadeTeor, s.UnidadeReserva, "
            "s.UnidadeContido, s.Simbolo %2 AND q.IdMina IN (SELECT value FROM json_each(?)) "
            "ORDER BY 3, o.DescMinerio COLLATE PTBR, s.DescSubstancia COLLATE PTBR, q.IdMina, q.IdMinerio, "
            "q.IdSubstancia LIMIT ? OFFSET ?")
            .arg(textoProcesso(QStringLiteral("v")), juncoes);
    // The groups are the report's mines by name (a listed row has its mine), each counted when the list reaches it:
    // counting every row at once would join every substance row of the report.
    return {ConsultaMinasPorNome(relatorio),
            {linhas, {relatorio.declarante, relatorio.anoBase}},
            {QStringLiteral("SELECT count(*) ") + juncoes +
                 QStringLiteral(" AND q.IdMina IN (SELECT value FROM json_each(?))"),
             {relatorio.declarante, relatorio.anoBase}}};
}

bool DiplomaLegalProcesso(const ChaveRelatorio& relatorio, const QString& velm, const QString& anoVelm,
                          std::optional<int>& diploma, QSqlError* erro)
{
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdDiplomaLegal FROM tb_VELM_Minerador WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                                    "AnoVELM = ?"),
                                     {relatorio.declarante, relatorio.anoBase, velm, anoVelm});
    // Cleared first, so no value of an earlier call remains. Empty together with a true result
    // means that the process is not in the report.
    diploma.reset();
    if (linhas && !linhas->isEmpty())
        diploma = linhas->first().value(0).toInt();
    return ex.entregaErro(erro);
}

bool UnidadeMinerio(qint64 idMinerio, QString& unidade, QSqlError* erro)
{
    Execucao ex;
    // An ore that is not in the catalogue, a Null unit and a unit of blanks all give an empty
    // text; a failed query shows only in the return value.
    unidade =
        texto(ex.valor(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ?"), {idMinerio})).trimmed();
    return ex.entregaErro(erro);
}

bool LeSubstancia(qint64 idSubstancia, SubstanciaLida& substancia, QSqlError* erro)
{
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ") + kColunasSubstancia +
                                         QStringLiteral(" FROM tb_Substancia s WHERE s.IdSubstancia = ?"),
                                     {idSubstancia});
    // Here a missing row is a refusal with its own message, unlike in LeReserva, which reports it
    // through existe. The ok() test keeps a database error from being covered by that message. In
    // both cases substancia keeps what it held.
    if (linhas && !linhas->isEmpty())
        substancia = substanciaDaLinha(linhas->first());
    else if (ex.ok())
        ex.recusa(QStringLiteral("A Substância não está mais cadastrada."));
    return ex.entregaErro(erro);
}

} // namespace zev::mineracao
