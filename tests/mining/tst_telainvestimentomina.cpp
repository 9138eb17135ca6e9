// The mine investment screen driven as the user drives it: opening without answered mines, a chapter typed
// (amounts realised and forecast with their totals, the shares, the certification, a project) and stored, the
// checks' refusals, the "Não" answer and its question, the share fields' typing, the years checked while typed,
// showing stored mines from the list, the delete, and leaving with changes.
#include "AjudaTela.h"
#include "PalcoInvestimento.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

const QString kLegenda = QStringLiteral("Investimentos na Lavra");
constexpr int cR = frmMinCusInv::cRealizado;
constexpr int cP = frmMinCusInv::cPrevisto;

} // namespace

class TstTelaInvestimentoMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemMinaRespondida();
    void relatorioSemMinas();
    void capituloDigitadoEGravado();
    void recusasAntesDeGravar();
    void enterNaUltimaLinha();
    void celulaTomaAsRegrasDaGrade_data();
    void celulaTomaAsRegrasDaGrade();
    void ativacaoNaoRecarrega();
    void respostaNao_data();
    void respostaNao();
    void respostaMostradaTiraMarca_data();
    void respostaMostradaTiraMarca();
    void marcasSaemAoMostrar_data();
    void marcasSaemAoMostrar();
    void camposDeCapital_data();
    void camposDeCapital();
    void capitalSobreParte_data();
    void capitalSobreParte();
    void capitalColado_data();
    void capitalColado();
    void projetosDigitados();
    void listaDoProjetoSoMarcaComEscolha();
    void minasRespondidasMostradas();
    void recuperaInvestimento_data();
    void recuperaInvestimento();
    void exclusao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    // Opens the screen and starts a chapter for "Mina d'Oeste" with "Sim", a realised amount, every forecast and
    // the shares.
    frmMinCusInv* preenchido();
    QStringList textos() const;

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaInvestimento> m_janela;
};

void TstTelaInvestimentoMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    Declarante(R1);
    Mina(R1, 1, QStringLiteral("Mina Um"));
    Mina(R1, 2, QStringLiteral("Mina d'Oeste"));
    m_janela = std::make_unique<JanelaInvestimento>();
}

void TstTelaInvestimentoMina::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

QStringList TstTelaInvestimentoMina::textos() const
{
    return Textos(m_programa->mensagens());
}

frmMinCusInv* TstTelaInvestimentoMina::preenchido()
{
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Oeste"));
    maos.clica(QStringLiteral("OptSim"));
    maos.digitaCelula(tela->GridInvestimento(), 0, cR, QStringLiteral("1500"));
    maos.digitaPrevisoes(QStringList(10, QStringLiteral("10")));
    maos.digitaCampo(QStringLiteral("txtNacional"), QStringLiteral("60"));
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("40"));
    return tela;
}

void TstTelaInvestimentoMina::abreSemMinaRespondida()
{
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(maos.rodape(cR), QStringLiteral("0,00"));
    QCOMPARE(tela->GridInvestimento()->textoCelula(9, frmMinCusInv::cDescricao), QStringLiteral("Outros"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // Nothing answered: the question is refused first, its frame and options marked.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(tela->OptSim()->palette().color(QPalette::Window), CorErroCampo());
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento")), QStringList{"0"});

    // Leaving at once asks nothing: nothing was changed.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
}

void TstTelaInvestimentoMina::relatorioSemMinas()
{
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador"));
    frmMinCusInv* tela = m_janela->abre();
    QCOMPARE(tela->cmbMina()->ListCount(), 0);
    MaosInvestimento(tela).botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(tela->cmbMina()->BackColor(), CorErroCampo());
}

void TstTelaInvestimentoMina::capituloDigitadoEGravado()
{
    frmMinCusInv* tela = preenchido();
    MaosInvestimento maos(tela);
    QCOMPARE(maos.celula(0, cR), QStringLiteral("1.500,00"));
    QCOMPARE(maos.rodape(cR), QStringLiteral("1.500,00"));
    QCOMPARE(maos.rodape(cP), QStringLiteral("100,00"));
    QCOMPARE(tela->txtNacional()->text(), QStringLiteral("60,00"));

    // One box of a series at a time.
    maos.clica(QStringLiteral("chkISO9000Obtida"));
    maos.clica(QStringLiteral("chkISO9000Implantacao"));
    QVERIFY(!tela->caixa(QStringLiteral("chkISO9000Obtida"))->isChecked());
    maos.clica(QStringLiteral("chkISO14000Obtida"));

    GradeMatriz* projetos = tela->TdbgProjetosInv();
    maos.digitaCelula(projetos, 0, frmMinCusInv::cNome, QStringLiteral("cava d'\"norte"));
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cNome), QStringLiteral("CAVA DNORTE"));
    maos.escolheNaCelula(projetos, 0, frmMinCusInv::cTipo, QStringLiteral("Implantação"));
    maos.digitaCelula(projetos, 0, frmMinCusInv::cAnoInicial, QStringLiteral("2005"), false);
    maos.digitaCelula(projetos, 0, frmMinCusInv::cAnoFinal, QStringLiteral("2008"), false);
    maos.escolheNaCelula(projetos, 0, frmMinCusInv::cSituacao, QStringLiteral("Concluído"));
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cSituacao), QStringLiteral("C"));
    QCOMPARE(projetos->textoCelula(0, frmMinCusInv::cTipo), QStringLiteral("Implantação"));
    QVERIFY(textos().isEmpty());
    QCOMPARE(maos.barra(), QStringLiteral("0101"));

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QStringList esperado{QStringLiteral("mina:S|I|O|60|40"), QStringLiteral("item:1|1500|10|NULL")};
    for (qsizetype i = 1; i < kItensMina.size(); ++i)
        esperado << QStringLiteral("item:%1|NULL|10|NULL").arg(kItensMina.at(i));
    esperado << QStringLiteral("projeto:1|CAVA DNORTE|I|2005|2008|C");
    QCOMPARE(RetratoMina(R1, 2), esperado);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->cmbMina()->isEnabled());
    QCOMPARE(tela->dtgInvestimentos()->totalRegistros(), 1);
    QCOMPARE(tela->dtgInvestimentos()->campo(QStringLiteral("SomaDeInvestimentoRealizado")).toString(),
             QStringLiteral("1.500,00"));

    // A change of the stored chapter replaces it.
    maos.digitaCelula(tela->GridInvestimento(), 3, cR, QStringLiteral("25"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QCOMPARE(Linhas(QStringLiteral("SELECT SUM(InvestimentoRealizado), COUNT(*) FROM tb_Mina_Minerador_Investimento "
                                   "WHERE IdMina = 2")),
             QStringList{QStringLiteral("1525|10")});
}

void TstTelaInvestimentoMina::recusasAntesDeGravar()
{
    frmMinCusInv* tela = preenchido();
    MaosInvestimento maos(tela);

    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("50"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("O valor da Composição de Capital não deve exceder 100%."));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbExclamation));
    QCOMPARE(QApplication::focusWidget(), tela->txtNacional());
    QCOMPARE(tela->txtEstrangeiro()->palette().color(QPalette::Base), CorErroCampo());
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("40"));
    QCOMPARE(tela->txtEstrangeiro()->palette().color(QPalette::Base), CorFundoCampo(tela->txtEstrangeiro()));

    // The forecast of "Outros" emptied: its cell is pointed at.
    maos.clicaCelula(tela->GridInvestimento(), 9, cP);
    QTest::keyClick(MaosInvestimento::visao(tela->GridInvestimento()), Qt::Key_Delete);
    tela->xaInvestimentos()->setValor(9, cP, QString());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(m_programa->mensagens().ultima().text.startsWith(QStringLiteral("É necessário informar a previsão")));
    QCOMPARE(tela->GridInvestimento()->linhaAtual(), 9);
    QCOMPARE(tela->GridInvestimento()->colunaAtual(), cP);
    QCOMPARE(tela->GridInvestimento()->estiloMarcador(), GradeMatriz::kMarcadorRealcado);
    maos.digitaCelula(tela->GridInvestimento(), 9, cP, QStringLiteral("0"));

    // A project line without its years.
    maos.digitaCelula(tela->TdbgProjetosInv(), 1, frmMinCusInv::cNome, QStringLiteral("X"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Existe uma linha inválida na Grade"));
    QCOMPARE(tela->TdbgProjetosInv()->linhaAtual(), 1);
    QCOMPARE(tela->TdbgProjetosInv()->colunaAtual(), int(frmMinCusInv::cTipo));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento")), QStringList{"0"});

    // Delete empties the whole name: the line is gone and the chapter is stored.
    maos.clicaCelula(tela->TdbgProjetosInv(), 1, frmMinCusInv::cNome);
    QTest::keyClick(MaosInvestimento::visao(tela->TdbgProjetosInv()), Qt::Key_Delete);
    QCOMPARE(tela->xaProjetos()->texto(1, frmMinCusInv::cNome), QString());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
}

void TstTelaInvestimentoMina::enterNaUltimaLinha()
{
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.clica(QStringLiteral("OptSim"));
    GradeMatriz* grade = tela->GridInvestimento();
    // From the last realised cell to the first forecast; from the last forecast back to its first, unmarked.
    maos.digitaCelula(grade, 9, cR, QStringLiteral("12"));
    QCOMPARE(grade->linhaAtual(), 0);
    QCOMPARE(grade->colunaAtual(), cP);
    QCOMPARE(maos.celula(9, cR), QStringLiteral("12,00"));
    QCOMPARE(maos.rodape(cR), QStringLiteral("12,00"));
    maos.digitaCelula(grade, 9, cP, QStringLiteral("3"));
    QCOMPARE(grade->linhaAtual(), 0);
    QCOMPARE(grade->colunaAtual(), cP);
    QCOMPARE(grade->estiloMarcador(), GradeMatriz::kMarcadorNenhum);
    QCOMPARE(maos.rodape(cP), QStringLiteral("3,00"));
    // Commas, points and letters are not taken, nor the digit typed after the comma, its decimal; the decimals come
    // with the formatting.
    maos.digitaCelula(grade, 4, cP, QStringLiteral("1,2.a5"));
    QCOMPARE(maos.celula(4, cP), QStringLiteral("15,00"));
}

// A realised amount of a stored mine (100,00) typed, pasted and left as the shared grid takes them: keys the
// cell has no use for, pasted signs and letters, a third decimal and Tab keep the amount a whole figure.
void TstTelaInvestimentoMina::celulaTomaAsRegrasDaGrade_data()
{
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<bool>("alterada"); // the screen is in its edited state
    QTest::newRow("maiúscula, Ctrl+V e Shift+Tab")
        << QStringLiteral("3") << QStringLiteral("12 S+A ^V S+Tab") << QStringLiteral("123,00") << true;
    // Amounts are typed in whole reais: a pasted figure with a fraction, or with a sign, is refused whole and leaves
    // the screen as it was; one without a fraction is taken whole.
    QTest::newRow("sinal colado") << QStringLiteral("-500") << QStringLiteral("^V Tab") << QStringLiteral("100,00")
                                  << false;
    QTest::newRow("fração colada") << QStringLiteral("1.500,50") << QStringLiteral("^V Tab") << QStringLiteral("100,00")
                                   << false;
    QTest::newRow("figura colada") << QStringLiteral("1.500,00") << QStringLiteral("^V Tab")
                                   << QStringLiteral("1.500,00") << true;
    // A text that is no figure types nothing: the screen stays as it was.
    QTest::newRow("letras coladas sobre o valor")
        << QStringLiteral("abc") << QStringLiteral("F2 ^A ^V Tab") << QStringLiteral("100,00") << false;
    QTest::newRow("terceira decimal") << QString() << QStringLiteral("F2 7 Tab") << QStringLiteral("100,00") << true;
    QTest::newRow("Tab") << QString() << QStringLiteral("700 Tab") << QStringLiteral("700,00") << true;
}

void TstTelaInvestimentoMina::celulaTomaAsRegrasDaGrade()
{
    QFETCH(QString, colado);
    QFETCH(QString, teclas);
    QFETCH(QString, gravado);
    QFETCH(bool, alterada);
    MinaRespondida(R1, 1, QStringLiteral("S"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    QCOMPARE(maos.celula(1, cR), QStringLiteral("100,00"));
    QApplication::clipboard()->setText(colado);
    maos.clicaCelula(tela->GridInvestimento(), 1, cR);
    Teclado::roteiro(teclas);
    // Tab and Shift+Tab leave the cell for the next (the previous) one.
    QVERIFY(!tela->GridInvestimento()->emEdicao());
    QCOMPARE(maos.celula(1, cR), gravado);
    QCOMPARE(tela->OperacaoForm, alterada ? 2 : 0);
    QCOMPARE(tela->blnAlteraCampo, alterada);
}

void TstTelaInvestimentoMina::ativacaoNaoRecarrega()
{
    MinaRespondida(R1, 1, QStringLiteral("S"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.digitaCelula(tela->GridInvestimento(), 5, cP, QStringLiteral("77"));
    QCOMPARE(tela->OperacaoForm, 2);
    // Another chapter window comes to the front and goes again.
    QMdiSubWindow* outra = m_janela->area->addSubWindow(new QWidget);
    outra->show();
    m_janela->area->setActiveSubWindow(outra);
    m_janela->area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
    QCOMPARE(maos.celula(5, cP), QStringLiteral("77,00"));
    QCOMPARE(tela->OperacaoForm, 2);
    QVERIFY(tela->blnAlteraCampo);
}

void TstTelaInvestimentoMina::respostaNao_data()
{
    QTest::addColumn<bool>("guardada");
    QTest::addColumn<bool>("digitaRealizado");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<bool>("limpo");
    QTest::newRow("nothing typed: no question") << false << false << int(vbYes) << false << true;
    QTest::newRow("amount typed, Yes clears it") << false << true << int(vbYes) << true << true;
    QTest::newRow("amount typed, No keeps Sim") << false << true << int(vbNo) << true << false;
    QTest::newRow("stored amounts, Yes clears them") << true << false << int(vbYes) << true << true;
}

void TstTelaInvestimentoMina::respostaNao()
{
    QFETCH(bool, guardada);
    QFETCH(bool, digitaRealizado);
    QFETCH(int, resposta);
    QFETCH(bool, pergunta);
    QFETCH(bool, limpo);
    if (guardada)
        MinaRespondida(R1, 1, QStringLiteral("S"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    if (!guardada)
        maos.clica(QStringLiteral("OptSim"));
    if (digitaRealizado)
        maos.digitaCelula(tela->GridInvestimento(), 2, cR, QStringLiteral("700"));
    m_programa->mensagens().responde({resposta});
    maos.clica(QStringLiteral("OptNao"));

    const QStringList esperadas =
        pergunta
            ? QStringList{QStringLiteral("Os dados contidos em Investimentos realizado no Ano-Base e Composição de "
                                         "Capital investido no Ano-Base serão excluídos. Deseja prosseguir?")}
            : QStringList{};
    QCOMPARE(textos(), esperadas);
    if (pergunta)
        QCOMPARE(m_programa->mensagens().ultima().style, int(vbExclamation + vbYesNo));
    QCOMPARE(tela->OptNao()->isChecked(), limpo);
    QCOMPARE(tela->OptSim()->isChecked(), !limpo);
    QCOMPARE(maos.celula(2, cR), limpo ? QString() : QStringLiteral("700,00"));
    QCOMPARE(maos.rodape(cR), limpo ? QStringLiteral("0,00") : QStringLiteral("700,00"));
    QCOMPARE(tela->txtNacional()->isEnabled(), !limpo);
    QCOMPARE(tela->GridInvestimento()->coluna(cR).travada, limpo);
    QCOMPARE(tela->OperacaoForm, guardada ? 2 : 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
}

void TstTelaInvestimentoMina::respostaMostradaTiraMarca_data()
{
    QTest::addColumn<bool>("desfaz");
    QTest::newRow("Undo") << true;
    QTest::newRow("another mine picked in the list") << false;
}

void TstTelaInvestimentoMina::respostaMostradaTiraMarca()
{
    QFETCH(bool, desfaz);
    MinaRespondida(R1, 1, QStringLiteral("S"));
    MinaRespondida(R1, 2, QStringLiteral("N"));
    Mina(R1, 3, QStringLiteral("Mina Nova"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    const QColor normal = tela->OptSim()->palette().color(QPalette::Window);
    const int mostrada = tela->dtgInvestimentos()->linhaAtual();

    // A new chapter saved without an answer: the question is marked.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QWidget* moldura = tela->findChild<QWidget*>(QStringLiteral("framInvestimentoAnoBase"));
    QCOMPARE(moldura->palette().color(QPalette::Window), CorErroCampo());

    // A stored mine shown again carries its answer: the mark goes, as a click on the answer takes it away.
    if (desfaz)
        maos.botao(TelaCapitulo::BotaoCancelar);
    else
        maos.clicaLinha(1 - mostrada);
    QCOMPARE(tela->OperacaoForm, 0);
    for (QWidget* w : {moldura, static_cast<QWidget*>(tela->OptSim()), static_cast<QWidget*>(tela->OptNao())})
        QCOMPARE(w->palette().color(QPalette::Window), normal);
}

void TstTelaInvestimentoMina::marcasSaemAoMostrar_data()
{
    QTest::addColumn<bool>("previsao");
    QTest::newRow("forecast cell pointed at, then Undo") << true;
    QTest::newRow("share fields, then another mine recovered") << false;
}

// What a refused save painted goes with the record shown next: the forecast cell pointed at after Undo, both
// share fields after another mine's stored chapter is recovered.
void TstTelaInvestimentoMina::marcasSaemAoMostrar()
{
    QFETCH(bool, previsao);
    frmMinCusInv* tela = preenchido();
    MaosInvestimento maos(tela);
    if (previsao) {
        GradeMatriz* grade = tela->GridInvestimento();
        const QColor fundoCelula = grade->estiloCelulaAtual().corFundo;
        maos.clicaCelula(grade, 9, cP);
        QTest::keyClick(MaosInvestimento::visao(grade), Qt::Key_Delete);
        tela->xaInvestimentos()->setValor(9, cP, QString());
        maos.botao(TelaCapitulo::BotaoSalvar);
        QVERIFY(m_programa->mensagens().ultima().text.startsWith(QStringLiteral("É necessário informar a previsão")));
        QCOMPARE(grade->estiloCelulaAtual().corFundo, QColor(0xFF, 0xFF, 0x00));
        maos.botao(TelaCapitulo::BotaoCancelar);
        QCOMPARE(grade->estiloCelulaAtual().corFundo, fundoCelula);
        QVERIFY(grade->estiloMarcador() != GradeMatriz::kMarcadorRealcado);
        return;
    }
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("50"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    for (const QLineEdit* campo : {tela->txtNacional(), tela->txtEstrangeiro()})
        QCOMPARE(campo->palette().color(QPalette::Base), CorErroCampo());
    MinaRespondida(R1, 1, QStringLiteral("N"), 55, 45);
    m_programa->mensagens().responde({vbYes});
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Um"));
    QTest::keyClick(tela->cmbMina()->cmbBox(), Qt::Key_Tab);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Investimento já cadastrado. Deseja recuperá-lo?"));
    QCOMPARE(tela->txtNacional()->text(), QStringLiteral("55"));
    QCOMPARE(tela->OperacaoForm, 0);
    // The fields' own background, which they show when on (browsing turns them off).
    for (const QLineEdit* campo : {tela->txtNacional(), tela->txtEstrangeiro()})
        QCOMPARE(campo->palette().color(QPalette::Active, QPalette::Base), CorFundoCampo(campo));
}

void TstTelaInvestimentoMina::camposDeCapital_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<bool>("recusado");
    QTest::addColumn<QString>("aoSair");
    QTest::newRow("100") << "100" << false << "100,00";
    QTest::newRow("5 after 10") << "105" << true << "";
    QTest::newRow("0 after 10") << "100" << false << "100,00";
    QTest::newRow("1 after 100,") << "100,1" << true << "";
    QTest::newRow("50") << "50" << false << "50,00";
    QTest::newRow("33,33333") << "33,33333" << false << "33,3333";
    QTest::newRow("a second comma") << "1,,5" << false << "1,00";
    QTest::newRow("a point") << "12.5" << false << "12,50";
    QTest::newRow("letters and points") << "1a2." << false << "12,00";
}

void TstTelaInvestimentoMina::camposDeCapital()
{
    QFETCH(QString, teclas);
    QFETCH(bool, recusado);
    QFETCH(QString, aoSair);
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.clica(QStringLiteral("OptSim"));
    maos.digita(QStringLiteral("txtNacional"), teclas);
    QCOMPARE(textos(), recusado ? QStringList{QStringLiteral("O valor da Composição de Capital não deve exceder 100%.")}
                                : QStringList{});
    if (recusado) {
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(QApplication::focusWidget(), tela->txtNacional());
    }
    QTest::keyClick(tela->txtNacional(), Qt::Key_Tab);
    QCOMPARE(tela->txtNacional()->text(), aoSair);
}

// A key typed over a part of a share takes that part's place, or goes in at the caret: the check of the 100% looks at
// the share the key leaves.
// clang-format off
void TstTelaInvestimentoMina::capitalSobreParte_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("depois"); // empty: refused with the message
    QTest::newRow("over the 0 of 50") << "50" << 1 << 1 << "9" << "59";
    QTest::newRow("over the 5 of 50") << "50" << 0 << 1 << "9" << "90";
    QTest::newRow("over the zeros of 100") << "100" << 1 << 2 << "5" << "15";
    QTest::newRow("a zero before 99") << "99" << 0 << 0 << "0" << "099";
    QTest::newRow("over the comma of 12,5: 1295") << "12,5" << 2 << 1 << "9" << "";
}
// clang-format on

void TstTelaInvestimentoMina::capitalSobreParte()
{
    QFETCH(QString, antes);
    QFETCH(int, inicio);
    QFETCH(int, tamanho);
    QFETCH(QString, tecla);
    QFETCH(QString, depois);
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.clica(QStringLiteral("OptSim"));
    QLineEdit* campo = tela->txtNacional();
    campo->setFocus();
    campo->setText(antes);
    campo->setSelection(inicio, tamanho);
    QTest::keyClicks(campo, tecla);
    QCOMPARE(textos(), depois.isEmpty()
                           ? QStringList{QStringLiteral("O valor da Composição de Capital não deve exceder 100%.")}
                           : QStringList{});
    QCOMPARE(campo->text(), depois);
}

// A share pasted over the national field is the figure it shows, typed as its keys are: the plain notation's point
// is its decimal comma, and a figure above 100 is told off as typing it is and leaves the field as it was.
void TstTelaInvestimentoMina::capitalColado_data()
{
    QTest::addColumn<QString>("colado");
    QTest::addColumn<bool>("recusado");
    QTest::addColumn<QString>("aoSair");
    QTest::newRow("plain notation") << "33.5" << false << "33,50";
    QTest::newRow("program's notation") << "12,5" << false << "12,50";
    QTest::newRow("above 100") << "1.500,50" << true << "";
    QTest::newRow("a sign") << "-3" << false << "";
}

void TstTelaInvestimentoMina::capitalColado()
{
    QFETCH(QString, colado);
    QFETCH(bool, recusado);
    QFETCH(QString, aoSair);
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.clica(QStringLiteral("OptSim"));
    QTest::mouseClick(tela->txtNacional(), Qt::LeftButton);
    QApplication::clipboard()->setText(colado);
    QTest::keyClick(tela->txtNacional(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textos(), recusado ? QStringList{QStringLiteral("O valor da Composição de Capital não deve exceder 100%.")}
                                : QStringList{});
    QTest::keyClick(tela->txtNacional(), Qt::Key_Tab);
    QCOMPARE(tela->txtNacional()->text(), aoSair);
}

void TstTelaInvestimentoMina::projetosDigitados()
{
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    GradeMatriz* projetos = tela->TdbgProjetosInv();
    const int linhas = tela->xaProjetos()->linhas();

    // A year after the base year is refused at its fourth digit and the cell emptied.
    maos.digitaCelula(projetos, 0, frmMinCusInv::cAnoInicial, QStringLiteral("2009"));
    QCOMPARE(textos(), QStringList{QStringLiteral(" O ano inicial do Projeto de Investimento não pode ser superior "
                                                  "ao ano-base do Zev.")});
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cAnoInicial), QString());
    m_programa->mensagens().limpa();
    maos.digitaCelula(projetos, 0, frmMinCusInv::cAnoInicial, QStringLiteral("20a0x5"));
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cAnoInicial), QStringLiteral("2005"));
    QVERIFY(textos().isEmpty());
    // Year 0 is below the range like any year before 1900.
    maos.digitaCelula(projetos, 1, frmMinCusInv::cAnoInicial, QStringLiteral("0000"));
    QCOMPARE(textos(), QStringList{QStringLiteral(" Ano inicial do Projeto de Investimento inferior ao permitido.")});
    QCOMPARE(tela->xaProjetos()->texto(1, frmMinCusInv::cAnoInicial), QString());
    m_programa->mensagens().limpa();

    // A name typed on the last line opens another below it.
    maos.digitaCelula(projetos, linhas - 1, frmMinCusInv::cNome, QStringLiteral("fim"));
    QCOMPARE(tela->xaProjetos()->linhas(), linhas + 1);
    QCOMPARE(tela->OperacaoForm, 1);
}

// A click on a list cell of a stored project opens its list and changes nothing; only a choice marks the screen.
void TstTelaInvestimentoMina::listaDoProjetoSoMarcaComEscolha()
{
    MinaRespondida(R1, 1, QStringLiteral("N"));
    Projeto(R1, 1, std::nullopt, 5, QStringLiteral("EXPANSÃO"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    GradeMatriz* projetos = tela->TdbgProjetosInv();
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cNome), QStringLiteral("EXPANSÃO"));
    for (const int coluna : {frmMinCusInv::cTipo, frmMinCusInv::cSituacao}) {
        // The first click makes the cell current, the second opens its list, which closes with nothing chosen.
        maos.clicaCelula(projetos, 0, coluna);
        maos.clicaCelula(projetos, 0, coluna);
        auto* lista = projetos->findChild<QComboBox*>();
        QVERIFY(lista != nullptr && lista->isVisible());
        lista->hidePopup();
        maos.clicaCelula(projetos, 1, frmMinCusInv::cNome);
    }
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    maos.escolheNaCelula(projetos, 0, frmMinCusInv::cSituacao, QStringLiteral("Paralisado"));
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cSituacao), QStringLiteral("P"));
    QCOMPARE(tela->OperacaoForm, 2);
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
}

void TstTelaInvestimentoMina::minasRespondidasMostradas()
{
    MinaRespondida(R1, 1, QStringLiteral("S"), 33.3333, 66.6667);
    MinaRespondida(R1, 2, QStringLiteral("N"));
    Projeto(R1, 1, std::nullopt, 5, QStringLiteral("EXPANSÃO"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    QCOMPARE(tela->dtgInvestimentos()->totalRegistros(), 2);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->cmbMina()->Text(), tela->dtgInvestimentos()->campo(QStringLiteral("DescMina")).toString());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    const int linhaUm = tela->dtgInvestimentos()->campo(0, QStringLiteral("IdMina")).toInt() == 1 ? 0 : 1;
    maos.clicaLinha(linhaUm);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QVERIFY(tela->OptSim()->isChecked());
    QVERIFY(tela->caixa(QStringLiteral("chkISO9000Obtida"))->isChecked());
    QVERIFY(tela->caixa(QStringLiteral("chkISO14000Implantacao"))->isChecked());
    QVERIFY(!tela->caixa(QStringLiteral("chkISO14000Obtida"))->isChecked());
    QCOMPARE(tela->txtNacional()->text(), QStringLiteral("33,3333"));
    QCOMPARE(maos.celula(9, cR), QStringLiteral("100,00"));
    QCOMPARE(maos.celula(9, cP), QStringLiteral("300,00"));
    QCOMPARE(maos.rodape(cR), QStringLiteral("1.000,00"));
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cNome), QStringLiteral("EXPANSÃO"));
    QCOMPARE(tela->TdbgProjetosInv()->textoCelula(0, frmMinCusInv::cSituacao), QStringLiteral("Concluído"));

    // A "Não" mine shows without a question; its realised column and shares are closed.
    maos.clicaLinha(1 - linhaUm);
    QVERIFY(textos().isEmpty());
    QVERIFY(tela->OptNao()->isChecked());
    QVERIFY(!tela->txtNacional()->isEnabled());
    QVERIFY(tela->GridInvestimento()->coluna(cR).travada);
    QCOMPARE(maos.celula(9, cR), QString());
    QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cNome), QString());
    QCOMPARE(tela->OperacaoForm, 0);

    // New offers the mines without investment data: none here.
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbMina()->ListCount(), 0);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // Undo shows the stored mine again.
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(tela->OptNao()->isChecked());
}

void TstTelaInvestimentoMina::recuperaInvestimento_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("Yes shows the stored chapter") << int(vbYes);
    QTest::newRow("No empties the screen again") << int(vbNo);
}

void TstTelaInvestimentoMina::recuperaInvestimento()
{
    QFETCH(int, resposta);
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    // A project line begun, its name not yet typed.
    maos.escolheNaCelula(tela->TdbgProjetosInv(), 0, frmMinCusInv::cTipo, QStringLiteral("Expansão"));
    // The chapter of the first mine was stored after the list was filled.
    MinaRespondida(R1, 1, QStringLiteral("N"), 55, 45);
    // The entry taken on the open list asks nothing: leaving the list does.
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Um"));
    QCOMPARE(textos(), QStringList{});
    m_programa->mensagens().responde({resposta});
    QTest::keyClick(tela->cmbMina()->cmbBox(), Qt::Key_Tab);
    QCOMPARE(textos(), QStringList{QStringLiteral("Investimento já cadastrado. Deseja recuperá-lo?")});
    QCOMPARE(m_programa->mensagens().ultima().style, int(vbQuestion + vbYesNo));
    if (resposta == vbYes) {
        QVERIFY(tela->OptNao()->isChecked());
        // Shown as stored, without the formatting of a field that is left.
        QCOMPARE(tela->txtNacional()->text(), QStringLiteral("55"));
        QCOMPARE(maos.celula(9, cP), QStringLiteral("300,00"));
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(maos.barra(), QStringLiteral("1010"));
        QVERIFY(!tela->cmbMina()->isEnabled());
        // The mine has no stored project: the line begun stays.
        QCOMPARE(tela->xaProjetos()->texto(0, frmMinCusInv::cTipo), QStringLiteral("E"));
    } else {
        // The mine is no longer offered for a new chapter.
        QCOMPARE(tela->cmbMina()->ListCount(), 1);
        QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
        QCOMPARE(maos.celula(9, cP), QString());
        QCOMPARE(QApplication::focusWidget(), tela->cmbMina()->cmbBox());
    }
}

void TstTelaInvestimentoMina::exclusao()
{
    MinaRespondida(R1, 1, QStringLiteral("S"));
    MinaRespondida(R1, 2, QStringLiteral("N"));
    Projeto(R1, 1, std::nullopt, 5, QStringLiteral("P"));
    frmMinCusInv* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    const qint64 primeira = tela->dtgInvestimentos()->campo(QStringLiteral("IdMina")).toLongLong();

    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), QStringList{QStringLiteral("Deseja excluir investimento?")});
    QCOMPARE(RetratoMina(R1, primeira).size(), primeira == 1 ? 12 : 11);

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(),
             QStringList({QStringLiteral("Deseja excluir investimento?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(RetratoMina(R1, primeira), QStringList{QStringLiteral("mina:NULL|NULL|NULL|NULL|NULL")});
    // The other mine is shown.
    QCOMPARE(tela->dtgInvestimentos()->totalRegistros(), 1);
    QCOMPARE(tela->cmbMina()->ItemData(tela->cmbMina()->ListIndex()), 3 - primeira);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));

    // The last one: a new chapter with nothing to undo, both mines offered again.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QVERIFY(tela->cmbMina()->isEnabled());
}

void TstTelaInvestimentoMina::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("armazenado");
    QTest::newRow("Cancel") << int(vbCancel) << true << false << "0";
    QTest::newRow("No") << int(vbNo) << true << true << "0";
    QTest::newRow("Yes, stored") << int(vbYes) << true << true << "10";
    QTest::newRow("Yes, refused by the checks") << int(vbYes) << false << false << "0";
}

void TstTelaInvestimentoMina::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, valido);
    QFETCH(bool, fecha);
    QFETCH(QString, armazenado);
    frmMinCusInv* tela = preenchido();
    if (!valido)
        MaosInvestimento(tela).digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("30"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento")), QStringList{armazenado});
    if (!valido)
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("O valor da Composição de Capital deve ser igual a 100%."));
}

QTEST_MAIN(TstTelaInvestimentoMina)
#include "tst_telainvestimentomina.moc"
