// A backup copy or a delivery file whose one member is no database (1.2 GB of zeros, say) is refused by the restore and
// by the import from the member's first bytes. Each runs in a process of its own, which counts the bytes it writes:
// unpacking the member whole to refuse it then writes all of it (some seconds at the least), and the count, unlike a
// clock, does not grow with the load of the machine.
#include "GabineteMontado.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using namespace zev::teste;

namespace {

// 36 622 blocks of 32 KiB of zeros: 1 200 029 696 bytes, in a cabinet of some megabytes.
constexpr int kBlocos = 36622;
constexpr qint64 kTamanhoMembro = qint64(kBlocos) * 32768;

// The bytes this process has written so far, to any file.
qint64 bytesEscritos()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : io.readAll().split('\n'))
        if (linha.startsWith("wchar:"))
            return linha.mid(6).trimmed().toLongLong();
    return -1;
}

struct Resultado {
    bool recusou = false;
    QString mensagem;
    qint64 escritos = -1;
    double segundosCpu = 0;
};

// Runs the operation in a child process, which opens the working database anew, and gives what it told and wrote.
Resultado emProcessoProprio(const std::function<std::pair<bool, QString>()>& operacao)
{
    const QString banco = Conexao().databaseName();
    FechaConexao();
    int canal[2];
    if (::pipe(canal) != 0)
        qFatal("pipe");
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        QByteArray saida = "-1\n";
        if (AbreConexao(banco)) {
            const qint64 antes = bytesEscritos();
            const auto [recusou, mensagem] = operacao();
            saida = QByteArray::number(bytesEscritos() - antes) + '\n' + (recusou ? '1' : '0') + mensagem.toUtf8();
        }
        for (qsizetype i = 0; i < saida.size();) {
            const ssize_t n = ::write(canal[1], saida.constData() + i, size_t(saida.size() - i));
            if (n <= 0)
                break;
            i += n;
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    QByteArray lido;
    char bloco[4096];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;)
        lido.append(bloco, n);
    ::close(canal[0]);
    int estado = 0;
    rusage uso{};
    ::wait4(filho, &estado, 0, &uso);
    if (!AbreConexao(banco))
        qFatal("database not reopened");
    Resultado r;
    const qsizetype quebra = lido.indexOf('\n');
    r.escritos = lido.left(quebra).toLongLong();
    r.recusou = lido.mid(quebra + 1, 1) == "1";
    r.mensagem = QString::fromUtf8(lido.mid(quebra + 2));
    r.segundosCpu =
        double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    return r;
}

} // namespace

class TstRecusaAntecipada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void membroQueNaoEBanco_data();
    void membroQueNaoEBanco();
};

void TstRecusaAntecipada::membroQueNaoEBanco_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("the restore of a backup copy")
        << QStringLiteral("recupera") << QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak")
        << QStringLiteral(
               "Arquivo de dados (cópia de segurança) corrompido.\nJ11222333000181(15-12-2026_20.51)20081.Bak");
    QTest::newRow("the import of a delivery file")
        << QStringLiteral("importa") << QStringLiteral("11222333000181151220262051.ZEV")
        << QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação.");
}

void TstRecusaAntecipada::membroQueNaoEBanco()
{
    QFETCH(QString, operacao);
    QFETCH(QString, arquivo);
    QFETCH(QString, mensagem);
    ProgramaTeste programa;
    const QDir pasta(programa.pasta());
    QVERIFY(pasta.mkpath(QStringLiteral("Copias")));
    const QString caminho = pasta.filePath(QStringLiteral("Copias/") + arquivo);
    {
        QFile gabinete(caminho);
        const QByteArray bytes = MontaGabinete({{QByteArray(32768, '\0'), kBlocos}});
        QVERIFY(gabinete.open(QIODevice::WriteOnly) && gabinete.write(bytes) == bytes.size());
    }
    const Resultado r = emProcessoProprio([&]() -> std::pair<bool, QString> {
        if (operacao == QLatin1String("recupera")) {
            const std::optional<CopiaListada> copia = LeNomeCopia(arquivo, QStringLiteral("2008"));
            if (!copia)
                return {false, QStringLiteral("no copy")};
            Recuperacao recuperacao(programa.pasta());
            const bool recuperou = recuperacao.recupera(pasta.filePath(QStringLiteral("Copias")), {*copia});
            return {!recuperou, recuperacao.mensagem()};
        }
        const ResultadoImportacao importacao =
            ImportaArquivo(programa.pasta(), caminho, TipoArquivoImportacao::Gabinete);
        return {importacao.falha == ResultadoImportacao::Falha::Formato, importacao.mensagem};
    });
    qInfo("%s: %lld bytes written, %.2f s of processor time", qPrintable(operacao), r.escritos, r.segundosCpu);
    QVERIFY(r.recusou);
    QCOMPARE(r.mensagem, mensagem);
    // A cabinet's directory and a data block are read, and nothing of the member is written: a small part of what
    // unpacking it would write, whatever the program otherwise writes meanwhile.
    QVERIFY(r.escritos >= 0);
    QVERIFY2(r.escritos < kTamanhoMembro / 100, qPrintable(QString::number(r.escritos)));
}

QTEST_MAIN(TstRecusaAntecipada)
#include "tst_recusaantecipada.moc"
