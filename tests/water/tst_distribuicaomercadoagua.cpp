// The distribution of a container type of a complex as stored: the lines written and read back, their numbering
// over the whole table, a failed write that leaves the stored lines, the deletion with the pair's buyers, what
// buyers rely on, and the lists of complexes and container types the movement offers.

#include "BaseDistribuicaoAgua.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

Q_DECLARE_METATYPE(QList<zev::DestinoDistribuicao>)

namespace {

const PerfilMercado& perfil()
{
    return PerfilMercadoAgua();
}

QStringList codigos(const ConsultaLista& c)
{
    return Linhas(QStringLiteral("SELECT * FROM (") + c.sql + QLatin1Char(')'), c.valores);
}

QStringList envases(qint64 complexo, bool soNaoDeclarados)
{
    QList<ProdutoMovimento> produtos;
    if (!ProdutosMovimentoPar(perfil(), R1, {complexo}, soNaoDeclarados, produtos))
        return {QStringLiteral("falhou")};
    QStringList t;
    for (const ProdutoMovimento& p : std::as_const(produtos))
        t << QStringLiteral("%1|%2|%3").arg(p.idProduto).arg(p.descProduto, p.tipo);
    return t;
}

} // namespace

class TstDistribuicaoMercadoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravacao_data();
    void gravacao();
    void leituraDevolveOGravado();
    void regravacaoNumeraDeNovo();
    void falhaNaoDeixaNada();
    void complexoAusente_data();
    void complexoAusente();
    void exclusaoComCompradores();
    void dependencias_data();
    void dependencias();
    void complexosEEnvases();
    void declaradas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstDistribuicaoMercadoAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDistribuicaoAgua();
}

void TstDistribuicaoMercadoAgua::cleanup()
{
    m_programa.reset();
}

void TstDistribuicaoMercadoAgua::gravacao_data()
{
    QTest::addColumn<QList<DestinoDistribuicao>>("destinos");
    QTest::addColumn<QStringList>("linhas");
    // Line numbers follow the greatest of the whole table (41, in report R2); the main row carries no share.
    // clang-format off
    QTest::newRow("Brazil and abroad")
        << QList<DestinoDistribuicao>{destino(14, "MG", kBeloHorizonte, 60), destino(kArgentina, {}, {}, 30.5),
                                      destino(14, "MG", kContagem, 9.5)}
        << QStringList{"14|MG|42|vazia|1411|60", "12|NC|43|vazia|9999|30.5", "14|MG|44|vazia|1551|9.5"};
    QTest::newRow("shares of 0 or none skipped")
        << QList<DestinoDistribuicao>{destino(14, "MG", kBeloHorizonte, 0), destino(kChile, {}, {}, 5),
                                      DestinoDistribuicao{}}
        << QStringList{"45|NC|42|vazia|9999|5"};
    QTest::newRow("no line") << QList<DestinoDistribuicao>{} << QStringList{};
    // clang-format on
}

void TstDistribuicaoMercadoAgua::gravacao()
{
    QFETCH(QList<DestinoDistribuicao>, destinos);
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, "
                       "IdAguaMineral, IdTipoEnvase, IdPais, IdUF, IdNumRegistro) VALUES (?, ?, 1, 1, 14, 'NC', 41)"),
        {R2.declarante, R2.anoBase});
    QSqlError erro;
    QVERIFY2(GravaDistribuicaoPar(perfil(), R1, {1, kPlastico}, destinos, true, {}, &erro), qPrintable(erro.text()));
    QTEST(LinhasGravadas(R1, 1, kPlastico), "linhas");
    QCOMPARE(LinhasGravadas(R2, 1, kPlastico), QStringList{"14|NC|41|vazia|-|-"});
}

void TstDistribuicaoMercadoAgua::leituraDevolveOGravado()
{
    Distribuida(R1, 1, kPlastico);
    DistribuicaoProduto d;
    QVERIFY(LeDistribuicaoPar(perfil(), R1, {1, kPlastico}, d));
    QCOMPARE(d.destinos.size(), 2);
    QCOMPARE(d.destinos.at(0).descPais, QStringLiteral("Brasil"));
    QCOMPARE(d.destinos.at(0).idUF, QStringLiteral("MG"));
    QCOMPARE(d.destinos.at(0).descMunicipio, QStringLiteral("Belo Horizonte"));
    QCOMPARE(d.destinos.at(0).participacao, std::optional<double>(60));
    QCOMPARE(d.destinos.at(1).descPais, QStringLiteral("Argentina"));
    QCOMPARE(d.destinos.at(1).idUF, kUFExterior);
    QCOMPARE(d.destinos.at(1).idMunicipio, std::optional<qint64>(kMunicipioExterior));
    QVERIFY(d.setores.isEmpty());
    // Another report's lines and another container type's are not read.
    for (const auto& [r, envase] : {std::pair{R2, kPlastico}, std::pair{R1, kVidro}}) {
        DistribuicaoProduto outro;
        QVERIFY(LeDistribuicaoPar(perfil(), r, {1, envase}, outro));
        QVERIFY(outro.destinos.isEmpty());
    }
}

void TstDistribuicaoMercadoAgua::regravacaoNumeraDeNovo()
{
    Distribuida(R1, 1, kPlastico);
    Distribuida(R1, 1, kVidro);
    QVERIFY(GravaDistribuicaoPar(perfil(), R1, {1, kPlastico}, {destino(14, QStringLiteral("MG"), kContagem, 20)}, true,
                                 {}));
    QCOMPARE(LinhasGravadas(R1, 1, kPlastico), QStringList{"14|MG|5|vazia|1551|20"});
    QCOMPARE(LinhasGravadas(R1, 1, kVidro), (QStringList{"14|MG|3|vazia|1411|60", "12|NC|4|vazia|9999|40"}));
}

void TstDistribuicaoMercadoAgua::falhaNaoDeixaNada()
{
    Distribuida(R1, 1, kPlastico);
    // A municipality row refused halfway: the stored lines stay, none of the new ones is there.
    Sql(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON "
                       "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio WHEN NEW.IdMunicipio = 1551 "
                       "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    QSqlError erro;
    QVERIFY(!GravaDistribuicaoPar(perfil(), R1, {1, kPlastico},
                                  {destino(kChile, {}, {}, 10), destino(14, QStringLiteral("MG"), kContagem, 20)}, true,
                                  {}, &erro));
    QVERIFY(erro.text().contains(QStringLiteral("recusada")));
    QCOMPARE(LinhasGravadas(R1, 1, kPlastico), (QStringList{"14|MG|1|vazia|1411|60", "12|NC|2|vazia|9999|40"}));
}

void TstDistribuicaoMercadoAgua::complexoAusente_data()
{
    QTest::addColumn<qint64>("complexo");
    QTest::newRow("deleted elsewhere, its lines left") << qint64(2);
    QTest::newRow("never stored") << qint64(9);
}

void TstDistribuicaoMercadoAgua::complexoAusente()
{
    QFETCH(qint64, complexo);
    // The complex's row goes while its lines stay, as deleting a complex elsewhere leaves them: no foreign key of the
    // water's tables refuses the lines a save would write under it.
    Distribuida(R1, 2, kPlastico);
    Sql(QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                       "IdAguaMineral = 2"),
        {R1.declarante, R1.anoBase});
    const QStringList antes = LinhasGravadas(R1, complexo, kPlastico);
    QSqlError erro;
    QVERIFY(!GravaDistribuicaoPar(perfil(), R1, {complexo, kPlastico},
                                  {destino(14, QStringLiteral("MG"), kContagem, 20)}, true, {}, &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("Registro não encontrado."));
    QCOMPARE(LinhasGravadas(R1, complexo, kPlastico), antes);
}

void TstDistribuicaoMercadoAgua::exclusaoComCompradores()
{
    for (const qint64 envase : {kPlastico, kVidro}) {
        Distribuida(R1, 1, envase);
        Compradores(R1, 1, envase);
    }
    Distribuida(R2, 1, kPlastico);
    Compradores(R2, 1, kPlastico);
    QCOMPARE(compradores(R1, 1, kPlastico), 4);
    QVERIFY(ExcluiDistribuicaoPar(perfil(), R1, {1, kPlastico}));
    QCOMPARE(LinhasGravadas(R1, 1, kPlastico), QStringList());
    QCOMPARE(compradores(R1, 1, kPlastico), 0);
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
                         QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdTipoEnvase = ?"),
                         {R1.declarante, R1.anoBase, kPlastico}),
             0);
    // The other container type and the other report keep theirs.
    QCOMPARE(LinhasGravadas(R1, 1, kVidro).size(), 2);
    QCOMPARE(compradores(R1, 1, kVidro), 4);
    QCOMPARE(LinhasGravadas(R2, 1, kPlastico).size(), 2);
    QCOMPARE(compradores(R2, 1, kPlastico), 4);
}

void TstDistribuicaoMercadoAgua::dependencias_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("existem");
    QTest::newRow("any buyer") << int(DependenciaComprador::Comprador) << qint64(0) << true;
    QTest::newRow("its municipality") << int(DependenciaComprador::Municipio) << kBeloHorizonte << true;
    QTest::newRow("another municipality") << int(DependenciaComprador::Municipio) << kContagem << false;
    QTest::newRow("its country") << int(DependenciaComprador::Pais) << kArgentina << true;
    QTest::newRow("another country") << int(DependenciaComprador::Pais) << kChile << false;
}

// The water's buyers name municipalities and countries, never uses: the buyer rows are the last of three tables.
void TstDistribuicaoMercadoAgua::dependencias()
{
    QFETCH(int, tipo);
    QFETCH(qint64, id);
    Compradores(R1, 1, kPlastico);
    Compradores(R2, 1, kVidro);
    bool existem = false;
    QSqlError erro;
    QVERIFY2(ExistemCompradoresPar(perfil(), R1, {1, kPlastico}, DependenciaComprador(tipo), id, existem, &erro),
             qPrintable(erro.text()));
    QTEST(existem, "existem");
    QVERIFY(ExistemCompradoresPar(perfil(), R1, {1, kVidro}, DependenciaComprador(tipo), id, existem));
    QVERIFY(!existem);
}

void TstDistribuicaoMercadoAgua::complexosEEnvases()
{
    // Opening: every complex with bottled water, whatever its quantity. New: those with a bottled row of more than
    // 0 litres not yet distributed; an empty month counts as 0.
    QCOMPARE(codigos(ConsultaUnidadesComMovimento(perfil(), R1)),
             (QStringList{QStringLiteral("1|") + kComplexo1, QStringLiteral("2|") + kComplexo2,
                          QStringLiteral("4|") + kComplexo4}));
    QCOMPARE(codigos(ConsultaUnidadesNaoDeclaradas(perfil(), R1)),
             (QStringList{QStringLiteral("1|") + kComplexo1, QStringLiteral("2|") + kComplexo2}));
    // The bottled types; the water used for other uses (type 5) is no product sold.
    QCOMPARE(envases(1, true),
             (QStringList{QStringLiteral("2|Garrafa de vidro|Venda"), QStringLiteral("1|Garrafa plástica|Venda")}));
    QCOMPARE(envases(4, true), QStringList());
    QCOMPARE(envases(4, false), QStringList{QStringLiteral("3|Garrafão|Venda")});

    Distribuida(R1, 1, kVidro);
    QCOMPARE(envases(1, true), QStringList{QStringLiteral("1|Garrafa plástica|Venda")});
    QCOMPARE(envases(1, false).size(), 2);
    QStringList tipos;
    QVERIFY(TiposMovimentoPar(perfil(), R1, {1, kVidro}, tipos));
    QCOMPARE(tipos, QStringList());
    QVERIFY(TiposMovimentoPar(perfil(), R1, {1, kPlastico}, tipos));
    QCOMPARE(tipos, QStringList{kMovimentoVenda});
    Distribuida(R1, 1, kPlastico);
    Distribuida(R1, 2, kPlastico);
    QCOMPARE(codigos(ConsultaUnidadesNaoDeclaradas(perfil(), R1)), QStringList());
    // R2 keeps its own complexes to distribute.
    QCOMPARE(codigos(ConsultaUnidadesNaoDeclaradas(perfil(), R2)).size(), 2);
}

void TstDistribuicaoMercadoAgua::declaradas()
{
    Distribuida(R1, 1, kPlastico);
    Distribuida(R1, 1, kVidro);
    Distribuida(R1, 2, kPlastico);
    Distribuida(R2, 4, kGarrafao);
    // Lines of a container type the catalogue lacks declare nothing to show.
    Distribuida(R1, 2, 99);
    // One row a pair, by the complex's name, then the container type's.
    const QString colunas = QStringLiteral("IdAguaMineral, DescAguaMineral, IdTipoEnvase, DescTipoEnvase");
    QCOMPARE(LinhasDosGrupos(ConsultaDistribuicoesDeclaradasPar(perfil(), R1), colunas),
             (QStringList{QStringLiteral("2|") + kComplexo2 + QStringLiteral("|1|Garrafa plástica"),
                          QStringLiteral("1|") + kComplexo1 + QStringLiteral("|2|Garrafa de vidro"),
                          QStringLiteral("1|") + kComplexo1 + QStringLiteral("|1|Garrafa plástica")}));
    QCOMPARE(LinhasDosGrupos(ConsultaDistribuicoesDeclaradasPar(perfil(), R2), colunas),
             QStringList{QStringLiteral("4|") + kComplexo4 + QStringLiteral("|3|Garrafão")});
}

QTEST_GUILESS_MAIN(TstDistribuicaoMercadoAgua)
#include "tst_distribuicaomercadoagua.moc"
