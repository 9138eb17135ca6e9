// The source-classification screen driven as a user drives it: a report without classifications opening on its
// first source without one, a classification typed with its items (the radioactive rule), temperature, amounts,
// laboratories and analysis and stored, the next New offering only the source left, the refusals of the save and of
// the analysis date on leaving, "Não" emptying the amount, the delete that keeps the source, and the layout.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "platform/Mensagens.h"
#include "water/classificacao/frmClassificacaoFonte.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"
#include "water/fonte/FonteCaptacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// The second value is the base year, and the tests depend on it: an analysis dated 15/03/2008 is
// accepted, one dated 15/03/2009 is refused.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const QString kLegenda = QStringLiteral("Classificação e Controle das Captações");
constexpr qint64 kMariana = 1805;

// R1: complex ALFA with two sources, A and B, of title 1 in Mariana.
void Base()
{
    // The title number, year and municipality stored here are repeated in the key of each source
    // below, so the four combos can lead from ALFA through 000.001/2001 and MG-Mariana to a
    // source.
    const RelatorioTeste r(R1);
    r.declarante();
    r.titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana});
    RegistroComplexo c;
    c.descAguaMineral = QStringLiteral("ALFA");
    c.idMunicipio = kMariana;
    qint64 id = 0;
    // IncluiComplexo returns the new key in id, which the sources then need. A failure ends the
    // program through qFatal, because a QCOMPARE in this helper would return from the helper alone
    // and let the test go on with half a fixture.
    if (!IncluiComplexo(R1, c, {}, id))
        qFatal("storing the fixture's complex");
    // A goes in before B, and the expected texts rely on that order. Neither gets any
    // classification data, so both rows start with NULL in those columns.
    for (const char* nome : {"A", "B"}) {
        RegistroFonte f;
        f.descFonteCaptacao = QLatin1String(nome);
        f.tipoCaptacao = QStringLiteral("S");
        qint64 fonte = 0;
        if (!IncluiFonte(R1, {id, Velm(1), QStringLiteral("2001"), kMariana}, f, {}, fonte))
            qFatal("storing the fixture's source");
    }
}

// Adds to the keyboard helpers the gestures for this screen's amounts, check lists and masked
// date. The methods are const because they change the widgets reached through tela, not the helper
// itself; tela must be set first, which abre() does.
struct Maos : Teclado {
    frmClassificacaoFonte* tela_() const { return static_cast<frmClassificacaoFonte*>(tela); }
    QString barra() const
    {
        // One digit per toolbar button: 0100 for a new record nobody has touched, 0101 once
        // something is typed or after New, 1010 while a stored classification is shown.
        return EstadoBotoes([this](int i) { return tela->botao(i); });
    }
    QString combo(const QString& nome) const { return campo<UCComboBox>(nome)->Text(); }
    void numero(const QString& nome, const QString& texto) const
    {
        // The keys go to the inner line edit, which is emptied first so that no old digit mixes
        // with the new ones. The digits fill the decimals too: typing 150 gives 1,50 and typing
        // 100 gives 1,00.
        QLineEdit* t = campo<ValorMonetario>(nome)->txtValorMonetario();
        t->setFocus(Qt::MouseFocusReason);
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, texto);
    }
    void marca(const QString& lista, const QString& texto) const
    {
        auto* l = campo<QListWidget>(lista);
        l->setFocus(Qt::MouseFocusReason);
        // The exact match matters: RADIOATIVA is also part of FORTEMENTE RADIOATIVA. The text must
        // exist in the list, since first() on an empty result is not valid.
        const auto itens = l->findItems(texto, Qt::MatchExactly);
        l->setCurrentItem(itens.first());
        // Toggles, so a second call on the same item unticks it. The list signals the change
        // during this call, so a rule of the screen that answers it has already run when marca()
        // returns.
        itens.first()->setCheckState(itens.first()->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    // The texts come in the order of the list, not in the order of ticking; expected values must
    // follow the list.
    QStringList marcados(const QString& lista) const
    {
        QStringList textos;
        auto* l = campo<QListWidget>(lista);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                textos << l->item(i)->text();
        return textos;
    }
    void data(const QString& texto) const
    {
        auto* m = campo<CampoMascara>(QStringLiteral("mskData"));
        m->setFocus(Qt::MouseFocusReason);
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Delete);
        // Typing starts at the cursor, so it must stand at the beginning of the mask. Only digits
        // are passed, day first: 15032008 is stored as 2008-03-15.
        m->setCursorPosition(0);
        QTest::keyClicks(m, texto);
    }
};

QString Classificacoes()
{
    // The classification lives in columns of the source's own row, so a source without one still
    // gives a line, with NULL in each column after its name. Columns are parted by a bar and
    // sources by a semicolon.
    return Linhas(QStringLiteral("SELECT DescFonteCaptacao, ClassificacaoAguaVELM, IdClassificacaoTemperaturaFonte, "
                                 "ContemFluoreto, QtdFluoreto, ContemSodio, QtdSodio, LaboratorioProprio, "
                                 "LaboratorioTerceirizado, AnaliseAguaData, AnaliseAguaBoletim, AnaliseAguaLaboratorio "
                                 "FROM tb_Agua_Mineral_VELM_Fonte_Captacao ORDER BY IdFonteCaptacao"))
        .join(u';');
}

} // namespace

class TstFrmClassificacaoFonte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void classificacaoDigitadaEGravada();
    void recusas();
    void exclusaoGuardaAFonte();
    void saidaComAlteracoes();
    void tabulacao();

private:
    Maos abre();
    // Gives the messages since the previous call, each led by its icon number: 16 for a refusal,
    // 32 for a question, 64 for a confirmation. A test must therefore read them after each step,
    // or they turn up in the next comparison.
    QStringList mensagens() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    std::unique_ptr<QObject> m_contexto;
};

// Runs before each test function, so no test sees what another stored. The program environment
// comes first because Base() writes into it, and the screen is left to abre(), so that a test can
// prepare more data before opening.
void TstFrmClassificacaoFonte::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    Base();
    m_janela = std::make_unique<JanelaTeste>();
    m_contexto = std::make_unique<QObject>();
}

// Takes things down in the reverse order of init(), the window going while the program environment
// it works in still exists.
void TstFrmClassificacaoFonte::cleanup()
{
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

Maos TstFrmClassificacaoFonte::abre()
{
    Maos m;
    m.tela = m_janela->abre<frmClassificacaoFonte>(R1, QStringLiteral("txtDenominacaoAgua"));
    return m;
}

// Follows one classification through its whole life on the screen: typed, stored, read back from
// the tables, shown in browsing, then New and Undo. The steps build on each other, so their order
// matters.
void TstFrmClassificacaoFonte::classificacaoDigitadaEGravada()
{
    const Maos m = abre();
    // Nothing classified: the first source without classification is chosen down the chain.
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.tela_()->OperacaoForm, 1);
    QCOMPARE(m.combo(QStringLiteral("UCcmbAguaMineral")), QStringLiteral("ALFA"));
    QCOMPARE(m.combo(QStringLiteral("UCcmbVELM")), QStringLiteral("000.001/2001"));
    QCOMPARE(m.combo(QStringLiteral("UCcmbMunicipio")), QStringLiteral("MG-Mariana"));
    QCOMPARE(m.combo(QStringLiteral("UCcmbFonte")), QStringLiteral("A"));
    QVERIFY(mensagens().isEmpty());

    // Typed in lower case with a space at each end, and expected in the table as OLIGOMINERAL:
    // this covers both the trimming and the capitals.
    m.digita(QStringLiteral("txtDenominacaoAgua"), QStringLiteral(" oligomineral "));
    // One radioactive item at most: the second is unticked again.
    m.marca(QStringLiteral("lstClassifQuimica"), QStringLiteral("OLIGOMINERAL"));
    m.marca(QStringLiteral("lstClassifQuimica"), QStringLiteral("RADIOATIVA"));
    m.marca(QStringLiteral("lstClassifQuimica"), QStringLiteral("FORTEMENTE RADIOATIVA"));
    QCOMPARE(m.marcados(QStringLiteral("lstClassifQuimica")),
             (QStringList{QStringLiteral("OLIGOMINERAL"), QStringLiteral("RADIOATIVA")}));
    m.marca(QStringLiteral("lstClassifGases"), QStringLiteral("SULFUROSA"));
    m.escolhe(QStringLiteral("UCcmbClassifTemperatura"), QStringLiteral("Fria"));
    m.clica(QStringLiteral("optAguaFluoretadaSim"));
    QVERIFY(m.campo(QStringLiteral("txtAguaFluoretadaValor"))->isEnabled());
    m.numero(QStringLiteral("txtAguaFluoretadaValor"), QStringLiteral("150"));
    m.clica(QStringLiteral("optAguaSodioNao"));
    QVERIFY(!m.campo(QStringLiteral("txtAguaSodioValor"))->isEnabled());
    m.clica(QStringLiteral("chkLabTerceirizado"));
    m.data(QStringLiteral("15032008"));
    m.digita(QStringLiteral("txtQtdBoletim"), QStringLiteral("b-12"));
    m.digita(QStringLiteral("txtLaboratorio"), QStringLiteral("lab"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    // The fluoride answer is 1 with 1.5, the sodium answer 0 with a NULL amount. The own
    // laboratory box was never touched and is stored as 0, not NULL. Source B must stay as it was.
    QCOMPARE(Classificacoes(), QStringLiteral("A|OLIGOMINERAL|1|1|1.5|0|NULL|0|1|2008-03-15|B-12|LAB;"
                                              "B|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"));
    // Two rows for three ticks: the radioactive item that was unticked again leaves nothing
    // behind.
    QCOMPARE(
        Linhas(QStringLiteral("SELECT IdClassificacaoQuimicaFonte FROM tb_Fonte_Classificacao_Quimica ORDER BY 1")),
        (QStringList{QStringLiteral("1"), QStringLiteral("13")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdClassificacaoGasesFonte FROM tb_Fonte_Classificacao_Gases")),
             QStringList{QStringLiteral("5")});
    // Stored: shown in browsing, the chain locked, the grid on it.
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QVERIFY(!m.campo(QStringLiteral("UCcmbFonte"))->isEnabled());
    QCOMPARE(m.tela_()->TdbgClassificacao()->campo(QStringLiteral("DescFonteCaptacao")).toString(),
             QStringLiteral("A"));
    QCOMPARE(m.campo<ValorMonetario>(QStringLiteral("txtAguaFluoretadaValor"))->Text(), QStringLiteral("1,50"));

    // New offers the source left alone.
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(m.combo(QStringLiteral("UCcmbFonte")), QStringLiteral("B"));
    // A is already classified, so B is the one source New can offer.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("UCcmbFonte"))->ListCount(), 1);
    QVERIFY(m.marcados(QStringLiteral("lstClassifQuimica")).isEmpty());
    // Undo shows the stored classification again.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.combo(QStringLiteral("UCcmbFonte")), QStringLiteral("A"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    // The layout is checked here because the screen now shows a stored classification, with its
    // fields and grid filled.
    VERIFICA_LAYOUT(m.tela);
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmClassificacaoFonte"));
}

void TstFrmClassificacaoFonte::recusas()
{
    const Maos m = abre();
    // A date after the base year is refused as the field is left.
    m.data(QStringLiteral("15032009"));
    QTest::keyClick(m.campo(QStringLiteral("mskData")), Qt::Key_Tab);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Data inválida.")});
    QCOMPARE(QApplication::focusWidget(), m.campo(QStringLiteral("mskData")));
    // The refusal on leaving brings the focus back but sets no failure mark on the field.
    QVERIFY(!m.tela->Marcas().marcado(m.campo(QStringLiteral("mskData"))));
    m.data(QStringLiteral("15032008"));
    m.digita(QStringLiteral("txtDenominacaoAgua"), QStringLiteral("x"));
    m.clica(QStringLiteral("optAguaFluoretadaSim"));
    // This is 1,00, the limit itself, which must be refused because the amount has to be above 1.
    // Bulletin and laboratory are missing as well, yet the save reports the amount alone.
    m.numero(QStringLiteral("txtAguaFluoretadaValor"), QStringLiteral("100"));
    m.clica(QStringLiteral("optAguaSodioNao"));
    m.clica(QStringLiteral("chkLabProprio"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 O Valor deve ser acima de 1")});
    // "Não" empties and disables the amount; the analysis is then incomplete.
    m.clica(QStringLiteral("optAguaFluoretadaNao"));
    // The amount becomes an empty text, not 0,00.
    QCOMPARE(m.campo<ValorMonetario>(QStringLiteral("txtAguaFluoretadaValor"))->Text(), QString());
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    // The name was typed before both refused saves, so a NULL in its column proves that neither
    // wrote anything.
    QVERIFY(Classificacoes().startsWith(QStringLiteral("A|NULL")));
    m.digita(QStringLiteral("txtQtdBoletim"), QStringLiteral("1"));
    m.digita(QStringLiteral("txtLaboratorio"), QStringLiteral("l"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
}

void TstFrmClassificacaoFonte::exclusaoGuardaAFonte()
{
    const Maos m = abre();
    // A classification without temperature, date, bulletin or laboratory is accepted; in recusas()
    // it was the date given alone that made the analysis incomplete.
    m.digita(QStringLiteral("txtDenominacaoAgua"), QStringLiteral("x"));
    m.clica(QStringLiteral("optAguaFluoretadaNao"));
    m.clica(QStringLiteral("optAguaSodioNao"));
    m.clica(QStringLiteral("chkLabProprio"));
    // Gives the delete a row in the gases table to remove besides the columns of the source.
    m.marca(QStringLiteral("lstClassifGases"), QStringLiteral("TORIATIVA"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});

    // The answer has to be queued before the click, because the question is asked and answered
    // while the button is being handled.
    m_programa->mensagens().responde({vbNo});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir registro?")});
    QVERIFY(Classificacoes().startsWith(QStringLiteral("A|X")));
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("32 Deseja excluir registro?"), QStringLiteral("64 Registro excluído.")}));
    // Row A survives with its classification columns back to NULL: deleting here clears the
    // classification and does not remove the source.
    QCOMPARE(Classificacoes(), QStringLiteral("A|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL;"
                                              "B|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Fonte_Classificacao_Gases")),
             QStringList{QStringLiteral("0")});
    // Nothing classified is left: a new classification, the chain offering both sources again.
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.tela_()->OperacaoForm, 1);
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("UCcmbFonte"))->ListCount(), 2);
}

void TstFrmClassificacaoFonte::saidaComAlteracoes()
{
    const Maos m = abre();
    // Yes, but the check refuses (no fluoride answer): the screen stays open and nothing is written.
    m.digita(QStringLiteral("txtDenominacaoAgua"), QStringLiteral("x"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Salvar alterações?"),
                                       QStringLiteral("16 Campo obrigatório não informado.")}));
    QVERIFY(Classificacoes().startsWith(QStringLiteral("A|NULL")));
    // The refused save left the changes pending, so closing asks again; this time No lets the
    // screen go.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Salvar alterações?")});
}

void TstFrmClassificacaoFonte::tabulacao()
{
    const Maos m = abre();
    // Enter walks the identification block and the temperature class first; Tab then reaches each answer,
    // sodium's as well as fluoride's.
    m.campo(QStringLiteral("txtDenominacaoAgua"))->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(m.campo(QStringLiteral("txtDenominacaoAgua")), Qt::Key_Return);
    // The focus is compared with the inner combo box, since that is the widget that receives it,
    // not the UCComboBox around it.
    QCOMPARE(QApplication::focusWidget(), m.campo<UCComboBox>(QStringLiteral("UCcmbClassifTemperatura"))->cmbBox());
    QStringList paradas;
    for (int i = 0; i < 20; ++i) {
        // The focused widget is asked for anew at each step, so every Tab starts from where the
        // last one landed. Only the presence of the two answers among the twenty stops is checked,
        // not their order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        paradas << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(paradas.contains(QStringLiteral("optAguaFluoretadaSim")), qPrintable(paradas.join(u' ')));
    QVERIFY2(paradas.contains(QStringLiteral("optAguaSodioSim")), qPrintable(paradas.join(u' ')));
}

// Supplies main() with the application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is declared in this source file rather than in a
// header.
QTEST_MAIN(TstFrmClassificacaoFonte)
#include "tst_frmclassificacaofonte.moc"
