// A changed water movement and the rows of other chapters it leaves wrong: which uses' cost and which container
// types' market rows are affected by changed yearly totals, the question that names them, and the deletes that
// take only the affected rows of the complex.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "water/movimento/DependenciasMovimentoAgua.h"
#include "water/movimento/MovimentoAgua.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

namespace {

// Feeds old and new yearly totals to Afetados, then passes its result to PerguntaDependencias for
// the text and to ExcluiAfetados for the deletes. The table-driven half stores nothing: it
// compares the two lists and the question for changes made to the fixed totals below. The other
// half stores rows first and runs the reading and deleting calls in one transaction. The totals
// are positional, kVenda[i] belonging to kEnvases[i].
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const QList<int> kEnvases{0, 1, 2, 3, 4};
const QList<double> kVenda{100, 200, 0, 0, 0};
// Position k stands for use k + 1, because use 0 is the sale: a change in the third figure is
// expected as use 3, one in the first as use 1.
const QList<double> kConsumo{10, 0, 0};

} // namespace

class TstDependenciasMovimentoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void afetados_data();
    void afetados();
    void exclusao();
};

void TstDependenciasMovimentoAgua::afetados_data()
{
    QTest::addColumn<QList<double>>("venda");
    QTest::addColumn<QList<double>>("consumo");
    QTest::addColumn<bool>("custoComplexo");
    QTest::addColumn<QList<int>>("usos");
    QTest::addColumn<QList<int>>("envases");
    QTest::addColumn<QString>("tela");
    QTest::newRow("nada mudou") << kVenda << kConsumo << true << QList<int>{} << QList<int>{} << "";
    // Below a litre the footer does not change.
    QTest::newRow("fração de litro") << QList<double>{100.4, 200, 0, 0, 0} << kConsumo << true << QList<int>{}
                                     << QList<int>{} << "";
    // The sale goes from 300 to 350 in all, which affects use 0 just because the complex has a
    // cost; the next row makes the same change without one and expects nothing. No container type
    // is listed, as 150 is still above 0.
    QTest::newRow("venda mudou, com custo")
        << QList<double>{150, 200, 0, 0, 0} << kConsumo << true << QList<int>{0} << QList<int>{} << "Custo";
    QTest::newRow("venda mudou, sem custo")
        << QList<double>{150, 200, 0, 0, 0} << kConsumo << false << QList<int>{} << QList<int>{} << "";
    QTest::newRow("envase zerado") << QList<double>{100, 0, 0, 0, 0} << kConsumo << false << QList<int>{}
                                   << QList<int>{1} << "Mercado Consumidor";
    // Use 3 goes from 0 to 7 and is listed although custoComplexo is false: the flag decides about
    // the sale's use 0, not about the uses in consumo.
    QTest::newRow("consumo mudou") << kVenda << QList<double>{10, 0, 7} << false << QList<int>{3} << QList<int>{}
                                   << "Custo";
    QTest::newRow("ambos") << QList<double>{0, 200, 0, 0, 0} << QList<double>{0, 0, 0} << true << QList<int>{0, 1}
                           << QList<int>{0} << "Mercado Consumidor e Custo de Lavra";
}

void TstDependenciasMovimentoAgua::afetados()
{
    QFETCH(QList<double>, venda);
    QFETCH(QList<double>, consumo);
    QFETCH(bool, custoComplexo);
    QFETCH(QList<int>, usos);
    QFETCH(QList<int>, envases);
    QFETCH(QString, tela);
    const AfetadosAlteracao a = Afetados(kVenda, venda, kConsumo, consumo, kEnvases, custoComplexo);
    QCOMPARE(a.usos, usos);
    QCOMPARE(a.envases, envases);
    const QString pergunta = PerguntaDependencias(a);
    if (tela.isEmpty())
        QVERIFY(pergunta.isEmpty());
    else
        QCOMPARE(pergunta, QStringLiteral("Há informações referentes a este registro na tela de ") + tela +
                               QStringLiteral(".\r\nPara dar continuidade a alteração  é necessário "
                                              "excluí-las.\r\nDeseja prosseguir?"));
}

void TstDependenciasMovimentoAgua::exclusao()
{
    ProgramaTeste programa;
    RelatorioTeste(R1).declarante();
    // Six cost rows, uses 0, 1 and 3 in each of two complexes. Use 1 is there to survive in
    // complex 1, and complex 2 to show that the delete keeps to one complex.
    for (int uso : {0, 1, 3})
        for (qint64 complexo : {1, 2})
            RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_Mina_Custo"),
                                     {{QStringLiteral("IdAguaMineral"), complexo},
                                      {QStringLiteral("IdUsoDestinacao"), uso},
                                      {QStringLiteral("IdCusto"), 1}});
    for (int envase : {0, 1})
        RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                                 {{QStringLiteral("IdAguaMineral"), 1},
                                  {QStringLiteral("IdTipoEnvase"), envase},
                                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("X")}});
    // Container type 1 falls from 200 to 0, which affects it and the sale's use 0; use 3 rises
    // from 0 to 5. That gives usos {0, 3} and envases {1}.
    AfetadosAlteracao a = Afetados(kVenda, {100, 0, 0, 0, 0}, kConsumo, {10, 0, 5}, kEnvases, true);
    bool custo = false;
    bool alguma = false;
    bool existem = false;
    // The calls return whether they worked and hand their answers back by reference, so && stops
    // at the first failure, and the deletes run last, after ExistemAfetados has looked for the
    // rows.
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
        return DependenciasComplexo(ex, R1, 1, custo, alguma) && ExistemAfetados(ex, R1, 1, a, existem) &&
               ExcluiAfetados(ex, R1, 1, a);
    }));
    QVERIFY(custo && alguma && existem);
    QCOMPARE(Linhas(QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao FROM tb_Agua_Mineral_Mina_Custo ORDER BY 1, "
                                   "2")),
             (QStringList{"1|1", "2|0", "2|1", "2|3"}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdTipoEnvase FROM tb_Agua_Mineral_Mercado_Consumidor")), QStringList{"0"});
}

QTEST_GUILESS_MAIN(TstDependenciasMovimentoAgua)
#include "tst_dependenciasmovimentoagua.moc"
