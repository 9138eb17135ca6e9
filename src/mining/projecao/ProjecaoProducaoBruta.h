#pragma once
// The projection of a mine's raw production, ore by ore: the tables of the shared projection module for mines and
// the lists of the projection screen. A row belongs to one mine and one ore; neither the title nor the
// municipality takes part in it, although the ores offered for a new row come from the raw-production lines.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/projecao/ProjecaoUnidade.h"

#include <QSqlError>

namespace zev::mineracao {

const unidades::PerfilProjecao& PerfilProjecaoMina();

// The report's projections for the screen's list: the mine and the ore (IdMina, DescMina, IdMinerio, DescMinerio)
// and the ore's text with its unit (DescItem), in the order of the ores' names, by groups of one ore.
ConsultaPorGrupos ConsultaProjecoesMinas(const ChaveRelatorio& chave);

// The lists of the screen (IdMina, DescUnidade; IdItem, DescItem with the ore's unit).
// The mine and the ore of a stored row.
ConsultaLista ConsultaMinaProjecao(const ChaveRelatorio& chave, qint64 idMina);
ConsultaLista ConsultaMinerioProjecao(qint64 idMinerio);
// The mines that may carry raw production with an ore still without a row.
ConsultaLista ConsultaMinasSemProjecao(const ChaveRelatorio& chave);
// The ores of a mine that may carry raw production and have no row yet, each once.
ConsultaLista ConsultaMineriosSemProjecao(const ChaveRelatorio& chave, qint64 idMina);

} // namespace zev::mineracao
