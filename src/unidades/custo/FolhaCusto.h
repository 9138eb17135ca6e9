#pragma once
// The cost sheet of a unit's cost groups (the mines' ore groups, the plants' product groups): the cost items of
// the catalogue with their annual cost and cost per unit, the production row, the total and unit-cost rows and
// the mean sale price row, their arithmetic, and the catalogue read. What differs between the unit kinds (the
// price row's caption, the decimals of the items' costs per unit, how the total is written) comes in a
// PerfilFolhaCusto. Cost code 8 holds a group's mean sale price in the cost tables; no catalogue item carries it.

#include "controls/MatrizGrade.h"
#include "core/Numeros.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace zev::unidades {

// The code under which a group's mean sale price is stored.
constexpr qint64 kCustoPrecoVenda = 8;
// The mean sale price keeps the six decimals the screen shows; the costs are money, kept to four.
constexpr int kCasasPrecoVenda = 6;

// The price a typed text stores: read with the regional reading and rounded to the price's decimals; 0 for an
// empty text or one that is not a number. The screens' checks judge this figure.
double PrecoVendaGravado(const QString& texto);

enum class TipoItemCusto { Item, SubtotalDireto, SubtotalIndireto };

struct ItemCusto {
    qint64 idCusto = 0;
    QString descricao;
    TipoItemCusto tipo = TipoItemCusto::Item;
};

// The sub-total rows are told by their catalogue texts.
TipoItemCusto TipoDoItem(const QString& descricao);

// Every item of the cost catalogue, in the order of their codes.
bool ItensCusto(QVector<ItemCusto>& itens, QSqlError* erro = nullptr);

// The unit kinds with a cost screen.
enum class UnidadeCusto { Mina, Usina, AguaMineral };

// How a unit kind writes its sheet.
struct PerfilFolhaCusto {
    QString legendaPreco; // the caption of the price row
    // The decimals an item's cost per unit is rounded to (half to even).
    int casasUnitarioItem = 2;
    // The total in whole reais (rounded half away from zero); otherwise with up to six decimals.
    bool totalEmReais = false;
    // The captions of the production row and of the unit-cost row.
    QString legendaProducao = QStringLiteral("Produção Total no Ano-Base");
    QString legendaCustoUnitario = QStringLiteral("Custo Unitário");
    // The decimals the unit cost is rounded to (half to even), and how it and the items' costs per unit show.
    int casasCustoUnitario = 4;
    QString padraoCustoUnitario = QStringLiteral("##,##0.0000");
    QString padraoUnitarioItem = QStringLiteral("##,##0.00");
    // The unit cost's text while nothing is computed.
    QString unitarioZero = QStringLiteral("0,0000");
    // Without production the unit cost and the items' costs per unit keep what they showed; otherwise they
    // show zero.
    bool mantemUnitariosSemProducao = false;

    // The mines' sheet: the price at the mine, the items' costs per unit to two decimals, the total with its
    // decimals; the plants': the mean price, the costs per unit to six decimals, the total in whole reais; the
    // mineral-water complexes': the mean price at the source, the unit cost and the costs per litre to six
    // decimals, the total with its decimals.
    static const PerfilFolhaCusto& De(UnidadeCusto tipo);
};

struct TotaisCusto {
    // Per sheet row, the value its annual-cost cell shows: the typed cost, or the sum on a sub-total row.
    QVector<double> valores;
    double total = 0;
    // Rounded to the decimals given (half to even); 0 without production.
    double custoUnitario = 0;
    bool semProducao = true;
    // Per sheet row, the cost per unit of production rounded to the given decimals (half to even); none where the
    // cost or the production is zero.
    QVector<std::optional<double>> unitarios;
};

// The sheet's figures from the typed annual costs (one text per row, sub-total rows included, their texts
// ignored) and the production text. The direct items are the rows above the direct sub-total, the indirect ones
// the rows between the two sub-totals.
TotaisCusto SomaCustos(const QVector<TipoItemCusto>& tipos, const QStringList& custos, const QString& producao,
                       int casasUnitarioItem = 2, int casasCustoUnitario = kCasasMoeda);

// The columns of the sheet's arrays.
enum ColunaCusto { cCodigo, cDescricao, cValor, cUnitario, kColunasCusto };

// The texts of an empty cost and an empty unit cost.
inline const QString kCustoZero = QStringLiteral("0,00");
inline const QString kUnitarioZero = QStringLiteral("0,0000");

// The sheet's four arrays: one row per cost item; the production row; the total and unit-cost rows; the price row.
struct FolhaCusto {
    MatrizGrade& itens;
    MatrizGrade& producao;
    MatrizGrade& custoTotal;
    MatrizGrade& precoVenda;
};

// A group's cost values by cost code (the sale price under kCustoPrecoVenda); a stored empty value is none.
using CustosGuardados = QMap<qint64, std::optional<double>>;

// What a save stores of the sheet: the cost code and value of each row, and the price.
struct CustosGrupo {
    QList<QPair<qint64, double>> custos;
    double precoVenda = 0; // stored rounded to kCasasPrecoVenda
};

// The fixed content: every item of the catalogue with a zero cost, the captions and codes of the other rows.
void PreencheFolha(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const PerfilFolhaCusto& perfil);
// Every cost back to zero, the unit costs and the price emptied to their zeros (the production stays).
void LimpaCustos(const FolhaCusto& folha, int itens, const QString& unitarioZero = kUnitarioZero);
// An emptied cost cell shows zero again.
void RefazVazios(MatrizGrade& itens);
// The sub-totals, the total and the unit cost from the typed costs and the production; the items' costs per unit
// only once the group has its products (comUnitarios).
void AplicaTotais(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool comUnitarios,
                  const PerfilFolhaCusto& perfil);
// A stored group's costs and price: every figure from the group shown, zero where it stored none.
void MostraCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const CustosGuardados& custos);
// The costs and the price as the save stores them.
CustosGrupo LeCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens);

} // namespace zev::unidades
