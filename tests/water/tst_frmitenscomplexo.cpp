// The inputs screen of the complexes and its machines twin driven as the user drives them: a complex's inputs
// typed and stored (a typed 0 among them), the refusals word for word, a complex with stored rows recalled when
// it is chosen, a change, a delete that leaves the other complex's rows, the other report's rows ignored, the
// machines' columns of ownership and acquisition, and leaving with changes.
#include "BaseComplexosAgua.h"
#include "JanelaTeste.h"
#include "MaosItens.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/UCComboBox.h"
#include "water/insumosmaquinas/ItensComplexo.h"

#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

const QString kInsumos = QStringLiteral("Insumos - Água Mineral ou Potável de Mesa");
const QString kMaquinas = QStringLiteral("Máquinas e Equipamentos - Água Mineral ou Potável de Mesa");
const QString k109 = QStringLiteral("Campo obrigatório não informado.");

QStringList InsumosR1()
{
    return LinhasR1(QStringLiteral("SELECT IdAguaMineral, IdInsumo, QtdConsumida FROM tb_Mina_Minerador_Insumo "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina IS NULL "
                                   "ORDER BY IdAguaMineral, IdInsumo"));
}

QStringList MaquinasR1()
{
    return LinhasR1(QStringLiteral("SELECT IdAguaMineral, IdTipoMaquinaEquipamento, CondicaoPropriedade, "
                                   "AdquiridoNoAnoBase, Quantidade FROM tb_Agua_Mineral_Maquina_Equipamento "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                   "ORDER BY IdAguaMineral, IdTipoMaquinaEquipamento, CondicaoPropriedade, "
                                   "AdquiridoNoAnoBase"));
}

void InsumoR1(qint64 complexo, qint64 insumo, double quantidade)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdInsumo, "
                       "QtdConsumida) VALUES (?, ?, ?, ?, ?)"),
        {R1.declarante, R1.anoBase, complexo, insumo, quantidade});
}

} // namespace

class TstFrmItensComplexo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void insumosDigitados();
    void recusas_data();
    void recusas();
    void complexoGravadoRecuperado();
    void alteracaoEExclusao();
    void saidaDaListaAposNovo();
    void maquinas();
    void maquinasRecusas();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    QStringList textos(const QString& titulo) { return IconesETextos(m_programa->mensagens(), titulo); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmItensComplexo::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmItensComplexo::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmItensComplexo::insumosDigitados()
{
    auto* tela = m_janela->abre<frmAguaMineralInsumos>(R1);
    MaosItens maos(tela);
    QCOMPARE(tela->windowTitle(), kInsumos);
    // The other report's inputs do not make this one's: nothing stored, a complex to declare.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->cmbUnidade()->objectName(), QStringLiteral("UccmbMina"));
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo1);
    QVERIFY(tela->cmbUnidade()->isEnabled());
    QCOMPARE(tela->matriz()->linhas(), 14);
    QCOMPARE(tela->botao(TelaCapitulo::BotaoNovo)->toolTip(), QStringLiteral("Selecionar Complexo"));
    // Whole quantities: letters, signs and the comma are refused, and the digit typed after the comma, its decimal.
    maos.digita(1, cQ, QStringLiteral("1a234-,5"));
    QCOMPARE(maos.celula(1), QStringLiteral("1234"));
    maos.digita(22, cQ, QStringLiteral("0"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kInsumos), QStringList{"64 Registro incluído."});
    // A typed 0 is declared; the inputs left blank have no row.
    QCOMPARE(InsumosR1(), (QStringList{"1|1|1234", "1|22|0"}));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    QCOMPARE(maos.celula(1), QStringLiteral("1.234"));
    QCOMPARE(maos.celula(22), QStringLiteral("0"));
    VERIFICA_LAYOUT(tela);
}

void TstFrmItensComplexo::recusas_data()
{
    QTest::addColumn<bool>("semComplexo");
    QTest::addColumn<bool>("colunaMarcada");

    QTest::newRow("no complex") << true << false;
    QTest::newRow("no quantity") << false << true;
}

void TstFrmItensComplexo::recusas()
{
    QFETCH(bool, semComplexo);
    QFETCH(bool, colunaMarcada);
    if (semComplexo)
        InsumoR1(3, 1, 1);
    auto* tela = m_janela->abre<frmAguaMineralInsumos>(R1);
    MaosItens maos(tela);
    if (semComplexo) {
        maos.pressiona(TelaCapitulo::BotaoNovo);
        QCOMPARE(tela->cmbUnidade()->ListIndex(), -1);
        maos.digita(3, cQ, QStringLiteral("10"));
    }
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kInsumos), QStringList{"16 " + k109});
    QCOMPARE(InsumosR1(), semComplexo ? QStringList{"3|1|1"} : QStringList{});
    QCOMPARE(tela->grade()->coluna(cQ).corFundo == CorErroCampo(), colunaMarcada);
    QCOMPARE(tela->cmbUnidade()->BackColor() == CorErroCampo(), semComplexo);
    // The next choice gives the list its colour back.
    if (semComplexo) {
        EscolheNaLista(tela->cmbUnidade(), kComplexo2);
        QVERIFY(tela->cmbUnidade()->BackColor() != CorErroCampo());
        // Chosen after typing, a complex without inputs keeps what was typed for it; another complex chosen then
        // does not take them.
        QCOMPARE(maos.celula(3), QStringLiteral("10"));
        EscolheNaLista(tela->cmbUnidade(), kComplexo1);
        QCOMPARE(maos.celula(3), QString());
    }
}

void TstFrmItensComplexo::complexoGravadoRecuperado()
{
    InsumoR1(2, 3, 1500);
    auto* tela = m_janela->abre<frmAguaMineralInsumos>(R1);
    MaosItens maos(tela);
    // The report's complex with inputs is shown, its list locked.
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo2);
    QCOMPARE(maos.celula(3), QStringLiteral("1.500"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(maos.celula(3), QString());
    maos.digita(1, cQ, QStringLiteral("9"));
    // Choosing the complex with stored inputs shows them at once, typed quantities aside.
    EscolheNaLista(tela->cmbUnidade(), kComplexo2);
    QCOMPARE(maos.celula(3), QStringLiteral("1.500"));
    QCOMPARE(maos.celula(1), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    QCOMPARE(m_janela->selecionados.value(0), QStringLiteral("C1.4.1.10"));
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmItensComplexo::alteracaoEExclusao()
{
    InsumoR1(1, 1, 100);
    InsumoR1(1, 2, 200);
    InsumoR1(2, 3, 300);
    auto* tela = m_janela->abre<frmAguaMineralInsumos>(R1);
    MaosItens maos(tela);
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo1);
    // Delete empties a quantity, and it is a change that leaving would ask about.
    maos.clicaCelula(maos.linha(2), cQ);
    QTest::keyClick(maos.visao(), Qt::Key_Delete);
    QCOMPARE(maos.celula(2), QString());
    QVERIFY(tela->temAlteracoes());
    maos.digita(1, cQ, QStringLiteral("150"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kInsumos), QStringList{"64 Registro alterado."});
    QCOMPARE(InsumosR1(), (QStringList{"1|1|150", "2|3|300"}));
    // Deleting the complex's inputs leaves the other complex's, which the screen then shows.
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(kInsumos), (QStringList{"32 Deseja excluir?", "64 Registro excluído."}));
    QCOMPARE(InsumosR1(), QStringList{"2|3|300"});
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo2);
    QCOMPARE(maos.celula(3), QStringLiteral("300"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // The last one deleted: nothing stored, the list open again.
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(InsumosR1(), QStringList{});
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbUnidade()->isEnabled());
    QCOMPARE(maos.celula(3), QString());
}

void TstFrmItensComplexo::saidaDaListaAposNovo()
{
    InsumoR1(2, 3, 1500);
    auto* tela = m_janela->abre<frmAguaMineralInsumos>(R1);
    MaosItens maos(tela);
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QVERIFY(TemFoco(tela->cmbUnidade()));
    tela->cmbUnidade()->setListIndex(1);
    // The first departure checks the complex chosen (it has inputs: they are shown).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(maos.celula(3), QStringLiteral("1.500"));
    QVERIFY(!TemFoco(tela->cmbUnidade()));
    // Leaving the list again keeps the focus where the user went: what is typed goes into the grid, not the list.
    maos.pressiona(TelaCapitulo::BotaoNovo);
    tela->cmbUnidade()->setListIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    tela->cmbUnidade()->setFocus();
    maos.digita(1, cQ, QStringLiteral("12"));
    QTest::qWait(20);
    QVERIFY(TemFoco(tela->grade()));
    QCOMPARE(maos.celula(1), QStringLiteral("12"));
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo1);
}

void TstFrmItensComplexo::maquinas()
{
    // A line of both ownerships, one of a type not offered and one of an unknown acquisition.
    for (const QString& linha :
         {QStringLiteral("30, 'PT', 0, 4"), QStringLiteral("1, 'P', 1, 2"), QStringLiteral("29, 'P', 5, 3")})
        Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdAguaMineral, IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, "
                           "Quantidade) VALUES (?, ?, 2, %1)")
                .arg(linha),
            {R1.declarante, R1.anoBase});
    auto* tela = m_janela->abre<frmAguaMineralMaqEquip>(R1);
    MaosItens maos(tela);
    QCOMPARE(tela->windowTitle(), kMaquinas);
    QCOMPARE(tela->cmbUnidade()->objectName(), QStringLiteral("cmbAgua"));
    QCOMPARE(tela->botao(TelaCapitulo::BotaoSalvar)->toolTip(), QStringLiteral("Incluir Equipamento"));
    QCOMPARE(tela->matriz()->linhas(), 12);
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo2);
    // Both ownerships show once, as own machines not acquired in the base year.
    QCOMPARE(maos.celula(30, cQ + 1), QStringLiteral("4"));
    QCOMPARE(maos.celula(30, cQ + 3), QString());
    QCOMPARE(maos.celula(29, cQ), QString());
    // Enter in the last column leads to the first of the next row.
    maos.clicaCelula(maos.linha(29), cQ + 3);
    maos.teclas(maos.visao(), QStringLiteral("5"));
    QTest::keyClick(maos.visao(), Qt::Key_Return);
    QCOMPARE(tela->grade()->linhaAtual(), maos.linha(29) + 1);
    QCOMPARE(tela->grade()->colunaAtual(), cQ);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kMaquinas), QStringList{"64 Registro Alterado"});
    // The machines are written back once; the lines not shown are gone.
    QCOMPARE(MaquinasR1(), (QStringList{"2|29|T|0|5", "2|30|P|0|4"}));
    // A new complex's machines, contracted from third parties only.
    maos.pressiona(TelaCapitulo::BotaoNovo);
    EscolheNaLista(tela->cmbUnidade(), kComplexo1);
    maos.digita(3, cQ + 2, QStringLiteral("2"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kMaquinas), QStringList{"64 Registro Incluído"});
    QCOMPARE(MaquinasR1(), (QStringList{"1|3|T|1|2", "2|29|T|0|5", "2|30|P|0|4"}));
    QCOMPARE(Linhas(QStringLiteral("SELECT DISTINCT CapacidadeNominal FROM tb_Agua_Mineral_Maquina_Equipamento "
                                   "WHERE AnoBaseZev = '2008'")),
             QStringList{"Não Consta"});
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(kMaquinas), (QStringList{"32 Deseja excluir registro?", "64 Registro excluído."}));
    QCOMPARE(MaquinasR1(), (QStringList{"2|29|T|0|5", "2|30|P|0|4"}));
    VERIFICA_LAYOUT(tela);
}

void TstFrmItensComplexo::maquinasRecusas()
{
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, Quantidade) "
                       "VALUES (?, ?, 3, 3, 'P', 1, 1)"),
        {R1.declarante, R1.anoBase});
    auto* tela = m_janela->abre<frmAguaMineralMaqEquip>(R1);
    MaosItens maos(tela);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    maos.pressiona(TelaCapitulo::BotaoNovo);
    EscolheNaLista(tela->cmbUnidade(), kComplexo1);
    // A grid of zeros declares nothing.
    maos.digita(3, cQ, QStringLiteral("0"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kMaquinas), QStringList{"16 É necessário informar os dados de Máquinas e Equipamentos."});
    // The refusal keeps the change to be asked about on leaving.
    QVERIFY(tela->temAlteracoes());
    maos.pressiona(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->cmbUnidade()->Text(), kComplexo3);
    maos.pressiona(TelaCapitulo::BotaoNovo);
    maos.digita(3, cQ, QStringLiteral("1"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(kMaquinas), QStringList{"16 " + k109});
    QCOMPARE(tela->cmbUnidade()->BackColor(), CorErroCampo());
    QCOMPARE(MaquinasR1(), QStringList{"3|3|P|1|1"});
    // Choosing a complex shows its machines: none, the typed quantity gone.
    EscolheNaLista(tela->cmbUnidade(), kComplexo2);
    QVERIFY(tela->cmbUnidade()->BackColor() != CorErroCampo());
    QCOMPARE(maos.celula(3), QString());
}

void TstFrmItensComplexo::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("semComplexo");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("gravados");

    const QString pergunta = QStringLiteral("32 Salvar alterações?");
    const QString guardado = QStringLiteral("3|1|1");
    QTest::newRow("yes") << int(vbYes) << false << true << QStringList{pergunta, "64 Registro incluído."}
                         << QStringList{"1|3|5", guardado};
    QTest::newRow("yes, no complex") << int(vbYes) << true << false << QStringList{pergunta, "16 " + k109}
                                     << QStringList{guardado};
    QTest::newRow("no") << int(vbNo) << false << true << QStringList{pergunta} << QStringList{guardado};
    QTest::newRow("cancel") << int(vbCancel) << false << false << QStringList{pergunta} << QStringList{guardado};
}

void TstFrmItensComplexo::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, semComplexo);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, gravados);
    // A stored complex, so that New can leave the list without a choice.
    InsumoR1(3, 1, 1);
    auto* tela = m_janela->abre<frmAguaMineralInsumos>(R1);
    MaosItens maos(tela);
    maos.pressiona(TelaCapitulo::BotaoNovo);
    if (!semComplexo)
        EscolheNaLista(tela->cmbUnidade(), kComplexo1);
    maos.digita(3, cQ, QStringLiteral("5"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(kInsumos), mensagens);
    QCOMPARE(InsumosR1(), gravados);
}

QTEST_MAIN(TstFrmItensComplexo)
#include "tst_frmitenscomplexo.moc"
