#pragma once
// The rows of other chapters that a changed water movement may leave wrong, and their removal before the save:
// the complex's cost rows of a use whose yearly quantity changed (the sales use when a container's total changed
// and the complex has cost rows, a consumption use on any change), and the complex's buyer and distribution rows
// of a container type whose yearly sales fell to zero. The user is asked first; "Não" stops the save.

#include "core/ChaveRelatorio.h"
#include "unidades/movimento/MovimentoMensal.h"
#include "water/movimento/MovimentoAgua.h"

#include <QList>
#include <QString>

namespace zev {

class Execucao;

namespace agua {

struct AfetadosAlteracao {
    QList<int> usos;    // cost rows of these uses
    QList<int> envases; // market rows of these container types
    bool custo = false;
    bool mercado = false;
};

// From the yearly quantity totals as they were when the movement was shown and as they are now (one per sales
// container column, in the order of `envases`, and one per use 1 to 3). Totals are compared as their footers show
// them (whole litres). The market rows of a container type are the complex's: a type that another line of the
// complex still sells (`vendidosOutrasLinhas`) keeps them when this line's sales of it fall to nothing.
AfetadosAlteracao Afetados(const QList<double>& vendaCarregada, const QList<double>& vendaAtual,
                           const QList<double>& consumoCarregado, const QList<double>& consumoAtual,
                           const QList<int>& envases, bool existeCustoComplexo,
                           const QList<int>& vendidosOutrasLinhas = {});

// The container types that the complex's other movement lines of the report sell (a yearly quantity that shows as at
// least a litre).
bool EnvasesVendidosOutrasLinhas(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& linha,
                                 QList<int>& envases);

// Whether the complex has cost rows, and whether it has any cost, buyer or distribution row.
bool DependenciasComplexo(Execucao& ex, const ChaveRelatorio& chave, qint64 idAguaMineral, bool& custo, bool& alguma);

// Whether the affected uses have cost rows or the affected container types buyer or distribution rows.
bool ExistemAfetados(Execucao& ex, const ChaveRelatorio& chave, qint64 idAguaMineral, const AfetadosAlteracao& a,
                     bool& existem);

// The question, by what is affected; empty when nothing is.
QString PerguntaDependencias(const AfetadosAlteracao& a);

// The deletes the question announces: the cost rows of the uses, then the market rows of the container types
// (details before their heads).
bool ExcluiAfetados(Execucao& ex, const ChaveRelatorio& chave, qint64 idAguaMineral, const AfetadosAlteracao& a);

} // namespace agua
} // namespace zev
