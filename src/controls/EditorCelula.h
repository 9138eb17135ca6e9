#pragma once
// The editor that stands over an array grid's cell while it is typed into; its keys go through
// the grid's key handling (part of GradeMatriz).

#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace zev {

class EditorCelula : public QLineEdit {
public:
    EditorCelula(GradeMatriz* grade, QWidget* parent) : QLineEdit(parent), m_grade(grade) { setFrame(false); }

protected:
    bool event(QEvent* evento) override
    {
        if (teclado::EhTab(evento)) {
            keyPressEvent(static_cast<QKeyEvent*>(evento));
            return true;
        }
        return QLineEdit::event(evento);
    }
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (m_grade->teclaPressionada(evento, true))
            return;
        {
            const QScopedValueRollback<bool> porTecla(m_grade->m_porTecla, true);
            QLineEdit::keyPressEvent(evento);
        }
        m_grade->notaTeclaSemUso(evento);
    }
    void mouseDoubleClickEvent(QMouseEvent* evento) override
    {
        // In a cell of figures a double click selects the whole figure, as the user takes a figure to type another
        // over it.
        if (evento->button() == Qt::LeftButton && m_grade->coluna(m_grade->m_colunaEdicao).temFiguras()) {
            selectAll();
            return;
        }
        QLineEdit::mouseDoubleClickEvent(evento);
    }
    void keyReleaseEvent(QKeyEvent* evento) override
    {
        m_grade->teclaSolta(evento);
        QLineEdit::keyReleaseEvent(evento);
        m_grade->notaTeclaSemUso(evento);
    }

private:
    GradeMatriz* m_grade;
};

} // namespace zev
