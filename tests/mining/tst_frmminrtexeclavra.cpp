// The mine technician screen driven as the user drives it: a report without periods, a technician typed for two
// mines with different periods, a technician found by CPF from another declarant's report, the profession
// "OUTRA" with its text, the period refusals, the deletion that keeps the person while another period names it,
// and leaving with changes.
#include "AjudaTela.h"
#include "BaseTecnicoLavra.h"
#include "ConsultasTeste.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/DialogoFrequenciaAssistencia.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "mining/tecnico/frmMinRTExecLavra.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// Runs the technician screen for report R1 against a program and window rebuilt for each test.
// Rows are normally seeded first, because opening the screen already reads the stored periods;
// then Maos types, picks and clicks on the open screen. Answers to message boxes are queued with
// responde before the action that raises them. The outcome is read from the recorded messages, the
// tool bar digits, the fields and the table rows.
const QString kLegenda = QStringLiteral("Responsável(is) Técnico(s) pela Execução da Lavra");
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
// Expected when the CPF typed already has a period in the open report. The other question, k185,
// is expected when the CPF is known through another declarant's report and not through this one.
const QString kJaCadastrado = QStringLiteral(
    "O Responsável Técnico pela Execução da Lavra informado já está cadastrado. Deseja recuperar os dados?");
const QString k185 = QStringLiteral(
    "Já existem dados cadastrados para este CPF na base de dados deste aplicativo. Deseja recuperá-los?");

// The user's hands on the technician screen.
struct Maos : Teclado {
    frmMinRTExecLavra* rt;
    explicit Maos(frmMinRTExecLavra* t) : Teclado{t}, rt(t) {}

    // Reads through CampoMascara, whose texto() keeps the mask: an empty CPF comes back as
    // "___.___.___-__" and an empty date as "__/__/____", not as an empty string.
    CampoMascara* mascara(const QString& nome) const { return campo<CampoMascara>(nome); }
    QString texto(const QString& nome) const { return campo<QLineEdit>(nome)->text(); }
    // Types into a field and leaves it with Tab.
    void preenche(const QString& nome, const QString& valor) const
    {
        // Leaving the field is what sets off the trimming, the CPF lookup and the period checks.
        // The Tab goes to whatever holds the focus, so digita must leave the focus in the field it
        // typed into. Tests that want no such check call digita alone.
        digita(nome, valor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The period's key and the required fields of a technician not stored anywhere.
    void periodo(const QString& mina, const QString& inicial, const QString& final) const
    {
        escolhe(QStringLiteral("cmbMina"), mina);
        preenche(QStringLiteral("mskPeriodoInicial"), inicial);
        preenche(QStringLiteral("mskPeriodoFinal"), final);
    }
    // Together with the mine, CPF, name and both dates, these fields are enough for Save to accept
    // the entry, as tecnicoEmDuasMinas shows without choosing a profession. recusasDoPeriodo
    // relies on this so that the period is the one thing left to refuse.
    void endereco() const
    {
        escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("SEMANAL"));
        digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua das flores"));
        escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("MG"));
        escolhe(QStringLiteral("cmbRespMunicipio"), QStringLiteral("Abaeté"));
        digita(QStringLiteral("mskRespCEP"), QStringLiteral("30100000"));
    }
};

} // namespace

// Qt Test calls init before and cleanup after each test, and again for each row of a data-driven
// one. A slot ending in _data fills the table for the slot of the same name and is not a test
// itself.
class TstFrmMinRTExecLavra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemPeriodos();
    void tecnicoEmDuasMinas();
    void cpfDeOutroRelatorio();
    void profissaoOutra();
    void recusasDoPeriodo_data();
    void recusasDoPeriodo();
    void periodoJaArmazenado();
    void exclusao();
    void alteracaoPropagada();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void linhaSumida();
    void periodoSemDatas();
    void desfazerDescartaEspecificacao();
    void enterCorreTelefones();
    void ordemDaLista();
    void cpfVazioNaoEncontra();
    void escEFrequenciaDoRelatorio();
    void frequenciaDesconhecida();
    void deleteEmCampoVazio_data();
    void deleteEmCampoVazio();
    void barraNaOrdemDeTabulacao();

private:
    frmMinRTExecLavra* abre();
    // The texts recorded since the last limpa(), in order. Tests compare the whole list, so an
    // unexpected extra message fails them just as a missing one does.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before the window, so that even without cleanup the members are destroyed in the
    // right order: window first, then program.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmMinRTExecLavra::init()
{
    // The program comes first, then the reports, then the window the screens open in. R1 is the
    // report under test; R3 is there to hold periods of another declarant.
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioComMinas(R1);
    RelatorioComMinas(R3);
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmMinRTExecLavra::cleanup()
{
    // Reverse of init: the window and any screen still open in it go while the program they run on
    // is still alive.
    m_janela.reset();
    m_programa.reset();
}

// Opens the screen on R1 in each test, so whatever is stored under R3 can reach it only as data of
// another report. Rows meant for the first listing must be inserted before this call.
frmMinRTExecLavra* TstFrmMinRTExecLavra::abre()
{
    return m_janela->abre<frmMinRTExecLavra>(R1);
}

void TstFrmMinRTExecLavra::abreSemPeriodos()
{
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // The digits stand for New, Save, Delete and Cancel, 1 meaning enabled. With no period stored
    // the screen opens straight into a new entry, so just Save is lit: "0100". A stored period
    // being browsed gives "1010", and an entry with something to undo gives "0101".
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // OperacaoForm is 1 while a new period is entered, 0 while a stored one is browsed and 2 once
    // a stored one has been changed.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbMina"))->Text(), QStringLiteral("Mina d'Oeste"));
    // Mine, CPF and the two dates form the key of a period. They are open for typing in a new
    // entry and locked once the period is stored.
    for (const char* chave : {"cmbMina", "mskCPFRespLavra", "mskPeriodoInicial", "mskPeriodoFinal"})
        QVERIFY2(tela->controle(QLatin1String(chave))->isEnabled(), chave);
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // Nothing of a technician typed: leaving asks nothing.
    maos.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("GEÓLOGO"));
    // fechaTela returns whether the screen closed. No answer is queued here, and the empty list
    // below proves that choosing a profession alone does not count as data to be saved.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), QStringList());
}

void TstFrmMinRTExecLavra::tecnicoEmDuasMinas()
{
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina d'Oeste"));
    // The check digits must hold or the lookup would answer "CPF Inválido". For 123456789 the
    // first weighted sum is 210, remainder 1 by 11, giving digit 0; the second is 255, remainder
    // 2, giving 11 - 2 = 9, hence 09.
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("  joão d'ávila "));
    // Leaving the field trims the outer blanks and upper-cases the accented letters as well. The
    // apostrophe is there on purpose: the name has to survive storing and reading back, which the
    // lookup and the Pessoas() check further down confirm.
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("JOÃO D'ÁVILA"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01012008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("30062008"));
    maos.endereco();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // After the save the period is browsed, so its key can no longer be edited; entering another
    // period takes New.
    QVERIFY(!tela->controle(QStringLiteral("mskCPFRespLavra"))->isEnabled());

    // The same technician at the other mine, for the second half of the year.
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Norte"));
    // Queued just before the Tab that raises the question, since the message box is answered
    // inside preenche.
    m_programa->mensagens().responde({vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    QCOMPARE(textos(), QStringList{kJaCadastrado});
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("JOÃO D'ÁVILA"));
    // Saying yes brings back the frequency along with the person's data, though the frequency
    // belongs to the period row and not to the person. The dates still have to be typed.
    QCOMPARE(maos.campo<QComboBox>(QStringLiteral("cmbFrequencia"))->currentText(), QStringLiteral("SEMANAL"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbRespMunicipio"))->Text(), QStringLiteral("Abaeté"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01072008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31122008"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The messages were not cleared since the lookup, so its question still heads the list. The
    // new dates do not overlap the first period and raise no message of their own.
    QCOMPARE(textos(), (QStringList{kJaCadastrado, QStringLiteral("Registro incluído.")}));
    // Two rows that differ in mine and dates but share the CPF.
    QCOMPARE(Periodos(), (QStringList{
                             "11.111.111/0001-11|1|NULL|123.456.789-09|2008-01-01|2008-06-30|1|NULL|NULL|NULL",
                             "11.111.111/0001-11|2|NULL|123.456.789-09|2008-07-01|2008-12-31|1|NULL|NULL|NULL",
                         }));
    // The second save reuses the stored person: two periods, one person row.
    QCOMPARE(Pessoas(), QStringList{"123.456.789-09|JOÃO D'ÁVILA|NULL|NULL|NULL|NULL"});
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmMinRTExecLavra"));
    // The list shows the period saved.
    GradeLista* lista = tela->dtgRespLavra();
    QCOMPARE(lista->totalRegistros(), 2);
    // Without a row number campo() reads the current row, so this also shows that the list moved
    // to the period just saved, the second of two, and did not stay on the first.
    QCOMPARE(lista->campo(QStringLiteral("Periodo")).toString(), QStringLiteral("01/07/2008 a 31/12/2008"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbMina"))->Text(), QStringLiteral("Mina Norte"));

    // A click on the other row shows it.
    maos.clicaLinha(0);
    // Rows count from 0, and the list goes by mine name, so row 0 is "Mina d'Oeste". Both the
    // masked date and the combo must follow the click.
    QCOMPARE(maos.mascara(QStringLiteral("mskPeriodoInicial"))->texto(), QStringLiteral("01/01/2008"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbMina"))->Text(), QStringLiteral("Mina d'Oeste"));
}

void TstFrmMinRTExecLavra::cpfDeOutroRelatorio()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    // The period goes under R3 and R1 gets none. That is what makes the lookup ask k185 instead of
    // kJaCadastrado.
    Periodo(R3, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    m_programa->mensagens().responde({vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    QCOMPARE(textos(), QStringList{k185});
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    QCOMPARE(maos.texto(QStringLiteral("txtRespCREANumero")), QStringLiteral("MG-123"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbRespProfissao"))->Text(), QStringLiteral("GEÓLOGO"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbRespMunicipio"))->Text(), QStringLiteral("Abadia dos Dourados"));
    // The recovered person is still an unsaved new entry for this report, so Save and Cancel are
    // lit. The CPF is locked already, before any save; Cancel frees it again.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QVERIFY(!tela->controle(QStringLiteral("mskCPFRespLavra"))->isEnabled());
    // The act of the profession is not shown in a field of the screen but kept in especificacao(),
    // so it has to be checked separately to know it was recovered with the rest.
    QCOMPARE(tela->especificacao().ato, QStringLiteral("ATO 1"));

    // Undone, the screen waits for another CPF; an invalid one is refused and emptied.
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // Eleven equal digits satisfy the check digit arithmetic: the sums are 54 and 65, both leave
    // remainder 10 by 11, and 11 - 10 = 1. The refusal therefore needs a rule of its own, which
    // this number tests.
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("11111111111"));
    QCOMPARE(textos(), QStringList{QStringLiteral("CPF Inválido")});
    // A refused CPF is wiped back to the bare mask and keeps the focus. A refused period date
    // behaves differently: it stays in its field, as recusasDoPeriodo shows.
    QCOMPARE(maos.mascara(QStringLiteral("mskCPFRespLavra"))->texto(), QStringLiteral("___.___.___-__"));
    QVERIFY(TemFoco(tela->controle(QStringLiteral("mskCPFRespLavra"))));
}

void TstFrmMinRTExecLavra::profissaoOutra()
{
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Norte"));
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ANA"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01022008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("28022008"));
    maos.endereco();
    // The profession not listed opens its dialog at once, which asks the profession and the act.
    bool comProfissao = false;
    // The handler must be set before the choice below: the dialog is modal, so escolhe does not
    // return until the dialog has been closed from inside this callback.
    AoMostrarModal(
        this,
        [&comProfissao](QWidget* w) {
            // A failing QVERIFY in here returns from the lambda and not from the test. The
            // comProfissao flag carries the result out, and stays false if the handler did not run
            // or stopped early.
            auto* dialogo = qobject_cast<FrmEspecificaRespTecnico*>(w);
            QVERIFY(dialogo != nullptr);
            comProfissao = !dialogo->fraEspecifProfissao()->isHidden();
            dialogo->txtEspecifProfissao()->setPlainText(QStringLiteral("GEOFÍSICO"));
            dialogo->txtEspecifAto()->setPlainText(QStringLiteral("RESOLUÇÃO 1"));
            QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
        },
        true);
    maos.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("OUTRA"));
    QVERIFY(comProfissao);
    // isHidden tells whether the button itself was hidden, whatever the state of the windows
    // around it.
    QVERIFY(!tela->controle(QStringLiteral("Command1"))->isHidden());
    // The frequency "OUTRA" asks its text the same way; another frequency hides the button again.
    AoMostrarModal(
        this,
        [](QWidget* w) {
            auto* dialogo = qobject_cast<frmEspecificaFreqAssistencia*>(w);
            QVERIFY(dialogo != nullptr);
            // The blanks around the text are deliberate: the screen must hand back "A CADA 2
            // MESES" without them, and the same trimmed text must reach the table.
            dialogo->txtEspecifFreqAssistencia()->setPlainText(QStringLiteral(" A CADA 2 MESES "));
            QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
        },
        true);
    maos.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("OUTRA"));
    QVERIFY(!tela->controle(QStringLiteral("Command2"))->isHidden());
    QCOMPARE(tela->especificacaoFrequencia(), QStringLiteral("A CADA 2 MESES"));
    // Typed without leaving the field, so the upper case seen next comes from the typing itself
    // and not from the Tab.
    maos.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("crea-12/sp"));
    QCOMPARE(maos.texto(QStringLiteral("txtRespCREANumero")), QStringLiteral("CREA-12/SP"));
    maos.escolhe(QStringLiteral("cmbRespCREAJurisdicao"), QStringLiteral("CREA-MG"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // "OUTRA" is stored as profession 3 with its text in DescProfissaoOutros, while the act from
    // the same dialog goes to CONFEA_CREA. Both belong to the person row.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdProfissao, DescProfissaoOutros, CONFEA_CREA, NumeroCREA FROM "
                                   "tb_Responsavel_Tecnico_Lavra")),
             QStringList{"3|GEOFÍSICO|RESOLUÇÃO 1|CREA-12/SP"});
    // The frequency "OUTRA" is code 4, and its text is stored with the period, not with the
    // person. The same technician may thus have another frequency at another mine.
    QCOMPARE(Linhas(QStringLiteral("SELECT ResponsavelTecnicoLavraFrequenciaAssistencia, DescFreqAssistenciaOutros "
                                   "FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra")),
             QStringList{"4|A CADA 2 MESES"});
    // Shown again, it shows the button but opens no dialog.
    QVERIFY(!tela->controle(QStringLiteral("Command1"))->isHidden());
    QCOMPARE(tela->especificacao().profissao, QStringLiteral("GEOFÍSICO"));
}

void TstFrmMinRTExecLavra::recusasDoPeriodo_data()
{
    // The column names must match the QFETCH names in recusasDoPeriodo, and the first one is the
    // object name of the date field the row types into.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("mensagem");
    // The limits are the first and last day of 2008, both allowed by the messages. 31/12/2007 and
    // 01/01/2009 each miss by a single day.
    QTest::newRow("initial year before") << "mskPeriodoInicial"
                                         << "31122007"
                                         << "A Data Inicial deve ser maior ou igual à 01/01/2008";
    QTest::newRow("initial year after") << "mskPeriodoInicial"
                                        << "01012009"
                                        << "A Data Inicial deve ser menor ou igual à 31/12/2008";
    // A day that does not exist gets its own message although its year is 2008, so it is not taken
    // for a range error or rolled over into March.
    QTest::newRow("initial 31 February") << "mskPeriodoInicial"
                                         << "31022008"
                                         << "Data inválida.";
    QTest::newRow("final year after") << "mskPeriodoFinal"
                                      << "01012009"
                                      << "A Data Final deve ser menor ou igual à 31/12/2008";
    // One day before the initial date 10/05/2008 that the test types for the final date rows. Both
    // dates lie inside 2008, so the order of the two is the one thing wrong.
    QTest::newRow("final before initial") << "mskPeriodoFinal"
                                          << "09052008"
                                          << "A Data Final não pode ser menor que a inicial.";
}

void TstFrmMinRTExecLavra::recusasDoPeriodo()
{
    QFETCH(QString, campo);
    QFETCH(QString, data);
    QFETCH(QString, mensagem);
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    // Everything but the dates is filled in first, so that Save below can have no other empty
    // field to complain about ahead of the period.
    maos.endereco();
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ANA"));
    if (campo == QLatin1String("mskPeriodoFinal"))
        maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("10052008"));
    // The check runs as the Tab leaves the field, before any save, and brings the focus back to
    // the refused date.
    maos.preenche(campo, data);
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QVERIFY(TemFoco(tela->controle(campo)));
    // Saving the period so refused stores nothing (the rest filled).
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The refused date is still in the field, so Save repeats the same message and stops there. In
    // the rows for the initial date the final one is still empty, yet no second message follows.
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(Periodos(), QStringList());
    // A period that ends before it starts: the save's check marks the final date too.
    if (data == QLatin1String("09052008"))
        QCOMPARE(tela->controle(campo)->palette().color(QPalette::Base), CorErroCampo());
}

void TstFrmMinRTExecLavra::periodoJaArmazenado()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-03-01"), QStringLiteral("2008-09-30"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    // Opening already shows the stored period with its key locked, so New is needed before the
    // same key can be typed again.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Norte"));
    // Two answers, used in the order the questions come: the first for the CPF lookup, the second
    // when leaving the final date completes the key of the stored period.
    m_programa->mensagens().responde({vbYes, vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("30092008"));
    // The \r characters are part of the expected text; the comparison is exact, line breaks
    // included.
    QCOMPARE(textos(),
             (QStringList{kJaCadastrado, QStringLiteral("O Responsável Técnico pela Execução da Lavra já encontra-se \r"
                                                        "cadastrado para a Mina selecionada no período informado.\r"
                                                        "Deseja recuperar os dados?")}));
    // The stored period is shown, browsed, its key locked.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->controle(QStringLiteral("mskPeriodoFinal"))->isEnabled());
    // Typing an existing key leads to the stored row and adds no duplicate.
    QCOMPARE(Periodos().size(), 1);
}

void TstFrmMinRTExecLavra::exclusao()
{
    // One person with two periods in the report: the first deletion must spare the person row and
    // the second must take it along.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-07-01"), QStringLiteral("2008-12-31"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));

    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    // One answer was queued for two messages: the question uses it up and the closing notice is
    // recorded after it.
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // The person stays for the other period, which the screen shows.
    QCOMPARE(Pessoas().size(), 1);
    QCOMPARE(Periodos().size(), 1);
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbMina"))->Text(), QStringLiteral("Mina Norte"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // With no period left to name her, the person goes too. The screen falls back to the state of
    // an empty report: a new entry, the key open and the focus on the mine.
    QCOMPARE(Pessoas(), QStringList());
    QCOMPARE(Periodos(), QStringList());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(maos.mascara(QStringLiteral("mskCPFRespLavra"))->texto(), QStringLiteral("___.___.___-__"));
    QVERIFY(tela->controle(QStringLiteral("mskCPFRespLavra"))->isEnabled());
    QVERIFY(TemFoco(tela->controle(QStringLiteral("cmbMina"))));
}

void TstFrmMinRTExecLavra::alteracaoPropagada()
{
    // The technician prepares reports too: the change of the name reaches that row, and the address with it when
    // the user says so.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    // The row differs from the technician in the street, RUA VELHA against RUA A, so a propagated
    // address can be told from one left alone.
    InsereLinha(QStringLiteral("tb_Responsavel_ZEV"), {{QStringLiteral("ResponsavelZevCPF"), kCpfTecnico},
                                                       {QStringLiteral("Nome"), QStringLiteral("MARIA")},
                                                       {QStringLiteral("Endereco"), QStringLiteral("RUA VELHA")},
                                                       {QStringLiteral("IdMunicipio"), 1}});
    // Showing the stored period looks the person up in no other person table: that waits for a save of a change.
    frmMinRTExecLavra* tela = nullptr;
    // ComandosDurante collects the SQL issued while the lambda runs. The screen is opened inside
    // it, with tela captured by reference, so that the commands of the opening are included.
    const QStringList abertura = ComandosDurante([&] { tela = abre(); });
    for (const QString& comando : abertura)
        for (const char* tabela : {"tb_Responsavel_ZEV", "tb_Representante_VELM", "tb_Operador_Mina",
                                   "tb_Proprietario_Usina", "tb_Endereco_Complementar"})
            QVERIFY2(!comando.contains(QLatin1String(tabela)), qPrintable(comando));
    Maos maos(tela);
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("maria silva"));
    maos.digita(QStringLiteral("txtRespBairro"), QStringLiteral("centro"));
    QCOMPARE(tela->OperacaoForm, 2);
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja propagar as alterações efetuadas neste formulário para os "
                                                   "demais formulários eventualmente existentes neste ZEV?"),
                                    QStringLiteral("Registro alterado.")}));
    // The street was not edited, just the name and the district, yet RUA A replaces RUA VELHA: a
    // yes copies the address as the screen shows it, not merely the fields that changed.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, Endereco FROM tb_Responsavel_ZEV")), QStringList{"MARIA SILVA|RUA A"});
    // Fields are counted from 0, so section 1 of a Pessoas() line is the name, after the CPF.
    QCOMPARE(Pessoas().value(0).section(u'|', 1, 1), QStringLiteral("MARIA SILVA"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // A changed period saved, the name takes the focus for the next change.
    QVERIFY(TemFoco(tela->controle(QStringLiteral("txtNomeRespLavra"))));
}

void TstFrmMinRTExecLavra::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("nome");
    // The expected name is the stored one in all three rows: whatever the answer, the edited
    // "MARIA JOSÉ" must not reach the table. Just the first answer lets the screen close.
    QTest::newRow("No: closes, nothing stored") << int(vbNo) << true << "MARIA";
    QTest::newRow("Cancel: stays") << int(vbCancel) << false << "MARIA";
    QTest::newRow("Yes with a required field empty: stays") << int(vbYes) << false << "MARIA";
}

void TstFrmMinRTExecLavra::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QString, nome);
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    // The stored person lacks no required field but the frequency is emptied.
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("MARIA JOSÉ"));
    // Index -1 leaves the combo with nothing chosen. This is the required field that makes the
    // save behind a yes fail, which in turn keeps the screen open.
    maos.campo<QComboBox>(QStringLiteral("cmbFrequencia"))->setCurrentIndex(-1);
    QCOMPARE(tela->OperacaoForm, 2);
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos().value(0), QStringLiteral("Salvar alterações?"));
    if (resposta == vbYes)
        QCOMPARE(textos().value(1), k109);
    // Read from the table and not from the screen, which may be closed by now.
    QCOMPARE(Pessoas().value(0).section(u'|', 1, 1), nome);
}

void TstFrmMinRTExecLavra::linhaSumida()
{
    // A period removed since the list was read: said, and the list read again, never the fields of the period
    // shown before under the row clicked.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Tecnico(kOutroCpf, QStringLiteral("ANA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    Periodo(R1, 2, kOutroCpf, QStringLiteral("2008-07-01"), QStringLiteral("2008-12-31"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    // Run with the screen already open, so its list still holds two rows while the table has one.
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra WHERE IdMina = 2"));
    maos.clicaLinha(1);
    QCOMPARE(textos(), QStringList{frmMinRTExecLavra::kPeriodoNaoEncontrado});
    // The list has been read again and lost the missing row. The current row is now the one that
    // is left, and the fields match it, with the buttons of a browsed period.
    QCOMPARE(tela->dtgRespLavra()->totalRegistros(), 1);
    QCOMPARE(tela->dtgRespLavra()->linhaAtual(), 0);
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

void TstFrmMinRTExecLavra::periodoSemDatas()
{
    // The screen stores no period without its two dates, but a recovered copy may hold one: it is shown as stored,
    // never told gone, and Delete removes it.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    // The two dates are left out of the column list. The helper Periodo takes both dates, hence
    // the direct INSERT.
    Sql(QStringLiteral(
            "INSERT INTO tb_Mina_Minerador_Responsavel_Tecnico_Lavra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
            "ResponsavelTecnicoLavraCPF) VALUES (?, ?, 1, ?)"),
        {R1.declarante, R1.anoBase, kCpfTecnico});
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    QCOMPARE(textos(), QStringList());
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // A comparison with NULL is never true in SQL, so a deletion that matched unset dates with a
    // plain equals sign would leave this row behind. The empty list shows that the row was really
    // found.
    QCOMPARE(Periodos(), QStringList());
    QCOMPARE(Pessoas(), QStringList());
}

void TstFrmMinRTExecLavra::desfazerDescartaEspecificacao()
{
    // A geologist still holding the text of a profession outside the list: Undo drops it, the act stays.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    // No WHERE is needed, as a single technician is stored. It builds a mix of listed profession
    // and free text.
    Sql(QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET DescProfissaoOutros = 'GEOFÍSICO'"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    // Opening shows the leftover text as stored; it is Undo, not the first display, that drops it.
    QCOMPARE(tela->especificacao().profissao, QStringLiteral("GEOFÍSICO"));
    maos.digita(QStringLiteral("txtRespBairro"), QStringLiteral("centro"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->especificacao().profissao, QString());
    QCOMPARE(tela->especificacao().ato, QStringLiteral("ATO 1"));
}

void TstFrmMinRTExecLavra::enterCorreTelefones()
{
    // Enter goes round the boxes of the slots chosen: e-mail, fixed, fax, mobile, fixed again.
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    // Picks the third fixed slot and the second mobile one, counted from 0, so boxes _2 and _1 are
    // expected. The fax combo is not touched and stays on box _0.
    maos.campo<QComboBox>(QStringLiteral("cmbRespFixo"))->setCurrentIndex(2);
    maos.campo<QComboBox>(QStringLiteral("cmbRespCelular"))->setCurrentIndex(1);
    const QStringList esperados{QStringLiteral("txtRespFixo_2"), QStringLiteral("txtRespFax_0"),
                                QStringLiteral("txtRespCelular_1"), QStringLiteral("txtRespFixo_2")};
    tela->controle(QStringLiteral("txtRespEmail"))->setFocus();
    for (const QString& esperado : esperados) {
        // The key goes to the current focus, so every press starts where the last one ended. The
        // fourth press goes from the mobile box back to the fixed one and proves the round closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Foco(), esperado);
    }
}

void TstFrmMinRTExecLavra::ordemDaLista()
{
    // Mine name, CPF and dates, the mines of one name together, the other report's periods left out.
    RelatorioTeste(R1).mina(3, QStringLiteral("Mina Norte"));
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Tecnico(kOutroCpf, QStringLiteral("ANA"));
    // Inserted in an order unlike the expected one, so a list that merely kept the order of
    // insertion would fail.
    Periodo(R1, 2, kOutroCpf, QStringLiteral("2008-01-01"), QStringLiteral("2008-03-31"));
    Periodo(R1, 3, kCpfTecnico, QStringLiteral("2008-05-01"), QStringLiteral("2008-05-31"));
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-02-28"));
    Periodo(R1, 1, kOutroCpf, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    Periodo(R3, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    frmMinRTExecLavra* tela = abre();
    GradeLista* lista = tela->dtgRespLavra();
    QStringList linhas;
    for (int linha = 0; linha < lista->totalRegistros(); ++linha)
        linhas << QStringList{lista->campo(linha, QStringLiteral("IdMina")).toString(),
                              lista->campo(linha, QStringLiteral("Nome")).toString(),
                              lista->campo(linha, QStringLiteral("Periodo")).toString()}
                      .join(u'|');
    // Mines 2 and 3 share the name "Mina Norte", so CPF decides between their rows before the mine
    // number does: both periods of MARIA come first, 01/01 then 01/05, and mine 2 appears again
    // after mine 3 with ANA. Sorting by mine number would put 3 last.
    QCOMPARE(linhas, (QStringList{"1|ANA|01/01/2008 a 31/12/2008", "2|MARIA|01/01/2008 a 28/02/2008",
                                  "3|MARIA|01/05/2008 a 31/05/2008", "2|ANA|01/01/2008 a 31/03/2008"}));
    QCOMPARE(Maos(tela).texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("ANA"));
}

void TstFrmMinRTExecLavra::cpfVazioNaoEncontra()
{
    // A person row stored without a CPF is never the person of an empty CPF field.
    InsereLinha(QStringLiteral("tb_Responsavel_ZEV"),
                {{QStringLiteral("ResponsavelZevCPF"), QStringLiteral("___.___.___-__")},
                 {QStringLiteral("Nome"), QStringLiteral("SEM CPF")},
                 {QStringLiteral("IdMunicipio"), 1}});
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ana"));
    tela->controle(QStringLiteral("mskCPFRespLavra"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(textos(), QStringList());
    // Leaving the CPF empty clears the name typed before it: neither "ana" nor "SEM CPF" is left.
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QString());
}

void TstFrmMinRTExecLavra::escEFrequenciaDoRelatorio()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    // Code 4 is "OUTRA". The period then carries its own text, and the button for that text must
    // be visible as soon as the screen opens.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                       "ResponsavelTecnicoLavraFrequenciaAssistencia = '4', DescFreqAssistenciaOutros = 'BIMESTRAL'"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    QVERIFY(tela->controle(QStringLiteral("Command2"))->isVisible());
    // Esc drops what was typed: the stored entry again, browsed, and leaving asks nothing.
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("X"));
    QCOMPARE(tela->OperacaoForm, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // The same technician for the other mine: the report's link brings its written-out frequency.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Norte"));
    m_programa->mensagens().responde({vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    QCOMPARE(maos.campo<QComboBox>(QStringLiteral("cmbFrequencia"))->currentText(), QStringLiteral("OUTRA"));
    QVERIFY(tela->controle(QStringLiteral("Command2"))->isVisible());
    // The frequency is carried over from the earlier period but the dates are not, since they
    // belong to the key of the new one.
    QCOMPARE(maos.mascara(QStringLiteral("mskPeriodoInicial"))->texto(), QStringLiteral("__/__/____"));
    m_programa->mensagens().limpa();
    // The recovered person counts as a change, so closing asks. With No the screen closes and the
    // report keeps its single period.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    QCOMPARE(Periodos().size(), 1);
}

void TstFrmMinRTExecLavra::deleteEmCampoVazio_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("botoes");
    // The period's dates count a change only when one is made; the CPF's and the ART date's Delete counts anyway.
    QTest::newRow("initial date") << "mskPeriodoInicial"
                                  << "0100";
    QTest::newRow("final date") << "mskPeriodoFinal"
                                << "0100";
    QTest::newRow("CPF") << "mskCPFRespLavra"
                         << "0101";
    QTest::newRow("ART date") << "mskRespDataElabLavra"
                              << "0101";
}

void TstFrmMinRTExecLavra::deleteEmCampoVazio()
{
    QFETCH(QString, campo);
    QFETCH(QString, botoes);
    frmMinRTExecLavra* tela = abre();
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QWidget* data = tela->controle(campo);
    data->setFocus();
    // Sent straight to the field, which is empty because no period is stored.
    QTest::keyClick(data, Qt::Key_Delete);
    QCOMPARE(Botoes(tela), botoes);
    // The change flag and the Cancel button must agree: the flag is expected to be set exactly in
    // the rows that expect "0101".
    QCOMPARE(tela->blnAlteraCampo, botoes == QLatin1String("0101"));
}

void TstFrmMinRTExecLavra::barraNaOrdemDeTabulacao()
{
    // Tab goes from the first mobile box to the tool bar's enabled buttons, then on past the hidden boxes.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    frmMinRTExecLavra* tela = abre();
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // A tool button is recognised by its action and reported by its index, as in "button 5"; other
    // widgets are reported by Foco().
    const auto foco = [tela] {
        if (auto* botao = qobject_cast<QToolButton*>(QApplication::focusWidget()))
            for (int indice : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                               TelaCapitulo::BotaoCancelar})
                if (botao->defaultAction() == tela->botao(indice))
                    return QStringLiteral("button %1").arg(indice);
        return Foco();
    };
    tela->controle(QStringLiteral("txtRespCelular_0"))->setFocus();
    QStringList ordem;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem << foco();
    }
    // Save and Cancel are disabled while a period is browsed, so Tab passes from New to Delete and
    // then to the list.
    QCOMPARE(ordem, (QStringList{"button 1", "button 5", "dtgRespLavra"}));
    // Shift+Tab comes back from the list through the buttons to the mobile box.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(Foco(), QStringLiteral("txtRespCelular_0"));
}

// A period stored with a frequency code the list does not hold shows no frequency, at opening as after New and Undo.
void TstFrmMinRTExecLavra::frequenciaDesconhecida()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    // The listed frequency "OUTRA" is code 4; 9 matches no entry of the combo.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                       "ResponsavelTecnicoLavraFrequenciaAssistencia = '9'"));
    frmMinRTExecLavra* tela = abre();
    Maos maos(tela);
    auto* frequencia = maos.campo<QComboBox>(QStringLiteral("cmbFrequencia"));
    QCOMPARE(frequencia->currentIndex(), -1);
    // New followed by Undo makes the screen show the stored period a second time, by another path
    // than the opening. The combo must end with nothing chosen there too.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    QCOMPARE(frequencia->currentIndex(), -1);
}

// Supplies main() with a QApplication. The moc file below has to be included because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstFrmMinRTExecLavra)
#include "tst_frmminrtexeclavra.moc"
