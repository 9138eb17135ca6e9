#pragma once
// The inputs, or the machines and equipment, that one unit of a report declares on its own (not through a
// grouping): one row per catalogue item with a quantity (inputs), or up to four per machine type, one per
// ownership and acquisition pair (machines), in the table of the unit kind that a TabelasItensUnidade names.
// The quantities travel as the grouping screens' grids hold them (AgrupamentoInsumosMaquinas.h).
//
// A machine row of both ownerships ("PT") is read into the own column alone, so that saving it again as own
// machines keeps the number of machines declared.
//
// A plant's rows also carry its owner, which its number alone names within a report: they are read and deleted by
// the plant's number and written with the owner the plant has in its own table (the database keeps the two in
// step).
//
// Every function takes the report key from its caller; a writer is one transaction that joins the caller's (the
// frame's save or delete), so on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "unidades/insumosmaquinas/AgrupamentoInsumosMaquinas.h"

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zev::unidades {

struct TabelasItensUnidade {
    TipoAgrupamento tipo = TipoAgrupamento::Insumos;
    UnidadeRelatorio unidade = UnidadeRelatorio::Mina;
    QString tabela;             // the unit's lines
    QStringList colunasUnidade; // the unit's key after the report key
    // The owner's column written with every row, and the units' table it is read from under the unit's key
    // (empty: the rows carry no owner).
    QString colunaDono;
    QString tabelaUnidades;
    QString catalogo; // the catalogue of items
    QString idItem;   // the item's column in both
    QString descricaoItem;
    QString marcaCatalogo; // the catalogue's flag of the items offered to the unit kind
    QString ordemCatalogo; // the order the grid lists them in
    QString quantidade;    // the quantity's column
    // The machines' nominal capacity, not asked for: the text every row written carries.
    QString capacidadeNominal = QStringLiteral("Não Consta");
    // The refusal of a delete that finds nothing stored.
    QString ausente = QStringLiteral("Registro não encontrado.");

    int colunas() const { return tipo == TipoAgrupamento::Maquinas ? kColunasMaquinas : 1; }
};

// The inputs (tb_Insumo, QtdConsumida) or the machines (tb_Tipo_Maquina_Equipamento, Quantidade) of a unit kind: its
// lines' table, the unit's key, the catalogue's flag of the items offered to it, and whether the grid lists them by
// name (else by code).
TabelasItensUnidade TabelasItens(TipoAgrupamento tipo, UnidadeRelatorio unidade, const QString& tabela,
                                 const QStringList& colunasUnidade, const QString& marcaCatalogo, bool itensPorNome);

// The catalogue's items offered to the unit kind, in the order the tables give.
bool LeCatalogoItens(const TabelasItensUnidade& t, QList<ItemDeclarado>& itens, QSqlError* erro = nullptr);

// The unit's stored quantities by item; linhas receives the number of its rows (a stored row of an item or a
// machine line the screen does not offer counts too). An input stored without a quantity reads 0.
bool LeItensUnidade(const ChaveRelatorio& chave, const TabelasItensUnidade& t, const QVariantList& unidade,
                    QuantidadesAgrupamento& quantidades, int& linhas, QSqlError* erro = nullptr);

// The report's unit with stored rows that comes first in the order of the unit's key; none when the report has
// no row of the unit kind.
bool PrimeiraUnidadeComItens(const ChaveRelatorio& chave, const TabelasItensUnidade& t,
                             std::optional<QVariantList>& unidade, QSqlError* erro = nullptr);

// Replaces the unit's rows by the quantities given: an input of the map gets its row, a quantity of 0 included
// (the inputs' "0" is a declaration); a machine line of 0 has none. havia receives whether the unit had rows.
// Refused ("Mina não cadastrada.", "Usina não cadastrada.", "Complexo não cadastrado.") when the report no longer
// holds the unit.
bool GravaItensUnidade(const ChaveRelatorio& chave, const TabelasItensUnidade& t, const QVariantList& unidade,
                       const QuantidadesAgrupamento& quantidades, bool& havia, QSqlError* erro = nullptr);

// Deletes the unit's rows; refused (the tables' text) when it has none.
bool ExcluiItensUnidade(const ChaveRelatorio& chave, const TabelasItensUnidade& t, const QVariantList& unidade,
                        QSqlError* erro = nullptr);

} // namespace zev::unidades
