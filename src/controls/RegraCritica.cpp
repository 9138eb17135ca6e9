#include "controls/RegraCritica.h"

#include "controls/CampoMascara.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"

#include <QComboBox>
#include <QMetaProperty>

namespace zev {

bool RegraFalha(const RegraCritica& regra, const QWidget* campo)
{
    switch (regra.verificacao) {
    case RegraCritica::TextoVazio:
        return campo->metaObject()->userProperty().read(campo).toString().isEmpty();
    case RegraCritica::SemEscolha: {
        if (const auto* lista = qobject_cast<const UCComboBox*>(campo))
            return lista->ListIndex() < 0;
        const auto* combo = qobject_cast<const QComboBox*>(campo);
        Q_ASSERT_X(combo != nullptr, "RegraCritica", "a choice rule names a combo box");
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

QColor CorFundoCampo(const QWidget* campo)
{
    return g.glngCorFundo.isValid() ? g.glngCorFundo : campo->palette().color(QPalette::ToolTipBase);
}

QColor CorErroCampo()
{
    return g.glngCorErro.isValid() ? g.glngCorErro : QColor(0xFF, 0xFF, 0x80);
}

void PintaFundo(QWidget* campo, const QColor& cor)
{
    if (auto* lista = qobject_cast<UCComboBox*>(campo)) {
        lista->setBackColor(cor);
        return;
    }
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, cor);
    campo->setPalette(p);
}

void PintaMoldura(QWidget* controle, const QColor& cor)
{
    QPalette p = controle->palette();
    p.setColor(QPalette::Window, cor);
    controle->setPalette(p);
    controle->setAutoFillBackground(true);
}

} // namespace zev
