#pragma once
// The machine's mounted volumes, and what the program asks of them, so that nothing waits on one that does not answer
// (a network share whose server went away, a user-space file system whose daemon hangs). A process that asks such a
// volume anything waits in the system for good, and kill -9 does not end it; a thread of the program that asks it
// keeps the process, and the single-instance lock with it, alive, so that every later start would be refused. So the
// volumes are listed from the mount table (platform/TabelaMontagem.h), which asks none of them, and whatever must be
// asked of a volume (whether a path is there and what it is, the volume's space, a folder's contents) is asked by a
// child process that holds none of the program's files (the lock's among them), within a time limit. A child that has
// not answered by then is left to the system: the program goes on, can end, and the next start finds the lock free.
// While such a child waits, nothing of the volume it stopped on is asked again, whatever path leads there: a child
// follows a path's links one by one, and asks nothing of a volume a child waits on; the question is told at once as
// unanswered.

#include "platform/Arquivos.h"
#include "platform/TabelaMontagem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace zev::platform {

// How long a volume has to answer, in milliseconds: a volume that goes on answering (a long folder's names) has that
// long after each part of its answer.
inline constexpr int kEsperaVolume = 1000;
// The system error number the program gives a volume that did not answer in time, as the system gives it to a
// network share that does not.
inline constexpr int kVolumeNaoResponde = ETIMEDOUT;

// What a path is, as its volume told within the time limit.
struct EstadoCaminho {
    bool respondeu = false;
    int erro = 0; // the system's error number when the path is not there or cannot be reached; 0 when it is there
    // The path with its links followed; for a path that is not there, where it would lie: the last folder of it still
    // there, its links followed, and the rest as written.
    QString canonico;
    bool pasta = false;
    bool legivel = false;  // it can be read (a folder: its names can be listed)
    bool gravavel = false; // it can be written (a folder: files can be made in it)
    // Its volume: whether it told its space (one that cannot is not ready), its size and the bytes free for this
    // process, and whether it takes no writes.
    bool volumePronto = false;
    qint64 bytesTotal = 0;
    qint64 bytesDisponiveis = 0;
    bool somenteLeitura = false;
    // What stands under the name itself, a link not followed: the system's error number when nothing does (0 when
    // something does), whether it is a link, and the identity of a regular file there.
    int erroNome = 0;
    bool ligacao = false;
    std::optional<IdentidadeArquivo> identidade;
};
EstadoCaminho PerguntaCaminho(const QString& caminho);
// Several paths at once: those of each volume (the mount table's, by their names) asked in turn by a child of its own,
// so that a volume that does not answer holds no other's answers. A path its child had not told when it stopped
// answering is told as unanswered. No longer than the limit in all, for a volume that stops answering (one that goes
// on answering has the limit after each path).
QList<EstadoCaminho> PerguntaCaminhos(const QStringList& caminhos);

enum class TipoEntrada { Pasta, Arquivo, Outro };
struct EntradaPasta {
    QString nome;
    TipoEntrada tipo = TipoEntrada::Outro; // of what a link leads to
    bool ligacao = false;
};
// A folder and the names in it. A link counts as what it leads to; one that leads nowhere, or whose volume did not
// answer, is left out.
struct ConteudoPasta {
    EstadoCaminho estado;
    QList<EntradaPasta> entradas; // of a readable folder only
};
ConteudoPasta PerguntaConteudo(const QString& pasta);

// The names of the entries of a kind, hidden ones (a name that starts with a dot) left out, that match one of the
// patterns (wildcards, case aside; no pattern: all), in the order of their names, case aside or not: as a folder's
// listing of its files or sub-folders has always given them (the files with the links to what is neither a file nor a
// folder, which the reading of a file then refuses, saying what they are).
QStringList NomesDe(const ConteudoPasta& conteudo, TipoEntrada tipo, const QStringList& padroes, bool ignoraCaixa);

// The mount point of the volume that holds the path, which must be there: its links followed (asked of its volume)
// before the mount table is read. Empty when the path is not there or its volume did not answer.
QString RaizDe(const QString& caminho);

// Whether the volume of that device is mounted where a path lies, as the path's volume told it
// (EstadoCaminho::canonico: the path need not be there); false when it did not answer.
bool MontadaOndeFica(const EstadoCaminho& estado, quint64 dispositivo);

// The drive the user is told of for a path that did not answer: the mount point of the volume its question stopped on,
// which its links may have led to; by the path's names when it was not asked.
QString UnidadeQueNaoResponde(const QString& caminho);
// What the user is told of a path whose volume did not answer: "A unidade <volume> não responde.".
QString TextoVolumeNaoResponde(const QString& caminho);

} // namespace zev::platform
