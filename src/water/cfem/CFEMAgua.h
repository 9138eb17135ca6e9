#pragma once
// The royalty (CFEM) declaration of the mineral-water complexes, by line of the production movement: one process,
// complex and municipality of the report. A line is a head row (tb_Agua_Mineral_CFEM, with the credit of the base
// year) and up to five rows of twelve months: value of the operations, ICMS, other deductions, royalty paid
// (amounts, a row only while its year total is not zero) and the months of competence of each payment (texts,
// written at every save). The tables and their writes are the royalty screens' shared ones (TabelasCFEM); this
// module gives them the water tables and the line's key.
//
// The monthly sales of a line are its movement rows of the sales use, all container types together; its
// consumption the rows of the consumption container, all uses together. Both are summed in SQL, exactly in
// ten-thousandths, and come back formatted as the screen shows them. Every write and delete is one transaction
// that joins the caller's.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/cfem/TabelasCFEM.h"
#include "water/movimento/MovimentoAgua.h"

#include <QSqlError>

#include <optional>

namespace zev::agua {

// A line: complex, process and municipality, as the movement addresses them.
using LinhaCFEMAgua = ChaveMovimentoAgua;

// The line of a complex and municipality under the process as the lists show it ("123.456/2008"): its VELM is
// the text's characters 1 to 3 and 5 to 7, its year the last four.
LinhaCFEMAgua LinhaDoProcesso(qint64 idAguaMineral, const QString& processo, qint64 idMunicipio);

// The report's stored lines for the list under the screen, by complex (in the order of the complexes' names), a
// complex's lines in the order of the process and of the municipality's name. Columns: DescAguaMineral, VELM (the
// process as the lists show it), DescMunicipio, AnoBaseZev, IdAguaMineral, IdMunicipio, MineradorCPF_CNPJ.
ConsultaPorGrupos ConsultaLinhasCFEMAgua(const ChaveRelatorio& chave);

// The choice of a new line: the complexes, a complex's processes and a complex's and process's municipalities with
// movement lines that have no CFEM line yet. Columns: IdAguaMineral, DescAguaMineral; VELM, AnoVELM, Processor;
// IdMunicipio, DescMunicipio.
ConsultaLista ConsultaComplexosCFEMLivres(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosCFEMLivres(const ChaveRelatorio& chave, qint64 idAguaMineral);
ConsultaLista ConsultaMunicipiosCFEMLivres(const ChaveRelatorio& chave, qint64 idAguaMineral, const QString& velm,
                                           const QString& anoVelm);

// The line's sales and consumption values, month by month ("##,##0.#0"; "0,00" when nothing is stored); the third
// series (transfers) is always "0,00".
bool SomaMovimentoCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha,
                           mineracao::cfem::MovimentoCFEM& movimento, QSqlError* erro = nullptr);

// Whether the line has any movement row (its value of the operations, ICMS and deductions are typed only then).
bool LinhaTemMovimento(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, bool& tem, QSqlError* erro = nullptr);

// Whether the line has its head row.
bool CFEMAguaGravado(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, bool& gravado, QSqlError* erro = nullptr);

// The stored line; dados is empty when there is no head row.
bool LeCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha,
                std::optional<mineracao::cfem::DadosGrupoCFEM>& dados, QSqlError* erro = nullptr);

// Saves a line: a new one gets its head row with the credit, a stored one its credit (refused when it is gone);
// either way every amount table is inserted, updated or (total zero) deleted and the months of competence written.
bool GravaCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, const mineracao::cfem::GravacaoCFEM& dados,
                   bool novo, QSqlError* erro = nullptr);

// Deletes the line from the six tables, the five monthly ones first; refused (nothing deleted) when it is gone.
bool ExcluiCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, QSqlError* erro = nullptr);

} // namespace zev::agua
