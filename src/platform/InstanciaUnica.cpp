#include "platform/InstanciaUnica.h"

#include <QDir>

namespace zev::platform {

QString InstanciaUnica::caminhoPadrao()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QStringLiteral("user");
    return QDir::temp().filePath(QStringLiteral("zev2009-%1.lock").arg(user));
}

InstanciaUnica::InstanciaUnica(const QString& lockPath) : m_lock(std::make_unique<QLockFile>(lockPath))
{
    m_lock->setStaleLockTime(0);
}

bool InstanciaUnica::adquirir()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}

} // namespace zev::platform
