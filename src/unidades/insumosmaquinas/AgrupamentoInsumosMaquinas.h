#pragma once
// The report's groupings of units for which inputs (type "I") or machines and equipment (type "M") are declared:
// the grouping row (tb_Agrupamento, its number and its name), its members (tb_Agrupamento_Detalhe, through the
// shared member lists) and its lines (tb_Agrupamento_Insumos, one per input; tb_Agrupamento_Maquinas_Equipamentos,
// up to four per machine type, one per ownership and acquisition pair). Each type has its own numbers.
//
// The lines travel as the screens' grids hold them: for each catalogue item, its quantities by quantity column
// (the inputs grid has one, the machinery grid four: own acquired, own not acquired, third parties' contracted,
// third parties' not contracted in the base year). A quantity of 0 is no line.
//
// Every function takes the report key from its caller; a writer is one transaction that joins the caller's (the
// frame's save or delete), so on failure nothing of it stays. Nothing here shows a message.

#include "controls/MatrizGrade.h"
#include "core/ChaveRelatorio.h"
#include "unidades/membros/MembrosUnidade.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>

#include <array>

namespace zev::unidades {

enum class TipoAgrupamento { Insumos, Maquinas };

struct TabelasAgrupamento {
    TipoAgrupamento tipo;
    QString letra;    // TipoAgrupamento
    QString linhas;   // the lines' table
    QString catalogo; // the catalogue of items
    QString idItem;   // the item's column in both
    QString descricaoItem;
    int colunas; // quantity columns of the grid
};
const TabelasAgrupamento& TabelasAgrupamentoDe(TipoAgrupamento tipo);

// The ownership code and the acquisition flag of each machinery quantity column.
struct PropriedadeColuna {
    QString condicao;
    int adquirido;
};
inline constexpr int kColunasMaquinas = 4;
const std::array<PropriedadeColuna, kColunasMaquinas>& ColunasMaquinas();

struct ItemDeclarado {
    qint64 id = 0;
    QString descricao;
    friend bool operator==(const ItemDeclarado&, const ItemDeclarado&) = default;
};
// The catalogue's items for mines or plants, in the order of their names.
bool LeCatalogoAgrupamento(const TabelasAgrupamento& t, QList<ItemDeclarado>& itens, QSqlError* erro = nullptr);

// An item's quantities by quantity column (0 for none).
using Quantidades = std::array<double, kColunasMaquinas>;
using QuantidadesAgrupamento = QHash<qint64, Quantidades>;

// The quantities a grid's array holds: for each row, its item's id (column colunaId) and the figures of its quantity
// columns (colunas of them from primeira, read in the regional notation). A row counts when one of its figures is above
// zero, or, with zeroDeclara, when one holds any figure, 0 included.
QuantidadesAgrupamento QuantidadesDaMatriz(const MatrizGrade& matriz, int colunaId, int primeira, int colunas,
                                           bool zeroDeclara = false);

// The lines of one grouping. A machine line of both ownerships ("PT") counts in the columns of both.
bool LeQuantidades(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 agrupamento,
                   QuantidadesAgrupamento& quantidades, QSqlError* erro = nullptr);

// A grouping as the screen stores it.
struct DadosAgrupamento {
    QString descricao;
    QList<Membro> membros;
    QuantidadesAgrupamento quantidades;
};

// A new grouping, numbered one above the highest of the report and type (1 for the first); id receives it.
bool IncluiAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, const DadosAgrupamento& dados,
                       qint64& id, QSqlError* erro = nullptr);
// A stored grouping written again whole (name, members, lines); refused when it is no longer stored.
bool AlteraAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id,
                       const DadosAgrupamento& dados, QSqlError* erro = nullptr);
// A grouping with its members and lines; refused when it is no longer stored.
bool ExcluiAgrupamento(const ChaveRelatorio& chave, const TabelasAgrupamento& t, qint64 id, QSqlError* erro = nullptr);

} // namespace zev::unidades
