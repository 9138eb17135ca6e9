/*
 * Paints the line afresh from the grid's columns and the view's header at each paint event,
 * keeping no copy of texts, widths or scroll position. Nothing here asks for a repaint, so a
 * change in any of those shows only at the next one.
 */
#pragma once
// The array grid's footer line: one text per column, under the column it belongs to (part of
// GradeMatriz).

#include "controls/GradeMatriz.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace zev {

class RodapeGrade : public QWidget {
public:
    // The text stands this far in from each side of its cell.
    static constexpr int kMargem = 3;

    RodapeGrade(GradeMatriz* grade, QTableView* visao) : QWidget(grade), m_grade(grade), m_visao(visao)
    {
        setFixedHeight(fontMetrics().height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        // The viewport's left edge in this widget's own coordinates: section positions count from
        // there, and already include the horizontal scroll.
        const int origem = m_visao->viewport()->mapTo(m_grade, QPoint(0, 0)).x() - x();
        const QHeaderView* cabecalho = m_visao->horizontalHeader();
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        for (int c = 0; c < m_grade->quantidadeColunas(); ++c) {
            if (m_visao->isColumnHidden(c))
                continue;
            const QRect celula(origem + cabecalho->sectionViewportPosition(c), 0, cabecalho->sectionSize(c), height());
            // Scrolled wholly off to the left: with origem 30, a column 100 wide at -100 ends at
            // 29 and is skipped.
            if (celula.right() < origem)
                continue;
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(celula.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::ButtonText));
            const ColunaGrade& coluna = m_grade->coluna(c);
            const QString texto = fontMetrics().elidedText(coluna.rodape, Qt::ElideRight, celula.width() - 2 * kMargem);
            // Only the column's horizontal alignment counts; the text is centred vertically
            // whatever the column says.
            painter.drawText(celula.adjusted(kMargem, 0, -kMargem, 0),
                             static_cast<int>(coluna.alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, texto);
        }
    }

private:
    GradeMatriz* m_grade;
    QTableView* m_visao;
};

} // namespace zev
