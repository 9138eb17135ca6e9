#pragma once
// An operation run in a child process of the test's, and measured there: the bytes it wrote, to any file, and the
// processor time it took. Unlike a clock, neither grows with the load of the machine, so a bound on them makes no test
// that a busy machine fails. The time it took by the clock is measured there too, for a bound on a wait (a limit of a
// second or two, far above what the load adds), and an operation that hangs is given up after a time limit.

#include <QByteArray>

#include <functional>

namespace zev::teste {

struct Medida {
    QByteArray saida;     // what the operation gave, passed back from the child
    qint64 escritos = -1; // the bytes the operation wrote (-1: the child ended before it told)
    double segundosCpu = 0;
    double segundos = 0;  // by the clock, from the operation's start to its end
    bool terminou = true; // false: the operation had not ended when the time limit passed
};

// Runs the operation in a child process (forked: it sees what the test holds; a connection to a database must not be
// shared with it) and gives what it gave and what it cost. With a limit (in seconds), a child that has not ended by
// then is killed and left (a process stuck in the system cannot even be killed): the test goes on.
Medida EmProcessoProprio(const std::function<QByteArray()>& operacao, int limiteSegundos = 0);

} // namespace zev::teste
