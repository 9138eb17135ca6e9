#pragma once
// The first two chapters of the completeness check, run for every report: "Cadastro" (the declarant,
// its legal representatives and the person who prepares the report) and "Direitos Minerários" (the
// titles, their operational situation and their ownership condition).

#include "reportfiles/Pendencias.h"

namespace zev {

// The agency's public register of mining professionals, where the preparer's data may be published.
inline const QString kCadastroProfissionais = QStringLiteral("Cadastro de Profissionais da Mineração do VELM");

CapituloCritica CapituloCadastro();
CapituloCritica CapituloDireitosMinerarios();

// The checks of each chapter, in the order they run.
const QList<Critica>& CriticasCadastro();
const QList<Critica>& CriticasDireitosMinerarios();

} // namespace zev
