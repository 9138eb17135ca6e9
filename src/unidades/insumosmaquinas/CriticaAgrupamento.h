#pragma once
// The save check of the inputs and machinery groupings: a grouping needs its members (the member list, or the
// name of a report's single unit) and at least one quantity above zero.

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::unidades {

struct EntradaCriticaAgrupamento {
    bool modoLista = true; // the member lists are on screen; otherwise the single unit's name
    int membros = 0;       // entries of the member list
    QString nome;          // the single unit's name as typed
    bool temQuantidade = false;
    QString semQuantidade; // the screen's message for a grouping without quantities
};

std::optional<Falha> CriticaAgrupamento(const EntradaCriticaAgrupamento& e);

} // namespace zev::unidades
