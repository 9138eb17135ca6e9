// The real message box as the window system meets it: the key that closes a box goes down in the box and comes
// up (or repeats, held) wherever the focus went back to; none of it reaches the window under the box.
#include "platform/Mensagens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace zev::platform;

namespace {

// The keys a widget hears, as "press Enter" or "release Enter".
class OuveTeclas : public QObject {
public:
    QStringList ouvidas;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
            const auto* tecla = static_cast<const QKeyEvent*>(evento);
            ouvidas << QStringLiteral("%1 %2")
                           .arg(evento->type() == QEvent::KeyPress ? QStringLiteral("press")
                                                                   : QStringLiteral("release"))
                           .arg(tecla->key() == Qt::Key_Return ? QStringLiteral("Enter")
                                                               : QString::number(tecla->key()));
        }
        return false;
    }
};

// Runs the action on the message box once it shows.
void NaCaixa(const std::function<void(QMessageBox*)>& acao)
{
    QTimer::singleShot(0, [acao] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            acao(caixa);
        else
            NaCaixa(acao);
    });
}

void Envia(QWidget* alvo, QEvent::Type tipo, int tecla, bool repetida = false)
{
    QKeyEvent evento(tipo, tecla, Qt::NoModifier, tecla == Qt::Key_Return ? QStringLiteral("\r") : QString(), repetida);
    QApplication::sendEvent(alvo, &evento);
}

} // namespace

class TestMensagens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teclaQueFechaNaoChegaAJanela();
    void espacoQueFechaDeixaOProximo();
    void retornoDeCarroQuebraALinha();
    void escFechaCaixaComAjuda();
};

void TestMensagens::teclaQueFechaNaoChegaAJanela()
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* botao = new QPushButton(QStringLiteral("Resumo Consolidado"), &janela);
    layout->addWidget(botao);
    int cliques = 0;
    connect(botao, &QPushButton::clicked, this, [&] { ++cliques; });
    OuveTeclas ouvido;
    botao->installEventFilter(&ouvido);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    botao->setFocus();

    // Enter goes down in the box and closes it.
    NaCaixa([](QMessageBox* caixa) { Envia(caixa, QEvent::KeyPress, Qt::Key_Return); });
    QCOMPARE(MsgBox(QStringLiteral("Registro incluído."), vbInformation, QStringLiteral("Mão-de-Obra")), int(vbOK));

    // Held, it repeats; then it comes up, all where the focus is now.
    Envia(botao, QEvent::KeyPress, Qt::Key_Return, true);
    Envia(botao, QEvent::KeyRelease, Qt::Key_Return);
    QCOMPARE(ouvido.ouvidas, QStringList());
    QCOMPARE(cliques, 0);

    // The next key is the window's again.
    Envia(botao, QEvent::KeyPress, Qt::Key_Space);
    Envia(botao, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(ouvido.ouvidas, (QStringList{QStringLiteral("press 32"), QStringLiteral("release 32")}));
    QCOMPARE(cliques, 1);
    Envia(botao, QEvent::KeyPress, Qt::Key_Return);
    QCOMPARE(ouvido.ouvidas.size(), 3);
}

void TestMensagens::espacoQueFechaDeixaOProximo()
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* botao = new QPushButton(QStringLiteral("Resumo Consolidado"), &janela);
    layout->addWidget(botao);
    int cliques = 0;
    connect(botao, &QPushButton::clicked, this, [&] { ++cliques; });
    OuveTeclas ouvido;
    botao->installEventFilter(&ouvido);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    botao->setFocus();

    // Space goes down and comes up on the box's button, which closes the box as it comes up: nothing of it is left.
    bool noBotao = false;
    NaCaixa([&noBotao](QMessageBox* caixa) {
        auto* ok = qobject_cast<QPushButton*>(caixa->focusWidget());
        noBotao = ok != nullptr;
        if (!noBotao) {
            caixa->close();
            return;
        }
        Envia(ok, QEvent::KeyPress, Qt::Key_Space);
        Envia(ok, QEvent::KeyRelease, Qt::Key_Space);
    });
    QCOMPARE(MsgBox(QStringLiteral("Registro incluído."), vbInformation, QStringLiteral("Mão-de-Obra")), int(vbOK));
    QVERIFY(noBotao);
    QCOMPARE(ouvido.ouvidas, QStringList());
    QCOMPARE(cliques, 0);

    // The next Space is the window's: its button hears it and is pressed.
    Envia(botao, QEvent::KeyPress, Qt::Key_Space);
    Envia(botao, QEvent::KeyRelease, Qt::Key_Space);
    QCOMPARE(ouvido.ouvidas, (QStringList{QStringLiteral("press 32"), QStringLiteral("release 32")}));
    QCOMPARE(cliques, 1);
}

// A box of one answer and the help button (the start's refusals) closes with Esc as with its button, as a box of that
// one answer alone does.
void TestMensagens::escFechaCaixaComAjuda()
{
    bool ficou = false;
    NaCaixa([&ficou](QMessageBox* caixa) {
        QTest::keyClick(caixa, Qt::Key_Escape);
        QTimer::singleShot(0, caixa, [&ficou, caixa] {
            ficou = caixa->isVisible();
            if (ficou)
                caixa->button(QMessageBox::Ok)->click();
        });
    });
    QCOMPARE(MsgBox(QStringLiteral("A Data do Computador está inválida."), vbCritical + vbMsgBoxHelpButton,
                    QStringLiteral("ZEV")),
             int(vbOK));
    QVERIFY(!ficou);
}

void TestMensagens::retornoDeCarroQuebraALinha()
{
    // The program's texts break their lines with a carriage return alone; the box shows them on lines of their own.
    QString mostrado;
    NaCaixa([&mostrado](QMessageBox* caixa) {
        mostrado = caixa->text();
        caixa->close();
    });
    MsgBox(QStringLiteral("Há informações:\r- Custos;\r\nPara dar continuidade"), vbInformation, QStringLiteral("T"));
    QCOMPARE(mostrado, QStringLiteral("Há informações:\n- Custos;\nPara dar continuidade"));
}

QTEST_MAIN(TestMensagens)
#include "tst_mensagens.moc"
