#pragma once
// The beneficiated-product catalogue form: a product name, its unit, the list of the catalogue's products and a
// record tool bar. It stores nothing and reads nothing: the screens that open it (by their catalogue button or
// key) only let the user look at it and close it, and read nothing back afterwards.

#include "controls/LayoutTela.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QToolBar;

namespace zev {

class GradeLista;

class frmCadastroProdBeneficiado : public QDialog {
    Q_OBJECT
public:
    explicit frmCadastroProdBeneficiado(QWidget* parent = nullptr);

    QLineEdit* txtCadastroProdBeneficiado() const;
    QComboBox* cmbUnidade() const;
    GradeLista* TDBGrid1() const;
    QToolBar* ToolbarProdBenef() const { return m_barra; }

private:
    LayoutTela m_layout;
    QToolBar* m_barra = nullptr;
};

} // namespace zev
