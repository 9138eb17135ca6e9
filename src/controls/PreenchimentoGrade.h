#pragma once
// A long fill that writes a grid's array row by row shows the rows written a few times a second, each row measured
// once as it is shown: showing every row as it is written would cost more than writing it, and reading the whole
// array again at each showing would measure every row written so far again.

#include <QElapsedTimer>

namespace zev {

class GradeMatriz;

class PreenchimentoGrade {
public:
    explicit PreenchimentoGrade(GradeMatriz* grade, int intervaloMs = 100);

    // The fill wrote row `linha`. Once the interval has passed since the last showing, the rows written since are
    // shown and the window events waiting run.
    void escreveu(int linha);
    // Shows the rows written since the last showing.
    void mostra();

private:
    GradeMatriz* m_grade;
    int m_intervalo;
    QElapsedTimer m_mostrada;
    int m_primeira = -1;
    int m_ultima = -1;
};

} // namespace zev
