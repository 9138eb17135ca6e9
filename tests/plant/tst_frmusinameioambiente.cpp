// The plant environment screen driven as the user drives it: opening without environment data on the report's
// plants, a plant's answers typed and stored under its owner (included, then changed), the checks' refusals, the
// quantity fields' typing, New offering the plants still to register, the delete down to the last plant, and
// leaving with changes.
#include "AjudaTela.h"
#include "BaseMaoObraUsina.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/meioambiente/frmUsinaMeioAmbiente.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// Drives the real screen on report R1 and compares three things: the screen's own state, the
// messages shown and the rows left in the database. Data go in either as keys and clicks sent
// through Maos, or through GravaMeioAmbienteUsina before the screen is opened. Usina() reads the
// outcome straight from the tables, so a storage check does not depend on what the screen
// displays. An answer to a question is set before the action that asks it, and messages pile up
// until limpa() is called.
const QString kLegenda = QStringLiteral("Meio Ambiente no Beneficiamento");
// Columns as Usina() selects them: three quantities, the four study flags, the dam. An emptied
// chapter has its flags at 0.
const QString kVazia = QStringLiteral("<null>|<null>|<null>|0|0|0|0|<null>");
// A plant never saved has null flags as well, which tells it apart from an emptied one.
const QString kIntocada = QStringLiteral("<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>");

// The first line is the plant's row, its columns joined by '|'; then comes one line per list item,
// prefixed i (impact), m (measure) or a (accident). A plant stored with Guardado() gives two
// lines: its row and "m|10".
QStringList Usina(qint64 id)
{
    // Nulls have to stay visible in this row, since 0 and "not informed" are different answers;
    // the list ids below need no such care.
    return LinhasComNulo(QStringLiteral("SELECT EfluentesLiqGerados, RejeitosSolidosGerados, AreaReflorestada, "
                                        "EstrutOrganizEIA, EstrutOrganizRIMA, EstrutOrganizPRADE, EstrutOrganizPCA, "
                                        "BarragemRejeitos FROM tb_Usina WHERE AnoBaseZev = '2008' AND IdUsina = ?"),
                         {id}) +
           Linhas(QStringLiteral("SELECT 'i', IdImpactoAmbiental FROM tb_Usina_Impacto_Ambiental WHERE AnoBaseZev = "
                                 "'2008' AND IdUsina = ? UNION ALL SELECT 'm', IdMedidaControleMonitoramento FROM "
                                 "tb_Usina_Medida_Controle_Monitoramento WHERE AnoBaseZev = '2008' AND IdUsina = ? "
                                 "UNION ALL SELECT 'a', IdAcidenteAmbiental FROM tb_Usina_Acidente_Ambiental WHERE "
                                 "AnoBaseZev = '2008' AND IdUsina = ?"),
                  {id, id, id});
}

// Enough answers for the screen to accept a later save: effluents, one measure and the dam. The
// reforested area is left unset on purpose, so it is stored as null.
MeioAmbienteUsina Guardado()
{
    MeioAmbienteUsina d;
    d.efluentes = 100;
    d.rejeitos = 2;
    d.barragem = QStringLiteral("S");
    d.listas.medidas = {10};
    return d;
}

// A list's field colour, and an option's face.
QColor Fundo(const QListWidget* lista)
{
    return lista->palette().color(QPalette::Base);
}

// A separate overload because an option is painted on the Window role, while a list's items lie on
// Base.
QColor Fundo(const QRadioButton* opcao)
{
    return opcao->palette().color(QPalette::Window);
}

// Keeps the combo's order, so comparing the result checks the sequence as well as the names
// offered.
QStringList ItensCombo(const UCComboBox* combo)
{
    QStringList itens;
    for (int i = 0; i < combo->ListCount(); ++i)
        itens << combo->list(i);
    return itens;
}

// The base drives controls by name; m keeps the typed pointer for the screen's own accessors. The
// screen is not owned and must outlive this object.
struct Maos : Teclado {
    frmUsinaMeioAmbiente* m;
    explicit Maos(frmUsinaMeioAmbiente* t) : Teclado{t}, m(t) {}
    // Replaces the field's content with keystrokes, so the screen's key handling runs as it does
    // for a user. Without the selection and Delete, typing 125 over a stored 100 would not leave
    // 125 alone.
    void numero(const QString& nome, const QString& texto) const
    {
        QLineEdit* caixa = m->numero(nome)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
    }
    // Ticks an item of a check list as a click on its box does.
    void marca(const QString& lista, int linha) const
    {
        // The row must exist: item() gives null outside the list. The state is flipped, so a
        // second call on the same row unticks it.
        QListWidgetItem* item = m->lista(lista)->item(linha);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    void acidente(const QString& nome) const
    {
        escolhe(QStringLiteral("cmbAcidente"), nome);
        clica(QStringLiteral("cmdIncluirAcidenteAmb"));
    }
};

} // namespace

// Each test gets its own program, plants and window from init(), so none depends on what another
// stored. In the checks, OperacaoForm is 0 for a stored plant shown, 1 for a new entry and 2 for a
// stored plant being changed.
class TstFrmUsinaMeioAmbiente : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemDados();
    void usinaDigitadaEGravada();
    void recusas();
    void quantidadesDigitadas();
    void novoOfereceUsinasARegistrar();
    void exclusao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    frmUsinaMeioAmbiente* abre() { return m_janela->abre<frmUsinaMeioAmbiente>(R1); }
    // Holds every message since the last limpa(), so a test that checks a second action clears the
    // earlier ones first.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    UsinasDoCapitulo m_u;
};

void TstFrmUsinaMeioAmbiente::init()
{
    // The program comes first: the plants are stored through it, and the window is built last,
    // over data already in place.
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = MontaUsinasDoCapitulo();
    // The other report's plant with data: nothing done on R1 shows or touches it.
    QVERIFY(GravaMeioAmbienteUsina(R2, m_u.outroRelatorio, Guardado()));
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmUsinaMeioAmbiente::cleanup()
{
    // Reverse of the order in init(), so the window and its screens are gone before the program
    // they run on.
    m_janela.reset();
    m_programa.reset();
}

void TstFrmUsinaMeioAmbiente::abreSemDados()
{
    frmUsinaMeioAmbiente* tela = abre();
    QCOMPARE(tela->OperacaoForm, 1);
    // The digits stand for New, Save, Delete and Undo, 1 meaning enabled. With nothing stored,
    // only Save can be used.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->grdMeioAmbiente()->vazia());
    QVERIFY(tela->cmbUsina()->isEnabled());
    // Every plant of the report, by name, the first shown.
    QCOMPARE(ItensCombo(tela->cmbUsina()), (QStringList{"USINA ALFA", "USINA BETA", "USINA D'OESTE"}));
    QCOMPARE(tela->cmbUsina()->ListIndex(), 0);
    // The plant already chosen in the combo does not count as a filled field.
    QVERIFY(tela->TodosCamposVazios());
    QListWidget* impactos = tela->lista(QStringLiteral("lstImpacto"));
    QCOMPARE(impactos->item(impactos->count() - 1)->text(), QStringLiteral("Outros"));
    QCOMPARE(tela->lista(QStringLiteral("lstMedidas"))->item(0)->text(), QStringLiteral("Sistema de gestão ambiental"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // Closing asks nothing, which shows that filling the combo and choosing its first plant on
    // opening is not taken as a change.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmUsinaMeioAmbiente::usinaDigitadaEGravada()
{
    frmUsinaMeioAmbiente* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA D'OESTE"));
    maos.numero(QStringLiteral("Txtefluentes"), QStringLiteral("1500"));
    // A typed zero is an answer and is stored as 0, unlike the area, which is left untouched and
    // stored as null.
    maos.numero(QStringLiteral("txtRejeitos"), QStringLiteral("0"));
    maos.marca(QStringLiteral("lstMedidas"), 0);
    maos.marca(QStringLiteral("lstImpacto"), 0);
    maos.clica(QStringLiteral("ChkPCA"));
    maos.clica(QStringLiteral("OptNao"));
    maos.acidente(QStringLiteral("Vazamento"));
    // Adding the same accident again is ignored, so the list still holds one item.
    maos.acidente(QStringLiteral("Vazamento"));
    QCOMPARE(tela->lista(QStringLiteral("lstAcidente"))->count(), 1);

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // Effluents 1500, rejects 0, area null, only the fourth flag (PCA) set, dam N; then the ids of
    // the one impact, measure and accident chosen.
    QCOMPARE(Usina(m_u.oeste), (QStringList{"1500|0|<null>|0|0|0|1|N", "i|1", "m|10", "a|2"}));
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmUsinaMeioAmbiente"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // DISTINCT gives a single line only if every measure row of the year carries the plant owner's
    // id.
    QCOMPARE(Linhas(QStringLiteral("SELECT DISTINCT ProprietarioCPF_CNPJ FROM tb_Usina_Medida_Controle_Monitoramento "
                                   "WHERE AnoBaseZev = '2008'")),
             QStringList{kCnpjTerceiro});
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->grdMeioAmbiente()->totalRegistros(), 1);
    // The grid shows the quantity with its thousands separator, while the table holds plain 1500.
    QCOMPARE(tela->grdMeioAmbiente()->campo(QStringLiteral("EfluentesLiqGerados")).toString(), QStringLiteral("1.500"));
    QVERIFY(!tela->cmbUsina()->isEnabled());

    // A click on a box of a stored plant is a change; its save is told as one.
    m_programa->mensagens().limpa();
    maos.clica(QStringLiteral("ChkEIA"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    // Only the fourth column, EIA, goes from 0 to 1; the other answers survive the second save.
    QCOMPARE(Usina(m_u.oeste).constFirst(), QStringLiteral("1500|0|<null>|1|0|0|1|N"));
}

void TstFrmUsinaMeioAmbiente::recusas()
{
    frmUsinaMeioAmbiente* tela = abre();
    Maos maos(tela);
    // No measure and no effluents: one message, only the measures painted.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(Fundo(tela->lista(QStringLiteral("lstMedidas"))), CorErroCampo());
    // The expected colour is asked for this very control instead of being a fixed constant.
    QCOMPARE(tela->numero(QStringLiteral("Txtefluentes"))->BackColor(),
             CorFundoCampo(tela->numero(QStringLiteral("Txtefluentes"))));
    // Ticking a measure removes the error colour at once, with no new save.
    maos.marca(QStringLiteral("lstMedidas"), 1);
    QCOMPARE(Fundo(tela->lista(QStringLiteral("lstMedidas"))),
             CorFundoCampo(tela->lista(QStringLiteral("lstMedidas"))));
    // Both quantities are filled so that the next save gets as far as the dam question.
    maos.numero(QStringLiteral("Txtefluentes"), QStringLiteral("1"));
    maos.numero(QStringLiteral("txtRejeitos"), QStringLiteral("1"));
    // The dam question unanswered: the frame and both options painted, until one is chosen.
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(Fundo(tela->opcao(QStringLiteral("OptSim"))), CorErroCampo());
    maos.clica(QStringLiteral("OptSim"));
    QVERIFY(Fundo(tela->opcao(QStringLiteral("OptSim"))) != CorErroCampo());
    // A single line with null flags: the refused saves wrote neither the plant's row nor any list
    // item.
    QCOMPARE(Usina(m_u.alfa), QStringList{kIntocada});
}

void TstFrmUsinaMeioAmbiente::quantidadesDigitadas()
{
    // With one plant stored, the screen opens on it in state 0, so the changes below can be seen
    // as a move to 2.
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.beta, Guardado()));
    frmUsinaMeioAmbiente* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 0);
    // Enter moves on and changes nothing.
    tela->numero(QStringLiteral("Txtefluentes"))->txtValorMonetario()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(tela->numero(QStringLiteral("Txtefluentes"))->txtValorMonetario(), Qt::Key_Return);
    QVERIFY(TemFoco(tela->numero(QStringLiteral("txtRejeitos"))));
    QCOMPARE(tela->OperacaoForm, 0);
    // A letter or a comma does not reach the field but is a change all the same.
    tela->numero(QStringLiteral("TxtReflorestada_Usina"))->txtValorMonetario()->setFocus(Qt::MouseFocusReason);
    maos.teclas(tela->numero(QStringLiteral("TxtReflorestada_Usina"))->txtValorMonetario(), QStringLiteral("a,"));
    QCOMPARE(tela->numero(QStringLiteral("TxtReflorestada_Usina"))->Text(), QString());
    QCOMPARE(tela->OperacaoForm, 2);
    // The decimal typed after the comma is refused with it.
    maos.numero(QStringLiteral("Txtefluentes"), QStringLiteral("125,5"));
    QCOMPARE(tela->numero(QStringLiteral("Txtefluentes"))->Text(), QStringLiteral("125"));
    // An empty area is stored as none.
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Effluents come from the typing; rejects 2 and dam S are still those of Guardado().
    QCOMPARE(Usina(m_u.beta).constFirst(), QStringLiteral("125|2|<null>|0|0|0|0|S"));
}

void TstFrmUsinaMeioAmbiente::novoOfereceUsinasARegistrar()
{
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.beta, Guardado()));
    frmUsinaMeioAmbiente* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->cmbUsina()->Text(), QStringLiteral("USINA BETA"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    maos.botao(TelaCapitulo::BotaoNovo);
    // The stored plant is left out, since New is for plants without data.
    QCOMPARE(ItensCombo(tela->cmbUsina()), (QStringList{"USINA ALFA", "USINA D'OESTE"}));
    QVERIFY(tela->TodosCamposVazios());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(tela->strOperacao(), QStringLiteral("inc"));
    QVERIFY(!tela->blnAlteraCampo);
    // In a new entry a click only marks the change: the buttons stay; a typed digit turns Undo on.
    maos.clica(QStringLiteral("ChkRIMA"));
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    maos.numero(QStringLiteral("txtRejeitos"), QStringLiteral("7"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Undo shows the list's plant again.
    maos.botao(TelaCapitulo::BotaoCancelar);
    // USINA BETA was not among the plants New offered, so Undo has to bring back the combo's
    // content as well as the fields.
    QCOMPARE(tela->cmbUsina()->Text(), QStringLiteral("USINA BETA"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->numero(QStringLiteral("txtRejeitos"))->Text(), QStringLiteral("2"));
}

void TstFrmUsinaMeioAmbiente::exclusao()
{
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.beta, Guardado()));
    frmUsinaMeioAmbiente* tela = abre();
    Maos maos(tela);
    // The answer is set beforehand because the question is asked and answered within the click.
    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), QStringList{QStringLiteral("Deseja excluir?")});
    // The plant's row and its one measure are both still there.
    QCOMPARE(Usina(m_u.beta).size(), 2);
    QCOMPARE(tela->OperacaoForm, 0);

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // The plant stays with its chapter emptied; the screen offers the first plant to register.
    QCOMPARE(Usina(m_u.beta), QStringList{kVazia});
    QVERIFY(tela->grdMeioAmbiente()->vazia());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbUsina()->isEnabled());
    QCOMPARE(tela->cmbUsina()->Text(), QStringLiteral("USINA ALFA"));
    // Usina() asks for year 2008 only, where the other report's plant has no row at all.
    QCOMPARE(Usina(m_u.outroRelatorio).size(), 0);
}

// Each row gives the answer to the question, whether the screen then closes, and the exact
// messages in order.
void TstFrmUsinaMeioAmbiente::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    const QString salvar = QStringLiteral("Salvar alterações?");
    QTest::newRow("cancelar") << int(vbCancel) << false << QStringList{salvar};
    QTest::newRow("não") << int(vbNo) << true << QStringList{salvar};
    // The dam left unanswered: the save is refused and the screen stays open.
    QTest::newRow("sim, recusada") << int(vbYes) << false
                                   << QStringList{salvar, QStringLiteral("Campo obrigatório não informado.")};
}

void TstFrmUsinaMeioAmbiente::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.beta, Guardado()));
    // Guardado() answers the dam, so the answer is taken out directly in the table; this is what
    // makes the save refuse under "sim".
    Sql(QStringLiteral("UPDATE tb_Usina SET BarragemRejeitos = NULL WHERE IdUsina = ?"), {m_u.beta});
    frmUsinaMeioAmbiente* tela = abre();
    Maos(tela).clica(QStringLiteral("ChkPCA"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(), mensagens);
    // The same for all three answers: the clicked PCA, seventh column, is still 0, whether the
    // change was dropped, kept on screen or refused.
    QCOMPARE(Usina(m_u.beta).constFirst(), QStringLiteral("100|2|<null>|0|0|0|0|<null>"));
    // Only "yes" runs the checks and paints the options; recusas() looks at OptSim, this one at
    // OptNao.
    if (resposta == vbYes)
        QCOMPARE(Fundo(tela->opcao(QStringLiteral("OptNao"))), CorErroCampo());
}

// The moc file is included after it because the Q_OBJECT class is declared in this source and not
// in a header.
QTEST_MAIN(TstFrmUsinaMeioAmbiente)
#include "tst_frmusinameioambiente.moc"
