#include "platform/Volumes.h"

#include "platform/Arquivos.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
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

// A child that did not answer in time and is still there. Its question, while it waits, is not asked again; nor,
// while it waits on a volume's own mount point, any question of a path on that volume.
struct Pendente {
    pid_t filho = 0;
    QByteArray chave;
    bool bloqueia = true; // false: it had answered enough of its question, which is asked again as any other
};

// The key under which a child that waits on a volume's mount point holds that volume.
QByteArray chaveDoVolume(const QString& raiz)
{
    return "V" + QFile::encodeName(raiz);
}

QList<Pendente>& pendentes()
{
    static QList<Pendente> lista;
    return lista;
}

void colhePendentes()
{
    pendentes().removeIf([](const Pendente& p) { return ::waitpid(p.filho, nullptr, WNOHANG) != 0; });
}

bool aindaPendente(const QByteArray& chave, const QString& raiz)
{
    const QByteArray volume = chaveDoVolume(raiz);
    return std::any_of(pendentes().cbegin(), pendentes().cend(), [&](const Pendente& p) {
        return p.bloqueia && (p.chave == chave || (!raiz.isEmpty() && p.chave == volume));
    });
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
    QByteArray chave;
    // The mount point of the volume the question's paths lie on, by their names: a question of a volume held by a
    // child that waits on its mount point is not asked.
    QString raiz;
    std::function<void()> noFilho;
    // Whether what came so far answers enough of it to be taken when the child stops answering.
    std::function<bool(const QByteArray&)> bastante;
    // Whether the child asks the volume's mount point first, and tells it before anything else (an EstadoEscrito): one
    // that stops before it holds the volume.
    bool raizPrimeiro = false;
};

struct Resposta {
    bool completa = false;
    bool parcial = false;
    QByteArray dados;
};

// Asks each question in a child of its own, all at once, and gives what each child wrote: the whole of it when it ended
// within the time limit (counted from its last part), what came before it stopped when enough came (bastante).
QList<Resposta> perguntaEmFilhos(const QList<Pergunta>& perguntas)
{
    colhePendentes();
    struct Filho {
        qsizetype indice;
        pid_t pid;
        int leitura;
        QDeadlineTimer prazo;
    };
    QList<Resposta> respostas(perguntas.size());
    std::vector<Filho> filhos;
    for (qsizetype i = 0; i < perguntas.size(); ++i) {
        if (aindaPendente(perguntas[i].chave, perguntas[i].raiz))
            continue;
        int canal[2];
        if (::pipe2(canal, O_CLOEXEC) != 0)
            continue;
        const pid_t pid = ::fork();
        if (pid == 0)
            noFilho(canal[1], perguntas[i].noFilho);
        ::close(canal[1]);
        if (pid < 0) {
            ::close(canal[0]);
            continue;
        }
        filhos.push_back({i, pid, canal[0], QDeadlineTimer(kEsperaVolume, Qt::PreciseTimer)});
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
                // Ended where it can be; left, and not asked the same meanwhile, where the system holds it.
                const Pergunta& p = perguntas[f.indice];
                r.parcial = p.bastante && p.bastante(r.dados);
                const bool raizCalada = p.raizPrimeiro && r.dados.size() < qsizetype(sizeof(EstadoEscrito));
                ::kill(f.pid, SIGKILL);
                if (::waitpid(f.pid, nullptr, WNOHANG) == 0)
                    pendentes().append({f.pid, raizCalada ? chaveDoVolume(p.raiz) : p.chave, !r.parcial});
            }
            filhos.erase(filhos.begin() + qsizetype(k));
        }
    }
    return respostas;
}

// In the child: where a path that is not there would lie, as canonico tells it: the last folder of it still there, its
// links followed, and the rest of the path as written.
void escreveLugar(const char* caminho, char (&lugar)[PATH_MAX])
{
    lugar[0] = '\0';
    char parte[PATH_MAX];
    const size_t tamanho = std::strlen(caminho);
    if (tamanho >= sizeof parte)
        return;
    std::memcpy(parte, caminho, tamanho + 1);
    for (char* barra = std::strrchr(parte, '/'); barra != nullptr; barra = std::strrchr(parte, '/')) {
        const size_t corte = size_t(barra - parte);
        if (corte == 0) {
            parte[1] = '\0';
        } else {
            *barra = '\0';
        }
        char real[PATH_MAX];
        if (::realpath(parte, real) != nullptr) {
            const size_t inicio = std::strlen(real);
            const char* resto = caminho + corte + (inicio == 1 ? 1 : 0);
            if (inicio + std::strlen(resto) < sizeof lugar) {
                std::memcpy(lugar, real, inicio);
                std::memcpy(lugar + inicio, resto, std::strlen(resto) + 1);
            }
            return;
        }
        if (corte == 0)
            return;
    }
}

// In the child.
void escreveEstado(const char* caminho, EstadoEscrito& e)
{
    struct stat proprio {};
    if (::lstat(caminho, &proprio) != 0) {
        e.erroNome = errno;
    } else {
        e.ligacao = S_ISLNK(proprio.st_mode);
        if (const std::optional<IdentidadeArquivo> identidade = IdentidadeDoNome(caminho)) {
            e.comIdentidade = 1;
            e.identidade = *identidade;
        }
    }
    struct stat estado {};
    if (::stat(caminho, &estado) != 0) {
        e.erro = errno;
        escreveLugar(caminho, e.canonico);
    } else {
        if (::realpath(caminho, e.canonico) == nullptr)
            e.canonico[0] = '\0';
        e.pasta = S_ISDIR(estado.st_mode);
        e.legivel = ::access(caminho, R_OK) == 0;
        e.gravavel = ::access(caminho, e.pasta ? W_OK | X_OK : W_OK) == 0;
        struct statvfs volume {};
        if (::statvfs(caminho, &volume) == 0) {
            e.pronto = 1;
            e.total = qint64(volume.f_blocks * volume.f_frsize);
            e.disponivel = qint64(volume.f_bavail * volume.f_frsize);
            e.somenteLeitura = (volume.f_flag & ST_RDONLY) != 0;
        }
    }
    escreveTudo(&e, sizeof e);
}

// The state told at that place of the answer; unanswered when the answer stopped before it.
EstadoCaminho estadoDe(const Resposta& resposta, qsizetype inicio = 0)
{
    EstadoCaminho estado;
    if (resposta.dados.size() < inicio + qsizetype(sizeof(EstadoEscrito)))
        return estado;
    EstadoEscrito e{};
    std::memcpy(&e, resposta.dados.constData() + inicio, sizeof e);
    estado.respondeu = true;
    estado.erro = e.erro;
    estado.canonico = QFile::decodeName(QByteArray(e.canonico, qsizetype(::strnlen(e.canonico, sizeof e.canonico))));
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

// In the child: the folder's names, read twice (the system's call for it, which takes no memory of its own), those of
// a kind told first.
void escreveEntradas(const char* caminho)
{
    const int pasta = ::open(caminho, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return;
    alignas(8) char bloco[32768];
    for (const bool ligacoes : {false, true}) {
        if (ligacoes) {
            escreveTudo(&kSoLigacoes, 1);
            ::lseek(pasta, 0, SEEK_SET);
        }
        for (;;) {
            const long lidos = ::syscall(SYS_getdents64, pasta, bloco, sizeof bloco);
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
                struct stat destino {};
                struct stat propria {};
                if (::fstatat(pasta, nome, &destino, 0) == 0 &&
                    ::fstatat(pasta, nome, &propria, AT_SYMLINK_NOFOLLOW) == 0)
                    escreveEntrada(letraDe(destino.st_mode, S_ISLNK(propria.st_mode)), nome);
            }
        }
    }
    escreveTudo(&kFimEntradas, 1);
}

} // namespace

QList<EstadoCaminho> PerguntaCaminhos(const QStringList& caminhos)
{
    // The paths of each volume (by their names), its mount point first, and where each one's answer comes in its
    // child's.
    struct Lote {
        QString raiz;
        QList<QByteArray> nomes;
        QHash<QByteArray, qsizetype> posicoes;
    };
    // Each path once, the mount point first.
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
            if (!raiz.isEmpty())
                pergunta(*lote, caminhoDoSistema(raiz));
        }
        lugares.append({lote - lotes.begin(), pergunta(*lote, caminhoDoSistema(caminho))});
    }
    QList<Pergunta> perguntas;
    for (const Lote& lote : std::as_const(lotes)) {
        const QList<QByteArray> nomes = lote.nomes;
        perguntas.append({"E" + nomes.join('\0'),
                          lote.raiz,
                          [nomes] {
                              for (const QByteArray& nome : nomes) {
                                  EstadoEscrito e{};
                                  escreveEstado(nome.constData(), e);
                              }
                          },
                          {},
                          !lote.raiz.isEmpty()});
    }
    const QList<Resposta> respostas = perguntaEmFilhos(perguntas);
    QList<EstadoCaminho> estados;
    for (const auto& [lote, posicao] : std::as_const(lugares))
        estados.append(estadoDe(respostas[lote], posicao * qsizetype(sizeof(EstadoEscrito))));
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
    const Resposta r = perguntaEmFilhos({{"C" + nome, RaizDoVolume(pasta),
                                          [nome] {
                                              EstadoEscrito e{};
                                              escreveEstado(nome.constData(), e);
                                              if (e.erro == 0 && e.pasta && e.legivel)
                                                  escreveEntradas(nome.constData());
                                          },
                                          bastante, false}})
                           .constFirst();
    ConteudoPasta conteudo;
    if (!r.completa && !r.parcial)
        return conteudo;
    conteudo.estado = estadoDe(r);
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

QString TextoVolumeNaoResponde(const QString& caminho)
{
    const QString raiz = RaizDoVolume(caminho);
    return QStringLiteral("A unidade %1 não responde.").arg(raiz.isEmpty() ? QDir::cleanPath(caminho) : raiz);
}

} // namespace zev::platform
