#include "ProcessoMedido.h"

#include <QFile>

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

} // namespace

Medida EmProcessoProprio(const std::function<QByteArray()>& operacao)
{
    int canal[2];
    if (::pipe(canal) != 0)
        qFatal("pipe");
    const pid_t filho = ::fork();
    if (filho < 0)
        qFatal("fork");
    if (filho == 0) {
        ::close(canal[0]);
        const qint64 antes = bytesEscritos();
        const QByteArray resultado = operacao();
        const qint64 depois = bytesEscritos();
        const QByteArray saida = QByteArray::number(antes < 0 || depois < 0 ? -1 : depois - antes) + '\n' + resultado;
        for (qsizetype i = 0; i < saida.size();) {
            const ssize_t n = ::write(canal[1], saida.constData() + i, size_t(saida.size() - i));
            if (n <= 0)
                break;
            i += n;
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    QByteArray lido;
    char bloco[4096];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;)
        lido.append(bloco, n);
    ::close(canal[0]);
    int estado = 0;
    rusage uso{};
    ::wait4(filho, &estado, 0, &uso);
    Medida m;
    const qsizetype quebra = lido.indexOf('\n');
    if (quebra >= 0) {
        m.escritos = lido.left(quebra).toLongLong();
        m.saida = lido.mid(quebra + 1);
    }
    m.segundosCpu =
        double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    return m;
}

} // namespace zev::teste
