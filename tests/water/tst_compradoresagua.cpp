// The principal buyers of a complex's water as stored: a buyer written, changed (its municipalities replaced, the
// country table untouched) and deleted with its own rows only, the external buyers' numbering within the report and
// the complex over all its container types, the declared sales (an empty month no longer hides a row, water used
// is no sale), the lists drawn from the distribution alone, and the list of the report's buyers.

#include "BaseCompradoresAgua.h"
#include "ProgramaTeste.h"
#include "water/mercado/DistribuicaoMercadoAgua.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

namespace {

const QString kCpf = QStringLiteral("529.982.247-25");
const QString kCnpj = QStringLiteral("11.444.777/0001-61");

const PerfilCompradores& perfil()
{
    return PerfilCompradoresAgua();
}

const ParMercado kPlastico1{1, kPlastico};

// Country rows of earlier external buyers of complex 1: container type and number.
using Guardados = QList<QPair<qint64, QString>>;

QStringList lista(const ConsultaLista& c)
{
    return Linhas(c.sql, c.valores);
}

// The destination rows of a buyer of RC's complex 1, both markets: "M" and the municipality, "P" and the country.
QStringList destinos(const QString& id)
{
    return Linhas(QStringLiteral("SELECT 'M' || IdMunicipio FROM tb_Agua_Mineral_Mercado_Consumidor_Municipio WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = 1 AND CPF_CNPJ = ? "
                                 "UNION ALL SELECT 'P' || IdPais FROM tb_Agua_Mineral_Mercado_Consumidor_Pais WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = 1 AND CPF_CNPJ = ? "
                                 "ORDER BY 1"),
                  {RC.declarante, RC.anoBase, id, RC.declarante, RC.anoBase, id});
}

} // namespace

class TstCompradoresAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravadoAlteradoExcluido();
    void numeracaoExterna_data();
    void numeracaoExterna();
    void vendasDeclaradas_data();
    void vendasDeclaradas();
    void listasDaDistribuicao();
    void listaDeCompradores();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstCompradoresAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCompradoresAgua();
}

void TstCompradoresAgua::cleanup()
{
    m_programa.reset();
}

void TstCompradoresAgua::gravadoAlteradoExcluido()
{
    CompradorMercado c;
    c.cpfCnpj = kCpf;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("DISTRIBUIDORA D'ÁGUA");
    c.quantidade = 300;
    c.valor = 450.5;
    c.municipios = {kBeloHorizonte, kSaoPaulo};
    QSqlError erro;
    QVERIFY2(IncluiCompradorPar(perfil(), RC, kPlastico1, c, kPlastico, &erro), qPrintable(erro.text()));
    // Another buyer of the same complex and container type, and an external one.
    CompradorAgua(RC, 1, kPlastico, kCnpj, QStringLiteral("OUTRA"), 100, {kBeloHorizonte});
    CompradorAgua(RC, 1, kPlastico, {}, QStringLiteral("IMPORTADORA"), 50, {kChile});
    std::optional<CompradorMercado> lido;
    QVERIFY(LeCompradorPar(perfil(), RC, kPlastico1, kCpf, lido));
    QCOMPARE(lido->nome, c.nome);
    QCOMPARE(lido->municipios, (QList<qint64>{kBeloHorizonte, kSaoPaulo}));
    QVERIFY(lido->usos.isEmpty());

    // Belo Horizonte and São Paulo become São Paulo and Contagem; blanks for a name are none.
    c.municipios = {kSaoPaulo, kContagem};
    c.nome = QStringLiteral("  ");
    c.quantidade = 250;
    QVERIFY2(AlteraCompradorPar(perfil(), RC, kPlastico1, c, kPlastico, &erro), qPrintable(erro.text()));
    QCOMPARE(destinos(kCpf), (QStringList{"M1551", "M5345"}));
    QCOMPARE(destinos(QStringLiteral("1")), QStringList{"P45"});
    QCOMPARE(Linhas(QStringLiteral("SELECT IFNULL(Nome, '-'), Quantidade, Valor, MercadoConsumidor FROM "
                                   "tb_Agua_Mineral_Mercado_Consumidor WHERE CPF_CNPJ = ?"),
                    {kCpf}),
             QStringList{"-|250|450.5|I"});
    double total = 0;
    QVERIFY(TotalCompradoPar(perfil(), RC, kPlastico1, total));
    QCOMPARE(total, 400.0);

    // A change of a buyer not stored writes nothing and says so.
    CompradorMercado ausente = c;
    ausente.cpfCnpj = QStringLiteral("111.444.777-35");
    QVERIFY(!AlteraCompradorPar(perfil(), RC, kPlastico1, ausente, kPlastico, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Comprador não cadastrado."));
    QVERIFY(destinos(ausente.cpfCnpj).isEmpty());

    QVERIFY(ExcluiCompradorPar(perfil(), RC, kPlastico1, kCpf));
    QVERIFY(LeCompradorPar(perfil(), RC, kPlastico1, kCpf, lido));
    QVERIFY(!lido);
    QVERIFY(destinos(kCpf).isEmpty());
    QCOMPARE(destinos(kCnpj), QStringList{"M1411"});
    QCOMPARE(destinos(QStringLiteral("1")), QStringList{"P45"});
}

void TstCompradoresAgua::numeracaoExterna_data()
{
    QTest::addColumn<Guardados>("guardados");
    QTest::addColumn<QString>("proximo");
    using G = Guardados;
    // clang-format off
    QTest::newRow("first of the complex") << G{} << "1";
    QTest::newRow("1, 2 and 5 under any container type") << G{{kPlastico, "1"}, {kVidro, "2"}, {kGarrafao, "5"}} << "6";
    QTest::newRow("compared as numbers") << G{{kVidro, "9"}, {kVidro, "10"}} << "11";
    QTest::newRow("past 16 bits") << G{{kVidro, "32767"}} << "32768";
    // clang-format on
}

void TstCompradoresAgua::numeracaoExterna()
{
    QFETCH(Guardados, guardados);
    for (const auto& [envase, numero] : guardados)
        Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Mercado_Consumidor_Pais (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdAguaMineral, IdTipoEnvase, CPF_CNPJ, IdPais) VALUES (?, ?, 1, ?, ?, ?)"),
            {RC.declarante, RC.anoBase, envase, numero, kChile});
    // Neither an internal buyer, nor the external buyers of another complex or of another report, count.
    CompradorAgua(RC, 1, kPlastico, kCpf, QStringLiteral("INTERNA"), 10, {kBeloHorizonte});
    CompradorAgua(RC, 2, kPlastico, {}, QStringLiteral("OUTRO COMPLEXO"), 10, {kArgentina});
    for (int i = 0; i < 40; ++i)
        CompradorAgua(RC2, 1, kGarrafao, {}, {}, 1, {kArgentina});
    qint64 numero = 0;
    QVERIFY(ProximoNumeroExternoPar(perfil(), RC, kPlastico1, numero));
    QTEST(QString::number(numero), "proximo");
    QFETCH(QString, proximo);
    QCOMPARE(CompradorAgua(RC, 1, kPlastico, {}, {}, 10, {kArgentina}), proximo);
    // The greatest number deleted is not given again while the program runs.
    QVERIFY(ExcluiCompradorPar(perfil(), RC, kPlastico1, proximo));
    const QString seguinte = QString::number(proximo.toLongLong() + 1);
    QCOMPARE(CompradorAgua(RC, 1, kPlastico, {}, QStringLiteral("DE NOVO"), 10, {kChile}), seguinte);
    QCOMPARE(destinos(seguinte), QStringList{"P45"});
}

void TstCompradoresAgua::vendasDeclaradas_data()
{
    QTest::addColumn<qint64>("complexo");
    QTest::addColumn<qint64>("envase");
    QTest::addColumn<double>("total");
    // clang-format off
    QTest::newRow("an empty month keeps the row's others") << qint64(1) << kPlastico << 600.0;
    QTest::newRow("January and February") << qint64(1) << kVidro << 1400.0;
    QTest::newRow("water used is no sale") << qint64(1) << agua::kEnvaseUso << 0.0;
    QTest::newRow("a complex that sold nothing") << qint64(3) << kGarrafao << 0.0;
    QTest::newRow("another complex") << qint64(2) << kPlastico << 1000.0;
    // clang-format on
}

void TstCompradoresAgua::vendasDeclaradas()
{
    QFETCH(qint64, complexo);
    QFETCH(qint64, envase);
    // The other report sells more of everything.
    MovimentoAgua(RC2, complexo, 7, envase, 5000.0, 5000.0, 1.0);
    double total = -1;
    QVERIFY(TotalVendidoPar(perfil(), RC, {complexo, envase}, total));
    QTEST(total, "total");
}

void TstCompradoresAgua::listasDaDistribuicao()
{
    // Every complex with destination rows, whether it sold or not, by its id; RC2's complexes are not RC's.
    QCOMPARE(lista(ConsultaUnidadesCompradores(perfil(), RC)),
             (QStringList{"1|FONTE D'OESTE", "2|BALNEÁRIO SUL", "3|ÁGUA PARADA"}));
    QCOMPARE(lista(ConsultaProdutosCompradores(perfil(), RC, {1})),
             (QStringList{"1|Garrafa plástica", "2|Garrafa de vidro"}));
    QCOMPARE(lista(ConsultaProdutosCompradores(perfil(), RC, {3})), QStringList{"3|Garrafão"});
    QCOMPARE(lista(ConsultaUFsDistribuidasPar(perfil(), RC, kPlastico1)), (QStringList{"MG", "SP"}));
    QCOMPARE(lista(ConsultaUFsDistribuidasPar(perfil(), RC, {2, kPlastico})), QStringList{});
    QCOMPARE(lista(ConsultaMunicipiosDistribuidosPar(perfil(), RC, kPlastico1, QStringLiteral("MG"))),
             QStringList{"1411|Belo Horizonte"});
    QCOMPARE(lista(ConsultaMunicipiosDistribuidosPar(perfil(), RC, {1, kVidro}, QStringLiteral("MG"))),
             QStringList{"1551|Contagem"});
    QCOMPARE(lista(ConsultaPaisesDistribuidosPar(perfil(), RC, kPlastico1)), QStringList{"12|Argentina"});
    QCOMPARE(lista(ConsultaPaisesDistribuidosPar(perfil(), RC, {2, kPlastico})),
             (QStringList{"12|Argentina", "45|Chile"}));
    bool interno = false;
    bool externo = false;
    QVERIFY(MercadosDistribuidosPar(perfil(), RC, kPlastico1, interno, externo));
    QVERIFY(interno && externo);
    QVERIFY(MercadosDistribuidosPar(perfil(), RC, {1, kVidro}, interno, externo));
    QVERIFY(interno && !externo);
    QVERIFY(MercadosDistribuidosPar(perfil(), RC, {2, kPlastico}, interno, externo));
    QVERIFY(!interno && externo);
    ParMercado unidade;
    QVERIFY(UnidadeDoCodigo(perfil(), RC, 2, unidade));
    QCOMPARE(unidade, ParMercado{2});
    QString medida;
    QVERIFY(UnidadeMedida(perfil(), kPlastico, medida));
    QCOMPARE(medida, QStringLiteral("Litros"));
    // A buyer of the pair is what the distribution screen asks about before it removes a destination.
    bool existem = true;
    QVERIFY(ExistemCompradoresPar(PerfilMercadoAgua(), RC, kPlastico1, DependenciaComprador::Comprador, 0, existem));
    QVERIFY(!existem);
    CompradorAgua(RC, 1, kPlastico, {}, {}, 1, {kArgentina});
    QVERIFY(ExistemCompradoresPar(PerfilMercadoAgua(), RC, kPlastico1, DependenciaComprador::Comprador, 0, existem));
    QVERIFY(existem);
    QVERIFY(ExistemCompradoresPar(PerfilMercadoAgua(), RC, kPlastico1, DependenciaComprador::Pais, kChile, existem));
    QVERIFY(!existem);
}

void TstCompradoresAgua::listaDeCompradores()
{
    CompradorAgua(RC, 1, kVidro, kCpf, QStringLiteral("DISTRIBUIDORA D'ÁGUA"), 1234.6, {kContagem});
    CompradorAgua(RC, 1, kPlastico, {}, QStringLiteral("IMPORTADORA"), 20, {kArgentina});
    CompradorAgua(RC, 2, kPlastico, {}, {}, 30, {kChile});
    CompradorAgua(RC2, 1, kGarrafao, kCnpj, QStringLiteral("DO OUTRO ANO"), 1, {kCampinas});
    QCOMPARE(LinhasDosGrupos(ConsultaCompradoresPar(perfil(), RC),
                             QStringLiteral("DescAguaMineral, DescTipoEnvase, vMercadoConsumidor, CPF_CNPJ, Nome, "
                                            "vQuantidade, vValor")),
             (QStringList{"BALNEÁRIO SUL|Garrafa plástica|Externo|1|NULL|30|10,00",
                          "FONTE D'OESTE|Garrafa de vidro|Interno|" + kCpf + "|DISTRIBUIDORA D'ÁGUA|1.235|10,00",
                          "FONTE D'OESTE|Garrafa plástica|Externo|1|IMPORTADORA|20|10,00"}));
}

QTEST_GUILESS_MAIN(TstCompradoresAgua)
#include "tst_compradoresagua.moc"
