#pragma once
// The user's mouse and keyboard on a window with the program's menu bar, and the ways a menu of the bar opened over a
// field is closed: Esc (once, or twice from a submenu), a click on its title again, a click on the field or on a part
// of the window that takes no focus, Alt, the letter of one of its items, and a menu opened from the keyboard left with
// Esc twice. On an X server the pointer and the keys are the server's own, sent through XTEST (bench/EntradaX.h, which
// the test program builds in), a key of the keypad (Qt::KeypadModifier) on a key of its own that types its symbol
// whatever Num Lock says; elsewhere the test library's events go to the windows.

#include "AjudaTela.h"
#include "EntradaX.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <cstdint>
#include <functional>

namespace zev::teste {

// The user's mouse and keyboard: the X server's, through XTEST, on X; the test library's events elsewhere.
class Maos {
public:
    // Empty when ready; why not otherwise.
    QString prepara()
    {
        m_x = QGuiApplication::platformName() == u"xcb";
        return m_x ? m_entrada.conecta(qEnvironmentVariable("DISPLAY")) : QString();
    }
    // The program's window the server's answers are asked through.
    void naJanela(const QWidget* janela) { m_janela = janela; }

    // `alvo`: the widget the click is meant for, whose window takes the test library's click where no window lies
    // under the point.
    void clica(QPoint ponto, const QWidget* alvo = nullptr)
    {
        if (m_x) {
            m_entrada.move(ponto);
            m_entrada.clica();
        } else {
            QWindow* janela = janelaDoMouse(ponto);
            if (janela == nullptr && alvo != nullptr)
                janela = alvo->window()->windowHandle();
            if (janela == nullptr)
                qFatal("no window takes the click");
            QTest::mouseClick(janela, Qt::LeftButton, {}, janela->mapFromGlobal(ponto));
        }
        assenta();
    }
    void clica(const QWidget* alvo, QPoint ponto) { clica(alvo->mapToGlobal(ponto), alvo); }
    void clica(const QWidget* alvo) { clica(alvo, alvo->rect().center()); }
    // Two clicks at a point of the widget, as quick as a double click.
    void duploClique(QWidget* alvo, QPoint ponto)
    {
        if (m_x) {
            m_entrada.move(alvo->mapToGlobal(ponto));
            m_entrada.clica();
            m_entrada.clica();
        } else {
            QTest::mouseDClick(alvo, Qt::LeftButton, {}, ponto);
        }
        assenta();
    }

    void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        if (m_x) {
            // The left Ctrl, Alt or Shift held around the key.
            const uint32_t modificador = modificadores & Qt::ControlModifier ? 0xffe3
                                         : modificadores & Qt::AltModifier   ? 0xffe9
                                         : modificadores & Qt::ShiftModifier ? 0xffe1
                                                                             : 0;
            if (modificador != 0)
                m_entrada.tecla(modificador, true);
            if (modificadores & Qt::KeypadModifier) {
                // A key of the keypad: on a key of its own, which types its symbol whatever Num Lock says.
                if (!m_entrada.teclaPropria(simboloDoTeclado(tecla), true) ||
                    !m_entrada.teclaPropria(simboloDoTeclado(tecla), false))
                    qFatal("the X server's keyboard has no key free for the keypad's");
            } else {
                m_entrada.tecla(simbolo(tecla), true);
                m_entrada.tecla(simbolo(tecla), false);
            }
            if (modificador != 0)
                m_entrada.tecla(modificador, false);
        } else if (tecla == Qt::Key_Alt) {
            QTest::simulateEvent(janelaDoTeclado(), true, Qt::Key_Alt, Qt::AltModifier, QString(), false);
            QTest::simulateEvent(janelaDoTeclado(), false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
        } else {
            QTest::keyClick(janelaDoTeclado(), tecla, modificadores);
        }
        assenta();
    }
    // Whether the keys sent now reach the window: on X, the server sends them to it (a program's own idea of its active
    // window may run ahead of the server's on a busy machine).
    bool tecladoEm(const QWidget* janela)
    {
        return !m_x || m_entrada.focoDoTeclado() == static_cast<uint32_t>(janela->window()->winId());
    }
    // Alt pressed and let go alone over a field: the menu bar takes the focus, to be worked from the keyboard.
    // Offscreen the key goes as the test library clicks it, its press without the modifier it is (a menu open closes on
    // tecla(Qt::Key_Alt)).
    void altSozinho()
    {
        if (m_x) {
            tecla(Qt::Key_Alt);
            return;
        }
        QTest::keyClick(janelaDoTeclado(), Qt::Key_Alt);
        assenta();
    }
    void digita(const QString& texto)
    {
        for (const QChar c : texto)
            tecla(Qt::Key(c.toUpper().unicode()));
    }
    // Notches of the wheel turned over the middle of the widget, one after the other as a hand turns it, up or down:
    // offscreen, each the wheel event the window system gives to the widget under the point.
    void roda(const QWidget* alvo, bool paraCima, int entalhes = 1)
    {
        const QPoint local = alvo->rect().center();
        const QPoint global = alvo->mapToGlobal(local);
        if (m_x)
            m_entrada.move(global);
        for (int n = 0; n < entalhes; ++n) {
            if (m_x) {
                m_entrada.roda(paraCima);
                continue;
            }
            QWidget* sob = alvo->childAt(local);
            QWidget* destino = sob != nullptr ? sob : const_cast<QWidget*>(alvo);
            QWheelEvent giro(
                destino->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                QPoint(0, paraCima ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&giro);
            qApp->notify(destino, &giro);
        }
        assenta();
    }
    // A small letter typed after a dead key (the accent keys of a Brazilian keyboard: Qt::Key_Dead_Acute, _Tilde,
    // _Circumflex, _Grave, _Diaeresis): on X the server's dead key, on a key of its own, then the letter, which the
    // program's input method makes one accented character of; elsewhere, where no input method is, that character
    // given to the control that has the focus as an input method gives it.
    void acentua(Qt::Key morta, QChar letra)
    {
        if (m_x) {
            // The X symbols of the dead keys stand in Qt's order from dead_grave's.
            const uint32_t simbolo = 0xfe50 + static_cast<uint32_t>(morta - Qt::Key_Dead_Grave);
            if (!m_entrada.teclaPropria(simbolo, true) || !m_entrada.teclaPropria(simbolo, false))
                qFatal("the X server's keyboard has no key free for the dead key");
            assenta();
            tecla(Qt::Key(letra.toUpper().unicode()));
            return;
        }
        static const QHash<int, QChar> marcas{{Qt::Key_Dead_Grave, QChar(0x300)},
                                              {Qt::Key_Dead_Acute, QChar(0x301)},
                                              {Qt::Key_Dead_Circumflex, QChar(0x302)},
                                              {Qt::Key_Dead_Tilde, QChar(0x303)},
                                              {Qt::Key_Dead_Diaeresis, QChar(0x308)}};
        QInputMethodEvent composto;
        composto.setCommitString((QString(letra) + marcas.value(morta)).normalized(QString::NormalizationForm_C));
        if (QObject* foco = QGuiApplication::focusObject())
            QCoreApplication::sendEvent(foco, &composto);
        assenta();
    }
    // The top-level window closed as the window system closes it on its title bar's close button or Alt+F4: on X the
    // window manager's message, which no window manager sends on the test's server; elsewhere the close event the
    // platform hands the window.
    void fechaJanela(const QWidget* janela)
    {
        if (m_x) {
            m_entrada.pedeFechamento(static_cast<uint32_t>(janela->window()->winId()));
        } else {
            QCloseEvent fecho;
            QCoreApplication::sendEvent(janela->window()->windowHandle(), &fecho);
        }
        assenta();
    }

private:
    static uint32_t simbolo(Qt::Key tecla)
    {
        switch (tecla) {
        case Qt::Key_Escape:
            return 0xff1b;
        case Qt::Key_Alt:
            return 0xffe9;
        case Qt::Key_F2:
            return 0xffbf;
        case Qt::Key_F4:
            return 0xffc1;
        case Qt::Key_Backtab:
            return 0xff09;
        case Qt::Key_Tab:
            return 0xff09;
        case Qt::Key_Return:
            return 0xff0d;
        case Qt::Key_Backspace:
            return 0xff08;
        case Qt::Key_Home:
            return 0xff50;
        case Qt::Key_Up:
            return 0xff52;
        case Qt::Key_Down:
            return 0xff54;
        case Qt::Key_PageUp:
            return 0xff55;
        case Qt::Key_PageDown:
            return 0xff56;
        case Qt::Key_End:
            return 0xff57;
        default:
            // The letters and digits: their symbols are their small characters.
            return QChar(tecla).toLower().unicode();
        }
    }
    // The keypad's keys: its digits, and its decimal key as the keymaps give it, KP_Decimal (a point) or KP_Separator
    // (the comma of a Brazilian keypad).
    static uint32_t simboloDoTeclado(Qt::Key tecla)
    {
        if (tecla == Qt::Key_Comma)
            return 0xffac;
        if (tecla == Qt::Key_Period)
            return 0xffae;
        return 0xffb0 + static_cast<uint32_t>(tecla - Qt::Key_0);
    }
    // The window under the point takes the test library's click (an open menu takes it from there, as its grab does).
    static QWindow* janelaDoMouse(QPoint ponto)
    {
        if (QWidget* menu = QApplication::activePopupWidget(); menu != nullptr && menu->geometry().contains(ponto))
            return menu->windowHandle();
        QWindow* janela = QGuiApplication::topLevelAt(ponto);
        return janela != nullptr ? janela : QGuiApplication::focusWindow();
    }
    static QWindow* janelaDoTeclado()
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu->windowHandle();
        // A platform without a window system may leave no window with the focus after a menu closed: the keys go to
        // the active one then.
        if (QWindow* janela = QGuiApplication::focusWindow())
            return janela;
        return QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->windowHandle() : nullptr;
    }
    // The events taken in and their work done: on X, every event the server sent the program for them, and those that
    // came of what the program did on them.
    void assenta()
    {
        if (!m_x) {
            QTest::qWait(10);
            return;
        }
        if (!m_entrada.assentaAqui(static_cast<uint32_t>(m_janela->winId()), kEsperaJanelaMs))
            qFatal("the X server did not answer");
    }

    bool m_x = false;
    const QWidget* m_janela = nullptr;
    bench::EntradaX m_entrada;
};

// What the program did on the events sent so far holds within a while (on X they come through the server, and a busy
// machine may take its time over them).
inline bool Espera(const std::function<bool()>& condicao, int esperaMs = kEsperaJanelaMs)
{
    return QTest::qWaitFor(condicao, esperaMs);
}

inline bool EsperaMenu(bool aberto, int esperaMs = kEsperaJanelaMs)
{
    return Espera([aberto] { return (QApplication::activePopupWidget() != nullptr) == aberto; }, esperaMs);
}

// The ways a menu of the bar is closed, as FechaMenu names them.
inline const QStringList kFechosMenu{QStringLiteral("Esc"),    QStringLiteral("Esc Esc"),    QStringLiteral("title"),
                                     QStringLiteral("field"),  QStringLiteral("status bar"), QStringLiteral("Alt"),
                                     QStringLiteral("letter"), QStringLiteral("keyboard")};

// Where the user works a menu bar's menus over a field: the bar (its menus as the program makes them), the field with
// the keys and the point of it the user clicks, and a part of the window that takes no focus.
struct LugarDoMenu {
    QMenuBar* barra;
    QWidget* campo;
    QPoint pontoNoCampo;
    QWidget* semFoco;

    QMenu* menu(const char* nome) const { return barra->findChild<QMenu*>(QString::fromLatin1(nome)); }
    // The centre of a menu's title on the menu bar.
    QPoint titulo(const char* nome) const
    {
        return barra->mapToGlobal(barra->actionGeometry(menu(nome)->menuAction()).center());
    }
};

// A menu of the bar opened with the mouse (a submenu of the help menu for "Esc Esc"), or from the keyboard (Alt+Z) for
// "keyboard", then closed the way named (kFechosMenu). The letter is that of Verificar Pendências, which chooses it.
// Opened from the keyboard, Esc goes back to the menu bar's title, as the bar is worked from the keyboard, and a second
// Esc leaves it. Empty once the menu is closed; what went otherwise.
inline QString FechaMenu(Maos& maos, const LugarDoMenu& lugar, const QString& fecho, int esperaMs = kEsperaJanelaMs)
{
    const char* menu = fecho == u"Esc Esc" ? "mnuAjuda" : "mnuZev";
    if (fecho == u"keyboard")
        maos.tecla(Qt::Key_Z, Qt::AltModifier);
    else
        maos.clica(lugar.titulo(menu), lugar.barra);
    if (!EsperaMenu(true, esperaMs))
        return QStringLiteral("the menu did not open");
    if (fecho == u"keyboard") {
        maos.tecla(Qt::Key_Escape);
        if (!Espera([] { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr; }, esperaMs))
            return QStringLiteral("Esc did not leave the menu bar with the keys");
        if (QApplication::activePopupWidget() != nullptr)
            return QStringLiteral("Esc left the menu open");
        maos.tecla(Qt::Key_Escape);
    } else if (fecho == u"Esc Esc") {
        QMenu* ajuda = lugar.menu(menu);
        QMenu* sub = lugar.menu("mnuAjudaDicas");
        maos.clica(ajuda, ajuda->actionGeometry(sub->menuAction()).center());
        if (!Espera([sub] { return QApplication::activePopupWidget() == sub; }, esperaMs))
            return QStringLiteral("the submenu did not open");
        maos.tecla(Qt::Key_Escape);
        if (!Espera([ajuda] { return QApplication::activePopupWidget() == ajuda; }, esperaMs))
            return QStringLiteral("Esc did not go back to the menu");
        maos.tecla(Qt::Key_Escape);
    } else if (fecho == u"Esc") {
        maos.tecla(Qt::Key_Escape);
    } else if (fecho == u"title") {
        maos.clica(lugar.titulo(menu), lugar.barra);
    } else if (fecho == u"field") {
        maos.clica(lugar.campo, lugar.pontoNoCampo);
    } else if (fecho == u"status bar") {
        maos.clica(lugar.semFoco);
    } else if (fecho == u"Alt") {
        maos.tecla(Qt::Key_Alt);
    } else {
        maos.tecla(Qt::Key_P);
    }
    if (!EsperaMenu(false, esperaMs))
        return QStringLiteral("the menu did not close");
    return {};
}

} // namespace zev::teste
