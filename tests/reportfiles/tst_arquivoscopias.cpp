// Backup copies as files on the user's media: a replacement killed at any point leaves one whole copy, a
// folder that takes no writes gives up its copies to a restore unchanged, and every file that cannot be
// written or read is told with its cause and place.
#include "ArquivosTeste.h"
#include "CopiasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::copias;

namespace {

const QString kRelatorioA = QStringLiteral("111.444.777-35");
const QString kRelatorioB = QStringLiteral("11.222.333/0001-81");

// The listed copies of a folder that are whole: the cabinet opens, and the database inside holds the report.
QStringList CopiasInteiras(const QString& pasta, const QString& id)
{
    QStringList inteiras;
    for (const CopiaListada& c : Listadas(pasta)) {
        QTemporaryDir lida(modeloPastaTemporaria());
        const QString banco = QDir(lida.path()).filePath(QStringLiteral("lida.mdb"));
        if (!platform::ExtraiGabinete(QDir(pasta).filePath(c.arquivo), banco))
            continue;
        bool inteira = false;
        {
            QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("lida"), banco);
            inteira = db.isOpen() &&
                      escalar(db, QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok") &&
                      escalar(db, QStringLiteral("SELECT count(*) FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"), {id})
                              .toInt() == 1;
        }
        FechaConexaoAvulsa(QStringLiteral("lida"));
        if (inteira)
            inteiras << c.arquivo;
    }
    return inteiras;
}

} // namespace

class TstArquivosCopias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void substituicaoInterrompidaDeixaUmaCopiaInteira();
    void recuperaDePastaSomenteLeitura();
    void copiaDeOutraExecucaoNaMesmaPasta();
    void falhasDeArquivoDizemACausa_data();
    void falhasDeArquivoDizemACausa();
};

// The user agrees to replace a copy of the same name, and the process writing the new one is killed at a point
// drawn at random (the same draws every run) while it writes, checks and puts the cabinet in place: after each
// kill the folder holds one whole copy of the report, and nothing else but what the killed runs noted in their record
// of temporaries; the next start leaves no trace of them.
void TstArquivosCopias::substituicaoInterrompidaDeixaUmaCopiaInteira()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    QTemporaryDir pasta(modeloPastaTemporaria());
    Copia(programa, pasta.path(), {kRelatorioA});
    const QStringList uma{RadicalCopiaSeguranca({kRelatorioA, kAno}, kQuando) + QStringLiteral("1.Bak")};
    // How long the cabinet's part of a replacement takes here: the kills fall within it, and a little after.
    qint64 duracao = 0;
    {
        GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
        geracao.confirmaSubstituicao = [](const QString&) { return true; };
        QElapsedTimer relogio;
        geracao.aoProgredir = [&relogio](int progresso, const QString&) {
            if (progresso == 60)
                relogio.start();
        };
        QVERIFY2(geracao.gera({kRelatorioA, kAno}, 1, kQuando), qPrintable(geracao.mensagem()));
        duracao = relogio.nsecsElapsed() / 1000;
    }
    const QString banco = Conexao().databaseName();
    FechaConexao();
    platform::DefineRegistroProvisorios(programa.arquivo(QStringLiteral("ZEV2009.provisorios")));
    const auto semRegistro = qScopeGuard([] { platform::DefineRegistroProvisorios(QString()); });
    QRandomGenerator sorteio(94);
    for (int morte = 0; morte < 40; ++morte) {
        int canal[2];
        QVERIFY(::pipe(canal) == 0);
        const pid_t filho = fork();
        QVERIFY(filho >= 0);
        if (filho == 0) {
            ::close(canal[0]);
            if (!AbreConexao(banco))
                _exit(2);
            GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
            geracao.confirmaSubstituicao = [](const QString&) { return true; };
            geracao.aoProgredir = [&canal](int progresso, const QString&) {
                const char sinal = 1;
                if (progresso == 60 && ::write(canal[1], &sinal, 1) != 1)
                    _exit(4);
            };
            _exit(geracao.gera({kRelatorioA, kAno}, 1, kQuando) ? 0 : 3);
        }
        ::close(canal[1]);
        char sinal = 0;
        const bool comecou = ::read(canal[0], &sinal, 1) == 1;
        if (comecou)
            ::usleep(static_cast<useconds_t>(sorteio.bounded(duracao * 3 / 2 + 1)));
        ::kill(filho, SIGKILL);
        int estado = 0;
        QCOMPARE(waitpid(filho, &estado, 0), filho);
        ::close(canal[0]);
        QVERIFY2(comecou, "the child did not reach the cabinet");
        QVERIFY2(WIFSIGNALED(estado) || WEXITSTATUS(estado) == 0, qPrintable(QString::number(WEXITSTATUS(estado))));
        QCOMPARE(CopiasInteiras(pasta.path(), kRelatorioA), uma);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
    QVERIFY(AbreConexao(banco));
    GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
    geracao.confirmaSubstituicao = [](const QString&) { return true; };
    QVERIFY2(geracao.gera({kRelatorioA, kAno}, 1, kQuando), qPrintable(geracao.mensagem()));
    QCOMPARE(platform::RemoveProvisoriosRegistrados(), QStringList());
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), uma);
}

// Copies on a medium that takes no writes (a CD, a protected stick): restored, the folder only read.
void TstArquivosCopias::recuperaDePastaSomenteLeitura()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    CriaRelatorio(kRelatorioB, QStringLiteral("2"));
    QTemporaryDir raiz(modeloPastaTemporaria());
    const QString pasta = QDir(raiz.path()).filePath(QStringLiteral("cd"));
    QVERIFY(QDir().mkpath(pasta));
    Copia(programa, pasta, {kRelatorioA, kRelatorioB});
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Atual'"));
    const QFile::Permissions leitura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files))
        QVERIFY(QFile::setPermissions(QDir(pasta).filePath(nome), QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(pasta, leitura));
    const auto devolve =
        qScopeGuard([&pasta] { QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QStringList antes = ConteudoDaPasta(pasta);
    // Looked at as the restore goes: no work file or folder shows there at any step.
    const auto nomes = [&pasta] {
        return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList nomesAntes = nomes();
    QStringList mudou;
    Recuperacao recuperacao(programa.pasta());
    recuperacao.aoProgredir = [&](int, int, const QString& etapa) {
        if (nomes() != nomesAntes)
            mudou << etapa;
    };
    QVERIFY2(recuperacao.recupera(pasta, Listadas(pasta)), qPrintable(recuperacao.mensagem()));
    QCOMPARE(mudou, QStringList());
    QCOMPARE(ConteudoDaPasta(pasta), antes);
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Minerador WHERE Nome = 'Atual'")),
             QStringList{QStringLiteral("0")});
    QCOMPARE(Temporarios(programa), QStringList());
}

// Two programs back up into one shared folder at once: a backup removes nothing of anyone's there, neither the copy the
// other program is still writing (a file of its own, open apart, as another process holds it) nor a file under a
// copy's temporary name that this program did not write (what another program left, or the user's).
void TstArquivosCopias::copiaDeOutraExecucaoNaMesmaPasta()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    QTemporaryDir pasta(modeloPastaTemporaria());
    const QDir dir(pasta.path());
    const QString daOutra = RadicalCopiaSeguranca({kRelatorioB, kAno}, kQuando) + QStringLiteral("1.Bak");
    platform::ArquivoProvisorio outra(dir.filePath(daOutra));
    QVERIFY(outra.grava(QByteArray(4096, 'c')));
    const QString largada = dir.filePath(daOutra + QStringLiteral(".~Ab12Cd"));
    QFile morta(largada);
    QVERIFY(morta.open(QIODevice::WriteOnly));
    morta.write(QByteArray(4096, 'm'));
    morta.close();

    Copia(programa, pasta.path(), {kRelatorioA});
    QCOMPARE(QFileInfo(largada).size(), 4096);
    QVERIFY(QFileInfo::exists(outra.caminho()));
    QVERIFY2(outra.grava(QByteArray(4096, 'c')) && outra.coloca(), qPrintable(outra.erro()));
    QCOMPARE(QFileInfo(dir.filePath(daOutra)).size(), 8192);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({RadicalCopiaSeguranca({kRelatorioA, kAno}, kQuando) + QStringLiteral("1.Bak"), daOutra,
                          daOutra + QStringLiteral(".~Ab12Cd")}));
}

void TstArquivosCopias::falhasDeArquivoDizemACausa_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("falha");
    QTest::addColumn<QString>("mensagem"); // <copias>, <trabalho> and <copia> stand for themselves
    const auto sistema = [](int codigo) { return QStringLiteral("\nMensagem do sistema: ") + qt_error_string(codigo); };
    const QString abortada = QStringLiteral("Não há espaço disponível em disco para continuar esta operação. \rA "
                                            "geração de cópia de segurança será abortada.\n");
    QTest::newRow("cópia para uma pasta que não existe")
        << "copia"
        << "semPasta"
        << QStringLiteral("A pasta <copias> não existe: não é possível gravar o arquivo <copias>/<copia>.") +
               sistema(ENOENT);
    QTest::newRow("cópia para um arquivo no lugar da pasta")
        << "copia"
        << "arquivoNoLugar"
        << QStringLiteral("O caminho <copias> é um arquivo, e não uma pasta: não é possível gravar o arquivo "
                          "<copias>/<copia>.") +
               sistema(ENOTDIR);
    QTest::newRow("cópia para uma pasta sem permissão")
        << "copia"
        << "semPermissao"
        << QStringLiteral("Acesso negado: não há permissão para gravar o arquivo <copias>/<copia>.") + sistema(EACCES);
    QTest::newRow("cópia para uma unidade somente para leitura")
        << "copia"
        << "somenteLeitura"
        << QStringLiteral("A unidade é somente para leitura: não é possível gravar o arquivo <copias>/<copia>.") +
               sistema(EROFS);
    QTest::newRow("cópia para um disco cheio")
        << "copia"
        << "cheio"
        << abortada + QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <copias>/<copia>.") +
               sistema(ENOSPC);
    QTest::newRow("cópia sem espaço para o banco de trabalho")
        << "copia"
        << "trabalhoCheio"
        << abortada +
               QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <trabalho>/BancoTemp1.mdb.") +
               sistema(ENOSPC);
    QTest::newRow("recuperação sem espaço para descompactar")
        << "recuperacao"
        << "trabalhoCheio"
        << QStringLiteral("Não foi possível descompactar a cópia de segurança <copia>.\nNão há espaço disponível em "
                          "disco para gravar o arquivo <trabalho>/ArqTemp1.mdb.") +
               sistema(ENOSPC);
    QTest::newRow("recuperação de uma cópia que declara 1,5 GB")
        << "recuperacao"
        << "enorme"
        << QStringLiteral("Não foi possível descompactar a cópia de segurança <copia>.\nO arquivo <copias>/<copia> "
                          "declara um banco de dados de 1.610.612.736 bytes, mais do que o seu conteúdo pode conter "
                          "(<tamanho> bytes): o arquivo está danificado.");
    QTest::newRow("recuperação de uma cópia que não está mais lá")
        << "recuperacao"
        << "semCopia"
        << QStringLiteral("Não foi possível descompactar a cópia de segurança <copia>.\nO arquivo <copias>/<copia> não "
                          "foi encontrado.") +
               sistema(ENOENT);
}

// Each file the backup or the restore cannot write or read says what happened and where, in the program's
// words and then the system's; the working database is as it was.
void TstArquivosCopias::falhasDeArquivoDizemACausa()
{
    QFETCH(QString, operacao);
    QFETCH(QString, falha);
    QFETCH(QString, mensagem);
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    QTemporaryDir raiz(modeloPastaTemporaria());
    const QString copias = QDir(raiz.path()).filePath(QStringLiteral("copias"));
    QVERIFY(QDir().mkpath(copias));
    const QString copia = RadicalCopiaSeguranca({kRelatorioA, kAno}, kQuando) + QStringLiteral("1.Bak");
    if (operacao == QLatin1String("recuperacao"))
        Copia(programa, copias, {kRelatorioA});
    const QList<CopiaListada> listadas = Listadas(copias);
    const QString trabalho = programa.arquivo(QStringLiteral(".Temporarios"));
    if (falha == QLatin1String("semPasta") || falha == QLatin1String("arquivoNoLugar"))
        QVERIFY(QDir(copias).removeRecursively());
    if (falha == QLatin1String("arquivoNoLugar")) {
        QFile ocupante(copias);
        QVERIFY(ocupante.open(QIODevice::WriteOnly));
    }
    if (falha == QLatin1String("semCopia"))
        QVERIFY(QFile::remove(QDir(copias).filePath(copia)));
    // A copy whose member's entry declares 1.5 GB (its size first, where the header's offset of the entries points).
    if (falha == QLatin1String("enorme")) {
        platform::ConteudoGabinete conteudo;
        QVERIFY(platform::LeGabinete(QDir(copias).filePath(copia), conteudo));
        mensagem.replace(QStringLiteral("<tamanho>"),
                         QLocale(QLocale::Portuguese, QLocale::Brazil).toString(conteudo.membros.value(0).tamanho));
        QFile arquivo(QDir(copias).filePath(copia));
        QVERIFY(arquivo.open(QIODevice::ReadWrite));
        QByteArray bytes = arquivo.readAll();
        const auto numero = [&bytes](int posicao) {
            quint32 n = 0;
            for (int i = 3; i >= 0; --i)
                n = n << 8 | static_cast<quint8>(bytes[posicao + i]);
            return n;
        };
        const qint64 entrada = numero(16);
        for (int i = 0; i < 4; ++i)
            bytes[entrada + i] = static_cast<char>((1610612736U >> (8 * i)) & 0xFF);
        QVERIFY(arquivo.seek(0));
        QCOMPARE(arquivo.write(bytes), bytes.size());
    }
    const QStringList antes = TodasAsLinhas();
    QString obtida;
    {
        const int codigo = falha == QLatin1String("semPermissao")     ? EACCES
                           : falha == QLatin1String("somenteLeitura") ? EROFS
                           : falha.endsWith(QLatin1String("heio"))    ? ENOSPC
                                                                      : 0;
        const MeioRecusando meio(falha == QLatin1String("trabalhoCheio") ? trabalho : copias, codigo, codigo != ENOSPC);
        if (operacao == QLatin1String("copia")) {
            GeracaoCopiaSeguranca geracao(programa.pasta(), copias);
            QVERIFY(!geracao.gera({kRelatorioA, kAno}, 1, kQuando));
            QVERIFY(!geracao.soDoRelatorio());
            obtida = geracao.mensagem();
        } else {
            Recuperacao recuperacao(programa.pasta());
            QVERIFY(!recuperacao.recupera(copias, listadas));
            obtida = recuperacao.mensagem();
        }
    }
    obtida.replace(QRegularExpression(QStringLiteral("/(CopiaSeguranca|Recuperacao)-[A-Za-z0-9]{6}/")),
                   QStringLiteral("/"));
    QCOMPARE(obtida, mensagem.replace(QStringLiteral("<copias>"), copias)
                         .replace(QStringLiteral("<trabalho>"), trabalho)
                         .replace(QStringLiteral("<copia>"), copia));
    QCOMPARE(TodasAsLinhas(), antes);
    if (QFileInfo(copias).isDir())
        QCOMPARE(QDir(copias).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 operacao == QLatin1String("recuperacao") && falha != QLatin1String("semCopia") ? QStringList{copia}
                                                                                                : QStringList());
}

QTEST_GUILESS_MAIN(TstArquivosCopias)
#include "tst_arquivoscopias.moc"
