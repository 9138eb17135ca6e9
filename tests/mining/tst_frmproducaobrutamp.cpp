// The raw-production movement screen driven as the user drives it: a stored line shown from the list (months,
// footers, stocks, answers, substances with their grades) and Esc after a change; a new line chosen through the
// cascade of the four combos; typing into the grids (digits and one comma, Enter walking months and columns, the
// footers and the calculated final stock); the stock adjustment and its sign; substances added and their grades;
// and the mends: leaving with Yes while the save stops keeps the screen, removing several substances drops the
// correlation rows of all of them, Backspace always passes in the contained quantity. The tool bar: a new line
// saved, a change refused by a check, a change that takes the basis of a cost group (asked, then the group gone),
// deletion through the shared dialog, the detail dialog from its button, closing with Yes saving. The ore's
// destination: the sale question following the grid's totals, a stored sale to a plant answered "Não", and the
// plants of a dropped destination removed only by the save that the checks let through.
#include "BaseProducaoBruta.h"
#include "ConsultasTeste.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "mining/movimento/frmMinaDetalhes.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/movimento/frmTransferencia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::platform;
using namespace zev::teste;
using unidades::kDono1;

namespace {

using F = FiguraMensal;
using Tela = frmProducaoBrutaMP;

// The user's hands on the movement screen.
struct Maos : Teclado {
    Tela* mov;

    explicit Maos(Tela* t) : Teclado{t}, mov(t) {}

    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }

    void clicaCelula(GradeMatriz* grade, int linha, int coluna) const
    {
        QTableView* v = visao(grade);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    // Clicks a cell and types into it, then Enter.
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        teclas(visao(grade), texto);
        QTest::keyClick(visao(grade), Qt::Key_Return);
    }
    // Types into a number field and leaves it with Tab.
    void digitaNumero(ValorMonetario* campo, const QString& texto) const
    {
        QLineEdit* caixa = campo->txtValorMonetario();
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    }
    // New, Save, Delete and Undo as they are enabled: "1010" is New and Delete.
    QString barra() const
    {
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += mov->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
    QString celula(int linha, int coluna) const { return mov->xaProd->texto(linha, coluna); }
    QString rodape(int coluna) const { return mov->TdbGridProd()->rodape(coluna); }
};

// Records a plant with its quantity in the plant-feed dialog (the digits typed into the quantity) and saves it.
void Alimenta(frmTransferencia* d, const QString& usina, const QString& digitos)
{
    UCComboBox* lista = d->cmbUsina();
    for (int i = 0; i < lista->ListCount(); ++i)
        if (lista->list(i) == usina)
            lista->setListIndex(i);
    QLineEdit* caixa = d->txtQuantidade()->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, digitos);
    d->ExecutaComando(frmTransferencia::BotaoSalvar);
}

QString Formatado(double v)
{
    return FormataNumero(v, QStringLiteral("##,##0.#0"));
}

void CabecaGravada(const QString& inicial, const QString& ajuste, const QVariant& sinal, const QVariant& terreno)
{
    executa(Conexao(),
            QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET EstoqueInicial = ?, AjusteEstoque = ?, "
                           "SinalAjusteEstoque = ?, ProduzidoTerrenoTerceiro = ? WHERE MineradorCPF_CNPJ = ?"),
            {inicial, ajuste, sinal, terreno, R1.declarante});
}

void SubstanciaGravada(qint64 id, const QVariant& contido)
{
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                             ValoresLinha(LinhaGravada()) +
                                 Valores{{QStringLiteral("IdSubstancia"), id}, {QStringLiteral("Contido"), contido}});
}

// The process of the stored line is in activity: the checks let figures through.
void EmAtividade()
{
    RelatorioTeste(R1).linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
                             {{QStringLiteral("VELM"), kTitulo1},
                              {QStringLiteral("AnoVELM"), kAno},
                              {QStringLiteral("IdCaracterizacaoOperacional"), 0}});
}

// A stored line every check lets through: initial stock, land answered, production only, its substance with
// the contained quantity.
void LinhaValidaGravada()
{
    EmAtividade();
    CabecaGravada(QStringLiteral("100"), QString(), QVariant(), 0);
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao});
    SubstanciaGravada(kSubstanciaPercentual, 100);
}

// The mine's cost group 1 holds the line's ore.
void GrupoDeCusto()
{
    const RelatorioTeste rel(R1);
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
              {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdGrupoMinerio"), 1}});
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"), {{QStringLiteral("IdMina"), 1},
                                                                          {QStringLiteral("IdGrupoMinerio"), 1},
                                                                          {QStringLiteral("IdMinerio"), kMinerioT}});
}

// The stored line also sells 60 t for R$ 600 in January, answered "Sim" with 40 t of it to plant 11 of another
// owner.
void VendaParaUsinaGravada()
{
    const RelatorioTeste rel(R1);
    rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Venda"),
              ValoresLinha(LinhaGravada()) + Valores{{NomeFigura(F::QtdVenda) + SufixosMeses()[0], 60},
                                                     {NomeFigura(F::ValorVenda) + SufixosMeses()[0], 600}});
    executa(Conexao(),
            QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET VendaBrutaMinerio = '-1' WHERE "
                           "MineradorCPF_CNPJ = ?"),
            {R1.declarante});
    rel.linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1}});
    rel.linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                           {QStringLiteral("IdUsina"), 11},
                                           {QStringLiteral("DescUsina"), QStringLiteral("Usina B")}});
    rel.linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
              ValoresLinha(LinhaGravada()) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                     {QStringLiteral("IdUsina"), 11},
                                                     {QStringLiteral("Quantidade"), 40}});
}

QString ContaR1(const QString& tabela)
{
    return linhasUnidas(Conexao(),
                        QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                            QStringLiteral(" WHERE MineradorCPF_CNPJ = ?"),
                        {R1.declarante})
        .value(0);
}

QString MesR1(const QString& tabela, F figura, int mes)
{
    return linhasUnidas(Conexao(),
                        QStringLiteral("SELECT ") + NomeFigura(figura) + SufixosMeses()[static_cast<size_t>(mes)] +
                            QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE MineradorCPF_CNPJ = ?"),
                        {R1.declarante})
        .value(0);
}

} // namespace

class TstFrmProducaoBrutaMP : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void linhaGravadaMostrada();
    void outraLinhaSemRelerListas();
    void escDesfazAlteracao();
    void escNasGrades();
    void novaLinhaPelaCascata();
    void digitacaoNasGrades();
    void aspasEEnterNasGrades_data();
    void aspasEEnterNasGrades();
    void ajusteDeEstoque_data();
    void ajusteDeEstoque();
    void substanciasETeores();
    void saidaComSimSemGravar();
    void exclusaoDeVariasSubstancias();
    void linhaQueNaoSeLe();
    void backspaceNoContidoLongo();
    void novaLinhaGravada();
    void alteracaoRecusada_data();
    void alteracaoRecusada();
    void alteracaoComDependentes();
    void exclusaoComDialogo();
    void detalhesDeLavra();
    void fechamentoComSimGrava();
    void perguntaVendaPelosTotais();
    void vendaParaUsinaRetirada();
    void respostaGravadaReexibida();
    void tratamentoEmDuasUsinas();
    void usinaTrocadaNaoRecebe();
    void alimentacaoDaLinhaGravada();
    void destinoRetiradoComAGravacao_data();
    void destinoRetiradoComAGravacao();
    void semAjuste();
    void minerioTrocadoEsvaziaUsinas();
    void focoSemDigitarNaoAltera();
    void escNoCampoComFoco_data();
    void escNoCampoComFoco();
    void casasGravadasMantidas();
    void linhaQueSaiuDoBanco();

private:
    // Opens the screen of R1 with no stored line: the first free combination is chosen.
    Tela* novaLinha();
    // Types a line every check lets through on a new line: 100 t produced in January, 60 t of it sold for
    // R$ 600 and no sale to a plant inside the mine, no initial stock, land "Não", iron with 50 t contained.
    void digitaLinhaValida(Tela* tela);

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmProducaoBrutaMP::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmProducaoBrutaMP::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

Tela* TstFrmProducaoBrutaMP::novaLinha()
{
    executa(Conexao(), QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
            {R1.declarante});
    return m_janela->abre<Tela>(R1);
}

void TstFrmProducaoBrutaMP::linhaGravadaMostrada()
{
    CabecaGravada(QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("+"), 1);
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao});
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Venda"), {F::QtdVenda, F::ValorVenda});
    SubstanciaGravada(kSubstanciaPercentual, 12663);
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);

    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 1);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QCOMPARE(tela->cmbMinerio()->Text(), QStringLiteral("Minério d'Ouro  (t)"));
    for (UCComboBox* c : {tela->cmbMina(), tela->cmbVELM(), tela->cmbMunicipio(), tela->cmbMinerio()})
        QVERIFY(!c->isEnabled());

    // The months as stored, nothing where a table has no row; the footers carry the year.
    QCOMPARE(maos.celula(0, 0), QStringLiteral("Jan"));
    QCOMPARE(maos.celula(11, 0), QStringLiteral("Dez"));
    QCOMPARE(maos.celula(0, Tela::QtdProducao), Formatado(ValorFixo(R1, F::QtdProducao, 0)));
    QCOMPARE(maos.celula(11, Tela::QtdVenda), Formatado(ValorFixo(R1, F::QtdVenda, 11)));
    QCOMPARE(maos.celula(5, Tela::QtdConsumo), QStringLiteral("0,00"));
    QCOMPARE(tela->xaProdVlr->texto(3, Tela::ValorVenda), Formatado(ValorFixo(R1, F::ValorVenda, 3)));
    QCOMPARE(maos.rodape(Tela::QtdProducao), QStringLiteral("12.663,00"));
    QCOMPARE(maos.rodape(Tela::QtdVenda), QStringLiteral("24.663,00"));
    QCOMPARE(maos.rodape(0), QStringLiteral("Tot"));
    QCOMPARE(tela->TdbGridProdVlr()->rodape(Tela::ValorConsumo), QStringLiteral("0,00"));
    QCOMPARE(tela->curTotalProducaoOriginal, 12663.0);
    QCOMPARE(tela->curTotalSaidasOriginal, 24663.0);
    QCOMPARE(tela->dblTotalValorOriginal, 12 * 7000.25 + 660);

    // The ore's unit in the captions and beside the stocks.
    QCOMPARE(tela->TdbGridProd()->coluna(Tela::QtdProducao).legenda, QStringLiteral("Produção\r(t)"));
    QCOMPARE(tela->TdbGridProdVlr()->coluna(Tela::ValorTransfTransformacao).legenda,
             QStringLiteral("Transferências p/\rTransformação /\rConsumo /\rUtilização (R$)"));
    QCOMPARE(tela->rotulo(QStringLiteral("lblUndEstoqueFinal"))->text(), QStringLiteral("t"));

    // Stocks: 100 + 12 663 - 24 663, with the adjustment of 30 added.
    QCOMPARE(tela->txtEstInicial()->Text(), QStringLiteral("100,00"));
    QCOMPARE(tela->curEstoqueFinal, -11900.0);
    QCOMPARE(ValorNumerico(tela->txtEstFinal()->Text()), -11900.0);
    QCOMPARE(ValorNumerico(tela->EstFinalReal()->Text()), -11870.0);
    QVERIFY(tela->opcao(QStringLiteral("Option1"))->isChecked());
    QVERIFY(tela->opcao(QStringLiteral("Option1"))->isEnabled());
    QVERIFY(tela->opcao(QStringLiteral("optProdTerrenoSim"))->isChecked());
    QCOMPARE(tela->strAjusteOriginal, QStringLiteral("30,00"));

    // The stored substance, its grade from the production: 12 663 t contained in 12 663 t is 100 %.
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    QCOMPARE(tela->lstSubstancia()->item(0)->text(), QStringLiteral("Ferro"));
    QCOMPARE(tela->cmbSubstancia()->ListCount(), 2);
    QCOMPARE(tela->txtResMedCont()->Text(), QStringLiteral("12.663,00"));
    QCOMPARE(tela->txtResMedTeor()->Text(), QStringLiteral("100,000"));
    QCOMPARE(tela->rotulo(QStringLiteral("lblUnidTeor"))->text().trimmed(), QStringLiteral("%"));
    QVERIFY(!tela->controle(QStringLiteral("Frame2"))->isVisible());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // Closing in the browse state asks nothing.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// A stored line's four locked combos hold what it names only, never the report's whole lists: showing another
// line reads its own items; New fills them again for choosing, and a deleted line's successor is shown in its own.
void TstFrmProducaoBrutaMP::outraLinhaSemRelerListas()
{
    // A second stored line, the other ore.
    const LinhaMovimento outra{1, kTitulo1, kAno, 1, kMinerioSemUnidade};
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(outra));
    Tela* tela = m_janela->abre<Tela>(R1);
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 2);
    const auto minerio = [tela] { return tela->cmbMinerio()->ItemData(tela->cmbMinerio()->ListIndex()); };
    const auto travados = [tela] {
        QList<int> quantos;
        for (UCComboBox* c : {tela->cmbMina(), tela->cmbVELM(), tela->cmbMunicipio(), tela->cmbMinerio()}) {
            QVERIFY(!c->isEnabled());
            quantos << c->ListCount();
        }
        QCOMPARE(quantos, (QList<int>{1, 1, 1, 1}));
    };
    const qint64 primeiro = minerio();
    QVERIFY(primeiro == kMinerioT || primeiro == kMinerioSemUnidade);
    travados();
    const QStringList listas{ConsultaMinasMovimento(R1).sql, ConsultaProcessosMovimento(R1).sql,
                             ConsultaMunicipiosMovimento(R1).sql, ConsultaMineriosMovimento(R1).sql};

    const QStringList lidos = ComandosDurante([tela] { tela->TdbGridProdDados()->moveTo(1); });
    QVERIFY(!lidos.isEmpty());
    for (const QString& lista : listas)
        QVERIFY2(!lidos.contains(lista), qPrintable(lista));
    QCOMPARE(minerio(), primeiro == kMinerioT ? kMinerioSemUnidade : kMinerioT);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QCOMPARE(tela->cmbMunicipio()->ItemData(tela->cmbMunicipio()->ListIndex()), 1);
    travados();
    // Back to the first line: its own items.
    for (const QString& lista : ComandosDurante([tela] { tela->TdbGridProdDados()->moveTo(0); }))
        QVERIFY2(!listas.contains(lista), qPrintable(lista));
    QCOMPARE(minerio(), primeiro);
    travados();

    // New: the mines with a free combination to choose from, unlocked; Esc shows the stored line again.
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QTest::keyClick(tela, Qt::Key_Escape);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(minerio(), primeiro);
    travados();

    // The first line deleted: the remaining line shown in its own items.
    m_programa->mensagens().responde({vbYes});
    bool excluida = false;
    const QStringList aposExcluir =
        ComandosDurante([tela, &excluida] { excluida = tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir); });
    QVERIFY(excluida);
    for (const QString& lista : listas)
        QVERIFY2(!aposExcluir.contains(lista), qPrintable(lista));
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 1);
    QCOMPARE(minerio(), primeiro == kMinerioT ? kMinerioSemUnidade : kMinerioT);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    travados();
}

void TstFrmProducaoBrutaMP::escDesfazAlteracao()
{
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao});
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("7"));
    QCOMPARE(maos.celula(0, Tela::QtdProducao), QStringLiteral("7"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));

    QTest::keyClick(Maos::visao(tela->TdbGridProd()), Qt::Key_Escape);
    QTest::keyClick(tela, Qt::Key_Escape);
    QCOMPARE(maos.celula(0, Tela::QtdProducao), Formatado(ValorFixo(R1, F::QtdProducao, 0)));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
}

void TstFrmProducaoBrutaMP::escNasGrades()
{
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao});
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    GradeMatriz* grade = tela->TdbGridProd();
    // Esc on a month of the line shown types nothing; in a cell's editor it drops what was typed there.
    maos.clicaCelula(grade, 0, Tela::QtdProducao);
    QTest::keyClick(Maos::visao(grade), Qt::Key_Escape);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QTest::keyClick(Maos::visao(grade), Qt::Key_F2);
    Maos::teclas(QApplication::focusWidget(), QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!grade->emEdicao());
    QCOMPARE(maos.celula(0, Tela::QtdProducao), Formatado(ValorFixo(R1, F::QtdProducao, 0)));
    // Once more, on the grid: the stored line shown again.
    QTest::keyClick(Maos::visao(grade), Qt::Key_Escape);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
}

void TstFrmProducaoBrutaMP::novaLinhaPelaCascata()
{
    Tela* tela = novaLinha();
    Maos maos(tela);
    // Nothing stored: the first free combination is chosen, the screen waits for a new line.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QCOMPARE(tela->cmbMunicipio()->ListCount(), 1);
    QCOMPARE(tela->cmbMinerio()->Text(), QStringLiteral("Minério d'Ouro  (t)"));
    QVERIFY(tela->TdbGridProd()->isEnabled());
    QCOMPARE(tela->rotulo(QStringLiteral("lblUndEstoqueInicial"))->text(), QStringLiteral("t"));
    QCOMPARE(tela->TdbGridProd()->coluna(Tela::QtdVenda).legenda, QStringLiteral("Venda\r(t)"));
    // Two substances are offered, so none is listed by itself.
    QCOMPARE(tela->cmbSubstancia()->ListCount(), 2);
    QCOMPARE(tela->lstSubstancia()->count(), 0);
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // An ore without unit leaves the captions with empty parentheses.
    maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Cascalho"));
    QCOMPARE(tela->TdbGridProd()->coluna(Tela::QtdProducao).legenda, QStringLiteral("Produção\r()"));
    QCOMPARE(tela->cmbSubstancia()->ListCount(), 0);

    // Another process refills the municipalities and runs down to the first ore.
    maos.escolhe(QStringLiteral("cmbVELM"), QStringLiteral("000.002/1999"));
    QCOMPARE(tela->cmbMunicipio()->ListCount(), 2);
    QCOMPARE(tela->cmbMinerio()->ListCount(), 2);
    QCOMPARE(tela->linhaEscolhida(), (LinhaMovimento{1, kTitulo2, kAno, 1, kMinerioT}));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->blnAlteraCampo);

    // A mine with a single free combination chooses all four at once.
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Dois"));
    QCOMPARE(tela->linhaEscolhida(), (LinhaMovimento{2, kTitulo2, kAno, 1, kMinerioT}));
}

void TstFrmProducaoBrutaMP::digitacaoNasGrades()
{
    Tela* tela = novaLinha();
    Maos maos(tela);
    GradeMatriz* q = tela->TdbGridProd();
    maos.digitaCelula(q, 0, Tela::QtdProducao, QStringLiteral("1,5"));
    QCOMPARE(maos.celula(0, Tela::QtdProducao), QStringLiteral("1,5"));
    QCOMPARE(maos.rodape(Tela::QtdProducao), QStringLiteral("1,50"));
    QCOMPARE(q->linhaAtual(), 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));

    // A second comma and the digit after it, letters and the space are not taken.
    maos.digitaCelula(q, 1, Tela::QtdProducao, QStringLiteral("12,3,4a 5"));
    QCOMPARE(maos.celula(1, Tela::QtdProducao), QStringLiteral("12,35"));
    QCOMPARE(maos.rodape(Tela::QtdProducao), QStringLiteral("13,85"));
    // A point is read as a paste of the figure reads it; a decimal past the two the cell shows is refused.
    maos.digitaCelula(q, 2, Tela::QtdProducao, QStringLiteral("2.5"));
    QCOMPARE(maos.celula(2, Tela::QtdProducao), QStringLiteral("2,5"));
    maos.digitaCelula(q, 3, Tela::QtdProducao, QStringLiteral("0,507"));
    QCOMPARE(maos.celula(3, Tela::QtdProducao), QStringLiteral("0,50"));
    QCOMPARE(maos.rodape(Tela::QtdProducao), QStringLiteral("16,85"));

    // Enter in December goes to January of the next column; from the last column to the value grid.
    maos.clicaCelula(q, 11, Tela::QtdTransfTratamento);
    QTest::keyClick(Maos::visao(q), Qt::Key_Return);
    QCOMPARE(q->linhaAtual(), 0);
    QCOMPARE(q->colunaAtual(), int(Tela::QtdTransfTransformacao));
    maos.clicaCelula(q, 11, Tela::QtdTransfTransformacao);
    QTest::keyClick(Maos::visao(q), Qt::Key_Return);
    QVERIFY(tela->TdbGridProdVlr()->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(tela->TdbGridProdVlr()->colunaAtual(), int(Tela::ValorVenda));
    maos.clicaCelula(tela->TdbGridProdVlr(), 11, Tela::ValorTransfTransformacao);
    QTest::keyClick(Maos::visao(tela->TdbGridProdVlr()), Qt::Key_Return);
    QVERIFY(tela->cmbSubstancia()->isAncestorOf(QApplication::focusWidget()));

    // A cell left with "," becomes "0,00"; the final stock follows the initial stock and the totals.
    maos.digitaCelula(q, 2, Tela::QtdVenda, QStringLiteral(","));
    maos.clicaCelula(q, 5, Tela::QtdVenda);
    QCOMPARE(maos.celula(2, Tela::QtdVenda), QStringLiteral("0,00"));
    maos.digitaCelula(q, 3, Tela::QtdVenda, QStringLiteral("20"));
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("1000"));
    QCOMPARE(tela->curEstoqueFinal, 10 + 16.85 - 20);
    QCOMPARE(tela->txtEstFinal()->Text(), QStringLiteral("6,85"));

    // Only sales: the question on the sale to a plant inside the perimeter is asked; any consumption hides it.
    QVERIFY(tela->controle(QStringLiteral("Frame2"))->isVisible());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    maos.digitaCelula(q, 0, Tela::QtdConsumo, QStringLiteral("1"));
    QVERIFY(!tela->controle(QStringLiteral("Frame2"))->isVisible());
    // Treatment at the mine offers the plant feed.
    QVERIFY(!tela->botaoTela(QStringLiteral("cmdTransferencia"))->isVisible());
    maos.digitaCelula(q, 0, Tela::QtdTratamento, QStringLiteral("1"));
    QVERIFY(tela->botaoTela(QStringLiteral("cmdTransferencia"))->isVisible());

    // The months go to the monthly figures the save writes.
    tela->carregaValCell();
    QCOMPARE(tela->curMensais[F::QtdProducao][1], 12.35);
    QCOMPARE(tela->curMensais[F::QtdVenda][3], 20.0);
}

// A digit, a double quote (typed with Shift) and Enter in either grid: the quote is not taken, the digit is, and
// Enter goes down to the next month.
void TstFrmProducaoBrutaMP::aspasEEnterNasGrades_data()
{
    QTest::addColumn<bool>("valores");
    QTest::newRow("quantidades") << false;
    QTest::newRow("valores") << true;
}

void TstFrmProducaoBrutaMP::aspasEEnterNasGrades()
{
    QFETCH(bool, valores);
    Tela* tela = novaLinha();
    Maos maos(tela);
    GradeMatriz* grade = valores ? tela->TdbGridProdVlr() : tela->TdbGridProd();
    maos.clicaCelula(grade, 0, 1);
    Teclado::roteiro(QStringLiteral("5 S+\" Enter"));
    QCOMPARE(grade->matriz()->texto(0, 1), QStringLiteral("5"));
    QCOMPARE(grade->linhaAtual(), 1);
    QCOMPARE(grade->rodape(1), QStringLiteral("5,00"));
}

void TstFrmProducaoBrutaMP::ajusteDeEstoque_data()
{
    QTest::addColumn<QString>("ajuste");
    QTest::addColumn<QString>("sinal");
    QTest::addColumn<bool>("sinaisHabilitados");
    QTest::addColumn<double>("real");
    // clang-format off
    QTest::newRow("mais")   << QStringLiteral("3000") << QStringLiteral("Option1") << true  << 130.0;
    QTest::newRow("menos")  << QStringLiteral("3000") << QStringLiteral("Option2") << true  << 70.0;
    QTest::newRow("zero")   << QStringLiteral("0")    << QString()                 << false << 100.0;
    // clang-format on
}

void TstFrmProducaoBrutaMP::ajusteDeEstoque()
{
    QFETCH(QString, ajuste);
    QFETCH(QString, sinal);
    QFETCH(bool, sinaisHabilitados);
    QFETCH(double, real);
    Tela* tela = novaLinha();
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("100"));
    QVERIFY(!tela->opcao(QStringLiteral("Option1"))->isEnabled());
    maos.digitaNumero(tela->txtAjustEstoq(), ajuste);
    QCOMPARE(tela->opcao(QStringLiteral("Option1"))->isEnabled(), sinaisHabilitados);
    QCOMPARE(tela->opcao(QStringLiteral("Option2"))->isEnabled(), sinaisHabilitados);
    if (!sinal.isEmpty())
        QTest::mouseClick(tela->opcao(sinal), Qt::LeftButton);
    QCOMPARE(ValorNumerico(tela->EstFinalReal()->Text()), real);

    // Clearing the adjustment clears the sign and gives back the calculated stock.
    maos.digitaNumero(tela->txtAjustEstoq(), QString());
    QVERIFY(!tela->opcao(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!tela->opcao(QStringLiteral("Option2"))->isChecked());
    QVERIFY(!tela->opcao(QStringLiteral("Option1"))->isEnabled());
    QCOMPARE(ValorNumerico(tela->EstFinalReal()->Text()), 100.0);
}

void TstFrmProducaoBrutaMP::substanciasETeores()
{
    Tela* tela = novaLinha();
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("1000"));
    // Adding: the substance is listed and shown with its units.
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdIncluirSubstancia")), Qt::LeftButton);
    QCOMPARE(tela->lstSubstancia()->count(), 1);
    QCOMPARE(tela->cmbSubstancia()->ListIndex(), -1);
    QCOMPARE(tela->rotulo(QStringLiteral("lblUnidContido"))->text().trimmed(), QStringLiteral("t"));
    QVERIFY(tela->txtResMedCont()->isEnabled());
    QVERIFY(!tela->txtResMedTeor()->isEnabled());

    // "%" and "t": 50 contained in 1 000 is 5 %.
    maos.digitaNumero(tela->txtResMedCont(), QStringLiteral("5000"));
    QCOMPARE(tela->txtResMedCont()->Text(), QStringLiteral("50,00"));
    QCOMPARE(tela->txtResMedTeor()->Text(), QStringLiteral("5,000"));
    QCOMPARE(tela->strMatrizSubstancia.size(), 2);
    const auto ferro =
        std::find_if(tela->strMatrizSubstancia.cbegin(), tela->strMatrizSubstancia.cend(),
                     [](const SubstanciaMovimento& s) { return s.idSubstancia == kSubstanciaPercentual; });
    QCOMPARE(ferro->contido.value_or(-1), 50.0);
    QCOMPARE(ferro->teor.value_or(-1), 5.0);

    // Adding the same substance again adds nothing.
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdIncluirSubstancia")), Qt::LeftButton);
    QCOMPARE(tela->lstSubstancia()->count(), 1);

    // A smaller production raises the grade above 100 %: leaving the grid records it; exactly 100 % passes.
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("50"));
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("1"));
    QVERIFY(!tela->blnTeorAcima100);
    QCOMPARE(tela->txtResMedTeor()->Text(), QStringLiteral("100,000"));
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("49"));
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("1"));
    QVERIFY(tela->blnTeorAcima100);
    QCOMPARE(tela->intIndiceTeorAcima100, 0);
    QVERIFY(!tela->blnFaltaContido);

    // No production: the grade is emptied.
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("0"));
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("1"));
    QCOMPARE(tela->txtResMedTeor()->Text(), QString());
}

void TstFrmProducaoBrutaMP::saidaComSimSemGravar()
{
    Tela* tela = novaLinha();
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("5"));
    QVERIFY(tela->blnAlteraCampo);
    // Yes to "Salvar alterações?" while the save stops: the screen stays open with what was typed, and nothing is
    // stored.
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(m_janela->telaAberta<Tela>(), tela);
    QCOMPARE(maos.celula(0, Tela::QtdProducao), QStringLiteral("5"));
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT COUNT(*) FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
                     {R1.declarante}),
        QStringList{QStringLiteral("0")});
}

void TstFrmProducaoBrutaMP::exclusaoDeVariasSubstancias()
{
    SubstanciaGravada(kSubstanciaPercentual, 10);
    SubstanciaGravada(kSubstanciaGrama, 20);
    for (const qint64 s : {kSubstanciaPercentual, kSubstanciaGrama})
        RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
                                 ValoresLinha(LinhaGravada()) + Valores{{QStringLiteral("IdSubstancia"), s},
                                                                        {QStringLiteral("IdSubstanciaKVT"), 1},
                                                                        {QStringLiteral("Percentual"), 100}});
    // The other report's rows of the same key stay.
    RelatorioTeste(R2).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
                             ValoresLinha(LinhaGravada()) + Valores{{QStringLiteral("IdSubstancia"), kSubstanciaGrama},
                                                                    {QStringLiteral("IdSubstanciaKVT"), 1},
                                                                    {QStringLiteral("Percentual"), 100}});
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    QListWidget* lista = tela->lstSubstancia();
    QCOMPARE(lista->count(), 2);
    lista->setFocus();
    lista->selectAll();
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdExcluirSubstancia")), Qt::LeftButton);
    QCOMPARE(lista->count(), 0);
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT MineradorCPF_CNPJ, IdSubstancia FROM tb_Mov_Producao_Bruta_Substancia_KVT")),
             QStringList{R2.declarante + QStringLiteral("|") + QString::number(kSubstanciaGrama)});
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // The substance rows themselves wait for the save.
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT COUNT(*) FROM tb_Mov_Producao_Bruta_Substancia WHERE MineradorCPF_CNPJ = ?"),
                 {R1.declarante}),
             QStringList{QStringLiteral("2")});
}

void TstFrmProducaoBrutaMP::backspaceNoContidoLongo()
{
    Tela* tela = novaLinha();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdIncluirSubstancia")), Qt::LeftButton);
    QLineEdit* caixa = tela->txtResMedCont()->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    Teclado::teclas(caixa, QStringLiteral("12345678901234"));
    const QString doze = QStringLiteral("123.456.789.012,34");
    QCOMPARE(tela->txtResMedCont()->Text(), doze);
    // A further digit is refused; letters too.
    caixa->setCursorPosition(int(caixa->text().size()));
    Teclado::teclas(caixa, QStringLiteral("5x"));
    QCOMPARE(tela->txtResMedCont()->Text(), doze);
    // Backspace corrects the figure.
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QVERIFY(tela->txtResMedCont()->Text() != doze);
}

void TstFrmProducaoBrutaMP::digitaLinhaValida(Tela* tela)
{
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("100"));
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdVenda, QStringLiteral("60"));
    maos.digitaCelula(tela->TdbGridProdVlr(), 0, Tela::ValorVenda, QStringLiteral("600"));
    // Only a sale: the question on the plant inside the mine.
    QVERIFY(!tela->controle(QStringLiteral("Frame2"))->isHidden());
    QTest::mouseClick(tela->opcao(QStringLiteral("optNaoDestino")), Qt::LeftButton);
    maos.digitaNumero(tela->txtEstInicial(), QStringLiteral("0"));
    QTest::mouseClick(tela->opcao(QStringLiteral("optProdTerrenoNao")), Qt::LeftButton);
    maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdIncluirSubstancia")), Qt::LeftButton);
    maos.digitaNumero(tela->txtResMedCont(), QStringLiteral("5000"));
}

void TstFrmProducaoBrutaMP::novaLinhaGravada()
{
    EmAtividade();
    Tela* tela = novaLinha();
    Maos maos(tela);
    digitaLinhaValida(tela);
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro incluído.")});

    const QString producao = QStringLiteral("tb_Mov_Producao_Bruta_Producao");
    const QString venda = QStringLiteral("tb_Mov_Producao_Bruta_Venda");
    QCOMPARE(ContaR1(QStringLiteral("tb_Mov_Producao_Bruta_Minerio")), QStringLiteral("1"));
    QCOMPARE(MesR1(producao, F::QtdProducao, 0), QStringLiteral("100"));
    QCOMPARE(MesR1(producao, F::QtdProducao, 1), QStringLiteral("0"));
    QCOMPARE(MesR1(venda, F::QtdVenda, 0), QStringLiteral("60"));
    QCOMPARE(MesR1(venda, F::ValorVenda, 0), QStringLiteral("600"));
    // No consumption typed: no row of its kind.
    QCOMPARE(ContaR1(QStringLiteral("tb_Mov_Producao_Bruta_Consumo")), QStringLiteral("0"));
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT IdSubstancia, Contido FROM tb_Mov_Producao_Bruta_Substancia WHERE "
                                         "MineradorCPF_CNPJ = ?"),
                          {R1.declarante}),
             QStringList{QString::number(kSubstanciaPercentual) + QStringLiteral("|50")});
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT EstoqueInicial, EstoqueFinal, ProduzidoTerrenoTerceiro, VendaBrutaMinerio "
                                    "FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
                     {R1.declarante}),
        QStringList{QStringLiteral("0|40|0|0")});

    // The saved line is shown as stored, found in the list.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 1);
    QVERIFY(!tela->cmbMina()->isEnabled());
    QCOMPARE(maos.celula(0, Tela::QtdVenda), QStringLiteral("60,00"));
    QCOMPARE(tela->curTotalProducaoOriginal, 100.0);
    // Ore sold: no correlation to make.
    QVERIFY(tela->botaoTela(QStringLiteral("cmdSubstanciaKVT"))->isHidden());
}

void TstFrmProducaoBrutaMP::alteracaoRecusada_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    // clang-format off
    QTest::newRow("ajuste sem sinal") << QStringLiteral("txtAjustEstoq")
        << QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-).") << QStringLiteral("Option1");
    QTest::newRow("quantidade sem valor") << QStringLiteral("TdbGridProd")
        << QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o correspondente Valor ou vice-versa. "
                          "Favor corrigir observando o foco.") << QStringLiteral("TdbGridProdVlr");
    // clang-format on
}

void TstFrmProducaoBrutaMP::alteracaoRecusada()
{
    QFETCH(QString, campo);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    LinhaValidaGravada();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    if (campo == u"txtAjustEstoq")
        maos.digitaNumero(tela->txtAjustEstoq(), QStringLiteral("5"));
    else
        maos.digitaCelula(tela->TdbGridProd(), 2, Tela::QtdConsumo, QStringLiteral("10"));
    QCOMPARE(tela->OperacaoForm, 2);
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{mensagem});
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Movimentação da Produção Bruta"));
    QVERIFY(TemFoco(tela->controle(foco)));
    if (foco == u"TdbGridProdVlr") {
        // The value that is missing: March's consumption, highlighted in the error style.
        GradeMatriz* valores = tela->TdbGridProdVlr();
        QCOMPARE(valores->linhaAtual(), 2);
        QCOMPARE(valores->colunaAtual(), int(Tela::ValorConsumo));
        QCOMPARE(valores->estiloMarcador(), GradeMatriz::kMarcadorRealcado);
        QCOMPARE(valores->estiloCelulaAtual().corFundo, QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(valores->estiloCelulaAtual().negrito, std::optional<bool>(true));
    }
    // Nothing stored, the change still on the screen.
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT AjusteEstoque FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
                 {R1.declarante}),
             QStringList{QStringLiteral("NULL")});
    QCOMPARE(ContaR1(QStringLiteral("tb_Mov_Producao_Bruta_Venda")), QStringLiteral("0"));
}

void TstFrmProducaoBrutaMP::alteracaoComDependentes()
{
    LinhaValidaGravada();
    GrupoDeCusto();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("1"));
    const QString pergunta = QStringLiteral("Há informações referentes a este registro na(s) tela(s):\r- Custos;\rPara "
                                            "dar continuidade à alteração é necessário excluí-las. Deseja prosseguir?");
    const QString producao = QStringLiteral("tb_Mov_Producao_Bruta_Producao");
    const QString original = MesR1(producao, F::QtdProducao, 0);

    // No keeps the group and the stored line; the change stays on the screen.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{pergunta});
    QCOMPARE(ContaR1(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe")), QStringLiteral("1"));
    QCOMPARE(MesR1(producao, F::QtdProducao, 0), original);
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.celula(0, Tela::QtdProducao), QStringLiteral("1"));

    // Yes removes the group with the save.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), (QStringList{pergunta, QStringLiteral("Registro alterado.")}));
    QCOMPARE(ContaR1(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe")), QStringLiteral("0"));
    QCOMPARE(ContaR1(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio")), QStringLiteral("0"));
    QCOMPARE(MesR1(producao, F::QtdProducao, 0), QStringLiteral("1"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // The saved totals are the base of the next change: saving again asks nothing.
    QCOMPARE(tela->curTotalProducaoOriginal, ArredondaMoeda(ValorNumerico(maos.rodape(Tela::QtdProducao))));
}

void TstFrmProducaoBrutaMP::exclusaoComDialogo()
{
    LinhaValidaGravada();
    GrupoDeCusto();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    const QString item = tela->cmbMina()->Text() + QStringLiteral("*000.001/1999*") + tela->cmbMunicipio()->Text() +
                         QStringLiteral("*") + tela->cmbMinerio()->Text();

    // Cancel in the deletion dialog keeps the line.
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            QTest::mouseClick(dialogo->cmdCancelar(), Qt::LeftButton);
        },
        true);
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(g.gintTipoExclusao, 7);
    QCOMPARE(g.gstrItemExclusao, item);
    QCOMPARE(ContaR1(QStringLiteral("tb_Mov_Producao_Bruta_Minerio")), QStringLiteral("1"));

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            QTest::mouseClick(static_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao(), Qt::LeftButton);
        },
        true);
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    for (const QString& tabela :
         {QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
          QStringLiteral("tb_Mov_Producao_Bruta_Substancia")})
        QCOMPARE(ContaR1(tabela), QStringLiteral("0"));
    // The other report's line stays; this report has none left: the screen waits for a new one.
    QCOMPARE(linhasUnidas(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mov_Producao_Bruta_Minerio")),
             QStringList{"1"});
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 0);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListIndex(), 0);
}

void TstFrmProducaoBrutaMP::detalhesDeLavra()
{
    Tela* tela = m_janela->abre<Tela>(R1);
    QString titulo;
    int linhas = -1;
    AoMostrarModal(
        m_janela.get(),
        [&](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMinaDetalhes*>(modal);
            QVERIFY(dialogo);
            titulo = dialogo->windowTitle();
            linhas = dialogo->TDBGrid1()->totalRegistros();
            QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
        },
        true);
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdDetalhesLavra")), Qt::LeftButton);
    QCOMPARE(titulo, QStringLiteral("Detalhes de Lavra"));
    QVERIFY(linhas > 0);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(tela->OperacaoForm, 0);
}

void TstFrmProducaoBrutaMP::fechamentoComSimGrava()
{
    EmAtividade();
    Tela* tela = novaLinha();
    digitaLinhaValida(tela);
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Salvar alterações?"), QStringLiteral("Registro incluído.")}));
    QCOMPARE(m_janela->telaAberta<Tela>(), nullptr);
    QCOMPARE(MesR1(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), F::QtdProducao, 0), QStringLiteral("100"));
}

void TstFrmProducaoBrutaMP::perguntaVendaPelosTotais()
{
    LinhaValidaGravada();
    // A cost group of the mine without this ore, with its mean sale price; the report keeps mine costs (mine 2
    // has a group with the ore).
    const RelatorioTeste rel(R1);
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
              {{QStringLiteral("IdMina"), 2}, {QStringLiteral("IdGrupoMinerio"), 1}});
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"), {{QStringLiteral("IdMina"), 2},
                                                                          {QStringLiteral("IdGrupoMinerio"), 1},
                                                                          {QStringLiteral("IdMinerio"), kMinerioT}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
                             {{QStringLiteral("IdMina"), 1},
                              {QStringLiteral("IdGrupoMinerio"), 2},
                              {QStringLiteral("IdCusto"), 8},
                              {QStringLiteral("Custo"), 12.5}});
    const auto precoMedio = [] {
        return linhasUnidas(Conexao(),
                            QStringLiteral("SELECT Custo FROM tb_Mina_Minerador_Grupo_Minerio_Custo WHERE "
                                           "MineradorCPF_CNPJ = ? AND IdCusto = 8"),
                            {R1.declarante});
    };
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    QWidget* frame = tela->controle(QStringLiteral("Frame2"));
    QRadioButton* nao = tela->opcao(QStringLiteral("optNaoDestino"));
    QVERIFY(frame->isHidden());

    // A sale alone raises the question; any other destination takes it away with its answer.
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdVenda, QStringLiteral("60"));
    maos.digitaCelula(tela->TdbGridProdVlr(), 0, Tela::ValorVenda, QStringLiteral("600"));
    QVERIFY(!frame->isHidden());
    QTest::mouseClick(nao, Qt::LeftButton);
    tela->blnPerguntaVendaUsina = true;
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdTratamento, QStringLiteral("10"));
    QVERIFY(frame->isHidden());
    QVERIFY(!nao->isChecked());
    QVERIFY(!tela->blnPerguntaVendaUsina);
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdTratamento, QStringLiteral("0"));
    QVERIFY(!frame->isHidden());
    QVERIFY(!nao->isChecked() && !tela->opcao(QStringLiteral("optSimDestino"))->isChecked());

    // Unanswered, the save stops on it; the sales changed, but the mine's mean sale price goes only with the save.
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()),
             QStringList{QStringLiteral("Por favor, indique se houve venda bruta de minério para Usina localizada "
                                        "dentro da mina.")});
    QCOMPARE(m_programa->mensagens().mostradas().first().icon(), vbInformation);
    QCOMPARE(precoMedio(), QStringList{QStringLiteral("12.5")});
    QVERIFY(TemFoco(tela->opcao(QStringLiteral("optSimDestino"))));
    QCOMPARE(ContaR1(QStringLiteral("tb_Mov_Producao_Bruta_Venda")), QStringLiteral("0"));

    // Answered "Não" with no plant loaded, the sale leaves the mean sale price as it is.
    m_programa->mensagens().limpa();
    QTest::mouseClick(nao, Qt::LeftButton);
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(precoMedio(), QStringList{QStringLiteral("12.5")});
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT VendaBrutaMinerio FROM tb_Mov_Producao_Bruta_Minerio WHERE "
                                         "MineradorCPF_CNPJ = ?"),
                          {R1.declarante}),
             QStringList{QStringLiteral("0")});
    // Shown again as stored: the answer on the screen, nothing awaiting it.
    QVERIFY(!frame->isHidden());
    QVERIFY(nao->isChecked());
    QVERIFY(!tela->blnPerguntaVendaUsina);

    // More sales beside a consumption: the save clears the mean sale price and tells it after the commit.
    m_programa->mensagens().limpa();
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdVenda, QStringLiteral("10"));
    maos.digitaCelula(tela->TdbGridProdVlr(), 1, Tela::ValorVenda, QStringLiteral("100"));
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdConsumo, QStringLiteral("5"));
    maos.digitaCelula(tela->TdbGridProdVlr(), 1, Tela::ValorConsumo, QStringLiteral("50"));
    QVERIFY(frame->isHidden());
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Registro alterado."),
                          QStringLiteral("A venda deste minério foi alterada: o preço médio de venda dos grupos de "
                                         "minério desta mina foi zerado e deve ser informado novamente no Custo de "
                                         "Lavra.")}));
    QCOMPARE(precoMedio(), QStringList{QStringLiteral("0")});
}

void TstFrmProducaoBrutaMP::vendaParaUsinaRetirada()
{
    LinhaValidaGravada();
    VendaParaUsinaGravada();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    QRadioButton* sim = tela->opcao(QStringLiteral("optSimDestino"));
    QRadioButton* nao = tela->opcao(QStringLiteral("optNaoDestino"));
    QVERIFY(!tela->controle(QStringLiteral("Frame2"))->isHidden());
    QVERIFY(sim->isChecked());
    QVERIFY(!tela->botaoTela(QStringLiteral("cmdTransferencia"))->isHidden());
    const QString pergunta = QStringLiteral("As informações de alimentação da usina referentes à venda de minério para "
                                            "usina dentro do perímetro da mina serão excluídas. Deseja prosseguir?");
    const QString transferencias = QStringLiteral("tb_Minerio_Transferencia_Usina");
    const auto resposta = [] {
        return linhasUnidas(Conexao(),
                            QStringLiteral("SELECT VendaBrutaMinerio FROM tb_Mov_Producao_Bruta_Minerio WHERE "
                                           "MineradorCPF_CNPJ = ?"),
                            {R1.declarante});
    };

    // No answers "Sim" again, which opens the plant-feed dialog on the buying plant; the save goes on when it is
    // closed, keeping the plant's row.
    QTest::mouseClick(nao, Qt::LeftButton);
    QCOMPARE(tela->OperacaoForm, 2);
    m_programa->mensagens().responde({vbNo});
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            auto* d = qobject_cast<frmTransferencia*>(modal);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Destino do Minério"));
            QCOMPARE(d->matriz().size(), 1);
            d->cmdRetornar_Click();
        },
        true);
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), (QStringList{pergunta, QStringLiteral("Registro alterado.")}));
    QCOMPARE(m_programa->mensagens().mostradas().first().title, QStringLiteral("Movimentação da Produção Bruta"));
    QCOMPARE(m_programa->mensagens().mostradas().first().style, vbQuestion + vbYesNo);
    QVERIFY(sim->isChecked());
    QCOMPARE(ContaR1(transferencias), QStringLiteral("1"));
    QCOMPARE(resposta(), QStringList{QStringLiteral("-1")});

    // Yes removes nothing by itself: a check that refuses the save after it leaves the plant and the answer stored.
    m_programa->mensagens().limpa();
    QTest::mouseClick(nao, Qt::LeftButton);
    maos.digitaNumero(tela->txtAjustEstoq(), QStringLiteral("5"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{pergunta, QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-).")}));
    QCOMPARE(ContaR1(transferencias), QStringLiteral("1"));
    QCOMPARE(resposta(), QStringList{QStringLiteral("-1")});
    QVERIFY(nao->isChecked());
    QCOMPARE(tela->OperacaoForm, 2);

    // Asked again at the next save, the Yes goes with the save, which stores the answer "Não".
    m_programa->mensagens().limpa();
    maos.digitaNumero(tela->txtAjustEstoq(), QString());
    m_programa->mensagens().responde({vbYes});
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), (QStringList{pergunta, QStringLiteral("Registro alterado.")}));
    QCOMPARE(ContaR1(transferencias), QStringLiteral("0"));
    QCOMPARE(resposta(), QStringList{QStringLiteral("0")});
    QVERIFY(nao->isChecked());
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
}

// A save refused on the unanswered question marks it; the stored line shown again (Esc) shows its stored answer
// without the mark.
void TstFrmProducaoBrutaMP::respostaGravadaReexibida()
{
    LinhaValidaGravada();
    VendaParaUsinaGravada();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    const QString erro = CorErroCampo().name();
    const auto marcadas = [tela, erro] {
        QStringList nomes;
        for (const QString& nome : {QStringLiteral("Frame2"), QStringLiteral("optNaoDestino"),
                                    QStringLiteral("optSimDestino"), QStringLiteral("Label3")})
            if (tela->controle(nome)->palette().color(QPalette::Window).name() == erro)
                nomes << nome;
        return nomes;
    };
    // Another destination clears the answer; taken away again, the question is back unanswered.
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdTratamento, QStringLiteral("10"));
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdTratamento, QStringLiteral("0"));
    QVERIFY(!tela->controle(QStringLiteral("Frame2"))->isHidden());
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(marcadas().size(), 4);

    QTest::keyClick(tela, Qt::Key_Escape);
    QVERIFY(tela->opcao(QStringLiteral("optSimDestino"))->isChecked());
    QCOMPARE(marcadas(), QStringList{});
}

// The treatment of January split between two plants in the plant-feed dialog: the sums are checked when the line is
// saved, and the plants are stored with it.
void TstFrmProducaoBrutaMP::tratamentoEmDuasUsinas()
{
    LinhaValidaGravada();
    UsinasProducaoBruta();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    QPushButton* alimentacao = tela->botaoTela(QStringLiteral("cmdTransferencia"));
    QVERIFY(alimentacao->isHidden());
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdTratamento, QStringLiteral("100"));
    QVERIFY(!alimentacao->isHidden());
    const auto entrada = Alimenta;
    AoMostrarModal(
        m_janela.get(),
        [entrada](QWidget* modal) {
            auto* d = qobject_cast<frmTransferencia*>(modal);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Dados de Tratamento em Usina nesta Mina"));
            entrada(d, QStringLiteral("Usina A"), QStringLiteral("6000"));
            d->ExecutaComando(frmTransferencia::BotaoNovo);
            entrada(d, QStringLiteral("Usina C"), QStringLiteral("3000"));
            d->cmdRetornar_Click();
        },
        true);
    QTest::mouseClick(alimentacao, Qt::LeftButton);
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Registro incluído."), QStringLiteral("Registro incluído.")}));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0111"));

    // 90 of 100: refused, nothing stored.
    m_programa->mensagens().limpa();
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Quantidade de Transferência Informada não "
                                                                         "corresponde à cadastrada em Dados de "
                                                                         "Alimentação das Usinas.")});
    QCOMPARE(ContaR1(QStringLiteral("tb_Minerio_Transferencia_Usina")), QStringLiteral("0"));

    // The second plant's share corrected: the line is stored with both plants at the mine.
    AoMostrarModal(
        m_janela.get(),
        [entrada](QWidget* modal) {
            auto* d = qobject_cast<frmTransferencia*>(modal);
            QVERIFY(d);
            QCOMPARE(d->matriz().size(), 2);
            d->msfgTransferencia()->setLinhaAtual(2);
            d->msfgTransferencia_Click();
            QCOMPARE(d->cmbUsina()->Text(), QStringLiteral("Usina C"));
            entrada(d, QStringLiteral("Usina C"), QStringLiteral("4000"));
            d->cmdRetornar_Click();
        },
        true);
    QTest::mouseClick(alimentacao, Qt::LeftButton);
    m_programa->mensagens().limpa();
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT IdUsina, Quantidade, UsinaPropriaMina FROM tb_Minerio_Transferencia_Usina "
                                    "WHERE MineradorCPF_CNPJ = ? ORDER BY IdUsina"),
                     {R1.declarante}),
        (QStringList{QStringLiteral("12|60|-1"), QStringLiteral("13|40|-1")}));
    QCOMPARE(tela->OperacaoForm, 0);
}

// A stored line that treats its ore offers the plant-feed button as it is shown.
// Ore typed for treatment at "Usina C"; before the line is saved, the plant is deleted in another window and a plant
// registered there takes its number. The save stores nothing for the new plant.
void TstFrmProducaoBrutaMP::usinaTrocadaNaoRecebe()
{
    LinhaValidaGravada();
    UsinasProducaoBruta();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdTratamento, QStringLiteral("100"));
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            auto* d = qobject_cast<frmTransferencia*>(modal);
            QVERIFY(d);
            Alimenta(d, QStringLiteral("Usina C"), QStringLiteral("10000"));
            d->cmdRetornar_Click();
        },
        true);
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdTransferencia")), Qt::LeftButton);
    Sql(QStringLiteral("DELETE FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND IdUsina = 13"), {R1.declarante});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), unidades::kDono1},
                                                          {QStringLiteral("IdUsina"), 13},
                                                          {QStringLiteral("DescUsina"), QStringLiteral("USINA NOVA")}});
    m_programa->mensagens().limpa();
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    const QStringList textos = Textos(m_programa->mensagens());
    QCOMPARE(textos.size(), 1);
    QVERIFY2(textos.first().endsWith(QStringLiteral("A Usina de destino \"Usina C\" da transferência foi excluída ou "
                                                    "alterada. Informe a transferência novamente.")),
             qPrintable(textos.first()));
    QCOMPARE(ContaR1(QStringLiteral("tb_Minerio_Transferencia_Usina")), QStringLiteral("0"));
    QCOMPARE(tela->OperacaoForm, 2);
}

void TstFrmProducaoBrutaMP::alimentacaoDaLinhaGravada()
{
    LinhaValidaGravada();
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), {F::QtdTratamento});
    Tela* tela = m_janela->abre<Tela>(R1);
    QPushButton* alimentacao = tela->botaoTela(QStringLiteral("cmdTransferencia"));
    QVERIFY(!alimentacao->isHidden());
    QVERIFY(alimentacao->isEnabled());
}

// Treatment at the mine or the transfer for treatment zeroed on a stored line whose plants of that kind are stored:
// the Yes to the question is performed by the save. A save refused after it keeps the figures and the plants as
// stored; the next save asks again and removes the plants with the line's change.
void TstFrmProducaoBrutaMP::destinoRetiradoComAGravacao_data()
{
    QTest::addColumn<int>("figura");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("pergunta");
    QTest::newRow("tratamento na mina")
        << int(F::QtdTratamento) << QStringLiteral("tb_Mov_Producao_Bruta_Tratamento") << QStringLiteral("-1")
        << QStringLiteral("As informações de alimentação da usina referentes à tratamento nesta mina para usina "
                          "dentro do perímetro da mina serão excluídas. Deseja prosseguir?");
    QTest::newRow("transferência p/ tratamento")
        << int(F::QtdTransfTratamento) << QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento")
        << QStringLiteral("0")
        << QStringLiteral("As informações de alimentação da usina referentes à transferência p/ tratamento para "
                          "usina fora do perímetro da mina serão excluídas. Deseja prosseguir?");
}

void TstFrmProducaoBrutaMP::destinoRetiradoComAGravacao()
{
    QFETCH(int, figura);
    QFETCH(QString, tabela);
    QFETCH(QString, marca);
    QFETCH(QString, pergunta);
    const F f = static_cast<F>(figura);
    LinhaValidaGravada();
    UsinasProducaoBruta();
    const RelatorioTeste rel(R1);
    rel.linha(tabela, ValoresLinha(LinhaGravada()) + Valores{{NomeFigura(f) + SufixosMeses()[0], 10}});
    rel.linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
              ValoresLinha(LinhaGravada()) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                     {QStringLiteral("IdUsina"), 11},
                                                     {QStringLiteral("Quantidade"), 10},
                                                     {QStringLiteral("UsinaPropriaMina"), marca}});
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    const int coluna = static_cast<int>(f) + 1;
    QCOMPARE(maos.celula(0, coluna), QStringLiteral("10,00"));
    maos.digitaCelula(tela->TdbGridProd(), 0, coluna, QStringLiteral("0"));
    maos.digitaNumero(tela->txtAjustEstoq(), QStringLiteral("5"));

    m_programa->mensagens().responde({vbYes});
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{pergunta, QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-).")}));
    QCOMPARE(ContaR1(QStringLiteral("tb_Minerio_Transferencia_Usina")), QStringLiteral("1"));
    QCOMPARE(MesR1(tabela, f, 0), QStringLiteral("10"));

    // No leaves the plant where it is: the save goes on and refuses the plant no figure justifies.
    m_programa->mensagens().limpa();
    maos.digitaNumero(tela->txtAjustEstoq(), QString());
    m_programa->mensagens().responde({vbNo});
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{pergunta, QStringLiteral("Quantidade de Transferência Informada não corresponde à "
                                                   "cadastrada em Dados de Alimentação das Usinas.")}));
    QCOMPARE(ContaR1(QStringLiteral("tb_Minerio_Transferencia_Usina")), QStringLiteral("1"));

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), (QStringList{pergunta, QStringLiteral("Registro alterado.")}));
    QCOMPARE(ContaR1(QStringLiteral("tb_Minerio_Transferencia_Usina")), QStringLiteral("0"));
    QCOMPARE(ContaR1(tabela), QStringLiteral("0"));
    QCOMPARE(tela->OperacaoForm, 0);
}

// A zero stock adjustment is no adjustment: it needs no sign, it is saved, shown again as "0,00" and saved again, and
// it asks for no explanation.
void TstFrmProducaoBrutaMP::semAjuste()
{
    EmAtividade();
    Tela* tela = novaLinha();
    Maos maos(tela);
    QRadioButton* mais = tela->opcao(QStringLiteral("Option1"));
    QRadioButton* menos = tela->opcao(QStringLiteral("Option2"));
    digitaLinhaValida(tela);
    maos.digitaNumero(tela->txtAjustEstoq(), QStringLiteral("0"));
    QCOMPARE(tela->txtAjustEstoq()->Text(), QStringLiteral("0,00"));
    QVERIFY(!mais->isEnabled() && !menos->isEnabled());
    QVERIFY(!mais->isChecked() && !menos->isChecked());
    QCOMPARE(tela->EstFinalReal()->Text(), tela->txtEstFinal()->Text());

    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro incluído.")});
    const auto cabeca = [] {
        return linhasUnidas(Conexao(),
                            QStringLiteral("SELECT AjusteEstoque, TRIM(SinalAjusteEstoque) FROM "
                                           "tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
                            {R1.declarante});
    };
    QCOMPARE(cabeca(), QStringList{QStringLiteral("0|")});
    QCOMPARE(tela->txtAjustEstoq()->Text(), QStringLiteral("0,00"));
    QVERIFY(!mais->isEnabled() && !menos->isEnabled());

    // The stored line changed and saved again, its zero adjustment as loaded.
    m_programa->mensagens().limpa();
    maos.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdProducao, QStringLiteral("1"));
    QCOMPARE(tela->OperacaoForm, 2);
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(cabeca(), QStringList{QStringLiteral("0|")});
    QCOMPARE(MesR1(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), F::QtdProducao, 1), QStringLiteral("1"));
}

// Plants recorded for one combination are not kept when the new line's ore changes.
void TstFrmProducaoBrutaMP::minerioTrocadoEsvaziaUsinas()
{
    UsinasProducaoBruta();
    Tela* tela = novaLinha();
    Maos maos(tela);
    QPushButton* alimentacao = tela->botaoTela(QStringLiteral("cmdTransferencia"));
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdTratamento, QStringLiteral("100"));
    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            auto* d = qobject_cast<frmTransferencia*>(modal);
            QVERIFY(d);
            Alimenta(d, QStringLiteral("Usina A"), QStringLiteral("10000"));
            d->cmdRetornar_Click();
        },
        true);
    QTest::mouseClick(alimentacao, Qt::LeftButton);
    QCOMPARE(tela->Numeroreg, 2);

    maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Cascalho"));
    QCOMPARE(tela->Numeroreg, 1);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdTratamento, QStringLiteral("100"));
    int entradas = -1;
    AoMostrarModal(
        m_janela.get(),
        [&entradas](QWidget* modal) {
            auto* d = qobject_cast<frmTransferencia*>(modal);
            QVERIFY(d);
            entradas = static_cast<int>(d->matriz().size());
            d->cmdRetornar_Click();
        },
        true);
    QTest::mouseClick(alimentacao, Qt::LeftButton);
    QCOMPARE(entradas, 0);
}

// The focus walked through the grids and the stock fields of a stored line with a signed adjustment, nothing typed:
// the line is not changed, and closing asks nothing.
void TstFrmProducaoBrutaMP::focoSemDigitarNaoAltera()
{
    LinhaValidaGravada();
    CabecaGravada(QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("+"), 1);
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    for (GradeMatriz* grade : {tela->TdbGridProd(), tela->TdbGridProdVlr()}) {
        maos.clicaCelula(grade, 0, 1);
        for (const Qt::Key tecla : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Tab})
            QTest::keyClick(Maos::visao(grade), tecla);
    }
    for (ValorMonetario* campo : {tela->txtEstInicial(), tela->txtAjustEstoq(), tela->txtEstInicial()}) {
        QTest::mouseClick(campo->txtValorMonetario(), Qt::LeftButton);
        QTest::keyClick(campo->txtValorMonetario(), Qt::Key_Tab);
    }
    maos.clicaCelula(tela->TdbGridProd(), 2, Tela::QtdVenda);
    QTest::mouseClick(tela->txtEstInicial()->txtValorMonetario(), Qt::LeftButton);
    QVERIFY(tela->opcao(QStringLiteral("Option1"))->isChecked());
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmProducaoBrutaMP::escNoCampoComFoco_data()
{
    QTest::addColumn<QString>("campo");
    QTest::newRow("the initial stock") << QStringLiteral("txtEstInicial");
    QTest::newRow("the stock adjustment") << QStringLiteral("txtAjustEstoq");
}

void TstFrmProducaoBrutaMP::escNoCampoComFoco()
{
    QFETCH(QString, campo);
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao});
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("7"));
    // Esc in a number field: the field takes no character it does not want, and Esc is still the screen's.
    QTest::mouseClick(tela->findChild<ValorMonetario*>(campo)->txtValorMonetario(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), tela->findChild<ValorMonetario*>(campo)->txtValorMonetario());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(maos.celula(0, Tela::QtdProducao), Formatado(ValorFixo(R1, F::QtdProducao, 0)));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->blnAlteraCampo);
}

void TstFrmProducaoBrutaMP::casasGravadasMantidas()
{
    LinhaValidaGravada();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    // A figure typed takes no more decimals than the cell shows.
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("12,345"));
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(MesR1(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), F::QtdProducao, 0), QStringLiteral("12.34"));
    QVERIFY(m_janela->fechaTela());
    // One stored with more (stored before, or imported) opens as the cell shows it; its edit left with no key typed,
    // and the line saved for another change, it keeps what was stored.
    executa(Conexao(),
            QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Producao SET ") + NomeFigura(F::QtdProducao) +
                SufixosMeses()[0] + QStringLiteral(" = 12.345 WHERE MineradorCPF_CNPJ = ?"),
            {R1.declarante});
    tela = m_janela->abre<Tela>(R1);
    Maos outras(tela);
    outras.clicaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao);
    QTest::keyClick(Maos::visao(tela->TdbGridProd()), Qt::Key_F2);
    QCOMPARE(tela->TdbGridProd()->textoEdicao(), QStringLiteral("12,35"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    outras.digitaCelula(tela->TdbGridProd(), 1, Tela::QtdProducao, QStringLiteral("5"));
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(MesR1(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), F::QtdProducao, 0), QStringLiteral("12.345"));
    QCOMPARE(MesR1(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), F::QtdProducao, 1), QStringLiteral("5"));
}

void TstFrmProducaoBrutaMP::linhaQueSaiuDoBanco()
{
    LinhaValidaGravada();
    Tela* tela = m_janela->abre<Tela>(R1);
    Maos maos(tela);
    // The line's rows go while the screen lists it: showing it again tells so instead of showing it empty.
    for (const QString& t :
         {QStringLiteral("tb_Mov_Producao_Bruta_Substancia"), QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
          QStringLiteral("tb_Mov_Producao_Bruta_Minerio")})
        executa(Conexao(), QStringLiteral("DELETE FROM ") + t);
    maos.digitaCelula(tela->TdbGridProd(), 0, Tela::QtdProducao, QStringLiteral("7"));
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar));
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro não encontrado.")});
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Movimentação da Produção Bruta"));
    QCOMPARE(tela->lstSubstancia()->count(), 0);
}

// The stored line cannot be read (its substances' table is out of reach) when the screen opens: the figures are empty
// and locked, so nothing typed can be saved over the line; shown again once it reads, it is open to changes.
void TstFrmProducaoBrutaMP::linhaQueNaoSeLe()
{
    LinhaValidaGravada();
    executa(Conexao(), QStringLiteral("ALTER TABLE tb_Mov_Producao_Bruta_Substancia RENAME TO tb_lida_nao"));
    Tela* tela = m_janela->abre<Tela>(R1);
    executa(Conexao(), QStringLiteral("ALTER TABLE tb_lida_nao RENAME TO tb_Mov_Producao_Bruta_Substancia"));
    Maos maos(tela);
    QCOMPARE(tela->txtEstInicial()->Text(), QString());
    QCOMPARE(maos.rodape(Tela::QtdProducao), QStringLiteral("0,00"));
    QVERIFY(!tela->txtEstInicial()->isEnabled() && !tela->TdbGridProd()->isEnabled());
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(escalar(Conexao(), QStringLiteral("SELECT EstoqueInicial FROM tb_Mov_Producao_Bruta_Minerio")).toDouble(),
             100.0);
    // Esc shows the stored line again.
    QTest::keyClick(tela->TdbGridProdDados(), Qt::Key_Escape);
    QCOMPARE(tela->txtEstInicial()->Text(), QStringLiteral("100,00"));
    QVERIFY(tela->txtEstInicial()->isEnabled() && tela->TdbGridProd()->isEnabled());
}

QTEST_MAIN(TstFrmProducaoBrutaMP)
#include "tst_frmproducaobrutamp.moc"
