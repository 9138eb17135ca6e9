#pragma once
// Another program holding the database file: the engine's own shell (sqlite3) in a process of its own, inside a
// transaction that took the lock asked for, until the object goes. While it holds the file the program's
// statements wait for it only briefly, so that a test of a refusal does not sit out the usual wait; the usual wait
// comes back with its end.

#include <QProcess>
#include <QString>

namespace zev::teste {

class OutroPrograma {
public:
    enum class Trava {
        Leitura,   // a read under way: the program writes, but cannot commit
        Escrita,   // a write under way: the program reads, but its writes wait
        Exclusiva, // the file held whole: the program cannot even read
    };

    // Stops the test when the lock cannot be taken.
    OutroPrograma(const QString& arquivo, Trava trava);
    ~OutroPrograma();
    OutroPrograma(const OutroPrograma&) = delete;
    OutroPrograma& operator=(const OutroPrograma&) = delete;

    bool travado() const { return m_travado; }

private:
    QProcess m_processo;
    bool m_travado = false;
    int m_esperaUsual = 0;
};

} // namespace zev::teste
