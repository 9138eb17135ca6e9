#pragma once
// The copy of one report into another database file of the same schema (a copy of an empty template),
// as the delivery file and the backup copies are made.

#include <QString>

namespace zev {

// Copies the report of the given declarant id and base year from the working database into the
// target file: the report's rows of every listed table, the shared persons the report names, and
// the rows the user added to the extendable shared tables. The target must exist and hold every
// listed table; nothing in it is deleted. All or nothing: on any error the target keeps what it had,
// the message is shown here and false comes back.
bool CopiaRelatorioBanco(const QString& mineradorCpfCnpj, const QString& anoBase, const QString& caminhoDestino);

} // namespace zev
