/*
 * Checks a unit's declared rows before a save and returns the first failure found, or nothing when
 * the save may go ahead.
 */
#include "unidades/insumosmaquinas/CriticaItensUnidade.h"

namespace zev::unidades {

std::optional<Falha> CriticaItensUnidade(const EntradaCriticaItensUnidade& e)
{
    if (!e.unidadeEscolhida)
        return Falha::Numero(109).pinta({e.comboUnidade});
    // gravaVazio alone does not pass: with nothing declared and nothing stored, the refusal below
    // still applies.
    if (e.temLinha || (e.gravaVazio && e.armazenado))
        return std::nullopt;
    if (e.semQuantidade.isEmpty())
        return Falha::Numero(109).pintaColuna(e.grade, e.colunaQuantidade);
    return Falha::Texto(e.semQuantidade);
}

} // namespace zev::unidades
