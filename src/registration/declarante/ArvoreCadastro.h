#pragma once
// The chapters a report gains when its declarant is first stored: the company composition (companies
// only), the responsible persons, the mining-rights module with its legal characterization, and the
// closing chapter, which stays the root's last child whatever is added before it.

#include "controls/TelaCapitulo.h"

namespace zev {

// Adds the chapters every stored report has (the composition node only for a company), skipping those
// already in the tree, so that it may run any number of times.
void CresceArvoreCadastro(JanelaPrincipal& janela, bool empresa);

// Makes "C1.9.1" the root's last child: it is taken out when present and added again.
void RecolocaInformacoesComplementares(JanelaPrincipal& janela);

} // namespace zev
