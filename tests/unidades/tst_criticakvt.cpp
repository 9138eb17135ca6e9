// The checks of the KVT correlation dialog, and the storing of its rows for the three opening screens.
#include "BaseKVT.h"
#include "ProgramaTeste.h"
#include "unidades/kvt/CorrelacaoKVT.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// Rows written "substance:share" (a default row "substance:share:d"), separated by ";"; the KVT substance
// is the row's position, the substance's name "S" and its id.
QList<LinhaCorrelacaoKVT> linhas(const QString& texto)
{
    // Empty pieces between semicolons are dropped, so an empty text gives no rows. The share is
    // kept as typed: "6:" yields an empty one.
    QList<LinhaCorrelacaoKVT> resultado;
    for (const QString& parte : texto.split(u';', Qt::SkipEmptyParts)) {
        const QStringList campos = parte.split(u':');
        const qint64 substancia = campos[0].toLongLong();
        // The size is read before the row is appended, so "6:60;6:40" gives substance 6 the KVT
        // substances 1 and 2. The last field tells a user's row from a default one: two parts make
        // it true, a third part of any text makes it false.
        resultado << LinhaCorrelacaoKVT{substancia,
                                        QStringLiteral("S%1").arg(substancia),
                                        resultado.size() + 1,
                                        QStringLiteral("K"),
                                        campos[1],
                                        campos.size() < 3};
    }
    return resultado;
}

const QString kSemLinha = QStringLiteral(
    "Por favor, correlacione a substância do ZEV com a(s) substância(s) do KVT-Tresmundal. A soma dos percentuais "
    "de participação deverá ser igual a 100%.");

QString somaErrada(int substancia)
{
    return QStringLiteral("O total do percentual da substância S%1 deverá ser igual a 100%").arg(substancia);
}

} // namespace

// The two field checks run on rows built from text; the saving tests run against a database filled
// anew in each test row, and look at the stored rows rather than at the return value alone.
class TstCriticaKVT : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void criticaCampos_data();
    void criticaCampos();
    void participacoes_data();
    void participacoes();
    void textosDaChave();
    void gravacao_data();
    void gravacao();
    void gravacaoQueFalhaNaoMudaNada();
    void registroExcluidoRecusado_data();
    void registroExcluidoRecusado();
};

void TstCriticaKVT::criticaCampos_data()
{
    QTest::addColumn<QString>("linhas");
    QTest::addColumn<QList<qint64>>("oferecidas");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    QTest::addColumn<bool>("focoSubstancia");

    // A null text compares equal to an empty one, so this one value stands both for acceptance and
    // for the message expected with it.
    const QString ok;
    // clang-format off
    QTest::newRow("33,4 + 33,3 + 33,3") << "6:33,4;6:33,3;6:33,3" << QList<qint64>{} << ok << false;
    QTest::newRow("33,3 + 33,4 + 33,3") << "6:33,3;6:33,4;6:33,3" << QList<qint64>{} << ok << false;
    QTest::newRow("33,3 + 33,3 + 33,4") << "6:33,3;6:33,3;6:33,4" << QList<qint64>{} << ok << false;
    QTest::newRow("33,33 + 33,33 + 33,34") << "6:33,33;6:33,33;6:33,34" << QList<qint64>{} << ok << false;
    QTest::newRow("60 + 40") << "6:60;6:40" << QList<qint64>{} << ok << false;
    QTest::newRow("a default row alone") << "6:100:d" << QList<qint64>{} << ok << false;
    // A zero share does no harm to the sum here; ParticipacoesCorretas() is the check that refuses
    // it.
    QTest::newRow("0 beside 100") << "6:0;6:100" << QList<qint64>{} << ok << false;
    QTest::newRow("not a number counts 0") << "6:1,,5;6:100" << QList<qint64>{} << ok << false;
    QTest::newRow("nothing to correlate") << "" << QList<qint64>{} << ok << false;
    QTest::newRow("60 + 30") << "6:60;6:30" << QList<qint64>{} << somaErrada(6) << false;
    QTest::newRow("33,3 three times is 99,9") << "6:33,3;6:33,3;6:33,3" << QList<qint64>{} << somaErrada(6) << false;
    QTest::newRow("33,33 three times is 99,99") << "6:33,33;6:33,33;6:33,33" << QList<qint64>{} << somaErrada(6) << false;
    // The sum 100,0001 differs from 100 only in the fourth decimal and is still refused, so a
    // comparison at two decimals would break this row.
    QTest::newRow("100,0001 shows four decimals") << "6:50;6:50,0001" << QList<qint64>{} << somaErrada(6) << false;
    QTest::newRow("above 100") << "6:70;6:40" << QList<qint64>{} << somaErrada(6) << false;
    // Sums are taken per substance: 6 has its 100, 7 has 90 and 8 has 10. Both of the latter fail,
    // and the message names 7, which comes first.
    QTest::newRow("the first substance that fails") << "6:100;7:90;8:10" << QList<qint64>{} << somaErrada(7) << false;
    QTest::newRow("offered without a row") << "6:100" << QList<qint64>{6, 9} << kSemLinha << true;
    // The rows of substance 6 are not next to each other, so the sum has to gather them across the
    // row of 9: 50 + 50.
    QTest::newRow("offered and split") << "6:50;9:100;6:50" << QList<qint64>{6, 9} << ok << false;
    // Two failures at once: 9 is offered and has no row, and 6 adds up to 90. The missing row is
    // reported first and asks for the focus on the substance.
    QTest::newRow("missing row before a wrong sum") << "6:90" << QList<qint64>{9} << kSemLinha << true;
    // clang-format on
}

void TstCriticaKVT::criticaCampos()
{
    QFETCH(QString, linhas);
    QFETCH(QList<qint64>, oferecidas);
    QFETCH(QString, mensagem);
    QFETCH(bool, focoSubstancia);

    // The fetched variable hides the function of the same name, which the leading :: reaches.
    const CriticaKVT critica = CriticaCampos(::linhas(linhas), oferecidas);
    QCOMPARE(critica.aceita, mensagem.isEmpty());
    QCOMPARE(critica.mensagem, mensagem);
    QCOMPARE(critica.focoSubstancia, focoSubstancia);
}

// This check looks at each share alone and not at the sum: it must lie above 0 and not exceed 100,
// and it must be readable.
void TstCriticaKVT::participacoes_data()
{
    QTest::addColumn<QString>("linhas");
    QTest::addColumn<bool>("corretas");

    QTest::newRow("within 0 and 100") << "6:0,5;6:99,5;7:100" << true;
    QTest::newRow("a zero") << "6:100;6:0" << false;
    QTest::newRow("above 100") << "6:100,01" << false;
    QTest::newRow("emptied") << "6:" << false;
    QTest::newRow("two commas") << "6:1,,5" << false;
}

void TstCriticaKVT::participacoes()
{
    QFETCH(QString, linhas);
    QFETCH(bool, corretas);
    QCOMPARE(ParticipacoesCorretas(::linhas(linhas)), corretas);
}

void TstCriticaKVT::textosDaChave()
{
    QCOMPARE(ListaIdsKVT({12, 7, 30}), QStringLiteral("12,7,30"));
    QCOMPARE(ListaIdsKVT({}), QString());
    // The parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(IdsDaListaKVT(QStringLiteral("12,7,40102")), (QList<qint64>{12, 7, 40102}));
    QVERIFY(IdsDaListaKVT(QString()).isEmpty());

    // The process text is taken apart at the slash, and the dot is dropped from the number:
    // 123.456/2001 gives 123456 and 2001.
    const ChaveKVT chave = ChaveKVT::bruta(kMina, QStringLiteral("123.456/2001"), kMinerio, kMunicipio);
    QCOMPARE(chave.velm, QStringLiteral("123456"));
    QCOMPARE(chave.anoVelm, QStringLiteral("2001"));
    QCOMPARE(TextoOrigemKVT(OrigemKVT::Beneficiada), QStringLiteral("Beneficiada"));
    QCOMPARE(OrigemKVTDoTexto(QStringLiteral("Bruta")), std::optional(OrigemKVT::Bruta));
    QVERIFY(!OrigemKVTDoTexto(QStringLiteral("bruta")));
    QCOMPARE(TextoParticipacao(33.5), QStringLiteral("33,5"));
    QCOMPARE(TextoParticipacao(100), QStringLiteral("100"));
}

void TstCriticaKVT::gravacao_data()
{
    QTest::addColumn<int>("origem");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QStringList>("correlacao");
    QTest::addColumn<QStringList>("bruta");

    // Before: a default row of Ametista and a user's row of Berilo under the key; raw production of the same
    // mine, process and ore holds rows of Ametista, Berilo and Calcita in two municipalities.
    const QStringList brutaIntacta{
        QStringLiteral("50001: 40101 33001 100 0"), QStringLiteral("50001: 40102 33002 100 1"),
        QStringLiteral("50001: 40103 33004 100 1"), QStringLiteral("50002: 40102 33003 100 0")};
    // Each text is substance, KVT substance, share and the user's mark, 1 for a user's row. The
    // typed 66,5 and 33,5 come back with a decimal point.
    const QStringList gravadas{QStringLiteral("40101 33001 100 0"), QStringLiteral("40102 33002 66.5 1"),
                               QStringLiteral("40102 33003 33.5 1")};
    // Saving for a reserve also reaches the raw production: the Ametista and Berilo rows go, in
    // both municipalities, and only Calcita's stays, a substance the grid does not hold.
    QTest::newRow("Reserva") << int(OrigemKVT::Reserva) << kTabelaReserva << gravadas
                             << QStringList{QStringLiteral("50001: 40103 33004 100 1")};
    // The user's rows of the key are replaced, Calcita's too, since the grid no longer has it.
    QTest::newRow("Bruta") << int(OrigemKVT::Bruta) << kTabelaBruta << QStringList()
                           << QStringList{QStringLiteral("50001: 40101 33001 100 0"),
                                          QStringLiteral("50001: 40102 33002 66.5 1"),
                                          QStringLiteral("50001: 40102 33003 33.5 1"),
                                          QStringLiteral("50002: 40102 33003 100 0")};
    // Saving for beneficiated production leaves the raw rows as they were.
    QTest::newRow("Beneficiada") << int(OrigemKVT::Beneficiada) << kTabelaBeneficiada << gravadas << brutaIntacta;
}

void TstCriticaKVT::gravacao()
{
    QFETCH(int, origem);
    QFETCH(QString, tabela);
    QFETCH(QStringList, correlacao);
    QFETCH(QStringList, bruta);

    ProgramaTeste programa;
    BaseKVT();
    // Both reports get the same rows, so a save for R1 that forgot to filter by report would show
    // up in R2.
    for (const ChaveRelatorio& r : {R1, R2}) {
        SubstanciasReserva(r, {kAmetista, kBerilo});
        SubstanciasBeneficiada(r, {kAmetista, kBerilo});
        for (const auto& [t, chave] :
             {std::pair{kTabelaReserva, ValoresReserva()}, std::pair{kTabelaBeneficiada, ValoresBeneficiada()}}) {
            Correlacao(r, t, chave, kAmetista, kKvtA, 100, false);
            Correlacao(r, t, chave, kBerilo, kKvtB, 100, true);
        }
        Correlacao(r, kTabelaBruta, ValoresBruta(), kAmetista, kKvtA, 100, false);
        Correlacao(r, kTabelaBruta, ValoresBruta(), kBerilo, kKvtB, 100, true);
        Correlacao(r, kTabelaBruta, ValoresBruta(), kCalcita, kKvtD, 100, true);
        Correlacao(r, kTabelaBruta, ValoresBruta(kOutroMunicipio), kBerilo, kKvtC, 100, false);
    }
    // Taken before the save and compared after it, since the save may touch neither the other
    // report nor the rows picked out by the filter below.
    const QStringList outroRelatorio =
        Correlacoes(kTabelaReserva, R2) + Correlacoes(kTabelaBruta, R2) + Correlacoes(kTabelaBeneficiada, R2);
    const QStringList outroMinerio = TodasCorrelacoes().filter(QStringLiteral("|601|"));

    const auto o = static_cast<OrigemKVT>(origem);
    const ChaveKVT chave = o == OrigemKVT::Reserva ? ChaveReserva()
                           : o == OrigemKVT::Bruta ? ChaveBruta()
                                                   : ChaveBeneficiada();
    // The grid: the default row as stored, the user's Berilo split anew.
    const QList<LinhaCorrelacaoKVT> grade{
        {kAmetista, QStringLiteral("Ametista"), kKvtA, {}, QStringLiteral("100"), false},
        {kBerilo, QStringLiteral("Berilo"), kKvtB, {}, QStringLiteral("66,5"), true},
        {kBerilo, QStringLiteral("Berilo"), kKvtC, {}, QStringLiteral("33,5"), true}};
    QSqlError erro;
    QVERIFY2(GravaCorrelacaoKVT(o, R1, chave, grade, &erro), qPrintable(TextoErro(erro)));

    // For raw production the stored rows are compared by the next check, which lists them with
    // their municipality; its correlacao column is empty.
    if (o != OrigemKVT::Bruta)
        QCOMPARE(Correlacoes(tabela), correlacao);
    QCOMPARE(Correlacoes(kTabelaBruta), bruta);
    QCOMPARE(Correlacoes(kTabelaReserva, R2) + Correlacoes(kTabelaBruta, R2) + Correlacoes(kTabelaBeneficiada, R2),
             outroRelatorio);
    QCOMPARE(TodasCorrelacoes().filter(QStringLiteral("|601|")), outroMinerio);
}

void TstCriticaKVT::gravacaoQueFalhaNaoMudaNada()
{
    ProgramaTeste programa;
    BaseKVT();
    SubstanciasReserva(R1, {kBerilo});
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kBerilo, kKvtB, 100, true);
    Correlacao(R1, kTabelaBruta, ValoresBruta(), kBerilo, kKvtB, 100, true);
    const QStringList antes = TodasCorrelacoes();
    // The trigger refuses kKvtC, the second row of the grid. In SQLite, ABORT undoes only the
    // statement that fails and leaves the transaction open, so the rows deleted or inserted
    // earlier in the save come back only if the save rolls back itself.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tb_Recurso_Mineral_Substancia_KVT "
                       "WHEN NEW.IdSubstanciaKVT = 33003 BEGIN SELECT RAISE(ABORT, 'recusado'); END"));

    const QList<LinhaCorrelacaoKVT> grade{{kBerilo, {}, kKvtB, {}, QStringLiteral("50"), true},
                                          {kBerilo, {}, kKvtC, {}, QStringLiteral("50"), true}};
    QSqlError erro;
    QVERIFY(!GravaCorrelacaoKVT(OrigemKVT::Reserva, R1, ChaveReserva(), grade, &erro));
    // The trigger's own text has to reach the caller, which shows that the save failed for this
    // reason and not for another.
    QVERIFY(erro.text().contains(QStringLiteral("recusado")));
    QCOMPARE(TodasCorrelacoes(), antes);
}

// The record the dialog correlates (a reserve, a movement line) is deleted while the dialog is open: its save stores
// no row for it.
void TstCriticaKVT::registroExcluidoRecusado_data()
{
    QTest::addColumn<int>("origem");
    QTest::addColumn<QString>("registro");
    QTest::newRow("Reserva") << int(OrigemKVT::Reserva) << QStringLiteral("tb_Recurso_Mineral_Minerio");
    QTest::newRow("Bruta") << int(OrigemKVT::Bruta) << QStringLiteral("tb_Mov_Producao_Bruta_Minerio");
    QTest::newRow("Beneficiada") << int(OrigemKVT::Beneficiada)
                                 << QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio");
}

void TstCriticaKVT::registroExcluidoRecusado()
{
    QFETCH(int, origem);
    QFETCH(QString, registro);
    ProgramaTeste programa;
    BaseKVT();
    Sql(QStringLiteral("DELETE FROM %1 WHERE MineradorCPF_CNPJ = ? AND IdMinerio = ?").arg(registro),
        {R1.declarante, kMinerio});
    // Taken after the deletion, so that only what the save does can make a difference.
    const QStringList antes = TodasCorrelacoes();
    const auto o = static_cast<OrigemKVT>(origem);
    const ChaveKVT chave = o == OrigemKVT::Reserva ? ChaveReserva()
                           : o == OrigemKVT::Bruta ? ChaveBruta()
                                                   : ChaveBeneficiada();
    QSqlError erro;
    // The grid itself is valid, one row of 100, so the missing record is the only ground for
    // refusal.
    QVERIFY(!GravaCorrelacaoKVT(o, R1, chave, {{kBerilo, {}, kKvtB, {}, QStringLiteral("100"), true}}, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Registro não encontrado."));
    QCOMPARE(TodasCorrelacoes(), antes);
}

QTEST_MAIN(TstCriticaKVT)
#include "tst_criticakvt.moc"
