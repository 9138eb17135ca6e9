/*
 * Loads the whole cabinet into memory, checks that its header reserve can hold the tag, overwrites
 * the start of that reserve and writes the result to the destination.
 */
#include "platform/VersaoZev.h"

#include "platform/Arquivos.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace zev::platform {

namespace {

constexpr qsizetype kTamanhoCabecalho = 36;
constexpr qsizetype kInicioReserva = 40;
constexpr quint16 kReservaPresente = 0x0004;

quint16 palavra(const QByteArray& dados, qsizetype posicao)
{
    // Low byte first: 0x34, 0x12 gives 0x1234. The unsigned casts keep a byte above 0x7F from
    // extending its sign into the other half.
    return static_cast<quint16>(static_cast<quint8>(dados[posicao]) | static_cast<quint8>(dados[posicao + 1]) << 8);
}

} // namespace

std::int16_t add_version(const QByteArray& tag, const QByteArray& origem, const QByteArray& destino, QString* erro)
{
    const int descritor = AbreParaLeitura(QFile::decodeName(origem), erro);
    if (descritor < 0)
        return 0;
    QFile entrada;
    if (!entrada.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descritor);
        if (erro != nullptr)
            *erro = DescreveFalhaLeitura(EIO, QFile::decodeName(origem));
        return 0;
    }
    QByteArray dados = entrada.readAll();
    // The size test must come first, as it makes the reads at bytes 30 and 36 valid.
    if (dados.size() < kInicioReserva || !dados.startsWith("MSCF") || (palavra(dados, 30) & kReservaPresente) == 0 ||
        palavra(dados, kTamanhoCabecalho) < tag.size() ||
        dados.size() < kInicioReserva + palavra(dados, kTamanhoCabecalho))
        return 0;
    // As many bytes are replaced as inserted, so the offsets stored in the cabinet stay right.
    dados.replace(kInicioReserva, tag.size(), tag);
    return GravaArquivo(QFile::decodeName(destino), dados, erro) ? 1 : 0;
}

QByteArray LeVersao(const QByteArray& reserva)
{
    const qsizetype fim = reserva.indexOf('\0');
    return fim < 0 ? reserva : reserva.left(fim);
}

} // namespace zev::platform
