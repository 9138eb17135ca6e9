// Files of a user's folder that are not the program's files: a pipe, a link to a device, a folder, a file of 5 GiB
// put where a backup, last year's file, the database template or an exported summary is looked for. Each door that
// reads such a file refuses it at once, with a message that names it, and changes nothing; a link to a regular file is
// read as the file. Each case runs in a process of its own, bounded in memory and time: a door that waits on its file,
// or reads it without end, fails its case instead of holding the suite. And a restore reads a large copy in bounded
// memory.
#include "ArquivosTeste.h"
#include "CopiasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "controls/ImpressaoGrade.h"
#include "core/BancoDados.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <exception>
#include <functional>

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::copias;

namespace {

const QString kRelatorio = QStringLiteral("111.444.777-35");
constexpr int kSegundos = 60;

// A figure of /proc/self/status, in KiB.
qint64 estado(const char* campo)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(qstrlen(campo)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// What `porta` tells, run in a child process whose address space may grow by 1 GiB, whose files stay under 1 GiB and
// that ends within kSegundos; the shared connection is closed around it and opened again after. A child that waits
// or dies tells so.
QString emProcessoLimitado(const std::function<QString()>& porta)
{
    const QString banco = Conexao().databaseName();
    FechaConexao();
    int canal[2];
    if (::pipe(canal) != 0)
        return QStringLiteral("no pipe");
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        // A crash ends the child at once, without the test framework's handler or a core.
        for (const int sinal : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            ::signal(sinal, SIG_DFL);
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        // A door that copies a device's bytes without end stops at 1 GiB of file, not at a full disk.
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit arquivo{rlim_t(1) << 30, rlim_t(1) << 30};
        ::setrlimit(RLIMIT_FSIZE, &arquivo);
        const rlimit limite{static_cast<rlim_t>((estado("VmSize:") + (1 << 20)) * 1024), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limite);
        ::alarm(kSegundos);
        if (!AbreConexao(banco))
            _exit(2);
        // Nothing the door throws goes back to the test framework, whose run this process must not go on with.
        QByteArray texto;
        try {
            texto = porta().toUtf8();
        } catch (const std::exception& e) {
            texto = QByteArray("<the door threw ") + e.what() + '>';
        } catch (...) {
            texto = "<the door threw>";
        }
        for (qsizetype feito = 0; feito < texto.size();) {
            const ssize_t parte =
                ::write(canal[1], texto.constData() + feito, static_cast<size_t>(texto.size() - feito));
            if (parte <= 0)
                _exit(3);
            feito += parte;
        }
        _exit(0);
    }
    ::close(canal[1]);
    QByteArray texto;
    bool acabou = false;
    for (pollfd espera{canal[0], POLLIN, 0}; ::poll(&espera, 1, (kSegundos + 30) * 1000) > 0;) {
        char bloco[4096];
        const ssize_t lidos = ::read(canal[0], bloco, sizeof bloco);
        if (lidos <= 0) {
            acabou = true;
            break;
        }
        texto.append(bloco, lidos);
    }
    ::close(canal[0]);
    if (!acabou)
        ::kill(filho, SIGKILL);
    int fim = 0;
    ::waitpid(filho, &fim, 0);
    if (!AbreConexao(banco))
        qFatal("working database not reopened");
    if (WIFSIGNALED(fim))
        return QStringLiteral("<the door ended by signal %1: %2>")
            .arg(WTERMSIG(fim))
            .arg(WTERMSIG(fim) == SIGALRM ? QStringLiteral("it did not end in time")
                                          : QString::fromUtf8(strsignal(WTERMSIG(fim))));
    if (WEXITSTATUS(fim) != 0)
        return QStringLiteral("<the door's process exited with %1>").arg(WEXITSTATUS(fim));
    return QString::fromUtf8(texto);
}

// Puts at caminho a file of the kind: a pipe, a link to a device, a folder, a sparse file of 5 GiB, a link to `bom`.
void poeNoLugar(const QString& tipo, const QString& caminho, const QString& bom)
{
    QFile::remove(caminho);
    const QByteArray nome = QFile::encodeName(caminho);
    if (tipo == QLatin1String("fifo"))
        QVERIFY(::mkfifo(nome.constData(), 0666) == 0);
    else if (tipo == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), caminho));
    else if (tipo == QLatin1String("pasta"))
        QVERIFY(QDir().mkdir(caminho));
    else if (tipo == QLatin1String("esparso")) {
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QVERIFY(arquivo.resize(qint64(5) << 30));
    } else
        QVERIFY(QFile::link(bom, caminho));
}

} // namespace

class TstArquivosNaoComuns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arquivoQueNaoEComumERecusado_data();
    void arquivoQueNaoEComumERecusado();
    void recuperacaoEmMemoriaLimitada();
};

void TstArquivosNaoComuns::arquivoQueNaoEComumERecusado_data()
{
    QTest::addColumn<QString>("porta");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("recusa"); // <arquivo> stands for the file; empty: the door reads the file
    const struct {
        const char* nome;
        const char* tipo;
        QString recusa;
    } tipos[] = {
        {"um FIFO", "fifo",
         QStringLiteral("O arquivo <arquivo> não pode ser lido: é um canal de comunicação (FIFO), não um arquivo de "
                        "dados.")},
        {"um atalho para /dev/zero", "zero",
         QStringLiteral("O arquivo <arquivo> não pode ser lido: é um dispositivo, não um arquivo de dados.")},
        {"uma pasta", "pasta",
         QStringLiteral("O arquivo <arquivo> não pode ser lido: é uma pasta, não um arquivo de dados.")},
        {"um arquivo esparso de 5 GiB", "esparso",
         QStringLiteral(
             "O arquivo <arquivo> tem 5.368.709.120 bytes, mais do que o programa pode ler (<limite> bytes).")},
        {"um atalho para um arquivo", "atalho", QString()},
    };
    // What each door is given in the place of its file, and the largest file it reads: 4 GiB less a byte, but for what
    // an export of the summary appends to.
    const struct {
        const char* nome;
        const char* porta;
        QString prefixo;
        const char* limite = "4.294.967.295";
    } portas[] = {
        {"recuperação", "recuperacao", QStringLiteral("Não foi possível descompactar a cópia de segurança <nome>.\n")},
        {"importação de cópia", "importacaoCopia",
         QStringLiteral("Não foi possível preparar o arquivo <arquivo> para a importação.\n")},
        {"importação de banco", "importacaoBanco",
         QStringLiteral("Não foi possível preparar o arquivo <arquivo> para a importação.\n")},
        {"modelo da cópia de segurança", "copiaModelo", QString()},
        {"modelo da entrega", "entregaModelo", QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n")},
        {"resumo exportado", "exportacao", QString(), "268.435.456"},
    };
    for (const auto& p : portas)
        for (const auto& t : tipos)
            QTest::newRow(
                qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(p.nome), QString::fromUtf8(t.nome))))
                << QString::fromLatin1(p.porta) << QString::fromLatin1(t.tipo)
                << (t.recusa.isEmpty() ? QString()
                                       : QString(p.prefixo + t.recusa)
                                             .replace(QStringLiteral("<limite>"), QString::fromLatin1(p.limite)));
}

// The door is given the file where it looks for it: a file that is not a regular one is refused, named, with the
// working database and the program's temporary place as they were; a link to a good file works as the file.
void TstArquivosNaoComuns::arquivoQueNaoEComumERecusado()
{
    QFETCH(QString, porta);
    QFETCH(QString, tipo);
    QFETCH(QString, recusa);
    ProgramaTeste programa;
    QTemporaryDir raiz(modeloPastaTemporaria());
    const QDir pasta(raiz.path());
    QString arquivo;
    QString bom;
    std::function<QString()> executa;
    if (porta == QLatin1String("recuperacao")) {
        CriaRelatorio(kRelatorio, QStringLiteral("1"));
        Copia(programa, pasta.path(), {kRelatorio});
        const QList<CopiaListada> listadas = Listadas(pasta.path());
        QCOMPARE(listadas.size(), 1);
        arquivo = pasta.filePath(listadas.first().arquivo);
        bom = pasta.filePath(QStringLiteral("guardada.bak"));
        QVERIFY(QFile::rename(arquivo, bom));
        executa = [&programa, &pasta, listadas] {
            Recuperacao recuperacao(programa.pasta());
            return recuperacao.recupera(pasta.path(), listadas) ? QString() : recuperacao.mensagem();
        };
    } else if (porta.startsWith(QLatin1String("importacao"))) {
        const QString anterior = ArquivoAnterior(programa, [] {
            RelatorioTeste({kRelatorio, QStringLiteral("2007")})
                .completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
        });
        const bool copia = porta == QLatin1String("importacaoCopia");
        bom = anterior;
        if (copia) {
            bom = pasta.filePath(QStringLiteral("anterior.cab"));
            QVERIFY(platform::EscreveGabinete(bom, {{QStringLiteral("BancoTemp1.mdb"), anterior}}, 0));
        }
        arquivo = pasta.filePath(copia ? QStringLiteral("F11144477735(15-12-2007_20.51)20071.Bak")
                                       : QStringLiteral("Zev2007.mdb"));
        executa = [&programa, &arquivo, copia] {
            const ResultadoImportacao r = ImportaArquivo(
                programa.pasta(), arquivo, copia ? TipoArquivoImportacao::Gabinete : TipoArquivoImportacao::Banco);
            return r.ok() ? QString() : r.mensagem;
        };
    } else if (porta == QLatin1String("exportacao")) {
        // The summary's export appends its table to what the file held.
        arquivo = pasta.filePath(QStringLiteral("ResumoZEV.xls"));
        bom = pasta.filePath(QStringLiteral("anterior.xls"));
        QVERIFY(platform::GravaArquivo(bom, "<table></table>\n"));
        executa = [&arquivo] {
            QString erro;
            return ImpressaoGrade::exportaHtml({}, arquivo, true, &erro) ? QString() : erro;
        };
    } else {
        CriaRelatorio(kRelatorio, QStringLiteral("1"));
        arquivo = programa.arquivo(QStringLiteral("ZEV2009.001"));
        bom = pasta.filePath(QStringLiteral("modelo.001"));
        QVERIFY(QFile::copy(arquivo, bom));
        QVERIFY(pasta.mkdir(QStringLiteral("destino")));
        if (porta == QLatin1String("copiaModelo"))
            executa = [&programa, &pasta] {
                GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.filePath(QStringLiteral("destino")));
                return geracao.gera({kRelatorio, kAno}, 1, kQuando) ? QString() : geracao.mensagem();
            };
        else
            executa = [&programa, &pasta] {
                GeracaoEntrega geracao({kRelatorio, QStringLiteral("Nome"), 2008}, programa.pasta(),
                                       pasta.filePath(QStringLiteral("destino")));
                return geracao.GeraArquivoEnvio() ? QString() : geracao.falha()->mensagem;
            };
    }
    poeNoLugar(tipo, arquivo, bom);
    const QStringList antes = TodasAsLinhas();
    const QString obtida = emProcessoLimitado(executa);
    if (recusa.isEmpty()) {
        QCOMPARE(obtida, QString());
        return;
    }
    QCOMPARE(obtida, QString(recusa)
                         .replace(QStringLiteral("<arquivo>"), arquivo)
                         .replace(QStringLiteral("<nome>"), QFileInfo(arquivo).fileName()));
    QCOMPARE(TodasAsLinhas(), antes);
    QCOMPARE(Temporarios(programa), QStringList());
    if (porta.endsWith(QLatin1String("Modelo")))
        QCOMPARE(QDir(pasta.filePath(QStringLiteral("destino"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
}

// A copy of a report of many mines, its database far larger than the cabinet, is restored in memory that does not
// grow with the database: the cabinet is read where it lies and its member unpacked block by block into its file.
void TstArquivosNaoComuns::recuperacaoEmMemoriaLimitada()
{
    constexpr int kMinas = 50000;
    ProgramaTeste programa;
    CriaRelatorio(kRelatorio, QStringLiteral("1"));
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina, Endereco, "
                       "OperadaPorTerceiros) WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < ?) SELECT ?, ?, i, 'Mina ' || i, hex(zeroblob(1000)), 0 FROM n"),
        {kMinas + 99, kRelatorio, kAno});
    QTemporaryDir pasta(modeloPastaTemporaria());
    Copia(programa, pasta.path(), {kRelatorio});
    const QList<CopiaListada> listadas = Listadas(pasta.path());
    QCOMPARE(listadas.size(), 1);
    const qint64 banco = QFileInfo(Conexao().databaseName()).size();
    const QString medida = emProcessoLimitado([&] {
        // The peak resident set counted from here.
        QFile zera(QStringLiteral("/proc/self/clear_refs"));
        if (!zera.open(QIODevice::WriteOnly) || zera.write("5") != 1)
            return QStringLiteral("<no peak to reset>");
        zera.close();
        const qint64 inicio = estado("VmRSS:");
        Recuperacao recuperacao(programa.pasta());
        if (!recuperacao.recupera(pasta.path(), listadas))
            return recuperacao.mensagem();
        return QString::number((estado("VmHWM:") - inicio) / 1024);
    });
    bool numero = false;
    const qint64 crescimento = medida.toLongLong(&numero);
    QVERIFY2(numero, qPrintable(medida));
    qInfo("database %lld MB, backup %lld MB: the restore's resident set grew %lld MB at its peak", banco >> 20,
          QFileInfo(QDir(pasta.path()).filePath(listadas.first().arquivo)).size() >> 20, crescimento);
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador")).value(0).toInt(), kMinas + 1);
    // Under the address sanitizer the resident set also holds what the sanitizer keeps of the memory freed (up to
    // 256 MB): on a busy machine it grew by 19 to 203 MB from one run of the same restore to the next.
#ifndef __SANITIZE_ADDRESS__
    QVERIFY2(crescimento < (banco >> 20) / 4, qPrintable(QString::number(crescimento)));
#endif
}

QTEST_GUILESS_MAIN(TstArquivosNaoComuns)
#include "tst_arquivosnaocomuns.moc"
