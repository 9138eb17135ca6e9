// The mineral reserves of a report: the grade arithmetic by unit pair and its limits, storing a new reserve with
// substances in different units (figures as typed, relations the catalogue lacks, the ore's unit), storing a
// change that keeps the KVT correlation of the substances still listed, refusals that leave everything as it
// was, the deletion with and without the raw-production cascade, reading a stored reserve back and the mines
// offered for a new one. Nothing done on R1 reaches R2.
#include "BaseGeologia.h"
#include "ProgramaTeste.h"
#include "core/ComandosDados.h"
#include "mining/recursos/ReservaMineral.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

constexpr qint64 kOuro = 1;  // g/t, contained kg, plant kg
constexpr qint64 kCobre = 3; // %, contained t, plant t
constexpr qint64 kFerro = 6; // %, contained t, plant t
// Has the same value as kOuro but goes into another column, IdSubstanciaKVT; the two are not
// interchangeable.
constexpr qint64 kKvtFerro = 1;

const QString kProcesso = QStringLiteral("000.001/2001"); // T1 of the fixture

ChaveKVT Chave(qint64 minerio)
{
    // The key is fixed to mine 1 and process T1 and varies by ore alone. It carries the process as
    // displayed, "000.001/2001", while the tables hold it in two columns, VELM "000001" and
    // AnoVELM "2001".
    return ChaveKVT::reserva(1, kProcesso, minerio);
}

// The four places of each array are, in order, the measured, indicated, inferred and mineable
// reserve; massaVolume of the reserve uses the same order. An empty text is stored as Null.
SubstanciaReserva Substancia(qint64 id, const std::array<QString, 4>& teor, const std::array<QString, 4>& contido)
{
    return SubstanciaReserva{id, teor, contido};
}

QStringList LinhasReserva(const ChaveRelatorio& r)
{
    // The four masses come in the order of massaVolume and are followed by the two answers.
    // Ordering by mine and ore lets a test pick a row by its position.
    return Linhas(QStringLiteral("SELECT VELM, AnoVELM, IdMina, IdMinerio, Massa_VolumeReservaMedida, "
                                 "Massa_VolumeReservaIndicada, Massa_VolumeReservaInferida, "
                                 "Massa_VolumeReservaMineravel, ReavaliacaoReserva, AlteracaoPAE "
                                 "FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                 "ORDER BY IdMina, IdMinerio"),
                  {r.declarante, r.anoBase});
}

QStringList LinhasSubstancia(const ChaveRelatorio& r)
{
    // After the two ids, the figures come in pairs, grade then contained amount, for each of the
    // four reserve classes, so index 1 of both arrays of SubstanciaReserva lands in the third and
    // fourth figures.
    return Linhas(QStringLiteral("SELECT IdMinerio, IdSubstancia, TeorReservaMedida, ContidoReservaMedida, "
                                 "TeorReservaIndicada, ContidoReservaIndicada, TeorReservaInferida, "
                                 "ContidoReservaInferida, TeorReservaMineravel, ContidoReservaMineravel "
                                 "FROM tb_Recurso_Mineral_Substancia WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                 "ORDER BY IdMinerio, IdSubstancia"),
                  {r.declarante, r.anoBase});
}

QStringList LinhasKVT(const ChaveRelatorio& r)
{
    return Linhas(QStringLiteral("SELECT IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao "
                                 "FROM tb_Recurso_Mineral_Substancia_KVT WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? ORDER BY IdMinerio, IdSubstancia, IdSubstanciaKVT"),
                  {r.declarante, r.anoBase});
}

QStringList Relacoes(qint64 minerio)
{
    // In these tests Inclusao is 0 for a relation that came with the catalogue and 1 for one added
    // by saving a reserve.
    return Linhas(QStringLiteral("SELECT IdSubstancia, Inclusao FROM tb_Substancia_Minerio WHERE IdMinerio = ? "
                                 "ORDER BY IdSubstancia"),
                  {minerio});
}

// Everything a reserve command may touch, to show that a refused one left it all.
QStringList Tudo()
{
    // Covers both reports, so a refused command that touched the other one would show as well. The
    // unit of the ore is not in this picture and has to be checked apart.
    QStringList tudo;
    for (const ChaveRelatorio& r : {R1, R2})
        tudo << LinhasReserva(r) << LinhasSubstancia(r) << LinhasKVT(r);
    return tudo << Relacoes(kItabiritico) << Relacoes(kHematitico);
}

void Correlacao(const ChaveRelatorio& r, qint64 minerio, qint64 substancia, qint64 kvt, double percentual,
                bool doUsuario)
{
    // Mine 1, process T1 and the year 2001 are fixed, matching Chave(); a row for another mine or
    // process cannot be made with this helper.
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) "
                       "VALUES (?, ?, 1, ?, '2001', ?, ?, ?, ?, ?)"),
        {r.declarante, r.anoBase, Velm(1), minerio, substancia, kvt, percentual, doUsuario ? 1 : 0});
}

// The fixture's reserve of ore 583 with a second substance and the KVT correlation of both.
void ReservaComCorrelacao()
{
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdMina, IdMinerio, IdSubstancia, TeorReservaMedida) VALUES (?, ?, ?, '2001', 1, ?, ?, 2)"),
        {R1.declarante, R1.anoBase, Velm(1), kHematitico, kCobre});
    Correlacao(R1, kHematitico, kFerro, kKvtFerro, 100, false);
    // The two rows of copper add up to 100 and are marked as changeable by the user, while iron
    // has one fixed row of 100. Losing or rewriting one copper row would break a split that the
    // user typed.
    Correlacao(R1, kHematitico, kCobre, 7, 60.5, true);
    Correlacao(R1, kHematitico, kCobre, 8, 39.5, true);
}

} // namespace

class TstReservaMineral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void teor_data();
    void teor();
    void limiteTeor_data();
    void limiteTeor();
    void inclusao();
    void alteracaoMantemCorrelacao();
    void alteracaoRespostas_data();
    void alteracaoRespostas();
    void recusaNadaGrava_data();
    void recusaNadaGrava();
    void exclusao_data();
    void exclusao();
    void leitura();
    void minasOferecidas();
    void listasDaReserva();
    void substanciaAvulsa();
    void substanciasSemContido_data();
    void substanciasSemContido();
    void listasDaReservaMostrada();
    void listaDasReservas();
    void consultasDoCatalogo();

private:
    // Held by pointer so that cleanup can destroy the program and init can build another for the
    // next data row.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstReservaMineral::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
}

void TstReservaMineral::cleanup()
{
    m_programa.reset();
}

void TstReservaMineral::teor_data()
{
    QTest::addColumn<QString>("unidadeTeor");
    QTest::addColumn<QString>("unidadeUsina");
    QTest::addColumn<double>("contido");
    QTest::addColumn<double>("massa");
    QTest::addColumn<QString>("teor"); // empty: no grade (the field keeps its text)

    // clang-format off
    QTest::newRow("% de t")             << "%"           << "t"  << 50.0     << 1000.0 << "5,000";
    // 2 kg are 0.002 t, and 0.002 / 1000 * 100 = 0.0002. That is a grade, shown as 0,000, and not
    // the absence of one, which would be an empty text.
    QTest::newRow("% de kg")            << "%"           << "kg" << 2.0      << 1000.0 << "0,000";
    // The same pair with a visible result: 2500 kg are 2.5 t, and 2.5 / 1000 * 100 = 0.25.
    QTest::newRow("% de kg, maior")     << "%"           << "kg" << 2500.0   << 1000.0 << "0,250";
    // The contained kilograms become grams first: 1.5 * 1000 / 3000 = 0.5.
    QTest::newRow("g/t de kg")          << "g/t"         << "kg" << 1.5      << 3000.0 << "0,500";
    QTest::newRow("g/m³ de kg")         << "g/m\u00b3"   << "kg" << 2.0      << 500.0  << "4,000";
    // With grams on both sides nothing is converted: 1500 / 3000 = 0.5. Applying the factor for
    // kilograms here would give 500.
    QTest::newRow("g/t de g: C / M")    << "g/t"         << "g"  << 1500.0   << 3000.0 << "0,500";
    QTest::newRow("sem unidade: C / M") << ""            << ""   << 7.0      << 2.0    << "3,500";
    // A pair with no conversion of its own falls back to the plain quotient, 50 / 1000 = 0.05,
    // without the factor of 100 for a percentage.
    QTest::newRow("t de % não existe")  << "t"           << "%"  << 50.0     << 1000.0 << "0,050";
    // The text groups thousands with dots and has three decimals after a comma. It also shows that
    // the calculation itself does not cap a grade; limits are a separate check.
    QTest::newRow("milhares")           << "%"           << "t"  << 12345.67 << 1.0    << "1.234.567,000";
    // 1 / 200000 * 100 = 0.0005, exactly half of the last decimal shown, and it goes up.
    QTest::newRow("arredonda a meia")   << "%"           << "t"  << 1.0      << 200000.0 << "0,001";
    // Without a mass there is nothing to divide by, so no grade is returned at all.
    QTest::newRow("massa zero")         << "%"           << "t"  << 50.0     << 0.0    << "";
    // clang-format on
}

void TstReservaMineral::teor()
{
    QFETCH(QString, unidadeTeor);
    QFETCH(QString, unidadeUsina);
    QFETCH(double, contido);
    QFETCH(double, massa);
    QFETCH(QString, teor);

    const std::optional<double> calculado = CalculaTeor(unidadeTeor, unidadeUsina, contido, massa);
    // An absent result is turned into the empty text of the data row. TextoTeor does not give an
    // empty text for a small grade, as the 0,000 row shows, so the two cases stay apart.
    QCOMPARE(calculado ? TextoTeor(*calculado) : QString(), teor);
}

void TstReservaMineral::limiteTeor_data()
{
    QTest::addColumn<QString>("unidadeTeor");
    QTest::addColumn<double>("teor");
    // Zero means that the grade is accepted; otherwise it is the number of the message to show.
    QTest::addColumn<int>("mensagem");

    // clang-format off
    QTest::newRow("100 %")              << "%"         << 100.0       << 0;
    QTest::newRow("100,5 %")            << "%"         << 100.5       << 183;
    // With three decimals this grade would read 100,000, so the limit has to be applied to the
    // value and not to its displayed text.
    QTest::newRow("100,0001 %")         << "%"         << 100.0001    << 183;
    QTest::newRow("1.000.000 g/t")      << "g/t"       << 1000000.0   << 0;
    // The limit for g/t is one million, itself allowed, and going past it has its own message
    // number.
    QTest::newRow("1.000.000,01 g/t")   << "g/t"       << 1000000.01  << 184;
    QTest::newRow("150 g/t")            << "g/t"       << 150.0       << 0;
    // The limit goes with the exact unit: five million passes in g/m³, though it would be refused
    // in g/t.
    QTest::newRow("g/m³ sem limite")    << "g/m\u00b3" << 5000000.0   << 0;
    QTest::newRow("sem unidade")        << ""          << 150.0       << 0;
    // clang-format on
}

void TstReservaMineral::limiteTeor()
{
    QFETCH(QString, unidadeTeor);
    QFETCH(double, teor);
    QFETCH(int, mensagem);
    QCOMPARE(MensagemLimiteTeor(unidadeTeor, teor), mensagem);
}

void TstReservaMineral::inclusao()
{
    // Ore 584 is related to iron in the catalogue, not to gold.
    QCOMPARE(Relacoes(kItabiritico), QStringList({QStringLiteral("6|0"), QStringLiteral("87|0")}));

    ReservaMineral reserva;
    reserva.chave = Chave(kItabiritico);
    // Figures are handed over as typed, with dots for thousands. "12.500" is stored as 12500, an
    // empty text as Null and "0" as 0, so a blank and a zero must not be merged.
    reserva.massaVolume = {QStringLiteral("12.500"), QString(), QStringLiteral("0"), QStringLiteral("3.000")};
    // Nula writes Null and Sim writes 1, which are the last two columns of the row checked below.
    reserva.reavaliacao = RespostaReserva::Nula;
    reserva.alteracaoPAE = RespostaReserva::Sim;
    reserva.unidadeMinerio = QStringLiteral("m\u00b3");
    // The grade has five decimals and is stored with four, 1234,56789 becoming 1234.5679. Iron is
    // listed with no figures at all and must still get its row.
    reserva.substancias << Substancia(kOuro, {QStringLiteral("1.234,56789"), {}, QStringLiteral("0,000"), {}},
                                      {QStringLiteral("15.432,10"), {}, QStringLiteral("0,00"), {}})
                        << Substancia(kFerro, {}, {});
    QSqlError erro;
    QVERIFY2(IncluiReserva(R1, reserva, &erro), qPrintable(erro.text()));

    // The first row is the reserve the fixture already had for ore 583; it must come out of the
    // save unchanged.
    QCOMPARE(LinhasReserva(R1), QStringList({QStringLiteral("000001|2001|1|583|100|NULL|NULL|NULL|NULL|NULL"),
                                             QStringLiteral("000001|2001|1|584|12500|NULL|0|3000|NULL|1")}));
    QCOMPARE(LinhasSubstancia(R1), QStringList({QStringLiteral("583|6|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
                                                QStringLiteral("584|1|1234.5679|15432.1|NULL|NULL|0|0|NULL|NULL"),
                                                QStringLiteral("584|6|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL")}));
    // Gold was not related to this ore, so the save adds the relation with Inclusao 1. Iron
    // already was, and its row keeps the 0 of the catalogue.
    QCOMPARE(Relacoes(kItabiritico),
             QStringList({QStringLiteral("1|1"), QStringLiteral("6|0"), QStringLiteral("87|0")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ?"), {kItabiritico}),
             QStringList(QStringLiteral("m\u00b3")));
    QCOMPARE(LinhasReserva(R2).size(), 1);

    // Saving it again relates nothing more and never touches the ore's unit.
    reserva.unidadeMinerio = QStringLiteral("kg");
    reserva.massaVolume[0] = QStringLiteral("1");
    // The same record is saved as a change. A different unit is set on purpose to show that it is
    // ignored here, although a new reserve does store it.
    QVERIFY2(AlteraReserva(R1, reserva, &erro), qPrintable(erro.text()));
    QCOMPARE(Linhas(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ?"), {kItabiritico}),
             QStringList(QStringLiteral("m\u00b3")));
    QCOMPARE(Relacoes(kItabiritico),
             QStringList({QStringLiteral("1|1"), QStringLiteral("6|0"), QStringLiteral("87|0")}));
    // The first mass went from 12500 to 1, and the others stay because the record still carries
    // them.
    QCOMPARE(LinhasReserva(R1).value(1), QStringLiteral("000001|2001|1|584|1|NULL|0|3000|NULL|1"));
}

void TstReservaMineral::alteracaoMantemCorrelacao()
{
    ReservaComCorrelacao();
    // Gives the other report an iron correlation under the same mine, process and ore, so a
    // deletion that left the year out of its filter would be noticed.
    Correlacao(R2, kHematitico, kFerro, kKvtFerro, 100, false);

    // Copper stays with new figures and a new substance comes; iron leaves the list.
    ReservaMineral reserva;
    reserva.chave = Chave(kHematitico);
    reserva.massaVolume = {QStringLiteral("2.000"), {}, {}, {}};
    // Gold has no row yet and comes without figures; copper has a stored grade of 2 and no
    // contained amount, both to be replaced.
    reserva.substancias << Substancia(kOuro, {}, {})
                        << Substancia(kCobre, {QStringLiteral("2,500"), {}, {}, {}},
                                      {QStringLiteral("50,00"), {}, {}, {}});
    QSqlError erro;
    QVERIFY2(AlteraReserva(R1, reserva, &erro), qPrintable(erro.text()));

    // Iron's row is gone, since the list handed over is the whole list. Copper's 2 became 2.5 and
    // its contained amount 50.
    QCOMPARE(LinhasSubstancia(R1), QStringList({QStringLiteral("583|1|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
                                                QStringLiteral("583|3|2.5|50|NULL|NULL|NULL|NULL|NULL|NULL")}));
    // Copper keeps both rows with their percentages although its figures were rewritten; deleting
    // all substances and inserting them again would have to preserve these rows. Iron's
    // correlation left together with iron, and gold starts with none.
    QCOMPARE(LinhasKVT(R1), QStringList({QStringLiteral("583|3|7|60.5|1"), QStringLiteral("583|3|8|39.5|1")}));
    QCOMPARE(LinhasKVT(R2), QStringList(QStringLiteral("583|6|1|100|0")));
    // The pattern keeps substances 1 and 3 and drops ids that merely begin with those digits.
    // Copper was inserted by the test without a relation, so the save has to add one for it as
    // well as for gold.
    QCOMPARE(Relacoes(kHematitico).filter(QRegularExpression(QStringLiteral("^(1|3)\\|"))),
             QStringList({QStringLiteral("1|1"), QStringLiteral("3|1")}));
}

void TstReservaMineral::alteracaoRespostas_data()
{
    // The answers travel as int in the data table and are cast back to RespostaReserva in the
    // test.
    QTest::addColumn<int>("reavaliacao");
    QTest::addColumn<int>("alteracaoPAE");
    QTest::addColumn<QString>("gravadas");

    // The stored answers are 1 and 0 before each change.
    // clang-format off
    QTest::newRow("mantidas")         << int(RespostaReserva::NaoGravada) << int(RespostaReserva::NaoGravada) << "1|0";
    // Nula and NaoGravada are not the same: the first erases the stored answer, so 1 becomes Null,
    // and the second leaves the column as it is, so 0 stays.
    QTest::newRow("pergunta oculta")  << int(RespostaReserva::Nula)       << int(RespostaReserva::NaoGravada) << "NULL|0";
    QTest::newRow("trocadas")         << int(RespostaReserva::Nao)        << int(RespostaReserva::Sim)        << "0|1";
    // clang-format on
}

void TstReservaMineral::alteracaoRespostas()
{
    QFETCH(int, reavaliacao);
    QFETCH(int, alteracaoPAE);
    QFETCH(QString, gravadas);

    // Known answers, different from each other and from Null, so that a kept value, an erased one
    // and two swapped columns can all be told apart.
    Sql(QStringLiteral("UPDATE tb_Recurso_Mineral_Minerio SET ReavaliacaoReserva = 1, AlteracaoPAE = 0"));
    ReservaMineral reserva;
    reserva.chave = Chave(kHematitico);
    reserva.reavaliacao = static_cast<RespostaReserva>(reavaliacao);
    reserva.alteracaoPAE = static_cast<RespostaReserva>(alteracaoPAE);
    reserva.substancias << Substancia(kFerro, {}, {});
    QSqlError erro;
    QVERIFY2(AlteraReserva(R1, reserva, &erro), qPrintable(erro.text()));
    QCOMPARE(Linhas(QStringLiteral("SELECT ReavaliacaoReserva, AlteracaoPAE FROM tb_Recurso_Mineral_Minerio "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                    {R1.declarante, R1.anoBase}),
             QStringList(gravadas));
}

void TstReservaMineral::recusaNadaGrava_data()
{
    QTest::addColumn<bool>("nova");
    QTest::addColumn<qint64>("minerio");
    QTest::addColumn<QString>("massa");
    QTest::addColumn<QString>("contido");

    // clang-format off
    QTest::newRow("nova, contido não numérico")    << true  << kItabiritico << "10"   << "1,2x";
    // The mass belongs to the reserve's own row and the contained amount to a substance's row, so
    // the two kinds of bad figure are met at different steps of the save.
    QTest::newRow("nova, massa não numérica")      << true  << kItabiritico << "1.0a" << "";
    // The fixture already has a reserve of this ore, so adding it must be refused even though all
    // its figures are valid.
    QTest::newRow("nova, já cadastrada")           << true  << kHematitico  << "10"   << "";
    QTest::newRow("alterada, contido não numérico") << false << kHematitico << "10"   << "abc";
    // Ore 584 has no reserve in the fixture. A change must not turn into an insertion.
    QTest::newRow("alterada, não cadastrada")      << false << kItabiritico << "10"   << "";
    // clang-format on
}

void TstReservaMineral::recusaNadaGrava()
{
    QFETCH(bool, nova);
    QFETCH(qint64, minerio);
    QFETCH(QString, massa);
    QFETCH(QString, contido);

    ReservaComCorrelacao();
    // Taken after the correlations are in place, so that they are part of what has to stay.
    const QStringList antes = Tudo();
    ReservaMineral reserva;
    reserva.chave = Chave(minerio);
    reserva.massaVolume[0] = massa;
    reserva.unidadeMinerio = QStringLiteral("kg");
    // The bad figure sits in the second substance, after gold, which is valid. Whatever was
    // written for the reserve and for gold by then must not remain, nor the new relation of gold
    // to the ore.
    reserva.substancias << Substancia(kOuro, {}, {}) << Substancia(kCobre, {}, {contido, {}, {}, {}});
    QSqlError erro;
    QVERIFY(!(nova ? IncluiReserva(R1, reserva, &erro) : AlteraReserva(R1, reserva, &erro)));
    QVERIFY(erro.isValid());
    QCOMPARE(Tudo(), antes);
    // The record asked for "kg", so a unit written before the refusal would show here.
    QCOMPARE(Linhas(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ?"), {minerio}),
             QStringList(QStringLiteral("t")));
}

void TstReservaMineral::exclusao_data()
{
    QTest::addColumn<QString>("producao"); // "", "movimento", "projecao"
    QTest::addColumn<bool>("cascata");
    QTest::addColumn<bool>("temProducao");
    QTest::addColumn<int>("producaoRestante");

    // clang-format off
    QTest::newRow("sem produção")                << ""          << false << false << 0;
    QTest::newRow("movimento, com cascata")      << "movimento" << true  << true  << 0;
    QTest::newRow("projeção, com cascata")       << "projecao"  << true  << true  << 0;
    // Production of the same mine and ore under another process does not belong to this reserve:
    // it is not reported, and one row is left after the deletion.
    QTest::newRow("movimento de outro processo") << "outro"     << false << false << 1;
    // clang-format on
}

void TstReservaMineral::exclusao()
{
    QFETCH(QString, producao);
    QFETCH(bool, cascata);
    QFETCH(bool, temProducao);
    QFETCH(int, producaoRestante);

    ReservaComCorrelacao();
    if (producao == QLatin1String("movimento") || producao == QLatin1String("outro")) {
        // Velm(2) is the second process, so the "outro" row differs from the "movimento" row in
        // the process alone.
        const int titulo = producao == QLatin1String("outro") ? 2 : 1;
        Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                           "AnoVELM, IdMunicipio, IdMinerio) VALUES (?, ?, 1, ?, '2001', 1, ?)"),
            {R1.declarante, R1.anoBase, Velm(titulo), kHematitico});
    } else if (producao == QLatin1String("projecao")) {
        // This insert names no process: a projection is matched to the reserve by mine and ore.
        Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Projecao (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                           "IdMinerio) VALUES (?, ?, 1, ?)"),
            {R1.declarante, R1.anoBase, kHematitico});
    }

    // Starts as the opposite of the expected answer, so the comparison fails if the function
    // returns without setting it.
    bool existe = !temProducao;
    QSqlError erro;
    QVERIFY2(TemProducaoBruta(R1, Chave(kHematitico), existe, &erro), qPrintable(erro.text()));
    QCOMPARE(existe, temProducao);

    QVERIFY2(ExcluiReserva(R1, Chave(kHematitico), cascata, &erro), qPrintable(erro.text()));
    // The reserve was the report's only one, so the three tables must be empty for it, including
    // the correlations of both substances.
    QCOMPARE(LinhasReserva(R1), QStringList());
    QCOMPARE(LinhasSubstancia(R1), QStringList());
    QCOMPARE(LinhasKVT(R1), QStringList());
    // Adds the rows of both production tables of this report; the expected number then holds
    // whichever of the two the data row filled.
    QCOMPARE(Linhas(QStringLiteral("SELECT (SELECT count(*) FROM tb_Mov_Producao_Bruta_Minerio WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?) + (SELECT count(*) FROM "
                                   "tb_Mov_Producao_Bruta_Projecao WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?)"),
                    {R1.declarante, R1.anoBase, R1.declarante, R1.anoBase}),
             QStringList(QString::number(producaoRestante)));
    // The catalogue's relations and the other report stay.
    QVERIFY(Relacoes(kHematitico).contains(QStringLiteral("6|0")));
    // The other report has a reserve of its own with one substance, which the deletion must leave
    // in place.
    QCOMPARE(LinhasReserva(R2).size(), 1);
    QCOMPARE(LinhasSubstancia(R2).size(), 1);
}

void TstReservaMineral::leitura()
{
    ReservaComCorrelacao();
    // Fills the last of the four masses and one of the two answers, so that a read with shifted
    // columns does not pass.
    Sql(QStringLiteral("UPDATE tb_Recurso_Mineral_Minerio SET Massa_VolumeReservaMineravel = 40, AlteracaoPAE = 0 "
                       "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {R1.declarante, R1.anoBase});

    ReservaLida lida;
    bool existe = false;
    QSqlError erro;
    QVERIFY2(LeReserva(R1, Chave(kHematitico), lida, existe, &erro), qPrintable(erro.text()));
    QVERIFY(existe);
    // Index 0 is the measured reserve and index 3 the mineable one; the empty one between them has
    // to stay Null and not turn into 0.
    QCOMPARE(lida.massaVolume[0].toDouble(), 100.0);
    QVERIFY(lida.massaVolume[1].isNull());
    QCOMPARE(lida.massaVolume[3].toDouble(), 40.0);
    // An answer that was not given is Null and a "no" is 0. The reader keeps them apart, as the
    // two columns show here.
    QVERIFY(lida.reavaliacao.isNull());
    QCOMPARE(lida.alteracaoPAE.toInt(), 0);
    QCOMPARE(lida.unidadeMinerio, QStringLiteral("t"));
    // In the order of their descriptions: COBRE before FERRO.
    QCOMPARE(lida.substancias.size(), 2);
    // Copper was stored after iron and comes first, so the position follows the description and
    // not the order of insertion or the id order given by LinhasSubstancia.
    const SubstanciaLida& cobre = lida.substancias[0];
    QCOMPARE(cobre.idSubstancia, kCobre);
    QCOMPARE(cobre.texto, QStringLiteral("COBRE  (t)"));
    QCOMPARE(cobre.unidadeTeor, QStringLiteral("%"));
    QCOMPARE(cobre.unidadeContido, QStringLiteral("t"));
    QCOMPARE(cobre.unidadeUsina, QStringLiteral("t"));
    QCOMPARE(cobre.simbolo, QStringLiteral("Cu"));
    QCOMPARE(cobre.teor[0].toDouble(), 2.0);
    // Copper has a grade without a contained amount; one is not derived from the other when the
    // reserve is read.
    QVERIFY(cobre.contido[0].isNull());
    QCOMPARE(lida.substancias[1].idSubstancia, kFerro);

    // The same variable is used again, still holding two substances. A reserve that does not exist
    // gives a successful read with existe false, and the old content must be cleared.
    QVERIFY2(LeReserva(R1, Chave(kItabiritico), lida, existe, &erro), qPrintable(erro.text()));
    QVERIFY(!existe);
    QVERIFY(lida.substancias.isEmpty());
}

void TstReservaMineral::minasOferecidas()
{
    // Builds and runs the query again at each call, so each comparison sees the tables as they are
    // at that moment.
    const auto minas = [] {
        const ConsultaLista consulta = ConsultaMinasReserva(R1);
        return Linhas(consulta.sql, consulta.valores);
    };
    // Mine 1 has ore 584 without a reserve; the other mines declare no ore.
    QCOMPARE(minas(), QStringList(QStringLiteral("1|Mina Um")));

    ReservaMineral reserva;
    reserva.chave = Chave(kItabiritico);
    reserva.substancias << Substancia(kFerro, {}, {});
    QSqlError erro;
    QVERIFY2(IncluiReserva(R1, reserva, &erro), qPrintable(erro.text()));
    // Ores 583 and 584 now both have a reserve, so mine 1 has nothing left to declare and drops
    // out.
    QCOMPARE(minas(), QStringList());

    // No raw production was stored, so the cascade is not asked for. Freeing one of the two ores
    // is enough for the mine to be offered again.
    QVERIFY2(ExcluiReserva(R1, Chave(kHematitico), false, &erro), qPrintable(erro.text()));
    QCOMPARE(minas(), QStringList(QStringLiteral("1|Mina Um")));
}

void TstReservaMineral::listasDaReserva()
{
    // Sorted as text, so these comparisons check which rows come back and leave the order of the
    // query out.
    const auto resultado = [](const ConsultaLista& consulta) {
        QStringList linhas = Linhas(consulta.sql, consulta.valores);
        linhas.sort();
        return linhas;
    };
    // T1 also names mineral water, which no reserve declares.
    Sql(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdSubstancia) VALUES (?, ?, ?, '2001', ?)"),
        {R1.declarante, R1.anoBase, Velm(1), 4});
    Sql(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdSubstancia) VALUES (?, ?, ?, '2001', ?)"),
        {R1.declarante, R1.anoBase, Velm(1), kOuro});
    QCOMPARE(resultado(ConsultaSubstanciasProcesso(R1, Velm(1), QStringLiteral("2001"))),
             QStringList({QStringLiteral("1|OURO  (t)"), QStringLiteral("6|FERRO  (t)")}));
    // Both insertions above went to the first report, so here the process still shows iron alone.
    QCOMPARE(resultado(ConsultaSubstanciasProcesso(R2, Velm(1), QStringLiteral("2001"))),
             QStringList(QStringLiteral("6|FERRO  (t)")));

    // Ore 583 has its reserve under T1; an ore without a unit shows "(-)".
    Sql(QStringLiteral("UPDATE tb_Minerio SET Unidade = NULL WHERE IdMinerio = ?"), {kItabiritico});
    // Ore 583 is left out because it already has its reserve under this process, and the missing
    // unit is shown as a dash in parentheses.
    QCOMPARE(resultado(ConsultaMineriosSemReserva(R1, 1, Velm(1), QStringLiteral("2001"))),
             QStringList(QStringLiteral("584|Minério de Ferro Itabirítico (-)")));
    // The choice depends on the process too: under the second one, mine 1 offers no ore at all.
    QCOMPARE(resultado(ConsultaMineriosSemReserva(R1, 1, Velm(2), QStringLiteral("2001"))), QStringList());
    QCOMPARE(resultado(ConsultaMineriosSemReserva(R2, 1, Velm(1), QStringLiteral("2001"))),
             QStringList(QStringLiteral("584|Minério de Ferro Itabirítico (-)")));
}

void TstReservaMineral::substanciaAvulsa()
{
    ReservaComCorrelacao();
    QSqlError erro;
    // Adds one substance to a stored reserve with all its figures Null. The rows already there
    // keep theirs, as the grade 2 of copper shows.
    QVERIFY2(IncluiSubstanciaReserva(R1, Chave(kHematitico), kOuro, &erro), qPrintable(erro.text()));
    QCOMPARE(LinhasSubstancia(R1), QStringList({QStringLiteral("583|1|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
                                                QStringLiteral("583|3|2|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
                                                QStringLiteral("583|6|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL")}));
    // Gold is already listed, and adding it again must fail instead of being silently accepted.
    QVERIFY(!IncluiSubstanciaReserva(R1, Chave(kHematitico), kOuro, &erro));

    // Raw production declares copper of this ore: taking it off cascades there too.
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMunicipio, IdMinerio) VALUES (?, ?, 1, ?, '2001', 1, ?)"),
        {R1.declarante, R1.anoBase, Velm(1), kHematitico});
    // The production row of the ore goes in first, then the row of its substance under the same
    // mine, process, municipality and ore.
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Substancia (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMunicipio, IdSubstancia, IdMinerio) VALUES (?, ?, 1, ?, '2001', 1, ?, ?)"),
        {R1.declarante, R1.anoBase, Velm(1), kCobre, kHematitico});
    bool existe = false;
    QVERIFY2(TemProducaoBrutaSubstancia(R1, Chave(kHematitico), kCobre, existe, &erro), qPrintable(erro.text()));
    QVERIFY(existe);
    // The ore does have production, but iron is not declared in it. The question is asked per
    // substance, not per ore.
    QVERIFY2(TemProducaoBrutaSubstancia(R1, Chave(kHematitico), kFerro, existe, &erro), qPrintable(erro.text()));
    QVERIFY(!existe);

    // With the cascade, copper leaves the reserve, its two correlation rows and the production of
    // this ore. Gold and iron, and iron's correlation, stay.
    QVERIFY2(ExcluiSubstanciaReserva(R1, Chave(kHematitico), kCobre, true, &erro), qPrintable(erro.text()));
    QCOMPARE(LinhasSubstancia(R1), QStringList({QStringLiteral("583|1|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
                                                QStringLiteral("583|6|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL")}));
    QCOMPARE(LinhasKVT(R1), QStringList(QStringLiteral("583|6|1|100|0")));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mov_Producao_Bruta_Substancia")), QStringList("0"));
    QCOMPARE(LinhasSubstancia(R2).size(), 1);

    // A substance never stored goes without a trace.
    QVERIFY2(ExcluiSubstanciaReserva(R1, Chave(kItabiritico), kCobre, false, &erro), qPrintable(erro.text()));
    // Removing a substance that has no row is a success that changes nothing, so the two rows of
    // ore 583 are still there.
    QCOMPARE(LinhasSubstancia(R1).size(), 2);
}

void TstReservaMineral::substanciasSemContido_data()
{
    QTest::addColumn<QList<qint64>>("substancias");
    QTest::addColumn<bool>("semContido");

    // An empty list contains no substance without a contained unit, so the answer is false and not
    // an error.
    QTest::newRow("nenhuma") << QList<qint64>() << false;
    QTest::newRow("todas com contido") << QList<qint64>{kFerro, kCobre, kOuro} << false;
    // One such substance in the list is enough to make the answer true, whatever the others are.
    QTest::newRow("água mineral entre elas") << QList<qint64>{kFerro, 4} << true;
}

void TstReservaMineral::substanciasSemContido()
{
    QFETCH(QList<qint64>, substancias);
    QFETCH(bool, semContido);
    // Preset to the wrong answer, so that leaving the variable unset cannot pass.
    bool existe = !semContido;
    QSqlError erro;
    QVERIFY2(AlgumaSemContido(substancias, existe, &erro), qPrintable(erro.text()));
    QCOMPARE(existe, semContido);
}

void TstReservaMineral::listasDaReservaMostrada()
{
    const auto resultado = [](const ConsultaLista& consulta) {
        QStringList linhas = Linhas(consulta.sql, consulta.valores);
        linhas.sort();
        return linhas;
    };
    // Mine 1 is also linked to T3, whose only substance is mineral water.
    Liga(R1, 3, 1);
    // The link to the third process is in place, yet that process is not offered, because its only
    // substance is mineral water.
    QCOMPARE(resultado(ConsultaProcessosSemReserva(R1, 1)), QStringList(QStringLiteral("000.001/2001")));
    QCOMPARE(resultado(ConsultaProcessosReservaTodos(R1)), QStringList(QStringLiteral("000.001/2001")));
    // This list does not ask for ores, so mines 2, 3 and 5 are in it although they declare none.
    // Mine 4 is missing because it has no title.
    QCOMPARE(resultado(ConsultaMinasReservaTodas(R1)),
             QStringList({QStringLiteral("1|Mina Um"), QStringLiteral("2|Mina d'Oeste"), QStringLiteral("3|Mina Três"),
                          QStringLiteral("5|Mina Cinco")}));
    // Ore 583 appears even though its reserve is already stored: the full lists do not depend on
    // what remains to be declared.
    QCOMPARE(resultado(ConsultaMineriosReservaTodos(R1)),
             QStringList({QStringLiteral("583|Minério de Ferro Hematítico (t)"),
                          QStringLiteral("584|Minério de Ferro Itabirítico (t)")}));

    // Once ore 584 has its reserve, no process of mine 1 is left to declare; the full lists stay.
    ReservaMineral reserva;
    reserva.chave = Chave(kItabiritico);
    reserva.substancias << Substancia(kFerro, {}, {});
    QSqlError erro;
    QVERIFY2(IncluiReserva(R1, reserva, &erro), qPrintable(erro.text()));
    QCOMPARE(resultado(ConsultaProcessosSemReserva(R1, 1)), QStringList());
    QCOMPARE(resultado(ConsultaProcessosReservaTodos(R1)), QStringList(QStringLiteral("000.001/2001")));
    // The reserve was added to one report only, so in the other one ore 584 is still open and the
    // process is still offered.
    QCOMPARE(resultado(ConsultaProcessosSemReserva(R2, 1)), QStringList(QStringLiteral("000.001/2001")));

    // The locked pickers of a shown reserve hold its own mine, process and ore, as the full lists name them.
    QCOMPARE(resultado(ConsultaMinaReservaDaLinha(R1, Chave(kItabiritico))), QStringList(QStringLiteral("1|Mina Um")));
    QCOMPARE(resultado(ConsultaProcessoReservaDaLinha(R1, Chave(kItabiritico))),
             QStringList(QStringLiteral("000.001/2001")));
    QCOMPARE(resultado(ConsultaMinerioReservaDaLinha(R1, Chave(kItabiritico))),
             QStringList(QStringLiteral("584|Minério de Ferro Itabirítico (t)")));
    // What the full lists lack, they lack: a mine without title, a process of mineral water only.
    QCOMPARE(resultado(ConsultaMinaReservaDaLinha(R1, ChaveKVT::reserva(4, kProcesso, kItabiritico))), QStringList());
    // The mine exists and is linked to this process, but the full list of processes leaves it out,
    // so the picker of a single row must be empty too.
    QCOMPARE(resultado(ConsultaProcessoReservaDaLinha(R1, ChaveKVT::reserva(1, QStringLiteral("000.003/2001"), 584))),
             QStringList());
}

// The list of the reserves tab, one row per listed substance, in the order of the data command: mine name, process,
// ore name, substance name. A substance the catalogue lacks is not listed.
void TstReservaMineral::listaDasReservas()
{
    // Each reserve of the fixture comes with iron.
    Reserva(R1, 4, 5, kItabiritico);
    // The reserves are stored out of the expected order, by mine and by ore, so the query has to
    // do the sorting itself.
    Reserva(R1, 2, 2, kMagnetitico);
    Reserva(R1, 2, 2, kHematitico);
    Reserva(R1, 1, 1, kItabiritico);
    // Takes the process before the mine, like the calls to Reserva above. The two numbers differ
    // for mine 5, which is under process 4, so swapping them would be noticed.
    const auto substancia = [](int titulo, qint64 mina, qint64 minerio, qint64 id) {
        Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdMina, IdMinerio, IdSubstancia) VALUES (?, ?, ?, '2001', ?, ?, ?)"),
            {R1.declarante, R1.anoBase, Velm(titulo), mina, minerio, id});
    };
    substancia(2, 2, kMagnetitico, kOuro);
    substancia(2, 2, kHematitico, kOuro);
    substancia(4, 5, kItabiritico, kCobre);
    // No substance has this id. The row is stored in the reserve but must not appear in the list,
    // where it would have no name.
    substancia(1, 1, kItabiritico, 99999);
    substancia(1, 1, kHematitico, kOuro);
    substancia(1, 1, kHematitico, kCobre);

    // The list comes as three statements: one names the groups, one counts the rows of a group and
    // one reads them. The values shared by the report go first and the group's own are appended.
    const ConsultaPorGrupos lista = ConsultaListaReservas(R1);
    QStringList lidas;
    // Each group (the mines of one name) counted, then read whole.
    for (const QString& grupo : Linhas(lista.grupos.sql, lista.grupos.valores)) {
        const QStringList contagem = Linhas(lista.contagem.sql, QVariantList(lista.contagem.valores) << grupo);
        // Exactly one count per group is expected; the check also guards the first() used just
        // below.
        QCOMPARE(contagem.size(), 1);
        // The order of the appended values matters, since they are bound by position: the group,
        // then its row count, then 0. Each row is cut down to fields 1 to 4 (mine, process, ore,
        // substance) plus fields 14 and 16, which hold the ids of the ore and the substance.
        for (const QString& l :
             Linhas(lista.linhas.sql, QVariantList(lista.linhas.valores) << grupo << contagem.first().toInt() << 0))
            lidas << l.section(u'|', 1, 4) + u' ' + l.section(u'|', 14, 14) + u' ' + l.section(u'|', 16, 16);
    }
    // Five reserves give five iron rows, and the added gold and copper give three and two more,
    // ten in all. The row with the unknown substance is not among them.
    QCOMPARE(lidas, (QStringList{"Mina Cinco|000.004/2001|Minério de Ferro Itabirítico|COBRE 584 3",
                                 "Mina Cinco|000.004/2001|Minério de Ferro Itabirítico|FERRO 584 6",
                                 "Mina d'Oeste|000.002/2001|Minério de Ferro Hematítico|FERRO 583 6",
                                 "Mina d'Oeste|000.002/2001|Minério de Ferro Hematítico|OURO 583 1",
                                 "Mina d'Oeste|000.002/2001|Minério de Ferro Magnetítico|FERRO 585 6",
                                 "Mina d'Oeste|000.002/2001|Minério de Ferro Magnetítico|OURO 585 1",
                                 "Mina Um|000.001/2001|Minério de Ferro Hematítico|COBRE 583 3",
                                 "Mina Um|000.001/2001|Minério de Ferro Hematítico|FERRO 583 6",
                                 "Mina Um|000.001/2001|Minério de Ferro Hematítico|OURO 583 1",
                                 "Mina Um|000.001/2001|Minério de Ferro Itabirítico|FERRO 584 6"}));

    const ResultadoComando comando = AbreComando(R1, QStringLiteral("ReservaGrid"));
    QVERIFY(comando.ok());
    QStringList doComando;
    for (const QSqlRecord& r : comando.linhas) {
        QStringList c;
        // The command has no group column in front, so its first four fields match fields 1 to 4
        // of the grouped query.
        for (int i = 0; i < 4; ++i)
            c << r.value(i).toString();
        doComando << c.join(u'|') + u' ' + r.value(QStringLiteral("IdMinerio")).toString() + u' ' +
                         r.value(QStringLiteral("IdSubstancia")).toString();
    }
    // Compares order as well as content: reading group by group must give the same sequence as the
    // data command run as a whole.
    QCOMPARE(lidas, doComando);
}

void TstReservaMineral::consultasDoCatalogo()
{
    QSqlError erro;
    std::optional<int> diploma;
    QVERIFY2(DiplomaLegalProcesso(R1, Velm(2), QStringLiteral("2001"), diploma, &erro), qPrintable(erro.text()));
    QCOMPARE(diploma, std::optional<int>(5));
    // A process that is not stored is not an error. The variable still holds 5 from the call
    // before, so it must be reset to no value.
    QVERIFY2(DiplomaLegalProcesso(R1, Velm(9), QStringLiteral("2001"), diploma, &erro), qPrintable(erro.text()));
    QCOMPARE(diploma, std::nullopt);

    // Starts with a text that is no unit of the fixture, so a read that left it alone would be
    // noticed.
    QString unidade = QStringLiteral("x");
    QVERIFY2(UnidadeMinerio(kHematitico, unidade, &erro), qPrintable(erro.text()));
    QCOMPARE(unidade, QStringLiteral("t"));
    Sql(QStringLiteral("UPDATE tb_Minerio SET Unidade = NULL WHERE IdMinerio = ?"), {kHematitico});
    QVERIFY2(UnidadeMinerio(kHematitico, unidade, &erro), qPrintable(erro.text()));
    // A Null unit is returned as an empty text, replacing the "t" read before; the dash in
    // parentheses belongs to the lists of ores and not to this value.
    QCOMPARE(unidade, QString());

    SubstanciaLida ouro;
    QVERIFY2(LeSubstancia(kOuro, ouro, &erro), qPrintable(erro.text()));
    // All texts of gold are compared at once. Its reserve unit is t while the contained and plant
    // units are kg, so a swap between the first and the other two would show.
    QCOMPARE(QStringList({QString::number(ouro.idSubstancia), ouro.texto, ouro.unidadeReserva, ouro.unidadeTeor,
                          ouro.unidadeContido, ouro.unidadeUsina, ouro.simbolo}),
             QStringList({QStringLiteral("1"), QStringLiteral("OURO  (t)"), QStringLiteral("t"), QStringLiteral("g/t"),
                          QStringLiteral("kg"), QStringLiteral("kg"), QStringLiteral("Au")}));
    // Unlike the process lookup above, an unknown substance is a failure, and the error must be
    // filled in for the caller.
    QVERIFY(!LeSubstancia(999999, ouro, &erro));
    QVERIFY(erro.isValid());
}

QTEST_MAIN(TstReservaMineral)
#include "tst_reservamineral.moc"
