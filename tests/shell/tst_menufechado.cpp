// A menu of the menu bar opened with the mouse over a field gives the keys back to that field whichever way it closes:
// Esc (once, or twice from a submenu), a click on its title again, a click on the field or on a part of the window
// that takes no focus, Alt, the letter of one of its items. Ctrl+A typed next selects the field's text and is never the
// menu's Abrir (Ctrl+A), which would ask to close the report with Sim ready for Enter. The fields are the company's
// name, a cost cell being edited and the investments' national capital, on their screens as the program opens them.
// A menu opened and closed over the use tree of a distribution screen, dropped down with the focus in it, leaves the
// tree as it was: the user's next Esc is the tree's, which closes it and keeps the destination line typed. On an X
// server (the twin labelled xcb) the pointer and the keys are the server's own, sent through XTEST; elsewhere the test
// library's events go to the windows.
#include "AjudaTela.h"
#include "MaosMenu.h"
#include "PrincipalTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioFiguras.h"
#include "RelatorioTeste.h"

#include "capitulos/TelasCapitulos.h"
#include "controls/GradeMatriz.h"
#include "core/EstadoGlobal.h"
#include "shell/Despachante.h"
#include "shell/MDIfrmPrincipal.h"
#include "unidades/custo/TelaFolhaCusto.h"
#include "unidades/investimento/TelaInvestimento.h"
#include "unidades/mercado/TelaDistribuicao.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2008")};

// The main window on a report with a mine, its screens registered as the program registers them; whatever window the
// steps show is noted and closed.
struct Principal {
    ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> janela;
    QStringList abertas;
    QTimer vigia;

    // On a report with a mine and a plant, or the one whose screens all show a stored record.
    explicit Principal(bool comRegistros = false)
    {
        if (comRegistros)
            figuras::RelatorioFiguras();
        else
            RelatorioTeste(kRelatorio).unidades({1, 1, 0, 0});
        janela = PrincipalNoRelatorio(programa.pasta(), kRelatorio);
        janela->resize(1100, 800);
        janela->show();
        janela->activateWindow();
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                abertas << modal->metaObject()->className();
                modal->close();
            }
        });
        vigia.start(10);
    }
};

// The field the user clicks into and gives a text, on its screen; the line edit that takes the keys then.
QLineEdit* Prepara(Principal& p, Maos& maos, const QString& campo)
{
    if (campo == u"razao") {
        p.janela->AbreNo(QStringLiteral("C1.0.1.1"));
        auto* caixa = p.janela->mdiArea()->findChild<QLineEdit*>(QStringLiteral("txtDBRazaoSocialPJ"));
        if (caixa == nullptr)
            return nullptr;
        maos.clica(caixa, QPoint(4, caixa->height() / 2));
        return Espera([caixa] { return caixa->hasFocus() && !caixa->text().isEmpty(); }) ? caixa : nullptr;
    }
    if (campo == u"custo") {
        p.janela->AbreNo(QStringLiteral("C1.2.1.7"));
        auto* tela = p.janela->mdiArea()->findChild<TelaFolhaCusto*>();
        if (tela == nullptr)
            return nullptr;
        GradeMatriz* grade = tela->TDBGrid1();
        auto* visao = qobject_cast<QAbstractItemView*>(grade->visao());
        maos.clica(visao->viewport(), visao->visualRect(visao->model()->index(0, TelaFolhaCusto::cValor)).center());
        maos.digita(QStringLiteral("1500"));
        const auto editor = [grade] {
            return grade->emEdicao() ? qobject_cast<QLineEdit*>(QApplication::focusWidget()) : nullptr;
        };
        return Espera([editor] { return editor() != nullptr && editor()->text() == u"1500"; }) ? editor() : nullptr;
    }
    p.janela->AbreNo(QStringLiteral("C1.2.1.12"));
    auto* tela = p.janela->mdiArea()->findChild<TelaInvestimento*>();
    if (tela == nullptr)
        return nullptr;
    maos.clica(tela->OptSim(), QPoint(6, tela->OptSim()->height() / 2));
    QLineEdit* caixa = tela->txtNacional();
    if (!Espera([caixa] { return caixa->isEnabled(); }))
        return nullptr;
    maos.clica(caixa, QPoint(4, caixa->height() / 2));
    maos.digita(QStringLiteral("60"));
    return Espera([caixa] { return caixa->hasFocus() && caixa->text() == u"60"; }) ? caixa : nullptr;
}

} // namespace

class TestMenuFechado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teclasVoltamAoCampo_data();
    void teclasVoltamAoCampo();
    void arvoreFicaAposMenu_data();
    void arvoreFicaAposMenu();
};

void TestMenuFechado::teclasVoltamAoCampo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("fecho");
    for (const QString& campo : {QStringLiteral("razao"), QStringLiteral("custo"), QStringLiteral("nacional")})
        for (const QString& fecho : kFechosMenu)
            QTest::newRow(qPrintable(campo + QStringLiteral(", ") + fecho)) << campo << fecho;
}

void TestMenuFechado::teclasVoltamAoCampo()
{
    QFETCH(QString, campo);
    QFETCH(QString, fecho);
    Maos maos;
    const QString falta = maos.prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    Principal p;
    maos.naJanela(p.janela.get());
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    QLineEdit* caixa = Prepara(p, maos, campo);
    QVERIFY2(caixa != nullptr, "the field took no focus or no text");
    const QString texto = caixa->text();
    p.abertas.clear();
    p.programa.mensagens().limpa();

    // The letter of Verificar Pendências chooses it: its command, which this window has not, says so.
    const LugarDoMenu lugar{p.janela->menuBar(), caixa, QPoint(4, caixa->height() / 2), p.janela->painel(3)};
    const QString fechado = FechaMenu(maos, lugar, fecho);
    QVERIFY2(fechado.isEmpty(), qPrintable(fechado));
    QStringList esperadas;
    if (fecho == u"letter")
        esperadas << AvisoIndisponivel();
    QTRY_COMPARE(teste::Textos(p.programa.mensagens()).join(u'|'), esperadas.join(u'|'));
    p.programa.mensagens().limpa();

    // Ctrl+A: the field's text selected, or the menu's Abrir run (which this window has not: it says so).
    maos.tecla(Qt::Key_A, Qt::ControlModifier);
    Espera([&] {
        return caixa->selectedText() == texto || p.programa.mensagens().quantidade() > 0 || !p.abertas.isEmpty();
    });
    QTest::qWait(20);
    QCOMPARE(teste::Textos(p.programa.mensagens()).join(u'|'), QString());
    QCOMPARE(p.abertas.join(u'|'), QString());
    QCOMPARE(QApplication::focusWidget(), caixa);
    QCOMPARE(caixa->text(), texto);
    QCOMPARE(caixa->selectedText(), texto);
}

void TestMenuFechado::arvoreFicaAposMenu_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("menu");
    // The node of the mine's and the plant's distribution; the menu opened with the mouse and closed with Esc, opened
    // from the keyboard (Alt+Z) and left with two Esc, the menu bar taken with Alt and left with Esc.
    for (const char* no : {"C1.2.1.6", "C1.3.1.3"})
        for (const char* menu : {"mouse", "keyboard", "Alt"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(no), QLatin1String(menu))))
                << QString::fromLatin1(no) << QString::fromLatin1(menu);
}

void TestMenuFechado::arvoreFicaAposMenu()
{
    QFETCH(QString, no);
    QFETCH(QString, menu);
    Maos maos;
    const QString falta = maos.prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    Principal p(true);
    maos.naJanela(p.janela.get());
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get(), kEsperaJanelaMs));
    p.janela->AbreNo(no);
    auto* tela = p.janela->mdiArea()->findChild<TelaDistribuicao*>();
    QVERIFY(tela != nullptr);
    // A destination's share typed; the tree dropped down and a group's line clicked.
    QLineEdit* parte = tela->txtPercentual()->txtValorMonetario();
    maos.clica(parte, QPoint(4, parte->height() / 2));
    maos.digita(QStringLiteral("100"));
    QVERIFY(Espera([tela] { return tela->txtPercentual()->Text() == u"1,00"; }));
    // The mine's share marks the distribution changed; the plant's only with the line it is added with.
    const int modo = tela->OperacaoForm;
    const bool alterada = tela->blnAlteraCampo;
    QTreeWidget* arvore = tela->treUso();
    maos.clica(tela->botaoTela(QStringLiteral("cmdCarregaUso")));
    QVERIFY(Espera([arvore] { return arvore->isVisible(); }));
    maos.clica(arvore->viewport(), arvore->visualItemRect(arvore->topLevelItem(0)->child(0)).center());
    QVERIFY(Espera([arvore] { return arvore->hasFocus(); }));
    p.programa.mensagens().limpa();

    if (menu == u"mouse") {
        maos.clica(LugarDoMenu{p.janela->menuBar(), tela, {}, nullptr}.titulo("mnuZev"), p.janela->menuBar());
        QVERIFY(EsperaMenu(true));
        maos.tecla(Qt::Key_Escape);
    } else if (menu == u"keyboard") {
        maos.tecla(Qt::Key_Z, Qt::AltModifier);
        QVERIFY(EsperaMenu(true));
        maos.tecla(Qt::Key_Escape);
        QVERIFY(Espera([] { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr; }));
        maos.tecla(Qt::Key_Escape);
    } else {
        maos.tecla(Qt::Key_Alt);
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()) == nullptr)
            QSKIP("Alt gives the menu bar no focus on this platform");
        maos.tecla(Qt::Key_Escape);
    }
    QVERIFY(EsperaMenu(false));
    QVERIFY(Espera([] { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) == nullptr; }));
    QVERIFY2(arvore->isVisible(), "the menu closed the tree");
    QCOMPARE(tela->txtPercentual()->Text(), QStringLiteral("1,00"));

    // The Esc meant for the tree closes it alone.
    maos.tecla(Qt::Key_Escape);
    QVERIFY(Espera([arvore] { return !arvore->isVisible(); }));
    QCOMPARE(tela->txtPercentual()->Text(), QStringLiteral("1,00"));
    QCOMPARE(tela->OperacaoForm, modo);
    QCOMPARE(tela->blnAlteraCampo, alterada);
    QCOMPARE(teste::Textos(p.programa.mensagens()).join(u'|'), QString());
}

QTEST_MAIN(TestMenuFechado)
#include "tst_menufechado.moc"
