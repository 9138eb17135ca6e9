#pragma once
// The program's main window as it stands once a report is open: its chapter screens registered as the program
// registers them, the tree and the menu built, the report's commands enabled; not yet shown.

#include "core/ChaveRelatorio.h"
#include "shell/MDIfrmPrincipal.h"

#include <QString>

#include <memory>

namespace zev::teste {

// The main window of the program folder `pasta` on the report `chave`, kept when closed; null when it does not load.
std::unique_ptr<MDIfrmPrincipal> PrincipalNoRelatorio(const QString& pasta, const ChaveRelatorio& chave);

} // namespace zev::teste
