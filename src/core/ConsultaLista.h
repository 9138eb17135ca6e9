#pragma once
// The statement that fills a data-bound list (UCComboBox::setQuery) and the values of its "?", bound in order.

#include <QString>
#include <QVariantList>

namespace zev {

struct ConsultaLista {
    QString sql;
    QVariantList valores;
};

// A long list read by groups of rows (GradeLista::abreGrupos): the statement of the groups, each with its number
// of rows, in the list's order, and the statement of a stretch of one group's rows. With a count statement, the
// groups' statement gives their keys alone and each group's rows are counted by it (the key bound after its own
// values) when the list first reaches the group.
// The count may take several groups at once (contagemEmLote): each group's key of a JSON array then takes the place
// of its last "?", a correlated look-up, which suits a count over the group's own rows through an index; a count
// through a view is left to count one group a statement, where the engine narrows the view by the bound key.
struct ConsultaPorGrupos {
    ConsultaLista grupos;
    ConsultaLista linhas;
    ConsultaLista contagem = {};
    bool contagemEmLote = false;
};

} // namespace zev
