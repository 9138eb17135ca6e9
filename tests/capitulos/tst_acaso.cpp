// Random input on every chapter screen the program registers, on a small report: keys, characters (quotes,
// control characters, emoji, digits, separators), clicks anywhere on the screen, the tool bar's commands, pasted
// texts, and random answers to every question and dialog that shows on the way. The screen must neither crash
// nor hang, and the database must pass its integrity and foreign-key checks once the screen is closed.
//
// Every run starts from a seed, printed at the start and with every failure. By hand, a longer run or another
// seed:  ZEV_ACASO_SEMENTE=7 ZEV_ACASO_PASSOS=5000 [ZEV_ACASO_TELA=frmMinDadBas] ctest -R capitulos_acaso -V
#include "RelatorioTeste.h"
#include "VarreduraCapitulos.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include <unistd.h>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

constexpr unsigned kSementePadrao = 2009;
constexpr int kPassosPadrao = 400;
// How long a step may take before the run counts as hung.
constexpr int kLimitePassoMs = 20000;

unsigned Semente()
{
    bool ok = false;
    const unsigned semente = qEnvironmentVariable("ZEV_ACASO_SEMENTE").toUInt(&ok);
    return ok ? semente : kSementePadrao;
}

int Passos()
{
    bool ok = false;
    const int passos = qEnvironmentVariable("ZEV_ACASO_PASSOS").toInt(&ok);
    return ok && passos > 0 ? passos : kPassosPadrao;
}

// Where the run stands, for the report of a crash or a hang: written before each step, read by the signal
// handler and the watchdog.
char g_onde[512] = "starting";
std::atomic<unsigned long> g_batidas{0};
std::atomic<bool> g_fim{false};

void Marca(const char* formato, auto... argumentos)
{
    std::snprintf(g_onde, sizeof g_onde, formato, argumentos...);
    ++g_batidas;
}

void EscreveOnde(const char* motivo)
{
    const auto escreve = [](const char* texto) { (void)!::write(STDERR_FILENO, texto, std::strlen(texto)); };
    escreve("\n*** ");
    escreve(motivo);
    escreve(" at ");
    escreve(g_onde);
    escreve("\n");
}

void AoSinal(int sinal)
{
    EscreveOnde(sinal == SIGABRT ? "abort" : "crash");
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// A crash prints where it happened; a stack overflow too, on a stack of its own.
void InstalaSinais()
{
    static char pilha[1 << 16];
    stack_t alternativa{};
    alternativa.ss_sp = pilha;
    alternativa.ss_size = sizeof pilha;
    sigaltstack(&alternativa, nullptr);
    struct sigaction acao {};
    acao.sa_handler = AoSinal;
    acao.sa_flags = SA_ONSTACK;
    sigemptyset(&acao.sa_mask);
    for (int sinal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(sinal, &acao, nullptr);
}

// Ends the run when no step was taken for too long: a hang in the event loop or in a loop of the screen.
void Vigia()
{
    unsigned long ultima = g_batidas;
    auto desde = std::chrono::steady_clock::now();
    while (!g_fim) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const unsigned long agora = g_batidas;
        if (agora != ultima) {
            ultima = agora;
            desde = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - desde > std::chrono::milliseconds(kLimitePassoMs)) {
            EscreveOnde("hang (no step for 20 s)");
            std::_Exit(3);
        }
    }
}

// What the user types: digits most often, separators, quotes, control characters, emoji and letters.
const QStringList kCaracteres{
    QStringLiteral("0"),      QStringLiteral("1"),        QStringLiteral("2"),    QStringLiteral("5"),
    QStringLiteral("7"),      QStringLiteral("9"),        QStringLiteral("0"),    QStringLiteral("3"),
    QStringLiteral(","),      QStringLiteral("."),        QStringLiteral(";"),    QStringLiteral(":"),
    QStringLiteral("/"),      QStringLiteral("-"),        QStringLiteral("+"),    QStringLiteral(" "),
    QStringLiteral("_"),      QStringLiteral("("),        QStringLiteral("%"),    QStringLiteral("\""),
    QStringLiteral("'"),      QStringLiteral("`"),        QStringLiteral("´"),    QStringLiteral("“"),
    QStringLiteral("\\"),     QStringLiteral("\x01"),     QStringLiteral("\x08"), QStringLiteral("\t"),
    QStringLiteral("\r"),     QStringLiteral("\x16"),     QStringLiteral("\x1b"), QStringLiteral("\x7f"),
    QStringLiteral("😀"),      QStringLiteral("👍🏽"), QStringLiteral("🇧🇷"),   QStringLiteral("a"),
    QStringLiteral("Z"),      QStringLiteral("ç"),        QStringLiteral("Á"),    QStringLiteral("ã"),
    QStringLiteral("€"),      QStringLiteral("&"),        QStringLiteral("<"),    QStringLiteral("*"),
    QStringLiteral("\u00a0"), QStringLiteral("\u200b"),   QStringLiteral("e"),    QStringLiteral("E"),
    QStringLiteral("N"),      QStringLiteral("S")};

// What the user pastes.
const QStringList kColagens{QStringLiteral("-5"),
                            QStringLiteral("1e20"),
                            QStringLiteral("99999999999"),
                            QStringLiteral("abc"),
                            QStringLiteral("5\""),
                            QStringLiteral("1.234,56"),
                            QStringLiteral("'; --"),
                            QStringLiteral("😀😀"),
                            QStringLiteral("\t\r\n"),
                            QStringLiteral("0"),
                            QStringLiteral("-0,0001"),
                            QStringLiteral("12/31/1999"),
                            QStringLiteral("2008"),
                            QStringLiteral("BELO HORIZONTE"),
                            QStringLiteral("11.111.111/0001-11"),
                            QStringLiteral("123.456.789-09"),
                            QString(300, u'9'),
                            QStringLiteral("\x01\x02")};

const Qt::Key kTeclas[] = {Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Escape,
                           Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left,     Qt::Key_Right,   Qt::Key_Home,
                           Qt::Key_End,    Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_Delete,  Qt::Key_Backspace,
                           Qt::Key_Insert, Qt::Key_Space,   Qt::Key_F2,       Qt::Key_F4,      Qt::Key_F5,
                           Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Alt,      Qt::Key_Return,  Qt::Key_Tab,
                           Qt::Key_A,      Qt::Key_V,       Qt::Key_Z,        Qt::Key_X,       Qt::Key_C};

const Qt::KeyboardModifiers kModificadores[] = {
    Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,  Qt::NoModifier,
    Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier};

// The random hands, from one generator.
class Acaso {
public:
    explicit Acaso(unsigned semente) : m_gerador(semente) {}

    int ate(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_gerador); }
    bool chance(int porCento) { return ate(100) < porCento; }
    template <class Lista> const auto& um(const Lista& lista) { return lista[ate(int(std::size(lista)))]; }

    // A key of a character typed into the widget.
    void caractere(QWidget* alvo)
    {
        const QString texto = um(kCaracteres);
        const char16_t c = texto.at(0).unicode();
        Qt::Key tecla = Qt::Key_unknown;
        if (c == u'\t')
            tecla = Qt::Key_Tab;
        else if (c == u'\r')
            tecla = Qt::Key_Return;
        else if (c == 0x08)
            tecla = Qt::Key_Backspace;
        else if (c == 0x1b)
            tecla = Qt::Key_Escape;
        else if (c == 0x7f)
            tecla = Qt::Key_Delete;
        else if (c >= 0x20 && c < 0x7f)
            tecla = Qt::Key(QChar(c).toUpper().unicode());
        else if (c >= 0xa0 && c <= 0xff)
            tecla = Qt::Key(QChar(c).toUpper().unicode());
        const Qt::KeyboardModifiers modificador =
            texto.at(0).isUpper() || QStringLiteral("\"%(_+:<&*").contains(texto.at(0)) ? Qt::ShiftModifier
                                                                                        : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, alvo, tecla, texto, modificador);
    }

    // A key that is no character, now and then with a modifier: Ctrl+V, Ctrl+Z, Shift+Tab, Alt+Down...
    void tecla(QWidget* alvo) { QTest::keyClick(alvo, um(kTeclas), um(kModificadores)); }

    // A click at a random point of a random control inside `palco`; a double click or a right click now and then.
    void clique(QWidget* palco)
    {
        QList<QWidget*> controles;
        for (QWidget* w : palco->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->width() > 1 && w->height() > 1 &&
                (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w) || w->inherits("QTabBar") ||
                 qobject_cast<QAbstractItemView*>(w->parentWidget())))
                controles << w;
        // Buttons, options and boxes now and then on their own: they open the dialogs and switch the parts on.
        QList<QWidget*> botoes;
        for (QWidget* w : controles)
            if (qobject_cast<QAbstractButton*>(w) && !w->inherits("QToolButton"))
                botoes << w;
        if (!botoes.isEmpty() && chance(35))
            controles = botoes;
        if (controles.isEmpty())
            return;
        QWidget* alvo = controles.at(ate(int(controles.size())));
        const QPoint ponto(ate(alvo->width()), ate(alvo->height()));
        const int tipo = ate(20);
        if (tipo == 0) {
            QTest::mouseDClick(alvo, Qt::LeftButton, {}, ponto);
        } else if (tipo == 1) {
            colagem();
            QContextMenuEvent menu(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
            QApplication::sendEvent(alvo, &menu);
        } else {
            QTest::mouseClick(alvo, Qt::LeftButton, tipo == 2 ? Qt::ShiftModifier : Qt::NoModifier, ponto);
        }
    }

    // A short entry typed in one go, digits or a word, then Enter, Tab or nothing: "5\"" and Enter, "1999" and Tab.
    void rajada(QWidget* alvo)
    {
        static const QString digitos = QStringLiteral("0123456789,.-\"");
        static const QString letras = QStringLiteral("abcMNOã '\"-");
        const QString& fonte = chance(60) ? digitos : letras;
        QPointer<QWidget> destino(alvo);
        for (int n = 1 + ate(8); n > 0 && destino; --n) {
            const QChar c = fonte.at(ate(int(fonte.size())));
            QTest::sendKeyEvent(QTest::Click, destino,
                                c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, QString(c),
                                c == u'"' ? Qt::ShiftModifier : Qt::NoModifier);
        }
        if (destino && chance(70))
            QTest::keyClick(destino, chance(60) ? Qt::Key_Return : Qt::Key_Tab);
    }

    // Puts a random text on the clipboard, for the next paste.
    void colagem() { QGuiApplication::clipboard()->setText(um(kColagens)); }

    // One random step on `palco` (a screen or a dialog), to the control with the focus when it lies there.
    void passo(QWidget* palco, TelaCapitulo* tela)
    {
        QWidget* foco = QApplication::focusWidget();
        if (QWidget* lista = QApplication::activePopupWidget())
            foco = lista->focusWidget() ? lista->focusWidget() : lista;
        else if (foco == nullptr || !palco->isAncestorOf(foco))
            foco = palco;
        const int tipo = ate(100);
        if (tipo < 12)
            rajada(foco);
        else if (tipo < 40)
            caractere(foco);
        else if (tipo < 62)
            tecla(foco);
        else if (tipo < 85)
            clique(palco);
        else if (tipo < 90) {
            colagem();
            QTest::keyClick(foco, Qt::Key_V, Qt::ControlModifier);
        } else if (tela != nullptr) {
            static const int botoes[] = {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                                         TelaCapitulo::BotaoCancelar};
            if (QAction* botao = tela->botao(um(botoes)); botao->isEnabled())
                botao->trigger();
        } else {
            caractere(foco);
        }
    }

private:
    std::mt19937 m_gerador;
};

// Answers every question with one of its buttons, at random.
class RespostasAcaso : public platform::MessageHandler {
public:
    explicit RespostasAcaso(Acaso& acaso) : m_acaso(acaso) {}
    int show(const platform::MessageRequest& pedido) override
    {
        using namespace platform;
        static const QList<int> respostas[] = {
            {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
            {vbYes, vbNo}, {vbRetry, vbCancel}};
        ++mostradas;
        if (pedido.text.startsWith(QLatin1String("Registro ")))
            ++gravacoes;
        if (sempreNao && (pedido.buttons() == vbYesNo || pedido.buttons() == vbYesNoCancel))
            return vbNo;
        const QList<int>& opcoes = respostas[pedido.buttons() <= vbRetryCancel ? pedido.buttons() : 0];
        return opcoes.at(m_acaso.ate(int(opcoes.size())));
    }
    int mostradas = 0;
    int gravacoes = 0; // "Registro incluído.", "alterado.", "excluído."
    bool sempreNao = false;

private:
    Acaso& m_acaso;
};

// Starts nothing outside the test.
class LancadorInerte : public LancadorProgramas {
public:
    bool inicia(const QString&, const QStringList&) override { return false; }
    bool abreEndereco(const QString&) override { return false; }
};

} // namespace

class tst_capitulos_acaso : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    std::thread m_vigia;
};

void tst_capitulos_acaso::initTestCase()
{
    InstalaSinais();
    m_vigia = std::thread(Vigia);
    qInfo("seed %u, %d steps per screen (ZEV_ACASO_SEMENTE, ZEV_ACASO_PASSOS)", Semente(), Passos());
}

void tst_capitulos_acaso::cleanupTestCase()
{
    g_fim = true;
    m_vigia.join();
}

void tst_capitulos_acaso::tela_data()
{
    LinhasDasTelas("ZEV_ACASO_TELA");
}

void tst_capitulos_acaso::tela()
{
    const TelaDaLinha registrada = TelaDaLinhaAtual();
    const unsigned semente = Semente() + 7919u * unsigned(registrada.indice);
    const QString onde = QStringLiteral("ZEV_ACASO_SEMENTE=%1 ZEV_ACASO_TELA=%2").arg(Semente()).arg(registrada.nome);

    Marca("%s, building the report", qPrintable(onde));
    Palco palco([] {
        RelatorioTeste(kRelatorio).unidades({2, 2, 1, 1});
        return kRelatorio;
    });
    QCOMPARE(Linhas(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    QCOMPARE(Linhas(QStringLiteral("PRAGMA foreign_key_check")), QStringList());

    // The screen's steps, the dialogs' steps and the answers each draw from a generator of their own, so
    // that a run repeats from its seed.
    Acaso acaso(semente);
    Acaso acasoDialogos(semente ^ 0x5bd1e995u);
    Acaso acasoRespostas(semente ^ 0x9e3779b9u);
    auto respostas = std::make_unique<RespostasAcaso>(acasoRespostas);
    RespostasAcaso* perguntas = respostas.get();
    auto anterior = platform::setMessageHandler(std::move(respostas));
    auto lancador = DefineLancador(std::make_unique<LancadorInerte>());
    const auto restaura = qScopeGuard([&] {
        DefineLancador(std::move(lancador));
        platform::setMessageHandler(std::move(anterior));
    });

    int passo = 0;
    int dialogos = 0;
    QSet<QString> tiposDialogo;
    int aberturas = 0;
    {
        // The window goes, and the screen with it, before the database is checked.
        const auto fechaJanela = qScopeGuard([&palco] { palco.janela.reset(); });
        // The dialogs a step opens take a few random steps of their own, then are closed.
        QObject vida;
        QTimer sentinela(&vida);
        sentinela.setInterval(15);
        bool emPasso = false;
        QObject::connect(&sentinela, &QTimer::timeout, &vida, [&] {
            // Only a step that waits in an event loop of its own (a dialog, a context menu) is helped along.
            if (!emPasso)
                return;
            QWidget* aberto = QApplication::activeModalWidget();
            if (aberto == nullptr) {
                if (QWidget* lista = QApplication::activePopupWidget()) {
                    Marca("%s, step %d, popup %s", qPrintable(onde), passo, lista->metaObject()->className());
                    const Qt::Key tecla = acasoDialogos.chance(70)   ? Qt::Key_Down
                                          : acasoDialogos.chance(50) ? Qt::Key_Return
                                                                     : Qt::Key_Escape;
                    QTimer::singleShot(0, lista, [lista, tecla] {
                        QTest::keyClick(lista->focusWidget() ? lista->focusWidget() : lista, tecla);
                    });
                }
                return;
            }
            // Each dialog keeps its own count, also while a dialog it opened is on top.
            if (!aberto->property("acasoRestantes").isValid()) {
                ++dialogos;
                tiposDialogo.insert(QString::fromLatin1(aberto->metaObject()->className()));
                aberto->setProperty("acasoRestantes", acasoDialogos.ate(25));
            }
            const int restantes = aberto->property("acasoRestantes").toInt();
            aberto->setProperty("acasoRestantes", restantes - 1);
            if (restantes > 0) {
                Marca("%s, step %d, dialog %s, %d steps left", qPrintable(onde), passo,
                      aberto->metaObject()->className(), restantes);
                QTimer::singleShot(0, aberto, [&acasoDialogos, aberto] { acasoDialogos.passo(aberto, nullptr); });
            } else if (auto* modal = qobject_cast<QDialog*>(aberto)) {
                modal->reject();
            } else {
                aberto->close();
            }
        });
        sentinela.start();

        // The screen opens again whenever the steps closed it (Ctrl+F4 and its save question).
        QPointer<TelaCapitulo> tela;
        const auto abre = [&] {
            Marca("%s, step %d, opening", qPrintable(onde), passo);
            emPasso = true;
            tela = palco.abre(registrada.nome);
            QCoreApplication::processEvents();
            emPasso = false;
            ++aberturas;
        };
        const int passos = Passos();
        for (passo = 0; passo < passos; ++passo) {
            if (tela.isNull())
                abre();
            Marca("%s, step %d", qPrintable(onde), passo);
            emPasso = true;
            acaso.passo(tela, tela);
            emPasso = false;
            QCoreApplication::processEvents();
        }

        // Leaving the screen: the save question answered at random, then Undo and No until it closes.
        Marca("%s, closing", qPrintable(onde));
        QPointer<QMdiSubWindow> sub = palco.janela->area->subWindowList().value(0);
        for (int tentativa = 0; sub && tentativa < 6; ++tentativa) {
            if (QWidget* lista = QApplication::activePopupWidget())
                lista->close();
            if (tentativa >= 2 && tela) {
                perguntas->sempreNao = true;
                tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
            }
            emPasso = true;
            sub->close();
            emPasso = false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        QVERIFY2(sub.isNull(), qPrintable(onde + QStringLiteral(": the screen cannot be left")));
        sentinela.stop();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Marca("%s, checking the database", qPrintable(onde));

    const QStringList integridade = Linhas(QStringLiteral("PRAGMA integrity_check"));
    QVERIFY2(integridade == QStringList{QStringLiteral("ok")},
             qPrintable(onde + QStringLiteral(": ") + integridade.join(u'\n')));
    const QStringList chaves = Linhas(QStringLiteral("PRAGMA foreign_key_check"));
    QVERIFY2(chaves.isEmpty(), qPrintable(onde + QStringLiteral(": ") + chaves.join(u'\n')));
    QStringList tipos = tiposDialogo.values();
    tipos.sort();
    qInfo("%s: %d steps, %d openings, %d messages (%d saves and deletes), %d dialogs %s", registrada.nome, passo,
          aberturas, perguntas->mostradas, perguntas->gravacoes, dialogos, qPrintable(tipos.join(u' ')));
}

QTEST_MAIN(tst_capitulos_acaso)
#include "tst_acaso.moc"
