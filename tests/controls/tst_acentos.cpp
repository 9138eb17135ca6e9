// An accented letter typed as a Brazilian keyboard types it, its dead key (´ ~) and then the letter, which the input
// method makes one character of, into the controls that take no text of their own: a grid with no cell being typed
// (the cell's edit starts with the character), a grid's value-list cell and a drop-down list, closed and open (the
// character goes on the text typed, which chooses the first item it starts). Nothing of it is lost, and it never
// begins a new text: "s", "~", "a" chooses "São Paulo", never an item "a" or "sa" starts.
//
// Offscreen, where no input method is, the character composed is given as one gives it; on a real X server (the twin
// labelled xcb), the server's own dead key and letter, through XTEST, composed by the program's input method.
#include "MaosMenu.h"
#include "controls/DigitacaoLista.h"
#include "controls/GradeMatriz.h"
#include "controls/NotaCampo.h"
#include "controls/UCComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;
using namespace zev::teste;

namespace {

const QStringList kItens{QStringLiteral("Areia"), QStringLiteral("Água mineral"), QStringLiteral("Santa Catarina"),
                         QStringLiteral("São Paulo")};

} // namespace

class TestAcentos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void letraAcentuada_data();
    void letraAcentuada();

private:
    // The keys typed: a letter, or a dead key's accent ('´' or '~') before the letter it goes over.
    void digita(const QString& teclas);
    bool foca(QWidget* controle);

    Maos m_maos;
    std::unique_ptr<QWidget> m_janela;
    GradeMatriz* m_grade = nullptr;
    QComboBox* m_lista = nullptr;
    UCComboBox* m_listaDados = nullptr;
    PonteiroMatriz m_matriz;
};

void TestAcentos::initTestCase()
{
    const QString falta = m_maos.prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
}

void TestAcentos::init()
{
    m_janela = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_janela.get());
    m_grade = new GradeMatriz(m_janela.get());
    m_matriz = std::make_shared<MatrizGrade>(3, 2);
    QVector<ItemValor> itens;
    for (qsizetype i = 0; i < kItens.size(); ++i)
        itens.append({static_cast<int>(i) + 1, kItens.at(i), {}});
    m_grade->defineColunas({ColunaGrade(QStringLiteral("Nome"), 2000), ColunaGrade(QStringLiteral("Local"), 2000)});
    m_grade->setItensValor(1, itens);
    m_grade->setMatriz(m_matriz);
    m_lista = new QComboBox(m_janela.get());
    m_lista->addItems(kItens);
    new EscolhaPorDigitacao(m_lista);
    m_listaDados = new UCComboBox(m_janela.get(), QStringLiteral("cmbLocal"));
    for (const QString& item : kItens)
        m_listaDados->AddItem(item);
    layout->addWidget(m_grade);
    layout->addWidget(m_lista);
    layout->addWidget(m_listaDados);
    layout->addWidget(new QLineEdit(m_janela.get()));
    m_janela->resize(600, 400);
    m_janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
    m_maos.naJanela(m_janela.get());
}

void TestAcentos::cleanup()
{
    m_janela.reset();
}

bool TestAcentos::foca(QWidget* controle)
{
    m_janela->activateWindow();
    QApplication::setActiveWindow(m_janela.get());
    controle->setFocus(Qt::MouseFocusReason);
    // The program's input method follows the window the program holds active, once it has taken the activation in.
    return QTest::qWaitFor(
        [&] {
            return controle->hasFocus() && m_maos.tecladoEm(controle) &&
                   QGuiApplication::focusObject() == QApplication::focusWidget();
        },
        kEsperaJanelaMs);
}

void TestAcentos::digita(const QString& teclas)
{
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        const QChar c = teclas.at(i);
        if (c == u'´' || c == u'~')
            m_maos.acentua(c == u'´' ? Qt::Key_Dead_Acute : Qt::Key_Dead_Tilde, teclas.at(++i));
        else
            m_maos.tecla(Qt::Key(c.toUpper().unicode()));
    }
}

void TestAcentos::letraAcentuada_data()
{
    QTest::addColumn<QString>(
        "controle");                  // "celula" the grid's text cell, "lista" its value-list cell, "combo", "dados"
    QTest::addColumn<bool>("aberta"); // the list opened with F4 before the keys
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("esperado"); // what the cell's edit or the list holds

    QTest::newRow("text cell, no edit") << "celula" << false << QStringLiteral("´agua") << QStringLiteral("água");
    QTest::newRow("text cell being typed") << "celula" << false << QStringLiteral("p´e") << QStringLiteral("pé");
    QTest::newRow("list cell, the first letter") << "lista" << false << QStringLiteral("´a") << kItens.at(1);
    QTest::newRow("list cell, after a letter") << "lista" << false << QStringLiteral("s~a") << kItens.at(3);
    QTest::newRow("list cell, open") << "lista" << true << QStringLiteral("s~a") << kItens.at(3);
    QTest::newRow("list, the first letter") << "combo" << false << QStringLiteral("´a") << kItens.at(1);
    QTest::newRow("list, after a letter") << "combo" << false << QStringLiteral("s~a") << kItens.at(3);
    QTest::newRow("list, open") << "combo" << true << QStringLiteral("s~a") << kItens.at(3);
    QTest::newRow("data-bound list") << "dados" << false << QStringLiteral("s~a") << kItens.at(3);
}

void TestAcentos::letraAcentuada()
{
    QFETCH(QString, controle);
    QFETCH(bool, aberta);
    QFETCH(QString, teclas);
    QFETCH(QString, esperado);
    const bool naGrade = controle == u"celula" || controle == u"lista";
    const int coluna = controle == u"lista" ? 1 : 0;
    QComboBox* lista = controle == u"combo" ? m_lista : m_listaDados->cmbBox();
    QWidget* alvo = naGrade ? static_cast<QWidget*>(m_grade) : lista;
    if (naGrade)
        m_grade->setCelulaAtual(1, coluna);
    QVERIFY(foca(alvo));
    if (aberta) {
        m_maos.tecla(Qt::Key_F4);
        if (naGrade)
            lista = m_grade->findChild<QComboBox*>();
        QVERIFY(QTest::qWaitFor([lista] { return lista->view()->isVisible(); }, kEsperaJanelaMs));
    }
    digita(teclas);

    QCOMPARE(NotaMostrada(naGrade ? static_cast<QWidget*>(m_grade) : lista), QString());
    if (controle == u"celula") {
        QVERIFY(m_grade->emEdicao());
        QCOMPARE(m_grade->textoEdicao(), esperado);
        QCOMPARE(m_grade->linhaAtual(), 1);
        QCOMPARE(m_grade->colunaAtual(), 0);
        return;
    }
    if (aberta)
        m_maos.tecla(Qt::Key_Return);
    if (naGrade) {
        m_grade->confirmaEdicao();
        QCOMPARE(m_grade->textoCelula(1, 1), esperado);
    } else {
        QCOMPARE(lista->currentText(), esperado);
    }
}

QTEST_MAIN(TestAcentos)
#include "tst_acentos.moc"
