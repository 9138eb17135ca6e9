#pragma once
// A look that a grid gives a cell or a row: text colour, background, bold. Unset parts keep the look
// the cell has otherwise.

#include <QColor>

#include <optional>

namespace zev {

struct EstiloGrade {
    QColor corTexto; // invalid: unchanged
    QColor corFundo; // invalid: unchanged
    std::optional<bool> negrito;

    bool vazio() const { return !corTexto.isValid() && !corFundo.isValid() && !negrito.has_value(); }
};

} // namespace zev
