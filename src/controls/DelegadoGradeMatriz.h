/*
 * Draws one cell of the array grid in three stages. The item's options are filled from the model
 * and, under continuous scrolling, its rectangle may be moved into view; then the current cell's
 * marker and style are laid over them; last, the column's kind decides who draws. Text goes to the
 * base class's desenhaItem, while tick boxes and buttons are drawn here with the widget's style.
 * The settings are read from the grid at each painting, so nothing is kept here between cells.
 */
#pragma once
// Painting of the array grid's cells: tick boxes and buttons in their cells, the current cell's
// style and marker (part of GradeMatriz).

#include "controls/DelegadoGrade.h"
#include "controls/GradeMatriz.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace zev {

class DelegadoGradeMatriz : public DelegadoGrade {
public:
    // The grid is also the QObject parent, which deletes this delegate; m_grade is not owned here.
    explicit DelegadoGradeMatriz(GradeMatriz* grade) : DelegadoGrade(grade), m_grade(grade) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, indice);
        // Done before the column's kind is looked at, so that a tick box or a button follows the
        // moved rectangle too.
        if (m_grade->m_rolagemContinua)
            naParteVisivel(o, indice);
        const QWidget* widget = o.widget;
        QStyle* estilo = widget != nullptr ? widget->style() : QApplication::style();
        const bool atual = indice.row() == m_grade->linhaAtual() && indice.column() == m_grade->colunaAtual();
        const int marcador = m_grade->m_estiloMarcador;
        // The view's own selection is never shown: the highlight comes back below for the current
        // cell alone, and only when the grid's marker asks for it.
        o.state &= ~QStyle::State_Selected;
        if (!atual || marcador == GradeMatriz::kMarcadorNenhum)
            o.state &= ~QStyle::State_HasFocus;
        if (atual && marcador != GradeMatriz::kMarcadorNenhum) {
            const EstiloGrade& e = m_grade->m_estiloCelulaAtual;
            if (e.corFundo.isValid() && m_grade->isEnabled())
                o.backgroundBrush = e.corFundo;
            if (e.corTexto.isValid())
                o.palette.setColor(QPalette::Text, e.corTexto);
            // Three states: unset keeps the weight the cell already has, while false takes the
            // bold away.
            if (e.negrito.has_value())
                o.font.setBold(*e.negrito);
            // A style set for the current cell takes the place of the highlight, which would
            // otherwise hide its colours.
            if (marcador == GradeMatriz::kMarcadorRealcado && e.vazio())
                o.state |= QStyle::State_Selected;
        }
        const ColunaGrade& coluna = m_grade->coluna(indice.column());
        if (coluna.tipo == ColunaGrade::Tipo::Marcacao) {
            // The stored value, such as "-1", must not be written beside the box; the box's state
            // is read from the array instead.
            o.text.clear();
            estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
            QStyleOptionViewItem caixa(o);
            const int lado = estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
            caixa.rect = QRect(o.rect.center().x() - lado / 2, o.rect.center().y() - lado / 2, lado, lado);
            caixa.state =
                (caixa.state & ~(QStyle::State_On | QStyle::State_Off)) |
                (GradeMatriz::marcado(m_grade->m_matriz->valor(indice.row(), indice.column())) ? QStyle::State_On
                                                                                               : QStyle::State_Off);
            estilo->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &caixa, painter, widget);
            return;
        }
        if (coluna.tipo == ColunaGrade::Tipo::Botao) {
            // The button is a square at the right edge, or the whole cell when that is narrower
            // than it is high. In a cell 100 wide and 20 high starting at 0, the button takes 80
            // to 99 and the text keeps 0 to 79.
            const int largura = std::min(o.rect.height(), o.rect.width());
            QStyleOptionButton botao;
            botao.rect = QRect(o.rect.right() - largura + 1, o.rect.top(), largura, o.rect.height());
            botao.text = QStringLiteral("...");
            botao.state = QStyle::State_Enabled;
            o.rect.setRight(botao.rect.left() - 1);
            desenhaItem(painter, o);
            estilo->drawControl(QStyle::CE_PushButton, &botao, painter, widget);
            return;
        }
        desenhaItem(painter, o);
    }

private:
    // A cell of a row taller than the grid whose content is short is drawn in the part of the row on view, so that it
    // stays in sight while the row's long text is scrolled through; near the row's ends it goes with the row.
    void naParteVisivel(QStyleOptionViewItem& o, const QModelIndex& indice) const
    {
        const auto* vista = qobject_cast<const QAbstractItemView*>(o.widget);
        if (vista == nullptr || o.rect.height() <= vista->viewport()->height())
            return;
        const QRect visivel = o.rect & vista->viewport()->rect();
        const int altura = alturaConteudo(o, indice);
        if (visivel.isEmpty() || altura >= o.rect.height())
            return;
        // The rectangle becomes the visible part itself, so the content is aligned within what the
        // user sees and not within the whole row.
        if (visivel.height() >= altura)
            o.rect = QRect(o.rect.left(), visivel.top(), o.rect.width(), visivel.height());
        else if (visivel.top() > o.rect.top())
            o.rect.setHeight(altura);
        else
            o.rect.setTop(o.rect.bottom() - altura + 1);
    }

    GradeMatriz* m_grade;
};

} // namespace zev
