#pragma once
// The copy of one report into another database file of the same schema (a copy of an empty template),
// as the delivery file and the backup copies are made.

#include "core/ChaveRelatorio.h"

#include <QString>

namespace zev {

// Copies the report from the working database into the target file: the report's rows of every listed
// table, the shared persons the report names, and the rows the user added to the extendable shared
// tables. The target must exist and hold every listed table; nothing in it is deleted. All or nothing:
// on any error the target keeps what it had and false comes back with the message the user is told
// (shown by the caller through MostraFalhaCopia).
bool CopiaRelatorioBanco(const ChaveRelatorio& relatorio, const QString& caminhoDestino, QString* mensagem = nullptr);

// Tells the user why a copy failed, as every command that copies a report does.
void MostraFalhaCopia(const QString& mensagem);

} // namespace zev
