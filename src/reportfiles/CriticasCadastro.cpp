/*
 * Builds two chapters of the completeness check, one on the declarant's registration,
 * representatives and preparer, the other on the mining titles held. Each check is a query whose
 * returned rows mean that something is missing, so a complete report gives no rows. All the
 * queries take two bound values in the same order, the declarant's CPF/CNPJ and then the base
 * year; a new one must keep to that. CapituloCatalogo receives each list together with
 * listaTitulo, which turns a title row into its line.
 */
#include "reportfiles/CriticasCadastro.h"

namespace zev {

namespace {

using enum TipoPendencia;

// Listing kind 1 names the title of the row: its number and year as stored.
std::optional<QString> listaTitulo(int pesquisa, const QSqlRecord& linha)
{
    // Checks of kind 0 select a constant or a CPF and have no title to name, so they add no line.
    if (pesquisa != 1)
        return std::nullopt;
    // Columns are read by name, so a kind 1 query must select both VELM and AnoVELM. Number 812 of
    // year 1985 is listed as "812/1985".
    return linha.value(QStringLiteral("VELM")).toString() + QLatin1Char('/') +
           linha.value(QStringLiteral("AnoVELM")).toString();
}

const QString kTelaResponsavel = QStringLiteral("NA TELA RESPONSÁVEL PELA ELABORAÇÃO DO ZEV");
const QString kTelaTitularidade = QStringLiteral("NA TELA CONDIÇÃO DE TITULARIDADE");

// The report's declarant row joined with its preparer.
QString responsavel(const QString& condicao)
{
    // The inner join gives no row when the preparer's CPF is empty, so these checks stay silent
    // and only the missing preparer is reported. The parentheses keep an OR in the condition
    // within this report.
    return QStringLiteral("SELECT m.ResponsavelZevCPF FROM tb_Minerador m "
                          "JOIN tb_Responsavel_ZEV r ON r.ResponsavelZevCPF = m.ResponsavelZevCPF "
                          "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND (") +
           condicao + QLatin1Char(')');
}

// Characterized titles with a flag set and no ownership-condition row at all.
QString semCondicao(const QString& flag)
{
    // The flag is a column name pasted into the SQL, and a NULL flag doesn't select the title. One
    // condition row of whatever kind is enough to pass; a title with both flags and no such row is
    // listed by both checks that use this. GROUP BY lists a title once.
    return QStringLiteral("SELECT c.VELM, c.AnoVELM FROM tb_VELM_Minerador_Caracterizacao_Operacional c "
                          "WHERE c.MineradorCPF_CNPJ = ? AND c.AnoBaseZev = ? AND c.") +
           flag +
           QStringLiteral(" <> 0 AND NOT EXISTS (SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento a "
                          "WHERE a.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND a.AnoBaseZev = c.AnoBaseZev "
                          "AND a.VELM = c.VELM AND a.AnoVELM = c.AnoVELM) "
                          "GROUP BY c.VELM, c.AnoVELM ORDER BY c.VELM, c.AnoVELM");
}

} // namespace

// In the first check the subquery is NULL both when the declarant has no row and when the name is
// empty, so either raises it. Profession 3 requires a description and an authorising act; the
// publication question goes to other professions, and only once both CREA and ART numbers are
// filled in.
const QList<Critica>& CriticasCadastro()
{
    // clang-format off
    static const QList<Critica> criticas{
        {{}, QStringLiteral("Não há informação cadastral para o CPF/CNPJ informado. "), Erro, 0,
         QStringLiteral("SELECT 1 WHERE (SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?) "
                        "IS NULL")},
        {QStringLiteral("NA TELA REPRESENTANTES LEGAIS PERANTE O VELM"),
         QStringLiteral("Deve haver no mínimo 01 Representante junto ao VELM. "), Erro, 0,
         QStringLiteral("SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tb_Representante_VELM "
                        "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?)")},
        {kTelaResponsavel, QStringLiteral("Não há Responsável pela elaboração do ZEV cadastrado. "), Erro, 0,
         QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                        "AND ResponsavelZevCPF IS NULL GROUP BY ResponsavelZevCPF")},
        {kTelaResponsavel,
         QStringLiteral("Não há informação de Registro Profissional e/ou ART do Responsável pela elaboração do "
                        "ZEV. "), Aviso, 0,
         responsavel(QStringLiteral("r.NumeroCREA IS NULL OR m.ResponsavelZevNumeroART IS NULL"))},
        {kTelaResponsavel,
         QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do Responsável pela "
                        "elaboração do ZEV, quando 'Outros'. "), Erro, 0,
         responsavel(QStringLiteral("r.IdProfissao = 3 AND r.DescProfissaoOutros IS NULL"))},
        {kTelaResponsavel,
         QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a categoria a atuar como "
                        "Responsável pela elaboração do ZEV. "), Erro, 0,
         responsavel(QStringLiteral("r.IdProfissao = 3 AND r.CONFEA_CREA IS NULL"))},
        {kTelaResponsavel,
         QStringLiteral("É necessário informar se os dados do Responsável pela Elaboração do ZEV podem ser publicados "
                        "no ") + kCadastroProfissionais + QStringLiteral(". "), Erro, 0,
         responsavel(QStringLiteral("r.IdProfissao <> 3 AND r.DivulgacaoDados IS NULL AND r.NumeroCREA IS NOT NULL "
                                    "AND m.ResponsavelZevNumeroART IS NOT NULL"))},
    };
    // clang-format on
    return criticas;
}

// The LEFT JOIN in the operational check catches a title without a characterization row as well as
// one whose row has an empty value.
const QList<Critica>& CriticasDireitosMinerarios()
{
    // clang-format off
    static const QList<Critica> criticas{
        {QStringLiteral("NA TELA CARACTERIZAÇÃO LEGAL"), QStringLiteral("Deve haver no mínimo 01 VELM cadastrado. "),
         Erro, 0,
         QStringLiteral("SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tb_VELM_Minerador "
                        "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?)")},
        {QStringLiteral("NA TELA CARACTERIZAÇÃO OPERACIONAL"),
         QStringLiteral("Não há informação sobre a Situação Operacional do(s) seguinte(s) VELM(s): "), Erro, 1,
         QStringLiteral("SELECT t.VELM, t.AnoVELM FROM tb_VELM_Minerador t "
                        "LEFT JOIN tb_VELM_Minerador_Caracterizacao_Operacional c "
                        "ON c.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND c.AnoBaseZev = t.AnoBaseZev "
                        "AND c.VELM = t.VELM AND c.AnoVELM = t.AnoVELM "
                        "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND c.IdCaracterizacaoOperacional IS NULL "
                        "GROUP BY t.VELM, t.AnoVELM ORDER BY t.VELM, t.AnoVELM")},
        {kTelaTitularidade, QStringLiteral("Não há informação sobre Cessão de Direitos do(s) seguinte(s) VELM(s): "),
         Erro, 1, semCondicao(QStringLiteral("VELMCedido"))},
        {kTelaTitularidade, QStringLiteral("Não há informação sobre Arrendamento do(s) seguinte(s) VELM(s): "),
         Erro, 1, semCondicao(QStringLiteral("VELMArrendado"))},
        {kTelaTitularidade,
         QStringLiteral("Não há informação sobre Prazo de Arrendamento do(s) seguinte(s) VELM(s): "), Aviso, 1,
         QStringLiteral("SELECT VELM, AnoVELM FROM tb_VELM_Minerador_Cessao_Arrendamento "
                        "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND CondicaoTitularidade >= '4' "
                        "AND PrazoArrendamento IS NULL GROUP BY VELM, AnoVELM ORDER BY VELM, AnoVELM")},
    };
    // clang-format on
    return criticas;
}

CapituloCritica CapituloCadastro()
{
    // All the checks of this chapter are kind 0, so listaTitulo returns nothing for them.
    return CapituloCatalogo(0, QStringLiteral("Cadastro"), {}, CriticasCadastro(), listaTitulo);
}

CapituloCritica CapituloDireitosMinerarios()
{
    // Four of the five checks here are kind 1 and list their titles; the one for a report without
    // titles has none to list.
    return CapituloCatalogo(1, QStringLiteral("Direitos Minerários"), {}, CriticasDireitosMinerarios(), listaTitulo);
}

} // namespace zev
