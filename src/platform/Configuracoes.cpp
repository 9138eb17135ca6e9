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
    return s.value(key, defaultValue).toString();
}

} // namespace zev::platform
