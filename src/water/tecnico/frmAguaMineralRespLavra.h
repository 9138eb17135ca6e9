#pragma once
// The mineral-water technician chapter (node C1.4.1.5): the technician screen of the report's bottling complexes
// and spas.

#include "unidades/tecnico/TelaTecnicoLavra.h"

namespace zev {

class frmAguaMineralRespLavra : public TelaTecnicoLavra {
    Q_OBJECT
public:
    explicit frmAguaMineralRespLavra(QWidget* parent = nullptr);
};

} // namespace zev
