// The mining cost screen driven as the user drives it: opening without groups, a group composed from the ore list
// with every cost item typed and its figures checked by hand, the substance rule while ticking, the joint
// declaration with beneficiation, the refusals before saving, a stored group shown and changed, a group
// dissolved, and leaving with changes.
#include "BaseCustoLavra.h"
#include "JanelaTeste.h"
#include "MaosCusto.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "mining/custo/frmCustoLavraMina.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// The caption is expected both as the window title and as the title of the refusal messages.
const QString kLegenda = QStringLiteral("Custo da Lavra");
// Expected for each kind of missing entry tested here: no ore, no cost, no price where there are
// sales, and the joint declaration left unanswered.
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
// Short names for the two figure columns. On the cost sheet the amounts are typed in cV and cU
// shows the amount divided by the production; on the price grid the price itself is typed in cU.
constexpr int cV = frmCustoLavraMina::cValor;
constexpr int cU = frmCustoLavraMina::cUnitario;

// The user's hands on the mining cost screen.
struct MaosLavra : MaosCusto {
    // Gives the shared cost-screen helper this screen's tick column, the one the ore rows are
    // marked in.
    explicit MaosLavra(frmCustoLavraMina* t) : MaosCusto(t, frmCustoLavraMina::cMarca) {}
};

// The rows of a statement over report R1, whose key it takes as its two values.
QStringList LinhasR1(const QString& sql)
{
    // The two values are bound by position, so a statement passed here needs exactly two
    // placeholders, the declarant first and the base year second. Each row comes back as one
    // string with its columns joined by "|".
    return Linhas(sql, {R1.declarante, R1.anoBase});
}

QStringList CustosGravados()
{
    // Gives group|cost|value. The ORDER BY matters because the tests compare whole lists and also
    // take first() and last(), which would otherwise depend on the order the database happens to
    // return.
    return LinhasR1(QStringLiteral("SELECT IdGrupoMinerio, IdCusto, Custo FROM tb_Mina_Minerador_Grupo_Minerio_Custo "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdGrupoMinerio, IdCusto"));
}

QStringList GruposGravados()
{
    // ifnull keeps three answers apart in the expected text: "nulo" when the beneficiation
    // question did not apply, "0" for "Não" and "-1" for "Sim".
    return LinhasR1(QStringLiteral("SELECT IdMina, IdGrupoMinerio, DescGrupoMinerio, Producao, "
                                   "ifnull(CustoBeneficiamento, 'nulo') FROM tb_Mina_Minerador_Grupo_Minerio "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdMina, IdGrupoMinerio"));
}

// A stored group of line A with two costs, a price and the answer "Não".
void GrupoGravado()
{
    NovoGrupo g;
    g.denominacao = QStringLiteral("Minério d'Ouro");
    g.producao = 1000;
    g.custoBeneficiamento = QStringLiteral("0");
    // The sub-totals are stored as costs of their own and have to agree with their items: 1234.5 +
    // 765.5 = 2000 under cost 4, and 100 for cost 5 repeated under cost 9. The total is therefore
    // 2100, or 2,1000 per unit over 1000 produced.
    g.custos = {{1, 1234.5}, {2, 765.5}, {4, 2000}, {5, 100}, {9, 100}};
    g.precoVenda = 12.5;
    // Line A appears in the ore list as two rows, one per substance; mid(0, 1) passes just the
    // first entry that LinhasDe returns.
    g.linhas = LinhasDe(R1, kLinhaA).mid(0, 1);
    qint64 grupo = 0;
    QVERIFY(IncluiGrupoCusto(R1, 1, g, grupo));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. A typical test seeds report R1, opens the screen with abre(), acts
// through a MaosLavra, then checks three things: the widgets, the messages collected so far and
// the rows read back by SQL. Tests share no state, since init() rebuilds the program, the data and
// the window.
class TstFrmCustoLavraMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemGrupos();
    void grupoComTodosOsItens();
    void substanciaDiferenteRecusada();
    void declaracaoConjunta();
    void recusas_data();
    void recusas();
    void precoGravadoComoDigitado_data();
    void precoGravadoComoDigitado();
    void outraMinaLimpaComposicao();
    void grupoGravadoMostradoEAlterado();
    void grupoSemCustosNaoHerdaValores();
    void grupoDissolvido();
    void teclasDaTela();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void precoDoGrupoGravado_data();
    void precoDoGrupoGravado();

private:
    frmCustoLavraMina* abre();
    QStringList textos() const;

    // Declared before m_janela, so that even implicit destruction, which runs in reverse order,
    // takes the window down first.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmCustoLavraMina::init()
{
    // Runs before each test and each data row. The order counts: the program object comes first,
    // then the base data, then the window that will hold the screen.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCustoLavra();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmCustoLavraMina::cleanup()
{
    // The reverse of init(): the window goes while the program object still exists.
    m_janela.reset();
    m_programa.reset();
}

frmCustoLavraMina* TstFrmCustoLavraMina::abre()
{
    // Stored groups have to be inserted before this call, because the screen opens on what the
    // report already holds. Tests don't delete the returned pointer; the screen is opened and
    // closed through m_janela.
    return m_janela->abre<frmCustoLavraMina>(R1);
}

QStringList TstFrmCustoLavraMina::textos() const
{
    // The list grows through the whole test, so a comparison with a full list also proves that no
    // other message appeared up to that point, while last() looks at the newest one alone.
    return Textos(m_programa->mensagens());
}

void TstFrmCustoLavraMina::abreSemGrupos()
{
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // Three toolbar states recur in these tests: "0100" for a new group not yet touched, "0101"
    // once something has changed, and "1010" while a stored group is shown unchanged.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // OperacaoForm is 1 while a new group is being composed and 2 once a stored group is being
    // changed.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(tela->UccmbMina()->ListCount(), 2);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    // The sheet's fixed rows, every item of the catalogue with the sub-totals in place.
    QCOMPARE(tela->xaItensCusto()->linhas(), 8);
    QCOMPARE(maos.celula(3, frmCustoLavraMina::cDescricao), QStringLiteral("Sub-total direto"));
    QCOMPARE(maos.celula(7, frmCustoLavraMina::cDescricao), QStringLiteral("Sub-total indireto"));
    // The whole sheet shows without scrolling.
    QTableView* folha = MaosCusto::visao(tela->TDBGrid1());
    // Row 7 is the last one, so if its rightmost figure lies wholly inside the viewport, nothing
    // at the bottom of the sheet is cut off.
    QVERIFY(folha->viewport()->rect().contains(folha->visualRect(folha->model()->index(7, cU))));
    QCOMPARE(maos.total(), QStringLiteral("0,00"));
    QCOMPARE(maos.unitario(), QStringLiteral("0,0000"));
    QCOMPARE(tela->xaPrecoVenda()->texto(0, cU), QStringLiteral("0,00"));
    QCOMPARE(tela->xaPrecoVenda()->texto(0, frmCustoLavraMina::cDescricao),
             QStringLiteral("Preço Médio de Venda (FOB - MINA)"));
    // No ore is ticked yet, so neither the costs nor the beneficiation question can be answered.
    QVERIFY(!tela->TDBGrid1()->isEnabled());
    QVERIFY(!tela->fraCustosBeneficiamento()->isEnabled());
    QVERIFY(tela->TDBGMineriosII()->isHidden());
    // The ore list of the first mine: one row per substance of each free line.
    QCOMPARE(tela->xaMinerios()->linhas(), 5);
    VERIFICA_LAYOUT(tela);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmCustoLavraMina::grupoComTodosOsItens()
{
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    maos.escolheLinhas({0});
    // Ticking one substance ticks the whole line.
    QCOMPARE(maos.marcas(), QStringLiteral("xx..."));
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
    QCOMPARE(maos.producao(), QStringLiteral("1.000,00"));
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/t"));
    QVERIFY(tela->TDBGrid1()->isEnabled());
    // Line A has no beneficiation movement in the base data, so the question stays closed and the
    // cost sheet opens at once.
    QVERIFY(!tela->fraCustosBeneficiamento()->isEnabled());
    // Cost items are whole reais: the comma is refused, and the decimal typed after it.
    maos.digitaCustos({"1200,5", "600", "300", "", "150", "90", "0"});
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1200"));
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // Figures by hand: direct 2.100, indirect 240, total 2.340 over 1.000 produced.
    QCOMPARE(maos.celula(3, cV), QStringLiteral("2.100,00"));
    QCOMPARE(maos.celula(7, cV), QStringLiteral("240,00"));
    QCOMPARE(maos.total(), QStringLiteral("2.340"));
    QCOMPARE(maos.unitario(), QStringLiteral("2,3400"));
    // Each unit figure is the amount over the production of 1.000: 1200 gives 1,20 and 90 gives
    // 0,09. The item typed as zero shows a bare "0".
    QCOMPARE(maos.celula(0, cU), QStringLiteral("1,20"));
    QCOMPARE(maos.celula(5, cU), QStringLiteral("0,09"));
    QCOMPARE(maos.celula(6, cU), QStringLiteral("0"));
    QCOMPARE(maos.celula(3, cU), QStringLiteral("2,10"));
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // "nulo" because the beneficiation question was never open for this group.
    QCOMPARE(GruposGravados(), QStringList{QStringLiteral("1|1|Minério d'Ouro|1000|nulo")});
    // Cost 4 is the direct sub-total (1200 + 600 + 300) and cost 9 the indirect one (150 + 90).
    // The item typed as zero leaves no row, nor does the price, for which nothing was typed.
    QCOMPARE(CustosGravados(),
             (QStringList{"1|1|1200", "1|2|600", "1|3|300", "1|4|2100", "1|5|150", "1|6|90", "1|9|240"}));
    // After saving, the screen shows the group as a stored one: the ore name gains its unit and
    // the mine can no longer be changed.
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->TDBGridCusto()->totalRegistros(), 1);
    QCOMPARE(tela->TDBGridCusto()->campo(QStringLiteral("TotalCusto")).toString(), QStringLiteral("2.340,0000"));
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro (t)"));
    QVERIFY(!tela->UccmbMina()->isEnabled());
    VERIFICA_LAYOUT(tela);
}

void TstFrmCustoLavraMina::substanciaDiferenteRecusada()
{
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    // Line C (another ore, one substance) cannot join line A (two substances).
    maos.escolheLinhas({0, 4});
    QCOMPARE(textos(), QStringList{QStringLiteral("Não é possível selecionar mais de um minério cuja substância "
                                                  "associada seja diferente da anterior.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(maos.marcas(), QStringLiteral("xx..."));
    // The same ore on another title joins it.
    maos.escolheLinhas({2});
    QCOMPARE(maos.marcas(), QStringLiteral("xxxx."));
    QCOMPARE(maos.producao(), QStringLiteral("1.500,00"));
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
}

void TstFrmCustoLavraMina::declaracaoConjunta()
{
    // A treated quantity on line A is what turns the beneficiation question on. It is inserted
    // before the screen opens.
    MensalCusto(R1, kLinhaA, QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), QStringLiteral("QtdTratamento"), 40);
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    maos.escolheLinhas({0});
    QVERIFY(tela->blnMovimentoBeneficiamento());
    QVERIFY(tela->fraCustosBeneficiamento()->isEnabled());
    // While the question is open and unanswered the cost sheet stays closed, since "Sim" means
    // that no separate mining costs are declared.
    QVERIFY(!tela->TDBGrid1()->isEnabled());
    // Unanswered, the group is refused.
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QTest::mouseClick(tela->OptNao(), Qt::LeftButton);
    QVERIFY(tela->TDBGrid1()->isEnabled());
    maos.digitaCustos({"500"});
    // "Sim" with costs typed asks first; No keeps them.
    m_programa->mensagens().responde({vbNo});
    QTest::mouseClick(tela->OptSim(), Qt::LeftButton);
    QCOMPARE(textos().last(), QStringLiteral("Os dados contidos Custos serão excluídos. Deseja continuar?"));
    // Refusing the deletion has to put the choice back on "Não" as well; otherwise the typed costs
    // would sit under an answer that excludes them.
    QVERIFY(tela->OptNao()->isChecked());
    QCOMPARE(maos.total(), QStringLiteral("500"));
    m_programa->mensagens().responde({vbYes});
    QTest::mouseClick(tela->OptSim(), Qt::LeftButton);
    QVERIFY(tela->OptSim()->isChecked());
    // Accepting clears the sheet and closes it again, so no cost can be left behind under "Sim".
    QCOMPARE(maos.total(), QStringLiteral("0,00"));
    QVERIFY(!tela->TDBGrid1()->isEnabled());
    // No cost and no price: stored with the answer.
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    // "-1" is the stored form of "Sim". The group is accepted without costs here, whereas with no
    // beneficiation movement the same empty sheet is refused.
    QCOMPARE(GruposGravados(), QStringList{QStringLiteral("1|1|Minério d'Ouro|1000|-1")});
    QCOMPARE(CustosGravados(), QStringList());
    // Shown again: "Sim" chosen and the sheet closed.
    QVERIFY(tela->OptSim()->isChecked());
    QVERIFY(!tela->TDBGrid1()->isEnabled());
}

void TstFrmCustoLavraMina::recusas_data()
{
    QTest::addColumn<QList<int>>("linhas");
    QTest::addColumn<QStringList>("custos");
    QTest::addColumn<bool>("vendas");
    // Object name of the control expected to be painted in the error colour.
    QTest::addColumn<QString>("marcado");
    QTest::newRow("no ore") << QList<int>{} << QStringList{} << false << QStringLiteral("TxtMinerio");
    QTest::newRow("no cost") << QList<int>{0} << QStringList{} << false << QStringLiteral("TDBGrid1");
    // The cost of 5 gets past the cost check, so the refusal can come from the missing price
    // alone.
    QTest::newRow("sales without price") << QList<int>{0} << QStringList{"5"} << true << QStringLiteral("TDBGrid2");
}

void TstFrmCustoLavraMina::recusas()
{
    QFETCH(QList<int>, linhas);
    QFETCH(QStringList, custos);
    QFETCH(bool, vendas);
    QFETCH(QString, marcado);
    // The sale has to belong to a line of the group being composed; line A is the one ticked in
    // that data row.
    if (vendas)
        MensalCusto(R1, kLinhaA, QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("ValorVenda"), 10);
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    if (!linhas.isEmpty())
        maos.escolheLinhas(linhas);
    maos.digitaCustos(custos);
    // Calls the handler directly, so the check on saving is reached whatever state the toolbar
    // button is in.
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    // A refused save writes nothing and leaves the screen composing the same new group, ready for
    // the missing entry.
    QCOMPARE(GruposGravados(), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
    if (marcado == QLatin1String("TxtMinerio")) {
        QCOMPARE(tela->TxtMinerio()->palette().color(QPalette::Base), CorErroCampo());
    } else {
        auto* grade = tela->findChild<GradeMatriz*>(marcado);
        // The marked column is the one the user has to fill in: the amount on the cost sheet, the
        // unit column on the price grid.
        QCOMPARE(grade->coluna(marcado == QLatin1String("TDBGrid1") ? cV : cU).corFundo, CorErroCampo());
    }
    // With the price typed the group passes.
    if (vendas) {
        maos.digitaCelula(tela->TDBGrid2(), 0, cU, QStringLiteral("1,5"));
        tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
        QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
        // The price is stored among the costs under number 8. It comes last here because the
        // indirect sub-total, number 9, is zero and has no row.
        QCOMPARE(CustosGravados().last(), QStringLiteral("1|8|1.5"));
    }
}

void TstFrmCustoLavraMina::precoGravadoComoDigitado_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<QString>("mostrado");
    // clang-format off
    QTest::newRow("six decimals") << "12,123456" << "12.123456" << "12,123456";
    // Rounded to four decimals this price would be zero and, with sales on the line, would be
    // refused as missing.
    QTest::newRow("below the fourth decimal") << "0,00004" << "0.000040" << "0,00004";
    // 1,0000005 sits halfway at the sixth decimal and goes up to 1.000001, both in the table and
    // on the screen.
    QTest::newRow("a seventh decimal rounds") << "1,0000005" << "1.000001" << "1,000001";
    // clang-format on
}

// The sale price is stored with the decimals it is shown and checked with, and checked as stored.
void TstFrmCustoLavraMina::precoGravadoComoDigitado()
{
    QFETCH(QString, digitado);
    // With a sale on line A the price is compulsory, so each typed value also has to pass the
    // check for a missing price.
    MensalCusto(R1, kLinhaA, QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("ValorVenda"), 10);
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    maos.escolheLinhas({0});
    maos.digitaCustos({"5"});
    maos.digitaCelula(tela->TDBGrid2(), 0, cU, digitado);
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // join turns the result into one string to match the QString column; a second price row would
    // show up as an extra value after a comma.
    QTEST(LinhasR1(QStringLiteral("SELECT printf('%.6f', Custo) FROM tb_Mina_Minerador_Grupo_Minerio_Custo "
                                  "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdCusto = 8"))
              .join(u','),
          "gravado");
    QTEST(tela->xaPrecoVenda()->texto(0, cU), "mostrado");
}

// Another mine takes away what was composed for the previous one.
void TstFrmCustoLavraMina::outraMinaLimpaComposicao()
{
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    maos.escolheLinhas({0});
    maos.digitaCustos({"500"});
    QCOMPARE(maos.producao(), QStringLiteral("1.000,00"));
    QCOMPARE(maos.total(), QStringLiteral("500"));
    // The composition is dropped without a question, although costs were typed: the only message
    // in the whole test is the one for the save below.
    maos.escolhe(QStringLiteral("UccmbMina"), QStringLiteral("Mina Dois"));
    QCOMPARE(tela->TxtMinerio()->text(), QString());
    QCOMPARE(maos.producao(), QString());
    QCOMPARE(tela->xaProducao()->texto(0, cU), QString());
    // With no ore chosen there is no unit of production, so the heading ends at the slash.
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.total(), QStringLiteral("0,00"));
    QCOMPARE(maos.unitario(), QStringLiteral("0,0000"));
    QVERIFY(!tela->TDBGrid1()->isEnabled());
    // The second mine offers a single row, not ticked.
    QCOMPARE(maos.marcas(), QStringLiteral("."));
    // The new mine's line composes its own group.
    maos.escolheLinhas({0});
    QCOMPARE(maos.producao(), QStringLiteral("200,00"));
    maos.digitaCustos({"7"});
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // The group is stored under mine 2 with that mine's 200, which shows that nothing of the first
    // mine's 1.000 was carried over.
    QCOMPARE(GruposGravados(), QStringList{QStringLiteral("2|1|Minério d'Ouro|200|nulo")});
    // The 7 typed and the direct sub-total made from it; the indirect side is zero and is not
    // stored.
    QCOMPARE(CustosGravados(), (QStringList{"1|1|7", "1|4|7"}));
}

void TstFrmCustoLavraMina::grupoGravadoMostradoEAlterado()
{
    GrupoGravado();
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro (t)"));
    // A stored production is shown with four decimals, while one being composed from ticked rows
    // is shown with two.
    QCOMPARE(maos.producao(), QStringLiteral("1.000,0000"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1.234,50"));
    // Cost 3 has no row in the stored group, so its cell shows zero.
    QCOMPARE(maos.celula(2, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.celula(3, cV), QStringLiteral("2.000,00"));
    // Direct 2.000 plus indirect 100; divided by 1.000 this gives the 2,1000 below.
    QCOMPARE(maos.total(), QStringLiteral("2.100"));
    QCOMPARE(maos.unitario(), QStringLiteral("2,1000"));
    QCOMPARE(tela->xaPrecoVenda()->texto(0, cU), QStringLiteral("12,50"));
    QVERIFY(tela->OptNao()->isChecked());
    QVERIFY(!tela->UccmbMina()->isEnabled());
    // The locked mine list holds the group's mine alone, not every mine of the report.
    QCOMPARE(tela->UccmbMina()->ListCount(), 1);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/t"));
    // A cost cleared and another typed; the price changed.
    maos.digitaCelula(tela->TDBGrid1(), 1, cV, QStringLiteral("0"));
    maos.digitaCelula(tela->TDBGrid1(), 2, cV, QStringLiteral("66"));
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    // The item set to zero loses its row, cost 3 gains one, and the direct sub-total is worked out
    // afresh: 1234.5 + 66 = 1300.5. The price, which these steps do not touch, stays at 12.5.
    QCOMPARE(CustosGravados(), (QStringList{"1|1|1234.5", "1|3|66", "1|4|1300.5", "1|5|100", "1|8|12.5", "1|9|100"}));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
}

void TstFrmCustoLavraMina::grupoSemCustosNaoHerdaValores()
{
    GrupoGravado();
    NovoGrupo semCustos;
    semCustos.denominacao = QStringLiteral("Minério d'Ouro");
    semCustos.producao = 200;
    semCustos.custoBeneficiamento = QStringLiteral("0");
    // Line D belongs to the second mine, so the two groups differ in mine as well as in figures.
    semCustos.linhas = LinhasDe(R1, kLinhaD);
    qint64 grupo = 0;
    QVERIFY(IncluiGrupoCusto(R1, 2, semCustos, grupo));
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    // The screen opens on the first group. Its figures have to be on the sheet before the switch,
    // or the test could not tell whether they were left over.
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1.234,50"));
    // Picking the other group in the list shows its own figures, and keeps its mine.
    QTableView* lista = tela->TDBGridCusto()->visao();
    // A real click at the centre of the second row's first cell, so the group changes through the
    // list's own selection, as it does for the user.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(1, 0)).center());
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina Dois"));
    // The group has no cost rows at all, so each cell has to be reset when it is shown; filling in
    // just the stored costs would leave 1.234,50 here.
    QCOMPARE(maos.celula(0, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.celula(3, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.total(), QStringLiteral("0"));
    QCOMPARE(tela->xaPrecoVenda()->texto(0, cU), QStringLiteral("0,00"));
    QVERIFY(!tela->UccmbMina()->isEnabled());
    QVERIFY(tela->OptNao()->isChecked());
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
}

void TstFrmCustoLavraMina::grupoDissolvido()
{
    GrupoGravado();
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    // Queued first, because the button raises the confirmation before anything is deleted.
    m_programa->mensagens().responde({vbYes});
    maos.botaoBarra(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(GruposGravados(), QStringList());
    QCOMPARE(CustosGravados(), QStringList());
    // The lines tied to the group are kept in a table of their own, and these rows have to go too
    // for the ore to be free for another group.
    QCOMPARE(LinhasR1(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe "
                                     "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")),
             QStringList{"0"});
    // With no group left, the screen returns to composing a new one, in the same state as when it
    // opens on a report without groups.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    // The line is offered again, and the mine list holds every mine with production again.
    QCOMPARE(tela->xaMinerios()->linhas(), 5);
    QVERIFY(tela->UccmbMina()->isEnabled());
    QCOMPARE(tela->UccmbMina()->ListCount(), 2);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
}

void TstFrmCustoLavraMina::teclasDaTela()
{
    GrupoGravado();
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("7"));
    // Esc has no command here: the change stays.
    QTest::keyClick(MaosCusto::visao(tela->TDBGrid1()), Qt::Key_Escape);
    QCOMPARE(maos.celula(0, cV), QStringLiteral("7"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // Undo shows the stored group again; Enter in the mine list of a new group moves on, as Tab does.
    maos.botaoBarra(TelaCapitulo::BotaoCancelar);
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1.234,50"));
    maos.botaoBarra(TelaCapitulo::BotaoNovo);
    // The mine list is enabled here because a new group is being composed; with a stored group
    // shown it is disabled and could not take the focus.
    QComboBox* minas = tela->UccmbMina()->cmbBox();
    minas->setFocus(Qt::OtherFocusReason);
    // Focus may arrive only after events have been processed, so both focus checks wait for it
    // instead of testing once.
    QTRY_VERIFY(minas->hasFocus());
    QTest::keyClick(minas, Qt::Key_Return);
    QTRY_VERIFY(!minas->hasFocus());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmCustoLavraMina::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("custos");
    // Cancel keeps the screen open with nothing saved; No closes it and the stored 1234.5 stays;
    // Yes saves the typed 7 and then closes.
    QTest::newRow("cancel") << int(vbCancel) << false << QStringList{"1|1|1234.5"};
    QTest::newRow("no") << int(vbNo) << true << QStringList{"1|1|1234.5"};
    QTest::newRow("yes") << int(vbYes) << true << QStringList{"1|1|7"};
}

void TstFrmCustoLavraMina::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QStringList, custos);
    GrupoGravado();
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("7"));
    // The question on leaving depends on there being a change, so the flag is checked before
    // closing.
    QVERIFY(tela->blnAlteraCampo);
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    // The question has to come first; a save made after Yes may add messages of its own, which are
    // not checked here.
    QCOMPARE(textos().first(), QStringLiteral("Salvar alterações?"));
    QCOMPARE(CustosGravados().first(), custos.first());
}

void TstFrmCustoLavraMina::precoDoGrupoGravado_data()
{
    QTest::addColumn<bool>("todasAgrupadas");
    QTest::addColumn<double>("precoGravado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("precos");
    // Line C, outside every group, has sales; line A of the group shown has none.
    QTest::newRow("another line sold") << false << 0.0 << QStringList{"Registro alterado."} << QStringList{"1|0"};
    // Every line of the mine is grouped, and the group's own line is sold.
    QTest::newRow("its line sold") << true << 3.0 << QStringList{k109} << QStringList{"1|3"};
}

// A stored group's price is called for by the sales of its own lines, whatever the mine's other lines sell.
void TstFrmCustoLavraMina::precoDoGrupoGravado()
{
    QFETCH(bool, todasAgrupadas);
    QFETCH(double, precoGravado);
    // Puts the sale either on the group's own line A or on line C, which g does not contain.
    MensalCusto(R1, todasAgrupadas ? kLinhaA : kLinhaC, QStringLiteral("tb_Mov_Producao_Bruta_Venda"),
                QStringLiteral("ValorVenda"), 10);
    NovoGrupo g;
    g.denominacao = QStringLiteral("Minério d'Ouro");
    g.producao = 1000;
    g.custoBeneficiamento = QStringLiteral("0");
    g.custos = {{1, 10}, {4, 10}};
    g.precoVenda = precoGravado;
    g.linhas = LinhasDe(R1, kLinhaA).mid(0, 1);
    // Same figures as g but holding lines B and C, so that together the two groups take up the
    // whole of mine 1.
    NovoGrupo resto = g;
    resto.linhas = LinhasDe(R1, kLinhaB).mid(0, 1) + LinhasDe(R1, kLinhaC);
    qint64 grupo = 0;
    // Included first so that it becomes group 1, the number the final statement selects.
    QVERIFY(IncluiGrupoCusto(R1, 1, g, grupo));
    if (todasAgrupadas)
        QVERIFY(IncluiGrupoCusto(R1, 1, resto, grupo));
    frmCustoLavraMina* tela = abre();
    MaosLavra maos(tela);
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro (t)"));
    // A changed cost makes sure there is something to save in both cases, whatever happens to the
    // price.
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("99"));
    maos.digitaCelula(tela->TDBGrid2(), 0, cU, QStringLiteral("0"));
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QTEST(textos(), "mensagens");
    QTEST(LinhasR1(QStringLiteral("SELECT IdGrupoMinerio, Custo FROM tb_Mina_Minerador_Grupo_Minerio_Custo "
                                  "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdGrupoMinerio = 1 "
                                  "AND IdCusto = 8")),
          "precos");
}

// Supplies main() with the application object the widgets need. The .moc include below it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstFrmCustoLavraMina)
#include "tst_frmcustolavramina.moc"
