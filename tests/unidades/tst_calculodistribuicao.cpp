// The arithmetic of the distribution screen: totals read at the two decimals they are shown with, the market
// statistics, the typing check of the share fields, the refusals of a line and the checks before a save.

#include "platform/Mensagens.h"
#include "unidades/mercado/CalculoDistribuicao.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;

// Checks the arithmetic and the refusals behind the distribution screen by calling free functions
// with plain values, so no window is opened. Each test is a pair: the function ending in _data
// fills a table, and Qt Test then runs the slot of the same name once per row, which fetches the
// inputs and compares the results with the expected columns. Column names are matched as text at
// run time, so a renamed column must be renamed in both halves of its pair. Shares come as typed
// text with a decimal comma or as stored doubles, often mixed in one list, because the functions
// take both. Rows share no state and can be added or reordered freely.
Q_DECLARE_METATYPE(QList<QVariant>)

class TstCalculoDistribuicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void totais_data();
    void totais();
    void estatistica_data();
    void estatistica();
    void teclaPercentual_data();
    void teclaPercentual();
    void inclusaoDestino_data();
    void inclusaoDestino();
    void inclusaoUso_data();
    void inclusaoUso();
    void criticaGravacao_data();
    void criticaGravacao();
};

// One list of cells feeds both checks: the footer text and the test against 100. Rows sit on each
// side of that limit, since 100,00 is still allowed and 100,01 is not.
void TstCalculoDistribuicao::totais_data()
{
    QTest::addColumn<QList<QVariant>>("celulas");
    QTest::addColumn<QString>("rodape");
    QTest::addColumn<bool>("excede");
    // clang-format off
    QTest::newRow("no line") << QList<QVariant>{} << QString() << false;
    QTest::newRow("60 and 40 typed") << QList<QVariant>{QStringLiteral("60"), QStringLiteral("40")} << QStringLiteral("100,00") << false;
    // These doubles have no exact binary form, so their plain sum need not be exactly 100. The
    // total has to be taken at two decimals before it is compared, or a correct list could be
    // refused.
    QTest::newRow("binary noise of stored doubles") << QList<QVariant>{0.01, 65.29, 34.70} << QStringLiteral("100,00") << false;
    QTest::newRow("typed decimals") << QList<QVariant>{QStringLiteral("0,01"), QStringLiteral("65,29"), QStringLiteral("34,70")} << QStringLiteral("100,00") << false;
    // 60 + 40,01 = 100,01: the smallest excess that two decimals can show already counts as above
    // 100.
    QTest::newRow("100,01") << QList<QVariant>{QStringLiteral("60"), QStringLiteral("40,01")} << QStringLiteral("100,01") << true;
    QTest::newRow("an edited cell of 101") << QList<QVariant>{101.0} << QStringLiteral("101,00") << true;
    // "abc" and the empty text each add 0, so only 12.5 remains and the footer reads "12,50". A
    // cell that can't be read doesn't void the sum.
    QTest::newRow("a cell without a number counts 0") << QList<QVariant>{QStringLiteral("abc"), 12.5, QString()} << QStringLiteral("12,50") << false;
    // clang-format on
}

void TstCalculoDistribuicao::totais()
{
    QFETCH(QList<QVariant>, celulas);
    QFETCH(QString, rodape);
    QFETCH(bool, excede);
    QCOMPARE(RodapeParticipacoes(celulas), rodape);
    QCOMPARE(ExcedeCem(SomaParticipacoes(celulas)), excede);
}

// The figures here are written with as many decimals as they need, unlike the footer's fixed two:
// 60 stays "60" and an empty side is "0".
void TstCalculoDistribuicao::estatistica_data()
{
    QTest::addColumn<QList<QVariant>>("brasil");
    QTest::addColumn<QList<QVariant>>("exterior");
    QTest::addColumn<QString>("interno");
    QTest::addColumn<QString>("externo");
    QTest::addColumn<QString>("total");
    // clang-format off
    QTest::newRow("none") << QList<QVariant>{} << QList<QVariant>{} << "0" << "0" << "0";
    QTest::newRow("60 in, 40 out") << QList<QVariant>{QStringLiteral("60")} << QList<QVariant>{40.0} << "60" << "40" << "100";
    // 33,33 three times is 99,99 and stays so; the statistics don't round a near miss up to 100.
    QTest::newRow("three thirds") << QList<QVariant>{33.33, 33.33, QStringLiteral("33,33")} << QList<QVariant>{} << "99,99" << "0" << "99,99";
    // 0.1 + 0.2 as doubles is slightly more than 0.3, so the text must drop the last binary digits
    // to read "0,3".
    QTest::newRow("decimals abroad") << QList<QVariant>{} << QList<QVariant>{0.1, 0.2} << "0" << "0,3" << "0,3";
    // 100 / 3 is shown with 15 significant digits, as is the total: 60,1234567 + 33,3333333333333
    // = 93,4567900333333. Rounding the shares to two decimals first would break this row.
    QTest::newRow("every decimal of the shares") << QList<QVariant>{60.1234567} << QList<QVariant>{100.0 / 3} << "60,1234567" << "33,3333333333333" << "93,4567900333333";
    // clang-format on
}

void TstCalculoDistribuicao::estatistica()
{
    QFETCH(QList<QVariant>, brasil);
    QFETCH(QList<QVariant>, exterior);
    QList<ParticipacaoPais> linhas;
    for (const QVariant& v : brasil)
        linhas << ParticipacaoPais{QStringLiteral("Brasil"), v};
    for (const QVariant& v : exterior)
        linhas << ParticipacaoPais{QStringLiteral("Argentina"), v};
    // The market is told by the country's text as the list shows it.
    linhas << ParticipacaoPais{QStringLiteral("brasil"), 0.0};
    // The extra line has a share of 0, so it leaves the expected sums alone, but even the row
    // "none" gets here with one line in the list.
    const EstatisticaMercado e = CalculaEstatistica(linhas);
    QTEST(TextoEstatistica(e.interno), "interno");
    QTEST(TextoEstatistica(e.externo), "externo");
    QTEST(TextoEstatistica(e.total()), "total");
}

// Inputs are the text before the key, the start and length of the selection, and the key's
// character code. "depois" is the text the check hands back, without the key in it: for an
// accepted key the box still has to insert it.
void TstCalculoDistribuicao::teclaPercentual_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("selecionados");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<bool>("excedeu");
    QTest::addColumn<QString>("depois");
    // clang-format off
    QTest::newRow("digit") << "1" << 1 << 0 << int('0') << true << false << "1";
    // The caret stands after "10", so the key would leave 100, which is the limit itself and
    // passes.
    QTest::newRow("100 passes") << "10" << 2 << 0 << int('0') << true << false << "10";
    // Here the key would leave 101. It is refused with "excedeu" set, which tells this refusal
    // from that of a key that is not allowed at all, such as 13 below.
    QTest::newRow("101 refused, 10 left") << "10" << 2 << 0 << int('1') << false << true << "10";
    QTest::newRow("comma passes to the box") << "10" << 2 << 0 << int(',') << true << false << "10";
    QTest::newRow("point passes to the box") << "10" << 2 << 0 << int('.') << true << false << "10";
    QTest::newRow("enter refused") << "10" << 2 << 0 << 13 << false << false << "10";
    QTest::newRow("backspace") << "10" << 2 << 0 << 8 << true << false << "10";
    // With the whole of "99" selected the returned text is empty, so the 7 then stands alone. The
    // row after it shows that the text is emptied even when the key itself is refused.
    QTest::newRow("two selected: a digit alone") << "99" << 0 << 2 << int('7') << true << false << "";
    QTest::newRow("two selected: refused key empties") << "99" << 0 << 2 << int('x') << false << false << "";
    // The key would leave 1000, yet it is accepted: this check alone does not keep the figure
    // within 100.
    QTest::newRow("four characters pass here") << "100" << 3 << 0 << int('0') << true << false << "100";
    // The key takes the place of the selection, or goes in at the caret: the figure it leaves is the one looked at.
    QTest::newRow("over the last digit: 59") << "50" << 1 << 1 << int('9') << true << false << "50";
    QTest::newRow("over the first digit: 90") << "50" << 0 << 1 << int('9') << true << false << "50";
    // Two characters are selected here too, but they are not the whole text, so "100" comes back
    // unchanged. The figure looked at is 1 followed by 5, that is 15.
    QTest::newRow("two of three selected: 15") << "100" << 1 << 2 << int('5') << true << false << "100";
    QTest::newRow("over the last of 100: 105 refused") << "100" << 2 << 1 << int('5') << false << true << "100";
    QTest::newRow("before the figure: 099") << "99" << 0 << 0 << int('0') << true << false << "99";
    QTest::newRow("before the figure: 510 refused, 10 kept") << "10" << 0 << 0 << int('5') << false << true << "10";
    // The comma doesn't hide the excess: 510 in front of it is refused just as without it.
    QTest::newRow("before a figure with its comma: 510 refused") << "10," << 0 << 0 << int('5') << false << true << "10,";
    // The key would leave 100,5. It passes because only the part before the comma is held against
    // 100 while typing.
    QTest::newRow("decimals are not looked at") << "100," << 4 << 0 << int('5') << true << false << "100,";
    // clang-format on
}

void TstCalculoDistribuicao::teclaPercentual()
{
    QFETCH(QString, antes);
    QFETCH(int, inicio);
    QFETCH(int, selecionados);
    QFETCH(int, tecla);
    const TeclaPercentual r = CriticaTeclaPercentual(antes, inicio, selecionados, tecla);
    QTEST(r.aceita, "aceita");
    QTEST(r.excedeu, "excedeu");
    QTEST(r.texto, "depois");
    // The refused figure is only looked at when the limit was the reason. It is rebuilt here by
    // the same replacement: "10" with 5 typed at position 0 gives "510". A copy of the text is
    // used because replace changes the string it is called on.
    if (r.excedeu)
        QCOMPARE(r.candidato, QString(antes).replace(inicio, selecionados, QChar(tecla)));
}

void TstCalculoDistribuicao::inclusaoDestino_data()
{
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("municipio");
    QTest::addColumn<QString>("participacao");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("foco");
    const int uf = int(FocoRecusa::UF);
    const int mun = int(FocoRecusa::Municipio);
    const int part = int(FocoRecusa::Participacao);
    const int nenhum = int(FocoRecusa::Nenhum);
    // The list holds Brasil MG - Belo Horizonte 60 and Argentina 30.
    // clang-format off
    QTest::newRow("no state") << "Brasil" << "" << "" << "5" << "Preencha o campo UF." << uf;
    QTest::newRow("no municipality") << "Brasil" << "MG" << "" << "5" << "Preencha o campo Município." << mun;
    QTest::newRow("no share") << "Brasil" << "MG" << "Contagem" << "" << "Preencha o campo Participação Aproximada." << part;
    // A foreign country gets as far as the share with state and municipality empty; those two are
    // demanded for Brasil only.
    QTest::newRow("share 0") << "Chile" << "" << "" << "0" << "A Participação Aproximada deve ser maior que ZERO." << part;
    // The list already holds 60 + 30 = 90, so 10 more reaches exactly 100 and is accepted; 11
    // would make 101.
    QTest::newRow("to 100 accepted") << "Chile" << "" << "" << "10" << "" << nenhum;
    QTest::newRow("101 refused") << "Chile" << "" << "" << "11" << "O percentual total não poderá exceder 100%." << part;
    // The share of 1 keeps the total at 91, so the repeated country is the only reason left to
    // refuse. Repeats name no field to focus.
    QTest::newRow("same country") << "Argentina" << "" << "" << "1" << "Este país já foi declarado." << nenhum;
    QTest::newRow("same municipality") << "Brasil" << "MG" << "Belo Horizonte" << "1" << "Esta UF e Município já estão declarados." << nenhum;
    // Brasil may appear on several lines, as long as state and municipality together differ.
    QTest::newRow("another municipality") << "Brasil" << "MG" << "Contagem" << "1" << "" << nenhum;
    QTest::newRow("state ignored abroad") << "Chile" << "MG" << "" << "1" << "" << nenhum;
    // clang-format on
}

void TstCalculoDistribuicao::inclusaoDestino()
{
    QFETCH(QString, pais);
    QFETCH(QString, uf);
    QFETCH(QString, municipio);
    QFETCH(QString, participacao);
    QFETCH(QString, mensagem);
    // One share is a double and the other is text; both must count for the limit rows above to
    // hold.
    const QList<LinhaDestinoTela> linhas{{QStringLiteral("Brasil"), QStringLiteral("MG - Belo Horizonte"), 60.0},
                                         {QStringLiteral("Argentina"), QString(), QStringLiteral("30")}};
    const std::optional<RecusaLinha> r = CriticaInclusaoDestino(linhas, {pais, uf, municipio, participacao});
    QCOMPARE(r ? r->mensagem : QString(), mensagem);
    // An accepted line has no refusal to read, so the focus given in its row is not compared.
    if (r)
        QTEST(int(r->foco), "foco");
}

void TstCalculoDistribuicao::inclusaoUso_data()
{
    QTest::addColumn<qint64>("uso");
    QTest::addColumn<QString>("participacao");
    QTest::addColumn<QString>("mensagem");
    // The list holds use 1, "Construção Civil - Concreto" 70, and use 2 whose text was emptied before it was added,
    // 10; 0 is no use chosen.
    // clang-format off
    QTest::newRow("no use") << qint64(0) << "5" << "Preencha o campo Uso(s)/Destinação.";
    QTest::newRow("no share") << qint64(30) << "" << "Preencha o campo Percentual.";
    QTest::newRow("share 0") << qint64(30) << "0" << "A Participação deve ser maior que ZERO.";
    QTest::newRow("20 accepted") << qint64(30) << "20" << "";
    // 70 + 10 + 21 = 101. The message ends in a blank, and since texts are compared exactly,
    // trimming it would fail this row.
    QTest::newRow("21 refused") << qint64(30) << "21" << "A participação aproximada não poderá exceder 100% ";
    QTest::newRow("declared twice") << qint64(1) << "1" << "Este Uso/Destinação já foi declarado.";
    // Use 2 has no text in the list, so the repeat can only be found by its number.
    QTest::newRow("declared without its text") << qint64(2) << "1" << "Este Uso/Destinação já foi declarado.";
    QTest::newRow("same name in another group") << qint64(31) << "1" << "";
    // clang-format on
}

void TstCalculoDistribuicao::inclusaoUso()
{
    QFETCH(qint64, uso);
    QFETCH(QString, participacao);
    const QList<LinhaSetorTela> linhas{{1, QStringLiteral("Construção Civil - Concreto"), 70.0},
                                       {2, QString(), QStringLiteral("10")}};
    // An empty optional stands for no use chosen; the table writes it as 0 because its column
    // holds plain numbers.
    const std::optional<RecusaLinha> r =
        CriticaInclusaoUso(linhas, uso == 0 ? std::nullopt : std::optional<qint64>(uso), participacao);
    QTEST(r ? r->mensagem : QString(), "mensagem");
}

void TstCalculoDistribuicao::criticaGravacao_data()
{
    QTest::addColumn<bool>("mina");
    QTest::addColumn<bool>("minerio");
    QTest::addColumn<bool>("destinosHabilitados");
    QTest::addColumn<QList<QVariant>>("destinos");
    QTest::addColumn<QList<QVariant>>("setores");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("alvo");
    const QList<QVariant> cem{QStringLiteral("60"), 40.0};
    const QList<QVariant> nada;
    // Mine and ore share this message, so only the target tells the two failures apart.
    const QString m109 = QStringLiteral("Campo obrigatório não informado.");
    const int mina = int(AlvoDistribuicao::Mina);
    const int minerio = int(AlvoDistribuicao::Minerio);
    const int destinos = int(AlvoDistribuicao::Destinos);
    const int setores = int(AlvoDistribuicao::Setores);
    // clang-format off
    QTest::newRow("no mine") << false << true << true << cem << cem << m109 << mina;
    QTest::newRow("no ore") << true << false << true << cem << cem << m109 << minerio;
    QTest::newRow("no destination") << true << true << true << nada << cem << "Não há informação em Distribuição da Produção Comercializada/Utilizada." << destinos;
    // Lines whose shares are all 0 count as no information, the same as an empty list.
    QTest::newRow("destinations all 0") << true << true << true << QList<QVariant>{0.0, QStringLiteral("0")} << cem << "Não há informação em Distribuição da Produção Comercializada/Utilizada." << destinos;
    QTest::newRow("entry off needs none") << true << true << false << nada << cem << "" << 0;
    // Switching the destinations off doesn't free the sectors: they are still required.
    QTest::newRow("no sector") << true << true << false << nada << nada << "Não há informação em Consumo Setorial." << setores;
    QTest::newRow("destinations above 100") << true << true << true << QList<QVariant>{QStringLiteral("100,01")} << cem << "O percentual total da Distribuição da Produção Comercializada/Utilizada não poderá exceder 100%." << destinos;
    QTest::newRow("sectors above 100") << true << true << true << cem << QList<QVariant>{101.0} << "O percentual total do Consumo Setorial não poderá exceder 100%." << setores;
    QTest::newRow("binary noise passes") << true << true << true << QList<QVariant>{0.01, 65.29, 34.70} << QList<QVariant>{QStringLiteral("0,01"), QStringLiteral("65,29"), QStringLiteral("34,70")} << "" << 0;
    // Totals of 10 and 5 may be saved: 100 is a ceiling, not a sum that must be reached.
    QTest::newRow("totals below 100 pass") << true << true << true << QList<QVariant>{QStringLiteral("10")} << QList<QVariant>{QStringLiteral("5")} << "" << 0;
    // clang-format on
}

void TstCalculoDistribuicao::criticaGravacao()
{
    QFETCH(bool, mina);
    QFETCH(bool, minerio);
    QFETCH(bool, destinosHabilitados);
    QFETCH(QList<QVariant>, destinos);
    QFETCH(QList<QVariant>, setores);
    QFETCH(QString, mensagem);
    const std::optional<FalhaDistribuicao> f =
        CriticaDistribuicao({mina, minerio, destinosHabilitados, destinos, setores});
    QCOMPARE(f ? f->mensagem : QString(), mensagem);
    // Without a failure there is no target or icon to read; the 0 in those rows only fills the
    // column.
    if (!f)
        return;
    QTEST(int(f->alvo), "alvo");
    // The icon follows the kind of failure: a total above 100 is shown as information, a missing
    // field or empty list as critical.
    QCOMPARE(f->icone, mensagem.startsWith(QStringLiteral("O percentual")) ? int(platform::vbInformation)
                                                                           : int(platform::vbCritical));
}

QTEST_GUILESS_MAIN(TstCalculoDistribuicao)
#include "tst_calculodistribuicao.moc"
