// The mass balance's data: the quantity a plant received, the items it may be given a balance for, the balance
// stored again and deleted with its suppliers and dependants, the suppliers of the user and those of the raw
// production movement in one table, and the checks before a save with the stock arithmetic.
#include "BaseBalancoMassa.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "plant/balanco/BalancoMassa.h"
#include "plant/balanco/CriticaBalanco.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::mineracao;
using namespace zev::teste;

// Exercises the balance functions against a database that is filled anew for each run, and the
// stock and validation functions with plain values alone. The database tests start from the plants
// and the two balance rows of plant A, add transfers, suppliers or movement lines, call the
// function under test and read the tables back as joined text. Several of those reads cover a
// whole table without naming the report, so they count on nothing else having written to it. The
// validation test is table-driven, and the metatype declarations let its input and its optional
// expected failure travel through Qt Test's columns.
Q_DECLARE_METATYPE(zev::usina::EntradaCriticaBalanco)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)

namespace {

// Binds no parameters, so a caller has to put its values into the SQL text. A row comes back as
// its columns joined with "|", and a database Null reads as "NULL".
QStringList Unidas(const QString& sql)
{
    return linhasUnidas(Conexao(), sql, {});
}

} // namespace

// A slot ending in _data builds the rows for the slot of the same name, which Qt Test then calls
// once per row, with init() and cleanup() around each call.
class TstBalancoMassa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void quantidadeRecebida();
    void itensDaUsina();
    void gravaDeNovo();
    void fornecedoresDosDoisEscritores();
    void exclusaoComDependentes_data();
    void exclusaoComDependentes();
    void estoques();
    void critica_data();
    void critica();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    // Ids of plants A, B and C, assigned when init() stores them; tests must take them from here
    // instead of assuming fixed numbers.
    UsinasMov m_u;
};

// The program object has to exist before the fixture, which already writes owners, plants and
// balances to the database.
void TstBalancoMassa::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
}

// Destroys the program before the next init() builds another. Without it, make_unique would
// construct the new one while the old one was still alive, since the assignment releases the old
// object last.
void TstBalancoMassa::cleanup()
{
    m_programa.reset();
}

// Plant B fed by two mines of the declarant it belongs to and by a sale to it inside the perimeter, and by
// two plants with the product.
void TstBalancoMassa::quantidadeRecebida()
{
    TransferenciaMina(m_u.b, 1, kHematitico, 100, QStringLiteral("-1"));
    TransferenciaMina(m_u.b, 2, kHematitico, 50, QStringLiteral("0"));
    TransferenciaMina(m_u.b, 3, kHematitico, 70, QVariant());
    TransferenciaMina(m_u.c, 1, kHematitico, 999, QStringLiteral("-1"));
    TransferenciaUsinas(m_u.a, m_u.b, kSinter, 30);
    TransferenciaUsinas(m_u.c, m_u.b, kSinter, 12);
    // For plant B and the ore, 100 + 50 = 150 is the quantity: the flags "-1" and "0" both count,
    // while the 70 with a Null flag is left out. The count of transfers still includes it, giving
    // 3. The 999 sent to plant C shows that the plant is filtered, and the last case that plant A,
    // which sent 30 of the product, has received none.
    const struct {
        qint64 usina, item;
        double recebido;
        qint64 transferencias;
    } casos[] = {
        {m_u.b, kHematitico, 150, 3}, // the sale (no flag) is a supplier's, yet it feeds the plant
        {m_u.b, kSinter, 42, 2},
        {m_u.b, kCassiterita, 0, 0},
        {m_u.a, kSinter, 0, 0},
    };
    for (const auto& c : casos) {
        // Both outputs start at -1, so a function that returned true without setting them would
        // fail the cases expecting 0.
        double recebido = -1;
        qint64 transferencias = -1;
        QVERIFY(QuantMinasProprias(R1, {kDonoMov, c.usina, c.item}, recebido));
        QVERIFY(ContaTransferenciasItem(R1, {kDonoMov, c.usina, c.item}, transferencias));
        QCOMPARE(recebido, c.recebido);
        QCOMPARE(transferencias, c.transferencias);
    }
}

void TstBalancoMassa::itensDaUsina()
{
    ItensAlimentacao itens;
    // Plant C received nothing: the catalogues, without m³ ores; plant A has the ore 583 and product 1 balanced.
    QVERIFY(CarregaMinerio(R1, kDonoMov, m_u.a, itens));
    // Plant A has no transfers yet at this point, so the list is drawn from the catalogues.
    QVERIFY(!itens.temTransferencia);
    QVERIFY(!itens.itens.isEmpty());
    QStringList codigos;
    for (const ItemLista& i : itens.itens)
        codigos << QString::number(i.codigo);
    // 583 and 1 are missing because the fixture stored a balance for them at plant A; product 2
    // has none and is offered.
    QVERIFY(!codigos.contains(QStringLiteral("583")));
    QVERIFY(!codigos.contains(QStringLiteral("1")));
    QVERIFY(codigos.contains(QStringLiteral("2")));
    const QString m3 = Unidas(QStringLiteral("SELECT IdMinerio FROM tb_Minerio WHERE Unidade = 'm³' LIMIT 1")).value(0);
    // Guards the next check: with no such ore in the catalogue the text would be empty, and its
    // absence from the list would prove nothing.
    QVERIFY(!m3.isEmpty());
    QVERIFY(!codigos.contains(m3));

    // Received items not yet balanced, products first; a received m³ ore is listed with its unit.
    TransferenciaMina(m_u.a, 1, kHematitico, 10, QStringLiteral("-1"));
    // Five items are received in all, but the ore 583 and product 1 already have a balance, so
    // three are expected below. The same struct is filled again, and the exact comparison also
    // shows that the catalogue entries of the first load are gone.
    TransferenciaMina(m_u.a, 1, kCassiterita, 10, QStringLiteral("-1"));
    TransferenciaMina(m_u.a, 2, m3.toLongLong(), 10, QStringLiteral("-1"));
    TransferenciaUsinas(m_u.b, m_u.a, kPellet, 5);
    TransferenciaUsinas(m_u.b, m_u.a, kGranulado, 5);
    QVERIFY(CarregaMinerio(R1, kDonoMov, m_u.a, itens));
    QVERIFY(itens.temTransferencia);
    codigos.clear();
    for (const ItemLista& i : itens.itens)
        codigos << QString::number(i.codigo);
    // By code: products first, then the ores.
    const bool m3Antes = m3.toLongLong() < kCassiterita;
    // The m³ ore's code comes from the catalogue, so its place relative to kCassiterita is worked
    // out instead of assumed. The product stays at index 0 and the m³ ore is at 1 or 2.
    QCOMPARE(codigos, (QStringList{QString::number(kPellet), m3Antes ? m3 : QString::number(kCassiterita),
                                   m3Antes ? QString::number(kCassiterita) : m3}));
    const ItemLista& itemM3 = itens.itens.at(m3Antes ? 1 : 2);
    QVERIFY2(itemM3.texto.endsWith(QStringLiteral("  (m³)")), qPrintable(itemM3.texto));
}

// A change of a balance that is no longer stored stores it again; blank figures are stored as Null, and the
// suppliers are left as they are unless given.
void TstBalancoMassa::gravaDeNovo()
{
    // QtdMinerioMinasProprias is left unset while the initial stock is an explicit 0: the first
    // must be stored as Null and the second as 0, and reading back must keep them apart.
    RegistroBalanco r;
    r.proprietario = kDonoMov;
    r.idUsina = m_u.b;
    r.idMinerio = kSinter;
    r.QtdMinerioTotalTratado = 120;
    r.EstoqueInicialMinerio = 0;
    r.AjusteEstoque = 5;
    r.SinalAjusteEstoque = QStringLiteral("+");
    QSqlError erro;
    // Plant B has no balance in the fixture, so the first call inserts. The null supplier pointer
    // means "leave the suppliers alone", which differs from passing an empty list.
    QVERIFY2(GravaBalanco(R1, r, nullptr, &erro), qPrintable(erro.text()));
    r.QtdMinerioTotalTratado = 130;
    QVERIFY(GravaBalanco(R1, r, nullptr, &erro));
    // Selecting by plant alone and expecting a single row shows that the second save replaced the
    // 120 with 130 and added no second balance.
    QCOMPARE(Unidas(QStringLiteral("SELECT TipoProduto, QtdMinerioMinasProprias, QtdMinerioTotalTratado, "
                                   "EstoqueInicialMinerio, AjusteEstoque, SinalAjusteEstoque FROM tb_Balanco_Massa "
                                   "WHERE IdUsina = ") +
                    QString::number(m_u.b)),
             QStringList{QStringLiteral("P|NULL|130|0|5|+")});
    std::optional<RegistroBalanco> lido;
    QVERIFY(LeBalanco(R1, r.item(), lido));
    QVERIFY(lido);
    QCOMPARE(lido->QtdMinerioTotalTratado, std::optional<double>(130));
    QCOMPARE(lido->QtdMinerioMinasProprias, std::optional<double>());
    // The record carries no product type, so the stored letter has to follow from the item's code:
    // "P" for product 2 above, "M" for this ore.
    r.idMinerio = kCassiterita;
    QVERIFY(GravaBalanco(R1, r, nullptr, &erro));
    QCOMPARE(Unidas(QStringLiteral("SELECT TipoProduto FROM tb_Balanco_Massa WHERE IdMinerio = 601")),
             QStringList{QStringLiteral("M")});
}

// The raw production movement's row stays through every save of the balance; the user's suppliers and their
// municipalities are replaced as a whole (saving twice doubles nothing), a name with an apostrophe is stored as
// typed, and an empty array removes them.
void TstBalancoMassa::fornecedoresDosDoisEscritores()
{
    FornecedorTravado(m_u.b, kHematitico);
    FornecedoresItem carregados;
    const ItemUsina item{kDonoMov, m_u.b, kHematitico};
    QVERIFY(CarregaFornecedores(R1, item, carregados));
    QVERIFY(carregados.existeFornecedor);
    // Numeroreg is 2 with one supplier loaded: entries count from 1, and the new supplier goes
    // into position 2 below.
    QCOMPARE(carregados.Numeroreg, 2);
    QCOMPARE(carregados.matriz(1).Quantidade, QStringLiteral("70"));
    QCOMPARE(carregados.lstFornMun, QStringList{R1.declarante + QStringLiteral(";") + QString::number(kItabira)});

    // The quantity is text in Brazilian format: "1.234,5" must be stored as 1234.5. The last
    // field, "-1", marks a supplier the user may change and is stored as 1; the raw production's
    // row keeps 0.
    carregados.matriz(2) = {kOutroFornecedor,    QStringLiteral("D'ÁVILA MINÉRIOS"), {}, {}, QStringLiteral("1.234,5"),
                            QStringLiteral("-1")};
    // Municipalities travel as "supplier;municipality" texts in one list beside the matrix, so a
    // supplier with two municipalities has two entries.
    carregados.lstFornMun << kOutroFornecedor + QStringLiteral(";") + QString::number(kMariana)
                          << kOutroFornecedor + QStringLiteral(";") + QString::number(kItabira);
    RegistroBalanco r;
    r.proprietario = kDonoMov;
    r.idUsina = m_u.b;
    r.idMinerio = kHematitico;
    QSqlError erro;
    for (int vez = 0; vez < 2; ++vez)
        QVERIFY2(GravaBalanco(R1, r, &carregados, &erro), qPrintable(erro.text()));
    const QString fornecedores = QStringLiteral("SELECT FornecedorCPF_CNPJ, NomeFornecedor, Quantidade, "
                                                "PermiteAlteracao FROM tb_Fornecedor_Minerio ORDER BY 1");
    const QString municipios = QStringLiteral("SELECT FornecedorCPF_CNPJ, IdMunicipio FROM "
                                              "tb_Fornecedor_Minerio_Municipio ORDER BY 1, 2");
    QCOMPARE(Unidas(fornecedores),
             (QStringList{R1.declarante + QStringLiteral("|") + kNomeDeclarante + QStringLiteral("|70|0"),
                          kOutroFornecedor + QStringLiteral("|D'ÁVILA MINÉRIOS|1234.5|1")}));
    // One municipality of the raw production's supplier plus two of the user's; a second save that
    // added instead of replacing would leave more.
    QCOMPARE(Unidas(municipios).size(), 3);

    // "Não" confirmed: the array emptied removes the user's supplier only.
    const FornecedoresItem vazio;
    // A pointer to an empty list, unlike a null pointer, asks for the user's suppliers and their
    // municipalities to be removed.
    QVERIFY(GravaBalanco(R1, r, &vazio, &erro));
    QCOMPARE(Unidas(fornecedores),
             QStringList{R1.declarante + QStringLiteral("|") + kNomeDeclarante + QStringLiteral("|70|0")});
    QCOMPARE(Unidas(municipios), QStringList{R1.declarante + QStringLiteral("|") + QString::number(kItabira)});
}

void TstBalancoMassa::exclusaoComDependentes_data()
{
    QTest::addColumn<bool>("cascata");
    QTest::addColumn<int>("linhasMovimento");
    // The second row still has a movement line stored. It passes false for the cascade and expects
    // that line to survive the deletion.
    QTest::newRow("dialog confirmed") << true << 0;
    QTest::newRow("without dependants") << false << 1;
}

// Plant A's ore feeds a movement line: with the cascade the line goes too; the balance and the user's
// suppliers go either way, the raw production's row stays.
void TstBalancoMassa::exclusaoComDependentes()
{
    QFETCH(bool, cascata);
    QFETCH(int, linhasMovimento);
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), m_u.a},
                              {QStringLiteral("IdMinerio"), kHematitico},
                              {QStringLiteral("IdProdutoBeneficiado"), kSinter},
                              {QStringLiteral("TipoProduto"), QStringLiteral("M")}});
    FornecedorTravado(m_u.a, kHematitico);
    const ItemUsina item{kDonoMov, m_u.a, kHematitico};
    FornecedoresItem f = Fornecedores(
        {{kOutroFornecedor, QStringLiteral("TERCEIRO"), {}, {}, QStringLiteral("5"), QStringLiteral("-1")}},
        {kOutroFornecedor + QStringLiteral(";") + QString::number(kMariana)});
    RegistroBalanco r;
    r.proprietario = kDonoMov;
    r.idUsina = m_u.a;
    r.idMinerio = kHematitico;
    // Plant A already has this balance from the fixture, so the call replaces it and adds the
    // user's supplier beside the locked one.
    QVERIFY(GravaBalanco(R1, r, &f));
    bool tem = false;
    QVERIFY(TemInfo(R1, item, tem));
    QVERIFY(tem);
    int excluidas = -1;
    QSqlError erro;
    QVERIFY2(ExcluiBalanco(R1, item, cascata, excluidas, &erro), qPrintable(erro.text()));
    QCOMPARE(excluidas, 1);
    // The condition "1 = 1" counts the whole table, which holds at most the one line inserted
    // above.
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("1 = 1")),
             linhasMovimento);
    // The balance of product 1 at the same plant must remain, which shows that the deletion is
    // limited to the item.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdMinerio FROM tb_Balanco_Massa")), QStringList{QStringLiteral("1")});
    QCOMPARE(Unidas(QStringLiteral("SELECT FornecedorCPF_CNPJ FROM tb_Fornecedor_Minerio")),
             QStringList{R1.declarante});
    // Deleting a balance that is already gone succeeds and reports 0 rows; it is not an error.
    QVERIFY(ExcluiBalanco(R1, item, false, excluidas));
    QCOMPARE(excluidas, 0);
}

void TstBalancoMassa::estoques()
{
    // The final stock is the first three figures less the fourth: 100 + 20 + 30 - 120 = 30. The
    // adjustment of 5 gives 35 with the first flag (add) and 25 with the second (subtract). Blank
    // figures count as zero, so the last case ends at -1. Its adjustment has no sign, so there is
    // no real stock, whereas a blank or zero adjustment needs none.
    const struct {
        EntradaEstoque e;
        double final;
        std::optional<double> real;
    } casos[] = {
        {{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("120"), QString(), false,
          false},
         30,
         30},
        {{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("120"), QStringLiteral("5"),
          true, false},
         30,
         35},
        {{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("120"), QStringLiteral("5"),
          false, true},
         30,
         25},
        {{QStringLiteral("1.000,5"), QString(), QString(), QStringLiteral("0,5"), QStringLiteral("0"), false, false},
         1000,
         1000},
        {{QString(), QString(), QString(), QStringLiteral("1"), QStringLiteral("5"), false, false}, -1, std::nullopt},
    };
    for (const auto& c : casos) {
        QCOMPARE(EstoqueFinal(c.e), c.final);
        // Takes the expected final stock instead of the computed one, so the adjustment is checked
        // independently of the sum above.
        QCOMPARE(EstoqueFinalReal(c.final, c.e), c.real);
    }
}

void TstBalancoMassa::critica_data()
{
    QTest::addColumn<EntradaCriticaBalanco>("entrada");
    QTest::addColumn<std::optional<Falha>>("falha");
    // An entry that passes every check; the rows below copy it and change just what leads to their
    // outcome. Its final stocks of 0 are also the boundary: zero is accepted, -1 is refused.
    EntradaCriticaBalanco ok;
    ok.usinaEscolhida = ok.minerioEscolhido = ok.nao = true;
    ok.tratado = QStringLiteral("10");
    ok.inicial = QStringLiteral("10");
    ok.estoqueFinal = QStringLiteral("0");
    ok.estoqueFinalReal = QStringLiteral("0");
    // Captures the base entry by reference but changes a copy, so one row's change can't leak into
    // the next.
    const auto com = [&](auto muda) {
        EntradaCriticaBalanco e = ok;
        muda(e);
        return e;
    };
    const Falha semFornecedor =
        Falha::Texto(QStringLiteral("É obrigatório o cadastro de fornecedor(es).")).pinta({QStringLiteral("OptSim")});
    QTest::newRow("accepted, final stock 0") << ok << std::optional<Falha>();
    QTest::newRow("no plant") << com([](auto& e) { e.usinaEscolhida = false; })
                              << std::optional(Falha::Numero(109).pinta({QStringLiteral("cmbUsina")}));
    QTest::newRow("no item") << com([](auto& e) { e.minerioEscolhido = false; })
                             << std::optional(Falha::Numero(109).pinta({QStringLiteral("cmbMinerio")}));
    // The base entry answers "no"; clearing that leaves neither option chosen, and the whole group
    // of controls is painted.
    QTest::newRow("bought not answered") << com([](auto& e) { e.nao = false; })
                                         << std::optional(Falha::Numero(109).pinta(
                                                {QStringLiteral("lblTambemTerceiros"), QStringLiteral("OptSim"),
                                                 QStringLiteral("OptNao"), QStringLiteral("lblQtdMinerioTerceiros")}));
    QTest::newRow("treated empty") << com([](auto& e) { e.tratado.clear(); })
                                   << std::optional(Falha::Numero(109)
                                                        .pinta({QStringLiteral("txtQtdTotalMinerio")})
                                                        .focaliza(QStringLiteral("txtQtdTotalMinerio")));
    // A single space counts as not filled in, just like empty text.
    QTest::newRow("initial blank") << com([](auto& e) { e.inicial = QStringLiteral(" "); })
                                   << std::optional(Falha::Numero(109)
                                                        .pinta({QStringLiteral("txtMinerioEstoqInicial")})
                                                        .focaliza(QStringLiteral("txtMinerioEstoqInicial")));
    QTest::newRow("adjustment without sign")
        << com([](auto& e) { e.ajuste = QStringLiteral("5"); })
        << std::optional(Falha::Texto(QStringLiteral("Soma(+) ou Subtração(-)"), platform::vbOKOnly)
                             .comTitulo(QStringLiteral("ZEV"))
                             .pinta({QStringLiteral("OptSomar"), QStringLiteral("OptSubtrair")}));
    // The calculated final stock is painted but not given the focus, unlike the treated quantity
    // and the initial stock.
    QTest::newRow("final blank") << com([](auto& e) { e.estoqueFinal.clear(); })
                                 << std::optional(Falha::Numero(109).pinta({QStringLiteral("txtMinerioEstoqFinal")}));
    QTest::newRow("final -1") << com([](auto& e) { e.estoqueFinal = QStringLiteral("-1"); })
                              << std::optional(Falha::Texto(QStringLiteral("O Estoque Final não pode ser negativo")));
    QTest::newRow("real final -1") << com([](auto& e) {
        e.estoqueFinalReal = QStringLiteral("-1");
    }) << std::optional(Falha::Texto(QStringLiteral("O Estoque Final Real não pode ser negativo")));
    // A supplier is demanded when the initial stock, the quantity bought and the transfers are all
    // zero or blank. Each of the three rows after this one supplies one of those sources and is
    // accepted.
    QTest::newRow("no feed, nothing bought")
        << com([](auto& e) { e.inicial = QStringLiteral("0"); }) << std::optional(semFornecedor);
    QTest::newRow("no feed, initial stock 1")
        << com([](auto& e) { e.inicial = QStringLiteral("1"); }) << std::optional<Falha>();
    // The 0,5 makes sure the bought quantity is read with its decimals; cut to a whole number it
    // would be 0 and the entry would be refused.
    QTest::newRow("no feed, five tenths bought") << com([](auto& e) {
        e.inicial = QStringLiteral("0");
        e.terceiros = QStringLiteral("0,5");
    }) << std::optional<Falha>();
    QTest::newRow("fed by a transfer") << com([](auto& e) {
        e.inicial = QStringLiteral("0");
        e.transferencias = 1;
    }) << std::optional<Falha>();
}

void TstBalancoMassa::critica()
{
    QFETCH(EntradaCriticaBalanco, entrada);
    QFETCH(std::optional<Falha>, falha);
    // Compares the optional as a whole, so an unexpected failure, a missing one and one with other
    // painted or focused controls are all told apart.
    QCOMPARE(CriticaBalancoMassa(entrada), falha);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TstBalancoMassa)
#include "tst_balancomassa.moc"
