#pragma once
// Files written whole or not at all, and the cause of a failure told in the program's words. A file is
// written under a temporary name beside its target (the target's name followed by a dot and six letters
// or digits) and put in place by a rename, so that a failed or interrupted write never touches a file of
// the target's name. Every creation and every write asks the medium first: tests replace it to make a
// medium full, read-only or refusing, whoever runs them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zev::platform {

struct EstadoCaminho;

// What the user is told when a file cannot be written: the cause in the program's words (no space, no
// permission, a read-only medium, a folder that is not there or a file where it should be, a disk that fails, a
// volume that does not answer: kVolumeNaoResponde) with
// the path, then the system's own text. codigoSistema is the system's error number; textoSistema, when given, replaces
// the system's text for it.
QString DescreveFalhaGravacao(int codigoSistema, const QString& caminho, const QString& textoSistema = QString());
// The same for a folder that cannot be made.
QString DescreveFalhaPasta(int codigoSistema, const QString& pasta);
// The same for a file that cannot be read (not there, no permission, a disk that fails).
QString DescreveFalhaLeitura(int codigoSistema, const QString& caminho);

// The largest file the program reads from a user's folder: 4 GiB less a byte. Every such file is a cabinet (a backup,
// a delivery file) or a report's database, which the program packs whole into a cabinet of one folder: the format
// counts a cabinet's and a member's bytes in 32 bits, so no file of the program's ever has more; a file that has is
// none of its files, and is refused before a byte of it is read.
inline constexpr qint64 kTamanhoMaximoLeitura = 0xFFFFFFFFLL;

// Opens a file of a user's folder for reading, and never waits on it: only a regular file (a link to one is followed)
// of at most `limite` bytes is opened; a folder, a device, a pipe, a socket is refused before it is opened, and the
// descriptor opened is asked again, so that a file put in its place meanwhile is refused all the same. The descriptor
// (for the caller to close; *tamanho takes the file's size), or -1 with *erro telling why, naming the file, and
// *codigo a system error number: the file not there or not readable (DescreveFalhaLeitura), EISDIR for a folder,
// EINVAL for another file that is not a regular one, EOVERFLOW for one larger than the limit.
int AbreParaLeitura(const QString& caminho, QString* erro = nullptr, qint64* tamanho = nullptr,
                    qint64 limite = kTamanhoMaximoLeitura, int* codigo = nullptr);
// A name under which a library that opens files by name reaches the very file a descriptor holds open (on this
// system, the descriptor's entry among the process's own); the path itself where the system gives no such name.
QString NomeDoDescritor(int descritor, const QString& caminho);

// The error number that best tells why a medium refused a write the system did not explain (a database
// engine's refusal, for one): a read-only medium, a volume that does not answer, or else no permission.
int CausaRecusaGravacao(const QString& caminho);

// Whether the medium has room for a file of `tamanho` bytes at caminho, asked before anything of it is written: 0,
// or ENOSPC when the free space of the disk its folder lies on (or the medium tests put in place) cannot take it, or
// kVolumeNaoResponde (platform/Volumes.h) when that disk did not answer in time.
int EspacoParaArquivo(const QString& caminho, qint64 tamanho);
// Whether files can be made in the folder: it is a folder, this process may write there, and the medium takes them
// (its volume answering in time); or, the folder already asked of its volume, as it answered.
bool PastaGravavel(const QString& pasta);
bool PastaGravavel(const QString& pasta, const EstadoCaminho& lugar);
// Makes the folder with the folders above it that are not there yet; true when it is there (its volume answering in
// time). False with *erro telling why (DescreveFalhaPasta).
bool CriaPasta(const QString& pasta, QString* erro = nullptr);

// Which file a name holds: the device of the volume it lies on, the file's number there and the moment it was made
// (in nanoseconds; 0 where the file system does not keep it). A file keeps it through its changes of name; a file put
// in its place has another, even one made under a number just freed.
struct IdentidadeArquivo {
    quint64 dispositivo = 0;
    quint64 numero = 0;
    qint64 nascimento = 0;
    // The same file: a moment unknown on either side is not told apart.
    bool mesma(const IdentidadeArquivo& outra) const
    {
        return dispositivo == outra.dispositivo && numero == outra.numero &&
               (nascimento == 0 || outra.nascimento == 0 || nascimento == outra.nascimento);
    }
};
// The identity of the regular file that stands under the name (a link is not followed), or that a descriptor holds
// open; nothing when none does.
std::optional<IdentidadeArquivo> IdentidadeDe(const QString& caminho);
std::optional<IdentidadeArquivo> IdentidadeDoDescritor(int descritor);
// The same for a name in the system's encoding, with no memory taken: what a child process forked by the program may
// ask (platform/Volumes.h).
std::optional<IdentidadeArquivo> IdentidadeDoNome(const char* caminho);

// A file being written under a temporary name. Nothing of the target changes until coloca(), which puts the
// whole file, already on the medium, in the target's place at once: at every moment the target's name holds
// either the file it held or the new one. A file abandoned (or whose writing failed) is removed when the
// object ends; one whose writer was killed keeps its temporary name, and the record of temporaries names it (see
// DefineRegistroProvisorios): nothing else beside the target is ever cleared, whatever its name.
class ArquivoProvisorio {
public:
    explicit ArquivoProvisorio(QString destino);
    // Written under the temporary name given, which the caller has chosen and recorded (the record of temporaries
    // leaves it to the caller): the file is made there only when no file stands under that name (EEXIST then).
    ArquivoProvisorio(QString destino, QString provisorio);
    ~ArquivoProvisorio();
    ArquivoProvisorio(const ArquivoProvisorio&) = delete;
    ArquivoProvisorio& operator=(const ArquivoProvisorio&) = delete;

    // Appends bytes, or the whole of another file (opened as AbreParaLeitura opens it: a file that is not a regular one
    // of at most kTamanhoMaximoLeitura bytes is refused before this file is made). False with erro() filled on failure.
    bool grava(const QByteArray& dados);
    bool copiaDe(const QString& origem);
    // Makes the file, empty, under its temporary name, for what is written next: its identity is known from here on.
    bool cria();
    // Everything written is on the medium and the file is closed: it can be read back at caminho().
    bool conclui();
    // Puts the file in place of any file of the target's name (concluding it first); the change of name is
    // made durable with the folder.
    bool coloca();
    // The file under its temporary name is the caller's from now on (who gives it its name): the object ends without
    // removing it.
    void solta();

    QString caminho() const { return m_provisorio; }
    const std::optional<IdentidadeArquivo>& identidade() const { return m_identidade; }
    const QString& destino() const { return m_destino; }
    const QString& erro() const { return m_erro; }
    // The system's error number of the failure (0 while none).
    int codigo() const { return m_codigo; }

private:
    bool abre();
    bool falhou(int codigo, const QString& caminho, bool leitura = false);
    // The file's end (in place, or removed) noted in the record of temporaries, when its start was.
    void terminou();

    QString m_destino;
    QString m_nomeDado;
    QString m_provisorio;
    std::optional<IdentidadeArquivo> m_identidade;
    bool m_anotado = false;
    int m_descritor = -1;
    int m_trava = -1;
    qint64 m_tamanho = 0;
    bool m_falhou = false;
    bool m_concluido = false;
    bool m_colocado = false;
    bool m_solto = false;
    int m_codigo = 0;
    QString m_erro;
};

// Gives a file another name in its folder, never over a file that stands under that name (EEXIST then); false with
// *erro telling why, naming the new name. The change is durable once the folder is synced.
bool MudaNome(const QString& de, const QString& para, QString* erro = nullptr);
// Puts the folder's changes of names on the medium. False with *erro telling why when the medium fails to; a medium
// that cannot sync a folder at all keeps its names as it keeps any other write, and the folder counts as synced.
bool SincronizaPasta(const QString& pasta, QString* erro = nullptr);

// A temporary name for a file to be written beside the one named: that name followed by a dot, a tilde and six letters
// or digits drawn at random. A user's file may have a name of that shape: no file is ever taken for a temporary by it.
QString NomeProvisorioDe(const QString& nome);

// The record of temporaries: the program notes in it, on the medium, the name and the identity of each file it writes
// under a temporary name of its own drawing before a byte is written into it, and notes its end once it takes its
// name or goes. What a killed writer (or a power cut) leaves is known by that record, never by its name, and the next
// start removes it. The record's file (empty: none); the files are written all the same when it cannot be written,
// and one a killed writer leaves then stays.
void DefineRegistroProvisorios(const QString& arquivo);
// Removes the files that killed writers left, as the record names them: each one only while the file under its name
// is the one written there (its identity), and no writer holds it. One whose folder is out of reach (its volume not
// mounted where it lay) stays in the record for a later start; a file of another identity under a noted name is not
// the program's, stays as it is, and is given back (its path) for the user to be told. Only for the process that holds
// the program folder's lock, before it writes any.
QStringList RemoveProvisoriosRegistrados();

// Writes the bytes as the whole file, or copies a file; the target is complete or as it was.
bool GravaArquivo(const QString& destino, const QByteArray& dados, QString* erro = nullptr);
bool CopiaArquivo(const QString& origem, const QString& destino, QString* erro = nullptr);

// The program's own place for its work files: a hidden folder of the program folder. Nothing of the user's
// goes there, and nothing there outlives the run that made it but after a crash.
QString PastaTemporaria(const QString& pastaPrograma);
// Removes what earlier runs left in that place (a link put in its stead is removed, not followed). Only for the
// process that holds the program folder's lock.
void LimpaPastaTemporaria(const QString& pastaPrograma);

// A work folder of its own in the program's temporary place (the prefix followed by six letters or digits),
// removed with everything in it when the object ends.
class PastaProvisoria {
public:
    PastaProvisoria(const QString& pastaPrograma, QString prefixo);
    ~PastaProvisoria();
    PastaProvisoria(const PastaProvisoria&) = delete;
    PastaProvisoria& operator=(const PastaProvisoria&) = delete;

    // Makes the folder. False with erro() and codigo() filled on failure.
    bool cria();
    const QString& caminho() const { return m_caminho; }
    QString arquivo(const QString& nome) const;
    const QString& erro() const { return m_erro; }
    int codigo() const { return m_codigo; }

private:
    bool falhou(int codigo, const QString& pasta);

    QString m_lugar;
    QString m_prefixo;
    QString m_caminho;
    QString m_erro;
    int m_codigo = 0;
};

// The medium as the writes see it: asked before a file is created (tamanho 0) and before each write, with
// the size the file would have after it, before a folder is made (tamanho 0), whether a folder takes new files
// (its path and a closing slash, tamanho 0), before a file takes a new name through MudaNome (the new name,
// tamanho 0) and before SincronizaPasta syncs a folder (its path and a closing slash, tamanho -1). A non-zero system
// error number fails the call with that number.
using MeioGravacao = std::function<int(const QString& caminho, qint64 tamanho)>;
// Replaces the medium; an empty function gives back the system's own.
void DefineMeioGravacao(MeioGravacao meio);

} // namespace zev::platform
