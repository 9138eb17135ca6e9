#pragma once
// The principal buyers of the complexes' mineral water (node C1.4.1.7.2): for one container type sold by one
// complex, among those of the stored distribution, its buyers of the internal market (by CPF or CNPJ, with
// destination municipalities) and of the external market (numbered, with destination countries), each with the
// litres bought and their value. The shared buyers screen with the complexes' profile: no uses, no catalogue, the
// choice of complex and product marks nothing changed, and another product for the buyer shown offers, at a complex
// where it has products already, only the container types no buyer has.

#include "unidades/mercado/TelaCompradores.h"

namespace zev {

class frmAguaMineralMercConsumidor : public TelaCompradores {
    Q_OBJECT
public:
    explicit frmAguaMineralMercConsumidor(QWidget* parent = nullptr);
};

} // namespace zev
