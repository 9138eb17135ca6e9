// The mineral-water investment screen driven as the user drives it: a complex's chapter typed (items, shares,
// the certification, a project) and stored beside a mine's rows, the 100 % rule on the shares, a stored chapter
// shown again when the screen is opened anew, the delete and leaving with changes.
#include "AjudaTela.h"
#include "BaseInvestimentoAgua.h"
#include "JanelaTeste.h"
#include "MaosInvestimento.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "water/investimento/frmAguaMineralInvestimento.h"

#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

const QString kLegenda = QStringLiteral("Investimentos na Água Mineral");
constexpr int cR = TelaInvestimento::cRealizado;
constexpr int cP = TelaInvestimento::cPrevisto;

// The base is named in the call because this method hides the template of the same name, which
// would otherwise not be found.
class JanelaAgua : public JanelaTeste {
public:
    // Opens the screen of the report, as a click on node C1.4.1.12 does.
    frmAguaMineralInvestimento* abre() { return JanelaTeste::abre<frmAguaMineralInvestimento>(R1); }
};

} // namespace

class TstTelaInvestimentoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void capituloDigitadoEGravado();
    void regraDos100_data();
    void regraDos100();
    void capituloArmazenadoMostradoDeNovo();
    void exclusao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    // Starts a chapter for "FONTE D'OESTE" with "Sim", a realised amount, every forecast and the shares.
    frmAguaMineralInvestimento* preenchido(frmAguaMineralInvestimento* aberta = nullptr);
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // The window is declared after the program, so even without cleanup it would be destroyed
    // first.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaAgua> m_janela;
};

// Mine 2 and complex 2 share their number on purpose, and the mine already has a stored chapter:
// code that confused the two keys would show or change the wrong rows. The window is made last,
// when the rows are in place.
void TstTelaInvestimentoAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioTeste(R1).declarante();
    RelatorioTeste(R1).mina(2, QStringLiteral("MINA DOIS"));
    Complexo(R1, 1, QStringLiteral("BALNEÁRIO"));
    Complexo(R1, 2, QStringLiteral("FONTE D'OESTE"));
    Respondido(R1, QStringLiteral("IdMina"), 2, QStringLiteral("S"));
    m_janela = std::make_unique<JanelaAgua>();
}

void TstTelaInvestimentoAgua::cleanup()
{
    // The window and the screens in it go before the program they run in.
    m_janela.reset();
    m_programa.reset();
}

// Works on the screen passed in, or opens one when given null. What it leaves is a chapter ready
// to be saved, with shares of 75 and 25, so a caller needs to change only what it tests.
frmAguaMineralInvestimento* TstTelaInvestimentoAgua::preenchido(frmAguaMineralInvestimento* aberta)
{
    frmAguaMineralInvestimento* tela = aberta != nullptr ? aberta : m_janela->abre();
    MaosInvestimento maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("FONTE D'OESTE"));
    maos.clica(QStringLiteral("OptSim"));
    // Row 8 of the grid is the one stored as item 11, where capituloDigitadoEGravado looks for the
    // 2500.
    maos.digitaCelula(tela->GridInvestimento(), 8, cR, QStringLiteral("2500"));
    // The forecasts are typed as zeros, one for each of the ten rows, while the other realised
    // amounts stay blank. The difference shows in the stored rows as 0 against NULL.
    maos.digitaPrevisoes(QStringList(10, QStringLiteral("0")));
    maos.digitaCampo(QStringLiteral("txtNacional"), QStringLiteral("75"));
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("25"));
    return tela;
}

void TstTelaInvestimentoAgua::capituloDigitadoEGravado()
{
    frmAguaMineralInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // The operation is 1 while the chapter is new and 0 once it is stored, and the toolbar state
    // changes with it from 0100 to 1010.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // Both complexes are free, whatever the mine numbered 2 holds.
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QCOMPARE(tela->GridInvestimento()->textoCelula(9, TelaInvestimento::cDescricao), QStringLiteral("Outros"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // Passes the open screen along so that the chapter is typed into this one and no second screen
    // is opened.
    preenchido(tela);
    // The footer adds up its column: a single realised amount of 2500, and forecasts that are all
    // zero.
    QCOMPARE(maos.rodape(cR), QStringLiteral("2.500,00"));
    QCOMPARE(maos.rodape(cP), QStringLiteral("0,00"));
    maos.clica(QStringLiteral("chkISO14000Implantacao"));
    GradeMatriz* projetos = tela->TdbgProjetosInv();
    // Typed in small letters; the stored row below has the name in capitals.
    maos.digitaCelula(projetos, 0, TelaInvestimento::cNome, QStringLiteral("nova linha"));
    maos.escolheNaCelula(projetos, 0, TelaInvestimento::cTipo, QStringLiteral("Implantação"));
    maos.digitaCelula(projetos, 0, TelaInvestimento::cAnoInicial, QStringLiteral("2007"), false);
    maos.digitaCelula(projetos, 0, TelaInvestimento::cAnoFinal, QStringLiteral("2008"), false);
    maos.escolheNaCelula(projetos, 0, TelaInvestimento::cSituacao, QStringLiteral("Concluído"));
    // Typing alone must raise no message, and the list compared after the save then holds only the
    // save's own.
    QVERIFY(textos().isEmpty());

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QStringList esperado{QStringLiteral("complexo:S|NULL|I|75|25")};
    // Ten item rows are expected even where nothing was typed. The mine is NULL in them, the
    // realised amount is 2500 for item 11 and NULL elsewhere, and the forecast is the typed 0.
    for (const qint64 item : kItensAgua)
        esperado << QStringLiteral("item:NULL|%1|%2|0").arg(item).arg(item == 11 ? "2500" : "NULL");
    esperado << QStringLiteral("projeto:NULL|1|NOVA LINHA|I|2007|2008|C");
    QCOMPARE(RetratoComplexo(R1, 2), esperado);
    // The mine's rows stay.
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento WHERE IdMina = 2")),
             QStringList{QStringLiteral("10")});
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // After the save the list stands on the complex just stored.
    QCOMPARE(tela->dtgInvestimentos()->campo(QStringLiteral("DescAguaMineral")).toString(),
             QStringLiteral("FONTE D'OESTE"));
}

void TstTelaInvestimentoAgua::regraDos100_data()
{
    QTest::addColumn<QString>("estrangeiro");
    QTest::addColumn<QString>("mensagem");
    // The national share stays at 75, so this adds up to 99.99; the next row gives 100.01. One
    // hundredth either way is refused, each with its own message.
    QTest::newRow("under 100") << "24,99"
                               << "O valor da Composição de Capital deve ser igual a 100%.";
    QTest::newRow("over 100") << "25,01"
                              << "O valor da Composição de Capital não deve exceder 100%.";
    QTest::newRow("100") << "25"
                         << "Registro incluído.";
}

void TstTelaInvestimentoAgua::regraDos100()
{
    QFETCH(QString, estrangeiro);
    QFETCH(QString, mensagem);
    frmAguaMineralInvestimento* tela = preenchido();
    MaosInvestimento maos(tela);
    // Replaces the 25 that preenchido typed; the rest of the chapter is valid, so only the sum of
    // the shares can stop the save.
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), estrangeiro);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{mensagem});
    // The outcome is read off the expected message, so the data needs no further column for icon,
    // operation and focus.
    const bool aceito = mensagem == QStringLiteral("Registro incluído.");
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(aceito ? vbInformation : vbExclamation));
    // A refused save leaves the chapter new, so it can be corrected and saved again.
    QCOMPARE(tela->OperacaoForm, aceito ? 0 : 1);
    // The focus goes to the first of the two shares even though the other one was typed last.
    if (!aceito)
        QCOMPARE(QApplication::focusWidget(), tela->txtNacional());
}

void TstTelaInvestimentoAgua::capituloArmazenadoMostradoDeNovo()
{
    // Complex 1 gets a stored chapter with the answer N, so the screen has something to open on;
    // complex 2 stays without one.
    Respondido(R1, QStringLiteral("IdAguaMineral"), 1, QStringLiteral("N"));
    ProjetoComplexo(R1, 1, 3, QStringLiteral("POÇO NOVO"));
    // Opened twice, as the second pass shows that showing and closing the chapter changed neither
    // the stored rows nor what the screen starts with.
    for (int vez = 0; vez < 2; ++vez) {
        frmAguaMineralInvestimento* tela = m_janela->abre();
        MaosInvestimento maos(tela);
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(maos.barra(), QStringLiteral("1010"));
        // The stored complex is shown without a choice by the user.
        QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("BALNEÁRIO"));
        QVERIFY(tela->OptNao()->isChecked());
        QVERIFY(tela->caixa(QStringLiteral("chkISO9000Obtida"))->isChecked());
        QCOMPARE(maos.celula(9, cP), QStringLiteral("300,00"));
        QCOMPARE(tela->xaProjetos()->texto(0, TelaInvestimento::cNome), QStringLiteral("POÇO NOVO"));
        // Closing succeeds with no reply prepared, and the empty list of messages after the loop
        // shows that merely displaying a chapter does not count as a change.
        QVERIFY(m_janela->fechaTela());
    }
    QVERIFY(textos().isEmpty());
}

void TstTelaInvestimentoAgua::exclusao()
{
    Respondido(R1, QStringLiteral("IdAguaMineral"), 1, QStringLiteral("S"));
    frmAguaMineralInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    // The reply is set before the click because the question is asked while the click is being
    // handled.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(),
             QStringList({QStringLiteral("Deseja excluir investimento?"), QStringLiteral("Registro excluído.")}));
    // The complex itself stays with its investment columns set back to NULL; its item and project
    // rows are gone.
    QCOMPARE(RetratoComplexo(R1, 1), QStringList{QStringLiteral("complexo:NULL|NULL|NULL|NULL|NULL")});
    // Mine 2 holds its own ten rows in the same table and must keep them.
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento WHERE IdMina = 2")),
             QStringList{QStringLiteral("10")});
    // The only one: a new chapter, both complexes offered.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
}

void TstTelaInvestimentoAgua::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    // Whether the window closes and how many item rows are stored are separate results: No closes
    // without saving, Yes saves the ten items first, Cancel does neither.
    QTest::addColumn<QString>("armazenado");
    QTest::newRow("Cancel") << int(vbCancel) << false << "0";
    QTest::newRow("No") << int(vbNo) << true << "0";
    QTest::newRow("Yes") << int(vbYes) << true << "10";
}

void TstTelaInvestimentoAgua::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QString, armazenado);
    // A chapter typed but not saved is what makes the screen ask on closing.
    preenchido();
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    // Only the first message is compared, since answering Yes runs a save that can show its own
    // afterwards.
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento WHERE IdAguaMineral = 2")),
             QStringList{armazenado});
}

// The tests use real widgets and the focus, so they need the full application and not the one
// without a display.
QTEST_MAIN(TstTelaInvestimentoAgua)
#include "tst_telainvestimentoagua.moc"
