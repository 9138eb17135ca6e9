#pragma once
// A list of the stored records that a screen fills itself from a statement of its data module: the rows of an array
// grid (GradeMatriz), the units of a drop-down list (UCComboBox), or the one record of a screen that lists none. The
// screen hands it to its frame (TelaCapitulo::DefineListaRegistros), which asks the statement, run again for one key
// alone, whether a record is still listed before the user's row is shown and before the record shown is saved,
// deleted or shown again.

#include "core/ConsultaLista.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class QWidget;

namespace zev {

struct ListaRegistros {
    // The grid or drop-down list whose rows the user picks a record in; none for a screen's only record.
    QWidget* controle = nullptr;
    // The statement of the list's rows, each with the columns of `chave`, which name its record; with no columns,
    // the statement gives a row while the screen's only record is stored.
    std::function<ConsultaLista()> consulta;
    QStringList chave;
    // The record of one of the control's rows, in the order of `chave`; none for a row that names no record. Left
    // out for a drop-down list of one key column, whose items hold their record's key as their data.
    std::function<std::optional<QVariantList>(int linha)> daLinha;
    // The record shown; none while a new one is typed or nothing is shown.
    std::function<std::optional<QVariantList>()> mostrado;
    // Reads the list into its control again, once a record was found gone; none where the screen's own reload after
    // a delete (RecarregaAposExcluir) reads it.
    std::function<void()> reconsulta;
};

// Whether two rows name one record: their key's values, as the lists read them (a number may come back as a text).
inline bool MesmoRegistro(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).isNull() != b.at(i).isNull() || a.at(i).toString() != b.at(i).toString())
            return false;
    return true;
}

} // namespace zev
