#pragma once
// The mining chapter of the completeness check ("Lavra"), run when the report's titles hold a substance other
// than mineral water: each mine's basic data, its titles, ores, geology and research, reserves and their
// correlations, its technicians, raw production and its CFEM, consumer market, investments, labour,
// environment and costs. Every check is one query over the report; each offending row adds a line naming the
// mine (and what the check is about) under the check's listing kind.

#include "reportfiles/Pendencias.h"

namespace zev {

CapituloCritica CapituloLavra();

// The chapter's checks in the order they run: the mine basic-data screen first, then the titles, resources,
// research, correlation and technicians, then production, CFEM, market, investments, labour, environment and
// costs.
QList<Critica> CriticasLavra();
const QList<Critica>& CriticasLavraDadosBasicos();
const QList<Critica>& CriticasLavraRecursos();
const QList<Critica>& CriticasLavraProducao();

// The line an offending row lists under a listing kind of this chapter (its fields read by column name, an
// empty field adding nothing); nothing for a kind that lists no line.
std::optional<QString> LinhaMina(int pesquisa, const QSqlRecord& linha);

// The listing of one finding: LinhaMina, but a row of kind 0 whose mine is the one listed just before it adds no
// line. Each finding takes a listing of its own.
Listagem ListagemLavra();

} // namespace zev
