// A menu of the menu bar opened with the mouse over a field gives the keys back to that field whichever way it closes:
// Esc (once, or twice from a submenu), a click on its title again, a click on the field or on a part of the window
// that takes no focus, Alt, the letter of one of its items. Ctrl+A typed next selects the field's text and is never the
// menu's Abrir (Ctrl+A), which would ask to close the report with Sim ready for Enter. The fields are the company's
// name, a cost cell being edited and the investments' national capital, on their screens as the program opens them.
// On an X server (the twin labelled xcb) the pointer and the keys are the server's own, sent through XTEST; elsewhere
// the test library's events go to the windows.
#include "AjudaTela.h"
#include "MaosMenu.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"

#include "capitulos/TelasCapitulos.h"
#include "controls/GradeMatriz.h"
#include "core/EstadoGlobal.h"
#include "shell/Despachante.h"
#include "shell/MDIfrmPrincipal.h"
#include "unidades/custo/TelaFolhaCusto.h"
#include "unidades/investimento/TelaInvestimento.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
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

    Principal()
    {
        RelatorioTeste(kRelatorio).unidades({1, 1, 0, 0});
        janela.reset(MDIfrmPrincipal::Carrega(programa.pasta()));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        g.gstrMineradorCPF_CNPJ = kRelatorio.declarante;
        g.gstrAnoBaseZEV = kRelatorio.anoBase;
        RegistraTelasCapitulos(janela->telas());
        janela->LimpaArvore();
        janela->MontaMenu();
        janela->HabilitaComandosRelatorio(true);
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

QTEST_MAIN(TestMenuFechado)
#include "tst_menufechado.moc"
