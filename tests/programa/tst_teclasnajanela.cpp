// A window the main window opens without blocking it takes the keys as it shows, opened as the user opens it (its
// item clicked in its menu): the keys typed next go into it, so that a shortcut of the main window's (Ctrl+S, which
// asks whether to leave the program) is not taken behind it, and Esc closes it. On an X server (the twin labelled xcb),
// where no window manager hands the activation to a window shown, the pointer and the keys are the server's own, sent
// through XTEST; offscreen the platform activates every window it shows.
#include "MaosMenu.h"
#include "PalcoPrograma.h"

#include "platform/Mensagens.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

// The item clicked in its menu, opened by a click on its title on the menu bar (and on its parent item for a
// submenu's item); empty once clicked, what went otherwise.
QString Escolhe(Maos& maos, MDIfrmPrincipal* principal, const QString& item)
{
    QAction* acao = principal->menu(item);
    QList<QMenu*> caminho;
    for (QMenu* m = acao != nullptr ? qobject_cast<QMenu*>(acao->associatedObjects().value(0)) : nullptr; m;
         m = qobject_cast<QMenu*>(m->menuAction()->associatedObjects().value(0)))
        caminho.prepend(m);
    if (caminho.isEmpty())
        return QStringLiteral("no menu holds %1").arg(item);
    QMenuBar* barra = principal->menuBar();
    maos.clica(barra, barra->actionGeometry(caminho.first()->menuAction()).center());
    for (qsizetype i = 0; i < caminho.size(); ++i) {
        QMenu* menu = caminho.at(i);
        if (!Espera([menu] { return QApplication::activePopupWidget() == menu; }))
            return QStringLiteral("the menu %1 did not open").arg(menu->title());
        maos.clica(menu,
                   menu->actionGeometry(i + 1 < caminho.size() ? caminho.at(i + 1)->menuAction() : acao).center());
    }
    return EsperaMenu(false) ? QString() : QStringLiteral("the menu stayed open");
}

// The messages that start with the text given show as the program shows them, in a message box; every other goes
// to the test's script.
class AvisoNaTela : public platform::MessageHandler {
public:
    AvisoNaTela(QString inicio, platform::MessageHandler* roteiro) : m_inicio(std::move(inicio)), m_roteiro(roteiro) {}

    int show(const platform::MessageRequest& pedido) override
    {
        return pedido.text.startsWith(m_inicio) ? m_caixa.show(pedido) : m_roteiro->show(pedido);
    }

private:
    const QString m_inicio;
    platform::MessageHandler* const m_roteiro;
    platform::WidgetMessageHandler m_caixa;
};

// While it lives, AvisoNaTela stands over the test's script.
struct ComAvisoNaTela {
    explicit ComAvisoNaTela(const QString& inicio) : roteiro(platform::setMessageHandler(nullptr))
    {
        platform::setMessageHandler(std::make_unique<AvisoNaTela>(inicio, roteiro.get()));
    }
    ~ComAvisoNaTela() { platform::setMessageHandler(std::move(roteiro)); }
    ComAvisoNaTela(const ComAvisoNaTela&) = delete;
    ComAvisoNaTela& operator=(const ComAvisoNaTela&) = delete;

    std::unique_ptr<platform::MessageHandler> roteiro;
};

QWidget* Janela(const QString& objeto)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objeto && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TstTeclasNaJanela : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teclasNaJanelaAberta_data();
    void teclasNaJanelaAberta();
};

void TstTeclasNaJanela::teclasNaJanelaAberta_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("objeto");
    // The start of the notice the window gives as it opens, shown in its message box and answered with Enter.
    QTest::addColumn<QString>("aviso");
    const QString semAviso;
    QTest::newRow("Gerar Cópia de Segurança") << "mnuUtilGerarCopia"
                                              << "frmAbrir2" << semAviso;
    QTest::newRow("Gerar Cópia de Segurança, its notice answered")
        << "mnuUtilGerarCopia"
        << "frmAbrir2"
        << "Antes de iniciar a geração da cópia de segurança";
    QTest::newRow("Recuperar Cópia de Segurança") << "mnuUtilRecuperarCopia"
                                                  << "frmRecupera" << semAviso;
    QTest::newRow("Gravar ZEV para Envio") << "mnuUtilGravarDisquete"
                                           << "frmClienteEnvioZev" << semAviso;
    QTest::newRow("Enviar pela Internet") << "mnuUtilTransmitirInternet"
                                          << "frmInfoZevnet" << semAviso;
    QTest::newRow("Novo") << "mnuZEVNovo"
                          << "frmNovo" << semAviso;
}

void TstTeclasNaJanela::teclasNaJanelaAberta()
{
    QFETCH(QString, item);
    QFETCH(QString, objeto);
    QFETCH(QString, aviso);
    Maos maos;
    const QString falta = maos.prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    PalcoPrograma palco(Relatorio::Nenhum);
    MDIfrmPrincipal* principal = palco.principal.get();
    maos.naJanela(principal);
    principal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(principal, kEsperaJanelaMs));
    RoteiroMensagens& mensagens = palco.programa.mensagens();
    // Should the main window take the shortcut, the program stays.
    mensagens.respondeA(QStringLiteral("Deseja sair do sistema?"), platform::vbNo);

    std::optional<ComAvisoNaTela> avisoNaTela;
    QObject respostas;
    if (!aviso.isEmpty()) {
        avisoNaTela.emplace(aviso);
        AoMostrarModal(
            &respostas,
            [&maos](QWidget* caixa) {
                // Enter once the box has the keys.
                Espera([&] { return maos.tecladoEm(caixa) && QApplication::activeWindow() == caixa; });
                maos.tecla(Qt::Key_Return);
            },
            true);
    }
    const QString escolhido = Escolhe(maos, principal, item);
    QVERIFY2(escolhido.isEmpty(), qPrintable(escolhido));
    QVERIFY(Espera([&] { return Janela(objeto) != nullptr; }));
    const QPointer<QWidget> janela = Janela(objeto);
    QVERIFY(QTest::qWaitForWindowExposed(janela.data(), kEsperaJanelaMs));
    QVERIFY2(Espera([&] { return maos.tecladoEm(janela) && QApplication::activeWindow() == janela; }),
             "the window does not take the keys");
    mensagens.limpa();

    maos.tecla(Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(Textos(mensagens).join(u'|'), QString());

    maos.tecla(Qt::Key_Escape);
    QVERIFY2(Espera([&] { return janela.isNull() || !janela->isVisible(); }), "Esc left the window open");
    QCOMPARE(Textos(mensagens).join(u'|'), QString());
}

QTEST_MAIN(TstTeclasNaJanela)
#include "tst_teclasnajanela.moc"
