#pragma once
// The principal buyers of the plants' beneficiated products (node C1.3.1.3.2): for one product of one plant, among
// those with declared sales and a stored distribution, its buyers of the internal market (by CPF or CNPJ, with
// destination municipalities) and of the external market (numbered, with destination countries), each with
// quantity, value and uses. The shared buyers screen with the plant's profile: the plant's owner goes with the
// plant chosen, and another product for the buyer shown offers, at a plant where it has products already, only the
// products no buyer has.

#include "unidades/mercado/TelaCompradores.h"

namespace zev {

class frmUsinaMercConsumidor : public TelaCompradores {
    Q_OBJECT
public:
    explicit frmUsinaMercConsumidor(QWidget* parent = nullptr);
};

} // namespace zev
