#pragma once
// The drop-down list that stands over an array grid's value-list cell while a value is picked; its
// keys go through the grid's key handling (part of GradeMatriz).

#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"

#include <QComboBox>
#include <QKeyEvent>

namespace zev {

class EditorLista : public QComboBox {
public:
    EditorLista(GradeMatriz* grade, QWidget* parent) : QComboBox(parent), m_grade(grade) {}

    // The text typed into the cell begins again as its list opens or closes, however it does (a click, a key).
    void showPopup() override
    {
        m_grade->m_digitacaoLista.recomeca();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        m_grade->m_digitacaoLista.recomeca();
        QComboBox::hidePopup();
    }

protected:
    bool event(QEvent* evento) override
    {
        if (teclado::EhTab(evento)) {
            keyPressEvent(static_cast<QKeyEvent*>(evento));
            return true;
        }
        return QComboBox::event(evento);
    }
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (m_grade->teclaPressionada(evento, true))
            return;
        QComboBox::keyPressEvent(evento);
        m_grade->notaTeclaSemUso(evento);
    }
    void keyReleaseEvent(QKeyEvent* evento) override
    {
        m_grade->teclaSolta(evento);
        QComboBox::keyReleaseEvent(evento);
        m_grade->notaTeclaSemUso(evento);
    }

private:
    GradeMatriz* m_grade;
};

} // namespace zev
