#include "core/ParEntrega.h"

#include "platform/Arquivos.h"
#include "platform/TabelaMontagem.h"
#include "platform/Volumes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

using namespace platform;

namespace {

const QString kRegistro = QStringLiteral("ZEV2009.entrega");
const QString kProximaVez =
    QStringLiteral("na próxima vez em que o programa for iniciado ou em que um ZEV for gravado para envio");

// A file the record names: its name in the folder while it is the record's (the temporary name of a new file, the
// name aside of an earlier one) and what it holds; and, for a new file, its identity once the program has made it (a
// record of an earlier version has none), known before a byte of it reaches the folder.
struct Arquivo {
    QString nome;
    qint64 tamanho = -1;
    QByteArray resumo;
    std::optional<IdentidadeArquivo> identidade;
    bool nomeado() const { return !nome.isEmpty(); }
};

// A delivery under way in a folder, as its record tells it.
struct Entrada {
    QString pasta;
    // The device of the volume the folder was on (a record of an earlier version has none): the folder is gone for good
    // only while that volume is mounted where the folder lay and the folder is not on it.
    std::optional<quint64> unidade;
    // When the record first named the new files' temporary names (nanoseconds of the system's clock), before any of
    // them was made.
    std::optional<qint64> desde;
    QString zev;
    QString pro;
    Arquivo novaEntrega;
    Arquivo novoRecibo;
    Arquivo entregaAnterior;
    Arquivo reciboAnterior;

    QString caminho(const QString& nome) const { return QDir(pasta).filePath(nome); }
    bool mesma(const Entrada& outra) const
    {
        return pasta == outra.pasta && zev == outra.zev && novaEntrega.nome == outra.novaEntrega.nome;
    }
};

QJsonObject paraJson(const Arquivo& arquivo)
{
    QJsonObject objeto{{QStringLiteral("nome"), arquivo.nome},
                       {QStringLiteral("tamanho"), arquivo.tamanho},
                       {QStringLiteral("resumo"), QString::fromLatin1(arquivo.resumo.toHex())}};
    if (arquivo.identidade) {
        objeto.insert(QStringLiteral("dispositivo"), TextoDispositivo(arquivo.identidade->dispositivo));
        objeto.insert(QStringLiteral("inode"), QString::number(arquivo.identidade->numero));
        objeto.insert(QStringLiteral("nascimento"), QString::number(arquivo.identidade->nascimento));
    }
    return objeto;
}

// Nothing when the identity it gives is not one this program writes.
std::optional<Arquivo> deJson(const QJsonValue& valor)
{
    const QJsonObject objeto = valor.toObject();
    Arquivo arquivo{objeto.value(QStringLiteral("nome")).toString(),
                    qint64(objeto.value(QStringLiteral("tamanho")).toDouble(-1)),
                    QByteArray::fromHex(objeto.value(QStringLiteral("resumo")).toString().toLatin1()), std::nullopt};
    const QJsonValue dispositivo = objeto.value(QStringLiteral("dispositivo"));
    const QJsonValue inode = objeto.value(QStringLiteral("inode"));
    const QJsonValue nascimento = objeto.value(QStringLiteral("nascimento"));
    if (dispositivo.isUndefined() && inode.isUndefined() && nascimento.isUndefined())
        return arquivo;
    const std::optional<quint64> unidade = DispositivoDoTexto(dispositivo.toString());
    bool numerico = false;
    bool momento = false;
    const quint64 numero = inode.toString().toULongLong(&numerico);
    const qint64 feito = nascimento.toString().toLongLong(&momento);
    if (!unidade || !numerico || !momento)
        return std::nullopt;
    arquivo.identidade = IdentidadeArquivo{*unidade, numero, feito};
    return arquivo;
}

QString caminhoRegistro(const QString& base)
{
    return QDir(base).filePath(kRegistro);
}

bool existe(const QString& caminho)
{
    struct stat estado {};
    return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0;
}

// The version of the record's layout this program writes; a record of another is read by none of its parts.
constexpr int kVersaoRegistro = 1;
// A record names a few deliveries, each in some hundred bytes.
constexpr qint64 kTamanhoMaximoRegistro = 1 << 20;

// Whether an entry is one this program writes: a folder named in full, the names of one pair there, and each file it
// names a file of that folder (no other) under a name the program gives the pair's file it stands for, with a size and
// a SHA-256.
bool valida(const Entrada& e)
{
    const auto doPar = [](const Arquivo& arquivo, const QString& nome) {
        return !arquivo.nomeado() ||
               (arquivo.nome.startsWith(nome + QStringLiteral(".~")) && !arquivo.nome.contains(u'/') &&
                arquivo.tamanho >= 0 && arquivo.resumo.size() == 32);
    };
    return QDir::isAbsolutePath(e.pasta) && e.zev.endsWith(QStringLiteral(".ZEV")) && e.zev.size() > 4 &&
           !e.zev.contains(u'/') && e.pro == e.zev.chopped(4) + QStringLiteral(".PRO") && e.novaEntrega.nomeado() &&
           doPar(e.novaEntrega, e.zev) && doPar(e.entregaAnterior, e.zev) && doPar(e.novoRecibo, e.pro) &&
           doPar(e.reciboAnterior, e.pro);
}

// The deliveries a record names: none when there is no record; nothing at all when what stands under its name is no
// record this version writes (cut short or damaged on its disk, of another version, not a file, naming a file out of
// its delivery's pair): none of it is then done.
std::optional<QList<Entrada>> leRegistro(const QString& caminho)
{
    QList<Entrada> entradas;
    if (!existe(caminho))
        return entradas;
    const int descritor = AbreParaLeitura(caminho, nullptr, nullptr, kTamanhoMaximoRegistro);
    if (descritor < 0)
        return std::nullopt;
    QFile arquivo;
    if (!arquivo.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descritor);
        return std::nullopt;
    }
    QJsonParseError analise{};
    const QJsonDocument documento = QJsonDocument::fromJson(arquivo.readAll(), &analise);
    const QJsonObject raiz = documento.object();
    const QJsonValue versao = raiz.value(QStringLiteral("versao"));
    const QJsonValue lista = raiz.value(QStringLiteral("entregas"));
    if (analise.error != QJsonParseError::NoError || !documento.isObject() || !lista.isArray() ||
        (!versao.isUndefined() && versao.toInt(-1) != kVersaoRegistro))
        return std::nullopt;
    for (const QJsonValue& valor : lista.toArray()) {
        const QJsonObject objeto = valor.toObject();
        Entrada e;
        e.pasta = objeto.value(QStringLiteral("pasta")).toString();
        if (const QJsonValue unidade = objeto.value(QStringLiteral("unidade")); !unidade.isUndefined()) {
            e.unidade = DispositivoDoTexto(unidade.toString());
            if (!e.unidade)
                return std::nullopt;
        }
        if (const QJsonValue desde = objeto.value(QStringLiteral("desde")); !desde.isUndefined()) {
            bool numerico = false;
            e.desde = desde.toString().toLongLong(&numerico);
            if (!numerico)
                return std::nullopt;
        }
        e.zev = objeto.value(QStringLiteral("entrega")).toString();
        e.pro = objeto.value(QStringLiteral("recibo")).toString();
        for (const auto& [chave, arquivo] : {std::pair{"novaEntrega", &e.novaEntrega},
                                             {"novoRecibo", &e.novoRecibo},
                                             {"entregaAnterior", &e.entregaAnterior},
                                             {"reciboAnterior", &e.reciboAnterior}}) {
            const std::optional<Arquivo> lido = deJson(objeto.value(QLatin1String(chave)));
            if (!lido)
                return std::nullopt;
            *arquivo = *lido;
        }
        if (!valor.isObject() || !valida(e))
            return std::nullopt;
        entradas << e;
    }
    return entradas;
}

// The record written whole, on the medium with its folder; removed when it names no delivery.
bool gravaRegistro(const QString& caminho, const QList<Entrada>& entradas, QString* erro)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (entradas.isEmpty()) {
        if (::unlink(QFile::encodeName(caminho).constData()) != 0 && errno != ENOENT) {
            if (erro != nullptr)
                *erro = DescreveFalhaGravacao(errno, caminho);
            return false;
        }
        return SincronizaPasta(pasta, erro);
    }
    QJsonArray lista;
    for (const Entrada& e : entradas) {
        QJsonObject objeto{{QStringLiteral("pasta"), e.pasta},
                           {QStringLiteral("entrega"), e.zev},
                           {QStringLiteral("recibo"), e.pro},
                           {QStringLiteral("novaEntrega"), paraJson(e.novaEntrega)}};
        if (e.unidade)
            objeto.insert(QStringLiteral("unidade"), TextoDispositivo(*e.unidade));
        if (e.desde)
            objeto.insert(QStringLiteral("desde"), QString::number(*e.desde));
        for (const auto& [chave, arquivo] : {std::pair{"novoRecibo", &e.novoRecibo},
                                             {"entregaAnterior", &e.entregaAnterior},
                                             {"reciboAnterior", &e.reciboAnterior}})
            if (arquivo->nomeado())
                objeto.insert(QLatin1String(chave), paraJson(*arquivo));
        lista.append(objeto);
    }
    ArquivoProvisorio registro(caminho);
    if (!registro.grava(
            QJsonDocument(QJsonObject{{QStringLiteral("versao"), kVersaoRegistro}, {QStringLiteral("entregas"), lista}})
                .toJson()) ||
        !registro.coloca()) {
        if (erro != nullptr)
            *erro = registro.erro();
        return false;
    }
    return SincronizaPasta(pasta, erro);
}

// What a regular file holds (a folder, a device or a pipe is read as nothing, and never waited on). A file of another
// size than `soDoTamanho` (when it is given) is told by its size alone, nothing of it read: what stands under a pair's
// name may be any file of the user's, of gigabytes.
std::optional<Arquivo> conteudo(const QString& caminho, QString* erro = nullptr, qint64 soDoTamanho = -1)
{
    qint64 tamanho = 0;
    const int descritor = AbreParaLeitura(caminho, erro, &tamanho);
    if (descritor < 0)
        return std::nullopt;
    if (soDoTamanho >= 0 && tamanho != soDoTamanho) {
        ::close(descritor);
        return Arquivo{QString(), tamanho, QByteArray()};
    }
    QFile arquivo;
    QCryptographicHash resumo(QCryptographicHash::Sha256);
    const bool leu =
        arquivo.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) && resumo.addData(&arquivo);
    if (!arquivo.isOpen())
        ::close(descritor);
    if (!leu) {
        if (erro != nullptr)
            *erro = DescreveFalhaLeitura(EIO, caminho);
        return std::nullopt;
    }
    return Arquivo{QString(), tamanho, resumo.result()};
}

// Whether the folder's file under this name holds what the record says.
bool guarda(const Entrada& e, const QString& nome, const Arquivo& arquivo)
{
    if (arquivo.tamanho < 0)
        return false;
    const std::optional<Arquivo> achado = conteudo(e.caminho(nome), nullptr, arquivo.tamanho);
    return achado && achado->tamanho == arquivo.tamanho && achado->resumo == arquivo.resumo;
}

// How much earlier than the system's clock a file system may date a file it makes (the coarsest keeps its moments to a
// few milliseconds, some to two seconds).
constexpr qint64 kFolgaNascimento = 2'000'000'000;

// Whether the file under a new file's temporary name is the one the program made there: the file of the identity the
// record gives. Where the record has none, a file of the very bytes the record gives (written by an earlier version),
// or an empty one made after the record named it (the program cut between naming the file and noting its identity,
// nothing written into it yet). A folder or a link under the name is never the program's.
bool provisorioFeito(const Entrada& e, const Arquivo& arquivo)
{
    const std::optional<IdentidadeArquivo> achada = IdentidadeDe(e.caminho(arquivo.nome));
    if (!achada)
        return false;
    if (arquivo.identidade)
        return achada->mesma(*arquivo.identidade);
    if (guarda(e, arquivo.nome, arquivo))
        return true;
    return e.desde && achada->nascimento != 0 && achada->nascimento >= *e.desde - kFolgaNascimento &&
           QFileInfo(e.caminho(arquivo.nome)).size() == 0;
}

// The system's clock, in nanoseconds (never the program's own, which tests may set).
qint64 agoraNoSistema()
{
    struct timespec agora {};
    ::clock_gettime(CLOCK_REALTIME, &agora);
    return qint64(agora.tv_sec) * 1'000'000'000 + agora.tv_nsec;
}

bool apaga(const QString& caminho, QString* erro)
{
    if (::unlink(QFile::encodeName(caminho).constData()) == 0 || errno == ENOENT)
        return SincronizaPasta(QFileInfo(caminho).absolutePath(), erro);
    if (erro != nullptr)
        *erro = DescreveFalhaGravacao(errno, caminho);
    return false;
}

bool muda(const QString& de, const QString& para, QString* erro)
{
    return MudaNome(de, para, erro) && SincronizaPasta(QFileInfo(para).absolutePath(), erro);
}

// A name of the folder that no file stands under: the name itself, or it followed by a number.
QString nomeLivre(const QDir& pasta, const QString& nome)
{
    QString livre = nome;
    for (int n = 2; existe(pasta.filePath(livre)); ++n)
        livre = nome + QString::number(n);
    return livre;
}

// A temporary name for the file, as the program's writes use, under which no file of the folder stands.
QString nomeProvisorio(const QDir& pasta, const QString& nome)
{
    QString livre;
    do
        livre = NomeProvisorioDe(nome);
    while (existe(pasta.filePath(livre)));
    return livre;
}

// A folder under one of the pair's names is the user's, no earlier delivery: it is not moved aside, and no new file
// takes its name (the same refusal as a file put in a folder's place).
bool pastaNoLugar(const QString& caminho, QString* erro)
{
    struct stat estado {};
    if (::lstat(QFile::encodeName(caminho).constData(), &estado) != 0 || !S_ISDIR(estado.st_mode))
        return false;
    *erro = DescreveFalhaGravacao(EISDIR, caminho);
    return true;
}

// Whether the delivery's folder is gone for good, as its volume told of it: no folder at its path (nothing, or a file;
// a path this user may not look into may hold it still), while the volume it was on is mounted where it lay (a drive
// taken out, its mount point gone with it or left empty, leaves the folder's path on another volume).
bool pastaRemovida(const Entrada& e, const EstadoCaminho& pasta)
{
    const bool semPasta = pasta.erro == ENOENT || pasta.erro == ENOTDIR || (pasta.erro == 0 && !pasta.pasta);
    return e.unidade && semPasta && MontadaOndeFica(pasta, *e.unidade);
}

// Every path the finishing or undoing of a delivery looks at: its folder, then the pair's names and the names its
// record gives there.
QStringList caminhosDe(const Entrada& e)
{
    QStringList caminhos{e.pasta, e.caminho(e.zev), e.caminho(e.pro)};
    for (const Arquivo* arquivo : {&e.novaEntrega, &e.novoRecibo, &e.entregaAnterior, &e.reciboAnterior})
        if (arquivo->nomeado())
            caminhos << e.caminho(arquivo->nome);
    return caminhos;
}

// A delivery's folder as its volume told of it, every path the delivery looks at asked within the time limit; or, when
// its volume did not answer for one of them, that path, and the folder is not looked at now.
struct PastaRespondida {
    std::optional<EstadoCaminho> estado;
    QString semResposta;
};

// The deliveries' folders, the paths of all of them asked at once.
QList<PastaRespondida> perguntaPastas(const QList<Entrada>& entradas)
{
    QStringList caminhos;
    for (const Entrada& e : entradas)
        caminhos << caminhosDe(e);
    const QList<EstadoCaminho> estados = PerguntaCaminhos(caminhos);
    QList<PastaRespondida> pastas;
    qsizetype inicio = 0;
    for (const Entrada& e : entradas) {
        const qsizetype quantos = caminhosDe(e).size();
        const auto parte = estados.mid(inicio, quantos);
        const auto calado =
            std::find_if(parte.cbegin(), parte.cend(), [](const EstadoCaminho& c) { return !c.respondeu; });
        pastas << (calado == parte.cend()
                       ? PastaRespondida{parte.constFirst(), QString()}
                       : PastaRespondida{std::nullopt, caminhos[inicio + (calado - parte.cbegin())]});
        inicio += quantos;
    }
    return pastas;
}

enum class Desfecho { Concluida, Desfeita, PastaRemovida, Inacessivel, NaoResponde, Falhou };

struct Resolucao {
    Desfecho desfecho = Desfecho::Desfeita;
    QStringList mantidos; // what is said of each file left as it is (an earlier one aside, one changed since), and why
    QString erro;
    // Where an undone delivery left the earlier files of the pair: under their names (by those names), aside (by the
    // names they stand under), or no longer in the folder (by their names).
    QStringList devolvidos;
    QStringList afastados;
    QStringList ausentes;
    QString semResposta; // a path of the delivery its volume did not answer for
};

// Finishes the delivery when its new pair stands whole, and undoes it otherwise: the new delivery file goes first
// (never beside a receipt not its own), then the new receipt and the new files' temporary copies, then the earlier
// receipt takes its name back, and the earlier delivery file only once its receipt is back. Each step is on the medium
// before the next, so that the record, still there, finishes the work from wherever a cut stops it. An earlier file
// stays aside when a file the record does not name (the user's) has taken its name meanwhile, or the name of the
// other file of its pair, or its receipt is gone: neither ever stands beside a file not of its pair. A file is removed
// or renamed only while it holds what the record says.
Resolucao resolve(const Entrada& e, const PastaRespondida& pasta)
{
    Resolucao r;
    if (!pasta.estado) {
        r.desfecho = Desfecho::NaoResponde;
        r.semResposta = pasta.semResposta;
        return r;
    }
    if (!PastaGravavel(e.pasta, *pasta.estado)) {
        r.desfecho = pastaRemovida(e, *pasta.estado) ? Desfecho::PastaRemovida : Desfecho::Inacessivel;
        return r;
    }
    const auto falha = [&r](const QString& erro) {
        r.desfecho = Desfecho::Falhou;
        r.erro = erro;
        return r;
    };
    QString erro;
    // An earlier file moved aside is the record's only while it holds what the record says: one the user put under its
    // name since is his, and stays as it is.
    const auto afastado = [&](const Arquivo& arquivo) {
        if (!arquivo.nomeado() || !existe(e.caminho(arquivo.nome)))
            return false;
        if (guarda(e, arquivo.nome, arquivo))
            return true;
        r.mantidos
            << QStringLiteral("O arquivo %1 foi mudado depois da interrupção e ficou como está.").arg(arquivo.nome);
        return false;
    };
    // A new file under its temporary name goes only while it is the one the program made there; anything else under
    // that name stays, and is told.
    const auto retiraProvisorio = [&](const Arquivo& arquivo) {
        if (!arquivo.nomeado() || !existe(e.caminho(arquivo.nome)))
            return true;
        if (provisorioFeito(e, arquivo))
            return apaga(e.caminho(arquivo.nome), &erro);
        r.mantidos << QStringLiteral("O arquivo %1 não é o que o programa gravou com esse nome e ficou como está.")
                          .arg(arquivo.nome);
        return true;
    };
    const bool completa =
        guarda(e, e.zev, e.novaEntrega) && (!e.novoRecibo.nomeado() || guarda(e, e.pro, e.novoRecibo));
    if (completa) {
        for (const Arquivo* arquivo : {&e.entregaAnterior, &e.reciboAnterior})
            if (afastado(*arquivo) && !apaga(e.caminho(arquivo->nome), &erro))
                return falha(erro);
        for (const Arquivo* arquivo : {&e.novaEntrega, &e.novoRecibo})
            if (!retiraProvisorio(*arquivo))
                return falha(erro);
        r.desfecho = Desfecho::Concluida;
        return r;
    }
    // A name holds the new file of its bytes only once the earlier file of that name has left it (moved aside, or of
    // other bytes): the same report delivered twice in one minute gives the same receipt. And the new receipt stands
    // only beside nothing, the new delivery file or the earlier one: beside another delivery file (of a delivery made
    // since into this folder, of the same receipt) it is that delivery's.
    const auto saiu = [&e](const Arquivo& anterior, const Arquivo& novo) {
        return !anterior.nomeado() || existe(e.caminho(anterior.nome)) || anterior.tamanho != novo.tamanho ||
               anterior.resumo != novo.resumo;
    };
    if (guarda(e, e.zev, e.novaEntrega) && saiu(e.entregaAnterior, e.novaEntrega) && !apaga(e.caminho(e.zev), &erro))
        return falha(erro);
    const bool reciboNovo = e.novoRecibo.nomeado() && guarda(e, e.pro, e.novoRecibo) &&
                            saiu(e.reciboAnterior, e.novoRecibo) &&
                            (!existe(e.caminho(e.zev)) || guarda(e, e.zev, e.entregaAnterior));
    if (reciboNovo && !apaga(e.caminho(e.pro), &erro))
        return falha(erro);
    for (const Arquivo* arquivo : {&e.novaEntrega, &e.novoRecibo})
        if (!retiraProvisorio(*arquivo))
            return falha(erro);
    const auto mantem = [&](const Arquivo& arquivo, const QString& outro) {
        r.mantidos << QStringLiteral(
                          "O arquivo %1 ficou com esse nome, porque a pasta já tem outro arquivo chamado %2.")
                          .arg(arquivo.nome, outro);
    };
    if (afastado(e.reciboAnterior)) {
        const bool entregaLivre = !existe(e.caminho(e.zev)) || guarda(e, e.zev, e.entregaAnterior);
        if (existe(e.caminho(e.pro)))
            mantem(e.reciboAnterior, e.pro);
        else if (!entregaLivre)
            mantem(e.reciboAnterior, e.zev);
        else if (!muda(e.caminho(e.reciboAnterior.nome), e.caminho(e.pro), &erro))
            return falha(erro);
    }
    if (afastado(e.entregaAnterior)) {
        const bool reciboDeVolta =
            e.reciboAnterior.nomeado() ? guarda(e, e.pro, e.reciboAnterior) : !existe(e.caminho(e.pro));
        if (existe(e.caminho(e.zev)))
            mantem(e.entregaAnterior, e.zev);
        else if (existe(e.caminho(e.pro)) && !reciboDeVolta)
            mantem(e.entregaAnterior, e.pro);
        else if (!reciboDeVolta)
            r.mantidos << QStringLiteral(
                              "O arquivo %1 ficou com esse nome, porque o recibo que estava com ele não está "
                              "mais na pasta.")
                              .arg(e.entregaAnterior.nome);
        else if (!muda(e.caminho(e.entregaAnterior.nome), e.caminho(e.zev), &erro))
            return falha(erro);
    }
    for (const auto& [arquivo, nome] : {std::pair{&e.entregaAnterior, &e.zev}, {&e.reciboAnterior, &e.pro}}) {
        if (!arquivo->nomeado())
            continue;
        if (guarda(e, *nome, *arquivo))
            r.devolvidos << *nome;
        else if (guarda(e, arquivo->nome, *arquivo))
            r.afastados << arquivo->nome;
        else
            r.ausentes << *nome;
    }
    return r;
}

QString paragrafo(const Entrada& e, const Resolucao& r)
{
    const QString inicio = QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida").arg(e.pasta);
    QString texto;
    switch (r.desfecho) {
    case Desfecho::Concluida:
        texto = inicio + QStringLiteral(" no fim: a entrega %1 está completa na pasta").arg(e.zev) +
                (e.novoRecibo.nomeado() ? QStringLiteral(", com o seu recibo.") : QStringLiteral("."));
        for (const QString& mantido : r.mantidos)
            texto += u' ' + mantido;
        break;
    case Desfecho::Desfeita: {
        const QString separador = QStringLiteral(" e ");
        texto = inicio + (r.devolvidos.isEmpty()
                              ? QStringLiteral(", e nenhum arquivo dela ficou na pasta.")
                              : QStringLiteral(": os arquivos que a pasta tinha antes (%1) foram mantidos.")
                                    .arg(r.devolvidos.join(separador)));
        // What the folder holds of the earlier files that are not back: said of one, or of both.
        const auto diz = [&](const QStringList& nomes, const QString& um, const QString& dois) {
            if (!nomes.isEmpty())
                texto += (nomes.size() > 1 ? dois : um).arg(e.pasta, nomes.join(separador));
        };
        diz(r.afastados, QStringLiteral(" O arquivo anterior da pasta %1 ficou com o nome %2."),
            QStringLiteral(" Os arquivos anteriores da pasta %1 ficaram com os nomes %2."));
        diz(r.ausentes, QStringLiteral(" O arquivo anterior da pasta %1 (%2) não está mais nela."),
            QStringLiteral(" Os arquivos anteriores da pasta %1 (%2) não estão mais nela."));
        for (const QString& mantido : r.mantidos)
            texto += u' ' + mantido;
        texto += QStringLiteral(" Grave o ZEV para envio novamente.");
        break;
    }
    case Desfecho::PastaRemovida:
        texto = QStringLiteral("A pasta %1 não existe mais: a gravação interrompida nela foi desfeita.").arg(e.pasta);
        break;
    case Desfecho::Inacessivel:
        texto = inicio +
                QStringLiteral(", e a pasta não pode ser acessada agora (a unidade foi retirada ou não permite "
                               "gravação). Os arquivos dela serão acertados ") +
                kProximaVez + QStringLiteral(", com a pasta acessível.");
        break;
    case Desfecho::NaoResponde:
        texto = inicio + QStringLiteral(", e a pasta não pode ser acessada agora. ") +
                TextoVolumeNaoResponde(r.semResposta) + QStringLiteral(" Os arquivos dela serão acertados ") +
                kProximaVez + QStringLiteral(", com a pasta acessível.");
        break;
    case Desfecho::Falhou:
        texto = inicio + QStringLiteral(", e os arquivos dela não puderam ser acertados agora:\n") + r.erro +
                QStringLiteral("\nEles serão acertados ") + kProximaVez + QLatin1Char('.');
        break;
    }
    return texto;
}

// The program folder and the user's own data folder, where records may lie.
QStringList pastasBase(const QString& pastaPrograma)
{
    QStringList pastas{QDir::cleanPath(pastaPrograma)};
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!dados.isEmpty() && !pastas.contains(QDir::cleanPath(dados)))
        pastas << QDir::cleanPath(dados);
    return pastas;
}

} // namespace

QString PastaBaseEntrega(const QString& pastaPrograma)
{
    if (PastaGravavel(pastaPrograma))
        return pastaPrograma;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

Retomada RetomaEntregas(const QString& pastaPrograma)
{
    Retomada retomada;
    QStringList paragrafos;
    for (const QString& base : pastasBase(pastaPrograma)) {
        const QString caminho = caminhoRegistro(base);
        const std::optional<QList<Entrada>> lidas = leRegistro(caminho);
        if (!lidas) {
            // Nothing of it is done; it is kept, under a name of its own, for whoever looks at what it names.
            const QString guardado = nomeLivre(QDir(base), kRegistro + QStringLiteral(".ilegivel"));
            QString erro;
            const QString texto =
                muda(caminho, QDir(base).filePath(guardado), &erro)
                    ? QStringLiteral("O registro das gravações do ZEV interrompidas (%1) não pôde ser lido e foi "
                                     "guardado como %2.")
                          .arg(caminho, QDir(base).filePath(guardado))
                    : QStringLiteral("O registro das gravações do ZEV interrompidas (%1) não pôde ser lido nem "
                                     "guardado com outro nome:\n%2\n")
                          .arg(caminho, erro);
            paragrafos << texto + QStringLiteral(
                                      " Uma gravação interrompida pode ter deixado, na pasta onde o ZEV foi "
                                      "gravado, os arquivos que essa pasta tinha antes com outro nome, terminado "
                                      "em \".~anterior\": confira as pastas onde o ZEV foi gravado.");
            retomada.pendente = true;
            continue;
        }
        const QList<Entrada>& entradas = *lidas;
        if (entradas.isEmpty())
            continue;
        QList<Entrada> ficam;
        const QList<PastaRespondida> pastas = perguntaPastas(entradas);
        for (qsizetype i = 0; i < entradas.size(); ++i) {
            const Entrada& e = entradas[i];
            const Resolucao r = resolve(e, pastas[i]);
            paragrafos << paragrafo(e, r);
            if (r.desfecho == Desfecho::Inacessivel || r.desfecho == Desfecho::NaoResponde ||
                r.desfecho == Desfecho::Falhou)
                ficam << e;
        }
        QString erro;
        if (ficam.size() != entradas.size() && !gravaRegistro(caminho, ficam, &erro))
            paragrafos << QStringLiteral("O registro das gravações do ZEV não pôde ser atualizado:\n") + erro;
        retomada.pendente = retomada.pendente || !ficam.isEmpty();
    }
    retomada.mensagem = paragrafos.join(QStringLiteral("\n\n"));
    return retomada;
}

ColocacaoPar::ColocacaoPar(const QString& pastaPrograma, const QString& pasta, const QString& stem)
    : m_base(PastaBaseEntrega(pastaPrograma)), m_pasta(QDir::cleanPath(pasta)), m_stem(stem)
{
}

QString ColocacaoPar::caminhoZev() const
{
    return QDir(m_pasta).filePath(m_stem + QStringLiteral(".ZEV"));
}

bool ColocacaoPar::falhou(const QString& erro)
{
    m_erro = erro;
    return false;
}

bool ColocacaoPar::coloca(const QString& zev, const QString& pro, Origem origem)
{
    m_erro.clear();
    m_pendencia.clear();
    const QDir pasta(m_pasta);
    Entrada e;
    e.pasta = m_pasta;
    e.zev = m_stem + QStringLiteral(".ZEV");
    e.pro = m_stem + QStringLiteral(".PRO");
    const QString registro = caminhoRegistro(m_base);
    const std::optional<QList<Entrada>> lidas = leRegistro(registro);
    if (!lidas)
        return falhou(QStringLiteral("O registro das gravações do ZEV interrompidas (%1) não pôde ser lido: ele será "
                                     "guardado com outro nome ")
                          .arg(registro) +
                      kProximaVez + QLatin1Char('.'));
    QList<Entrada> entradas = *lidas;
    // A delivery of these names that its record still holds (its folder was out of reach, or its files could not take
    // their names) is finished or undone first: nothing new goes under its names meanwhile.
    for (const Entrada& outra : std::as_const(entradas))
        if (outra.pasta == e.pasta && outra.zev == e.zev)
            return falhou(QStringLiteral("Os arquivos de uma gravação anterior do ZEV de mesmo nome na pasta %1 ainda "
                                         "não foram acertados: isso será feito ")
                              .arg(m_pasta) +
                          kProximaVez + QLatin1Char('.'));
    QString erro;
    if (pastaNoLugar(e.caminho(e.zev), &erro) || pastaNoLugar(e.caminho(e.pro), &erro))
        return falhou(erro);
    if (struct stat estado{}; ::stat(QFile::encodeName(m_pasta).constData(), &estado) == 0)
        e.unidade = estado.st_dev;
    // What the new files hold, and the earlier ones of the pair's names.
    const auto novo = [&](const QString& origemArquivo, const QString& nome, Arquivo& arquivo) {
        const std::optional<Arquivo> lido = conteudo(origemArquivo, &erro);
        if (lido) {
            arquivo = *lido;
            arquivo.nome = nomeProvisorio(pasta, nome);
        }
        return bool(lido);
    };
    const auto anterior = [&](const QString& nome, Arquivo& arquivo) {
        if (!existe(e.caminho(nome)))
            return true;
        const std::optional<Arquivo> lido = conteudo(e.caminho(nome), &erro);
        if (lido) {
            arquivo = *lido;
            arquivo.nome = nomeLivre(pasta, nome + QStringLiteral(".~anterior"));
        }
        return bool(lido);
    };
    if (!novo(zev, e.zev, e.novaEntrega) || (!pro.isEmpty() && !novo(pro, e.pro, e.novoRecibo)) ||
        !anterior(e.zev, e.entregaAnterior) || !anterior(e.pro, e.reciboAnterior))
        return falhou(erro);
    e.desde = agoraNoSistema();
    entradas << e;
    if (!gravaRegistro(registro, entradas, &erro))
        return falhou(erro);
    const auto semEntrada = [&] {
        entradas.removeIf([&e](const Entrada& outra) { return outra.mesma(e); });
        return gravaRegistro(registro, entradas, nullptr);
    };

    // The new files beside their names, whole on the medium and read back, before any name changes: a failure up to
    // here leaves the folder as it was. Each one's identity is in the record before a byte of it reaches the folder:
    // the work file's own when it is moved in (a change of name keeps it), or that of the file made, empty, under its
    // temporary name to be copied into.
    ArquivoProvisorio novaEntrega(e.caminho(e.zev), e.caminho(e.novaEntrega.nome));
    ArquivoProvisorio novoRecibo(e.caminho(e.pro), e.caminho(e.novoRecibo.nome));
    const auto registra = [&] {
        for (Entrada& outra : entradas)
            if (outra.mesma(e))
                outra = e;
        return gravaRegistro(registro, entradas, &erro);
    };
    const auto criaCopia = [&](ArquivoProvisorio& arquivo, Arquivo& registrado) {
        if (!arquivo.cria()) {
            erro = arquivo.erro();
            return false;
        }
        registrado.identidade = arquivo.identidade();
        return true;
    };
    const auto identifica = [&](const QString& origemArquivo, ArquivoProvisorio& arquivo, Arquivo& registrado) {
        const std::optional<IdentidadeArquivo> daOrigem = IdentidadeDe(origemArquivo);
        if (origem == Origem::Movimento && daOrigem && daOrigem->dispositivo == e.unidade) {
            registrado.identidade = daOrigem;
            return true;
        }
        return criaCopia(arquivo, registrado);
    };
    const bool identificados = identifica(zev, novaEntrega, e.novaEntrega) &&
                               (pro.isEmpty() || identifica(pro, novoRecibo, e.novoRecibo)) && registra();
    QStringList movidos; // the work files moved in, by their names here
    const auto traz = [&](const QString& origemArquivo, ArquivoProvisorio& arquivo, Arquivo& registrado) {
        if (arquivo.caminho().isEmpty()) {
            if (MudaNome(origemArquivo, e.caminho(registrado.nome), &erro)) {
                movidos << origemArquivo;
                return true;
            }
            // A work file that takes no name in the folder (another mount of its volume) is copied after all.
            if (!criaCopia(arquivo, registrado) || !registra())
                return false;
        }
        if (!arquivo.copiaDe(origemArquivo) || !arquivo.conclui()) {
            erro = arquivo.erro();
            return false;
        }
        if (!guarda(e, registrado.nome, registrado)) {
            erro = QStringLiteral("As cópias gravadas em %1 diferem das originais.").arg(m_pasta);
            return false;
        }
        return true;
    };
    if (!identificados || !traz(zev, novaEntrega, e.novaEntrega) ||
        (!pro.isEmpty() && !traz(pro, novoRecibo, e.novoRecibo))) {
        // The work files moved in go back where they came from, the copies made go, and then the record's entry.
        for (const QString& origemArquivo : std::as_const(movidos))
            MudaNome(origemArquivo == zev ? e.caminho(e.novaEntrega.nome) : e.caminho(e.novoRecibo.nome),
                     origemArquivo);
        for (ArquivoProvisorio* arquivo : {&novaEntrega, &novoRecibo})
            if (!arquivo->caminho().isEmpty()) {
                ::unlink(QFile::encodeName(arquivo->caminho()).constData());
                arquivo->solta();
            }
        semEntrada();
        return falhou(erro);
    }
    novaEntrega.solta();
    novoRecibo.solta();

    // The earlier delivery file aside, then its receipt, the new receipt and then the new delivery file under the
    // names, each change on the medium before the next.
    const auto afasta = [&](const QString& nome, const Arquivo& arquivo) {
        return !arquivo.nomeado() || MudaNome(e.caminho(nome), e.caminho(arquivo.nome), &erro);
    };
    const auto poe = [&](const Arquivo& arquivo, const QString& nome) {
        return !arquivo.nomeado() || MudaNome(e.caminho(arquivo.nome), e.caminho(nome), &erro);
    };
    bool sincronizou = true;
    const auto sincroniza = [&] { return sincronizou = SincronizaPasta(m_pasta, &erro); };
    const bool mudou = afasta(e.zev, e.entregaAnterior) && sincroniza() && afasta(e.pro, e.reciboAnterior) &&
                       sincroniza() && poe(e.novoRecibo, e.pro) && sincroniza() && poe(e.novaEntrega, e.zev) &&
                       sincroniza();
    if (!sincronizou) {
        // What the folder holds on the medium is not known now: the record tells the next start.
        m_pendencia = QStringLiteral("O que a pasta guarda será conferido ") + kProximaVez + QLatin1Char('.');
        return falhou(erro);
    }
    if (!mudou) {
        m_erro = erro;
        const Resolucao r = resolve(e, perguntaPastas({e}).constFirst());
        switch (r.desfecho) {
        case Desfecho::Concluida:
            m_erro.clear();
            semEntrada();
            return true;
        case Desfecho::Desfeita:
        case Desfecho::PastaRemovida:
            semEntrada();
            m_pendencia = r.mantidos.join(u'\n');
            return false;
        case Desfecho::Inacessivel:
        case Desfecho::NaoResponde:
            m_pendencia = QStringLiteral("A pasta deixou de poder ser acessada: o que ela guarda será acertado ") +
                          kProximaVez + QStringLiteral(", com a pasta acessível.");
            return false;
        case Desfecho::Falhou: {
            QStringList afastados;
            for (const Arquivo* arquivo : {&e.entregaAnterior, &e.reciboAnterior})
                if (arquivo->nomeado() && existe(e.caminho(arquivo->nome)))
                    afastados << arquivo->nome;
            m_pendencia =
                (afastados.isEmpty()
                     ? QStringLiteral("Os arquivos desta gravação que ficaram na pasta serão retirados ")
                     : QStringLiteral("A entrega que a pasta tinha antes não pôde ser recolocada por inteiro: "
                                      "o que dela ficou com outro nome (%1) será recolocado ")
                           .arg(afastados.join(QStringLiteral(" e ")))) +
                kProximaVez + QStringLiteral(".\n") + r.erro;
            return false;
        }
        }
    }
    // The earlier pair goes once the new one stands; should it not go now, the record has the next start let it go.
    bool limpou = true;
    for (const Arquivo* arquivo : {&e.entregaAnterior, &e.reciboAnterior})
        if (arquivo->nomeado())
            limpou = apaga(e.caminho(arquivo->nome), nullptr) && limpou;
    if (limpou)
        semEntrada();
    return true;
}

} // namespace zev
