#pragma once
// Per-user settings store: application, section, key, value (QSettings in the user's configuration).

#include <QString>

namespace zev::platform {

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});

} // namespace zev::platform
