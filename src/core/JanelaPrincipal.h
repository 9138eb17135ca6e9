#pragma once
// What core asks of the main window, which lives in the shell above it: the class name of the active
// chapter screen (the active MDI child; a modal dialog over it does not count) and the status bar's
// panels. The shell installs both when it builds the window; until then there is no active screen and
// panel texts go nowhere.

#include <QString>

#include <functional>

namespace zev {

struct GanchosJanelaPrincipal {
    std::function<QString()> nomeTelaAtiva;
    std::function<void(int painel, const QString& texto)> defineTextoPainel; // panels numbered from 1
};

void InstalaGanchosJanelaPrincipal(GanchosJanelaPrincipal ganchos);

// objectName of the active chapter screen; empty when none is open.
QString NomeTelaAtiva();

void DefineTextoPainelStatus(int painel, const QString& texto);

} // namespace zev
