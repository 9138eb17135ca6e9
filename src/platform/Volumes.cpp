#include "platform/Volumes.h"

#include "platform/Arquivos.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zev::platform {

namespace {

// ---- Questions asked by a child process ------------------------------------------------------------------------

// The descriptor on which a child answers.
constexpr int kCanal = 3;

// A child that did not answer in time and is still there, and the mount point of the volume it stopped on: while it
// waits, nothing of that volume is asked, by whatever path (a link) the question leads there.
struct Pendente {
    pid_t filho = 0;
    QString raiz;
};

QList<Pendente>& pendentes()
{
    static QList<Pendente> lista;
    return lista;
}

void colhePendentes()
{
    pendentes().removeIf([](const Pendente& p) { return ::waitpid(p.filho, nullptr, WNOHANG) != 0; });
}

bool volumeCalado(const QString& raiz)
{
    return !raiz.isEmpty() &&
           std::any_of(pendentes().cbegin(), pendentes().cend(), [&raiz](const Pendente& p) { return p.raiz == raiz; });
}

// Where a child is: the path it asks the system of now, in memory it shares with its asker. A child that stops
// answering stopped on that path's volume.
struct Anuncio {
    std::atomic<size_t> tamanho;
    char caminho[PATH_MAX];
};

// The child's own, made by its asker before the child is.
Anuncio*& anuncioDoFilho()
{
    static Anuncio* anuncio = nullptr;
    return anuncio;
}

void anuncia(const char* caminho)
{
    Anuncio* anuncio = anuncioDoFilho();
    if (anuncio == nullptr)
        return;
    const size_t tamanho = std::min(std::strlen(caminho), sizeof anuncio->caminho - 1);
    anuncio->tamanho.store(0);
    std::memcpy(anuncio->caminho, caminho, tamanho);
    anuncio->tamanho.store(tamanho);
}

// The mount points as a child is told them before it is made: for each one a mark ('1' when a child of the program's
// waits on its volume, '0' otherwise), the path and a NUL.
QByteArray& montagensDoFilho()
{
    static QByteArray montagens;
    return montagens;
}

// In the child: whether the path lies on a volume a child of the program's waits on, that of the longest mount point
// the path lies under.
bool calado(const char* caminho)
{
    const QByteArray& montagens = montagensDoFilho();
    const char* p = montagens.constData();
    const char* const fim = p + montagens.size();
    size_t maior = 0;
    bool marcado = false;
    while (p < fim) {
        const char marca = *p++;
        const size_t tamanho = std::strlen(p);
        const bool dentro = std::strncmp(caminho, p, tamanho) == 0 &&
                            (caminho[tamanho] == '\0' || caminho[tamanho] == '/' || tamanho == 1);
        if (dentro && tamanho >= maior) {
            maior = tamanho;
            marcado = marca == '1';
        }
        p += tamanho + 1;
    }
    return marcado;
}

// What a child writes goes whole, or the child ends (its asker gave it up).
void escreveTudo(const void* dados, size_t tamanho)
{
    const char* p = static_cast<const char*>(dados);
    while (tamanho > 0) {
        const ssize_t n = ::write(kCanal, p, tamanho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ::_exit(1);
        p += n;
        tamanho -= size_t(n);
    }
}

// The child, forked from a process whose other threads stopped at the fork holding whatever they held: it makes the
// system's own calls only, and keeps no descriptor of the program's but its answer's. The single-instance lock held by
// a child stuck in the system would refuse the next start; the terminal or pipe the program writes to, held by it,
// would keep whoever reads them waiting.
[[noreturn]] void noFilho(int canal, const std::function<void()>& pergunta)
{
    if (canal != kCanal && ::dup2(canal, kCanal) != kCanal)
        ::_exit(1);
    if (::close_range(0, kCanal - 1, 0) != 0 || ::close_range(kCanal + 1, ~0U, 0) != 0) {
        rlimit limite{};
        const rlim_t ate = ::getrlimit(RLIMIT_NOFILE, &limite) == 0 ? std::min<rlim_t>(limite.rlim_cur, 1 << 20) : 1024;
        for (rlim_t d = 0; d < ate; ++d)
            if (d != kCanal)
                ::close(int(d));
    }
    pergunta();
    ::_exit(0);
}

// What the child tells of a path, as written.
struct EstadoEscrito {
    int calada; // the path leads to a volume a child of the program's waits on: nothing of it was asked
    int erro;
    int pasta;
    int legivel;
    int gravavel;
    int pronto;
    int somenteLeitura;
    qint64 total;
    qint64 disponivel;
    int erroNome;
    int ligacao;
    int comIdentidade;
    IdentidadeArquivo identidade;
    char canonico[PATH_MAX];
};

struct Pergunta {
    // The mount point of the volume the question's paths lie on, by their names: a question of a volume a child waits
    // on is not asked.
    QString raiz;
    std::function<void()> noFilho;
    // Whether what came so far answers enough of it to be taken when the child stops answering.
    std::function<bool(const QByteArray&)> bastante;
};

struct Resposta {
    bool completa = false;
    bool parcial = false;
    QByteArray dados;
    QString calada; // the mount point of the volume its child stopped on, or of the one not asked
};

// Asks each question in a child of its own, all at once, and gives what each child wrote: the whole of it when it ended
// within the time limit (counted from its last part), what came before it stopped when enough came (bastante).
QList<Resposta> perguntaEmFilhos(const QList<Pergunta>& perguntas)
{
    colhePendentes();
    const QList<Montagem> montagens = MontagensDoSistema();
    QByteArray& doFilho = montagensDoFilho();
    doFilho.clear();
    for (const Montagem& m : montagens)
        doFilho += (volumeCalado(m.ponto) ? '1' : '0') + QFile::encodeName(m.ponto) + '\0';
    struct Filho {
        qsizetype indice;
        pid_t pid;
        int leitura;
        Anuncio* anuncio;
        QDeadlineTimer prazo;
    };
    QList<Resposta> respostas(perguntas.size());
    std::vector<Filho> filhos;
    for (qsizetype i = 0; i < perguntas.size(); ++i) {
        if (volumeCalado(perguntas[i].raiz)) {
            respostas[i].calada = perguntas[i].raiz;
            continue;
        }
        int canal[2];
        if (::pipe2(canal, O_CLOEXEC) != 0)
            continue;
        void* memoria = ::mmap(nullptr, sizeof(Anuncio), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        Anuncio* anuncio = memoria == MAP_FAILED ? nullptr : new (memoria) Anuncio{};
        anuncioDoFilho() = anuncio;
        const pid_t pid = ::fork();
        if (pid == 0)
            noFilho(canal[1], perguntas[i].noFilho);
        anuncioDoFilho() = nullptr;
        ::close(canal[1]);
        if (pid < 0) {
            ::close(canal[0]);
            if (anuncio != nullptr)
                ::munmap(anuncio, sizeof(Anuncio));
            continue;
        }
        filhos.push_back({i, pid, canal[0], anuncio, QDeadlineTimer(kEsperaVolume, Qt::PreciseTimer)});
    }
    while (!filhos.empty()) {
        std::vector<pollfd> espera;
        qint64 restante = kEsperaVolume;
        for (const Filho& f : filhos) {
            espera.push_back({f.leitura, POLLIN, 0});
            restante = std::min(restante, f.prazo.remainingTime());
        }
        const int prontos = ::poll(espera.data(), nfds_t(espera.size()), int(std::max<qint64>(restante, 0)));
        if (prontos < 0 && errno != EINTR)
            break;
        for (size_t k = filhos.size(); k-- > 0;) {
            Filho& f = filhos[k];
            Resposta& r = respostas[f.indice];
            bool fim = false;
            if (espera[k].revents != 0) {
                char bloco[16384];
                const ssize_t n = ::read(f.leitura, bloco, sizeof bloco);
                if (n > 0) {
                    r.dados.append(bloco, n);
                    f.prazo = QDeadlineTimer(kEsperaVolume, Qt::PreciseTimer);
                } else if (n == 0 || errno != EINTR) {
                    fim = true;
                    r.completa = n == 0;
                }
            }
            if (!fim && !f.prazo.hasExpired())
                continue;
            ::close(f.leitura);
            if (r.completa) {
                ::waitpid(f.pid, nullptr, 0);
            } else {
                // Ended where it can be; left where the system holds it, with the volume it stopped on.
                const Pergunta& p = perguntas[f.indice];
                r.parcial = p.bastante && p.bastante(r.dados);
                const size_t tamanho = f.anuncio != nullptr ? f.anuncio->tamanho.load() : 0;
                const std::optional<Montagem> onde =
                    tamanho > 0
                        ? MontagemDe(QFile::decodeName(QByteArray(f.anuncio->caminho, qsizetype(tamanho))), montagens)
                        : std::nullopt;
                r.calada = onde ? onde->ponto : p.raiz;
                ::kill(f.pid, SIGKILL);
                if (::waitpid(f.pid, nullptr, WNOHANG) == 0 && !r.calada.isEmpty())
                    pendentes().append({f.pid, r.calada});
            }
            if (f.anuncio != nullptr)
                ::munmap(f.anuncio, sizeof(Anuncio));
            filhos.erase(filhos.begin() + qsizetype(k));
        }
    }
    return respostas;
}

// A sentinel of resolve: the path leads to a volume a child waits on.
constexpr int kCalada = -1;

// In the child: the path with its links followed, each name asked of the system only once the volume it lies on is
// known to be none a child waits on (kCalada then, with `real` telling how far it came). 0 with the path, every link
// followed, in `real`; or the system's error number with `real` telling where the path would lie (the part of it
// there, its links followed, and the rest as written).
int resolve(const char* caminho, char (&real)[PATH_MAX])
{
    char resto[PATH_MAX];
    const size_t tamanho = std::strlen(caminho);
    if (tamanho >= sizeof resto)
        return ENAMETOOLONG;
    std::memcpy(resto, caminho, tamanho + 1);
    // The part of real already resolved: none for the root.
    size_t feito = 0;
    real[0] = '\0';
    int ligacoes = 0;
    const auto comResto = [&real](size_t ate, const char* depois, int erro) {
        if (ate + std::strlen(depois) < sizeof real)
            std::memcpy(real + ate, depois, std::strlen(depois) + 1);
        return erro;
    };
    const char* p = resto;
    for (;;) {
        while (*p == '/')
            ++p;
        if (*p == '\0')
            break;
        const char* fimNome = std::strchr(p, '/');
        if (fimNome == nullptr)
            fimNome = p + std::strlen(p);
        const size_t n = size_t(fimNome - p);
        if (n == 1 && p[0] == '.') {
            p = fimNome;
            continue;
        }
        if (n == 2 && p[0] == '.' && p[1] == '.') {
            while (feito > 0 && real[feito - 1] != '/')
                --feito;
            if (feito > 0)
                --feito;
            real[feito] = '\0';
            p = fimNome;
            continue;
        }
        if (feito + 1 + n >= sizeof real)
            return ENAMETOOLONG;
        real[feito] = '/';
        std::memcpy(real + feito + 1, p, n);
        real[feito + 1 + n] = '\0';
        if (calado(real))
            return kCalada;
        anuncia(real);
        struct stat estado {};
        if (::lstat(real, &estado) != 0)
            return comResto(feito + 1 + n, fimNome, errno);
        if (S_ISLNK(estado.st_mode)) {
            char alvo[PATH_MAX];
            const ssize_t lido = ::readlink(real, alvo, sizeof alvo - 1);
            if (lido < 0 || ++ligacoes > 40)
                return lido < 0 ? errno : ELOOP;
            const size_t depois = std::strlen(fimNome);
            if (size_t(lido) + depois >= sizeof resto)
                return ENAMETOOLONG;
            // What the link leads to, then the rest of the path (fimNome lies in resto: moved first).
            std::memmove(resto + lido, fimNome, depois + 1);
            std::memcpy(resto, alvo, size_t(lido));
            p = resto;
            if (alvo[0] == '/')
                feito = 0;
            real[feito] = '\0';
            continue;
        }
        feito += 1 + n;
        const char* seguinte = fimNome;
        while (*seguinte == '/')
            ++seguinte;
        if (*seguinte != '\0' && !S_ISDIR(estado.st_mode))
            return comResto(feito, fimNome, ENOTDIR);
        p = fimNome;
    }
    if (feito == 0) {
        real[0] = '/';
        real[1] = '\0';
    }
    return 0;
}

// In the child: the folder that holds the name asked first, its links followed; then the name itself; then what it
// leads to, every link followed before anything of it is asked.
void escreveEstado(const char* caminho, EstadoEscrito& e)
{
    const auto escreve = [&e](int erro, const char* onde) {
        e.calada = erro == kCalada;
        if (erro != kCalada)
            e.erro = erro;
        std::memcpy(e.canonico, onde, std::strlen(onde) + 1);
        escreveTudo(&e, sizeof e);
    };
    const char* barra = std::strrchr(caminho, '/');
    char pasta[PATH_MAX] = "/";
    if (barra != nullptr && barra != caminho) {
        char acima[PATH_MAX];
        std::memcpy(acima, caminho, size_t(barra - caminho));
        acima[barra - caminho] = '\0';
        if (const int erro = resolve(acima, pasta); erro != 0) {
            if (erro != kCalada)
                e.erroNome = erro;
            const size_t tamanho = std::strlen(pasta);
            if (tamanho + std::strlen(barra) < sizeof pasta)
                std::memcpy(pasta + tamanho, barra, std::strlen(barra) + 1);
            return escreve(erro, pasta);
        }
    }
    char proprio[PATH_MAX];
    const char* nome = barra != nullptr ? barra + 1 : caminho;
    const size_t inicio = std::strcmp(pasta, "/") == 0 ? 0 : std::strlen(pasta);
    if (inicio + 1 + std::strlen(nome) >= sizeof proprio)
        return escreve(ENAMETOOLONG, caminho);
    std::memcpy(proprio, pasta, inicio);
    proprio[inicio] = '/';
    std::memcpy(proprio + inicio + 1, nome, std::strlen(nome) + 1);
    if (calado(proprio))
        return escreve(kCalada, proprio);
    anuncia(proprio);
    struct stat doNome {};
    if (::lstat(proprio, &doNome) != 0) {
        e.erroNome = errno;
        return escreve(e.erroNome, proprio);
    }
    e.ligacao = S_ISLNK(doNome.st_mode);
    if (const std::optional<IdentidadeArquivo> identidade = IdentidadeDoNome(proprio)) {
        e.comIdentidade = 1;
        e.identidade = *identidade;
    }
    char destino[PATH_MAX];
    if (e.ligacao) {
        if (const int erro = resolve(proprio, destino); erro != 0)
            return escreve(erro, destino);
    } else {
        std::memcpy(destino, proprio, std::strlen(proprio) + 1);
    }
    anuncia(destino);
    struct stat estado {};
    if (::stat(destino, &estado) != 0)
        return escreve(errno, destino);
    e.pasta = S_ISDIR(estado.st_mode);
    e.legivel = ::access(destino, R_OK) == 0;
    e.gravavel = ::access(destino, e.pasta ? W_OK | X_OK : W_OK) == 0;
    struct statvfs volume {};
    if (::statvfs(destino, &volume) == 0) {
        e.pronto = 1;
        e.total = qint64(volume.f_blocks * volume.f_frsize);
        e.disponivel = qint64(volume.f_bavail * volume.f_frsize);
        e.somenteLeitura = (volume.f_flag & ST_RDONLY) != 0;
    }
    escreve(0, destino);
}

// The state told at that place of the answer; unanswered when the answer stopped before it, or when the path leads to a
// volume a child waits on.
EstadoCaminho estadoDe(const Resposta& resposta, qsizetype inicio = 0)
{
    EstadoCaminho estado;
    if (resposta.dados.size() < inicio + qsizetype(sizeof(EstadoEscrito)))
        return estado;
    EstadoEscrito e{};
    std::memcpy(&e, resposta.dados.constData() + inicio, sizeof e);
    estado.canonico = QFile::decodeName(QByteArray(e.canonico, qsizetype(::strnlen(e.canonico, sizeof e.canonico))));
    if (e.calada != 0)
        return estado;
    estado.respondeu = true;
    estado.erro = e.erro;
    estado.pasta = e.pasta != 0;
    estado.legivel = e.legivel != 0;
    estado.gravavel = e.gravavel != 0;
    estado.volumePronto = e.pronto != 0;
    estado.bytesTotal = e.total;
    estado.bytesDisponiveis = e.disponivel;
    estado.somenteLeitura = e.somenteLeitura != 0;
    estado.erroNome = e.erroNome;
    estado.ligacao = e.ligacao != 0;
    if (e.comIdentidade != 0)
        estado.identidade = e.identidade;
    return estado;
}

QByteArray caminhoDoSistema(const QString& caminho)
{
    return QFile::encodeName(QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()));
}

// The paths that did not answer, and the mount point of the volume that did not, for what the user is told of them.
QHash<QString, QString>& naoResponderam()
{
    static QHash<QString, QString> caminhos;
    return caminhos;
}

// An unanswered path noted with the volume that did not answer for it: that its child stopped on, or the one a child
// waits on that the path leads to.
void anotaSemResposta(const QString& caminho, const QString& unidade)
{
    QHash<QString, QString>& caminhos = naoResponderam();
    if (caminhos.size() > 256)
        caminhos.clear();
    if (!unidade.isEmpty())
        caminhos.insert(QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()), unidade);
}

// The volume that did not answer for a path told as unanswered.
QString unidadeDe(const EstadoCaminho& estado, const Resposta& resposta)
{
    if (!estado.canonico.isEmpty())
        return RaizDoVolume(estado.canonico);
    return resposta.calada;
}

// The entries of a folder as the child writes them: a letter for the kind (D a folder, A a file, O anything else;
// in lower case for a link, of what it leads to), the name and a NUL. The entries whose kind needs a question of its
// own (links, and names of a file system that tells no kind) come after a '|', so that a link to a volume that does not
// answer leaves the others told; a '.' ends the list.
constexpr char kSoLigacoes = '|';
constexpr char kFimEntradas = '.';

char letraDe(mode_t modo, bool ligacao)
{
    const char letra = S_ISDIR(modo) ? 'D' : S_ISREG(modo) ? 'A' : 'O';
    return ligacao ? char(letra - 'A' + 'a') : letra;
}

struct EntradaSistema {
    ino64_t inode;
    off64_t proxima;
    unsigned short tamanho;
    unsigned char tipo;
    char nome[1];
};

void escreveEntrada(char letra, const char* nome)
{
    escreveTudo(&letra, 1);
    escreveTudo(nome, std::strlen(nome) + 1);
}

// In the child: the names of the folder (its path with its links followed), read twice (the system's call for it,
// which takes no memory of its own), those of a kind told first. A link is followed as resolve follows it: one that
// leads nowhere, or to a volume a child waits on, is left out.
void escreveEntradas(const char* pasta)
{
    anuncia(pasta);
    const int descritor = ::open(pasta, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descritor < 0)
        return;
    const size_t inicio = std::strcmp(pasta, "/") == 0 ? 0 : std::strlen(pasta);
    alignas(8) char bloco[32768];
    for (const bool ligacoes : {false, true}) {
        if (ligacoes) {
            escreveTudo(&kSoLigacoes, 1);
            ::lseek(descritor, 0, SEEK_SET);
        }
        for (;;) {
            anuncia(pasta);
            const long lidos = ::syscall(SYS_getdents64, descritor, bloco, sizeof bloco);
            if (lidos <= 0)
                break;
            for (long i = 0; i < lidos;) {
                const auto* entrada = reinterpret_cast<const EntradaSistema*>(bloco + i);
                i += entrada->tamanho;
                const char* nome = entrada->nome;
                if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
                    continue;
                const bool precisaPerguntar = entrada->tipo == DT_LNK || entrada->tipo == DT_UNKNOWN;
                if (precisaPerguntar != ligacoes)
                    continue;
                if (!ligacoes) {
                    escreveEntrada(entrada->tipo == DT_DIR ? 'D' : entrada->tipo == DT_REG ? 'A' : 'O', nome);
                    continue;
                }
                char caminho[PATH_MAX];
                if (inicio + 1 + std::strlen(nome) >= sizeof caminho)
                    continue;
                std::memcpy(caminho, pasta, inicio);
                caminho[inicio] = '/';
                std::memcpy(caminho + inicio + 1, nome, std::strlen(nome) + 1);
                if (calado(caminho))
                    continue;
                anuncia(caminho);
                struct stat propria {};
                if (::lstat(caminho, &propria) != 0)
                    continue;
                if (!S_ISLNK(propria.st_mode)) {
                    escreveEntrada(letraDe(propria.st_mode, false), nome);
                    continue;
                }
                char destino[PATH_MAX];
                struct stat alvo {};
                if (resolve(caminho, destino) != 0)
                    continue;
                anuncia(destino);
                if (::stat(destino, &alvo) == 0)
                    escreveEntrada(letraDe(alvo.st_mode, true), nome);
            }
        }
    }
    ::close(descritor);
    escreveTudo(&kFimEntradas, 1);
}

} // namespace

QList<EstadoCaminho> PerguntaCaminhos(const QStringList& caminhos)
{
    // The paths of each volume (by their names), and where each one's answer comes in its child's.
    struct Lote {
        QString raiz;
        QList<QByteArray> nomes;
        QHash<QByteArray, qsizetype> posicoes;
    };
    // Each path once.
    const auto pergunta = [](Lote& l, const QByteArray& nome) {
        const auto achada = l.posicoes.constFind(nome);
        if (achada != l.posicoes.cend())
            return *achada;
        l.nomes.append(nome);
        return l.posicoes[nome] = l.nomes.size() - 1;
    };
    const QList<Montagem> montagens = MontagensDoSistema();
    QList<Lote> lotes;
    QList<std::pair<qsizetype, qsizetype>> lugares;
    for (const QString& caminho : caminhos) {
        const std::optional<Montagem> montagem = MontagemDe(caminho, montagens);
        const QString raiz = montagem ? montagem->ponto : QString();
        auto lote = std::find_if(lotes.begin(), lotes.end(), [&raiz](const Lote& l) { return l.raiz == raiz; });
        if (lote == lotes.end()) {
            lotes.append({raiz, {}, {}});
            lote = lotes.end() - 1;
        }
        lugares.append({lote - lotes.begin(), pergunta(*lote, caminhoDoSistema(caminho))});
    }
    QList<Pergunta> perguntas;
    for (const Lote& lote : std::as_const(lotes)) {
        const QList<QByteArray> nomes = lote.nomes;
        perguntas.append({lote.raiz,
                          [nomes] {
                              for (const QByteArray& nome : nomes) {
                                  EstadoEscrito e{};
                                  escreveEstado(nome.constData(), e);
                              }
                          },
                          {}});
    }
    const QList<Resposta> respostas = perguntaEmFilhos(perguntas);
    QList<EstadoCaminho> estados;
    for (qsizetype i = 0; i < caminhos.size(); ++i) {
        const auto& [lote, posicao] = lugares[i];
        const EstadoCaminho estado = estadoDe(respostas[lote], posicao * qsizetype(sizeof(EstadoEscrito)));
        if (!estado.respondeu)
            anotaSemResposta(caminhos[i], unidadeDe(estado, respostas[lote]));
        estados.append(estado);
    }
    return estados;
}

EstadoCaminho PerguntaCaminho(const QString& caminho)
{
    return PerguntaCaminhos({caminho}).constFirst();
}

ConteudoPasta PerguntaConteudo(const QString& pasta)
{
    const QByteArray nome = caminhoDoSistema(pasta);
    const auto bastante = [](const QByteArray& dados) {
        return dados.indexOf(kSoLigacoes, qsizetype(sizeof(EstadoEscrito))) >= 0;
    };
    const Resposta r = perguntaEmFilhos({{RaizDoVolume(pasta),
                                          [nome] {
                                              EstadoEscrito e{};
                                              escreveEstado(nome.constData(), e);
                                              if (e.calada == 0 && e.erro == 0 && e.pasta && e.legivel)
                                                  escreveEntradas(e.canonico);
                                          },
                                          bastante}})
                           .constFirst();
    ConteudoPasta conteudo;
    conteudo.estado = estadoDe(r);
    if (!conteudo.estado.respondeu || (!r.completa && !r.parcial)) {
        anotaSemResposta(pasta, unidadeDe(conteudo.estado, r));
        conteudo.estado.respondeu = false;
        return conteudo;
    }
    // Entries whole, up to where the child stopped.
    const QByteArray entradas = r.dados.mid(qsizetype(sizeof(EstadoEscrito)));
    for (qsizetype i = 0; i < entradas.size();) {
        const char letra = entradas[i];
        if (letra == kSoLigacoes) {
            ++i;
            continue;
        }
        const qsizetype fim = entradas.indexOf('\0', i + 1);
        if (letra == kFimEntradas || fim < 0)
            break;
        const char maiuscula = char(letra >= 'a' ? letra - 'a' + 'A' : letra);
        const TipoEntrada tipo = maiuscula == 'D'   ? TipoEntrada::Pasta
                                 : maiuscula == 'A' ? TipoEntrada::Arquivo
                                                    : TipoEntrada::Outro;
        conteudo.entradas.append({QFile::decodeName(entradas.mid(i + 1, fim - i - 1)), tipo, letra >= 'a'});
        i = fim + 1;
    }
    return conteudo;
}

QStringList NomesDe(const ConteudoPasta& conteudo, TipoEntrada tipo, const QStringList& padroes, bool ignoraCaixa)
{
    QList<QRegularExpression> filtros;
    for (const QString& padrao : padroes)
        filtros.append(QRegularExpression::fromWildcard(padrao, Qt::CaseInsensitive));
    QStringList nomes;
    const auto doTipo = [tipo](const EntradaPasta& e) {
        return e.tipo == tipo || (tipo == TipoEntrada::Arquivo && e.ligacao && e.tipo == TipoEntrada::Outro);
    };
    for (const EntradaPasta& e : conteudo.entradas)
        if (doTipo(e) && !e.nome.startsWith(u'.') &&
            (filtros.isEmpty() || std::any_of(filtros.cbegin(), filtros.cend(), [&e](const QRegularExpression& f) {
                 return f.match(e.nome).hasMatch();
             })))
            nomes.append(e.nome);
    std::sort(nomes.begin(), nomes.end(), [ignoraCaixa](const QString& a, const QString& b) {
        return ignoraCaixa ? a.toLower() < b.toLower() : a < b;
    });
    return nomes;
}

QString RaizDe(const QString& caminho)
{
    const EstadoCaminho estado = PerguntaCaminho(caminho);
    if (!estado.respondeu || estado.erro != 0 || estado.canonico.isEmpty())
        return QString();
    return RaizDoVolume(estado.canonico);
}

bool MontadaOndeFica(const EstadoCaminho& estado, quint64 dispositivo)
{
    return estado.respondeu && !estado.canonico.isEmpty() && DispositivoMontadoEm(estado.canonico) == dispositivo;
}

QString UnidadeQueNaoResponde(const QString& caminho)
{
    const QString absoluto = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    const QString unidade = naoResponderam().value(absoluto);
    return unidade.isEmpty() ? RaizDoVolume(absoluto) : unidade;
}

QString TextoVolumeNaoResponde(const QString& caminho)
{
    return QStringLiteral("A unidade %1 não responde.").arg(UnidadeQueNaoResponde(caminho));
}

} // namespace zev::platform
