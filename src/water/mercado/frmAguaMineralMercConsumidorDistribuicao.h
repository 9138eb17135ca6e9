#pragma once
// The mineral-water consumer-market distribution chapter (nodes C1.4.1.7 and C1.4.1.7.1): for one container type
// of one complex at a time, among those the production movement shows as bottled and sold, where the water went
// (municipalities of the country's states, or foreign countries, each with a share). The distribution screen of the
// unit kinds with the water's tables (DistribuicaoMercadoAgua) and profile: no sector consumption, the pair is the
// complex and the container type.

#include "unidades/mercado/TelaDistribuicao.h"

namespace zev {

class frmAguaMineralMercConsumidorDistribuicao : public TelaDistribuicao {
    Q_OBJECT
public:
    explicit frmAguaMineralMercConsumidorDistribuicao(QWidget* parent = nullptr);
};

} // namespace zev
