#pragma once
// The statement that fills a data-bound list (UCComboBox::setQuery) and the values of its "?", bound in order.

#include <QString>
#include <QVariantList>

namespace zev {

struct ConsultaLista {
    QString sql;
    QVariantList valores;
};

} // namespace zev
