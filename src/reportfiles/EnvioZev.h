#pragma once
// What the check screen, the summary and the delivery screen share: the report they work on, and the
// state of a delivery run, which the delivery screen owns and resets at its start.

#include "core/ChaveRelatorio.h"

#include <QString>

namespace zev {

struct RelatorioExaminado {
    ChaveRelatorio chave;
    QString nome;          // the declarant's name, for the printed pages
    QString pastaPrograma; // where the templates are, and where printouts go when there is no printer
};

struct EnvioZev {
    // The delivery file may be written: set by the checks when they close, and by the summary's buttons.
    bool GravarZEV = false;
    // The checks ran to their end (an interrupted run never lets the delivery go on).
    bool verificacaoConcluida = false;
    // The summary was shown in this run and left with OK, or with Fechar.
    bool blnOK = false;
    bool blnFechar = false;
};

} // namespace zev
