// The mineral-water royalty (CFEM) screen driven as a user drives it: opening on the first line with movement and
// no CFEM line, its monthly sales (two container types) and consumption (two uses) summed from the movement and
// checked by hand, the value of the operations and the net revenue derived with the totals; ICMS, deductions,
// months of competence and the credit typed and saved with the deductions reminder; each refusal word for word
// with what it marks; a stored line shown again with the movement as it stands, changed and deleted; a line stored
// meanwhile taken up or refused; leaving with changes; the typing rules the screen takes; the layout.
#include "BaseCFEMAgua.h"
#include "JanelaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"
#include "water/cfem/frmAguaMovCFEM.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>

using namespace zev;
using namespace zev::agua;
using namespace zev::mineracao::cfem;
using namespace zev::teste;
using namespace zev::teste::cfemagua;
using namespace zev::platform;

namespace {

const QString kLegenda = QStringLiteral("CFEM da Produção da Água Mineral ou Potável de Mesa");
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
const QString kSemMovimento = QStringLiteral(
    "Foi declarado Valor da Operação sem Venda, Transformação ou Consumo/Utilização no correspondente mês.");
const QString kNegativo = QStringLiteral("O Faturamento Líquido não poderá ser negativo");
const QString kLembrete = QStringLiteral("ATENÇÃO: Indique na pasta Informações Complementares\r\n"
                                         "                   quais foram as deduções incidentes\r\n"
                                         "                         sobre a CFEM no Ano-Base.");
const QString kRecupera = QStringLiteral("CFEM de Água Mineral já cadastrado. Deseja recuperá-lo?");

QStringList Coluna(const GradeMatriz* grade, int coluna, int meses = 12)
{
    QStringList l;
    for (int r = 0; r < meses; ++r)
        l << grade->textoCelula(r, coluna);
    return l;
}

} // namespace

class TstFrmAguaMovCFEM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void novaLinhaSomadaDoMovimento();
    void novaLinhaGravada();
    void recusas_data();
    void recusas();
    void semValoresDeclarados();
    void semLinhaEscolhida();
    void linhaGravadaComMovimentoAtual();
    void exclusao();
    void linhaGravadaNoIntervalo();
    void saidaComAlteracoes();
    void digitacao();
    void falhaAoGravar();
    void layout();
    void enterNaGrade_data();
    void enterNaGrade();
    void edicaoAbertaNaGrade();
    void cliqueNoMes();
    void outraLinhaEsvaziaAsFiguras();
    void linhaListadaAusente();

private:
    frmAguaMovCFEM* abre();
    Teclado teclado() const { return {m_tela}; }
    QString barra() const { return Botoes(m_tela); }
    QStringList textos() const { return Textos(m_programa->mensagens()); }
    void clicaCelula(int linha, int coluna) const;
    void digitaCelula(int linha, int coluna, const QString& texto) const;
    QString celula(int linha, int coluna) const { return m_tela->tdbgridCFEM2()->textoCelula(linha, coluna); }
    bool salva() const { return m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    frmAguaMovCFEM* m_tela = nullptr;
};

void TstFrmAguaMovCFEM::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCFEMAgua();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmAguaMovCFEM::cleanup()
{
    m_tela = nullptr;
    m_janela.reset();
    m_programa.reset();
}

frmAguaMovCFEM* TstFrmAguaMovCFEM::abre()
{
    m_tela = m_janela->abre<frmAguaMovCFEM>(R1);
    return m_tela;
}

void TstFrmAguaMovCFEM::clicaCelula(int linha, int coluna) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->tdbgridCFEM2()->visao());
    const QModelIndex indice = visao->model()->index(linha, coluna);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

void TstFrmAguaMovCFEM::digitaCelula(int linha, int coluna, const QString& texto) const
{
    clicaCelula(linha, coluna);
    Teclado::teclas(QApplication::focusWidget(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// No line stored: the first free line (complexes, then processes and municipalities, by name) with its movement
// summed month by month; the value of the operations is sales plus consumption, the net revenue follows it, and
// the footers hold the year. Nothing typed, nothing asked on leaving.
void TstFrmAguaMovCFEM::novaLinhaSomadaDoMovimento()
{
    abre();
    QCOMPARE(m_tela->windowTitle(), kLegenda);
    QCOMPARE(barra(), QStringLiteral("0100"));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE D'OESTE"));
    QCOMPARE(m_tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("Mariana"));
    const GradeMatriz* valores = m_tela->tdbgridCFEM();
    QCOMPARE(Coluna(valores, vVendas, 4), (QStringList{"150,50", "0,00", "1.234,56", "0,00"}));
    QCOMPARE(Coluna(valores, vConsumo, 4), (QStringList{"0,00", "30,00", "0,44", "0,00"}));
    QCOMPARE(valores->rodape(vVendas), QStringLiteral("1.385,06"));
    QCOMPARE(valores->rodape(vConsumo), QStringLiteral("30,44"));
    QVERIFY(!valores->coluna(vTransferencias).visivel);
    QCOMPARE(valores->linhaAtual(), 0);
    QCOMPARE(Coluna(m_tela->tdbgridCFEM2(), aOperacoes, 4), (QStringList{"150,50", "30,00", "1.235,00", "0,00"}));
    QCOMPARE(Coluna(m_tela->tdbgridCFEM2(), aFaturamento, 4), (QStringList{"150,50", "30,00", "1.235,00", "0,00"}));
    for (const int c : {aOperacoes, aFaturamento})
        QCOMPARE(m_tela->tdbgridCFEM2()->rodape(c), QStringLiteral("1.415,50"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aMes), QStringLiteral("Total"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aRecolhida), QStringLiteral("0,00"));
    for (const int c : {aOperacoes, aICMS, aDeducoes, aRecolhida, aCompetencia})
        QVERIFY(m_tela->tdbgridCFEM2()->coluna(c).podeFoco);

    // Another municipality of the same complex: consumption alone, which the value of the operations still takes.
    teclado().escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Ouro Preto"));
    QCOMPARE(Coluna(valores, vConsumo, 4), (QStringList{"0,00", "0,00", "0,00", "80,00"}));
    QCOMPARE(valores->rodape(vVendas), QStringLiteral("0,00"));
    QCOMPARE(celula(3, aOperacoes), QStringLiteral("80,00"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aOperacoes), QStringLiteral("80,00"));
    // Choosing a line is no change: leaving asks nothing.
    QCOMPARE(m_tela->blnAlteraCampo, false);
    QVERIFY(m_janela->fechaTela());
    QVERIFY(textos().isEmpty());
}

// ICMS and deductions typed in March: the net revenue of March is 1.235,00 - 200,00 - 35,00; the deductions
// changed, so the save first reminds of them; the figures, the trimmed months of competence and the credit are
// stored, the CFEM paid (nothing declared) leaves no row, and the line is browsed.
void TstFrmAguaMovCFEM::novaLinhaGravada()
{
    abre();
    digitaCelula(2, aICMS, QStringLiteral("200"));
    digitaCelula(2, aDeducoes, QStringLiteral("35"));
    digitaCelula(2, aCompetencia, QStringLiteral("  02/2008 "));
    QCOMPARE(celula(2, aFaturamento), QStringLiteral("1.000,00"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aFaturamento), QStringLiteral("1.180,50"));
    QCOMPARE(m_tela->Flag, 1);
    QCOMPARE(barra(), QStringLiteral("0101"));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QTest::keyClicks(m_tela->CreditosCFEM()->txtValorMonetario(), QStringLiteral("1234,56"));
    QVERIFY(salva());
    QCOMPARE(textos(), (QStringList{kLembrete, QStringLiteral("Registro incluído.")}));
    const MessageRequest& lembrete = m_programa->mensagens().mostradas().first();
    QCOMPARE(lembrete.icon(), int(vbExclamation));
    QCOMPARE(lembrete.title, QStringLiteral("ZEV"));
    QCOMPARE(m_tela->Flag, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    for (const UCComboBox* c : {m_tela->cmbMina(), m_tela->cmbVELM(), m_tela->cmbMunicipio()})
        QVERIFY(!c->isEnabled());
    QCOMPARE(m_tela->TDBGrid3()->totalRegistros(), 1);

    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 1, 1, 0, 1}));
    std::optional<DadosGrupoCFEM> dados;
    QVERIFY(LeCFEMAgua(R1, kLinhaA, dados));
    QVERIFY(dados);
    QCOMPARE(dados->credito, std::optional<double>(1234.56));
    const auto& operacoes = (*dados)[ValorCFEM::Apurado];
    QCOMPARE((QList<std::optional<double>>{operacoes[0], operacoes[1], operacoes[2], operacoes[3]}),
             (QList<std::optional<double>>{150.5, 30.0, 1235.0, 0.0}));
    QCOMPARE((*dados)[ValorCFEM::ICMS][2], std::optional<double>(200));
    QCOMPARE((*dados)[ValorCFEM::Deducao][2], std::optional<double>(35));
    QCOMPARE(dados->competencias[2], std::optional<QString>(QStringLiteral("02/2008")));
    QCOMPARE(dados->competencias[0], std::nullopt);

    // New offers what is still free: the complex's other municipality.
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo));
    QCOMPARE(barra(), QStringLiteral("0101"));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("Ouro Preto"));
    QCOMPARE(m_tela->cmbMunicipio()->ListCount(), 1);
    QCOMPARE(Foco(), QStringLiteral("cmbMunicipio"));
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());
}

// Each refusal of the months, word for word, and what it marks; the line stays new and nothing is stored. The
// months past October are checked as the others are.
void TstFrmAguaMovCFEM::recusas_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("colunaMarcada");
    QTest::newRow("March's movement without operations")
        << 2 << int(aOperacoes) << QStringLiteral("0") << k109 << int(aFaturamento);
    QTest::newRow("operations in May without movement")
        << 4 << int(aOperacoes) << QStringLiteral("5") << kSemMovimento << int(aOperacoes);
    QTest::newRow("operations in November without movement")
        << 10 << int(aOperacoes) << QStringLiteral("5") << kSemMovimento << int(aOperacoes);
    QTest::newRow("negative net revenue") << 2 << int(aICMS) << QStringLiteral("2000") << kNegativo << -1;
}

void TstFrmAguaMovCFEM::recusas()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    QFETCH(int, colunaMarcada);
    abre();
    digitaCelula(linha, coluna, texto);
    QVERIFY(!salva());
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    if (colunaMarcada >= 0) {
        QCOMPARE(apuracao->linhaAtual(), linha);
        QCOMPARE(apuracao->colunaAtual(), colunaMarcada);
        QCOMPARE(apuracao->estiloMarcador(), int(GradeMatriz::kMarcadorRealcado));
    } else {
        for (const int c : {aOperacoes, aICMS, aDeducoes})
            QCOMPARE(apuracao->coluna(c).corFundo, CorErroCampo());
    }
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{0, 0, 0, 0, 0, 0}));

    // A change of the deductions is reminded of before the check, once.
    m_programa->mensagens().limpa();
    digitaCelula(0, aDeducoes, QStringLiteral("1"));
    QVERIFY(!salva());
    QCOMPARE(textos(), (QStringList{kLembrete, mensagem}));
    QVERIFY(!salva());
    QCOMPARE(textos().size(), 3);
}

// A line whose movement months are all empty: nothing declared, the four totals zero, the save asks for them.
void TstFrmAguaMovCFEM::semValoresDeclarados()
{
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("VALE DAS ÁGUAS"));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("Ouro Preto"));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aOperacoes), QStringLiteral("0,00"));
    QVERIFY(m_tela->tdbgridCFEM2()->coluna(aOperacoes).podeFoco);
    QVERIFY(!salva());
    QCOMPARE(textos(), QStringList{k109});
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    for (const int c : {aOperacoes, aICMS, aDeducoes, aFaturamento, aRecolhida, aCompetencia})
        QCOMPARE(apuracao->coluna(c).corFundo, CorErroCampo());
    QCOMPARE(apuracao->linhaAtual(), 0);
    QCOMPARE(apuracao->colunaAtual(), int(aOperacoes));
    QCOMPARE(LinhasDaChave(kLinhaD), (QList<int>{0, 0, 0, 0, 0, 0}));
    // Typing gives the columns their colours back.
    digitaCelula(0, aRecolhida, QStringLiteral("1"));
    QCOMPARE(apuracao->coluna(aICMS).corFundo, QColor());
}

// Every line stored: New finds no free line, the month's value of the operations, ICMS and deductions take no
// input, and the save stops at the complex, the one control it marks.
void TstFrmAguaMovCFEM::semLinhaEscolhida()
{
    for (const LinhaCFEMAgua& l : {kLinhaA, kLinhaB, kLinhaC, kLinhaD})
        CFEMGravado(R1, l, {});
    abre();
    QCOMPARE(barra(), QStringLiteral("1010"));
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo));
    QCOMPARE(m_tela->cmbMina()->ListCount(), 0);
    QCOMPARE(m_tela->cmbVELM()->ListCount(), 0);
    for (const int c : {aOperacoes, aICMS, aDeducoes})
        QVERIFY(!m_tela->tdbgridCFEM2()->coluna(c).podeFoco);
    for (const int c : {aRecolhida, aCompetencia})
        QVERIFY(m_tela->tdbgridCFEM2()->coluna(c).podeFoco);
    digitaCelula(0, aRecolhida, QStringLiteral("5"));
    QVERIFY(!salva());
    QCOMPARE(textos(), QStringList{k109});
    QCOMPARE(m_tela->cmbMina()->BackColor(), CorErroCampo());
    QVERIFY(m_tela->cmbVELM()->BackColor() != CorErroCampo());
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Agua_Mineral_CFEM WHERE AnoBaseZev = '2008'")),
             4);
}

// A stored line: its key locked, its stored value of the operations beside the movement as it stands now (changed
// after the save), an empty credit for a Null one. Changing it is an alteration; an ICMS set back to zero
// leaves no ICMS row and shows zeros.
void TstFrmAguaMovCFEM::linhaGravadaComMovimentoAtual()
{
    CFEMGravado(R1, kLinhaA, {{0, 150.5}, {1, 30}, {2, 1235}});
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_Movimentacao_Producao SET ValorJan = 200 WHERE AnoBaseZev = '2008' "
                       "AND IdAguaMineral = 1 AND IdMunicipio = ? AND IdTipoEnvase = 0"),
        {kMariana});
    abre();
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    for (const UCComboBox* c : {m_tela->cmbMina(), m_tela->cmbVELM(), m_tela->cmbMunicipio()}) {
        QVERIFY(!c->isEnabled());
        QCOMPARE(c->ListCount(), 1);
    }
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE D'OESTE"));
    QCOMPARE(m_tela->cmbVELM()->Text(), QStringLiteral("000.001/1999"));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("Mariana"));
    QCOMPARE(m_tela->tdbgridCFEM()->textoCelula(0, vVendas), QStringLiteral("250,50"));
    QCOMPARE(celula(0, aOperacoes), QStringLiteral("150,50"));
    QCOMPARE(celula(0, aFaturamento), QStringLiteral("150,50"));
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());

    digitaCelula(0, aOperacoes, QStringLiteral("250,5"));
    digitaCelula(1, aICMS, QStringLiteral("1,5"));
    QCOMPARE(m_tela->OperacaoForm, 2);
    QCOMPARE(barra(), QStringLiteral("0101"));
    QVERIFY(salva());
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 1, 0, 0, 1}));
    digitaCelula(1, aICMS, QStringLiteral("0"));
    QVERIFY(salva());
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 0, 0, 0, 1}));
    QCOMPARE(Coluna(m_tela->tdbgridCFEM2(), aICMS, 2), (QStringList{"0,00", "0,00"}));
    std::optional<DadosGrupoCFEM> dados;
    QVERIFY(LeCFEMAgua(R1, kLinhaA, dados));
    QCOMPARE((*dados)[ValorCFEM::Apurado][0], std::optional<double>(250.5));
    QCOMPARE(celula(0, aOperacoes), QStringLiteral("250,50"));
}

// Delete asks first; after it the line is gone from its six tables, the other lines and reports keep theirs and
// the screen browses the line left; the last one deleted leaves a new line in the empty state.
void TstFrmAguaMovCFEM::exclusao()
{
    CFEMGravado(R1, kLinhaA, {{0, 150.5}, {1, 30}, {2, 1235}}, 7);
    CFEMGravado(R1, kLinhaC, {{4, 10}});
    abre();
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE D'OESTE"));
    m_programa->mensagens().responde({vbNo});
    QVERIFY(!m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 0, 0, 0, 1}));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(TitulosETextos(m_programa->mensagens()), (QStringList{kLegenda + QStringLiteral(": Deseja excluir?"),
                                                                   kLegenda + QStringLiteral(": Deseja excluir?"),
                                                                   kLegenda + QStringLiteral(": Registro excluído.")}));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{0, 0, 0, 0, 0, 0}));
    QCOMPARE(LinhasDaChave(kLinhaC), (QList<int>{1, 1, 0, 0, 0, 1}));
    QCOMPARE(LinhasDaChave(kLinhaA, R2), (QList<int>{1, 1, 0, 0, 0, 1}));
    QCOMPARE(m_tela->TDBGrid3()->totalRegistros(), 1);
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("SERRA AZUL"));
    QCOMPARE(celula(4, aOperacoes), QStringLiteral("10,00"));
    QCOMPARE(barra(), QStringLiteral("1010"));

    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(barra(), QStringLiteral("0100"));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE D'OESTE"));
    QVERIFY(m_tela->cmbMina()->isEnabled());
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.235,00"));
}

// A line stored by another window while this one offers it: leaving the municipality asks to take it up. No
// clears the screen for the lines still free and goes back to the municipality; Yes shows the stored line.
void TstFrmAguaMovCFEM::linhaGravadaNoIntervalo()
{
    abre();
    CFEMGravado(R1, kLinhaA, {{2, 1235}}, 3);
    m_tela->cmbMunicipio()->setFocus(Qt::OtherFocusReason);
    m_programa->mensagens().responde({vbNo});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(textos(), QStringList{kRecupera});
    QCOMPARE(m_programa->mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("Ouro Preto"));
    QCOMPARE(Foco(), QStringLiteral("cmbMunicipio"));
    QCOMPARE(m_tela->OperacaoForm, 1);

    CFEMGravado(R1, kLinhaB, {{3, 80}});
    m_programa->mensagens().responde({vbYes});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(textos(), (QStringList{kRecupera, kRecupera}));
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_tela->OperacaoForm, 0);
    QVERIFY(!m_tela->cmbMunicipio()->isEnabled());
    QCOMPARE(celula(3, aOperacoes), QStringLiteral("80,00"));
    QCOMPARE(m_tela->TDBGrid3()->totalRegistros(), 2);
    QCOMPARE(m_tela->TDBGrid3()->campo(QStringLiteral("DescMunicipio")).toString(), QStringLiteral("Ouro Preto"));
}

// Leaving with changes asks; Cancel stays, Yes saves and closes only when the figures pass the check.
void TstFrmAguaMovCFEM::saidaComAlteracoes()
{
    abre();
    digitaCelula(4, aOperacoes, QStringLiteral("5"));
    m_programa->mensagens().responde({vbCancel});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos().last(), kSemMovimento);
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{0, 0, 0, 0, 0, 0}));
    digitaCelula(4, aOperacoes, QStringLiteral("0"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 0, 0, 0, 1}));
}

// What a cell takes: a figure in the amounts (letters dropped, a second comma refused with the digit typed after it, a
// point read as a paste reads it), any text in the months of competence without a leading point; Enter past December
// and Tab pass over the net revenue.
void TstFrmAguaMovCFEM::digitacao()
{
    abre();
    digitaCelula(5, aICMS, QStringLiteral("1a2,5,3"));
    QCOMPARE(m_tela->tdbgridCFEM2()->matriz()->texto(5, aICMS), QStringLiteral("12,5"));
    digitaCelula(5, aICMS, QStringLiteral("12.5"));
    QCOMPARE(m_tela->tdbgridCFEM2()->matriz()->texto(5, aICMS), QStringLiteral("12,5"));
    digitaCelula(5, aCompetencia, QStringLiteral(".jan/08"));
    QCOMPARE(celula(5, aCompetencia), QStringLiteral("jan/08"));
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    digitaCelula(11, aDeducoes, QStringLiteral("1"));
    QCOMPARE(apuracao->linhaAtual(), 0);
    QCOMPARE(apuracao->colunaAtual(), int(aRecolhida));
    QCOMPARE(m_tela->tdbgridCFEM2()->rodape(aDeducoes), QStringLiteral("1,00"));
    digitaCelula(11, aCompetencia, QStringLiteral("x"));
    QCOMPARE(apuracao->linhaAtual(), 0);
    QCOMPARE(apuracao->colunaAtual(), int(aOperacoes));
    clicaCelula(3, aDeducoes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(apuracao->colunaAtual(), int(aRecolhida));
    // From December's last cell Tab leaves the grid.
    clicaCelula(11, aCompetencia);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!apuracao->isAncestorOf(QApplication::focusWidget()));
}

// A write that fails leaves nothing of the line and the screen as typed.
void TstFrmAguaMovCFEM::falhaAoGravar()
{
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
    abre();
    digitaCelula(2, aICMS, QStringLiteral("100"));
    QVERIFY(!salva());
    QVERIFY(m_programa->mensagens().ultima().text.endsWith(QLatin1String("falha injetada")));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{0, 0, 0, 0, 0, 0}));
    QCOMPARE(m_tela->OperacaoForm, 1);
    QCOMPARE(celula(2, aICMS), QStringLiteral("100,00"));
    QCOMPARE(m_tela->TDBGrid3()->totalRegistros(), 0);
}

void TstFrmAguaMovCFEM::layout()
{
    CFEMGravado(R1, kLinhaA, {{0, 150.5}});
    abre();
    Captura(m_janela.get(), QStringLiteral("frmAguaMovCFEM"));
    VERIFICA_LAYOUT(m_tela);
    // The whole year and its totals show in the month grid.
    auto* visao = qobject_cast<QTableView*>(m_tela->tdbgridCFEM2()->visao());
    QVERIFY(visao->viewport()->rect().contains(visao->visualRect(visao->model()->index(11, aCompetencia))));
}

// Enter walks down the months and from December goes on with January of the next column that takes input, whether
// a cell is being typed or not; it never leaves the grid, and alone it changes nothing.
void TstFrmAguaMovCFEM::enterNaGrade_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("linhaDepois");
    QTest::addColumn<int>("colunaDepois");
    QTest::newRow("down, no cell open") << 2 << int(aICMS) << QString() << 3 << int(aICMS);
    QTest::newRow("down, a cell typed") << 2 << int(aICMS) << QStringLiteral("1") << 3 << int(aICMS);
    QTest::newRow("December, no cell open") << 11 << int(aICMS) << QString() << 0 << int(aDeducoes);
    QTest::newRow("December of the deductions, past the net revenue")
        << 11 << int(aDeducoes) << QStringLiteral("1") << 0 << int(aRecolhida);
    QTest::newRow("December of the months of competence, no cell open")
        << 11 << int(aCompetencia) << QString() << 0 << int(aOperacoes);
}

void TstFrmAguaMovCFEM::enterNaGrade()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(int, linhaDepois);
    QFETCH(int, colunaDepois);
    CFEMGravado(R1, kLinhaA, {{0, 150.5}, {1, 30}, {2, 1235}});
    abre();
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    clicaCelula(linha, coluna);
    Teclado::teclas(QApplication::focusWidget(), digitado);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("tdbgridCFEM2"));
    QCOMPARE(apuracao->linhaAtual(), linhaDepois);
    QCOMPARE(apuracao->colunaAtual(), colunaDepois);
    QCOMPARE(m_tela->blnAlteraCampo, !digitado.isEmpty());
    if (!digitado.isEmpty())
        QCOMPARE(celula(linha, coluna), QStringLiteral("1,00"));
}

// A cell opened with F2 is typed as any other: the line is changed; Esc there shows the stored line again.
void TstFrmAguaMovCFEM::edicaoAbertaNaGrade()
{
    CFEMGravado(R1, kLinhaA, {{0, 150.5}, {1, 30}, {2, 1235}});
    abre();
    clicaCelula(2, aICMS);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(m_tela->tdbgridCFEM2()->emEdicao());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Teclado::teclas(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(m_tela->OperacaoForm, 2);
    QCOMPARE(barra(), QStringLiteral("0101"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_tela->OperacaoForm, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(celula(2, aICMS), QStringLiteral("0,00"));
    QCOMPARE(celula(2, aOperacoes), QStringLiteral("1.235,00"));
    QVERIFY(m_janela->fechaTela());
    QVERIFY(textos().isEmpty());
}

// The month column is never a place of input: a click on a month goes to its value of the operations; on the net
// revenue, which takes no input either, the click does nothing.
void TstFrmAguaMovCFEM::cliqueNoMes()
{
    CFEMGravado(R1, kLinhaA, {{0, 150.5}, {1, 30}, {2, 1235}});
    abre();
    GradeMatriz* apuracao = m_tela->tdbgridCFEM2();
    clicaCelula(2, aICMS);
    clicaCelula(5, 0);
    QCOMPARE(Foco(), QStringLiteral("tdbgridCFEM2"));
    QCOMPARE(apuracao->linhaAtual(), 5);
    QCOMPARE(apuracao->colunaAtual(), int(aOperacoes));
    clicaCelula(8, aFaturamento);
    QCOMPARE(apuracao->linhaAtual(), 5);
    QCOMPARE(apuracao->colunaAtual(), int(aOperacoes));
    QCOMPARE(m_tela->OperacaoForm, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
}

// Another line chosen for a new one: what was typed for the first (ICMS, CFEM paid, months of competence, credit)
// goes with it; the new line's value of the operations comes from its own movement, and only it is stored.
void TstFrmAguaMovCFEM::outraLinhaEsvaziaAsFiguras()
{
    abre();
    digitaCelula(3, aICMS, QStringLiteral("5"));
    digitaCelula(4, aRecolhida, QStringLiteral("9"));
    digitaCelula(4, aCompetencia, QStringLiteral("abr/08"));
    QTest::keyClicks(m_tela->CreditosCFEM()->txtValorMonetario(), QStringLiteral("12"));
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("SERRA AZUL"));
    QCOMPARE(m_tela->cmbMunicipio()->Text(), QStringLiteral("Mariana"));
    QCOMPARE(celula(3, aICMS), QStringLiteral("0,00"));
    QCOMPARE(celula(4, aRecolhida), QStringLiteral("0,00"));
    QCOMPARE(celula(4, aCompetencia), QString());
    QCOMPARE(m_tela->CreditosCFEM()->Text(), QString());
    QCOMPARE(celula(4, aOperacoes), QStringLiteral("10,00"));
    for (const int c : {aICMS, aRecolhida})
        QCOMPARE(m_tela->tdbgridCFEM2()->rodape(c), QStringLiteral("0,00"));
    QVERIFY(salva());
    QCOMPARE(LinhasDaChave(kLinhaC), (QList<int>{1, 1, 0, 0, 0, 1}));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{0, 0, 0, 0, 0, 0}));
}

// A listed line that another window deleted meanwhile is told, not shown as a line without figures: the list is
// read again and shows the line that is left.
void TstFrmAguaMovCFEM::linhaListadaAusente()
{
    CFEMGravado(R1, kLinhaA, {{0, 150.5}, {1, 30}, {2, 1235}});
    CFEMGravado(R1, kLinhaC, {{4, 10}});
    abre();
    QVERIFY(ExcluiCFEMAgua(R1, kLinhaC));
    m_tela->TDBGrid3()->moveTo(1);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro não encontrado.")});
    QCOMPARE(m_tela->TDBGrid3()->totalRegistros(), 1);
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE D'OESTE"));
}

QTEST_MAIN(TstFrmAguaMovCFEM)
#include "tst_frmaguamovcfem.moc"
