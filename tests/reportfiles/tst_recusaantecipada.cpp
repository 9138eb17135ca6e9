// A backup copy or a delivery file whose one member is no database (1.2 GB of zeros, say), or a database followed by as
// many zeros past the size its header gives, is refused by the restore and by the import from the member's first
// bytes. Each runs in a process of its own, which counts the bytes it writes:
// unpacking the member whole to refuse it then writes all of it (some seconds at the least), and the count, unlike a
// clock, does not grow with the load of the machine.
#include "GabineteMontado.h"
#include "ProcessoMedido.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// 36 622 blocks of 32 KiB of zeros: 1 200 029 696 bytes, in a cabinet of some megabytes.
constexpr int kBlocos = 36622;
constexpr qint64 kTamanhoMembro = qint64(kBlocos) * 32768;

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
    const Medida medida = EmProcessoProprio([&]() -> QByteArray {
        if (!AbreConexao(banco))
            return {};
        const auto [recusou, mensagem] = operacao();
        return (recusou ? '1' : '0') + mensagem.toUtf8();
    });
    if (!AbreConexao(banco))
        qFatal("database not reopened");
    Resultado r;
    r.escritos = medida.saida.isEmpty() ? -1 : medida.escritos;
    r.recusou = medida.saida.startsWith('1');
    r.mensagem = QString::fromUtf8(medida.saida.mid(1));
    r.segundosCpu = medida.segundosCpu;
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
    QTest::addColumn<bool>("banco"); // the zeros follow a database
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("mensagem");
    const QString copia = QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak");
    const QString corrompida = QStringLiteral("Arquivo de dados (cópia de segurança) corrompido.\n") + copia;
    const QString entrega = QStringLiteral("11222333000181151220262051.ZEV");
    const QString formato = QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação.");
    QTest::newRow("the restore of a backup copy") << QStringLiteral("recupera") << false << copia << corrompida;
    QTest::newRow("the import of a delivery file") << QStringLiteral("importa") << false << entrega << formato;
    QTest::newRow("the restore, zeros past a database") << QStringLiteral("recupera") << true << copia << corrompida;
    QTest::newRow("the import, zeros past a database") << QStringLiteral("importa") << true << entrega << formato;
}

void TstRecusaAntecipada::membroQueNaoEBanco()
{
    QFETCH(QString, operacao);
    QFETCH(bool, banco);
    QFETCH(QString, arquivo);
    QFETCH(QString, mensagem);
    ProgramaTeste programa;
    const QDir pasta(programa.pasta());
    QVERIFY(pasta.mkpath(QStringLiteral("Copias")));
    const QString caminho = pasta.filePath(QStringLiteral("Copias/") + arquivo);
    {
        QFile gabinete(caminho);
        const QList<BlocoGabinete> blocos = (banco ? BlocosDe(BancoSqlite()) : QList<BlocoGabinete>())
                                            << BlocoGabinete{QByteArray(32768, '\0'), kBlocos};
        const QByteArray bytes = MontaGabinete(blocos);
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
    // A cabinet's directory and its first data blocks are read, and nothing of the member is written: a small part of
    // what unpacking it would write, whatever the program otherwise writes meanwhile.
    QVERIFY(r.escritos >= 0);
    QVERIFY2(r.escritos < kTamanhoMembro / 100, qPrintable(QString::number(r.escritos)));
}

QTEST_MAIN(TstRecusaAntecipada)
#include "tst_recusaantecipada.moc"
