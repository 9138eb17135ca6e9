#pragma once
// The save check of a complex's production projection: the complex is required, and every use needs its three
// years (a projection of nothing is typed as 0). The bottling lines and capacity are never required.

#include "core/Falha.h"

#include <QStringList>

#include <optional>

namespace zev::agua {

struct EntradaCriticaProjecaoAgua {
    bool complexoEscolhido = false;
    // The year cells' texts, three per use.
    QStringList anos;
};

std::optional<Falha> CriticaProjecaoAgua(const EntradaCriticaProjecaoAgua& e);

} // namespace zev::agua
