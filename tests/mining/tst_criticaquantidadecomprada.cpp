// The save check of a principal buyer: the fields each market requires, in their order, the product that the
// catalogue relations need, and the buyers' total against the declared sales (a change counts the quantity now
// typed in place of the stored one).

#include "mining/mercado/CompradoresMina.h"

#include <QTest>

using namespace zev::mineracao;

namespace {

// critica() compares this text whole, so its accents and full stop count.
const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");

// A complete internal buyer of 40 t against sales of 100 with 60 bought already.
EntradaCriticaComprador completa()
{
    EntradaCriticaComprador e;
    e.unidadeEscolhida = true;
    e.produtoEscolhido = true;
    e.mercado = 0;
    e.cpfCnpj = QStringLiteral("111.444.777-35");
    e.nome = QStringLiteral("COMPRADORA");
    // Together with the 60 already bought this lands exactly on the 100 sold, so a row needs to
    // add just one unit to cross the limit.
    e.quantidade = 40;
    e.valor = QStringLiteral("1.000,00");
    e.produtoComercialEscolhido = true;
    e.usos = 1;
    e.destinos = 1;
    e.totalVendido = 100;
    e.totalComprado = 60;
    // The apostrophes here and in the ore's name must come out unchanged in the refusal; kExcede
    // repeats both names, so change them together.
    e.descUnidade = QStringLiteral("Mina d'Oeste");
    e.descProduto = QStringLiteral("Minério d'Ouro");
    e.unidadeMedida = QStringLiteral("t");
    return e;
}

// %1 takes the sales total already formatted as text. The \r\n inside the sentence is part of what
// is compared.
const QString kExcede = QStringLiteral("A quantidade total informada para a Mina: Mina d'Oeste e o Minério: Minério "
                                       "d'Ouro\r\nnão pode exceder a quantidade total de vendas declarada: %1 t.");

} // namespace

// Lets the test table store the row's function in a QVariant. The macro specialises a Qt template,
// so it stands outside the unnamed namespace and ahead of its first use.
Q_DECLARE_METATYPE(std::function<void(EntradaCriticaComprador&)>)

class TstCriticaQuantidadeComprada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the two slots by the _data suffix: this one fills the table, then critica()
    // runs once per row.
    void critica_data();
    void critica();
};

void TstCriticaQuantidadeComprada::critica_data()
{
    using Muda = std::function<void(EntradaCriticaComprador&)>;
    QTest::addColumn<Muda>("muda");
    QTest::addColumn<int>("alvo"); // -1: accepted
    QTest::addColumn<QString>("mensagem");
    const int aceita = -1;
    // The column holds an int so that -1 can stand beside the enum values; Qt Test requires the
    // streamed type to match the column's.
    const auto alvo = [](AlvoComprador a) { return static_cast<int>(a); };
    // clang-format off
    QTest::newRow("complete, up to the sales") << Muda([](auto&) {}) << aceita << QString();
    // Mine and ore are both missing, and the mine is the one reported: it comes first.
    QTest::newRow("no mine") << Muda([](auto& e) { e.unidadeEscolhida = false; e.produtoEscolhido = false; }) << alvo(AlvoComprador::Unidade) << kObrigatorio;
    QTest::newRow("no ore") << Muda([](auto& e) { e.produtoEscolhido = false; }) << alvo(AlvoComprador::Produto) << kObrigatorio;
    // The quantity of 0 would be refused under a market; it passes because without one the check
    // stops early.
    QTest::newRow("no market: nothing more checked") << Muda([](auto& e) { e.mercado.reset(); e.quantidade = 0; }) << aceita << QString();
    QTest::newRow("internal without id") << Muda([](auto& e) { e.cpfCnpj.clear(); e.nome.clear(); }) << alvo(AlvoComprador::Id) << kObrigatorio;
    // A name of blanks counts as missing.
    QTest::newRow("internal without name") << Muda([](auto& e) { e.nome = QStringLiteral("  "); }) << alvo(AlvoComprador::Nome) << kObrigatorio;
    QTest::newRow("external without id or name") << Muda([](auto& e) { e.mercado = 1; e.cpfCnpj.clear(); e.nome.clear(); }) << aceita << QString();
    // The value is empty too, which shows that the quantity is looked at before it.
    QTest::newRow("quantity 0") << Muda([](auto& e) { e.quantidade = 0; e.valor.clear(); }) << alvo(AlvoComprador::Quantidade) << kObrigatorio;
    // 60 + 41 = 101 against 100.
    QTest::newRow("one above the sales") << Muda([](auto& e) { e.quantidade = 41; }) << alvo(AlvoComprador::Quantidade) << kExcede.arg(QStringLiteral("100"));
    // Sales of 0 are a real limit, not "no limit": 0 + 1 is above 0.
    QTest::newRow("no sales declared") << Muda([](auto& e) { e.totalVendido = 0; e.totalComprado = 0; e.quantidade = 1; }) << alvo(AlvoComprador::Quantidade) << kExcede.arg(QStringLiteral("0"));
    // 1234567 + 1 is above 1234567.4, and the message shows the limit with dots for thousands and
    // no decimals.
    QTest::newRow("thousands in the message") << Muda([](auto& e) { e.totalVendido = 1234567.4; e.totalComprado = 1234567; e.quantidade = 1; }) << alvo(AlvoComprador::Quantidade) << kExcede.arg(QStringLiteral("1.234.567"));
    // The stored quantity is taken out before the typed one goes in: 100 - 100 + 100 = 100, which
    // is still allowed. The next row gives 101.
    QTest::newRow("change keeps its own quantity out") << Muda([](auto& e) { e.totalComprado = 100; e.quantidadeAnterior = 100; e.quantidade = 100; }) << aceita << QString();
    QTest::newRow("change raised above") << Muda([](auto& e) { e.totalComprado = 100; e.quantidadeAnterior = 100; e.quantidade = 101; }) << alvo(AlvoComprador::Quantidade) << kExcede.arg(QStringLiteral("100"));
    // In binary doubles 0.1 + 0.1 + 0.1 comes out slightly above 0.3, so a bare comparison would
    // refuse an equal total.
    QTest::newRow("decimal sums equal to the sales") << Muda([](auto& e) { e.totalVendido = 0.3; e.totalComprado = 0.1 + 0.1; e.quantidade = 0.1; }) << aceita << QString();
    QTest::newRow("value empty") << Muda([](auto& e) { e.valor = QStringLiteral(" "); }) << alvo(AlvoComprador::Valor) << kObrigatorio;
    QTest::newRow("value 0") << Muda([](auto& e) { e.valor = QStringLiteral("0,00"); }) << alvo(AlvoComprador::Valor) << kObrigatorio;
    QTest::newRow("no product") << Muda([](auto& e) { e.produtoComercialEscolhido = false; e.usos = 0; }) << alvo(AlvoComprador::ProdutoComercial) << kObrigatorio;
    // The product is required of a new buyer but not of one already stored.
    QTest::newRow("stored buyer changed without a product") << Muda([](auto& e) { e.guardado = true; e.produtoComercialEscolhido = false; }) << aceita << QString();
    QTest::newRow("no use") << Muda([](auto& e) { e.usos = 0; e.destinos = 0; }) << alvo(AlvoComprador::Uso) << kObrigatorio;
    QTest::newRow("no destination") << Muda([](auto& e) { e.destinos = 0; }) << alvo(AlvoComprador::Destino) << kObrigatorio;
    // Market 1 drops the identification fields, not the limit: 60 + 50 = 110 against 100.
    QTest::newRow("external above the sales") << Muda([](auto& e) { e.mercado = 1; e.quantidade = 50; }) << alvo(AlvoComprador::Quantidade) << kExcede.arg(QStringLiteral("100"));
    // clang-format on
}

void TstCriticaQuantidadeComprada::critica()
{
    QFETCH(std::function<void(EntradaCriticaComprador&)>, muda);
    QFETCH(int, alvo);
    // Each row starts from a fresh complete buyer, so what it changes is the sole cause of its
    // result.
    EntradaCriticaComprador e = completa();
    muda(e);
    const std::optional<FalhaComprador> falha = CriticaQuantidadeComprada(e);
    // An accepted entry maps to -1, the table's mark for it. QCOMPARE leaves the function on a
    // mismatch, so the message is compared only once the target is right.
    QCOMPARE(falha ? static_cast<int>(falha->alvo) : -1, alvo);
    if (falha)
        QTEST(falha->mensagem, "mensagem");
}

QTEST_GUILESS_MAIN(TstCriticaQuantidadeComprada)
#include "tst_criticaquantidadecomprada.moc"
