// The array grid as the screens use it: typing into cells, key filters, the veto of a value with the
// array keeping the old one, tick boxes, locked columns, Enter walking, value lists, footers read back
// as numbers, per-row styles, the array growing instead of failing, the arrows from a cell being typed, and figures
// typed as into every control of figures.
#include "TeclasFigura.h"
#include "controls/AbasTela.h"
#include "controls/FocoCampo.h"
#include "controls/GradeMatriz.h"
#include "controls/NotaCampo.h"
#include "controls/PreenchimentoGrade.h"
#include "controls/Teclado.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zev;

class TestGradeMatriz : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void digitarCelulaEEnterDesce();
    void filtroDeTeclasDescartaETroca();
    void vetoMantemValorAnteriorNaMatriz();
    void marcacaoAlternaNaOrdemDosEventos();
    void vetoDeMarcacao();
    void colunaTravadaRecusaEdicao();
    void enterPercorreCelulasEPassaAoProximoCampo();
    void colunaSemFocoELinhaOcultaSaoPuladas();
    void tabPelasCelulasDigitaveis_data();
    void tabPelasCelulasDigitaveis();
    void recusaNaoDeixaACelula_data();
    void recusaNaoDeixaACelula();
    void teclaSemEdicaoVaiACelula_data();
    void teclaSemEdicaoVaiACelula();
    void listaTomaOTextoDigitado_data();
    void listaTomaOTextoDigitado();
    void espacoAbreALista_data();
    void espacoAbreALista();
    void listaAbertaRecomecaOTexto_data();
    void listaAbertaRecomecaOTexto();
    void setasNaCelulaEmEdicao_data();
    void setasNaCelulaEmEdicao();
    void setaGravaComoTab();
    void tamanhoDaColunaParaQualquerEntrada();
    void listaDeValoresTraduzNosDoisSentidos();
    void rodapesLidosComoNumeros_data();
    void rodapesLidosComoNumeros();
    void formatoNumericoSoNaExibicao();
    void matrizCresceAoEscreverForaDosLimites();
    void linhasAlemDasMostradas_data();
    void linhasAlemDasMostradas();
    void estiloDeLinhaEColunasOcultasNaTabela();
    void perdaDeFocoGravaEdicaoPendente();
    void botaoEMultilinha();
    void teclaSemUsoNoEditor_data();
    void teclaSemUsoNoEditor();
    void saidaDaCelulaGravaDigitado_data();
    void saidaDaCelulaGravaDigitado();
    void colagemPassaPelasRegras_data();
    void colagemPassaPelasRegras();
    void colagemDeFigura_data();
    void colagemDeFigura();
    void decimaisAteAsMostradas_data();
    void decimaisAteAsMostradas();
    void figuraDigitada_data();
    void figuraDigitada();
    void escDaJanela();
    void cliqueNaFaixaDasAbas_data();
    void cliqueNaFaixaDasAbas();
    void cliqueNumBotao_data();
    void cliqueNumBotao();

private:
    void digita(const QString& texto) { QTest::keyClicks(m_grade->visao(), texto); }
    void tecla(Qt::Key tecla) { QTest::keyClick(m_grade->visao(), tecla); }
    void registraEventos();
    // The month grids' filter: digits, Backspace, Enter and one comma per cell.
    void filtraNumeros();

    std::unique_ptr<QWidget> m_janela;
    QToolBar* m_barra = nullptr;
    QLineEdit* m_anterior = nullptr;
    GradeMatriz* m_grade = nullptr;
    QLineEdit* m_proximo = nullptr;
    PonteiroMatriz m_matriz;
    QStringList m_eventos;
};

void TestGradeMatriz::init()
{
    m_janela = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_janela.get());
    m_barra = new QToolBar(m_janela.get());
    m_barra->addAction(QStringLiteral("Salvar"));
    m_anterior = new QLineEdit(m_janela.get());
    layout->addWidget(m_barra);
    layout->addWidget(m_anterior);
    m_grade = new GradeMatriz(m_janela.get());
    m_grade->setObjectName(QStringLiteral("TdbGridProd"));
    m_proximo = new QLineEdit(m_janela.get());
    layout->addWidget(m_grade);
    layout->addWidget(m_proximo);

    // The month grid's shape: a locked month column and data columns.
    m_matriz = std::make_shared<MatrizGrade>(12, 4);
    const QStringList meses{"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    for (int l = 0; l < 12; ++l) {
        m_matriz->setValor(l, 0, meses[l]);
        for (int c = 1; c < 4; ++c)
            m_matriz->setValor(l, c, QStringLiteral("0,00"));
    }
    m_grade->defineColunas({ColunaGrade(QStringLiteral("Mês"), 600).trava().semFoco(),
                            ColunaGrade(QStringLiteral("Produção\r(t)"), 1400).direita().maximo(9),
                            ColunaGrade(QStringLiteral("Venda\r(t)"), 1400).direita().maximo(9),
                            ColunaGrade(QStringLiteral("Nacional"), 900).marcacao()});
    m_grade->setMatriz(m_matriz);
    m_janela->resize(700, 500);
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
    m_grade->setFocus();
    m_eventos.clear();
}

void TestGradeMatriz::cleanup()
{
    m_janela.reset();
}

void TestGradeMatriz::registraEventos()
{
    connect(m_grade, &GradeMatriz::AntesEditarCelula, this,
            [this](int c, bool&) { m_eventos << QStringLiteral("AntesEditar %1").arg(c); });
    connect(m_grade, &GradeMatriz::EdicaoCelula, this,
            [this](int c) { m_eventos << QStringLiteral("Edicao %1").arg(c); });
    connect(m_grade, &GradeMatriz::AntesGravarCelula, this, [this](int c, const QVariant& antigo, bool&) {
        m_eventos
            << QStringLiteral("AntesGravar %1 %2->%3").arg(c).arg(antigo.toString(), m_grade->valor(c).toString());
    });
    connect(m_grade, &GradeMatriz::AposGravarCelula, this,
            [this](int c) { m_eventos << QStringLiteral("AposGravar %1").arg(c); });
    connect(m_grade, &GradeMatriz::AposEditarCelula, this,
            [this](int c) { m_eventos << QStringLiteral("AposEditar %1").arg(c); });
    connect(m_grade, &GradeMatriz::MudancaCelulaAtual, this,
            [this](int l, int c) { m_eventos << QStringLiteral("Mudanca %1 %2").arg(l).arg(c); });
    connect(m_grade, &GradeMatriz::CliqueGrade, this, [this] { m_eventos << QStringLiteral("Clique"); });
}

void TestGradeMatriz::filtraNumeros()
{
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [this](int& c) {
        if (c == 44 && m_grade->emEdicao() && m_grade->textoEdicao().contains(QLatin1Char(',')))
            c = 0;
        else if (c != 8 && c != 13 && c != 44 && (c < '0' || c > '9'))
            c = 0;
    });
}

void TestGradeMatriz::digitarCelulaEEnterDesce()
{
    m_grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    m_grade->setCelulaAtual(0, 1);
    registraEventos();

    digita(QStringLiteral("1,5"));
    QVERIFY(m_grade->emEdicao());
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("0,00")); // nothing reaches the array before the edit ends
    tecla(Qt::Key_Return);

    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("1,5"));
    QCOMPARE(m_grade->linhaAtual(), 1);
    QCOMPARE(m_grade->colunaAtual(), 1);
    QVERIFY(!m_grade->emEdicao());
    QCOMPARE(m_eventos, QStringList({"AntesEditar 1", "Edicao 1", "AntesGravar 1 0,00->1,5", "AposGravar 1",
                                     "AposEditar 1", "Mudanca 0 1"}));

    // A quantity cell takes at most 9 characters.
    digita(QStringLiteral("12345678901"));
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(1, 1), QStringLiteral("123456789"));
}

void TestGradeMatriz::filtroDeTeclasDescartaETroca()
{
    // The month grids' filter: digits, Backspace and one comma per cell; the other columns take capitals.
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [this](int& c) {
        if (m_grade->colunaAtual() == 2) {
            c = QChar(c).toUpper().unicode();
            return;
        }
        if (c == 44 && m_grade->emEdicao() && m_grade->textoEdicao().contains(QLatin1Char(',')))
            c = 0;
        else if (c != 8 && c != 13 && c != 44 && (c < '0' || c > '9'))
            c = 0;
    });
    m_grade->setCelulaAtual(0, 1);
    digita(QStringLiteral("1a,2,3 x"));
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("1,23"));

    m_grade->setCelulaAtual(0, 2);
    digita(QStringLiteral("abc"));
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 2), QStringLiteral("ABC"));

    // A discarded first character opens no editor.
    m_grade->setCelulaAtual(3, 1);
    digita(QStringLiteral("x"));
    QVERIFY(!m_grade->emEdicao());
}

void TestGradeMatriz::vetoMantemValorAnteriorNaMatriz()
{
    registraEventos();
    connect(m_grade, &GradeMatriz::AntesGravarCelula, this, [this](int coluna, const QVariant&, bool& cancelar) {
        cancelar = m_grade->valor(coluna).toString() == QStringLiteral("999");
    });
    m_matriz->setValor(2, 1, QStringLiteral("7"));
    m_grade->setCelulaAtual(2, 1);
    m_eventos.clear();

    digita(QStringLiteral("999"));
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(2, 1), QStringLiteral("7"));
    QCOMPARE(m_grade->textoCelula(2, 1), QStringLiteral("7"));
    QVERIFY(!m_eventos.contains(QStringLiteral("AposGravar 1")));
    QVERIFY(m_eventos.contains(QStringLiteral("AntesGravar 1 7->999")));
    QVERIFY(m_eventos.contains(QStringLiteral("AposEditar 1")));

    // A value the handler accepts but changes is stored as changed.
    disconnect(m_grade, &GradeMatriz::AntesGravarCelula, this, nullptr);
    connect(m_grade, &GradeMatriz::AntesGravarCelula, this, [this](int coluna, const QVariant&, bool&) {
        m_grade->setValor(coluna, m_grade->valor(coluna).toString() + QStringLiteral(",00"));
    });
    m_grade->setCelulaAtual(2, 1);
    digita(QStringLiteral("8"));
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(2, 1), QStringLiteral("8,00"));
}

void TestGradeMatriz::marcacaoAlternaNaOrdemDosEventos()
{
    registraEventos();
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    const QPoint centro = visao->visualRect(visao->model()->index(4, 3)).center();
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, centro);

    QCOMPARE(m_matriz->texto(4, 3), QStringLiteral("-1"));
    QVERIFY(GradeMatriz::marcado(m_matriz->valor(4, 3)));
    QCOMPARE(m_eventos, QStringList({"Mudanca 0 1", "AntesEditar 3", "AntesGravar 3 0,00->-1", "Edicao 3",
                                     "AposGravar 3", "AposEditar 3", "Clique"}));

    // The space bar turns it off again.
    tecla(Qt::Key_Space);
    QCOMPARE(m_matriz->texto(4, 3), QStringLiteral("0"));
    QVERIFY(!GradeMatriz::marcado(m_matriz->valor(4, 3)));
}

void TestGradeMatriz::vetoDeMarcacao()
{
    int mensagens = 0;
    connect(m_grade, &GradeMatriz::AntesGravarCelula, this, [&](int, const QVariant&, bool& cancelar) {
        ++mensagens;
        cancelar = true;
    });
    m_grade->setCelulaAtual(5, 3);
    tecla(Qt::Key_Space);
    QCOMPARE(mensagens, 1);
    QCOMPARE(m_matriz->texto(5, 3), QStringLiteral("0,00"));
    QVERIFY(!GradeMatriz::marcado(m_matriz->valor(5, 3)));
}

void TestGradeMatriz::colunaTravadaRecusaEdicao()
{
    registraEventos();
    int teclas = 0;
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [&](int&) { ++teclas; });
    m_grade->setTravada(1, true);
    m_grade->setTravada(3, true);
    m_grade->setCelulaAtual(0, 1);
    m_eventos.clear();

    digita(QStringLiteral("5"));
    QVERIFY(!m_grade->emEdicao());
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("0,00"));
    QCOMPARE(teclas, 1); // the screen still hears the key (to enter its edit state)

    m_grade->setCelulaAtual(0, 3);
    tecla(Qt::Key_Space);
    QCOMPARE(m_matriz->texto(0, 3), QStringLiteral("0,00"));
    QVERIFY(!m_eventos.contains(QStringLiteral("AntesEditar 3")));

    // A grid that is read-only as a whole takes nothing either.
    m_grade->setTravada(1, false);
    m_grade->setSomenteLeitura(true);
    m_grade->setCelulaAtual(0, 1);
    digita(QStringLiteral("5"));
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("0,00"));
}

void TestGradeMatriz::enterPercorreCelulasEPassaAoProximoCampo()
{
    m_matriz->redimensiona(2, 4);
    m_grade->reassocia();
    m_grade->setCelulaAtual(0, 1);
    tecla(Qt::Key_Return);
    QCOMPARE(m_grade->colunaAtual(), 2);
    tecla(Qt::Key_Return);
    QCOMPARE(m_grade->colunaAtual(), 3);
    tecla(Qt::Key_Return); // past the last column: the first column that takes the focus, next row
    QCOMPARE(m_grade->linhaAtual(), 1);
    QCOMPARE(m_grade->colunaAtual(), 1);

    m_grade->setCelulaAtual(1, 3);
    tecla(Qt::Key_Return); // past the last cell: the next control of the screen
    QTRY_VERIFY(m_proximo->hasFocus());

    // A handler that discards Enter keeps the grid where it is.
    m_grade->setFocus();
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [](int& c) {
        if (c == 13)
            c = 0;
    });
    m_grade->setCelulaAtual(0, 1);
    tecla(Qt::Key_Return);
    QCOMPARE(m_grade->linhaAtual(), 0);
    QCOMPARE(m_grade->colunaAtual(), 1);
}

void TestGradeMatriz::colunaSemFocoELinhaOcultaSaoPuladas()
{
    m_grade->setCelulaAtual(0, 1);
    tecla(Qt::Key_Left);
    QCOMPARE(m_grade->colunaAtual(), 1);

    m_grade->setLinhaVisivel(1, false);
    tecla(Qt::Key_Down);
    QCOMPARE(m_grade->linhaAtual(), 2);

    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(5, 0)).center());
    QCOMPARE(m_grade->colunaAtual(), 1);
    QCOMPARE(m_grade->linhaAtual(), 2);
}

// Tab and Shift+Tab from a cell being typed: the figure is written, and the cell cursor goes to the next cell that
// takes the user's keys (the previous one), over the month column (no focus), a locked column and a hidden row, row
// after row, and from the last (the first) out of the grid; a grid that takes nothing lets Tab out at once. The
// screen's key handlers never hear Tab go down (one that takes every key for an edit would mark the screen changed
// by the focus going through).
void TestGradeMatriz::tabPelasCelulasDigitaveis_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<bool>("adiante");
    QTest::addColumn<QString>("trava"); // "" nothing, "venda" the sales column, "celula" the screen keeps 4,2, "grade"
    QTest::addColumn<QString>("destino"); // "row,column", or the field the focus goes to

    QTest::newRow("next column") << 4 << 1 << true << ""
                                 << "4,2";
    QTest::newRow("on to the next row, past a hidden one") << 4 << 3 << true << ""
                                                           << "6,1";
    QTest::newRow("back to the row before, past a hidden one") << 6 << 1 << false << ""
                                                               << "4,3";
    QTest::newRow("back along the row") << 4 << 3 << false << ""
                                        << "4,2";
    QTest::newRow("from the last cell, out") << 11 << 3 << true << ""
                                             << "proximo";
    QTest::newRow("back from the first cell, out") << 0 << 1 << false << ""
                                                   << "anterior";
    QTest::newRow("over a locked column") << 4 << 1 << true << "venda"
                                          << "4,3";
    QTest::newRow("over a locked column, back") << 4 << 3 << false << "venda"
                                                << "4,1";
    QTest::newRow("over a cell the screen keeps") << 4 << 1 << true << "celula"
                                                  << "4,3";
    QTest::newRow("a grid that takes nothing, out") << 4 << 1 << true << "grade"
                                                    << "proximo";
    QTest::newRow("a grid that takes nothing, back out") << 4 << 2 << false << "grade"
                                                         << "anterior";
}

void TestGradeMatriz::tabPelasCelulasDigitaveis()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(bool, adiante);
    QFETCH(QString, trava);
    QFETCH(QString, destino);
    m_grade->setLinhaVisivel(5, false);
    m_grade->setCelulaAtual(linha, coluna);
    const bool figura = coluna != 3 && trava.isEmpty();
    if (figura)
        digita(QStringLiteral("42"));
    if (trava == u"venda")
        m_grade->setTravada(2, true);
    else if (trava == u"celula")
        m_grade->defineCelulaTravada([](int l, int c) { return l == 4 && c == 2; });
    else if (trava == u"grade")
        m_grade->setSomenteLeitura(true);
    QList<int> ouvidas;
    const QObject ouvinte;
    connect(m_grade, &GradeMatriz::TeclaPressionada, &ouvinte, [&](int& c, int) { ouvidas << c; });
    if (adiante)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);

    QVERIFY(!ouvidas.contains(teclado::vbKeyTab));
    QVERIFY(!m_grade->emEdicao());
    if (figura)
        QCOMPARE(m_matriz->texto(linha, coluna), QStringLiteral("42"));
    if (destino == u"proximo" || destino == u"anterior") {
        QTRY_COMPARE(QApplication::focusWidget(), destino == u"proximo" ? m_proximo : m_anterior);
    } else {
        QCOMPARE(QApplication::focusWidget(), m_grade->visao());
        QCOMPARE(QStringLiteral("%1,%2").arg(m_grade->linhaAtual()).arg(m_grade->colunaAtual()), destino);
    }
}

// Tab, Shift+Tab, Enter, the arrows, the page keys and a click on another cell from a cell whose figure the screen's
// check refuses (its message told once) leave the cell current with the focus in the grid, also from the grid's last
// cell: the keys typed next go to the cell refused, not to another one nor out of the grid. The cell keeps its value.
void TestGradeMatriz::recusaNaoDeixaACelula_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("tecla");

    QTest::newRow("Tab") << 4 << 1 << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab") << 4 << 2 << int(Qt::Key_Backtab);
    QTest::newRow("Enter") << 4 << 1 << int(Qt::Key_Return);
    QTest::newRow("Tab from the last cell") << 11 << 2 << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab from the first cell") << 0 << 1 << int(Qt::Key_Backtab);
    QTest::newRow("Enter from the last cell") << 11 << 2 << int(Qt::Key_Return);
    QTest::newRow("Right") << 4 << 1 << int(Qt::Key_Right);
    QTest::newRow("Down") << 4 << 1 << int(Qt::Key_Down);
    QTest::newRow("Up") << 4 << 2 << int(Qt::Key_Up);
    QTest::newRow("PageDown") << 4 << 1 << int(Qt::Key_PageDown);
    QTest::newRow("a click on the next row") << 4 << 1 << 0;
}

void TestGradeMatriz::recusaNaoDeixaACelula()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(int, tecla);
    // Without the tick boxes the last cell is the sales' of the last month.
    m_grade->setPodeFoco(3, false);
    int conferencias = 0;
    connect(m_grade, &GradeMatriz::AntesGravarCelula, this, [&](int c, const QVariant&, bool& cancelar) {
        ++conferencias;
        cancelar = m_grade->valor(c).toString() == QStringLiteral("999");
    });
    m_grade->setCelulaAtual(linha, coluna);
    digita(QStringLiteral("999"));
    if (auto* visao = qobject_cast<QTableView*>(m_grade->visao()); tecla == 0)
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {},
                          visao->visualRect(visao->model()->index(linha + 1, coluna)).center());
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla),
                        tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(conferencias, 1);
    QCOMPARE(QApplication::focusWidget(), m_grade->visao());
    QCOMPARE(QStringLiteral("%1,%2").arg(m_grade->linhaAtual()).arg(m_grade->colunaAtual()),
             QStringLiteral("%1,%2").arg(linha).arg(coluna));
    QCOMPARE(m_matriz->texto(linha, coluna), QStringLiteral("0,00"));
    digita(QStringLiteral("7"));
    QCOMPARE(m_grade->textoEdicao(), QStringLiteral("7"));
    QCOMPARE(m_grade->colunaAtual(), coluna);
}

// A key typed into the grid with no cell being typed goes to the current cell: a text cell begins its edit with it, a
// tick box takes Space; where the cell takes nothing (its column locked, the grid read only, the screen refusing the
// edit) or not that key, the key changes nothing and a note at the grid says why.
void TestGradeMatriz::teclaSemEdicaoVaiACelula_data()
{
    QTest::addColumn<int>("coluna");
    // "" nothing, "coluna" the cell's column, "grade" the grid, "celula" the cell kept by the screen, "tela" the screen
    // refusing the edit
    QTest::addColumn<QString>("trava");
    QTest::addColumn<char>("tecla");
    QTest::addColumn<QString>("celula"); // what the cell holds, or the edit's text while one is open
    QTest::addColumn<QString>("nota");

    const QString travada = QStringLiteral("Esta célula não pode ser alterada.");
    QTest::newRow("text cell") << 1 << "" << '7' << "7"
                               << "";
    QTest::newRow("Backspace in a text cell") << 1 << "" << '\b' << "0,0"
                                              << "";
    QTest::newRow("locked column") << 1 << "coluna" << '7' << "0,00" << travada;
    QTest::newRow("Backspace in a locked column") << 1 << "coluna" << '\b' << "0,00" << travada;
    QTest::newRow("read-only grid") << 2 << "grade" << '7' << "0,00" << travada;
    QTest::newRow("cell kept by the screen") << 2 << "celula" << '7' << "0,00" << travada;
    QTest::newRow("edit refused by the screen") << 2 << "tela" << '7' << "0,00" << travada;
    QTest::newRow("tick box, Space") << 3 << "" << ' ' << "-1"
                                     << "";
    QTest::newRow("tick box, a letter") << 3 << "" << 'x' << "0,00"
                                        << QStringLiteral("Marque ou desmarque esta célula com a barra de espaço.");
    QTest::newRow("locked tick box, Space") << 3 << "coluna" << ' ' << "0,00" << travada;
}

void TestGradeMatriz::teclaSemEdicaoVaiACelula()
{
    QFETCH(int, coluna);
    QFETCH(QString, trava);
    QFETCH(char, tecla);
    QFETCH(QString, celula);
    QFETCH(QString, nota);
    if (trava == u"coluna")
        m_grade->setTravada(coluna, true);
    else if (trava == u"grade")
        m_grade->setSomenteLeitura(true);
    else if (trava == u"celula")
        m_grade->defineCelulaTravada([](int l, int) { return l == 2; });
    else if (trava == u"tela")
        connect(m_grade, &GradeMatriz::AntesEditarCelula, this, [](int, bool& cancelar) { cancelar = true; });
    m_grade->setCelulaAtual(2, coluna);
    if (tecla == '\b')
        this->tecla(Qt::Key_Backspace);
    else
        QTest::keyClick(m_grade->visao(), tecla);

    QCOMPARE(m_grade->emEdicao() ? m_grade->textoEdicao() : m_matriz->texto(2, coluna), celula);
    QCOMPARE(NotaMostrada(m_grade), nota);
}

// A text typed into a value-list cell, with no edit open (the edit opens on the first character, its list closed) or
// into its open list, takes the first item, in the list's order, that it starts, case aside, however slowly it is
// typed: Enter writes that item. A character after which the text starts no item is refused and told; the item the
// text started before it stays.
void TestGradeMatriz::listaTomaOTextoDigitado_data()
{
    QTest::addColumn<bool>("aberta");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<bool>("lento"); // each key a new search for a list that forgets a pause
    QTest::addColumn<int>("valor");  // the cell's value after Enter
    QTest::addColumn<QString>("nota");

    QTest::newRow("a letter") << false << "d" << false << 10 << "";
    QTest::newRow("the first item the text starts") << false << "sub" << false << 11 << "";
    QTest::newRow("typed slowly in capitals") << false << "SUBTERR" << true << 11 << "";
    QTest::newRow("a text that starts nothing")
        << false << "q" << false << 12 << QStringLiteral("Nenhum item desta lista começa com “q”.");
    QTest::newRow("a letter that leaves the item")
        << false << "dx" << false << 10 << QStringLiteral("Nenhum item desta lista começa com “dx”.");
    QTest::newRow("open list: a letter") << true << "d" << false << 10 << "";
    QTest::newRow("open list: typed slowly") << true << "subt" << true << 11 << "";
    QTest::newRow("open list: a text that starts nothing")
        << true << "bq" << false << 9 << QStringLiteral("Nenhum item desta lista começa com “bq”.");
    // Tab in the open list takes the item it shows, and goes on to the next cell.
    QTest::newRow("open list: left with Tab") << true << "d\t" << false << 10 << "";
}

void TestGradeMatriz::listaTomaOTextoDigitado()
{
    QFETCH(bool, aberta);
    QFETCH(QString, teclas);
    QFETCH(bool, lento);
    QFETCH(int, valor);
    QFETCH(QString, nota);
    m_grade->setItensValor(2, {{9, QStringLiteral("Barragens de rejeitos, açudes, etc."), {}},
                               {10, QStringLiteral("Drenagem natural - rios, lagos, etc."), {}},
                               {11, QStringLiteral("Subterrânea - de escavações da própria mina"), {}},
                               {12, QStringLiteral("Subterrânea - de poço tubular"), {}}});
    m_matriz->setValor(0, 2, 12);
    m_grade->setCelulaAtual(0, 2);
    const int intervalo = QApplication::keyboardInputInterval();
    if (lento)
        QApplication::setKeyboardInputInterval(1);
    auto* lista = m_grade->findChild<QComboBox*>();
    if (aberta) {
        tecla(Qt::Key_F4);
        QVERIFY(lista->view()->isVisible());
    }
    for (const QChar c : teclas) {
        if (c == u'\t') {
            QTest::keyClick(lista->view(), Qt::Key_Tab);
            QCOMPARE(m_grade->colunaAtual(), 3);
            break;
        }
        QTest::keyClick(aberta ? lista->view() : QApplication::focusWidget(), c.toLatin1());
        if (lento)
            QTest::qWait(5);
    }
    QApplication::setKeyboardInputInterval(intervalo);
    QCOMPARE(NotaMostrada(m_grade), nota);
    if (m_grade->emEdicao())
        QTest::keyClick(aberta ? lista->view() : QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!m_grade->emEdicao());
    QCOMPARE(m_matriz->valor(0, 2).toInt(), valor);
}

// Space in a value-list cell with nothing typed opens its list, as in every list: with no edit open, and with the edit
// open, its list closed again with Esc or its typed text taken back; after a letter it goes on the text.
void TestGradeMatriz::espacoAbreALista_data()
{
    QTest::addColumn<QString>("antes"); // the keys before the Space: 'F' F4, 'E' Esc, 'B' Backspace, or a letter
    QTest::addColumn<bool>("aberta");
    QTest::addColumn<QString>("nota");

    QTest::newRow("no edit") << "" << true << "";
    QTest::newRow("the list closed with Esc") << "FE" << true << "";
    QTest::newRow("the text taken back") << "dB" << true << "";
    QTest::newRow("after a letter") << "d" << false << QStringLiteral("Nenhum item desta lista começa com “d ”.");
}

void TestGradeMatriz::espacoAbreALista()
{
    QFETCH(QString, antes);
    QFETCH(bool, aberta);
    QFETCH(QString, nota);
    m_grade->setItensValor(2, {{9, QStringLiteral("Barragens de rejeitos, açudes, etc."), {}},
                               {10, QStringLiteral("Drenagem natural - rios, lagos, etc."), {}}});
    m_grade->setCelulaAtual(0, 2);
    auto* lista = m_grade->findChild<QComboBox*>();
    const auto tecla = [lista](Qt::Key k) {
        QTest::keyClick(lista->view()->isVisible() ? lista->view() : QApplication::focusWidget(), k);
    };
    for (const QChar c : antes)
        tecla(c == u'F' ? Qt::Key_F4 : c == u'E' ? Qt::Key_Escape : c == u'B' ? Qt::Key_Backspace : Qt::Key_D);
    QVERIFY(!lista->view()->isVisible());
    tecla(Qt::Key_Space);

    QCOMPARE(lista->view()->isVisible(), aberta);
    QCOMPARE(NotaMostrada(m_grade), nota);
}

// The text typed into a value-list cell being edited begins again once its list opens, however it is opened (a click on
// the cell's list, F4, Space): what is typed into the open list chooses by itself, as in every list.
void TestGradeMatriz::listaAbertaRecomecaOTexto_data()
{
    QTest::addColumn<QString>("abre"); // "clique" or "F4"

    QTest::newRow("a click") << "clique";
    QTest::newRow("F4") << "F4";
}

void TestGradeMatriz::listaAbertaRecomecaOTexto()
{
    QFETCH(QString, abre);
    m_grade->setItensValor(2, {{9, QStringLiteral("Barragens de rejeitos, açudes, etc."), {}},
                               {10, QStringLiteral("Drenagem natural - rios, lagos, etc."), {}}});
    m_grade->setCelulaAtual(0, 2);
    auto* lista = m_grade->findChild<QComboBox*>();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    QVERIFY(m_grade->emEdicao() && !lista->view()->isVisible());
    if (abre == u"clique")
        QTest::mouseClick(lista, Qt::LeftButton);
    else
        QTest::keyClick(lista, Qt::Key_F4);
    QTRY_VERIFY(lista->view()->isVisible());
    QTest::keyClick(lista->view(), Qt::Key_B);
    QCOMPARE(NotaMostrada(m_grade), QString());
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QCOMPARE(m_matriz->valor(0, 2).toInt(), 9);
}

// Right at the end of the text typed into a cell and Left at its start leave it for the cell the grid's own arrow
// leads to, the figure written; inside the text and over a selection they move the caret, and where the grid's arrow
// leads nowhere the cell goes on being typed. Keys: digits typed, '>' Right, '<' Left, 'K' the keypad's Right, 'h'
// Home, 'e' End, 'S' Shift+Home, 'F' Shift+End, 'E' Enter.
void TestGradeMatriz::setasNaCelulaEmEdicao_data()
{
    QTest::addColumn<QString>("colunas"); // the grid's shape: "" as built, or the column beside the typed ones
    QTest::addColumn<int>("inicio");      // the column of the first row typed into
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("destino"); // the current cell after the keys, "row,column"
    QTest::addColumn<bool>("editando");
    QTest::addColumn<QStringList>("celulas"); // the first row's columns 1 to 3, the edit ended
    const QString z = QStringLiteral("0,00");
    QTest::newRow("1, Right, 2, Enter") << QString() << 1 << "1>2E"
                                        << "0,3" << false << QStringList{"1", "2", z};
    QTest::newRow("20, Right, 20") << QString() << 1 << "20>20"
                                   << "0,2" << true << QStringList{"20", "20", z};
    QTest::newRow("the keypad's Right") << QString() << 1 << "1K2"
                                        << "0,2" << true << QStringList{"1", "2", z};
    QTest::newRow("Left at the start") << QString() << 2 << "5h<3"
                                       << "0,1" << true << QStringList{"3", "5", z};
    QTest::newRow("Right inside the text") << QString() << 1 << "12<>3>4"
                                           << "0,2" << true << QStringList{"123", "4", z};
    QTest::newRow("Left inside the text") << QString() << 2 << "12<3h<4"
                                          << "0,1" << true << QStringList{"4", "132", z};
    QTest::newRow("Right over a selection") << QString() << 1 << "12hF>3>4"
                                            << "0,2" << true << QStringList{"123", "4", z};
    QTest::newRow("Left over a selection") << QString() << 2 << "12S<3h<4"
                                           << "0,1" << true << QStringList{"4", "312", z};
    QTest::newRow("Left from the first column") << QString() << 1 << "1h<2e>3"
                                                << "0,2" << true << QStringList{"21", "3", z};
    QTest::newRow("Right from the last column") << QStringLiteral("ultima") << 2 << "1>2h<3"
                                                << "0,1" << true << QStringList{"3", "12", z};
    QTest::newRow("Right from the grid's last column") << QStringLiteral("lista") << 3 << "5>6h<"
                                                       << "0,2" << false << QStringList{z, z, "56"};
    QTest::newRow("over a hidden column") << QStringLiteral("oculta") << 1 << "1>"
                                          << "0,3" << false << QStringList{"1", z, z};
    QTest::newRow("over a column without focus") << QStringLiteral("semFoco") << 1 << "1>"
                                                 << "0,3" << false << QStringList{"1", z, z};
    QTest::newRow("onto a locked column") << QStringLiteral("travada") << 1 << "1>2>"
                                          << "0,3" << false << QStringList{"1", z, z};
    QTest::newRow("onto a value list") << QStringLiteral("lista") << 1 << "1>2"
                                       << "0,2" << false << QStringList{"1", z, z};
    QTest::newRow("back onto a value list") << QStringLiteral("lista") << 3 << "5h<"
                                            << "0,2" << false << QStringList{z, z, "5"};
    // The refused cell stays current, as on Tab and Enter: the key typed next mends it.
    QTest::newRow("a figure refused") << QStringLiteral("recusa") << 1 << "999>5"
                                      << "0,1" << true << QStringList{"5", z, z};
}

void TestGradeMatriz::setasNaCelulaEmEdicao()
{
    QFETCH(QString, colunas);
    QFETCH(int, inicio);
    QFETCH(QString, teclas);
    QFETCH(QString, destino);
    QFETCH(bool, editando);
    QFETCH(QStringList, celulas);
    if (colunas == u"ultima")
        m_grade->setPodeFoco(3, false);
    else if (colunas == u"oculta")
        m_grade->setVisivel(2, false);
    else if (colunas == u"semFoco")
        m_grade->setPodeFoco(2, false);
    else if (colunas == u"travada")
        m_grade->setTravada(2, true);
    else if (colunas == u"lista")
        m_grade->defineColunas({m_grade->coluna(0), m_grade->coluna(1),
                                ColunaGrade(QStringLiteral("País"), 1400)
                                    .lista({{14, QStringLiteral("Brasil"), {}}, {111, QStringLiteral("Outros"), {}}}),
                                m_grade->coluna(1)});
    else if (colunas == u"recusa")
        connect(m_grade, &GradeMatriz::AntesGravarCelula, this, [this](int coluna, const QVariant&, bool& cancelar) {
            cancelar = m_grade->valor(coluna).toString() == QStringLiteral("999");
        });
    filtraNumeros();
    m_grade->setCelulaAtual(0, inicio);
    const auto envia = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    for (const QChar c : teclas) {
        switch (c.unicode()) {
        case u'>':
            envia(Qt::Key_Right);
            break;
        case u'<':
            envia(Qt::Key_Left);
            break;
        case u'K':
            envia(Qt::Key_Right, Qt::KeypadModifier);
            break;
        case u'h':
            envia(Qt::Key_Home);
            break;
        case u'e':
            envia(Qt::Key_End);
            break;
        case u'F':
            envia(Qt::Key_End, Qt::ShiftModifier);
            break;
        case u'S':
            envia(Qt::Key_Home, Qt::ShiftModifier);
            break;
        case u'E':
            envia(Qt::Key_Return);
            break;
        default:
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
    }
    QCOMPARE(QStringLiteral("%1,%2").arg(m_grade->linhaAtual()).arg(m_grade->colunaAtual()), destino);
    QCOMPARE(m_grade->emEdicao(), editando);
    m_grade->confirmaEdicao();
    QCOMPARE((QStringList{m_matriz->texto(0, 1), m_matriz->texto(0, 2), m_matriz->texto(0, 3)}), celulas);
}

// Right from the end of a figure writes it as Tab to the next column does: the screen hears the same events.
void TestGradeMatriz::setaGravaComoTab()
{
    registraEventos();
    QStringList porTecla;
    for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Right}) {
        m_matriz->setValor(0, 1, QStringLiteral("0,00"));
        m_grade->setCelulaAtual(0, 1);
        m_eventos.clear();
        digita(QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), k);
        QCOMPARE(m_grade->colunaAtual(), 2);
        QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("1"));
        porTecla << m_eventos.join(u'|');
    }
    QCOMPARE(porTecla.at(1), porTecla.at(0));
}

// A cell takes as many characters as its column, however the edit begins: a longer stored text opened with F2 keeps
// all it has and takes nothing more, a pasted figure longer than typing takes is refused whole, and a figure column
// without a limit stops at the fifteen digits a figure keeps exactly.
void TestGradeMatriz::tamanhoDaColunaParaQualquerEntrada()
{
    m_grade->defineColunas({ColunaGrade(QStringLiteral("Mês"), 600).trava().semFoco(),
                            ColunaGrade(QStringLiteral("Valor"), 1400).direita().formato("##,##0.00").maximo(9),
                            ColunaGrade(QStringLiteral("Metros"), 1400).direita().formato("#,##0"),
                            ColunaGrade(QStringLiteral("Nacional"), 900).marcacao()});
    m_matriz->setValor(0, 1, QStringLiteral("1.234.567,89"));
    m_grade->reassocia();
    m_grade->setCelulaAtual(0, 1);
    tecla(Qt::Key_F2);
    QCOMPARE(m_grade->textoEdicao(), QStringLiteral("1.234.567,89"));
    QTest::keyClick(QApplication::focusWidget(), '5');
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("1.234.567,89"));

    QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
    m_grade->setCelulaAtual(1, 1);
    QTest::keyClick(m_grade->visao(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!m_grade->emEdicao());
    QCOMPARE(m_matriz->texto(1, 1), QStringLiteral("0,00"));
    m_grade->setCelulaAtual(1, 2);
    digita(QStringLiteral("12345678901234567890"));
    QCOMPARE(m_grade->textoEdicao(), QStringLiteral("123456789012345"));
}

void TestGradeMatriz::listaDeValoresTraduzNosDoisSentidos()
{
    const QVector<ItemValor> paises{{14, QStringLiteral("Brasil"), {}}, {111, QStringLiteral("Outros"), {}}};
    m_grade->setItensValor(2, paises);
    m_matriz->setValor(0, 2, 111);
    m_grade->atualiza();

    QCOMPARE(m_grade->textoCelula(0, 2), QStringLiteral("Outros"));
    QCOMPARE(m_grade->textoDoValor(2, QStringLiteral("14")), QStringLiteral("Brasil"));
    QCOMPARE(m_grade->valorDoTexto(2, QStringLiteral("Brasil")).toInt(), 14);
    QCOMPARE(m_grade->valorDoTexto(2, QStringLiteral("Chile")).toString(), QStringLiteral("Chile"));

    // Picking from the drop-down stores the value, not the text.
    registraEventos();
    m_grade->setCelulaAtual(0, 2);
    tecla(Qt::Key_F4);
    auto* lista = m_grade->findChild<QComboBox*>();
    QVERIFY(lista != nullptr && lista->isVisible());
    QCOMPARE(lista->currentText(), QStringLiteral("Outros"));
    QTest::keyClick(lista->view(), Qt::Key_Up);
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QCOMPARE(m_matriz->valor(0, 2).toInt(), 14);
    QCOMPARE(m_grade->textoCelula(0, 2), QStringLiteral("Brasil"));
    QVERIFY(m_eventos.contains(QStringLiteral("AntesGravar 2 111->14")));
}

// clang-format off
void TestGradeMatriz::rodapesLidosComoNumeros_data()
{
    QTest::addColumn<QString>("rodape");
    QTest::addColumn<double>("valor");
    QTest::newRow("milhar") << QStringLiteral("1.234,50") << 1234.5;
    QTest::newRow("menor que um") << QStringLiteral("0,50") << 0.5;
    QTest::newRow("zero") << QStringLiteral("0,00") << 0.0;
    QTest::newRow("vazio") << QString() << 0.0;
    QTest::newRow("texto") << QStringLiteral("Tot") << 0.0;
}
// clang-format on

void TestGradeMatriz::rodapesLidosComoNumeros()
{
    QFETCH(QString, rodape);
    QFETCH(double, valor);
    m_grade->setRodapesVisiveis(true);
    m_grade->setRodape(2, rodape);
    QCOMPARE(m_grade->rodape(2), rodape);
    QCOMPARE(m_grade->valorRodape(2), valor);
}

void TestGradeMatriz::formatoNumericoSoNaExibicao()
{
    ColunaGrade coluna = m_grade->coluna(1);
    coluna.formato(QStringLiteral("##,##0.#0"));
    m_grade->defineColunas({m_grade->coluna(0), coluna, m_grade->coluna(2), m_grade->coluna(3)});
    m_matriz->setValor(0, 1, QStringLiteral("1234,5"));
    m_matriz->setValor(1, 1, QStringLiteral("abc"));
    QCOMPARE(m_grade->textoCelula(0, 1), QStringLiteral("1.234,50"));
    QCOMPARE(m_grade->textoCelula(1, 1), QStringLiteral("abc"));
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("1234,5"));
}

void TestGradeMatriz::matrizCresceAoEscreverForaDosLimites()
{
    MatrizGrade matriz(2, 2);
    matriz.setValor(1, 1, QStringLiteral("b"));
    matriz.setValor(100, 3, QStringLiteral("x"));
    QCOMPARE(matriz.linhas(), 101);
    QCOMPARE(matriz.colunas(), 4);
    QCOMPARE(matriz.texto(1, 1), QStringLiteral("b"));
    QCOMPARE(matriz.texto(100, 3), QStringLiteral("x"));
    QVERIFY(matriz.valor(500, 0).isNull());

    matriz.redimensiona(3, 2); // keeps what stays inside
    QCOMPARE(matriz.texto(1, 1), QStringLiteral("b"));
    QCOMPARE(matriz.colunas(), 2);

    // Writing the current row's cell of a grid past the array's columns grows it too.
    m_matriz->redimensiona(12, 2);
    m_grade->reassocia();
    m_grade->setCelulaAtual(3, 1);
    m_grade->setValor(3, QStringLiteral("-1"));
    QCOMPARE(m_matriz->colunas(), 4);
    QCOMPARE(m_matriz->texto(3, 3), QStringLiteral("-1"));
}

// How the screen tells the grid what it wrote into the array.
enum class Aviso { Atualiza, AtualizaLinhas, Preenchimento, MoveParaLinha, Valor };

void TestGradeMatriz::linhasAlemDasMostradas_data()
{
    QTest::addColumn<Aviso>("aviso");
    QTest::addColumn<int>("linhas");
    QTest::newRow("repaint, grown") << Aviso::Atualiza << 30;
    QTest::newRow("repaint, shrunk") << Aviso::Atualiza << 5;
    QTest::newRow("rows repainted, grown") << Aviso::AtualizaLinhas << 30;
    QTest::newRow("rows repainted, emptied") << Aviso::AtualizaLinhas << 0;
    QTest::newRow("long fill, grown") << Aviso::Preenchimento << 400;
    QTest::newRow("move to a row written") << Aviso::MoveParaLinha << 30;
    QTest::newRow("a cell written, shrunk") << Aviso::Valor << 5;
}

// The array grown past the rows the view shows, or shrunk below them, by the screen: once the grid is told, the view
// is told of rows added or removed, as Qt's models tell theirs, and shows the array's rows, no more and no fewer.
void TestGradeMatriz::linhasAlemDasMostradas()
{
    QFETCH(Aviso, aviso);
    QFETCH(int, linhas);
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QAbstractItemModel* modelo = visao->model();
    QAbstractItemModelTester verificador(modelo, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inseridas(modelo, &QAbstractItemModel::rowsInserted);
    QSignalSpy removidas(modelo, &QAbstractItemModel::rowsRemoved);
    QCoreApplication::processEvents();
    QCOMPARE(visao->verticalHeader()->count(), 12);
    m_matriz->redimensiona(linhas, 4);
    for (int l = 12; l < linhas; ++l)
        m_matriz->setValor(l, 1, QString::number(l));
    switch (aviso) {
    case Aviso::Atualiza:
        m_grade->atualiza();
        break;
    case Aviso::AtualizaLinhas:
        m_grade->atualizaLinhas(std::min(12, linhas), linhas - 1);
        break;
    case Aviso::Preenchimento: {
        PreenchimentoGrade preenchimento(m_grade, 0);
        for (int l = 12; l < linhas; ++l)
            preenchimento.escreveu(l);
        preenchimento.mostra();
        break;
    }
    case Aviso::MoveParaLinha:
        m_grade->setCelulaAtual(linhas - 1, 1);
        QCOMPARE(m_grade->linhaAtual(), linhas - 1);
        break;
    case Aviso::Valor:
        m_grade->setCelulaAtual(0, 1);
        m_grade->setValor(2, QStringLiteral("7"));
        break;
    }
    QCOMPARE(modelo->rowCount(), linhas);
    QCOMPARE(visao->verticalHeader()->count(), linhas);
    QCOMPARE(m_grade->quantidadeLinhas(), linhas);
    QCOMPARE(inseridas.size() > 0, linhas > 12);
    QCOMPARE(removidas.size() > 0, linhas < 12);
    if (linhas > 12)
        QCOMPARE(modelo->index(linhas - 1, 1).data().toString(), QString::number(linhas - 1));
}

void TestGradeMatriz::estiloDeLinhaEColunasOcultasNaTabela()
{
    m_grade->setItensValor(2, {{QStringLiteral("E"), QStringLiteral("Expansão"), {}}});
    m_matriz->setValor(0, 2, QStringLiteral("E"));
    m_grade->setVisivel(3, false);
    m_grade->setEstiloLinhaAtivo(true);
    connect(m_grade, &GradeMatriz::EstiloLinha, this, [](int linha, EstiloGrade& estilo) {
        if (linha == 0)
            estilo.negrito = true;
    });

    const TabelaImpressa tabela = m_grade->tabela();
    QCOMPARE(tabela.colunas.size(), 3);
    QCOMPARE(tabela.colunas[1].cabecalho, QStringLiteral("Produção\n(t)"));
    QCOMPARE(tabela.linhas.size(), 12);
    QCOMPARE(tabela.linhas[0], QStringList({"Jan", "0,00", "Expansão"}));
    QVERIFY(tabela.linhasDestacadas[0]);
    QVERIFY(!tabela.linhasDestacadas[1]);

    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QVERIFY(visao->model()->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
}

void TestGradeMatriz::perdaDeFocoGravaEdicaoPendente()
{
    int perdas = 0;
    connect(m_grade, &GradeMatriz::LostFocus, this, [&] {
        ++perdas;
        QCOMPARE(m_matriz->texto(6, 2), QStringLiteral("42")); // the handler already finds the value in the array
    });
    m_grade->setCelulaAtual(6, 2);
    digita(QStringLiteral("42"));
    m_proximo->setFocus();
    QTRY_COMPARE(perdas, 1);
    QCOMPARE(m_matriz->texto(6, 2), QStringLiteral("42"));
}

void TestGradeMatriz::botaoEMultilinha()
{
    // A button column raises its event and takes no typing.
    ColunaGrade botao = m_grade->coluna(2);
    botao.botao();
    m_grade->defineColunas({m_grade->coluna(0), m_grade->coluna(1), botao, m_grade->coluna(3)});
    QList<int> botoes;
    connect(m_grade, &GradeMatriz::CliqueBotao, this, [&](int coluna) { botoes << coluna; });
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(1, 2)).center());
    digita(QStringLiteral("7"));
    QCOMPARE(botoes, QList<int>({2}));
    QVERIFY(!m_grade->emEdicao());
    QCOMPARE(m_matriz->texto(1, 2), QStringLiteral("0,00"));

    // Cells of one line per item, all rows as high as the tallest needs (225 twips a line).
    m_matriz->setValor(0, 1, QStringLiteral("OURO\r\nPRATA\r\nCOBRE"));
    m_grade->setAlturaLinhas(3 * 225);
    QCOMPARE(m_grade->textoCelula(0, 1), QStringLiteral("OURO\nPRATA\nCOBRE"));
    QCOMPARE(visao->rowHeight(0), 45);
    QCOMPARE(visao->rowHeight(11), 45);
}

// A key the open editor has no use for (a modifier alone, Insert, a function key) goes on to the screen and
// never back to the editor; the keys that do something keep doing it.
void TestGradeMatriz::teclaSemUsoNoEditor_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<bool>("editando");

    // Columns: 1 text, 2 numeric, 3 value list (its editor open, the drop-down closed), 4 tick box; the
    // text and numeric cells hold "ab" and "12" typed and not yet ended.
    const QStringList antes{{}, "x", "1,00", "14", "0"};
    const QStringList digitado{{}, "ab", "12", "14", "0"};
    const bool temEditor[] = {false, true, true, true, false};
    const char* nomes[] = {"", "texto", "numero", "lista", "marcacao"};
    for (int c = 1; c <= 4; ++c) {
        auto linha = [&](const char* teclas, const QString& celula, bool editando) {
            QTest::addRow("%s %s", nomes[c], teclas) << c << QString::fromLatin1(teclas) << celula << editando;
        };
        for (const char* tecla : {"Shift", "Ctrl", "Alt", "Insert", "F5"})
            linha(tecla, antes[c], temEditor[c]);
        linha("Shift+Tab", digitado[c], false);
        linha("Ctrl+V", antes[c], temEditor[c]);
        linha("A", antes[c], temEditor[c]);
        const QString comAspas = c <= 2 ? digitado[c] + QStringLiteral("5\"") : digitado[c];
        linha("5\"+Enter", comAspas, false);
    }
}

void TestGradeMatriz::teclaSemUsoNoEditor()
{
    QFETCH(int, coluna);
    QFETCH(QString, teclas);
    QFETCH(QString, celula);
    QFETCH(bool, editando);

    m_grade->defineColunas({ColunaGrade(QStringLiteral("Mês"), 600).trava().semFoco(),
                            ColunaGrade(QStringLiteral("Nome"), 1400).maximo(20),
                            ColunaGrade(QStringLiteral("Valor"), 1400).direita().formato(QStringLiteral("##,##0.00")),
                            ColunaGrade(QStringLiteral("País"), 1400)
                                .lista({{14, QStringLiteral("Brasil"), {}}, {111, QStringLiteral("Outros"), {}}}),
                            ColunaGrade(QStringLiteral("Nacional"), 900).marcacao()});
    m_matriz->redimensiona(12, 5);
    m_matriz->setValor(0, 1, QStringLiteral("x"));
    m_matriz->setValor(0, 2, QStringLiteral("1,00"));
    m_matriz->setValor(0, 3, 14);
    m_matriz->setValor(0, 4, QStringLiteral("0"));
    m_grade->reassocia();
    m_grade->setCelulaAtual(0, coluna);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    if (coluna == 1)
        digita(QStringLiteral("ab"));
    else if (coluna == 2)
        digita(QStringLiteral("12"));
    else if (coluna == 3) {
        tecla(Qt::Key_F4);
        auto* lista = m_grade->findChild<QComboBox*>();
        QTest::keyClick(lista->view(), Qt::Key_Escape);
        QTRY_VERIFY(!lista->view()->isVisible());
        QVERIFY(m_grade->emEdicao());
    }

    QList<int> ouvidas;
    connect(m_grade, &GradeMatriz::TeclaPressionada, this, [&](int& c, int) { ouvidas << c; });
    // Each key goes where the window system sends it: to the widget with the focus.
    const auto envia = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    if (teclas == u"Shift")
        envia(Qt::Key_Shift);
    else if (teclas == u"Ctrl")
        envia(Qt::Key_Control);
    else if (teclas == u"Alt")
        envia(Qt::Key_Alt);
    else if (teclas == u"Insert")
        envia(Qt::Key_Insert);
    else if (teclas == u"F5")
        envia(Qt::Key_F5);
    else if (teclas == u"Shift+Tab")
        envia(Qt::Key_Backtab, Qt::ShiftModifier);
    else if (teclas == u"Ctrl+V")
        envia(Qt::Key_V, Qt::ControlModifier);
    else if (teclas == u"A")
        QTest::keyClick(QApplication::focusWidget(), 'A', Qt::ShiftModifier);
    else {
        QTest::keyClick(QApplication::focusWidget(), '5');
        QTest::keyClick(QApplication::focusWidget(), '"', Qt::ShiftModifier);
        envia(Qt::Key_Return);
    }

    QCOMPARE(m_grade->emEdicao(), editando);
    QCOMPARE(m_matriz->texto(0, coluna), celula);
    // The screen hears every key going down once.
    QVERIFY(!ouvidas.isEmpty());
    QCOMPARE(QSet<int>(ouvidas.cbegin(), ouvidas.cend()).size(), ouvidas.size());
}

// However the user leaves a cell being typed into, what was typed is in the array: a figure typed with a point, as a
// paste of it reads it ("80.5" is 80,5), however the edit ends.
void TestGradeMatriz::saidaDaCelulaGravaDigitado_data()
{
    QTest::addColumn<QString>("saida");
    QTest::addColumn<QString>("foco"); // where the focus goes: "anterior", "proximo" or "grade"
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado");
    const QStringList saidas{"Tab", "Shift+Tab", "clique", "barra", "foco", "atalho", "celula"};
    const QStringList focos{"grade", "grade", "proximo", "grade", "proximo", "proximo", "grade"};
    const QStringList nomes{"Tab",
                            "Shift+Tab",
                            "clique em outro campo",
                            "barra de ferramentas",
                            "foco levado pela tela",
                            "atalho de outro campo",
                            "outra célula escolhida pela tela"};
    for (qsizetype i = 0; i < saidas.size(); ++i) {
        QTest::newRow(qPrintable(nomes.at(i))) << saidas.at(i) << focos.at(i) << "42"
                                               << "42";
        QTest::newRow(qPrintable(nomes.at(i) + QStringLiteral(", 80.5"))) << saidas.at(i) << focos.at(i) << "80.5"
                                                                          << "80,5";
    }
}

void TestGradeMatriz::saidaDaCelulaGravaDigitado()
{
    QFETCH(QString, saida);
    QFETCH(QString, foco);
    QFETCH(QString, digitado);
    QFETCH(QString, gravado);
    ColunaGrade venda = m_grade->coluna(2);
    venda.formato(QStringLiteral("##,##0.00"));
    m_grade->defineColunas({m_grade->coluna(0), m_grade->coluna(1), venda, m_grade->coluna(3)});
    QString naMatrizAoClicar;
    connect(m_barra->actions().first(), &QAction::triggered, this, [&] { naMatrizAoClicar = m_matriz->texto(6, 2); });
    m_grade->setCelulaAtual(6, 2);
    digita(digitado);
    QVERIFY(m_grade->emEdicao());

    if (saida == u"Tab")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else if (saida == u"Shift+Tab")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else if (saida == u"clique")
        QTest::mouseClick(m_proximo, Qt::LeftButton);
    else if (saida == u"barra")
        QTest::mouseClick(m_barra->widgetForAction(m_barra->actions().first()), Qt::LeftButton);
    else if (saida == u"atalho")
        m_proximo->setFocus(Qt::ShortcutFocusReason);
    else if (saida == u"celula")
        m_grade->setCelulaAtual(7, 2);
    else
        m_proximo->setFocus();

    QTRY_VERIFY(!m_grade->emEdicao());
    QCOMPARE(m_matriz->texto(6, 2), gravado);
    if (saida == u"barra")
        QCOMPARE(naMatrizAoClicar, gravado);
    QWidget* esperado = foco == u"anterior"  ? static_cast<QWidget*>(m_anterior)
                        : foco == u"proximo" ? static_cast<QWidget*>(m_proximo)
                                             : m_grade->visao();
    QTRY_COMPARE(QApplication::focusWidget(), esperado);
}

// A text pasted into a cell is typed into it: the screen's key filter and the cell's length judge each character,
// and the screen hears the characters as it hears typed keys (its mark of the edit).
void TestGradeMatriz::colagemPassaPelasRegras_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("Ctrl+V na célula, sinal") << QStringLiteral("celula") << QStringLiteral("-4") << QStringLiteral("4");
    QTest::newRow("Ctrl+V na célula, letras")
        << QStringLiteral("celula") << QStringLiteral("abc") << QStringLiteral("100");
    QTest::newRow("Ctrl+V no editor") << QStringLiteral("editor") << QStringLiteral("-4") << QStringLiteral("14");
    QTest::newRow("Shift+Insert no editor")
        << QStringLiteral("insert") << QStringLiteral("2,5x,7") << QStringLiteral("12,57");
    QTest::newRow("linha de planilha") << QStringLiteral("editor") << QStringLiteral("300\r\n")
                                       << QStringLiteral("1300");
    QTest::newRow("além do tamanho") << QStringLiteral("editor") << QStringLiteral("1234567890")
                                     << QStringLiteral("112345678");
    QTest::newRow("menu de contexto") << QStringLiteral("menu") << QStringLiteral("-500") << QStringLiteral("500");
    QTest::newRow("menu de contexto, letras")
        << QStringLiteral("menu") << QStringLiteral("abc") << QStringLiteral("100");
}

void TestGradeMatriz::colagemPassaPelasRegras()
{
    QFETCH(QString, via);
    QFETCH(QString, colado);
    QFETCH(QString, gravado);
    filtraNumeros();
    m_matriz->setValor(0, 1, QStringLiteral("100"));
    m_grade->setCelulaAtual(0, 1);
    QApplication::clipboard()->setText(colado);
    if (via == u"editor" || via == u"insert")
        digita(QStringLiteral("1"));
    else if (via == u"menu")
        tecla(Qt::Key_F2);
    int ouvidas = 0;
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [&](int&) { ++ouvidas; });

    if (via == u"celula" || via == u"editor")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    else if (via == u"insert")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    else {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        editor->selectAll();
        std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
        // The menu's paste entry names its shortcut after a tab, whatever the language of its text.
        const QString atalho = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const QList<QAction*> acoes = menu->actions();
        const auto colar =
            std::find_if(acoes.cbegin(), acoes.cend(), [&](const QAction* a) { return a->text().endsWith(atalho); });
        QVERIFY(colar != acoes.cend());
        (*colar)->trigger();
    }
    QVERIFY(ouvidas > 0);
    if (m_grade->emEdicao())
        tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 1), gravado);
}

// A text pasted into a figure cell, of a column with a pattern or of figures shown as typed, is read as the figure it
// shows and typed as that figure: what the cell's rules would not take whole (a fraction where the screen refuses the
// comma, a sign, more than the column takes) is refused and the cell keeps what it had; a text that is no figure is
// refused too. Into a part of a figure being typed, only digits go.
void TestGradeMatriz::colagemDeFigura_data()
{
    QTest::addColumn<bool>("virgula"); // the screen's key filter lets the comma in
    QTest::addColumn<QString>("via");  // "celula", "selecao" (F2 and all selected), "fim" (after a 1 typed), "menu"
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<bool>("padrao"); // the column shows its figures with a pattern; without one, as typed
    const QString c = QStringLiteral("celula");
    QTest::newRow("notação do programa") << true << c << "1.500,50"
                                         << "1500,5" << true;
    QTest::newRow("sem pontos") << true << c << "1500,50"
                                << "1500,5" << true;
    QTest::newRow("ponto decimal") << true << c << "1500.5"
                                   << "1500,5" << true;
    QTest::newRow("milhar") << true << c << "1.500"
                            << "1500" << true;
    QTest::newRow("brancos") << true << c << " 7 "
                             << "7" << true;
    QTest::newRow("linha de planilha") << true << c << "300\r\n"
                                       << "300" << true;
    QTest::newRow("sinal") << true << c << "-3"
                           << "100" << true;
    QTest::newRow("expoente") << true << c << "1e5"
                              << "100" << true;
    QTest::newRow("letra") << true << c << "12a"
                           << "100" << true;
    QTest::newRow("casas demais") << true << c << "1,234"
                                  << "100" << true;
    QTest::newRow("maior que a coluna") << true << c << "12345678901234"
                                        << "100" << true;
    QTest::newRow("reais inteiros, com fração") << false << c << "1.500,50"
                                                << "100" << true;
    QTest::newRow("reais inteiros, fração zero") << false << c << "1.500,00"
                                                 << "1500" << true;
    QTest::newRow("sobre a seleção") << true << QStringLiteral("selecao") << "2.000,5"
                                     << "2000,5" << true;
    QTest::newRow("sobre a seleção, recusada") << true << QStringLiteral("selecao") << "abc"
                                               << "100" << true;
    QTest::newRow("no fim, dígitos") << true << QStringLiteral("fim") << "23"
                                     << "123" << true;
    QTest::newRow("no fim, vírgula e casa") << true << QStringLiteral("fim") << ",5"
                                            << "1,5" << true;
    QTest::newRow("no fim, casa demais") << true << QStringLiteral("fim") << ",555"
                                         << "1" << true;
    QTest::newRow("menu de contexto") << true << QStringLiteral("menu") << "1.500,50"
                                      << "1500,5" << true;
    QTest::newRow("menu de contexto, recusada") << false << QStringLiteral("menu") << "1.500,50"
                                                << "100" << true;
    // A column of figures shown as typed reads a paste as the figure it shows all the same.
    QTest::newRow("sem padrão, notação do programa") << true << c << "1.500,50"
                                                     << "1500,5" << false;
    QTest::newRow("sem padrão, notação simples") << true << c << "0.125"
                                                 << "0,125" << false;
    QTest::newRow("sem padrão, letra no meio") << true << c << "2a5"
                                               << "100" << false;
    QTest::newRow("sem padrão, duas vírgulas") << true << c << "2,5,1"
                                               << "100" << false;
    QTest::newRow("sem padrão, sinal") << true << c << "-50"
                                       << "100" << false;
    QTest::newRow("sem padrão, menu de contexto") << true << QStringLiteral("menu") << "20a08"
                                                  << "100" << false;
}

void TestGradeMatriz::colagemDeFigura()
{
    QFETCH(bool, virgula);
    QFETCH(QString, via);
    QFETCH(QString, colado);
    QFETCH(QString, gravado);
    QFETCH(bool, padrao);
    const ColunaGrade valor = ColunaGrade(QStringLiteral("Valor"), 1400).direita().maximo(13);
    m_grade->defineColunas({m_grade->coluna(0),
                            padrao ? ColunaGrade(valor).formato("##,##0.00") : ColunaGrade(valor).deFiguras(),
                            m_grade->coluna(2), m_grade->coluna(3)});
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [virgula](int& c) {
        if (c != 8 && c != 13 && !(virgula && c == 44) && (c < '0' || c > '9'))
            c = 0;
    });
    m_matriz->setValor(0, 1, QStringLiteral("100"));
    m_grade->reassocia();
    m_grade->setCelulaAtual(0, 1);
    QApplication::clipboard()->setText(colado);
    if (via == u"fim")
        digita(QStringLiteral("1"));
    else if (via != u"celula")
        tecla(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (via == u"selecao")
        editor->selectAll();
    if (via == u"menu") {
        editor->selectAll();
        editor->paste();
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    if (m_grade->emEdicao())
        tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 1), gravado);
}

// A numeric cell takes no more decimals than its column shows, typed or pasted; a column without a number
// format takes any.
void TestGradeMatriz::decimaisAteAsMostradas_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("teclas"); // "F2" first opens the cell on what it holds; "^V" pastes the rest
    QTest::addColumn<QString>("gravado");
    const QString duas = QStringLiteral("##,##0.00");
    QTest::newRow("terceira casa") << duas << QString() << QStringLiteral("100,007") << QStringLiteral("100,00");
    QTest::newRow("milésimo") << duas << QString() << QStringLiteral("0,001") << QStringLiteral("0,00");
    QTest::newRow("sobre o valor mostrado")
        << duas << QStringLiteral("1.000,00") << QStringLiteral("F27") << QStringLiteral("1.000,00");
    QTest::newRow("apagada e trocada") << duas << QStringLiteral("1.000,00") << QStringLiteral("F2\b9")
                                       << QStringLiteral("1.000,09");
    QTest::newRow("colada") << duas << QString() << QStringLiteral("^V1000,00") << QStringLiteral("1000");
    QTest::newRow("colada com casas demais") << duas << QString() << QStringLiteral("^V1000,004") << QString();
    QTest::newRow("casas do movimento") << QStringLiteral("##,##0.#0") << QString() << QStringLiteral("5,25")
                                        << QStringLiteral("5,25");
    QTest::newRow("sem casas") << QStringLiteral("#,##0") << QString() << QStringLiteral("12,5")
                               << QStringLiteral("12");
    QTest::newRow("sem formato") << QString() << QString() << QStringLiteral("1,2345") << QStringLiteral("1,2345");
    QTest::newRow("zero além das casas") << duas << QString() << QStringLiteral("0,500") << QStringLiteral("0,500");
    QTest::newRow("zero além das casas, colado")
        << duas << QString() << QStringLiteral("^V0,500") << QStringLiteral("0,5");
    // Stored with a decimal more than the column shows (stored before, or imported): opened as shown, and left with no
    // key typed the figure stored stays whole.
    QTest::newRow("guardada com casa a mais, sem tecla")
        << duas << QStringLiteral("0,507") << QStringLiteral("F2") << QStringLiteral("0,507");
}

void TestGradeMatriz::decimaisAteAsMostradas()
{
    QFETCH(QString, formato);
    QFETCH(QString, antes);
    QFETCH(QString, teclas);
    QFETCH(QString, gravado);
    ColunaGrade valor(QStringLiteral("Valor"), 1400);
    valor.direita().maximo(14).formato(formato);
    m_grade->defineColunas({m_grade->coluna(0), valor, m_grade->coluna(2), m_grade->coluna(3)});
    filtraNumeros();
    m_matriz->setValor(0, 1, antes);
    m_grade->setCelulaAtual(0, 1);
    if (teclas.startsWith(u"F2")) {
        tecla(Qt::Key_F2);
        teclas.remove(0, 2);
        QCOMPARE(m_grade->textoEdicao(), m_grade->textoCelula(0, 1));
    }
    if (teclas.startsWith(u"^V")) {
        QApplication::clipboard()->setText(teclas.mid(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : teclas) {
            if (c == u'\b')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
    }
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 1), gravado);
}

// The figures of the table every control of figures is typed with, into a cell of two decimals, of three, and of whole
// reais shown with ",00": the comma where it is typed, the keypad's decimal key as the comma, a decimal too many and a
// second comma refused and told at the cell, and where no decimals go the comma and the digits after it.
void TestGradeMatriz::figuraDigitada_data()
{
    teste::LinhasFiguraComoDados();
}

void TestGradeMatriz::figuraDigitada()
{
    QFETCH(int, linha);
    const teste::LinhaFigura& l = teste::LinhasFigura().at(linha);
    ColunaGrade valor(QStringLiteral("Valor"), 1400);
    valor.direita().maximo(14).formato(l.casas == 3 ? QStringLiteral("##,##0.000") : QStringLiteral("##,##0.00"));
    if (l.casas == 0)
        valor.deInteiros();
    m_grade->defineColunas({m_grade->coluna(0), valor, m_grade->coluna(2), m_grade->coluna(3)});
    m_matriz->setValor(0, 1, l.antes);
    m_grade->atualiza();
    m_grade->setCelulaAtual(0, 1);
    QSignalSpy edicoes(m_grade, &GradeMatriz::EdicaoCelula);
    const auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    const QString falha = teste::DigitaLinhaFigura(
        l, {m_grade, [this] { return m_grade->emEdicao() ? m_grade->textoEdicao() : QStringLiteral("(no edit)"); },
            [this, editor] { return m_grade->emEdicao() && editor() ? editor()->cursorPosition() : -1; },
            [&] { return static_cast<int>(edicoes.count()); }});
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
    QCOMPARE(m_grade->textoEdicao(), l.noCampo);
    tecla(Qt::Key_Return);
    QCOMPARE(m_matriz->texto(0, 1), l.deixadoNoCampo());
}

// Esc types nothing: with a cell open it drops the cell's edit; with none it goes on to the grid's window, whose Esc
// it is (a screen shows its record again), and the handler of typed characters, which refuses all but a figure's and
// marks the grid changed, never hears it.
void TestGradeMatriz::escDaJanela()
{
    filtraNumeros();
    int ouvidas = 0;
    connect(m_grade, &GradeMatriz::TeclaDigitada, this, [&ouvidas](int& c) { ouvidas += c == 27 ? 1 : 0; });
    struct Janela : QObject {
        int escs = 0;
        bool eventFilter(QObject*, QEvent* evento) override
        {
            escs += evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape;
            return false;
        }
    } janela;
    m_janela->installEventFilter(&janela);
    m_grade->setCelulaAtual(0, 1);
    digita(QStringLiteral("12"));
    QVERIFY(m_grade->emEdicao());
    tecla(Qt::Key_Escape);
    QVERIFY(!m_grade->emEdicao());
    QCOMPARE(m_matriz->texto(0, 1), QStringLiteral("0,00"));
    QCOMPARE(janela.escs, 0);
    tecla(Qt::Key_Escape);
    QCOMPARE(janela.escs, 1);
    QCOMPARE(ouvidas, 0);
    QVERIFY(!m_grade->emEdicao());
}

// A click on the strip of a tab control where no tab lies, or on the tab shown, is a click on nothing: the cell being
// typed on the tab's page keeps its edit, and the next key goes on in it.
void TestGradeMatriz::cliqueNaFaixaDasAbas_data()
{
    QTest::addColumn<bool>("abaMostrada"); // on the tab shown, or where no tab lies
    QTest::newRow("where no tab lies") << false;
    QTest::newRow("on the tab shown") << true;
}

void TestGradeMatriz::cliqueNaFaixaDasAbas()
{
    QFETCH(bool, abaMostrada);
    QWidget janela;
    janela.resize(600, 400);
    auto* abas = new AbasTela(&janela);
    abas->setGeometry(10, 10, 560, 360);
    abas->setAbas({QStringLiteral("Produção"), QStringLiteral("Venda")});
    auto* grade = new GradeMatriz(abas->pagina(0));
    grade->setGeometry(10, 40, 500, 250);
    auto matriz = std::make_shared<MatrizGrade>(2, 2);
    grade->defineColunas({ColunaGrade(QStringLiteral("Produção"), 1400).direita().maximo(9),
                          ColunaGrade(QStringLiteral("Venda"), 1400).direita().maximo(9)});
    grade->setMatriz(matriz);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    grade->setFocus();
    QTest::keyClick(grade->visao(), Qt::Key_1);
    QVERIFY(grade->emEdicao());
    QTabBar* barra = abas->barra();
    const QPoint ponto =
        abaMostrada ? barra->tabRect(barra->currentIndex()).center() : QPoint(barra->width() - 10, barra->height() / 2);
    QVERIFY(barra->tabAt(ponto) == (abaMostrada ? barra->currentIndex() : -1));
    // As the window system gives the click, to the window under the point.
    QTest::mouseClick(janela.windowHandle(), Qt::LeftButton, {}, barra->mapTo(&janela, ponto));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QVERIFY2(grade->emEdicao(), "the cell's edit was closed");
    QCOMPARE(grade->textoEdicao(), QStringLiteral("12"));
    QCOMPARE(abas->tab(), 0);
}

// A click on a tool bar's button (which takes no focus) while a cell is typed ends the edit as leaving the cell does,
// and the button acts; an edit the cell's check refuses is a leaving refused, and the click does nothing more; a button
// that throws the window's input away leaves the edit as it is, and acts.
void TestGradeMatriz::cliqueNumBotao_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<bool>("descarta");
    QTest::addColumn<bool>("clicado");
    QTest::addColumn<bool>("emEdicao");
    QTest::addColumn<QString>("celula");
    QTest::newRow("the edit written") << QStringLiteral("12") << false << true << false << QStringLiteral("12");
    QTest::newRow("the edit refused") << QStringLiteral("0") << false << false << false << QStringLiteral("5");
    QTest::newRow("a button that throws it away")
        << QStringLiteral("12") << true << true << true << QStringLiteral("5");
}

void TestGradeMatriz::cliqueNumBotao()
{
    QFETCH(QString, teclas);
    QFETCH(bool, descarta);
    QFETCH(bool, clicado);
    QFETCH(bool, emEdicao);
    QFETCH(QString, celula);
    QWidget janela;
    janela.resize(600, 400);
    auto* grade = new GradeMatriz(&janela);
    grade->setGeometry(10, 10, 500, 250);
    auto matriz = std::make_shared<MatrizGrade>(1, 1);
    matriz->setValor(0, 0, QStringLiteral("5"));
    grade->defineColunas({ColunaGrade(QStringLiteral("Valor"), 1400).direita().maximo(9)});
    grade->setMatriz(matriz);
    connect(grade, &GradeMatriz::AntesGravarCelula, grade,
            [grade](int, const QVariant&, bool& cancelar) { cancelar = grade->valor(0).toString() == u"0"; });
    auto* barra = new QToolBar(&janela);
    barra->setGeometry(10, 300, 200, 40);
    auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(barra->addAction(QStringLiteral("Sair"))));
    if (descarta)
        BotaoDescarta(botao);
    QSignalSpy cliques(botao, &QToolButton::clicked);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    grade->setFocus();
    QTest::keyClicks(grade->visao(), teclas);
    QVERIFY(grade->emEdicao());
    // As the window system gives the click, to the window under the point.
    QTest::mouseClick(janela.windowHandle(), Qt::LeftButton, {}, botao->mapTo(&janela, botao->rect().center()));
    QCOMPARE(cliques.size(), clicado ? 1 : 0);
    QCOMPARE(grade->emEdicao(), emEdicao);
    QCOMPARE(matriz->texto(0, 0), celula);
}

QTEST_MAIN(TestGradeMatriz)
#include "tst_gradematriz.moc"
