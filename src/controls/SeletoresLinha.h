#pragma once
// The record selectors down the left of a grid: a column of fixed width. The view asks it for its size hint each
// time the rows change, which would measure the number of every row up to two hundred for a width that cannot move.

#include <QHeaderView>

namespace zev {

class SeletoresLinha : public QHeaderView {
public:
    explicit SeletoresLinha(QWidget* pai) : QHeaderView(Qt::Vertical, pai)
    {
        // As the view's own row header.
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    QSize sizeHint() const override { return {minimumWidth(), defaultSectionSize()}; }
};

} // namespace zev
