// What the user is told when a file cannot be written or read, or a folder made: the cause in the program's
// words, with the file or the folder, then the system's own text. And what killed writers leave: known by the record of
// temporaries, never by a file's name; and the volume a path lies on, as the mount table tells it.
#include "ProcessoMedido.h"
#include "platform/Arquivos.h"
#include "platform/TabelaMontagem.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

using namespace zev::platform;

class TestArquivos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void causas_data();
    void causas();
    void pastaTemporariaLigada();
    void provisoriosAbandonados_data();
    void provisoriosAbandonados();
    void registroNaoComum_data();
    void registroNaoComum();
    void nomesDoChamador();
    void tabelaDeMontagem();
};

void TestArquivos::causas_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("causa");
    const auto linha = [](const char* nome, const char* operacao, int codigo, const char* causa) {
        QTest::newRow(nome) << QString::fromLatin1(operacao) << codigo << QString::fromUtf8(causa);
    };
    linha("write, disk full", "gravacao", ENOSPC,
          "Não há espaço disponível em disco para gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("write, quota", "gravacao", EDQUOT,
          "Não há espaço disponível em disco para gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("write, no permission", "gravacao", EACCES,
          "Acesso negado: não há permissão para gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("write, read-only medium", "gravacao", EROFS,
          "A unidade é somente para leitura: não é possível gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("write, folder not there", "gravacao", ENOENT,
          "A pasta /media/pen/copias não existe: não é possível gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("write, disk failing", "gravacao", EIO,
          "Erro na leitura/escrita do disco: não foi possível gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("write, other cause", "gravacao", EINVAL, "Não foi possível gravar o arquivo /media/pen/copias/F1.Bak.");
    linha("read, file not there", "leitura", ENOENT, "O arquivo /media/pen/copias/F1.Bak não foi encontrado.");
    linha("read, no permission", "leitura", EACCES,
          "Acesso negado: não há permissão para ler o arquivo /media/pen/copias/F1.Bak.");
    linha("read, disk failing", "leitura", EIO,
          "Erro na leitura/escrita do disco: não foi possível ler o arquivo /media/pen/copias/F1.Bak.");
    linha("read, other cause", "leitura", EISDIR, "Não foi possível ler o arquivo /media/pen/copias/F1.Bak.");
    linha("folder, disk full", "pasta", ENOSPC,
          "Não há espaço disponível em disco para criar a pasta /media/pen/copias/F1.Bak.");
    linha("folder, no permission", "pasta", EPERM,
          "Acesso negado: não há permissão para criar a pasta /media/pen/copias/F1.Bak.");
}

void TestArquivos::causas()
{
    QFETCH(QString, operacao);
    QFETCH(int, codigo);
    QFETCH(QString, causa);
    const QString caminho = QStringLiteral("/media/pen/copias/F1.Bak");
    const QString texto = operacao == QLatin1String("gravacao")  ? DescreveFalhaGravacao(codigo, caminho)
                          : operacao == QLatin1String("leitura") ? DescreveFalhaLeitura(codigo, caminho)
                                                                 : DescreveFalhaPasta(codigo, caminho);
    QCOMPARE(texto, causa + QStringLiteral("\nMensagem do sistema: ") + qt_error_string(codigo));
    // The engine's own text, when it is the one that refused, takes the place of the system's.
    if (operacao == QLatin1String("gravacao"))
        QCOMPARE(DescreveFalhaGravacao(codigo, caminho, QStringLiteral("database or disk is full")),
                 causa + QStringLiteral("\nMensagem do sistema: database or disk is full"));
}

// The program's temporary place made a link to a folder of the user's (to put the work files on another disk):
// clearing what earlier runs left removes the link, never what the folder it leads to holds, and the next work
// folder is made in the program folder's own place.
void TestArquivos::pastaTemporariaLigada()
{
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QDir programa(raiz.filePath(QStringLiteral("programa")));
    const QDir usuario(raiz.filePath(QStringLiteral("Meus Documentos")));
    QVERIFY(QDir().mkpath(programa.path()));
    QVERIFY(QDir().mkpath(usuario.filePath(QStringLiteral("fotos"))));
    QFile carta(usuario.filePath(QStringLiteral("carta.txt")));
    QVERIFY(carta.open(QIODevice::WriteOnly));
    carta.write("do usuário");
    carta.close();
    const QString lugar = PastaTemporaria(programa.path());
    QVERIFY(QFile::link(usuario.path(), lugar));

    LimpaPastaTemporaria(programa.path());
    QVERIFY(carta.exists());
    QVERIFY(QFileInfo(usuario.filePath(QStringLiteral("fotos"))).isDir());
    QVERIFY(!QFileInfo(lugar).isSymLink());

    PastaProvisoria trabalho(programa.path(), QStringLiteral("Copia"));
    QVERIFY2(trabalho.cria(), qPrintable(trabalho.erro()));
    QCOMPARE(QFileInfo(trabalho.caminho()).canonicalPath(), QFileInfo(lugar).canonicalFilePath());
    QCOMPARE(QFileInfo(lugar).canonicalFilePath(),
             QFileInfo(programa.path()).canonicalFilePath() + QStringLiteral("/.Temporarios"));
    QCOMPARE(usuario.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("carta.txt"), QStringLiteral("fotos")}));
}

void TestArquivos::provisoriosAbandonados_data()
{
    QTest::addColumn<bool>("copia");
    QTest::newRow("bytes written whole") << false;
    QTest::newRow("a file copied") << true;
}

// Writers killed before they put their files in place (in processes of their own) left them under temporary names,
// noted in the record of temporaries: the next start removes them, in any folder, and nothing else. What a writer
// still writes stays noted; a file the user put under a noted name since is not the one written there, and is told;
// a noted file whose folder is gone is forgotten; the user's files of that shape of name, of the same kinds as those
// written, stay, and so does every other file. No file is cleared when the next one is written beside it.
void TestArquivos::provisoriosAbandonados()
{
    QFETCH(bool, copia);
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QDir pasta(raiz.path());
    const QDir outraPasta(raiz.filePath(QStringLiteral("copias")));
    const QDir apagada(raiz.filePath(QStringLiteral("apagada")));
    QVERIFY(QDir().mkpath(outraPasta.path()) && QDir().mkpath(apagada.path()));
    const auto deixa = [](const QString& caminho, const QByteArray& bytes) {
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    };
    const QStringList doUsuario{"Resumo_(15122009_101010).pdf.~Ab12Cd", "ZEV2009.entrega.~copia1",
                                "zev2009.ENTREGA.~Backup", "Resumo_(16122009_143005).pdf.antigo"};
    for (const QString& nome : doUsuario)
        deixa(pasta.filePath(nome), "do usuário");
    deixa(pasta.filePath(QStringLiteral("origem.txt")), "origem");
    const QString registro = pasta.filePath(QStringLiteral("ZEV2009.provisorios"));
    DefineRegistroProvisorios(registro);
    const auto limpa = qScopeGuard([] { DefineRegistroProvisorios(QString()); });
    // Each writer killed once it wrote its bytes: the temporary name it left.
    const auto morto = [copia, &pasta](const QString& destino) {
        return QString::fromUtf8(zev::teste::EmProcessoProprio([&] {
                                     auto* arquivo = new ArquivoProvisorio(destino);
                                     const bool escreveu =
                                         copia ? arquivo->copiaDe(pasta.filePath(QStringLiteral("origem.txt")))
                                               : arquivo->grava("cortado");
                                     return escreveu && arquivo->conclui() ? arquivo->caminho().toUtf8() : QByteArray();
                                 }).saida);
    };
    const QString impressao = morto(pasta.filePath(QStringLiteral("Resumo_(16122009_143005).pdf")));
    const QString copiaCortada =
        morto(outraPasta.filePath(QStringLiteral("F11222333000181(16-12-2009_14.30)2008.Bak")));
    const QString trocada = morto(pasta.filePath(QStringLiteral("ZEV2009.old")));
    const QString naApagada = morto(apagada.filePath(QStringLiteral("ZEV2009.entrega")));
    for (const QString& largado : {impressao, copiaCortada, trocada, naApagada})
        QVERIFY2(QFileInfo::exists(largado), qPrintable(largado));
    // The user saves a file of his under that name: written whole beside it, then put in its place.
    deixa(pasta.filePath(QStringLiteral("salvando")), "do usuário");
    QCOMPARE(::rename(QFile::encodeName(pasta.filePath(QStringLiteral("salvando"))).constData(),
                      QFile::encodeName(trocada).constData()),
             0);
    QVERIFY(QDir(apagada).removeRecursively());
    ArquivoProvisorio escrevendo(pasta.filePath(QStringLiteral("Pendencias_(16122009_150000).pdf")));
    QVERIFY(escrevendo.grava("em curso"));
    // The next file of the same kind written beside them clears nothing.
    QString erro;
    QVERIFY2(copia ? CopiaArquivo(pasta.filePath(QStringLiteral("origem.txt")),
                                  pasta.filePath(QStringLiteral("Resumo_(16122009_150500).pdf")), &erro)
                   : GravaArquivo(pasta.filePath(QStringLiteral("Resumo_(16122009_150500).pdf")), "novo", &erro),
             qPrintable(erro));
    QVERIFY(QFileInfo::exists(impressao));

    QCOMPARE(RemoveProvisoriosRegistrados(), QStringList{trocada});
    QVERIFY(!QFileInfo::exists(impressao));
    QVERIFY(!QFileInfo::exists(copiaCortada));
    QVERIFY(QFileInfo::exists(escrevendo.caminho()));
    for (const QString& nome : doUsuario + QStringList{QFileInfo(trocada).fileName()}) {
        QFile arquivo(pasta.filePath(nome));
        QVERIFY2(arquivo.open(QIODevice::ReadOnly) && arquivo.readAll() == "do usuário", qPrintable(nome));
    }
    QCOMPARE(outraPasta.entryList(QDir::Files | QDir::Hidden), QStringList());
    // What stays noted is what a writer still writes; once it is in place, nothing is.
    QVERIFY2(escrevendo.coloca(), qPrintable(escrevendo.erro()));
    QCOMPARE(RemoveProvisoriosRegistrados(), QStringList());
    QVERIFY(!QFileInfo::exists(registro));
    QCOMPARE(QFileInfo(pasta.filePath(QStringLiteral("Pendencias_(16122009_150000).pdf"))).size(), 8);
}

void TestArquivos::registroNaoComum_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("a pipe") << QStringLiteral("cano");
    QTest::newRow("a link to a device") << QStringLiteral("ligacao");
    QTest::newRow("a folder") << QStringLiteral("pasta");
}

// What stands under the name of the record of temporaries is not a file: the start reads nothing of it, and files are
// written all the same, at once, the record kept nowhere; what stands there stays as it was.
void TestArquivos::registroNaoComum()
{
    QFETCH(QString, tipo);
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QString registro = raiz.filePath(QStringLiteral("ZEV2009.provisorios"));
    const QByteArray nome = QFile::encodeName(registro);
    if (tipo == QLatin1String("cano"))
        QCOMPARE(::mkfifo(nome.constData(), 0600), 0);
    else if (tipo == QLatin1String("ligacao"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), registro));
    else
        QVERIFY(QDir().mkpath(registro + QStringLiteral("/dentro")));
    struct stat antes {};
    QCOMPARE(::lstat(nome.constData(), &antes), 0);
    const QString destino = raiz.filePath(QStringLiteral("Resumo.pdf"));
    const zev::teste::Medida medida = zev::teste::EmProcessoProprio(
        [&] {
            DefineRegistroProvisorios(registro);
            const QStringList alheios = RemoveProvisoriosRegistrados();
            QString erro;
            const bool gravou = GravaArquivo(destino, "resumo", &erro);
            return QByteArray::number(alheios.size()) + ' ' + (gravou ? QByteArray("gravou") : erro.toUtf8());
        },
        10);
    QVERIFY2(medida.terminou, "the write waited on what stands under the record's name");
    QCOMPARE(medida.saida, QByteArray("0 gravou"));
    QCOMPARE(QFileInfo(destino).size(), 6);
    struct stat depois {};
    QCOMPARE(::lstat(nome.constData(), &depois), 0);
    QCOMPARE(depois.st_ino, antes.st_ino);
    QCOMPARE(depois.st_mode, antes.st_mode);
    QCOMPARE(depois.st_size, antes.st_size);
}

// A caller that records the names it writes under (a delivery) gives the temporary name itself: the file is written
// under that name only when none stands there, and nothing beside it is cleared; and a change of name never takes the
// place of a file, whatever its name.
void TestArquivos::nomesDoChamador()
{
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QDir pasta(raiz.path());
    const auto le = [&pasta](const QString& nome) {
        QFile arquivo(pasta.filePath(nome));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(nenhum)");
    };
    for (const char* nome : {"X.PRO.~copia1", "X.PRO.~Ab12Cd", "X.PRO"}) {
        QFile arquivo(pasta.filePath(QString::fromLatin1(nome)));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(nome);
    }
    {
        ArquivoProvisorio ocupado(pasta.filePath(QStringLiteral("X.PRO")),
                                  pasta.filePath(QStringLiteral("X.PRO.~copia1")));
        QVERIFY(!ocupado.grava("novo"));
        QCOMPARE(ocupado.codigo(), EEXIST);
    }
    ArquivoProvisorio dado(pasta.filePath(QStringLiteral("X.PRO")), pasta.filePath(QStringLiteral("X.PRO.~Zz9Yy8")));
    QVERIFY(dado.grava("novo") && dado.conclui());
    dado.solta();
    QString erro;
    QVERIFY(!MudaNome(pasta.filePath(QStringLiteral("X.PRO.~Zz9Yy8")), pasta.filePath(QStringLiteral("X.PRO")), &erro));
    QCOMPARE(erro, QStringLiteral("Não foi possível gravar o arquivo %1.\nMensagem do sistema: %2")
                       .arg(pasta.filePath(QStringLiteral("X.PRO")), qt_error_string(EEXIST)));
    QCOMPARE(le(QStringLiteral("X.PRO")), QByteArray("X.PRO"));
    QCOMPARE(le(QStringLiteral("X.PRO.~copia1")), QByteArray("X.PRO.~copia1"));
    QCOMPARE(le(QStringLiteral("X.PRO.~Ab12Cd")), QByteArray("X.PRO.~Ab12Cd"));
    QCOMPARE(le(QStringLiteral("X.PRO.~Zz9Yy8")), QByteArray("novo"));
    QVERIFY2(MudaNome(pasta.filePath(QStringLiteral("X.PRO.~Zz9Yy8")), pasta.filePath(QStringLiteral("Y.PRO")), &erro),
             qPrintable(erro));
    QCOMPARE(le(QStringLiteral("Y.PRO")), QByteArray("novo"));
}

// The volume a path lies on, read from the mount table alone, is the one the system gives a file there, for a path on
// the root, on volumes mounted below it (the system's own, a folder of the machine's memory) and for a path not there
// yet; a volume mounted where the path does not lie is not taken for its own. Asked of its volume, a path not there
// lies where the links of the part of it that is lead.
void TestArquivos::tabelaDeMontagem()
{
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const auto dispositivo = [](const QString& caminho) {
        struct stat estado {};
        return ::stat(QFile::encodeName(caminho).constData(), &estado) == 0 ? quint64(estado.st_dev) : quint64(0);
    };
    for (const QString& caminho : {QStringLiteral("/"), QStringLiteral("/proc/self"), QStringLiteral("/dev/shm"),
                                   QFileInfo(raiz.path()).canonicalFilePath()})
        if (QFileInfo::exists(caminho))
            QCOMPARE(DispositivoMontadoEm(caminho), std::optional(dispositivo(caminho)));
    const QString ausente = QFileInfo(raiz.path()).canonicalFilePath() + QStringLiteral("/nao/existe");
    QCOMPARE(DispositivoMontadoEm(ausente), std::optional(dispositivo(raiz.path())));
    QVERIFY(MontadaOndeFica(PerguntaCaminho(ausente), dispositivo(raiz.path())));
    QVERIFY(!MontadaOndeFica(PerguntaCaminho(ausente), dispositivo(QStringLiteral("/proc/self"))));
    QTemporaryDir memoria(QStringLiteral("/dev/shm/zev-montagem-XXXXXX"));
    QVERIFY(QFile::link(memoria.path(), raiz.filePath(QStringLiteral("ligada"))));
    const EstadoCaminho ligada = PerguntaCaminho(raiz.filePath(QStringLiteral("ligada/nao/existe")));
    QCOMPARE(ligada.erro, ENOENT);
    QCOMPARE(ligada.canonico, QFileInfo(memoria.path()).canonicalFilePath() + QStringLiteral("/nao/existe"));
    if (dispositivo(memoria.path()) != dispositivo(raiz.path())) {
        QVERIFY(MontadaOndeFica(ligada, dispositivo(memoria.path())));
        QVERIFY(!MontadaOndeFica(ligada, dispositivo(raiz.path())));
    }
}

QTEST_GUILESS_MAIN(TestArquivos)
#include "tst_arquivos.moc"
