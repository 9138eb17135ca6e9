// A menu of the menu bar opened and closed over a field the user is typing in is neither a leaving of the field nor an
// entry into it: a digit typed, a menu opened with the mouse and closed with Esc (or opened with Alt and its letter
// and left with Esc twice), another digit typed, and the field holds both, with no entry or leaving handler run and
// nothing else on the screen changed. The fields are those whose screens handle their entry or leaving (a cell of a
// grid the screen places the cell in as it is entered among them), on their screens as the program opens them in its
// main window. Nor is a click on nothing (the screen's background, a label, a frame, the work area), alone or as the
// way back after Alt, another window or the summary: a grid's cell being edited keeps its edit.
#include "AjudaTela.h"
#include "PrincipalTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioFiguras.h"

#include "capitulos/TelasCapitulos.h"
#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/frmResumoZEV.h"
#include "shell/Despachante.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

// The main window on the report whose screens all show a stored record, its screens registered as the program
// registers them; a tip or a notice a screen shows as it opens is closed.
struct Principal {
    ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela;

    Principal()
    {
        figuras::RelatorioFiguras();
        janela = PrincipalNoRelatorio(programa.pasta(), figuras::kRelatorio);
        janela->resize(1100, 800);
        janela->show();
        janela->activateWindow();
    }
    QMenu* menu() const { return janela->menuBar()->findChild<QMenu*>(QStringLiteral("mnuZev")); }
};

QWindow* JanelaDasTeclas()
{
    if (QWidget* menu = QApplication::activePopupWidget())
        return menu->windowHandle();
    if (QWindow* janela = QGuiApplication::focusWindow())
        return janela;
    return QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->windowHandle() : nullptr;
}

// A click as the window system gives it, on the window under the point.
void Clica(const QWidget* alvo, QPoint ponto)
{
    const QPoint global = alvo->mapToGlobal(ponto);
    QWindow* janela = alvo->window()->windowHandle();
    QTest::mouseClick(janela, Qt::LeftButton, {}, janela->mapFromGlobal(global));
    QTest::qWait(10);
}

void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::keyClick(JanelaDasTeclas(), tecla, modificadores);
    QTest::qWait(10);
}

// Alt pressed and let go alone: the menu bar takes the focus, to be worked from the keyboard.
void AltSozinho()
{
    QTest::keyClick(JanelaDasTeclas(), Qt::Key_Alt);
    QTest::qWait(10);
}

// What the screen shows in its text fields, but for the field typed in.
QStringList TextosDaTela(const QWidget* tela, const QLineEdit* exceto)
{
    QStringList textos;
    for (const QLineEdit* caixa : tela->findChildren<QLineEdit*>())
        if (caixa != exceto)
            textos << caixa->objectName() + u'=' + caixa->text();
    return textos;
}

// A point of the widget where none of its controls lies, in the part of it on view.
QPoint Fundo(const QWidget* w)
{
    const QRegion visivel = w->visibleRegion();
    for (int y = 4; y < w->height() - 4; y += 6)
        for (int x = 4; x < w->width() - 4; x += 6)
            if (w->childAt(x, y) == nullptr && visivel.contains(QPoint(x, y)))
                return {x, y};
    return {-1, -1};
}

// The summary of the report, opened from its menu as the program opens it, and closed with Esc once it shows.
// Whether it showed.
bool AbreEFechaResumo(MDIfrmPrincipal& janela)
{
    janela.registraComando(MDIfrmPrincipal::Comando::Resumo, [&janela] {
        frmResumoZEV dialogo(RelatorioExaminado{g.chaveRelatorio(), g.gstrNomeDeclarante, janela.pastaPrograma()},
                             nullptr, 0, &janela);
        dialogo.exec();
    });
    bool mostrado = false;
    QTimer olha;
    olha.setInterval(20);
    QObject::connect(&olha, &QTimer::timeout, &olha, [&mostrado, &olha] {
        auto* resumo = qobject_cast<frmResumoZEV*>(QApplication::activeModalWidget());
        if (resumo == nullptr || QApplication::activeWindow() != resumo)
            return;
        mostrado = true;
        olha.stop();
        QTest::keyClick(resumo, Qt::Key_Escape);
    });
    olha.start();
    Tecla(Qt::Key_R, Qt::ControlModifier);
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kEsperaJanelaMs) && mostrado;
}

} // namespace

class TestFocoMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digitosFicam_data();
    void digitosFicam();
    void cliqueDepoisDaPassagem_data();
    void cliqueDepoisDaPassagem();
    void celulaDepoisDoClique_data();
    void celulaDepoisDoClique();
};

void TestFocoMenu::digitosFicam_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("antes");   // a control clicked first, which enables the field
    QTest::addColumn<QString>("inicial"); // set by code before the click; the caret goes to the start
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<bool>("teclado"); // the menu opened with Alt and its letter, not with the mouse
    struct Linha {
        const char* no;
        const char* campo;
        const char* antes;
        const char* inicial;
        const char* esperado;
    };
    const Linha linhas[] = {
        {"C1.2.1.1", "txtMINDBRecuperacaoLavraMetodo", "", "", "85"},
        {"C1.2.1.3.1", "UCCmbLitologia", "", "", "85"},
        {"C1.2.1.3.1", "UCCmbParagenese", "", "", "85"},
        {"C1.2.1.3.2", "txtResMedMassaVolume", "", "1234", "851.234"},
        {"C1.2.1.3.2", "txtResMedCont", "", "", "8,5"},
        {"C1.2.1.3.3", "TxtAreaPerquisaMineral1", "OptSim", "1234", "851.234"},
        {"C1.2.1.3.3", "txtQunatidade1", "OptSim", "1234", "851.234"},
        // The drilling grid's second row, its count typed into.
        {"C1.2.1.3.3", "GridSondagem", "OptSim", "", "85"},
    };
    for (const Linha& l : linhas)
        for (const bool teclado : {false, true})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2, %3")
                               .arg(QLatin1String(l.no), QLatin1String(l.campo), teclado ? u"Alt" : u"mouse")))
                << QString::fromLatin1(l.no) << QString::fromLatin1(l.campo) << QString::fromLatin1(l.antes)
                << QString::fromLatin1(l.inicial) << QString::fromUtf8(l.esperado) << teclado;
}

void TestFocoMenu::digitosFicam()
{
    QFETCH(QString, no);
    QFETCH(QString, campo);
    QFETCH(QString, antes);
    QFETCH(QString, inicial);
    QFETCH(QString, esperado);
    QFETCH(bool, teclado);
    Principal p;
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    {
        const RecusaModais fecha;
        p.janela->AbreNo(no);
        QTest::qWait(50);
    }
    // The platform without a window system leaves no window active once a dialog the screen showed has closed.
    p.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    QMdiSubWindow* sub = p.janela->mdiArea()->activeSubWindow();
    QVERIFY(sub != nullptr);
    auto* tela = qobject_cast<TelaCapitulo*>(sub->widget());
    QVERIFY(tela != nullptr);
    if (!antes.isEmpty()) {
        const QWidget* primeiro = tela->findChild<QWidget*>(antes);
        QVERIFY2(primeiro != nullptr, qPrintable(antes));
        Clica(primeiro, QPoint(6, primeiro->height() / 2));
    }
    QWidget* controle = tela->findChild<QWidget*>(campo);
    QVERIFY2(controle != nullptr, qPrintable(campo));
    auto* valor = qobject_cast<ValorMonetario*>(controle);
    auto* grade = qobject_cast<GradeMatriz*>(controle);
    QPointer<QLineEdit> caixa;
    if (grade != nullptr) {
        auto* visao = qobject_cast<QAbstractItemView*>(grade->visao());
        QVERIFY2(visao != nullptr && visao->isEnabled(), qPrintable(campo));
        Clica(visao->viewport(), visao->visualRect(visao->model()->index(1, 2)).center());
        Tecla(Qt::Key_8);
        QTRY_VERIFY(grade->emEdicao());
        caixa = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(caixa != nullptr);
    } else {
        caixa = valor != nullptr ? valor->txtValorMonetario() : qobject_cast<QLineEdit*>(controle);
        QVERIFY(caixa != nullptr);
        QVERIFY2(caixa->isEnabled() && caixa->isVisible(), qPrintable(campo));
        if (valor != nullptr)
            valor->setText(inicial);
        else
            caixa->setText(inicial);
        Clica(caixa, QPoint(4, caixa->height() / 2));
        QTRY_VERIFY(caixa->hasFocus());
        Tecla(Qt::Key_Home);
        Tecla(Qt::Key_8);
    }
    const QString digitado = caixa->text();
    const QStringList outros = TextosDaTela(tela, caixa);
    const QString botoes = Botoes(tela);
    p.programa.mensagens().limpa();
    std::unique_ptr<QSignalSpy> entradas;
    std::unique_ptr<QSignalSpy> saidas;
    if (valor != nullptr) {
        entradas = std::make_unique<QSignalSpy>(valor, &ValorMonetario::GotFocus);
        saidas = std::make_unique<QSignalSpy>(valor, &ValorMonetario::LostFocus);
    }

    QMenu* menu = p.menu();
    if (teclado) {
        Tecla(Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        Tecla(Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
        Tecla(Qt::Key_Escape);
    } else {
        QMenuBar* barra = p.janela->menuBar();
        Clica(barra, barra->actionGeometry(menu->menuAction()).center());
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        Tecla(Qt::Key_Escape);
    }
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_VERIFY(caixa.isNull() || caixa->hasFocus());
    QVERIFY2(!caixa.isNull(), "the cell being edited was closed");
    QCOMPARE(caixa->text(), digitado);
    Tecla(Qt::Key_5);

    QCOMPARE(caixa->text(), esperado);
    if (grade != nullptr)
        QCOMPARE(grade->linhaAtual(), 1);
    if (valor != nullptr) {
        QCOMPARE(entradas->count(), 0);
        QCOMPARE(saidas->count(), 0);
    }
    QCOMPARE(TextosDaTela(tela, caixa), outros);
    QCOMPARE(Botoes(tela), botoes);
    QCOMPARE(Textos(p.programa.mensagens()), QStringList());
}

// The menu bar taken with Alt, or the activation given to another window, then a click back in the main window: on the
// field the user was typing in, which holds both digits with no entry or leaving run; or on another field, which is a
// leaving of the first, whose check runs (a date refused, the focus given back to it).
void TestFocoMenu::cliqueDepoisDaPassagem_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("outro"); // the field clicked, or none: the field typed in
    QTest::addColumn<bool>("janela");   // another window takes the activation, not the menu bar the focus
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("mensagem");
    struct Linha {
        const char* no;
        const char* campo;
        const char* outro;
        const char* esperado;
        const char* mensagem;
    };
    const Linha linhas[] = {
        {"C1.2.1.1", "txtMINDBRecuperacaoLavraMetodo", "", "85", ""},
        {"C1.2.1.1", "txtMINDBRecuperacaoLavraMetodo", "txtMIDBCadMina", "8", ""},
        {"C1.2.1.4", "mskPeriodoInicial", "", "85/__/____", ""},
        {"C1.2.1.4", "mskPeriodoInicial", "txtNomeRespLavra", "8_/__/____", "Data inválida."},
    };
    for (const Linha& l : linhas)
        for (const bool janela : {false, true})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2, %3, click on %4")
                               .arg(QLatin1String(l.no), QLatin1String(l.campo), janela ? u"another window" : u"Alt",
                                    *l.outro != 0 ? QLatin1String(l.outro) : QLatin1String("it"))))
                << QString::fromLatin1(l.no) << QString::fromLatin1(l.campo) << QString::fromLatin1(l.outro) << janela
                << QString::fromUtf8(l.esperado) << QString::fromUtf8(l.mensagem);
}

void TestFocoMenu::cliqueDepoisDaPassagem()
{
    QFETCH(QString, no);
    QFETCH(QString, campo);
    QFETCH(QString, outro);
    QFETCH(bool, janela);
    QFETCH(QString, esperado);
    QFETCH(QString, mensagem);
    Principal p;
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    {
        const RecusaModais fecha;
        p.janela->AbreNo(no);
        QTest::qWait(50);
    }
    p.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    QWidget* tela = p.janela->mdiArea()->activeSubWindow()->widget();
    QWidget* controle = tela->findChild<QWidget*>(campo);
    QVERIFY2(controle != nullptr, qPrintable(campo));
    auto* valor = qobject_cast<ValorMonetario*>(controle);
    QLineEdit* caixa = valor != nullptr ? valor->txtValorMonetario() : qobject_cast<QLineEdit*>(controle);
    QVERIFY(caixa != nullptr);
    if (valor != nullptr)
        valor->setText(QString());
    else
        caixa->setText(QString());
    Clica(caixa, QPoint(4, caixa->height() / 2));
    QTRY_VERIFY(caixa->hasFocus());
    Tecla(Qt::Key_Home);
    Tecla(Qt::Key_8);
    p.programa.mensagens().limpa();
    QSignalSpy saidas(controle, SIGNAL(LostFocus()));
    std::unique_ptr<QSignalSpy> entradas;
    if (valor != nullptr)
        entradas = std::make_unique<QSignalSpy>(valor, &ValorMonetario::GotFocus);

    std::unique_ptr<QLineEdit> outraJanela;
    if (janela) {
        outraJanela = std::make_unique<QLineEdit>();
        outraJanela->setGeometry(1120, 900, 140, 30);
        outraJanela->show();
        outraJanela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outraJanela.get(), kEsperaJanelaMs));
        QVERIFY(!caixa->hasFocus());
    } else {
        AltSozinho();
        QTRY_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
    }
    const QLineEdit* clicado = outro.isEmpty() ? caixa : tela->findChild<QLineEdit*>(outro);
    QVERIFY2(clicado != nullptr, qPrintable(outro));
    Clica(clicado, QPoint(clicado->width() - 4, clicado->height() / 2));
    if (outro.isEmpty()) {
        QTRY_VERIFY(caixa->hasFocus());
        Tecla(Qt::Key_5);
        QCOMPARE(saidas.count(), 0);
        if (entradas)
            QCOMPARE(entradas->count(), 0);
    } else {
        QTRY_COMPARE(saidas.count(), 1);
    }
    QCOMPARE(caixa->text(), esperado);
    QCOMPARE(Textos(p.programa.mensagens()).join(u'|'), mensagem);
    if (!mensagem.isEmpty())
        QTRY_VERIFY(caixa->hasFocus());
}

// "1" typed into a cost cell of the mine's costs, a click on nothing (the screen's background, a label, a frame, the
// work area, the screen's window's title bar, the status bar; alone, or the way back after Alt, another window taking
// the activation or the summary shown and closed), then "2": the cell's edit is open with both, the focus in it, and
// nothing told.
void TestFocoMenu::celulaDepoisDoClique_data()
{
    QTest::addColumn<QString>("antes"); // what takes the focus or the activation before the click, if anything
    QTest::addColumn<QString>("onde");  // what the click is on
    for (const char* onde : {"background", "label", "frame", "work area", "title bar", "status bar"})
        QTest::newRow(onde) << QString() << QString::fromLatin1(onde);
    for (const char* antes : {"Alt", "another window", "summary"})
        QTest::newRow(qPrintable(QStringLiteral("%1, background").arg(QLatin1String(antes))))
            << QString::fromLatin1(antes) << QStringLiteral("background");
}

void TestFocoMenu::celulaDepoisDoClique()
{
    QFETCH(QString, antes);
    QFETCH(QString, onde);
    Principal p;
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    {
        const RecusaModais fecha;
        p.janela->AbreNo(QStringLiteral("C1.2.1.7"));
        QTest::qWait(50);
    }
    p.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    QMdiSubWindow* sub = p.janela->mdiArea()->activeSubWindow();
    QVERIFY(sub != nullptr);
    QWidget* tela = sub->widget();
    QVERIFY(tela->inherits("zev::frmCustoLavraMina"));
    auto* grade = tela->findChild<GradeMatriz*>(QStringLiteral("TDBGrid1"));
    QVERIFY(grade != nullptr);
    auto* visao = qobject_cast<QAbstractItemView*>(grade->visao());
    // The first cost the user types (the sheet's first rows may be its titles).
    for (int linha = 0; linha < grade->quantidadeLinhas() && !grade->emEdicao(); ++linha) {
        Clica(visao->viewport(), visao->visualRect(visao->model()->index(linha, 2)).center());
        Tecla(Qt::Key_1);
    }
    QVERIFY(grade->emEdicao());
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("1"));

    // What the click is on, and where.
    QWidget* alvo = tela;
    QPoint ponto = Fundo(tela);
    if (onde == u"label") {
        alvo = tela->findChild<QLabel*>(QStringLiteral("lblCustosBeneficiamento"));
        QVERIFY(alvo != nullptr);
        ponto = alvo->rect().center();
    } else if (onde == u"frame") {
        alvo = tela->findChild<QWidget*>(QStringLiteral("fraCustosBeneficiamento"));
        QVERIFY(alvo != nullptr);
        ponto = Fundo(alvo);
    } else if (onde == u"status bar") {
        // The panel of the declarant's name, away from its text.
        alvo = p.janela->statusBar()->findChild<QLabel*>(QStringLiteral("stbCNPJ_3"));
        QVERIFY(alvo != nullptr);
        ponto = QPoint(alvo->width() - 8, alvo->height() / 2);
    } else if (onde == u"title bar") {
        // The screen's window's own title, away from its buttons.
        alvo = sub;
        ponto = QPoint(sub->width() / 3, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) / 2);
    } else if (onde == u"work area") {
        // Beside the screen, or under it.
        alvo = p.janela->mdiArea()->viewport();
        const QRect ocupado = sub->geometry();
        ponto = alvo->width() - ocupado.right() > 12 ? QPoint(ocupado.right() + 6, ocupado.top() + 6)
                                                     : QPoint(ocupado.left() + 6, ocupado.bottom() + 6);
        QVERIFY2(alvo->rect().contains(ponto), "the screen fills the work area");
    }
    QVERIFY2(alvo->rect().contains(ponto), qPrintable(onde));
    p.programa.mensagens().limpa();

    std::unique_ptr<QLineEdit> outraJanela;
    if (antes == u"Alt") {
        AltSozinho();
        QTRY_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
    } else if (antes == u"another window") {
        outraJanela = std::make_unique<QLineEdit>();
        outraJanela->setGeometry(1120, 900, 140, 30);
        outraJanela->show();
        outraJanela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outraJanela.get(), kEsperaJanelaMs));
    } else if (antes == u"summary") {
        QVERIFY2(AbreEFechaResumo(*p.janela), "the summary did not show");
    }
    Clica(alvo, ponto);
    QTRY_VERIFY(!editor.isNull() && editor->hasFocus());
    Tecla(Qt::Key_2);

    QVERIFY2(grade->emEdicao(), "the cell's edit was closed");
    QCOMPARE(grade->textoEdicao(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), editor.data());
    QCOMPARE(Textos(p.programa.mensagens()), QStringList());
}

QTEST_MAIN(TestFocoMenu)
#include "tst_focomenu.moc"
