// Entry point: wires the start-up, the splash and the main window together.
#include "capitulos/TelasCapitulos.h"
#include "controls/DialogoDica.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "core/frmApresentacao1.h"
#include "platform/Configuracoes.h"
#include "platform/Twips.h"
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

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEV2009"));
    QApplication::setQuitOnLastWindowClosed(false);
    zev::PreparaAparencia();

    const QString pastaPrograma = QCoreApplication::applicationDirPath();
    const auto ambiente = zev::AmbienteInicializacao::doSistema(pastaPrograma);

    const auto abrePrincipal = [pastaPrograma]() -> QWidget* {
        zev::MDIfrmPrincipal* principal = zev::MDIfrmPrincipal::Carrega(pastaPrograma);
        if (!principal) {
            QCoreApplication::exit(1);
            return nullptr;
        }
        using Comando = zev::MDIfrmPrincipal::Comando;
        principal->registraComando(Comando::Novo, [principal] { zev::frmNovo::Mostra(*principal, principal); });
        principal->registraComando(Comando::Abrir, [principal] {
            zev::frmAbrir dialogo(*principal, principal);
            dialogo.exec();
        });
        principal->registraComando(Comando::Excluir, [principal] {
            zev::frmExcluir dialogo(principal);
            dialogo.exec();
        });
        principal->registraComando(Comando::Imprimir, [principal] {
            zev::frmSelecionarRelatorio dialogo(principal->pastaPrograma(), principal);
            dialogo.exec();
        });
        principal->registraComando(Comando::Importar, [principal] {
            zev::frmImportarZEV dialogo(principal->pastaPrograma(), principal);
            dialogo.exec();
        });
        // The backup and restore screens are modeless, and go when closed.
        principal->registraComando(Comando::GerarCopia,
                                   [principal] { zev::frmAbrir2::Mostra(principal->pastaPrograma(), principal); });
        principal->registraComando(Comando::RecuperarCopia, [principal] {
            auto* tela = new zev::frmRecupera(principal->pastaPrograma(), principal);
            tela->fechaRelatorio = [principal] { return principal->FechaRelatorio(); };
            tela->setAttribute(Qt::WA_DeleteOnClose);
            tela->show();
        });
        // The checks and the summary examine the open report, read once from the program state.
        const auto relatorioAberto = [principal] {
            return zev::RelatorioExaminado{zev::g.chaveRelatorio(), zev::g.gstrNomeDeclarante,
                                           principal->pastaPrograma()};
        };
        principal->registraComando(Comando::Criticas, [principal, relatorioAberto] {
            zev::frmCriticasPendencias dialogo(relatorioAberto(), nullptr, principal);
            dialogo.exec();
        });
        principal->registraComando(Comando::Resumo, [principal, relatorioAberto] {
            // The summary's second form, which no command offers, opens in its place when the settings name it.
            if (zev::platform::GetSetting(QStringLiteral("ZEV2009"), QStringLiteral("Resumo"),
                                          QStringLiteral("Tela")) == QLatin1String("frmResumoZEV2")) {
                zev::frmResumoZEV2 segundo(relatorioAberto(), nullptr, 0, principal);
                segundo.exec();
                return;
            }
            zev::frmResumoZEV dialogo(relatorioAberto(), nullptr, 0, principal);
            dialogo.exec();
        });
        principal->registraComando(Comando::GravarEnvio, [principal] {
            zev::frmClienteEnvioZev::Mostra(principal->pastaPrograma(), principal);
        });
        zev::RegistraTelasCapitulos(principal->telas());
        principal->show();
        return principal;
    };
    bool iniciou = false;
    const bool seguiu = zev::Main(ambiente, [&] {
        const QScreen* tela = QGuiApplication::primaryScreen();
        const int largura = tela ? zev::platform::twips(tela->geometry().width()) : 0;
        iniciou = zev::frmApresentacao1::Mostra(pastaPrograma, abrePrincipal, largura,
                                                [](QWidget* principal) { zev::CarregaDicas(principal); });
    });
    if (!seguiu || !iniciou)
        return 1;
    return app.exec();
}
