// The plant treatment cost screen driven as the user drives it: opening without groups, a group of two products
// with its cost items typed and its figures checked by hand, the unit rule while ticking, the refusals before
// saving, another plant taking away what was composed, a stored group shown and changed (the one shown, whatever
// its name), a group deleted, and leaving with changes.
#include "BaseCustoUsina.h"
#include "JanelaTeste.h"
#include "MaosCusto.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "plant/custo/frmCustoTratamentoUsina.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;
using namespace zev::usina;

namespace {

const QString kLegenda = QStringLiteral("Custos do Beneficiamento");
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
const QString kGranuladoSinter = QStringLiteral("Minério de ferro granulado (t) + Sinter feed (t)");
constexpr int cV = frmCustoTratamentoUsina::cValor;
constexpr int cU = frmCustoTratamentoUsina::cUnitario;

struct MaosUsina : MaosCusto {
    explicit MaosUsina(frmCustoTratamentoUsina* t) : MaosCusto(t, frmCustoTratamentoUsina::cMarcaProduto) {}

    void clicaLista(int linha) const
    {
        // On the row's first column shown.
        QTableView* lista = custo->TDBGridCusto()->visao();
        QRect celula;
        for (int c = 0; celula.isEmpty() && c < lista->model()->columnCount(); ++c)
            celula = lista->visualRect(lista->model()->index(linha, c));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celula.center());
    }
};

// A stored group of the plant, as another part of the program may have written it.
void GrupoGravado(qint64 usina, const QString& descricao, const QList<qint64>& produtos,
                  const QList<QPair<qint64, double>>& custos, double preco)
{
    NovoGrupoUsina g;
    g.descricao = descricao;
    g.producao = 1200;
    g.produtos = produtos;
    g.custos = custos;
    g.precoVenda = preco;
    qint64 grupo = 0;
    QVERIFY(IncluiGrupoUsina(R1, kCnpjTerceiro, usina, g, grupo));
}

} // namespace

class TstFrmCustoTratamentoUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemGrupos();
    void grupoDeDoisProdutos();
    void unidadeDiferenteRecusada();
    void recusas_data();
    void recusas();
    void outraUsinaLimpaComposicao();
    void grupoGravadoMostradoEAlterado();
    void alteraOGrupoMostrado();
    void exclusao();
    void novoSoComProdutoLivre();
    void novoDesfeitoNaoInsere();
    void focoSemDigitarNadaAltera();
    void salvaComListaAberta();
    void recusaApagadaAoDesfazer();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void precoDoGrupoGravado_data();
    void precoDoGrupoGravado();
    void grupoDeUsinaSemProducao();

private:
    frmCustoTratamentoUsina* abre() { return m_janela->abre<frmCustoTratamentoUsina>(R1); }
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    UsinasDoCapitulo m_usinas;
};

void TstFrmCustoTratamentoUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_usinas = BaseCustoUsina();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmCustoTratamentoUsina::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmCustoTratamentoUsina::abreSemGrupos()
{
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // The plants with beneficiated production in the report, the first one chosen with its owner.
    QCOMPARE(tela->UccmbMina()->ListCount(), 2);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("USINA BETA"));
    QCOMPARE(tela->strProprietarioCPF_CNPJ(), kCnpjTerceiro);
    QCOMPARE(tela->xaMinerios()->linhas(), 3);
    QCOMPARE(tela->xaMinerios()->texto(2, frmCustoTratamentoUsina::cProduto), QStringLiteral("Brita (m³)"));
    QCOMPARE(tela->TDBGrid1()->coluna(frmCustoTratamentoUsina::cDescricao).legenda,
             QStringLiteral("Itens do Custo de Beneficiamento no Ano-Base:"));
    QCOMPARE(maos.celula(3, frmCustoTratamentoUsina::cDescricao), QStringLiteral("Sub-total direto"));
    QCOMPARE(maos.celula(7, frmCustoTratamentoUsina::cDescricao), QStringLiteral("Sub-total indireto"));
    QCOMPARE(maos.total(), QStringLiteral("0,00"));
    QCOMPARE(maos.unitario(), QStringLiteral("0,0000"));
    QCOMPARE(maos.preco(), QStringLiteral("0,00"));
    QCOMPARE(tela->xaPrecoVenda()->texto(0, frmCustoTratamentoUsina::cDescricao),
             QStringLiteral("Preço Médio de Venda"));
    // Without sales the price is closed.
    QVERIFY(!tela->TDBGrid2()->isEnabled());
    QVERIFY(tela->TDBGMineriosII()->isHidden());
    // The product list open over the sheet.
    QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
    const QString destino = qEnvironmentVariable("ZEV_CAPTURAS");
    if (!destino.isEmpty())
        tela->parentWidget()->grab().save(destino + QStringLiteral("/frmCustoTratamentoUsina-produtos.png"));
    QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
    VERIFICA_LAYOUT(tela);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmCustoTratamentoUsina::grupoDeDoisProdutos()
{
    VendaUsina(R1, kCnpjTerceiro, m_usinas.beta, kSinter, 5000);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    QVERIFY(tela->TDBGrid2()->isEnabled());
    maos.escolheLinhas({0, 1});
    QCOMPARE(maos.marcas(), QStringLiteral("xx."));
    QCOMPARE(tela->TxtMinerio()->text(), kGranuladoSinter);
    // A denomination longer than its box shows its beginning.
    QCOMPARE(tela->TxtMinerio()->cursorPosition(), 0);
    QCOMPARE(tela->strDescGrupoProdutoBeneficiado(), QStringLiteral("Minério de ferro granulado + Sinter feed"));
    QCOMPARE(maos.producao(), QStringLiteral("1.200,00"));
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/t"));
    // Costs are whole reais: the comma is refused, and the decimal typed after it.
    maos.digitaCustos({"1500,5", "", "", "", "300"});
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1500"));
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // By hand: direct 1.500, indirect 300, total 1.800 over 1.200 produced: 1,5 a unit; per unit 1,25 and 0,25.
    QCOMPARE(maos.celula(3, cV), QStringLiteral("1.500,00"));
    QCOMPARE(maos.celula(7, cV), QStringLiteral("300,00"));
    QCOMPARE(maos.total(), QStringLiteral("1.800"));
    QCOMPARE(maos.unitario(), QStringLiteral("1,5000"));
    QCOMPARE(maos.celula(0, cU), QStringLiteral("1,25"));
    QCOMPARE(maos.celula(4, cU), QStringLiteral("0,25"));
    QCOMPARE(maos.celula(1, cU), QStringLiteral("0"));
    maos.digitaCelula(tela->TDBGrid2(), 0, cU, QStringLiteral("12,5"));
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(GruposUsina(),
             QStringList{QStringLiteral("%1|1|Minério de ferro granulado + Sinter feed|1200").arg(m_usinas.beta)});
    QCOMPARE(ProdutosDosGrupos(), (QStringList{"1|1|1", "1|2|1"}));
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|1500", "1|4|1500", "1|5|300", "1|8|12.5", "1|9|300"}));
    // Shown as stored: browsing, its plant and products locked, its figures in the list.
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->TxtMinerio()->text(), kGranuladoSinter);
    QCOMPARE(maos.preco(), QStringLiteral("12,50"));
    QVERIFY(!tela->UccmbMina()->isEnabled());
    QVERIFY(!tela->btGrid()->isEnabled());
    QCOMPARE(tela->TDBGridCusto()->totalRegistros(), 1);
    QCOMPARE(tela->TDBGridCusto()->campo(QStringLiteral("TotalCusto")).toString(), QStringLiteral("1.800,00"));
    QCOMPARE(tela->TDBGridCusto()->campo(QStringLiteral("CustoMedio")).toString(), QStringLiteral("1,5000"));
    // The grouped products leave the selection list.
    QCOMPARE(tela->xaMinerios()->linhas(), 1);
    const QString destino = qEnvironmentVariable("ZEV_CAPTURAS");
    if (!destino.isEmpty())
        tela->parentWidget()->grab().save(destino + QStringLiteral("/frmCustoTratamentoUsina-grupo.png"));
    VERIFICA_LAYOUT(tela);
}

void TstFrmCustoTratamentoUsina::unidadeDiferenteRecusada()
{
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    // Crushed stone (m³) cannot join iron ore (t).
    maos.escolheLinhas({0, 2});
    QCOMPARE(textos(), QStringList{QStringLiteral("A unidade dos Produtos Beneficiados deve ser igual.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(maos.marcas(), QStringLiteral("x.."));
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério de ferro granulado (t)"));
    QCOMPARE(maos.producao(), QStringLiteral("1.000,00"));
}

void TstFrmCustoTratamentoUsina::recusas_data()
{
    QTest::addColumn<bool>("semUsina");
    QTest::addColumn<QList<int>>("linhas");
    QTest::addColumn<QStringList>("custos");
    QTest::addColumn<bool>("vendas");
    QTest::addColumn<QString>("marcado");
    QTest::newRow("no plant") << true << QList<int>{} << QStringList{} << false << QStringLiteral("UccmbMina");
    QTest::newRow("no product") << false << QList<int>{} << QStringList{"5"} << false << QStringLiteral("TxtMinerio");
    QTest::newRow("no cost") << false << QList<int>{0} << QStringList{} << false << QStringLiteral("TDBGrid1");
    QTest::newRow("sales without price") << false << QList<int>{0} << QStringList{"5"} << true
                                         << QStringLiteral("TDBGrid2");
}

void TstFrmCustoTratamentoUsina::recusas()
{
    QFETCH(bool, semUsina);
    QFETCH(QList<int>, linhas);
    QFETCH(QStringList, custos);
    QFETCH(bool, vendas);
    QFETCH(QString, marcado);
    if (semUsina)
        Sql(QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Producao"));
    if (vendas)
        VendaUsina(R1, kCnpjTerceiro, m_usinas.beta, kGranulado, 10);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    if (!linhas.isEmpty())
        maos.escolheLinhas(linhas);
    maos.digitaCustos(custos);
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(GruposUsina(), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
    if (marcado == QLatin1String("UccmbMina")) {
        QCOMPARE(tela->UccmbMina()->BackColor(), CorErroCampo());
    } else if (marcado == QLatin1String("TxtMinerio")) {
        QCOMPARE(tela->TxtMinerio()->palette().color(QPalette::Base), CorErroCampo());
    } else {
        auto* grade = tela->findChild<GradeMatriz*>(marcado);
        QCOMPARE(grade->coluna(marcado == QLatin1String("TDBGrid1") ? cV : cU).corFundo, CorErroCampo());
    }
    // With the price typed the group passes.
    if (vendas) {
        maos.digitaCelula(tela->TDBGrid2(), 0, cU, QStringLiteral("1,5"));
        tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
        QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
        QCOMPARE(CustosDosGrupos().last(), QStringLiteral("1|8|1.5"));
    }
}

// Another plant takes away what was composed for the previous one, its costs and its price included: a group is
// never stored under one plant with the products, costs or price typed for another (a price kept for a plant
// without sales would be stored as its products' price).
void TstFrmCustoTratamentoUsina::outraUsinaLimpaComposicao()
{
    VendaUsina(R1, kCnpjTerceiro, m_usinas.beta, kGranulado, 10);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.escolheLinhas({0});
    maos.digitaCustos({"500"});
    maos.digitaCelula(tela->TDBGrid2(), 0, cU, QStringLiteral("12,5"));
    QCOMPARE(maos.producao(), QStringLiteral("1.000,00"));
    maos.escolhe(QStringLiteral("UccmbMina"), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(tela->TxtMinerio()->text(), QString());
    QCOMPARE(maos.producao(), QString());
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/"));
    QCOMPARE(maos.marcas(), QStringLiteral("."));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.celula(3, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.total(), QStringLiteral("0,00"));
    QCOMPARE(maos.preco(), QStringLiteral("0,00"));
    // The new plant has no sales: its price is closed.
    QVERIFY(!tela->TDBGrid2()->isEnabled());
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(GruposUsina(), QStringList());
    // The new plant's product composes its own group.
    maos.escolheLinhas({0});
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Ouro em barra bruta (g)"));
    QCOMPARE(maos.producao(), QStringLiteral("300,00"));
    maos.digitaCustos({"80"});
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro incluído."));
    QCOMPARE(GruposUsina(), QStringList{QStringLiteral("%1|1|Ouro em barra bruta|300").arg(m_usinas.oeste)});
    QCOMPARE(ProdutosDosGrupos(), QStringList{QStringLiteral("1|22|1")});
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|80", "1|4|80"}));
}

void TstFrmCustoTratamentoUsina::grupoGravadoMostradoEAlterado()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Minério de ferro granulado + Sinter feed"), {kGranulado, kSinter},
                 {{1, 1234.5}, {2, 765.5}, {4, 2000}, {5, 100}, {9, 100}}, 12.5);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->TxtMinerio()->text(), kGranuladoSinter);
    QCOMPARE(tela->TxtMinerio()->cursorPosition(), 0);
    QCOMPARE(maos.producao(), QStringLiteral("1.200,00"));
    QCOMPARE(tela->xaProducao()->texto(0, cU), QStringLiteral("t"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1.234,50"));
    QCOMPARE(maos.celula(2, cV), QStringLiteral("0,00"));
    QCOMPARE(maos.celula(3, cV), QStringLiteral("2.000,00"));
    QCOMPARE(maos.total(), QStringLiteral("2.100"));
    QCOMPARE(maos.unitario(), QStringLiteral("1,7500"));
    QCOMPARE(maos.preco(), QStringLiteral("12,50"));
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/t"));
    // The stored price opens the price grid although the plant has no sales.
    QVERIFY(tela->TDBGrid2()->isEnabled());
    QVERIFY(!tela->UccmbMina()->isEnabled());
    QCOMPARE(tela->UccmbMina()->ListCount(), 1);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("USINA BETA"));
    // A cost cleared, another typed.
    maos.digitaCelula(tela->TDBGrid1(), 1, cV, QStringLiteral("0"));
    maos.digitaCelula(tela->TDBGrid1(), 2, cV, QStringLiteral("66"));
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|1234.5", "1|3|66", "1|4|1300.5", "1|5|100", "1|8|12.5", "1|9|100"}));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // 1.400,50 shown in whole reais, half away from zero.
    QCOMPARE(maos.total(), QStringLiteral("1.401"));
}

// A change is stored in the group shown, found by its number: two groups may carry one name.
void TstFrmCustoTratamentoUsina::alteraOGrupoMostrado()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}, {4, 10}}, 0);
    GrupoGravado(m_usinas.beta, QStringLiteral("Sinter feed"), {kBrita}, {{1, 20}, {4, 20}}, 0);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.clicaLista(1);
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Brita (m³)"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("20,00"));
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("99"));
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|10", "1|4|10", "2|1|99", "2|4|99", "2|8|0"}));
    // The list stays on the group changed.
    QCOMPARE(tela->TDBGridCusto()->campo(QStringLiteral("IdGrupoProdutoBeneficiado")).toInt(), 2);
}

void TstFrmCustoTratamentoUsina::exclusao()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Minério de ferro granulado"), {kGranulado}, {{1, 10}, {4, 10}}, 3);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    QCOMPARE(tela->xaMinerios()->linhas(), 2);
    m_programa->mensagens().responde({vbYes});
    maos.botaoBarra(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(GruposUsina(), QStringList());
    QCOMPARE(ProdutosDosGrupos(), QStringList());
    QCOMPARE(CustosDosGrupos(), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // The product is offered again; the plant list holds every plant with production again.
    QCOMPARE(tela->xaMinerios()->linhas(), 3);
    QVERIFY(tela->UccmbMina()->isEnabled());
    QCOMPARE(tela->UccmbMina()->ListCount(), 2);
    QCOMPARE(tela->TxtMinerio()->text(), QString());
    QCOMPARE(maos.celula(0, cV), QStringLiteral("0,00"));
}

// New offers only the plants with a product outside every group; leaving the cleared screen asks nothing.
void TstFrmCustoTratamentoUsina::novoSoComProdutoLivre()
{
    GrupoGravado(m_usinas.oeste, QStringLiteral("Ouro em barra bruta"), {kOuroBarra}, {{1, 10}, {4, 10}}, 0);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("USINA D'OESTE"));
    maos.botaoBarra(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QVERIFY(tela->UccmbMina()->isEnabled());
    QCOMPARE(tela->UccmbMina()->ListCount(), 1);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("USINA BETA"));
    QCOMPARE(tela->xaMinerios()->linhas(), 3);
    QCOMPARE(m_janela->fechaTela(), true);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// New, then Undo, then Save: the stored group is shown again and never stored twice.
void TstFrmCustoTratamentoUsina::novoDesfeitoNaoInsere()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}, {4, 10}}, 0);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.botaoBarra(TelaCapitulo::BotaoNovo);
    maos.botaoBarra(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Sinter feed (t)"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(GruposUsina().size(), 1);
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|10", "1|4|10"}));
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// Going through the cells of a stored group without typing changes nothing, and leaving asks nothing.
void TstFrmCustoTratamentoUsina::focoSemDigitarNadaAltera()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}, {4, 10}}, 5);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.clicaCelula(tela->TDBGrid1(), 0, cV);
    maos.clicaCelula(tela->TDBGrid1(), 4, cV);
    maos.clicaCelula(tela->TDBGrid2(), 0, cU);
    maos.clicaCelula(tela->msfgCustoMedioTotal(), 0, cV);
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(m_janela->fechaTela(), true);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// Save with the product list still open (the tool bar takes no focus): what the list holds is what is stored.
void TstFrmCustoTratamentoUsina::salvaComListaAberta()
{
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.digitaCustos({"40"});
    QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
    maos.clicaCelula(tela->TDBGMineriosII(), 1, frmCustoTratamentoUsina::cMarcaProduto);
    QVERIFY(tela->TDBGMineriosII()->isVisible());
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(GruposUsina(), QStringList{QStringLiteral("%1|1|Sinter feed|200").arg(m_usinas.beta)});
    QCOMPARE(ProdutosDosGrupos(), QStringList{QStringLiteral("1|2|1")});
}

// A refused save's marks go when the stored group is shown again.
void TstFrmCustoTratamentoUsina::recusaApagadaAoDesfazer()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}, {4, 10}}, 0);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("0"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(tela->TDBGrid1()->coluna(cV).corFundo, CorErroCampo());
    maos.botaoBarra(TelaCapitulo::BotaoCancelar);
    QVERIFY(tela->TDBGrid1()->coluna(cV).corFundo != CorErroCampo());
    QCOMPARE(maos.celula(0, cV), QStringLiteral("10,00"));
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|10", "1|4|10"}));
}

void TstFrmCustoTratamentoUsina::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("custo");
    QTest::newRow("cancel") << int(vbCancel) << false << QStringLiteral("1|1|10");
    QTest::newRow("no") << int(vbNo) << true << QStringLiteral("1|1|10");
    QTest::newRow("yes") << int(vbYes) << true << QStringLiteral("1|1|7");
}

void TstFrmCustoTratamentoUsina::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QString, custo);
    GrupoGravado(m_usinas.beta, QStringLiteral("Minério de ferro granulado"), {kGranulado}, {{1, 10}, {4, 10}}, 0);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("7"));
    QVERIFY(tela->blnAlteraCampo);
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos().first(), QStringLiteral("Salvar alterações?"));
    QCOMPARE(CustosDosGrupos().first(), custo);
}

void TstFrmCustoTratamentoUsina::precoDoGrupoGravado_data()
{
    QTest::addColumn<bool>("oeste");
    QTest::addColumn<qint64>("vendido");
    QTest::addColumn<QString>("preco");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("gravado");
    // Crushed stone, outside every group, has sales; the sinter feed of the group shown has none.
    QTest::newRow("another product sold")
        << false << kBrita << QStringLiteral("0") << QStringList{"Registro alterado."} << QStringLiteral("1|8|0");
    // Every product of the plant is grouped, and the group's own product is sold.
    QTest::newRow("its product sold") << true << kOuroBarra << QStringLiteral("0") << QStringList{k109}
                                      << QStringLiteral("1|8|3");
}

// A stored group's price is called for by the sales of its own products, whatever the plant's other products sell.
void TstFrmCustoTratamentoUsina::precoDoGrupoGravado()
{
    QFETCH(bool, oeste);
    QFETCH(qint64, vendido);
    QFETCH(QString, preco);
    const qint64 usina = oeste ? m_usinas.oeste : m_usinas.beta;
    VendaUsina(R1, kCnpjTerceiro, usina, vendido, 10);
    if (oeste)
        GrupoGravado(usina, QStringLiteral("Ouro em barra bruta"), {kOuroBarra}, {{1, 10}, {4, 10}}, 3);
    else
        GrupoGravado(usina, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}, {4, 10}}, 0);
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    maos.digitaCelula(tela->TDBGrid1(), 0, cV, QStringLiteral("99"));
    maos.digitaCelula(tela->TDBGrid2(), 0, cU, preco);
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QTEST(textos(), "mensagens");
    QTEST(CustosDosGrupos().value(2), "gravado");
}

// A stored group whose plant no longer has beneficiated production shows its own figures, never the previous
// group's, and cannot be stored under no plant.
void TstFrmCustoTratamentoUsina::grupoDeUsinaSemProducao()
{
    GrupoGravado(m_usinas.beta, QStringLiteral("Sinter feed"), {kSinter}, {{1, 10}, {4, 10}}, 0);
    GrupoGravado(m_usinas.oeste, QStringLiteral("Ouro em barra bruta"), {kOuroBarra}, {{1, 70}, {4, 70}}, 4);
    Sql(QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Producao WHERE IdUsina = %1").arg(m_usinas.oeste));
    frmCustoTratamentoUsina* tela = abre();
    MaosUsina maos(tela);
    QCOMPARE(maos.celula(0, cV), QStringLiteral("10,00"));
    maos.clicaLista(1);
    QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Ouro em barra bruta (g)"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("70,00"));
    QCOMPARE(maos.celula(3, cV), QStringLiteral("70,00"));
    QCOMPARE(maos.preco(), QStringLiteral("4,00"));
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/g"));
    maos.digitaCelula(tela->TDBGrid1(), 1, cV, QStringLiteral("5"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(CustosDosGrupos(), (QStringList{"1|1|10", "1|4|10", "1|1|70", "1|4|70", "1|8|4"}));
}

QTEST_MAIN(TstFrmCustoTratamentoUsina)
#include "tst_frmcustotratamentousina.moc"
