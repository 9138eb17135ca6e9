#pragma once
// Files whose readers expect the Windows code page of Western Europe (the delivery receipt): one byte
// per character. A character the code page lacks is written as "?", as the system's own conversion
// writes it.

#include <QByteArray>
#include <QString>

namespace zev::platform {

QByteArray ParaWindows1252(const QString& texto);

} // namespace zev::platform
