#pragma once
// The last four chapters of the completeness check: "Máquinas e Equipamentos", "Insumos", "Balanço Hídrico" and
// "Matriz Energética". They list the mines, plants and mineral-water complexes for which no machines, inputs, water
// balance or energy matrix is declared (their own or through a grouping or matrix they are members of), and the
// water balances and energy matrices that lack their own sources or base-year items.

#include "reportfiles/Pendencias.h"

namespace zev {

CapituloCritica CapituloMaquinasEquipamentos();
CapituloCritica CapituloInsumos();
CapituloCritica CapituloBalancoHidrico();
CapituloCritica CapituloMatrizEnergetica();

// Each chapter's checks in the order they run.
const QList<Critica>& CriticasMaquinasEquipamentos();
const QList<Critica>& CriticasInsumos();
const QList<Critica>& CriticasBalancoHidrico();
const QList<Critica>& CriticasMatrizEnergetica();

// The line an offending row lists: for the groupings' chapters (the machines' and the inputs'), or for the
// matrices' (the water balance's and the energy matrix's).
std::optional<QString> LinhaAgrupamento(int pesquisa, const QSqlRecord& linha);
std::optional<QString> LinhaMatriz(int pesquisa, const QSqlRecord& linha);

} // namespace zev
