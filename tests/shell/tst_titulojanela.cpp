// A click on the close button of a screen's title bar closes it, also when the pointer has not moved since a message
// box over the screen took it away (the box closed by a key, the pointer left where it was on the button).
#include "ProgramaTeste.h"

#include "shell/Despachante.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

using namespace zev;

class TestTituloJanela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fechaSemMoverPonteiro();
};

namespace {

QPoint BotaoFechar(QMdiSubWindow& janela)
{
    QStyle* estilo = janela.style();
    QStyleOptionTitleBar opcao;
    opcao.initFrom(&janela);
    opcao.subControls = QStyle::SC_All;
    opcao.titleBarFlags = janela.windowFlags();
    opcao.titleBarState = int(janela.windowState());
    opcao.text = janela.windowTitle();
    const int altura = estilo->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, &janela);
    const int borda = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &janela);
    opcao.rect = QRect(borda, borda, janela.width() - 2 * borda, altura);
    return estilo->subControlRect(QStyle::CC_TitleBar, &opcao, QStyle::SC_TitleBarCloseButton, &janela).center();
}

} // namespace

void TestTituloJanela::fechaSemMoverPonteiro()
{
    teste::ProgramaTeste programa;
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const RegistroTelas registro;
    QVERIFY(AbreTelaDoNo(area, registro, QStringLiteral("C1.0.1.1"), QStringLiteral("12.345.678/0001-95")) != nullptr);
    QPointer<QMdiSubWindow> janela = area.activeSubWindow();
    QVERIFY(janela != nullptr);
    const QPoint fechar = BotaoFechar(*janela);
    QTest::mouseMove(janela, fechar);
    // A box shown over the screen takes the pointer from it; closed by a key, it gives nothing back until a move.
    QEvent saida(QEvent::Leave);
    QCoreApplication::sendEvent(janela, &saida);
    QTest::mouseClick(janela, Qt::LeftButton, Qt::NoModifier, fechar);
    QTRY_VERIFY(janela == nullptr || !janela->isVisible());
    QVERIFY(area.subWindowList().isEmpty() || !area.subWindowList().constFirst()->isVisible());
}

QTEST_MAIN(TestTituloJanela)
#include "tst_titulojanela.moc"
