// The upkeep of the KVT correlation by the reserves tab and the raw-production movement: default rows and
// the Ids list, deletions, the rows carried across a save that rewrites the record, and the warning before a
// reserve substance goes.
#include "BaseKVT.h"
#include "ProgramaTeste.h"
#include "controls/GradeMatriz.h"
#include "unidades/kvt/ManutencaoKVT.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// %1 is the statement, %2 the table and %3 the condition. RAISE(ABORT) undoes only the statement
// that fired it and leaves the transaction open, so earlier statements are undone only if the code
// under test rolls back. A TEMP trigger belongs to the connection and is not written to the main
// schema.
const QString kRecusa = QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE %1 ON %2 WHEN %3 "
                                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END");

// Makes the base refuse chosen rows. The condition names the row as OLD for a DELETE and as NEW
// for an INSERT. The trigger's name is fixed, so a second one on the same connection needs the
// first dropped.
void recusa(const QString& comando, const QString& tabela, const QString& quando)
{
    ProgramaTeste::executa(kRecusa.arg(comando, tabela, quando));
}

// The reserve of kMina, title 1 and kMinerio with all four substances, and the raw-production correlation's
// source: the reserve correlation gives Ametista one KVT substance (a default row), Berilo two (the user's),
// Calcita one through a user's row of 100.
void reservaCorrelacionada()
{
    // The substances go in before their correlations, which hang from them. Diamante gets no
    // correlation, which covers the case without relations. In the calls below, the last two
    // arguments are the percentage and whether the row is the user's.
    SubstanciasReserva(R1, {kAmetista, kBerilo, kCalcita, kDiamante});
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kAmetista, kKvtA, 100, false);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kBerilo, kKvtB, 70, true);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kBerilo, kKvtC, 30, true);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kCalcita, kKvtD, 100, true);
}

} // namespace

class TstManutencaoKVT : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void verificaReserva_data();
    void verificaReserva();
    void verificaBruta();
    void exclusoes_data();
    void exclusoes();
    void instantaneoAtravessaGravacao_data();
    void instantaneoAtravessaGravacao();
    void controleExclusao();
    void destinacaoPelosRodapes_data();
    void destinacaoPelosRodapes();

private:
    // Replaced for each data row, so triggers and correlations left by one test do not reach the
    // next.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// BaseKVT fills the base only after the new ProgramaTeste exists; keep that order.
void TstManutencaoKVT::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseKVT();
}

void TstManutencaoKVT::cleanup()
{
    m_programa.reset();
}

// A line such as 40101 33001 100 0 reads substance, KVT substance, percentage and the user's mark,
// where 0 is a default row. ids holds the substances with more than one relation, for which no
// default can be chosen.
void TstManutencaoKVT::verificaReserva_data()
{
    QTest::addColumn<QList<qint64>>("listadas");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("ids");

    // Calcita's row belongs to the user and is expected in each case, even where Calcita is not
    // listed.
    const QString usuario = QStringLiteral("40103 33004 100 1");
    // clang-format off
    QTest::newRow("one relation: a default row, the missing KVT substance not counted")
        << QList<qint64>{kAmetista} << QStringList{QStringLiteral("40101 33001 100 0"), usuario} << QString();
    // Calcita and Berilo have several relations and keep the order of the list, hence 40103 before
    // 40102. Ametista has one and gets its default row; Diamante has none and appears nowhere.
    QTest::newRow("in list order, one without relations passed over")
        << QList<qint64>{kCalcita, kDiamante, kAmetista, kBerilo}
        << QStringList{QStringLiteral("40101 33001 100 0"), usuario} << QStringLiteral("40103,40102");
    QTest::newRow("no substance: the default rows go")
        << QList<qint64>{} << QStringList{usuario} << QString();
    // clang-format on
}

// Verifica_Substancia_KVT rewrites the default rows and returns the ids, while Habilita_Botao_KVT
// must return the same ids without writing. Berilo's old default row must go in each case, since
// Berilo has several relations or is not listed.
void TstManutencaoKVT::verificaReserva()
{
    QFETCH(QList<qint64>, listadas);
    QFETCH(QStringList, linhas);
    QFETCH(QString, ids);

    SubstanciasReserva(R1, {kAmetista, kBerilo, kCalcita, kDiamante});
    // A default row left from before and a row of the user.
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kBerilo, kKvtB, 100, false);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kCalcita, kKvtD, 100, true);
    // Rows whose text holds this mark are taken now and must be unchanged after both saves.
    const QStringList outras = TodasCorrelacoes().filter(QStringLiteral("|601|"));

    // A save run twice leaves one default row per substance.
    for (int vez = 0; vez < 2; ++vez) {
        // The starting text is not empty, so a call that leaves its output untouched fails even
        // where an empty list is expected.
        QString lista = QStringLiteral("x");
        QSqlError erro;
        QVERIFY2(Verifica_Substancia_KVT(OrigemKVT::Reserva, R1, ChaveReserva(), listadas, lista, &erro),
                 qPrintable(TextoErro(erro)));
        QCOMPARE(lista, ids);
        QCOMPARE(Correlacoes(kTabelaReserva), linhas);
    }
    // The other report had no correlations and must not gain default rows from this save.
    QCOMPARE(Correlacoes(kTabelaReserva, R2), QStringList());
    QCOMPARE(TodasCorrelacoes().filter(QStringLiteral("|601|")), outras);

    // Showing the reserve gives the same list and writes nothing.
    const QStringList antes = TodasCorrelacoes();
    QString lista;
    QVERIFY(Habilita_Botao_KVT(OrigemKVT::Reserva, R1, ChaveReserva(), listadas, lista));
    QCOMPARE(lista, ids);
    QCOMPARE(TodasCorrelacoes(), antes);
}

// For the movement, the choices come from the reserve's correlation rather than from the general
// relations. One KVT substance there gives a default row of 100, two leave the user's rows alone
// and put the substance in ids, and none gives nothing.
void TstManutencaoKVT::verificaBruta()
{
    reservaCorrelacionada();
    // Correlations that must not count: another report, another ore.
    SubstanciasReserva(R2, {kAmetista});
    // Counted by mistake, this row would give Ametista a second KVT substance and put it in ids
    // instead of giving it a default row. The row under the other ore, below, guards the same way.
    Correlacao(R2, kTabelaReserva, ValoresReserva(), kAmetista, kKvtB, 100, true);
    RelatorioTeste(R1).linha(QStringLiteral("tb_Recurso_Mineral_Substancia"),
                             ValoresReserva(kMinerio + 1) + Valores{{QStringLiteral("IdSubstancia"), kAmetista}});
    Correlacao(R1, kTabelaReserva, ValoresReserva(kMinerio + 1), kAmetista, kKvtC, 100, true);
    // The movement had split Calcita and Berilo; another municipality's movement holds its own rows.
    Correlacao(R1, kTabelaBruta, ValoresBruta(), kCalcita, kKvtB, 50, true);
    Correlacao(R1, kTabelaBruta, ValoresBruta(), kCalcita, kKvtC, 50, true);
    // Berilo's 40 and 60 differ from the reserve's 70 and 30 on purpose: the user's split in the
    // movement must stay and not be copied over.
    Correlacao(R1, kTabelaBruta, ValoresBruta(), kBerilo, kKvtB, 40, true);
    Correlacao(R1, kTabelaBruta, ValoresBruta(), kBerilo, kKvtC, 60, true);
    // Calcita is split here too, but under another municipality; the row must survive as 50002:
    // 40103 33002 100 1.
    Correlacao(R1, kTabelaBruta, ValoresBruta(kOutroMunicipio), kCalcita, kKvtB, 100, true);

    QString ids;
    QSqlError erro;
    QVERIFY2(Verifica_Substancia_KVT(OrigemKVT::Bruta, R1, ChaveBruta(), {kAmetista, kBerilo, kCalcita, kDiamante}, ids,
                                     &erro),
             qPrintable(TextoErro(erro)));
    QCOMPARE(ids, QString::number(kBerilo));
    // Calcita's reserve correlation came down to one KVT substance: its old split gives way to the default row.
    QCOMPARE(Correlacoes(kTabelaBruta),
             (QStringList{QStringLiteral("50001: 40101 33001 100 0"), QStringLiteral("50001: 40102 33002 40 1"),
                          QStringLiteral("50001: 40102 33003 60 1"), QStringLiteral("50001: 40103 33004 100 0"),
                          QStringLiteral("50002: 40103 33002 100 1")}));

    const QStringList antes = TodasCorrelacoes();
    // The substances come in another order, and with Berilo alone having two KVT substances the
    // answer is the same.
    QVERIFY(Habilita_Botao_KVT(OrigemKVT::Bruta, R1, ChaveBruta(), {kDiamante, kCalcita, kBerilo, kAmetista}, ids));
    QCOMPARE(ids, QString::number(kBerilo));
    QCOMPARE(TodasCorrelacoes(), antes);
}

void TstManutencaoKVT::exclusoes_data()
{
    QTest::addColumn<int>("origem");
    QTest::newRow("Reserva") << int(OrigemKVT::Reserva);
    QTest::newRow("Bruta") << int(OrigemKVT::Bruta);
}

// The same deletions run on either table. First one is refused halfway, then it succeeds for two
// substances, and finally the whole record is cleared.
void TstManutencaoKVT::exclusoes()
{
    QFETCH(int, origem);
    const auto o = static_cast<OrigemKVT>(origem);
    const bool bruta = o == OrigemKVT::Bruta;
    const QString tabela = bruta ? kTabelaBruta : kTabelaReserva;
    const Valores chave = bruta ? ValoresBruta() : ValoresReserva();
    const ChaveKVT chaveKvt = bruta ? ChaveBruta() : ChaveReserva();
    // Both reports get equal rows, so a deletion that forgot the report key would show in R2.
    for (const ChaveRelatorio& r : {R1, R2}) {
        SubstanciasReserva(r, {kAmetista, kBerilo, kCalcita});
        Correlacao(r, tabela, chave, kAmetista, kKvtA, 100, false);
        Correlacao(r, tabela, chave, kBerilo, kKvtB, 50, true);
        Correlacao(r, tabela, chave, kBerilo, kKvtC, 50, true);
        Correlacao(r, tabela, chave, kCalcita, kKvtD, 100, true);
    }
    // The movement's key includes the municipality, so this Berilo row must outlive the deletions
    // under the first one.
    if (bruta)
        Correlacao(R1, tabela, ValoresBruta(kOutroMunicipio), kBerilo, kKvtB, 100, true);
    const QStringList outras = TodasCorrelacoes().filter(QStringLiteral("|601|"));
    const QStringList doOutroRelatorio = Correlacoes(tabela, R2);
    const QString prefixo = bruta ? QStringLiteral("50001: ") : QString();

    // Two substances taken off at once: both lose their rows, or neither does.
    recusa(QStringLiteral("DELETE"), tabela, QStringLiteral("OLD.IdSubstancia = 40103"));
    QSqlError erro;
    // The trigger refuses only Calcita, second in the list. Berilo's two rows must be there again
    // afterwards, which gives 4 rows on the reserve and 5 with the other municipality's.
    QVERIFY(!Excluir_Registro_Substancia_KVT(o, R1, chaveKvt, {kBerilo, kCalcita}, &erro));
    QVERIFY(erro.text().contains(QStringLiteral("recusado")));
    QCOMPARE(Correlacoes(tabela).size(), bruta ? 5 : 4);
    // The trigger must go first, or the same deletion would be refused again below.
    ProgramaTeste::executa(QStringLiteral("DROP TRIGGER recusa"));

    QVERIFY(Excluir_Registro_Substancia_KVT(o, R1, chaveKvt, {kBerilo, kCalcita}, &erro));
    QStringList restantes{prefixo + QStringLiteral("40101 33001 100 0")};
    if (bruta)
        restantes << QStringLiteral("50002: 40102 33002 100 1");
    QCOMPARE(Correlacoes(tabela), restantes);

    QVERIFY(Excluir_Todo_Registro_Substancia_KVT(o, R1, chaveKvt, &erro));
    // mid(1) drops Ametista's row, the last under this key. That leaves an empty list for the
    // reserve and the other municipality's row for the movement.
    QCOMPARE(Correlacoes(tabela), restantes.mid(1));
    QCOMPARE(Correlacoes(tabela, R2), doOutroRelatorio);
    QCOMPARE(TodasCorrelacoes().filter(QStringLiteral("|601|")), outras);
}

void TstManutencaoKVT::instantaneoAtravessaGravacao_data()
{
    QTest::addColumn<int>("origem");
    QTest::addColumn<bool>("falha");
    QTest::newRow("Reserva") << int(OrigemKVT::Reserva) << false;
    QTest::newRow("Bruta") << int(OrigemKVT::Bruta) << false;
    QTest::newRow("Reserva, a restored row refused") << int(OrigemKVT::Reserva) << true;
    QTest::newRow("Bruta, a restored row refused") << int(OrigemKVT::Bruta) << true;
}

// Follows a save that deletes and reinserts the record's substances: snapshot, rewrite, restore,
// then rebuild the defaults, all in one transaction. In the refused cases the base must end
// exactly as it began.
void TstManutencaoKVT::instantaneoAtravessaGravacao()
{
    QFETCH(int, origem);
    QFETCH(bool, falha);
    const auto o = static_cast<OrigemKVT>(origem);
    const bool bruta = o == OrigemKVT::Bruta;
    const ChaveKVT chave = bruta ? ChaveBruta() : ChaveReserva();
    const QString tabela = bruta ? kTabelaBruta : kTabelaReserva;
    const QString substancias =
        bruta ? QStringLiteral("tb_Mov_Producao_Bruta_Substancia") : QStringLiteral("tb_Recurso_Mineral_Substancia");
    const Valores valores = bruta ? ValoresBruta() : ValoresReserva();

    reservaCorrelacionada();
    // The movement needs its own substances and correlations besides the reserve's, which remain
    // the source of its choices.
    if (bruta) {
        for (const qint64 s : {kAmetista, kBerilo, kCalcita})
            RelatorioTeste(R1).linha(substancias, valores + Valores{{QStringLiteral("IdSubstancia"), s}});
        Correlacao(R1, kTabelaBruta, valores, kAmetista, kKvtA, 100, false);
        Correlacao(R1, kTabelaBruta, valores, kBerilo, kKvtB, 70, true);
        Correlacao(R1, kTabelaBruta, valores, kBerilo, kKvtC, 30, true);
        Correlacao(R1, kTabelaBruta, valores, kCalcita, kKvtD, 100, false);
    }
    const QStringList antes = TodasCorrelacoes();
    const QString contaSubstancias = QStringLiteral("SELECT count(*) FROM ") + substancias;
    const int substanciasAntes = Conta(Conexao(), contaSubstancias);
    // Set only after the rows above are in, because Berilo's share of 30 uses 33003 and would
    // itself be refused. During the save the trigger hits that same row, after the old substances
    // have been deleted.
    if (falha)
        recusa(QStringLiteral("INSERT"), tabela, QStringLiteral("NEW.IdSubstanciaKVT = 33003"));

    // The save rewrites the record's substance rows (on the reserve the correlation rows go with them), with
    // Calcita no longer listed on the reserve, then rebuilds the default rows.
    const QList<qint64> listadas =
        bruta ? QList<qint64>{kAmetista, kBerilo, kCalcita} : QList<qint64>{kAmetista, kBerilo};
    QString ids;
    QSqlError erro;
    // The result of the function decides the outcome: true keeps the changes, while a failed
    // statement or a false from Verifica_Substancia_KVT must undo them.
    const bool gravou = EmTransacao(&erro, [&](Execucao& ex) {
        MatrizSubstanciaExc instantaneo;
        // Must come before the DELETE. On the reserve the correlations go with the substances, and
        // a later snapshot would find nothing to restore.
        Controla_Exclusao_KVT(ex, o, R1, chave, instantaneo);
        ex.executa(QStringLiteral("DELETE FROM ") + substancias +
                       QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ?"),
                   {R1.declarante, R1.anoBase, kMinerio});
        // The substances return before the correlations that refer to them, so this loop must stay
        // ahead of Controla_Inclusao_KVT.
        for (const qint64 s : listadas) {
            QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                                QStringLiteral("IdSubstancia")};
            QVariantList dados{R1.declarante, R1.anoBase, s};
            for (const auto& [coluna, valor] : valores) {
                colunas << coluna;
                dados << valor;
            }
            ex.executa(QStringLiteral("INSERT INTO ") + substancias + QStringLiteral(" (") + colunas.join(u',') +
                           QStringLiteral(") VALUES (") + QStringList(colunas.size(), QStringLiteral("?")).join(u',') +
                           QLatin1Char(')'),
                       dados);
        }
        // Puts the kept rows back ahead of the check below, which would otherwise not find the
        // user's 70 and 30 for Berilo.
        Controla_Inclusao_KVT(ex, instantaneo);
        // The statements above are not checked one by one; ok() answers for them together, and the
        // defaults are rebuilt only if none failed.
        return ex.ok() && Verifica_Substancia_KVT(o, R1, chave, listadas, ids);
    });

    if (falha) {
        QVERIFY(!gravou);
        // The trigger's own text must reach the caller, which shows that the save stopped at the
        // refused row and not for another reason.
        QVERIFY(erro.text().contains(QStringLiteral("recusado")));
        QCOMPARE(TodasCorrelacoes(), antes);
        QCOMPARE(Conta(Conexao(), contaSubstancias), substanciasAntes);
        // The checks below describe a save that went through.
        return;
    }
    QVERIFY2(gravou, qPrintable(TextoErro(erro)));
    QCOMPARE(ids, QString::number(kBerilo));
    const QString prefixo = bruta ? QStringLiteral("50001: ") : QString();
    QStringList esperadas{prefixo + QStringLiteral("40101 33001 100 0"), prefixo + QStringLiteral("40102 33002 70 1"),
                          prefixo + QStringLiteral("40102 33003 30 1")};
    // Calcita stayed listed in the movement and has one KVT substance on the reserve, so its
    // default row of 100 is there too.
    if (bruta)
        esperadas << QStringLiteral("50001: 40103 33004 100 0");
    QCOMPARE(Correlacoes(tabela), esperadas);
}

// The warning concerns the same report and ore, in whichever municipality the movement is.
// Berilo's default row in the other municipality is enough to raise it.
void TstManutencaoKVT::controleExclusao()
{
    SubstanciasReserva(R1, {kAmetista, kBerilo, kCalcita});
    Correlacao(R1, kTabelaBruta, ValoresBruta(kOutroMunicipio), kBerilo, kKvtB, 100, false);
    // Calcita is correlated only in another report's movement and under another ore.
    Correlacao(R2, kTabelaBruta, ValoresBruta(), kCalcita, kKvtD, 100, false);
    Correlacao(R1, kTabelaBruta, ValoresBruta(kMunicipio, kMinerio + 1), kCalcita, kKvtD, 100, false);

    // Returns the warning for a list of substances. QVERIFY holds a bare return, which does not
    // compile in a function that returns a value, so a failed call ends the run through qFatal.
    const auto aviso = [](const QList<qint64>& substancias) {
        QString texto = QStringLiteral("x");
        QSqlError erro;
        if (!Controle_Exclusao(R1, ChaveReserva(), substancias, texto, &erro))
            qFatal("%s", qPrintable(TextoErro(erro)));
        return texto;
    };
    const QString confira =
        QStringLiteral("Confira as substâncias KVT correlacionadas na Movimentação da Produção Bruta.");
    // One correlated substance among three is enough, and the text appears once.
    QCOMPARE(aviso({kAmetista, kBerilo, kCalcita}), confira);
    QCOMPARE(aviso({kBerilo}), confira);
    QCOMPARE(aviso({kAmetista, kCalcita}), QString());
    // An empty list must clear the starting x and give no warning.
    QCOMPARE(aviso({}), QString());
}

void TstManutencaoKVT::destinacaoPelosRodapes_data()
{
    QTest::addColumn<QStringList>("rodapes"); // columns 1 to 6
    QTest::addColumn<bool>("comQuantidade");

    // The first column holds 500,00 and still does not count as disposal; only a later column can.
    QTest::newRow("nothing disposed of") << QStringList{"500,00", "0,00", "0,00", "0,00", "0,00", "0,00"} << false;
    QTest::newRow("a sale in another month")
        << QStringList{"500,00", "1.234,50", "0,00", "0,00", "0,00", "0,00"} << true;
    // Half a unit in the last column counts, so an amount must not be cut to a whole number before
    // the test.
    QTest::newRow("a small transfer") << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,50"} << true;
    QTest::newRow("empty footers") << QStringList{"", "", "", "", "", ""} << false;
}

// The grid's cells stay empty and only the footers hold amounts, so a reading taken from the
// current row would find nothing.
void TstManutencaoKVT::destinacaoPelosRodapes()
{
    QFETCH(QStringList, rodapes);
    QFETCH(bool, comQuantidade);

    // The monthly grid's current row is January, with nothing in it; the year's totals are in the footers.
    GradeMatriz grade;
    // Twelve months by seven columns. Column 0 gets no footer, which is why rodapes is read at c -
    // 1 below.
    auto matriz = std::make_shared<MatrizGrade>(12, 7);
    QVector<ColunaGrade> colunas(7, ColunaGrade(QStringLiteral("c"), 900));
    grade.defineColunas(colunas);
    grade.setMatriz(matriz);
    grade.setRodapesVisiveis(true);
    for (int c = 1; c <= 6; ++c)
        grade.setRodape(c, rodapes[c - 1]);
    // Places the current cell in January, first amount column, so that the sale in another month
    // is visible through the footers alone.
    grade.setCelulaAtual(0, 1);
    QCOMPARE(DestinacaoBruta::dosRodapes(grade).comQuantidade(), comQuantidade);
}

QTEST_MAIN(TstManutencaoKVT)
#include "tst_manutencaokvt.moc"
