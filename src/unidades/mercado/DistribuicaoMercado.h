#pragma once
// The consumer-market distribution of a unit's product as stored, for the mine and the plant alike: its
// destination lines (a distribution table, with the share on the line's row of its municipality table) and its
// sector consumption (a sector table), all keyed by the report key and the columns of the pair (the mine and ore,
// or the plant's owner, plant and product). A profile names the tables and the pair's columns.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zev {

class Execucao;

// Brazil, the internal market; a destination abroad has no state and no municipality.
constexpr qint64 kIdPaisBrasil = 14;
constexpr qint64 kIdPaisOutros = 111;
constexpr qint64 kMunicipioExterior = 9999;
inline const QString kUFExterior = QStringLiteral("NC");

// A destination line. Read back, idMunicipio is the stored one (9999 abroad) and a line without a municipality
// row has none.
struct DestinoDistribuicao {
    qint64 idPais = kIdPaisBrasil;
    QString idUF;
    std::optional<qint64> idMunicipio;
    std::optional<double> participacao;
    QString descPais;
    QString descMunicipio;
    friend bool operator==(const DestinoDistribuicao&, const DestinoDistribuicao&) = default;
};

struct SetorDistribuicao {
    qint64 idUso = 0;
    double percentual = 0;
    QString descUso;
    QString grupo;
    friend bool operator==(const SetorDistribuicao&, const SetorDistribuicao&) = default;
};

struct DistribuicaoProduto {
    QList<DestinoDistribuicao> destinos;
    QList<SetorDistribuicao> setores;
};

// The tables of one unit's consumer market and the columns of its pair, after the report key.
struct PerfilMercado {
    QString tabelaDistribuicao;
    QString tabelaMunicipio;
    QString tabelaSetorial;
    QStringList colunasPar;
    // The buyer tables, children before the buyer row.
    QStringList tabelasComprador;
};

// The values of the pair's columns, in the profile's order.
using ParMercado = QVariantList;

// The stored lines of a pair: destinations with their country's and municipality's names, sectors with their
// use's group and name (a use missing from the catalogue is left out), each in stored order.
bool LeDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                       DistribuicaoProduto& dados, QSqlError* erro = nullptr);

// Replaces the stored lines of a pair by the lines given. Only lines with a share above 0 are stored; each
// destination gets the next IdNumRegistro of the whole table, in the order given. With the destination entry
// off, a line is stored as Brazil without a state and without a municipality row (so without a share).
bool GravaDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                          const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                          const QList<SetorDistribuicao>& setores, QSqlError* erro = nullptr);

// Deletes every principal buyer of a pair, of both markets, in the four buyer tables.
bool ExcluiCompradoresPar(Execucao& ex, const PerfilMercado& perfil, const ChaveRelatorio& chave,
                          const ParMercado& par);
bool ExcluiCompradoresPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                          QSqlError* erro = nullptr);

// Deletes the distribution of a pair with every principal buyer of it.
bool ExcluiDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                           QSqlError* erro = nullptr);

// " WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND <pair's columns> = ?" with the given alias ("" for none),
// and its values.
QString CondicaoPar(const PerfilMercado& perfil, const QString& alias = {});
QVariantList ValoresPar(const ChaveRelatorio& chave, const ParMercado& par);

} // namespace zev
