// The lock that tells an instance running on the same database, as two processes and two users meet it:
// the file lock of a running holder refuses; a file left behind, whatever it holds and whoever made it,
// is taken over; a folder where no lock can be made is reported with the system's reason.
#include "platform/InstanciaUnica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace zev::platform;
using Resultado = InstanciaUnica::Resultado;

namespace {

constexpr uid_t kNinguem = 65534;

} // namespace

class TestInstanciaUnica : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void duasInstancias();
    void permissoes_data();
    void permissoes();
};

void TestInstanciaUnica::duasInstancias()
{
    QTemporaryDir pasta;
    const QString trava = InstanciaUnica::caminhoPadrao(pasta.path());
    QCOMPARE(trava, pasta.filePath(QStringLiteral("ZEV2009.lock")));
    auto primeira = std::make_unique<InstanciaUnica>(trava);
    QCOMPARE(primeira->adquirir(), Resultado::Adquirida);
    QCOMPARE(primeira->adquirir(), Resultado::Adquirida);
    InstanciaUnica segunda(trava);
    QCOMPARE(segunda.adquirir(), Resultado::EmUso);
    // The first ends: its file stays, and the next instance takes it.
    primeira.reset();
    QVERIFY(QFile::exists(trava));
    QCOMPARE(segunda.adquirir(), Resultado::Adquirida);
}

// clang-format off
void TestInstanciaUnica::permissoes_data()
{
    QTest::addColumn<int>("modoPasta");
    QTest::addColumn<int>("modoTrava");  // -1: no lock file
    QTest::addColumn<bool>("donoVivo");  // the file's owner is running and holds the lock
    QTest::addColumn<int>("resultado");
    QTest::addColumn<int>("erro");       // errno of the reason shown

    QTest::newRow("unreadable lock left behind") << 0777 << 0000 << false << int(Resultado::Adquirida) << 0;
    QTest::newRow("another user's lock left behind") << 0755 << 0444 << false << int(Resultado::Adquirida) << 0;
    QTest::newRow("another user's instance running") << 0755 << 0444 << true << int(Resultado::EmUso) << 0;
    QTest::newRow("unwritable folder") << 0555 << -1 << false << int(Resultado::Falhou) << EACCES;
    QTest::newRow("unreadable lock in an unwritable folder") << 0555 << 0000 << false << int(Resultado::Falhou) << EACCES;
}
// clang-format on

void TestInstanciaUnica::permissoes()
{
    QFETCH(int, modoPasta);
    QFETCH(int, modoTrava);
    QFETCH(bool, donoVivo);
    QFETCH(int, resultado);
    QFETCH(int, erro);

    // The program folder and its lock as the other user (the file's owner) left them.
    QTemporaryDir raiz;
    QVERIFY(::chmod(QFile::encodeName(raiz.path()).constData(), 0755) == 0);
    QVERIFY(QDir(raiz.path()).mkdir(QStringLiteral("programa")));
    const QString pasta = raiz.filePath(QStringLiteral("programa"));
    const QString trava = InstanciaUnica::caminhoPadrao(pasta);
    auto dono = std::make_unique<InstanciaUnica>(trava);
    if (modoTrava >= 0) {
        QCOMPARE(dono->adquirir(), Resultado::Adquirida);
        QVERIFY(::chmod(QFile::encodeName(trava).constData(), mode_t(modoTrava)) == 0);
    }
    if (!donoVivo)
        dono.reset();
    QVERIFY(::chmod(QFile::encodeName(pasta).constData(), mode_t(modoPasta)) == 0);

    // Root reads and writes whatever the permissions say: then this user is an ordinary one.
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::seteuid(kNinguem) == 0);
    InstanciaUnica instancia(trava);
    const Resultado obtido = instancia.adquirir();
    if (root)
        QVERIFY(::seteuid(0) == 0);
    ::chmod(QFile::encodeName(pasta).constData(), 0755);

    QCOMPARE(int(obtido), resultado);
    QCOMPARE(instancia.erro(), erro != 0 ? qt_error_string(erro) : QString());
}

QTEST_GUILESS_MAIN(TestInstanciaUnica)
#include "tst_instanciaunica.moc"
