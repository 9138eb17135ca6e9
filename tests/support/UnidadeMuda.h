#pragma once
// A volume that stops answering, as a network share whose server went away or a user-space file system whose daemon
// hangs: a user-space file system served by a process of the test's that reads every request and answers none (or,
// until told to stop, answers the few a folder with nothing in it needs). A process that asks it waits in the system
// for good, and kill -9 does not end it. It is mounted in a mount namespace of its own, which only the processes that
// enter it see (the rest of the machine never does); ending the fixture ends its server, and every process that waits
// on it is given an error and goes on.

#include <QString>

#include <atomic>
#include <new>
#include <sys/types.h>

namespace zev::teste {

class UnidadeMuda {
public:
    // Mounts the volume on the folder (an empty one, which it makes), answering from the start or not at all.
    explicit UnidadeMuda(const QString& pontoMontagem, bool respondeAntes = false);
    ~UnidadeMuda();
    UnidadeMuda(const UnidadeMuda&) = delete;
    UnidadeMuda& operator=(const UnidadeMuda&) = delete;

    // Whether it could be mounted; else why not (no /dev/fuse, no right to mount).
    bool montada() const { return m_servidor > 0; }
    const QString& motivo() const { return m_motivo; }
    const QString& caminho() const { return m_caminho; }

    // The calling process sees the volume from now on: only a process with a single thread can (a child of the test).
    bool entra() const;
    // From now on, no request is answered.
    void cala();

private:
    QString m_caminho;
    QString m_motivo;
    pid_t m_servidor = -1;
    int m_espaco = -1;
    std::atomic<int>* m_calada = nullptr;
};

} // namespace zev::teste
