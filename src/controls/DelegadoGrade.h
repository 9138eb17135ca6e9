#pragma once
// Painting of a grid's text cells: the cell as the style draws it, with a text of one line that fits its cell drawn
// from the glyphs laid out for it before. Laying a text out is most of what drawing a cell costs, and the grids draw
// the same texts again as they scroll, repaint and open again; a text of several lines, or one the cell cuts short,
// is left to the style, which wraps or elides it.

#include <QStyledItemDelegate>

namespace zev {

class DelegadoGrade : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
    // Draws the item of `opcao` (its text and state already filled in) as CE_ItemViewItem does.
    static void desenhaItem(QPainter* painter, QStyleOptionViewItem& opcao);
};

} // namespace zev
