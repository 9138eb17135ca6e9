// What the user is told when a file cannot be written or read, or a folder made: the cause in the program's
// words, with the file or the folder, then the system's own text.
#include "platform/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace zev::platform;

class TestArquivos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void causas_data();
    void causas();
    void pastaTemporariaLigada();
    void provisoriosAbandonados_data();
    void provisoriosAbandonados();
    void nomesDoChamador();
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

// A writer killed before it put its file in place left it under a temporary name: the next file of the same kind (the
// same name but for its figures, case aside) written beside it clears it, whoever writes it. What another writer is
// still writing, what is left of files of other kinds, and the user's files named after one of the kind (a copy kept
// as "….pdf.antigo"), stay.
void TestArquivos::provisoriosAbandonados()
{
    QFETCH(bool, copia);
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QDir pasta(raiz.path());
    const auto deixa = [&pasta](const QString& nome) {
        QFile arquivo(pasta.filePath(nome));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("cortado");
    };
    for (const char* nome :
         {"Resumo_(15122009_101010).pdf.~Ab12Cd", "RESUMO_(01012008_000000).PDF.~x9Y8z7",
          "Pendencias_(15122009_101010).pdf.~Ab12Cd", "notas.pdf.~Ab12Cd", "Resumo_(15122009_101010).pdf.antigo",
          "Resumo_(14122009_090000).pdf.Copia1", "ZEV2009.mdb.Copia1", "origem.txt"})
        deixa(QString::fromLatin1(nome));
    ArquivoProvisorio outro(pasta.filePath(QStringLiteral("Resumo_(16122009_150000).pdf")));
    QVERIFY(outro.grava("em curso"));
    QString erro;
    const QString destino = pasta.filePath(QStringLiteral("Resumo_(16122009_143005).pdf"));
    QVERIFY2(copia ? CopiaArquivo(pasta.filePath(QStringLiteral("origem.txt")), destino, &erro)
                   : GravaArquivo(destino, "novo", &erro),
             qPrintable(erro));
    QStringList restam = pasta.entryList(QDir::Files | QDir::Hidden);
    QVERIFY(restam.removeOne(QFileInfo(outro.caminho()).fileName()));
    QCOMPARE(restam, (QStringList{"notas.pdf.~Ab12Cd", "origem.txt", "Pendencias_(15122009_101010).pdf.~Ab12Cd",
                                  "Resumo_(14122009_090000).pdf.Copia1", "Resumo_(15122009_101010).pdf.antigo",
                                  "Resumo_(16122009_143005).pdf", "ZEV2009.mdb.Copia1"}));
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

QTEST_GUILESS_MAIN(TestArquivos)
#include "tst_arquivos.moc"
