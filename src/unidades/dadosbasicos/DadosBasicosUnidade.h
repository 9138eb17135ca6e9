#pragma once
// What the basic-data records of mines and mineral-water complexes share: both keep their polygon points and
// geopolitical positions in the same two tables (by IdMina or by IdAguaMineral), and both require, for a unit
// with grouped titles, a main municipality that one of those titles covers. The point type is the one the
// coordinates control gives and the plant keeps too.
//
// Every function takes the report key from its caller; the writers run on the caller's Execucao (its save's
// transaction). Nothing here shows a message.

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <optional>

namespace zev {

// A point as the coordinates control gives it: the hemisphere "N" or "S" and the two texts in the mask
// "__°__'__''_" (the longitude is west).
struct PontoCoordenada {
    QString posicionamento;
    QString latitude;
    QString longitude;
    friend bool operator==(const PontoCoordenada&, const PontoCoordenada&) = default;
};

} // namespace zev

namespace zev::unidades {

enum class TipoUnidade { Mina, AguaMineral };

// The column that names the unit in the tables mines and complexes share.
QString ColunaUnidade(TipoUnidade tipo);

// Writes the unit's geopolitical positions in the list's order (the stored ones are the caller's to delete).
bool InserePosicionamentos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id,
                           const QList<qint64>& posicionamentos);
// Writes the unit's points numbered from 1 in the list's order; central marks the mine's two lists ("N" the
// polygon, "S" the central point) and is Null for a complex.
bool InserePontos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id,
                  const QList<PontoCoordenada>& pontos, const QVariant& central = QVariant());
// The unit's geopolitical positions in the order they were written.
std::optional<QList<qint64>> LePosicionamentos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id);
// The unit's points of one list, in their numbers' order.
std::optional<QList<PontoCoordenada>> LePontos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id,
                                               const QVariant& central = QVariant());

// A unit with grouped titles must lie in a municipality of one of them; a unit without titles always passes.
bool MunicipioDaUnidadeOK(const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id, std::optional<qint64> idMunicipio,
                          bool& ok, QSqlError* erro = nullptr);
// The refusal of MunicipioDaUnidadeOK, in the words of both screens.
QString MensagemMunicipioAgrupado();

} // namespace zev::unidades
