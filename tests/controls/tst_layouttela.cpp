// The layout helper: controls built from a screen's table carry their names, sit where the twips
// say inside their container (a frame or a tab page), take their length and mask, and take the focus
// in the order of the table.
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/Teclado.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace zev;

class TestLayoutTela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void criaControlesDaTabela();
    void ordemDoFocoSegueATabela();
};

void TestLayoutTela::criaControlesDaTabela()
{
    QWidget tela;
    LayoutTela layout(&tela);
    layout.cria({
        {QStringLiteral("Frame2"), TipoControle::Moldura, QStringLiteral("Diretoria da Empresa"), 0, 120, 9375, 2475},
        {QStringLiteral("TDBGrid1"), TipoControle::GradeMatriz, {}, 120, 240, 9135, 2055, 0, QStringLiteral("Frame2")},
        {QStringLiteral("mskDBCPFPF"), TipoControle::Mascara, QStringLiteral("###.###.###-##"), 960, 2700, 1425, 315},
        {QStringLiteral("txtDBNomePF"), TipoControle::Texto, {}, 960, 3100, 5000, 315, 80},
        {QStringLiteral("SSTab1"), TipoControle::Abas, QStringLiteral("Geral (1)|Geral (2)"), 45, 3500, 9405, 3000},
        {QStringLiteral("txtProfundidade"),
         TipoControle::Texto,
         {},
         240,
         600,
         1200,
         315,
         10,
         QStringLiteral("SSTab1:1")},
        {QStringLiteral("txtOutro"),
         TipoControle::Outro,
         {},
         100,
         200,
         300,
         400,
         0,
         {},
         [](QWidget* p) { return new QSpinBox(p); }},
    });

    auto* moldura = tela.findChild<QGroupBox*>(QStringLiteral("Frame2"));
    QVERIFY(moldura != nullptr);
    QCOMPARE(moldura->title(), QStringLiteral("Diretoria da Empresa"));
    QCOMPARE(moldura->geometry(), QRect(0, 8, 625, 165));
    auto* grade = layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
    QVERIFY(grade != nullptr);
    QCOMPARE(grade->parentWidget(), moldura);
    QCOMPARE(grade->geometry(), QRect(8, 16, 609, 137));

    QCOMPARE(layout.controle<CampoMascara>(QStringLiteral("mskDBCPFPF"))->texto(), QStringLiteral("___.___.___-__"));
    QCOMPARE(layout.controle<QLineEdit>(QStringLiteral("txtDBNomePF"))->maxLength(), 80);

    auto* abas = layout.controle<AbasTela>(QStringLiteral("SSTab1"));
    QCOMPARE(abas->quantidadeAbas(), 2);
    auto* profundidade = layout.controle<QLineEdit>(QStringLiteral("txtProfundidade"));
    QCOMPARE(profundidade->parentWidget(), abas->pagina(1));
    QCOMPARE(profundidade->mapTo(abas, QPoint(0, 0)), QPoint(16, 40));

    QVERIFY(tela.findChild<QSpinBox*>(QStringLiteral("txtOutro")) != nullptr);
    QCOMPARE(layout.controle(QStringLiteral("txtOutro"))->geometry(), QRect(7, 13, 20, 27));
}

void TestLayoutTela::ordemDoFocoSegueATabela()
{
    QWidget tela;
    LayoutTela layout(&tela);
    layout.cria({
        {QStringLiteral("txtA"), TipoControle::Texto, {}, 100, 1000, 1000, 300},
        {QStringLiteral("txtB"), TipoControle::Texto, {}, 100, 100, 1000, 300}, // above A on screen, after it in the
                                                                                // table
        {QStringLiteral("cmdC"), TipoControle::Botao, QStringLiteral("&OK"), 100, 2000, 1000, 300},
    });
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    auto* a = layout.controle<QLineEdit>(QStringLiteral("txtA"));
    auto* b = layout.controle<QLineEdit>(QStringLiteral("txtB"));
    a->setFocus();
    teclado::EnviaTab(a);
    QVERIFY(b->hasFocus());
    b->setEnabled(false);
    a->setFocus();
    teclado::EnviaTab(a); // a disabled control is skipped
    QVERIFY(layout.controle<QPushButton>(QStringLiteral("cmdC"))->hasFocus());
}

QTEST_MAIN(TestLayoutTela)
#include "tst_layouttela.moc"
