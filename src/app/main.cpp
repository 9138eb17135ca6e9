// Entry point: wires the start-up, the splash and the main window together.
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "core/frmApresentacao1.h"
#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "mining/custo/frmCustoLavraMina.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "mining/investimento/frmMinCusInv.h"
#include "mining/maoobra/frmMinMaoObra.h"
#include "mining/mercado/frmMinaMercConsumidor.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/recursos/frmMinRecursosMinerais.h"
#include "platform/Twips.h"
#include "registration/declarante/frmInfCadCadPessFis.h"
#include "registration/declarante/frmInfCadCadPessJur.h"
#include "registration/representantes/frmInfCadReprVELM.h"
#include "registration/responsavel/frmInfCadRespTecZEV.h"
#include "reportfiles/frmAbrir.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmExcluir.h"
#include "reportfiles/frmNovo.h"
#include "reportfiles/frmResumoZEV.h"
#include "rights/agrupamento/frmDirRegMinas.h"
#include "rights/cessao/frmCessaoArrendamento.h"
#include "rights/legal/frmDirCaracLegal.h"
#include "rights/operacional/frmDirCaractOperacional.h"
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
            zev::frmResumoZEV dialogo(relatorioAberto(), nullptr, 0, principal);
            dialogo.exec();
        });
        principal->registraComando(Comando::GravarEnvio, [principal] {
            zev::frmClienteEnvioZev::Mostra(principal->pastaPrograma(), principal);
        });
        principal->telas().registra(QStringLiteral("frmInfCadCadPessFis"), [] { return new zev::frmInfCadCadPessFis; });
        principal->telas().registra(QStringLiteral("frmInfCadCadPessJur"), [] { return new zev::frmInfCadCadPessJur; });
        principal->telas().registra(QStringLiteral("frmInfCadReprVELM"), [] { return new zev::frmInfCadReprVELM; });
        principal->telas().registra(QStringLiteral("frmDirCaractOperacional"),
                                    [] { return new zev::frmDirCaractOperacional; });
        principal->telas().registra(QStringLiteral("frmInfCadRespTecZEV"), [] { return new zev::frmInfCadRespTecZEV; });
        principal->telas().registra(QStringLiteral("frmDirCaracLegal"),
                                    [] { return new zev::direitos::frmDirCaracLegal; });
        principal->telas().registra(QStringLiteral("frmDirRegMinas"), [] { return new zev::frmDirRegMinas; });
        principal->telas().registra(QStringLiteral("frmCessaoArrendamento"),
                                    [] { return new zev::frmCessaoArrendamento; });
        principal->telas().registra(QStringLiteral("frmMinRecursosMinerais"),
                                    [] { return new zev::frmMinRecursosMinerais; });
        principal->telas().registra(QStringLiteral("frmMinCusInv"), [] { return new zev::frmMinCusInv; });
        principal->telas().registra(QStringLiteral("frmCustoLavraMina"), [] { return new zev::frmCustoLavraMina; });
        principal->telas().registra(QStringLiteral("frmMinMaoObra"), [] { return new zev::frmMinMaoObra; });
        principal->telas().registra(QStringLiteral("frmMinDadBas"), [] { return new zev::frmMinDadBas; });
        principal->telas().registra(QStringLiteral("frmProducaoBrutaMP"), [] { return new zev::frmProducaoBrutaMP; });
        principal->telas().registra(QStringLiteral("frmProducaoBrutaCFEM"),
                                    [] { return new zev::frmProducaoBrutaCFEM; });
        principal->telas().registra(QStringLiteral("frmMinaMercConsumidorDistribuicao"),
                                    [] { return new zev::frmMinaMercConsumidorDistribuicao; });
        principal->telas().registra(QStringLiteral("frmMinaMercConsumidor"),
                                    [] { return new zev::frmMinaMercConsumidor; });
        principal->show();
        return principal;
    };
    bool iniciou = false;
    const bool seguiu = zev::Main(ambiente, [&] {
        const QScreen* tela = QGuiApplication::primaryScreen();
        const int largura = tela ? zev::platform::twips(tela->geometry().width()) : 0;
        iniciou = zev::frmApresentacao1::Mostra(pastaPrograma, abrePrincipal, largura);
    });
    if (!seguiu || !iniciou)
        return 1;
    return app.exec();
}
