#pragma once
// The grouping of the report's mineral-water titles into its mineral-water complexes (chapter node C1.4.1.2):
// the shared grouping screen with the complexes' profile.

#include "unidades/agrupamento/TelaAgrupamento.h"

namespace zev {

class frmAguaAgrupamento : public TelaAgrupamento {
    Q_OBJECT
public:
    explicit frmAguaAgrupamento(QWidget* parent = nullptr);
};

} // namespace zev
