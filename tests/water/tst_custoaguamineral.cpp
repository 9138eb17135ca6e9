// The production cost of the complexes apart from its screen: which complexes and uses are offered, the litres a use
// marketed, the cost written and deleted under the report key, the sheet's figures of the complexes (six decimals,
// half to even) and the save check.
#include "BaseComplexosAgua.h"
#include "ProgramaTeste.h"
#include "controls/MatrizGrade.h"
#include "core/ComandosDados.h"
#include "unidades/custo/FolhaCusto.h"
#include "water/custo/CriticaCustoAgua.h"
#include "water/custo/CustoAguaMineral.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;
using namespace zev::unidades;

using ItensCustoAgua = QList<QPair<qint64, double>>;
Q_DECLARE_METATYPE(std::optional<Falha>)

namespace {

QStringList Escolhas(const ConsultaLista& consulta)
{
    return Linhas(consulta.sql, consulta.valores);
}

QStringList CustosR1()
{
    return LinhasR1(
        QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao, IdCusto, Custo FROM tb_Agua_Mineral_Mina_Custo "
                       "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                       "ORDER BY IdAguaMineral, IdUsoDestinacao, IdCusto"));
}

CustosGrupo Custos(const ItensCustoAgua& itens, double preco)
{
    CustosGrupo c;
    c.custos = itens;
    c.precoVenda = preco;
    return c;
}

} // namespace

class TstCustoAguaMineral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void ofertas_data();
    void ofertas();
    void quantidade();
    void gravacao_data();
    void gravacao();
    void exclusao();
    void listaDosCustos();
    void folha_data();
    void folha();
    void critica_data();
    void critica();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstCustoAguaMineral::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
}

void TstCustoAguaMineral::cleanup()
{
    m_programa.reset();
}

void TstCustoAguaMineral::ofertas_data()
{
    QTest::addColumn<QList<qint64>>("custeados"); // uses of complex 1 with a stored cost
    QTest::addColumn<QStringList>("usosLivres");
    QTest::addColumn<QStringList>("complexosLivres");

    // A use is offered when its water was produced and sold: use 2 sold nothing, use 3 has no quantity.
    QTest::newRow("nothing costed") << QList<qint64>{} << QStringList{"0|Envasamento", "1|Balneário"}
                                    << QStringList{"1|FONTE D'OESTE", "2|BALNEÁRIO SUL"};
    QTest::newRow("bottling costed") << QList<qint64>{0} << QStringList{"1|Balneário"}
                                     << QStringList{"1|FONTE D'OESTE", "2|BALNEÁRIO SUL"};
    // Complex 1 leaves the list after New once its two uses are costed; its uses with nothing sold never count.
    QTest::newRow("both costed") << QList<qint64>{0, 1} << QStringList{} << QStringList{"2|BALNEÁRIO SUL"};
}

void TstCustoAguaMineral::ofertas()
{
    QFETCH(QList<qint64>, custeados);
    QFETCH(QStringList, usosLivres);
    QFETCH(QStringList, complexosLivres);
    for (const qint64 uso : custeados)
        CustoAgua(R1, 1, uso, 1, 10);
    QCOMPARE(Escolhas(ConsultaUsosSemCusto(R1, 1)), usosLivres);
    QCOMPARE(Escolhas(ConsultaComplexosSemCusto(R1)), complexosLivres);
    // Shown again, a stored cost's use is among the uses with movement, costed or not.
    QCOMPARE(Escolhas(ConsultaUsosComMovimento(R1, 1)), (QStringList{"0|Envasamento", "1|Balneário"}));
    // Every complex with movement, costed or not; the complex without movement never.
    QCOMPARE(Escolhas(ConsultaComplexosComMovimento(R1)), (QStringList{"1|FONTE D'OESTE", "2|BALNEÁRIO SUL"}));
}

void TstCustoAguaMineral::quantidade()
{
    std::optional<double> litros;
    // 600 + 1.000 + 400 over the two rows of use 0; an empty month counts nothing.
    QVERIFY(QuantidadeComercializada(R1, 1, 0, litros));
    QCOMPARE(litros, std::optional<double>(2000));
    QVERIFY(QuantidadeComercializada(R1, 1, 3, litros));
    QCOMPARE(litros, std::optional<double>(0));
    QVERIFY(QuantidadeComercializada(R1, 3, 0, litros));
    QCOMPARE(litros, std::nullopt);
}

void TstCustoAguaMineral::gravacao_data()
{
    QTest::addColumn<ItensCustoAgua>("antes"); // stored items of complex 1, use 0
    QTest::addColumn<ItensCustoAgua>("custos");
    QTest::addColumn<double>("preco");
    QTest::addColumn<QStringList>("gravados");

    using L = ItensCustoAgua;
    // Two direct items and their sub-total with a price: four rows; the zeros store nothing.
    QTest::newRow("new") << L{} << L{{1, 1200}, {2, 600}, {3, 0}, {4, 1800}, {5, 0}, {9, 0}} << 1.5
                         << QStringList{"1|0|1|1200", "1|0|2|600", "1|0|4|1800", "1|0|8|1.5", "2|0|1|5"};
    // A value changed in place, one become zero removed, a zero become a value inserted; a zero price leaves no
    // price row.
    QTest::newRow("changed") << L{{1, 1200}, {2, 600}, {4, 1800}, {8, 2}} << L{{1, 1000}, {2, 0}, {3, 50}, {4, 1050}}
                             << 0.0 << QStringList{"1|0|1|1000", "1|0|3|50", "1|0|4|1050", "2|0|1|5"};
    // The price keeps six decimals; the costs are money, four.
    QTest::newRow("decimals") << L{{8, 9}} << L{{1, 10.123456}} << 1.1234567
                              << QStringList{"1|0|1|10.1235", "1|0|8|1.123457", "2|0|1|5"};
}

void TstCustoAguaMineral::gravacao()
{
    QFETCH(ItensCustoAgua, antes);
    QFETCH(ItensCustoAgua, custos);
    QFETCH(double, preco);
    QFETCH(QStringList, gravados);
    for (const auto& [item, valor] : antes)
        CustoAgua(R1, 1, 0, item, valor);
    // The other complex's cost of the same use stays as it is.
    CustoAgua(R1, 2, 0, 1, 5);
    QVERIFY(GravaCustoAgua(R1, 1, 0, Custos(custos, preco)));
    QCOMPARE(CustosR1(), gravados);
    // The other report's cost is untouched.
    QCOMPARE(Linhas(QStringLiteral("SELECT Custo FROM tb_Agua_Mineral_Mina_Custo WHERE AnoBaseZev = '2007'")),
             QStringList{"999"});
}

void TstCustoAguaMineral::exclusao()
{
    CustoAgua(R1, 1, 0, 1, 100);
    CustoAgua(R1, 1, 0, 4, 100);
    CustoAgua(R1, 1, 0, 8, 3);
    CustoAgua(R1, 1, 1, 1, 7);
    QVERIFY(ExcluiCustoAgua(R1, 1, 0));
    // Items, sub-totals and price go; the complex's other use stays.
    QCOMPARE(CustosR1(), QStringList{"1|1|1|7"});
    QSqlError erro;
    QVERIFY(!ExcluiCustoAgua(R1, 1, 0, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Registro não encontrado."));
}

void TstCustoAguaMineral::listaDosCustos()
{
    CustoAgua(R1, 1, 0, 1, 1200);
    CustoAgua(R1, 1, 0, 4, 1200);
    CustoAgua(R1, 1, 0, 8, 2);
    const ResultadoComando linhas = AbreComando(R1, QStringLiteral("CustoProducaoAguaGird"));
    QVERIFY(linhas.ok());
    QCOMPARE(linhas.RecordCount(), 1);
    const QSqlRecord& r = linhas.linhas.constFirst();
    // The production counts the months left empty as nothing; the total is the items' alone (neither the sub-total
    // nor the price).
    QCOMPARE((QStringList{r.value("Usina").toString(), r.value("Uso/Destinação da água").toString(),
                          r.value("Produção ano base").toString(), r.value("Custo total").toString(),
                          r.value("Custo médio").toString()}),
             (QStringList{kComplexo1, "Envasamento", "2.000,00", "1.200,00", "0,60"}));
    // The screen's list, read by complexes in the order of their names, gives the same figures.
    CustoAgua(R1, 2, 0, 1, 10);
    CustoAgua(R1, 1, 1, 5, 100);
    QCOMPARE(LinhasDosGrupos(ConsultaCustosAgua(R1), QStringLiteral("IdAguaMineral, IdUsoDestinacao, Usina, "
                                                                    "\"Produção ano base\", \"Custo total\", "
                                                                    "\"Custo médio\"")),
             (QStringList{"2|0|BALNEÁRIO SUL|1.000,00|10,00|0,01", "1|0|FONTE D'OESTE|2.000,00|1.200,00|0,60",
                          "1|1|FONTE D'OESTE|500,00|100,00|0,20"}));
}

void TstCustoAguaMineral::folha_data()
{
    QTest::addColumn<QStringList>("custos"); // the eight rows' costs
    QTest::addColumn<QString>("producao");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QStringList>("porLitro");

    // By hand: direct 2.100, indirect 240, total 2.340 over 2.000 litres.
    QTest::newRow("every item") << QStringList{"1200", "600", "300", "", "150", "90", "0", ""}
                                << QStringLiteral("2.000,00") << QStringLiteral("2.340") << QStringLiteral("1,17")
                                << QStringList{"0,6", "0,3", "0,15", "1,05", "0,075", "0,045", "0", "0,12"};
    // 5 over 2.000.000 litres is 0,0000025: six decimals, half to even.
    QTest::newRow("half to even") << QStringList{"5", "", "", "", "", "", "", ""} << QStringLiteral("2.000.000,00")
                                  << QStringLiteral("5") << QStringLiteral("0,000002")
                                  << QStringList{"0,000002", "0", "0", "0,000002", "0", "0", "0", "0"};
    QTest::newRow("fifty centavos") << QStringList{"0,50", "", "", "", "", "", "", ""} << QStringLiteral("1.000,00")
                                    << QStringLiteral("0,5") << QStringLiteral("0,0005")
                                    << QStringList{"0,0005", "0", "0", "0,0005", "0", "0", "0", "0"};
    // Without marketed water the total is computed and the figures per litre keep what they showed.
    QTest::newRow("no production") << QStringList{"100", "", "", "", "", "", "", ""} << QStringLiteral("0,00")
                                   << QStringLiteral("100") << QStringLiteral("9,9")
                                   << QStringList{"7", "7", "7", "7", "7", "7", "7", "7"};
}

void TstCustoAguaMineral::folha()
{
    QFETCH(QStringList, custos);
    QFETCH(QString, producao);
    QFETCH(QString, total);
    QFETCH(QString, unitario);
    QFETCH(QStringList, porLitro);
    QVector<ItemCusto> itens;
    QVERIFY(ItensCusto(itens));
    MatrizGrade itensM(0, kColunasCusto), producaoM(1, kColunasCusto), totalM(2, kColunasCusto),
        precoM(1, kColunasCusto);
    const FolhaCusto folha{itensM, producaoM, totalM, precoM};
    const PerfilFolhaCusto& perfil = PerfilFolhaCusto::De(UnidadeCusto::AguaMineral);
    PreencheFolha(folha, itens, perfil);
    QCOMPARE(producaoM.texto(0, cDescricao), QStringLiteral("Produção total comercializada no Ano-Base"));
    QCOMPARE(totalM.texto(1, cDescricao), QStringLiteral("Custo unitário"));
    QCOMPARE(precoM.texto(0, cDescricao), QStringLiteral("Preço médio de venda (na Fonte)"));
    QCOMPARE(totalM.texto(1, cUnitario), QStringLiteral("0,00"));
    for (int r = 0; r < 8; ++r) {
        itensM.setValor(r, cValor, custos.at(r));
        itensM.setValor(r, cUnitario, QStringLiteral("7"));
    }
    totalM.setValor(1, cUnitario, QStringLiteral("9,9"));
    producaoM.setValor(0, cValor, producao);
    AplicaTotais(folha, itens, true, perfil);
    QCOMPARE(totalM.texto(0, cValor), total);
    QCOMPARE(totalM.texto(1, cUnitario), unitario);
    QStringList obtidos;
    for (int r = 0; r < 8; ++r)
        obtidos << itensM.texto(r, cUnitario);
    QCOMPARE(obtidos, porLitro);
}

void TstCustoAguaMineral::critica_data()
{
    QTest::addColumn<bool>("complexo");
    QTest::addColumn<QVariant>("uso");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("preco");
    QTest::addColumn<std::optional<Falha>>("falha");

    const auto falta = [] { return Falha::Numero(109, platform::vbInformation); };
    QTest::newRow("no complex") << false << QVariant() << 0.0 << 0.0
                                << std::optional<Falha>(falta().pinta({"UccmbMina"}));
    QTest::newRow("no use") << true << QVariant() << 10.0 << 1.0
                            << std::optional<Falha>(falta().pinta({"UCDenominaMinerio"}).focaliza("UCDenominaMinerio"));
    QTest::newRow("zero total")
        << true << QVariant(1) << 0.0 << 1.0
        << std::optional<Falha>(
               falta().pintaColuna("TDBGrid1", cValor).selecionaItem("TDBGrid1", 0).focaliza("TDBGrid1"));
    QTest::newRow("bottled without price")
        << true << QVariant(0) << 10.0 << 0.0
        << std::optional<Falha>(falta().pintaColuna("TDBGrid2", cUnitario).focaliza("TDBGrid2"));
    QTest::newRow("other use without price") << true << QVariant(1) << 10.0 << 0.0 << std::optional<Falha>();
    QTest::newRow("bottled with price") << true << QVariant(0) << 0.5 << 0.000001 << std::optional<Falha>();
}

void TstCustoAguaMineral::critica()
{
    QFETCH(bool, complexo);
    QFETCH(QVariant, uso);
    QFETCH(double, total);
    QFETCH(double, preco);
    QFETCH(std::optional<Falha>, falha);
    EntradaCriticaCustoAgua e;
    e.complexoEscolhido = complexo;
    e.uso = uso.isValid() ? std::optional<qint64>(uso.toLongLong()) : std::nullopt;
    e.total = total;
    e.precoVenda = preco;
    QCOMPARE(CriticaCustoAgua(e), falha);
}

QTEST_MAIN(TstCustoAguaMineral)
#include "tst_custoaguamineral.moc"
