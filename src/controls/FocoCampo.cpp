#include "controls/FocoCampo.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

namespace zev {

namespace {

class FocoAntesDoClique : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusOut && objeto->isWidgetType() &&
            static_cast<QFocusEvent*>(evento)->reason() == Qt::MenuBarFocusReason &&
            qobject_cast<QMenuBar*>(objeto) == nullptr)
            m_naBarra = static_cast<QWidget*>(objeto);
        else if (evento->type() == QEvent::FocusIn && objeto == m_naBarra)
            m_naBarra = nullptr;
        else if (evento->type() == QEvent::MouseButtonPress && objeto->isWindowType() && evento->spontaneous())
            devolve(static_cast<QWindow*>(objeto), static_cast<QMouseEvent*>(evento));
        return false;
    }

private:
    void devolve(const QWindow* janela, const QMouseEvent* clique)
    {
        if (QApplication::activePopupWidget() != nullptr)
            return;
        QWidget* topo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == janela)
                topo = w;
        // Only a window the user works in takes the activation from a click: no tool tip, splash or note.
        if (topo == nullptr || !topo->isVisible() ||
            (topo->windowType() != Qt::Window && topo->windowType() != Qt::Dialog) ||
            (topo->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return;
        const QWidget* modal = QApplication::activeModalWidget();
        if (topo != QApplication::activeWindow() && (modal == nullptr || modal == topo)) {
            // The activation as the program takes it, at once, and as the window system is asked for it.
            QApplication::setActiveWindow(topo);
            topo->activateWindow();
        }
        const auto* barra = qobject_cast<const QMenuBar*>(QApplication::focusWidget());
        if (barra != nullptr && barra->window() == topo && m_naBarra && m_naBarra->window() == topo &&
            m_naBarra->isVisible() && m_naBarra->isEnabled() &&
            !barra->rect().contains(barra->mapFromGlobal(clique->globalPosition().toPoint())))
            m_naBarra->setFocus(Qt::MenuBarFocusReason);
    }

    // The widget the menu bar took the focus from as it was worked from the keyboard.
    QPointer<QWidget> m_naBarra;
};

} // namespace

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

bool CliqueEmNada(const QWidget* alvo)
{
    // A control the click gives the focus to, the one clicked or one holding it, is entered.
    for (const QWidget* w = alvo; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return false;
        if (w->isWindow())
            break;
    }
    if (!alvo->isEnabled() || alvo->isWindow())
        return true;
    if (const auto* rotulo = qobject_cast<const QLabel*>(alvo))
        return !(rotulo->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse));
    if (const auto* moldura = qobject_cast<const QGroupBox*>(alvo))
        return !moldura->isCheckable();
    if (const auto* barra = qobject_cast<const QToolBar*>(alvo))
        return !barra->isMovable();
    if (qobject_cast<const QStatusBar*>(alvo) != nullptr)
        return true;
    const QWidget* pai = alvo->parentWidget();
    // A screen of the work area, its own background.
    if (qobject_cast<const QMdiSubWindow*>(pai) != nullptr)
        return true;
    // The work area around the screens, or the background a scrolled page lies on; a list's or a text box's inner
    // area acts.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(pai); area != nullptr && area->viewport() == alvo)
        return qobject_cast<const QMdiArea*>(area) != nullptr || qobject_cast<const QScrollArea*>(area) != nullptr;
    // What holds controls and draws nothing of its own: a frame, a stack of pages, a page.
    const char* classe = alvo->metaObject()->className();
    return qstrcmp(classe, "QWidget") == 0 || qstrcmp(classe, "QFrame") == 0 || qstrcmp(classe, "QStackedWidget") == 0;
}

bool EntraOuSaiDe(const QWidget* controle, const QWidget* outro)
{
    return outro != nullptr && outro->window() == controle->window() &&
           qobject_cast<const QMenuBar*>(outro) == nullptr && QApplication::activePopupWidget() == nullptr;
}

QObject* NovaRegraFocoAntesDoClique(QObject* aplicacao)
{
    return new FocoAntesDoClique(aplicacao);
}

} // namespace zev
