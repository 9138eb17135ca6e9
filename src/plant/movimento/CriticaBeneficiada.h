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

// The notice after a line with a transfer for treatment was stored.
QString TextoAvisoAlimentarDestino();

} // namespace zev::usina
