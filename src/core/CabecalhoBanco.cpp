#include "core/CabecalhoBanco.h"

namespace zev {

namespace {

// The header's numbers are big-endian.
quint32 numero(const QByteArray& cabecalho, qsizetype posicao, int bytes)
{
    quint32 valor = 0;
    for (int i = 0; i < bytes; ++i)
        valor = valor << 8 | static_cast<quint8>(cabecalho[posicao + i]);
    return valor;
}

} // namespace

qint64 TamanhoBancoSqlite(const QByteArray& cabecalho)
{
    if (cabecalho.size() < kCabecalhoBancoSqlite)
        return -1;
    // The page size at offset 16, 1 standing for 65536, which two bytes cannot hold.
    const quint32 gravada = numero(cabecalho, 16, 2);
    const quint32 pagina = gravada == 1 ? 65536U : gravada;
    if (pagina < 512 || (pagina & (pagina - 1)) != 0)
        return -1;
    // The page count at offset 28 holds only while the change counter at offset 24 is the number it is valid for, at
    // offset 92.
    const quint32 paginas = numero(cabecalho, 28, 4);
    if (paginas == 0 || numero(cabecalho, 24, 4) != numero(cabecalho, 92, 4))
        return 0;
    return qint64(pagina) * paginas;
}

} // namespace zev
