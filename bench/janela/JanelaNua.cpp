// The start-up's reference: a bare Qt main window of the main window's size, shown at once. It stays until
// the benchmark ends it. With --texto it shows one menu and a status message, so that it lays text out before it
// maps, as any window with captions does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.resize(1024, 740);
    if (QCoreApplication::arguments().contains(QStringLiteral("--texto"))) {
        janela.menuBar()->addMenu(QStringLiteral("&Arquivo"));
        janela.statusBar()->showMessage(QStringLiteral("Pronto"));
    }
    janela.show();
    return app.exec();
}
