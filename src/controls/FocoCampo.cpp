#include "controls/FocoCampo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QWidget>

namespace zev {

MovimentoFoco Movimento(const QFocusEvent* evento)
{
    switch (evento->reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        return MovimentoFoco::Passagem;
    default:
        break;
    }
    // A list's drop-down opened for the first time takes the focus into itself as a plain focus change, after the
    // popup's own.
    if (QApplication::activePopupWidget() != nullptr)
        return MovimentoFoco::Passagem;
    switch (evento->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return MovimentoFoco::Usuario;
    default:
        return MovimentoFoco::Programa;
    }
}

bool EntraOuSaiDe(const QWidget* controle, const QWidget* outro)
{
    return outro != nullptr && outro->window() == controle->window() &&
           qobject_cast<const QMenuBar*>(outro) == nullptr && QApplication::activePopupWidget() == nullptr;
}

} // namespace zev
