#pragma once
// Painting of a grid's text cells: the cell as the style draws it, with a text of one line that fits its cell drawn
// from the glyphs laid out for it before, and a text of several lines that fits its cell (wrapped or broken into
// lines) drawn from the layout made for it before, its lines in view only. Laying a text out is most of what drawing
// a cell costs, and the grids draw the same texts again as they scroll, repaint and open again; a cell that shows a
// text of hundreds of lines lays out every line each time any part of it is painted. A text the cell cuts short, or
// one beside a picture or a tick box, is left to the style, which elides it.

#include <QStyledItemDelegate>

#include <memory>

namespace zev {

class DelegadoGrade : public QStyledItemDelegate {
public:
    explicit DelegadoGrade(QObject* parent = nullptr);
    ~DelegadoGrade() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
    // Draws the item of `opcao` (its text and state already filled in) as CE_ItemViewItem does.
    void desenhaItem(QPainter* painter, QStyleOptionViewItem& opcao) const;
    // The height of the item's content (its size hint's), measured once for its text, font, room and picture.
    int alturaConteudo(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const;

private:
    bool desenhaVariasLinhas(QPainter* painter, QStyleOptionViewItem& opcao) const;

    // The layouts and measures of this delegate's texts of several lines: they go with its grid.
    struct Disposicoes;
    std::unique_ptr<Disposicoes> m_disposicoes;
};

} // namespace zev
