#pragma once
// Ending leftover helper programs by name. The program starts helpers (a compressor, an expander) as
// processes of its own; when a file operation then fails because a helper still holds the file, the
// caller ends the helpers of that name and tries again. Only processes this program started (its own
// children and their descendants) are ever ended: a process of the same name that someone else runs
// is left alone.

#include <QList>
#include <QString>

namespace zev::platform {

// A running process as the list shows it: its id and the file name of its executable (no folder).
struct ProcessoListado {
    qint64 id = 0;
    QString executavel;
};

// The processes this program started that are still running (children and their descendants).
QList<ProcessoListado> ProcessosIniciados();

// Whether an executable's name matches: its first `quantos` characters, the name followed by NUL
// characters up to 260, are the text exactly (case included). A count other than the text's length, or
// a name shorter than the count, never matches.
bool NomeCorresponde(const QString& executavel, const QString& nome, qint16 quantos);

// Ends every process this program started whose executable name matches. Reports nothing and does not
// wait for the processes to end.
void EncerraProcesso(const QString& nome, qint16 quantos);

} // namespace zev::platform
