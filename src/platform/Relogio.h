#pragma once
// The program's clock: the date and time that go into file names. Tests fix it.

#include <QDateTime>

#include <functional>

namespace zev::platform {

QDateTime Agora();

// Replaces the clock; an empty function gives back the system's clock.
void DefineRelogio(std::function<QDateTime()> relogio);

} // namespace zev::platform
