#pragma once
// The cost screen's arrays apart from its controls: the sheet (the cost items with their annual cost and cost per
// unit, the production row, the total and unit-cost rows, the sale-price row) and the ore selection list (a row
// per substance of each free ore line, with its tick). What the sheet shows is written here from the stored group
// and the arithmetic of CustoLavraMina; what the save stores is read back from it.

#include "controls/MatrizGrade.h"
#include "mining/custo/CustoLavraMina.h"
#include "unidades/custo/FolhaCusto.h"

#include <QList>
#include <QString>
#include <QVector>

#include <optional>

namespace zev::mineracao {

// The sheet's arrays and their arithmetic are the shared cost sheet's, with the mines' profile.
using unidades::cCodigo;
using unidades::cDescricao;
using unidades::ColunaCusto;
using unidades::cUnitario;
using unidades::cValor;
using unidades::FolhaCusto;
using unidades::kColunasCusto;
using unidades::kCustoZero;
using unidades::kUnitarioZero;
using unidades::LimpaCustos;
using unidades::RefazVazios;

// The columns of the ore selection list.
enum ColunaMinerio { cMinerio, cProducao, cSubstancia, cMarca, kColunasMinerio };

// How the mine sheet is written: the price at the mine, the items' costs per unit to two decimals, the total with
// its decimals.
const unidades::PerfilFolhaCusto& PerfilFolhaLavra();

// The fixed content: every item of the catalogue with a zero cost, the captions and codes of the other rows.
void PreencheFolha(const FolhaCusto& folha, const QVector<ItemCusto>& itens);
// The sub-totals, the total and the unit cost from the typed costs and the production; the items' costs per unit
// only once the group has ores (comUnitarios).
void AplicaTotais(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool comUnitarios);
// A stored group's costs and price: every figure from the group shown, zero where it stored none.
void MostraCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const GrupoCustoLido& grupo);
// The costs, the price and the beneficiation answer ("-1" yes, "0" no, none unanswered) as the save stores them.
GravacaoGrupo LeGravacao(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool sim, bool nao);

// The ore selection list: a line's ore and production head its first substance row, every tick off.
void PreencheMinerios(MatrizGrade& matriz, const QList<LinhaMinerioCusto>& linhas);
// The substances of the line a row belongs to.
QList<qint64> SubstanciasDaLinha(const QList<LinhaMinerioCusto>& linhas, int linha);
// The rows ticked.
QList<LinhaMinerioCusto> LinhasEscolhidas(const QList<LinhaMinerioCusto>& linhas, const MatrizGrade& matriz);
// The chosen rows one per ore line, under the substance of its first row: the ore rows a new group stores.
QList<LinhaMinerioCusto> LinhasDoGrupo(const QList<LinhaMinerioCusto>& escolhidas);

} // namespace zev::mineracao
