// Schema of the mining tables: their columns in order (the report copy writes by position), the
// catalogue rows the mining screens rely on, the keys of the tables shared by mines and water
// complexes, and the cascades that carry a corrected declarant id, a renumbered title, a corrected
// technician or plant owner, or a deleted parent row to every row below it.
#include "ConsultasTeste.h"
#include "EsquemaTeste.h"
#include "core/BancoDados.h"

#include <QHash>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace zev::teste;

namespace {

// The two declarants own parallel reports whose other keys are mostly equal, so a cascade that
// ignored the declarant would damage the second report and be noticed. The New values are not
// inserted beforehand, which keeps a corrected id from colliding with an existing row.
const QString declarantA = QStringLiteral("11.111.111/0001-11");
const QString declarantB = QStringLiteral("22.222.222/0001-22");
const QString declarantNew = QStringLiteral("33.333.333/0001-33");
const QString baseYear = QStringLiteral("2008");
const QString velm = QStringLiteral("000123");
const QString velmNew = QStringLiteral("000999");
// Both reports name this same owner. A correction in one report must leave the other's rows under
// the old id, which plantOwnerCascade checks.
const QString owner = QStringLiteral("44.444.444/0001-44");
const QString ownerNew = QStringLiteral("55.555.555/0001-55");
// One technician row serves both reports, so its correction is expected to reach both, unlike that
// of the plant owner.
const QString technician = QStringLiteral("111.222.333-44");
const QString technicianNew = QStringLiteral("555.666.777-88");

// The report tables of the mining chapter, parents before children.
// clang-format off
const QStringList reportTables = {
    QStringLiteral("tb_Mina_Minerador"), QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"),
    QStringLiteral("tb_Mina_Minerador_Fase_Exaustao"), QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
    QStringLiteral("tb_Coordenada_Geografica_Mina"), QStringLiteral("tb_Mina_Operada_Terceiros"),
    QStringLiteral("tb_Mina_Minerador_Responsavel_Tecnico_Lavra"), QStringLiteral("tb_Recurso_Mineral_Minerio"),
    QStringLiteral("tb_Recurso_Mineral_Substancia"), QStringLiteral("tb_Mina_Minerador_Minerio"),
    QStringLiteral("tb_Mina_Minerador_Metodo_Geofisico"), QStringLiteral("tb_Mina_Minerador_Tipo_Amostragem"),
    QStringLiteral("tb_Mina_Minerador_Tipo_Sondagem"), QStringLiteral("tb_Recurso_Mineral_Substancia_KVT"),
    QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"), QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
    QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
    QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"),
    QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"),
    QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"), QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
    QStringLiteral("tb_Minerio_Transferencia_Usina"), QStringLiteral("tb_CFEM_Grupo_Minerio"),
    QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"), QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"),
    QStringLiteral("tb_CFEM_Producao_Bruta_Deducao"), QStringLiteral("tb_CFEM_Producao_Bruta_ICMS_Recolhido"),
    QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida"), QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia"),
    QStringLiteral("tb_Mov_Producao_Bruta_Projecao"), QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
    QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
    QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"), QStringLiteral("tb_Mina_Consumo_Setorial"),
    QStringLiteral("tb_Mina_Mercado_Consumidor"), QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
    QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"), QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"),
    QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"), QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
    QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"), QStringLiteral("tb_Mina_Minerador_Mao_Obra"),
    QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), QStringLiteral("tb_Mina_Minerador_Dano"),
    QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), QStringLiteral("tb_Mina_Minerador_Investimento"),
    QStringLiteral("tb_Mina_Minerador_Projeto"), QStringLiteral("tb_Mina_Impacto_Ambiental"),
    QStringLiteral("tb_Mina_Medida_Controle_Monitoramento"), QStringLiteral("tb_Mina_Acidente_Ambiental"),
    QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"),
};
// clang-format on

// Month series: "QtdJan,...,QtdDez", or two series interleaved month by month.
const QStringList monthNames = {QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                                QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                                QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                                QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};

// Builds the comma-separated column names of a month series. With one prefix it gives twelve
// names, QtdProducaoJan to QtdProducaoDez. With two it gives twenty-four in pairs: QtdVendaJan,
// ValorVendaJan, QtdVendaFev, ValorVendaFev and so on.
QString months(const char* prefix, const char* second = nullptr)
{
    QStringList names;
    for (const QString& month : monthNames) {
        names << QString::fromLatin1(prefix) + month;
        // The second name must follow its own month at once. Appending the whole second series
        // after the first would describe another column order, and the comparison in columns() is
        // by order.
        if (second)
            names << QString::fromLatin1(second) + month;
    }
    return names.join(QLatin1Char(','));
}

} // namespace

// Checks that only read use the built database through built(); those that write go through
// work(). The cascade tests share one pattern: insertReport fills two reports, one statement
// changes a parent row, and count() shows where the child rows are afterwards.
class TestSchemaMining : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init and cleanup around each data row as well as around each plain test, so
    // the rows of a data-driven test do not see each other's writes.
    void init();
    void cleanup();

    void columns_data();
    void columns();
    void catalogueFacts_data();
    void catalogueFacts();
    void unitKeys_data();
    void unitKeys();
    void polygonAndCentralPointShareNumbers();
    void userOreNumberedAfterInstalledOres();
    void declarantCascade_data();
    void declarantCascade();
    void titleCascade();
    void parentDeleteCascade_data();
    void parentDeleteCascade();
    void technicianCascade();
    void plantOwnerCascade();

private:
    QSqlDatabase built() const { return esquema.construido(); }
    // Static because it needs nothing from the object: it returns the program's own connection,
    // which has to be open on the copy prepared by init().
    static QSqlDatabase work() { return zev::Conexao(); }
    // Reports refusal through its result and does not fail the test itself, because unitKeys also
    // needs inserts that are refused.
    bool insertRow(const QString& table, const QString& declarant, const QHash<QString, QVariant>& overrides = {});
    void insertReport(const QString& declarant);
    int count(const QString& table, const QString& where, const QVariantList& values) const;

    // Keeps the built database open from initTestCase to cleanupTestCase, while the copy changes
    // with every test.
    EsquemaTeste esquema{QStringLiteral("schema_mining_built")};
};

void TestSchemaMining::initTestCase()
{
    // Opened once for the whole run, since the column and catalogue checks do not write to it.
    esquema.abreConstruido();
}

void TestSchemaMining::cleanupTestCase()
{
    esquema.fechaConstruido();
}

// Each test that writes gets its own copy of the working database, foreign keys enforced; the column
// and catalogue checks read the built database.
void TestSchemaMining::init()
{
    esquema.preparaTeste();
}

void TestSchemaMining::cleanup()
{
    esquema.fechaCopia();
}

// Inserts one row: key columns get the shared fixture values (the same ids in every report),
// other columns that need a value get 1, the rest stay empty. Returns whether the row was accepted.
bool TestSchemaMining::insertRow(const QString& table, const QString& declarant,
                                 const QHash<QString, QVariant>& overrides)
{
    // One map serves every table, so it names columns that a given table lacks: tb_Mina_Minerador,
    // for one, has no VELM. The ore number 583 is the lowest that the catalogue facts below allow
    // for an ore. IdNumRegistro is 1 for declarantA and 2 for anyone else, so a third declarant
    // inserted through here would need an override for it.
    QHash<QString, QVariant> values = {
        {QStringLiteral("MineradorCPF_CNPJ"), declarant},
        {QStringLiteral("AnoBaseZev"), baseYear},
        {QStringLiteral("VELM"), velm},
        {QStringLiteral("AnoVELM"), QStringLiteral("2005")},
        {QStringLiteral("IdMina"), 1},
        {QStringLiteral("IdMunicipio"), 10},
        {QStringLiteral("IdMinerio"), 583},
        {QStringLiteral("IdSubstancia"), 6},
        {QStringLiteral("ProprietarioCPF_CNPJ"), owner},
        {QStringLiteral("IdUsina"), 1},
        {QStringLiteral("ResponsavelTecnicoLavraCPF"), technician},
        {QStringLiteral("OperadorMinaCPF_CNPJ"), QStringLiteral("66.666.666/0001-66")},
        {QStringLiteral("CPF_CNPJ"), QStringLiteral("1")},
        {QStringLiteral("IdNumRegistro"), declarant == declarantA ? 1 : 2}, // unique in the whole table
        {QStringLiteral("Central"), QStringLiteral("N")},
        {QStringLiteral("Periodo"), QStringLiteral("1")},
        {QStringLiteral("CondicaoPropriedade"), QStringLiteral("P")},
    };
    // Overrides go in last and replace the fixture value of the same column. An empty QVariant
    // therefore clears a key column, which is how unitKeys turns a mine row into a water complex
    // row.
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        values.insert(it.key(), it.value());

    // insereLinha answers with an error text, and an empty one means that the row went in.
    return EsquemaTeste::insereLinha(table, values).isEmpty();
}

// One report with a row in every mining report table, under the parents that other chapters own.
void TestSchemaMining::insertReport(const QString& declarant)
{
    // The technician is a person shared by all reports.
    if (count(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), QStringLiteral("ResponsavelTecnicoLavraCPF = ?"),
              {technician}) == 0)
        QVERIFY(insertRow(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), declarant));
    // These five go in first, in this order, so that the rows of the mining tables find their
    // parents when foreign keys are enforced. The function returns nothing because QVERIFY leaves
    // it with a plain return.
    for (const char* parent : {"tb_Minerador", "tb_VELM_Minerador", "tb_Proprietario_Usina", "tb_Usina",
                               "tb_Mov_Producao_Beneficiada_Substancia"})
        QVERIFY2(insertRow(QString::fromLatin1(parent), declarant), parent);
    // Follows the order of the list, which puts parents before children. A new table belongs after
    // the tables it refers to, or its insert is refused here under its own name.
    for (const QString& table : reportTables)
        QVERIFY2(insertRow(table, declarant), qPrintable(table));
}

// Counts in the working copy only, so a test sees the effect of its own statements and not the
// content of the built database.
int TestSchemaMining::count(const QString& table, const QString& where, const QVariantList& values) const
{
    return contaLinhas(work(), table, where, values);
}

// clang-format off
void TestSchemaMining::columns_data()
{
    // One row for each table, whose expected value is the full column list as a single string.
    // Changing, adding or moving a column in the schema means changing the string here in the same
    // place.
    QTest::addColumn<QString>("columns");
    // The table name is the row's tag and not a column of its own; columns() reads it back from
    // the tag. Each table can therefore have one row only, and the tag must be the exact table
    // name.
    const auto row = [](const char* table, const QString& columns) { QTest::newRow(table) << columns; };
    const auto text = [](const char* columns) { return QString::fromLatin1(columns); };
    // The shared key prefixes end in a comma so that the remaining columns can be appended
    // directly. This one has IdMina before the title and ends with the ore.
    const QString lineKey = text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,VELM,AnoVELM,IdMunicipio,IdMinerio,");
    // Not interchangeable with lineKey: here the title stands before IdMina and the key ends with
    // the ore group. The monthly royalty tables use this order.
    const QString cfemKey = text("MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMina,IdMunicipio,IdGrupoMinerio,");
    const QString buyerKey = text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio,CPF_CNPJ,");
    // For tables shared by mines and water complexes: a row fills IdMina or IdAguaMineral and
    // leaves the other empty.
    const QString unitKey = text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdAguaMineral,");
    // Unlike the key prefixes this run has no comma at its end, so whatever follows must bring
    // one, as the technician's table does with ",UltimaAtualizacao".
    const QString phones = text("TelefoneFixo1,TelefoneFixo2,TelefoneFixo3,TelefoneFax1,TelefoneFax2,TelefoneFax3,"
                                "TelefoneCelular1,TelefoneCelular2,TelefoneCelular3");

    // The adjacent literals join into one string, so the line breaks mean nothing, but a comma
    // missing at the end of a piece would merge two column names.
    row("tb_Mina_Minerador",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,DescMina,Endereco,IdMunicipio,IdSubstancia,InicioOperacao,"
             "GrauMecanizacao,OperadaPorTerceiros,VidaUtilMina,ProdutividadeMaoDeObra,UnidProdutividadeMedia,"
             "CapacidadeInstaladaROM,UnidCapacidadeTotalROM,RelacaoEsterilMinerio,UsoExplosivo,ProfundidadeAtual,"
             "ProfundidadeProjetada,QtdFrenteLavra,"
             "EstrutOrganizPCMSO,EstrutOrganizPGR,EstrutOrganizPPRA,EstrutOrganizSESMT,EstrutOrganizCIPAMIN,"
             "Horas_Homem_Trabalho_Sem01,Horas_Homem_Trabalho_Sem02,Total_Dias_Perdidos_Acidente_Sem01,"
             "Total_Dias_Perdidos_Acidente_Sem02,Total_Dias_Perdidos_Doenca_Sem01,Total_Dias_Perdidos_Doenca_Sem02,"
             "InvestimentoAnoBase,ISO9000,ISO1400,ComposCapitalNacional,ComposCapitalEstrangeiro,"
             "NumeroLicencaOperacao,DataValidade,OrgaoAmbientalEmissor,ProgRecupAreasDegradadas,AreaReflorestada,"
             "EsterilTotalGerado,EstrutOrganizEIA,EstrutOrganizPCA,EstrutOrganizPRADE,EstrutOrganizRIMA,"
             "IdIdade,IdModeloGenetico,IdMorfologia,Litologia,Paragenese,"
             "PesquisaMineral,LevantamentoGeologicoArea,LevantamentoGeofisicoArea,IdEscalaMapa,"
             "MapaGeologicoPlanimetrica,MapaGeologicoPlanialtimetrica,PocoQtd,PocoMetragem,TrincheiraQtd,"
             "TrincheiraMetragem,TunelGaleriaQtd,TunelGaleriaMetragem,QtdAcidentesFatais"));
    row("tb_Mina_Minerador_Metodo_Lavra", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMetodoLavra,RecuperacaoLavra"));
    row("tb_Mina_Minerador_Fase_Exaustao", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdFaseExaustao"));
    row("tb_Mina_Posicionamento_Geopolitico", unitKey + text("IdPosicionamentoGeopolitico"));
    // Central belongs to the row's identity and is not just a detail:
    // polygonAndCentralPointShareNumbers stores two rows that differ in it alone.
    row("tb_Coordenada_Geografica_Mina",
        unitKey + text("IdCoordenadaGeografica,Ponto,Posicionamento,Latitude,Longitude,Central"));
    row("tb_Metodo_Lavra", text("IdMetodoLavra,DescMetodoLavra,ModalidadeMetodoLavra"));
    row("tb_Fase_Exaustao", text("IdFaseExaustao,DescFaseExaustao"));
    row("tb_Posicionamento_Geopolitico", text("IdPosicionamentoGeopolitico,DescPosicionamentoGeopolitico"));
    row("tb_Operador_Mina",
        text("OperadorMinaCPF_CNPJ,Nome,NomeFantasia,Sigla,IdGrupoEmpresarial,IdNaturezaJuridica,"
             "IdAtividadeEconomicaPrincipal,Endereco,Bairro,IdMunicipio,CEP,CaixaPostal,HomePage,Email,") + phones);
    row("tb_Mina_Operada_Terceiros", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,OperadorMinaCPF_CNPJ"));
    row("tb_Responsavel_Tecnico_Lavra",
        text("ResponsavelTecnicoLavraCPF,Nome,IdProfissao,NumeroCREA,IdJurisdicaoCREA,Endereco,Bairro,CEP,"
             "IdMunicipio,CaixaPostal,HomePage,Email,") + phones
            + text(",UltimaAtualizacao,DescProfissaoOutros,CONFEA_CREA"));
    row("tb_Mina_Minerador_Responsavel_Tecnico_Lavra",
        unitKey + text("ResponsavelTecnicoLavraCPF,ResponsavelTecnicoLavraPeriodoInicial,"
                       "ResponsavelTecnicoLavraPeriodoFinal,ResponsavelTecnicoLavraNumeroART,"
                       "ResponsavelTecnicoLavraDataArt,ResponsavelTecnicoLavraIdJurisdicaoART,"
                       "ResponsavelTecnicoLavraFrequenciaAssistencia,DescFreqAssistenciaOutros"));
    row("tb_Recurso_Mineral_Minerio",
        text("MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMina,IdMinerio,Massa_VolumeReservaMedida,"
             "Massa_VolumeReservaIndicada,Massa_VolumeReservaInferida,Massa_VolumeReservaMineravel,"
             "ReavaliacaoReserva,AlteracaoPAE"));
    row("tb_Recurso_Mineral_Substancia",
        text("MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMina,IdMinerio,IdSubstancia,TeorReservaMedida,"
             "TeorReservaIndicada,TeorReservaInferida,TeorReservaMineravel,ContidoReservaMedida,"
             "ContidoReservaIndicada,ContidoReservaInferida,ContidoReservaMineravel"));
    // The Inclusao column tells rows added by the user from installed ones; the catalogue facts
    // require that no installed row has it set.
    row("tb_Substancia_Minerio", text("IdMinerio,IdSubstancia,Inclusao"));
    row("tb_Mina_Minerador_Minerio", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio"));
    row("tb_Mina_Minerador_Metodo_Geofisico", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMetodoGeofisico"));
    row("tb_Mina_Minerador_Tipo_Amostragem", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdTipoAmostragem"));
    row("tb_Mina_Minerador_Tipo_Sondagem",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdTipoSondagem,Quantidade,Metragem"));
    row("tb_Morfologia", text("IdMorfologia,DescMorfologia"));
    row("tb_Modelo_Genetico", text("IdModeloGenetico,DescModeloGenetico"));
    row("tb_Idade", text("IdIdade,DescIdade"));
    row("tb_Escala_Mapa", text("IdEscalaMapa,DescEscalaMapa"));
    row("tb_Metodo_Geofisico", text("IdMetodoGeofisico,DescMetodoGeofisico"));
    row("tb_Tipo_Amostragem", text("IdTipoAmostragem,DescTipoAmostragem"));
    row("tb_Tipo_Sondagem", text("IdTipoSondagem,DescTipoSondagem"));
    row("tb_Recurso_Mineral_Substancia_KVT",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,VELM,AnoVELM,IdMinerio,IdSubstancia,IdSubstanciaKVT,Percentual,"
             "PermiteAlteracao"));
    row("tb_Mov_Producao_Bruta_Substancia_KVT",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,VELM,AnoVELM,IdMinerio,IdMunicipio,IdSubstancia,IdSubstanciaKVT,"
             "Percentual,PermiteAlteracao"));
    // The one KVT table without mine or title: it hangs on the plant and its product, so
    // titleCascade skips it while plantOwnerCascade checks it.
    row("tb_Mov_Producao_Beneficiada_Substancia_KVT",
        text("MineradorCPF_CNPJ,AnoBaseZev,ProprietarioCPF_CNPJ,IdUsina,IdMinerio,IdProdutoBeneficiado,IdSubstancia,"
             "IdSubstanciaKVT,Percentual,PermiteAlteracao"));
    row("tb_Substancia_KVT", text("IdSubstanciaKVT,DescSubstanciaKVT"));
    row("tb_Relacao_Substancia_ZEV_KVT", text("IdSubstancia,IdSubstanciaKVT"));
    row("tb_Relacao_Substancia_KVT_Produto_Beneficiado", text("IdSubstanciaKVT,IdProdutoBeneficiado"));
    row("tb_Uso_Destinacao", text("IdUsoDestinacao,DescUsoDestinacao,DescGrupoUsoDestinacao,Inclusao"));
    row("tb_Produto_Bruto_Comercializado", text("IdProdutoBruto,DescProdutoBruto,Unidade,Inclusao"));
    row("tb_Minerio", text("IdMinerio,DescMinerio,Unidade,Inclusao"));
    row("tb_Mov_Producao_Bruta_Minerio",
        lineKey + text("EstoqueInicial,EstoqueFinal,AjusteEstoque,SinalAjusteEstoque,VendaBrutaMinerio,"
                       "ProduzidoTerrenoTerceiro"));
    row("tb_Mov_Producao_Bruta_Producao", lineKey + months("QtdProducao"));
    row("tb_Mov_Producao_Bruta_Venda", lineKey + months("QtdVenda", "ValorVenda"));
    row("tb_Mov_Producao_Bruta_Tratamento", lineKey + months("QtdTratamento"));
    row("tb_Mov_Producao_Bruta_Consumo", lineKey + months("QtdConsumo", "ValorConsumo"));
    row("tb_Mov_Producao_Bruta_Transf_Tratamento", lineKey + months("QtdTransfTratamento"));
    row("tb_Mov_Producao_Bruta_Transf_Transformacao",
        lineKey + months("QtdTransfTransformacao", "ValorTransfTransformacao"));
    // Written out in full because IdSubstancia stands before IdMinerio here, so lineKey, which
    // ends with the ore, does not fit.
    row("tb_Mov_Producao_Bruta_Substancia",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,VELM,AnoVELM,IdMunicipio,IdSubstancia,IdMinerio,Teor,Contido"));
    // Neither prefix fits: the title comes before the mine as in cfemKey, but an ore number takes
    // the place of the group.
    row("tb_Minerio_Transferencia_Usina",
        text("MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMina,IdMunicipio,IdMinerio,ProprietarioCPF_CNPJ,IdUsina,"
             "Quantidade,UsinaPropriaMina"));
    // The group and its detail table put IdMina before the title, while their monthly child tables
    // below use cfemKey with the title first. A copy by position must follow each table's own
    // order.
    row("tb_CFEM_Grupo_Minerio",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,VELM,AnoVELM,IdMunicipio,IdGrupoMinerio,DescGrupoMinerio,"
             "CreditoCFEM"));
    row("tb_CFEM_Grupo_Minerio_Detalhe",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,VELM,AnoVELM,IdMunicipio,IdGrupoMinerio,IdMinerio,"
             "IdSubstanciaAgrupadora,id"));
    row("tb_CFEM_Producao_Bruta_Apurada", cfemKey + months("ValorApurado"));
    row("tb_CFEM_Producao_Bruta_Deducao", cfemKey + months("ValorDeducao"));
    row("tb_CFEM_Producao_Bruta_ICMS_Recolhido", cfemKey + months("ICMSRecolhido"));
    row("tb_CFEM_Producao_Bruta_Recolhida", cfemKey + months("ValorRecolhida"));
    // The values here are named after a month of competence rather than an amount, but the series
    // is built in the same way, twelve columns from Jan to Dez.
    row("tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia", cfemKey + months("MesCompetenciaRecolhida"));
    row("tb_Mov_Producao_Bruta_Projecao",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio,CaracteristicaFisica,CaracteristicaQuimica,"
             "ProjecaoBrutaAnoMais1,ProjecaoBrutaAnoMais2,ProjecaoBrutaAnoMais3"));
    row("tb_Mov_Producao_Bruta_Subproduto", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio,IdSubstancia"));
    // IdNumRegistro must be unique across reports, which is why the fixture gives each declarant
    // its own number. The municipality table below repeats it.
    row("tb_Mina_Distribuicao_Mercado_Consumidor",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio,IdPais,IdUF,IdNumRegistro,ParticipPercentualAproximada"));
    row("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio,IdPais,IdUF,IdNumRegistro,IdMunicipio,"
             "ParticipPercentualAproximada"));
    row("tb_Mina_Consumo_Setorial",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMinerio,IdUsoDestinacao,PercentualConsumo"));
    row("tb_Mina_Mercado_Consumidor", buyerKey + text("MercadoConsumidor,Nome,Quantidade,Valor"));
    row("tb_Mina_Mercado_Consumidor_Municipio", buyerKey + text("IdMunicipio"));
    row("tb_Mina_Mercado_Consumidor_Pais", buyerKey + text("IdPais"));
    row("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso", buyerKey + text("IdUsoDestinacao"));
    row("tb_Minerio_Produto_Bruto", text("IdMinerio,IdProdutoBruto,Inclusao"));
    row("tb_Produto_Bruto_Uso", text("IdProdutoBruto,IdUsoDestinacao,Inclusao"));
    // Grouped by mine alone, without the title and municipality that the royalty groups carry, so
    // a renumbered title does not concern these three tables.
    row("tb_Mina_Minerador_Grupo_Minerio",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdGrupoMinerio,DescGrupoMinerio,Producao,CustoBeneficiamento"));
    row("tb_Mina_Minerador_Grupo_Minerio_Detalhe",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdGrupoMinerio,IdMinerio,IdSubstanciaAgrupadora,id"));
    row("tb_Mina_Minerador_Grupo_Minerio_Custo",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdGrupoMinerio,IdCusto,Custo"));
    row("tb_Custo", text("IdCusto,DescCusto"));
    row("tb_Mina_Minerador_Mao_Obra",
        unitKey + text("Periodo,IdMaoObra,QtdEmpregados,QtdTerceirizados,QtdCooperativados"));
    row("tb_Mina_Minerador_Acidente_Trabalho", unitKey + text("IdAcidenteTrabalho,QtdRegistrada"));
    row("tb_Mina_Minerador_Dano",
        unitKey + text("IdCategoriaDano,QtdRegistrada,DoencaProfissional,AcidenteTrabalho"));
    row("tb_Mina_Minerador_Doenca_Profissional", unitKey + text("IdDoencaProfissional,RegistroAnoBase"));
    row("tb_Mao_Obra", text("IdMaoObra,DescMaoObra,Mina,Usina,AguaMineral"));
    row("tb_Acidente_Trabalho", text("IdAcidenteTrabalho,DescAcidenteTrabalho,Mina,Usina,AguaMineral"));
    row("tb_Categoria_Dano", text("IdCategoriaDano,DescCategoriaDano,AcidenteTrabalho,DoencaProfissional"));
    row("tb_Doenca_Profissional", text("IdDoencaProfissional,DescDoencaProfissional"));
    row("tb_Mina_Minerador_Investimento",
        unitKey + text("IdInvestimento,InvestimentoRealizado,InvestimentoPrevisto"));
    row("tb_Mina_Minerador_Projeto",
        unitKey + text("IdProjeto,Nome,TipoProjeto,AnoInicialPrevisto,AnoFinalPrevisto,SituacaoAnoBase"));
    row("tb_Investimento", text("IdInvestimento,DescInvestimento,Mina,Usina,AguaMineral"));
    row("tb_Mina_Impacto_Ambiental", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdImpactoAmbiental"));
    row("tb_Mina_Medida_Controle_Monitoramento",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdMedidaControleMonitoramento"));
    row("tb_Mina_Acidente_Ambiental", text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdAcidenteAmbiental"));
    // The lower-case name is how the schema spells it. SQLite would accept any case in a query,
    // but the string comparison here does not.
    row("tb_Impacto_Ambiental", text("IdImpactoAmbiental,descimpactoambiental,Mina,Usina"));
    row("tb_Medida_Controle_Monitoramento",
        text("IdMedidaControleMonitoramento,descMedidaControleMonitoramento,Mina,Usina"));
    row("tb_Acidente_Ambiental", text("IdAcidenteAmbiental,DescAcidenteAmbiental"));
    row("tb_Insumo", text("IdInsumo,DescInsumo,Mina,Usina,AguaMineral"));
    row("tb_Mina_Minerador_Maquina_Equipamento",
        text("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdTipoMaquinaEquipamento,CondicaoPropriedade,AdquiridoNoAnoBase,"
             "Quantidade,CapacidadeNominal"));
    row("tb_Tipo_Maquina_Equipamento",
        text("IdTipoMaquinaEquipamento,DescTipoMaquinaEquipamento,Mina,Usina,AguaMineral"));
}
// clang-format on

void TestSchemaMining::columns()
{
    QFETCH(QString, columns);
    // The tag set by the row lambda is the table name, so a failing row also names its table.
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    const QString names = esquema.colunas(table);
    // An empty result is reported as a missing table, which is clearer than a long mismatch
    // against an empty string.
    QVERIFY2(!names.isEmpty(), qPrintable(table + QStringLiteral(" is missing")));
    // Comparing the joined names in one go catches a missing, extra, renamed or moved column
    // alike.
    QCOMPARE(names, columns);
}

// clang-format off
void TestSchemaMining::catalogueFacts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // Each fact is one SQL query that yields a single text, and several numbers are packed into it
    // with '|'. Most conditions are written as <> 0, which counts as 1 or 0 in SQLite, so sum()
    // over them counts rows.
    const auto fact = [](const char* name, const char* sql, const char* expected) {
        // UTF-8 is needed because some queries and expected values contain accents and signs such
        // as m².
        QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(expected);
    };

    // Mining methods: the three modality queries of the mine screen.
    fact("open-pit methods are 1 to 14",
         "SELECT group_concat(IdMetodoLavra) FROM (SELECT IdMetodoLavra FROM tb_Metodo_Lavra"
         " WHERE ModalidadeMetodoLavra = '0' ORDER BY IdMetodoLavra)",
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    // Method 28 is left out by the query, so the list still matches whether or not that row
    // exists.
    fact("underground methods without 28 are 15 to 27",
         "SELECT group_concat(IdMetodoLavra) FROM (SELECT IdMetodoLavra FROM tb_Metodo_Lavra"
         " WHERE ModalidadeMetodoLavra = '1' AND IdMetodoLavra <> 28 ORDER BY IdMetodoLavra)",
         "15,16,17,18,19,20,21,22,23,24,25,26,27");
    // The facts above leave 13 open-pit methods without 14 and 13 underground ones without 28.
    // Since this query does not look at the modality, a total of 26 also shows that no further
    // method has another modality.
    fact("both modalities without the catch-alls give 26 methods",
         "SELECT count(*) FROM tb_Metodo_Lavra WHERE IdMetodoLavra NOT IN (14, 28)", "26");
    // The count only has to reach 13, so the last part is 1 for any larger number too. If position
    // 13 were missing, its empty name would make the whole text NULL and the fact would fail.
    fact("position 13 is Outros after 13 other positions",
         "SELECT (SELECT DescPosicionamentoGeopolitico FROM tb_Posicionamento_Geopolitico"
         " WHERE IdPosicionamentoGeopolitico = 13) || '|' || (count(*) >= 13)"
         " FROM tb_Posicionamento_Geopolitico WHERE IdPosicionamentoGeopolitico <> 13",
         "Outros|1");
    fact("six drilling types", "SELECT count(*) FROM tb_Tipo_Sondagem", "6");

    // Cost sheet: first eight rows in stored order, sub-totals fourth and eighth, no code 8.
    fact("cost items in stored order",
         "SELECT group_concat(IdCusto || ':' || DescCusto, '|') FROM (SELECT IdCusto, DescCusto FROM tb_Custo"
         " ORDER BY rowid LIMIT 8) WHERE IdCusto = 8 OR DescCusto LIKE 'Sub-total%'",
         "4:Sub-total direto|9:Sub-total indireto");
    // Offsets start at 0, so 3 and 7 pick the fourth and eighth rows. The order is that of rowid,
    // so inserting a cost item earlier in the table would move both sub-totals.
    fact("cost sub-totals at positions 4 and 8",
         "SELECT (SELECT DescCusto FROM tb_Custo ORDER BY rowid LIMIT 1 OFFSET 3) || '|'"
         " || (SELECT DescCusto FROM tb_Custo ORDER BY rowid LIMIT 1 OFFSET 7)",
         "Sub-total direto|Sub-total indireto");

    // Labour catalogues: sizes of the grids of mines, plants and water complexes.
    fact("workforce categories per unit kind fit seven rows",
         "SELECT sum(Mina <> 0 AND IdMaoObra <> 2) || '|' || sum(Usina <> 0) || '|' || sum(AguaMineral <> 0 AND IdMaoObra <> 2)"
         " || '|' || sum(IdMaoObra = 2 AND (Mina <> 0 OR AguaMineral <> 0)) FROM tb_Mao_Obra",
         "7|7|7|0");
    // One accident catalogue serves three kinds of unit through its flags, and a row may count for
    // more than one of them.
    fact("accident kinds: 14 for mines, 9 for plants and water",
         "SELECT sum(Mina <> 0) || '|' || sum(Usina <> 0) || '|' || sum(AguaMineral <> 0) FROM tb_Acidente_Trabalho",
         "14|9|9");
    // The last part joins the description of category 5 with its two flags, so the flags must be
    // stored as exactly 1 and 1 to give the final 11.
    fact("damage categories: five per list, 5 simple medical assistance in both",
         "SELECT sum(AcidenteTrabalho <> 0) || '|' || sum(DoencaProfissional <> 0) || '|'"
         " || (SELECT DescCategoriaDano || AcidenteTrabalho || DoencaProfissional FROM tb_Categoria_Dano"
         " WHERE IdCategoriaDano = 5) FROM tb_Categoria_Dano",
         "5|5|Simples assistência médica11");
    fact("seventeen occupational diseases", "SELECT count(*) FROM tb_Doenca_Profissional", "17");

    // Investments: item 30 Outros, nine mine, five plant and nine water items besides it.
    fact("investment item 30 is Outros, not a water item",
         "SELECT DescInvestimento || Mina || Usina || AguaMineral FROM tb_Investimento WHERE IdInvestimento = 30",
         "Outros110");
    // Item 30 is excluded from all three counts, and item 12 from the water count only, so the
    // nine water items are those other than both.
    fact("investment items per unit kind",
         "SELECT sum(Mina <> 0) || '|' || sum(Usina <> 0) || '|' || sum(AguaMineral <> 0 AND IdInvestimento <> 12)"
         " FROM tb_Investimento WHERE IdInvestimento <> 30",
         "9|5|9");

    // Environment.
    fact("impact 13 is Outros for mines and plants",
         "SELECT descimpactoambiental || Mina || Usina FROM tb_Impacto_Ambiental WHERE IdImpactoAmbiental = 13",
         "Outros11");
    // Two comparisons joined as text give 11 when both flags are set and 10 or 01 when one is. No
    // row at all gives no 11 either.
    fact("measure 10 exists for mines and plants",
         "SELECT (Mina <> 0) || (Usina <> 0) FROM tb_Medida_Controle_Monitoramento"
         " WHERE IdMedidaControleMonitoramento = 10",
         "11");
    fact("environmental accident 8 exists", "SELECT count(*) FROM tb_Acidente_Ambiental WHERE IdAcidenteAmbiental = 8",
         "1");
    // Tests for at least one row and not for a number, so more machine types may be added freely.
    fact("a machine type for water complexes",
         "SELECT count(*) > 0 FROM tb_Tipo_Maquina_Equipamento WHERE AguaMineral <> 0", "1");

    // Ores: above the products, every id the import converts to is there.
    fact("ores start at 583 and products stay below",
         "SELECT min(IdMinerio) >= 583 AND (SELECT max(IdProdutoBeneficiado) < 583 FROM tb_Produto_Beneficiado)"
         " FROM tb_Minerio",
         "1");
    // The list holds 28 different ids, so a single absent one lowers the count to 27. An id added
    // to the list must raise the expected number with it.
    fact("every converted ore id exists",
         "SELECT count(*) FROM tb_Minerio WHERE IdMinerio IN (595, 601, 608, 604, 763, 765, 658, 782, 757, 779,"
         " 619, 620, 621, 707, 650, 652, 684, 694, 776, 696, 758, 669, 698, 692, 702, 651, 643, 600)",
         "28");
    // Letter case and the raised figures count in this comparison. An empty unit stored as NULL is
    // not counted by NOT IN, so this fact speaks only of units that have a value.
    fact("ore units are those the ore dialog offers",
         "SELECT count(*) FROM tb_Minerio WHERE Unidade NOT IN ('g', 'Kg', 't', 'm²', 'm³', 'ct')", "0");
    // Adds the counts of six tables. As none can be negative, a total of 0 means each is 0.
    // userOreNumberedAfterInstalledOres depends on this when it looks for the one ore with
    // Inclusao = 1.
    fact("installed extendable rows are not user rows",
         "SELECT (SELECT count(*) FROM tb_Minerio WHERE Inclusao <> 0) + (SELECT count(*) FROM tb_Uso_Destinacao"
         " WHERE Inclusao <> 0) + (SELECT count(*) FROM tb_Produto_Bruto_Comercializado WHERE Inclusao <> 0)"
         " + (SELECT count(*) FROM tb_Substancia_Minerio WHERE Inclusao <> 0) + (SELECT count(*)"
         " FROM tb_Minerio_Produto_Bruto WHERE Inclusao <> 0) + (SELECT count(*) FROM tb_Produto_Bruto_Uso"
         " WHERE Inclusao <> 0)",
         "0");

    // Relation catalogues point at rows that exist (they name other chapters' catalogues).
    fact("ore-substance relations name existing rows",
         "SELECT count(*) FROM tb_Substancia_Minerio r WHERE NOT EXISTS (SELECT 1 FROM tb_Minerio m"
         " WHERE m.IdMinerio = r.IdMinerio) OR NOT EXISTS (SELECT 1 FROM tb_Substancia s"
         " WHERE s.IdSubstancia = r.IdSubstancia)",
         "0");
    // A relation row is counted when either end is missing, so 0 means that both ends of every
    // pair exist. The neighbouring facts work the same way.
    fact("substance-KVT relations name existing rows",
         "SELECT count(*) FROM tb_Relacao_Substancia_ZEV_KVT r WHERE NOT EXISTS (SELECT 1 FROM tb_Substancia s"
         " WHERE s.IdSubstancia = r.IdSubstancia) OR NOT EXISTS (SELECT 1 FROM tb_Substancia_KVT k"
         " WHERE k.IdSubstanciaKVT = r.IdSubstanciaKVT)",
         "0");
    fact("product-KVT relations name existing rows",
         "SELECT count(*) FROM tb_Relacao_Substancia_KVT_Produto_Beneficiado r WHERE NOT EXISTS (SELECT 1"
         " FROM tb_Produto_Beneficiado p WHERE p.IdProdutoBeneficiado = r.IdProdutoBeneficiado) OR NOT EXISTS"
         " (SELECT 1 FROM tb_Substancia_KVT k WHERE k.IdSubstanciaKVT = r.IdSubstanciaKVT)",
         "0");
    // Two chained relations, ore to raw product and raw product to use, are added together, so a
    // broken pair in either gives a number above 0.
    fact("raw product relations name existing rows",
         "SELECT (SELECT count(*) FROM tb_Minerio_Produto_Bruto r WHERE NOT EXISTS (SELECT 1 FROM tb_Minerio m"
         " WHERE m.IdMinerio = r.IdMinerio) OR NOT EXISTS (SELECT 1 FROM tb_Produto_Bruto_Comercializado p"
         " WHERE p.IdProdutoBruto = r.IdProdutoBruto)) + (SELECT count(*) FROM tb_Produto_Bruto_Uso r"
         " WHERE NOT EXISTS (SELECT 1 FROM tb_Produto_Bruto_Comercializado p WHERE p.IdProdutoBruto ="
         " r.IdProdutoBruto) OR NOT EXISTS (SELECT 1 FROM tb_Uso_Destinacao u WHERE u.IdUsoDestinacao ="
         " r.IdUsoDestinacao))",
         "0");
}
// clang-format on

void TestSchemaMining::catalogueFacts()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    // The answer is compared as text, so a count of 28 is expected as "28" and a true condition as
    // "1".
    QCOMPARE(esquema.fato(sql), expected);
}

// Tables shared by mines and water complexes: a mine and a complex with the same number keep
// separate rows, while a second row for the same unit and key is refused, although one unit
// column is always empty.
// clang-format off
void TestSchemaMining::unitKeys_data()
{
    QTest::addColumn<QString>("table");
    // The same nine tables that are built on unitKey in columns_data. Another table with both unit
    // columns would belong in both places.
    for (const char* table : {"tb_Mina_Posicionamento_Geopolitico", "tb_Coordenada_Geografica_Mina",
                              "tb_Mina_Minerador_Responsavel_Tecnico_Lavra", "tb_Mina_Minerador_Mao_Obra",
                              "tb_Mina_Minerador_Acidente_Trabalho", "tb_Mina_Minerador_Dano",
                              "tb_Mina_Minerador_Doenca_Profissional", "tb_Mina_Minerador_Investimento",
                              "tb_Mina_Minerador_Projeto"})
        QTest::newRow(table) << QString::fromLatin1(table);
}
// clang-format on

void TestSchemaMining::unitKeys()
{
    QFETCH(QString, table);
    // Only the declarant and the technician are inserted as parents, not a mine or a complex. The
    // inserts below thus expect these tables to accept a unit number without its unit row.
    QVERIFY(insertRow(QStringLiteral("tb_Minerador"), declarantA));
    QVERIFY(insertRow(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), declarantA));
    // Turns the fixture row into one of a water complex: IdMina is emptied and the complex gets
    // the same number 1 that the mine has. Central is emptied as well, a value the coordinates
    // table must also accept in a row.
    const QHash<QString, QVariant> complex = {{QStringLiteral("IdMina"), QVariant()},
                                              {QStringLiteral("IdAguaMineral"), 1},
                                              {QStringLiteral("Central"), QVariant()}};
    QVERIFY(insertRow(table, declarantA));
    QVERIFY(insertRow(table, declarantA, complex));
    // SQL treats two NULLs as different in an ordinary unique key, so a key over both unit columns
    // would let the repeated row in. These two refusals show that the schema covers the empty
    // column for mines and for complexes.
    QVERIFY(!insertRow(table, declarantA));
    QVERIFY(!insertRow(table, declarantA, complex));
    // The mine's row and the complex's row remain, and the refused inserts left nothing behind.
    QCOMPARE(count(table, QStringLiteral("MineradorCPF_CNPJ = ?"), {declarantA}), 2);
}

void TestSchemaMining::polygonAndCentralPointShareNumbers()
{
    QVERIFY(insertRow(QStringLiteral("tb_Minerador"), declarantA));
    const QString table = QStringLiteral("tb_Coordenada_Geografica_Mina");
    // N is already the fixture's value for Central; giving it here sets the pair N and S side by
    // side. The coordinate number is not given, so insertRow's rule fills it with 1 both times.
    QVERIFY(insertRow(table, declarantA, {{QStringLiteral("Central"), QStringLiteral("N")}}));
    QVERIFY(insertRow(table, declarantA, {{QStringLiteral("Central"), QStringLiteral("S")}}));
    // Two rows with mine 1 and number 1 can only coexist if Central is part of the key. A table
    // keyed on the number alone would have refused the second insert.
    QCOMPARE(count(table, QStringLiteral("IdMina = 1 AND IdCoordenadaGeografica = 1"), {}), 2);
}

void TestSchemaMining::userOreNumberedAfterInstalledOres()
{
    // Has to be read before the insert, otherwise the new ore would itself be the greatest.
    const int greatest = escalar(work(), QStringLiteral("SELECT max(IdMinerio) FROM tb_Minerio")).toInt();
    // No id is given, so the database assigns it. If the greatest installed ore were 800, the new
    // one would have to be 801; a lower free number would not do.
    executa(work(), QStringLiteral("INSERT INTO tb_Minerio (DescMinerio, Unidade, Inclusao) VALUES (?, ?, 1)"),
            {QStringLiteral("Minério do usuário"), QStringLiteral("t")});
    // Finds the new row by its flag and not by its name, which works because no installed ore has
    // Inclusao set.
    QCOMPARE(escalar(work(), QStringLiteral("SELECT IdMinerio FROM tb_Minerio WHERE Inclusao = 1")).toInt(),
             greatest + 1);
}

// Rule of the declarant row: a corrected id reaches every row of the report, a deleted report
// takes its rows along, and the other report keeps its rows with the same mine and title numbers.
// clang-format off
void TestSchemaMining::declarantCascade_data()
{
    // The number in the second column plays two parts: it is the expected row count under the new
    // id and also tells the test which values to bind.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("rowsUnderNewId");
    QTest::newRow("id corrected")
        << QStringLiteral("UPDATE tb_Minerador SET MineradorCPF_CNPJ = ? WHERE MineradorCPF_CNPJ = ?") << 1;
    QTest::newRow("report deleted") << QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?") << 0;
}
// clang-format on

void TestSchemaMining::declarantCascade()
{
    QFETCH(QString, statement);
    QFETCH(int, rowsUnderNewId);
    insertReport(declarantA);
    insertReport(declarantB);
    // The update has two placeholders, the new id first and the old one second; the delete has
    // only the old id. A row count of 0 selects the shorter list, so a statement added to the data
    // must fit one of these forms.
    executa(work(), statement, rowsUnderNewId ? QVariantList{declarantNew, declarantA} : QVariantList{declarantA});
    for (const QString& table : reportTables) {
        const QString where = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
        // Three counts for each table: nothing left under the old id, one row moved or none after
        // a delete, and the second report untouched. The table name in the message shows which
        // relation lacks its cascade.
        QVERIFY2(count(table, where, {declarantA, baseYear}) == 0, qPrintable(table));
        QVERIFY2(count(table, where, {declarantNew, baseYear}) == rowsUnderNewId, qPrintable(table));
        QVERIFY2(count(table, where, {declarantB, baseYear}) == 1, qPrintable(table));
    }
}

// Rule of the title: a renumbered title carries every row that names it, in this report only.
void TestSchemaMining::titleCascade()
{
    insertReport(declarantA);
    insertReport(declarantB);
    // Only the first report's title is renumbered. Both reports use 000123, so the declarant in
    // the condition is what separates them.
    executa(work(), QStringLiteral("UPDATE tb_VELM_Minerador SET VELM = ? WHERE MineradorCPF_CNPJ = ? AND VELM = ?"),
            {velmNew, declarantA, velm});
    int titled = 0;
    for (const QString& table : reportTables) {
        // Looks for the exact column name in the table's list, so tables that do not carry the
        // title are passed over and a new table with the title joins the check by itself.
        if (!colunasDaTabela(built(), table).contains(QStringLiteral("VELM")))
            continue;
        ++titled;
        const QString where = QStringLiteral("MineradorCPF_CNPJ = ? AND VELM = ?");
        QVERIFY2(count(table, where, {declarantA, velm}) == 0, qPrintable(table));
        // The count of 1 matters as much as the 0 before it: rows that were deleted instead of
        // renumbered would satisfy the first check alone.
        QVERIFY2(count(table, where, {declarantA, velmNew}) == 1, qPrintable(table));
        QVERIFY2(count(table, where, {declarantB, velm}) == 1, qPrintable(table));
    }
    // Keeps the loop from passing with nothing checked. The 20 are four resource and KVT tables,
    // eight of the raw production movement, the ore transfer and seven royalty tables. A table
    // that gains or loses the title changes this number.
    QCOMPARE(titled, 20);
}

// Rows below a deleted parent row go with it, so that a later parent with the same key does not
// inherit them; the other report's rows under the same key stay.
// clang-format off
void TestSchemaMining::parentDeleteCascade_data()
{
    // Each row names a parent and the tables that must lose their rows with it. The names must be
    // tables filled by insertReport, since the test expects one surviving row from the second
    // report.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("reserve substance")
        << QStringLiteral("tb_Recurso_Mineral_Substancia") << QStringList{QStringLiteral("tb_Recurso_Mineral_Substancia_KVT")};
    // This parent is not in reportTables; insertReport adds it with the rows that belong to other
    // chapters.
    QTest::newRow("beneficiated substance") << QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia")
                                            << QStringList{QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT")};
    // A royalty group has the most dependants here: its detail lines and the five monthly tables,
    // all tied to the group number.
    QTest::newRow("royalty ore group")
        << QStringLiteral("tb_CFEM_Grupo_Minerio")
        << QStringList{QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"), QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"),
                       QStringLiteral("tb_CFEM_Producao_Bruta_Deducao"),
                       QStringLiteral("tb_CFEM_Producao_Bruta_ICMS_Recolhido"),
                       QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida"),
                       QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia")};
    QTest::newRow("distribution line")
        << QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor")
        << QStringList{QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio")};
    // Here the parent is a plant and the child is ore sent to it, so the transfer must disappear
    // although the mine that sent it stays.
    QTest::newRow("plant") << QStringLiteral("tb_Usina") << QStringList{QStringLiteral("tb_Minerio_Transferencia_Usina")};
}
// clang-format on

void TestSchemaMining::parentDeleteCascade()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, children);
    insertReport(declarantA);
    insertReport(declarantB);
    // A table name cannot be a bound value, so it is put into the text in quotes, while the
    // declarant is bound. The condition needs no further key because the fixture holds one row per
    // report.
    executa(work(), QStringLiteral("DELETE FROM \"%1\" WHERE MineradorCPF_CNPJ = ?").arg(parent), {declarantA});
    const QString where = QStringLiteral("MineradorCPF_CNPJ = ?");
    for (const QString& child : children) {
        // The 0 is meaningful because insertReport has already verified that the row was inserted.
        QVERIFY2(count(child, where, {declarantA}) == 0, qPrintable(child));
        QVERIFY2(count(child, where, {declarantB}) == 1, qPrintable(child));
    }
    // The parent's siblings are not touched: the mine row and the movement head stay.
    QCOMPARE(count(QStringLiteral("tb_Mina_Minerador"), where, {declarantA}), 1);
    // Guards against a cascade that runs too far: clearing the whole mine would also satisfy the
    // loop above.
    QCOMPARE(count(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), where, {declarantA}), 1);
}

// A corrected technician CPF reaches the links of every report; a technician still linked stays.
void TestSchemaMining::technicianCascade()
{
    insertReport(declarantA);
    insertReport(declarantB);
    // The condition names no declarant, since there is a single technician row for all reports.
    executa(work(),
            QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET ResponsavelTecnicoLavraCPF = ?"
                           " WHERE ResponsavelTecnicoLavraCPF = ?"),
            {technicianNew, technician});
    const QString link = QStringLiteral("tb_Mina_Minerador_Responsavel_Tecnico_Lavra");
    // Two links, one from each report, must now have the new CPF, and none may keep the old one.
    QCOMPARE(count(link, QStringLiteral("ResponsavelTecnicoLavraCPF = ?"), {technicianNew}), 2);
    QCOMPARE(count(link, QStringLiteral("ResponsavelTecnicoLavraCPF = ?"), {technician}), 0);

    // The delete is expected to fail, so the error text must not be empty. Correcting a technician
    // cascades to the links, but deleting one does not: the row can go only when nothing refers to
    // it.
    QVERIFY(
        !erroAoExecutar(work(),
                        QStringLiteral("DELETE FROM tb_Responsavel_Tecnico_Lavra WHERE ResponsavelTecnicoLavraCPF = ?"),
                        {technicianNew})
             .isEmpty());
    // Both links are still there after the refused delete, which a cascading delete would have
    // removed.
    QCOMPARE(count(link, QStringLiteral("ResponsavelTecnicoLavraCPF = ?"), {technicianNew}), 2);
}

// A corrected plant owner id reaches the ore sent to the owner's plants, in this report only.
void TestSchemaMining::plantOwnerCascade()
{
    insertReport(declarantA);
    insertReport(declarantB);
    // The owner's id occurs in both reports, so the declarant in the condition limits the
    // correction to one owner row, in contrast to the technician.
    executa(work(),
            QStringLiteral("UPDATE tb_Proprietario_Usina SET ProprietarioCPF_CNPJ = ?"
                           " WHERE MineradorCPF_CNPJ = ? AND ProprietarioCPF_CNPJ = ?"),
            {ownerNew, declarantA, owner});
    const QString table = QStringLiteral("tb_Minerio_Transferencia_Usina");
    const QString where = QStringLiteral("MineradorCPF_CNPJ = ? AND ProprietarioCPF_CNPJ = ?");
    // The transfer row must have moved with its owner: one under the new id, none under the old,
    // and the second report's row still under the old id.
    QCOMPARE(count(table, where, {declarantA, ownerNew}), 1);
    QCOMPARE(count(table, where, {declarantA, owner}), 0);
    QCOMPARE(count(table, where, {declarantB, owner}), 1);
    // The beneficiated KVT rows also carry the owner's id and lie further down the plant's chain,
    // so the correction has to pass through every level between them.
    QCOMPARE(count(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"), where, {declarantA, ownerNew}), 1);
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSchemaMining)
#include "tst_schema_mining.moc"
