#pragma once
// The save check of a complex's production cost: the complex and the use are required, the total may not be zero,
// and water bottled and sold (use 0) needs its mean sale price at the source. The first failure is told.

#include "core/Falha.h"

#include <optional>

namespace zev::agua {

// The use whose price is required.
inline constexpr qint64 kUsoEnvasamento = 0;

struct EntradaCriticaCustoAgua {
    bool complexoEscolhido = false;
    std::optional<qint64> uso; // the use chosen
    double total = 0;          // the total cost as shown
    double precoVenda = 0;     // the price as it is stored
};

std::optional<Falha> CriticaCustoAgua(const EntradaCriticaCustoAgua& e);

} // namespace zev::agua
