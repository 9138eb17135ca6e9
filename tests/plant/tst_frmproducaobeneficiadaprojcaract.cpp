// The beneficiated-production projection screen driven as the user drives it: the plants of every owner and the
// products each plant offers (its movement products first, else the catalogue), a projection typed and stored under
// the plant's owner, the list with its projections, stored rows shown again, a change of a row removed meanwhile,
// the delete down to the last row. What the screen shares with the raw-production one (the characteristics' keys,
// the question of a row stored meanwhile, leaving with changes) is driven on that screen.
#include "AjudaTela.h"
#include "BaseMaoObraUsina.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/projecao/ProjecaoProducaoBeneficiada.h"
#include "plant/projecao/frmProducaoBeneficiadaProjCaract.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// Catalogue products: one with its unit and one the fixture adds without a unit.
constexpr qint64 kSinterFeed = 2;
constexpr qint64 kPelotas = 4;
constexpr qint64 kSemUnidade = 500;

// The report's stored projections and by-products, owner and plant first.
QStringList Gravadas()
{
    return LinhasComNulo(QStringLiteral(
               "SELECT 'p', AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CaracteristicaFisica, "
               "CaracteristicaQuimica, ProjecaoBeneficiadaAnoMais1, ProjecaoBeneficiadaAnoMais2, "
               "ProjecaoBeneficiadaAnoMais3 FROM tb_Mov_Producao_Beneficiada_Projecao ORDER BY 2, 3, 4, 5")) +
           Linhas(
               QStringLiteral("SELECT 's', AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, "
                              "IdSubstancia FROM tb_Mov_Producao_Beneficiada_Subproduto ORDER BY 2, 3, 4, 5, rowid"));
}

void Projecao(const ChaveRelatorio& r, const QString& dono, qint64 usina, qint64 produto, double ano1,
              const QList<qint64>& subprodutos = {})
{
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Beneficiada_Projecao (MineradorCPF_CNPJ, AnoBaseZev, "
                       "ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, ProjecaoBeneficiadaAnoMais1, "
                       "ProjecaoBeneficiadaAnoMais2, ProjecaoBeneficiadaAnoMais3) VALUES (?, ?, ?, ?, ?, ?, 2, 3)"),
        {r.declarante, r.anoBase, dono, usina, produto, ano1});
    for (const qint64 s : subprodutos)
        Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Beneficiada_Subproduto VALUES (?, ?, ?, ?, ?, ?)"),
            {r.declarante, r.anoBase, dono, usina, produto, s});
}

// A movement line of the plant: the product made from a fed item.
void Movimento(const ChaveRelatorio& r, const QString& dono, qint64 usina, qint64 alimentado, qint64 produto)
{
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Beneficiada_Minerio (MineradorCPF_CNPJ, AnoBaseZev, "
                       "ProprietarioCPF_CNPJ, IdUsina, IdMinerio, IdProdutoBeneficiado, TipoProduto, EstoqueInicial) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'M', 0)"),
        {r.declarante, r.anoBase, dono, usina, alimentado, produto});
}

QStringList ItensCombo(const UCComboBox* combo)
{
    QStringList itens;
    for (int i = 0; i < combo->ListCount(); ++i)
        itens << combo->list(i);
    return itens;
}

// The list's captions and its rows' visible texts.
QStringList Cabecalhos(const GradeLista* lista)
{
    QStringList c;
    const QAbstractItemModel* m = lista->visao()->model();
    for (int i = 0; i < m->columnCount(); ++i)
        if (!lista->visao()->isColumnHidden(i))
            c << m->headerData(i, Qt::Horizontal).toString();
    return c;
}

QStringList LinhasLista(const GradeLista* lista)
{
    QStringList r;
    const QAbstractItemModel* m = lista->visao()->model();
    for (int l = 0; l < m->rowCount(); ++l) {
        QStringList celulas;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!lista->visao()->isColumnHidden(c))
                celulas << m->index(l, c).data().toString();
        r << celulas.join(QLatin1Char('|'));
    }
    return r;
}

struct Maos : Teclado {
    frmProducaoBeneficiadaProjCaract* p;
    explicit Maos(frmProducaoBeneficiadaProjCaract* t) : Teclado{t}, p(t) {}
    void ano(int i, const QString& texto) const
    {
        QLineEdit* caixa = p->txtAno(i)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
    }
};

} // namespace

class TstFrmProducaoBeneficiadaProjCaract : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void produtosOferecidos_data();
    void produtosOferecidos();
    void projecaoDigitadaEGravada();
    void linhasArmazenadasMostradas();
    void alteracaoDeLinhaRemovida();
    void usinaRemovidaRecusada();
    void exclusao();
    void enterNosAnos_data();
    void enterNosAnos();

private:
    frmProducaoBeneficiadaProjCaract* abre() { return m_janela->abre<frmProducaoBeneficiadaProjCaract>(R1); }
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    UsinasDoCapitulo m_u;
};

void TstFrmProducaoBeneficiadaProjCaract::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = MontaUsinasDoCapitulo();
    Sql(QStringLiteral("INSERT INTO tb_Produto_Beneficiado (IdProdutoBeneficiado, DescProdutoBeneficiado, Unidade) "
                       "VALUES (?, 'Concentrado sem unidade', NULL)"),
        {kSemUnidade});
    // The other report's projection of the same owner and product: nothing done on R1 touches it.
    Projecao(R2, kCnpjTerceiro, m_u.outroRelatorio, kSinterFeed, 7);
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmProducaoBeneficiadaProjCaract::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmProducaoBeneficiadaProjCaract::produtosOferecidos_data()
{
    QTest::addColumn<QList<qint64>>("movimento");  // the products of the plant's movement lines
    QTest::addColumn<QList<qint64>>("projetados"); // the products with a row for the plant
    QTest::addColumn<QStringList>("primeiros");
    QTest::addColumn<bool>("catalogo"); // the whole catalogue but the projected ones is offered
    const QString sinter = QStringLiteral("Sinter feed  (t)");
    const QString pelotas = QStringLiteral("Pelotas de minério de ferro  (t)");
    const QString semUnidade = QStringLiteral("Concentrado sem unidade  (-)");
    QTest::newRow("sem movimento: o catálogo")
        << QList<qint64>{} << QList<qint64>{} << QStringList{QStringLiteral("Minério de ferro granulado  (t)"), sinter}
        << true;
    QTest::newRow("os produtos do movimento, cada um uma vez")
        << QList<qint64>{kSemUnidade, kPelotas, kSinterFeed, kPelotas} << QList<qint64>{}
        << QStringList{sinter, pelotas, semUnidade} << false;
    QTest::newRow("um projetado sai da lista")
        << QList<qint64>{kSinterFeed, kPelotas} << QList<qint64>{kSinterFeed} << QStringList{pelotas} << false;
    QTest::newRow("todos projetados: o catálogo sem eles")
        << QList<qint64>{kSinterFeed} << QList<qint64>{kSinterFeed}
        << QStringList{QStringLiteral("Minério de ferro granulado  (t)"), QStringLiteral("Pellet feed  (t)")} << true;
}

void TstFrmProducaoBeneficiadaProjCaract::produtosOferecidos()
{
    QFETCH(QList<qint64>, movimento);
    QFETCH(QList<qint64>, projetados);
    QFETCH(QStringList, primeiros);
    QFETCH(bool, catalogo);
    qint64 alimentado = 583;
    for (const qint64 p : movimento)
        Movimento(R1, kCnpjTerceiro, m_u.beta, alimentado++, p);
    for (const qint64 p : projetados)
        Projecao(R1, kCnpjTerceiro, m_u.beta, p, 1);
    // Rows of another plant, owner or report take no part.
    Movimento(R1, kCnpjTerceiro, m_u.oeste, 583, kPelotas);
    Projecao(R1, R1.declarante, m_u.alfa, kPelotas, 1);
    const ConsultaLista consulta = usina::ConsultaProdutosSemProjecao(R1, {kCnpjTerceiro, m_u.beta});
    const QStringList itens = Linhas(QStringLiteral("SELECT DescItem FROM (%1)").arg(consulta.sql), consulta.valores);
    QCOMPARE(itens.mid(0, primeiros.size()), primeiros);
    const int noCatalogo = Linhas(QStringLiteral("SELECT 1 FROM tb_Produto_Beneficiado")).size();
    QCOMPARE(itens.size(), catalogo ? noCatalogo - int(projetados.size()) : int(primeiros.size()));
    QStringList unicos = itens;
    QCOMPARE(unicos.removeDuplicates(), 0);
}

void TstFrmProducaoBeneficiadaProjCaract::projecaoDigitadaEGravada()
{
    Movimento(R1, kCnpjTerceiro, m_u.oeste, 583, kPelotas);
    Movimento(R1, kCnpjTerceiro, m_u.oeste, 584, kSemUnidade);
    frmProducaoBeneficiadaProjCaract* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // The plants of every owner, in the order of their numbers.
    QCOMPARE(ItensCombo(tela->cmbUnidade()), (QStringList{"USINA BETA", "USINA D'OESTE", "USINA ALFA"}));
    QCOMPARE(Cabecalhos(tela->TdbGridProdDados()), (QStringList{"Usina", "Produto Beneficiado", "Projeção para 2009",
                                                                "Projeção para 2010", "Projeção para 2011"}));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(ItensCombo(tela->cmbItem()), (QStringList{QStringLiteral("Pelotas de minério de ferro  (t)"),
                                                       QStringLiteral("Concentrado sem unidade  (-)")}));
    QCOMPARE(tela->lblUnidade(1)->text(), QStringLiteral("t"));
    maos.escolhe(QStringLiteral("cmbProdutoBeneficiado"), QStringLiteral("Concentrado"));
    QCOMPARE(tela->lblUnidade(1)->text(), QString());
    maos.ano(1, QStringLiteral("1200000"));
    maos.ano(2, QStringLiteral("0"));
    maos.ano(3, QStringLiteral("15"));
    tela->txtCaractFisica()->setFocus(Qt::MouseFocusReason);
    maos.teclas(tela->txtCaractFisica(), QStringLiteral("Fino d'água"));
    maos.escolhe(QStringLiteral("cmbSubprodutos"), QStringLiteral("PRATA"));
    maos.clica(QStringLiteral("cmdIncluirSubproduto"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // Stored under the plant's owner.
    const QString oeste = QString::number(m_u.oeste);
    const QString outro = QString::number(m_u.outroRelatorio);
    QCOMPARE(Gravadas(), (QStringList{"p|2007|" + kCnpjTerceiro + "|" + outro + "|2|<null>|<null>|7|2|3",
                                      "p|2008|" + kCnpjTerceiro + "|" + oeste + "|500|Fino d'água|<null>|1200000|0|15",
                                      "s|2008|" + kCnpjTerceiro + "|" + oeste + "|500|2"}));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(LinhasLista(tela->TdbGridProdDados()),
             QStringList{"USINA D'OESTE|Concentrado sem unidade|1.200.000|0|15"});
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmProducaoBeneficiadaProjCaract"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // Shown with the product's bare name, the key closed to change.
    QCOMPARE(tela->cmbItem()->Text(), QStringLiteral("Concentrado sem unidade"));
    QVERIFY(!tela->cmbUnidade()->isEnabled() && !tela->cmbItem()->isEnabled());

    // The product projected is no longer offered for the plant.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(ItensCombo(tela->cmbItem()), QStringList{QStringLiteral("Pelotas de minério de ferro  (t)")});
}

void TstFrmProducaoBeneficiadaProjCaract::linhasArmazenadasMostradas()
{
    // In the order of the plants' names, then of the products'.
    Projecao(R1, kCnpjTerceiro, m_u.beta, kPelotas, 5, {3, 1});
    Projecao(R1, kCnpjTerceiro, m_u.beta, kSinterFeed, 1234.6);
    Projecao(R1, R1.declarante, m_u.alfa, kSinterFeed, 10, {2});
    frmProducaoBeneficiadaProjCaract* tela = abre();
    Maos maos(tela);
    QCOMPARE(LinhasLista(tela->TdbGridProdDados()),
             (QStringList{"USINA ALFA|Sinter feed|10|2|3", "USINA BETA|Pelotas de minério de ferro|5|2|3",
                          "USINA BETA|Sinter feed|1.235|2|3"}));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->cmbUnidade()->Text(), QStringLiteral("USINA ALFA"));
    QCOMPARE(Itens(tela->lstSubprodutos()), QStringList{"PRATA"});
    maos.clicaLinha(1);
    QCOMPARE(tela->cmbUnidade()->Text(), QStringLiteral("USINA BETA"));
    QCOMPARE(tela->cmbItem()->Text(), QStringLiteral("Pelotas de minério de ferro"));
    QCOMPARE(tela->txtAno(1)->Text(), QStringLiteral("5"));
    QCOMPARE(tela->lblUnidade(1)->text(), QStringLiteral("t"));
    QCOMPARE(Itens(tela->lstSubprodutos()), (QStringList{"COBRE", "OURO"}));

    // A change of the declarant's plant goes to its own owner's row.
    maos.clicaLinha(0);
    maos.ano(1, QStringLiteral("11"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdUsina, ProjecaoBeneficiadaAnoMais1 FROM "
                                   "tb_Mov_Producao_Beneficiada_Projecao WHERE AnoBaseZev = '2008' ORDER BY 2, 3")),
             (QStringList{kCnpjTerceiro + "|" + QString::number(m_u.beta) + "|5",
                          kCnpjTerceiro + "|" + QString::number(m_u.beta) + "|1234.6",
                          R1.declarante + "|" + QString::number(m_u.alfa) + "|11"}));
}

void TstFrmProducaoBeneficiadaProjCaract::alteracaoDeLinhaRemovida()
{
    // Another window deleted the row shown: the change is told gone, nothing is stored again under it, and the list
    // is read again.
    Projecao(R1, kCnpjTerceiro, m_u.beta, kPelotas, 5, {1});
    frmProducaoBeneficiadaProjCaract* tela = abre();
    Maos maos(tela);
    const auto removeLinha = [] {
        Sql(QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Subproduto WHERE AnoBaseZev = '2008'"));
        Sql(QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Projecao WHERE AnoBaseZev = '2008'"));
    };
    removeLinha();
    const QStringList antes = Gravadas();
    maos.ano(2, QStringLiteral("8"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro não encontrado.")});
    QCOMPARE(Gravadas(), antes);
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 0);

    // Deleted elsewhere while shown: Delete asks nothing and reports nothing done.
    Projecao(R1, kCnpjTerceiro, m_u.beta, kPelotas, 5, {1});
    QVERIFY(m_janela->fechaTela());
    tela = abre();
    Maos outras(tela);
    removeLinha();
    m_programa->mensagens().limpa();
    outras.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro não encontrado.")});
    QCOMPARE(Gravadas(), antes);
}

void TstFrmProducaoBeneficiadaProjCaract::usinaRemovidaRecusada()
{
    // The plant chosen for a new row was deleted meanwhile: the save is refused in the screen's words, and no row
    // is stored without an owner.
    frmProducaoBeneficiadaProjCaract* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA D'OESTE"));
    Sql(QStringLiteral("DELETE FROM tb_Usina WHERE IdUsina = ?"), {m_u.oeste});
    for (int i = 1; i <= 3; ++i)
        maos.ano(i, QString::number(i));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().size(), 1);
    QCOMPARE(textos().constFirst(), QStringLiteral("Usina não cadastrada."));
    QCOMPARE(Gravadas().size(), 1);
    QCOMPARE(tela->OperacaoForm, 1);
}

void TstFrmProducaoBeneficiadaProjCaract::exclusao()
{
    Projecao(R1, kCnpjTerceiro, m_u.beta, kPelotas, 5, {1});
    Projecao(R1, R1.declarante, m_u.alfa, kSinterFeed, 10, {2});
    frmProducaoBeneficiadaProjCaract* tela = abre();
    Maos maos(tela);
    // A new row starts in the plant list; Undo shows the stored row again.
    maos.botao(TelaCapitulo::BotaoNovo);
    QVERIFY(TemFoco(tela->cmbUnidade()));
    maos.botao(TelaCapitulo::BotaoCancelar);
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Registro excluído.")}));
    // The declarant's plant went with its by-products; the row left is shown.
    QCOMPARE(Gravadas().size(), 3);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->cmbUnidade()->Text(), QStringLiteral("USINA BETA"));

    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(Gravadas(), QStringList{"p|2007|" + kCnpjTerceiro + "|" + QString::number(m_u.outroRelatorio) +
                                     "|2|<null>|<null>|7|2|3"});
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbUnidade()->ListIndex() == 0 && tela->cmbItem()->ListIndex() == 0);
    // The last row gone, a new one starts in the plant list.
    QVERIFY(TemFoco(tela->cmbUnidade()));
}

void TstFrmProducaoBeneficiadaProjCaract::enterNosAnos_data()
{
    QTest::addColumn<int>("ano");
    QTest::addColumn<int>("foco"); // the year field that has the focus after Enter
    QTest::newRow("primeiro segue") << 1 << 2;
    QTest::newRow("segundo segue") << 2 << 3;
    QTest::newRow("terceiro fica") << 3 << 3;
}

void TstFrmProducaoBeneficiadaProjCaract::enterNosAnos()
{
    QFETCH(int, ano);
    QFETCH(int, foco);
    Projecao(R1, kCnpjTerceiro, m_u.beta, kPelotas, 5);
    frmProducaoBeneficiadaProjCaract* tela = abre();
    QLineEdit* caixa = tela->txtAno(ano)->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(caixa, Qt::Key_Return);
    QVERIFY(TemFoco(tela->txtAno(foco)));
    // Enter is no change.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->txtAno(ano)->Text(), ano == 1 ? QStringLiteral("5") : QString::number(ano));
}

QTEST_MAIN(TstFrmProducaoBeneficiadaProjCaract)
#include "tst_frmproducaobeneficiadaprojcaract.moc"
