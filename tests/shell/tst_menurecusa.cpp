// A menu of the main window opened from the keyboard (Alt and its letter) while a field of the screen on view holds a
// text its leaving check refuses: the menu opens and the field is not checked, since the user has not left it (the
// menu bar takes the focus only while its menus are worked from the keyboard); Esc closes the menu and gives the field
// the focus back, and leaving it then tells its message once.
#include "ProgramaTeste.h"

#include "controls/RecusaSaida.h"
#include "core/EstadoGlobal.h"
#include "shell/MDIfrmPrincipal.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace zev;
using namespace zev::platform;

namespace {

const QString kCNPJ = QStringLiteral("12.345.678/0001-95");
const QString kRecusado = QStringLiteral("Texto recusado.");

// A screen with a field that refuses "1" as it is left, and another to go to.
class TelaComRecusa : public TelaCapitulo {
public:
    TelaComRecusa() : TelaCapitulo(QStringLiteral("frmInfCadCadPessJur"), QStringLiteral("Cadastro"))
    {
        campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("campo"));
        outro = new QLineEdit(this);
        outro->setObjectName(QStringLiteral("outro"));
        outro->move(0, 40);
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == campo && evento->type() == QEvent::FocusOut) {
            if (const SaidaCampo saida(campo, static_cast<QFocusEvent*>(evento)); saida && campo->text() == u"1")
                RecusaSaida(campo, kRecusado, vbExclamation, QString());
        }
        return TelaCapitulo::eventFilter(objeto, evento);
    }
    QLineEdit* campo;
    QLineEdit* outro;

protected:
    int QuantidadeRegistros() const override { return 1; }
};

} // namespace

class TestMenuRecusa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuPeloTeclado_data();
    void menuPeloTeclado();
};

void TestMenuRecusa::menuPeloTeclado_data()
{
    QTest::addColumn<int>("menu");
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> principal(MDIfrmPrincipal::Carrega(programa.pasta()));
    const QList<QAction*> menus = principal->menuBar()->actions();
    for (int m = 0; m < menus.size(); ++m)
        if (menus.at(m)->menu() != nullptr && menus.at(m)->isVisible())
            QTest::newRow(qPrintable(menus.at(m)->text())) << m;
}

void TestMenuRecusa::menuPeloTeclado()
{
    QFETCH(int, menu);
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> principal(MDIfrmPrincipal::Carrega(programa.pasta()));
    principal->setAttribute(Qt::WA_DeleteOnClose, false);
    g.gstrMineradorCPF_CNPJ = kCNPJ;
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    principal->LimpaArvore();
    principal->MontaMenu();
    principal->HabilitaComandosRelatorio(true);
    principal->show();
    principal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(principal.get()));
    TelaComRecusa* tela = nullptr;
    principal->telas().registra(QStringLiteral("frmInfCadCadPessJur"), [&tela] { return tela = new TelaComRecusa; });
    principal->AbreNo(QStringLiteral("C1.0.1.1"));
    QVERIFY(tela != nullptr);
    QTest::mouseClick(tela->campo, Qt::LeftButton);
    QTest::keyClick(tela->campo, Qt::Key_1);
    QVERIFY(tela->campo->hasFocus());

    QAction* titulo = principal->menuBar()->actions().at(menu);
    const QString texto = titulo->text();
    const qsizetype letra = texto.indexOf(u'&');
    QVERIFY(letra >= 0);
    QTest::keyClick(tela->campo, texto.at(letra + 1).toLower().toLatin1(), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(titulo->menu()));
    QCOMPARE(programa.mensagens().quantidade(), 0);
    // Esc closes the menu, then leaves the menu bar.
    QTest::keyClick(titulo->menu(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(tela->campo->hasFocus());
    QCOMPARE(programa.mensagens().quantidade(), 0);

    tela->outro->setFocus(Qt::TabFocusReason);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().mostradas().first().text, kRecusado);
    QVERIFY(tela->campo->hasFocus());
}

QTEST_MAIN(TestMenuRecusa)
#include "tst_menurecusa.moc"
