// The principal buyers of an ore of a mine as stored: a buyer written, altered, read back and deleted with its
// destinations and uses, the external buyers' numbering, the duplicate and the missing buyer refused, the
// catalogue relations extended (never with a product of 0), the dependency tests of the distribution screen and
// the quantity bought.

#include "BaseDistribuicao.h"
#include "ProgramaTeste.h"
#include "mining/mercado/CompradoresMina.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// The punctuated form is the stored key: the tests read the buyer back with this very text and
// compare it unchanged.
const QString kCpf = QStringLiteral("111.444.777-35");
// The marketed product travels beside the buyer in the calls, since CompradorMina has no field for
// it.
constexpr qint64 kProduto = 2;

// An internal buyer is keyed by its CPF and sells to municipalities. The apostrophe in the name
// shows that text with a quote survives being written and read. Stored, it makes 4 rows: 1 buyer,
// 2 municipalities and 1 use.
CompradorMina interno()
{
    CompradorMina c;
    c.cpfCnpj = kCpf;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("Compradora d'Ouro");
    c.quantidade = 1500;
    c.valor = 2500.5;
    c.municipios = {kBeloHorizonte, kContagem};
    c.usos = {kUsoConcreto};
    return c;
}

// An external buyer arrives with cpfCnpj empty and IncluiComprador writes the number it gives into
// the same object, so tests read the key from there afterwards. Stored, it also makes 4 rows: 1
// buyer, 1 country and 2 uses.
CompradorMina externo()
{
    CompradorMina c;
    c.mercado = kMercadoExterno;
    c.quantidade = 10;
    c.valor = 20;
    c.paises = {kArgentina};
    c.usos = {kUsoArgamassa, kUsoConcreto};
    return c;
}

} // namespace

class TstCompradoresMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void internoGravadoEAlterado();
    void alteradoSemProduto();
    void numeracaoExterna_data();
    void numeracaoExterna();
    void recusas_data();
    void recusas();
    void dependencias_data();
    void dependencias();
    void exclusoes();
    void vendasDeclaradas();
    void listasDaDistribuicao();
    void itensDoComprador();

private:
    // Held by pointer so that init() can build a new one for each run and cleanup() can end it
    // before the next.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// Qt Test calls this before each test function and again before each of its data rows, so buyers
// stored by one row cannot change the number or the refusal expected by the next.
void TstCompradoresMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDistribuicao();
}

// Runs even when a test stops early, because a failed QVERIFY or QCOMPARE returns from the test
// function at once.
void TstCompradoresMina::cleanup()
{
    m_programa.reset();
}

void TstCompradoresMina::internoGravadoEAlterado()
{
    CompradorMina c = interno();
    QSqlError erro;
    QVERIFY2(IncluiComprador(R1, 1, kMinerioT, c, kProduto, &erro), qPrintable(erro.text()));
    QCOMPARE(c.cpfCnpj, kCpf);
    std::optional<CompradorMina> lido;
    QVERIFY(LeComprador(R1, {1, kMinerioT, kCpf}, lido));
    // The comparison is with a newly built buyer, not with c, so a change made to c while it was
    // stored would show as well.
    QCOMPARE(lido, std::optional<CompradorMina>(interno()));
    // The relations of the catalogue gain what the buyer combined, marked as the user's.
    QCOMPARE(Linhas(QStringLiteral("SELECT Inclusao FROM tb_Minerio_Produto_Bruto WHERE IdMinerio = ? AND "
                                   "IdProdutoBruto = ?"),
                    {kMinerioT, kProduto}),
             QStringList{"1"});
    QCOMPARE(Linhas(QStringLiteral("SELECT Inclusao FROM tb_Produto_Bruto_Uso WHERE IdProdutoBruto = ? AND "
                                   "IdUsoDestinacao = ?"),
                    {kProduto, kUsoConcreto}),
             QStringList{"1"});

    // A name of blanks only is stored as no name, which is why the expected buyer has its name
    // reset before the comparison below.
    c.nome = QStringLiteral("   ");
    c.quantidade = 7;
    // The lists of a change replace the stored ones: two municipalities become one, and the use is
    // exchanged rather than added to.
    c.municipios = {kContagem};
    c.usos = {kUsoArgamassa};
    QVERIFY(AlteraComprador(R1, 1, kMinerioT, c, kProduto, &erro));
    QVERIFY(LeComprador(R1, {1, kMinerioT, kCpf}, lido));
    c.nome.reset();
    QCOMPARE(lido, std::optional<CompradorMina>(c));
    double total = 0;
    QVERIFY(TotalComprado(R1, 1, kMinerioT, total));
    QCOMPARE(total, 7.0);
    // The variable still holds 7 here, so an ore without buyers must have its total written as 0
    // and not just left alone.
    QVERIFY(TotalComprado(R1, 1, kMinerioSemUnidade, total));
    QCOMPARE(total, 0.0);
}

// No buyer row keeps the marketed product, so a stored buyer is changed without one named again: the change is
// stored and the catalogue relations stay as they were, none with a product of 0.
void TstCompradoresMina::alteradoSemProduto()
{
    CompradorMina c = interno();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, kProduto));
    // Both relation tables go into one list, sorted by their first two columns, so that the two
    // snapshots compare equal whatever order the rows are stored in.
    const auto relacoes = [] {
        return Linhas(QStringLiteral("SELECT * FROM tb_Minerio_Produto_Bruto ORDER BY 1, 2")) +
               Linhas(QStringLiteral("SELECT * FROM tb_Produto_Bruto_Uso ORDER BY 1, 2"));
    };
    const QStringList antes = relacoes();
    c.quantidade = 7;
    // The change brings a use the buyer did not have. With a real product this could extend the
    // product and use relation; with product 0 the snapshot has to stay the same.
    c.usos = {kUsoConcreto, kUsoArgamassa};
    QSqlError erro;
    QVERIFY2(AlteraComprador(R1, 1, kMinerioT, c, 0, &erro), qPrintable(erro.text()));
    std::optional<CompradorMina> lido;
    QVERIFY(LeComprador(R1, {1, kMinerioT, kCpf}, lido));
    QCOMPARE(lido, std::optional<CompradorMina>(c));
    QCOMPARE(relacoes(), antes);
}

void TstCompradoresMina::numeracaoExterna_data()
{
    QTest::addColumn<QStringList>("guardados");
    QTest::addColumn<QString>("proximo");
    // clang-format off
    QTest::newRow("first") << QStringList{} << "1";
    // The next number is the highest plus one, 3 + 1 = 4; the free 2 in the gap is not given out.
    QTest::newRow("after 1 and 3") << QStringList{"1", "3"} << "4";
    // As text "9" sorts after "10", and 9 + 1 would give a number already in use.
    QTest::newRow("compared as numbers") << QStringList{"9", "10"} << "11";
    // 32767 is the largest signed 16-bit value, so the number must be worked out in a wider type.
    QTest::newRow("past 16 bits") << QStringList{"32767"} << "32768";
    // clang-format on
}

// Buyers are first stored directly with chosen numbers, then the next number is asked for and
// finally a buyer is included, which must receive that same number.
void TstCompradoresMina::numeracaoExterna()
{
    QFETCH(QStringList, guardados);
    for (const QString& n : guardados)
        Comprador(R1, 1, kMinerioT, n, QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"), QStringLiteral("IdPais"),
                  kArgentina);
    // Other ores, mines and reports do not count; nor do internal buyers.
    Comprador(R1, 1, kMinerioSemUnidade, QStringLiteral("50"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
              QStringLiteral("IdPais"), kArgentina);
    // In the row with nothing stored the answer has to be 1. Counting this buyer would give 61,
    // and counting the one above would give 51.
    Comprador(R2, 1, kMinerioT, QStringLiteral("60"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
              QStringLiteral("IdPais"), kArgentina);
    Comprador(R1, 1, kMinerioT, kCpf, QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
              QStringLiteral("IdMunicipio"), kContagem);
    qint64 numero = 0;
    // Asking does not reserve the number: the inclusion below works it out again and must arrive
    // at the same value.
    QVERIFY(ProximoNumeroExterno(R1, 1, kMinerioT, numero));
    QTEST(QString::number(numero), "proximo");
    CompradorMina c = externo();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, kProduto));
    QTEST(c.cpfCnpj, "proximo");
    std::optional<CompradorMina> lido;
    QVERIFY(LeComprador(R1, {1, kMinerioT, c.cpfCnpj}, lido));
    QCOMPARE(lido->paises, QList<qint64>{kArgentina});
    QVERIFY(!lido->nome);
}

// The first column picks the call in the switch of recusas(); 3 has no case of its own and is
// handled by the default branch.
void TstCompradoresMina::recusas_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("duplicate") << 0 << "Este Consumidor já está cadastrado para o Minério informado.";
    QTest::newRow("new without a product") << 1 << "Produto Bruto não informado.";
    QTest::newRow("change of a buyer not stored") << 3 << "Comprador não cadastrado.";
}

// Each refusal must give its message and also leave the stored buyer and the catalogue relation as
// they were.
void TstCompradoresMina::recusas()
{
    QFETCH(int, caso);
    CompradorMina c = interno();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, kProduto));
    // Taken after the first inclusion, because that one may add a relation itself.
    const QStringList antes = Linhas(QStringLiteral("SELECT * FROM tb_Minerio_Produto_Bruto ORDER BY 1, 2"));
    QSqlError erro;
    // Same key as the stored buyer but another quantity, so a refusal that still wrote something
    // would be seen as 99 in place of 1500.
    CompradorMina outro = interno();
    outro.quantidade = 99;
    bool ok = true;
    switch (caso) {
    case 0:
        ok = IncluiComprador(R1, 1, kMinerioT, outro, kProduto, &erro);
        break;
    case 1:
        // A key not stored yet, so that the missing product is the only reason left to refuse.
        outro.cpfCnpj = QStringLiteral("529.982.247-25");
        ok = IncluiComprador(R1, 1, kMinerioT, outro, 0, &erro);
        break;
    default:
        // The ore is part of the buyer's key: the same CPF is stored for kMinerioT, but not for
        // this ore.
        ok = AlteraComprador(R1, 1, kMinerioSemUnidade, outro, kProduto, &erro);
    }
    QVERIFY(!ok);
    QTEST(erro.text(), "mensagem");
    std::optional<CompradorMina> lido;
    QVERIFY(LeComprador(R1, {1, kMinerioT, kCpf}, lido));
    QCOMPARE(lido->quantidade, 1500.0);
    QCOMPARE(Linhas(QStringLiteral("SELECT * FROM tb_Minerio_Produto_Bruto ORDER BY 1, 2")), antes);
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Minerio_Produto_Bruto WHERE IdProdutoBruto = 0")),
             QStringList{"0"});
}

void TstCompradoresMina::dependencias_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("existem");
    const int mun = int(DependenciaComprador::Municipio);
    const int pais = int(DependenciaComprador::Pais);
    const int uso = int(DependenciaComprador::Uso);
    // clang-format off
    QTest::newRow("any buyer") << int(DependenciaComprador::Comprador) << qint64(0) << true;
    QTest::newRow("its municipality") << mun << kBeloHorizonte << true;
    QTest::newRow("another municipality") << mun << qint64(5345) << false;
    QTest::newRow("its country") << pais << kArgentina << true;
    QTest::newRow("another country") << pais << qint64(45) << false;
    // Only the external buyer has this use, so the question about uses has to cover the buyers of
    // both markets.
    QTest::newRow("its use") << uso << kUsoArgamassa << true;
    // The two uses share the word Concreto in their texts, but the match goes by id.
    QTest::newRow("another use") << uso << kUsoConcretoOutro << false;
    // clang-format on
}

void TstCompradoresMina::dependencias()
{
    QFETCH(int, tipo);
    QFETCH(qint64, id);
    CompradorMina c = interno();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, kProduto));
    CompradorMina e = externo();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, e, kProduto));
    bool existem = false;
    // The return value tells whether the question could be asked; the answer itself comes back in
    // the last argument.
    QVERIFY(ExistemCompradores(R1, 1, kMinerioT, DependenciaComprador(tipo), id, existem));
    QTEST(existem, "existem");
    // Nothing of another ore or another report.
    QVERIFY(ExistemCompradores(R1, 1, kMinerioSemUnidade, DependenciaComprador(tipo), id, existem));
    QVERIFY(!existem);
    QVERIFY(ExistemCompradores(R2, 1, kMinerioT, DependenciaComprador(tipo), id, existem));
    QVERIFY(!existem);
}

void TstCompradoresMina::exclusoes()
{
    // The same two buyers go under both ores, so deleting those of one ore can be checked against
    // the untouched set of the other.
    for (const qint64 m : {kMinerioT, kMinerioSemUnidade}) {
        CompradorMina c = interno();
        QVERIFY(IncluiComprador(R1, 1, m, c, kProduto));
        CompradorMina e = externo();
        QVERIFY(IncluiComprador(R1, 1, m, e, kProduto));
    }
    // Adds up the rows of one ore over the buyer table and its three detail tables, so a detail
    // row left behind by a deletion is counted too.
    const auto linhas = [](qint64 minerio) {
        int n = 0;
        for (const char* t : {"tb_Mina_Mercado_Consumidor", "tb_Mina_Mercado_Consumidor_Municipio",
                              "tb_Mina_Mercado_Consumidor_Pais", "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"})
            n += contaLinhas(Conexao(), QLatin1String(t), QStringLiteral("IdMinerio = ?"), {minerio});
        return n;
    };
    // 2 buyers, 2 municipalities, 1 country and 3 uses make 8 rows.
    QCOMPARE(linhas(kMinerioT), 2 + 2 + 1 + 3);
    QVERIFY(ExcluiComprador(R1, {1, kMinerioT, kCpf}));
    // Without the internal buyer there remain 1 buyer, 1 country and 2 uses: 4 rows, and no
    // municipality.
    QCOMPARE(linhas(kMinerioT), 1 + 1 + 2);
    QVERIFY(ExcluiCompradoresMinerio(R1, 1, kMinerioT));
    QCOMPARE(linhas(kMinerioT), 0);
    QCOMPARE(linhas(kMinerioSemUnidade), 8);
    bool cadastrado = false;
    // Numbers run separately for each ore, so the external buyer is "1" under this ore too.
    QVERIFY(CompradorCadastrado(R1, {1, kMinerioSemUnidade, QStringLiteral("1")}, cadastrado));
    QVERIFY(cadastrado);
    // The list names the mine and the ore and tells the market.
    QCOMPARE(
        LinhasDosGrupos(ConsultaCompradores(R1), QStringLiteral("DescMina, DescMinerio, vMercadoConsumidor, CPF_CNPJ")),
        (QStringList{"Mina d'Oeste|Cascalho|Externo|1", "Mina d'Oeste|Cascalho|Interno|" + kCpf}));
    // Another mine's buyers come after, by the mines' names, each mine's by ore.
    Comprador(R1, 2, kMinerioT, QStringLiteral("70"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
              QStringLiteral("IdPais"), kArgentina);
    Comprador(R1, 2, kMinerioSemUnidade, QStringLiteral("71"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
              QStringLiteral("IdPais"), kArgentina);
    // Mina d'Oeste comes first because letter case does not count and the apostrophe sorts before
    // the "o" of Dois; by plain character codes the capital D would win.
    QCOMPARE(
        LinhasDosGrupos(ConsultaCompradores(R1), QStringLiteral("DescMina, DescMinerio, vMercadoConsumidor, CPF_CNPJ")),
        (QStringList{"Mina d'Oeste|Cascalho|Externo|1", "Mina d'Oeste|Cascalho|Interno|" + kCpf,
                     "Mina Dois|Cascalho|Interno|71", "Mina Dois|Minério d'Ouro|Interno|70"}));
}

void TstCompradoresMina::vendasDeclaradas()
{
    // Starts at a value no sum here can give, so a total that was never written cannot pass.
    double total = -1;
    QVERIFY(TotalVendido(R1, 1, kMinerioT, total));
    QCOMPARE(total, 10.0);
    // Every line of the ore counts, whatever its title and municipality; other ores, mines and reports do not.
    Movimento(R1, kVenda, {1, kTitulo2, kAno, 2, kMinerioT}, 15);
    // With the base's 10, the line of 15 above gives 25. This line of mine 2 and the 1000 of the
    // other report would be visible at once if they were added.
    Movimento(R1, kVenda, {2, kTitulo2, kAno, 2, kMinerioT}, 100);
    Movimento(R2, kVenda, LinhaGravada(), 1000);
    QVERIFY(TotalVendido(R1, 1, kMinerioT, total));
    QCOMPARE(total, 25.0);
    QVERIFY(TotalVendido(R1, 1, kMinerioSemUnidade, total));
    QCOMPARE(total, 0.0);
}

void TstCompradoresMina::listasDaDistribuicao()
{
    // Runs a list with the values bound to its query and gives one text per row, the columns
    // joined by "|".
    const auto lista = [](const ConsultaLista& c) { return Linhas(c.sql, c.valores); };
    // Nothing is offered before the sold ore has a distribution; the ore only consumed never is.
    QCOMPARE(lista(ConsultaMinasCompradores(R1)), QStringList{});
    // The destinations add up to 100 (50 + 20 + 30) and so do the uses (60 + 40). Two
    // municipalities and one country put this ore in both markets.
    QVERIFY(mineracao::GravaDistribuicao(R1, 1, kMinerioT,
                                         {{14, QStringLiteral("MG"), kBeloHorizonte, 50, {}, {}},
                                          {14, QStringLiteral("MG"), kContagem, 20, {}, {}},
                                          {kArgentina, QString(), std::nullopt, 30, {}, {}}},
                                         true, {{kUsoConcreto, 60, {}, {}}, {kUsoConcretoOutro, 40, {}, {}}}));
    QVERIFY(mineracao::GravaDistribuicao(R1, 1, kMinerioSemUnidade,
                                         {{14, QStringLiteral("MG"), kContagem, 100, {}, {}}}, true,
                                         {{kUsoArgamassa, 100, {}, {}}}));
    QCOMPARE(lista(ConsultaMinasCompradores(R1)), QStringList{"1|Mina d'Oeste"});
    // The other ore now has a distribution as well, yet it is missing from the list.
    QCOMPARE(lista(ConsultaMineriosCompradores(R1, 1)), QStringList{"70001|Minério d'Ouro"});
    QCOMPARE(lista(ConsultaMineriosCompradores(R1, 2)), QStringList{});
    // Two destinations in the same state give it once, and the row of the foreign country, whose
    // state is empty, gives none.
    QCOMPARE(lista(ConsultaUFsDistribuidas(R1, 1, kMinerioT)), QStringList{"MG"});
    QCOMPARE(lista(ConsultaMunicipiosDistribuidos(R1, 1, kMinerioT, QStringLiteral("MG"))).size(), 2);
    QCOMPARE(lista(ConsultaPaisesDistribuidos(R1, 1, kMinerioT)), QStringList{"12|Argentina"});
    QCOMPARE(lista(ConsultaUsosDistribuidos(R1, 1, kMinerioT)),
             (QStringList{"1|Construção Civil - Concreto", "900|Zeta - Concreto"}));
    bool interno = false;
    bool externo = false;
    QVERIFY(MercadosDistribuidos(R1, 1, kMinerioT, interno, externo));
    QVERIFY(interno && externo);
    QVERIFY(MercadosDistribuidos(R1, 1, kMinerioSemUnidade, interno, externo));
    QVERIFY(interno && !externo);
    // The call before left interno true, so both flags must be written even when there is no
    // distribution to read.
    QVERIFY(MercadosDistribuidos(R2, 1, kMinerioT, interno, externo));
    QVERIFY(!interno && !externo);
}

void TstCompradoresMina::itensDoComprador()
{
    CompradorMina c = interno();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, kProduto));
    CompradorMina e = externo();
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, e, kProduto));
    QList<ItemComprador> destinos;
    QList<ItemComprador> usos;
    // The market decides which destinations are read: municipalities for the internal one,
    // countries for the external one.
    QVERIFY(LeItensComprador(R1, {1, kMinerioT, kCpf}, kMercadoInterno, destinos, usos));
    QCOMPARE(destinos.size(), 2);
    QCOMPARE(destinos.first().id, kBeloHorizonte);
    QVERIFY(destinos.first().texto.startsWith(QStringLiteral("MG-")));
    // The inner parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro's arguments at the comma.
    QCOMPARE(usos, QList<ItemComprador>{(ItemComprador{kUsoConcreto, QStringLiteral("Construção Civil - Concreto")})});
    // The same lists are passed again, so they must be replaced: the two municipalities give way
    // to one country.
    QVERIFY(LeItensComprador(R1, {1, kMinerioT, e.cpfCnpj}, kMercadoExterno, destinos, usos));
    QCOMPARE(destinos, QList<ItemComprador>{(ItemComprador{kArgentina, QStringLiteral("Argentina")})});
    QCOMPARE(usos.size(), 2);
    QList<qint64> minerios;
    QVERIFY(MineriosDoComprador(R1, 1, kCpf, minerios));
    QCOMPARE(minerios, QList<qint64>{kMinerioT});
    // The list still holds the ore found for mine 1, so a search that finds nothing has to empty
    // it.
    QVERIFY(MineriosDoComprador(R1, 2, kCpf, minerios));
    QVERIFY(minerios.isEmpty());
}

// Starts the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstCompradoresMina)
#include "tst_compradoresmina.moc"
