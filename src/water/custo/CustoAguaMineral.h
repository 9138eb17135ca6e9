#pragma once
// The production cost of a mineral-water complex per use of its water (tb_Agua_Mineral_Mina_Custo): one cost
// record is the rows of a complex and use, one per cost item with a value (the sub-totals included) and the mean
// sale price at the source under the price's code. What the cost screen asks of the stored data besides: the
// complexes and uses it offers, and the litres a use marketed in the base year by the production movement.
//
// A use is offered for a cost when its water was both produced and sold in the base year: the twelve monthly
// quantities and the twelve monthly values of its movement rows, each summed over them, are not zero.
//
// Each writer joins the caller's transaction (the screen's save or delete): on failure nothing of it stays and
// the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/custo/FolhaCusto.h"
#include "unidades/custo/GruposCusto.h"

#include <QSqlError>

#include <optional>

namespace zev::agua {

// A complex's cost tables as the shared cost writers take them: the complex is the unit, the use what is costed.
const unidades::TabelasCusto& TabelasCustoAgua();

// The report's stored costs, one row per complex and use, in the order of the complexes' names and then of the
// uses: IdAguaMineral, IdUsoDestinacao, the complex's name as "Usina", the use's as "Uso/Destinação da água", and as
// the list shows them the litres marketed ("Produção ano base"), the total of the cost items ("Custo total") and
// the cost per litre ("Custo médio"). The list reads by complexes: only the rows it shows are figured out.
ConsultaPorGrupos ConsultaCustosAgua(const ChaveRelatorio& chave);

// The report's complexes with production movement (IdAguaMineral, DescAguaMineral).
ConsultaLista ConsultaComplexosComMovimento(const ChaveRelatorio& chave);
// The report's complexes with a use offered for a new cost.
ConsultaLista ConsultaComplexosSemCusto(const ChaveRelatorio& chave);
// A complex's uses (IdUsoDestinacao, DescUsoDestinacao) produced and sold in the base year: those without a stored
// cost, or all of them.
ConsultaLista ConsultaUsosSemCusto(const ChaveRelatorio& chave, qint64 complexo);
ConsultaLista ConsultaUsosComMovimento(const ChaveRelatorio& chave, qint64 complexo);

// The litres of the complex's use marketed in the base year: the twelve monthly quantities summed over every
// movement row of the use (an empty month counting nothing); none when the use has no movement row.
bool QuantidadeComercializada(const ChaveRelatorio& chave, qint64 complexo, qint64 uso,
                              std::optional<double>& quantidade, QSqlError* erro = nullptr);

// The stored cost of the complex and use by cost code (empty when none is stored).
bool LeCustoAgua(const ChaveRelatorio& chave, qint64 complexo, qint64 uso, unidades::CustosGuardados& custos,
                 QSqlError* erro = nullptr);

// Stores the cost of the complex and use: a value of zero has no row (a change removes the row it had), any other
// value updates its item's row or inserts it; the price replaces the price row, and a zero price leaves none.
bool GravaCustoAgua(const ChaveRelatorio& chave, qint64 complexo, qint64 uso, const unidades::CustosGrupo& custos,
                    QSqlError* erro = nullptr);

// Deletes every row of the complex and use; refused ("Registro não encontrado.") when none is stored.
bool ExcluiCustoAgua(const ChaveRelatorio& chave, qint64 complexo, qint64 uso, QSqlError* erro = nullptr);

} // namespace zev::agua
