#include "platform/Gabinete.h"

#include "platform/Arquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include <libgcab.h>
#include <zlib.h>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace zev::platform {
namespace {

// The cabinet library is opened when a cabinet is first written or read, not linked: it and the file-system
// layers it brings would otherwise be loaded and relocated at every start-up. Its functions are looked up once.
#define ZEV_FUNCOES_GABINETE(X)                                                                                        \
    X(gcab_cabinet_new)                                                                                                \
    X(gcab_folder_new)                                                                                                 \
    X(gcab_cabinet_add_folder)                                                                                         \
    X(g_object_unref)                                                                                                  \
    X(g_file_new_for_path)                                                                                             \
    X(gcab_file_new_with_file)                                                                                         \
    X(gcab_folder_add_file)                                                                                            \
    X(g_memory_output_stream_new_resizable)                                                                            \
    X(gcab_cabinet_write_simple)                                                                                       \
    X(g_output_stream_close)                                                                                           \
    X(g_memory_output_stream_get_data)                                                                                 \
    X(g_memory_output_stream_get_data_size)                                                                            \
    X(g_file_read)                                                                                                     \
    X(gcab_cabinet_load)                                                                                               \
    X(gcab_cabinet_get_folders)                                                                                        \
    X(gcab_folder_get_files)                                                                                           \
    X(gcab_file_get_name)                                                                                              \
    X(gcab_file_get_size)                                                                                              \
    X(g_slist_free)                                                                                                    \
    X(g_object_get)                                                                                                    \
    X(g_byte_array_unref)                                                                                              \
    X(gcab_cabinet_extract)                                                                                            \
    X(gcab_file_set_extract_name)                                                                                      \
    X(g_io_error_quark)                                                                                                \
    X(g_error_free)

struct FuncoesGabinete {
#define ZEV_DECLARA(nome) decltype(&::nome) nome = nullptr;
    ZEV_FUNCOES_GABINETE(ZEV_DECLARA)
#undef ZEV_DECLARA
};

const FuncoesGabinete* carregaFuncoes()
{
    static const std::optional<FuncoesGabinete> funcoes = []() -> std::optional<FuncoesGabinete> {
        void* biblioteca = dlopen("libgcab-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (biblioteca == nullptr)
            return std::nullopt;
        FuncoesGabinete f;
        bool todas = true;
#define ZEV_CARREGA(nome)                                                                                              \
    f.nome = reinterpret_cast<decltype(&::nome)>(dlsym(biblioteca, #nome));                                            \
    todas = todas && f.nome != nullptr;
        ZEV_FUNCOES_GABINETE(ZEV_CARREGA)
#undef ZEV_CARREGA
        if (!todas)
            return std::nullopt;
        return f;
    }();
    return funcoes ? &*funcoes : nullptr;
}

// Only called once an entry point has seen the library open.
const FuncoesGabinete* F()
{
    return carregaFuncoes();
}

bool abreBiblioteca(QString* erro)
{
    const bool aberta = carregaFuncoes() != nullptr;
    if (!aberta && erro != nullptr)
        *erro = QStringLiteral("libgcab-1.0.so.0: %1").arg(QString::fromLocal8Bit(dlerror()));
    return aberta;
}

} // namespace

namespace {

template <class T> struct LiberaObjeto {
    void operator()(T* objeto) const { F()->g_object_unref(objeto); }
};
template <class T> using Objeto = std::unique_ptr<T, LiberaObjeto<T>>;

struct LiberaErro {
    void operator()(GError* erro) const { F()->g_error_free(erro); }
};

void escreveNumero(QByteArray& dados, qsizetype posicao, quint32 valor, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        dados[posicao + i] = static_cast<char>((valor >> (8 * i)) & 0xFF);
}

quint32 leNumero(const QByteArray& dados, qsizetype posicao, int bytes)
{
    quint32 valor = 0;
    for (int i = bytes - 1; i >= 0; --i)
        valor = valor << 8 | static_cast<quint8>(dados[posicao + i]);
    return valor;
}

// Gives a one-cabinet file without a reserve a header reserve of `reserva` zero bytes: the flag, the
// four bytes of reserve sizes and the reserve go after the fixed header, and every offset that points
// past them (the cabinet's size, the file entries, each folder's first data block) moves by as much.
// The library's own reserve is not used: the library frees that reserve's bytes twice.
QByteArray comReserva(const QByteArray& gabinete, int reserva)
{
    constexpr qsizetype kCabecalho = 36;
    constexpr qsizetype kPasta = 8;
    const quint32 deslocamento = 4 + static_cast<quint32>(reserva);
    QByteArray dados = gabinete.left(kCabecalho);
    escreveNumero(dados, 8, leNumero(dados, 8, 4) + deslocamento, 4);
    escreveNumero(dados, 16, leNumero(dados, 16, 4) + deslocamento, 4);
    escreveNumero(dados, 30, leNumero(dados, 30, 2) | 0x0004, 2);
    QByteArray tamanhos(4, '\0');
    escreveNumero(tamanhos, 0, static_cast<quint32>(reserva), 2);
    dados += tamanhos + QByteArray(reserva, '\0');
    QByteArray resto = gabinete.mid(kCabecalho);
    const quint32 pastas = leNumero(gabinete, 26, 2);
    for (quint32 p = 0; p < pastas; ++p)
        escreveNumero(resto, p * kPasta, leNumero(resto, p * kPasta, 4) + deslocamento, 4);
    return dados + resto;
}

bool falha(QString* erro, const QString& texto)
{
    if (erro != nullptr)
        *erro = texto;
    return false;
}

bool falha(QString* erro, const QString& contexto, GError* gerro)
{
    const std::unique_ptr<GError, LiberaErro> dono(gerro);
    return falha(erro,
                 gerro != nullptr ? contexto + QStringLiteral(": ") + QString::fromUtf8(gerro->message) : contexto);
}

} // namespace

bool EscreveGabinete(ArquivoProvisorio& arquivo, const QList<MembroGabinete>& membros, int reserva, QString* erro)
{
    if (!abreBiblioteca(erro))
        return false;
    const QString& destino = arquivo.destino();
    Objeto<GCabCabinet> gabinete(F()->gcab_cabinet_new());
    GCabFolder* pasta = F()->gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    GError* gerro = nullptr;
    if (!F()->gcab_cabinet_add_folder(gabinete.get(), pasta, &gerro)) {
        F()->g_object_unref(pasta);
        return falha(erro, destino, gerro);
    }
    F()->g_object_unref(pasta);
    for (const MembroGabinete& membro : membros) {
        if (!QFile::exists(membro.caminho))
            return falha(erro, membro.caminho + QStringLiteral(": arquivo não encontrado"));
        Objeto<GFile> origem(F()->g_file_new_for_path(QFile::encodeName(membro.caminho).constData()));
        Objeto<GCabFile> membroGabinete(F()->gcab_file_new_with_file(membro.nome.toUtf8().constData(), origem.get()));
        if (!F()->gcab_folder_add_file(pasta, membroGabinete.get(), FALSE, nullptr, &gerro))
            return falha(erro, membro.caminho, gerro);
    }
    // Made in memory first: the file gets the whole cabinet or nothing.
    Objeto<GOutputStream> memoria(F()->g_memory_output_stream_new_resizable());
    if (!F()->gcab_cabinet_write_simple(gabinete.get(), memoria.get(), nullptr, nullptr, nullptr, &gerro) ||
        !F()->g_output_stream_close(memoria.get(), nullptr, &gerro))
        return falha(erro, destino, gerro);
    auto* saida = reinterpret_cast<GMemoryOutputStream*>(memoria.get());
    QByteArray dados =
        QByteArray::fromRawData(static_cast<const char*>(F()->g_memory_output_stream_get_data(saida)),
                                static_cast<qsizetype>(F()->g_memory_output_stream_get_data_size(saida)));
    if (reserva > 0)
        dados = comReserva(dados, reserva);
    if (arquivo.grava(dados) && arquivo.conclui())
        return true;
    return falha(erro, arquivo.erro());
}

bool EscreveGabinete(const QString& destino, const QList<MembroGabinete>& membros, int reserva, QString* erro)
{
    ArquivoProvisorio arquivo(destino);
    if (!EscreveGabinete(arquivo, membros, reserva, erro))
        return false;
    return arquivo.coloca() || falha(erro, arquivo.erro());
}

namespace {

// A cabinet read from its file (its directory; the members are unpacked on demand, read from the file where they lie),
// opened under `nome` (the file a descriptor holds open); caminho names it in the messages. Null with *erro filled
// when the file is no readable cabinet.
Objeto<GCabCabinet> carregaGabinete(const QString& nome, const QString& caminho, QString* erro)
{
    Objeto<GFile> arquivo(F()->g_file_new_for_path(QFile::encodeName(nome).constData()));
    GError* gerro = nullptr;
    Objeto<GFileInputStream> entrada(F()->g_file_read(arquivo.get(), nullptr, &gerro));
    Objeto<GCabCabinet> gabinete(F()->gcab_cabinet_new());
    if (!entrada ||
        !F()->gcab_cabinet_load(gabinete.get(), reinterpret_cast<GInputStream*>(entrada.get()), nullptr, &gerro)) {
        falha(erro, caminho, gerro);
        return nullptr;
    }
    return gabinete;
}

QList<ConteudoGabinete::Membro> membrosDe(GCabCabinet* gabinete)
{
    QList<ConteudoGabinete::Membro> membros;
    GPtrArray* pastas = F()->gcab_cabinet_get_folders(gabinete);
    for (guint p = 0; p < pastas->len; ++p) {
        GSList* arquivos = F()->gcab_folder_get_files(static_cast<GCabFolder*>(g_ptr_array_index(pastas, p)));
        for (GSList* i = arquivos; i != nullptr; i = i->next) {
            auto* membro = static_cast<GCabFile*>(i->data);
            membros.append({QString::fromUtf8(F()->gcab_file_get_name(membro)),
                            static_cast<qint64>(F()->gcab_file_get_size(membro))});
        }
        F()->g_slist_free(arquivos);
    }
    return membros;
}

// What the cabinet format lets a folder hold once unpacked: at most 65535 data blocks of 32 KiB each.
constexpr qint64 kBlocoMaximo = 32768;

// The first member as the cabinet's own headers give it (the library tells neither where a member ends in its folder
// nor how many data blocks the folder has): the size its file entry declares, counted from the start of its folder,
// and what the folder's data blocks hold once unpacked. Nothing when a header lies outside the bytes.
struct MembroDeclarado {
    qint64 tamanho = 0;
    qint64 contido = 0;
    // Where it starts in its folder, the folder's compression, and its data blocks: how many, where the first one's
    // header lies in the file, the reserve each one has.
    qint64 inicio = 0;
    quint32 compressao = 0;
    quint32 blocos = 0;
    qint64 primeiroBloco = -1;
    qint64 reservaBloco = 0;
};

// `tamanho` bytes of the file at `posicao`, read where they lie; nothing when they lie outside the file's `total`
// bytes or cannot be read.
std::optional<QByteArray> lePosicao(int descritor, qint64 total, qint64 posicao, qint64 tamanho)
{
    if (posicao < 0 || tamanho < 0 || posicao + tamanho > total)
        return std::nullopt;
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (qint64 lidos = 0; lidos < tamanho;) {
        const ssize_t parte =
            ::pread(descritor, bytes.data() + lidos, static_cast<size_t>(tamanho - lidos), posicao + lidos);
        if (parte < 0 && errno == EINTR)
            continue;
        if (parte <= 0)
            return std::nullopt;
        lidos += parte;
    }
    return bytes;
}

// Read from the cabinet's file (of `total` bytes) header by header: nothing of it is held whole.
std::optional<MembroDeclarado> membroDeclarado(int descritor, qint64 total)
{
    const auto le = [descritor, total](qint64 posicao, qint64 tamanho) {
        return lePosicao(descritor, total, posicao, tamanho);
    };
    constexpr qsizetype kCabecalho = 36;
    const std::optional<QByteArray> cabecalho = le(0, kCabecalho);
    if (!cabecalho)
        return std::nullopt;
    const qint64 entradaArquivo = leNumero(*cabecalho, 16, 4);
    const quint32 pastas = leNumero(*cabecalho, 26, 2);
    const quint32 marcas = leNumero(*cabecalho, 30, 2);
    qint64 posicao = kCabecalho;
    qint64 reservaPasta = 0;
    qint64 reservaBloco = 0;
    if ((marcas & 0x0004) != 0) {
        const std::optional<QByteArray> tamanhos = le(posicao, 4);
        if (!tamanhos)
            return std::nullopt;
        reservaPasta = leNumero(*tamanhos, 2, 1);
        reservaBloco = leNumero(*tamanhos, 3, 1);
        posicao += 4 + leNumero(*tamanhos, 0, 2);
    }
    // The names of the previous and the next cabinet of a set, two texts each (of at most 255 bytes and their end).
    constexpr qint64 kNomeMaximo = 256;
    for (const quint32 marca : {0x0001U, 0x0002U})
        for (int texto = 0; texto < 2 && (marcas & marca) != 0; ++texto) {
            const std::optional<QByteArray> nome = le(posicao, std::min(kNomeMaximo, total - posicao));
            const qsizetype fim = nome ? nome->indexOf('\0') : -1;
            if (fim < 0)
                return std::nullopt;
            posicao += fim + 1;
        }
    const std::optional<QByteArray> arquivo = le(entradaArquivo, 10);
    if (!arquivo)
        return std::nullopt;
    const quint32 pasta = leNumero(*arquivo, 8, 2);
    const std::optional<QByteArray> entradaPasta = le(posicao + qint64(pasta) * (8 + reservaPasta), 8);
    if (pasta >= pastas || !entradaPasta)
        return std::nullopt;
    MembroDeclarado membro;
    membro.tamanho = qint64(leNumero(*arquivo, 4, 4)) + leNumero(*arquivo, 0, 4);
    membro.inicio = leNumero(*arquivo, 4, 4);
    membro.compressao = leNumero(*entradaPasta, 6, 2) & 0x000F;
    membro.reservaBloco = reservaBloco;
    qint64 bloco = leNumero(*entradaPasta, 0, 4);
    membro.blocos = leNumero(*entradaPasta, 4, 2);
    if (membro.blocos > 0)
        membro.primeiroBloco = bloco;
    for (quint32 b = 0; b < membro.blocos; ++b) {
        const std::optional<QByteArray> cabecalhoBloco = le(bloco, 8);
        if (!cabecalhoBloco || bloco + 8 + reservaBloco > total)
            return std::nullopt;
        membro.contido += std::min<qint64>(leNumero(*cabecalhoBloco, 6, 2), kBlocoMaximo);
        bloco += 8 + reservaBloco + leNumero(*cabecalhoBloco, 4, 2);
    }
    return membro;
}

// What an MSZIP block may refer back to: the last 32 KiB the blocks before it hold once unpacked.
constexpr qsizetype kJanelaMszip = qsizetype(1) << MAX_WBITS;

// The member's first `quantos` bytes, unpacked from its folder's data blocks up to them, wherever in the folder the
// member starts (each MSZIP block unpacked over the last bytes of the ones before, and only those kept): nothing when
// the blocks are of a compression other than none or MSZIP, or cannot be unpacked (left to the library, which tells
// why).
std::optional<QByteArray> inicioDoMembro(int descritor, qint64 total, const MembroDeclarado& membro, qsizetype quantos)
{
    const qint64 fim = membro.inicio + quantos;
    if (membro.primeiroBloco < 0 || membro.compressao > 1)
        return std::nullopt;
    QByteArray pedidos;
    QByteArray janela;
    qint64 posicao = 0;
    qint64 bloco = membro.primeiroBloco;
    for (quint32 b = 0; b < membro.blocos && posicao < fim; ++b) {
        const std::optional<QByteArray> cabecalho = lePosicao(descritor, total, bloco, 8);
        if (!cabecalho)
            return std::nullopt;
        const qint64 comprimido = leNumero(*cabecalho, 4, 2);
        const qint64 contido = leNumero(*cabecalho, 6, 2);
        const std::optional<QByteArray> dados =
            lePosicao(descritor, total, bloco + 8 + membro.reservaBloco, comprimido);
        if (!dados || contido > kBlocoMaximo)
            return std::nullopt;
        bloco += 8 + membro.reservaBloco + comprimido;
        QByteArray saida;
        if (membro.compressao == 0) {
            if (dados->size() != contido)
                return std::nullopt;
            saida = *dados;
        } else {
            // An MSZIP block: its signature, then a whole deflate stream of its own, which may refer back to the bytes
            // the blocks before it hold (as far as a deflate window reaches).
            if (!dados->startsWith("CK"))
                return std::nullopt;
            z_stream fluxo{};
            if (inflateInit2(&fluxo, -MAX_WBITS) != Z_OK)
                return std::nullopt;
            const auto encerra = qScopeGuard([&fluxo] { inflateEnd(&fluxo); });
            if (!janela.isEmpty() && inflateSetDictionary(&fluxo, reinterpret_cast<const Bytef*>(janela.constData()),
                                                          static_cast<uInt>(janela.size())) != Z_OK)
                return std::nullopt;
            saida.resize(contido);
            fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados->constData() + 2));
            fluxo.avail_in = static_cast<uInt>(dados->size() - 2);
            fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
            fluxo.avail_out = static_cast<uInt>(contido);
            const int resultado = inflate(&fluxo, Z_SYNC_FLUSH);
            if (resultado != Z_OK && resultado != Z_STREAM_END)
                return std::nullopt;
            // Enough of a block whose stream goes on past the bytes wanted; a block that holds less than it declares
            // is the library's to refuse.
            const qint64 saidos = static_cast<qint64>(fluxo.total_out);
            if (saidos < contido && posicao + saidos < fim)
                return std::nullopt;
            saida.resize(saidos);
        }
        const qint64 de = std::max(membro.inicio, posicao);
        const qint64 ate = std::min(fim, posicao + saida.size());
        if (ate > de)
            pedidos += saida.mid(de - posicao, ate - de);
        posicao += saida.size();
        janela = (janela + saida).right(kJanelaMszip);
    }
    if (posicao < fim)
        return std::nullopt;
    return pedidos;
}

QString bytesPorExtenso(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(bytes) + QStringLiteral(" bytes");
}

// The one member of a cabinet unpacked under the name its callback is given.
gboolean nomeiaMembro(GCabFile* membro, gpointer nome)
{
    F()->gcab_file_set_extract_name(membro, static_cast<const char*>(nome));
    return TRUE;
}

} // namespace

bool LeGabinete(const QString& caminho, ConteudoGabinete& conteudo, QString* erro)
{
    conteudo = {};
    if (!abreBiblioteca(erro))
        return false;
    const int descritor = AbreParaLeitura(caminho, erro);
    if (descritor < 0)
        return false;
    const auto fecha = qScopeGuard([descritor] { ::close(descritor); });
    const Objeto<GCabCabinet> gabinete = carregaGabinete(NomeDoDescritor(descritor, caminho), caminho, erro);
    if (!gabinete)
        return false;
    conteudo.membros = membrosDe(gabinete.get());
    GByteArray* reservada = nullptr;
    F()->g_object_get(gabinete.get(), "reserved", &reservada, nullptr);
    if (reservada != nullptr) {
        conteudo.reserva = QByteArray(reinterpret_cast<const char*>(reservada->data), reservada->len);
        F()->g_byte_array_unref(reservada);
    }
    return true;
}

bool ExtraiGabinete(const QString& caminho, const QString& destino, QString* erro, bool* danificado,
                    const MembroEsperado& esperado)
{
    if (danificado != nullptr)
        *danificado = false;
    if (!abreBiblioteca(erro))
        return false;
    // Only a regular file of a size a cabinet can have is read, and it is read where it lies: the member is unpacked
    // block by block into its file, and nothing of either is held whole.
    qint64 total = 0;
    const int descritor = AbreParaLeitura(caminho, erro, &total);
    if (descritor < 0)
        return false;
    const auto fecha = qScopeGuard([descritor] { ::close(descritor); });
    const auto recusa = [&](const QString& texto, GError* gerro = nullptr) {
        if (danificado != nullptr)
            *danificado = true;
        return gerro != nullptr ? falha(erro, texto, gerro) : falha(erro, texto);
    };
    Objeto<GFile> arquivo(F()->g_file_new_for_path(QFile::encodeName(NomeDoDescritor(descritor, caminho)).constData()));
    GError* gerro = nullptr;
    Objeto<GFileInputStream> entrada(F()->g_file_read(arquivo.get(), nullptr, &gerro));
    if (!entrada)
        return falha(erro, caminho, gerro);
    Objeto<GCabCabinet> gabinete(F()->gcab_cabinet_new());
    if (!F()->gcab_cabinet_load(gabinete.get(), reinterpret_cast<GInputStream*>(entrada.get()), nullptr, &gerro))
        return recusa(caminho, gerro);
    if (membrosDe(gabinete.get()).size() != 1)
        return recusa(caminho + QStringLiteral(": o arquivo não contém um único banco de dados"));
    // The member is weighed before anything is unpacked: a size its entry declares beyond what its data blocks hold
    // is refused, and so is one the disk has no room for.
    const std::optional<MembroDeclarado> membro = membroDeclarado(descritor, total);
    if (!membro)
        return recusa(caminho);
    // The one member of a cabinet is the whole of its folder: data blocks beyond the size its entry declares are a
    // damaged entry, which would be unpacked cut short and told unpacked.
    if (membro->tamanho < membro->contido)
        return recusa(caminho +
                      QStringLiteral(": o arquivo declara um banco de dados de %1, menos do que o seu conteúdo "
                                     "(%2)")
                          .arg(bytesPorExtenso(membro->tamanho), bytesPorExtenso(membro->contido)));
    if (membro->tamanho > membro->contido)
        return falha(erro, QStringLiteral("O arquivo %1 declara um banco de dados de %2, mais do que o seu conteúdo "
                                          "pode conter (%3): o arquivo está danificado.")
                               .arg(caminho, bytesPorExtenso(membro->tamanho), bytesPorExtenso(membro->contido)));
    // A member of other contents, or of another size than its own header says, is refused from its first bytes, before
    // the rest (up to the 2 GiB a folder holds) is unpacked only to be refused then.
    const qint64 tamanhoMembro = membro->tamanho - membro->inicio;
    const auto pesa = [&](const QByteArray& primeiros, qint64 tamanho) {
        if (!primeiros.startsWith(esperado.inicio))
            return recusa(caminho + QStringLiteral(": o arquivo não contém um banco de dados"));
        const qint64 declarado = esperado.tamanho == nullptr ? 0 : esperado.tamanho(primeiros);
        if (declarado < 0)
            return recusa(caminho + QStringLiteral(": o arquivo não contém um banco de dados"));
        if (declarado > 0 && tamanho > declarado)
            return recusa(caminho + QStringLiteral(": o arquivo contém um banco de dados de %1, mais do que o seu "
                                                   "cabeçalho declara (%2)")
                                        .arg(bytesPorExtenso(tamanho), bytesPorExtenso(declarado)));
        // Nor fewer: the engine takes a file cut short of its header's size for a damaged one.
        if (declarado > 0 && tamanho < declarado)
            return recusa(caminho + QStringLiteral(": o arquivo contém um banco de dados de %1, menos do que o seu "
                                                   "cabeçalho declara (%2)")
                                        .arg(bytesPorExtenso(tamanho), bytesPorExtenso(declarado)));
        return true;
    };
    const qsizetype lidos = std::max(esperado.inicio.size(), esperado.tamanho == nullptr ? 0 : esperado.cabecalho);
    if (lidos > 0)
        if (const std::optional<QByteArray> primeiros = inicioDoMembro(descritor, total, *membro, lidos);
            primeiros && !pesa(*primeiros, tamanhoMembro))
            return false;
    if (const int codigo = EspacoParaArquivo(destino, membro->tamanho); codigo != 0)
        return falha(erro, DescreveFalhaGravacao(codigo, destino));
    // Unpacked beside the target under a name of its own, drawn where no file stands (whatever stands under any name
    // there is never written over nor removed), then put in place: a failure leaves no part of it.
    const QFileInfo alvo(destino);
    QByteArray provisorio;
    struct stat ocupado {};
    do
        provisorio = QFile::encodeName(NomeProvisorioDe(alvo.fileName()));
    while (::lstat(QFile::encodeName(alvo.absolutePath() + u'/').append(provisorio).constData(), &ocupado) == 0);
    const QString caminhoProvisorio = alvo.absolutePath() + u'/' + QFile::decodeName(provisorio);
    const auto removeProvisorio =
        qScopeGuard([&caminhoProvisorio] { ::unlink(QFile::encodeName(caminhoProvisorio).constData()); });
    Objeto<GFile> pasta(F()->g_file_new_for_path(QFile::encodeName(alvo.absolutePath()).constData()));
    if (!F()->gcab_cabinet_extract(gabinete.get(), pasta.get(), nomeiaMembro, nullptr,
                                   const_cast<char*>(provisorio.constData()), nullptr, &gerro)) {
        // A member that could not be written (no room, no permission, a read-only medium) is told as such; anything
        // else is a cabinet that cannot be unpacked.
        const int codigo = gerro == nullptr || gerro->domain != F()->g_io_error_quark() ? 0
                           : gerro->code == G_IO_ERROR_NO_SPACE                         ? ENOSPC
                           : gerro->code == G_IO_ERROR_PERMISSION_DENIED                ? EACCES
                           : gerro->code == G_IO_ERROR_READ_ONLY                        ? EROFS
                                                                                        : 0;
        if (codigo == 0)
            return recusa(caminho, gerro);
        const std::unique_ptr<GError, LiberaErro> dono(gerro);
        return falha(erro, DescreveFalhaGravacao(codigo, destino, QString::fromUtf8(gerro->message)));
    }
    // Weighed again as unpacked, before it takes its place: a member of another compression is weighed only here.
    if (lidos > 0) {
        qint64 tamanho = 0;
        const int extraido = AbreParaLeitura(caminhoProvisorio, erro, &tamanho);
        if (extraido < 0)
            return false;
        const auto fechaExtraido = qScopeGuard([extraido] { ::close(extraido); });
        if (!pesa(lePosicao(extraido, tamanho, 0, std::min<qint64>(lidos, tamanho)).value_or(QByteArray()), tamanho))
            return false;
    }
    if (::rename(QFile::encodeName(caminhoProvisorio).constData(), QFile::encodeName(destino).constData()) != 0)
        return falha(erro, DescreveFalhaGravacao(errno, destino));
    return true;
}

} // namespace zev::platform
