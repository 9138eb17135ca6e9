#pragma once
// An operation run in a child process of the test's, and measured there: the bytes it wrote, to any file, and the
// processor time it took. Unlike a clock, neither grows with the load of the machine, so a bound on them makes no test
// that a busy machine fails.

#include <QByteArray>

#include <functional>

namespace zev::teste {

struct Medida {
    QByteArray saida;     // what the operation gave, passed back from the child
    qint64 escritos = -1; // the bytes the operation wrote (-1: the child ended before it told)
    double segundosCpu = 0;
};

// Runs the operation in a child process (forked: it sees what the test holds; a connection to a database must not be
// shared with it) and gives what it gave and what it cost.
Medida EmProcessoProprio(const std::function<QByteArray()>& operacao);

} // namespace zev::teste
