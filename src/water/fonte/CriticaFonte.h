#pragma once
// The save check of the water-source screen and the range rules of the well's depth and static level, as pure
// functions over what the screen holds: the first rule broken comes back as one Falha naming the controls to mark.

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::agua {

struct EntradaCriticaFonte {
    bool complexoEscolhido = false;
    bool processoEscolhido = false;
    bool municipioEscolhido = false;
    QString nome;
    bool nomeExiste = false; // another source of the report has the trimmed name
    bool tipoEscolhido = false;
    bool situacaoEscolhida = false;
    bool terrenoEscolhido = false; // "Sim" or "Não"
    int usosOferecidos = 0;
    int usosMarcados = 0;
    // The depth and level fields are shown for a tube well only; hidden, they are not checked.
    bool poco = false;
    QString profundidade;
    QString nivel;
};

// The depth typed ("" passes): more than 0 and at most 2000 m.
std::optional<Falha> CriticaProfundidade(const QString& texto);
// The static level typed ("" passes): at least 0 and at most 2000 m.
std::optional<Falha> CriticaNivel(const QString& texto);

// Everything but the point of the coordinates control, which checks itself.
std::optional<Falha> CriticaFonte(const EntradaCriticaFonte& e);

} // namespace zev::agua
