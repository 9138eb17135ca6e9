#pragma once
// The arithmetic of the mass balance (final stock and real final stock) and the checks before it is saved.

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::usina {

// A blank or "0" adjustment is no adjustment: it takes no sign.
bool SemAjuste(const QString& ajuste);

// Field texts as typed or shown (thousands points, decimal comma; empty counting 0).
struct EntradaEstoque {
    QString inicial;
    QString terceiros;
    QString proprias;
    QString tratado;
    QString ajuste;
    bool somar = false;
    bool subtrair = false;
};
// AtualizaEstoqueFinalMinerio: initial + third parties + own mines - treated.
double EstoqueFinal(const EntradaEstoque& e);
// The real final stock from the final stock shown: with "+" or "-" the adjustment applied; with a blank or "0"
// adjustment the final stock; a non-zero adjustment without a sign changes nothing (nullopt).
std::optional<double> EstoqueFinalReal(double final, const EntradaEstoque& e);

struct EntradaCriticaBalanco {
    bool usinaEscolhida = false;
    bool minerioEscolhido = false;
    bool sim = false;
    bool nao = false;
    QString tratado;
    QString inicial;
    QString ajuste;
    bool somar = false;
    bool subtrair = false;
    QString estoqueFinal;
    QString estoqueFinalReal;
    QString terceiros;
    qint64 transferencias = 0; // the transfers that feed the plant with the item
};

// CriticaBalancoMassa: the first failure, in the order the screen checks.
std::optional<Falha> CriticaBalancoMassa(const EntradaCriticaBalanco& e);

} // namespace zev::usina
