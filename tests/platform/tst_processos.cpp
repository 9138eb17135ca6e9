// Ending helper programs by name: the name compared as the process list holds it, and only processes
// this program started are ever ended. Every process here is started by the test, and the test ends
// whatever is left of them by its id.
#include "platform/Processos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/types.h>

using namespace zev::platform;

namespace {

bool vivo(qint64 id)
{
    // A process that ended but was not yet reaped by its parent is a zombie: it counts as ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linha = stat.readAll();
    return linha.mid(linha.lastIndexOf(')') + 2, 1) != "Z";
}

bool terminaEm(qint64 id, int ms)
{
    for (int espera = 0; espera < ms; espera += 20) {
        if (!vivo(id))
            return true;
        QTest::qWait(20);
    }
    return !vivo(id);
}

} // namespace

class TestProcessos : public QObject {
    Q_OBJECT

    QTemporaryDir m_pasta;
    std::vector<std::unique_ptr<QProcess>> m_filhos;
    QList<qint64> m_alheios;

    // A copy of the system's sleep under the given name, started by this test.
    QProcess* inicia(const QString& nome)
    {
        const QString programa = m_pasta.filePath(nome);
        if (!QFile::exists(programa))
            QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), programa);
        auto processo = std::make_unique<QProcess>();
        processo->start(programa, {QStringLiteral("30")});
        processo->waitForStarted();
        m_filhos.push_back(std::move(processo));
        return m_filhos.back().get();
    }

private Q_SLOTS:
    void cleanup()
    {
        for (auto& filho : m_filhos)
            if (filho->state() != QProcess::NotRunning) {
                filho->kill();
                filho->waitForFinished();
            }
        m_filhos.clear();
        for (qint64 id : m_alheios)
            ::kill(static_cast<pid_t>(id), SIGKILL);
        m_alheios.clear();
    }

    void comparaONomeComoAListaOGuarda_data()
    {
        QTest::addColumn<QString>("executavel");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("quantos");
        QTest::addColumn<bool>("corresponde");
        QTest::newRow("o nome inteiro") << "MAKECAB.EXE"
                                        << "MAKECAB.EXE" << 11 << true;
        QTest::newRow("outra caixa") << "makecab.exe"
                                     << "MAKECAB.EXE" << 11 << false;
        QTest::newRow("nome mais curto que a contagem") << "MAKECAB.EX"
                                                        << "MAKECAB.EXE" << 11 << false;
        QTest::newRow("contagem maior que o texto") << "MAKECAB.EXE"
                                                    << "MAKECAB.EXE" << 12 << false;
        QTest::newRow("contagem menor que o texto") << "MAKECAB.EXE"
                                                    << "MAKECAB.EXE" << 7 << false;
        QTest::newRow("começo do nome") << "expand.exe.old"
                                        << "expand.exe" << 10 << true;
        QTest::newRow("outro programa") << "expand.exe"
                                        << "MAKECAB.EXE" << 11 << false;
    }
    void comparaONomeComoAListaOGuarda()
    {
        QFETCH(QString, executavel);
        QFETCH(QString, nome);
        QFETCH(int, quantos);
        QFETCH(bool, corresponde);
        QCOMPARE(NomeCorresponde(executavel, nome, static_cast<qint16>(quantos)), corresponde);
    }

    void encerraCadaAjudanteDoNomeEPoupaOsOutros()
    {
        QVERIFY(m_pasta.isValid());
        QProcess* primeiro = inicia(QStringLiteral("MAKECAB.EXE"));
        QProcess* segundo = inicia(QStringLiteral("MAKECAB.EXE"));
        QProcess* minusculo = inicia(QStringLiteral("makecab.exe"));
        QProcess* curto = inicia(QStringLiteral("MAKECAB.EX"));
        QVERIFY(ProcessosIniciados().size() >= 4);
        EncerraProcesso(QStringLiteral("MAKECAB.EXE"), 11);
        QVERIFY(primeiro->waitForFinished(5000));
        QVERIFY(segundo->waitForFinished(5000));
        QTest::qWait(200);
        QCOMPARE(minusculo->state(), QProcess::Running);
        QCOMPARE(curto->state(), QProcess::Running);
        EncerraProcesso(QStringLiteral("MAKECAB.EXE"), 12);
        EncerraProcesso(QStringLiteral("nada.exe"), 8);
        QTest::qWait(200);
        QCOMPARE(minusculo->state(), QProcess::Running);
    }

    // A process of the same name that this program did not start (its starter ended, so it belongs to
    // no process of ours any more) keeps running.
    void naoEncerraOQueOProgramaNaoIniciou()
    {
        const QString programa = m_pasta.filePath(QStringLiteral("expand.exe"));
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), programa));
        QProcess lancador;
        lancador.start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("\"$0\" 30 >/dev/null 2>&1 & echo $!"), programa});
        QVERIFY(lancador.waitForFinished(5000));
        const qint64 alheio = lancador.readAllStandardOutput().trimmed().toLongLong();
        QVERIFY(alheio > 0);
        m_alheios << alheio;
        QProcess* proprio = inicia(QStringLiteral("expand.exe"));
        EncerraProcesso(QStringLiteral("expand.exe"), 10);
        QVERIFY(proprio->waitForFinished(5000));
        QVERIFY(!terminaEm(alheio, 300));
    }
};

QTEST_GUILESS_MAIN(TestProcessos)
#include "tst_processos.moc"
