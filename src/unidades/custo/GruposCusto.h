#pragma once
// The stored cost groups of a unit kind: the group's row, its detail rows and its cost values, in the tables a
// TabelasCusto names, under the report key, the unit's key columns and the group number. The writers here run
// inside the caller's transaction (Execucao) and bind every value, numbers as numbers.

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/custo/FolhaCusto.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zev::unidades {

struct TabelasCusto {
    QString grupo;              // one row per group
    QString detalhe;            // the group's products or ore lines
    QString custo;              // one row per cost item with a value, the price under kCustoPrecoVenda
    QStringList colunasUnidade; // the unit's key after the report key
    QString colunaGrupo;        // the group number within the unit
    QString ausente;            // the refusal when the group is no longer stored
};

// "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND <unit's columns> = ? AND <group> = ?".
QString CondicaoGrupo(const TabelasCusto& t);
// The report key and the unit's key values, in the order of CondicaoGrupo.
QVariantList ChaveUnidadeCusto(const ChaveRelatorio& chave, const QVariantList& unidade);

// The total of the group row g as the total views sum it: its cost items, neither the sub-totals nor the price,
// over the group's own rows.
QString TotalDoGrupo(const TabelasCusto& t);

// How a kind's list of stored groups reads them: the group's and its unit's columns before the figures, the
// pattern of the production and the total, the production's column name, the unit's table joined to the group
// row g, a further condition (from "AND"), further columns after the figures (from ", "), and whether the group's
// key refers to its unit's row (so that no group is without one).
struct ListaGruposCusto {
    QString colunas;
    QString formato;
    QString campoProducao;
    QString juncao;
    QString condicao;
    QString extras;
    bool unidadeGarantida = false;
};

// The report's stored groups, one row each with the production, the total and the unit cost as the list shows
// them, in the order of the groups' key, read by the list's groups of the units' first key column (a mine, a plant's
// owner): each counted when the list first reaches it, a block reading the rows it shows from the few it spans, so
// that opening the list counts and reads what it shows whatever number of groups the report has.
ConsultaPorGrupos ConsultaGruposCustoDe(const TabelasCusto& t, const ListaGruposCusto& l, const ChaveRelatorio& chave);

// The unit's greatest group number plus one; 1 for its first.
qint64 ProximoGrupoCusto(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveUnidade);
// Writes the costs of a group whose key values (CondicaoGrupo's order) are given: a value of zero gives no row
// (and removes one a changed group had), any other value updates the item's row or inserts it.
bool GravaCustosGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo,
                      const QList<QPair<qint64, double>>& custos, bool novo);
// Replaces the group's price row by the price given.
bool GravaPrecoGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo, double preco);
// The group's cost values by cost code.
bool LeCustosGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo, CustosGuardados& custos);
// Deletes the group's cost values, detail rows and group row in one transaction; refused when the group is not
// there.
bool ExcluiGrupoCusto(const TabelasCusto& t, const QVariantList& chaveGrupo, QSqlError* erro = nullptr);

} // namespace zev::unidades
