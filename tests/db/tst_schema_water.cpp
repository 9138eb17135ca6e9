// Tables of the mineral-water chapters, of the input and machinery groupings and of the energy matrices
// and water balances. Guards the column lists (the report copy writes by position), the catalogue rows the
// screens and checks rely on, the unit keys that must reject duplicates although a unit column is Null,
// and the cascades that keep child rows with their report, title, royalty line, grouping and matrix.
#include "ConsultasTeste.h"
#include "EsquemaTeste.h"
#include "core/BancoDados.h"

#include <QMap>
#include <QTest>

using namespace zev::teste;

namespace {

// The order is the calendar order of the monthly columns, and the spelling is the suffix of the
// stored column names. Both matter, since monthly() builds the expected lists from it.
const QString kMonths = QStringLiteral("Jan,Fev,Mar,Abr,Mai,Jun,Jul,Ago,Set,Out,Nov,Dez");

// Builds twelve column names from one prefix: "Qtd" gives QtdJan,QtdFev and so on up to QtdDez.
QString monthly(const QString& prefix)
{
    QStringList columns;
    for (const QString& month : kMonths.split(u','))
        columns << prefix + month;
    // There is no comma at either end, so callers add their own between the key and a monthly
    // block or between two blocks.
    return columns.join(u',');
}

// Used both in expected column lists and in the fixture's inserts. It must stay above kFixture:
// globals in one source file are initialised from top to bottom, and kFixture joins this string
// while it is being built. The same holds for kSourceKey.
const QString kLineKey = QStringLiteral("MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdAguaMineral,IdMunicipio");
// Here IdAguaMineral stands before the title, while in kLineKey it follows the title. Values
// written for one key are therefore in the wrong order for the other.
const QString kSourceKey =
    QStringLiteral("MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,VELM,AnoVELM,IdMunicipio,IdFonteCaptacao");

// Every table of these chapters with its columns in stored order.
QList<QPair<QString, QString>> expectedTables()
{
    // Keys and monthly blocks are joined in, so the movement table, for example, expects 6 key
    // columns, 2 more ids and 2 x 12 monthly ones, 32 in all. The coordinates table spells out its
    // key because its order matches neither shared string.
    return {
        {"tb_Agua_Mineral_Mina_Minerador",
         "IdAguaMineral,AnoBaseZev,MineradorCPF_CNPJ,DescAguaMineral,Endereco,IdMunicipio,InicioOperacao,"
         "TotalFonteCaptacao,NomeComercialAgua,NumeroLicencaOperacao,DataValidade,OrgaoAmbientalEmissor,"
         "QtdLinhaEnvase,CapacidadeInstaladaEnvase,EstrutOrganizPCMSO,EstrutOrganizPGR,EstrutOrganizPPRA,"
         "EstrutOrganizSESMT,EstrutOrganizCIPAMIN,Horas_Homem_Trabalho_Sem01,Horas_Homem_Trabalho_Sem02,"
         "Total_Dias_Perdidos_Acidente_Sem01,Total_Dias_Perdidos_Acidente_Sem02,Total_Dias_Perdidos_Doenca_Sem01,"
         "Total_Dias_Perdidos_Doenca_Sem02,InvestimentoAnoBase,ISO9000,ISO1400,ComposCapitalNacional,"
         "ComposCapitalEstrangeiro"},
        {"tb_Agua_Mineral_VELM_Fonte_Captacao",
         kSourceKey + ",DescFonteCaptacao,TipoCaptacao,ProfundidadePoco,NivelEstaticoAquifero,"
                      "IdSituacaoOperacionalFonte,TerrenoTerceirizado,VazaoMedia,Producao,GeologiaLocal,IdTipoAquifero,"
                      "ClassificacaoAguaVELM,IdClassificacaoTemperaturaFonte,ContemFluoreto,QtdFluoreto,ContemSodio,"
                      "QtdSodio,LaboratorioProprio,LaboratorioTerceirizado,AnaliseAguaData,AnaliseAguaBoletim,"
                      "AnaliseAguaLaboratorio"},
        {"tb_Agua_Mineral_Fonte_Uso", kSourceKey + ",IdUsoDestinacao"},
        {"tb_Agua_Mineral_Fonte_Coordenada_Geografica",
         "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMunicipio,IdAguaMineral,IdFonteCaptacao,"
         "IdCoordenadaGeografica,ponto,Posicionamento,Latitude,Longitude"},
        {"tb_Fonte_Classificacao_Quimica", kSourceKey + ",IdClassificacaoQuimicaFonte"},
        {"tb_Fonte_Classificacao_Gases", kSourceKey + ",IdClassificacaoGasesFonte"},
        {"tb_Agua_Mineral_Situacao_Operacional_Fonte", "IdSituacaoOperacionalFonte,DescSituacaoOperacionalFonte"},
        {"tb_Tipo_Aquifero", "IdTipoAquifero,DescTipoAquifero"},
        {"tb_Agua_Mineral_Uso_Destinacao", "IdUsoDestinacao,DescUsoDestinacao"},
        {"tb_Classificacao_Quimica_Fonte", "IdClassificacaoQuimicaFonte,DescClassificacaoQuimicaFonte"},
        {"tb_Classificacao_Gases_Fonte", "IdClassificacaoGasesFonte,descClassificacaoGasesFonte"},
        {"tb_Classificacao_Temperatura_fonte", "IdClassificacaoTemperaturaFonte,DescClassificacaoTemperaturaFonte"},
        {"tb_Agua_Mineral_Movimentacao_Producao",
         kLineKey + ",IdUsoDestinacao,IdTipoEnvase," + monthly("Qtd") + "," + monthly("Valor")},
        {"tb_Agua_Mineral_Gaseificacao",
         kLineKey + ",IdUsoDestinacao,ExistenciaProdutosgaseificados,GaseificacaoNatural,GaseificacaoArtificial"},
        {"tb_Tipo_Envase", "IdTipoEnvase,DescTipoEnvase"},
        {"tb_Agua_Mineral_CFEM", kLineKey + ",CreditoCFEM"},
        {"tb_Agua_Mineral_CFEM_Apurada", kLineKey + "," + monthly("ValorApurado")},
        {"tb_Agua_Mineral_CFEM_ICMS_Recolhido", kLineKey + "," + monthly("ICMSRecolhido")},
        {"tb_Agua_Mineral_CFEM_Deducao", kLineKey + "," + monthly("ValorDeducao")},
        {"tb_Agua_Mineral_CFEM_Recolhida", kLineKey + "," + monthly("ValorRecolhida")},
        {"tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia", kLineKey + "," + monthly("MesCompetenciaRecolhida")},
        {"tb_Agua_Mineral_Distribuicao_Mercado_Consumidor",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdTipoEnvase,IdPais,IdUF,IdNumRegistro,"
         "ParticipPercentualAproximada"},
        {"tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdTipoEnvase,IdPais,IdUF,IdNumRegistro,IdMunicipio,"
         "ParticipPercentualAproximada"},
        {"tb_Agua_Mineral_Mercado_Consumidor",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdTipoEnvase,CPF_CNPJ,Nome,MercadoConsumidor,Quantidade,Valor"},
        {"tb_Agua_Mineral_Mercado_Consumidor_Municipio",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdTipoEnvase,CPF_CNPJ,IdMunicipio"},
        {"tb_Agua_Mineral_Mercado_Consumidor_Pais",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdTipoEnvase,CPF_CNPJ,IdPais"},
        {"tb_Agua_Mineral_Maquina_Equipamento",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdTipoMaquinaEquipamento,CondicaoPropriedade,"
         "AdquiridoNoAnoBase,Quantidade,CapacidadeNominal"},
        {"tb_Agua_Mineral_Projecao_Producao",
         "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdUsoDestinacao,ProjecaoAnoBase01,ProjecaoAnoBase02,"
         "ProjecaoAnoBase03"},
        {"tb_Agua_Mineral_Mina_Custo", "MineradorCPF_CNPJ,AnoBaseZev,IdAguaMineral,IdUsoDestinacao,IdCusto,Custo"},
        {"tb_Mina_Minerador_Insumo", "MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdAguaMineral,IdInsumo,QtdConsumida"},
        {"tb_Agrupamento", "MineradorCPF_CNPJ,AnoBaseZev,TipoAgrupamento,IdAgrupamento,DescAgrupamento"},
        {"tb_Agrupamento_Detalhe",
         "MineradorCPF_CNPJ,AnoBaseZev,TipoAgrupamento,IdAgrupamento,IdMina_Usina,Mina,Usina,ProprietarioCPF_CNPJ,"
         "AguaMineral"},
        {"tb_Agrupamento_Insumos", "MineradorCPF_CNPJ,AnoBaseZev,TipoAgrupamento,IdAgrupamento,IdInsumo,Quantidade"},
        {"tb_Agrupamento_Maquinas_Equipamentos",
         "MineradorCPF_CNPJ,AnoBaseZev,TipoAgrupamento,IdAgrupamento,IdTipoMaquinaEquipamento,CondicaoPropriedade,"
         "AdquiridoNoAnoBase,Quantidade"},
        {"tb_Matriz_Energetica_Hidrica",
         "MineradorCPF_CNPJ,AnoBaseZev,Matriz,IdMatriz,DescMatriz,Hidrica_Rio,Hidrica_BaciaHidrografica"},
        {"tb_Matriz_Energetica_Hidrica_Detalhe",
         "MineradorCPF_CNPJ,AnoBaseZev,Matriz,IdMatriz,IdMina_Usina_Agua,Mina,Usina,AguaMineral,ProprietarioCPF_CNPJ"},
        {"tb_Matriz_Energetica_Hidrica_Balanco",
         "MineradorCPF_CNPJ,AnoBaseZev,Matriz,IdMatriz,IdBalancoEnergeticoHidrico,BalancoAnoBase,ProjecaoAnoBase01,"
         "ProjecaoAnoBase02,ProjecaoAnoBase03"},
        {"tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria",
         "MineradorCPF_CNPJ,AnoBaseZev,Matriz,IdMatriz,IdGeracaoCaptacaoPropria,CapacidadeInstalada,"
         "Qtd_Gerada_Captada,Percentual_Gerado_Captado"},
        {"tb_Balanco_Energetico_Hidrico",
         "IdBalancoEnergeticoHidrico,DescBalancoEnergeticoHidrico,MatrizEnergetica,MatrizHidrica"},
        {"tb_Geracao_Captacao_Propria",
         "IdGeracaoCaptacaoPropria,DescGeracaoCaptacaoPropria,MatrizEnergetica,MatrizHidrica"},
    };
}

// The report tables of these chapters: every one follows its declarant row.
// clang-format off
const QStringList kReportTables = {
    "tb_Agua_Mineral_Mina_Minerador", "tb_Agua_Mineral_VELM_Fonte_Captacao", "tb_Agua_Mineral_Fonte_Uso",
    "tb_Agua_Mineral_Fonte_Coordenada_Geografica", "tb_Fonte_Classificacao_Quimica", "tb_Fonte_Classificacao_Gases",
    "tb_Agua_Mineral_Movimentacao_Producao", "tb_Agua_Mineral_Gaseificacao", "tb_Agua_Mineral_CFEM",
    "tb_Agua_Mineral_CFEM_Apurada", "tb_Agua_Mineral_CFEM_ICMS_Recolhido", "tb_Agua_Mineral_CFEM_Deducao",
    "tb_Agua_Mineral_CFEM_Recolhida", "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor", "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio",
    "tb_Agua_Mineral_Mercado_Consumidor", "tb_Agua_Mineral_Mercado_Consumidor_Municipio",
    "tb_Agua_Mineral_Mercado_Consumidor_Pais", "tb_Agua_Mineral_Maquina_Equipamento",
    "tb_Agua_Mineral_Projecao_Producao", "tb_Agua_Mineral_Mina_Custo", "tb_Mina_Minerador_Insumo", "tb_Agrupamento",
    "tb_Agrupamento_Detalhe", "tb_Agrupamento_Insumos", "tb_Agrupamento_Maquinas_Equipamentos",
    "tb_Matriz_Energetica_Hidrica", "tb_Matriz_Energetica_Hidrica_Detalhe", "tb_Matriz_Energetica_Hidrica_Balanco",
    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria",
};
// clang-format on

// The tables whose rows belong to a mining-rights title.
// clang-format off
const QStringList kTitleTables = {
    "tb_Agua_Mineral_VELM_Fonte_Captacao", "tb_Agua_Mineral_Fonte_Uso", "tb_Agua_Mineral_Fonte_Coordenada_Geografica",
    "tb_Fonte_Classificacao_Quimica", "tb_Fonte_Classificacao_Gases", "tb_Agua_Mineral_Movimentacao_Producao",
    "tb_Agua_Mineral_Gaseificacao", "tb_Agua_Mineral_CFEM", "tb_Agua_Mineral_CFEM_Apurada",
    "tb_Agua_Mineral_CFEM_ICMS_Recolhido", "tb_Agua_Mineral_CFEM_Deducao", "tb_Agua_Mineral_CFEM_Recolhida",
    "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",
};
// clang-format on

// clang-format off
const QStringList kCfemMonthly = {
    "tb_Agua_Mineral_CFEM_Apurada", "tb_Agua_Mineral_CFEM_ICMS_Recolhido", "tb_Agua_Mineral_CFEM_Deducao",
    "tb_Agua_Mineral_CFEM_Recolhida", "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",
};
// clang-format on

// One report's rows, parents first; :cpf is the declarant. Two reports get the very same ids, so a
// cascade that ignores the report key shows up in the other report.
// clang-format off
const QStringList kFixture = {
    "INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev) VALUES (:cpf, '2008')",
    "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES (:cpf, '2008', '123456', '2005')",
    "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES (:cpf, '2008', '222222', '2001')",
    "INSERT INTO tb_Agua_Mineral_Mina_Minerador (IdAguaMineral, AnoBaseZev, MineradorCPF_CNPJ, DescAguaMineral) "
    "VALUES (1, '2008', :cpf, 'Fonte Azul')",
    "INSERT INTO tb_Agua_Mineral_VELM_Fonte_Captacao (" + kSourceKey + ", DescFonteCaptacao) "
    "VALUES (:cpf, '2008', 1, '123456', '2005', 1, 1, 'Captação 1')",
    "INSERT INTO tb_Agua_Mineral_VELM_Fonte_Captacao (" + kSourceKey + ", DescFonteCaptacao) "
    "VALUES (:cpf, '2008', 1, '222222', '2001', 1, 2, 'Captação 2')",
    "INSERT INTO tb_Agua_Mineral_Fonte_Uso VALUES (:cpf, '2008', 1, '123456', '2005', 1, 1, 0)",
    "INSERT INTO tb_Agua_Mineral_Fonte_Uso VALUES (:cpf, '2008', 1, '123456', '2005', 1, 1, 1)",
    "INSERT INTO tb_Agua_Mineral_Fonte_Coordenada_Geografica (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
    "IdMunicipio, IdAguaMineral, IdFonteCaptacao, IdCoordenadaGeografica, ponto) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, 1, 1, 1)",
    "INSERT INTO tb_Fonte_Classificacao_Quimica VALUES (:cpf, '2008', 1, '123456', '2005', 1, 1, 23)",
    "INSERT INTO tb_Fonte_Classificacao_Gases VALUES (:cpf, '2008', 1, '123456', '2005', 1, 1, 1)",
    "INSERT INTO tb_Agua_Mineral_Movimentacao_Producao (" + kLineKey + ", IdUsoDestinacao, IdTipoEnvase, QtdJan, "
    "ValorJan) VALUES (:cpf, '2008', '123456', '2005', 1, 1, 0, 0, 1000, 250.5)",
    "INSERT INTO tb_Agua_Mineral_Movimentacao_Producao (" + kLineKey + ", IdUsoDestinacao, IdTipoEnvase, QtdJan, "
    "ValorJan) VALUES (:cpf, '2008', '123456', '2005', 1, 1, 1, 5, 300, 0)",
    "INSERT INTO tb_Agua_Mineral_Gaseificacao (" + kLineKey + ", IdUsoDestinacao, ExistenciaProdutosgaseificados) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, 0, 1)",
    "INSERT INTO tb_Agua_Mineral_CFEM (" + kLineKey + ", CreditoCFEM) VALUES (:cpf, '2008', '123456', '2005', 1, 1, 10)",
    "INSERT INTO tb_Agua_Mineral_CFEM_Apurada (" + kLineKey + ", ValorApuradoJan) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, 250.5)",
    "INSERT INTO tb_Agua_Mineral_CFEM_ICMS_Recolhido (" + kLineKey + ", ICMSRecolhidoJan) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, 1.5)",
    "INSERT INTO tb_Agua_Mineral_CFEM_Deducao (" + kLineKey + ", ValorDeducaoJan) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, 2)",
    "INSERT INTO tb_Agua_Mineral_CFEM_Recolhida (" + kLineKey + ", ValorRecolhidaJan) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, 5)",
    "INSERT INTO tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia (" + kLineKey + ", MesCompetenciaRecolhidaJan) "
    "VALUES (:cpf, '2008', '123456', '2005', 1, 1, '12/2007')",
    "INSERT INTO tb_Agua_Mineral_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
    "IdTipoEnvase, IdPais, IdUF, IdNumRegistro) VALUES (:cpf, '2008', 1, 0, 14, 'MG', 1)",
    "INSERT INTO tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio VALUES "
    "(:cpf, '2008', 1, 0, 14, 'MG', 1, 1, 100)",
    "INSERT INTO tb_Agua_Mineral_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, "
    "CPF_CNPJ, MercadoConsumidor, Quantidade) VALUES (:cpf, '2008', 1, 0, '1', 'E', 500)",
    "INSERT INTO tb_Agua_Mineral_Mercado_Consumidor_Pais VALUES (:cpf, '2008', 1, 0, '1', 30)",
    "INSERT INTO tb_Agua_Mineral_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, "
    "CPF_CNPJ, MercadoConsumidor, Quantidade) VALUES (:cpf, '2008', 1, 0, '11.111.111/0001-11', 'I', 500)",
    "INSERT INTO tb_Agua_Mineral_Mercado_Consumidor_Municipio VALUES (:cpf, '2008', 1, 0, '11.111.111/0001-11', 1)",
    "INSERT INTO tb_Agua_Mineral_Maquina_Equipamento VALUES (:cpf, '2008', 1, 1, 'P', 1, 2, 'Não Consta')",
    "INSERT INTO tb_Agua_Mineral_Projecao_Producao VALUES (:cpf, '2008', 1, 0, 1000, 1100, 1200)",
    "INSERT INTO tb_Agua_Mineral_Mina_Custo VALUES (:cpf, '2008', 1, 0, 8, 0.35)",
    "INSERT INTO tb_Mina_Minerador_Insumo VALUES (:cpf, '2008', NULL, 1, 5, 100)",
    "INSERT INTO tb_Mina_Minerador_Insumo VALUES (:cpf, '2008', 1, NULL, 5, 200)",
    "INSERT INTO tb_Agrupamento VALUES (:cpf, '2008', 'I', 1, 'Fonte Azul')",
    "INSERT INTO tb_Agrupamento VALUES (:cpf, '2008', 'M', 1, 'Fonte Azul')",
    "INSERT INTO tb_Agrupamento_Detalhe VALUES (:cpf, '2008', 'I', 1, 1, 0, 0, NULL, 0)",
    "INSERT INTO tb_Agrupamento_Detalhe VALUES (:cpf, '2008', 'M', 1, 1, 0, 0, NULL, 0)",
    "INSERT INTO tb_Agrupamento_Insumos VALUES (:cpf, '2008', 'I', 1, 5, 100)",
    "INSERT INTO tb_Agrupamento_Maquinas_Equipamentos VALUES (:cpf, '2008', 'M', 1, 1, 'T', 0, 3)",
    "INSERT INTO tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, DescMatriz) "
    "VALUES (:cpf, '2008', 'E', 1, 'Fonte Azul')",
    "INSERT INTO tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, DescMatriz) "
    "VALUES (:cpf, '2008', 'H', 1, 'Mina Norte')",
    "INSERT INTO tb_Matriz_Energetica_Hidrica_Detalhe VALUES (:cpf, '2008', 'E', 1, 1, 0, 0, 1, NULL)",
    "INSERT INTO tb_Matriz_Energetica_Hidrica_Detalhe VALUES (:cpf, '2008', 'H', 1, 1, 1, 0, 0, NULL)",
    "INSERT INTO tb_Matriz_Energetica_Hidrica_Balanco VALUES (:cpf, '2008', 'E', 1, 7, 100, 110, 120, 130)",
    "INSERT INTO tb_Matriz_Energetica_Hidrica_Balanco VALUES (:cpf, '2008', 'H', 1, 1, 50, NULL, NULL, NULL)",
    "INSERT INTO tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria VALUES (:cpf, '2008', 'E', 1, 3, 10, 100, 100)",
    "INSERT INTO tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria VALUES "
    "(:cpf, '2008', 'H', 1, 12, NULL, 50, 100)",
};
// clang-format on

const QString kReportA = QStringLiteral("11.111.111/0001-11");
// Gets the same rows as the first report and is never the target of an action, so its counts must
// stay constant in each cascade row.
const QString kReportB = QStringLiteral("22.222.222/0001-22");
// Absent from the fixture; the only way to find rows under it is the corrected declarant id
// arriving by cascade.
const QString kReportNew = QStringLiteral("33.333.333/0001-33");

} // namespace

// Four data-driven tests. The column and catalogue ones query the built database through esquema;
// unitKeys() and cascades() call insertReports() first and then write to the copy that init()
// prepared.
class TestSchemaWater : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Called before each data row, so a row that deletes a report cannot affect the next row, and
    // insertReports() can insert the same keys again without a clash.
    void init();
    void cleanup();

    void columns_data();
    void columns();
    void catalogueFacts_data();
    void catalogueFacts();
    void unitKeys_data();
    void unitKeys();
    void cascades_data();
    void cascades();

private:
    // Fills the program's copy of the database with two reports that share every id.
    static QSqlDatabase insertReports();

    // Holds both the built database, open for the whole class, and the copy, which lasts for one
    // data row.
    EsquemaTeste esquema{QStringLiteral("schema_water")};
};

void TestSchemaWater::initTestCase()
{
    // Opened once, because the column and catalogue checks do not change it.
    esquema.abreConstruido();
}

void TestSchemaWater::cleanupTestCase()
{
    esquema.fechaConstruido();
}

// The tests that write get a copy of the working database each, foreign keys enforced; the column and
// catalogue checks read the built database.
void TestSchemaWater::init()
{
    esquema.preparaTeste();
}

void TestSchemaWater::cleanup()
{
    // Also runs when a check has failed and left the test function early, so the next row can
    // start with its own copy.
    esquema.fechaCopia();
}

QSqlDatabase TestSchemaWater::insertReports()
{
    // The inserts go through the program's own connection, the one the test functions receive as
    // the return value.
    const QSqlDatabase db = zev::Conexao();
    // Parents first with the relations enforced, as the restore and the screens write.
    for (const QString& report : {kReportA, kReportB})
        for (const QString& sql : kFixture)
            executa(db, sql, ValoresNomeados{{QStringLiteral(":cpf"), report}});
    // Returns the handle so that the caller runs its statements on the connection that holds the
    // fixture, with the same foreign-key enforcement.
    return db;
}

// clang-format off
void TestSchemaWater::columns_data()
{
    // The table name is a data column here as well as the tag, so the lookup does not depend on
    // the tag.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    // The list returned by expectedTables() lives until the loop ends, so the bound references
    // stay valid throughout.
    for (const auto& [table, columns] : expectedTables())
        QTest::newRow(qPrintable(table)) << table << columns;
}
// clang-format on

void TestSchemaWater::columns()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    // One ordered comparison per table: a column that is moved fails just like one that is missing
    // or added.
    QCOMPARE(esquema.colunas(table), columns);
}

// clang-format off
void TestSchemaWater::catalogueFacts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");

    // Builds a query that joins one column's values in stored order, so the expected string fixes
    // the sequence as well as the set. Sorting by id instead would hide rows stored out of
    // sequence.
    const auto ordered = [](const QString& column, const QString& table, const QString& where) {
        // The three texts are substituted in one pass, so a percent sign inside the condition, as
        // in LIKE '%RADIOATIVA', is not taken for a placeholder. The bar as separator keeps
        // descriptions that contain commas readable as single items.
        return QStringLiteral("SELECT group_concat(v, '|') FROM (SELECT %1 AS v FROM %2 WHERE %3 ORDER BY rowid)")
            .arg(column, table, where);
    };

    // The sales grids store their n-th container column as type n - 1 and the consumption rows as type 5.
    QTest::newRow("sales containers 0-4 in stored order")
        << ordered("IdTipoEnvase", "tb_Tipo_Envase", "IdTipoEnvase <> 5") << "0|1|2|3|4";
    // Complements the row above: type 5 is excluded there and identified here by its description
    // 'NC'. The joined result also shows that no second type has that description.
    QTest::newRow("container 5 is the one the market checks leave out")
        << "SELECT group_concat(IdTipoEnvase) FROM tb_Tipo_Envase WHERE DescTipoEnvase = 'NC'" << "5";
    // The condition "1" is true for every row, so the whole table is compared and an additional
    // use would fail.
    QTest::newRow("water uses: 0 sale, 1-3 consumption")
        << ordered("IdUsoDestinacao", "tb_Agua_Mineral_Uso_Destinacao", "1") << "0|1|2|3";
    QTest::newRow("source situation 1 exists")
        << "SELECT COUNT(*) FROM tb_Agua_Mineral_Situacao_Operacional_Fonte WHERE IdSituacaoOperacionalFonte = 1"
        << "1";
    // The fixture stores item 23 in tb_Fonte_Classificacao_Quimica as well.
    QTest::newRow("chemical item 23 is the no-correlation item")
        << "SELECT DescClassificacaoQuimicaFonte FROM tb_Classificacao_Quimica_Fonte "
           "WHERE IdClassificacaoQuimicaFonte = 23"
        << QString::fromUtf8("SEM CORRELAÇÃO QUANTO À COMPOSIÇÃO");
    // The percent sign also matches an empty prefix, so plain 'RADIOATIVA' is found along with the
    // two qualified forms. Trimming and upper-casing make the check indifferent to stray spaces
    // and letter case, while the order still counts.
    QTest::newRow("chemical radioactive items")
        << ordered("upper(trim(DescClassificacaoQuimicaFonte))", "tb_Classificacao_Quimica_Fonte",
                   "upper(trim(DescClassificacaoQuimicaFonte)) LIKE '%RADIOATIVA'")
        << "FRACAMENTE RADIOATIVA|RADIOATIVA|FORTEMENTE RADIOATIVA";
    // Expects the same three texts in the same order as the chemical list, although they come from
    // a separate table.
    QTest::newRow("gas radioactive items")
        << ordered("upper(trim(descClassificacaoGasesFonte))", "tb_Classificacao_Gases_Fonte",
                   "upper(trim(descClassificacaoGasesFonte)) LIKE '%RADIOATIVA'")
        << "FRACAMENTE RADIOATIVA|RADIOATIVA|FORTEMENTE RADIOATIVA";
    // The comparison yields 1 or 0, so the row demands a filled table without fixing how many
    // classes it has.
    QTest::newRow("temperature classes exist")
        << "SELECT COUNT(*) > 0 FROM tb_Classificacao_Temperatura_fonte" << "1";
    QTest::newRow("aquifer types exist") << "SELECT COUNT(*) > 0 FROM tb_Tipo_Aquifero" << "1";

    // The balance grids take the items in stored order: own capture first (water), own generation
    // first and bought energy second (energy).
    QTest::newRow("water balance items in grid order")
        << ordered("IdBalancoEnergeticoHidrico", "tb_Balanco_Energetico_Hidrico", "MatrizHidrica <> 0")
        << "1|2|3|4|5|9";
    // Shares no item with the water list above: 7 and 8 belong to energy, while 9 appears only
    // under water. An item flagged for both matrices would show up in both strings and fail.
    QTest::newRow("energy balance items in grid order")
        << ordered("IdBalancoEnergeticoHidrico", "tb_Balanco_Energetico_Hidrico", "MatrizEnergetica <> 0") << "7|8";
    // Fixes the wording of six items, five for water and one for energy, since the checks refer to
    // them by text. Items 8 and 9 are left out of this comparison.
    QTest::newRow("balance items named by the checks")
        << ordered("DescBalancoEnergeticoHidrico", "tb_Balanco_Energetico_Hidrico",
                   "IdBalancoEnergeticoHidrico IN (1, 2, 3, 4, 5, 7)")
        << QString::fromUtf8("Água Nova de Captação Própria|Água Nova Adquirida de Terceiros|"
                             "Água Necessária ao Empreendimento|Água Tratada devolvida ao Meio Ambiente|"
                             "Taxa de Reuso de Água para o Processo Produtivo|Consumo a partir de Geração Própria");
    // Id and description are joined, so an exchange of two texts is noticed even if the ids stay
    // in order. The second condition keeps out a kind that is flagged for water too.
    QTest::newRow("own generation kinds 1-8")
        << ordered("IdGeracaoCaptacaoPropria || ' ' || DescGeracaoCaptacaoPropria", "tb_Geracao_Captacao_Propria",
                   "MatrizEnergetica <> 0 AND MatrizHidrica = 0")
        << QString::fromUtf8("1 Eólica|2 Hidrelétrica|3 Solar|4 Termelétrica movida à carvão mineral|"
                             "5 Termelétrica movida à gás|6 Termelétrica movida à madeira|"
                             "7 Termelétrica movida à óleo combustível|8 Outros tipos de termelétrica");
    // The numbering continues from the generation kinds in the same table. Several of these texts
    // contain commas, which is where the bar separator is needed.
    QTest::newRow("own capture kinds 9-12")
        << ordered("IdGeracaoCaptacaoPropria || ' ' || DescGeracaoCaptacaoPropria", "tb_Geracao_Captacao_Propria",
                   "MatrizHidrica <> 0 AND MatrizEnergetica = 0")
        << QString::fromUtf8("9 Barragens de rejeitos, açudes, etc.|10 Drenagem natural - rios, lagos, etc.|"
                             "11 Subterrânea - de escavações da própria mina|12 Subterrânea - de poço tubular");
}
// clang-format on

void TestSchemaWater::catalogueFacts()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(esquema.fato(sql), expected);
}

// clang-format off
void TestSchemaWater::unitKeys_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Concerns the second insert only; the first one must succeed in each row.
    QTest::addColumn<bool>("secondAccepted");

    // The placeholders are IdMina and IdAguaMineral. Input 7 and unit 3 do not occur in the
    // fixture, which uses input 5 on unit 1, so a refusal comes from the pair under test and not
    // from an existing row.
    const QString input = QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo VALUES (:cpf, '2008', %1, %2, 7, 1)");
    // IdMina is Null in both inserts. SQLite's unique indexes treat Nulls as distinct, so an
    // ordinary key over both unit columns would accept the repeat; the schema has to refuse it in
    // another way.
    QTest::newRow("complex input twice") << input.arg("NULL", "3") << input.arg("NULL", "3") << false;
    // The mirrored case, with the Null in the other column, so both halves of the rule are
    // covered.
    QTest::newRow("mine input twice") << input.arg("3", "NULL") << input.arg("3", "NULL") << false;
    // Mines and complexes are numbered separately: mine 3 and complex 3 are two units and may each
    // hold input 7.
    QTest::newRow("mine and complex with one number") << input.arg("3", "NULL") << input.arg("NULL", "3") << true;
    // The second row repeats nothing, so its refusal shows that a unit is required.
    QTest::newRow("input of no unit") << input.arg("3", "NULL") << input.arg("NULL", "NULL") << false;
    // Uses number 4 in both columns so that the row cannot be a duplicate of unit 3; it must be
    // refused because it names a mine and a complex at once.
    QTest::newRow("input of two units") << input.arg("3", "NULL") << input.arg("4", "4") << false;

    // The placeholders are Mina, Usina and ProprietarioCPF_CNPJ, and the final 0 is AguaMineral.
    // In these rows a complex is the member with neither Mina nor Usina set. Grouping 'I' number 1
    // comes from the fixture, whose member is number 1, so number 3 is free.
    const QString member = QStringLiteral("INSERT INTO tb_Agrupamento_Detalhe VALUES (:cpf, '2008', 'I', 1, 3, %1, %2, %3, 0)");
    // The owner is Null in both inserts, so the repeat must be refused even though a part of the
    // member's identity is Null.
    QTest::newRow("grouping: mine member twice") << member.arg("1", "0", "NULL") << member.arg("1", "0", "NULL") << false;
    QTest::newRow("grouping: complex member twice")
        << member.arg("0", "0", "NULL") << member.arg("0", "0", "NULL") << false;
    // The same number 3 with a different Mina flag is a different member, so the flag has to be
    // part of the key.
    QTest::newRow("grouping: mine and complex with one number")
        << member.arg("1", "0", "NULL") << member.arg("0", "0", "NULL") << true;
    // Plants of different owners may carry the same number, so the owner belongs to the key too.
    QTest::newRow("grouping: plants of two owners with one number")
        << member.arg("0", "1", "'111.111.111-11'") << member.arg("0", "1", "'222.222.222-22'") << true;
    // The counterpart of the row above: with the owner equal as well, the second insert is a true
    // repeat.
    QTest::newRow("grouping: plant member twice")
        << member.arg("0", "1", "'111.111.111-11'") << member.arg("0", "1", "'111.111.111-11'") << false;

    // The placeholders are Mina, Usina and AguaMineral, with the owner last. In
    // tb_Agrupamento_Detalhe the owner stands before AguaMineral, so the two templates cannot be
    // exchanged.
    const QString unit = QStringLiteral(
        "INSERT INTO tb_Matriz_Energetica_Hidrica_Detalhe VALUES (:cpf, '2008', 'E', 1, 3, %1, %2, %3, NULL)");
    // Here a complex is marked by AguaMineral = 1, unlike the grouping rows above, where that
    // column stays 0.
    QTest::newRow("matrix: complex member twice") << unit.arg("0", "0", "1") << unit.arg("0", "0", "1") << false;
    QTest::newRow("matrix: mine and complex with one number")
        << unit.arg("1", "0", "0") << unit.arg("0", "0", "1") << true;
}
// clang-format on

void TestSchemaWater::unitKeys()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, secondAccepted);

    // Both inserts need their parents, report, grouping 'I' 1 and matrix 'E' 1, which the fixture
    // supplies. Without them the foreign keys would refuse the first insert.
    const QSqlDatabase db = insertReports();
    const ValoresNomeados values{{QStringLiteral(":cpf"), kReportA}};
    const QString error = erroAoExecutar(db, first, values);
    // If the first insert failed, the refusal of the second would prove nothing about duplicates,
    // so the test stops here and shows the database's message.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty error text means the insert was accepted, which makes the emptiness directly
    // comparable with the expected flag.
    QCOMPARE(erroAoExecutar(db, second, values).isEmpty(), secondAccepted);
}

// clang-format off
void TestSchemaWater::cascades_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("before");    // the rows of report A the action reaches
    QTest::addColumn<QString>("after");     // where they must be afterwards; empty for a delete
    // The tables the action must reach. Tables of kReportTables that are not named here must keep
    // their number of rows, so the list states both what follows and, by omission, what must not.
    QTest::addColumn<QStringList>("followers");

    QTest::newRow("declarant id corrected")
        << "UPDATE tb_Minerador SET MineradorCPF_CNPJ = :new WHERE MineradorCPF_CNPJ = :cpf"
        << "MineradorCPF_CNPJ = :cpf" << "MineradorCPF_CNPJ = :new" << kReportTables;
    // The empty text for the after column tells cascades() to expect the rows to be gone instead
    // of moved.
    QTest::newRow("report deleted")
        << "DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = :cpf" << "MineradorCPF_CNPJ = :cpf" << QString()
        << kReportTables;
    // Changes both parts of the title, so the followers must take over the number and the year
    // together. The report's other title, 222222 of 2001, stays as it is.
    QTest::newRow("title renumbered")
        << "UPDATE tb_VELM_Minerador SET VELM = '654321', AnoVELM = '2006' "
           "WHERE MineradorCPF_CNPJ = :cpf AND VELM = '123456'"
        << "MineradorCPF_CNPJ = :cpf AND VELM = '123456' AND AnoVELM = '2005'"
        << "MineradorCPF_CNPJ = :cpf AND VELM = '654321' AND AnoVELM = '2006'" << kTitleTables;
    // In tb_Agua_Mineral_VELM_Fonte_Captacao the report has one source under each of its two
    // titles. The deletion must take one and leave the other.
    QTest::newRow("title deleted")
        << "DELETE FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = :cpf AND VELM = '123456'"
        << "MineradorCPF_CNPJ = :cpf AND VELM = '123456'" << QString() << kTitleTables;
    // Municipality 7 is not used by the fixture, so rows found there came from this update. The
    // movement and gasification tables start with the same six key columns but are not followers:
    // their rows must stay at municipality 1.
    QTest::newRow("royalty line re-keyed")
        << "UPDATE tb_Agua_Mineral_CFEM SET IdMunicipio = 7 WHERE MineradorCPF_CNPJ = :cpf"
        << "MineradorCPF_CNPJ = :cpf AND IdMunicipio = 1" << "MineradorCPF_CNPJ = :cpf AND IdMunicipio = 7"
        << (QStringList() << "tb_Agua_Mineral_CFEM" << kCfemMonthly);
    // Only the five monthly tables go with the line; the sources and the production movement of
    // the same title must remain.
    QTest::newRow("royalty line deleted")
        << "DELETE FROM tb_Agua_Mineral_CFEM WHERE MineradorCPF_CNPJ = :cpf" << "MineradorCPF_CNPJ = :cpf"
        << QString() << (QStringList() << "tb_Agua_Mineral_CFEM" << kCfemMonthly);
    // The consumer tables share the complex and container ids with this line, yet are not listed,
    // so their rows must survive.
    QTest::newRow("distribution line deleted")
        << "DELETE FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor WHERE MineradorCPF_CNPJ = :cpf"
        << "MineradorCPF_CNPJ = :cpf" << QString()
        << QStringList{"tb_Agua_Mineral_Distribuicao_Mercado_Consumidor",
                       "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"};
    // The machinery grouping with the same number must keep its members.
    QTest::newRow("inputs grouping deleted")
        << "DELETE FROM tb_Agrupamento WHERE MineradorCPF_CNPJ = :cpf AND TipoAgrupamento = 'I'"
        << "MineradorCPF_CNPJ = :cpf AND TipoAgrupamento = 'I'" << QString()
        << QStringList{"tb_Agrupamento", "tb_Agrupamento_Detalhe", "tb_Agrupamento_Insumos"};
    // tb_Agrupamento_Detalhe holds one 'I' and one 'M' member, both under grouping number 1. One
    // must be deleted and one kept, which fails if the cascade ignores TipoAgrupamento.
    QTest::newRow("machinery grouping deleted")
        << "DELETE FROM tb_Agrupamento WHERE MineradorCPF_CNPJ = :cpf AND TipoAgrupamento = 'M'"
        << "MineradorCPF_CNPJ = :cpf AND TipoAgrupamento = 'M'" << QString()
        << QStringList{"tb_Agrupamento", "tb_Agrupamento_Detalhe", "tb_Agrupamento_Maquinas_Equipamentos"};
    // The water balance with the same number must keep its rows.
    QTest::newRow("energy matrix deleted")
        << "DELETE FROM tb_Matriz_Energetica_Hidrica WHERE MineradorCPF_CNPJ = :cpf AND Matriz = 'E'"
        << "MineradorCPF_CNPJ = :cpf AND Matriz = 'E'" << QString()
        << QStringList{"tb_Matriz_Energetica_Hidrica", "tb_Matriz_Energetica_Hidrica_Detalhe",
                       "tb_Matriz_Energetica_Hidrica_Balanco", "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria"};
}
// clang-format on

void TestSchemaWater::cascades()
{
    QFETCH(QString, action);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, followers);

    // One set of values serves the action and the counts, including statements that mention only
    // :cpf.
    const ValoresNomeados values{{QStringLiteral(":cpf"), kReportA}, {QStringLiteral(":new"), kReportNew}};
    // Covers the old and the new declarant id together, so the report's total can be compared
    // before and after even when the action changes the id itself.
    const QString scopeA = QStringLiteral("MineradorCPF_CNPJ IN (:cpf, :new)");
    const QString scopeB = QStringLiteral("MineradorCPF_CNPJ = :other");
    const ValoresNomeados other{{QStringLiteral(":other"), kReportB}};

    {
        // Filled inside the test function because the counts that follow must be taken before the
        // action runs.
        const QSqlDatabase db = insertReports();
        // Rows of one table before the action: those matching the before condition, those of
        // report A, and those of report B. The first stays 0 for tables that are not followers.
        struct Counts {
            qint64 reached = 0, scope = 0, other = 0;
        };
        QMap<QString, Counts> was;
        for (const QString& table : kReportTables) {
            // Indexing creates the table's entry with zero counts and gives a reference to it, so
            // the assignments below write into the map.
            Counts& c = was[table];
            c.scope = contaLinhas(db, table, scopeA, values);
            c.other = contaLinhas(db, table, scopeB, other);
            if (followers.contains(table))
                c.reached = contaLinhas(db, table, before, values);
        }
        // Guards against an empty proof: with no row to reach, the later comparisons would hold
        // without a cascade. A follower absent from kReportTables would also stop here, since its
        // count was never taken and is 0.
        for (const QString& table : followers)
            QVERIFY2(was[table].reached > 0, qPrintable(table + QStringLiteral(": the fixture has no row to reach")));

        // Writes to the parent table only; the changes checked below in its dependent tables are
        // left to the foreign keys.
        const QString error = erroAoExecutar(db, action, values);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Goes through the full list and not just the followers, so that a cascade reaching too
        // far is found as well.
        for (const QString& table : kReportTables) {
            const Counts& c = was[table];
            // Checked before the branch below, so it applies to followers and other tables alike.
            // Report B has the very same ids, which makes a key without the declarant visible
            // here.
            QVERIFY2(contaLinhas(db, table, scopeB, other) == c.other,
                     qPrintable(table + QStringLiteral(": other report changed")));
            // For a table outside the action the total of report A must be unchanged; the checks
            // for moved or deleted rows do not apply to it.
            if (!followers.contains(table)) {
                QVERIFY2(contaLinhas(db, table, scopeA, values) == c.scope,
                         qPrintable(table + QStringLiteral(": changed")));
                continue;
            }
            // Applies to deletions and updates: after either, no row may still match the old key.
            QVERIFY2(contaLinhas(db, table, before, values) == 0,
                     qPrintable(table + QStringLiteral(": rows left behind")));
            if (after.isEmpty()) {
                // For the title deletion, the source table starts with 2 rows of which 1 is
                // reached, so 2 - 1 = 1 must remain. A remainder of 0 would mean that the other
                // title's source was lost.
                QVERIFY2(contaLinhas(db, table, scopeA, values) == c.scope - c.reached,
                         qPrintable(table + QStringLiteral(": other rows of the report lost")));
            } else {
                // As many rows must stand under the new key as stood under the old one.
                QVERIFY2(contaLinhas(db, table, after, values) == c.reached,
                         qPrintable(table + QStringLiteral(": rows did not follow")));
                // Together with the check above this shows that rows were moved, not lost or
                // added: after the title renumbering the source table still has 2, one of them
                // under the new title.
                QVERIFY2(contaLinhas(db, table, scopeA, values) == c.scope,
                         qPrintable(table + QStringLiteral(": rows of the report lost")));
            }
        }
        QString check;
        QSqlQuery violations(db);
        QVERIFY(violations.exec(QStringLiteral("PRAGMA foreign_key_check")));
        // Each result row describes one broken reference, and its first column is the name of the
        // table holding the row. The names are collected so that the failure message lists them
        // together.
        while (violations.next())
            check += violations.value(0).toString() + u' ';
        QVERIFY2(check.isEmpty(), qPrintable(check));
    }
}

QTEST_GUILESS_MAIN(TestSchemaWater)
#include "tst_schema_water.moc"
