#pragma once
// The delete of a whole report.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

namespace zev {

// Removes one stored report (any report, not only the open one): every row of its own tables, of its
// substance-correlation tables and of the tables only the cascades reach, and every shared person
// (mine operator, mining technician, report preparer) that no stored report names any more. One
// transaction: on failure nothing is removed, the error is returned and false comes back.
bool ExcluiRelatorio(const ChaveRelatorio& relatorio, QSqlError* erro = nullptr);

} // namespace zev
