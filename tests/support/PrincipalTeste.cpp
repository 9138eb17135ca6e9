/*
 * Loads a main window from a program folder, brings it to the state of an open report through the
 * shared state `g`, and hands its ownership to the caller.
 */
#include "PrincipalTeste.h"

#include "capitulos/TelasCapitulos.h"
#include "core/EstadoGlobal.h"

namespace zev::teste {

std::unique_ptr<MDIfrmPrincipal> PrincipalNoRelatorio(const QString& pasta, const ChaveRelatorio& chave)
{
    std::unique_ptr<MDIfrmPrincipal> janela(MDIfrmPrincipal::Carrega(pasta));
    if (janela == nullptr)
        return janela;
    // The unique_ptr owns the window, so a close that also deleted it would end in a double
    // delete.
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    g.gstrMineradorCPF_CNPJ = chave.declarante;
    g.gstrAnoBaseZEV = chave.anoBase;
    RegistraTelasCapitulos(janela->telas());
    janela->LimpaArvore();
    janela->MontaMenu();
    janela->HabilitaComandosRelatorio(true);
    return janela;
}

} // namespace zev::teste
