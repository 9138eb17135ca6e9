/*
 * Checks a projection's entries in order and returns the first failure with the controls to mark,
 * or nothing when the entries pass.
 */
#include "water/projecao/CriticaProjecaoAgua.h"

#include <algorithm>

namespace zev::agua {

std::optional<Falha> CriticaProjecaoAgua(const EntradaCriticaProjecaoAgua& e)
{
    if (!e.complexoEscolhido)
        return Falha::Numero(109).pinta({QStringLiteral("UccmbMina")});
    // One blank or spaces-only cell refuses the save and paints all three year columns, whichever
    // year is missing. A typed "0" passes, and so does an empty list.
    if (std::any_of(e.anos.cbegin(), e.anos.cend(), [](const QString& ano) { return ano.trimmed().isEmpty(); })) {
        Falha f = Falha::Texto(QStringLiteral(
            "É necessário informar a projeção da produção comercializável para os próximos três anos, para cada um "
            "dos itens listados no quadro. Na eventualidade da previsão ser nula, preencha o(s) campo(s) com 0 "
            "(zero)."));
        for (int coluna = 2; coluna <= 4; ++coluna)
            f.pintaColuna(QStringLiteral("TDBGProjecao"), coluna);
        return f;
    }
    return std::nullopt;
}

} // namespace zev::agua
