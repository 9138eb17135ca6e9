#include "programa/JanelaPrograma.h"

#include "capitulos/TelasCapitulos.h"
#include "controls/MostraJanela.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Configuracoes.h"
#include "platform/Mensagens.h"
#include "reportfiles/frmAbrir.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmExcluir.h"
#include "reportfiles/frmImportarZEV.h"
#include "reportfiles/frmNovo.h"
#include "reportfiles/frmRecupera.h"
#include "reportfiles/frmResumoZEV.h"
#include "reportfiles/frmResumoZEV2.h"
#include "reportfiles/frmSelecionarRelatorio.h"
#include "shell/MDIfrmPrincipal.h"

namespace zev {

MDIfrmPrincipal* AbreJanelaPrincipal(const QString& pastaPrograma)
{
    MDIfrmPrincipal* principal = MDIfrmPrincipal::Carrega(pastaPrograma);
    if (!principal)
        return nullptr;
    using Comando = MDIfrmPrincipal::Comando;
    principal->registraComando(Comando::Novo, [principal] { frmNovo::Mostra(*principal, principal); });
    principal->registraComando(Comando::Abrir, [principal] {
        frmAbrir dialogo(*principal, principal);
        dialogo.exec();
    });
    principal->registraComando(Comando::Excluir, [principal] {
        frmExcluir dialogo(principal);
        dialogo.exec();
    });
    principal->registraComando(Comando::Imprimir, [principal] {
        frmSelecionarRelatorio dialogo(principal->pastaPrograma(), principal);
        dialogo.exec();
    });
    principal->registraComando(Comando::Importar, [principal] {
        frmImportarZEV dialogo(principal->pastaPrograma(), principal);
        dialogo.exec();
    });
    // The backup and restore screens are modeless, and go when closed. The screens that list the stored reports
    // follow what is made, changed and deleted under them (core/AvisoRelatorios.h), and close the report the main
    // window opened meanwhile before they act.
    principal->registraComando(Comando::GerarCopia, [principal] {
        frmAbrir2* tela = frmAbrir2::Mostra(principal->pastaPrograma(), principal);
        tela->fechaRelatorio = [principal] { return principal->FechaRelatorio(); };
    });
    principal->registraComando(Comando::RecuperarCopia, [principal] {
        auto* tela = new frmRecupera(principal->pastaPrograma(), principal);
        tela->fechaRelatorio = [principal] { return principal->FechaRelatorio(); };
        tela->setAttribute(Qt::WA_DeleteOnClose);
        MostraAFrente(tela);
    });
    // The checks and the summary examine the open report, read once from the program state.
    const auto relatorioAberto = [principal] {
        return RelatorioExaminado{g.chaveRelatorio(), g.gstrNomeDeclarante, principal->pastaPrograma()};
    };
    principal->registraComando(Comando::Criticas, [principal, relatorioAberto] {
        frmCriticasPendencias dialogo(relatorioAberto(), nullptr, principal);
        dialogo.exec();
    });
    principal->registraComando(Comando::Resumo, [principal, relatorioAberto] {
        // The summary's second form, which no command offers, opens in its place when the settings name it.
        if (platform::GetSetting(QStringLiteral("ZEV2009"), QStringLiteral("Resumo"), QStringLiteral("Tela")) ==
            QLatin1String("frmResumoZEV2")) {
            frmResumoZEV2 segundo(relatorioAberto(), nullptr, 0, principal);
            segundo.exec();
            return;
        }
        frmResumoZEV dialogo(relatorioAberto(), nullptr, 0, principal);
        dialogo.exec();
    });
    principal->registraComando(Comando::GravarEnvio, [principal] {
        frmClienteEnvioZev* tela = frmClienteEnvioZev::Mostra(principal->pastaPrograma(), principal);
        tela->fechaRelatorio = [principal] { return principal->FechaRelatorio(); };
    });
    RegistraTelasCapitulos(principal->telas());
    principal->show();
    // The start-up opened the shared connection without the triggers that keep the numbers its rows lose: they come
    // once the window is on screen, before any command can be given.
    QSqlError erro;
    if (!PreparaNumeracao(&erro)) {
        platform::MsgBox(TextoErro(erro), platform::vbOKOnly);
        delete principal;
        return nullptr;
    }
    return principal;
}

} // namespace zev
