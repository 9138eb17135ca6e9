#include "MedicaoInicio.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <poll.h>
#include <sched.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace zev::bench {

namespace {

// The main window's size, which the reference window takes too.
constexpr int kLargura = 1024;
constexpr int kAltura = 740;
constexpr int kEsperaMs = 20000;

// A virtual X server of the benchmark's own, and a connection that hears every window mapped on it.
class ServidorX {
public:
    ServidorX() = default;
    ~ServidorX()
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
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;

    // Empty when it runs; the reason otherwise.
    QString inicia()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return QStringLiteral("no Xvfb on the path");
        int numero = 91;
        while (numero < 200 && QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)))
            ++numero;
        m_display = QStringLiteral(":%1").arg(numero);
        // The server runs on every processor: pinned beside the program it would take turns with it.
        m_xvfb.setChildProcessModifier([] {
            cpu_set_t todos;
            CPU_ZERO(&todos);
            for (long i = 0; i < sysconf(_SC_NPROCESSORS_ONLN) && i < CPU_SETSIZE; ++i)
                CPU_SET(i, &todos);
            sched_setaffinity(0, sizeof todos, &todos);
        });
        m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_xvfb.start(xvfb, {m_display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(5000))
            return QStringLiteral("Xvfb did not start");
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
        const uint32_t eventos = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conexao, raiz, XCB_CW_EVENT_MASK, &eventos);
        xcb_flush(m_conexao);
        return {};
    }

    QString display() const { return m_display; }

    // Drops what was heard before a run.
    void esquece()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_conexao))
            std::free(e);
    }

    // Waits for a top-level window of the main window's size to be mapped; false after the wait.
    bool esperaJanela(int esperaMs)
    {
        const Cronometro espera;
        while (espera.tempo() < esperaMs) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e(xcb_poll_for_event(m_conexao), &std::free);
            if (!e) {
                pollfd p{xcb_get_file_descriptor(m_conexao), POLLIN, 0};
                poll(&p, 1, 50);
                continue;
            }
            if ((e->response_type & ~0x80) != XCB_MAP_NOTIFY)
                continue;
            const auto* mapa = reinterpret_cast<xcb_map_notify_event_t*>(e.get());
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
                xcb_get_geometry_reply(m_conexao, xcb_get_geometry(m_conexao, mapa->window), nullptr), &std::free);
            if (g && g->width == kLargura && g->height == kAltura)
                return true;
        }
        return false;
    }

private:
    QProcess m_xvfb;
    QString m_display;
    xcb_connection_t* m_conexao = nullptr;
};

// Resident memory of a running process, in MB.
double residente(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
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

} // namespace

QList<Linha> MedeInicio(const QDir& programa, const QStringList& executaveis, const QDir& pasta, int runs)
{
    QTextStream& s = saida();
    const QString nua = QStringLiteral(ZEV_BARE_WINDOW_BINARY);
    for (const QString& executavel : executaveis + QStringList{nua}) {
        if (!QFileInfo(executavel).isExecutable()) {
            s << QStringLiteral("start-up not measured: %1 is missing\n").arg(executavel);
            return {};
        }
    }
    ServidorX x;
    if (const QString falha = x.inicia(); !falha.isEmpty()) {
        s << QStringLiteral("start-up not measured: ") << falha << '\n';
        return {};
    }

    // A program folder of its own, with the splash switch in the folder the program starts in and the per-user
    // settings kept inside; each program measured is copied into it under its own name.
    const QDir inicio(pasta.filePath(QStringLiteral("inicio")));
    copiaPasta(programa, inicio);
    QStringList copias;
    for (const QString& executavel : executaveis) {
        const QString copia =
            copiaArquivo(executavel, inicio.filePath(QStringLiteral("zev2009-%1").arg(copias.size())));
        QFile::setPermissions(copia, QFile::permissions(executavel));
        copias << copia;
    }
    QFile chave(inicio.filePath(QStringLiteral("zev-sem-apresentacao")));
    if (!chave.open(QIODevice::WriteOnly))
        aborta(QStringLiteral("cannot write the splash switch in ") + inicio.path());
    chave.close();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("DISPLAY"), x.display());
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), inicio.filePath(QStringLiteral("configuracoes")));
    // The regional settings the program requires (decimal comma, day/month/year).
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
    ambiente.insert(QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8"));

    // Started, waited for until its window is mapped, ended; the time in ms.
    const auto mede = [&](const QString& caminho, double& memoria, const QStringList& argumentos = {}) {
        x.esquece();
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.setWorkingDirectory(inicio.path());
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        const Cronometro cronometro;
        p.start(caminho, argumentos);
        if (!x.esperaJanela(kEsperaMs)) {
            p.kill();
            p.waitForFinished();
            aborta(QStringLiteral("no window of %1x%2 was mapped by %3").arg(kLargura).arg(kAltura).arg(caminho));
        }
        const double tempo = cronometro.tempo();
        memoria = residente(p.processId());
        p.kill();
        p.waitForFinished();
        return tempo;
    };

    // The bare window draws nothing, so it maps before any font is looked up; one menu and a status message make it
    // lay text out first, as every window with a caption must: fontconfig reads its configuration and the first font
    // is opened before the mapping. The program's start-up is printed against both.
    const QStringList comTexto{QStringLiteral("--texto")};
    QList<Linha> linhas;
    QList<Linha> linhasTexto;
    QList<QList<double>> memorias(copias.size());
    QList<double> memoriaNua;
    for (const QString& executavel : executaveis)
        linhas << Linha{QStringLiteral("start-up to the mapped main window (splash switch)") +
                            (executaveis.size() > 1 ? QStringLiteral(", ") + executavel : QString()),
                        0,
                        {},
                        {},
                        QStringLiteral("a bare Qt main window of the same size started the same way, same run")};
    for (const QString& executavel : executaveis)
        linhasTexto << Linha{QStringLiteral("start-up to the mapped main window (splash switch)") +
                                 (executaveis.size() > 1 ? QStringLiteral(", ") + executavel : QString()),
                             0,
                             {},
                             {},
                             QStringLiteral("the bare window with one menu and a status message, same run")};
    Linha texto{QStringLiteral("start-up of the bare window with one menu and a status message"),
                0,
                {},
                {},
                QStringLiteral("the bare window, same run")};
    double memoria = 0;
    // One unmeasured start of each first: the libraries reach the page cache.
    for (const QString& copia : copias)
        mede(copia, memoria);
    mede(nua, memoria);
    mede(nua, memoria, comTexto);
    // Each program and the bare window take turns, run by run.
    for (int i = 0; i < runs; ++i) {
        for (qsizetype j = 0; j < copias.size(); ++j) {
            linhas[j].nossos << mede(copias[j], memoria);
            memorias[j] << memoria;
            linhas[j].referencias << mede(nua, memoria);
            memoriaNua << memoria;
            const double tempoTexto = mede(nua, memoria, comTexto);
            linhasTexto[j].nossos << linhas[j].nossos.last();
            linhasTexto[j].referencias << tempoTexto;
            texto.nossos << tempoTexto;
            texto.referencias << linhas[j].referencias.last();
        }
    }
    linhas << linhasTexto << texto;
    for (qsizetype j = 0; j < copias.size(); ++j)
        s << QStringLiteral("resident at the mapped main window: %1 MB%2\n")
                 .arg(mediana(memorias[j]), 0, 'f', 1)
                 .arg(executaveis.size() > 1 ? QStringLiteral(" (") + executaveis[j] + u')' : QString());
    s << QStringLiteral("resident at the bare window: %1 MB\n").arg(mediana(memoriaNua), 0, 'f', 1);
    s.flush();
    return linhas;
}

} // namespace zev::bench
