#include "controls/FocoCampo.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

namespace zev {

namespace {

// How many leavings have been refused: a press that sees the count change while it gives the focus was refused.
quint64 g_recusas = 0;

// The property that marks a button that throws away what its window holds (BotaoDescarta).
constexpr char kDescarta[] = "zevDescarta";

class FocoAntesDoClique : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusOut:
            if (objeto->isWidgetType() && static_cast<QFocusEvent*>(evento)->reason() == Qt::MenuBarFocusReason &&
                qobject_cast<QMenuBar*>(objeto) == nullptr)
                m_naBarra = static_cast<QWidget*>(objeto);
            return false;
        case QEvent::FocusIn:
            if (objeto == m_naBarra)
                m_naBarra = nullptr;
            return false;
        case QEvent::MouseButtonPress:
            if (!evento->spontaneous())
                return false;
            if (objeto->isWindowType())
                return pressiona(static_cast<QWindow*>(objeto), static_cast<QMouseEvent*>(evento));
            return objeto->isWidgetType() && chega(static_cast<QWidget*>(objeto), static_cast<QMouseEvent*>(evento));
        case QEvent::MouseButtonRelease:
            if (!objeto->isWidgetType() || m_recusado == Qt::NoButton)
                return false;
            if (static_cast<QMouseEvent*>(evento)->button() == m_recusado)
                m_recusado = Qt::NoButton;
            return true;
        case QEvent::MouseButtonDblClick:
            // Also as the window has it: the double click of a refused click gives no focus either.
            return m_recusado != Qt::NoButton;
        case QEvent::MouseMove:
            return objeto->isWidgetType() && (static_cast<QMouseEvent*>(evento)->buttons() & m_recusado);
        case QEvent::ContextMenu:
            return objeto->isWidgetType() && m_recusado != Qt::NoButton &&
                   static_cast<QContextMenuEvent*>(evento)->reason() == QContextMenuEvent::Mouse;
        default:
            return false;
        }
    }

private:
    // A press the window system gives a window, before any widget has it. True when it goes no further: the second
    // press of a double click whose first press was refused.
    bool pressiona(QWindow* janela, const QMouseEvent* clique)
    {
        const QStyleHints* dicas = QGuiApplication::styleHints();
        if (m_ultimaRecusa.janela == janela && clique->button() == m_ultimaRecusa.botao &&
            clique->timestamp() - m_ultimaRecusa.tempo < quint64(dicas->mouseDoubleClickInterval()) &&
            (clique->globalPosition() - m_ultimaRecusa.ponto).manhattanLength() <= dicas->mouseDoubleClickDistance()) {
            m_ultimaRecusa.janela = nullptr;
            m_recusado = clique->button();
            return true;
        }
        m_recusado = Qt::NoButton;
        m_ultimaRecusa.janela = nullptr;
        // A message box a press's refusal shows takes presses of its own before the first reaches its control.
        if (m_pressoes.size() >= 8)
            m_pressoes.removeFirst();
        devolve(janela, clique);
        m_pressoes.append({janela, clique->timestamp(), clique->button(), clique->globalPosition(), g_recusas,
                           QApplication::focusWidget()});
        return false;
    }

    // The press reaching the widget under the pointer, once the focus is given: true when the leaving of a field
    // refused it on the way, and it goes no further.
    bool chega(const QWidget* clicado, const QMouseEvent* clique)
    {
        for (qsizetype i = m_pressoes.size() - 1; i >= 0; --i) {
            const Pressao p = m_pressoes.at(i);
            // (Told by its time and button: the place an event shows follows the pointer while a message box is up.)
            if (p.tempo != clique->timestamp() || p.botao != clique->button())
                continue;
            m_pressoes.remove(i, m_pressoes.size() - i);
            if (p.recusas == g_recusas && !voltou(clicado, p.foco))
                return false;
            m_recusado = clique->button();
            m_ultimaRecusa = {p.janela, p.botao, p.ponto, p.tempo};
            return true;
        }
        return false;
    }

    // Whether the focus the press gave the control clicked, away from the field that had it, is back in that field: its
    // leaving check refused it (the message told, the focus given back; RecusaSaida.h or the check's own).
    static bool voltou(const QWidget* clicado, const QWidget* campo)
    {
        if (campo == nullptr || campo->window()->focusWidget() != campo)
            return false;
        // The control the press gives the focus to, as the application gives it: none when the press lies on the field
        // (or on what it stands in for) or on what takes no focus.
        for (const QWidget* w = clicado; w != nullptr; w = w->parentWidget()) {
            const QWidget* f = w;
            while (f->focusProxy() != nullptr)
                f = f->focusProxy();
            if (w == campo || f == campo)
                return false;
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
                return true;
            if (w->isWindow())
                return false;
        }
        return false;
    }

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

    // The presses given to windows that have not reached their widgets yet: the refusals counted as each came, and the
    // field that had the focus.
    struct Pressao {
        QPointer<QWindow> janela;
        quint64 tempo;
        Qt::MouseButton botao;
        QPointF ponto;
        quint64 recusas;
        QPointer<QWidget> foco;
    };
    QList<Pressao> m_pressoes;

    // The button of the refused click, until it is let go: what the click does goes nowhere.
    Qt::MouseButton m_recusado = Qt::NoButton;

    // The last refused press, which a second press makes a double click of.
    struct {
        QPointer<QWindow> janela;
        Qt::MouseButton botao = Qt::NoButton;
        QPointF ponto;
        quint64 tempo = 0;
    } m_ultimaRecusa;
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

bool CliqueEmNada(const QWidget* alvo, QPoint ponto)
{
    // The title bar and the frame of a screen of the work area, which move and size it.
    if (qobject_cast<const QMdiSubWindow*>(alvo) != nullptr)
        return true;
    // A tab strip where no tab lies, or on the tab shown.
    if (const auto* abas = qobject_cast<const QTabBar*>(alvo);
        abas != nullptr && !(abas->focusPolicy() & Qt::ClickFocus) && abas->isEnabled()) {
        const int aba = abas->tabAt(ponto);
        return aba < 0 || aba == abas->currentIndex();
    }
    // A control the click gives the focus to, the one clicked or one holding it, is entered.
    for (const QWidget* w = alvo; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return false;
        if (w->isWindow())
            break;
    }
    if (!alvo->isEnabled() || alvo->isWindow())
        return true;
    // A label acts where its text is selected with the mouse or shows a link to follow: a plain text's label (a status
    // bar's panel, which takes links by default) does nothing with a click.
    if (const auto* rotulo = qobject_cast<const QLabel*>(alvo)) {
        const Qt::TextInteractionFlags modos = rotulo->textInteractionFlags();
        const bool rico = rotulo->textFormat() == Qt::RichText ||
                          (rotulo->textFormat() == Qt::AutoText && Qt::mightBeRichText(rotulo->text()));
        return !(modos & Qt::TextSelectableByMouse) && !(rico && (modos & Qt::LinksAccessibleByMouse));
    }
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

void RecusaClique()
{
    ++g_recusas;
}

void BotaoDescarta(QAbstractButton* botao)
{
    botao->setFocusPolicy(Qt::TabFocus);
    botao->setProperty(kDescarta, true);
}

bool DescartaAoClicar(const QWidget* alvo)
{
    return alvo != nullptr && alvo->property(kDescarta).toBool();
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
