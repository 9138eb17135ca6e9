#pragma once
// One entry of a grid column's value list: the value stored in the cell, the text shown for it and,
// where a column shows pictures, the picture.

#include <QIcon>
#include <QString>
#include <QVariant>

namespace zev {

struct ItemValor {
    QVariant valor;
    QString texto;
    QIcon icone;
};

} // namespace zev
