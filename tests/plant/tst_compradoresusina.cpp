// The principal buyers of a beneficiated product of a plant as stored: a buyer written, altered and read back with
// its places and uses and the catalogue pairs it adds, the external buyers' numbering within the plant, the
// refusals, the declared sales (an empty month no longer hides a row), the lists of the screen drawn from the
// distribution, and the list of the report's buyers, which shows every stored buyer whatever its uses.

#include "BaseCompradoresUsina.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::teste;

namespace {

const QString kCpf = QStringLiteral("529.982.247-25");

const PerfilCompradores& perfil()
{
    return PerfilCompradoresUsina();
}

// An internal buyer brings its own key and has municipalities but no countries. The apostrophe in
// the name would end a quoted SQL literal, so reading the name back whole also shows that it
// reached the table as data. Each call builds a new value, which lets a test compare what was read
// with a copy that no save has touched.
CompradorMercado interno()
{
    CompradorMercado c;
    c.cpfCnpj = kCpf;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("SIDERÚRGICA D'ÁVILA");
    c.quantidade = 1234.56;
    c.valor = 2500.5;
    c.municipios = {kBeloHorizonte, kContagem};
    c.usos = {kUsoConcreto, kUsoSiderurgia};
    return c;
}

// An external buyer has countries instead of municipalities, and its key is left empty:
// IncluiCompradorPar chooses the number and writes it back into cpfCnpj of the object it was
// given.
CompradorMercado externo()
{
    CompradorMercado c;
    c.mercado = kMercadoExterno;
    c.nome = QStringLiteral("ACERÍA");
    c.quantidade = 10;
    c.valor = 20;
    c.paises = {kArgentina};
    c.usos = {kUsoSiderurgia};
    return c;
}

// Runs a list query with its own bound values and gives each row as one text, the columns joined
// by a bar, as in "1411|Belo Horizonte".
QStringList lista(const ConsultaLista& c)
{
    return Linhas(c.sql, c.valores);
}

} // namespace

// Every test, and every data row of one, starts from a newly built base, so a test may leave rows
// behind. The plant codes in m_u belong to the base of the running test only.
class TstCompradoresUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravadoEAlterado();
    void numeracaoExterna_data();
    void numeracaoExterna();
    void recusas_data();
    void recusas();
    void vendasDeclaradas_data();
    void vendasDeclaradas();
    void listasDaDistribuicao();
    void listaDeCompradores();
    void produtosComCompradores();

private:
    // The two keys share owner and plant A and differ only in the product. They read m_u when
    // called, so they hold good only after init has run.
    ParMercado sinter() const { return {kDonoMov, m_u.a, kSinter}; }
    ParMercado pellet() const { return {kDonoMov, m_u.a, kPellet}; }

    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasMov m_u;
};

void TstCompradoresUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseCompradoresUsina();
}

// Qt Test also calls this after a failed test. Without the reset, the next init would build its
// new program while the old one was still alive, since make_unique finishes before the assignment
// drops the old object.
void TstCompradoresUsina::cleanup()
{
    m_programa.reset();
}

// One buyer goes through its whole life here, and each step relies on the rows left by the one
// before: insert, read, alter, total, delete.
void TstCompradoresUsina::gravadoEAlterado()
{
    const QString pares = QStringLiteral("SELECT IdUsoDestinacao, Inclusao FROM tb_Produto_Beneficiado_Uso WHERE "
                                         "IdProdutoBeneficiado = ? ORDER BY IdUsoDestinacao");
    // The product starts with uses 18 and 54, both with Inclusao 0. The buyer brings uses 1 and
    // 18, so the save has exactly one pair to add.
    QCOMPARE(Linhas(pares, {kSinter}), (QStringList{"18|0", "54|0"}));
    CompradorMercado c = interno();
    QSqlError erro;
    QVERIFY2(IncluiCompradorPar(perfil(), R1, sinter(), c, kSinter, &erro), qPrintable(erro.text()));
    QCOMPARE(c.cpfCnpj, kCpf);
    std::optional<CompradorMercado> lido;
    QVERIFY(LeCompradorPar(perfil(), R1, sinter(), kCpf, lido));
    // The comparison is with a new interno(), not with c, so a field that the save changed in c as
    // well as in the table would still show.
    QCOMPARE(lido, std::optional<CompradorMercado>(interno()));
    // The missing pair is added as the user's; the installed one stays as it was.
    QCOMPARE(Linhas(pares, {kSinter}), (QStringList{"1|1", "18|0", "54|0"}));
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, Quantidade FROM tb_Usina_Mercado_Consumidor")),
             QStringList{kDonoMov + "|1234.56"});

    // Blanks for a name are none; emptied lists leave no rows.
    c.nome = QStringLiteral("   ");
    c.quantidade = 7;
    c.municipios = {};
    c.usos = {};
    QVERIFY(AlteraCompradorPar(perfil(), R1, sinter(), c, kSinter, &erro));
    QVERIFY(LeCompradorPar(perfil(), R1, sinter(), kCpf, lido));
    // The save was given blanks and the read must give no name at all, so c becomes the expected
    // value only once its name is reset.
    c.nome.reset();
    QCOMPARE(lido, std::optional<CompradorMercado>(c));
    // The altered quantity takes the place of the first one: had the old row stayed beside it, the
    // total would be 1234.56 + 7 = 1241.56.
    double total = 0;
    QVERIFY(TotalCompradoPar(perfil(), R1, sinter(), total));
    QCOMPARE(total, 7.0);
    QVERIFY(ExcluiCompradorPar(perfil(), R1, sinter(), kCpf));
    // A buyer that is not stored is no error: the read succeeds and empties lido, which still held
    // the buyer from the earlier read.
    QVERIFY(LeCompradorPar(perfil(), R1, sinter(), kCpf, lido));
    QVERIFY(!lido);
}

// The stored numbers go to plant A, or to plant B when outraUsina is "B", and the next number is
// always asked for plant A. Numbers are texts here because the key column holds them as CPF_CNPJ.
void TstCompradoresUsina::numeracaoExterna_data()
{
    QTest::addColumn<QString>("outraUsina");
    QTest::addColumn<QStringList>("guardados");
    QTest::addColumn<QString>("proximo");
    // clang-format off
    QTest::newRow("first of the plant") << "" << QStringList{} << "1";
    // The next number is the greatest plus one, so the gap at 2 is not filled.
    QTest::newRow("after another product's 1 and 3") << "" << QStringList{"1", "3"} << "4";
    // As text "9" is greater than "10", which would give 10 again, a number already taken.
    QTest::newRow("compared as numbers") << "" << QStringList{"9", "10"} << "11";
    QTest::newRow("another plant does not") << "B" << QStringList{"7"} << "1";
    // 32767 is the greatest signed 16-bit value, so the number must be held in a wider type to
    // reach 32768.
    QTest::newRow("past 16 bits") << "" << QStringList{"32767"} << "32768";
    // clang-format on
}

// The numbers are stored under Pellet feed while the next one is asked for Sinter feed, because
// external buyers are numbered across all the products of a plant.
void TstCompradoresUsina::numeracaoExterna()
{
    QFETCH(QString, outraUsina);
    QFETCH(QStringList, guardados);
    const qint64 usina = outraUsina == QLatin1String("B") ? m_u.b : m_u.a;
    for (const QString& n : guardados) {
        const Valores chave{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                            {QStringLiteral("IdUsina"), usina},
                            {QStringLiteral("IdProdutoBeneficiado"), kPellet},
                            {QStringLiteral("CPF_CNPJ"), n}};
        RelatorioTeste(R1)
            .linha(QStringLiteral("tb_Usina_Mercado_Consumidor"),
                   chave + Valores{{QStringLiteral("MercadoConsumidor"), QStringLiteral("E")}})
            .linha(QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"),
                   chave + Valores{{QStringLiteral("IdPais"), kChile}});
    }
    // An internal buyer, and another report's external buyer, do not count.
    CompradorMercado i = interno();
    QVERIFY(IncluiCompradorPar(perfil(), R1, sinter(), i, kSinter));
    qint64 numero = 0;
    // Asking for the number does not take it: the insert that follows must still receive the same
    // one.
    QVERIFY(ProximoNumeroExternoPar(perfil(), R1, sinter(), numero));
    QTEST(QString::number(numero), "proximo");
    CompradorMercado e = externo();
    QVERIFY(IncluiCompradorPar(perfil(), R1, sinter(), e, kSinter));
    QTEST(e.cpfCnpj, "proximo");
    std::optional<CompradorMercado> lido;
    QVERIFY(LeCompradorPar(perfil(), R1, sinter(), e.cpfCnpj, lido));
    QCOMPARE(lido->paises, QList<qint64>{kArgentina});
    QCOMPARE(lido->municipios, QList<qint64>{});
}

// The flag chooses the refused call: false inserts a second buyer with the same key, true alters
// that key under a product where it is not stored.
void TstCompradoresUsina::recusas_data()
{
    QTest::addColumn<bool>("altera");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("duplicate") << false << "Consumidor já cadastrado para o Produto Beneficiado informado.";
    QTest::newRow("change of a buyer not stored") << true << "Comprador não cadastrado.";
}

void TstCompradoresUsina::recusas()
{
    QFETCH(bool, altera);
    CompradorMercado c = interno();
    QVERIFY(IncluiCompradorPar(perfil(), R1, sinter(), c, kSinter));
    // Taken after the first save, so the pair which that save added is already part of what must
    // stay unchanged.
    const QStringList antes = Linhas(QStringLiteral("SELECT * FROM tb_Produto_Beneficiado_Uso ORDER BY 1, 2"));
    CompradorMercado outro = interno();
    outro.quantidade = 99;
    // After the first save Sinter feed is paired with uses 1, 18 and 54. Use 2 is new to it, so a
    // refused insert that had already added its pairs would leave a row to be seen.
    outro.usos = {2};
    QSqlError erro;
    // The buyer exists under Sinter feed, yet altering it under Pellet feed is refused: the
    // product is part of what identifies a stored buyer.
    QVERIFY(!(altera ? AlteraCompradorPar(perfil(), R1, pellet(), outro, kPellet, &erro)
                     : IncluiCompradorPar(perfil(), R1, sinter(), outro, kSinter, &erro)));
    QTEST(erro.text(), "mensagem");
    // Nothing of the refused save stays: neither the buyer's rows nor the catalogue pairs.
    QCOMPARE(Linhas(QStringLiteral("SELECT * FROM tb_Produto_Beneficiado_Uso ORDER BY 1, 2")), antes);
    QCOMPARE(Linhas(QStringLiteral("SELECT IdProdutoBeneficiado, Quantidade FROM tb_Usina_Mercado_Consumidor")),
             QStringList{"2|1234.56"});
}

void TstCompradoresUsina::vendasDeclaradas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<double>("total");
    QTest::newRow("two ores of one product") << "" << 1000.0;
    QTest::newRow("a row with an empty month keeps its others") << "vazio" << 1010.0;
    QTest::newRow("another report's sales do not count") << "R2" << 1000.0;
}

void TstCompradoresUsina::vendasDeclaradas()
{
    QFETCH(QString, caso);
    if (caso == QLatin1String("vazio")) {
        // The row has 10 in one month and an empty other one. In SQL a sum with NULL in it is
        // NULL, so adding the months without a default would lose the 10 and give 1000 instead of
        // 1010.
        VendaProduto(R1, kDonoMov, m_u.a, kHematitico + 1, kSinter, 10, std::nullopt);
    } else if (caso == QLatin1String("R2")) {
        // The other report gets a plant with the same owner and the same code as plant A, so only
        // the report's key can keep its 5000 out of the total.
        Proprietario(R2, kDonoMov, QStringLiteral("BENEFICIADORA BETA"));
        RelatorioTeste(R2).linha(QStringLiteral("tb_Usina"),
                                 {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                  {QStringLiteral("IdUsina"), m_u.a},
                                  {QStringLiteral("DescUsina"), QStringLiteral("USINA A")}});
        VendaProduto(R2, kDonoMov, m_u.a, kHematitico, kSinter, 5000);
    }
    // Starting at -1 shows that the total is really written. For plant B it still holds the first
    // result, so the 0 expected there must be written too.
    double total = -1;
    QVERIFY(TotalVendidoPar(perfil(), R1, sinter(), total));
    QTEST(total, "total");
    QVERIFY(TotalVendidoPar(perfil(), R1, {kDonoMov, m_u.b, kSinter}, total));
    QCOMPARE(total, 0.0);
}

void TstCompradoresUsina::listasDaDistribuicao()
{
    // Plants A and C have a product both sold and distributed; plant B's distribution has no sale.
    QCOMPARE(lista(ConsultaUnidadesCompradores(perfil(), R1)),
             (QStringList{QString::number(m_u.a) + "|USINA A", QString::number(m_u.c) + "|USINA C"}));
    QCOMPARE(lista(ConsultaProdutosCompradores(perfil(), R1, {kDonoMov, m_u.a})),
             (QStringList{"2|Sinter feed", "3|Pellet feed"}));
    QCOMPARE(lista(ConsultaProdutosCompradores(perfil(), R1, {kDonoMov, m_u.b})), QStringList{});
    QCOMPARE(lista(ConsultaUFsDistribuidasPar(perfil(), R1, sinter())), QStringList{"MG"});
    // This product of plant C is distributed abroad only, as the market flags further down
    // confirm, so it has no states to offer.
    QCOMPARE(lista(ConsultaUFsDistribuidasPar(perfil(), R1, {kDonoMov, m_u.c, kPellet})), QStringList{});
    QCOMPARE(lista(ConsultaMunicipiosDistribuidosPar(perfil(), R1, sinter(), QStringLiteral("MG"))),
             QStringList{"1411|Belo Horizonte"});
    QCOMPARE(lista(ConsultaPaisesDistribuidosPar(perfil(), R1, sinter())), QStringList{"12|Argentina"});
    QCOMPARE(lista(ConsultaPaisesDistribuidosPar(perfil(), R1, pellet())), QStringList{});
    QCOMPARE(
        lista(ConsultaUsosDistribuidosPar(perfil(), R1, sinter())),
        (QStringList{"1|Construção Civil - Concreto", "18|Siderurgia e Metalurgia - Siderurgia (ferro-gusa e aço)"}));
    bool interno = false;
    bool externo = false;
    QVERIFY(MercadosDistribuidosPar(perfil(), R1, sinter(), interno, externo));
    QVERIFY(interno && externo);
    // Both flags are still true from the call before, so the function has to clear the market that
    // is absent and not merely set the one it finds.
    QVERIFY(MercadosDistribuidosPar(perfil(), R1, pellet(), interno, externo));
    QVERIFY(interno && !externo);
    QVERIFY(MercadosDistribuidosPar(perfil(), R1, {kDonoMov, m_u.c, kPellet}, interno, externo));
    QVERIFY(!interno && externo);
    ParMercado unidade;
    QVERIFY(UnidadeDoCodigo(perfil(), R1, m_u.a, unidade));
    QCOMPARE(unidade, (ParMercado{kDonoMov, m_u.a}));
    // The plant's code is unknown in the other report. The call still succeeds, and it must empty
    // unidade, which holds plant A from the lookup above.
    QVERIFY(UnidadeDoCodigo(perfil(), R2, m_u.a, unidade));
    QVERIFY(unidade.isEmpty());
    QString medida;
    QVERIFY(UnidadeMedida(perfil(), kSinter, medida));
    QCOMPARE(medida, QStringLiteral("t"));
}

void TstCompradoresUsina::listaDeCompradores()
{
    CompradorMercado c = interno();
    QVERIFY(IncluiCompradorPar(perfil(), R1, sinter(), c, kSinter));
    CompradorMercado e = externo();
    QVERIFY(IncluiCompradorPar(perfil(), R1, pellet(), e, kPellet));
    // A buyer without uses, and one whose use is paired with no product, are still listed, so they can be mended or
    // deleted; any market letter but "I" reads as external.
    const Valores chave{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                        {QStringLiteral("IdUsina"), m_u.a},
                        {QStringLiteral("IdProdutoBeneficiado"), kSinter},
                        {QStringLiteral("CPF_CNPJ"), QStringLiteral("5")}};
    // This row is written without quantity or value, which the list then shows as NULL instead of
    // dropping the buyer.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Mercado_Consumidor"),
                             chave + Valores{{QStringLiteral("MercadoConsumidor"), QStringLiteral("X")},
                                             {QStringLiteral("Nome"), QStringLiteral("SEM USOS")}});
    // Done after the save, which itself adds missing pairs. The external buyer keeps its use, but
    // a list that required a matching pair would now lose it.
    Sql(QStringLiteral("DELETE FROM tb_Produto_Beneficiado_Uso WHERE IdProdutoBeneficiado = ?"), {kPellet});
    // The quantity is shown rounded to a whole number, 1234.56 as 1.235, and the value with two
    // decimals, 2500.5 as 2.500,50. Pellet feed has code 3 and still comes before Sinter feed with
    // code 2, so the order is not that of the codes.
    QCOMPARE(
        LinhasDosGrupos(ConsultaCompradoresPar(perfil(), R1),
                        QStringLiteral("DescUsina, DescProdutoBeneficiado, vMercadoConsumidor, Nome, vQuantidade, "
                                       "vValor")),
        (QStringList{"USINA A|Pellet feed|Externo|ACERÍA|10|20,00", "USINA A|Sinter feed|Externo|SEM USOS|NULL|NULL",
                     "USINA A|Sinter feed|Interno|SIDERÚRGICA D'ÁVILA|1.235|2.500,50"}));
}

// With a buyer's key only the products of that buyer come back; with an empty key, those of any
// buyer of the plant. The last call must also clear the two products left in the list.
void TstCompradoresUsina::produtosComCompradores()
{
    CompradorMercado c = interno();
    QVERIFY(IncluiCompradorPar(perfil(), R1, sinter(), c, kSinter));
    CompradorMercado e = externo();
    QVERIFY(IncluiCompradorPar(perfil(), R1, pellet(), e, kPellet));
    QList<qint64> produtos;
    QVERIFY(ProdutosComCompradores(perfil(), R1, {kDonoMov, m_u.a}, kCpf, produtos));
    QCOMPARE(produtos, QList<qint64>{kSinter});
    QVERIFY(ProdutosComCompradores(perfil(), R1, {kDonoMov, m_u.a}, QString(), produtos));
    QCOMPARE(produtos, (QList<qint64>{kSinter, kPellet}));
    QVERIFY(ProdutosComCompradores(perfil(), R1, {kDonoMov, m_u.b}, QString(), produtos));
    QVERIFY(produtos.isEmpty());
}

// The guiless main creates no GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(TstCompradoresUsina)
#include "tst_compradoresusina.moc"
