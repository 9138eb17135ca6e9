// Preloaded into a process (LD_PRELOAD), records what it does to the files of one folder and the folders below it
// (ZEV_REGISTRO_RAIZ), in order, into a log (ZEV_REGISTRO_ARQUIVO): the openings, the bytes written with their
// offsets, the truncations, the syncs, the renames, the removals and the folders made and removed. A call it cannot
// follow (a descriptor duplicated and written, a write by an opening relative to another folder's descriptor, a copy
// inside the kernel) is recorded as such, so that whoever reads the log knows it is incomplete. The process marks
// points of its own in the log through zev_registro_marca, found by name (dlsym). For a test of a write error, the
// first change of name onto one path fails. The log's format, and the names of the settings: RegistroGravacoes.h.

#include "RegistroGravacoes.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <type_traits>

namespace {

using namespace zev::teste::registro;

// Each wrapper below takes the place of a C library function of the same name: it takes the lock
// through Trava, calls the real function found by real(), and records only what that call did.
// Opening marks a descriptor in g_seguido when its path lies under the root; writes, truncations,
// syncs and closings look at that mark, while changes of name compare the paths themselves. Every
// record goes out through registra, with the lock held over both the call and its record, so that
// the log keeps the order in which threads changed the files. The caller gets back the result of
// the real call, except for a refused rename.
constexpr int kDescritores = 65536;

// Recursive, so that a real call which comes back into another wrapper on the same thread does not
// wait for itself. Set up statically, since calls can arrive before any constructor has run.
pthread_mutex_t g_trava = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
// The log's descriptor; while it is -1, registra writes nothing and the wrappers only pass their
// calls on.
int g_registro = -1;
// Compared as text with the output of absoluto, so the setting has to be an absolute path with no
// slash at its end. Empty, it matches no path.
std::string g_raiz;
// Indexed by descriptor: whether it was opened on a path under the root. Read and changed only
// with g_trava held.
bool g_seguido[kDescritores];
std::atomic<bool> g_pronto{false};

template <typename F> F real(const char* nome)
{
    // RTLD_NEXT searches the libraries after this one. A plain lookup of the name could find the
    // wrapper itself, which would then call itself without end. F must be the exact signature, as
    // nothing checks the cast.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

ssize_t escreveTudo(int fd, const void* dados, size_t tamanho)
{
    // The real write, not the wrapper: the log's own bytes must not be taken for writes of the
    // process.
    static auto escreve = real<ssize_t (*)(int, const void*, size_t)>("write");
    const char* p = static_cast<const char*>(dados);
    // A write may take only part of the bytes. With 100 to write and 60 taken, p moves on 60 and
    // the next turn asks for the remaining 40.
    while (tamanho > 0) {
        const ssize_t n = escreve(fd, p, tamanho);
        if (n <= 0)
            return -1;
        p += n;
        tamanho -= static_cast<size_t>(n);
    }
    return 0;
}

// The caller holds g_trava, so that the pieces of one record, written by separate calls, are not
// mixed with another thread's. A rename of /r/a to /r/bc takes 33 bytes of head, then 4 and 5 of
// paths: 42 in all. Lengths are stored in 32 bits.
void registra(Tipo tipo, int fd, int64_t a, int64_t b, const std::string& caminho1, const std::string& caminho2,
              const void* dados, size_t tamanho)
{
    if (g_registro < 0)
        return;
    Cabeca cabeca;
    cabeca.tipo = tipo;
    cabeca.fd = fd;
    cabeca.a = a;
    cabeca.b = b;
    cabeca.tamanhoCaminho = static_cast<uint32_t>(caminho1.size());
    cabeca.tamanhoOutro = static_cast<uint32_t>(caminho2.size());
    cabeca.tamanhoDados = static_cast<uint32_t>(tamanho);
    unsigned char bytes[kTamanhoCabeca];
    EscreveCabeca(cabeca, bytes);
    escreveTudo(g_registro, bytes, sizeof bytes);
    escreveTudo(g_registro, caminho1.data(), caminho1.size());
    escreveTudo(g_registro, caminho2.data(), caminho2.size());
    if (tamanho > 0)
        escreveTudo(g_registro, dados, tamanho);
}

void inicia()
{
    // Once set up, every later call stops here without touching the lock. The test is repeated
    // under the lock because two threads can both get past this one.
    if (g_pronto.load())
        return;
    pthread_mutex_lock(&g_trava);
    if (!g_pronto.load()) {
        const char* raiz = getenv(kVariavelRaiz);
        const char* arquivo = getenv(kVariavelArquivo);
        // Both settings are needed. With either one unset the recorder stays idle for the whole
        // life of the process, since g_pronto is set all the same.
        if (raiz != nullptr && arquivo != nullptr) {
            g_raiz = raiz;
            // The wrapper of open would start a Trava, which calls inicia again while g_pronto is
            // still false.
            static auto abre = real<int (*)(const char*, int, ...)>("open");
            // O_APPEND adds to a log that already exists, and O_CLOEXEC keeps this descriptor from
            // passing to a program started by exec.
            g_registro = abre(arquivo, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        }
        // Stored last: a thread that reads true without the lock must find g_raiz and g_registro
        // already filled.
        g_pronto.store(true);
    }
    pthread_mutex_unlock(&g_trava);
}

// The absolute path, with "." and ".." parts resolved by their text (the program names its files plainly).
std::string absoluto(const char* caminho)
{
    std::string texto;
    if (caminho[0] != '/') {
        char pasta[4096];
        // An empty result is under no root, so the name is then treated as one not followed.
        if (getcwd(pasta, sizeof pasta) == nullptr)
            return {};
        texto = pasta;
        texto += '/';
    }
    texto += caminho;
    std::string saida;
    size_t i = 0;
    // With /r as the current folder, sub/../x.tmp becomes /r/sub/../x.tmp; saida goes through /r,
    // /r/sub, back to /r, and ends as /r/x.tmp. Empty parts, from doubled slashes, are dropped.
    // Links are not resolved, and the file need not exist, so names can be worked out after a
    // removal.
    while (i < texto.size()) {
        size_t fim = texto.find('/', i);
        if (fim == std::string::npos)
            fim = texto.size();
        const std::string parte = texto.substr(i, fim - i);
        if (parte == "..") {
            const size_t barra = saida.rfind('/');
            // A ".." above the top leaves saida empty, which comes out as "/" at the end.
            saida.resize(barra == std::string::npos ? 0 : barra);
        } else if (!parte.empty() && parte != ".") {
            saida += '/';
            saida += parte;
        }
        i = fim + 1;
    }
    return saida.empty() ? std::string("/") : saida;
}

bool naRaiz(const std::string& caminho)
{
    // The slash is part of the comparison: for the root /tmp/r, /tmp/r/x matches and /tmp/r2/x
    // does not. The root itself matches too, so that a sync of the folder is recorded.
    return !g_raiz.empty() && (caminho == g_raiz || caminho.compare(0, g_raiz.size() + 1, g_raiz + "/") == 0);
}

bool seguido(int fd)
{
    // The bounds come first, as they guard the index: -1 or a number beyond the table counts as
    // not followed.
    return fd >= 0 && fd < kDescritores && g_seguido[fd];
}

struct Trava {
    Trava()
    {
        // Before the lock is taken, though inicia takes it for itself the first time; every
        // wrapper thus finds the settings read.
        inicia();
        pthread_mutex_lock(&g_trava);
    }
    ~Trava() { pthread_mutex_unlock(&g_trava); }
};

void aberto(int fd, const char* caminho, int flags)
{
    if (fd < 0 || fd >= kDescritores || caminho == nullptr)
        return;
    const std::string nome = absoluto(caminho);
    // Assigned in both cases, so that a number used again for a file outside the root does not
    // keep an earlier mark.
    g_seguido[fd] = naRaiz(nome);
    struct stat estado;
    if (g_seguido[fd])
        registra(kAbre, fd, flags, fstat(fd, &estado) == 0 ? static_cast<int64_t>(estado.st_ino) : 0, nome, {}, nullptr,
                 0);
}

void gravado(int fd, int64_t posicao, const void* dados, ssize_t escritos)
{
    // Takes the count the real call returned, not the one asked for: a short write records only
    // the bytes that went in, and an error or a write of nothing leaves no record.
    if (escritos > 0 && seguido(fd))
        registra(kGrava, fd, posicao, 0, {}, {}, dados, static_cast<size_t>(escritos));
}

// Where a write() lands: the descriptor's offset, or the end of the file when it appends.
int64_t posicaoDe(int fd)
{
    const int modos = fcntl(fd, F_GETFL);
    // An appending write ignores the descriptor's offset: on a file of 100 bytes with the offset
    // at 0, the data lands at 100.
    if (modos >= 0 && (modos & O_APPEND) != 0) {
        struct stat estado;
        return fstat(fd, &estado) == 0 ? estado.st_size : -1;
    }
    return lseek(fd, 0, SEEK_CUR);
}

int modoDe(int flags, va_list& argumentos)
{
    // Gives 0 when none of these bits is set, so that the openers can always pass a mode on; the
    // real call looks at it only when it makes a file.
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(argumentos, int) : 0;
}

int abreCom(const char* nomeReal, const char* caminho, int flags, int modo)
{
    static auto abre64 = real<int (*)(const char*, int, ...)>("open64");
    static auto abre = real<int (*)(const char*, int, ...)>("open");
    // Held from the opening to the mark in g_seguido, so that no other wrapped call can use the
    // new number in between.
    Trava trava;
    const int fd = (strcmp(nomeReal, "open64") == 0 ? abre64 : abre)(caminho, flags, modo);
    aberto(fd, caminho, flags);
    return fd;
}

int abreEmCom(const char* nomeReal, int pasta, const char* caminho, int flags, int modo)
{
    static auto abre64 = real<int (*)(int, const char*, int, ...)>("openat64");
    static auto abre = real<int (*)(int, const char*, int, ...)>("openat");
    Trava trava;
    const int fd = (strcmp(nomeReal, "openat64") == 0 ? abre64 : abre)(pasta, caminho, flags, modo);
    // An absolute path makes openat ignore the folder's descriptor, and AT_FDCWD means the current
    // folder; absoluto can work out both cases.
    if (pasta == AT_FDCWD || (caminho != nullptr && caminho[0] == '/'))
        aberto(fd, caminho, flags);
    else if (fd >= 0 && fd < kDescritores) {
        // The path is not known here, so the file is left unfollowed; the log is declared
        // incomplete only if the folder was itself opened under the root.
        g_seguido[fd] = false;
        if (seguido(pasta))
            registra(kNaoSeguido, fd, 0, 0, "openat", {}, nullptr, 0);
    }
    return fd;
}

void renomeado(int resultado, const char* de, const char* para)
{
    if (resultado != 0)
        return;
    const std::string a = absoluto(de), b = absoluto(para);
    // One end under the root is enough: a file moved in or out changes the folder's names as much
    // as one renamed within it.
    if (naRaiz(a) || naRaiz(b))
        registra(kRenomeia, -1, 0, 0, a, b, nullptr, 0);
}

// Serves the making of folders as well, through tipo: any successful call on a single path.
void removido(int resultado, Tipo tipo, const char* caminho)
{
    if (resultado != 0)
        return;
    const std::string nome = absoluto(caminho);
    if (naRaiz(nome))
        registra(tipo, -1, 0, 0, nome, {}, nullptr, 0);
}

// Whether the change of name onto this path is to fail: the first one only.
bool recusado(const char* para)
{
    // Guarded by the lock that the callers hold. It is spent only by a matching path, so renames
    // onto other names go through and a second try onto this one succeeds.
    static bool recusou = false;
    const char* recusa = getenv(kVariavelRecusa);
    // The setting is compared with the resolved path, so it has to be absolute and plain.
    if (recusou || recusa == nullptr || absoluto(para) != recusa)
        return false;
    recusou = true;
    return true;
}

} // namespace

extern "C" {

// Named as kFuncaoMarca says.
__attribute__((visibility("default"))) void zev_registro_marca(const char* texto)
{
    Trava trava;
    // The text travels in the place of the first path; it must not be null, as a std::string is
    // made of it.
    registra(kMarca, -1, 0, 0, texto, {}, nullptr, 0);
}
// The process finds the function by name and casts it, so a changed signature would pass unnoticed
// there; here it stops the build.
static_assert(std::is_same_v<decltype(&zev_registro_marca), FuncaoMarca>);

int open(const char* caminho, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    const int modo = modoDe(flags, argumentos);
    va_end(argumentos);
    return abreCom("open", caminho, flags, modo);
}

int open64(const char* caminho, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    const int modo = modoDe(flags, argumentos);
    va_end(argumentos);
    return abreCom("open64", caminho, flags, modo);
}

// The C library's checked headers turn an open without a mode into this call, which would
// otherwise pass by the wrapper of open.
int __open_2(const char* caminho, int flags)
{
    return abreCom("open", caminho, flags, 0);
}

int __open64_2(const char* caminho, int flags)
{
    return abreCom("open64", caminho, flags, 0);
}

int openat(int pasta, const char* caminho, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    const int modo = modoDe(flags, argumentos);
    va_end(argumentos);
    return abreEmCom("openat", pasta, caminho, flags, modo);
}

int openat64(int pasta, const char* caminho, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    const int modo = modoDe(flags, argumentos);
    va_end(argumentos);
    return abreEmCom("openat64", pasta, caminho, flags, modo);
}

int creat(const char* caminho, mode_t modo)
{
    // What creat is defined to be. The O_TRUNC stays in the recorded flags, the only sign in the
    // log that the old content was dropped.
    return abreCom("open", caminho, O_WRONLY | O_CREAT | O_TRUNC, static_cast<int>(modo));
}

int creat64(const char* caminho, mode_t modo)
{
    return abreCom("open64", caminho, O_WRONLY | O_CREAT | O_TRUNC, static_cast<int>(modo));
}

int close(int fd)
{
    static auto fecha = real<int (*)(int)>("close");
    Trava trava;
    if (seguido(fd)) {
        registra(kFecha, fd, 0, 0, {}, {}, nullptr, 0);
        // Cleared before the real close, since a call not wrapped here, such as socket, can be
        // given the number as soon as it is free.
        g_seguido[fd] = false;
    }
    return fecha(fd);
}

ssize_t write(int fd, const void* dados, size_t tamanho)
{
    static auto escreve = real<ssize_t (*)(int, const void*, size_t)>("write");
    Trava trava;
    // Asked before the write, which moves the offset and the end of the file.
    const int64_t posicao = seguido(fd) ? posicaoDe(fd) : 0;
    const ssize_t escritos = escreve(fd, dados, tamanho);
    gravado(fd, posicao, dados, escritos);
    return escritos;
}

ssize_t pwrite(int fd, const void* dados, size_t tamanho, off_t posicao)
{
    static auto escreve = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    Trava trava;
    const ssize_t escritos = escreve(fd, dados, tamanho, posicao);
    // The offset comes from the caller; pwrite neither uses nor moves the descriptor's own.
    gravado(fd, posicao, dados, escritos);
    return escritos;
}

ssize_t pwrite64(int fd, const void* dados, size_t tamanho, off64_t posicao)
{
    static auto escreve = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    Trava trava;
    const ssize_t escritos = escreve(fd, dados, tamanho, posicao);
    gravado(fd, posicao, dados, escritos);
    return escritos;
}

ssize_t writev(int fd, const struct iovec* partes, int quantas)
{
    static auto escreve = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    Trava trava;
    int64_t posicao = seguido(fd) ? posicaoDe(fd) : 0;
    const ssize_t escritos = escreve(fd, partes, quantas);
    ssize_t faltam = escritos;
    // Splits what was written over the parts in order. With parts of 10 and 20 bytes at offset 100
    // and 25 written, it records 10 at 100 and 15 at 110. On an error faltam is negative and
    // nothing is recorded.
    for (int i = 0; i < quantas && faltam > 0; ++i) {
        const ssize_t parte = std::min<ssize_t>(faltam, static_cast<ssize_t>(partes[i].iov_len));
        gravado(fd, posicao, partes[i].iov_base, parte);
        posicao += parte;
        faltam -= parte;
    }
    return escritos;
}

int ftruncate(int fd, off_t tamanho)
{
    static auto trunca = real<int (*)(int, off_t)>("ftruncate");
    Trava trava;
    const int resultado = trunca(fd, tamanho);
    if (resultado == 0 && seguido(fd))
        registra(kTrunca, fd, tamanho, 0, {}, {}, nullptr, 0);
    return resultado;
}

int ftruncate64(int fd, off64_t tamanho)
{
    static auto trunca = real<int (*)(int, off64_t)>("ftruncate64");
    Trava trava;
    const int resultado = trunca(fd, tamanho);
    if (resultado == 0 && seguido(fd))
        registra(kTrunca, fd, tamanho, 0, {}, {}, nullptr, 0);
    return resultado;
}

int fsync(int fd)
{
    static auto sincroniza = real<int (*)(int)>("fsync");
    Trava trava;
    const int resultado = sincroniza(fd);
    // Only a sync that succeeded is recorded, as the reader takes what came before it to be on the
    // medium.
    if (resultado == 0 && seguido(fd))
        registra(kSincroniza, fd, 0, 0, {}, {}, nullptr, 0);
    return resultado;
}

int fdatasync(int fd)
{
    static auto sincroniza = real<int (*)(int)>("fdatasync");
    Trava trava;
    const int resultado = sincroniza(fd);
    if (resultado == 0 && seguido(fd))
        registra(kSincroniza, fd, 0, 0, {}, {}, nullptr, 0);
    return resultado;
}

int rename(const char* de, const char* para)
{
    static auto renomeia = real<int (*)(const char*, const char*)>("rename");
    Trava trava;
    // Refused before the real call: the names stay as they were and the log gets no record.
    if (recusado(para)) {
        errno = EIO;
        return -1;
    }
    const int resultado = renomeia(de, para);
    renomeado(resultado, de, para);
    return resultado;
}

int renameat(int pastaDe, const char* de, int pastaPara, const char* para)
{
    static auto renomeia = real<int (*)(int, const char*, int, const char*)>("renameat");
    Trava trava;
    const int resultado = renomeia(pastaDe, de, pastaPara, para);
    // Names relative to another folder's descriptor cannot be resolved here, so a success is
    // recorded as a call not followed, wherever the files are.
    if (pastaDe == AT_FDCWD && pastaPara == AT_FDCWD)
        renomeado(resultado, de, para);
    else if (resultado == 0)
        registra(kNaoSeguido, -1, 0, 0, "renameat", {}, nullptr, 0);
    return resultado;
}

int renameat2(int pastaDe, const char* de, int pastaPara, const char* para, unsigned int flags)
{
    static auto renomeia = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    Trava trava;
    if (pastaPara == AT_FDCWD && recusado(para)) {
        errno = EIO;
        return -1;
    }
    const int resultado = renomeia(pastaDe, de, pastaPara, para, flags);
    // An exchange changes both names at once, which a single kRenomeia cannot tell.
    if (pastaDe == AT_FDCWD && pastaPara == AT_FDCWD && (flags & RENAME_EXCHANGE) == 0)
        renomeado(resultado, de, para);
    else if (resultado == 0)
        registra(kNaoSeguido, -1, 0, 0, "renameat2", {}, nullptr, 0);
    return resultado;
}

int unlink(const char* caminho)
{
    static auto remove = real<int (*)(const char*)>("unlink");
    Trava trava;
    const int resultado = remove(caminho);
    removido(resultado, kRemove, caminho);
    return resultado;
}

int unlinkat(int pasta, const char* caminho, int flags)
{
    static auto remove = real<int (*)(int, const char*, int)>("unlinkat");
    Trava trava;
    const int resultado = remove(pasta, caminho, flags);
    // The same flag makes unlinkat act as rmdir or as unlink, so it also chooses the record.
    if (pasta == AT_FDCWD || caminho[0] == '/')
        removido(resultado, (flags & AT_REMOVEDIR) != 0 ? kRemovePasta : kRemove, caminho);
    else if (resultado == 0)
        registra(kNaoSeguido, -1, 0, 0, "unlinkat", {}, nullptr, 0);
    return resultado;
}

int remove(const char* caminho)
{
    static auto removeReal = real<int (*)(const char*)>("remove");
    Trava trava;
    struct stat estado;
    // Asked before the removal, when there is still something to ask about.
    const bool pasta = stat(caminho, &estado) == 0 && S_ISDIR(estado.st_mode);
    const int resultado = removeReal(caminho);
    removido(resultado, pasta ? kRemovePasta : kRemove, caminho);
    return resultado;
}

int mkdir(const char* caminho, mode_t modo)
{
    static auto cria = real<int (*)(const char*, mode_t)>("mkdir");
    Trava trava;
    const int resultado = cria(caminho, modo);
    removido(resultado, kCriaPasta, caminho);
    return resultado;
}

char* mkdtemp(char* modelo)
{
    static auto cria = real<char* (*)(char*)>("mkdtemp");
    Trava trava;
    char* resultado = cria(modelo);
    // The C library fills the template in place, so the folder's name is known only after the
    // call.
    if (resultado != nullptr)
        removido(0, kCriaPasta, resultado);
    return resultado;
}

int rmdir(const char* caminho)
{
    static auto remove = real<int (*)(const char*)>("rmdir");
    Trava trava;
    const int resultado = remove(caminho);
    removido(resultado, kRemovePasta, caminho);
    return resultado;
}

ssize_t copy_file_range(int de, off64_t* posicaoDe, int para, off64_t* posicaoPara, size_t tamanho, unsigned int flags)
{
    static auto copia = real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned int)>("copy_file_range");
    Trava trava;
    const ssize_t copiados = copia(de, posicaoDe, para, posicaoPara, tamanho, flags);
    // The bytes go from file to file inside the kernel and never pass through here, so there is no
    // data to record.
    if (copiados > 0 && seguido(para))
        registra(kNaoSeguido, para, 0, 0, "copy_file_range", {}, nullptr, 0);
    return copiados;
}

ssize_t sendfile(int para, int de, off_t* posicao, size_t tamanho)
{
    static auto envia = real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    Trava trava;
    const ssize_t enviados = envia(para, de, posicao, tamanho);
    if (enviados > 0 && seguido(para))
        registra(kNaoSeguido, para, 0, 0, "sendfile", {}, nullptr, 0);
    return enviados;
}

int dup(int fd)
{
    static auto duplica = real<int (*)(int)>("dup");
    Trava trava;
    const int novo = duplica(fd);
    // The copy gets no mark in g_seguido, so writes through it leave no record; the log is
    // therefore declared incomplete at once, whether or not the copy is ever written.
    if (novo >= 0 && seguido(fd))
        registra(kNaoSeguido, novo, 0, 0, "dup", {}, nullptr, 0);
    return novo;
}

} // extern "C"
