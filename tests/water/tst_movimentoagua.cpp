// The stored water movement: the rows a save writes by the uses its sources declare (sales per container type with
// the gasification row, consumption per use), a second save that overwrites in place and leaves a side the
// movement lacks alone, the gasification answers, a movement read back as written, the delete that takes only its
// own rows, and the lines the lists offer.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "water/movimento/MovimentoAgua.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

namespace {

// Both reports have the same declarant and differ in the year alone, so a statement that forgot
// the year would touch the rows of both.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;

// The complex's row as the complex screen leaves it, numbered by the fixture.
qint64 Complexo(const ChaveRelatorio& r, qint64 id)
{
    // The other tables refer to the complex by this number, so it is chosen by the caller and
    // handed back to be put into a key.
    RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                            {{QStringLiteral("IdAguaMineral"), id},
                             {QStringLiteral("DescAguaMineral"), QStringLiteral("ALFA")},
                             {QStringLiteral("IdMunicipio"), kMariana}});
    return id;
}

// Stores a source on the line through IncluiFonte. Its uses matter most: UsosDeclarados reads them
// back, and they decide which sides a movement has.
void Fonte(const ChaveRelatorio& r, const ChaveMovimentoAgua& l, const QList<qint64>& usos)
{
    RegistroFonte f;
    f.descFonteCaptacao = QStringLiteral("FONTE %1").arg(l.idMunicipio);
    f.tipoCaptacao = QStringLiteral("S");
    f.idSituacaoOperacionalFonte = 1;
    ListasFonte listas;
    listas.usos = usos;
    listas.pontos << PontoCoordenada{QStringLiteral("S"), QStringLiteral("19°00'00''0"), QStringLiteral("43°00'00''0")};
    qint64 id = 0;
    // A QVERIFY here would only leave this helper and let the test go on without its source, so a
    // failure ends the run instead.
    if (!IncluiFonte(r, l, f, listas, id))
        qFatal("storing the fixture's source");
}

// A column whose month m holds base + m litres and (base + m) / 2 reais.
ColunaMensal Coluna(double base)
{
    // With base 5, January holds 5 litres and 2.50 reais, December 16 litres and 8 reais.
    // Different figures in each month and column make a swapped month or a mixed-up amount
    // visible.
    ColunaMensal c;
    for (int m = 0; m < mineracao::kMeses; ++m) {
        c.qtd[static_cast<size_t>(m)] = base + m;
        c.valor[static_cast<size_t>(m)] = (base + m) / 2;
    }
    return c;
}

// Both sides get figures whatever the uses; only the two flags follow them. A save that ignored
// the flags would therefore write rows the tests do not expect.
MovimentoAgua Movimento(const QList<int>& usos, int envases, double base)
{
    MovimentoAgua m;
    m.temVenda = TemVenda(usos);
    m.temConsumo = TemConsumo(usos);
    // Containers lie 100 apart: with base 5 they start at 5, 105, 205, 305 and 405.
    for (int c = 0; c < envases; ++c)
        m.venda << Coluna(base + 100 * c);
    // Uses count from 1 because 0 is the sale. With base 5, use 1 starts at 1005 and use 3 at
    // 3005.
    for (int u = 1; u <= kUsosConsumo; ++u)
        m.consumo << Coluna(base + 1000 * u);
    return m;
}

bool Grava(const ChaveRelatorio& r, const ChaveMovimentoAgua& l, const MovimentoAgua& m)
{
    // The containers are read in the same transaction and handed to IncluirRegistro, which stores
    // one sale column for each in that order. If they cannot be read, the save is not tried.
    return EmTransacao(nullptr, [&](Execucao& ex) {
        QList<int> envases;
        QStringList nomes;
        return EnvasesVenda(ex, envases, nomes) && IncluirRegistro(ex, r, l, envases, m);
    });
}

// Use|container|QtdJan|ValorDez of every row of the movement, in key order.
QStringList LinhasMovimento(const ChaveRelatorio& r, const ChaveMovimentoAgua& l)
{
    // January's litres and December's value stand for the whole row, being the two ends of the
    // year. For container 1 with base 5 that gives 105 and (105 + 11) / 2 = 58.
    return Linhas(
        QStringLiteral("SELECT IdUsoDestinacao, IdTipoEnvase, QtdJan, ValorDez FROM "
                       "tb_Agua_Mineral_Movimentacao_Producao WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                       "AND IdAguaMineral = ? AND VELM = ? AND AnoVELM = ? AND IdMunicipio = ? ORDER BY 1, 2"),
        {r.declarante, r.anoBase, l.idAguaMineral, l.velm, l.anoVelm, l.idMunicipio});
}

// An empty list means that the line has no gasification row, which is what a movement without
// sales leaves.
QStringList Gaseificacao(const ChaveRelatorio& r, const ChaveMovimentoAgua& l)
{
    return Linhas(QStringLiteral("SELECT IdUsoDestinacao, ExistenciaProdutosgaseificados, GaseificacaoNatural, "
                                 "GaseificacaoArtificial FROM tb_Agua_Mineral_Gaseificacao WHERE MineradorCPF_CNPJ = ? "
                                 "AND AnoBaseZev = ? AND IdAguaMineral = ? AND VELM = ? AND AnoVELM = ? AND "
                                 "IdMunicipio = ?"),
                  {r.declarante, r.anoBase, l.idAguaMineral, l.velm, l.anoVelm, l.idMunicipio});
}

} // namespace

class TstMovimentoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }
    void ladosPelosUsos_data();
    void ladosPelosUsos();
    void segundaGravacaoSobrescreve();
    void gaseificacao_data();
    void gaseificacao();
    void lidoComoGravado();
    void exclusaoSoDoMovimento();
    void dependentes_data();
    void dependentes();
    void selecao();
    void catalogos();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    // Two lines of the same complex and process that differ in the municipality alone, so either
    // can be the neighbour that a save or delete on the other must not touch.
    ChaveMovimentoAgua m_mariana;
    ChaveMovimentoAgua m_ouroPreto;
};

void TstMovimentoAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // Both reports get the same process with both municipalities, but only the first gets a
    // complex here; exclusaoSoDoMovimento adds the second report's own.
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).declarante();
        RelatorioTeste(r)
            .titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana, kOuroPreto})
            .caracterizacao(Velm(1), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    }
    const qint64 alfa = Complexo(R1, 7);
    // Ties the process to the complex, so that the two keys below name lines that exist in the
    // report.
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), alfa);
    m_mariana = {alfa, Velm(1), QStringLiteral("2001"), kMariana};
    m_ouroPreto = {alfa, Velm(1), QStringLiteral("2001"), kOuroPreto};
}

void TstMovimentoAgua::ladosPelosUsos_data()
{
    QTest::addColumn<QList<qint64>>("usos");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QStringList>("gaseificacao");
    // Use 0 with one row for each container. The last figure is December's value: the first row
    // has (5 + 11) / 2 = 8.
    const QStringList vendas{"0|0|5|8", "0|1|105|58", "0|2|205|108", "0|3|305|158", "0|4|405|208"};
    // Consumption rows carry 5 in the container column, a number not among the five containers of
    // the sales.
    const QStringList consumo{"1|5|1005|508", "2|5|2005|1008", "3|5|3005|1508"};
    // Every use column is stored when the movement has consumption, declared or not.
    QTest::newRow("só vendas") << QList<qint64>{0} << vendas << QStringList{"0|0|0|0"};
    // Only use 2 is declared, yet rows for 1, 2 and 3 are expected. Without sales there is no
    // gasification row.
    QTest::newRow("só consumo") << QList<qint64>{2} << consumo << QStringList{};
    QTest::newRow("ambos") << QList<qint64>{0, 3} << vendas + consumo << QStringList{"0|0|0|0"};
}

void TstMovimentoAgua::ladosPelosUsos()
{
    QFETCH(QList<qint64>, usos);
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, gaseificacao);
    Fonte(R1, m_mariana, usos);
    // The uses take the long way, from the source stored above back through UsosDeclarados, so the
    // test covers the reading of them as well as the save.
    QList<int> declarados;
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) { return UsosDeclarados(ex, R1, m_mariana, declarados); }));
    QVERIFY(Grava(R1, m_mariana, Movimento(declarados, 5, 5)));
    QCOMPARE(LinhasMovimento(R1, m_mariana), linhas);
    QCOMPARE(Gaseificacao(R1, m_mariana), gaseificacao);
    // The other municipality shares complex and process, so a row here would mean the municipality
    // was left out of the key.
    QCOMPARE(LinhasMovimento(R1, m_ouroPreto), QStringList{});
}

void TstMovimentoAgua::segundaGravacaoSobrescreve()
{
    // The first save gives the line both sides; use 1 is enough to turn consumption on.
    QVERIFY(Grava(R1, m_mariana, Movimento({0, 1}, 5, 5)));
    // The second save has only sales: the consumption rows keep the first save's figures.
    QVERIFY(Grava(R1, m_mariana, Movimento({0}, 5, 7)));
    // Sales now start from base 7, so the first row ends in (7 + 11) / 2 = 9. Consumption still
    // shows 1005 and not 1007, though the second movement carried such figures with its flag off.
    QCOMPARE(LinhasMovimento(R1, m_mariana),
             (QStringList{"0|0|7|9", "0|1|107|59", "0|2|207|109", "0|3|307|159", "0|4|407|209", "1|5|1005|508",
                          "2|5|2005|1008", "3|5|3005|1508"}));
    // The second save overwrites the gasification row too and does not add another.
    QCOMPARE(Gaseificacao(R1, m_mariana).size(), 1);
}

void TstMovimentoAgua::gaseificacao_data()
{
    QTest::addColumn<bool>("sim");
    QTest::addColumn<bool>("natural");
    QTest::addColumn<bool>("artificial");
    // The text is use, existence of gasified products, natural and artificial, so natural alone
    // reads 0|1|1|0.
    QTest::addColumn<QString>("linha");
    QTest::newRow("sim, natural") << true << true << false << "0|1|1|0";
    QTest::newRow("sim, ambos") << true << true << true << "0|1|1|1";
    QTest::newRow("não") << false << false << false << "0|0|0|0";
}

void TstMovimentoAgua::gaseificacao()
{
    QFETCH(bool, sim);
    QFETCH(bool, natural);
    QFETCH(bool, artificial);
    QFETCH(QString, linha);
    MovimentoAgua m = Movimento({0}, 5, 1);
    m.gaseificados = sim;
    m.natural = natural;
    m.artificial = artificial;
    QVERIFY(Grava(R1, m_mariana, m));
    QCOMPARE(Gaseificacao(R1, m_mariana), QStringList{linha});
}

void TstMovimentoAgua::lidoComoGravado()
{
    MovimentoAgua m = Movimento({0, 2}, 5, 3);
    // The generated values are whole or half reais; this one checks that cents come back
    // unchanged, in the last month of the second container.
    m.venda[1].valor[11] = 1234.56;
    m.gaseificados = true;
    m.artificial = true;
    QVERIFY(Grava(R1, m_mariana, m));
    MovimentoAgua lido;
    // The caller sets both flags before the read, as the movement read into does not know its
    // sides by itself.
    lido.temVenda = lido.temConsumo = true;
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
        QList<int> envases;
        QStringList nomes;
        return EnvasesVenda(ex, envases, nomes) && LeMovimentoAgua(ex, R1, m_mariana, envases, lido);
    }));
    QCOMPARE(lido.venda.size(), 5);
    for (qsizetype c = 0; c < 5; ++c) {
        QCOMPARE(lido.venda.at(c).qtd, m.venda.at(c).qtd);
        QCOMPARE(lido.venda.at(c).valor, m.venda.at(c).valor);
    }
    for (qsizetype u = 0; u < kUsosConsumo; ++u)
        QCOMPARE(lido.consumo.at(u).qtd, m.consumo.at(u).qtd);
    // The natural answer was left at no, so it is checked that the read does not turn it on along
    // with the artificial one.
    QVERIFY(lido.gaseificados && lido.artificial && !lido.natural);
}

void TstMovimentoAgua::exclusaoSoDoMovimento()
{
    QVERIFY(Grava(R1, m_mariana, Movimento({0, 1}, 5, 5)));
    QVERIFY(Grava(R1, m_ouroPreto, Movimento({0}, 5, 5)));
    // Copies process and municipality, then gets a complex of the other report, so the two
    // movements differ in year and complex.
    ChaveMovimentoAgua outroAno = m_mariana;
    outroAno.idAguaMineral = Complexo(R2, 8);
    RelatorioTeste(R2).liga(Velm(1), QStringLiteral("2001"), QVariant(), outroAno.idAguaMineral);
    QVERIFY(Grava(R2, outroAno, Movimento({0}, 5, 5)));
    QVERIFY(ExcluiMovimentoAgua(R1, m_mariana, false));
    QCOMPARE(LinhasMovimento(R1, m_mariana), QStringList{});
    QCOMPARE(Gaseificacao(R1, m_mariana), QStringList{});
    // Five rows are the five containers of a movement with sales alone.
    QCOMPARE(LinhasMovimento(R1, m_ouroPreto).size(), 5);
    QCOMPARE(LinhasMovimento(R2, outroAno).size(), 5);
    QCOMPARE(Gaseificacao(R2, outroAno).size(), 1);
}

void TstMovimentoAgua::dependentes_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<bool>("daLinha"); // the row names the movement's process and municipality
    QTest::addColumn<bool>("deOutroMunicipio");
    QTest::addColumn<bool>("tem");
    // An empty table name tells the test to store no dependent row.
    QTest::newRow("nenhum") << QString() << false << false << false;
    // The CFEM is the line's: another municipality's CFEM line is no dependant.
    QTest::newRow("CFEM da linha") << "tb_Agua_Mineral_CFEM" << true << false << true;
    QTest::newRow("CFEM de outra linha") << "tb_Agua_Mineral_CFEM" << true << true << false;
    // Cost and buyers are the complex's, whatever the line.
    QTest::newRow("custo do complexo") << "tb_Agua_Mineral_Mina_Custo" << false << false << true;
}

// Stores at most one row that may depend on the movement, asks whether the movement has dependants
// and then deletes it with that answer as the confirmation.
void TstMovimentoAgua::dependentes()
{
    QFETCH(QString, tabela);
    QFETCH(bool, daLinha);
    QFETCH(bool, deOutroMunicipio);
    QFETCH(bool, tem);
    QVERIFY(Grava(R1, m_mariana, Movimento({0, 1}, 5, 5)));
    // The CFEM row goes either to the movement's own line or to its neighbour; the movement itself
    // is on the first line in both cases.
    const ChaveMovimentoAgua& linha = deOutroMunicipio ? m_ouroPreto : m_mariana;
    if (daLinha)
        RelatorioTeste(R1).linha(tabela, {{QStringLiteral("IdAguaMineral"), linha.idAguaMineral},
                                          {QStringLiteral("VELM"), linha.velm},
                                          {QStringLiteral("AnoVELM"), linha.anoVelm},
                                          {QStringLiteral("IdMunicipio"), linha.idMunicipio}});
    else if (!tabela.isEmpty())
        RelatorioTeste(R1).linha(tabela, {{QStringLiteral("IdAguaMineral"), linha.idAguaMineral},
                                          {QStringLiteral("IdUsoDestinacao"), 1},
                                          {QStringLiteral("IdCusto"), 1}});
    // Starts as the wrong answer, so a call that succeeds without setting it fails the comparison.
    bool achou = !tem;
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) { return TemDependentes(ex, R1, m_mariana, achou); }));
    QCOMPARE(achou, tem);
    // The confirmed delete takes the line's CFEM along; another line's stays.
    QVERIFY(ExcluiMovimentoAgua(R1, m_mariana, tem));
    QCOMPARE(LinhasMovimento(R1, m_mariana), QStringList{});
    // The table has one row before the delete: it goes when it is the movement's own and stays
    // when it names the other municipality.
    if (tabela == QStringLiteral("tb_Agua_Mineral_CFEM"))
        QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_CFEM")),
                 QStringList{deOutroMunicipio ? QStringLiteral("1") : QStringLiteral("0")});
}

void TstMovimentoAgua::selecao()
{
    // Both lines get a source, but only the first gets a movement, so the three lists below must
    // differ.
    Fonte(R1, m_mariana, {0});
    Fonte(R1, m_ouroPreto, {1, 2});
    QVERIFY(Grava(R1, m_mariana, Movimento({0}, 5, 5)));
    QList<LinhaMovimentoAgua> livres;
    QList<LinhaMovimentoAgua> todas;
    QList<LinhaMovimentoAgua> gravados;
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
        // With true only lines still without a movement are listed, with false also those that
        // have one.
        return LinhasSelecao(ex, R1, true, livres) && LinhasSelecao(ex, R1, false, todas) &&
               MovimentosGravados(ex, R1, gravados);
    }));
    // Reduces a list to its keys, in the order offered, as the names are checked separately below.
    const auto chaves = [](const QList<LinhaMovimentoAgua>& l) {
        QList<ChaveMovimentoAgua> r;
        for (const LinhaMovimentoAgua& x : l)
            r << x.chave;
        return r;
    };
    QCOMPARE(chaves(livres), QList<ChaveMovimentoAgua>{m_ouroPreto});
    QCOMPARE(chaves(todas), (QList<ChaveMovimentoAgua>{m_mariana, m_ouroPreto}));
    QCOMPARE(chaves(gravados), QList<ChaveMovimentoAgua>{m_mariana});
    QCOMPARE(gravados.first().complexo, QStringLiteral("ALFA"));
    // The process number is shown formatted together with its year, not as it is stored in the
    // key.
    QCOMPARE(gravados.first().processo, QStringLiteral("000.001/2001"));
}

void TstMovimentoAgua::catalogos()
{
    bool ok = false;
    QList<int> envases;
    QStringList nomes;
    QVERIFY(EmTransacao(
        nullptr, [&](Execucao& ex) { return CatalogosMovimentoOk(ex, ok) && EnvasesVenda(ex, envases, nomes); }));
    // The flag is an answer apart from the return value, so a call that ran but found the
    // catalogues wanting would pass the transaction and stop here.
    QVERIFY(ok);
    // The numbers are compared in order, because the sale columns of a movement are matched to
    // them by position.
    QCOMPARE(envases, (QList<int>{0, 1, 2, 3, 4}));
}

// No window is opened by these tests, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstMovimentoAgua)
#include "tst_movimentoagua.moc"
