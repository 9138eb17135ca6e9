#pragma once
// The chapters a report gains when its declarant is first stored: the company composition (companies
// only), the responsible persons, the mining-rights module with its legal characterization, and the
// closing chapter, which stays the root's last child whatever is added before it.

#include "controls/TelaCapitulo.h"

#include <QString>

#include <functional>

namespace zev {

// Adds a chapter node as the last child of `pai`; false when the tree refuses it (the key is there
// already or the parent is missing). The program hands the main window's tree operation to the
// registration screens through their factories.
using AdicionaNoArvore = std::function<bool(const QString& pai, const QString& chave, const QString& legenda)>;

// Adds the chapters every stored report has (the composition node only for a company), skipping those
// already in the tree, so that it may run any number of times.
void CresceArvoreCadastro(const AdicionaNoArvore& adiciona, bool empresa);

// Makes "C1.9.1" the root's last child: it is taken out when present and added again.
void RecolocaInformacoesComplementares(JanelaPrincipal& janela, const AdicionaNoArvore& adiciona);

} // namespace zev
