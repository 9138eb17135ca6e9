// The plant tables of the working database: their columns in order (the report copy writes by
// position), the catalogue facts the plant screens rely on, and the relations that carry a corrected
// declarant id, a renamed plant owner and every delete to the rows that hang on them.
#include "ConsultasTeste.h"
#include "EsquemaTeste.h"
#include "core/BancoDados.h"

#include <QTest>

#include <memory>

using namespace zev::teste;

namespace {

// One row of the schema table that drives the whole suite: columns_data() turns it into an
// expected column list, and reportTables() decides from the same text whether the table holds
// report rows. A table added here is therefore column-checked, and, if it carries the declarant
// id, also filled by the fixture and covered by the rename and delete tests.
struct TableColumns {
    const char* table;
    // The placeholder belongs at the very start, where reportTables() looks for it. A table whose
    // key columns come in another order, such as tb_Usina_Mao_Obra with the owner before the year,
    // spells them out instead. Names are separated by commas without spaces, because the finished
    // text is compared as one string.
    const char* columns; // "@" stands for the plant key MineradorCPF_CNPJ,AnoBaseZev,ProprietarioCPF_CNPJ,IdUsina
};

// Every table of the plant chapters, parents before children.
// clang-format off
const TableColumns kTables[] = {
    {"tb_Proprietario_Usina",
     "MineradorCPF_CNPJ,AnoBaseZev,ProprietarioCPF_CNPJ,Nome,Endereco,Bairro,IdMunicipio,CEP,"
     "CaixaPostal,HomePage,Email,TelefoneFixo1,TelefoneFixo2,TelefoneFixo3,TelefoneFax1,TelefoneFax2,"
     "TelefoneFax3,TelefoneCelular1,TelefoneCelular2,TelefoneCelular3"},
    {"tb_Usina", "@,DescUsina,PropriedadeUsina,IdMunicipio,IdSubstancia,Endereco,RecuperacaoMediaUsina,"
                 "CapacidadeInstaladaROM,UnidCapacidadeTotalROM,SistemaAmostragem,NivelOciosidade,"
                 "Horas_Homem_Trabalho_Sem01,Horas_Homem_Trabalho_Sem02,Total_Dias_Perdidos_Acidente_Sem01,"
                 "Total_Dias_Perdidos_Acidente_Sem02,Total_Dias_Perdidos_Doenca_Sem01,"
                 "Total_Dias_Perdidos_Doenca_Sem02,EstrutOrganizSESMT,EstrutOrganizPPRA,EstrutOrganizPGR,"
                 "EstrutOrganizPCMSO,EstrutOrganizCIPAMIN,InvestimentoAnoBase,ComposCapitalNacional,"
                 "ComposCapitalEstrangeiro,ISO9000,ISO1400,RejeitosSolidosGerados,EfluentesLiqGerados,"
                 "AreaReflorestada,BarragemRejeitos,EstrutOrganizEIA,EstrutOrganizRIMA,EstrutOrganizPRADE,"
                 "EstrutOrganizPCA"},
    {"tb_Usina_Metodo_Beneficiamento", "@,IdMetodoBeneficiamento"},
    {"tb_Coordenada_Geografica_Usina", "@,IdCoordenadaGeografica,Ponto,Latitude,Longitude,Posicionamento"},
    {"tb_Metodo_Beneficiamento", "IdMetodoBeneficiamento,DescMetodoBeneficiamento"},
    {"tb_Balanco_Massa",
     "@,IdMinerio,TipoProduto,QtdMinerioMinasProprias,QtdMinerioMinasTerceiros,QtdMinerioTotalTratado,"
     "EstoqueInicialMinerio,EstoqueFinalMinerio,AjusteEstoque,SinalAjusteEstoque"},
    {"tb_Fornecedor_Minerio", "@,IdMinerio,FornecedorCPF_CNPJ,TipoProduto,NomeFornecedor,Quantidade,PermiteAlteracao,"
                              "IdMunicipioFornecedor"},
    {"tb_Fornecedor_Minerio_Municipio", "@,IdMinerio,FornecedorCPF_CNPJ,IdMunicipio"},
    {"tb_Mov_Producao_Beneficiada_Projecao",
     "@,IdProdutoBeneficiado,CaracteristicaFisica,CaracteristicaQuimica,ProjecaoBeneficiadaAnoMais1,"
     "ProjecaoBeneficiadaAnoMais2,ProjecaoBeneficiadaAnoMais3"},
    {"tb_Mov_Producao_Beneficiada_Subproduto", "@,IdProdutoBeneficiado,IdSubstancia"},
    {"tb_Mov_Producao_Beneficiada_Substancia", "@,IdProdutoBeneficiado,IdMinerio,IdSubstancia,Teor,Contido"},
    {"tb_Minerio_Produto_Beneficiado", "IdMinerio,IdProdutoBeneficiado,Inclusao"},
    {"tb_Substancia_Produto_Beneficiado", "IdProdutoBeneficiado,IdSubstancia,Inclusao"},
    {"tb_Produto_Beneficiado", "IdProdutoBeneficiado,DescProdutoBeneficiado,Unidade,Inclusao"},
    {"tb_Transferencia_entre_Usinas",
     "@,IdMinerio,IdProdutoBeneficiado,ProprietarioCPF_CNPJDestino,IdUsinaDestino,Quantidade"},
    {"tb_Mov_Producao_Beneficiada_Minerio",
     "@,IdMinerio,IdProdutoBeneficiado,TipoProduto,EstoqueInicial,EstoqueFinal,AjusteEstoque,"
     "SinalAjusteEstoque"},
    {"tb_Mov_Producao_Beneficiada_Producao",
     "@,IdMinerio,IdProdutoBeneficiado,QtdProducaoJan,QtdProducaoFev,QtdProducaoMar,QtdProducaoAbr,"
     "QtdProducaoMai,QtdProducaoJun,QtdProducaoJul,QtdProducaoAgo,QtdProducaoSet,QtdProducaoOut,"
     "QtdProducaoNov,QtdProducaoDez"},
    {"tb_Mov_Producao_Beneficiada_Venda",
     "@,IdMinerio,IdProdutoBeneficiado,QtdVendaJan,ValorVendaJan,QtdVendaFev,ValorVendaFev,"
     "QtdVendaMar,ValorVendaMar,QtdVendaAbr,ValorVendaAbr,QtdVendaMai,ValorVendaMai,QtdVendaJun,"
     "ValorVendaJun,QtdVendaJul,ValorVendaJul,QtdVendaAgo,ValorVendaAgo,QtdVendaSet,ValorVendaSet,"
     "QtdVendaOut,ValorVendaOut,QtdVendaNov,ValorVendaNov,QtdVendaDez,ValorVendaDez"},
    {"tb_Mov_Producao_Beneficiada_Consumo",
     "@,IdMinerio,IdProdutoBeneficiado,QtdConsumoJan,ValorConsumoJan,QtdConsumoFev,ValorConsumoFev,"
     "QtdConsumoMar,ValorConsumoMar,QtdConsumoAbr,ValorConsumoAbr,QtdConsumoMai,ValorConsumoMai,"
     "QtdConsumoJun,ValorConsumoJun,QtdConsumoJul,ValorConsumoJul,QtdConsumoAgo,ValorConsumoAgo,"
     "QtdConsumoSet,ValorConsumoSet,QtdConsumoOut,ValorConsumoOut,QtdConsumoNov,ValorConsumoNov,"
     "QtdConsumoDez,ValorConsumoDez"},
    {"tb_Mov_Producao_Beneficiada_Tratamento",
     "@,IdMinerio,IdProdutoBeneficiado,QtdTratamentoJan,QtdTratamentoFev,QtdTratamentoMar,"
     "QtdTratamentoAbr,QtdTratamentoMai,QtdTratamentoJun,QtdTratamentoJul,QtdTratamentoAgo,"
     "QtdTratamentoSet,QtdTratamentoOut,QtdTratamentoNov,QtdTratamentoDez"},
    {"tb_Mov_Producao_Beneficiada_Transferencia",
     "@,IdMinerio,IdProdutoBeneficiado,QtdTransfTransformacaoJan,ValorTransfTransformacaoJan,"
     "QtdTransfTransformacaoFev,ValorTransfTransformacaoFev,QtdTransfTransformacaoMar,"
     "ValorTransfTransformacaoMar,QtdTransfTransformacaoAbr,ValorTransfTransformacaoAbr,"
     "QtdTransfTransformacaoMai,ValorTransfTransformacaoMai,QtdTransfTransformacaoJun,"
     "ValorTransfTransformacaoJun,QtdTransfTransformacaoJul,ValorTransfTransformacaoJul,"
     "QtdTransfTransformacaoAgo,ValorTransfTransformacaoAgo,QtdTransfTransformacaoSet,"
     "ValorTransfTransformacaoSet,QtdTransfTransformacaoOut,ValorTransfTransformacaoOut,"
     "QtdTransfTransformacaoNov,ValorTransfTransformacaoNov,QtdTransfTransformacaoDez,"
     "ValorTransfTransformacaoDez"},
    {"tb_CFEM_Grupo_Produto_Beneficiado", "@,IdGrupoProdutoBeneficiado,DescGrupoProdutoBeneficiado,CreditoCFEM"},
    {"tb_CFEM_Grupo_Produto_Beneficiado_Detalhe",
     "@,IdGrupoProdutoBeneficiado,IdProdutoBeneficiado,IdSubstanciaAgrupadora,id"},
    {"tb_CFEM_Producao_Beneficiada_Quota_Municipio", "@,IdGrupoProdutoBeneficiado,IdMunicipio,QuotaParte"},
    {"tb_CFEM_Producao_Beneficiada_Apurada",
     "@,IdGrupoProdutoBeneficiado,ValorApuradoJan,ValorApuradoFev,ValorApuradoMar,ValorApuradoAbr,"
     "ValorApuradoMai,ValorApuradoJun,ValorApuradoJul,ValorApuradoAgo,ValorApuradoSet,ValorApuradoOut,"
     "ValorApuradoNov,ValorApuradoDez"},
    {"tb_CFEM_Producao_Beneficiada_ICMS_Recolhido",
     "@,IdGrupoProdutoBeneficiado,ICMSRecolhidoJan,ICMSRecolhidoFev,ICMSRecolhidoMar,ICMSRecolhidoAbr,"
     "ICMSRecolhidoMai,ICMSRecolhidoJun,ICMSRecolhidoJul,ICMSRecolhidoAgo,ICMSRecolhidoSet,"
     "ICMSRecolhidoOut,ICMSRecolhidoNov,ICMSRecolhidoDez"},
    {"tb_CFEM_Producao_Beneficiada_Deducao",
     "@,IdGrupoProdutoBeneficiado,ValorDeducaoJan,ValorDeducaoFev,ValorDeducaoMar,ValorDeducaoAbr,"
     "ValorDeducaoMai,ValorDeducaoJun,ValorDeducaoJul,ValorDeducaoAgo,ValorDeducaoSet,ValorDeducaoOut,"
     "ValorDeducaoNov,ValorDeducaoDez"},
    {"tb_CFEM_Producao_Beneficiada_Recolhida",
     "@,IdGrupoProdutoBeneficiado,ValorRecolhidaJan,ValorRecolhidaFev,ValorRecolhidaMar,"
     "ValorRecolhidaAbr,ValorRecolhidaMai,ValorRecolhidaJun,ValorRecolhidaJul,ValorRecolhidaAgo,"
     "ValorRecolhidaSet,ValorRecolhidaOut,ValorRecolhidaNov,ValorRecolhidaDez"},
    {"tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia",
     "@,IdGrupoProdutoBeneficiado,MesCompetenciaRecolhidaJan,MesCompetenciaRecolhidaFev,"
     "MesCompetenciaRecolhidaMar,MesCompetenciaRecolhidaAbr,MesCompetenciaRecolhidaMai,"
     "MesCompetenciaRecolhidaJun,MesCompetenciaRecolhidaJul,MesCompetenciaRecolhidaAgo,"
     "MesCompetenciaRecolhidaSet,MesCompetenciaRecolhidaOut,MesCompetenciaRecolhidaNov,"
     "MesCompetenciaRecolhidaDez"},
    {"tb_Usina_Distribuicao_Mercado_Consumidor",
     "@,IdProdutoBeneficiado,IdNumRegistro,IdPais,IdUF,ParticipPercentualAproximada"},
    {"tb_Usina_Distribuicao_Mercado_Consumidor_Municipio",
     "@,IdProdutoBeneficiado,IdPais,IdUF,IdNumRegistro,IdMunicipio,ParticipPercentualAproximada"},
    {"tb_Usina_Consumo_Setorial", "@,IdProdutoBeneficiado,IdUsoDestinacao,PercentualConsumo"},
    {"tb_Usina_Mercado_Consumidor", "@,IdProdutoBeneficiado,CPF_CNPJ,Nome,MercadoConsumidor,Quantidade,Valor"},
    {"tb_Usina_Mercado_Consumidor_Municipio", "@,IdProdutoBeneficiado,CPF_CNPJ,IdMunicipio"},
    {"tb_Usina_Mercado_Consumidor_Pais", "@,IdProdutoBeneficiado,CPF_CNPJ,IdPais"},
    {"tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso", "@,IdProdutoBeneficiado,CPF_CNPJ,IdUsoDestinacao"},
    {"tb_Produto_Beneficiado_Uso", "IdProdutoBeneficiado,IdUsoDestinacao,Inclusao"},
    {"tb_Usina_Grupo_Produto_Beneficiado", "@,IdGrupoProdutoBeneficiado,DescGrupoProdutoBeneficiado,Producao"},
    {"tb_Usina_Grupo_Produto_Beneficiado_Detalhe", "@,IdGrupoProdutoBeneficiado,IdProdutoBeneficiado,id"},
    {"tb_Usina_Grupo_Produto_Beneficiado_Custo", "@,IdGrupoProdutoBeneficiado,IdCusto,Custo"},
    {"tb_Usina_Mao_Obra", "MineradorCPF_CNPJ,ProprietarioCPF_CNPJ,AnoBaseZev,IdUsina,Periodo,IdMaoObra,QtdEmpregados,"
                          "QtdTerceirizados,QtdCooperativados"},
    {"tb_Usina_Acidente_Trabalho",
     "MineradorCPF_CNPJ,ProprietarioCPF_CNPJ,AnoBaseZev,IdUsina,IdAcidenteTrabalho,QtdRegistrada"},
    {"tb_Usina_Doenca_Profissional",
     "MineradorCPF_CNPJ,ProprietarioCPF_CNPJ,AnoBaseZev,IdUsina,IdDoencaProfissional,RegistroAnoBase"},
    {"tb_Usina_Dano", "MineradorCPF_CNPJ,ProprietarioCPF_CNPJ,AnoBaseZev,IdUsina,IdCategoriaDano,QtdRegistrada,"
                      "DoencaProfissional,AcidenteTrabalho"},
    {"tb_Usina_Investimento", "@,IdInvestimento,InvestimentoRealizado,InvestimentoPrevisto"},
    {"tb_Usina_Minerador_Projeto", "@,IdProjeto,Nome,TipoProjeto,AnoInicialPrevisto,AnoFinalPrevisto,SituacaoAnoBase"},
    {"tb_Usina_Impacto_Ambiental", "@,IdImpactoAmbiental"},
    {"tb_Usina_Medida_Controle_Monitoramento", "@,IdMedidaControleMonitoramento"},
    {"tb_Usina_Acidente_Ambiental", "@,IdAcidenteAmbiental"},
    {"tb_Usina_Insumo", "@,IdInsumo,QtdConsumida"},
    {"tb_Usina_Minerador_Maquina_Equipamento",
     "@,IdTipoMaquinaEquipamento,CondicaoPropriedade,AdquiridoNoAnoBase,Quantidade,CapacidadeNominal"},
};
// clang-format on

const QString kPlantKey = QStringLiteral("MineradorCPF_CNPJ,AnoBaseZev,ProprietarioCPF_CNPJ,IdUsina");
// Two reports that share the owner, the plant id and every other id; the owner is report A's declarant
// (an own plant there, a third party's plant in report B).
const QString kReportA = QStringLiteral("11.111.111/0001-11");
// Report B's rows carry this id as declarant but kReportA as owner, so a relation that matched on
// owner and plant id without the declarant would reach across reports and show up in the tests.
const QString kReportB = QStringLiteral("22.222.222/0001-22");
const QString kYear = QStringLiteral("2008");
// Differs from the 1 that fills the other columns of a fixture row. plantIdUniqueInReport() uses
// the next number, 3, as the free id.
const int kPlant = 2;
// The KVT correlation of a beneficiated substance belongs to another chapter but must follow its
// substance row.
const QString kKvt = QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT");
// Named apart from kTables because reportTables() places the KVT table directly after this one,
// and deletesFollow_data() expects the two to vanish together.
const QString kSubstance = QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia");

} // namespace

// Qt Test runs the private slots by name: initTestCase() and cleanupTestCase() once around the
// run, init() and cleanup() around each test, and a slot ending in _data supplies the rows for the
// test it is named after. Helpers stay outside the slots section, since a parameterless slot there
// would be run as a test.
class TestSchemaPlant : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void columns_data();
    void columns();
    void catalogueFacts_data();
    void catalogueFacts();
    void declarantIdFollows();
    void ownerIdFollows();
    void deletesFollow_data();
    void deletesFollow();
    void plantIdUniqueInReport();

private:
    // QSqlDatabase is a handle, so every call works on the same connection and therefore inside
    // the transaction opened by init(). initTestCase() opens the copy before the first call.
    static QSqlDatabase db() { return zev::Conexao(); }
    void insertFixtureRow(const QString& table, const QString& report) const;
    int rowsOf(const QString& table, const QString& report) const;
    // The report tables of the fixture, parents first: the plant tables and the KVT correlation.
    QStringList reportTables() const;

    // Kept for the whole run: initTestCase() opens it, columns() and catalogueFacts() ask it for
    // column lists and single facts, and cleanupTestCase() closes it.
    EsquemaTeste esquema{QStringLiteral("schema_plant_built")};
};

// Filters kTables down to the tables that hold rows of a report and keeps their order, which the
// inserts depend on. The catalogue tables drop out, for example tb_Produto_Beneficiado, whose
// columns start with IdProdutoBeneficiado. tb_Minerador is not part of the result, so callers
// insert or change it themselves.
QStringList TestSchemaPlant::reportTables() const
{
    QStringList tables;
    for (const TableColumns& t : kTables) {
        const QString name = QString::fromLatin1(t.table);
        const QString columns = QString::fromLatin1(t.columns);
        // The placeholder is not expanded here, so the two spellings need separate tests: "@"
        // covers tables like tb_Usina, and the column name covers tb_Proprietario_Usina, which has
        // no plant id, and tables with their own key order.
        if (columns.startsWith(QLatin1Char('@')) || columns.contains(QStringLiteral("MineradorCPF_CNPJ")))
            tables << name;
        // The KVT row refers to the substance row, so it has to come after it in the insert order.
        if (name == kSubstance)
            tables << kKvt;
    }
    return tables;
}

// One row of the table for the report: the report key, the shared owner and plant, and 1 in every other
// column that needs a value, so that all rows of one report hang on each other.
void TestSchemaPlant::insertFixtureRow(const QString& table, const QString& report) const
{
    // The same six values are offered for every table, although tb_Proprietario_Usina, for one,
    // has neither IdUsina nor the destination columns; the helper has to cope with names a table
    // lacks. With owner and destination owner both kReportA and both plant ids 2, the transfer row
    // leads from the plant back to itself.
    const QString error = EsquemaTeste::insereLinha(table, {{QStringLiteral("MineradorCPF_CNPJ"), report},
                                                            {QStringLiteral("AnoBaseZev"), kYear},
                                                            {QStringLiteral("ProprietarioCPF_CNPJ"), kReportA},
                                                            {QStringLiteral("ProprietarioCPF_CNPJDestino"), kReportA},
                                                            {QStringLiteral("IdUsina"), kPlant},
                                                            {QStringLiteral("IdUsinaDestino"), kPlant}});
    // A QVERIFY here would only return from this helper and let the caller go on with an
    // incomplete fixture. qFatal ends the program and names the table.
    if (!error.isEmpty())
        qFatal("%s: %s", qPrintable(table), qPrintable(error));
}

// Counts by declarant id alone, without year or plant. The fixture puts one row per report into
// each table, so the tests can read the result as 1 for kept and 0 for gone or moved.
int TestSchemaPlant::rowsOf(const QString& table, const QString& report) const
{
    return contaLinhas(db(), table, QStringLiteral("MineradorCPF_CNPJ = ?"), {report});
}

// Builds the rows that all later tests share. If a check fails here, Qt Test runs none of the test
// functions.
void TestSchemaPlant::initTestCase()
{
    // One copy of the working database for the whole run, foreign keys enforced.
    esquema.abreConstruido();
    // The fixture is written after this call, so it has to come before the first use of db().
    esquema.abreCopia();

    // The fixture gets a transaction of its own, committed below before the first init() begins
    // another one; SQLite does not nest plain transactions.
    QVERIFY(db().transaction());
    for (const QString& report : {kReportA, kReportB}) {
        // The declarant row is the root of the report and is missing from reportTables(), so it
        // goes in first. With foreign keys enforced, the plant rows need it to exist.
        insertFixtureRow(QStringLiteral("tb_Minerador"), report);
        for (const QString& table : reportTables())
            insertFixtureRow(table, report);
    }
    // Committing makes the fixture the state that every later rollback returns to. Left
    // uncommitted, it would be lost with the first rollback.
    QVERIFY(db().commit());
}

void TestSchemaPlant::cleanupTestCase()
{
    // Closed in the reverse order of opening.
    esquema.fechaCopia();
    esquema.fechaConstruido();
}

// Every test works inside a transaction that is rolled back, so each one starts from the same fixture.
void TestSchemaPlant::init()
{
    // For a data-driven test this runs before each data row, so every delete in deletesFollow()
    // meets the full fixture and not what the previous delete left.
    QVERIFY(db().transaction());
}

void TestSchemaPlant::cleanup()
{
    // Qt Test calls this after a failed test as well, so a half-finished rename or delete does not
    // leak into the next test.
    QVERIFY(db().rollback());
}

// clang-format off
void TestSchemaPlant::columns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected");
    // The table name doubles as the row name, so a failure tells which table differs. Expansion
    // turns "@,IdInsumo,QtdConsumida" into
    // "MineradorCPF_CNPJ,AnoBaseZev,ProprietarioCPF_CNPJ,IdUsina,IdInsumo,QtdConsumida".
    for (const TableColumns& t : kTables)
        QTest::newRow(t.table) << QString::fromLatin1(t.table)
                               << QString::fromLatin1(t.columns).replace(QLatin1Char('@'), kPlantKey);
}
// clang-format on

void TestSchemaPlant::columns()
{
    QFETCH(QString, table);
    QFETCH(QString, expected);
    // One comparison of the joined names catches a missing, extra, renamed or moved column alike.
    QCOMPARE(esquema.colunas(table), expected);
}

// clang-format off
void TestSchemaPlant::catalogueFacts_data()
{
    // Each fact is a query that yields a single value, compared as text. Conditions such as
    // COUNT(*) >= 30 come back from SQLite as 1 or 0, hence the expected "1".
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // The method list leaves 40 out and appends its own "Outros" with code 40.
    QTest::newRow("method 40 is Outros")
        << "SELECT DescMetodoBeneficiamento FROM tb_Metodo_Beneficiamento WHERE IdMetodoBeneficiamento = 40"
        << "Outros";
    // The count includes code 40 itself. Together with the row above, a result of 1 means that no
    // other code carries the same name, so the list cannot show it twice.
    QTest::newRow("no second Outros method")
        << "SELECT COUNT(*) FROM tb_Metodo_Beneficiamento WHERE DescMetodoBeneficiamento = 'Outros'"
        << "1";
    // A lower bound and not an exact count, so methods can be added without touching the test.
    QTest::newRow("methods besides Outros")
        << "SELECT COUNT(*) >= 30 FROM tb_Metodo_Beneficiamento WHERE IdMetodoBeneficiamento <> 40"
        << "1";
    // One item code names an ore from 583 on and a product below it.
    QTest::newRow("product ids below 583")
        << "SELECT COUNT(*) FROM tb_Produto_Beneficiado WHERE typeof(IdProdutoBeneficiado) <> 'integer' "
           "OR IdProdutoBeneficiado < 1 OR IdProdutoBeneficiado >= 583"
        << "0";
    // The range check above reads the products only. An ore stored under, say, 120 would pass it,
    // but is counted here as soon as a product has the id 120 too.
    QTest::newRow("no product id is an ore id")
        << "SELECT COUNT(*) FROM tb_Produto_Beneficiado p JOIN tb_Minerio m ON m.IdMinerio = p.IdProdutoBeneficiado"
        << "0";
    // The checks that expect a count of 0 would also pass on an empty product table; this lower
    // bound makes sure they have rows to look at.
    QTest::newRow("products installed") << "SELECT COUNT(*) >= 100 FROM tb_Produto_Beneficiado"
                                        << "1";
    // Cost groups are named after their products cut before the first "(".
    QTest::newRow("product names without parenthesis")
        << "SELECT COUNT(*) FROM tb_Produto_Beneficiado WHERE instr(DescProdutoBeneficiado, '(') > 0 "
           "OR trim(DescProdutoBeneficiado) <> DescProdutoBeneficiado OR DescProdutoBeneficiado = ''"
        << "0";
    // Counts names that occur more than once, not the rows behind them: three products with one
    // name add 1. Cost groups named after such products could not be told apart.
    QTest::newRow("product names unique")
        << "SELECT COUNT(*) FROM (SELECT 1 FROM tb_Produto_Beneficiado GROUP BY DescProdutoBeneficiado "
           "HAVING COUNT(*) > 1)"
        << "0";
    // Only user rows travel with a report copy.
    QTest::newRow("installed rows are not user rows")
        << "SELECT (SELECT COUNT(*) FROM tb_Produto_Beneficiado WHERE Inclusao <> 0)"
           " + (SELECT COUNT(*) FROM tb_Produto_Beneficiado_Uso WHERE Inclusao <> 0)"
           " + (SELECT COUNT(*) FROM tb_Minerio_Produto_Beneficiado WHERE Inclusao <> 0)"
           " + (SELECT COUNT(*) FROM tb_Substancia_Produto_Beneficiado WHERE Inclusao <> 0)"
        << "0";
    // The left joins keep pairs whose product or use does not exist, with NULL on that side, and
    // the WHERE clause counts just those. An inner join would drop them and always give 0.
    QTest::newRow("product-use pairs name a product and a use")
        << "SELECT COUNT(*) FROM tb_Produto_Beneficiado_Uso r "
           "LEFT JOIN tb_Produto_Beneficiado p ON p.IdProdutoBeneficiado = r.IdProdutoBeneficiado "
           "LEFT JOIN tb_Uso_Destinacao u ON u.IdUsoDestinacao = r.IdUsoDestinacao "
           "WHERE p.IdProdutoBeneficiado IS NULL OR u.IdUsoDestinacao IS NULL"
        << "0";
    // The buyer list reaches a buyer only through a pair of its product and use.
    QTest::newRow("every product has a use")
        << "SELECT COUNT(*) FROM tb_Produto_Beneficiado p WHERE NOT EXISTS (SELECT 1 FROM tb_Produto_Beneficiado_Uso r "
           "WHERE r.IdProdutoBeneficiado = p.IdProdutoBeneficiado)"
        << "0";
    // The input side of a pair may itself be a product, so IdMinerio is looked up in the ores and
    // the products together. The output side has to be a product.
    QTest::newRow("input-product pairs name an ore or product and a product")
        << "SELECT COUNT(*) FROM tb_Minerio_Produto_Beneficiado r "
           "LEFT JOIN tb_Produto_Beneficiado p ON p.IdProdutoBeneficiado = r.IdProdutoBeneficiado "
           "WHERE p.IdProdutoBeneficiado IS NULL OR r.IdMinerio NOT IN "
           "(SELECT IdMinerio FROM tb_Minerio UNION SELECT IdProdutoBeneficiado FROM tb_Produto_Beneficiado)"
        << "0";
    // Same orphan count as for the product-use pairs, with the substance list as the second
    // parent.
    QTest::newRow("substance-product pairs name a substance and a product")
        << "SELECT COUNT(*) FROM tb_Substancia_Produto_Beneficiado r "
           "LEFT JOIN tb_Produto_Beneficiado p ON p.IdProdutoBeneficiado = r.IdProdutoBeneficiado "
           "LEFT JOIN tb_Substancia s ON s.IdSubstancia = r.IdSubstancia "
           "WHERE p.IdProdutoBeneficiado IS NULL OR s.IdSubstancia IS NULL"
        << "0";
}
// clang-format on

void TestSchemaPlant::catalogueFacts()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    // The row name states the rule that was broken, and the comparison prints the value found,
    // which for the counting rows is the number of offending entries.
    QCOMPARE(esquema.fato(sql), expected);
}

// A corrected declarant id is written to the declarant row only; every row of the report must follow.
void TestSchemaPlant::declarantIdFollows()
{
    // An id that no fixture row uses, so any row found under it later must have been moved there
    // by the update.
    const QString corrected = QStringLiteral("33.333.333/0001-33");
    const QString error = erroAoExecutar(
        db(), QStringLiteral("UPDATE tb_Minerador SET MineradorCPF_CNPJ = ? WHERE MineradorCPF_CNPJ = ?"),
        {corrected, kReportA});
    // If a relation refuses the change instead of passing it on, the update itself fails, and the
    // database's message is shown here.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& table : reportTables()) {
        // A table that is not tied to the declarant keeps its row under the old id and fails at
        // this check, with its name as the message.
        QVERIFY2(rowsOf(table, kReportA) == 0, qPrintable(table));
        QVERIFY2(rowsOf(table, corrected) == 1, qPrintable(table));
        // Report B must be untouched, although its rows name the old id as plant owner.
        QVERIFY2(rowsOf(table, kReportB) == 1, qPrintable(table));
    }
}

// The declarant's own id as a plant owner is rewritten in the owner table only; the owner's plants,
// everything under them and the transfers they receive must follow, in that report alone.
void TestSchemaPlant::ownerIdFollows()
{
    const QString renamed = QStringLiteral("44.444.444/0001-44");
    // Both conditions are needed: the same owner id also exists in report B, and only the owner
    // row of report A is to change.
    const QString error = erroAoExecutar(db(),
                                         QStringLiteral("UPDATE tb_Proprietario_Usina SET ProprietarioCPF_CNPJ = ? "
                                                        "WHERE MineradorCPF_CNPJ = ? AND ProprietarioCPF_CNPJ = ?"),
                                         {renamed, kReportA, kReportA});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& table : reportTables()) {
        // rowsOf() looks at the declarant alone and would not notice a changed owner, so this
        // count uses both ids. The table name is inserted as text because SQL cannot bind
        // identifiers.
        const QString byOwner =
            QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE MineradorCPF_CNPJ = ? AND ProprietarioCPF_CNPJ = ?")
                .arg(table);
        // For tb_Usina, for example, one row must be found under report A with the new owner, and
        // one under report B still with kReportA as owner.
        QVERIFY2(escalar(db(), byOwner, {kReportA, renamed}).toInt() == 1, qPrintable(table));
        QVERIFY2(escalar(db(), byOwner, {kReportB, kReportA}).toInt() == 1, qPrintable(table));
    }
    // The destination owner is a second reference to a plant, in a column the counts above do not
    // read. As the fixture transfer points back to its own plant, both owner columns of that row
    // have to change.
    QCOMPARE(escalar(db(),
                     QStringLiteral("SELECT ProprietarioCPF_CNPJDestino FROM tb_Transferencia_entre_Usinas "
                                    "WHERE MineradorCPF_CNPJ = ?"),
                     {kReportA})
                 .toString(),
             renamed);
    // The transfer in report B names the same destination owner and must keep it.
    QCOMPARE(escalar(db(),
                     QStringLiteral("SELECT ProprietarioCPF_CNPJDestino FROM tb_Transferencia_entre_Usinas "
                                    "WHERE MineradorCPF_CNPJ = ?"),
                     {kReportB})
                 .toString(),
             kReportA);
}

// clang-format off
void TestSchemaPlant::deletesFollow_data()
{
    // The statement leaves its parameter open; deletesFollow() binds report A's id to it. The
    // second column lists the tables that must lose their row, starting from the deleted one where
    // the list is written out.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("gone");
    QStringList plantTables = reportTables();
    // Deleting a plant leaves its owner in place, so the owner table is the one report table
    // expected to keep its row.
    plantTables.removeAll(QStringLiteral("tb_Proprietario_Usina"));
    // The declarant id is enough to pick the parent row, as the fixture has one row per table and
    // report.
    const QString where = QStringLiteral(" WHERE MineradorCPF_CNPJ = ?");

    // The list does not contain tb_Minerador itself, so this case checks what hangs on the
    // declarant row; that the statement ran is checked separately.
    QTest::newRow("report") << "DELETE FROM tb_Minerador" + where << reportTables();
    // The fixture has a single owner per report, so everything in the plant chapters goes with it,
    // the owner row included.
    QTest::newRow("owner") << "DELETE FROM tb_Proprietario_Usina" + where << reportTables();
    QTest::newRow("plant") << "DELETE FROM tb_Usina" + where << plantTables;
    // Checks that the KVT row goes with its substance while the other rows of the product stay.
    QTest::newRow("substance of a movement line")
        << "DELETE FROM tb_Mov_Producao_Beneficiada_Substancia" + where << QStringList{kSubstance, kKvt};
    // The group definition carries its products, municipality quotas and monthly amounts. Tables
    // not named here, such as tb_Usina_Grupo_Produto_Beneficiado with its similar key, must keep
    // their row.
    QTest::newRow("CFEM group") << "DELETE FROM tb_CFEM_Grupo_Produto_Beneficiado" + where
                                << QStringList{
                                       QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"),
                                       QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
                                       QStringLiteral("tb_CFEM_Producao_Beneficiada_Quota_Municipio"),
                                       QStringLiteral("tb_CFEM_Producao_Beneficiada_Apurada"),
                                       QStringLiteral("tb_CFEM_Producao_Beneficiada_ICMS_Recolhido"),
                                       QStringLiteral("tb_CFEM_Producao_Beneficiada_Deducao"),
                                       QStringLiteral("tb_CFEM_Producao_Beneficiada_Recolhida"),
                                       QStringLiteral("tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia")};
    QTest::newRow("treatment-cost group") << "DELETE FROM tb_Usina_Grupo_Produto_Beneficiado" + where
                                          << QStringList{QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
                                                         QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
                                                         QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo")};
    QTest::newRow("distribution line") << "DELETE FROM tb_Usina_Distribuicao_Mercado_Consumidor" + where
                                       << QStringList{
                                              QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
                                              QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio")};
}
// clang-format on

// Deleting a parent row of report A removes exactly its dependants in report A; report B, which uses
// the same ids, keeps everything.
void TestSchemaPlant::deletesFollow()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, gone);
    const QString error = erroAoExecutar(db(), statement, {kReportA});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& table : reportTables()) {
        // Checks both directions: a missing relation leaves 1 where 0 is expected, and one that
        // reaches too far gives 0 where 1 is expected. For the "plant" case tb_Usina_Insumo must
        // be at 0 and tb_Proprietario_Usina at 1.
        QVERIFY2(rowsOf(table, kReportA) == (gone.contains(table) ? 0 : 1), qPrintable(table));
        QVERIFY2(rowsOf(table, kReportB) == 1, qPrintable(table));
    }
}

// Within a report one plant id names one plant whatever its owner: the screens find a plant by the
// report key and the id alone.
void TestSchemaPlant::plantIdUniqueInReport()
{
    const QString other = QStringLiteral("555.555.555-55");
    // The second owner has to exist first. Otherwise the insert below could be refused for the
    // missing owner and would prove nothing about the plant id.
    executa(
        db(),
        QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, Nome) "
                       "VALUES (?, ?, ?, ?)"),
        {kReportA, kYear, other, QStringLiteral("OUTRO")});
    const QString insert = QStringLiteral("INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                                          "IdUsina, DescUsina) VALUES (?, ?, ?, ?, ?)");
    // The four-column plant key would allow this row, because the owner differs from that of the
    // fixture plant. The refusal has to come from a rule on declarant, year and plant id without
    // the owner.
    QVERIFY(!erroAoExecutar(db(), insert, {kReportA, kYear, other, kPlant, QStringLiteral("OUTRA")}).isEmpty());
    // The same row with id 3 must go in, which shows that the refusal above was due to the id and
    // not to the owner or the columns left out.
    const QString error = erroAoExecutar(db(), insert, {kReportA, kYear, other, kPlant + 1, QStringLiteral("OUTRA")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Supplies main() with a QCoreApplication and no GUI, so the test also runs without a display.
QTEST_GUILESS_MAIN(TestSchemaPlant)
#include "tst_schema_plant.moc"
