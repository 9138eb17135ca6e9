#pragma once
// What the tests of files written and read (backups, restores, imports) share: a medium that refuses writes
// under a folder, what a folder holds, every row of the working database, and last year's data file.

#include "ProgramaTeste.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace zev::teste {

// A medium that refuses the files under a folder with a system error number, at their creation or from their
// first byte (a full disk), for the life of the object.
class MeioRecusando {
public:
    MeioRecusando(const QString& pasta, int codigo, bool naCriacao);
    ~MeioRecusando();
    MeioRecusando(const MeioRecusando&) = delete;
    MeioRecusando& operator=(const MeioRecusando&) = delete;
};

// Whether a file name has the shape the program's temporary names have (a target's name, a dot, a tilde and six letters
// or digits): what a test expects a cut writer to leave, the program itself telling its own files by its records.
bool NomeDeProvisorio(const QString& nome);

// The user's own data folder (where the program keeps what it writes for itself when the program folder takes no file)
// moved below a folder, for the life of the object.
class DadosDoUsuarioEm {
public:
    explicit DadosDoUsuarioEm(const QString& pasta);
    ~DadosDoUsuarioEm();
    DadosDoUsuarioEm(const DadosDoUsuarioEm&) = delete;
    DadosDoUsuarioEm& operator=(const DadosDoUsuarioEm&) = delete;
    // The program's own folder of it (not made yet).
    QString pasta() const;

private:
    QByteArray m_anterior;
    bool m_tinha = false;
};

// This process, and those it starts, bound by the files' permissions as a user is: the superuser gives up what lets it
// pass them (nothing changes for another user).
void DeixaDePassarPermissoes();

// The files of a folder, not below it, hidden ones too: each one's name and bytes.
using ArquivosDaPasta = QMap<QString, QByteArray>;
ArquivosDaPasta ArquivosDe(const QString& pasta);
// Writes the bytes as the whole file; fails the running test when it cannot.
void EscreveArquivo(const QString& caminho, const QByteArray& bytes);

// The record of the deliveries under way (ZEV2009.entrega, at `registro`) made to say that the volume the folder lay on
// is one no longer mounted: what the program finds there once the drive that held the folder was taken out. The
// record's deliveries into other folders stay as they are.
void RetiraUnidadeNoRegistro(const QString& registro, const QString& pasta);

// What a folder holds, below it too: the folder's own time, then each entry with its size, time and bytes.
QStringList ConteudoDaPasta(const QString& pasta);

// What the program's temporary place holds (the work folders of its operations): nothing once they ended.
QStringList Temporarios(const ProgramaTeste& programa);

// Every row of every table of the working database, each as "table|a|b|…", sorted.
QStringList TodasAsLinhas();

// Last year's file: the reports built by `monta` in the working database, written to a file of their own
// (a path relative to the program folder), and the working database made new again (as installed), so that
// it holds none of them.
QString ArquivoAnterior(const ProgramaTeste& programa, const std::function<void()>& monta,
                        const QString& nome = QStringLiteral("Zev2008.mdb"));

} // namespace zev::teste
