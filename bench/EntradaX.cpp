#include "EntradaX.h"

#include "Bancada.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zev::bench {

namespace {

xcb_extension_t extensaoXtest = {"XTEST", 0};

// The XTEST request that makes the server act as if the device had sent the event (FakeInput).
constexpr uint8_t kFakeInput = 2;
struct PedidoEntrada {
    uint8_t codigo;
    uint8_t pedido;
    uint16_t tamanho;
    uint8_t tipo;
    uint8_t detalhe;
    uint8_t vazio0[2];
    uint32_t tempo;
    uint32_t raiz;
    uint8_t vazio1[8];
    int16_t x;
    int16_t y;
    uint8_t vazio2[7];
    uint8_t dispositivo;
};
static_assert(sizeof(PedidoEntrada) == 36);

template <typename T> using Resposta = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Resposta<T> resposta(T* r)
{
    return Resposta<T>(r, &std::free);
}

// The server's keyboard map: for each key from the first, its symbols, so many a key.
struct MapaTeclado {
    Resposta<xcb_get_keyboard_mapping_reply_t> resposta{nullptr, &std::free};
    uint8_t primeira = 0;
    int porTecla = 0;
    int quantas = 0;
    const xcb_keysym_t* simbolos = nullptr;

    // False when the server gave none.
    bool lido() const { return resposta != nullptr && porTecla > 0; }
    const xcb_keysym_t* daTecla(int i) const { return simbolos + i * porTecla; }
};

MapaTeclado leMapaTeclado(xcb_connection_t* conexao)
{
    MapaTeclado mapa;
    const xcb_setup_t* setup = xcb_get_setup(conexao);
    mapa.primeira = setup->min_keycode;
    mapa.resposta = resposta(xcb_get_keyboard_mapping_reply(
        conexao,
        xcb_get_keyboard_mapping(conexao, mapa.primeira, static_cast<uint8_t>(setup->max_keycode - mapa.primeira + 1)),
        nullptr));
    if (!mapa.resposta || mapa.resposta->keysyms_per_keycode == 0)
        return mapa;
    mapa.porTecla = mapa.resposta->keysyms_per_keycode;
    mapa.simbolos = xcb_get_keyboard_mapping_keysyms(mapa.resposta.get());
    mapa.quantas = xcb_get_keyboard_mapping_keysyms_length(mapa.resposta.get()) / mapa.porTecla;
    return mapa;
}

// A thread of a process: the system call it is blocked in, its argument for poll's time-out, and its processor time.
struct Estado {
    bool esperando = false;
    qint64 tempo = -1;
};

Estado estado(qint64 pid)
{
    // Where the system call cannot be read (another user's process), the thread's sleeping state alone tells.
    Estado e{true};
    QFile chamada(QStringLiteral("/proc/%1/task/%1/syscall").arg(pid));
    const QByteArray lida = chamada.open(QIODevice::ReadOnly) ? chamada.readAll().trimmed() : QByteArray();
    if (!lida.isEmpty()) {
        const QList<QByteArray> campos = lida.split(' ');
        bool ok = false;
        const long numero = campos.value(0).toLong(&ok);
#if defined(__x86_64__)
        // poll with a time-out (glib's wait for events), or ppoll (Qt's own dispatcher).
        const long poll = 7, ppoll = 271;
        e.esperando = ok && ((numero == poll && campos.value(3).toULongLong(nullptr, 16) != 0) || numero == ppoll);
#else
        e.esperando = ok;
#endif
    }
    QFile stat(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray texto = stat.readAll();
        // After the name in brackets: the state is the first field, the user and system times the 12th and 13th.
        const QList<QByteArray> campos = texto.mid(texto.lastIndexOf(')') + 2).split(' ');
        if (campos.value(0) != "S")
            e.esperando = false;
        e.tempo = campos.value(11).toLongLong() + campos.value(12).toLongLong();
    }
    return e;
}

} // namespace

bool Ociosa(qint64 pid)
{
    const Estado antes = estado(pid);
    if (!antes.esperando)
        return false;
    for (int i = 0; i < 2; ++i) {
        usleep(15000);
        const Estado agora = estado(pid);
        if (!agora.esperando || agora.tempo != antes.tempo)
            return false;
    }
    return true;
}

// The marks this process sends itself through its own connection to the server, seen as they come back: the server
// hands a client its events in the order it made them, so a mark comes back after every event made before it.
class EntradaX::Marcas : public QAbstractNativeEventFilter {
public:
    explicit Marcas(uint32_t tipo) : m_tipo(tipo) { QCoreApplication::instance()->installNativeEventFilter(this); }

    // Sends the next mark to the window; false when the program has no connection of its own to the server.
    bool envia(uint32_t janela)
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* propria = x11 != nullptr ? x11->connection() : nullptr;
        if (propria == nullptr)
            return false;
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = janela;
        e.type = m_tipo;
        e.data.data32[0] = ++m_enviada;
        xcb_send_event(propria, 0, janela, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(propria);
        return true;
    }
    bool voltou() const { return m_recebida == m_enviada; }

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
        if ((evento->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(mensagem);
        if (m->type != m_tipo)
            return false;
        m_recebida = m->data.data32[0];
        return true;
    }

private:
    uint32_t m_tipo;
    uint32_t m_enviada = 0;
    uint32_t m_recebida = 0;
};

EntradaX::EntradaX() = default;

EntradaX::~EntradaX()
{
    if (m_conexao)
        xcb_disconnect(m_conexao);
}

QString EntradaX::conecta(const QString& display)
{
    m_conexao = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_conexao) != 0)
        return QStringLiteral("cannot connect to %1").arg(display);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_conexao, &extensaoXtest);
    if (xtest == nullptr || !xtest->present)
        return QStringLiteral("the X server on %1 has no XTEST extension").arg(display);
    m_raiz = xcb_setup_roots_iterator(xcb_get_setup(m_conexao)).data->root;
    // The ping's answers come to the root window, for the clients that hear its structure's news.
    const uint32_t eventos = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_conexao, m_raiz, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(m_conexao);
    return {};
}

void EntradaX::entrada(uint8_t tipo, uint8_t detalhe, QPoint ponto)
{
    PedidoEntrada p{};
    p.tipo = tipo;
    p.detalhe = detalhe;
    p.raiz = m_raiz;
    p.x = static_cast<int16_t>(ponto.x());
    p.y = static_cast<int16_t>(ponto.y());
    // As the generated bindings send it: two slots of the vector before the request are the library's.
    iovec partes[4];
    partes[2].iov_base = &p;
    partes[2].iov_len = sizeof p;
    partes[3].iov_base = nullptr;
    partes[3].iov_len = 0;
    const xcb_protocol_request_t pedido = {2, &extensaoXtest, kFakeInput, 1};
    xcb_send_request(m_conexao, 0, partes + 2, &pedido);
    xcb_flush(m_conexao);
}

void EntradaX::move(QPoint ponto)
{
    entrada(XCB_MOTION_NOTIFY, 0, ponto);
}

QPoint EntradaX::ponteiro()
{
    const auto onde = resposta(xcb_query_pointer_reply(m_conexao, xcb_query_pointer(m_conexao, m_raiz), nullptr));
    return onde ? QPoint(onde->root_x, onde->root_y) : QPoint();
}

void EntradaX::clica()
{
    entrada(XCB_BUTTON_PRESS, 1);
    usleep(60000);
    entrada(XCB_BUTTON_RELEASE, 1);
}

void EntradaX::roda(bool paraCima)
{
    const uint8_t botao = paraCima ? 4 : 5;
    entrada(XCB_BUTTON_PRESS, botao);
    entrada(XCB_BUTTON_RELEASE, botao);
}

void EntradaX::rodaDeLado(bool paraEsquerda)
{
    const uint8_t botao = paraEsquerda ? 6 : 7;
    entrada(XCB_BUTTON_PRESS, botao);
    entrada(XCB_BUTTON_RELEASE, botao);
}

uint8_t EntradaX::codigoTecla(uint32_t simbolo)
{
    // The first key whose symbols, with or without Shift, hold the one asked for.
    const MapaTeclado mapa = leMapaTeclado(m_conexao);
    if (!mapa.lido())
        return 0;
    for (int coluna = 0; coluna < std::min(2, mapa.porTecla); ++coluna)
        for (int i = 0; i < mapa.quantas; ++i)
            if (mapa.daTecla(i)[coluna] == simbolo)
                return static_cast<uint8_t>(mapa.primeira + i);
    return 0;
}

bool EntradaX::tecla(uint32_t simbolo, bool abaixo)
{
    const uint8_t codigo = codigoTecla(simbolo);
    if (codigo == 0)
        return false;
    entrada(abaixo ? XCB_KEY_PRESS : XCB_KEY_RELEASE, codigo);
    return true;
}

bool EntradaX::teclaPropria(uint32_t simbolo, bool abaixo)
{
    uint8_t codigo = m_proprias.value(simbolo, 0);
    if (codigo == 0) {
        const MapaTeclado mapa = leMapaTeclado(m_conexao);
        if (!mapa.lido())
            return false;
        // The last key without a symbol: the first ones stand for the keyboard's own keys.
        for (int i = mapa.quantas - 1; i >= 0 && codigo == 0; --i)
            if (std::all_of(mapa.daTecla(i), mapa.daTecla(i + 1), [](xcb_keysym_t s) { return s == 0; }))
                codigo = static_cast<uint8_t>(mapa.primeira + i);
        if (codigo == 0)
            return false;
        const xcb_keysym_t sozinho[1] = {simbolo};
        const auto erro = resposta(
            xcb_request_check(m_conexao, xcb_change_keyboard_mapping_checked(m_conexao, 1, codigo, 1, sozinho)));
        if (erro)
            return false;
        m_proprias.insert(simbolo, codigo);
    }
    entrada(abaixo ? XCB_KEY_PRESS : XCB_KEY_RELEASE, codigo);
    return true;
}

void EntradaX::protocolo(uint32_t janela, uint32_t mensagem, uint32_t valor)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = janela;
    e.type = atomo("WM_PROTOCOLS");
    e.data.data32[0] = mensagem;
    e.data.data32[1] = valor;
    e.data.data32[2] = janela;
    xcb_send_event(m_conexao, 0, janela, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(m_conexao);
}

void EntradaX::pedeFechamento(uint32_t janela)
{
    static const uint32_t fechamento = atomo("WM_DELETE_WINDOW");
    protocolo(janela, fechamento, XCB_CURRENT_TIME);
}

void EntradaX::sincroniza()
{
    resposta(xcb_get_input_focus_reply(m_conexao, xcb_get_input_focus(m_conexao), nullptr));
}

uint32_t EntradaX::focoDoTeclado()
{
    const auto foco = resposta(xcb_get_input_focus_reply(m_conexao, xcb_get_input_focus(m_conexao), nullptr));
    return foco ? foco->focus : 0;
}

QList<EntradaX::Janela> EntradaX::janelas()
{
    QList<Janela> lista;
    const auto arvore = resposta(xcb_query_tree_reply(m_conexao, xcb_query_tree(m_conexao, m_raiz), nullptr));
    if (!arvore)
        return lista;
    const xcb_window_t* filhas = xcb_query_tree_children(arvore.get());
    for (int i = 0; i < xcb_query_tree_children_length(arvore.get()); ++i) {
        const auto atributos = resposta(
            xcb_get_window_attributes_reply(m_conexao, xcb_get_window_attributes(m_conexao, filhas[i]), nullptr));
        if (!atributos || atributos->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const auto g = resposta(xcb_get_geometry_reply(m_conexao, xcb_get_geometry(m_conexao, filhas[i]), nullptr));
        if (g)
            lista << Janela{filhas[i], QRect(g->x, g->y, g->width, g->height), atributos->override_redirect != 0};
    }
    return lista;
}

QImage EntradaX::imagem(const QRect& parte)
{
    const auto r = resposta(
        xcb_get_image_reply(m_conexao,
                            xcb_get_image(m_conexao, XCB_IMAGE_FORMAT_Z_PIXMAP, m_raiz, static_cast<int16_t>(parte.x()),
                                          static_cast<int16_t>(parte.y()), static_cast<uint16_t>(parte.width()),
                                          static_cast<uint16_t>(parte.height()), ~0u),
                            nullptr));
    if (!r || xcb_get_image_data_length(r.get()) < parte.width() * parte.height() * 4)
        return {};
    QImage imagem(parte.size(), QImage::Format_RGB32);
    const uint8_t* dados = xcb_get_image_data(r.get());
    for (int y = 0; y < parte.height(); ++y)
        std::memcpy(imagem.scanLine(y), dados + static_cast<qsizetype>(y) * parte.width() * 4,
                    static_cast<size_t>(parte.width()) * 4);
    return imagem;
}

uint32_t EntradaX::atomo(const char* nome)
{
    const auto r = resposta(xcb_intern_atom_reply(
        m_conexao, xcb_intern_atom(m_conexao, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : 0;
}

bool EntradaX::responde(uint32_t janela, int esperaMs)
{
    // The window manager's ping: the program answers it once it has read every event before it.
    static const uint32_t protocolos = atomo("WM_PROTOCOLS");
    static const uint32_t ping = atomo("_NET_WM_PING");
    protocolo(janela, ping, ++m_ping);
    const Cronometro espera;
    while (espera.tempo() < esperaMs) {
        const Resposta<xcb_generic_event_t> evento = resposta(xcb_poll_for_event(m_conexao));
        if (!evento) {
            if (xcb_connection_has_error(m_conexao) != 0)
                return false;
            pollfd p{xcb_get_file_descriptor(m_conexao), POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        if ((evento->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(evento.get());
        if (m->type == protocolos && m->data.data32[0] == ping && m->data.data32[1] == m_ping)
            return true;
    }
    return false;
}

bool EntradaX::assentaAqui(uint32_t janela, int esperaMs)
{
    if (!m_marcas)
        m_marcas = std::make_unique<Marcas>(atomo("_ZEV_MARCA"));
    // Every event sent so far taken in by the server, which passes on to the program what they make.
    sincroniza();
    // Twice: what the program did on the events (a window shown, the focus asked for) brings more of them.
    for (int vez = 0; vez < 2; ++vez) {
        if (!m_marcas->envia(janela))
            return false;
        const QDeadlineTimer prazo(esperaMs);
        QTimer despertador;
        despertador.setSingleShot(true);
        despertador.start(esperaMs);
        while (!m_marcas->voltou() && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!m_marcas->voltou())
            return false;
        // The window system's events the program's connection read with the mark, delivered to the widgets.
        QCoreApplication::processEvents();
    }
    return true;
}

bool EntradaX::assenta(uint32_t janela, qint64 pid, int esperaMs)
{
    const Cronometro espera;
    // Twice: what the program did on the events may have queued more for it to do.
    for (int vez = 0; vez < 2; ++vez) {
        if (!responde(janela, esperaMs))
            return false;
        while (!Ociosa(pid))
            if (espera.tempo() > esperaMs)
                return false;
    }
    return true;
}

} // namespace zev::bench
