#include "platform/Arquivos.h"

#include "platform/TabelaMontagem.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zev::platform {

namespace {

constexpr qint64 kBloco = 1 << 20;

MeioGravacao& meio()
{
    static MeioGravacao atual;
    return atual;
}

int perguntaAoMeio(const QString& caminho, qint64 tamanho)
{
    return meio() ? meio()(caminho, tamanho) : 0;
}

QString textoDoSistema(int codigo, const QString& textoSistema)
{
    return QStringLiteral("Mensagem do sistema: ") + (textoSistema.isEmpty() ? qt_error_string(codigo) : textoSistema);
}

// The file that stands where the path has a folder, from `pasta` up: empty when there is none.
QString arquivoNoLugarDaPasta(const QString& pasta)
{
    for (QFileInfo lugar(pasta);; lugar.setFile(lugar.absolutePath())) {
        if (lugar.exists())
            return lugar.isDir() ? QString() : lugar.absoluteFilePath();
        if (lugar.isRoot() || lugar.absolutePath() == lugar.absoluteFilePath())
            return QString();
    }
}

// Why something could not be written, `acao` saying what ("gravar o arquivo …", "criar a pasta …"); `pasta` is the
// folder the path needs (the file's own, or the folder being made).
QString causaGravacao(int codigo, const QString& caminho, const QString& pasta, const QString& acao)
{
    switch (codigo) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Não há espaço disponível em disco para %1.").arg(acao);
    case EACCES:
    case EPERM:
        return QStringLiteral("Acesso negado: não há permissão para %1.").arg(acao);
    case EROFS:
        return QStringLiteral("A unidade é somente para leitura: não é possível %1.").arg(acao);
    case ENOENT:
    case ENOTDIR:
        if (const QString arquivo = arquivoNoLugarDaPasta(pasta); !arquivo.isEmpty())
            return QStringLiteral("O caminho %1 é um arquivo, e não uma pasta: não é possível %2.").arg(arquivo, acao);
        return QStringLiteral("A pasta %1 não existe: não é possível %2.").arg(QFileInfo(caminho).absolutePath(), acao);
    case EIO:
        return QStringLiteral("Erro na leitura/escrita do disco: não foi possível %1.").arg(acao);
    case kVolumeNaoResponde:
        return QStringLiteral("A unidade %1 não responde: não foi possível %2.")
            .arg(UnidadeQueNaoResponde(pasta), acao);
    default:
        return QStringLiteral("Não foi possível %1.").arg(acao);
    }
}

} // namespace

QString DescreveFalhaGravacao(int codigoSistema, const QString& caminho, const QString& textoSistema)
{
    return causaGravacao(codigoSistema, caminho, QFileInfo(caminho).absolutePath(),
                         QStringLiteral("gravar o arquivo %1").arg(caminho)) +
           QLatin1Char('\n') + textoDoSistema(codigoSistema, textoSistema);
}

QString DescreveFalhaPasta(int codigoSistema, const QString& pasta)
{
    return causaGravacao(codigoSistema, pasta, pasta, QStringLiteral("criar a pasta %1").arg(pasta)) +
           QLatin1Char('\n') + textoDoSistema(codigoSistema, QString());
}

QString DescreveFalhaLeitura(int codigoSistema, const QString& caminho)
{
    QString causa;
    switch (codigoSistema) {
    case ENOENT:
    case ENOTDIR:
        causa = QStringLiteral("O arquivo %1 não foi encontrado.");
        break;
    case EACCES:
    case EPERM:
        causa = QStringLiteral("Acesso negado: não há permissão para ler o arquivo %1.");
        break;
    case EIO:
        causa = QStringLiteral("Erro na leitura/escrita do disco: não foi possível ler o arquivo %1.");
        break;
    default:
        causa = QStringLiteral("Não foi possível ler o arquivo %1.");
        break;
    }
    return causa.arg(caminho) + QLatin1Char('\n') + textoDoSistema(codigoSistema, QString());
}

namespace {

// What a file that is not a regular one is, in the program's words.
QString tipoDoArquivo(mode_t modo)
{
    if (S_ISDIR(modo))
        return QStringLiteral("é uma pasta");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("é um dispositivo");
    if (S_ISFIFO(modo))
        return QStringLiteral("é um canal de comunicação (FIFO)");
    if (S_ISSOCK(modo))
        return QStringLiteral("é um soquete");
    return QStringLiteral("não é um arquivo comum");
}

int recusaLeitura(QString* erro, int* codigo, int numero, const QString& texto)
{
    if (erro != nullptr)
        *erro = texto;
    if (codigo != nullptr)
        *codigo = numero;
    return -1;
}

} // namespace

int AbreParaLeitura(const QString& caminho, QString* erro, qint64* tamanho, qint64 limite, int* codigo)
{
    const QByteArray nome = QFile::encodeName(caminho);
    const auto recusa = [&](const struct stat& estado) {
        if (!S_ISREG(estado.st_mode))
            return recusaLeitura(erro, codigo, S_ISDIR(estado.st_mode) ? EISDIR : EINVAL,
                                 QStringLiteral("O arquivo %1 não pode ser lido: %2, não um arquivo de dados.")
                                     .arg(caminho, tipoDoArquivo(estado.st_mode)));
        const QLocale local(QLocale::Portuguese, QLocale::Brazil);
        return recusaLeitura(erro, codigo, EOVERFLOW,
                             QStringLiteral("O arquivo %1 tem %2 bytes, mais do que o programa pode ler (%3 bytes).")
                                 .arg(caminho, local.toString(qint64(estado.st_size)), local.toString(limite)));
    };
    const auto aceito = [limite](const struct stat& estado) {
        return S_ISREG(estado.st_mode) && estado.st_size <= limite;
    };
    // Asked first, so that a device or a pipe is not even opened (opening some has effects of its own) ...
    struct stat antes {};
    if (::stat(nome.constData(), &antes) != 0)
        return recusaLeitura(erro, codigo, errno, DescreveFalhaLeitura(errno, caminho));
    if (!aceito(antes))
        return recusa(antes);
    // ... then opened without waiting, and the descriptor asked again: whatever was put in its place meanwhile is
    // what is read.
    int descritor = -1;
    do
        descritor = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (descritor < 0 && errno == EINTR);
    if (descritor < 0)
        return recusaLeitura(erro, codigo, errno, DescreveFalhaLeitura(errno, caminho));
    struct stat aberto {};
    if (::fstat(descritor, &aberto) != 0) {
        const int causa = errno;
        ::close(descritor);
        return recusaLeitura(erro, codigo, causa, DescreveFalhaLeitura(causa, caminho));
    }
    if (!aceito(aberto)) {
        ::close(descritor);
        return recusa(aberto);
    }
    ::fcntl(descritor, F_SETFL, ::fcntl(descritor, F_GETFL) & ~O_NONBLOCK);
    if (tamanho != nullptr)
        *tamanho = aberto.st_size;
    return descritor;
}

QString NomeDoDescritor(int descritor, const QString& caminho)
{
    const QString nome = QStringLiteral("/proc/self/fd/%1").arg(descritor);
    struct stat doNome {};
    struct stat doDescritor {};
    if (::stat(QFile::encodeName(nome).constData(), &doNome) == 0 && ::fstat(descritor, &doDescritor) == 0 &&
        doNome.st_dev == doDescritor.st_dev && doNome.st_ino == doDescritor.st_ino)
        return nome;
    return caminho;
}

// The volume's state is asked within a time limit (platform/Volumes.h): a volume that does not answer is told as such.
int CausaRecusaGravacao(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    EstadoCaminho lugar = PerguntaCaminho(arquivo.absoluteFilePath());
    if (lugar.respondeu && lugar.erro != 0)
        lugar = PerguntaCaminho(arquivo.absolutePath());
    if (!lugar.respondeu)
        return kVolumeNaoResponde;
    return lugar.erro == 0 && lugar.volumePronto && lugar.somenteLeitura ? EROFS : EACCES;
}

int EspacoParaArquivo(const QString& caminho, qint64 tamanho)
{
    if (meio())
        return meio()(caminho, tamanho);
    const EstadoCaminho pasta = PerguntaCaminho(QFileInfo(caminho).absolutePath());
    if (!pasta.respondeu)
        return kVolumeNaoResponde;
    return pasta.erro == 0 && pasta.volumePronto && pasta.bytesDisponiveis < tamanho ? ENOSPC : 0;
}

bool PastaGravavel(const QString& pasta)
{
    return PastaGravavel(pasta, PerguntaCaminho(pasta));
}

bool PastaGravavel(const QString& pasta, const EstadoCaminho& lugar)
{
    return lugar.respondeu && lugar.erro == 0 && lugar.pasta && lugar.gravavel &&
           perguntaAoMeio(QFileInfo(pasta).absoluteFilePath() + QLatin1Char('/'), 0) == 0;
}

bool CriaPasta(const QString& pasta, QString* erro)
{
    const QString caminho = QFileInfo(pasta).absoluteFilePath();
    int codigo = 0;
    // Asked of its volume within the time limit: the folder may be a link to a share that stopped answering.
    const EstadoCaminho lugar = PerguntaCaminho(caminho);
    if (lugar.respondeu && lugar.erro == 0 && lugar.pasta)
        return true;
    if (!lugar.respondeu) {
        codigo = kVolumeNaoResponde;
    } else if (const int recusa = perguntaAoMeio(caminho, 0); recusa != 0) {
        codigo = recusa;
    } else {
        // Each folder of the path from the top, those there already kept.
        const QStringList partes = caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString feita;
        for (const QString& parte : partes) {
            feita += QLatin1Char('/') + parte;
            if (::mkdir(QFile::encodeName(feita).constData(), 0777) == 0)
                continue;
            if (errno != EEXIST) {
                codigo = errno;
                break;
            }
            if (!QFileInfo(feita).isDir()) {
                codigo = ENOTDIR;
                break;
            }
        }
    }
    if (codigo == 0)
        return true;
    if (erro != nullptr)
        *erro = DescreveFalhaPasta(codigo, caminho);
    return false;
}

namespace {

std::optional<IdentidadeArquivo> identidadeStatx(int pasta, const char* nome, int opcoes)
{
    struct statx estado {};
    if (::statx(pasta, nome, opcoes | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &estado) != 0 ||
        !S_ISREG(estado.stx_mode))
        return std::nullopt;
    const qint64 nascimento = (estado.stx_mask & STATX_BTIME) != 0
                                  ? qint64(estado.stx_btime.tv_sec) * 1000000000 + estado.stx_btime.tv_nsec
                                  : 0;
    return IdentidadeArquivo{quint64(makedev(estado.stx_dev_major, estado.stx_dev_minor)), estado.stx_ino, nascimento};
}

// The record of temporaries: its file, and the descriptor it is noted through once opened.
struct RegistroProvisorios {
    QMutex trava;
    QString arquivo;
    int descritor = -1;
};

RegistroProvisorios& registroProvisorios()
{
    static RegistroProvisorios registro;
    return registro;
}

// A record holds two short lines for each file written in a run, and what stays noted from runs before.
constexpr qint64 kTamanhoMaximoRegistroProvisorios = 64 << 20;

bool escreveTudo(int descritor, const QByteArray& bytes)
{
    for (qsizetype feitos = 0; feitos < bytes.size();) {
        const ssize_t escritos =
            ::write(descritor, bytes.constData() + feitos, static_cast<size_t>(bytes.size() - feitos));
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0)
            return false;
        feitos += escritos;
    }
    return true;
}

// The record's file opened for writing, never waited on: a regular file only (a link is not followed); -1 for anything
// else that stands under its name (a pipe would hold every write of the program until someone read it).
int abreRegistroParaGravar(const QByteArray& nome, int opcoes)
{
    const int descritor = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | opcoes, 0666);
    if (descritor < 0)
        return -1;
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(descritor);
        return -1;
    }
    ::fcntl(descritor, F_SETFL, ::fcntl(descritor, F_GETFL) & ~O_NONBLOCK);
    return descritor;
}

// Notes a file's start ('+', on the medium when this returns true) or its end ('-') in the record of temporaries: a
// line of the sign, the file's identity (device, number, moment made) and its path (percent-encoded: a name may hold
// any byte but '/').
bool anotaProvisorio(char sinal, const IdentidadeArquivo& identidade, const QString& caminho)
{
    RegistroProvisorios& registro = registroProvisorios();
    const QMutexLocker trava(&registro.trava);
    if (registro.arquivo.isEmpty())
        return false;
    const QByteArray linha = QByteArray(1, sinal) + ' ' + TextoDispositivo(identidade.dispositivo).toLatin1() + ' ' +
                             QByteArray::number(identidade.numero) + ' ' + QByteArray::number(identidade.nascimento) +
                             ' ' + QFile::encodeName(caminho).toPercentEncoding("/") + '\n';
    if (registro.descritor < 0) {
        // Its folder is there, or the record is not kept: a folder gone since (a test's, a drive's) is not made again.
        const QByteArray nome = QFile::encodeName(registro.arquivo);
        struct stat antes {};
        const bool existia = ::lstat(nome.constData(), &antes) == 0;
        if (perguntaAoMeio(registro.arquivo, 0) != 0)
            return false;
        registro.descritor = abreRegistroParaGravar(nome, O_CREAT | O_APPEND);
        if (registro.descritor < 0)
            return false;
        if (!existia && !SincronizaPasta(QFileInfo(registro.arquivo).absolutePath()))
            return false;
    }
    struct stat estado {};
    if (::fstat(registro.descritor, &estado) != 0 ||
        perguntaAoMeio(registro.arquivo, estado.st_size + linha.size()) != 0 || !escreveTudo(registro.descritor, linha))
        return false;
    return sinal != '+' || ::fdatasync(registro.descritor) == 0;
}

enum class Resto { Removido, Alheio, Fica };

// What becomes of a file the record notes as not ended, as its volume told of its name and of its folder: removed while
// it is the one written there (its identity) and no writer holds it; gone already (its folder there, or gone from a
// volume mounted where it lay); another file, not the program's, under its name; or left noted (its volume not
// answering, its folder out of reach, a writer holding it, a name that cannot be asked now).
Resto removeResto(const QString& caminho, const IdentidadeArquivo& identidade, const EstadoCaminho& doNome,
                  const EstadoCaminho& daPasta)
{
    if (!doNome.respondeu)
        return Resto::Fica;
    if (doNome.erroNome != 0) {
        if ((doNome.erroNome != ENOENT && doNome.erroNome != ENOTDIR) || !daPasta.respondeu)
            return Resto::Fica;
        return (daPasta.erro == 0 && daPasta.pasta) || MontadaOndeFica(daPasta, identidade.dispositivo)
                   ? Resto::Removido
                   : Resto::Fica;
    }
    const auto dele = [&identidade](const std::optional<IdentidadeArquivo>& achada) {
        return achada && achada->mesma(identidade);
    };
    if (!dele(doNome.identidade))
        return Resto::Alheio;
    // Its volume has just answered for it.
    const QByteArray nome = QFile::encodeName(caminho);
    const int descritor = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descritor < 0)
        return Resto::Fica;
    Resto resto = Resto::Fica;
    if (!dele(IdentidadeDoDescritor(descritor)))
        resto = Resto::Alheio;
    else if (::flock(descritor, LOCK_EX | LOCK_NB) == 0)
        // Asked once more as it goes: a file put under the name meanwhile is not the one removed.
        resto = dele(IdentidadeDe(caminho)) && ::unlink(nome.constData()) == 0 ? Resto::Removido : Resto::Fica;
    ::close(descritor);
    return resto;
}

} // namespace

ArquivoProvisorio::ArquivoProvisorio(QString destino) : m_destino(std::move(destino)) {}

ArquivoProvisorio::ArquivoProvisorio(QString destino, QString provisorio)
    : m_destino(std::move(destino)), m_nomeDado(std::move(provisorio))
{
}

ArquivoProvisorio::~ArquivoProvisorio()
{
    if (m_descritor >= 0)
        ::close(m_descritor);
    if (!m_colocado && !m_solto && !m_provisorio.isEmpty()) {
        ::unlink(QFile::encodeName(m_provisorio).constData());
        terminou();
    }
    if (m_trava >= 0)
        ::close(m_trava);
}

void ArquivoProvisorio::terminou()
{
    if (m_anotado)
        anotaProvisorio('-', *m_identidade, m_provisorio);
    m_anotado = false;
}

bool ArquivoProvisorio::falhou(int codigo, const QString& caminho, bool leitura)
{
    m_falhou = true;
    m_codigo = codigo;
    m_erro = leitura ? DescreveFalhaLeitura(codigo, caminho) : DescreveFalhaGravacao(codigo, caminho);
    return false;
}

bool ArquivoProvisorio::abre()
{
    if (m_falhou || m_concluido)
        return false;
    if (m_descritor >= 0)
        return true;
    for (int tentativa = 0; tentativa < (m_nomeDado.isEmpty() ? 100 : 1); ++tentativa) {
        const QString nome = m_nomeDado.isEmpty() ? NomeProvisorioDe(m_destino) : m_nomeDado;
        if (const int recusa = perguntaAoMeio(nome, 0); recusa != 0)
            return falhou(recusa, m_destino);
        m_descritor = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descritor >= 0) {
            m_provisorio = nome;
            // Held until the file is in place or abandoned, through a descriptor of its own that outlives the
            // writing one: whoever clears what killed writers left sees that this file is being written.
            ::flock(m_descritor, LOCK_EX | LOCK_NB);
            m_trava = ::fcntl(m_descritor, F_DUPFD_CLOEXEC, 0);
            m_identidade = IdentidadeDoDescritor(m_descritor);
            // A name of its own drawing is the record of temporaries' to note, before a byte goes into the file.
            if (m_nomeDado.isEmpty() && m_identidade)
                m_anotado = anotaProvisorio('+', *m_identidade, m_provisorio);
            return true;
        }
        if (errno != EEXIST)
            return falhou(errno, m_destino);
    }
    return falhou(EEXIST, m_destino);
}

bool ArquivoProvisorio::cria()
{
    return abre();
}

bool ArquivoProvisorio::grava(const QByteArray& dados)
{
    if (!abre())
        return false;
    const char* p = dados.constData();
    qint64 faltam = dados.size();
    while (faltam > 0) {
        const qint64 parte = std::min(faltam, kBloco);
        if (const int recusa = perguntaAoMeio(m_provisorio, m_tamanho + parte); recusa != 0)
            return falhou(recusa, m_destino);
        const ssize_t escritos = ::write(m_descritor, p, static_cast<size_t>(parte));
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            return falhou(errno, m_destino);
        }
        p += escritos;
        faltam -= escritos;
        m_tamanho += escritos;
    }
    return true;
}

bool ArquivoProvisorio::copiaDe(const QString& origem)
{
    if (m_falhou || m_concluido)
        return false;
    // The source is asked before anything of this file is made.
    QString recusa;
    int codigo = 0;
    const int entrada = AbreParaLeitura(origem, &recusa, nullptr, kTamanhoMaximoLeitura, &codigo);
    if (entrada < 0) {
        m_falhou = true;
        m_codigo = codigo;
        m_erro = recusa;
        return false;
    }
    if (!abre()) {
        ::close(entrada);
        return false;
    }
    QByteArray bloco(kBloco, Qt::Uninitialized);
    bool copiou = true;
    qint64 copiados = 0;
    for (;;) {
        const ssize_t lidos = ::read(entrada, bloco.data(), static_cast<size_t>(bloco.size()));
        if (lidos == 0)
            break;
        // A file that grows while it is read grows no further than the limit it was opened under.
        if (lidos > 0 && (copiados += lidos) > kTamanhoMaximoLeitura) {
            copiou = falhou(EOVERFLOW, origem, true);
            break;
        }
        if (lidos < 0) {
            if (errno == EINTR)
                continue;
            copiou = falhou(errno, origem, true);
            break;
        }
        if (!grava(QByteArray::fromRawData(bloco.constData(), lidos))) {
            copiou = false;
            break;
        }
    }
    ::close(entrada);
    return copiou;
}

bool ArquivoProvisorio::conclui()
{
    if (m_concluido)
        return true;
    if (!abre())
        return false;
    // A medium that takes the bytes lazily tells that it is full only here.
    if (::fsync(m_descritor) != 0)
        return falhou(errno, m_destino);
    const int descritor = m_descritor;
    m_descritor = -1;
    if (::close(descritor) != 0)
        return falhou(errno, m_destino);
    m_concluido = true;
    return true;
}

bool ArquivoProvisorio::coloca()
{
    if (!conclui())
        return false;
    if (::rename(QFile::encodeName(m_provisorio).constData(), QFile::encodeName(m_destino).constData()) != 0)
        return falhou(errno, m_destino);
    m_colocado = true;
    terminou();
    if (m_trava >= 0) {
        ::close(m_trava);
        m_trava = -1;
    }
    // The new name is on the medium once the folder is: a crash after this leaves the new file under it. A
    // medium that cannot sync a folder keeps the rename as it keeps any other.
    const int pasta =
        ::open(QFile::encodeName(QFileInfo(m_destino).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
}

void ArquivoProvisorio::solta()
{
    m_solto = true;
    terminou();
}

bool MudaNome(const QString& de, const QString& para, QString* erro)
{
    const QByteArray origem = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(para);
    int codigo = perguntaAoMeio(para, 0);
    if (codigo == 0 &&
        ::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) != 0) {
        codigo = errno;
        // A file system that cannot refuse to replace is asked first.
        if (codigo == EINVAL) {
            struct stat estado {};
            if (::lstat(destino.constData(), &estado) == 0)
                codigo = EEXIST;
            else
                codigo = ::rename(origem.constData(), destino.constData()) == 0 ? 0 : errno;
        }
    }
    if (codigo == 0)
        return true;
    if (erro != nullptr)
        *erro = DescreveFalhaGravacao(codigo, para);
    return false;
}

bool SincronizaPasta(const QString& pasta, QString* erro)
{
    int codigo = perguntaAoMeio(QFileInfo(pasta).absoluteFilePath() + QLatin1Char('/'), -1);
    if (codigo == 0) {
        const int descritor = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descritor >= 0) {
            if (::fsync(descritor) != 0)
                codigo = errno;
            ::close(descritor);
        }
    }
    switch (codigo) {
    case 0:
    case EINVAL:
    case ENOSYS:
    case ENOTSUP:
    case EBADF:
        return true;
    default:
        if (erro != nullptr)
            *erro = causaGravacao(codigo, pasta, pasta,
                                  QStringLiteral("gravar no disco as alterações da pasta %1").arg(pasta)) +
                    QLatin1Char('\n') + textoDoSistema(codigo, QString());
        return false;
    }
}

QString NomeProvisorioDe(const QString& nome)
{
    // Drawn from the system's source, which no two processes share (a process forked from another draws on its own).
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString provisorio = nome + QStringLiteral(".~");
    for (int i = 0; i < 6; ++i)
        provisorio += QLatin1Char(kLetras[QRandomGenerator::system()->bounded(int(sizeof(kLetras) - 1))]);
    return provisorio;
}

std::optional<IdentidadeArquivo> IdentidadeDe(const QString& caminho)
{
    return IdentidadeDoNome(QFile::encodeName(caminho).constData());
}

std::optional<IdentidadeArquivo> IdentidadeDoNome(const char* caminho)
{
    return identidadeStatx(AT_FDCWD, caminho, 0);
}

std::optional<IdentidadeArquivo> IdentidadeDoDescritor(int descritor)
{
    return identidadeStatx(descritor, "", AT_EMPTY_PATH);
}

void DefineRegistroProvisorios(const QString& arquivo)
{
    RegistroProvisorios& registro = registroProvisorios();
    const QMutexLocker trava(&registro.trava);
    if (registro.descritor >= 0)
        ::close(registro.descritor);
    registro.descritor = -1;
    registro.arquivo = arquivo;
}

QStringList RemoveProvisoriosRegistrados()
{
    RegistroProvisorios& registro = registroProvisorios();
    const QMutexLocker trava(&registro.trava);
    QStringList alheios;
    if (registro.arquivo.isEmpty())
        return alheios;
    if (registro.descritor >= 0)
        ::close(registro.descritor);
    registro.descritor = -1;
    const QByteArray nome = QFile::encodeName(registro.arquivo);
    const int descritor = AbreParaLeitura(registro.arquivo, nullptr, nullptr, kTamanhoMaximoRegistroProvisorios);
    if (descritor < 0)
        return alheios;
    QFile arquivo;
    QByteArray conteudo;
    if (arquivo.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        conteudo = arquivo.readAll();
    else
        ::close(descritor);
    arquivo.close();
    // Each file noted and not ended, in the order noted; a note cut short (a line without its end) is none.
    QList<QByteArray> ordem;
    QHash<QByteArray, int> abertos;
    QList<QByteArray> linhas = conteudo.split('\n');
    linhas.removeLast();
    for (const QByteArray& linha : std::as_const(linhas)) {
        if (linha.size() < 2 || (linha[0] != '+' && linha[0] != '-') || linha[1] != ' ')
            continue;
        const QByteArray nota = linha.mid(2);
        if (!abertos.contains(nota))
            ordem << nota;
        abertos[nota] += linha[0] == '+' ? 1 : -1;
    }
    struct Anotado {
        QByteArray nota;
        QString caminho;
        IdentidadeArquivo identidade;
    };
    QList<Anotado> anotados;
    // Each one's name and folder, asked of their volumes at once: one that does not answer holds none of the others.
    QStringList perguntas;
    for (const QByteArray& nota : std::as_const(ordem)) {
        const QList<QByteArray> partes = nota.split(' ');
        if (abertos.value(nota) <= 0 || partes.size() != 4)
            continue;
        const std::optional<quint64> dispositivo = DispositivoDoTexto(QString::fromLatin1(partes[0]));
        bool numerico = false;
        bool momento = false;
        const quint64 numero = partes[1].toULongLong(&numerico);
        const qint64 nascimento = partes[2].toLongLong(&momento);
        const QString caminho = QFile::decodeName(QByteArray::fromPercentEncoding(partes[3]));
        if (!dispositivo || !numerico || !momento)
            continue;
        anotados.append({nota, caminho, {*dispositivo, numero, nascimento}});
        perguntas << caminho << QFileInfo(caminho).absolutePath();
    }
    const QList<EstadoCaminho> estados = PerguntaCaminhos(perguntas);
    QByteArray ficam;
    for (qsizetype i = 0; i < anotados.size(); ++i) {
        const Anotado& r = anotados[i];
        switch (removeResto(r.caminho, r.identidade, estados[2 * i], estados[2 * i + 1])) {
        case Resto::Removido:
            break;
        case Resto::Alheio:
            alheios << r.caminho;
            break;
        case Resto::Fica:
            ficam += "+ " + r.nota + '\n';
            break;
        }
    }
    // What stays noted is all the record holds from now on.
    if (ficam.isEmpty()) {
        if (::unlink(nome.constData()) == 0)
            SincronizaPasta(QFileInfo(registro.arquivo).absolutePath());
        return alheios;
    }
    const int novo = abreRegistroParaGravar(nome, O_TRUNC);
    if (novo >= 0) {
        if (escreveTudo(novo, ficam))
            ::fsync(novo);
        ::close(novo);
    }
    return alheios;
}

QString PastaTemporaria(const QString& pastaPrograma)
{
    return QDir(pastaPrograma).filePath(QStringLiteral(".Temporarios"));
}

void LimpaPastaTemporaria(const QString& pastaPrograma)
{
    const QString lugar = PastaTemporaria(pastaPrograma);
    // A link put in the place's stead leads to a folder that is not ours: the link goes, never what it leads to.
    if (QFileInfo(lugar).isSymLink()) {
        ::unlink(QFile::encodeName(lugar).constData());
        return;
    }
    QDir(lugar).removeRecursively();
}

PastaProvisoria::PastaProvisoria(const QString& pastaPrograma, QString prefixo)
    : m_lugar(PastaTemporaria(pastaPrograma)), m_prefixo(std::move(prefixo))
{
}

PastaProvisoria::~PastaProvisoria()
{
    if (!m_caminho.isEmpty())
        QDir(m_caminho).removeRecursively();
}

bool PastaProvisoria::falhou(int codigo, const QString& pasta)
{
    m_codigo = codigo;
    m_erro = DescreveFalhaPasta(codigo, pasta);
    return false;
}

bool PastaProvisoria::cria()
{
    if (!m_caminho.isEmpty())
        return true;
    QByteArray modelo = QFile::encodeName(QDir(m_lugar).filePath(m_prefixo + QStringLiteral("-XXXXXX")));
    if (const int recusa = perguntaAoMeio(QFile::decodeName(modelo), 0); recusa != 0)
        return falhou(recusa, m_lugar);
    if (::mkdir(QFile::encodeName(m_lugar).constData(), 0700) != 0 && errno != EEXIST)
        return falhou(errno, m_lugar);
    if (::mkdtemp(modelo.data()) == nullptr)
        return falhou(errno, m_lugar);
    m_caminho = QFile::decodeName(modelo);
    return true;
}

QString PastaProvisoria::arquivo(const QString& nome) const
{
    return QDir(m_caminho).filePath(nome);
}

bool GravaArquivo(const QString& destino, const QByteArray& dados, QString* erro)
{
    ArquivoProvisorio arquivo(destino);
    if (arquivo.grava(dados) && arquivo.coloca())
        return true;
    if (erro != nullptr)
        *erro = arquivo.erro();
    return false;
}

bool CopiaArquivo(const QString& origem, const QString& destino, QString* erro)
{
    ArquivoProvisorio arquivo(destino);
    if (arquivo.copiaDe(origem) && arquivo.coloca())
        return true;
    if (erro != nullptr)
        *erro = arquivo.erro();
    return false;
}

void DefineMeioGravacao(MeioGravacao novo)
{
    meio() = std::move(novo);
}

} // namespace zev::platform
