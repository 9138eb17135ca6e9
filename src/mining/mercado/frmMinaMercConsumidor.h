#pragma once
// The principal buyers of the mine's raw products (node C1.2.1.6.2): for one ore of one mine, among those with
// declared sales and a stored distribution, its buyers of the internal and external markets, each with the marketed
// product it bought besides quantity, value, destinations and uses. The shared buyers screen with the mine's
// profile.

#include "unidades/mercado/TelaCompradores.h"

namespace zev {

class frmMinaMercConsumidor : public TelaCompradores {
    Q_OBJECT
public:
    explicit frmMinaMercConsumidor(QWidget* parent = nullptr);

    UCComboBox* cmbMina() const { return cmbUnidade(); }
    UCComboBox* cmbMinerio() const { return cmbProduto(); }
};

} // namespace zev
