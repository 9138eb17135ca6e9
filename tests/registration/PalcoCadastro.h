#pragma once
// A main window for the registration screens, as the tests drive them: a work area where a report's
// registration screen opens the way the chapter dispatcher opens it, the chapter tree as a list of nodes
// in display order, and the status bar's panels.

#include "JanelaTeste.h"
#include "TecladoTeste.h"

#include "core/EstadoGlobal.h"
#include "registration/declarante/frmInfCadCadPessFis.h"
#include "registration/declarante/frmInfCadCadPessJur.h"

namespace zev::teste {

class JanelaCadastro : public JanelaTeste {
public:
    // Sets the report key and opens the report's registration screen, as the new-report and open-report
    // dialogs do; a new report's tree holds the registration chapter alone.
    TelaDeclarante* abreRelatorio(const QString& id, const QString& nome = QString(), bool retificador = false)
    {
        g.gblnRetificador = retificador;
        nos = {{QStringLiteral("C1.0"), QString(), QStringLiteral("ZEV")},
               {QStringLiteral("C1.0.1"), QStringLiteral("C1.0"), QStringLiteral("Módulo Cadastro")},
               {QStringLiteral("C1.0.1.1"), QStringLiteral("C1.0.1"), QStringLiteral("Dados Básicos")}};
        status[2] = id;
        status[3] = nome;
        JanelaTeste::abreRelatorio({id, QStringLiteral("2008")});
        AbreNo(QStringLiteral("C1.0.1.1"));
        return tela();
    }

    TelaDeclarante* tela() const { return telaAberta<TelaDeclarante>(); }

    bool SelecionaNo(const QString& chave) override { return contem(chave); }
    // The registration nodes open the screen of the report id's kind, as the dispatcher does.
    void AbreNo(const QString&) override
    {
        if (g.gstrMineradorCPF_CNPJ.trimmed().size() == 18)
            mostra(new frmInfCadCadPessJur);
        else
            mostra(new frmInfCadCadPessFis);
    }
};

} // namespace zev::teste
