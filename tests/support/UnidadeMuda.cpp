/*
 * Mounts a FUSE volume from a forked child and answers the kernel's requests by hand. The
 * constructor prepares the path, the shared flag and a pipe before the fork; the child moves to a
 * mount namespace of its own, mounts, reports through the pipe and then loops on /dev/fuse. The
 * parent waits for that report and opens the child's namespace, so that a later process can join
 * it. One atomic int in shared memory links both sides: once it is 1, requests are read and left
 * unanswered.
 */
#include "UnidadeMuda.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zev::teste {

namespace {

// The kernel takes an answer as a single write whose size equals the header's len, and pairs it
// with its request by unique; the error travels negated. The payload must fit the 256 bytes kept
// after the header.
void responde(int fuse, const fuse_in_header& pedido, int erro, const void* dados = nullptr, size_t tamanho = 0)
{
    alignas(8) char resposta[sizeof(fuse_out_header) + 256] = {};
    fuse_out_header cabecalho{};
    cabecalho.len = uint32_t(sizeof cabecalho + tamanho);
    cabecalho.error = -erro;
    cabecalho.unique = pedido.unique;
    std::memcpy(resposta, &cabecalho, sizeof cabecalho);
    if (tamanho > 0)
        std::memcpy(resposta + sizeof cabecalho, dados, tamanho);
    [[maybe_unused]] const ssize_t escrito = ::write(fuse, resposta, cabecalho.len);
}

// The answers of a volume holding an empty folder: its root's attributes and its space, and no name in it.
void atende(int fuse, const fuse_in_header& pedido, const char* corpo)
{
    switch (pedido.opcode) {
    case FUSE_INIT: {
        fuse_init_in entrada{};
        std::memcpy(&entrada, corpo, sizeof entrada);
        fuse_init_out saida{};
        saida.major = FUSE_KERNEL_VERSION;
        // Both sides speak the lower of their two minors: a kernel at 31 with headers at 38
        // settles on 31.
        saida.minor = entrada.minor < FUSE_KERNEL_MINOR_VERSION ? entrada.minor : FUSE_KERNEL_MINOR_VERSION;
        saida.max_readahead = entrada.max_readahead;
        saida.max_write = 4096;
        saida.max_background = 16;
        saida.congestion_threshold = 12;
        responde(fuse, pedido, 0, &saida, sizeof saida);
        return;
    }
    case FUSE_GETATTR: {
        // Never kept by the system: every question reaches the server.
        fuse_attr_out saida{};
        saida.attr.ino = pedido.nodeid;
        saida.attr.mode = S_IFDIR | 0755;
        saida.attr.nlink = 2;
        saida.attr.blksize = 4096;
        responde(fuse, pedido, 0, &saida, sizeof saida);
        return;
    }
    case FUSE_STATFS: {
        fuse_statfs_out saida{};
        // 2^20 blocks of 4096 bytes make 4 GiB, half of it free.
        saida.st.blocks = 1 << 20;
        saida.st.bfree = 1 << 19;
        saida.st.bavail = 1 << 19;
        saida.st.bsize = 4096;
        saida.st.frsize = 4096;
        saida.st.namelen = 255;
        responde(fuse, pedido, 0, &saida, sizeof saida);
        return;
    }
    case FUSE_OPENDIR: {
        fuse_open_out saida{};
        saida.fh = 1;
        responde(fuse, pedido, 0, &saida, sizeof saida);
        return;
    }
    // Success with no payload; for the two directory reads, zero bytes mean the end of the
    // listing, so the folder looks empty.
    case FUSE_ACCESS:
    case FUSE_RELEASEDIR:
    case FUSE_READDIR:
    case FUSE_READDIRPLUS:
        responde(fuse, pedido, 0);
        return;
    case FUSE_LOOKUP:
        responde(fuse, pedido, ENOENT);
        return;
    // The kernel expects no reply to a forget, and an interrupt may be ignored.
    case FUSE_FORGET:
    case FUSE_BATCH_FORGET:
    case FUSE_INTERRUPT:
        return;
    default:
        responde(fuse, pedido, ENOSYS);
        return;
    }
}

// The server, in a process of its own that the test's end ends too. Only calls a forked child of a process with threads
// may make: the system's own.
[[noreturn]] void serve(const QByteArray& ponto, int aviso, const std::atomic<int>* calada, bool respondeAntes)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Two bytes tell the parent which step failed and why: the stage letter, then errno. causa
    // turns them into words.
    const auto falha = [aviso](char etapa) {
        const char mensagem[2] = {etapa, char(errno)};
        [[maybe_unused]] const ssize_t escrito = ::write(aviso, mensagem, sizeof mensagem);
        ::_exit(1);
    };
    if (::unshare(CLONE_NEWNS) != 0)
        falha('u');
    // Mounts in a new namespace can still be shared with the old one; making them private first
    // keeps the FUSE mount from spreading to the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        falha('p');
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        falha('f');
    char opcoes[96];
    std::snprintf(opcoes, sizeof opcoes, "fd=%d,rootmode=40000,user_id=%u,group_id=%u", fuse, unsigned(::getuid()),
                  unsigned(::getgid()));
    if (::mount("muda", ponto.constData(), "fuse.muda", MS_NOSUID | MS_NODEV, opcoes) != 0)
        falha('m');
    [[maybe_unused]] const ssize_t escrito = ::write(aviso, "ok", 2);
    ::close(aviso);
    // The kernel refuses a read whose buffer is too small for its requests; being static, this
    // megabyte stays off the stack.
    static char pedido[FUSE_MIN_READ_BUFFER + (1 << 20)];
    for (;;) {
        const ssize_t n = ::read(fuse, pedido, sizeof pedido);
        // ENOENT means that the request was withdrawn before it was read, so the loop goes on; an
        // unmounted volume gives ENODEV, which ends the server below.
        if (n < 0 && (errno == EINTR || errno == ENOENT || errno == EAGAIN))
            continue;
        if (n < ssize_t(sizeof(fuse_in_header)))
            ::_exit(0);
        fuse_in_header cabecalho{};
        std::memcpy(&cabecalho, pedido, sizeof cabecalho);
        // The first request, which opens the conversation, is answered even when the volume is mute: without it the
        // system would refuse every process at once rather than let it wait.
        if (cabecalho.opcode == FUSE_INIT || (respondeAntes && calada->load() == 0))
            atende(fuse, cabecalho, pedido + sizeof cabecalho);
    }
}

QString causa(char etapa, int codigo)
{
    const QString sistema = QString::fromLocal8Bit(std::strerror(codigo));
    switch (etapa) {
    case 'u':
        return QStringLiteral("no mount namespace of its own could be made (%1)").arg(sistema);
    case 'p':
        return QStringLiteral("the mounts could not be made private (%1)").arg(sistema);
    case 'f':
        return QStringLiteral("/dev/fuse could not be opened (%1)").arg(sistema);
    case 'm':
        return QStringLiteral("no user-space file system could be mounted (%1)").arg(sistema);
    default:
        return QStringLiteral("its server ended before it told");
    }
}

} // namespace

UnidadeMuda::UnidadeMuda(const QString& pontoMontagem, bool respondeAntes) : m_caminho(QDir::cleanPath(pontoMontagem))
{
    if (!QDir().mkpath(m_caminho)) {
        m_motivo = QStringLiteral("the folder %1 could not be made").arg(m_caminho);
        return;
    }
    void* compartilhada =
        ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (compartilhada == MAP_FAILED) {
        m_motivo = QStringLiteral("no shared memory");
        return;
    }
    // fork gives the child its own copy of ordinary memory; the shared mapping is what lets a
    // later cala reach the server.
    m_calada = new (compartilhada) std::atomic<int>(0);
    int aviso[2];
    if (::pipe2(aviso, O_CLOEXEC) != 0) {
        m_motivo = QStringLiteral("no pipe");
        return;
    }
    const QByteArray ponto = QFile::encodeName(m_caminho);
    const pid_t servidor = ::fork();
    if (servidor == 0) {
        ::close(aviso[0]);
        serve(ponto, aviso[1], m_calada, respondeAntes);
    }
    ::close(aviso[1]);
    char lido[2] = {};
    ssize_t n = 0;
    do
        n = ::read(aviso[0], lido, sizeof lido);
    while (n < 0 && errno == EINTR);
    ::close(aviso[0]);
    // Success is "ok", and no stage letter is 'o'. A child that dies without a word gives end of
    // file, because the parent has closed its own write end; lido then stays zero and causa takes
    // its default.
    if (servidor < 0 || n != 2 || lido[0] != 'o') {
        m_motivo = servidor < 0 ? QStringLiteral("no process for its server") : causa(lido[0], lido[1]);
        if (servidor > 0)
            ::waitpid(servidor, nullptr, 0);
        return;
    }
    m_espaco =
        ::open(QFile::encodeName(QStringLiteral("/proc/%1/ns/mnt").arg(servidor)).constData(), O_RDONLY | O_CLOEXEC);
    if (m_espaco < 0) {
        m_motivo = QStringLiteral("its mount namespace cannot be entered");
        ::kill(servidor, SIGKILL);
        ::waitpid(servidor, nullptr, 0);
        return;
    }
    // Set last, so that montada is true only once every step has passed.
    m_servidor = servidor;
}

// Killing the server closes its /dev/fuse descriptor, which aborts the connection and releases the
// waiting processes. This also runs after a failed construction, hence a check for each resource.
UnidadeMuda::~UnidadeMuda()
{
    if (m_servidor > 0) {
        ::kill(m_servidor, SIGKILL);
        ::waitpid(m_servidor, nullptr, 0);
    }
    if (m_espaco >= 0)
        ::close(m_espaco);
    if (m_calada != nullptr)
        ::munmap(m_calada, sizeof(std::atomic<int>));
}

bool UnidadeMuda::entra() const
{
    return m_espaco >= 0 && ::setns(m_espaco, CLONE_NEWNS) == 0;
}

// A request whose flag was checked just before the store can still be answered.
void UnidadeMuda::cala()
{
    if (m_calada != nullptr)
        m_calada->store(1);
}

} // namespace zev::teste
