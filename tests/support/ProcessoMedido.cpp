/*
 * Forks a child that runs an operation between two readings of its own counters and sends the
 * figures and the result back through a pipe. The parent reads until the pipe closes or the time
 * limit passes, then reaps the child, whose resource usage gives the processor time. The message
 * is two text lines, bytes and seconds, followed by the raw result.
 */
#include "ProcessoMedido.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zev::teste {

namespace {

// The bytes this process has written so far, to any file.
qint64 bytesEscritos()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : io.readAll().split('\n'))
        if (linha.startsWith("wchar:"))
            return linha.mid(6).trimmed().toLongLong();
    return -1;
}

double segundosDe(const timeval& tempo)
{
    return double(tempo.tv_sec) + double(tempo.tv_usec) / 1e6;
}

} // namespace

Medida EmProcessoProprio(const std::function<QByteArray()>& operacao, int limiteSegundos)
{
    int canal[2];
    if (::pipe(canal) != 0)
        qFatal("pipe");
    const pid_t filho = ::fork();
    if (filho < 0)
        qFatal("fork");
    if (filho == 0) {
        ::close(canal[0]);
        // Both readings are taken before the message is written to the pipe, so passing the result
        // back does not count as bytes of the operation.
        const qint64 antes = bytesEscritos();
        QElapsedTimer relogio;
        relogio.start();
        const QByteArray resultado = operacao();
        const qint64 duracao = relogio.nsecsElapsed();
        const qint64 depois = bytesEscritos();
        const QByteArray saida = QByteArray::number(antes < 0 || depois < 0 ? -1 : depois - antes) + '\n' +
                                 QByteArray::number(double(duracao) / 1e9, 'f', 6) + '\n' + resultado;
        // A write to a pipe may take only part of the data, so the loop goes on from what was
        // accepted.
        for (qsizetype i = 0; i < saida.size();) {
            const ssize_t n = ::write(canal[1], saida.constData() + i, size_t(saida.size() - i));
            if (n <= 0)
                break;
            i += n;
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    const QDeadlineTimer prazo =
        limiteSegundos > 0 ? QDeadlineTimer(std::chrono::seconds(limiteSegundos)) : QDeadlineTimer::Forever;
    QByteArray lido;
    bool fim = false;
    // The pipe is drained before the child is waited for: a result larger than the pipe holds
    // would block the child's write, and waiting first would then never end.
    while (!fim) {
        pollfd espera{canal[0], POLLIN, 0};
        const int pronto = ::poll(&espera, 1, prazo.isForever() ? -1 : int(prazo.remainingTime()));
        if (pronto == 0)
            break;
        // A negative return, as when a signal interrupts the poll, tries again with the time that
        // remains.
        if (pronto < 0)
            continue;
        char bloco[4096];
        const ssize_t n = ::read(canal[0], bloco, sizeof bloco);
        if (n > 0)
            lido.append(bloco, n);
        // Zero bytes mean that the child's end of the pipe is closed; an interrupted read is not
        // an end.
        fim = n == 0 || (n < 0 && errno != EINTR);
    }
    ::close(canal[0]);
    Medida m;
    m.terminou = fim;
    int estado = 0;
    rusage uso{};
    if (fim) {
        ::wait4(filho, &estado, 0, &uso);
    } else {
        // A child stuck in the system ends only when what holds it lets go; the test does not wait for it.
        ::kill(filho, SIGKILL);
        for (int i = 0; i < 20 && ::wait4(filho, &estado, WNOHANG, &uso) == 0; ++i)
            ::usleep(50000);
        return m;
    }
    const QList<QByteArray> partes = lido.split('\n');
    if (partes.size() >= 3) {
        m.escritos = partes[0].toLongLong();
        m.segundos = partes[1].toDouble();
        // The result is cut by length, not taken from the split, so it may hold newlines itself:
        // after "120\n0.500000\n" it starts at 3 + 8 + 2 = 13.
        m.saida = lido.mid(partes[0].size() + partes[1].size() + 2);
    }
    m.segundosCpu = segundosDe(uso.ru_utime) + segundosDe(uso.ru_stime);
    return m;
}

} // namespace zev::teste
