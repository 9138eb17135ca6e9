#pragma once
// Whether the unit a record belongs to is still in the report, asked by every writer of such a record before it
// writes: a mine, plant or mineral-water complex deleted while a screen still shows it (from another window, by a
// cascade) gets no record under its number, and the command is refused in the words of the unit's screens. A
// record that names a unit it was given in a list (a transfer's receiving plant) asks for that same unit: one
// deleted and another registered under its number since is not it.

#include "core/ChaveRelatorio.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zev {

class Execucao;

namespace unidades {

enum class UnidadeRelatorio { Mina, Usina, Complexo };

// The refusal of a record whose unit the report no longer holds: "Mina não cadastrada.", "Usina não cadastrada.",
// "Complexo não cadastrado.".
QString UnidadeNaoCadastrada(UnidadeRelatorio tipo);

// The unit kind whose own table this is (the units' table a profile names); nothing for another table.
std::optional<UnidadeRelatorio> UnidadeDaTabela(const QString& tabela);

// Refuses the command (Execucao::recusa, with UnidadeNaoCadastrada) unless the report holds the unit whose key
// columns (those of the unit's own table after the report key: "IdMina"; "IdUsina", or the owner and "IdUsina";
// "IdAguaMineral") have these values. A value missing (Null, empty) names no unit. False on a failed read too.
bool ExigeUnidade(Execucao& ex, const ChaveRelatorio& chave, UnidadeRelatorio tipo, const QStringList& colunas,
                  const QVariantList& valores);

// Refuses the command unless the report holds the plant of that owner and number under the name it was chosen by;
// the refusal names the plant and asks for the transfer again.
bool ExigeUsinaDestino(Execucao& ex, const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                       const QString& descUsina);

} // namespace unidades
} // namespace zev
