/*
 * Builds the SQL and messages of the checks for chapters 5 to 8 and hands them to
 * CapituloCatalogo. The helpers in the unnamed namespace assemble query texts from a view name, a
 * column or a condition, and rely on fixed aliases: i for mines, u for plants, t for matrices, b
 * and g for a matrix's detail rows. Each check carries a number that LinhaAgrupamento or
 * LinhaMatriz later turns into the column to print, so that number and the columns its query
 * selects must change together. The lists are built at their first use and shared from then on.
 */
#include "reportfiles/CriticasMatrizes.h"

#include "reportfiles/CriticasComuns.h"

namespace zev {

using namespace criticas;

namespace {

using enum TipoPendencia;

// The started mines of the report without a row in the view of the units declared (its IdMina_Usina the mine).
QString minasIniciadasSem(const QString& visao, const QString& colunaUnidade = QStringLiteral("IdMina_Usina_Agua"))
{
    // NOT IN gives NULL instead of true once its list holds a NULL, so one row of the view without
    // a mine could empty the whole result; the IS NOT NULL filter prevents that. visao is pasted
    // in as it stands, so a view name with a hyphen has to arrive inside double quotes.
    return QStringLiteral("SELECT i.IdMina, i.DescMina FROM CriticaPendencia_Lavra_Iniciada1 i WHERE ") +
           DoRelatorio(QStringLiteral("i")) + QStringLiteral(" AND i.IdMina NOT IN (SELECT q.") + colunaUnidade +
           QStringLiteral(" FROM ") + visao + QStringLiteral(" q WHERE ") + DoRelatorio(QStringLiteral("q")) +
           QStringLiteral(" AND q.") + colunaUnidade +
           QStringLiteral(" IS NOT NULL) ORDER BY i.DescMina COLLATE PTBR, i.IdMina");
}

// The report's plants the declarant answers for without a row in the view of the units declared.
QString usinasSem(const QString& visao, const QString& colunaUnidade, const QString& ordem)
{
    // Plants are compared as the pair of owner and IdUsina, so equal ids under two owners stay two
    // plants. Both halves are filtered for NULL, since a pair with a NULL can make NOT IN drop
    // plants that should be listed. ordem must refer to the alias u.
    return QStringLiteral("SELECT u.ProprietarioCPF_CNPJ, u.IdUsina, u.DescUsina, u.PropriedadeUsina FROM tb_Usina u "
                          "WHERE ") +
           DoRelatorio(QStringLiteral("u")) +
           QStringLiteral(" AND u.PropriedadeUsina IN ('P', 'R', 'C') AND (u.ProprietarioCPF_CNPJ, u.IdUsina) NOT IN "
                          "(SELECT q.ProprietarioCPF_CNPJ, q.") +
           colunaUnidade + QStringLiteral(" FROM ") + visao + QStringLiteral(" q WHERE ") +
           DoRelatorio(QStringLiteral("q")) + QStringLiteral(" AND q.ProprietarioCPF_CNPJ IS NOT NULL AND q.") +
           colunaUnidade + QStringLiteral(" IS NOT NULL) ORDER BY ") + ordem;
}

// The owner and id after the name fix the order of plants that share a name. PTBR must be a
// collation the database connection knows, or the queries that sort by it fail.
const QString kOrdemUsina = QStringLiteral("u.DescUsina COLLATE PTBR, u.ProprietarioCPF_CNPJ, u.IdUsina");

// The report's matrices of a kind (t), one row each, meeting a condition.
QString matrizes(const QString& matriz, const QString& condicao)
{
    // The parentheses keep a condition containing OR inside the report and kind filters, as AND
    // binds tighter. The condition may use the alias t.
    return QStringLiteral("SELECT t.IdMatriz, t.DescMatriz FROM tb_Matriz_Energetica_Hidrica t WHERE ") +
           DoRelatorio(QStringLiteral("t")) + QStringLiteral(" AND t.Matriz = '") + matriz + QStringLiteral("' AND (") +
           condicao + QStringLiteral(") ORDER BY t.IdMatriz");
}

// The matrix t has a row of an item of its balance whose base-year figure meets a condition.
QString itemDoBalanco(int item, const QString& condicao)
{
    // EXISTS instead of a join keeps one line per matrix, and lets semItem negate the whole test
    // by putting NOT in front.
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_Matriz_Energetica_Hidrica_Balanco b WHERE ") +
           Mesmas(QStringLiteral("b"), QStringLiteral("t"), {QStringLiteral("Matriz"), QStringLiteral("IdMatriz")}) +
           QStringLiteral(" AND b.IdBalancoEnergeticoHidrico = ") + QString::number(item) + QStringLiteral(" AND ") +
           condicao + QLatin1Char(')');
}

// A matrix with a base-year figure of its own sources' item and none of those sources.
QString semFontePropria(const QString& matriz, int item)
{
    // Needs both halves: no source row in g and a figure above 0. A matrix whose own-source figure
    // is 0, NULL or absent is not asked for a source.
    return matrizes(
        matriz,
        QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria g "
                       "WHERE ") +
            Mesmas(QStringLiteral("g"), QStringLiteral("t"), {QStringLiteral("Matriz"), QStringLiteral("IdMatriz")}) +
            QStringLiteral(") AND ") + itemDoBalanco(item, QStringLiteral("b.BalancoAnoBase > 0")));
}

// A water balance without the base-year figure of an item (a 0 is a figure).
QString semItem(int item)
{
    // The NOT covers two cases at once: no row for the item, and a row whose BalancoAnoBase is
    // NULL.
    return matrizes(QStringLiteral("H"),
                    QStringLiteral("NOT ") + itemDoBalanco(item, QStringLiteral("b.BalancoAnoBase IS NOT NULL")));
}

const QString kTelaBalanco = QStringLiteral("NA TELA BALANÇO HÍDRICO");
const QString kTelaMatriz = QStringLiteral("NA TELA MATRIZ ENERGÉTICA");

QString semItemMensagem(const char* item)
{
    // The item names hold accented letters, so the bytes are decoded as UTF-8; read as Latin-1,
    // the 'Á' of 'Água' would become two characters.
    return QStringLiteral("Não há informação sobre '") + QString::fromUtf8(item) +
           QStringLiteral("' para o(s) seguinte(s) Balanço(s) Hídrico(s): ");
}

} // namespace

std::optional<QString> LinhaAgrupamento(int pesquisa, const QSqlRecord& l)
{
    // The number comes from the check that found the row: 1 goes with queries selecting DescMina,
    // 2 with those selecting DescUsina.
    switch (pesquisa) {
    case 0:
        return Campo(l, "DescAgrupamento");
    case 1:
        return Campo(l, "DescMina");
    case 2:
        return Campo(l, "DescUsina");
    // A number without a column gives no line, so a new kind of check needs its own case here.
    default:
        return std::nullopt;
    }
}

std::optional<QString> LinhaMatriz(int pesquisa, const QSqlRecord& l)
{
    // Must come before the fallback, because 0 means DescAgrupamento in LinhaAgrupamento but the
    // matrix's description in these chapters.
    if (pesquisa == 0)
        return Campo(l, "DescMatriz");
    if (pesquisa == 3)
        return Campo(l, "DescAguaMineral");
    // Mines (1) and plants (2) print the same way in both pairs of chapters; any other number ends
    // as nullopt there.
    return LinhaAgrupamento(pesquisa, l);
}

const QList<Critica>& CriticasMaquinasEquipamentos()
{
    // Used only while the static list below is built, at the first call; later calls return the
    // same list, including whatever DoRelatorio returned then. These views name the unit
    // IdMina_Usina, hence the explicit column in place of the default IdMina_Usina_Agua.
    const QString tela = QStringLiteral("NA TELA MÁQUINAS E EQUIPAMENTOS");
    // clang-format off
    static const QList<Critica> criticas{
        {tela, QStringLiteral("Não há informação sobre Máquinas e Equipamentos da(s) Mina(s): "), Aviso, 1,
         minasIniciadasSem(QStringLiteral("\"CriticaPendencia-MaqEquipM01\""), QStringLiteral("IdMina_Usina"))},
        {tela, QStringLiteral("Não há informação sobre Máquinas e Equipamentos da(s) Usina(s): "), Aviso, 2,
         usinasSem(QStringLiteral("\"CriticaPendencia-MaqEquipU01\""), QStringLiteral("IdMina_Usina"), kOrdemUsina)},
    };
    // clang-format on
    return criticas;
}

const QList<Critica>& CriticasInsumos()
{
    // The mine check writes its own query because it starts from tb_Mina_Minerador and not from
    // the view of started mines. Its titles are tested inside EXISTS, so a mine with three
    // matching titles is listed once, and one whose titles all lack a row in the catalogue or in
    // the operational table is not listed.
    const QString tela = QStringLiteral("NA TELA INSUMOS");
    // clang-format off
    static const QList<Critica> criticas{
        // Mines in activity: grouped with a title of a legal title of the catalogue in operational situation 0.
        {tela, QStringLiteral("Não há informação sobre Insumos da(s) Mina(s): "), Aviso, 1,
         QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m WHERE ") + DoRelatorio(QStringLiteral("m")) +
             QStringLiteral(" AND m.IdMina NOT IN (SELECT q.IdMina_Usina FROM CriticaPendencia_InsumosM01 q WHERE ") +
             DoRelatorio(QStringLiteral("q")) +
             QStringLiteral(" AND q.IdMina_Usina IS NOT NULL) AND EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l JOIN "
                            "tb_VELM_Minerador v ON ") +
             Mesmas(QStringLiteral("v"), QStringLiteral("l"), {QStringLiteral("VELM"), QStringLiteral("AnoVELM")}) +
             QStringLiteral(" JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal JOIN "
                            "tb_VELM_Minerador_Caracterizacao_Operacional c ON ") +
             Mesmas(QStringLiteral("c"), QStringLiteral("l"), {QStringLiteral("VELM"), QStringLiteral("AnoVELM")}) +
             QStringLiteral(" WHERE ") + Mesmas(QStringLiteral("l"), QStringLiteral("m"), {QStringLiteral("IdMina")}) +
             QStringLiteral(" AND c.IdCaracterizacaoOperacional = 0) ORDER BY m.DescMina COLLATE PTBR, m.IdMina")},
        {tela, QStringLiteral("Não há informação sobre Insumos da(s) Usina(s): "), Aviso, 2,
         usinasSem(QStringLiteral("\"CriticaPendencia-InsumosU01\""), QStringLiteral("IdMina_Usina"), kOrdemUsina)},
    };
    // clang-format on
    return criticas;
}

// The two checks on item 1 exclude each other for a balance with one row of it: 12.5 without a
// source reports the missing source, NULL reports the missing figure, and 0 reports neither.
// Absent balances are errors, while gaps within an existing balance are warnings.
const QList<Critica>& CriticasBalancoHidrico()
{
    // clang-format off
    static const QList<Critica> criticas{
        {kTelaBalanco, QStringLiteral("Não há informação sobre Balanço Hídrico da(s) Mina(s): "), Erro, 1,
         minasIniciadasSem(QStringLiteral("\"CriticaPendencia-MatrizHM01\""))},
        {kTelaBalanco, QStringLiteral("Não há informação sobre Balanço Hídrico da(s) Usina(s): "), Erro, 2,
         usinasSem(QStringLiteral("\"CriticaPendencia-MatrizHU01\""), QStringLiteral("IdMina_Usina_Agua"), kOrdemUsina)},
        {kTelaBalanco, QStringLiteral("É necessário o cadastro de no mínimo 01 Fonte de Captação Própria para o(s) "
                                      "Balanço(s) Hídrico(s) abaixo, já que há Água Nova de Captação Própria: "), Aviso, 0,
         semFontePropria(QStringLiteral("H"), 1)},
        {kTelaBalanco, semItemMensagem("Água Nova de Captação Própria"), Aviso, 0, semItem(1)},
        {kTelaBalanco, semItemMensagem("Água Nova Adquirida de Terceiros"), Aviso, 0, semItem(2)},
        {kTelaBalanco, semItemMensagem("Taxa de Reuso de Água para o Processo Produtivo"), Aviso, 0, semItem(5)},
        {kTelaBalanco, semItemMensagem("Água Necessária ao Empreendimento"), Aviso, 0, semItem(3)},
        {kTelaBalanco, semItemMensagem("Água Tratada devolvida ao Meio Ambiente"), Aviso, 0, semItem(4)},
    };
    // clang-format on
    return criticas;
}

// Number 3, for mineral-water complexes, occurs only here and prints DescAguaMineral through
// LinhaMatriz. Plants are sorted by id before name, unlike in the other chapters. Item 7 plays for
// kind 'E' the part that item 1 plays for 'H'.
const QList<Critica>& CriticasMatrizEnergetica()
{
    // clang-format off
    static const QList<Critica> criticas{
        {kTelaMatriz, QStringLiteral("Não há informação sobre Balanço Energético da(s) Mina(s): "), Aviso, 1,
         minasIniciadasSem(QStringLiteral("\"CriticaPendencia-MatrizEM01\""))},
        {kTelaMatriz, QStringLiteral("Não há informação sobre Balanço Energético da(s) Usina(s): "), Aviso, 2,
         usinasSem(QStringLiteral("\"CriticaPendencia-MatrizEU01\""), QStringLiteral("IdMina_Usina_Agua"),
                   QStringLiteral("u.IdUsina, u.DescUsina COLLATE PTBR, u.ProprietarioCPF_CNPJ"))},
        {kTelaMatriz, QStringLiteral("Não há informação sobre Balanço Energético do(s) Complexo(s) de Envasamento e/ou "
                                     "Balneário(s): "), Aviso, 3,
         QStringLiteral("SELECT a.IdAguaMineral, a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a WHERE ") +
             DoRelatorio(QStringLiteral("a")) +
             QStringLiteral(" AND a.IdAguaMineral NOT IN (SELECT q.IdMina_Usina_Agua FROM \"CriticaPendencia-MatrizEA01\" q "
                            "WHERE ") + DoRelatorio(QStringLiteral("q")) +
             QStringLiteral(" AND q.IdMina_Usina_Agua IS NOT NULL) ORDER BY a.DescAguaMineral COLLATE PTBR, "
                            "a.IdAguaMineral")},
        {kTelaMatriz, QStringLiteral("É necessário o cadastro de no mínimo 01 Origem da Geração Própria para a(s) "
                                     "Matriz(es) Energética(s) abaixo, já que há Consumo a partir de Geração Própria: "),
         Aviso, 0, semFontePropria(QStringLiteral("E"), 7)},
    };
    // clang-format on
    return criticas;
}

CapituloCritica CapituloMaquinasEquipamentos()
{
    // Takes LinhaAgrupamento because its checks use only the numbers 1 and 2.
    return CapituloCatalogo(5, QStringLiteral("Máquinas e Equipamentos"), {SoLavra, LavraEAgua},
                            CriticasMaquinasEquipamentos(), LinhaAgrupamento);
}

CapituloCritica CapituloInsumos()
{
    return CapituloCatalogo(6, QStringLiteral("Insumos"), {SoLavra, LavraEAgua}, CriticasInsumos(), LinhaAgrupamento);
}

CapituloCritica CapituloBalancoHidrico()
{
    // Needs LinhaMatriz, since most of its checks carry 0 and select DescMatriz.
    return CapituloCatalogo(7, QStringLiteral("Balanço Hídrico"), {SoLavra, LavraEAgua}, CriticasBalancoHidrico(),
                            LinhaMatriz);
}

CapituloCritica CapituloMatrizEnergetica()
{
    // The only one of these chapters that also lists SoAgua, in keeping with its check on
    // mineral-water complexes.
    return CapituloCatalogo(8, QStringLiteral("Matriz Energética"), {SoLavra, LavraEAgua, SoAgua},
                            CriticasMatrizEnergetica(), LinhaMatriz);
}

} // namespace zev
