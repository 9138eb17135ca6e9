// The check of a beneficiated movement line before it is stored: each refusal in its turn, with its message and
// what it marks, from a line that passes every check with one thing spoiled.
#include "plant/movimento/CriticaBeneficiada.h"
#include "platform/Mensagens.h"

#include <QTest>

#include <functional>

using namespace zev::usina;
using zev::platform::vbCritical;
using zev::platform::vbInformation;
using F = FiguraBeneficiada;
using A = AlvoBeneficiada;
using Estraga = std::function<void(EntradaCriticaBeneficiada&)>;
// Lets QTest carry the spoiling function as a column of the data table. The macro has to stand at
// global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(Estraga)

namespace {

// The figures agree with each other: 200 in stock + 1000 produced - 300 sold = 900, and 650
// contained in 1000 is a grade of 65. The second substance has its flag false and no content, and
// the line passes all the same.
EntradaCriticaBeneficiada LinhaBoa()
{
    EntradaCriticaBeneficiada e;
    e.usinaEscolhida = e.minerioEscolhido = e.produtoEscolhido = true;
    e.estoqueInicial = QStringLiteral("200");
    e.meses[F::QtdProducao][0] = 1000;
    e.meses[F::QtdVenda][2] = 300;
    e.meses[F::ValorVenda][2] = 4500;
    e.estoqueFinal = QStringLiteral("900");
    e.estoqueFinalReal = QStringLiteral("900");
    e.substancias = {{true, 650, 65, QStringLiteral("% Fe")}, {false, std::nullopt, std::nullopt, {}}};
    return e;
}

// A refusal known by its message number carries no text of its own. The substance is an index into
// the line's list, and -1 stands for none.
FalhaBeneficiada Numero(int n, A alvo, int substancia = -1)
{
    FalhaBeneficiada f{n, {}, vbCritical, alvo};
    f.substancia = substancia;
    return f;
}

FalhaBeneficiada Texto(const QString& t, A alvo, int icone = vbCritical)
{
    return FalhaBeneficiada{0, t, icone, alvo};
}

// The figure is the empty half of the pair, not the filled one: a quantity sold without a value
// expects ValorVenda. Months count from 0, so 2 is March.
FalhaBeneficiada Celula(F figura, int mes)
{
    FalhaBeneficiada f = Texto(QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o correspondente "
                                              "Valor ou vice-versa.Favor corrigir, observando o foco."),
                               A::Celula);
    f.figura = figura;
    f.mes = mes;
    return f;
}

} // namespace

// No setup is needed, because the check receives the whole line as one value and every case starts
// from a new LinhaBoa().
class TstCriticaBeneficiada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linhaBoaPassa();
    void recusas_data();
    void recusas();
};

void TstCriticaBeneficiada::linhaBoaPassa()
{
    QCOMPARE(CriticaMovimentacao(LinhaBoa()), std::nullopt);
    // A zero adjustment needs no sign; an adjustment with its sign passes.
    EntradaCriticaBeneficiada e = LinhaBoa();
    e.ajuste = QStringLiteral("0");
    QCOMPARE(CriticaMovimentacao(e), std::nullopt);
    e.ajuste = QStringLiteral("50");
    e.sinalMenos = true;
    QCOMPARE(CriticaMovimentacao(e), std::nullopt);
}

// Each row spoils the good line just enough to reach one refusal, so everything checked before it
// must still pass.
void TstCriticaBeneficiada::recusas_data()
{
    QTest::addColumn<Estraga>("estraga");
    QTest::addColumn<FalhaBeneficiada>("falha");
    // The parameter type turns each lambda into an Estraga. A data row accepts only the exact type
    // declared for its column, which a bare lambda is not.
    const auto row = [](const char* nome, Estraga e, const FalhaBeneficiada& f) { QTest::newRow(nome) << e << f; };
    row(
        "sem usina", [](auto& e) { e.usinaEscolhida = false; }, Numero(109, A::Usina));
    row(
        "sem insumo", [](auto& e) { e.minerioEscolhido = false; }, Numero(109, A::Minerio));
    row(
        "sem produto", [](auto& e) { e.produtoEscolhido = false; }, Numero(109, A::Produto));
    // A text of blanks counts as not filled in.
    row(
        "sem estoque inicial", [](auto& e) { e.estoqueInicial = QStringLiteral(" "); }, Numero(109, A::EstoqueInicial));
    // The 300 sold in March stay, and a value of zero counts as missing.
    row(
        "venda sem valor", [](auto& e) { e.meses[F::ValorVenda][2] = 0; }, Celula(F::ValorVenda, 2));
    // The first month wins over the first pair; within a month the pairs go in order.
    row(
        "consumo sem quantidade",
        [](auto& e) {
            e.meses[F::ValorConsumo][1] = 10;
            e.meses[F::QtdTransfTransformacao][5] = 10;
        },
        Celula(F::QtdConsumo, 1));
    row(
        "transformação sem valor", [](auto& e) { e.meses[F::QtdTransfTransformacao][11] = 0.5; },
        Celula(F::ValorTransfTransformacao, 11));
    row(
        "sem estoque final", [](auto& e) { e.estoqueFinal.clear(); }, Numero(109, A::Nenhum));
    row(
        "estoque final negativo", [](auto& e) { e.estoqueFinal = QStringLiteral("-1"); },
        Texto(QStringLiteral("Valor do Estoque Final não pode ser negativo"), A::Nenhum));
    row(
        "ajuste sem sinal", [](auto& e) { e.ajuste = QStringLiteral("10"); },
        Texto(QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-)."), A::Sinal));
    // The decimal comma must be understood, or this text would not be recognised as a negative
    // number.
    row(
        "estoque real negativo", [](auto& e) { e.estoqueFinalReal = QStringLiteral("-0,5"); },
        Texto(QStringLiteral("O Estoque Final Real não pode ser negativo"), A::Nenhum));
    row(
        "sem substâncias", [](auto& e) { e.substancias.clear(); }, Numero(109, A::Substancia));
    row(
        "substâncias fora do KVT", [](auto& e) { e.substanciasInvalidas = QStringLiteral("COBRE, OURO"); },
        Texto(QStringLiteral("As substâncias COBRE, OURO possuem substâncias KVT diferente da substância KVT do "
                             "Produto Beneficiado, exclua-as."),
              A::ListaSubstancia));
    row(
        "sem contido",
        [](auto& e) {
            // The new substance is at index 2, after the two of the good line. The index counts
            // the whole list, including the unflagged substance that the check passes over.
            e.substancias.append({true, std::nullopt, std::nullopt, QStringLiteral("% Cu")});
        },
        Numero(109, A::Contido, 2));
    row(
        "teor acima de 100", [](auto& e) { e.substancias[0].teor = 100.001; }, Numero(183, A::Contido, 0));
    // The limit depends on the unit: a percentage may not exceed 100, while this one in g/t is
    // refused only above 1000000. Its content of 5 is filled in so that the missing content is not
    // refused first.
    row(
        "teor acima de um milhão",
        [](auto& e) {
            e.substancias.append({true, 5, 1000000.5, QStringLiteral("g/t Au")});
        },
        Numero(184, A::Contido, 2));
    // The 40 treated have no value beside them and yet are not refused as a broken pair. What is
    // refused is the lack of transfers, with the information icon instead of the critical one.
    row(
        "tratamento sem transferências", [](auto& e) { e.meses[F::QtdTratamento][0] = 40; },
        Texto(MensagemFalhaTransferencias(FalhaTransferencias::SemTransferencias), A::Transferencia, vbInformation));
}

void TstCriticaBeneficiada::recusas()
{
    QFETCH(Estraga, estraga);
    QFETCH(FalhaBeneficiada, falha);
    EntradaCriticaBeneficiada e = LinhaBoa();
    estraga(e);
    const std::optional<FalhaBeneficiada> achada = CriticaMovimentacao(e);
    // Stops the test here when nothing was refused, since the lines below read through the
    // optional.
    QVERIFY(achada.has_value());
    // Number and text are compared first so that a failure tells which of them differs; the last
    // comparison covers the whole refusal.
    QCOMPARE(achada->mensagem, falha.mensagem);
    QCOMPARE(achada->texto, falha.texto);
    QCOMPARE(*achada, falha);
}

QTEST_MAIN(TstCriticaBeneficiada)
#include "tst_criticabeneficiada.moc"
