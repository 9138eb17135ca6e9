#pragma once
// The production movement of a mineral-water complex: under one complex, process and municipality, the twelve
// monthly quantities (litres) and values (reais) of the water sold per container type and of the water consumed
// per use, and whether gasified products are made. Stored as one row per container type (use 0) and one per use
// (container type 5) of tb_Agua_Mineral_Movimentacao_Producao, and one gasification row (use 0) written with the
// sales.
//
// A save writes only the sides the movement has (the uses its sources declare): the rows of a side are updated
// in place or added, never deleted, and the rows of a side it lacks stay as they are. The sales container types
// are the catalogue's types other than the consumption container, by their number; the uses are 1 to 3.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/movimento/MovimentoMensal.h"
#include "water/fonte/FonteCaptacao.h"

#include <QList>
#include <QSqlError>
#include <QString>

namespace zev {

class Execucao;

namespace agua {

// The container type of every consumption row, and the use of every sales row.
constexpr int kEnvaseConsumo = 5;
constexpr int kUsoVenda = 0;
// The consumption uses, one column each.
constexpr int kUsosConsumo = 3;

// A movement is addressed as its sources are: complex, process and municipality.
using ChaveMovimentoAgua = LugarFonte;

// The months of one column of a side: quantities and values.
struct ColunaMensal {
    mineracao::MesesFigura qtd{};
    mineracao::MesesFigura valor{};
};

struct MovimentoAgua {
    bool temVenda = false;
    bool temConsumo = false;
    // One column per sales container type (in the order of EnvasesVenda) and one per use 1 to 3.
    QList<ColunaMensal> venda;
    QList<ColunaMensal> consumo;
    bool gaseificados = false;        // OptSim
    bool gaseificacaoGravada = false; // read: the movement has its gasification row
    bool natural = false;
    bool artificial = false;
};

// Whether the catalogues hold what the movement's rows are numbered by: the sales container types 0 to 4 and the
// consumption container 5, the sales use 0 and the consumption uses 1 to 3.
bool CatalogosMovimentoOk(Execucao& ex, bool& ok);

// The sales container types of the catalogue, by number (the consumption container left out).
bool EnvasesVenda(Execucao& ex, QList<int>& ids, QStringList& nomes);
// The names of the consumption uses 1 to 3, in that order.
bool NomesUsosConsumo(Execucao& ex, QStringList& nomes);

// A line of the selection lists and of the list of stored movements.
struct LinhaMovimentoAgua {
    ChaveMovimentoAgua chave;
    QString complexo;  // DescAguaMineral
    QString processo;  // as TextoProcesso shows it
    QString municipio; // DescMunicipio
    friend bool operator==(const LinhaMovimentoAgua&, const LinhaMovimentoAgua&) = default;
};

// The lines a movement may be entered for: a source of the complex declares uses under the process and
// municipality, the process has an operational characterization, and (when `livres`) the report holds no
// movement for the line yet. Ordered by complex, process and municipality names.
bool LinhasSelecao(Execucao& ex, const ChaveRelatorio& chave, bool livres, QList<LinhaMovimentoAgua>& linhas);

// The report's stored movements, one line each, in the same order.
bool MovimentosGravados(Execucao& ex, const ChaveRelatorio& chave, QList<LinhaMovimentoAgua>& linhas);
// The same as the screen's list of stored movements reads them, by groups (GradeLista::abreGrupos): the complex,
// the process as TextoProcesso shows it and the municipality (DescAguaMineral, Processor, DescMunicipio), then the
// movement's key (IdAguaMineral, VELM, AnoVELM, IdMunicipio). Each complex is a group, in the order of the names,
// counted when the list reaches it, so the list reads the movements it shows whatever the report holds.
ConsultaPorGrupos ConsultaMovimentosGravados(const ChaveRelatorio& chave);

// The uses the movement's sources declare, by number. The movement has sales when use 0 is among them and
// consumption when one of 1 to 3 is; a use column takes input only when its use is declared.
bool UsosDeclarados(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, QList<int>& usos);
bool TemVenda(const QList<int>& usos);
bool TemConsumo(const QList<int>& usos);

// Reads a stored movement into `m` (its sides as given in m.temVenda / m.temConsumo); a missing row reads as zero.
bool LeMovimentoAgua(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov,
                     const QList<int>& envases, MovimentoAgua& m);

// Writes the sides the movement has, inside the caller's transaction.
bool IncluirRegistro(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov,
                     const QList<int>& envases, const MovimentoAgua& m);

// Whether the report holds any row of the movement.
bool MovimentoExiste(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, bool& existe);

// The warning after a changed movement was stored whose value total (sales and consumption) changed while its
// line has a CFEM record: the CFEM figures want checking. Empty when there is nothing to tell.
bool AvisoVerificarCFEM(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, double valorAntes,
                        double valorAgora, QString& aviso);

// Whether a delete reaches other chapters, so that it asks first: cost, distribution or buyer rows of the
// complex, or a CFEM line of the movement.
bool TemDependentes(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, bool& tem);

// Deletes the movement: when the user confirmed its dependants, first the deletion cascade of a water movement
// (its CFEM line and the complex's cost, market and distribution rows it reaches), then the gasification row and
// every movement row. One transaction, joining the caller's.
bool ExcluiMovimentoAgua(const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, bool cascata,
                         QSqlError* erro = nullptr);

} // namespace agua
} // namespace zev
