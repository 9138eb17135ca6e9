/*
 * Lays out a temporary program folder from the one the build made, opens the shared connection on
 * its database, and undoes both the connection and the global state on destruction. Within a test,
 * the database can be swapped by closing the connection, copying a file and opening the copy.
 * Connection and global state belong to the whole process, so two of these objects alive together
 * would disturb each other.
 */
#include "ProgramaTeste.h"

#include "ConsultasTeste.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QTest>

namespace zev::teste {

QString pastaProgramaConstruida()
{
    return QStringLiteral(ZEV_BUILT_PROGRAM_FOLDER);
}

QString modeloPastaTemporaria()
{
    // Worked out once per process; a machine without a writable /dev/shm falls back to the
    // system's temporary folder.
    static const QString base = [] {
        const QFileInfo memoria(QStringLiteral("/dev/shm"));
        return memoria.isDir() && memoria.isWritable() ? memoria.filePath() : QDir::tempPath();
    }();
    return base + QStringLiteral("/zev-teste-XXXXXX");
}

ProgramaTeste::ProgramaTeste(bool abrirConexao)
    : m_pasta(modeloPastaTemporaria()), m_configuracoes(modeloPastaTemporaria())
{
    if (!m_pasta.isValid() || !m_configuracoes.isValid())
        qFatal("cannot create the test folders under %s", qPrintable(modeloPastaTemporaria()));
    // The windows under test look and read as the program's: Qt's texts in Portuguese, the screens' font.
    PreparaAparencia();
    // The settings get a folder apart from the program's, so no settings file turns up among the
    // files a test looks at.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_configuracoes.path());
    ReiniciaEstadoGlobal();
    const QDir origem(pastaProgramaConstruida());
    for (const char* nome : {"ZEV2009.mdb", "ZEV2009.001", "ZEV2009.rec", "introducao.gif"}) {
        const QString arquivo = QString::fromLatin1(nome);
        // A file that the build did not lay out is passed over without an error.
        if (QFile::exists(origem.filePath(arquivo)))
            QFile::copy(origem.filePath(arquivo), this->arquivo(arquivo));
    }
    QDir(pasta()).mkdir(QStringLiteral("Copia de Seguranca"));
    QDir(pasta()).mkdir(QStringLiteral("ImportacaoZev"));
    if (abrirConexao) {
        QSqlError erro;
        if (!AbreConexao(arquivo(QStringLiteral("ZEV2009.mdb")), &erro))
            qFatal("cannot open the test database: %s", qPrintable(erro.text()));
    }
}

ProgramaTeste::~ProgramaTeste()
{
    // The state may hold result sets on the connection: release them before closing it.
    ReiniciaEstadoGlobal();
    FechaConexao();
}

QString ProgramaTeste::arquivo(const QString& nome) const
{
    return QDir(pasta()).filePath(nome);
}

void ProgramaTeste::executa(const QString& sql)
{
    teste::executa(Conexao(), sql);
}

void ProgramaTeste::reinicia()
{
    // The path is read while the connection is still open, and it may be an earlier restart's copy
    // rather than ZEV2009.mdb.
    const QString atual = Conexao().databaseName();
    // The counter gives each restart a new name (reinicio-1.mdb, then reinicio-2.mdb), since
    // QFile::copy refuses to overwrite an existing file.
    const QString novo = arquivo(QStringLiteral("reinicio-%1.mdb").arg(++m_reinicios));
    FechaConexao();
    QSqlError erro;
    if (!QFile::copy(atual, novo) || !AbreConexao(novo, &erro))
        qFatal("cannot start the program again on %s: %s", qPrintable(novo), qPrintable(erro.text()));
}

void ProgramaTeste::abreCopia(const QString& guardado)
{
    const QString banco = arquivo(QStringLiteral("ZEV2009.mdb"));
    FechaConexao();
    QSqlError erro;
    // The conditions run in order: the old file must be gone before the copy, which would not
    // replace it, and the connection opens only on a finished copy.
    if ((QFile::exists(banco) && !QFile::remove(banco)) || !QFile::copy(guardado, banco) || !AbreConexao(banco, &erro))
        qFatal("cannot open a copy of %s: %s", qPrintable(guardado), qPrintable(erro.text()));
}

QString GuardaBanco(const QTemporaryDir& pasta, const QString& nome)
{
    const QString arquivo = pasta.filePath(nome);
    // SQLite writes the copy itself from the open database, so the connection need not be closed;
    // it refuses a target file that already has content.
    executa(Conexao(), QStringLiteral("VACUUM INTO ?"), {arquivo});
    return arquivo;
}

} // namespace zev::teste
