#pragma once
// What the inputs screens and the machines screens of mines, plants and mineral-water complexes have in common:
// each kind's profile starts from one of these and sets what is its own.

#include "unidades/insumosmaquinas/TelaItensUnidade.h"

namespace zev {

// The unit list of a unit kind: its label, its items' code and text columns and its statement over the report.
struct ListaUnidadesItens {
    QString rotulo;
    QString campo;
    QString campoTexto;
    std::function<ConsultaLista(const ChaveRelatorio&)> consulta;
};

// An inputs screen: the list "UccmbMina", the grid "TDBGProjecao" in "FraaGrid" with one quantity a row, New (its tip
// given) to choose another unit, whose stored inputs the first departure from the list after New recalls; the tree
// node marked when they are looked for.
PerfilItensUnidade PerfilInsumosUnidade(const unidades::TabelasItensUnidade& tabelas, const QString& nome,
                                        const QString& legenda, const QString& dicaNovo,
                                        const ListaUnidadesItens& lista, const QString& noArvore);

// A machines screen: the list of the name given, the grid "Grid1" in "Frame2" with its four quantities a type, the
// tips "Novo Equipamento", "Salvar", "Excluir Equipamento" and "Cancelar", "Deseja excluir registro?" before a delete,
// and the notice after a save by whether the unit had rows.
PerfilItensUnidade PerfilMaquinasUnidade(const unidades::TabelasItensUnidade& tabelas, const QString& nome,
                                         const QString& legenda, const QString& combo, const ListaUnidadesItens& lista);

// The mines' and plants' machines: counts shown without thousands points under the same headings for own and third
// parties' machines, the list open, a save with nothing declared emptying the unit, the unit's band "fraMina" with
// its label "lblMina", Enter moving to the next count and Delete following the grid's focus.
PerfilItensUnidade PerfilMaquinasMinaUsina(const unidades::TabelasItensUnidade& tabelas, const QString& nome,
                                           const QString& legenda, const QString& combo,
                                           const ListaUnidadesItens& lista);

} // namespace zev
