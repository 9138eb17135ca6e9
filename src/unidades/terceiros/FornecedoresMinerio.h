#pragma once
// The suppliers of an ore or product fed to a plant (tb_Fornecedor_Minerio with the municipalities of origin in
// tb_Fornecedor_Minerio_Municipio): the one module that writes them. Two writers share the table: the raw
// production movement keeps the declarant's own rows (the ore it sold to plants of third parties, locked) and
// the mass balance keeps the suppliers the user registered. Neither touches the other's rows.

#include "core/ChaveRelatorio.h"
#include "unidades/terceiros/MatrizFornecedor.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

namespace zev {

class Execucao;

namespace mineracao {

// Codes from this one on are ores of tb_Minerio; smaller ones are products of tb_Produto_Beneficiado.
constexpr qint64 kPrimeiroMinerio = 583;
inline QString TipoProdutoItem(qint64 idItem)
{
    return idItem >= kPrimeiroMinerio ? QStringLiteral("M") : QStringLiteral("P");
}

// One fed item of one plant.
struct ItemUsina {
    QString proprietario;
    qint64 idUsina = 0;
    qint64 idMinerio = 0;
};

// The stored suppliers of an item as the screen and its supplier dialog hold them.
struct FornecedoresItem {
    MatrizFornecedor matriz;
    QStringList lstFornMun; // "CPF/CNPJ;IdMunicipio"
    int Numeroreg = 1;      // the first free row
    // The first stored supplier is locked (written by the raw production movement).
    bool existeFornecedor = false;
};

// CarregaFornecedores: the item's suppliers, the locked ones first, each kind in the table's order. More than
// the array holds is refused.
bool CarregaFornecedores(const ChaveRelatorio& chave, const ItemUsina& item, FornecedoresItem& fornecedores,
                         QSqlError* erro = nullptr);

// ExcluirFornecedores: the suppliers the user registered, with their municipalities; the locked rows and their
// municipalities stay.
bool ExcluirFornecedores(Execucao& ex, const ChaveRelatorio& chave, const ItemUsina& item);

// IncluirFornecedores: replaces the registered suppliers with the unlocked rows of the array and each one's
// municipalities with the list's items of that supplier; the supplier's name goes to the person tables.
bool IncluirFornecedores(Execucao& ex, const ChaveRelatorio& chave, const ItemUsina& item,
                         const MatrizFornecedor& matriz, const QStringList& lstFornMun);

// Incluir_Fornecedor_Minerio: the declarant's supplier rows of the ore at the plants of third parties inside
// the mines' perimeters, one per plant with the quantity the report's lines sold it, and one per plant and
// municipality of origin. Supplier rows of other suppliers stay.
bool Incluir_Fornecedor_Minerio(Execucao& ex, const ChaveRelatorio& chave, qint64 idMinerio);

} // namespace mineracao
} // namespace zev
