// The save check of a complex's principal buyer: the complexes' wording of the sales limit (the declared total on a
// line of its own, in litres whatever the unit label shows), no uses asked for, an external buyer without id or
// name, the first failing field alone, and the buyers' total against the declared sales.

#include "water/mercado/CompradoresAgua.h"

#include <QTest>

using namespace zev;

namespace {

const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");

// An internal buyer of 600 litres against sales of 1.000 with 300 and 100 bought already.
EntradaCriticaComprador completa()
{
    // The previous quantity is not set here, which makes this a new buyer: 400 already bought plus
    // 600 is exactly the 1.000 sold, so one litre more breaks the limit.
    EntradaCriticaComprador e;
    e.unidadeEscolhida = true;
    e.produtoEscolhido = true;
    // 0 is the internal market and 1 the external one, as the rows that switch it show.
    e.mercado = 0;
    e.cpfCnpj = QStringLiteral("529.982.247-25");
    e.nome = QStringLiteral("DISTRIBUIDORA");
    e.quantidade = 600;
    e.valor = QStringLiteral("10,00");
    e.destinos = 1;
    e.totalVendido = 1000;
    e.totalComprado = 400;
    e.descUnidade = QStringLiteral("FONTE D'OESTE");
    e.descProduto = QStringLiteral("Garrafa plástica");
    e.unidadeMedida = QStringLiteral("Litros");
    return e;
}

// Takes the total already formatted, with its thousands points, so that the rows test the
// formatting too instead of repeating it. The line breaks are part of the expected text.
QString excede(const QString& total)
{
    return QStringLiteral("A quantidade total informada para o Complexo de Envasamento e/ou Balneário: FONTE D'OESTE "
                          "e o Produto Comercializado: Garrafa plástica\r\nnão pode exceder a quantidade total de "
                          "vendas declarada:\r\n") +
           total + QStringLiteral(" litros.");
}

} // namespace

// Spelled out in full because the alias Muda exists only inside critica_data(). Both name the same
// type, so the column and the QFETCH agree.
Q_DECLARE_METATYPE(std::function<void(EntradaCriticaComprador&)>)

class TstCriticaCompradorAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaCompradorAgua::critica_data()
{
    using Muda = std::function<void(EntradaCriticaComprador&)>;
    QTest::addColumn<Muda>("muda");
    QTest::addColumn<int>("alvo"); // -1: accepted
    QTest::addColumn<QString>("mensagem");
    const int aceita = -1;
    // Targets are stored as plain integers so that one column can hold either a field or -1 for an
    // accepted entry.
    const auto alvo = [](AlvoComprador a) { return static_cast<int>(a); };
    const int quantidade = alvo(AlvoComprador::Quantidade);
    const int destino = alvo(AlvoComprador::Destino);
    // clang-format off
    QTest::newRow("a new buyer of 600: exactly the sales") << Muda([](auto&) {}) << aceita << QString();
    // 400 + 601 = 1.001, one above the 1.000 sold. The message names the limit, not the sum.
    QTest::newRow("a new buyer of 601") << Muda([](auto& e) { e.quantidade = 601; }) << quantidade << excede("1.000");
    // When a stored buyer is changed, its old quantity is taken out of the total first: 400 - 300
    // + 900 = 1.000 passes, and 901 in the next row gives 1.001. Without the subtraction this row
    // would reach 1.300 and be refused.
    QTest::newRow("the 300 buyer changed to 900") << Muda([](auto& e) { e.quantidadeAnterior = 300; e.quantidade = 900; }) << aceita << QString();
    QTest::newRow("the 300 buyer changed to 901") << Muda([](auto& e) { e.quantidadeAnterior = 300; e.quantidade = 901; }) << quantidade << excede("1.000");
    // 1.000 - 900 + 850 = 950, so lowering a stored quantity passes even when the sales are
    // already used up.
    QTest::newRow("stored at 900, changed to 850") << Muda([](auto& e) { e.totalComprado = 1000; e.quantidadeAnterior = 900; e.quantidade = 850; }) << aceita << QString();
    // Sales of zero are a limit of zero, not the absence of one: a single litre is refused.
    QTest::newRow("no sales declared") << Muda([](auto& e) { e.totalVendido = 0; e.totalComprado = 0; e.quantidade = 1; }) << quantidade << excede("0");
    QTest::newRow("thousands points, no decimals") << Muda([](auto& e) { e.totalVendido = 1234567; e.quantidade = 1234568; }) << quantidade << excede("1.234.567");
    QTest::newRow("external, the same limit") << Muda([](auto& e) { e.mercado = 1; e.quantidade = 601; }) << quantidade << excede("1.000");
    QTest::newRow("no complex") << Muda([](auto& e) { e.unidadeEscolhida = false; }) << alvo(AlvoComprador::Unidade) << kObrigatorio;
    QTest::newRow("no product") << Muda([](auto& e) { e.produtoEscolhido = false; }) << alvo(AlvoComprador::Produto) << kObrigatorio;
    QTest::newRow("no id") << Muda([](auto& e) { e.cpfCnpj.clear(); }) << alvo(AlvoComprador::Id) << kObrigatorio;
    QTest::newRow("an internal buyer without a name") << Muda([](auto& e) { e.nome.clear(); }) << alvo(AlvoComprador::Nome) << kObrigatorio;
    // A quantity of zero is answered as a missing field, at the same target as the sales limit;
    // only the message tells the two apart.
    QTest::newRow("no quantity") << Muda([](auto& e) { e.quantidade = 0; }) << quantidade << kObrigatorio;
    // The value is text, and "0,00" counts as not filled in.
    QTest::newRow("no value") << Muda([](auto& e) { e.valor = QStringLiteral("0,00"); }) << alvo(AlvoComprador::Valor) << kObrigatorio;
    QTest::newRow("no municipality") << Muda([](auto& e) { e.destinos = 0; }) << destino << kObrigatorio;
    // The same empty id and name that the rows above refuse for the internal market pass here, so
    // both rules depend on mercado.
    QTest::newRow("external without id, name or uses") << Muda([](auto& e) { e.mercado = 1; e.cpfCnpj.clear(); e.nome.clear(); }) << aceita << QString();
    // One count, destinos, stands for municipalities in the internal market and for countries in
    // the external one, and both report the same target.
    QTest::newRow("external without countries") << Muda([](auto& e) { e.mercado = 1; e.destinos = 0; }) << destino << kObrigatorio;
    // Name, quantity and destination are all broken; the expected name fixes that it is checked
    // before the other two.
    QTest::newRow("several faults: the first") << Muda([](auto& e) { e.nome.clear(); e.quantidade = 0; e.destinos = 0; }) << alvo(AlvoComprador::Nome) << kObrigatorio;
    // clang-format on
}

void TstCriticaCompradorAgua::critica()
{
    QFETCH(std::function<void(EntradaCriticaComprador&)>, muda);
    QFETCH(int, alvo);
    EntradaCriticaComprador e = completa();
    muda(e);
    const std::optional<FalhaComprador> falha = CriticaQuantidadeComprada(agua::PerfilCriticaCompradorAgua(), e);
    // An accepted entry is mapped to -1, so this one comparison catches both a wrong field and an
    // unexpected acceptance or refusal.
    QCOMPARE(falha ? static_cast<int>(falha->alvo) : -1, alvo);
    if (falha) {
        // QTEST reads the expected text straight from the named column, which is why mensagem has
        // no QFETCH above.
        QTEST(falha->mensagem, "mensagem");
        QVERIFY(falha->critica);
    }
}

QTEST_GUILESS_MAIN(TstCriticaCompradorAgua)
#include "tst_criticacompradoragua.moc"
