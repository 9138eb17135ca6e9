// The save check of a plant's principal buyer: the plant's wording of the sales limit (two blanks before the unit
// for an internal buyer, one for an external one), no marketed product asked for, the id of an internal buyer
// refused at Save as its field refuses it, and the buyers' total against the declared sales.

#include "plant/mercado/CompradoresUsina.h"

#include <QTest>

using namespace zev;

namespace {

// Runs the plant's buyer check over a table of cases. Each row carries a change to one shared
// starting entry, and the test applies it to a fresh copy, runs the shared check under the plant's
// profile and compares the field at fault, the message and the critical flag. The starting entry
// is itself refused for its quantity, so a row aimed at acceptance or at a field checked later
// must first bring the total down.
const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");

// An internal buyer of 1 t of sinter feed against sales of 1.000 t with 600 t and 400 t bought already.
EntradaCriticaComprador completa()
{
    EntradaCriticaComprador e;
    e.unidadeEscolhida = true;
    e.produtoEscolhido = true;
    e.mercado = 0;
    e.cpfCnpj = QStringLiteral("529.982.247-25");
    e.nome = QStringLiteral("SIDERÚRGICA");
    e.quantidade = 1;
    e.valor = QStringLiteral("10,00");
    e.usos = 1;
    e.destinos = 1;
    e.totalVendido = 1000;
    // Bought and sold are equal, so the quantity of 1 makes 1001 against 1000: over the limit by
    // the smallest whole step.
    e.totalComprado = 1000;
    e.descUnidade = QStringLiteral("USINA A");
    e.descProduto = QStringLiteral("Sinter feed");
    e.unidadeMedida = QStringLiteral("t");
    return e;
}

// Only the blanks before the unit vary; the names, the 1.000 and the "t" repeat what completa()
// fills in, so both must change together.
QString excede(const QString& antesDaMedida)
{
    return QStringLiteral("A quantidade total informada para a Usina: USINA A e o Produto Beneficiado: Sinter "
                          "feed\r\nnão pode exceder a quantidade total de vendas declarada: 1.000") +
           antesDaMedida + QStringLiteral("t.");
}

} // namespace

// Qt Test keeps column values by metatype, and the declaration must stand outside any namespace.
Q_DECLARE_METATYPE(std::function<void(EntradaCriticaComprador&)>)

class TstCriticaCompradorUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaCompradorUsina::critica_data()
{
    using Muda = std::function<void(EntradaCriticaComprador&)>;
    QTest::addColumn<Muda>("muda");
    QTest::addColumn<int>("alvo"); // -1: accepted
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("critica");
    // No target has this value as long as the enumerators are not negative, so one int column
    // holds both outcomes.
    const int aceita = -1;
    const auto alvo = [](AlvoComprador a) { return static_cast<int>(a); };
    const int quantidade = alvo(AlvoComprador::Quantidade);
    const int id = alvo(AlvoComprador::Id);
    // clang-format off
    QTest::newRow("a new buyer of 1 over the sales") << Muda([](auto&) {}) << quantidade << excede("  ") << true;
    // Id and name are emptied and the quantity is still what gets refused: an external buyer is
    // not asked for them.
    QTest::newRow("the same, external: one blank") << Muda([](auto& e) { e.mercado = 1; e.cpfCnpj.clear(); e.nome.clear(); }) << quantidade << excede(" ") << true;
    // The buyer's former quantity is taken off first: 1000 - 400 + 400 = 1000, which is not over.
    QTest::newRow("changing the 400 t buyer at 400") << Muda([](auto& e) { e.quantidadeAnterior = 400; e.quantidade = 400; }) << aceita << QString() << true;
    // 1000 - 400 + 401 = 1001, one over the sales.
    QTest::newRow("changing it to 401") << Muda([](auto& e) { e.quantidadeAnterior = 400; e.quantidade = 401; }) << quantidade << excede("  ") << true;
    // 999 + 1 = 1000: the limit itself is allowed.
    QTest::newRow("exactly the sales") << Muda([](auto& e) { e.totalComprado = 999; }) << aceita << QString() << true;
    QTest::newRow("no sales declared") << Muda([](auto& e) { e.totalVendido = 0; e.totalComprado = 0; }) << quantidade
        << excede("  ").replace(QStringLiteral("1.000"), QStringLiteral("0")) << true;
    QTest::newRow("no marketed product is asked for") << Muda([](auto& e) { e.totalComprado = 0; e.produtoComercialEscolhido = false; }) << aceita << QString() << true;
    // The quantity is over as well, so this row also fixes the order: the plant is checked first.
    QTest::newRow("no plant") << Muda([](auto& e) { e.unidadeEscolhida = false; }) << alvo(AlvoComprador::Unidade) << kObrigatorio << true;
    // Accepted although 1001 still exceeds 1000, since without a market the check ends before the
    // quantity.
    QTest::newRow("no market: the plant and product only") << Muda([](auto& e) { e.mercado.reset(); }) << aceita << QString() << true;
    // Zeros count as a missing field, hence the required-field message and not the invalid-id one.
    QTest::newRow("an id of zeros is none") << Muda([](auto& e) { e.cpfCnpj = QStringLiteral("000.000.000-00"); }) << id << kObrigatorio << true;
    // The nine digits 123456789 call for the check digits 09, not 01.
    QTest::newRow("a CPF failing its digits, typed and saved") << Muda([](auto& e) { e.cpfCnpj = QStringLiteral("12345678901"); }) << id << "CPF/CNPJ Inválido." << false;
    QTest::newRow("two digits, saved") << Muda([](auto& e) { e.cpfCnpj = QStringLiteral("12"); }) << id << "CPF/CNPJ Inválido!" << false;
    // One id is masked and the other bare, so the comparison must look at digits alone.
    QTest::newRow("the declarant's own id, typed bare") << Muda([](auto& e) { e.declarante = QStringLiteral("11.111.111/0001-91"); e.cpfCnpj = QStringLiteral("11111111000191"); }) << id << "O CPF/CNPJ não pode ser o mesmo do minerador declarante." << false;
    // 000000001 gives the check digits 9 and 1, so the zeros in front must be kept when the digits
    // are worked out.
    QTest::newRow("a valid CPF of leading zeros") << Muda([](auto& e) { e.cpfCnpj = QStringLiteral("000.000.001-91"); e.totalComprado = 0; }) << aceita << QString() << true;
    // The bought total is zeroed so that the quantity does not get refused before the uses are
    // reached.
    QTest::newRow("external without uses") << Muda([](auto& e) { e.mercado = 1; e.totalComprado = 0; e.usos = 0; }) << alvo(AlvoComprador::Uso) << kObrigatorio << true;
    QTest::newRow("internal without destinations") << Muda([](auto& e) { e.totalComprado = 0; e.destinos = 0; }) << alvo(AlvoComprador::Destino) << kObrigatorio << true;
    // clang-format on
}

void TstCriticaCompradorUsina::critica()
{
    QFETCH(std::function<void(EntradaCriticaComprador&)>, muda);
    QFETCH(int, alvo);
    EntradaCriticaComprador e = completa();
    muda(e);
    const std::optional<FalhaComprador> falha = CriticaQuantidadeComprada(usina::PerfilCriticaCompradorUsina(), e);
    // An accepted entry becomes -1; its message and flag columns are then not compared.
    QCOMPARE(falha ? static_cast<int>(falha->alvo) : -1, alvo);
    if (falha) {
        QTEST(falha->mensagem, "mensagem");
        QTEST(falha->critica, "critica");
    }
}

QTEST_GUILESS_MAIN(TstCriticaCompradorUsina)
#include "tst_criticacompradorusina.moc"
