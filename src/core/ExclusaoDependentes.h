#pragma once
// A delete that may take the data resting on the record along: the shared deletion dialog is asked only when
// there are such data.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

#include <functional>

class QWidget;

namespace zev {

// Whether data rest on the record: false on a database error, left in erro.
using ExistemDependentes = std::function<bool(bool& existem, QSqlError* erro)>;

// Without dependants the delete goes on unasked; with some, the deletion dialog of kind `tipo` for `item`
// decides, and `cascata` (when given) tells the delete to take them along. A database error is shown under
// `titulo` and stops the delete.
bool ConfirmaExclusaoDependentes(const ChaveRelatorio& chave, int tipo, const QString& item, const QString& titulo,
                                 const ExistemDependentes& existem, QWidget* pai, bool* cascata = nullptr);

} // namespace zev
