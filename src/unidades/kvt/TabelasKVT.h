#pragma once
// What the dialog and the screens' upkeep share of the three correlation tables: the table of an origin,
// the conditions and values of its key, and where the KVT substances a substance may be paired with come
// from. Statement texts are made only of these fixed names.

#include "unidades/kvt/CorrelacaoKVT.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zev::mineracao::detalhe {

struct TabelaKVT {
    QString tabela;
    QStringList chave; // every key column before IdSubstancia, the report key first
    // The table of the record's substances whose rows the correlation rows depend on (none for raw
    // production, whose screen deletes its correlation rows itself).
    QString substancias;
    // The record's own table (a reserve's ore, a movement line), keyed by the same columns.
    QString registro;
};

const TabelaKVT& Tabela(OrigemKVT origem);

// The key's values in the order of TabelaKVT::chave.
QVariantList ValoresChave(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave);

// "a.MineradorCPF_CNPJ = ? AND a.AnoBaseZev = ? AND ..." over the key columns (alias and point optional).
QString CondicaoChave(OrigemKVT origem, const QString& alias = QString());

// The pairs a substance may form, as "FROM ... JOIN ..." with r the source of the pairs (its IdSubstancia
// and IdSubstanciaKVT) and k the KVT substance, which must exist; the condition (may be empty) and its
// values narrow the source to the opener's record.
struct FonteKVT {
    QString de;
    QString condicao;
    QVariantList valores;
};

FonteKVT Fonte(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave);

} // namespace zev::mineracao::detalhe
