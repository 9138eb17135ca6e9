#pragma once
// The statement that fills a data-bound list (UCComboBox::setQuery) and the values of its "?", bound in order.

#include <QString>
#include <QVariantList>

namespace zev {

struct ConsultaLista {
    QString sql;
    QVariantList valores;
};

// A long list read by its rows' keys (GradeLista::abreChaves): the statement of every row's key in the list's
// order, and the statement of the rows of some keys, bound as a JSON array after its own values.
struct ConsultaPorChaves {
    ConsultaLista chaves;
    ConsultaLista linhas;
};

} // namespace zev
