#pragma once
// The program's resident memory as the user sees it grow: the main window opened as the start-up opens it, on a copy
// of the benchmark's database in a program folder of its own, on an X server of the benchmark's own (Xvfb); then the
// large report opened, and every node of the chapter tree clicked in turn, pass after pass. The walk runs in a
// process of its own (this benchmark started again), whose resident memory is read at each step.

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

#include <QDir>

namespace zev::bench {

// programa: the program folder as built; base: the database holding the large report (chave). The resident memory
// at each step is printed, and the lines compare the memory after the passes with the memory once the report is open.
QList<Linha> MedeMemoria(const QDir& programa, const QString& base, const ChaveRelatorio& chave, const QDir& pasta,
                         int passadas);

// The steps a walk printed ("memory <step> <MB> ..."), echoed with a summary; the lines compare the memory after the
// first and the last pass, and the peak, with the memory once the report is open. passeio names the walk in them.
QList<Linha> ResumoMemoria(const QString& saidaPasseio, int passadas, double tempo, const QString& passeio);

// The walk itself, in the process MedeMemoria starts: the program folder, the report, the passes. Prints each step's
// resident memory on its output; returns the process's exit code.
int PercorreArvore(const QString& pastaPrograma, const ChaveRelatorio& chave, int passadas);

} // namespace zev::bench
