// The closing chapter's screen driven as the user drives it: a new report ready to save, a stored text shown
// again, the two texts typed, saved and shown again, the notices by what the suggestions table held, a blank text
// that removes its row, keys that change nothing, Undo, leaving with changes, and a failing save that reports its
// error and no success.
#include "AjudaTela.h"
#include "BaseComposicao.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "registration/informacoes/frmInfAdicionais.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// Title and text joined, as TitulosETextos gives them. The title differs from the one on the
// notices after a save, so the tests compare both parts.
const QString kPergunta = QStringLiteral("Alteração de Informações Complementares / Sugestões: Salvar alterações?");

// Reads what is stored for one report, as I|text for the information and S|text for the
// suggestion, information first. A text without a row gives no entry, so an empty list means that
// neither table has one. It shares its name with the helper that lists message texts; the argument
// type decides which is called.
QStringList Textos(const ChaveRelatorio& r)
{
    // The order must match the placeholders, declarant and then year; both queries use the same
    // pair.
    const QVariantList chave{r.declarante, r.anoBase};
    return Linhas(QStringLiteral("SELECT 'I', informacaoAdicional FROM tb_Informacao_Adicional WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                  chave) +
           Linhas(QStringLiteral("SELECT 'S', SugestaoCritica FROM tb_Sugestao_Critica WHERE MineradorCPF_CNPJ = ? "
                                 "AND AnoBaseZev = ?"),
                  chave);
}

} // namespace

// Two texts live in two tables but are saved by one button with one notice, and the tests turn on
// that. Each test starts from a fresh program and window, types through digita, presses toolbar
// buttons by calling ToolbarZEV_ButtonClick, and then compares messages, toolbar digits and stored
// rows. In the digits 0101 means Save and Undo enabled, 0100 Save alone, and 0000 neither.
class TstTelaInfAdicionais : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void relatorioNovo();
    void textosDigitadosEMostrados();
    void avisoPelaTabelaDeSugestoes_data();
    void avisoPelaTabelaDeSugestoes();
    void teclasQueNadaMudam();
    void desfazerSemTextos();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void falhaNaGravacao();
    void gravarSemTextos();

private:
    frmInfAdicionais* abre() { return m_janela->abre<frmInfAdicionais>(kEmpresa); }
    // Keeps the titles, unlike Textos, for the tests where the question and the notice carry
    // different ones.
    QStringList mensagens() const { return TitulosETextos(m_programa->mensagens()); }
    // Types at the cursor and replaces nothing unless text is selected. A caller working on a
    // stored text therefore first moves the cursor to the end, to append, or selects all, to
    // overwrite.
    static void digita(QPlainTextEdit* caixa, const QString& texto)
    {
        caixa->setFocus(Qt::MouseFocusReason);
        Teclado::teclas(caixa, texto);
    }

    // Declared before the window so that it is destroyed after it, the order cleanup follows too.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstTelaInfAdicionais::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    TresEmpresas();
    // A suggestion of another company, there to show that saving this report leaves other rows
    // alone.
    RelatorioTeste(kOutraEmpresa)
        .linha(QStringLiteral("tb_Sugestao_Critica"),
               {{QStringLiteral("SugestaoCritica"), QStringLiteral("de outra")}});
    m_janela = std::make_unique<JanelaTeste>();
}

void TstTelaInfAdicionais::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstTelaInfAdicionais::relatorioNovo()
{
    frmInfAdicionais* tela = abre();
    QCOMPARE(tela->windowTitle(), QStringLiteral("Informações Complementares / Sugestões"));
    // Save is enabled although nothing was typed, because the report has neither text yet. With a
    // text stored the screen opens as 0000.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(!tela->botao(TelaCapitulo::BotaoNovo)->isVisible());
    QVERIFY(!tela->botao(TelaCapitulo::BotaoExcluir)->isVisible());
    QVERIFY(TemFoco(tela->txtInformacaoAdicional()));
    QCOMPARE(tela->txtSugestaoCritica()->toPlainText(), QString());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmInfAdicionais"));
    QVERIFY(m_janela->fechaTela());
    // Save being enabled does not count as a change, so leaving asks nothing.
    QCOMPARE(mensagens(), QStringList());
}

// Both texts must be stored exactly as typed: the leading and trailing blanks, the line break and
// the apostrophe all come back. This is free text, so nothing is trimmed or turned into capitals.
void TstTelaInfAdicionais::textosDigitadosEMostrados()
{
    frmInfAdicionais* tela = abre();
    digita(tela->txtInformacaoAdicional(), QStringLiteral("  linha 1"));
    // Return puts a line break into the text instead of moving to the next field.
    QTest::keyClick(tela->txtInformacaoAdicional(), Qt::Key_Return);
    Teclado::teclas(tela->txtInformacaoAdicional(), QStringLiteral("d'água "));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    digita(tela->txtSugestaoCritica(), QStringLiteral("boa"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
    QCOMPARE(Textos(kEmpresa), (QStringList{"I|  linha 1\nd'água ", "S|boa"}));
    QVERIFY(m_janela->fechaTela());
    // Opened again, the screen shows both texts as typed.
    tela = abre();
    QCOMPARE(tela->txtInformacaoAdicional()->toPlainText(), QStringLiteral("  linha 1\nd'água "));
    QCOMPARE(tela->txtSugestaoCritica()->toPlainText(), QStringLiteral("boa"));
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
    // Typed over and undone, the stored texts come back.
    digita(tela->txtSugestaoCritica(), QStringLiteral("x"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->txtSugestaoCritica()->toPlainText(), QStringLiteral("boa"));
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
    QCOMPARE(Textos(kOutraEmpresa), QStringList{"S|de outra"});
}

// A save can touch two tables but raises one notice, chosen by whether a suggestion was stored
// before. In the first row the information is altered, yet the notice says included, as there was
// no suggestion; in the second the information's row disappears, yet it says altered.
void TstTelaInfAdicionais::avisoPelaTabelaDeSugestoes_data()
{
    QTest::addColumn<QString>("informacaoAntes");
    QTest::addColumn<QString>("sugestaoAntes");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("linhas");

    QTest::newRow("information stored, suggestion added")
        << QStringLiteral("info") << QString() << QStringLiteral("Registro incluído.") << QStringList{"I|info+"};
    QTest::newRow("information emptied, suggestion rewritten")
        << QStringLiteral("info") << QStringLiteral("sug") << QStringLiteral("Registro alterado.")
        << QStringList{"S|sug  "};
}

// Stores the starting texts, edits both boxes and saves once. An empty column stands for a row
// that does not exist, not for a stored empty text.
void TstTelaInfAdicionais::avisoPelaTabelaDeSugestoes()
{
    QFETCH(QString, informacaoAntes);
    QFETCH(QString, sugestaoAntes);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, linhas);
    if (!informacaoAntes.isEmpty())
        RelatorioTeste(kEmpresa).linha(QStringLiteral("tb_Informacao_Adicional"),
                                       {{QStringLiteral("informacaoAdicional"), informacaoAntes}});
    if (!sugestaoAntes.isEmpty())
        RelatorioTeste(kEmpresa).linha(QStringLiteral("tb_Sugestao_Critica"),
                                       {{QStringLiteral("SugestaoCritica"), sugestaoAntes}});
    frmInfAdicionais* tela = abre();
    if (sugestaoAntes.isEmpty()) {
        // Suggestions of blanks only store nothing.
        tela->txtInformacaoAdicional()->moveCursor(QTextCursor::End);
        // Added at the end of the stored text, so info becomes info+.
        digita(tela->txtInformacaoAdicional(), QStringLiteral("+"));
        digita(tela->txtSugestaoCritica(), QStringLiteral("   "));
    } else {
        // With everything selected the blanks replace the text. A text of blanks only is not
        // stored, so the row that held info must go.
        tela->txtInformacaoAdicional()->selectAll();
        digita(tela->txtInformacaoAdicional(), QStringLiteral("   "));
        tela->txtSugestaoCritica()->moveCursor(QTextCursor::End);
        // Blanks after real text are kept: sug becomes sug with two blanks, and it is stored like
        // that.
        digita(tela->txtSugestaoCritica(), QStringLiteral("  "));
    }
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(m_programa->mensagens()), QStringList{mensagem});
    QCOMPARE(Textos(kEmpresa), linhas);
}

// Tells keys that only move the cursor from keys that count as editing. The first must not enable
// Save, or the user would be asked about changes after merely reading the text.
void TstTelaInfAdicionais::teclasQueNadaMudam()
{
    RelatorioTeste(kEmpresa).linha(QStringLiteral("tb_Informacao_Adicional"),
                                   {{QStringLiteral("informacaoAdicional"), QStringLiteral("abc")}});
    frmInfAdicionais* tela = abre();
    QPlainTextEdit* caixa = tela->txtInformacaoAdicional();
    caixa->setFocus();
    for (Qt::Key tecla : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Down})
        QTest::keyClick(caixa, tecla);
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
    // Delete at the end deletes nothing, and still enables Save and Undo.
    QTest::keyClick(caixa, Qt::Key_Delete);
    QCOMPARE(caixa->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// After Undo on a report without texts the toolbar is 0000, not the 0100 of a newly opened one.
// Typing must still bring Save back, and that save must store the text.
void TstTelaInfAdicionais::desfazerSemTextos()
{
    frmInfAdicionais* tela = abre();
    digita(tela->txtSugestaoCritica(), QStringLiteral("x"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->txtSugestaoCritica()->toPlainText(), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
    digita(tela->txtSugestaoCritica(), QStringLiteral("y"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Textos(kEmpresa), QStringList{"S|y"});
}

// Leaving with changes offers Yes and No here. Both close the screen when the save works; they
// differ in the notice and in the row left behind.
void TstTelaInfAdicionais::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("linhas");

    QTest::newRow("yes") << int(vbYes)
                         << QStringList{kPergunta, QStringLiteral("Informações Complementares / Sugestões: Registro "
                                                                  "incluído.")}
                         << QStringList{"I|novo"};
    QTest::newRow("no") << int(vbNo) << QStringList{kPergunta} << QStringList();
}

void TstTelaInfAdicionais::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, linhas);
    frmInfAdicionais* tela = abre();
    digita(tela->txtInformacaoAdicional(), QStringLiteral("novo"));
    m_programa->mensagens().responde({resposta});
    QVERIFY(m_janela->fechaTela());
    // The fetched column has the same name as the method and hides it, so this-> is needed to
    // reach the messages raised.
    QCOMPARE(this->mensagens(), mensagens);
    // Looks at the last box shown. After Yes that is the success notice, with OK alone; after No
    // it is still the question, with Yes and No and no Cancel.
    QCOMPARE(m_programa->mensagens().ultima().buttons(), resposta == vbYes ? int(vbOKOnly) : int(vbYesNo));
    QCOMPARE(Textos(kEmpresa), linhas);
}

// One of the two tables refuses its insert. The save must then leave neither text stored, even
// though nothing blocks the information's table.
void TstTelaInfAdicionais::falhaNaGravacao()
{
    frmInfAdicionais* tela = abre();
    // Created after init, which itself inserts a suggestion and would be stopped by it. A TEMP
    // trigger belongs to the connection and vanishes with it. In SQLite, ABORT undoes the failing
    // statement but not earlier ones of the same transaction, so undoing those is up to the code
    // that saves.
    Sql(QStringLiteral("CREATE TEMP TRIGGER tr_falha BEFORE INSERT ON tb_Sugestao_Critica "
                       "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    digita(tela->txtInformacaoAdicional(), QStringLiteral("info"));
    digita(tela->txtSugestaoCritica(), QStringLiteral("sug"));
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    // The error is told, no success, nothing stored, and the screen keeps what was typed.
    const QStringList textos = Textos(m_programa->mensagens());
    QCOMPARE(textos.size(), 1);
    // Looks for the database's own words inside the message, whatever text surrounds them.
    QVERIFY2(textos.first().contains(QStringLiteral("disco cheio")), qPrintable(textos.first()));
    QCOMPARE(Textos(kEmpresa), QStringList());
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Leaving and answering Yes keeps the screen while the texts cannot be stored.
    m_programa->mensagens().responde({vbYes});
    // The trigger is still in place, so the save asked for by Yes fails again and the screen stays
    // open with the typed texts.
    QVERIFY(!m_janela->fechaTela());
}

void TstTelaInfAdicionais::gravarSemTextos()
{
    // Save on a report without texts, with nothing typed or blanks only: nothing is stored, and no record is
    // said to be.
    frmInfAdicionais* tela = abre();
    // True although nothing was written: having nothing to store is not a failure, and a caller
    // that closes after saving can go on.
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
    // Blanks enable Save like any typing, but the save treats them as no text, so no row and no
    // notice may follow.
    digita(tela->txtSugestaoCritica(), QStringLiteral("   "));
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(mensagens(), QStringList());
    QCOMPARE(Textos(kEmpresa), QStringList());
    QCOMPARE(Botoes(tela), QStringLiteral("0000"));
}

// Each test source supplies its own main in this way, so the two test classes run as separate
// programs.
QTEST_MAIN(TstTelaInfAdicionais)
#include "tst_telainfadicionais.moc"
