#pragma once
// The consumer-market distribution of an ore of a mine as stored: its destination lines
// (tb_Mina_Distribuicao_Mercado_Consumidor, with the share on the line's row of
// tb_Mina_Distribuicao_Mercado_Consumidor_Municipio) and its sector consumption (tb_Mina_Consumo_Setorial).
// An ore of a mine is declared when it has a sector row. The ores that may be declared are those the
// raw-production movement shows as sold, consumed by the mine or transferred to transformation.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/mercado/DistribuicaoMercado.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::mineracao {

using zev::DestinoDistribuicao;
using zev::kIdPaisBrasil;
using zev::kIdPaisOutros;
using zev::kMunicipioExterior;
using zev::kUFExterior;
using zev::SetorDistribuicao;
using DistribuicaoMinerio = zev::DistribuicaoProduto;
using zev::ConsultaMunicipiosUF;
using zev::ConsultaPaises;
using zev::ConsultaUFs;
using zev::ConsultaUsos;
using zev::UsoCatalogo;
using zev::UsosPorGrupo;

// The mine's consumer-market tables, its pair being the mine and the ore.
const PerfilMercado& PerfilMercadoMina();

// An ore of a mine's movement with the kind of the movement it came from.
using MinerioMovimento = zev::ProdutoMovimento;

// The stored lines of an ore of a mine: destinations with their country's and municipality's names, sectors
// with their use's group and name (a use missing from the catalogue is left out), each in stored order.
bool LeDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DistribuicaoMinerio& dados,
                    QSqlError* erro = nullptr);

// Replaces the stored lines of an ore of a mine by the lines given. Only lines with a share above 0 are stored;
// each destination gets the next IdNumRegistro of the whole table, in the order given. With the destination
// entry off, a line is stored as Brazil without a state and without a municipality row (so without a share).
bool GravaDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                       const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                       const QList<SetorDistribuicao>& setores, QSqlError* erro = nullptr);

// Deletes the distribution of an ore of a mine with every principal buyer of it.
bool ExcluiDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro = nullptr);

// The ores of a mine's movement, in the order of their names, each once (its first kind). With soNaoDeclarados
// only the ores without a sector row, with the kind of each movement they have; otherwise every ore of the
// movement.
bool MineriosMovimento(const ChaveRelatorio& chave, qint64 idMina, bool soNaoDeclarados,
                       QList<MinerioMovimento>& minerios, QSqlError* erro = nullptr);
// The kinds of movement of an ore not yet declared; empty for a declared ore or one without movement.
bool TiposMovimento(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QStringList& tipos,
                    QSqlError* erro = nullptr);

// The mines with a movement row whose twelve months add up to more than 0 (a row with an empty month does not
// count), in the order of their numbers: IdMina, DescMina.
ConsultaLista ConsultaMinasComMovimento(const ChaveRelatorio& chave);
// The mines with a movement row of an ore not yet declared (no quantity test): IdMina, DescMina.
ConsultaLista ConsultaMinasNaoDeclaradas(const ChaveRelatorio& chave);
// The declared ores of the report's mines, one row each, in the order of the mines' names: MineradorCPF_CNPJ,
// AnoBaseZev, IdMina, DescMina, IdMinerio, DescMinerio; a list read by groups (GradeLista::abreGrupos), the mines of
// one name each.
ConsultaPorGrupos ConsultaDistribuicoesDeclaradas(const ChaveRelatorio& chave);
} // namespace zev::mineracao
