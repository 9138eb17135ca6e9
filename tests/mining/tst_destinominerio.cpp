// The ore destination of a raw-production line around its save: when the sale question is shown, hidden or
// left alone; the question's state for a stored answer; the destinations a change dropped, and on Yes the rows
// of that kind going with the plant-side rows fed by them (the other kinds, lines and reports staying); the
// declarant's supplier rows after the sale is dropped; the mean sale price cleared only when the sales changed.
#include "BaseProducaoBruta.h"
#include "ProgramaTeste.h"
#include "mining/movimento/DestinoMinerioMP.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;
using unidades::kDono1;

namespace {

using F = FiguraMensal;
using T = TransferenciaUsinaMP;

// A stored row to a plant, with the plant's mass balance of the ore fed wholly by it.
void Transferencia(const ChaveRelatorio& r, const LinhaMovimento& l, int usina, double quantidade,
                   const QVariant& local)
{
    // The mark in local says what kind of row this is: "-1" for a plant at the mine, "0" for one
    // outside it, NULL for a sale. Only the transfer row is written here; a test that needs the
    // mass balance calls Balanco with the same plant and quantity.
    const RelatorioTeste rel(r);
    rel.linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
              ValoresLinha(l) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                        {QStringLiteral("IdUsina"), usina},
                                        {QStringLiteral("Quantidade"), quantidade},
                                        {QStringLiteral("UsinaPropriaMina"), local}});
}

void Balanco(const ChaveRelatorio& r, int usina, double quantidade)
{
    // The quantity goes into the balance as ore from the declarant's own mines. Giving it the same
    // figure as the transfer means nothing else feeds the balance, so it should go when that
    // transfer goes.
    RelatorioTeste(r).linha(QStringLiteral("tb_Balanco_Massa"),
                            {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                             {QStringLiteral("IdUsina"), usina},
                             {QStringLiteral("IdMinerio"), kMinerioT},
                             {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                             {QStringLiteral("QtdMinerioMinasProprias"), quantidade}});
}

MesesMovimento Meses(const QList<std::pair<F, double>>& figuras)
{
    // Each figure is put into a single month, index 5, so its sum over the year is the value
    // given: {QtdVenda, 100} is a yearly sale of 100. Naming a figure twice would keep only the
    // last value.
    MesesMovimento m;
    for (const auto& [f, v] : figuras)
        m[f][5] = v;
    return m;
}

// One loaded plant, used wherever a case needs "plants were loaded". The cases set it only against
// an empty matrix.
const MatrizTransferencia kCarregada{T::daMina(11, QStringLiteral("Usina B"), 5, kDono1)};

} // namespace

// Q_DECLARE_METATYPE has to stand outside any namespace and ahead of the first use of the type in
// a QVariant, here the addColumn and QFETCH calls. That is why these lines sit between the helpers
// and the class.
Q_DECLARE_METATYPE(PerguntaVenda)
Q_DECLARE_METATYPE(DestinoRetirado)
Q_DECLARE_METATYPE(DestinoMontado)
Q_DECLARE_METATYPE(MesesMovimento)
Q_DECLARE_METATYPE(MatrizTransferencia)

class TstDestinoMinerio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void perguntaVenda_data();
    void perguntaVenda();
    void montaDestino_data();
    void montaDestino();
    void retirado_data();
    void retirado();
    void excluiRetirado_data();
    void excluiRetirado();
    void vendaRetiradaMantemOutrasVendas();
    void fornecedorDeDuasMinas();
    void precoMedio_data();
    void precoMedio();
    void zeraPrecoMedio();

private:
    // Held from init to cleanup, so that the queries of a test run while the program exists and
    // the next data row begins with a new one.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstDestinoMinerio::init()
{
    // The program comes first because the two calls after it fill its base. The tests then add
    // their own transfers to plants 11, 12 and 13.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    UsinasProducaoBruta();
}

void TstDestinoMinerio::cleanup()
{
    m_programa.reset();
}

void TstDestinoMinerio::perguntaVenda_data()
{
    QTest::addColumn<QVariant>("local"); // the stored row's mark; invalid: no row
    QTest::addColumn<bool>("visivel");
    QTest::addColumn<bool>("soVenda");
    QTest::addColumn<PerguntaVenda>("decisao");
    // An invalid QVariant and a null one mean different things here: the first writes no row,
    // while the typed null below is valid and writes a row whose mark is NULL, that is, a sale.
    const QVariant semLinha;
    const QVariant venda(QMetaType::fromType<QString>());
    // clang-format off
    QTest::newRow("só venda, sem linhas")         << semLinha << false << true  << PerguntaVenda::Mostra;
    // With no rows stored, the months alone decide: only a sale shows the question, another
    // destination hides it.
    QTest::newRow("outro destino, sem linhas")    << semLinha << false << false << PerguntaVenda::Esconde;
    // A question already on screen is left alone, even though the same input with it hidden would
    // give Esconde.
    QTest::newRow("à mostra fica como está")      << semLinha << true  << false << PerguntaVenda::Mantem;
    // A stored row marked "0" or "-1" blocks the decision although the line now has only sales.
    // Only rows of the sale kind, or no rows, let the question be shown.
    QTest::newRow("linha fora da mina")           << QVariant(QStringLiteral("0"))  << false << true << PerguntaVenda::Mantem;
    QTest::newRow("linha na mina")                << QVariant(QStringLiteral("-1")) << false << true << PerguntaVenda::Mantem;
    QTest::newRow("só vendas guardadas, mostra")  << venda << false << true << PerguntaVenda::Mostra;
    // A blank mark is treated like NULL, so a test for NULL alone in the query would fail this
    // case.
    QTest::newRow("marca vazia conta como venda") << QVariant(QStringLiteral(" ")) << false << true << PerguntaVenda::Mostra;
    // clang-format on
}

void TstDestinoMinerio::perguntaVenda()
{
    QFETCH(QVariant, local);
    QFETCH(bool, visivel);
    QFETCH(bool, soVenda);
    QFETCH(PerguntaVenda, decisao);
    const LinhaMovimento l = LinhaGravada();
    if (local.isValid())
        Transferencia(R1, l, 11, 5, local);
    // Another line and the other report hold a row outside the mine: neither counts.
    Transferencia(R2, l, 13, 5, QStringLiteral("0"));
    // Both foreign rows carry the mark "0", which yields Mantem when it belongs to the line. If
    // the query missed a part of the line's key or the report, the cases that expect Mostra or
    // Esconde would get Mantem.
    Transferencia(R1, {1, kTitulo2, kAno, 1, kMinerioT}, 13, 5, QStringLiteral("0"));
    PerguntaVenda obtida = PerguntaVenda::Mantem;
    QVERIFY(VerificaDestinoMinerio(R1, l, visivel, soVenda, obtida));
    QCOMPARE(obtida, decisao);
}

void TstDestinoMinerio::montaDestino_data()
{
    QTest::addColumn<std::optional<QString>>("venda");
    QTest::addColumn<MesesMovimento>("meses");
    QTest::addColumn<DestinoMontado>("esperado");
    const MesesMovimento soVenda = Meses({{F::QtdVenda, 100}});
    // clang-format off
    QTest::newRow("Sim")                  << std::optional(QStringLiteral("-1")) << soVenda << DestinoMontado{true, true, false, true};
    QTest::newRow("Não")                  << std::optional(QStringLiteral("0"))  << soVenda << DestinoMontado{true, false, true, false};
    // The treatment of 50 sets the fourth flag even under a No, where the sale alone leaves it
    // off.
    QTest::newRow("Não com tratamento")   << std::optional(QStringLiteral("0"))  << Meses({{F::QtdTratamento, 50}}) << DestinoMontado{true, false, true, true};
    QTest::newRow("nulo")                 << std::optional<QString>()            << soVenda << DestinoMontado{};
    // Without an answer the first three flags stay off, and a transfer as small as 0.5 is enough
    // for the fourth.
    QTest::newRow("nulo com transferência") << std::optional<QString>()          << Meses({{F::QtdTransfTransformacao, 0.5}}) << DestinoMontado{false, false, false, true};
    // A negative consumption sets no flag, so a check for "different from zero" would not do.
    QTest::newRow("consumo negativo")     << std::optional<QString>()            << Meses({{F::QtdConsumo, -5}}) << DestinoMontado{};
    // clang-format on
}

void TstDestinoMinerio::montaDestino()
{
    QFETCH(std::optional<QString>, venda);
    QFETCH(MesesMovimento, meses);
    QFETCH(DestinoMontado, esperado);
    // The function works on the stored answer and the months alone, so this test writes no rows of
    // its own.
    QCOMPARE(MontaDestinoMinerio(venda, meses), esperado);
}

void TstDestinoMinerio::retirado_data()
{
    QTest::addColumn<QStringList>("locais"); // the marks of the line's stored rows (plants 11, 13)
    QTest::addColumn<DestinoRetirado>("destino");
    QTest::addColumn<bool>("visivel");
    QTest::addColumn<bool>("nao");
    QTest::addColumn<MatrizTransferencia>("carregada");
    QTest::addColumn<MesesMovimento>("meses");
    QTest::addColumn<bool>("retirado");
    // An empty set of months stands for a line whose figures are all zero after the change.
    const MesesMovimento nada;
    const QStringList ambas{QStringLiteral("-1"), QStringLiteral("0")};
    const QStringList fora{QStringLiteral("0")};
    using D = DestinoRetirado;
    // clang-format off
    QTest::newRow("venda: Não com usinas")      << ambas << D::VendaUsina << true  << true  << kCarregada << nada << true;
    QTest::newRow("venda: Não sem usinas")      << ambas << D::VendaUsina << true  << true  << MatrizTransferencia{} << nada << false;
    QTest::newRow("venda: pergunta escondida")  << ambas << D::VendaUsina << false << true  << kCarregada << nada << false;
    QTest::newRow("venda: Sim")                 << ambas << D::VendaUsina << true  << false << kCarregada << nada << false;
    QTest::newRow("tratamento zerado")          << ambas << D::TratamentoMina << false << false << kCarregada << nada << true;
    // An amount of 0.001 is treated as zero, so a leftover smaller than the precision of the
    // figures does not keep the destination alive.
    QTest::newRow("tratamento de 0,001")        << ambas << D::TratamentoMina << false << false << kCarregada << Meses({{F::QtdTratamento, 0.001}}) << true;
    QTest::newRow("tratamento mantido")         << ambas << D::TratamentoMina << false << false << kCarregada << Meses({{F::QtdTratamento, 1}}) << false;
    QTest::newRow("tratamento, nada carregado") << ambas << D::TratamentoMina << false << false << MatrizTransferencia{} << nada << false;
    // The loaded matrix is not enough: the base must also hold a row of the destination's own
    // kind. Here there is only one marked "0", so no treatment at the mine was dropped.
    QTest::newRow("tratamento, só fora da mina") << fora << D::TratamentoMina << false << false << kCarregada << nada << false;
    // Only the destination's own figure is looked at. A treatment of 3 does not keep the transfer,
    // whose QtdTransfTratamento is zero.
    QTest::newRow("transferência zerada")       << ambas << D::TransferenciaTratamento << false << false << kCarregada << Meses({{F::QtdTratamento, 3}}) << true;
    QTest::newRow("transferência mantida")      << ambas << D::TransferenciaTratamento << false << false << kCarregada << Meses({{F::QtdTransfTratamento, 2}}) << false;
    // clang-format on
}

void TstDestinoMinerio::retirado()
{
    QFETCH(QStringList, locais);
    QFETCH(DestinoRetirado, destino);
    QFETCH(bool, visivel);
    QFETCH(bool, nao);
    QFETCH(MatrizTransferencia, carregada);
    QFETCH(MesesMovimento, meses);
    QFETCH(bool, retirado);
    const LinhaMovimento l = LinhaGravada();
    // A mark of "-1" goes to plant 11 and anything else to plant 13, so the two rows of one line
    // don't share a plant.
    for (const QString& local : locais)
        Transferencia(R1, l, local == QLatin1String("-1") ? 11 : 13, 5, local);
    // The other report's row at the mine never counts.
    Transferencia(R2, l, 11, 5, QStringLiteral("-1"));
    // Starts opposite to the expected value, so a result that was never written cannot pass.
    bool obtido = !retirado;
    QVERIFY(DestinoFoiRetirado(R1, l, destino, visivel, nao, carregada, meses, obtido));
    QCOMPARE(obtido, retirado);
}

void TstDestinoMinerio::excluiRetirado_data()
{
    QTest::addColumn<DestinoRetirado>("destino");
    QTest::addColumn<QStringList>("ficam");    // IdUsina|UsinaPropriaMina of the line's rows left
    QTest::addColumn<QStringList>("balancos"); // plants whose mass balance is left
    QTest::addColumn<QString>("resposta");     // VendaBrutaMinerio afterwards
    // clang-format off
    QTest::newRow("tratamento na mina")  << DestinoRetirado::TratamentoMina
                                         << QStringList{QStringLiteral("12|NULL"), QStringLiteral("13|0")}
                                         << QStringList{QStringLiteral("12"), QStringLiteral("13")} << QStringLiteral("-1");
    // The mirror case: plant 13 and its balance go, the plant at the mine and the sale stay.
    QTest::newRow("transferência")       << DestinoRetirado::TransferenciaTratamento
                                         << QStringList{QStringLiteral("11|-1"), QStringLiteral("12|NULL")}
                                         << QStringList{QStringLiteral("11"), QStringLiteral("12")} << QStringLiteral("-1");
    // Dropping the sale clears every row of the line, including those marked "-1" and "0", with
    // the three balances, and turns the stored answer from "-1" to "0". Anyone narrowing the
    // deletion to the NULL rows would break this case.
    QTest::newRow("venda a usinas")      << DestinoRetirado::VendaUsina << QStringList{}
                                         << QStringList{} << QStringLiteral("0");
    // clang-format on
}

void TstDestinoMinerio::excluiRetirado()
{
    QFETCH(DestinoRetirado, destino);
    QFETCH(QStringList, ficam);
    QFETCH(QStringList, balancos);
    QFETCH(QString, resposta);
    const LinhaMovimento l = LinhaGravada();
    // Sets the answer to Yes beforehand, so that the change to "0" made by dropping the sale can
    // be told from a value that was there already.
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET VendaBrutaMinerio = '-1'"));
    Transferencia(R1, l, 11, 5, QStringLiteral("-1"));
    Transferencia(R1, l, 12, 6, QVariant(QMetaType::fromType<QString>()));
    Transferencia(R1, l, 13, 7, QStringLiteral("0"));
    Transferencia(R2, l, 11, 5, QStringLiteral("-1"));
    // Both reports get a balance for the three plants, with quantities equal to the transfers of
    // R1: 5, 6 and 7. In R2 they have to outlive the deletion.
    for (const ChaveRelatorio& r : {R1, R2})
        for (const auto& [usina, quantidade] : {std::pair{11, 5.0}, std::pair{12, 6.0}, std::pair{13, 7.0}})
            Balanco(r, usina, quantidade);
    // Reads the other report's transfers and balances as one pair, so a single comparison before
    // and after covers both tables.
    const auto outroRelatorio = [] {
        return std::pair{
            linhasUnidas(Conexao(),
                         QStringLiteral("SELECT IdUsina, UsinaPropriaMina FROM tb_Minerio_Transferencia_Usina "
                                        "WHERE MineradorCPF_CNPJ = ?"),
                         {R2.declarante}),
            linhasUnidas(Conexao(),
                         QStringLiteral("SELECT IdUsina FROM tb_Balanco_Massa WHERE MineradorCPF_CNPJ = ? "
                                        "ORDER BY IdUsina"),
                         {R2.declarante})};
    };
    // Has to be taken after the last insert and before the deletion; at any other point it would
    // miss a row or hide a loss.
    const auto antes = outroRelatorio();
    QSqlError erro;
    QVERIFY2(ExcluiDestinoRetirado(R1, l, destino, &erro), qPrintable(erro.text()));
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT IdUsina, UsinaPropriaMina FROM tb_Minerio_Transferencia_Usina WHERE "
                                         "MineradorCPF_CNPJ = ? ORDER BY IdUsina"),
                          {R1.declarante}),
             ficam);
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT IdUsina FROM tb_Balanco_Massa WHERE MineradorCPF_CNPJ = ? ORDER BY IdUsina"),
                 {R1.declarante}),
             balancos);
    // Comparing with a list of one also checks that R1 still has exactly one line in this table:
    // the deletion changes the line's answer but does not remove the line.
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT VendaBrutaMinerio FROM tb_Mov_Producao_Bruta_Minerio WHERE "
                                         "MineradorCPF_CNPJ = ?"),
                          {R1.declarante}),
             QStringList{resposta});
    QCOMPARE(outroRelatorio(), antes);
}

void TstDestinoMinerio::vendaRetiradaMantemOutrasVendas()
{
    // Two lines of the ore sold to plant 12; dropping the sale of one leaves the declarant supplier of the
    // other's quantity and municipality, and the user's own supplier of the plant untouched.
    const LinhaMovimento l = LinhaGravada();
    // Same mine and ore as the stored line but another title and municipality 2, which lets the
    // test tell whose municipality is left at the end.
    const LinhaMovimento outra{1, kTitulo2, kAno, 2, kMinerioT};
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(outra));
    const QVariant venda(QMetaType::fromType<QString>());
    Transferencia(R1, l, 12, 6, venda);
    Transferencia(R1, outra, 12, 2.5, venda);
    // The declarant starts with 8.5, the sum of both sales, 6 + 2.5. The second supplier has 1 and
    // no sale behind it, as a row entered by hand would.
    for (const auto& [fornecedor, quantidade] : {std::pair{R1.declarante, 8.5}, std::pair{unidades::kComprador, 1.0}})
        RelatorioTeste(R1).linha(QStringLiteral("tb_Fornecedor_Minerio"),
                                 {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                  {QStringLiteral("IdUsina"), 12},
                                  {QStringLiteral("IdMinerio"), kMinerioT},
                                  {QStringLiteral("FornecedorCPF_CNPJ"), fornecedor},
                                  {QStringLiteral("Quantidade"), quantidade}});
    // The declarant's row falls to 2.5, the sale that remains, and gains the name that was not
    // filled in above. The other supplier keeps its quantity of 1 and its empty name, so the
    // update must not touch every supplier of the plant.
    QVERIFY(ExcluiDestinoRetirado(R1, l, DestinoRetirado::VendaUsina));
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT FornecedorCPF_CNPJ, Quantidade, NomeFornecedor FROM tb_Fornecedor_Minerio "
                                    "WHERE MineradorCPF_CNPJ = ? ORDER BY FornecedorCPF_CNPJ"),
                     {R1.declarante}),
        (QStringList{R1.declarante + QStringLiteral("|2.5|Declarante"),
                     unidades::kComprador + QStringLiteral("|1|NULL")}));
    // The test stores no municipality rows itself: the "2" is written by the call, from the line
    // that still sells.
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT IdMunicipio FROM tb_Fornecedor_Minerio_Municipio WHERE MineradorCPF_CNPJ = ? "
                                "AND FornecedorCPF_CNPJ = ?"),
                 {R1.declarante, R1.declarante}),
             QStringList{QStringLiteral("2")});
}

void TstDestinoMinerio::fornecedorDeDuasMinas()
{
    // Both mines sold the ore to plant 12, mine 2 from two municipalities: the declarant is one supplier of
    // the plant with the whole quantity, under the report's own name, once per municipality.
    const QVariant venda(QMetaType::fromType<QString>());
    // The quantities 100, 50.5 and 1 add up to 151.5 over two mines. Municipality 1 occurs in both
    // mines, so rows written per line would repeat it.
    for (const auto& [linha, quantidade] : {std::pair{LinhaMovimento{1, kTitulo2, kAno, 1, kMinerioT}, 100.0},
                                            std::pair{LinhaMovimento{2, kTitulo2, kAno, 1, kMinerioT}, 50.5},
                                            std::pair{LinhaMovimento{2, kTitulo2, kAno, 2, kMinerioT}, 1.0}}) {
        RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(linha));
        Transferencia(R1, linha, 12, quantidade, venda);
    }
    // The sale about to be dropped. Its 9 must be gone before the quantity is summed, or the
    // supplier would show 160.5.
    Transferencia(R1, LinhaGravada(), 12, 9, venda);
    QSqlError erro;
    QVERIFY2(ExcluiDestinoRetirado(R1, LinhaGravada(), DestinoRetirado::VendaUsina, &erro), qPrintable(erro.text()));
    // No supplier row is inserted by this test, so the call has to create it: a single one for
    // both mines, with PermiteAlteracao at 0.
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT IdUsina, Quantidade, NomeFornecedor, PermiteAlteracao FROM "
                                         "tb_Fornecedor_Minerio WHERE MineradorCPF_CNPJ = ?"),
                          {R1.declarante}),
             QStringList{QStringLiteral("12|151.5|Declarante|0")});
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT IdMunicipio FROM tb_Fornecedor_Minerio_Municipio WHERE MineradorCPF_CNPJ = ? "
                                "ORDER BY IdMunicipio"),
                 {R1.declarante}),
             (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

void TstDestinoMinerio::precoMedio_data()
{
    QTest::addColumn<bool>("visivel");
    QTest::addColumn<bool>("nao");
    QTest::addColumn<MatrizTransferencia>("carregada");
    QTest::addColumn<MesesMovimento>("meses");
    QTest::addColumn<bool>("zera");
    // Equal to the sale the line was loaded with, so the cases using it show an unchanged sale.
    const MesesMovimento cem = Meses({{F::QtdVenda, 100}});
    // The line was loaded with a sale of 100.
    // clang-format off
    QTest::newRow("venda igual")                 << false << false << kCarregada << cem << false;
    // A new treatment amount next to the same sale leaves the price alone, because only the sales
    // are compared.
    QTest::newRow("venda igual, outro destino")  << false << false << kCarregada << Meses({{F::QtdVenda, 100}, {F::QtdTratamento, 4}}) << false;
    QTest::newRow("venda alterada")              << false << false << kCarregada << Meses({{F::QtdVenda, 90}}) << true;
    // 100.004 against 100 is the same sale once differences below a cent are ignored. An exact
    // comparison of doubles would clear the price here.
    QTest::newRow("venda por menos de um centavo") << false << false << kCarregada << Meses({{F::QtdVenda, 100.004}}) << false;
    // A No with no plants loaded keeps the price even though the sale went from 100 to 90. The
    // same change with plants loaded clears it in the next case.
    QTest::newRow("Não sem usinas")              << true  << true  << MatrizTransferencia{} << Meses({{F::QtdVenda, 90}}) << false;
    QTest::newRow("Não com usinas")              << true  << true  << kCarregada << Meses({{F::QtdVenda, 90}}) << true;
    // clang-format on
}

void TstDestinoMinerio::precoMedio()
{
    QFETCH(bool, visivel);
    QFETCH(bool, nao);
    QFETCH(MatrizTransferencia, carregada);
    QFETCH(MesesMovimento, meses);
    QFETCH(bool, zera);
    // The originals are built with the same helper as the new months, so both sides have their
    // figure in the same month and differ only in the amounts.
    const TotaisOriginais originais = TotaisOriginais::de(Meses({{F::QtdVenda, 100}}));
    QCOMPARE(ZeraPrecoMedio(visivel, nao, carregada, originais, meses), zera);
}

void TstDestinoMinerio::zeraPrecoMedio()
{
    // Mine 1: group 1 with the price and another item, group 2 with a price of zero, group 3 without the item;
    // mine 2 and the other report keep theirs.
    const auto custo = [](const ChaveRelatorio& r, int mina, int grupo, int item, double valor) {
        // Writes the cost row without its group or detail row. That lets the test decide
        // separately, through grupoComMinerio, whether the report has a group with an ore.
        RelatorioTeste(r).linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
                                {{QStringLiteral("IdMina"), mina},
                                 {QStringLiteral("IdGrupoMinerio"), grupo},
                                 {QStringLiteral("IdCusto"), item},
                                 {QStringLiteral("Custo"), valor}});
    };
    // Item 8 is the sale price, the one item that may be cleared. Item 1 of the same group has to
    // keep its 3.
    custo(R1, 1, 1, 8, 12.5);
    custo(R1, 1, 1, 1, 3);
    custo(R1, 1, 2, 8, 0);
    custo(R1, 1, 3, 2, 4);
    custo(R1, 2, 1, 8, 7);
    custo(R2, 1, 1, 8, 9);
    // Reads the table across both reports, with the declarant in the first column, so a price
    // cleared in the wrong report shows up in the same comparison.
    const auto custos = [] {
        return linhasUnidas(Conexao(),
                            QStringLiteral("SELECT MineradorCPF_CNPJ, IdMina, IdGrupoMinerio, IdCusto, Custo FROM "
                                           "tb_Mina_Minerador_Grupo_Minerio_Custo ORDER BY 1, 2, 3, 4"));
    };
    // Begins at -1 so that the 0 expected from the first call must have been written by it.
    int grupos = -1;
    // No cost group of the report holds an ore (the other report's does not count): the prices stay.
    const auto grupoComMinerio = [](const ChaveRelatorio& r) {
        const RelatorioTeste rel(r);
        rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                  {{QStringLiteral("IdMina"), 2}, {QStringLiteral("IdGrupoMinerio"), 1}});
        rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                  {{QStringLiteral("IdMina"), 2},
                   {QStringLiteral("IdGrupoMinerio"), 1},
                   {QStringLiteral("IdMinerio"), kMinerioT}});
    };
    grupoComMinerio(R2);
    const QStringList antes = custos();
    // The call succeeds without doing anything: finding no group with an ore in R1 is not an
    // error, and the count is 0.
    QVERIFY(ZeraPrecoMedioVenda(R1, 1, grupos));
    QCOMPARE(grupos, 0);
    QCOMPARE(custos(), antes);
    // A group with an ore at another mine of the report is enough.
    grupoComMinerio(R1);
    QVERIFY(ZeraPrecoMedioVenda(R1, 1, grupos));
    // Only group 1 counts, its price going from 12.5 to 0. Group 2 was at zero already, and group
    // 3 has no price row and gets none, as the list below shows.
    QCOMPARE(grupos, 1);
    // Mine 2 keeps its price of 7 although the group that holds the ore is there: that group only
    // opens the way, and the clearing stays within the mine passed in.
    QCOMPARE(custos(),
             (QStringList{R1.declarante + QStringLiteral("|1|1|1|3"), R1.declarante + QStringLiteral("|1|1|8|0"),
                          R1.declarante + QStringLiteral("|1|2|8|0"), R1.declarante + QStringLiteral("|1|3|2|4"),
                          R1.declarante + QStringLiteral("|2|1|8|7"), R2.declarante + QStringLiteral("|1|1|8|9")}));
    // A second run finds nothing left to clear and reports 0, so repeating the call does no harm.
    QVERIFY(ZeraPrecoMedioVenda(R1, 1, grupos));
    QCOMPARE(grupos, 0);
}

// QTEST_MAIN defines main, so this test and the cost sheet's have to be built as separate
// executables.
QTEST_MAIN(TstDestinoMinerio)
#include "tst_destinominerio.moc"
