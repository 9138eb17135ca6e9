// The named queries: every command the screens open is registered and runs on the schema, the report
// restriction and further conditions are bound values (an apostrophe in a value is just data), the counts
// are exact, the catalogues are not restricted, a hierarchical command gives each parent row its own
// children, joins between report tables never mix two reports that use the same ids, figures come
// formatted as the grids show them, and the rows come in the order the screens list them.
#include "core/ComandosDados.h"

#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"

#include <QTest>

using namespace zev;

namespace {

// Fills a new database with reports that share ids on purpose, then opens the named commands on it
// and checks rows, counts, order and displayed text. init() stores three report headers, A for
// 2008 and 2007 and B for 2008, with their processes; preparaRelatorios() adds mines, plants,
// costs and movements for the tests that need them, and relies on the rows init() stored. The
// member chave says which report is open. Tests change it to look from another report, and init()
// sets it back to A for 2008.
const QString kA = QStringLiteral("11.111.111/0001-91");
const QString kB = QStringLiteral("22.222.222/0001-91");
const QString kDono = QStringLiteral("33.333.333/0001-91");

// Every command that a screen opens by name.
// clang-format off
const QStringList kComandos = {
    "VELMS", "PessoaJuridica", "PessoaFisica", "RepresentanteVELM", "CaracaterizacaoOperacioanlGeral",
    "MinasDadosBasicos", "AgrupamentoMina", "Minerio", "Rs_MaoObra", "Rs_Acidentes", "Rs_Doencas", "TecRespLavra",
    "MinaInvestimentos", "Substancia", "ReservaGrid", "ProdBrutoComercializado", "UsoDestinacao", "Rs_AcidentesUsina",
    "Rs_DoencasUsina", "Rs_MaoObraUsina", "Rs_MeioAmbienteMina", "AgrupamentoMinaSave", "Rs_Usina", "AguaInvestimento",
    "UsinaInvestimento", "CustoLavraMina", "Rs_Danos", "Rs_DanosUsina", "CustoProducaoAgua", "CustoProducaoAguaGird",
    "AguaMineral", "rs_tbSubst_VELM_Minerador_Agua", "Mina_Posicionamento_Geopolitico", "AguaMineralMovProducao",
    "MinaMovProducao", "ProprietarioUsina", "TecRespLavraAguaMineral", "InvValoresAguaMineral", "MercadoConsumidor1",
    "UsinaMercadoConsumidor", "UsinasCompl", "Coordenada_Geografica_Usina", "Metodos_Beneficiamento_Usina",
    "InvValoresUsina", "UsinaMovProducao", "AguaMineralMercadoConsumidor", "AguaMineralMovCFEM", "AguaMineralFonteGrid",
    "RSTbselecao", "DetalheTransferencia", "DetalheTransferenciaMinerio", "DetalhesMina", "AguaAgrupamento",
    "MinaMovProducaoCFEM", "UsinaMovProducaoCFEM", "RecuperaInvestimento", "RecuperaInvestimentoAgua",
    "RecuperaInvestmentoUsina", "Geologia", "PesquisaMineral", "Mina_Maquinas_Equipamentos",
    "Usina_Maquinas_Equipamentos", "ComposicaoSocietaria", "Diretoria", "MinaProdBrutaProjCaract",
    "MinaMercConsumidorDistribuicao", "MinaMercConsumidorDistribuicaoDetalhe", "UsinaMercConsumidorDistribuicao",
    "UsinaMercConsumidorDistribuicaoDetalhe", "AguaMercConsumidorDistribuicao", "AguaMercConsumidorDistribuicaoDetalhe",
    "UsinaProdBeneficiadaProjCaract", "AguaProjecao", "AguaClassificacaoFonte", "MatrizEnergetica", "LavraInsumo",
    "AguaInsumo", "BeneficiamentoInsumo", "MatrizHidrica", "Rs_DanosDP", "Rs_UsinaDanosDP",
    "Agua_Mineral_Maquinas_Equipamentos", "tb_CessaoArrendamento", "BalancoUsina", "Agrupamento_Maquinas_Insumos",
    "DetalheTransferenciaEntreUsinas", "CustoUsinaGrid", "CustoUsina"};

// Report A and report B (same base year) with mines, movement lines and investments under the same ids,
// and report A's plant with two cost groups, its ore feed and an energy matrix.
void preparaRelatorios()
{
    using teste::ProgramaTeste;
    // REPLACE, because the municipality catalogue is not empty in a new database and the id may be
    // taken. Mines 1, 3 and 4 of report A point to this row.
    ProgramaTeste::executa(QStringLiteral("INSERT OR REPLACE INTO tb_Municipio (IdMunicipio, DescMunicipio, IdUF) VALUES "
                                          "(32760, 'Município Um', 'MG')"));
    // Gives report B the same process, 123456 of 2005, that init() gave report A, so the two
    // differ only in the declarant.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                                          "IdDiplomaLegal) VALUES ('%1', '2008', '123456', '2005', 9001)")
                               .arg(kB));
    // Mine 1 of A has the figures the grid test reads, with '__/____' and '/' as masks left
    // unfilled. Mine 2 points to municipality 9999, which the basic-data list must not find in the
    // catalogue. Mines 3 and 4 have an accent and a small letter for the order test. Mine 1 of B
    // repeats A's id under another name.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina, IdMunicipio, InicioOperacao, "
        "ProfundidadeAtual, CapacidadeInstaladaROM, UnidCapacidadeTotalROM, RelacaoEsterilMinerio, OperadaPorTerceiros, "
        "AreaReflorestada, ProgRecupAreasDegradadas, InvestimentoAnoBase) VALUES "
        "('%1', '2008', 1, 'Mina Um', 32760, '__/____', 12345.6, 5, 't/ano', '/', 1, 1234.5, 'E', 'S'), "
        "('%1', '2008', 2, 'Mina sem município', 9999, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL), "
        "('%1', '2008', 3, 'Ébano', 32760, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL), "
        "('%1', '2008', 4, 'alfa', 32760, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL), "
        "('%2', '2008', 1, 'Mina B', 32760, '01/2000', 1, 1, 't/ano', '1/1', 0, 1, 'I', 'N')")
                               .arg(kA, kB));
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, "
        "IdMinerio) VALUES ('%1', '2008', 1, '123456', '2005', 32760, 583), ('%2', '2008', 1, '123456', '2005', 32760, 583)")
                               .arg(kA, kB));
    // The amounts are far apart so that a mix shows at once: A must read 100, and a join that
    // forgot the declarant would bring in B's 7000.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mov_Producao_Bruta_Producao (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, "
        "IdMinerio, QtdProducaoJan) VALUES ('%1', '2008', 1, '123456', '2005', 32760, 583, 100), "
        "('%2', '2008', 1, '123456', '2005', 32760, 583, 7000)")
                               .arg(kA, kB));
    // Only report B has a sale, so A's sales must come out null; any figure there would be B's.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mov_Producao_Bruta_Venda (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, "
        "IdMinerio, QtdVendaJan) VALUES ('%1', '2008', 1, '123456', '2005', 32760, 583, 300)")
                               .arg(kB));
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mina_Minerador_Investimento (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdInvestimento, "
        "InvestimentoRealizado) VALUES ('%1', '2008', 1, 1, 500), ('%2', '2008', 1, 1, 900)")
                               .arg(kA, kB));
    // For mine 4 process 000999 goes in before 000111, and the mine named 'alfa' goes in last, so
    // the order of insertion is not the order the screen must list.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, "
        "IdGrupoMinerio) VALUES ('%1', '2008', 1, '123456', '2005', 32760, 1), ('%1', '2008', 3, '123456', '2005', 32760, 1), "
        "('%1', '2008', 4, '000999', '2005', 32760, 1), ('%1', '2008', 4, '000111', '2001', 32760, 2)")
                               .arg(kA));

    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, "
                                          "ProprietarioCPF_CNPJ, Nome) VALUES ('%1', '2008', '%2', 'Dono')")
                               .arg(kA, kDono));
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                                          "IdUsina, DescUsina) VALUES ('%1', '2008', '%2', 7, 'Usina Sete'), "
                                          "('%1', '2008', '%2', 8, 'Usina Oito')")
                               .arg(kA, kDono));
    // Plant 7 sends sinter feed (2) made from two inputs, and pellet feed (3), to plant 8.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Transferencia_entre_Usinas (MineradorCPF_CNPJ, AnoBaseZev, "
                                          "ProprietarioCPF_CNPJ, IdUsina, IdMinerio, IdProdutoBeneficiado, "
                                          "ProprietarioCPF_CNPJDestino, IdUsinaDestino, Quantidade) VALUES "
                                          "('%1', '2008', '%2', 7, 583, 2, '%2', 8, 300), "
                                          "('%1', '2008', '%2', 7, 1, 2, '%2', 8, 200), "
                                          "('%1', '2008', '%2', 7, 583, 3, '%2', 8, 100)")
                               .arg(kA, kDono));
    // The four leading key values, shared by the rows of the next three inserts. arg() replaces
    // all uses of %1, so one call fills the prefix of each row.
    const QString grupo = QStringLiteral("'%1', '2008', '%2', 7").arg(kA, kDono);
    // Group 1 produced nothing and group 2 produced 200: the mean cost has to be null for the
    // first and a division for the second.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Usina_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, "
                                          "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, Producao) VALUES "
                                          "(%1, 1, 0), (%1, 2, 200)")
                               .arg(grupo));
    // Group 2 has two products, so a cost total that was joined to this table row by row would
    // count each cost twice.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Usina_Grupo_Produto_Beneficiado_Detalhe (MineradorCPF_CNPJ, "
                                          "AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, "
                                          "IdProdutoBeneficiado) VALUES (%1, 1, 1), (%1, 2, 2), (%1, 2, 3)")
                               .arg(grupo));
    // Group 2 costs 600 + 400 = 1000. Item 4 is the sub-total of the same 1000, and adding it
    // would give 2000.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Usina_Grupo_Produto_Beneficiado_Custo (MineradorCPF_CNPJ, "
                                          "AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, IdCusto, "
                                          "Custo) VALUES (%1, 1, 1, 80), (%1, 2, 1, 600), (%1, 2, 2, 400), (%1, 2, 4, 1000)")
                               .arg(grupo));
    // Two processes feed plant 7 with the same ore, 1000 and 500, so the fed total must be 1500
    // and not the amount of either row.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Minerio_Transferencia_Usina (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, "
        "IdMinerio, ProprietarioCPF_CNPJ, IdUsina, Quantidade, UsinaPropriaMina) VALUES "
        "('%1', '2008', '123456', '2005', 1, 32760, 583, '%2', 7, 1000, '-1'), "
        "('%1', '2008', '000111', '2001', 1, 32760, 583, '%2', 7, 500, '0')")
                               .arg(kA, kDono));

    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, "
                                          "IdMatriz, DescMatriz) VALUES ('%1', '2008', 'E', 1, 'Mina Um')")
                               .arg(kA));
    // Two balance items of one matrix, 10 and 5, which the command must add up to 15.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Balanco (MineradorCPF_CNPJ, AnoBaseZev, "
                                          "Matriz, IdMatriz, IdBalancoEnergeticoHidrico, BalancoAnoBase) VALUES "
                                          "('%1', '2008', 'E', 1, 7, 10), ('%1', '2008', 'E', 1, 8, 5)")
                               .arg(kA));
}

} // namespace

class TestComandosDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyCommandRuns();
    void restrictedToOpenReport();
    void furtherConditionsAreBound();
    void cataloguesAndReportListAreNotRestricted();
    void hierarchicalParentAndChildren();
    void unknownCommand();
    void sqlFunctionFormatsNumbers_data();
    void sqlFunctionFormatsNumbers();
    void figuresAsTheGridsShowThem_data();
    void figuresAsTheGridsShowThem();
    void joinsStayInsideTheReport();
    void rowsInTheScreensOrder();

private:
    std::unique_ptr<teste::ProgramaTeste> program;
    // The open report, passed to the commands as their restriction. It is a member because tests
    // change the year or the declarant between calls.
    ChaveRelatorio chave;
};
// clang-format on

void TestComandosDados::init()
{
    // Comes before the inserts, which run on the connection this object provides.
    program = std::make_unique<teste::ProgramaTeste>();
    using teste::ProgramaTeste;
    // The doubled quotes are SQL's way to write one apostrophe, so the stored name is O'Brien
    // Mineração. It appears for 2008 and 2007, so a search by name alone finds two reports; the 1
    // marks the 2008 one as rectifying.
    ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador) VALUES "
                       "('%1', '2008', 'O''Brien Mineração', 1), ('%2', '2008', 'Alfa', 0), ('%1', '2007', 'O''Brien "
                       "Mineração', 0)")
            .arg(kA, kB));
    ProgramaTeste::executa(
        QStringLiteral("INSERT OR REPLACE INTO tb_Diploma_Legal VALUES (9001, 'Diploma Teste', 'DT')"));
    // Five processes in three reports: three for A in 2008, one for B in 2008 and one for A in
    // 2007. The counts in the tests follow from this split.
    ProgramaTeste::executa(
        QStringLiteral(
            "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdDiplomaLegal) VALUES "
            "('%1', '2008', '123456', '2005', 9001), ('%1', '2008', '000111', '2001', 9001), "
            "('%1', '2008', '000999', '2005', 9001), ('%2', '2008', '999999', '2004', 9001), "
            "('%1', '2007', '555555', '2003', 9001)")
            .arg(kA, kB));
    chave = {kA, QStringLiteral("2008")};
}

void TestComandosDados::cleanup()
{
    program.reset();
}

// Compares the registered names with kComandos in both directions, so a command added on one side
// alone fails here. It then runs each one on the tables as init() leaves them, where most may have
// no rows: what counts is that the SQL is accepted.
void TestComandosDados::everyCommandRuns()
{
    QStringList expected = kComandos;
    // kComandos is kept in no special order, while NomesComandos() must return its names sorted
    // without regard to case.
    expected.sort(Qt::CaseInsensitive);
    const QStringList names = NomesComandos();
    QCOMPARE(names, expected);
    for (const QString& name : names) {
        QSqlError error;
        // A failed count is -1, so 0 is a good result: the command ran and found no rows.
        QVERIFY2(ContaLinhasComando(chave, name, {}, &error) >= 0, qPrintable(name + ": " + error.text()));
        const ResultadoComando result = AbreComando(chave, name);
        QVERIFY2(result.ok(), qPrintable(name + ": " + result.erro.text()));
        const DefinicaoComando* command = ComandoDados(name);
        QVERIFY(command);
        // A command tied to the open report must return both parts of the report's key among its
        // columns; the others need not.
        if (command->porRelatorio) {
            QVERIFY2(result.colunas.contains(QStringLiteral("MineradorCPF_CNPJ")), qPrintable(name));
            QVERIFY2(result.colunas.contains(QStringLiteral("AnoBaseZev")), qPrintable(name));
        }
        // A hierarchical command names its child in filho. An unregistered name would show only
        // when someone opened the children, so it is checked here.
        if (command->tipo == TipoComando::Hierarquico)
            QVERIFY2(ComandoDados(command->filho), qPrintable(name));
    }
}

void TestComandosDados::restrictedToOpenReport()
{
    const ResultadoComando titles = AbreComando(chave, QStringLiteral("VELMS"));
    QVERIFY2(titles.ok(), qPrintable(titles.erro.text()));
    // Three of the five stored processes: B's and the one of 2007 are left out. The count on the
    // next line must agree with the rows opened.
    QCOMPARE(titles.RecordCount(), 3);
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("VELMS")), 3);
    QStringList processes;
    for (const QSqlRecord& row : titles.linhas)
        processes << row.value(QStringLiteral("Processor")).toString();
    // The order comes from the command, since 123456 was inserted first. The text is built too:
    // '000111' and '2001' are shown as 000.111/2001.
    QCOMPARE(processes, (QStringList{"000.111/2001", "000.999/2005", "123.456/2005"}));

    // Same declarant, other year: just 555555 belongs to 2007, so the year restricts as well as
    // the declarant.
    chave.anoBase = QStringLiteral("2007");
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("VELMS")), 1);
    chave.declarante.clear();
    // With no declarant there is no open report, and the restriction must match nothing instead of
    // falling away and returning all reports.
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("VELMS")), 0);
}

void TestComandosDados::furtherConditionsAreBound()
{
    // The condition adds to the report's restriction: of A's three processes, 123456 and 000999
    // are of 2005.
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("VELMS"), {{QStringLiteral("AnoVELM"), QStringLiteral("2005")}}),
             2);
    // An injection attempt is only a value that matches nothing.
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("VELMS"),
                                {{QStringLiteral("AnoVELM"), QStringLiteral("2005' OR '1'='1")}}),
             0);

    // A column name cannot be a bound value, so it has to be checked instead. This one holds SQL
    // that would comment out whatever followed it; the command is refused with -1 and an error,
    // not run.
    QSqlError error;
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("VELMS"), {{QStringLiteral("AnoVELM = AnoVELM --"), 1}}, &error),
             -1);
    QVERIFY(error.isValid());
    // On failure the result still answers: ok() is false and the count of rows is 0, so a caller
    // must ask ok() to tell this from an empty table.
    const ResultadoComando none = AbreComando(chave, QStringLiteral("VELMS"), {{QStringLiteral("NaoExiste"), 1}});
    QVERIFY(!none.ok());
    QCOMPARE(none.RecordCount(), 0);

    // The condition uses the text as displayed, 123.456/2005, and not the stored '123456' and
    // '2005', so it applies to the command's result column. The name also matches in another case:
    // the column is Processor.
    QSqlQuery query = ConsultaComando(chave, QStringLiteral("VELMS"),
                                      {{QStringLiteral("processor"), QStringLiteral("123.456/2005")}});
    // The query comes back already run but placed before its first row, so next() is needed before
    // a value is read.
    QVERIFY(query.isActive());
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("Sigla")).toString(), QStringLiteral("DT"));
    // A second next() that fails shows that exactly one row matched.
    QVERIFY(!query.next());
}

void TestComandosDados::cataloguesAndReportListAreNotRestricted()
{
    teste::ProgramaTeste::executa(
        QStringLiteral("INSERT OR REPLACE INTO tb_Minerio (IdMinerio, DescMinerio) VALUES (9001, 'Teste')"));
    // An empty declarant gives no rows in a command tied to the report, as restrictedToOpenReport
    // shows, so finding the mineral here means that the catalogue ignores the key.
    chave.declarante.clear();
    QVERIFY(ContaLinhasComando(chave, QStringLiteral("Minerio"), {{QStringLiteral("IdMinerio"), 9001}}) == 1);

    const ResultadoComando reports = AbreComando(chave, QStringLiteral("RSTbselecao"));
    QVERIFY2(reports.ok(), qPrintable(reports.erro.text()));
    QCOMPARE(reports.RecordCount(), 3);
    // Alfa was inserted second and comes first, so the list is ordered by name.
    QCOMPARE(reports.linhas.first().value(QStringLiteral("Razão Social/Nome")).toString(), QStringLiteral("Alfa"));
    // These column names have a space, a slash and accents, and the value has an apostrophe. The
    // name alone would match A's reports of 2007 and 2008; the year leaves one.
    const ResultadoComando named =
        AbreComando(chave, QStringLiteral("RSTbselecao"),
                    {{QStringLiteral("Razão Social/Nome"), QStringLiteral("O'Brien Mineração")},
                     {QStringLiteral("Ano Base"), QStringLiteral("2008")}});
    QCOMPARE(named.RecordCount(), 1);
    QCOMPARE(named.linhas.first().value(QStringLiteral("Zev Retificador")).toString(), QStringLiteral("Sim"));
}

void TestComandosDados::hierarchicalParentAndChildren()
{
    using teste::ProgramaTeste;
    ProgramaTeste::executa(
        QStringLiteral("INSERT OR REPLACE INTO tb_Minerio (IdMinerio, DescMinerio) VALUES (9001, 'Teste')"));
    ProgramaTeste::executa(
        QStringLiteral("INSERT OR REPLACE INTO tb_Pais (IdPais, DescPais) VALUES (9001, 'País Teste')"));
    ProgramaTeste::executa(
        QStringLiteral("INSERT OR REPLACE INTO tb_Municipio (IdMunicipio, DescMunicipio, IdUF) VALUES "
                       "(32760, 'Município Um', 'MG'), (32761, 'Município Dois', 'MG')"));
    // Mine 1 exists in both reports, so a child looked up by the mine id alone would cross from A
    // to B.
    ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina) "
                       "VALUES ('%1', '2008', 1, 'Mina Um'), ('%2', '2008', 1, 'Mina B')")
            .arg(kA, kB));
    // Report A gets two parent rows and B one. The row with 'NC' goes in first, yet it must be
    // listed second, with no UF.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, "
                                          "AnoBaseZev, IdMina, IdMinerio, IdPais, "
                                          "IdUF, IdNumRegistro) VALUES ('%1', '2008', 1, 9001, 9001, 'NC', 1), ('%1', "
                                          "'2008', 1, 9001, 9001, 'MG', 2), "
                                          "('%2', '2008', 1, 9001, 9001, 'MG', 3)")
                               .arg(kA, kB));
    // Row 2 of A has two municipalities, 60 and 40, and row 3 of B has one. Row 1 of A has none,
    // which gives a parent without children.
    ProgramaTeste::executa(
        QStringLiteral(
            "INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor_Municipio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
            "IdMinerio, "
            "IdPais, IdUF, IdNumRegistro, IdMunicipio, ParticipPercentualAproximada) VALUES "
            "('%1', '2008', 1, 9001, 9001, 'MG', 2, 32760, 60), ('%1', '2008', 1, 9001, 9001, 'MG', 2, 32761, 40), "
            "('%2', '2008', 1, 9001, 9001, 'MG', 3, 32760, 100)")
            .arg(kA, kB));

    const QString parent = QStringLiteral("MinaMercConsumidorDistribuicao");
    const ResultadoComando parents = AbreComando(chave, parent);
    QVERIFY2(parents.ok(), qPrintable(parents.erro.text()));
    QCOMPARE(parents.RecordCount(), 2);
    // The internal market comes before the external one.
    QCOMPARE(parents.linhas[0].value(QStringLiteral("Mercado")).toString(), QStringLiteral("Interno"));
    // A null and an empty value both pass here, because Qt treats a null QString and an empty one
    // as equal.
    QCOMPARE(parents.linhas[1].value(QStringLiteral("UF")).toString(), QString());

    // The children are found from the values of the parent row handed in, so the row must be one
    // that this parent command returned. Two of the three municipality rows belong to it.
    const ResultadoComando internal = AbreFilhosComando(chave, parent, parents.linhas[0]);
    QVERIFY2(internal.ok(), qPrintable(internal.erro.text()));
    QCOMPARE(internal.RecordCount(), 2);
    // A parent without children gives 0 rows.
    QCOMPARE(AbreFilhosComando(chave, parent, parents.linhas[1]).RecordCount(), 0);
    // VELMS is not hierarchical, so asking for its children is an error and not an empty list.
    QVERIFY(!AbreFilhosComando(chave, QStringLiteral("VELMS"), parents.linhas[0]).ok());
}

void TestComandosDados::unknownCommand()
{
    QSqlError error;
    // An unknown name has the same signs as a failed query, -1 and a valid error, while
    // ComandoDados below answers with null.
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("NaoExiste"), {}, &error), -1);
    QVERIFY(error.isValid());
    QVERIFY(!ComandoDados(QStringLiteral("NaoExiste")));
    QVERIFY(ComandoDados(QStringLiteral("velms"))); // names are matched without regard to case
}

// clang-format off
void TestComandosDados::sqlFunctionFormatsNumbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("groups") << QVariant(1234567) << "#,##0" << QVariant("1.234.567");
    // The half goes up to 1.235; rounding to the even digit would give 1.234.
    QTest::newRow("half away from zero") << QVariant(1234.5) << "#,##0" << QVariant("1.235");
    // The pattern is written with a comma for groups and a point for decimals, but the result uses
    // the Portuguese signs, the other way round.
    QTest::newRow("fixed decimals") << QVariant(1234.5) << "#,##0.00" << QVariant("1.234,50");
    // The two zeros ask for at least two digits, so 5 becomes 05. The capacity column of the mines
    // shows the same form.
    QTest::newRow("leading zero digits") << QVariant(5) << "#,#00" << QVariant("05");
    QTest::newRow("numeric text") << QVariant("2500") << "#,##0" << QVariant("2.500");
    QTest::newRow("null stays null") << QVariant() << "#,##0" << QVariant();
    // Text that is not a number passes through unchanged instead of becoming 0 or an error.
    QTest::newRow("other text unchanged") << QVariant("n/d") << "#,##0" << QVariant("n/d");
}
// clang-format on

void TestComandosDados::sqlFunctionFormatsNumbers()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QVariant, expected);
    QSqlQuery query(Conexao());
    // The function is called from SQL as the commands call it. It is not part of SQLite, so this
    // works only on a connection where the program has registered it.
    QVERIFY(query.prepare(QStringLiteral("SELECT FormataNumero(?, ?)")));
    query.addBindValue(value);
    query.addBindValue(pattern);
    QVERIFY2(query.exec() && query.next(), qPrintable(query.lastError().text()));
    // Null is compared on its own, since toString() turns a null into an empty text and the two
    // would look the same below.
    QCOMPARE(query.value(0).isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(query.value(0).toString(), expected.toString());
}

// clang-format off
void TestComandosDados::figuresAsTheGridsShowThem_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");

    const QVariant nulo;
    // 12345.6 is stored; the grid rounds to a whole number and groups the digits.
    QTest::newRow("depth") << "MinasDadosBasicos" << "IdMina" << 1 << "ProfundidadeAtual" << QVariant("12.346");
    QTest::newRow("capacity") << "MinasDadosBasicos" << "IdMina" << 1 << "Capacidade" << QVariant("05 t/ano");
    // The stored mask '__/____' has no date in it and is shown as one space. The ratio '/' in the
    // next row is treated the same way.
    QTest::newRow("empty start") << "MinasDadosBasicos" << "IdMina" << 1 << "Operacao" << QVariant(" ");
    QTest::newRow("empty ratio") << "MinasDadosBasicos" << "IdMina" << 1 << "EsterilMinerio" << QVariant(" ");
    // preparaRelatorios() does not set this column, and the grid shows a space. The missing life
    // two rows below stays null instead, so the columns do not share one rule for missing values.
    QTest::newRow("no explosives answer") << "MinasDadosBasicos" << "IdMina" << 1 << "Explosivo" << QVariant(" ");
    QTest::newRow("worked by others") << "MinasDadosBasicos" << "IdMina" << 1 << "Terceiros" << QVariant("Sim");
    QTest::newRow("no life") << "MinasDadosBasicos" << "IdMina" << 1 << "VidaUtilMina" << nulo;
    QTest::newRow("reforested") << "Rs_MeioAmbienteMina" << "IdMina" << 1 << "AreaReflorestada" << QVariant("1.235");
    QTest::newRow("recovery") << "Rs_MeioAmbienteMina" << "IdMina" << 1 << "ProgRecupAreasDegradadas"
                              << QVariant("Em execução");
    // The sub-total item repeats the others and stays out of the group's cost.
    QTest::newRow("group cost") << "CustoUsinaGrid" << "IdGrupoProdutoBeneficiado" << 2 << "TotalCusto"
                                << QVariant("1.000,00");
    // 1000 of cost over 200 of production, without the sub-total item: 5,0000. With that item it
    // would be 10,0000.
    QTest::newRow("mean cost") << "CustoUsinaGrid" << "IdGrupoProdutoBeneficiado" << 2 << "CustoMedio"
                               << QVariant("5,0000");
    // Production is 0 here, and the mean must be null, not an error or a zero.
    QTest::newRow("mean cost without production") << "CustoUsinaGrid" << "IdGrupoProdutoBeneficiado" << 1
                                                  << "CustoMedio" << nulo;
    // The amount is right-aligned in 21 characters, 14 spaces and the 7 of "1.500 t", and 20
    // spaces part it from the name. The next row has 16 spaces and the 5 of "500 t".
    QTest::newRow("fed total") << "DetalheTransferencia" << "IdUsina" << 7 << "Soma_f"
                               << QVariant(QString(14, u' ') + "1.500 t" + QString(20, u' ')
                                           + "Minério de Ferro Hematítico");
    // Product 2 leaves plant 7 in two rows, 300 and 200, made from different ores. They are added
    // to 500, and the 100 of product 3 stays out.
    QTest::newRow("fed total between plants") << "DetalheTransferenciaEntreUsinas" << "IdProdutoBeneficiado" << 2
                                              << "Soma_f"
                                              << QVariant(QString(16, u' ') + "500 t" + QString(20, u' ') + "Sinter feed");
    QTest::newRow("energy consumption") << "MatrizEnergetica" << "IdMatriz" << 1 << "id6.BalancoAnoBase"
                                        << QVariant(15.0);
}
// clang-format on

void TestComandosDados::figuresAsTheGridsShowThem()
{
    QFETCH(QString, command);
    QFETCH(QString, keyColumn);
    QFETCH(int, key);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    // Called here and not in init(), so the tests that count processes or mines on the smaller
    // data are not disturbed.
    preparaRelatorios();

    const ResultadoComando result = AbreComando(chave, command, {{keyColumn, key}});
    QVERIFY2(result.ok(), qPrintable(result.erro.text()));
    // Checked before first(), which must not be called on an empty list.
    QVERIFY(result.RecordCount() >= 1);
    const QVariant value = result.linhas.first().value(column);
    QCOMPARE(value.isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(value.toString(), expected.toString());
}

void TestComandosDados::joinsStayInsideTheReport()
{
    preparaRelatorios();

    // Both reports have line 1/123.456/2005 of mine 1; each sees its own mine name and totals.
    const ResultadoComando lines = AbreComando(chave, QStringLiteral("DetalhesMina"));
    QVERIFY2(lines.ok(), qPrintable(lines.erro.text()));
    QCOMPARE(lines.RecordCount(), 1);
    QCOMPARE(lines.linhas[0].value(QStringLiteral("DescMina")).toString(), QStringLiteral("Mina Um"));
    // The 100 is A's alone; B's line has the same mine, process, municipality and ore, with 7000.
    QCOMPARE(lines.linhas[0].value(QStringLiteral("Producao")).toDouble(), 100.0);
    QVERIFY(lines.linhas[0].value(QStringLiteral("Vendas")).isNull()); // report B's sales are not A's

    const ResultadoComando investments = AbreComando(chave, QStringLiteral("MinaInvestimentos"));
    QVERIFY2(investments.ok(), qPrintable(investments.erro.text()));
    QCOMPARE(investments.RecordCount(), 1);
    // 500 is A's investment. B's 900 has the same mine and investment ids and would make 1400 if
    // the two were mixed.
    QCOMPARE(investments.linhas[0].value(QStringLiteral("SomaDeInvestimentoRealizado")).toDouble(), 500.0);

    // A mine whose municipality is not in the catalogue is left out of the basic-data list.
    QCOMPARE(ContaLinhasComando(chave, QStringLiteral("MinasDadosBasicos")), 3);

    // The same command seen from B must give B's name and sale, which shows that the null for A
    // came from the restriction and not from a broken join.
    chave.declarante = kB;
    const ResultadoComando other = AbreComando(chave, QStringLiteral("DetalhesMina"));
    QCOMPARE(other.RecordCount(), 1);
    QCOMPARE(other.linhas[0].value(QStringLiteral("DescMina")).toString(), QStringLiteral("Mina B"));
    QCOMPARE(other.linhas[0].value(QStringLiteral("Vendas")).toDouble(), 300.0);
}

void TestComandosDados::rowsInTheScreensOrder()
{
    preparaRelatorios();

    // Royalty groups by mine name (accents and case folded), then process, then municipality.
    const ResultadoComando groups = AbreComando(chave, QStringLiteral("MinaMovProducaoCFEM"));
    QVERIFY2(groups.ok(), qPrintable(groups.erro.text()));
    QStringList rows;
    // Name and process go into one text per row, so a single comparison checks both levels of the
    // order.
    for (const QSqlRecord& row : groups.linhas)
        rows << row.value(QStringLiteral("DescMina")).toString() + u' ' +
                    row.value(QStringLiteral("VELM_f")).toString();
    // A plain byte order would put "Mina Um" first, then "alfa", then "Ébano". Folded, the names
    // start with a, e and m. Within "alfa" the process decides, so 000.111/2001 comes before
    // 000.999/2005, although it was inserted later.
    QCOMPARE(rows,
             (QStringList{"alfa 000.111/2001", "alfa 000.999/2005", "Ébano 123.456/2005", "Mina Um 123.456/2005"}));
}

QTEST_MAIN(TestComandosDados)
#include "tst_comandosdados.moc"
