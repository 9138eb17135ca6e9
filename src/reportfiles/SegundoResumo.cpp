/*
 * Builds the two tables of a report's second summary, general and mineral water, as rows of three
 * texts: caption, specification and result. The anonymous helpers assemble one SQL statement per
 * item, and two static lists pair each statement with its caption, result column and writer. monta
 * runs the general list and then the water list, and IncluirItem binds the report key, reads the
 * rows and passes finished texts to escreve. Both tables share a single row counter, which has to
 * restart between them. A database error ends the run and leaves the rows already written in
 * place.
 */
#include "reportfiles/SegundoResumo.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "reportfiles/ResumoZev.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace zev {

namespace {

using enum EscritorSegundoResumo;
using enum TipoSegundoResumo;

// The column-1 text of the one-row items: blank.
const QString kEspecificacao(10, QLatin1Char(' '));

// The report key of the table named by its alias in a joined statement ("" for a statement over one table).
QString doRelatorio(const QString& alias = QString())
{
    // Each call adds exactly two question marks, declarant first and base year second, and
    // IncluirItem relies on this when it binds values by counting them. The text begins with a
    // space, so it can be appended straight after a table name.
    const QString prefixo = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral(" WHERE %1MineradorCPF_CNPJ = ? AND %1AnoBaseZev = ?").arg(prefixo);
}

// The join of a table (alias b) to another (alias a) of the same report on the key and the columns given.
QString mesmoRelatorio(const QString& a, const QString& b, const QStringList& colunas)
{
    // The tables are compared column to column, with no question mark, so a join leaves the number
    // of bound values unchanged. With p, mi and IdMina the result ends in "AND mi.IdMina =
    // p.IdMina".
    QString condicao =
        QStringLiteral("%2.MineradorCPF_CNPJ = %1.MineradorCPF_CNPJ AND %2.AnoBaseZev = %1.AnoBaseZev").arg(a, b);
    for (const QString& coluna : colunas)
        condicao += QStringLiteral(" AND %2.%3 = %1.%3").arg(a, b, coluna);
    return condicao;
}

// Grouping changes what an empty report returns: an aggregate without GROUP BY gives one row
// holding 0, while a grouped one gives no row, and the item then shows "-". Several groups are
// added up by the Contagem writer, so three mines counted in three groups of 1 show 3. The extra
// condition follows a WHERE, so it must be empty or start with " AND ".
QString contagem(const QString& expressao, const QString& tabela, const QString& condicao, const QString& grupo)
{
    return QStringLiteral("SELECT ") + expressao + QStringLiteral(" FROM ") + tabela + doRelatorio() + condicao +
           QStringLiteral(" GROUP BY ") + grupo;
}

// A yearly figure of the stored sums per process and ore, with the ore's description and unit.
QString somaLavra(const QString& visao, const QString& campo)
{
    // The ore is a LEFT JOIN so that a sum whose ore is absent from tb_Minerio still gets its row,
    // with an empty description and unit. Only the literal goes through arg; the key and the order
    // are appended afterwards.
    return QStringLiteral("SELECT v.VELM, v.AnoVELM, v.IdMinerio, m.DescMinerio, m.Unidade, v.%2 FROM %1 v "
                          "LEFT JOIN tb_Minerio m ON m.IdMinerio = v.IdMinerio")
               .arg(visao, campo) +
           doRelatorio(QStringLiteral("v")) + QStringLiteral(" ORDER BY v.VELM, v.AnoVELM, v.IdMinerio");
}

// The same per plant and beneficiated product.
QString somaBeneficiada(const QString& visao, const QString& campo)
{
    // The plant and its owner serve only to order the rows: the text of column 1 comes from the
    // product alone, so two plants with the same product give two rows with the same label.
    return QStringLiteral("SELECT v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdProdutoBeneficiado, b.DescProdutoBeneficiado, "
                          "b.Unidade, v.%2 FROM %1 v "
                          "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = v.IdProdutoBeneficiado")
               .arg(visao, campo) +
           doRelatorio(QStringLiteral("v")) +
           QStringLiteral(" ORDER BY v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdProdutoBeneficiado");
}

// The rows of the raw and then of the beneficiated royalty sum of a report.
QString brutaEBeneficiada(const QString& bruta, const QString& beneficiada, const QString& campo)
{
    // UNION ALL is required because a plain UNION drops equal rows: 100 raw and 100 beneficiated
    // must total 200, not 100. The statement holds two key pairs, so four values are bound, and
    // its column name comes from the first SELECT.
    return QStringLiteral("SELECT %1 FROM %2").arg(campo, bruta) + doRelatorio() + QStringLiteral(" UNION ALL ") +
           QStringLiteral("SELECT %1 FROM %2").arg(campo, beneficiada) + doRelatorio();
}

// The twelve months of each row of a water table or sum, added up.
QString mesesAgua(const QString& tabela, const QString& prefixo, const QString& alias, const QString& ordem)
{
    // The months are added across one database row, not over the report, so the result keeps one
    // row per source row. Whether these rows are shown singly or totalled depends on the item's
    // writer. The order text must be empty or start with a space.
    return QStringLiteral("SELECT ") + SomaMesesResumo(prefixo) + QStringLiteral(" AS ") + alias +
           QStringLiteral(" FROM ") + tabela + doRelatorio() + ordem;
}

// The mine is an inner join though none of its columns is selected: it leaves out production whose
// mine is not registered in the same report. The ore is a LEFT JOIN, so an unknown ore does not
// remove the row.
QString producaoBruta()
{
    return QStringLiteral(
               "SELECT p.VELM, p.AnoVELM, p.IdMina, p.IdMunicipio, p.IdMinerio, m.DescMinerio, m.Unidade, ") +
           SomaMesesResumo(QStringLiteral("p.QtdProducao")) +
           QStringLiteral(" AS ProdBrutaTotal FROM tb_Mov_Producao_Bruta_Producao p "
                          "JOIN tb_Mina_Minerador mi ON ") +
           mesmoRelatorio(QStringLiteral("p"), QStringLiteral("mi"), {QStringLiteral("IdMina")}) +
           QStringLiteral(" LEFT JOIN tb_Minerio m ON m.IdMinerio = p.IdMinerio") + doRelatorio(QStringLiteral("p")) +
           QStringLiteral(" ORDER BY p.VELM, p.AnoVELM, p.IdMina, p.IdMunicipio, p.IdMinerio");
}

// The ore is part of the row's order but not of its label, so a product made from two ores in the
// same plant can appear on two rows with the same text.
QString producaoBeneficiada()
{
    return QStringLiteral("SELECT p.ProprietarioCPF_CNPJ, p.IdUsina, p.IdMinerio, p.IdProdutoBeneficiado, "
                          "b.DescProdutoBeneficiado, b.Unidade, ") +
           SomaMesesResumo(QStringLiteral("p.QtdProducao")) +
           QStringLiteral(" AS ProdBeneficiadaTotal FROM tb_Mov_Producao_Beneficiada_Producao p "
                          "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = p.IdProdutoBeneficiado") +
           doRelatorio(QStringLiteral("p")) +
           QStringLiteral(" ORDER BY p.ProprietarioCPF_CNPJ, p.IdUsina, p.IdMinerio, p.IdProdutoBeneficiado");
}

// A group without production has no unit cost to divide: it shows 0.
QString custoLavra()
{
    // The cast to REAL matters because SQLite divides two integers as integers: a cost of 7 over a
    // production of 2 would give 3 instead of 3.5. The cost total is a LEFT JOIN, so a group
    // without one yields NULL, which numero later turns into 0. DISTINCT merges detail rows that
    // agree in all the selected columns.
    return QStringLiteral(
               "SELECT DISTINCT d.IdMina, mi.DescMina, d.IdMinerio, m.DescMinerio, m.Unidade AS UnidadeReserva, "
               "g.Producao AS ProducAnoBase, t.TotalCusto AS CustoTotal, "
               "CASE WHEN ifnull(g.Producao, 0) = 0 THEN 0 ELSE CAST(t.TotalCusto AS REAL) / g.Producao END "
               "AS CustoUnitLavra "
               "FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d JOIN tb_Mina_Minerador_Grupo_Minerio g ON ") +
           mesmoRelatorio(QStringLiteral("d"), QStringLiteral("g"),
                          {QStringLiteral("IdMina"), QStringLiteral("IdGrupoMinerio")}) +
           QStringLiteral(" JOIN tb_Mina_Minerador mi ON ") +
           mesmoRelatorio(QStringLiteral("d"), QStringLiteral("mi"), {QStringLiteral("IdMina")}) +
           QStringLiteral(" LEFT JOIN tb_Minerio m ON m.IdMinerio = d.IdMinerio LEFT JOIN Vw_Total_do_Custo t ON ") +
           mesmoRelatorio(QStringLiteral("d"), QStringLiteral("t"),
                          {QStringLiteral("IdMina"), QStringLiteral("IdGrupoMinerio")}) +
           doRelatorio(QStringLiteral("d")) + QStringLiteral(" ORDER BY d.IdMina, mi.DescMina, d.IdMinerio");
}

QString custoBeneficiamento()
{
    // The plant columns are the common start of both join keys. The detail and the cost total must
    // also match on the product group, otherwise one group's cost would be divided by another
    // group's production.
    const QStringList usina{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")};
    const QStringList grupo = usina + QStringList{QStringLiteral("IdGrupoProdutoBeneficiado")};
    return QStringLiteral(
               "SELECT DISTINCT u.ProprietarioCPF_CNPJ, u.IdUsina, d.IdProdutoBeneficiado, "
               "b.DescProdutoBeneficiado, b.Unidade, g.Producao, t.SomaDeCusto, "
               "CASE WHEN ifnull(g.Producao, 0) = 0 THEN 0 ELSE CAST(t.SomaDeCusto AS REAL) / g.Producao END "
               "AS CustoUnitBenef "
               "FROM tb_Usina u JOIN tb_Usina_Grupo_Produto_Beneficiado g ON ") +
           mesmoRelatorio(QStringLiteral("u"), QStringLiteral("g"), usina) +
           QStringLiteral(" JOIN tb_Usina_Grupo_Produto_Beneficiado_Detalhe d ON ") +
           mesmoRelatorio(QStringLiteral("g"), QStringLiteral("d"), grupo) +
           QStringLiteral(" LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = d.IdProdutoBeneficiado"
                          " LEFT JOIN vw_Total_Custo_Beneficiamento t ON ") +
           mesmoRelatorio(QStringLiteral("g"), QStringLiteral("t"), grupo) + doRelatorio(QStringLiteral("u")) +
           QStringLiteral(" ORDER BY u.ProprietarioCPF_CNPJ, u.IdUsina, d.IdProdutoBeneficiado");
}

// Null counts as zero, and so does the empty value IncluirItem supplies for a column the statement
// does not return.
double numero(const QVariant& valor)
{
    return valor.isNull() ? 0.0 : valor.toDouble();
}

// Amounts add up exactly as ten-thousandths of a real.
qint64 decimosMilesimos(const QVariant& valor)
{
    // Whole units avoid the drift of adding doubles: 0.1 and 0.2 become 1000 and 2000, which add
    // to exactly 3000. The product is rounded rather than truncated because it can land just below
    // the whole number.
    return static_cast<qint64>(std::llround(ArredondaMoeda(numero(valor)) * 10000));
}

QString moeda(qint64 decimos)
{
    // The conversion to double comes before the division; dividing the integers would drop the
    // centavos, so 123456 would give 12 instead of 12.3456.
    return FormataNumero(static_cast<double>(decimos) / 10000, u"##,##0.00");
}

// Tells the items that end in a single total from those that write a row per database row.
// IncluirItem asks twice, once to accumulate instead of writing and once to write the total, so a
// new writer needs its place here and in the matching switch there.
bool umaLinha(EscritorSegundoResumo escritor)
{
    // Without a default, a compiler that checks enum switches can point out a writer that was not
    // classified.
    switch (escritor) {
    case Contagem:
    case SomaValor:
    case SomaInteira:
    case TotalValores:
    case AguaTotalValor:
    case AguaSomaValor:
    case AguaSomaInteira:
        return true;
    case CustoUnitario:
    case Quantidades:
    case AguaLinhas:
    case AguaCustoUnitario:
        break;
    }
    return false;
}

// Column 1 ("Especificação") of an item without rows: ten blanks for the general per-row and total items, else empty.
QString especificacaoSemLinhas(EscritorSegundoResumo escritor)
{
    // Contagem is not among these, so a count without rows has an empty column 1, whereas a count
    // with rows gets the ten blanks.
    return escritor == CustoUnitario || escritor == Quantidades || escritor == TotalValores ? kEspecificacao
                                                                                            : QString();
}

// The workforce and investment totals that close both tables: over the mines and plants, or the complexes.
QList<ItemSegundoResumo> totaisPorUnidade(bool agua)
{
    // The flag picks the writers here and is also passed to the shared statement builders, so the
    // units queried and the table written to stay in step.
    const EscritorSegundoResumo inteira = agua ? AguaSomaInteira : SomaInteira;
    const EscritorSegundoResumo valor = agua ? AguaSomaValor : SomaValor;
    QList<ItemSegundoResumo> itens;
    for (const char* periodo : {"1", "2"}) {
        // The same name is the alias in the statement and the column IncluirItem looks up. If the
        // two differed, the value would read as null and the total would show 0.
        const QString campo = QStringLiteral("QtdMaoObra") + QLatin1String(periodo);
        itens.append({QStringLiteral("Mão de obra total no %1º semestre").arg(QLatin1String(periodo)), inteira, Nenhum,
                      campo, ConsultaMaoObraResumo(QLatin1String(periodo), campo, agua)});
    }
    const QList<std::pair<QString, const char*>> investimentos{
        {QStringLiteral("Investimentos totais realizados no ano-base"), "Realizado"},
        {QStringLiteral("Investimentos totais projetados para os próximos 03 anos"), "Previsto"}};
    for (const auto& [legenda, tipo] : investimentos) {
        const QString campo = QStringLiteral("TotalInvest") + QLatin1String(tipo);
        itens.append({legenda, valor, Nenhum, campo,
                      ConsultaInvestimentoResumo(QStringLiteral("Investimento") + QLatin1String(tipo), campo, agua)});
    }
    return itens;
}

} // namespace

// Writes a number without grouping, with a decimal comma and no trailing zeros: 2.5 gives "2,5"
// and 100 gives "100".
QString TextoSemPadrao(double valor)
{
    // The fixed format avoids exponents and guarantees a decimal point, which stops the removal of
    // zeros: "100.0000000000" shrinks to "100." and then "100". Without the point, the zeros of
    // 100 itself would be removed.
    QString texto = QString::number(valor, 'f', 10);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    // A tiny negative value such as -0.00000000001 rounds to "-0.0000000000" and is stripped to
    // "-0", which must not be shown with a sign.
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

// clang-format off
const QList<ItemSegundoResumo>& ItensGeraisSegundoResumo()
{
    // Built once, on the first call. The order of the list is the order of the rows in the table,
    // and the workforce and investment totals come last. Each result column must be spelled as in
    // its statement. Some captions occur twice, once for ores and once for products, so a caption
    // does not identify an item.
    static const QList<ItemSegundoResumo> itens = QList<ItemSegundoResumo>{
        {QStringLiteral("Quantidade de processos VELM declarados"), Contagem, Nenhum, QStringLiteral("QtdVELM"),
         contagem(QStringLiteral("count(*) AS QtdVELM"), QStringLiteral("tb_VELM_Minerador"),
                  QStringLiteral(" AND VELM IS NOT NULL AND AnoVELM IS NOT NULL"),
                  QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev"))},
        {QStringLiteral("Quantidade de minas cadastradas"), Contagem, Nenhum, QStringLiteral("QtdMina"),
         contagem(QStringLiteral("count(IdMina) AS QtdMina"), QStringLiteral("tb_Mina_Minerador"), {},
                  QStringLiteral("IdMina, IdMunicipio"))},
        {QStringLiteral("Produção bruta"), Quantidades, ProcessoMinerio, QStringLiteral("ProdBrutaTotal"), producaoBruta()},
        {QStringLiteral("Quantidade de usinas cadastradas"), Contagem, Nenhum, QStringLiteral("QtdUsina"),
         contagem(QStringLiteral("count(IdUsina) AS QtdUsina"), QStringLiteral("tb_Usina"), {},
                  QStringLiteral("IdUsina, ProprietarioCPF_CNPJ"))},
        {QStringLiteral("Produção beneficiada"), Quantidades, ProdutoBeneficiado, QStringLiteral("ProdBeneficiadaTotal"),
         producaoBeneficiada()},
        {QStringLiteral("Custos unitários da lavra"), CustoUnitario, ProcessoMinerio, QStringLiteral("CustoUnitLavra"),
         custoLavra()},
        {QStringLiteral("Custos unitários do beneficiamento"), CustoUnitario, ProdutoBeneficiado,
         QStringLiteral("CustoUnitBenef"), custoBeneficiamento()},
        {QStringLiteral("Quantidade vendida"), Quantidades, ProcessoMinerio, QStringLiteral("QtdTotalVendaBruta"),
         somaLavra(QStringLiteral("vw_Somat_LavraMP_Vendas_Total"), QStringLiteral("QtdTotalVendaBruta"))},
        {QStringLiteral("Quantidade transformada/consumida/utilizada"), Quantidades, ProcessoMinerio,
         QStringLiteral("ConsumoBrutaQtdTot"),
         somaLavra(QStringLiteral("vw_Somat_LavraMP_Consumo_Total"), QStringLiteral("ConsumoBrutaQtdTot"))},
        {QStringLiteral("Quantidade transferida para a transformação/consumo/utilização"), Quantidades, ProcessoMinerio,
         QStringLiteral("QtdTransfTransformacao"),
         somaLavra(QStringLiteral("vw_Somat_LavraMP_TransfTransformacao_Total"), QStringLiteral("QtdTransfTransformacao"))},
        {QStringLiteral("Quantidade vendida"), Quantidades, ProdutoBeneficiado, QStringLiteral("QtdTotalVendaBenef"),
         somaBeneficiada(QStringLiteral("vw_Somat_BeneficiamentoMP_Vendas_Total"), QStringLiteral("QtdTotalVendaBenef"))},
        {QStringLiteral("Quantidade transformada/consumida/utilizada"), Quantidades, ProdutoBeneficiado,
         QStringLiteral("QtdTotalConsumoBenef"),
         somaBeneficiada(QStringLiteral("vw_Somat_BeneficiamentoMP_Consumo_Total"), QStringLiteral("QtdTotalConsumoBenef"))},
        {QStringLiteral("Quantidade transferida para transformação/consumo/utilização"), Quantidades, ProdutoBeneficiado,
         QStringLiteral("QtdTransfTransformacao"),
         somaBeneficiada(QStringLiteral("vw_Somat_BeneficiamentoMP_Transferencia_Total"),
                         QStringLiteral("QtdTransfTransformacao"))},
        {QStringLiteral("Valor das vendas"), TotalValores, ProcessoMinerio, QStringLiteral("VlrTotalVendaBruta"),
         somaLavra(QStringLiteral("vw_Somat_LavraMP_Vendas_Total"), QStringLiteral("VlrTotalVendaBruta"))},
        {QStringLiteral("Valor das transformações/consumo/utilização (R$)"), TotalValores, ProcessoMinerio,
         QStringLiteral("ConsumoBrutaVlrTot"),
         somaLavra(QStringLiteral("vw_Somat_LavraMP_Consumo_Total"), QStringLiteral("ConsumoBrutaVlrTot"))},
        {QStringLiteral("Valor das transferências para transformação/consumo/utilização (R$)"), TotalValores,
         ProcessoMinerio, QStringLiteral("ValorTransfTransformacao"),
         somaLavra(QStringLiteral("vw_Somat_LavraMP_TransfTransformacao_Total"), QStringLiteral("ValorTransfTransformacao"))},
        {QStringLiteral("Valor das vendas (R$)"), TotalValores, ProdutoBeneficiado, QStringLiteral("VlrTotalVendaBenef"),
         somaBeneficiada(QStringLiteral("vw_Somat_BeneficiamentoMP_Vendas_Total"), QStringLiteral("VlrTotalVendaBenef"))},
        {QStringLiteral("Valor das transformações/consumo/utilização (R$)"), TotalValores, ProdutoBeneficiado,
         QStringLiteral("VlrTotalConsumoBenef"),
         somaBeneficiada(QStringLiteral("vw_Somat_BeneficiamentoMP_Consumo_Total"), QStringLiteral("VlrTotalConsumoBenef"))},
        {QStringLiteral("Valor das transferências para transformação/consumo/utilização (R$)"), TotalValores,
         ProdutoBeneficiado, QStringLiteral("ValorTransfTransformacao"),
         somaBeneficiada(QStringLiteral("vw_Somat_BeneficiamentoMP_Transferencia_Total"),
                         QStringLiteral("ValorTransfTransformacao"))},
        {QStringLiteral("Valor total das operações (R$)"), TotalValores, ProdutoBeneficiado,
         QStringLiteral("VlrTotalOperacoes"),
         brutaEBeneficiada(QStringLiteral("CFEM_Apurado_Bruta"), QStringLiteral("CFEM_Apurado_Beneficiada"),
                           QStringLiteral("VlrTotalOperacoes"))},
        {QStringLiteral("CFEM total recolhida"), TotalValores, ProdutoBeneficiado, QStringLiteral("ValorTotalRecolhido"),
         brutaEBeneficiada(QStringLiteral("CFEM_Recolhida_Bruta"), QStringLiteral("CFEM_Recolhida_Beneficiada"),
                           QStringLiteral("ValorTotalRecolhido"))},
    } + totaisPorUnidade(false);
    return itens;
}

const QList<ItemSegundoResumo>& ItensAguaSegundoResumo()
{
    // The leading space is needed because mesesAgua appends the text directly after the report key
    // condition.
    const QString porProcesso = QStringLiteral(" ORDER BY VELM, AnoVELM");
    // For the springs, a description of blanks is trimmed to an empty text and turned into NULL,
    // which count skips, so only named springs are counted. The quantity items use AguaLinhas and
    // repeat their caption for each database row, while the value items add their rows into one.
    static const QList<ItemSegundoResumo> itens = QList<ItemSegundoResumo>{
        {QStringLiteral("Quantidade de complexos de envase/balneários cadastrados"), AguaLinhas, Nenhum,
         QStringLiteral("QtdComplexos"),
         contagem(QStringLiteral("count(*) AS QtdComplexos"), QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), {},
                  QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev"))},
        {QStringLiteral("Quantidade de captações/fontes"), AguaLinhas, Nenhum, QStringLiteral("QtdCaptacao"),
         contagem(QStringLiteral("count(nullif(trim(DescFonteCaptacao), '')) AS QtdCaptacao"),
                  QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"), {}, QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev"))},
        {QStringLiteral("Produção total envasada vendida"), AguaLinhas, Nenhum, QStringLiteral("VendaQtd"),
         mesesAgua(QStringLiteral("CFEM_Agua_Vendas_Qtd"), QStringLiteral("VendasQtd"), QStringLiteral("VendaQtd"), porProcesso)},
        {QStringLiteral("Produção total consumida/utilizada"), AguaLinhas, Nenhum, QStringLiteral("ConsumoQtd"),
         mesesAgua(QStringLiteral("CFEM_Agua_Consumo_Qtd"), QStringLiteral("ConsumoQtd"), QStringLiteral("ConsumoQtd"),
                   porProcesso)},
        {QStringLiteral("Custos unitários"), AguaCustoUnitario, Nenhum, QStringLiteral("CustoUnitario"),
         QStringLiteral("SELECT IdUsoDestinacao, DescUsoDestinacao, CustoUnitario FROM vw_Custo_Unitario_Agua") +
             doRelatorio() + QStringLiteral(" ORDER BY IdUsoDestinacao")},
        {QStringLiteral("Valor total da produção envasada vendida"), AguaTotalValor, Nenhum, QStringLiteral("VendaValor"),
         mesesAgua(QStringLiteral("CFEM_Agua_Vendas"), QStringLiteral("VendasValor"), QStringLiteral("VendaValor"),
                   porProcesso)},
        {QStringLiteral("Valor total da produção consumida/utilizada"), AguaTotalValor, Nenhum,
         QStringLiteral("ConsumoValor"),
         mesesAgua(QStringLiteral("CFEM_Agua_Consumo"), QStringLiteral("ConsumoValor"), QStringLiteral("ConsumoValor"),
                   porProcesso)},
        {QStringLiteral("Valor total das operações"), AguaTotalValor, Nenhum, QStringLiteral("ValorTotalOperacoes"),
         mesesAgua(QStringLiteral("tb_Agua_Mineral_CFEM_Apurada"), QStringLiteral("ValorApurado"),
                   QStringLiteral("ValorTotalOperacoes"), {})},
        {QStringLiteral("CFEM total recolhida"), AguaTotalValor, Nenhum, QStringLiteral("CFEMTotalRecolhida"),
         contagem(SomaMesesResumo(QStringLiteral("ValorRecolhida"), QStringLiteral("sum(%1)")) +
                      QStringLiteral(" AS CFEMTotalRecolhida"),
                  QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida"), {}, QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev"))},
    } + totaisPorUnidade(true);
    return itens;
}
// clang-format on

MontagemSegundoResumo::MontagemSegundoResumo(ChaveRelatorio chave)
    : m_chave(std::move(chave)), m_tabela(std::make_shared<MatrizGrade>(kLinhasSegundoResumo, 3)),
      m_tabelaAgua(std::make_shared<MatrizGrade>(kLinhasSegundoResumoAgua, 3))
{
}

// Appends a row at the shared counter. The callback runs after all three cells are set, so it sees
// a complete row, and it receives the table because the row number alone does not tell which of
// the two was written.
void MontagemSegundoResumo::escreve(MatrizGrade& tabela, const QString& c0, const QString& c1, const QString& c2)
{
    const int linha = lngLinhaResumo++;
    tabela.setValor(linha, 0, c0);
    tabela.setValor(linha, 1, c1);
    tabela.setValor(linha, 2, c2);
    if (m_aoEscrever)
        m_aoEscrever(tabela, linha);
}

bool MontagemSegundoResumo::monta()
{
    // Both tables count from row 0 with the same member, so it is reset before each list; without
    // the second reset the water rows would start where the general ones ended.
    lngLinhaResumo = 0;
    for (const ItemSegundoResumo& item : ItensGeraisSegundoResumo())
        if (!IncluirItem(item, *m_tabela))
            return false;
    lngLinhaResumo = 0;
    for (const ItemSegundoResumo& item : ItensAguaSegundoResumo())
        if (!IncluirItem(item, *m_tabelaAgua))
            return false;
    return true;
}

// Runs one item and writes its rows at the current position of the given table. An item without
// data is still a success and takes one row; false means a database error, kept in m_erro.
bool MontagemSegundoResumo::IncluirItem(const ItemSegundoResumo& item, MatrizGrade& tabela)
{
    Execucao ex;
    QVariantList valores;
    // One key pair is bound for every two question marks: the union of two sums has four, so the
    // loop runs twice. A statement must therefore contain no other parameter and no question mark
    // inside a text.
    for (qsizetype i = 0; i < item.consulta.count(QLatin1Char('?')) / 2; ++i)
        valores << m_chave.declarante << m_chave.anoBase;
    QSqlQuery* q = ex.consulta(item.consulta, valores);
    if (q == nullptr)
        return ex.entregaErro(&m_erro);
    // The columns a row is read by, found once per item: a report's thousands of rows read them by position.
    const QSqlRecord registro = q->record();
    // The names are matched with their case, and if a statement returned the same name twice, the
    // later column would win.
    QHash<QString, int> indices;
    for (int i = 0; i < registro.count(); ++i)
        indices.insert(registro.fieldName(i), i);
    // Reads from the row the query currently stands on, so it is valid only after a successful
    // next. A column that was not selected gives an empty value, which reads as an empty text or
    // as 0.
    const auto coluna = [&](const char* nome) {
        const int indice = indices.value(QLatin1String(nome), -1);
        return indice < 0 ? QVariant() : q->value(indice);
    };
    const auto texto = [&](const char* nome) { return coluna(nome).toString(); };
    const int indiceValor = indices.value(item.campo, -1);
    // The unit depends on the writer: plain counts for Contagem, ten-thousandths for the other
    // totals. The final switch has to convert back accordingly.
    qint64 soma = 0;
    // Counted apart from the sum, because a total of 0 and the absence of rows are shown
    // differently.
    int linhas = 0;
    while (q->next()) {
        ++linhas;
        const QVariant valor = indiceValor < 0 ? QVariant() : q->value(indiceValor);
        if (umaLinha(item.escritor)) {
            soma += item.escritor == Contagem ? std::llround(numero(valor)) : decimosMilesimos(valor);
            continue;
        }
        QString coluna1;
        QString resultado;
        switch (item.escritor) {
        case Quantidades:
            // A null process number or year is written as 0, so the label keeps its "number/year"
            // form before the ore's description.
            if (item.tipo == ProcessoMinerio)
                coluna1 = QStringLiteral("VELM ") + FormataNumero(numero(coluna("VELM")), u"##,##0") +
                          QLatin1Char('/') + (coluna("AnoVELM").isNull() ? QStringLiteral("0") : texto("AnoVELM")) +
                          QStringLiteral("  -  ") + texto("DescMinerio");
            else if (item.tipo == ProdutoBeneficiado)
                coluna1 = texto("DescProdutoBeneficiado");
            else
                coluna1 = QString(18, QLatin1Char(' '));
            // The separating space is written even when the unit is empty.
            resultado = FormataNumero(numero(valor), u"##,##0") + QLatin1Char(' ') +
                        (item.tipo == Nenhum ? QString() : texto("Unidade"));
            break;
        case CustoUnitario:
            // The two cost statements name their columns differently: the mining one returns the
            // unit as UnidadeReserva and the plant one as Unidade, so the item's kind chooses both
            // the label and the unit.
            coluna1 = texto(item.tipo == ProcessoMinerio ? "DescMinerio" : "DescProdutoBeneficiado");
            resultado = FormataNumero(numero(valor), u"##,##0.00") + QStringLiteral(" R$/") +
                        texto(item.tipo == ProcessoMinerio ? "UnidadeReserva" : "Unidade");
            break;
        case AguaCustoUnitario:
            coluna1 = texto("DescUsoDestinacao");
            // The unit is fixed text, since the water cost statement returns no unit column.
            resultado = FormataNumero(numero(valor), u"##,##0.00") + QStringLiteral(" R$/Litros");
            break;
        // AguaLinhas ends up here: the number is shown as it is and column 1 stays empty.
        default:
            resultado = TextoSemPadrao(numero(valor));
            break;
        }
        escreve(tabela, item.descricao, coluna1, resultado);
    }
    // next returns false both at the end of the data and on a failed read, so the error has to be
    // checked after the loop. It is copied before finish, which resets the query's last error.
    const QSqlError erroLeitura = q->lastError();
    q->finish();
    // A total cut short by a failed read is never written, whereas the rows of a per-row item that
    // were already written remain.
    if (erroLeitura.isValid()) {
        m_erro = erroLeitura;
        return false;
    }
    // The dash sets "nothing declared" apart from a declared value of 0.
    if (linhas == 0) {
        escreve(tabela, item.descricao, especificacaoSemLinhas(item.escritor), QStringLiteral("-"));
        return true;
    }
    // Per-row items wrote their rows inside the loop and have no total to add.
    if (!umaLinha(item.escritor))
        return true;
    // A total is not labelled with one of the processes or products it adds up: its column 1 stays blank.
    switch (item.escritor) {
    case Contagem:
        // The sum is a plain count here, so it is not divided.
        escreve(tabela, item.descricao, kEspecificacao, FormataNumero(static_cast<double>(soma), u"##,##0"));
        break;
    case SomaInteira:
    case AguaSomaInteira:
        // Workforce sums were also gathered in ten-thousandths: 12 people are held as 120000 and
        // divided back to "12", and a fractional sum would keep its decimals.
        escreve(tabela, item.descricao, {}, TextoSemPadrao(static_cast<double>(soma) / 10000));
        break;
    case TotalValores:
        escreve(tabela, item.descricao, kEspecificacao, moeda(soma));
        break;
    // The remaining totals, SomaValor, AguaTotalValor and AguaSomaValor, are amounts like
    // TotalValores but leave column 1 empty instead of filling it with ten blanks.
    default:
        escreve(tabela, item.descricao, {}, moeda(soma));
        break;
    }
    return true;
}

} // namespace zev
