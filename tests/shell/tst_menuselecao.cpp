// Ctrl+A in a field that takes text selects the field's text, and never reaches the main menu's Abrir (Ctrl+A): also
// when the click that put the caret in the field closed a menu of the menu bar that was open, which a window system
// that does not pass such a click on (an X server) would leave with the focus where it was before the menu opened, and
// when the window system still gives the keys to the closed menu's window.
#include "AjudaTela.h"
#include "ProgramaTeste.h"

#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "shell/MDIfrmPrincipal.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zev;

namespace {

// A screen with a text field and a numeric one, each holding a text.
class TelaComCampos : public TelaCapitulo {
public:
    TelaComCampos() : TelaCapitulo(QStringLiteral("frmInfCadCadPessJur"), QStringLiteral("Cadastro"))
    {
        texto = new QLineEdit(this);
        texto->setObjectName(QStringLiteral("texto"));
        texto->setGeometry(10, 60, 200, 24);
        texto->setText(QStringLiteral("AREIA FINA"));
        numero = new ValorMonetario(this, QStringLiteral("numero"));
        numero->setGeometry(10, 100, 200, 24);
        numero->setText(QStringLiteral("1234567"));
        MonitoraCampo(texto);
        MonitoraCampo(numero);
    }
    QLineEdit* texto;
    ValorMonetario* numero;

protected:
    int QuantidadeRegistros() const override { return 1; }
};

} // namespace

class TestMenuSelecao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ctrlANoCampo_data();
    void ctrlANoCampo();
};

void TestMenuSelecao::ctrlANoCampo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("comMenu");      // a menu of the menu bar open when the field is clicked
    QTest::addColumn<bool>("teclasNoMenu"); // the window system still gives the keys to the menu's window
    QTest::newRow("text field") << "texto" << false << false;
    QTest::newRow("numeric field") << "numero" << false << false;
    QTest::newRow("text field, clicked over an open menu") << "texto" << true << false;
    QTest::newRow("numeric field, clicked over an open menu") << "numero" << true << false;
    QTest::newRow("text field, the keys to the closed menu") << "texto" << true << true;
    QTest::newRow("numeric field, the keys to the closed menu") << "numero" << true << true;
}

void TestMenuSelecao::ctrlANoCampo()
{
    QFETCH(QString, campo);
    QFETCH(bool, comMenu);
    QFETCH(bool, teclasNoMenu);
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> principal(MDIfrmPrincipal::Carrega(programa.pasta()));
    principal->setAttribute(Qt::WA_DeleteOnClose, false);
    g.gstrMineradorCPF_CNPJ = QStringLiteral("12.345.678/0001-95");
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    principal->LimpaArvore();
    principal->MontaMenu();
    principal->HabilitaComandosRelatorio(true);
    principal->show();
    principal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(principal.get()));
    TelaComCampos* tela = nullptr;
    principal->telas().registra(QStringLiteral("frmInfCadCadPessJur"), [&tela] { return tela = new TelaComCampos; });
    principal->AbreNo(QStringLiteral("C1.0.1.1"));
    QVERIFY(tela != nullptr);
    // Whatever window Abrir would show is noted and closed.
    QStringList abertas;
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, this, [&abertas] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            abertas << modal->objectName();
            modal->close();
        }
    });
    vigia.start(10);
    auto* caixa = campo == u"texto" ? tela->texto : tela->numero->txtValorMonetario();
    // The screen holds the focus, as the dispatcher gives it.
    tela->setFocus(Qt::OtherFocusReason);
    QWindow* janela = principal->windowHandle();
    QPointer<QWidget> menu;
    if (comMenu) {
        QMenuBar* barra = principal->menuBar();
        QTest::mouseClick(janela, Qt::LeftButton, {},
                          barra->mapTo(principal.get(), barra->actionGeometry(barra->actions().first()).center()));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        menu = QApplication::activePopupWidget();
    }
    // The click and the keys as the window system delivers them, to a window: the main one, or the menu's, which the
    // window system may go on taking for the one with the focus right after the menu closed.
    QTest::mouseClick(janela, Qt::LeftButton, {}, caixa->mapTo(principal.get(), QPoint(5, caixa->height() / 2)));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    if (teclasNoMenu) {
        // The field has the focus, the keys still go to the menu.
        caixa->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(menu.data(), Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::keyClick(janela, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::qWait(50);
    QCOMPARE(abertas, QStringList());
    QCOMPARE(teste::Textos(programa.mensagens()), QStringList());
    QCOMPARE(QApplication::focusWidget(), caixa);
    QCOMPARE(caixa->selectedText(), caixa->text());
}

QTEST_MAIN(TestMenuSelecao)
#include "tst_menuselecao.moc"
