// The distribution of a beneficiated product of a plant as stored: the destination and sector lines written and
// read back, their numbering over the whole table (every report), the replacement that leaves nothing on failure,
// and the removal of a product's buyers (both markets, the other products' kept) with or without its distribution.

#include "BaseDistribuicaoUsina.h"
#include "ProgramaTeste.h"
#include "plant/mercado/DistribuicaoMercadoUsina.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::teste;

namespace {

// Writes distributions, sales, consumption and transfers of a plant's products into a test
// database and checks what the market module stores, lists and deletes. Before each case init()
// builds a new program and base, so no case sees another's rows. Results of a write are mostly
// read back with SQL of the test's own, not with the module's reader, so that an error shared by
// writer and reader still shows. Two products of the same plant and a second report serve as
// neighbours that an operation must leave alone.
constexpr qint64 kCompradoresNoProduto = 5;

// The share lives in the municipality row. The left join keeps a distribution line that has no
// such row and shows it with dashes, while "vazia" stands for a null share in the line itself. The
// join takes the whole key, so a line cannot pick up another report's municipality.
const QString kLinhasSql = QStringLiteral(
    "SELECT d.IdPais, d.IdUF, d.IdNumRegistro, IFNULL(d.ParticipPercentualAproximada, 'vazia'), "
    "IFNULL(m.IdMunicipio, '-'), IFNULL(m.ParticipPercentualAproximada, '-') FROM "
    "tb_Usina_Distribuicao_Mercado_Consumidor d LEFT JOIN tb_Usina_Distribuicao_Mercado_Consumidor_Municipio m ON "
    "m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev AND m.ProprietarioCPF_CNPJ = "
    "d.ProprietarioCPF_CNPJ AND m.IdUsina = d.IdUsina AND m.IdProdutoBeneficiado = d.IdProdutoBeneficiado AND "
    "m.IdNumRegistro = d.IdNumRegistro WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.IdUsina = ? AND "
    "d.IdProdutoBeneficiado = ? ORDER BY d.IdNumRegistro");

// The values are bound by position, in the order of the question marks. The owner is not among
// them: report, plant and product select the lines.
QStringList linhas(const ChaveRelatorio& r, const ProdutoUsina& p)
{
    return Linhas(kLinhasSql, {r.declarante, r.anoBase, p.idUsina, p.idProduto});
}

// Ordered by use, so the result says which sectors are stored and not in which order they were
// written.
QStringList setores(const ChaveRelatorio& r, const ProdutoUsina& p)
{
    return Linhas(QStringLiteral("SELECT IdUsoDestinacao, PercentualConsumo FROM tb_Usina_Consumo_Setorial WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ? AND IdProdutoBeneficiado "
                                 "= ? ORDER BY IdUsoDestinacao"),
                  {r.declarante, r.anoBase, p.idUsina, p.idProduto});
}

// Sorted as text, so that a comparison does not depend on the order in which the module returns
// the products.
QStringList ids(const QList<ProdutoMovimento>& produtos)
{
    QStringList r;
    for (const ProdutoMovimento& p : produtos)
        r << QString::number(p.idProduto) + QLatin1Char('|') + p.tipo;
    r.sort();
    return r;
}

} // namespace

// Lets the list travel through a test data column; it needs the full type name here, at global
// scope.
Q_DECLARE_METATYPE(QList<zev::DestinoDistribuicao>)

class TstDistribuicaoMercadoUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravacao_data();
    void gravacao();
    void leituraDevolveOGravado();
    void falhaNaoDeixaNada();
    void exclusao_data();
    void exclusao();
    void produtosDoMovimento();
    void tiposDeMovimento();
    void usinasDoMovimento();
    void distribuicoesGravadas();
    void compradoresDependentes();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasMov m_u;
    ProdutoUsina m_sinter;
    ProdutoUsina m_pellet;
};

// Qt Test calls this before every test function and every data row. The two product keys are made
// last because they need the plant numbers that the base hands back.
void TstDistribuicaoMercadoUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    m_sinter = {kDonoMov, m_u.a, kSinter};
    m_pellet = {kDonoMov, m_u.a, kPellet};
}

// Runs after a failed case too, so a half-finished test leaves no program behind for the next one.
void TstDistribuicaoMercadoUsina::cleanup()
{
    m_programa.reset();
}

void TstDistribuicaoMercadoUsina::gravacao_data()
{
    QTest::addColumn<QList<DestinoDistribuicao>>("destinos");
    QTest::addColumn<bool>("habilitados");
    QTest::addColumn<QStringList>("esperadas");
    // The foreign destination is given without state or municipality; the expected rows show that
    // the write fills in NC and 9999 for it.
    const QList<DestinoDistribuicao> dois{destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 60),
                                          destino(kArgentina, QString(), std::nullopt, 40)};
    // Line numbers follow the greatest of the whole table (41, in another report).
    // clang-format off
    QTest::newRow("Brazil and abroad") << dois << true
        << QStringList{"14|MG|42|vazia|1411|60", "12|NC|43|vazia|9999|40"};
    // Three destinations go in and one comes out with number 42: the skipped ones, a share of 0
    // and a blank entry, use up no number.
    QTest::newRow("shares of 0 or none skipped") << QList<DestinoDistribuicao>{destino(14, "MG", kBeloHorizonte, 0), destino(kArgentina, {}, std::nullopt, 5), DestinoDistribuicao{}} << true
        << QStringList{"12|NC|42|vazia|9999|5"};
    // Both lines are still written, but each as country 14 and state NC with no municipality row,
    // so even the Argentine destination loses its country and its share.
    QTest::newRow("entry off: Brazil without a state or a municipality row") << dois << false
        << QStringList{"14|NC|42|vazia|-|-", "14|NC|43|vazia|-|-"};
    // clang-format on
}

void TstDistribuicaoMercadoUsina::gravacao()
{
    QFETCH(QList<DestinoDistribuicao>, destinos);
    QFETCH(bool, habilitados);
    Proprietario(R2, kDonoMov, QStringLiteral("BENEFICIADORA BETA"));
    const qint64 outra = Usina(R2, kDonoMov, QStringLiteral("USINA A"), QStringLiteral("R"));
    // A line numbered 41 under the other report. The first report has none of its own, yet its
    // first line must get 42, because the numbering looks at the whole table.
    RelatorioTeste(R2).linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), outra},
                              {QStringLiteral("IdProdutoBeneficiado"), kSinter},
                              {QStringLiteral("IdNumRegistro"), 41},
                              {QStringLiteral("IdPais"), kIdPaisBrasil},
                              {QStringLiteral("IdUF"), kUFExterior}});
    QSqlError erro;
    // Of the three sectors, 70, 0 and 30, the one at 0 is not stored, which leaves uses 1 and 3.
    QVERIFY2(GravaDistribuicao(R1, m_sinter, destinos, habilitados,
                               {{kUso1, 70, {}, {}}, {kUso2, 0, {}, {}}, {kUso2 + 1, 30, {}, {}}}, &erro),
             qPrintable(erro.text()));
    QTEST(linhas(R1, m_sinter), "esperadas");
    QCOMPARE(setores(R1, m_sinter), (QStringList{"1|70", "3|30"}));
}

void TstDistribuicaoMercadoUsina::leituraDevolveOGravado()
{
    // The use with the greater number is written first on purpose: it must also be the first one
    // read back.
    QVERIFY(GravaDistribuicao(R1, m_sinter,
                              {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 65.29),
                               destino(kArgentina, QString(), std::nullopt, 34.71)},
                              true, {{kUso2, 40, {}, {}}, {kUso1, 60, {}, {}}}));
    DistribuicaoProduto d;
    QVERIFY(LeDistribuicao(R1, m_sinter, d));
    QCOMPARE(d.destinos.size(), 2);
    QCOMPARE(d.destinos.at(0).descMunicipio, QStringLiteral("Belo Horizonte"));
    QCOMPARE(d.destinos.at(0).participacao, std::optional<double>(65.29));
    QCOMPARE(d.destinos.at(1).idUF, kUFExterior);
    QCOMPARE(d.destinos.at(1).idMunicipio, std::optional<qint64>(kMunicipioExterior));
    QCOMPARE(d.setores.size(), 2);
    QCOMPARE(d.setores.at(0).idUso, kUso2);
    // Another product's lines and another report's are not read.
    for (const auto& [r, p] : {std::pair{R1, m_pellet}, std::pair{R2, m_sinter}}) {
        // A new object for each pass, so empty lists come from this read and not from an earlier
        // one. The second pair uses the same plant number under the other report.
        DistribuicaoProduto outro;
        QVERIFY(LeDistribuicao(r, p, outro));
        QVERIFY(outro.destinos.isEmpty() && outro.setores.isEmpty());
    }
}

void TstDistribuicaoMercadoUsina::falhaNaoDeixaNada()
{
    QVERIFY(GravaDistribuicao(R1, m_sinter, {destino(kArgentina, QString(), std::nullopt, 50)}, true,
                              {{kUso1, 50, {}, {}}}));
    // The same use twice breaks the sector table's key: the old rows stay, none of the new ones is there.
    QSqlError erro;
    // The destinations are valid and the fault lies in the sectors alone, so the whole replacement
    // has to be undone, not just the part that failed.
    QVERIFY(!GravaDistribuicao(R1, m_sinter, {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 20)}, true,
                               {{kUso2, 20, {}, {}}, {kUso2, 10, {}, {}}}, &erro));
    QVERIFY(erro.isValid());
    // The number is still 1, as first given in an empty table: the old line was restored or never
    // left, not written anew.
    QCOMPARE(linhas(R1, m_sinter), QStringList{"12|NC|1|vazia|9999|50"});
    QCOMPARE(setores(R1, m_sinter), QStringList{"1|50"});
}

void TstDistribuicaoMercadoUsina::exclusao_data()
{
    QTest::addColumn<bool>("comDistribuicao");
    QTest::newRow("distribution deleted with its buyers") << true;
    QTest::newRow("buyers removed, distribution kept") << false;
}

void TstDistribuicaoMercadoUsina::exclusao()
{
    QFETCH(bool, comDistribuicao);
    // Both products get the same distribution and buyers; the pellet is the control that must come
    // through unchanged.
    for (const ProdutoUsina& p : {m_sinter, m_pellet}) {
        QVERIFY(GravaDistribuicao(R1, p, {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 100)}, true,
                                  {{kUso1, 100, {}, {}}}));
        Compradores(R1, p);
    }
    // The pair of product and use may already be in the catalogue, so an existing one is accepted.
    // Either way exactly one row is there before the deletion.
    Sql(QStringLiteral("INSERT OR IGNORE INTO tb_Produto_Beneficiado_Uso (IdProdutoBeneficiado, IdUsoDestinacao, "
                       "Inclusao) VALUES (?, ?, 1)"),
        {kSinter, kUso1});
    // Without this count, the zero expected after the deletion would prove nothing.
    QCOMPARE(compradores(R1, m_sinter), kCompradoresNoProduto);
    // Both calls remove the buyers; only the first also takes the sector and destination rows.
    QVERIFY(comDistribuicao ? ExcluiDistribuicao(R1, m_sinter) : ExcluiCompradoresProduto(R1, m_sinter));
    QCOMPARE(compradores(R1, m_sinter), 0);
    QCOMPARE(setores(R1, m_sinter), comDistribuicao ? QStringList() : QStringList{"1|100"});
    QCOMPARE(linhas(R1, m_sinter).size(), comDistribuicao ? 0 : 1);
    QCOMPARE(compradores(R1, m_pellet), kCompradoresNoProduto);
    QCOMPARE(setores(R1, m_pellet), QStringList{"1|100"});
    // The product's catalogue of uses is not part of the distribution, so it must survive both
    // kinds of removal.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Produto_Beneficiado_Uso WHERE IdProdutoBeneficiado = ? "
                                   "AND IdUsoDestinacao = ?"),
                    {kSinter, kUso1}),
             QStringList{"1"});
}

void TstDistribuicaoMercadoUsina::produtosDoMovimento()
{
    // A product number that the catalogue does not know: its sale must not put it in the list.
    constexpr qint64 kSemCatalogo = 99999;
    Venda(m_u.a, kSinter, 5);
    Consumo(m_u.a, kSinter, 1);
    Consumo(m_u.a, kPellet, 0); // no quantity is asked of a product
    Venda(m_u.a, kSemCatalogo, 5);
    Transferencia(m_u.b, kGranulado, 3); // another plant's
    QList<ProdutoMovimento> produtos;
    QVERIFY(ProdutosMovimento(R1, kDonoMov, m_u.a, false, produtos));
    // Sinter feed and pellet. Sinter feed has a sale and a consumption but counts once.
    QCOMPARE(produtos.size(), 2);
    QCOMPARE(ids(produtos).size(), 2);
    QVERIFY(GravaDistribuicao(R1, m_sinter, {}, true, {{kUso1, 100, {}, {}}}));
    QVERIFY(ProdutosMovimento(R1, kDonoMov, m_u.a, false, produtos));
    // With the flag off, a distributed product stays in the list. The same list is passed again
    // and still holds 2, so the call replaces its contents instead of adding to them.
    QCOMPARE(produtos.size(), 2);
    // A product with a sector row is no longer offered for a new distribution.
    QVERIFY(ProdutosMovimento(R1, kDonoMov, m_u.a, true, produtos));
    // The pellet is left with its only kind of movement, even though the quantity consumed is 0.
    QCOMPARE(ids(produtos), QStringList{QStringLiteral("3|Consumo")});
}

void TstDistribuicaoMercadoUsina::tiposDeMovimento()
{
    Venda(m_u.a, kSinter, 5);
    Consumo(m_u.a, kSinter, 1);
    Consumo(m_u.a, kPellet, 1);
    Transferencia(m_u.a, kGranulado, 1);
    // The expected kinds must be written in alphabetical order, since the result is sorted before
    // it is compared.
    const struct {
        qint64 produto;
        QStringList tipos;
    } casos[] = {{kSinter, {kMovimentoConsumo, kMovimentoVenda}},
                 {kPellet, {kMovimentoConsumo}},
                 {kGranulado, {kMovimentoTransf}}};
    for (const auto& c : casos) {
        QStringList tipos;
        QVERIFY(TiposMovimento(R1, {kDonoMov, m_u.a, c.produto}, tipos));
        tipos.sort();
        QCOMPARE(tipos, c.tipos);
    }
    // One sector row is enough to count the pellet as distributed, and from then on no kind of
    // movement is offered for it.
    QVERIFY(GravaDistribuicao(R1, m_pellet, {}, false, {{kUso1, 100, {}, {}}}));
    QStringList tipos;
    QVERIFY(TiposMovimento(R1, m_pellet, tipos));
    QCOMPARE(tipos, QStringList());
}

void TstDistribuicaoMercadoUsina::usinasDoMovimento()
{
    Venda(m_u.a, kSinter, 5);
    Venda(m_u.b, kSinter, 5, true); // an empty month: no sum
    Consumo(m_u.c, kPellet, 0);
    const QString a = QString::number(m_u.a) + QStringLiteral("|USINA A");
    const QString b = QString::number(m_u.b) + QStringLiteral("|USINA B");
    const QString c = QString::number(m_u.c) + QStringLiteral("|USINA C");
    const auto lista = [](const ConsultaLista& q) { return Linhas(q.sql, q.valores); };
    // Only plant A has a sum above zero: B's month is empty and C consumed 0.
    QCOMPARE(lista(ConsultaUsinasComMovimento(R1)), QStringList{a});
    // Here a movement row is enough, whatever its quantity, so B and C are listed too.
    QCOMPARE(lista(ConsultaUsinasNaoDeclaradas(R1)), (QStringList{a, b, c}));
    // The pellet is C's only product with movement; once it is distributed, the plant has nothing
    // left to declare and drops out.
    QVERIFY(GravaDistribuicao(R1, {kDonoMov, m_u.c, kPellet}, {}, false, {{kUso1, 100, {}, {}}}));
    QCOMPARE(lista(ConsultaUsinasNaoDeclaradas(R1)), (QStringList{a, b}));
    QCOMPARE(lista(ConsultaUsinasComMovimento(R2)), QStringList());
    // A plant of the lists is known by its number: the pair takes its owner with it, and none for a plant of
    // another report.
    std::optional<ParMercado> unidade;
    QVERIFY(UnidadePar(PerfilMercadoUsina(), R1, m_u.b, unidade));
    QCOMPARE(unidade, std::optional<ParMercado>(ParMercado{kDonoMov, m_u.b}));
    // The variable still holds B's pair from the call before, so the call must clear it when it
    // finds no plant.
    QVERIFY(UnidadePar(PerfilMercadoUsina(), R2, m_u.b, unidade));
    QVERIFY(!unidade.has_value());
}

void TstDistribuicaoMercadoUsina::distribuicoesGravadas()
{
    const ProdutoUsina b{kDonoMov, m_u.b, kSinter};
    // Written out of order, pellet, plant B, then sinter feed, so that the order of the list read
    // later cannot come from the order of writing.
    for (const ProdutoUsina& p : {m_pellet, b, m_sinter})
        QVERIFY(GravaDistribuicao(R1, p, {}, false, {{kUso1, 60, {}, {}}, {kUso2, 40, {}, {}}}));
    // Distribution lines without a sector row do not count; another report's rows are not read.
    QVERIFY(GravaDistribuicao(R1, {kDonoMov, m_u.c, kSinter}, {destino(kArgentina, QString(), std::nullopt, 100)}, true,
                              {}));
    // A plant of the same owner and name under the other report, which would show up as a fourth
    // line if the query did not filter by report.
    Proprietario(R2, kDonoMov, QStringLiteral("BENEFICIADORA BETA"));
    const qint64 outra = Usina(R2, kDonoMov, QStringLiteral("USINA A"), QStringLiteral("R"));
    QVERIFY(GravaDistribuicao(R2, {kDonoMov, outra, kSinter}, {}, false, {{kUso1, 100, {}, {}}}));
    const QStringList lidas =
        LinhasDosGrupos(ConsultaDistribuicoesDeclaradas(R1), QStringLiteral("IdUsina,DescUsina,IdProdutoBeneficiado"));
    // Three products with two sector rows each give three lines, not six: one for each
    // distribution.
    QCOMPARE(lidas.size(), 3);
    QCOMPARE(lidas.at(2), QString::number(m_u.b) + QStringLiteral("|USINA B|2"));
    // Only the plant is compared, so the order of its two products is left open.
    QVERIFY(lidas.at(0).startsWith(QString::number(m_u.a) + QStringLiteral("|USINA A|")));
}

void TstDistribuicaoMercadoUsina::compradoresDependentes()
{
    Compradores(R1, m_sinter);
    // The id has a meaning only for the municipality, country and use cases; the plain question
    // whether there are buyers passes 0.
    const struct {
        ProdutoUsina produto;
        DependenciaComprador tipo;
        qint64 id;
        bool existem;
    } casos[] = {{m_sinter, DependenciaComprador::Comprador, 0, true},
                 {m_pellet, DependenciaComprador::Comprador, 0, false},
                 {m_sinter, DependenciaComprador::Municipio, kBeloHorizonte, true},
                 {m_sinter, DependenciaComprador::Municipio, kBeloHorizonte + 1, false},
                 {m_sinter, DependenciaComprador::Pais, kArgentina, true},
                 {m_sinter, DependenciaComprador::Pais, kIdPaisBrasil, false},
                 {m_sinter, DependenciaComprador::Uso, kUso1, true},
                 {m_sinter, DependenciaComprador::Uso, kUso2, false}};
    for (const auto& c : casos) {
        // Starts as the opposite of the expected answer, so a call that succeeds without setting
        // it makes the comparison fail.
        bool existem = !c.existem;
        QVERIFY(ExistemCompradores(R1, c.produto, c.tipo, c.id, existem));
        QCOMPARE(existem, c.existem);
    }
}

QTEST_GUILESS_MAIN(TstDistribuicaoMercadoUsina)
#include "tst_distribuicaomercadousina.moc"
