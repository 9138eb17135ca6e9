#include "controls/RecusaSaida.h"

#include "platform/Mensagens.h"

#include <QFocusEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QWidget>

namespace zev {

namespace {

bool g_recusando = false;

// The windows where a field's leaving check runs, or the focus goes back to a refused field.
QList<const QWidget*> g_janelasEmSaida;

// Holds the window while a leaving check or a giving back runs in it.
class JanelaEmSaida {
public:
    explicit JanelaEmSaida(const QWidget* janela) : m_janela(janela) { g_janelasEmSaida << janela; }
    ~JanelaEmSaida() { g_janelasEmSaida.removeOne(m_janela); }
    JanelaEmSaida(const JanelaEmSaida&) = delete;
    JanelaEmSaida& operator=(const JanelaEmSaida&) = delete;

private:
    const QWidget* m_janela;
};

} // namespace

SaidaCampo::SaidaCampo(const QWidget* campo, const QFocusEvent* evento)
    : SaidaCampo(evento->reason() == Qt::PopupFocusReason || evento->reason() == Qt::ActiveWindowFocusReason ? nullptr
                                                                                                             : campo)
{
}

SaidaCampo::SaidaCampo(const QWidget* campo)
{
    if (campo == nullptr || SaiComAJanela(campo))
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
    const JanelaEmSaida devolvendo(campo->window());
    campo->setFocus(Qt::OtherFocusReason);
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
