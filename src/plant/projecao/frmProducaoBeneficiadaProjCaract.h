#pragma once
// The projection and characteristics of the beneficiated production (node C1.3.1.2.3): for each product of each
// plant of the report, the production projected for the three years after the base year, the product's physical and
// chemical characteristics and the by-product substances it carries. The shared projection screen does the work;
// this one gives it the plant's tables, captions and lists. A plant is known by its owner and its number: the owner
// is read from the plant's row when the plant is chosen.

#include "unidades/projecao/TelaProjecao.h"

namespace zev {

class frmProducaoBeneficiadaProjCaract : public TelaProjecao {
    Q_OBJECT
public:
    explicit frmProducaoBeneficiadaProjCaract(QWidget* parent = nullptr);
};

} // namespace zev
