// The production cost screen of the complexes driven as the user drives it: opening without costs, a cost of
// bottled water typed with its figures checked by hand and stored, the refusals word for word (the price of water
// bottled and sold among them), a stored cost picked in the list, changed and deleted, the complexes offered after
// New, and leaving with changes.
#include "BaseComplexosAgua.h"
#include "JanelaTeste.h"
#include "MaosCusto.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "water/custo/frmCustoProducaoAgua.h"

#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

const QString kLegenda = QStringLiteral("Custo da Água Mineral ou Potável de Mesa");
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
constexpr int cV = frmCustoProducaoAgua::cValor;
constexpr int cU = frmCustoProducaoAgua::cUnitario;

QStringList CustosR1()
{
    return LinhasR1(
        QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao, IdCusto, Custo FROM tb_Agua_Mineral_Mina_Custo "
                       "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                       "ORDER BY IdAguaMineral, IdUsoDestinacao, IdCusto"));
}

QStringList Entradas(const UCComboBox* lista)
{
    QStringList textos;
    for (int i = 0; i < lista->ListCount(); ++i)
        textos << lista->list(i);
    return textos;
}

// The spa use of complex 1 and the bottled water of complex 2, stored.
void CustosGravados()
{
    for (const auto& [item, valor] : QList<QPair<qint64, double>>{{1, 400}, {4, 400}, {5, 100}, {9, 100}})
        CustoAgua(R1, 1, 1, item, valor);
    for (const auto& [item, valor] : QList<QPair<qint64, double>>{{1, 1000}, {4, 1000}, {8, 0.75}})
        CustoAgua(R1, 2, 0, item, valor);
}

} // namespace

class TstFrmCustoProducaoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemCustos();
    void custoDoEnvasamento();
    void recusas_data();
    void recusas();
    void tudoCusteado();
    void custoGravadoMostradoAlteradoExcluido();
    void pontoInicialApagado();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    frmCustoProducaoAgua* abre();
    QStringList textos() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmCustoProducaoAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmCustoProducaoAgua::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

frmCustoProducaoAgua* TstFrmCustoProducaoAgua::abre()
{
    return m_janela->abre<frmCustoProducaoAgua>(R1);
}

void TstFrmCustoProducaoAgua::abreSemCustos()
{
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // The other report's cost does not count: a new cost, with nothing to undo.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Entradas(tela->UccmbMina()), (QStringList{kComplexo1, kComplexo2}));
    QCOMPARE(tela->UccmbMina()->Text(), kComplexo1);
    // Uses produced and sold, by their names: the spa's first.
    QCOMPARE(Entradas(tela->UCDenominaMinerio()), (QStringList{"Balneário", "Envasamento"}));
    QCOMPARE(tela->UCDenominaMinerio()->Text(), QStringLiteral("Balneário"));
    QCOMPARE(maos.producao(), QStringLiteral("500,00"));
    QCOMPARE(tela->xaProducao()->texto(0, cU), QStringLiteral("Litros"));
    QCOMPARE(tela->xaItensCusto()->linhas(), 8);
    QCOMPARE(tela->TDBGrid1()->coluna(frmCustoProducaoAgua::cDescricao).legenda,
             QStringLiteral("Itens do Custo de Água Mineral ou Potável de Mesa no Ano-Base:"));
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/Litro"));
    QCOMPARE(maos.total(), QStringLiteral("0"));
    QCOMPARE(maos.unitario(), QStringLiteral("0"));
    QCOMPARE(maos.preco(), QStringLiteral("0,00"));
    QVERIFY(tela->TDBGridCusto()->vazia());
    VERIFICA_LAYOUT(tela);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmCustoProducaoAgua::custoDoEnvasamento()
{
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    EscolheNaLista(tela->UCDenominaMinerio(), QStringLiteral("Envasamento"));
    // 600 + 1.000 + 400 litres over the use's two movement rows.
    QCOMPARE(maos.producao(), QStringLiteral("2.000,00"));
    // Costs are whole reais: the comma is refused, and the decimal typed after it.
    maos.digitaCustos({"1200,5", "600", "300", "", "150", "90"});
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1200"));
    // Typing a new cost opens Undo, which clears the screen again.
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(tela->blnAlteraCampo, true);
    // Figures by hand: direct 2.100, indirect 240, total 2.340 over 2.000 litres: 1,17 a litre.
    QCOMPARE(maos.celula(3, cV), QStringLiteral("2.100,00"));
    QCOMPARE(maos.celula(7, cV), QStringLiteral("240,00"));
    QCOMPARE(maos.total(), QStringLiteral("2.340"));
    QCOMPARE(maos.unitario(), QStringLiteral("1,17"));
    QCOMPARE(maos.celula(0, cU), QStringLiteral("0,6"));
    QCOMPARE(maos.celula(5, cU), QStringLiteral("0,045"));
    QCOMPARE(maos.celula(6, cU), QStringLiteral("0"));
    // As the cells show them: no lone comma after a whole figure.
    QCOMPARE(tela->TDBGrid1()->textoCelula(6, cU), QStringLiteral("0"));
    QCOMPARE(tela->TDBGrid1()->textoCelula(5, cU), QStringLiteral("0,045"));
    QCOMPARE(tela->msfgCustoMedioTotal()->textoCelula(1, cU), QStringLiteral("1,17"));
    // The price takes one comma, the digit typed after a second one refused with it; leaving it shows two decimals.
    maos.digitaCelula(tela->TDBGrid2(), 0, cU, QStringLiteral("1,5,5"));
    QCOMPARE(maos.preco(), QStringLiteral("1,50"));
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro incluído."});
    QCOMPARE(CustosR1(), (QStringList{"1|0|1|1200", "1|0|2|600", "1|0|3|300", "1|0|4|2100", "1|0|5|150", "1|0|6|90",
                                      "1|0|8|1.5", "1|0|9|240"}));
    // The stored cost is shown from the list, its choices locked.
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    GradeLista* lista = tela->TDBGridCusto();
    QCOMPARE(lista->totalRegistros(), 1);
    QCOMPARE(lista->campo(QStringLiteral("Usina")).toString(), kComplexo1);
    QCOMPARE(lista->campo(QStringLiteral("Custo total")).toString(), QStringLiteral("2.340,00"));
    QCOMPARE(lista->campo(QStringLiteral("Custo médio")).toString(), QStringLiteral("1,17"));
    QVERIFY(!tela->UccmbMina()->isEnabled());
    QVERIFY(!tela->UCDenominaMinerio()->isEnabled());
    QCOMPARE(tela->TDBGrid1()->coluna(cU).legenda, QStringLiteral("R$/Litros"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("1.200,00"));
    QCOMPARE(maos.preco(), QStringLiteral("1,50"));
    VERIFICA_LAYOUT(tela);
}

void TstFrmCustoProducaoAgua::recusas_data()
{
    QTest::addColumn<QString>("uso");
    QTest::addColumn<QStringList>("custos");
    QTest::addColumn<QString>("preco");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QStringList>("gravados");

    QTest::newRow("zero total") << QStringLiteral("Balneário") << QStringList{} << QString()
                                << QStringLiteral("TDBGrid1") << QStringList{};
    // Water bottled and sold needs its price; the same figures for the spa are stored without one.
    QTest::newRow("bottled without price") << QStringLiteral("Envasamento") << QStringList{"100"} << QString()
                                           << QStringLiteral("TDBGrid2") << QStringList{};
    QTest::newRow("spa without price") << QStringLiteral("Balneário") << QStringList{"100"} << QString() << QString()
                                       << QStringList{"1|1|1|100", "1|1|4|100"};
    QTest::newRow("bottled with a price")
        << QStringLiteral("Envasamento") << QStringList{"100"} << QStringLiteral("0,01") << QString()
        << QStringList{"1|0|1|100", "1|0|4|100", "1|0|8|0.01"};
}

void TstFrmCustoProducaoAgua::recusas()
{
    QFETCH(QString, uso);
    QFETCH(QStringList, custos);
    QFETCH(QString, preco);
    QFETCH(QString, foco);
    QFETCH(QStringList, gravados);
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    EscolheNaLista(tela->UCDenominaMinerio(), uso);
    maos.digitaCustos(custos);
    if (!preco.isEmpty())
        maos.digitaCelula(tela->TDBGrid2(), 0, cU, preco);
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(CustosR1(), gravados);
    if (foco.isEmpty()) {
        QCOMPARE(textos(), QStringList{"64 Registro incluído."});
        return;
    }
    QCOMPARE(textos(), QStringList{"64 " + k109});
    QCOMPARE(Foco(), foco);
    // Mode and buttons stay: Undo as typing left it.
    QCOMPARE(maos.barra(), custos.isEmpty() ? QStringLiteral("0100") : QStringLiteral("0101"));
    const bool total = foco == QLatin1String("TDBGrid1");
    GradeMatriz* marcada = total ? tela->TDBGrid1() : tela->TDBGrid2();
    QCOMPARE(marcada->coluna(total ? cV : cU).corFundo, CorErroCampo());
    QCOMPARE(tela->OperacaoForm, 1);
}

void TstFrmCustoProducaoAgua::tudoCusteado()
{
    CustosGravados();
    CustoAgua(R1, 1, 0, 1, 10);
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    maos.botaoBarra(TelaCapitulo::BotaoNovo);
    // Every use produced and sold has its cost: no complex is offered, and no use.
    QCOMPARE(tela->UccmbMina()->ListCount(), 0);
    QCOMPARE(tela->UCDenominaMinerio()->ListCount(), 0);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 " + k109});
    QCOMPARE(tela->UccmbMina()->BackColor(), CorErroCampo());
    // Undo shows the list's stored cost again.
    maos.botaoBarra(TelaCapitulo::BotaoCancelar);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(tela->UccmbMina()->BackColor() != CorErroCampo());
}

void TstFrmCustoProducaoAgua::custoGravadoMostradoAlteradoExcluido()
{
    CustosGravados();
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    GradeLista* lista = tela->TDBGridCusto();
    // In the order of the complexes' names: complex 2's bottled water first.
    QCOMPARE(lista->totalRegistros(), 2);
    QCOMPARE(tela->UccmbMina()->Text(), kComplexo2);
    QCOMPARE(tela->UCDenominaMinerio()->Text(), QStringLiteral("Envasamento"));
    QCOMPARE(maos.producao(), QStringLiteral("1.000,00"));
    QCOMPARE(maos.preco(), QStringLiteral("0,75"));
    QCOMPARE(maos.total(), QStringLiteral("1.000"));
    QCOMPARE(maos.unitario(), QStringLiteral("1"));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    // The other row of the list: the spa of complex 1.
    lista->moveTo(1);
    QCOMPARE(tela->UccmbMina()->Text(), kComplexo1);
    QCOMPARE(tela->UCDenominaMinerio()->Text(), QStringLiteral("Balneário"));
    QCOMPARE(maos.producao(), QStringLiteral("500,00"));
    QCOMPARE(maos.celula(0, cV), QStringLiteral("400,00"));
    QCOMPARE(maos.celula(4, cV), QStringLiteral("100,00"));
    QCOMPARE(maos.total(), QStringLiteral("500"));
    QCOMPARE(maos.unitario(), QStringLiteral("1"));
    QCOMPARE(maos.celula(4, cU), QStringLiteral("0,2"));
    // Typing changes it: the item emptied loses its row, the one typed gains one, the sub-totals follow.
    maos.digitaCustos({"", "250", "", "", "0"});
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botaoBarra(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro alterado."});
    QCOMPARE(CustosR1(),
             (QStringList{"1|1|1|400", "1|1|2|250", "1|1|4|650", "2|0|1|1000", "2|0|4|1000", "2|0|8|0.75"}));
    QCOMPARE(lista->campo(QStringLiteral("Usina")).toString(), kComplexo1);
    QCOMPARE(maos.total(), QStringLiteral("650"));
    // Deleting it keeps the other complex's cost, which the screen then shows.
    m_programa->mensagens().responde({vbYes});
    maos.botaoBarra(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{"32 Deseja excluir?", "64 Registro excluído."}));
    QCOMPARE(CustosR1(), (QStringList{"2|0|1|1000", "2|0|4|1000", "2|0|8|0.75"}));
    QCOMPARE(lista->totalRegistros(), 1);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->UccmbMina()->Text(), kComplexo2);
    QCOMPARE(maos.preco(), QStringLiteral("0,75"));
    // The last one deleted: a new cost in the empty state.
    m_programa->mensagens().responde({vbYes});
    maos.botaoBarra(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{"32 Deseja excluir?", "64 Registro excluído."}));
    QCOMPARE(CustosR1(), QStringList{});
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->UccmbMina()->isEnabled());
    QCOMPARE(maos.celula(0, cV), QStringLiteral("0,00"));
}

void TstFrmCustoProducaoAgua::pontoInicialApagado()
{
    CustosGravados();
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    // Erasing the first digit of 1.000,00 leaves no point in front of the rest.
    maos.clicaCelula(tela->TDBGrid1(), 0, cV);
    QTest::keyClick(MaosFolha::visao(tela->TDBGrid1()), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(tela->TDBGrid1()->textoEdicao(), QStringLiteral("000,00"));
}

void TstFrmCustoProducaoAgua::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("semUso");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("gravados");

    const QString pergunta = QStringLiteral("32 Salvar alterações?");
    QTest::newRow("yes") << int(vbYes) << false << true << QStringList{pergunta, "64 Registro incluído."}
                         << QStringList{"1|1|1|80", "1|1|4|80"};
    // A refused save keeps the screen open on the use choice.
    QTest::newRow("yes, no use") << int(vbYes) << true << false << QStringList{pergunta, "64 " + k109} << QStringList{};
    QTest::newRow("no") << int(vbNo) << false << true << QStringList{pergunta} << QStringList{};
    QTest::newRow("cancel") << int(vbCancel) << false << false << QStringList{pergunta} << QStringList{};
}

void TstFrmCustoProducaoAgua::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, semUso);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, gravados);
    frmCustoProducaoAgua* tela = abre();
    MaosFolha maos(tela);
    maos.digitaCustos({"80"});
    if (semUso)
        tela->UCDenominaMinerio()->setListIndex(-1);
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(), mensagens);
    QCOMPARE(CustosR1(), gravados);
    if (!fecha && semUso) {
        QCOMPARE(Foco(), QStringLiteral("UCDenominaMinerio"));
        QCOMPARE(tela->UCDenominaMinerio()->BackColor(), CorErroCampo());
    }
}

QTEST_MAIN(TstFrmCustoProducaoAgua)
#include "tst_frmcustoproducaoagua.moc"
