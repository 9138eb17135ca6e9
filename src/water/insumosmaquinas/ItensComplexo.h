#pragma once
// The inputs screen (frmAguaMineralInsumos, node C1.4.1.10) and the machines and equipment screen
// (frmAguaMineralMaqEquip, node C1.4.1.9) of the mineral-water complexes: the shared screen of one unit's inputs or
// machines (TelaItensUnidade) with the complexes' profiles. The inputs live in the table that mines and complexes
// share (tb_Mina_Minerador_Insumo, the complex's rows with IdMina Null), the machines in
// tb_Agua_Mineral_Maquina_Equipamento.

#include "unidades/insumosmaquinas/TelaItensUnidade.h"

namespace zev {

namespace agua {

const unidades::TabelasItensUnidade& TabelasInsumosComplexo();
const unidades::TabelasItensUnidade& TabelasMaquinasComplexo();
PerfilItensUnidade PerfilInsumosComplexo();
PerfilItensUnidade PerfilMaquinasComplexo();

} // namespace agua

class frmAguaMineralInsumos : public TelaItensUnidade {
    Q_OBJECT
public:
    explicit frmAguaMineralInsumos(QWidget* parent = nullptr) : TelaItensUnidade(agua::PerfilInsumosComplexo(), parent)
    {
    }
};

class frmAguaMineralMaqEquip : public TelaItensUnidade {
    Q_OBJECT
public:
    explicit frmAguaMineralMaqEquip(QWidget* parent = nullptr)
        : TelaItensUnidade(agua::PerfilMaquinasComplexo(), parent)
    {
    }
};

} // namespace zev
