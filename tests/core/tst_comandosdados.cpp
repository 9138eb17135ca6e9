// The named queries: every registered command runs on the schema, the report restriction and further
// conditions are bound values (an apostrophe in a value is just data), the counts are exact, the
// catalogues are not restricted, and a hierarchical command gives each parent row its own children.
#include "core/ComandosDados.h"

#include "ProgramaTeste.h"
#include "core/EstadoGlobal.h"

#include <QTest>

using namespace zev;

namespace {

const QString kA = QStringLiteral("11.111.111/0001-91");
const QString kB = QStringLiteral("22.222.222/0001-91");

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

private:
    std::unique_ptr<teste::ProgramaTeste> program;
};

void TestComandosDados::init()
{
    program = std::make_unique<teste::ProgramaTeste>();
    using teste::ProgramaTeste;
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador) VALUES "
        "('%1', '2008', 'O''Brien Mineração', 1), ('%2', '2008', 'Alfa', 0), ('%1', '2007', 'O''Brien Mineração', 0)")
                               .arg(kA, kB));
    ProgramaTeste::executa(QStringLiteral("INSERT OR REPLACE INTO tb_Diploma_Legal VALUES (9001, 'Diploma Teste', 'DT')"));
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdDiplomaLegal) VALUES "
        "('%1', '2008', '123456', '2005', 9001), ('%1', '2008', '000111', '2001', 9001), "
        "('%1', '2008', '000999', '2005', 9001), ('%2', '2008', '999999', '2004', 9001), "
        "('%1', '2007', '555555', '2003', 9001)")
                               .arg(kA, kB));
    g.gstrMineradorCPF_CNPJ = kA;
    g.gstrAnoBaseZEV = QStringLiteral("2008");
}

void TestComandosDados::cleanup() { program.reset(); }

void TestComandosDados::everyCommandRuns()
{
    const QStringList names = NomesComandos();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        QSqlError error;
        QVERIFY2(ContaLinhasComando(name, {}, &error) >= 0, qPrintable(name + ": " + error.text()));
        const ResultadoComando result = AbreComando(name);
        QVERIFY2(result.ok(), qPrintable(name + ": " + result.erro.text()));
        const DefinicaoComando* command = ComandoDados(name);
        QVERIFY(command);
        if (command->porRelatorio) {
            QVERIFY2(result.colunas.contains(QStringLiteral("MineradorCPF_CNPJ")), qPrintable(name));
            QVERIFY2(result.colunas.contains(QStringLiteral("AnoBaseZev")), qPrintable(name));
        }
        if (command->tipo == TipoComando::Hierarquico)
            QVERIFY2(ComandoDados(command->filho), qPrintable(name));
    }
}

void TestComandosDados::restrictedToOpenReport()
{
    const ResultadoComando titles = AbreComando(QStringLiteral("VELMS"));
    QVERIFY2(titles.ok(), qPrintable(titles.erro.text()));
    QCOMPARE(titles.RecordCount(), 3);
    QCOMPARE(ContaLinhasComando(QStringLiteral("VELMS")), 3);
    QStringList processes;
    for (const QSqlRecord& row : titles.linhas)
        processes << row.value(QStringLiteral("Processor")).toString();
    QCOMPARE(processes, (QStringList{"000.111/2001", "000.999/2005", "123.456/2005"}));

    g.gstrAnoBaseZEV = QStringLiteral("2007");
    QCOMPARE(ContaLinhasComando(QStringLiteral("VELMS")), 1);
    g.gstrMineradorCPF_CNPJ.clear();
    QCOMPARE(ContaLinhasComando(QStringLiteral("VELMS")), 0);
}

void TestComandosDados::furtherConditionsAreBound()
{
    QCOMPARE(ContaLinhasComando(QStringLiteral("VELMS"), {{QStringLiteral("AnoVELM"), QStringLiteral("2005")}}), 2);
    // An injection attempt is only a value that matches nothing.
    QCOMPARE(ContaLinhasComando(QStringLiteral("VELMS"), {{QStringLiteral("AnoVELM"), QStringLiteral("2005' OR '1'='1")}}),
             0);

    QSqlError error;
    QCOMPARE(ContaLinhasComando(QStringLiteral("VELMS"), {{QStringLiteral("AnoVELM = AnoVELM --"), 1}}, &error), -1);
    QVERIFY(error.isValid());
    const ResultadoComando none = AbreComando(QStringLiteral("VELMS"), {{QStringLiteral("NaoExiste"), 1}});
    QVERIFY(!none.ok());
    QCOMPARE(none.RecordCount(), 0);

    QSqlQuery query = ConsultaComando(QStringLiteral("VELMS"), {{QStringLiteral("processor"), QStringLiteral("123.456/2005")}});
    QVERIFY(query.isActive());
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("Sigla")).toString(), QStringLiteral("DT"));
    QVERIFY(!query.next());
}

void TestComandosDados::cataloguesAndReportListAreNotRestricted()
{
    teste::ProgramaTeste::executa(QStringLiteral("INSERT OR REPLACE INTO tb_Minerio (IdMinerio, DescMinerio) VALUES (9001, 'Teste')"));
    g.gstrMineradorCPF_CNPJ.clear();
    QVERIFY(ContaLinhasComando(QStringLiteral("Minerio"), {{QStringLiteral("IdMinerio"), 9001}}) == 1);

    const ResultadoComando reports = AbreComando(QStringLiteral("RSTbselecao"));
    QVERIFY2(reports.ok(), qPrintable(reports.erro.text()));
    QCOMPARE(reports.RecordCount(), 3);
    QCOMPARE(reports.linhas.first().value(QStringLiteral("Razão Social/Nome")).toString(), QStringLiteral("Alfa"));
    const ResultadoComando named = AbreComando(QStringLiteral("RSTbselecao"),
                                               {{QStringLiteral("Razão Social/Nome"), QStringLiteral("O'Brien Mineração")},
                                                {QStringLiteral("Ano Base"), QStringLiteral("2008")}});
    QCOMPARE(named.RecordCount(), 1);
    QCOMPARE(named.linhas.first().value(QStringLiteral("Zev Retificador")).toString(), QStringLiteral("Sim"));
}

void TestComandosDados::hierarchicalParentAndChildren()
{
    using teste::ProgramaTeste;
    ProgramaTeste::executa(QStringLiteral("INSERT OR REPLACE INTO tb_Minerio (IdMinerio, DescMinerio) VALUES (9001, 'Teste')"));
    ProgramaTeste::executa(QStringLiteral("INSERT OR REPLACE INTO tb_Pais (IdPais, DescPais) VALUES (9001, 'País Teste')"));
    ProgramaTeste::executa(QStringLiteral("INSERT OR REPLACE INTO tb_Municipio (IdMunicipio, DescMunicipio, IdUF) VALUES "
                                          "(32760, 'Município Um', 'MG'), (32761, 'Município Dois', 'MG')"));
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina) "
                                          "VALUES ('%1', '2008', 1, 'Mina Um'), ('%2', '2008', 1, 'Mina B')")
                               .arg(kA, kB));
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdPais, "
        "IdUF, IdNumRegistro) VALUES ('%1', '2008', 1, 9001, 9001, 'NC', 1), ('%1', '2008', 1, 9001, 9001, 'MG', 2), "
        "('%2', '2008', 1, 9001, 9001, 'MG', 3)")
                               .arg(kA, kB));
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor_Municipio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, "
        "IdPais, IdUF, IdNumRegistro, IdMunicipio, ParticipPercentualAproximada) VALUES "
        "('%1', '2008', 1, 9001, 9001, 'MG', 2, 32760, 60), ('%1', '2008', 1, 9001, 9001, 'MG', 2, 32761, 40), "
        "('%2', '2008', 1, 9001, 9001, 'MG', 3, 32760, 100)")
                               .arg(kA, kB));

    const QString parent = QStringLiteral("MinaMercConsumidorDistribuicao");
    const ResultadoComando parents = AbreComando(parent);
    QVERIFY2(parents.ok(), qPrintable(parents.erro.text()));
    QCOMPARE(parents.RecordCount(), 2);
    // The internal market comes before the external one.
    QCOMPARE(parents.linhas[0].value(QStringLiteral("Mercado")).toString(), QStringLiteral("Interno"));
    QCOMPARE(parents.linhas[1].value(QStringLiteral("UF")).toString(), QString());

    const ResultadoComando internal = AbreFilhosComando(parent, parents.linhas[0]);
    QVERIFY2(internal.ok(), qPrintable(internal.erro.text()));
    QCOMPARE(internal.RecordCount(), 2);
    QCOMPARE(AbreFilhosComando(parent, parents.linhas[1]).RecordCount(), 0);
    QVERIFY(!AbreFilhosComando(QStringLiteral("VELMS"), parents.linhas[0]).ok());
}

void TestComandosDados::unknownCommand()
{
    QSqlError error;
    QCOMPARE(ContaLinhasComando(QStringLiteral("NaoExiste"), {}, &error), -1);
    QVERIFY(error.isValid());
    QVERIFY(!ComandoDados(QStringLiteral("NaoExiste")));
    QVERIFY(ComandoDados(QStringLiteral("velms"))); // names are matched without regard to case
}

QTEST_MAIN(TestComandosDados)
#include "tst_comandosdados.moc"
