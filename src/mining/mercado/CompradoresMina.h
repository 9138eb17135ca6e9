#pragma once
// The principal buyers of an ore of a mine as stored: one row of tb_Mina_Mercado_Consumidor per buyer, and
// under it its destination municipalities (internal market), its destination countries (external market) and
// its uses. An internal buyer is identified by its formatted CPF or CNPJ; an external buyer by a sequence
// number within the report, mine and ore, given when it is first stored. Storing a buyer also relates, in the
// shared catalogue, the ore to the marketed raw product and the product to each use.
//
// Each writer is one transaction joining the caller's: on failure nothing of it stays and the error comes
// back. Nothing here shows a message.

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/mercado/DistribuicaoMercado.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::mineracao {

inline const QString kMercadoInterno = QStringLiteral("I");
inline const QString kMercadoExterno = QStringLiteral("E");

struct CompradorMina {
    QString cpfCnpj;             // the external buyer's number as text; empty before its first save
    QString mercado;             // "I" or "E"
    std::optional<QString> nome; // blank after trimming is stored as none
    double quantidade = 0;
    double valor = 0;
    QList<qint64> municipios; // internal market
    QList<qint64> paises;     // external market
    QList<qint64> usos;
    friend bool operator==(const CompradorMina&, const CompradorMina&) = default;
};

// The buyer key within a report.
struct ChaveComprador {
    qint64 idMina = 0;
    qint64 idMinerio = 0;
    QString cpfCnpj;
};

// The buyer tables, children before the buyer row.
const QStringList& TabelasCompradorMina();
// Deletes every buyer of an ore of a mine with its municipalities, countries and uses, as a command of its own.
bool ExcluiCompradoresMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro = nullptr);

using zev::DependenciaComprador;
bool ExistemCompradores(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DependenciaComprador tipo,
                        qint64 id, bool& existem, QSqlError* erro = nullptr);

// The number the next external buyer of an ore of a mine gets: one more than the greatest among its stored
// buyers' country rows (compared as numbers), 1 when there is none.
bool ProximoNumeroExterno(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, qint64& numero,
                          QSqlError* erro = nullptr);

// Whether the key names a stored buyer.
bool CompradorCadastrado(const ChaveRelatorio& chave, const ChaveComprador& comprador, bool& cadastrado,
                         QSqlError* erro = nullptr);

// The quantity bought by every buyer of both markets of an ore of a mine.
bool TotalComprado(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total,
                   QSqlError* erro = nullptr);

// The stored buyer with its destinations and uses (each in the order of its ids); empty when there is none.
bool LeComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, std::optional<CompradorMina>& dados,
                 QSqlError* erro = nullptr);

// Stores a new buyer; an external buyer gets its number here (written back into dados.cpfCnpj). The product
// is the marketed raw product chosen for the buyer: the catalogue relations are extended with it, and the save
// is refused without one. A buyer already stored under the key is refused.
bool IncluiComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro = nullptr);
// Rewrites a stored buyer's columns, destinations and uses; its key never changes. Refused when the buyer is
// not stored, so nothing is reported as saved that was not.
bool AlteraComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, const CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro = nullptr);
// Deletes one buyer with its destinations and uses.
bool ExcluiComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, QSqlError* erro = nullptr);

// The report's buyers with their mine's and ore's names and the ore's unit, vMercadoConsumidor "Interno" or
// "Externo", the quantity and value as the list shows them (vQuantidade, vValor), in the order of the mine, the ore,
// the market and the name; a list read by groups (GradeLista::abreGrupos), the mines of one name each.
ConsultaPorGrupos ConsultaCompradores(const ChaveRelatorio& chave);

// The declared sales of an ore of a mine: every movement line's twelve months added, over all its lines.
bool TotalVendido(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total,
                  QSqlError* erro = nullptr);

// Which markets the distribution of an ore of a mine reaches: Brazil (internal) and any other country (external).
bool MercadosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, bool& interno, bool& externo,
                          QSqlError* erro = nullptr);

// The lists of the buyers screen. Mines and ores: those with a sales row and a distribution line (IdMina,
// DescMina / IdMinerio, DescMinerio). The rest come from the distribution of the ore of the mine: its states
// (IdUF, never "NC"), a state's municipalities (IdMunicipio, DescMunicipio), its countries other than Brazil
// (IdPais, DescPais) and its uses (IdUsoDestinacao, DescUso as group " - " use). Products: the whole catalogue.
ConsultaLista ConsultaMinasCompradores(const ChaveRelatorio& chave);
ConsultaLista ConsultaMineriosCompradores(const ChaveRelatorio& chave, qint64 idMina);
ConsultaLista ConsultaUFsDistribuidas(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio);
ConsultaLista ConsultaMunicipiosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                                             const QString& idUF);
ConsultaLista ConsultaPaisesDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio);
ConsultaLista ConsultaUsosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio);
ConsultaLista ConsultaProdutosBrutos();

// The ores already declared for a buyer at a mine.
bool MineriosDoComprador(const ChaveRelatorio& chave, qint64 idMina, const QString& cpfCnpj, QList<qint64>& minerios,
                         QSqlError* erro = nullptr);

// A stored buyer's destinations and uses with their shown texts ("UF-Município", the country's name, "Grupo -
// Uso"), in the order of their ids.
struct ItemComprador {
    qint64 id = 0;
    QString texto;
    friend bool operator==(const ItemComprador&, const ItemComprador&) = default;
};
bool LeItensComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, const QString& mercado,
                      QList<ItemComprador>& destinos, QList<ItemComprador>& usos, QSqlError* erro = nullptr);

// The save check of a buyer, apart from the screen. The quantity bought by every buyer of an ore may not exceed
// the declared sales; the buyer being changed counts with the quantity now typed, not its stored one.
enum class AlvoComprador { Mina, Minerio, Id, Nome, Quantidade, Valor, Produto, Uso, Destino };
struct EntradaCriticaComprador {
    bool minaEscolhida = false;
    bool minerioEscolhido = false;
    std::optional<int> mercado; // 0 internal, 1 external, none: no market chosen
    QString cpfCnpj;            // internal: the formatted id
    QString nome;
    double quantidade = 0;
    QString valor; // as typed
    bool produtoEscolhido = false;
    int usos = 0;
    int destinos = 0;
    double totalVendido = 0;
    double totalComprado = 0;      // stored buyers of the ore, both markets
    double quantidadeAnterior = 0; // the stored quantity of the buyer being changed; 0 for a new one
    QString mina;
    QString minerio;
    QString unidade;
};
struct FalhaComprador {
    AlvoComprador alvo;
    QString mensagem;
};
std::optional<FalhaComprador> CriticaQuantidadeComprada(const EntradaCriticaComprador& e);

// An internal buyer's id as its field leaves it: typed bare or with the separators ". - /", a CPF or a CNPJ
// that passes its check is formatted; anything else is refused with the message the field shows ("CPF/CNPJ
// Inválido." for eleven digits, "CPF/CNPJ Inválido!" otherwise).
struct IdCompradorLido {
    QString formatado;
    QString recusa;
};
IdCompradorLido LeIdComprador(const QString& texto);

} // namespace zev::mineracao
