// The raw-production projection screen driven as the user drives it: opening without projections, a projection of
// a mine's ore typed with its characteristics and by-products and stored, the checks' refusals, a stored row shown
// again and changed through its by-product list alone, the delete down to the last row, and leaving with changes.
#include "AjudaTela.h"
#include "BaseProducaoBruta.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "mining/projecao/frmProducaoBrutaProjCaract.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// Expected as the title of the refusal message in recusas(), so it has to match the screen's
// caption letter for letter, accents included.
const QString kLegenda = QStringLiteral("Projeção e Características da Produção Bruta");

// The report's stored projections and by-products, as "table:row".
QStringList Gravadas()
{
    // The sort numbers count the literal 'p' or 's' as column 1, so 2, 3, 4 are declarant, mine
    // and ore. By-products add rowid, which keeps the order they were stored in. Projections come
    // first, and nothing filters by report, so R2's row shows up in each result and count.
    return LinhasComNulo(QStringLiteral("SELECT 'p', MineradorCPF_CNPJ, IdMina, IdMinerio, CaracteristicaFisica, "
                                        "CaracteristicaQuimica, ProjecaoBrutaAnoMais1, ProjecaoBrutaAnoMais2, "
                                        "ProjecaoBrutaAnoMais3 FROM tb_Mov_Producao_Bruta_Projecao ORDER BY 2, 3, 4")) +
           Linhas(QStringLiteral("SELECT 's', MineradorCPF_CNPJ, IdMina, IdMinerio, IdSubstancia FROM "
                                 "tb_Mov_Producao_Bruta_Subproduto ORDER BY 2, 3, 4, rowid"));
}

// Stores a row behind the screen's back. Years two and three are fixed at 2 and 3 and the
// characteristics stay null, so Projecao(R2, 1, kMinerioT, 7) reads back as "<null>|<null>|7|2|3".
void Projecao(const ChaveRelatorio& r, qint64 mina, qint64 minerio, double ano1, const QList<qint64>& subprodutos = {})
{
    Sql(QStringLiteral(
            "INSERT INTO tb_Mov_Producao_Bruta_Projecao (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, "
            "ProjecaoBrutaAnoMais1, ProjecaoBrutaAnoMais2, ProjecaoBrutaAnoMais3) VALUES (?, ?, ?, ?, ?, 2, 3)"),
        {r.declarante, r.anoBase, mina, minerio, ano1});
    // Inserted in the order of the list given, which the rowid then preserves: {3, 1} is stored as
    // 3 first, then 1.
    for (const qint64 s : subprodutos)
        Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Subproduto VALUES (?, ?, ?, ?, ?)"),
            {r.declarante, r.anoBase, mina, minerio, s});
}

QStringList ItensCombo(const UCComboBox* combo)
{
    QStringList itens;
    for (int i = 0; i < combo->ListCount(); ++i)
        itens << combo->list(i);
    return itens;
}

// Adds to the general keyboard and mouse helper the gestures particular to this screen. It holds a
// plain pointer to one opened screen and owns nothing, so after closing and reopening a new one
// must be built on the new pointer.
struct Maos : Teclado {
    frmProducaoBrutaProjCaract* p;
    explicit Maos(frmProducaoBrutaProjCaract* t) : Teclado{t}, p(t) {}
    // Clicks into a year, empties it and types; leaving it with Tab formats it.
    void ano(int i, const QString& texto) const
    {
        QLineEdit* caixa = p->txtAno(i)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        // Selecting all and pressing Delete makes the typed text replace the old value; without it
        // "9" would be added to a shown "1.200.000".
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
    }
    void caracteristica(QPlainTextEdit* caixa, const QString& texto) const
    {
        // Unlike ano(), nothing is emptied first: a second call goes on from the cursor, which
        // caracteristicasDigitadas() relies on to fill the box up to its limit.
        caixa->setFocus(Qt::MouseFocusReason);
        teclas(caixa, texto);
    }
    void subproduto(const QString& nome) const
    {
        // The substance has to be chosen before the click, because the include button takes what
        // the combo shows at that moment.
        escolhe(QStringLiteral("cmbSubprodutos"), nome);
        clica(QStringLiteral("cmdIncluirSubproduto"));
    }
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so no
// test sees rows, messages or windows left by another. OperacaoForm is checked throughout: 1 while
// a new projection is being entered, 0 while a stored row is shown unchanged, 2 once that row has
// been altered.
class TstFrmProducaoBrutaProjCaract : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemProjecao();
    void projecaoDigitadaEGravada();
    void recusas();
    void linhaExistenteAoSairDoMinerio_data();
    void linhaExistenteAoSairDoMinerio();
    void caracteristicasDigitadas();
    void linhasArmazenadasMostradas();
    void subprodutoSoMarcaAlteracao();
    void exclusao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    frmProducaoBrutaProjCaract* abre() { return m_janela->abre<frmProducaoBrutaProjCaract>(R1); }
    // Texts of the messages recorded since the last limpa(), oldest first; a test that already
    // provoked some must clear them before comparing the list exactly.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before the window so that it is destroyed after it, the same order cleanup()
    // follows.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmProducaoBrutaProjCaract::init()
{
    // Order matters: the program first, then the base data, then R2's row, and the window last.
    // Tests add their own rows before abre() when the screen should find them on opening.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    // The other report's projection of the same mine and ore: nothing done on R1 touches it.
    Projecao(R2, 1, kMinerioT, 7);
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmProducaoBrutaProjCaract::cleanup()
{
    // The window goes first, since its screens may still use the program while they close.
    m_janela.reset();
    m_programa.reset();
}

void TstFrmProducaoBrutaProjCaract::abreSemProjecao()
{
    frmProducaoBrutaProjCaract* tela = abre();
    QCOMPARE(tela->OperacaoForm, 1);
    // One digit per toolbar button, 1 when enabled. This screen moves between "0100" for a new
    // projection, "1010" for a stored row shown and "0101" for a changed one.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // The three labels are the base year plus one, two and three: 2008 gives 2009, 2010 and 2011.
    QCOMPARE((QStringList{tela->lblAno(1)->text(), tela->lblAno(2)->text(), tela->lblAno(3)->text()}),
             (QStringList{"2009", "2010", "2011"}));
    // Both mines may carry raw production; the first is chosen with its first ore, the focus on the ore.
    QCOMPARE(tela->cmbUnidade()->ListCount(), 2);
    // In this screen cmbUnidade() lists the mines and cmbItem() the ores of the chosen mine, each
    // carrying its id as item data.
    QVERIFY(tela->cmbUnidade()->ListIndex() == 0 && tela->cmbItem()->ListIndex() == 0);
    QVERIFY(tela->cmbUnidade()->isEnabled());
    QVERIFY(TemFoco(tela->cmbItem()));
    // Enter in the mine's list moves on to the ore's.
    tela->cmbUnidade()->setFocus(Qt::TabFocusReason);
    // The key goes to the inner combo box, the widget that takes the keyboard, not to the control
    // wrapped around it.
    QTest::keyClick(tela->cmbUnidade()->cmbBox(), Qt::Key_Return);
    QVERIFY(TemFoco(tela->cmbItem()));
    QVERIFY(tela->TdbGridProdDados()->vazia());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    QVERIFY(m_janela->fechaTela());
    // A new projection with nothing typed into it does not count as changed, so closing asks
    // nothing.
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmProducaoBrutaProjCaract::projecaoDigitadaEGravada()
{
    frmProducaoBrutaProjCaract* tela = abre();
    Maos maos(tela);
    // The mine comes first because choosing it refills the ore list; an ore picked earlier could
    // be lost.
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Oeste"));
    // Each ore is followed by its unit in brackets, "(-)" when it has none. The next choice gives
    // just the name, without that suffix.
    QCOMPARE(ItensCombo(tela->cmbItem()),
             (QStringList{QStringLiteral("Cascalho  (-)"), QStringLiteral("Minério d'Ouro  (t)")}));
    maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Minério d'Ouro"));
    QCOMPARE(tela->lblUnidade(3)->text(), QStringLiteral("t"));
    maos.ano(1, QStringLiteral("1200000"));
    // Zero is a valid projection and is stored as 0; what the save refuses is an empty year, as
    // recusas() shows.
    maos.ano(2, QStringLiteral("0"));
    maos.ano(3, QStringLiteral("15"));
    // The outer spaces must survive: the row stored below holds " Granulado " as typed, while the
    // chemical characteristic made of blanks alone is stored as null.
    maos.caracteristica(tela->txtCaractFisica(), QStringLiteral(" Granulado "));
    maos.caracteristica(tela->txtCaractQuimica(), QStringLiteral("   "));
    maos.subproduto(QStringLiteral("PRATA"));
    maos.subproduto(QStringLiteral("OURO"));
    // A substance already listed is not listed twice, and the combo keeps it.
    maos.escolhe(QStringLiteral("cmbSubprodutos"), QStringLiteral("PRATA"));
    maos.clica(QStringLiteral("cmdIncluirSubproduto"));
    QCOMPARE(Itens(tela->lstSubprodutos()), (QStringList{"PRATA", "OURO"}));
    QCOMPARE(tela->cmbSubprodutos()->Text(), QStringLiteral("PRATA"));
    // Typing and adding by-products leave a new projection at 1; the change to 2 belongs to rows
    // already stored.
    QCOMPARE(tela->OperacaoForm, 1);

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    const QString r1 = R1.declarante;
    // By-products come back as 2 then 1, PRATA before OURO: the order they were added, not that of
    // their ids. R2's row for the same mine and ore is still 7, 2, 3.
    QCOMPARE(Gravadas(), (QStringList{"p|" + r1 + "|1|70001| Granulado |<null>|1200000|0|15",
                                      "p|22.222.222/0001-22|1|70001|<null>|<null>|7|2|3", "s|" + r1 + "|1|70001|2",
                                      "s|" + r1 + "|1|70001|1"}));
    // Shown again as stored, on the list's row, the key no longer open to change.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->cmbUnidade()->isEnabled() && !tela->cmbItem()->isEnabled());
    // The thousands dots belong to the display; the table holds plain 1200000.
    QCOMPARE(tela->txtAno(1)->Text(), QStringLiteral("1.200.000"));
    QCOMPARE(tela->TdbGridProdDados()->campo(QStringLiteral("IdMinerio")).toLongLong(), kMinerioT);
    QCOMPARE(tela->TdbGridProdDados()->campo(QStringLiteral("IdMina")).toLongLong(), 1);
    // The ore projected is no longer offered for the mine.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(ItensCombo(tela->cmbItem()), QStringList{QStringLiteral("Cascalho  (-)")});
}

void TstFrmProducaoBrutaProjCaract::recusas()
{
    frmProducaoBrutaProjCaract* tela = abre();
    Maos maos(tela);
    // With year one filled, years two and three are both missing. The check stops at the first, so
    // year two is painted and focused while year three keeps its normal colour.
    maos.ano(1, QStringLiteral("10"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(tela->txtAno(2)->BackColor(), CorErroCampo());
    QCOMPARE(tela->txtAno(3)->BackColor(), CorFundoCampo(tela->txtAno(3)));
    QVERIFY(TemFoco(tela->txtAno(2)));
    QCOMPARE(tela->OperacaoForm, 1);
    // Typing into the refused field gives it its colour back.
    maos.ano(2, QStringLiteral("20"));
    QCOMPARE(tela->txtAno(2)->BackColor(), CorFundoCampo(tela->txtAno(2)));

    // Every ore of every mine projected: empty lists, the mine refused first and only painted.
    m_programa->mensagens().responde({vbNo});
    // The typed years make closing ask about saving. The No queued beforehand discards them,
    // leaving R1 without rows before the three below are stored.
    QVERIFY(m_janela->fechaTela());
    Projecao(R1, 1, kMinerioT, 1);
    Projecao(R1, 1, kMinerioSemUnidade, 1);
    Projecao(R1, 2, kMinerioT, 1);
    tela = abre();
    // The refusal and the closing question are still recorded; without clearing them the exact
    // comparison below would fail.
    m_programa->mensagens().limpa();
    // With rows stored the screen opens on one of them, so New is needed to reach the empty lists.
    Maos(tela).botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbUnidade()->ListCount(), 0);
    Maos(tela).botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(tela->cmbUnidade()->BackColor(), CorErroCampo());
    // R1's three rows plus R2's one: the refused save added nothing.
    QCOMPARE(Gravadas().size(), 4);
}

void TstFrmProducaoBrutaProjCaract::linhaExistenteAoSairDoMinerio_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("carrega") << int(vbYes);
    QTest::newRow("recomeça") << int(vbNo);
}

void TstFrmProducaoBrutaProjCaract::linhaExistenteAoSairDoMinerio()
{
    QFETCH(int, resposta);
    frmProducaoBrutaProjCaract* tela = abre();
    // The ids are read from the lists instead of written down, so the test holds whichever mine
    // and ore come first.
    const qint64 mina = tela->cmbUnidade()->ItemData(0);
    const qint64 minerio = tela->cmbItem()->ItemData(0);
    // Another window stored the pair meanwhile: leaving the ore asks whether to show it.
    Projecao(R1, mina, minerio, 42);
    // The answer has to be queued before the focus moves, because leaving the ore is what raises
    // the question.
    m_programa->mensagens().responde({resposta});
    tela->txtAno(1)->txtValorMonetario()->setFocus(Qt::TabFocusReason);
    // QTRY_COMPARE keeps processing events until the message arrives or its time runs out, so the
    // question may come after the focus change itself.
    QTRY_COMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(textos(), QStringList{QStringLiteral("Projeção e Características existentes, deseja carregar os dados?")});
    if (resposta == vbYes) {
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(tela->txtAno(1)->Text(), QStringLiteral("42"));
        QVERIFY(!tela->cmbItem()->isEnabled());
        QCOMPARE(tela->TdbGridProdDados()->campo(QStringLiteral("IdMinerio")).toLongLong(), minerio);
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    } else {
        // Started over: the pair is no longer offered.
        QCOMPARE(tela->OperacaoForm, 1);
        // Any one of three outcomes will do: no ore chosen, another ore, or the same ore under
        // another mine. The index test stands first so that ItemData() is not asked for row -1.
        QVERIFY(tela->cmbItem()->ListIndex() < 0 ||
                tela->cmbItem()->ItemData(tela->cmbItem()->ListIndex()) != minerio ||
                tela->cmbUnidade()->ItemData(tela->cmbUnidade()->ListIndex()) != mina);
    }
}

void TstFrmProducaoBrutaProjCaract::caracteristicasDigitadas()
{
    frmProducaoBrutaProjCaract* tela = abre();
    Maos maos(tela);
    // Traced through: the double quote is dropped, the first apostrophe stays and the second is
    // dropped, leaving ab'cd.
    maos.caracteristica(tela->txtCaractFisica(), QStringLiteral("a\"b'c'd"));
    QCOMPARE(tela->txtCaractFisica()->toPlainText(), QStringLiteral("ab'cd"));
    // Enter starts a line; the box stops at 500 characters.
    QTest::keyClick(tela->txtCaractFisica(), Qt::Key_Return);
    // Five characters and the line break are already there, so 494 of the 600 x's fit and the rest
    // are cut off.
    maos.caracteristica(tela->txtCaractFisica(), QString(600, QLatin1Char('x')));
    QCOMPARE(tela->txtCaractFisica()->toPlainText().size(), frmProducaoBrutaProjCaract::kTamanhoCaracteristica);
    QVERIFY(tela->txtCaractFisica()->toPlainText().startsWith(QStringLiteral("ab'cd\nx")));
    QVERIFY(tela->blnAlteraCampo);
}

void TstFrmProducaoBrutaProjCaract::linhasArmazenadasMostradas()
{
    // The list in the order of the ores' names: mine 1's "Cascalho" first.
    Projecao(R1, 2, kMinerioT, 1200000, {2});
    Projecao(R1, 1, kMinerioSemUnidade, 5, {3, 1});
    // Projecao() always writes a 2 here, so the null needs its own update. It also reaches R2's
    // row of mine 1, which this test does not look at. A null year must show as an empty field,
    // not as 0.
    Sql(QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Projecao SET ProjecaoBrutaAnoMais2 = NULL WHERE IdMina = 1"));
    frmProducaoBrutaProjCaract* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->cmbUnidade()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->cmbItem()->Text(), QStringLiteral("Cascalho  (-)"));
    // An ore without a unit leaves the label empty, although the list shows "(-)" for it.
    QCOMPARE(tela->lblUnidade(1)->text(), QString());
    QCOMPARE(tela->txtAno(2)->Text(), QString());
    QCOMPARE(Itens(tela->lstSubprodutos()), (QStringList{"COBRE", "OURO"}));
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    // The focus through every field changes nothing.
    tela->txtAno(1)->txtValorMonetario()->setFocus(Qt::TabFocusReason);
    // focusWidget() is asked again on each turn because each Tab may have moved the focus.
    // Entering and leaving a field reformats it, and that must not pass for a change.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // Rows count from 0, so this is the second one, Mina Dois, though it was stored first.
    maos.clicaLinha(1);
    QCOMPARE(tela->cmbUnidade()->Text(), QStringLiteral("Mina Dois"));
    QCOMPARE(tela->txtAno(1)->Text(), QStringLiteral("1.200.000"));
    QCOMPARE(tela->lblUnidade(2)->text(), QStringLiteral("t"));
    QCOMPARE(Itens(tela->lstSubprodutos()), QStringList{"PRATA"});

    // Esc drops what was typed and shows the row again; leaving then asks nothing.
    maos.ano(1, QStringLiteral("9"));
    QCOMPARE(tela->OperacaoForm, 2);
    QTest::keyClick(tela->txtAno(1)->txtValorMonetario(), Qt::Key_Escape);
    QCOMPARE(tela->txtAno(1)->Text(), QStringLiteral("1.200.000"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmProducaoBrutaProjCaract::subprodutoSoMarcaAlteracao()
{
    Projecao(R1, 1, kMinerioT, 1, {1, 2, 3});
    frmProducaoBrutaProjCaract* tela = abre();
    Maos maos(tela);
    // Several removed in one click: the row is changed and leaving asks to save it.
    tela->lstSubprodutos()->item(0)->setSelected(true);
    // The two selected rows are not neighbours: removing row 0 shifts row 2 to row 1, so a removal
    // that went by stale positions would leave the wrong substance.
    tela->lstSubprodutos()->item(2)->setSelected(true);
    maos.clica(QStringLiteral("cmdExcluirSubproduto"));
    QCOMPARE(Itens(tela->lstSubprodutos()), QStringList{"PRATA"});
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), (QStringList{QStringLiteral("Salvar alterações?"), QStringLiteral("Registro alterado.")}));
    // Read from the table, since the list alone would not prove that ids 1 and 3 were deleted with
    // the save.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdSubstancia FROM tb_Mov_Producao_Bruta_Subproduto WHERE AnoBaseZev = "
                                   "'2008' AND MineradorCPF_CNPJ = ?"),
                    {R1.declarante}),
             QStringList{"2"});
}

void TstFrmProducaoBrutaProjCaract::exclusao()
{
    Projecao(R1, 1, kMinerioT, 1, {1});
    Projecao(R1, 2, kMinerioT, 2, {2});
    frmProducaoBrutaProjCaract* tela = abre();
    Maos maos(tela);
    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    // Two projections with one by-product each, plus R2's row, make 5. A confirmed delete takes
    // the projection and its by-product together, hence 3 further down.
    QCOMPARE(Gravadas().size(), 5);

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Registro excluído.")}));
    // The row left is shown.
    QCOMPARE(Gravadas().size(), 3);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 1);
    // Which of the two rows went first is not assumed: the screen is compared with the grid, then
    // year one with the table. Values 1 and 2 have no thousands dots, so text and number agree.
    QCOMPARE(tela->cmbUnidade()->ItemData(tela->cmbUnidade()->ListIndex()),
             tela->TdbGridProdDados()->campo(QStringLiteral("IdMina")).toLongLong());
    QCOMPARE(QStringList{tela->txtAno(1)->Text()},
             Linhas(QStringLiteral("SELECT ProjecaoBrutaAnoMais1 FROM tb_Mov_Producao_Bruta_Projecao WHERE "
                                   "MineradorCPF_CNPJ = ?"),
                    {R1.declarante}));

    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(Gravadas(), QStringList{"p|22.222.222/0001-22|1|70001|<null>|<null>|7|2|3"});
    // With its last row gone the screen returns to the state it has when opened without
    // projections, first mine and ore chosen again.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbUnidade()->ListIndex() == 0 && tela->cmbItem()->ListIndex() == 0);

    // Delete is off; run from code it tells there is nothing to delete.
    m_programa->mensagens().limpa();
    // Called directly because a disabled button takes no click; the handler must refuse by itself,
    // returning false.
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(textos(), QStringList{QStringLiteral("Não há registros a serem excluídos.")});
    QVERIFY(!tela->botao(TelaCapitulo::BotaoExcluir)->isEnabled());
}

void TstFrmProducaoBrutaProjCaract::saidaComAlteracoes_data()
{
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    // Rows expected in Gravadas() afterwards. It is 1 in each case, R2's own row, as none of these
    // ways out stores anything.
    QTest::addColumn<int>("linhas");
    const QString salvar = QStringLiteral("Salvar alterações?");
    // Cancel and No both leave the table alone; they differ in whether the screen closes.
    QTest::newRow("cancelar") << QList<int>{vbCancel} << false << QStringList{salvar} << 1;
    QTest::newRow("não") << QList<int>{vbNo} << true << QStringList{salvar} << 1;
    // A refused save keeps the screen open on the field it marked.
    QTest::newRow("sim, recusada") << QList<int>{vbYes} << false
                                   << QStringList{salvar, QStringLiteral("Campo obrigatório não informado.")} << 1;
}

void TstFrmProducaoBrutaProjCaract::saidaComAlteracoes()
{
    QFETCH(QList<int>, respostas);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    QFETCH(int, linhas);
    frmProducaoBrutaProjCaract* tela = abre();
    // Filling just year one makes the screen changed yet unfit to save, so the Yes case ends in a
    // refusal on year two.
    Maos(tela).ano(1, QStringLiteral("10"));
    for (const int r : respostas)
        m_programa->mensagens().responde({r});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(), mensagens);
    QCOMPARE(Gravadas().size(), linhas);
    if (!fecha && respostas.first() == vbYes)
        QVERIFY(TemFoco(tela->txtAno(2)));
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstFrmProducaoBrutaProjCaract)
#include "tst_frmproducaobrutaprojcaract.moc"
