#pragma once
// The copy of one report into another database file of the same schema (a copy of an empty template),
// as the delivery file and the backup copies are made.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

namespace zev {

// Copies the report from the working database into the target file: the report's rows of every listed
// table, the shared persons the report names, and the rows the user added to the extendable shared
// tables. The target must exist and hold every listed table; nothing in it is deleted. The target is
// attached to the shared connection while the copy runs, so the copy cannot run inside a transaction of
// that connection. All or nothing: on any error the target file is removed with its journal (it is the
// caller's fresh copy of a template) and false comes back with the message the user is told: a full or
// read-only medium in the program's words, any other cause after the generic message; the engine's own
// text follows (shown by the caller through MostraFalhaCopia). *codigoSistema takes the system's error
// number of a medium that refused the target (full, read-only), 0 for any other cause.
bool CopiaRelatorioBanco(const ChaveRelatorio& relatorio, const QString& caminhoDestino, QString* mensagem = nullptr,
                         int* codigoSistema = nullptr);

// A write of a database file at that path that the engine refused for the medium's sake, as the system's
// error number (ENOSPC for a full medium, EROFS or EACCES for a read-only one); 0 for any other failure.
int CodigoGravacaoBanco(const QSqlError& erro, const QString& caminho);

// Tells the user why a copy failed, as every command that copies a report does.
void MostraFalhaCopia(const QString& mensagem);

} // namespace zev
