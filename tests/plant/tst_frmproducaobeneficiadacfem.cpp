// The beneficiated production's royalty screen driven as a user drives it: opening without groups on the first
// plant, a group of two products ticked under the same-substances rule (others refused), the months computed from
// the movement (figures checked by hand), ICMS, deductions, CFEM and credit typed, the municipal shares added in
// their own list and saved with the group, a stored group shown again with the movement as it stands, each save
// refusal word for word, deletion, leaving with changes, the share list's own rules, a failed write, the catalogue
// key and the layout.
#include "BaseCFEMBeneficiada.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

using namespace zev;
using namespace zev::usina;
using namespace zev::mineracao::cfem;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Expected for several distinct gaps: no plant, no product, a month with movement but no value of
// the operations, a group with nothing declared, and a share saved without a municipality. The
// text alone does not tell which check refused, so the tests also look at what was marked.
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
const QString kRecusa = QStringLiteral("Não é possível selecionar mais de um produto beneficiado cuja substância "
                                       "associada seja diferente da anterior.");
// Compared whole, so the 46 leading spaces and the two carriage returns are part of what the
// screen has to show.
const QString kLembrete = QString(46, u' ') + QStringLiteral("ATENÇÃO!!!\r\rIndique na pasta Informações "
                                                             "Complementares quais foram as deduções incidentes "
                                                             "sobre a CFEM no Ano-Base.");
const QString kSomatorio = QStringLiteral("O Somatório da Participação deve ser menor ou igual a 100%");
const QString kSemMovimento = QStringLiteral(
    "Foi declarado Valor da Operação sem Venda, Transformação ou Consumo/Utilização no correspondente mês.");
const QString kNegativo = QStringLiteral("O Faturamento Líquido não poderá ser negativo");

// Lines of plant A's product grid.
enum LinhaProduto { lGranulado = 0, lPellet = 1, lPelotasCobre = 2, lPelotasFerro = 3, lSemUnidade = 4, lSinter = 5 };

// A cell typed into the assessment grid: month, column, text.
struct Digitada {
    // Counted from 0, so 2 is March and 10 is November; it is used directly as the grid's row.
    int mes;
    int coluna;
    // Typed as a user would, with a decimal comma, and followed by Return in digitaCelula.
    QString texto;
};
// A share added: the municipality's entry and the share typed.
struct Quota {
    // The entry as the combo shows it, state first, as in "MG - Itabira".
    QString municipio;
    QString quota;
};

} // namespace

// The test data table carries its columns as QVariant values, so the list types passed to
// addColumn and QFETCH are declared to Qt's meta-type system.
Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<Digitada>)
Q_DECLARE_METATYPE(QList<Quota>)

class TstFrmProducaoBeneficiadaCFEM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aberturaSemGrupos();
    void grupoDeDoisProdutos();
    void grupoGravadoMostradoDeNovo();
    // Qt Test pairs this with recusas by the _data suffix and runs recusas once for each row, with
    // init and cleanup around each run.
    void recusas_data();
    void recusas();
    void outraUsinaEsvaziaOGrupo();
    void exclusao();
    void saidaComAlteracoes();
    void digitacaoDaQuota();
    void listaDeQuotas();
    void quotaUnicaRemovida();
    void usinaSemMunicipiosDeOrigem();
    void falhaAoGravar();
    void cadastroDeProdutoPorF11();
    void outroGrupoSemAsMarcasDaRecusa();
    void enterEmDezembro_data();
    void enterEmDezembro();

private:
    frmProducaoBeneficiadaCFEM* abre(const ChaveRelatorio& chave = R1);
    // Built from m_tela at each call, so it follows the screen opened last; abre must have run
    // first.
    Teclado teclado() const { return {m_tela}; }
    // Holds what was shown since the last limpa(), which is why the tests clear the messages just
    // before the action they check.
    QStringList textos() const { return Textos(m_programa->mensagens()); }
    void marca(int linha) const;
    void escolheProdutos(const QList<int>& linhas) const;
    void digitaCelula(int linha, int coluna, const QString& texto) const;
    // Reads the assessment grid, where values are typed. The movement grid, filled from the
    // plant's records, is read by valor; the two share row numbers but not columns.
    QString celula(int linha, int coluna) const
    {
        return m_tela->TDBGridCFEMBeneficiada2()->textoCelula(linha, coluna);
    }
    QString valor(int linha, int coluna) const { return m_tela->TDBGridCFEMBeneficiada()->textoCelula(linha, coluna); }
    // Works the share list's own toolbar. Its Save puts the entry in the list on the screen; the
    // database is written when the group is saved through ToolbarZEV.
    void quotas(int botao) const { BotaoBarra(m_tela->TlbQuotas(), botao)->trigger(); }
    void adicionaQuota(const Quota& q) const;
    QString barraQuotas() const;
    QStringList gradeQuotas() const;
    QList<int> linhasGravadas() const;

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    // A plain pointer that is never deleted here: cleanup sets it to null before the window is
    // released.
    frmProducaoBeneficiadaCFEM* m_tela = nullptr;
    UsinasCFEM m_usinas;
};

// Runs before every test and every data row, so no case depends on rows stored by another. The
// plants returned by the base are kept because later keys and queries need their identifiers.
void TstFrmProducaoBeneficiadaCFEM::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_usinas = BaseCFEMBeneficiada();
    m_janela = std::make_unique<JanelaTeste>();
}

// Takes things down in the reverse order of init: the window goes while the programme it was
// opened under still exists.
void TstFrmProducaoBeneficiadaCFEM::cleanup()
{
    m_tela = nullptr;
    m_janela.reset();
    m_programa.reset();
}

// May be called more than once in a test, as saidaComAlteracoes does after closing the first
// screen; the helpers then act on the new one.
frmProducaoBeneficiadaCFEM* TstFrmProducaoBeneficiadaCFEM::abre(const ChaveRelatorio& chave)
{
    m_tela = m_janela->abre<frmProducaoBeneficiadaCFEM>(chave);
    return m_tela;
}

void TstFrmProducaoBeneficiadaCFEM::marca(int linha) const
{
    // The tick is made by a real mouse click in column 2 rather than by setting the model, so the
    // screen's own rule on substances gets to accept or refuse it.
    auto* visao = qobject_cast<QTableView*>(m_tela->TDBGMineriosII()->visao());
    const QModelIndex indice = visao->model()->index(linha, 2);
    // Needed before visualRect: for a row scrolled out of sight the rectangle lies outside the
    // viewport, and the click would miss the line.
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

// The product grid opened, the lines ticked, the grid closed by its button.
void TstFrmProducaoBeneficiadaCFEM::escolheProdutos(const QList<int>& linhas) const
{
    // The same button opens and closes the product grid. A QVERIFY that fails in here returns from
    // this helper alone; the test is recorded as failed, but its next statements still run.
    QTest::mouseClick(m_tela->btGrid(), Qt::LeftButton);
    QVERIFY(m_tela->TDBGMineriosII()->isVisible());
    for (const int l : linhas)
        marca(l);
    QTest::mouseClick(m_tela->btGrid(), Qt::LeftButton);
    QVERIFY(!m_tela->TDBGMineriosII()->isVisible());
}

void TstFrmProducaoBeneficiadaCFEM::digitaCelula(int linha, int coluna, const QString& texto) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->TDBGridCFEMBeneficiada2()->visao());
    const QModelIndex indice = visao->model()->index(linha, coluna);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
    // The focus is asked for again before Return, since typing may open a cell editor that takes
    // the focus from the grid. Return then ends the cell and moves the cursor down one month, so
    // after typing in row 10 it stands in row 11.
    Teclado::teclas(QApplication::focusWidget(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Adds a municipality that is not listed yet. For a listed one, moving the focus from the combo to
// the share field raises a question that needs a prepared answer, so listaDeQuotas carries out
// those steps itself.
void TstFrmProducaoBeneficiadaCFEM::adicionaQuota(const Quota& q) const
{
    quotas(MaquinaModos::BotaoNovo);
    teclado().escolhe(QStringLiteral("cmbMunicipio"), q.municipio);
    QLineEdit* campo = m_tela->txtQuota();
    campo->setFocus(Qt::MouseFocusReason);
    // Selecting first makes the typed share replace whatever the field shows instead of being
    // added to it.
    campo->selectAll();
    Teclado::teclas(campo, q.quota);
    quotas(MaquinaModos::BotaoSalvar);
}

// Gives one digit per button, comparable with Botoes for the main bar. The tests meet 0100 before
// a first entry, 1010 with a listed entry shown unchanged, and 1000 after a stored group's only
// share was removed.
QString TstFrmProducaoBeneficiadaCFEM::barraQuotas() const
{
    return EstadoBotoes([this](int indice) { return BotaoBarra(m_tela->TlbQuotas(), indice); });
}

QStringList TstFrmProducaoBeneficiadaCFEM::gradeQuotas() const
{
    QStringList linhas;
    // Row 0 is passed over as the heading, so an empty list gives no strings. A listed share reads
    // like "MG - Itabira|60,00".
    const GradeFlex* grade = m_tela->msfgQuotas();
    for (int r = 1; r < grade->linhas(); ++r)
        linhas << grade->texto(r, 1) + u'|' + grade->texto(r, 2);
    return linhas;
}

// Rows of the head, member, value-of-operations, ICMS, deductions, CFEM collected, months and shares tables of R1.
QList<int> TstFrmProducaoBeneficiadaCFEM::linhasGravadas() const
{
    // The order is fixed because tests compare the whole list by position, and some take first()
    // for the group heads or last() for the shares.
    QList<int> contagens;
    for (const char* tabela :
         {"tb_CFEM_Grupo_Produto_Beneficiado", "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe",
          "tb_CFEM_Producao_Beneficiada_Apurada", "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido",
          "tb_CFEM_Producao_Beneficiada_Deducao", "tb_CFEM_Producao_Beneficiada_Recolhida",
          "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia", "tb_CFEM_Producao_Beneficiada_Quota_Municipio"})
        contagens << Conta(Conexao(),
                           QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                               .arg(QLatin1String(tabela)),
                           {R1.declarante, R1.anoBase});
    return contagens;
}

void TstFrmProducaoBeneficiadaCFEM::aberturaSemGrupos()
{
    abre();
    QCOMPARE(Botoes(m_tela), QStringLiteral("0100"));
    // The tests meet three values here: 1 for a group being entered, 0 for a stored group shown
    // unchanged, and 2 once that stored group was changed. OperacaoQuota follows the same scheme
    // for a share entry.
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(m_tela->cmbUsina()->Text(), QStringLiteral("USINA A"));
    QCOMPARE(m_tela->strProprietarioCPF_CNPJ(), kDonoCFEM);
    // One line for each entry of LinhaProduto; pelotas takes two of the six because it is listed
    // once per substance.
    QCOMPARE(m_tela->TDBGMineriosII()->quantidadeLinhas(), 6);
    QVERIFY(!m_tela->TDBGMineriosII()->isVisible());
    // Without products both monthly grids stand disabled.
    QVERIFY(!m_tela->TDBGridCFEMBeneficiada()->isEnabled());
    QVERIFY(!m_tela->TDBGridCFEMBeneficiada2()->isEnabled());
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada2()->rodape(aMes), QStringLiteral("Total"));
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada()->rodape(vVendas), QStringLiteral("0,00"));
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada2()->rodape(aRecolhida), QStringLiteral("0,00"));
    // The assessment grid shows the whole year under its headings.
    auto* visao = qobject_cast<QTableView*>(m_tela->TDBGridCFEMBeneficiada2()->visao());
    // December's cell in the collected column must lie wholly inside the viewport, which shows
    // that neither the last month nor that column needs scrolling.
    QVERIFY(visao->viewport()->rect().contains(visao->visualRect(visao->model()->index(11, aRecolhida))));
    // The municipalities the plant's feed came from; the shares wait for a first entry.
    QCOMPARE(m_tela->cmbMunicipio()->ListCount(), 2);
    // isVisibleTo asks whether the list would show if the screen did, so the result does not
    // depend on the window itself. The state list appears for a plant without municipalities of
    // origin, as usinaSemMunicipiosDeOrigem checks.
    QVERIFY(!m_tela->cmbUF()->isVisibleTo(m_tela));
    QCOMPARE(barraQuotas(), QStringLiteral("0100"));
    // Although OperacaoForm is 1, nothing was entered, so closing asks nothing.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(textos().isEmpty());
}

void TstFrmProducaoBeneficiadaCFEM::grupoDeDoisProdutos()
{
    abre();
    // Pellet feed is of copper, pelotas of copper and iron: both refused after granulado (iron).
    escolheProdutos({lGranulado, lPellet, lPelotasFerro, lSinter});
    // Four ticks, two messages: a refusal does not stop the ticks after it, and sinter feed still
    // joins. The pelotas line ticked is the one of iron, yet it is refused, because the product's
    // copper counts too.
    QCOMPARE(textos(), (QStringList{kRecusa, kRecusa}));
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Minério de ferro granulado + Sinter feed"));
    QVERIFY(m_tela->TDBGridCFEMBeneficiada()->isEnabled() && m_tela->TDBGridCFEMBeneficiada2()->isEnabled());
    // March: sales 1 000,00 + 234,50 of granulado's two lines; consumption 250,50 of sinter. June: granulado consumed
    // 100,00; July: granulado transferred 80,00.
    QCOMPARE(valor(2, vVendas), QStringLiteral("1.234,50"));
    QCOMPARE(valor(2, vConsumo), QStringLiteral("250,50"));
    QCOMPARE(valor(5, vConsumo), QStringLiteral("100,00"));
    QCOMPARE(valor(6, vTransferencias), QStringLiteral("80,00"));
    // March is the first month with movement for these products and the cursor goes there; for the
    // group without movement in recusas it stays on January.
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada()->linhaAtual(), 2);
    // The value of the operations is offered as the sum of the month's movement: 1 234,50 of sales
    // and 250,50 of consumption give 1 485,00.
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.485,00"));
    QCOMPARE(celula(5, aOperacoes), QStringLiteral("100,00"));
    QCOMPARE(celula(6, aOperacoes), QStringLiteral("80,00"));
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada()->rodape(vConsumo), QStringLiteral("350,50"));
    // 1 485,00 + 100,00 + 80,00 over March, June and July. The footer just above adds consumption
    // alone, 250,50 + 100,00.
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada2()->rodape(aOperacoes), QStringLiteral("1.665,00"));

    digitaCelula(2, aICMS, QStringLiteral("100"));
    digitaCelula(2, aDeducoes, QStringLiteral("50,5"));
    // The collected CFEM and its month are stored with the group but take no part in the net
    // revenue checked below.
    digitaCelula(2, aRecolhida, QStringLiteral("30"));
    digitaCelula(2, aCompetencia, QStringLiteral("02/2008"));
    // 1 485,00 - 100,00 - 50,50.
    QCOMPARE(celula(2, aFaturamento), QStringLiteral("1.334,50"));
    // March now counts 1 334,50, and June and July their full 100,00 and 80,00, as nothing is
    // deducted from them.
    QCOMPARE(m_tela->TDBGridCFEMBeneficiada2()->rodape(aFaturamento), QStringLiteral("1.514,50"));
    QCOMPARE(m_tela->Flag, 1);
    QTest::keyClicks(m_tela->CreditosCFEM()->txtValorMonetario(), QStringLiteral("1234,56"));
    adicionaQuota({QStringLiteral("MG - Itabira"), QStringLiteral("60")});
    adicionaQuota({QStringLiteral("MG - Mariana"), QStringLiteral("40")});
    QCOMPARE(gradeQuotas(), (QStringList{"MG - Itabira|60,00", "MG - Mariana|40,00"}));
    // The two bars differ on purpose: the shares are settled in their own list, while the group
    // that holds them still has to be saved.
    QCOMPARE(barraQuotas(), QStringLiteral("1010"));
    QCOMPARE(Botoes(m_tela), QStringLiteral("0101"));

    // Drops the two refusals from the ticking, so that the comparison below sees the messages of
    // the save alone.
    m_programa->mensagens().limpa();
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    // The reminder comes after the confirmation, and here because deductions were typed; the
    // second save of this test, with the deductions untouched, shows none.
    QCOMPARE(textos(), (QStringList{QStringLiteral("Registro incluído."), kLembrete}));
    QCOMPARE(m_tela->Flag, 0);
    QCOMPARE(Botoes(m_tela), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    // Plant and products identify a stored group, so both are locked from the first save on.
    QVERIFY(!m_tela->cmbUsina()->isEnabled() && !m_tela->btGrid()->isEnabled());
    // One head, two products, one row each for operations, ICMS, deductions, CFEM collected and
    // months, and two shares. The monthly tables keep the twelve months in the columns of a single
    // row.
    QCOMPARE(linhasGravadas(), (QList<int>{1, 2, 1, 1, 1, 1, 1, 2}));

    // The first group stored for a plant gets the number 1, so the key can be written down here
    // without reading it back.
    const GrupoCFEMUsina grupo{kDonoCFEM, m_usinas.a, 1};
    std::optional<DadosGrupoCFEM> dados;
    // The return value tells whether the reading worked, and the optional whether a group was
    // found, so both are checked. Reading from the database shows what was stored, not what the
    // screen still displays.
    QVERIFY(LeGrupoCFEMUsina(R1, grupo, dados));
    QVERIFY(dados);
    QCOMPARE(dados->descricao, QStringLiteral("Minério de ferro granulado + Sinter feed"));
    QCOMPARE(dados->credito, std::optional<double>(1234.56));
    QCOMPARE((*dados)[ValorCFEM::Apurado][2], std::optional<double>(1485));
    QCOMPARE((*dados)[ValorCFEM::ICMS][2], std::optional<double>(100));
    QCOMPARE((*dados)[ValorCFEM::Deducao][2], std::optional<double>(50.5));
    QCOMPARE((*dados)[ValorCFEM::Recolhido][2], std::optional<double>(30));
    QCOMPARE(dados->competencias[2], std::optional<QString>(QStringLiteral("02/2008")));
    QList<QuotaGravada> gravadas;
    QVERIFY(LeQuotasCFEM(R1, grupo, gravadas));
    QCOMPARE(gravadas.size(), 2);
    QCOMPARE(gravadas.at(0).quota, 60.0);
    QCOMPARE(gravadas.at(1).idMunicipio, kMariana);

    // A change of the same group: no reminder without a change of the deductions.
    m_programa->mensagens().limpa();
    // Touching one cell of a stored group turns OperacaoForm from 0 to 2, and the save then
    // reports a change instead of an inclusion.
    digitaCelula(5, aRecolhida, QStringLiteral("20"));
    QCOMPARE(m_tela->OperacaoForm, 2);
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QVERIFY(LeGrupoCFEMUsina(R1, grupo, dados));
    QCOMPARE((*dados)[ValorCFEM::Recolhido][5], std::optional<double>(20));
    // Still one line in the group list: the second save rewrote the group and did not add another.
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 1);
}

// A stored group opened again (as after a restart): its figures and shares as stored, the movement as it stands now.
void TstFrmProducaoBeneficiadaCFEM::grupoGravadoMostradoDeNovo()
{
    GrupoCFEMUsina grupo{kDonoCFEM, m_usinas.a, 0};
    GravacaoCFEM dados;
    dados.descricao = QStringLiteral("Minério de ferro granulado");
    dados.membros = {{kGranulado, kFerro}};
    // The braces set all twelve months to zero. The array is copied at each assignment, so writing
    // 34.5 in March afterwards for ICMS leaves the 1234.5 of the operations as it was.
    std::array<double, 12> meses{};
    meses[2] = 1234.5;
    dados.valores[static_cast<size_t>(ValorCFEM::Apurado)] = meses;
    meses[2] = 34.5;
    dados.valores[static_cast<size_t>(ValorCFEM::ICMS)] = meses;
    // Mariana is passed before Itabira, so the order checked further down can come only from
    // sorting by name.
    QVERIFY(GravaGrupoCFEMUsina(R1, grupo, dados, {{kMariana, {}, {}, 25}, {kItabira, {}, {}, 75}}));
    // Changes one of granulado's two sales lines after the group was stored, from 1 000,00 to 2
    // 000,00. The movement grid must follow it, to 2 234,50, while the stored value of the
    // operations must not.
    executa(
        Conexao(),
        QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Venda SET ValorVendaMar = 2000 WHERE MineradorCPF_CNPJ = "
                       "? AND AnoBaseZev = ? AND IdUsina = ? AND IdMinerio = ?"),
        {R1.declarante, R1.anoBase, m_usinas.a, kMinerio583});
    abre();
    QCOMPARE(Botoes(m_tela), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Minério de ferro granulado"));
    QCOMPARE(m_tela->cmbUsina()->Text(), QStringLiteral("USINA A"));
    QVERIFY(!m_tela->cmbUsina()->isEnabled());
    QVERIFY(m_tela->TDBGridCFEMBeneficiada()->isEnabled() && m_tela->TDBGridCFEMBeneficiada2()->isEnabled());
    // The locked plant list holds the group's plant alone, and nothing is offered for its product grid.
    QCOMPARE(m_tela->cmbUsina()->ListCount(), 1);
    QCOMPARE(m_tela->TDBGMineriosII()->quantidadeLinhas(), 0);
    QCOMPARE(valor(2, vVendas), QStringLiteral("2.234,50"));
    // Kept as stored and not computed again from the movement, which now adds up to 2 234,50; the
    // net revenue is therefore 1 234,50 - 34,50.
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.234,50"));
    QCOMPARE(celula(2, aFaturamento), QStringLiteral("1.200,00"));
    // A credit that was never given shows as an empty field, not as 0,00.
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());
    // The shares in the order of the names, the first shown with its municipality locked.
    QCOMPARE(gradeQuotas(), (QStringList{"MG - Itabira|75,00", "MG - Mariana|25,00"}));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("MG - Itabira"));
    QCOMPARE(m_tela->txtQuota()->text(), QStringLiteral("75,00"));
    QVERIFY(!m_tela->cmbMunicipio()->isEnabled() && m_tela->txtQuota()->isEnabled());
    QCOMPARE(barraQuotas(), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoQuota(), 0);
    // Esc after typing shows it again as stored.
    digitaCelula(2, aICMS, QStringLiteral("9"));
    QCOMPARE(m_tela->OperacaoForm, 2);
    // Return already ended the cell in digitaCelula, so this Esc goes to the screen and drops the
    // whole change of the group, not just a cell being typed.
    QTest::keyClick(m_tela, Qt::Key_Escape);
    QCOMPARE(celula(2, aICMS), QStringLiteral("34,50"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    QCOMPARE(Botoes(m_tela), QStringLiteral("1010"));
}

void TstFrmProducaoBeneficiadaCFEM::recusas_data()
{
    QTest::addColumn<bool>("semUsinas");
    QTest::addColumn<QList<int>>("produtos");
    QTest::addColumn<QList<Digitada>>("digitadas");
    QTest::addColumn<QList<Quota>>("quotasDigitadas");
    QTest::addColumn<QStringList>("mensagens");
    const QList<int> granulado{lGranulado};
    // 60 + 40,01 is 100,01, the smallest excess that two decimals allow; grupoDeDoisProdutos
    // covers the accepted limit with 60 + 40.
    const QList<Quota> acimaDe100{{QStringLiteral("MG - Itabira"), QStringLiteral("60")},
                                  {QStringLiteral("MG - Mariana"), QStringLiteral("40,01")}};
    QTest::newRow("no plant") << true << QList<int>{} << QList<Digitada>{} << QList<Quota>{} << QStringList{k109};
    QTest::newRow("no product") << false << QList<int>{} << QList<Digitada>{} << QList<Quota>{} << QStringList{k109};
    // Zero typed over the 1 234,50 offered for March: sales were recorded for that month, so its
    // value of the operations counts as missing.
    QTest::newRow("movement in March without operations")
        << false << granulado << QList<Digitada>{{2, aOperacoes, QStringLiteral("0")}} << QList<Quota>{}
        << QStringList{k109};
    // The reverse case: November has no sales, transformation or consumption, so a value of 5
    // there has nothing to rest on.
    QTest::newRow("operations in November without movement")
        << false << granulado << QList<Digitada>{{10, aOperacoes, QStringLiteral("5")}} << QList<Quota>{}
        << QStringList{kSemMovimento};
    QTest::newRow("nothing declared") << false << QList<int>{lPellet} << QList<Digitada>{} << QList<Quota>{}
                                      << QStringList{k109};
    // Granulado's March operations are 1 234,50, so an ICMS of 2 000 brings the net revenue to
    // -765,50.
    QTest::newRow("negative net revenue") << false << granulado << QList<Digitada>{{2, aICMS, QStringLiteral("2000")}}
                                          << QList<Quota>{} << QStringList{kNegativo};
    QTest::newRow("shares above 100") << false << granulado << QList<Digitada>{} << acimaDe100
                                      << QStringList{kSomatorio};
    // Both messages are expected from one save, the revenue first: the refusal of the revenue does
    // not keep the shares from being checked.
    QTest::newRow("negative net revenue and shares above 100")
        << false << granulado << QList<Digitada>{{2, aICMS, QStringLiteral("2000")}} << acimaDe100
        << QStringList{kNegativo, kSomatorio};
}

// Each refusal is told word for word, marks what it names, keeps the screen as it was and writes nothing.
void TstFrmProducaoBeneficiadaCFEM::recusas()
{
    QFETCH(bool, semUsinas);
    QFETCH(QList<int>, produtos);
    QFETCH(QList<Digitada>, digitadas);
    QFETCH(QList<Quota>, quotasDigitadas);
    QFETCH(QStringList, mensagens);
    // R3 is a report without plants, which is the only way to reach the first refusal: on R1 the
    // first plant is chosen as the screen opens.
    abre(semUsinas ? R3 : R1);
    if (!produtos.isEmpty())
        escolheProdutos(produtos);
    for (const Digitada& d : digitadas)
        digitaCelula(d.mes, d.coluna, d.texto);
    for (const Quota& q : quotasDigitadas)
        adicionaQuota(q);
    // Preparing the case may itself show messages, so they are cleared and the list compared below
    // belongs to the save.
    m_programa->mensagens().limpa();
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(textos(), mensagens);
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("CFEM da Produção Beneficiada"));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(linhasGravadas(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    GradeMatriz* apuracao = m_tela->TDBGridCFEMBeneficiada2();
    // The extra checks are chosen by the row's name in recusas_data. Renaming a row there without
    // changing it here skips its checks without any failure.
    const QString linha = QString::fromLatin1(QTest::currentDataTag());
    if (linha == QStringLiteral("no plant"))
        QCOMPARE(m_tela->cmbUsina()->BackColor(), CorErroCampo());
    if (linha == QStringLiteral("nothing declared")) {
        // Walks the columns from the value of the operations to the CFEM collected by their enum
        // values, so it depends on their order. The month of competence lies outside the range and
        // must keep its own colour.
        for (int c = aOperacoes; c <= aRecolhida; ++c)
            QCOMPARE(apuracao->coluna(c).corFundo, CorErroCampo());
        QVERIFY(apuracao->coluna(aCompetencia).corFundo != CorErroCampo());
        QCOMPARE(m_tela->TDBGridCFEMBeneficiada()->linhaAtual(), 0);
    }
    if (linha.startsWith(QStringLiteral("operations in November"))) {
        // Typing in November ended with Return, which left the cursor in December; the refused
        // save has to bring it back to the cell at fault.
        QCOMPARE(apuracao->linhaAtual(), 10);
        QCOMPARE(apuracao->colunaAtual(), int(aOperacoes));
        QCOMPARE(apuracao->estiloCelulaAtual().corFundo, QColor(0xFF, 0xFF, 0x00));
    }
}

// Another plant chosen for a new group empties what belonged to the first: products, figures, credit and shares.
void TstFrmProducaoBeneficiadaCFEM::outraUsinaEsvaziaOGrupo()
{
    abre();
    QCOMPARE(m_tela->ToolbarZEV()->actions().value(0)->toolTip(), QStringLiteral("Nova Usina"));
    escolheProdutos({lGranulado});
    digitaCelula(2, aICMS, QStringLiteral("10"));
    QTest::keyClicks(m_tela->CreditosCFEM()->txtValorMonetario(), QStringLiteral("5"));
    adicionaQuota({QStringLiteral("MG - Itabira"), QStringLiteral("60")});
    // The choice is made through the combo, as by a user, after products, a deduction, a credit
    // and a share were entered, so each of them has something to lose.
    teclado().escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA B"));
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QString());
    QVERIFY(!m_tela->TDBGridCFEMBeneficiada()->isEnabled());
    QCOMPARE(celula(2, aICMS), QStringLiteral("0,00"));
    QCOMPARE(valor(2, vVendas), QStringLiteral("0,00"));
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());
    QVERIFY(m_tela->strMatrizQuotas().isEmpty());
    QCOMPARE(m_tela->TDBGMineriosII()->quantidadeLinhas(), 1);
    escolheProdutos({0});
    QCOMPARE(valor(2, vVendas), QStringLiteral("5.000,00"));
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    // The ICMS of 10 and the share of 60 entered under the first plant leave no rows. The months
    // table gets a row even though no month was typed.
    QCOMPARE(linhasGravadas(), (QList<int>{1, 1, 1, 0, 0, 0, 1, 0}));
}

void TstFrmProducaoBeneficiadaCFEM::exclusao()
{
    // Two groups, of which the first has a share and the second none, so the counts after the
    // deletion tell whose rows went.
    GrupoUsinaGravado(R1, m_usinas.a, {{kGranulado, kFerro}}, QStringLiteral("Minério de ferro granulado"),
                      {{kItabira, {}, {}, 100}});
    GrupoUsinaGravado(R1, m_usinas.a, {{kSinter, kFerro}}, QStringLiteral("Sinter feed"));
    abre();
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Minério de ferro granulado"));
    // Answers are lined up before the action, since the message is shown and answered inside the
    // click itself.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(m_tela->TdbGridProdDados()->totalRegistros(), 2);
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    // The list also holds the question answered with No, so the last two entries are taken: the
    // question answered with Yes and then the confirmation.
    const QList<MessageRequest>& mostradas = m_programa->mensagens().mostradas();
    QCOMPARE(mostradas.at(mostradas.size() - 2).text, QStringLiteral("Deseja excluir?"));
    QCOMPARE(mostradas.at(mostradas.size() - 2).title, QStringLiteral("Exclusão de CFEM da Produção Beneficiada"));
    QCOMPARE(mostradas.last().text, QStringLiteral("Registro excluído."));
    QCOMPARE(mostradas.last().title, QStringLiteral("CFEM da Produção Beneficiada"));
    // What is left belongs to the sinter feed group, stored without values or shares: its head,
    // its product and its row of months.
    QCOMPARE(linhasGravadas(), (QList<int>{1, 1, 0, 0, 0, 0, 1, 0}));
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Sinter feed"));
    QCOMPARE(valor(2, vConsumo), QStringLiteral("250,50"));
    QCOMPARE(Botoes(m_tela), QStringLiteral("1010"));
    // The last group: the screen waits for a new one, on the first plant, its products all offered again.
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(linhasGravadas(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(Botoes(m_tela), QStringLiteral("0100"));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(m_tela->cmbUsina()->Text(), QStringLiteral("USINA A"));
    QVERIFY(m_tela->cmbUsina()->isEnabled());
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QString());
    QCOMPARE(m_tela->TDBGMineriosII()->quantidadeLinhas(), 6);
}

void TstFrmProducaoBeneficiadaCFEM::saidaComAlteracoes()
{
    abre();
    escolheProdutos({lGranulado});
    digitaCelula(2, aICMS, QStringLiteral("1"));
    // Cancel neither saves nor closes, so the same screen goes on being used below with what was
    // typed still in it.
    m_programa->mensagens().responde({vbCancel});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    // Yes with a refused check keeps the screen open.
    adicionaQuota({QStringLiteral("MG - Itabira"), QStringLiteral("60")});
    // Brings the shares to 101, which makes the save behind the answer Yes fail.
    adicionaQuota({QStringLiteral("MG - Mariana"), QStringLiteral("41")});
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos(), (QStringList{QStringLiteral("Salvar alterações?"), kSomatorio}));
    QCOMPARE(linhasGravadas().first(), 0);
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(linhasGravadas().first(), 0);
    // Yes with a group that passes saves it and closes.
    abre();
    escolheProdutos({lGranulado});
    digitaCelula(2, aICMS, QStringLiteral("1"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    // The typed ICMS of 1 has its row, next to the operations taken from the movement; no
    // deductions, collected CFEM or shares were entered.
    QCOMPARE(linhasGravadas(), (QList<int>{1, 1, 1, 1, 0, 0, 1, 0}));
}

// The share field takes digits and one comma, never a share above 100; leaving it shows two decimals.
void TstFrmProducaoBeneficiadaCFEM::digitacaoDaQuota()
{
    abre();
    escolheProdutos({lGranulado});
    quotas(MaquinaModos::BotaoNovo);
    QLineEdit* campo = m_tela->txtQuota();
    campo->setFocus(Qt::MouseFocusReason);
    // The leading comma becomes "0,", the 5 is taken, and the second comma, the letter and the
    // point are dropped, which leaves "0,5".
    Teclado::teclas(campo, QStringLiteral(",5,a."));
    QCOMPARE(campo->text(), QStringLiteral("0,5"));
    campo->clear();
    // 1, 10 and 100 pass as they are typed; the last zero would make 1000, so it is refused with
    // the message and the text stays at 100.
    Teclado::teclas(campo, QStringLiteral("1000"));
    QCOMPARE(campo->text(), QStringLiteral("100"));
    QCOMPARE(textos(), QStringList{QStringLiteral("O valor da Participação não deve exceder 100%.")});
    // The comma alone keeps the share at 100 and is accepted, while the 5 after it would make
    // 100,5 and is refused.
    Teclado::teclas(campo, QStringLiteral(",5"));
    QCOMPARE(campo->text(), QStringLiteral("100,"));
    campo->clear();
    Teclado::teclas(campo, QStringLiteral("37,5"));
    // Moving the focus away is what triggers the formatting to two decimals, so the field has to
    // be left before its text is read.
    m_tela->cmbMunicipio()->cmbBox()->setFocus(Qt::TabFocusReason);
    QCOMPARE(campo->text(), QStringLiteral("37,50"));
    // A pasted share goes through the same rules.
    campo->setFocus(Qt::MouseFocusReason);
    campo->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("150"));
    campo->paste();
    QCOMPARE(campo->text(), QStringLiteral("37,50"));
    // Save without a municipality: refused, the list unchanged.
    m_programa->mensagens().limpa();
    // A share was typed but no municipality chosen, so the entry must not reach the list.
    quotas(MaquinaModos::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(m_tela->cmbMunicipio()->BackColor(), CorErroCampo());
    QVERIFY(m_tela->strMatrizQuotas().isEmpty());
}

// Entries added, a listed municipality not added twice, an entry removed from the middle.
void TstFrmProducaoBeneficiadaCFEM::listaDeQuotas()
{
    abre();
    escolheProdutos({lGranulado});
    adicionaQuota({QStringLiteral("MG - Itabira"), QStringLiteral("30")});
    adicionaQuota({QStringLiteral("MG - Mariana"), QStringLiteral("20")});
    // Itabira again: leaving the combo offers its entry; No keeps a new entry, whose Save shows the listed one.
    quotas(MaquinaModos::BotaoNovo);
    teclado().escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("MG - Itabira"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    // The check for a listed municipality runs as the combo loses the focus, so the answer had to
    // be prepared before this line.
    m_tela->txtQuota()->setFocus(Qt::TabFocusReason);
    QCOMPARE(textos(), QStringList{QStringLiteral("Município cadastrado. Deseja Recuperar os dados?")});
    QCOMPARE(m_tela->OperacaoQuota(), 1);
    Teclado::teclas(m_tela->txtQuota(), QStringLiteral("10"));
    // The typed 10 is thrown away: the list keeps Itabira's 30,00, and the screen moves to that
    // entry at index 0 instead of adding a second one.
    quotas(MaquinaModos::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Município cadastrado."));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(gradeQuotas(), (QStringList{"MG - Itabira|30,00", "MG - Mariana|20,00"}));
    QCOMPARE(m_tela->intLinhaQuota(), 0);
    QCOMPARE(m_tela->txtQuota()->text(), QStringLiteral("30,00"));
    // A changed share of the entry shown.
    m_tela->txtQuota()->setFocus(Qt::MouseFocusReason);
    m_tela->txtQuota()->selectAll();
    Teclado::teclas(m_tela->txtQuota(), QStringLiteral("35"));
    // Typing over a listed entry turns OperacaoQuota to 2, so the next Save replaces that entry's
    // share and keeps its place in the list.
    QCOMPARE(m_tela->OperacaoQuota(), 2);
    quotas(MaquinaModos::BotaoSalvar);
    QCOMPARE(gradeQuotas(), (QStringList{"MG - Itabira|35,00", "MG - Mariana|20,00"}));
    // The first of two removed: the other moves up.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    quotas(MaquinaModos::BotaoExcluir);
    QCOMPARE(m_programa->mensagens().ultima().title,
             QStringLiteral("Exclusão de Participação Total do Município na Arrecadação"));
    QCOMPARE(gradeQuotas(), QStringList{"MG - Mariana|20,00"});
    QCOMPARE(barraQuotas(), QStringLiteral("1010"));
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    // Joins municipality and share so that one string checks both. The share is a real number,
    // which SQLite writes as 20.0 in text.
    QCOMPARE(escalar(Conexao(), QStringLiteral("SELECT IdMunicipio || ':' || QuotaParte FROM "
                                               "tb_CFEM_Producao_Beneficiada_Quota_Municipio"))
                 .toString(),
             QStringLiteral("%1:20.0").arg(kMariana));
}

// Removing a stored group's only share is a change of the group: its save deletes the stored share.
void TstFrmProducaoBeneficiadaCFEM::quotaUnicaRemovida()
{
    GrupoUsinaGravado(R1, m_usinas.a, {{kGranulado, kFerro}}, QStringLiteral("Minério de ferro granulado"),
                      {{kItabira, {}, {}, 100}});
    // Gives the stored group values for March, June and July, the months in which granulado has
    // movement. Without them the save at the end would be refused for missing operations before it
    // reached the shares.
    executa(Conexao(),
            QStringLiteral("INSERT INTO tb_CFEM_Producao_Beneficiada_Apurada (MineradorCPF_CNPJ, AnoBaseZev, "
                           "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, ValorApuradoMar, "
                           "ValorApuradoJun, ValorApuradoJul) VALUES (?, ?, ?, ?, 1, 1234.5, 100, 80)"),
            {R1.declarante, R1.anoBase, kDonoCFEM, m_usinas.a});
    abre();
    QCOMPARE(Botoes(m_tela), QStringLiteral("1010"));
    m_programa->mensagens().responde({vbYes});
    quotas(MaquinaModos::BotaoExcluir);
    QVERIFY(m_tela->strMatrizQuotas().isEmpty());
    QCOMPARE(barraQuotas(), QStringLiteral("1000"));
    // No field of the group was typed in; the change in the share list alone is enough for the
    // group to need saving.
    QCOMPARE(Botoes(m_tela), QStringLiteral("0101"));
    m_programa->mensagens().limpa();
    // If the save is refused, the failure prints the messages shown, which tell the reason.
    QVERIFY2(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar), qPrintable(textos().join(u'|')));
    QCOMPARE(linhasGravadas().last(), 0);
}

// A plant fed from no known municipality: its shares take any municipality, chosen by state.
void TstFrmProducaoBeneficiadaCFEM::usinaSemMunicipiosDeOrigem()
{
    abre();
    teclado().escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA B"));
    // Plant B has no municipalities of origin on record, so the state list appears and narrows the
    // choice of municipality.
    QVERIFY(m_tela->cmbUF()->isVisibleTo(m_tela));
    escolheProdutos({0});
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Minério de ferro granulado"));
    quotas(MaquinaModos::BotaoNovo);
    teclado().escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    // The state is chosen first, and in this mode the entries carry the bare name without "MG - ";
    // the share list still shows the state in front.
    teclado().escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"), Qt::MatchExactly);
    m_tela->txtQuota()->setFocus(Qt::MouseFocusReason);
    Teclado::teclas(m_tela->txtQuota(), QStringLiteral("100"));
    quotas(MaquinaModos::BotaoSalvar);
    QCOMPARE(gradeQuotas(), QStringList{"MG - Itabira|100,00"});
    // Checked here because the state list is shown, an arrangement the other tests do not have on
    // screen.
    VERIFICA_LAYOUT(m_tela);
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(linhasGravadas().last(), 1);
}

// A write that fails midway leaves nothing of the group: the message shows the database's error and the screen
// keeps what was typed.
void TstFrmProducaoBeneficiadaCFEM::falhaAoGravar()
{
    // Makes the database itself refuse the insertion of a share. The head, products and values
    // belong to the same save, so the zero counts below prove that they were undone with it.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tb_CFEM_Producao_Beneficiada_Quota_Municipio "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
    abre();
    escolheProdutos({lGranulado});
    adicionaQuota({QStringLiteral("MG - Itabira"), QStringLiteral("50")});
    m_programa->mensagens().limpa();
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    // Only the end is compared, as the database's own error may follow other text in the message.
    QVERIFY(m_programa->mensagens().ultima().text.endsWith(QLatin1String("falha injetada")));
    QCOMPARE(linhasGravadas(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(Botoes(m_tela), QStringLiteral("0101"));
    QCOMPARE(gradeQuotas(), QStringList{"MG - Itabira|50,00"});
    ProgramaTeste::executa(QStringLiteral("DROP TRIGGER falha"));
    // With the trigger gone the same save works without typing anything again, which shows that
    // the failed attempt left the screen usable.
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(linhasGravadas(), (QList<int>{1, 1, 1, 0, 0, 0, 1, 1}));
}

// F11 opens the product catalogue once the products were chosen, not before; it holds the screen until closed.
void TstFrmProducaoBeneficiadaCFEM::cadastroDeProdutoPorF11()
{
    const auto catalogo = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmCadastroProdBeneficiado") && w->isVisible())
                return w;
        // The cast gives both returns of the lambda the same type; a bare nullptr would not match
        // the QWidget pointer returned above.
        return static_cast<QWidget*>(nullptr);
    };
    abre();
    QVERIFY(!m_tela->cmdCadastrarProdBeneficiado()->isEnabled());
    // No product is chosen yet, so the key must open nothing, in line with the disabled button.
    QTest::keyClick(m_tela->cmbUsina()->cmbBox(), Qt::Key_F11);
    QVERIFY(catalogo() == nullptr);
    escolheProdutos({lGranulado});
    QString titulo;
    // Arranged before the key is sent: the catalogue is modal and the key click returns only once
    // it is closed, so its title has to be read and the dialogue closed from inside.
    AoMostrarModal(
        this,
        [&titulo](QWidget* dialogo) {
            titulo = dialogo->windowTitle();
            dialogo->close();
        },
        true);
    QTest::keyClick(m_tela->cmbUsina()->cmbBox(), Qt::Key_F11);
    QCOMPARE(titulo, QStringLiteral("Cadastro de Produto Beneficiado"));
    QVERIFY(catalogo() == nullptr);
    // Nothing was read again: the group being entered is as it was.
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Minério de ferro granulado"));
}

// Another group shown from the list: what a refused save or a refused share marked on the group before goes.
void TstFrmProducaoBeneficiadaCFEM::outroGrupoSemAsMarcasDaRecusa()
{
    // Every product of both plants in a group: New finds no plant.
    GrupoUsinaGravado(R1, m_usinas.a, {{kGranulado, kFerro}, {kSinter, kFerro}, {kSemUnidade, kFerro}},
                      QStringLiteral("A1"), {{kItabira, {}, {}, 100}});
    // The three groups of plant A use up its six product lines, and B1 takes the only product of
    // plant B.
    GrupoUsinaGravado(R1, m_usinas.a, {{kPellet, kCobre}}, QStringLiteral("A2"));
    GrupoUsinaGravado(R1, m_usinas.a, {{kPelotas, kFerro}, {kPelotas, kCobre}}, QStringLiteral("A3"));
    GrupoUsinaGravado(R1, m_usinas.b, {{kGranulado, kFerro}}, QStringLiteral("B1"));
    abre();
    GradeMatriz* apuracao = m_tela->TDBGridCFEMBeneficiada2();
    // A month with movement and no value of the operations: its cell in the error style.
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("A1"));
    // The stored group has no value of the operations although its products have movement. Any
    // typed value makes it a changed group that can be saved, and the save is then refused for
    // that gap.
    digitaCelula(2, aRecolhida, QStringLiteral("1"));
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(apuracao->estiloCelulaAtual().corFundo, QColor(0xFF, 0xFF, 0x00));
    // What was typed is let go as the user answers.
    m_programa->mensagens().limpa();
    // Choosing another group while this one has changes asks whether to save them; No lets the
    // typed value go and moves on.
    m_programa->mensagens().responde({vbNo});
    teclado().clicaLinha(1);
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("A2"));
    QVERIFY(apuracao->estiloCelulaAtual().corFundo != QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(apuracao->estiloMarcador(), int(GradeMatriz::kMarcadorEditor));
    // A new group without a plant: the plant list marked.
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo));
    QCOMPARE(m_tela->cmbUsina()->ListCount(), 0);
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(m_tela->cmbUsina()->BackColor(), CorErroCampo());
    teclado().clicaLinha(0);
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("A1"));
    // The usual background is asked for through CorFundoCampo for this very list, so the check
    // does not tie itself to a fixed colour.
    QCOMPARE(m_tela->cmbUsina()->BackColor(), CorFundoCampo(m_tela->cmbUsina()));
    // A share entry without a municipality: the municipality list marked.
    quotas(MaquinaModos::BotaoNovo);
    quotas(MaquinaModos::BotaoSalvar);
    QCOMPARE(m_tela->cmbMunicipio()->BackColor(), CorErroCampo());
    teclado().clicaLinha(2);
    QCOMPARE(m_tela->TxtProdutoBeneficiado()->text(), QStringLiteral("A3"));
    QCOMPARE(m_tela->cmbMunicipio()->BackColor(), CorFundoCampo(m_tela->cmbMunicipio()));
}

void TstFrmProducaoBeneficiadaCFEM::enterEmDezembro_data()
{
    // Each row gives the column to start in, what is typed in December and the column the cursor
    // must reach. An empty text means that Return is pressed on the cell without opening it.
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("seguinte");
    QTest::newRow("value of the operations") << int(aOperacoes) << QStringLiteral("2") << int(aICMS);
    QTest::newRow("ICMS") << int(aICMS) << QStringLiteral("2") << int(aDeducoes);
    // The net revenue lies between the deductions and the CFEM collected but is computed, so the
    // cursor passes over it.
    QTest::newRow("other deductions, past the net revenue") << int(aDeducoes) << QStringLiteral("2") << int(aRecolhida);
    QTest::newRow("CFEM collected") << int(aRecolhida) << QStringLiteral("2") << int(aCompetencia);
    QTest::newRow("value of the operations, no cell open") << int(aOperacoes) << QString() << int(aICMS);
    QTest::newRow("other deductions, no cell open") << int(aDeducoes) << QString() << int(aRecolhida);
}

// Enter walks down a column and from December goes on with January of the next column that takes the cursor,
// whether a cell is being typed or not; it never leaves the grid.
void TstFrmProducaoBeneficiadaCFEM::enterEmDezembro()
{
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(int, seguinte);
    abre();
    escolheProdutos({lGranulado});
    // Typed in November so that its Return brings the cursor to December by the grid's own
    // movement.
    digitaCelula(10, coluna, QStringLiteral("1"));
    GradeMatriz* apuracao = m_tela->TDBGridCFEMBeneficiada2();
    QCOMPARE(apuracao->linhaAtual(), 11);
    // With an empty text no key is sent here, and the Return below meets the grid with no cell
    // being typed.
    Teclado::teclas(QApplication::focusWidget(), digitado);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("TDBGridCFEMBeneficiada2"));
    QCOMPARE(apuracao->linhaAtual(), 0);
    QCOMPARE(apuracao->colunaAtual(), seguinte);
    // Nothing was entered in December in these rows, so there is no value or total to check.
    if (digitado.isEmpty())
        return;
    QCOMPARE(celula(11, coluna), QStringLiteral("2,00"));
    // The operations already hold 1 234,50 + 100,00 + 80,00 from the movement, so the 1 of
    // November and the 2 of December bring them to 1 417,50. The other columns start empty and add
    // up to 3,00.
    QCOMPARE(apuracao->rodape(coluna), coluna == aOperacoes ? QStringLiteral("1.417,50") : QStringLiteral("3,00"));
}

// Builds the main function with a QApplication, which the widgets need. The .moc file is included
// after it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TstFrmProducaoBeneficiadaCFEM)
#include "tst_frmproducaobeneficiadacfem.moc"
