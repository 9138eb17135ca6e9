// The tab control: the Click event with the tab shown before, by code and by the mouse; disabled
// tabs that the user cannot choose and code can; pages whose controls show with their tab; keys of
// the tab strip reaching the screen; pages whose controls are made when they first show.
#include "VerificaLayout.h"
#include "controls/AbasTela.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTest>

using namespace zev;

class TestAbasTela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void trocaPorCodigoAvisaAbaAnterior();
    void cliqueDoUsuarioEAbaDesabilitada();
    void paginasMostramSeusControles();
    void paginasFeitasAoMostrar();
    void paginaMostradaFeitaComOControle_data();
    void paginaMostradaFeitaComOControle();
    void teclaDaBarra();
    void legendasEmDuasLinhas();

private:
    void clicaAba(int aba)
    {
        QTest::mouseClick(m_abas->barra(), Qt::LeftButton, {}, m_abas->barra()->tabRect(aba).center());
    }

    std::unique_ptr<AbasTela> m_abas;
    QList<int> m_anteriores;
};

void TestAbasTela::init()
{
    m_abas = std::make_unique<AbasTela>();
    m_abas->setAbas({QStringLiteral("Mão-de-Obra"), QStringLiteral("Acidentes de Trabalho"),
                     QStringLiteral("Doenças Profissionais")});
    m_abas->resize(600, 400);
    m_abas->show();
    QApplication::setActiveWindow(m_abas.get());
    QVERIFY(QTest::qWaitForWindowActive(m_abas.get()));
    m_anteriores.clear();
    connect(m_abas.get(), &AbasTela::Click, this, [this](int anterior) { m_anteriores << anterior; });
}

void TestAbasTela::cleanup()
{
    m_abas.reset();
}

void TestAbasTela::trocaPorCodigoAvisaAbaAnterior()
{
    QCOMPARE(m_abas->tab(), 0);
    QCOMPARE(m_abas->quantidadeAbas(), 3);
    QCOMPARE(m_abas->legenda(2), QStringLiteral("Doenças Profissionais"));
    m_abas->setTab(2);
    QCOMPARE(m_abas->tab(), 2);
    m_abas->setTab(2); // the tab already shown: no event
    m_abas->setTab(1);
    QCOMPARE(m_anteriores, QList<int>({0, 2}));
}

void TestAbasTela::cliqueDoUsuarioEAbaDesabilitada()
{
    clicaAba(1);
    QCOMPARE(m_abas->tab(), 1);
    QCOMPARE(m_anteriores, QList<int>({0}));

    m_abas->setAbaHabilitada(2, false);
    QVERIFY(!m_abas->abaHabilitada(2));
    clicaAba(2);
    QCOMPARE(m_abas->tab(), 1);
    QCOMPARE(m_anteriores.size(), 1);

    m_abas->setTab(2); // the dispatcher and the screens may still show it
    QCOMPARE(m_abas->tab(), 2);
    QCOMPARE(m_anteriores, QList<int>({0, 1}));

    // Disabling the tab on show keeps it on show.
    m_abas->setAbaHabilitada(2, true);
    m_abas->setAbaHabilitada(2, false);
    QCOMPARE(m_abas->tab(), 2);
    QCOMPARE(m_anteriores.size(), 2);
}

void TestAbasTela::paginasMostramSeusControles()
{
    auto* campo = new QLineEdit(m_abas->pagina(1));
    campo->setGeometry(30, 40, 100, 20);
    QVERIFY(!campo->isVisible());
    m_abas->setTab(1);
    QVERIFY(campo->isVisible());
    QCOMPARE(campo->mapTo(m_abas.get(), QPoint(0, 0)), QPoint(30, 40)); // relative to the tab control itself
    m_abas->setTab(0);
    QVERIFY(!campo->isVisible());
}

void TestAbasTela::paginasFeitasAoMostrar()
{
    QMap<int, int> feitas;
    QMap<int, bool> paginaVisivel;
    QLineEdit* campo = nullptr;
    const auto constroi = [&](int aba) {
        return [&, aba] {
            ++feitas[aba];
            paginaVisivel[aba] = m_abas->pagina(aba)->isVisible();
            if (aba == 1)
                campo = new QLineEdit(m_abas->pagina(1));
        };
    };
    for (int aba = 0; aba < 3; ++aba)
        m_abas->setConstrucaoPagina(aba, constroi(aba));
    // The page shown builds at once; the others wait.
    QCOMPARE(feitas, (QMap<int, int>{{0, 1}}));

    clicaAba(1);
    QCOMPARE(feitas.value(1), 1);
    // Made before its page shows: the control shows with it.
    QVERIFY(!paginaVisivel.value(1));
    QVERIFY(campo != nullptr && campo->isVisible());
    m_abas->setTab(0);
    m_abas->setTab(1);
    QCOMPARE(feitas.value(1), 1);

    // Asked for by code, a hidden page builds once, and not again when it shows.
    m_abas->constroiPagina(2);
    m_abas->constroiPagina(2);
    QCOMPARE(feitas.value(2), 1);
    m_abas->setTab(2);
    QCOMPARE(feitas, (QMap<int, int>{{0, 1}, {1, 1}, {2, 1}}));
}

void TestAbasTela::paginaMostradaFeitaComOControle_data()
{
    QTest::addColumn<int>("escolhida");
    QTest::newRow("its own first tab") << -1;
    QTest::newRow("another tab chosen before it shows") << 2;
}

// A tab control not on view yet makes the page of its tab when it shows: a screen whose opener chooses another tab
// before showing it never makes the page of its own first tab.
void TestAbasTela::paginaMostradaFeitaComOControle()
{
    QFETCH(int, escolhida);
    QWidget tela;
    tela.resize(600, 400);
    auto* abas = new AbasTela(&tela);
    abas->setAbas({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    abas->resize(600, 400);
    QMap<int, int> feitas;
    QMap<int, QLineEdit*> campos;
    for (int aba = 0; aba < 3; ++aba)
        abas->setConstrucaoPagina(aba, [&, abas, aba] {
            ++feitas[aba];
            campos[aba] = new QLineEdit(abas->pagina(aba));
        });
    QVERIFY(feitas.isEmpty());
    if (escolhida >= 0)
        abas->setTab(escolhida);
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    const int mostrada = escolhida >= 0 ? escolhida : 0;
    QCOMPARE(feitas, (QMap<int, int>{{mostrada, 1}}));
    QVERIFY(campos.value(mostrada)->isVisible());
}

void TestAbasTela::teclaDaBarra()
{
    int enter = 0;
    connect(m_abas.get(), &AbasTela::TeclaDigitada, this, [&](int& c) {
        if (c == 13) {
            ++enter;
            c = 0;
        }
    });
    m_abas->barra()->setFocus();
    QTest::keyClick(m_abas->barra(), Qt::Key_Return);
    QCOMPARE(enter, 1);
    QTest::keyClick(m_abas->barra(), Qt::Key_Right); // arrows still move between tabs
    QCOMPARE(m_abas->tab(), 1);
}

// Captions too wide together for the strip wrap within equal tabs, and the strip is as tall as their lines: a caption
// on two lines shows whole, its tab disabled too.
void TestAbasTela::legendasEmDuasLinhas()
{
    m_abas->barra()->setUsesScrollButtons(false);
    m_abas->barra()->setElideMode(Qt::ElideNone);
    m_abas->barra()->setExpanding(true);
    m_abas->setAbas({QStringLiteral("Minério/Geologia"),
                     QStringLiteral("Correlação Minério - Substância(s) / Reservas Minerais (Final Ano-Base)"),
                     QStringLiteral("Pesquisa Mineral ( no Ano-Base )")});
    QVERIFY(m_abas->barra()->tabText(1).contains(u'\n'));
    for (const bool habilitada : {true, false}) {
        m_abas->setAbaHabilitada(1, habilitada);
        QCoreApplication::processEvents();
        VERIFICA_LAYOUT(m_abas.get());
    }
}

QTEST_MAIN(TestAbasTela)
#include "tst_abastela.moc"
