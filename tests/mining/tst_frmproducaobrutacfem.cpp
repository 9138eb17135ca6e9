// The raw-production royalty screen driven as a user drives it: opening without groups on the first free
// mine, ticking ores of one grouping substance (another refused, a multi-substance ore taken whole), the
// months computed from the movement, ICMS and deductions typed and saved with the reminder, the checks that
// refuse inconsistent months, a stored group shown with its stored value of operations and the movement as it
// stands, a group deleted, leaving with changes, the layout, a save with the ore grid still open, a save with
// nothing declared, failed writes, and the order of the choice lists.
#include "BaseCFEMProducaoBruta.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::mineracao::cfem;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Full text of the refusal shown when a tick would mix substances. marcacaoDeMinerios compares the
// message with it whole, so accents and the final full stop count.
const QString kRecusa = QStringLiteral(
    "Não é possível selecionar mais de um minério cuja substância associada seja diferente da anterior.");
// The 46 leading spaces and the bare carriage returns are part of the expected text.
// grupoNovoCalculadoEGravado compares the whole string, so a change of spacing alone fails it.
const QString kLembrete = QString(46, u' ') + QStringLiteral("ATENÇÃO!!!\r\rIndique na pasta Informações "
                                                             "Complementares quais foram as deduções incidentes "
                                                             "sobre a CFEM no Ano-Base.");

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row of the
// data-driven ones, so no test sees what another stored. A test usually prepares the data, calls
// abre(), drives the screen through the helpers below, then checks three things: the widgets, the
// messages recorded by m_programa and the rows in the database.
class TstFrmProducaoBrutaCFEM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aberturaSemGrupos();
    void marcacaoDeMinerios();
    void grupoNovoCalculadoEGravado();
    void recusas_data();
    void recusas();
    void grupoGravadoComMovimentoAtual();
    void exclusao();
    void backspaceComum();
    void decimaisAteAsMostradas_data();
    void decimaisAteAsMostradas();
    void saidaComAlteracoes();
    void layout();
    void gravacaoComAGradeDeMineriosAberta();
    void semValoresDeclarados();
    void falhaAoGravarEAoExcluir();
    void listasEmOrdemDoTexto();
    void grupoGravadoNasListasTravadas();
    void outroGrupoSemAsMarcasDaRecusa();

private:
    // Opens the screen on the report R1 and keeps it in m_tela. The other helpers that touch the
    // screen use m_tela unchecked, so this must come before them; stored groups or movement that
    // the screen should find at opening go in earlier still.
    frmProducaoBrutaCFEM* abre();
    // Built anew at each call from the current m_tela, so it cannot keep a screen of an earlier
    // test.
    Teclado teclado() const { return {m_tela}; }
    QString barra() const;
    QStringList textos() const;
    // Clicks the tick cell of an ore line, which toggles it: the same call ticks and unticks. The
    // ore grid must be open.
    void marca(int linha) const;
    void mostraMinerios() const;
    void escondeMinerios() const;
    void digitaCelula(int linha, int coluna, const QString& texto) const;
    QString celula(int linha, int coluna) const;
    // Rows of the group head, member and value-of-operations tables of the report.
    QList<int> linhasGravadas() const;

    // Declared before the window so that the default destruction order also takes the window down
    // first, as cleanup() does by hand.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    // Not deleted by the tests: cleanup() only clears the pointer before the window goes, so that
    // it never dangles between two tests.
    frmProducaoBrutaCFEM* m_tela = nullptr;
};

// The program comes first, then the base data, then the window; the screen itself is left to
// abre() so that a test can still add rows before it opens.
void TstFrmProducaoBrutaCFEM::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCFEMProducaoBruta();
    m_janela = std::make_unique<JanelaTeste>();
}

// Undoes init() backwards: the pointer to the screen, the window, and last the program whose
// messages and database the tests use.
void TstFrmProducaoBrutaCFEM::cleanup()
{
    m_tela = nullptr;
    m_janela.reset();
    m_programa.reset();
}

frmProducaoBrutaCFEM* TstFrmProducaoBrutaCFEM::abre()
{
    m_tela = m_janela->abre<frmProducaoBrutaCFEM>(R1);
    return m_tela;
}

QString TstFrmProducaoBrutaCFEM::barra() const
{
    return Botoes(m_tela);
}

// The texts of the messages recorded since the start of the test or the last limpa(), in the order
// shown. Comparing the whole list therefore also proves that no other message appeared.
QStringList TstFrmProducaoBrutaCFEM::textos() const
{
    return Textos(m_programa->mensagens());
}

// The same button opens and closes the ore grid, so the check catches a call made when it was
// already open. A QVERIFY that fails in a helper returns from the helper only: the test is marked
// as failed but goes on running.
void TstFrmProducaoBrutaCFEM::mostraMinerios() const
{
    QTest::mouseClick(m_tela->btGrid(), Qt::LeftButton);
    QVERIFY(m_tela->TDBGMineriosII()->isVisible());
}

// The tests close the grid before reading the description or the months, since both follow from
// the ticks. A save also takes the ticks with the grid still open, as
// gravacaoComAGradeDeMineriosAberta shows.
void TstFrmProducaoBrutaCFEM::escondeMinerios() const
{
    QTest::mouseClick(m_tela->btGrid(), Qt::LeftButton);
    QVERIFY(!m_tela->TDBGMineriosII()->isVisible());
}

// Column 2 holds the tick, with the text "-1" when ticked and "0" when not. The line is scrolled
// into view first because visualRect() gives viewport coordinates, and a click outside the
// viewport would miss the cell.
void TstFrmProducaoBrutaCFEM::marca(int linha) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->TDBGMineriosII()->visao());
    const QModelIndex indice = visao->model()->index(linha, 2);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

// Types as a user does: a click on the cell, the keys, then Return to commit. The keys go to
// whatever widget has the focus after the click, asked for again before Return, because the editor
// in the cell is not the view itself.
void TstFrmProducaoBrutaCFEM::digitaCelula(int linha, int coluna, const QString& texto) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->tdbgridCFEM2()->visao());
    const QModelIndex indice = visao->model()->index(linha, coluna);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
    Teclado::teclas(QApplication::focusWidget(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The text as displayed, with thousands separators ("1.250,50"). The text held in matriz() has
// none ("1250,50"), so the two are not interchangeable in a comparison.
QString TstFrmProducaoBrutaCFEM::celula(int linha, int coluna) const
{
    return m_tela->tdbgridCFEM2()->textoCelula(linha, coluna);
}

// Four counts for the declarant of R1, in the order of the list below: head, members, value of
// operations, and CFEM collected with its month. {0, 0, 0, 0} means nothing was stored. The table
// name is put into the SQL because a name cannot be a bound parameter; the declarant is bound.
QList<int> TstFrmProducaoBrutaCFEM::linhasGravadas() const
{
    QList<int> contagens;
    for (const char* tabela : {"tb_CFEM_Grupo_Minerio", "tb_CFEM_Grupo_Minerio_Detalhe",
                               "tb_CFEM_Producao_Bruta_Apurada", "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia"})
        contagens << Conta(
            Conexao(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MineradorCPF_CNPJ = ?").arg(QLatin1String(tabela)),
            {R1.declarante});
    return contagens;
}

void TstFrmProducaoBrutaCFEM::aberturaSemGrupos()
{
    abre();
    // The button states as one string. In these tests it is "0100" for an untouched new group,
    // "0101" once a month is typed, and "1010" while a stored group is shown.
    QCOMPARE(barra(), QStringLiteral("0100"));
    // OperacaoForm is 1 for a new group, 0 for a stored group as it stands, and 2 once a stored
    // group has been edited.
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(m_janela->status[5], QStringLiteral("Mina d'Oeste"));
    QCOMPARE(m_tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QVERIFY(m_tela->cmbMunicipio()->Text().startsWith(QStringLiteral("MG - ")));
    QCOMPARE(m_tela->TDBGMineriosII()->quantidadeLinhas(), 5);
    QVERIFY(!m_tela->TDBGMineriosII()->isVisible());
    // The months stay locked until an ore is ticked; marcacaoDeMinerios checks the other side of
    // this.
    QVERIFY(!m_tela->tdbgridCFEM2()->isEnabled());
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aMes), QStringLiteral("Tot"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aRecolhida), QStringLiteral("0,00"));
    auto* visao = qobject_cast<QTableView*>(m_tela->tdbgridCFEM2()->visao());
    // December in the CFEM collected column must lie wholly inside the viewport, so that the
    // twelve months can be seen without scrolling.
    QVERIFY(visao->viewport()->rect().contains(visao->visualRect(visao->model()->index(11, aRecolhida))));
    // With nothing typed the screen closes without asking, and the empty message list covers both
    // the opening and the closing.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(textos().isEmpty());
}

void TstFrmProducaoBrutaCFEM::marcacaoDeMinerios()
{
    abre();
    mostraMinerios();
    // Lines: Basalto/Ferro, Basalto/Ouro, Cascalho/Ferro, Granito/Ouro, Minério d'Ouro/Ferro.
    marca(2);
    marca(4);
    marca(3);
    QCOMPARE(textos(), QStringList{kRecusa});
    // The refusal must also leave the cell unticked, not just show the message.
    QCOMPARE(m_tela->TDBGMineriosII()->matriz()->texto(3, 2), QStringLiteral("0"));
    // The grid may go back to its first line on a later turn of the event loop, so the test polls
    // for it. Clicking again before that could have the late move land on top of the next click.
    QTRY_COMPARE(m_tela->TDBGMineriosII()->linhaAtual(), 0);
    marca(0);
    QCOMPARE(textos().size(), 2);
    escondeMinerios();
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Cascalho + Minério d'Ouro"));
    QVERIFY(m_tela->tdbgridCFEM2()->isEnabled());

    // Unticking everything frees the reference: a multi-substance ore is then taken whole and named once.
    mostraMinerios();
    marca(2);
    marca(4);
    marca(1);
    QCOMPARE(m_tela->TDBGMineriosII()->matriz()->texto(0, 2), QStringLiteral("-1"));
    // Granito has the same Ouro as the line just clicked, yet a third message appears: sharing one
    // substance of a multi-substance ore is not enough.
    marca(3);
    QCOMPARE(textos().size(), 3);
    escondeMinerios();
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Basalto"));

    // Another municipality choice rebuilds the grid without ticks and empties the description.
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Oeste"));
    // The mine chosen is the one already shown, so choosing the same text again is enough to drop
    // the ticks and the totals.
    QCOMPARE(m_tela->TxtMinerio()->text(), QString());
    QCOMPARE(m_tela->tdbgridCFEM()->rodape(vVendas), QStringLiteral("0,00"));
}

void TstFrmProducaoBrutaCFEM::grupoNovoCalculadoEGravado()
{
    abre();
    mostraMinerios();
    marca(2);
    marca(4);
    escondeMinerios();
    QCOMPARE(m_tela->tdbgridCFEM()->textoCelula(2, vVendas), QStringLiteral("1.000,00"));
    QCOMPARE(m_tela->tdbgridCFEM()->textoCelula(2, vConsumo), QStringLiteral("250,50"));
    // Operations are proposed from the movement: sales of 1.000,00 plus consumption of 250,50 give
    // 1.250,50. The footer shows the same figure because March is the only month with movement for
    // these two ores.
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.250,50"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aOperacoes), QStringLiteral("1.250,50"));
    digitaCelula(2, aICMS, QStringLiteral("100"));
    digitaCelula(2, aDeducoes, QStringLiteral("50,5"));
    // Typed with a space on either side on purpose; the month is read back from the database below
    // as "02/2008".
    digitaCelula(2, aCompetencia, QStringLiteral(" 02/2008 "));
    // Net revenue is operations less ICMS less deductions: 1250,50 - 100 - 50,50 = 1100,00.
    QCOMPARE(celula(2, aFaturamento), QStringLiteral("1.100,00"));
    // Flag is 1 while there are changes not yet saved and returns to 0 after the save.
    QCOMPARE(m_tela->Flag, 1);
    QCOMPARE(barra(), QStringLiteral("0101"));
    QTest::keyClicks(m_tela->CreditosCFEM()->txtValorMonetario(), QStringLiteral("1234,56"));
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    // The reminder comes after the notice of the save, and here because deductions were typed. The
    // second save below leaves them alone and shows the notice only.
    QCOMPARE(textos(), (QStringList{QStringLiteral("Registro incluído."), kLembrete}));
    QCOMPARE(m_tela->Flag, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    // Once stored, the group keeps its place: the mine can no longer be changed.
    QVERIFY(!m_tela->cmbMina()->isEnabled());

    // The key expected for the first group saved at this place. Reading by it checks the database
    // itself instead of what the screen still holds.
    const GrupoCFEM grupo{1, kTitulo1, kAno, 1, 1};
    std::optional<DadosGrupoCFEM> dados;
    QVERIFY(LeGrupoCFEM(R1, grupo, dados));
    QVERIFY(dados);
    QCOMPARE(dados->descricao, QStringLiteral("Cascalho + Minério d'Ouro"));
    QCOMPARE(dados->credito, std::optional<double>(1234.56));
    QCOMPARE((*dados)[ValorCFEM::Apurado][2], std::optional<double>(1250.5));
    QCOMPARE((*dados)[ValorCFEM::ICMS][2], std::optional<double>(100));
    QCOMPARE((*dados)[ValorCFEM::Deducao][2], std::optional<double>(50.5));
    // A month with nothing typed is read back as no value, not as zero.
    QCOMPARE((*dados)[ValorCFEM::Recolhido][2], std::nullopt);
    QCOMPARE(dados->competencias[2], std::optional<QString>(QStringLiteral("02/2008")));
    QList<qint64> minerios;
    QVERIFY(LeMineriosGrupoCFEM(R1, grupo, minerios));
    QCOMPARE(minerios, (QList<qint64>{kMinerioT, kMinerioSemUnidade}));

    // A change of the same group: no reminder without a change of the deductions.
    m_programa->mensagens().limpa();
    digitaCelula(2, aRecolhida, QStringLiteral("20"));
    QCOMPARE(m_tela->OperacaoForm, 2);
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    // Read by the same key as before: the change updates the group in place, and the list still
    // has a single record.
    QVERIFY(LeGrupoCFEM(R1, grupo, dados));
    QCOMPARE((*dados)[ValorCFEM::Recolhido][2], std::optional<double>(20));
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 1);
}

// A third decimal typed in March is not taken: an ICMS of 1.250,504 against operations of 1.250,50 leaves a net
// revenue of 0,00 that the save takes, and a thousandth of CFEM is no CFEM.
void TstFrmProducaoBrutaCFEM::decimaisAteAsMostradas_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("gravado");
    // Were the third decimal kept, the net revenue would be 1250,50 - 1250,504 = -0,004, and the
    // save refuses a negative one. The expected text is the one held by the matrix, hence without
    // a thousands separator.
    QTest::newRow("ICMS") << int(aICMS) << QStringLiteral("1250,504") << QStringLiteral("1250,50");
    QTest::newRow("CFEM recolhida") << int(aRecolhida) << QStringLiteral("0,001") << QStringLiteral("0,00");
}

void TstFrmProducaoBrutaCFEM::decimaisAteAsMostradas()
{
    QFETCH(int, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, gravado);
    abre();
    mostraMinerios();
    marca(2);
    marca(4);
    escondeMinerios();
    digitaCelula(2, coluna, texto);
    digitaCelula(2, aCompetencia, QStringLiteral("02/2008"));
    QCOMPARE(m_tela->tdbgridCFEM2()->matriz()->texto(2, coluna), gravado);
    // ICMS takes the whole 1250,50 and leaves zero. CFEM collected does not enter the net revenue,
    // so in the other row it stays at the full value of operations.
    QCOMPARE(celula(2, aFaturamento), coluna == aICMS ? QStringLiteral("0,00") : QStringLiteral("1.250,50"));
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QVERIFY(textos().contains(QStringLiteral("Registro incluído.")));
}

void TstFrmProducaoBrutaCFEM::recusas_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    // Each row spoils one month of a group that would otherwise be accepted. The ore ticked in
    // recusas() has movement of 1.000,00 in March and none in November.
    QTest::newRow("movement in March without operations")
        << 2 << int(aOperacoes) << QStringLiteral("0") << QStringLiteral("Campo obrigatório não informado.");
    QTest::newRow("operations in November without movement")
        << 10 << int(aOperacoes) << QStringLiteral("5")
        << QStringLiteral("Foi declarado Valor da Operação sem Venda, Transformação ou Consumo/Utilização no "
                          "correspondente mês.");
    // ICMS of 2000 against operations of 1000 would give a net revenue of -1000.
    QTest::newRow("negative net revenue")
        << 2 << int(aICMS) << QStringLiteral("2000") << QStringLiteral("O Faturamento Líquido não poderá ser negativo");
}

void TstFrmProducaoBrutaCFEM::recusas()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    abre();
    // A save with no ore ticked is refused first. Its message is the first of the two expected
    // below, which is why the first data row expects the same text twice.
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    mostraMinerios();
    marca(4);
    escondeMinerios();
    digitaCelula(linha, coluna, texto);
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos(), (QStringList{QStringLiteral("Campo obrigatório não informado."), mensagem}));
    QCOMPARE(m_tela->OperacaoForm, 1);
    // Counts the table without a filter, so a head stored under a wrong key would be seen as well.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_CFEM_Grupo_Minerio")), 0);
}

void TstFrmProducaoBrutaCFEM::grupoGravadoComMovimentoAtual()
{
    GrupoCFEM grupo = LocalCFEM();
    GravacaoCFEM dados;
    dados.descricao = QStringLiteral("Minério d'Ouro");
    dados.membros = {{kMinerioT, kSubstanciaPercentual}};
    std::array<double, 12> meses{};
    // March is stored as 1000 straight through the data layer; the movement is then raised to
    // 1500, so the two figures on the screen can only come from different sources.
    meses[2] = 1000;
    dados.valores[static_cast<size_t>(ValorCFEM::Apurado)] = meses;
    QVERIFY(GravaGrupoCFEM(R1, grupo, dados));
    // The movement changed after the save.
    executa(Conexao(),
            QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Venda SET ValorVendaMar = 1500 WHERE MineradorCPF_CNPJ = ?"),
            {R1.declarante});
    abre();
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
    QVERIFY(!m_tela->cmbMina()->isEnabled() && !m_tela->btGrid()->isEnabled());
    QCOMPARE(m_tela->tdbgridCFEM()->textoCelula(2, vVendas), QStringLiteral("1.500,00"));
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.000,00"));
    // The group was stored without a credit, and the box stays empty rather than showing a zero.
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());
    // The check compares the stored figures with the movement as it stands.
    digitaCelula(2, aRecolhida, QStringLiteral("10"));
    // Accepted with operations of 1.000,00 against sales of 1.500,00: the check asks that a month
    // have both or neither, not that the amounts agree.
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QVERIFY(textos().contains(QStringLiteral("Registro alterado.")));
}

void TstFrmProducaoBrutaCFEM::exclusao()
{
    GrupoGravado(R1, {{kMinerioT, kSubstanciaPercentual}}, QStringLiteral("Minério d'Ouro"));
    GrupoGravado(R1, {{kMinerioGranito, kSubstanciaGrama}}, QStringLiteral("Granito"));
    abre();
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
    // The answer is set before the command because the question appears while the command runs. A
    // No makes the command return false and leaves both groups in the list.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 2);
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(textos().last(), QStringLiteral("Registro excluído."));
    // The question has its own title; the notice carries the screen's.
    const QList<MessageRequest>& mostradas = m_programa->mensagens().mostradas();
    // The question is the last message but one, followed by the notice of the deletion.
    QCOMPARE(mostradas.at(mostradas.size() - 2).title, QStringLiteral("Exclusão de CFEM da Produção Bruta"));
    QCOMPARE(mostradas.last().title, m_tela->windowTitle());
    // The screen shows the group that is left, never the deleted one's figures under another key.
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 1);
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Granito"));
    // The 80,00 of transfers in July is Granito's movement, which proves that the upper grid was
    // reloaded along with the description.
    QCOMPARE(m_tela->tdbgridCFEM()->textoCelula(6, vTransferencias), QStringLiteral("80,00"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    // The members of the deleted group must go with its head; a row left here would belong to no
    // group.
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT COUNT(*) FROM tb_CFEM_Grupo_Minerio_Detalhe WHERE "
                                  "MineradorCPF_CNPJ = ? AND IdGrupoMinerio = 1"),
                   {R1.declarante}),
             0);
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    // With the last group gone the screen falls back to a blank new group, in the same state as an
    // opening without groups.
    QCOMPARE(barra(), QStringLiteral("0100"));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(m_tela->TxtMinerio()->text(), QString());
}

void TstFrmProducaoBrutaCFEM::backspaceComum()
{
    abre();
    mostraMinerios();
    marca(4);
    escondeMinerios();
    auto* visao = qobject_cast<QTableView*>(m_tela->tdbgridCFEM2()->visao());
    // digitaCelula() commits with Return right after the text, so the click and the keys are
    // written out here to fit a Backspace in between.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {},
                      visao->visualRect(visao->model()->index(2, aICMS)).center());
    Teclado::teclas(QApplication::focusWidget(), QStringLiteral("1234"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // "1234" less its last digit is 123: Backspace takes one character and does not clear the
    // cell.
    QCOMPARE(celula(2, aICMS), QStringLiteral("123,00"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aICMS), QStringLiteral("123,00"));
}

void TstFrmProducaoBrutaCFEM::saidaComAlteracoes()
{
    abre();
    mostraMinerios();
    marca(4);
    escondeMinerios();
    digitaCelula(2, aICMS, QStringLiteral("1"));
    m_programa->mensagens().responde({vbCancel});
    // Cancel keeps the screen open with the change pending, so the second attempt asks again.
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    // Yes saves before closing: the ICMS typed above is in the database although the save button
    // was never used.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_CFEM_Producao_Bruta_ICMS_Recolhido")), 1);
}

void TstFrmProducaoBrutaCFEM::layout()
{
    abre();
    // Checked while the ore grid is closed, since once open it covers other controls.
    VERIFICA_LAYOUT(m_tela);
    // The ore grid drops down over the grids, as a list drops from its box: it only has to fit the screen.
    mostraMinerios();
    QVERIFY(m_tela->rect().contains(m_tela->TDBGMineriosII()->geometry()));
}

// The ticks of the ore grid count when a command starts, also with the grid still open: the members, the
// description and the value of operations stored all come from them.
void TstFrmProducaoBrutaCFEM::gravacaoComAGradeDeMineriosAberta()
{
    // The first part closes the grid to get a description and a value of operations. The next two
    // change the ticks with the grid open, so whatever was kept from that closing would be stale.
    abre();
    mostraMinerios();
    marca(4);
    escondeMinerios();
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.000,00"));

    // The only ore unticked: no group without ores.
    mostraMinerios();
    marca(4);
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    // The description was emptied by the command itself, as the grid was not closed after the
    // untick.
    QCOMPARE(m_tela->TxtMinerio()->text(), QString());
    QCOMPARE(linhasGravadas(), (QList<int>{0, 0, 0, 0}));

    // Another ore ticked after the description was made: it is a member, named, and its movement counted.
    QVERIFY(m_tela->TDBGMineriosII()->isVisible());
    marca(4);
    // The line clicked second comes first in the name below, as the description follows the grid
    // and not the order of the clicks.
    marca(2);
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    const GrupoCFEM grupo{1, kTitulo1, kAno, 1, 1};
    std::optional<DadosGrupoCFEM> dados;
    QVERIFY(LeGrupoCFEM(R1, grupo, dados));
    QVERIFY(dados);
    QCOMPARE(dados->descricao, QStringLiteral("Cascalho + Minério d'Ouro"));
    // 1000 from Minério d'Ouro plus 250,50 from Cascalho. A value left from the first closing
    // would be 1000.
    QCOMPARE((*dados)[ValorCFEM::Apurado][2], std::optional<double>(1250.5));
    QList<qint64> minerios;
    QVERIFY(LeMineriosGrupoCFEM(R1, grupo, minerios));
    QCOMPARE(minerios, (QList<qint64>{kMinerioT, kMinerioSemUnidade}));
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Cascalho + Minério d'Ouro"));
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.250,50"));
}

// An ore without movement: nothing declared in any month, so the four totals are zero and the save asks for them.
void TstFrmProducaoBrutaCFEM::semValoresDeclarados()
{
    abre();
    mostraMinerios();
    marca(0);
    escondeMinerios();
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Basalto"));
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    // The six columns take the error colour, net revenue included although it is calculated.
    for (const int c : {aOperacoes, aICMS, aDeducoes, aFaturamento, aRecolhida, aCompetencia})
        QCOMPARE(apuracao->coluna(c).corFundo, CorErroCampo());
    // The cell to be filled first, operations in January, becomes the current one.
    QCOMPARE(apuracao->linhaAtual(), 0);
    QCOMPARE(apuracao->colunaAtual(), int(aOperacoes));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(linhasGravadas(), (QList<int>{0, 0, 0, 0}));
}

// A write that fails midway leaves nothing of it: the message shows the database's error and the screen keeps what
// was typed (a new group) or what is stored (a group whose delete failed).
void TstFrmProducaoBrutaCFEM::falhaAoGravarEAoExcluir()
{
    // The trigger makes one insert of the save fail. In SQLite, RAISE(ABORT) undoes only the
    // failing statement, so rows already written to the other tables disappear only if the whole
    // save is one transaction that is rolled back. Being TEMP, the trigger is seen only by the
    // connection that created it.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
    abre();
    mostraMinerios();
    marca(4);
    escondeMinerios();
    digitaCelula(2, aICMS, QStringLiteral("100"));
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    // Only the end is compared: the injected text must reach the user, whatever the message puts
    // before it.
    QVERIFY(m_programa->mensagens().ultima().text.endsWith(QLatin1String("falha injetada")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(linhasGravadas(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(m_tela->OperacaoForm, 1);
    // Still a new group with changes to save, so the user can try again.
    QCOMPARE(barra(), QStringLiteral("0101"));
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
    QCOMPARE(celula(2, aICMS), QStringLiteral("100,00"));
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 0);

    ProgramaTeste::executa(QStringLiteral("DROP TRIGGER falha"));
    // Nothing is typed again: the save succeeds with what the screen kept through the failure.
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    const QList<int> gravadas = linhasGravadas();
    QCOMPARE(gravadas, (QList<int>{1, 1, 1, 1}));

    // This time the delete of the head fails, so members and values removed before it would have
    // to come back.
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER falha BEFORE DELETE ON tb_CFEM_Grupo_Minerio "
                                          "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    // The question and the error; no notice of a deletion.
    QCOMPARE(m_programa->mensagens().quantidade(), 2);
    QVERIFY(m_programa->mensagens().ultima().text.endsWith(QLatin1String("falha injetada")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(linhasGravadas(), gravadas);
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 1);
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Minério d'Ouro"));
    QCOMPARE(celula(2, aICMS), QStringLiteral("100,00"));
    QCOMPARE(barra(), QStringLiteral("1010"));
}

// The choice lists in the order of their texts, which decides what is chosen first: mine 3 "Mina Alfa" before
// mine 1, municipality 2 "AC - Assis Brasil" before municipality 1 "MG - Acrelândia", title 000.001/1999 before
// 000.003/1998.
void TstFrmProducaoBrutaCFEM::listasEmOrdemDoTexto()
{
    const RelatorioTeste r(R1);
    r.linha(QStringLiteral("tb_Mina_Minerador"),
            {{QStringLiteral("IdMina"), 3}, {QStringLiteral("DescMina"), QStringLiteral("Mina Alfa")}});
    r.linha(QStringLiteral("tb_VELM_Minerador"),
            {{QStringLiteral("VELM"), QStringLiteral("000003")}, {QStringLiteral("AnoVELM"), QStringLiteral("1998")}});
    // These three rows give mine 1 two titles and, under the first title, two municipalities,
    // while mine 3 gets one of each. Without movement of their own the new places would have no
    // reason to be offered.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha({3, kTitulo1, kAno, 1, kMinerioT}));
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
            ValoresLinha({1, QStringLiteral("000003"), QStringLiteral("1998"), 1, kMinerioT}));
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha({1, kTitulo1, kAno, 2, kMinerioT}));
    // Reads every item in list order, as the order is what is being tested.
    const auto itens = [](const UCComboBox* combo) {
        QStringList l;
        for (int i = 0; i < combo->ListCount(); ++i)
            l << combo->list(i);
        return l;
    };
    abre();
    QCOMPARE(itens(m_tela->cmbMina()), (QStringList{"Mina Alfa", "Mina d'Oeste"}));
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("Mina Alfa"));
    // The lists of titles and municipalities depend on the mine, and only mine 1 has more than one
    // of each to put in order.
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Oeste"));
    // The title of 1998 comes second: the order is that of the text, not of the year.
    QCOMPARE(itens(m_tela->cmbVELM()), (QStringList{"000.001/1999", "000.003/1998"}));
    QCOMPARE(m_tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QCOMPARE(itens(m_tela->cmbMunicipio()), (QStringList{"AC - Assis Brasil", "MG - Acrelândia"}));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("AC - Assis Brasil"));
}

// A stored group's three locked combos hold what it names only, never the report's whole lists; New fills them
// with the places still free for choosing.
void TstFrmProducaoBrutaCFEM::grupoGravadoNasListasTravadas()
{
    GrupoGravado(R1, {{kMinerioT, kSubstanciaPercentual}}, QStringLiteral("Minério d'Ouro"));
    abre();
    QCOMPARE(m_tela->OperacaoForm, 0);
    const GrupoCFEM local = LocalCFEM();
    QList<int> quantos;
    for (UCComboBox* c : {m_tela->cmbMina(), m_tela->cmbVELM(), m_tela->cmbMunicipio()}) {
        QVERIFY(!c->isEnabled());
        quantos << c->ListCount();
    }
    QCOMPARE(quantos, (QList<int>{1, 1, 1}));
    // The text alone could hide a wrong key, so the id behind the chosen item is compared as well.
    QCOMPARE(m_tela->cmbMina()->ItemData(m_tela->cmbMina()->ListIndex()), local.idMina);
    // Only the title and its year matter to the formatted number; the other fields are filled with
    // zeros.
    QCOMPARE(m_tela->cmbVELM()->Text(), (LinhaMovimento{0, local.velm, local.anoVelm, 0, 0}.processo()));
    QCOMPARE(m_tela->cmbMunicipio()->ItemData(m_tela->cmbMunicipio()->ListIndex()), local.idMunicipio);

    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QVERIFY(m_tela->cmbMina()->isEnabled());
    QStringList livres;
    for (int i = 0; i < m_tela->cmbMina()->ListCount(); ++i)
        livres << m_tela->cmbMina()->list(i);
    const ConsultaLista esperadas = ConsultaMinasCFEMLivres(R1);
    // The query for the free mines is counted as a subquery with its own parameters. The lengths
    // are compared, not the names.
    QCOMPARE(livres.size(),
             Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM (") + esperadas.sql + u')', esperadas.valores));
}

// Another group shown from the list: the month a refused save marked on the group before is no longer marked.
void TstFrmProducaoBrutaCFEM::outroGrupoSemAsMarcasDaRecusa()
{
    // GrupoGravado() stores no value of operations, which is what makes the save below fail.
    GrupoGravado(R1, {{kMinerioT, kSubstanciaPercentual}}, QStringLiteral("Minério d'Ouro"));
    GrupoGravado(R1, {{kMinerioGranito, kSubstanciaGrama}}, QStringLiteral("Granito"));
    abre();
    // March has movement and no value of the operations.
    digitaCelula(2, aRecolhida, QStringLiteral("1"));
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    // The refused save leaves the current cell in yellow, which is checked first so that its
    // absence later means something.
    QCOMPARE(apuracao->estiloCelulaAtual().corFundo, QColor(0xFF, 0xFF, 0x00));
    // What was typed is let go as the user answers.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    teclado().clicaLinha(1);
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    QCOMPARE(m_tela->TxtMinerio()->text(), QStringLiteral("Granito"));
    QVERIFY(apuracao->estiloCelulaAtual().corFundo != QColor(0xFF, 0xFF, 0x00));
    // The marker style is restored too, not just the colour.
    QCOMPARE(apuracao->estiloMarcador(), int(GradeMatriz::kMarcadorEditor));
}

// Supplies main() with the application object the widgets need. The .moc file is included below
// because a class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TstFrmProducaoBrutaCFEM)
#include "tst_frmproducaobrutacfem.moc"
