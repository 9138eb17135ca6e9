#pragma once
// The labour, health and safety chapter of the report's mineral-water complexes (node C1.4.1.11): the shared
// labour screen with the complexes' profile. The complexes' rows share the mines' tables, under IdAguaMineral.

#include "unidades/maoobra/TelaMaoObra.h"

namespace zev {

class frmAguaMineralMaoObra_Acidente : public TelaMaoObra {
    Q_OBJECT
public:
    explicit frmAguaMineralMaoObra_Acidente(QWidget* parent = nullptr);
};

} // namespace zev
