#include "plant/movimento/CriticaBeneficiada.h"

#include "core/Numeros.h"

namespace zev::usina {

using F = FiguraBeneficiada;

bool PerguntaEstoqueSemMovimento(const std::optional<double>& estoqueInicial, const MesesBeneficiados& meses)
{
    if (!estoqueInicial || *estoqueInicial <= 0)
        return false;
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

} // namespace zev::usina
