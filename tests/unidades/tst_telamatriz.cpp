// The water balance and energy matrix chapters driven as the user drives them: a water balance over a mine and a
// plant with its own capture, an energy matrix with own generation and its totals, the refusals, deletion, and
// leaving with changes.
#include "AjudaTela.h"
#include "BaseAgrupamentoUnidades.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/dadosbasicos/RegistroMina.h"
#include "platform/Mensagens.h"
#include "unidades/matriz/TelaMatriz.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// The balance grid's base-year column. The three projections follow it, so cAno + 3 is the last
// one, stored as ProjecaoAnoBase03.
constexpr int cAno = TelaMatriz::bAnoBase;

// Drives one screen through clicks and keys on its own widgets, so that a test passes through the
// same editors and handlers as a user. It keeps a plain pointer to the screen it was made for: a
// test that closes and reopens the window makes a new Maos. A check that fails in one of these
// helpers returns from the helper alone, and the test runs on, already marked as failed.
struct Maos : Teclado {
    TelaMatriz* matriz;
    explicit Maos(TelaMatriz* t) : Teclado{t}, matriz(t) {}

    QListWidget* lista(const char* nome) const { return matriz->lista(QLatin1String(nome)); }
    // Serves both directions: from a list of units with cmdAdicionar, from lstMatriz with
    // cmdRemover. The text must match a whole item, and the first match is taken.
    void move(const char* nome, const QString& texto, const char* botao) const
    {
        QListWidget* l = lista(nome);
        const QList<QListWidgetItem*> achados = l->findItems(texto, Qt::MatchExactly);
        QVERIFY2(!achados.isEmpty(), qPrintable(texto));
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(achados.first()).center());
        clica(QLatin1String(botao));
    }
    void adiciona(const char* nome, const QString& texto) const { move(nome, texto, "cmdAdicionar"); }
    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }
    // The click makes the cell current, the typing opens its editor and Return commits the text.
    // What the cell already holds is not cleared first, so replacing a figure takes backspaces in
    // the text.
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        QTableView* v = visao(grade);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
        teclas(v, texto);
        QTest::keyClick(v, Qt::Key_Return);
    }
    // Picks a kind of own source from the drop-down list of its cell.
    void escolheTipo(int linha, const QString& tipo) const
    {
        GradeMatriz* grade = matriz->TDBGridOrigemGeracao();
        // Column 1 holds the kind. The cell must be current before F4, which opens the list of the
        // current cell.
        grade->setCelulaAtual(linha, 1);
        QTest::keyClick(visao(grade), Qt::Key_F4);
        // The visibility check proves that F4 really opened the list, as the combo box may exist
        // while hidden.
        auto* lista = grade->findChild<QComboBox*>();
        QVERIFY(lista != nullptr && lista->isVisible());
        const int i = lista->findText(tipo);
        QVERIFY2(i >= 0, qPrintable(tipo));
        // Setting the index merely highlights the entry in the popup; the Return sent to the
        // popup's view is what picks it.
        lista->view()->setCurrentIndex(lista->model()->index(i, 0));
        QTest::keyClick(lista->view(), Qt::Key_Return);
    }
    // Reads the data behind the sources grid, not the painted cell, so column 1 gives the kind's
    // number and not its name. In the water balance column 2 is the quantity and 3 its share; in
    // the energy matrix 2 is the capacity, 3 the consumption and 4 the share.
    QString fonte(int linha, int coluna) const { return matriz->xaOrigem()->texto(linha, coluna); }
};

template <class Tela> class Janela : public JanelaTeste {
public:
    // The name hides the base's template of the same name, so the call has to be qualified. The
    // screen opens on report R1, the one the tests fill.
    Tela* abre() { return JanelaTeste::abre<Tela>(R1); }
};

// Gives one string per row, its fields joined by a bar and a NULL written as <null>, which tells
// it from an empty text. The WHERE is appended here, so the statement passed must end at its table
// name. Rows are not filtered by Matriz: water and energy rows would come together.
QStringList tabela(const QString& sql)
{
    return LinhasComNulo(sql + QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY rowid"),
                         {R1.declarante, R1.anoBase});
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each data row where a _data
// slot supplies rows, so no test sees the units, matrices or messages of another. A test registers
// its units first and then opens a screen, since the number of units decides whether the screen
// works with lists or on a single unit.
class TstTelaMatriz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void balancoHidrico();
    void matrizEnergetica();
    void tituloDasFontes();
    void unidadeUnica();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void teclasQueNadaMudam_data();
    void teclasQueNadaMudam();
    void enter_data();
    void enter();
    void fonteRetirada();
    void unidadeUnicaEnergia();
    void erroAoGravar();
    void outroBalancoSemSobras();
    void membroExcluidoEOutroCadastrado();

private:
    // The messages shown since the start of the test or the last limpa(). Comparing the whole list
    // also proves that nothing else was said; last() looks at the newest alone.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before the windows so that it is destroyed after them, the same order that cleanup
    // keeps.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<Janela<frmBalancoHidrico>> m_agua;
    std::unique_ptr<Janela<frmBalancoEnergetico>> m_energia;
};

void TstTelaMatriz::init()
{
    // The program has to stand before the report's declarant is stored and the windows are made.
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioTeste(R1).declarante();
    m_agua = std::make_unique<Janela<frmBalancoHidrico>>();
    m_energia = std::make_unique<Janela<frmBalancoEnergetico>>();
}

void TstTelaMatriz::cleanup()
{
    // The windows go before the program they run in. Qt Test calls this after a failed test too,
    // so a window left open by a failed check is also closed here.
    m_agua.reset();
    m_energia.reset();
    m_programa.reset();
}

// A water balance of a mine and a plant: 1.000 m³ of new water captured, 600 from a dam and 400 from a well.
void TstTelaMatriz::balancoHidrico()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    Usina(R1, kCPF, 7, QStringLiteral("U1"));
    // A complex is registered to show that the water balance does not offer it: its list stays
    // hidden below.
    Complexo(R1, 1, QStringLiteral("FONTE"));
    TelaMatriz* tela = m_agua->abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), QStringLiteral("Balanço Hídrico"));
    QVERIFY(tela->modoLista());
    QVERIFY(!maos.lista("lstAguaMineral")->isVisibleTo(tela));
    QCOMPARE(Itens(maos.lista("lstMina")), QStringList{"M1"});
    QCOMPARE(Itens(maos.lista("lstUsina")), QStringList{"U1"});
    // One digit per button, 1 when it is on, in the order New, Save, Delete, Cancel. A blank
    // screen gives 0100, a stored matrix 1010 and one with pending changes 0101.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    VERIFICA_LAYOUT(m_agua->area->activeSubWindow());

    maos.adiciona("lstMina", QStringLiteral("M1"));
    maos.adiciona("lstUsina", QStringLiteral("U1"));
    // The letter is dropped as it is typed: the cell ends with 1000, the figure found in the table
    // after the save.
    maos.digitaCelula(tela->TDBGridBalanco(), 0, cAno, QStringLiteral("1a000"));
    // Row 2 is the third item, stored under id 3. Its projection is filled while its base year
    // stays empty, to show that the two are kept apart.
    maos.digitaCelula(tela->TDBGridBalanco(), 2, cAno + 3, QStringLiteral("1500"));
    QVERIFY(tela->TDBGridOrigemGeracao()->isEnabled());
    maos.escolheTipo(0, QStringLiteral("Barragens de rejeitos, açudes, etc."));
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 0, 2, QStringLiteral("600"));
    maos.escolheTipo(1, QStringLiteral("Subterrânea - de poço tubular"));
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 1, 2, QStringLiteral("300"));
    // The share is worked out from the quantity over the new water of the base year: 300 of 1.000
    // gives 30,00.
    QCOMPARE(maos.fonte(1, 3), QStringLiteral("30,00"));
    maos.digita(QStringLiteral("Txtefluentes"), QStringLiteral("rio doce"));

    // 600 and 300 of 1.000: the shares make 90 %.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("O Percentual total de Fontes de Captação Própria deve ser 100%")});
    // The refusal comes before anything is written, so not even the matrix's own row exists.
    QVERIFY(tabela(QStringLiteral("SELECT IdMatriz FROM tb_Matriz_Energetica_Hidrica")).isEmpty());

    // Three backspaces take out the 300 before 400 is typed. With 600 and 400 of 1.000 the shares
    // are 60 and 40, which make the 100 % the save demands.
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 1, 2, QStringLiteral("\b\b\b400"));
    QCOMPARE(maos.fonte(1, 3), QStringLiteral("40,00"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    // The river typed in lower case is stored in capitals. The row ends in a bare bar because the
    // basin left blank is stored as an empty text, not as NULL.
    QCOMPARE(tabela(QStringLiteral("SELECT Matriz, IdMatriz, DescMatriz, Hidrica_Rio, Hidrica_BaciaHidrografica FROM "
                                   "tb_Matriz_Energetica_Hidrica")),
             QStringList{"H|1|M1/U1|RIO DOCE|"});
    // The flags Mina and Usina tell which register the unit's number belongs to: 1 is the mine, 7
    // the plant. The plant alone carries its owner's document.
    QCOMPARE(tabela(QStringLiteral("SELECT IdMina_Usina_Agua, Mina, Usina, ProprietarioCPF_CNPJ FROM "
                                   "tb_Matriz_Energetica_Hidrica_Detalhe")),
             (QStringList{"1|1|0|<null>", "7|0|1|123.456.789-09"}));
    // A row is written for each of the six items, filled or not. The ids do not follow the grid's
    // rows to the end: the sixth row has id 9.
    QCOMPARE(tabela(QStringLiteral("SELECT IdBalancoEnergeticoHidrico, BalancoAnoBase, ProjecaoAnoBase03 FROM "
                                   "tb_Matriz_Energetica_Hidrica_Balanco")),
             (QStringList{"1|1000|<null>", "2|<null>|<null>", "3|<null>|1500", "4|<null>|<null>", "5|<null>|<null>",
                          "9|<null>|<null>"}));
    // A water source has no capacity, hence the NULL, and its share is stored as the plain number
    // 60 where the screen shows 60,00. Only the two slots filled give rows.
    QCOMPARE(tabela(QStringLiteral("SELECT IdGeracaoCaptacaoPropria, CapacidadeInstalada, Qtd_Gerada_Captada, "
                                   "Percentual_Gerado_Captado FROM "
                                   "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria")),
             (QStringList{"9|<null>|600|60", "12|<null>|400|40"}));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // The stored balance listed with its items' base-year figures and its places.
    QCOMPARE(tela->TDBGridBalancoMatriz()->tabela().linhas,
             (QList<QStringList>{{"M1/U1", "1.000", "", "", "", "", "", "RIO DOCE", ""}}));
    QCOMPARE(maos.fonte(0, 3), QStringLiteral("60,00"));
    // A unit that belongs to a stored balance is no longer offered to another.
    QVERIFY(maos.lista("lstMina")->count() == 0);

    // The plant leaves the balance and is offered again.
    maos.move("lstMatriz", QStringLiteral("U1"), "cmdRemover");
    QCOMPARE(Itens(maos.lista("lstUsina")), QStringList{"U1"});
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro alterado."));
    // The name is made again from the members left: M1/U1 becomes M1.
    QCOMPARE(tabela(QStringLiteral("SELECT DescMatriz FROM tb_Matriz_Energetica_Hidrica")), QStringList{"M1"});
    QCOMPARE(tabela(QStringLiteral("SELECT IdMina_Usina_Agua FROM tb_Matriz_Energetica_Hidrica_Detalhe")),
             QStringList{"1"});
    // Saving again leaves two sources, neither doubled nor lost, though only the members changed.
    QCOMPARE(tabela(QStringLiteral("SELECT COUNT(*) FROM tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria")),
             QStringList{"2"});

    // Deleted: the units are offered again.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos().mid(textos().size() - 2),
             (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // Deleting has to clear the members, the balance items and the sources along with the matrix's
    // own row.
    for (const char* t :
         {"tb_Matriz_Energetica_Hidrica", "tb_Matriz_Energetica_Hidrica_Detalhe",
          "tb_Matriz_Energetica_Hidrica_Balanco", "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria"})
        QVERIFY2(tabela(QStringLiteral("SELECT 1 FROM ") + QLatin1String(t)).isEmpty(), t);
    QCOMPARE(Itens(maos.lista("lstMina")), QStringList{"M1"});
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
}

// An energy matrix with a complex: the totals follow each figure; the own generation needs its capacity.
void TstTelaMatriz::matrizEnergetica()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    Complexo(R1, 2, QStringLiteral("FONTE"));
    TelaMatriz* tela = m_energia->abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), QStringLiteral("Matriz Energética"));
    QCOMPARE(Itens(maos.lista("lstAguaMineral")), QStringList{"FONTE"});
    VERIFICA_LAYOUT(m_energia->area->activeSubWindow());
    // With no base-year figure there is nothing to take a share of, so the own sources stay off
    // until the balance has one.
    QVERIFY(!tela->TDBGridOrigemGeracao()->isEnabled());
    maos.adiciona("lstAguaMineral", QStringLiteral("FONTE"));
    maos.adiciona("lstMina", QStringLiteral("M1"));
    GradeMatriz* balanco = tela->TDBGridBalanco();
    maos.digitaCelula(balanco, 0, cAno, QStringLiteral("900"));
    maos.digitaCelula(balanco, 1, cAno, QStringLiteral("350"));
    // The footer sums its column, 900 + 350 = 1.250. A column without figures has a blank footer,
    // not a zero.
    QCOMPARE(balanco->rodape(cAno), QStringLiteral("1.250"));
    QCOMPARE(balanco->rodape(cAno + 1), QString());
    QVERIFY(tela->TDBGridOrigemGeracao()->isEnabled());
    maos.escolheTipo(0, QStringLiteral("Solar"));
    // The consumption goes in while the capacity in column 2 is left empty, which is what the save
    // refuses next.
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 0, 3, QStringLiteral("900"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo Obrigatório não informado.")});
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 0, 2, QStringLiteral("50"));
    // The share is taken over the first item and not over the footer's total: 900 of 900 is
    // 100,00, whereas 900 of 1.250 would be 72.
    QCOMPARE(maos.fonte(0, 4), QStringLiteral("100,00"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    // In an energy matrix the river is stored as NULL, unlike the empty text of a water balance's
    // blank place.
    QCOMPARE(tabela(QStringLiteral("SELECT Matriz, IdMatriz, DescMatriz, Hidrica_Rio FROM "
                                   "tb_Matriz_Energetica_Hidrica")),
             QStringList{"E|1|FONTE/M1|<null>"});
    QCOMPARE(tabela(QStringLiteral("SELECT IdGeracaoCaptacaoPropria, CapacidadeInstalada, Qtd_Gerada_Captada, "
                                   "Percentual_Gerado_Captado FROM "
                                   "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria")),
             QStringList{"3|50|900|100"});
    QCOMPARE(tela->TDBGridBalancoMatriz()->tabela().linhas, (QList<QStringList>{{"FONTE/M1", "900", "350"}}));
    // Accepted, the matrix leaves the focus on its first source's consumption.
    GradeMatriz* fontes = tela->TDBGridOrigemGeracao();
    // The focus may be on the grid's inner view or on a cell's editor, so it is looked for
    // anywhere inside the grid.
    QVERIFY(fontes->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(fontes->linhaAtual(), 0);
    QCOMPARE(fontes->colunaAtual(), 3);
}

// A report of one mine makes its matrix of that mine under the name typed; New stays off.
// The water's own sources carry "Água captada no Ano-Base" over their quantity and share, from a bar at the kinds'
// right edge; the energy's carry no caption.
void TstTelaMatriz::tituloDasFontes()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    GradeMatriz* agua = m_agua->abre()->TDBGridOrigemGeracao();
    const QString titulo = agua->titulo();
    // The caption is padded with blanks up to the bar, so it must begin with one; the pattern then
    // checks the trimmed rest, which is the bar, more blanks and the text.
    QVERIFY2(
        titulo.startsWith(QLatin1Char(' ')) &&
            QRegularExpression(QStringLiteral("^\\| +Água captada no Ano-Base$")).match(titulo.trimmed()).hasMatch(),
        qPrintable(titulo));
    // The bar stands at the quantity's left edge, within a blank.
    const QFontMetrics medida(agua->font());
    auto* v = qobject_cast<QTableView*>(agua->visao());
    // Left edge of column 2 measured from the grid's own edge: the width of the row header plus
    // the column's place in the viewport.
    const int bordaQuantidade = v->verticalHeader()->width() + v->columnViewportPosition(2);
    const int barra = medida.horizontalAdvance(titulo.left(titulo.indexOf(QLatin1Char('|'))));
    // Padding with blanks can place the bar only in steps of a blank's width, so the edges are
    // compared with a tolerance of two blanks rather than for equality.
    QVERIFY2(std::abs(barra - bordaQuantidade) <= 2 * medida.horizontalAdvance(QLatin1Char(' ')),
             qPrintable(QStringLiteral("%1 %2").arg(barra).arg(bordaQuantidade)));
    QCOMPARE(m_energia->abre()->TDBGridOrigemGeracao()->titulo(), QString());
}

// With a single unit to choose from there is nothing to group: the screen drops the lists and
// takes the mine's name as the matrix's. The complex registered beside it does not count for
// water, or the screen would open with lists.
void TstTelaMatriz::unidadeUnica()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    Complexo(R1, 2, QStringLiteral("FONTE")); // no part of a water balance
    TelaMatriz* tela = m_agua->abre();
    Maos maos(tela);
    QVERIFY(!tela->modoLista());
    QCOMPARE(tela->txtMatriz()->text(), QStringLiteral("M1"));
    // The list of stored balances is off while it is empty and comes on after the first save.
    QVERIFY(!tela->TDBGridBalancoMatriz()->isEnabled());
    VERIFICA_LAYOUT(m_agua->area->activeSubWindow());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de "
                                                  "Balanço Hídrico.")});
    // The basin alone is enough for the save to go through; no figure of the balance is needed.
    maos.digita(QStringLiteral("TxtBacia"), QStringLiteral("bacia"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    QCOMPARE(tabela(QStringLiteral("SELECT DescMatriz, Hidrica_BaciaHidrografica FROM tb_Matriz_Energetica_Hidrica")),
             QStringList{"M1|BACIA"});
    QVERIFY(tela->TDBGridBalancoMatriz()->isEnabled());
    // New is off even after the save, since the only unit already has its balance.
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
}

// The rows pair the answer to the question on leaving with whether the window closes. None stores
// a matrix: Cancel stays, No drops the change, and Yes runs into a refusal.
void TstTelaMatriz::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("armazenado");
    QTest::newRow("cancelar") << int(vbCancel) << false << QStringList{};
    QTest::newRow("não") << int(vbNo) << true << QStringList{};
    // Yes with a refused save keeps the screen open, storing nothing.
    QTest::newRow("sim, recusado") << int(vbYes) << false << QStringList{};
}

void TstTelaMatriz::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QStringList, armazenado);
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaMatriz* tela = m_energia->abre();
    Maos maos(tela);
    // A member without any figure is already a change to be asked about, yet too little for a
    // save, which is why the Yes row is refused.
    maos.adiciona("lstMina", QStringLiteral("M1"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_energia->fechaTela(), fecha);
    // The question is looked for as the first message, because a Yes adds the refusal after it.
    QCOMPARE(textos().first(), QStringLiteral("Salvar alterações?"));
    QCOMPARE(tabela(QStringLiteral("SELECT DescMatriz FROM tb_Matriz_Energetica_Hidrica")), armazenado);
}

// A stored water balance of M1 whose new water, 900 m³, comes from a dam.
static void guardaBalanco(TelaMatriz* tela, const Maos& maos, const QString& mina)
{
    maos.adiciona("lstMina", mina);
    maos.digitaCelula(tela->TDBGridBalanco(), 0, cAno, QStringLiteral("900"));
    maos.escolheTipo(0, QStringLiteral("Barragens de rejeitos, açudes, etc."));
    // 900 of 900 makes the 100 % without which the save below would be refused.
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 0, 2, QStringLiteral("900"));
    maos.botao(TelaCapitulo::BotaoSalvar);
}

// The rows count on what guardaBalanco stores: row 0 has a figure in both grids and the rows below
// are empty. Delete therefore changes something only on row 0's figures, not on an item's name, a
// computed share or an empty cell.
void TstTelaMatriz::teclasQueNadaMudam_data()
{
    QTest::addColumn<int>("grade"); // 0 balance, 1 own sources
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("muda");
    QTest::newRow("Delete no nome do item") << 0 << 0 << 1 << int(Qt::Key_Delete) << false;
    QTest::newRow("Delete em célula vazia") << 0 << 1 << cAno << int(Qt::Key_Delete) << false;
    QTest::newRow("Delete no percentual") << 1 << 1 << 3 << int(Qt::Key_Delete) << false;
    QTest::newRow("Delete em fonte vazia") << 1 << 2 << 2 << int(Qt::Key_Delete) << false;
    QTest::newRow("Tab") << 0 << 0 << cAno << int(Qt::Key_Tab) << false;
    QTest::newRow("Tab na fonte") << 1 << 0 << 2 << int(Qt::Key_Tab) << false;
    // Delete on a figure empties it (a capture reads 0 again): a change like any other.
    QTest::newRow("Delete numa figura") << 0 << 0 << cAno << int(Qt::Key_Delete) << true;
    QTest::newRow("Delete numa quantidade") << 1 << 0 << 2 << int(Qt::Key_Delete) << true;
}

// On a stored balance, moving through the cells and keys that change no figure leave Save off and close silently;
// Delete on a figure empties it and asks for a save.
void TstTelaMatriz::teclasQueNadaMudam()
{
    QFETCH(int, grade);
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(int, tecla);
    QFETCH(bool, muda);
    // Two mines, so that the screen works with lists and New is on after the save.
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaMatriz* tela = m_agua->abre();
    Maos maos(tela);
    guardaBalanco(tela, maos, QStringLiteral("M1"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    GradeMatriz* g = grade == 0 ? tela->TDBGridBalanco() : tela->TDBGridOrigemGeracao();
    QTableView* v = Maos::visao(g);
    // Visits the cells from column 1 on with a click and a Tab, before the key under test, to show
    // that entering and leaving a cell marks no change.
    for (int r = 0; r < v->model()->rowCount(); ++r)
        for (int c = 1; c < v->model()->columnCount(); ++c) {
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(r, c)).center());
            QTest::keyClick(v, Qt::Key_Tab);
        }
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    QTest::keyClick(v, Qt::Key(tecla));
    if (muda) {
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
        // An emptied balance figure reads blank, while an emptied quantity of a source reads 0.
        QCOMPARE((grade == 0 ? tela->xaBalanco() : tela->xaOrigem())->texto(linha, coluna),
                 grade == 0 ? QString() : QStringLiteral("0"));
        return;
    }
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(m_agua->fechaTela());
    // The one message is that of the first save: closing asked nothing.
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
}

// The rows give the cell where Enter is pressed and the cell expected after it. Past the last row
// both grids go back to row 0: the energy balance has two items and the water six, and the sources
// have eight slots for energy and four for water. The last figure of a source is column 3 for
// energy but column 2 for water; the share after it is skipped.
void TstTelaMatriz::enter_data()
{
    QTest::addColumn<bool>("energia");
    QTest::addColumn<int>("grade"); // 0 balance, 1 own sources
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linhaDepois");
    QTest::addColumn<int>("colunaDepois");
    // The balance: the last projection leads to the base year of the next item.
    QTest::newRow("energia: última projeção do primeiro item") << true << 0 << 0 << cAno + 3 << "5" << 1 << cAno;
    QTest::newRow("energia: última projeção do segundo item") << true << 0 << 1 << cAno + 3 << "5" << 0 << cAno;
    QTest::newRow("energia: outra projeção") << true << 0 << 0 << cAno + 1 << "5" << 0 << cAno + 2;
    QTest::newRow("água: última projeção") << false << 0 << 2 << cAno + 3 << "5" << 3 << cAno;
    QTest::newRow("água: última projeção do último item") << false << 0 << 5 << cAno + 3 << "5" << 0 << cAno;
    // The sources: the last figure leads to the kind of the next slot; Enter on a kind stays.
    QTest::newRow("energia: capacidade") << true << 1 << 2 << 2 << "5" << 2 << 3;
    QTest::newRow("energia: consumo") << true << 1 << 2 << 3 << "5" << 3 << 1;
    QTest::newRow("energia: consumo da última fonte") << true << 1 << 7 << 3 << "5" << 0 << 1;
    QTest::newRow("energia: tipo") << true << 1 << 1 << 1 << "" << 1 << 1;
    QTest::newRow("água: quantidade da última fonte") << false << 1 << 3 << 2 << "5" << 0 << 1;
    QTest::newRow("água: tipo") << false << 1 << 3 << 1 << "" << 3 << 1;
}

void TstTelaMatriz::enter()
{
    QFETCH(bool, energia);
    QFETCH(int, grade);
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, texto);
    QFETCH(int, linhaDepois);
    QFETCH(int, colunaDepois);
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    // The two screens are different classes, and the conditional needs one type for both branches;
    // casting one to the base lets the other convert to it.
    TelaMatriz* tela = energia ? static_cast<TelaMatriz*>(m_energia->abre()) : m_agua->abre();
    Maos maos(tela);
    // A base for the sources.
    maos.digitaCelula(tela->TDBGridBalanco(), 0, cAno, QStringLiteral("100"));
    GradeMatriz* g = grade == 0 ? tela->TDBGridBalanco() : tela->TDBGridOrigemGeracao();
    QVERIFY(g->isEnabled());
    QTableView* v = Maos::visao(g);
    v->setFocus();
    g->setCelulaAtual(linha, coluna);
    // An empty text types nothing, so in the rows on a kind Enter meets a cell that is not being
    // edited.
    maos.teclas(v, texto);
    // Once typing has begun the focus is on the cell's editor and not on the view, so the key goes
    // to whichever widget has it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
    QCOMPARE(g->linhaAtual(), linhaDepois);
    QCOMPARE(g->colunaAtual(), colunaDepois);
    // The move must not lose what was typed: the cell left by Enter holds the figure.
    if (!texto.isEmpty())
        QCOMPARE((grade == 0 ? tela->xaBalanco() : tela->xaOrigem())->texto(linha, coluna), texto);
}

// A source is taken out of a stored matrix by emptying its kind and its figures; a kind picked marks a change.
void TstTelaMatriz::fonteRetirada()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaMatriz* tela = m_energia->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M1"));
    maos.digitaCelula(tela->TDBGridBalanco(), 0, cAno, QStringLiteral("900"));
    maos.escolheTipo(0, QStringLiteral("Solar"));
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 0, 2, QStringLiteral("50"));
    maos.digitaCelula(tela->TDBGridOrigemGeracao(), 0, 3, QStringLiteral("900"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // Picking another kind is a change by itself, with no figure touched.
    maos.escolheTipo(0, QStringLiteral("Eólica"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.botao(TelaCapitulo::BotaoCancelar);
    // Cancel brings back the stored kind, Solar, which the data holds as number 3.
    QCOMPARE(maos.fonte(0, 1), QStringLiteral("3"));

    QTableView* v = Maos::visao(tela->TDBGridOrigemGeracao());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
    QTest::keyClick(v, Qt::Key_Delete);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(maos.fonte(0, 1), QString());
    // Figures without a kind are refused, on the kind's cell.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Campo Obrigatório não informado."));
    // The refusal leads the user to the cell to be filled, here the missing kind.
    QCOMPARE(tela->TDBGridOrigemGeracao()->colunaAtual(), 1);
    // Capacity and consumption are emptied as well. The share is computed and needs no clearing,
    // and a slot with neither kind nor figures counts as no source.
    for (int c : {2, 3}) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, c)).center());
        QTest::keyClick(v, Qt::Key_Delete);
    }
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro alterado."));
    QVERIFY(tabela(QStringLiteral("SELECT 1 FROM tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria")).isEmpty());
}

// An energy matrix of a report's only unit with no balance figure asks with OK and Cancel; either answer refuses.
void TstTelaMatriz::unidadeUnicaEnergia()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    TelaMatriz* tela = m_energia->abre();
    Maos maos(tela);
    QVERIFY(!tela->modoLista());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // Both answers are tried in turn on the same screen. After either one Save is still on and
    // nothing is stored, so the second round starts from the same state as the first.
    for (int resposta : {int(vbOK), int(vbCancel)}) {
        m_programa->mensagens().responde({resposta});
        maos.botao(TelaCapitulo::BotaoSalvar);
        const MessageRequest& m = m_programa->mensagens().ultima();
        QCOMPARE(m.text, QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de Matriz "
                                        "Energética."));
        QCOMPARE(m.icon(), int(vbInformation));
        QCOMPARE(m.buttons(), int(vbOKCancel));
        QCOMPARE(m.title, QStringLiteral("Matriz Energética"));
        QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    }
    QVERIFY(tabela(QStringLiteral("SELECT 1 FROM tb_Matriz_Energetica_Hidrica")).isEmpty());
}

// A write the database refuses rolls the whole matrix back and tells the error's number and description; Save stays
// on for another try.
void TstTelaMatriz::erroAoGravar()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    // The trigger makes the insert of the balance items fail in the middle of the save. Being
    // temporary, it belongs to the connection and not to the database file.
    Sql(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tb_Matriz_Energetica_Hidrica_Balanco "
                       "BEGIN SELECT RAISE(ABORT, 'balanço recusado'); END"));
    TelaMatriz* tela = m_agua->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M1"));
    // A basin gets the balance past the check for missing data, so the save reaches the database
    // and the trigger.
    maos.digita(QStringLiteral("TxtBacia"), QStringLiteral("bacia"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    const MessageRequest& m = m_programa->mensagens().ultima();
    // The text begins with the error's number, so the check covers only its end, the description
    // raised by the trigger.
    QVERIFY2(m.text.endsWith(QStringLiteral(" - balanço recusado")), qPrintable(m.text));
    QCOMPARE(m.icon(), int(vbCritical));
    QCOMPARE(m.title, QStringLiteral("Balanço Hídrico"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    for (const char* t : {"tb_Matriz_Energetica_Hidrica", "tb_Matriz_Energetica_Hidrica_Detalhe"})
        QVERIFY2(tabela(QStringLiteral("SELECT 1 FROM ") + QLatin1String(t)).isEmpty(), t);
    // With the trigger gone, the same contents are saved without being typed again: the failed
    // save left the screen as it was.
    Sql(QStringLiteral("DROP TRIGGER recusa"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
}

// A stored balance without rows for some items, shown after one with figures there, shows none of the other's.
void TstTelaMatriz::outroBalancoSemSobras()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaMatriz* tela = m_agua->abre();
    Maos maos(tela);
    guardaBalanco(tela, maos, QStringLiteral("M1"));
    const QVariantList k{R1.declarante, R1.anoBase};
    // A second matrix is written straight to the tables with a single balance row, for item 2, and
    // no sources. The screen itself stores a row for each item, so it could not produce this case.
    Sql(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, "
                       "DescMatriz) VALUES (?, ?, 'H', 2, 'M2')"),
        k);
    Sql(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, Matriz, "
                       "IdMatriz, IdMina_Usina_Agua, Mina) VALUES (?, ?, 'H', 2, 2, 1)"),
        k);
    Sql(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Balanco (MineradorCPF_CNPJ, AnoBaseZev, Matriz, "
                       "IdMatriz, IdBalancoEnergeticoHidrico, BalancoAnoBase) VALUES (?, ?, 'H', 2, 2, 5)"),
        k);
    // The window is closed and opened again so that it reads the rows inserted behind it.
    QVERIFY(m_agua->fechaTela());
    tela = m_agua->abre();
    Maos outra(tela);
    QCOMPARE(tela->xaBalanco()->texto(0, cAno), QStringLiteral("900"));
    tela->TDBGridBalancoMatriz()->moveTo(1);
    QCOMPARE(tela->txtMatriz()->isVisible(), false);
    QCOMPARE(Itens(outra.lista("lstMatriz")), QStringList{"M2"});
    // Item 1 has no row in this matrix, so the 900 shown for the first one must be gone; the 5 of
    // item 2 comes from its own row.
    QCOMPARE(tela->xaBalanco()->texto(0, cAno), QString());
    QCOMPARE(tela->xaBalanco()->texto(1, cAno), QStringLiteral("5"));
    QCOMPARE(outra.fonte(0, 1), QString());
}

// The matrix holds the greatest mine as a member, typed but not saved; in another window that mine is deleted and a
// new one registered. The new mine takes another number, so the save refuses the member gone and stores nothing.
void TstTelaMatriz::membroExcluidoEOutroCadastrado()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaMatriz* tela = m_energia->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M2"));
    maos.digitaCelula(tela->TDBGridBalanco(), 0, cAno, QStringLiteral("900"));
    // Calls the register directly while the screen is open, in place of the other window. Mine 2
    // is the member the screen still holds.
    QVERIFY(mineracao::ExcluiMina(R1, 2, QString()));
    mineracao::RegistroMina nova;
    nova.descMina = QStringLiteral("MINA NOVA");
    qint64 numero = 0;
    QVERIFY(mineracao::IncluiMina(R1, nova, {}, numero));
    // Were number 2 given out again, the save would find a mine under it and store the new one as
    // a member the user did not choose.
    QVERIFY(numero != 2);
    // Cleared so that the list compared below holds nothing but the answer to this save.
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Mina não cadastrada.")});
    QCOMPARE(tabela(QStringLiteral("SELECT IdMatriz FROM tb_Matriz_Energetica_Hidrica")), QStringList{});
    QCOMPARE(tabela(QStringLiteral("SELECT IdMina_Usina_Agua FROM tb_Matriz_Energetica_Hidrica_Detalhe")),
             QStringList{});
}

// Makes a main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TstTelaMatriz)
#include "tst_telamatriz.moc"
