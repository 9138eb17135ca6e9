// Entry point: wires the start-up, the splash and the main window together.
#include "controls/DialogoDica.h"
#include "core/Inicializacao.h"
#include "core/frmApresentacao1.h"
#include "platform/Twips.h"
#include "programa/JanelaPrograma.h"
#include "shell/MDIfrmPrincipal.h"

#include <QApplication>
#include <QScreen>
#include <QThreadPool>

#include <sqlite3.h>

int main(int argc, char** argv)
{
    // SQLite counts the memory it takes, under a lock, at every allocation, for statistics the program never reads: a
    // sixth of reading the database's schema at the start.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEV2009"));
    QApplication::setQuitOnLastWindowClosed(false);
    zev::PreparaAparencia();
    // Qt converts a large picture in bands, one task of its shared pool per band, and the pool starts a thread per
    // processor for them, each keeping its stack until it has been idle for half a minute: on a machine of many
    // processors the walk over the screens kept a dozen. Two share the bands of a window's picture as well.
    QThreadPool::globalInstance()->setMaxThreadCount(qMin(QThread::idealThreadCount(), 2));

    const QString pastaPrograma = QCoreApplication::applicationDirPath();
    const auto ambiente = zev::AmbienteInicializacao::doSistema(pastaPrograma);

    const auto abrePrincipal = [pastaPrograma]() -> QWidget* {
        QWidget* principal = zev::AbreJanelaPrincipal(pastaPrograma);
        if (!principal)
            QCoreApplication::exit(1);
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
