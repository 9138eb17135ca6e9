// The cost sheet's arrays apart from the screen: a stored group shown on the sheet is read back by the save as it
// was stored (costs, the six-decimal price, the beneficiation answer), and a new group stores one ore row per line.
#include "mining/custo/FolhaCustoLavra.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;

using Custos = QMap<qint64, std::optional<double>>;
using Pares = QList<QPair<qint64, double>>;
Q_DECLARE_METATYPE(Custos)
Q_DECLARE_METATYPE(Pares)

class TstFolhaCustoLavra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mostradoELidoDeVolta_data();
    void mostradoELidoDeVolta();
    void linhasDoGrupo();
};

void TstFolhaCustoLavra::mostradoELidoDeVolta_data()
{
    QTest::addColumn<Custos>("guardados");
    QTest::addColumn<bool>("sim");
    QTest::addColumn<bool>("nao");
    QTest::addColumn<Pares>("custos");
    QTest::addColumn<double>("preco");
    QTest::addColumn<QString>("resposta");
    // clang-format off
    QTest::newRow("costs and a six-decimal price")
        << Custos{{1, 1234.5}, {2, 0.25}, {kCustoPrecoVenda, 12.345678}} << false << true
        << Pares{{1, 1234.5}, {2, 0.25}, {3, 0}} << 12.345678 << QStringLiteral("0");
    QTest::newRow("nothing stored: zeros, never the previous group's")
        << Custos{} << true << false << Pares{{1, 0}, {2, 0}, {3, 0}} << 0.0 << QStringLiteral("-1");
    QTest::newRow("a stored empty value and a whole price, question unanswered")
        << Custos{{2, std::nullopt}, {3, 1000000.0}, {kCustoPrecoVenda, 7.0}} << false << false
        << Pares{{1, 0}, {2, 0}, {3, 1000000.0}} << 7.0 << QStringLiteral("none");
    // clang-format on
}

void TstFolhaCustoLavra::mostradoELidoDeVolta()
{
    QFETCH(Custos, guardados);
    QFETCH(bool, sim);
    QFETCH(bool, nao);
    QFETCH(Pares, custos);
    QFETCH(double, preco);
    QFETCH(QString, resposta);
    const QVector<ItemCusto> itens{{1, QStringLiteral("Pessoal"), TipoItemCusto::Item},
                                   {2, QStringLiteral("Energia"), TipoItemCusto::Item},
                                   {3, QStringLiteral("Outros"), TipoItemCusto::Item}};
    MatrizGrade itensM(0, kColunasCusto), producao(1, kColunasCusto), total(2, kColunasCusto), precoM(1, kColunasCusto);
    const FolhaCusto folha{itensM, producao, total, precoM};
    PreencheFolha(folha, itens);
    // A group shown before leaves its figures behind unless the next one replaces every one of them.
    itensM.setValor(0, cValor, QStringLiteral("999,00"));
    precoM.setValor(0, cUnitario, QStringLiteral("55,50"));
    GrupoCustoLido grupo;
    grupo.existe = true;
    grupo.custos = guardados;
    MostraCustos(folha, itens, grupo);
    const GravacaoGrupo g = LeGravacao(folha, itens, sim, nao);
    QCOMPARE(g.custos, custos);
    QCOMPARE(g.precoVenda, preco);
    QCOMPARE(g.custoBeneficiamento.value_or(QStringLiteral("none")), resposta);
}

void TstFolhaCustoLavra::linhasDoGrupo()
{
    const auto linha = [](const char* velm, qint64 minerio, qint64 substancia) {
        LinhaMinerioCusto l;
        l.velm = QString::fromLatin1(velm);
        l.anoVelm = QStringLiteral("2005");
        l.idMunicipio = 3106;
        l.idMinerio = minerio;
        l.idSubstancia = substancia;
        return l;
    };
    // Two substances of one line ticked, then another line: one ore row per line, under its first substance.
    const QList<LinhaMinerioCusto> escolhidas{linha("100", 1, 10), linha("100", 1, 11), linha("200", 1, 10)};
    QList<qint64> substancias;
    QStringList processos;
    for (const LinhaMinerioCusto& l : LinhasDoGrupo(escolhidas)) {
        substancias << l.idSubstancia;
        processos << l.velm;
    }
    QCOMPARE(processos, (QStringList{QStringLiteral("100"), QStringLiteral("200")}));
    QCOMPARE(substancias, (QList<qint64>{10, 10}));
    // The ticks of the selection list pick the lines; a line's substances are read from every row of it.
    MatrizGrade marcas(0, kColunasMinerio);
    PreencheMinerios(marcas, escolhidas);
    QCOMPARE(marcas.texto(1, cMinerio), QString());
    marcas.setValor(2, cMarca, QStringLiteral("-1"));
    QCOMPARE(LinhasEscolhidas(escolhidas, marcas).size(), 1);
    QCOMPARE(SubstanciasDaLinha(escolhidas, 0), (QList<qint64>{10, 11}));
}

QTEST_GUILESS_MAIN(TstFolhaCustoLavra)
#include "tst_folhacustolavra.moc"
