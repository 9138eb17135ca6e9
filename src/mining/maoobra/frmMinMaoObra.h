#pragma once
// The labour, health and safety chapter of the report's mines (node C1.2.1.10): the shared labour screen with
// the mines' profile.

#include "unidades/maoobra/TelaMaoObra.h"

namespace zev {

class frmMinMaoObra : public TelaMaoObra {
    Q_OBJECT
public:
    explicit frmMinMaoObra(QWidget* parent = nullptr);
};

} // namespace zev
