/*
 * Builds the summary of one report as a three-column table: description, specification and result.
 * Two fixed lists, one for mining in general and one for mineral water, describe the items by
 * their query, the column to read, and how rows are written. MontagemResumo::monta() chooses the
 * sections from the report's data and hands each item to IncluirItem(), which runs the query and
 * either writes a row per record or adds the records up into one row. The methods share a row
 * counter that only moves forward, and the first error is kept and ends the build.
 */
#include "reportfiles/ResumoZev.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>

namespace zev {

namespace {

using enum EscritorItem;
using enum TipoItem;

// Each use brings two placeholders, always declarant first and base year second. IncluirItem()
// counts the question marks of a query to know how many pairs to bind, so a query of the lists
// can't hold a question mark for anything else.
const QString kDoRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
// Column 1 of the one-row items: blank.
const QString kEspecificacao(10, QLatin1Char(' '));

// The twelve monthly columns of a prefix added up, each term written through `termo` ("%1" as it is).
QString meses(const QString& prefixo, const QString& termo = QStringLiteral("%1"))
{
    // With the prefix "VendasQtd" the result is "VendasQtdJan + VendasQtdFev + ... +
    // VendasQtdDez"; with the term "sum(%1)" each month is wrapped by itself, as in
    // "sum(ValorRecolhidaJan) + sum(ValorRecolhidaFev)".
    QStringList termos;
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        termos << termo.arg(prefixo + QLatin1String(mes));
    return termos.join(QStringLiteral(" + "));
}

// The text ends in the WHERE clause, so a caller may append a further AND condition or a GROUP BY.
// Columns and view are pasted into the SQL as they come; only the report key is bound.
QString daVisao(const QString& colunas, const QString& visao)
{
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + visao + kDoRelatorio;
}

// The fixed columns are those that especifica() reads by name for a process and mineral; dropping
// one would leave its part of the row empty, without an error.
QString porProcessoMinerio(const QString& visao, const QString& campo)
{
    return daVisao(QStringLiteral("VELM, AnoVELM, IdMinerio, DescMinerio, Unidade, ") + campo, visao);
}

// Supplies the product's description and unit that especifica() reads for a ProdutoBeneficiado
// item.
QString porProduto(const QString& visao, const QString& campo)
{
    return daVisao(QStringLiteral("IdProdutoBeneficiado, DescProdutoBeneficiado, Unidade, ") + campo, visao);
}

// Per unit, a sum over the rows of a table that mines and complexes share, then (for mines) the same
// per plant over the plant's table.
QString porUnidade(const QString& expressao, const QString& alias, const QString& condicao, bool agua,
                   const QString& tabelaUnidades, const QString& tabelaUsinas)
{
    // The shared table tells its two kinds of row apart by which id is not 0, so this column both
    // filters the rows and groups them.
    const QString unidade = agua ? QStringLiteral("IdAguaMineral") : QStringLiteral("IdMina");
    // The grouping also decides what an empty report shows: a plain sum over no rows would still
    // return one row, while a grouped one returns none, which IncluirItem() shows as "-" instead
    // of 0.
    QString sql = QStringLiteral("SELECT sum(%1) AS %2 FROM %3").arg(expressao, alias, tabelaUnidades) + kDoRelatorio +
                  condicao + QStringLiteral(" AND %1 <> 0 GROUP BY %1").arg(unidade);
    // The second half needs no alias, because a UNION takes its column names from the first
    // SELECT. ALL is essential: a mine and a plant with the same sum, say 12 workers each, would
    // otherwise merge into one row and give 12 instead of 24. Plants are grouped by owner as well
    // as by number, and this half adds a second pair of placeholders.
    if (!agua)
        sql += QStringLiteral(" UNION ALL SELECT sum(%1) FROM %2").arg(expressao, tabelaUsinas) + kDoRelatorio +
               condicao + QStringLiteral(" AND IdUsina <> 0 GROUP BY ProprietarioCPF_CNPJ, IdUsina");
    return sql;
}

// The period is written into the SQL text and not bound, so that the report key stays the only
// thing the placeholders stand for.
QString maoObra(const QString& periodo, const QString& alias, bool agua)
{
    return porUnidade(QStringLiteral("QtdEmpregados + QtdTerceirizados + QtdCooperativados"), alias,
                      QStringLiteral(" AND Periodo = '%1'").arg(periodo), agua,
                      QStringLiteral("tb_Mina_Minerador_Mao_Obra"), QStringLiteral("tb_Usina_Mao_Obra"));
}

// The same column name must exist in the mine table and in the plant table, as it is used in both
// halves. No further condition is needed, hence the empty one.
QString investimento(const QString& coluna, const QString& alias, bool agua)
{
    return porUnidade(coluna, alias, QString(), agua, QStringLiteral("tb_Mina_Minerador_Investimento"),
                      QStringLiteral("tb_Usina_Investimento"));
}

// The twelve months are added within each record, so the caller gets one yearly figure per record
// under the alias, which must be the item's campo.
QString porProcessoAgua(const QString& visao, const QString& prefixo, const QString& alias)
{
    return daVisao(QStringLiteral("VELM, AnoVELM, ") + meses(prefixo) + QStringLiteral(" AS ") + alias, visao);
}

// Gives up to one set of rows per view, with four placeholders in all. The items that use it are
// marked as totals, so that IncluirItem() adds the rows into a single figure.
QString doisTotais(const QString& visaoBruta, const QString& visaoBeneficiada, const QString& campo)
{
    return daVisao(campo, visaoBruta) + QStringLiteral(" UNION ALL ") + daVisao(campo, visaoBeneficiada);
}

// A row of an item's query, its columns found by name once per query.
class LinhaItem {
public:
    // Must be built once the query has run, as the column names come from its record. It keeps a
    // reference, so the query has to outlive it, and the values read are those of the row the
    // query stands on at that moment.
    explicit LinhaItem(const QSqlQuery& consulta) : m_consulta(consulta)
    {
        const QSqlRecord registro = consulta.record();
        for (int i = 0; i < registro.count(); ++i)
            m_indices.insert(registro.fieldName(i), i);
    }

    // Names are matched with their exact letter case. An unknown column gives a null value, just
    // as an empty field does, so a misspelt name shows up as 0 or as blank text and not as an
    // error.
    QVariant valor(const QString& coluna) const
    {
        const int indice = m_indices.value(coluna, -1);
        return indice < 0 ? QVariant() : m_consulta.value(indice);
    }
    QString texto(const char* coluna) const { return valor(QLatin1String(coluna)).toString(); }

private:
    const QSqlQuery& m_consulta;
    QHash<QString, int> m_indices;
};

// A process as the rows show it: "123.456/2001" (a missing number shows 0, a missing year 0).
QString processo(const LinhaItem& r)
{
    const QVariant velm = r.valor(QStringLiteral("VELM"));
    const QVariant ano = r.valor(QStringLiteral("AnoVELM"));
    const QString numero = velm.isNull() ? QStringLiteral("0") : velm.toString();
    // The dot goes between the first three and the last three characters, which presupposes a
    // number of six digits. A missing number skips this step and stays a plain "0".
    const QString p = velm.isNull() ? numero : numero.left(3) + QLatin1Char('.') + numero.right(3);
    return p + QLatin1Char('/') + (ano.isNull() ? QStringLiteral("0") : ano.toString());
}

double numero(const QVariant& valor)
{
    return valor.isNull() ? 0.0 : valor.toDouble();
}

// Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
qint64 inteiro(const QVariant& valor)
{
    return static_cast<qint64>(std::llround(numero(valor)));
}

// Amounts add up exactly as ten-thousandths of a real.
qint64 decimosMilesimos(const QVariant& valor)
{
    // An amount of 12.3456 becomes 123456. Whole numbers add without the drift of binary
    // fractions, and 64 bits hold about 922 trillion reals in this scale.
    return static_cast<qint64>(std::llround(ArredondaMoeda(numero(valor)) * 10000));
}

// The inverse of decimosMilesimos(): 123456 goes back to 12.3456 and is cut to two decimals only
// here, for display, after all adding is done.
QString moeda(qint64 decimosMilesimos)
{
    return FormataNumero(static_cast<double>(decimosMilesimos) / 10000, u"##,##0.00");
}

// Column 1 and the unit of a per-row item's row.
struct Especificacao {
    QString coluna1;
    QString unidade;
};

// Chooses the text by item type first and by writer second, because the same type is backed by
// different columns. The unit is filled only where the result shows one, in quantities and unit
// costs; amounts in reals leave it empty.
Especificacao especifica(EscritorItem escritor, TipoItem tipo, const LinhaItem& r)
{
    switch (tipo) {
    case ProcessoMinerio:
        if (escritor == Quantidades)
            return {QStringLiteral("  VELM ") + processo(r) + QStringLiteral("  -  ") + r.texto("DescMinerio"),
                    r.texto("Unidade")};
        // Unit costs of minerals are not split by process: their query has no process columns, and
        // the unit comes from UnidadeReserva, not Unidade.
        if (escritor == CustoUnitario)
            return {r.texto("DescMinerio"), r.texto("UnidadeReserva")};
        return {QStringLiteral("VELM ") + processo(r) + QStringLiteral("  -  ") + r.texto("DescMinerio"), {}};
    case ProdutoBeneficiado:
        return {r.texto("DescProdutoBeneficiado"), r.texto("Unidade")};
    case UsoAgua:
        // The cost query for water uses has a description but neither process nor unit columns, so
        // the unit is a fixed text here.
        if (escritor == CustoUnitario)
            return {r.texto("DescUsoDestinacao"), QStringLiteral("Litro")};
        return {QStringLiteral("  VELM ") + processo(r), {}};
    case Nenhum:
        break;
    }
    // Items without a type have nothing to specify and get blanks, whose width depends on the
    // writer.
    return {escritor == Quantidades ? QString(18, QLatin1Char(' '))
                                    : (escritor == Valores ? QString(10, QLatin1Char(' ')) : QString()),
            {}};
}

} // namespace

// clang-format off
const QList<ItemResumo>& ItensGerais()
{
    // The order of the list is the order of the rows. In each item the fourth value must equal a
    // column name or alias of its query, since the result is looked up by that name. Counts are
    // grouped, so no records means no row, shown as "-"; IncluirItem() adds the groups up. Unit
    // costs guard against a missing or zero production, giving 0, and the cast to REAL avoids a
    // whole-number division: a cost of 5 over a production of 2 gives 2.5, not 2.
    static const QList<ItemResumo> itens{
        {QStringLiteral("Quantidade total de processos VELM declarados"), Contagem, Nenhum, QStringLiteral("QtdVELM"),
         daVisao(QStringLiteral("count(*) AS QtdVELM"), QStringLiteral("tb_VELM_Minerador")) +
             QStringLiteral(" GROUP BY MineradorCPF_CNPJ, AnoBaseZev")},
        {QStringLiteral("Quantidade de minas cadastradas"), Contagem, Nenhum, QStringLiteral("QtdMina"),
         daVisao(QStringLiteral("count(IdMina) AS QtdMina"), QStringLiteral("tb_Mina_Minerador")) +
             QStringLiteral(" GROUP BY IdMina, IdMunicipio")},
        {QStringLiteral("Produção bruta (por processo/minério)"), Quantidades, ProcessoMinerio,
         QStringLiteral("ProdBrutaTotal"),
         porProcessoMinerio(QStringLiteral("vw_Producao_Bruta_Processo_Minerio_Total"), QStringLiteral("ProdBrutaTotal"))},
        {QStringLiteral("Quantidade de usinas cadastradas"), Contagem, Nenhum, QStringLiteral("QtdUsina"),
         daVisao(QStringLiteral("count(IdUsina) AS QtdUsina"), QStringLiteral("tb_Usina")) +
             QStringLiteral(" GROUP BY IdUsina, ProprietarioCPF_CNPJ")},
        {QStringLiteral("Produção beneficiada (por produto beneficiado)"), Quantidades, ProdutoBeneficiado,
         QStringLiteral("ProdBeneficiadaTotal"),
         daVisao(QStringLiteral("ProprietarioCPF_CNPJ, IdMinerio, IdProdutoBeneficiado, ProdBeneficiadaTotal, "
                                "DescProdutoBeneficiado, Unidade"),
                 QStringLiteral("vw_Producao_Beneficiada_ProdutoBeneficiado_Total"))},
        {QStringLiteral("Custos unitários da lavra (por minério)"), CustoUnitario, ProcessoMinerio,
         QStringLiteral("CustoUnitLavra"),
         daVisao(QStringLiteral("IdMinerio, DescMinerio, UnidadeReserva, CASE WHEN ifnull(ProducAnoBase, 0) = 0 "
                                "THEN 0 ELSE CAST(CustoTotal AS REAL) / ProducAnoBase END AS CustoUnitLavra"),
                 QStringLiteral("vw_Custo_Bruta_Minerio"))},
        {QStringLiteral("Custos unitários do beneficiamento (por produto beneficiado)"), CustoUnitario,
         ProdutoBeneficiado, QStringLiteral("CustoUnitBenef"),
         daVisao(QStringLiteral("ProprietarioCPF_CNPJ, IdProdutoBeneficiado, DescProdutoBeneficiado, Unidade, "
                                "CASE WHEN ifnull(Producao, 0) = 0 THEN 0 ELSE CAST(Custo AS REAL) / Producao END "
                                "AS CustoUnitBenef"),
                 QStringLiteral("vw_Custo_Benef_Produto_Total"))},
        {QStringLiteral("Quantidade vendida - bruta (por processo/minério)"), Quantidades, ProcessoMinerio,
         QStringLiteral("QtdTotalVendaBruta"),
         porProcessoMinerio(QStringLiteral("vw_Vendas_Bruta_Processo_Minerio_Qtd"), QStringLiteral("QtdTotalVendaBruta"))},
        {QStringLiteral("Quantidade transformada/consumida/utilizada - bruta (por processo/minério)"), Quantidades,
         ProcessoMinerio, QStringLiteral("ConsumoBrutaQtdTot"),
         porProcessoMinerio(QStringLiteral("vw_Consumo_Bruta_Processo_Minerio_Qtd_Total"),
                            QStringLiteral("ConsumoBrutaQtdTot"))},
        {QStringLiteral("Quantidade transferida para transformação/consumo/utilização - bruta (por processo/minério)"),
         Quantidades, ProcessoMinerio, QStringLiteral("TransfTransformacaoQtd"),
         porProcessoMinerio(QStringLiteral("vw_TransfTransformacao_Bruta_Processo_Minerio_Qtd"),
                            QStringLiteral("TransfTransformacaoQtd"))},
        {QStringLiteral("Quantidade vendida - beneficiada (por produto beneficiado)"), Quantidades, ProdutoBeneficiado,
         QStringLiteral("QtdTotalVendaBenef"),
         porProduto(QStringLiteral("vw_Vendas_Beneficiada_Produto_Qtd"), QStringLiteral("QtdTotalVendaBenef"))},
        {QStringLiteral("Quantidade transformada/consumida/utilizada - beneficiada (por produto beneficiado)"),
         Quantidades, ProdutoBeneficiado, QStringLiteral("QtdTotalConsumoBenef"),
         porProduto(QStringLiteral("vw_Consumo_Beneficiada_Produto_Qtd"), QStringLiteral("QtdTotalConsumoBenef"))},
        {QStringLiteral("Quantidade transferida para transformação/consumo/utilização - beneficiada (por produto "
                        "beneficiado)"),
         Quantidades, ProdutoBeneficiado, QStringLiteral("QtdTransfTransformacao"),
         porProduto(QStringLiteral("vw_TransfTransformacao_Beneficiada_Produto_Qtd"),
                    QStringLiteral("QtdTransfTransformacao"))},
        {QStringLiteral("Valor das vendas - bruta - (R$) - (por processo/minério)"), Valores, ProcessoMinerio,
         QStringLiteral("VlrTotalVendaBruta"),
         porProcessoMinerio(QStringLiteral("vw_Vendas_Bruta_Processo_Minerio_Valor"), QStringLiteral("VlrTotalVendaBruta"))},
        {QStringLiteral("Valor das transformações/consumo/utilização - bruta - (R$) - (por processo/minério)"), Valores,
         ProcessoMinerio, QStringLiteral("ConsumoBrutaVlrTot"),
         porProcessoMinerio(QStringLiteral("vw_Consumo_Bruta_Processo_Minerio_Valor"), QStringLiteral("ConsumoBrutaVlrTot"))},
        {QStringLiteral("Valor das transferências para transformação/consumo/utilização - bruta - (R$) - (por "
                        "processo/minério)"),
         Valores, ProcessoMinerio, QStringLiteral("TransfTransformacaoValor"),
         porProcessoMinerio(QStringLiteral("vw_TransfTransformacao_Bruta_Processo_Minerio_Valor"),
                            QStringLiteral("TransfTransformacaoValor"))},
        {QStringLiteral("Valor das vendas - beneficiada - (R$) - (por produto beneficiado)"), Valores, ProdutoBeneficiado,
         QStringLiteral("VlrTotalVendaBenef"),
         porProduto(QStringLiteral("vw_Vendas_Beneficiada_Produto_Valor"), QStringLiteral("VlrTotalVendaBenef"))},
        {QStringLiteral("Valor das transformações/consumo/utilização - beneficiada - (R$) - (por produto beneficiado)"),
         Valores, ProdutoBeneficiado, QStringLiteral("VlrTotalConsumoBenef"),
         porProduto(QStringLiteral("vw_Consumo_Beneficiada_Produto_Valor"), QStringLiteral("VlrTotalConsumoBenef"))},
        {QStringLiteral("Valor das transferências para transformação/consumo/utilização - beneficiada - (R$) - (por "
                        "produto beneficiado)"),
         Valores, ProdutoBeneficiado, QStringLiteral("ValorTransfTransformacao"),
         porProduto(QStringLiteral("vw_TransfTransformacao_Beneficiada_Produto_Valor"),
                    QStringLiteral("ValorTransfTransformacao"))},
        {QStringLiteral("Valor total das operações (Bruta + Beneficiada) - (R$)"), Valores, Nenhum,
         QStringLiteral("VlrTotalOperacoes"),
         doisTotais(QStringLiteral("vw_Valor_Operacoes_Bruta_Total"), QStringLiteral("vw_Valor_Operacoes_Beneficiada_Total"),
                    QStringLiteral("VlrTotalOperacoes")), true},
        {QStringLiteral("CFEM total recolhida - (R$)"), Valores, Nenhum, QStringLiteral("ValorTotalRecolhido"),
         doisTotais(QStringLiteral("CFEM_Recolhida_Bruta"), QStringLiteral("CFEM_Recolhida_Beneficiada"),
                    QStringLiteral("ValorTotalRecolhido")), true},
        {QStringLiteral("Mão de obra total no 1º semestre"), SomaInteira, Nenhum, QStringLiteral("QtdMaoObra1"),
         maoObra(QStringLiteral("1"), QStringLiteral("QtdMaoObra1"), false)},
        {QStringLiteral("Mão de obra total no 2º semestre"), SomaInteira, Nenhum, QStringLiteral("QtdMaoObra2"),
         maoObra(QStringLiteral("2"), QStringLiteral("QtdMaoObra2"), false)},
        {QStringLiteral("Investimentos totais realizados no ano-base - (R$)"), SomaValor, Nenhum,
         QStringLiteral("TotalInvestRealizado"),
         investimento(QStringLiteral("InvestimentoRealizado"), QStringLiteral("TotalInvestRealizado"), false)},
        {QStringLiteral("Investimentos totais projetados para os próximos 03 anos - (R$)"), SomaValor, Nenhum,
         QStringLiteral("TotalInvestPrevisto"),
         investimento(QStringLiteral("InvestimentoPrevisto"), QStringLiteral("TotalInvestPrevisto"), false)},
    };
    return itens;
}

const QList<ItemResumo>& ItensAgua()
{
    // The list follows the same rules as ItensGerais(). A Contagem item adds the values of its
    // column and not the number of rows, which is what the water sources rely on: two complexes
    // with 3 and 2 sources give 5. Queries built with agua set read only the table shared with the
    // mines, so they carry one pair of placeholders where the general ones carry two.
    static const QList<ItemResumo> itens{
        {QStringLiteral("Quantidade de processos VELM declarados"), Contagem, Nenhum, QStringLiteral("QtdVELM"),
         daVisao(QStringLiteral("count(*) AS QtdVELM"), QStringLiteral("tb_Substancia_VELM_Minerador")) +
             QStringLiteral(" AND IdSubstancia IN (4, 5) GROUP BY IdSubstancia")},
        {QStringLiteral("Quantidade de complexos de envase/balneários cadastrados"), Contagem, Nenhum,
         QStringLiteral("QtdComplexos"),
         daVisao(QStringLiteral("count(*) AS QtdComplexos"), QStringLiteral("tb_Agua_Mineral_Mina_Minerador")) +
             QStringLiteral(" GROUP BY MineradorCPF_CNPJ, AnoBaseZev")},
        {QStringLiteral("Quantidade de captações/fontes"), Contagem, Nenhum, QStringLiteral("QtdCaptacao"),
         daVisao(QStringLiteral("TotalFonteCaptacao AS QtdCaptacao"), QStringLiteral("tb_Agua_Mineral_Mina_Minerador"))},
        {QStringLiteral("Produção total envasada vendida - (L)"), Quantidades, UsoAgua, QStringLiteral("VendaQtd"),
         porProcessoAgua(QStringLiteral("CFEM_Agua_Vendas_Qtd"), QStringLiteral("VendasQtd"), QStringLiteral("VendaQtd"))},
        {QStringLiteral("Produção total consumida/utilizada - (L)"), Quantidades, UsoAgua, QStringLiteral("ConsumoQtd"),
         porProcessoAgua(QStringLiteral("CFEM_Agua_Consumo_Qtd"), QStringLiteral("ConsumoQtd"),
                         QStringLiteral("ConsumoQtd"))},
        {QStringLiteral("Custos unitários (por uso/destinação da água)"), CustoUnitario, UsoAgua,
         QStringLiteral("CustoUnitario"),
         daVisao(QStringLiteral("IdUsoDestinacao, DescUsoDestinacao, ProducaoTotal, CustoTotal, CustoUnitario"),
                 QStringLiteral("vw_Custo_Agua_Uso_Total"))},
        {QStringLiteral("Valor total da produção envasada vendida - (R$)"), Valores, UsoAgua, QStringLiteral("VendaValor"),
         porProcessoAgua(QStringLiteral("CFEM_Agua_Vendas"), QStringLiteral("VendasValor"), QStringLiteral("VendaValor"))},
        {QStringLiteral("Valor total da produção consumida/utilizada - (R$)"), Valores, UsoAgua,
         QStringLiteral("ConsumoValor"),
         porProcessoAgua(QStringLiteral("CFEM_Agua_Consumo"), QStringLiteral("ConsumoValor"),
                         QStringLiteral("ConsumoValor"))},
        {QStringLiteral("Valor total das operações (envasada + consumida/utilizada) - (R$)"), Valores, Nenhum,
         QStringLiteral("ValorTotalOperacoes"),
         daVisao(QStringLiteral("ValorTotalOperacoes"), QStringLiteral("vw_Valor_Operacoes_Agua_Total"))},
        {QStringLiteral("CFEM total recolhida - (R$)"), Valores, Nenhum, QStringLiteral("CFEMTotalRecolhida"),
         daVisao(meses(QStringLiteral("ValorRecolhida"), QStringLiteral("sum(%1)")) +
                     QStringLiteral(" AS CFEMTotalRecolhida"),
                 QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida")) +
             QStringLiteral(" GROUP BY MineradorCPF_CNPJ, AnoBaseZev"), true},
        {QStringLiteral("Mão de obra total no 1º semestre"), SomaInteira, Nenhum, QStringLiteral("QtdMaoObra1"),
         maoObra(QStringLiteral("1"), QStringLiteral("QtdMaoObra1"), true)},
        {QStringLiteral("Mão de obra total no 2º semestre"), SomaInteira, Nenhum, QStringLiteral("QtdMaoObra2"),
         maoObra(QStringLiteral("2"), QStringLiteral("QtdMaoObra2"), true)},
        {QStringLiteral("Investimentos totais realizados no ano-base - (R$)"), SomaValor, Nenhum,
         QStringLiteral("TotalInvestRealizado"),
         investimento(QStringLiteral("InvestimentoRealizado"), QStringLiteral("TotalInvestRealizado"), true)},
        {QStringLiteral("Investimentos totais projetados para os próximos 03 anos - (R$)"), SomaValor, Nenhum,
         QStringLiteral("TotalInvestPrevisto"),
         investimento(QStringLiteral("InvestimentoPrevisto"), QStringLiteral("TotalInvestPrevisto"), true)},
    };
    return itens;
}
// clang-format on

QString SomaMesesResumo(const QString& prefixo, const QString& termo)
{
    // Makes the helper of this unit available outside, so that the monthly sum is written the same
    // way elsewhere.
    return meses(prefixo, termo);
}

// The text returned still has to be bound: declarant and base year once when agua is set, twice in
// a row when it isn't, because of the second half over the plants.
QString ConsultaMaoObraResumo(const QString& periodo, const QString& alias, bool agua)
{
    return maoObra(periodo, alias, agua);
}

// Needs the same binding as ConsultaMaoObraResumo(): one pair of values for water, two for mines
// and plants.
QString ConsultaInvestimentoResumo(const QString& coluna, const QString& alias, bool agua)
{
    return investimento(coluna, alias, agua);
}

// The table has a fixed number of rows from the start, so the rows after the last item stay empty.
// It is held by a shared pointer and may therefore outlive this object.
MontagemResumo::MontagemResumo(ChaveRelatorio chave)
    : m_chave(std::move(chave)), m_tabela(std::make_shared<MatrizGrade>(kLinhasResumo, 3))
{
}

// The listener, if one is set, is called after all three cells are in place, so it can read the
// complete row.
void MontagemResumo::escreve(int linha, const QString& c0, const QString& c1, const QString& c2)
{
    m_tabela->setValor(linha, 0, c0);
    m_tabela->setValor(linha, 1, c1);
    m_tabela->setValor(linha, 2, c2);
    if (m_aoEscrever)
        m_aoEscrever(linha);
}

bool MontagemResumo::monta()
{
    // The row counter is not set back here, so one object builds one summary; a second call would
    // go on below the first.
    Execucao ex;
    const QVariantList chave{m_chave.declarante, m_chave.anoBase};
    m_agua = ex.existe(QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_Mina_Minerador") + kDoRelatorio, chave);
    m_lavra = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador") + kDoRelatorio, chave);
    // Checked once for both lookups: after a failed one, a false flag would not mean that the data
    // is absent, and the wrong sections would be written.
    if (!ex.entregaErro(&m_erro))
        return false;
    // The general section is left out only for a report with water and no mine. One with neither
    // gets both sections, their items showing "-" where the queries find nothing.
    if (!(m_agua && !m_lavra)) {
        escreve(lngLinhaResumo++, kItensGerais, {}, {});
        m_gerais = true;
        for (const ItemResumo& item : ItensGerais())
            if (!IncluirItem(item))
                return false;
    }
    // The mirror of the test above: only a report with mines and no water goes without this
    // section.
    if (!(m_lavra && !m_agua)) {
        IncluirTituloAgua();
        for (const ItemResumo& item : ItensAgua())
            if (!IncluirItem(item))
                return false;
    }
    return true;
}

void MontagemResumo::IncluirTituloAgua()
{
    // Leaves an empty row between the sections. Without mines there is none, even when the general
    // section was written for a report that has neither kind.
    if (m_lavra)
        ++lngLinhaResumo;
    // Recorded before the counter moves on, so that the title can later be told from the item rows
    // by its number.
    m_linhaTituloAgua = lngLinhaResumo;
    escreve(lngLinhaResumo++, kTituloAgua, {}, {});
}

bool MontagemResumo::IncluirItem(const ItemResumo& item)
{
    Execucao ex;
    QVariantList valores;
    // Binds the key once for each pair of marks: a query over two views has four, so the list
    // becomes declarant, base year, declarant, base year.
    for (qsizetype i = 0; i < item.consulta.count(QLatin1Char('?')) / 2; ++i)
        valores << m_chave.declarante << m_chave.anoBase;
    QSqlQuery* q = ex.consulta(item.consulta, valores);
    if (q == nullptr)
        return ex.entregaErro(&m_erro);
    const bool umaLinha = item.escritor == Contagem || item.escritor == SomaValor || item.escritor == SomaInteira;
    qint64 inteiros = 0;
    qint64 soma = 0;
    int linhas = 0;
    const LinhaItem r(*q);
    while (q->next()) {
        const QVariant valor = r.valor(item.campo);
        // The description goes on the first row only; further rows of the same item leave column 0
        // empty.
        const QString legenda = linhas == 0 ? item.descricao : QString();
        if (item.escritor == Contagem || item.escritor == SomaInteira) {
            inteiros += inteiro(valor);
        } else if (item.escritor == SomaValor || item.total) {
            // Totals are converted row by row before adding: 100.10 and 200.25 become 1001000 and
            // 2002500, and their sum 3003500 is shown as 300.35.
            soma += decimosMilesimos(valor);
        } else {
            const Especificacao e = especifica(item.escritor, item.tipo, r);
            QString resultado;
            if (item.escritor == Quantidades)
                resultado = FormataNumero(numero(valor), u"##,##0") + QLatin1Char(' ') + e.unidade;
            else if (item.escritor == CustoUnitario && item.tipo != Nenhum)
                resultado = FormataNumero(numero(valor), u"##,##0.0000") + QStringLiteral(" R$/") + e.unidade;
            else if (item.escritor == Valores)
                resultado = moeda(decimosMilesimos(valor));
            // Written while reading, so if a later row fails, the rows before it are already in
            // the table.
            escreve(lngLinhaResumo++, legenda, e.coluna1, resultado);
        }
        ++linhas;
    }
    // next() returns false both at the end and on a failure, so the error tells them apart. It
    // must be taken before finish(), which clears it.
    const QSqlError erroLeitura = q->lastError();
    q->finish();
    if (erroLeitura.isValid()) {
        m_erro = erroLeitura;
        return false;
    }
    // A dash means that the query found no records, which is different from a 0 computed from
    // records that exist.
    if (linhas == 0) {
        escreve(lngLinhaResumo++, item.descricao, item.escritor == Contagem ? QStringLiteral(" ") : kEspecificacao,
                QStringLiteral("-"));
    } else if (umaLinha) {
        escreve(lngLinhaResumo++, item.descricao, kEspecificacao,
                item.escritor == SomaValor ? moeda(soma) : FormataNumero(static_cast<double>(inteiros), u"##,##0"));
    } else if (item.total) {
        // Items that are neither summed nor totals have written their rows in the loop and need
        // nothing more here.
        escreve(lngLinhaResumo++, item.descricao, kEspecificacao, moeda(soma));
    }
    return true;
}

} // namespace zev
