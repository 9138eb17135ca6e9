#pragma once
// A virtual X server of the benchmark's own (Xvfb), and a connection that hears every window mapped on it; what the
// measurements of started programs share with it: the resident memory of a process and a copy of a folder.

#include "Bancada.h"

#include <QDir>
#include <QProcess>
#include <QString>

struct xcb_connection_t;

namespace zev::bench {

// The main window's size, which the reference window takes too.
inline constexpr int kLarguraPrincipal = 1024;
inline constexpr int kAlturaPrincipal = 740;
// The screen of the X server.
inline constexpr int kLarguraTela = 1280;
inline constexpr int kAlturaTela = 1024;

class ServidorX {
public:
    ServidorX() = default;
    ~ServidorX();
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;

    // Empty when it runs; the reason otherwise.
    QString inicia();
    QString display() const { return m_display; }
    // Drops what was heard before a run.
    void esquece();
    // Waits for a top-level window of the main window's size to be mapped; false after the wait.
    bool esperaJanela(int esperaMs);

private:
    QProcess m_xvfb;
    QString m_display;
    xcb_connection_t* m_conexao = nullptr;
};

// Resident memory of a running process, in MB (or another figure of its status, VmHWM: its peak); 0 when it cannot
// be read.
double residente(qint64 pid, const char* campo = "VmRSS:");

void copiaPasta(const QDir& origem, const QDir& destino);

// What a program started on this server runs with: the window system's platform on `display`, its per-user settings
// in `configuracoes`, and the regional settings the program requires (decimal comma, day/month/year).
QProcessEnvironment AmbientePrograma(const QString& display, const QString& configuracoes);

// Lets the calling process run on every processor again: a program started beside a pinned benchmark would
// otherwise take turns with it on one.
void DesfixaProcessador();

} // namespace zev::bench
