#pragma once
// Tells whether another instance of the program is running, through a lock file that the running
// instance holds (a lock left by a crashed instance is taken over).

#include <QLockFile>
#include <QString>

#include <memory>

namespace zev::platform {

class InstanciaUnica {
public:
    // Lock file of the current user in the temporary folder.
    static QString caminhoPadrao();

    explicit InstanciaUnica(const QString& lockPath = caminhoPadrao());
    // True when this process now holds the lock; false when another instance holds it.
    bool adquirir();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace zev::platform
