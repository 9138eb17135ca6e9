// The icons of the record tool bar are made once per process: the bar of every screen shows the same icons, so the
// pixmaps decoded and scaled for the first screen serve the others.
#include "controls/Icones.h"
#include "controls/MaquinaModos.h"
#include "core/EstiloPrograma.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace zev;

class TestIcones : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barrasCompartilhamIcones();
    void janelasDaAreaCompartilhamIcones();
};

void TestIcones::barrasCompartilhamIcones()
{
    QWidget primeira, segunda;
    const QList<QAction*> a = CriaBarraRegistro(&primeira, QStringLiteral("tlbA"))->actions();
    const QList<QAction*> b = CriaBarraRegistro(&segunda, QStringLiteral("tlbB"))->actions();
    QCOMPARE(a.size(), b.size());
    int comIcone = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i]->isSeparator())
            continue;
        QVERIFY(!a[i]->icon().isNull());
        QCOMPARE(a[i]->icon().cacheKey(), b[i]->icon().cacheKey());
        // A pixmap drawn for one bar is the other's: the same image, not drawn again.
        QCOMPARE(a[i]->icon().pixmap(16, 16).cacheKey(), b[i]->icon().pixmap(16, 16).cacheKey());
        ++comIcone;
    }
    QVERIFY(comIcone >= 4);
    QCOMPARE(IconePadrao(QStyle::SP_ArrowBack).cacheKey(), IconePadrao(QStyle::SP_ArrowBack).cacheKey());
}

// The icons Qt's own widgets ask the style for: each work-area window's menu shows the same five, made once.
void TestIcones::janelasDaAreaCompartilhamIcones()
{
    InstalaEstiloPrograma();
    QMdiArea area;
    const QList<QAction*> a = area.addSubWindow(new QWidget)->systemMenu()->actions();
    const QList<QAction*> b = area.addSubWindow(new QWidget)->systemMenu()->actions();
    QCOMPARE(a.size(), b.size());
    int comIcone = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i]->icon().isNull())
            continue;
        QCOMPARE(a[i]->icon().cacheKey(), b[i]->icon().cacheKey());
        ++comIcone;
    }
    QVERIFY(comIcone >= 4);
    // Every tool bar's extension button asks for its icon with an option: one icon for all, by writing direction.
    QWidget primeira, segunda;
    const auto extensao = [](QWidget* pai) {
        QToolBar* barra = CriaBarraRegistro(pai, QStringLiteral("tlb"));
        const auto botoes = barra->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        return botoes.isEmpty() ? QIcon() : botoes.first()->icon();
    };
    QVERIFY(!extensao(&primeira).isNull());
    QCOMPARE(extensao(&primeira).cacheKey(), extensao(&segunda).cacheKey());
    QStyleOption esquerda, direita;
    direita.direction = Qt::RightToLeft;
    const QStyle* base = qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle();
    for (const QStyleOption* opcao : {&esquerda, &direita})
        QCOMPARE(QApplication::style()
                     ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, opcao)
                     .pixmap(16, 16)
                     .toImage(),
                 base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, opcao).pixmap(16, 16).toImage());
    // The kept icon is the platform style's own.
    auto* estilo = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(estilo != nullptr);
    for (const QStyle::StandardPixmap figura : {QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowBack}) {
        QCOMPARE(estilo->standardIcon(figura).pixmap(16, 16).toImage(),
                 estilo->baseStyle()->standardIcon(figura).pixmap(16, 16).toImage());
        QCOMPARE(estilo->standardIcon(figura).cacheKey(), estilo->standardIcon(figura).cacheKey());
    }
}

QTEST_MAIN(TestIcones)
#include "tst_icones.moc"
