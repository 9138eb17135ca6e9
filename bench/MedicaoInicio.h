#pragma once
// The program's start-up with the splash switch, from its start to its main window mapped on an X server, against
// a bare Qt main window of the same size started and mapped the same way, run by run. The benchmark starts a
// virtual X server (Xvfb) of its own for this and watches the windows mapped on it; the resident memory of each at
// its mapped window is printed beside.

#include "Bancada.h"

#include <QDir>

namespace zev::bench {

// programa: the program folder as built (a copy is laid out in pasta, with the executables). Several executables
// (builds of the program to compare) take turns run by run, each beside its own run of the bare window. Without
// Xvfb or an executable the start-up is not measured and the reason is printed.
QList<Linha> MedeInicio(const QDir& programa, const QStringList& executaveis, const QDir& pasta, int runs);

} // namespace zev::bench
