/*
 * Reads and writes text values through a short-lived QSettings built from the same arguments in
 * each function, so all three reach the same per-user store.
 */
#include "platform/Configuracoes.h"

#include <QSettings>

namespace zev::platform {

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
    s.beginGroup(section);
    s.setValue(key, value);
    s.endGroup();
    s.sync();
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
    s.beginGroup(section);
    // A key never saved yields defaultValue; one saved as empty text yields that empty text.
    return s.value(key, defaultValue).toString();
}

QString ArquivoConfiguracoes(const QString& appName)
{
    // Asking for the path does not create the file, which may not exist yet.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, appName, appName).fileName();
}

} // namespace zev::platform
