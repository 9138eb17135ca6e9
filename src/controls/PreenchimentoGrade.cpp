/*
 * Collects the span of rows written and passes it to the grid once the interval has elapsed; a
 * fill must end with mostra(), or its last rows may stay untold.
 */
#include "controls/PreenchimentoGrade.h"

#include "controls/GradeMatriz.h"

#include <QCoreApplication>

#include <algorithm>

namespace zev {

PreenchimentoGrade::PreenchimentoGrade(GradeMatriz* grade, int intervaloMs) : m_grade(grade), m_intervalo(intervaloMs)
{
    m_mostrada.start();
}

void PreenchimentoGrade::escreveu(int linha)
{
    m_primeira = m_primeira < 0 ? linha : std::min(m_primeira, linha);
    m_ultima = std::max(m_ultima, linha);
    if (m_mostrada.elapsed() < m_intervalo)
        return;
    mostra();
    // Keys and clicks stay queued, so the user cannot act halfway through the fill.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted after the showing, so its own time does not count towards the next interval.
    m_mostrada.restart();
}

void PreenchimentoGrade::mostra()
{
    if (m_primeira < 0)
        return;
    m_grade->atualizaLinhas(m_primeira, m_ultima);
    m_primeira = -1;
    m_ultima = -1;
}

} // namespace zev
