/*
 * Tests one generic rule against its field and, apart from that, builds the failure to show;
 * neither function calls the other, so the caller joins them.
 */
#include "controls/RegraCritica.h"

#include "controls/CampoMascara.h"
#include "controls/UCComboBox.h"

#include <QComboBox>
#include <QMetaProperty>

namespace zev {

bool RegraFalha(const RegraCritica& regra, const QWidget* campo)
{
    switch (regra.verificacao) {
    case RegraCritica::TextoVazio:
        // A widget without a user property reads as an invalid value, hence as empty: the rule
        // fails.
        return campo->metaObject()->userProperty().read(campo).toString().isEmpty();
    case RegraCritica::SemEscolha: {
        if (const auto* lista = qobject_cast<const UCComboBox*>(campo))
            return lista->ListIndex() < 0;
        const auto* combo = qobject_cast<const QComboBox*>(campo);
        Q_ASSERT_X(combo != nullptr, "RegraCritica", "a choice rule names a combo box");
        // Where asserts are compiled out, a field of another type passes the rule.
        return combo != nullptr && combo->currentIndex() < 0;
    }
    case RegraCritica::SemDigito: {
        const auto* mascara = qobject_cast<const CampoMascara*>(campo);
        Q_ASSERT_X(mascara != nullptr, "RegraCritica", "a digit rule names a masked field");
        return mascara != nullptr && mascara->vazio();
    }
    case RegraCritica::Especial:
        return false;
    }
    return false;
}

Falha FalhaDaRegra(const RegraCritica& regra)
{
    Falha falha = regra.mensagem.isEmpty() ? Falha::Numero(109) : Falha::Texto(regra.mensagem);
    if (regra.cor)
        falha.pinta({regra.campo});
    // Selecting needs no foco: seleciona alone still reaches focaliza, with true.
    if (regra.foco || regra.seleciona)
        falha.focaliza(regra.campo, regra.seleciona);
    return falha;
}

} // namespace zev
