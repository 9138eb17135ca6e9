#pragma once
// The plant consumer-market distribution chapter (nodes C1.3.1.3 and C1.3.1.3.1): for one beneficiated product of
// one plant at a time, among those the plant sold, consumed itself or transferred to transformation, where it went
// and which sectors consumed it. The distribution screen of the unit kinds with the plant's tables
// (DistribuicaoMercadoUsina) and profile: the pair is the plant's owner, the plant and the product.

#include "unidades/mercado/TelaDistribuicao.h"

namespace zev {

class frmUsinaMercConsumidorDistribuicao : public TelaDistribuicao {
    Q_OBJECT
public:
    explicit frmUsinaMercConsumidorDistribuicao(QWidget* parent = nullptr);
};

} // namespace zev
