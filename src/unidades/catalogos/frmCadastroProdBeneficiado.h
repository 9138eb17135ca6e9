#pragma once
// The beneficiated-product catalogue form that the "..." button beside a product list shows: a product name, its
// unit, the list of products and a record tool bar, all without effect. It reads, writes and hands back nothing; the
// user can only close it. From the beneficiated movement screen it does not block its opener and exists once:
// pressing the button again brings the same form forward. The beneficiated CFEM screen shows it modally.

#include "controls/LayoutTela.h"

#include <QDialog>

namespace zev {

class frmCadastroProdBeneficiado : public QDialog {
    Q_OBJECT
public:
    static frmCadastroProdBeneficiado* Mostra(QWidget* abridor);
    // Shows a form of its own over the opener and returns once it is closed.
    static void Abre(QWidget* abridor);

private:
    explicit frmCadastroProdBeneficiado(QWidget* parent);

    LayoutTela m_layout;
};

} // namespace zev
