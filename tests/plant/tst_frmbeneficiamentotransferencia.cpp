// The dialog of a beneficiated line's transfers to other plants, driven as the user drives it: the plants offered
// (never the line's own), a transfer added, changed and removed in the movement screen's list, the refusals, a plant
// chosen again (recovered or given up), the keys the quantity takes, a plant registered from the dialog; and the
// movement screen storing the transfers typed in the dialog with its line.
#include "AjudaTela.h"
#include "BaseMovimentoBeneficiado.h"
#include "ConsultasTeste.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeFlex.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/movimento/GravacaoBeneficiada.h"
#include "plant/movimento/frmBeneficiamentoTransferencia.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;
using namespace zev::usina;

namespace {

using Dialogo = frmBeneficiamentoTransferencia;
// The caption serves twice: as the window's own title and as the title of the messages the dialog
// shows, so the tests compare both with this one text.
const QString kTitulo = QStringLiteral("Dados de Transferência para Tratamento e/ou Transformação em outra Usina");

// The plant is matched by the beginning of its text in the list, so the name passed must single
// out one offered plant: with both "USINA B" and "USINA BETA" offered, "USINA B" would begin both.
void Escolhe(Dialogo* d, const QString& usina)
{
    EscolheNaLista(d->cmbUsina()->cmbBox(), usina, Qt::MatchStartsWith, false);
}

// Goes through real key events instead of setting the text, so that the box's key filter and the
// dialog's reaction to typing both run. The keys replace what the box holds: everything is
// selected and deleted first.
void DigitaQuantidade(Dialogo* d, const QString& teclas)
{
    QLineEdit* caixa = d->txtQuantidade()->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, teclas);
}

// One digit per button, in the order New, Save, Delete, Cancel, 1 when enabled. "0100" is a new
// transfer still untouched, "1010" a stored one being browsed, "0101" an entry or change under
// way.
QString Barra(const Dialogo* d)
{
    QString estado;
    for (int b :
         {MaquinaModos::BotaoNovo, MaquinaModos::BotaoSalvar, MaquinaModos::BotaoExcluir, MaquinaModos::BotaoCancelar})
        estado += d->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return estado;
}

// One "plant|quantity" text per transfer, in list order, so a single comparison covers content,
// count and order. The destination's number and owner are not in it; a test that depends on them
// checks them apart.
QStringList Lista(const MatrizTransfBeneficiada& m)
{
    QStringList linhas;
    for (const TransferenciaBeneficiada& t : m)
        linhas << t.descUsina + QLatin1Char('|') + QString::number(t.quantidade);
    return linhas;
}

} // namespace

// Qt Test runs the private slots of one single object, calling init and cleanup around each test,
// and around each row of a test that has a function of the same name ending in _data. Members
// therefore outlive a test unless init resets them.
class TstFrmBeneficiamentoTransferencia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usinasOferecidas();
    void incluiAlteraExclui();
    void recusas_data();
    void recusas();
    void usinaRepetida_data();
    void usinaRepetida();
    void teclasDaQuantidade();
    void cadastroDeUsina_data();
    void cadastroDeUsina();
    void usinaRenomeadaNoCadastro();
    void gravadasComALinha();
    void usinaTrocadaNaoRecebe();
    void retornarComEntrada_data();
    void retornarComEntrada();

private:
    // Gives the dialog what the movement screen would give it for the line of USINA A. The dialog
    // edits m_lista itself, so tests fill the list before building the dialog and read the result
    // there without asking the dialog for it.
    AbridorTransfBeneficiada abridor()
    {
        return {R1, LinhaA(m_u), QStringLiteral("USINA A"), QString(), QString(), 1, m_lista};
    }

    // Holds the program's surroundings for one test, among them the message boxes: they are
    // recorded instead of waiting for a user, and answered from what the test queued with
    // responde.
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasMov m_u;
    MatrizTransfBeneficiada m_lista;
};

// The list is emptied here because nothing else does it: the test object is shared, and transfers
// left by one test would make the next dialog open browsing instead of entering a new transfer.
void TstFrmBeneficiamentoTransferencia::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    m_lista.clear();
}

// The registration function belongs to the dialog's class, not to one dialog, so it would survive
// into the next test. There it would show the cmdUsina button where it must be hidden, and could
// refer to local variables of a test already over. Cleanup runs after a failed test too.
void TstFrmBeneficiamentoTransferencia::cleanup()
{
    Dialogo::DefineCadastroUsina({});
    m_programa.reset();
}

void TstFrmBeneficiamentoTransferencia::usinasOferecidas()
{
    // A third party's plant registered for the report is offered with the declarant's other plants.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA T"), QStringLiteral("T"));
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    QCOMPARE(d.windowTitle(), kTitulo);
    QStringList usinas;
    for (int i = 0; i < d.cmbUsina()->ListCount(); ++i)
        usinas << d.cmbUsina()->list(i);
    // The whole list is compared, so USINA A offered, a plant repeated or a different order fails
    // as well as a plant missing.
    QCOMPARE(usinas, (QStringList{QStringLiteral("USINA B"), QStringLiteral("USINA C"), QStringLiteral("USINA T")}));
    // No transfer yet: a new one is being entered.
    QCOMPARE(d.OperacaoForm, 1);
    QCOMPARE(Barra(&d), QStringLiteral("0100"));
    QVERIFY(d.cmbUsina()->isEnabled());
    // With no registration function defined the button stays hidden. The check needs the dialog
    // shown: a widget of a window not yet shown is never visible.
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("cmdUsina"))->isVisible());
    VERIFICA_LAYOUT(&d);
}

void TstFrmBeneficiamentoTransferencia::incluiAlteraExclui()
{
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    for (const auto& [usina, quantidade] : {std::pair{QStringLiteral("USINA B"), QStringLiteral("10")},
                                            std::pair{QStringLiteral("USINA C"), QStringLiteral("15")}}) {
        // The dialog opens already entering a transfer, with New disabled, so the first pass goes
        // straight to typing. After a save it browses, and the second pass has to press New.
        if (d.OperacaoForm != 1)
            d.ExecutaComando(MaquinaModos::BotaoNovo);
        Escolhe(&d, usina);
        DigitaQuantidade(&d, quantidade);
        d.ExecutaComando(MaquinaModos::BotaoSalvar);
        QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
        QCOMPARE(m_programa->mensagens().ultima().title, kTitulo);
    }
    QCOMPARE(Lista(m_lista), (QStringList{QStringLiteral("USINA B|10"), QStringLiteral("USINA C|15")}));
    // The owner is never typed: the dialog takes it from the plant chosen.
    QCOMPARE(m_lista.first().proprietarioDestino, kDonoMov);
    QVERIFY(d.alterou());
    // Numeroreg stands one past the last transfer: two added give 3. The dialog writes it back
    // into the object it was opened with.
    QCOMPARE(a.Numeroreg, 3);
    QCOMPARE(Barra(&d), QStringLiteral("1010"));
    Captura(&d, QStringLiteral("transferencia-beneficiada"));
    VERIFICA_LAYOUT(&d);

    // A key in the quantity of the transfer shown starts its change; Save shows nothing.
    d.msfgTransferencia()->setLinhaAtual(1);
    d.msfgTransferencia_Click();
    QCOMPARE(d.cmbUsina()->Text(), QStringLiteral("USINA B"));
    // Forgets the two inclusion messages, otherwise the check that the change shows nothing would
    // find them.
    m_programa->mensagens().limpa();
    DigitaQuantidade(&d, QStringLiteral("12"));
    QCOMPARE(Barra(&d), QStringLiteral("0101"));
    d.ExecutaComando(MaquinaModos::BotaoSalvar);
    QVERIFY(m_programa->mensagens().mostradas().isEmpty());
    QCOMPARE(Lista(m_lista), (QStringList{QStringLiteral("USINA B|12"), QStringLiteral("USINA C|15")}));

    // Removing the first leaves the other as row 1.
    m_programa->mensagens().responde({vbYes});
    d.ExecutaComando(MaquinaModos::BotaoExcluir);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Deseja excluir?"));
    QCOMPARE(Lista(m_lista), QStringList{QStringLiteral("USINA C|15")});
    // Column 0 carries the row's number, which must be counted again: USINA C was row 2 and is now
    // 1.
    QCOMPARE(d.msfgTransferencia()->texto(1, 0), QStringLiteral("1"));
    QCOMPARE(d.msfgTransferencia()->texto(1, 1), QStringLiteral("USINA C"));
    // Removing the last one leaves the dialog ready for a new transfer.
    m_programa->mensagens().responde({vbYes});
    d.ExecutaComando(MaquinaModos::BotaoExcluir);
    QVERIFY(m_lista.isEmpty());
    QCOMPARE(d.OperacaoForm, 1);
    QCOMPARE(Barra(&d), QStringLiteral("0100"));
}

void TstFrmBeneficiamentoTransferencia::recusas_data()
{
    // Each row names the plant to choose, empty for none, and the object name of the control that
    // must end up marked.
    QTest::addColumn<QString>("usina");
    QTest::addColumn<QString>("marcado");
    QTest::newRow("no plant") << QString() << QStringLiteral("cmbUsina");
    QTest::newRow("no quantity") << QStringLiteral("USINA B") << QStringLiteral("txtQuantidade");
}

void TstFrmBeneficiamentoTransferencia::recusas()
{
    QFETCH(QString, usina);
    QFETCH(QString, marcado);
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    // Exactly one of the two fields is filled in each case, so the refusal and its mark can only
    // come from the other.
    if (!usina.isEmpty())
        Escolhe(&d, usina);
    else
        DigitaQuantidade(&d, QStringLiteral("5"));
    d.ExecutaComando(MaquinaModos::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
    QCOMPARE(m_programa->mensagens().ultima().title, kTitulo);
    QVERIFY(d.Marcas().marcado(d.findChild<QWidget*>(marcado)));
    QVERIFY(m_lista.isEmpty());
}

void TstFrmBeneficiamentoTransferencia::usinaRepetida_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("Yes recovers the stored quantity") << int(vbYes);
    QTest::newRow("No gives the plant up") << int(vbNo);
}

// The plant is listed with 10 and typed again with 99. Yes drops the 99 and brings back the stored
// 10; No clears the plant, and the save then refuses for lack of one. Either way the list keeps a
// single transfer of 10.
void TstFrmBeneficiamentoTransferencia::usinaRepetida()
{
    QFETCH(int, resposta);
    m_lista = {{m_u.b, QStringLiteral("USINA B"), 10, kDonoMov}};
    AbridorTransfBeneficiada a = abridor();
    // One transfer is already listed, so the number is 2, by the same count of one past the last.
    a.Numeroreg = 2;
    Dialogo d(a);
    d.show();
    // With a transfer listed the dialog opens browsing, and New has to be pressed before another
    // can be typed.
    d.ExecutaComando(MaquinaModos::BotaoNovo);
    Escolhe(&d, QStringLiteral("USINA B"));
    DigitaQuantidade(&d, QStringLiteral("99"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    d.ExecutaComando(MaquinaModos::BotaoSalvar);
    // The first message is compared, not the last, because answering No brings a second one, the
    // missing field.
    QCOMPARE(m_programa->mensagens().mostradas().first().text,
             QStringLiteral("A Usina já esta cadastrada, Deseja Recuperar os dados ?"));
    if (resposta == vbYes) {
        QCOMPARE(Lista(m_lista), QStringList{QStringLiteral("USINA B|10")});
    } else {
        QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
        QCOMPARE(d.cmbUsina()->ListIndex(), -1);
        QCOMPARE(Lista(m_lista), QStringList{QStringLiteral("USINA B|10")});
    }
}

void TstFrmBeneficiamentoTransferencia::teclasDaQuantidade()
{
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    // A whole quantity: the letter is not taken, nor the comma and the digits and the point typed after it, its
    // decimals.
    DigitaQuantidade(&d, QStringLiteral("1a2,3.4"));
    // Points are removed as thousands separators, leaving the digits to compare. Were only the
    // comma and the point refused, the 3 and the 4 would still enter and give 1234.
    QCOMPARE(d.txtQuantidade()->Text().remove(QLatin1Char('.')), QStringLiteral("12"));
}

void TstFrmBeneficiamentoTransferencia::cadastroDeUsina_data()
{
    QTest::addColumn<bool>("registra");
    QTest::newRow("a plant registered is chosen") << true;
    QTest::newRow("none registered: none is chosen") << false;
}

void TstFrmBeneficiamentoTransferencia::cadastroDeUsina()
{
    QFETCH(bool, registra);
    int aberturas = 0;
    // Stands in for the registration screen and keeps its contract: it returns the number of the
    // plant registered, or 0 for none. It uses the test's local variables by reference, which
    // outlive the dialog because they are declared before it.
    Dialogo::DefineCadastroUsina([&](QWidget*, const CadastroUsinaBeneficiada& contexto) -> qint64 {
        const ChaveRelatorio& chave = contexto.chave;
        ++aberturas;
        if (!registra)
            return 0;
        Proprietario(chave, kCnpjTerceiro, QStringLiteral("TERCEIRA"));
        return Usina(chave, kCnpjTerceiro, QStringLiteral("USINA NOVA"), QStringLiteral("T"));
    });
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    QVERIFY(d.findChild<QPushButton*>(QStringLiteral("cmdUsina"))->isVisible());
    d.cmdUsina_Click();
    QCOMPARE(aberturas, 1);
    QCOMPARE(d.cmbUsina()->Text(), registra ? QStringLiteral("USINA NOVA") : QString());
    QCOMPARE(d.OperacaoForm, 1);
    // Coming back from the registration enables Cancel, even with nothing registered; a dialog
    // just opened shows "0100".
    QCOMPARE(Barra(&d), QStringLiteral("0101"));
    DigitaQuantidade(&d, QStringLiteral("7"));
    d.ExecutaComando(MaquinaModos::BotaoSalvar);
    // Without a plant registered no plant is picked for the user: the save asks for one.
    QCOMPARE(m_lista.size(), registra ? 1 : 0);
    if (registra)
        QCOMPARE(m_lista.first().proprietarioDestino, kCnpjTerceiro);
    else
        QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
}

void TstFrmBeneficiamentoTransferencia::usinaRenomeadaNoCadastro()
{
    // A listed plant renamed in the registration keeps its transfer under its name now, so that the line's save finds
    // it; the list is not taken for one the user changed.
    m_lista = {{m_u.b, QStringLiteral("USINA B"), 10, kDonoMov}};
    // Returns 0, since no plant was registered, although one was renamed: the dialog has to read
    // the names again whatever number comes back.
    Dialogo::DefineCadastroUsina([this](QWidget*, const CadastroUsinaBeneficiada&) {
        Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = 'USINA BETA' WHERE IdUsina = ?"), {m_u.b});
        return qint64(0);
    });
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    d.cmdUsina_Click();
    QCOMPARE(Lista(m_lista), QStringList{QStringLiteral("USINA BETA|10")});
    QCOMPARE(d.msfgTransferencia()->texto(1, 1), QStringLiteral("USINA BETA"));
    QVERIFY(!d.alterou());
}

void TstFrmBeneficiamentoTransferencia::gravadasComALinha()
{
    // A stored line sending 40 for treatment without any plant listed yet.
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    m.meses[FiguraBeneficiada::QtdProducao][0] = 100;
    m.meses[FiguraBeneficiada::QtdTratamento][0] = 40;
    m.substancias = {{kSubFerro, std::nullopt, 30}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
    JanelaTeste janela;
    auto* tela = janela.abre<frmProducaoBeneficiadaMP>(R1);
    Teclado{tela}.clicaLinha(0);
    QVERIFY(tela->botaoTela(QStringLiteral("cmdTransferencia"))->isVisible());
    // Must be set before the click below: the dialog is modal, so the click returns only after it
    // closes. A QVERIFY failing inside the function leaves just that function, not the test.
    AoMostrarModal(
        &janela,
        [](QWidget* modal) {
            auto* d = qobject_cast<Dialogo*>(modal);
            QVERIFY(d);
            Escolhe(d, QStringLiteral("USINA C"));
            DigitaQuantidade(d, QStringLiteral("40"));
            d->ExecutaComando(MaquinaModos::BotaoSalvar);
            d->accept();
        },
        true);
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdTransferencia")), Qt::LeftButton);
    // Accepting the dialog puts the line under change, operation 2, and one transfer makes
    // Numeroreg 2. The transfer reaches its table only with the screen's own save.
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(tela->Numeroreg, 2);
    m_programa->mensagens().limpa();
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QVERIFY(Textos(m_programa->mensagens()).contains(QStringLiteral("Registro alterado.")));
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Havendo Transferência entre Usinas, será necessário alimentar a usina de Destino antes de "
                            "efetuar qualquer movimentação deste. Para alimentá-la, basta ir à tela: "
                            "'Alimentação/Balanço de Massa da Usina'."));
    // The transfers stored, the line is no longer changed: a later Save on it writes nothing and only reminds of
    // the receiving plant.
    QCOMPARE(tela->OperacaoForm, 0);
    m_programa->mensagens().limpa();
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()).size(), 1);
    QVERIFY(m_programa->mensagens().ultima().text.startsWith(QStringLiteral("Havendo Transferência entre Usinas")));
    // The table is read whole and after both saves, so a transfer stored twice would show as a
    // second row.
    QCOMPARE(
        linhasUnidas(Conexao(), QStringLiteral("SELECT IdUsinaDestino, Quantidade FROM tb_Transferencia_entre_Usinas")),
        QStringList{QString::number(m_u.c) + QStringLiteral("|40")});
}

void TstFrmBeneficiamentoTransferencia::usinaTrocadaNaoRecebe()
{
    // 40 typed for USINA C; before the line is saved, USINA C is deleted in another window and a plant registered
    // there, which does not take its number. The save stores no transfer to the new plant.
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    m.meses[FiguraBeneficiada::QtdProducao][0] = 100;
    m.meses[FiguraBeneficiada::QtdTratamento][0] = 40;
    m.substancias = {{kSubFerro, std::nullopt, 30}};
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u), m, {}));
    JanelaTeste janela;
    auto* tela = janela.abre<frmProducaoBeneficiadaMP>(R1);
    Teclado{tela}.clicaLinha(0);
    AoMostrarModal(
        &janela,
        [](QWidget* modal) {
            auto* d = qobject_cast<Dialogo*>(modal);
            QVERIFY(d);
            Escolhe(d, QStringLiteral("USINA C"));
            DigitaQuantidade(d, QStringLiteral("40"));
            d->ExecutaComando(MaquinaModos::BotaoSalvar);
            d->accept();
        },
        true);
    QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdTransferencia")), Qt::LeftButton);
    QVERIFY(ExcluiUsina(R1, kDonoMov, m_u.c));
    // The new plant must not reuse the deleted one's number; if it did, the transfer would still
    // point to an existing plant and the case would not be tested.
    QVERIFY(Usina(R1, kDonoMov, QStringLiteral("USINA NOVA"), QStringLiteral("R")) != m_u.c);
    m_programa->mensagens().limpa();
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    const QStringList textos = Textos(m_programa->mensagens());
    QCOMPARE(textos.size(), 1);
    QVERIFY2(textos.first().endsWith(QStringLiteral("A Usina de destino \"USINA C\" da transferência foi excluída ou "
                                                    "alterada. Informe a transferência novamente.")),
             qPrintable(textos.first()));
    QCOMPARE(linhasUnidas(Conexao(), QStringLiteral("SELECT count(*) FROM tb_Transferencia_entre_Usinas")),
             QStringList{QStringLiteral("0")});
    // The refused line stays under change, so the transfer can be entered again and saved.
    QCOMPARE(tela->OperacaoForm, 2);
}

void TstFrmBeneficiamentoTransferencia::retornarComEntrada_data()
{
    QTest::addColumn<bool>("pela");    // the plant picked, else the quantity typed
    QTest::addColumn<int>("resposta"); // to "Salvar alterações?"
    QTest::newRow("plant picked, Cancelar") << true << int(vbCancel);
    QTest::newRow("quantity typed, Cancelar") << false << int(vbCancel);
    QTest::newRow("quantity typed, Não") << false << int(vbNo);
}

// A new transfer typed and not saved, its plant picked or its quantity typed, is asked about on "Retornar".
void TstFrmBeneficiamentoTransferencia::retornarComEntrada()
{
    QFETCH(bool, pela);
    QFETCH(int, resposta);
    AbridorTransfBeneficiada a = abridor();
    Dialogo d(a);
    d.show();
    if (pela)
        Escolhe(&d, QStringLiteral("USINA B"));
    else
        DigitaQuantidade(&d, QStringLiteral("10"));
    m_programa->mensagens().responde({resposta});
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Salvar alterações?")});
    // Cancelar keeps the dialog open and Não closes it; neither puts the unfinished transfer in
    // the list.
    QCOMPARE(d.isVisible(), resposta == vbCancel);
    QVERIFY(m_lista.isEmpty());
    QCOMPARE(Barra(&d), QStringLiteral("0100"));
}

// Supplies main with the application object widgets need. The include after it is required because
// a class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TstFrmBeneficiamentoTransferencia)
#include "tst_frmbeneficiamentotransferencia.moc"
