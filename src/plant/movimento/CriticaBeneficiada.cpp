/*
 * Decides from year totals, typed text and the transfer list whether a beneficiated line may be
 * stored, and picks the message for the screen. CriticaMovimentacao walks its checks in a fixed
 * order and stops at the first failure; its last check is ErroEmTransferencia, whose answer
 * MensagemFalhaTransferencias turns into text. The two Pergunta functions stand apart: they only
 * say whether a question is due, and the matching Texto function gives its wording. No state is
 * kept between calls.
 */
#include "plant/movimento/CriticaBeneficiada.h"

#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "unidades/movimento/CalculoMovimento.h"

namespace zev::usina {

using F = FiguraBeneficiada;

bool PerguntaEstoqueSemMovimento(const std::optional<double>& estoqueInicial, const MesesBeneficiados& meses)
{
    // A blank and a zero stock both end here, and the value is read only after the test that there
    // is one.
    if (!estoqueInicial || *estoqueInicial <= 0)
        return false;
    // The loop runs over the enum's numbers from 0 to kFigurasBeneficiadas - 1, so the figures
    // must stay numbered without gaps. Values count as well as quantities: a stock of 10 with only
    // a sale value of 5 asks nothing.
    for (int f = 0; f < kFigurasBeneficiadas; ++f)
        if (meses.total(static_cast<F>(f)) != 0)
            return false;
    return true;
}

QString TextoEstoqueSemMovimento()
{
    return QStringLiteral("Estoque Inicial do Produto informado e não há nenhuma informação de Produção, Venda, "
                          "Consumo, Transferência para Tratamento ou Transferência para Transformação. Prosseguir?");
}

// When the list is kept while the column totals zero, ErroEmTransferencia compares the list's sum
// with zero and answers Divergente, unless the quantities themselves add up to zero.
bool PerguntaRetirarTransferencias(const MesesBeneficiados& meses, const MatrizTransfBeneficiada& transferencias)
{
    return meses.total(F::QtdTratamento) == 0 && !transferencias.isEmpty();
}

QString TextoRetirarTransferencias()
{
    return QStringLiteral("As informações de alimentação da usina referentes à transferência p/ tratatamento serão "
                          "excluídas. Deseja prosseguir?");
}

FalhaTransferencias ErroEmTransferencia(const MesesBeneficiados& meses, const MatrizTransfBeneficiada& transferencias)
{
    const double coluna = meses.total(F::QtdTratamento);
    if (transferencias.isEmpty())
        return coluna != 0 ? FalhaTransferencias::SemTransferencias : FalhaTransferencias::Nenhuma;
    // Added in fixed point and compared at the two decimals the footer shows.
    double soma = 0;
    for (const TransferenciaBeneficiada& t : transferencias)
        soma = ArredondaMoeda(soma + ArredondaMoeda(t.quantidade));
    // Transfers of 10.5 and 4.5 agree with a column of 15; against a column of 14 they give
    // Divergente.
    return IguaisNasCasas(soma, coluna, 2) ? FalhaTransferencias::Nenhuma : FalhaTransferencias::Divergente;
}

QString MensagemFalhaTransferencias(FalhaTransferencias falha)
{
    switch (falha) {
    case FalhaTransferencias::SemTransferencias:
        return QStringLiteral("Havendo Tratamento, antes de salvar os dados da Produção Beneficiada, é necessário "
                              "informar os dados referentes às operações de Transferência e/ou Tratamento.Clique no "
                              "botão 'Alimentação das Usinas'.");
    case FalhaTransferencias::Divergente:
        return QStringLiteral("Quantidade de Transferência Informada não corresponde à cadastrada em Dados de "
                              "Alimentação das Usinas.");
    case FalhaTransferencias::Nenhuma:
        break;
    }
    return {};
}

QString TextoAvisoAlimentarDestino()
{
    return QStringLiteral("Havendo Transferência entre Usinas, será necessário alimentar a usina de Destino antes de "
                          "efetuar qualquer movimentação deste. Para alimentá-la, basta ir à tela: "
                          "'Alimentação/Balanço de Massa da Usina'.");
}

std::optional<FalhaBeneficiada> CriticaMovimentacao(const EntradaCriticaBeneficiada& e)
{
    using A = AlvoBeneficiada;
    using F = FiguraBeneficiada;
    // Failures with a numbered message leave the text empty, and those with their own text carry
    // number 0, so a reader of FalhaBeneficiada can tell which of the two to show.
    const auto numero = [](int n, A alvo) { return FalhaBeneficiada{n, {}, platform::vbCritical, alvo}; };
    const auto texto = [](const QString& t, A alvo) { return FalhaBeneficiada{0, t, platform::vbCritical, alvo}; };
    if (!e.usinaEscolhida)
        return numero(109, A::Usina);
    if (!e.minerioEscolhido)
        return numero(109, A::Minerio);
    if (!e.produtoEscolhido)
        return numero(109, A::Produto);
    if (e.estoqueInicial.trimmed().isEmpty())
        return numero(109, A::EstoqueInicial);
    // clang-format off
    static const std::pair<F, F> pares[] = {
        {F::QtdVenda, F::ValorVenda},
        {F::QtdConsumo, F::ValorConsumo},
        {F::QtdTransfTransformacao, F::ValorTransfTransformacao},
    };
    // clang-format on
    QList<std::pair<const MesesFigura*, const MesesFigura*>> figuras;
    // The list is filled in the order of pares, so the index in the answer of
    // PrimeiroParIncompleto serves both. It holds pointers into e.meses, which outlives this call.
    for (const auto& [q, v] : pares)
        figuras.append(std::pair{&e.meses[q], &e.meses[v]});
    if (const auto par = mineracao::PrimeiroParIncompleto(figuras)) {
        FalhaBeneficiada f = texto(QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o "
                                                  "correspondente Valor ou vice-versa.Favor corrigir, observando o "
                                                  "foco."),
                                   A::Celula);
        // With primeiroZero set the target is the pair's quantity, otherwise its value; for par 0
        // that is QtdVenda or ValorVenda.
        f.figura = par->primeiroZero ? pares[par->par].first : pares[par->par].second;
        f.mes = par->mes;
        return f;
    }
    if (e.estoqueFinal.trimmed().isEmpty())
        return numero(109, A::Nenhum);
    if (ValorNumerico(e.estoqueFinal) < 0)
        return texto(QStringLiteral("Valor do Estoque Final não pode ser negativo"), A::Nenhum);
    if (!mineracao::SemAjuste(e.ajuste) && !e.sinalMais && !e.sinalMenos)
        return texto(QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-)."), A::Sinal);
    if (ValorNumerico(e.estoqueFinalReal) < 0)
        return texto(QStringLiteral("O Estoque Final Real não pode ser negativo"), A::Nenhum);
    if (e.substancias.isEmpty())
        return numero(109, A::Substancia);
    if (!e.substanciasInvalidas.isEmpty())
        return texto(QStringLiteral("As substâncias ") + e.substanciasInvalidas +
                         QStringLiteral(" possuem substâncias KVT diferente da substância KVT do Produto "
                                        "Beneficiado, exclua-as."),
                     A::ListaSubstancia);
    const auto naSubstancia = [](FalhaBeneficiada f, int k) {
        f.substancia = k;
        return f;
    };
    // Substances without comContido are passed over, here and in the grade check: their blank
    // contained quantity is no failure.
    for (int k = 0; k < e.substancias.size(); ++k)
        if (e.substancias[k].comContido && !e.substancias[k].contido)
            return naSubstancia(numero(109, A::Contido), k);
    // The limits form the outer loop, so message 183 for the last substance comes before message
    // 184 for the first. A blank grade counts as 0 in the test.
    for (const auto& [limite, mensagem] :
         {std::pair{mineracao::LimiteTeor::Acima100, 183}, std::pair{mineracao::LimiteTeor::AcimaMilhao, 184}})
        for (int k = 0; k < e.substancias.size(); ++k) {
            const SubstanciaCriticada& s = e.substancias[k];
            if (s.comContido && mineracao::LimiteExcedido(s.teor.value_or(0), s.unidadeTeor) == limite)
                return naSubstancia(numero(mensagem, A::Contido), k);
        }
    const FalhaTransferencias transferencias = ErroEmTransferencia(e.meses, e.transferencias);
    if (transferencias != FalhaTransferencias::Nenhuma)
        return FalhaBeneficiada{0, MensagemFalhaTransferencias(transferencias),
                                transferencias == FalhaTransferencias::SemTransferencias ? platform::vbInformation
                                                                                         : platform::vbCritical,
                                A::Transferencia};
    return std::nullopt;
}

} // namespace zev::usina
