#pragma once
// The principal buyers of an ore of a mine as stored (tb_Mina_Mercado_Consumidor and its municipality, country and
// use rows): the mine's profile of the buyers shared by every unit kind (unidades/mercado/CompradoresMercado) and
// its reads and writes by mine and ore. An external buyer is numbered within the report, mine and ore. Storing a
// buyer also relates, in the shared catalogue, the ore to the marketed raw product chosen for the buyer and the
// product to each use; a save without that product is refused.
//
// Each writer is one transaction joining the caller's: on failure nothing of it stays and the error comes back.
// Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/mercado/CompradoresMercado.h"
#include "unidades/mercado/CriticaComprador.h"
#include "unidades/mercado/DistribuicaoMercado.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::mineracao {

using CompradorMina = CompradorMercado;

// The buyer key within a report.
struct ChaveComprador {
    qint64 idMina = 0;
    qint64 idMinerio = 0;
    QString cpfCnpj;
};

// The buyer tables, children before the buyer row.
const QStringList& TabelasCompradorMina();
// The mine's buyer tables, numbering and catalogue relations; the wording of its sales limit.
const PerfilCompradores& PerfilCompradoresMina();
const PerfilCriticaComprador& PerfilCriticaCompradorMina();

// Deletes every buyer of an ore of a mine with its municipalities, countries and uses, as a command of its own.
bool ExcluiCompradoresMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro = nullptr);

using zev::DependenciaComprador;
bool ExistemCompradores(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DependenciaComprador tipo,
                        qint64 id, bool& existem, QSqlError* erro = nullptr);

bool ProximoNumeroExterno(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, qint64& numero,
                          QSqlError* erro = nullptr);
bool CompradorCadastrado(const ChaveRelatorio& chave, const ChaveComprador& comprador, bool& cadastrado,
                         QSqlError* erro = nullptr);
bool TotalComprado(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total,
                   QSqlError* erro = nullptr);
bool LeComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, std::optional<CompradorMina>& dados,
                 QSqlError* erro = nullptr);
// idProdutoBruto is the marketed raw product chosen for the buyer; a change may name none (0), and then relates
// nothing to the catalogue.
bool IncluiComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro = nullptr);
bool AlteraComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, const CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro = nullptr);
bool ExcluiComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, QSqlError* erro = nullptr);
ConsultaPorGrupos ConsultaCompradores(const ChaveRelatorio& chave);
bool TotalVendido(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total,
                  QSqlError* erro = nullptr);
bool MercadosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, bool& interno, bool& externo,
                          QSqlError* erro = nullptr);

ConsultaLista ConsultaMinasCompradores(const ChaveRelatorio& chave);
ConsultaLista ConsultaMineriosCompradores(const ChaveRelatorio& chave, qint64 idMina);
ConsultaLista ConsultaUFsDistribuidas(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio);
ConsultaLista ConsultaMunicipiosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                                             const QString& idUF);
ConsultaLista ConsultaPaisesDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio);
ConsultaLista ConsultaUsosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio);
// The marketed raw products: the whole catalogue.
ConsultaLista ConsultaProdutosBrutos();

// The ores already declared for a buyer at a mine.
bool MineriosDoComprador(const ChaveRelatorio& chave, qint64 idMina, const QString& cpfCnpj, QList<qint64>& minerios,
                         QSqlError* erro = nullptr);
bool LeItensComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, const QString& mercado,
                      QList<ItemComprador>& destinos, QList<ItemComprador>& usos, QSqlError* erro = nullptr);

// The save check of a mine's buyer, with the mine's wording.
using zev::AlvoComprador;
using zev::EntradaCriticaComprador;
using zev::FalhaComprador;
std::optional<FalhaComprador> CriticaQuantidadeComprada(const EntradaCriticaComprador& e);

} // namespace zev::mineracao
