#pragma once
// The inputs screen (frmBeneficiamentoInsumos) and the machines and equipment screen (frmUsinaMaqEquip) of the
// plants: the shared screen of one unit's inputs or machines (TelaItensUnidade) with the plants' profiles. No node
// of the chapter tree opens them (the report declares its inputs and machines for groupings of units); the screen
// list does. The rows live in tb_Usina_Insumo and tb_Usina_Minerador_Maquina_Equipamento, each with the plant's
// owner.

#include "unidades/insumosmaquinas/TelaItensUnidade.h"

namespace zev {

namespace usina {

const unidades::TabelasItensUnidade& TabelasInsumosUsina();
const unidades::TabelasItensUnidade& TabelasMaquinasUsina();
PerfilItensUnidade PerfilInsumosUsina();
PerfilItensUnidade PerfilMaquinasUsina();

} // namespace usina

class frmBeneficiamentoInsumos : public TelaItensUnidade {
    Q_OBJECT
public:
    explicit frmBeneficiamentoInsumos(QWidget* parent = nullptr) : TelaItensUnidade(usina::PerfilInsumosUsina(), parent)
    {
    }
};

class frmUsinaMaqEquip : public TelaItensUnidade {
    Q_OBJECT
public:
    explicit frmUsinaMaqEquip(QWidget* parent = nullptr) : TelaItensUnidade(usina::PerfilMaquinasUsina(), parent) {}
};

} // namespace zev
