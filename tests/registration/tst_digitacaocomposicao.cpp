// Typing into the company composition's grids: what a share cell takes and how it is repaired and written when
// left, letters in capitals and the comma rule of the other cells, the origin and country rules of a shareholder
// row, Delete in a country, and where Enter leads.
#include "AjudaTela.h"
#include "PalcoComposicao.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// These three texts are compared whole with what the screen shows, so a change of wording or
// accent there must be made here too.
const QString kMaxima = QStringLiteral("Participação Máxima é de 100%");
const QString kPais =
    QStringLiteral("Declarar País de origem somente quando a origem de capital for de natureza estrangeira.");
const QString kOrigem =
    QStringLiteral("Selecionar a Origem do Capital somente quando houver Nome/Razão social declarada.");

} // namespace

// Runs on a program and window built anew for each data row. Stored rows go in first, then abre()
// opens the screen, MaosComposicao clicks and types in its two grids, and the outcome is read from
// the matrices behind them, the messages shown and the button string. In that string "0010" is
// what stored rows give while untouched, "0101" what an edit gives.
class TstDigitacaoComposicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void celula_data();
    void celula();
    void origemSemNome();
    void estrangeiraLevaAoPais();
    void paisAlcancado_data();
    void paisAlcancado();
    void deleteNoPais();
    void enterNaUltimaColuna();
    void linhasAcrescentadas();
    void passarPelasCelulasNaoAltera();
    void gravaComCelulaAberta();
    void gravaComPercentualDeMaisCasasAberto();
    void cliqueDevolveAspectoNormal_data();
    void cliqueDevolveAspectoNormal();

private:
    // Call it after Socio() and Diretor(), as the tests here do: the screen is expected to open
    // with those rows already in its grids.
    frmComposicaoSocietaria* abre() { return m_janela->abre<frmComposicaoSocietaria>(kEmpresa); }
    // The list runs from the start of the test or the last limpa(), so a test that provokes two
    // messages compares both together.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

// Program, companies, window, in that order; cleanup() takes the window and the program down in
// reverse.
void TstDigitacaoComposicao::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    TresEmpresas();
    m_janela = std::make_unique<JanelaTeste>();
}

// QtTest calls this after a failed check too, so a test that returns early still gives up its
// window and program.
void TstDigitacaoComposicao::cleanup()
{
    // The window goes before the program it runs in. Left to the next init(), the new program
    // would be built while the old one and its window still existed, since make_unique finishes
    // before the old pointer is released.
    m_janela.reset();
    m_programa.reset();
}

void TstDigitacaoComposicao::celula_data()
{
    QTest::addColumn<bool>("diretoria");
    // QtTest wants the exact type of the column, hence the int() around the enum values in the
    // rows.
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<QStringList>("mensagens");

    // The letter and the blank go, which leaves "12.5"; the point becomes a comma and the share is
    // filled up to two decimals.
    QTest::newRow("share: letters and blanks dropped, the point read as a paste reads it")
        << false << int(cpPercentual) << QStringLiteral("a1 2.5") << QStringLiteral("12,50") << QStringList();
    // The share takes no negative figure: the minus is refused at the cell, and the digit after it with it.
    QTest::newRow("share: a minus refused with the digit after it")
        << false << int(cpPercentual) << QStringLiteral("12.-5") << QStringLiteral("12,00") << QStringList();
    QTest::newRow("share: a decimal point, no share above 100")
        << false << int(cpPercentual) << QStringLiteral("12.5") << QStringLiteral("12,50") << QStringList();
    QTest::newRow("share: a comma alone")
        << false << int(cpPercentual) << QStringLiteral(",5") << QStringLiteral("0,50") << QStringList();
    // Two decimals are the least written, not the most: the third one stays.
    QTest::newRow("share: a second comma taken back")
        << false << int(cpPercentual) << QStringLiteral("7,125,") << QStringLiteral("7,125") << QStringList();
    QTest::newRow("share: six decimals kept")
        << false << int(cpPercentual) << QStringLiteral("33,333333") << QStringLiteral("33,333333") << QStringList();
    // The share is not refused but lowered to the maximum, with one message.
    QTest::newRow("share: above 100") << false << int(cpPercentual) << QStringLiteral("150") << QStringLiteral("100,00")
                                      << QStringList{kMaxima};
    // The leading comma goes, the first one after a letter stays and the next is dropped, so "d"
    // and "e" close up.
    QTest::newRow("name: capitals, comma rule")
        << false << int(cpNome) << QStringLiteral(",abc,d,e") << QStringLiteral("ABC,DE") << QStringList();
    QTest::newRow("board name: capitals, commas kept")
        << true << int(cdNome) << QStringLiteral("ana, maria") << QStringLiteral("ANA, MARIA") << QStringList();
}

// Types into row 1 of the chosen grid and clicks row 3 of the same grid, so that the repair made
// on leaving the cell has run before anything is compared.
void TstDigitacaoComposicao::celula()
{
    QFETCH(bool, diretoria);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, celula);
    QFETCH(QStringList, mensagens);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    GradeMatriz* grade = diretoria ? maos.diretoria() : maos.socios();
    maos.digitaCelula(grade, 1, coluna, digitado);
    // Leaving the cell writes a share with its decimals.
    maos.clicaCelula(grade, 3, 1);
    // Read from the matrix and not from the grid's display: this shows that the repaired text was
    // written back.
    const auto& matriz = diretoria ? tela->xaDiretoria() : tela->xaComposicao();
    QCOMPARE(matriz->texto(1, coluna), celula);
    QCOMPARE(textos(), mensagens);
    // A repaired entry still counts as an edit, even where part of what was typed was refused.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// Row 0 starts with neither name nor share: the tick is refused with a message and the cell stays
// unmarked. A share alone is then enough, although the message speaks only of the name.
void TstDigitacaoComposicao::origemSemNome()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.clicaCelula(maos.socios(), 0, cpNacional);
    QCOMPARE(textos(), QStringList{kOrigem});
    QVERIFY(!GradeMatriz::marcado(tela->xaComposicao()->valor(0, cpNacional)));
    // With a share and no name the origin is taken.
    m_programa->mensagens().limpa();
    maos.digitaCelula(maos.socios(), 0, cpPercentual, QStringLiteral("10"));
    maos.clicaCelula(maos.socios(), 0, cpNacional);
    // The two origins do not exclude each other: after this click both are expected to be marked.
    maos.clicaCelula(maos.socios(), 0, cpEstrangeiro);
    QCOMPARE(textos(), QStringList());
    QVERIFY(GradeMatriz::marcado(tela->xaComposicao()->valor(0, cpNacional)));
    QVERIFY(GradeMatriz::marcado(tela->xaComposicao()->valor(0, cpEstrangeiro)));
}

void TstDigitacaoComposicao::estrangeiraLevaAoPais()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.digitaCelula(maos.socios(), 0, cpNome, QStringLiteral("ACME"));
    // No country while the capital is not foreign.
    QVERIFY(maos.socios()->celulaTravada(0, cpPais));
    maos.clicaCelula(maos.socios(), 0, cpEstrangeiro);
    // The click on the origin moves the current cell by itself; no key is sent in between.
    QCOMPARE(maos.socios()->colunaAtual(), int(cpPais));
    maos.escolhePais(0, QStringLiteral("China"));
    // The cell holds the country's code, not the name that was picked.
    QCOMPARE(maos.celula(0, cpPais), QStringLiteral("46"));
    // Clearing the foreign origin takes the country with it.
    maos.clicaCelula(maos.socios(), 0, cpEstrangeiro);
    // The second click on the same cell unticks it. The message comes because a country was still
    // filled in, and the country is emptied along with the tick.
    QCOMPARE(textos(), QStringList{kPais});
    QCOMPARE(maos.celula(0, cpPais), QString());
    QVERIFY(!GradeMatriz::marcado(tela->xaComposicao()->valor(0, cpEstrangeiro)));
}

// A foreign shareholder's country is reached as any typable cell is, whichever row is current: by a click and by
// Shift+Tab from a national shareholder's row; ticking the foreign origin with the space bar leads on to it.
void TstDigitacaoComposicao::paisAlcancado_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("a click from a national shareholder's row") << QStringLiteral("clique");
    QTest::newRow("Shift+Tab from the next shareholder's name") << QStringLiteral("volta");
    QTest::newRow("the space bar on the foreign origin") << QStringLiteral("espaco");
}

// ACME in row 0 is foreign without a country, BETA in row 1 is national. Each way in starts from a
// row or cell other than the country it must reach, then the same Tab walk is made from BETA's
// row.
void TstDigitacaoComposicao::paisAlcancado()
{
    QFETCH(QString, como);
    Socio(kEmpresa, QStringLiteral("ACME"), 60, 0, 1, QVariant());
    Socio(kEmpresa, QStringLiteral("BETA"), 40, 1, 0, QVariant());
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    GradeMatriz* grade = maos.socios();
    QTableView* v = MaosComposicao::visao(grade);
    // The row whose country must end up current: ACME's, except with the space bar, which works on
    // a newly typed row 2.
    int linha = 0;
    if (como == u"clique") {
        // Makes the national row current first, so the click must be judged by the row clicked and
        // not by the current one.
        maos.clicaCelula(grade, 1, cpNome);
        maos.clicaCelula(grade, 0, cpPais);
    } else if (como == u"volta") {
        maos.clicaCelula(grade, 1, cpNome);
        // One step back from a name is the last column of the row above, here ACME's country.
        QTest::keyClick(v, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        linha = 2;
        maos.digitaCelula(grade, 2, cpNome, QStringLiteral("GAMA"));
        maos.clicaCelula(grade, 2, cpPercentual);
        // From the share, the first Tab reaches the national origin and the second the foreign
        // one.
        QTest::keyClick(v, Qt::Key_Tab);
        QTest::keyClick(v, Qt::Key_Tab);
        QCOMPARE(grade->colunaAtual(), int(cpEstrangeiro));
        QTest::keyClick(v, Qt::Key_Space);
        QVERIFY(GradeMatriz::marcado(tela->xaComposicao()->valor(2, cpEstrangeiro)));
    }
    QCOMPARE(grade->linhaAtual(), linha);
    QCOMPARE(grade->colunaAtual(), int(cpPais));
    QCOMPARE(textos(), QStringList());
    // From a national row, Tab passes the country by.
    maos.clicaCelula(grade, 1, cpNome);
    // Share, national origin, foreign origin, then the name in row 2: four steps, where a row with
    // an open country would need five.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(v, Qt::Key_Tab);
    QCOMPARE(grade->linhaAtual(), 2);
    QCOMPARE(grade->colunaAtual(), int(cpNome));
}

void TstDigitacaoComposicao::deleteNoPais()
{
    Socio(kEmpresa, QStringLiteral("ACME"), 100, 0, 1, 46);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    // The starting point: a loaded row is no edit, so the change seen at the end comes from Delete
    // alone.
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    maos.clicaCelula(maos.socios(), 0, cpPais);
    QTest::keyClick(MaosComposicao::visao(maos.socios()), Qt::Key_Delete);
    QCOMPARE(maos.celula(0, cpPais), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// The country ends a shareholder's row and the position ends a board member's; Enter in either
// goes to the name in the next row.
void TstDigitacaoComposicao::enterNaUltimaColuna()
{
    Socio(kEmpresa, QStringLiteral("ACME"), 100, 0, 1, 46);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.clicaCelula(maos.socios(), 0, cpPais);
    QTest::keyClick(MaosComposicao::visao(maos.socios()), Qt::Key_Return);
    QCOMPARE(maos.socios()->linhaAtual(), 1);
    QCOMPARE(maos.socios()->colunaAtual(), int(cpNome));
    // The position's Enter.
    maos.digitaCelula(maos.diretoria(), 0, cdCargo, QStringLiteral("ceo"));
    QCOMPARE(maos.diretoria()->linhaAtual(), 1);
    QCOMPARE(maos.diretoria()->colunaAtual(), int(cdNome));
}

void TstDigitacaoComposicao::linhasAcrescentadas()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    // However many shareholders are typed, two empty rows wait under the last.
    for (int linha = 0; linha < 7; ++linha)
        maos.digitaCelula(maos.socios(), linha, cpNome, QStringLiteral("S%1").arg(linha));
    // Seven names in rows 0 to 6 and two empty rows make nine. The matrix and the grid must agree,
    // and the rows must grow while typing goes on, or the later names would have no row to go
    // into.
    QCOMPARE(tela->xaComposicao()->linhas(), 9);
    QCOMPARE(maos.socios()->quantidadeLinhas(), 9);
}

// Walks through filled cells of both grids without typing. Entering and leaving a cell must not
// count as an edit, or closing the screen would ask to save.
void TstDigitacaoComposicao::passarPelasCelulasNaoAltera()
{
    Socio(kEmpresa, QStringLiteral("ACME"), 40, 0, 1, 46);
    Socio(kEmpresa, QStringLiteral("JOSÉ"), 60, 1, 0);
    Diretor(kEmpresa, QStringLiteral("ANA"), QStringLiteral("CEO"));
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.clicaCelula(maos.diretoria(), 0, cdNome);
    QTest::keyClick(MaosComposicao::visao(maos.diretoria()), Qt::Key_Right);
    QTest::keyClick(MaosComposicao::visao(maos.diretoria()), Qt::Key_Down);
    maos.clicaCelula(maos.socios(), 0, cpNome);
    // Twelve steps go through both stored rows, which have five and four stops, and on into the
    // empty row. Each key goes to whatever holds the focus at that moment, as this may change on
    // the way.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    QCOMPARE(maos.celula(0, cpPercentual), QStringLiteral("40,00"));
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), QStringList());
}

void TstDigitacaoComposicao::gravaComCelulaAberta()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.digitaCelula(maos.socios(), 0, cpNome, QStringLiteral("ACME"));
    maos.clicaCelula(maos.socios(), 0, cpNacional);
    // The share is still in its editor when Save is clicked.
    maos.clicaCelula(maos.socios(), 0, cpPercentual);
    Teclado::teclas(MaosComposicao::visao(maos.socios()), QStringLiteral("100"));
    // Makes sure the share has not been written yet; otherwise Save would have nothing left to
    // take from the editor.
    QVERIFY(maos.socios()->emEdicao());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // The share is stored as a plain number, without the decimals the cell would show, and a
    // missing country as NULL.
    QCOMPARE(Composicoes().filter(QStringLiteral("S|11.111.111/0001-11|2008")),
             QStringList{"S|11.111.111/0001-11|2008|ACME|100|1|0|NULL"});
}

// 33,333334 and 33,333333 leave 33,333333 to reach 100. The typed 33,3333325 gives that only when
// rounded up to six decimals: unrounded the sum is 99,9999995, cut off it is 99,999999. So Save
// must close the editor and round before it adds up the shares.
void TstDigitacaoComposicao::gravaComPercentualDeMaisCasasAberto()
{
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    maos.socio(0, QStringLiteral("A"), QStringLiteral("33,333334"), false);
    maos.socio(1, QStringLiteral("B"), QStringLiteral("33,333333"), false);
    // A share with a seventh decimal, left, shows as 33,333333 and the three make 100 ...
    maos.digitaCelula(maos.socios(), 2, cpNome, QStringLiteral("C"));
    maos.clicaCelula(maos.socios(), 2, cpNacional);
    maos.clicaCelula(maos.socios(), 2, cpPercentual);
    Teclado::teclas(MaosComposicao::visao(maos.socios()), QStringLiteral("33,3333325"));
    // ... and so it is checked and stored when Save finds it still in its editor.
    QVERIFY(maos.socios()->emEdicao());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Composicoes().filter(QStringLiteral("S|11.111.111/0001-11|2008|C|")),
             QStringList{"S|11.111.111/0001-11|2008|C|33.333333|1|0|NULL"});
    // The cell shows the stored figure as well, not the seven decimals typed.
    QCOMPARE(maos.celula(2, cpPercentual), QStringLiteral("33,333333"));
}

void TstDigitacaoComposicao::cliqueDevolveAspectoNormal_data()
{
    QTest::addColumn<bool>("cliqueNaDiretoria");
    QTest::newRow("click in the board") << true;
    QTest::newRow("click in the shareholders") << false;
}

// Two refused saves leave a mark in each grid: the board row lacks its position, and once that is
// filled in, the shareholder lacks its share. One click in either grid must then clear both.
void TstDigitacaoComposicao::cliqueDevolveAspectoNormal()
{
    QFETCH(bool, cliqueNaDiretoria);
    frmComposicaoSocietaria* tela = abre();
    MaosComposicao maos(tela);
    // A board member without a position, then a shareholder without a share: each refusal marks its cell.
    maos.digitaCelula(maos.diretoria(), 0, cdNome, QStringLiteral("ANA"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    maos.digitaCelula(maos.diretoria(), 0, cdCargo, QStringLiteral("CEO"));
    maos.digitaCelula(maos.socios(), 0, cpNome, QStringLiteral("A"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList(2, QStringLiteral("Existe uma linha incompleta na Grade")));
    // Confirms that the mark is there before the click; without it the checks below would hold
    // even if nothing had ever been marked.
    QVERIFY(maos.socios()->estiloCelulaAtual().negrito.value_or(false));
    // A click in either grid gives every cell its normal look back.
    if (cliqueNaDiretoria)
        maos.clicaCelula(maos.diretoria(), 1, cdNome);
    else
        maos.clicaCelula(maos.socios(), 1, cpNome);
    // Both grids are checked whichever was clicked, and the object name in the failure text tells
    // which one kept its mark.
    for (GradeMatriz* grade : {maos.diretoria(), maos.socios()}) {
        QVERIFY2(grade->estiloCelulaAtual().vazio(), qPrintable(grade->objectName()));
        QCOMPARE(grade->estiloMarcador(), GradeMatriz::kMarcadorEditor);
    }
}

// The class with Q_OBJECT stands in this source file and not in a header, so the moc file has to
// be included after it.
QTEST_MAIN(TstDigitacaoComposicao)
#include "tst_digitacaocomposicao.moc"
