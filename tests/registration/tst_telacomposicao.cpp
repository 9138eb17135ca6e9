// The company composition screen driven as the user drives it: a report with nothing stored, a board member and
// two shareholders typed (refused at a total of 99,99, stored at 100), a foreign shareholder with its country, a
// business group added through the catalogue dialog and returned chosen, a stored composition shown again, the
// deletion, and leaving with changes.
#include "AjudaTela.h"
#include "PalcoComposicao.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/UCComboBox.h"
#include "registration/composicao/frmCadastroGrupoEmpresarial.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// The title the screen must carry once opened, accents included; it is compared in full, so a
// change of wording in the window fails the first test.
const QString kLegenda = QStringLiteral("Cadastro de Pessoa Jurídica - Composição");

} // namespace

// Each test function, and each row of a data table, runs between its own init and cleanup, so no
// test sees what another stored or which messages it raised. A test may put rows into the
// database, then opens the screen, works it through MaosComposicao and checks three things: the
// messages raised, the toolbar state and the rows left in the tables. Toolbar states are strings
// of four digits: 0100 with nothing stored, 0101 once something is typed, 0010 while a stored
// composition is shown.
class TstTelaComposicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemComposicao();
    void composicaoDigitada();
    void grupoPeloDialogo();
    void dialogoRecusaENormaliza();
    void composicaoArmazenada();
    void percentualAcimaDe100Armazenado();
    void exclusao();
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, and the other
    // runs once for each of its rows. Renaming one without the other breaks the pair.
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void percentualColadoSemNumero();
    void percentualAcimaDe100Colado_data();
    void percentualAcimaDe100Colado();

private:
    // Rows must be in the database before this call for the opened screen to show them.
    frmComposicaoSocietaria* abre() { return m_janela->abre<frmComposicaoSocietaria>(kEmpresa); }
    // The texts without their titles, in the order raised. They pile up during a test, so a test
    // that checks twice either clears them in between or expects the earlier ones too.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Members are destroyed in reverse order, so the window goes before the program even when
    // cleanup is not reached. Keep the program declared first.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstTelaComposicao::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    TresEmpresas();
    // A foreign shareholder of another company serves as a witness: its row must come through each
    // save and deletion unchanged, which shows that the statements keep to the company on screen.
    Socio(kOutraEmpresa, QStringLiteral("OUTRO"), 100, 0, 1, 105);
    m_janela = std::make_unique<JanelaTeste>();
}

void TstTelaComposicao::cleanup()
{
    // The window goes first, while the program it was opened under still exists.
    m_janela.reset();
    m_programa.reset();
}

void TstTelaComposicao::abreSemComposicao()
{
    frmComposicaoSocietaria* tela = abre();
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    // Both grids offer five rows even when empty. Three stored shareholders plus two blank rows
    // also make five, so the two checks together pin the minimum and the spare rows.
    QCOMPARE(tela->xaComposicao()->linhas(), 5);
    QCOMPARE(tela->xaDiretoria()->linhas(), 5);
    QCOMPARE(tela->cmbDBGrupoEmpresarial()->ListIndex(), -1);
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmComposicaoSocietaria-vazia"));
    // Nothing typed: leaving asks nothing.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), QStringList());
}

// Follows one composition from typing to storage. The shares first add up to 60 + 39,99 = 99,99
// and are refused, then to 60 + 40 = 100 and are stored.
void TstTelaComposicao::composicaoDigitada()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.digitaCelula(maos.diretoria(), 0, cdNome, QStringLiteral("maria"));
    maos.digitaCelula(maos.diretoria(), 0, cdCargo, QStringLiteral("presidente"));
    // Names are typed in lower case on purpose: the grid has to turn them into capitals, accents
    // included, as JOSÉ shows further down.
    QCOMPARE(tela->xaDiretoria()->texto(0, cdNome), QStringLiteral("MARIA"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.socio(0, QStringLiteral("josé"), QStringLiteral("60"), false);
    QCOMPARE(maos.celula(0, cpNome), QStringLiteral("JOSÉ"));
    // Letters never reach a share; it is written with its decimals once left.
    maos.socio(1, QStringLiteral("acme"), QStringLiteral("3x9,99"), true, QStringLiteral("Argentina"));
    // The first row is read only after the second was typed, because a share gets its decimals on
    // leaving the cell: 60 becomes 60,00. In the second row the x of 3x9,99 is dropped, which
    // leaves 39,99.
    QCOMPARE(maos.celula(0, cpPercentual), QStringLiteral("60,00"));
    QCOMPARE(maos.celula(1, cpPercentual), QStringLiteral("39,99"));
    // The cell holds the code of the country, not the name that was picked: Argentina is kept as
    // 12, and 12 is what the stored row shows.
    QCOMPARE(maos.celula(1, cpPais), QStringLiteral("12"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{kMensagemTotal});
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // The two filters leave the 2008 rows of this company. Only its group row remains, so the
    // refused save stored neither the shareholders nor the board member, although the board itself
    // had no fault.
    QCOMPARE(Composicoes().filter(QStringLiteral("2008|")).filter(QStringLiteral("11.111")),
             QStringList{"G|11.111.111/0001-11|2008|NULL"});

    // Without this the refusal would still be in the list and the next comparison would see two
    // messages.
    m_programa->mensagens().limpa();
    // Typing into a filled cell replaces its content, so 39,99 becomes 40 and not 39,9940.
    maos.digitaCelula(maos.socios(), 1, cpPercentual, QStringLiteral("40"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    // The shareholder rows end in share, national mark, foreign mark and country; a national one
    // has no country and shows NULL. The 2007 report of the same company and the other company's
    // rows must be as they were.
    QCOMPARE(Composicoes(),
             (QStringList{"S|11.111.111/0001-11|2008|JOSÉ|60|1|0|NULL", "S|11.111.111/0001-11|2008|ACME|40|0|1|12",
                          "S|22.222.222/0001-22|2008|OUTRO|100|0|1|105", "D|11.111.111/0001-11|2008|MARIA|PRESIDENTE",
                          "G|11.111.111/0001-11|2007|NULL", "G|11.111.111/0001-11|2008|NULL",
                          "G|22.222.222/0001-22|2008|NULL"}));
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmComposicaoSocietaria-gravada"));
}

// The dialog runs on top of a half-typed composition. The new group must come back chosen in the
// list, without losing what was typed and without being linked to the company until Save.
void TstTelaComposicao::grupoPeloDialogo()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.digitaCelula(maos.socios(), 0, cpNome, QStringLiteral("JOSÉ"));
    // Filled inside the dialog's handler and compared after the dialog has closed, so that a
    // layout problem does not cut the handler short before it has used the dialog.
    QString layoutDialogo;
    // Registered before the click, since the click opens the modal dialog and comes back only when
    // the dialog is done. A QVERIFY that fails in the lambda leaves the lambda, not the test.
    AoMostrarModal(
        this,
        [&layoutDialogo](QWidget* w) {
            auto* dialogo = qobject_cast<frmCadastroGrupoEmpresarial*>(w);
            QVERIFY(dialogo != nullptr);
            QByteArray relato;
            if (!LayoutSemProblemas(dialogo, relato))
                layoutDialogo = QString::fromUtf8(relato);
            // The dialog opens with the focus in the name, once the window system activates it.
            QTRY_VERIFY(TemFoco(dialogo->txtGrupoEmpresarial()));
            // The blanks around the name and its small letters are deliberate: the stored name
            // must be NOVO GRUPO.
            Teclado::teclas(dialogo->txtGrupoEmpresarial(), QStringLiteral("  novo grupo "));
            QTest::mouseClick(dialogo->cmdCadastrarGrupo(), Qt::LeftButton);
        },
        true);
    maos.clica(QStringLiteral("cmdCadastrarProdBeneficiado"));
    QCOMPARE(layoutDialogo, QString());
    QCOMPARE(TitulosETextos(m_programa->mensagens()),
             QStringList{QStringLiteral("Cadastro de Grupo Empresarial: Registro incluído.")});
    // The new row is looked up by its normalised name and the mark Inclusao = 1. Should no row
    // match, value(0) gives an empty string, the number becomes 0 and the check that follows
    // fails.
    const qint64 novo = Linhas(QStringLiteral("SELECT IdGrupoEmpresarial FROM tb_Grupo_Empresarial WHERE "
                                              "DescGrupoEmpresarial = 'NOVO GRUPO' AND Inclusao = 1"))
                            .value(0)
                            .toLongLong();
    QVERIFY(novo > 0);
    QCOMPARE(tela->cmbDBGrupoEmpresarial()->Text(), QStringLiteral("NOVO GRUPO"));
    QCOMPARE(tela->cmbDBGrupoEmpresarial()->Codigo().toLongLong(), novo);
    // What was typed is still there, and the screen waits to be saved.
    QCOMPARE(maos.celula(0, cpNome), QStringLiteral("JOSÉ"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // The row had only a name. The share of 100 and the national mark complete it, so that Save is
    // not refused for an incomplete row or a wrong total.
    maos.digitaCelula(maos.socios(), 0, cpPercentual, QStringLiteral("100"));
    maos.clicaCelula(maos.socios(), 0, cpNacional);
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The chosen group is stored in the company's own row for that year, not with the
    // shareholders.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdGrupoEmpresarial FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                   "AnoBaseZev = ?"),
                    {kEmpresa.declarante, kEmpresa.anoBase}),
             QStringList{QString::number(novo)});

    // Delete in the list leaves the company without a group.
    maos.campo<UCComboBox>(QStringLiteral("cmbDBGrupoEmpresarial"))->cmbBox()->setFocus();
    QTest::keyClick(tela->cmbDBGrupoEmpresarial()->cmbBox(), Qt::Key_Delete);
    // Clearing the list counts as a change like any other, so the toolbar goes from the stored
    // state back to 0101.
    QCOMPARE(tela->cmbDBGrupoEmpresarial()->ListIndex(), -1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// Works the dialog by itself, without the screen: how pasted text is changed, which names are
// refused, and what Enter does.
void TstTelaComposicao::dialogoRecusaENormaliza()
{
    frmCadastroGrupoEmpresarial dialogo({}, nullptr);
    dialogo.show();
    // Keys and focus need a window that is really on screen, so the test waits for it before
    // typing.
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QLineEdit* nome = dialogo.txtGrupoEmpresarial();
    nome->setFocus();
    // Pasted text takes the form of typed text.
    QApplication::clipboard()->setText(QStringLiteral("grupo \"d'água\""));
    QTest::keyClick(nome, Qt::Key_V, Qt::ControlModifier);
    // Pasting has to give capitals and drop both the double quotes and the apostrophe: grupo
    // "d'água" becomes GRUPO DÁGUA.
    QCOMPARE(nome->text(), QStringLiteral("GRUPO DÁGUA"));
    nome->clear();
    Teclado::teclas(nome, QStringLiteral("   "));
    QTest::mouseClick(dialogo.cmdCadastrarGrupo(), Qt::LeftButton);
    Teclado::teclas(nome, QStringLiteral("vale"));
    // setText replaces what was typed and goes through no key, so the field holds blanks around
    // the name. The refusal that follows shows that the name is compared without them.
    nome->setText(QStringLiteral("  VALE "));
    QTest::mouseClick(dialogo.cmdCadastrarGrupo(), Qt::LeftButton);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Grupo Empresarial obrigatório."),
                                    QStringLiteral("Grupo Empresarial já cadastrado.")}));
    QVERIFY(dialogo.isVisible());
    // A refusal leaves the dialog open and the field as it was, blanks included; trimming is for
    // the comparison, not for the display.
    QCOMPARE(nome->text(), QStringLiteral("  VALE "));
    // Enter in the name moves to Cancel and stores nothing.
    nome->setFocus();
    QTest::keyClick(nome, Qt::Key_Return);
    QVERIFY(TemFoco(dialogo.cmdCancelar()));
    // VALE is refused as already present while no row carries Inclusao = 1, so the mark tells
    // groups added through the dialog from those that were there before.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Grupo_Empresarial WHERE Inclusao = 1")), QStringList{"0"});
}

void TstTelaComposicao::composicaoArmazenada()
{
    // The three shares add up to 25 + 12,5 + 62,5 = 100, a composition the screen itself would
    // accept.
    Socio(kEmpresa, QStringLiteral("A"), 25, 1, 0);
    Socio(kEmpresa, QStringLiteral("B"), 12.5, 1, 0);
    Socio(kEmpresa, QStringLiteral("C"), 62.5, 0, 1, 4);
    Grupo(kEmpresa, 2);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    QCOMPARE(maos.celula(0, cpPercentual), QStringLiteral("25,00"));
    QCOMPARE(maos.celula(1, cpPercentual), QStringLiteral("12,50"));
    // textoCelula gives what the user reads, here the name for country 4, whereas celula gives the
    // code behind it.
    QCOMPARE(maos.socios()->textoCelula(2, cpPais), QStringLiteral("Alemanha"));
    QCOMPARE(tela->cmbDBGrupoEmpresarial()->Codigo().toLongLong(), qint64(2));
    // Two rows to type into under the stored ones.
    QCOMPARE(tela->xaComposicao()->linhas(), 5);
    // A change, undone, shows the stored record again.
    maos.digitaCelula(maos.socios(), 0, cpNome, QStringLiteral("Z"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(maos.celula(0, cpNome), QStringLiteral("A"));
    // Undo also returns the focus to the board grid, where typing starts.
    QVERIFY(TemFoco(maos.diretoria()));
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
}

// A share of 150 put straight into the table has not passed the check made on typing. Changing
// just the name makes the record worth saving, and Save must then find the bad share by itself.
void TstTelaComposicao::percentualAcimaDe100Armazenado()
{
    Socio(kEmpresa, QStringLiteral("A"), 150, 1, 0);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.digitaCelula(maos.socios(), 0, cpNome, QStringLiteral("B"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{kMensagemAcimaDe100});
    // The refused share is emptied and its cell made current, so the user can type the right
    // figure at once.
    QCOMPARE(maos.celula(0, cpPercentual), QString());
    QCOMPARE(maos.socios()->linhaAtual(), 0);
    QCOMPARE(maos.socios()->colunaAtual(), int(cpPercentual));
}

void TstTelaComposicao::exclusao()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    // Nothing is stored yet, so Delete must neither ask nor report. The messages are not cleared
    // afterwards, and the list checked after the second deletion would show any raised here.
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // The rows are added while the screen is closed, and it is opened again to read them.
    m_janela->fechaTela();
    Socio(kEmpresa, QStringLiteral("A"), 100, 1, 0);
    Diretor(kEmpresa, QStringLiteral("ANA"), QStringLiteral("CEO"));
    Grupo(kEmpresa, 2);
    tela = abre();
    // A new helper is needed because the first one is bound to the screen that was closed.
    MaosComposicao outra(tela);
    // The answer has to be waiting before the click, since the question is raised and answered
    // while the click is handled.
    m_programa->mensagens().responde({vbYes});
    outra.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(outra.celula(0, cpNome), QString());
    QCOMPARE(tela->cmbDBGrupoEmpresarial()->ListIndex(), -1);
    // Shareholders and board of this report are gone, but its group row stays with the group
    // emptied: it belongs to the company's record, which the deletion must not remove.
    QCOMPARE(Composicoes(),
             (QStringList{"S|22.222.222/0001-22|2008|OUTRO|100|0|1|105", "G|11.111.111/0001-11|2007|NULL",
                          "G|11.111.111/0001-11|2008|NULL", "G|22.222.222/0001-22|2008|NULL"}));
}

// Each row gives the answer to the question, the share typed, whether the screen closes, the
// messages in order and how many shareholders end up stored. The refused row matters most: Yes
// with 99,99 must keep the screen open, otherwise the typed data would be lost.
void TstTelaComposicao::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("percentual");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("socios");

    const QString pergunta = QStringLiteral("Salvar alterações?");
    QTest::newRow("cancel") << int(vbCancel) << QStringLiteral("100") << false << QStringList{pergunta} << 0;
    QTest::newRow("no") << int(vbNo) << QStringLiteral("100") << true << QStringList{pergunta} << 0;
    QTest::newRow("yes, refused") << int(vbYes) << QStringLiteral("99,99") << false
                                  << QStringList{pergunta, kMensagemTotal} << 0;
    QTest::newRow("yes, stored") << int(vbYes) << QStringLiteral("100") << true
                                 << QStringList{pergunta, QStringLiteral("Registro incluído.")} << 1;
}

void TstTelaComposicao::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(QString, percentual);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    QFETCH(int, socios);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.socio(0, QStringLiteral("JOSÉ"), percentual, false);
    m_programa->mensagens().responde({resposta});
    // fechaTela tells whether the screen really closed, so Cancel and a refused save are both seen
    // as false.
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(), mensagens);
    // Limited to this company by the start of its number; the witness row of the other company is
    // also from 2008 and would make each count one too high.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Composicao_Societaria WHERE AnoBaseZev = '2008' AND "
                                   "MineradorCPF_CNPJ LIKE '11%'")),
             QStringList{QString::number(socios)});
}

void TstTelaComposicao::percentualColadoSemNumero()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    // This row alone makes the total 100, so the refusal expected below can come only from the
    // second row lacking its share.
    maos.socio(0, QStringLiteral("A"), QStringLiteral("100"), false);
    maos.digitaCelula(maos.socios(), 1, cpNome, QStringLiteral("B"));
    maos.clicaCelula(maos.socios(), 1, cpNacional);
    // A share pasted with two commas is no figure: the cell refuses it and stays empty, and the row is refused, never
    // stored without its share.
    maos.clicaCelula(maos.socios(), 1, cpPercentual);
    QApplication::clipboard()->setText(QStringLiteral("0,0,5"));
    // The paste goes to the grid with no editor opened first, a different path from pasting into
    // the cell editor.
    QTest::keyClick(MaosComposicao::visao(maos.socios()), Qt::Key_V, Qt::ControlModifier);
    // Moving to another cell ends the edit; only then is it known whether the cell kept anything.
    maos.clicaCelula(maos.socios(), 2, cpNome);
    QCOMPARE(maos.socios()->textoCelula(1, cpPercentual), QString());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Existe uma linha incompleta na Grade")});
    // The refusal leads the user to the missing cell: second row, share column.
    QCOMPARE(maos.socios()->linhaAtual(), 1);
    QCOMPARE(maos.socios()->colunaAtual(), int(cpPercentual));
    QCOMPARE(Composicoes().filter(QStringLiteral("S|11.111.111/0001-11|2008")), QStringList());
}

// A share above 100 pasted into its cell is told once and taken back to 100, whichever way it is pasted: with Ctrl+V
// (Ctrl going down and up around the V), or from the cell editor's context menu, which no key makes.
void TstTelaComposicao::percentualAcimaDe100Colado_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("Ctrl+V") << false;
    QTest::newRow("context menu") << true;
}

void TstTelaComposicao::percentualAcimaDe100Colado()
{
    QFETCH(bool, menu);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.socio(0, QStringLiteral("A"), QStringLiteral("50"), false);
    maos.clicaCelula(maos.socios(), 0, cpPercentual);
    // F2 opens the editor on the current cell, and the editor then has the focus, which is how the
    // test gets hold of it.
    QTest::keyClick(MaosComposicao::visao(maos.socios()), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && maos.socios()->emEdicao());
    // With 50 selected the paste replaces it; otherwise 150 would be joined to the old digits.
    editor->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("150"));
    if (menu) {
        // Calls the editor's own paste, so no key event occurs and a check tied to keys alone
        // would miss the 150.
        editor->paste();
    } else {
        QTest::keyPress(editor, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(editor, Qt::Key_V, Qt::ControlModifier);
        // The releases go to whichever widget has the focus by then, as real keys do, since the
        // message raised by the paste may have moved it.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    }
    // One message is expected in both cases. With Ctrl+V several key events follow the paste, and
    // none of them may raise it again.
    QCOMPARE(textos(), QStringList{QStringLiteral("Participação Máxima é de 100%")});
    // The corrected 100 is read from the editor, which is still open: the value is put right
    // during the edit, not on leaving the cell.
    QCOMPARE(maos.socios()->textoEdicao(), QStringLiteral("100"));
}

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is declared in this source and not in a header.
QTEST_MAIN(TstTelaComposicao)
#include "tst_telacomposicao.moc"
