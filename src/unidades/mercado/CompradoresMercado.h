#pragma once
// The principal buyers of a unit's product as stored, for every unit kind that declares them: one buyer row per
// buyer of the pair (the mine and ore; the plant's owner, plant and product), and under it its destination
// municipalities (internal market), its destination countries (external market) and its uses. An internal buyer is
// identified by its formatted CPF or CNPJ; an external buyer by a number the first save gives it, one more than the
// greatest among the country rows of the numbering's scope. Storing a buyer also relates, in the shared catalogue,
// the product to each use (and, where the unit kind names a marketed product, the pair's product to it).
//
// A profile names the tables, the pair's columns (through the distribution's profile), the numbering's scope and
// the catalogue relations. Each writer is one transaction joining the caller's: on failure nothing of it stays and
// the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/mercado/DistribuicaoMercado.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev {

inline const QString kMercadoInterno = QStringLiteral("I");
inline const QString kMercadoExterno = QStringLiteral("E");

struct PerfilCompradores {
    // The distribution of the unit kind: the pair's columns, the destination and sector tables the lists come
    // from, the units' and products' tables and the movements (the sales among them).
    const PerfilMercado* mercado = nullptr;
    QString tabelaComprador;
    QString tabelaMunicipios;
    QString tabelaPaises;
    // None where a buyer names no uses (the complexes' water).
    QString tabelaUsos;
    // The columns of the pair within which external buyers are numbered (after the report key).
    QStringList colunasNumeracao;
    // The catalogue relation of products and uses, and its product column; none where a buyer names no uses.
    QString tabelaProdutoUso;
    QString colunaProdutoUso;
    // Where the buyer names a marketed product of its own: the relation of the pair's product to it (its two
    // columns being the pair's product and colunaProdutoUso), and the refusal of a new buyer without one. No buyer
    // row keeps the product, so a stored buyer is changed with or without one named again.
    QString tabelaProdutoComercial;
    QString semProdutoComercial;
    // The refusal of a new buyer whose key is stored already.
    QString duplicado;
    // The unit of measure of every product, where the products' table names none of its own (the complexes'
    // container types: litres).
    QString unidadeMedida;
    // The product under which the movement records what was used rather than sold: it has no sales.
    std::optional<qint64> produtoSemVendas;
    // The lists offer the units and products of the stored distribution whether the movement shows them sold or
    // not, a unit by its destination rows (the complexes').
    bool listasSemVendas = false;
};

// A buyers' profile on the buyer tables a distribution's profile names, children before the buyer row: its
// municipalities, its countries and, where there are four, its uses. The rest is the unit kind's to fill.
PerfilCompradores CompradoresDoMercado(const PerfilMercado& mercado);

struct CompradorMercado {
    QString cpfCnpj;             // the external buyer's number as text; empty before its first save
    QString mercado;             // "I" or "E"
    std::optional<QString> nome; // blank after trimming is stored as none
    double quantidade = 0;
    double valor = 0;
    QList<qint64> municipios; // internal market
    QList<qint64> paises;     // external market
    QList<qint64> usos;
    friend bool operator==(const CompradorMercado&, const CompradorMercado&) = default;
};

// The unit's columns of the pair for a unit's code (a plant's owner is read from the plant): empty when the
// report has no such unit.
bool UnidadeDoCodigo(const PerfilCompradores& perfil, const ChaveRelatorio& chave, qint64 codigo, ParMercado& unidade,
                     QSqlError* erro = nullptr);
// The unit of measure of a product (blank when it has none); the profile's where it names one for all.
bool UnidadeMedida(const PerfilCompradores& perfil, qint64 idProduto, QString& unidade, QSqlError* erro = nullptr);

// The number the next external buyer of a pair gets: one more than the greatest among the country rows of the
// numbering's scope (compared as numbers), 1 when there is none.
bool ProximoNumeroExternoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                             qint64& numero, QSqlError* erro = nullptr);
// Whether the id names a stored buyer of the pair.
bool CompradorCadastradoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                            const QString& cpfCnpj, bool& cadastrado, QSqlError* erro = nullptr);
// The quantity bought by every buyer of both markets of a pair.
bool TotalCompradoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                      double& total, QSqlError* erro = nullptr);
// The declared sales of a pair: every sales row's twelve months added (an empty month adds nothing, the row's
// other months still count), over all its rows; none for the product that records no sales.
bool TotalVendidoPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par, double& total,
                     QSqlError* erro = nullptr);
// Which markets the distribution of a pair reaches: Brazil (internal) and any other country (external).
bool MercadosDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                             bool& interno, bool& externo, QSqlError* erro = nullptr);

// The stored buyer with its destinations and uses (each in the order of its ids); empty when there is none.
bool LeCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                    const QString& cpfCnpj, std::optional<CompradorMercado>& dados, QSqlError* erro = nullptr);
// Stores a new buyer; an external buyer gets its number here (written back into dados.cpfCnpj). idProdutoUso is the
// product the catalogue relations are extended with (the pair's product, or the marketed product where the buyer
// names one). A buyer already stored under the key is refused.
bool IncluiCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                        CompradorMercado& dados, qint64 idProdutoUso, QSqlError* erro = nullptr);
// Rewrites a stored buyer's columns, destinations and uses; its key never changes. Refused when the buyer is not
// stored, so nothing is reported as saved that was not.
bool AlteraCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                        const CompradorMercado& dados, qint64 idProdutoUso, QSqlError* erro = nullptr);
// Deletes one buyer with its destinations and uses.
bool ExcluiCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                        const QString& cpfCnpj, QSqlError* erro = nullptr);

// The report's buyers with their pair's columns, the unit's and the product's names and the product's Unidade,
// CPF_CNPJ, MercadoConsumidor, vMercadoConsumidor "Interno" or "Externo", Nome, Quantidade, Valor and the
// figures as the list shows them (vQuantidade, vValor), in the order of the unit, the product, the market and the
// name; every buyer row is listed, whatever its uses. A list read by groups (GradeLista::abreGrupos), the units of
// one name each.
ConsultaPorGrupos ConsultaCompradoresPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave);

// The lists of the buyers screen. Units and their products: those with a sales row and a distribution line (code,
// name), or with a distribution alone where the profile says so. The rest come from the distribution of the pair: its
// states (IdUF of municipalities of the catalogue, never "NC"), a state's municipalities (IdMunicipio, DescMunicipio),
// its countries other than Brazil (IdPais, DescPais) and its uses (IdUsoDestinacao, DescUso as group " - " use).
ConsultaLista ConsultaUnidadesCompradores(const PerfilCompradores& perfil, const ChaveRelatorio& chave);
ConsultaLista ConsultaProdutosCompradores(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                          const ParMercado& unidade);
ConsultaLista ConsultaUFsDistribuidasPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                         const ParMercado& par);
ConsultaLista ConsultaMunicipiosDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                                const ParMercado& par, const QString& idUF);
ConsultaLista ConsultaPaisesDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                            const ParMercado& par);
ConsultaLista ConsultaUsosDistribuidosPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave,
                                          const ParMercado& par);

// The products of a unit that have a buyer: the given buyer's, or any buyer's when the id is empty.
bool ProdutosComCompradores(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& unidade,
                            const QString& cpfCnpj, QList<qint64>& produtos, QSqlError* erro = nullptr);

// A stored buyer's destinations and uses with their shown texts ("UF-Município", the country's name, "Grupo -
// Uso"), in the order of their ids.
struct ItemComprador {
    qint64 id = 0;
    QString texto;
    friend bool operator==(const ItemComprador&, const ItemComprador&) = default;
};
bool LeItensCompradorPar(const PerfilCompradores& perfil, const ChaveRelatorio& chave, const ParMercado& par,
                         const QString& cpfCnpj, const QString& mercado, QList<ItemComprador>& destinos,
                         QList<ItemComprador>& usos, QSqlError* erro = nullptr);

// An internal buyer's id as its field leaves it: typed bare or with the separators ". - /", a CPF or a CNPJ that
// passes its check is formatted; anything else is refused with the message the field shows ("CPF/CNPJ Inválido."
// for eleven digits, "CPF/CNPJ Inválido!" otherwise).
struct IdCompradorLido {
    QString formatado;
    QString recusa;
};
IdCompradorLido LeIdComprador(const QString& texto);

} // namespace zev
