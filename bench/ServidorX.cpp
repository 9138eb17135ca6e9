/*
 * Starts a private Xvfb server and holds the helpers for running a program on it: its environment,
 * its processor affinity, a copy of its folder and a reading of its memory. inicia must succeed
 * before esquece or esperaJanela, because both read the connection it opens and the root window
 * events it subscribes to. esquece empties the event queue, so that a following esperaJanela
 * reacts only to windows mapped later. The destructor closes the connection, then stops the
 * server.
 */
#include "ServidorX.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <poll.h>
#include <sched.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace zev::bench {

ServidorX::~ServidorX()
{
    if (m_conexao)
        xcb_disconnect(m_conexao);
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000))
            m_xvfb.kill();
        m_xvfb.waitForFinished(3000);
    }
}

QString ServidorX::inicia()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QStringLiteral("no Xvfb on the path");
    // The first display without a lock file, from 91 up: with .X91-lock present and .X92-lock
    // absent, the server becomes :92.
    int numero = 91;
    while (numero < 200 && QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)))
        ++numero;
    m_display = QStringLiteral(":%1").arg(numero);
    // The server runs on every processor: pinned beside the program it would take turns with it.
    m_xvfb.setChildProcessModifier(DesfixaProcessador);
    m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_xvfb.start(xvfb, {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(kLarguraTela).arg(kAlturaTela), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(5000))
        return QStringLiteral("Xvfb did not start");
    // A started process may not be listening yet, so the connection is retried every 20 ms for up
    // to 10 s. xcb_connect returns an object even when it fails, which must be disconnected too;
    // the null set afterwards marks the failure for the check below.
    const Cronometro espera;
    while (espera.tempo() < 10000) {
        m_conexao = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_conexao) == 0)
            break;
        xcb_disconnect(m_conexao);
        m_conexao = nullptr;
        usleep(20000);
    }
    if (!m_conexao)
        return QStringLiteral("cannot connect to Xvfb on %1").arg(m_display);
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(m_conexao)).data->root;
    // Substructure events on the root report its direct children being mapped, which is what
    // esperaJanela reads. The flush sends the request now, since xcb would otherwise keep it
    // buffered.
    const uint32_t eventos = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_conexao, raiz, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(m_conexao);
    return {};
}

void ServidorX::esquece()
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_conexao))
        std::free(e);
}

// True once a window of exactly the main window's size is mapped; other sizes are passed over.
// Sleeps in poll for at most 50 ms at a time, so the deadline is still checked when no event
// comes.
bool ServidorX::esperaJanela(int esperaMs)
{
    const Cronometro espera;
    while (espera.tempo() < esperaMs) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e(xcb_poll_for_event(m_conexao), &std::free);
        if (!e) {
            pollfd p{xcb_get_file_descriptor(m_conexao), POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        // The top bit only marks an event sent by another client, so it is masked off before
        // comparing.
        if ((e->response_type & ~0x80) != XCB_MAP_NOTIFY)
            continue;
        const auto* mapa = reinterpret_cast<xcb_map_notify_event_t*>(e.get());
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(m_conexao, xcb_get_geometry(m_conexao, mapa->window), nullptr), &std::free);
        // The reply is null if the window was destroyed before it could be asked about.
        if (g && g->width == kLarguraPrincipal && g->height == kAlturaPrincipal)
            return true;
    }
    return false;
}

// campo includes the colon, as in "VmRSS:". The kernel gives kB, returned here as MB: "VmRSS:
// 204800 kB" yields 200. A process that is gone or a field not found gives 0.
double residente(qint64 pid, const char* campo)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(qstrlen(campo)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void DesfixaProcessador()
{
    cpu_set_t todos;
    CPU_ZERO(&todos);
    for (long i = 0; i < sysconf(_SC_NPROCESSORS_ONLN) && i < CPU_SETSIZE; ++i)
        CPU_SET(i, &todos);
    // Pid 0 means the caller: as a child process modifier this runs in the child before exec, and
    // the affinity survives the exec.
    sched_setaffinity(0, sizeof todos, &todos);
}

QProcessEnvironment AmbientePrograma(const QString& display, const QString& configuracoes)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("DISPLAY"), display);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configuracoes);
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
    ambiente.insert(QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8"));
    return ambiente;
}

void copiaPasta(const QDir& origem, const QDir& destino)
{
    destino.mkpath(QStringLiteral("."));
    QDirIterator i(origem.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QFileInfo item(i.next());
        const QString alvo = destino.filePath(origem.relativeFilePath(item.filePath()));
        if (item.isDir())
            destino.mkpath(alvo);
        else
            copiaArquivo(item.filePath(), alvo);
    }
}

} // namespace zev::bench
