#include "controls/ColagemEmCurso.h"

#include <utility>

namespace zev {

namespace {

// The paste being typed, on the one thread that runs the windows; a paste typed inside another hands its marks to it.
ColagemEmCurso* g_colagem = nullptr;

} // namespace

ColagemEmCurso::ColagemEmCurso() : m_externa(g_colagem)
{
    g_colagem = this;
}

ColagemEmCurso::~ColagemEmCurso()
{
    g_colagem = m_externa;
    if (!m_alterou)
        return;
    for (std::function<void()>& marca : m_marcas) {
        if (m_externa != nullptr)
            m_externa->m_marcas << std::move(marca);
        else
            marca();
    }
}

bool ColagemEmCurso::adia(std::function<void()> marca)
{
    if (g_colagem == nullptr)
        return false;
    g_colagem->m_marcas << std::move(marca);
    return true;
}

} // namespace zev
