#pragma once
// The lists the basic-data screens fill from a combo beside them (positions, methods, phases): an entry keeps
// the chosen item's code as its data, and a code is listed once.

#include "core/ChaveRelatorio.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <optional>

class QListWidget;

namespace zev {
class UCComboBox;
}

namespace zev::unidades {

// Adds the combo's chosen item to the list box, its code as the item's data, unless the box lists that code
// already; true when it was added.
bool AcrescentaEscolha(const UCComboBox* combo, QListWidget* lista);
// The button beside the combo: with an item chosen, adds it as AcrescentaEscolha does and clears the choice;
// false when nothing was chosen.
bool IncluiEscolha(UCComboBox* combo, QListWidget* lista);
// The button beside the list: removes the selected entry; false when none is selected.
bool RemoveSelecionado(QListWidget* lista);

// Fills the geopolitical-position combo from the catalogue in code order, with "Outros" (code 13) after the
// first thirteen positions, or last when the catalogue has fewer; false (the combo's error set) on failure.
bool PreenchePosicionamentos(UCComboBox* combo);

// The save's check of a stored unit's main municipality (the combo's choice) against its grouped titles: false
// after the refusal or the database error was shown under the title. A unit not yet stored always passes.
bool MunicipioAgrupadoOK(const ChaveRelatorio& chave, TipoUnidade tipo, std::optional<qint64> id,
                         const UCComboBox* municipios, const QString& titulo);

} // namespace zev::unidades
