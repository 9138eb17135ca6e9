#include "controls/RecusaSaida.h"

#include "platform/Mensagens.h"

#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QWidget>

namespace zev {

namespace {

bool g_recusando = false;

} // namespace

bool RecusaSaida(QWidget* campo, const QString& texto, int estilo, const QString& titulo)
{
    if (g_recusando)
        return false;
    const QScopedValueRollback<bool> recusando(g_recusando, true);
    platform::MsgBox(texto, estilo, titulo);
    campo->setFocus(Qt::OtherFocusReason);
    return true;
}

bool SaiComAJanela(const QWidget* campo)
{
    // A sub-window closes the screen it holds first, and the screen's fields lose the focus as it hides.
    for (const QWidget* w = campo; w != nullptr; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr)
            return !w->isVisible();
    return false;
}

} // namespace zev
