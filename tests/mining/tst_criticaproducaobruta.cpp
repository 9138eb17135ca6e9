// The sixteen checks of a raw-production movement line before it is stored, over the screen's values: each
// check refusing with its message, icon and mark; the order in which they are tried; the pairing of monthly
// quantities and values; the plants of the transfer dialog against the grid totals, compared as the footers
// show them.
#include "mining/movimento/CriticaProducaoBruta.h"
#include "platform/Mensagens.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using zev::platform::vbCritical;
using zev::platform::vbInformation;

namespace {

using F = FiguraMensal;
using A = AlvoMovimento;
using T = TransferenciaUsinaMP;

// A line that passes every check: an active process, a stock, production and sales with their values.
EntradaCriticaMovimento Valida()
{
    // The base that each row of checagens() spoils in one or more points. It must pass all the
    // checks, or rows would fail for a reason other than the one they name.
    EntradaCriticaMovimento e;
    e.minaEscolhida = e.processoEscolhido = e.municipioEscolhido = e.minerioEscolhido = true;
    // One of the two land answers is enough; the row for check 6 clears this one and leaves the
    // question open.
    e.terrenoNao = true;
    // The stocks are texts as typed on the screen, which is why other rows can use blanks and a
    // decimal comma.
    e.estoqueInicial = QStringLiteral("100");
    e.estoqueFinal = QStringLiteral("90");
    // Under situation 0 neither check 9 nor check 10 applies, so production and sales are free.
    e.situacaoOperacional = 0;
    // The first index is the figure, the second the month counted from 0. Production has no value
    // to pair with, so 10 alone is complete, while the sale of 20 needs its 200.
    e.meses[F::QtdProducao][0] = 10;
    e.meses[F::QtdVenda][0] = 20;
    e.meses[F::ValorVenda][0] = 200;
    e.substanciasListadas = 1;
    return e;
}

using Ajuste = std::function<void(EntradaCriticaMovimento&)>;

// These texts are shared by the rows that expect them and must equal the checker's own messages
// exactly.
const QString kGrades = QStringLiteral("Sendo o VELM, cuja situação operacional é 'PARALISADA' ou 'NÃO INICIADA', e o "
                                       "Estoque Inicial igual a zero as grades não devem conter informação.");
const QString kProducao = QStringLiteral(
    "Tendo o VELM situação operacional 'PARALISADA' ou 'NÃO INICIADA', não poderá ser declarada Produção.");
const QString kPares = QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o correspondente Valor ou "
                                      "vice-versa. Favor corrigir observando o foco.");
const QString kTotal = QStringLiteral(
    "Quantidade de Transferência Informada não corresponde à cadastrada em Dados de Alimentação das Usinas.");
const QString kTratamento = QStringLiteral("Quantidade de Minério p/ Tratamento Informada em Dados de Alimentação das "
                                           "Usinas não corresponde à cadastrada.");
const QString kTransferencia = QStringLiteral("Quantidade de Minério p/ Transferência Informada em Dados de "
                                              "Alimentação das Usinas não corresponde à cadastrada.");

// Sets a situation that brings checks 9 and 10 into play. The initial stock decides between them,
// so the rows set it themselves.
void Paralisada(EntradaCriticaMovimento& e)
{
    e.situacaoOperacional = 3;
}

} // namespace

// The declarations have to be at global scope and come after the alias Ajuste, which they name.
// They allow functions and failures to be stored as table cells.
Q_DECLARE_METATYPE(Ajuste)
Q_DECLARE_METATYPE(std::optional<FalhaMovimento>)
Q_DECLARE_METATYPE(FalhaMovimento)
Q_DECLARE_METATYPE(Falha)

class TstCriticaProducaoBruta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checagens_data();
    void checagens();
    void pares_data();
    void pares();
    void naTela_data();
    void naTela();
};

void TstCriticaProducaoBruta::checagens_data()
{
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<std::optional<FalhaMovimento>>("esperada");
    // Returning the optional matches the column type, and lets a row fill in the month, figure or
    // substance afterwards through the arrow operator.
    const auto falha = [](int numero, const QString& texto, int icone, A alvo) {
        return std::optional<FalhaMovimento>(FalhaMovimento{numero, texto, icone, alvo});
    };
    // A failure carries either a message number with no text, as here, or the number 0 with its
    // own text. FalhaNaTela turns the two forms into Falha::Numero and Falha::Texto.
    const auto obrigatorio = [&falha](A alvo) { return falha(109, {}, vbCritical, alvo); };
    // The sale answer counts only while its question is visible, so both flags are set together.
    const auto venda = [](EntradaCriticaMovimento& e) {
        e.vendaVisivel = true;
        e.vendaSim = true;
    };
    // The amounts go into February and March, so the plants have to be compared with totals over
    // the months. Neither figure has a value to pair with, so check 12 lets them through.
    const auto tratamento = [](EntradaCriticaMovimento& e, double tratado, double transferido) {
        e.meses[F::QtdTratamento][1] = tratado;
        e.meses[F::QtdTransfTratamento][2] = transferido;
        e.estoqueFinal = QStringLiteral("1");
    };

    // The wrapping in Ajuste is needed in each row: a bare lambda has a type of its own, which
    // wouldn't match the column's type.
    QTest::newRow("válida") << Ajuste([](auto&) {}) << std::optional<FalhaMovimento>();
    // 1: the sale question first, even before a missing choice.
    QTest::newRow("1 venda sem resposta")
        << Ajuste([](auto& e) {
               // The mine is removed as well, to show that the unanswered question is the failure
               // reported.
               e.vendaVisivel = true;
               e.minaEscolhida = false;
           })
        << falha(0,
                 QStringLiteral(
                     "Por favor, indique se houve venda bruta de minério para Usina localizada dentro da mina."),
                 vbInformation, A::FrameVenda);
    // Mine and process are both missing; only the mine is reported because it is tried first.
    QTest::newRow("2 mina") << Ajuste([](auto& e) { e.minaEscolhida = e.processoEscolhido = false; })
                            << obrigatorio(A::Mina);
    QTest::newRow("3 processo") << Ajuste([](auto& e) { e.processoEscolhido = false; }) << obrigatorio(A::Processo);
    QTest::newRow("4 município") << Ajuste([](auto& e) { e.municipioEscolhido = false; }) << obrigatorio(A::Municipio);
    QTest::newRow("5 minério") << Ajuste([](auto& e) { e.minerioEscolhido = false; }) << obrigatorio(A::Minerio);
    QTest::newRow("6 terreno") << Ajuste([](auto& e) { e.terrenoNao = false; }) << obrigatorio(A::Terreno);
    // Spaces alone count as blank.
    QTest::newRow("7 estoque inicial em branco")
        << Ajuste([](auto& e) { e.estoqueInicial = QStringLiteral("  "); }) << obrigatorio(A::EstoqueInicial);
    QTest::newRow("8 ajuste sem sinal") << Ajuste([](auto& e) { e.ajuste = QStringLiteral("5"); })
                                        << falha(0,
                                                 QStringLiteral(
                                                     "Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-)."),
                                                 vbCritical, A::Sinal);
    QTest::newRow("8 ajuste 0 sem sinal")
        << Ajuste([](auto& e) { e.ajuste = QStringLiteral("0"); }) << std::optional<FalhaMovimento>();
    // The adjustment is judged by its number, not by its text: "0,00" needs no sign, just like
    // "0".
    QTest::newRow("8 ajuste 0,00 sem sinal")
        << Ajuste([](auto& e) { e.ajuste = QStringLiteral("0,00"); }) << std::optional<FalhaMovimento>();
    QTest::newRow("8 ajuste com sinal") << Ajuste([](auto& e) {
        e.ajuste = QStringLiteral("5");
        e.sinalMenos = true;
    }) << std::optional<FalhaMovimento>();
    // 9 and 10: a paralysed or not started process, and one without a recorded situation.
    QTest::newRow("9 paralisada, só um valor de venda") << Ajuste([](auto& e) {
        Paralisada(e);
        e.estoqueInicial = QStringLiteral("0,00");
        e.meses = {};
        e.meses[F::ValorTransfTransformacao][5] = 1;
    }) << falha(0, kGrades, vbCritical, A::Grades);
    // With zero stock and empty grids a paralysed process has nothing to refuse.
    QTest::newRow("9 paralisada, grades vazias") << Ajuste([](auto& e) {
        Paralisada(e);
        e.estoqueInicial = QStringLiteral("0");
        e.meses = {};
    }) << std::optional<FalhaMovimento>();
    // An empty situation is treated like a paralysed one. The production and sales refused here
    // are those already present in Valida().
    QTest::newRow("9 sem situação registrada") << Ajuste([](auto& e) {
        e.situacaoOperacional.reset();
        e.estoqueInicial = QStringLiteral("0");
    }) << falha(0, kGrades, vbCritical, A::Grades);
    // A stock of 50 puts check 9 out of play, and the production of 10 from Valida() is then
    // refused by check 10.
    QTest::newRow("10 paralisada com produção") << Ajuste([](auto& e) {
        Paralisada(e);
        e.estoqueInicial = QStringLiteral("50");
    }) << falha(0, kProducao, vbCritical, A::Producao);
    // Only production is cleared. The sale of 20 worth 200 stays and is accepted, since a stopped
    // mine may still sell from stock.
    QTest::newRow("10 paralisada, vende o estoque") << Ajuste([](auto& e) {
        Paralisada(e);
        e.estoqueInicial = QStringLiteral("50");
        e.meses[F::QtdProducao] = {};
    }) << std::optional<FalhaMovimento>();
    // The final stock is refused as mandatory but with no control to mark, hence the target
    // Nenhum.
    QTest::newRow("11 estoque final em branco")
        << Ajuste([](auto& e) { e.estoqueFinal.clear(); }) << obrigatorio(A::Nenhum);
    // April has a consumption quantity and no value. The cell reported is the empty one, the
    // value, so that the focus lands where the user has to type.
    QTest::newRow("12 quantidade sem valor") << Ajuste([](auto& e) { e.meses[F::QtdConsumo][3] = 1; }) << [&] {
        auto f = falha(0, kPares, vbCritical, A::Celula);
        f->figura = F::ValorConsumo;
        f->mes = 3;
        return f;
    }();
    QTest::newRow("13 estoque final negativo")
        << Ajuste([](auto& e) { e.estoqueFinal = QStringLiteral("-0,5"); })
        << falha(0, QStringLiteral("Valor do Estoque Final não pode ser negativo"), vbCritical, A::Refresca);
    // Zero is the lowest final stock accepted; only a number below it is refused.
    QTest::newRow("13 estoque final zero")
        << Ajuste([](auto& e) { e.estoqueFinal = QStringLiteral("0,00"); }) << std::optional<FalhaMovimento>();
    QTest::newRow("14 sem substância") << Ajuste([](auto& e) { e.substanciasListadas = 0; })
                                       << obrigatorio(A::Substancia);
    // 15: the missing contained quantity before the grade above 100 %.
    QTest::newRow("15 falta contido") << Ajuste([](auto& e) {
        // The third substance lacks its contained quantity while the first has a grade above 100
        // %. The expected index 2 shows which of the two is reported.
        e.substanciasListadas = 3;
        e.teorAcima100 = 0;
        e.faltaContido = 2;
    })
                                      << [&] {
                                             auto f = obrigatorio(A::Contido);
                                             f->substancia = 2;
                                             return f;
                                         }();
    // Both grade limits are exceeded, by different substances: message 183 for index 0 comes
    // before message 184 for index 1.
    QTest::newRow("15 teor acima de 100") << Ajuste([](auto& e) {
        e.teorAcima100 = 0;
        e.teorAcimaMilhao = 1;
    })
                                          << [&] {
                                                 auto f = falha(183, {}, vbCritical, A::Contido);
                                                 f->substancia = 0;
                                                 return f;
                                             }();
    QTest::newRow("15 teor acima de um milhão") << Ajuste([](auto& e) { e.teorAcimaMilhao = 1; }) << [&] {
        auto f = falha(184, {}, vbCritical, A::Contido);
        f->substancia = 1;
        return f;
    }();
    // 16: the plants of the transfer dialog.
    QTest::newRow("16 venda Não, usinas quaisquer") << Ajuste([](auto& e) {
        e.vendaVisivel = e.vendaNao = true;
        // With the answer "Não" the plants aren't compared at all: 999 passes although the grid
        // has no treatment.
        e.transferencias = {T::daMina(1, {}, 999, {})};
    }) << std::optional<FalhaMovimento>();
    // Answering "Sim" demands at least one plant in the dialog, even though the sales themselves
    // are complete.
    QTest::newRow("16 venda Sim sem usina")
        << Ajuste(venda)
        << falha(0,
                 QStringLiteral(
                     "Não existe quantidade de Minério Vendido para usina(s) declarado em alimentação da usina."),
                 vbCritical, A::Transferencia);
    // Plants inside and outside the mine hold 70 here, far above the 20 sold, and still pass. They
    // satisfy the demand for a plant but aren't weighed against the sales.
    QTest::newRow("16 venda Sim, só usinas marcadas") << Ajuste([&venda](auto& e) {
        venda(e);
        e.transferencias = {T::daMina(1, {}, 30, {}), T::foraDaMina(2, {}, 40, {})};
    }) << std::optional<FalhaMovimento>();
    // Only plants without a location are summed against the sales: 15 + 5.01 = 20.01, just above
    // the 20 sold in January.
    QTest::newRow("16 venda Sim acima das vendas")
        << Ajuste([&venda](auto& e) {
               venda(e);
               e.transferencias = {T::semLocal(1, {}, 15, {}), T::semLocal(2, {}, 5.01, {})};
           })
        << falha(0,
                 QStringLiteral("A quantidade de minério vendido para a usina considerada excede o valor declarado na "
                                "coluna 'Vendas'."),
                 vbCritical, A::Transferencia);
    // A transfer without treatment is enough to require plants. This refusal carries the
    // information icon, unlike the mismatches below.
    QTest::newRow("16 tratamento sem usina")
        << Ajuste([&tratamento](auto& e) { tratamento(e, 0, 5); })
        << falha(0,
                 QStringLiteral("Havendo Tratamento e/ou Transferência(s), antes de salvar os "
                                "dados da Movimentação bruta, é necessário informar qual(is) "
                                "(a)s usina(s) de destino e a(s) quantidade(s) de minério "
                                "envolvida(s) nesta(s) operação(ões). Clique no botão "
                                "'Alimentação das Usinas'."),
                 vbInformation, A::Transferencia);
    // Plants inside the mine must add up to the treatment, 10, and those outside it to the
    // transfer, 5.
    QTest::newRow("16 usinas de acordo") << Ajuste([&tratamento](auto& e) {
        tratamento(e, 10, 5);
        e.transferencias = {T::daMina(1, {}, 10, {}), T::foraDaMina(2, {}, 5, {})};
    }) << std::optional<FalhaMovimento>();
    // Sums compared as the footers show them: 0,1 + 0,2 is 0,30.
    QTest::newRow("16 somas decimais") << Ajuste([&tratamento](auto& e) {
        // In binary floating point 0.1 + 0.2 isn't exactly 0.3, so comparing the raw sums would
        // refuse a correct entry.
        tratamento(e, 0.3, 0);
        e.transferencias = {T::daMina(1, {}, 0.1, {}), T::daMina(2, {}, 0.2, {})};
    }) << std::optional<FalhaMovimento>();
    // The grand totals agree, 15 on both sides, so the check goes on to the separate sums, where 5
    // against a treatment of 10 is refused first.
    QTest::newRow("16 usinas trocadas") << Ajuste([&tratamento](auto& e) {
        tratamento(e, 10, 5);
        e.transferencias = {T::daMina(1, {}, 5, {}), T::foraDaMina(2, {}, 10, {})};
    }) << falha(0, kTratamento, vbCritical, A::Transferencia);
    // The plant without a location counts in the grand total, 10 + 4 + 1 = 15, but not in the
    // transfer, which is left with 4 against 5.
    QTest::newRow("16 transferência diferente") << Ajuste([&tratamento](auto& e) {
        tratamento(e, 10, 5);
        e.transferencias = {T::daMina(1, {}, 10, {}), T::foraDaMina(2, {}, 4, {}), T::semLocal(3, {}, 1, {})};
    }) << falha(0, kTransferencia, vbCritical, A::Transferencia);
    // The treatment sum differs here too, 1 against 0, yet the message is the one about the total:
    // the grand total is compared before the separate sums.
    QTest::newRow("16 usina sem tratamento") << Ajuste([](auto& e) { e.transferencias = {T::daMina(1, {}, 1, {})}; })
                                             << falha(0, kTotal, vbCritical, A::Transferencia);
}

void TstCriticaProducaoBruta::checagens()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(std::optional<FalhaMovimento>, esperada);
    // Every row starts from a fresh valid line, so no adjustment carries over to the next.
    EntradaCriticaMovimento entrada = Valida();
    ajuste(entrada);
    QCOMPARE(CriticaMovimentacao(entrada), esperada);
}

void TstCriticaProducaoBruta::pares_data()
{
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<int>("figura"); // -1: every pair complete
    QTest::addColumn<int>("mes");
    // The December quantity of 0.004 has no value, yet the pairs count as complete: an amount that
    // shows as 0,00 with two decimals is taken as zero.
    QTest::newRow("completos") << Ajuste([](auto& e) { e.meses[F::QtdTransfTransformacao][11] = 0.004; }) << -1 << -1;
    // A March sale without value and a February consumption value without quantity: months first.
    QTest::newRow("meses antes dos pares") << Ajuste([](auto& e) {
        // In both months one half is missing. The February cell wins although sales come before
        // consumption within a month.
        e.meses[F::QtdVenda][2] = 5;
        e.meses[F::ValorConsumo][1] = 7;
    }) << static_cast<int>(F::QtdConsumo) << 1;
    // Both May pairs lack their quantity, so only the order of the pairs within the month decides,
    // and the sale is reported.
    QTest::newRow("venda antes do consumo no mês") << Ajuste([](auto& e) {
        e.meses[F::ValorConsumo][4] = 7;
        e.meses[F::ValorVenda][4] = 3;
    }) << static_cast<int>(F::QtdVenda) << 4;
    QTest::newRow("transferência sem valor") << Ajuste([](auto& e) { e.meses[F::QtdTransfTransformacao][6] = 2; })
                                             << static_cast<int>(F::ValorTransfTransformacao) << 6;
}

void TstCriticaProducaoBruta::pares()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(int, figura);
    QFETCH(int, mes);
    // The input isn't taken from Valida(), so the grids hold only what the row puts in them.
    EntradaCriticaMovimento entrada;
    ajuste(entrada);
    const auto celula = DadosGridOK(entrada.meses);
    // The -1 in the table stands for no cell, so presence is compared first; the guard below keeps
    // an empty result from being dereferenced.
    QCOMPARE(celula.has_value(), figura >= 0);
    if (celula) {
        QCOMPARE(static_cast<int>(celula->figura), figura);
        QCOMPARE(celula->mes, mes);
    }
}

// Each refusal as the screen shows it: what is painted (a field its background, frames, options and labels their
// face), the grid columns, the cell, the list entry, the focus.
void TstCriticaProducaoBruta::naTela_data()
{
    QTest::addColumn<FalhaMovimento>("movimento");
    QTest::addColumn<Falha>("esperada");
    const QString sinal = QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-).");
    const auto campo = [](A alvo) { return FalhaMovimento{109, {}, vbCritical, alvo}; };
    // For a simple field the control painted is also the one that gets the focus, so one name
    // serves both.
    const auto marca = [](const QString& nome) { return Falha::Numero(109).pinta({nome}).focaliza(nome); };
    // The land question paints its label, frame and both options, while the focus goes to the
    // "Sim" option alone.
    const auto terreno = QStringList{QStringLiteral("lblProdterrenoTerc"), QStringLiteral("FraMinerioTerceiro"),
                                     QStringLiteral("optProdTerrenoNao"), QStringLiteral("optProdTerrenoSim")};
    Falha grades = Falha::Texto(kGrades);
    // Painting starts at column 1 in both grids and leaves column 0 alone. The quantity grid has
    // six columns to paint, the value grid three.
    for (int c = 1; c <= 6; ++c)
        grades.pintaColuna(QStringLiteral("TdbGridProd"), c);
    for (int c = 1; c <= 3; ++c)
        grades.pintaColuna(QStringLiteral("TdbGridProdVlr"), c);
    grades.focaliza(QStringLiteral("TdbGridProd"));

    // The text is arbitrary: the screen mapping must pass text and icon through unchanged and
    // choose the controls from the target only.
    QTest::newRow("venda") << FalhaMovimento{0, QStringLiteral("Responda."), vbInformation, A::FrameVenda}
                           << Falha::Texto(QStringLiteral("Responda."), vbInformation)
                                  .pinta({QStringLiteral("Frame2"), QStringLiteral("optNaoDestino"),
                                          QStringLiteral("optSimDestino"), QStringLiteral("Label3")})
                                  .focaliza(QStringLiteral("optSimDestino"));
    QTest::newRow("mina") << campo(A::Mina) << marca(QStringLiteral("cmbMina"));
    QTest::newRow("processo") << campo(A::Processo) << marca(QStringLiteral("cmbVELM"));
    QTest::newRow("município") << campo(A::Municipio) << marca(QStringLiteral("cmbMunicipio"));
    QTest::newRow("minério") << campo(A::Minerio) << marca(QStringLiteral("cmbMinerio"));
    QTest::newRow("substância") << campo(A::Substancia) << marca(QStringLiteral("cmbSubstancia"));
    QTest::newRow("estoque inicial") << campo(A::EstoqueInicial) << marca(QStringLiteral("txtEstInicial"));
    QTest::newRow("terreno") << campo(A::Terreno)
                             << Falha::Numero(109).pinta(terreno).focaliza(QStringLiteral("optProdTerrenoSim"));
    QTest::newRow("sinal") << FalhaMovimento{0, sinal, vbCritical, A::Sinal}
                           << Falha::Texto(sinal)
                                  .pinta({QStringLiteral("Option1"), QStringLiteral("Option2")})
                                  .focaliza(QStringLiteral("Option1"));
    QTest::newRow("grades") << FalhaMovimento{0, kGrades, vbCritical, A::Grades} << grades;
    // Only the production column is painted, since the other columns may be filled when there is
    // stock.
    QTest::newRow("produção") << FalhaMovimento{0, kProducao, vbCritical, A::Producao}
                              << Falha::Texto(kProducao)
                                     .pintaColuna(QStringLiteral("TdbGridProd"), 1)
                                     .focaliza(QStringLiteral("TdbGridProd"));
    // The figure decides the grid: quantities are marked in TdbGridProd and values in
    // TdbGridProdVlr. A marked cell has no separate paint or focus call.
    QTest::newRow("célula de quantidade") << FalhaMovimento{0, kPares, vbCritical, A::Celula, F::QtdConsumo, 4}
                                          << Falha::Texto(kPares).marcaCelula(QStringLiteral("TdbGridProd"), 4, 4);
    QTest::newRow("célula de valor") << FalhaMovimento{0, kPares, vbCritical, A::Celula, F::ValorConsumo, 2}
                                     << Falha::Texto(kPares).marcaCelula(QStringLiteral("TdbGridProdVlr"), 2, 2);
    // Figure and month only fill the positions before the substance index 3. That index selects
    // the list entry, so the contained quantity painted belongs to the substance at fault.
    QTest::newRow("contido") << FalhaMovimento{110, {}, vbCritical, A::Contido, F::QtdProducao, -1, 3}
                             << Falha::Numero(110)
                                    .pinta({QStringLiteral("txtResMedCont")})
                                    .selecionaItem(QStringLiteral("lstSubstancia"), 3)
                                    .focaliza(QStringLiteral("txtResMedCont"));
    QTest::newRow("transferência") << FalhaMovimento{0, kTotal, vbInformation, A::Transferencia}
                                   << Falha::Texto(kTotal, vbInformation)
                                          .pinta({QStringLiteral("cmdTransferencia")})
                                          .focaliza(QStringLiteral("cmdTransferencia"));
    // Refresca gives the bare message here, with no control painted or focused; the same goes for
    // Nenhum below.
    QTest::newRow("refresca") << FalhaMovimento{0, kTratamento, vbCritical, A::Refresca} << Falha::Texto(kTratamento);
    QTest::newRow("nenhum") << campo(A::Nenhum) << Falha::Numero(109);
}

void TstCriticaProducaoBruta::naTela()
{
    QFETCH(FalhaMovimento, movimento);
    QFETCH(Falha, esperada);
    // The whole screen failure is compared at once, so an extra painted control or a wrong focus
    // fails the row as surely as a wrong message.
    QCOMPARE(FalhaNaTela(movimento), esperada);
}

// Both steps under test take and return plain values, so no application object or open window is
// needed.
QTEST_APPLESS_MAIN(TstCriticaProducaoBruta)
#include "tst_criticaproducaobruta.moc"
