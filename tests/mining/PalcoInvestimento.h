#pragma once
// A main window for the mine investment screen as the tests drive it: a work area where the screen opens as
// the chapter dispatcher opens it.

#include "BaseInvestimento.h"
#include "JanelaTeste.h"
#include "MaosInvestimento.h"
#include "mining/investimento/frmMinCusInv.h"
namespace zev::teste {

class JanelaInvestimento : public JanelaTeste {
public:
    // Opens the screen of the report, as a click on node C1.2.1.12 does.
    frmMinCusInv* abre(const ChaveRelatorio& chave = R1) { return JanelaTeste::abre<frmMinCusInv>(chave); }
};

} // namespace zev::teste
