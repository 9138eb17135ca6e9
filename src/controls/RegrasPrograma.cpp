// The rules of the whole program over its controls, whoever made them: each is one filter of the application, and all
// are installed here, once, as the application is built (the program's, and every test program's), before any window
// or control is made:
//
// - the mouse wheel over a list or a spin box (RodaMouse.h);
// - the keypad's decimal key in a control that takes figures (teclado::VirgulaNoTeclado, Teclado.h);
// - Ctrl+Tab and Ctrl+Shift+Tab through a tab control's tabs (AbasTela.h);
// - a paste into a multi-line box of an empty clipboard (below).
//
// Seen before every control's own filters and handlers, they see an event after the filters of the application that
// a window, a grid's cell edit or a message box installs while it lasts.
//
// Nothing calls this object, and a static link leaves out of a library the objects nothing asks for: the controls'
// library asks for it by name in every program it is linked into (src/CMakeLists.txt).
#include "controls/AbasTela.h"
#include "controls/RodaMouse.h"
#include "controls/Teclado.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zev {

namespace {

// Ctrl+V or the middle button in a multi-line box while the window system's clipboard holds nothing (no program owns
// it, as after a start of the desktop) ends the program on an X server: Qt's text box reads a format the empty
// clipboard does not have. There is nothing to paste: the key or the click pastes nothing and goes no further.
class ColagemDeNada : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::KeyPress && tipo != QEvent::MouseButtonRelease)
            return false;
        QClipboard::Mode modo = QClipboard::Clipboard;
        QObject* caixa = objeto;
        if (tipo == QEvent::KeyPress) {
            if (!static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste))
                return false;
        } else {
            // The click goes to the box's viewport.
            const auto* area = qobject_cast<QAbstractScrollArea*>(objeto->parent());
            if (static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton || area == nullptr ||
                area->viewport() != objeto)
                return false;
            modo = QClipboard::Selection;
            caixa = objeto->parent();
        }
        const auto* linhas = qobject_cast<QPlainTextEdit*>(caixa);
        const auto* rico = qobject_cast<QTextEdit*>(caixa);
        if ((linhas == nullptr || linhas->isReadOnly()) && (rico == nullptr || rico->isReadOnly()))
            return false;
        const QMimeData* dados = QGuiApplication::clipboard()->mimeData(modo);
        return dados == nullptr || dados->formats().isEmpty();
    }
};

void InstalaRegrasPrograma()
{
    auto* aplicacao = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (aplicacao == nullptr)
        return;
    for (QObject* regra : {NovaRegraRoda(aplicacao), teclado::NovaRegraTeclaDecimal(aplicacao),
                           NovaTrocaDeAba(aplicacao), static_cast<QObject*>(new ColagemDeNada(aplicacao))})
        aplicacao->installEventFilter(regra);
}

Q_COREAPP_STARTUP_FUNCTION(InstalaRegrasPrograma)

} // namespace

} // namespace zev

// The name the link asks for.
extern "C" void zev_regras_programa() {}
