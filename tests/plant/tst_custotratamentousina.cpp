// The plant treatment cost apart from its screen: the products a new group may take, the unit rule, the group's
// composition, the sheet's figures under the plants' profile, the sales that call for a price, and the group
// writes (numbering, products, costs, price, change, deletion) with the list of stored groups.
#include "BaseCustoUsina.h"
#include "ProgramaTeste.h"
#include "plant/custo/CustoTratamentoUsina.h"
#include "unidades/custo/FolhaCusto.h"
#include "unidades/custo/TelaCustoGrupo.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::unidades;
using namespace zev::usina;

namespace {

ProdutoCusto Produto(qint64 id, const char* nome, const char* unidade, double producao)
{
    return {id, QString::fromUtf8(nome), QString::fromUtf8(unidade), QString::fromUtf8(unidade).trimmed(), producao};
}

// A group of the plant with the products, costs and price given; its number back.
qint64 Grupo(qint64 usina, const QString& descricao, const QList<qint64>& produtos,
             const QList<QPair<qint64, double>>& custos, double preco = 0)
{
    NovoGrupoUsina g;
    g.descricao = descricao;
    g.producao = 1200;
    g.produtos = produtos;
    g.custos = custos;
    g.precoVenda = preco;
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiGrupoUsina(R1, kCnpjTerceiro, usina, g, id, &erro))
        qWarning() << erro.text();
    return id;
}

} // namespace

class TstCustoTratamentoUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void produtosLivres();
    void unidadeDiferente_data();
    void unidadeDiferente();
    void composicao_data();
    void composicao();
    void folhaDaUsina_data();
    void folhaDaUsina();
    void vendas_data();
    void vendas();
    void numeracao();
    void inclusaoEAlteracao();
    void grupoAusenteRecusado();
    void exclusaoSoDoGrupo();
    void listaDosGrupos();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasDoCapitulo m_usinas;
};

void TstCustoTratamentoUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_usinas = BaseCustoUsina();
}

void TstCustoTratamentoUsina::cleanup()
{
    m_programa.reset();
}

void TstCustoTratamentoUsina::produtosLivres()
{
    Grupo(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}});
    const auto livres = [](const ChaveRelatorio& r, const QString& dono, qint64 usina) {
        QList<ProdutoCusto> produtos;
        QSqlError erro;
        if (!ProdutosLivres(r, dono, usina, produtos, &erro))
            qWarning() << erro.text();
        QStringList textos;
        for (const ProdutoCusto& p : produtos)
            textos << QStringLiteral("%1|%2|%3|%4").arg(p.idProduto).arg(p.texto(), p.unidadeCatalogo).arg(p.producao);
        return textos;
    };
    // A grouped product leaves the list; the other plants' and reports' products never enter it.
    QCOMPARE(livres(R1, kCnpjTerceiro, m_usinas.beta),
             (QStringList{QStringLiteral("1|Minério de ferro granulado (t)|t|1000"),
                          QStringLiteral("100|Brita (m³)|m³|50")}));
    QCOMPARE(livres(R1, kCnpjTerceiro, m_usinas.oeste),
             QStringList{QStringLiteral("22|Ouro em barra bruta (g)|g|300")});
    QCOMPARE(livres(R1, R1.declarante, m_usinas.alfa), QStringList());
    // The owner is part of the plant's key.
    QCOMPARE(livres(R1, R1.declarante, m_usinas.beta), QStringList());
    QCOMPARE(livres(R2, kCnpjTerceiro, m_usinas.outroRelatorio),
             QStringList{QStringLiteral("1|Minério de ferro granulado (t)|t|700")});
}

void TstCustoTratamentoUsina::unidadeDiferente_data()
{
    QTest::addColumn<QStringList>("unidades");
    QTest::addColumn<QList<bool>>("marcas");
    QTest::addColumn<int>("recusada");
    QTest::newRow("one unit") << QStringList{"t", "t", "m³"} << QList<bool>{true, true, false} << -1;
    QTest::newRow("another unit below") << QStringList{"t", "t", "m³"} << QList<bool>{true, false, true} << 2;
    // Ticked above the others, a row becomes the reference: the first one below loses its tick.
    QTest::newRow("another unit above") << QStringList{"m³", "t", "t"} << QList<bool>{true, true, true} << 1;
    QTest::newRow("the reference has a unit") << QStringList{"", "t", "m³"} << QList<bool>{true, true, true} << 2;
    QTest::newRow("case counts") << QStringList{"t", "T"} << QList<bool>{true, true} << 1;
    QTest::newRow("nothing ticked") << QStringList{"t", "g"} << QList<bool>{false, false} << -1;
}

void TstCustoTratamentoUsina::unidadeDiferente()
{
    QFETCH(QStringList, unidades);
    QFETCH(QList<bool>, marcas);
    QFETCH(int, recusada);
    QList<ProdutoCusto> produtos;
    for (const QString& u : unidades)
        produtos << ProdutoCusto{1, QStringLiteral("P"), u, u, 1};
    QCOMPARE(UnidadeDiferente(produtos, marcas).value_or(-1), recusada);
}

void TstCustoTratamentoUsina::composicao_data()
{
    QTest::addColumn<QList<ProdutoCusto>>("escolhidos");
    QTest::addColumn<QString>("denominacao");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("producao");
    QTest::addColumn<QString>("unidade");
    QTest::newRow("one product") << QList<ProdutoCusto>{Produto(1, "Granulado", "t", 1000)}
                                 << QStringLiteral("Granulado (t)") << QStringLiteral("Granulado")
                                 << QStringLiteral("1000") << QStringLiteral("t");
    QTest::newRow("two products") << QList<ProdutoCusto>{Produto(1, "Granulado", "t", 1000),
                                                         Produto(2, "Sinter feed", "t", 200.5)}
                                  << QStringLiteral("Granulado (t) + Sinter feed (t)")
                                  << QStringLiteral("Granulado + Sinter feed") << QStringLiteral("1200.5")
                                  << QStringLiteral("t");
    QTest::newRow("a name with a parenthesis")
        << QList<ProdutoCusto>{Produto(1, "Brita (graduada)", "m³", 5)} << QStringLiteral("Brita (graduada) (m³)")
        << QStringLiteral("Brita") << QStringLiteral("5") << QStringLiteral("m³");
    // The same text twice shows once while it is the box's only text; the description names it twice.
    QTest::newRow("the same text twice") << QList<ProdutoCusto>{Produto(1, "Brita", "m³", 5),
                                                                Produto(2, "Brita", "m³", 7)}
                                         << QStringLiteral("Brita (m³)") << QStringLiteral("Brita + Brita")
                                         << QStringLiteral("12") << QStringLiteral("m³");
    QTest::newRow("nothing") << QList<ProdutoCusto>{} << QString() << QString() << QStringLiteral("none") << QString();
}

void TstCustoTratamentoUsina::composicao()
{
    QFETCH(QList<ProdutoCusto>, escolhidos);
    QFETCH(QString, denominacao);
    QFETCH(QString, descricao);
    QFETCH(QString, producao);
    QFETCH(QString, unidade);
    const ComposicaoProdutos c = ComporProdutos(escolhidos);
    QCOMPARE(c.denominacao, denominacao);
    QCOMPARE(c.descricao, descricao);
    QCOMPARE(c.producao ? QString::number(*c.producao) : QStringLiteral("none"), producao);
    QCOMPARE(c.unidade, unidade);
}

void TstCustoTratamentoUsina::folhaDaUsina_data()
{
    QTest::addColumn<QStringList>("custos");
    QTest::addColumn<QString>("producao");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QStringList>("porUnidade");
    // Rounding: sums exact to the cent; the total shown in whole reais, halves away from zero; the unit cost to
    // four decimals and each item's cost per unit to six (shown with two), halves to even.
    QTest::newRow("by hand") << QStringList{"1500", "0,00", "0,00", "", "300", "0,00", "0,00", ""}
                             << QStringLiteral("1.200,00") << QStringLiteral("1.800") << QStringLiteral("1,5000")
                             << QStringList{"1,25", "0", "0", "1,25", "0,25", "0", "0", "0,25"};
    QTest::newRow("half a real") << QStringList{"1.234,50", "0,00", "0,00", "", "0,00", "0,00", "0,00", ""}
                                 << QStringLiteral("3,00") << QStringLiteral("1.235") << QStringLiteral("411,5000")
                                 << QStringList{"411,50", "0", "0", "411,50", "0", "0", "0", "0"};
    QTest::newRow("no production") << QStringList{"10", "0,00", "0,00", "", "0,00", "0,00", "0,00", ""} << QString()
                                   << QStringLiteral("10") << QStringLiteral("0,0000")
                                   << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"};
}

void TstCustoTratamentoUsina::folhaDaUsina()
{
    QFETCH(QStringList, custos);
    QFETCH(QString, producao);
    QFETCH(QString, total);
    QFETCH(QString, unitario);
    QFETCH(QStringList, porUnidade);
    QVector<ItemCusto> itens;
    QVERIFY(ItensCusto(itens));
    QCOMPARE(itens.size(), 8);
    MatrizGrade itensM(0, kColunasCusto), producaoM(1, kColunasCusto), totalM(2, kColunasCusto),
        precoM(1, kColunasCusto);
    const FolhaCusto folha{itensM, producaoM, totalM, precoM};
    const PerfilFolhaCusto perfil{QStringLiteral("Preço Médio de Venda"), 6, true};
    PreencheFolha(folha, itens, perfil);
    for (int r = 0; r < custos.size(); ++r)
        itensM.setValor(r, cValor, custos.at(r));
    producaoM.setValor(0, cValor, producao);
    AplicaTotais(folha, itens, true, perfil);
    QCOMPARE(totalM.texto(0, cValor), total);
    QCOMPARE(totalM.texto(1, cUnitario), unitario);
    QStringList obtidos;
    for (int r = 0; r < 8; ++r)
        obtidos << itensM.texto(r, cUnitario);
    QCOMPARE(obtidos, porUnidade);
    QCOMPARE(precoM.texto(0, cDescricao), QStringLiteral("Preço Médio de Venda"));
    // The per-unit figures keep six decimals before they are shown.
    const TotaisCusto t = SomaCustos({TipoItemCusto::Item}, {QStringLiteral("1")}, QStringLiteral("3"), 6);
    QCOMPARE(*t.unitarios.at(0), 0.333333);
}

void TstCustoTratamentoUsina::vendas_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QList<qint64>>("produtos");
    QTest::addColumn<bool>("ha");
    QTest::newRow("sales of the plant") << 10.0 << QList<qint64>{} << true;
    QTest::newRow("sales of the product ticked") << 10.0 << QList<qint64>{kGranulado} << true;
    QTest::newRow("sales of another product") << 10.0 << QList<qint64>{kSinter, kBrita} << false;
    QTest::newRow("a zero sum") << 0.0 << QList<qint64>{} << false;
    QTest::newRow("a negative sum") << -5.0 << QList<qint64>{} << false;
}

void TstCustoTratamentoUsina::vendas()
{
    QFETCH(double, valor);
    QFETCH(QList<qint64>, produtos);
    QFETCH(bool, ha);
    VendaUsina(R1, kCnpjTerceiro, m_usinas.beta, kGranulado, valor);
    // Another report's sales of the same product never count.
    VendaUsina(R2, kCnpjTerceiro, m_usinas.outroRelatorio, kSinter, 99);
    bool obtido = !ha;
    QVERIFY(HaVendasUsina(R1, kCnpjTerceiro, m_usinas.beta, produtos, obtido));
    QCOMPARE(obtido, ha);
}

void TstCustoTratamentoUsina::numeracao()
{
    QCOMPARE(Grupo(m_usinas.beta, QStringLiteral("A"), {kGranulado}, {{1, 1}}), 1);
    QCOMPARE(Grupo(m_usinas.beta, QStringLiteral("B"), {kSinter}, {{1, 1}}), 2);
    // Each plant counts its own groups.
    QCOMPARE(Grupo(m_usinas.oeste, QStringLiteral("C"), {kOuroBarra}, {{1, 1}}), 1);
    // A deleted group's number is not given again while the program runs; after a restart the groups stored count.
    QVERIFY(ExcluiGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 2));
    QCOMPARE(Grupo(m_usinas.beta, QStringLiteral("B"), {kSinter}, {{1, 1}}), 3);
    QVERIFY(ExcluiGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 3));
    m_programa->reinicia();
    QCOMPARE(Grupo(m_usinas.beta, QStringLiteral("A"), {kGranulado}, {{1, 1}}), 2);
}

void TstCustoTratamentoUsina::inclusaoEAlteracao()
{
    // Three products, items at zero left out (a zero sub-total too), no price: no row of item 8.
    Grupo(m_usinas.beta, QStringLiteral("Granulado + Sinter feed + Brita"), {kGranulado, kSinter, kBrita},
          {{1, 1500}, {2, 0}, {3, 0}, {4, 1500}, {5, 0}, {6, 0}, {7, 0}, {9, 0}});
    QCOMPARE(GruposUsina(),
             QStringList{QStringLiteral("%1|1|Granulado + Sinter feed + Brita|1200").arg(m_usinas.beta)});
    QCOMPARE(ProdutosDosGrupos(), (QStringList{"1|1|1", "1|2|1", "1|100|1"}));
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|1500", "1|4|1500"}));
    // A change: an item back to zero loses its row, another one gains one, the price is written even at zero.
    CustosGrupo custos;
    custos.custos = {{1, 0}, {2, 250.5}, {4, 250.5}};
    custos.precoVenda = 0;
    QVERIFY(AlteraGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 1, custos));
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|2|250.5", "1|4|250.5", "1|8|0"}));
    // A price keeps its six decimals.
    custos.precoVenda = 12.3456789;
    QVERIFY(AlteraGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 1, custos));
    QCOMPARE(CustosDosGrupos().last(), QStringLiteral("1|8|12.345679"));
}

void TstCustoTratamentoUsina::grupoAusenteRecusado()
{
    // Changing or deleting a group that is no longer stored reports it, and writes nothing.
    QSqlError erro;
    QVERIFY(!AlteraGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 7, CustosGrupo{{{1, 10.0}}, 0}, &erro));
    QCOMPARE(erro.text(), QStringLiteral("O grupo de produtos beneficiados não está mais gravado."));
    QVERIFY(!ExcluiGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 7, &erro));
    QCOMPARE(CustosDosGrupos(), QStringList());
}

void TstCustoTratamentoUsina::exclusaoSoDoGrupo()
{
    Grupo(m_usinas.beta, QStringLiteral("A"), {kGranulado}, {{1, 10}}, 5);
    Grupo(m_usinas.beta, QStringLiteral("B"), {kSinter}, {{1, 20}}, 6);
    Grupo(m_usinas.oeste, QStringLiteral("C"), {kOuroBarra}, {{1, 30}});
    QVERIFY(ExcluiGrupoUsina(R1, kCnpjTerceiro, m_usinas.beta, 1));
    QCOMPARE(GruposUsina(), (QStringList{QStringLiteral("%1|2|B|1200").arg(m_usinas.beta),
                                         QStringLiteral("%1|1|C|1200").arg(m_usinas.oeste)}));
    QCOMPARE(ProdutosDosGrupos(), (QStringList{"2|2|1", "1|22|1"}));
    QCOMPARE(CustosDosGrupos(), (QStringList{"2|1|20", "2|8|6", "1|1|30"}));
}

void TstCustoTratamentoUsina::listaDosGrupos()
{
    // The total sums the cost items alone: neither the sub-totals nor the price.
    Grupo(m_usinas.oeste, QStringLiteral("Ouro"), {kOuroBarra}, {{1, 1000}, {2, 500.25}, {4, 1500.25}, {9, 0}}, 99);
    Grupo(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{5, 300}, {9, 300}});
    // A group of another report is never listed.
    NovoGrupoUsina outro;
    outro.descricao = QStringLiteral("Outro");
    outro.produtos = {kGranulado};
    outro.custos = {{1, 5}};
    qint64 id = 0;
    QVERIFY(IncluiGrupoUsina(R2, kCnpjTerceiro, m_usinas.outroRelatorio, outro, id));
    const QString colunas = QStringLiteral("ProprietarioCPF_CNPJ,IdUsina,DescUsina,IdGrupoProdutoBeneficiado,"
                                           "DescGrupoProdutoBeneficiado,ProducaoAnoBase,TotalCusto,CustoMedio");
    QCOMPARE(LinhasDosGrupos(ConsultaGruposCustoUsina(R1), colunas),
             (QStringList{QStringLiteral("%1|%2|USINA BETA|1|Sinter feed|1.200,00|300,00|0,2500")
                              .arg(kCnpjTerceiro)
                              .arg(m_usinas.beta),
                          QStringLiteral("%1|%2|USINA D'OESTE|1|Ouro|1.200,00|1.500,25|1,2502")
                              .arg(kCnpjTerceiro)
                              .arg(m_usinas.oeste)}));
}

QTEST_MAIN(TstCustoTratamentoUsina)
#include "tst_custotratamentousina.moc"
