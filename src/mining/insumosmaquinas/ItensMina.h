#pragma once
// The inputs screen (frmLavraInsumos) and the machines and equipment screen (frmLavraMaqEquip) of the mines: the
// shared screen of one unit's inputs or machines (TelaItensUnidade) with the mines' profiles. No node of the
// chapter tree opens them (the report declares its inputs and machines for groupings of units); the screen list
// does. The inputs live in the table that mines and complexes share (tb_Mina_Minerador_Insumo, the mine's rows with
// IdAguaMineral Null), the machines in tb_Mina_Minerador_Maquina_Equipamento.

#include "unidades/insumosmaquinas/TelaItensUnidade.h"

namespace zev {

namespace mineracao {

const unidades::TabelasItensUnidade& TabelasInsumosMina();
const unidades::TabelasItensUnidade& TabelasMaquinasMina();
PerfilItensUnidade PerfilInsumosMina();
PerfilItensUnidade PerfilMaquinasMina();

} // namespace mineracao

class frmLavraInsumos : public TelaItensUnidade {
    Q_OBJECT
public:
    explicit frmLavraInsumos(QWidget* parent = nullptr) : TelaItensUnidade(mineracao::PerfilInsumosMina(), parent) {}
};

class frmLavraMaqEquip : public TelaItensUnidade {
    Q_OBJECT
public:
    explicit frmLavraMaqEquip(QWidget* parent = nullptr) : TelaItensUnidade(mineracao::PerfilMaquinasMina(), parent) {}
};

} // namespace zev
