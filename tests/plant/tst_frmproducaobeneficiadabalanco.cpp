// The mass balance screen as a user works it: plant B fed by two mines of the declarant and by the declarant's
// sale inside the perimeter (a supplier row of the raw production movement), an outside supplier added in the
// supplier dialog; the figures checked by hand, the balance saved, refused, shown again and deleted with the
// movement line resting on it; leaving with changes.
#include "AjudaTela.h"
#include "BaseBalancoMassa.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"
#include "unidades/terceiros/frmCadastroFornecedor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// Runs a query with no bound parameters and gives one text per row, the columns joined by "|", as
// in "M|1500|70|1600|100|70|5|-". With no parameters passed on, the callers write the plant's code
// into the SQL text themselves.
QStringList Unidas(const QString& sql)
{
    return linhasUnidas(Conexao(), sql, {});
}

// The keyboard and mouse helper bound to the screen under test. It keeps the typed pointer beside
// the base so that numero can reach a field by its name; the screen is not owned here.
struct Maos : Teclado {
    frmProducaoBeneficiadaBalanco* p;
    explicit Maos(frmProducaoBeneficiadaBalanco* t) : Teclado{t}, p(t) {}
    // Replaces the whole content of a numeric field as a user would: focus, select, Delete, then
    // the keys. Without the selection and the Delete the new digits would join the figure already
    // shown. The field is a composite control, so the keys go to its inner line edit.
    void numero(const char* nome, const QString& texto) const
    {
        QLineEdit* caixa = p->campo(nome)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, with init before and cleanup after each
// one, so a test starts from a freshly filled base and a new window and may change or delete rows
// freely.
class TstFrmProducaoBeneficiadaBalanco : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void balancoDigitadoGravadoEExcluido();
    void exclusaoComMovimento();
    void fornecedorCadastrado();
    void outraUsinaEsqueceCompraDaAnterior();
    void naoComFornecedorTravadoDepoisDoRegistrado();
    void ajusteZeroSemSinal();
    void balancoJaGravadoOferecido();
    void teclasEMinerioCadastrado();
    void escolhasDaNovaEMarcas();
    void gravadoComFornecedorTravado();
    void cadastroMinerioComGravadoMostrado();
    void sinalDoGravadoAnterior();
    void decimaisGuardadosRegravados();
    void listaNaNotacaoDoPrograma();

private:
    // Declared before the window, so that even without cleanup the window would be destroyed
    // first, members being destroyed in reverse order.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    // The plants' codes, filled by init. Tests use them to write rows and to find a plant's row in
    // the list.
    UsinasMov m_u;
};

// The program comes first, then the data, then the window. No screen is opened here: each test
// opens its own after adding the rows it needs, so that the screen reads them on opening.
void TstFrmProducaoBeneficiadaBalanco::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    // The last argument decides what counts as received from the declarant's own mines: the rows
    // marked "-1" and "0" make 1000 + 500 = 1500, while the one with a null mark stays out of that
    // figure.
    TransferenciaMina(m_u.b, 1, kHematitico, 1000, QStringLiteral("-1"));
    TransferenciaMina(m_u.b, 2, kHematitico, 500, QStringLiteral("0"));
    TransferenciaMina(m_u.b, 3, kHematitico, 70, QVariant());
    // The declarant's own sale of this ore to plant B, a supplier row the user may not remove. The
    // tests expect it as 70 bought.
    FornecedorTravado(m_u.b, kHematitico);
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmProducaoBeneficiadaBalanco::cleanup()
{
    // The reverse of init: the window goes with the screen in it while the program it runs on
    // still exists.
    m_janela.reset();
    m_programa.reset();
}

// Follows one balance through its whole life: typed, refused for lack of a sign, saved, then
// deleted. The database is read after the save and after the deletion, so that the screen's
// notices are not the only evidence.
void TstFrmProducaoBeneficiadaBalanco::balancoDigitadoGravadoEExcluido()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    // Plant A's two stored balances; the first one shown.
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 2);
    // The operation as the tests see it: 0 while a stored balance is shown unchanged, 1 while a
    // new one is entered, 2 once a stored one has been changed.
    QCOMPARE(tela->OperacaoForm, 0);
    // The state of the bar's buttons, one digit each: "1010" goes with a stored balance shown,
    // "0101" with a new one under way.
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA B"));
    // The ore it received comes first and chosen; the declarant's sale is its locked supplier.
    QCOMPARE(tela->cmbMinerio()->ListCount(), 1);
    QCOMPARE(tela->cmbMinerio()->ListIndex(), 0);
    QVERIFY(tela->opcao("OptSim")->isChecked());
    // LeNumero gives an optional, so a field with no readable number fails here instead of passing
    // as 0. The 1500 is the 1000 and the 500 that init transferred from mines 1 and 2.
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasProprias")->Text()), std::optional<double>(1500));
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasTerceiros")->Text()), std::optional<double>(70));
    QCOMPARE(tela->rotulo("lblQtdMinerioMinasProprias")->text(),
             QStringLiteral("Quantidade de Minério recebido de Mina(s) Própria(s):"));
    // "Não" is refused while the movement's row is there.
    m_programa->mensagens().responde({});
    maos.clica(QStringLiteral("OptNao"));
    QCOMPARE(Textos(m_programa->mensagens()),
             QStringList{QStringLiteral("Você não pode excluir seu fornecedor de minério.")});
    QVERIFY(tela->opcao("OptSim")->isChecked());

    maos.numero("txtMinerioEstoqInicial", QStringLiteral("100"));
    maos.numero("txtQtdTotalMinerio", QStringLiteral("1600"));
    // 100 + 70 + 1500 - 1600; an adjustment of 5 taken off.
    QCOMPARE(LeNumero(tela->campo("txtMinerioEstoqFinal")->Text()), std::optional<double>(70));
    // An adjustment other than 0 needs a sign, and none is chosen yet, so the save that follows
    // must be refused with the sign's message and nothing else.
    maos.numero("txtMinerioAjusteEstoque", QStringLiteral("5"));
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Soma(+) ou Subtração(-)")});
    maos.clica(QStringLiteral("OptSubtrair"));
    // The adjusted final stock has a field of its own: 70 - 5 = 65. The calculated 70 is kept
    // apart from it.
    QCOMPARE(LeNumero(tela->campo("txtMinerioEstoqueFinalReal")->Text()), std::optional<double>(65));
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Only the first message is compared. On an empty list value(0) gives an empty text, so a save
    // that says nothing fails the comparison rather than reading past the end.
    QCOMPARE(Textos(m_programa->mensagens()).value(0), QStringLiteral("Registro incluído."));
    // The final stock stored is the calculated 70, not the 65 after the adjustment. The 5 and its
    // sign go to their own columns, from which the 65 can be worked out again.
    QCOMPARE(Unidas(QStringLiteral("SELECT TipoProduto, QtdMinerioMinasProprias, QtdMinerioMinasTerceiros, "
                                   "QtdMinerioTotalTratado, EstoqueInicialMinerio, EstoqueFinalMinerio, AjusteEstoque, "
                                   "SinalAjusteEstoque FROM tb_Balanco_Massa WHERE IdUsina = ") +
                    QString::number(m_u.b)),
             QStringList{QStringLiteral("M|1500|70|1600|100|70|5|-")});
    // Saving the balance must leave the declarant's row as the single supplier, neither doubled
    // nor dropped.
    QCOMPARE(Unidas(QStringLiteral("SELECT FornecedorCPF_CNPJ FROM tb_Fornecedor_Minerio")),
             QStringList{R1.declarante});
    QCOMPARE(tela->OperacaoForm, 0);
    // Plant A's two balances and the new one.
    QCOMPARE(tela->TdbGridProdDados()->totalRegistros(), 3);
    // After the save the balance is shown as stored, and its plant and item, which tell it from
    // the others, can no longer be chosen.
    QVERIFY(!tela->cmbUsina()->isEnabled() && !tela->cmbMinerio()->isEnabled());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // Deleted: the question, then the notice; the raw production's supplier stays.
    m_programa->mensagens().limpa();
    // The answer is queued before the button is pressed because the question comes up while the
    // press is being handled.
    m_programa->mensagens().responde({platform::vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Unidas(QStringLiteral("SELECT COUNT(*) FROM tb_Balanco_Massa")), QStringList{QStringLiteral("2")});
    QCOMPARE(Unidas(QStringLiteral("SELECT FornecedorCPF_CNPJ FROM tb_Fornecedor_Minerio")),
             QStringList{R1.declarante});
}

// Plant A's ore feeds a movement line: the deletion dialog of kind 10 decides; cancelled, nothing goes;
// confirmed, the line, the balance and its user's suppliers go.
void TstFrmProducaoBeneficiadaBalanco::exclusaoComMovimento()
{
    // The movement line has the same owner, plant, ore and type as plant A's ore balance. That
    // match is what turns the plain question of the first test into the deletion dialog.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), m_u.a},
                              {QStringLiteral("IdMinerio"), kHematitico},
                              {QStringLiteral("IdProdutoBeneficiado"), kSinter},
                              {QStringLiteral("TipoProduto"), QStringLiteral("M")}});
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    int linha = 0;
    // The row is looked up by its ore code, so the test does not depend on the order in which the
    // list shows plant A's two balances.
    while (lista->campo(linha, QStringLiteral("IdMinerio")).toLongLong() != kHematitico)
        ++linha;
    maos.clicaLinha(linha);
    QCOMPARE(tela->cmbMinerio()->ItemData(0), kHematitico);
    // One deletion attempt, confirmed or cancelled in the dialog. The messages are cleared at the
    // start, so that what is read afterwards belongs to this attempt alone.
    const auto exclui = [&](bool confirma) {
        m_programa->mensagens().limpa();
        m_programa->mensagens().responde({platform::vbYes});
        // The handler is set before the deletion starts because the modal dialog holds up the call
        // until it is closed; the handler does its click while the dialog is open. The cast makes
        // sure the dialog shown is the deletion one.
        AoMostrarModal(
            m_janela.get(),
            [confirma](QWidget* modal) {
                auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
                QVERIFY(dialogo);
                QTest::mouseClick(confirma ? dialogo->cmdConfirmarExclusao() : dialogo->cmdCancelar(), Qt::LeftButton);
            },
            true);
        tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir);
    };
    exclui(false);
    // The kind and the item were set for the dialog and can still be read after it is cancelled.
    // The item joins the owner, the plant's name and the ore's text with "*".
    QCOMPARE(g.gintTipoExclusao, 10);
    QCOMPARE(g.gstrItemExclusao, kDonoMov + QStringLiteral("*USINA A*") + tela->cmbMinerio()->Text());
    QCOMPARE(Unidas(QStringLiteral("SELECT COUNT(*) FROM tb_Balanco_Massa")), QStringList{QStringLiteral("2")});
    exclui(true);
    // The last message is the one that counts, since a question may come before it.
    QCOMPARE(Textos(m_programa->mensagens()).constLast(), QStringLiteral("Registro excluído."));
    // Of plant A's two balances only the product one is left: the deletion goes by plant and item,
    // not by plant alone.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdMinerio FROM tb_Balanco_Massa")),
             QStringList{QString::number(kGranulado)});
    // The condition lets every row through, so the whole movement table must be empty. The line
    // written above was its only one.
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), QStringLiteral("1 = 1")), 0);
}

// Plant A's product balance, nothing bought: "Sim", the supplier dialog left at once changes nothing; a supplier
// registered there sets the quantity bought and is stored with the balance.
void TstFrmProducaoBeneficiadaBalanco::fornecedorCadastrado()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    int linha = 0;
    while (lista->campo(linha, QStringLiteral("IdMinerio")).toLongLong() != kGranulado)
        ++linha;
    maos.clicaLinha(linha);
    // A stored balance with nothing bought is shown with "Não" chosen, and the supplier button
    // stays off until "Sim" is.
    QVERIFY(tela->opcao("OptNao")->isChecked());
    QVERIFY(!tela->cmdCadastrarFornecedor()->isEnabled());
    maos.clica(QStringLiteral("OptSim"));
    // Choosing "Sim" is already a change, so the stored balance passes from shown (0) to being
    // changed (2).
    QCOMPARE(tela->OperacaoForm, 2);
    // The first visit closes the dialog without touching it. The handler has to be in place before
    // the click that opens the dialog, since the click does not come back until the dialog is
    // closed.
    AoMostrarModal(
        m_janela.get(), [](QWidget* modal) { qobject_cast<frmCadastroFornecedor*>(modal)->cmdRetornar_Click(); }, true);
    maos.clica(QStringLiteral("cmdCadastrarFornecedor"));
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasTerceiros")->Text()), std::optional<double>(0));

    AoMostrarModal(
        m_janela.get(),
        [](QWidget* modal) {
            auto* dialogo = qobject_cast<frmCadastroFornecedor*>(modal);
            QVERIFY(dialogo);
            // Focus takes effect only in an active window. Without this wait the focus and the Tab
            // below might not act on the fields as they do for a user.
            QApplication::setActiveWindow(dialogo);
            QVERIFY(QTest::qWaitForWindowActive(dialogo));
            auto* id = dialogo->findChild<QLineEdit*>(QStringLiteral("txtCPFCNPJ"));
            id->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(id, QStringLiteral("33000000000140"));
            // Tab leaves the identifier field as a user would, so that whatever the dialog does on
            // leaving it happens before the name is typed.
            QTest::keyClick(id, Qt::Key_Tab);
            auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("txtNomeFornecedor"));
            nome->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(nome, QStringLiteral("TERCEIRO"));
            // The state is chosen first, then the municipality, and the include button adds the
            // municipality to the supplier. The municipality's row is looked for in the database
            // at the end.
            EscolheNaLista(dialogo->findChild<UCComboBox*>(QStringLiteral("cmbDBUFPJ")), QStringLiteral("MG"),
                           Qt::MatchStartsWith, true);
            EscolheNaLista(dialogo->findChild<UCComboBox*>(QStringLiteral("cmbDBMunicipioPJ")),
                           QStringLiteral("Mariana"), Qt::MatchStartsWith, true);
            QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("cmdIncluirMunicipio")), Qt::LeftButton);
            QLineEdit* qtd =
                dialogo->findChild<ValorMonetario*>(QStringLiteral("txtQtdProdBruto"))->txtValorMonetario();
            qtd->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(qtd, QStringLiteral("12"));
            // The supplier is saved before the dialog is left. Going back also ends the modal
            // call, which lets the click on the supplier button return and the checks below run.
            BotaoBarra(dialogo->Toolbarforneceminerio(), frmCadastroFornecedor::BotaoSalvar)->trigger();
            dialogo->cmdRetornar_Click();
        },
        true);
    maos.clica(QStringLiteral("cmdCadastrarFornecedor"));
    // The quantity bought is not typed on this screen: it comes from the supplier registered in
    // the dialog, here 12.
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasTerceiros")->Text()), std::optional<double>(12));
    // Clears what the dialog's own save may have reported, so that the first message read below is
    // the balance's.
    m_programa->mensagens().limpa();
    maos.numero("txtQtdTotalMinerio", QStringLiteral("10"));
    maos.numero("txtMinerioEstoqInicial", QStringLiteral("0"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()).value(0), QStringLiteral("Registro alterado."));
    // The supplier takes the balance's plant and type, here "P" for a product. The final 1 is
    // PermiteAlteracao, the value a supplier registered by the user gets.
    QCOMPARE(Unidas(QStringLiteral("SELECT FornecedorCPF_CNPJ, TipoProduto, Quantidade, PermiteAlteracao FROM "
                                   "tb_Fornecedor_Minerio WHERE IdUsina = ") +
                    QString::number(m_u.a)),
             QStringList{kCnpjTerceiro + QStringLiteral("|P|12|1")});
    // The municipality is kept in a table of its own, so it is checked separately from the
    // supplier's row.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdMunicipio FROM tb_Fornecedor_Minerio_Municipio WHERE IdUsina = ") +
                    QString::number(m_u.a)),
             QStringList{QString::number(kMariana)});
    QCOMPARE(Unidas(QStringLiteral("SELECT QtdMinerioMinasTerceiros FROM tb_Balanco_Massa WHERE IdMinerio = 1")),
             QStringList{QStringLiteral("12")});
}

// A new balance: plant B brings the raw production's supplier (bought 70, "Sim"); the user turns to plant C and
// the first item of its catalogue, which nobody sold: the purchase of B's ore must not stay on screen to be stored for
// it.
void TstFrmProducaoBeneficiadaBalanco::outraUsinaEsqueceCompraDaAnterior()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA B"));
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasTerceiros")->Text()), std::optional<double>(70));
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA C"));
    QVERIFY(tela->cmbMinerio()->ListCount() > 0);
    maos.escolhe(QStringLiteral("cmbMinerio"), tela->cmbMinerio()->cmbBox()->itemText(0));
    // An empty field and a 0 both mean that nothing was bought, so either is accepted here.
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasTerceiros")->Text()).value_or(0), 0.0);
    // Only "Sim" is checked. "Não" is not required, since the question may stand unanswered for
    // the new plant.
    QVERIFY(!tela->opcao("OptSim")->isChecked());
    QVERIFY(!tela->cmdCadastrarFornecedor()->isEnabled());
    // The supplier list in memory has to be emptied as well as the field: plant B's supplier left
    // there would still belong to the balance being entered for plant C.
    QCOMPARE(tela->fornecedores().matriz.quantidade(), 0);
}

// Plant B's stored balance bought 70 from the declarant and 12 from a supplier the user registered first; the raw
// production movement wrote its row again since, so it comes after the user's in the table. "Não" is still
// refused and nothing is cleared.
void TstFrmProducaoBeneficiadaBalanco::naoComFornecedorTravadoDepoisDoRegistrado()
{
    // The 82 bought is the declarant's 70 plus the user's 12, so the stored figure agrees with the
    // two suppliers written below.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                                                  {QStringLiteral("IdUsina"), m_u.b},
                                                                  {QStringLiteral("IdMinerio"), kHematitico},
                                                                  {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                                                                  {QStringLiteral("QtdMinerioMinasTerceiros"), 82}});
    // The row init wrote has to go, so that the locked supplier can be written again after the
    // user's. The municipalities are deleted first because they hang on the suppliers.
    for (const char* tabela : {"tb_Fornecedor_Minerio_Municipio", "tb_Fornecedor_Minerio"})
        QCOMPARE(erroAoExecutar(Conexao(), QStringLiteral("DELETE FROM ") + QLatin1String(tabela)), QString());
    RelatorioTeste(R1).linha(QStringLiteral("tb_Fornecedor_Minerio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), m_u.b},
                              {QStringLiteral("IdMinerio"), kHematitico},
                              {QStringLiteral("FornecedorCPF_CNPJ"), kOutroFornecedor},
                              {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                              {QStringLiteral("NomeFornecedor"), QStringLiteral("OUTRO")},
                              {QStringLiteral("Quantidade"), 12},
                              {QStringLiteral("PermiteAlteracao"), 1}});
    // Written last on purpose: a check that looked only at the first supplier would find the
    // user's and let "Não" through.
    FornecedorTravado(m_u.b, kHematitico);
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    int linha = 0;
    while (lista->campo(linha, QStringLiteral("IdUsina")).toLongLong() != m_u.b)
        ++linha;
    maos.clicaLinha(linha);
    QVERIFY(tela->opcao("OptSim")->isChecked());
    QVERIFY(tela->fornecedores().existeFornecedor);
    // Confirms the order this test rests on: the locked supplier is the second of the two, at
    // index 1.
    QVERIFY(tela->fornecedores().matriz(1).travada());
    m_programa->mensagens().limpa();
    // A Yes stands ready in case the screen asks whether to drop the suppliers. Were the refusal
    // missing, that answer would let them be cleared and the checks below would fail.
    m_programa->mensagens().responde({platform::vbYes});
    maos.clica(QStringLiteral("OptNao"));
    QCOMPARE(Textos(m_programa->mensagens()),
             QStringList{QStringLiteral("Você não pode excluir seu fornecedor de minério.")});
    QVERIFY(tela->opcao("OptSim")->isChecked());
    // Both suppliers remain in memory, the user's included: the refusal comes before anything is
    // removed.
    QCOMPARE(tela->fornecedores().matriz.quantidade(), 2);
}

// An adjustment of 0 is no adjustment: its sign options are off, and the save takes it without one.
void TstFrmProducaoBeneficiadaBalanco::ajusteZeroSemSinal()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA B"));
    maos.numero("txtMinerioEstoqInicial", QStringLiteral("100"));
    maos.numero("txtQtdTotalMinerio", QStringLiteral("1600"));
    maos.numero("txtMinerioAjusteEstoque", QStringLiteral("0"));
    // The options go off on the figure 0 itself, although the field has been filled in.
    QVERIFY(!tela->opcao("OptSomar")->isEnabled() && !tela->opcao("OptSubtrair")->isEnabled());
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The whole list is compared, so a complaint about the missing sign, which an adjustment of 5
    // does bring, would fail here.
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro incluído.")});
    // ifnull writes the word for a missing sign, so that a null can be told from an empty text in
    // the joined row.
    QCOMPARE(Unidas(QStringLiteral("SELECT AjusteEstoque, ifnull(SinalAjusteEstoque, 'null') FROM tb_Balanco_Massa "
                                   "WHERE IdUsina = ") +
                    QString::number(m_u.b)),
             QStringList{QStringLiteral("0|null")});
}

// A new balance whose plant and item were stored meanwhile (the item list was read before): leaving the item list
// offers the stored balance; No starts a new balance, Yes shows the stored one.
void TstFrmProducaoBeneficiadaBalanco::balancoJaGravadoOferecido()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    // Brings the screen to the point where only the item list has to be left. It stores nothing
    // itself; gravadoPorOutro does that afterwards. The messages are cleared last, so that only
    // what leaving the list brings is read.
    const auto novoComOutroGravado = [&] {
        maos.botao(TelaCapitulo::BotaoNovo);
        maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA B"));
        QCOMPARE(tela->cmbMinerio()->ItemData(tela->cmbMinerio()->ListIndex()), kHematitico);
        tela->cmbMinerio()->cmbBox()->setFocus(Qt::TabFocusReason);
        m_programa->mensagens().limpa();
    };
    // Moving the focus to another field is what leaves the item list, and leaving it is what makes
    // the screen look for a stored balance.
    const auto sai = [&] { tela->campo("txtQtdTotalMinerio")->txtValorMonetario()->setFocus(Qt::TabFocusReason); };

    const QString pergunta =
        QStringLiteral("Alimentação/Balanço de massa da usina existente, deseja carregar os dados?");
    // Writes straight to the database, behind the screen's back, a balance with the same plant and
    // item as the one being entered. The 1234 serves to recognise it when it is shown.
    const auto gravadoPorOutro = [&] {
        RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"),
                                 {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                  {QStringLiteral("IdUsina"), m_u.b},
                                  {QStringLiteral("IdMinerio"), kHematitico},
                                  {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                                  {QStringLiteral("QtdMinerioTotalTratado"), 1234},
                                  {QStringLiteral("EstoqueInicialMinerio"), 10}});
    };

    // Nothing stored: leaving asks nothing.
    novoComOutroGravado();
    sai();
    QVERIFY(Textos(m_programa->mensagens()).isEmpty());

    novoComOutroGravado();
    gravadoPorOutro();
    // Queued before the list is left, because the question is asked during the change of focus.
    m_programa->mensagens().responde({platform::vbNo});
    sai();
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{pergunta});
    // After No the screen is still entering a new balance, with the plant open to choice and its
    // list at the first entry.
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->cmbUsina()->isEnabled());
    QCOMPARE(tela->cmbUsina()->ListIndex(), 0);

    // The row goes before the next round, so that the item list is again read while nothing is
    // stored for plant B.
    QCOMPARE(erroAoExecutar(Conexao(), QStringLiteral("DELETE FROM tb_Balanco_Massa WHERE IdUsina = ?"), {m_u.b}),
             QString());
    novoComOutroGravado();
    gravadoPorOutro();
    m_programa->mensagens().responde({platform::vbYes});
    sai();
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{pergunta});
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // The 1234 typed nowhere on this screen proves that the figures come from the stored row.
    QCOMPARE(LeNumero(tela->campo("txtQtdTotalMinerio")->Text()), std::optional<double>(1234));
    // Called without a row number, campo reads the list's current row: the list has moved to the
    // balance shown.
    QCOMPARE(tela->TdbGridProdDados()->campo(QStringLiteral("IdUsina")).toLongLong(), m_u.b);
    QVERIFY(!tela->cmbMinerio()->isEnabled() && !tela->cmdCadastrarMinerio()->isEnabled());
    // Closing asks nothing: the stored balance is shown unchanged.
    m_programa->mensagens().limpa();
    QVERIFY(tela->close());
    QVERIFY(Textos(m_programa->mensagens()).isEmpty());
}

// Enter in the lists and the sign options moves on and changes nothing; the ore catalogue button, off while a
// stored balance is shown, adds an ore that the refilled list then holds chosen.
void TstFrmProducaoBeneficiadaBalanco::teclasEMinerioCadastrado()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    // On opening, the screen shows a stored balance, whose item cannot be changed, so the ore
    // catalogue is out of reach until a new one is started.
    QVERIFY(!tela->cmdCadastrarMinerio()->isEnabled());
    QCOMPARE(tela->cmdCadastrarMinerio()->toolTip(), QStringLiteral("Cadastrar Minério"));
    maos.botao(TelaCapitulo::BotaoNovo);
    QVERIFY(tela->cmdCadastrarMinerio()->isEnabled());
    tela->cmbUsina()->cmbBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->cmbUsina()->cmbBox(), Qt::Key_Return);
    // The lists are composite controls and the focus lands on a widget inside them, so the test
    // asks whether the list contains the focused widget.
    QVERIFY(tela->cmbMinerio()->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(!tela->blnAlteraCampo);

    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA C"));
    // An adjustment other than 0 turns the sign options on. Off, as they are for 0, they could not
    // take the focus that the Enter test below needs.
    maos.numero("txtMinerioAjusteEstoque", QStringLiteral("5"));
    QLineEdit* inicial = tela->campo("txtMinerioEstoqInicial")->txtValorMonetario();
    inicial->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inicial, Qt::Key_Return);
    QVERIFY(!inicial->hasFocus());
    QRadioButton* somar = tela->opcao("OptSomar");
    somar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(somar, Qt::Key_Return);
    QVERIFY(!somar->hasFocus());
    // Enter on the option only moves on. Had it chosen "+", a user passing through the fields
    // would have set a sign without meaning to.
    QVERIFY(!somar->isChecked());

    // Plant C received nothing: its list is the catalogue, which the dialog refills with the new ore chosen.
    const int antes = tela->cmbMinerio()->ListCount();
    QTest::mouseClick(tela->cmdCadastrarMinerio(), Qt::LeftButton);
    // The dialog is not modal, so the click returns at once and the dialog is looked for among the
    // visible top-level windows. The QPointer turns null by itself once the dialog is destroyed.
    QPointer<frmCadastroMinerio> dialogo;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmCadastroMinerio*>(janela); d && d->isVisible())
            dialogo = d;
    QVERIFY(dialogo);
    QVERIFY(dialogo->isVisible() && !dialogo->isModal());
    dialogo->caixaNome()->setText(QStringLiteral("CAULIM"));
    dialogo->cmbUnidade()->setCurrentText(QStringLiteral("t"));
    dialogo->cmdSalvar()->click();
    // Keeps the event loop running until the dialog is gone, which takes some time after the click
    // on save.
    QTRY_VERIFY(dialogo.isNull());
    const qint64 id =
        escalar(Conexao(), QStringLiteral("SELECT IdMinerio FROM tb_Minerio WHERE DescMinerio = 'CAULIM'"))
            .toLongLong();
    QVERIFY(id >= 583);
    // The refilled list has exactly one more item, so nothing was lost or repeated, and the new
    // ore is found by its code, not by its position.
    QCOMPARE(tela->cmbMinerio()->ListCount(), antes + 1);
    QCOMPARE(tela->cmbMinerio()->ItemData(tela->cmbMinerio()->ListIndex()), id);
    // The unit beside the quantity follows the chosen ore, here the "t" given in the dialog.
    QCOMPARE(tela->rotulo("lblUndTotalMinerio")->text(), QStringLiteral("t"));
}

// A new balance's plant chosen by the user is a change; with no item chosen the captions
// are the product's; the marks of a refused save go when the user answers what was refused.
void TstFrmProducaoBeneficiadaBalanco::escolhasDaNovaEMarcas()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    int linha = 0;
    while (lista->campo(linha, QStringLiteral("IdMinerio")).toLongLong() != kHematitico)
        ++linha;
    // An ore balance is shown first so that the captions say "Minério". The product captions
    // expected later then prove that they were changed, not just left as they were.
    maos.clicaLinha(linha);
    QCOMPARE(tela->rotulo("lblQtdMinerioTerceiros")->text(),
             QStringLiteral("Quantidade de Minério adquirido de Terceiros:"));

    maos.botao(TelaCapitulo::BotaoNovo);
    // Starting a new balance is not a change by itself; choosing the plant is, as checked two
    // lines below.
    QVERIFY(!tela->blnAlteraCampo);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA C"));
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Plant C received nothing, so no item is chosen for the user, unlike plant B, whose received
    // ore comes chosen.
    QCOMPARE(tela->cmbMinerio()->ListIndex(), -1);
    QVERIFY(tela->cmbMinerio()->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(tela->rotulo("lblQtdMinerioMinasProprias")->text(),
             QStringLiteral("Quantidade de Produto recebido de outra(s) Usina(s):"));
    QCOMPARE(tela->rotulo("lblQtdMinerioTerceiros")->text(),
             QStringLiteral("Quantidade de Produto adquirido de Terceiros:"));
    QCOMPARE(tela->rotulo("lblQtdTotalMinerio")->text(),
             QStringLiteral("Quantidade de Produto submetido a Tratamento nesta Usina:"));

    maos.escolhe(QStringLiteral("cmbMinerio"), tela->cmbMinerio()->cmbBox()->itemText(0));
    // The quantities are filled in and nobody has answered whether ore was bought from third
    // parties: that question is what the save refuses.
    maos.numero("txtQtdTotalMinerio", QStringLiteral("10"));
    maos.numero("txtMinerioEstoqInicial", QStringLiteral("50"));
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    // The question, its two answers and the caption of the quantity bought are marked together and
    // must be cleared together. The name is printed on failure to tell which of them was wrong.
    const QStringList pergunta{QStringLiteral("lblTambemTerceiros"), QStringLiteral("OptSim"), QStringLiteral("OptNao"),
                               QStringLiteral("lblQtdMinerioTerceiros")};
    for (const QString& nome : pergunta)
        QVERIFY2(tela->Marcas().marcado(tela->findChild<QWidget*>(nome)), qPrintable(nome));
    maos.clica(QStringLiteral("OptNao"));
    for (const QString& nome : pergunta)
        QVERIFY2(!tela->Marcas().marcado(tela->findChild<QWidget*>(nome)), qPrintable(nome));

    // A second refusal, now for the sign. The first one is out of the way, since "Não" has been
    // answered.
    maos.numero("txtMinerioAjusteEstoque", QStringLiteral("5"));
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Soma(+) ou Subtração(-)")});
    QVERIFY(tela->Marcas().marcado(tela->opcao("OptSomar")));
    maos.clica(QStringLiteral("OptSubtrair"));
    // Choosing one sign clears the mark from both options, as they answer the same requirement.
    QVERIFY(!tela->Marcas().marcado(tela->opcao("OptSomar")) && !tela->Marcas().marcado(tela->opcao("OptSubtrair")));
    // Marking and clearing must leave the option with its own font.
    QCOMPARE(tela->opcao("OptSomar")->font().family(), QStringLiteral("Arial Black"));
}

// Plant B's stored balance bought nothing; the raw production movement has since sold it ore (its locked supplier):
// the balance is shown with the purchase the suppliers give, "Sim" chosen and the supplier button on.
void TstFrmProducaoBeneficiadaBalanco::gravadoComFornecedorTravado()
{
    // The balance says 0 bought while the supplier table holds init's locked row of 70, so the two
    // sources disagree on purpose.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                                                  {QStringLiteral("IdUsina"), m_u.b},
                                                                  {QStringLiteral("IdMinerio"), kHematitico},
                                                                  {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                                                                  {QStringLiteral("QtdMinerioMinasTerceiros"), 0},
                                                                  {QStringLiteral("EstoqueInicialMinerio"), 5}});
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    int linha = 0;
    while (lista->campo(linha, QStringLiteral("IdUsina")).toLongLong() != m_u.b)
        ++linha;
    maos.clicaLinha(linha);
    // Showing 70 in place of the stored 0 does not count as a change by the user: the operation
    // stays 0 and the buttons stay those of a stored balance.
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(tela->opcao("OptSim")->isChecked());
    QVERIFY(tela->cmdCadastrarFornecedor()->isEnabled());
    QCOMPARE(LeNumero(tela->campo("txtQtdMinerioMinasTerceiros")->Text()), std::optional<double>(70));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// The ore catalogue dialog, opened for a new balance, is saved while a stored balance is shown: the stored
// balance's item list, off, is left as it is.
void TstFrmProducaoBeneficiadaBalanco::cadastroMinerioComGravadoMostrado()
{
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    // The dialog does not block the screen, so it can stay open while the user turns to another
    // balance. That is the situation this test sets up.
    QTest::mouseClick(tela->cmdCadastrarMinerio(), Qt::LeftButton);
    QPointer<frmCadastroMinerio> dialogo;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmCadastroMinerio*>(janela); d && d->isVisible())
            dialogo = d;
    QVERIFY(dialogo);
    maos.clicaLinha(1);
    QCOMPARE(tela->OperacaoForm, 0);
    // Text and code are both kept from before the save, to show afterwards that neither the list's
    // content nor its choice was touched.
    const QString item = tela->cmbMinerio()->Text();
    const qint64 codigo = tela->cmbMinerio()->ItemData(tela->cmbMinerio()->ListIndex());
    dialogo->caixaNome()->setText(QStringLiteral("CAULIM"));
    dialogo->cmbUnidade()->setCurrentText(QStringLiteral("t"));
    dialogo->cmdSalvar()->click();
    QTRY_VERIFY(dialogo.isNull());
    // Shows that the ore really was saved. Otherwise the unchanged list below could simply mean
    // that nothing had happened.
    QCOMPARE(escalar(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Minerio WHERE DescMinerio = 'CAULIM'")).toInt(),
             1);
    QCOMPARE(tela->cmbMinerio()->Text(), item);
    QCOMPARE(tela->cmbMinerio()->ItemData(tela->cmbMinerio()->ListIndex()), codigo);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// Plant A's ore balance subtracts its adjustment of 5, its product balance has an adjustment of 5 with no sign:
// moving from the first to the second shows no sign, and a save of the second stores none.
void TstFrmProducaoBeneficiadaBalanco::sinalDoGravadoAnterior()
{
    // The CASE has no ELSE, so the item other than the ore gets a null sign. The stocks agree with
    // each other: 10 - 1 = 9.
    QCOMPARE(erroAoExecutar(Conexao(),
                            QStringLiteral("UPDATE tb_Balanco_Massa SET AjusteEstoque = 5, EstoqueInicialMinerio = 10, "
                                           "QtdMinerioTotalTratado = 1, EstoqueFinalMinerio = 9, SinalAjusteEstoque = "
                                           "CASE IdMinerio WHEN ? THEN '-' END WHERE IdUsina = ?"),
                            {kHematitico, m_u.a}),
             QString());
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    // Finds a balance's row by its item code, as this test goes from one of plant A's balances to
    // the other.
    const auto linhaDe = [&](qint64 item) {
        int linha = 0;
        while (lista->campo(linha, QStringLiteral("IdMinerio")).toLongLong() != item)
            ++linha;
        return linha;
    };
    maos.clicaLinha(linhaDe(kHematitico));
    QVERIFY(tela->opcao("OptSubtrair")->isChecked());
    maos.clicaLinha(linhaDe(kGranulado));
    QVERIFY(!tela->opcao("OptSubtrair")->isChecked() && !tela->opcao("OptSomar")->isChecked());
    // Without a sign the adjustment of 5 is left out and the final stock stays 9. The previous
    // balance's "-" carried over would give 4.
    QCOMPARE(LeNumero(tela->campo("txtMinerioEstoqueFinalReal")->Text()), std::optional<double>(9));
}

// The fields show whole units. Plant B's balance was stored with decimals and its mines sent it 1.500,25: a save
// after the sign alone changed writes every figure back as stored, the received quantity equal to the transfers;
// a typed initial stock replaces that one figure only, the final stock worked out from the exact others.
void TstFrmProducaoBeneficiadaBalanco::decimaisGuardadosRegravados()
{
    // Mine 1 now sends 1000.25, which with mine 2's 500 makes the 1500.25 stored below: the
    // transfers and the balance agree to the decimal.
    QCOMPARE(erroAoExecutar(Conexao(),
                            QStringLiteral("UPDATE tb_Minerio_Transferencia_Usina SET Quantidade = 1000.25 WHERE "
                                           "IdUsina = ? AND IdMina = 1"),
                            {m_u.b}),
             QString());
    // The figures add up exactly: 100.7 + 1500.25 + 70 - 1600.4 = 70.55. A final stock rebuilt
    // from rounded figures would therefore show up as a difference.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), m_u.b},
                              {QStringLiteral("IdMinerio"), kHematitico},
                              {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                              {QStringLiteral("QtdMinerioMinasProprias"), 1500.25},
                              {QStringLiteral("QtdMinerioMinasTerceiros"), 70},
                              {QStringLiteral("QtdMinerioTotalTratado"), 1600.4},
                              {QStringLiteral("EstoqueInicialMinerio"), 100.7},
                              {QStringLiteral("EstoqueFinalMinerio"), 70.55},
                              {QStringLiteral("AjusteEstoque"), 2.4},
                              {QStringLiteral("SinalAjusteEstoque"), QStringLiteral("-")}});
    // Reads the balance as it stands at each call, to be used after both saves. The final stock is
    // rounded to six places because a sum of such decimals can carry a tiny binary error.
    const auto linha = [this] {
        return Unidas(
            QStringLiteral("SELECT QtdMinerioMinasProprias, QtdMinerioMinasTerceiros, QtdMinerioTotalTratado, "
                           "EstoqueInicialMinerio, ROUND(EstoqueFinalMinerio, 6), AjusteEstoque, "
                           "SinalAjusteEstoque FROM tb_Balanco_Massa WHERE IdUsina = ") +
            QString::number(m_u.b));
    };
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    Maos maos(tela);
    GradeLista* lista = tela->TdbGridProdDados();
    int n = 0;
    while (lista->campo(n, QStringLiteral("IdUsina")).toLongLong() != m_u.b)
        ++n;
    maos.clicaLinha(n);
    // The field shows 1.600 for the stored 1600.4, so a save that read the screen's text would
    // lose the 0.4.
    QCOMPARE(tela->campo("txtQtdTotalMinerio")->txtValorMonetario()->text(), QStringLiteral("1.600"));
    QVERIFY(tela->opcao("OptSubtrair")->isEnabled());

    maos.clica(QStringLiteral("OptSomar"));
    // 70.55 + 2.4 = 72.95, shown as 73 in whole units.
    QCOMPARE(tela->campo("txtMinerioEstoqueFinalReal")->txtValorMonetario()->text(), QStringLiteral("73"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Only the sign differs from what was stored; the decimals the screen does not show are all
    // still there.
    QCOMPARE(linha(), QStringList{QStringLiteral("1500.25|70|1600.4|100.7|70.55|2.4|+")});

    maos.numero("txtMinerioEstoqInicial", QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // 100 + 1500.25 + 70 - 1600.4 = 69.85. Worked out from the whole units on screen it would have
    // been 70. The typed 100 takes the place of 100.7 and the other figures keep their decimals.
    QCOMPARE(linha(), QStringList{QStringLiteral("1500.25|70|1600.4|100|69.85|2.4|+")});
}

// The list shows the stored figures in the program's notation: no "2,088E+06", no bare "30000".
void TstFrmProducaoBeneficiadaBalanco::listaNaNotacaoDoPrograma()
{
    // Figures large enough to need thousands separators, one with a half to bring out the decimal
    // comma, and zeros that must appear as "0" and not as blanks.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                                                  {QStringLiteral("IdUsina"), m_u.b},
                                                                  {QStringLiteral("IdMinerio"), kHematitico},
                                                                  {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                                                                  {QStringLiteral("QtdMinerioMinasProprias"), 2088000},
                                                                  {QStringLiteral("QtdMinerioMinasTerceiros"), 0},
                                                                  {QStringLiteral("QtdMinerioTotalTratado"), 2050000},
                                                                  {QStringLiteral("EstoqueInicialMinerio"), 30000},
                                                                  {QStringLiteral("EstoqueFinalMinerio"), 68000.5},
                                                                  {QStringLiteral("AjusteEstoque"), 0}});
    auto* tela = m_janela->abre<frmProducaoBeneficiadaBalanco>(R1);
    GradeLista* lista = tela->TdbGridProdDados();
    int n = 0;
    while (lista->campo(n, QStringLiteral("IdUsina")).toLongLong() != m_u.b)
        ++n;
    // Reads the texts the list holds rather than single fields. The first two columns are left out
    // and the six figures compared in the order shown.
    QCOMPARE(lista->tabela().linhas.at(n).mid(2),
             (QStringList{"2.088.000", "0", "2.050.000", "30.000", "68.000,5", "0"}));
}

// Supplies main with the QApplication that widgets need. The moc include after it is required
// because a class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TstFrmProducaoBeneficiadaBalanco)
#include "tst_frmproducaobeneficiadabalanco.moc"
