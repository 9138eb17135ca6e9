// The mining chapter's checks of the grouping of titles into mines, the mines' ores and geology, their
// mineral research, the ore-substance correlation and the reserves, and the technicians of the mines.
#include "reportfiles/ConsultasLavra.h"
#include "reportfiles/CriticasLavra.h"

namespace zev {

using namespace lavra;

namespace {

using enum TipoPendencia;

// Two entries carry this text, and they look at the same link table from opposite sides. One lists
// mines with no row in tb_Mina_VELM_Minerador, the other lists titles with no row there whose
// IdMina is set, so a link row with a NULL IdMina still leaves its title ungrouped. For titles a
// NULL VELMInformacao counts as 'S', and upper() makes 's' count too, while a title whose
// characterization says 'N' is left out.
const QString kTelaAgrupamento = QStringLiteral("NA TELA AGRUPAMENTO DE VELM'S POR MINA");
// The entries under this text partly depend on each other through r.ReavaliacaoReserva. While it
// is NULL, a title with diploma 1 gets only the warning that asks for the reassessment. Once it is
// filled in, that warning goes away and two other checks start to apply: AlteracaoPAE must then be
// given, and each correlated substance of the reserve needs its row in
// tb_Recurso_Mineral_Substancia_KVT. Diplomas 5, 7, 8 and 9 are never asked for the reassessment,
// but the two later checks do not look at the diploma.
const QString kTelaCorrelacao = QStringLiteral("NA TELA CORRELAÇÃO MINÉRIO-SUBSTÂNCIA(S)/RESERVAS MINERAIS");
// The first entry with this text lists mines and is limited to those that MinasIniciadas()
// selects. The other four go through tecnicos() and test the data of technicians already entered,
// so they do not report a mine that has none.
const QString kTelaTecnico = QStringLiteral("NA TELA RESPONSÁVEL(IS) TÉCNICO(S) PELA EXECUÇÃO DA LAVRA");

// The research of a mine (m): none of its figures, maps, methods, samplings or drillings given.
const QString kSemPesquisa =
    QStringLiteral("m.PesquisaMineral IS NULL AND m.LevantamentoGeologicoArea IS NULL AND "
                   "m.LevantamentoGeofisicoArea IS NULL AND m.IdEscalaMapa IS NULL AND m.TunelGaleriaMetragem IS NULL "
                   "AND m.TunelGaleriaQtd IS NULL AND m.TrincheiraMetragem IS NULL AND m.TrincheiraQtd IS NULL AND "
                   "m.PocoMetragem IS NULL AND m.PocoQtd IS NULL AND m.MapaGeologicoPlanimetrica = 0 AND "
                   "m.MapaGeologicoPlanialtimetrica = 0");

// Builds the full "no research" condition for a mine by adding the child tables to the column
// tests of kSemPesquisa. Its text refers to the mine as m, so it fits only a query that gives the
// mine table that alias, as Minas() is used here. The column part counts on the two map columns
// holding 0 when not given: a NULL compared with 0 is not true and would keep the mine off the
// list. The list uses the same text twice, so only the diploma decides between an error (0 to 4)
// and a warning (6).
QString semPesquisa()
{
    // The work is done on a copy because kSemPesquisa is a constant shared by both calls.
    QString texto = kSemPesquisa;
    // The first pass adds " AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Metodo_Geofisico x
    // WHERE ...)", with x and m tied to the same mine. A single row in one of these tables is
    // therefore enough for the mine's research to count as given, even with all the columns above
    // empty. The alias x can be repeated because each one lives only inside its own subquery.
    for (const char* tabela :
         {"tb_Mina_Minerador_Metodo_Geofisico", "tb_Mina_Minerador_Tipo_Amostragem", "tb_Mina_Minerador_Tipo_Sondagem"})
        texto += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + QLatin1String(tabela) +
                 QStringLiteral(" x WHERE ") + MesmaMina(QStringLiteral("x"), QStringLiteral("m")) + QLatin1Char(')');
    // The result is a plain chain of ANDs without outer brackets, which is why a caller can put "
    // AND " in front of it. An OR added at its top level would need brackets, or it would undo the
    // diploma condition before it.
    return texto;
}

// The substances of the report's titles (s, described by k) other than mineral water, whose characterized title the
// declarant reports on and has a legal title meeting the condition, and that no reserve of any mine and ore
// correlates.
QString substanciasSemReserva(const QString& diploma)
{
    // The diploma text is placed straight after "v.IdDiplomaLegal ", so it must begin with an
    // operator, such as "< 5" or "BETWEEN 5 AND 9". These two ranges do not overlap: diploma 4
    // leads to the message about missing reserves, diploma 5 to the one about missing correlation,
    // and a NULL diploma to neither. The columns matched in the last subquery leave out IdMina and
    // IdMinerio, so one correlation under whichever mine and ore clears the substance for that
    // title. The grouping gives one line per title and substance name.
    return QStringLiteral("SELECT s.VELM, s.AnoVELM, k.DescSubstancia FROM tb_Substancia_VELM_Minerador s "
                          "JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia WHERE ") +
           DoRelatorio(QStringLiteral("s")) + QStringLiteral(" AND s.IdSubstancia NOT IN (4, 5) AND ") +
           TituloInformado(QStringLiteral("s")) +
           QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional c JOIN "
                          "tb_VELM_Minerador v ON ") +
           MesmoTitulo(QStringLiteral("v"), QStringLiteral("c")) + QStringLiteral(" WHERE ") +
           MesmoTitulo(QStringLiteral("c"), QStringLiteral("s")) + QStringLiteral(" AND v.IdDiplomaLegal ") + diploma +
           QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Substancia r WHERE ") +
           Mesmas(QStringLiteral("r"), QStringLiteral("s"),
                  {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdSubstancia")}) +
           QStringLiteral(") GROUP BY s.VELM, s.AnoVELM, k.DescSubstancia "
                          "ORDER BY s.VELM, s.AnoVELM, k.DescSubstancia COLLATE PTBR");
}

// The report's reserves (r) with their mine (m), ore (o) and title row (v), meeting a condition.
QString reservas(const QString& colunas, const QString& condicao, const QString& agrupamento = {})
{
    // The inner joins drop a reserve that lacks its mine or title row, while the left join keeps
    // one whose ore is not found, with a NULL DescMinerio. The condition goes in brackets because
    // AND binds tighter than OR: without them, "A OR B" would be read as "(report AND A) OR B" and
    // could bring in reserves of other reports. Conditions and column lists have to use the
    // aliases r, m, v and o set here.
    QString texto = QStringLiteral("SELECT ") + colunas +
                    QStringLiteral(" FROM tb_Recurso_Mineral_Minerio r JOIN tb_Mina_Minerador m ON ") +
                    MesmaMina(QStringLiteral("m"), QStringLiteral("r")) +
                    QStringLiteral(" JOIN tb_VELM_Minerador v ON ") +
                    MesmoTitulo(QStringLiteral("v"), QStringLiteral("r")) +
                    QStringLiteral(" LEFT JOIN tb_Minerio o ON o.IdMinerio = r.IdMinerio WHERE ") +
                    DoRelatorio(QStringLiteral("r")) + QStringLiteral(" AND (") + condicao + QLatin1Char(')');
    // With no grouping the query gives one row per reserve. Grouped by mine name and title, two
    // ores of one mine under the same title give a single line, which suits the PAE message
    // because it does not name the ore.
    if (!agrupamento.isEmpty())
        texto += QStringLiteral(" GROUP BY ") + agrupamento;
    // The text ends without an ORDER BY, since SQL wants it after the GROUP BY. The callers append
    // their own, and it must start with a space.
    return texto;
}

// The three checks of reserve figures select these same columns and carry the same number, 6, in
// their entries, so a change to this list reaches all three.
const QString kReservaPorMinerio = QStringLiteral("m.IdMina, m.DescMina, r.VELM, r.AnoVELM, o.DescMinerio");
// This is appended directly to the result of reservas(), hence the leading space and the aliases.
// IdMina comes last to keep an order between mines of the same name. PTBR is not a standard SQL
// collation, so the connection that runs the query must know it, or the statement fails.
const QString kOrdemReserva =
    QStringLiteral(" ORDER BY m.DescMina COLLATE PTBR, r.VELM, r.AnoVELM, o.DescMinerio COLLATE PTBR, m.IdMina");
// Only NULL counts as missing, so a reserve entered as 0 is a given figure. With an indicated
// reserve of 500 and no measured or mineable one, this test is false, and the separate check for a
// measured or mineable reserve reports the row instead. That check needs an indicated or inferred
// figure, so one reserve never falls under both.
const QString kSemFiguras = QStringLiteral("r.Massa_VolumeReservaMedida IS NULL AND r.Massa_VolumeReservaIndicada IS "
                                           "NULL AND r.Massa_VolumeReservaInferida IS NULL");

// The condition uses the aliases p and t, which come from Tecnicos() and not from the queries
// above. One caller passes a condition with an OR at its top level, so it has to stay a single
// bracketed unit when joined to others. A technician with profession 3 and neither
// DescProfissaoOutros nor CONFEA_CREA appears in two entries; once the description is given, only
// the entry about the authorizing act remains.
QString tecnicos(const QString& condicao)
{
    // The names become part of the SQL text, so a misspelled table or column shows up only when
    // the query runs, not when the program is built.
    return Tecnicos(QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"), QStringLiteral("DescMina"),
                    condicao);
}

} // namespace

// Each entry joins a screen, a message, a severity, a number and a query that selects the
// offending rows, so an empty result means nothing to report. The list is built once, on the first
// call, and the reference stays valid until the program ends. The query texts are fixed from then
// on, including what DoRelatorio() returned. Comparisons with NULL matter here: a mine without a
// main substance is reported as uncorrelated, because r.IdSubstancia = m.IdSubstancia is then
// never true and NOT EXISTS holds.
const QList<Critica>& CriticasLavraRecursos()
{
    // clang-format off
    static const QList<Critica> criticas{
        {kTelaAgrupamento, QStringLiteral("A(s) seguinte(s) Mina(s) deve(m) ser agrupada(s): "), Erro, 0,
         Minas(QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE ") +
               MesmaMina(QStringLiteral("l"), QStringLiteral("m")) + QLatin1Char(')'))},
        // Titles of a substance other than mineral water that must be in a mine, unless the declarant said their
        // grouping does not apply.
        {kTelaAgrupamento, QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): "), Erro, 5,
         QStringLiteral("SELECT s.VELM, s.AnoVELM FROM tb_Substancia_VELM_Minerador s WHERE ") +
             DoRelatorio(QStringLiteral("s")) +
             QStringLiteral(" AND s.IdSubstancia NOT IN (4, 5) AND EXISTS (SELECT 1 FROM "
                            "tb_VELM_Minerador_Caracterizacao_Operacional c WHERE ") +
             MesmoTitulo(QStringLiteral("c"), QStringLiteral("s")) +
             QStringLiteral(" AND (c.VELMInformacao IS NULL OR upper(c.VELMInformacao) = 'S')) AND NOT EXISTS (SELECT "
                            "1 FROM tb_Mina_VELM_Minerador g WHERE ") + MesmoTitulo(QStringLiteral("g"), QStringLiteral("s")) +
             QStringLiteral(" AND g.IdMina IS NOT NULL) GROUP BY s.VELM, s.AnoVELM ORDER BY s.VELM, s.AnoVELM")},
        {QStringLiteral("NA TELA MINÉRIO/GEOLOGIA"),
         QStringLiteral("Não há informação sobre Minério(s) existente(s) na(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Minerio x WHERE ") +
               MesmaMina(QStringLiteral("x"), QStringLiteral("m")) + QLatin1Char(')'))},
        {QStringLiteral("NA TELA RECURSOS MINERAIS(MINÉRIO/GEOLOGIA)"),
         QStringLiteral("Não há informação sobre Características Físicas e Químicas da Principal Mineralização da(s) "
                        "seguinte(s) Mina(s): "), Aviso, 0,
         Minas(DetemTitulo(QStringLiteral("v.IdDiplomaLegal BETWEEN 0 AND 4")) +
               QStringLiteral(" AND m.IdMorfologia IS NULL AND m.IdModeloGenetico IS NULL AND m.Paragenese IS NULL "
                              "AND m.Litologia IS NULL AND m.IdIdade IS NULL"))},
        {QStringLiteral("NA TELA PESQUISA MINERAL"),
         QStringLiteral("Não há informação sobre Pesquisa Mineral da(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(DetemTitulo(QStringLiteral("v.IdDiplomaLegal BETWEEN 0 AND 4")) + QStringLiteral(" AND ") +
               semPesquisa())},
        {QStringLiteral("NA TELA PESQUISA MINERAL"),
         QStringLiteral("Não há informação sobre Pesquisa Mineral da(s) seguinte(s) Mina(s): "), Aviso, 0,
         Minas(DetemTitulo(QStringLiteral("v.IdDiplomaLegal = 6")) + QStringLiteral(" AND ") + semPesquisa())},
        {kTelaCorrelacao,
         QStringLiteral("Não há correlação Minério-Substância(s) do(s) seguinte(s) VELM/Substância(s) que constam da "
                        "Caracterização Legal: "), Erro, 7, substanciasSemReserva(QStringLiteral("BETWEEN 5 AND 9"))},
        {kTelaCorrelacao,
         QStringLiteral("Não há informação sobre Reserva Mineral do(s) seguinte(s) VELM(s)/Substância que constam da "
                        "Caracterização Legal: "), Erro, 7, substanciasSemReserva(QStringLiteral("< 5"))},
        {kTelaCorrelacao, QStringLiteral("Não há nenhuma substância correlacionada ao minério: "), Erro, 1,
         QStringLiteral("SELECT m.IdMina, m.DescMina, o.DescMinerio FROM tb_Mina_Minerador_Minerio x "
                        "JOIN tb_Mina_Minerador m ON ") + MesmaMina(QStringLiteral("m"), QStringLiteral("x")) +
             QStringLiteral(" LEFT JOIN tb_Minerio o ON o.IdMinerio = x.IdMinerio WHERE ") +
             DoRelatorio(QStringLiteral("x")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Substancia r WHERE ") +
             MesmaMinaMinerio(QStringLiteral("r"), QStringLiteral("x")) +
             QStringLiteral(") ORDER BY m.DescMina COLLATE PTBR, o.DescMinerio COLLATE PTBR, m.IdMina")},
        {kTelaCorrelacao,
         QStringLiteral("Não há informação sobre Reserva Medida ou Indicada ou Inferida da(s) seguinte(s) "
                        "Mina(s)/VELM/Minério: "), Erro, 6,
         reservas(kReservaPorMinerio, QStringLiteral("v.IdDiplomaLegal < 5 AND ") + kSemFiguras) + kOrdemReserva},
        {kTelaCorrelacao,
         QStringLiteral("Não há informação sobre Reserva Medida ou Indicada ou Inferida da(s) seguinte(s) "
                        "Mina(s)/VELM/Minério: "), Aviso, 6,
         reservas(kReservaPorMinerio, QStringLiteral("v.IdDiplomaLegal = 6 AND ") + kSemFiguras) + kOrdemReserva},
        {kTelaCorrelacao,
         QStringLiteral("Não há informação sobre Reserva Medida e/ou Lavrável da(s) seguinte(s) Mina(s)/VELM/Minério: "),
         Aviso, 6,
         reservas(kReservaPorMinerio,
                  QStringLiteral("(r.Massa_VolumeReservaIndicada IS NOT NULL OR r.Massa_VolumeReservaInferida IS NOT "
                                 "NULL) AND r.Massa_VolumeReservaMedida IS NULL AND r.Massa_VolumeReservaMineravel IS "
                                 "NULL")) + kOrdemReserva},
        {kTelaCorrelacao, QStringLiteral("Não há informação sobre Alteração do PAE da(s) seguinte(s) Mina(s)/VELM: "),
         Aviso, 9,
         reservas(QStringLiteral("m.DescMina, r.VELM, r.AnoVELM"),
                  QStringLiteral("r.ReavaliacaoReserva IS NOT NULL AND r.AlteracaoPAE IS NULL"),
                  QStringLiteral("m.DescMina, r.VELM, r.AnoVELM")) +
             QStringLiteral(" ORDER BY m.DescMina COLLATE PTBR, r.VELM, r.AnoVELM")},
        // The reassessment is asked only for titles other than licences without an economic plan, panning and
        // extraction permits and research permits: only their reserves can miss the answer.
        {kTelaCorrelacao, QStringLiteral("Não há informação sobre Reavaliação de Reservas da(s) seguinte(s) "
                                         "Mina(s)/VELM: "), Aviso, 9,
         reservas(QStringLiteral("m.DescMina, r.VELM, r.AnoVELM, o.DescMinerio"),
                  QStringLiteral("r.ReavaliacaoReserva IS NULL AND v.IdDiplomaLegal NOT IN (5, 7, 8, 9)"),
                  QStringLiteral("m.DescMina, r.VELM, r.AnoVELM, o.DescMinerio")) +
             QStringLiteral(" ORDER BY m.DescMina COLLATE PTBR, r.VELM, r.AnoVELM, o.DescMinerio COLLATE PTBR")},
        {kTelaCorrelacao,
         QStringLiteral("Não há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT da(s) "
                        "seguinte(s) Mina(s)/VELM/Minério/Substância(s): "), Erro, 13,
         QStringLiteral("SELECT m.DescMina, s.VELM, s.AnoVELM, o.DescMinerio, k.DescSubstancia "
                        "FROM tb_Recurso_Mineral_Substancia s JOIN tb_Recurso_Mineral_Minerio r ON ") +
             Mesmas(QStringLiteral("r"), QStringLiteral("s"),
                    {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdMina"),
                     QStringLiteral("IdMinerio")}) +
             QStringLiteral(" JOIN tb_Mina_Minerador m ON ") + MesmaMina(QStringLiteral("m"), QStringLiteral("s")) +
             QStringLiteral(" LEFT JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio LEFT JOIN tb_Substancia k ON "
                            "k.IdSubstancia = s.IdSubstancia WHERE ") + DoRelatorio(QStringLiteral("s")) +
             QStringLiteral(" AND r.ReavaliacaoReserva IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                            "tb_Recurso_Mineral_Substancia_KVT t WHERE ") +
             Mesmas(QStringLiteral("t"), QStringLiteral("s"),
                    {QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                     QStringLiteral("IdMinerio"), QStringLiteral("IdSubstancia")}) +
             QStringLiteral(") ORDER BY m.DescMina COLLATE PTBR, o.DescMinerio COLLATE PTBR, "
                            "k.DescSubstancia COLLATE PTBR, s.VELM, s.AnoVELM")},
        // The mine's main substance with its reserve unit, empty when any of them is missing.
        {kTelaCorrelacao, QStringLiteral("Não há correlação da Substância Principal da Mina: "), Erro, 17,
         QStringLiteral("SELECT m.IdMina, m.DescMina, k.DescSubstancia || '  (' || ifnull(k.UnidadeReserva, '') || ')' AS "
                        "DescSubstancia_f FROM tb_Mina_Minerador m LEFT JOIN tb_Substancia k ON "
                        "k.IdSubstancia = m.IdSubstancia WHERE ") + DoRelatorio(QStringLiteral("m")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Substancia r WHERE ") +
             MesmaMina(QStringLiteral("r"), QStringLiteral("m")) +
             QStringLiteral(" AND r.IdSubstancia = m.IdSubstancia) ORDER BY ") + kOrdemMina},
        {kTelaTecnico,
         QStringLiteral("Não há informação sobre Responsável Técnico pela Lavra da(s) seguinte(s) Mina(s): "), Aviso, 0,
         Minas(QStringLiteral("m.IdMina IN ") + MinasIniciadas() +
               QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra x WHERE ") +
               MesmaMina(QStringLiteral("x"), QStringLiteral("m")) + QLatin1Char(')'))},
        {kTelaTecnico,
         QStringLiteral("Não há informação sobre CREA e/ou ART do(s) Responsável(is) Técnico(s) pela execução da "
                        "Lavra/Mina abaixo: "), Aviso, 8,
         tecnicos(QStringLiteral("p.NumeroCREA IS NULL OR t.ResponsavelTecnicoLavraNumeroART IS NULL"))},
        {kTelaTecnico,
         QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) Técnico(s) pela "
                        "execução da Lavra/Mina, quando 'Outra': "), Erro, 8,
         tecnicos(QStringLiteral("t.ResponsavelTecnicoLavraFrequenciaAssistencia = '4' AND "
                                 "t.DescFreqAssistenciaOutros IS NULL"))},
        {kTelaTecnico,
         QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do(s) Responsável(is) "
                        "Técnico(s) pela execução da Lavra/Mina, quando 'Outros': "), Erro, 8,
         tecnicos(QStringLiteral("p.IdProfissao = 3 AND p.DescProfissaoOutros IS NULL"))},
        {kTelaTecnico,
         QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a(s) categoria(s) a atuar(em) como "
                        "Responsável(is) Técnico(s) pela execução da Lavra/Mina abaixo: "), Erro, 8,
         tecnicos(QStringLiteral("p.IdProfissao = 3 AND p.CONFEA_CREA IS NULL"))},
    };
    // clang-format on
    return criticas;
}

} // namespace zev
