#pragma once
// What the screen tests read off a screen and its messages, in one place: the messages shown, the state of
// the tool bar's four buttons, the control that has the focus, the items of a list; the answer to a modal
// window once it shows; and a picture of a window for a look at its layout.

#include "MensagensRoteirizadas.h"
#include "ProgramaTeste.h"
#include "controls/TelaCapitulo.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zev::teste {

// The texts of the messages shown, in order.
inline QStringList Textos(const RoteiroMensagens& mensagens)
{
    QStringList textos;
    for (const platform::MessageRequest& m : mensagens.mostradas())
        textos << m.text;
    return textos;
}

// Each message shown as "title: text".
inline QStringList TitulosETextos(const RoteiroMensagens& mensagens)
{
    QStringList textos;
    for (const platform::MessageRequest& m : mensagens.mostradas())
        textos << m.title + QStringLiteral(": ") + m.text;
    return textos;
}

// Each message shown as its icon's number and its text ("64 Registro incluído."), after a line "title …: "
// when its title is not the screen's; the record is emptied for the next look.
inline QStringList IconesETextos(RoteiroMensagens& mensagens, const QString& titulo)
{
    QStringList textos;
    for (const platform::MessageRequest& m : mensagens.mostradas()) {
        if (m.title != titulo)
            textos << QStringLiteral("title %1: ").arg(m.title);
        textos << QString::number(m.icon()) + u' ' + m.text;
    }
    mensagens.limpa();
    return textos;
}

// New, Save, Delete and Undo of a tool bar, "1" enabled and "0" not ("1010"); `botao` gives the action of a
// button's index (1, 3, 5, 7).
template <class Botao> QString EstadoBotoes(Botao botao)
{
    QString estado;
    for (int indice : {1, 3, 5, 7})
        estado += botao(indice)->isEnabled() ? u'1' : u'0';
    return estado;
}

inline QString Botoes(const TelaCapitulo* tela)
{
    return EstadoBotoes([tela](int indice) { return tela->botao(indice); });
}

// The name of the control that has the focus; an inner control that stands in for its parent (its focus
// proxy) is named by the parent.
inline QString Foco()
{
    const QWidget* w = QApplication::focusWidget();
    while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// The control, or one inside it, has the focus.
inline bool TemFoco(const QWidget* controle)
{
    const QWidget* foco = QApplication::focusWidget();
    return foco != nullptr && (foco == controle || controle->isAncestorOf(foco));
}

// The texts of a list's items, in order.
inline QStringList Itens(const QListWidget* lista)
{
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << lista->item(i)->text();
    return itens;
}

// How long a test waits for a window before it gives up: only a fault waits that long, so a slow machine
// never reaches it.
inline constexpr int kEsperaJanelaMs = 30000;

// Runs `acao` on the modal window once it shows, looking for it at every turn of the event loop. One still
// open long after is closed and the test fails, so no test hangs on it; when `exigido`, the test fails too
// if none showed while `contexto` lived. The timers die with `contexto`, so none outlives its test. With `aceita`,
// only a window it accepts is the one awaited: another modal one (the opener itself, when it is modal and the
// event loop turns before the awaited window opens) is left alone.
inline void AoMostrarModal(QObject* contexto, std::function<void(QWidget*)> acao, bool exigido = false,
                           std::function<bool(QWidget*)> aceita = {})
{
    auto* espera = new QTimer(contexto);
    espera->setInterval(10);
    auto mostrou = std::make_shared<bool>(false);
    QObject::connect(espera, &QTimer::timeout, contexto, [espera, acao, mostrou, aceita] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (dialogo != nullptr && (!aceita || aceita(dialogo))) {
            espera->stop();
            *mostrou = true;
            acao(dialogo);
        }
    });
    espera->start();
    QTimer::singleShot(kEsperaJanelaMs, contexto, [] {
        if (QWidget* aberto = QApplication::activeModalWidget()) {
            aberto->close();
            QFAIL("the dialog stayed open");
        }
    });
    if (exigido)
        QObject::connect(contexto, &QObject::destroyed, [mostrou] {
            if (!*mostrou)
                QFAIL("no dialog showed");
        });
}

// While it lives, every modal window that shows is turned down, looked for every `intervaloMs`: a dialog rejected,
// another window closed. For sweeps that look at a screen, not at the questions and notices it asks on the way.
class RecusaModais {
public:
    explicit RecusaModais(int intervaloMs = 20)
    {
        m_timer.setInterval(intervaloMs);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [] {
            if (QWidget* aberto = QApplication::activeModalWidget()) {
                if (auto* dialogo = qobject_cast<QDialog*>(aberto))
                    dialogo->reject();
                else
                    aberto->close();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Renders the window, once what is pending on it has run, for a look at its layout: into the folder that
// ZEV_CAPTURAS names, otherwise into a temporary one.
inline void Captura(QWidget* janela, const QString& nome)
{
    QVERIFY(QTest::qWaitForWindowExposed(janela->window(), kEsperaJanelaMs));
    QCoreApplication::processEvents();
    const QString destino = qEnvironmentVariable("ZEV_CAPTURAS");
    QTemporaryDir temporaria(modeloPastaTemporaria());
    const QDir pasta(destino.isEmpty() ? temporaria.path() : destino);
    QVERIFY(pasta.exists() || QDir().mkpath(pasta.path()));
    QVERIFY(janela->grab().save(pasta.filePath(nome + QStringLiteral(".png"))));
}

} // namespace zev::teste
