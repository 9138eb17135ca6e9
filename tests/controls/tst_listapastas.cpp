// The folder list: a click on a folder makes it the current one (a folder below, a folder above), a double click
// goes no further than its first click, a click on the current folder changes nothing, the arrow keys only move
// the highlight and Enter makes the highlighted folder current; a folder removed since the list was read is no
// longer listed; and only folders are listed. The drive list lists the volumes as the system's list of them does.
#include "TecladoTeste.h"
#include "controls/ListaPastas.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zev;
using namespace zev::teste;

class TstListaPastas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escolha_data();
    void escolha();
    void soPastas();
    void unidades();
};

void TstListaPastas::escolha_data()
{
    // From the folder "raiz" (holding "a", with "a/c" in it, and "b"), what the user does and the folder then
    // current, relative to "raiz"; and how many changes the list reported.
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<QString>("atual");
    QTest::addColumn<int>("mudancas");
    QTest::newRow("a click on a folder below") << "clique"
                                               << "a"
                                               << "a" << 1;
    QTest::newRow("a double click on a folder below") << "duplo"
                                                      << "a"
                                                      << "a" << 1;
    QTest::newRow("a click on the folder above") << "clique"
                                                 << ".."
                                                 << ".." << 1;
    QTest::newRow("a click on the current folder") << "clique"
                                                   << "."
                                                   << "." << 0;
    QTest::newRow("the arrow keys only") << "seta"
                                         << ""
                                         << "." << 0;
    QTest::newRow("Enter on the highlighted folder") << "enter"
                                                     << ""
                                                     << "a" << 1;
    // Folders removed after the list was read: the list is read again from the nearest folder still there.
    QTest::newRow("a click on a folder removed since") << "removida"
                                                       << "b"
                                                       << "." << 0;
    QTest::newRow("a click on a folder removed with the current one") << "removida"
                                                                      << "."
                                                                      << ".." << 1;
}

void TstListaPastas::escolha()
{
    QFETCH(QString, acao);
    QFETCH(QString, alvo);
    QFETCH(QString, atual);
    QFETCH(int, mudancas);
    QTemporaryDir base;
    const QDir raiz(base.filePath(QStringLiteral("raiz")));
    QVERIFY(QDir().mkpath(raiz.filePath(QStringLiteral("a/c"))));
    QVERIFY(QDir().mkpath(raiz.filePath(QStringLiteral("b"))));
    ListaPastas lista;
    lista.resize(300, 400);
    QVERIFY(lista.setPath(raiz.path()));
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    const QSignalSpy mudou(&lista, &ListaPastas::Change);

    if (acao == QLatin1String("removida")) {
        QVERIFY(QDir(raiz.filePath(alvo)).removeRecursively());
        ClicaPasta(&lista, raiz.filePath(alvo == QLatin1String(".") ? QStringLiteral("a") : alvo));
    } else if (acao == QLatin1String("clique") || acao == QLatin1String("duplo")) {
        ClicaPasta(&lista, raiz.filePath(alvo), acao == QLatin1String("duplo"));
    } else {
        // The current folder is highlighted; below it come its sub-folders, "a" first.
        lista.setFocus();
        QTest::keyClick(&lista, Qt::Key_Down);
        if (acao == QLatin1String("enter"))
            QTest::keyClick(&lista, Qt::Key_Return);
    }
    QCOMPARE(lista.path(), QDir::cleanPath(raiz.filePath(atual)));
    QCOMPARE(mudou.count(), mudancas);
    // Every folder listed is there.
    for (int i = 0; i < lista.count(); ++i)
        QVERIFY2(QFileInfo(lista.item(i)->data(Qt::UserRole).toString()).isDir(), qPrintable(lista.item(i)->text()));
}

// Beside its folders (one of them reached through a link), the folder holds what only looks like one: a backup copy's
// name on a link to a device, a link that leads nowhere, a file, a pipe. The list shows the folders alone.
void TstListaPastas::soPastas()
{
    QTemporaryDir base;
    const QDir raiz(base.path());
    QVERIFY(raiz.mkpath(QStringLiteral("a")) && raiz.mkpath(QStringLiteral("Copia.Bak")));
    QVERIFY(QFile::link(raiz.filePath(QStringLiteral("a")), raiz.filePath(QStringLiteral("ligada"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"),
                        raiz.filePath(QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak"))));
    QVERIFY(QFile::link(raiz.filePath(QStringLiteral("sumida")), raiz.filePath(QStringLiteral("quebrada"))));
    QFile arquivo(raiz.filePath(QStringLiteral("arquivo.Bak")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    QCOMPARE(::mkfifo(QFile::encodeName(raiz.filePath(QStringLiteral("canal"))).constData(), 0600), 0);
    ListaPastas lista;
    QVERIFY(lista.setPath(raiz.path()));
    QStringList listadas;
    for (int i = 0; i < lista.count(); ++i) {
        const QString caminho = lista.item(i)->data(Qt::UserRole).toString();
        if (QFileInfo(caminho).absolutePath() == QFileInfo(raiz.path()).absoluteFilePath())
            listadas << QFileInfo(caminho).fileName();
    }
    QCOMPARE(listadas.join(u','), QStringLiteral("a,Copia.Bak,ligada"));
}

// The drives as the system's list of volumes gives them, in its order; a path's drive is its volume's, its links
// followed, added when the list has no such volume; a path that is not there leaves the choice as it was.
void TstListaPastas::unidades()
{
    QStringList esperadas;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !esperadas.contains(volume.rootPath()))
            esperadas << volume.rootPath();
    ListaUnidades lista;
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i)
        itens << lista.itemText(i);
    QCOMPARE(itens, esperadas);

    QTemporaryDir base;
    QTemporaryDir outro(QStringLiteral("/dev/shm/zev-unidades-XXXXXX"));
    const QString ligada = base.filePath(QStringLiteral("ligada"));
    QVERIFY(QFile::link(outro.path(), ligada));
    for (const QString& caminho : {base.path(), ligada, QStringLiteral("/")}) {
        lista.setDrive(caminho);
        QCOMPARE(lista.drive(), QStorageInfo(caminho).rootPath());
    }
    lista.setDrive(base.filePath(QStringLiteral("sumida")));
    QCOMPARE(lista.drive(), QStringLiteral("/"));
    QCOMPARE(lista.count(), itens.size() + (itens.contains(QStorageInfo(ligada).rootPath()) ? 0 : 1));
}

QTEST_MAIN(TstListaPastas)
#include "tst_listapastas.moc"
