#pragma once
// The labour, health and safety chapter of the report's plants (node C1.3.1.7): the shared labour screen with
// the plants' profile. A plant's rows carry its owner, copied from the plant's row when they are written.

#include "unidades/maoobra/TelaMaoObra.h"

namespace zev {

class frmUsinaMaoDeObra : public TelaMaoObra {
    Q_OBJECT
public:
    explicit frmUsinaMaoDeObra(QWidget* parent = nullptr);
};

} // namespace zev
