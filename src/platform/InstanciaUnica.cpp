#include "platform/InstanciaUnica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zev::platform {

namespace {

// Opens or creates the lock file; on failure, causa holds why it could not be created.
int abreTrava(const QByteArray& caminho, int& causa)
{
    int descritor = ::open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descritor >= 0)
        return descritor;
    causa = errno;
    // Another user's lock file is read-only to this one; a read-only descriptor takes the lock all the same.
    if (causa == EACCES || causa == EROFS)
        descritor = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    return descritor;
}

} // namespace

QString InstanciaUnica::caminhoPadrao(const QString& pastaPrograma)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("ZEV2009.lock"));
}

InstanciaUnica::InstanciaUnica(const QString& lockPath) : m_caminho(lockPath) {}

InstanciaUnica::~InstanciaUnica()
{
    // The file stays: removing it could let a starting instance lock a file that no longer has a name
    // while a third one creates a new one.
    if (m_descritor >= 0)
        ::close(m_descritor);
}

InstanciaUnica::Resultado InstanciaUnica::adquirir()
{
    if (m_descritor >= 0)
        return Resultado::Adquirida;
    const QByteArray caminho = QFile::encodeName(m_caminho);
    int causa = 0;
    int descritor = abreTrava(caminho, causa);
    // A lock file no one can read cannot tell a running instance: it is replaced.
    if (descritor < 0 && causa == EACCES && QFileInfo::exists(m_caminho) && ::unlink(caminho.constData()) == 0)
        descritor = abreTrava(caminho, causa);
    if (descritor < 0) {
        m_erro = qt_error_string(causa);
        return Resultado::Falhou;
    }
    if (::flock(descritor, LOCK_EX | LOCK_NB) != 0) {
        causa = errno;
        ::close(descritor);
        if (causa == EWOULDBLOCK)
            return Resultado::EmUso;
        m_erro = qt_error_string(causa);
        return Resultado::Falhou;
    }
    m_descritor = descritor;
    return Resultado::Adquirida;
}

} // namespace zev::platform
