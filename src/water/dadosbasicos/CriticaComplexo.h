#pragma once
// The save check of the mineral-water complex screen, in its order, as two pure functions over what the
// screen shows: the dates, the name, the municipality and the number of points come first; the points' own
// check and the polygon's crossing test are the coordinates control's and run between; the location, the
// positions, the number of captations and the operating licence come last.

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::agua {

struct EntradaCriticaComplexo {
    QString anoBase;
    QString inicioOperacao; // the masked text, "__/____" when nothing is typed
    QString dataValidade;   // "__/__/____" when nothing is typed
    QString nome;
    bool nomeExiste = false; // another complex of the report has the name
    bool municipioEscolhido = false;
    int pontos = 0;
    QString localizacao;
    int posicionamentos = 0;
    QString captacoes;
    QString numeroLicenca;
    QString orgaoEmissor;
};

std::optional<Falha> CriticaComplexoInicio(const EntradaCriticaComplexo& e);
std::optional<Falha> CriticaComplexoFim(const EntradaCriticaComplexo& e);

} // namespace zev::agua
