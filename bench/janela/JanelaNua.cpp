// The start-up's reference: a bare Qt main window of the main window's size, shown at once. It stays until
// the benchmark ends it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.resize(1024, 740);
    janela.show();
    return app.exec();
}
