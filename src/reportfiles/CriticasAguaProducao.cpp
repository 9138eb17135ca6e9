// The mineral-water chapter's checks of the production movement and its CFEM, the consumer market, investments,
// labour, occupational diseases, costs and inputs of the complexes.
#include "reportfiles/ConsultasAgua.h"
#include "reportfiles/CriticasAgua.h"

namespace zev {

using namespace agua;

namespace {

using enum TipoPendencia;

// Three checks report under this heading: uses of active sources with no movement, and the two
// where consumer-market data exists but the sale total is empty. Those two belong here and not
// under a market heading because the value still to be filled in is the movement.
const QString kTelaMovimento = QStringLiteral("NA TELA MOVIMENTAÇÃO DA PRODUÇÃO DA ÁGUA MINERAL OU POTÁVEL DE MESA");
// Heads both distribution checks, the one for a bottle type sold with no distribution line and the
// one for shares that add up to too little, so the two appear under the same screen name.
const QString kTelaDistribuicao = QStringLiteral("NA TELA DISTRIBUIÇÃO DA PRODUÇÃO - ÁGUA MINERAL OU POTÁVEL DE MESA");
// Heads four checks on the buyers: quantity too small against the movement, no buyer line at all,
// and a buyer's municipality or country that the distribution doesn't hold. The last two compare
// both market screens but are reported here, where the unmatched place was entered.
const QString kTelaCompradores = QStringLiteral("NA TELA PRINCIPAIS COMPRADORES - ÁGUA MINERAL OU POTÁVEL DE MESA");

// Spliced into the middle of each check's message, so the text around it must bring its own
// spaces, slash or colon. Like the headings above, it is built with this file's other globals,
// while the list that uses it is built on the first call; that first call must therefore not come
// from another file's static initialisation.
const QString kComplexos = QStringLiteral("Complexo(s) de Envasamento e/ou Balneário(s)");

// The rows of a market or movement table (x) of the report about a complex's bottle type other than "NC", with the
// complex (a) and the type (e), meeting a condition; one line per complex and type (and what the columns add).
QString envases(const QString& tabela, const QString& colunas, const QString& juncoes, const QString& condicao,
                const QString& ordem)
{
    // The arguments are pasted in as SQL. tabela may be a table name or a parenthesised subquery,
    // since the alias x follows it; colunas and ordem must start with a comma when given, and
    // juncoes is a whole JOIN clause. condicao can't be empty, and its parentheses keep an OR
    // inside it from escaping the report filter. The inner joins drop rows whose complex or bottle
    // type isn't found, and a type with a NULL description fails the 'NC' comparison too. Callers
    // that add a municipality or country use LEFT JOIN, so an unmatched one still gives a row.
    return QStringLiteral("SELECT DISTINCT a.DescAguaMineral, e.DescTipoEnvase") + colunas + QStringLiteral(" FROM ") +
           tabela + QStringLiteral(" x JOIN tb_Agua_Mineral_Mina_Minerador a ON ") +
           MesmoComplexo(QStringLiteral("a"), QStringLiteral("x")) +
           QStringLiteral(" JOIN tb_Tipo_Envase e ON e.IdTipoEnvase = x.IdTipoEnvase ") + juncoes +
           QStringLiteral(" WHERE ") + DoRelatorio(QStringLiteral("x")) +
           QStringLiteral(" AND e.DescTipoEnvase <> 'NC' AND (") + condicao +
           QStringLiteral(") ORDER BY a.DescAguaMineral COLLATE PTBR, e.DescTipoEnvase COLLATE PTBR") + ordem;
}

// The pairs of a complex and a bottle type that a market table of the report names, once each (a check about the
// pair reads its movement once, not once per market line).
QString pares(const char* tabela)
{
    // The outer parentheses let the result stand where envases expects a table name. Forty buyer
    // lines for one complex and bottle type become one pair here, so a correlated sum over the
    // movement is worked out once and not forty times. The taxpayer number and base year stay in
    // the select list because envases filters and joins on x again. Other columns of the table are
    // gone, so a condition used with this subquery can't refer to a quantity, percentage or
    // municipality of x.
    return QStringLiteral("(SELECT DISTINCT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdAguaMineral, p.IdTipoEnvase FROM ") +
           QLatin1String(tabela) + QStringLiteral(" p WHERE ") + DoRelatorio(QStringLiteral("p")) + QLatin1Char(')');
}

// The movement of x's complex and bottle type: none, or a line with an empty month among its lines.
QString semTotalDeVenda()
{
    return QStringLiteral("(SELECT count(*) = 0 OR count(*) > count(") + TotalAgua(QStringLiteral("m")) +
           QStringLiteral(") FROM tb_Agua_Mineral_Movimentacao_Producao m WHERE ") +
           MesmoEnvase(QStringLiteral("m"), QStringLiteral("x")) + QLatin1Char(')');
}

// Bottled water sold (use 0) in a line of x whose yearly total is other than 0.
QString vendaEngarrafada(const QString& x)
{
    // A NULL total makes the comparison NULL, so a movement line with an incomplete year isn't
    // treated as a sale here; semTotalDeVenda is the test that picks such lines up, once market
    // data exists for the pair. A total of 0 is left out as well, so nobody is asked for buyers or
    // distribution of water that wasn't sold. The two terms come back without parentheses: joining
    // more with AND is fine, but a NOT in front would negate only the first.
    return x + QStringLiteral(".IdUsoDestinacao = 0 AND ") + TotalAgua(x) + QStringLiteral(" <> 0");
}

// True when the given table has no row for x's complex and bottle type. The distribution and
// buyers checks put it after vendaEngarrafada, which together reads as "sold in bottles, but
// nothing entered in that market table".
QString semLinhaDoEnvase(const QString& tabela)
{
    // Only the presence of a row counts: a market line with an empty quantity or percentage
    // already satisfies this test, and whether enough was entered is left to the 80% checks. NOT
    // EXISTS gives true or false even when keys are NULL, which NOT IN would not, so a sale can't
    // drop out of the list through a NULL comparison.
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(" d WHERE ") +
           MesmoEnvase(QStringLiteral("d"), QStringLiteral("x")) + QLatin1Char(')');
}

// The yearly totals of the complex a's movement lines added up.
QString movimentoDoComplexo(const QString& condicao = {})
{
    // The sum skips lines whose total is NULL, so 120, NULL and 30 give 150. With no lines, or
    // none with a total, the result is NULL, and the caller's "<> 0" is then not true: a complex
    // without known movement isn't asked for its labour. Uses and bottle types are added together
    // unless condicao narrows them; that text goes straight after the join condition, so it must
    // begin with " AND". The subquery refers to a, the complex alias used in the conditions given
    // to Complexos.
    return QStringLiteral("(SELECT sum(") + TotalAgua(QStringLiteral("m")) +
           QStringLiteral(") FROM tb_Agua_Mineral_Movimentacao_Producao m WHERE ") +
           MesmoComplexo(QStringLiteral("m"), QStringLiteral("a")) + condicao + QLatin1Char(')');
}

} // namespace

// Each entry holds the screen heading, the message, the severity, the listing kind and the query,
// and the entries run in this order. Kind and selected columns must change together: kind 1 goes
// with complex and bottle type, 9 and 10 add a municipality or country. NULL matters in several
// conditions: the labour check adds three counts per row, so a row with one NULL count adds
// nothing, yet one complete row is enough to pass, even with 0 people. The list is built on the
// first call and shared afterwards, so the returned reference stays valid.
const QList<Critica>& CriticasAguaProducao()
{
    // clang-format off
    static const QList<Critica> criticas{
        // Uses of sources in activity whose movement adds up to nothing.
        {kTelaMovimento, QStringLiteral("Não há informação sobre Movimentação de Produção do(s) seguinte(s) ") +
                             kComplexos + QStringLiteral("/VELM/Município: "), Erro, 3,
         QStringLiteral("SELECT DISTINCT a.DescAguaMineral, u.VELM, u.AnoVELM, k.DescMunicipio, d.DescUsoDestinacao "
                        "FROM tb_Agua_Mineral_Fonte_Uso u JOIN tb_Agua_Mineral_Mina_Minerador a ON ") +
             MesmoComplexo(QStringLiteral("a"), QStringLiteral("u")) +
             QStringLiteral(" JOIN tb_Municipio k ON k.IdMunicipio = u.IdMunicipio JOIN tb_Agua_Mineral_Uso_Destinacao d "
                            "ON d.IdUsoDestinacao = u.IdUsoDestinacao WHERE ") + DoRelatorio(QStringLiteral("u")) +
             QStringLiteral(" AND u.IdUsoDestinacao < 4 AND (u.IdAguaMineral, u.VELM, u.AnoVELM, u.IdMunicipio) IN "
                            "(SELECT q.IdAguaMineral, q.VELM, q.AnoVELM, q.IdMunicipio FROM "
                            "\"Critica-AguaMineralFonteAtividade\" q WHERE ") + DoRelatorio(QStringLiteral("q")) +
             QStringLiteral(") AND ifnull((SELECT sum(") + TotalAgua(QStringLiteral("m")) +
             QStringLiteral(") FROM tb_Agua_Mineral_Movimentacao_Producao m WHERE ") +
             Mesmas(QStringLiteral("m"), QStringLiteral("u"),
                    {QStringLiteral("IdAguaMineral"), QStringLiteral("IdUsoDestinacao"), QStringLiteral("VELM"),
                     QStringLiteral("AnoVELM"), QStringLiteral("IdMunicipio")}) +
             QStringLiteral("), 0) = 0 ORDER BY a.DescAguaMineral COLLATE PTBR, d.DescUsoDestinacao COLLATE PTBR, "
                            "u.VELM, u.AnoVELM, k.DescMunicipio COLLATE PTBR")},
        {QStringLiteral("NA TELA CFEM DA PRODUÇÃO DA ÁGUA MINERAL OU POTÁVEL DE MESA"),
         QStringLiteral("Não há informação sobre CFEM do(s) seguinte(s) ") + kComplexos +
             QStringLiteral("/VELM/Município que tiveram Movimentação de Produção: "), Aviso, 7,
         QStringLiteral("SELECT DISTINCT a.DescAguaMineral, m.VELM, m.AnoVELM, k.DescMunicipio FROM "
                        "tb_Agua_Mineral_Movimentacao_Producao m JOIN tb_Agua_Mineral_Mina_Minerador a ON ") +
             MesmoComplexo(QStringLiteral("a"), QStringLiteral("m")) +
             QStringLiteral(" JOIN tb_Municipio k ON k.IdMunicipio = m.IdMunicipio WHERE ") +
             DoRelatorio(QStringLiteral("m")) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_CFEM c WHERE ") +
             Mesmas(QStringLiteral("c"), QStringLiteral("m"),
                    {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdMunicipio"),
                     QStringLiteral("IdAguaMineral")}) +
             QStringLiteral(") ORDER BY k.DescMunicipio COLLATE PTBR, a.DescAguaMineral COLLATE PTBR, m.VELM, m.AnoVELM")},
        {kTelaMovimento, QStringLiteral("Há informação sobre Mercado Consumidor - Distribuição do(s) ") + kComplexos +
                             QStringLiteral("/Linha de Envase indicadas abaixo. No entanto, o Total de Venda "
                                            "(Engarrafamento) desta(s), em Movimentação de Produção, é Nulo: "), Aviso, 1,
         envases(pares("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"), {}, {}, semTotalDeVenda(), {})},
        {kTelaMovimento, QStringLiteral("Há informação sobre Mercado Consumidor - Relação dos Principais Compradores "
                                        "do(s) ") + kComplexos +
                             QStringLiteral("/Linha de Envase indicadas abaixo. No entanto, o Total de Venda "
                                            "(Engarrafamento) desta(s), em Movimentação de Produção, é Nulo: "), Aviso, 1,
         envases(pares("tb_Agua_Mineral_Mercado_Consumidor"), {}, {}, semTotalDeVenda(), {})},
        {kTelaDistribuicao, QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição do(s) seguinte(s) ") +
                                kComplexos + QStringLiteral("/Linha de Envase que tiveram Movimentação de Produção - "
                                                            "Venda: "), Erro, 1,
         envases(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), {}, {},
                 vendaEngarrafada(QStringLiteral("x")) + QStringLiteral(" AND ") +
                     semLinhaDoEnvase(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor")), {})},
        {kTelaDistribuicao, QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição do(s) "
                                           "seguinte(s) ") + kComplexos +
                                QStringLiteral("/Linha de Envase que tiveram Movimentação de Produção - Venda (pelo "
                                               "menos 80% da distribuição deverá ser informada): "), Erro, 1,
         SomasAbaixoDe80({QStringLiteral("\"Critica-PercentualDistribuicaoAgua\"")},
                         {QStringLiteral("IdAguaMineral"), QStringLiteral("DescAguaMineral"), QStringLiteral("IdTipoEnvase"),
                          QStringLiteral("DescTipoEnvase")},
                         QStringLiteral("ParticipPercentualAproximada"),
                         QStringLiteral("SomaDeParticipPercentualAproximada"),
                         QStringLiteral("DescAguaMineral COLLATE PTBR, DescTipoEnvase COLLATE PTBR"))},
        // The buyers' quantity against the quantity moved, every use counted, once per complex and bottle type; a
        // type whose movement adds up to 0 has no share to compare.
        {kTelaCompradores, QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos "
                                          "Principais Compradores do(s) seguinte(s) ") + kComplexos +
                               QStringLiteral("/Produto que tiveram Movimentação de Produção Bruta - Venda (pelo menos "
                                              "80% da Quantidade Vendida deverá ser informada):"), Aviso, 1,
         QStringLiteral("SELECT * FROM (") +
             envases(pares("tb_Agua_Mineral_Mercado_Consumidor"),
                     QStringLiteral(", a.IdAguaMineral, x.IdTipoEnvase, (SELECT sum(b.Quantidade) FROM "
                                    "tb_Agua_Mineral_Mercado_Consumidor b WHERE ") +
                         MesmoEnvase(QStringLiteral("b"), QStringLiteral("x")) +
                         QStringLiteral(") AS Quantidade, (SELECT sum(") + TotalAgua(QStringLiteral("m")) +
                         QStringLiteral(") FROM tb_Agua_Mineral_Movimentacao_Producao m WHERE ") +
                         MesmoEnvase(QStringLiteral("m"), QStringLiteral("x")) + QStringLiteral(") AS Movimento"),
                     {},
                     QStringLiteral("EXISTS (SELECT 1 FROM tb_Agua_Mineral_Movimentacao_Producao m WHERE ") +
                         MesmoEnvase(QStringLiteral("m"), QStringLiteral("x")) + QStringLiteral(" AND ") +
                         TotalAgua(QStringLiteral("m")) + QStringLiteral(" <> 0)"),
                     {}) +
             QStringLiteral(") WHERE Movimento <> 0 AND ") +
             AbaixoDe80PorCento(QStringLiteral("Quantidade"), QStringLiteral("Movimento")) +
             QStringLiteral(" ORDER BY DescAguaMineral COLLATE PTBR, DescTipoEnvase COLLATE PTBR")},
        {kTelaCompradores, QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais "
                                          "Compradores do(s) seguinte(s) ") + kComplexos +
                               QStringLiteral("/Linha de Envase que tiveram Movimentação de Produção - Venda: "), Erro, 1,
         envases(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), {}, {},
                 vendaEngarrafada(QStringLiteral("x")) + QStringLiteral(" AND ") +
                     semLinhaDoEnvase(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor")), {})},
        {kTelaCompradores, QStringLiteral("O(s) Município(s) informado(s) em Mercado Consumidor - Relação dos Principais "
                                          "Compradores do(s) seguinte(s) ") + kComplexos +
                               QStringLiteral("/Produto Comercializado não estão relacionados em Mercado Consumidor - "
                                              "Distribuição: "), Aviso, 9,
         envases(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"), QStringLiteral(", k.DescMunicipio, k.IdUF"),
                 QStringLiteral("LEFT JOIN tb_Municipio k ON k.IdMunicipio = x.IdMunicipio"),
                 QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio d "
                                "WHERE ") + MesmoEnvase(QStringLiteral("d"), QStringLiteral("x")) +
                     QStringLiteral(" AND d.IdMunicipio = x.IdMunicipio)"),
                 QStringLiteral(", k.DescMunicipio COLLATE PTBR"))},
        {kTelaCompradores, QStringLiteral("O(s) País(es) informado(s) em Mercado Consumidor - Relação dos Principais "
                                          "Compradores do(s) seguinte(s) ") + kComplexos +
                               QStringLiteral("/Produto Comercializado não estão relacionados em Mercado Consumidor - "
                                              "Distribuição: "), Aviso, 10,
         envases(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"), QStringLiteral(", k.DescPais"),
                 QStringLiteral("LEFT JOIN tb_Pais k ON k.IdPais = x.IdPais"),
                 QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor d WHERE ") +
                     MesmoEnvase(QStringLiteral("d"), QStringLiteral("x")) + QStringLiteral(" AND d.IdPais = x.IdPais)"),
                 QStringLiteral(", k.DescPais COLLATE PTBR"))},
        {QStringLiteral("NA TELA INVESTIMENTOS"),
         QStringLiteral("Não há informação sobre Investimentos do(s) seguinte(s) ") + kComplexos + QStringLiteral(": "),
         Erro, 0, Complexos(QStringLiteral("a.InvestimentoAnoBase IS NULL"))},
        {QStringLiteral("NA TELA MÃO-DE-OBRA"),
         QStringLiteral("Não há informação sobre Mão-de-Obra do(s) seguinte(s) ") + kComplexos +
             QStringLiteral(" que tiveram Movimentação de Produção: "), Erro, 0,
         Complexos(movimentoDoComplexo() + QStringLiteral(" <> 0 AND (SELECT sum(w.QtdEmpregados + w.QtdTerceirizados + "
                                                          "w.QtdCooperativados) FROM tb_Mina_Minerador_Mao_Obra w WHERE ") +
                   MesmoComplexo(QStringLiteral("w"), QStringLiteral("a")) + QStringLiteral(") IS NULL"))},
        // Occupational diseases registered, with a damage row that counts them, and a semester's lost days missing.
        {QStringLiteral("NA TELA DOENÇAS PROFISSIONAIS"),
         QStringLiteral("Não há informação sobre 1º e/ou 2º Semestres de Total de Dias Perdidos por Doença Profissional "
                        "do(s) seguinte(s) ") + kComplexos +
             QStringLiteral(" que possuem Doença(s) Profissional(is) registrada(s) Ano-Base: "), Aviso, 0,
         Complexos(QStringLiteral("(a.Total_Dias_Perdidos_Doenca_Sem01 IS NULL OR a.Total_Dias_Perdidos_Doenca_Sem02 IS "
                                  "NULL) AND (SELECT sum(r.RegistroAnoBase) FROM tb_Mina_Minerador_Doenca_Profissional r "
                                  "WHERE ") + MesmoComplexo(QStringLiteral("r"), QStringLiteral("a")) +
                   QStringLiteral(") > 0 AND EXISTS (SELECT 1 FROM tb_Mina_Minerador_Dano d WHERE ") +
                   MesmoComplexo(QStringLiteral("d"), QStringLiteral("a")) +
                   QStringLiteral(" AND d.IdCategoriaDano NOT IN (0, 5) AND d.QtdRegistrada > 0 AND "
                                  "d.DoencaProfissional <> 0)"))},
        {QStringLiteral("NA TELA CUSTOS"),
         QStringLiteral("Não há informação sobre Custo do(s) seguinte(s) ") + kComplexos +
             QStringLiteral("/Uso/Destinação que tiveram Movimentação de Produção: "), Erro, 2,
         QStringLiteral("SELECT a.DescAguaMineral, d.DescUsoDestinacao FROM tb_Agua_Mineral_Movimentacao_Producao m JOIN "
                        "tb_Agua_Mineral_Mina_Minerador a ON ") +
             MesmoComplexo(QStringLiteral("a"), QStringLiteral("m")) +
             QStringLiteral(" LEFT JOIN tb_Agua_Mineral_Uso_Destinacao d ON d.IdUsoDestinacao = m.IdUsoDestinacao WHERE ") +
             DoRelatorio(QStringLiteral("m")) +
             QStringLiteral(" AND (SELECT sum(c.Custo) FROM tb_Agua_Mineral_Mina_Custo c WHERE ") +
             Mesmas(QStringLiteral("c"), QStringLiteral("m"),
                    {QStringLiteral("IdAguaMineral"), QStringLiteral("IdUsoDestinacao")}) +
             QStringLiteral(") IS NULL GROUP BY m.IdAguaMineral, m.IdUsoDestinacao HAVING sum(") +
             TotalAgua(QStringLiteral("m")) +
             QStringLiteral(") <> 0 ORDER BY a.DescAguaMineral COLLATE PTBR, m.IdAguaMineral, m.IdUsoDestinacao")},
        {QStringLiteral("NA TELA INSUMOS"),
         QStringLiteral("Não há informação sobre Insumos do(s) seguinte(s) ") + kComplexos + QStringLiteral(": "),
         Aviso, 0,
         Complexos(QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Insumo i WHERE ") +
                   MesmoComplexo(QStringLiteral("i"), QStringLiteral("a")) + QStringLiteral(") AND ") +
                   DetemTituloCaracterizado(QStringLiteral("c.IdCaracterizacaoOperacional = 0 AND EXISTS (SELECT 1 FROM "
                                                           "tb_VELM_Minerador v WHERE ") +
                                            MesmoTitulo(QStringLiteral("v"), QStringLiteral("l")) + QLatin1Char(')')))},
    };
    // clang-format on
    return criticas;
}

} // namespace zev
