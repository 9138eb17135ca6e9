// Ctrl+A in a field that takes text selects the field's text, and never reaches the main menu's Abrir (Ctrl+A): also
// when the click that put the caret in the field closed a menu of the menu bar that was open, which a window system
// that does not pass such a click on (an X server) would leave with the focus where it was before the menu opened, and
// when the window system still gives the keys to the closed menu's window. In a grid, Ctrl+A selects the text of the
// current cell in its edit, also after a menu opened with the mouse or with Alt and closed again.
#include "AjudaTela.h"
#include "ProgramaTeste.h"

#include "controls/GradeMatriz.h"
#include "controls/MatrizGrade.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zev;

namespace {

// A screen with a text field, a numeric one and a grid, each holding a text.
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
        grade = new GradeMatriz(this);
        grade->setObjectName(QStringLiteral("grade"));
        grade->setGeometry(220, 60, 300, 120);
        matriz = std::make_shared<MatrizGrade>(2, 2);
        for (int l = 0; l < 2; ++l) {
            matriz->setValor(l, 0, QStringLiteral("AREIA"));
            matriz->setValor(l, 1, QStringLiteral("12,50"));
        }
        grade->defineColunas(
            {ColunaGrade(QStringLiteral("Nome"), 1500),
             ColunaGrade(QStringLiteral("Valor"), 1400).direita().formato(QStringLiteral("##,##0.00"))});
        grade->setMatriz(matriz);
        MonitoraCampo(texto);
        MonitoraCampo(numero);
        MonitoraCampo(grade);
    }
    QLineEdit* texto;
    ValorMonetario* numero;
    GradeMatriz* grade;
    std::shared_ptr<MatrizGrade> matriz;

protected:
    int QuantidadeRegistros() const override { return 1; }
};

// The main window on a report, showing the screen, with whatever window Abrir would show noted and closed.
struct Principal {
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela;
    TelaComCampos* tela = nullptr;
    QStringList abertas;
    QTimer vigia;

    Principal() : janela(MDIfrmPrincipal::Carrega(programa.pasta()))
    {
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        g.gstrMineradorCPF_CNPJ = QStringLiteral("12.345.678/0001-95");
        g.gstrAnoBaseZEV = QStringLiteral("2008");
        janela->LimpaArvore();
        janela->MontaMenu();
        janela->HabilitaComandosRelatorio(true);
        janela->show();
        janela->activateWindow();
        janela->telas().registra(QStringLiteral("frmInfCadCadPessJur"), [this] { return tela = new TelaComCampos; });
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                abertas << modal->objectName();
                modal->close();
            }
        });
        vigia.start(10);
    }
    bool abre()
    {
        if (!QTest::qWaitForWindowActive(janela.get()))
            return false;
        janela->AbreNo(QStringLiteral("C1.0.1.1"));
        return tela != nullptr;
    }
    QWindow* janelaX() const { return janela->windowHandle(); }
    QPoint titulo() const
    {
        QMenuBar* barra = janela->menuBar();
        return barra->mapTo(janela.get(), barra->actionGeometry(barra->actions().first()).center());
    }
};

} // namespace

class TestMenuSelecao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ctrlANoCampo_data();
    void ctrlANoCampo();
    void ctrlANaGrade_data();
    void ctrlANaGrade();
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
    Principal principal;
    QVERIFY(principal.abre());
    TelaComCampos* tela = principal.tela;
    auto* caixa = campo == u"texto" ? tela->texto : tela->numero->txtValorMonetario();
    // The screen holds the focus, as the dispatcher gives it.
    tela->setFocus(Qt::OtherFocusReason);
    QWindow* janela = principal.janelaX();
    QPointer<QWidget> menu;
    if (comMenu) {
        QTest::mouseClick(janela, Qt::LeftButton, {}, principal.titulo());
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        menu = QApplication::activePopupWidget();
    }
    // The click and the keys as the window system delivers them, to a window: the main one, or the menu's, which the
    // window system may go on taking for the one with the focus right after the menu closed.
    QTest::mouseClick(janela, Qt::LeftButton, {}, caixa->mapTo(principal.janela.get(), QPoint(5, caixa->height() / 2)));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    if (teclasNoMenu) {
        // The field has the focus, the keys still go to the menu.
        caixa->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(menu.data(), Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::keyClick(janela, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::qWait(50);
    QCOMPARE(principal.abertas, QStringList());
    QCOMPARE(teste::Textos(principal.programa.mensagens()), QStringList());
    QCOMPARE(QApplication::focusWidget(), caixa);
    QCOMPARE(caixa->selectedText(), caixa->text());
}

void TestMenuSelecao::ctrlANaGrade_data()
{
    QTest::addColumn<bool>("editando"); // the cell's edit open (F2) before the menu
    QTest::addColumn<QString>("menu");  // how a menu of the menu bar is opened and closed before Ctrl+A
    QTest::newRow("a cell") << false << "";
    QTest::newRow("a cell being edited") << true << "";
    QTest::newRow("a cell, after a menu opened and closed with the mouse") << false << "mouse";
    QTest::newRow("a cell being edited, after a menu opened and closed with the mouse") << true << "mouse";
    QTest::newRow("a cell being edited, after Alt and Esc") << true << "Alt";
}

void TestMenuSelecao::ctrlANaGrade()
{
    QFETCH(bool, editando);
    QFETCH(QString, menu);
    Principal principal;
    QVERIFY(principal.abre());
    GradeMatriz* grade = principal.tela->grade;
    auto* visao = qobject_cast<QAbstractItemView*>(grade->visao());
    QWindow* janela = principal.janelaX();
    QTest::mouseClick(
        janela, Qt::LeftButton, {},
        visao->viewport()->mapTo(principal.janela.get(), visao->visualRect(visao->model()->index(1, 0)).center()));
    QTRY_VERIFY(visao->hasFocus());
    if (editando) {
        QTest::keyClick(janela, Qt::Key_F2);
        QVERIFY(grade->emEdicao());
    }
    if (menu == u"mouse") {
        QTest::mouseClick(janela, Qt::LeftButton, {}, principal.titulo());
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::mouseClick(
            QApplication::activePopupWidget()->windowHandle(), Qt::LeftButton, {},
            QApplication::activePopupWidget()->mapFromGlobal(principal.janela->mapToGlobal(principal.titulo())));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    } else if (menu == u"Alt") {
        QTest::keyClick(janela, Qt::Key_Alt, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
        QTest::keyClick(janela, Qt::Key_Escape);
    }
    QTest::keyClick(janela, Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(50);
    QCOMPARE(principal.abertas, QStringList());
    QCOMPARE(teste::Textos(principal.programa.mensagens()), QStringList());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && grade->emEdicao());
    QCOMPARE(editor->selectedText(), QStringLiteral("AREIA"));
}

QTEST_MAIN(TestMenuSelecao)
#include "tst_menuselecao.moc"
