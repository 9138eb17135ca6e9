#pragma once
// The array grid's view: keys and clicks go through the grid first, and the view never opens
// editors of its own (part of GradeMatriz).

#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

namespace zev {

class VisaoGradeMatriz : public QTableView {
public:
    explicit VisaoGradeMatriz(GradeMatriz* grade) : QTableView(grade), m_grade(grade) {}

    // The cell a key would move the current cell to (Qt key code of an arrow or a page key): the cell itself where the
    // key leads nowhere.
    QModelIndex destinoTecla(int tecla)
    {
        switch (tecla) {
        case Qt::Key_Up:
            return moveCursor(MoveUp, Qt::NoModifier);
        case Qt::Key_Down:
            return moveCursor(MoveDown, Qt::NoModifier);
        case Qt::Key_Left:
            return moveCursor(MoveLeft, Qt::NoModifier);
        case Qt::Key_Right:
            return moveCursor(MoveRight, Qt::NoModifier);
        case Qt::Key_PageUp:
            return moveCursor(MovePageUp, Qt::NoModifier);
        case Qt::Key_PageDown:
            return moveCursor(MovePageDown, Qt::NoModifier);
        default:
            return currentIndex();
        }
    }

    // A row taller than the grid that is on view stays where the user scrolled it: making another of its cells current
    // (an arrow key, a move of the screen's) does not bring its top back.
    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override
    {
        if (m_grade->m_rolagemContinua && dica == EnsureVisible && linhaAltaNaVista(indice)) {
            const int vertical = verticalScrollBar()->value();
            QTableView::scrollTo(indice, dica);
            verticalScrollBar()->setValue(vertical);
            return;
        }
        QTableView::scrollTo(indice, dica);
    }

protected:
    // Tab is the grid's, by its Tab setting, before the widget's own move of the focus (which would take it into the
    // open editor of a cell when a handler has given the focus back to the view).
    bool event(QEvent* evento) override
    {
        if (teclado::EhTab(evento)) {
            keyPressEvent(static_cast<QKeyEvent*>(evento));
            return true;
        }
        // Ctrl+A is the grid's (it selects the cell's text), before the window's shortcuts are tried.
        if (evento->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(evento)->matches(QKeySequence::SelectAll)) {
            evento->accept();
            return true;
        }
        return QTableView::event(evento);
    }

    void keyPressEvent(QKeyEvent* evento) override
    {
        if (m_grade->teclaSemUso(evento)) {
            evento->ignore();
            return;
        }
        if (m_grade->m_editando) {
            m_grade->repassaAoEditor(evento);
            return;
        }
        if (m_grade->teclaPressionada(evento, false))
            return;
        QTableView::keyPressEvent(evento);
    }

    void keyReleaseEvent(QKeyEvent* evento) override
    {
        if (m_grade->teclaSemUso(evento)) {
            evento->ignore();
            return;
        }
        if (m_grade->m_editando) {
            m_grade->repassaAoEditor(evento);
            return;
        }
        m_grade->teclaSolta(evento);
        QTableView::keyReleaseEvent(evento);
    }

    void mousePressEvent(QMouseEvent* evento) override
    {
        m_grade->m_cliqueRecusado = false;
        const QScopedValueRollback<bool> pressionando(m_grade->m_pressionando, evento->button() == Qt::LeftButton);
        const QModelIndex indice = indexAt(evento->position().toPoint());
        if (indice.isValid() && !m_grade->colunaAceitaFoco(indice.column())) {
            evento->accept();
            const int destino = m_grade->coluna(indice.column()).colunaDoClique;
            if (evento->button() == Qt::LeftButton && m_grade->isEnabled() && m_grade->colunaAceitaFoco(destino)) {
                if (!m_grade->confirmaEdicao()) {
                    m_grade->m_cliqueRecusado = true;
                    return;
                }
                setFocus(Qt::MouseFocusReason);
                m_grade->mudaCelula(indice.row(), destino);
            }
            return;
        }
        // A cell whose check refused what was typed stays current: the press does nothing more.
        if (!m_grade->confirmaEdicao()) {
            m_grade->m_cliqueRecusado = true;
            evento->accept();
            return;
        }
        QTableView::mousePressEvent(evento);
    }

    void mouseMoveEvent(QMouseEvent* evento) override
    {
        // The view would take the cell under the pointer as it drags on from a press whose move was refused.
        if (m_grade->m_cliqueRecusado && (evento->buttons() & Qt::LeftButton)) {
            evento->accept();
            return;
        }
        QTableView::mouseMoveEvent(evento);
    }

    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        QTableView::mouseReleaseEvent(evento);
        m_grade->cliqueSolto(evento);
    }

    void mouseDoubleClickEvent(QMouseEvent* evento) override
    {
        QTableView::mouseDoubleClickEvent(evento);
        Q_EMIT m_grade->DuploCliqueGrade();
    }

    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override
    {
        // Within a row taller than the grid the vertical keys scroll its text on until its end is in view.
        const bool desce = acao == MoveDown || acao == MovePageDown;
        if (m_grade->m_rolagemContinua && (desce || acao == MoveUp || acao == MovePageUp) &&
            linhaAltaNaVista(currentIndex())) {
            const QRect linha = visualRect(currentIndex());
            QScrollBar* barra = verticalScrollBar();
            const int passo = (acao == MoveDown || acao == MoveUp) ? barra->singleStep() : barra->pageStep();
            if (desce ? linha.bottom() > viewport()->rect().bottom() : linha.top() < 0) {
                barra->setValue(barra->value() + (desce ? passo : -passo));
                return currentIndex();
            }
        }
        QModelIndex destino = QTableView::moveCursor(acao, modificadores);
        // Columns that may not take the focus are stepped over in the direction of the move.
        const bool horizontal = acao == MoveLeft || acao == MoveRight || acao == MoveNext || acao == MovePrevious ||
                                acao == MoveHome || acao == MoveEnd;
        if (!destino.isValid() || m_grade->colunaAceitaFoco(destino.column()))
            return destino;
        if (!horizontal)
            return currentIndex();
        const int passo = (acao == MoveLeft || acao == MovePrevious || acao == MoveEnd) ? -1 : 1;
        for (int c = destino.column() + passo; c >= 0 && c < model()->columnCount(); c += passo)
            if (m_grade->colunaAceitaFoco(c))
                return model()->index(destino.row(), c);
        return currentIndex();
    }

    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override
    {
        QTableView::currentChanged(atual, anterior);
        m_grade->celulaMudou(atual, anterior);
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        // The short cells of a tall row are drawn where the row is on view: the whole view is drawn again.
        if (m_grade->m_rolagemContinua && dy != 0)
            viewport()->update();
        m_grade->posicionaEditor();
        m_grade->atualizaGeometriaRodape();
    }

    bool edit(const QModelIndex&, EditTrigger, QEvent*) override { return false; }

private:
    bool linhaAltaNaVista(const QModelIndex& indice) const
    {
        if (!indice.isValid())
            return false;
        const QRect linha = visualRect(indice);
        return linha.height() > viewport()->height() && linha.intersects(viewport()->rect());
    }

    GradeMatriz* m_grade;
};

} // namespace zev
