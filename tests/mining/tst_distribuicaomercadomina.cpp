// The distribution of an ore of a mine as stored: the lines written and read back, their numbering over the
// whole table, the replacement and deletion of a mine and ore with its buyers (one transaction each), and the
// lists of mines and ores the movement offers.

#include "BaseDistribuicao.h"
#include "ProgramaTeste.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// The LEFT JOIN keeps a line that has no municipality row, which then shows '-' in the last two
// columns, and 'vazia' stands for a NULL share in the main table. Only declarant and ore are
// bound; the mine is fixed at 1 and the year is not filtered. A row reads
// "14|MG|42|vazia|1411|60".
const QString kLinhasSql = QStringLiteral(
    "SELECT d.IdPais, d.IdUF, d.IdNumRegistro, IFNULL(d.ParticipPercentualAproximada, 'vazia'), "
    "IFNULL(m.IdMunicipio, '-'), IFNULL(m.ParticipPercentualAproximada, '-') FROM "
    "tb_Mina_Distribuicao_Mercado_Consumidor d LEFT JOIN tb_Mina_Distribuicao_Mercado_Consumidor_Municipio m ON "
    "m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev AND m.IdMina = d.IdMina AND "
    "m.IdMinerio = d.IdMinerio AND m.IdPais = d.IdPais AND m.IdUF = d.IdUF AND m.IdNumRegistro = d.IdNumRegistro "
    "WHERE d.MineradorCPF_CNPJ = ? AND d.IdMina = 1 AND d.IdMinerio = ? ORDER BY d.IdNumRegistro");

// Leaves the description fields unset, since they are expected only from a read. The share given
// here is set even when it is 0, unlike a default DestinoDistribuicao, which has none.
DestinoDistribuicao destino(qint64 pais, const QString& uf, std::optional<qint64> municipio, double participacao)
{
    DestinoDistribuicao d;
    d.idPais = pais;
    d.idUF = uf;
    d.idMunicipio = municipio;
    d.participacao = participacao;
    return d;
}

// Sorted by use id, so the result does not depend on the order of writing. Like kLinhasSql it
// looks at mine 1 alone.
QStringList setoresGravados(const ChaveRelatorio& r, qint64 minerio)
{
    return Linhas(QStringLiteral("SELECT IdUsoDestinacao, PercentualConsumo FROM tb_Mina_Consumo_Setorial WHERE "
                                 "MineradorCPF_CNPJ = ? AND IdMina = 1 AND IdMinerio = ? ORDER BY IdUsoDestinacao"),
                  {r.declarante, minerio});
}

// Adds up the rows of the buyers' main table and its three detail tables, for any mine of the
// declarant. As only the total comes back, it tells that rows are gone or kept, not which table
// they were in.
int compradores(const ChaveRelatorio& r, qint64 minerio)
{
    int n = 0;
    for (const char* t : {"tb_Mina_Mercado_Consumidor", "tb_Mina_Mercado_Consumidor_Municipio",
                          "tb_Mina_Mercado_Consumidor_Pais", "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"})
        n += contaLinhas(Conexao(), QLatin1String(t), QStringLiteral("MineradorCPF_CNPJ = ? AND IdMinerio = ?"),
                         {r.declarante, minerio});
    return n;
}

} // namespace

// Lets the list travel as a column of the data table. The macro has to stand outside every
// namespace, hence the type's full name.
Q_DECLARE_METATYPE(QList<zev::mineracao::DestinoDistribuicao>)

class TstDistribuicaoMercadoMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // with init() and cleanup() around each run.
    void gravacao_data();
    void gravacao();
    void leituraDevolveOGravado();
    void regravacaoNumeraDeNovo();
    void falhaNaoDeixaNada();
    void exclusao_data();
    void exclusao();
    void minasEMinerios();
    void tiposDeMovimento_data();
    void tiposDeMovimento();

private:
    // Lives for one run of a test function or data row; see init() and cleanup().
    std::unique_ptr<ProgramaTeste> m_programa;
};

// The tests count on finding no distribution lines here: falhaNaoDeixaNada, for one, expects its
// first line to get number 1.
void TstDistribuicaoMercadoMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDistribuicao();
}

// Runs after a failed test too. Without the reset, the next init() would build a new ProgramaTeste
// while the old one was still alive, because make_unique finishes before the assignment frees the
// previous object.
void TstDistribuicaoMercadoMina::cleanup()
{
    m_programa.reset();
}

void TstDistribuicaoMercadoMina::gravacao_data()
{
    QTest::addColumn<QList<DestinoDistribuicao>>("destinos");
    QTest::addColumn<bool>("habilitados");
    QTest::addColumn<QStringList>("linhas");
    // Neither sorted nor grouped by country, so the expected numbers 42, 43 and 44 show that lines
    // are numbered in the order of the list. The Argentine entry has no state or municipality and
    // is stored as 'NC' and 9999.
    const QList<DestinoDistribuicao> tres{destino(14, QStringLiteral("MG"), kBeloHorizonte, 60),
                                          destino(kArgentina, QString(), std::nullopt, 30),
                                          destino(14, QStringLiteral("MG"), kContagem, 10)};
    // Line numbers follow the greatest of the whole table (41, in report R2).
    // clang-format off
    QTest::newRow("Brazil and abroad") << tres << true
        << QStringList{"14|MG|42|vazia|1411|60", "12|NC|43|vazia|9999|30", "14|MG|44|vazia|1551|10"};
    // A skipped entry uses up no number: the first one has a share of 0, the last has no share,
    // and the Argentine line between them still gets 42.
    QTest::newRow("shares of 0 or none skipped") << QList<DestinoDistribuicao>{destino(14, "MG", kBeloHorizonte, 0), destino(kArgentina, {}, std::nullopt, 5), DestinoDistribuicao{}} << true
        << QStringList{"12|NC|42|vazia|9999|5"};
    // All three lines are stored under country 14, the Argentine one included. The shares go with
    // the municipality rows, so they are not stored either.
    QTest::newRow("entry off: Brazil without a state or a municipality row") << tres << false
        << QStringList{"14|NC|42|vazia|-|-", "14|NC|43|vazia|-|-", "14|NC|44|vazia|-|-"};
    // clang-format on
}

void TstDistribuicaoMercadoMina::gravacao()
{
    QFETCH(QList<DestinoDistribuicao>, destinos);
    QFETCH(bool, habilitados);
    // Plants number 41 under another report and another mine. The new lines must start at 42
    // although R1 has none yet, and kLinhasSql, bound to R1's declarant and mine 1, does not show
    // this row.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "IdMinerio, IdPais, IdUF, IdNumRegistro) VALUES (?, ?, 2, ?, 14, 'NC', 41)"),
        {R2.declarante, R2.anoBase, kMinerioT});
    // The use with 0 must leave no row, so two of the three sectors are expected below.
    const QList<SetorDistribuicao> setores{
        {kUsoConcreto, 70, {}, {}}, {kUsoArgamassa, 0, {}, {}}, {kUsoConcretoOutro, 30, {}, {}}};
    QSqlError erro;
    QVERIFY2(GravaDistribuicao(R1, 1, kMinerioT, destinos, habilitados, setores, &erro), qPrintable(erro.text()));
    QTEST(Linhas(kLinhasSql, {R1.declarante, kMinerioT}), "linhas");
    // The same for every data row: switching the entry of destinations off does not touch the
    // sectors.
    QCOMPARE(setoresGravados(R1, kMinerioT), (QStringList{"1|70", "900|30"}));
}

void TstDistribuicaoMercadoMina::leituraDevolveOGravado()
{
    // The sectors go in without descriptions and with use 900 ahead of use 1; the read has to
    // supply the texts.
    QVERIFY(GravaDistribuicao(
        R1, 1, kMinerioT,
        {destino(14, QStringLiteral("MG"), kBeloHorizonte, 65.29), destino(kArgentina, QString(), std::nullopt, 34.7)},
        true, {{kUsoConcretoOutro, 40, {}, {}}, {kUsoConcreto, 60, {}, {}}}));
    DistribuicaoMinerio d;
    QVERIFY(LeDistribuicao(R1, 1, kMinerioT, d));
    // A failed QCOMPARE returns from the test, so checking the size first keeps the at() calls
    // below within range.
    QCOMPARE(d.destinos.size(), 2);
    QCOMPARE(d.destinos.at(0).descPais, QStringLiteral("Brasil"));
    QCOMPARE(d.destinos.at(0).descMunicipio, QStringLiteral("Belo Horizonte"));
    // Comparing optionals uses plain ==, not the tolerance QCOMPARE has for doubles, so 65.29 must
    // come back from the database as the very same value.
    QCOMPARE(d.destinos.at(0).participacao, std::optional<double>(65.29));
    QCOMPARE(d.destinos.at(1).idUF, QStringLiteral("NC"));
    QCOMPARE(d.destinos.at(1).idMunicipio, std::optional<qint64>(kMunicipioExterior));
    // The municipality that stands for abroad is read back with its id but without a name.
    QCOMPARE(d.destinos.at(1).descMunicipio, QString());
    QCOMPARE(d.setores.size(), 2);
    // Use 900 comes before use 1, so the read does not order by use id as setoresGravados does.
    QCOMPARE(d.setores.at(0),
             (SetorDistribuicao{kUsoConcretoOutro, 40, QStringLiteral("Concreto"), QStringLiteral("Zeta")}));
    // Another report's lines and another ore's are not read.
    DistribuicaoMinerio outro;
    // Finding nothing stored is a successful read with empty lists, not a failure.
    QVERIFY(LeDistribuicao(R2, 1, kMinerioT, outro));
    QVERIFY(outro.destinos.isEmpty() && outro.setores.isEmpty());
}

// The first ore gets number 1 and the second number 2. Writing the first again removes its line,
// but the second still holds 2 as the greatest of the table, so the new line gets 3 and the second
// ore's stays as it was.
void TstDistribuicaoMercadoMina::regravacaoNumeraDeNovo()
{
    const QList<DestinoDistribuicao> um{destino(kArgentina, QString(), std::nullopt, 50)};
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioT, um, true, {{kUsoConcreto, 50, {}, {}}}));
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioSemUnidade, um, true, {{kUsoConcreto, 50, {}, {}}}));
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioT, {destino(14, QStringLiteral("MG"), kContagem, 20)}, true,
                              {{kUsoArgamassa, 20, {}, {}}}));
    QCOMPARE(Linhas(kLinhasSql, {R1.declarante, kMinerioT}), QStringList{"14|MG|3|vazia|1551|20"});
    QCOMPARE(setoresGravados(R1, kMinerioT), QStringList{"2|20"});
    QCOMPARE(Linhas(kLinhasSql, {R1.declarante, kMinerioSemUnidade}), QStringList{"12|NC|2|vazia|9999|50"});
}

void TstDistribuicaoMercadoMina::falhaNaoDeixaNada()
{
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioT, {destino(kArgentina, QString(), std::nullopt, 50)}, true,
                              {{kUsoConcreto, 50, {}, {}}}));
    // The same use twice breaks the sector table's key: the old rows stay, none of the new ones is there.
    QSqlError erro;
    // The new destination is valid by itself; it has to vanish because the sectors fail, which
    // ties both tables to one transaction.
    QVERIFY(!GravaDistribuicao(R1, 1, kMinerioT, {destino(14, QStringLiteral("MG"), kContagem, 20)}, true,
                               {{kUsoArgamassa, 20, {}, {}}, {kUsoArgamassa, 10, {}, {}}}, &erro));
    QVERIFY(erro.isValid());
    QCOMPARE(Linhas(kLinhasSql, {R1.declarante, kMinerioT}), QStringList{"12|NC|1|vazia|9999|50"});
    QCOMPARE(setoresGravados(R1, kMinerioT), QStringList{"1|50"});
}

void TstDistribuicaoMercadoMina::exclusao_data()
{
    QTest::addColumn<qint64>("minerio");
    QTest::newRow("sold ore") << kMinerioT;
    QTest::newRow("consumed ore") << kMinerioSemUnidade;
}

void TstDistribuicaoMercadoMina::exclusao()
{
    QFETCH(qint64, minerio);
    // The ore that is not deleted serves as the control.
    const qint64 outro = minerio == kMinerioT ? kMinerioSemUnidade : kMinerioT;
    // Both ores get the same lines, sectors and buyers, so only the ore in the key tells them
    // apart when one is deleted.
    for (const qint64 m : {kMinerioT, kMinerioSemUnidade}) {
        QVERIFY(GravaDistribuicao(R1, 1, m, {destino(14, QStringLiteral("MG"), kContagem, 20)}, true,
                                  {{kUsoArgamassa, 20, {}, {}}}));
        Comprador(R1, 1, m, QStringLiteral("111.444.777-35"), QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
                  QStringLiteral("IdMunicipio"), kContagem);
        Comprador(R1, 1, m, QStringLiteral("1"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
                  QStringLiteral("IdPais"), kArgentina);
        Comprador(R1, 1, m, QStringLiteral("1"), QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"),
                  QStringLiteral("IdUsoDestinacao"), kUsoArgamassa);
    }
    // Two buyers in the main table plus one row in each of the three detail tables make 5.
    // Checking this first gives the 0 after the deletion its meaning.
    QCOMPARE(compradores(R1, minerio), 5);
    QVERIFY(ExcluiDistribuicao(R1, 1, minerio));
    QCOMPARE(compradores(R1, minerio), 0);
    QCOMPARE(Linhas(kLinhasSql, {R1.declarante, minerio}), QStringList());
    QCOMPARE(setoresGravados(R1, minerio), QStringList());
    QCOMPARE(compradores(R1, outro), 5);
    QCOMPARE(setoresGravados(R1, outro), QStringList{"2|20"});
}

void TstDistribuicaoMercadoMina::minasEMinerios()
{
    // Wraps the list's query as a subquery to read IdMina alone, whatever other columns it
    // selects, and binds the list's own values.
    const auto minas = [](const ConsultaLista& c) {
        return Linhas(QStringLiteral("SELECT IdMina FROM (") + c.sql + QLatin1Char(')'), c.valores);
    };
    // Mine 2 moved 0 in its months: not listed among the mines with movement, but offered by New.
    QCOMPARE(minas(ConsultaMinasComMovimento(R1)), QStringList{"1"});
    QCOMPARE(minas(ConsultaMinasNaoDeclaradas(R1)), (QStringList{"1", "2"}));
    QCOMPARE(minas(ConsultaMinasComMovimento(R2)), QStringList());

    QList<MinerioMovimento> minerios;
    QVERIFY(MineriosMovimento(R1, 1, true, minerios));
    // Ordered by description, not by id: Cascalho is 70002 and Minério d'Ouro 70001.
    QCOMPARE(minerios,
             (QList<MinerioMovimento>{{kMinerioSemUnidade, QStringLiteral("Cascalho"), QStringLiteral("Consumo")},
                                      {kMinerioT, QStringLiteral("Minério d'Ouro"), QStringLiteral("Venda")}}));

    // A declared ore leaves New's lists, not the lists of a shown distribution.
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioT, {}, false, {{kUsoConcreto, 100, {}, {}}}));
    // An empty list of destinations with one sector is enough to make the ore declared. The same
    // variable goes from two entries to one, so the call must replace its contents, not append to
    // them.
    QVERIFY(MineriosMovimento(R1, 1, true, minerios));
    QCOMPARE(minerios.size(), 1);
    QCOMPARE(minerios.first().idProduto, kMinerioSemUnidade);
    QVERIFY(MineriosMovimento(R1, 1, false, minerios));
    QCOMPARE(minerios.size(), 2);
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioSemUnidade, {}, false, {{kUsoConcreto, 100, {}, {}}}));
    // With both its ores declared, mine 1 has nothing left to offer.
    QCOMPARE(minas(ConsultaMinasNaoDeclaradas(R1)), QStringList{"2"});

    const QString colunas = QStringLiteral("IdMina, DescMina, IdMinerio, DescMinerio");
    QCOMPARE(LinhasDosGrupos(ConsultaDistribuicoesDeclaradas(R1), colunas),
             (QStringList{"1|Mina d'Oeste|70002|Cascalho", "1|Mina d'Oeste|70001|Minério d'Ouro"}));
    QCOMPARE(LinhasDosGrupos(ConsultaDistribuicoesDeclaradas(R2), colunas), QStringList());
    // Another mine's ore: the mines by name, each with its own ores alone.
    QVERIFY(GravaDistribuicao(R1, 2, kMinerioT, {}, false, {{kUsoConcreto, 100, {}, {}}}));
    // In plain byte order 'D' (68) comes before 'd' (100) and would put Mina Dois first; the
    // expected order ignores case.
    QCOMPARE(LinhasDosGrupos(ConsultaDistribuicoesDeclaradas(R1), colunas),
             (QStringList{"1|Mina d'Oeste|70002|Cascalho", "1|Mina d'Oeste|70001|Minério d'Ouro",
                          "2|Mina Dois|70001|Minério d'Ouro"}));
}

void TstDistribuicaoMercadoMina::tiposDeMovimento_data()
{
    QTest::addColumn<qint64>("mina");
    QTest::addColumn<qint64>("minerio");
    QTest::addColumn<bool>("vendaTambem");
    QTest::addColumn<bool>("declarado");
    QTest::addColumn<QStringList>("tipos");
    // clang-format off
    QTest::newRow("sold") << qint64(1) << kMinerioT << false << false << QStringList{"Venda"};
    QTest::newRow("only consumed") << qint64(1) << kMinerioSemUnidade << false << false << QStringList{"Consumo"};
    QTest::newRow("consumed and sold") << qint64(1) << kMinerioSemUnidade << true << false << QStringList{"Consumo", "Venda"};
    // Months of 0 still give a type here, although the same mine is left out of
    // ConsultaMinasComMovimento.
    QTest::newRow("transferred, months of 0") << qint64(2) << kMinerioT << false << false << QStringList{"Transf"};
    // The same mine and ore as the first row: the stored distribution alone empties the list.
    QTest::newRow("declared") << qint64(1) << kMinerioT << false << true << QStringList{};
    // clang-format on
}

void TstDistribuicaoMercadoMina::tiposDeMovimento()
{
    QFETCH(qint64, mina);
    QFETCH(qint64, minerio);
    QFETCH(bool, vendaTambem);
    QFETCH(bool, declarado);
    // Puts the sale on the line that already holds the consumption, so one ore has two types.
    if (vendaTambem)
        Movimento(R1, kVenda, LinhaConsumo(), 1);
    if (declarado)
        QVERIFY(GravaDistribuicao(R1, mina, minerio, {}, false, {{kUsoConcreto, 1, {}, {}}}));
    QStringList tipos;
    QVERIFY(TiposMovimento(R1, mina, minerio, tipos));
    // The order of the types is not under test, so the expected lists must be written
    // alphabetically.
    tipos.sort();
    QTEST(tipos, "tipos");
}

// Runs with a core application only, as no window is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TstDistribuicaoMercadoMina)
#include "tst_distribuicaomercadomina.moc"
