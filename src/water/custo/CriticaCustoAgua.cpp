/*
 * Tests run in a fixed order, and the first gap returns message 109 with the controls to mark; an
 * empty result lets the save go on.
 */
#include "water/custo/CriticaCustoAgua.h"

#include "unidades/custo/FolhaCusto.h"

namespace zev::agua {

using unidades::cUnitario;
using unidades::cValor;

std::optional<Falha> CriticaCustoAgua(const EntradaCriticaCustoAgua& e)
{
    const auto falta = [] { return Falha::Numero(109, platform::vbInformation); };
    if (!e.complexoEscolhido)
        return falta().pinta({QStringLiteral("UccmbMina")});
    // Asks whether a use is chosen, not its value, so use 0 passes here.
    if (!e.uso)
        return falta().pinta({QStringLiteral("UCDenominaMinerio")}).focaliza(QStringLiteral("UCDenominaMinerio"));
    if (e.total == 0)
        return falta()
            .pintaColuna(QStringLiteral("TDBGrid1"), cValor)
            .selecionaItem(QStringLiteral("TDBGrid1"), 0)
            .focaliza(QStringLiteral("TDBGrid1"));
    // The test above guarantees uso holds a value; use 0 with price 0 fails, use 1 with price 0
    // passes.
    if (*e.uso == kUsoEnvasamento && e.precoVenda == 0)
        return falta().pintaColuna(QStringLiteral("TDBGrid2"), cUnitario).focaliza(QStringLiteral("TDBGrid2"));
    return std::nullopt;
}

} // namespace zev::agua
