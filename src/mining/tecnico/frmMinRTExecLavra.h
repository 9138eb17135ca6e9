#pragma once
// The mine technician chapter (node C1.2.1.4): the technician screen of the report's mines.

#include "unidades/tecnico/TelaTecnicoLavra.h"

namespace zev {

class frmMinRTExecLavra : public TelaTecnicoLavra {
    Q_OBJECT
public:
    explicit frmMinRTExecLavra(QWidget* parent = nullptr);
};

} // namespace zev
