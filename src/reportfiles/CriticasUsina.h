#pragma once
// The beneficiation chapter of the completeness check ("Beneficiamento"), run when the report's titles hold a
// substance other than mineral water: the plants' owners and basic data, their feed and mass balance, beneficiated
// production and its CFEM, the consumer market of their products, investments, labour, environment and treatment
// cost. Every check is one query over the report; each offending row adds a line naming the plant and its owner
// (and what the check is about) under the check's listing kind.

#include "reportfiles/Pendencias.h"

namespace zev {

CapituloCritica CapituloBeneficiamento();

// The chapter's checks in the order they run.
const QList<Critica>& CriticasBeneficiamento();

// The line an offending row lists under a listing kind of this chapter; nothing for a kind that lists no line.
std::optional<QString> LinhaUsina(int pesquisa, const QSqlRecord& linha);

} // namespace zev
