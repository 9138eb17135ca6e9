#pragma once
// The maintenance deletes as the benchmark calls them, each on the report given. They are called from
// this file only, so that a change in how they take the report touches nothing else here.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

namespace zev::bench {

bool ExcluiRelatorioInteiro(const ChaveRelatorio& chave, QSqlError* erro);

// The cascades of one mine (kind 3), one plant of the declarant's own (kind 9), one complex (kind 12).
bool ExcluiMina(const ChaveRelatorio& chave, const QString& idMina, QSqlError* erro);
bool ExcluiUsina(const ChaveRelatorio& chave, const QString& idUsina, QSqlError* erro);
bool ExcluiComplexo(const ChaveRelatorio& chave, const QString& idAguaMineral, QSqlError* erro);

// A title deleted as the title screen deletes it: the cascade of the title (mode 1), then the title's
// row, whose relations take the rest; one transaction.
bool ExcluiTitulo(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, QSqlError* erro);

} // namespace zev::bench
