#pragma once
// Per-user settings store: application, section, key, value (QSettings in the user's configuration).

#include <QString>

namespace zev::platform {

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
// The file that holds the application's settings, where the user may write them.
QString ArquivoConfiguracoes(const QString& appName);

} // namespace zev::platform
