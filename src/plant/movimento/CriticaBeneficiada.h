#pragma once
// What the movement screen decides about a beneficiated line before it stores it, apart from its widgets: the
// question on an initial stock without any movement, the transfers to other plants against the transfer
// column, and the question that drops the stored transfers of an emptied column. Plain functions over the
// year totals and the list of transfers; each answer names the message the screen shows.

#include "plant/movimento/MovimentoBeneficiado.h"

#include <QString>

#include <optional>

namespace zev::usina {

// PermitirSalvar: true when the question below must be asked (an initial stock above zero and all eight
// totals zero); a blank initial stock asks nothing (the checks refuse it).
bool PerguntaEstoqueSemMovimento(const std::optional<double>& estoqueInicial, const MesesBeneficiados& meses);
QString TextoEstoqueSemMovimento();

// Existe_Transferencia: a stored line whose transfer column now totals zero while it still lists transfers.
bool PerguntaRetirarTransferencias(const MesesBeneficiados& meses, const MatrizTransfBeneficiada& transferencias);
QString TextoRetirarTransferencias();

// ErroEmTransferencia: the transfer column totals something and no plant is listed (information icon), or the
// listed quantities do not add up to the column's total as the footer shows it (critical icon).
enum class FalhaTransferencias { Nenhuma, SemTransferencias, Divergente };
FalhaTransferencias ErroEmTransferencia(const MesesBeneficiados& meses, const MatrizTransfBeneficiada& transferencias);
QString MensagemFalhaTransferencias(FalhaTransferencias falha);

// What the check before saving reads of the screen: the three choices, the stock fields as typed and computed, the
// adjustment's sign, the twelve months of both grids, the listed substances (in the list's order) with what their
// fields hold, the names of those the product's KVT substances do not cover, and the transfers to other plants.
struct SubstanciaCriticada {
    bool comContido = false; // the substance takes a contained quantity (its contained unit is known)
    std::optional<double> contido;
    std::optional<double> teor;
    QString unidadeTeor; // as its label shows it: the unit, a blank and the symbol
};
struct EntradaCriticaBeneficiada {
    bool usinaEscolhida = false;
    bool minerioEscolhido = false;
    bool produtoEscolhido = false;
    QString estoqueInicial;
    QString estoqueFinal;
    QString ajuste;
    bool sinalMais = false;
    bool sinalMenos = false;
    QString estoqueFinalReal;
    MesesBeneficiados meses;
    QList<SubstanciaCriticada> substancias;
    QString substanciasInvalidas;
    MatrizTransfBeneficiada transferencias;
};

enum class AlvoBeneficiada {
    Nenhum,          // nothing marked
    Usina,           // cmbUsina
    Minerio,         // cmbMinerio
    Produto,         // cmbProdBeneficiado
    EstoqueInicial,  // txtEstInicial, marked and focused
    Celula,          // the cell of `figura` in month `mes` marked and focused
    Sinal,           // OptSoma and OptSubtrai
    Substancia,      // cmbSubstancia
    ListaSubstancia, // lstSubstancia
    Contido,         // the list's entry `substancia` selected and shown, txtResMedCont marked and focused
    Transferencia,   // cmdTransferencia shown, marked and focused
};

struct FalhaBeneficiada {
    int mensagem = 0; // number in the message table; 0 when texto holds the message
    QString texto;
    int icone = 0;
    AlvoBeneficiada alvo = AlvoBeneficiada::Nenhum;
    FiguraBeneficiada figura = FiguraBeneficiada::QtdProducao;
    int mes = -1;
    int substancia = -1;
    friend bool operator==(const FalhaBeneficiada&, const FalhaBeneficiada&) = default;
};

// CriticaMovimentacao: the first failing check, in the order the screen asks them; nothing when the line may be
// stored. A grade is checked against its limit as computed, so it is the contained quantity that is marked.
std::optional<FalhaBeneficiada> CriticaMovimentacao(const EntradaCriticaBeneficiada& entrada);

// The notice after a line with a transfer for treatment was stored.
QString TextoAvisoAlimentarDestino();

} // namespace zev::usina
