// The mine environment screen driven as the user drives it: opening without environment data, a mine's answers
// typed (licence, waste, area, measures, PRAD with its programme, accidents) and stored, then changed; the checks'
// refusals and the date left invalid; New offering the mines still to register; showing stored mines from the
// list and Esc; the delete down to the last mine; the waste and area fields' typing; leaving with changes.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "mining/meioambiente/frmMinMeioAmb.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// Same declarant in two years. The screen is opened on R1, so a query or write that left the year
// out would reach R2's rows as well and show up in the results.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
const QString kLegenda = QStringLiteral("Meio Ambiente na Lavra");
// A mine whose environment was never written.
const QString kIntocada = QStringLiteral("<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>");

// Reads back what the database holds for one R1 mine. The first string is the mine's ten columns
// joined by "|", with nulls written "<null>"; after it comes one string per linked row, tagged "i"
// for impacts, "m" for measures and "a" for accidents. A mine with no links gives a single string,
// so comparing with a one-item list also proves that no linked row exists.
QStringList Mina(qint64 id)
{
    return LinhasComNulo(
               QStringLiteral("SELECT NumeroLicencaOperacao, DataValidade, OrgaoAmbientalEmissor, "
                              "ProgRecupAreasDegradadas, EsterilTotalGerado, AreaReflorestada, "
                              "EstrutOrganizEIA, EstrutOrganizRIMA, EstrutOrganizPRADE, EstrutOrganizPCA FROM "
                              "tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
               {R1.declarante, R1.anoBase, id}) +
           Linhas(QStringLiteral("SELECT 'i', IdImpactoAmbiental FROM tb_Mina_Impacto_Ambiental WHERE AnoBaseZev = "
                                 "'2008' AND IdMina = ? UNION ALL SELECT 'm', IdMedidaControleMonitoramento FROM "
                                 "tb_Mina_Medida_Controle_Monitoramento WHERE AnoBaseZev = '2008' AND IdMina = ? UNION "
                                 "ALL SELECT 'a', IdAcidenteAmbiental FROM tb_Mina_Acidente_Ambiental WHERE AnoBaseZev "
                                 "= '2008' AND IdMina = ?"),
                  {id, id, id});
}

// The smallest data set the tests store directly, bypassing the screen. The programme "E" is the
// one shown as optEmExecucao, and it goes with prade set to true. The licence, the date and the
// accidents are left as the struct makes them, so a test that needs them sets them on its copy.
MeioAmbienteMina Guardado()
{
    MeioAmbienteMina d;
    d.programa = QStringLiteral("E");
    d.esteril = 100;
    d.areaReflorestada = 2;
    d.prade = true;
    d.listas.medidas = {10};
    return d;
}

QStringList ItensCombo(const UCComboBox* combo)
{
    QStringList itens;
    for (int i = 0; i < combo->ListCount(); ++i)
        itens << combo->list(i);
    return itens;
}

// The keyboard and mouse helper of Teclado, extended with this screen's own kinds of field. The
// base finds controls by object name; m keeps the typed pointer for the accessors that only this
// form has.
struct Maos : Teclado {
    frmMinMeioAmb* m;
    explicit Maos(frmMinMeioAmb* t) : Teclado{t}, m(t) {}
    // Replaces the whole figure: the old text is selected and removed with the Delete key before
    // typing. Without that, "9" typed over a stored 100 would mix with the old digits.
    void numero(const QString& nome, const QString& texto) const
    {
        QLineEdit* caixa = m->numero(nome)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
    }
    // Takes the digits alone, day first: "31122010" is read back as 31/12/2010. The cursor is put
    // at the start because the mask fills from where the cursor stands.
    void data(const QString& texto) const
    {
        m->mskData()->setFocus(Qt::MouseFocusReason);
        m->mskData()->setCursorPosition(0);
        teclas(m->mskData(), texto);
    }
    // Ticks an item of a check list as a click on its box does.
    void marca(const QString& lista, int linha) const
    {
        // A toggle, so a second call on the same row clears it again. No mouse event is sent; the
        // list widget reports the new check state through its itemChanged signal.
        QListWidgetItem* item = m->lista(lista)->item(linha);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    // Choosing the kind only fills the combo. The button is what puts it in the list of the mine's
    // accidents.
    void acidente(const QString& nome) const
    {
        escolhe(QStringLiteral("cmbAcidente"), nome);
        clica(QStringLiteral("cmdIncluirAcidenteAmb"));
    }
};

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row, so
// no test sees what another stored. A slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class TstFrmMinMeioAmb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemDados();
    void minaDigitadaEGravada();
    void recusas();
    void novoOfereceMinasARegistrar();
    void novoDesfeitoVoltaALista_data();
    void novoDesfeitoVoltaALista();
    void minasMostradasDaLista();
    void leituraFalhaNadaEscolhido();
    void exclusao();
    void quantidadesDigitadas();
    void deleteNoAcidenteMarcaAlteracao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    // The tests all open the screen through here, so they all work on R1.
    frmMinMeioAmb* abre() { return m_janela->abre<frmMinMeioAmb>(R1); }
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before m_janela, so that if the two were destroyed with the object the window would
    // still go first, as in cleanup.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

// Both reports get the same two mines, with the same numbers and names. The apostrophe in "Mina
// d'Oeste" would end an SQL string early if the name were pasted into a statement.
void TstFrmMinMeioAmb::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante().mina(1, QStringLiteral("Mina d'Oeste")).mina(2, QStringLiteral("Mina Dois"));
    // The other report's mine with data: nothing done on R1 shows or touches it.
    QVERIFY(GravaMeioAmbienteMina(R2, 1, Guardado()));
    m_janela = std::make_unique<JanelaTeste>();
}

// The reverse of init: the window, with any screen still open in it, is taken down while the
// program it was built on still exists.
void TstFrmMinMeioAmb::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmMinMeioAmb::abreSemDados()
{
    frmMinMeioAmb* tela = abre();
    // OperacaoForm is 1 when the screen opens with nothing stored, 0 when a stored mine is shown
    // unchanged and 2 once it is edited. Botoes gives one digit per toolbar button: the second
    // goes with Save, the fourth with Undo, the first and third with New and Delete.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->grdMeioAmbiente()->vazia());
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QCOMPARE(tela->cmbMina()->ListIndex(), 0);
    QVERIFY(tela->TodosCamposVazios());
    QCOMPARE(
        tela->lista(QStringLiteral("lstImpacto"))->item(tela->lista(QStringLiteral("lstImpacto"))->count() - 1)->text(),
        QStringLiteral("Outros"));
    QCOMPARE(tela->lista(QStringLiteral("lstMedidas"))->item(0)->text(), QStringLiteral("Sistema de gestão ambiental"));
    // This kind is not offered for choosing, yet a mine already stored with it must still show it,
    // as minasMostradasDaLista checks.
    QVERIFY(ItensCombo(tela->cmbAcidente()).indexOf(QStringLiteral("Acidente não classificado")) < 0);
    // Without PRAD the programme cannot be chosen; a mine without data shows none.
    QVERIFY(!tela->opcao(QStringLiteral("optEmExecucao"))->isEnabled());
    QVERIFY(!tela->opcao(QStringLiteral("optInexistente"))->isChecked());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmMinMeioAmb::minaDigitadaEGravada()
{
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Dois"));
    // The grid shows this figure grouped, as 1.500, while the database holds plain 1500.
    maos.numero(QStringLiteral("txtEsteril"), QStringLiteral("1500"));
    // Zero is an answer, not a blank: the save accepts it and writes 0 where an untouched mine has
    // null.
    maos.numero(QStringLiteral("txtReflorestada"), QStringLiteral("0"));
    // The letter is dropped and the slash kept, so "12a/3" is stored as 12/3.
    maos.digita(QStringLiteral("txtNumero"), QStringLiteral("12a/3"));
    maos.data(QStringLiteral("31122010"));
    maos.digita(QStringLiteral("txtOrgao"), QStringLiteral("feam"));
    maos.marca(QStringLiteral("lstMedidas"), 0);
    maos.marca(QStringLiteral("lstImpacto"), 0);
    maos.clica(QStringLiteral("ChkPRADE"));
    // Ticking PRAD makes the programme options available but chooses none of them; the click below
    // is what gives the "N" in the stored row.
    QVERIFY(tela->opcao(QStringLiteral("optEmExecucao"))->isEnabled());
    QVERIFY(!tela->opcao(QStringLiteral("optInexistente"))->isChecked());
    maos.clica(QStringLiteral("optNaoExecutado"));
    maos.acidente(QStringLiteral("Incêndio"));
    // The same kind a second time is ignored without a message. Three additions leave two items,
    // and the only message seen afterwards is the save's.
    maos.acidente(QStringLiteral("Incêndio"));
    maos.acidente(QStringLiteral("Vazamento de óleo"));
    QCOMPARE(tela->lista(QStringLiteral("lstAcidente"))->count(), 2);

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // In column order: licence, date, agency, programme N, waste 1500, area 0, then EIA 0, RIMA 0,
    // PRAD 1 and PCA 0. The first row ticked in each check list is stored by its catalogue number,
    // 10 for the measure and 15 for the impact, not by its position.
    QCOMPARE(Mina(2), (QStringList{"12/3|31/12/2010|FEAM|N|1500|0|0|0|1|0", "i|15", "m|10", "a|5", "a|2"}));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->grdMeioAmbiente()->totalRegistros(), 1);
    QCOMPARE(tela->grdMeioAmbiente()->campo(QStringLiteral("EsterilTotalGerado")).toString(), QStringLiteral("1.500"));
    // Once stored, the record stays tied to its mine, so the combo is closed to a new choice.
    QVERIFY(!tela->cmbMina()->isEnabled());

    // A second save of it is a change; an accident removed leaves with it.
    m_programa->mensagens().limpa();
    // The item at the top is the accident stored as 5, so only "a|2" is left after the second
    // save.
    tela->lista(QStringLiteral("lstAcidente"))->item(0)->setSelected(true);
    maos.clica(QStringLiteral("cmdExcluirAcidenteAmb"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(Mina(2), (QStringList{"12/3|31/12/2010|FEAM|N|1500|0|0|0|1|0", "i|15", "m|10", "a|2"}));
}

void TstFrmMinMeioAmb::recusas()
{
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Dois"));
    // Only the waste is left out of the two figures, so the refusal must point at that field, with
    // its error colour and the focus.
    maos.numero(QStringLiteral("txtReflorestada"), QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(tela->numero(QStringLiteral("txtEsteril"))->BackColor(), CorErroCampo());
    QVERIFY(TemFoco(tela->numero(QStringLiteral("txtEsteril"))));

    // An impossible date is told as the field is left, and refused again by the save.
    m_programa->mensagens().limpa();
    maos.numero(QStringLiteral("txtEsteril"), QStringLiteral("5"));
    maos.data(QStringLiteral("31022009"));
    // Moving the focus is what sets off the date check. The message comes and the focus goes back
    // to the date, so the user is not left in the next field.
    tela->caixa(QStringLiteral("txtOrgao"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(textos(), QStringList{QStringLiteral("Data inválida.")});
    QVERIFY(TemFoco(tela->mskData()));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Only the last message is looked at: this one must be the answer to the save.
    QCOMPARE(textos().constLast(), QStringLiteral("Data inválida."));
    // A refused save writes nothing at all, neither the valid figures typed nor any linked row.
    QCOMPARE(Mina(2), QStringList{kIntocada});
}

// A mine counts as registered once it has environment data. With mine 1 stored, New has just "Mina
// Dois" left to offer.
void TstFrmMinMeioAmb::novoOfereceMinasARegistrar()
{
    QVERIFY(GravaMeioAmbienteMina(R1, 1, Guardado()));
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(ItensCombo(tela->cmbMina()), QStringList{QStringLiteral("Mina Dois")});
    QVERIFY(tela->TodosCamposVazios());
    // New gives 2 here, not the 1 of a screen opened without data. What tells this new record from
    // an edited one is strOperacao, which holds "inc".
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->strOperacao(), QStringLiteral("inc"));
    // Right after New nothing is asked on leaving; choosing the mine again is a change.
    QVERIFY(!tela->blnAlteraCampo);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Dois"));
    QVERIFY(tela->blnAlteraCampo);
    // Answers are queued before the action that asks, because the question is put while fechaTela
    // is still running.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
}

void TstFrmMinMeioAmb::novoDesfeitoVoltaALista_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("desfazer") << false;
    QTest::newRow("esc") << true;
}

// Were the screen to keep "Mina Dois" as its current mine after the undo, the delete would act on
// the wrong one. That is why both mines are read back at the end.
void TstFrmMinMeioAmb::novoDesfeitoVoltaALista()
{
    // New shows the mine still to register; undoing it shows the list's mine again, whose data Delete then removes.
    QFETCH(bool, esc);
    QVERIFY(GravaMeioAmbienteMina(R1, 1, Guardado()));
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Dois"));
    if (esc) {
        // Esc works straight after New, with nothing typed, and the key has to go to the inner
        // combo box that holds the focus.
        QTest::keyClick(tela->cmbMina()->cmbBox(), Qt::Key_Escape);
    } else {
        // Undo comes on with the first edit.
        maos.numero(QStringLiteral("txtEsteril"), QStringLiteral("5"));
        maos.botao(TelaCapitulo::BotaoCancelar);
    }
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->numero(QStringLiteral("txtEsteril"))->Text(), QStringLiteral("100"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // Deleting empties the mine's columns and removes its linked rows, but the mine itself stays.
    // The four study flags become 0, not null, which sets a deleted mine apart from one never
    // written.
    QCOMPARE(Mina(1), QStringList{"<null>|<null>|<null>|<null>|<null>|<null>|0|0|0|0"});
    QCOMPARE(Mina(2), QStringList{kIntocada});
}

void TstFrmMinMeioAmb::minasMostradasDaLista()
{
    MeioAmbienteMina d = Guardado();
    d.dataValidade = QStringLiteral("01/02/2011");
    d.listas.acidentes = {{8, {}}, {1, {}}};
    QVERIFY(GravaMeioAmbienteMina(R1, 1, d));
    QVERIFY(GravaMeioAmbienteMina(R1, 2, Guardado()));
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    // By name: "Mina d'Oeste" is listed first.
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->mskData()->texto(), QStringLiteral("01/02/2011"));
    QCOMPARE(Itens(tela->lista(QStringLiteral("lstAcidente"))),
             (QStringList{QStringLiteral("Acidente não classificado"),
                          QStringLiteral("Rompimento de barragem de rejeitos")}));
    QVERIFY(tela->opcao(QStringLiteral("optEmExecucao"))->isChecked());
    QVERIFY(tela->opcao(QStringLiteral("optEmExecucao"))->isEnabled());
    // The focus through every field changes nothing.
    tela->numero(QStringLiteral("txtEsteril"))->txtValorMonetario()->setFocus(Qt::TabFocusReason);
    // The focused widget is looked up again for each key, since every Tab may have moved the focus
    // on.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // Rows count from zero, so this is the second mine. It has no accidents, and the two shown for
    // the first mine must be gone from the list.
    maos.clicaLinha(1);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Dois"));
    QCOMPARE(tela->lista(QStringLiteral("lstAcidente"))->count(), 0);
    // Esc drops a change and shows the mine again; leaving asks nothing.
    maos.numero(QStringLiteral("txtEsteril"), QStringLiteral("9"));
    QCOMPARE(tela->OperacaoForm, 2);
    QTest::keyClick(tela->numero(QStringLiteral("txtEsteril"))->txtValorMonetario(), Qt::Key_Escape);
    QCOMPARE(tela->numero(QStringLiteral("txtEsteril"))->Text(), QStringLiteral("100"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmMinMeioAmb::leituraFalhaNadaEscolhido()
{
    // A mine whose read fails is told, and what was on screen of the mine before does not stay under its name.
    QVERIFY(GravaMeioAmbienteMina(R1, 1, Guardado()));
    QVERIFY(GravaMeioAmbienteMina(R1, 2, Guardado()));
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    maos.numero(QStringLiteral("txtEsteril"), QStringLiteral("77"));
    // Dropped only after the screen has opened, so the first mine was read whole and it is the
    // move to the second that fails.
    ProgramaTeste::executa(QStringLiteral("DROP TABLE tb_Mina_Acidente_Ambiental"));
    // What was typed goes, as answered.
    m_programa->mensagens().responde({vbNo});
    maos.clicaLinha(1);
    // Exactly two, in order: the question about the typed 77, then the database's error,
    // recognised by the table name in it.
    QCOMPARE(m_programa->mensagens().quantidade(), 2);
    QCOMPARE(textos().constFirst(), QStringLiteral("Salvar alterações?"));
    QVERIFY(textos().constLast().contains(QLatin1String("tb_Mina_Acidente_Ambiental")));
    // No mine stays chosen, so a later save or delete cannot fall on a mine whose data was never
    // read.
    QCOMPARE(tela->cmbMina()->ListIndex(), -1);
    QVERIFY(tela->TodosCamposVazios());
}

void TstFrmMinMeioAmb::exclusao()
{
    QVERIFY(GravaMeioAmbienteMina(R1, 1, Guardado()));
    QVERIFY(GravaMeioAmbienteMina(R1, 2, Guardado()));
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Mina(1), QStringList{"<null>|<null>|<null>|<null>|<null>|<null>|0|0|0|0"});
    // The mine left is shown.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Dois"));
    QCOMPARE(tela->numero(QStringLiteral("txtEsteril"))->Text(), QStringLiteral("100"));

    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    // With the last data gone, the screen is back as abreSemDados finds it: a new record, both
    // mines offered again and the first one chosen.
    QVERIFY(tela->grdMeioAmbiente()->vazia());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QCOMPARE(tela->cmbMina()->ListIndex(), 0);
    QVERIFY(tela->TodosCamposVazios());
}

void TstFrmMinMeioAmb::quantidadesDigitadas()
{
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    // Whole figures of ten digits at most: the comma is refused, and the digit typed after it as its decimal, until a
    // key other than a digit (the letter, which the screen takes and drops); the letter is not taken.
    maos.numero(QStringLiteral("txtReflorestada"), QStringLiteral("12,3a45678901"));
    QCOMPARE(tela->numero(QStringLiteral("txtReflorestada"))->Text(), QStringLiteral("1.245.678.901"));
    // Backspace takes nothing off the figure. This is why the numero helper clears the field with
    // a selection and Delete.
    QTest::keyClick(tela->numero(QStringLiteral("txtReflorestada"))->txtValorMonetario(), Qt::Key_Backspace);
    QCOMPARE(tela->numero(QStringLiteral("txtReflorestada"))->Text(), QStringLiteral("1.245.678.901"));
    // Accented letters are raised to capitals too, and the apostrophe is kept.
    maos.digita(QStringLiteral("txtOrgao"), QStringLiteral("órgão d'água"));
    QCOMPARE(tela->caixa(QStringLiteral("txtOrgao"))->text(), QStringLiteral("ÓRGÃO D'ÁGUA"));
}

void TstFrmMinMeioAmb::deleteNoAcidenteMarcaAlteracao()
{
    // The Delete key clears the accident kind chosen, an edit as any typed key.
    QVERIFY(GravaMeioAmbienteMina(R1, 1, Guardado()));
    frmMinMeioAmb* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbAcidente"), QStringLiteral("Incêndio"));
    // Choosing a kind is not yet a change of the mine, because nothing has been added to its list.
    QCOMPARE(tela->OperacaoForm, 0);
    QTest::keyClick(tela->cmbAcidente()->cmbBox(), Qt::Key_Delete);
    QCOMPARE(tela->cmbAcidente()->ListIndex(), -1);
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

void TstFrmMinMeioAmb::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    const QString salvar = QStringLiteral("Salvar alterações?");
    // The answers are cast to int to match the column's type, which QFETCH requires. With "sim"
    // the save is refused for a required field left blank, so the screen stays open just as it
    // does with "cancelar".
    QTest::newRow("cancelar") << int(vbCancel) << false << QStringList{salvar};
    QTest::newRow("não") << int(vbNo) << true << QStringList{salvar};
    QTest::newRow("sim, recusada") << int(vbYes) << false
                                   << QStringList{salvar, QStringLiteral("Campo obrigatório não informado.")};
}

void TstFrmMinMeioAmb::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    frmMinMeioAmb* tela = abre();
    Maos(tela).numero(QStringLiteral("txtEsteril"), QStringLiteral("10"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(), mensagens);
    // True for all three rows: cancelling, declining and a refused save each leave the mine
    // unwritten.
    QCOMPARE(Mina(1), QStringList{kIntocada});
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstFrmMinMeioAmb)
#include "tst_frmminmeioamb.moc"
