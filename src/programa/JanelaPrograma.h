#pragma once
// The program's main window as the start-up opens it: loaded on the program folder, with the commands of the
// report-file dialogs and the chapter screens wired in, and shown. The program and the tests that walk it as a
// user does open it the same way.

#include <QString>

namespace zev {

class MDIfrmPrincipal;

// Returns nullptr when the window's load failed (its message was shown and the program must end).
MDIfrmPrincipal* AbreJanelaPrincipal(const QString& pastaPrograma);

} // namespace zev
