// The beneficiated movement screen driven as the user drives it: a new line chosen through the plant, input and
// product lists, typed into (months, initial stock, a substance with its contained quantity) and stored; a stored
// line shown again from the list; the refusals of a save (no substance, a transfer column without transfers); a
// change that takes the sales of a distributed product (No keeps everything, Yes removes the distribution); the
// deletion of a line.
#include "AjudaTela.h"
#include "BaseMovimentoBeneficiado.h"
#include "ConsultasTeste.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/frmMsgExclusao.h"
#include "plant/movimento/GravacaoBeneficiada.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;
using namespace zev::usina;

namespace {

using Tela = frmProducaoBeneficiadaMP;
using F = FiguraBeneficiada;
// The screen's caption. It is compared with the window title and also with the title of the
// message boxes, so a changed caption shows up in tests that look only at messages.
const QString kLegenda = QStringLiteral("Movimentação da Produção Beneficiada");

// Hands for one screen: mouse clicks and keys sent to its cells and fields, so the screen's own
// event handlers run as they do for a user. An instance stays bound to the screen it was built
// with; a test that closes its screen and opens another makes a second one, as
// digitacaoNasGrades() and saida() do with "outras".
struct Maos : Teclado {
    Tela* mov;
    explicit Maos(Tela* t) : Teclado{t}, mov(t) {}

    // Static, so that tests can send single keys to a grid without a Maos. The callers use the
    // result unchecked, so the grid's inner view must be a QTableView; for anything else
    // qobject_cast gives null.
    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }
    void clicaCelula(GradeMatriz* grade, int linha, int coluna) const
    {
        // visualRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the view. Nothing scrolls here: the cell has to be in sight already.
        QTableView* v = visao(grade);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    // Return at the end commits the text and also moves the current cell on, as enterNasGrades()
    // shows. A test that goes on from a given cell has to click it again, which the next
    // digitaCelula() does by itself.
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        teclas(visao(grade), texto);
        QTest::keyClick(visao(grade), Qt::Key_Return);
    }
    // Enter in a cell, and where the grids' current cell and the focus went.
    QString enterEm(GradeMatriz* grade, int linha, int coluna) const
    {
        clicaCelula(grade, linha, coluna);
        QTest::keyClick(visao(grade), Qt::Key_Return);
        // The focus may be nowhere at all. isAncestorOf() is false for null, so the loop then
        // finds no grid, and the test for null in the last return gives an empty string.
        const QWidget* foco = QApplication::focusWidget();
        for (GradeMatriz* g : {mov->TDBGridMovBeneficiada(), mov->TDBGridMovBeneficiadaVlr()})
            if (g->isAncestorOf(foco))
                return g->objectName() + QStringLiteral(" %1,%2").arg(g->linhaAtual()).arg(g->colunaAtual());
        // The list of substances is the one place outside the grids that is recognised. Any other
        // focus gives an empty string, which equals none of the expected destinations.
        return foco != nullptr && mov->cmbSubstancia()->isAncestorOf(foco) ? QStringLiteral("cmbSubstancia")
                                                                           : QString();
    }
    // Types over whatever the field holds and leaves it with Tab, so the checks that follow see
    // the figure after the field has been left. In a field with two decimals the last two digits
    // typed are the decimals: "65000" reads "650,00".
    void digitaNumero(ValorMonetario* campo, const QString& texto) const
    {
        QLineEdit* caixa = campo->txtValorMonetario();
        QTest::mouseClick(caixa, Qt::LeftButton);
        // Without the selection the new digits would be added to those already there;
        // estoquesEAjuste() types "0" over an adjustment of 30 and counts on the 30 going.
        caixa->selectAll();
        teclas(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    }
    // The toolbar as four digits, 1 for an enabled button, in the order New, Save, Delete, Cancel.
    // A stored line shown unchanged gives "1010" (New and Delete), a line being typed "0101" (Save
    // and Cancel), and the blank line after the last delete "0100" (Save alone).
    QString barra() const
    {
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += mov->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
};

// The test window with the screen type and the report fixed, so that tests write abre() without
// arguments. The screen it returns is not owned by the caller.
class JanelaMov : public JanelaTeste {
public:
    // This abre() hides the base class's template of the same name, so the call has to name
    // JanelaTeste; without it the method would not find the template.
    Tela* abre() { return JanelaTeste::abre<Tela>(R1); }
    // A new line of plant A: its input and product chosen, the grids open for typing.
    Tela* abreNovaLinha(const QString& entrada = QStringLiteral("Minério de Ferro Hematítico"),
                        const QString& produto = QStringLiteral("Sinter feed"))
    {
        // New is not pressed here: the method counts on the screen opening on a new line, as it
        // does when no line is stored. With stored lines the screen opens on one of them, where
        // the plant is locked.
        Tela* tela = abre();
        Maos maos(tela);
        // The input comes before the product, and both before the substances. Touching the input
        // list later empties the substances already listed, as teclaNaEntradaRecomecaSubstancias()
        // checks.
        maos.escolhe(QStringLiteral("cmbMinerio"), entrada);
        maos.escolhe(QStringLiteral("cmbProdBeneficiado"), produto);
        return tela;
    }
};

// Runs a query on the test connection and gives one string for each row, its columns joined by
// "|". A comparison with a QStringList therefore checks the values and the number of rows
// together: one row too many fails as well.
QStringList Unidas(const QString& sql, const QVariantList& valores = {})
{
    return linhasUnidas(Conexao(), sql, valores);
}

} // namespace

// Each test stores what it needs, opens the screen, acts through Maos and then compares three
// things: what the screen shows, which messages came, and what the tables hold. Qt Test calls
// init() and cleanup() around each test and around each row of a _data() table, so a row does not
// start from what the one before it saved.
class TstFrmProducaoBeneficiadaMP : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void novaLinhaDigitadaEGravada();
    void linhaGravadaMostradaDeNovo();
    void linhaQueNaoSeLe();
    void escNasGrades();
    void recusas();
    void alteracaoComDependentes_data();
    void alteracaoComDependentes();
    void exclusao();
    void exclusaoComDependentes();
    void substancias();
    void substanciaRetiradaPoupaAsOutras();
    void colunaDeTransferenciaEsvaziada_data();
    void colunaDeTransferenciaEsvaziada();
    void digitacaoNasGrades();
    void enterNasGrades_data();
    void enterNasGrades();
    void estoquesEAjuste();
    void teorSegueAProducao();
    void correlacaoKVTDeLinhaNova();
    void saida_data();
    void saida();
    void catalogoDeProdutos();
    void teclaNaEntradaRecomecaSubstancias();
    void escMostraALinhaGravada_data();
    void escMostraALinhaGravada();
    void valorComMaisCasasGuardado();
    void linhaQueSaiuDoBanco();
    void listaMostraALinhaAposExcluir();
    void teorEmGramasPorTonelada();
    void unidadesAoLadoDosCampos();
    void estoqueFinalNegativoMostradoZero();

private:
    // Stores the line A / hematite / sinter feed with sales in March and iron listed.
    void gravaLinha();

    // Declared before the window and so destroyed after it, should cleanup() not have run.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaMov> m_janela;
    // The plants of the base, kept for their ids: LinhaA() and ValoresProduto() take them, and
    // novaLinhaDigitadaEGravada() expects the id of plant A in the stored row.
    UsinasMov m_u;
};

// The order matters: the program comes first, then the plants and catalogues, and the window last,
// before a test opens any screen in it.
void TstFrmProducaoBeneficiadaMP::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    m_janela = std::make_unique<JanelaMov>();
}

void TstFrmProducaoBeneficiadaMP::cleanup()
{
    // The reverse of init(): the window and its screens go while the program they run on still
    // exists.
    m_janela.reset();
    m_programa.reset();
}

// Stores through the same save function the other tests use for their lines, not by typing.
// QVERIFY returns from this method alone: a failed save marks the test as failed, but the calling
// test still runs on without its line.
void TstFrmProducaoBeneficiadaMP::gravaLinha()
{
    MovimentoBeneficiado m;
    m.estoqueInicial = 10;
    m.estoqueFinal = 1010;
    // The second index is the month, 0 for January. Production is 1300 and 1234.6, in all 2534.6,
    // with a fraction in February for the test of how stored fractions are shown.
    m.meses[F::QtdProducao][0] = 1300;
    m.meses[F::QtdProducao][1] = 1234.6;
    m.meses[F::QtdVenda][2] = 300;
    m.meses[F::ValorVenda][2] = 1234.5;
    // Substance, grade, contained quantity. 850 in a production of 2534.6 would be about 33.5
    // percent, not 65.5, so a grade worked out again by the screen can be told from the one stored
    // here.
    m.substancias = {{kSubFerro, 65.5, 850}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
}

// The whole path of a new line: lists, figures, substance, save, and then the rows in four tables.
// The base holds no line at the start, which is why the screen opens ready for a new one.
void TstFrmProducaoBeneficiadaMP::novaLinhaDigitadaEGravada()
{
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // OperacaoForm is 1 for a new line, 0 for a stored line shown, and 2 once that stored line has
    // been changed. The tests read it beside the toolbar to know the state of the screen.
    QCOMPARE(tela->OperacaoForm, 1);
    // Only plant A has a mass balance; its first fed item (a product, below the ores) is chosen at once.
    QCOMPARE(tela->cmbUsina()->ListCount(), 1);
    QCOMPARE(tela->cmbUsina()->Text(), QStringLiteral("USINA A"));
    QCOMPARE(tela->cmbMinerio()->ListCount(), 2);
    QCOMPARE(tela->cmbMinerio()->list(0), QStringLiteral("Minério de ferro granulado  (t)"));
    QCOMPARE(tela->TDBGridMovBeneficiada()->rodape(0), QStringLiteral("Total"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Minério de Ferro Hematítico"));
    maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Sinter feed"));
    QCOMPARE(tela->rotulo(QStringLiteral("lblUnidEstoqueInicial"))->text(), QStringLiteral("t"));
    // The unit in the column's heading comes with the choice of input and product made just above,
    // so it can be checked only after it.
    QCOMPARE(tela->TDBGridMovBeneficiada()->coluna(Tela::QtdProducao).legenda, QStringLiteral("Produção\r(t)"));
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("200"));
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("1000"));
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 2, Tela::QtdVenda, QStringLiteral("300"));
    // The sale of 300 in March gets its value in the same month of the other grid. A quantity
    // without its value would have the save refused, as recusas() shows.
    maos.digitaCelula(tela->TDBGridMovBeneficiadaVlr(), 2, Tela::ValorVenda, QStringLiteral("1234,56"));
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    // Iron is given in tonnes with its grade in percent: the contained field takes the typing, the grade follows.
    QCOMPARE(tela->rotulo(QStringLiteral("lblUnidContido"))->text(), QStringLiteral("t Fe"));
    QCOMPARE(tela->rotulo(QStringLiteral("lblUnidTeor"))->text(), QStringLiteral("% Fe"));
    QVERIFY(tela->txtResMedCont()->isEnabled());
    QVERIFY(!tela->txtResMedTeor()->isEnabled());
    maos.digitaNumero(tela->txtResMedCont(), QStringLiteral("65000"));
    // The field has two decimals, so 65000 typed is 650,00. With 1000 t produced the grade becomes
    // 650 / 1000, that is 65 percent, shown with three decimals.
    QCOMPARE(tela->txtResMedCont()->Text(), QStringLiteral("650,00"));
    QCOMPARE(tela->txtResMedTeor()->Text(), QStringLiteral("65,000"));
    maos.botao(TelaCapitulo::BotaoSalvar);

    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    // After the save the screen no longer holds a new line but the stored one, so a second save
    // would be a change and not another insert.
    QCOMPARE(tela->OperacaoForm, 0);
    // The final stock was never typed: 200 at the start, 1000 produced and 300 sold give the 900
    // stored.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdUsina, IdMinerio, IdProdutoBeneficiado, TipoProduto, EstoqueInicial, "
                                   "EstoqueFinal FROM tb_Mov_Producao_Beneficiada_Minerio")),
             QStringList{QString::number(m_u.a) + QStringLiteral("|583|2|M|200|900")});
    // A month left empty is stored as 0 and not as null, once another month of the same figure has
    // a value.
    QCOMPARE(Unidas(QStringLiteral("SELECT QtdProducaoJan, QtdProducaoFev FROM tb_Mov_Producao_Beneficiada_Producao")),
             QStringList{QStringLiteral("1000|0")});
    QCOMPARE(Unidas(QStringLiteral("SELECT QtdVendaMar, ValorVendaMar FROM tb_Mov_Producao_Beneficiada_Venda")),
             QStringList{QStringLiteral("300|1234.56")});
    // The grade shown is the grade stored.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, Teor, Contido FROM tb_Mov_Producao_Beneficiada_Substancia")),
             QStringList{QStringLiteral("6|65|650")});
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 1);
}

// The way back: what gravaLinha() stored is read by the screen and shown in lists, cells, totals
// and fields. Figures are compared as text, with a point for thousands and a comma for decimals.
void TstFrmProducaoBeneficiadaMP::linhaGravadaMostradaDeNovo()
{
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->cmbUsina()->Text(), QStringLiteral("USINA A"));
    QCOMPARE(tela->cmbProdBeneficiado()->Text(), QStringLiteral("Sinter feed"));
    // The plant is locked for a stored line. It opens again for a new one, which exclusao() checks
    // after the last line has gone.
    QVERIFY(!tela->cmbUsina()->isEnabled());
    QCOMPARE(tela->xaMovQuantidade->texto(0, Tela::QtdProducao), QStringLiteral("1.300"));
    // A stored fraction is shown as stored, not rounded to a whole number (and so saved back unchanged).
    QCOMPARE(tela->xaMovQuantidade->texto(1, Tela::QtdProducao), QStringLiteral("1.234,6"));
    QCOMPARE(tela->xaMovValor->texto(2, Tela::ValorVenda), QStringLiteral("1.234,50"));
    // The totals row has two decimals even where the cells show whole units: the cell reads 1.300,
    // the total of production 1300 + 1234.6 reads 2.534,60.
    QCOMPARE(tela->TDBGridMovBeneficiada()->rodape(Tela::QtdVenda), QStringLiteral("300,00"));
    QCOMPARE(tela->TDBGridMovBeneficiada()->rodape(Tela::QtdProducao), QStringLiteral("2.534,60"));
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    QCOMPARE(tela->txtResMedCont()->Text(), QStringLiteral("850,00"));
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("movimento-beneficiado"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
}

// The stored line cannot be read (its substances' table is out of reach) when the screen opens: the figures are
// empty and locked, so nothing typed can be saved over the line; shown again once it reads, it is open to changes.
void TstFrmProducaoBeneficiadaMP::linhaQueNaoSeLe()
{
    gravaLinha();
    // Renaming the table makes the read fail while the line itself is still listed. It has to
    // happen before the screen opens, since the screen reads its first line on opening.
    executa(Conexao(), QStringLiteral("ALTER TABLE tb_Mov_Producao_Beneficiada_Substancia RENAME TO tb_lida_nao"));
    Tela* tela = m_janela->abre();
    // Renamed back at once, so that Save and Esc below meet a complete base. What keeps the fields
    // locked from here on is the state of the screen, no longer the missing table.
    executa(Conexao(), QStringLiteral("ALTER TABLE tb_lida_nao RENAME TO tb_Mov_Producao_Beneficiada_Substancia"));
    Maos maos(tela);
    QCOMPARE(tela->txtEstInicial()->Text(), QString());
    QCOMPARE(tela->TDBGridMovBeneficiada()->rodape(Tela::QtdProducao), QStringLiteral("0,00"));
    QVERIFY(!tela->txtEstInicial()->isEnabled() && !tela->TDBGridMovBeneficiada()->isEnabled());
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // The bar has Save disabled, so the click must do nothing. The initial stock read afterwards
    // has to be the 10 of gravaLinha(), not an empty or zero figure from the blank screen.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(
        escalar(Conexao(), QStringLiteral("SELECT EstoqueInicial FROM tb_Mov_Producao_Beneficiada_Minerio")).toDouble(),
        10.0);
    // Esc shows the stored line again.
    QTest::keyClick(tela->TdbGridProdDados(), Qt::Key_Escape);
    QCOMPARE(tela->xaMovQuantidade->texto(0, Tela::QtdProducao), QStringLiteral("1.300"));
    QVERIFY(tela->txtEstInicial()->isEnabled() && tela->TDBGridMovBeneficiada()->isEnabled());
}

// Esc has two meanings in a grid: with an editor open it ends the edit of that cell, and without
// one it belongs to the screen. The test goes through both in turn on the same cell.
void TstFrmProducaoBeneficiadaMP::escNasGrades()
{
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    GradeMatriz* grade = tela->TDBGridMovBeneficiada();
    // Esc on a month of the line shown types nothing; in a cell's editor it drops what was typed there.
    maos.clicaCelula(grade, 0, Tela::QtdProducao);
    QTest::keyClick(Maos::visao(grade), Qt::Key_Escape);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QTest::keyClick(Maos::visao(grade), Qt::Key_F2);
    // After F2 the focus is in the cell's editor, not in the view, so the keys go to whatever
    // widget has the focus. Sent to the view, Esc would test the other case.
    Maos::teclas(QApplication::focusWidget(), QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!grade->emEdicao());
    QCOMPARE(tela->xaMovQuantidade->texto(0, Tela::QtdProducao), QStringLiteral("1.300"));
    // Once more, on the grid: the stored line shown again.
    QTest::keyClick(Maos::visao(grade), Qt::Key_Escape);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
}

// One line is mended step by step, and each save meets the next refusal. The order of the steps
// follows the order of the checks: a later refusal can be seen only when the earlier ones are
// satisfied.
void TstFrmProducaoBeneficiadaMP::recusas()
{
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Minério de Ferro Hematítico"));
    maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Sinter feed"));
    // With the stock and a production given, the substance is what the first save still lacks.
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("0"));
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    // Iron takes a contained quantity: the save asks for it, on its field.
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The text is the same as for the missing substance, so it cannot tell the two refusals apart;
    // the focus on the contained quantity does.
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
    QVERIFY(TemFoco(tela->txtResMedCont()));
    // A sale without its value is refused on the value's cell.
    maos.digitaNumero(tela->txtResMedCont(), QStringLiteral("5000"));
    // April gets a quantity in one grid and nothing in the other. The stock stays positive, 0 +
    // 100 - 10, so a negative stock cannot be what stops the save.
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 3, Tela::QtdVenda, QStringLiteral("10"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o correspondente Valor ou "
                            "vice-versa.Favor corrigir, observando o foco."));
    QVERIFY(TemFoco(tela->TDBGridMovBeneficiadaVlr()));
    // The pair in April is now complete, and 40 sent to treatment in January opens the next check:
    // no transfer to a plant is recorded for them. The stock is still positive, 100 - 10 - 40 =
    // 50.
    maos.digitaCelula(tela->TDBGridMovBeneficiadaVlr(), 3, Tela::ValorVenda, QStringLiteral("15"));
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdTratamento, QStringLiteral("40"));
    QVERIFY(tela->botaoTela(QStringLiteral("cmdTransferencia"))->isVisible());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(m_programa->mensagens().ultima().text.startsWith(
        QStringLiteral("Havendo Tratamento, antes de salvar os dados da Produção Beneficiada")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    // Four saves were tried and none may have left a row, not even a part of the line.
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("1 = 1")), 0);
}

void TstFrmProducaoBeneficiadaMP::alteracaoComDependentes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("No keeps everything") << int(vbNo);
    QTest::newRow("Yes removes the distribution") << int(vbYes);
}

// Setting the March sale to zero takes away what the distribution rests on, so the save first asks
// whether the distribution may go. The answer decides about both: the line is changed and the
// distribution removed, or neither is.
void TstFrmProducaoBeneficiadaMP::alteracaoComDependentes()
{
    QFETCH(int, resposta);
    gravaLinha();
    // The dependent row is written straight into its table, for the product of the line, before
    // the screen opens.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), ValoresProduto(m_u));
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 2, Tela::QtdVenda, QStringLiteral("0"));
    // Quantity and value both go to zero. With the quantity alone the save would stop at the check
    // of pairs and never come to the question.
    maos.digitaCelula(tela->TDBGridMovBeneficiadaVlr(), 2, Tela::ValorVenda, QStringLiteral("0"));
    // The answer is set before the click, because the question comes up inside the save, before
    // the click returns.
    m_programa->mensagens().responde({resposta});
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The first message is the question. After Yes a second one follows, so the last message would
    // be the wrong one to read here.
    QCOMPARE(m_programa->mensagens().mostradas().first().text,
             QStringLiteral("Há informações referentes a este registro na(s) tela(s):\r- Mercado Consumidor;\rPara "
                            "dar continuidade à alteração é necessário excluí-las. Deseja prosseguir?"));
    const int distribuicao =
        contaLinhas(Conexao(), QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), QStringLiteral("1 = 1"));
    const int vendas =
        contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), QStringLiteral("1 = 1"));
    // After No the screen stays in state 2, the zeros still typed and unsaved. After Yes the row
    // of sales is gone altogether: a figure that is zero in all months keeps no row.
    if (resposta == vbNo) {
        QCOMPARE(distribuicao, 1);
        QCOMPARE(vendas, 1);
        QCOMPARE(tela->OperacaoForm, 2);
    } else {
        QCOMPARE(distribuicao, 0);
        QCOMPARE(vendas, 0);
        QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    }
}

// Deletes the one stored line, with nothing depending on it, so a plain question is enough and the
// dialog of exclusaoComDependentes() does not come.
void TstFrmProducaoBeneficiadaMP::exclusao()
{
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(m_programa->mensagens().mostradas().first().title,
             QStringLiteral("Exclusão de Movimentação da Produção Beneficiada"));
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro excluído."));
    // The line's production, sales and substances lie in tables of their own; the tables counted
    // here must be empty and not hold rows without a line.
    for (const QString& t :
         {QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
          QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia")})
        QCOMPARE(contaLinhas(Conexao(), t, QStringLiteral("1 = 1")), 0);
    // The last line gone: a new line waits, its first plant and input chosen, and nothing to undo.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->cmbUsina()->Text(), QStringLiteral("USINA A"));
    QCOMPARE(tela->cmbMinerio()->ListIndex(), 0);
    QVERIFY(tela->cmbUsina()->isEnabled());
    QCOMPARE(tela->TDBGridMovBeneficiada()->rodape(Tela::QtdProducao), QStringLiteral("0,00"));
}

// The same delete with a dependent row, tried twice: cancelled in the dialog, then confirmed. The
// first try must leave the line in place, since the second works on it.
void TstFrmProducaoBeneficiadaMP::exclusaoComDependentes()
{
    gravaLinha();
    // A buyer of another product of the plant: the deletion dialog of kind 11 is asked first.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Mercado_Consumidor"), ValoresProduto(m_u, kPellet));
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    // The text the dialog gets: owner, plant, input and product, parted by "*". It is put together
    // while the line is shown, because the lists hold other choices once the line has gone.
    const QString item = kDonoMov + QStringLiteral("*USINA A*") + tela->cmbMinerio()->Text() + QStringLiteral("*") +
                         tela->cmbProdBeneficiado()->Text();
    // Cancel keeps the line.
    m_programa->mensagens().responde({vbYes});
    // The handler is set up before the delete is called. The dialog is modal and holds the call,
    // so a click placed after the call would come too late.
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            QTest::mouseClick(dialogo->cmdCancelar(), Qt::LeftButton);
        },
        true);
    // The button's handler is called directly, not clicked, because its result is checked too:
    // false when the user cancels, true when the line has been deleted.
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(g.gintTipoExclusao, 11);
    QCOMPARE(g.gstrItemExclusao, item);
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("1 = 1")), 1);
    // Confirmed: the line goes.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            // The first try has already checked the type of the dialog with qobject_cast, so a
            // plain cast does here.
            QTest::mouseClick(static_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao(), Qt::LeftButton);
        },
        true);
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("1 = 1")), 0);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro excluído."));
}

// What may be listed is checked at two moments: the unit when a substance is included, its
// relation to the product when the line is saved. Removing one acts on the stored correlation
// without waiting for a save.
void TstFrmProducaoBeneficiadaMP::substancias()
{
    gravaLinha();
    // Iron stands for one KVT substance of sinter feed alone: the save gave it its default correlation.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao FROM "
                                   "tb_Mov_Producao_Beneficiada_Substancia_KVT")),
             QStringList{QStringLiteral("6|1|100|0")});
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    // A substance given in litres does not fit an ore given in tonnes.
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("ÁGUA MINERAL"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Unidade da Substancia Selecionada não corresponde à do Minério Informado"));
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    // Copper is not related to sinter feed through the classification: the save refuses it.
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("COBRE"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    // Copper is accepted into the list and the line counts as changed. Only the save below names
    // it in its refusal.
    QCOMPARE(tela->lstSubstancia()->count(), 2);
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("As substâncias COBRE possuem substâncias KVT diferente da substância KVT do Produto "
                            "Beneficiado, exclua-as."));
    // Taking iron off the list deletes its correlation at once.
    tela->lstSubstancia()->setCurrentRow(0);
    maos.clica(QStringLiteral("cmdExcluirSubstancia"));
    // No save came between the removal and this count: the row 6|1|100|0 read at the top has been
    // deleted by the button itself.
    QCOMPARE(
        contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"), QStringLiteral("1 = 1")),
        0);
}

void TstFrmProducaoBeneficiadaMP::substanciaRetiradaPoupaAsOutras()
{
    // A stored line listing copper (which does not belong to sinter feed) and iron, each with its contained quantity.
    MovimentoBeneficiado m;
    // Copper is stored without a grade, nullopt, and iron with one. Both have a contained
    // quantity, and iron's 850 must not be lost or exchanged for copper's 120.
    m.estoqueInicial = 0;
    m.meses[F::QtdProducao][0] = 1000;
    m.substancias = {{kSubCobre, std::nullopt, 120}, {kSubFerro, 65.5, 850}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    QCOMPARE(tela->lstSubstancia()->count(), 2);
    // Finds the row by the substance's name, so the test does not lean on the order in which the
    // screen lists stored substances.
    const auto linhaDe = [tela](const QString& nome) {
        return tela->lstSubstancia()->row(tela->lstSubstancia()->findItems(nome, Qt::MatchExactly).value(0));
    };
    tela->lstSubstancia()->setCurrentRow(linhaDe(QStringLiteral("COBRE")));
    maos.clica(QStringLiteral("cmdExcluirSubstancia"));
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    // Iron keeps what was stored for it, on screen and in the save.
    tela->lstSubstancia()->setCurrentRow(linhaDe(QStringLiteral("FERRO")));
    // One entry is left, so item 0 is iron. The real click runs what a user's choice runs, beside
    // the row set from code just above.
    QTest::mouseClick(tela->lstSubstancia()->viewport(), Qt::LeftButton, {},
                      tela->lstSubstancia()->visualItemRect(tela->lstSubstancia()->item(0)).center());
    QCOMPARE(tela->txtResMedCont()->Text(), QStringLiteral("850,00"));
    // With copper still listed the save would be refused, as substancias() shows; that it passes
    // proves that the removal reached the save.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, Contido FROM tb_Mov_Producao_Beneficiada_Substancia")),
             QStringList{QStringLiteral("6|850")});
}

void TstFrmProducaoBeneficiadaMP::colunaDeTransferenciaEsvaziada_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("Yes drops the transfers with the save") << int(vbYes);
    QTest::newRow("No keeps them and the save stops") << int(vbNo);
}

// The line sends 40 to treatment in January and has one transfer of 40 to plant B, so the two
// agree as stored. Typing 0 breaks that, and the save asks whether the transfer may go too.
void TstFrmProducaoBeneficiadaMP::colunaDeTransferenciaEsvaziada()
{
    QFETCH(int, resposta);
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    m.meses[F::QtdProducao][0] = 100;
    m.meses[F::QtdTratamento][0] = 40;
    m.substancias = {{kSubFerro, std::nullopt, 30}};
    m.transferencias = {{m_u.b, QStringLiteral("USINA B"), 40, kDonoMov}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdTratamento, QStringLiteral("0"));
    m_programa->mensagens().responde({resposta});
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().mostradas().first().text,
             QStringLiteral("As informações de alimentação da usina referentes à transferência p/ tratatamento serão "
                            "excluídas. Deseja prosseguir?"));
    const int transferencias =
        contaLinhas(Conexao(), QStringLiteral("tb_Transferencia_entre_Usinas"), QStringLiteral("1 = 1"));
    // The save's message is looked for among all of them and not as the last, so the test does not
    // depend on what may be shown after it.
    if (resposta == vbYes) {
        QCOMPARE(transferencias, 0);
        QVERIFY(Textos(m_programa->mensagens()).contains(QStringLiteral("Registro alterado.")));
    } else {
        QCOMPARE(transferencias, 1);
        // After No the transfer of 40 stays while the column says 0. The save finds that they
        // differ and stops, and the stored row of treatment remains as it was.
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Quantidade de Transferência Informada não corresponde à cadastrada em Dados de "
                                "Alimentação das Usinas."));
        QCOMPARE(
            contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento"), QStringLiteral("1 = 1")),
            1);
    }
}

// What a cell does with keys it does not want, shown through the text left in it: "12a,.5" leaves
// 12, "1,5," leaves 1,5 and "000" leaves 0. Nothing is saved in this part.
void TstFrmProducaoBeneficiadaMP::digitacaoNasGrades()
{
    Tela* tela = m_janela->abreNovaLinha();
    Maos maos(tela);
    GradeMatriz* q = tela->TDBGridMovBeneficiada();
    GradeMatriz* v = tela->TDBGridMovBeneficiadaVlr();
    // Quantities are whole numbers: a letter is not taken, nor the comma and what is typed after it, its decimals.
    maos.digitaCelula(q, 0, Tela::QtdProducao, QStringLiteral("12a,.5"));
    QCOMPARE(tela->xaMovQuantidade->texto(0, Tela::QtdProducao), QStringLiteral("12"));
    QCOMPARE(q->rodape(Tela::QtdProducao), QStringLiteral("12,00"));
    // Typing in a new line enables Cancel beside Save but leaves OperacaoForm at 1: a new line
    // never becomes a changed one before it is stored.
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 1);
    // One comma in a value: the second is dropped.
    maos.digitaCelula(v, 0, Tela::ValorVenda, QStringLiteral("1,5,"));
    QCOMPARE(tela->xaMovValor->texto(0, Tela::ValorVenda), QStringLiteral("1,5"));
    // Three zeros leave "0"; a value cell emptied takes "0,00" once the current cell moves.
    maos.digitaCelula(q, 1, Tela::QtdVenda, QStringLiteral("000"));
    QCOMPARE(tela->xaMovQuantidade->texto(1, Tela::QtdVenda), QStringLiteral("0"));
    maos.clicaCelula(v, 0, Tela::ValorVenda);
    QTest::keyClick(Maos::visao(v), Qt::Key_F2);
    QTest::keyClick(Maos::visao(v), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Maos::visao(v), Qt::Key_Delete);
    // Deleting the text is not enough: the cell is filled with "0,00" when the current cell moves,
    // so the click into another cell has to come before the check.
    maos.clicaCelula(v, 3, Tela::ValorConsumo);
    QCOMPARE(tela->xaMovValor->texto(0, Tela::ValorVenda), QStringLiteral("0,00"));
    QCOMPARE(v->rodape(Tela::ValorVenda), QStringLiteral("0,00"));
    // A click into the month column lands on the first figure of the row.
    maos.clicaCelula(q, 4, 0);
    QCOMPARE(q->colunaAtual(), int(Tela::QtdProducao));
    QCOMPARE(q->linhaAtual(), 4);

    // On a stored line a letter alone, which the cell refuses, still changes the line.
    gravaLinha();
    // The screen open until now was built before the line was stored. It is closed and opened
    // again so that the list has the line to click.
    m_janela->fechaTela();
    tela = m_janela->abre();
    Maos outras(tela);
    outras.clicaLinha(0);
    QCOMPARE(tela->OperacaoForm, 0);
    outras.clicaCelula(tela->TDBGridMovBeneficiada(), 5, Tela::QtdConsumo);
    QTest::keyClick(Maos::visao(tela->TDBGridMovBeneficiada()), Qt::Key_X);
    // The refused letter leaves no figure in the cell, yet the screen goes from 0 to 2 and offers
    // Save and Cancel. Closing it now would bring up the question of saida().
    QCOMPARE(tela->OperacaoForm, 2);
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(outras.barra(), QStringLiteral("0101"));
}

// A destination reads "grid row,column", both counted from 0: row 0 is January, row 11 December,
// and column 0 holds the months. Enter goes down a column and from December to the top of the
// next, "0,2" being January of the sales.
void TstFrmProducaoBeneficiadaMP::enterNasGrades_data()
{
    QTest::addColumn<bool>("quantidades");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("destino");
    QTest::newRow("a month down the column")
        << true << 4 << int(Tela::QtdVenda) << QStringLiteral("TDBGridMovBeneficiada 5,2");
    QTest::newRow("December of production to January of sale")
        << true << 11 << int(Tela::QtdProducao) << QStringLiteral("TDBGridMovBeneficiada 0,2");
    // Consumption is column 3 and the transfer for treatment column 4: from December the path goes
    // straight to column 5.
    QTest::newRow("December of consumption passes over the treatment")
        << true << 11 << int(Tela::QtdConsumo) << QStringLiteral("TDBGridMovBeneficiada 0,5");
    QTest::newRow("December of transformation to the value grid")
        << true << 11 << int(Tela::QtdTransfTransformacao) << QStringLiteral("TDBGridMovBeneficiadaVlr 0,1");
    QTest::newRow("December of the sale value to January of consumption")
        << false << 11 << int(Tela::ValorVenda) << QStringLiteral("TDBGridMovBeneficiadaVlr 0,2");
    QTest::newRow("December of the last value to the substances")
        << false << 11 << int(Tela::ValorTransfTransformacao) << QStringLiteral("cmbSubstancia");
}

void TstFrmProducaoBeneficiadaMP::enterNasGrades()
{
    QFETCH(bool, quantidades);
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, destino);
    Tela* tela = m_janela->abreNovaLinha();
    Maos maos(tela);
    // A figure to add up. Without it the total would be zero before and after the Enter, and the
    // last check would prove nothing.
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("7"));
    QCOMPARE(
        maos.enterEm(quantidades ? tela->TDBGridMovBeneficiada() : tela->TDBGridMovBeneficiadaVlr(), linha, coluna),
        destino);
    // The totals follow every Enter.
    QCOMPARE(tela->TDBGridMovBeneficiada()->rodape(Tela::QtdProducao), QStringLiteral("7,00"));
}

// The final stock is the initial stock plus production, less sales, consumption, treatment and
// transformation. The adjustment changes the real stock alone. Nothing is saved here, so
// quantities without a value are not refused.
void TstFrmProducaoBeneficiadaMP::estoquesEAjuste()
{
    Tela* tela = m_janela->abreNovaLinha();
    Maos maos(tela);
    GradeMatriz* q = tela->TDBGridMovBeneficiada();
    GradeMatriz* v = tela->TDBGridMovBeneficiadaVlr();
    // Enter in the initial stock goes to January's production.
    QLineEdit* inicial = tela->txtEstInicial()->txtValorMonetario();
    QTest::mouseClick(inicial, Qt::LeftButton);
    // The letter is dropped, so "2a00" gives 200. Return then jumps into the grid, whereas Tab,
    // tried at the end of this test, goes to a control outside it.
    maos.teclas(inicial, QStringLiteral("2a00"));
    QTest::keyClick(inicial, Qt::Key_Return);
    QCOMPARE(tela->txtEstInicial()->Text(), QStringLiteral("200"));
    QVERIFY(q->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(q->linhaAtual(), 0);
    QCOMPARE(q->colunaAtual(), int(Tela::QtdProducao));
    maos.digitaCelula(q, 0, Tela::QtdProducao, QStringLiteral("1000"));
    maos.digitaCelula(q, 5, Tela::QtdProducao, QStringLiteral("500"));
    maos.digitaCelula(q, 2, Tela::QtdVenda, QStringLiteral("300"));
    maos.digitaCelula(q, 3, Tela::QtdConsumo, QStringLiteral("100"));
    maos.digitaCelula(q, 4, Tela::QtdTratamento, QStringLiteral("50"));
    maos.digitaCelula(q, 11, Tela::QtdTransfTransformacao, QStringLiteral("25"));
    maos.digitaCelula(v, 2, Tela::ValorVenda, QStringLiteral("1234,5"));
    // Columns 1 to 5 of the quantities in order: production 1000 + 500, sale, consumption,
    // treatment, transformation; then the value of the sale.
    const QStringList rodapes{q->rodape(1), q->rodape(2), q->rodape(3), q->rodape(4), q->rodape(5), v->rodape(1)};
    QCOMPARE(rodapes, (QStringList{QStringLiteral("1.500,00"), QStringLiteral("300,00"), QStringLiteral("100,00"),
                                   QStringLiteral("50,00"), QStringLiteral("25,00"), QStringLiteral("1.234,50")}));
    QVERIFY(tela->botaoTela(QStringLiteral("cmdTransferencia"))->isVisible());
    // 200 + 1500 - 300 - 100 - 50 - 25 = 1225. With no adjustment yet the real stock is the same.
    QCOMPARE(tela->txtEstFinal()->Text(), QStringLiteral("1.225"));
    QCOMPARE(tela->txtEstFinalReal()->Text(), QStringLiteral("1.225"));

    // No adjustment, no sign; an adjustment with "-" gives the real stock, and the calculated one stays.
    QVERIFY(!tela->OptSoma()->isEnabled());
    maos.digitaNumero(tela->txtAjusteEstoq(), QStringLiteral("30"));
    QVERIFY(tela->OptSubtrai()->isEnabled());
    maos.clica(QStringLiteral("OptSubtrai"));
    // 1225 - 30 = 1195. The sign counts only with an adjustment: the options are off before one is
    // typed, and both the enabled state and the choice go when it returns to 0.
    QCOMPARE(tela->txtEstFinalReal()->Text(), QStringLiteral("1.195"));
    QCOMPARE(tela->txtEstFinal()->Text(), QStringLiteral("1.225"));
    // "0" is no adjustment: the options go off and the real stock is the calculated one.
    maos.digitaNumero(tela->txtAjusteEstoq(), QStringLiteral("0"));
    QVERIFY(!tela->OptSubtrai()->isEnabled());
    QVERIFY(!tela->OptSubtrai()->isChecked());
    QCOMPARE(tela->txtEstFinalReal()->Text(), QStringLiteral("1.225"));
    // The transfer for treatment back to nothing: the button goes, the stock rises by 50.
    maos.digitaCelula(q, 4, Tela::QtdTratamento, QStringLiteral("0"));
    QVERIFY(!tela->botaoTela(QStringLiteral("cmdTransferencia"))->isVisible());
    // 1225 + 50 = 1275: the stock takes back what no longer leaves for treatment.
    QCOMPARE(tela->txtEstFinal()->Text(), QStringLiteral("1.275"));
    // Leaving the initial stock for another control goes there, as Tab goes on to the next one.
    QTest::mouseClick(inicial, Qt::LeftButton);
    QTest::mouseClick(tela->txtAjusteEstoq()->txtValorMonetario(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), tela->txtAjusteEstoq()->txtValorMonetario());
    QTest::mouseClick(inicial, Qt::LeftButton);
    QTest::keyClick(inicial, Qt::Key_Tab);
    // Return is the key that leads to January's production; leaving by mouse or Tab must not be
    // turned aside into the grid.
    QVERIFY(!q->isAncestorOf(QApplication::focusWidget()));
}

void TstFrmProducaoBeneficiadaMP::teorSegueAProducao()
{
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    // The production doubled: the grade stored follows it although nobody typed the contained quantity again.
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 1, Tela::QtdProducao, QStringLiteral("3700"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    // 850 contained in 1300 + 3700 = 5000 is 17 percent. The stored 65.5 has been replaced, and
    // the contained quantity is untouched.
    QCOMPARE(Unidas(QStringLiteral("SELECT Teor, Contido FROM tb_Mov_Producao_Beneficiada_Substancia")),
             QStringList{QStringLiteral("17|850")});
}

// The opposite of iron in substancias(), which gets its correlation from the save: with two
// candidates the save opens the dialog instead. No contained quantity is typed, and the save goes
// through, so clay does not ask for one as iron does.
void TstFrmProducaoBeneficiadaMP::correlacaoKVTDeLinhaNova()
{
    // Clay stands for two KVT substances of refractory clay: a new line sends the user to the correlation at once.
    Tela* tela = m_janela->abreNovaLinha(QStringLiteral("Minério de ferro granulado"), QStringLiteral("Argila refr"));
    Maos maos(tela);
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("0"));
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("10"));
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("ARGILA"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    QString aberto;
    // Notes which dialog comes up and closes it unfilled. It is set up before the save, which does
    // not return until the dialog is closed.
    AoMostrarModal(
        m_janela.get(),
        [&aberto](QWidget* modal) {
            aberto = modal->objectName();
            modal->close();
        },
        true);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(aberto, QStringLiteral("frmSubstanciaKVT"));
    QCOMPARE(tela->IdsSubstanciaBenef, QStringLiteral("64"));
    // The line is stored although the dialog was left without an entry: one message, the one of
    // the insert.
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro incluído.")});
    QVERIFY(tela->botaoTela(QStringLiteral("cmdSubstanciaKVT"))->isVisible());
    // Saved again as a changed line: no dialog, the button stays.
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 1, Tela::QtdProducao, QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QVERIFY(tela->botaoTela(QStringLiteral("cmdSubstanciaKVT"))->isVisible());
    // Still no correlation after two saves: the save does not choose between two candidates, and
    // the button stays visible so that the user can.
    QCOMPARE(Unidas(QStringLiteral("SELECT COUNT(*) FROM tb_Mov_Producao_Beneficiada_Substancia_KVT")),
             QStringList{QStringLiteral("0")});
}

// "valida" says whether the typed line would pass the checks, "fecha" whether the screen closes,
// and "producaoGravada" what the table then holds for January: 1300 as stored before, 1400 if the
// change was saved.
void TstFrmProducaoBeneficiadaMP::saida_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("producaoGravada");
    QTest::newRow("Cancel keeps the screen") << int(vbCancel) << true << false << QStringLiteral("1300");
    QTest::newRow("No closes without saving") << int(vbNo) << true << true << QStringLiteral("1300");
    QTest::newRow("Yes saves and closes") << int(vbYes) << true << true << QStringLiteral("1400");
    QTest::newRow("Yes refused keeps the screen") << int(vbYes) << false << false << QStringLiteral("1300");
}

// Closing asks only when something has changed. The first half shows a line and closes without a
// message; the second changes January's production and goes through the answers.
void TstFrmProducaoBeneficiadaMP::saida()
{
    QFETCH(int, resposta);
    QFETCH(bool, valida);
    QFETCH(bool, fecha);
    QFETCH(QString, producaoGravada);
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    // A line shown and left unchanged closes without a question.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(m_programa->mensagens().mostradas().isEmpty());
    tela = m_janela->abre();
    Maos outras(tela);
    outras.clicaLinha(0);
    outras.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("1400"));
    // A sale in July without its value: Yes starts a save that is refused, and the refusal must
    // also keep the screen from closing, or the typed figures would be lost.
    if (!valida)
        outras.digitaCelula(tela->TDBGridMovBeneficiada(), 6, Tela::QtdVenda, QStringLiteral("9"));
    m_programa->mensagens().responde({resposta});
    // The question is the first message in each row of the table; for the refused save the reason
    // follows it as the last.
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(m_programa->mensagens().mostradas().first().title, kLegenda);
    QCOMPARE(Unidas(QStringLiteral("SELECT QtdProducaoJan FROM tb_Mov_Producao_Beneficiada_Producao")),
             QStringList{producaoGravada});
    if (!fecha) {
        QCOMPARE(m_janela->telaAberta<Tela>(), tela);
        QCOMPARE(tela->OperacaoForm, 2);
        // The figure still reads as typed, "1400". A line read again from the base would show
        // "1.300".
        QCOMPARE(tela->xaMovQuantidade->texto(0, Tela::QtdProducao), QStringLiteral("1400"));
    }
    if (!valida)
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o correspondente Valor ou "
                                "vice-versa.Favor corrigir, observando o foco."));
}

// The product catalogue opens as a window of its own, so it is looked for by name among the
// top-level widgets. It is not modal, so the click returns and needs no handler.
void TstFrmProducaoBeneficiadaMP::catalogoDeProdutos()
{
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clica(QStringLiteral("cmdCadastrarProdBeneficiado"));
    QWidget* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmCadastroProdBeneficiado") && w->isVisible())
            form = w;
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Cadastro de Produto Beneficiado"));
    QVERIFY(!form->isModal());
    VERIFICA_LAYOUT(form);
    form->close();
}

// The list must hold iron before the key is sent, or the count of 0 at the end would be true from
// the start.
void TstFrmProducaoBeneficiadaMP::teclaNaEntradaRecomecaSubstancias()
{
    Tela* tela = m_janela->abreNovaLinha();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    QVERIFY(tela->cmbSubstancia()->ListCount() > 1);
    // A key typed in the input list starts the product's substances again.
    QTest::keyClick(tela->cmbMinerio()->cmbBox(), Qt::Key_Z);
    QCOMPARE(tela->lstSubstancia()->count(), 0);
}

// The first two rows change a stored line and then press Esc in different fields; the third starts
// a new line over it. All end on the stored line.
void TstFrmProducaoBeneficiadaMP::escMostraALinhaGravada_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("novo");
    QTest::newRow("the initial stock") << QStringLiteral("txtEstInicial") << false;
    QTest::newRow("the contained quantity") << QStringLiteral("txtResMedCont") << false;
    QTest::newRow("the initial stock of a new line") << QStringLiteral("txtEstInicial") << true;
}

// Esc pressed inside a number field must reach the screen, drop what was typed and show the stored
// line again.
void TstFrmProducaoBeneficiadaMP::escMostraALinhaGravada()
{
    QFETCH(QString, campo);
    QFETCH(bool, novo);
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    if (novo) {
        // New with another product, Pellet: when Esc has done its work the list must read "Sinter
        // feed" again.
        maos.botao(TelaCapitulo::BotaoNovo);
        maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Minério de Ferro Hematítico"));
        maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Pellet"));
    } else {
        maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("77"));
    }
    // Esc in a number field, a figure typed there: the field takes no character it does not want, and Esc is
    // still the screen's.
    QLineEdit* caixa = tela->findChild<ValorMonetario*>(campo)->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    maos.teclas(caixa, QStringLiteral("5"));
    // Makes sure that the field really has the focus, so the Esc below starts in the field and not
    // in the screen.
    QCOMPARE(QApplication::focusWidget(), caixa);
    QTest::keyClick(caixa, Qt::Key_Escape);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(tela->cmbProdBeneficiado()->Text(), QStringLiteral("Sinter feed"));
    QCOMPARE(tela->xaMovQuantidade->texto(0, Tela::QtdProducao), QStringLiteral("1.300"));
    QCOMPARE(tela->txtEstInicial()->Text(), QStringLiteral("10"));
    // A Save from code stores nothing again.
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    // The save reports success without a message, because nothing has changed, and the single row
    // shows that the abandoned new line was not stored either.
    QVERIFY(m_programa->mensagens().mostradas().isEmpty());
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("1 = 1")), 1);
}

void TstFrmProducaoBeneficiadaMP::valorComMaisCasasGuardado()
{
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    // A value typed takes no more decimals than the cell shows...
    maos.digitaCelula(tela->TDBGridMovBeneficiadaVlr(), 2, Tela::ValorVenda, QStringLiteral("1234,555"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The third decimal is not taken at all, as against rounded: 1234,555 typed gives 1234.55,
    // where rounding would give 1234.56.
    QCOMPARE(Unidas(QStringLiteral("SELECT ValorVendaMar FROM tb_Mov_Producao_Beneficiada_Venda")),
             QStringList{QStringLiteral("1234.55")});
    // ...and one stored with more (stored before, or imported), opened as the cell shows it and left with no key typed,
    // the line saved for another change, keeps what was stored.
    QVERIFY(m_janela->fechaTela());
    executa(Conexao(), QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Venda SET ValorVendaMar = 1234.555"));
    tela = m_janela->abre();
    Maos outras(tela);
    outras.clicaLinha(0);
    outras.clicaCelula(tela->TDBGridMovBeneficiadaVlr(), 2, Tela::ValorVenda);
    QTest::keyClick(Maos::visao(tela->TDBGridMovBeneficiadaVlr()), Qt::Key_F2);
    // The editor shows the stored 1234.555 rounded to two decimals. If leaving the cell wrote that
    // text back, the base would end with 1234.56 although nobody had typed anything.
    QCOMPARE(tela->TDBGridMovBeneficiadaVlr()->textoEdicao(), QStringLiteral("1.234,56"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    outras.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("1400"));
    outras.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    // January's 1400 proves that the save took place, and 1234.555 that the cell merely opened
    // kept its figure. Joining on the product alone is enough with one line in the base.
    QCOMPARE(Unidas(QStringLiteral("SELECT QtdProducaoJan, ValorVendaMar FROM tb_Mov_Producao_Beneficiada_Venda v "
                                   "JOIN tb_Mov_Producao_Beneficiada_Producao p USING (IdProdutoBeneficiado)")),
             QStringList{QStringLiteral("1400|1234.555")});
}

void TstFrmProducaoBeneficiadaMP::linhaQueSaiuDoBanco()
{
    gravaLinha();
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    // The line's rows go while the screen lists it: showing it again tells so instead of showing it empty.
    for (const QString& t :
         {QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
          QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
          QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"), QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
          QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio")})
        executa(Conexao(), QStringLiteral("DELETE FROM ") + t);
    // A change enables Cancel, and Cancel reads the stored line again, which is the moment when
    // the screen finds that it has gone.
    maos.digitaCelula(tela->TDBGridMovBeneficiada(), 0, Tela::QtdProducao, QStringLiteral("77"));
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro não encontrado.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    // The old figures must not stay on the screen: with the line gone, its substances are no
    // longer listed.
    QCOMPARE(tela->lstSubstancia()->count(), 0);
}

void TstFrmProducaoBeneficiadaMP::listaMostraALinhaAposExcluir()
{
    // Four lines, more than the list can show at once: with fewer there would be no scrolling, and
    // "in sight" would prove nothing.
    for (const qint64 produto : {kSinter, kPellet, qint64(4), qint64(5)}) {
        MovimentoBeneficiado m;
        m.estoqueInicial = 1;
        m.meses[F::QtdProducao][0] = 10;
        m.substancias = {{kSubFerro, std::nullopt, 1}};
        QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u, kHematitico, produto), m, {}));
    }
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    QTableView* visao = tela->TdbGridProdDados()->visao();
    // The low list gives no line's place to a horizontal scroll bar.
    QVERIFY(visao->verticalScrollBar()->isVisible());
    QVERIFY(!visao->horizontalScrollBar()->isVisible());
    visao->scrollTo(visao->model()->index(3, 1), QAbstractItemView::PositionAtTop);
    maos.clicaLinha(3);
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro excluído."));
    // The line the screen shows after the delete is the one the list points at, in sight.
    QCOMPARE(tela->TdbGridProdDados()->linhaAtual(), 0);
    // Position 2 as the user sees it is turned into the model's own column, since the two can
    // differ. A part of the cell in sight is enough for the check.
    const QModelIndex atual = visao->model()->index(0, visao->horizontalHeader()->logicalIndex(2));
    QVERIFY(visao->viewport()->rect().intersects(visao->visualRect(atual)));
    QVERIFY(atual.data().toString().startsWith(tela->cmbProdBeneficiado()->Text()));
}

void TstFrmProducaoBeneficiadaMP::teorEmGramasPorTonelada()
{
    // Gold's grade is given in grams per tonne: 150,5 kg in 1.806 t of sinter feed are 83,333 g/t.
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    m.meses[F::QtdProducao][0] = 1806;
    m.substancias = {{1, std::nullopt, 150.5}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    QCOMPARE(tela->rotulo(QStringLiteral("lblUnidTeor"))->text(), QStringLiteral("g/t Au"));
    // 150.5 kg are 150500 g, and 150500 / 1806 = 83.333. No grade was stored, nullopt, so the
    // figure comes from the contained quantity and the production.
    QCOMPARE(tela->txtResMedTeor()->txtValorMonetario()->text(), QStringLiteral("83,333"));
}

// The stock fields show whole units: a final stock of -0,4 shows as 0, and the save still refuses it as negative.
void TstFrmProducaoBeneficiadaMP::estoqueFinalNegativoMostradoZero()
{
    MovimentoBeneficiado m;
    // 0.6 + 1 - 2 = -0.4: the figures of the line agree with its final stock, which is stored
    // directly because the screen would refuse it.
    m.estoqueInicial = 0.6;
    m.estoqueFinal = -0.4;
    m.meses[F::QtdProducao][0] = 1;
    m.meses[F::QtdVenda][0] = 2;
    m.meses[F::ValorVenda][0] = 30;
    m.substancias = {{kSubFerro, 65.5, 0.65}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.clicaLinha(0);
    QCOMPARE(tela->txtEstFinal()->txtValorMonetario()->text(), QStringLiteral("0"));
    // Nothing is typed in this test, and a line merely shown has Save disabled. The line is opened
    // to changes from code so that the click reaches the checks.
    tela->habilitaAlteracao();
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()),
             QStringList{QStringLiteral("Valor do Estoque Final não pode ser negativo")});
    // The refused save leaves the fractions as stored, not the whole units the fields show.
    QCOMPARE(Unidas(QStringLiteral("SELECT EstoqueInicial, EstoqueFinal FROM tb_Mov_Producao_Beneficiada_Minerio")),
             QStringList{QStringLiteral("0.6|-0.4")});
}

void TstFrmProducaoBeneficiadaMP::unidadesAoLadoDosCampos()
{
    // The contained quantity's and the grade's units stand beside their fields, on the fields' line, and the widest
    // units of the catalogue and the widest figure the contained field takes show whole.
    Tela* tela = m_janela->abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Minério de Ferro Hematítico"));
    maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Sinter feed"));
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    maos.clica(QStringLiteral("cmdIncluirSubstancia"));
    // Each field is paired with the label of its unit, so both go through the same check and a
    // failure names the label with both positions.
    for (const auto& [campo, unidade] :
         {std::pair{tela->txtResMedCont(), "lblUnidContido"}, {tela->txtResMedTeor(), "lblUnidTeor"}}) {
        const QRect f = campo->geometry();
        const QRect u = tela->rotulo(QLatin1String(unidade))->geometry();
        // Beside means wholly to the right of the field and within its height. geometry() counts
        // from the parent widget, so the comparison holds as long as field and label have the same
        // parent.
        QVERIFY2(u.left() > f.right() && u.top() >= f.top() && u.bottom() <= f.bottom(),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 beside a field at %6,%7 %8x%9")
                                .arg(QLatin1String(unidade))
                                .arg(u.x())
                                .arg(u.y())
                                .arg(u.width())
                                .arg(u.height())
                                .arg(f.x())
                                .arg(f.y())
                                .arg(f.width())
                                .arg(f.height())));
    }
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // Iron's own units, "t Fe" and "% Fe", are short. The longer ones are set straight on the
    // labels, so no other substance has to be chosen.
    tela->rotulo(QStringLiteral("lblUnidContido"))->setText(QStringLiteral("t BaSO4"));
    tela->rotulo(QStringLiteral("lblUnidTeor"))->setText(QStringLiteral("% Nb2O5"));
    maos.digitaNumero(tela->txtResMedCont(), QStringLiteral("99999999999999"));
    QCOMPARE(tela->txtResMedCont()->txtValorMonetario()->text(), QStringLiteral("999.999.999.999,99"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    QLineEdit* texto = tela->txtResMedCont()->txtValorMonetario();
    // The layout check looks at the widgets; this one measures the text itself, which must fit
    // inside the field with more than 4 pixels to spare.
    QVERIFY(texto->fontMetrics().horizontalAdvance(texto->text()) < texto->contentsRect().width() - 4);
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstFrmProducaoBeneficiadaMP)
#include "tst_frmproducaobeneficiadamp.moc"
