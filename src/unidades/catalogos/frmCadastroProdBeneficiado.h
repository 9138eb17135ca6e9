#pragma once
// The beneficiated-product catalogue form that the beneficiated movement screen's "..." button beside the product
// list shows: a product name, its unit, the list of products and a record tool bar, all without effect. It reads,
// writes and hands back nothing; the user can only close it. It does not block its opener and exists once:
// pressing the button again brings the same form forward.

#include "controls/LayoutTela.h"

#include <QDialog>

namespace zev {

class frmCadastroProdBeneficiado : public QDialog {
    Q_OBJECT
public:
    static frmCadastroProdBeneficiado* Mostra(QWidget* abridor);

private:
    explicit frmCadastroProdBeneficiado(QWidget* parent);

    LayoutTela m_layout;
};

} // namespace zev
