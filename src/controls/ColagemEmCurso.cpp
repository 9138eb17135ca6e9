/*
 * Holds back the marks of a changed record while a paste is typed, and finds what text an edit
 * brought in. Live ColagemEmCurso objects form a stack linked by m_externa with g_colagem on top,
 * so they must end in the reverse order of their making. adia gives a mark to the innermost one,
 * whose destructor runs it, passes it outwards or drops it.
 */
#include "controls/ColagemEmCurso.h"

#include <algorithm>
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
    // Restored before the marks run: a mark that itself calls adia must not append to the list
    // being walked.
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

bool ColagemEmCurso::emCurso()
{
    return g_colagem != nullptr;
}

TextoEntrado TextoQueEntrou(const QString& antes, const QString& agora, std::pair<int, int> selecao)
{
    const int total = static_cast<int>(antes.size());
    int inicio = std::clamp(selecao.first, 0, total);
    int fim = total - inicio - std::clamp(selecao.second, 0, total - inicio);
    if (agora.size() < inicio + fim || !agora.startsWith(antes.left(inicio)) || !agora.endsWith(antes.right(fim))) {
        const int menor = static_cast<int>(std::min(antes.size(), agora.size()));
        inicio = 0;
        while (inicio < menor && antes[inicio] == agora[inicio])
            ++inicio;
        fim = 0;
        // The bound keeps the two kept parts from overlapping: "111" cut to "11" with the cursor
        // at 3 gives inicio 2, fim 0 and one character replaced.
        while (fim < menor - inicio && antes[antes.size() - 1 - fim] == agora[agora.size() - 1 - fim])
            ++fim;
    }
    return {inicio, total - inicio - fim, agora.mid(inicio, agora.size() - inicio - fim)};
}

} // namespace zev
