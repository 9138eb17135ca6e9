#pragma once
// The program's resident memory over a user's walk: the program itself, started from its folder as users start it
// (its splash, its tips), on an X server of the benchmark's own, moved only by pointer events that the server takes
// as a real mouse's (XTEST): the pointer travels over the window in small steps, the large report is opened from the
// menu and its dialog, every node of the chapter tree is clicked in turn, pass after pass, and after each click the
// pointer rests on the opened screen's tool bar until its tooltip shows; the tips and messages that come up are
// answered with their buttons.
//
// Where things are on the screen is read from a copy of the main window that the walk runs in its own process, on a
// second X server, and that is given the very same events: it opens the same report, screens, tips and messages at
// the same places. After every click the two trees must show the same picture, or the walk stops.

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

#include <QDir>

namespace zev::bench {

// programa: the program folder as built; base: the database holding the large report (chave); the program is
// zev2009 as built. Prints the resident memory at each step, and returns lines that compare it with the memory once
// the report is open.
QList<Linha> MedeMemoriaUsuario(const QDir& programa, const QString& base, const ChaveRelatorio& chave,
                                const QDir& pasta, int passadas);

// The walk itself, in the process MedeMemoriaUsuario starts on the copy's X server: the copy's program folder, the
// folder the program starts from and its X server, the report, the passes. Returns the process's exit code.
int PasseiaUsuario(const QString& pastaCopia, const QString& pastaPrograma, const QString& display,
                   const ChaveRelatorio& chave, int passadas);

} // namespace zev::bench
