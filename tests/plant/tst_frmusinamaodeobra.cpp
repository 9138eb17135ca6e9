// The plants' labour chapter driven as a user drives it: opening on the first plant with stored workforce,
// typing a plant's workforce of both semesters with its man-hours and structures, the first save (message,
// consolidated workforce with the plant in it, accidents tab and its tree node), the accidents and diseases with
// their damages and days lost, each tab's check, deleting a plant's chapter with its accidents, leaving with
// changes on two tabs, and the layout of the three tabs.
#include "BaseMaoObraUsina.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/AbasTela.h"
#include "controls/GradeFlex.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/maoobra/frmUsinaMaoDeObra.h"
#include "unidades/maoobra/MaoObraUnidade.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Expected twice: as the screen's window title and as the title of the message that a save shows.
const QString kLegenda = QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho - Beneficiamento");
// Shared by two refusals: a workforce that is all zero, and accidents typed with no damages.
const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");
const QString kDiferencaDoencas =
    QStringLiteral("O Total de Doenças Profissionais declarado difere do Total de Danos.");
const QString kAssistencia = QStringLiteral(
    "Não é possível informar total de dias perdidos se não há danos diferentes de simples assistência médica.");
const QString kSemAcidentes = QStringLiteral(
    "Não é possível informar total de dias perdidos se não há acidentes registrados durante o ano-base.");

// Ties the common window helper to this screen, so the tests also get its fechaTela() and its list
// of selected tree nodes.
class JanelaMaoObra : public JanelaTeste {
public:
    // The base's name has to be spelled out: this method hides the template of the same name, so a
    // plain abre<...> would not find it.
    frmUsinaMaoDeObra* abre() { return JanelaTeste::abre<frmUsinaMaoDeObra>(R1); }
};

// Closes the consolidated workforce each time it shows, keeping the plants' totals of its first showing.
class Consolidado : public QObject {
public:
    // Counts every showing, the one after a save and the one asked for with the summary button,
    // while usinas is filled at the first showing only.
    int vezes = 0;
    QStringList usinas;
    Consolidado()
    {
        auto* relogio = new QTimer(this);
        // A modal window keeps the step that opened it waiting, but timeouts are still delivered
        // meanwhile. So the timer closes the window from inside that step, and the test's next
        // line can run.
        connect(relogio, &QTimer::timeout, this, [this] {
            QWidget* janela = QApplication::activeModalWidget();
            // Any other modal window is left alone and not counted; the null check has to come
            // first, as most timeouts find no modal window.
            if (janela == nullptr || janela->objectName() != QLatin1String("frmConsolidado"))
                return;
            // The increment comes after the comparison: the first showing sees 0 and keeps the
            // totals, later ones only raise the count.
            if (vezes++ == 0) {
                // The plants' row of the totals, the three kinds added up per semester.
                auto* totais = janela->findChild<GradeFlex*>(QStringLiteral("grdTotal"));
                // Row 1 is the plants' row; column 8 is the first semester and column 9 the
                // second, for example "10" and "12.347" in maoObraDosDoisSemestres.
                usinas = QStringList{totais->texto(1, 8), totais->texto(1, 9)};
            }
            // Closed only once the totals are read. A closed window is no longer the active modal
            // one, so the next timeout does not count the same showing again.
            janela->close();
        });
        // The timer repeats for the whole test, which is why a second showing is closed as well.
        relogio->start(5);
    }
};

// Gives one character per button in the order of the list, 1 for enabled and 0 for disabled:
// "1010" means that just the first and the third can be pressed.
QString Estados(const QList<QAction*>& botoes)
{
    QString s;
    for (const QAction* b : botoes)
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

} // namespace

class TstFrmUsinaMaoDeObra : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function, and again for each data row, so
    // no row sees the plants, messages or window of another.
    void init();
    void cleanup();

    void abertura_data();
    void abertura();
    void maoObraDosDoisSemestres();
    void acidentesEDoencasComDanos();
    void recusasDeCadaAba_data();
    void recusasDeCadaAba();
    void exclusao_data();
    void exclusao();
    void saidaComDuasAbas_data();
    void saidaComDuasAbas();
    void layout();

    void recusaApagadaAoMostrar();
    void mesmaUsinaMantemODigitado();
    void acidentesZeradosGuardados();
    void diasPerdidosDaOutraAba();

private:
    frmUsinaMaoDeObra* abre();
    // Built anew at each call from the current m_tela, so it needs abre() first and follows the
    // screen when a test opens it again.
    Teclado teclado() const { return {m_tela}; }
    QString barra() const;
    QString barraAba(const QToolBar* barraAba) const;
    void digitaCelula(const QString& grade, int linha, int coluna, const QString& texto) const;
    void digitaCampo(const QString& nome, const QString& texto) const;
    void guardaMaoObra(qint64 idUsina) const;
    // The texts of all messages since init(), oldest first. A comparison with a one-item list
    // therefore also proves that nothing else was shown.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaMaoObra> m_janela;
    std::unique_ptr<Consolidado> m_consolidado;
    UsinasDoCapitulo m_usinas;
    // Not owned here: abre() sets it, and cleanup() clears it before the window helper goes.
    frmUsinaMaoDeObra* m_tela = nullptr;
};

void TstFrmUsinaMaoDeObra::init()
{
    // The program is made before the plants and the window, and cleanup() releases it last, after
    // all that was built while it existed.
    m_programa = std::make_unique<ProgramaTeste>();
    m_usinas = MontaUsinasDoCapitulo();
    m_janela = std::make_unique<JanelaMaoObra>();
    // In place before any screen is opened, so that the first showing of the consolidated
    // workforce cannot be missed.
    m_consolidado = std::make_unique<Consolidado>();
}

void TstFrmUsinaMaoDeObra::cleanup()
{
    m_tela = nullptr;
    m_janela.reset();
    m_consolidado.reset();
    m_programa.reset();
}

frmUsinaMaoDeObra* TstFrmUsinaMaoDeObra::abre()
{
    m_tela = m_janela->abre();
    return m_tela;
}

// The four digits are the buttons 1, 3, 5 and 7: select a plant, save, delete and undo. "0101"
// thus means that only Save and Undo are enabled.
QString TstFrmUsinaMaoDeObra::barra() const
{
    return Estados({m_tela->botao(1), m_tela->botao(3), m_tela->botao(5), m_tela->botao(7)});
}

// The same four digits for the toolbar of one tab; its buttons carry the same numbers, so the
// strings compare directly with those of barra().
QString TstFrmUsinaMaoDeObra::barraAba(const QToolBar* barraAba) const
{
    return Estados({m_tela->botaoAba(barraAba, 1), m_tela->botaoAba(barraAba, 3), m_tela->botaoAba(barraAba, 5),
                    m_tela->botaoAba(barraAba, 7)});
}

// Types into a cell as a user would. Row and column are the model's, counted from 0, and the row
// is not the stored id: workforce row 4 is stored as category 6.
void TstFrmUsinaMaoDeObra::digitaCelula(const QString& grade, int linha, int coluna, const QString& texto) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->grade(grade)->visao());
    // Must come before visualRect(), which answers for the current scroll position; the centre of
    // a cell out of view would lie outside the viewport and the click would miss it.
    visao->scrollTo(visao->model()->index(linha, coluna));
    const QRect celula = visao->visualRect(visao->model()->index(linha, coluna));
    // An item view takes mouse clicks on its viewport, and visualRect() gives the viewport's
    // coordinates, so the click goes there and not to the view itself.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::keyClicks(visao, texto);
    // Typing may have opened an editor that now has the focus, so Return goes to whichever widget
    // holds it and ends the entry there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void TstFrmUsinaMaoDeObra::digitaCampo(const QString& nome, const QString& texto) const
{
    QLineEdit* caixa = m_tela->campo(nome)->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    // Selecting everything first makes the typed text replace the old value instead of being added
    // to it.
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

// Stores the smallest workforce the tests rely on: category 1 with 2 people in each semester,
// which becomes two rows, and 100 man-hours in the first semester with none given for the second.
// Later checks count on these numbers, such as the "100|NULL" that opens the expected plant
// columns.
void TstFrmUsinaMaoDeObra::guardaMaoObra(qint64 idUsina) const
{
    GravacaoMaoObra dados;
    dados.categorias.insert(1, {2, 2, 0, 0, 0, 0});
    dados.horas = {100.0, std::nullopt};
    QVERIFY(GravaMaoObra(UsinasMaoObra(), R1, idUsina, dados));
}

void TstFrmUsinaMaoDeObra::abertura_data()
{
    QTest::addColumn<bool>("guardadas");
    QTest::addColumn<QString>("usina");
    QTest::addColumn<QString>("estado");
    // With nothing stored no plant is chosen, Save is the only button enabled and the accidents
    // tab stays closed.
    QTest::newRow("nothing stored") << false << QString() << QStringLiteral("0100");
    QTest::newRow("first stored plant by name") << true << QStringLiteral("USINA BETA") << QStringLiteral("1010");
}

void TstFrmUsinaMaoDeObra::abertura()
{
    QFETCH(bool, guardadas);
    QFETCH(QString, usina);
    QFETCH(QString, estado);
    if (guardadas) {
        // Stored in the reverse of the name order, so that finding USINA BETA on the screen proves
        // the choice is made by name and not by the order of storing.
        guardaMaoObra(m_usinas.oeste);
        guardaMaoObra(m_usinas.beta);
    }
    abre();
    QCOMPARE(m_tela->windowTitle(), kLegenda);
    QCOMPARE(m_tela->findChild<QLabel*>(QStringLiteral("lblMina"))->text(), QStringLiteral("Usina:"));
    QCOMPARE(m_tela->botao(1)->toolTip(), QStringLiteral("Selecionar Usina"));
    // The box lists all three plants in both rows, whether or not they have a stored workforce.
    QCOMPARE(m_tela->cmbMina()->ListCount(), 3);
    QCOMPARE(m_tela->cmbMina()->Text(), usina);
    QCOMPARE(barra(), estado);
    QCOMPARE(m_tela->SSTabMaoObra()->abaHabilitada(1), guardadas);
    // The plants' catalogue: seven categories, nine accident kinds, seventeen diseases.
    QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->quantidadeLinhas(), 7);
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraAcidente"))->quantidadeLinhas(), 9);
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraDoencas"))->quantidadeLinhas(), 17);
    // The space before the closing quote belongs to the expected caption, as the comparison is
    // exact.
    QCOMPARE(m_tela->estrutura(0)->text(),
             QStringLiteral("PCMSO - Programa de Controle Médico de Saúde Ocupacional (NR-7) "));
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmUsinaMaoDeObra::maoObraDosDoisSemestres()
{
    // Gives the consolidated workforce a second plant to add, and makes the screen open on a plant
    // other than the one typed below.
    guardaMaoObra(m_usinas.alfa);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(barra(), QStringLiteral("0101"));
    // Columns 2, 4 and 6 are the three kinds of the first semester, 3, 5 and 7 those of the
    // second, and 8 and 9 the totals. Here 5 in column 2 and 3 in column 6 make the 8 checked in
    // column 8.
    digitaCelula(QStringLiteral("TDBGrid1"), 1, 2, QStringLiteral("5"));
    digitaCelula(QStringLiteral("TDBGrid1"), 1, 6, QStringLiteral("3"));
    // A workforce cell takes five characters.
    digitaCelula(QStringLiteral("TDBGrid1"), 4, 3, QStringLiteral("1234567"));
    GradeMatriz* grade = m_tela->grade(QStringLiteral("TDBGrid1"));
    QCOMPARE(grade->textoCelula(1, 8), QStringLiteral("8"));
    // Of the seven digits typed the cell keeps 12345, which the footer of the second semester's
    // total shows with its thousands point.
    QCOMPARE(grade->rodape(9), QStringLiteral("12.345"));
    digitaCampo(QStringLiteral("Txt1SemestreHoras"), QStringLiteral("15000"));
    QTest::mouseClick(m_tela->estrutura(3), Qt::LeftButton);
    // The same plant chosen again is no change of plant: what was typed stays.
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(grade->rodape(9), QStringLiteral("12.345"));
    QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreHoras"))->Text(), QStringLiteral("15.000"));

    teclado().botao(3);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    // The consolidated workforce shows the plants' sum: this plant's and the stored one's.
    QCOMPARE(m_consolidado->vezes, 1);
    // The stored plant has 2 in each semester and this one 8 and 12345, so the sums are 8 + 2 = 10
    // and 12345 + 2 = 12347.
    QCOMPARE(m_consolidado->usinas, (QStringList{QStringLiteral("10"), QStringLiteral("12.347")}));
    const QString dono = kCnpjTerceiro;
    // Each row is the owner, category, semester and the three kinds. Only semesters with someone
    // in them are stored: category 2 has no row for its second semester, nor category 6 for its
    // first.
    QCOMPARE(MaoObraDaUsina(m_usinas.oeste),
             (QStringList{dono + QStringLiteral("|2|1|5|0|3"), dono + QStringLiteral("|6|2|12345|0|0")}));
    // First the hours of the two semesters, then the five structures, then the four days lost.
    // estrutura(3) counts from 0, so the click shows up as the fourth structure.
    QCOMPARE(ColunasUsina(m_usinas.oeste), QStringLiteral("15000|NULL|0|0|0|1|0|NULL|NULL|NULL|NULL"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 1);
    QCOMPARE(m_janela->selecionados.last(), QStringLiteral("C1.3.1.7.2"));
    QVERIFY(!m_tela->cmbMina()->isEnabled());

    // The summary button shows it again.
    m_tela->SSTabMaoObra()->setTab(0);
    QTest::mouseClick(m_tela->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(m_consolidado->vezes, 2);
}

void TstFrmUsinaMaoDeObra::acidentesEDoencasComDanos()
{
    guardaMaoObra(m_usinas.beta);
    abre();
    m_tela->SSTabMaoObra()->setTab(1);
    // The three accidents are matched by the damages typed next, 1 in row 0 and 2 in row 4, so the
    // tab's check lets the save pass.
    digitaCelula(QStringLiteral("GridObraAcidente"), 8, 2, QStringLiteral("3"));
    digitaCelula(QStringLiteral("GridObraDanos"), 0, 2, QStringLiteral("1"));
    digitaCelula(QStringLiteral("GridObraDanos"), 4, 2, QStringLiteral("2"));
    digitaCampo(QStringLiteral("Txt1SemestreAT"), QStringLiteral("1234"));
    QVERIFY(m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 2);
    QCOMPARE(m_janela->selecionados.last(), QStringLiteral("C1.3.1.7.3"));
    // Unlike the workforce, every accident kind gets a row, those with a count of zero included:
    // one filled cell gives nine rows.
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Acidente_Trabalho"), m_usinas.beta), 9);
    // The last grid row, 8, is stored under the id 14, so rows cannot be turned into ids by adding
    // one.
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Acidente_Trabalho"), m_usinas.beta,
                          QStringLiteral(" AND IdAcidenteTrabalho = 14 AND QtdRegistrada = 3")),
             1);
    QCOMPARE(DaUsina(QStringLiteral("IdCategoriaDano, QtdRegistrada"), QStringLiteral("tb_Usina_Dano"), m_usinas.beta,
                     QStringLiteral("IdCategoriaDano"))
                 .join(u' '),
             QStringList({kCnpjTerceiro + QStringLiteral("|1|1"), kCnpjTerceiro + QStringLiteral("|2|0"),
                          kCnpjTerceiro + QStringLiteral("|3|0"), kCnpjTerceiro + QStringLiteral("|4|0"),
                          kCnpjTerceiro + QStringLiteral("|5|2")})
                 .join(u' '));

    // Two diseases in the last of the 17 rows, matched by two damages in row 3; different totals
    // would be refused.
    digitaCelula(QStringLiteral("GridObraDoencas"), 16, 2, QStringLiteral("2"));
    digitaCelula(QStringLiteral("GridObraDanosDP"), 3, 2, QStringLiteral("2"));
    digitaCampo(QStringLiteral("Txt2SemestreDP"), QStringLiteral("40"));
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(3));
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Doenca_Profissional"), m_usinas.beta), 17);
    // The 100 hours come from guardaMaoObra(). The accidents' save filled the first of the four
    // days lost with 1234, and this one adds 40 in the last without touching it.
    QCOMPARE(ColunasUsina(m_usinas.beta), QStringLiteral("100|NULL|0|0|0|0|0|1234|NULL|NULL|40"));
    QCOMPARE(barraAba(m_tela->tlbDoencaProf()), QStringLiteral("1010"));

    // Shown again from what is stored after the screen is opened anew.
    QVERIFY(m_janela->fechaTela());
    // abre() points m_tela at the new screen, so the checks below read values loaded from storage
    // and not what was typed before.
    abre();
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraAcidente"))->rodape(2), QStringLiteral("3"));
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraDanosDP"))->rodape(2), QStringLiteral("2"));
    QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreAT"))->Text(), QStringLiteral("1.234"));
}

// An empty text means that the value is not typed at all, which differs from "0". The last column
// names the control that must turn to the error colour.
void TstFrmUsinaMaoDeObra::recusasDeCadaAba_data()
{
    QTest::addColumn<int>("aba");
    QTest::addColumn<QString>("contagem");
    QTest::addColumn<int>("linhaDano");
    QTest::addColumn<QString>("dano");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("marcado");
    // clang-format off
    QTest::newRow("workforce all zero")          << 0 << ""  << 0 << ""  << ""   << kObrigatorio << "TDBGrid1";
    // The missing damages are what gets marked, not the accidents that call for them.
    QTest::newRow("accidents without damages")   << 1 << "2" << 0 << ""  << ""   << kObrigatorio << "GridObraDanos";
    // A typed zero already counts as days lost being given, so it is refused when there are no
    // accidents.
    QTest::newRow("days lost without accidents") << 1 << ""  << 0 << ""  << "0"  << kSemAcidentes << "Txt1SemestreAT";
    // Row 4 of the damages is simple medical assistance. With one accident of that sort alone, 5
    // days lost are refused; acidentesEDoencasComDanos also has a damage in row 0, and its days
    // are stored.
    QTest::newRow("only medical assistance")     << 1 << "1" << 4 << "1" << "5"  << kAssistencia << "Txt1SemestreAT";
    // Three damages against two diseases; here the diseases' grid is marked, not the damages'.
    QTest::newRow("diseases, more damages")      << 2 << "2" << 0 << "3" << ""   << kDiferencaDoencas << "GridObraDoencas";
    // clang-format on
}

void TstFrmUsinaMaoDeObra::recusasDeCadaAba()
{
    QFETCH(int, aba);
    QFETCH(QString, contagem);
    QFETCH(int, linhaDano);
    QFETCH(QString, dano);
    QFETCH(QString, dias);
    QFETCH(QString, mensagem);
    QFETCH(QString, marcado);
    guardaMaoObra(m_usinas.beta);
    abre();
    const QString contagens = aba == 1 ? QStringLiteral("GridObraAcidente") : QStringLiteral("GridObraDoencas");
    const QString danos = aba == 1 ? QStringLiteral("GridObraDanos") : QStringLiteral("GridObraDanosDP");
    const QString campoDias = aba == 1 ? QStringLiteral("Txt1SemestreAT") : QStringLiteral("Txt1SemestreDP");
    bool gravou = true;
    if (aba == 0) {
        // guardaMaoObra() left a 2 in each of these two cells and nothing elsewhere, so zeroing
        // both makes the whole workforce zero.
        digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("0"));
        digitaCelula(QStringLiteral("TDBGrid1"), 0, 3, QStringLiteral("0"));
        gravou = m_tela->ToolbarZEV_ButtonClick(3);
    } else {
        m_tela->SSTabMaoObra()->setTab(aba);
        if (!contagem.isEmpty())
            digitaCelula(contagens, 0, 2, contagem);
        if (!dano.isEmpty())
            digitaCelula(danos, linhaDano, 2, dano);
        if (!dias.isEmpty())
            digitaCampo(campoDias, dias);
        gravou = aba == 1 ? m_tela->tlbDanos_ButtonClick(3) : m_tela->tlbDoencaProf_ButtonClick(3);
    }
    QVERIFY(!gravou);
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    // A refusal stays on the tab that was being saved, whereas a good save of the workforce or the
    // accidents moves on to the next tab.
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), aba);
    // Field names begin with T, but so does TDBGrid1, hence its exclusion by name. A field shows
    // the error in its own background, a grid in that of its column 2.
    if (marcado.startsWith(QLatin1String("T")) && marcado != QLatin1String("TDBGrid1"))
        QCOMPARE(m_tela->campo(marcado)->BackColor(), CorErroCampo());
    else
        QCOMPARE(m_tela->grade(marcado)->coluna(2).corFundo, CorErroCampo());
    // The refused save left storage as it was: still the two workforce rows, one per semester, and
    // no damages.
    QCOMPARE(MaoObraDaUsina(m_usinas.beta).size(), 2);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Dano"), m_usinas.beta), 0);
    // Closing a changed screen asks whether to save, and no answer is queued here; the three flags
    // are cleared so that cleanup() meets no such question.
    m_tela->blnAlteraCampo = m_tela->acidentes().blnAlteraCampo = m_tela->doencas().blnAlteraCampo = false;
}

void TstFrmUsinaMaoDeObra::exclusao_data()
{
    // The first answer is for the deletion itself and the second for the further question about
    // accidents and diseases; "No" there must leave everything, the 7 days lost included.
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<int>("restantes");
    QTest::addColumn<QString>("colunas");
    const QString pergunta = QStringLiteral("Há informações referente a esta Usina em Doenças Profissionais e\\ou "
                                            "Acidentes e Danos.\nEste procedimento irá excluí-las também. Deseja "
                                            "prosseguir?");
    QTest::newRow("No") << QList<int>{vbYes, vbNo} << 2 << QStringLiteral("100|NULL|0|0|0|0|0|7|NULL|NULL|NULL");
    QTest::newRow("Yes") << QList<int>{vbYes, vbYes} << 0
                         << QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
}

// Deleting the chapter of a plant with accidents asks once more; Yes takes the accidents, their damages and
// days lost with it, and leaves the other plant alone.
void TstFrmUsinaMaoDeObra::exclusao()
{
    QFETCH(QList<int>, respostas);
    QFETCH(int, restantes);
    QFETCH(QString, colunas);
    guardaMaoObra(m_usinas.beta);
    guardaMaoObra(m_usinas.oeste);
    // One accident with one damage and 7 days lost in the first semester, enough to bring up the
    // second question.
    GravacaoOcorrencias o;
    o.contagens = {{2, 1}};
    o.danos = {{1, 1}};
    o.dias = {7.0, std::nullopt};
    QVERIFY(GravaOcorrencias(UsinasMaoObra(), R1, m_usinas.beta, Ocorrencia::Acidente, o));
    abre();
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("USINA BETA"));
    for (const int r : respostas)
        m_programa->mensagens().responde({r});
    teclado().botao(5);
    // "Yes" leaves three messages, the two questions and the notice of deletion; "No" stops after
    // the two questions.
    QCOMPARE(textos().size(), restantes == 0 ? 3 : 2);
    QCOMPARE(textos().at(1), QStringLiteral("Há informações referente a esta Usina em Doenças Profissionais e\\ou "
                                            "Acidentes e Danos.\nEste procedimento irá excluí-las também. Deseja "
                                            "prosseguir?"));
    QCOMPARE(MaoObraDaUsina(m_usinas.beta).size(), restantes);
    // Just the one damage given to GravaOcorrencias() is stored, so one row remains after "No",
    // not the five that a save on the screen writes.
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Dano"), m_usinas.beta), restantes == 0 ? 0 : 1);
    QCOMPARE(ColunasUsina(m_usinas.beta), colunas);
    QCOMPARE(MaoObraDaUsina(m_usinas.oeste).size(), 2);
    if (restantes == 0) {
        QCOMPARE(textos().last(), QStringLiteral("Registro excluído."));
        // The next plant with stored workforce is shown.
        QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("USINA D'OESTE"));
    }
}

void TstFrmUsinaMaoDeObra::saidaComDuasAbas_data()
{
    // The last column is the number of workforce rows expected for the changed category, and also
    // the factor for the 17 disease rows.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<int>("gravadas");
    QTest::newRow("Yes") << int(vbYes) << true << 1;
    QTest::newRow("No") << int(vbNo) << true << 0;
    QTest::newRow("Cancel") << int(vbCancel) << false << 0;
}

// Changes on the workforce and on the diseases: one question, and Yes stores both.
void TstFrmUsinaMaoDeObra::saidaComDuasAbas()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(int, gravadas);
    guardaMaoObra(m_usinas.beta);
    abre();
    // Row 2 is stored as category 4, which guardaMaoObra() does not write, so a row with that id
    // can only come from this change.
    digitaCelula(QStringLiteral("TDBGrid1"), 2, 2, QStringLiteral("4"));
    m_tela->SSTabMaoObra()->setTab(2);
    digitaCelula(QStringLiteral("GridObraDoencas"), 0, 2, QStringLiteral("1"));
    // Equals the one disease typed above; otherwise the diseases' check would refuse the save that
    // "Yes" asks for.
    digitaCelula(QStringLiteral("GridObraDanosDP"), 0, 2, QStringLiteral("1"));
    // The answer has to be queued before the screen closes, as the question comes up within
    // fechaTela().
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos().first(), QStringLiteral("Salvar alterações?"));
    QCOMPARE(textos().count(QStringLiteral("Salvar alterações?")), 1);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Mao_Obra"), m_usinas.beta, QStringLiteral(" AND IdMaoObra = 4")),
             gravadas);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Doenca_Profissional"), m_usinas.beta), gravadas * 17);
    // After "Cancel" the screen is still open with its changes, so the flags are cleared to let
    // cleanup() close it without another question.
    if (!fecha)
        m_tela->blnAlteraCampo = m_tela->doencas().blnAlteraCampo = false;
}

void TstFrmUsinaMaoDeObra::layout()
{
    guardaMaoObra(m_usinas.beta);
    abre();
    // Names the folder for one picture per tab. When the variable is unset or empty no picture is
    // taken, and the layout is checked all the same.
    const QString destino = qEnvironmentVariable("ZEV_CAPTURAS");
    for (int aba = 0; aba < 3; ++aba) {
        m_tela->SSTabMaoObra()->setTab(aba);
        // Lets the events pending after the change of tab be handled, so that the picture and the
        // check see the tab as it settles.
        QApplication::processEvents();
        if (!destino.isEmpty())
            m_tela->parentWidget()->grab().save(QStringLiteral("%1/frmUsinaMaoDeObra-%2.png").arg(destino).arg(aba));
        VERIFICA_LAYOUT(m_tela->parentWidget());
    }
}

// The error colours of a refused check go when a stored plant is shown again: Undo on the tab, another plant
// chosen.
void TstFrmUsinaMaoDeObra::recusaApagadaAoMostrar()
{
    guardaMaoObra(m_usinas.beta);
    guardaMaoObra(m_usinas.oeste);
    abre();
    // The workforce all zero, refused, then Undo.
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("0"));
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 3, QStringLiteral("0"));
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(3));
    QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->coluna(2).corFundo, CorErroCampo());
    teclado().botao(7);
    QVERIFY(m_tela->grade(QStringLiteral("TDBGrid1"))->coluna(2).corFundo != CorErroCampo());

    // Accidents without damages, refused, then another plant chosen; days lost without accidents, then Undo.
    m_tela->SSTabMaoObra()->setTab(1);
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("1"));
    QVERIFY(!m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraDanos"))->coluna(2).corFundo, CorErroCampo());
    m_tela->SSTabMaoObra()->setTab(0);
    // Answers the question about the unsaved accidents that choosing another plant brings up; with
    // "No" they are dropped and the new plant is shown.
    m_programa->mensagens().responde({vbNo});
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("USINA D'OESTE"));
    QVERIFY(m_tela->grade(QStringLiteral("GridObraDanos"))->coluna(2).corFundo != CorErroCampo());

    m_tela->SSTabMaoObra()->setTab(1);
    digitaCampo(QStringLiteral("Txt1SemestreAT"), QStringLiteral("5"));
    QVERIFY(!m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreAT"))->BackColor(), CorErroCampo());
    // A refused save leaves the tab marked as changed, so Undo still has something to take back.
    QVERIFY(m_tela->acidentes().blnAlteraCampo);
    m_tela->tlbDanos_ButtonClick(7);
    QVERIFY(m_tela->campo(QStringLiteral("Txt1SemestreAT"))->BackColor() != CorErroCampo());
    // USINA D'OESTE has no days lost stored, so Undo brings the field back to empty, not to zero.
    QCOMPARE(m_tela->campo(QStringLiteral("Txt1SemestreAT"))->Text(), QString());
}

// Choosing the plant shown again is no change of plant: what was typed stays, on every tab.
void TstFrmUsinaMaoDeObra::mesmaUsinaMantemODigitado()
{
    guardaMaoObra(m_usinas.beta);
    abre();
    // Chosen again untouched, the plant stays unchanged.
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA BETA"));
    QVERIFY(!m_tela->blnAlteraCampo);
    QCOMPARE(barra(), QStringLiteral("1010"));
    m_tela->SSTabMaoObra()->setTab(1);
    // Both tabs are changed before the plant is chosen again, and no answer is queued, since
    // keeping the same plant must not ask anything.
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("3"));
    m_tela->SSTabMaoObra()->setTab(0);
    digitaCelula(QStringLiteral("TDBGrid1"), 2, 2, QStringLiteral("4"));
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA BETA"));
    QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->textoCelula(2, 2), QStringLiteral("4"));
    QCOMPARE(m_tela->grade(QStringLiteral("GridObraAcidente"))->textoCelula(0, 2), QStringLiteral("3"));
    QVERIFY(m_tela->blnAlteraCampo);
    QVERIFY(m_tela->acidentes().blnAlteraCampo);
    m_tela->blnAlteraCampo = m_tela->acidentes().blnAlteraCampo = false;
}

// Stored accidents, all counts zero: loading them opens their damages whatever the total; the diseases' damages
// follow their total; the next total taken closes the accidents' damages again.
void TstFrmUsinaMaoDeObra::acidentesZeradosGuardados()
{
    guardaMaoObra(m_usinas.beta);
    GravacaoOcorrencias o;
    o.contagens = {{2, 0}};
    o.danos = {{1, 0}};
    QVERIFY(GravaOcorrencias(UsinasMaoObra(), R1, m_usinas.beta, Ocorrencia::Acidente, o));
    // The same zero counts are stored for both kinds, so the difference checked below comes from
    // how each tab treats its damages.
    QVERIFY(GravaOcorrencias(UsinasMaoObra(), R1, m_usinas.beta, Ocorrencia::Doenca, o));
    abre();
    QCOMPARE(barraAba(m_tela->tlbDanos()), QStringLiteral("1010"));
    QVERIFY(m_tela->grade(QStringLiteral("GridObraDanos"))->isEnabled());
    QVERIFY(!m_tela->grade(QStringLiteral("GridObraDanosDP"))->isEnabled());
    m_tela->SSTabMaoObra()->setTab(1);
    // The total is zero before and after. It is the typing that makes the tab take its total
    // again, and a total of zero closes the damages that loading had opened.
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("0"));
    QVERIFY(!m_tela->grade(QStringLiteral("GridObraDanos"))->isEnabled());
    m_tela->acidentes().blnAlteraCampo = false;
}

// The lost days of both tabs are checked whichever tab is saved: the accidents' Save stops on the diseases' days
// lost without diseases, and shows them.
void TstFrmUsinaMaoDeObra::diasPerdidosDaOutraAba()
{
    guardaMaoObra(m_usinas.beta);
    abre();
    m_tela->SSTabMaoObra()->setTab(2);
    digitaCampo(QStringLiteral("Txt2SemestreDP"), QStringLiteral("3"));
    m_tela->SSTabMaoObra()->setTab(1);
    // One accident with one damage is valid by itself, so the refusal below can only come from the
    // 3 days typed on the diseases' tab.
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("1"));
    digitaCelula(QStringLiteral("GridObraDanos"), 1, 2, QStringLiteral("1"));
    QVERIFY(!m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(textos(), QStringList{QStringLiteral("Não é possível informar total de dias perdidos se não há doenças "
                                                  "profissionais registradas durante o ano-base.")});
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 2);
    QCOMPARE(m_tela->campo(QStringLiteral("Txt2SemestreDP"))->BackColor(), CorErroCampo());
    // The check runs before anything is written, so even the valid accidents are not stored.
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Acidente_Trabalho"), m_usinas.beta), 0);
    m_tela->acidentes().blnAlteraCampo = m_tela->doencas().blnAlteraCampo = false;
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the meta-object code, needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstFrmUsinaMaoDeObra)
#include "tst_frmusinamaodeobra.moc"
