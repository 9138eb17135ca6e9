// The stored queries of the working database (views). Screens, checks and the report summary read
// them by name and column, so each one must exist and expose its columns in order; the ones that add,
// join or filter must give the figures their readers rely on. Fixtures hold two reports that share
// unit ids, so that a view that forgets the report key shows up as mixed figures.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"

#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace zev::teste;

namespace {

// The two reports share the year and differ in MineradorCPF_CNPJ alone, so a view that groups or
// joins by AnoBaseZev without the declarant adds the figures of both together.
const QString kReportA = QStringLiteral("11.111.111/0001-11");
const QString kReportB = QStringLiteral("22.222.222/0001-22");
const QString kYear = QStringLiteral("2008");
// Suffixes of the monthly columns, in calendar order. expandColumns emits the twelve columns in
// this order and insertWaterLine pairs index 0 with January, so moving an entry changes both the
// expected column order and the month that a quantity lands in.
const QStringList kMonths = {QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                             QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                             QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                             QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};

// Both members point to string literals. The name goes unchanged to QTest::newRow as the row tag,
// and expandColumns turns the compact list into full column names.
struct ViewColumns {
    const char* name;
    const char* columns; // "RK", "PK": the report and plant key columns; "Name*": Name + the twelve months
};

// Every view with the columns its readers take from it, in order.
// clang-format off
const ViewColumns kViews[] = {
    {"Vw_Total_do_Custo", "RK IdMina IdGrupoMinerio TotalCusto"},
    {"vw_Total_Custo_Beneficiamento", "PK IdGrupoProdutoBeneficiado SomaDeCusto"},
    {"vw_Agua_Mineral_Movimentacao_Producao_total", "RK IdAguaMineral IdUsoDestinacao SomaDeCusto"},
    {"vw_Agua_Mineral_Movimentacao_Producao",
     "RK IdAguaMineral IdUsoDestinacao Total_Agua_Mineral_Movimentacao_Producao"},
    {"vw_Agua_Mineral_Movimentacao_Producao_Final",
     "RK IdAguaMineral IdUsoDestinacao Total_Agua_Mineral_Movimentacao_Producao TotalMedio"},
    {"UsoAguaMineral(Custo)", "RK IdAguaMineral DescAguaMineral IdUsoDestinacao DescUsoDestinacao"},
    {"vw_custo_agua_mineral_mina", "RK IdAguaMineral DescAguaMineral IdUsoDestinacao"},
    {"vw_Custo_Agua_Uso_Total", "RK IdUsoDestinacao DescUsoDestinacao ProducaoTotal CustoTotal CustoUnitario"},
    {"vw_Custo_Unitario_Agua", "RK IdUsoDestinacao DescUsoDestinacao CustoUnitario"},
    {"vw_Producao_Bruta_Processo_Minerio_Total", "RK VELM AnoVELM IdMinerio ProdBrutaTotal DescMinerio Unidade"},
    {"vw_Vendas_Bruta_Processo_Minerio_Qtd", "RK VELM AnoVELM IdMinerio QtdTotalVendaBruta DescMinerio Unidade"},
    {"vw_Consumo_Bruta_Processo_Minerio_Qtd_Total", "RK VELM AnoVELM IdMinerio ConsumoBrutaQtdTot DescMinerio Unidade"},
    {"vw_TransfTransformacao_Bruta_Processo_Minerio_Qtd",
     "RK VELM AnoVELM IdMinerio TransfTransformacaoQtd DescMinerio Unidade"},
    {"vw_Vendas_Bruta_Processo_Minerio_Valor", "RK VELM AnoVELM IdMinerio DescMinerio Unidade VlrTotalVendaBruta"},
    {"vw_Consumo_Bruta_Processo_Minerio_Valor", "RK VELM AnoVELM IdMinerio ConsumoBrutaVlrTot DescMinerio Unidade"},
    {"vw_TransfTransformacao_Bruta_Processo_Minerio_Valor",
     "RK VELM AnoVELM IdMinerio TransfTransformacaoValor DescMinerio Unidade"},
    {"vw_Somat_LavraMP_Vendas_Total", "RK VELM AnoVELM IdMinerio QtdTotalVendaBruta VlrTotalVendaBruta"},
    {"vw_Somat_LavraMP_Consumo_Total", "RK VELM AnoVELM IdMinerio ConsumoBrutaQtdTot ConsumoBrutaVlrTot"},
    {"vw_Somat_LavraMP_TransfTransformacao_Total",
     "RK VELM AnoVELM IdMinerio QtdTransfTransformacao ValorTransfTransformacao"},
    {"vw_Valor_Operacoes_Bruta_Total", "RK VlrTotalOperacoes"},
    {"CFEM_Apurado_Bruta", "RK VlrTotalOperacoes"},
    {"CFEM_Recolhida_Bruta", "RK ValorTotalRecolhido"},
    {"vw_Producao_Beneficiada_ProdutoBeneficiado_Total",
     "RK ProprietarioCPF_CNPJ IdMinerio IdProdutoBeneficiado ProdBeneficiadaTotal DescProdutoBeneficiado Unidade"},
    {"vw_Vendas_Beneficiada_Produto_Qtd", "RK IdProdutoBeneficiado QtdTotalVendaBenef DescProdutoBeneficiado Unidade"},
    {"vw_Consumo_Beneficiada_Produto_Qtd",
     "RK IdProdutoBeneficiado QtdTotalConsumoBenef DescProdutoBeneficiado Unidade"},
    {"vw_TransfTransformacao_Beneficiada_Produto_Qtd",
     "RK IdProdutoBeneficiado QtdTransfTransformacao DescProdutoBeneficiado Unidade"},
    {"vw_Vendas_Beneficiada_Produto_Valor",
     "RK IdProdutoBeneficiado VlrTotalVendaBenef DescProdutoBeneficiado Unidade"},
    {"vw_Consumo_Beneficiada_Produto_Valor",
     "RK IdProdutoBeneficiado VlrTotalConsumoBenef DescProdutoBeneficiado Unidade"},
    {"vw_TransfTransformacao_Beneficiada_Produto_Valor",
     "RK IdProdutoBeneficiado ValorTransfTransformacao DescProdutoBeneficiado Unidade"},
    {"vw_Somat_BeneficiamentoMP_Vendas_Total", "PK IdProdutoBeneficiado QtdTotalVendaBenef VlrTotalVendaBenef"},
    {"vw_Somat_BeneficiamentoMP_Consumo_Total", "PK IdProdutoBeneficiado QtdTotalConsumoBenef VlrTotalConsumoBenef"},
    {"vw_Somat_BeneficiamentoMP_Transferencia_Total",
     "PK IdProdutoBeneficiado QtdTransfTransformacao ValorTransfTransformacao"},
    {"vw_Valor_Operacoes_Beneficiada_Total", "RK VlrTotalOperacoes"},
    {"CFEM_Apurado_Beneficiada", "RK VlrTotalOperacoes"},
    {"CFEM_Recolhida_Beneficiada", "RK ValorTotalRecolhido"},
    {"vw_Custo_Bruta_Minerio", "RK IdMinerio DescMinerio UnidadeReserva ProducAnoBase CustoTotal"},
    {"vw_Custo_Benef_Produto_Total",
     "RK ProprietarioCPF_CNPJ IdProdutoBeneficiado DescProdutoBeneficiado Unidade Custo Producao"},
    {"CFEM_Agua_Vendas_Qtd", "RK VELM AnoVELM VendasQtd*"},
    {"CFEM_Agua_Consumo_Qtd", "RK VELM AnoVELM ConsumoQtd*"},
    {"CFEM_Agua_Vendas", "RK VELM AnoVELM VendasValor*"},
    {"CFEM_Agua_Consumo", "RK VELM AnoVELM ConsumoValor*"},
    {"vw_Valor_Operacoes_Agua_Total", "RK ValorTotalOperacoes"},
    {"CriticaPendencia_Lavra_Iniciada1", "RK IdMina DescMina"},
    {"vw_Mina_Conta_Coordenadas", "RK IdMina DescMina QtdMinas"},
    {"vw_Minas_Info_Coordenadas4", "RK IdMina DescMina Sigla Central QtdMinas"},
    {"vw_Minas_Info_Coordenadas2", "RK IdMina DescMina VELM AnoVELM Sigla Central QtdMinas"},
    {"vw_UnidadeProdutividadeMedia_Mina", "RK IdMina DescMina ProdutividadeMaoDeObra UnidProdutividadeMedia Unid_Prod"},
    {"vw_UnidadeProdutividadeMedia_PB_Sub", "RK IdMina UnidadeReserva"},
    {"Critica-MinaAgrupamentoVELM1", "RK VELM AnoVELM"},
    {"CriticaPendencia_CorrelacaoKVT_ProdBruta", "RK VELM AnoVELM IdMina IdMunicipio IdMinerio IdSubstancia"},
    {"vw_Principais_Compradores_Bruta_Qtd_Total",
     "RK IdMina IdMinerio descmina descminerio Venda_Vlr Quantidade Percentual"},
    {"Critica-PercentualDistribuicaoLavra1", "RK IdMina DescMina IdMinerio DescMinerio ParticipPercentualAproximada"},
    {"Critica-PercentualDistribuicaoLavra2", "RK IdMina DescMina IdMinerio DescMinerio ParticipPercentualAproximada"},
    {"Critica-PercentualConsumoLavra1", "RK IdMina DescMina IdMinerio DescMinerio PercentualConsumo"},
    {"Critica-PercentualConsumoLavra2", "RK IdMina DescMina IdMinerio DescMinerio PercentualConsumo"},
    {"Critica-PercentualConsumoLavra3", "RK IdMina DescMina IdMinerio DescMinerio PercentualConsumo"},
    {"CriticasPendencias_MinaMunicipios", "PK IdMunicipio DescMunicipio"},
    {"vw_Usina_Mercado_Consumidor", "PK IdProdutoBeneficiado Quantidade"},
    {"Critica-PercentualDistribuicaoBenefic1",
     "PK DescUsina IdProdutoBeneficiado DescProdutoBeneficiado ParticipPercentualAproximada"},
    {"Critica-PercentualDistribuicaoBenefic2",
     "PK DescUsina IdProdutoBeneficiado DescProdutoBeneficiado ParticipPercentualAproximada"},
    {"Critica-PercentualConsumoBenef1", "PK DescUsina IdProdutoBeneficiado DescProdutoBeneficiado PercentualConsumo"},
    {"Critica-PercentualConsumoBenef2", "PK DescUsina IdProdutoBeneficiado DescProdutoBeneficiado PercentualConsumo"},
    {"Critica-PercentualConsumoBenef3", "PK DescUsina IdProdutoBeneficiado DescProdutoBeneficiado PercentualConsumo"},
    {"Critica-UsinaMeioAmbiente1", "PK DescUsina"},
    {"Critica-AguaMineralAgrupamentoVELM1", "RK VELM AnoVELM"},
    {"Critica-AguaMineralFonteAtividade", "RK IdAguaMineral VELM AnoVELM IdMunicipio"},
    {"Critica-PercentualDistribuicaoAgua",
     "RK IdAguaMineral DescAguaMineral IdTipoEnvase DescTipoEnvase ParticipPercentualAproximada"},
    {"CriticaPendencia-MaqEquipM01", "RK IdMina_Usina"},
    {"CriticaPendencia-MaqEquipU01", "RK ProprietarioCPF_CNPJ IdMina_Usina"},
    {"CriticaPendencia_InsumosM01", "RK IdMina_Usina"},
    {"CriticaPendencia-InsumosU01", "RK ProprietarioCPF_CNPJ IdMina_Usina"},
    {"CriticaPendencia-MatrizHM01", "RK IdMina_Usina_Agua"},
    {"CriticaPendencia-MatrizHU01", "RK ProprietarioCPF_CNPJ IdMina_Usina_Agua"},
    {"CriticaPendencia-MatrizEM01", "RK IdMina_Usina_Agua"},
    {"CriticaPendencia-MatrizEU01", "RK ProprietarioCPF_CNPJ IdMina_Usina_Agua"},
    {"CriticaPendencia-MatrizEA01", "RK IdMina_Usina_Agua"},
    {"cons_Csub", "AnoBaseZev MineradorCPF_CNPJ VELM AnoVELM csub"},
    {"cons_Cmun", "AnoBaseZev MineradorCPF_CNPJ VELM AnoVELM Cmun"},
    {"vw_Metodo_Lavra_Total", "RK IdMina ModalidadeMetodoLavra"},
    {"TesteReserva01", "RK IdMina DescMina VELM AnoVELM IdMinerio DescMinerio"},
    {"vw_Producao_Bruta_MP",
     "RK IdMina DescMina VELM AnoVELM IdMunicipio IdUF DescMunicipio IdMinerio DescMinerio Unidade"},
    {"vw_consulta_total_investimento", "RK IdMina SomaDeInvestimentoRealizado"},
    {"vw_Custo_Aux_Minerio_CFEM", "RK VELM AnoVELM IdMina IdMunicipio IdMinerio DescMinerio Id"},
    {"vw_Custo_Aux_Subst_CFEM",
     "RK VELM AnoVELM IdMina IdMunicipio IdMinerio DescMinerio IdSubstancia DescSubstancia CheckCusto Id"},
    {"vw_Custo_Aux_Minerio", "RK IdMina VELM AnoVELM IdMunicipio IdMinerio DescMinerio ProducAnoBase Id"},
    {"vw_Custo_Aux_Subst", "RK IdMina VELM AnoVELM IdMunicipio IdMinerio DescMinerio IdSubstancia DescSubstancia "
                           "UnidadeReserva CheckCusto Id"},
    {"vw_Alimentacao_Somat_Quant", "PK IdMinerio Soma"},
    {"vw_Alimentacao_Somat_Quant_Entre_Usinas",
     "RK ProprietarioCPF_CNPJDestino IdUsinaDestino IdProdutoBeneficiado SomaDeQuantidade"},
    {"vw_Aux_Subst_CFEM_Beneficiada", "PK IdProdutoBeneficiado IdSubstanciaAgrupadora DescSubstancia Check"},
    {"vw_Beneficiamento_Custo_Aux_Produto_Beneficiado",
     "PK IdProdutoBeneficiado DescProdutoBeneficiado Unidade ProducaoAnoBase id"},
    {"vw_consulta_total_investimento_usina", "PK SomaDeInvestimentoRealizado"},
    {"vw_Agua_Mov_Producao", "RK IdAguaMineral DescAguaMineral VELM AnoVELM Processor IdMunicipio DescMunicipio IdUF"},
    {"vw_Agua_Mov_Producao_CFEM",
     "RK IdAguaMineral DescAguaMineral VELM AnoVELM Processor IdMunicipio DescMunicipio IdUF"},
    {"vw_consulta_total_investimento_agua", "RK IdAguaMineral SomaDeInvestimentoRealizado"},
    {"id6", "RK Matriz IdMatriz BalancoAnoBase"},
    {"id7", "RK Matriz IdMatriz BalancoAnoBase"},
    {"id8", "RK Matriz IdMatriz BalancoAnoBase"},
    {"vw_matriz_hidirca_01", "RK Matriz IdMatriz BalancoAnoBase"},
    {"vw_matriz_hidirca_02", "RK Matriz IdMatriz BalancoAnoBase"},
    {"vw_matriz_hidirca_03", "RK Matriz IdMatriz BalancoAnoBase"},
    {"vw_matriz_hidirca_04", "RK Matriz IdMatriz BalancoAnoBase"},
    {"vw_matriz_hidirca_05", "RK Matriz IdMatriz BalancoAnoBase"},
    {"vw_matriz_hidirca_09", "RK Matriz IdMatriz BalancoAnoBase"},
};
// clang-format on

QStringList expandColumns(const QString& compact)
{
    // Tokens are split at single spaces and expanded left to right, so the result keeps the order
    // of the list. For example, "PK IdMunicipio DescMunicipio" becomes MineradorCPF_CNPJ,
    // AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMunicipio, DescMunicipio.
    QStringList columns;
    for (const QString& token : compact.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Both abbreviations start with the two report columns; the plant key adds its own two
        // after them. A view that exposes just one of the plant columns uses "RK" and spells that
        // column out.
        if (token == QLatin1String("RK") || token == QLatin1String("PK")) {
            columns << QStringLiteral("MineradorCPF_CNPJ") << QStringLiteral("AnoBaseZev");
            if (token == QLatin1String("PK"))
                columns << QStringLiteral("ProprietarioCPF_CNPJ") << QStringLiteral("IdUsina");
        } else if (token.endsWith(QLatin1Char('*'))) {
            // The asterisk is dropped and each month appended: "VendasQtd*" gives VendasQtdJan to
            // VendasQtdDez. "RK VELM AnoVELM VendasQtd*" therefore stands for 2 + 2 + 12 = 16
            // columns.
            for (const QString& month : kMonths)
                columns << token.chopped(1) + month;
        } else {
            // Any other token is taken as a literal column name. A mistyped abbreviation ends up
            // here too and shows as a mismatch in columns().
            columns << token;
        }
    }
    return columns;
}

using Rows = QList<QStringList>;

} // namespace

// Two tests check the schema against kViews, one for the columns and one for the set of names; the
// others insert rows and compare the figures of chosen views. Each test function, and each data
// row of it, runs in a transaction that cleanup() rolls back, so fixtures may reuse the same keys
// and no test may count on rows left by another.
class TestViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test recognises these four slots by name: the first two run once around the whole class,
    // init() and cleanup() around each test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row that the latter adds. Renaming one of them means renaming both.
    void columns_data();
    void columns();
    void everyViewIsListed();

    void costTotalsLeaveOutSubTotalsAndPrice_data();
    void costTotalsLeaveOutSubTotalsAndPrice();
    void yearlyTotals();
    void buyersShareOfSales();
    void sourcesInActivity();
    void groupedOreLinesLeaveTheSelection();
    void waterMovementLinesOfEachScreen();
    void balanceItems_data();
    void balanceItems();

private:
    // The connection is asked for at each use and not kept in a member, so it must be used after
    // initTestCase() has created the program and before cleanupTestCase() destroys it.
    static QSqlDatabase db() { return zev::Conexao(); }
    static void exec(const QString& sql, const QVariantList& values = {}) { executa(db(), sql, values); }
    // The rows of a query, each value as text ("NULL" for a missing value).
    static Rows rows(const QString& sql, const QVariantList& values = {}) { return linhasEmTexto(db(), sql, values); }
    // The month is a column suffix taken from kMonths, such as "Jan", and goes into the SQL text;
    // the other arguments are bound as values.
    void insertSale(const QString& report, int mine, const QString& velm, const QString& year, int municipality,
                    const QString& month, double quantity, double value) const;
    // The quantities run from January to December. An invalid QVariant in the list is stored as
    // Null, which is how a month left empty is written.
    void insertWaterLine(const QString& report, int complex, const QString& velm, int municipality, int use,
                         int container, const QVariantList& quantities) const;

    // One instance serves the whole class, from initTestCase() to cleanupTestCase(). Because the
    // database is shared, the separation between tests rests on the transactions alone.
    std::unique_ptr<ProgramaTeste> program;
};

// One argument fills both %1 marks, so "Jan" writes QtdVendaJan and ValorVendaJan. Ore 583 is part
// of the SQL text, which leaves eight values to bind for nine columns; the list must follow the
// column order.
void TestViews::insertSale(const QString& report, int mine, const QString& velm, const QString& year, int municipality,
                           const QString& month, double quantity, double value) const
{
    // Ore 583 on every line; the other months keep their default 0.
    exec(
        QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Venda (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, "
                       "IdMunicipio, IdMinerio, QtdVenda%1, ValorVenda%1) VALUES (?, ?, ?, ?, ?, ?, 583, ?, ?)")
            .arg(month),
        {report, kYear, mine, velm, year, municipality, quantity, value});
}

void TestViews::insertWaterLine(const QString& report, int complex, const QString& velm, int municipality, int use,
                                int container, const QVariantList& quantities) const
{
    // Title year 2005; a value of 1 in every month.
    QStringList columns;
    // These eight values follow the order of the columns in the statement below, where the title
    // and its year come before the complex, and not the order of the parameters.
    QVariantList values = {report, kYear, velm, QStringLiteral("2005"), complex, municipality, use, container};
    for (int month = 0; month < 12; ++month) {
        // Quantity and value columns alternate by month, and the values are appended in the same
        // alternation. The two lines must stay in step, or quantities would be stored as values.
        columns << QStringLiteral("Qtd") + kMonths[month] << QStringLiteral("Valor") + kMonths[month];
        // QList::value returns an invalid QVariant for an index past the end instead of asserting,
        // so a list shorter than twelve leaves the remaining months Null.
        values << quantities.value(month) << 1;
    }
    // The eight fixed placeholders plus 24 repeated ones match the 8 + 24 = 32 bound values: two
    // columns for each of the twelve months.
    exec(QStringLiteral(
             "INSERT INTO tb_Agua_Mineral_Movimentacao_Producao (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
             "IdAguaMineral, IdMunicipio, IdUsoDestinacao, IdTipoEnvase, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?%2)")
             .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(24)),
         values);
}

void TestViews::initTestCase()
{
    // The program comes first because the statement after it already needs the connection. That
    // statement belongs here and not in init() or a test: SQLite ignores a change of foreign_keys
    // while a transaction is open.
    program = std::make_unique<ProgramaTeste>();
    // The fixtures insert child rows without their declarant, mine, plant or complex rows.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
}

void TestViews::cleanupTestCase()
{
    // Released here while the test run is still going, and not left to the destructor of the test
    // object.
    program.reset();
}

void TestViews::init()
{
    // Opened before any fixture row is inserted, so that everything a test writes is covered by
    // the rollback.
    QVERIFY(db().transaction());
}

void TestViews::cleanup()
{
    // Qt Test also calls this after a test that failed, so its rows do not reach the next one.
    // Nothing in the tests may commit, or the rollback would find no transaction and this check
    // would fail.
    QVERIFY(db().rollback());
}

// clang-format off
void TestViews::columns_data()
{
    // The column types must match those that columns() names in QFETCH. One data row per view lets
    // the remaining views be checked when one of them fails.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    for (const ViewColumns& view : kViews)
        QTest::newRow(view.name) << QString::fromUtf8(view.name) << expandColumns(QString::fromUtf8(view.columns));
}
// clang-format on

void TestViews::columns()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    // Reading the view makes SQLite resolve every table and column that it names.
    QSqlQuery query(db());
    // The quotes are needed because some names hold hyphens or parentheses, such as
    // "UsoAguaMineral(Custo)". One row at most is enough: the record describes the columns even
    // when the view returns no rows, and no fixtures are inserted here.
    QVERIFY2(query.exec(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(name)),
             qPrintable(query.lastError().text()));
    // The names are read from the result and not from the stored definition, so they are the ones
    // a reader gets when it looks up a column by name.
    QStringList actual;
    for (int i = 0; i < query.record().count(); ++i)
        actual << query.record().fieldName(i);
    // The comparison covers order, count and letter case: one view is expected to give "descmina"
    // where others give "DescMina". An added, missing or moved column fails as well as a renamed
    // one.
    QCOMPARE(actual, expected);
}

// columns() looks only at the views in kViews, so it cannot notice a stored view that has no entry
// there. Comparing the two sets catches that case, and also an entry whose view does not exist. A
// new view therefore needs a row in kViews before this test passes.
void TestViews::everyViewIsListed()
{
    // Sets are compared because sqlite_master gives the names in no order that matters here.
    QSet<QString> listed;
    for (const ViewColumns& view : kViews)
        listed.insert(QString::fromUtf8(view.name));
    QSet<QString> stored;
    for (const QStringList& row : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'")))
        stored.insert(row.first());
    QCOMPARE(stored, listed);
}

// clang-format off
void TestViews::costTotalsLeaveOutSubTotalsAndPrice_data()
{
    // The same test body runs on three tables whose unit is named by different columns.
    // unitColumns goes into the SQL text and unit holds the values for it, so both must have the
    // same number of items in the same order.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("unitColumns");
    QTest::addColumn<QVariantList>("unit");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("total");

    QTest::newRow("mine cost group") << "tb_Mina_Minerador_Grupo_Minerio_Custo"
                                     << "IdMina, IdGrupoMinerio" << QVariantList{1, 1} << "Vw_Total_do_Custo"
                                     << "TotalCusto";
    // A plant is identified by its owner as well as its number, so the unit has three columns here
    // against two in the other rows.
    QTest::newRow("plant cost group") << "tb_Usina_Grupo_Produto_Beneficiado_Custo"
                                      << "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado"
                                      << QVariantList{QStringLiteral("33.333.333/0001-33"), 1, 1}
                                      << "vw_Total_Custo_Beneficiamento"
                                      << "SomaDeCusto";
    // Use 0 is an ordinary key value here, so this row also shows that a zero key is not dropped
    // from the totals.
    QTest::newRow("water complex and use")
        << "tb_Agua_Mineral_Mina_Custo"
        << "IdAguaMineral, IdUsoDestinacao" << QVariantList{1, 0} << "vw_Agua_Mineral_Movimentacao_Producao_total"
        << "SomaDeCusto";
}
// clang-format on

void TestViews::costTotalsLeaveOutSubTotalsAndPrice()
{
    // The names and types must match the columns added in the _data function, otherwise QFETCH
    // aborts the run.
    QFETCH(QString, table);
    QFETCH(QString, unitColumns);
    QFETCH(QVariantList, unit);
    QFETCH(QString, view);
    QFETCH(QString, total);

    // The screens store the six items, both sub-totals (items 4 and 9 of the catalogue) and the mean
    // sale price under 8: only the six items make the cost.
    const QString insert =
        QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, %2, IdCusto, Custo) VALUES (?, ?%3, ?, ?)")
            .arg(table, unitColumns, QStringLiteral(", ?").repeated(unit.size()));
    // Items 1 to 3 give 600.25, stored again as item 4; items 5 to 7 give 60, stored again as item
    // 9. The right total is 600.25 + 60 = 660.25. Counting the sub-totals would give 1320.5, and
    // counting the price as well 2320.
    const QList<QPair<int, double>> costsA = {{1, 100}, {2, 200}, {3, 300.25}, {4, 600.25}, {5, 10},
                                              {6, 20},  {7, 30},  {9, 60},     {8, 999.5}};
    // The bound list is the report key, then the unit values, then item and cost, which is the
    // column order of the insert.
    for (const auto& [item, cost] : costsA)
        exec(insert, QVariantList{kReportA, kYear} + unit + QVariantList{item, cost});
    // Report B uses the same unit values with one cost of 5 and a price of 7. Mixed reports would
    // raise report A's total to 665.25, and a price taken as a cost would turn 5 into 12.
    for (const auto& [item, cost] : QList<QPair<int, double>>{{1, 5}, {8, 7}})
        exec(insert, QVariantList{kReportB, kYear} + unit + QVariantList{item, cost});

    // The filter names the report but not the unit, so the result must be a single row: a view
    // that grouped by cost item would return several and fail the comparison.
    const QString select =
        QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(total, view);
    QCOMPARE(rows(select, {kReportA, kYear}), Rows{{QStringLiteral("660.25")}});
    QCOMPARE(rows(select, {kReportB, kYear}), Rows{{QStringLiteral("5")}});
}

void TestViews::yearlyTotals()
{
    // Raw sales of one process and ore add up over mines and municipalities, apart from other
    // processes and from the other report.
    insertSale(kReportA, 1, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jan"), 30, 1.5);
    // A second municipality, and December: a sum that stops before the last month, or that splits
    // by municipality, misses these 70.
    insertSale(kReportA, 1, QStringLiteral("123456"), QStringLiteral("2005"), 20, QStringLiteral("Dez"), 70, 2.25);
    // A second mine under the same process. The three lines make 30 + 70 + 5 = 105 in quantity and
    // 1.5 + 2.25 + 0.25 = 4 in value.
    insertSale(kReportA, 2, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jun"), 5, 0.25);
    // Another process and title year in the same report and mine, which must stay on a row of its
    // own.
    insertSale(kReportA, 1, QStringLiteral("654321"), QStringLiteral("2006"), 10, QStringLiteral("Mar"), 1, 0.5);
    // Report B repeats mine, process, ore and municipality of the first line. Without the report
    // key, report A would show 114 and 4.75 instead of 105 and 4.
    insertSale(kReportB, 1, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jan"), 9, 0.75);
    const QString raw =
        QStringLiteral("SELECT VELM, AnoVELM, IdMinerio, QtdTotalVendaBruta, VlrTotalVendaBruta "
                       "FROM vw_Somat_LavraMP_Vendas_Total WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                       "ORDER BY VELM");
    // The inner parentheses around Rows are needed because the preprocessor does not treat braces
    // as grouping: without them, the commas between the values would split the macro arguments.
    QCOMPARE(rows(raw, {kReportA, kYear}),
             (Rows{{"123456", "2005", "583", "105", "4"}, {"654321", "2006", "583", "1", "0.5"}}));
    QCOMPARE(rows(raw, {kReportB, kYear}), (Rows{{"123456", "2005", "583", "9", "0.75"}}));

    // The water movement stores a month left empty as Null: the production of the cost views counts
    // it as nothing, as the cost screen does, and a use whose only line has an empty month is still
    // produced and offered a cost.
    const QVariantList full = QVariantList(12, 100);
    // Index 2 is March in kMonths. The line then holds eleven months of 50, that is 550.
    QVariantList emptyMarch = QVariantList(12, 50);
    emptyMarch[2] = QVariant();
    insertWaterLine(kReportA, 1, QStringLiteral("123456"), 10, 0, 0, full);
    // Same use in a second container. Use 0 is expected at 1200 + 550 = 1750. In SQL 50 + Null is
    // Null, so months added without replacing the empty one would lose this whole line and leave
    // 1200.
    insertWaterLine(kReportA, 1, QStringLiteral("123456"), 10, 0, 1, emptyMarch);
    // The only line of use 1. If the empty month made its sum Null, the use would have no
    // production at all, where 550 is expected.
    insertWaterLine(kReportA, 1, QStringLiteral("123456"), 10, 1, 5, emptyMarch);
    // The same complex, title and use in report B, with 12 x 7 = 84; mixed reports would show 1834
    // for use 0 of report A.
    insertWaterLine(kReportB, 1, QStringLiteral("123456"), 10, 0, 0, QVariantList(12, 7));
    const QString water =
        QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao, Total_Agua_Mineral_Movimentacao_Producao "
                       "FROM vw_Agua_Mineral_Movimentacao_Producao "
                       "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdUsoDestinacao");
    QCOMPARE(rows(water, {kReportA, kYear}), (Rows{{"1", "0", "1750"}, {"1", "1", "550"}}));
    QCOMPARE(rows(water, {kReportB, kYear}), (Rows{{"1", "0", "84"}}));
    // vw_custo_agua_mineral_mina also exposes the name of the complex, so the complex row is added
    // before it is read. The movement lines inserted above still serve this check.
    exec(QStringLiteral("INSERT INTO tb_Agua_Mineral_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                        "DescAguaMineral) VALUES (?, ?, 1, 'Fonte')"),
         {kReportA, kYear});
    // Use 0 has two movement lines, one for each container, and must still be listed once; use 1
    // must be listed although its only line has an empty month.
    QCOMPARE(rows(QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao FROM vw_custo_agua_mineral_mina "
                                 "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdUsoDestinacao"),
                  {kReportA, kYear}),
             (Rows{{"1", "0"}, {"1", "1"}}));
    // The summary's cost per litre of a use divides by that production.
    exec(QStringLiteral("INSERT INTO tb_Agua_Mineral_Mina_Custo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                        "IdUsoDestinacao, IdCusto, Custo) VALUES (?, ?, 1, 1, 1, 275)"),
         {kReportA, kYear});
    // The cost of 275 over the production of 550 gives 0.5 per unit. The query does not filter by
    // use, so the single expected row also means that use 0, which has production but no cost row,
    // is left out.
    QCOMPARE(rows(QStringLiteral("SELECT ProducaoTotal, CustoTotal, CustoUnitario FROM vw_Custo_Agua_Uso_Total "
                                 "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                  {kReportA, kYear}),
             (Rows{{"550", "275", "0.5"}}));
}

void TestViews::buyersShareOfSales()
{
    const QString mine =
        QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina) "
                       "VALUES (?, ?, ?, ?)");
    // The ore is fixed at 583 to match insertSale, so that buyers and sales of a mine meet on the
    // same ore.
    const QString buyer =
        QStringLiteral("INSERT INTO tb_Mina_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "IdMinerio, CPF_CNPJ, MercadoConsumidor, Quantidade) VALUES (?, ?, ?, 583, ?, 'E', ?)");
    // Mine 1 sold 100 and its buyers hold 79; mine 2 sold 100 and its buyer holds 80; mine 3 sold
    // nothing (another check reports buyers without sales). In the other report mine 1 sold 100 to
    // buyers holding 100: mixed with report A's, mine 1's share would be another. The check keeps the shares below 80.
    exec(mine, {kReportA, kYear, 1, QStringLiteral("Mina Norte")});
    // The mines have different names, so that the rows expected below show which mine and which
    // report each figure came from.
    exec(mine, {kReportA, kYear, 2, QStringLiteral("Mina Sul")});
    exec(mine, {kReportA, kYear, 3, QStringLiteral("Mina Leste")});
    exec(mine, {kReportB, kYear, 1, QStringLiteral("Mina Oeste")});
    // Mine 1 sells 60 and 40 in two municipalities and two months, which must add up to 100 before
    // the share is taken.
    insertSale(kReportA, 1, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jan"), 60, 6);
    insertSale(kReportA, 1, QStringLiteral("123456"), QStringLiteral("2005"), 20, QStringLiteral("Fev"), 40, 4);
    insertSale(kReportA, 2, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jan"), 100, 10);
    // A sale line with quantity 0 makes the sum zero instead of leaving the mine without sale
    // lines. A share over it would be a division by zero, and the mine is expected to be absent
    // from the result.
    insertSale(kReportA, 3, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jan"), 0, 0);
    insertSale(kReportB, 1, QStringLiteral("123456"), QStringLiteral("2005"), 10, QStringLiteral("Jan"), 100, 10);
    // Two buyers of mine 1 hold 50 + 29 = 79, and 79 of 100 sold is a share of 79: the figure is a
    // percentage, not a fraction.
    exec(buyer, {kReportA, kYear, 1, QStringLiteral("1"), 50});
    exec(buyer, {kReportA, kYear, 1, QStringLiteral("2"), 29});
    exec(buyer, {kReportA, kYear, 2, QStringLiteral("1"), 80});
    exec(buyer, {kReportA, kYear, 3, QStringLiteral("1"), 10});
    // Mine 1 exists in both reports. Sales and buyers of the two pooled would give 179 of 200, a
    // share of 89.5, where 79 and 100 are expected.
    exec(buyer, {kReportB, kYear, 1, QStringLiteral("1"), 100});

    const QString select = QStringLiteral("SELECT descmina, IdMinerio, Venda_Vlr, Quantidade, Percentual "
                                          "FROM vw_Principais_Compradores_Bruta_Qtd_Total "
                                          "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    // The view also returns mines at 80 and above, so the limit mentioned above is not applied by
    // the view itself. The order is fixed by mine because two rows are expected.
    QCOMPARE(rows(select + QStringLiteral(" ORDER BY IdMina"), {kReportA, kYear}),
             (Rows{{"Mina Norte", "583", "100", "79", "79"}, {"Mina Sul", "583", "100", "80", "80"}}));
    QCOMPARE(rows(select, {kReportB, kYear}), (Rows{{"Mina Oeste", "583", "100", "100", "100"}}));
}

void TestViews::sourcesInActivity()
{
    // Situation 1 is "in activity"; two active sources of one complex, title and municipality give
    // one row; sources in another situation or without one give none.
    const QString source =
        QStringLiteral("INSERT INTO tb_Agua_Mineral_VELM_Fonte_Captacao (MineradorCPF_CNPJ, AnoBaseZev, "
                       "IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdFonteCaptacao, "
                       "IdSituacaoOperacionalFonte) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // This line and the next differ only in the source number, 1 and 4. A view that did not group
    // them would return the same row twice.
    exec(source, {kReportA, kYear, 1, "123456", "2005", 10, 1, 1});
    exec(source, {kReportA, kYear, 1, "123456", "2005", 10, 4, 1});
    // Situation 2 in another municipality: if the situation were ignored, municipality 20 would
    // show up as a second row.
    exec(source, {kReportA, kYear, 1, "123456", "2005", 20, 2, 2});
    // A source with no situation stored. It has its own complex and title, so it would be visible
    // as a separate row if Null were let through.
    exec(source, {kReportA, kYear, 2, "654321", "2006", 10, 3, QVariant()});
    // Title 654321 is active in report B, while in report A it belongs to the source without a
    // situation; neither result may show a row of the other report.
    exec(source, {kReportB, kYear, 1, "654321", "2006", 20, 1, 1});

    // The view name holds a hyphen and must be quoted, or SQLite would read it as a subtraction.
    const QString select = QStringLiteral("SELECT IdAguaMineral, VELM, AnoVELM, IdMunicipio "
                                          "FROM \"Critica-AguaMineralFonteAtividade\" "
                                          "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    QCOMPARE(rows(select, {kReportA, kYear}), (Rows{{"1", "123456", "2005", "10"}}));
    QCOMPARE(rows(select, {kReportB, kYear}), (Rows{{"1", "654321", "2006", "20"}}));
}

void TestViews::groupedOreLinesLeaveTheSelection()
{
    // Two ore lines of mine 1 under title 123456/2005, in municipalities 3106 and 3107. The cost and
    // royalty grids offer the lines that no group detail row names, matching the view's Id with the
    // id the screens store: 123456 + 2005 + 3106 = 128567 for royalties, the three side by side for costs.
    for (const int municipality : {3106, 3107}) {
        // The same six key values are bound to both inserts below, so the ore line and its
        // production row match on the whole key.
        const QVariantList line = {kReportA, kYear, 1, QStringLiteral("123456"), QStringLiteral("2005"), municipality};
        exec(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                            "AnoVELM, IdMunicipio, IdMinerio) VALUES (?, ?, ?, ?, ?, ?, 583)"),
             line);
        // Ten units in January alone, which is the ProducAnoBase of 10 expected for each line
        // further down.
        exec(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Producao (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                            "AnoVELM, IdMunicipio, IdMinerio, QtdProducaoJan) VALUES (?, ?, ?, ?, ?, ?, 583, 10)"),
             line);
    }
    // Marks the line of municipality 3106 as grouped for costs. The id 123456200503106 reads as
    // 123456, 2005 and 03106: the municipality takes five digits. The number is too large for 32
    // bits.
    exec(QStringLiteral(
             "INSERT INTO tb_Mina_Minerador_Grupo_Minerio_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
             "IdGrupoMinerio, IdMinerio, IdSubstanciaAgrupadora, id) VALUES (?, ?, 1, 1, 583, 3, 123456200503106)"),
         {kReportA, kYear});
    // The same line marked as grouped for royalties. This table also stores title, year and
    // municipality, and its id is the sum of the three.
    exec(QStringLiteral(
             "INSERT INTO tb_CFEM_Grupo_Minerio_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, "
             "IdMunicipio, IdGrupoMinerio, IdMinerio, IdSubstanciaAgrupadora, id) "
             "VALUES (?, ?, 1, '123456', '2005', 3106, 1, 583, 3, 128567)"),
         {kReportA, kYear});

    // The view itself still lists both lines, grouped or not; leaving out the grouped one is the
    // work of the joins below. Its Id must equal the stored id digit for digit, or a grouped line
    // would be offered again.
    QCOMPARE(rows(QStringLiteral("SELECT IdMunicipio, Id, ProducAnoBase FROM vw_Custo_Aux_Minerio "
                                 "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdMunicipio"),
                  {kReportA, kYear}),
             (Rows{{"3106", "123456200503106", "10"}, {"3107", "123456200503107", "10"}}));
    // The left join keeps every line of the view, and the Null test then keeps those that found no
    // detail row. Both lines share mine and ore, so without the id in the join the one detail row
    // would match both and municipality 3107 would vanish too.
    QCOMPARE(rows(QStringLiteral("SELECT v.IdMunicipio FROM vw_Custo_Aux_Minerio v "
                                 "LEFT JOIN tb_Mina_Minerador_Grupo_Minerio_Detalhe d "
                                 "ON d.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND d.AnoBaseZev = v.AnoBaseZev "
                                 "AND d.IdMina = v.IdMina AND d.IdMinerio = v.IdMinerio AND d.id = v.Id "
                                 "WHERE d.IdGrupoMinerio IS NULL AND v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
                  {kReportA, kYear}),
             Rows{{QStringLiteral("3107")}});
    // A sum does not identify a line alone: 123456 + 2005 + 3107 and 123457 + 2005 + 3106 both
    // give 128568. The join therefore compares title, year and municipality as well as the id.
    QCOMPARE(rows(QStringLiteral("SELECT v.IdMunicipio FROM vw_Custo_Aux_Minerio_CFEM v "
                                 "LEFT JOIN tb_CFEM_Grupo_Minerio_Detalhe d "
                                 "ON d.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND d.AnoBaseZev = v.AnoBaseZev "
                                 "AND d.IdMina = v.IdMina AND d.VELM = v.VELM AND d.AnoVELM = v.AnoVELM "
                                 "AND d.IdMunicipio = v.IdMunicipio AND d.IdMinerio = v.IdMinerio AND d.id = v.Id "
                                 "WHERE d.IdGrupoMinerio IS NULL AND v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
                  {kReportA, kYear}),
             Rows{{QStringLiteral("3107")}});
}

void TestViews::waterMovementLinesOfEachScreen()
{
    // A new movement may be entered where a source has declared uses; a royalty record where there
    // is movement. Complex 1 has a source with a use under 123456/2005 in municipality 10 and
    // movement under 654321/2005 in municipality 20.
    exec(QStringLiteral("INSERT INTO tb_Agua_Mineral_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                        "DescAguaMineral) VALUES (?, ?, 1, 'Complexo Serra Azul')"),
         {kReportA, kYear});
    // The source and its use, inserted next, share the whole key down to source number 1. The use
    // is what makes this title eligible for a new movement.
    exec(
        QStringLiteral("INSERT INTO tb_Agua_Mineral_VELM_Fonte_Captacao (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "VELM, AnoVELM, IdMunicipio, IdFonteCaptacao) VALUES (?, ?, 1, '123456', '2005', 10, 1)"),
        {kReportA, kYear});
    exec(QStringLiteral(
             "INSERT INTO tb_Agua_Mineral_Fonte_Uso (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, VELM, "
             "AnoVELM, IdMunicipio, IdFonteCaptacao, IdUsoDestinacao) VALUES (?, ?, 1, '123456', '2005', 10, 1, 0)"),
         {kReportA, kYear});
    // Movement under a title that has no source, in another municipality. Each view thus has
    // exactly one line that it should return and one that it should not.
    insertWaterLine(kReportA, 1, QStringLiteral("654321"), 20, 0, 0, QVariantList(12, 5));

    // The %1 takes the view name, so that both views are read with the same columns and filter.
    const QString select = QStringLiteral("SELECT IdAguaMineral, DescAguaMineral, Processor, IdMunicipio FROM %1 "
                                          "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    // Processor is expected as formatted text: title 123456 of year 2005 reads "123.456/2005",
    // with a dot before the last three digits.
    QCOMPARE(rows(select.arg(QStringLiteral("vw_Agua_Mov_Producao")), {kReportA, kYear}),
             (Rows{{"1", "Complexo Serra Azul", "123.456/2005", "10"}}));
    // The result is the mirror image of the previous one: the title with movement and no source
    // appears, the one with a source and no movement does not.
    QCOMPARE(rows(select.arg(QStringLiteral("vw_Agua_Mov_Producao_CFEM")), {kReportA, kYear}),
             (Rows{{"1", "Complexo Serra Azul", "654.321/2005", "20"}}));
}

// clang-format off
void TestViews::balanceItems_data()
{
    // The expected value is text because rows() returns each figure as text.
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("value");
    // Energy: own generation (7) and acquisition (8) make the consumption; water items one by one.
    QTest::newRow("consumption") << "id6"
                                 << "300";
    // Shows that generation stays at 100 on its own, while the consumption row adds it to the
    // acquisition: 100 + 200 = 300.
    QTest::newRow("own generation") << "id7"
                                    << "100";
    QTest::newRow("acquisition") << "id8"
                                 << "200";
    QTest::newRow("own capture") << "vw_matriz_hidirca_01"
                                 << "40";
    QTest::newRow("total losses") << "vw_matriz_hidirca_09"
                                  << "12";
}
// clang-format on

void TestViews::balanceItems()
{
    QFETCH(QString, view);
    QFETCH(QString, value);
    // IdMatriz is fixed at 1 for energy and water alike, so the two balances are told apart by the
    // Matriz letter and the item number.
    const QString balance =
        QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Balanco (MineradorCPF_CNPJ, AnoBaseZev, "
                       "Matriz, IdMatriz, IdBalancoEnergeticoHidrico, BalancoAnoBase) "
                       "VALUES (?, ?, ?, 1, ?, ?)");
    exec(balance, {kReportA, kYear, "E", 7, 100});
    exec(balance, {kReportA, kYear, "E", 8, 200});
    // The water items sit beside the energy ones in the same table and report; their amounts are
    // all different, so a view that picks the wrong item gives a visibly wrong figure.
    exec(balance, {kReportA, kYear, "H", 1, 40});
    exec(balance, {kReportA, kYear, "H", 9, 12});
    // The same matrix and items in report B. Mixed reports would turn the consumption of 300 into
    // 305 and the own capture of 40 into 46.
    exec(balance, {kReportB, kYear, "E", 7, 5});
    exec(balance, {kReportB, kYear, "H", 1, 6});
    // One row is expected, so a view that returned the items 7 and 8 separately instead of their
    // sum would fail for the consumption.
    QCOMPARE(rows(QStringLiteral("SELECT BalancoAnoBase FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                 "AND IdMatriz = 1")
                      .arg(view),
                  {kReportA, kYear}),
             Rows{{value}});
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it is
// required because the Q_OBJECT class is defined in a source file: its generated meta-object code
// has to be compiled in the same unit.
QTEST_GUILESS_MAIN(TestViews)
#include "tst_views.moc"
