/*
 * One function-local set of callbacks, built on first use, backs all three functions, which
 * forward to it.
 */
#include "core/JanelaPrincipal.h"

namespace zev {

namespace {

GanchosJanelaPrincipal& ganchos()
{
    static GanchosJanelaPrincipal instalados;
    return instalados;
}

} // namespace

void InstalaGanchosJanelaPrincipal(GanchosJanelaPrincipal novos)
{
    // Both hooks are replaced together; one left empty in `novos` is uninstalled.
    ganchos() = std::move(novos);
}

QString NomeTelaAtiva()
{
    return ganchos().nomeTelaAtiva ? ganchos().nomeTelaAtiva() : QString();
}

void DefineTextoPainelStatus(int painel, const QString& texto)
{
    if (ganchos().defineTextoPainel)
        ganchos().defineTextoPainel(painel, texto);
}

} // namespace zev
