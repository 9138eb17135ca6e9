/*
 * Sets up file conditions for tests and takes snapshots of folders and tables to compare before
 * and after an operation. The two guard classes change state of the whole process and undo it in
 * their destructors, so their lifetime bounds the effect. Snapshots come out in a fixed order, so
 * equal contents compare equal. ArquivoAnterior closes and reopens the shared connection, so no
 * query on it may be kept across that call.
 */
#include "ArquivosTeste.h"

#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "platform/Arquivos.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zev::teste {

MeioRecusando::MeioRecusando(const QString& pasta, int codigo, bool naCriacao)
{
    // With naCriacao false, a tamanho of 0 gives 0 and a tamanho of 1 gives the code; with it true
    // both give the code. The captures are copies, since the function outlives the constructor's
    // arguments.
    platform::DefineMeioGravacao([=](const QString& caminho, qint64 tamanho) {
        return caminho.startsWith(pasta) && (naCriacao || tamanho > 0) ? codigo : 0;
    });
}

MeioRecusando::~MeioRecusando()
{
    // An empty function goes in, not the one set before, so two of these objects must not overlap
    // in life.
    platform::DefineMeioGravacao({});
}

ArquivosDaPasta ArquivosDe(const QString& pasta)
{
    ArquivosDaPasta arquivos;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // A file that cannot be opened stays in the map with empty bytes, as an empty file does.
        QFile f(dir.filePath(nome));
        arquivos.insert(nome, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return arquivos;
}

// A variable set to nothing and one not set both read as empty bytes; m_tinha keeps them apart for
// the destructor.
DadosDoUsuarioEm::DadosDoUsuarioEm(const QString& pasta)
    : m_anterior(qgetenv("XDG_DATA_HOME")), m_tinha(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(pasta));
}

DadosDoUsuarioEm::~DadosDoUsuarioEm()
{
    if (m_tinha)
        qputenv("XDG_DATA_HOME", m_anterior);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString DadosDoUsuarioEm::pasta() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool NomeDeProvisorio(const QString& nome)
{
    // "a.mdb.~a1B2c3" matches; with five characters after the tilde it does not.
    static const QRegularExpression forma(QStringLiteral("^.+\\.~[A-Za-z0-9]{6}$"));
    return forma.match(nome).hasMatch();
}

void RetiraUnidadeNoRegistro(const QString& registro, const QString& pasta)
{
    // A device number no volume of this machine has.
    const QString retirada = QStringLiteral("4094:1048574");
    QFile tabela(QStringLiteral("/proc/self/mountinfo"));
    QVERIFY(tabela.open(QIODevice::ReadOnly));
    QVERIFY(!tabela.readAll().contains(' ' + retirada.toLatin1() + ' '));
    QFile arquivo(registro);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QJsonObject raiz = QJsonDocument::fromJson(arquivo.readAll()).object();
    arquivo.close();
    QJsonArray entregas = raiz.value(QStringLiteral("entregas")).toArray();
    for (qsizetype i = 0; i < entregas.size(); ++i) {
        // This is a copy, as is the array, so the changed entry goes back into the array and the
        // array into the root.
        QJsonObject entrega = entregas[i].toObject();
        if (entrega.value(QStringLiteral("pasta")).toString() != pasta)
            continue;
        entrega.insert(QStringLiteral("unidade"), retirada);
        entregas.replace(i, entrega);
    }
    raiz.insert(QStringLiteral("entregas"), entregas);
    EscreveArquivo(registro, QJsonDocument(raiz).toJson());
}

void DeixaDePassarPermissoes()
{
    __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct poderes[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &cabecalho, poderes) != 0)
        return;
    // Both sets lose the bits: the kernel refuses an effective capability that is not permitted,
    // and one left permitted could be raised again. CAP_FOWNER is 3, so word 0 is masked with ~(1U
    // << 3).
    for (const int poder : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        for (__u32* conjunto : {&poderes[poder / 32].effective, &poderes[poder / 32].permitted})
            *conjunto &= ~(1U << (poder % 32));
    ::syscall(SYS_capset, &cabecalho, poderes);
}

void EscreveArquivo(const QString& caminho, const QByteArray& bytes)
{
    QFile arquivo(caminho);
    QVERIFY2(arquivo.open(QIODevice::WriteOnly), qPrintable(caminho));
    QCOMPARE(arquivo.write(bytes), bytes.size());
}

QStringList ConteudoDaPasta(const QString& pasta)
{
    QStringList entradas;
    QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile f(info.filePath());
        const QByteArray bytes = info.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        entradas << QStringLiteral("%1 %2 %3 %4")
                        .arg(info.filePath())
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    }
    // The iterator gives no set order. The folder's own time goes in after the sort, so it stays
    // first.
    entradas.sort();
    entradas.prepend(QString::number(QFileInfo(pasta).lastModified().toMSecsSinceEpoch()));
    return entradas;
}

QStringList Temporarios(const ProgramaTeste& programa)
{
    return QDir(programa.arquivo(QStringLiteral(".Temporarios")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList TodasAsLinhas()
{
    QStringList linhas;
    for (const QString& tabela : Conexao().tables())
        for (const QString& linha : LinhasComNulo(QStringLiteral("SELECT * FROM \"%1\"").arg(tabela)))
            linhas << tabela + u'|' + linha;
    linhas.sort();
    return linhas;
}

QString ArquivoAnterior(const ProgramaTeste& programa, const std::function<void()>& monta, const QString& nome)
{
    // The call must leave no transaction open, since VACUUM cannot run inside one.
    monta();
    const QString arquivo = QDir(programa.pasta()).filePath(nome);
    QFile::remove(arquivo);
    Sql(QStringLiteral("VACUUM INTO ?"), {arquivo});
    FechaConexao();
    const QString trabalho = programa.arquivo(QStringLiteral("ZEV2009.mdb"));
    // QFile::copy does not overwrite, so the old file goes first, after the connection to it is
    // closed.
    QFile::remove(trabalho);
    QFile::copy(QDir(pastaProgramaConstruida()).filePath(QStringLiteral("ZEV2009.mdb")), trabalho);
    // The copy takes over the built file's permissions, which may not let the owner write.
    QFile(trabalho).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!AbreConexao(trabalho))
        qFatal("working database not reopened");
    return arquivo;
}

} // namespace zev::teste
