/*
 * Drives a sqlite3 shell through its standard input to take a lock, and keeps the transaction open
 * for as long as the object lives. The constructor waits for a printed mark before it shortens the
 * program's own lock wait; the destructor undoes both.
 */
#include "OutroPrograma.h"

#include "core/BancoDados.h"

#include <QTest>

namespace zev::teste {

namespace {

constexpr int kEsperaBreve = 20;

} // namespace

OutroPrograma::OutroPrograma(const QString& arquivo, Trava trava)
{
    m_processo.start(QStringLiteral("sqlite3"), {arquivo});
    if (!m_processo.waitForStarted()) {
        QTest::qFail("the sqlite3 shell does not start", __FILE__, __LINE__);
        return;
    }
    // The shell stops at the first refusal, so the mark comes only once the lock is held.
    const QByteArray inicio = trava == Trava::Leitura   ? "BEGIN; SELECT count(*) FROM sqlite_master;"
                              : trava == Trava::Escrita ? "BEGIN IMMEDIATE;"
                                                        : "BEGIN EXCLUSIVE;";
    m_processo.write(".bail on\n" + inicio + "\nSELECT 'travado';\n");
    QByteArray saida;
    // Output may arrive in pieces, so it is gathered until the mark is whole. The loop also ends
    // when the shell exits or stays silent past Qt's time limit.
    while (!saida.contains("travado") && m_processo.waitForReadyRead())
        saida += m_processo.readAllStandardOutput();
    m_travado = saida.contains("travado");
    if (!m_travado) {
        QTest::qFail(qPrintable(QStringLiteral("the sqlite3 shell took no lock: ") +
                                QString::fromLocal8Bit(m_processo.readAllStandardError())),
                     __FILE__, __LINE__);
        return;
    }
    m_esperaUsual = DefineEsperaBloqueio(kEsperaBreve);
}

OutroPrograma::~OutroPrograma()
{
    // Only a constructor that got the lock changed the wait, so only then is there a saved value
    // to restore.
    if (m_travado)
        DefineEsperaBloqueio(m_esperaUsual);
    m_processo.write("ROLLBACK;\n.quit\n");
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished())
        m_processo.kill();
}

} // namespace zev::teste
