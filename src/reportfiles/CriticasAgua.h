#pragma once
// The mineral-water chapter of the completeness check ("Água Mineral"), run when the report's titles hold mineral
// water: the bottling complexes and spas, the grouping of titles into them, their sources and the sources'
// classification, the technicians, then the production movement and its CFEM, the consumer market, investments,
// labour, occupational diseases, costs and inputs. Every check is one query over the report; each offending row
// adds a line naming the complex (and what the check is about) under the check's listing kind.

#include "reportfiles/Pendencias.h"

namespace zev {

CapituloCritica CapituloAguaMineral();

// The chapter's checks in the order they run: complexes to technicians, then production to inputs.
QList<Critica> CriticasAguaMineral();
const QList<Critica>& CriticasAguaComplexos();
const QList<Critica>& CriticasAguaProducao();

// The line an offending row lists under a listing kind of this chapter; nothing for a kind that lists no line.
std::optional<QString> LinhaAgua(int pesquisa, const QSqlRecord& linha);

} // namespace zev
