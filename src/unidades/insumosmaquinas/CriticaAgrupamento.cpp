#include "unidades/insumosmaquinas/CriticaAgrupamento.h"

namespace zev::unidades {

std::optional<Falha> CriticaAgrupamento(const EntradaCriticaAgrupamento& e)
{
    if (e.modoLista && e.membros == 0)
        return Falha::Numero(109).pinta({QStringLiteral("lstMatriz")}).focaliza(QStringLiteral("lstMatriz"));
    // A name of blanks is no name: it would be stored empty.
    if (!e.modoLista && e.nome.trimmed().isEmpty())
        return Falha::Numero(109).pinta({QStringLiteral("txtMatriz")}).focaliza(QStringLiteral("txtMatriz"));
    if (!e.temQuantidade)
        return Falha::Texto(e.semQuantidade);
    return std::nullopt;
}

} // namespace zev::unidades
