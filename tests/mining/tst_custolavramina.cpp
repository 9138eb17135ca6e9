// The mining cost sheet and its storage: the sheet's arithmetic on typed and displayed figures, the group's
// denomination and line keys, the ore lines a mine offers and the substance rule between them, the beneficiation
// and sales checks over the raw movement, and storing, changing and deleting groups with the list's figures.
#include "BaseCustoLavra.h"
#include "ProgramaTeste.h"
#include "core/ConsultaLista.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

using TI = TipoItemCusto;
// Index 3 holds the direct sub-total of the three rows before it and index 7 the indirect one of
// rows 4 to 6. Every list of eight figures in somaCustos_data follows this order, and the loop
// over {3, 7} in somaCustos relies on these two positions.
const QVector<TI> kFolha{TI::Item, TI::Item, TI::Item, TI::SubtotalDireto,
                         TI::Item, TI::Item, TI::Item, TI::SubtotalIndireto};

QStringList Resultado(const QString& sql, const QVariantList& valores)
{
    // Joins the columns of a row with '|', so a whole result compares with a QStringList in one
    // step. Row order is part of that comparison, which is why the table queries below carry an
    // ORDER BY.
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(Conexao(), sql, valores))
        linhas << l.join(u'|');
    return linhas;
}

QStringList Resultado(const ConsultaLista& c)
{
    // Runs a list query with the values it carries itself, so the SQL and its bound values are
    // tested as the pair the list would use.
    return Resultado(c.sql, c.valores);
}

QStringList Custos(const ChaveRelatorio& r = R1)
{
    // A row reads mine|group|cost code|value, for example "1|1|3|50.5". The query is bound to one
    // report, so rows leaking into the other one have to be looked for with Custos(R2) or
    // Grupos(R2).
    return Resultado(QStringLiteral("SELECT IdMina, IdGrupoMinerio, IdCusto, Custo FROM "
                                    "tb_Mina_Minerador_Grupo_Minerio_Custo WHERE MineradorCPF_CNPJ = ? AND "
                                    "AnoBaseZev = ? ORDER BY IdMina, IdGrupoMinerio, IdCusto"),
                     {r.declarante, r.anoBase});
}

QStringList Grupos(const ChaveRelatorio& r = R1)
{
    // ifnull turns a missing answer into the word 'nulo', which keeps "never answered" apart from
    // a stored "0" in the joined text.
    return Resultado(QStringLiteral("SELECT IdMina, IdGrupoMinerio, DescGrupoMinerio, Producao, "
                                    "ifnull(CustoBeneficiamento, 'nulo') FROM tb_Mina_Minerador_Grupo_Minerio "
                                    "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdMina, IdGrupoMinerio"),
                     {r.declarante, r.anoBase});
}

QStringList Detalhes(const ChaveRelatorio& r = R1)
{
    // The last column is the line key built by IdLinhaMinerio, and the fourth is the substance
    // chosen as the grouping one.
    return Resultado(QStringLiteral("SELECT IdMina, IdGrupoMinerio, IdMinerio, IdSubstanciaAgrupadora, id FROM "
                                    "tb_Mina_Minerador_Grupo_Minerio_Detalhe WHERE MineradorCPF_CNPJ = ? AND "
                                    "AnoBaseZev = ? ORDER BY IdMina, IdGrupoMinerio, id"),
                     {r.declarante, r.anoBase});
}

QList<QPair<qint64, double>> Folha(const QList<double>& valores)
{
    // The codes skip 8, which is the sale price and travels separately in precoVenda. A row added
    // in the middle of the sheet would have to be added here too, since values are matched to
    // codes by position.
    const QList<qint64> codigos{1, 2, 3, 4, 5, 6, 7, 9};
    QList<QPair<qint64, double>> folha;
    // value(i) gives 0 past the end of a short list, so Folha({100}) is code 1 at 100 and the
    // other seven codes at 0, and Folha({}) is a sheet of zeros.
    for (int i = 0; i < codigos.size(); ++i)
        folha << qMakePair(codigos.at(i), valores.value(i));
    return folha;
}

// A new group of the lines, with the first substance of the first line as the grouping one.
qint64 Inclui(qint64 mina, const QList<LinhaCusto>& linhas, const QList<double>& custos, double preco,
              std::optional<QString> resposta = std::nullopt)
{
    // Production is fixed at 10 whatever the lines produce, which keeps the mean costs in
    // listaDeGrupos easy to check: the total divided by 10. An omitted resposta stays nullopt and
    // is stored as NULL.
    NovoGrupo novo;
    novo.denominacao = QStringLiteral("Grupo");
    novo.producao = 10;
    novo.custoBeneficiamento = std::move(resposta);
    novo.custos = Folha(custos);
    novo.precoVenda = preco;
    for (const LinhaCusto& l : linhas)
        novo.linhas << LinhasDe(R1, l).value(0);
    // A failed inclusion only warns and returns what is in grupo, 0 if the call never set it.
    // Tests that ignore the returned number notice the failure later, when the stored rows don't
    // match.
    qint64 grupo = 0;
    QSqlError erro;
    if (!IncluiGrupoCusto(R1, mina, novo, grupo, &erro))
        qWarning() << erro.text();
    return grupo;
}

} // namespace

// Qt Test calls init and cleanup around each test function and each data row. The tests count on
// starting from the same base: inclusao and exclusao, for instance, expect the first group of a
// mine to be number 1.
class TstCustoLavraMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void somaCustos_data();
    void somaCustos();
    void denominacaoEChaveDaLinha();
    void linhaCompativel_data();
    void linhaCompativel();
    void comporGrupo_data();
    void comporGrupo();
    void catalogoLidoAteOFim();
    void linhasLivres();
    void listasDeMinas();
    void movimentoBeneficiamento_data();
    void movimentoBeneficiamento();
    void vendas_data();
    void vendas();
    void inclusao();
    void alteracao();
    void exclusao();
    void listaDeGrupos();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstCustoLavraMina::init()
{
    // The program must exist before BaseCustoLavra fills the base. make_unique builds the new
    // object before the old pointer is released, so the reset in cleanup is what keeps two
    // programs from being alive together.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCustoLavra();
}

void TstCustoLavraMina::cleanup()
{
    m_programa.reset();
}

void TstCustoLavraMina::somaCustos_data()
{
    // The columns hold the eight typed texts, the production text, the eight values read back, the
    // total, the cost per unit and the cost per unit of each row, where "-" stands for a row that
    // has none.
    QTest::addColumn<QStringList>("custos");
    QTest::addColumn<QString>("producao");
    QTest::addColumn<QList<double>>("valores");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("unitario");
    QTest::addColumn<QStringList>("porItem");

    // The sub-total rows are typed as 0,00 yet come back computed: 1200 + 600 + 300 = 2100 and 150
    // + 90 + 0 = 240. The total is 2100 + 240 = 2340, and 2340 / 3000 = 0.78 per unit.
    const QStringList exemplo{"1.200,00", "600,00", "300,00", "0,00", "150,00", "90,00", "0,00", "0,00"};
    // clang-format off
    QTest::newRow("worked example") << exemplo << "3.000,00"
        << QList<double>{1200, 600, 300, 2100, 150, 90, 0, 240} << 2340.0 << 0.78
        << QStringList{"0.4", "0.2", "0.1", "0.7", "0.05", "0.03", "-", "0.08"};
    // A cost of zero has no unit cost at all, not one of 0, while the overall unit cost is a plain
    // 0.
    QTest::newRow("all zero") << QStringList(8, "0,00") << "3.000,00"
        << QList<double>(8, 0) << 0.0 << 0.0 << QStringList(8, "-");
    // With an empty production text there is nothing to divide by: values and total are still
    // computed, the overall unit cost falls to 0 and the rows have none. The next case expects the
    // same of a production that reads as zero.
    QTest::newRow("no production") << exemplo << ""
        << QList<double>{1200, 600, 300, 2100, 150, 90, 0, 240} << 2340.0 << 0.0 << QStringList(8, "-");
    QTest::newRow("stored zero production") << exemplo << "0,0000"
        << QList<double>{1200, 600, 300, 2100, 150, 90, 0, 240} << 2340.0 << 0.0 << QStringList(8, "-");
    // A production under 1 is a valid divisor: 1 / 0.5 = 2. A guard that tested for less than one
    // instead of zero would break this case.
    QTest::newRow("production below one") << QStringList{"1,00", "0,00", "0,00", "", "0,00", "0,00", "0,00", ""}
        << "0,50" << QList<double>{1, 0, 0, 1, 0, 0, 0, 0} << 1.0 << 2.0
        << QStringList{"2", "-", "-", "2", "-", "-", "-", "-"};
    // The thousands dot must not end the number, so "1.234,56" is 1234.56, and a blank row counts
    // as 0. The 99 and 7 typed in the sub-total rows are ignored: 1234.56 + 0.5 = 1235.06.
    QTest::newRow("displayed figures read whole") << QStringList{"1.234,56", "0,50", "", "99", "0,00", "0,00", "0,00", "7"}
        << "1,00" << QList<double>{1234.56, 0.5, 0, 1235.06, 0, 0, 0, 0} << 1235.06 << 1235.06
        << QStringList{"1234.56", "0.5", "-", "1235.06", "-", "-", "-", "-"};
    // 1 / 8 = 0.125 stays unrounded in the overall unit cost, while the row figure is rounded to
    // two places with the tie going to the even digit, 0.12 and not 0.13.
    QTest::newRow("unit cost half to even") << QStringList{"1,00", "0,00", "0,00", "", "0,00", "0,00", "0,00", ""}
        << "8,00" << QList<double>{1, 0, 0, 1, 0, 0, 0, 0} << 1.0 << 0.125
        << QStringList{"0.12", "-", "-", "0.12", "-", "-", "-", "-"};
    // clang-format on
}

void TstCustoLavraMina::somaCustos()
{
    QFETCH(QStringList, custos);
    QFETCH(QString, producao);
    QFETCH(QList<double>, valores);
    QFETCH(double, total);
    QFETCH(double, unitario);
    QFETCH(QStringList, porItem);
    const TotaisCusto t = SomaCustos(kFolha, custos, producao);
    QCOMPARE(QList<double>(t.valores.cbegin(), t.valores.cend()), valores);
    QCOMPARE(t.total, total);
    QCOMPARE(t.custoUnitario, unitario);
    QStringList itens;
    // QString::number keeps six significant digits by default, just enough for 1234.56 and
    // 1235.06. A case with larger unit costs would need another format here.
    for (const std::optional<double>& u : t.unitarios)
        itens << (u ? QString::number(*u) : QStringLiteral("-"));
    QCOMPARE(itens, porItem);
    // Summing again what the sheet shows changes nothing.
    QStringList mostrados = custos;
    // Puts the computed sums into the sub-total rows and sums once more. If those rows were added
    // as items, the worked example would rise from 2340 to 4680.
    for (int r : {3, 7})
        mostrados[r] = QString::number(valores.at(r));
    QCOMPARE(SomaCustos(kFolha, mostrados, producao).total, total);
}

void TstCustoLavraMina::denominacaoEChaveDaLinha()
{
    // The name is cut where the first unit in brackets begins, so what follows goes too: "Areia
    // (m3) + Brita (t)" keeps only "Areia". The space before the bracket is dropped, and a name
    // without a unit is left as it is.
    QCOMPARE(DenominacaoGrupo(QStringLiteral("Areia + Brita (m3)")), QStringLiteral("Areia + Brita"));
    QCOMPARE(DenominacaoGrupo(QStringLiteral("Areia (m3) + Brita (t)")), QStringLiteral("Areia"));
    QCOMPARE(DenominacaoGrupo(QStringLiteral("Areia")), QStringLiteral("Areia"));
    // Lines whose numbers add up alike keep their own keys.
    QVERIFY(IdLinhaMinerio(QStringLiteral("123456"), QStringLiteral("2007"), 10) !=
            IdLinhaMinerio(QStringLiteral("123457"), QStringLiteral("2006"), 10));
    // The key is the digits written one after another, with the municipality padded to five:
    // 123456, 2005 and 03106 give 123456200503106. A plain sum would give the two lines above the
    // same key, as both add up to 125473.
    QCOMPARE(IdLinhaMinerio(QStringLiteral("123456"), QStringLiteral("2005"), 3106), 123456200503106LL);
}

void TstCustoLavraMina::linhaCompativel_data()
{
    // An empty reference accepts the first line chosen. After that a line of the same ore is
    // accepted whatever its substances, and one of another ore only when it has the same set of
    // substances.
    QTest::addColumn<QList<qint64>>("referencia");
    QTest::addColumn<qint64>("minerioReferencia");
    QTest::addColumn<QList<qint64>>("substancias");
    QTest::addColumn<qint64>("minerio");
    QTest::addColumn<bool>("aceita");
    // clang-format off
    QTest::newRow("first choice") << QList<qint64>{} << qint64(0) << QList<qint64>{5} << qint64(1) << true;
    QTest::newRow("other ore, same substance") << QList<qint64>{5} << qint64(1) << QList<qint64>{5} << qint64(2) << true;
    QTest::newRow("other ore, other substance") << QList<qint64>{5} << qint64(1) << QList<qint64>{6} << qint64(2) << false;
    QTest::newRow("same ore, other substance") << QList<qint64>{5} << qint64(1) << QList<qint64>{6} << qint64(1) << true;
    // The order of the substances does not matter, {5, 6} against {6, 5}. The last two cases show
    // that sharing a part of them is not enough for another ore.
    QTest::newRow("same two substances") << QList<qint64>{5, 6} << qint64(1) << QList<qint64>{6, 5} << qint64(2) << true;
    QTest::newRow("one of two differs") << QList<qint64>{5, 6} << qint64(1) << QList<qint64>{5, 7} << qint64(2) << false;
    QTest::newRow("one of two missing") << QList<qint64>{5, 6} << qint64(1) << QList<qint64>{5} << qint64(2) << false;
    // clang-format on
}

void TstCustoLavraMina::linhaCompativel()
{
    QFETCH(QList<qint64>, referencia);
    QFETCH(qint64, minerioReferencia);
    QFETCH(QList<qint64>, substancias);
    QFETCH(qint64, minerio);
    QFETCH(bool, aceita);
    QCOMPARE(LinhaCompativel(referencia, minerioReferencia, substancias, minerio), aceita);
}

void TstCustoLavraMina::comporGrupo_data()
{
    QTest::addColumn<QList<LinhaCusto>>("linhas");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<double>("producao");
    QTest::addColumn<QString>("unidade");
    QTest::newRow("one ore") << QList<LinhaCusto>{kLinhaA} << QStringLiteral("Minério d'Ouro") << 1000.0
                             << QStringLiteral("t");
    // Neighbouring lines of one ore give the name once, but both productions count: 1000 + 500 =
    // 1500.
    QTest::newRow("one ore on two titles")
        << QList<LinhaCusto>{kLinhaA, kLinhaB} << QStringLiteral("Minério d'Ouro") << 1500.0 << QStringLiteral("t");
    QTest::newRow("two ores") << QList<LinhaCusto>{kLinhaA, kLinhaC} << QStringLiteral("Minério d'Ouro + Cascalho")
                              << 1300.0 << QStringLiteral("t");
    // A name is only left out when it equals the one just before it. With the cascalho in between,
    // the ore appears twice, and the production is 1000 + 300 + 500 = 1800.
    QTest::newRow("a name after another is listed again")
        << QList<LinhaCusto>{kLinhaA, kLinhaC, kLinhaB} << QStringLiteral("Minério d'Ouro + Cascalho + Minério d'Ouro")
        << 1800.0 << QStringLiteral("t");
}

void TstCustoLavraMina::comporGrupo()
{
    QFETCH(QList<LinhaCusto>, linhas);
    QFETCH(QString, lista);
    QFETCH(double, producao);
    QFETCH(QString, unidade);
    QList<LinhaMinerioCusto> escolhidas;
    // Every substance row of a chosen line is ticked.
    for (const LinhaCusto& l : linhas)
        escolhidas << LinhasDe(R1, l);
    // Line A arrives as two rows, one per substance, each carrying the line's production of 1000.
    // The expected 1000 therefore proves that a line is counted once and not once per ticked row.
    const ComposicaoGrupo c = ComporGrupo(escolhidas);
    QCOMPARE(c.listaMinerios, lista);
    QCOMPARE(c.producao, std::optional<double>(producao));
    QCOMPARE(c.unidade, unidade);
    // An empty choice has no production at all, which is different from a production of 0.
    QCOMPARE(ComporGrupo({}).producao, std::optional<double>());
}

void TstCustoLavraMina::catalogoLidoAteOFim()
{
    QVector<ItemCusto> itens;
    QVERIFY(ItensCusto(itens));
    // Eight rows are expected because the sale price is left out of the sheet's items. The
    // sub-totals at indexes 3 and 7 match kFolha above.
    QCOMPARE(itens.size(), 8);
    QVERIFY(
        std::none_of(itens.cbegin(), itens.cend(), [](const ItemCusto& i) { return i.idCusto == kCustoPrecoVenda; }));
    QCOMPARE(itens.at(3).tipo, TI::SubtotalDireto);
    QCOMPARE(itens.at(7).tipo, TI::SubtotalIndireto);
    // A ninth item shows that the reading is not tied to eight rows. The vector is passed in still
    // full, so a size of 9 and not 17 also shows that ItensCusto replaces its content.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Custo (IdCusto, DescCusto) VALUES (10, 'Outro')"));
    QVERIFY(ItensCusto(itens));
    QCOMPARE(itens.size(), 9);
}

void TstCustoLavraMina::linhasLivres()
{
    QList<LinhaMinerioCusto> linhas;
    QVERIFY(LinhasMinerioLivres(R1, 1, linhas));
    QStringList vistas;
    for (const LinhaMinerioCusto& l : linhas)
        vistas << QStringLiteral("%1/%2 %3 %4 %5")
                      .arg(l.velm)
                      .arg(l.idMunicipio)
                      .arg(l.descMinerio)
                      .arg(l.producao)
                      .arg(l.idSubstancia);
    // A line appears once per substance, ordered by title, municipality and substance. The
    // production is the whole line's on each of its rows, so adding up this list directly would
    // count it twice.
    QCOMPARE(vistas, (QStringList{"000001/1 Minério d'Ouro 1000 40101", "000001/1 Minério d'Ouro 1000 40102",
                                  "000002/1 Minério d'Ouro 500 40101", "000002/1 Minério d'Ouro 500 40102",
                                  "000002/2 Cascalho 300 40101"}));
    QCOMPARE(linhas.first().descSubstancia, QStringLiteral("Ferro (t)"));
    QCOMPARE(linhas.first().unidadeMinerio, QStringLiteral("t"));

    // A grouped line leaves the list, matched on the key the view gives and the group stores alike.
    const RelatorioTeste rel(R1);
    // One stored detail row, without a grouping substance, removes both substance rows of the line
    // and takes the list from five to three. The line is matched on ore and key, not on the
    // substance.
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
              {{QStringLiteral("IdMina"), 1},
               {QStringLiteral("IdGrupoMinerio"), 1},
               {QStringLiteral("IdMinerio"), kMinerioT},
               {QStringLiteral("id"), IdLinhaMinerio(kTitulo1, kAno, 1)}});
    QVERIFY(LinhasMinerioLivres(R1, 1, linhas));
    QCOMPARE(linhas.size(), 3);
    QVERIFY(
        std::none_of(linhas.cbegin(), linhas.cend(), [](const LinhaMinerioCusto& l) { return l.velm == kTitulo1; }));
    // Joins the view's Id to the stored id directly in SQL. A count of 1 proves that the key built
    // in C++ equals the one the view computes; if the two ever differed, grouped lines would still
    // be offered.
    QCOMPARE(Resultado(QStringLiteral("SELECT count(*) FROM vw_Custo_Aux_Minerio v JOIN "
                                      "tb_Mina_Minerador_Grupo_Minerio_Detalhe d ON d.MineradorCPF_CNPJ = "
                                      "v.MineradorCPF_CNPJ AND d.AnoBaseZev = v.AnoBaseZev AND d.IdMina = v.IdMina "
                                      "AND d.IdMinerio = v.IdMinerio AND d.id = v.Id WHERE v.MineradorCPF_CNPJ = ?"),
                       {R1.declarante}),
             QStringList{"1"});
    // The other report's line is its own.
    QVERIFY(LinhasMinerioLivres(R2, 1, linhas));
    QCOMPARE(linhas.size(), 2);
}

void TstCustoLavraMina::listasDeMinas()
{
    QCOMPARE(Resultado(ConsultaMinasComProducao(R1)), (QStringList{"1|Mina d'Oeste", "2|Mina Dois"}));
    QCOMPARE(Resultado(ConsultaMinasSemGrupo(R1)), (QStringList{"1|Mina d'Oeste", "2|Mina Dois"}));
    // One group is enough to take mine 2 off the list of mines without groups, while mine 1 stays.
    Inclui(2, {kLinhaD}, {1}, 0);
    QCOMPARE(Resultado(ConsultaMinasSemGrupo(R1)), QStringList{"1|Mina d'Oeste"});
    QCOMPARE(Resultado(ConsultaMinasComProducao(R2)), QStringList{"1|Mina d'Oeste"});
}

void TstCustoLavraMina::movimentoBeneficiamento_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("figura");
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("naLinhaEscolhida");
    QTest::addColumn<bool>("ha");
    const QString trat = QStringLiteral("tb_Mov_Producao_Bruta_Tratamento");
    const QString transf = QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao");
    const QString transfTrat = QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento");
    // An empty table name tells the test to write no movement for R1.
    QTest::newRow("none") << QString() << QString() << 0.0 << true << false;
    QTest::newRow("own treatment") << trat << QStringLiteral("QtdTratamento") << 5.0 << true << true;
    QTest::newRow("transformation, one month")
        << transf << QStringLiteral("QtdTransfTransformacao") << 1.0 << true << true;
    QTest::newRow("treatment elsewhere") << transfTrat << QStringLiteral("QtdTransfTratamento") << 2.0 << true << true;
    // Rows that exist with a figure of zero do not count as movement, so testing for the presence
    // of rows would not be enough.
    QTest::newRow("rows at zero") << trat << QStringLiteral("QtdTratamento") << 0.0 << true << false;
    QTest::newRow("another line's treatment") << trat << QStringLiteral("QtdTratamento") << 5.0 << false << false;
}

void TstCustoLavraMina::movimentoBeneficiamento()
{
    QFETCH(QString, tabela);
    QFETCH(QString, figura);
    QFETCH(double, valor);
    QFETCH(bool, naLinhaEscolhida);
    QFETCH(bool, ha);
    if (!tabela.isEmpty())
        MensalCusto(R1, naLinhaEscolhida ? kLinhaA : kLinhaB, tabela, figura, valor);
    // The same movement in the other report never counts.
    MensalCusto(R2, kLinhaA, QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), QStringLiteral("QtdTratamento"), 9);
    // Starts at the opposite of the expected answer, so a call that returned true without setting
    // the result would fail the comparison.
    bool resultado = !ha;
    // Two lines are passed and only A ever has movement: one of the chosen lines is enough. In the
    // last case the movement is on B, which is not among them.
    QVERIFY(HaMovimentoBeneficiamento(R1, 1, LinhasDe(R1, kLinhaA) + LinhasDe(R1, kLinhaC), resultado));
    QCOMPARE(resultado, ha);
}

void TstCustoLavraMina::vendas_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("naLinhaEscolhida");
    QTest::addColumn<bool>("positivas");
    QTest::addColumn<bool>("paraLinhas");
    QTest::addColumn<bool>("daMina");
    QTest::newRow("a sale on the line") << 100.0 << true << true << true << true;
    QTest::newRow("a sale on another line") << 100.0 << false << true << false << true;
    QTest::newRow("no sale") << 0.0 << true << true << false << false;
    // With positivas set, the sum has to be above zero, so -5 is no sale. Without it a sum
    // different from zero is enough, and the same -5 counts in the next case.
    QTest::newRow("negative sum, price check") << -5.0 << true << true << false << false;
    QTest::newRow("negative sum, price grid") << -5.0 << true << false << true << true;
}

void TstCustoLavraMina::vendas()
{
    QFETCH(double, valor);
    QFETCH(bool, naLinhaEscolhida);
    QFETCH(bool, positivas);
    QFETCH(bool, paraLinhas);
    QFETCH(bool, daMina);
    MensalCusto(R1, naLinhaEscolhida ? kLinhaA : kLinhaB, QStringLiteral("tb_Mov_Producao_Bruta_Venda"),
                QStringLiteral("ValorVenda"), valor);
    MensalCusto(R2, kLinhaA, QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("ValorVenda"), 50);
    bool ha = false;
    QVERIFY(HaVendas(R1, 1, LinhasDe(R1, kLinhaA), positivas, ha));
    QCOMPARE(ha, paraLinhas);
    // An empty list of lines means the whole mine, which is why a sale on B is found here but not
    // by the call above that names only A.
    QVERIFY(HaVendas(R1, 1, {}, positivas, ha));
    QCOMPARE(ha, daMina);
}

void TstCustoLavraMina::inclusao()
{
    // Costs at zero and the sub-totals' sums are stored as they are; a zero price writes no row.
    QCOMPARE(Inclui(1, {kLinhaA}, {100, 0, 50.5, 150.5, 0, 0, 0, 0}, 0, QStringLiteral("0")), 1);
    QCOMPARE(Grupos(), QStringList{"1|1|Grupo|10|0"});
    QCOMPARE(Detalhes(), QStringList{"1|1|70001|40101|" + QString::number(IdLinhaMinerio(kTitulo1, kAno, 1))});
    // Codes 2, 5, 6, 7 and 9 came in at zero and have no row, nor has code 8 for the price. The
    // sub-total 150.5 is stored under code 4 like any other cost.
    QCOMPARE(Custos(), (QStringList{"1|1|1|100", "1|1|3|50.5", "1|1|4|150.5"}));
    // Numbered after the mine's greatest group; the question not asked leaves the answer empty.
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Mina_Minerador_Grupo_Minerio SET IdGrupoMinerio = 3"));
    // Only the group table was renumbered to 3, while the detail and cost rows still say 1.
    // Getting 4 shows that the next number comes from the group table.
    QCOMPARE(Inclui(1, {kLinhaB}, {}, 12.5), 4);
    QCOMPARE(Grupos().last(), QStringLiteral("1|4|Grupo|10|nulo"));
    QCOMPARE(Custos().last(), QStringLiteral("1|4|8|12.5"));
    // Another mine starts at 1.
    QCOMPARE(Inclui(2, {kLinhaD}, {1}, 0), 1);
    QCOMPARE(Grupos(R2), QStringList());
}

void TstCustoLavraMina::alteracao()
{
    // Stores codes 1, 2 and 4 and the price, so the change below meets a cost to remove, two to
    // update and one to insert.
    const qint64 grupo = Inclui(1, {kLinhaA}, {100, 200, 0, 300, 0, 0, 0, 0}, 5, QStringLiteral("0"));
    GravacaoGrupo g;
    g.custoBeneficiamento = QStringLiteral("-1");
    g.custos = Folha({0, 250, 7, 257, 0, 0, 0, 0});
    g.precoVenda = 0;
    QVERIFY(AlteraGrupoCusto(R1, 1, grupo, g));
    // A cost changed to zero goes, a new one comes, the price is always written.
    QCOMPARE(Custos(), (QStringList{"1|1|2|250", "1|1|3|7", "1|1|4|257", "1|1|8|0"}));
    // The name and the production stay as they were included; of the group row only the answer
    // changed, from 0 to -1.
    QCOMPARE(Grupos(), QStringList{"1|1|Grupo|10|-1"});
    QSqlError erro;
    // Changing a group that does not exist must fail with an error set. The four cost rows counted
    // afterwards show that none of the sheet's figures were left behind under the missing number.
    QVERIFY(!AlteraGrupoCusto(R1, 1, grupo + 1, g, &erro));
    QVERIFY(erro.isValid());
    QCOMPARE(Custos().size(), 4);
}

void TstCustoLavraMina::exclusao()
{
    Inclui(1, {kLinhaA}, {100}, 5);
    Inclui(1, {kLinhaC}, {200}, 0);
    Inclui(2, {kLinhaD}, {300}, 0);
    QVERIFY(ExcluiGrupoCusto(R1, 1, 1));
    // Mine 1's second group keeps its number 2 after the first is gone, and mine 2's group 1
    // survives although it has the same number as the deleted one: the mine is part of the key.
    QCOMPARE(Grupos(), (QStringList{"1|2|Grupo|10|nulo", "2|1|Grupo|10|nulo"}));
    QCOMPARE(Custos(), (QStringList{"1|2|1|200", "2|1|1|300"}));
    QCOMPARE(Detalhes().size(), 2);
    QSqlError erro;
    // Deleting the same group again reports an error instead of treating zero affected rows as
    // success.
    QVERIFY(!ExcluiGrupoCusto(R1, 1, 1, &erro));
    QVERIFY(erro.isValid());
    // The deleted group's line is offered again.
    QList<LinhaMinerioCusto> linhas;
    QVERIFY(LinhasMinerioLivres(R1, 1, linhas));
    // Five rows less the single one of line C, still grouped. Line A is back with both its
    // substance rows beside the two of B.
    QCOMPARE(linhas.size(), 4);
}

void TstCustoLavraMina::listaDeGrupos()
{
    // The list must give 1000 + 500 + 250.25 = 1750.25, and 1750.25 / 10 = 175.025 as the mean.
    // The sub-totals 1500 and 250.25 and the price 99 are stored as cost rows too and would
    // inflate the sum if they were not filtered out.
    Inclui(1, {kLinhaA}, {1000, 500, 0, 1500, 250.25, 0, 0, 250.25}, 99);
    Inclui(2, {kLinhaD}, {}, 0);
    // Stored after the other mine's group, listed in its own mine's place.
    Inclui(1, {kLinhaC}, {40}, 0);
    // Inclui always stores a production of 10, so the zero needed for the missing quotient is set
    // afterwards. That group has no cost rows either: its total is NULL and its mean 0.
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Mina_Minerador_Grupo_Minerio SET Producao = 0 WHERE IdMina = 2"));
    // The total leaves out the sub-totals and the price; a group without costs has none; no production, no quotient.
    const QString colunas = QStringLiteral("MineradorCPF_CNPJ,AnoBaseZev,IdMina,IdGrupoMinerio,DescMina,"
                                           "DescGrupoMinerio,ProducAnoBase,TotalCusto,CustoMedio,CustoBeneficiamento");
    QCOMPARE(
        LinhasDosGrupos(ConsultaGruposCusto(R1), colunas),
        (QStringList{
            QStringLiteral("%1|%2|1|1|Mina d'Oeste|Grupo|10,0000|1.750,2500|175,0250|NULL")
                .arg(R1.declarante, R1.anoBase),
            QStringLiteral("%1|%2|1|2|Mina d'Oeste|Grupo|10,0000|40,0000|4,0000|NULL").arg(R1.declarante, R1.anoBase),
            QStringLiteral("%1|%2|2|1|Mina Dois|Grupo|0,0000|NULL|0|NULL").arg(R1.declarante, R1.anoBase)}));
    QCOMPARE(LinhasDosGrupos(ConsultaGruposCusto(R2), colunas), QStringList());
}

// The class with Q_OBJECT lives in this .cpp, so the generated .moc has to be included after it;
// without that its meta-object code would be missing at link time.
QTEST_MAIN(TstCustoLavraMina)
#include "tst_custolavramina.moc"
