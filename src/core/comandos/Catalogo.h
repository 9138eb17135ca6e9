#pragma once
// The catalogue of named queries, kept by chapter: each chapter's file adds its commands, and the
// engine (ComandosDados.cpp) gathers them once. A later chapter adds its commands to its chapter's file,
// or creates the file and adds its function here and to the engine. The fragments below are the ones
// several chapters build their statements from.

#include "core/ComandosDados.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zev::catalogo {

DefinicaoComando consulta(const char* nome, const QString& selecao, const char* ordem = "", bool porRelatorio = true);

// A parent query whose rows each have child rows in the command filho, related by equal relacao columns.
DefinicaoComando hierarquico(const char* nome, const QString& selecao, const char* ordem, const char* filho,
                             const QStringList& relacao);

// A title (process) of the rows under alias t as the screens show it: 123.456/2005.
QString processo(const QString& t);

// The machines of one kind of unit as the listing commands give them: the ownership condition and the
// acquisition as text, the quantity formatted.
QString maquinas(const QString& unidade, const QString& tabela, const QString& juncao, const QString& chave,
                 const QString& adquirido);

// Registration and mining rights: titles, people, the declarant, legal and operational characterization.
void Cadastro(QList<DefinicaoComando>& c);
// Mines: basic data, geology, research, reserves, raw production, market, labour, investment, machines.
void Minas(QList<DefinicaoComando>& c);
// Plants: owners, basic data, feed and transfers, beneficiated production, market, labour, investment.
void Usinas(QList<DefinicaoComando>& c);
// Mineral water: complexes, sources, production, royalties, market, cost, investment, machines.
void AguaMineral(QList<DefinicaoComando>& c);
// Input and machinery groupings, energy matrices and water balances.
void Agrupamentos(QList<DefinicaoComando>& c);

} // namespace zev::catalogo
