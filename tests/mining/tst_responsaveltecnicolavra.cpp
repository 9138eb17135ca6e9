// The mine technician's data: a new period creates the person and its link, a second period of the same person
// rewrites the shared row without its CPF, a stored period is refused as new and a missing one as changed (nothing
// reported as written), the profession's texts follow its IdProfissao, the frequency's text only for "OUTRA",
// apostrophes bound as values; the deletion keeps the person while any period of any report or unit names it.
#include "BaseTecnicoLavra.h"
#include "ProgramaTeste.h"
#include "unidades/tecnico/TecnicoLavra.h"

#include <QTest>

using namespace zev;
using namespace zev::tecnico;
using namespace zev::teste;

namespace {

// Builds a full record for one period. The CPF is fixed, so two calls with different mines or
// dates give two periods of the same person. The date texts must be day/month/year:
// QDate::fromString returns an invalid date for any other form. Tests change single fields of the
// result to reach their case.
DadosTecnicoLavra Dados(qint64 mina, const QString& inicial, const QString& final)
{
    DadosTecnicoLavra d;
    d.periodo = {mina, kCpfTecnico, QDate::fromString(inicial, QStringLiteral("dd/MM/yyyy")),
                 QDate::fromString(final, QStringLiteral("dd/MM/yyyy"))};
    // The name carries an apostrophe and accented letters, so each test that writes this record
    // also shows that such text reaches the database as a value.
    d.pessoa = {{QStringLiteral("Nome"), QStringLiteral("JOÃO D'ÁVILA")},
                {QStringLiteral("Endereco"), QStringLiteral("RUA B")},
                {QStringLiteral("IdMunicipio"), 1347},
                {QStringLiteral("CEP"), QStringLiteral("30200-000")}};
    // 2 is not kFrequenciaOutra, so records left as they are expect NULL in the frequency's text.
    d.frequencia = 2;
    return d;
}

} // namespace

// Qt Test runs init before and cleanup after each slot and each data row, so a row's expected
// lists need to name just what that row stored.
class TstResponsavelTecnicoLavra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void doisPeriodos();
    void naoGravaSemEscrever_data();
    void naoGravaSemEscrever();
    void textosDaProfissao_data();
    void textosDaProfissao();
    void frequenciaOutra();
    void exclusao_data();
    void exclusao();
    void listaPorUnidade();

private:
    // Held by pointer so that init can build a new one for each run and cleanup can destroy it.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstResponsavelTecnicoLavra::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // R1 is the report the tests write to; R3 serves as the other report. Mines 1 and 2 come from
    // here: listaPorUnidade adds only 3 and 4 and still expects 1 and 2 in the list.
    RelatorioComMinas(R1);
    RelatorioComMinas(R3);
}

void TstResponsavelTecnicoLavra::cleanup()
{
    // Qt Test calls cleanup even when the test has failed, so the object does not stay alive into
    // the next row.
    m_programa.reset();
}

// Both writes are made as new. The second is accepted although the person is already stored,
// because it is the period, not the person, that must be new.
void TstResponsavelTecnicoLavra::doisPeriodos()
{
    QSqlError erro;
    QVERIFY2(GravaTecnicoLavra(R1, Dados(1, "01/01/2008", "30/06/2008"), true, &erro), qPrintable(erro.text()));
    DadosTecnicoLavra segundo = Dados(2, "01/07/2008", "31/12/2008");
    segundo.pessoa.insert(QStringLiteral("Nome"), QStringLiteral("JOÃO NOVO"));
    QVERIFY2(GravaTecnicoLavra(R1, segundo, true, &erro), qPrintable(erro.text()));
    // The typed dates are stored in ISO form: 01/07/2008 becomes 2008-07-01.
    QCOMPARE(Periodos(), (QStringList{
                             "11.111.111/0001-11|1|NULL|123.456.789-09|2008-01-01|2008-06-30|2|NULL|NULL|NULL",
                             "11.111.111/0001-11|2|NULL|123.456.789-09|2008-07-01|2008-12-31|2|NULL|NULL|NULL",
                         }));
    // One person, rewritten by the second period.
    QCOMPARE(Pessoas(), QStringList{"123.456.789-09|JOÃO NOVO|NULL|NULL|NULL|NULL"});
    QVERIFY(!Linhas(QStringLiteral("SELECT UltimaAtualizacao FROM tb_Responsavel_Tecnico_Lavra")).first().isEmpty());
    // The list shows both periods with their dates as typed.
    const auto periodo = PeriodoArmazenado(R1, segundo.periodo);
    // QVERIFY returns from the test when it fails, so the optional is never dereferenced empty
    // below.
    QVERIFY(periodo.has_value());
    QCOMPARE(periodo->value(QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial")).toString(),
             QStringLiteral("01/07/2008"));
}

// The two rows are the combinations where the insert flag and the stored state contradict each
// other.
void TstResponsavelTecnicoLavra::naoGravaSemEscrever_data()
{
    QTest::addColumn<bool>("insere");
    QTest::addColumn<bool>("armazenado");
    QTest::newRow("a new period stored already") << true << true;
    QTest::newRow("a change of a period not stored") << false << false;
}

void TstResponsavelTecnicoLavra::naoGravaSemEscrever()
{
    QFETCH(bool, insere);
    QFETCH(bool, armazenado);
    // The person is stored in both rows, so the refusal can only come from the period. The old
    // name would show up as changed if the person's row were written before the refusal.
    Tecnico(kCpfTecnico, QStringLiteral("ANTIGO"));
    if (armazenado)
        Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    // Periods and people are compared together, since a refused call must leave both tables as
    // they were.
    const QStringList antes = Periodos() + Pessoas();
    QSqlError erro;
    QVERIFY(!GravaTecnicoLavra(R1, Dados(1, "01/01/2008", "30/06/2008"), insere, &erro));
    QVERIFY(erro.isValid());
    QCOMPARE(Periodos() + Pessoas(), antes);
}

void TstResponsavelTecnicoLavra::textosDaProfissao_data()
{
    // A QVariant, not an int, so that the last row can pass no profession at all.
    QTest::addColumn<QVariant>("profissao");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("ato");
    QTest::addColumn<QString>("gravado");
    // The stored person has "ATO 1" and no description.
    QTest::newRow("0: both Null") << QVariant(0) << "X"
                                  << "ATO 2"
                                  << "NULL|NULL";
    QTest::newRow("1: act only") << QVariant(1) << "X"
                                 << "ATO 2"
                                 << "NULL|ATO 2";
    // An empty act does not erase: "ATO 1" stays, while the typed "X" is dropped because 2 takes
    // no description.
    QTest::newRow("2: no act typed keeps it") << QVariant(2) << "X"
                                              << ""
                                              << "NULL|ATO 1";
    QTest::newRow("3 OUTRA: both, trimmed") << QVariant(3) << " GEOFÍSICO "
                                            << " ATO 3 "
                                            << "GEOFÍSICO|ATO 3";
    QTest::newRow("none: what is given") << QVariant() << ""
                                         << ""
                                         << "NULL|ATO 1";
}

// The person is stored first, so each write goes over an existing row and shows which old text is
// kept, replaced or cleared.
void TstResponsavelTecnicoLavra::textosDaProfissao()
{
    QFETCH(QVariant, profissao);
    QFETCH(QString, descricao);
    QFETCH(QString, ato);
    QFETCH(QString, gravado);
    Tecnico(kCpfTecnico, QStringLiteral("ANTIGO"));
    DadosTecnicoLavra d = Dados(1, "01/01/2008", "30/06/2008");
    d.pessoa.insert(QStringLiteral("IdProfissao"), profissao);
    d.descProfissaoOutros = descricao;
    d.confeaCrea = ato;
    QSqlError erro;
    QVERIFY2(GravaTecnicoLavra(R1, d, true, &erro), qPrintable(erro.text()));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescProfissaoOutros, CONFEA_CREA FROM tb_Responsavel_Tecnico_Lavra")),
             QStringList{gravado});
}

void TstResponsavelTecnicoLavra::frequenciaOutra()
{
    DadosTecnicoLavra d = Dados(1, "01/01/2008", "30/06/2008");
    d.frequencia = kFrequenciaOutra;
    d.descFreqOutros = QStringLiteral(" A CADA 2 MESES ");
    QSqlError erro;
    QVERIFY(GravaTecnicoLavra(R1, d, true, &erro));
    // The text is still set in the record, so the NULL expected for mine 1 shows that the
    // frequency decides, not an empty field.
    d.frequencia = 3;
    QVERIFY(GravaTecnicoLavra(R1, d, false, &erro));
    // The unit is part of the period's key, so the same dates at mine 2 are a new period and are
    // written as one.
    d.periodo.idUnidade = 2;
    d.frequencia = kFrequenciaOutra;
    QVERIFY(GravaTecnicoLavra(R1, d, true, &erro));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina, ResponsavelTecnicoLavraFrequenciaAssistencia, "
                                   "DescFreqAssistenciaOutros FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra "
                                   "ORDER BY IdMina")),
             (QStringList{"1|3|NULL", "2|4|A CADA 2 MESES"}));
}

void TstResponsavelTecnicoLavra::exclusao_data()
{
    QTest::addColumn<QString>("outro");
    QTest::addColumn<QStringList>("pessoas");
    // The person exactly as Tecnico stores it: the deletion must not alter the row it keeps.
    const QStringList fica{"123.456.789-09|ANTIGO|1|MG-123|NULL|ATO 1"};
    QTest::newRow("its only period") << "" << QStringList();
    QTest::newRow("another period at the same mine") << "mesma mina" << fica;
    QTest::newRow("a period at another mine") << "outra mina" << fica;
    QTest::newRow("a period in another report") << "outro relatorio" << fica;
    // This period has the same number, CPF and dates as the deleted one and differs only in being
    // a complex's, so the deletion must tell the two kinds of unit apart.
    QTest::newRow("a period at a mineral-water complex") << "complexo" << fica;
}

void TstResponsavelTecnicoLavra::exclusao()
{
    QFETCH(QString, outro);
    QFETCH(QStringList, pessoas);
    Tecnico(kCpfTecnico, QStringLiteral("ANTIGO"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    if (outro == QLatin1String("mesma mina"))
        Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-07-01"), QStringLiteral("2008-12-31"));
    else if (outro == QLatin1String("outra mina"))
        Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    else if (outro == QLatin1String("outro relatorio"))
        Periodo(R3, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    else if (outro == QLatin1String("complexo"))
        Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    // One period in the first row, two in the others; exactly one must go, so 2 becomes 1.
    const int antes = Periodos().size();
    const PeriodoTecnico periodo{1, kCpfTecnico, QDate(2008, 1, 1), QDate(2008, 6, 30)};
    QCOMPARE(ExcluiPeriodoTecnico(R1, periodo),
             pessoas.isEmpty() ? ResultadoExclusaoTecnico::PeriodoEPessoa : ResultadoExclusaoTecnico::Periodo);
    QCOMPARE(Periodos().size(), antes - 1);
    QCOMPARE(Pessoas(), pessoas);
    // Nothing left to delete: refused, not reported as deleted.
    QSqlError erro;
    // In the complex's row a period with the same number, CPF and dates is still stored here, and
    // it must not be taken for the mine's.
    QCOMPARE(ExcluiPeriodoTecnico(R1, periodo, &erro), ResultadoExclusaoTecnico::NadaExcluido);
    QVERIFY(erro.isValid());
}

// Expands to main, which finds the slots through the class's meta-object; the slot defined below
// it runs too, as the class declares it above.
QTEST_MAIN(TstResponsavelTecnicoLavra)
void TstResponsavelTecnicoLavra::listaPorUnidade()
{
    // The periods by mine name (a mine with no name first, the mines of one name together), then CPF and dates;
    // the periods of a mine no longer listed, of a complex and of another report left out.
    RelatorioTeste(R1).mina(3, QStringLiteral("Mina Norte")).mina(4, QStringLiteral("Sem nome"));
    // The mine keeps its row and its period but loses its name, which gives the case that sorts
    // first.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET DescMina = NULL WHERE IdMina = 4"));
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Tecnico(kOutroCpf, QStringLiteral("ANA"));
    // The periods are stored out of order, so the expected order cannot come from the order of
    // insertion.
    Periodo(R1, 2, kOutroCpf, QStringLiteral("2008-01-01"), QStringLiteral("2008-03-31"));
    Periodo(R1, 3, kCpfTecnico, QStringLiteral("2008-05-01"), QStringLiteral("2008-05-31"));
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-02-28"));
    Periodo(R1, 1, kOutroCpf, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    Periodo(R1, 4, kOutroCpf, QStringLiteral("2008-02-01"), QStringLiteral("2008-02-29"));
    Periodo(R1, 9, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-01-31"));
    Periodo(R1, 2, kOutroCpf, QStringLiteral("2008-06-01"), QStringLiteral("2008-06-30"), true);
    Periodo(R3, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    // Mines 2 and 3 form one group by name, sorted by CPF and then date: MARIA's January at 2, her
    // May at 3, then ANA's at 2. Sorting by mine number would put ANA's before mine 3, and sorting
    // by person's name would put ANA first.
    QCOMPARE(LinhasDosGrupos(ConsultaTecnicos(R1, Unidade::Mina), QStringLiteral("IdMina, Nome, Periodo")),
             (QStringList{"4|ANA|01/02/2008 a 29/02/2008", "1|ANA|01/01/2008 a 31/12/2008",
                          "2|MARIA|01/01/2008 a 28/02/2008", "3|MARIA|01/05/2008 a 31/05/2008",
                          "2|ANA|01/01/2008 a 31/03/2008"}));
}

#include "tst_responsaveltecnicolavra.moc"
