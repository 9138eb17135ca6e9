#pragma once
// The save check of a unit's inputs or machines: a unit must be chosen and at least one row be declared (an
// input with its quantity, a machine line above zero). Where a save with nothing declared empties the unit, only a
// unit with nothing stored is refused: its save would write nothing.

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::unidades {

struct EntradaCriticaItensUnidade {
    QString comboUnidade; // the unit list's name
    bool unidadeEscolhida = false;
    QString grade; // the grid's name and its first quantity column
    int colunaQuantidade = 0;
    bool temLinha = false;
    // Nothing declared replaces the unit's stored rows by none; whether it has some.
    bool gravaVazio = false;
    bool armazenado = false;
    // The screen's message for nothing declared; empty: message 109 with the quantity column marked.
    QString semQuantidade;
};

std::optional<Falha> CriticaItensUnidade(const EntradaCriticaItensUnidade& e);

} // namespace zev::unidades
