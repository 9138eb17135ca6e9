#pragma once
// A user's hands and eyes on an X server: the pointer moved and its buttons pressed through the XTEST extension (the
// events reach the program as a real mouse's do), the top-level windows on the screen, a part of the screen read
// back, and the wait for a program to have taken in what was sent and to be idle again.

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace zev::bench {

class EntradaX {
public:
    // A top-level window mapped on the screen; override-redirect ones are the tooltips and the menus.
    struct Janela {
        uint32_t id = 0;
        QRect geometria;
        bool sobreposta = false;
    };

    EntradaX();
    ~EntradaX();
    EntradaX(const EntradaX&) = delete;
    EntradaX& operator=(const EntradaX&) = delete;

    // Empty when connected and the server has XTEST; the reason otherwise.
    QString conecta(const QString& display);

    // The pointer moved to a point of the screen (one step of a hand's move); where it is now.
    void move(QPoint ponto);
    QPoint ponteiro();
    // A click of the left button where the pointer is; a notch of the wheel (up or down) there; a sideways notch (a
    // tilted wheel, to the left or the right) there.
    void clica();
    void roda(bool paraCima);
    void rodaDeLado(bool paraEsquerda);
    // A key of the keyboard going down or up, named by its X key symbol (0xff1b Esc, 0xffe3 the left Ctrl, 0x61 the A);
    // false when the server's keyboard has no key for it.
    bool tecla(uint32_t simbolo, bool abaixo);
    // The same on a key of its own for the symbol: a key the server's keyboard leaves without symbols is given that
    // one alone the first time, so that it types it whatever the locks are (a keypad's key, which gives its digit or
    // its decimal separator only with Num Lock on, and which a keymap may make type another symbol: KP_Separator, the
    // comma, on a Brazilian keypad); false when no key is free.
    bool teclaPropria(uint32_t simbolo, bool abaixo);
    // The window's close as a window manager asks it when its title bar's close button is pressed or Alt+F4 typed: the
    // WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol sent to the top-level window.
    void pedeFechamento(uint32_t janela);
    // Returns once the server has taken in every event sent so far (it passes them on to the program in their order).
    void sincroniza();
    // The window the server sends the keys to now (0: none).
    uint32_t focoDoTeclado();

    QList<Janela> janelas();
    // A part of the screen as shown, to compare with another server's.
    QImage imagem(const QRect& parte);

    // Waits until the program of the window (a process of this machine) has read every event sent so far, answered,
    // and sits idle waiting for more; false after the wait.
    bool assenta(uint32_t janela, qint64 pid, int esperaMs);
    // The same for this process, whose window it is: returns once it has taken in every event the server sent it so
    // far, and those its own answers to them brought; false when the server stops answering for `esperaMs`.
    bool assentaAqui(uint32_t janela, int esperaMs);

private:
    void entrada(uint8_t tipo, uint8_t detalhe, QPoint ponto = {});
    // A message of the WM_PROTOCOLS protocol sent to a top-level window, as a window manager sends it: its kind, a
    // value (a time, a ping's number) and the window.
    void protocolo(uint32_t janela, uint32_t mensagem, uint32_t valor);
    uint32_t atomo(const char* nome);
    uint8_t codigoTecla(uint32_t simbolo);
    bool responde(uint32_t janela, int esperaMs);

    class Marcas;
    std::unique_ptr<Marcas> m_marcas;
    xcb_connection_t* m_conexao = nullptr;
    uint32_t m_raiz = 0;
    uint32_t m_ping = 0;
    // The keys given a symbol of their own, by symbol.
    QHash<uint32_t, uint8_t> m_proprias;
};

// Whether the main thread of a process waits for events: blocked in poll for a while, its processor time unchanged.
bool Ociosa(qint64 pid);

} // namespace zev::bench
