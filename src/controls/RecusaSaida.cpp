#include "controls/RecusaSaida.h"

#include "platform/Mensagens.h"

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

} // namespace zev
