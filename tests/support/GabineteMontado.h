#pragma once
// Cabinets laid out byte by byte from the format, of kinds this program never writes: reserves in the headers and in
// every data block, as cabinets from elsewhere may have, or a member far larger than its file (blocks that repeat).
// One folder holding one member; each data block MSZIP (packed on its own, or over the one before) or stored.

#include <QByteArray>
#include <QList>
#include <QString>

namespace zev::teste {

struct BlocoGabinete {
    QByteArray dados; // what the block holds once unpacked: at most 32 KiB
    int vezes = 1;    // how many blocks in a row hold it
};

struct FormaGabinete {
    QString membro = QStringLiteral("m.mdb");
    int reservaCabecalho = 0;
    int reservaPasta = 0;
    int reservaBloco = 0;
    bool comprimido = true;
    qint64 inicio = 0; // where in the folder the member starts: the blocks' bytes before it belong to no member
    // Each MSZIP block packed over the bytes of the one before, as the format lets a writer pack them (not on its own).
    bool encadeado = false;
};

QByteArray MontaGabinete(const QList<BlocoGabinete>& blocos, const FormaGabinete& forma = {});
// The content in blocks of 32 KiB, the last one shorter.
QList<BlocoGabinete> BlocosDe(const QByteArray& conteudo);

// A database file as the engine writes it, with a table of a few rows, in pages of `pagina` bytes (a power of two from
// 512 to 65536): its header gives its size.
QByteArray BancoSqlite(int pagina = 4096);

} // namespace zev::teste
