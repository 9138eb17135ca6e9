#include "GabineteMontado.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <zlib.h>

namespace zev::teste {

namespace {

constexpr qsizetype kBloco = 32768;

void poe(QByteArray& bytes, quint32 valor, int tamanho)
{
    for (int i = 0; i < tamanho; ++i)
        bytes.append(static_cast<char>((valor >> (8 * i)) & 0xFF));
}

// An MSZIP block: its signature, then the bytes deflated as a whole stream of their own, which may refer back to the
// bytes before it (the previous block's).
QByteArray mszip(const QByteArray& dados, const QByteArray& antes = {})
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2");
    if (!antes.isEmpty() &&
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(antes.constData()), uInt(antes.size())) != Z_OK)
        qFatal("deflateSetDictionary");
    QByteArray saida(2 + qsizetype(deflateBound(&z, uLong(dados.size()))), '\0');
    saida[0] = 'C';
    saida[1] = 'K';
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data() + 2);
    z.avail_out = uInt(saida.size() - 2);
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        qFatal("deflate");
    saida.resize(2 + qsizetype(z.total_out));
    deflateEnd(&z);
    return saida;
}

// The format's checksum: the bytes taken four at a time, least significant first, and xored together; the one to three
// left over go in as one more word, the first of them highest.
quint32 somaDeControle(const QByteArray& bytes, quint32 semente)
{
    const auto byte = [&bytes](qsizetype i) { return quint32(quint8(bytes[i])); };
    quint32 soma = semente;
    const qsizetype inteiras = bytes.size() / 4 * 4;
    for (qsizetype i = 0; i < inteiras; i += 4)
        soma ^= byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24;
    quint32 resto = 0;
    for (qsizetype i = inteiras; i < bytes.size(); ++i)
        resto = resto << 8 | byte(i);
    return soma ^ resto;
}

} // namespace

QByteArray MontaGabinete(const QList<BlocoGabinete>& blocos, const FormaGabinete& forma)
{
    const bool reservas = forma.reservaCabecalho > 0 || forma.reservaPasta > 0 || forma.reservaBloco > 0;
    const QByteArray nome = forma.membro.toUtf8() + '\0';
    const quint32 cabecalho = 36 + (reservas ? 4 + quint32(forma.reservaCabecalho) : 0);
    const quint32 pasta = 8 + quint32(forma.reservaPasta);
    const quint32 inicioDados = cabecalho + pasta + 16 + quint32(nome.size());
    QByteArray dados;
    quint32 quantos = 0;
    quint32 tamanho = 0;
    QByteArray anterior;
    for (const BlocoGabinete& b : blocos) {
        // The block as packed after the block before it, and (when it repeats) after itself.
        const auto monta = [&](const QByteArray& antes) {
            const QByteArray corpo =
                forma.comprimido ? mszip(b.dados, forma.encadeado ? antes : QByteArray()) : b.dados;
            // The block's checksum covers its data, then its two sizes (not its reserve).
            QByteArray tamanhos;
            poe(tamanhos, quint32(corpo.size()), 2);
            poe(tamanhos, quint32(b.dados.size()), 2);
            QByteArray bloco;
            poe(bloco, somaDeControle(tamanhos, somaDeControle(corpo, 0)), 4);
            return bloco + tamanhos + QByteArray(forma.reservaBloco, 'R') + corpo;
        };
        dados += monta(anterior);
        const QByteArray repetido = b.vezes > 1 ? monta(b.dados) : QByteArray();
        for (int i = 1; i < b.vezes; ++i)
            dados += repetido;
        anterior = b.dados;
        quantos += quint32(b.vezes);
        tamanho += quint32(b.dados.size()) * quint32(b.vezes);
    }
    QByteArray gabinete("MSCF");
    poe(gabinete, 0, 4);
    poe(gabinete, inicioDados + quint32(dados.size()), 4);
    poe(gabinete, 0, 4);
    poe(gabinete, cabecalho + pasta, 4); // the file entries
    poe(gabinete, 0, 4);
    poe(gabinete, 3, 1); // version 1.3
    poe(gabinete, 1, 1);
    poe(gabinete, 1, 2); // folders
    poe(gabinete, 1, 2); // files
    poe(gabinete, reservas ? 0x0004 : 0, 2);
    poe(gabinete, 0x2009, 2); // the set's id
    poe(gabinete, 0, 2);      // the cabinet's number in its set
    if (reservas) {
        poe(gabinete, quint32(forma.reservaCabecalho), 2);
        poe(gabinete, quint32(forma.reservaPasta), 1);
        poe(gabinete, quint32(forma.reservaBloco), 1);
        gabinete += QByteArray(forma.reservaCabecalho, 'R');
    }
    poe(gabinete, inicioDados, 4);
    poe(gabinete, quantos, 2);
    poe(gabinete, forma.comprimido ? 1 : 0, 2);
    gabinete += QByteArray(forma.reservaPasta, 'R');
    poe(gabinete, tamanho - quint32(forma.inicio), 4);
    poe(gabinete, quint32(forma.inicio), 4); // where in the folder the member starts
    poe(gabinete, 0, 2);                     // its folder
    poe(gabinete, 0x3A65, 2);                // 5 March 2009
    poe(gabinete, 0x7000, 2);                // 14:00
    poe(gabinete, 0x20, 2);                  // archive
    return gabinete + nome + dados;
}

QList<BlocoGabinete> BlocosDe(const QByteArray& conteudo)
{
    QList<BlocoGabinete> blocos;
    for (qsizetype i = 0; i < conteudo.size(); i += kBloco)
        blocos.append({conteudo.mid(i, kBloco), 1});
    return blocos;
}

QByteArray BancoSqlite(int pagina)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("banco.db"));
    const QString conexao = QStringLiteral("BancoSqlite") + QString::number(pagina);
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
        banco.setDatabaseName(caminho);
        QSqlQuery q(banco);
        if (!banco.open() || !q.exec(QStringLiteral("PRAGMA page_size = %1").arg(pagina)) ||
            !q.exec(QStringLiteral("CREATE TABLE t (n INTEGER, texto TEXT)")) ||
            !q.exec(QStringLiteral("INSERT INTO t VALUES (1, 'um'), (2, 'dois'), (3, 'três')")))
            qFatal("database not made");
    }
    QSqlDatabase::removeDatabase(conexao);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("database not read");
    return arquivo.readAll();
}

} // namespace zev::teste
