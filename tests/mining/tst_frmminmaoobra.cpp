// The labour chapter driven as a user drives it: opening on the first mine with stored workforce, choosing a
// mine, typing the workforce of both semesters, the man-hours and the structures, the first save (message,
// consolidated workforce, accidents tab) and a change, the workforce checks, deleting with and without the
// accidents and diseases, the accidents and diseases tabs with their damages, checks, deletes and Undo, each
// tab's edit state, leaving with changes, and the layout of the three tabs.
#include "BaseMaoObra.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/AbasTela.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "mining/maoobra/frmMinMaoObra.h"
#include "unidades/maoobra/MaoObraUnidade.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Expected as the title of the message that follows the first save of the workforce.
const QString kLegenda = QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho na Lavra");
// Expected when the two totals differ in either direction: 3 accidents against 2 damages, and 2
// against 3.
const QString kDiferencaAcidentes = QStringLiteral("O Total de Acidentes declarado difere do Total de Danos.");
// A typed 0 brings this message as well as a typed 10, because a day count given as zero is still
// given.
const QString kSemAcidentes = QStringLiteral(
    "Não é possível informar total de dias perdidos se não há acidentes registrados durante o ano-base.");
// Applies when accidents and damages agree but the damages all lie in row 4 of the damage grid: 1
// accident, 1 damage there and 5 days lost are refused.
const QString kAssistencia = QStringLiteral(
    "Não é possível informar total de dias perdidos se não há danos diferentes de simples assistência médica.");
const QString kDiferencaDoencas =
    QStringLiteral("O Total de Doenças Profissionais declarado difere do Total de Danos.");

// The main window as the labour screen sees it: a work area and the tree nodes it selects.
class JanelaMaoObra : public JanelaTeste {
public:
    // Fixes the report to R1, the same one the helpers write to directly, so rows stored before
    // the call are the ones the screen reads.
    frmMinMaoObra* abre() { return JanelaTeste::abre<frmMinMaoObra>(R1); }
};

// Closes the consolidated workforce each time it shows, counting the showings.
class Consolidado : public QObject {
public:
    // Starts at 0 for each test, because init() makes a new object; a test that saves the
    // workforce once expects exactly 1.
    int vezes = 0;
    Consolidado()
    {
        // Child of this object, so the timer and its connection end with it.
        auto* relogio = new QTimer(this);
        connect(relogio, &QTimer::timeout, this, [this] {
            QWidget* janela = QApplication::activeModalWidget();
            // The window is matched by object name so that another modal widget, such as a message
            // box, is left for its own test code to answer.
            if (janela != nullptr && janela->objectName() == QLatin1String("frmConsolidado")) {
                ++vezes;
                // The timer keeps firing inside the event loop of a modal window. Without this
                // close, the save that opened the window would wait for a user who never comes.
                janela->close();
            }
        });
        relogio->start(5);
    }
};

// Counts the Enter keys, down or up, that a widget hears.
class OuveEnter : public QObject {
public:
    // Press and release count separately, so one full stroke of Enter would give 2, and each
    // auto-repeated press adds one more.
    int vezes = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The type is tested first because the cast to QKeyEvent is valid for key events alone;
        // the short circuit keeps other events away from it.
        if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) &&
            static_cast<const QKeyEvent*>(evento)->key() == Qt::Key_Return)
            ++vezes;
        // Lets the event go on to the widget, so the filter observes without changing what the
        // button would do with the key.
        return false;
    }
};

// Presses Enter in the message box once it shows.
void EnterNaCaixa()
{
    // Queued rather than run at once: the caller goes on to open the box, and the box's own event
    // loop then runs this function. It therefore has to be called before the action that shows the
    // message.
    QTimer::singleShot(0, [] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa == nullptr) {
            // No message box is active yet, so the attempt is queued again for the next pass of
            // the event loop. This repeats until a box appears.
            EnterNaCaixa();
            return;
        }
        // A press without its release, as when the user is still holding the key while the box
        // closes. The caller supplies the rest of the stroke.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caixa, &enter);
    });
}

// Turns the enabled state of the buttons into one digit each, in the order given. With the first
// and third of four enabled the result is "1010", so a whole tool bar is compared in one check.
QString Estados(const QList<QAction*>& botoes)
{
    QString s;
    for (const QAction* b : botoes)
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

} // namespace

// Test fixture of the labour screen. Qt Test runs init() and cleanup() around each test, and once
// for each row of a _data slot, so no test sees the rows, messages or counts of another. The
// helpers work on m_tela, which is null until abre() has run.
class TstFrmMinMaoObra : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void abertura_data();
    void abertura();
    void primeiraMaoObraDosDoisSemestres();
    void alteracaoFicaNaAba();
    void celulaTomaAsRegrasDaGrade_data();
    void celulaTomaAsRegrasDaGrade();
    void enterDaMensagemNaoChegaAoBotao();
    void recusasDaMaoObra();
    void recusaDesfeitaSemMarcas();
    void exclusao_data();
    void exclusao();
    void recusasDosAcidentes_data();
    void recusasDosAcidentes();
    void acidentesComDanos();
    void doencasComDanosExclusaoEDesfazer();
    void desfazerDaAbaTiraMarcas_data();
    void desfazerDaAbaTiraMarcas();
    void estadoDeCadaAba();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void saidaChecaTudoAntesDeGravar_data();
    void saidaChecaTudoAntesDeGravar();
    void abaSalvaChecaSoASi();
    void exclusaoSemLinhas_data();
    void exclusaoSemLinhas();
    void abasFeitasAoMostrar();
    void layout();

private:
    // Has to come after the rows a test wants to find stored and before any other helper that
    // touches the screen.
    frmMinMaoObra* abre();
    // Built anew on each call from the current m_tela, so it can't hold on to the screen of an
    // earlier test.
    Teclado teclado() const { return {m_tela}; }
    QString barra() const;
    QString barraAba(const QToolBar* barraAba) const;
    void digitaCelula(const QString& grade, int linha, int coluna, const QString& texto) const;
    void digitaCampo(const QString& nome, const QString& texto) const;
    void guardaMaoObraDaMina(qint64 idMina) const;
    // Leaves the screen without a question after a refused close.
    void largaAlteracoes() const;
    // Texts of the messages in the order shown, since the start of the test or the last limpa().
    QStringList textos() const;

    // Declared before the window so that it outlives it, also if the fixture is destroyed without
    // cleanup().
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaMaoObra> m_janela;
    std::unique_ptr<Consolidado> m_consolidado;
    // Not owned here; it is what the window's abre() returned, and cleanup() clears it before the
    // window goes.
    frmMinMaoObra* m_tela = nullptr;
};

// The order matters: the program comes first, then the report's data, and the window last of the
// three, so the window finds both in place. The closer of the consolidated workforce then runs
// through the whole test, ready for any save.
void TstFrmMinMaoObra::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    MontaRelatorioMaoObra();
    m_janela = std::make_unique<JanelaMaoObra>();
    m_consolidado = std::make_unique<Consolidado>();
}

// Takes things down against the order of init(): the bare screen pointer is cleared before the
// window that stands behind it, and the program goes last because the window works on it.
void TstFrmMinMaoObra::cleanup()
{
    m_tela = nullptr;
    m_janela.reset();
    m_consolidado.reset();
    m_programa.reset();
}

// Keeps the pointer for the helpers as well as returning it, which is why the tests can ignore the
// result.
frmMinMaoObra* TstFrmMinMaoObra::abre()
{
    m_tela = m_janela->abre();
    return m_tela;
}

// State of the frame's tool bar as four digits, for buttons 1 (New), 3 (Save), 5 (Delete) and 7
// (Undo). "1010" is a stored record left untouched, "0101" a record being entered or changed, and
// "0100" the screen with no mine chosen.
QString TstFrmMinMaoObra::barra() const
{
    return Estados({m_tela->botao(1), m_tela->botao(3), m_tela->botao(5), m_tela->botao(7)});
}

// The same four digits in the same order for the tool bar of one tab, so both kinds of bar are
// read alike. A tab with nothing stored and nothing typed gives "0100".
QString TstFrmMinMaoObra::barraAba(const QToolBar* barraAba) const
{
    return Estados({m_tela->botaoAba(barraAba, 1), m_tela->botaoAba(barraAba, 3), m_tela->botaoAba(barraAba, 5),
                    m_tela->botaoAba(barraAba, 7)});
}

// Types into one cell as a user would and leaves it with Enter. Row and column count from 0. In
// the workforce grid, columns 2, 4 and 6 hold the first semester and 3, 5 and 7 the second, with
// the semester totals in 8 and 9.
void TstFrmMinMaoObra::digitaCelula(const QString& grade, int linha, int coluna, const QString& texto) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->grade(grade)->visao());
    // The rectangle of a cell scrolled out of view lies outside the viewport, and a click there
    // would miss it, so the scroll comes before the rectangle is taken.
    visao->scrollTo(visao->model()->index(linha, coluna));
    const QRect celula = visao->visualRect(visao->model()->index(linha, coluna));
    // The click goes to the viewport because an item view receives its mouse events there, and
    // visualRect() is in viewport coordinates.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::keyClicks(visao, texto);
    // Enter goes to whatever holds the focus by now, which can be a cell editor opened by the
    // typing instead of the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Types into the line edit inside a value field. The old content is selected first, so the text
// replaces it instead of being added to it. No Enter follows, so the field keeps the focus.
void TstFrmMinMaoObra::digitaCampo(const QString& nome, const QString& texto) const
{
    QLineEdit* caixa = m_tela->campo(nome)->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    // An empty text sends no key at all: the field keeps its content, selected. A test that needs
    // a key to arrive has to send one itself.
    QTest::keyClicks(caixa, texto);
}

// Stores a small workforce through the unit, without the screen, so a test can start from a mine
// that already has data and whose accidents and diseases tabs are open to use.
void TstFrmMinMaoObra::guardaMaoObraDaMina(qint64 idMina) const
{
    GravacaoMaoObra dados;
    // Category 1 with 2 workers in each semester, first count column. Each semester with a count
    // becomes one row, so a mine stored this way has two rows.
    dados.categorias.insert(1, {2, 2, 0, 0, 0, 0});
    // 100 man-hours in the first semester and none given in the second, which is stored as NULL
    // rather than 0.
    dados.horas = {100.0, std::nullopt};
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, idMina, dados));
}

void TstFrmMinMaoObra::largaAlteracoes() const
{
    // Each of the three parts keeps its own changed flag, and one left set is enough to bring the
    // question back when the window is taken down.
    m_tela->blnAlteraCampo = m_tela->acidentes().blnAlteraCampo = m_tela->doencas().blnAlteraCampo = false;
}

QStringList TstFrmMinMaoObra::textos() const
{
    return Textos(m_programa->mensagens());
}

void TstFrmMinMaoObra::abertura_data()
{
    QTest::addColumn<QList<qint64>>("guardadas");
    QTest::addColumn<QString>("mina");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<bool>("abas");
    // The mines are listed even when none has workforce, but none is chosen: the mine's name is
    // empty and the two other tabs stay closed.
    QTest::newRow("nothing stored") << QList<qint64>{} << QString() << QStringLiteral("0100") << false;
    // Mina Alfa has id 2 and Mina Beta id 1, so storing both tells an order by name from an order
    // by id.
    QTest::newRow("first stored mine by name")
        << QList<qint64>{1, 2} << QStringLiteral("Mina Alfa") << QStringLiteral("1010") << true;
}

void TstFrmMinMaoObra::abertura()
{
    QFETCH(QList<qint64>, guardadas);
    QFETCH(QString, mina);
    QFETCH(QString, estado);
    QFETCH(bool, abas);
    // Stored before the screen opens, because opening is what picks the mine and reads its rows.
    for (const qint64 id : guardadas)
        guardaMaoObraDaMina(id);
    abre();
    // The list holds all three mines whatever is stored; stored rows decide the choice, not the
    // list.
    QCOMPARE(m_tela->cmbMina()->ListCount(), 3);
    QCOMPARE(m_tela->cmbMina()->Text(), mina);
    QCOMPARE(barra(), estado);
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 0);
    QCOMPARE(m_tela->SSTabMaoObra()->abaHabilitada(1), abas);
    QCOMPARE(m_tela->SSTabMaoObra()->abaHabilitada(2), abas);
    if (abas) {
        // Column 8 totals the first semester: 2 workers in category 1 and none elsewhere give 2.
        // This shows that the stored rows were loaded, not just the mine's name.
        QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->rodape(8), QStringLiteral("2"));
        QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreHoras"))->Text(), QStringLiteral("100"));
        // The stored mine has no accidents yet, so its accidents tab waits for a first entry while
        // the frame's bar shows a stored record.
        QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("0100"));
    }
    // Opening has to be silent, with stored data or without.
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmMinMaoObra::primeiraMaoObraDosDoisSemestres()
{
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Água"));
    // OperacaoForm is 1 while a new record is being entered, 2 while a stored one is being changed
    // and 0 while a stored one is shown as it is.
    QCOMPARE(m_tela->OperacaoForm, 1);
    // Choosing a mine with no stored workforce starts the new record at once: Save and Undo are on
    // before anything is typed.
    QCOMPARE(barra(), QStringLiteral("0101"));
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("5"));
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 6, QStringLiteral("3"));
    // Row 4 is category 6: grid rows follow the list of categories, not their ids. Column 3
    // belongs to the second semester.
    digitaCelula(QStringLiteral("TDBGrid1"), 4, 3, QStringLiteral("1200"));
    // None of these characters makes a number, so the cell has to end as 0 and the totals must not
    // move.
    digitaCelula(QStringLiteral("TDBGrid1"), 4, 4, QStringLiteral("a,.-"));
    GradeMatriz* grade = m_tela->grade(QStringLiteral("TDBGrid1"));
    // Column 8 adds the first semester across the row: 5 in column 2 and 3 in column 6 give 8.
    QCOMPARE(grade->textoCelula(0, 8), QStringLiteral("8"));
    QCOMPARE(grade->rodape(2), QStringLiteral("5"));
    QCOMPARE(grade->rodape(6), QStringLiteral("3"));
    QCOMPARE(grade->rodape(8), QStringLiteral("8"));
    // Column 9 does the same for the second semester, and its footer shows the total with a
    // thousands separator.
    QCOMPARE(grade->rodape(9), QStringLiteral("1.200"));
    QCOMPARE(grade->textoCelula(4, 4), QStringLiteral("0"));
    digitaCampo(QStringLiteral("Txt1SemestreHoras"), QStringLiteral("15000"));
    // Structures count from 0, so this one is the fourth of the five flags in the stored mine
    // columns checked below.
    QTest::mouseClick(m_tela->estrutura(3), Qt::LeftButton);
    QVERIFY(m_tela->blnAlteraCampo);

    teclado().botao(3);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    // The save shows the consolidated workforce once; the polling timer closed it, otherwise this
    // line would not be reached.
    QCOMPARE(m_consolidado->vezes, 1);
    // Each row is category, semester and the three counts. Columns 2, 4 and 6 of category 1 give
    // 5, 0 and 3; columns 3, 5 and 7 of category 6 give 1200, 0 and 0. A semester without any
    // count gets no row.
    QCOMPARE(MaoObra(3), (QStringList{QStringLiteral("1|1|5|0|3"), QStringLiteral("6|2|1200|0|0")}));
    // The two man-hours come first, then the five structure flags, then the days lost. The fourth
    // flag is the clicked structure; what was never typed stays NULL.
    QCOMPARE(ColunasMina(3), QStringLiteral("15000|NULL|0|0|0|1|0|NULL|NULL|NULL|NULL"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    // The stored workforce opens the accidents, shown at once, with its tree node.
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 1);
    QVERIFY(m_tela->SSTabMaoObra()->abaHabilitada(2));
    QCOMPARE(m_janela->selecionados.last(), QStringLiteral("C1.2.1.10.2"));
    // The mine can be changed on the first tab alone, so that the other tabs can't be left showing
    // another mine's data.
    QVERIFY(!m_tela->cmbMina()->isEnabled());
    QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("0100"));
    // The accidents have a state of their own: they are a new record although the workforce has
    // just been stored.
    QCOMPARE(m_tela->acidentes().OperacaoForm, 1);
}

void TstFrmMinMaoObra::alteracaoFicaNaAba()
{
    guardaMaoObraDaMina(2);
    abre();
    // A zero typed over the stored 2 turns the shown record into a change: the operation goes from
    // 0 to 2.
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("0"));
    QCOMPARE(m_tela->OperacaoForm, 2);
    QCOMPARE(barra(), QStringLiteral("0101"));
    // Row 1 is category 3, and column 5 is the second count of the second semester, hence
    // "3|2|0|7|0" among the stored rows.
    digitaCelula(QStringLiteral("TDBGrid1"), 1, 5, QStringLiteral("7"));
    teclado().botao(3);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(m_consolidado->vezes, 1);
    // The first save of a workforce moves on to the accidents; a change keeps the user where he
    // is.
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 0);
    // The first semester of category 1 went to zero: its row is gone.
    QCOMPARE(MaoObra(2), (QStringList{QStringLiteral("1|2|2|0|0"), QStringLiteral("3|2|0|7|0")}));
}

// A workforce count of a stored mine (2) typed, pasted and left as the shared grid takes them: keys the cell has
// no use for, a pasted sign or letters, and Tab keep the count a whole number.
void TstFrmMinMaoObra::celulaTomaAsRegrasDaGrade_data()
{
    // The text placed on the clipboard before the keys of the next column are played.
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<bool>("alterada"); // the screen is in its edited state
    // The 1 replaces the stored 2, the capital letter is refused without ending the edit, and the
    // pasted 3 follows the 1, which gives 13.
    QTest::newRow("maiúscula, Ctrl+V e Shift+Tab")
        << QStringLiteral("3") << QStringLiteral("1 S+A ^V S+Tab") << QStringLiteral("13") << true;
    // A figure the cell would not take as typed is refused whole and leaves the screen as it was.
    QTest::newRow("sinal colado") << QStringLiteral("-4") << QStringLiteral("^V Tab") << QStringLiteral("2") << false;
    // The point is a thousands separator here, so the figure is taken as 1500 and not as one and a
    // half.
    QTest::newRow("figura colada") << QStringLiteral("1.500") << QStringLiteral("^V Tab") << QStringLiteral("1500")
                                   << true;
    // A text that is no figure types nothing: the screen stays as it was.
    QTest::newRow("letras coladas sobre a contagem")
        << QStringLiteral("abc") << QStringLiteral("F2 ^A ^V Tab") << QStringLiteral("2") << false;
    // Typing on a cell that isn't being edited starts a new figure, so 7 replaces the 2, and Tab
    // stores it just as Enter would.
    QTest::newRow("Tab") << QString() << QStringLiteral("7 Tab") << QStringLiteral("7") << true;
}

void TstFrmMinMaoObra::celulaTomaAsRegrasDaGrade()
{
    QFETCH(QString, colado);
    QFETCH(QString, teclas);
    QFETCH(QString, gravado);
    QFETCH(bool, alterada);
    guardaMaoObraDaMina(2);
    abre();
    GradeMatriz* grade = m_tela->grade(QStringLiteral("TDBGrid1"));
    // Fixes the starting count, so that a final 2 in a refused case proves the old value was kept.
    QCOMPARE(grade->matriz()->texto(0, 2), QStringLiteral("2"));
    // Set for each row, also with an empty text, so that no case pastes what an earlier one left
    // behind.
    QApplication::clipboard()->setText(colado);
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(0, 2)).center());
    // The first click put the focus on the cell, so the script starts there with the cell not yet
    // in edit.
    Teclado::roteiro(teclas);
    // Tab and Shift+Tab leave the cell for the next (the previous) one.
    QVERIFY(!grade->emEdicao());
    QCOMPARE(grade->matriz()->texto(0, 2), gravado);
    // A refused paste must leave both signs of an edit alone: the operation stays 0 and the flag
    // stays false.
    QCOMPARE(m_tela->OperacaoForm, alterada ? 2 : 0);
    QCOMPARE(m_tela->blnAlteraCampo, alterada);
}

// The Enter that closes "Registro alterado." stays in the message box: the button that has the focus behind it
// hears nothing of it, however long the key is held.
void TstFrmMinMaoObra::enterDaMensagemNaoChegaAoBotao()
{
    guardaMaoObraDaMina(2);
    abre();
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("0"));
    auto* resumo = m_tela->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(resumo != nullptr);
    // Places the button where a stray Enter would land once the box closes and the focus returns
    // to the window.
    resumo->setFocus();
    OuveEnter ouvido;
    resumo->installEventFilter(&ouvido);

    // Takes out the handler that records and answers messages, so a real QMessageBox opens. The
    // old handler is kept to be put back.
    std::unique_ptr<MessageHandler> roteiro = setMessageHandler(nullptr);
    // Must come before the save: the box holds up the call below until someone presses a key in
    // it.
    EnterNaCaixa();
    teclado().botao(3);
    // Put back before the checks, because a failed check returns from the test at once and the
    // recorder would stay out.
    setMessageHandler(std::move(roteiro));
    // One showing belongs to the save itself. A further one would mean that Enter had also pressed
    // the button.
    QCOMPARE(m_consolidado->vezes, 1);

    // The rest of the held stroke: an auto-repeated press and then the release, both sent straight
    // to the button after the box has closed.
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(resumo, &repetida);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(resumo, &solta);
    // Even though both events were addressed to the button, its filter hears neither, so they are
    // taken before they reach the button's own filters.
    QCOMPARE(ouvido.vezes, 0);
    QCOMPARE(m_consolidado->vezes, 1);
    // The change itself was stored: with the first semester at zero, the row of the second is what
    // remains.
    QCOMPARE(MaoObra(2), (QStringList{QStringLiteral("1|2|2|0|0")}));
}

void TstFrmMinMaoObra::recusasDaMaoObra()
{
    abre();
    // With no mine chosen, Save is on but refused, because the mine is a required field.
    teclado().botao(3);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    // Man-hours without a single worker: the hours alone don't make a workforce that can be
    // stored.
    digitaCampo(QStringLiteral("Txt1SemestreHoras"), QStringLiteral("40"));
    teclado().botao(3);
    QCOMPARE(textos(), QStringList(2, QStringLiteral("Campo obrigatório não informado.")));
    // The refusal marks columns of the grid by their background; column 4 stands for them here.
    QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->coluna(4).corFundo, CorErroCampo());
    // After a refusal the record is still being entered, so the user can correct it and save
    // again, or undo.
    QCOMPARE(barra(), QStringLiteral("0101"));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1), 0);
    // The next key in the grid takes the error colour away.
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("1"));
    // An invalid colour means that no background is set at all, so the column is back to its
    // normal look.
    QVERIFY(!m_tela->grade(QStringLiteral("TDBGrid1"))->coluna(4).corFundo.isValid());
}

// The columns a zero total marked go when Undo shows what is stored.
void TstFrmMinMaoObra::recusaDesfeitaSemMarcas()
{
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    digitaCampo(QStringLiteral("Txt1SemestreHoras"), QStringLiteral("40"));
    teclado().botao(3);
    GradeMatriz* mao = m_tela->grade(QStringLiteral("TDBGrid1"));
    QCOMPARE(mao->coluna(4).corFundo, CorErroCampo());
    // Undo has to clear the marks by itself, since no key reaches the grid between the refusal and
    // this call.
    teclado().botao(7);
    // Starts at column 2, the first one that holds counts, and goes through the totals as well, so
    // a mark left on any of them is found.
    for (int c = 2; c < mao->quantidadeColunas(); ++c)
        QVERIFY2(mao->coluna(c).corFundo != CorErroCampo(), qPrintable(QString::number(c)));
}

void TstFrmMinMaoObra::exclusao_data()
{
    QTest::addColumn<bool>("ocorrencias");
    // One answer for each question, in order. The closing message about the deletion needs none.
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QStringList>("mensagens");
    // Workforce rows left: 2 is the stored mine untouched, one row for each semester, and 0 is the
    // mine emptied.
    QTest::addColumn<int>("restantes");
    const QString pergunta = QStringLiteral("Há informações referente a esta Mina em Doenças Profissionais e\\ou "
                                            "Acidentes e Danos.\nEste procedimento irá excluí-las também. Deseja "
                                            "prosseguir?");
    const QString excluir = QStringLiteral("Deseja excluir?");
    const QString excluido = QStringLiteral("Registro excluído.");
    QTest::newRow("workforce only") << false << QList<int>{vbYes} << QStringList{excluir, excluido} << 0;
    QTest::newRow("No to the question") << false << QList<int>{vbNo} << QStringList{excluir} << 2;
    // Yes to the first question is not enough when accidents are stored: No to the second keeps
    // everything, the workforce too.
    QTest::newRow("with accidents, No") << true << QList<int>{vbYes, vbNo} << QStringList{excluir, pergunta} << 2;
    QTest::newRow("with accidents, Yes") << true << QList<int>{vbYes, vbYes} << QStringList{excluir, pergunta, excluido}
                                         << 0;
}

void TstFrmMinMaoObra::exclusao()
{
    QFETCH(bool, ocorrencias);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, mensagens);
    QFETCH(int, restantes);
    guardaMaoObraDaMina(2);
    if (ocorrencias) {
        GravacaoOcorrencias o;
        // One accident and one damage, so the totals agree.
        o.contagens = {{1, 1}};
        o.danos = {{1, 1}};
        QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 2, Ocorrencia::Acidente, o));
    }
    abre();
    // Queued before the click, because the questions are asked and answered while the click is
    // being handled.
    for (const int r : respostas)
        m_programa->mensagens().responde({r});
    teclado().botao(5);
    QCOMPARE(textos(), mensagens);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 2), restantes);
    // The accident row stands or falls with the workforce: 1 is expected if it was stored and 2
    // workforce rows remain, and 0 in all other cases.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 2), ocorrencias && restantes ? 1 : 0);
    if (restantes == 0) {
        // After a deletion no mine is chosen, so the other tabs close again, as on a screen opened
        // with nothing stored.
        QCOMPARE(m_tela->cmbMina()->ListIndex(), -1);
        QCOMPARE(barra(), QStringLiteral("0100"));
        QVERIFY(!m_tela->SSTabMaoObra()->abaHabilitada(1));
    } else {
        QCOMPARE(barra(), QStringLiteral("1010"));
    }
}

void TstFrmMinMaoObra::recusasDosAcidentes_data()
{
    QTest::addColumn<QString>("acidentes");
    // Row of the damage grid that takes the damages; row 4 is the simple medical assistance, the
    // one that doesn't allow days lost.
    QTest::addColumn<int>("linhaDano");
    QTest::addColumn<QString>("danos");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QString>("mensagem");
    // Grid or field that must show the error colour; empty when the case checks none.
    QTest::addColumn<QString>("marcado");
    // clang-format off
    QTest::newRow("accidents without damages")   << "2" << 0 << ""  << ""   << "Campo obrigatório não informado." << "GridObraDanos";
    // 3 accidents against 2 damages: the mark falls on the accident grid.
    QTest::newRow("fewer damages")               << "3" << 0 << "2" << ""   << kDiferencaAcidentes << "GridObraAcidente";
    // 2 accidents against 3 damages: the message is the same, but the case names no control to
    // look at.
    QTest::newRow("more damages")                << "2" << 0 << "3" << ""   << kDiferencaAcidentes << "";
    QTest::newRow("days lost without accidents") << ""  << 0 << ""  << "10" << kSemAcidentes << "Txt1SemestreAT";
    // A typed 0 differs from an empty field: it counts as days given, so it is refused just like
    // 10.
    QTest::newRow("zero days count as given")    << ""  << 0 << ""  << "0"  << kSemAcidentes << "Txt1SemestreAT";
    // The totals agree at 1 and 1, so the check of the totals passes and the one on the kind of
    // damage is reached.
    QTest::newRow("only medical assistance")     << "1" << 4 << "1" << "5"  << kAssistencia << "Txt1SemestreAT";
    // clang-format on
}

void TstFrmMinMaoObra::recusasDosAcidentes()
{
    QFETCH(QString, acidentes);
    QFETCH(int, linhaDano);
    QFETCH(QString, danos);
    QFETCH(QString, dias);
    QFETCH(QString, mensagem);
    QFETCH(QString, marcado);
    // Without a stored workforce the accidents tab would not be enabled.
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    m_tela->SSTabMaoObra()->setTab(1);
    // Accidents go in before damages, because the damage grid stays disabled until there is an
    // accident to explain.
    if (!acidentes.isEmpty())
        digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, acidentes);
    if (!danos.isEmpty())
        digitaCelula(QStringLiteral("GridObraDanos"), linhaDano, 2, danos);
    if (!dias.isEmpty())
        digitaCampo(QStringLiteral("Txt1SemestreAT"), dias);
    QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("0101"));
    // Calls the tab's button handler directly, since its result tells whether the save went
    // through: false is a refusal.
    QVERIFY(!m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 1);
    // A grid is marked by the background of its column 2, where the counts are, and a value field
    // by its own background, so the name decides which one is read.
    if (marcado.startsWith(QLatin1String("Grid")))
        QCOMPARE(m_tela->grade(marcado)->coluna(2).corFundo, CorErroCampo());
    else if (!marcado.isEmpty())
        QCOMPARE(m_tela->campo(marcado)->BackColor(), CorErroCampo());
    // A refused save leaves no accident row behind, not even one with zeros.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 0);
    QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("0101"));
}

void TstFrmMinMaoObra::acidentesComDanos()
{
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    m_tela->SSTabMaoObra()->setTab(1);
    // Damages can't be typed before there is an accident; the first count in the other grid opens
    // this one.
    QVERIFY(!m_tela->grade(QStringLiteral("GridObraDanos"))->isEnabled());
    // Row 13 is the last of the 14 kinds of accident, so the entry also depends on the scroll in
    // digitaCelula().
    digitaCelula(QStringLiteral("GridObraAcidente"), 13, 2, QStringLiteral("3"));
    QVERIFY(m_tela->grade(QStringLiteral("GridObraDanos"))->isEnabled());
    digitaCelula(QStringLiteral("GridObraDanos"), 0, 2, QStringLiteral("1"));
    // 1 and 2 damages make the 3 accidents. The one in row 0 is more than medical assistance, so
    // days lost are allowed.
    digitaCelula(QStringLiteral("GridObraDanos"), 4, 2, QStringLiteral("2"));
    digitaCampo(QStringLiteral("Txt1SemestreAT"), QStringLiteral("1234"));
    QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreAT"))->Text(), QStringLiteral("1.234"));
    // The workforce and the diseases are not marked by the accidents.
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(barraAba(m_tela->tlbDoencaProf()), QStringLiteral("0100"));
    QVERIFY(m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // The first save of the accidents moves on to the diseases, just as that of the workforce
    // moved on to the accidents.
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 2);
    // All 14 kinds are stored, zeros included, unlike the workforce, where a semester without
    // counts gets no row.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 14);
    QCOMPARE(DaMina(QStringLiteral("IdCategoriaDano, QtdRegistrada"), QStringLiteral("tb_Mina_Minerador_Dano"), 1,
                    QStringLiteral("IdCategoriaDano")),
             (QStringList{"1|1", "2|0", "3|0", "4|0", "5|2"}));
    // The days lost are kept in the mine's own columns: 1234 follows the five structure flags, and
    // the 100 man-hours stored earlier are untouched.
    QCOMPARE(ColunasMina(1), QStringLiteral("100|NULL|0|0|0|0|0|1234|NULL|NULL|NULL"));
    QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("1010"));

    // A change of the stored accidents says so and stays on the tab.
    m_tela->SSTabMaoObra()->setTab(1);
    // Days lost alone are enough to make a change of the stored accidents; no count has to be
    // typed again.
    digitaCampo(QStringLiteral("Txt2SemestreAT"), QStringLiteral("2"));
    QCOMPARE(m_tela->acidentes().OperacaoForm, 2);
    QVERIFY(m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 1);
}

void TstFrmMinMaoObra::doencasComDanosExclusaoEDesfazer()
{
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    m_tela->SSTabMaoObra()->setTab(2);
    QCOMPARE(m_janela->selecionados.last(), QStringLiteral("C1.2.1.10.3"));
    // Row 16 is the last of the 17 kinds of disease.
    digitaCelula(QStringLiteral("GridObraDoencas"), 16, 2, QStringLiteral("2"));
    // One damage against two diseases, so the save below has to be refused; the second damage
    // makes the totals agree at 2.
    digitaCelula(QStringLiteral("GridObraDanosDP"), 1, 2, QStringLiteral("1"));
    QVERIFY(!m_tela->tlbDoencaProf_ButtonClick(3));
    QCOMPARE(textos(), QStringList{kDiferencaDoencas});
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraDoencas"))->coluna(2).corFundo, CorErroCampo());
    digitaCelula(QStringLiteral("GridObraDanosDP"), 2, 2, QStringLiteral("1"));
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(3));
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 17);
    // Damages of accidents and of diseases share one table; this column tells them apart, and each
    // side stores its 5 kinds.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1, QStringLiteral(" AND DoencaProfissional <> 0")),
             5);

    // Undo brings back what is stored, without a question.
    digitaCelula(QStringLiteral("GridObraDoencas"), 0, 2, QStringLiteral("9"));
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(7));
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraDoencas"))->rodape(2), QStringLiteral("2"));
    QCOMPARE(barraAba(m_tela->tlbDoencaProf()), QStringLiteral("1010"));

    // Drops the messages so far, so that the list compared below begins with the first question
    // about the deletion.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    // No makes the handler return false and leaves all 17 rows in place.
    QVERIFY(!m_tela->tlbDoencaProf_ButtonClick(5));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 17);
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(5));
    // The question stands twice because the run answered with No is in the list too; just the
    // second run ends in a deletion.
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Deseja excluir?"),
                                    QStringLiteral("Registro excluído.")}));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 0);
    // The damages go with the diseases. No accidents were stored for this mine, so the whole table
    // is empty for it.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1), 0);
    // After the deletion the mine stays chosen and the tab is ready for a new entry, unlike a
    // deletion of the workforce, which also clears the choice.
    QCOMPARE(m_tela->doencas().OperacaoForm, 1);
    QCOMPARE(barraAba(m_tela->tlbDoencaProf()), QStringLiteral("0101"));
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraDoencas"))->rodape(2), QStringLiteral("0"));
    // With the total of the diseases back at 0 there is nothing to explain, so the damage grid
    // closes again.
    QVERIFY(!m_tela->grade(QStringLiteral("GridObraDanosDP"))->isEnabled());
}

void TstFrmMinMaoObra::desfazerDaAbaTiraMarcas_data()
{
    QTest::addColumn<int>("aba");
    // Grid that receives a count of 2; when it is empty, the case types 10 days lost in the field
    // of the next column instead.
    QTest::addColumn<QString>("celula");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QString>("marcado");
    // clang-format off
    QTest::newRow("accidents, days lost")   << 1 << ""                 << "Txt1SemestreAT" << "Txt1SemestreAT";
    // Days lost without a single disease: the field itself is marked.
    QTest::newRow("diseases, days lost")    << 2 << ""                 << "Txt1SemestreDP" << "Txt1SemestreDP";
    // 2 accidents without a damage: the mark falls on the damage grid, the one left empty, not on
    // the grid that was typed in.
    QTest::newRow("accidents, no damages")  << 1 << "GridObraAcidente" << ""               << "GridObraDanos";
    QTest::newRow("diseases, no damages")   << 2 << "GridObraDoencas"  << ""               << "GridObraDanosDP";
    // clang-format on
}

// The tab's own Undo shows it again as stored: what the refused save marked goes with it.
void TstFrmMinMaoObra::desfazerDaAbaTiraMarcas()
{
    QFETCH(int, aba);
    QFETCH(QString, celula);
    QFETCH(QString, dias);
    QFETCH(QString, marcado);
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    m_tela->SSTabMaoObra()->setTab(aba);
    if (!celula.isEmpty())
        digitaCelula(celula, 0, 2, QStringLiteral("2"));
    if (!dias.isEmpty())
        digitaCampo(dias, QStringLiteral("10"));
    // Sends the button to the handler of the tab under test, so both tabs go through the same
    // steps.
    const auto clica = [this, aba](int botao) {
        return aba == 1 ? m_tela->tlbDanos_ButtonClick(botao) : m_tela->tlbDoencaProf_ButtonClick(botao);
    };
    // Reads the colour anew on each call, because it is compared before and after Undo.
    const auto cor = [this, &marcado] {
        return marcado.startsWith(QLatin1String("Grid")) ? m_tela->grade(marcado)->coluna(2).corFundo
                                                         : m_tela->campo(marcado)->BackColor();
    };
    QVERIFY(!clica(3));
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    // Makes sure that there is a mark to remove; without this the check after Undo would prove
    // nothing.
    QCOMPARE(cor(), CorErroCampo());
    QVERIFY(clica(7));
    QVERIFY(cor() != CorErroCampo());
    // Undo leaves the user on the tab where he was working.
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), aba);
}

void TstFrmMinMaoObra::estadoDeCadaAba()
{
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    m_tela->SSTabMaoObra()->setTab(2);
    // The mine choice is locked here as well, not just after the save that leads to the accidents.
    QVERIFY(!m_tela->cmbMina()->isEnabled());
    // A refused letter still marks the tab; Enter moves on without marking.
    QLineEdit* dias = m_tela->campo(QStringLiteral("Txt1SemestreDP"))->txtValorMonetario();
    QTest::mouseClick(dias, Qt::LeftButton);
    // Enter is a key like any other to the line edit, so this shows that moving through the fields
    // is not taken for a change.
    QTest::keyClick(dias, Qt::Key_Return);
    QVERIFY(!m_tela->doencas().blnAlteraCampo);
    QTest::mouseClick(dias, Qt::LeftButton);
    // The letter leaves the field empty but still marks the tab, so the flag follows the key and
    // not the content.
    QTest::keyClick(dias, 'x');
    QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreDP"))->Text(), QString());
    QVERIFY(m_tela->doencas().blnAlteraCampo);
    QCOMPARE(barraAba(m_tela->tlbDoencaProf()), QStringLiteral("0101"));
    // The change stays with the diseases: neither the accidents nor the workforce may ask to be
    // saved because of it.
    QVERIFY(!m_tela->acidentes().blnAlteraCampo);
    QVERIFY(!m_tela->blnAlteraCampo);
    // An Undo of the workforce leaves the diseases' changes alone; Esc on the diseases undoes them.
    m_tela->botao(7)->trigger();
    QVERIFY(m_tela->doencas().blnAlteraCampo);
    QTest::keyClick(dias, 'y');
    QTest::keyClick(dias, Qt::Key_Escape);
    QVERIFY(!m_tela->doencas().blnAlteraCampo);
    // Nothing is stored for the diseases, so after Undo the tab is again a new record, with Save
    // and Undo on.
    QCOMPARE(barraAba(m_tela->tlbDoencaProf()), QStringLiteral("0101"));
    // Going back to the first tab frees the mine choice again.
    m_tela->SSTabMaoObra()->setTab(0);
    QVERIFY(m_tela->cmbMina()->isEnabled());

    // New on a tab goes back to the mine choice with the whole screen cleared.
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(1));
    QCOMPARE(m_tela->cmbMina()->ListIndex(), -1);
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 0);
    QVERIFY(!m_tela->SSTabMaoObra()->abaHabilitada(1));
    QCOMPARE(barra(), QStringLiteral("0101"));
}

void TstFrmMinMaoObra::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    // 1 when the answer leads to new rows in the table of the changed part, and 0 when the table
    // stays as it was.
    QTest::addColumn<int>("gravadas");
    QTest::newRow("workforce, Yes") << 0 << int(vbYes) << true << 1;
    QTest::newRow("workforce, No") << 0 << int(vbNo) << true << 0;
    // Cancel keeps the screen open and writes nothing; No also writes nothing but lets the screen
    // close.
    QTest::newRow("workforce, Cancel") << 0 << int(vbCancel) << false << 0;
    QTest::newRow("accidents, Yes") << 1 << int(vbYes) << true << 1;
    // Yes with input that the checks refuse: nothing is stored and the screen stays open, as if
    // the answer had been Cancel.
    QTest::newRow("diseases, refused") << 2 << int(vbYes) << false << 0;
}

void TstFrmMinMaoObra::saidaComAlteracoes()
{
    QFETCH(int, aba);
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(int, gravadas);
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    QString tabela;
    if (aba == 0) {
        // Row 2 is category 4, which the stored mine doesn't have, so its row is the sign that the
        // save happened.
        digitaCelula(QStringLiteral("TDBGrid1"), 2, 2, QStringLiteral("4"));
        tabela = QStringLiteral("tb_Mina_Minerador_Mao_Obra");
    } else if (aba == 1) {
        m_tela->SSTabMaoObra()->setTab(1);
        // The empty text just puts the focus in the field; the Delete key that follows is what
        // marks the tab as changed.
        digitaCampo(QStringLiteral("Txt2SemestreAT"), QString());
        QTest::keyClick(m_tela->campo(QStringLiteral("Txt2SemestreAT"))->txtValorMonetario(), Qt::Key_Delete);
        tabela = QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho");
    } else {
        m_tela->SSTabMaoObra()->setTab(2);
        // 3 days lost without any disease, which the save has to refuse.
        digitaCampo(QStringLiteral("Txt1SemestreDP"), QStringLiteral("3"));
        tabela = QStringLiteral("tb_Mina_Minerador_Doenca_Profissional");
    }
    // The mine already has two workforce rows, so the count is narrowed to category 4; the other
    // two tables start empty for it.
    const int antes = ContaDaMina(tabela, 1, aba == 0 ? QStringLiteral(" AND IdMaoObra = 4") : QString());
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    // The question is the first message; a confirmation or a refusal can follow it.
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    const int depois = ContaDaMina(tabela, 1, aba == 0 ? QStringLiteral(" AND IdMaoObra = 4") : QString());
    // Reduces the growth to yes or no, because the tables grow by different numbers: one row of
    // category 4, but 14 rows of accidents.
    QCOMPARE(depois > antes ? 1 : 0, gravadas);
    if (aba == 2)
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Não é possível informar total de dias perdidos se não há doenças profissionais "
                                "registradas durante o ano-base."));
    // The two parts changed in the cases that stay open are the workforce and the diseases; a flag
    // left set would bring the question again when the window is destroyed.
    if (!fecha)
        m_tela->blnAlteraCampo = m_tela->doencas().blnAlteraCampo = false;
}

// Yes to "Salvar alterações?" with the workforce and both tabs changed: every tab is checked before anything is
// written, and the parts are written together or not at all.
void TstFrmMinMaoObra::saidaChecaTudoAntesDeGravar_data()
{
    // Days lost to type without any disease; empty means that the diseases tab is filled in
    // correctly instead.
    QTest::addColumn<QString>("diasDoenca");
    QTest::addColumn<bool>("falhaAcidentes");
    QTest::addColumn<QStringList>("mensagens");
    const QString pergunta = QStringLiteral("Salvar alterações?");
    QTest::newRow("diseases refused")
        << QStringLiteral("3") << false
        << QStringList{pergunta, QStringLiteral("Não é possível informar total de dias perdidos se não há doenças "
                                                "profissionais registradas durante o ano-base.")};
    // All checks pass here and the database refuses the accidents, so the workforce and the
    // diseases must not stay stored either.
    QTest::newRow("accidents' write fails") << QString() << true << QStringList{pergunta, QStringLiteral("falhou")};
    // One confirmation for each part: the workforce already existed and is altered, while the
    // accidents and the diseases are new.
    QTest::newRow("everything stored") << QString() << false
                                       << QStringList{pergunta, QStringLiteral("Registro alterado."),
                                                      QStringLiteral("Registro incluído."),
                                                      QStringLiteral("Registro incluído.")};
}

void TstFrmMinMaoObra::saidaChecaTudoAntesDeGravar()
{
    QFETCH(QString, diasDoenca);
    QFETCH(bool, falhaAcidentes);
    QFETCH(QStringList, mensagens);
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    digitaCelula(QStringLiteral("TDBGrid1"), 2, 2, QStringLiteral("4"));
    m_tela->SSTabMaoObra()->setTab(1);
    // One accident and one damage: the accidents are correct in each case, so a refusal comes from
    // the diseases or from the database.
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("1"));
    digitaCelula(QStringLiteral("GridObraDanos"), 0, 2, QStringLiteral("1"));
    m_tela->SSTabMaoObra()->setTab(2);
    if (diasDoenca.isEmpty()) {
        digitaCelula(QStringLiteral("GridObraDoencas"), 0, 2, QStringLiteral("2"));
        digitaCelula(QStringLiteral("GridObraDanosDP"), 0, 2, QStringLiteral("2"));
    } else {
        digitaCampo(QStringLiteral("Txt1SemestreDP"), diasDoenca);
    }
    // The trigger aborts any insert of an accident, a failure that no check of the screen can
    // foresee.
    if (falhaAcidentes)
        Sql(QStringLiteral("CREATE TEMP TRIGGER falhaAcidente BEFORE INSERT ON tb_Mina_Minerador_Acidente_Trabalho "
                           "BEGIN SELECT RAISE(ABORT, 'falhou'); END"));
    // A refused case lists two messages, the question and the reason, and the successful one lists
    // four, so the count tells whether the screen must close.
    const bool fecha = mensagens.size() > 2;
    m_programa->mensagens().responde({vbYes});
    QCOMPARE(m_janela->fechaTela(), fecha);
    if (falhaAcidentes)
        Sql(QStringLiteral("DROP TRIGGER falhaAcidente"));
    if (falhaAcidentes) {
        // The database's error, under its number.
        QCOMPARE(textos().size(), 2);
        QCOMPARE(textos().first(), mensagens.first());
        // The database layer adds to the trigger's text, so it is searched for instead of being
        // compared whole.
        QVERIFY2(textos().last().contains(QLatin1String("falhou")), qPrintable(textos().last()));
        QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    } else {
        QCOMPARE(textos(), mensagens);
    }
    const int maoObra =
        ContaDaMina(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1, QStringLiteral(" AND IdMaoObra = 4"));
    // From here on it is all or nothing: each part is stored when the screen closed, and none when
    // it did not.
    QCOMPARE(maoObra, fecha ? 1 : 0);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), fecha ? 14 : 0);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), fecha ? 17 : 0);
    // 5 kinds of damage for the accidents and 5 for the diseases, in the same table.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1), fecha ? 10 : 0);
    if (!fecha) {
        // After a refusal or a failed write all three parts still count as changed, so nothing the
        // user typed is taken as stored.
        QVERIFY(m_tela->blnAlteraCampo && m_tela->acidentes().blnAlteraCampo && m_tela->doencas().blnAlteraCampo);
        largaAlteracoes();
    }
}

// The diseases tab's own Save stores a correct tab while the accidents tab holds input that its checks refuse;
// the closing question's Yes, which stores every tab, checks that one too.
void TstFrmMinMaoObra::abaSalvaChecaSoASi()
{
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    m_tela->SSTabMaoObra()->setTab(1);
    // 2 accidents without any damage, which the accidents' own checks would refuse.
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("2"));
    m_tela->SSTabMaoObra()->setTab(2);
    digitaCelula(QStringLiteral("GridObraDoencas"), 16, 2, QStringLiteral("2"));
    digitaCelula(QStringLiteral("GridObraDanosDP"), 1, 2, QStringLiteral("2"));
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(3));
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 17);
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 2);
    // Saving the diseases neither stores nor forgets what waits in the accidents tab.
    QVERIFY(m_tela->acidentes().blnAlteraCampo);
    QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("0101"));

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    // Nothing new was typed: the accidents alone keep the screen from closing.
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos(),
             (QStringList{QStringLiteral("Salvar alterações?"), QStringLiteral("Campo obrigatório não informado.")}));
    // The refused tab is brought to the front, although the diseases were showing, so the user
    // sees what to correct.
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 1);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 0);
    largaAlteracoes();
}

// A delete whose rows another hand took first says nothing of a deletion, on the frame's tool bar and on a tab's.
void TstFrmMinMaoObra::exclusaoSemLinhas_data()
{
    QTest::addColumn<int>("aba");
    QTest::newRow("workforce") << 0;
    QTest::newRow("diseases") << 2;
}

void TstFrmMinMaoObra::exclusaoSemLinhas()
{
    QFETCH(int, aba);
    guardaMaoObraDaMina(1);
    GravacaoOcorrencias o;
    o.contagens = {{1, 1}};
    o.danos = {{1, 1}};
    // The diseases are stored in both cases: they bring the second question when the workforce is
    // deleted, and are themselves what the tab deletes.
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Doenca, o));
    abre();
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("Mina Beta"));
    m_programa->mensagens().responde({vbYes});
    if (aba == 0) {
        // Removes the rows behind the screen's back, after it has read them, so its Delete is
        // still on but finds nothing.
        Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Mao_Obra WHERE IdMina = 1"));
        QVERIFY(!m_tela->ToolbarZEV_ButtonClick(5));
        QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"),
                                        QStringLiteral("Há informações referente a esta Mina em Doenças "
                                                       "Profissionais e\\ou Acidentes e Danos.\nEste procedimento "
                                                       "irá excluí-las também. Deseja prosseguir?")}));
        // Nothing of the refused delete stays: the diseases are still there.
        QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 1);
    } else {
        m_tela->SSTabMaoObra()->setTab(aba);
        // The same for the diseases, this time through the unit, so that their damages go as well.
        QVERIFY(ExcluiOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Doenca));
        QVERIFY(!m_tela->tlbDoencaProf_ButtonClick(5));
        // The handler returned false, and no message claims a deletion that did not happen.
        QCOMPARE(textos(), QStringList{QStringLiteral("Deseja excluir?")});
    }
}

// The accidents' and diseases' grids are made when their tab first shows, with what the unit has stored then, and
// take their place in the focus order whichever tab shows first.
void TstFrmMinMaoObra::abasFeitasAoMostrar()
{
    guardaMaoObraDaMina(1);
    CatalogosMaoObra catalogos;
    // The catalogue gives the id behind each grid row: entry 13 of the accidents is row 13, the
    // cell checked further down.
    QVERIFY(LeCatalogosMaoObra(MinasMaoObra(), catalogos));
    GravacaoOcorrencias acidentes;
    acidentes.contagens.insert(catalogos.acidentes.at(13).id, 3);
    acidentes.danos.insert(catalogos.danosAcidente.at(0).id, 3);
    acidentes.dias = {std::nullopt, std::nullopt};
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente, acidentes));
    GravacaoOcorrencias doencas;
    doencas.contagens.insert(catalogos.doencas.at(16).id, 2);
    doencas.danos.insert(catalogos.danosDoenca.at(1).id, 2);
    // Days lost are stored for the diseases but not for the accidents, so both forms are read when
    // the tabs show.
    doencas.dias = {3.0, std::nullopt};
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Doenca, doencas));

    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    // Choosing the mine reads its data but makes none of the four grids.
    for (const char* nome : {"GridObraAcidente", "GridObraDanos", "GridObraDoencas", "GridObraDanosDP"})
        QVERIFY2(m_tela->findChild<GradeMatriz*>(QLatin1String(nome)) == nullptr, nome);

    // The diseases come first on purpose: this is the reverse of the focus order checked at the
    // end.
    m_tela->SSTabMaoObra()->setTab(2);
    auto* doencasGrade = m_tela->findChild<GradeMatriz*>(QStringLiteral("GridObraDoencas"));
    auto* danosDoencas = m_tela->findChild<GradeMatriz*>(QStringLiteral("GridObraDanosDP"));
    QVERIFY(doencasGrade != nullptr && danosDoencas != nullptr);
    QVERIFY(doencasGrade->isVisible() && danosDoencas->isVisible());
    QCOMPARE(doencasGrade->textoCelula(16, 2), QStringLiteral("2"));
    QCOMPARE(doencasGrade->rodape(2), QStringLiteral("2"));
    QCOMPARE(danosDoencas->rodape(2), QStringLiteral("2"));
    // The damage grid has to be enabled from the stored total alone, since nobody has typed a
    // disease here.
    QVERIFY(danosDoencas->isEnabled());
    // Showing one tab makes the grids of that tab and no others.
    QVERIFY(m_tela->findChild<GradeMatriz*>(QStringLiteral("GridObraAcidente")) == nullptr);

    m_tela->SSTabMaoObra()->setTab(1);
    auto* acidentesGrade = m_tela->findChild<GradeMatriz*>(QStringLiteral("GridObraAcidente"));
    auto* danosAcidentes = m_tela->findChild<GradeMatriz*>(QStringLiteral("GridObraDanos"));
    QVERIFY(acidentesGrade != nullptr && acidentesGrade->isVisible());
    QCOMPARE(acidentesGrade->textoCelula(13, 2), QStringLiteral("3"));
    QCOMPARE(acidentesGrade->rodape(2), QStringLiteral("3"));
    QCOMPARE(danosAcidentes->rodape(2), QStringLiteral("3"));
    QVERIFY(danosAcidentes->isEnabled());
    // Filling a new grid with stored counts must not look like typing: both tabs still show their
    // record as stored.
    QCOMPARE(m_tela->acidentes().OperacaoForm, 0);
    QCOMPARE(m_tela->doencas().OperacaoForm, 0);

    // The focus order of the layout: each tab's grids before its days lost, the accidents' tab before the
    // diseases'.
    const QStringList ordem{QStringLiteral("Command1"),        QStringLiteral("GridObraAcidente"),
                            QStringLiteral("GridObraDanos"),   QStringLiteral("Txt1SemestreAT"),
                            QStringLiteral("Txt2SemestreAT"),  QStringLiteral("GridObraDoencas"),
                            QStringLiteral("GridObraDanosDP"), QStringLiteral("Txt1SemestreDP")};
    QStringList vistos;
    QWidget* w = m_tela->findChild<QPushButton*>(QStringLiteral("Command1"));
    // The focus chain is a ring, so the walk ends when all the names have been seen, or after 500
    // steps if one is missing. Widgets that aren't in the list are passed over.
    for (int i = 0; i < 500 && vistos.size() < ordem.size(); ++i, w = w->nextInFocusChain())
        if (ordem.contains(w->objectName()) && !vistos.contains(w->objectName()))
            vistos.append(w->objectName());
    // A grid added at the end of the chain would come after the days lost and change this order.
    QCOMPARE(vistos, ordem);
}

void TstFrmMinMaoObra::layout()
{
    guardaMaoObraDaMina(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Beta"));
    // Folder for the screen captures; when the variable isn't set, the test checks the layout and
    // writes no image.
    const QString destino = qEnvironmentVariable("ZEV_CAPTURAS");
    for (int aba = 0; aba < 3; ++aba) {
        m_tela->SSTabMaoObra()->setTab(aba);
        // Lets the pending layout and paint events of the tab just shown run, so that the capture
        // and the check see its final geometry.
        QApplication::processEvents();
        if (!destino.isEmpty())
            m_tela->parentWidget()->grab().save(QStringLiteral("%1/frmMinMaoObra-%2.png").arg(destino).arg(aba));
        VERIFICA_LAYOUT(m_tela->parentWidget());
    }
}

// Creates the QApplication that the widgets need and runs the test slots. The moc file is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TstFrmMinMaoObra)
#include "tst_frmminmaoobra.moc"
