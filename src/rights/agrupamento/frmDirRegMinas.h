#pragma once
// The grouping of the report's titles into its mines (chapter node C1.2.1.2): the shared grouping screen with
// the mines' profile.

#include "unidades/agrupamento/TelaAgrupamento.h"

namespace zev {

class frmDirRegMinas : public TelaAgrupamento {
    Q_OBJECT
public:
    explicit frmDirRegMinas(QWidget* parent = nullptr);
};

} // namespace zev
