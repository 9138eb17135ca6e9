#pragma once
// The mine consumer-market distribution chapter (nodes C1.2.1.6 and C1.2.1.6.1): for one ore of one mine at a
// time, among those the raw-production movement shows as sold, consumed by the mine or transferred to
// transformation, where it went and which sectors consumed it. The distribution screen of the unit kinds with the
// mine's tables (DistribuicaoMercadoMina) and profile.

#include "unidades/mercado/TelaDistribuicao.h"

namespace zev {

class frmMinaMercConsumidorDistribuicao : public TelaDistribuicao {
    Q_OBJECT
public:
    explicit frmMinaMercConsumidorDistribuicao(QWidget* parent = nullptr);

    UCComboBox* UccmbMina() const { return listaUnidade(); }
};

} // namespace zev
