#pragma once
// Cabinet files (MSZIP), written and read in process: the delivery file and the backup copies are
// cabinets holding a copy of the report's database. No outside compressor, no directive file: a
// cabinet that would not fit on one diskette is simply written as one larger file.

#include <QByteArray>
#include <QList>
#include <QString>

namespace zev::platform {

class ArquivoProvisorio;

struct MembroGabinete {
    QString nome;    // the name stored in the cabinet
    QString caminho; // the file whose bytes it holds
};

// Writes the members into one MSZIP folder of a new cabinet at destino (replacing the file), with a
// header reserve of `reserva` zero bytes. False with *erro filled on any failure (the cause in the
// program's words); no partial file is left behind.
bool EscreveGabinete(const QString& destino, const QList<MembroGabinete>& membros, int reserva,
                     QString* erro = nullptr);
// The same cabinet written whole into a file under its temporary name and concluded (on the medium, readable
// at arquivo.caminho()), for the caller to check before it puts the file in place. False with *erro filled;
// arquivo.codigo() then tells the system's cause of a failed write.
bool EscreveGabinete(ArquivoProvisorio& arquivo, const QList<MembroGabinete>& membros, int reserva,
                     QString* erro = nullptr);

// What a cabinet holds: its members' names and sizes and its header reserve.
struct ConteudoGabinete {
    struct Membro {
        QString nome;
        qint64 tamanho = 0;
    };
    QList<Membro> membros;
    QByteArray reserva;
};

// Reads a cabinet's directory (without unpacking the members). False with *erro filled when the file
// is not a readable cabinet.
bool LeGabinete(const QString& caminho, ConteudoGabinete& conteudo, QString* erro = nullptr);

// What the one member of a cabinet must be, told from its first bytes before the rest of it is unpacked: the bytes it
// begins with, and the size of the whole member its header (its first `cabecalho` bytes) gives.
struct MembroEsperado {
    QByteArray inicio;
    qsizetype cabecalho = 0;
    // The size the header gives: 0 when it gives none to trust (the member is then bounded as any other, by what its
    // cabinet holds and the room at its target), negative when the bytes are no header of the kind.
    qint64 (*tamanho)(const QByteArray& cabecalho) = nullptr;
};

// Unpacks the one member of a cabinet into the file destino (replacing it); the cabinet is only read. False
// with *erro filled on failure, no partial file left behind; *danificado tells a file that is no readable
// cabinet of one member (damaged, cut short, of other contents) from one that could not be read or whose
// member could not be written (*erro then says why, in the program's words). A member is refused before anything
// is unpacked when its entry declares more than the cabinet's data holds (beyond what the format lets a cabinet
// hold, too) or more than the free space at destino: *erro tells its size. Given what the member must be, one whose
// first bytes are others (a file of other contents), or no header of the kind, or whose header gives it fewer bytes
// than it has, is refused as damaged from its first data blocks, before anything of it is written; one whose first
// bytes cannot be read ahead (of another compression) is weighed so once unpacked, and refused before it takes its
// place.
bool ExtraiGabinete(const QString& caminho, const QString& destino, QString* erro = nullptr, bool* danificado = nullptr,
                    const MembroEsperado& esperado = {});

} // namespace zev::platform
