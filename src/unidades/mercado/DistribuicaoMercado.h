#pragma once
// The consumer-market distribution of a unit's product as stored, for the mine, the plant and the mineral-water
// complex alike: its destination lines (a distribution table, with the share on the line's row of its municipality
// table) and, where the kind declares it, its sector consumption (a sector table), all keyed by the report key and
// the columns of the pair (the mine and ore; the plant's owner, plant and product; the complex and container type).
// A profile names the tables, the pair's columns and how the kind's movement counts.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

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

// A movement that makes a product declarable: its table, the prefix of its twelve months' columns, its kind, and
// what else its rows must meet to count (a condition over the row `v`, none when empty).
struct MovimentoMercado {
    QString tabela;
    QString prefixo;
    QString tipo;
    QString condicao;
};

// The kinds of movement that make a product declarable.
inline const QString kMovimentoVenda = QStringLiteral("Venda");
inline const QString kMovimentoConsumo = QStringLiteral("Consumo");
inline const QString kMovimentoTransf = QStringLiteral("Transf");

// The tables of one unit's consumer market and the columns of its pair, after the report key: the unit's
// (the mine; the plant's owner and the plant), then the product's.
struct PerfilMercado {
    QString tabelaDistribuicao;
    QString tabelaMunicipio;
    QString tabelaSetorial;
    QStringList colunasPar;
    // The buyer tables, children before the buyer row.
    QStringList tabelasComprador;
    // The movements that make a product declarable, the units' table with the code and name columns the lists
    // show, and the products' table with its name column.
    QList<MovimentoMercado> movimentos;
    QString tabelaUnidade;
    QString colunaUnidade;
    QString descUnidade;
    QString tabelaProduto;
    QString descProduto;
    // How the kind's movement counts. An empty month adds 0 to a row's quantity rather than leaving the row out; the
    // units listed on opening need a row whose quantity is above 0; the units and products New offers need one too.
    bool mesesVaziosZero = false;
    bool quantidadeNaAbertura = true;
    bool quantidadeNoNovo = false;
    // Whether the products' catalogue is short beside a unit's declaring rows: the declared products of a unit are
    // then found by looking each product of the catalogue up among them.
    bool produtosPorCatalogo = false;

    // What makes a product of a unit declared: a row of the sector table, or of the distribution table for a kind
    // without sectors.
    QString tabelaDeclaracao() const { return tabelaSetorial.isEmpty() ? tabelaDistribuicao : tabelaSetorial; }
    QStringList colunasUnidade() const { return colunasPar.mid(0, colunasPar.size() - 1); }
    QString colunaProduto() const { return colunasPar.last(); }
};

// A product of a unit's movement with the kind of the movement it came from.
struct ProdutoMovimento {
    qint64 idProduto = 0;
    QString descProduto;
    QString tipo;
    friend bool operator==(const ProdutoMovimento&, const ProdutoMovimento&) = default;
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

// What depends on an item of a distribution: any buyer of the pair, a buyer's municipality, country or use.
enum class DependenciaComprador { Comprador, Municipio, Pais, Uso };
bool ExistemCompradoresPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                           DependenciaComprador tipo, qint64 id, bool& existem, QSqlError* erro = nullptr);

// Deletes the distribution of a pair with every principal buyer of it.
bool ExcluiDistribuicaoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                           QSqlError* erro = nullptr);

// The products of a unit's movement (the unit's column values), in the order of their names, each once (its first
// kind). With soNaoDeclarados only the products not yet declared (with a quantity above 0 where the kind asks it of
// New), with the kind of each movement they have; otherwise every product of the movement. A movement row whose
// product the catalogue lacks offers nothing.
bool ProdutosMovimentoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& unidade,
                          bool soNaoDeclarados, QList<ProdutoMovimento>& produtos, QSqlError* erro = nullptr);
// The unit's columns of the pair for the code a unit list holds: the code alone for a unit it names whole (the
// mine), read from the units' table otherwise (the plant, with its owner). None when the report holds no such unit.
bool UnidadePar(const PerfilMercado& perfil, const ChaveRelatorio& chave, qint64 codigo,
                std::optional<ParMercado>& unidade, QSqlError* erro = nullptr);
// The kinds of movement of a product not yet declared; empty for a declared product or one without movement.
bool TiposMovimentoPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                       QStringList& tipos, QSqlError* erro = nullptr);
// Whether the pair's movement asks where the product went: sales or transfers (any kind but the unit's own
// consumption) whose months add up over the year, in one of their tables, to other than 0.
bool DestinosPedidosPar(const PerfilMercado& perfil, const ChaveRelatorio& chave, const ParMercado& par, bool& pedidos,
                        QSqlError* erro = nullptr);
// The units with a movement row whose twelve months add up to more than 0 (a row with an empty month does not
// count unless the kind counts it as 0; no quantity test where the kind asks none), in the order of their codes:
// code, name.
ConsultaLista ConsultaUnidadesComMovimento(const PerfilMercado& perfil, const ChaveRelatorio& chave);
// The units with a movement row of a product not yet declared (with a quantity above 0 where the kind asks it of
// New), in the order of their codes: code, name.
ConsultaLista ConsultaUnidadesNaoDeclaradas(const PerfilMercado& perfil, const ChaveRelatorio& chave);

// The declared products of the report's units, one row each, in the order of the units' names: the report key,
// the unit's columns, the unit's name, the product and its name; a list read by groups (GradeLista::abreGrupos),
// the units of one name each.
ConsultaPorGrupos ConsultaDistribuicoesDeclaradasPar(const PerfilMercado& perfil, const ChaveRelatorio& chave);

// The lists of the destination and sector entry.
ConsultaLista ConsultaPaises();
ConsultaLista ConsultaUFs();
ConsultaLista ConsultaMunicipiosUF(const QString& idUF);
ConsultaLista ConsultaUsos();

// The catalogue's uses by group and name, for the use tree.
struct UsoCatalogo {
    qint64 idUso = 0;
    QString descUso;
    QString grupo;
};
bool UsosPorGrupo(QList<UsoCatalogo>& usos, QSqlError* erro = nullptr);

// " WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND <pair's columns> = ?" with the given alias ("" for none),
// and its values.
QString CondicaoPar(const PerfilMercado& perfil, const QString& alias = {});
// The same over the unit's columns only.
QString CondicaoUnidade(const PerfilMercado& perfil, const QString& alias = {});
QVariantList ValoresPar(const ChaveRelatorio& chave, const ParMercado& par);

} // namespace zev
