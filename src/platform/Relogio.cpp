/*
 * Keeps one replaceable time source in a function-local static; while it is empty, Agora returns
 * the system's local time.
 */
#include "platform/Relogio.h"

namespace zev::platform {

namespace {

std::function<QDateTime()>& relogio()
{
    static std::function<QDateTime()> instalado;
    return instalado;
}

} // namespace

QDateTime Agora()
{
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void DefineRelogio(std::function<QDateTime()> novo)
{
    relogio() = std::move(novo);
}

} // namespace zev::platform
