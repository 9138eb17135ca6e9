#pragma once
// The projection and characteristics of the raw production (node C1.2.1.5.2): for each ore of each mine of the
// report, the raw production projected for the three years after the base year, the ore's physical and chemical
// characteristics and the by-product substances it carries. The shared projection screen does the work; this one
// gives it the mine's tables, captions and lists.

#include "unidades/projecao/TelaProjecao.h"

namespace zev {

class frmProducaoBrutaProjCaract : public TelaProjecao {
    Q_OBJECT
public:
    explicit frmProducaoBrutaProjCaract(QWidget* parent = nullptr);
};

} // namespace zev
