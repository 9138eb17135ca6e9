#include "controls/RecusaSaida.h"

#include "controls/FocoCampo.h"

#include "platform/Mensagens.h"

#include <QApplication>
#include <QList>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QWidget>

namespace zev {

namespace {

bool g_recusando = false;

// The windows where a field's leaving check runs, or a refusal puts the focus.
QList<const QWidget*> g_janelasEmSaida;

// Whether the field loses the focus because the window that holds it (its own window, or the screen in the main
// window's sub-window) is closing or hidden: the user did not leave the field, so nothing of its leaving runs. A
// sub-window closes the screen it holds first, and the screen's fields lose the focus as it hides.
bool SaiComAJanela(const QWidget* campo)
{
    for (const QWidget* w = campo; w != nullptr; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr)
            return !w->isVisible();
    return false;
}

// The screen of the main window's work area a widget lies on: the sub-window that holds it.
const QMdiSubWindow* Subjanela(const QWidget* w)
{
    for (; w != nullptr; w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// Whether the field's screen is being put to the back of the work area, as another screen opens or is brought
// forward: to the user that is another window, which leaves the field as it is, to be checked when it is left on its
// own screen. (A click into another screen leaves the field first, as a click on its own screen does.)
bool VaiParaOutraTela(const QWidget* campo)
{
    const QMdiSubWindow* propria = Subjanela(campo);
    return propria != nullptr && !(propria->windowState() & Qt::WindowActive);
}

} // namespace

SaidaCampo::SaidaCampo(const QWidget* campo, const QFocusEvent* evento)
{
    if (EntraOuSai(evento))
        entra(campo);
}

SaidaCampo::SaidaCampo(const QWidget* campo)
{
    entra(campo);
}

void SaidaCampo::entra(const QWidget* campo)
{
    if (SaiComAJanela(campo) || VaiParaOutraTela(campo))
        return;
    const QWidget* janela = campo->window();
    if (g_janelasEmSaida.contains(janela))
        return;
    m_janela = janela;
    g_janelasEmSaida << janela;
}

SaidaCampo::~SaidaCampo()
{
    if (m_janela != nullptr)
        g_janelasEmSaida.removeOne(m_janela);
}

bool RecusaSaida(QWidget* campo, const QString& texto, int estilo, const QString& titulo)
{
    if (g_recusando)
        return false;
    const QScopedValueRollback<bool> recusando(g_recusando, true);
    platform::MsgBox(texto, estilo, titulo);
    DevolveFoco(campo);
    return true;
}

void DevolveFoco(QWidget* campo)
{
    // The click that left the field, if one did, does nothing more.
    RecusaClique();
    const FocoDeRecusa devolvendo(campo);
    campo->setFocus(Qt::OtherFocusReason);
}

FocoDeRecusa::FocoDeRecusa(const QWidget* controle) : m_janela(controle->window())
{
    g_janelasEmSaida << m_janela;
}

FocoDeRecusa::~FocoDeRecusa()
{
    g_janelasEmSaida.removeOne(m_janela);
}

bool DeixaCampo(const QWidget* controle)
{
    QWidget* campo = QApplication::focusWidget();
    if (campo == nullptr || !controle->isAncestorOf(campo))
        return true;
    campo->clearFocus();
    // A refusal gives the focus back (or puts it where its message says); a field taken leaves nothing focused.
    if (QApplication::focusWidget() != nullptr)
        return false;
    campo->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace zev
