#pragma once
// Cabinets laid out byte by byte from the format, of kinds this program never writes: reserves in the headers and in
// every data block, as cabinets from elsewhere may have, or a member far larger than its file (blocks that repeat).
// One folder holding one member; each data block packed on its own, MSZIP or stored, without a checksum (which the
// format leaves optional).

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
};

QByteArray MontaGabinete(const QList<BlocoGabinete>& blocos, const FormaGabinete& forma = {});
// The content in blocks of 32 KiB, the last one shorter.
QList<BlocoGabinete> BlocosDe(const QByteArray& conteudo);

} // namespace zev::teste
